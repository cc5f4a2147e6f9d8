// Protocol errors in messages from the network, answered as NTT's error
// handler says where it parts from ETSI's: a message for no call gets
// RELEASE, a faulty optional element STATUS cause 100 whatever the
// element, an unknown single-octet element STATUS cause 99 on every
// message, the message going on.
#include <gtest/gtest.h>

#include "error_cases.h"
#include "ntt_env.h"

using namespace ntt_test;

namespace {

constexpr uint8_t UNKNOWN_CR = 0xE5;   // no call has it
const ntt_access P2P{NS_BRI, 1, 0};
const bytes LLC_TOO_LONG = {0x7C, 0x10, 0x88, 0x90, 0x21, 0x42, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const bytes UNKNOWN_SINGLE_OCTET = {0xC0};

const std::vector<error_case>& error_cases()
{
    static const std::vector<error_case> v = {
        // No call for the reference: RELEASE, not RELEASE COMPLETE; RELEASE,
        // RELEASE COMPLETE and STATUS as ETSI.
        {"ALERTING_unknown_call", 0, 0x01, UNKNOWN_CR, {}, "N:RELEASE", NO_CALL, 81, NO_DIAG, -1},
        {"CONNECT_unknown_call", 0, 0x07, UNKNOWN_CR, {}, "N:RELEASE", NO_CALL, 81, NO_DIAG, -1},
        {"DISCONNECT_unknown_call", 0, 0x45, UNKNOWN_CR, {ie_cause(0x90)}, "N:RELEASE", NO_CALL, 81, NO_DIAG, -1},
        {"RELEASE_unknown_call", 0, 0x4D, UNKNOWN_CR, {}, "N:REL_COMP", NO_CALL, 81, NO_DIAG, -1},
        {"RELEASE_COMPLETE_unknown_call", 0, 0x5A, UNKNOWN_CR, {}, "", NO_CALL, -1, -1, -1},
        {"STATUS_unknown_call_state_7", 0, 0x7D, UNKNOWN_CR, {ie_cause(0x9E), ie_call_state(7)},
         "N:REL_COMP", NO_CALL, 101, -1, -1},
        // Optional element of a wrong length: cause 100 also for the
        // compatibility elements (ETSI: 43); the message goes on.
        {"CONNECT_long_LLC", 3, 0x07, -1, {LLC_TOO_LONG}, "N:STATUS C:b N:CONNECT_ACK", 10, 100, 0x7C, 3},
        // Unknown single-octet element: STATUS cause 99 without diagnostic,
        // and the message goes on, DISCONNECT and RELEASE too (ETSI answers
        // those with RELEASE and RELEASE COMPLETE).
        {"DISCONNECT_unknown_single_octet", 10, 0x45, -1, {ie_cause(0x91), UNKNOWN_SINGLE_OCTET},
         "N:STATUS C:c", 12, 99, NO_DIAG, 10},
        {"RELEASE_unknown_single_octet", 10, 0x4D, -1, {ie_cause(0x90), UNKNOWN_SINGLE_OCTET},
         "N:STATUS C:d N:REL_COMP", NO_CALL, 99, NO_DIAG, 10},
        {"ALERTING_unknown_single_octet", 3, 0x01, -1, {UNKNOWN_SINGLE_OCTET}, "N:STATUS C:g", 4, 99, NO_DIAG, 3},
        // NTT has no SETUP ACKNOWLEDGE.
        {"SETUP_ACK_in_U1", 1, 0x0D, -1, {IE_CHAN_B1}, "N:STATUS", 1, 98, 0x0D, 1},
    };
    return v;
}

class NttErrorCase : public ::testing::TestWithParam<size_t> {};

TEST_P(NttErrorCase, Answered)
{
    const error_case& c = error_cases()[GetParam()];
    env e(ntt_config(P2P));
    uint8_t id = c.state ? ntt_reach(e, c.state, P2P) : 0;
    uint8_t cref = c.cr >= 0 ? uint8_t(c.cr) : cr(e, id);
    check_error_answer(e, id, c, ntt_msg(c.type, cref));
}

INSTANTIATE_TEST_SUITE_P(Ntt, NttErrorCase, ::testing::Range<size_t>(0, error_cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             return std::string(error_cases()[i.param].name);
                         });

} // namespace
