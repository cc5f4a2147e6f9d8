// The restart procedure of a data link: started by management (REST 1,
// T316 and T317) or by the network (REST 2, T317), answered in either order,
// never reported done without the network's acknowledgement, and its timers
// stopped whenever it ends.
#include <gtest/gtest.h>

#include "etsi_paths.h"
#include "stack/ns/ns_inst.h"

using namespace etsi_test;

namespace {

constexpr uint8_t NO_CALL = 127;

bytes restart_ack_in() { return msg(0x4E, 0x80, {ie_restart(7)}); }
bytes restart_in() { return msg(0x46, 0x00, {ie_restart(7)}); }

uint8_t t316() { return p_tab_timer_idx[1]; }
uint8_t t317() { return p_tab_timer_idx[2]; }

// Restart state, and 1 while T316 or T317 still runs.
struct rest { uint8_t state; bool timers; };
rest restart_of(env& e)
{
    ns_dlci* d = e.dlci();
    if (!d) return {255, false};
    bool running = d->timer[t316()].running || d->timer[t317()].running ||
                   timer_running(d->timer[t316()].cell) || timer_running(d->timer[t317()].cell);
    return {d->restart_state, running};
}

void start_rest1(env& e)
{
    reach(e, 10);   // a call in use on the link
    e.from_mns('C');
    std::vector<out> v = e.take();
    ASSERT_EQ(render(v), "C:q N:RESTART");
    EXPECT_EQ(v[0].conn_id, NO_CALL);
    const bytes& r = v[1].data;
    ASSERT_GE(r.size(), 4u);
    EXPECT_EQ(r[1], 1);      // global call reference, one octet
    EXPECT_EQ(r[2], 0x00);   // value 0, flag of the side that sent RESTART
    ASSERT_EQ(restart_of(e).state, NS_REST_1);
    EXPECT_TRUE(restart_of(e).timers);
}

TEST(EtsiRestart, WithoutCallsDoneAtOnce)
{
    env e;
    e.from_mns('C');
    EXPECT_EQ(e.step(), "M:c");
    EXPECT_EQ(restart_of(e).state, NS_REST_NULL);
}

TEST(EtsiRestart, AcknowledgeThenCallControl)
{
    env e;
    start_rest1(e);
    e.from_net(restart_ack_in());
    EXPECT_EQ(e.step(), "");
    EXPECT_EQ(restart_of(e).state, NS_REST_1);
    e.from_cc('Y', NO_CALL, restart_rs());
    EXPECT_EQ(e.step(), "M:c");
    EXPECT_EQ(restart_of(e).state, NS_REST_NULL);
    EXPECT_FALSE(restart_of(e).timers);
    e.elapse(130000);
    EXPECT_EQ(e.step(), "");
}

TEST(EtsiRestart, CallControlThenAcknowledge)
{
    env e;
    start_rest1(e);
    e.from_cc('Y', NO_CALL, restart_rs());
    EXPECT_EQ(e.step(), "");
    e.from_net(restart_ack_in());
    EXPECT_EQ(e.step(), "M:c");
    EXPECT_EQ(restart_of(e).state, NS_REST_NULL);
    EXPECT_FALSE(restart_of(e).timers);
}

TEST(EtsiRestart, T317StandsForCallControl)
{
    env e;
    start_rest1(e);
    e.elapse(100000);
    EXPECT_EQ(e.step(), "");
    e.from_net(restart_ack_in());
    EXPECT_EQ(e.step(), "M:c");
    EXPECT_FALSE(restart_of(e).timers);
}

TEST(EtsiRestart, NeverAcknowledgedIsNotReportedDone)
{
    env e;
    start_rest1(e);
    e.elapse(120000);
    EXPECT_EQ(e.step(), "N:RESTART");         // T316 once: sent again
    e.elapse(120000);
    EXPECT_EQ(e.step(), "M:f");               // T316 twice: ends, not done
    EXPECT_EQ(restart_of(e).state, NS_REST_NULL);
    EXPECT_FALSE(restart_of(e).timers);
    EXPECT_NE(e.log_text().find("RESTART not acknowledged by the network"), std::string::npos);
    // A new restart can start.
    e.from_mns('C');
    EXPECT_EQ(e.step(), "C:q N:RESTART");
}

TEST(EtsiRestart, StatusOnTheGlobalReferenceEndsItUnacknowledged)
{
    env e;
    start_rest1(e);
    e.from_net(msg(0x7D, 0x80, {ie_cause(0x9E), ie_call_state(0)}));
    EXPECT_EQ(e.step(), "M:f");
    EXPECT_EQ(restart_of(e).state, NS_REST_NULL);
    EXPECT_FALSE(restart_of(e).timers);
}

TEST(EtsiRestart, SecondRequestDuringRestartChangesNothing)
{
    env e;
    start_rest1(e);
    e.from_mns('C');
    EXPECT_EQ(e.step(), "");
    e.from_net(restart_in());                 // unexpected in REST 1
    EXPECT_EQ(e.step(), "N:STATUS");
    EXPECT_EQ(restart_of(e).state, NS_REST_1);
    e.from_net(restart_ack_in());
    e.from_cc('Y', NO_CALL, restart_rs());
    EXPECT_EQ(e.step(), "M:c");
}

TEST(EtsiRestart, FromTheNetworkAnsweredAfterCallControl)
{
    env e;
    e.from_net(restart_in());
    std::vector<out> v = e.take();
    ASSERT_EQ(render(v), "C:q");
    EXPECT_EQ(v[0].conn_id, NO_CALL);
    EXPECT_EQ(restart_of(e).state, NS_REST_2);
    e.from_cc('Y', NO_CALL, restart_rs());
    v = e.take();
    ASSERT_EQ(render(v), "N:RESTART_ACK M:c");
    EXPECT_EQ(v[0].data[2], 0x80);            // answering the network's reference
    EXPECT_EQ(restart_of(e).state, NS_REST_NULL);
    EXPECT_FALSE(restart_of(e).timers);
}

TEST(EtsiRestart, FromTheNetworkUnansweredByCallControl)
{
    env e;
    e.from_net(restart_in());
    EXPECT_EQ(e.step(), "C:q");
    e.elapse(100000);
    EXPECT_EQ(e.step(), "M:f");               // no RESTART ACKNOWLEDGE
    EXPECT_EQ(restart_of(e).state, NS_REST_NULL);
    e.from_cc('Y', NO_CALL, restart_rs());    // too late: unexpected
    EXPECT_EQ(e.step(), "C:?f");
}

// The data link fails during REST 1 and its timers are stopped with the
// calls it clears: the next request finds the restart without its timers,
// ends it as not done, and runs.
TEST(EtsiRestart, RestartLeftWithoutTimersEndsAtTheNextRequest)
{
    env e;
    reach(e, 3);
    e.from_mns('C');
    EXPECT_EQ(e.step(), "C:q N:RESTART");
    e.answer_establish(false);
    e.link_down();
    e.take();
    ASSERT_EQ(restart_of(e).state, NS_REST_1);
    ASSERT_FALSE(restart_of(e).timers);
    e.from_mns('C');
    EXPECT_EQ(e.step(), "M:f M:c");           // the old one ended, the new one done (no calls)
    EXPECT_EQ(restart_of(e).state, NS_REST_NULL);
}

TEST(EtsiRestart, RestartRqReleasesTheContextSilently)
{
    env e;
    uint8_t id = reach(e, 10);
    e.from_cc('Q', id);
    EXPECT_EQ(e.step(), "");
    EXPECT_EQ(state_of(e, id), -1);
}

TEST(EtsiRestart, AcknowledgeWithoutRestartIsUnexpected)
{
    env e;
    e.from_net(restart_ack_in());
    EXPECT_EQ(e.step(), "N:STATUS");
    EXPECT_EQ(restart_of(e).state, NS_REST_NULL);
}

} // namespace
