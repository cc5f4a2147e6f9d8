// The daemon's answers to lcp's and pppctl's messages, through the message
// harness with its faked system calls: what it sends and sets, in order.
// The harness's paths: siteB on ifppp0 (10.1.0.1 peer 10.1.0.2, multilink,
// CCP, a default route), its call placed and PPP started; an unidentified
// caller on a temporary path.
#include <gtest/gtest.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "msg_fuzz.h"
#include "uts/common/sys/ifppp.h"
#include "uts/common/sys/ppp_lcp.h"

namespace {

using Bytes = std::vector<uint8_t>;

void be32(Bytes &b, size_t at, uint32_t v) { ppp_put32(b.data() + at, v); }

// A record of the harness input: op, the two parts.
void rec(Bytes &in, uint8_t op, const Bytes *ctl, const Bytes *dat)
{
    in.push_back(op);
    auto len = [&](const Bytes *p) {
        uint32_t n = p ? uint32_t(p->size()) : 0xffff;
        in.push_back(uint8_t(n >> 8));
        in.push_back(uint8_t(n));
    };
    len(ctl);
    len(dat);
    if (ctl)
        in.insert(in.end(), ctl->begin(), ctl->end());
    if (dat)
        in.insert(in.end(), dat->begin(), dat->end());
}

Bytes lm(uint32_t type, uint32_t proto, const Bytes &data = {})
{
    Bytes m(532 + data.size(), 0);
    be32(m, 0, type);
    be32(m, 4, proto);
    std::copy(data.begin(), data.end(), m.begin() + 8);
    return m;
}

Bytes lcp_block(uint16_t mru, bool multilink, uint16_t remote_mru = 0, uint16_t remote_mrru = 1600)
{
    Bytes b(232, 0);
    ppp_put16(b.data() + 24, mru);
    ppp_put16(b.data() + 26, remote_mru ? remote_mru : mru);
    ppp_put16(b.data() + 112, 1600);
    ppp_put16(b.data() + 114, remote_mrru);
    be32(b, 200, multilink ? 1 : 0);
    return b;
}

Bytes ipcp_block(uint32_t local, uint32_t remote)
{
    Bytes b(232, 0);
    be32(b, 56, local);
    be32(b, 60, remote);
    return b;
}

Bytes event(uint32_t code, uint32_t muxid = 0xffffffff)
{
    Bytes e(code == 0x114 ? 16 : 28, 0);
    be32(e, 0, code);
    be32(e, 4, 1);   // ifppp0
    if (code == 0x114)
        be32(e, 12, muxid);
    return e;
}

void ncp_up(Bytes &in, uint32_t proto, const Bytes &block)
{
    Bytes ev = event(0x114), msg = lm(TL_UP, proto, block);
    rec(in, 0, &ev, &msg);
}

// Another message of an NCP through pppctl.
void ncp_msg(Bytes &in, uint32_t type, uint32_t proto)
{
    Bytes ev = event(0x114), msg = lm(type, proto);
    rec(in, 0, &ev, &msg);
}

std::vector<std::string> run(const Bytes &in)
{
    bcp_fz_trace.clear();
    bcp_fz_fatal = 0;
    bcp_fz_tracing = true;
    bcp_msg_fuzz_one(in.data(), in.size());
    bcp_fz_tracing = false;
    return bcp_fz_trace;
}

// The lines of the trace that start with one of the prefixes, in order.
std::vector<std::string> only(const std::vector<std::string> &t, std::initializer_list<const char *> prefixes)
{
    std::vector<std::string> out;
    for (const std::string &l : t)
        for (const char *p : prefixes)
            if (l.rfind(p, 0) == 0) {
                out.push_back(l);
                break;
            }
    return out;
}

const uint32_t A1 = 0x0a010001, A2 = 0x0a010002, A7 = 0x0a010007, A9 = 0x0a010009;

}  // namespace

TEST(PppEvents, InterfacesRegisteredFromTheLastIfconfigLine)
{
    Bytes in{0};
    auto t = only(run(in), {"istr 10a"});
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], "istr 10a 2 0");   // ifmpoint0
    EXPECT_EQ(t[1], "istr 10a 1 1");   // ifppp1
    EXPECT_EQ(t[2], "istr 10a 1 0");   // ifppp0
}

TEST(PppEvents, MtuAtLcpUpAndAtCcpUp)
{
    Bytes in{0}, up = lm(TL_UP, PPP_PROTO_LCP, lcp_block(1500, true));
    rec(in, 1, &up, nullptr);
    ncp_up(in, PPP_PROTO_CCP, Bytes(232, 0));
    auto t = only(run(in), {"ifppp0 mtu"});
    EXPECT_EQ(t, (std::vector<std::string>{"ifppp0 mtu 1495", "ifppp0 mtu 1295"}));
    EXPECT_EQ(bcp_fz_fatal, 0);
}

// The interface MTU is the peer's MRU, less the multilink header and the
// fragment's protocol field.
TEST(PppEvents, MtuFromThePeersMru)
{
    struct Case {
        uint16_t remote_mru, remote_mrru;
        bool multilink;
        const char *mtu;
    };
    for (const Case &c : {Case{1400, 1600, true, "ifppp0 mtu 1395"}, Case{576, 1600, true, "ifppp0 mtu 571"},
                          Case{1500, 1600, true, "ifppp0 mtu 1495"}, Case{1500, 1000, true, "ifppp0 mtu 999"},
                          Case{576, 1600, false, "ifppp0 mtu 576"}, Case{1400, 1000, false, "ifppp0 mtu 1400"},
                          Case{1500, 1, true, "ifppp0 mtu 1495"}}) {
        Bytes in{0}, up = lm(TL_UP, PPP_PROTO_LCP, lcp_block(1500, c.multilink, c.remote_mru, c.remote_mrru));
        rec(in, 1, &up, nullptr);
        auto t = only(run(in), {"ifppp0 mtu"});
        EXPECT_EQ(t, (std::vector<std::string>{c.mtu})) << c.remote_mru << " " << c.remote_mrru;
    }
}

// The first link's LCP up: bundle options, CCP and IPCP configured and
// opened, the link linked, then Up once more for both.
TEST(PppEvents, FirstLinkSetsUpTheBundle)
{
    Bytes in{0}, up = lm(TL_UP, PPP_PROTO_LCP, lcp_block(1500, true));
    rec(in, 1, &up, nullptr);
    auto t = only(run(in), {"istr 111", "istr 115", "istr 116", "I_LINK", "istr 105"});
    std::vector<std::string> want = {"istr 111 1 0",        "istr 115",           "istr 116 1 0 276",
                                     "istr 116 1 0 263",    "istr 115",           "istr 116 1 0 276",
                                     "istr 116 1 0 263",    "I_LINK",             "istr 105",
                                     "istr 116 1 0 263",    "istr 116 1 0 263"};
    EXPECT_EQ(t, want);
}

// IPCP negotiated another destination: the host route to the configured
// one goes through it, the default route moves; a renegotiation moves them
// again; the idle time-out removes them and restores the addresses.
TEST(PppEvents, RoutesFollowTheNegotiatedDestination)
{
    Bytes in{0}, up = lm(TL_UP, PPP_PROTO_LCP, lcp_block(1500, true));
    rec(in, 1, &up, nullptr);
    ncp_up(in, PPP_PROTO_IPCP, ipcp_block(A1, A9));
    ncp_up(in, PPP_PROTO_IPCP, ipcp_block(A1, A7));
    Bytes idle = event(0x102);
    rec(in, 0, &idle, nullptr);
    auto t = only(run(in), {"add ", "del ", "ifppp0 dst", "ifppp0 addr"});
    std::vector<std::string> want = {
        "ifppp0 dst 10.1.0.9",
        "add 0.0.0.0 via 10.1.0.9 flags 3",
        "add 10.1.0.2 via 10.1.0.9 flags 7",
        "del 0.0.0.0 via 10.1.0.2 flags 0",
        "ifppp0 dst 10.1.0.7",
        "add 0.0.0.0 via 10.1.0.7 flags 3",
        "del 10.1.0.2 via 10.1.0.9 flags 7",
        "add 10.1.0.2 via 10.1.0.7 flags 7",
        "del 0.0.0.0 via 10.1.0.2 flags 0",
        // the idle time-out: the default route, then in the tear-down the
        // default route again, the added host route, the addresses
        "del 0.0.0.0 via 10.1.0.7 flags 0",
        "del 0.0.0.0 via 10.1.0.7 flags 0",
        "del 10.1.0.2 via 10.1.0.7 flags 7",
        "ifppp0 addr 10.1.0.1",
        "ifppp0 dst 10.1.0.2",
    };
    EXPECT_EQ(t, want);
    EXPECT_EQ(bcp_fz_fatal, 0);
}

// Renegotiated back to the configured destination: no host route to it
// through itself.
TEST(PppEvents, NoHostRouteThroughItself)
{
    Bytes in{0}, up = lm(TL_UP, PPP_PROTO_LCP, lcp_block(1500, true));
    rec(in, 1, &up, nullptr);
    ncp_up(in, PPP_PROTO_IPCP, ipcp_block(A1, A9));
    ncp_up(in, PPP_PROTO_IPCP, ipcp_block(A1, A2));
    auto t = only(run(in), {"add "});
    EXPECT_TRUE(std::find(t.begin(), t.end(), "add 10.1.0.2 via 10.1.0.2 flags 7") == t.end());
    EXPECT_EQ(t.back(), "add 0.0.0.0 via 10.1.0.2 flags 3");
}

TEST(PppEvents, NoRouteWhenTheDestinationIsTheConfiguredOne)
{
    Bytes in{0}, up = lm(TL_UP, PPP_PROTO_LCP, lcp_block(1500, false));
    rec(in, 1, &up, nullptr);
    ncp_up(in, PPP_PROTO_IPCP, ipcp_block(A1, A2));
    auto t = only(run(in), {"add ", "del ", "ifppp0 dst"});
    EXPECT_EQ(t, (std::vector<std::string>{"add 0.0.0.0 via 10.1.0.2 flags 3"}));
}

// An address the peer negotiated that no interface may take clears the
// call; the daemon goes on.
TEST(PppEvents, UnusablePeerAddressClearsTheCall)
{
    for (uint32_t bad : {0u, 0xe0000001u, 0xffffffffu, 0x7f000001u}) {
        Bytes in{0}, up = lm(TL_UP, PPP_PROTO_LCP, lcp_block(1500, false));
        rec(in, 1, &up, nullptr);
        ncp_up(in, PPP_PROTO_IPCP, ipcp_block(A1, bad));
        auto all = run(in);
        auto t = only(all, {"add ", "ifppp0 dst"});
        EXPECT_TRUE(std::find(t.begin(), t.end(), "add 0.0.0.0 via 10.1.0.2 flags 3") == t.end()) << bad;
        char set[48];
        snprintf(set, sizeof set, "ifppp0 dst %u.%u.%u.%u", bad >> 24, (bad >> 16) & 0xff, (bad >> 8) & 0xff,
                 bad & 0xff);
        EXPECT_TRUE(std::find(t.begin(), t.end(), set) == t.end()) << set;
        // the tear-down closes LCP on the link
        EXPECT_FALSE(only(all, {"istr 106"}).empty()) << bad;
        EXPECT_EQ(bcp_fz_fatal, 0) << bad;
    }
}

// The IP set-up timer runs from PPP start until IPCP is up, and again from
// IPCP going down or finishing.
TEST(PppEvents, IpSetupTimerRunsUntilIpcpIsUp)
{
    Bytes in{0}, up = lm(TL_UP, PPP_PROTO_LCP, lcp_block(1500, false));
    rec(in, 1, &up, nullptr);
    ncp_up(in, PPP_PROTO_IPCP, ipcp_block(A1, A2));
    ncp_msg(in, TL_DOWN, PPP_PROTO_IPCP);
    ncp_up(in, PPP_PROTO_IPCP, ipcp_block(A1, A2));
    ncp_msg(in, TL_FINISH, PPP_PROTO_IPCP);
    ncp_msg(in, TL_DOWN, PPP_PROTO_CCP);
    auto t = only(run(in), {"ipsetup "});
    EXPECT_EQ(t, (std::vector<std::string>{"ipsetup on", "ipsetup off", "ipsetup on", "ipsetup off", "ipsetup on"}));
    EXPECT_EQ(bcp_fz_fatal, 0);
}

// At IPCP up both ends with one address (negotiated, or the interface's
// where none was) is no IP: the call is cleared.  So is a refused address
// of ours, which pppctl tells for IPCP only.
TEST(PppEvents, SameAddressAtBothEndsClearsTheCall)
{
    struct Case {
        const char *what;
        uint32_t local, remote;
        bool cleared;
    };
    for (const Case &c : {Case{"both ours", A1, A1, true}, Case{"the peer has the interface's", 0, A1, true},
                          Case{"we take the interface's destination", A2, 0, true},
                          Case{"two addresses", A1, A2, false}, Case{"another pair", A9, A7, false}}) {
        Bytes in{0}, up = lm(TL_UP, PPP_PROTO_LCP, lcp_block(1500, false));
        rec(in, 1, &up, nullptr);
        ncp_up(in, PPP_PROTO_IPCP, ipcp_block(c.local, c.remote));
        auto all = run(in);
        EXPECT_EQ(!only(all, {"istr 106"}).empty(), c.cleared) << c.what;
        EXPECT_EQ(bcp_fz_fatal, 0) << c.what;
    }
    for (uint32_t proto : {PPP_PROTO_IPCP, PPP_PROTO_CCP}) {
        Bytes in{0}, up = lm(TL_UP, PPP_PROTO_LCP, lcp_block(1500, false));
        rec(in, 1, &up, nullptr);
        ncp_msg(in, PPP_CONF_FAILED, proto);
        EXPECT_EQ(!only(run(in), {"istr 106"}).empty(), proto == PPP_PROTO_IPCP) << proto;
        EXPECT_EQ(bcp_fz_fatal, 0) << proto;
    }
}

// PPP started on siteB's call and on the unidentified caller's: lcp gets
// each path's configuration (siteB's own values; the temporary path's
// defaults, multilink with the daemon's endpoint) and the echo settings.
TEST(PppEvents, LcpConfiguredFromThePath)
{
    Bytes in{0};
    auto t = only(run(in), {"istr 100", "istr 11c"});
    std::vector<std::string> want = {
        "istr 100 restarts 12 timer 2500 mru 1 pacomp 1 local 1300 remote 1300 mrru 1 endpoint 1 local 1550 "
        "remote 1550 class 1",
        "istr 11c 30 6",
        "istr 100 restarts 10 timer 3000 mru 1 pacomp 0 local 1500 remote 1500 mrru 1 endpoint 1 local 1600 "
        "remote 1600 class 1",
        "istr 11c 30 6",
    };
    EXPECT_EQ(t, want);
}

namespace {

// pppctl's connection request for ifmpoint0 and the peer address.
Bytes mpoint_conn_req(uint32_t peer)
{
    Bytes e(IFPPP_CONN_REQ_SIZE, 0);
    be32(e, 0, IFPPP_CONN_REQ);
    be32(e, 4, 2);   // ifmpoint0
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_addr.s_addr = htonl(peer);
    memcpy(e.data() + 12, &sin, sizeof sin);
    return e;
}

}  // namespace

// siteD (multilink, endpoint off) dials for its multipoint interface: lcp
// is told to send no endpoint discriminator.
TEST(PppEvents, EndpointOffSendsNoDiscriminator)
{
    Bytes in{0}, rq = mpoint_conn_req(0x0a030009);
    rec(in, 0, &rq, nullptr);
    auto t = only(run(in), {"istr 100"});
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[2], "istr 100 restarts 10 timer 3000 mru 1 pacomp 0 local 1500 remote 1500 mrru 1 endpoint 0 "
                    "local 1600 remote 1600 class 0");
}

// IPCP up read from siteD's link stream, while the link is still in the
// poll table: siteD asks for a default route, but on its multipoint
// interface none is added. A first run finds where the link's stream is.
TEST(PppEvents, NoDefaultRouteOnAMultipointInterface)
{
    Bytes in{0}, rq = mpoint_conn_req(0x0a030009);
    rec(in, 0, &rq, nullptr);
    auto where = only(run(in), {"link siteD 0 at "});
    ASSERT_EQ(where.size(), 1u);
    int at = std::stoi(where[0].substr(16));
    Bytes ipcp = lm(TL_UP, PPP_PROTO_IPCP, ipcp_block(A1, A9));
    rec(in, uint8_t(3 | at << 2), &ipcp, nullptr);
    auto all = run(in);
    EXPECT_EQ(only(all, {"ifmpoint0 addr"}), (std::vector<std::string>{"ifmpoint0 addr 10.1.0.1"}));   // it got there
    EXPECT_TRUE(only(all, {"add "}).empty());
    EXPECT_EQ(bcp_fz_fatal, 0);
}
