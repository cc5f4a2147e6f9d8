// National ISDN-2 and DMS-100 calls through their states on a basic-rate
// point-to-point access (and primary rate where the variants differ):
// set-up both ways, the timers of each state, clearing from either side,
// the events every state treats alike, NI-2 hold, retrieve and key-system
// calls, DMS-100 hold and retrieve requests.
#include <gtest/gtest.h>

#include <functional>

#include "na_env.h"
#include "stack/ns/ns_inst.h"

using namespace na_test;

namespace {

constexpr int FREED = -1;

struct step {
    std::function<void(env&, uint8_t)> act;
    std::string expect;
    int state;
    int net_cause = -1;   // of the last message to the network, -1 unchecked
    int cc_cause = -1;    // of the last primitive (slot 0), -1 unchecked
};

step carrying(step s, int net_cause, int cc_cause = -1)
{
    s.net_cause = net_cause;
    s.cc_cause = cc_cause;
    return s;
}

step cc(uint8_t code, std::function<bytes()> b, std::string expect, int state)
{
    return {[code, b](env& e, uint8_t id) { e.from_cc(code, id, b ? b() : bytes{}); }, std::move(expect), state};
}
step net(uint8_t type, std::vector<bytes> ies, std::string expect, int state)
{
    return {[type, ies](env& e, uint8_t id) {
                bytes m = msg(type, cr(e, id));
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

struct scenario {
    const char* name;
    uint8_t op;
    uint8_t itf;
    uint8_t from_state;   // 0: the steps start from nothing
    uint8_t conn_id;      // when from_state is 0
    std::vector<step> steps;
};

const bytes IE_PROGRESS = {0x1E, 0x02, 0x82, 0x88};   // public network, in-band information

const std::vector<scenario>& scenarios()
{
    static const std::vector<scenario> s = {
        // NI-2 outgoing
        {"ni2 out U1 U3 U4 U10", NI2, NS_BRI, 0, OUT0, {
            cc('A', na_conn_rq, "N:SETUP", 1),
            net(0x02, {IE_CHAN_B1}, "C:n", 3),
            net(0x01, {}, "C:g", 4),
            net(0x07, {}, "C:b N:CONNECT_ACK", 10)}},
        {"ni2 SETUP has no T303", NI2, NS_BRI, 1, 0, {wait(10000, "", 1)}},
        {"ni2 U1 progress, overlap U2", NI2, NS_BRI, 1, 0, {
            net(0x03, {IE_PROGRESS}, "C:p", 1),
            net(0x0D, {IE_CHAN_B1}, "C:o", 2),
            net(0x03, {IE_PROGRESS}, "C:p", 2),
            net(0x01, {}, "C:g", 4)}},
        {"ni2 U2 CONNECT", NI2, NS_BRI, 2, 0, {net(0x07, {}, "C:b N:CONNECT_ACK", 10)}},
        {"ni2 U2 CALL PROCEEDING", NI2, NS_BRI, 2, 0, {net(0x02, {}, "C:n", 3)}},
        {"ni2 U3 CONNECT", NI2, NS_BRI, 3, 0, {net(0x07, {}, "C:b N:CONNECT_ACK", 10)}},
        {"ni2 U1 ALERTING unexpected", NI2, NS_BRI, 1, 0, {net(0x01, {}, "N:STATUS", 1)}},
        // NI-2 incoming
        {"ni2 in U6 U7 U8 U10", NI2, NS_BRI, 0, IN0, {
            raw([] { return na_setup_in(); }, "C:a", 6),
            cc('G', B('G'), "N:ALERTING", 7),
            cc('B', B('B'), "N:CONNECT", 8),
            net(0x0F, {}, "C:b", 10)}},
        {"ni2 U6 call proceeding U9", NI2, NS_BRI, 6, 0, {
            cc('N', B('N'), "N:CALL_PROC", 9),
            cc('G', B('G'), "N:ALERTING", 7)}},
        {"ni2 U9 CONN_RS", NI2, NS_BRI, 9, 0, {cc('B', B('B'), "N:CONNECT", 8)}},
        {"ni2 U6 T300 on basic rate", NI2, NS_BRI, 6, 0, {carrying(wait(1000, "N:REL_COMP C:d", FREED), 88, 0x80)}},
        {"ni2 U8 T313, T305, T308 twice", NI2, NS_BRI, 8, 0, {
            carrying(wait(4000, "N:DISCONNECT", 11), 102),
            carrying(wait(30000, "N:RELEASE", 19), 102),
            wait(4000, "N:RELEASE", 19),
            carrying(wait(4000, "C:d", FREED), -1, 0x88)}},
        // NI-2 clearing
        {"ni2 CLEAR_RQ, RELEASE", NI2, NS_BRI, 10, 0, {
            cc('C', CLEAR(1, 0), "N:DISCONNECT", 11),
            carrying(net(0x4D, {}, "C:d N:REL_COMP", FREED), 16)}},
        {"ni2 DISCONNECT, CLEAR_RS, RELEASE COMPLETE", NI2, NS_BRI, 10, 0, {
            net(0x45, {ie_cause(0x90)}, "C:c", 12),
            cc('D', B('D'), "N:RELEASE", 19),
            net(0x5A, {}, "C:d", FREED)}},
        // The RELEASE carries cause 16 whatever the network's DISCONNECT said.
        {"ni2 clearing collision in U11", NI2, NS_BRI, 11, 0, {
            carrying(net(0x45, {ie_cause(0x91)}, "C:c N:RELEASE", 19), 16)}},
        {"ni2 CLEAR_RQ cause 44 ends the call at once", NI2, NS_BRI, 4, 0, {
            carrying(cc('C', CLEAR(2, 12), "C:d N:REL_COMP", FREED), 44)}},
        {"ni2 CLEAR_RQ in U6", NI2, NS_BRI, 6, 0, {cc('C', CLEAR(1, 1), "N:REL_COMP C:d", FREED)}},
        {"ni2 CLEAR_RQ cause 19 in U6", NI2, NS_BRI, 6, 0, {cc('C', CLEAR(1, 3), "C:d", FREED)}},
        {"ni2 U19 CLEAR_RS ignored", NI2, NS_BRI, 19, 0, {cc('D', B('D'), "", 19)}},
        {"ni2 U11 RELEASE", NI2, NS_BRI, 11, 0, {net(0x4D, {}, "C:d N:REL_COMP", FREED)}},
        // NI-2 global events
        {"ni2 STATUS ENQUIRY", NI2, NS_BRI, 10, 0, {carrying(net(0x75, {}, "N:STATUS", 10), 30)}},
        {"ni2 STATUS in step", NI2, NS_BRI, 10, 0, {net(0x7D, {ie_cause(0x9E), ie_call_state(10)}, "", 10)}},
        {"ni2 STATUS state 0", NI2, NS_BRI, 10, 0, {net(0x7D, {ie_cause(0x9E), ie_call_state(0)}, "C:d", FREED)}},
        {"ni2 STATUS another state", NI2, NS_BRI, 4, 0, {
            carrying(net(0x7D, {ie_cause(0x9E), ie_call_state(10)}, "C:c N:RELEASE", 19), 101)}},
        {"ni2 INFORMATION", NI2, NS_BRI, 10, 0, {net(0x7B, {}, "C:e", 10)}},
        {"ni2 INFO_RQ", NI2, NS_BRI, 10, 0, {cc('E', B('E'), "N:INFO", 10)}},
        // NI-2 hold and retrieve
        {"ni2 HOLD, retrieve", NI2, NS_BRI, 10, 0, {
            cc('H', B('H'), "N:HOLD", 10),
            net(0x28, {}, "C:f", 10),
            cc('H', B('H'), "C:?f", 10),
            cc('r', B('r'), "N:RETRIEVE", 10),
            net(0x33, {IE_CHAN_B1}, "C:v", 10),
            cc('r', B('r'), "N:RETRIEVE", 10),
            net(0x37, {ie_cause(0x91)}, "C:v", 10)}},
        {"ni2 HOLD rejected", NI2, NS_BRI, 3, 0, {
            cc('H', B('H'), "N:HOLD", 3),
            net(0x30, {ie_cause(0x91)}, "C:f", 3)}},
        {"ni2 RET_RQ with nothing held is dropped", NI2, NS_BRI, 10, 0, {cc('r', B('r'), "", 10)}},
        {"ni2 HOLD from the network", NI2, NS_BRI, 10, 0, {
            net(0x24, {}, "C:h", 10),
            cc('F', [] { return hold_rs(false); }, "N:HOLD_ACK", 10),
            cc('F', [] { return hold_rs(true); }, "N:HOLD_REJ", 10)}},
        {"ni2 CLEAR_RQ of a held call keeps the state", NI2, NS_BRI, 10, 0, {
            cc('H', B('H'), "N:HOLD", 10),
            net(0x28, {}, "C:f", 10),
            cc('C', CLEAR(1, 0), "N:DISCONNECT", 10)}},
        {"ni2 K_HOLD in U7", NI2, NS_BRI, 7, 0, {net(0xFB, {}, "C:m", 10)}},
        {"ni2 K_SETUP", NI2, NS_BRI, 0, IN0, {
            raw([] { return msg(0xFD, NET_CR, {IE_BC_SPEECH_MU, IE_CHAN_B1}); }, "C:= N:K_SETUP_ACK", 3)}},
        {"ni2 K_REL", NI2, NS_BRI, 10, 0, {net(0xFC, {}, "C:l", 10)}},
        {"ni2 hold on primary rate is unexpected", NI2, NS_PRI, 10, 0, {cc('H', B('H'), "C:?f", 10)}},
        {"ni2 U6 T300 on primary rate", NI2, NS_PRI, 6, 0, {carrying(wait(1000, "N:REL_COMP C:d", FREED), 88, 0x80)}},

        // DMS-100 outgoing
        {"dms out U1 U3 U4 U10", DMS, NS_BRI, 0, OUT0, {
            cc('A', na_conn_rq, "N:SETUP", 1),
            net(0x02, {IE_CHAN_B1}, "C:n", 3),
            net(0x01, {IE_SIGNAL}, "C:g", 4),
            net(0x01, {IE_SIGNAL}, "C:g", 4),
            net(0x07, {}, "C:b N:CONNECT_ACK", 10)}},
        {"dms T303 twice", DMS, NS_BRI, 1, 0, {
            wait(4000, "N:SETUP", 1),
            carrying(wait(4000, "C:d N:REL_COMP", FREED), 31, 0x83)}},
        {"dms U1 SETUP ACKNOWLEDGE, U2", DMS, NS_BRI, 1, 0, {
            net(0x0D, {IE_CHAN_B1}, "C:o", 2),
            net(0x02, {}, "C:n", 3)}},
        {"dms T310 on basic rate", DMS, NS_BRI, 3, 0, {carrying(wait(45000, "N:RELEASE", 19), 31)}},
        {"dms T310 on primary rate", DMS, NS_PRI, 3, 0, {carrying(wait(45000, "N:DISCONNECT", 11), 102)}},
        {"dms U3 PROGRESS stops T310", DMS, NS_BRI, 3, 0, {
            net(0x03, {IE_PROGRESS}, "C:p", 3),
            wait(46000, "", 3)}},
        // DMS-100 incoming
        {"dms in U6 U7 U8 U10", DMS, NS_BRI, 0, IN0, {
            raw([] { return na_setup_in({IE_SIGNAL}); }, "C:a", 6),
            cc('G', B('G'), "N:ALERTING", 7),
            cc('B', B('B'), "N:CONNECT", 8),
            net(0x0F, {}, "C:b", 10)}},
        {"dms U6 T300", DMS, NS_BRI, 6, 0, {carrying(wait(1000, "N:REL_COMP C:d", FREED), 88, 0x80)}},
        {"dms U8 T313 on basic rate", DMS, NS_BRI, 8, 0, {
            carrying(wait(4000, "N:RELEASE", 19), 102),
            wait(4000, "N:RELEASE", 19),
            carrying(wait(4000, "C:d", FREED), -1, 0x88)}},
        {"dms U8 T313 on primary rate", DMS, NS_PRI, 8, 0, {
            carrying(wait(4000, "N:DISCONNECT", 11), 102),
            carrying(wait(30000, "N:RELEASE", 19), 102)}},
        // DMS-100 clearing
        {"dms CLEAR_RQ in U10, RELEASE", DMS, NS_BRI, 10, 0, {
            cc('C', CLEAR(1, 0), "N:DISCONNECT", 11),
            net(0x4D, {}, "C:d N:REL_COMP", FREED)}},
        {"dms clearing collision in U11", DMS, NS_BRI, 11, 0, {
            carrying(net(0x45, {ie_cause(0x91)}, "C:c N:RELEASE", 19), 16)}},
        {"dms CLEAR_RQ in U8 releases", DMS, NS_BRI, 8, 0, {cc('C', CLEAR(1, 0), "N:RELEASE", 19)}},
        {"dms T305 on basic rate sends the saved cause", DMS, NS_BRI, 10, 0, {
            cc('C', CLEAR(1, 1), "N:DISCONNECT", 11),
            carrying(wait(30000, "N:RELEASE", 19), 17)}},
        {"dms DISCONNECT, CLEAR_RS", DMS, NS_BRI, 10, 0, {
            net(0x45, {ie_cause(0x90)}, "C:c", 12),
            cc('D', B('D'), "N:RELEASE", 19),
            net(0x5A, {}, "C:d", FREED)}},
        {"dms CLEAR_RQ cause 44", DMS, NS_BRI, 3, 0, {cc('C', CLEAR(2, 12), "C:d N:REL_COMP", FREED)}},
        // DMS-100 global events
        {"dms STATUS ENQUIRY", DMS, NS_BRI, 10, 0, {carrying(net(0x75, {}, "N:STATUS", 10), 30)}},
        {"dms STATUS state 0 sends nothing", DMS, NS_BRI, 10, 0, {
            net(0x7D, {ie_cause(0x9E), ie_call_state(0)}, "C:d", FREED)}},
        {"dms STATUS another state", DMS, NS_BRI, 4, 0, {
            carrying(net(0x7D, {ie_cause(0x9E), ie_call_state(10)}, "N:REL_COMP C:d", FREED), 101)}},
        // DMS-100 hold and retrieve go out and stay in U10
        {"dms HOLD and RETRIEVE requests", DMS, NS_BRI, 10, 0, {
            cc('H', B('H'), "N:HOLD", 10),
            cc('r', B('r'), "N:RETRIEVE", 10)}},
        {"dms NOTIFY", DMS, NS_BRI, 10, 0, {net(0x6E, {{0x27, 0x01, 0xA0}, IE_SIGNAL}, "C:z", 10)}},
    };
    return s;
}

} // namespace

TEST(NaCalls, EveryStateWithItsEvents)
{
    for (const scenario& sc : scenarios()) {
        SCOPED_TRACE(sc.name);
        env e(na_config(sc.op, sc.itf));
        uint8_t id = sc.from_state ? na_reach(e, sc.op, sc.from_state, sc.itf) : sc.conn_id;
        for (size_t i = 0; i < sc.steps.size(); ++i) {
            const step& st = sc.steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            st.act(e, id);
            EXPECT_EQ(e.step(), st.expect);
            EXPECT_EQ(state_of(e, id), st.state);
            if (st.net_cause >= 0) {
                const out* o = e.last_to_net();
                ASSERT_NE(o, nullptr);
                EXPECT_EQ(cause_in(o->data), st.net_cause);
            }
            if (st.cc_cause >= 0) {
                const out* o = e.last_to_cc();
                ASSERT_NE(o, nullptr);
                EXPECT_EQ(na_prim_cause(o->data, 0), st.cc_cause);
            }
        }
    }
}

// Channel selection and transfer capability of an NI-2 call are kept for
// the element evaluator: 3 (any channel) when CONN_RQ names none.
// Each call timer runs its full time.
TEST(NaCalls, TimersExpireAtTheirDuration)
{
    // The case's argument is the operator code.
    expect_timers_run_their_duration(
        {
            {"ni2 T300", NI2, 6, 1000, "N:REL_COMP C:d", FREED},
            {"ni2 T305", NI2, 11, 30000, "N:RELEASE", 19},
            {"ni2 T308", NI2, 19, 4000, "N:RELEASE", 19},
            {"ni2 T313", NI2, 8, 4000, "N:DISCONNECT", 11},
            {"dms T300", DMS, 6, 1000, "N:REL_COMP C:d", FREED},
            {"dms T303", DMS, 1, 4000, "N:SETUP", 1},
            {"dms T305", DMS, 11, 30000, "N:RELEASE", 19},
            {"dms T308", DMS, 19, 4000, "N:RELEASE", 19},
            {"dms T310", DMS, 3, 45000, "N:RELEASE", 19},
            {"dms T313", DMS, 8, 4000, "N:RELEASE", 19},
        },
        [](uint8_t op) { return na_config(op, NS_BRI); },
        [](env& e, uint8_t state, uint8_t op) { return na_reach(e, op, state, NS_BRI); });
}

TEST(NaCalls, Ni2T309RunsItsFullTimeAfterALinkFailureAndClearsWithCause41)
{
    config c = na_config(NI2, NS_BRI);
    c.t309 = 1;
    env e(c);
    const uint8_t id = na_reach(e, NI2, 10, NS_BRI);
    e.answer_establish(false);
    e.link_down();
    ASSERT_EQ(e.step(), "D:A");
    e.elapse(29900);
    EXPECT_EQ(e.step(), "");
    EXPECT_EQ(state_of(e, id), 10);
    e.elapse(100);
    ASSERT_EQ(e.step(), "C:d");
    EXPECT_EQ(na_prim_cause(e.last_to_cc()->data, 0), 0x29) << "cause 41";
    EXPECT_EQ(state_of(e, id), FREED);
}

TEST(NaCalls, SetupWithoutAFreeContextIsRefusedWithCause34)
{
    for (uint8_t op : {NI2, DMS}) {
        SCOPED_TRACE(op == NI2 ? "ni2" : "dms");
        config c = na_config(op, NS_BRI);
        c.incoming = 1;
        env e(c);
        const bytes sig = op == DMS ? IE_SIGNAL : bytes{};
        e.from_net(msg(0x05, NET_CR, {IE_BC_SPEECH_MU, IE_CHAN_B1, sig}));
        ASSERT_EQ(e.step(), "C:a");
        e.from_net(msg(0x05, 0x06, {IE_BC_SPEECH_MU, IE_CHAN_B1, sig}));
        EXPECT_EQ(e.step(), "N:REL_COMP");
        ASSERT_NE(e.last_to_net(), nullptr);
        EXPECT_EQ(cause_in(e.last_to_net()->data), 34);
    }
}

TEST(NaCalls, Ni2RecordsTheChannelSelection)
{
    env e(na_config(NI2, NS_BRI));
    e.from_cc('A', OUT0, na_conn_rq());
    ns_call* c = e.call(OUT0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->work_a[NS_WA_B_CHANNEL], 3);
    EXPECT_EQ(c->work_b[NS_WB_BEARER], 0);
    e.from_net(na_setup_in());
    c = e.call(IN0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->work_a[NS_WA_B_CHANNEL], 1);
}
