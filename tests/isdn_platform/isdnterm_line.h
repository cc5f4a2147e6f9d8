// The line under the test terminal: isdnsim's socket, or the driver devices.
#pragma once

#include <poll.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct LineEvents {
    virtual ~LineEvents() = default;
    virtual void activated() = 0;
    virtual void deactivated() = 0;
    virtual void line_lost() = 0;
    virtual void d_frame(const uint8_t *f, size_t n) = 0;
    virtual void b_data(int chan, const uint8_t *d, size_t n) = 0;
};

struct Line {
    virtual ~Line() = default;
    virtual bool open(std::string &err) = 0;
    virtual void activate() = 0;
    virtual void send_d(const uint8_t *f, size_t n) = 0;
    virtual bool open_b(int chan, bool hdlc) = 0;  // set the format, open the device
    virtual void close_b() {}                      // the call is over: the next opens anew
    virtual bool send_b(int chan, const uint8_t *d, size_t n) = 0;
    virtual bool b_alive(int chan) = 0;            // the B device is still usable
    virtual void add_fds(std::vector<struct pollfd> &v) = 0;
    virtual void handle(const std::vector<struct pollfd> &v, LineEvents &ev) = 0;
};

// The driver's devices of interface n (/dev/isdn/n/te/..., or nt/ for a
// network-side interface); nullptr when this build has no STREAMS client
// library.
std::unique_ptr<Line> make_dev_line(int n, bool nt);
