#include "pcap.h"

#include <sys/time.h>

namespace isdnsim {

namespace {

// The pcap headers are written in the writer's byte order (readers detect it
// from the magic); the pseudo header's fields are big-endian.
void put32(std::vector<uint8_t> &v, uint32_t x)
{
    const auto *p = reinterpret_cast<const uint8_t *>(&x);
    v.insert(v.end(), p, p + 4);
}
void put16(std::vector<uint8_t> &v, uint16_t x)
{
    const auto *p = reinterpret_cast<const uint8_t *>(&x);
    v.insert(v.end(), p, p + 2);
}
void put16be(std::vector<uint8_t> &v, uint16_t x)
{
    v.push_back(static_cast<uint8_t>(x >> 8));
    v.push_back(static_cast<uint8_t>(x));
}

constexpr uint16_t kPacketHost = 0;      // received by the capturing side
constexpr uint16_t kPacketOutgoing = 4;  // sent by the capturing side
constexpr uint16_t kArphrdLapd = 8445;
constexpr uint16_t kEthPLapd = 0x0030;

}  // namespace

std::vector<uint8_t> pcap_file_header()
{
    std::vector<uint8_t> v;
    put32(v, 0xa1b2c3d4);
    put16(v, 2);
    put16(v, 4);
    put32(v, 0);  // this zone
    put32(v, 0);  // sigfigs
    put32(v, 65535);
    put32(v, kLinkTypeLinuxLapd);
    return v;
}

std::vector<uint8_t> pcap_lapd_record(uint32_t sec, uint32_t usec, Dir dir, bool network_side,
                                      const uint8_t *frame, size_t len)
{
    std::vector<uint8_t> v;
    const uint32_t total = static_cast<uint32_t>(kLapdPseudoHeader + len);
    put32(v, sec);
    put32(v, usec);
    put32(v, total);
    put32(v, total);
    put16be(v, dir == Dir::sent ? kPacketOutgoing : kPacketHost);
    put16be(v, kArphrdLapd);
    put16be(v, 1);  // address length
    v.push_back(network_side ? 1 : 0);
    v.insert(v.end(), 7, 0);
    put16be(v, kEthPLapd);
    v.insert(v.end(), frame, frame + len);
    return v;
}

bool PcapWriter::open(const char *path)
{
    close();
    f_ = fopen(path, "wbe");
    if (!f_)
        return false;
    auto h = pcap_file_header();
    fwrite(h.data(), 1, h.size(), f_);
    fflush(f_);
    return true;
}

void PcapWriter::write(Dir dir, bool network_side, const uint8_t *frame, size_t len)
{
    if (!f_)
        return;
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    auto r = pcap_lapd_record(static_cast<uint32_t>(tv.tv_sec), static_cast<uint32_t>(tv.tv_usec),
                              dir, network_side, frame, len);
    fwrite(r.data(), 1, r.size(), f_);
    fflush(f_);
}

void PcapWriter::close()
{
    if (f_) {
        fclose(f_);
        f_ = nullptr;
    }
}

}  // namespace isdnsim
