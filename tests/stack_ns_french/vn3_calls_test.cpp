// VN3 call states, registration and error handler through the real
// network-signalling entity 'S' on the stack runtime: scripted network
// messages, primitives built with the variant's own primitive table, a
// manual clock. Every state with its messages, primitives and timers;
// the permissions of user-user information and the user facility; the
// error handler's answers as a table.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "etsi_paths.h"
#include "scenario_steps.h"
#include "stack/ns/europe/vn_csc.h"
#include "stack/ns/europe/vn_tables.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_inst.h"

using namespace etsi_test;

namespace {

constexpr int FREED = -1;
constexpr uint8_t OUT = 0, IN = 254, NET_CR = 0x05;
constexpr uint8_t REG = VN_CALL_REGISTRATION;

const bytes BC_DATA = {0x04, 0x02, 0x88, 0x90};
const bytes CHAN_B1 = {0x18, 0x01, 0x89};
const bytes CHAN_NONE = {0x18, 0x01, 0x88};
const bytes CAUSE_16 = {0x08, 0x02, 0x80, 0x90};
const bytes NOTIF = {0x27, 0x01, 0x80};
const bytes UUI = {0x7E, 0x03, 0x04, 'h', 'i'};
const bytes USER_FAC = {0x9E, 0x7A, 0x02, 0x41, 0x07};   // codeset 6 shift, then the element
bytes state_ie(uint8_t s) { return {0x14, 0x01, s}; }
bytes cause_ie(uint8_t cls, uint8_t value, std::initializer_list<uint8_t> diag = {})
{
    bytes e = {0x08, uint8_t(2 + diag.size()), 0x80, uint8_t(0x80 | (cls << 4) | value)};
    append(e, diag.begin(), diag.end());
    return e;
}

config vn3(uint8_t itf = NS_BRI, uint8_t t309 = 1)
{
    config c;
    c.operator_code = VN3_OPERATOR_CODE;
    c.country = 33;
    c.itf = itf;
    c.t309 = t309;
    return c;
}

void fill_uui()
{
    static uint8_t hi[] = "hi";
    ie_implicit_val_x(0, NS_IE_UUI, 0);
    i_uui[0].protocol_discriminator = 4;
    i_uui[0].length = 2;
    i_uui[0].text = hi;
    set_ie_i(0, NS_IE_UUI);
}

void fill_user_fac()
{
    static uint8_t text[] = {0x07};
    ie_implicit_val_x(6, VN_IE_USER_FAC, 0);
    i_user_fac[0].protocol_discriminator = 0x41;
    i_user_fac[0].length = 1;
    i_user_fac[0].text = text;
    set_ie_i(6, VN_IE_USER_FAC);
}

// The network-specific facility of a request: the code, action 'A'.
void fill_facility(uint8_t code)
{
    ie_implicit_val_x(0, VN_IE_SPF_FAC, 0);
    i_spf_fac[0].network_identification_length = 0;
    i_spf_fac[0].network_identification_type = code;
    i_spf_fac[0].network_identification_plan = 'A';
    set_ie_i(0, VN_IE_SPF_FAC);
}

void fill_notif()
{
    ie_implicit_val_x(0, 0x27, 0);
    i_notif_ind[0].notification_description = 0;
    set_ie_i(0, 0x27);
}

using fill_fn = std::function<void()>;

// Telephony, as call control asks for it: the SETUP of this network
// needs the high-layer compatibility.
void fill_hlc()
{
    ie_implicit_val_x(0, NS_IE_HLC, 0);
    i_hlc[0].coding_standard = 0;
    i_hlc[0].interpretation = 4;
    i_hlc[0].high_layer_characteristics = 1;
    set_ie_i(0, NS_IE_HLC);
}

bytes out_rq(fill_fn extra = {})
{
    return body('A', [=] {
        fill_bc_speech();
        fill_hlc();
        fill_called("2000");
        if (extra) extra();
    });
}
bytes cause_body(uint8_t code, uint8_t cls = 1, uint8_t value = 0, fill_fn extra = {})
{
    return body(code, [=] {
        fill_cause(cls, value);
        if (extra) extra();
    });
}
bytes plain(uint8_t code) { return body(code); }
bytes with(uint8_t code, fill_fn f) { return body(code, f); }
bytes fac_rq() { return body('K', [] { fill_facility(25); }); }

// REGISTER's request: action A, code 21, the gap, the count of digits,
// the digits and their closing 0.
bytes reg_rq()
{
    bytes rq = body('L', [] { fill_facility(21); });
    rq.resize(rq[2] + 3u);
    append(rq, bytes(13, 0xFF));
    append(rq, bytes{7, '0', '1', '2', '3', '4', '5', '6', 0});
    return rq;
}

bytes setup_in(std::initializer_list<bytes> extra = {})
{
    bytes m = msg(0x05, NET_CR, {BC_DATA, CHAN_B1});
    for (const bytes& x : extra) append(m, x);
    return m;
}

// The same on a primary-rate access: two call-reference octets.
step pri_net(uint8_t type, std::vector<bytes> ies, std::string expect, int state)
{
    return {[type, ies](env& e, uint8_t id) {
                const ns_call* c = e.call(id);
                const uint32_t r = c ? c->call_ref : 0;
                bytes m = {0x08, 0x02, uint8_t(((r & 1) ? 0x00 : 0x80) | ((r >> 1) & 0x7F)), uint8_t(r >> 8), type};
                for (const bytes& x : ies) append(m, x);
                e.from_net(m);
            },
            std::move(expect), state};
}
step setup(std::initializer_list<bytes> extra, std::string expect, int state)
{
    bytes m = setup_in(extra);
    return {[m](env& e, uint8_t) { e.from_net(m); }, std::move(expect), state};
}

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
    case 10: id = into(e, 4); e.from_net(msg(0x07, cr(e, id))); break;
    case 11: id = into(e, 10); e.from_cc('C', id, cause_body('C')); break;
    case 12: id = into(e, 10); e.from_net(msg(0x45, cr(e, id), {CAUSE_16})); break;
    case 15: id = into(e, 10); e.from_cc('H', id, plain('H')); break;
    case 17: e.from_cc('I', OUT, plain('I')); break;
    case 19: id = into(e, 12); e.from_cc('D', id, plain('D')); break;
    case REG: e.from_cc('L', OUT, reg_rq()); break;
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
        {"out 0 1 3 4 10, no CONNECT ACKNOWLEDGE", 0, OUT, {
            cc('A', [] { return out_rq(); }, "N:SETUP", 1),
            net(0x02, {CHAN_B1}, "C:n", 3),
            net(0x01, {}, "C:g", 4),
            net(0x07, {}, "C:b", 10)}},
        {"out 3 to 10 at once", 3, 0, {net(0x07, {}, "C:b", 10)}},
        {"T303 gives up at once, telling the network nothing", 1, 0, {
            wait(9900, "", 1),
            wait(200, "C:d", FREED)}},
        {"INFORMATION, ALERTING and ROUTED CALL do not answer a SETUP", 1, 0, {
            net(0x7B, {}, "", 1),
            net(0x01, {}, "N:STATUS", 1),
            net(0x03, {CAUSE_16}, "N:STATUS", 1)}},
        {"overlap sending", 1, 0, {
            net(0x0D, {CHAN_B1}, "C:o", 2),
            wait(50000, "", 2),
            cc('E', [] { return info_rq("1", false); }, "N:INFO", 2),
            wait(50000, "", 2),
            net(0x7B, {}, "C:e", 2),
            net(0x03, {CAUSE_16}, "C:p", 2),
            net(0x01, {}, "C:g", 4)}},
        {"2 CONNECT is acknowledged", 2, 0, {net(0x07, {}, "C:b N:CONNECT_ACK", 10)}},
        {"2 CALL PROCEEDING", 2, 0, {
            net(0x02, {CHAN_B1}, "C:n", 3),
            wait(59900, "", 3),
            wait(200, "N:DISCONNECT", 11)}},
        {"T304 disconnects, T305 releases, T308 twice frees", 2, 0, {
            wait(59900, "", 2),
            wait(200, "N:DISCONNECT", 11),
            wait(4000, "N:RELEASE", 19),
            wait(4000, "N:RELEASE", 19),
            wait(4000, "C:d", FREED)}},
        {"a called number in INFO_RQ is refused outside overlap sending", 3, 0, {
            cc('E', [] { return info_rq("9", false); }, "C:?f", 3),
            cc('E', [] { return info_rq(nullptr, true); }, "N:INFO", 3)}},
        {"ROUTED CALL in 3 stops T310", 3, 0, {
            net(0x03, {CAUSE_16}, "C:p", 3),
            wait(70000, "", 3),
            net(0x01, {}, "C:g", 4)}},
        {"ROUTED CALL in 3 with cause 2 of class 0 also connects", 3, 0, {
            // (value 14 of class 0 is not in this network's list of causes)
            net(0x03, {cause_ie(0, 2)}, "C:p C:b", 3),
            net(0x03, {cause_ie(0, 3)}, "C:p", 3)}},
        {"4 ROUTED CALL, CONNECT", 4, 0, {
            net(0x03, {CAUSE_16}, "C:p", 4),
            net(0x07, {}, "C:b", 10)}},
        {"user information twice each way in 4", 0, OUT, {
            cc('A', [] { return out_rq(fill_uui); }, "N:SETUP", 1),
            net(0x02, {CHAN_B1}, "C:n", 3),
            net(0x01, {UUI}, "C:g", 4),
            cc('M', [] { return with('M', fill_uui); }, "N:USER_INFO", 4),
            net(0x20, {UUI}, "C:m", 4),
            cc('M', [] { return with('M', fill_uui); }, "N:USER_INFO", 4),
            net(0x20, {UUI}, "C:m", 4),
            cc('M', [] { return with('M', fill_uui); }, "C:?f", 4),
            net(0x20, {UUI}, "", 4)}},
        {"user-user withdrawn by an ALERTING without it", 0, OUT, {
            cc('A', [] { return out_rq(fill_uui); }, "N:SETUP", 1),
            net(0x02, {CHAN_B1}, "C:n", 3),
            net(0x01, {}, "C:g", 4),
            cc('M', [] { return with('M', fill_uui); }, "C:?o", 4)}},

        // Incoming calls
        {"in 0 6 7 8 10", 0, IN, {
            setup({}, "C:a", 6),
            cc('G', [] { return plain('G'); }, "N:ALERTING", 7),
            net(0x03, {CAUSE_16}, "C:p", 7),
            cc('B', [] { return plain('B'); }, "N:CONNECT", 8),
            net(0x0F, {}, "C:b", 10)}},
        {"6 no incoming call proceeding", 6, 0, {
            cc('N', [] { return plain('N'); }, "C:?f", 6),
            cc('B', [] { return plain('B'); }, "N:CONNECT", 8)}},
        {"T300 on basic rate drops the offer silently", 6, 0, {
            wait(900, "", 6),
            wait(200, "C:d", FREED)}},
        {"T300 on primary rate answers #88", 0, IN, {
            {[](env& e, uint8_t) { e.from_net(bytes{0x08, 0x02, 0x05, 0x00, 0x05, 0x04, 0x02, 0x88, 0x90, 0x18, 0x03, 0xA9, 0x83, 0x81}); },
             "C:a", 6},
            wait(1100, "N:REL_COMP C:d", FREED)}, NS_PRI},
        {"CLEAR_RQ in 6", 6, 0, {cc('C', [] { return cause_body('C', 1, 1); }, "N:REL_COMP C:d", FREED)}},
        {"CLEAR_RQ in 6 with #19 sends nothing", 6, 0, {cc('C', [] { return cause_body('C', 1, 3); }, "C:d", FREED)}},
        {"CLEAR_RQ in 6 with user-user the SETUP allowed: RELEASE", 0, IN, {
            setup({UUI}, "C:a", 6),
            cc('C', [] { return cause_body('C', 1, 0, fill_uui); }, "N:RELEASE", 19),
            net(0x5A, {}, "C:d", FREED)}},
        {"CLEAR_RQ in 6 with user-user the SETUP did not allow", 6, 0, {
            cc('C', [] { return cause_body('C', 1, 0, fill_uui); }, "C:?o", 6),
            // refused by the primitive's decoding: T300 still watches the offer
            wait(1100, "C:d", FREED)}},
        {"CLEAR_RQ in 6 with a called number and facility 22: RELEASE", 6, 0, {
            cc('C', [] { return cause_body('C', 1, 0, [] { fill_called("3000"); fill_facility(22); }); },
               "N:RELEASE", 19)}},
        {"CONN_RS with the user facility the SETUP did not allow", 6, 0, {
            cc('B', [] { return with('B', fill_user_fac); }, "C:?p", 6),
            cc('G', [] { return plain('G'); }, "N:ALERTING", 7)}},
        {"CONN_RS with the user facility the SETUP allowed", 0, IN, {
            setup({USER_FAC}, "C:a", 6),
            cc('B', [] { return with('B', fill_user_fac); }, "N:CONNECT", 8)}},
        {"ALERT_RQ withdraws the user facility", 0, IN, {
            setup({USER_FAC}, "C:a", 6),
            cc('G', [] { return plain('G'); }, "N:ALERTING", 7),
            cc('B', [] { return with('B', fill_user_fac); }, "C:?p", 7)}},
        {"CLEAR_RQ in 7 sends RELEASE", 7, 0, {
            cc('C', [] { return cause_body('C'); }, "N:RELEASE", 19),
            net(0x4D, {}, "C:d", FREED)}},
        {"user information in 7", 0, IN, {
            setup({UUI}, "C:a", 6),
            cc('G', [] { return with('G', fill_uui); }, "N:ALERTING", 7),
            net(0x20, {UUI}, "C:m", 7),
            net(0x20, {UUI}, "C:m", 7),
            net(0x20, {UUI}, "", 7),
            cc('M', [] { return with('M', fill_uui); }, "N:USER_INFO", 7)}},
        {"T313", 8, 0, {
            wait(3900, "", 8),
            wait(200, "N:DISCONNECT", 11),
            net(0x45, {CAUSE_16}, "C:c N:RELEASE", 19),
            net(0x5A, {}, "C:d", FREED)}},

        // Active calls
        {"NOTIFY both ways", 10, 0, {
            net(0x6E, {NOTIF}, "C:z", 10),
            cc('Z', [] { return with('Z', fill_notif); }, "N:NOTIFY", 10)}},
        {"INFORMATION both ways", 10, 0, {
            net(0x7B, {}, "C:e", 10),
            cc('E', [] { return info_rq(nullptr, true); }, "N:INFO", 10)}},
        {"facility acknowledged once", 10, 0, {
            net(0x6A, {}, "N:STATUS", 10),
            cc('K', fac_rq, "N:FACILITY", 10),
            net(0x6A, {}, "C:w", 10),
            net(0x6A, {}, "N:STATUS", 10)}},
        {"facility rejected; a second request is reported and sent", 10, 0, {
            cc('K', fac_rq, "N:FACILITY", 10),
            cc('K', fac_rq, "C:?f N:FACILITY", 10),
            net(0x72, {cause_ie(3, 1)}, "C:w", 10),
            net(0x72, {cause_ie(3, 1)}, "N:STATUS", 10)}},
        {"facility answered while clearing", 10, 0, {
            cc('K', fac_rq, "N:FACILITY", 10),
            cc('C', [] { return cause_body('C'); }, "N:DISCONNECT", 11),
            net(0x6A, {}, "C:w", 11),
            cc('K', fac_rq, "N:FACILITY", 11),
            net(0x6E, {NOTIF}, "C:z", 11)}},
        {"facility in 12 and 19", 12, 0, {
            cc('K', fac_rq, "N:FACILITY", 12),
            net(0x72, {cause_ie(3, 1)}, "C:w", 12),
            net(0x6E, {NOTIF}, "N:STATUS", 12),
            cc('D', [] { return plain('D'); }, "N:RELEASE", 19),
            cc('K', fac_rq, "N:FACILITY", 19),
            net(0x6A, {}, "C:w", 19)}},
        {"suspension acknowledged", 10, 0, {
            cc('H', [] { return plain('H'); }, "N:SUSPEND", 15),
            net(0x6E, {NOTIF}, "C:z", 15),
            net(0x2D, {}, "C:f", FREED)}},
        {"suspension rejected", 15, 0, {
            net(0x21, {cause_ie(2, 2)}, "C:f", 10),
            wait(8000, "", 10)}},
        {"suspension unanswered", 15, 0, {
            wait(3900, "", 15),
            wait(200, "C:f", 10)}},
        {"suspension on primary rate", 0, OUT, {
            cc('A', [] { return out_rq(); }, "N:SETUP", 1),
            pri_net(0x02, {{0x18, 0x03, 0xA9, 0x83, 0x81}}, "C:n", 3),
            pri_net(0x07, {}, "C:b", 10),
            cc('H', [] { return plain('H'); }, "N:SUSPEND", 15),
            pri_net(0x2D, {}, "C:f", FREED)}, NS_PRI},
        {"resumption", 17, 0, {net(0x2E, {CHAN_B1}, "C:v", 10)}},
        {"resumption rejected", 17, 0, {net(0x22, {cause_ie(2, 2)}, "C:v", FREED)}},
        {"resumption unanswered: no RELEASE", 17, 0, {
            wait(9900, "", 17),
            wait(200, "C:v", FREED)}},
        {"resumption on primary rate", 0, OUT, {cc('I', [] { return plain('I'); }, "N:RESUME", 17)}, NS_PRI},

        // Clearing
        {"CLEAR_RQ in 1", 1, 0, {
            cc('C', [] { return cause_body('C'); }, "N:DISCONNECT", 11),
            wait(4000, "N:RELEASE", 19)}},
        {"CLEAR_RQ in 11 and 19 does nothing", 11, 0, {
            cc('C', [] { return cause_body('C'); }, "", 11),
            wait(4000, "N:RELEASE", 19),
            cc('C', [] { return cause_body('C'); }, "", 19)}},
        {"DISCONNECT crossing ours", 11, 0, {
            net(0x45, {cause_ie(1, 1)}, "C:c N:RELEASE", 19),
            net(0x4D, {}, "C:d", FREED)}},
        {"DISCONNECT in 12 again", 12, 0, {
            net(0x45, {CAUSE_16}, "C:c", 12),
            cc('D', [] { return plain('D'); }, "N:RELEASE", 19),
            net(0x45, {CAUSE_16}, "", 19)}},
        {"DISCONNECT in 1", 1, 0, {net(0x45, {CAUSE_16}, "C:c", 12)}},
        {"DISCONNECT in 3 ends the permissions", 3, 0, {net(0x45, {CAUSE_16}, "C:c", 12)}},
        {"RELEASE in 10", 10, 0, {net(0x4D, {}, "N:REL_COMP C:d", FREED)}},
        {"RELEASE COMPLETE in 4", 4, 0, {net(0x5A, {CAUSE_16}, "C:d", FREED)}},

        // STATUS and STATUS ENQUIRY
        {"STATUS ENQUIRY", 10, 0, {net(0x75, {}, "N:STATUS", 10)}},
        {"STATUS reporting 0 while T322 runs", 10, 0, {
            cc('T', [] { return plain('T'); }, "N:STATUS_ENQ", 10),
            cc('T', [] { return plain('T'); }, "", 10),
            net(0x7D, {cause_ie(1, 14), state_ie(0)}, "M:g C:d", FREED)}},
        {"T322 runs its full time, one STATUS ENQUIRY at a time", 10, 0, {
            cc('T', [] { return plain('T'); }, "N:STATUS_ENQ", 10),
            wait(3900, "", 10),
            cc('T', [] { return plain('T'); }, "", 10),
            wait(100, "", 10),
            cc('T', [] { return plain('T'); }, "N:STATUS_ENQ", 10)}},
        {"STATUS reporting 0 without T322 changes nothing", 10, 0, {
            net(0x7D, {cause_ie(1, 14), state_ie(0)}, "M:g", 10)}},
        {"STATUS reporting another state while T322 runs: #111", 10, 0, {
            cc('T', [] { return plain('T'); }, "N:STATUS_ENQ", 10),
            net(0x7D, {cause_ie(1, 14), state_ie(4)}, "M:g N:REL_COMP C:d", FREED)}},
        {"STATUS reporting 10 for a call in 4 while T322 runs: the cause decides", 4, 0, {
            cc('T', [] { return plain('T'); }, "N:STATUS_ENQ", 4),
            net(0x7D, {cause_ie(1, 14), state_ie(10)}, "M:g", 4),
            net(0x7D, {cause_ie(6, 0, {0x08}), state_ie(10)}, "M:g N:REL_COMP C:d", FREED)}},
        {"STATUS with #103", 10, 0, {net(0x7D, {cause_ie(6, 7, {0x08}), state_ie(10)}, "M:g N:REL_COMP C:d", FREED)}},
        {"STATUS with #101 changes nothing", 10, 0, {net(0x7D, {cause_ie(6, 5), state_ie(4)}, "M:g", 10)}},
        {"STATUS while clearing changes nothing", 11, 0, {
            cc('T', [] { return plain('T'); }, "N:STATUS_ENQ", 11),
            net(0x7D, {cause_ie(6, 0, {0x08}), state_ie(3)}, "M:g", 11)}},

        // Registration
        {"registration acknowledged", REG, 0, {
            net(0x7B, {}, "", REG),
            net(0x6C, {{0x20, 0x04, 0x00, '2', '1', '#'}}, "C:x", FREED)}},
        {"registration refused", REG, 0, {net(0x74, {cause_ie(3, 2)}, "C:x", FREED)}},
        {"registration unanswered", REG, 0, {
            wait(9900, "", REG),
            wait(200, "C:x", FREED)}},
        {"registration cleared by call control", REG, 0, {
            cc('C', [] { return cause_body('C'); }, "N:DISCONNECT", 11)}},
    };
    return s;
}

class Vn3Calls : public ::testing::TestWithParam<size_t> {};

TEST_P(Vn3Calls, Scenario)
{
    const scenario& sc = scenarios()[GetParam()];
    SCOPED_TRACE(sc.name);
    env e(vn3(sc.itf));
    uint8_t id = sc.from_state ? into(e, sc.from_state) : sc.conn_id;
    run_steps(e, id, sc.steps);
    EXPECT_EQ(e.log_text().find("aborted"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(All, Vn3Calls, ::testing::Range(size_t(0), scenarios().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::to_string(i.param); });

} // namespace

namespace {

TEST(Vn3Config, Accepted)
{
    EXPECT_EQ(ns_variant_available(VN3_OPERATOR_CODE), 1);
}

// The cause of a VN3 primitive body: class, value, location, then the
// diagnostic's length and octets.
prim_cause vn3_cause_in_primitive(const bytes& b, uint8_t slot)
{
    prim_cause r;
    if (slot >= b.size() || b[slot] == 0) return r;
    const size_t at = b[slot];
    if (at + 5 > b.size()) return r;
    r.cause = (b[at + 1] << 4) | (b[at + 2] & 0x0F);
    const uint8_t n = b[at + 4];
    if (n != 0 && n != 0xFF && at + 5 + n <= b.size()) r.diag.assign(b.begin() + long(at + 5), b.begin() + long(at + 5 + n));
    return r;
}

// Internal causes: class 8, the call state as diagnostic (T319 without).
TEST(Vn3Calls, InternalCausesOfTheTimers)
{
    struct tcase { const char* name; uint8_t state; uint32_t ms; uint8_t value; int diag; };
    const tcase cases[] = {
        {"T303", 1, 10100, 3, 1},    {"T300", 6, 1100, 0, 6},    {"T318", 17, 10100, 13, 17},
        {"T319", 15, 4100, 14, -1},  {"registration", REG, 10100, 15, REG},
        {"T308 twice", 19, 8100, 8, 19},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.name);
        env e(vn3());
        into(e, c.state);
        e.elapse(c.ms);
        e.take();
        const out* p = e.last_to_cc();
        ASSERT_NE(p, nullptr);
        const uint8_t slot = c.state == 17 ? 1 : 0;
        prim_cause pc = vn3_cause_in_primitive(p->data, slot);
        EXPECT_EQ(pc.cause, 0x80 | c.value);
        if (c.diag < 0) {
            EXPECT_TRUE(pc.diag.empty());
        } else {
            ASSERT_FALSE(pc.diag.empty());
            EXPECT_EQ(pc.diag[0], c.diag);
        }
    }
}

// Each clearing timer runs its full time.
TEST(Vn3Calls, ClearingTimersExpireAtTheirDuration)
{
    expect_timers_run_their_duration(
        {
            {"T305", 0, 11, 4000, "N:RELEASE", 19},
            {"T308", 0, 19, 4000, "N:RELEASE", 19},
        },
        [](uint8_t) { return vn3(); }, [](env& e, uint8_t state, uint8_t) { return into(e, state); });
}

TEST(Vn3Calls, DisconnectCrossingOursIsAnsweredWithCause16)
{
    env e(vn3());
    const uint8_t id = into(e, 11);
    e.from_net(msg(0x45, cr(e, id), {ie_cause(17)}));
    ASSERT_EQ(e.step(), "C:c N:RELEASE");
    EXPECT_EQ(cause_in(e.last_to_net()->data), 16);
}

TEST(Vn3Calls, ReleasesRepeatTheDisconnectsCause)
{
    env e(vn3());
    const uint8_t id = into(e, 10);
    e.from_cc('C', id, cause_body('C', 1, 1));   // #17
    ASSERT_EQ(e.step(), "N:DISCONNECT");
    EXPECT_EQ(cause_in(e.last_to_net()->data), 17);
    e.elapse(4000);
    ASSERT_EQ(e.step(), "N:RELEASE");
    EXPECT_EQ(cause_in(e.last_to_net()->data), 17);
}

TEST(Vn3Calls, TimersDisconnectWithCause102WithoutDiagnostic)
{
    env f(vn3());
    into(f, 3);
    f.elapse(60100);
    ASSERT_EQ(f.step(), "N:DISCONNECT");
    EXPECT_EQ(cause_in(f.last_to_net()->data), 102);
    EXPECT_TRUE(cause_diag_in(f.last_to_net()->data).empty());
}

TEST(Vn3Calls, PermissionsFollowTheSetupAndTheAnswers)
{
    {
        env e(vn3());
        // (the user facility, codeset 6, sits in the order of the identifiers)
        e.from_net(setup_in({USER_FAC, UUI}));
        ASSERT_EQ(e.step(), "C:a") << e.errors_reported();
        EXPECT_EQ(e.errors_reported(), "");
        EXPECT_EQ(e.call(IN)->work_a[NS_WA_UUI_FLAG], 1);
        EXPECT_EQ(e.call(IN)->work_a[NS_WA_UFAC_FLAG], 1);
        // An answer without them withdraws both.
        e.from_cc('G', IN, plain('G'));
        ASSERT_EQ(e.step(), "N:ALERTING");
        EXPECT_EQ(e.call(IN)->work_a[NS_WA_UUI_FLAG], 0);
        EXPECT_EQ(e.call(IN)->work_a[NS_WA_UFAC_FLAG], 0);
    }
    {
        env e(vn3());
        // CONN_RQ carries no user facility on this network.
        e.from_cc('A', OUT, out_rq(fill_uui));
        ASSERT_EQ(e.step(), "N:SETUP");
        EXPECT_EQ(e.call(OUT)->work_a[NS_WA_UUI_FLAG], 1);
        EXPECT_EQ(e.call(OUT)->work_a[NS_WA_UFAC_FLAG], 0);
        e.from_net(msg(0x02, cr(e, OUT), {CHAN_B1}));
        e.from_net(msg(0x01, cr(e, OUT), {UUI}));
        ASSERT_EQ(e.step(), "C:n C:g");
        EXPECT_EQ(e.call(OUT)->work_a[NS_WA_UUI_FLAG], 1);
        e.from_net(msg(0x07, cr(e, OUT)));
        ASSERT_EQ(e.step(), "C:b");
        EXPECT_EQ(e.call(OUT)->work_a[NS_WA_UUI_FLAG], 1) << "only ALERTING or CONNECT in state 3 withdraw it";
    }
}

// A SETUP that offers no channel is taken only while the access's data
// link has another call whose channel it may use.
TEST(Vn3Calls, SetupWithoutAChannel)
{
    {
        env e(vn3());
        e.from_net(msg(0x05, NET_CR, {BC_DATA, CHAN_NONE}));
        ASSERT_EQ(e.step(), "N:REL_COMP");
        EXPECT_EQ(cause_in(e.last_to_net()->data), 34);
        EXPECT_EQ(state_of(e, IN), FREED);
    }
    {
        env e(vn3());
        e.from_net(msg(0x05, NET_CR, {BC_DATA, CHAN_NONE, UUI}));
        EXPECT_EQ(e.step(), "C:a");
    }
    {
        env e(vn3());
        into(e, 10);
        e.from_net(msg(0x05, NET_CR, {BC_DATA, CHAN_NONE}));
        EXPECT_EQ(e.step(), "C:a");
        EXPECT_EQ(state_of(e, IN), 6);
    }
}

TEST(Vn3Calls, ReestablishedLinkReportsEveryCallsState)
{
    env e(vn3());
    const uint8_t active = into(e, 10);
    const uint8_t in = into(e, 7);
    e.link_up();
    const std::vector<etsi_test::out> o = e.take();
    ASSERT_EQ(render(o), "N:STATUS N:STATUS");
    EXPECT_EQ(cause_in(o[0].data), 111);
    EXPECT_EQ(cause_in(o[1].data), 111);
    EXPECT_EQ(state_of(e, active), 10);
    EXPECT_EQ(state_of(e, in), 7);
}

TEST(Vn3Calls, T309ClearsTheActiveCallOnlyWithTheOption)
{
    for (uint8_t option : {1, 0}) {
        SCOPED_TRACE(option ? "option on" : "option off");
        env e(vn3(NS_BRI, option));
        const uint8_t id = into(e, 10);
        e.answer_establish(false);
        e.link_down();
        e.take();
        e.elapse(59900);
        EXPECT_EQ(e.step().find("C:d"), std::string::npos);   // not before its 60 s
        e.elapse(200);
        const std::string s = e.step();
        if (option) {
            EXPECT_NE(s.find("C:d"), std::string::npos) << s;
            ASSERT_NE(e.last_to_cc(), nullptr);
            EXPECT_EQ(vn3_cause_in_primitive(e.last_to_cc()->data, 0).cause, 0x89);
            EXPECT_EQ(state_of(e, id), FREED);
        }
        EXPECT_EQ(e.log_text().find("aborted"), std::string::npos);
    }
}

TEST(Vn3Calls, RestartFromManagementWhereRestartCannotBeSent)
{
    // A terminal on the public network sends no RESTART on this variant:
    // the restart is done at once and the calls stay.
    for (uint8_t itf : {NS_BRI, NS_PRI}) {
        SCOPED_TRACE(itf == NS_BRI ? "basic rate" : "primary rate");
        env e(vn3(itf));
        const uint8_t id = into(e, itf == NS_BRI ? 10 : 1);
        e.from_mns('C');
        EXPECT_EQ(e.step(), "M:c");
        EXPECT_NE(state_of(e, id), FREED);
        EXPECT_EQ(e.log_text().find("aborted"), std::string::npos);
    }
}

// ---------------------------------------------------------------------------
// The error handler's answers

TEST(Vn3Errors, AnswersToFaultyMessages)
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
        {"SETUP with a faulty high layer compatibility: #88 first", 0,
         [](env&, uint8_t) { return setup_in({{0x7D, 0x05, 0x91, 0x81, 0x01, 0x02, 0x03}}); }, "N:REL_COMP", 88, FREED},
        {"SETUP with a bearer capability of wrong contents: #88", 0,
         [](env&, uint8_t) { return msg(0x05, NET_CR, {{0x04, 0x02, 0x98, 0x90}, CHAN_B1}); }, "N:REL_COMP", 88, FREED},
        {"SETUP with a bearer capability too short: #103", 0,
         [](env&, uint8_t) { return msg(0x05, NET_CR, {{0x04, 0x01, 0x88}, CHAN_B1}); }, "N:REL_COMP", 103, FREED},
        {"SETUP without bearer capability: #96", 0,
         [](env&, uint8_t) { return msg(0x05, NET_CR, {CHAN_B1}); }, "N:REL_COMP", 96, FREED},
        {"DISCONNECT without cause: #96, the call is gone", 10,
         [](env& e, uint8_t id) { return msg(0x45, cr(e, id)); }, "N:REL_COMP C:d", 96, FREED},
        {"RELEASE COMPLETE with a cause too short goes on", 10,
         [](env& e, uint8_t id) { return msg(0x5A, cr(e, id), {{0x08, 0x01, 0x80}}); }, "C:d", -1, FREED},
        {"unexpected CONNECT ACKNOWLEDGE: STATUS #98", 10,
         [](env& e, uint8_t id) { return msg(0x0F, cr(e, id)); }, "N:STATUS", 98, 10},
        {"unknown message type: STATUS #98", 10,
         [](env& e, uint8_t id) { return msg(0x60, cr(e, id)); }, "N:STATUS", 98, 10},
        {"unexpected INFORMATION in 1 passes, nothing is answered", 1,
         [](env& e, uint8_t id) { return msg(0x7B, cr(e, id)); }, "", -1, 1},
        {"RELEASE for no call: #81", 0,
         [=](env&, uint8_t) { return msg(0x4D, UNKNOWN); }, "N:REL_COMP", 81, FREED},
        {"STATUS for no call: #81", 0,
         [=](env&, uint8_t) { return msg(0x7D, UNKNOWN, {cause_ie(1, 14), state_ie(0)}); }, "N:REL_COMP", 81, FREED},
        {"ALERTING for no call: #81", 0,
         [=](env&, uint8_t) { return msg(0x01, UNKNOWN); }, "N:REL_COMP", 81, FREED},
        {"RELEASE COMPLETE for no call: nothing", 0,
         [=](env&, uint8_t) { return msg(0x5A, UNKNOWN); }, "", -1, FREED},
        {"SUSPEND REJECT without cause: #96", 15,
         [](env& e, uint8_t id) { return msg(0x21, cr(e, id)); }, "N:REL_COMP C:d", 96, FREED},
        {"an optional element of wrong length on an expected message passes", 1,
         [](env& e, uint8_t id) { return msg(0x02, cr(e, id), {CHAN_B1, {0x28, 0x60}}); }, "C:n", -1, 3},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        env e(vn3());
        const uint8_t id = r.from_state ? into(e, r.from_state) : IN;
        e.from_net(r.m(e, id));
        EXPECT_EQ(e.step(), r.expect);
        if (r.cause >= 0) {
            ASSERT_NE(e.last_to_net(), nullptr);
            EXPECT_EQ(cause_in(e.last_to_net()->data), r.cause);
        }
        EXPECT_EQ(state_of(e, id), r.state);
        EXPECT_EQ(e.log_text().find("aborted"), std::string::npos);
    }
}

// The expected-message check on every state, against the table.
TEST(Vn3Errors, ExpectedMessages)
{
    struct row { uint8_t state; const char* expected; };
    const row rows[] = {
        {0, "e"}, {1, "bf"}, {2, "b"}, {3, "acg"}, {4, "cn"}, {6, ""}, {7, "n"}, {8, "d"},
        {10, "t"}, {11, "t"}, {12, ""}, {15, "lmt"}, {17, "ij"}, {19, ""}, {REG, "uv"},
    };
    const std::string all = "abcdefghijklmnopstuvwxyz";
    env e(vn3());
    const uint8_t id = into(e, 10);
    ns_call* c = e.call(id);
    ASSERT_NE(c, nullptr);
    const uint8_t saved_state = c->state;
    spdu_id = 0xFF;
    for (const row& r : rows) {
        for (uint8_t fac : {0, 1}) {
            c->state = r.state;
            c->work_a[NS_WA_FAC_PENDING] = fac;
            p_call = c;
            std::string want = std::string(r.expected) + "qrs";
            if (fac && (r.state == 10 || r.state == 11 || r.state == 12 || r.state == 15 || r.state == 19))
                want += "yz";
            if (r.state != 1 && r.state != 6 && r.state != REG && r.state != 2) want += "o";
            for (char ev : all + "%/") {
                event_id_ns = uint8_t(ev);
                const bool exp = vn3_ns_spdu_expected() == RES_DONE;
                const bool want_it = want.find(ev) != std::string::npos || ev == '%' || ev == '/';
                EXPECT_EQ(exp, want_it) << "state " << int(r.state) << " event '" << ev << "' facility " << int(fac);
            }
        }
    }
    c->state = saved_state;
    c->work_a[NS_WA_FAC_PENDING] = 0;
    p_call = nullptr;
}

// Every call timer in every state: what a state lists is handled there,
// any other expiry is logged and ignored, none ends the daemon.
struct timer_case { uint8_t state, row; };

std::set<uint8_t> handled_in(uint8_t state)
{
    switch (state) {
    case 1: return {VN3_T303};
    case 2: return {VN3_T304};
    case 3: return {VN3_T310};
    case 6: return {VN3_T300};
    case 8: return {VN3_T313};
    case 10: return {VN3_T309};
    case 11: return {VN3_T305};
    case 15: return {VN3_T319};
    case 17: return {VN3_T318};
    case 19: return {VN3_T308};
    case REG: return {VN3_T_REGISTRATION};
    default: return {};
    }
}

std::vector<timer_case> timer_cases()
{
    std::vector<timer_case> v;
    for (uint8_t s : {1, 2, 3, 4, 6, 7, 8, 10, 11, 12, 15, 17, 19, int(REG)})
        for (uint8_t r = 0; r < VN3_CALL_TIMER_ROWS; ++r) v.push_back({s, r});
    return v;
}

class Vn3EveryTimer : public ::testing::TestWithParam<timer_case> {};

TEST_P(Vn3EveryTimer, HandledOrIgnored)
{
    const timer_case tc = GetParam();
    env e(vn3());
    expect_expiry_handled_or_ignored(e, tc.state, tc.row, handled_in(tc.state).count(tc.row) != 0, VN3_T322, into);
}

INSTANTIATE_TEST_SUITE_P(Vn3, Vn3EveryTimer, ::testing::ValuesIn(timer_cases()),
                         [](const ::testing::TestParamInfo<timer_case>& i) {
                             return "U" + std::to_string(i.param.state) + "_row" + std::to_string(i.param.row);
                         });

} // namespace

// A RELEASE COMPLETE whose only cause is faulty still clears the call, and
// call control hears #16.
TEST(Vn3Calls, FaultyReleaseCompleteGivesCause16)
{
    env e(vn3());
    const uint8_t id = into(e, 10);
    e.from_net(msg(0x5A, cr(e, id), {{0x08, 0x01, 0x80}}));
    ASSERT_EQ(e.step(), "C:d");
    ASSERT_NE(e.last_to_cc(), nullptr);
    EXPECT_EQ(vn3_cause_in_primitive(e.last_to_cc()->data, 0).cause, 0x10);   // class 1, value 0
    EXPECT_EQ(state_of(e, id), FREED);
}
