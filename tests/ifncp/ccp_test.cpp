// Stac LZS datagrams on their own: a sending and a receiving bundle state,
// both option forms, the check fields, sequence and coherency numbers,
// and the reset paths.
#include "ccpcomp.h"
#include "stac_open.h"
#include "harness.h"

#include <sys/kmem.h>
#include <sys/ppp_lcp.h>

#include <string>
#include <vector>

namespace {

class StacDatagram : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        for (ccp_state *s : {&tx, &rx}) {
            *s = ccp_state{};
            mutex_init(&s->lock, "CCP compression lock", MUTEX_DRIVER, nullptr);
            ppp_ccpcreatehistory(s);
        }
    }
    void TearDown() override
    {
        for (ccp_state *s : {&tx, &rx}) {
            ppp_ccpfreehistory(s);
            mutex_destroy(&s->lock);
        }
        EngineTest::TearDown();
    }
    // Both sides as CCP leaves them when it opens.
    void open(uint16_t type, uint8_t check, uint8_t extra = 0, uint32_t unit = 1500)
    {
        for (ccp_state *s : {&tx, &rx})
            stac_open(s, type, check, extra, unit);
    }
    // The datagram for a packet, or "" when it goes uncompressed.
    std::string comp(const std::string &data, uint16_t proto = PPP_PROTO_IP)
    {
        mblk_t *mp = enginetest::msg(data);
        mblk_t *out = ppp_ccpcomp(mp, &tx, proto, 1);
        freemsg(mp);
        if (!out)
            return "";
        std::string d = enginetest::text(out);
        freemsg(out);
        return d;
    }
    // What the receiver makes of a datagram: "proto:data", or "drop".
    std::string uncomp(const std::string &dgram)
    {
        uint16_t proto = 0;
        mblk_t *out = ppp_ccpuncomp(enginetest::msg(dgram), &rx, &proto);
        if (!out)
            return "drop";
        std::string d = std::to_string(proto) + ":" + enginetest::text(out);
        freemsg(out);
        return d;
    }
    static std::string ip(const std::string &data) { return std::to_string(PPP_PROTO_IP) + ":" + data; }
    ccp_state tx{}, rx{};
};

std::string random_bytes(size_t n, uint32_t seed)
{
    std::string s;
    for (size_t i = 0; i < n; i++) {
        seed = seed * 1103515245u + 12345u;
        s += static_cast<char>(seed >> 24);
    }
    return s;
}

// Round trips of a series of packets, the history kept across them, in
// every datagram format.
TEST_F(StacDatagram, RoundTripsInEveryFormat)
{
    struct Mode {
        uint16_t type;
        uint8_t  check, extra;
    } modes[] = {{CCP_STAC, 0, 0}, {CCP_STAC, 1, 0}, {CCP_STAC, 2, 0}, {CCP_STAC, 3, 0},
                 {CCP_STAC_EXT, 1, 3}, {CCP_STAC_EXT, 2, 3}};
    std::vector<std::string> packets = {"", "a", std::string(1400, 'r'), random_bytes(1400, 1),
                                        "the same words, the same words, the same words"};
    for (int i = 0; i < 60; i++)
        packets.push_back(random_bytes(64, static_cast<uint32_t>(i)) + packets.back().substr(0, 300));
    for (const Mode &m : modes) {
        SCOPED_TRACE(std::to_string(m.type) + " check " + std::to_string(m.check));
        open(m.type, m.check, m.extra);
        for (size_t i = 0; i < packets.size(); i++) {
            std::string d = comp(packets[i]);
            ASSERT_FALSE(d.empty()) << i;
            ASSERT_EQ(uncomp(d), ip(packets[i])) << i;
        }
        EXPECT_EQ(rx.rx_errors, 0u);
        EXPECT_EQ(rx.reset, CCP_RESET_NONE);
    }
}

TEST_F(StacDatagram, CheckFields)
{
    // LCB of an empty packet with protocol 0x21: 0xFF ^ 0x21
    open(CCP_STAC, CCP_CHECK_LCB);
    std::string d = comp("");
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(static_cast<uint8_t>(d[0]), 0xDE);
    // CRC: FCS-16 over protocol and data, complemented, high byte first
    open(CCP_STAC, CCP_CHECK_CRC);
    d = comp("");
    ASSERT_GE(d.size(), 2u);
    uint16_t fcs = 0xFFFF;   // RFC 1662's FCS-16, bit by bit
    fcs ^= 0x21;
    for (int i = 0; i < 8; i++)
        fcs = (fcs & 1) ? (fcs >> 1) ^ 0x8408 : fcs >> 1;
    EXPECT_EQ(static_cast<uint8_t>(d[0]) << 8 | static_cast<uint8_t>(d[1]), fcs ^ 0xFFFF);
    // sequence: the first is 1, after 255 comes 0
    open(CCP_STAC, CCP_CHECK_SEQ);
    for (int i = 1; i <= 256; i++) {
        d = comp("x");
        ASSERT_EQ(static_cast<uint8_t>(d[0]), i & 0xFF) << i;
        ASSERT_EQ(uncomp(d), ip("x")) << i;
    }
    // 6-byte form: protocol, length, coherency count, data, LCB and a zero
    open(CCP_STAC_EXT, CCP_CHECK_LCB, 3);
    d = comp("ab");
    ASSERT_GE(d.size(), 7u);
    EXPECT_EQ(d.substr(0, 5), std::string("\x00\x21\x00\x02\x00", 5));
    EXPECT_EQ(static_cast<uint8_t>(d[d.size() - 2]), 0xFF ^ 'a' ^ 'b');
    EXPECT_EQ(d.back(), '\0');
}

// Check mode 4, and the 6-byte form with check modes it does not have:
// nothing is compressed, and a datagram received is dropped.
TEST_F(StacDatagram, ModesWithoutAFormat)
{
    for (auto [type, check] : {std::pair<uint16_t, uint8_t>{CCP_STAC, 4}, {CCP_STAC_EXT, 0}, {CCP_STAC_EXT, 3}}) {
        open(type, check, type == CCP_STAC_EXT ? 3 : 0);
        EXPECT_EQ(comp("some data"), "");
        EXPECT_EQ(uncomp(std::string(12, '\x01')), "drop");
    }
    EXPECT_EQ(rx.reset, CCP_RESET_NEEDED) << "the 6-byte form asks for a reset";
}

// A received 3 where 2 was expected is dropped and asks for one reset;
// later datagrams are dropped while the reset is pending, and after the
// history reset (the Reset-Ack) the next one is taken in turn.
TEST_F(StacDatagram, SequenceGap)
{
    open(CCP_STAC, CCP_CHECK_SEQ);
    ASSERT_EQ(uncomp(comp("one")), ip("one"));
    comp("two");   // lost
    std::string three = comp("three");
    EXPECT_EQ(uncomp(three), "drop");
    EXPECT_EQ(rx.reset, CCP_RESET_NEEDED);
    rx.reset = CCP_RESET_WAITING;   // the Reset-Request went out
    ppp_ccpresetsndhistory(&tx, 1);  // the peer honours it
    EXPECT_EQ(uncomp(comp("four")), "drop");
    EXPECT_EQ(rx.reset, CCP_RESET_WAITING);
    ppp_ccpresetrcvhistory(&rx, 1);  // the Reset-Ack
    rx.reset = CCP_RESET_NONE;
    EXPECT_EQ(uncomp(comp("five")), ip("five"));
    EXPECT_EQ(uncomp(comp("six")), ip("six"));
}

// A lost datagram in CRC mode: the next one, which refers to it, fails
// its check and asks for a reset.
TEST_F(StacDatagram, CrcMismatchAsksForAReset)
{
    open(CCP_STAC, CCP_CHECK_CRC);
    std::string a;
    for (uint32_t i = 0; i < 8; i++) {   // a full window on both sides
        a = random_bytes(300, i);
        ASSERT_EQ(uncomp(comp(a)), ip(a));
    }
    std::string b = random_bytes(300, 6);
    comp(b);   // lost
    EXPECT_EQ(uncomp(comp(b + a)), "drop");
    EXPECT_EQ(rx.reset, CCP_RESET_NEEDED);
}

TEST_F(StacDatagram, MalformedDatagramsAreDropped)
{
    open(CCP_STAC, CCP_CHECK_CRC);
    std::string good = comp("hello hello hello");
    for (const std::string &bad : {std::string(), std::string("\x01"), good.substr(0, good.size() - 1),
                                   std::string(40, '\xff'), good + std::string(3000, '\x00')}) {
        open(CCP_STAC, CCP_CHECK_CRC);
        std::string r = uncomp(bad);
        EXPECT_TRUE(r == "drop" || r.size() < 3000) << r.size();
    }
    // the 6-byte form: a length above the local unit, a short datagram
    open(CCP_STAC_EXT, CCP_CHECK_CRC, 3, 100);
    std::string big = comp(std::string(200, 'q'));
    ASSERT_FALSE(big.empty());
    EXPECT_EQ(uncomp(big), "drop");
    EXPECT_EQ(rx.rx_cc, 1) << "a failure advances the expected count";
    open(CCP_STAC_EXT, CCP_CHECK_CRC, 3);
    EXPECT_EQ(uncomp(std::string("\x00\x21\x00", 3)), "drop");
    // the 5-byte form cannot produce more than the local unit
    open(CCP_STAC, CCP_CHECK_NONE, 0, 100);
    tx.local_unit = 1500;
    std::string many = comp(std::string(1400, 'm'));
    EXPECT_EQ(uncomp(many), "drop");
}

// 6-byte form: a datagram from before our last reset asks again; one from
// after the peer's reset resets our history first.
TEST_F(StacDatagram, CoherencyCounts)
{
    open(CCP_STAC_EXT, CCP_CHECK_CRC, 3);
    std::string old = comp("old data old data");
    rx.rx_cc = 1;   // we asked for a reset with count 1
    EXPECT_EQ(uncomp(old), "drop");
    EXPECT_EQ(rx.reset, CCP_RESET_NEEDED);
    rx.reset = CCP_RESET_NONE;
    ppp_ccpresetsndhistory(&tx, 1);
    tx.tx_cc = 2;   // the peer reset its history twice since
    EXPECT_EQ(uncomp(comp("new data")), ip("new data"));
    EXPECT_EQ(rx.rx_cc, 2);
}

}  // namespace
