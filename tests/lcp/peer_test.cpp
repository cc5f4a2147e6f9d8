// One lcp link against a scripted peer on the other end of the pair
// driver: option negotiation (Nak, Reject, loops), the packets the peer
// may send in Opened, and malformed packets.
#include "lcp_env.h"
#include "chap_md5.h"
#include "ppp_fsm.h"

namespace lcptest {
namespace {

// RFC 1662 FCS-16, bit by bit (independent of the module's table).
uint16_t fcs16(const Bytes &d)
{
    uint16_t f = 0xFFFF;
    for (uint8_t b : d) {
        f ^= b;
        for (int i = 0; i < 8; ++i)
            f = (f & 1) ? static_cast<uint16_t>((f >> 1) ^ 0x8408) : static_cast<uint16_t>(f >> 1);
    }
    return static_cast<uint16_t>(f ^ 0xFFFF);
}

Bytes lcp(uint8_t code, uint8_t id, const Bytes &data, uint16_t proto = PPP_PROTO_LCP)
{
    Bytes f;
    f.reserve(8 + data.size());
    for (uint8_t b : {uint8_t{0xFF}, uint8_t{0x03}, static_cast<uint8_t>(proto >> 8), static_cast<uint8_t>(proto),
                      code, id, uint8_t{0}, uint8_t{0}})
        f.push_back(b);
    for (uint8_t b : data)
        f.push_back(b);
    ppp_put16(f.data() + 6, static_cast<uint32_t>(f.size() - 4));
    return f;
}

struct Packet {
    uint16_t proto = 0;
    uint8_t  code = 0, id = 0;
    Bytes    data;
};

Packet parse(const Bytes &f)
{
    Packet p;
    size_t at = (f.size() >= 2 && f[0] == 0xFF && f[1] == 0x03) ? 2 : 0;
    if (f.size() < at + 6)
        return p;
    p.proto = ppp_be16(f.data() + at);
    p.code = f[at + 2];
    p.id = f[at + 3];
    p.data.assign(f.begin() + static_cast<long>(at) + 6, f.end());
    return p;
}

// The value of option `type` in an option list, empty when absent.
Bytes option(const Bytes &opts, uint8_t type)
{
    for (size_t i = 0; i + 2 <= opts.size() && opts[i + 1] >= 2; i += opts[i + 1])
        if (opts[i] == type)
            return Bytes(opts.begin() + static_cast<long>(i), opts.begin() + static_cast<long>(i + opts[i + 1]));
    return {};
}

class Peer : public LcpTest {
protected:
    void SetUp() override
    {
        LcpTest::SetUp();
        open_link("/dev/pair/0", a);
        open_raw("/dev/pair/1", p);
    }
    // Both ends afresh, for the next case of a table.
    void fresh()
    {
        if (a.h)
            close_head(a);
        close_head(p);
        open_link("/dev/pair/0", a);
        open_raw("/dev/pair/1", p);
    }
    // a configured and opened; its first Configure-Request.
    Packet start(const Conf &c = {}, uint16_t local = 0, uint16_t remote = 0)
    {
        configure(a, c, local, remote);
        bring_up(a);
        auto f = frames(p);
        EXPECT_EQ(f.size(), 1u);
        return f.empty() ? Packet{} : parse(f[0]);
    }
    // What a answers to one frame of the peer.
    std::vector<Packet> answer(const Bytes &frame)
    {
        send(p, frame);
        settle();
        std::vector<Packet> v;
        for (auto &f : frames(p))
            v.push_back(parse(f));
        return v;
    }
    // Negotiation completed with the peer's magic number 0x11223344.
    Packet open_lcp(const Conf &c = {})
    {
        Packet req = start(c);
        answer(lcp(CP_CONF_ACK, req.id, req.data));
        auto acks = answer(lcp(CP_CONF_REQ, 1, {5, 6, 0x11, 0x22, 0x33, 0x44}));
        EXPECT_EQ(lcp_state(a), 9);
        return req;
    }
    Rec a, p;
};

TEST_F(Peer, FirstRequestCarriesTheConfiguredOptions)
{
    Conf c;
    c.qual = 0x00020004;
    Packet req = start(c, 0, PPP_AUTH_CHAP);
    EXPECT_EQ(req.code, CP_CONF_REQ);
    EXPECT_EQ(option(req.data, 1), (Bytes{1, 4, 0x05, 0xDC}));
    EXPECT_EQ(option(req.data, 3), (Bytes{3, 5, 0xC2, 0x23, 5}));
    EXPECT_EQ(option(req.data, 4), (Bytes{4, 8, 0xC0, 0x25, 0, 0, 0x0B, 0xB8}));
    EXPECT_EQ(option(req.data, 5).size(), 6u);
    EXPECT_EQ(option(req.data, 7), (Bytes{7, 2}));
    EXPECT_EQ(option(req.data, 8), (Bytes{8, 2}));
    EXPECT_TRUE(option(req.data, 2).empty());   // the ACCM is never requested
}

// Our MRU and MRRU are requested only from 60 to 3000.
TEST_F(Peer, RequestedSizesWithinTheirBounds)
{
    struct Case {
        uint16_t size;
        bool     requested;
    };
    for (const Case &c : {Case{60, true}, Case{59, false}, Case{3000, true}, Case{3001, false}}) {
        SCOPED_TRACE(c.size);
        Conf conf;
        conf.local_mru = c.size;
        conf.multilink = 1;
        conf.local_mrru = c.size;
        fresh();
        Packet req = start(conf);
        Bytes v = {static_cast<uint8_t>(c.size >> 8), static_cast<uint8_t>(c.size)};
        Bytes mru = {1, 4, v[0], v[1]}, mrru = {17, 4, v[0], v[1]};
        EXPECT_EQ(option(req.data, 1), c.requested ? mru : Bytes());
        EXPECT_EQ(option(req.data, 17), c.requested ? mrru : Bytes());
    }
}

// Our endpoint discriminator: class 1 up to 20 address bytes, class 5 up
// to 15; one more is refused (EINVAL).
TEST_F(Peer, OurEndpointDiscriminatorLengths)
{
    struct Case {
        uint8_t cls;
        int8_t  len;
        bool    ok;
    };
    for (const Case &c : {Case{1, 20, true}, Case{1, 21, false}, Case{5, 15, true}, Case{5, 16, false}}) {
        SCOPED_TRACE(testing::Message() << "class " << int(c.cls) << " length " << int(c.len));
        Conf conf;
        conf.multilink = 1;
        conf.epd_len = c.len;
        conf.epd_class = c.cls;
        EXPECT_EQ(cmd(a, PPP_SET_CONF, conf_block(conf)).error == 0, c.ok);
    }
}

TEST_F(Peer, AnswersToThePeersRequest)
{
    struct Case {
        const char *what;
        uint16_t    local;   // authentication a will do when asked
        Bytes       opts;
        uint8_t     code;
        Bytes       reply;   // options of the answer (the request's own for an Ack)
        Conf        conf = {};
    };
    Conf mru_off, mp;
    mru_off.mru_mode = 0;
    mp.multilink = 1;
    const Case cases[] = {
        {"MRU 4000 is too large", 0, {1, 4, 0x0F, 0xA0}, CP_CONF_NAK, {1, 4, 0x05, 0xDC}},
        {"MRU 59 is too small", 0, {1, 4, 0x00, 0x3B}, CP_CONF_NAK, {1, 4, 0x05, 0xDC}},
        {"MRU 60", 0, {1, 4, 0x00, 0x3C}, CP_CONF_ACK, {1, 4, 0x00, 0x3C}},
        {"MRU 3000", 0, {1, 4, 0x0B, 0xB8}, CP_CONF_ACK, {1, 4, 0x0B, 0xB8}},
        {"MRU of the wrong length", 0, {1, 3, 0x05}, CP_CONF_REJ, {1, 3, 0x05}},
        {"ACCM on a synchronous link", 0, {2, 6, 0, 0, 0, 0}, CP_CONF_REJ, {2, 6, 0, 0, 0, 0}},
        {"an option we do not know", 0, {13, 3, 6, 1, 4, 0x05, 0xDC}, CP_CONF_REJ, {13, 3, 6}},
        {"PAP while we do CHAP only", PPP_AUTH_CHAP, {3, 4, 0xC0, 0x23}, CP_CONF_REJ, {3, 4, 0xC0, 0x23}},
        {"CHAP with MD5", PPP_AUTH_CHAP, {3, 5, 0xC2, 0x23, 5}, CP_CONF_ACK, {3, 5, 0xC2, 0x23, 5}},
        {"CHAP with another algorithm", PPP_AUTH_CHAP, {3, 5, 0xC2, 0x23, 0x80}, CP_CONF_NAK,
         {3, 5, 0xC2, 0x23, 5}},
        {"authentication we do not do at all", 0, {3, 4, 0xC0, 0x23}, CP_CONF_REJ, {3, 4, 0xC0, 0x23}},
        {"link-quality reports", 0, {4, 8, 0xC0, 0x25, 0, 0, 0x03, 0xE8}, CP_CONF_ACK,
         {4, 8, 0xC0, 0x25, 0, 0, 0x03, 0xE8}},
        {"another quality protocol", 0, {4, 8, 0xC0, 0x27, 0, 0, 0x03, 0xE8}, CP_CONF_REJ,
         {4, 8, 0xC0, 0x27, 0, 0, 0x03, 0xE8}},
        {"Reject wins over Nak", 0, {1, 4, 0x0F, 0xA0, 2, 6, 0, 0, 0, 0}, CP_CONF_REJ, {2, 6, 0, 0, 0, 0}},
        {"compression flags and a magic number", 0, {5, 6, 1, 2, 3, 4, 7, 2, 8, 2}, CP_CONF_ACK,
         {5, 6, 1, 2, 3, 4, 7, 2, 8, 2}},
        {"MRU 3001", 0, {1, 4, 0x0B, 0xB9}, CP_CONF_NAK, {1, 4, 0x05, 0xDC}},
        {"MRU of length 5", 0, {1, 5, 0x05, 0xDC, 0}, CP_CONF_REJ, {1, 5, 0x05, 0xDC, 0}},
        {"MRU the daemon turned off", 0, {1, 4, 0x05, 0xDC}, CP_CONF_REJ, {1, 4, 0x05, 0xDC}, mru_off},
        {"PAP of length 5", PPP_AUTH_PAP, {3, 5, 0xC0, 0x23, 0}, CP_CONF_REJ, {3, 5, 0xC0, 0x23, 0}},
        {"link-quality option of length 9", 0, {4, 9, 0xC0, 0x25, 0, 0, 0x03, 0xE8, 0}, CP_CONF_REJ,
         {4, 9, 0xC0, 0x25, 0, 0, 0x03, 0xE8, 0}},
        {"magic number of length 7", 0, {5, 7, 1, 2, 3, 4, 5}, CP_CONF_REJ, {5, 7, 1, 2, 3, 4, 5}},
        {"protocol compression of length 3", 0, {7, 3, 0}, CP_CONF_REJ, {7, 3, 0}},
        {"MRRU 3000", 0, {17, 4, 0x0B, 0xB8}, CP_CONF_ACK, {17, 4, 0x0B, 0xB8}, mp},
        {"MRRU 3001", 0, {17, 4, 0x0B, 0xB9}, CP_CONF_NAK, {17, 4, 0x06, 0x40}, mp},
        {"MRRU 59", 0, {17, 4, 0x00, 0x3B}, CP_CONF_NAK, {17, 4, 0x06, 0x40}, mp},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (a.h)
            close_head(a);
        close_head(p);
        open_link("/dev/pair/0", a);
        open_raw("/dev/pair/1", p);
        start(c.conf, c.local, 0);
        auto out = answer(lcp(CP_CONF_REQ, 42, c.opts));
        ASSERT_FALSE(out.empty());
        const Packet &r = out.back();
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.id, 42);
        EXPECT_EQ(r.data, c.reply);
    }
}

TEST_F(Peer, ChapIsOfferedInSixNaksThenRejected)
{
    start({}, PPP_AUTH_CHAP, 0);
    for (int i = 0; i < 6; ++i) {
        auto out = answer(lcp(CP_CONF_REQ, static_cast<uint8_t>(i), {3, 5, 0xC2, 0x23, 0x80}));
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.back().code, CP_CONF_NAK) << i;
    }
    auto out = answer(lcp(CP_CONF_REQ, 9, {3, 5, 0xC2, 0x23, 0x80}));
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back().code, CP_CONF_REJ);
}

// LCP's Max-Failure comes after the authentication offers: seven Naks of
// a value, then the option rejected as the peer sent it.
TEST_F(Peer, MaxFailureAfterSevenNaks)
{
    start({}, 0, 0);
    const Bytes mru = {1, 4, 0x0F, 0xA0};
    for (int i = 0; i < 7; ++i) {
        auto out = answer(lcp(CP_CONF_REQ, static_cast<uint8_t>(i), mru));
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.back().code, CP_CONF_NAK) << i;
    }
    auto out = answer(lcp(CP_CONF_REQ, 9, mru));
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back().code, CP_CONF_REJ);
    EXPECT_EQ(out.back().data, mru);
}

// With PAP offered too, CHAP's six Naks are followed by Naks naming no
// CHAP algorithm (only PAP left to offer).
TEST_F(Peer, ChapOfferedSixTimesThenOnlyPap)
{
    start({}, PPP_AUTH_CHAP | PPP_AUTH_PAP, 0);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        auto out = answer(lcp(CP_CONF_REQ, static_cast<uint8_t>(i), {3, 5, 0xC2, 0x23, 0x80}));
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.back().code, CP_CONF_NAK);
        EXPECT_EQ(out.back().data, (Bytes{3, 5, 0xC2, 0x23, static_cast<uint8_t>(i < 6 ? 5 : 0)}));
    }
}

TEST_F(Peer, OwnMagicNumberDrawsAFreshOneUntilRequestsAreDropped)
{
    Packet req = start();
    Bytes mine = option(req.data, 5);
    ASSERT_EQ(mine.size(), 6u);
    // The countdown starts at 0: the first suspicious request resets it and is dropped.
    EXPECT_TRUE(answer(lcp(CP_CONF_REQ, 1, mine)).empty());
    for (int i = 0; i < 5; ++i) {
        auto out = answer(lcp(CP_CONF_REQ, static_cast<uint8_t>(2 + i), mine));
        ASSERT_EQ(out.size(), 1u) << i;
        EXPECT_EQ(out[0].code, CP_CONF_NAK);
        ASSERT_EQ(out[0].data.size(), 6u);   // only the magic number
        EXPECT_EQ(out[0].data[0], 5);
        EXPECT_NE(out[0].data, mine);
    }
    EXPECT_TRUE(answer(lcp(CP_CONF_REQ, 9, mine)).empty());
}

TEST_F(Peer, NakOfOurAuthenticationFallsBackToPapThenCloses)
{
    Packet req = start({}, 0, PPP_AUTH_CHAP | PPP_AUTH_PAP);
    EXPECT_EQ(option(req.data, 3), (Bytes{3, 5, 0xC2, 0x23, 5}));
    auto out = answer(lcp(CP_CONF_NAK, req.id, {3, 4, 0xC0, 0x27}));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].code, CP_CONF_REQ);
    EXPECT_EQ(option(out[0].data, 3), (Bytes{3, 4, 0xC0, 0x23}));
    out = answer(lcp(CP_CONF_NAK, out[0].id, {3, 4, 0xC0, 0x27}));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].code, CP_TERM_REQ);   // nothing left to demand: LCP closes
    EXPECT_EQ(lcp_state(a), 4);
}

TEST_F(Peer, RejectOfQualityProtocolIsDroppedFromTheNextRequest)
{
    Conf c;
    c.qual = 0x00020004;
    Packet req = start(c);
    Bytes q = option(req.data, 4);
    ASSERT_FALSE(q.empty());
    auto out = answer(lcp(CP_CONF_REJ, req.id, q));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].code, CP_CONF_REQ);
    EXPECT_TRUE(option(out[0].data, 4).empty());
    EXPECT_FALSE(option(out[0].data, 5).empty());
    // A Reject of an option we never sent is ignored.
    EXPECT_TRUE(answer(lcp(CP_CONF_REJ, out[0].id, {13, 3, 6})).empty());
}

TEST_F(Peer, NakOfMruTakesThePeersValue)
{
    Packet req = start();
    auto out = answer(lcp(CP_CONF_NAK, req.id, {1, 4, 0x02, 0x00}));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(option(out[0].data, 1), (Bytes{1, 4, 0x02, 0x00}));
    out = answer(lcp(CP_CONF_NAK, out[0].id, {1, 4, 0x00, 0x10}));   // 16: dropped
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(option(out[0].data, 1).empty());
}

// A peer's (or the link's user's) PAP packets of an unknown code: the first
// five in a minute are told in full, the sixth and on only counted; the
// count comes as one line with the first told after the minute.
TEST_F(Peer, UnknownPapCodesToldAtABoundedRate)
{
    const std::string line = "WARNING: pap_do_incoming_options: unknown pap code 9\n\n";   // CE_WARN adds one
    auto console = [] {
        char *c = sh_console_copy();
        std::string s(c);
        free(c);
        return s;
    };
    auto told = [&](const std::string &s) {
        size_t n = 0;
        for (size_t at = s.find(line); at != std::string::npos; at = s.find(line, at + 1))
            n++;
        return n;
    };
    start();
    const Bytes bad = {0xFF, 0x03, 0xC0, 0x23, 9, 1, 0x00, 0x04};
    auto flood = [&](int n) {
        for (int k = 0; k < n; k++) {
            send(p, bad);
            if (k % 100 == 99)
                settle();
        }
        settle();
    };
    size_t before = console().size();
    flood(5);
    EXPECT_EQ(told(console()), 5u);
    flood(20000);
    std::string after = console();
    EXPECT_EQ(told(after), 5u);
    EXPECT_EQ(after.size() - before, 5 * line.size());
    settle(59900);   // the minute is not over
    flood(1);
    EXPECT_EQ(console(), after);
    settle(100);
    flood(1);
    EXPECT_EQ(console(), after + "WARNING:lcp: 20001 more PAP packets of unknown codes not logged\n" + line);
}

TEST_F(Peer, AckWithOtherOptionsIsIgnored)
{
    Packet req = start();
    EXPECT_TRUE(answer(lcp(CP_CONF_ACK, req.id, {1, 4, 0x02, 0x00})).empty());
    EXPECT_EQ(lcp_state(a), 6);
    char *console = sh_console_copy();
    EXPECT_NE(std::string(console).find("Config-Ack/Re mismatch"), std::string::npos);
    free(console);
}

TEST_F(Peer, PacketsInOpened)
{
    Packet req = open_lcp();
    Bytes opt = option(req.data, 5);
    ASSERT_EQ(opt.size(), 6u);
    uint32_t magic = ppp_be32(opt.data() + 2);
    struct Case {
        const char *what;
        Bytes       frame;
        Bytes       reply;       // the whole answer, empty for none
        int         state;
    };
    Bytes info = {0x01, 0x02, 0x03};
    Bytes magic_be(4);
    ppp_put32(magic_be.data(), magic);
    Bytes echo_data = magic_be;
    for (uint8_t b : {0xAA, 0xBB, 0xCC, 0xDD})
        echo_data.push_back(b);
    Bytes reply_echo = lcp(CP_ECHO_REP, 7, echo_data);
    const Case cases[] = {
        {"Echo-Request is answered with our magic number",
         lcp(CP_ECHO_REQ, 7, {0x11, 0x22, 0x33, 0x44, 0xAA, 0xBB, 0xCC, 0xDD}), reply_echo, 9},
        {"Discard-Request", lcp(CP_DISCARD_REQ, 8, {0x11, 0x22, 0x33, 0x44}), {}, 9},
        {"Echo-Request too short", lcp(CP_ECHO_REQ, 9, {0x11}), {}, 9},
        {"Length beyond the packet", [] {
             Bytes f = lcp(CP_ECHO_REQ, 9, {0x11, 0x22, 0x33, 0x44});
             f[7] = 40;
             return f;
         }(), {}, 9},
        {"unknown protocol draws a Protocol-Reject", Bytes{0xFF, 0x03, 0x00, 0x57, 0x01, 0x02, 0x03}, {}, 9},
        {"Protocol-Reject of CCP keeps LCP open", lcp(CP_PROTO_REJ, 3, {0x80, 0xFD, 1, 1, 0, 4}), {}, 9},
        {"Protocol-Reject without a whole protocol", lcp(CP_PROTO_REJ, 4, {0x80}), {}, 9},
        {"bytes beyond Length are cut off", [] {
             Bytes f = lcp(CP_ECHO_REQ, 7, {0x11, 0x22, 0x33, 0x44, 0xAA, 0xBB, 0xCC, 0xDD});
             f.insert(f.end(), {0xEE, 0xEE});
             return f;
         }(), reply_echo, 9},
    };
    (void)info;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        send(p, c.frame);
        settle();
        auto out = frames(p);
        if (!c.reply.empty()) {
            ASSERT_EQ(out.size(), 1u);
            EXPECT_EQ(out[0], c.reply);
        } else if (c.frame[2] == 0x00) {
            ASSERT_EQ(out.size(), 1u);
            Packet r = parse(out[0]);
            EXPECT_EQ(r.code, CP_PROTO_REJ);
            EXPECT_EQ(r.data, (Bytes{0x00, 0x57, 0x01, 0x02, 0x03}));
        } else {
            EXPECT_TRUE(out.empty());
        }
        EXPECT_EQ(lcp_state(a), c.state);
    }
    Bytes errors = cmd(a, PPP_GET_LINK_ERRORS, Bytes(PPP_LINK_ERRORS_SIZE, 0)).data;
    EXPECT_EQ(ppp_be32(errors.data() + 28), 1u);   // the bad Length
    EXPECT_EQ(ppp_be16(errors.data() + 2), 0x0057);
    EXPECT_TRUE(has(lms(a), PPP_PROTO_REJECT, PPP_PROTO_CCP));
}

TEST_F(Peer, EventsThatLeaveOpened)
{
    struct Case {
        const char *what;
        Bytes       frame;
        uint8_t     first_code;   // a's first packet in answer
        int         state;
    };
    const Case cases[] = {
        {"unknown code: Code-Reject and a new request", lcp(0x20, 4, {1, 2}), CP_CODE_REJ, 6},
        {"empty Configure-Request", lcp(CP_CONF_REQ, 4, {}), CP_TERM_REQ, 5},
        {"Protocol-Reject of IPCP", lcp(CP_PROTO_REJ, 3, {0x80, 0x21, 1, 1, 0, 4}), CP_TERM_REQ, 5},
        {"Protocol-Reject of IPCP, the protocol only", lcp(CP_PROTO_REJ, 3, {0x80, 0x21}), CP_TERM_REQ, 5},
        {"Terminate-Request", lcp(CP_TERM_REQ, 5, {}), CP_TERM_ACK, 5},
        {"a new Configure-Request renegotiates", lcp(CP_CONF_REQ, 6, {5, 6, 9, 9, 9, 9}), CP_CONF_REQ, 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        close_head(a);
        close_head(p);
        open_link("/dev/pair/0", a);
        open_raw("/dev/pair/1", p);
        open_lcp();
        auto out = answer(c.frame);
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out[0].code, c.first_code);
        EXPECT_EQ(lcp_state(a), c.state);
    }
}

TEST_F(Peer, EchoRequestWithOurOwnMagicRenegotiates)
{
    Packet req = open_lcp();
    Bytes opt = option(req.data, 5);
    ASSERT_EQ(opt.size(), 6u);
    Bytes mine(opt.begin() + 2, opt.end());
    auto out = answer(lcp(CP_ECHO_REQ, 3, mine));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].code, CP_CONF_REQ);
    EXPECT_EQ(lcp_state(a), 6);
}

TEST_F(Peer, MalformedPacketsAreCountedAndDropped)
{
    start();
    const Bytes bad[] = {
        {0xFF, 0x03, 0xC0, 0x21, 0x01},                           // shorter than a header
        {0xFF, 0x03, 0xC0, 0x21, 0x01, 0x01, 0x00, 0x02},         // Length below 4
        lcp(CP_CONF_REQ, 1, {1, 1, 5}),                          // option length 1
        lcp(CP_CONF_REQ, 1, {1, 9, 5, 0xDC}),                    // option beyond the packet
        {0xFF, 0x03, 0xC0, 0x21, 0x09, 0x01, 0x00, 0x0D, 0, 0, 0, 0, 1, 2, 3, 4},   // Length one beyond
        {0xFF, 0x03, 0xC0},                                      // no room for a protocol
    };
    for (const Bytes &f : bad)
        EXPECT_TRUE(answer(f).empty());
    Bytes errors = cmd(a, PPP_GET_LINK_ERRORS, Bytes(PPP_LINK_ERRORS_SIZE, 0)).data;
    EXPECT_EQ(ppp_be32(errors.data() + 28), 5u);   // control packets too short or malformed
    EXPECT_EQ(ppp_be32(errors.data() + 32), 1u);   // frames shorter than 4 bytes
    EXPECT_EQ(lcp_state(a), 6);
}

// Each class of the endpoint discriminator at its length limit and one past it.
TEST_F(Peer, EndpointDiscriminatorLengthsByClass)
{
    struct Case {
        uint8_t cls, len, code;
    };
    const Case cases[] = {
        {0, 3, CP_CONF_ACK}, {0, 4, CP_CONF_REJ}, {1, 23, CP_CONF_ACK}, {1, 24, CP_CONF_REJ},
        {2, 7, CP_CONF_ACK}, {2, 6, CP_CONF_REJ}, {2, 8, CP_CONF_REJ}, {3, 9, CP_CONF_ACK},
        {3, 8, CP_CONF_REJ}, {3, 10, CP_CONF_REJ}, {4, 23, CP_CONF_ACK}, {4, 24, CP_CONF_REJ},
        {5, 18, CP_CONF_ACK}, {5, 19, CP_CONF_REJ}, {6, 3, CP_CONF_REJ},
    };
    Conf mp;
    mp.multilink = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << int(c.cls) << " length " << int(c.len));
        fresh();
        start(mp);
        Bytes opt(c.len, 0x41);
        opt[0] = 19;
        opt[1] = c.len;
        opt[2] = c.cls;
        auto out = answer(lcp(CP_CONF_REQ, 42, opt));
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.back().code, c.code);
        EXPECT_EQ(out.back().data, opt);
    }
}

// The peer's MRU in its Nak is taken from 60 to 3000, else our MRU request is dropped.
TEST_F(Peer, NakOfMruTakenOnlyFrom60To3000)
{
    struct Case {
        uint16_t mru;
        bool     taken;
    };
    for (const Case &c : {Case{60, true}, Case{59, false}, Case{3000, true}, Case{3001, false}}) {
        SCOPED_TRACE(c.mru);
        fresh();
        Packet req = start();
        Bytes nak = {1, 4, static_cast<uint8_t>(c.mru >> 8), static_cast<uint8_t>(c.mru)};
        auto out = answer(lcp(CP_CONF_NAK, req.id, nak));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(option(out[0].data, 1), c.taken ? nak : Bytes{});
    }
}

// Answers to our request count only under its Identifier and with its options.
TEST_F(Peer, AnswersNotMatchingOurRequestAreIgnored)
{
    struct Case {
        const char *what;
        uint8_t     code;
        int         id_off;
        int         opts;   // 0 the request's, -1 without its last option, 1 one more, 2 an MRU Nak
    };
    const Case cases[] = {
        {"Ack under another Identifier", CP_CONF_ACK, 1, 0},
        {"Nak under another Identifier", CP_CONF_NAK, 1, 2},
        {"Reject under another Identifier", CP_CONF_REJ, 1, 0},
        {"Ack without the last option", CP_CONF_ACK, 0, -1},
        {"Ack with one option more", CP_CONF_ACK, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        Packet req = start();
        Bytes opts = req.data;
        if (c.opts == -1) {
            size_t last = 0;
            for (size_t i = 0; i + 2 <= opts.size(); i += opts[i + 1])
                last = i;
            opts.resize(last);
        } else if (c.opts == 1) {
            opts.insert(opts.end(), {7, 2});
        } else if (c.opts == 2) {
            opts = {1, 4, 0x02, 0x00};
        }
        EXPECT_TRUE(answer(lcp(c.code, static_cast<uint8_t>(req.id + c.id_off), opts)).empty());
        EXPECT_EQ(lcp_state(a), 6);
        // The right answer still counts.
        answer(lcp(CP_CONF_ACK, req.id, req.data));
        EXPECT_EQ(lcp_state(a), 7);
    }
}

// Our request goes again at each restart time, max-configure times in all;
// the next expiry fails the negotiation, also once the peer's request is acked.
TEST_F(Peer, RequestResentAtTheRestartTimeUntilMaxConfigure)
{
    enum From {
        REQ_SENT,
        ACK_SENT,
        RECONFIGURED,   // a second configuration of zeros keeps count and time
        RENEGOTIATED,   // Opened for 31 s, then the peer's new request
    };
    struct Case {
        const char *what;
        Conf        conf;
        From        from;
        int         sends, ms;
    };
    Conf quick;
    quick.max_configure = 3;
    quick.restart_ms = 1000;
    const Case cases[] = {
        {"Req-Sent, defaults", {}, REQ_SENT, 10, 3000},
        {"Ack-Sent, defaults", {}, ACK_SENT, 10, 3000},
        {"Req-Sent, 3 of 1 s", quick, REQ_SENT, 3, 1000},
        {"3 of 1 s, configured again with zeros", quick, RECONFIGURED, 3, 1000},
        // No restart timer runs in Opened: the count is whole when the peer renegotiates.
        {"Ack-Sent from Opened, defaults", {}, RENEGOTIATED, 10, 3000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        if (c.from == RENEGOTIATED) {
            open_lcp(c.conf);
            settle(31000);
            EXPECT_TRUE(frames(p).empty());
            auto out = answer(lcp(CP_CONF_REQ, 2, {5, 6, 0x11, 0x22, 0x33, 0x44}));
            ASSERT_EQ(out.size(), 2u);
            EXPECT_EQ(out[0].code, CP_CONF_REQ);
            EXPECT_EQ(out[1].code, CP_CONF_ACK);
            EXPECT_EQ(lcp_state(a), 8);
        } else {
            configure(a, c.conf);
            if (c.from == RECONFIGURED) {
                EXPECT_EQ(cmd(a, PPP_SET_CONF, conf_block({})).error, 0);
            }
            bring_up(a);
            EXPECT_EQ(frames(p).size(), 1u);
        }
        if (c.from == ACK_SENT) {
            auto out = answer(lcp(CP_CONF_REQ, 1, {5, 6, 0x11, 0x22, 0x33, 0x44}));
            ASSERT_FALSE(out.empty());
            EXPECT_EQ(out.back().code, CP_CONF_ACK);
            EXPECT_EQ(lcp_state(a), 8);
        }
        for (int send = 2; send <= c.sends; ++send) {
            SCOPED_TRACE(send);
            settle(c.ms - 100);
            EXPECT_TRUE(frames(p).empty());
            settle(100);
            auto out = frames(p);
            ASSERT_EQ(out.size(), 1u);
            EXPECT_EQ(parse(out[0]).code, CP_CONF_REQ);
        }
        lms(a);
        settle(c.ms - 100);
        EXPECT_FALSE(has(lms(a), PPP_CONF_FAILED, PPP_PROTO_LCP));
        settle(100);
        EXPECT_TRUE(frames(p).empty());
        EXPECT_TRUE(has(lms(a), PPP_CONF_FAILED, PPP_PROTO_LCP));
        EXPECT_EQ(lcp_state(a), 2);   // Stopped, then Closed by the failure's Close
    }
}

// While a loop is suspected the restart timer runs loop_max (5) times.
TEST_F(Peer, SuspectedLoopEndsAtTheFifthExpiry)
{
    Packet req = start();
    EXPECT_TRUE(answer(lcp(CP_CONF_REQ, 1, option(req.data, 5))).empty());
    settle(14900);
    EXPECT_FALSE(has(lms(a), PPP_LOOPBACK, PPP_PROTO_LCP));
    settle(100);
    EXPECT_TRUE(has(lms(a), PPP_LOOPBACK, PPP_PROTO_LCP));
}

// Echo-Requests at the interval; the expiry after echo_max unanswered ones
// reports the peer gone. 0 and 0 mean 30 s and 10.
TEST_F(Peer, EchoKeepAliveAtItsIntervalUntilItsMax)
{
    struct Case {
        uint32_t interval, max;
        int      s, n;
    };
    for (const Case &c : {Case{2, 3, 2, 3}, Case{0, 0, 30, 10}}) {
        SCOPED_TRACE(c.s);
        fresh();
        Bytes echo(PPP_SET_ECHO_SIZE, 0);
        put32(echo, 4, c.interval);
        put32(echo, 8, c.max);
        EXPECT_EQ(cmd(a, PPP_SET_ECHO, echo).error, 0);
        open_lcp();
        frames(p);
        lms(a);
        for (int i = 1; i <= c.n; ++i) {
            SCOPED_TRACE(i);
            settle(c.s * 1000 - 100);
            EXPECT_TRUE(frames(p).empty());
            settle(100);
            auto out = frames(p);
            ASSERT_EQ(out.size(), 1u);
            Packet e = parse(out[0]);
            EXPECT_EQ(e.code, CP_ECHO_REQ);
            EXPECT_EQ(e.data.size(), 4u);
        }
        settle(c.s * 1000 - 100);
        EXPECT_FALSE(has(lms(a), REMOTE_DOWN, DEVICE));
        settle(100);
        EXPECT_TRUE(has(lms(a), REMOTE_DOWN, DEVICE));
        EXPECT_TRUE(frames(p).empty());
    }
}

// Code-Reject and Echo-Reply are cut to the peer's MRU, here 60.
TEST_F(Peer, AnswersAreCutToThePeersMru)
{
    Packet req = start();
    answer(lcp(CP_CONF_ACK, req.id, req.data));
    answer(lcp(CP_CONF_REQ, 1, {1, 4, 0x00, 0x3C, 5, 6, 0x11, 0x22, 0x33, 0x44}));
    ASSERT_EQ(lcp_state(a), 9);
    Bytes big(100, 0x5A);
    struct Case {
        const char *what;
        Bytes       frame;
        uint8_t     code;
    };
    const Case cases[] = {
        {"Echo-Reply", lcp(CP_ECHO_REQ, 7, big), CP_ECHO_REP},
        {"Code-Reject", lcp(0x20, 8, big), CP_CODE_REJ},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto out = answer(c.frame);
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out[0].code, c.code);
        EXPECT_EQ(out[0].data.size(), 56u);   // Length 60
    }
}

// Echo-Requests count only in Opened; a zero magic number is never our own.
TEST_F(Peer, EchoRequestsOutsideOpenedAndWithoutMagicNumbers)
{
    Bytes echo = lcp(CP_ECHO_REQ, 7, {0, 0, 0, 0, 1, 2});
    start();
    EXPECT_TRUE(answer(echo).empty());
    Bytes stats = cmd(a, PPP_GET_LCP_STATS, Bytes(PPP_LCP_STATS_SIZE, 0)).data;
    ASSERT_EQ(stats.size(), PPP_LCP_STATS_SIZE);
    EXPECT_EQ(ppp_be32(stats.data() + 4 * 21), 0u);   // Echo-Requests received
    fresh();
    Conf no_magic;
    no_magic.magic = 0;
    Packet req = start(no_magic);
    EXPECT_TRUE(option(req.data, 5).empty());
    answer(lcp(CP_CONF_ACK, req.id, req.data));
    answer(lcp(CP_CONF_REQ, 1, {1, 4, 0x05, 0xDC}));
    ASSERT_EQ(lcp_state(a), 9);
    auto out = answer(echo);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].code, CP_ECHO_REP);
    EXPECT_EQ(lcp_state(a), 9);
}

TEST_F(Peer, AsynchronousFramingOnTheWire)
{
    Conf c;
    c.framing = 1;
    configure(a, c);
    bring_up(a);
    auto f = frames(p);
    ASSERT_EQ(f.size(), 1u);
    const Bytes &w = f[0];
    ASSERT_GE(w.size(), 10u);
    EXPECT_EQ(w.front(), 0x7E);
    EXPECT_EQ(w.back(), 0x7E);
    // LCP: FF 7D 23 (0x03 escaped) C0 21 7D 21 (code 1 escaped).
    EXPECT_EQ(Bytes(w.begin() + 1, w.begin() + 8), (Bytes{0xFF, 0x7D, 0x23, 0xC0, 0x21, 0x7D, 0x21}));
    // The peer's Configure-Request in three pieces, with both compressions and an
    // escaped octet: answered with an Ack.
    Bytes req = {0xC0, 0x21, 0x01, 0x05, 0x00, 0x08, 0x01, 0x04, 0x05, 0xDC};
    uint16_t fcs = fcs16(req);
    req.push_back(static_cast<uint8_t>(fcs));
    req.push_back(static_cast<uint8_t>(fcs >> 8));
    Bytes wire = {0x7E, 0x00, 0x7E};   // garbage between flags
    for (uint8_t b : req)
        if (b < 0x20 || b == 0x7D || b == 0x7E)
            wire.insert(wire.end(), {0x7D, static_cast<uint8_t>(b ^ 0x20)});
        else
            wire.push_back(b);
    wire.push_back(0x7E);
    send(p, Bytes(wire.begin(), wire.begin() + 4));
    send(p, Bytes(wire.begin() + 4, wire.begin() + 9));
    send(p, Bytes(wire.begin() + 9, wire.end()));
    settle();
    auto out = frames(p);
    ASSERT_EQ(out.size(), 2u);   // our request again (the peer's first), then the Ack
    // Ack: FF 7D 23 C0 21 7D 22 (code 2) 7D 25 (id 5), no opening flag right after a frame
    const Bytes &ack = out[1];
    Bytes head(ack.begin() + (ack[0] == 0x7E ? 1 : 0), ack.begin() + (ack[0] == 0x7E ? 10 : 9));
    EXPECT_EQ(head, (Bytes{0xFF, 0x7D, 0x23, 0xC0, 0x21, 0x7D, 0x22, 0x7D, 0x25}));
    // A frame with a bad FCS is counted and dropped.
    Bytes bad = wire;
    bad[6] ^= 0x40;
    send(p, bad);
    settle();
    EXPECT_TRUE(frames(p).empty());
    char *console = sh_console_copy();
    EXPECT_NE(std::string(console).find("unpack_ppp: Bad PPP frame FCS!"), std::string::npos);
    free(console);
}

// Link-quality reports at the peer's period (here 1 s) while LCP is up: the
// counters of what went out before, the last whole report echoed, a short
// one dropped, our own magic number a loop.
TEST_F(Peer, QualityReportsAtThePeersPeriod)
{
    uint32_t packets = 0, octets = 0;
    // Reports among the frames a sent; every frame counted as it goes.
    auto reports = [&] {
        std::vector<Bytes> v;
        for (auto &f : frames(p)) {
            if (ppp_be16(f.data() + 2) == PPP_PROTO_LQR) {
                v.emplace_back(f.begin() + 4, f.end());
                EXPECT_EQ(ppp_be32(f.data() + 4 + 40), packets) << "PeerOutPackets";
                EXPECT_EQ(ppp_be32(f.data() + 4 + 44), octets) << "PeerOutOctets";
            }
            packets++;
            octets += static_cast<uint32_t>(f.size() + 1);
        }
        return v;
    };
    auto field = [](const Bytes &r, int i) { return ppp_be32(r.data() + 4 * i); };
    auto report_from_peer = [&](uint32_t magic, size_t size) {
        Bytes f = {0xFF, 0x03, 0xC0, 0x25};
        Bytes r(48, 0);
        ppp_put32(r.data(), magic);
        ppp_put32(r.data() + 36, 77);   // PeerOutLQRs, PeerOutPackets, PeerOutOctets
        ppp_put32(r.data() + 40, 5);
        ppp_put32(r.data() + 44, 9);
        r.resize(size);
        f.insert(f.end(), r.begin(), r.end());
        send(p, f);
        settle();
    };
    configure(a);
    bring_up(a);
    auto first = frames(p);
    ASSERT_EQ(first.size(), 1u);
    packets = 1;
    octets = static_cast<uint32_t>(first[0].size() + 1);
    Packet req = parse(first[0]);
    uint32_t mine = ppp_be32(option(req.data, 5).data() + 2);
    send(p, lcp(CP_CONF_ACK, req.id, req.data));
    send(p, lcp(CP_CONF_REQ, 1, {4, 8, 0xC0, 0x25, 0, 0, 0, 100, 5, 6, 0x11, 0x22, 0x33, 0x44}));
    settle();
    ASSERT_EQ(lcp_state(a), 9);
    auto r = reports();
    ASSERT_EQ(r.size(), 1u) << "one at once";
    EXPECT_EQ(field(r[0], 0), mine);
    EXPECT_EQ(field(r[0], 9), 1u) << "PeerOutLQRs";
    struct Step {
        const char *what;
        size_t      peer_size;   // 0: the peer sends nothing
        uint32_t    last_out[3];
    };
    const Step steps[] = {
        {"nothing received yet", 0, {0, 0, 0}},
        {"a report of 47 bytes is dropped", 47, {0, 0, 0}},
        {"a whole report is echoed", 48, {77, 5, 9}},
    };
    uint32_t n = 1;
    for (const Step &st : steps) {
        SCOPED_TRACE(st.what);
        if (st.peer_size)
            report_from_peer(0x01020304, st.peer_size);
        settle(900);
        EXPECT_TRUE(reports().empty());
        settle(100);
        r = reports();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(field(r[0], 9), ++n) << "PeerOutLQRs";
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(field(r[0], 1 + i), st.last_out[i]) << i;
    }
    // Our magic number back: LCP renegotiates and the reports stop.
    report_from_peer(mine, 48);
    EXPECT_EQ(lcp_state(a), 6);
    settle(2500);
    EXPECT_TRUE(reports().empty());
}

// An asynchronous frame on the wire as the peer sends it: every control
// character escaped.
Bytes async_wire(const Bytes &frame)
{
    Bytes f = frame;
    uint16_t fcs = fcs16(f);
    f.push_back(static_cast<uint8_t>(fcs));
    f.push_back(static_cast<uint8_t>(fcs >> 8));
    Bytes w = {0x7E};
    for (uint8_t b : f)
        if (b < 0x20 || b == 0x7D || b == 0x7E)
            w.insert(w.end(), {0x7D, static_cast<uint8_t>(b ^ 0x20)});
        else
            w.push_back(b);
    w.push_back(0x7E);
    return w;
}

// A frame gets an opening flag only after more than the configured silence.
TEST_F(Peer, OpeningFlagOnlyAfterMoreThanTheSilenceConfigured)
{
    Conf c;
    c.framing = 1;
    c.no_flag_ms = 1000;
    configure(a, c);
    bring_up(a);
    ASSERT_EQ(frames(p).size(), 1u);   // at 0 s
    struct Step {
        int  wait_ms;
        bool flag;
    };
    for (const Step &s : {Step{1000, false}, Step{1100, true}}) {
        SCOPED_TRACE(s.wait_ms);
        settle(s.wait_ms);
        send(p, async_wire(lcp(CP_TERM_REQ, 5, {})));
        settle();
        auto out = frames(p);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].front() == 0x7E, s.flag);
    }
}

}  // namespace
}  // namespace lcptest

namespace lcptest {
namespace {

std::string str(const Bytes &b) { return std::string(b.begin(), b.end()); }

// What pppctl sends down at I_LINK: MSG_LINKED with a bundle reference.
void put_linked(Rec &r)
{
    Bytes linked(4 + sizeof(void *), 0);
    ppp_put32(linked.data(), MSG_LINKED);
    linked[4 + sizeof(void *) - 1] = 0x5A;
    EXPECT_EQ(sh::head_put(r.h, enginetest::msg(str(linked), M_PROTO)), 0);
}

// What pppctl tells a linked stream, and the data path through it.
TEST_F(Peer, NetworkPacketsWaitForTheLinkToBeLinked)
{
    open_lcp();
    lms(a);
    Bytes ipcp = {0xFF, 0x03, 0x80, 0x21, 0x01, 0x01, 0x00, 0x04};
    Bytes ip = {0xFF, 0x03, 0x00, 0x21, 0x45, 0x00};
    send(p, ipcp);
    send(p, ip);   // not linked: IP is dropped
    settle();
    EXPECT_EQ(sh::head_nmsgs(a.h), 0u);
    // MSG_LINKED with a bundle reference: the held IPCP packet goes up.
    put_linked(a);
    settle();
    auto up = enginetest::EngineTest::drain(a.h);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0], "00:" + str(Bytes(ipcp.begin() + 2, ipcp.end())));
    send(p, ip);
    settle();
    up = enginetest::EngineTest::drain(a.h);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0], "00:" + str(Bytes(ip.begin() + 2, ip.end())));
    // Data from above goes down as a frame.
    EXPECT_EQ(sh::head_put(a.h, enginetest::msg(str({0x00, 0x21, 0x45, 0x01}))), 0);
    settle();
    auto down = frames(p);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0], (Bytes{0x00, 0x21, 0x45, 0x01}));
    Bytes raw = cmd(a, PPP_GET_RAW_STAT, Bytes(PPP_RAW_STAT_SIZE, 0)).data;
    ASSERT_EQ(raw.size(), PPP_RAW_STAT_SIZE);
    EXPECT_EQ(ppp_be32(raw.data() + 4), 2u);    // frames up
    EXPECT_EQ(ppp_be32(raw.data() + 12), 1u);   // frames down
    // Unlinked again: IP is dropped.
    Bytes unlinked(8, 0);
    ppp_put32(unlinked.data(), MSG_UNLINKED);
    EXPECT_EQ(sh::head_put(a.h, enginetest::msg(str(unlinked), M_PROTO)), 0);
    send(p, ip);
    settle();
    EXPECT_EQ(sh::head_nmsgs(a.h), 0u);
}

// Held frames go up as the dispatch passes them once linked: from their
// protocol field whether or not the peer left FF 03 out, a multilink
// fragment as M_CTL (pppctl drops one that comes as M_DATA).
TEST_F(Peer, HeldFramesGoUpAsDispatched)
{
    open_lcp();
    lms(a);
    Bytes mp_ipcp = {0xFF, 0x03, 0x00, 0x3D, 0xC0, 0x00, 0x00, 0x00, 0x80, 0x21, 0x01, 0x01, 0x00, 0x04};
    Bytes bare_mp = {0x3D, 0xC0, 0x00, 0x00, 0x01, 0x80, 0x21, 0x01, 0x02, 0x00, 0x04};
    Bytes bare_ipcp = {0x80, 0x21, 0x01, 0x03, 0x00, 0x04};
    for (const Bytes *f : {&mp_ipcp, &bare_mp, &bare_ipcp})
        send(p, *f);
    settle();
    EXPECT_EQ(sh::head_nmsgs(a.h), 0u);
    put_linked(a);
    settle();
    auto up = enginetest::EngineTest::drain(a.h);
    EXPECT_EQ(up, (std::vector<std::string>{"0d:" + str(Bytes(mp_ipcp.begin() + 2, mp_ipcp.end())),
                                            "0d:" + str(bare_mp), "00:" + str(bare_ipcp)}));
}

// Multilink fragments in lcp's trace: received ones, held or not, are
// traced as frames (M_DATA) just as sent ones are, though they go up to
// pppctl as M_CTL.
TEST_F(Peer, ReceivedMultilinkFramesAreTracedAsFrames)
{
    Rec t;
    open_raw(LCP_TRACE_DEVICE, t);
    open_lcp();
    lms(a);
    Bytes held = {0xFF, 0x03, 0x00, 0x3D, 0xC0, 0x00, 0x00, 0x00, 0x80, 0x21, 0x01, 0x01, 0x00, 0x04};
    Bytes direct = {0xFF, 0x03, 0x00, 0x3D, 0xC0, 0x00, 0x00, 0x01, 0x21, 0x45, 0x00};
    Bytes sent = {0x00, 0x3D, 0xC0, 0x00, 0x00, 0x07, 0x21, 0x45, 0x01};
    send(p, held);
    settle();
    put_linked(a);
    settle();
    send(p, direct);
    settle();
    EXPECT_EQ(sh::head_put(a.h, enginetest::msg(str(sent))), 0);
    settle();
    std::vector<std::pair<uint32_t, Bytes>> mp;   // {direction, frame} of M_DATA traces of protocol 0x3D
    while (mblk_t *m = sh::head_getq(t.h)) {
        std::string x = enginetest::text(m);
        freemsg(m);
        if (x.size() < sizeof(ppp_trace_hdr_t) + 2)
            continue;
        Bytes f(x.begin() + sizeof(ppp_trace_hdr_t), x.end());
        size_t at = f[0] == 0xFF && f[1] == 0x03 ? 2 : 0;
        if (f.size() < at + 2 || ppp_be16(f.data() + at) != PPP_PROTO_MP)
            continue;
        auto h = reinterpret_cast<const uint8_t *>(x.data());
        EXPECT_EQ(ppp_be32(h), static_cast<uint32_t>(M_DATA)) << "direction " << ppp_be32(h + 4);
        mp.push_back({ppp_be32(h + 4), Bytes(f.begin() + static_cast<long>(at), f.end())});
    }
    using P = std::pair<uint32_t, Bytes>;
    EXPECT_EQ(mp, (std::vector<P>{{PPP_TRACE_RECEIVED, Bytes(held.begin() + 2, held.end())},
                                  {PPP_TRACE_RECEIVED, Bytes(direct.begin() + 2, direct.end())},
                                  {PPP_TRACE_SENT, sent}}));
    // pppctl still gets them as fragments
    auto up = enginetest::EngineTest::drain(a.h);
    EXPECT_EQ(up, (std::vector<std::string>{"0d:" + str(Bytes(held.begin() + 2, held.end())),
                                            "0d:" + str(Bytes(direct.begin() + 2, direct.end()))}));
}

TEST_F(Peer, ProtocolRejectOnBehalfOfPppctl)
{
    open_lcp();
    Bytes rej(6, 0);
    ppp_put32(rej.data(), MSG_CCP_PROTO_REJ);
    struct Case {
        uint16_t proto;
        Bytes    packet, data;   // the rejected packet; the Protocol-Reject's data
    };
    // The Information field follows a protocol field of two octets, or of one.
    for (const Case &c : {Case{PPP_PROTO_CCP, {0x80, 0xFD, 0x01, 0x07, 0x00, 0x04}, {0x80, 0xFD, 0x01, 0x07, 0x00, 0x04}},
                          Case{0x00FD, {0xFD, 0xAA, 0xBB}, {0x00, 0xFD, 0xAA, 0xBB}}}) {
        SCOPED_TRACE(c.proto);
        ppp_put16(rej.data() + 4, c.proto);
        mblk_t *mp = enginetest::chain({{M_PROTO, str(rej)}, {M_DATA, str(c.packet)}});
        EXPECT_EQ(sh::head_put(a.h, mp), 0);
        settle();
        auto out = frames(p);
        ASSERT_EQ(out.size(), 1u);
        Packet r = parse(out[0]);
        EXPECT_EQ(r.code, CP_PROTO_REJ);
        EXPECT_EQ(r.data, c.data);
    }
    ppp_put16(rej.data() + 4, PPP_PROTO_CCP);
    // Without the packet, and MSG_LINKED without a bundle: warnings only.
    EXPECT_EQ(sh::head_put(a.h, enginetest::msg(str(rej), M_PROTO)), 0);
    Bytes linked(4 + sizeof(void *), 0);
    ppp_put32(linked.data(), MSG_LINKED);
    EXPECT_EQ(sh::head_put(a.h, enginetest::msg(str(linked), M_PROTO)), 0);
    settle();
    EXPECT_TRUE(frames(p).empty());
    char *console = sh_console_copy();
    EXPECT_NE(std::string(console).find("ppp_wsrv: MSG_CCP_PROTO_REJ, empty message"), std::string::npos);
    EXPECT_NE(std::string(console).find("ppp_wsrv: MSG_LINKED, is_linked = 0, ifppp_bundle_t NULL"),
              std::string::npos);
    free(console);
}

// a demands CHAP of the scripted peer ("peer", secret "sesame").
class ChapPeer : public Peer {
protected:
    Packet challenge()
    {
        configure(a, {}, 0, PPP_AUTH_CHAP);
        EXPECT_EQ(cmd(a, SET_PEER_PASSWD, passwd_block(PPP_PROTO_CHAP, "sesame", "peer")).error, 0);
        bring_up(a);
        Packet req = parse(frames(p).at(0));
        answer(lcp(CP_CONF_ACK, req.id, req.data));
        auto out = answer(lcp(CP_CONF_REQ, 1, {5, 6, 0x11, 0x22, 0x33, 0x44}));
        for (auto &x : out)
            if (x.proto == PPP_PROTO_CHAP)
                return x;
        ADD_FAILURE() << "no challenge";
        return {};
    }
    // 3 s after the last sending CHAP fails, with nothing more sent; not before.
    void fails_at_the_next_expiry()
    {
        settle(2900);
        EXPECT_FALSE(has(lms(a), PPP_AUTH_FAILED, PPP_PROTO_CHAP));
        settle(100);
        for (auto &f : frames(p))
            EXPECT_NE(parse(f).proto, PPP_PROTO_CHAP) << "an eleventh one";
        EXPECT_TRUE(has(lms(a), PPP_AUTH_FAILED, PPP_PROTO_CHAP));
    }
    // LCP opened with the peer demanding CHAP of a (and a of the peer when
    // remote says so), both credentials installed: what the opening sent.
    std::vector<Packet> asked_for_chap(uint16_t remote)
    {
        configure(a, {}, PPP_AUTH_CHAP, remote);
        EXPECT_EQ(cmd(a, SET_LOCAL_PASSWD, passwd_block(PPP_PROTO_CHAP, "secret", "us")).error, 0);
        EXPECT_EQ(cmd(a, SET_PEER_PASSWD, passwd_block(PPP_PROTO_CHAP, "sesame", "peer")).error, 0);
        bring_up(a);
        Packet req = parse(frames(p).at(0));
        answer(lcp(CP_CONF_ACK, req.id, req.data));
        return answer(lcp(CP_CONF_REQ, 1, {3, 5, 0xC2, 0x23, 5, 5, 6, 0x11, 0x22, 0x33, 0x44}));
    }
    Bytes response(const Packet &ch, const std::string &secret, const std::string &name, size_t vsize = 16)
    {
        uint8_t d[16];
        md5get_digest(d, ch.id, reinterpret_cast<const uint8_t *>(secret.data()), secret.size(), ch.data.data() + 1,
                      ch.data[0]);
        Bytes r = {static_cast<uint8_t>(vsize)};
        Bytes v(d, d + 16);
        v.resize(vsize);   // cut, or padded past the digest
        r.insert(r.end(), v.begin(), v.end());
        r.insert(r.end(), name.begin(), name.end());
        return lcp(2, ch.id, r, PPP_PROTO_CHAP);
    }
};

TEST_F(ChapPeer, Responses)
{
    struct Case {
        const char *what;
        std::string secret, name;
        size_t      vsize;
        uint8_t     result;   // 3 Success, 4 Failure
    };
    const Case cases[] = {
        {"right secret and name", "sesame", "peer", 16, 3},
        {"name one byte different", "sesame", "pees", 16, 4},
        {"wrong secret", "sesamf", "peer", 16, 4},
        {"Value-Size 15", "sesame", "peer", 15, 4},
        {"Value-Size 17, the digest and one byte more", "sesame", "peer", 17, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        close_head(a);
        close_head(p);
        open_link("/dev/pair/0", a);
        open_raw("/dev/pair/1", p);
        Packet ch = challenge();
        ASSERT_EQ(ch.code, 1);
        ASSERT_EQ(ch.data[0], 10);   // Value-Size
        auto out = answer(response(ch, c.secret, c.name, c.vsize));
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out[0].proto, PPP_PROTO_CHAP);
        EXPECT_EQ(out[0].code, c.result);
        EXPECT_EQ(out[0].id, ch.id);
        auto v = lms(a);
        EXPECT_EQ(has(v, TL_UP, PPP_PROTO_LCP), c.result == 3);
        EXPECT_EQ(has(v, PPP_AUTH_FAILED, PPP_PROTO_CHAP), c.result == 4);
    }
}

TEST_F(ChapPeer, ResponseToAnotherChallengeIsIgnored)
{
    Packet ch = challenge();
    Bytes r = response(ch, "sesame", "peer");
    r[5] ^= 0x01;   // Identifier
    EXPECT_TRUE(answer(r).empty());
}

TEST_F(ChapPeer, TenChallengesWithoutAnswerFail)
{
    Packet ch = challenge();
    int challenges = 1;
    for (int i = 0; i < 40 && !has(lms(a), PPP_AUTH_FAILED, PPP_PROTO_CHAP); ++i) {
        settle(1000);
        for (auto &f : frames(p)) {
            Packet x = parse(f);
            challenges += x.proto == PPP_PROTO_CHAP && x.code == 1;
        }
    }
    EXPECT_EQ(challenges, 10);
    EXPECT_NE(lcp_state(a), 9);
    // Every challenge was a new one.
    (void)ch;
}

// A new challenge, under the next Identifier, at each restart time (3 s),
// ten in all; the next expiry fails the peer.
TEST_F(ChapPeer, ChallengesEveryThreeSecondsUnderNewIdentifiers)
{
    Packet ch = challenge();
    ASSERT_EQ(ch.code, 1);
    for (int n = 2; n <= 10; ++n) {
        SCOPED_TRACE(n);
        settle(2900);
        EXPECT_TRUE(frames(p).empty());
        settle(100);
        auto out = frames(p);
        ASSERT_EQ(out.size(), 1u);
        Packet again = parse(out[0]);
        EXPECT_EQ(again.proto, PPP_PROTO_CHAP);
        EXPECT_EQ(again.code, 1);
        EXPECT_EQ(again.id, static_cast<uint8_t>(ch.id + 1));
        EXPECT_NE(again.data, ch.data) << "a fresh value";
        ch = again;
    }
    fails_at_the_next_expiry();
}

// Credentials of 255 bytes are refused, 254 taken.
TEST_F(ChapPeer, CredentialsOfLength255Refused)
{
    struct Case {
        int    cmd;
        size_t secret, name;
        bool   ok;
    };
    const Case cases[] = {
        {SET_LOCAL_PASSWD, 254, 254, true}, {SET_LOCAL_PASSWD, 255, 4, false}, {SET_LOCAL_PASSWD, 4, 255, false},
        {SET_PEER_PASSWD, 254, 254, true},  {SET_PEER_PASSWD, 255, 4, false},  {SET_PEER_PASSWD, 4, 255, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.cmd << " " << c.secret << " " << c.name);
        Bytes b = passwd_block(PPP_PROTO_CHAP, std::string(c.secret, 's'), std::string(c.name, 'n'));
        EXPECT_EQ(cmd(a, c.cmd, b).error == 0, c.ok);
    }
}

// a answers the scripted peer's challenges (the peer demands CHAP of a).
class ChapAnswer : public ChapPeer {
protected:
    void SetUp() override
    {
        ChapPeer::SetUp();
        asked_for_chap(0);
        EXPECT_EQ(lcp_state(a), 9);
        lms(a);
    }
    Bytes chall(uint8_t id, const Bytes &value)
    {
        Bytes d = {static_cast<uint8_t>(value.size())};
        d.insert(d.end(), value.begin(), value.end());
        d.insert(d.end(), {'p', 'e', 'e', 'r'});
        return lcp(1, id, d, PPP_PROTO_CHAP);
    }
};

TEST_F(ChapAnswer, ResponseResentEveryThreeSecondsTenInAll)
{
    // A Value-Size beyond the packet is no challenge.
    EXPECT_TRUE(answer(lcp(1, 6, {200, 1, 2, 3}, PPP_PROTO_CHAP)).empty());
    auto out = answer(chall(7, {1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(out.size(), 1u);
    Packet resp = out[0];
    EXPECT_EQ(resp.code, 2);
    EXPECT_EQ(resp.id, 7);
    uint8_t d[16];
    const Bytes value = {1, 2, 3, 4, 5, 6, 7, 8};
    md5get_digest(d, 7, reinterpret_cast<const uint8_t *>("secret"), 6, value.data(), value.size());
    Bytes want = {16};
    want.insert(want.end(), d, d + 16);
    want.insert(want.end(), {'u', 's'});
    EXPECT_EQ(resp.data, want);
    for (int n = 2; n <= 10; ++n) {
        SCOPED_TRACE(n);
        settle(2900);
        EXPECT_TRUE(frames(p).empty());
        settle(100);
        auto again = frames(p);
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(parse(again[0]).data, resp.data);
        EXPECT_EQ(parse(again[0]).id, 7);
    }
    fails_at_the_next_expiry();
}

// The peer's verdict counts only under our response's Identifier.
TEST_F(ChapAnswer, VerdictOnlyUnderTheResponsesIdentifier)
{
    struct Case {
        const char *what;
        uint8_t     code;
        int         id_off;
        uint32_t    told;   // 0: nothing
    };
    const Case cases[] = {
        {"Success under another Identifier", 3, 1, 0},
        {"Failure under another Identifier", 4, 1, 0},
        {"Success", 3, 0, TL_UP},
        {"Failure", 4, 0, PPP_AUTH_FAILED},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        auto out = answer(chall(7, {9, 9, 9, 9}));
        ASSERT_EQ(out.size(), 1u);
        answer(lcp(c.code, static_cast<uint8_t>(7 + c.id_off), {}, PPP_PROTO_CHAP));
        auto v = lms(a);
        EXPECT_EQ(has(v, TL_UP, PPP_PROTO_LCP), c.told == TL_UP);
        EXPECT_EQ(has(v, PPP_AUTH_FAILED, PPP_PROTO_CHAP), c.told == PPP_AUTH_FAILED);
    }
}

// Both directions: once the peer accepted us, our challenge still goes on.
TEST_F(ChapPeer, OurChallengeContinuesAfterThePeerAcceptedUs)
{
    auto out = asked_for_chap(PPP_AUTH_CHAP);
    Packet ch;
    for (auto &x : out)
        if (x.proto == PPP_PROTO_CHAP)
            ch = x;
    ASSERT_EQ(ch.code, 1);
    out = answer(lcp(1, 7, {4, 1, 2, 3, 4, 'p'}, PPP_PROTO_CHAP));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].code, 2);
    EXPECT_TRUE(answer(lcp(3, 7, {}, PPP_PROTO_CHAP)).empty());
    settle(2900);
    EXPECT_TRUE(frames(p).empty());
    settle(100);
    auto again = frames(p);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(parse(again[0]).code, 1);
    EXPECT_EQ(parse(again[0]).id, static_cast<uint8_t>(ch.id + 1));
}

// a demands PAP of the scripted peer.
class PapPeer : public Peer {
protected:
    // a's PAP machine running: local and/or peer direction.
    void start_pap(uint16_t local, uint16_t remote)
    {
        configure(a, {}, local, remote);
        EXPECT_EQ(cmd(a, SET_LOCAL_PASSWD, passwd_block(PPP_PROTO_PAP, "us", "pw")).error, 0);
        EXPECT_EQ(cmd(a, SET_PEER_PASSWD, passwd_block(PPP_PROTO_PAP, "peer", "open")).error, 0);
        bring_up(a);
        Packet req = parse(frames(p).at(0));
        answer(lcp(CP_CONF_ACK, req.id, req.data));
        Bytes mine = {5, 6, 0x11, 0x22, 0x33, 0x44};
        if (local)
            mine.insert(mine.end(), {3, 4, 0xC0, 0x23});
        pap_out = answer(lcp(CP_CONF_REQ, 1, mine));
    }
    Bytes request(uint8_t id, const std::string &peer_id, const std::string &pw)
    {
        Bytes d = {static_cast<uint8_t>(peer_id.size())};
        d.insert(d.end(), peer_id.begin(), peer_id.end());
        d.push_back(static_cast<uint8_t>(pw.size()));
        d.insert(d.end(), pw.begin(), pw.end());
        return lcp(1, id, d, PPP_PROTO_PAP);
    }
    // Our PAP request among what the start sent.
    Packet our_request() const
    {
        Packet req;
        for (auto &x : pap_out)
            if (x.proto == PPP_PROTO_PAP)
                req = x;
        return req;
    }
    // Card mode: our request answered with the challenge "abc".
    Packet challenged()
    {
        configure(a, {}, PPP_AUTH_PAP, 0);
        EXPECT_EQ(cmd(a, SET_SEC_CARD, {}).error, 0);
        start_pap(PPP_AUTH_PAP, 0);
        Packet req = our_request();
        answer(lcp(3, req.id, {3, 'a', 'b', 'c'}, PPP_PROTO_PAP));
        return req;
    }
    std::vector<Packet> pap_out;
};

TEST_F(PapPeer, PeerRequests)
{
    struct Case {
        const char *what;
        std::string id, pw;
        uint8_t     code;   // 2 Ack, 3 Nak
    };
    const Case cases[] = {
        {"right credentials", "peer", "open", 2},
        {"wrong password", "peer", "opem", 3},
        {"shorter password", "peer", "ope", 3},
        {"longer Peer-ID", "peer1", "open", 3},
        {"empty request", "", "", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        close_head(a);
        close_head(p);
        open_link("/dev/pair/0", a);
        open_raw("/dev/pair/1", p);
        start_pap(0, PPP_AUTH_PAP);
        auto out = answer(request(9, c.id, c.pw));
        ASSERT_FALSE(out.empty());   // a Nak is followed by LCP's Terminate-Request
        EXPECT_EQ(out[0].proto, PPP_PROTO_PAP);
        EXPECT_EQ(out[0].code, c.code);
        EXPECT_EQ(out[0].id, 9);
        auto v = lms(a);
        EXPECT_EQ(has(v, TL_UP, PPP_PROTO_LCP), c.code == 2);
        EXPECT_EQ(has(v, PPP_AUTH_FAILED, PPP_PROTO_PAP), c.code == 3);
    }
}

TEST_F(PapPeer, OurRequestAckedOnlyUnderItsIdentifier)
{
    start_pap(PPP_AUTH_PAP, 0);
    Packet req = our_request();
    ASSERT_EQ(req.code, 1);
    EXPECT_EQ(req.data, (Bytes{2, 'u', 's', 2, 'p', 'w'}));
    // An Ack for another request is ignored; the right one completes.
    EXPECT_TRUE(answer(lcp(2, static_cast<uint8_t>(req.id + 1), {0}, PPP_PROTO_PAP)).empty());
    EXPECT_FALSE(has(lms(a), TL_UP, PPP_PROTO_LCP));
    answer(lcp(2, req.id, {0}, PPP_PROTO_PAP));
    EXPECT_TRUE(has(lms(a), TL_UP, PPP_PROTO_LCP));
}

// Our request goes out every 3 s, ten times in all, each with the next
// Identifier; 3 s after the tenth, authentication has failed.
TEST_F(PapPeer, OurRequestSentTenTimesThenFails)
{
    start_pap(PPP_AUTH_PAP, 0);
    Packet req = our_request();
    ASSERT_EQ(req.code, 1);
    uint8_t id = req.id;
    for (int send = 2; send <= 10; ++send) {
        SCOPED_TRACE(send);
        settle(send == 2 ? 2900 : 2800);   // 100 ms short of the send
        EXPECT_TRUE(frames(p).empty());
        settle(200);
        auto out = frames(p);
        ASSERT_EQ(out.size(), 1u);
        Packet again = parse(out[0]);
        EXPECT_EQ(again.proto, PPP_PROTO_PAP);
        EXPECT_EQ(again.id, static_cast<uint8_t>(id + 1));
        EXPECT_EQ(again.data, req.data);
        id = again.id;
    }
    EXPECT_FALSE(has(lms(a), PPP_AUTH_FAILED, PPP_PROTO_PAP));
    settle(2800);
    EXPECT_FALSE(has(lms(a), PPP_AUTH_FAILED, PPP_PROTO_PAP));
    settle(200);
    for (auto &f : frames(p))
        EXPECT_NE(parse(f).proto, PPP_PROTO_PAP) << "an eleventh request";
    EXPECT_TRUE(has(lms(a), PPP_AUTH_FAILED, PPP_PROTO_PAP));
    // A late Ack of the last request changes nothing.
    answer(lcp(2, id, {0}, PPP_PROTO_PAP));
    EXPECT_FALSE(has(lms(a), TL_UP, PPP_PROTO_LCP));
}

// The peer must send its request within 30 s.
TEST_F(PapPeer, PeerRequestAwaitedThirtySeconds)
{
    start_pap(0, PPP_AUTH_PAP);
    lms(a);
    settle(29900);
    EXPECT_FALSE(has(lms(a), PPP_AUTH_FAILED, PPP_PROTO_PAP));
    settle(200);
    EXPECT_TRUE(has(lms(a), PPP_AUTH_FAILED, PPP_PROTO_PAP));
}

TEST_F(PapPeer, NakOfOurRequestFails)
{
    start_pap(PPP_AUTH_PAP, 0);
    Packet req = our_request();
    // A Nak of another request is ignored.
    answer(lcp(3, static_cast<uint8_t>(req.id + 1), {0}, PPP_PROTO_PAP));
    EXPECT_FALSE(has(lms(a), PPP_AUTH_FAILED, PPP_PROTO_PAP));
    answer(lcp(3, req.id, {0}, PPP_PROTO_PAP));
    auto v = lms(a);
    EXPECT_TRUE(has(v, PPP_AUTH_FAILED, PPP_PROTO_PAP));
    EXPECT_EQ(lcp_state(a), 4);   // closing
}

TEST_F(PapPeer, SecurityCardChallengeAndToken)
{
    configure(a, {}, PPP_AUTH_PAP, 0);
    EXPECT_EQ(cmd(a, SET_SEC_CARD, {}).error, 0);
    start_pap(PPP_AUTH_PAP, 0);
    Packet req = our_request();
    ASSERT_EQ(req.code, 1);
    // A Nak with a message is a challenge: the daemon is asked for a token.
    answer(lcp(3, req.id, {6, 'q', 'w', 'e', 'r', 't', 'y'}, PPP_PROTO_PAP));
    auto v = lms(a);
    const Lm *tok = nullptr;
    for (auto &m : v)
        if (m.type == PPP_NEED_TOKEN)
            tok = &m;
    ASSERT_NE(tok, nullptr);
    EXPECT_EQ(tok->whole[PPP_LM_V_LEN1], 6);
    EXPECT_EQ(std::string(tok->whole.begin() + PPP_LM_V_STR1, tok->whole.begin() + PPP_LM_V_STR1 + 6), "qwerty");
    EXPECT_FALSE(has(v, PPP_AUTH_FAILED, PPP_PROTO_PAP));
    // The token comes back as the password; the request goes out with it.
    EXPECT_EQ(cmd(a, SET_LOCAL_PASSWD, passwd_block(PPP_PROTO_PAP, "us", "123456")).error, 0);
    EXPECT_EQ(cmd(a, SET_SEC_TOKEN, {}).error, 0);
    settle();
    auto out = frames(p);
    ASSERT_EQ(out.size(), 1u);
    Packet again = parse(out[0]);
    EXPECT_EQ(again.data, (Bytes{2, 'u', 's', 6, '1', '2', '3', '4', '5', '6'}));
    answer(lcp(2, again.id, {0}, PPP_PROTO_PAP));
    EXPECT_TRUE(has(lms(a), TL_UP, PPP_PROTO_LCP));
}

// A token request unanswered goes out again every 300 s and is given up
// after the third send, silently: no failure reported, no fourth request.
TEST_F(PapPeer, TokenRequestSentThreeTimesThenGivenUp)
{
    Packet req = challenged();
    lms(a);
    EXPECT_EQ(cmd(a, SET_LOCAL_PASSWD, passwd_block(PPP_PROTO_PAP, "us", "4711")).error, 0);
    EXPECT_EQ(cmd(a, SET_SEC_TOKEN, {}).error, 0);
    settle();
    auto pap_requests = [&] {
        int n = 0;
        for (auto &f : frames(p))
            n += parse(f).proto == PPP_PROTO_PAP && parse(f).code == 1;
        return n;
    };
    EXPECT_EQ(pap_requests(), 1);
    // Within each 300 s the request timer resends as usual (ten sends).
    for (int round = 2; round <= 3; ++round) {
        SCOPED_TRACE(round);
        settle(round == 2 ? 299900 : 299800);   // 100 ms short of the resend
        pap_requests();
        settle(200);
        EXPECT_GE(pap_requests(), 1);
    }
    settle(299800);
    pap_requests();
    settle(200);
    EXPECT_EQ(pap_requests(), 0);
    auto v = lms(a);
    EXPECT_FALSE(has(v, PPP_AUTH_FAILED, PPP_PROTO_PAP));
    EXPECT_FALSE(has(v, TL_UP, PPP_PROTO_LCP));
    // Back in the initial state: an Ack now completes nothing.
    answer(lcp(2, req.id, {0}, PPP_PROTO_PAP));
    EXPECT_FALSE(has(lms(a), TL_UP, PPP_PROTO_LCP));
}

// A token not delivered within 300 s: the machine returns to its initial
// state without a failure; a token installed later sends nothing.
TEST_F(PapPeer, TokenAwaitedThreeHundredSeconds)
{
    Packet req = challenged();
    lms(a);
    settle(299900);
    EXPECT_TRUE(frames(p).empty());
    EXPECT_EQ(cmd(a, SET_LOCAL_PASSWD, passwd_block(PPP_PROTO_PAP, "us", "4711")).error, 0);
    settle(200);
    EXPECT_EQ(cmd(a, SET_SEC_TOKEN, {}).error, 0);
    settle();
    EXPECT_TRUE(frames(p).empty());
    EXPECT_FALSE(has(lms(a), PPP_AUTH_FAILED, PPP_PROTO_PAP));
}

// A second challenge starts a new token round: its own 300 s for the
// token and three sends of the new request.
TEST_F(PapPeer, NewChallengeStartsANewTokenRound)
{
    Packet req = challenged();
    auto last_request = [&] {
        Packet last;
        for (auto &f : frames(p))
            if (parse(f).proto == PPP_PROTO_PAP && parse(f).code == 1)
                last = parse(f);
        return last;
    };
    auto token = [&](const char *pw) {
        EXPECT_EQ(cmd(a, SET_LOCAL_PASSWD, passwd_block(PPP_PROTO_PAP, "us", pw)).error, 0);
        EXPECT_EQ(cmd(a, SET_SEC_TOKEN, {}).error, 0);
        settle();
    };
    settle(100000);
    token("1111");
    Packet first = last_request();
    ASSERT_EQ(first.code, 1);
    // The peer answers with a new challenge; the token comes 250 s later,
    // past the first challenge's 300 s but within the new one's.
    answer(lcp(3, first.id, {3, 'x', 'y', 'z'}, PPP_PROTO_PAP));
    lms(a);
    settle(250000);
    token("2222");
    Packet r = last_request();
    ASSERT_EQ(r.code, 1);
    EXPECT_EQ(r.data, (Bytes{2, 'u', 's', 4, '2', '2', '2', '2'}));
    // Its second and third sends, 300 s apart; then it is given up.
    for (int send = 2; send <= 3; ++send) {
        SCOPED_TRACE(send);
        settle(send == 2 ? 299900 : 299800);
        last_request();
        settle(200);
        EXPECT_EQ(last_request().code, 1);
    }
    settle(299800);
    last_request();
    settle(200);
    EXPECT_EQ(last_request().code, 0);
}

// Credentials with a length of 255 are refused.
TEST_F(PapPeer, CredentialsOfLength255Refused)
{
    configure(a, {}, PPP_AUTH_PAP, 0);
    for (int which : {4, 260}) {
        SCOPED_TRACE(which);
        Bytes b = passwd_block(PPP_PROTO_PAP, "us", "pw");
        b[static_cast<size_t>(which)] = 255;
        EXPECT_NE(cmd(a, SET_LOCAL_PASSWD, b).error, 0);
        EXPECT_NE(cmd(a, SET_PEER_PASSWD, b).error, 0);
    }
    EXPECT_EQ(cmd(a, SET_LOCAL_PASSWD, passwd_block(PPP_PROTO_PAP, "us", std::string(254, 'p'))).error, 0);
}

TEST_F(PapPeer, SecurityServerAnswersEveryRequestWithItsChallenge)
{
    start_pap(0, PPP_AUTH_PAP);
    EXPECT_EQ(cmd(a, SET_SEC_SERVER, {}).error, 0);
    auto out = answer(request(4, "peer", "open"));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].code, 3);
    ASSERT_EQ(out[0].data.size(), 10u);
    EXPECT_EQ(out[0].data[0], 9);
    for (size_t i = 1; i < 10; ++i)
        EXPECT_TRUE(out[0].data[i] >= 0x20 && out[0].data[i] < 0x7F);
}

TEST_F(PapPeer, UnidentifiedPeerGoesToTheDaemon)
{
    configure(a, {}, 0, PPP_AUTH_PAP);
    bring_up(a);
    Packet req = parse(frames(p).at(0));
    answer(lcp(CP_CONF_ACK, req.id, req.data));
    answer(lcp(CP_CONF_REQ, 1, {5, 6, 0x11, 0x22, 0x33, 0x44}));
    EXPECT_TRUE(answer(request(3, "who", "knows")).empty());   // no answer yet
    auto v = lms(a);
    const Lm *val = nullptr;
    for (auto &m : v)
        if (m.type == PPP_NEED_VALIDATION)
            val = &m;
    ASSERT_NE(val, nullptr);
    EXPECT_EQ(ppp_be32(val->whole.data() + PPP_LM_V_PROTO), PPP_PROTO_PAP);
    EXPECT_EQ(std::string(val->whole.begin() + PPP_LM_V_STR1, val->whole.begin() + PPP_LM_V_STR1 + 3), "who");
    EXPECT_EQ(std::string(val->whole.begin() + PPP_LM_V_STR2, val->whole.begin() + PPP_LM_V_STR2 + 5), "knows");
    EXPECT_EQ(cmd(a, SET_PEER_PASSWD, passwd_block(PPP_PROTO_PAP, "who", "knows")).error, 0);
    auto out = answer(request(4, "who", "knows"));   // the peer's retransmission
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].code, 2);
}

TEST_F(Peer, RestartAuthRunsAuthenticationAgain)
{
    Packet req = open_lcp();
    EXPECT_EQ(cmd(a, PPP_RESTART_AUTH, Bytes(6, 0)).error, 0);
    settle();
    EXPECT_TRUE(has(lms(a), TL_UP, PPP_PROTO_LCP));   // no authentication: up again at once
    Bytes conf = cmd(a, PPP_GET_CONF, conf_block({})).data;
    ASSERT_EQ(conf.size(), sizeof(ppp_conf_t));
    EXPECT_EQ(ppp_be32(conf.data() + 12), 0x00020004u);   // option 1: the default mode word
    EXPECT_EQ(ppp_be32(conf.data() + 36), 0x00010004u);   // option 4
    EXPECT_EQ(ppp_be32(conf.data() + 44), 1500u);
    EXPECT_EQ(ppp_be32(conf.data() + 52), 0xFFFFFFFFu);   // the receive ACCM
    (void)req;
}

}  // namespace
}  // namespace lcptest

namespace lcptest {
namespace {

// The frames a sent on an asynchronous link: unescaped, FCS checked and cut.
std::vector<Bytes> async_frames(const std::vector<Bytes> &wire)
{
    std::vector<Bytes> v;
    Bytes f;
    bool esc = false;
    for (const Bytes &w : wire)
        for (uint8_t b : w) {
            if (b == 0x7E) {
                if (f.size() >= 4) {
                    Bytes body(f.begin(), f.end() - 2);
                    uint16_t fcs = fcs16(body);
                    EXPECT_EQ(f[f.size() - 2] | f.back() << 8, fcs) << "FCS";
                    v.push_back(body);
                }
                f.clear();
            } else if (b == 0x7D) {
                esc = true;
            } else {
                f.push_back(esc ? b ^ 0x20 : b);
                esc = false;
            }
        }
    return v;
}

class AsyncPeer : public Peer {
protected:
    // a configured for asynchronous framing and opened; its first request.
    Packet start_async(Conf c = {})
    {
        c.framing = 1;
        configure(a, c);
        bring_up(a);
        auto f = async_frames(frames(p));
        EXPECT_EQ(f.size(), 1u);
        return f.empty() ? Packet{} : parse(f[0]);
    }
    std::vector<Packet> async_answer(const Bytes &frame)
    {
        send(p, async_wire(frame));
        settle();
        std::vector<Packet> v;
        for (auto &f : async_frames(frames(p)))
            v.push_back(parse(f));
        return v;
    }
    Bytes errors() { return cmd(a, PPP_GET_LINK_ERRORS, Bytes(PPP_LINK_ERRORS_SIZE, 0)).data; }
};

// The map of the peer's ACCM option is four octets: option length 6, no other.
TEST_F(AsyncPeer, AccmOptionOfLengthSixOnly)
{
    struct Case {
        Bytes   opt;
        uint8_t code;
    };
    for (const Case &c : {Case{{2, 6, 0, 0, 0, 0}, CP_CONF_ACK}, Case{{2, 7, 0, 0, 0, 0, 0}, CP_CONF_REJ},
                          Case{{2, 5, 0, 0, 0}, CP_CONF_REJ}}) {
        SCOPED_TRACE(int(c.opt[1]));
        fresh();
        start_async();
        auto out = async_answer(lcp(CP_CONF_REQ, 42, c.opt));
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.back().code, c.code);
        EXPECT_EQ(out.back().id, 42);
        EXPECT_EQ(out.back().data, c.opt);
        // The peer's map is for sending only: ours, read back, stays all ones.
        Bytes conf = cmd(a, PPP_GET_CONF, Bytes(sizeof(ppp_conf_t), 0)).data;
        ASSERT_EQ(conf.size(), sizeof(ppp_conf_t));
        EXPECT_EQ(ppp_be32(conf.data() + 52), 0xFFFFFFFFu);
    }
}

// A frame of up to 1516 octets (FCS included) is taken while the peer's MRU
// is at most 1500, else up to its MRU + 16; a longer one is lost. A kept
// one is counted as longer than our MRU and its protocol recorded.
TEST_F(AsyncPeer, FramesUpToTheReceiveLimit)
{
    struct Case {
        uint32_t peer_mru;
        size_t   octets;
        bool     kept;
    };
    for (const Case &c : {Case{1000, 1516, true}, Case{1000, 1517, false}, Case{2000, 2016, true},
                          Case{2000, 2017, false}}) {
        SCOPED_TRACE(testing::Message() << "MRU " << c.peer_mru << ", " << c.octets << " octets");
        fresh();
        Conf conf;
        conf.remote_mru = c.peer_mru;
        start_async(conf);
        Bytes f = {0xFF, 0x03, 0x40, 0x21};
        f.resize(c.octets - 2, 0x55);   // the FCS is the rest
        send(p, async_wire(f));
        settle();
        Bytes e = errors();
        ASSERT_EQ(e.size(), PPP_LINK_ERRORS_SIZE);
        EXPECT_EQ(ppp_be32(e.data() + 24), c.kept ? 1u : 0u);   // longer than our MRU
        EXPECT_EQ(ppp_be16(e.data() + 2), c.kept ? 0x4021 : 0);   // last unknown protocol
    }
}

// Each report received snapshots the input counters; our next report
// carries them: reports, frames, FCS errors and octets received.
TEST_F(AsyncPeer, QualityReportsCarryTheInputCounters)
{
    uint32_t frames_in = 0, octets_in = 0;
    auto peer = [&](const Bytes &f) {
        send(p, async_wire(f));
        settle();
        frames_in++;
        octets_in += static_cast<uint32_t>(f.size() + 1);
    };
    auto reports = [&] {
        std::vector<Bytes> v;
        for (auto &f : async_frames(frames(p)))
            if (ppp_be16(f.data() + 2) == PPP_PROTO_LQR)
                v.emplace_back(f.begin() + 4, f.end());
        return v;
    };
    auto field = [](const Bytes &r, int i) { return ppp_be32(r.data() + 4 * i); };
    Bytes lqr = {0xFF, 0x03, 0xC0, 0x25};
    lqr.resize(4 + 48, 0);
    ppp_put32(lqr.data() + 4, 0x01020304);
    Packet req = start_async();
    peer(lcp(CP_CONF_ACK, req.id, req.data));
    peer(lcp(CP_CONF_REQ, 1, {4, 8, 0xC0, 0x25, 0, 0, 0, 100, 5, 6, 0x11, 0x22, 0x33, 0x44}));
    ASSERT_EQ(lcp_state(a), 9);
    auto r = reports();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(field(r[0], 4), 0u) << "PeerInLQRs before any";
    Bytes bad = async_wire(lcp(CP_ECHO_REQ, 9, {0, 0, 0, 0}));
    bad[6] ^= 0x01;
    send(p, bad);
    settle();
    for (uint32_t n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        peer(lqr);
        settle(1000);
        r = reports();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(field(r[0], 4), n) << "PeerInLQRs";
        EXPECT_EQ(field(r[0], 5), frames_in) << "PeerInPackets";
        EXPECT_EQ(field(r[0], 7), 1u) << "PeerInErrors";
        EXPECT_EQ(field(r[0], 8), octets_in) << "PeerInOctets";
    }
}

// LCP's TL_UP carries the status block: a new link's defaults where the
// daemon's configuration leaves them, and its MRRUs when it has none.
TEST_F(Peer, StatusBlockGoesUpWithTheDefaults)
{
    for (bool configured : {false, true}) {
        SCOPED_TRACE(configured ? "configured" : "not configured");
        fresh();
        if (configured)
            configure(a);
        bring_up(a);
        auto f = frames(p);
        ASSERT_EQ(f.size(), 1u);
        Packet req = parse(f[0]);
        answer(lcp(CP_CONF_ACK, req.id, req.data));
        answer(lcp(CP_CONF_REQ, 1, {5, 6, 0x11, 0x22, 0x33, 0x44}));
        const Lm *up = nullptr;
        auto v = lms(a);
        for (auto &m : v)
            if (m.type == TL_UP && m.protocol == PPP_PROTO_LCP)
                up = &m;
        ASSERT_NE(up, nullptr);
        ASSERT_EQ(up->whole.size(), 764u);
        const uint8_t *s = up->whole.data() + 8;
        EXPECT_EQ(ppp_be16(s), ppp_be16(status(a).data())) << "index";
        EXPECT_EQ(s[2], 16);
        EXPECT_EQ(s[3], 10) << "max_configure";
        EXPECT_EQ(ppp_be32(s + 4), 3000u) << "restart_ms";
        EXPECT_EQ(ppp_be16(s + 24), 1500) << "local MRU";
        EXPECT_EQ(ppp_be16(s + 26), 1500) << "peer MRU";
        EXPECT_EQ(ppp_be32(s + 32), configured ? 1u : 0u) << "configured";
        EXPECT_EQ(ppp_be32(s + 48), 0x11223344u) << "peer magic";
        EXPECT_EQ(ppp_be32(s + 52), 1u);
        EXPECT_EQ(ppp_be32(s + 72), 0xFFFFFFFFu) << "receive ACCM";
        EXPECT_EQ(ppp_be32(s + 76), 0xFFFFFFFFu) << "send ACCM";
        EXPECT_EQ(ppp_be32(s + 104), 5u) << "loop_max";
        if (!configured) {
            EXPECT_EQ(ppp_be16(s + 112), 1600) << "local MRRU";
            EXPECT_EQ(ppp_be16(s + 114), 1600) << "peer MRRU";
        }
    }
}

// The status record: LCP's state, the state before its last step and the
// time of that step, between constant bytes.
TEST_F(Peer, StatusRecordOfTheLastStep)
{
    open_lcp();
    auto at = [](const Bytes &s) { return int64_t(ppp_be32(s.data() + 8)) * 1000000000 + ppp_be32(s.data() + 12); };
    Bytes s1 = status(a);
    ASSERT_EQ(s1.size(), PPP_LINK_STATUS_SIZE);
    Bytes expect(PPP_LINK_STATUS_SIZE, 0);
    std::copy(s1.begin(), s1.begin() + 2, expect.begin());
    expect[2] = 1;
    expect[3] = 9;   // Opened
    expect[4] = 7;   // from Ack-Rcvd
    expect[5] = 1;
    std::copy(s1.begin() + 8, s1.begin() + 16, expect.begin() + 8);
    expect[28] = 4;
    expect[29] = 4;
    EXPECT_EQ(s1, expect);
    EXPECT_NE(ppp_be16(s1.data()), 0) << "index";
    settle(5000);
    EXPECT_EQ(at(status(a)), at(s1)) << "no step, no new time";
    answer(lcp(CP_TERM_REQ, 5, {}));
    Bytes s2 = status(a);
    EXPECT_EQ(s2[3], 5);   // Stopping
    EXPECT_EQ(s2[4], 9);
    EXPECT_EQ(at(s2) - at(s1), 5000000000);
}

// What the daemon reads back: the values it configured, the receive ACCM
// and the peer's endpoint discriminator as agreed.
TEST_F(Peer, ConfigurationReadBack)
{
    Conf c;
    c.max_configure = 3;
    c.restart_ms = 1000;
    c.local_mru = 1400;
    c.remote_mru = 1300;
    c.no_flag_ms = 2000;
    c.multilink = 1;
    c.local_mrru = 1400;
    Bytes conf = conf_block(c);
    put32(conf, 56, 0x0A000001);
    put32(conf, 60, 0x0A000002);
    ppp_put16(conf.data() + 88, 1450);
    ASSERT_EQ(cmd(a, PPP_SET_CONF, conf).error, 0);
    ASSERT_EQ(cmd(a, PPP_SET_AUTH, auth_block(0, 0)).error, 0);
    bring_up(a);
    Packet req = parse(frames(p).at(0));
    answer(lcp(CP_CONF_ACK, req.id, req.data));
    answer(lcp(CP_CONF_REQ, 1, {5, 6, 0x11, 0x22, 0x33, 0x44, 19, 5, 1, 'a', 'b'}));
    ASSERT_EQ(lcp_state(a), 9);
    Bytes got = cmd(a, PPP_GET_CONF, Bytes(sizeof(ppp_conf_t), 0)).data;
    ASSERT_EQ(got.size(), sizeof(ppp_conf_t));
    EXPECT_EQ(got[2], 3);
    EXPECT_EQ(ppp_be32(got.data() + 4), 1000u);
    EXPECT_EQ(ppp_be32(got.data() + 8), 0u);
    EXPECT_EQ(ppp_be32(got.data() + 44), 1400u);
    EXPECT_EQ(ppp_be32(got.data() + 48), 1300u);
    EXPECT_EQ(ppp_be32(got.data() + 52), 0xFFFFFFFFu) << "receive ACCM";
    EXPECT_EQ(ppp_be32(got.data() + 56), 0x0A000001u);
    EXPECT_EQ(ppp_be32(got.data() + 60), 0x0A000002u);
    EXPECT_EQ(ppp_be32(got.data() + 68), 2000u) << "flag-idle time in ms";
    EXPECT_EQ(ppp_be16(got.data() + 86), 1400);
    EXPECT_EQ(ppp_be16(got.data() + 88), 1450);
    Bytes epd(got.begin() + 136, got.begin() + 176);
    Bytes expect(40, 0);
    expect[0] = 3;   // class and address bytes
    expect[8] = 1;
    expect[9] = 'a';
    expect[10] = 'b';
    EXPECT_EQ(epd, expect) << "the peer's endpoint discriminator";
}

// PPP_SET_ECHO stops a running keep-alive; it starts again when LCP next comes up.
TEST_F(Peer, EchoCommandStopsTheRunningKeepAlive)
{
    Bytes echo(PPP_SET_ECHO_SIZE, 0);
    put32(echo, 4, 1);
    put32(echo, 8, 3);
    EXPECT_EQ(cmd(a, PPP_SET_ECHO, echo).error, 0);
    open_lcp();
    frames(p);
    settle(1000);
    ASSERT_EQ(frames(p).size(), 1u);
    EXPECT_EQ(cmd(a, PPP_SET_ECHO, echo).error, 0);
    settle(5000);
    EXPECT_TRUE(frames(p).empty());
    EXPECT_FALSE(has(lms(a), REMOTE_DOWN, DEVICE));
}

// A link's close stops its timers: the keep-alive's as well as the restart timer.
TEST_F(Peer, ClosedLinkLeavesNoTimerBehind)
{
    Bytes echo(PPP_SET_ECHO_SIZE, 0);
    put32(echo, 4, 1);
    EXPECT_EQ(cmd(a, PPP_SET_ECHO, echo).error, 0);
    open_lcp();
    EXPECT_GE(sh::engine_next_timeout_ms(), 0);
    close_head(a);
    EXPECT_EQ(sh::engine_next_timeout_ms(), -1);
}

// Data from above goes down only while the link is open; what goes each
// way is counted, frames and octets.
TEST_F(Peer, DataPassesOnlyOnceOpenAndIsCounted)
{
    Bytes data = {0x00, 0x21, 0x45, 0x01, 0x02};
    configure(a);
    bring_up(a);
    frames(p);
    EXPECT_EQ(sh::head_put(a.h, enginetest::msg(str(data))), 0);
    settle();
    EXPECT_TRUE(frames(p).empty()) << "before LCP is open";
    fresh();
    open_lcp();
    frames(p);
    put_linked(a);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(sh::head_put(a.h, enginetest::msg(str(data))), 0);
    send(p, {0xFF, 0x03, 0x00, 0x21, 0x45, 0x00, 0x01});
    settle();
    EXPECT_EQ(frames(p).size(), 2u);
    Bytes raw = cmd(a, PPP_GET_RAW_STAT, Bytes(PPP_RAW_STAT_SIZE, 0)).data;
    ASSERT_EQ(raw.size(), PPP_RAW_STAT_SIZE);
    EXPECT_EQ(ppp_be32(raw.data()), 0u);
    EXPECT_EQ(ppp_be32(raw.data() + 4), 1u);    // frames up
    EXPECT_EQ(ppp_be32(raw.data() + 8), 5u);    // octets up, from the protocol field
    EXPECT_EQ(ppp_be32(raw.data() + 12), 2u);   // frames down
    EXPECT_EQ(ppp_be32(raw.data() + 16), 10u);  // octets down
}

// While the device is down (before the daemon's Up, after its Down) a
// synchronous link takes no frame: none is even counted.
TEST_F(Peer, FramesIgnoredWhileTheDeviceIsDown)
{
    auto last_unknown = [&] {
        Bytes e = cmd(a, PPP_GET_LINK_ERRORS, Bytes(PPP_LINK_ERRORS_SIZE, 0)).data;
        return e.size() == PPP_LINK_ERRORS_SIZE ? ppp_be16(e.data() + 2) : -1;
    };
    configure(a);
    EXPECT_EQ(cmd(a, PPP_EVENT_OPEN, event_block(PPP_PROTO_LCP)).error, 0);
    answer({0xFF, 0x03, 0x40, 0x21, 1});
    EXPECT_EQ(last_unknown(), 0);
    EXPECT_EQ(cmd(a, PPP_EVENT_UP, event_block(DEVICE)).error, 0);
    answer({0xFF, 0x03, 0x40, 0x23, 1});
    EXPECT_EQ(last_unknown(), 0x4023);
    EXPECT_EQ(cmd(a, PPP_EVENT_DOWN, event_block(DEVICE)).error, 0);
    EXPECT_TRUE(has(lms(a), TL_DOWN, DEVICE));
    answer({0xFF, 0x03, 0x40, 0x25, 1});
    EXPECT_EQ(last_unknown(), 0x4023);
    EXPECT_EQ(lcp_state(a), 1);   // Starting
}

// The daemon's Close in Opened: a Terminate-Request, counted as one sent
// after earlier requests, and LCP Closing.
TEST_F(Peer, CloseCommandTerminatesTheLink)
{
    open_lcp();
    frames(p);
    EXPECT_EQ(cmd(a, PPP_EVENT_CLOSE, event_block(PPP_PROTO_LCP)).error, 0);
    settle();
    auto out = frames(p);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(parse(out[0]).code, CP_TERM_REQ);
    EXPECT_EQ(lcp_state(a), 4);
    Bytes e = cmd(a, PPP_GET_LINK_ERRORS, Bytes(PPP_LINK_ERRORS_SIZE, 0)).data;
    ASSERT_EQ(e.size(), PPP_LINK_ERRORS_SIZE);
    EXPECT_EQ(ppp_be32(e.data() + 44), 1u);   // Terminate-Requests after earlier requests
    EXPECT_EQ(ppp_be16(e.data()), ppp_be16(status(a).data())) << "index";
}

}  // namespace
}  // namespace lcptest

namespace lcptest {
namespace {

// "hold": below the link, a line that takes frames only while let: its
// write queue is full with one message; g_hold_release frames more go
// down (negative: all).
queue_t *g_hold_wq;
int      g_hold_release;
int hold_open(queue_t *q, dev_t *, int, int sflag, cred_t *)
{
    if (sflag != MODOPEN)
        return EINVAL;
    g_hold_wq = WR(q);
    qprocson(q);
    return 0;
}
int hold_close(queue_t *q, int, cred_t *)
{
    qprocsoff(q);
    g_hold_wq = nullptr;
    return 0;
}
int hold_rput(queue_t *q, mblk_t *mp)
{
    putnext(q, mp);
    return 0;
}
int hold_wput(queue_t *q, mblk_t *mp)
{
    putq(q, mp);
    return 0;
}
int hold_wsrv(queue_t *q)
{
    while (g_hold_release != 0) {
        mblk_t *mp = getq(q);
        if (!mp)
            break;
        if (g_hold_release > 0)
            --g_hold_release;
        putnext(q, mp);
    }
    return 0;
}
struct module_info hold_minfo = {0x484c, "hold", 0, INFPSZ, 1, 0};
struct qinit hold_r = {hold_rput, nullptr, hold_open, hold_close, nullptr, &hold_minfo, nullptr};
struct qinit hold_w = {hold_wput, hold_wsrv, nullptr, nullptr, nullptr, &hold_minfo, nullptr};
struct streamtab hold_info = {&hold_r, &hold_w, nullptr, nullptr};

class HeldLine : public LcpTest {
protected:
    void SetUp() override
    {
        LcpTest::SetUp();
        ASSERT_EQ(sh_register_module("hold", &hold_info, D_MP), 0);
        g_hold_release = -1;
        open_raw("/dev/pair/0", a);
        EXPECT_EQ(ioctl(a, enginetest::simple(I_PUSH, 0, "hold")).error, 0);
        EXPECT_EQ(ioctl(a, enginetest::simple(I_PUSH, 0, "lcp")).error, 0);
        open_raw("/dev/pair/1", p);
    }
    Rec a, p;
};

// The link's write queue: a writer above is stopped once 32768 bytes wait
// for the line, and woken once fewer than 512 do (the module takes one
// frame out to find the line still full: that is when it counts).
TEST_F(HeldLine, WriterStopsAtTheHighMarkAndWakesBelowTheLowMark)
{
    configure(a);
    bring_up(a);
    auto f = frames(p);
    ASSERT_EQ(f.size(), 1u);
    Packet req = parse(f[0]);
    send(p, lcp(CP_CONF_ACK, req.id, req.data));
    send(p, lcp(CP_CONF_REQ, 1, {5, 6, 0x11, 0x22, 0x33, 0x44}));
    settle();
    ASSERT_EQ(lcp_state(a), 9);
    frames(p);
    g_hold_release = 0;
    Bytes data(256, 0x21);
    auto put = [&] {
        EXPECT_EQ(sh::head_put(a.h, enginetest::msg(str(data))), 0);
        settle();
    };
    put();   // into the line's queue, full with it
    for (int i = 0; i < 127; ++i)
        put();
    EXPECT_TRUE(sh::head_canput(a.h, 0)) << "32512 bytes waiting";
    put();
    EXPECT_FALSE(sh::head_canput(a.h, 0)) << "32768 bytes waiting";
    int waiting = 128 * 256, woken_at = -1;
    size_t down = 0;
    const int before = a.writable;
    while (waiting > 0 && woken_at < 0) {
        g_hold_release = 1;
        qenable(g_hold_wq);
        settle();
        down += frames(p).size();
        waiting -= 256;
        if (a.writable != before)
            woken_at = waiting;
    }
    EXPECT_EQ(woken_at, 512);
    EXPECT_TRUE(sh::head_canput(a.h, 0));
    g_hold_release = -1;
    qenable(g_hold_wq);
    settle();
    down += frames(p).size();
    EXPECT_EQ(down, 129u) << "nothing lost";
}

}  // namespace
}  // namespace lcptest
