// NTT user-side call states: the reference states without overlap sending
// or receiving, a single SETUP, the set-up supervision timer (SETUP to
// CONNECT), the facility exchange with a service identifier, and in the
// active state the network's hold and reconnect.
#include "stack/ns/asia/ntt_csc.h"

#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

const ns_csc_variant& V = NTT_CSC;

bool has_ie(uint8_t codeset, uint8_t id) { return is_ie_i(codeset, id) == 6; }
bool bri() { return p_nsna && p_nsna->itf == NS_BRI; }
bool multipoint() { return p_nsna && p_nsna->conn_type == 2; }
bool subscribed() { return p_nsna && p_nsna->subscription != 0; }
void other() { ns_csc_not_in_state(&V); }
void send(uint8_t type) { ns_snd_da(type, 0); }
uint8_t& hold_state() { return p_call->work_a[NS_WA_SUB_STATE]; }
uint8_t& fac_pending() { return p_call->work_a[NS_WA_FAC_PENDING]; }

uint8_t service_id() { return has_ie(0, NTT_IE_SERVICE_ID) ? i_service_id[0].service_identifier : 0xFF; }

void set_service_id(uint8_t sid)
{
    i_service_id[0].service_identifier = sid;
    if (!has_ie(0, NTT_IE_SERVICE_ID)) set_ie_i(0, NTT_IE_SERVICE_ID);
}

// The bearer's transfer capability, kept for the feature check.
void keep_bearer()
{
    if (has_ie(0, 0x04)) p_call->work_b[NS_WB_BEARER] = i_bc[0].transfer_capability;
}

// The user-user flag of the reference; NTT keeps no sending-complete flag.
void setup_flags()
{
    ns_csc_setup_flags();
    p_call->work_b[NS_WB_SENDING_COMPLETE] = 0;
}

void connected(uint8_t stop_row)
{
    ns_stop_timer(NTT_SETUP_SUPERVISION);
    ns_action_to_cc(stop_row, NS_NO_TIMER, NS_CONN_CO, NS_CALL_ACTIVE);
    reset_ie_i(0);
    send(NS_MT_CONNECT_ACK);
}

void progress(uint8_t row)
{
    if (i_progress_ind[0].progress_description != 8) ns_stop_timer(row);
    ns_snd_cc(NS_PROGRESS_IN);
}

void connect_rs(uint8_t stop_row) { ns_action_to_dl(stop_row, NTT_T313, NS_MT_CONNECT, 8); }

// The call was not connected in time: cause #16, DISCONNECT, T305.
void supervision_expiry()
{
    set_i_cause(1, 0, nullptr);
    ns_csc_disconnect_on_expiry(&V);
}

// SPF_FACILITY_RS in the active state: call control's answer to HOLD or
// RECONNECT.
void facility_rs()
{
    struct answer { uint8_t sid, from, type, to; };
    static const answer ANSWERS[] = {
        {NTT_SID_HOLD_ACK, NTT_HOLD_INDICATED, NTT_MT_HOLD_ACK, NTT_HOLD_HELD},
        {NTT_SID_HOLD_REJ, NTT_HOLD_INDICATED, NTT_MT_HOLD_REJ, NTT_HOLD_NONE},
        {NTT_SID_RECONN_ACK, NTT_RECONN_INDICATED, NTT_MT_RECONN_ACK, NTT_HOLD_NONE},
        {NTT_SID_RECONN_REJ, NTT_RECONN_INDICATED, NTT_MT_RECONN_REJ, NTT_HOLD_HELD},
    };
    const uint8_t sid = service_id();
    for (const answer& a : ANSWERS) {
        if (a.sid != sid) continue;
        if (hold_state() != a.from) {
            ns_unexpected_ev();
            return;
        }
        send(a.type);
        hold_state() = a.to;
        return;
    }
}

// HOLD or RECONNECT from the network: call control is asked.
void indicate(uint8_t sid, uint8_t next)
{
    set_service_id(sid);
    ns_snd_cc(NTT_SPF_FACILITY_IN);
    hold_state() = next;
}

} // namespace

extern "C" {

void ntt_facility_result(void)
{
    if (fac_pending() != 1) {
        ns_unexpected_ev();
        return;
    }
    fac_pending() = 0;
    set_service_id(NTT_SID_FACILITY);
    ns_snd_cc(NTT_SPF_FACILITY_CO);
}

void ntt_facility_request(uint8_t in_active_state)
{
    if (service_id() != NTT_SID_FACILITY) {
        if (in_active_state) ns_unexpected_ev();
        return;
    }
    if (fac_pending() == 1) {
        ns_unexpected_ev();
        return;
    }
    // FACILITY cannot be built without its element, which the primitive
    // may leave out: refused to call control instead of sent.
    if (!has_ie(0, NS_IE_FACILITY)) {
        send_err_to_cc(NS_ERR_PRIM_IE_MISSING, NS_IE_FACILITY, 0);
        return;
    }
    fac_pending() = 1;
    send(NS_MT_FACILITY);
}

void ntt_u0(void)
{
    switch (ns_csc_key()) {
    case ns_cc('A'):
        keep_bearer();
        if (ns_snd_da(NS_MT_SETUP, 'S') != RES_DONE) {
            ns_snd_cc(NS_CLEAR_CO);
            call_clear();
            return;
        }
        setup_flags();
        ns_start_timer(NTT_T303);
        ns_start_timer(NTT_SETUP_SUPERVISION);
        ns_set_state(1);
        return;
    case ns_cc('I'):
        if (!bri() || !multipoint()) return other();
        ns_action_to_dl(NS_NO_TIMER, NTT_T318, NS_MT_RESUME, 17);
        return;
    case ns_net('e'):
        keep_bearer();
        ns_snd_cc(NS_CONN_IN);
        setup_flags();
        ns_start_timer(NTT_T300);
        ns_set_state(6);
        return;
    default:
        other();
    }
}

void ntt_u1(void)
{
    switch (ns_csc_key()) {
    case ns_net('b'):
        ns_csc_drop_held();
        ns_action_to_cc(NTT_T303, NTT_T310, NS_CALL_PROC_IN, 3);
        return;
    case ns_net('a'):
        ns_csc_drop_held();
        ns_action_to_cc(NTT_T303, NS_NO_TIMER, NS_ALERT_IN, 4);
        return;
    case ns_net('c'):
        ns_csc_drop_held();
        connected(NTT_T303);
        return;
    case ns_ti('3'):
        // The first expiry ends the call: no second SETUP.
        ns_stop_all_timers();
        ns_csc_drop_held();
        send(NS_MT_REL_COMP);
        reset_ie_i(0);
        ns_csc_internal_cause(3);
        ns_snd_cc(NS_CLEAR_CO);
        call_clear();
        return;
    default:
        other();
    }
}

void ntt_u3(void)
{
    switch (ns_csc_key()) {
    case ns_net('a'): ns_action_to_cc(NTT_T310, NS_NO_TIMER, NS_ALERT_IN, 4); return;
    case ns_net('c'): connected(NTT_T310); return;
    case ns_net('*'): progress(NTT_T310); return;
    case ns_ti('{'):
        ns_stop_timer(NTT_SETUP_SUPERVISION);
        ns_csc_cause_timer("310");
        ns_csc_disconnect_on_expiry(&V);
        return;
    case ns_ti('$'): supervision_expiry(); return;
    default: other();
    }
}

void ntt_u4(void)
{
    switch (ns_csc_key()) {
    case ns_net('c'): connected(NS_NO_TIMER); return;
    case ns_cc('M'): ns_csc_user_info_rq_counted(); return;
    case ns_net('n'): ns_csc_user_info_in_counted(); return;
    case ns_net('*'): ns_snd_cc(NS_PROGRESS_IN); return;
    case ns_ti('$'): supervision_expiry(); return;
    default: other();
    }
}

void ntt_u6(void)
{
    switch (ns_csc_key()) {
    case ns_cc('G'): ns_action_to_dl(NTT_T300, NS_NO_TIMER, NS_MT_ALERTING, 7); return;
    case ns_cc('B'): connect_rs(NTT_T300); return;
    case ns_cc('N'): ns_action_to_dl(NTT_T300, NS_NO_TIMER, NS_MT_CALL_PROC, 9); return;
    case ns_ti('0'):
        ns_csc_offer_expired();
        return;
    default: other();
    }
}

void ntt_u7(void)
{
    switch (ns_csc_key()) {
    case ns_cc('B'): connect_rs(NS_NO_TIMER); return;
    case ns_cc('P'): send(NS_MT_PROGRESS); return;
    case ns_cc('M'): ns_csc_user_info_rq_counted(); return;
    case ns_net('n'): ns_csc_user_info_in_counted(); return;
    default: other();
    }
}

void ntt_u8(void)
{
    switch (ns_csc_key()) {
    case ns_net('d'): ns_action_to_cc(NTT_T313, NS_NO_TIMER, NS_CONN_CO, NS_CALL_ACTIVE); return;
    case ns_ti('}'):
        ns_csc_cause_timer("313");
        ns_csc_disconnect_on_expiry(&V);
        return;
    default: other();
    }
}

void ntt_u9(void)
{
    switch (ns_csc_key()) {
    case ns_cc('B'): connect_rs(NS_NO_TIMER); return;
    case ns_cc('G'): ns_action_to_dl(NS_NO_TIMER, NS_NO_TIMER, NS_MT_ALERTING, 7); return;
    case ns_cc('P'): send(NS_MT_PROGRESS); return;
    case ns_cc('K'): ntt_facility_request(0); return;
    default: other();
    }
}

void ntt_u10(void)
{
    switch (ns_csc_key()) {
    case ns_net('2'): ntt_facility_result(); return;
    case ns_cc('K'): ntt_facility_request(1); return;
    case ns_ti('9'): ns_csc_t309_expiry(); return;
    case ns_cc('M'): send(NS_MT_USER_INFO); return;
    case ns_net('n'): ns_snd_cc(NS_USER_INFO_IN); return;
    case ns_cc('Z'): send(NS_MT_NOTIFY); return;
    case ns_net('t'): ns_snd_cc(NS_NOTIFY_IN); return;
    case ns_cc('H'):
        if (!bri() || !multipoint() || hold_state() != NTT_HOLD_NONE) return other();
        ns_action_to_dl(NS_NO_TIMER, NTT_T319, NS_MT_SUSPEND, 15);
        return;
    case ns_net('l'):   // HOLD
        if (!subscribed() || hold_state() != NTT_HOLD_NONE) return other();
        indicate(NTT_SID_HOLD_IN, NTT_HOLD_INDICATED);
        return;
    case ns_net('v'):   // RECONNECT
        if (hold_state() != NTT_HOLD_HELD) return other();
        indicate(NTT_SID_RECONN_IN, NTT_RECONN_INDICATED);
        return;
    case ns_cc('W'): facility_rs(); return;
    default: other();
    }
}

void ntt_u11(void)
{
    switch (ns_csc_key()) {
    case ns_net('2'): ntt_facility_result(); return;
    case ns_cc('K'): ntt_facility_request(0); return;
    case ns_net('t'): ns_snd_cc(NS_NOTIFY_IN); return;
    case ns_ti('5'):
        ns_csc_restore_cause();
        go_to_state_19(NTT_T308);
        return;
    default: other();
    }
}

void ntt_u12(void)
{
    switch (ns_csc_key()) {
    case ns_net('2'): ntt_facility_result(); return;
    case ns_cc('K'):
        ns_stop_timer(NTT_T300);
        ntt_facility_request(0);
        return;
    case ns_cc('D'):
        disc_cause_error();
        ns_csc_ensure_cause();
        go_to_state_19(NTT_T308);
        return;
    default: other();
    }
}

void ntt_u15(void)
{
    switch (ns_csc_key()) {
    case ns_net('l'):   // SUSPEND ACKNOWLEDGE (HOLD's code)
        ns_snd_cc(NS_SUSPEND_CO);
        call_clear();
        return;
    case ns_net('m'): ns_action_to_cc(NTT_T319, NS_NO_TIMER, NS_SUSPEND_CO, NS_CALL_ACTIVE); return;
    case ns_ti(']'):
        ns_csc_cause_timer("319");
        ns_snd_cc(NS_SUSPEND_CO);
        ns_set_state(NS_CALL_ACTIVE);
        return;
    case ns_net('t'): ns_snd_cc(NS_NOTIFY_IN); return;
    case ns_net('2'): ntt_facility_result(); return;
    case ns_cc('K'): ntt_facility_request(0); return;
    // T309 started while the call was active still runs here when the
    // data link failed under a suspension in progress.
    case ns_ti('9'): ns_csc_t309_expiry(); return;
    default: other();
    }
}

void ntt_u17(void)
{
    switch (ns_csc_key()) {
    case ns_net('i'): ns_action_to_cc(NTT_T318, NS_NO_TIMER, NS_RESUME_CO, NS_CALL_ACTIVE); return;
    case ns_net('j'):
        ns_snd_cc(NS_RESUME_CO);
        call_clear();
        return;
    case ns_ti('['):
        ns_csc_cause_timer("318");
        ns_snd_cc(NS_RESUME_CO);
        go_to_state_19(NTT_T308);
        return;
    default: other();
    }
}

void ntt_u19(void)
{
    switch (ns_csc_key()) {
    case ns_net('2'): ntt_facility_result(); return;
    case ns_cc('K'): ntt_facility_request(0); return;
    case ns_ti('8'):
        if (++p_call->work_a[NS_WA_RETRY] < 2 && p_call->saved) {
            ns_snd_da(NS_MT_RELEASE, 'U');
            ns_start_timer(NTT_T308);
            return;
        }
        ns_csc_internal_cause(8);
        ns_snd_cc(NS_CLEAR_CO);
        call_clear();
        return;
    default: other();
    }
}

} // extern "C"
