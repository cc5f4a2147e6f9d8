// STATUS ENQUIRY answered in every state; STATUS received with and
// without a call; STATUS ENQUIRY asked by call control with T322.
#include <gtest/gtest.h>

#include "etsi_paths.h"

using namespace etsi_test;

namespace {

class StatusEnquiry : public ::testing::TestWithParam<uint8_t> {};

TEST_P(StatusEnquiry, AnsweredWithTheCallState)
{
    const uint8_t state = GetParam();
    env e;
    uint8_t id = reach(e, state);
    e.from_net(msg(0x75, cr(e, id)));
    std::vector<out> v = e.take();
    ASSERT_EQ(render(v), "N:STATUS");
    EXPECT_EQ(call_state_in(v[0].data), state);
    EXPECT_EQ(cause_in(v[0].data), 30);
    EXPECT_EQ(state_of(e, id), state);
}

INSTANTIATE_TEST_SUITE_P(Etsi, StatusEnquiry,
                         ::testing::Values(1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 15, 17, 19, 25));

struct status_case {
    const char* name;
    uint8_t state;      // of our call
    uint8_t cause;      // in the STATUS
    uint8_t reported;   // call state in the STATUS
    const char* expect;
    int state_after;    // -1 freed
    int sent_cause = -1;   // of the RELEASE COMPLETE; -1 the received one
};

const status_case STATUS_CASES[] = {
    {"reported_0_clears", 10, 0xE5, 0, "C:d", -1},
    {"reported_0_clears_in_U4", 4, 0x9E, 0, "C:d", -1},
    {"cause_30_changes_nothing", 10, 0x9E, 7, "", 10},
    {"same_state", 10, 0xE5, 10, "", 10},
    {"cause_100_other_state_releases", 10, 0xE4, 7, "N:REL_COMP C:d", -1},
    {"cause_96_other_state_releases", 3, 0xE0, 4, "N:REL_COMP C:d", -1},
    {"cause_101_other_state_kept", 10, 0xE5, 7, "", 10},
    {"U19_not_released", 19, 0xE4, 7, "", 19},
    // Reported active while ours is still being set up: the call can
    // never get there, it is cleared with #101 whatever the cause.
    {"active_in_U1_incompatible", 1, 0xA9, 10, "N:REL_COMP C:d", -1, 101},
    {"active_in_U2_incompatible", 2, 0xE5, 10, "N:REL_COMP C:d", -1, 101},
    {"active_in_U3_incompatible", 3, 0x9F, 10, "N:REL_COMP C:d", -1, 101},
    {"active_in_U4_incompatible", 4, 0xA9, 10, "N:REL_COMP C:d", -1, 101},
    {"active_in_U4_answer_incompatible", 4, 0x9E, 10, "N:REL_COMP C:d", -1, 101},
    {"active_in_U6_incompatible", 6, 0xA9, 10, "N:REL_COMP C:d", -1, 101},
    {"active_in_U7_incompatible", 7, 0xA9, 10, "N:REL_COMP C:d", -1, 101},
    {"active_in_U9_incompatible", 9, 0xA9, 10, "N:REL_COMP C:d", -1, 101},
    {"active_in_U25_incompatible", 25, 0x9E, 10, "N:REL_COMP C:d", -1, 101},
    {"active_in_U4_cause_100_sent_back", 4, 0xE4, 10, "N:REL_COMP C:d", -1},
    // Compatible: a message or a timer of ours still settles it.
    {"active_in_U8_kept", 8, 0xA9, 10, "", 8},
    {"active_in_U11_kept", 11, 0xA9, 10, "", 11},
    {"active_in_U12_kept", 12, 0xA9, 10, "", 12},
    {"active_in_U15_kept", 15, 0xA9, 10, "", 15},
    {"active_in_U17_kept", 17, 0xA9, 10, "", 17},
    {"active_in_U19_kept", 19, 0xA9, 10, "", 19},
    {"delivered_in_U10_kept", 10, 0xA9, 4, "", 10},
};

class StatusReceived : public ::testing::TestWithParam<status_case> {};

TEST_P(StatusReceived, Acts)
{
    const status_case& c = GetParam();
    env e;
    uint8_t id = reach(e, c.state);
    e.from_net(msg(0x7D, cr(e, id), {ie_cause(c.cause), ie_call_state(c.reported)}));
    std::vector<out> v = e.take();
    EXPECT_EQ(render(v), c.expect);
    EXPECT_EQ(state_of(e, id), c.state_after);
    if (!v.empty() && v[0].to == 'N') {
        EXPECT_EQ(cause_in(v[0].data), c.sent_cause < 0 ? c.cause & 0x7F : c.sent_cause);
        if (c.sent_cause == 101) {
            EXPECT_EQ(cause_diag_in(v[0].data), bytes{0x7D});   // STATUS
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Etsi, StatusReceived, ::testing::ValuesIn(STATUS_CASES),
                         [](const ::testing::TestParamInfo<status_case>& i) { return std::string(i.param.name); });

// A call still waiting for its data link is unknown to the network: a
// message about it (on the broadcast link, the only one up) is answered,
// once the link is there, with call state Null.
TEST(EtsiStatus, CallWaitingForItsLinkReportedNull)
{
    env e;
    e.answer_establish(false);
    e.link_down();
    e.from_cc('A', OUT0, conn_rq());
    ASSERT_EQ(state_of(e, OUT0), NS_CALL_WAIT_DL);
    e.take();
    e.from_net_ui(msg(0xF7, cr(e, OUT0)));   // a type that does not exist
    e.link_confirmed();
    std::vector<out> v = e.take();
    ASSERT_EQ(render(v), "N:STATUS N:SETUP");
    EXPECT_EQ(call_state_in(v[0].data), 0);
    EXPECT_EQ(cause_in(v[0].data), 98);
}

TEST(EtsiStatus, EnquiryFromCallControlWithT322)
{
    env e;
    uint8_t id = reach(e, 10);
    e.from_cc('T', id);
    EXPECT_EQ(e.step(), "N:STATUS_ENQ");
    e.from_cc('T', id);
    EXPECT_EQ(e.step(), "");                 // T322 runs: asked once
    e.from_net(msg(0x7D, cr(e, id), {ie_cause(0x9E), ie_call_state(10)}));
    EXPECT_EQ(e.step(), "");                 // the answer stops T322
    e.from_cc('T', id);
    EXPECT_EQ(e.step(), "N:STATUS_ENQ");
    e.elapse(3900);
    e.from_cc('T', id);
    EXPECT_EQ(e.step(), "");                 // T322 still runs
    e.elapse(100);                           // T322 runs out: nothing happens
    EXPECT_EQ(e.step(), "");
    EXPECT_EQ(state_of(e, id), 10);
    e.from_cc('T', id);
    EXPECT_EQ(e.step(), "N:STATUS_ENQ");
}

} // namespace
