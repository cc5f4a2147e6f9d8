// TCP/IP packets for the header-compression tests.
#pragma once

#include <cstdint>
#include <string>

namespace tcpip {

struct Seg {
    uint32_t    seq = 1000, ack = 5000;
    uint16_t    id = 1, win = 8192, urp = 0;
    uint8_t     flags = 0x10;   // ACK
    uint16_t    sport = 1025, dport = 80;
    uint32_t    src = 0x0a010001, dst = 0x0a010002;
    std::string data;
    uint16_t    frag = 0;       // flags and offset word
    uint8_t     proto = 6;
};

inline std::string packet(const Seg &s)
{
    std::string p(40, '\0');
    auto u8 = [&](size_t at, uint32_t v) { p[at] = static_cast<char>(v); };
    auto u16 = [&](size_t at, uint32_t v) {
        u8(at, v >> 8);
        u8(at + 1, v);
    };
    auto u32 = [&](size_t at, uint32_t v) {
        u16(at, v >> 16);
        u16(at + 2, v);
    };
    u8(0, 0x45);
    u16(2, static_cast<uint32_t>(40 + s.data.size()));
    u16(4, s.id);
    u16(6, s.frag);
    u8(8, 64);
    u8(9, s.proto);
    u32(12, s.src);
    u32(16, s.dst);
    uint32_t sum = 0;
    for (size_t i = 0; i < 20; i += 2)
        sum += static_cast<uint32_t>(static_cast<uint8_t>(p[i]) << 8 | static_cast<uint8_t>(p[i + 1]));
    sum = (sum >> 16) + (sum & 0xffff);
    sum += sum >> 16;
    u16(10, ~sum & 0xffff);
    u16(20, s.sport);
    u16(22, s.dport);
    u32(24, s.seq);
    u32(28, s.ack);
    u8(32, 0x50);
    u8(33, s.flags);
    u16(34, s.win);
    u16(38, s.urp);
    p += s.data;
    // the TCP checksum, which a rebuilt header must give again
    sum = 6 + static_cast<uint32_t>(p.size() - 20);
    for (size_t i = 12; i < p.size(); i += 2) {   // the addresses, then the segment
        uint32_t hi = static_cast<uint8_t>(p[i]), lo = i + 1 < p.size() ? static_cast<uint8_t>(p[i + 1]) : 0;
        sum += hi << 8 | lo;
    }
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    u16(36, ~sum & 0xffff);
    return p;
}

}  // namespace tcpip
