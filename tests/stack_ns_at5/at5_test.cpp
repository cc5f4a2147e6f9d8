// AT&T 5ESS call states, feature procedures and terminal initialisation
// through the real network-signalling entity 'S' on the stack runtime:
// scripted network messages, primitives laid out as call control builds
// them, and a manual clock.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>

#include "etsi_paths.h"
#include "prim_body.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_inst.h"
#include "stack/ns/usa/at5_csc.h"
#include "stack/ns/usa/at5_tables.h"

using namespace etsi_test;
using prim = stack_test::prim_body;

namespace {

constexpr int FREED = -1;
constexpr uint8_t F = 0xFF;
// Subscription bits as the configuration's words set them.
constexpr uint8_t NOTIF = 0x01, WAITING = 0x02, THREE = 0x04;

bytes str(const char* s)
{
    bytes v;
    v.push_back(uint8_t(std::strlen(s) + 1));
    for (const char* p = s; *p; ++p) v.push_back(uint8_t(*p));
    v.push_back(0);
    return v;
}

// CONN_RQ of a speech call (or a data call) with a keypad number and B1;
// a speech call on an access with call appearances gives appearance 1.
bytes conn_rq(bool speech = true, bool appearance = false)
{
    const bytes bc = speech ? bytes{0x00, 0, 0x10, 1, 1, 2, F, F} : bytes{0x08, 0, 0x10, 0, F, F, F, F};
    bytes chan = {0, 1, 1};
    for (int i = 0; i < 34; ++i) chan.push_back(F);
    prim p(12);
    p.add(0, bc);
    if (speech && appearance) p.add(10, {1});
    return p.add(3, str("5551234")).flag(8).add(1, chan);
}
bytes clear_rq(uint8_t cls = 1, uint8_t value = 0) { return prim(4).add(0, {0, cls, value, 0}); }
bytes clear_rq_no_cause() { return prim(4); }
bytes empty4() { return prim(4); }
bytes info_rq(const char* digits) { return prim(8).add(1, str(digits)); }
bytes fac_rq(uint8_t sid) { return prim(4).add(0, {sid}); }

const bytes BC_SPEECH = {0x04, 0x03, 0x80, 0x90, 0xA2};
const bytes BC_DATA = {0x04, 0x03, 0x88, 0x90, 0xA2};
const bytes CHAN_B1 = {0x18, 0x01, 0x89};
const bytes CAUSE_16 = {0x08, 0x02, 0x80, 0x90};
const bytes SHIFT6 = {0x96};                              // locking shift to codeset 6
bytes assoc_type(uint8_t t) { return {0x21, 0x01, t}; }
bytes progress(uint8_t d) { return {0x1E, 0x02, 0x82, uint8_t(0x80 | d)}; }

constexpr uint8_t NET_CR = 0x05;
bytes setup_in(const bytes& bc = BC_SPEECH) { return msg(0x05, NET_CR, {bc, CHAN_B1}); }

config at5(uint8_t subscription = 0, uint8_t itf = NS_BRI)
{
    config c;
    c.operator_code = AT5_OPERATOR_CODE;
    c.country = 1;
    c.subscription = subscription;
    c.itf = itf;
    return c;
}

struct step {
    std::function<void(env&, uint8_t)> act;
    std::string expect;
    int state;
    int sid = -1;   // service identifier of the step's SPF_FACILITY_CO
    int sub = -1;   // the call's feature sub-state after the step
};

// The same step, leaving the call's feature sub-state at `sub`.
step leaving(step s, int sub)
{
    s.sub = sub;
    return s;
}

// The same step, its result to call control carrying service identifier `sid`.
step reporting(step s, char sid)
{
    s.sid = sid;
    return s;
}

step cc(uint8_t code, std::function<bytes()> b, std::string expect, int state)
{
    return {[code, b](env& e, uint8_t id) { e.from_cc(code, id, b()); }, std::move(expect), state};
}
// A message of the network; the variant's own types follow an escape octet 0.
bytes amsg(uint8_t type, uint8_t cr, std::initializer_list<bytes> ies = {})
{
    bytes m = type & 0x80 ? bytes{0x08, 0x01, cr, 0x00, type} : msg(type, cr);
    for (const bytes& x : ies) append(m, x);
    return m;
}

step net(uint8_t type, std::vector<bytes> ies, std::string expect, int state)
{
    return {[type, ies](env& e, uint8_t id) {
                bytes m = amsg(type, cr(e, id));
                for (const bytes& x : ies) append(m, x);
                e.from_net(m);
            },
            std::move(expect), state};
}
// A feature answer whose other call reference names the call itself.
step naming(uint8_t type, std::string expect, int state)
{
    return {[type](env& e, uint8_t id) { e.from_net(amsg(type, cr(e, id), {SHIFT6, {0x37, 0x01, cr(e, id)}})); },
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

constexpr uint8_t OUT = 0, IN = 254;

// Drives a new call into `state`; its connection identifier.
uint8_t into(env& e, uint8_t state)
{
    uint8_t id = OUT;
    const bool appearance = p_nsna && (p_nsna->subscription & (NOTIF | WAITING));
    auto out = [&] { e.from_cc('A', OUT, conn_rq(true, appearance)); };
    switch (state) {
    case 1: out(); break;
    case 2: out(); e.from_net(msg(0x0D, cr(e, id), {CHAN_B1})); break;
    case 3: out(); e.from_net(msg(0x02, cr(e, id), {CHAN_B1})); break;
    case 4: id = into(e, 3); e.from_net(msg(0x01, cr(e, id))); break;
    case 6: id = IN; e.from_net(setup_in()); break;
    case 7: id = into(e, 6); e.from_cc('G', id, empty4()); break;
    case 8: id = into(e, 6); e.from_cc('B', id, empty4()); break;
    case 10: id = into(e, 4); e.from_net(msg(0x07, cr(e, id))); break;
    case 11: id = into(e, 10); e.from_cc('C', id, clear_rq()); break;
    case 12: id = into(e, 10); e.from_net(msg(0x45, cr(e, id), {CAUSE_16})); break;
    case 19: id = into(e, 12); e.from_cc('D', id, empty4()); break;
    default: ADD_FAILURE() << "no way into state " << int(state);
    }
    e.take();
    EXPECT_EQ(state_of(e, id), state) << "reaching state " << int(state);
    return id;
}

struct scenario {
    const char* name;
    uint8_t subscription;
    uint8_t from_state;   // 0: the steps start from nothing
    uint8_t conn_id;      // when from_state is 0
    std::vector<step> steps;
};

const std::vector<scenario>& scenarios()
{
    static const std::vector<scenario> s = {
        // Outgoing calls
        {"out 0 1 3 4 10", 0, 0, OUT, {
            cc('A', [] { return conn_rq(); }, "N:SETUP", 1),
            net(0x02, {CHAN_B1}, "C:n", 3),
            net(0x01, {}, "C:g", 4),
            net(0x03, {progress(8)}, "C:p", 4),
            net(0x07, {}, "C:b N:CONNECT_ACK", 10)}},
        {"out 1 overlap sending 2", 0, 1, 0, {
            net(0x0D, {CHAN_B1}, "C:o", 2),
            cc('E', [] { return info_rq("6"); }, "N:INFO", 2),
            net(0x03, {progress(1)}, "C:p", 2),
            net(0x7B, {}, "C:e", 2),
            net(0x01, {}, "C:g", 4)}},
        {"out 2 to 3", 0, 2, 0, {net(0x02, {CHAN_B1}, "C:n", 3)}},
        {"out 2 to 10", 0, 2, 0, {net(0x07, {}, "C:b N:CONNECT_ACK", 10)}},
        {"out 3 to 10", 0, 3, 0, {
            net(0x7B, {}, "C:e", 3),
            net(0x07, {}, "C:b N:CONNECT_ACK", 10)}},
        {"out 4 information", 0, 4, 0, {net(0x7B, {}, "C:e", 4)}},
        {"T303 clears towards call control alone", 0, 1, 0, {wait(4000, "C:d", FREED)}},
        {"T310 clears towards call control alone", 0, 3, 0, {
            wait(19900, "", 3),
            wait(100, "C:d", FREED)}},
        {"PROGRESS 8 leaves T310 running", 0, 3, 0, {
            net(0x03, {progress(8)}, "C:p", 3),
            wait(20000, "C:d", FREED)}},
        {"PROGRESS 1 stops T310", 0, 3, 0, {
            net(0x03, {progress(1)}, "C:p", 3),
            wait(30000, "", 3)}},

        // Incoming calls
        {"in 0 6 7 8 10", 0, 0, IN, {
            raw(setup_in(), "C:a", 6),
            cc('G', empty4, "N:ALERTING", 7),
            cc('B', empty4, "N:CONNECT", 8),
            net(0x0F, {}, "C:b", 10)}},
        {"in 6 answered at once", 0, 6, 0, {
            cc('B', empty4, "N:CONNECT", 8),
            wait(10000, "", 8)}},                  // no T313
        {"in T300 on basic rate: nothing to the network", 0, 6, 0, {wait(3000, "C:d", FREED)}},
        {"in CALL_PROC_RQ is unexpected", 0, 6, 0, {cc('N', empty4, "C:?f", 6)}},
        {"STATUS ENQUIRY in 6 reports state 0", 0, 6, 0, {net(0x75, {}, "N:STATUS", 6)}},
        {"T305: RELEASE", 0, 11, 0, {wait(3900, "", 11), wait(100, "N:RELEASE", 19)}},

        // Active calls
        {"speech call: progress and information pass", 0, 10, 0, {
            net(0x03, {progress(2)}, "C:p", 10),
            net(0x7B, {}, "C:e", 10)}},
        {"STATUS is ignored", 0, 10, 0, {net(0x7D, {CAUSE_16, {0x14, 0x01, 0x00}}, "", 10)}},

        // Clearing
        {"clearing by us: 10 11 19", 0, 10, 0, {
            cc('C', [] { return clear_rq(); }, "N:DISCONNECT", 11),
            wait(4000, "N:RELEASE", 19),
            wait(4000, "N:RELEASE", 19),
            wait(4000, "C:d", FREED)}},
        {"DISCONNECT in 11 stops T305 and waits for RELEASE", 0, 11, 0, {
            net(0x45, {CAUSE_16}, "", 11),
            wait(10000, "", 11),
            net(0x4D, {CAUSE_16}, "C:d N:REL_COMP", FREED)}},
        {"clearing by the network: 12 19", 0, 10, 0, {
            net(0x45, {CAUSE_16}, "C:c", 12),
            cc('D', empty4, "N:RELEASE", 19),
            net(0x5A, {}, "C:d", FREED)}},
        {"RELEASE COMPLETE in 19 ends the call", 0, 19, 0, {net(0x5A, {}, "C:d", FREED)}},
        {"RELEASE in 19 is unexpected", 0, 19, 0, {net(0x4D, {CAUSE_16}, "N:STATUS", 19)}},
        {"second CLEAR_RS is unexpected", 0, 19, 0, {cc('D', empty4, "C:?f", 19)}},
        {"DISCONNECT in 12 is unexpected", 0, 12, 0, {net(0x45, {CAUSE_16}, "N:STATUS", 12)}},
        {"RELEASE from any state", 0, 4, 0, {net(0x4D, {CAUSE_16}, "C:d N:REL_COMP", FREED)}},
        {"RELEASE without its cause is dropped", 0, 4, 0, {net(0x4D, {}, "", 4)}},
        {"CLEAR_RQ in 6: RELEASE COMPLETE", 0, 6, 0, {
            cc('C', [] { return clear_rq(); }, "N:REL_COMP C:d", FREED)}},
        {"CLEAR_RQ in 6 with cause 19: nothing to the network", 0, 6, 0, {
            cc('C', [] { return clear_rq(1, 3); }, "C:d", FREED)}},
        {"CLEAR_RQ in 11 and 19: nothing", 0, 11, 0, {cc('C', [] { return clear_rq(); }, "", 11)}},
        // Network signalling refuses a CLEAR_RQ without its cause.
        {"CLEAR_RQ without a cause", 0, 10, 0, {cc('C', clear_rq_no_cause, "C:?c", 10)}},
        {"CLEAR_RQ in 1", 0, 1, 0, {cc('C', [] { return clear_rq(); }, "N:DISCONNECT", 11)}},

        // Features (three-party service)
        {"hold, held, reconnect refused, reconnect", THREE | NOTIF, 10, 0, {
            leaving(cc('K', [] { return fac_rq('l'); }, "N:HOLD", 10), 41),
            cc('K', [] { return fac_rq('l'); }, "C:?f", 10),          // a hold is pending
            leaving(reporting(net(AT5_MT_HOLD_ACK, {}, "C:w", 10), 'm'), 40),
            leaving(cc('K', [] { return fac_rq('v'); }, "N:RECONN", 10), 42),
            leaving(reporting(net(AT5_MT_RECONN_REJ, {CAUSE_16}, "C:w", 10), 'x'), 40),
            cc('K', [] { return fac_rq('v'); }, "N:RECONN", 10),
            leaving(reporting(net(AT5_MT_RECONN_ACK, {CHAN_B1}, "C:w", 10), 'w'), 0),
            cc('K', [] { return fac_rq('v'); }, "C:?f", 10)}},        // not held any more
        {"hold and reconnect without notif_no_chan", THREE, 10, 0, {
            leaving(cc('K', [] { return fac_rq('l'); }, "N:HOLD", 10), 30),
            leaving(reporting(net(AT5_MT_HOLD_ACK, {}, "C:w", 10), 'm'), 36),
            leaving(cc('K', [] { return fac_rq('v'); }, "N:RECONN", 10), 33),
            leaving(reporting(net(AT5_MT_RECONN_ACK, {CHAN_B1}, "C:w", 10), 'w'), 0)}},
        {"hold refused", THREE, 10, 0, {
            cc('K', [] { return fac_rq('l'); }, "N:HOLD", 10),
            leaving(reporting(net(AT5_MT_HOLD_REJ, {CAUSE_16}, "C:w", 10), 'n'), 0),
            cc('K', [] { return fac_rq('l'); }, "N:HOLD", 10)}},
        {"a feature asked for while another is pending is unexpected", THREE, 10, 0, {
            cc('K', [] { return fac_rq('l'); }, "N:HOLD", 10),
            cc('K', [] { return fac_rq('2'); }, "C:?f", 10),
            cc('K', [] { return fac_rq('5'); }, "C:?f", 10),
            cc('K', [] { return fac_rq('i'); }, "C:?f", 10)}},
        {"hold answers during a transfer", THREE, 3, 0, {
            leaving(cc('K', [] { return fac_rq('5'); }, "N:TRANS", 3), 31),
            leaving(reporting(net(AT5_MT_HOLD_ACK, {}, "C:w", 3), 'm'), 36)}},
        {"hold answers during a conference", THREE, 4, 0, {
            leaving(cc('K', [] { return fac_rq('2'); }, "N:CONF", 4), 32),
            leaving(reporting(net(AT5_MT_HOLD_REJ, {CAUSE_16}, "C:w", 4), 'n'), 0)}},
        {"hold of a call not yet active", THREE, 3, 0, {
            net(AT5_MT_HOLD_ACK, {}, "N:STATUS", 3),
            cc('K', [] { return fac_rq('l'); }, "N:HOLD", 3),
            reporting(net(AT5_MT_HOLD_ACK, {}, "C:w", 3), 'm')}},
        {"the network holds an active call", THREE, 10, 0, {reporting(net(AT5_MT_HOLD_ACK, {}, "C:w", 10), 'm')}},
        {"conference refused, then with the call itself", THREE, 10, 0, {
            cc('K', [] { return fac_rq('2'); }, "N:CONF", 10),
            reporting(net(AT5_MT_CONF_REJ, {CAUSE_16}, "C:w", 10), '4'),
            leaving(cc('K', [] { return fac_rq('2'); }, "N:CONF", 10), 32),
            leaving(reporting(naming(AT5_MT_CONF_ACK, "C:w", 10), '3'), 0),
            cc('K', [] { return fac_rq('2'); }, "N:CONF", 10)}},
        {"transfer refused, then done", THREE, 3, 0, {
            cc('K', [] { return fac_rq('5'); }, "N:TRANS", 3),
            reporting(net(AT5_MT_TRANS_REJ, {CAUSE_16}, "C:w", 3), '7'),
            cc('K', [] { return fac_rq('5'); }, "N:TRANS", 3),
            reporting(net(AT5_MT_TRANS_ACK, {}, "C:w", AT5_CALL_HANDED_AWAY), '6'),
            // Unexpected in 34, which no STATUS can report: nothing goes out.
            net(0x07, {}, "", AT5_CALL_HANDED_AWAY),
            net(0x4D, {CAUSE_16}, "C:d N:REL_COMP", FREED)}},
        {"drop acknowledged and refused alike", THREE, 4, 0, {
            leaving(cc('K', [] { return fac_rq('i'); }, "N:DROP", 4), 35),
            leaving(reporting(net(AT5_MT_DROP_REJ, {}, "C:w", 4), 'j'), 0),
            cc('K', [] { return fac_rq('i'); }, "N:DROP", 4),
            reporting(net(AT5_MT_DROP_ACK, {}, "C:w", 4), 'j')}},
        {"drop while the call is set up hands it away", THREE, 1, 0, {
            cc('K', [] { return fac_rq('i'); }, "N:DROP", AT5_CALL_HANDED_AWAY),
            net(0x5A, {}, "C:d", FREED)}},
        {"drop in overlap sending", THREE, 2, 0, {
            cc('K', [] { return fac_rq('i'); }, "N:DROP", AT5_CALL_HANDED_AWAY)}},
        {"drop in 1 without the service", 0, 1, 0, {cc('K', [] { return fac_rq('i'); }, "C:?f", 1)}},
        {"features without the service are unexpected", 0, 10, 0, {
            cc('K', [] { return fac_rq('l'); }, "C:?f", 10),
            net(AT5_MT_HOLD_ACK, {}, "N:STATUS", 10)}},
        {"answers nobody waits for are unexpected", THREE, 10, 0, {
            net(AT5_MT_CONF_ACK, {}, "N:STATUS", 10),
            naming(AT5_MT_CONF_ACK, "N:STATUS", 10),
            net(AT5_MT_TRANS_ACK, {}, "N:STATUS", 10),
            net(AT5_MT_DROP_ACK, {}, "N:STATUS", 10),
            net(AT5_MT_RECONN_ACK, {CHAN_B1}, "N:STATUS", 10),
            cc('K', [] { return fac_rq('x'); }, "C:?f", 10)}},
        {"association marks the call held", THREE | NOTIF, 10, 0, {
            reporting(net(AT5_MT_ASSOC, {SHIFT6, assoc_type(13)}, "C:w", 10), '8'),
            reporting(net(AT5_MT_ASSOC, {SHIFT6, assoc_type(8)}, "C:w", 10), '8'),
            net(AT5_MT_ASSOC, {SHIFT6, assoc_type(13)}, "N:STATUS", 10),  // held already
            cc('K', [] { return fac_rq('v'); }, "N:RECONN", 10),
            reporting(net(AT5_MT_ASSOC, {SHIFT6, assoc_type(12)}, "C:w", 10), '8')}},
        {"association confirming a call not held is unexpected", THREE | NOTIF, 10, 0, {
            net(AT5_MT_ASSOC, {SHIFT6, assoc_type(8)}, "N:STATUS", 10)}},
        {"association while a hold is pending", THREE | NOTIF, 10, 0, {
            cc('K', [] { return fac_rq('l'); }, "N:HOLD", 10),
            leaving(reporting(net(AT5_MT_ASSOC, {SHIFT6, assoc_type(13)}, "C:w", 10), '8'), 40),
            cc('K', [] { return fac_rq('v'); }, "N:RECONN", 10)}},
        {"association without notif_no_chan is unexpected", THREE, 10, 0, {
            net(AT5_MT_ASSOC, {SHIFT6, assoc_type(13)}, "N:STATUS", 10)}},
        {"redirection back to overlap sending", THREE, 3, 0, {
            reporting(net(AT5_MT_REDIR, {}, "C:w", 2), 'z'),
            cc('E', [] { return info_rq("7"); }, "N:INFO", 2)}},
        {"redirection of an active call", THREE, 10, 0, {net(AT5_MT_REDIR, {}, "C:w", 2)}},
        {"redirection without the service", 0, 3, 0, {net(AT5_MT_REDIR, {}, "N:STATUS", 3)}},
        {"a call cleared in 3 may still be joined", THREE | NOTIF, 3, 0, {
            cc('C', [] { return clear_rq(); }, "N:DISCONNECT", 11),
            net(0x01, {}, "C:g", 11),
            net(0x07, {}, "C:b N:CONNECT_ACK", 11),
            net(0x07, {}, "N:STATUS", 11)}},
        {"without the service ALERTING in 11 is unexpected", 0, 11, 0, {net(0x01, {}, "N:STATUS", 11)}},
    };
    return s;
}


class At5Calls : public ::testing::TestWithParam<size_t> {};

TEST_P(At5Calls, Scenario)
{
    const scenario& sc = scenarios()[GetParam()];
    SCOPED_TRACE(sc.name);
    if (sc.steps.empty()) return;
    env e(at5(sc.subscription));
    uint8_t id = sc.from_state ? into(e, sc.from_state) : sc.conn_id;
    for (size_t i = 0; i < sc.steps.size(); ++i) {
        const step& st = sc.steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1) + ", expecting " + st.expect);
        st.act(e, id);
        EXPECT_EQ(e.step(), st.expect);
        EXPECT_EQ(state_of(e, id), st.state);
        if (st.sid >= 0) {
            const out* o = e.last_to_cc();
            ASSERT_TRUE(o && o->code == AT5_SPF_FACILITY_CO && !o->data.empty() && o->data[0] != 0);
            EXPECT_EQ(o->data[o->data[0] + 1], st.sid);
        }
        if (st.sub >= 0) {
            ASSERT_NE(e.call(id), nullptr);
            EXPECT_EQ(e.call(id)->work_a[NS_WA_SUB_STATE], st.sub);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, At5Calls, ::testing::Range(size_t(0), scenarios().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             std::string n;
                             for (char c : std::string(scenarios()[i.param].name))
                                 n += std::isalnum(uint8_t(c)) ? c : '_';
                             return n;
                         });

} // namespace

namespace {

// Cause of the last primitive to call control (class << 4 | value, class 8
// kept) and its one-byte diagnostic, the call state.
// In this variant's primitives a cause is location, class, value,
// diagnostic length, diagnostic.
void expect_cc_cause(env& e, int cause, int state)
{
    const out* o = e.last_to_cc();
    ASSERT_NE(o, nullptr);
    const bytes& b = o->data;
    ASSERT_TRUE(!b.empty() && b[0] != 0 && b[0] + 5u < b.size());
    const uint8_t* c = &b[b[0]];
    EXPECT_EQ(c[2] << 4 | c[3], cause);
    ASSERT_EQ(c[4], 1);
    EXPECT_EQ(c[5], state);
}

TEST(At5Timers, LocalCausesCarryTheState)
{
    struct row { uint8_t state; uint32_t ms; std::string expect; int cause; };
    const row rows[] = {
        {1, 4000, "C:d", 0x83},               // T303, no SETUP again
        {3, 20000, "C:d", 0x8A},              // T310
        {6, 3000, "C:d", 0x80},               // T300
    };
    for (const row& r : rows) {
        SCOPED_TRACE(int(r.state));
        env e(at5());
        uint8_t id = into(e, r.state);
        expect_expiry_at(e, id, r.ms, r.expect, r.state, FREED);
        expect_cc_cause(e, r.cause, r.state);
    }
    env e(at5());
    uint8_t id = into(e, 19);
    expect_expiry_at(e, id, 4000, "N:RELEASE", 19, 19);
    e.elapse(4000);
    EXPECT_EQ(e.step(), "C:d");
    expect_cc_cause(e, 0x88, 19);
    EXPECT_EQ(state_of(e, id), FREED);
}

TEST(At5Timers, OfferOnPrimaryRateIsRefusedWithCause88)
{
    env e(at5(0, NS_PRI));
    e.from_net(bytes{0x08, 0x02, 0x05, 0x00, 0x05, 0x04, 0x03, 0x80, 0x90, 0xA2, 0x18, 0x03, 0xA9, 0x83, 0x81});
    ASSERT_EQ(e.step(), "C:a");
    e.elapse(3000);
    EXPECT_EQ(e.step(), "N:REL_COMP C:d");
}

TEST(At5Timers, T309ClearsTheActiveCallWhenTheOptionIsOn)
{
    for (uint8_t option : {1, 0}) {
        SCOPED_TRACE(int(option));
        config c = at5();
        c.t309 = option;
        env e(c);
        uint8_t id = into(e, 10);
        e.answer_establish(false);
        e.link_down();
        if (option) {
            EXPECT_EQ(e.step(), "D:A");
            EXPECT_EQ(state_of(e, id), 10);
            e.elapse(299900);
            EXPECT_EQ(state_of(e, id), 10);
            e.elapse(100);
            EXPECT_EQ(e.step(), "C:d");
            expect_cc_cause(e, 0x89, 10);
        } else {
            // Without the option the core ends the call at once.
            EXPECT_EQ(e.step(), "C:d");
        }
        EXPECT_EQ(state_of(e, id), FREED);
    }
}

TEST(At5Calls, DataCallsPassNoProgressOrInformationWhenActive)
{
    env e(at5());
    e.from_cc('A', OUT, conn_rq(false));
    ASSERT_EQ(e.step(), "N:SETUP");
    ASSERT_EQ(e.call(OUT)->work_b[NS_WB_BEARER], 2);
    e.from_net(msg(0x02, cr(e, OUT), {CHAN_B1}));
    e.from_net(msg(0x07, cr(e, OUT)));
    ASSERT_EQ(e.step(), "C:n C:b N:CONNECT_ACK");
    e.from_net(msg(0x03, cr(e, OUT), {progress(2)}));
    EXPECT_EQ(e.step(), "N:STATUS");
    e.from_net(msg(0x7B, cr(e, OUT)));
    EXPECT_EQ(e.step(), "N:STATUS");
    EXPECT_EQ(state_of(e, OUT), 10);
    // An incoming data call is marked so too; a speech call is 1.
    e.from_net(setup_in(BC_DATA));
    ASSERT_EQ(e.step(), "C:a");
    EXPECT_EQ(e.call(IN)->work_b[NS_WB_BEARER], 2);
}

TEST(At5Calls, StatusEnquiryIsAnsweredWithCause30AndTheState)
{
    env e(at5());
    uint8_t id = into(e, 10);
    e.from_net(msg(0x75, cr(e, id)));
    ASSERT_EQ(e.step(), "N:STATUS");
    EXPECT_EQ(cause_in(e.last_to_net()->data), 30);
    EXPECT_EQ(call_state_in(e.last_to_net()->data), 10);
}

TEST(At5Calls, DisconnectCarriesTheRequestCauseAndReleaseRepeatsIt)
{
    env e(at5());
    uint8_t id = into(e, 10);
    e.from_cc('C', id, clear_rq(2, 9));   // cause 41
    ASSERT_EQ(e.step(), "N:DISCONNECT");
    EXPECT_EQ(cause_in(e.last_to_net()->data), 41);
    e.elapse(4000);
    ASSERT_EQ(e.step(), "N:RELEASE");
    EXPECT_EQ(cause_in(e.last_to_net()->data), 41);
    e.from_net(msg(0x5A, cr(e, id)));
    EXPECT_EQ(e.step(), "C:d");
}

TEST(At5Calls, SetupWithoutAFreeContextIsRefusedWithCause34)
{
    config c = at5();
    c.incoming = 1;
    env e(c);
    e.from_net(setup_in());
    ASSERT_EQ(e.step(), "C:a");
    e.from_net(msg(0x05, 0x06, {BC_SPEECH, CHAN_B1}));
    EXPECT_EQ(e.step(), "N:REL_COMP");
    EXPECT_EQ(cause_in(e.last_to_net()->data), 34);
}

// The switch's RESTART finds no procedure here; it never stops the daemon.
TEST(At5Calls, RestartFromTheNetworkIsAnsweredNotFatal)
{
    env e(at5());
    into(e, 10);
    e.from_net(bytes{0x08, 0x01, 0x00, 0x46, 0x79, 0x01, 0x87});
    e.take();
    e.from_net(bytes{0x08, 0x01, 0x00, 0x4E, 0x79, 0x01, 0x87});
    e.take();
    EXPECT_EQ(state_of(e, OUT), 10);
}

TEST(At5Calls, TransferAcknowledgementIsLogged)
{
    env e(at5(THREE));
    uint8_t id = into(e, 10);
    e.from_cc('K', id, fac_rq('5'));
    e.from_net(amsg(AT5_MT_TRANS_ACK, cr(e, id)));
    EXPECT_EQ(e.step(), "N:TRANS C:w");
    EXPECT_NE(e.log_text().find("ns: net_swit.at5  snd to call control NS_SPF_FACILITY_CO, DA_TRANS_ACK\n"),
              std::string::npos);
}

TEST(At5Calls, ConferenceJoiningAnotherCallHandsThisOneAway)
{
    env e(at5(THREE));
    uint8_t a = into(e, 10);
    // A second call, active too.
    const uint8_t b = 1;
    e.from_cc('A', b, conn_rq());
    e.from_net(msg(0x02, cr(e, b), {CHAN_B1}));
    e.from_net(msg(0x07, cr(e, b)));
    ASSERT_EQ(e.step(), "N:SETUP C:n C:b N:CONNECT_ACK");
    e.from_cc('K', a, fac_rq('2'));
    ASSERT_EQ(e.step(), "N:CONF");
    e.from_net(amsg(AT5_MT_CONF_ACK, cr(e, a), {SHIFT6, {0x37, 0x01, cr(e, b)}}));
    EXPECT_EQ(e.step(), "C:w");
    const out* o = e.last_to_cc();
    ASSERT_TRUE(o && o->conn_id == a);
    EXPECT_EQ(state_of(e, a), AT5_CALL_HANDED_AWAY);
    EXPECT_EQ(state_of(e, b), 10);
    // The other call reference reaches call control as the other call's conn_id.
    EXPECT_EQ(i_other_call_ref[0].conn_id, b);
}

TEST(At5Calls, EventsWithTheDummyCallReference)
{
    for (uint8_t sub : {uint8_t(0), WAITING}) {
        SCOPED_TRACE(int(sub));
        env e(at5(sub));
        e.from_cc('E', 127, info_rq("12"));
        e.from_net(bytes{0x08, 0x00, 0x7B});
        e.from_net(bytes{0x08, 0x00, 0x05, 0x04, 0x03, 0x80, 0x90, 0xA2});
        if (sub) EXPECT_EQ(e.step(), "N:INFO C:w");
        else EXPECT_EQ(e.step(), "C:?f N:STATUS");
    }
}

// ---------------------------------------------------------------------------
// Terminal initialisation

const char* const SPID = "0123456789012";   // 13 digits: the first 11 are reported

bytes man_info(uint8_t cls, uint8_t type, uint8_t value, std::initializer_list<uint8_t> params = {})
{
    bytes e = {0x7A, 0, 0x03, 0x80, uint8_t(0x80 | cls << 4 | type), uint8_t(0x80 | value)};
    for (uint8_t p : params) e.push_back(p);
    e[1] = uint8_t(e.size() - 2);
    bytes m = {0x08, 0x01, 0x00, 0x00, 0xF7, 0x96};
    append(m, e);
    return m;
}
bytes assignment(uint8_t usid, uint8_t tid) { return man_info(1, 3, 1, {0x82, 0x02, usid, tid}); }

// The management element of a management information message sent.
bytes management_of(const bytes& l3)
{
    for (size_t i = 5; i + 1 < l3.size(); ++i)
        if (l3[i] == 0x7A) return bytes(l3.begin() + long(i) + 2, l3.begin() + long(i) + 2 + l3[i + 1]);
    return {};
}

config with_spid()
{
    config c = at5();
    c.connection = 2;
    c.spid = SPID;
    return c;
}

// An access with a SPID, put in service: not initialised yet.
struct spid_env : env {
    spid_env() : env(with_spid())
    {
        from_mns('D');
        take();
    }
};

bytes setup_for(uint8_t usid, uint8_t tid, uint8_t interpreter)
{
    return msg(0x05, NET_CR, {BC_SPEECH, CHAN_B1, SHIFT6, {0x26, 0x02, usid, uint8_t(interpreter << 7 | tid)}});
}

TEST(At5Initialisation, SpidReportedAssignedAndAcknowledged)
{
    bytes plain_setup;
    {
        env plain(at5());
        plain.from_cc('A', OUT, conn_rq());
        plain_setup = plain.last_to_net()->data;
    }
    spid_env e;
    ns_dlci* d = e.dlci();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ti_state, AT5_TI_NOT_INIT);
    // In 'N' every request of call control first reports the SPID, on the
    // global call reference while the call is still in state 0; the
    // request's own message keeps its elements.
    e.from_cc('A', OUT, conn_rq());
    std::vector<out> sent = e.take();
    ASSERT_EQ(render(sent), "N:MAN_INFO N:SETUP");
    EXPECT_EQ(sent[0].data[2], 0) << "global call reference";
    EXPECT_EQ(sent[1].data, plain_setup);
    // A message of the network without endpoint identifier: reported on
    // the call's own reference, then handled.
    e.from_net(msg(0x02, cr(e, OUT), {CHAN_B1}));
    sent = e.take();
    ASSERT_EQ(render(sent), "N:MAN_INFO C:n");
    EXPECT_EQ(sent[0].data[2], plain_setup[2]);
    e.from_net(man_info(0, 1, 1));   // the switch asks
    ASSERT_EQ(e.step(), "N:MAN_INFO");
    const bytes rep = management_of(e.last_to_net()->data);
    const bytes expect_report = {0x03, 0x80, 0x81, 0x81, 0x81, 11, '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '0'};
    EXPECT_EQ(rep, expect_report);
    e.from_net(assignment(5, 1));
    ASSERT_EQ(e.step(), "N:MAN_INFO");
    EXPECT_EQ(management_of(e.last_to_net()->data), (bytes{0x03, 0x80, 0xA3, 0x81}));   // (2, 3, 1)
    EXPECT_NE(e.log_text().find(std::string("SPID ") + SPID + " OK"), std::string::npos);
    d = e.dlci();
    EXPECT_EQ(d->ti_state, AT5_TI_INIT);
    EXPECT_EQ(d->usid, 5);
    EXPECT_EQ(d->tid, 1);
    // Initialised: requests go straight on.
    e.from_cc('C', OUT, clear_rq());
    EXPECT_EQ(e.step(), "N:DISCONNECT");
}

TEST(At5Initialisation, MessagesPickedOutByTheEndpointIdentifier)
{
    struct row { uint8_t usid, tid, interpreter; bool taken; };
    const row rows[] = {
        {5, 1, 0, true}, {5, 2, 0, false}, {5, 2, 1, true}, {5, 1, 1, false},
        {5, 127, 0, true}, {255, 9, 0, true}, {6, 1, 0, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << int(r.usid) << "/" << int(r.tid) << "/" << int(r.interpreter));
        spid_env e;
        e.from_net(assignment(5, 1));
        e.take();
        e.from_net_ui(setup_for(r.usid, r.tid, r.interpreter));
        EXPECT_EQ(e.step(), r.taken ? "C:a" : "");
    }
}

// The broadcast TID when it is our own.
TEST(At5Initialisation, MessagesPickedOutByTheBroadcastTidOfOurOwn)
{
    struct row { const char* name; uint8_t own_tid; bytes id; bool taken; };
    const row rows[] = {
        {"interpreter 1, TID 127 our own", 127, {0x26, 0x02, 5, 0x80 | 127}, true},
        {"interpreter 1, TID our own", 9, {0x26, 0x02, 5, 0x80 | 9}, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        spid_env e;
        e.from_net(assignment(5, r.own_tid));
        e.take();
        e.from_net_ui(msg(0x05, NET_CR, {BC_SPEECH, CHAN_B1, SHIFT6, r.id}));
        EXPECT_EQ(e.step(), r.taken ? "C:a" : "");
    }
}

TEST(At5Initialisation, RefusedSpid)
{
    spid_env e;
    e.from_net(man_info(5, 0, 2));
    EXPECT_EQ(e.step(), "");
    EXPECT_EQ(e.dlci()->ti_state, AT5_TI_REFUSED);
    EXPECT_NE(e.log_text().find(std::string("SPID ") + SPID + " rejected"), std::string::npos);
    // Messages with an endpoint identifier are refused with a report.
    e.from_net_ui(setup_for(5, 1, 0));
    EXPECT_EQ(e.step(), "N:MAN_INFO");
    // An assignment still initialises the terminal.
    e.from_net(assignment(7, 3));
    EXPECT_EQ(e.step(), "N:MAN_INFO");
    EXPECT_EQ(e.dlci()->ti_state, AT5_TI_INIT);
    EXPECT_NE(e.log_text().find(std::string("SPID ") + SPID + " OK"), std::string::npos);
}

// Each state's answer to the events that move it or that it reports on.
TEST(At5Initialisation, EventsInEachState)
{
    auto initialised = [](env& e) { e.from_net(assignment(5, 1)); };
    auto refused = [](env& e) { e.from_net(man_info(5, 0, 2)); };
    auto none = [](env&) {};
    const bytes ask = man_info(0, 1, 1);
    struct row {
        const char* name;
        std::function<void(env&)> reach;
        std::function<void(env&)> act;
        std::string expect;
        uint8_t state;
    };
    const row rows[] = {
        {"N: RELEASE COMPLETE refuses the SPID", none,
         [](env& e) { e.from_net(msg(0x5A, 0x8F)); }, "", AT5_TI_REFUSED},
        {"N: a message without identifier is reported on, then handled", none,
         [](env& e) { e.from_net_ui(setup_in()); }, "N:MAN_INFO C:a", AT5_TI_NOT_INIT},
        {"N: a broadcast message with identifier is reported on, refused", none,
         [](env& e) { e.from_net_ui(setup_for(5, 1, 0)); }, "N:MAN_INFO", AT5_TI_NOT_INIT},
        {"N: management (1,3,4) is no assignment", none,
         [](env& e) { e.from_net(man_info(1, 3, 4, {0x82, 0x02, 5, 1})); }, "N:MAN_INFO", AT5_TI_NOT_INIT},
        {"N: out of service", none, [](env& e) { e.from_mns('d'); }, "", AT5_TI_OUT_OF_SERVICE},
        {"M: asked, the SPID is reported", initialised, [ask](env& e) { e.from_net(ask); }, "N:MAN_INFO",
         AT5_TI_INIT},
        {"M: TEI removed", initialised, [](env& e) { e.from_mns('F', {'b', 0, 0, 0, 0, 0, 1, 0}); }, "",
         AT5_TI_NOT_INIT},
        {"M: out of service", initialised, [](env& e) { e.from_mns('d'); }, "", AT5_TI_OUT_OF_SERVICE},
        {"M: a new assignment", initialised, [](env& e) { e.from_net(assignment(7, 3)); }, "N:MAN_INFO",
         AT5_TI_INIT},
        {"P: asked, the SPID is reported", refused, [ask](env& e) { e.from_net(ask); }, "N:MAN_INFO",
         AT5_TI_REFUSED},
        {"P: TEI removed", refused, [](env& e) { e.from_mns('F', {'b', 0, 0, 0, 0, 0, 1, 0}); }, "",
         AT5_TI_NOT_INIT},
        {"P: out of service", refused, [](env& e) { e.from_mns('d'); }, "", AT5_TI_OUT_OF_SERVICE},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        spid_env e;
        r.reach(e);
        e.take();
        r.act(e);
        EXPECT_EQ(e.step(), r.expect);
        EXPECT_EQ(e.dlci()->ti_state, r.state);
    }
}

// Only the first assignment is logged.
TEST(At5Initialisation, NewAssignmentReplacesTheIdentifierUnlogged)
{
    spid_env e;
    e.from_net(assignment(5, 1));
    e.from_net(assignment(7, 3));
    EXPECT_EQ(e.dlci()->usid, 7);
    EXPECT_EQ(e.dlci()->tid, 3);
    const std::string ok = std::string("SPID ") + SPID + " OK";
    const std::string log = e.log_text();
    EXPECT_EQ(log.find(ok, log.find(ok) + 1), std::string::npos);
}

// TEI assigned with the link down: the terminal sets the link up.
TEST(At5Initialisation, TeiAssignedSetsTheLinkUp)
{
    spid_env e;
    e.answer_establish(false);
    e.link_down();
    e.take();
    e.from_mns('F', {'a', 0, 0, 0, 0, 0, 1, 0});
    EXPECT_EQ(e.step(), "D:A");
}

TEST(At5Initialisation, AssignmentWithoutItsParameterIsNotTaken)
{
    spid_env e;
    e.from_net(man_info(1, 3, 1));
    EXPECT_EQ(e.step(), "");
    EXPECT_NE(e.dlci()->ti_state, AT5_TI_INIT);
}

TEST(At5Initialisation, ManagementMessageWithBadContentsGetsTheErrorReport)
{
    spid_env e;
    e.from_net(man_info(1, 3, 1, {0x85, 0x01, 0x00}));
    EXPECT_EQ(e.step(), "N:MAN_INFO");
    EXPECT_EQ(management_of(e.last_to_net()->data), (bytes{0x03, 0x80, 0xD0, 0x80}));   // (5, 0, 0)
}

// Put in service with its link down, a terminal with a SPID sets the link
// up (the TEI comes with it) and reports its SPID once it is up.
TEST(At5Initialisation, InServiceSetsTheLinkUp)
{
    config c = with_spid();
    c.link_up = false;
    env e(c);
    e.from_mns('D');
    EXPECT_EQ(e.step(), "D:A N:MAN_INFO");
    EXPECT_EQ(e.dlci()->ti_state, AT5_TI_NOT_INIT);
    // Waiting for a link that failed (as a later configuration leaves an
    // access, in 'E'): in service again, the link is set up again.
    e.answer_establish(false);
    e.link_down();
    e.dlci()->ti_state = 'E';
    e.take();
    e.from_mns('D');
    EXPECT_EQ(e.step(), "D:A");
    e.link_confirmed();
    EXPECT_EQ(e.step(), "N:MAN_INFO");
}

TEST(At5Initialisation, WithoutSpidNothingIsFiltered)
{
    {
        env e(at5());
        e.from_cc('A', OUT, conn_rq());
        EXPECT_EQ(e.step(), "N:SETUP");
        e.from_net_ui(setup_for(9, 9, 0));
        EXPECT_EQ(e.step(), "C:a");
    }
    // In service and not initialised: no SPID to report.
    env f(at5());
    f.from_mns('D');
    f.take();
    f.from_cc('A', OUT, conn_rq());
    EXPECT_EQ(f.step(), "N:SETUP");
}

} // namespace

namespace {

// The 5ESS answers to faulty messages from the network.
TEST(At5Errors, AnswersToFaultyMessages)
{
    struct row {
        const char* name;
        uint8_t from_state;          // a call first (its reference used), 0 none
        std::function<bytes(env&, uint8_t)> m;
        std::string expect;
        int cause;                   // of the last message to the network, -1 unchecked
        int state;                   // of the call afterwards
    };
    auto with = [](bytes m, const std::vector<bytes>& ies) {
        for (const bytes& x : ies) append(m, x);
        return m;
    };
    auto ours = [with](uint8_t type, std::vector<bytes> ies) {
        return [=](env& e, uint8_t id) { return with(amsg(type, cr(e, id)), ies); };
    };
    auto unknown = [with](uint8_t type, std::vector<bytes> ies) {
        return [=](env&, uint8_t) { return with(amsg(type, 0x8F), ies); };
    };
    const row rows[] = {
        {"STATUS ENQUIRY for no call: STATUS cause 81, state 0", 0, unknown(0x75, {}), "N:STATUS", 81, FREED},
        {"RELEASE for no call: RELEASE COMPLETE cause 81", 0, unknown(0x4D, {CAUSE_16}), "N:REL_COMP", 81, FREED},
        {"RELEASE COMPLETE for no call: nothing", 0, unknown(0x5A, {}), "", -1, FREED},
        {"DISCONNECT for no call: RELEASE cause 81", 0, unknown(0x45, {CAUSE_16}), "N:RELEASE", 81, FREED},
        {"SETUP with the wrong flag: RELEASE COMPLETE cause 81", 0,
         [](env&, uint8_t) { return msg(0x05, 0x85, {BC_SPEECH, CHAN_B1}); }, "N:REL_COMP", 81, FREED},
        {"SETUP without its bearer: RELEASE COMPLETE cause 96", 0,
         [](env&, uint8_t) { return msg(0x05, NET_CR, {CHAN_B1}); }, "N:REL_COMP", 96, FREED},
        {"DISCONNECT with a bad cause: RELEASE 100, the call goes on clearing", 10,
         ours(0x45, {{0x08, 0x01, 0x80}}), "N:RELEASE C:c", 100, 12},
        {"CALL PROCEEDING without its channel: STATUS cause 96", 2, ours(0x02, {}), "N:STATUS", 96, 2},
        {"a message the state does not take: STATUS cause 98", 10, ours(0x0D, {CHAN_B1}), "N:STATUS", 98, 10},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        env e(at5());
        uint8_t id = r.from_state ? into(e, r.from_state) : OUT;
        e.from_net(r.m(e, id));
        EXPECT_EQ(e.step(), r.expect);
        if (r.cause >= 0) {
            ASSERT_NE(e.last_to_net(), nullptr);
            EXPECT_EQ(cause_in(e.last_to_net()->data), r.cause);
        }
        if (r.from_state) {
            EXPECT_EQ(state_of(e, id), r.state);
        }
    }
}

} // namespace
