// Calls through the access module (placing, hunting, call-back, answering)
// and the tear-down of a link from each state.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>

#include "bcp_call_fakes.h"
#include "bcp_pathlist.h"

using namespace bcp_test;

namespace {

uint32_t be32(const uint8_t *b) { return uint32_t(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3]; }

const char *const THREE_LINKS = "isdn_path\nname peer\ninterface ifppp0\n"
                                "called_number 5551001 1 any A data64\n"
                                "called_number 0441234 3 isdn_1 B data128\n"
                                "called_number 5551003 1 any A data64\n";

class CallsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bcp_host_lookup = fake_lookup;
        bcp_isdn_path_count = 0;
        bcp_loop_reset();
        Parsed r = parse(THREE_LINKS);
        ASSERT_TRUE(r.ok) << r.log;
        p = bcp_path_first();
    }
    void TearDown() override
    {
        free_all_paths();
        bcp_loop_reset();
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; i++)
            bcp_timer_tick();
    }
    // A link as the way up leaves it in a state: its stream and call.
    void up_to(int link, int state)
    {
        int s[2];
        ASSERT_EQ(pipe(s), 0);
        close(s[1]);
        p->s[link] = s[0];
        p->cns_id[link] = open("/dev/null", O_RDONLY | O_CLOEXEC);
        p->link_state[link] = state;
        p->direction[link] = 1;
    }
    FakeLower lower;
    bcp_path_t *p = nullptr;
};

TEST_F(CallsTest, ConnectRequestFromTheLinkRecord)
{
    CapturedLog cap(0);
    p->overlap_sending = 1;
    outgoing_call(p, 1, BCP_CALL_NORMAL);
    ASSERT_EQ(fakes.last_slot, &p->cns_id[1]);
    const uint8_t *rq = fakes.last_rq;
    EXPECT_EQ(be32(rq), 1025u);
    EXPECT_STREQ(reinterpret_cast<const char *>(rq + 4), "0441234");
    EXPECT_EQ(rq[58], 'S');
    EXPECT_EQ(be32(rq + 60), 1u);    // isdn_1
    EXPECT_EQ(be32(rq + 64), 2u);    // profile B
    EXPECT_EQ(be32(rq + 68), 3u);    // grouping
    EXPECT_EQ(be32(rq + 72), 1u);    // overlap sending
    for (size_t i : {size_t(11), size_t(57), size_t(59), size_t(76), size_t(79)})
        EXPECT_EQ(rq[i], 0) << "byte " << i;
    EXPECT_EQ(p->link_state[1], LS_DIALING);
    EXPECT_EQ(p->direction[1], 1);
    EXPECT_EQ(p->cns_id[1], fakes.handles.at(0));

    // A second link towards a peer: the number of another link, the slot of this one.
    outgoing_call_new(p, 2, BCP_CALL_NORMAL, 0);
    EXPECT_EQ(fakes.last_slot, &p->cns_id[2]);
    EXPECT_STREQ(reinterpret_cast<const char *>(fakes.last_rq + 4), "5551001");
    EXPECT_EQ(fakes.last_rq[58], 'D');
    EXPECT_EQ(be32(fakes.last_rq + 60), 0xffffffffu);
    std::string log = cap.text();
    for (std::string l : {"outgoing_call:  p " + hex(bcp_path_ref(p)) + " linkid 1 mode 0\n",
                          "outgoing_call_new:  p " + hex(bcp_path_ref(p)) + " linkid 2 mode 0 new_linkid 0\n"})
        EXPECT_NE(log.find(l), std::string::npos) << l << log;
}

// Calls that cannot be placed leave the link inactive and the path usable.
TEST_F(CallsTest, CallsThatFail)
{
    struct Case {
        const char *name;
        void (*prepare)(bcp_path_t *);
        int link, mode, start_state;
        const char *line;
        bool requested;
    } cases[] = {
        {"module refuses", [](bcp_path_t *) { fakes.accept = false; }, 0, 0, LS_INACTIVE,
         "outgoing_call: call to 5551001 failed, linkid 0\n", true},
        {"no number", [](bcp_path_t *) {}, 5, 0, LS_INACTIVE, "outgoing_call: must provide phone number\n", false},
        {"disabled", [](bcp_path_t *q) { q->disabled = 1; }, 0, 0, LS_INACTIVE,
         "outgoing_call: can't call on disabled path ", false},
        {"hunt on a disabled ntt path", [](bcp_path_t *q) { q->disabled = 1, q->network = 1; }, 0, 2, LS_HUNTING,
         "outgoing_call: can't call on disabled path ", false},
        {"call-back on a disabled path", [](bcp_path_t *q) { q->disabled = 1; }, 0, 1, LS_CALL_BACK,
         "outgoing_call: can't call on disabled path ", false},
        {"not an isdn path", [](bcp_path_t *q) { q->media = 0; }, 0, 0, LS_INACTIVE,
         "outgoing_call: invalid media type\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fakes = Fakes{};
        p->disabled = p->network = 0;
        p->media = 1;
        p->link_state[c.link] = c.start_state;
        c.prepare(p);
        CapturedLog cap(0);
        outgoing_call(p, c.link, c.mode);
        std::string log = cap.text();
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_EQ(p->link_state[c.link], LS_INACTIVE);
        EXPECT_EQ(p->direction[c.link], 0);
        EXPECT_EQ(p->cns_id[c.link], -1);
        EXPECT_EQ(!fakes.trace.empty() && fakes.trace[0].rfind("call_req", 0) == 0, c.requested)
            << joined(fakes.trace);
    }
}

TEST_F(CallsTest, HuntOnADisabledPathGoesOnUnlessNtt)
{
    p->disabled = 1;
    p->link_state[0] = LS_HUNTING;
    outgoing_call(p, 0, BCP_CALL_HUNTING);
    EXPECT_EQ(joined(fakes.trace), "call_req 5551001\n");
    EXPECT_EQ(p->link_state[0], LS_HUNTING);   // the hunting state stays while the call is placed
}

TEST_F(CallsTest, EachAttemptClosesThePathForTheReenableTime)
{
    CapturedLog cap(0);
    p->reenable_timeout = 3;
    outgoing_call(p, 0, BCP_CALL_NORMAL);
    EXPECT_EQ(p->disabled, 1);
    EXPECT_NE(p->reenable_timer, 0u);
    outgoing_call(p, 1, BCP_CALL_NORMAL);
    EXPECT_EQ(joined(fakes.trace), "call_req 5551001\n");
    ticks(2);
    EXPECT_EQ(p->disabled, 1);
    ticks(1);
    EXPECT_EQ(p->disabled, 0);
    EXPECT_EQ(p->reenable_timer, 0u);
    std::string log = cap.text();
    std::string ref = hex(bcp_path_ref(p));
    for (std::string l : {"disabling path " + ref + "\n", "outgoing_call: can't call on disabled path " + ref + "\n",
                          "reenabling path " + ref + "\n"})
        EXPECT_NE(log.find(l), std::string::npos) << l << log;
}

TEST_F(CallsTest, HuntTriesEachNumberASecondApart)
{
    CapturedLog cap(0);
    p->hunt_mode = 1;
    fakes.accept = false;
    p->link_state[0] = LS_HUNTING;   // as a connection request sets it
    outgoing_call(p, 0, BCP_CALL_HUNTING);
    EXPECT_EQ(p->link_state[0], LS_INACTIVE);
    EXPECT_EQ(p->link_state[1], LS_HUNTING);
    EXPECT_NE(p->hunting_timer, 0u);
    EXPECT_EQ(joined(fakes.trace), "call_req 5551001\ndisc_req -1\n");
    ticks(1);
    EXPECT_EQ(p->link_state[2], LS_HUNTING);
    ticks(1);
    // The last number failed too: the hunt is over.
    EXPECT_EQ(joined(fakes.trace), "call_req 5551001\ndisc_req -1\ncall_req 0441234\ndisc_req -1\n"
                                   "call_req 5551003\ndisc_req -1\n");
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(p->link_state[i], LS_INACTIVE) << i;
    EXPECT_EQ(p->hunting_timer, 0u);
    EXPECT_EQ(timers_active, 0);
    EXPECT_NE(cap.text().find("outgoing_call:  p " + hex(bcp_path_ref(p)) + " linkid 2 mode 2\n"),
              std::string::npos);
}

TEST_F(CallsTest, HuntMovesOnWhenTheNetworkClearsTheCall)
{
    p->hunt_mode = 1;
    p->link_state[0] = LS_HUNTING;
    outgoing_call(p, 0, BCP_CALL_HUNTING);
    ASSERT_EQ(p->link_state[0], LS_HUNTING);
    int h = p->cns_id[0];
    bcl_disc_ind(-1, uint32_t(h));   // e.g. the number is busy
    EXPECT_FALSE(is_open(h));        // the handle is closed, no clear request sent
    EXPECT_EQ(joined(fakes.trace), "call_req 5551001\n");
    EXPECT_EQ(p->link_state[1], LS_HUNTING);
    ticks(1);
    EXPECT_EQ(fakes.trace.back(), "call_req 0441234");
    // It answers: the hunt stops on this link.
    uint8_t co[80] = {};
    co[63] = 1;
    co[67] = 64;
    int b[2];
    ASSERT_EQ(pipe(b), 0);
    bcl_call_cfm(p->cns_id[1], 0, b[0], co);
    EXPECT_EQ(p->link_state[1], LS_CONNECTED);
    EXPECT_EQ(p->link_rate[1], 64000);
    EXPECT_EQ(p->link_state[2], LS_INACTIVE);
    close(b[1]);
}

TEST_F(CallsTest, IncomingCallStopsAHuntOrIsBarredByACallBack)
{
    CapturedLog cap(0);
    p->hunt_mode = 1;
    p->link_state[0] = LS_HUNTING;
    outgoing_call(p, 0, BCP_CALL_HUNTING);
    int h = p->cns_id[0];
    uint8_t in[76] = {};
    memcpy(in + 4, "005551001", 10);
    EXPECT_EQ(bcl_call_ind(in), &p->cns_id[0]);
    EXPECT_FALSE(is_open(h));
    EXPECT_EQ(joined(fakes.trace), "call_req 5551001\ndisc_req -1\n");
    EXPECT_EQ(p->hunting_timer, 0u);   // the hunt does not go on to link 1
    EXPECT_EQ(p->link_state[1], LS_INACTIVE);
    EXPECT_STREQ(p->link[0].calling_number, "005551001");
    EXPECT_NE(cap.text().find("get_path_by_name: p=" + hex(bcp_path_ref(p)) + ", incoming call received, stopping hunt\n"),
              std::string::npos);

    p->link_state[0] = LS_CALL_BACK;
    EXPECT_EQ(bcl_call_ind(in), nullptr);
}

TEST_F(CallsTest, CallerIdOffUsesATemporaryPath)
{
    CapturedLog cap(0);
    use_caller_id = 0;
    uint8_t in[76] = {};
    memcpy(in + 4, "5551001", 8);
    int32_t *slot = bcl_call_ind(in);
    use_caller_id = 1;
    bcp_path_t *t = bcp_path_first();
    ASSERT_NE(t, p);
    EXPECT_EQ(t->type, 1);
    EXPECT_EQ(slot, &t->cns_id[0]);
    EXPECT_EQ(p->link_state[0], LS_INACTIVE);
    EXPECT_NE(cap.text().find("get_incoming_path: use_caller_id is set to off ignoring calling address, using "
                              "PAP?CHAP to find path,  temp " + hex(bcp_path_ref(t)) + " p->type 1\n"),
              std::string::npos)
        << cap.text();
}

// The idle slot value is no call: reports with it match no idle link.
TEST_F(CallsTest, IdleHandleIsNoCall)
{
    CapturedLog cap(0);
    int b[2];
    ASSERT_EQ(pipe(b), 0);
    uint8_t co[80] = {};
    bcl_call_cfm(-1, 0, b[0], co);
    bcl_disc_ind(-1, 0xffffffffu);
    EXPECT_EQ(p->link_state[0], LS_INACTIVE);
    EXPECT_EQ(p->s[0], -1);
    EXPECT_FALSE(is_open(b[0]));
    EXPECT_NE(cap.text().find("call_cfm: can't find path, call_handle -1\n"), std::string::npos);
    EXPECT_NE(cap.text().find("disc_ind: can't find path, call_handle -1\n"), std::string::npos);
    close(b[1]);
}

TEST_F(CallsTest, WildcardInterfaceForAnIncomingCall)
{
    p->if_wildcard = 1;
    p->if_unit = -1;
    uint8_t in[76] = {};
    memcpy(in + 4, "5551003", 8);
    CapturedLog cap(0);
    EXPECT_EQ(bcl_call_ind(in), nullptr);
    EXPECT_NE(cap.text().find("open_dyn_if: dynamic interface for TODO not available\n"), std::string::npos);
    fakes.new_if = "ifppp7";
    EXPECT_EQ(bcl_call_ind(in), &p->cns_id[2]);
    EXPECT_EQ(p->if_unit, 7);
}

TEST_F(CallsTest, CallBackAfterTheTimeout)
{
    CapturedLog cap(0);
    p->callback = 1;
    p->callback_timeout = 2;
    up_to(0, LS_HANGING_UP);   // LCP came up on the peer's call
    p->direction[0] = 2;
    int s = p->s[0];
    terminate_path(p, 0, 0);
    EXPECT_EQ(p->link_state[0], LS_CALL_BACK);
    EXPECT_NE(p->callback_timer, 0u);
    EXPECT_FALSE(is_open(s));
    EXPECT_EQ(joined(fakes.trace), "ppp_event 262 c021\ndisc_req -1\n");
    EXPECT_EQ(cap.text().find("TERMINATED"), std::string::npos);
    ticks(1);
    EXPECT_EQ(fakes.trace.size(), 2u);
    ticks(1);
    EXPECT_EQ(fakes.trace.back(), "call_req 5551001");
    EXPECT_EQ(p->link_state[0], LS_CALL_BACK);
    EXPECT_EQ(p->callback_timer, 0u);
    EXPECT_NE(cap.text().find("outgoing_call:  p " + hex(bcp_path_ref(p)) + " linkid 0 mode 1\n"),
              std::string::npos);
}

TEST_F(CallsTest, CallBackTimeoutZeroCallsOnTheNextTick)
{
    p->callback = 1;
    p->callback_timeout = 0;
    up_to(0, LS_HANGING_UP);
    terminate_path(p, 0, 0);
    ticks(1);
    EXPECT_EQ(fakes.trace.back(), "call_req 5551001");
}

// The last link of a bundle walks down in the order the peer and the
// kernel see: NCPs down, routes away, addresses back, unlinked, LCP
// closed, stream closed, interface down, call cleared.
TEST_F(CallsTest, LastLinkOfABundle)
{
    CapturedLog cap(2);
    p->ccp = 1;
    p->default_route = 1;
    p->if_wildcard = 1;
    p->if_unit = 0;
    p->mux = 9;
    p->orig_addr = 0x0100000a, p->first_dst_addr = 0x0200000a, p->last_dst_addr = 0x0900000a;
    p->mp_up = 1, p->local_mru = 1500, p->remote_mrru = 1600, p->vj_up = 1, p->ccp_up = 1;
    up_to(0, LS_IP);
    int s = p->s[0], h = p->cns_id[0];
    terminate_path(p, 0, 0);
    EXPECT_EQ(joined(fakes.trace), "ismux 264 80fd\nismux 264 8021\ndelete_default_route\ndelete_added_routes\n"
                                   "set_if_addr 100000a\nset_if_dst_addr 200000a\ndelete_from_bundle 0\n"
                                   "ppp_event 262 c021\nmark_if_down\ndisc_req -1\n");
    EXPECT_FALSE(is_open(s));
    EXPECT_FALSE(is_open(h));
    EXPECT_EQ(p->s[0], -1);
    EXPECT_EQ(p->cns_id[0], -1);
    EXPECT_EQ(p->link_state[0], LS_INACTIVE);
    EXPECT_EQ(p->last_dst_addr, p->first_dst_addr);
    EXPECT_EQ(p->if_unit, -1);
    EXPECT_EQ(p->mp_up + p->local_mru + p->remote_mrru + p->vj_up + p->ccp_up, 0);
    std::string log = cap.text();
    std::string ref = hex(bcp_path_ref(p));
    size_t at = 0;
    for (const std::string &l : std::vector<std::string>{
             "terminate_path: terminating p " + ref + " state 8 perm? 1 linkid 0 hangup? 0 p->cns_id ",
             "terminate_path: state 8\n", "terminate_path: state 5\n", "terminate_path: last link\n",
             "terminate_path: state 4\n", "terminate_path: state 3\n",
             "terminate_path: TERMINATED p " + ref + " state 0 linkid 0\n"}) {
        size_t f = log.find(l, at);
        EXPECT_NE(f, std::string::npos) << l << log;
        at = f == std::string::npos ? at : f;
    }
}

TEST_F(CallsTest, OneOfTwoLinks)
{
    up_to(0, LS_IP);
    up_to(1, LS_IP);
    p->mp_up = 1;
    terminate_path(p, 1, 0);
    EXPECT_EQ(joined(fakes.trace), "delete_from_bundle 1\nppp_event 262 c021\ndisc_req -1\n");
    EXPECT_EQ(p->mp_up, 1);   // the bundle goes on
    EXPECT_EQ(p->link_state[0], LS_IP);
}

TEST_F(CallsTest, FarSideClearedAndRefusedEvents)
{
    CapturedLog cap(0);
    fakes.ismux_result = -1;
    up_to(0, LS_IP);
    int h = p->cns_id[0];
    terminate_path(p, 0, 1);
    EXPECT_EQ(fakes.trace.back(), "ppp_event 262 c021");   // no clear request
    EXPECT_FALSE(is_open(h));                               // the handle is closed all the same
    EXPECT_NE(cap.text().find("terminate_path: downing IP_NCP failed\n"), std::string::npos);
    EXPECT_EQ(cap.text().find("downing CCP"), std::string::npos);
    // Neither CCP nor a default route on this path: neither is touched.
    EXPECT_EQ(joined(fakes.trace).find("80fd"), std::string::npos);
    EXPECT_EQ(joined(fakes.trace).find("delete_default_route"), std::string::npos);
}

TEST_F(CallsTest, InactiveLinkOnlyLogs)
{
    CapturedLog cap(9);
    terminate_path(p, 2, 0);
    std::string log = cap.text();
    EXPECT_TRUE(fakes.trace.empty());
    EXPECT_NE(log.find("terminate_path: terminating p "), std::string::npos);
    EXPECT_NE(log.find("terminate_path: TERMINATED p "), std::string::npos);
    EXPECT_EQ(log.find("terminate_path: state"), std::string::npos);
}

TEST_F(CallsTest, OtherModulesKeepTheirHandles)
{
    module = 2;
    up_to(0, LS_DIALING);
    int h = p->cns_id[0];
    terminate_path(p, 0, 0);
    module = 0;
    EXPECT_TRUE(is_open(h));   // the module's to close
    EXPECT_EQ(joined(fakes.trace), "disc_req " + std::to_string(h) + "\n");
    EXPECT_EQ(p->cns_id[0], -1);
    close(h);
}

// The last step leaves the link as a new call finds it: rates, raw
// statistics, direction and calling number cleared, its suspension ended,
// and the path's pending call-back cancelled.
TEST_F(CallsTest, LastStepResetsTheLinkAndCancelsTimers)
{
    CapturedLog cap(0);
    up_to(1, LS_DIALING);
    p->in_rate[1] = 1200, p->out_rate[1] = 3400;
    memset(p->last_raw_stat[1], 0x5A, sizeof p->last_raw_stat[1]);
    strcpy(p->link[1].calling_number, "5551002");
    p->direction[1] = 2;
    timeout(&p->suspend_timer[1], "suspend", 30, outgoing_call_timer, bcp_path_ref(p), 1, BCP_CALL_NORMAL);
    timeout(&p->callback_timer, "callback", 2, outgoing_call_timer, bcp_path_ref(p), 0, BCP_CALL_CALLBACK);
    terminate_path(p, 1, 0);
    EXPECT_EQ(p->link_state[1], LS_INACTIVE);
    EXPECT_EQ(p->in_rate[1] + p->out_rate[1], 0);
    EXPECT_EQ(std::string(p->last_raw_stat[1], p->last_raw_stat[1] + 20), std::string(20, '\0'));
    EXPECT_STREQ(p->link[1].calling_number, "");
    EXPECT_EQ(p->direction[1], 0);
    EXPECT_EQ(p->suspend_timer[1], 0u);
    EXPECT_NE(cap.text().find("path " + hex(bcp_path_ref(p)) + " link 1 RESUMED\n"), std::string::npos);
    fakes.trace.clear();
    ticks(40);
    EXPECT_TRUE(fakes.trace.empty()) << joined(fakes.trace);   // neither timer fires
    EXPECT_EQ(timers_active, 0);
}

// A failed hunting call hands the hunt on only from an outgoing link of a
// hunting path to a next link that exists.
TEST_F(CallsTest, HuntHandedOnOnlyFromAnOutgoingLinkWithANext)
{
    struct Case { const char *name; int link, direction, hunt_mode; bool handed_on; } cases[] = {
        {"outgoing, link 0", 0, 1, 1, true},
        {"incoming", 0, 2, 1, false},
        {"not a hunting path", 0, 1, 0, false},
        {"the last link", 2, 1, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        up_to(c.link, LS_HUNTING);
        p->direction[c.link] = c.direction;
        p->hunt_mode = c.hunt_mode;
        terminate_path(p, c.link, 1);
        EXPECT_EQ(p->link_state[c.link], LS_INACTIVE);
        if (c.link + 1 < p->nlinks) {
            EXPECT_EQ(p->link_state[c.link + 1], c.handed_on ? LS_HUNTING : LS_INACTIVE);
        }
        EXPECT_EQ(p->hunting_timer != 0, c.handed_on);
        if (p->hunting_timer)
            untimeout(p->hunting_timer);
        p->hunting_timer = 0;
        for (int i = 0; i < p->nlinks; i++)
            p->link_state[i] = LS_INACTIVE;
    }
}

TEST_F(CallsTest, UnknownStateStopsTheDaemon)
{
    p->link_state[0] = LS_PPP_RENEGOTIATE;
    EXPECT_EXIT(terminate_path(p, 0, 0), ::testing::ExitedWithCode(1), "");
}

}  // namespace
