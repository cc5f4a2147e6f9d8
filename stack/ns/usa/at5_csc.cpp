// AT&T 5ESS dispatcher and call states (user side). No restart procedure
// and no status enquiry of its own; a received STATUS is ignored. States
// 3, 4 and 10 hand the events they do not take to the feature procedure,
// and a call that a feature handed away waits in state 34 for the
// network's clearing.
#include "stack/ns/usa/at5_csc.h"

#include "stack/l4intf/l4i_log.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

constexpr ns_csc_variant V = {"at5", {}, nullptr, 0};

constexpr uint8_t RC = NS_MT_REL_COMP;

bool has_ie(uint8_t codeset, uint8_t id) { return is_ie_i(codeset, id) == 6; }
bool bri() { return p_nsna && p_nsna->itf == NS_BRI; }
void other() { ns_csc_not_in_state(&V); }
void send(uint8_t type) { ns_snd_da(type, 0); }
uint8_t& sub_state() { return p_call->work_a[NS_WA_SUB_STATE]; }
bool speech() { return p_call->work_b[NS_WB_BEARER] == 1; }
bool three_party() { return at5_subscribes(AT5_SUB_THREE_PARTY); }

void clear_to_cc()
{
    ns_snd_cc(NS_CLEAR_CO);
    call_clear();
}

// A call this side ends on a timer: a local cause with the state, towards
// call control only.
void ended_on_timer(uint8_t value)
{
    ns_csc_internal_cause(value);
    clear_to_cc();
}

// 1 for a speech call, 2 otherwise, from the bearer capability of the
// SETUP or CONN_RQ being handled.
void set_transfer_capability()
{
    p_call->work_b[NS_WB_BEARER] = has_ie(0, AT5_IE_BC) && i_bc[0].transfer_capability == 0 ? 1 : 2;
}

void connect_ack()
{
    ns_snd_cc(NS_CONN_CO);
    reset_ie_i(0);
    send(NS_MT_CONNECT_ACK);
}

// DROP from states 1 and 2 (three-party service): the call is handed away.
void drop_request()
{
    if (!three_party() || !has_ie(0, AT5_IE_SERVICE_ID) || i_service_id[0].service_identifier != 'i')
        return other();
    send(AT5_MT_DROP);
    ns_set_state(AT5_CALL_HANDED_AWAY);
}

// REDIR in states 3 and 10: the call is redirected, back to overlap sending.
void redirect()
{
    if (!three_party() || sub_state() != 0) return other();
    at5_report('z');
    ns_set_state(2);
}

// ---------------------------------------------------------------------------
// Global events

void on_status_enq()
{
    reset_ie_i(0);
    set_i_cause(1, 14, nullptr);
    set_i_state(p_call->state);
    send(NS_MT_STATUS);
}

void on_clear_rq()
{
    const uint8_t s = p_call->state;
    switch (s) {
    case 6: {
        const ns_i_cause& c = i_cause[0];
        if (!(has_ie(0, NS_IE_CAUSE) && c.cause_class == 1 && c.cause_value == 3)) send(RC);
        reset_ie_i(0);
        clear_to_cc();
        return;
    }
    // A call nothing was sent for yet (state 0 before its SETUP went) is
    // only given back.
    case NS_CALL_NULL:
    case NS_CALL_WAIT_DL:
        reset_ie_i(0);
        clear_to_cc();
        return;
    case 11:
    case NS_CALL_RELEASE_RQ:
        return;
    case AT5_CALL_HANDED_AWAY:
        ns_unexpected_ev();
        return;
    case 3: case 4: case 10:
        // Kept so that the call can still take ALERTING and CONNECT in 11.
        if (at5_subscribes(AT5_SUB_NOTIF_NO_CHAN)) sub_state() = s;
        break;
    default:
        break;
    }
    ns_stop_all_timers();
    if (!has_ie(0, NS_IE_CAUSE)) {
        ie_implicit_val_x(0, NS_IE_CAUSE, 0);
        set_ie_i(0, NS_IE_CAUSE);
    }
    ns_csc_save_cause();
    send(NS_MT_DISCONNECT);
    ns_start_timer(AT5_T305);
    ns_set_state(11);
}

void on_disconnect()
{
    switch (p_call->state) {
    case 11:
        // Our DISCONNECT crossed the network's: wait for its RELEASE.
        ns_stop_timer(AT5_T305);
        return;
    case 12:
    case NS_CALL_RELEASE_RQ:
        ns_unexpected_ev();
        return;
    default:
        ns_stop_all_timers();
        ns_snd_cc(NS_CLEAR_IN);
        ns_set_state(12);
    }
}

void on_release()
{
    if (p_call->state == NS_CALL_RELEASE_RQ) {
        ns_unexpected_ev();
        return;
    }
    ns_snd_cc(NS_CLEAR_CO);
    reset_ie_i(0);
    send(RC);
    call_clear();
}

// Events with the dummy call reference: information under call waiting,
// nothing else. Returns the dispatcher's result.
uint8_t dummy_reference(uint16_t key)
{
    const bool waiting = at5_subscribes(AT5_SUB_CALL_WAITING);
    switch (key) {
    case ns_cc('E'):
        if (waiting) send(NS_MT_INFORMATION);
        else ns_unexpected_ev();
        return RES_DONE;
    case ns_net('o'):
        if (waiting) ns_snd_cc(AT5_SPF_FACILITY_CO);
        else ns_unexpected_ev();
        return RES_DONE;
    default:
        log(2, "ns at5: event '%c' with the dummy call reference dropped\n", event_id_ns);
        return RES_FAILED;
    }
}

// The code a management information message gives the initialisation.
uint8_t management_code()
{
    const ns_i_managmnt& m = i_managmnt[0];
    if (m.operation_class == 1 && m.operation_type == 3 && m.operation_value == 1) return '2';
    if (m.operation_class == 0 && m.operation_type == 1 && m.operation_value == 1) return '1';
    if (m.operation_class == 5 && m.operation_type == 0) return '9';
    return '3';
}

// The initialisation's answer to an event; 0 (no procedure bound) passes.
bool initialisation_passes(uint8_t code, uint8_t ces)
{
    const uint8_t r = ns_call_ns_ei(code, ces);
    return r == 0 || r == RES_PASS_ON;
}

// The terminal-initialisation filter: true when the event goes on.
bool initialisation_filter(uint16_t key)
{
    const uint8_t origin = uint8_t(key >> 8);
    if (origin == (NS_K_CC >> 8)) {
        if (initialisation_passes('4', 1)) return true;
        // A new call refused here would hold its context and call control
        // would wait for ever: both are told the call is over.
        if (p_call && (p_call->state == NS_CALL_NULL || p_call->state == NS_CALL_WAIT_DL)) {
            reset_ie_i(0);
            set_i_cause(9, 2, nullptr);
            clear_to_cc();
        }
        return false;
    }
    if (origin != (NS_K_NET >> 8)) return true;
    // The procedure runs on the access's own link; the link the message
    // came on tells a broadcast from a point-to-point message.
    const uint8_t ces = p_nsna ? p_nsna->ces : 1;
    if (key == ns_net('y')) {
        initialisation_passes(management_code(), ces);
        return false;
    }
    uint8_t code = '3';
    if (has_ie(6, AT5_IE_ENDPOINT)) code = p_nsdl && p_nsdl->ces == 0 ? '6' : '7';
    return initialisation_passes(code, ces);
}

struct state_fn {
    uint8_t state;
    int (*fn)(int);
};

const state_fn STATES[] = {
    {0, at5_u0},   {1, at5_u1},   {2, at5_u2},   {3, at5_u3},   {4, at5_u4},
    {6, at5_u6},   {7, at5_u7},   {8, at5_u8},   {9, at5_u9},   {10, at5_u10},
    {11, at5_u11}, {12, at5_u12}, {19, at5_u19}, {NS_CALL_WAIT_DL, at5_u0},
};

void to_state()
{
    if (!p_call) {
        // RESTART and the like on the global call reference: this variant
        // has no such procedure, and a peer's message never stops us.
        if (i_entity_origination == ENT_DL || i_entity_origination == ENT_DL_D) {
            ns_unexpected_ev();
            return;
        }
        trap(321, "circuit_switched_call - no call");
    }
    if (p_call->state == AT5_CALL_HANDED_AWAY) {
        other();
        return;
    }
    for (const state_fn& s : STATES)
        if (s.state == p_call->state) {
            s.fn(0);
            return;
        }
    trap(309, "circuit_switched_call - call state");
}

bool call_missing()
{
    if (p_call) return false;
    log(2, "ns at5: event '%c' from '%c' without a call, ignored\n", event_id_ns, i_entity_origination);
    return true;
}

} // namespace

extern "C" {

bool at5_subscribes(uint8_t what) { return p_nsna && (p_nsna->subscription & what) != 0; }

uint8_t at5_held(void)
{
    return at5_subscribes(AT5_SUB_NOTIF_NO_CHAN) ? AT5_SUB_HELD_N : AT5_SUB_HELD;
}
uint8_t at5_hold_requested(void)
{
    return at5_subscribes(AT5_SUB_NOTIF_NO_CHAN) ? AT5_SUB_HOLD_RQ_N : AT5_SUB_HOLD_RQ;
}
uint8_t at5_reconnect_requested(void)
{
    return at5_subscribes(AT5_SUB_NOTIF_NO_CHAN) ? AT5_SUB_RECONN_RQ_N : AT5_SUB_RECONN_RQ;
}

void at5_report(uint8_t letter)
{
    i_service_id[0].service_identifier = letter;
    if (!has_ie(0, AT5_IE_SERVICE_ID)) set_ie_i(0, AT5_IE_SERVICE_ID);
    ns_snd_cc(AT5_SPF_FACILITY_CO);
}

uint8_t at5_circuit_switched_call(void)
{
    ns_csc_message_event();
    const uint16_t key = ns_csc_key();
    if ((key & 0xFF00) == NS_K_MNS) {
        // The core answers restart requests itself on this variant.
        if (event_id_ns != NS_EV_RESTART) trap(302, "circuit_switched_call - management code");
        ns_retransmit('c', ENT_MNS);
        return RES_DONE;
    }
    if (i_call_ref_lgth == 0 && (key & 0xFF00) != NS_K_TI) return dummy_reference(key);
    if (!initialisation_filter(key)) return RES_DONE;

    switch (key) {
    case ns_net('%'):
    case ns_ti(char(NS_EV_STALE)):
        return RES_DONE;
    case ns_net('/'):
        if (!call_missing()) on_status_enq();
        return RES_DONE;
    case ns_cc('C'):
        if (!call_missing()) on_clear_rq();
        return RES_DONE;
    case ns_net('e'):
        if (!p_call && allocate_call(NS_KIND_IN, 0) != RES_DONE) {
            reset_ie_i(0);
            set_i_cause(2, 2, nullptr);
            send(RC);
            return RES_DONE;
        }
        to_state();
        return RES_DONE;
    case ns_net('q'):
        if (!call_missing()) on_disconnect();
        return RES_DONE;
    case ns_net('r'):
        if (!call_missing()) on_release();
        return RES_DONE;
    case ns_net('s'):
        if (!call_missing()) clear_to_cc();
        return RES_DONE;
    default:
        to_state();
        return RES_DONE;
    }
}

void at5_csc_dl_reinit(void) {}

// ---------------------------------------------------------------------------
// States

int at5_u0(int x)
{
    switch (ns_csc_key()) {
    case ns_cc('A'):
        set_transfer_capability();
        if (ns_snd_da(NS_MT_SETUP, 0) != RES_DONE) {
            // No SETUP could be built: the call ends here.
            clear_to_cc();
            return x;
        }
        ns_start_timer(AT5_T303);
        ns_set_state(1);
        return x;
    case ns_net('e'):
        set_transfer_capability();
        ns_action_to_cc(NS_NO_TIMER, AT5_T300, NS_CONN_IN, 6);
        return x;
    default:
        other();
        return x;
    }
}

int at5_u1(int x)
{
    switch (ns_csc_key()) {
    case ns_ti('3'): ended_on_timer(3); return x;
    case ns_net('b'): ns_action_to_cc(AT5_T303, AT5_T310, NS_CALL_PROC_IN, 3); return x;
    case ns_net('f'): ns_action_to_cc(AT5_T303, NS_NO_TIMER, NS_SETUP_ACK_IN, 2); return x;
    case ns_cc('K'): drop_request(); return x;
    default: other(); return x;
    }
}

int at5_u2(int x)
{
    switch (ns_csc_key()) {
    case ns_net('*'): ns_snd_cc(NS_PROGRESS_IN); return x;
    case ns_cc('E'): send(NS_MT_INFORMATION); return x;
    case ns_cc('K'): drop_request(); return x;
    case ns_net('a'): ns_action_to_cc(NS_NO_TIMER, NS_NO_TIMER, NS_ALERT_IN, 4); return x;
    case ns_net('b'): ns_action_to_cc(NS_NO_TIMER, AT5_T310, NS_CALL_PROC_IN, 3); return x;
    case ns_net('c'):
        connect_ack();
        ns_set_state(NS_CALL_ACTIVE);
        return x;
    case ns_net('o'): ns_snd_cc(NS_INFO_IN); return x;
    default: other(); return x;
    }
}

int at5_u3(int x)
{
    switch (ns_csc_key()) {
    case ns_net('*'):
        // Description 8: in-band information now, the network still works on the call.
        if (!(has_ie(0, AT5_IE_PROGRESS) && i_progress_ind[0].progress_description == 8))
            ns_stop_timer(AT5_T310);
        ns_snd_cc(NS_PROGRESS_IN);
        return x;
    case ns_net('a'): ns_action_to_cc(AT5_T310, NS_NO_TIMER, NS_ALERT_IN, 4); return x;
    case ns_net('c'):
        ns_stop_timer(AT5_T310);
        connect_ack();
        ns_set_state(NS_CALL_ACTIVE);
        return x;
    case ns_net('o'): ns_snd_cc(NS_INFO_IN); return x;
    case ns_net('z'): redirect(); return x;
    case ns_ti('{'): ended_on_timer(10); return x;
    default: return fco_hcdt(x);
    }
}

int at5_u4(int x)
{
    switch (ns_csc_key()) {
    case ns_net('*'): ns_snd_cc(NS_PROGRESS_IN); return x;
    case ns_net('c'):
        connect_ack();
        ns_set_state(NS_CALL_ACTIVE);
        return x;
    case ns_net('o'): ns_snd_cc(NS_INFO_IN); return x;
    default: return fco_hcdt(x);
    }
}

int at5_u6(int x)
{
    switch (ns_csc_key()) {
    case ns_ti('0'):
        // Basic rate: an offer nobody took up is dropped silently (other
        // terminals on the bus may answer it).
        if (!bri()) {
            set_i_cause(5, 8, nullptr);
            send(RC);
            reset_ie_i(0);
        }
        ended_on_timer(0);
        return x;
    case ns_cc('B'): ns_action_to_dl(AT5_T300, NS_NO_TIMER, NS_MT_CONNECT, 8); return x;
    case ns_cc('G'): ns_action_to_dl(AT5_T300, NS_NO_TIMER, NS_MT_ALERTING, 7); return x;
    default: other(); return x;
    }
}

int at5_u7(int x)
{
    switch (ns_csc_key()) {
    case ns_cc('B'): ns_action_to_dl(NS_NO_TIMER, NS_NO_TIMER, NS_MT_CONNECT, 8); return x;
    default: other(); return x;
    }
}

int at5_u8(int x)
{
    switch (ns_csc_key()) {
    case ns_net('d'): ns_action_to_cc(NS_NO_TIMER, NS_NO_TIMER, NS_CONN_CO, NS_CALL_ACTIVE); return x;
    default: other(); return x;
    }
}

int at5_u9(int x)
{
    switch (ns_csc_key()) {
    case ns_cc('B'): ns_action_to_dl(NS_NO_TIMER, NS_NO_TIMER, NS_MT_CONNECT, 8); return x;
    case ns_cc('G'): ns_action_to_dl(NS_NO_TIMER, NS_NO_TIMER, NS_MT_ALERTING, 7); return x;
    default: other(); return x;
    }
}

int at5_u10(int x)
{
    switch (ns_csc_key()) {
    case ns_net('*'):
        if (speech()) ns_snd_cc(NS_PROGRESS_IN);
        else other();
        return x;
    case ns_net('o'):
        if (speech()) ns_snd_cc(NS_INFO_IN);
        else other();
        return x;
    case ns_net('z'): redirect(); return x;
    case ns_ti('9'):
        if (p_nsna && p_nsna->t309) {
            ended_on_timer(9);
            return x;
        }
        return fco_hcdt(x);
    default: return fco_hcdt(x);
    }
}

int at5_u11(int x)
{
    switch (ns_csc_key()) {
    case ns_ti('5'):
        ns_csc_restore_cause();
        go_to_state_19(AT5_T308);
        return x;
    // A call cleared while it was being set up may still be joined by a
    // feature (the state it had is kept in the sub-state).
    case ns_net('a'):
        if (three_party() && sub_state() == 3) {
            ns_snd_cc(NS_ALERT_IN);
            sub_state() = 4;
        } else {
            other();
        }
        return x;
    case ns_net('c'):
        if (three_party() && (sub_state() == 3 || sub_state() == 4)) {
            sub_state() = NS_CALL_ACTIVE;
            connect_ack();
        } else {
            other();
        }
        return x;
    default: other(); return x;
    }
}

int at5_u12(int x)
{
    switch (ns_csc_key()) {
    case ns_cc('D'): go_to_state_19(AT5_T308); return x;
    default: other(); return x;
    }
}

int at5_u19(int x)
{
    switch (ns_csc_key()) {
    case ns_ti('8'):
        if (++p_call->work_a[NS_WA_RETRY] < 2 && p_call->saved) {
            ns_snd_da(NS_MT_RELEASE, 'U');
            ns_start_timer(AT5_T308);
            return x;
        }
        ended_on_timer(8);
        return x;
    default: other(); return x;
    }
}

} // extern "C"
