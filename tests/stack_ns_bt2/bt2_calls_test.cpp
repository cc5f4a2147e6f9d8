// BT ISDN2 call states and error handler through the real network-
// signalling entity 'S' on the stack runtime: scripted network messages,
// primitives built with the variant's own primitive table, a manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "etsi_paths.h"
#include "scenario_steps.h"
#include "stack/ns/europe/bt2_csc.h"
#include "stack/ns/europe/bt2_tables.h"
#include "stack/ns/ns_inst.h"

using namespace etsi_test;

namespace {

constexpr int FREED = -1;
constexpr uint8_t OUT = 0, IN = 254, NET_CR = 0x05;

const bytes BC_SPEECH = {0x04, 0x03, 0x80, 0x90, 0xA3};
const bytes CHAN_B1 = {0x18, 0x01, 0x89};
const bytes CAUSE_16 = {0x08, 0x02, 0x80, 0x90};
bytes progress(uint8_t d) { return {0x1E, 0x02, 0x82, uint8_t(0x80 | d)}; }
bytes state_ie(uint8_t s) { return {0x14, 0x01, s}; }
const bytes NOTIF = {0x27, 0x01, 0x80};

config bt2(uint8_t itf = NS_BRI)
{
    config c;
    c.operator_code = BT2_OPERATOR_CODE;
    c.country = 44;
    c.itf = itf;
    return c;
}

void fill_call_id()
{
    static uint8_t id[] = "1";
    ie_implicit_val_x(0, 0x10, 0);
    i_call_id[0].length = 1;
    i_call_id[0].text = id;
    set_ie_i(0, 0x10);
}

bytes out_rq(bool sending_complete = false)
{
    return body('A', [=] {
        fill_bc_speech();
        fill_called("5551234");
        if (sending_complete) fill_sending_complete();
    });
}
bytes cause_body(uint8_t code, uint8_t cls = 1, uint8_t value = 0)
{
    return body(code, [=] { fill_cause(cls, value); });
}
bytes plain(uint8_t code) { return body(code); }
bytes call_id_body(uint8_t code) { return body(code, fill_call_id); }
bytes progress_rq()
{
    return body('P', [] {
        ie_implicit_val_x(0, 0x1E, 0);
        i_progress_ind[0].progress_description = 8;
        set_ie_i(0, 0x1E);
    });
}


bytes setup_in() { return msg(0x05, NET_CR, {BC_SPEECH, CHAN_B1}); }

// Drives a new call into `state`; its connection identifier.
uint8_t into(env& e, uint8_t state)
{
    uint8_t id = OUT;
    switch (state) {
    case 1: e.from_cc('A', OUT, out_rq()); break;
    case 2: id = into(e, 1); e.from_net(msg(0x0D, cr(e, id), {CHAN_B1})); break;
    case 3: id = into(e, 1); e.from_net(msg(0x02, cr(e, id), {CHAN_B1})); break;
    case 4: id = into(e, 3); e.from_net(msg(0x01, cr(e, id))); break;
    case 6: id = IN; e.from_net(setup_in()); break;
    case 7: id = into(e, 6); e.from_cc('G', id, plain('G')); break;
    case 8: id = into(e, 6); e.from_cc('B', id, plain('B')); break;
    case 9: id = into(e, 6); e.from_cc('N', id, plain('N')); break;
    case 10: id = into(e, 4); e.from_net(msg(0x07, cr(e, id))); break;
    case 11: id = into(e, 10); e.from_cc('C', id, cause_body('C')); break;
    case 12: id = into(e, 10); e.from_net(msg(0x45, cr(e, id), {CAUSE_16})); break;
    case 15: id = into(e, 10); e.from_cc('H', id, call_id_body('H')); break;
    case 17: e.from_cc('I', OUT, call_id_body('I')); break;
    case 19: id = into(e, 12); e.from_cc('D', id, plain('D')); break;
    default: ADD_FAILURE() << "no way into state " << int(state);
    }
    e.take();
    EXPECT_EQ(state_of(e, id), state) << "reaching state " << int(state);
    return id;
}

const std::vector<scenario>& scenarios()
{
    static const std::vector<scenario> s = {
        // Outgoing calls
        {"out 0 1 3 4 10", 0, OUT, {
            cc('A', [] { return out_rq(); }, "N:SETUP", 1),
            net(0x02, {CHAN_B1}, "C:n", 3),
            net(0x01, {}, "C:g", 4),
            net(0x03, {progress(8)}, "C:p", 4),
            net(0x07, {}, "C:b N:CONNECT_ACK", 10)}},
        {"out 1 overlap sending 2", 1, 0, {
            net(0x0D, {CHAN_B1}, "C:o", 2),
            cc('E', [] { return body('E', [] { fill_sending_complete(); }); }, "N:INFO", 2),
            net(0x7B, {}, "C:e", 2),
            net(0x03, {progress(8)}, "C:p", 2),
            net(0x01, {}, "C:g", 4)}},
        {"ALERTING and CONNECT do not answer a SETUP", 1, 0, {
            net(0x01, {}, "N:STATUS", 1),
            net(0x07, {}, "N:STATUS", 1)}},
        {"SETUP ACKNOWLEDGE after Sending complete", 0, OUT, {
            cc('A', [] { return out_rq(true); }, "N:SETUP", 1),
            net(0x0D, {CHAN_B1}, "N:STATUS", 1),
            wait(8000, "", 1)}},
        {"T303 twice", 1, 0, {
            wait(4000, "N:SETUP", 1),
            wait(4000, "C:d N:REL_COMP", FREED)}},
        {"T304 clears towards call control first", 2, 0, {
            wait(29900, "", 2),
            wait(100, "C:d N:DISCONNECT", 11),
            net(0x4D, {}, "C:d N:REL_COMP", FREED)}},
        {"INFORMATION restarts T304", 2, 0, {
            wait(20000, "", 2),
            cc('E', [] { return body('E', [] { fill_called("9"); }); }, "N:INFO", 2),
            wait(20000, "", 2),
            wait(10000, "C:d N:DISCONNECT", 11)}},
        {"PROGRESS 1 stops T304", 2, 0, {
            net(0x03, {progress(1)}, "C:p", 2),
            wait(40000, "", 2)}},
        {"PROGRESS 8 leaves T304 running", 2, 0, {
            net(0x03, {progress(8)}, "C:p", 2),
            wait(30000, "C:d N:DISCONNECT", 11)}},
        {"out 2 to 3 to 10", 2, 0, {
            net(0x02, {CHAN_B1}, "C:n", 3),
            net(0x07, {}, "C:b N:CONNECT_ACK", 10)}},
        {"out 2 to 10", 2, 0, {net(0x07, {}, "C:b N:CONNECT_ACK", 10)}},
        {"T310", 3, 0, {
            wait(39900, "", 3),
            wait(100, "N:DISCONNECT C:d", 11),
            wait(30000, "N:RELEASE", 19)}},
        {"PROGRESS 2 stops T310", 3, 0, {
            net(0x03, {progress(2)}, "C:p", 3),
            wait(50000, "", 3)}},
        {"PROGRESS 4 stops T310", 3, 0, {
            net(0x03, {progress(4)}, "C:p", 3),
            wait(50000, "", 3),
            net(0x07, {}, "C:b N:CONNECT_ACK", 10)}},
        {"a called number in INFO_RQ is refused out of overlap sending", 3, 0, {
            cc('E', [] { return body('E', [] { fill_called("9"); }); }, "C:?f", 3),
            net(0x7B, {}, "C:e", 3)}},

        // Incoming calls
        {"in 0 6 7 8 10", 0, IN, {
            {[](env& e, uint8_t) { e.from_net(setup_in()); }, "C:a", 6},
            cc('G', [] { return plain('G'); }, "N:ALERTING", 7),
            cc('P', progress_rq, "N:PROGRESS", 7),
            cc('B', [] { return plain('B'); }, "N:CONNECT", 8),
            net(0x0F, {}, "C:b", 10)}},
        {"in 6 9 7", 6, 0, {
            cc('N', [] { return plain('N'); }, "N:CALL_PROC", 9),
            wait(5000, "", 9),
            cc('P', progress_rq, "N:PROGRESS", 9),
            cc('G', [] { return plain('G'); }, "N:ALERTING", 7)}},
        {"in 9 8", 9, 0, {cc('B', [] { return plain('B'); }, "N:CONNECT", 8)}},
        {"T300 on basic rate", 6, 0, {wait(3000, "C:d", FREED)}},
        {"T300 on primary rate", 0, IN, {
            {[](env& e, uint8_t) { e.from_net(bytes{0x08, 0x02, 0x05, 0x00, 0x05, 0x04, 0x03, 0x80, 0x90, 0xA3, 0x18, 0x03, 0xA9, 0x83, 0x81}); },
             "C:a", 6},
            wait(3000, "N:REL_COMP C:d", FREED)}, NS_PRI},
        {"CLEAR_RQ in 6", 6, 0, {cc('C', [] { return cause_body('C', 1, 1); }, "N:REL_COMP C:d", FREED)}},
        {"T313", 8, 0, {
            wait(4000, "N:DISCONNECT", 11),
            net(0x45, {CAUSE_16}, "C:c N:RELEASE", 19),
            net(0x5A, {}, "C:d", FREED)}},

        // Active calls
        {"NOTIFY", 10, 0, {net(0x6E, {NOTIF}, "C:z", 10)}},
        {"information both ways", 10, 0, {
            cc('E', [] { return body('E', [] { fill_sending_complete(); }); }, "N:INFO", 10),
            net(0x7B, {}, "C:e", 10)}},
        {"suspension acknowledged", 10, 0, {
            cc('H', [] { return call_id_body('H'); }, "N:SUSPEND", 15),
            net(0x2D, {}, "C:f N:NOTIFY", FREED)}},
        {"suspension rejected", 15, 0, {
            net(0x21, {ie_cause(34)}, "C:f", 10),
            wait(8000, "", 10)}},
        {"suspension unanswered", 15, 0, {wait(4000, "C:f", 10)}},
        {"resumption", 17, 0, {net(0x2E, {CHAN_B1}, "C:v", 10)}},
        {"resumption rejected", 17, 0, {net(0x22, {ie_cause(34)}, "C:v", FREED)}},
        {"resumption unanswered", 17, 0, {
            wait(4000, "C:v N:RELEASE", 19),
            wait(4000, "N:RELEASE", 19),
            wait(4000, "C:d", FREED)}},
        {"RELEASE in 17 is unexpected: cause #111", 17, 0, {net(0x4D, {}, "N:REL_COMP C:d", FREED)}},

        // Clearing
        {"CLEAR_RQ in 1", 1, 0, {
            cc('C', [] { return cause_body('C'); }, "N:DISCONNECT", 11),
            wait(30000, "N:RELEASE", 19)}},
        {"DISCONNECT crossing ours answers #16", 11, 0, {
            net(0x45, {ie_cause(17)}, "C:c N:RELEASE", 19),
            net(0x4D, {}, "C:d", FREED)}},
        {"T305 then T308 twice", 11, 0, {
            wait(30000, "N:RELEASE", 19),
            net(0x45, {CAUSE_16}, "", 19),
            wait(4000, "N:RELEASE", 19),
            wait(4000, "C:d", FREED)}},
        {"CLEAR_RQ in 12 answers with RELEASE", 12, 0, {
            cc('C', [] { return cause_body('C'); }, "N:RELEASE", 19),
            net(0x5A, {}, "C:d", FREED)}},
        {"CLEAR_RS in 12", 12, 0, {cc('D', [] { return plain('D'); }, "N:RELEASE", 19)}},
        {"CLEAR_RQ in 19 is unexpected", 19, 0, {cc('C', [] { return cause_body('C'); }, "C:?f", 19)}},
        {"RELEASE in 10", 10, 0, {net(0x4D, {}, "N:REL_COMP C:d", FREED)}},
        {"DISCONNECT in 4", 4, 0, {net(0x45, {CAUSE_16}, "C:c", 12)}},
        {"STATUS 0 frees the call", 10, 0, {
            net(0x7D, {ie_cause(30), state_ie(10)}, "", 10),
            net(0x7D, {ie_cause(30), state_ie(1)}, "", 10),
            net(0x7D, {ie_cause(30), state_ie(0)}, "C:d", FREED)}},
        {"STATUS 0 in 19", 19, 0, {net(0x7D, {ie_cause(30), state_ie(0)}, "C:d", FREED)}},
    };
    return s;
}

class Bt2Calls : public ::testing::TestWithParam<size_t> {};

TEST_P(Bt2Calls, Scenario)
{
    const scenario& sc = scenarios()[GetParam()];
    SCOPED_TRACE(sc.name);
    env e(bt2(sc.itf));
    uint8_t id = sc.from_state ? into(e, sc.from_state) : sc.conn_id;
    run_steps(e, id, sc.steps);
}

INSTANTIATE_TEST_SUITE_P(All, Bt2Calls, ::testing::Range(size_t(0), scenarios().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::to_string(i.param); });

} // namespace

namespace {

// The error handler's answers to faulty messages: what goes out, the
// cause of the message to the network, and where the call is left.
TEST(Bt2Errors, AnswersToFaultyMessages)
{
    struct row {
        const char* name;
        uint8_t from_state;   // 0: no call
        std::function<bytes(env&, uint8_t)> m;
        std::string expect;
        int cause;            // of the message to the network, -1 none checked
        int state;
    };
    const uint8_t UNKNOWN = 0x0B;
    const row rows[] = {
        {"DISCONNECT without cause goes on with #16", 10,
         [](env& e, uint8_t id) { return msg(0x45, cr(e, id)); }, "C:c", -1, 12},
        {"SETUP without bearer capability", 0,
         [](env&, uint8_t) { return msg(0x05, NET_CR, {CHAN_B1}); }, "N:REL_COMP", 96, FREED},
        {"unexpected CONNECT ACKNOWLEDGE", 10,
         [](env& e, uint8_t id) { return msg(0x0F, cr(e, id)); }, "N:STATUS", 98, 10},
        {"unknown message type", 10,
         [](env& e, uint8_t id) { return msg(0x60, cr(e, id)); }, "N:STATUS", 98, 10},
        {"RELEASE for no call", 0,
         [=](env&, uint8_t) { return msg(0x4D, UNKNOWN); }, "N:REL_COMP", 81, FREED},
        {"ALERTING for no call", 0,
         [=](env&, uint8_t) { return msg(0x01, UNKNOWN); }, "N:RELEASE", 81, FREED},
        {"RELEASE COMPLETE for no call", 0,
         [=](env&, uint8_t) { return msg(0x5A, UNKNOWN); }, "", -1, FREED},
        {"STATUS for no call, state 10", 0,
         [=](env&, uint8_t) { return msg(0x7D, UNKNOWN, {ie_cause(30), state_ie(10)}); }, "N:REL_COMP", 101, FREED},
        {"STATUS for no call, state 0", 0,
         [=](env&, uint8_t) { return msg(0x7D, UNKNOWN, {ie_cause(30), state_ie(0)}); }, "", -1, FREED},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        env e(bt2());
        const uint8_t id = r.from_state ? into(e, r.from_state) : IN;
        e.from_net(r.m(e, id));
        EXPECT_EQ(e.step(), r.expect);
        if (r.cause >= 0) {
            ASSERT_NE(e.last_to_net(), nullptr);
            EXPECT_EQ(cause_in(e.last_to_net()->data), r.cause);
        }
        EXPECT_EQ(state_of(e, id), r.state);
    }
}

TEST(Bt2Calls, InternalCausesCarryNoDiagnostic)
{
    env e(bt2());
    const uint8_t id = into(e, 1);
    e.elapse(8000);
    ASSERT_EQ(e.step(), "N:SETUP C:d N:REL_COMP");
    // Cause in this variant's primitives: link, coding standard, class,
    // value, and nothing after them.
    const bytes& b = e.last_to_cc()->data;
    ASSERT_FALSE(b.empty());
    ASSERT_EQ(b.size(), b[0] + 4u);
    EXPECT_EQ(b[b[0] + 2], 8);
    EXPECT_EQ(b[b[0] + 3], 3);
    EXPECT_EQ(state_of(e, id), FREED);
}

// Cause of this variant's primitives (link, coding standard, class,
// value) as class << 4 | value, or -1.
int cc_cause(const bytes& b, uint8_t slot = 0)
{
    if (slot >= b.size() || b[slot] == 0 || b[slot] + 4u > b.size()) return -1;
    const size_t at = b[slot];
    return (b[at + 2] << 4) | (b[at + 3] & 0x0F);
}

const bytes SETUP_PRI = {0x08, 0x02, 0x05, 0x00, 0x05, 0x04, 0x03, 0x80, 0x90, 0xA3, 0x18, 0x03, 0xA9, 0x83, 0x81};

// Each call timer runs its full time.
TEST(Bt2Calls, TimersExpireAtTheirDuration)
{
    expect_timers_run_their_duration(
        {
            {"T300", 0, 6, 3000, "C:d", FREED},
            {"T303", 0, 1, 4000, "N:SETUP", 1},
            {"T304", 0, 2, 30000, "C:d N:DISCONNECT", 11},
            {"T305", 0, 11, 30000, "N:RELEASE", 19},
            {"T308", 0, 19, 4000, "N:RELEASE", 19},
            {"T310", 0, 3, 40000, "N:DISCONNECT C:d", 11},
            {"T313", 0, 8, 4000, "N:DISCONNECT", 11},
            {"T318", 0, 17, 4000, "C:v N:RELEASE", 19},
            {"T319", 0, 15, 4000, "C:f", 10},
        },
        [](uint8_t) { return bt2(); }, [](env& e, uint8_t state, uint8_t) { return into(e, state); });
}

// What each timer's expiry and each clearing step names: the cause to the
// network (of the last message to it) and the internal cause to call
// control (of the last primitive).
TEST(Bt2Calls, CausesOfTimersAndClearing)
{
    struct row {
        const char* name;
        uint8_t from_state;   // 0: a primary-rate offer on IN
        std::function<void(env&, uint8_t)> act;
        std::string expect;
        int net_cause;        // -1 none checked
        int cc_cause;         // class << 4 | value, -1 none checked
        int state;
        uint8_t cc_slot = 0;  // of the cause in that primitive
    };
    const auto after = [](uint32_t ms) { return [ms](env& e, uint8_t) { e.elapse(ms); }; };
    const row rows[] = {
        {"T304: #102 out, (8, 4) in", 2, after(30000), "C:d N:DISCONNECT", 102, 0x84, 11},
        {"T310: #102 out, (8, 10) in", 3, after(40000), "N:DISCONNECT C:d", 102, 0x8A, 11},
        {"T313: #102", 8, after(4000), "N:DISCONNECT", 102, -1, 11},
        {"T318: #102 out, (8, 13) in", 17, after(4000), "C:v N:RELEASE", 102, 0x8D, 19, 1},
        {"T319: (8, 14)", 15, after(4000), "C:f", -1, 0x8E, 10},
        {"T308 twice: (8, 8)", 19, after(8000), "N:RELEASE C:d", -1, 0x88, FREED},
        {"T300 on primary rate: #88 out, (8, 0) in", 0,
         [](env& e, uint8_t) {
             e.from_net(SETUP_PRI);
             e.take();
             e.elapse(3000);
         },
         "N:REL_COMP C:d", 88, 0x80, FREED},
        {"DISCONNECT crossing ours: #16", 11,
         [](env& e, uint8_t id) { e.from_net(msg(0x45, cr(e, id), {ie_cause(17)})); }, "C:c N:RELEASE", 16, -1,
         19},
        {"T305: the cause of the DISCONNECT again", 11, after(30000), "N:RELEASE", 16, -1, 19},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        env e(bt2(r.from_state ? NS_BRI : NS_PRI));
        const uint8_t id = r.from_state ? into(e, r.from_state) : IN;
        r.act(e, id);
        ASSERT_EQ(e.step(), r.expect);
        if (r.net_cause >= 0) {
            ASSERT_NE(e.last_to_net(), nullptr);
            EXPECT_EQ(cause_in(e.last_to_net()->data), r.net_cause);
        }
        if (r.cc_cause >= 0) {
            ASSERT_NE(e.last_to_cc(), nullptr);
            EXPECT_EQ(cc_cause(e.last_to_cc()->data, r.cc_slot), r.cc_cause);
        }
        EXPECT_EQ(state_of(e, id), r.state);
    }
}

TEST(Bt2Calls, SetupWithoutAFreeContextIsRefusedWithCause34)
{
    config c = bt2();
    c.incoming = 1;
    env e(c);
    e.from_net(setup_in());
    ASSERT_EQ(e.step(), "C:a");
    e.from_net(msg(0x05, 0x06, {BC_SPEECH, CHAN_B1}));
    EXPECT_EQ(e.step(), "N:REL_COMP");
    EXPECT_EQ(cause_in(e.last_to_net()->data), 34);
}

TEST(Bt2Calls, ReestablishedLinkReportsEveryCallsState)
{
    env e(bt2());
    const uint8_t active = into(e, 10);
    const uint8_t in = into(e, 7);
    e.link_up();
    const std::vector<etsi_test::out> o = e.take();
    ASSERT_EQ(render(o), "N:STATUS N:STATUS");
    EXPECT_EQ(cause_in(o[0].data), 111);
    EXPECT_EQ(cause_in(o[1].data), 111);
    std::vector<int> states = {call_state_in(o[0].data), call_state_in(o[1].data)};
    std::sort(states.begin(), states.end());
    EXPECT_EQ(states, (std::vector<int>{7, 10}));
    EXPECT_EQ(state_of(e, active), 10);
    EXPECT_EQ(state_of(e, in), 7);
}

TEST(Bt2Calls, T309ClearsTheActiveCallWhenTheOptionIsOn)
{
    config c = bt2();
    c.t309 = 1;
    env e(c);
    const uint8_t id = into(e, 10);
    e.answer_establish(false);
    e.link_down();
    e.take();
    EXPECT_EQ(state_of(e, id), 10);
    e.elapse(89900);
    EXPECT_EQ(e.step(), "");
    EXPECT_EQ(state_of(e, id), 10);
    e.elapse(100);
    EXPECT_EQ(e.step().find("C:d") != std::string::npos, true);
    ASSERT_NE(e.last_to_cc(), nullptr);
    EXPECT_EQ(cc_cause(e.last_to_cc()->data), 0x89);
    EXPECT_EQ(state_of(e, id), FREED);
}

} // namespace
