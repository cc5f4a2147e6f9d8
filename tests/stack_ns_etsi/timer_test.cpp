// Every call timer in every call state: the expiries a state lists are
// handled there, any other is logged and ignored, and none ends the daemon
// (an expiry reaching the unexpected-event path would).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "etsi_paths.h"

using namespace etsi_test;

namespace {

struct timer_case { uint8_t state, row; };

std::vector<timer_case> cases()
{
    std::vector<timer_case> v;
    for (uint8_t s : REFERENCE_STATES)
        for (uint8_t r = 0; r < ETS_CALL_TIMER_ROWS; ++r) v.push_back({s, r});
    return v;
}

class EveryTimer : public ::testing::TestWithParam<timer_case> {};

TEST_P(EveryTimer, HandledOrIgnored)
{
    const timer_case tc = GetParam();
    env e;
    expect_expiry_handled_or_ignored(e, tc.state, tc.row, reference_timers_handled_in(tc.state, ETS_T309).count(tc.row) != 0, ETS_T322);
}

std::string case_name(const ::testing::TestParamInfo<timer_case>& i)
{
    return "U" + std::to_string(i.param.state) + "_row" + std::to_string(i.param.row);
}

INSTANTIATE_TEST_SUITE_P(Etsi, EveryTimer, ::testing::ValuesIn(cases()), case_name);

// A timer stopped or restarted before its expiry is delivered comes as a
// stale expiry and changes nothing.
TEST(EtsiTimers, StaleExpiryChangesNothing)
{
    env e;
    uint8_t id = reach(e, 3);
    ns_call* c = e.call(id);
    ASSERT_NE(c, nullptr);
    e.elapse(44950);
    // T310 runs out in this turn; CONNECT was queued before it.
    e.from_net(msg(0x07, cr(e, id)));
    e.elapse(1000);
    EXPECT_EQ(e.step(), "C:b N:CONNECT_ACK");
    EXPECT_EQ(state_of(e, id), 10);
}

} // namespace
