// Capture of D-channel frames in pcap format, link type LINUX_LAPD (177):
// each record is a 16-byte pseudo header followed by the LAPD frame from the
// address field on.  Byte 0 of the pseudo header's address is 1 when the
// capturing side (isdnsim's end of the port) is the network, 0 when it is
// the user side; the packet type tells whether that side sent the frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace isdnsim {

constexpr uint32_t kLinkTypeLinuxLapd = 177;
constexpr size_t kLapdPseudoHeader = 16;

enum class Dir { received, sent };  // seen from the capturing side

// Bytes of the 24-byte file header.
std::vector<uint8_t> pcap_file_header();
// Bytes of one record (record header, pseudo header, frame).
std::vector<uint8_t> pcap_lapd_record(uint32_t sec, uint32_t usec, Dir dir, bool network_side,
                                      const uint8_t *frame, size_t len);

class PcapWriter {
public:
    PcapWriter() = default;
    PcapWriter(const PcapWriter &) = delete;
    PcapWriter &operator=(const PcapWriter &) = delete;
    ~PcapWriter() { close(); }
    bool open(const char *path);  // truncates; false with errno set on failure
    void write(Dir dir, bool network_side, const uint8_t *frame, size_t len);  // flushed at once
    void close();
    bool is_open() const { return f_ != nullptr; }

private:
    FILE *f_ = nullptr;
};

}  // namespace isdnsim
