// 1TR6 dispatcher and call states (user side). Its own protocol on the
// reference frame: much depends on the access's connection mode (overlap
// receiving, incoming call proceeding, the alerting timer and DETACH only
// point-to-point; suspend, resume and the facility request while alerting
// only point-to-multipoint); no restart, no status enquiry, SETUP is not
// repeated; a message a state does not expect is mostly ignored; the
// second T308 expiry releases the data link.
#include "stack/ns/europe/tr6_csc.h"

#include "stack/l4intf/l4i_log.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

constexpr ns_csc_state_fn STATES[] = {
    {0, tr6_u0},   {1, tr6_u1},   {2, tr6_u2},   {3, tr6_u3},   {4, tr6_u4},
    {6, tr6_u6},   {7, tr6_u7},   {8, tr6_u8},   {9, tr6_u9},   {10, tr6_u10},
    {11, tr6_u11}, {12, tr6_u12}, {15, tr6_u15}, {17, tr6_u17}, {19, tr6_u19},
    {25, tr6_u25}, {NS_CALL_WAIT_DL, tr6_u0},
};

constexpr ns_csc_variant V = {"tr6", {}, STATES, sizeof STATES / sizeof STATES[0]};

constexpr uint8_t RC = NS_MT_REL_COMP;
constexpr uint8_t PTP = 1;   // connection mode point-to-point; 2 multipoint

bool call_missing() { return ns_csc_call_missing(&V); }
bool has_ie(uint8_t codeset, uint8_t id) { return is_ie_i(codeset, id) == 6; }
bool has_cause() { return has_ie(0, NS_IE_CAUSE); }
bool has_spf_fac() { return has_ie(0, TR6_IE_SPF_FAC); }
bool ptp() { return p_nsna && p_nsna->conn_type == PTP; }
bool from_dl() { return i_entity_origination == ENT_DL || i_entity_origination == ENT_DL_D; }
void send(uint8_t type) { ns_snd_da(type, 0); }
uint8_t state() { return p_call->state; }
uint8_t& retries() { return p_call->work_a[NS_WA_RETRY]; }
uint8_t& fac_flag() { return p_call->work_a[NS_WA_FAC_PENDING]; }
void unexpected() { ns_unexpected_ev(); }

// The default of the state functions: a message from the network the
// state does not list is ignored, a primitive is unexpected; an expiry
// that reaches a state without its row is logged and ignored (the core
// would stop the daemon on it).
void other()
{
    if (from_dl()) return;
    if (i_entity_origination == ENT_TI) ns_csc_stray_timer(&V);
    else unexpected();
}

// A primitive (or expiry) a state does not take at all, from wherever.
void not_taken()
{
    if (i_entity_origination == ENT_TI) ns_csc_stray_timer(&V);
    else unexpected();
}

void clear_to_cc()
{
    ns_snd_cc(NS_CLEAR_CO);
    call_clear();
}

// Every local failure and timer expiry: cause 0x70.
void local_cause() { set_i_cause(7, 0, nullptr); }

// A DISCONNECT whose cause a later RELEASE repeats; with no cause in the
// message the variant's default is kept for that RELEASE.
void save_cause()
{
    if (!has_cause()) ie_implicit_val_x(0, NS_IE_CAUSE, 0);
    ns_csc_save_cause();
}

void disconnect()
{
    send(NS_MT_DISCONNECT);
    ns_start_timer(TR6_T305);
    ns_set_state(11);
}

void release_t308() { go_to_state_19(TR6_T308); }

void connect_ack()
{
    ns_snd_cc(NS_CONN_CO);
    reset_ie_i(0);
    send(NS_MT_CONNECT_ACK);
    ns_set_state(NS_CALL_ACTIVE);
}

bool fac_timer_running() { return p_call->slot[p_tab_ti_call[TR6_T_FAC].slot].running != 0; }

// FACILITY ACKNOWLEDGE or REJECT for the FACILITY sent. `stop`: the
// facility timer is stopped with it; `stray_unexpected`: an answer to
// nothing is unexpected (else ignored).
void fac_answer(bool stop, bool stray_unexpected)
{
    if (fac_flag()) {
        fac_flag() = 0;
        ns_snd_cc(TR6_SPF_FACILITY_CO);
        if (stop) ns_stop_timer(TR6_T_FAC);
    } else if (stray_unexpected) {
        unexpected();
    }
}

// A facility request while the call is being offered or cleared: one at a
// time, and only with its element (a FACILITY cannot be built without it).
void fac_request()
{
    if (fac_flag() || !has_spf_fac()) {
        unexpected();
        return;
    }
    fac_flag() = 1;
    send(TR6_MT_FACILITY);
    ns_start_timer(TR6_T_FAC);
}

// SUSPEND ACKNOWLEDGE and RESUME REJECT for no suspension or resumption of
// this call: a multipoint bus carries those of the other terminals.
void stray_suspension()
{
    if (!ptp()) return;
    unexpected();
}

bool is_stray_suspension(uint16_t key) { return key == ns_net('j') || key == ns_net('l'); }

// ---------------------------------------------------------------------------
// Global events

void on_status()
{
    switch (state()) {
    case 7: case 8:
        if (ptp()) unexpected();
        return;
    case 10: case 11: case 12: case 15: case 19:
        return;
    default:
        unexpected();
    }
}

void on_clear_rq()
{
    switch (state()) {
    case NS_CALL_NULL:
    case NS_CALL_WAIT_DL:
        reset_ie_i(0);
        clear_to_cc();
        return;
    case 11:
        ns_stop_all_timers();
        release_t308();
        return;
    case NS_CALL_RELEASE_RQ:
        return;
    case 6:
        if (!ptp()) {
            // Another terminal on the bus took the call, or this one is
            // busy: nothing to say to the network.
            const ns_i_cause& c = i_cause[0];
            const uint8_t v = uint8_t(c.cause_class << 4 | c.cause_value);
            if (has_cause() && (v == 0x03 || v == 0x3A)) {
                reset_ie_i(0);
                clear_to_cc();
                return;
            }
            ns_stop_timer(TR6_T300);
            save_cause();
            disconnect();
            return;
        }
        break;
    default:
        break;
    }
    ns_stop_all_timers();
    save_cause();
    disconnect();
}

void on_info_rq()
{
    if (state() != 2) {
        unexpected();
        return;
    }
    send(TR6_MT_INFORMATION);
    ns_start_timer(TR6_T304);
}

void on_setup()
{
    if (!p_call && allocate_call(NS_KIND_IN, 0) != RES_DONE) {
        reset_ie_i(0);
        set_i_cause(3, 11, nullptr);   // 0x3B, user busy
        send(NS_MT_RELEASE);
        return;
    }
    ns_csc_to_state(&V);
}

void on_information()
{
    switch (state()) {
    case NS_CALL_NULL: case NS_CALL_WAIT_DL: case 1: case 6: case 9: case 17:
        unexpected();
        return;
    case 2: {
        // The facilities element's additional information tells the
        // number complete: the call proceeds without CALL PROCEEDING.
        const bool complete = has_spf_fac() && i_spf_fac[0].additional_information != 0;
        ns_snd_cc(NS_INFO_IN);
        if (complete) {
            ns_stop_timer(TR6_T304);
            ns_start_timer(TR6_T310);
            ns_set_state(3);
        }
        return;
    }
    case 7: case 8:
        if (ptp()) unexpected();
        else ns_snd_cc(NS_INFO_IN);
        return;
    case 25:
        ns_snd_cc(NS_INFO_IN);
        ns_start_timer(TR6_T302);
        return;
    default:
        ns_snd_cc(NS_INFO_IN);
    }
}

void on_disconnect()
{
    fac_flag() = 0;
    switch (state()) {
    case NS_CALL_NULL: case NS_CALL_WAIT_DL: case 6: case 11: case 12: case 19:
        unexpected();
        return;
    case 9: case 17: case 25:
        ns_snd_cc(NS_CLEAR_IN);
        reset_ie_i(0);
        if (state() == 17) ns_stop_timer(TR6_T318);
        release_t308();
        return;
    default:
        ns_stop_all_timers();
        ns_snd_cc(NS_CLEAR_IN);
        ns_set_state(12);
    }
}

// A call context still in state 0 was never offered to the network; it is
// given back here too rather than kept for ever, and call control told.
void on_release()
{
    switch (state()) {
    case NS_CALL_NULL: case NS_CALL_WAIT_DL:
        reset_ie_i(0);
        send(RC);
        clear_to_cc();
        return;
    case 6:
        if (!ptp()) {
            unexpected();
            return;
        }
        break;
    case NS_CALL_RELEASE_RQ:
        fac_flag() = 0;
        clear_to_cc();
        return;
    default:
        break;
    }
    ns_snd_cc(NS_CLEAR_CO);
    reset_ie_i(0);
    send(RC);
    fac_flag() = 0;
    call_clear();
}

void on_rel_comp()
{
    switch (state()) {
    case NS_CALL_NULL: case NS_CALL_WAIT_DL:
        clear_to_cc();
        return;
    case 6:
        if (!ptp()) {
            unexpected();
            return;
        }
        break;
    case NS_CALL_RELEASE_RQ:
        clear_to_cc();
        return;
    default:
        break;
    }
    // The network's RELEASE COMPLETE outside clearing is answered with
    // RELEASE, and the call waits for the next one.
    ns_stop_all_timers();
    ns_snd_cc(NS_CLEAR_CO);
    reset_ie_i(0);
    release_t308();
}

// The mode-bound states exist in their own mode only.
void to_state()
{
    if (call_missing()) return;
    const uint8_t s = state();
    const bool ok = ((s == 9 || s == 25) && ptp()) || ((s == 15 || s == 17) && !ptp()) ||
                    (s != 9 && s != 25 && s != 15 && s != 17);
    if (!ok) trap(309, "circuit_switched_call - call state");
    ns_csc_to_state(&V);
}

} // namespace

extern "C" {

uint8_t tr6_circuit_switched_call(void)
{
    ns_csc_message_event();
    const uint16_t key = ns_csc_key();
    if ((key & 0xFF00) == NS_K_MNS) {
        ns_csc_mns_without_restart();
        return RES_DONE;
    }
    switch (key) {
    case ns_net('%'): if (!call_missing()) on_status(); return RES_DONE;
    case ns_cc('C'): if (!call_missing()) on_clear_rq(); return RES_DONE;
    case ns_cc('E'): if (!call_missing()) on_info_rq(); return RES_DONE;
    case ns_net('e'): on_setup(); return RES_DONE;
    case ns_net('o'): if (!call_missing()) on_information(); return RES_DONE;
    case ns_ti(char(NS_EV_STALE)): return RES_DONE;
    case ns_net('q'): if (!call_missing()) on_disconnect(); return RES_DONE;
    case ns_net('r'): if (!call_missing()) on_release(); return RES_DONE;
    case ns_net('s'): if (!call_missing()) on_rel_comp(); return RES_DONE;
    default:
        to_state();
        return RES_DONE;
    }
}

void tr6_csc_dl_reinit(void)
{
    for (ns_access_first_call(); p_call; ns_access_next_call()) {
        if (p_call->state == NS_CALL_FREE) continue;
        i_call_ref = p_call->call_ref;
        i_call_ref_lgth = p_nsna && p_nsna->itf == NS_BRI ? 1 : 2;
        if (!(p_call->state == 2 || (p_call->state == 7 && !ptp()))) continue;
        reset_ie_i(0);
        set_i_cause(3, 9, nullptr);   // 0x39
        ns_snd_cc(NS_CLEAR_CO);
        ns_stop_all_timers();
        ns_csc_save_cause();
        disconnect();
    }
}

// ---------------------------------------------------------------------------
// States

void tr6_u0(void)
{
    const uint16_t key = ns_csc_key();
    switch (key) {
    case ns_cc('A'):
        if (ns_snd_da(NS_MT_SETUP, 0) != RES_DONE) {
            // No SETUP could be built: the call ends here.
            clear_to_cc();
            return;
        }
        ns_start_timer(TR6_T303);
        ns_set_state(1);
        return;
    case ns_cc('I'):
        if (ptp()) {
            unexpected();
            return;
        }
        ns_action_to_dl(NS_NO_TIMER, TR6_T318, NS_MT_RESUME, 17);
        return;
    case ns_net('e'):
        ns_action_to_cc(NS_NO_TIMER, TR6_T300, NS_CONN_IN, 6);
        return;
    default:
        if (is_stray_suspension(key)) stray_suspension();
        else if (from_dl()) {
            // A message for a call the network should not know yet.
            reset_ie_i(0);
            release_t308();
        } else {
            not_taken();
        }
    }
}

void tr6_u1(void)
{
    switch (ns_csc_key()) {
    case ns_ti('3'):
        // SETUP is not repeated: call control learns of the failure from
        // the clearing that follows.
        reset_ie_i(0);
        local_cause();
        save_cause();
        disconnect();
        return;
    case ns_net('b'): ns_action_to_cc(TR6_T303, TR6_T310, NS_CALL_PROC_IN, 3); return;
    case ns_net('f'): ns_action_to_cc(TR6_T303, TR6_T304, NS_SETUP_ACK_IN, 2); return;
    default:
        // Everything else is ignored, whatever its origin.
        if (i_entity_origination == ENT_TI) ns_csc_stray_timer(&V);
        return;
    }
}

// Timer expiry while the call is set up: call control is told, the
// network gets DISCONNECT with the local cause.
void expiry_disconnect(bool stop_fac)
{
    reset_ie_i(0);
    local_cause();
    save_cause();
    if (stop_fac && fac_timer_running()) ns_stop_timer(TR6_T_FAC);
    ns_snd_cc(NS_CLEAR_CO);
    disconnect();
}

void tr6_u2(void)
{
    const uint16_t key = ns_csc_key();
    switch (key) {
    case ns_ti('4'): expiry_disconnect(false); return;
    case ns_net('a'): ns_action_to_cc(TR6_T304, NS_NO_TIMER, NS_ALERT_IN, 4); return;
    case ns_net('b'): ns_action_to_cc(TR6_T304, TR6_T310, NS_CALL_PROC_IN, 3); return;
    case ns_net('c'):
        ns_stop_timer(TR6_T304);
        connect_ack();
        return;
    default:
        if (!is_stray_suspension(key)) other();
    }
}

void tr6_u3(void)
{
    const uint16_t key = ns_csc_key();
    switch (key) {
    case ns_net('a'): ns_action_to_cc(TR6_T310, NS_NO_TIMER, NS_ALERT_IN, 4); return;
    case ns_net('c'):
        ns_stop_timer(TR6_T310);
        connect_ack();
        return;
    case ns_ti('{'): expiry_disconnect(false); return;
    default:
        if (is_stray_suspension(key)) stray_suspension();
        else other();
    }
}

void tr6_u4(void)
{
    const uint16_t key = ns_csc_key();
    switch (key) {
    case ns_net('a'): ns_snd_cc(NS_ALERT_IN); return;
    case ns_net('c'): connect_ack(); return;
    case ns_cc('K'):
        if (ptp()) unexpected();
        else fac_request();
        return;
    case ns_net('y'): case ns_net('z'):
        // Answered whether or not a request is outstanding.
        if (ptp()) {
            unexpected();
            return;
        }
        fac_flag() = 0;
        ns_snd_cc(TR6_SPF_FACILITY_CO);
        ns_stop_timer(TR6_T_FAC);
        return;
    case ns_ti(')'):
        if (ptp()) ns_csc_stray_timer(&V);
        return;
    default:
        if (is_stray_suspension(key)) stray_suspension();
        else other();
    }
}

void tr6_u6(void)
{
    switch (ns_csc_key()) {
    case ns_ti('0'):
        // Basic rate: an offer nobody took up is dropped silently (other
        // terminals on the bus may answer it).
        if (p_nsna && p_nsna->itf == NS_PRI) {
            local_cause();
            send(RC);
            reset_ie_i(0);
        }
        local_cause();
        clear_to_cc();
        return;
    case ns_cc('B'): ns_action_to_dl(TR6_T300, TR6_T313, NS_MT_CONNECT, 8); return;
    case ns_cc('G'):
        ns_action_to_dl(TR6_T300, ptp() ? TR6_T_ALERT : NS_NO_TIMER, NS_MT_ALERTING, 7);
        return;
    case ns_cc('N'):
        if (ptp()) ns_action_to_dl(TR6_T300, NS_NO_TIMER, NS_MT_CALL_PROC, 9);
        else unexpected();
        return;
    case ns_cc('O'):
        if (ptp()) ns_action_to_dl(TR6_T300, TR6_T302, NS_MT_SETUP_ACK, 25);
        else unexpected();
        return;
    default:
        not_taken();
    }
}

void tr6_u7(void)
{
    const uint16_t key = ns_csc_key();
    switch (key) {
    case ns_ti('+'):
        if (ptp()) expiry_disconnect(true);
        else ns_csc_stray_timer(&V);
        return;
    case ns_cc('B'):
        ns_action_to_dl(ptp() ? TR6_T_ALERT : NS_NO_TIMER, TR6_T313, NS_MT_CONNECT, 8);
        return;
    case ns_cc('K'): fac_request(); return;
    case ns_net('y'): case ns_net('z'): fac_answer(true, true); return;
    case ns_ti(')'): return;   // the flag stays set
    default:
        if (is_stray_suspension(key)) stray_suspension();
        else other();
    }
}

void tr6_u8(void)
{
    switch (ns_csc_key()) {
    case ns_net('d'): ns_action_to_cc(TR6_T313, NS_NO_TIMER, NS_CONN_CO, NS_CALL_ACTIVE); return;
    case ns_ti('}'): expiry_disconnect(true); return;
    case ns_cc('K'): fac_request(); return;
    case ns_net('y'): case ns_net('z'): fac_answer(true, false); return;
    case ns_ti(')'): return;
    default: other();
    }
}

void tr6_u9(void)
{
    switch (ns_csc_key()) {
    case ns_cc('G'): ns_action_to_dl(NS_NO_TIMER, TR6_T_ALERT, NS_MT_ALERTING, 7); return;
    case ns_cc('B'): ns_action_to_dl(NS_NO_TIMER, TR6_T313, NS_MT_CONNECT, 8); return;
    default: other();
    }
}

// SPF_FACILITY_RQ or _RS in the active state: a request carries the
// facilities element; without it the primitive answers a FACILITY of the
// network. Only a request waits for its answer: an answer marks nothing
// outstanding, so it cannot block later requests and suspension.
void active_facility()
{
    if (fac_flag()) return;
    if (has_spf_fac()) {
        fac_flag() = 1;
        ns_start_timer(TR6_T_FAC);
        send(TR6_MT_FACILITY);
        return;
    }
    send(has_cause() ? TR6_MT_FAC_REJ : TR6_MT_FAC_ACK);
}

void tr6_u10(void)
{
    const uint16_t key = ns_csc_key();
    switch (key) {
    case ns_cc('K'): case ns_cc('W'): active_facility(); return;
    case ns_cc('M'): send(NS_MT_USER_INFO); return;
    case ns_cc('H'):
        if (ptp() || fac_flag()) unexpected();
        else ns_action_to_dl(NS_NO_TIMER, TR6_T319, NS_MT_SUSPEND, 15);
        return;
    case ns_net('n'): ns_snd_cc(NS_USER_INFO_IN); return;
    case ns_net('w'): ns_snd_cc(TR6_CON_CON_IN); return;
    case ns_net('x'): ns_snd_cc(TR6_SPF_FACILITY_IN); return;
    case ns_net('y'): case ns_net('z'): fac_answer(true, true); return;
    case ns_ti(')'): return;   // the flag stays set
    default:
        // STATUS_ENQ_RQ among them: this side has no STATUS ENQUIRY.
        if (is_stray_suspension(key)) stray_suspension();
        else other();
    }
}

void tr6_u11(void)
{
    switch (ns_csc_key()) {
    case ns_ti('5'):
        ns_csc_restore_cause();
        release_t308();
        return;
    case ns_cc('J'):
        if (ptp()) send(TR6_MT_DETACH);
        else unexpected();
        return;
    case ns_net('y'): case ns_net('z'): fac_answer(false, true); return;
    case ns_net('l'): stray_suspension(); return;
    default: other();
    }
}

void tr6_u12(void)
{
    switch (ns_csc_key()) {
    case ns_cc('D'):
        ns_stop_all_timers();
        release_t308();
        return;
    case ns_cc('J'): send(TR6_MT_DETACH); return;
    case ns_cc('K'): fac_request(); return;
    case ns_net('y'): case ns_net('z'): fac_answer(true, true); return;
    case ns_ti(')'): return;
    default: other();
    }
}

void tr6_u15(void)
{
    switch (ns_csc_key()) {
    case ns_net('l'):
        ns_snd_cc(NS_SUSPEND_CO);
        call_clear();
        return;
    case ns_net('m'): ns_action_to_cc(TR6_T319, NS_NO_TIMER, NS_SUSPEND_CO, NS_CALL_ACTIVE); return;
    case ns_ti(']'):
        // Unanswered: the call stays active; call control learns the
        // suspension failed, as from a SUSPEND REJECT.
        reset_ie_i(0);
        local_cause();
        ns_action_to_cc(NS_NO_TIMER, NS_NO_TIMER, NS_SUSPEND_CO, NS_CALL_ACTIVE);
        return;
    default: other();
    }
}

void tr6_u17(void)
{
    switch (ns_csc_key()) {
    case ns_net('i'): ns_action_to_cc(TR6_T318, NS_NO_TIMER, NS_RESUME_CO, NS_CALL_ACTIVE); return;
    case ns_net('j'):
        ns_snd_cc(NS_RESUME_CO);
        call_clear();
        return;
    case ns_ti('['):
        // Unanswered: the context goes, and call control learns the
        // resumption failed, as from a RESUME REJECT.
        reset_ie_i(0);
        local_cause();
        ns_snd_cc(NS_RESUME_CO);
        call_clear();
        return;
    case ns_net('l'): return;
    default: other();
    }
}

void tr6_u19(void)
{
    switch (ns_csc_key()) {
    case ns_ti('8'):
        reset_ie_i(0);
        local_cause();
        if (++retries() < 2 && p_call->saved) {
            ns_snd_da(NS_MT_RELEASE, 'U');
            ns_start_timer(TR6_T308);
            return;
        }
        // The network answers nothing: the call's data link is released.
        ns_snd_cc(NS_CLEAR_CO);
        if (p_nsdl) {
            ns_snd_dl(NS_DL_REL_RQ, p_nsdl->ces);
            p_nsdl->state = NS_DL_AWAIT_REL;
            ns_stop_dlci_timer(NS_DL_ROW_SUPERVISION);
        }
        call_clear();
        return;
    case ns_cc('D'): return;
    case ns_net('y'): case ns_net('z'): fac_answer(false, true); return;
    default: other();
    }
}

void tr6_u25(void)
{
    switch (ns_csc_key()) {
    case ns_cc('N'): ns_action_to_dl(TR6_T302, NS_NO_TIMER, NS_MT_CALL_PROC, 9); return;
    case ns_cc('G'): ns_action_to_dl(TR6_T302, TR6_T_ALERT, NS_MT_ALERTING, 7); return;
    case ns_cc('B'): ns_action_to_dl(TR6_T302, TR6_T313, NS_MT_CONNECT, 8); return;
    case ns_ti('4'): case ns_ti('5'): return;
    case ns_ti('2'):
        // The number stayed incomplete: cleared as the other expiries of
        // call set-up, the network first.
        reset_ie_i(0);
        local_cause();
        save_cause();
        disconnect();
        return;
    default: other();
    }
}

} // extern "C"
