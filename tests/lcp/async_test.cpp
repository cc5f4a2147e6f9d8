// RFC 1662 framing: FCS-16 vectors, escapes by the ACCM, and the deframer
// over split input, compressed headers, bad FCS and garbage between flags.
#include "ppp_async.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

TEST(Fcs16, KnownValues)
{
    // The table of RFC 1662 C.2, a few entries.
    EXPECT_EQ(fcstab[0x00], 0x0000);
    EXPECT_EQ(fcstab[0x01], 0x1189);
    EXPECT_EQ(fcstab[0x80], 0x8408);
    EXPECT_EQ(fcstab[0xFF], 0x0F78);
    const uint8_t check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(ppp_fcs16(PPP_INITFCS, check, 9) ^ 0xFFFF, 0x906E);   // CRC-16/X.25 check value
    // A frame followed by its complemented FCS, low octet first, gives the good FCS.
    Bytes f = {0xFF, 0x03, 0xC0, 0x21, 0x01, 0x01, 0x00, 0x04};
    uint16_t fcs = ppp_fcs16(PPP_INITFCS, f.data(), f.size()) ^ 0xFFFF;
    EXPECT_EQ(fcs, 0xB5D1);
    f.push_back(fcs & 0xFF);
    f.push_back(fcs >> 8);
    EXPECT_EQ(ppp_fcs16(PPP_INITFCS, f.data(), f.size()), PPP_GOODFCS);
}

Bytes encode(const Bytes &f, uint32_t accm, bool lcp, bool flag)
{
    Bytes out(ppp_async_room(f.size()));
    out.resize(ppp_async_encode(f.data(), f.size(), accm, lcp, flag, out.data()));
    return out;
}

TEST(AsyncEncode, EscapesByAccmAndProtocol)
{
    struct Case {
        const char *what;
        Bytes       frame;
        uint32_t    accm;
        bool        lcp, flag;
        Bytes       wire;
    };
    const Case cases[] = {
        {"LCP: every control character escaped whatever the map",
         {0xFF, 0x03, 0xC0, 0x21, 0x01, 0x01, 0x00, 0x04}, 0, true, true,
         {0x7E, 0xFF, 0x7D, 0x23, 0xC0, 0x21, 0x7D, 0x21, 0x7D, 0x21, 0x7D, 0x20, 0x7D, 0x24, 0xD1, 0xB5, 0x7E}},
        {"IP, map 0: 0x11 and 0x03 plain, flag and escape octets escaped",
         {0xFF, 0x03, 0x00, 0x21, 0x45, 0x11, 0x7E, 0x7D}, 0, false, true,
         {0x7E, 0xFF, 0x03, 0x00, 0x21, 0x45, 0x11, 0x7D, 0x5E, 0x7D, 0x5D, 0xFE, 0xD7, 0x7E}},
        {"IP, map with bit 0x11: escaped",
         {0xFF, 0x03, 0x00, 0x21, 0x45, 0x11, 0x7E, 0x7D}, 0x00020000, false, true,
         {0x7E, 0xFF, 0x03, 0x00, 0x21, 0x45, 0x7D, 0x31, 0x7D, 0x5E, 0x7D, 0x5D, 0xFE, 0xD7, 0x7E}},
        {"no opening flag for a frame right after another",
         {0xFF, 0x03, 0x00, 0x21, 0x45, 0x11, 0x7E, 0x7D}, 0, false, false,
         {0xFF, 0x03, 0x00, 0x21, 0x45, 0x11, 0x7D, 0x5E, 0x7D, 0x5D, 0xFE, 0xD7, 0x7E}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(encode(c.frame, c.accm, c.lcp, c.flag), c.wire) << c.what;
}

// Control characters end at 0x1F: escaped by the map's bit 31 (always for
// LCP), while 0x20 goes plain.
TEST(AsyncEncode, ControlCharactersEndAt0x1F)
{
    struct Case {
        uint32_t accm;
        bool     lcp, escaped;
    };
    const Bytes frame = {0xFF, 0x03, 0xC0, 0x21, 0x09, 0x01, 0x00, 0x06, 0x1F, 0x20};
    for (const Case &c : {Case{0, true, true}, Case{0x80000000, false, true}, Case{0x7FFFFFFF, false, false}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.accm << " lcp " << c.lcp);
        Bytes w = encode(frame, c.accm, c.lcp, false);
        Bytes want = c.escaped ? Bytes{0x7D, 0x3F, 0x20} : Bytes{0x1F, 0x20};
        EXPECT_NE(std::search(w.begin(), w.end(), want.begin(), want.end()), w.end());
    }
}

// Feeds octets in chunks; the frames and bad-FCS count that come out.
struct Rx {
    ppp_deframer         d{};
    uint8_t              buf[1600];
    std::vector<Bytes>   frames;
    int                  bad = 0, overflow = 0;

    Rx(size_t limit = 1516) { d.limit = limit; }
    void feed(const Bytes &in, uint32_t accm = 0xFFFFFFFF)
    {
        for (size_t i = 0; i < in.size(); ++i) {
            int r = ppp_deframe_octet(&d, in[i], accm);
            if (r == DF_NEED_BUF) {
                d.buf = buf;
                r = ppp_deframe_octet(&d, in[i], accm);
            }
            if (r == DF_FRAME)
                frames.emplace_back(buf, buf + d.len);
            if (r == DF_BAD_FCS)
                ++bad;
            if (r == DF_OVERFLOW)
                ++overflow;
            if (r == DF_FRAME || r == DF_BAD_FCS || r == DF_OVERFLOW)
                d.buf = nullptr;
        }
    }
};

const Bytes kLcp = {0xFF, 0x03, 0xC0, 0x21, 0x01, 0x01, 0x00, 0x04};

TEST(AsyncDeframe, RoundTripInAnySplit)
{
    Bytes wire = encode(kLcp, 0, true, true);
    for (size_t chunk : {1u, 2u, 3u, 7u, 100u}) {
        Rx rx;
        for (size_t i = 0; i < wire.size(); i += chunk)
            rx.feed(Bytes(wire.begin() + static_cast<long>(i),
                          wire.begin() + static_cast<long>(std::min(wire.size(), i + chunk))));
        ASSERT_EQ(rx.frames.size(), 1u) << chunk;
        EXPECT_EQ(rx.frames[0], kLcp);
    }
}

TEST(AsyncDeframe, Cases)
{
    Bytes ip = {0xFF, 0x03, 0x00, 0x21, 0x45, 0x00, 0x11};
    Bytes ip_compressed = {0x21, 0x45, 0x00, 0x11};   // no address/control, one-octet protocol
    Bytes bad = encode(kLcp, 0, true, true);
    bad[5] ^= 0x01;
    const Bytes lcp_wire = encode(kLcp, 0, true, false);
    struct Case {
        const char        *what;
        Bytes              wire;
        uint32_t           accm;
        std::vector<Bytes> frames;
        int                bad;
    };
    auto cat = [](std::initializer_list<Bytes> parts) {
        Bytes b;
        for (auto &p : parts)
            b.insert(b.end(), p.begin(), p.end());
        return b;
    };
    const Case cases[] = {
        {"both compressions are widened", encode(ip_compressed, 0xFFFFFFFF, false, true), 0xFFFFFFFF, {ip}, 0},
        {"two frames sharing a flag", cat({encode(kLcp, 0, true, true), encode(ip, 0xFFFFFFFF, false, false)}),
         0xFFFFFFFF, {kLcp, ip}, 0},
        {"garbage and empty frames between flags",
         cat({{0x7E, 0x7E, 0x7E}, encode(kLcp, 0, true, true), {0x7E, 0x7E}, encode(ip, 0xFFFFFFFF, false, true)}),
         0xFFFFFFFF, {kLcp, ip}, 0},
        {"a bad FCS drops that frame only", cat({bad, encode(ip, 0xFFFFFFFF, false, true)}), 0xFFFFFFFF, {ip}, 1},
        {"noise before the first flag is a bad frame", cat({{0x41, 0x42}, encode(ip, 0xFFFFFFFF, false, true)}),
         0xFFFFFFFF, {ip}, 1},
        {"control characters in the map are dropped as line noise",
         cat({{0x7E, 0xFF, 0x11}, Bytes(lcp_wire.begin() + 1, lcp_wire.end())}),
         0xFFFFFFFF, {kLcp}, 0},
        {"0x1F is in the map too", cat({{0x7E, 0xFF, 0x1F}, Bytes(lcp_wire.begin() + 1, lcp_wire.end())}),
         0xFFFFFFFF, {kLcp}, 0},
    };
    for (const Case &c : cases) {
        Rx rx;
        rx.feed(c.wire, c.accm);
        EXPECT_EQ(rx.frames, c.frames) << c.what;
        EXPECT_EQ(rx.bad, c.bad) << c.what;
    }
}

// The limit counts every octet kept, FCS included: a frame at it passes, one past it is dropped.
TEST(AsyncDeframe, FrameAtTheLimitPassesOnePastIsDropped)
{
    for (size_t octets : {20u, 21u}) {
        SCOPED_TRACE(octets);
        Rx rx(20);
        Bytes f = {0xFF, 0x03, 0x00, 0x21};
        f.resize(octets - 2, 0x55);
        rx.feed(encode(f, 0xFFFFFFFF, false, true));
        EXPECT_EQ(rx.frames.size(), octets == 20 ? 1u : 0u);
        EXPECT_EQ(rx.overflow, octets == 20 ? 0 : 1);
    }
}

TEST(AsyncDeframe, OverLongFrameIsDroppedToTheNextFlag)
{
    Rx rx(20);
    Bytes big = {0xFF, 0x03, 0x00, 0x21};
    big.resize(40, 0x55);
    rx.feed(encode(big, 0, false, true));
    rx.feed(encode(kLcp, 0, true, false));
    EXPECT_EQ(rx.overflow, 1);
    EXPECT_EQ(rx.frames, std::vector<Bytes>{kLcp});
}

}  // namespace
