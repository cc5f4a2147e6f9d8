// VN3 dispatcher, call states and error handler (user side). The shape of
// the ETSI machine with registration (state 254 under its timer),
// network-specific facilities answered by FACILITY ACKNOWLEDGE or REJECT,
// ROUTED CALL in place of PROGRESS, and permissions for user-user
// information and the user facility granted by the SETUP. No SETUP
// retransmission, no overlap receiving, no incoming call proceeding.
#include "stack/ns/europe/vn_csc.h"

#include "stack/l4intf/l4i_log.h"
#include "stack/ns/europe/ets_tables.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

constexpr uint8_t RC = NS_MT_REL_COMP;
constexpr uint8_t REL = NS_MT_RELEASE;
constexpr uint8_t VN3_IE_CALLING_NB = 0x6C;
constexpr uint8_t VN3_ERR_UUI = 'o';
constexpr uint8_t VN3_FAC_CODE_22 = 22, VN3_FAC_REQUEST = 'A';
constexpr uint8_t VN3_SETUP_CES = 1;

bool has_ie(uint8_t codeset, uint8_t id) { return is_ie_i(codeset, id) == 6; }
bool has_uui() { return has_ie(0, NS_IE_UUI); }
bool has_user_fac() { return has_ie(VN_CODESET_USER_FAC, VN_IE_USER_FAC); }
uint8_t state() { return p_call->state; }
uint8_t& wa(uint8_t i) { return p_call->work_a[i]; }
void send(uint8_t type) { ns_snd_da(type, 0); }
void other();

void clear_to_cc()
{
    ns_snd_cc(NS_CLEAR_CO);
    call_clear();
}

void cause_102() { set_i_cause(6, 6, nullptr); }

// Permissions from the SETUP sent or received, or from CONN_RQ.
void setup_flags()
{
    if (has_uui()) {
        wa(NS_WA_UUI_FLAG) = 1;
        wa(NS_WA_UI_COUNTERS) = 0;
    } else {
        wa(NS_WA_UUI_FLAG) = 0;
    }
    if (!has_user_fac()) wa(NS_WA_UFAC_FLAG) = 0;
}

// An answer or clearing of call control on an offered call may carry
// user-user information or the user facility only while the SETUP
// allowed it; going without either withdraws that permission for good.
bool answer_allowed()
{
    if (has_uui()) {
        if (wa(NS_WA_UUI_FLAG) == 0) {
            send_err_to_cc(VN3_ERR_UUI, NS_IE_UUI, 0);
            return false;
        }
    } else {
        wa(NS_WA_UUI_FLAG) = 0;
    }
    if (has_user_fac()) {
        if (wa(NS_WA_UFAC_FLAG) == 0) {
            send_err_to_cc(VN_ERR_USER_FAC, VN_IE_USER_FAC, 0);
            return false;
        }
    } else {
        wa(NS_WA_UFAC_FLAG) = 0;
    }
    return true;
}

// ALERTING, CONNECT or DISCONNECT in state 3 without the elements.
void answer_flags()
{
    if (!has_uui()) wa(NS_WA_UUI_FLAG) = 0;
    if (!has_user_fac()) wa(NS_WA_UFAC_FLAG) = 0;
}

// ---------------------------------------------------------------------------
// Global events

void on_status()
{
    ns_send_mns_status();
    const bool t322 = p_call->slot[p_tab_ti_call[VN3_T322].slot].running;
    const uint8_t reported = i_call_state[0].call_state_value;
    const uint8_t s = state();
    const bool clearing = s == 11 || s == 12 || s == NS_CALL_RELEASE_RQ;
    if (t322 && has_ie(0, NS_IE_CALL_STATE) && reported == 0) {
        clear_to_cc();
        return;
    }
    if (t322 && reported != NS_CALL_ACTIVE && !clearing) {
        set_i_cause(6, 15, nullptr);   // #111
        send(RC);
        clear_to_cc();
        return;
    }
    if (clearing) return;
    const ns_i_cause& c = i_cause[0];
    if (has_ie(0, NS_IE_CAUSE) && c.cause_class == 6 && (c.cause_value == 0 || c.cause_value == 7)) {
        reset_ie_i(0);
        set_i_cause(6, 15, nullptr);
        send(RC);
        clear_to_cc();
    }
}

// CLEAR_RQ on an offered call: RELEASE when it carries user-user
// information or a called number with the facility request 22, else
// RELEASE COMPLETE unless the user did not answer (#19).
void clear_offered()
{
    ns_stop_timer(VN3_T300);
    if (!answer_allowed()) return;
    const ns_i_spf_fac& f = i_spf_fac[0];
    const bool fac_22 = has_ie(0, NS_IE_CALLED_NB) && has_ie(0, VN_IE_SPF_FAC) &&
                        f.network_identification_type == VN3_FAC_CODE_22 &&
                        f.network_identification_plan == VN3_FAC_REQUEST;
    if (has_uui() || fac_22) {
        go_to_state_19(VN3_T308);
        return;
    }
    const ns_i_cause& c = i_cause[0];
    const bool no_answer = has_ie(0, NS_IE_CAUSE) && c.cause_class == 1 && c.cause_value == 3;
    if (!no_answer) send(RC);
    reset_ie_i(0);
    clear_to_cc();
}

void on_clear_rq()
{
    switch (state()) {
    case 6:
        clear_offered();
        return;
    case 7:
        go_to_state_19(VN3_T308);
        return;
    case NS_CALL_NULL:
    case NS_CALL_WAIT_DL:
        reset_ie_i(0);
        clear_to_cc();
        return;
    case 11:
    case NS_CALL_RELEASE_RQ:
        return;
    default:
        ns_stop_all_timers();
        if (!has_ie(0, NS_IE_CAUSE)) {
            ie_implicit_val_x(0, NS_IE_CAUSE, 0);
            set_ie_i(0, NS_IE_CAUSE);
        }
        ns_csc_save_cause();
        send(NS_MT_DISCONNECT);
        ns_start_timer(VN3_T305);
        ns_set_state(11);
    }
}

void on_info_rq()
{
    if (state() != 2 && has_ie(0, NS_IE_CALLED_NB)) {
        ns_unexpected_ev();
        return;
    }
    send(NS_MT_INFORMATION);
    if (state() == 2) ns_start_timer(VN3_T304);
}

void on_information()
{
    if (state() == 1 || state() == VN_CALL_REGISTRATION) ns_unexpected_ev();
    else ns_snd_cc(NS_INFO_IN);
}

void on_disconnect()
{
    wa(NS_WA_FAC_PENDING) = 0;
    switch (state()) {
    case 3:
        answer_flags();
        break;
    case 11:
        ns_stop_timer(VN3_T305);
        ns_snd_cc(NS_CLEAR_IN);
        reset_ie_i(0);
        set_i_cause(1, 0, nullptr);   // #16
        go_to_state_19(VN3_T308);
        return;
    case NS_CALL_RELEASE_RQ:
        return;
    default:
        break;
    }
    ns_stop_all_timers();
    ns_snd_cc(NS_CLEAR_IN);
    ns_set_state(12);
}

void on_release()
{
    wa(NS_WA_FAC_PENDING) = 0;
    ns_snd_cc(NS_CLEAR_CO);
    if (state() != NS_CALL_RELEASE_RQ) {
        reset_ie_i(0);
        send(RC);
    }
    call_clear();
}

// ---------------------------------------------------------------------------
// Steps of the states

void routed_call_in() { ns_snd_cc(VN_ROUTED_CALL_IN); }

void facility_rq()
{
    // A second request before the answer to the first is reported, and
    // carried out all the same.
    if (wa(NS_WA_FAC_PENDING) == 1) ns_unexpected_ev();
    if (ns_snd_da(NS_MT_FACILITY, 0) == RES_DONE) wa(NS_WA_FAC_PENDING) = 1;
}

void facility_answer()
{
    if (wa(NS_WA_FAC_PENDING) != 1) return other();
    wa(NS_WA_FAC_PENDING) = 0;
    ns_snd_cc(VN_SPF_FACILITY_CO);
}

// The facility events of states 10, 11, 12, 15 and 19 (NOTIFY not in 12
// and 19, the request not in 12 where it has its own row); false when
// the event is none of them.
bool facility_event(uint16_t key, bool notify, bool request)
{
    switch (key) {
    case ns_cc('K'):
        if (!request) return false;
        facility_rq();
        return true;
    case ns_net('t'):
        if (!notify) return false;
        ns_snd_cc(NS_NOTIFY_IN);
        return true;
    case ns_net('y'): case ns_net('z'):
        facility_answer();
        return true;
    default:
        return false;
    }
}

void registration_done()
{
    ns_snd_cc(VN_SPF_REGISTRATION_CO);
    call_clear();
}

// A SETUP that offers no channel while the access's first data link has
// no other call cannot be served: refused with #34, call control hears
// nothing of it.
bool setup_without_channel_refused()
{
    if (!has_ie(0, NS_IE_CHAN_ID) || i_chan_id[0].channel_selection != 0 || has_uui()) return false;
    ns_dlci* own = p_nsdl;
    uint8_t calls = 0;
    if (ns_access_dl_ces(VN3_SETUP_CES) == RES_DONE) {
        calls = p_nsdl->active_calls;
        // The SETUP's own call is counted on its link already.
        if (p_call->dl_ces == VN3_SETUP_CES && calls > 0) --calls;
    }
    p_nsdl = own;
    if (calls != 0) return false;
    reset_ie_i(0);
    const uint8_t s = state();
    set_i_cause(2, 2, &s);   // #34, the call state as diagnostic
    send(RC);
    call_clear();
    return true;
}

} // namespace

extern "C" {

void vn3_u0(void)
{
    switch (ns_csc_key()) {
    case ns_cc('A'):
        setup_flags();
        if (ns_snd_da(NS_MT_SETUP, 0) != RES_DONE) {
            // No SETUP could be built: the call ends here, not after T303.
            clear_to_cc();
            return;
        }
        ns_start_timer(VN3_T303);
        ns_set_state(1);
        return;
    case ns_net('e'):
        if (setup_without_channel_refused()) return;
        setup_flags();
        ns_snd_cc(NS_CONN_IN);
        ns_start_timer(VN3_T300);
        ns_set_state(6);
        return;
    case ns_cc('I'):
        send(NS_MT_RESUME);
        ns_start_timer(VN3_T318);
        ns_set_state(17);
        return;
    case ns_cc('L'):
        send(VN_MT_REGISTER);
        ns_start_timer(VN3_T_REGISTRATION);
        ns_set_state(VN_CALL_REGISTRATION);
        return;
    default:
        other();
    }
}

void vn3_u1(void)
{
    switch (ns_csc_key()) {
    case ns_ti('3'):
        // The SETUP is not repeated and the network is not told.
        ns_csc_internal_cause(3);
        clear_to_cc();
        return;
    case ns_net('b'): ns_action_to_cc(VN3_T303, VN3_T310, NS_CALL_PROC_IN, 3); return;
    case ns_net('f'): ns_action_to_cc(VN3_T303, VN3_T304, NS_SETUP_ACK_IN, 2); return;
    default: other();
    }
}

void vn3_u2(void)
{
    switch (ns_csc_key()) {
    case ns_ti('4'):
        cause_102();
        ns_csc_disconnect_on_expiry(&VN3_CSC);
        return;
    case ns_net('a'): ns_action_to_cc(VN3_T304, NS_NO_TIMER, NS_ALERT_IN, 4); return;
    case ns_net('b'): ns_action_to_cc(VN3_T304, VN3_T310, NS_CALL_PROC_IN, 3); return;
    case ns_net('c'):
        ns_action_to_cc(VN3_T304, NS_NO_TIMER, NS_CONN_CO, NS_CALL_ACTIVE);
        reset_ie_i(0);
        send(NS_MT_CONNECT_ACK);
        return;
    case ns_net('g'): routed_call_in(); return;
    default: other();
    }
}

void vn3_u3(void)
{
    switch (ns_csc_key()) {
    case ns_net('a'):
        answer_flags();
        ns_action_to_cc(VN3_T310, NS_NO_TIMER, NS_ALERT_IN, 4);
        return;
    case ns_net('c'):
        // No CONNECT ACKNOWLEDGE on this network.
        answer_flags();
        ns_action_to_cc(VN3_T310, NS_NO_TIMER, NS_CONN_CO, NS_CALL_ACTIVE);
        return;
    case ns_net('g'): {
        ns_stop_timer(VN3_T310);
        routed_call_in();
        const ns_i_cause& c = i_cause[0];
        if (has_ie(0, NS_IE_CAUSE) && c.cause_class == 0 && (c.cause_value == 2 || c.cause_value == 14))
            ns_snd_cc(NS_CONN_CO);
        return;
    }
    case ns_ti('{'):
        cause_102();
        ns_csc_disconnect_on_expiry(&VN3_CSC);
        return;
    default: other();
    }
}

void vn3_u4(void)
{
    switch (ns_csc_key()) {
    case ns_cc('M'): ns_csc_user_info_rq_counted(); return;
    case ns_net('n'): ns_csc_user_info_in_counted(); return;
    case ns_net('c'):
        ns_snd_cc(NS_CONN_CO);
        reset_ie_i(0);
        ns_set_state(NS_CALL_ACTIVE);
        return;
    case ns_net('g'): routed_call_in(); return;
    default: other();
    }
}

void vn3_u6(void)
{
    switch (ns_csc_key()) {
    case ns_ti('0'): ns_csc_offer_expired(); return;
    case ns_cc('B'):
        if (answer_allowed()) ns_action_to_dl(VN3_T300, VN3_T313, NS_MT_CONNECT, 8);
        return;
    case ns_cc('G'):
        if (answer_allowed()) ns_action_to_dl(VN3_T300, NS_NO_TIMER, NS_MT_ALERTING, 7);
        return;
    default: other();
    }
}

void vn3_u7(void)
{
    switch (ns_csc_key()) {
    case ns_cc('B'): ns_action_to_dl(NS_NO_TIMER, VN3_T313, NS_MT_CONNECT, 8); return;
    case ns_cc('M'): ns_csc_user_info_rq_counted(); return;
    case ns_net('n'): ns_csc_user_info_in_counted(); return;
    case ns_net('g'): routed_call_in(); return;
    default: other();
    }
}

void vn3_u8(void)
{
    switch (ns_csc_key()) {
    case ns_net('d'): ns_action_to_cc(VN3_T313, NS_NO_TIMER, NS_CONN_CO, NS_CALL_ACTIVE); return;
    case ns_ti('}'):
        cause_102();
        ns_csc_disconnect_on_expiry(&VN3_CSC);
        return;
    default: other();
    }
}

// Never entered: no incoming call proceeding on this network.
void vn3_u9(void) { other(); }

void vn3_u10(void)
{
    const uint16_t key = ns_csc_key();
    if (facility_event(key, true, true)) return;
    switch (key) {
    case ns_ti('9'):
        if (p_nsna && p_nsna->t309) {
            ns_csc_internal_cause(9);
            clear_to_cc();
        } else {
            other();
        }
        return;
    case ns_cc('H'): ns_action_to_dl(NS_NO_TIMER, VN3_T319, NS_MT_SUSPEND, 15); return;
    case ns_cc('Z'): send(NS_MT_NOTIFY); return;
    default: other();
    }
}

void vn3_u11(void)
{
    const uint16_t key = ns_csc_key();
    if (facility_event(key, true, true)) return;
    if (key == ns_ti('5')) {
        // The RELEASE repeats the DISCONNECT's cause.
        ns_csc_restore_cause();
        go_to_state_19(VN3_T308);
        return;
    }
    other();
}

void vn3_u12(void)
{
    const uint16_t key = ns_csc_key();
    if (facility_event(key, false, false)) return;
    switch (key) {
    case ns_cc('D'): go_to_state_19(VN3_T308); return;
    case ns_cc('K'):
        ns_stop_timer(VN3_T300);
        facility_rq();
        return;
    default: other();
    }
}

void vn3_u15(void)
{
    const uint16_t key = ns_csc_key();
    if (facility_event(key, true, true)) return;
    switch (key) {
    case ns_ti(']'):
        set_i_cause(8, 14, nullptr);   // internal, without diagnostic
        ns_action_to_cc(NS_NO_TIMER, NS_NO_TIMER, NS_SUSPEND_CO, NS_CALL_ACTIVE);
        return;
    case ns_net('l'):
        ns_snd_cc(NS_SUSPEND_CO);
        call_clear();
        return;
    case ns_net('m'): ns_action_to_cc(VN3_T319, NS_NO_TIMER, NS_SUSPEND_CO, NS_CALL_ACTIVE); return;
    default: other();
    }
}

void vn3_u17(void)
{
    switch (ns_csc_key()) {
    case ns_ti('['):
        ns_csc_internal_cause(13);
        ns_snd_cc(NS_RESUME_CO);
        call_clear();
        return;
    case ns_net('i'): ns_action_to_cc(VN3_T318, NS_NO_TIMER, NS_RESUME_CO, NS_CALL_ACTIVE); return;
    case ns_net('j'):
        ns_snd_cc(NS_RESUME_CO);
        call_clear();
        return;
    default: other();
    }
}

void vn3_u19(void)
{
    const uint16_t key = ns_csc_key();
    if (facility_event(key, false, true)) return;
    if (key != ns_ti('8')) return other();
    // RELEASE goes out twice in all.
    if (++wa(NS_WA_RETRY) < 2 && p_call->saved) {
        ns_snd_da(REL, 'U');
        ns_start_timer(VN3_T308);
        return;
    }
    ns_csc_internal_cause(8);
    clear_to_cc();
}

void vn3_u254(void)
{
    switch (ns_csc_key()) {
    case ns_ti('|'):
        ns_csc_internal_cause(15);
        registration_done();
        return;
    case ns_net('u'): case ns_net('v'):
        registration_done();
        return;
    default: other();
    }
}

} // extern "C"

namespace {

const ns_csc_state_fn VN3_STATES[] = {
    {0, vn3_u0},   {NS_CALL_WAIT_DL, vn3_u0}, {1, vn3_u1},   {2, vn3_u2},   {3, vn3_u3},
    {4, vn3_u4},   {6, vn3_u6},   {7, vn3_u7},   {8, vn3_u8},   {9, vn3_u9},
    {10, vn3_u10}, {11, vn3_u11}, {12, vn3_u12}, {15, vn3_u15}, {17, vn3_u17},
    {19, vn3_u19}, {VN_CALL_REGISTRATION, vn3_u254},
};

void other() { ns_csc_not_in_state(&VN3_CSC); }

// The messages each call state expects (element errors on any other are
// answered as an unexpected message).
bool expected(uint8_t ev, uint8_t s)
{
    switch (ev) {
    case 'q': case 'r': case 's': case '%': case '/': return true;
    case '+': return !p_nsdl || p_nsdl->restart_state == NS_REST_NULL;
    case '-': return p_nsdl && p_nsdl->restart_state == NS_REST_1;
    case 'o':
        if (s == 1 || s == 6 || s == VN_CALL_REGISTRATION) return false;
        return s != 2 || has_ie(0, VN3_IE_CALLING_NB);
    default: break;
    }
    const bool fac = p_call && p_call->work_a[NS_WA_FAC_PENDING] == 1 && (ev == 'y' || ev == 'z');
    switch (s) {
    case 0: return ev == 'e';
    case 1: return ev == 'b' || ev == 'f';
    case 2: return ev == 'b';
    case 3: return ev == 'a' || ev == 'c' || ev == 'g';
    case 4: return ev == 'c' || ev == 'n';
    case 6: case 9: return false;
    case 7: return ev == 'n';
    case 8: return ev == 'd';
    case 10: case 11: return ev == 't' || fac;
    case 12: case 19: return fac;
    case 15: return ev == 'l' || ev == 'm' || ev == 't' || fac;
    case 17: return ev == 'i' || ev == 'j';
    case VN_CALL_REGISTRATION: return ev == 'u' || ev == 'v';
    default: return true;
    }
}

bool has_cause() { return has_ie(0, NS_IE_CAUSE); }

// RELEASE COMPLETE with a missing or faulty element goes on, with #16
// when it carries no cause.
uint8_t rel_comp_goes_on()
{
    if (!has_cause()) set_i_cause(1, 0, nullptr);
    return RES_PASS_ON;
}

uint8_t refuse(uint8_t cls, uint8_t value, uint8_t diag)
{
    send_release(RC, cls, value, diag);
    return RES_CONSUMED;
}

uint8_t dl_rules(const ns_errh_pick* pick)
{
    const uint8_t m = spdu_id;
    const uint8_t v = pick->value;
    uint8_t letter = pick->letter;
    if (pick->category == 'I' && vn3_ns_spdu_expected() != RES_DONE) letter = 'N';
    switch (letter) {
    case '1': case '2': case '6': case 'A': case 'B': case 'O': case 'Y': case 'Z':
        return RES_CONSUMED;
    case '5': case 'P': case 'R': case 'U': case 'V':
        return RES_PASS_ON;
    case 'D':
        return m == NS_MT_SETUP ? RES_CONSUMED : RES_PASS_ON;
    case 'C': case 'E':
        if (m == RC) return RES_CONSUMED;
        return refuse(5, 1, v);   // #81
    case 'F':
        if (m == NS_MT_SETUP) return RES_CONSUMED;
        return refuse(5, 1, v);
    case 'M': case 'N':
        switch (m) {
        case NS_MT_USER_INFO: case NS_MT_DISCONNECT: case REL: case RC: case NS_MT_FACILITY:
        case NS_MT_INFORMATION:
            return RES_PASS_ON;
        default:
            send_state(6, 2, v);   // #98
            return RES_CONSUMED;
        }
    case 'Q':
        if (m == RC) return rel_comp_goes_on();
        return refuse(6, 0, v);   // #96
    case 'S': case 'T':
        if (m == RC) return rel_comp_goes_on();
        return refuse(6, 7, v);   // #103
    case 'W':
        if (m == NS_MT_SETUP) {
            if (v == 0x04 && pick->second == 0) send_release(RC, 5, 8, 0);   // #88
            return RES_CONSUMED;
        }
        if (m == NS_MT_RESUME) return RES_CONSUMED;
        if (m == RC || m == NS_MT_STATUS) return rel_comp_goes_on();
        return refuse(6, 4, v);   // #100
    case 'X':
        return v == NS_IE_HLC && bc_teleservice_compatibility == 3 ? RES_CONSUMED : RES_PASS_ON;
    default:
        // A letter these rules do not name cannot be the peer's doing alone;
        // the message is dropped rather than the daemon stopped.
        log(1, "ns vn3: no rule for error '%c' on message 0x%02x, dropped\n", letter, m);
        return RES_CONSUMED;
    }
}

const uint8_t VN3_CLEARING_PRIMS[] = {'A', 'I', 'L', 0};

// The access may send RESTART by the variant's message table.
bool restart_sendable()
{
    const uint8_t ri = ns_access_tab_spdu(NS_MT_RESTART);
    if (ri == RES_NO_INDEX || !p_nsna) return false;
    const ns_tab_spdu_row& r = p_tab_spdu[ri];
    return (r.send & p_nsna->function) && (r.itf & p_nsna->itf);
}

bool from_data_link() { return p_rcv_msg_ns && (p_rcv_msg_ns->from == ENT_DL || p_rcv_msg_ns->from == ENT_DL_D); }

// A SETUP whose high-layer compatibility failed (not merely out of
// sequence) is refused as incompatible before any other rule.
bool setup_hlc_refused()
{
    if (spdu_id != NS_MT_SETUP || !from_data_link()) return false;
    const uint8_t n = nb_error < NS_ERROR_STACK_SIZE ? nb_error : NS_ERROR_STACK_SIZE;
    for (uint8_t i = 0; i < n; ++i) {
        const ns_error_rec& r = error_stack[i];
        if (r.category == 'I' && r.value == NS_IE_HLC && r.diagnostic == 0 && r.code != '5') {
            nb_error = 0;
            send_release(RC, 5, 8, 0);   // #88
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" {

const ns_csc_variant VN3_CSC = {
    "vn3",
    {VN3_T300, VN3_T302, VN3_T303, VN3_T304, VN3_T305, VN3_T308, VN3_T309, VN3_T310, VN3_T313,
     VN3_T318, VN3_T319, VN3_T322},
    VN3_STATES,
    uint8_t(sizeof VN3_STATES / sizeof VN3_STATES[0]),
};

uint8_t vn3_circuit_switched_call(void)
{
    ns_csc_message_event();
    const uint16_t key = ns_csc_key();
    if ((key & 0xFF00) == NS_K_MNS && !restart_sendable()) {
        // RESTART belongs to primary-rate accesses towards a private
        // network here; elsewhere it could not be sent, so there is no
        // restart to run.
        if (event_id_ns != 'C') trap(302, "circuit_switched_call - management code");
        ns_csc_report_mns(NS_MNS_RESTART_DONE);
        return RES_DONE;
    }
    switch (key) {
    case ns_net('%'):
        // Without a call a STATUS says nothing here.
        if (p_call) on_status();
        return RES_DONE;
    case ns_cc('C'): if (!ns_csc_call_missing(&VN3_CSC)) on_clear_rq(); return RES_DONE;
    case ns_cc('E'): if (!ns_csc_call_missing(&VN3_CSC)) on_info_rq(); return RES_DONE;
    case ns_net('o'): if (!ns_csc_call_missing(&VN3_CSC)) on_information(); return RES_DONE;
    case ns_net('q'): if (!ns_csc_call_missing(&VN3_CSC)) on_disconnect(); return RES_DONE;
    case ns_net('r'): if (!ns_csc_call_missing(&VN3_CSC)) on_release(); return RES_DONE;
    default:
        return ns_csc_dispatch(&VN3_CSC);
    }
}

void vn3_csc_dl_reinit(void) { ns_csc_report_states(); }

uint8_t vn3_ns_spdu_expected(void)
{
    ns_csc_message_event();
    return expected(event_id_ns, p_call ? p_call->state : 0) ? RES_DONE : RES_FAILED;
}

const ns_errh_variant VN3_ERRH = {"vn3", NS_ERRH_PICK_LAST_FATAL, VN3_CLEARING_PRIMS, 0, dl_rules};

uint8_t vn3_error_handler(void)
{
    if (nb_error != 0 && setup_hlc_refused()) return RES_CONSUMED;
    return ns_errh_run(&VN3_ERRH);
}

uint8_t vn3_errh_dl_rules(const ns_errh_pick* pick) { return dl_rules(pick); }

} // extern "C"
