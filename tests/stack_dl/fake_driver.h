// A stand-in for the ISDN driver and the descriptor table under the
// physical layer: devices by path, recorded ioctls and frames, scripted
// messages to read, and faults (EAGAIN, EINTR, hang-up, refused ioctl).
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "stack/ph/ph_sys.h"

namespace fake_drv {

using bytes = std::vector<uint8_t>;

struct ioctl_call {
    int fd;
    unsigned long request;
    std::vector<uint32_t> words;   // argument words (ISDN ioctls)
    long value;                    // plain argument (I_SRDOPT, I_FLUSH)
};

struct incoming {
    bool control;
    bytes data;
};

struct device {
    std::string path;
    int fd;
    std::deque<incoming> to_read;
    std::vector<bytes> written;
    bool hung_up = false;
    int handle = 0;
    short events = 0;
    l4i_callback_t callback = nullptr;
};

struct driver {
    std::map<int, device> devices;
    std::vector<std::string> opened;   // paths in open order
    std::vector<ioctl_call> ioctls;
    int putmsg_eagain = 0;             // next putmsg calls failing with EAGAIN
    int putmsg_eintr = 0;              // ... with EINTR
    unsigned long fail_ioctl = 0;      // request that fails with EIO
    bool answer_activation = false;    // ISDN_PH_ACTIVATE_REQ queues PH_AI and MPH_AI

    int fd_of(const std::string& path) const;
    device& dev(const std::string& path) { return devices.at(fd_of(path)); }
    // ISDN_PARAM_SET calls on fd as {tag, value} pairs, in order.
    std::vector<std::pair<uint32_t, uint32_t>> params(int fd) const;
};

// Installs the fake into ph_sys (and a fresh driver state); restore() puts
// the real calls back.
driver& install();
void restore();

// A control message of the driver: magic, type, primitive.
bytes control(uint32_t primitive, uint32_t magic = 0x6973646EU, uint32_t type = 2);

// Queues a message on a device and runs its callback as poll would.
void deliver(const std::string& path, const incoming& msg);
void poll_event(const std::string& path, short revents);

} // namespace fake_drv
