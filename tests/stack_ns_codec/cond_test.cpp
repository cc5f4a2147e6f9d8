// The conditional-element evaluators, rule by rule, on a controllable call,
// access and origin.
#include <gtest/gtest.h>

#include <functional>

#include "codec_env.h"
#include "stack/ns/ns_cond.h"

using namespace codec_test;

namespace {

struct ev {
    const char* name;
    ns_uchar_fct_2u fn;
    std::function<void()> setup;   // call, access, origin, direction
    uint8_t msg, id;
    uint8_t want;
};

void call_in(uint8_t state) {
    add_call(internal_ref(5, false), state);
    core.current = int(core.calls.size()) - 1;
}
void first_clearing(uint8_t state) { call_in(state); core.calls.back().wa[3] = state == 11 || state == 12 || state == 19 ? 0 : 1; }
void from_dl() { i_entity_origination = 'd'; direction = NS_DIR_SPDU_DEC; }
void from_cc() { i_entity_origination = 'C'; direction = NS_DIR_SPDU_ENC; }
void pri() { core.itf = NS_PRI; }

std::vector<ev> cases() {
    return {
        // ETSI
        {"ETSI CALL PROCEEDING state 1 from the network", ets_ie_type_eval, [] { from_dl(); call_in(1); }, 0x02, 0x18, 'M'},
        {"ETSI CALL PROCEEDING state 3", ets_ie_type_eval, [] { from_dl(); call_in(3); }, 0x02, 0x18, 'O'},
        {"ETSI CALL PROCEEDING sent", ets_ie_type_eval, [] { from_cc(); call_in(6); }, 0x02, 0x18, 'O'},
        {"ETSI RELEASE first clearing", ets_ie_type_eval, [] { from_dl(); first_clearing(10); }, 0x4D, 0x08, 'M'},
        {"ETSI RELEASE after DISCONNECT", ets_ie_type_eval, [] { from_dl(); first_clearing(11); }, 0x4D, 0x08, 'O'},
        {"ETSI RELEASE without call", ets_ie_type_eval, [] { from_dl(); }, 0x5A, 0x08, 'M'},
        {"ETSI DISCONNECT user-user not allowed", ets_ie_type_eval, [] { from_cc(); call_in(10); core.calls.back().wa[5] = 0; }, 0x45, 0x7E, 'X'},
        {"ETSI ALERTING user-user allowed", ets_ie_type_eval, [] { from_cc(); call_in(7); }, 0x01, 0x7E, 'O'},
        {"ETSI RELEASE COMPLETE user-user first clearing", ets_ie_type_eval, [] { from_cc(); first_clearing(10); }, 0x5A, 0x7E, 'O'},
        {"ETSI RESTART sent, class 0", ets_ie_type_eval, [] { from_cc(); i_restart_ind[0].restart_class = 0; }, 0x46, 0x18, 'M'},
        {"ETSI RESTART sent, class 7", ets_ie_type_eval, [] { from_cc(); i_restart_ind[0].restart_class = 7; }, 0x46, 0x18, 'X'},
        // NTT and Hong Kong
        {"NTT RESTART received", ntt_ie_type_eval, [] { from_dl(); }, 0x46, 0x18, 'O'},
        {"HKT RESTART ACK sent class 6", hkt_ie_type_eval, [] { from_cc(); i_restart_ind[0].restart_class = 6; }, 0x4E, 0x18, 'X'},
        {"NTT CALL PROCEEDING state 6", ntt_ie_type_eval, [] { from_dl(); call_in(6); }, 0x02, 0x18, 'M'},
        // VN6
        {"VN6 RESTART ACK received", vn6_ie_type_eval, [] { from_dl(); }, 0x4E, 0x18, 'C'},
        {"VN6 RELEASE first clearing", vn6_ie_type_eval, [] { from_dl(); first_clearing(4); }, 0x4D, 0x08, 'M'},
        // Australia
        {"AU1 CONNECT state 1 on primary rate, sent", au1_ie_type_eval, [] { from_cc(); pri(); call_in(1); }, 0x07, 0x18, 'M'},
        {"AU1 CONNECT state 1 basic rate, sent", au1_ie_type_eval, [] { from_cc(); call_in(1); }, 0x07, 0x18, 'O'},
        {"AU1 INFORMATION primary rate called number", au1_ie_type_eval, [] { from_cc(); pri(); }, 0x7B, 0x70, 'X'},
        {"AU1 INFORMATION primary rate display", au1_ie_type_eval, [] { from_cc(); pri(); }, 0x7B, 0x28, 'M'},
        {"AU1 INFORMATION basic rate", au1_ie_type_eval, [] { from_cc(); }, 0x7B, 0x70, 'O'},
        // NI-2
        {"NI2 ALERTING no channel selected", ni2_ie_type_eval, [] { from_dl(); call_in(1); core.calls.back().wa[8] = 0; }, 0x01, 0x18, 'X'},
        {"NI2 ALERTING progress on a data call", ni2_ie_type_eval, [] { from_dl(); call_in(1); core.calls.back().wb[1] = 8; }, 0x01, 0x1E, 'X'},
        {"NI2 CALL PROCEEDING other element, no channel", ni2_ie_type_eval, [] { from_dl(); call_in(1); core.calls.back().wa[8] = 0; }, 0x02, 0x28, 'M'},
        {"NI2 CONNECT basic rate", ni2_ie_type_eval, [] { from_dl(); call_in(1); }, 0x07, 0x18, 'X'},
        {"NI2 CONNECT primary rate state 6", ni2_ie_type_eval, [] { from_dl(); pri(); call_in(6); }, 0x07, 0x18, 'M'},
        {"NI2 RESTART received", ni2_ie_type_eval, [] { from_dl(); }, 0x46, 0x18, 'C'},
        // DMS-100
        {"DMS SETUP channel primary rate", dms_ie_type_eval, [] { from_cc(); pri(); }, 0x05, 0x18, 'M'},
        {"DMS SETUP signal basic rate", dms_ie_type_eval, [] { from_dl(); }, 0x05, 0x34, 'M'},
        {"DMS SETUP calling subaddress without number", dms_ie_type_eval, [] { from_cc(); }, 0x05, 0x6D, 'X'},
        {"DMS SETUP calling subaddress with number", dms_ie_type_eval, [] { from_cc(); set_ie_i(0, 0x6C); }, 0x05, 0x6D, 'O'},
        {"DMS SETUP progress sent on basic rate", dms_ie_type_eval, [] { from_cc(); }, 0x05, 0x1E, 'X'},
        {"DMS CONNECT channel received on basic rate", dms_ie_type_eval, [] { from_dl(); call_in(1); }, 0x07, 0x18, 'X'},
        {"DMS RELEASE primary rate first clearing", dms_ie_type_eval, [] { from_dl(); pri(); first_clearing(10); }, 0x4D, 0x08, 'M'},
        {"DMS RELEASE after DISCONNECT", dms_ie_type_eval, [] { from_dl(); first_clearing(11); }, 0x4D, 0x08, 'O'},
        {"DMS RESTART basic rate", dms_ie_type_eval, [] { from_dl(); }, 0x46, 0x18, 'X'},
        {"DMS NOTIFY sent on basic rate", dms_ie_type_eval, [] { from_cc(); }, 0x6E, 0x27, 'X'},
        {"DMS NOTIFY received indicator", dms_ie_type_eval, [] { from_dl(); }, 0x6E, 0x27, 'M'},
        {"DMS NOTIFY cause primary rate", dms_ie_type_eval, [] { from_dl(); pri(); }, 0x6E, 0x08, 'O'},
        // BT ISDN2
        {"BT2 no call", bt2_ie_type_eval, [] { from_dl(); }, 0x07, 0x18, 'M'},
        {"BT2 CONNECT state 3", bt2_ie_type_eval, [] { from_dl(); call_in(3); }, 0x07, 0x18, 'O'},
        {"BT2 RELEASE after DISCONNECT", bt2_ie_type_eval, [] { from_dl(); first_clearing(11); }, 0x4D, 0x08, 'O'},
        // VN3
        {"VN3 no call", vn3_ie_type_eval, [] { from_dl(); }, 0x4D, 0x08, 'M'},
        {"VN3 RELEASE called number with facilities", vn3_ie_type_eval, [] { from_dl(); call_in(10); set_ie_i(0, 0x20); }, 0x4D, 0x70, 'M'},
        {"VN3 INFORMATION called number in state 2", vn3_ie_type_eval, [] { from_cc(); call_in(2); }, 0x7B, 0x70, 'M'},
        {"VN3 CONNECT ACKNOWLEDGE", vn3_ie_type_eval, [] { from_dl(); call_in(8); }, 0x0F, 0x18, 'O'},
        // 1TR6
        {"TR6 from call control, multipoint, CONNECT", tr6_ie_type_eval, [] { from_cc(); }, 0x07, 0x18, 'X'},
        {"TR6 from call control, multipoint, 0x26 call identity", tr6_ie_type_eval, [] { from_cc(); }, 0x26, 0x10, 'O'},
        {"TR6 from call control, point-to-point, SETUP", tr6_ie_type_eval, [] { from_cc(); core.conn_type = 1; }, 0x05, 0x18, 'M'},
        {"TR6 from the network, point-to-point, 0x6D called", tr6_ie_type_eval, [] { from_dl(); core.conn_type = 1; }, 0x6D, 0x70, 'O'},
        {"TR6 from the network, multipoint, 0x2E channel", tr6_ie_type_eval, [] { from_dl(); }, 0x2E, 0x18, 'M'},
        {"TR6 from a timer", tr6_ie_type_eval, [] { i_entity_origination = 'T'; }, 0x05, 0x18, 'O'},
        // AT&T 5ESS
        {"AT5 ALERTING channel state 1 sending", at5_ie_type_eval, [] { from_cc(); call_in(1); }, 0x01, 0x18, 'M'},
        {"AT5 ALERTING channel state 4 receiving", at5_ie_type_eval, [] { from_dl(); call_in(4); }, 0x01, 0x18, 'M'},
        {"AT5 ALERTING channel state 1 receiving", at5_ie_type_eval, [] { from_dl(); call_in(1); }, 0x01, 0x18, 'O'},
        {"AT5 SETUP originating appearance on speech", at5_ie_type_eval, [] { from_cc(); core.subscription = 1; i_bc[0].transfer_capability = 0; }, 0x05, 0x23, 'M'},
        {"AT5 SETUP endpoint with SPID", at5_ie_type_eval, [] { from_cc(); core.spid = 1; }, 0x05, 0x26, 'M'},
        {"AT5 SETUP called number with keypad", at5_ie_type_eval, [] { from_cc(); set_ie_i(0, 0x2C); }, 0x05, 0x70, 'X'},
        {"AT5 INFORMATION signal, network-offered call", at5_ie_type_eval, [] { from_dl(); add_call(internal_ref(5, true), 7); core.current = 0; }, 0x7B, 0x34, 'X'},
        {"AT5 INFORMATION signal, our call", at5_ie_type_eval, [] { from_dl(); call_in(3); }, 0x7B, 0x34, 'M'},
        {"AT5 0x96 destination appearance", at5_ie_type_eval, [] { from_dl(); core.subscription = 1; i_assoc_type[0].associated_type = 5; }, 0x96, 0x25, 'M'},
        {"AT5 0xB0 selected appearance without subscription 2", at5_ie_type_eval, [] { from_dl(); }, 0xB0, 0x22, 'X'},
    };
}

class Evaluators : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { use_ets(); }
};

} // namespace

TEST_P(Evaluators, AnswerByTheRules) {
    const ev c = cases()[GetParam()];
    SCOPED_TRACE(c.name);
    new_event('d');
    c.setup();
    EXPECT_EQ(char(c.fn(c.msg, c.id)), char(c.want));
}

INSTANTIATE_TEST_SUITE_P(AllVariants, Evaluators, ::testing::Range(0, int(cases().size())));

TEST(EvaluatorCases, MessagesWithoutACaseAreTableFaults) {
    use_ets();
    new_event('d');
    for (ns_uchar_fct_2u f : {ets_ie_type_eval, ntt_ie_type_eval, vn6_ie_type_eval, au1_ie_type_eval,
                              ni2_ie_type_eval, dms_ie_type_eval, at5_ie_type_eval})
        EXPECT_THROW(f(0x75, 0x28), trapped);
    add_call(internal_ref(5, false), 10);
    core.current = 0;
    EXPECT_THROW(bt2_ie_type_eval(0x75, 0x28), trapped);
    EXPECT_THROW(vn3_ie_type_eval(0x4D, 0x1C), trapped);
}
