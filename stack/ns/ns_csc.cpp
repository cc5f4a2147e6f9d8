// Shared call dispatcher: restart procedure (Q.931 5.5), the global
// events, and the hand-over to the state functions.
#include "stack/ns/ns_csc.h"

#include <cstring>

#include "stack/l4intf/l4i_log.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

// Causes (class, value).
constexpr uint8_t C16_CLASS = 1, C16_VALUE = 0;     // normal clearing
constexpr uint8_t C19_CLASS = 1, C19_VALUE = 3;     // no answer from user
constexpr uint8_t C30_CLASS = 1, C30_VALUE = 14;    // response to STATUS ENQUIRY
constexpr uint8_t C34_CLASS = 2, C34_VALUE = 2;     // no circuit available
constexpr uint8_t C41_CLASS = 2, C41_VALUE = 9;     // temporary failure
constexpr uint8_t C101_CLASS = 6, C101_VALUE = 5;   // message not compatible with call state

bool has_ie(uint8_t codeset, uint8_t id) { return is_ie_i(codeset, id) == 6; }
uint8_t call_state() { return p_call ? p_call->state : 0; }
void set_fac_pending(uint8_t v) { if (p_call) p_call->work_a[NS_WA_FAC_PENDING] = v; }

// ---------------------------------------------------------------------------
// Restart procedure of the data link

uint8_t t316_row() { return p_tab_timer_idx ? p_tab_timer_idx[1] : NS_NO_TIMER; }
uint8_t t317_row() { return p_tab_timer_idx ? p_tab_timer_idx[2] : NS_NO_TIMER; }

void start_dlci(uint8_t row) { if (row != NS_NO_TIMER) ns_start_dlci_timer(row); }
void stop_dlci(uint8_t row) { if (row != NS_NO_TIMER) ns_stop_dlci_timer(row); }

void restart_call_ref()
{
    i_call_ref_lgth = p_call ? (p_nsna && p_nsna->itf == NS_BRI ? 1 : 2)
                             : (p_nsna ? p_nsna->call_ref_lgth : 1);
}

// A report to management on a message of its own, whatever message the
// event is building.
void report(uint8_t code)
{
    message* saved = p_snd_msg_ns;
    message* m = alloc_msg();
    m->data_offset = MESSAGE_HEADER_SIZE;
    m->data_size = 0;
    p_snd_msg_ns = m;
    if (ns_snd_mns(code) != RES_DONE) free_msg(m);
    p_snd_msg_ns = saved;
}

// Every ending of a restart stops both of its timers: an expiry left
// running would find the data link in no restart at all.
void end_restart(uint8_t code)
{
    stop_dlci(t316_row());
    stop_dlci(t317_row());
    p_nsdl->restart_state = NS_REST_NULL;
    p_nsdl->net_ack = 0;
    p_nsdl->cc_answered = 0;
    report(code);
}

// Ends REST 1 once both the network and call control have answered. Only
// an acknowledged restart is reported done.
void rest1_answered()
{
    if (p_nsdl->net_ack && p_nsdl->cc_answered) end_restart(NS_MNS_RESTART_DONE);
}

bool dlci_running(uint8_t row) { return row != NS_NO_TIMER && p_nsdl->timer[row].running; }

// A restart whose timers were stopped under it (the data link failed and
// its timers went with it) can never end by itself: it is ended here, not
// done, before the event that finds it is handled.
void end_orphaned_restart(const ns_csc_variant* v)
{
    if (!p_nsdl || p_nsdl->restart_state == NS_REST_NULL) return;
    if (dlci_running(t316_row()) || dlci_running(t317_row())) return;
    log(1, "ns %s: restart state %u without its timers, ended\n", v->name, p_nsdl->restart_state);
    end_restart(NS_MNS_RESTART_FAILED);
}

void send_restart(uint8_t type)
{
    if (!has_ie(0, NS_IE_RESTART_IND)) {
        ie_implicit_val_x(0, NS_IE_RESTART_IND, 0);
        set_ie_i(0, NS_IE_RESTART_IND);
    }
    restart_call_ref();
    ns_snd_da(type, 0);
}

void mgmt_restart(const ns_csc_variant* v)
{
    if (event_id_ns != 'C') trap(302, "circuit_switched_call - management code");
    if (!p_nsdl) {
        log(1, "ns %s: restart requested without a data link context\n", v->name);
        report(NS_MNS_RESTART_FAILED);
        return;
    }
    end_orphaned_restart(v);
    if (p_nsdl->restart_state != NS_REST_NULL) {
        ns_unexpected_ev();
        return;
    }
    if (p_nsdl->active_calls == 0) {
        report(NS_MNS_RESTART_DONE);
        return;
    }
    reset_ie_i(0);
    ie_implicit_val_x(0, NS_IE_RESTART_IND, 0);
    set_ie_i(0, NS_IE_RESTART_IND);
    uint8_t lgth = i_call_ref_lgth;
    i_call_ref_lgth = 0;              // RESTART_IN goes out on connection 127
    ns_snd_cc(NS_RESTART_IN);
    i_call_ref_lgth = lgth;
    start_dlci(t317_row());
    i_call_ref = 0;                   // global call reference, this side's flag
    send_restart(NS_MT_RESTART);
    p_nsdl->restart_count = 0;
    p_nsdl->net_ack = 0;
    p_nsdl->cc_answered = 0;
    start_dlci(t316_row());
    p_nsdl->restart_state = NS_REST_1;
}

// A restart event the data link's restart state does not expect. Expiries
// are logged and ignored; messages and primitives are unexpected.
void restart_unexpected(const ns_csc_variant* v)
{
    if (i_entity_origination == ENT_TI) {
        log(1, "ns %s: restart timer '%c' expired in restart state %u, ignored\n", v->name,
            event_id_ns, p_nsdl ? p_nsdl->restart_state : 0);
        return;
    }
    ns_unexpected_ev();
}

uint8_t restart_state() { return p_nsdl ? p_nsdl->restart_state : NS_REST_NULL; }

void on_restart(const ns_csc_variant* v)
{
    end_orphaned_restart(v);
    if (!p_nsdl || p_nsdl->restart_state != NS_REST_NULL) {
        restart_unexpected(v);
        return;
    }
    start_dlci(t317_row());
    i_call_ref_lgth = 0;
    ns_snd_cc(NS_RESTART_IN);
    p_nsdl->restart_state = NS_REST_2;
}

void on_restart_ack(const ns_csc_variant* v)
{
    if (restart_state() != NS_REST_1) {
        restart_unexpected(v);
        return;
    }
    stop_dlci(t316_row());
    p_nsdl->net_ack = 1;
    rest1_answered();
}

void on_t316(const ns_csc_variant* v)
{
    if (restart_state() != NS_REST_1) {
        restart_unexpected(v);
        return;
    }
    if (++p_nsdl->restart_count >= 2) {
        // RESTART went out twice without an acknowledgement: the restart
        // ends, and it is not reported as done.
        log(1, "ns %s: RESTART not acknowledged by the network\n", v->name);
        end_restart(NS_MNS_RESTART_FAILED);
        return;
    }
    reset_ie_i(0);
    i_call_ref = 0;
    send_restart(NS_MT_RESTART);
    start_dlci(t316_row());
}

// Call control's answer to a restart: RESTART_RS, or T317 running out,
// which stands for it (in REST 2 without a RESTART ACKNOWLEDGE).
void cc_answer(const ns_csc_variant* v, bool answered)
{
    switch (restart_state()) {
    case NS_REST_1:
        p_nsdl->cc_answered = 1;
        rest1_answered();
        return;
    case NS_REST_2:
        if (answered) send_restart(NS_MT_RESTART_ACK);
        end_restart(answered ? NS_MNS_RESTART_DONE : NS_MNS_RESTART_FAILED);
        return;
    default:
        restart_unexpected(v);
    }
}

void on_t317(const ns_csc_variant* v) { cc_answer(v, false); }

void on_restart_rs(const ns_csc_variant* v)
{
    if (p_nsdl) stop_dlci(t317_row());
    cc_answer(v, true);
}

// STATUS on the global call reference while a restart runs: the network
// is in another restart state than ours.
void on_global_status(const ns_csc_variant* v)
{
    uint8_t reported = i_call_state[0].call_state_value;
    switch (restart_state()) {
    case NS_REST_1:
        if (reported != NS_REST_1) {
            ns_stop_all_dlci_timers();
            if (!p_nsdl->net_ack) log(1, "ns %s: restart ended by STATUS, not acknowledged\n", v->name);
            end_restart(p_nsdl->net_ack ? NS_MNS_RESTART_DONE : NS_MNS_RESTART_FAILED);
        }
        return;
    case NS_REST_2:
        if (reported != NS_REST_2) report(NS_MNS_RESTART_FAILED);
        return;
    default:
        return;
    }
}

// ---------------------------------------------------------------------------
// Global events of a call

void clear_to_cc()
{
    ns_snd_cc(NS_CLEAR_CO);
    call_clear();
}

// Q.931 5.8.11: a reported state the call can never meet. The network
// has the call active while ours is still being set up and waits for
// nothing that would bring it there (the CONNECT is lost for good): the
// call would hold its B channel for ever. In state 8 only the CONNECT
// ACKNOWLEDGE is missing, and T313 settles that.
bool incompatible(uint8_t ours, uint8_t reported)
{
    if (reported != NS_CALL_ACTIVE) return false;
    switch (ours) {
    case 1: case 2: case 3: case 4: case 6: case 7: case 9: case 25:
        return true;
    default:
        return false;
    }
}

// Clears an incompatible call with cause #101, the STATUS's message type
// as diagnostic.
void clear_incompatible()
{
    static const uint8_t status_type = NS_MT_STATUS;
    log(1, "ns: STATUS reports call state %u in call state %u, cleared\n",
        i_call_state[0].call_state_value, p_call->state);
    set_fac_pending(0);
    reset_ie_i(0);
    set_i_cause(C101_CLASS, C101_VALUE, &status_type);
    ns_snd_da(NS_MT_REL_COMP, 0);
    clear_to_cc();
}

void on_status(const ns_csc_variant* v)
{
    const uint8_t reported = i_call_state[0].call_state_value;
    const ns_i_cause& c = i_cause[0];
    if (reported == 0) {
        set_fac_pending(0);
        clear_to_cc();
    } else if (c.cause_class == C30_CLASS && c.cause_value == C30_VALUE) {
        ns_stop_timer(v->rows.t322);
        if (incompatible(p_call->state, reported)) clear_incompatible();
    } else if (p_call->state == reported || p_call->state == NS_CALL_RELEASE_RQ) {
        // In step with the network, or clearing anyway.
    } else if (c.cause_class == 6 && (c.cause_value == 0 || c.cause_value == 1 || c.cause_value == 3 ||
                                      c.cause_value == 4)) {
        set_fac_pending(0);
        ns_snd_da(NS_MT_REL_COMP, 0);
        clear_to_cc();
    } else if (incompatible(p_call->state, reported)) {
        clear_incompatible();
    }
}

void on_clear_rq(const ns_csc_variant* v)
{
    switch (p_call->state) {
    case NS_CALL_NULL:
    case NS_CALL_WAIT_DL:
        reset_ie_i(0);
        clear_to_cc();
        return;
    case 6: {
        const ns_i_cause& c = i_cause[0];
        bool no_answer = has_ie(0, NS_IE_CAUSE) && c.cause_class == C19_CLASS && c.cause_value == C19_VALUE;
        if (!no_answer) {
            ns_csc_ensure_cause();
            ns_snd_da(NS_MT_REL_COMP, 0);
        }
        reset_ie_i(0);
        clear_to_cc();
        return;
    }
    case 11:
    case NS_CALL_RELEASE_RQ:
        return;
    case 15:
    case 17:
        ns_unexpected_ev();
        return;
    case 1:
        ns_csc_drop_held();
        [[fallthrough]];
    default:
        ns_stop_all_timers();
        ns_csc_ensure_cause();
        ns_csc_save_cause();
        ns_snd_da(NS_MT_DISCONNECT, 0);
        ns_start_timer(v->rows.t305);
        ns_set_state(11);
    }
}

void on_info_rq(const ns_csc_variant* v)
{
    switch (p_call->state) {
    case 2:
        if (!has_ie(NS_CODESET_SO, NS_IE_SENDING_COMPLETE)) ns_start_timer(v->rows.t304);
        ns_snd_da(NS_MT_INFORMATION, 0);
        return;
    case 6: case 15: case 17: case NS_CALL_RELEASE_RQ:
        ns_unexpected_ev();
        return;
    default:
        if (!has_ie(0, NS_IE_CALLED_NB)) ns_snd_da(NS_MT_INFORMATION, 0);
    }
}

void on_information(const ns_csc_variant* v)
{
    switch (p_call->state) {
    case 1: case 6: case 17:
        ns_unexpected_ev();
        return;
    case NS_CALL_RELEASE_RQ:
        return;
    case 25:
        ns_snd_cc(NS_INFO_IN);
        if (!has_ie(NS_CODESET_SO, NS_IE_SENDING_COMPLETE)) ns_start_timer(v->rows.t302);
        return;
    default:
        if (has_ie(0, NS_IE_CALLED_NB)) ns_unexpected_ev();
        else ns_snd_cc(NS_INFO_IN);
    }
}

void on_disconnect(const ns_csc_variant* v)
{
    set_fac_pending(0);
    switch (p_call->state) {
    case 1: case 12:
        ns_unexpected_ev();
        return;
    case 11:
        // Clearing collision: both sides sent DISCONNECT (Q.931 5.3.5).
        ns_stop_all_timers();
        ns_snd_cc(NS_CLEAR_IN);
        reset_ie_i(0);
        if (disc_cause_error() == RES_FAILED) set_i_cause(C16_CLASS, C16_VALUE, nullptr);
        go_to_state_19(v->rows.t308);
        return;
    case NS_CALL_RELEASE_RQ:
        return;
    default:
        ns_stop_all_timers();
        ns_snd_cc(NS_CLEAR_IN);
        ns_set_state(12);
    }
}

void on_release(const ns_csc_variant*)
{
    set_fac_pending(0);
    ns_snd_cc(NS_CLEAR_CO);
    if (p_call->state != NS_CALL_RELEASE_RQ) {
        reset_ie_i(0);
        set_i_cause(C16_CLASS, C16_VALUE, nullptr);
        ns_snd_da(NS_MT_REL_COMP, 0);
    }
    call_clear();
}

void on_rel_comp(const ns_csc_variant*)
{
    set_fac_pending(0);
    clear_to_cc();
}

void on_status_enq(const ns_csc_variant*)
{
    reset_ie_i(0);
    set_i_state(call_state());
    set_i_cause(C30_CLASS, C30_VALUE, nullptr);
    ns_snd_da(NS_MT_STATUS, 0);
}

void on_status_enq_rq(const ns_csc_variant* v)
{
    const ns_timer_slot& s = p_call->slot[p_tab_ti_call[v->rows.t322].slot];
    if (!s.running) {
        ns_snd_da(NS_MT_STATUS_ENQ, 0);
        ns_start_timer(v->rows.t322);
    }
}

void on_setup(const ns_csc_variant* v)
{
    if (!p_call && allocate_call(NS_KIND_IN, 0) != RES_DONE) {
        reset_ie_i(0);
        set_i_cause(C34_CLASS, C34_VALUE, nullptr);
        ns_snd_da(NS_MT_REL_COMP, 0);
        return;
    }
    (void)v;
}

// Events of a call that arrive without one: the core passes some of them
// on (a primitive on connection 127, a message on the global call
// reference passed by the error handler); they are dropped.
bool call_missing(const ns_csc_variant* v)
{
    if (p_call) return false;
    log(2, "ns %s: event '%c' from '%c' without a call, ignored\n", v->name, event_id_ns,
        i_entity_origination);
    return true;
}

// Global events of a call: handled here in every state.
struct call_event {
    uint16_t key;
    void (*fn)(const ns_csc_variant*);
};

const call_event CALL_EVENTS[] = {
    {ns_net('/'), on_status_enq},
    {ns_cc('T'), on_status_enq_rq},
    {ns_cc('C'), on_clear_rq},
    {ns_cc('E'), on_info_rq},
    {ns_net('o'), on_information},
    {ns_net('q'), on_disconnect},
    {ns_net('r'), on_release},
    {ns_net('s'), on_rel_comp},
};

void to_state(const ns_csc_variant* v)
{
    if (call_missing(v)) return;
    uint8_t s = p_call->state;
    for (uint8_t i = 0; i < v->nb_states; ++i)
        if (v->states[i].state == s) {
            v->states[i].fn();
            return;
        }
    trap(309, "circuit_switched_call - call state");
}

} // namespace

extern "C" {

void ns_csc_report_mns(uint8_t code) { report(code); }

void ns_csc_mns_without_restart(void)
{
    if (event_id_ns != NS_EV_RESTART) trap(302, "circuit_switched_call - management code");
    ns_retransmit(NS_MNS_RESTART_DONE, ENT_MNS);
}

uint16_t ns_csc_key(void)
{
    switch (i_entity_origination) {
    case ENT_DL: case ENT_DL_D: return ns_net(char(event_id_ns));
    case ENT_TI: return ns_ti(char(event_id_ns));
    case ENT_MNS: return uint16_t(NS_K_MNS | event_id_ns);
    default: return ns_cc(char(event_id_ns));
    }
}

void ns_csc_message_event(void)
{
    if ((i_entity_origination == ENT_DL || i_entity_origination == ENT_DL_D) && spdu_id != 0xFF) {
        uint8_t ri = ns_access_tab_spdu(spdu_id);
        if (ri != RES_NO_INDEX) event_id_ns = p_tab_spdu[ri].event;
    }
}

bool ns_csc_call_missing(const ns_csc_variant* v) { return call_missing(v); }

void ns_csc_to_state(const ns_csc_variant* v) { to_state(v); }

uint8_t ns_csc_dispatch(const ns_csc_variant* v)
{
    ns_csc_message_event();
    const uint16_t key = ns_csc_key();
    if ((key & 0xFF00) == NS_K_MNS) {
        mgmt_restart(v);
        return RES_DONE;
    }
    switch (key) {
    case ns_net('%'):
        if (p_call) on_status(v);
        else on_global_status(v);
        return RES_DONE;
    case ns_net('+'): on_restart(v); return RES_DONE;
    case ns_net('-'): on_restart_ack(v); return RES_DONE;
    case ns_ti('<'): on_t316(v); return RES_DONE;
    case ns_ti('='): on_t317(v); return RES_DONE;
    case ns_cc('Y'): on_restart_rs(v); return RES_DONE;
    case ns_ti('*'):   // T322: the network did not answer STATUS ENQUIRY
    case ns_ti(char(NS_EV_STALE)):
        return RES_DONE;
    case ns_cc('Q'):
        call_clear();
        return RES_DONE;
    case ns_net('e'):
        on_setup(v);
        if (p_call) to_state(v);
        return RES_DONE;
    default:
        for (const call_event& e : CALL_EVENTS)
            if (e.key == key) {
                if (!call_missing(v)) e.fn(v);
                return RES_DONE;
            }
        to_state(v);
        return RES_DONE;
    }
}

void ns_csc_dl_reinit(const ns_csc_variant* v)
{
    for (ns_access_first_call(); p_call; ns_access_next_call()) {
        if (p_call->state == NS_CALL_FREE) continue;
        i_call_ref = p_call->call_ref;
        i_call_ref_lgth = p_nsna && p_nsna->itf == NS_BRI ? 1 : 2;
        if (p_call->state != 2 && p_call->state != 25) continue;
        ns_stop_all_timers();
        reset_ie_i(0);
        set_i_cause(C41_CLASS, C41_VALUE, nullptr);
        ns_csc_save_cause();
        ns_snd_da(NS_MT_DISCONNECT, 0);
        ns_set_state(11);
        ns_start_timer(v->rows.t305);
    }
}

void ns_csc_report_states(void)
{
    for (ns_access_first_call(); p_call; ns_access_next_call()) {
        if (p_call->state == NS_CALL_FREE) continue;
        i_call_ref = p_call->call_ref;
        i_call_ref_lgth = p_nsna && p_nsna->itf == NS_BRI ? 1 : 2;
        send_state(6, 15, 0);   // #111, with the call's state
    }
}

void ns_csc_stray_timer(const ns_csc_variant* v)
{
    log(1, "ns %s: timer '%c' expired in call state %u, ignored\n", v->name, event_id_ns, call_state());
}

void ns_csc_not_in_state(const ns_csc_variant* v)
{
    if (i_entity_origination == ENT_TI) ns_csc_stray_timer(v);
    else ns_unexpected_ev();
}

void ns_csc_drop_held(void)
{
    if (p_call && p_call->saved) {
        free_buffer(p_call->saved);
        p_call->saved = nullptr;
    }
}

void ns_csc_setup_flags(void)
{
    p_call->work_b[NS_WB_SENDING_COMPLETE] = has_ie(NS_CODESET_SO, NS_IE_SENDING_COMPLETE) ? 1 : 0;
    bool uui = has_ie(0, NS_IE_UUI);
    p_call->work_a[NS_WA_UUI_FLAG] = uui ? 1 : 0;
    if (uui) p_call->work_a[NS_WA_UI_COUNTERS] = 0;
}

void ns_csc_cause_timer(const char* timer_number)
{
    set_i_cause(6, 6, reinterpret_cast<const uint8_t*>(timer_number));
}

void ns_csc_internal_cause(uint8_t value)
{
    uint8_t state = call_state();
    set_i_cause(8, value, &state);
}

// The saved cause keeps the instance (16 bytes) and, in the last three
// working bytes, the first diagnostic octets (a timer's number fits): the
// instance's text pointer is only good for the event that set it. The
// byte between them is the Australian call's channel number.
constexpr uint8_t SAVED_DIAG = NS_WB_SAVED_CAUSE + sizeof(ns_i_cause) + 1;
constexpr uint8_t SAVED_DIAG_SIZE = NS_WORK_B_SIZE - SAVED_DIAG;
static_assert(SAVED_DIAG_SIZE == 3);

void ns_csc_save_cause(void)
{
    ns_i_cause c = i_cause[0];
    uint8_t n = 0;
    if (c.diagnostic_text && c.diagnostic_length != 0 && c.diagnostic_length != 0xFF) {
        n = c.diagnostic_length < SAVED_DIAG_SIZE ? c.diagnostic_length : SAVED_DIAG_SIZE;
        std::memcpy(&p_call->work_b[SAVED_DIAG], c.diagnostic_text, n);
    }
    c.diagnostic_length = n;
    c.diagnostic_text = nullptr;
    std::memcpy(&p_call->work_b[NS_WB_SAVED_CAUSE], &c, sizeof c);
}

void ns_csc_restore_cause(void)
{
    ns_i_cause c;
    std::memcpy(&c, &p_call->work_b[NS_WB_SAVED_CAUSE], sizeof c);
    uint8_t n = c.diagnostic_length;
    if (n != 0 && n <= SAVED_DIAG_SIZE && ns_ind_buffer_room() > n) {
        std::memcpy(p_ind_buffer, &p_call->work_b[SAVED_DIAG], n);
        p_ind_buffer[n] = 0;
        c.diagnostic_text = p_ind_buffer;
        p_ind_buffer += n + 1;
    } else {
        c.diagnostic_length = 0;
        c.diagnostic_text = nullptr;
    }
    i_cause[0] = c;
    if (!has_ie(0, NS_IE_CAUSE)) set_ie_i(0, NS_IE_CAUSE);
}

void ns_csc_ensure_cause(void)
{
    if (!has_ie(0, NS_IE_CAUSE)) set_i_cause(C16_CLASS, C16_VALUE, nullptr);
}

void ns_csc_disconnect_on_expiry(const ns_csc_variant* v)
{
    ns_csc_save_cause();
    ns_snd_da(NS_MT_DISCONNECT, 0);
    ns_start_timer(v->rows.t305);
    ns_set_state(11);
}

void ns_csc_user_info_rq_counted(void)
{
    uint8_t& n = p_call->work_a[NS_WA_UI_COUNTERS];
    if ((n >> 4) >= 2) {
        ns_unexpected_ev();
        return;
    }
    n = uint8_t(n + 0x10);
    ns_snd_da(NS_MT_USER_INFO, 0);
}

void ns_csc_user_info_in_counted(void)
{
    uint8_t& n = p_call->work_a[NS_WA_UI_COUNTERS];
    if ((n & 0x0F) >= 2) {
        ns_unexpected_ev();
        return;
    }
    n = uint8_t((n & 0xF0) | ((n & 0x0F) + 1));
    ns_snd_cc(NS_USER_INFO_IN);
}

void ns_csc_facility_in(void)
{
    if (p_call->work_a[NS_WA_FAC_PENDING] == 1) {
        p_call->work_a[NS_WA_FAC_PENDING] = 0;
        ns_snd_cc(NS_FAC_CO);
    } else {
        ns_unexpected_ev();
    }
}

void ns_csc_facility_rq(uint8_t set_flag)
{
    // One FACILITY outstanding at a time is reported, but the request is
    // still carried out.
    if (p_call->work_a[NS_WA_FAC_PENDING] == 1) ns_unexpected_ev();
    // FACILITY cannot be built without its element, which the primitive
    // may leave out: refused to call control instead of sent.
    if (!has_ie(0, NS_IE_FACILITY)) {
        send_err_to_cc(NS_ERR_PRIM_IE_MISSING, NS_IE_FACILITY, 0);
        return;
    }
    ns_snd_da(NS_MT_FACILITY, 0);
    if (set_flag) p_call->work_a[NS_WA_FAC_PENDING] = 1;
}

void ns_csc_t309_expiry(void)
{
    set_i_cause(1, 11, nullptr);
    clear_to_cc();
}

void ns_csc_offer_expired(void)
{
    // Basic rate: an offer nobody took up is dropped silently (other
    // terminals on the bus may answer it).
    if (!(p_nsna && p_nsna->itf == NS_BRI)) {
        set_i_cause(5, 8, nullptr);
        ns_snd_da(NS_MT_REL_COMP, 0);
        reset_ie_i(0);
    }
    ns_csc_internal_cause(0);
    ns_snd_cc(NS_CLEAR_CO);
    call_clear();
}

} // extern "C"
