// NTT calls through their states: set-up both ways with the set-up
// supervision timer, the timers of each state, clearing from either side,
// the events NTT treats otherwise than the reference (STATUS, RESTART,
// INFORMATION with the dummy call reference, suspend and resume by
// connection mode), the facility exchange and the network's hold and
// reconnect.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "ntt_env.h"
#include "stack/ns/asia/ntt_csc.h"
#include "stack/ns/ns_inst.h"

using namespace ntt_test;

namespace {

constexpr int FREED = -1;

std::string hex_prefix(const bytes& b, size_t n)
{
    std::string s;
    char t[4];
    for (size_t i = 0; i < n && i < b.size(); ++i) {
        std::snprintf(t, sizeof t, i ? " %02X" : "%02X", b[i]);
        s += t;
    }
    return s;
}

struct step {
    std::function<void(env&, uint8_t)> act;
    std::string expect;
    int state;
    int net_cause = -1;   // of the last message to the network, -1 unchecked
    int cc_cause = -1;    // of the last primitive (its cause row), -1 unchecked
    int hold = -1;        // hold sub-state after the step, -1 unchecked
};

step carrying(step s, int net_cause, int cc_cause = -1)
{
    s.net_cause = net_cause;
    s.cc_cause = cc_cause;
    return s;
}
step holding(step s, int hold)
{
    s.hold = hold;
    return s;
}

step cc(uint8_t code, std::function<bytes()> b, std::string expect, int state)
{
    return {[code, b](env& e, uint8_t id) { e.from_cc(code, id, b ? b() : bytes{}); }, std::move(expect), state};
}
step net(uint8_t type, std::vector<bytes> ies, std::string expect, int state)
{
    return {[type, ies](env& e, uint8_t id) {
                bytes m = ntt_msg(type, cr(e, id));
                for (const bytes& x : ies) append(m, x);
                e.from_net(m);
            },
            std::move(expect), state};
}
step raw(std::function<bytes()> m, std::string expect, int state)
{
    return {[m](env& e, uint8_t) { e.from_net(m()); }, std::move(expect), state};
}
step wait(uint32_t ms, std::string expect, int state)
{
    return {[ms](env& e, uint8_t) { e.elapse(ms); }, std::move(expect), state};
}

std::function<bytes()> B(uint8_t code) { return [code] { return body(code); }; }
std::function<bytes()> CLEAR(uint8_t c, uint8_t v) { return [c, v] { return clear_rq(c, v); }; }
std::function<bytes()> FAC_RQ(uint8_t sid) { return [sid] { return facility_rq(sid); }; }
std::function<bytes()> FAC_RS(uint8_t sid) { return [sid] { return facility_rs(sid); }; }

// Primitive rows of the cause: CLEAR_IN and CLEAR_CO row 0, SUSPEND_CO 1.
uint8_t cause_row(uint8_t code) { return code == 'f' ? 1 : 0; }

const ntt_access P2P{NS_BRI, 1, 0};
const ntt_access P2P_SUB{NS_BRI, 1, 0x02};
const ntt_access MULTI{NS_BRI, 2, 0x40};
const ntt_access PRI{NS_PRI, 1, 0};

struct scenario {
    const char* name;
    ntt_access a;
    uint8_t from_state;   // 0: the steps start from nothing
    uint8_t conn_id;      // when from_state is 0
    std::vector<step> steps;
};

const bytes IE_PROGRESS = {0x1E, 0x02, 0x82, 0x88};   // in-band information
const bytes IE_PROGRESS_1 = {0x1E, 0x02, 0x82, 0x81};

const std::vector<scenario>& scenarios()
{
    static const std::vector<scenario> s = {
        // Outgoing
        {"out U1 U3 U4 U10", P2P, 0, OUT0, {
            cc('A', ntt_conn_rq, "N:SETUP", 1),
            net(0x02, {IE_CHAN_B1}, "C:n", 3),
            net(0x01, {}, "C:g", 4),
            net(0x07, {}, "C:b N:CONNECT_ACK", 10),
            wait(60000, "", 10)}},
        {"U1 CONNECT stops the supervision", P2P, 1, 0, {
            net(0x07, {}, "C:b N:CONNECT_ACK", 10),
            wait(60000, "", 10)}},
        {"U1 ALERTING", P2P, 1, 0, {net(0x01, {}, "C:g", 4)}},
        {"U1 T303 once: no second SETUP", P2P, 1, 0, {
            carrying(wait(5000, "N:REL_COMP C:d", FREED), -1, 0x83),
            wait(60000, "", FREED)}},
        {"U1 SETUP ACKNOWLEDGE is not NTT's", P2P, 1, 0, {net(0x0D, {IE_CHAN_B1}, "N:STATUS", 1)}},
        {"U3 T310, T305, T308 twice", P2P, 3, 0, {
            carrying(wait(45000, "N:DISCONNECT", 11), 102),
            carrying(wait(30000, "N:RELEASE", 19), 102),
            wait(4000, "N:RELEASE", 19),
            carrying(wait(4000, "C:d", FREED), -1, 0x88)}},
        {"U3 PROGRESS stops T310, the supervision ends the call", P2P, 3, 0, {
            net(0x03, {IE_PROGRESS_1}, "C:p", 3),
            carrying(wait(50000, "N:DISCONNECT", 11), 16)}},
        {"U3 PROGRESS of in-band information leaves T310 running", P2P, 3, 0, {
            net(0x03, {IE_PROGRESS}, "C:p", 3),
            carrying(wait(45000, "N:DISCONNECT", 11), 102)}},
        {"U3 CONNECT", P2P, 3, 0, {net(0x07, {}, "C:b N:CONNECT_ACK", 10), wait(60000, "", 10)}},
        {"U4 alerting 50 s", P2P, 4, 0, {
            carrying(wait(50000, "N:DISCONNECT", 11), 16),
            carrying(wait(30000, "N:RELEASE", 19), 16)}},
        // The supervision runs from the request; the two messages that bring
        // the call here took a 50 ms tick each.
        {"U4 supervision at its 50 s", P2P, 4, 0, {
            wait(49800, "", 4),
            carrying(wait(100, "N:DISCONNECT", 11), 16)}},
        {"U4 CONNECT", P2P, 4, 0, {net(0x07, {}, "C:b N:CONNECT_ACK", 10), wait(60000, "", 10)}},
        {"U4 PROGRESS", P2P, 4, 0, {net(0x03, {IE_PROGRESS}, "C:p", 4)}},
        // Incoming
        {"in U6 U7 U8 U10", P2P, 0, IN0, {
            raw([] { return ntt_msg(0x05, NET_CR, {IE_BC_SPEECH_MU, IE_CHAN_B1}); }, "C:a", 6),
            cc('G', B('G'), "N:ALERTING", 7),
            cc('B', B('B'), "N:CONNECT", 8),
            net(0x0F, {}, "C:b", 10)}},
        {"U6 call proceeding U9 alerting", P2P, 6, 0, {
            cc('N', B('N'), "N:CALL_PROC", 9),
            cc('G', B('G'), "N:ALERTING", 7)}},
        {"U9 CONN_RS, PROGRESS_RQ", P2P, 9, 0, {
            cc('P', progress_rq, "N:PROGRESS", 9),
            cc('B', B('B'), "N:CONNECT", 8)}},
        {"U6 T300 on basic rate", P2P, 6, 0, {carrying(wait(3000, "C:d", FREED), -1, 0x80)}},
        {"U6 T300 on primary rate", PRI, 6, 0, {carrying(wait(3000, "N:REL_COMP C:d", FREED), 88, 0x80)}},
        {"U6 SETUP_ACK_RQ is not NTT's", P2P, 6, 0, {cc('O', {}, "C:?a", 6)}},
        {"U7 CONN_RS", P2P, 7, 0, {cc('B', B('B'), "N:CONNECT", 8)}},
        {"U8 T313, T305", P2P, 8, 0, {
            carrying(wait(4000, "N:DISCONNECT", 11), 102),
            carrying(wait(30000, "N:RELEASE", 19), 102)}},
        // Clearing
        {"CLEAR_RQ, RELEASE", P2P, 10, 0, {
            cc('C', CLEAR(1, 0), "N:DISCONNECT", 11),
            carrying(net(0x4D, {}, "C:d N:REL_COMP", FREED), 16)}},
        {"DISCONNECT, CLEAR_RS, RELEASE COMPLETE", P2P, 10, 0, {
            net(0x45, {ie_cause(0x90)}, "C:c", 12),
            cc('D', B('D'), "N:RELEASE", 19),
            net(0x5A, {}, "C:d", FREED)}},
        {"clearing collision in U11", P2P, 11, 0, {net(0x45, {ie_cause(0x90)}, "C:c N:RELEASE", 19)}},
        {"CLEAR_RQ of an offered call, cause 19", P2P, 6, 0, {
            carrying(cc('C', CLEAR(1, 3), "N:REL_COMP C:d", FREED), 19)}},
        {"CLEAR_RQ in U12 is unexpected", P2P, 12, 0, {cc('C', CLEAR(1, 0), "C:?f", 12)}},
        {"CLEAR_RS in U19 is unexpected", P2P, 19, 0, {cc('D', B('D'), "C:?f", 19)}},
        {"U19 T308 twice", P2P, 19, 0, {
            wait(4000, "N:RELEASE", 19),
            carrying(wait(4000, "C:d", FREED), -1, 0x88)}},
        {"RELEASE in U11", P2P, 11, 0, {net(0x4D, {}, "C:d N:REL_COMP", FREED)}},
        // Global events
        {"STATUS ENQUIRY", P2P, 10, 0, {carrying(net(0x75, {}, "N:STATUS", 10), 30)}},
        {"STATUS state 0 in U10 clears nothing", P2P, 10, 0, {
            net(0x7D, {ie_cause(0x9E), ie_call_state(0)}, "", 10)}},
        {"STATUS state 0, cause 96, clears", P2P, 10, 0, {
            carrying(net(0x7D, {ie_cause(0xE0), ie_call_state(0)}, "N:REL_COMP C:d", FREED), 96)}},
        {"STATUS state 0 in U19 clears silently", P2P, 19, 0, {
            net(0x7D, {ie_cause(0x9E), ie_call_state(0)}, "C:d", FREED)}},
        {"STATUS another state, cause 30", P2P, 4, 0, {
            net(0x7D, {ie_cause(0x9E), ie_call_state(10)}, "", 4)}},
        {"STATUS another state, cause 101 is not cleared", P2P, 4, 0, {
            net(0x7D, {ie_cause(0xE5), ie_call_state(10)}, "", 4)}},
        {"STATUS_ENQ_RQ, T322 stopped by STATUS", P2P, 10, 0, {
            cc('T', {}, "N:STATUS_ENQ", 10),
            net(0x7D, {ie_cause(0x9E), ie_call_state(10)}, "", 10),
            wait(5000, "", 10)}},
        {"T322 runs out unanswered", P2P, 10, 0, {
            cc('T', {}, "N:STATUS_ENQ", 10),
            wait(3900, "", 10),
            cc('T', {}, "", 10),
            wait(100, "", 10),
            cc('T', {}, "N:STATUS_ENQ", 10)}},
        {"STATUS another state, cause 97, clears", P2P, 4, 0, {
            carrying(net(0x7D, {ie_cause(0xE1), ie_call_state(10)}, "N:REL_COMP C:d", FREED), 97)}},
        {"INFORMATION", P2P, 10, 0, {net(0x7B, {}, "C:e", 10)}},
        {"INFORMATION with a called number is unexpected", P2P, 10, 0, {
            net(0x7B, {{0x70, 0x02, 0x80, '1'}}, "N:STATUS", 10)}},
        {"INFORMATION in U19 is dropped", P2P, 19, 0, {net(0x7B, {}, "", 19)}},
        {"INFORMATION in U6 is unexpected", P2P, 6, 0, {net(0x7B, {}, "N:STATUS", 6)}},
        {"INFO_RQ", P2P, 10, 0, {cc('E', B('E'), "N:INFO", 10)}},
        {"INFO_RQ with a called number is unexpected", P2P, 10, 0, {
            cc('E', [] { return info_rq("1", false); }, "C:?f", 10)}},
        {"INFO_RQ in U19 is unexpected", P2P, 19, 0, {cc('E', B('E'), "C:?f", 19)}},
        {"USER INFORMATION both ways, no limit", P2P, 10, 0, {
            cc('M', user_info_rq, "N:USER_INFO", 10),
            cc('M', user_info_rq, "N:USER_INFO", 10),
            cc('M', user_info_rq, "N:USER_INFO", 10),
            net(0x20, {IE_UUI}, "C:m", 10),
            net(0x20, {IE_UUI}, "C:m", 10),
            net(0x20, {IE_UUI}, "C:m", 10)}},
        {"NOTIFY both ways", P2P, 10, 0, {
            cc('Z', notify_rq, "N:NOTIFY", 10),
            net(0x6E, {{0x27, 0x01, 0x81}}, "C:z", 10)}},
        {"U10 T309 after the data link failed", P2P, 10, 0, {
            {[](env& e, uint8_t) { e.answer_establish(false); e.link_down(); }, "D:A", 10},
            wait(89900, "", 10),
            carrying(wait(100, "C:d", FREED), -1, 0x1B)}},
        // Facility exchange
        {"facility in U10", P2P, 10, 0, {
            cc('K', FAC_RQ('2'), "N:FACILITY", 10),
            cc('K', FAC_RQ('2'), "C:?f", 10),
            net(0x62, {IE_FACILITY_RESULT}, "C:w", 10),
            net(0x62, {IE_FACILITY_RESULT}, "N:STATUS", 10)}},
        {"facility request of another service in U10 is unexpected", P2P, 10, 0, {
            cc('K', FAC_RQ('m'), "C:?f", 10)}},
        {"facility request of another service in U9 is dropped", P2P, 9, 0, {cc('K', FAC_RQ('m'), "", 9)}},
        {"facility in U9, answered in U11", P2P, 9, 0, {
            cc('K', FAC_RQ('2'), "N:FACILITY", 9),
            cc('B', B('B'), "N:CONNECT", 8),
            net(0x0F, {}, "C:b", 10),
            cc('C', CLEAR(1, 0), "N:DISCONNECT", 11),
            net(0x62, {IE_FACILITY_RESULT}, "C:w", 11)}},
        {"facility in U12 and U19", P2P, 12, 0, {
            cc('K', FAC_RQ('2'), "N:FACILITY", 12),
            cc('D', B('D'), "N:RELEASE", 19),
            net(0x62, {IE_FACILITY_RESULT}, "C:w", 19)}},
        // Hold and reconnect
        {"HOLD, accepted, RECONNECT, accepted", P2P_SUB, 10, 0, {
            holding(net(0x24, {}, "C:k", 10), 1),
            holding(cc('W', FAC_RS('m'), "N:HOLD_ACK", 10), 2),
            holding(net(0x31, {}, "C:k", 10), 3),
            holding(cc('W', FAC_RS('w'), "N:RETRIEVE_ACK", 10), 0)}},
        {"HOLD refused; RECONNECT refused keeps it held", P2P_SUB, 10, 0, {
            holding(net(0x24, {}, "C:k", 10), 1),
            holding(cc('W', FAC_RS('n'), "N:HOLD_REJ", 10), 0),
            holding(net(0x24, {}, "C:k", 10), 1),
            holding(cc('W', FAC_RS('m'), "N:HOLD_ACK", 10), 2),
            holding(net(0x31, {}, "C:k", 10), 3),
            holding(cc('W', FAC_RS('x'), "N:RETRIEVE_REJ", 10), 2)}},
        {"HOLD without a subscription is unexpected", P2P, 10, 0, {holding(net(0x24, {}, "N:STATUS", 10), 0)}},
        {"RECONNECT with nothing held is unexpected", P2P_SUB, 10, 0, {holding(net(0x31, {}, "N:STATUS", 10), 0)}},
        {"HOLD twice", P2P_SUB, 10, 0, {
            net(0x24, {}, "C:k", 10),
            holding(net(0x24, {}, "N:STATUS", 10), 1)}},
        {"answers out of turn", P2P_SUB, 10, 0, {
            cc('W', FAC_RS('m'), "C:?f", 10),
            cc('W', FAC_RS('w'), "C:?f", 10),
            holding(cc('W', FAC_RS('2'), "", 10), 0)}},
        // Suspend and resume: basic rate, multipoint only
        {"SUSPEND_RQ, SUSPEND ACKNOWLEDGE", MULTI, 10, 0, {
            cc('H', B('H'), "N:SUSPEND", 15),
            net(0x2D, {}, "C:f", FREED)}},
        {"HOLD in U15 is SUSPEND ACKNOWLEDGE", MULTI, 15, 0, {net(0x24, {}, "C:f", FREED)}},
        {"SUSPEND_RQ, SUSPEND REJECT", MULTI, 10, 0, {
            cc('H', B('H'), "N:SUSPEND", 15),
            net(0x21, {ie_cause(0xA2)}, "C:f", 10)}},
        {"U15 T319", MULTI, 15, 0, {carrying(wait(4000, "C:f", 10), -1, 0x66)}},
        {"SUSPEND_RQ point-to-point is unexpected", P2P, 10, 0, {cc('H', B('H'), "C:?f", 10)}},
        {"SUSPEND_RQ on primary rate is unexpected", PRI, 10, 0, {cc('H', B('H'), "C:?f", 10)}},
        {"SUSPEND_RQ while held is unexpected", {NS_BRI, 2, 0x40}, 10, 0, {
            net(0x24, {}, "C:k", 10),
            cc('W', FAC_RS('m'), "N:HOLD_ACK", 10),
            cc('H', B('H'), "C:?f", 10)}},
        {"RESUME_RQ, RESUME ACKNOWLEDGE", MULTI, 0, OUT0, {
            cc('I', B('I'), "N:RESUME", 17),
            net(0x2E, {IE_CHAN_B1}, "C:v", 10)}},
        {"RESUME_RQ, RESUME REJECT", MULTI, 0, OUT0, {
            cc('I', B('I'), "N:RESUME", 17),
            net(0x22, {ie_cause(0xA2)}, "C:v", FREED)}},
        {"U17 T318", MULTI, 17, 0, {carrying(wait(4000, "C:v N:RELEASE", 19), 102)}},
        {"U17 DISCONNECT", MULTI, 17, 0, {carrying(net(0x45, {ie_cause(0x90)}, "C:c N:RELEASE", 19), 16)}},
        {"RESUME_RQ point-to-point is unexpected", P2P, 0, OUT0, {cc('I', B('I'), "C:?f", FREED)}},
    };
    return s;
}

} // namespace

TEST(NttCalls, EveryStateWithItsEvents)
{
    for (const scenario& sc : scenarios()) {
        SCOPED_TRACE(sc.name);
        env e(ntt_config(sc.a));
        subscribe(e, sc.a.subscription);
        uint8_t id = sc.from_state ? ntt_reach(e, sc.from_state, sc.a) : sc.conn_id;
        for (size_t i = 0; i < sc.steps.size(); ++i) {
            const step& st = sc.steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            st.act(e, id);
            EXPECT_EQ(e.step(), st.expect);
            EXPECT_EQ(state_of(e, id), st.state);
            if (st.net_cause >= 0) {
                const out* o = e.last_to_net();
                EXPECT_NE(o, nullptr);
                if (o) { EXPECT_EQ(cause_in(o->data), st.net_cause); }
            }
            if (st.cc_cause >= 0) {
                const out* o = e.last_to_cc();
                EXPECT_NE(o, nullptr);
                if (o) { EXPECT_EQ(cause_in_primitive(o->data, cause_row(o->code)).cause, st.cc_cause); }
            }
            if (st.hold >= 0) {
                ns_call* c = e.call(id);
                EXPECT_NE(c, nullptr);
                if (c) { EXPECT_EQ(c->work_a[NS_WA_SUB_STATE], st.hold); }
            }
        }
    }
}

// HOLD and RECONNECT reach call control as SPF_FACILITY_IN with their
// service identifier; the facility result as SPF_FACILITY_CO with '2'.
// Each call timer runs its full time.
TEST(NttCalls, TimersExpireAtTheirDuration)
{
    // The case's argument: 0 point-to-point, 1 multipoint.
    const auto access = [](uint8_t multi) { return multi ? MULTI : P2P; };
    expect_timers_run_their_duration(
        {
            {"T300", 0, 6, 3000, "C:d", FREED},
            {"T303", 0, 1, 5000, "N:REL_COMP C:d", FREED},
            {"T305", 0, 11, 30000, "N:RELEASE", 19},
            {"T308", 0, 19, 4000, "N:RELEASE", 19},
            {"T310", 0, 3, 45000, "N:DISCONNECT", 11},
            {"T313", 0, 8, 4000, "N:DISCONNECT", 11},
            {"T318", 1, 17, 4000, "C:v N:RELEASE", 19},
            {"T319", 1, 15, 4000, "C:f", 10},
        },
        [=](uint8_t multi) { return ntt_config(access(multi)); },
        [=](env& e, uint8_t state, uint8_t multi) { return ntt_reach(e, state, access(multi)); });
}

TEST(NttCalls, ServiceIdentifiersToCallControl)
{
    const ntt_access a = P2P_SUB;
    env e(ntt_config(a));
    subscribe(e, a.subscription);
    uint8_t id = ntt_reach(e, 10, a);
    e.from_net(ntt_msg(0x24, cr(e, id)));
    const out* o = e.last_to_cc();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->code, NTT_SPF_FACILITY_IN);
    EXPECT_EQ(service_id_in(o->data), 'l');
    e.from_cc('W', id, facility_rs('m'));
    e.from_net(ntt_msg(0x31, cr(e, id)));
    o = e.last_to_cc();
    EXPECT_EQ(service_id_in(o->data), 'v');
    e.from_cc('K', id, facility_rq('2'));
    e.from_net(ntt_msg(0x62, cr(e, id), {IE_FACILITY_RESULT}));
    o = e.last_to_cc();
    EXPECT_EQ(o->code, NTT_SPF_FACILITY_CO);
    EXPECT_EQ(service_id_in(o->data), '2');
}

// The bearer's transfer capability is kept for the feature check.
TEST(NttCalls, BearerKeptForTheFeatureCheck)
{
    env e(ntt_config(P2P));
    e.from_cc('A', OUT0, ntt_conn_rq());
    ns_call* c = e.call(OUT0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->work_b[NS_WB_BEARER], 0);
    e.from_net(ntt_msg(0x05, NET_CR, {{0x04, 0x02, 0x88, 0x90}, IE_CHAN_B1}));
    c = e.call(IN0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->work_b[NS_WB_BEARER], 8);
}

// INFORMATION with the dummy call reference, both ways, by subscription.
TEST(NttCalls, DummyCallReferenceInformation)
{
    const bytes dummy_info = {0x08, 0x00, 0x7B};
    for (uint8_t sub : {0, 0x02}) {
        SCOPED_TRACE(int(sub));
        env e(ntt_config(P2P));
        subscribe(e, sub);
        e.from_net(dummy_info);
        std::vector<out> v = e.take();
        if (sub) {
            ASSERT_EQ(render(v), "C:e");
            EXPECT_EQ(v[0].conn_id, NS_NO_CALL_CONN_ID);
        } else {
            EXPECT_EQ(render(v), "N:STATUS");   // unexpected
        }
        e.from_cc('E', NS_NO_CALL_CONN_ID, body('E'));
        v = e.take();
        if (sub) {
            ASSERT_EQ(render(v), "N:INFO");
            EXPECT_EQ(hex_prefix(v[0].data, 3), "08 00 7B");
        } else {
            EXPECT_EQ(render(v), "C:?f");
        }
    }
}

// RESTART and RESTART_RQ by connection mode.
TEST(NttCalls, RestartPointToPointOnly)
{
    for (uint8_t mode : {1, 2}) {
        SCOPED_TRACE(int(mode));
        const ntt_access a{NS_BRI, mode, 0};
        env e(ntt_config(a));
        uint8_t id = ntt_reach(e, 10, a);
        e.from_net(ntt_msg(0x46, 0x00, {ie_restart(7)}));
        EXPECT_EQ(e.step(), mode == 1 ? "C:q" : "N:STATUS");
        e.from_cc('Q', id);
        EXPECT_EQ(e.step(), mode == 1 ? "" : "C:?f");
        EXPECT_EQ(state_of(e, id), mode == 1 ? FREED : 10);
    }
}

// A re-established data link leaves every call in its state.
TEST(NttCalls, DataLinkReinitialisationClearsNothing)
{
    env e(ntt_config(P2P));
    uint8_t id = ntt_reach(e, 10, P2P);
    e.link_down();
    e.link_up();
    EXPECT_EQ(state_of(e, id), 10);
}

// The configuration accepts NTT: its call states and call control are built.
TEST(NttCalls, ConfigurationAcceptsTheVariant)
{
    EXPECT_EQ(ns_variant_available(NTT), 1);
}
