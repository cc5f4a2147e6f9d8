// Hong Kong calls on a basic-rate point-to-point access: the events each
// state keeps, those it no longer takes, the variant's timer values, and
// every call timer in every state.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "vn6_hkt_paths.h"
#include "stack/ns/asia/hkt_csc.h"
#include "stack/ns/asia/ntt_hkt_tables.h"
#include "stack/ns/ns_inst.h"

using namespace etsi_test;
using namespace vn6_hkt_test;


TEST(HktCalls, OutgoingThroughCallProceedingToActive)
{
    env e(hkt());
    uint8_t id = hkt_reach(e, 10);
    e.from_net(msg(0x45, cr(e, id), {ie_cause(0x90)}));
    EXPECT_EQ(e.step(), "C:c");
    EXPECT_EQ(state_of(e, id), 12);
}

TEST(HktCalls, AnswersNotTakenInTheEarlyStates)
{
    struct ucase { const char* name; uint8_t state; uint8_t type; };
    for (const ucase& c : {ucase{"CONNECT in state 1", 1, 0x07}, ucase{"CONNECT in state 2", 2, 0x07},
                           ucase{"ALERTING in state 2", 2, 0x01}, ucase{"USER INFORMATION in state 4", 4, 0x20},
                           ucase{"USER INFORMATION in state 10", 10, 0x20}}) {
        SCOPED_TRACE(c.name);
        env e(hkt());
        uint8_t id = hkt_reach(e, c.state);
        e.from_net(msg(c.type, cr(e, id)));
        const std::string s = e.step();
        EXPECT_EQ(s.find("C:b"), std::string::npos) << s;
        EXPECT_EQ(s.find("C:g"), std::string::npos) << s;
        EXPECT_EQ(state_of(e, id), c.state);
    }
}

TEST(HktCalls, DisconnectWhileDisconnectingIsAnIndication)
{
    env e(hkt());
    uint8_t id = hkt_reach(e, 11);
    e.from_net(msg(0x45, cr(e, id), {ie_cause(0x90)}));
    EXPECT_EQ(e.step(), "C:c");
    EXPECT_EQ(state_of(e, id), 12);
    // CLEAR_RQ there is unexpected; CLEAR_RS releases.
    e.from_cc('C', id, clear_rq());
    EXPECT_EQ(state_of(e, id), 12);
    e.take();
    e.from_cc('D', id, body('D'));
    EXPECT_EQ(e.step(), "N:RELEASE");
}

// RELEASE in state 1 is unexpected: call control is told and the call
// ends; the only answer is the error handler's (cause #111).
TEST(HktCalls, ReleaseInStateOneIsUnexpected)
{
    env e(hkt());
    uint8_t id = hkt_reach(e, 1);
    e.from_net(msg(0x4D, cr(e, id), {ie_cause(0x90)}));
    EXPECT_EQ(e.step(), "N:REL_COMP C:d");
    const out* rc = e.last_to_net();
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(cause_in(rc->data), 0x6F);
    EXPECT_EQ(state_of(e, id), -1);
}

TEST(HktCalls, TimerDefaults)
{
    env e(hkt());
    uint8_t id = hkt_reach(e, 3);
    e.elapse(9900);
    EXPECT_EQ(e.step(), "");
    e.elapse(200);   // T310: 10 s
    EXPECT_EQ(e.step(), "N:DISCONNECT");
    EXPECT_EQ(state_of(e, id), 11);
}

TEST(HktCalls, OverlapSendingTimerIsFifteenSeconds)
{
    env e(hkt());
    uint8_t id = hkt_reach(e, 2);
    e.elapse(14900);
    EXPECT_EQ(e.step(), "");
    e.elapse(200);
    EXPECT_EQ(e.step(), "N:DISCONNECT");
    EXPECT_EQ(state_of(e, id), 11);
}

namespace {

const uint8_t HKT_STATES[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 15, 17, 19};
struct timer_case { uint8_t state, row; };

std::vector<timer_case> cases()
{
    std::vector<timer_case> v;
    for (uint8_t s : HKT_STATES)
        for (uint8_t r = 0; r < ETS_CALL_TIMER_ROWS; ++r) v.push_back({s, r});
    return v;
}

class HktEveryTimer : public ::testing::TestWithParam<timer_case> {};

} // namespace

TEST_P(HktEveryTimer, HandledOrIgnored)
{
    const timer_case tc = GetParam();
    env e(hkt());
    // The reference's, less T309 while suspending.
    std::set<uint8_t> handled = reference_timers_handled_in(tc.state, ETS_T309);
    if (tc.state == 15) handled.erase(ETS_T309);
    expect_expiry_handled_or_ignored(e, tc.state, tc.row, handled.count(tc.row) != 0, ETS_T322, hkt_reach);
}

INSTANTIATE_TEST_SUITE_P(Hkt, HktEveryTimer, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<timer_case>& i) {
                             return "U" + std::to_string(i.param.state) + "_row" + std::to_string(i.param.row);
                         });

