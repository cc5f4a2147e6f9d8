// Every call timer in every call state: the expiries a state lists are
// handled there, any other is logged and ignored, and none ends the daemon
// (an expiry reaching the unexpected-event path would).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "etsi_paths.h"

using namespace etsi_test;

namespace {

const uint8_t STATES[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 15, 17, 19, 25};

// Rows each state handles; T322 (row 16) is the dispatcher's in every state.
std::set<uint8_t> handled_in(uint8_t state)
{
    switch (state) {
    case 1: return {ETS_T303};
    case 2: return {ETS_T304};
    case 3: return {ETS_T310};
    case 6: return {ETS_T300};
    case 8: return {ETS_T313};
    case 10: return {ETS_T309};
    case 11: return {ETS_T305};
    case 15: return {ETS_T319, ETS_T309};
    case 17: return {ETS_T318};
    case 19: return {ETS_T308};
    case 25: return {ETS_T302};
    default: return {};
    }
}

struct timer_case { uint8_t state, row; };

std::vector<timer_case> cases()
{
    std::vector<timer_case> v;
    for (uint8_t s : STATES)
        for (uint8_t r = 0; r < ETS_CALL_TIMER_ROWS; ++r) v.push_back({s, r});
    return v;
}

class EveryTimer : public ::testing::TestWithParam<timer_case> {};

TEST_P(EveryTimer, HandledOrIgnored)
{
    const timer_case tc = GetParam();
    env e;
    uint8_t id = reach(e, tc.state);
    ns_call* c = e.call(id);
    ASSERT_NE(c, nullptr);
    // Only this timer runs: stop the state's own, then start the row as the
    // call would (rows configured to 0 ms run out at once).
    ns_stop_all_timers();
    ns_start_timer(tc.row);
    const uint32_t ms = p_nsna->ti_call[tc.row];
    const uint8_t code = p_tab_ti_call[tc.row].event;
    e.elapse(ms + 100);

    const std::string ignored = std::string("timer '") + char(code) + "' expired in call state " +
                                std::to_string(tc.state) + ", ignored";
    const bool logged = e.log_text().find(ignored) != std::string::npos;
    if (tc.row == ETS_T322) {
        EXPECT_FALSE(logged);
        EXPECT_EQ(e.step(), "");
        EXPECT_EQ(state_of(e, id), tc.state);
    } else if (handled_in(tc.state).count(tc.row)) {
        EXPECT_FALSE(logged);
        EXPECT_NE(e.step(), "") << "the expiry must do something";
    } else {
        EXPECT_TRUE(logged) << e.log_text();
        EXPECT_EQ(e.step(), "");
        EXPECT_EQ(state_of(e, id), tc.state);
    }
    EXPECT_EQ(e.log_text().find("aborted"), std::string::npos);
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
