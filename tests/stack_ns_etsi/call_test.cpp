// Calls through their states: outgoing and incoming set-up, the timers of
// each state, clearing from either side and crossing clearings, suspend and
// resume, user information, and a data link that comes back under calls.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "etsi_paths.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_inst.h"

using namespace etsi_test;

namespace {

constexpr int FREED = -1;

struct step {
    std::function<void(env&, uint8_t)> act;
    std::string expect;
    int state;
    // Checks of the step's last message to the network and last primitive
    // (cause at slot 0); -1 and "" check nothing.
    int net_cause = -1;
    std::string net_diag = "";
    int cc_cause = -1;
    std::string cc_diag = "";   // as the primitive carries it, with its 0
};

// The same step with the causes it must carry.
step carrying(step s, int net_cause, std::string net_diag = "", int cc_cause = -1, std::string cc_diag = "")
{
    s.net_cause = net_cause;
    s.net_diag = std::move(net_diag);
    s.cc_cause = cc_cause;
    s.cc_diag = std::move(cc_diag);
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
step raw(bytes m, std::string expect, int state)
{
    return {[m](env& e, uint8_t) { e.from_net(m); }, std::move(expect), state};
}
step wait(uint32_t ms, std::string expect, int state)
{
    return {[ms](env& e, uint8_t) { e.elapse(ms); }, std::move(expect), state};
}

struct scenario {
    const char* name;
    uint8_t from_state;   // reached first; 0: the steps start from nothing
    uint8_t conn_id;      // when from_state is 0
    std::vector<step> steps;
};

std::function<bytes()> B(uint8_t code) { return [code] { return body(code); }; }

const std::vector<scenario>& scenarios()
{
    static const std::vector<scenario> s = {
        // Outgoing calls
        {"out U0 U1 U3 U4 U10", 0, OUT0, {
            cc('A', conn_rq, "N:SETUP", 1),
            net(0x02, {IE_CHAN_B1}, "C:n", 3),
            net(0x01, {}, "C:g", 4),
            net(0x07, {}, "C:b N:CONNECT_ACK", 10)}},
        {"out U1 straight to U10", 1, 0, {net(0x07, {}, "C:b N:CONNECT_ACK", 10)}},
        {"out overlap sending U2", 1, 0, {
            net(0x0D, {IE_CHAN_B1}, "C:o", 2),
            cc('E', [] { return info_rq("5", false); }, "N:INFO", 2),
            wait(29000, "", 2),
            cc('E', [] { return info_rq("6", false); }, "N:INFO", 2),    // T304 again
            wait(29000, "", 2),
            cc('E', [] { return info_rq(nullptr, true); }, "N:INFO", 2),  // T304 left as it runs
            wait(1000, "N:DISCONNECT", 11)}},
        {"out U2 to U3 and U10", 2, 0, {
            net(0x02, {}, "C:n", 3),
            net(0x07, {}, "C:b N:CONNECT_ACK", 10)}},
        {"out U2 to U4", 2, 0, {net(0x01, {}, "C:g", 4)}},
        {"out T303 once resends SETUP", 1, 0, {
            wait(4000, "N:SETUP", 1),
            net(0x02, {IE_CHAN_B1}, "C:n", 3),
            wait(4000, "", 3)}},
        {"out T303 twice clears", 1, 0, {
            wait(4000, "N:SETUP", 1),
            wait(4000, "N:REL_COMP C:d", FREED)}},
        {"out T304 runs out", 2, 0, {
            wait(30000, "N:DISCONNECT", 11),
            net(0x4D, {}, "C:d N:REL_COMP", FREED)}},
        {"out T310 runs out", 3, 0, {
            wait(45000, "N:DISCONNECT", 11),
            wait(30000, "N:RELEASE", 19),           // T305
            wait(4000, "N:RELEASE", 19),            // T308 once
            wait(4000, "C:d", FREED)}},             // T308 twice
        {"out PROGRESS 8 keeps T310", 3, 0, {
            net(0x03, {ie_progress(8)}, "C:p", 3),
            wait(45000, "N:DISCONNECT", 11)}},
        {"out PROGRESS 1 stops T310", 3, 0, {
            net(0x03, {ie_progress(1)}, "C:p", 3),
            wait(50000, "", 3)}},
        {"out PROGRESS in U4", 4, 0, {net(0x03, {ie_progress(1)}, "C:p", 4)}},

        // Incoming calls
        {"in U0 U6 U7 U8 U10", 0, IN0, {
            raw(setup_in(), "C:a", 6),
            cc('G', B('G'), "N:ALERTING", 7),
            cc('B', B('B'), "N:CONNECT", 8),
            net(0x0F, {}, "C:b", 10)}},
        {"in U6 U9 U7 U8", 6, 0, {
            cc('N', B('N'), "N:CALL_PROC", 9),
            cc('G', B('G'), "N:ALERTING", 7),
            cc('B', B('B'), "N:CONNECT", 8)}},
        {"in U9 straight to U8", 9, 0, {cc('B', B('B'), "N:CONNECT", 8)}},
        {"in T313 runs out", 8, 0, {
            wait(4000, "N:DISCONNECT", 11),
            net(0x45, {ie_cause(0x90)}, "C:c N:RELEASE", 19),   // clearing collision
            net(0x5A, {}, "C:d", FREED)}},
        {"in overlap receiving U25", 6, 0, {
            cc('O', B('O'), "N:SETUP_ACK", 25),
            net(0x7B, {ie_called("1")}, "C:e", 25),
            wait(14000, "", 25),
            net(0x7B, {ie_called("2")}, "C:e", 25),        // T302 again
            wait(14000, "", 25),
            net(0x7B, {IE_SENDING_COMPLETE}, "C:e", 25),   // T302 left as it runs
            wait(1000, "N:DISCONNECT", 11)}},
        {"in U25 to U9", 25, 0, {cc('N', B('N'), "N:CALL_PROC", 9)}},
        {"in U25 to U8", 25, 0, {cc('B', B('B'), "N:CONNECT", 8)}},
        {"in U25 PROGRESS stops T302", 25, 0, {
            cc('P', progress_rq, "N:PROGRESS", 25),
            wait(20000, "", 25)}},
        {"in T300 on basic rate drops the offer", 6, 0, {wait(1000, "C:d", FREED)}},
        {"in SETUP_ACK_RQ after sending complete is unexpected", 0, IN0, {
            raw(setup_in({IE_SENDING_COMPLETE}), "C:a", 6),
            cc('O', B('O'), "C:?f", 6)}},

        // What the clearing messages carry
        {"T303 twice: cause 102 303, internal cause 8/3", 1, 0, {
            wait(4000, "N:SETUP", 1),
            carrying(wait(4000, "N:REL_COMP C:d", FREED), 0x66, "303", 0x83)}},
        {"T304: cause 102 304 in DISCONNECT and RELEASE", 2, 0, {
            carrying(wait(30000, "N:DISCONNECT", 11), 0x66, "304"),
            carrying(wait(30000, "N:RELEASE", 19), 0x66, "304")}},
        {"T305: RELEASE repeats cause 17 of the DISCONNECT", 10, 0, {
            carrying(cc('C', [] { return clear_rq(1, 1); }, "N:DISCONNECT", 11), 0x11),
            carrying(wait(30000, "N:RELEASE", 19), 0x11)}},
        {"T308 twice: internal cause 8/8", 19, 0, {
            wait(4000, "N:RELEASE", 19),
            carrying(wait(4000, "C:d", FREED), -1, "", 0x88)}},
        {"T302: cause 28", 25, 0, {carrying(wait(15000, "N:DISCONNECT", 11), 28)}},
        {"T300 on basic rate: internal cause 8/0", 6, 0, {carrying(wait(1000, "C:d", FREED), -1, "", 0x80)}},
        {"clearing collision: RELEASE cause 16", 11, 0, {
            carrying(net(0x45, {ie_cause(0x90)}, "C:c N:RELEASE", 19), 0x10)}},
        {"RELEASE answered with cause 16", 10, 0, {
            carrying(net(0x4D, {ie_cause(0x90)}, "C:d N:REL_COMP", FREED), 0x10)}},
        {"offered call cleared with the primitive's cause", 6, 0, {
            carrying(cc('C', [] { return clear_rq(1, 1); }, "N:REL_COMP C:d", FREED), 0x11)}},
        {"T318: cause 102 318 to call control and network", 17, 0, {
            carrying(wait(4000, "C:v N:RELEASE", 19), 0x66, "318", 0x66, std::string("318\0", 4))}},
        {"T310: cause 102 310 in DISCONNECT and RELEASE", 3, 0, {
            carrying(wait(45000, "N:DISCONNECT", 11), 0x66, "310"),
            carrying(wait(30000, "N:RELEASE", 19), 0x66, "310")}},
        {"T310 after overlap sending: cause 102 310", 2, 0, {
            net(0x02, {}, "C:n", 3),
            carrying(wait(45000, "N:DISCONNECT", 11), 0x66, "310")}},
        {"T313: cause 102 313 in DISCONNECT", 8, 0, {carrying(wait(4000, "N:DISCONNECT", 11), 0x66, "313")}},
        {"T319: cause 102 319 to call control", 15, 0, {carrying(wait(4000, "C:f", 10), -1, "", 0x66, std::string("319\0", 4))}},
        {"T309: cause 27 to call control", 10, 0, {
            {[](env& e, uint8_t) { e.answer_establish(false); e.link_down(); }, "D:A", 10},
            carrying(wait(90000, "C:d", FREED), -1, "", 27)}},

        // Clearing by call control
        {"clear T305 repeats the DISCONNECT cause", 10, 0, {
            cc('C', [] { return clear_rq(1, 1); }, "N:DISCONNECT", 11),
            wait(30000, "N:RELEASE", 19),
            net(0x5A, {}, "C:d", FREED)}},
        {"clear U12 CLEAR_RS releases", 12, 0, {
            cc('D', B('D'), "N:RELEASE", 19),
            cc('D', B('D'), "", 19),
            net(0x5A, {}, "C:d", FREED)}},
        {"clear RELEASE crossing in U19", 19, 0, {net(0x4D, {}, "C:d", FREED)}},
        {"clear DISCONNECT in U19 ignored", 19, 0, {net(0x45, {ie_cause(0x90)}, "", 19)}},
        {"clear CLEAR_RQ in U19 ignored", 19, 0, {cc('C', [] { return clear_rq(); }, "", 19)}},
        {"clear INFORMATION in U19 ignored", 19, 0, {net(0x7B, {}, "", 19)}},
        {"clear CLEAR_RQ cause 19 on an offered call", 6, 0, {
            cc('C', [] { return clear_rq(1, 3); }, "C:d", FREED)}},

        // Suspend and resume
        {"suspend acknowledged", 10, 0, {
            cc('H', B('H'), "N:SUSPEND", 15),
            net(0x2D, {}, "C:f", FREED)}},
        {"suspend rejected", 15, 0, {net(0x21, {ie_cause(0xD1)}, "C:f", 10)}},
        {"suspend T319", 15, 0, {wait(4000, "C:f", 10), wait(10000, "", 10)}},
        {"resume acknowledged", 17, 0, {net(0x2E, {IE_CHAN_B1}, "C:v", 10)}},
        {"resume rejected", 17, 0, {net(0x22, {ie_cause(0xD1)}, "C:v", FREED)}},
        {"resume T318", 17, 0, {wait(4000, "C:v N:RELEASE", 19)}},
        {"CLEAR_RQ in U15 is unexpected", 15, 0, {cc('C', [] { return clear_rq(); }, "C:?f", 15)}},

        // Information and notification
        {"INFORMATION with a called number in U10 is unexpected", 10, 0, {
            net(0x7B, {ie_called("1")}, "N:STATUS", 10)}},
        {"INFORMATION in U10", 10, 0, {net(0x7B, {}, "C:e", 10)}},
        {"INFO_RQ with a called number in U10 is dropped", 10, 0, {
            cc('E', [] { return info_rq("1", false); }, "", 10)}},
        {"NOTIFY both ways in U10", 10, 0, {
            net(0x6E, {{0x27, 0x01, 0x80}}, "C:z", 10),
            cc('Z', notify_rq, "N:NOTIFY", 10)}},
        {"SUSPEND_RQ in U4 is unexpected", 4, 0, {cc('H', B('H'), "C:?f", 4)}},
    };
    return s;
}

class Scenario : public ::testing::TestWithParam<size_t> {};

TEST_P(Scenario, Runs)
{
    const scenario& sc = scenarios()[GetParam()];
    env e;
    uint8_t id = sc.from_state ? reach(e, sc.from_state) : sc.conn_id;
    int n = 0;
    for (const step& s : sc.steps) {
        ++n;
        s.act(e, id);
        std::vector<out> v = e.take();
        EXPECT_EQ(render(v), s.expect) << sc.name << ", step " << n;
        EXPECT_EQ(state_of(e, id), s.state) << sc.name << ", step " << n;
        const out* to_net = nullptr;
        const out* to_cc = nullptr;
        for (const out& o : v) {
            if (o.to == 'N') to_net = &o;
            if (o.to == 'C' && o.code != NS_ERROR_REPORT) to_cc = &o;
        }
        if (s.net_cause >= 0) {
            ASSERT_NE(to_net, nullptr) << sc.name;
            EXPECT_EQ(cause_in(to_net->data), s.net_cause) << sc.name << ", step " << n;
            if (!s.net_diag.empty()) {
                EXPECT_EQ(cause_diag_in(to_net->data), bytes(s.net_diag.begin(), s.net_diag.end()))
                    << sc.name << ", step " << n;
            }
        }
        if (s.cc_cause >= 0) {
            ASSERT_NE(to_cc, nullptr) << sc.name;
            const uint8_t slot = to_cc->code == NS_RESUME_CO ? 1 : 0;   // where the cause is
            const prim_cause pc = cause_in_primitive(to_cc->data, slot);
            EXPECT_EQ(pc.cause, s.cc_cause) << sc.name << ", step " << n;
            if (!s.cc_diag.empty()) {
                EXPECT_EQ(pc.diag, bytes(s.cc_diag.begin(), s.cc_diag.end())) << sc.name << ", step " << n;
            }
        }
    }
    EXPECT_EQ(e.log_text().find("aborted"), std::string::npos);
}

std::string scenario_name(const ::testing::TestParamInfo<size_t>& i)
{
    std::string s;
    for (const char* p = scenarios()[i.param].name; *p; ++p)
        s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return s;
}

INSTANTIATE_TEST_SUITE_P(Etsi, Scenario, ::testing::Range<size_t>(0, scenarios().size()), scenario_name);

// ---------------------------------------------------------------------------
// Checks beyond the scenario table

// Each call timer runs its full time: nothing 100 ms before.
TEST(EtsiCall, TimersExpireAtTheirDuration)
{
    constexpr uint8_t LINK_LOST = 1;
    expect_timers_run_their_duration(
        {
            {"T300", 0, 6, 1000, "C:d", FREED},
            {"T302", 0, 25, 15000, "N:DISCONNECT", 11},
            {"T303", 0, 1, 4000, "N:SETUP", 1},
            {"T304", 0, 2, 30000, "N:DISCONNECT", 11},
            {"T305", 0, 11, 30000, "N:RELEASE", 19},
            {"T308", 0, 19, 4000, "N:RELEASE", 19},
            {"T309", LINK_LOST, 10, 90000, "C:d", FREED},
            {"T310", 0, 3, 45000, "N:DISCONNECT", 11},
            {"T313", 0, 8, 4000, "N:DISCONNECT", 11},
            {"T318", 0, 17, 4000, "C:v N:RELEASE", 19},
            {"T319", 0, 15, 4000, "C:f", 10},
        },
        [](uint8_t) { return config(); },
        [](env& e, uint8_t state, uint8_t arg) {
            const uint8_t id = reach(e, state);
            if (arg == LINK_LOST) {
                e.answer_establish(false);
                e.link_down();
                e.take();
            }
            return id;
        });
}

// A state's timers stop when it is left: from every state, the call runs
// to its end without an expiry its state does not list.
TEST(EtsiCall, NoTimerOutlivesItsState)
{
    for (uint8_t state : REFERENCE_STATES) {
        env e;
        reach(e, state);
        for (int i = 0; i < 20; ++i)
            e.elapse(10000);
        EXPECT_EQ(e.log_text().find("ignored"), std::string::npos) << int(state) << ": " << e.log_text();
    }
}

TEST(EtsiCall, T303ResendsTheSameSetup)
{
    env e;
    e.from_cc('A', OUT0, conn_rq());
    std::vector<out> first = e.take();
    ASSERT_EQ(render(first), "N:SETUP");
    e.elapse(4000);
    std::vector<out> again = e.take();
    ASSERT_EQ(render(again), "N:SETUP");
    EXPECT_EQ(again[0].data, first[0].data);
}

TEST(EtsiCall, SetupWithoutFreeContextIsRefusedWith34)
{
    config c;
    c.incoming = 1;
    env e(c);
    e.from_net(setup_in());
    EXPECT_EQ(e.step(), "C:a");
    e.from_net(msg(0x05, 0x06, {IE_BC_SPEECH, IE_CHAN_B1}));
    std::vector<out> v = e.take();
    ASSERT_EQ(render(v), "N:REL_COMP");
    EXPECT_EQ(cause_in(v[0].data), 34);
    EXPECT_EQ(v[0].data[2], 0x86);   // the SETUP's call reference, answered
}

TEST(EtsiCall, RelinkClearsOverlapCallsOnly)
{
    config c;
    c.outgoing = 2;
    env e(c);
    uint8_t a = reach(e, 2);
    e.from_cc('A', 1, conn_rq());
    uint8_t cr1 = cr(e, 1);
    e.from_net(msg(0x07, cr1));
    e.take();
    ASSERT_EQ(state_of(e, 1), 10);
    e.link_up();    // established again under the calls
    std::vector<out> v = e.take();
    ASSERT_EQ(render(v), "N:DISCONNECT");
    EXPECT_EQ(cause_in(v[0].data), 41);
    EXPECT_EQ(v[0].data[2], cr(e, a) & 0x7F);   // our own reference, flag clear
    EXPECT_EQ(state_of(e, a), 11);
    EXPECT_EQ(state_of(e, 1), 10);
    e.elapse(30000);
    std::vector<out> r = e.take();
    ASSERT_EQ(render(r), "N:RELEASE");
    EXPECT_EQ(cause_in(r[0].data), 41);
}

TEST(EtsiCall, UserInformationCountedBeforeTheCallIsActive)
{
    env e;
    uint8_t id = reach(e, 4);
    bytes ui_in = msg(0x20, cr(e, id), {{0x7E, 0x03, 0x04, 'h', 'i'}});
    e.from_cc('M', id, user_info_rq());
    e.from_cc('M', id, user_info_rq());
    EXPECT_EQ(e.step(), "N:USER_INFO N:USER_INFO");
    e.from_cc('M', id, user_info_rq());
    EXPECT_EQ(e.step(), "C:?f");
    e.from_net(ui_in);
    e.from_net(ui_in);
    EXPECT_EQ(e.step(), "C:m C:m");
    e.from_net(ui_in);
    EXPECT_EQ(e.step(), "");   // a third one is dropped
    e.from_net(msg(0x07, cr(e, id)));
    e.take();
    for (int i = 0; i < 3; ++i) e.from_cc('M', id, user_info_rq());
    EXPECT_EQ(e.step(), "N:USER_INFO N:USER_INFO N:USER_INFO");
}

} // namespace

namespace {

uint8_t fac_pending(env& e, uint8_t id) { return e.call(id)->work_a[NS_WA_FAC_PENDING]; }

TEST(EtsiCall, OneFacilityOutstanding)
{
    env e;
    uint8_t id = reach(e, 10);
    bytes fac = msg(0x62, cr(e, id), {IE_FACILITY});
    e.from_cc('K', id, fac_rq());
    EXPECT_EQ(e.step(), "N:FACILITY");
    EXPECT_EQ(fac_pending(e, id), 1);
    e.from_cc('K', id, fac_rq());
    EXPECT_EQ(e.step(), "C:?f N:FACILITY");   // reported, and still sent
    e.from_net(fac);
    EXPECT_EQ(e.step(), "C:s");
    EXPECT_EQ(fac_pending(e, id), 0);
    e.from_net(fac);
    EXPECT_EQ(e.step(), "N:STATUS");          // none outstanding: unexpected
    e.from_cc('K', id, body('K'));
    EXPECT_EQ(e.step(), "C:?c");              // no facility element: nothing to send
    EXPECT_EQ(state_of(e, id), 10);
}

TEST(EtsiCall, FacilityWhileProceedingLeavesTheFlag)
{
    env e;
    uint8_t id = reach(e, 9);
    e.from_cc('K', id, fac_rq());
    EXPECT_EQ(e.step(), "N:FACILITY");
    EXPECT_EQ(fac_pending(e, id), 0);
}

TEST(EtsiCall, DisconnectClearsTheOutstandingFacility)
{
    env e;
    uint8_t id = reach(e, 10);
    e.from_cc('K', id, fac_rq());
    e.take();
    e.from_net(msg(0x45, cr(e, id), {ie_cause(0x90)}));
    EXPECT_EQ(e.step(), "C:c");
    EXPECT_EQ(fac_pending(e, id), 0);
}

} // namespace
