// VN6 calls on a basic-rate point-to-point access (and primary rate where
// the variant differs): the states it shares with ETSI reached the ETSI
// way, every call timer in every state, registration, network-specific
// facilities and their answers, the user-facility permission of a call,
// and the restart that management asks for.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "vn6_hkt_paths.h"
#include "stack/ns/europe/vn_csc.h"
#include "stack/ns/europe/vn_tables.h"
#include "stack/ns/ns_inst.h"

using namespace etsi_test;
using namespace vn6_hkt_test;

namespace {

constexpr int FREED = -1;

// The user facility (codeset 6) as the network sends it, and in a primitive.
const bytes IE_USER_FAC = {0x9E, 0x7A, 0x02, 0x41, 0x07};
void fill_user_fac()
{
    static uint8_t text[] = {0x07};
    ie_implicit_val_x(6, VN_IE_USER_FAC, 0);
    set_ie_i(6, VN_IE_USER_FAC);
    i_user_fac[0].protocol_discriminator = 0x41;
    i_user_fac[0].length = 1;
    i_user_fac[0].text = text;
}

// The network-specific facility of a request: state A, the code given.
void fill_facility(uint8_t code)
{
    ie_implicit_val_x(0, VN_IE_SPF_FAC, 0);
    set_ie_i(0, VN_IE_SPF_FAC);
    i_spf_fac[0].network_identification_length = 0;
    i_spf_fac[0].facility_state = 'A';
    i_spf_fac[0].facility_code = code;
}

// The one answer to a primitive the call may no longer send with the
// user facility: error 112 naming element 0x7A in codeset 0, nothing to
// the network.
void expect_user_fac_refused(env& e)
{
    std::vector<out> v = e.take();
    ASSERT_EQ(render(v), "C:?p");
    EXPECT_EQ(bytes(v[0].data.begin(), v[0].data.begin() + 6), (bytes{112, 0, 0x7A, 0, 0, 0}));
}

uint8_t incoming_with(env& e, std::initializer_list<bytes> extra)
{
    e.from_net(setup_in(extra));
    e.take();
    return IN0;
}

} // namespace

TEST(Vn6Calls, OutgoingToActiveAndClearedByTheNetwork)
{
    env e(vn6());
    e.from_cc('A', OUT0, conn_rq());
    EXPECT_EQ(e.step(), "N:SETUP");
    e.from_net(msg(0x02, cr(e, OUT0), {IE_CHAN_B1}));
    EXPECT_EQ(e.step(), "C:n");
    e.from_net(msg(0x01, cr(e, OUT0)));
    EXPECT_EQ(e.step(), "C:g");
    e.from_net(msg(0x07, cr(e, OUT0)));
    EXPECT_EQ(e.step(), "C:b N:CONNECT_ACK");
    EXPECT_EQ(state_of(e, OUT0), 10);
    e.from_net(msg(0x45, cr(e, OUT0), {ie_cause(0x90)}));
    EXPECT_EQ(e.step(), "C:c");
    e.from_cc('D', OUT0, body('D'));
    EXPECT_EQ(e.step(), "N:RELEASE");
    e.from_net(msg(0x5A, cr(e, OUT0)));
    EXPECT_EQ(e.step(), "C:d");
    EXPECT_EQ(state_of(e, OUT0), FREED);
}

// The user-facility permission: granted by the SETUP, lost for good once
// a message or an answer goes without the element.
TEST(Vn6Calls, UserFacilityOnlyWhileTheSetupGrantedIt)
{
    {
        env e(vn6());
        uint8_t id = incoming_with(e, {});
        e.from_cc('B', id, body('B', fill_user_fac));
        expect_user_fac_refused(e);
        EXPECT_EQ(state_of(e, id), 6);
        e.from_cc('B', id, body('B'));
        EXPECT_EQ(e.step(), "N:CONNECT");
        EXPECT_EQ(state_of(e, id), 8);
    }
    {
        env e(vn6());
        uint8_t id = incoming_with(e, {IE_USER_FAC});
        e.from_cc('G', id, body('G', fill_user_fac));
        EXPECT_EQ(e.step(), "N:ALERTING");
        EXPECT_EQ(state_of(e, id), 7);
    }
    {
        env e(vn6());
        uint8_t id = incoming_with(e, {IE_USER_FAC});
        e.from_cc('G', id, body('G'));
        EXPECT_EQ(e.step(), "N:ALERTING");
        EXPECT_EQ(e.call(id)->work_a[NS_WA_UFAC_FLAG], 0);
    }
}

TEST(Vn6Calls, ClearingAnOfferedCallWithUserUserSendsReleaseUnderT308)
{
    {
    env e(vn6());
    uint8_t id = incoming_with(e, {IE_UUI});
    e.from_cc('C', id, body('C', [] {
        fill_cause(1, 0);
        static uint8_t hi[] = "hi";
        ie_implicit_val_x(0, NS_IE_UUI, 0);
        set_ie_i(0, NS_IE_UUI);
        i_uui[0].protocol_discriminator = 4;
        i_uui[0].length = 2;
        i_uui[0].text = hi;
    }));
    EXPECT_EQ(e.step(), "N:RELEASE");
    EXPECT_EQ(state_of(e, id), 19);
    e.elapse(3900);
    EXPECT_EQ(e.step(), "");
    e.elapse(200);   // T308: 4 s, the RELEASE once more
    EXPECT_EQ(e.step(), "N:RELEASE");
    e.from_net(msg(0x5A, cr(e, id)));
    EXPECT_EQ(e.step(), "C:d");
    EXPECT_EQ(state_of(e, id), FREED);
    }
    // Without user-user the ETSI clearing: RELEASE COMPLETE at once.
    env f(vn6());
    uint8_t id = incoming_with(f, {});
    f.from_cc('C', id, clear_rq(1, 0));
    EXPECT_EQ(f.step(), "N:REL_COMP C:d");
}

TEST(Vn6Calls, FacilitiesAnsweredOnlyWhenOutstanding)
{
    env e(vn6());
    uint8_t id = reach(e, 10);
    // No facility outstanding: the acknowledgement is unexpected.
    e.from_net(msg(0x6A, cr(e, id)));
    EXPECT_EQ(e.step(), "N:STATUS");
    e.from_cc('K', id, body('K', [] { fill_facility(25); }));
    EXPECT_EQ(e.step(), "N:FACILITY");
    const out* f = e.last_to_net();
    ASSERT_NE(f, nullptr);
    EXPECT_NE(std::string(f->data.begin(), f->data.end()).find("*25#"), std::string::npos);
    e.from_net(msg(0x72, cr(e, id), {ie_cause(0xA2)}));
    EXPECT_EQ(e.step(), "C:w");
    e.from_net(msg(0x72, cr(e, id), {ie_cause(0xA2)}));
    EXPECT_EQ(e.step(), "N:STATUS");
    // A FACILITY from the network is no answer here.
    EXPECT_EQ(state_of(e, id), 10);
}

TEST(Vn6Calls, RegistrationAnsweredRefusedOrTimedOut)
{
    struct rcase { const char* name; uint8_t answer; };
    for (const rcase& c : {rcase{"acknowledged", 0x6C}, rcase{"refused", 0x74}, rcase{"no answer", 0}}) {
        SCOPED_TRACE(c.name);
        env e(vn6());
        // The request: state A, code 21, the 9-byte gap, the count of
        // digits, the digits and their closing 0.
        bytes rq = body('L', [] { fill_facility(21); });
        rq.resize(rq[2] + 3u);   // chain, state, code of the last row
        append(rq, bytes(9, 0xFF));
        append(rq, bytes{7, '0', '1', '2', '3', '4', '5', '6', 0});
        e.from_cc('L', OUT0, rq);
        EXPECT_EQ(e.step(), "N:REGISTER");
        EXPECT_EQ(state_of(e, OUT0), VN_CALL_REGISTRATION);
        if (c.answer == 0x6C) {
            e.from_net(msg(0x6C, cr(e, OUT0), {{0x20, 0x04, 0x00, '2', '1', '#'}}));
        } else if (c.answer == 0x74) {
            e.from_net(msg(0x74, cr(e, OUT0), {ie_cause(0xB2)}));
        } else {
            e.elapse(9900);
            EXPECT_EQ(e.step(), "");
            e.elapse(200);
        }
        EXPECT_EQ(e.step(), "C:x");
        EXPECT_EQ(state_of(e, OUT0), FREED);
        if (!c.answer) {
            const out* p = e.last_to_cc();
            ASSERT_NE(p, nullptr);
            // Class 8 value 15, the registration state as diagnostic.
            prim_cause pc = cause_in_primitive(p->data, 0);
            EXPECT_EQ(pc.cause, 0x8F);
            ASSERT_FALSE(pc.diag.empty());
            EXPECT_EQ(pc.diag[0], VN_CALL_REGISTRATION);
        }
    }
}

TEST(Vn6Calls, OfferNobodyTakesUpIsNotAnsweredOnPrimaryRate)
{
    env e(vn6(NS_PRI));
    e.from_net({0x08, 0x02, 0x05, 0x00, 0x05, 0x04, 0x03, 0x80, 0x90, 0xA3, 0x18, 0x03, 0xA9, 0x83, 0x81});
    EXPECT_EQ(e.step(), "C:a");
    e.elapse(1100);
    EXPECT_EQ(e.step(), "C:d");
    EXPECT_EQ(state_of(e, IN0), FREED);
}

TEST(Vn6Calls, RestartFromManagementIsDoneAtOnce)
{
    env e(vn6());
    uint8_t id = reach(e, 10);
    e.from_mns('C');
    EXPECT_EQ(e.step(), "M:c");
    EXPECT_EQ(state_of(e, id), 10);
}

// Every call timer in every state: what a state lists is handled there,
// any other expiry is logged and ignored, none ends the daemon.
namespace {

constexpr uint8_t VN6_CALL_TIMER_ROWS = 19;

struct timer_case { uint8_t state, row; };

std::vector<timer_case> cases()
{
    std::vector<timer_case> v;
    for (uint8_t s : REFERENCE_STATES)
        for (uint8_t r = 0; r < VN6_CALL_TIMER_ROWS; ++r) v.push_back({s, r});
    return v;
}

class Vn6EveryTimer : public ::testing::TestWithParam<timer_case> {};

} // namespace

TEST_P(Vn6EveryTimer, HandledOrIgnored)
{
    const timer_case tc = GetParam();
    env e(vn6());
    expect_expiry_handled_or_ignored(e, tc.state, tc.row, reference_timers_handled_in(tc.state, VN6_T309).count(tc.row) != 0, ETS_T322);
}

INSTANTIATE_TEST_SUITE_P(Vn6, Vn6EveryTimer, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<timer_case>& i) {
                             return "U" + std::to_string(i.param.state) + "_row" + std::to_string(i.param.row);
                         });

// A cause's class and value are taken unchecked: cause 52 (class 3, value
// 4) reaches call control, and the RELEASE is a normal one (ETSI takes the
// cause as missing: #31 up, #100 in the RELEASE).
TEST(Vn6Calls, DisconnectCauseTakenUnchecked)
{
    env e(vn6());
    uint8_t id = reach(e, 10);
    e.from_net(msg(0x45, cr(e, id), {ie_cause(0xB4)}));
    std::vector<out> v = e.take();
    ASSERT_EQ(render(v), "C:c");
    EXPECT_EQ(cause_in_primitive(v[0].data, 0).cause, 52);
    EXPECT_EQ(e.errors_reported(), "");
    e.from_cc('D', id, body('D'));
    v = e.take();
    ASSERT_EQ(render(v), "N:RELEASE");
    EXPECT_EQ(cause_in(v[0].data), 16);
}


// The answers of state 6 that can carry the user facility (connection and
// clearing) are refused after a SETUP without it; the offer stands.
TEST(Vn6Calls, OfferedCallRefusesTheUserFacilityInEveryAnswer)
{
    for (uint8_t code : {'B', 'C'}) {
        SCOPED_TRACE(std::string(1, char(code)));
        env e(vn6());
        uint8_t id = incoming_with(e, {});
        e.from_cc(code, id, body(code, [code] {
            if (code == 'C') fill_cause(1, 0);
            fill_user_fac();
        }));
        expect_user_fac_refused(e);
        EXPECT_EQ(state_of(e, id), 6);
    }
}

// A call placed by call control never had the user facility (its request
// cannot carry it): a clearing that carries it is refused.
TEST(Vn6Calls, OutgoingCallNeverMaySendTheUserFacility)
{
    env e(vn6());
    uint8_t id = reach(e, 10);
    e.from_cc('C', id, body('C', [] {
        fill_cause(1, 0);
        fill_user_fac();
    }));
    const std::string s = e.step();
    EXPECT_EQ(s.find("N:DISCONNECT"), std::string::npos) << s;
    EXPECT_NE(s.find("C:?p"), std::string::npos) << s;
}

// In each state that takes them: a second request while one is
// outstanding is reported; a FACILITY from the network is no answer; the
// acknowledgement answers the one outstanding and no more.
TEST(Vn6Calls, FacilityAnswersInEveryStateThatTakesThem)
{
    for (uint8_t st : {10, 11, 12, 15, 19}) {
        SCOPED_TRACE(int(st));
        env e(vn6());
        uint8_t id = reach(e, st);
        e.from_cc('K', id, body('K', [] { fill_facility(25); }));
        EXPECT_EQ(e.step(), "N:FACILITY");
        e.from_cc('K', id, body('K', [] { fill_facility(26); }));
        EXPECT_EQ(e.step(), "C:?f N:FACILITY");
        e.from_net(msg(0x62, cr(e, id), {IE_FACILITY}));
        EXPECT_EQ(e.step(), "N:STATUS");
        e.from_net(msg(0x6A, cr(e, id)));
        EXPECT_EQ(e.step(), "C:w");
        e.from_net(msg(0x6A, cr(e, id)));
        EXPECT_EQ(e.step(), "N:STATUS");
        EXPECT_EQ(state_of(e, id), st);
    }
}

// T309: with the data link lost and not re-established, the active call
// is kept 90 s, then cleared.
TEST(Vn6Calls, LinkLossKeepsTheActiveCallForT309)
{
    env e(vn6());
    uint8_t id = reach(e, 10);
    e.answer_establish(false);
    e.link_down();
    EXPECT_EQ(e.step(), "D:A");
    e.elapse(89900);
    EXPECT_EQ(e.step(), "");
    EXPECT_EQ(state_of(e, id), 10);
    e.elapse(200);
    EXPECT_EQ(e.step(), "C:d");
    EXPECT_EQ(state_of(e, id), FREED);
}
