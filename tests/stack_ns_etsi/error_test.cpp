// Protocol errors in received messages and primitives, answered as the
// ETSI error handler says.
#include <gtest/gtest.h>

#include "error_cases.h"
#include "etsi_paths.h"

using namespace etsi_test;

namespace {

constexpr uint8_t UNKNOWN_CR = 0x99;   // no call has it

const bytes PROGRESS_LONG = {0x1E, 0x03, 0x80, 0x88, 0x00};
const bytes HLC_FAX = {0x7D, 0x02, 0x91, 0x84};

const std::vector<error_case>& error_cases()
{
    static const std::vector<error_case> v = {
        {"RELEASE_unknown_call", 0, 0x4D, UNKNOWN_CR, {}, "N:REL_COMP", NO_CALL, 81, -1, -1},
        {"ALERTING_unknown_call", 0, 0x01, UNKNOWN_CR, {}, "N:REL_COMP", NO_CALL, 81, -1, -1},
        {"RELEASE_COMPLETE_unknown_call", 0, 0x5A, UNKNOWN_CR, {}, "", NO_CALL, -1, -1, -1},
        {"STATUS_unknown_call_state_0", 0, 0x7D, UNKNOWN_CR, {ie_cause(0x9E), ie_call_state(0)}, "",
         NO_CALL, -1, -1, -1},
        {"STATUS_unknown_call_state_7", 0, 0x7D, UNKNOWN_CR, {ie_cause(0x9E), ie_call_state(7)},
         "N:REL_COMP", NO_CALL, 101, -1, -1},
        {"SETUP_global_reference", 0, 0x05, 0x00, {IE_BC_SPEECH, IE_CHAN_B1}, "N:STATUS", NO_CALL, 81, -1, 0},
        {"SETUP_flag_set", 0, 0x05, 0x85, {IE_BC_SPEECH, IE_CHAN_B1}, "", NO_CALL, -1, -1, -1},
        {"SETUP_without_bearer", 0, 0x05, 0x05, {IE_CHAN_B1}, "N:REL_COMP", NO_CALL, 96, 0x04, -1},
        {"SETUP_incompatible_HLC", 0, 0x05, 0x05, {IE_BC_SPEECH, IE_CHAN_B1, HLC_FAX}, "N:REL_COMP", NO_CALL,
         88, -1, -1},
        {"CONNECT_ACK_in_U3", 3, 0x0F, -1, {}, "N:STATUS", 3, 98, 0x0F, 3},
        {"SETUP_ACK_in_U10", 10, 0x0D, -1, {IE_CHAN_B1}, "N:STATUS", 10, 98, 0x0D, 10},
        {"USER_INFO_unexpected_dropped", 3, 0x20, -1, {{0x7E, 0x03, 0x04, 'h', 'i'}}, "", 3, -1, -1, -1},
        {"RELEASE_without_cause", 10, 0x4D, -1, {}, "N:REL_COMP C:d", NO_CALL, 96, 0x08, -1},
        {"DISCONNECT_without_cause", 10, 0x45, -1, {}, "C:c", 12, -1, -1, -1},
        {"ALERTING_long_progress", 3, 0x01, -1, {PROGRESS_LONG}, "N:STATUS C:g", 4, 100, 0x1E, 3},
        {"STATUS_without_call_state_not_answered", 10, 0x7D, -1, {ie_cause(0x9E)}, "", 10, -1, -1, -1},
        // The global reference ('J') is skipped on RESTART: the unknown
        // element decides (STATUS cause 99), and the restart goes on.
        {"RESTART_with_unknown_element", 0, 0x46, 0x00, {ie_restart(7), {0x60, 0x01, 0x00}}, "N:STATUS C:q",
         NO_CALL, 99, 0x60, 0},
        {"DISCONNECT_in_U1_unexpected", 1, 0x45, -1, {ie_cause(0x90)}, "N:STATUS", 1, 98, 0x45, 1},
    };
    return v;
}

class ErrorCase : public ::testing::TestWithParam<size_t> {};

TEST_P(ErrorCase, Answered)
{
    const error_case& c = error_cases()[GetParam()];
    env e;
    uint8_t id = c.state ? reach(e, c.state) : 0;
    uint8_t cref = c.cr >= 0 ? uint8_t(c.cr) : cr(e, id);
    check_error_answer(e, id, c, msg(c.type, cref));
}

INSTANTIATE_TEST_SUITE_P(Etsi, ErrorCase, ::testing::Range<size_t>(0, error_cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             return std::string(error_cases()[i.param].name);
                         });

// A DISCONNECT without cause is passed on with cause #31, and the RELEASE
// that follows says the cause was missing (#96, diagnostic the cause
// element's identifier).
TEST(EtsiErrors, DisconnectWithoutCauseReleasedWith96)
{
    env e;
    uint8_t id = reach(e, 10);
    e.from_net(msg(0x45, cr(e, id)));
    std::vector<out> v = e.take();
    ASSERT_EQ(render(v), "C:c");
    EXPECT_EQ(cause_in_primitive(v[0].data, 0).cause, 31);
    e.from_cc('D', id, body('D'));
    v = e.take();
    ASSERT_EQ(render(v), "N:RELEASE");
    EXPECT_EQ(cause_in(v[0].data), 96);
    EXPECT_EQ(cause_diag_in(v[0].data), (bytes{0x08}));
}

// Primitives the call state does not take are refused to call control;
// a refused CONN_RQ gives its context back.
TEST(EtsiErrors, PrimitivesRefused)
{
    env e;
    uint8_t id = reach(e, 1);
    e.from_cc('G', id, body('G'));
    EXPECT_EQ(e.step(), "C:?f");
    EXPECT_EQ(state_of(e, id), 1);
    e.from_cc('A', 1, body('A'));             // no bearer capability
    EXPECT_EQ(e.step(), "C:?c");
    EXPECT_EQ(state_of(e, 1), -1);
}

} // namespace
