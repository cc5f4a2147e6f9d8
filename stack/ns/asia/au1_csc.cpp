// Australian dispatcher and call states (user side). A smaller protocol
// than ETSI's: no suspension, user information, facility or overlap
// receiving, no supervision of the SETUP (T303 and T310 are never
// started); an outgoing call not yet proceeding or in basic-rate overlap
// sending is cleared with RELEASE; STATUS ENQUIRY is repeated on every
// T322; a B channel whose RELEASE went unanswered twice is restarted.
// The events it treats as ETSI does go to the shared dispatcher.
#include "stack/ns/asia/au1_csc.h"

#include "stack/l4intf/l4i_log.h"
#include "stack/ns/asia/au1_tables.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

constexpr ns_csc_state_fn STATES[] = {
    {0, au1_u0},   {1, au1_u1},   {2, au1_u2},   {3, au1_u3},   {4, au1_u4},
    {6, au1_u6},   {7, au1_u7},   {8, au1_u8},   {9, au1_u9},   {10, au1_u10},
    {11, au1_u11}, {12, au1_u12}, {19, au1_u19}, {NS_CALL_WAIT_DL, au1_u0},
};

constexpr uint8_t RC = NS_MT_REL_COMP;
constexpr uint8_t REL = NS_MT_RELEASE;

bool bri() { return p_nsna && p_nsna->itf == NS_BRI; }
bool has_ie(uint8_t codeset, uint8_t id) { return is_ie_i(codeset, id) == 6; }
uint8_t state() { return p_call->state; }
uint8_t& retries() { return p_call->work_a[NS_WA_RETRY]; }
void other() { ns_csc_not_in_state(&AU1_CSC); }
void send(uint8_t type) { ns_snd_da(type, 0); }
void clear_fac() { if (p_call) p_call->work_a[NS_WA_FAC_PENDING] = 0; }
void dispatch() { ns_csc_dispatch(&AU1_CSC); }
bool call_missing() { return ns_csc_call_missing(&AU1_CSC); }

void clear_to_cc()
{
    ns_snd_cc(NS_CLEAR_CO);
    call_clear();
}

void connect_ack()
{
    ns_snd_cc(NS_CONN_CO);
    reset_ie_i(0);
    send(NS_MT_CONNECT_ACK);
    ns_set_state(NS_CALL_ACTIVE);
}

// RELEASE kept for sending again on T308, state 19.
void release_with_t308()
{
    ns_csc_drop_held();
    ns_snd_da(REL, 'S');
    retries() = 0;
    ns_set_state(NS_CALL_RELEASE_RQ);
    ns_start_timer(AU1_T308);
}

// Cause #102 with the timer's number; DISCONNECT, T305, state 11.
void disconnect_on_expiry(const char* timer_number)
{
    ns_csc_cause_timer(timer_number);
    ns_csc_disconnect_on_expiry(&AU1_CSC);
}

// ---------------------------------------------------------------------------
// Restart of the data link: a RESTART of this side is kept on the data
// link for sending again, as it carries the channel of a call that no
// longer exists.

uint8_t t316_row() { return p_tab_timer_idx[NS_TI_IDX_T316]; }
uint8_t t317_row() { return p_tab_timer_idx[NS_TI_IDX_T317]; }

void drop_restart_copy()
{
    if (p_nsdl && p_nsdl->restart_copy) {
        free_buffer(p_nsdl->restart_copy);
        p_nsdl->restart_copy = nullptr;
    }
}

// A copy is only good while the restart it belongs to runs.
const buffer* restart_copy()
{
    if (!p_nsdl) return nullptr;
    if (p_nsdl->restart_state != NS_REST_1) drop_restart_copy();
    return p_nsdl->restart_copy;
}

// Ends the restart without a report to management.
void end_restart_quietly()
{
    ns_stop_dlci_timer(t316_row());
    ns_stop_dlci_timer(t317_row());
    drop_restart_copy();
    p_nsdl->restart_state = NS_REST_NULL;
    p_nsdl->net_ack = 0;
    p_nsdl->cc_answered = 0;
}

void on_restart()
{
    if (!p_nsdl) {
        ns_unexpected_ev();
        return;
    }
    // Whatever restart this side had under way gives way to the network's.
    ns_start_dlci_timer(t317_row());
    i_call_ref_lgth = 0;
    ns_snd_cc(NS_RESTART_IN);
    p_nsdl->restart_state = NS_REST_2;
    p_nsdl->net_ack = 0;
    p_nsdl->cc_answered = 0;
    ns_stop_dlci_timer(t316_row());
    drop_restart_copy();
}

void on_t316()
{
    if (!p_nsdl || p_nsdl->restart_state != NS_REST_1) {
        // An expiry never ends the daemon.
        log(1, "ns au1: T316 expired in restart state %u, ignored\n", p_nsdl ? p_nsdl->restart_state : 0);
        return;
    }
    if (++p_nsdl->restart_count >= 2) {
        log(1, "ns au1: RESTART not acknowledged by the network\n");
        end_restart_quietly();
        return;
    }
    if (const buffer* kept = restart_copy()) {
        ns_snd_da_again(kept);
    } else {
        // The restart of all calls that management asked for: the same
        // RESTART again.
        reset_ie_i(0);
        ie_implicit_val_x(0, NS_IE_RESTART_IND, 0);
        set_ie_i(0, NS_IE_RESTART_IND);
        i_call_ref = 0;
        i_call_ref_lgth = p_nsna->call_ref_lgth;
        send(NS_MT_RESTART);
    }
    ns_start_dlci_timer(t316_row());
}

// RESTART ACKNOWLEDGE of a channel restart ends it: nobody else is asked.
// A restart that management asked for goes on as ETSI's.
void on_restart_ack()
{
    if (!restart_copy()) {
        dispatch();
        return;
    }
    log(2, "ns au1: channel restart acknowledged\n");
    end_restart_quietly();
}

// The call's B channel, after the call has been freed with its RELEASE
// unanswered: the network may still hold it. Only a primary-rate call
// knows its channel number.
void restart_channel(uint8_t channel)
{
    if (!p_nsdl) return;
    if (p_nsdl->restart_state != NS_REST_NULL) {
        log(1, "ns au1: channel %u not restarted: a restart is under way\n", channel);
        return;
    }
    if (bri() || channel == 0 || channel > 30) {
        log(1, "ns au1: no channel known to restart after the unanswered RELEASE\n");
        return;
    }
    reset_ie_i(0);
    ns_i_chan_id& c = i_chan_id[0];
    c.interface_identifier_present = 0;
    c.interface_type = 1;
    c.preferred_exclusive = 1;
    c.d_channel_indicator = 0;
    c.channel_selection = 1;
    c.primary_rate_coding_standard = 0;
    c.number_map = 0;
    c.channel_type = 3;
    c.channel_number = channel;
    set_ie_i(0, NS_IE_CHAN_ID);
    i_restart_ind[0].restart_class = 0;
    set_ie_i(0, NS_IE_RESTART_IND);
    i_call_ref = 0;
    i_call_ref_lgth = p_nsna->call_ref_lgth;
    if (ns_snd_da_keep(NS_MT_RESTART, &p_nsdl->restart_copy) != RES_DONE) return;
    log(2, "ns au1: channel %u restarted\n", channel);
    p_nsdl->restart_count = 0;
    p_nsdl->net_ack = 0;
    p_nsdl->cc_answered = 0;
    ns_start_dlci_timer(t316_row());
    p_nsdl->restart_state = NS_REST_1;
}

// ---------------------------------------------------------------------------
// Global events

bool cause_is(uint8_t cls, uint8_t value)
{
    return has_ie(0, NS_IE_CAUSE) && i_cause[0].cause_class == cls && i_cause[0].cause_value == value;
}

void on_status()
{
    const bool reported_known = has_ie(0, NS_IE_CALL_STATE);
    const uint8_t reported = i_call_state[0].call_state_value;
    if (state() != NS_CALL_NULL && reported_known && reported == 0) {
        clear_fac();
        clear_to_cc();
        return;
    }
    if (cause_is(1, 14)) ns_stop_timer(AU1_T322);
    if (state() == NS_CALL_RELEASE_RQ || !reported_known || state() == reported) return;
    const ns_i_cause& c = i_cause[0];
    if (has_ie(0, NS_IE_CAUSE) && c.cause_class == 6 &&
        (c.cause_value == 0 || c.cause_value == 1 || c.cause_value == 3 || c.cause_value == 4)) {
        clear_fac();
        send(RC);
        clear_to_cc();
    }
}

// STATUS of no call reporting a call: the network is told there is none.
void on_status_no_call()
{
    if (!has_ie(0, NS_IE_CALL_STATE) || i_call_state[0].call_state_value == 0) return;
    static const uint8_t status_type = NS_MT_STATUS;
    reset_ie_i(0);
    set_i_cause(6, 5, &status_type);   // #101
    send(REL);
}

void on_t322()
{
    if (!p_call) return;
    send(NS_MT_STATUS_ENQ);
    ns_start_timer(AU1_T322);
}

void on_setup()
{
    if (!p_call && allocate_call(NS_KIND_IN, 0) != RES_DONE) {
        reset_ie_i(0);
        if (bri()) set_i_cause(2, 2, nullptr);   // #34, no circuit available
        else set_i_cause(1, 1, nullptr);         // #17, user busy
        send(RC);
        return;
    }
    ns_csc_to_state(&AU1_CSC);
}

// The rows that differ from ETSI's: an outgoing call not yet proceeding
// (or overlap sending on basic rate) is released at once, an offered call
// always refused with RELEASE COMPLETE, and a call the network is
// clearing waits for the release.
void on_clear_rq()
{
    const uint8_t s = state();
    if (s == 3 || (s == 2 && bri())) {
        if (!has_ie(0, NS_IE_CAUSE)) set_i_cause(0, 6, nullptr);   // #6, channel unacceptable
        if (s == 2) ns_stop_timer(AU1_T304);
        release_with_t308();
    } else if (s == 6) {
        // RELEASE COMPLETE cannot go without its cause.
        ns_csc_ensure_cause();
        send(RC);
        reset_ie_i(0);
        clear_to_cc();
    } else if (s == 12) {
        ns_unexpected_ev();
    } else {
        dispatch();
    }
}

void on_info_rq()
{
    switch (state()) {
    case 1:
        return;
    case 2:
        send(NS_MT_INFORMATION);
        ns_start_timer(AU1_T304);
        return;
    default:
        ns_unexpected_ev();
    }
}

void on_information()
{
    if (state() == NS_CALL_ACTIVE || state() == 12) ns_snd_cc(NS_INFO_IN);
    else ns_unexpected_ev();
}

// DISCONNECT while ours is outstanding: RELEASE, carrying what the
// DISCONNECT brought but for the cause.
void on_disconnect_11()
{
    clear_fac();
    ns_stop_all_timers();
    ns_snd_cc(NS_CLEAR_IN);
    if (disc_cause_error() == RES_FAILED) set_i_cause(1, 0, nullptr);   // #16
    release_with_t308();
}

} // namespace

extern "C" {

const ns_csc_variant AU1_CSC = {
    "au1",
    {AU1_T300, AU1_T302, AU1_T303, AU1_T304, AU1_T305, AU1_T308, AU1_T309, AU1_T310, AU1_T313,
     NS_NO_TIMER, NS_NO_TIMER, AU1_T322},
    STATES,
    uint8_t(sizeof STATES / sizeof STATES[0]),
};

uint8_t au1_circuit_switched_call(void)
{
    ns_csc_message_event();
    switch (ns_csc_key()) {
    case ns_net('%'):
        if (p_call) on_status();
        else on_status_no_call();
        return RES_DONE;
    case ns_ti('*'): on_t322(); return RES_DONE;
    case ns_net('+'): on_restart(); return RES_DONE;
    case ns_net('-'): on_restart_ack(); return RES_DONE;
    case ns_ti('<'): on_t316(); return RES_DONE;
    case ns_net('e'): on_setup(); return RES_DONE;
    case ns_cc('C'): if (!call_missing()) on_clear_rq(); return RES_DONE;
    case ns_cc('E'): if (!call_missing()) on_info_rq(); return RES_DONE;
    case ns_net('o'): if (!call_missing()) on_information(); return RES_DONE;
    case ns_net('q'):
        if (p_call && state() == 11) on_disconnect_11();
        else dispatch();
        return RES_DONE;
    default:
        dispatch();
        return RES_DONE;
    }
}

void au1_csc_dl_reinit(void)
{
    if (!bri()) return;
    ns_csc_dl_reinit(&AU1_CSC);
}

// ---------------------------------------------------------------------------
// States

void au1_u0(void)
{
    switch (ns_csc_key()) {
    case ns_cc('A'):
        // The channel number is the one this call's messages give.
        p_call->work_b[AU1_WB_CHANNEL_NUMBER] = 0;
        if (ns_snd_da(NS_MT_SETUP, 0) != RES_DONE) {
            // No SETUP could be built: the call ends here.
            clear_to_cc();
            return;
        }
        ns_csc_setup_flags();
        ns_set_state(1);
        return;
    case ns_net('e'):
        p_call->work_b[AU1_WB_CHANNEL_NUMBER] = 0;
        ns_csc_setup_flags();
        ns_action_to_cc(NS_NO_TIMER, AU1_T300, NS_CONN_IN, 6);
        return;
    default: other(); return;
    }
}

void au1_u1(void)
{
    switch (ns_csc_key()) {
    case ns_net('a'):
        if (bri()) ns_action_to_cc(NS_NO_TIMER, NS_NO_TIMER, NS_ALERT_IN, 4);
        else ns_unexpected_ev();
        return;
    case ns_net('b'): ns_action_to_cc(NS_NO_TIMER, NS_NO_TIMER, NS_CALL_PROC_IN, 3); return;
    case ns_net('f'):
        if (p_call->work_b[NS_WB_SENDING_COMPLETE] == 1) ns_unexpected_ev();
        else ns_action_to_cc(NS_NO_TIMER, AU1_T304, NS_SETUP_ACK_IN, 2);
        return;
    default: other(); return;
    }
}

void au1_u2(void)
{
    switch (ns_csc_key()) {
    case ns_net('*'):
        if (has_ie(0, 0x1E) && i_progress_ind[0].progress_description != 8) ns_stop_timer(AU1_T304);
        ns_snd_cc(NS_PROGRESS_IN);
        return;
    case ns_ti('4'): disconnect_on_expiry("304"); return;
    case ns_net('a'): ns_action_to_cc(AU1_T304, NS_NO_TIMER, NS_ALERT_IN, 4); return;
    case ns_net('b'): ns_action_to_cc(AU1_T304, NS_NO_TIMER, NS_CALL_PROC_IN, 3); return;
    case ns_net('c'):
        ns_stop_timer(AU1_T304);
        connect_ack();
        return;
    default: other(); return;
    }
}

void au1_u3(void)
{
    switch (ns_csc_key()) {
    case ns_net('*'): ns_snd_cc(NS_PROGRESS_IN); return;
    case ns_net('a'): ns_action_to_cc(NS_NO_TIMER, NS_NO_TIMER, NS_ALERT_IN, 4); return;
    case ns_net('c'): connect_ack(); return;
    default: other(); return;
    }
}

void au1_u4(void)
{
    switch (ns_csc_key()) {
    case ns_net('c'): connect_ack(); return;
    default: other(); return;
    }
}

void au1_u6(void)
{
    switch (ns_csc_key()) {
    case ns_ti('0'): ns_csc_offer_expired(); return;
    case ns_cc('B'): ns_action_to_dl(AU1_T300, AU1_T313, NS_MT_CONNECT, 8); return;
    case ns_cc('G'): ns_action_to_dl(AU1_T300, NS_NO_TIMER, NS_MT_ALERTING, 7); return;
    case ns_cc('N'): ns_action_to_dl(AU1_T300, NS_NO_TIMER, NS_MT_CALL_PROC, 9); return;
    default: other(); return;
    }
}

void au1_u7(void)
{
    switch (ns_csc_key()) {
    case ns_cc('B'): ns_action_to_dl(NS_NO_TIMER, AU1_T313, NS_MT_CONNECT, 8); return;
    default: other(); return;
    }
}

void au1_u8(void)
{
    switch (ns_csc_key()) {
    case ns_net('d'): ns_action_to_cc(AU1_T313, NS_NO_TIMER, NS_CONN_CO, NS_CALL_ACTIVE); return;
    case ns_ti('}'): disconnect_on_expiry("313"); return;
    default: other(); return;
    }
}

void au1_u9(void)
{
    switch (ns_csc_key()) {
    case ns_cc('B'): ns_action_to_dl(NS_NO_TIMER, AU1_T313, NS_MT_CONNECT, 8); return;
    case ns_cc('G'): ns_action_to_dl(NS_NO_TIMER, NS_NO_TIMER, NS_MT_ALERTING, 7); return;
    default: other(); return;
    }
}

void au1_u10(void)
{
    switch (ns_csc_key()) {
    case ns_ti('9'):
        if (p_nsna && p_nsna->t309) ns_csc_t309_expiry();
        else other();
        return;
    default: other(); return;
    }
}

void au1_u11(void)
{
    switch (ns_csc_key()) {
    case ns_ti('5'):
        ns_csc_restore_cause();
        release_with_t308();
        return;
    default: other(); return;
    }
}

void au1_u12(void)
{
    switch (ns_csc_key()) {
    case ns_cc('D'):
        disc_cause_error();
        release_with_t308();
        return;
    default: other(); return;
    }
}

void au1_u19(void)
{
    switch (ns_csc_key()) {
    case ns_ti('8'): {
        if (++retries() < 2 && p_call->saved) {
            ns_snd_da(REL, 'U');
            ns_start_timer(AU1_T308);
            return;
        }
        const uint8_t channel = p_call->work_b[AU1_WB_CHANNEL_NUMBER];
        ns_csc_internal_cause(8);
        ns_snd_cc(NS_CLEAR_CO);
        reset_ie_i(0);
        call_clear();
        restart_channel(channel);
        return;
    }
    case ns_cc('D'): return;
    default: other(); return;
    }
}

} // extern "C"
