// Protocol errors in messages from the network, answered as the VN6 and
// Hong Kong error handlers say where they part from ETSI: messages VN6
// only sends are refused; in Hong Kong an unknown message gets cause 97,
// an unexpected one cause 101, and an element error in a message the state
// does not expect is answered as the message's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "error_cases.h"
#include "vn6_hkt_paths.h"
#include "stack/ns/asia/ntt_hkt_tables.h"
#include "stack/ns/europe/vn_tables.h"

using namespace etsi_test;
using namespace vn6_hkt_test;

namespace {

const bytes PROGRESS_DESCRIPTION_5 = {0x1E, 0x02, 0x80, 0x85};   // not in the Hong Kong list

struct variant_case {
    const char* variant;
    config (*cfg)();
    uint8_t (*reach_state)(env&, uint8_t);
    error_case c;
};

config vn6_bri() { return vn6(); }

std::vector<variant_case> make_cases()
{
    std::vector<variant_case> v;
    for (const error_case& c : std::vector<error_case>{
             {"FACILITY_never_received", 10, 0x62, -1, {IE_FACILITY}, "N:STATUS", 10, 98, 0x62, 10},
             {"RESTART_ACK_never_received", 0, 0x4E, 0x00, {ie_restart(7)}, "N:STATUS", NO_CALL, 98, 0x4E, 0},
         })
        v.push_back({"vn6", vn6_bri, reach, c});
    for (const error_case& c : std::vector<error_case>{
             {"USER_INFORMATION_unknown", 10, 0x20, -1, {{0x7E, 0x02, 0x00, 'h'}}, "N:STATUS", 10, 97, 0x20, 10},
             {"FACILITY_unknown", 10, 0x62, -1, {}, "N:STATUS", 10, 97, 0x62, 10},
             {"CONNECT_in_U1", 1, 0x07, -1, {}, "N:STATUS", 1, 101, 0x07, 1},
             {"ALERTING_in_U2", 2, 0x01, -1, {}, "N:STATUS", 2, 101, 0x01, 2},
             {"CONNECT_ACK_in_U3", 3, 0x0F, -1, {}, "N:STATUS", 3, 101, 0x0F, 3},
             {"DISCONNECT_in_U1", 1, 0x45, -1, {ie_cause(0x90)}, "N:STATUS", 1, 101, 0x45, 1},
             {"CALL_PROC_with_bad_progress_in_U3", 3, 0x02, -1, {PROGRESS_DESCRIPTION_5}, "N:STATUS", 3, 101,
              0x02, 3},
             // expected in the state: the element's own error, the message goes on
             {"ALERTING_with_bad_progress_in_U3", 3, 0x01, -1, {PROGRESS_DESCRIPTION_5}, "N:STATUS C:g", 4, 100,
              0x1E, 3},
         })
        v.push_back({"hkt", hkt, hkt_reach, c});
    return v;
}

const std::vector<variant_case>& cases()
{
    static const std::vector<variant_case> v = make_cases();
    return v;
}

class Vn6HktErrorCase : public ::testing::TestWithParam<size_t> {};

} // namespace

TEST_P(Vn6HktErrorCase, Answered)
{
    const variant_case& vc = cases()[GetParam()];
    env e(vc.cfg());
    uint8_t id = vc.c.state ? vc.reach_state(e, vc.c.state) : 0;
    uint8_t cref = vc.c.cr >= 0 ? uint8_t(vc.c.cr) : cr(e, id);
    check_error_answer(e, id, vc.c, msg(vc.c.type, cref));
}

INSTANTIATE_TEST_SUITE_P(Errors, Vn6HktErrorCase, ::testing::Range<size_t>(0, cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             const variant_case& vc = cases()[i.param];
                             return std::string(vc.variant) + "_" + vc.c.name;
                         });

// SETUP ACKNOWLEDGE after a SETUP with sending complete: unexpected (ETSI
// goes on to overlap sending), answered with STATUS, VN6 with cause 98 and
// Hong Kong with cause 101; the call stays in state 1 holding its SETUP,
// T303 stopped.
TEST(Vn6HktErrors, SetupAcknowledgeAfterACompleteSetup)
{
    struct { const char* variant; config (*cfg)(); int cause; } rows[] = {{"vn6", vn6_bri, 98}, {"hkt", hkt, 101}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.variant);
        env e(r.cfg());
        e.from_cc('A', OUT0, body('A', [] {
            fill_bc_speech();
            fill_called("0123");
            fill_sending_complete();
        }));
        EXPECT_EQ(e.step(), "N:SETUP");
        e.from_net(msg(0x0D, cr(e, OUT0), {IE_CHAN_B1}));
        std::vector<out> v = e.take();
        ASSERT_EQ(render(v), "N:STATUS");
        EXPECT_EQ(cause_in(v[0].data), r.cause);
        EXPECT_EQ(cause_diag_in(v[0].data), (bytes{0x0D}));
        EXPECT_EQ(call_state_in(v[0].data), 1);
        e.elapse(10000);
        EXPECT_EQ(e.step(), "");
        EXPECT_EQ(state_of(e, OUT0), 1);
    }
}

TEST(Vn6HktErrors, BothAcceptedAtConfiguration)
{
    EXPECT_EQ(ns_variant_available(VN6_OPERATOR_CODE), 1);
    EXPECT_EQ(ns_variant_available(HKT_OPERATOR_CODE), 1);
}
