// Path records on the wire, and the path list: look-ups, temporary paths,
// release.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "bcp_test_util.h"
#include "bcp_teardown.h"

using namespace bcp_test;

namespace {

uint32_t be32(const uint8_t *b) { return uint32_t(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3]; }
uint16_t be16(const uint8_t *b) { return uint16_t(b[0] << 8 | b[1]); }

class PathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bcp_host_lookup = fake_lookup;
        bcp_isdn_path_count = 0;
        bcp_loop_reset();
    }
    void TearDown() override
    {
        free_all_paths();
        bcp_loop_reset();
    }
};

TEST_F(PathTest, RecordOnTheWireAtKnownOffsets)
{
    Parsed p = parse("isdn_path\nname office\ninterface ifppp2\npeer_ip_address 10.0.0.9\n"
                     "called_number 0441234 3 isdn_1 B data128\nlcp_mru 1400\nhiwat 75\n"
                     "stac_history_number 0\nipcp_async_map a0b0c0d0\nlcp_endpoint mac 1:2:3:4:5:6\n");
    ASSERT_TRUE(p.ok) << p.log;
    bcp_path_t *r = bcp_path_first();
    r->link_state[1] = LS_PPP;
    r->local_mru = 0x1234;
    r->suspend_timer[9] = 0xdead0007;
    uint8_t w[BCP_PATH_SIZE];
    bcp_path_wire(r, w);
    struct { size_t off; uint32_t v; } words[] = {
        {0, 0}, {4, 0xffffffff}, {44 + 4 * 9, 0xffffffff}, {84, 0xffffffff}, {128, 1}, {132, 2}, {136, 0},
        {160 + 108, 3}, {160 + 112, 1}, {160 + 116, 2}, {1404, 5}, {1444, 0xa0b0c0d0}, {1448, 2},
        {1460, 1400}, {1464, 10}, {1468, 3000}, {1476, 1600}, {1528, 1}, {1552, 7}, {1580, 3},
        {1604, 1}, {1636, 120}, {1652, 120}, {2324, 75}, {2328, 10}, {2332, 1}, {2344, 2}, {2348, 4},
        {2352, 1}, {2356, 1}, {2360, 3}, {2364, 300}, {2448 + 36, 0xdead0007}, {2532, 1}, {2536, 30},
        {2540, 6}, {2596, 1}, {2640, 1},
    };
    for (auto &x : words)
        EXPECT_EQ(be32(w + x.off), x.v) << "offset " << x.off;
    EXPECT_EQ(be16(w + 144), 2);                  // family
    EXPECT_EQ(be16(w + 146), 0);                  // port
    const uint8_t addr[4] = {10, 0, 0, 9};
    EXPECT_EQ(memcmp(w + 148, addr, 4), 0);
    EXPECT_STREQ(reinterpret_cast<const char *>(w + 160 + 54), "0441234");
    EXPECT_EQ(w[160 + 120], 'S');
    EXPECT_EQ(be16(w + 1544), 0);
    EXPECT_EQ(w[1488], 6);                        // endpoint length
    EXPECT_EQ(w[1496], 3);                        // class
    const uint8_t mac[8] = {0, 0, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(memcmp(w + 1504, mac, 8), 0);
    EXPECT_EQ(be16(w + 1744), 6);
    EXPECT_STREQ(reinterpret_cast<const char *>(w + 1746), "office");
    EXPECT_EQ(be16(w + 2564), 0x1234);
}

// The file's paths: 34 (first), 512 twice, hunting and call-back cases set
// by the tests.
const char *const LIST =
    "isdn_path\nname a\ncalled_number 34 1 any A data64\n"
    "pap_peer_id joe\npap_peer_password pw\nchap_peer_name alice\ninterface ifppp0\n"
    "isdn_path\nname b\ncalled_number 512 1 any A data64\ncalled_number 9 1 any A data64\n"
    "called_number 512 1 any A data64\ninterface ifmpoint0\npeer_ip_address 10.0.0.2\n"
    "isdn_path\nname c\ncalled_number 04512 1 any A data64\ninterface ifppp1\n";

bcp_path_t *named(const char *n)
{
    for (bcp_path_t *p = bcp_path_first(); p; p = bcp_path_next(p))
        if (strcmp(p->conn_name.pppConnName, n) == 0)
            return p;
    return nullptr;
}

TEST_F(PathTest, MatchingNumbersFromTheRight)
{
    struct { const char *a, *b; int n; } cases[] = {
        {"512", "04512", 3}, {"12", "512", 2}, {"512", "513", 0}, {"", "", 1}, {"", "1", 0}, {"1", "", 0},
        {"34", "5534", 2},
    };
    for (auto &c : cases)
        EXPECT_EQ(strrcmp(c.a, c.b), c.n) << c.a << " " << c.b;
}

TEST_F(PathTest, LookUps)
{
    ASSERT_TRUE(parse(LIST).ok);
    int link = -1;
    // 512 matches b and c: c was defined later and is taken.
    EXPECT_EQ(get_path_by_name("512", &link), named("c"));
    EXPECT_EQ(get_path_by_name("5534", &link), named("a"));
    EXPECT_EQ(get_path_by_name("777", &link), nullptr);
    // b's links 0 and 2 match 04512... with c busy the later matching link of b is reported.
    named("c")->link_state[0] = LS_PPP;
    EXPECT_EQ(get_path_by_name("00512", &link), named("b"));
    EXPECT_EQ(link, 2);
    EXPECT_EQ(get_free_inactive_link(named("b")), 0);

    EXPECT_EQ(get_path_by_intf(1, 1), named("c"));
    EXPECT_EQ(get_path_by_intf(2, 0), nullptr);   // multipoint: never by interface
    uint8_t ev[28] = {};
    ev[7] = 2;   // type 2, unit 0, big-endian
    memcpy(ev + 12, &named("b")->peer_ip_address, 16);
    EXPECT_EQ(get_path_by_addr(ev), named("b"));
    ev[15] ^= 1;
    EXPECT_EQ(get_path_by_addr(ev), nullptr);

    EXPECT_EQ(get_path_by_pap_peer("joe", "pw"), named("a"));
    EXPECT_EQ(get_path_by_pap_peer("joe", ""), nullptr);
    EXPECT_EQ(get_path_by_pap_peer("", ""), nullptr);
    EXPECT_EQ(get_path_by_pap_peer("joe", "PW"), nullptr);
    EXPECT_EQ(get_path_by_chap_peer("alice"), named("a"));
    EXPECT_EQ(get_path_by_chap_peer(""), nullptr);

    named("b")->s[1] = 33;
    EXPECT_EQ(get_path_link_by_fd(33, &link), named("b"));
    EXPECT_EQ(link, 1);
    named("a")->cns_id[0] = 77;
    EXPECT_EQ(get_path_link_by_cns_id(77, &link), named("a"));
    EXPECT_EQ(link, 0);
    EXPECT_EQ(get_path_by_fd(34), nullptr);
}

TEST_F(PathTest, HuntingAndCallBackLinks)
{
    ASSERT_TRUE(parse(LIST).ok);
    int link = -1;
    {
        CapturedLog cap(2);
        named("c")->link_state[0] = LS_HUNTING;
        EXPECT_EQ(get_path_by_name("512", &link), named("c"));
        EXPECT_EQ(link, 0);
        EXPECT_EQ(named("c")->link_state[0], LS_INACTIVE);   // taken down
        char want[128];
        snprintf(want, sizeof want, "get_path_by_name: p=%x, incoming call received, stopping hunt\n",
                 bcp_path_ref(named("c")));
        std::string log = cap.text();
        EXPECT_NE(log.find(want), std::string::npos) << log;
        EXPECT_NE(log.find("terminate_path: terminating p"), std::string::npos);
    }
    {
        CapturedLog cap(0);
        named("c")->link_state[0] = LS_CALL_BACK;
        EXPECT_EQ(get_path_by_name("512", &link), nullptr);   // b would match, the search ends
        EXPECT_NE(cap.text().find("incoming calls are barred, callback in progress"), std::string::npos);
        EXPECT_EQ(get_free_inactive_link(named("c")), -1);
        // A call-back on one link bars the path's other free links too.
        named("b")->link_state[0] = LS_CALL_BACK;
        EXPECT_EQ(get_free_inactive_link(named("b")), -1);
        named("b")->link_state[0] = LS_INACTIVE;
    }
    CapturedLog quiet(0);
    named("b")->link_state[1] = LS_HUNTING;
    EXPECT_EQ(get_free_inactive_link(named("b")), 1);
    EXPECT_EQ(named("b")->link_state[1], LS_INACTIVE);
}

TEST_F(PathTest, TemporaryPaths)
{
    ASSERT_TRUE(parse(LIST).ok);
    bcp_path_t *t1 = get_temporary_path();
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->type, 1);
    EXPECT_EQ(t1->media, 1);
    EXPECT_EQ(t1->lcp_encapsulation, 1);
    EXPECT_EQ(t1->require_authentication, 3);
    EXPECT_STREQ(bcp_text(t1->chap_name), default_chap_name);
    EXPECT_EQ(get_free_inactive_link(t1), -1);
    t1->link_state[0] = LS_CONNECTED;
    bcp_path_t *t2 = get_temporary_path();
    EXPECT_NE(t2, t1);
    t2->link_state[0] = LS_CONNECTED;
    t1->link_state[0] = t2->link_state[0] = LS_INACTIVE;
    EXPECT_EQ(get_temporary_path(), t2);   // made last, first in the list
    EXPECT_EQ(t2->ipsetup_timeout, 120);
    // Temporary paths are never found by peer name or number, even one
    // bound to its peer, even for a caller without a number.
    EXPECT_EQ(get_path_by_name("512", nullptr), named("c"));
    EXPECT_EQ(get_path_by_name("", nullptr), nullptr);
    t2->chap_peer_name = bcp_text_new("alice");
    EXPECT_EQ(get_path_by_chap_peer("alice"), named("a"));
}

// A temporary path takes the daemon's endpoint only when it is a MAC address.
TEST_F(PathTest, TemporaryPathEndpoint)
{
    ASSERT_TRUE(parse(LIST).ok);
    const bcp_endpoint_t saved = default_endpoint;
    for (uint8_t cls : {2, 3}) {
        SCOPED_TRACE(int(cls));
        default_endpoint = bcp_endpoint_t{};
        default_endpoint.eclass = cls;
        default_endpoint.length = 6;
        memcpy(default_endpoint.address, "\x02\x00\x5e\x10\x20\x30\x00\x00", 8);
        bcp_path_t *t = add_temporary_path();
        EXPECT_EQ(t->lcp_endpoint.eclass == 3, cls == 3);
        if (cls == 3) {
            EXPECT_EQ(t->lcp_endpoint.length, 6);
            EXPECT_EQ(memcmp(t->lcp_endpoint.address, default_endpoint.address, 8), 0);
        }
    }
    default_endpoint = saved;
}

// An empty password matches no path, not even one configured without one.
TEST_F(PathTest, EmptyPapPasswordNeverMatches)
{
    ASSERT_TRUE(parse("isdn_path\nname nopw\npap_peer_id kim\ncalled_number 1 1 any A data64\n").ok);
    EXPECT_EQ(get_path_by_pap_peer("kim", ""), nullptr);
}

int fired;
void count_fire(uint32_t, uint32_t, uint32_t) { fired++; }

TEST_F(PathTest, ReleaseCancelsTimers)
{
    ASSERT_TRUE(parse(LIST).ok);
    bcp_path_t *p = named("a");
    fired = 0;
    timeout(&p->suspend_timer[0], "suspend", 1, count_fire, 0, 0, 0);
    timeout(&p->reenable_timer, "reenable", 2, count_fire, 0, 0, 0);
    timeout(&p->callback_timer, "callback", 2, count_fire, 0, 0, 0);
    timeout(&p->hunting_timer, "hunting", 1, count_fire, 0, 0, 0);
    uint32_t other = 0;
    timeout(&other, "other", 1, count_fire, 0, 0, 0);
    EXPECT_EQ(timers_active, 5);
    free_path(p);   // the last of the list: its reference now leads nowhere
    EXPECT_EQ(timers_active, 1);
    bcp_timer_tick();
    bcp_timer_tick();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(other, 0u);
}

TEST_F(PathTest, DisableAndEnable)
{
    ASSERT_TRUE(parse(LIST).ok);
    bcp_path_t *p = named("a");
    CapturedLog cap(0);
    disable_path(p);
    EXPECT_EQ(p->disabled, 1);
    p->reenable_timer = 5;
    enable_path(p);
    EXPECT_EQ(p->disabled, 0);
    EXPECT_EQ(p->reenable_timer, 0u);
    std::string log = cap.text();
    EXPECT_NE(log.find("disabling path "), std::string::npos);
    EXPECT_NE(log.find("reenabling path "), std::string::npos);
}

}  // namespace

#include "bcp_calls.h"

namespace {

TEST_F(PathTest, CallsOfferedConnectedAndCleared)
{
    ASSERT_TRUE(parse(LIST).ok);
    CapturedLog cap(0);
    uint8_t ind[80] = {};
    memcpy(ind + 4, "0045534", 8);
    int32_t *slot = bcl_call_ind(ind);
    ASSERT_EQ(slot, &named("a")->cns_id[0]);
    EXPECT_STREQ(named("a")->link[0].calling_number, "0045534");
    int call[2];   // the module's handle: its pipe to the stack
    ASSERT_EQ(pipe(call), 0);
    *slot = call[0];

    uint8_t unknown[80] = {};
    memcpy(unknown + 4, "777", 4);
    EXPECT_EQ(bcl_call_ind(unknown), nullptr);
    uint8_t none[80] = {};
    int32_t *tmp = bcl_call_ind(none);   // no number: a temporary path
    ASSERT_NE(tmp, nullptr);
    EXPECT_EQ(bcp_path_first()->type, 1);

    int p[2];
    ASSERT_EQ(pipe(p), 0);
    uint8_t cfm[80] = {};
    cfm[63] = 2;    // B channel, big-endian as on the FIFO
    cfm[67] = 64;   // kbit/s
    cfm[79] = 1;    // physical interface
    bcl_call_cfm(call[0], 1, p[0], cfm);
    bcl_call_cfm(4242, 1, p[1], cfm);   // nobody's handle: logged, its channel closed
    EXPECT_EQ(fcntl(p[1], F_GETFD), -1);
    bcp_path_t *a = named("a");
    EXPECT_EQ(a->link_state[0], LS_CONNECTED);
    EXPECT_EQ(a->direction[0], 2);
    EXPECT_EQ(a->s[0], p[0]);
    EXPECT_EQ(a->b_channel[0], 2);
    EXPECT_EQ(a->link_rate[0], 64000);
    EXPECT_EQ(a->call_nai[0], 1);
    ASSERT_EQ(nfds, 1);
    EXPECT_EQ(fds[0].fd, p[0]);
    EXPECT_EQ(fds[0].events, POLLOUT);

    bcl_disc_ind(-1, 4242);
    bcl_disc_ind(-1, uint32_t(call[0]));
    EXPECT_EQ(a->link_state[0], LS_INACTIVE);
    EXPECT_EQ(a->s[0], -1);
    EXPECT_EQ(a->cns_id[0], -1);
    EXPECT_EQ(fcntl(call[0], F_GETFD), -1);   // closed by the tear-down
    EXPECT_EQ(nfds, 0);
    std::string log = cap.text();
    for (const char *l : {"call_cfm: FROM 0045534 connected, b_fd ", "call_cfm: can't find path, call_handle 4242\n",
                          "disc_ind: can't find path, call_handle 4242\n", "terminate_path: TERMINATED p "})
        EXPECT_NE(log.find(l), std::string::npos) << l << "\n" << log;
    close(call[1]);
}

}  // namespace
