// Packet classifier: which packets may bring a call up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bcp_classify.h"
#include "bcp_test_util.h"

namespace {

using Bytes = std::vector<uint8_t>;

// An IPv4 header of 20 bytes for a payload of that many bytes.
Bytes ip(uint8_t proto, const Bytes &payload, uint16_t frag = 0)
{
    size_t total = 20 + payload.size();
    Bytes b = {0x45, 0, uint8_t(total >> 8), uint8_t(total), 0, 1, uint8_t(frag >> 8), uint8_t(frag),
               64, proto, 0, 0, 10, 0, 0, 1, 10, 0, 0, 2};
    for (uint8_t x : payload)
        b.push_back(x);
    return b;
}

Bytes udp(uint16_t src, uint16_t dst, size_t payload)
{
    size_t len = 8 + payload;
    Bytes b = {uint8_t(src >> 8), uint8_t(src), uint8_t(dst >> 8), uint8_t(dst), uint8_t(len >> 8),
               uint8_t(len), 0, 0};
    b.resize(len, 0x02);
    return b;
}

Bytes with_udp_length(Bytes pkt, uint16_t len)
{
    pkt[24] = uint8_t(len >> 8), pkt[25] = uint8_t(len);
    return pkt;
}

Bytes with_total_length(Bytes pkt, uint16_t len)
{
    pkt[2] = uint8_t(len >> 8), pkt[3] = uint8_t(len);
    return pkt;
}

Bytes with_ihl(Bytes pkt, uint8_t words)
{
    pkt[0] = uint8_t(0x40 | words);
    return pkt;
}

TEST(Classify, Packets)
{
    struct Case {
        const char *name;
        Bytes pkt;
        int caplen;   // -1: all of it
        bool refused;
        const char *line;
    } cases[] = {
        {"RIP response", ip(17, udp(520, 520, 24)), -1, true, "GOT RIP PACKET\n"},
        {"RIP request from a high port", ip(17, udp(1234, 520, 24)), -1, true, "GOT RIP PACKET\n"},
        {"DNS reply to port 520", ip(17, udp(53, 520, 24)), -1, false, nullptr},
        {"RIP without payload", ip(17, udp(520, 520, 0)), -1, false, nullptr},
        {"ordinary UDP", ip(17, udp(40000, 40001, 10)), -1, false, nullptr},
        {"UDP shorter than its header", ip(17, udp(520, 520, 0)), 20 + 5, true, nullptr},
        {"ICMP echo", ip(1, {8, 0, 0, 0, 0, 1, 0, 1}), -1, false, "interpret_icmp type 8 code 0\n"},
        {"router advertisement", ip(1, {9, 0, 0, 0, 0, 0, 0, 0}), -1, true,
         "interpret_icmp: router discovery type 9\n"},
        {"router solicitation", ip(1, {10, 0, 0, 0}), -1, true, nullptr},
        {"ICMP of one byte", ip(1, {9, 0, 0, 0}), 21, false, "interpret_icmp ilen 1 sizeof (struct icmp) 28\n"},
        {"TCP to port 520", ip(6, udp(520, 520, 24)), -1, false, "interpret_ip: ip->ip_p 6 fraglen 32 iplen 32\n"},
        {"later fragment", ip(17, udp(520, 520, 24), 0x0010), -1, false, nullptr},
        {"capture shorter than the header", ip(17, udp(520, 520, 24)), 12, false, nullptr},
        {"header claims more than captured", ip(17, udp(520, 520, 24)), 20 + 9, true, nullptr},
        {"UDP with 7 bytes", ip(17, udp(520, 520, 0)), 20 + 7, true, nullptr},
        {"UDP header alone", ip(17, udp(520, 520, 0)), 20 + 8, false, nullptr},
        {"UDP length field without payload", with_udp_length(ip(17, udp(520, 520, 24)), 8), -1, false, nullptr},
        {"IP total length without payload", with_total_length(ip(17, udp(520, 520, 24)), 28), -1, false, nullptr},
        {"fragment offset 0x1000", ip(17, udp(520, 520, 24), 0x1000), -1, false, nullptr},
        {"first fragment (more fragments)", ip(17, udp(520, 520, 24), 0x2000), -1, true, "GOT RIP PACKET\n"},
        {"header length 16, 19 bytes", with_ihl(ip(17, udp(520, 520, 24)), 4), 19, false, nullptr},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.name);
        bcp_test::CapturedLog cap(0);
        int len = c.caplen < 0 ? int(c.pkt.size()) : c.caplen;
        EXPECT_EQ(interpret_ip(c.pkt.data(), len) != 0, c.refused);
        if (c.line) {
            EXPECT_NE(cap.text().find(c.line), std::string::npos) << cap.text();
        }
    }
}

TEST(Classify, PortNames)
{
    const std::pair<uint32_t, const char *> rows[] = {
        {7, "ECHO"},    {9, "DISCARD"}, {13, "DAYTIME"}, {19, "CHARGEN"},   {37, "TIME"},
        {42, "NAME"},   {53, "DNS"},    {67, "BOOTPS"},  {68, "BOOTPC"},    {69, "TFTP"},
        {79, "FINGER"}, {123, "NTP"},   {512, "BIFF"},   {513, "WHO"},      {514, "SYSLOG"},
        {517, "TALK"},  {520, "RIP"},   {550, "NEW-RWHO"}, {560, "RMONITOR"}, {561, "MONITOR"},
    };
    for (const auto &[port, name] : rows) {
        EXPECT_STREQ(getportname(17, port), name) << port;
        EXPECT_EQ(getportname(17, port + 1000), nullptr) << port + 1000;
    }
    EXPECT_STREQ(getportname(17, 520), "RIP");
    EXPECT_STREQ(getportname(17, 0x10000 + 53), "DNS");   // low 16 bits
    EXPECT_STREQ(getportname(17, 68), "BOOTPC");
    EXPECT_EQ(getportname(17, 521), nullptr);
    EXPECT_EQ(getportname(6, 520), nullptr);
}

}  // namespace
