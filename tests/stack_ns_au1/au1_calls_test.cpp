// Australian call states through the real network-signalling entity 'S'
// on the stack runtime: scripted network messages, primitives built with
// the variant's own primitive table, a manual clock.
#include "au1_test.h"
#include "scenario_steps.h"

using namespace au1_test;

namespace {

// A message of the network on the call, with the access's call-reference
// length.
step anet(uint8_t type, std::vector<bytes> ies, std::string expect, int state)
{
    return {[type, ies](env& e, uint8_t id) { e.from_net(amsg(type, cr(e, id), ies)); }, std::move(expect),
            state};
}

const std::vector<scenario>& scenarios()
{
    static const std::vector<scenario> s = {
        // Outgoing calls
        {"out 0 1 3 4 10", 0, OUT, {
            cc('A', [] { return out_rq(); }, "N:SETUP", 1),
            anet(0x02, {CHAN_B1}, "C:n", 3),
            anet(0x01, {}, "C:g", 4),
            anet(0x07, {}, "C:b N:CONNECT_ACK", 10)}},
        {"nothing supervises the SETUP or the proceeding call", 1, 0, {
            wait(60000, "", 1),
            anet(0x02, {CHAN_B1}, "C:n", 3),
            wait(60000, "", 3),
            anet(0x03, {progress(8)}, "C:p", 3),
            anet(0x07, {}, "C:b N:CONNECT_ACK", 10)}},
        {"ALERTING in 1 on basic rate", 1, 0, {
            anet(0x01, {}, "C:g", 4),
            anet(0x07, {}, "C:b N:CONNECT_ACK", 10)}},
        {"ALERTING in 1 on primary rate is unexpected", 1, 0, {
            anet(0x01, {}, "N:STATUS", 1),
            anet(0x02, {CHAN_PRI_5}, "C:n", 3)}, NS_PRI},
        {"CONNECT in 1 is unexpected", 1, 0, {anet(0x07, {}, "N:STATUS", 1)}},
        {"overlap sending", 1, 0, {
            anet(0x0D, {CHAN_B1}, "C:o", 2),
            wait(10000, "", 2),
            cc('E', [] { return info_body("1"); }, "N:INFO", 2),
            wait(10000, "", 2),
            wait(5000, "N:DISCONNECT", 11),
            wait(30000, "N:RELEASE", 19)}},
        {"INFO_RQ in 1 is dropped", 1, 0, {cc('E', [] { return info_body("1"); }, "", 1)}},
        {"INFO_RQ outside overlap sending is unexpected", 3, 0, {
            cc('E', [] { return info_body("1"); }, "C:?f", 3)}},
        {"PROGRESS 8 leaves T304 running", 2, 0, {
            anet(0x03, {progress(8)}, "C:p", 2),
            wait(15000, "N:DISCONNECT", 11)}},
        {"PROGRESS 1 stops T304", 2, 0, {
            anet(0x03, {progress(1)}, "C:p", 2),
            wait(40000, "", 2),
            anet(0x01, {}, "C:g", 4)}},
        {"out 2 to 3", 2, 0, {
            anet(0x02, {CHAN_B1}, "C:n", 3),
            wait(20000, "", 3)}},
        {"out 2 to 10", 2, 0, {anet(0x07, {}, "C:b N:CONNECT_ACK", 10), wait(20000, "", 10)}},

        // Clearing an outgoing call
        {"CLEAR_RQ in 3 releases at once", 3, 0, {
            cc('C', [] { return cause_body('C'); }, "N:RELEASE", 19),
            anet(0x5A, {}, "C:d", FREED)}},
        {"CLEAR_RQ in 2 on basic rate releases and stops T304", 2, 0, {
            cc('C', [] { return cause_body('C'); }, "N:RELEASE", 19),
            wait(4000, "N:RELEASE", 19),
            wait(4000, "C:d", FREED)}},
        {"CLEAR_RQ in 2 on primary rate disconnects", 2, 0, {
            cc('C', [] { return cause_body('C'); }, "N:DISCONNECT", 11),
            wait(30000, "N:RELEASE", 19)}, NS_PRI},
        {"CLEAR_RQ in 1 disconnects", 1, 0, {
            cc('C', [] { return cause_body('C'); }, "N:DISCONNECT", 11),
            anet(0x4D, {}, "C:d N:REL_COMP", FREED)}},
        {"CLEAR_RQ in 4 disconnects", 4, 0, {cc('C', [] { return cause_body('C'); }, "N:DISCONNECT", 11)}},

        // Incoming calls
        {"in 0 6 7 8 10", 0, IN, {
            {[](env& e, uint8_t) { e.from_net(au1_setup_in()); }, "C:a", 6},
            cc('G', [] { return plain('G'); }, "N:ALERTING", 7),
            cc('B', [] { return plain('B'); }, "N:CONNECT", 8),
            anet(0x0F, {}, "C:b", 10)}},
        {"in 6 9 8", 6, 0, {
            cc('N', [] { return plain('N'); }, "N:CALL_PROC", 9),
            wait(5000, "", 9),
            cc('B', [] { return plain('B'); }, "N:CONNECT", 8)}},
        {"in 9 7", 9, 0, {cc('G', [] { return plain('G'); }, "N:ALERTING", 7)}},
        {"T300 on basic rate", 6, 0, {wait(1000, "C:d", FREED)}},
        {"T300 on primary rate", 6, 0, {wait(1000, "N:REL_COMP C:d", FREED)}, NS_PRI},
        {"CLEAR_RQ in 6", 6, 0, {cc('C', [] { return cause_body('C', 1, 1); }, "N:REL_COMP C:d", FREED)}},
        {"T313", 8, 0, {
            wait(4000, "N:DISCONNECT", 11),
            anet(0x45, {CAUSE_16}, "C:c N:RELEASE", 19),
            anet(0x5A, {}, "C:d", FREED)}},

        // Active calls
        {"INFORMATION in 10 and 12", 10, 0, {
            anet(0x7B, {}, "C:e", 10),
            anet(0x45, {CAUSE_16}, "C:c", 12),
            anet(0x7B, {}, "C:e", 12)}},
        {"INFORMATION in 3 is unexpected", 3, 0, {anet(0x7B, {}, "N:STATUS", 3)}},

        // Clearing
        {"network clears", 10, 0, {
            anet(0x45, {CAUSE_16}, "C:c", 12),
            cc('D', [] { return plain('D'); }, "N:RELEASE", 19),
            anet(0x5A, {}, "C:d", FREED)}},
        {"CLEAR_RQ in 12 is unexpected", 12, 0, {cc('C', [] { return cause_body('C'); }, "C:?f", 12)}},
        {"CLEAR_RQ in 11 and 19 is ignored", 11, 0, {
            cc('C', [] { return cause_body('C'); }, "", 11),
            wait(30000, "N:RELEASE", 19),
            cc('C', [] { return cause_body('C'); }, "", 19),
            cc('D', [] { return plain('D'); }, "", 19)}},
        {"DISCONNECT crossing ours", 11, 0, {
            anet(0x45, {ie_cause(17)}, "C:c N:RELEASE", 19),
            anet(0x4D, {}, "C:d", FREED)}},
        {"T305 then T308 twice", 11, 0, {
            wait(30000, "N:RELEASE", 19),
            wait(4000, "N:RELEASE", 19),
            wait(4000, "C:d", FREED)}},
        {"RELEASE in 10", 10, 0, {anet(0x4D, {CAUSE_16}, "C:d N:REL_COMP", FREED)}},
        {"RELEASE in 19", 19, 0, {anet(0x4D, {}, "C:d", FREED)}},
        {"DISCONNECT in 4", 4, 0, {anet(0x45, {CAUSE_16}, "C:c", 12)}},

        // STATUS and STATUS ENQUIRY
        {"STATUS 0 frees the call", 10, 0, {
            anet(0x7D, {ie_cause(30), state_ie(10)}, "", 10),
            anet(0x7D, {ie_cause(30), state_ie(0)}, "C:d", FREED)}},
        {"STATUS 0 in 19", 19, 0, {anet(0x7D, {ie_cause(30), state_ie(0)}, "C:d", FREED)}},
        {"STATUS #100 of another state clears", 10, 0, {
            anet(0x7D, {ie_cause(100), state_ie(4)}, "N:REL_COMP C:d", FREED)}},
        {"STATUS #101 of another state changes nothing", 10, 0, {
            anet(0x7D, {ie_cause(101), state_ie(4)}, "", 10)}},
        {"STATUS ENQUIRY repeated on every T322", 10, 0, {
            cc('T', [] { return plain('T'); }, "N:STATUS_ENQ", 10),
            cc('T', [] { return plain('T'); }, "", 10),
            wait(4000, "N:STATUS_ENQ", 10),
            wait(4000, "N:STATUS_ENQ", 10),
            anet(0x7D, {ie_cause(30), state_ie(4)}, "", 10),
            wait(8000, "", 10)}},
        {"STATUS #30 in 19 stops T322 alone", 19, 0, {
            cc('T', [] { return plain('T'); }, "N:STATUS_ENQ", 19),
            anet(0x7D, {ie_cause(30), state_ie(10)}, "", 19),
            // T308 started on the way into 19 and the two steps took a tick
            // each: it runs out exactly 4000 ms after its start.
            wait(3850, "", 19),
            wait(50, "N:RELEASE", 19),
            wait(3000, "", 19)}},
        {"STATUS ENQUIRY answered", 7, 0, {anet(0x75, {}, "N:STATUS", 7)}},
    };
    return s;
}

class Au1Calls : public ::testing::TestWithParam<size_t> {};

TEST_P(Au1Calls, Scenario)
{
    const scenario& sc = scenarios()[GetParam()];
    SCOPED_TRACE(sc.name);
    env e(au1(sc.itf));
    run_steps(e, sc.from_state ? into(e, sc.from_state) : sc.conn_id, sc.steps);
}

INSTANTIATE_TEST_SUITE_P(All, Au1Calls, ::testing::Range(size_t(0), scenarios().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::to_string(i.param); });

// T322 started and stopped, then T308 (re)started, all on one tick through
// the call's timer helpers: T308 runs its full 4000 ms, and T322, whose
// slot and duration are its own, never comes due.
TEST(Au1Calls, T308RunsItsFullTimeAfterT322StartedAndStopped)
{
    env e(au1());
    const uint8_t id = into(e, 19);
    ASSERT_EQ(ns_access_na(0), RES_DONE);
    p_call = e.call(id);
    ASSERT_NE(p_call, nullptr);
    ns_start_timer(AU1_T322);
    ns_stop_timer(AU1_T322);
    ns_start_timer(AU1_T308);
    p_call = nullptr;
    e.elapse(3950);
    EXPECT_EQ(e.step(), "");
    e.elapse(50);
    EXPECT_EQ(e.step(), "N:RELEASE");
    EXPECT_EQ(state_of(e, id), 19);
}

// Cause and diagnostic of a primitive body whose slot `slot` is a cause
// (location, class, value, diagnostic length, diagnostic).
prim_cause au1_cause_in_primitive(const bytes& b, uint8_t slot)
{
    prim_cause r;
    if (slot >= b.size() || b[slot] == 0) return r;
    const size_t at = b[slot];
    if (at + 5 > b.size()) return r;
    r.cause = (b[at + 2] << 4) | (b[at + 3] & 0x0F);
    const uint8_t n = b[at + 4];
    if (n != 0 && n != 0xFF && at + 5 + n <= b.size())
        r.diag.assign(b.begin() + long(at + 5), b.begin() + long(at + 5 + n));
    return r;
}

// The causes that go out: what a timer names (the variant's cause carries
// no diagnostic for it), the saved cause of a DISCONNECT repeated in its
// RELEASE, the internal causes towards call control.
TEST(Au1Calls, CausesOfClearing)
{
    {
        SCOPED_TRACE("T304: #102, in the DISCONNECT and then the RELEASE");
        env e(au1());
        const uint8_t id = into(e, 2);
        e.elapse(15000);
        ASSERT_EQ(e.step(), "N:DISCONNECT");
        EXPECT_EQ(cause_in(e.last_to_net()->data), 102);
        EXPECT_EQ(cause_diag_in(e.last_to_net()->data), bytes{});
        e.elapse(30000);
        ASSERT_EQ(e.step(), "N:RELEASE");
        EXPECT_EQ(cause_in(e.last_to_net()->data), 102);
        EXPECT_EQ(state_of(e, id), 19);
    }
    {
        SCOPED_TRACE("T313: #102");
        env e(au1());
        into(e, 8);
        e.elapse(4000);
        ASSERT_EQ(e.step(), "N:DISCONNECT");
        EXPECT_EQ(cause_in(e.last_to_net()->data), 102);
    }
    {
        SCOPED_TRACE("CLEAR_RQ in 3: the primitive's cause in the RELEASE");
        env e(au1());
        const uint8_t id = into(e, 3);
        e.from_cc('C', id, cause_body('C', 1, 1));
        ASSERT_EQ(e.step(), "N:RELEASE");
        EXPECT_EQ(cause_in(e.last_to_net()->data), 17);
    }
    {
        SCOPED_TRACE("DISCONNECT crossing: #16");
        env e(au1());
        const uint8_t id = into(e, 11);
        e.from_net(amsg(0x45, cr(e, id), {ie_cause(17)}));
        ASSERT_EQ(e.step(), "C:c N:RELEASE");
        EXPECT_EQ(cause_in(e.last_to_net()->data), 16);
    }
    {
        SCOPED_TRACE("second T308: internal cause (8, 8) with the state");
        env e(au1());
        into(e, 19);
        e.elapse(8000);
        ASSERT_EQ(e.step(), "N:RELEASE C:d");
        const prim_cause c = au1_cause_in_primitive(e.last_to_cc()->data, 0);
        EXPECT_EQ(c.cause, 0x88);
        ASSERT_FALSE(c.diag.empty());
        EXPECT_EQ(c.diag[0], 19);
    }
    {
        SCOPED_TRACE("T300 on primary rate: #88 to the network, (8, 0) to call control");
        env e(au1(NS_PRI));
        into(e, 6);
        e.elapse(1000);
        ASSERT_EQ(e.step(), "N:REL_COMP C:d");
        EXPECT_EQ(cause_in(e.last_to_net()->data), 88);
        const prim_cause c = au1_cause_in_primitive(e.last_to_cc()->data, 0);
        EXPECT_EQ(c.cause, 0x80);
        ASSERT_FALSE(c.diag.empty());
        EXPECT_EQ(c.diag[0], 6);
    }
}

TEST(Au1Calls, SetupWithoutAFreeContext)
{
    for (uint8_t itf : {NS_BRI, NS_PRI}) {
        SCOPED_TRACE(itf == NS_BRI ? "basic rate: #34" : "primary rate: #17");
        config c = au1(itf);
        c.incoming = 1;
        env e(c);
        e.from_net(au1_setup_in());
        ASSERT_EQ(e.step(), "C:a");
        e.from_net(amsg(0x05, 0x06, {BC_DATA, itf == NS_BRI ? CHAN_B1 : CHAN_PRI_5}));
        EXPECT_EQ(e.step(), "N:REL_COMP");
        EXPECT_EQ(cause_in(e.last_to_net()->data), itf == NS_BRI ? 34 : 17);
    }
}

TEST(Au1Calls, T309ClearsTheActiveCallWhenTheOptionIsOn)
{
    env e(au1());
    const uint8_t id = into(e, 10);
    e.answer_establish(false);
    e.link_down();
    e.take();
    EXPECT_EQ(state_of(e, id), 10);
    e.elapse(90000);
    EXPECT_NE(e.step().find("C:d"), std::string::npos);
    EXPECT_EQ(state_of(e, id), FREED);
}

TEST(Au1Calls, ReestablishedLinkClearsOverlapSendingOnBasicRate)
{
    env e(au1());
    const uint8_t overlap = into(e, 2);
    const uint8_t received = into(e, 7);
    e.link_up();
    const std::vector<etsi_test::out> o = e.take();
    ASSERT_EQ(render(o), "N:DISCONNECT");
    EXPECT_EQ(cause_in(o[0].data), 41);
    EXPECT_EQ(state_of(e, overlap), 11);
    EXPECT_EQ(state_of(e, received), 7);
    e.elapse(30000);
    ASSERT_EQ(e.step(), "N:RELEASE");
    EXPECT_EQ(cause_in(e.last_to_net()->data), 41);
}

// ---------------------------------------------------------------------------
// Restart

bytes restart_ack_in(uint8_t cls) { return amsg(0x4E, 0x80, {ie_restart(cls)}); }

// Management's restart of a data link with an active call on it.
void start_restart(env& e)
{
    into(e, 10);
    e.from_mns('C');
    ASSERT_EQ(e.step(), "C:q N:RESTART");
}

TEST(Au1Restart, ManagementRestartWithoutCalls)
{
    env e(au1());
    e.from_mns('C');
    EXPECT_EQ(e.step(), "M:c");
    EXPECT_EQ(restart_state(e), NS_REST_NULL);
}

TEST(Au1Restart, ManagementRestartAnswered)
{
    env e(au1());
    start_restart(e);
    EXPECT_EQ(restart_state(e), NS_REST_1);
    e.from_net(restart_ack_in(7));
    EXPECT_EQ(e.step(), "");
    e.from_cc('Y', NO_CALL, restart_rs());
    EXPECT_EQ(e.step(), "M:c");
    EXPECT_EQ(restart_state(e), NS_REST_NULL);
    e.elapse(40000);
    EXPECT_EQ(e.step(), "");
}

TEST(Au1Restart, UnansweredRestartEndsWithoutAReport)
{
    env e(au1());
    start_restart(e);
    const bytes first = e.last_to_net()->data;
    e.from_cc('Y', NO_CALL, restart_rs());
    EXPECT_EQ(e.step(), "");
    e.elapse(30000);
    ASSERT_EQ(e.step(), "N:RESTART");
    EXPECT_EQ(e.last_to_net()->data, first);
    e.elapse(30000);
    EXPECT_EQ(e.step(), "");
    EXPECT_EQ(restart_state(e), NS_REST_NULL);
    e.elapse(60000);
    EXPECT_EQ(e.step(), "");
}

TEST(Au1Restart, NetworkRestartTakesOverOurs)
{
    env e(au1());
    start_restart(e);
    e.from_net(amsg(0x46, 0x00, {ie_restart(7)}));
    EXPECT_EQ(e.step(), "C:q");
    EXPECT_EQ(restart_state(e), NS_REST_2);
    // T316 was stopped: no RESTART again; T317 runs out unanswered.
    e.elapse(25000);
    EXPECT_EQ(e.step(), "M:f");
    EXPECT_EQ(restart_state(e), NS_REST_NULL);
    e.elapse(30000);
    EXPECT_EQ(e.step(), "");
}

TEST(Au1Restart, NetworkRestartAcknowledgedAfterCallControl)
{
    env e(au1());
    e.from_net(amsg(0x46, 0x00, {ie_restart(7)}));
    ASSERT_EQ(e.step(), "C:q");
    e.from_cc('Y', NO_CALL, restart_rs());
    EXPECT_EQ(e.step(), "N:RESTART_ACK M:c");
    EXPECT_EQ(restart_state(e), NS_REST_NULL);
}

// A primary-rate call on channel 5 whose RELEASE the network never
// answers; the trace is taken up to the second RELEASE.
uint8_t unanswered_release(env& e)
{
    const uint8_t id = into(e, 1);
    e.from_net(amsg(0x02, cr(e, id), {CHAN_PRI_5}));
    EXPECT_EQ(e.step(), "C:n");
    e.from_cc('C', id, cause_body('C'));
    EXPECT_EQ(e.step(), "N:RELEASE");
    e.elapse(4000);
    EXPECT_EQ(e.step(), "N:RELEASE");
    return id;
}

const bytes CHANNEL_5_RESTART = {0x08, 0x02, 0x00, 0x00, 0x46, 0x18, 0x03, 0xA9, 0x83, 0x05, 0x79, 0x01, 0x80};

TEST(Au1Restart, ChannelOfAnUnreleasedCallIsRestarted)
{
    env e(au1(NS_PRI));
    const uint8_t id = unanswered_release(e);
    e.elapse(4000);
    ASSERT_EQ(e.step(), "C:d N:RESTART");
    EXPECT_EQ(state_of(e, id), FREED);
    EXPECT_EQ(e.last_to_net()->data, CHANNEL_5_RESTART);
    EXPECT_EQ(restart_state(e), NS_REST_1);
    // Unanswered: sent once more, unchanged, then given up without a report.
    e.elapse(30000);
    ASSERT_EQ(e.step(), "N:RESTART");
    EXPECT_EQ(e.last_to_net()->data, CHANNEL_5_RESTART);
    e.elapse(30000);
    EXPECT_EQ(e.step(), "");
    EXPECT_EQ(restart_state(e), NS_REST_NULL);
    e.elapse(60000);
    EXPECT_EQ(e.step(), "");
}

TEST(Au1Restart, ChannelRestartEndsWhenAcknowledged)
{
    env e(au1(NS_PRI));
    unanswered_release(e);
    e.elapse(4000);
    ASSERT_EQ(e.step(), "C:d N:RESTART");
    e.from_net(bytes{0x08, 0x02, 0x80, 0x00, 0x4E, 0x18, 0x03, 0xA9, 0x83, 0x05, 0x79, 0x01, 0x80});
    EXPECT_EQ(e.step(), "");
    EXPECT_EQ(restart_state(e), NS_REST_NULL);
    e.elapse(60000);
    EXPECT_EQ(e.step(), "");
    // The data link takes a management restart as before.
    into(e, 10);
    e.from_mns('C');
    EXPECT_EQ(e.step(), "C:q N:RESTART");
}

TEST(Au1Restart, ChannelSurvivesTheSavedCause)
{
    // T304 saves a cause with a three-octet diagnostic beside the channel.
    env e(au1(NS_PRI));
    const uint8_t id = into(e, 1);
    e.from_net(amsg(0x0D, cr(e, id), {CHAN_PRI_5}));
    ASSERT_EQ(e.step(), "C:o");
    e.elapse(15000);
    ASSERT_EQ(e.step(), "N:DISCONNECT");
    e.elapse(30000);
    ASSERT_EQ(e.step(), "N:RELEASE");
    e.elapse(8000);
    ASSERT_EQ(e.step(), "N:RELEASE C:d N:RESTART");
    EXPECT_EQ(e.last_to_net()->data, CHANNEL_5_RESTART);
}

TEST(Au1Restart, NoChannelRestartOnBasicRate)
{
    env e(au1());
    into(e, 19);
    e.elapse(8000);
    EXPECT_EQ(e.step(), "N:RELEASE C:d");
    EXPECT_EQ(restart_state(e), NS_REST_NULL);
}

TEST(Au1Restart, NoChannelRestartDuringARestart)
{
    env e(au1(NS_PRI));
    unanswered_release(e);
    e.from_net(amsg(0x46, 0x00, {ie_restart(7)}));
    ASSERT_EQ(e.step(), "C:q");
    e.elapse(4000);
    EXPECT_EQ(e.step(), "C:d");
    EXPECT_EQ(restart_state(e), NS_REST_2);
}

} // namespace
