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

uint16_t inet_sum(const std::string &p, size_t at, size_t end, uint32_t sum = 0)
{
    for (size_t i = at; i < end; i += 2)
        sum += static_cast<uint32_t>(static_cast<uint8_t>(p[i]) << 8 |
                                     (i + 1 < end ? static_cast<uint8_t>(p[i + 1]) : 0));
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<uint16_t>(~sum);
}

// An IPv4 packet of a 20-byte header and data, its length and header
// checksum right; for UDP (17) the data is the payload behind a header
// whose checksum is right too.
std::string ipv4(const std::string &data, uint8_t proto = 253)
{
    std::string p = {0x45, 0, 0, 0, 0, 1, 0, 0, 64, static_cast<char>(proto), 0, 0, 10, 0, 0, 1, 10, 0, 0, 2};
    if (proto == 17) {
        size_t ul = 8 + data.size();
        p += std::string{0x30, 0x39, 0x00, 0x07, static_cast<char>(ul >> 8), static_cast<char>(ul), 0, 0} + data;
        uint32_t pseudo = 0;
        for (size_t i = 12; i < 20; i += 2)
            pseudo += static_cast<uint32_t>(static_cast<uint8_t>(p[i]) << 8 | static_cast<uint8_t>(p[i + 1]));
        uint16_t c = inet_sum(p, 20, p.size(), pseudo + 17 + static_cast<uint32_t>(ul));
        p[26] = static_cast<char>(c >> 8);
        p[27] = static_cast<char>(c);
    } else {
        p += data;
    }
    p[2] = static_cast<char>(p.size() >> 8);
    p[3] = static_cast<char>(p.size());
    uint16_t c = inet_sum(p, 0, 20);
    p[10] = static_cast<char>(c >> 8);
    p[11] = static_cast<char>(c);
    return p;
}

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
        uint16_t proto;   // without a check an IP packet must be one; these bytes are not
    } modes[] = {{CCP_STAC, 0, 0, 0x57},           {CCP_STAC, 1, 0, PPP_PROTO_IP},     {CCP_STAC, 2, 0, PPP_PROTO_IP},
                 {CCP_STAC, 3, 0, PPP_PROTO_IP},   {CCP_STAC_EXT, 1, 3, PPP_PROTO_IP}, {CCP_STAC_EXT, 2, 3, PPP_PROTO_IP},
                 {CCP_STAC, 2, 0, 0x8021}};   // a first byte of 0x80: two protocol bytes
    std::vector<std::string> packets = {"", "a", std::string(1400, 'r'), random_bytes(1400, 1),
                                        "the same words, the same words, the same words"};
    for (int i = 0; i < 60; i++)
        packets.push_back(random_bytes(64, static_cast<uint32_t>(i)) + packets.back().substr(0, 300));
    for (const Mode &m : modes) {
        SCOPED_TRACE(std::to_string(m.type) + " check " + std::to_string(m.check));
        open(m.type, m.check, m.extra);
        for (size_t i = 0; i < packets.size(); i++) {
            std::string d = comp(packets[i], m.proto);
            ASSERT_FALSE(d.empty()) << i;
            ASSERT_EQ(uncomp(d), std::to_string(m.proto) + ":" + packets[i]) << i;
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

// A received 3 where 2 was expected, referring to the lost 2, is dropped
// and asks for one reset; while the reset is pending, datagrams that refer
// to what we lack are dropped, and once the peer starts afresh its first
// datagram (which refers to nothing before it) and those in turn after it
// are taken in; after the history reset (the Reset-Ack) too.
TEST_F(StacDatagram, SequenceGap)
{
    open(CCP_STAC, CCP_CHECK_SEQ);
    const std::string common = " the quick brown fox jumps over the lazy dog";
    ASSERT_EQ(uncomp(comp("one")), ip("one"));
    comp("two" + common);   // lost
    EXPECT_EQ(uncomp(comp("three" + common)), "drop");
    EXPECT_EQ(rx.reset, CCP_RESET_NEEDED);
    rx.reset = CCP_RESET_WAITING;   // the Reset-Request went out
    EXPECT_EQ(uncomp(comp("four" + common)), "drop");
    EXPECT_EQ(rx.reset, CCP_RESET_WAITING);
    ppp_ccpresetsndhistory(&tx, 1);  // the peer honours it
    EXPECT_EQ(uncomp(comp("five" + common)), ip("five" + common));
    EXPECT_EQ(uncomp(comp("six" + common)), ip("six" + common)) << "in turn";
    comp("seven" + common);   // lost
    EXPECT_EQ(uncomp(comp("eight" + common)), "drop") << "not in turn";
    EXPECT_EQ(rx.reset, CCP_RESET_WAITING);
    ppp_ccpresetrcvhistory(&rx, 1);  // the Reset-Ack
    rx.reset = CCP_RESET_NONE;
    ppp_ccpresetsndhistory(&tx, 1);
    EXPECT_EQ(uncomp(comp("nine" + common)), ip("nine" + common));
    EXPECT_EQ(uncomp(comp("ten" + common)), ip("ten" + common));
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

// The largest packets each form takes in, for a local unit of 100: the
// 6-byte form's length field up to the unit; the 5-byte form's protocol
// and data up to the unit and 15 bytes.
TEST_F(StacDatagram, LargestPacketTakenIn)
{
    struct Row {
        const char *name;
        uint16_t    type;
        uint8_t     check, extra;
        size_t      size;
        bool        kept;
    } rows[] = {
        {"6-byte form, the unit", CCP_STAC_EXT, CCP_CHECK_CRC, 3, 100, true},
        {"6-byte form, one past", CCP_STAC_EXT, CCP_CHECK_CRC, 3, 101, false},
        {"5-byte form, the unit and 15 with the protocol byte", CCP_STAC, CCP_CHECK_CRC, 0, 114, true},
        {"5-byte form, one past", CCP_STAC, CCP_CHECK_CRC, 0, 115, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        open(r.type, r.check, r.extra, 100);
        tx.local_unit = 1500;
        std::string data = random_bytes(r.size, 5);
        std::string d = comp(data);
        ASSERT_FALSE(d.empty());
        EXPECT_EQ(uncomp(d), r.kept ? ip(data) : "drop");
    }
}

// 6-byte form: the length field must be the length decompressed, even
// when the check holds over the bytes it names.
TEST_F(StacDatagram, LengthFieldMustMatch)
{
    open(CCP_STAC_EXT, CCP_CHECK_LCB, 3);
    std::string d = comp("abc");
    ASSERT_GE(d.size(), 7u);
    d[3] = 2;   // "ab"
    d[d.size() - 2] = static_cast<char>(0xFF ^ 'a' ^ 'b');
    EXPECT_EQ(uncomp(d), "drop");
    EXPECT_EQ(rx.reset, CCP_RESET_NEEDED);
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

// Without a check field a history out of step decodes to other bytes: an
// IP packet that does not hold together (length, header or UDP checksum)
// is a failed decompression and asks for a reset; other protocols are not
// examined.
TEST_F(StacDatagram, NoCheckTakesABrokenIpPacketForAFailure)
{
    std::string good = ipv4("payload");
    std::string bad_sum = good, long_len = good, bad_version = good;
    bad_sum[11] = static_cast<char>(bad_sum[11] ^ 1);
    long_len[3] = static_cast<char>(long_len[3] + 1);   // one byte past what came
    bad_version[0] = 0x65;
    std::string udp = ipv4("datagram", 17), bad_udp = udp, udp_unsummed = udp;
    bad_udp.back() = static_cast<char>(bad_udp.back() ^ 1);
    udp_unsummed[26] = udp_unsummed[27] = 0;   // the sender left the checksum out
    std::string udp_fragment = bad_udp;
    udp_fragment[6] = 0x20;   // more fragments: the whole datagram is not here
    udp_fragment[10] = udp_fragment[11] = 0;
    {
        uint16_t c = inet_sum(udp_fragment, 0, 20);
        udp_fragment[10] = static_cast<char>(c >> 8);
        udp_fragment[11] = static_cast<char>(c);
    }
    struct Row {
        const char *name;
        std::string pkt;
        uint16_t    proto;
        bool        kept;
    } rows[] = {
        {"a header of 20 bytes and no data", ipv4(""), PPP_PROTO_IP, true},
        {"a packet", good, PPP_PROTO_IP, true},
        {"a checksum that does not hold", bad_sum, PPP_PROTO_IP, false},
        {"a total length one past the packet", long_len, PPP_PROTO_IP, false},
        {"not version 4", bad_version, PPP_PROTO_IP, false},
        {"19 bytes", good.substr(0, 19), PPP_PROTO_IP, false},
        {"another protocol", bad_sum, 0x57, true},
        {"a UDP datagram", udp, PPP_PROTO_IP, true},
        {"a UDP checksum that does not hold", bad_udp, PPP_PROTO_IP, false},
        {"a UDP datagram without a checksum", udp_unsummed, PPP_PROTO_IP, true},
        {"a fragment is not summed", udp_fragment, PPP_PROTO_IP, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        open(CCP_STAC, 0);
        EXPECT_EQ(uncomp(comp(r.pkt, r.proto)), r.kept ? std::to_string(r.proto) + ":" + r.pkt : "drop");
        EXPECT_EQ(rx.reset, r.kept ? CCP_RESET_NONE : CCP_RESET_NEEDED);
    }
}

}  // namespace
