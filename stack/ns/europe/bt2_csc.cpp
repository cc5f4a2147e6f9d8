// BT ISDN2 dispatcher and call states (user side). A smaller protocol
// than ETSI's: no restart, no status enquiry, no user information or
// facility, no overlap receiving; the expiry of T304 and T310 tells call
// control at once; internal causes carry no diagnostic.
#include "stack/ns/europe/bt2_csc.h"

#include "stack/l4intf/l4i_log.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

constexpr ns_csc_state_fn STATES[] = {
    {0, bt2_u0},   {1, bt2_u1},   {2, bt2_u2},   {3, bt2_u3},   {4, bt2_u4},
    {6, bt2_u6},   {7, bt2_u7},   {8, bt2_u8},   {9, bt2_u9},   {10, bt2_u10},
    {11, bt2_u11}, {12, bt2_u12}, {15, bt2_u15}, {17, bt2_u17}, {19, bt2_u19},
    {NS_CALL_WAIT_DL, bt2_u0},
};

constexpr ns_csc_variant V = {"bt2", {}, STATES, sizeof STATES / sizeof STATES[0]};

bool call_missing() { return ns_csc_call_missing(&V); }

constexpr uint8_t RC = NS_MT_REL_COMP;

bool has_ie(uint8_t codeset, uint8_t id) { return is_ie_i(codeset, id) == 6; }
void other() { ns_csc_not_in_state(&V); }
void send(uint8_t type) { ns_snd_da(type, 0); }
uint8_t state() { return p_call->state; }
uint8_t& retries() { return p_call->work_a[NS_WA_RETRY]; }

void clear_to_cc()
{
    ns_snd_cc(NS_CLEAR_CO);
    call_clear();
}

void internal_cause(uint8_t value) { set_i_cause(8, value, nullptr); }

// Cause #102 (recovery on timer expiry), no diagnostic.
void cause_102() { set_i_cause(6, 6, nullptr); }

// The cause just set goes into the DISCONNECT and is kept for the RELEASE.
void disconnect()
{
    ns_csc_save_cause();
    send(NS_MT_DISCONNECT);
    ns_start_timer(BT2_T305);
    ns_set_state(11);
}

void connect_ack()
{
    ns_snd_cc(NS_CONN_CO);
    reset_ie_i(0);
    send(NS_MT_CONNECT_ACK);
    ns_set_state(NS_CALL_ACTIVE);
}

// PROGRESS in states 2 and 3: in-band tones or interworking stop the
// call's supervision timer.
void progress_in(uint8_t row)
{
    if (has_ie(0, 0x1E)) {
        const uint8_t d = i_progress_ind[0].progress_description;
        if (d == 1 || d == 2 || d == 4) ns_stop_timer(row);
    }
    ns_snd_cc(NS_PROGRESS_IN);
}

// ---------------------------------------------------------------------------
// Global events

void on_status()
{
    if (has_ie(0, NS_IE_CALL_STATE) && i_call_state[0].call_state_value == 0) {
        reset_ie_i(0);
        clear_to_cc();
    }
}

void on_setup()
{
    if (p_call && state() != NS_CALL_NULL && state() != NS_CALL_WAIT_DL) {
        ns_unexpected_ev();
        return;
    }
    if (!p_call && allocate_call(NS_KIND_IN, 0) != RES_DONE) {
        reset_ie_i(0);
        set_i_cause(2, 2, nullptr);   // #34, no circuit/channel available
        send(RC);
        return;
    }
    ns_action_to_cc(NS_NO_TIMER, BT2_T300, NS_CONN_IN, 6);
}

void on_clear_rq()
{
    switch (state()) {
    case NS_CALL_NULL:
    case NS_CALL_WAIT_DL:
        reset_ie_i(0);
        clear_to_cc();
        return;
    case 6:
        send(RC);
        reset_ie_i(0);
        clear_to_cc();
        return;
    case 11: case 15: case 17: case 19:
        ns_unexpected_ev();
        return;
    case 12:
        ns_stop_all_timers();
        go_to_state_19(BT2_T308);
        return;
    case 1:
        ns_csc_drop_held();
        break;
    default:
        break;
    }
    ns_stop_all_timers();
    if (!has_ie(0, NS_IE_CAUSE)) {
        ie_implicit_val_x(0, NS_IE_CAUSE, 0);
        set_ie_i(0, NS_IE_CAUSE);
    }
    disconnect();
}

void on_info_rq()
{
    const uint8_t s = state();
    if ((s != 2 && has_ie(0, NS_IE_CALLED_NB)) || s == 0 || s == 1 || s == 6 || s == 17 ||
        s == NS_CALL_WAIT_DL) {
        ns_unexpected_ev();
        return;
    }
    if (s == 19) return;
    send(NS_MT_INFORMATION);
    if (s == 2) ns_start_timer(BT2_T304);
}

void on_information()
{
    const uint8_t s = state();
    if (s == 0 || s == 1 || s == 6 || s == 17 || s == NS_CALL_WAIT_DL) ns_unexpected_ev();
    else if (s != 19) ns_snd_cc(NS_INFO_IN);
}

void on_disconnect()
{
    switch (state()) {
    case NS_CALL_NULL: case NS_CALL_WAIT_DL: case 1: case 12: case 17:
        ns_unexpected_ev();
        return;
    case 11:
        ns_stop_timer(BT2_T305);
        ns_snd_cc(NS_CLEAR_IN);
        reset_ie_i(0);
        set_i_cause(1, 0, nullptr);   // #16
        go_to_state_19(BT2_T308);
        return;
    case 19:
        return;
    default:
        ns_stop_all_timers();
        ns_snd_cc(NS_CLEAR_IN);
        ns_set_state(12);
    }
}

void on_release()
{
    switch (state()) {
    case 17:
        ns_unexpected_ev();
        return;
    case 19:
        clear_to_cc();
        return;
    default:
        ns_snd_cc(NS_CLEAR_CO);
        reset_ie_i(0);
        send(RC);
        call_clear();
    }
}

} // namespace

extern "C" {

uint8_t bt2_circuit_switched_call(void)
{
    ns_csc_message_event();
    const uint16_t key = ns_csc_key();
    if ((key & 0xFF00) == NS_K_MNS) {
        ns_csc_mns_without_restart();
        return RES_DONE;
    }
    switch (key) {
    case ns_net('%'):
        // Without a call there is nothing to clear.
        if (p_call) on_status();
        return RES_DONE;
    case ns_ti(char(NS_EV_STALE)):
        return RES_DONE;
    case ns_net('e'): on_setup(); return RES_DONE;
    case ns_cc('C'): if (!call_missing()) on_clear_rq(); return RES_DONE;
    case ns_cc('E'): if (!call_missing()) on_info_rq(); return RES_DONE;
    case ns_net('o'): if (!call_missing()) on_information(); return RES_DONE;
    case ns_net('q'): if (!call_missing()) on_disconnect(); return RES_DONE;
    case ns_net('r'): if (!call_missing()) on_release(); return RES_DONE;
    case ns_net('s'): if (!call_missing()) clear_to_cc(); return RES_DONE;
    default:
        ns_csc_to_state(&V);
        return RES_DONE;
    }
}

void bt2_csc_dl_reinit(void) { ns_csc_report_states(); }

// ---------------------------------------------------------------------------
// States

void bt2_u0(void)
{
    switch (ns_csc_key()) {
    case ns_cc('A'):
        if (ns_snd_da(NS_MT_SETUP, 'S') != RES_DONE) {
            // No SETUP could be built: the call ends here.
            clear_to_cc();
            return;
        }
        retries() = 0;
        ns_start_timer(BT2_T303);
        p_call->work_b[NS_WB_SENDING_COMPLETE] = has_ie(NS_CODESET_SO, NS_IE_SENDING_COMPLETE) ? 1 : 0;
        ns_set_state(1);
        return;
    case ns_cc('I'):
        send(NS_MT_RESUME);
        ns_start_timer(BT2_T318);
        ns_set_state(17);
        return;
    default: other(); return;
    }
}

void bt2_u1(void)
{
    switch (ns_csc_key()) {
    case ns_ti('3'):
        if (++retries() >= 2 || !p_call->saved) {
            internal_cause(3);
            ns_snd_cc(NS_CLEAR_CO);
            reset_ie_i(0);
            send(RC);
            call_clear();
            return;
        }
        ns_snd_da(NS_MT_SETUP, 'U');
        ns_start_timer(BT2_T303);
        return;
    case ns_net('b'):
        ns_stop_timer(BT2_T303);
        ns_csc_drop_held();
        ns_action_to_cc(NS_NO_TIMER, BT2_T310, NS_CALL_PROC_IN, 3);
        return;
    case ns_net('f'):
        ns_stop_timer(BT2_T303);
        if (p_call->work_b[NS_WB_SENDING_COMPLETE] == 1) {
            ns_unexpected_ev();
            return;
        }
        ns_csc_drop_held();
        ns_action_to_cc(NS_NO_TIMER, BT2_T304, NS_SETUP_ACK_IN, 2);
        return;
    default: other(); return;
    }
}

void bt2_u2(void)
{
    switch (ns_csc_key()) {
    case ns_net('*'): progress_in(BT2_T304); return;
    case ns_ti('4'):
        internal_cause(4);
        ns_snd_cc(NS_CLEAR_CO);
        reset_ie_i(0);
        cause_102();
        disconnect();
        return;
    case ns_net('a'): ns_action_to_cc(BT2_T304, NS_NO_TIMER, NS_ALERT_IN, 4); return;
    case ns_net('b'): ns_action_to_cc(BT2_T304, BT2_T310, NS_CALL_PROC_IN, 3); return;
    case ns_net('c'):
        ns_stop_timer(BT2_T304);
        connect_ack();
        return;
    default: other(); return;
    }
}

void bt2_u3(void)
{
    switch (ns_csc_key()) {
    case ns_net('*'): progress_in(BT2_T310); return;
    case ns_net('a'): ns_action_to_cc(BT2_T310, NS_NO_TIMER, NS_ALERT_IN, 4); return;
    case ns_net('c'):
        ns_stop_timer(BT2_T310);
        connect_ack();
        return;
    case ns_ti('{'):
        reset_ie_i(0);
        cause_102();
        disconnect();
        reset_ie_i(0);
        internal_cause(10);
        ns_snd_cc(NS_CLEAR_CO);
        return;
    default: other(); return;
    }
}

void bt2_u4(void)
{
    switch (ns_csc_key()) {
    case ns_net('*'): ns_snd_cc(NS_PROGRESS_IN); return;
    case ns_net('c'): connect_ack(); return;
    default: other(); return;
    }
}

void bt2_u6(void)
{
    switch (ns_csc_key()) {
    case ns_ti('0'):
        // Basic rate: an offer nobody took up is dropped silently (other
        // terminals on the bus may answer it).
        if (p_nsna && p_nsna->itf == NS_PRI) {
            set_i_cause(5, 8, nullptr);   // #88
            send(RC);
            reset_ie_i(0);
        }
        internal_cause(0);
        clear_to_cc();
        return;
    case ns_cc('B'): ns_action_to_dl(BT2_T300, BT2_T313, NS_MT_CONNECT, 8); return;
    case ns_cc('G'): ns_action_to_dl(BT2_T300, NS_NO_TIMER, NS_MT_ALERTING, 7); return;
    case ns_cc('N'): ns_action_to_dl(BT2_T300, NS_NO_TIMER, NS_MT_CALL_PROC, 9); return;
    default: other(); return;
    }
}

void bt2_u7(void)
{
    switch (ns_csc_key()) {
    case ns_cc('B'): ns_action_to_dl(NS_NO_TIMER, BT2_T313, NS_MT_CONNECT, 8); return;
    case ns_cc('P'): send(NS_MT_PROGRESS); return;
    default: other(); return;
    }
}

void bt2_u8(void)
{
    switch (ns_csc_key()) {
    case ns_net('d'): ns_action_to_cc(BT2_T313, NS_NO_TIMER, NS_CONN_CO, NS_CALL_ACTIVE); return;
    case ns_ti('}'):
        reset_ie_i(0);
        cause_102();
        disconnect();
        return;
    default: other(); return;
    }
}

void bt2_u9(void)
{
    switch (ns_csc_key()) {
    case ns_cc('B'): ns_action_to_dl(NS_NO_TIMER, BT2_T313, NS_MT_CONNECT, 8); return;
    case ns_cc('G'): ns_action_to_dl(NS_NO_TIMER, NS_NO_TIMER, NS_MT_ALERTING, 7); return;
    case ns_cc('P'): send(NS_MT_PROGRESS); return;
    default: other(); return;
    }
}

void bt2_u10(void)
{
    switch (ns_csc_key()) {
    case ns_ti('9'):
        if (p_nsna && p_nsna->t309) {
            internal_cause(9);
            clear_to_cc();
        } else {
            other();
        }
        return;
    case ns_cc('H'): ns_action_to_dl(NS_NO_TIMER, BT2_T319, NS_MT_SUSPEND, 15); return;
    case ns_net('t'): ns_snd_cc(NS_NOTIFY_IN); return;
    default: other(); return;
    }
}

void bt2_u11(void)
{
    switch (ns_csc_key()) {
    case ns_ti('5'):
        ns_csc_restore_cause();
        go_to_state_19(BT2_T308);
        return;
    default: other(); return;
    }
}

void bt2_u12(void)
{
    switch (ns_csc_key()) {
    case ns_cc('D'): go_to_state_19(BT2_T308); return;
    default: other(); return;
    }
}

void bt2_u15(void)
{
    switch (ns_csc_key()) {
    case ns_ti(']'):
        internal_cause(14);
        ns_action_to_cc(NS_NO_TIMER, NS_NO_TIMER, NS_SUSPEND_CO, NS_CALL_ACTIVE);
        return;
    case ns_net('l'):
        ns_snd_cc(NS_SUSPEND_CO);
        reset_ie_i(0);
        send(NS_MT_NOTIFY);
        call_clear();
        return;
    case ns_net('m'): ns_action_to_cc(BT2_T319, NS_NO_TIMER, NS_SUSPEND_CO, NS_CALL_ACTIVE); return;
    default: other(); return;
    }
}

void bt2_u17(void)
{
    switch (ns_csc_key()) {
    case ns_ti('['):
        internal_cause(13);
        ns_snd_cc(NS_RESUME_CO);
        reset_ie_i(0);
        cause_102();
        go_to_state_19(BT2_T308);
        return;
    case ns_net('i'): ns_action_to_cc(BT2_T318, NS_NO_TIMER, NS_RESUME_CO, NS_CALL_ACTIVE); return;
    case ns_net('j'):
        ns_snd_cc(NS_RESUME_CO);
        call_clear();
        return;
    default: other(); return;
    }
}

void bt2_u19(void)
{
    switch (ns_csc_key()) {
    case ns_ti('8'):
        if (++retries() < 2 && p_call->saved) {
            ns_snd_da(NS_MT_RELEASE, 'U');
            ns_start_timer(BT2_T308);
            return;
        }
        internal_cause(8);
        clear_to_cc();
        return;
    default: other(); return;
    }
}

} // extern "C"
