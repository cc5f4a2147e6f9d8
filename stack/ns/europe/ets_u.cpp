// ETSI user-side call states (ETS 300 102-1 / Q.931 annex A, user side).
// Each function handles the events its state lists; an expiry it does not
// list is logged and ignored, any other event is unexpected.
#include "stack/ns/europe/ets_csc.h"

#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

const ns_csc_variant& V = ETS_CSC;

bool bri() { return p_nsna && p_nsna->itf == NS_BRI; }
void other() { ns_csc_not_in_state(&V); }
void send(uint8_t type) { ns_snd_da(type, 0); }

// CONNECT from the network in states 1 to 4: stop the state's timer (255:
// none), tell call control, acknowledge.
void connected(uint8_t stop_row)
{
    ns_action_to_cc(stop_row, NS_NO_TIMER, NS_CONN_CO, NS_CALL_ACTIVE);
    reset_ie_i(0);
    send(NS_MT_CONNECT_ACK);
}

// PROGRESS in states 2 and 3: a description 8 (in-band information now
// available) leaves the state's timer running.
void progress(uint8_t row)
{
    if (i_progress_ind[0].progress_description != 8) ns_stop_timer(row);
    ns_snd_cc(NS_PROGRESS_IN);
}

void connect_rs(uint8_t stop_row) { ns_action_to_dl(stop_row, ETS_T313, NS_MT_CONNECT, 8); }

} // namespace

extern "C" {

void ets_u0(void)
{
    switch (ns_csc_key()) {
    case ns_cc('A'):
        if (ns_snd_da(NS_MT_SETUP, 'S') != RES_DONE) {
            // No SETUP could be built: the call ends here.
            ns_snd_cc(NS_CLEAR_CO);
            call_clear();
            return;
        }
        ns_csc_setup_flags();
        ns_start_timer(ETS_T303);
        ns_set_state(1);
        return;
    case ns_cc('I'):
        if (!bri()) return other();
        ns_action_to_dl(NS_NO_TIMER, ETS_T318, NS_MT_RESUME, 17);
        return;
    case ns_net('e'):
        ns_snd_cc(NS_CONN_IN);
        ns_csc_setup_flags();
        ns_start_timer(ETS_T300);
        ns_set_state(6);
        return;
    default:
        other();
    }
}

void ets_u1(void)
{
    switch (ns_csc_key()) {
    case ns_net('b'):
        ns_csc_drop_held();
        ns_action_to_cc(ETS_T303, ETS_T310, NS_CALL_PROC_IN, 3);
        return;
    case ns_net('f'):
        ns_csc_drop_held();
        ns_action_to_cc(ETS_T303, ETS_T304, NS_SETUP_ACK_IN, 2);
        return;
    case ns_net('a'):
        ns_csc_drop_held();
        ns_action_to_cc(ETS_T303, NS_NO_TIMER, NS_ALERT_IN, 4);
        return;
    case ns_net('c'):
        ns_csc_drop_held();
        connected(ETS_T303);
        return;
    case ns_ti('3'):
        if (++p_call->work_a[NS_WA_RETRY] < 2 && p_call->saved) {
            ns_snd_da(NS_MT_SETUP, 'U');
            ns_start_timer(ETS_T303);
            return;
        }
        ns_csc_cause_timer("303");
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

void ets_u2(void)
{
    switch (ns_csc_key()) {
    case ns_net('a'): ns_action_to_cc(ETS_T304, NS_NO_TIMER, NS_ALERT_IN, 4); return;
    case ns_net('b'): ns_action_to_cc(ETS_T304, ETS_T310, NS_CALL_PROC_IN, 3); return;
    case ns_net('c'): connected(ETS_T304); return;
    case ns_net('*'): progress(ETS_T304); return;
    case ns_ti('4'):
        ns_csc_cause_timer("304");
        ns_csc_disconnect_on_expiry(&V);
        return;
    default: other();
    }
}

void ets_u3(void)
{
    switch (ns_csc_key()) {
    case ns_net('a'): ns_action_to_cc(ETS_T310, NS_NO_TIMER, NS_ALERT_IN, 4); return;
    case ns_net('c'): connected(ETS_T310); return;
    case ns_net('*'): progress(ETS_T310); return;
    case ns_ti('{'):
        ns_csc_cause_timer("310");
        ns_csc_disconnect_on_expiry(&V);
        return;
    default: other();
    }
}

void ets_u4(void)
{
    switch (ns_csc_key()) {
    case ns_net('c'): connected(NS_NO_TIMER); return;
    case ns_cc('M'): ns_csc_user_info_rq_counted(); return;
    case ns_net('n'): ns_csc_user_info_in_counted(); return;
    case ns_net('*'): ns_snd_cc(NS_PROGRESS_IN); return;
    default: other();
    }
}

void ets_u6(void)
{
    switch (ns_csc_key()) {
    case ns_cc('G'): ns_action_to_dl(ETS_T300, NS_NO_TIMER, NS_MT_ALERTING, 7); return;
    case ns_cc('B'): connect_rs(ETS_T300); return;
    case ns_cc('O'):
        if (p_call->work_b[NS_WB_SENDING_COMPLETE] == 1) return other();
        ns_action_to_dl(ETS_T300, ETS_T302, NS_MT_SETUP_ACK, 25);
        return;
    case ns_cc('N'): ns_action_to_dl(ETS_T300, NS_NO_TIMER, NS_MT_CALL_PROC, 9); return;
    case ns_ti('0'):
        ns_csc_offer_expired();
        return;
    default: other();
    }
}

void ets_u7(void)
{
    switch (ns_csc_key()) {
    case ns_cc('B'): connect_rs(NS_NO_TIMER); return;
    case ns_cc('P'): send(NS_MT_PROGRESS); return;
    case ns_cc('M'): ns_csc_user_info_rq_counted(); return;
    case ns_net('n'): ns_csc_user_info_in_counted(); return;
    default: other();
    }
}

void ets_u8(void)
{
    switch (ns_csc_key()) {
    case ns_net('d'): ns_action_to_cc(ETS_T313, NS_NO_TIMER, NS_CONN_CO, NS_CALL_ACTIVE); return;
    case ns_ti('}'):
        ns_csc_cause_timer("313");
        ns_csc_disconnect_on_expiry(&V);
        return;
    default: other();
    }
}

void ets_u9(void)
{
    switch (ns_csc_key()) {
    case ns_cc('B'): connect_rs(NS_NO_TIMER); return;
    case ns_cc('G'): ns_action_to_dl(NS_NO_TIMER, NS_NO_TIMER, NS_MT_ALERTING, 7); return;
    case ns_cc('P'): send(NS_MT_PROGRESS); return;
    case ns_cc('K'): ns_csc_facility_rq(0); return;
    default: other();
    }
}

void ets_u10(void)
{
    switch (ns_csc_key()) {
    case ns_net('x'): ns_csc_facility_in(); return;
    case ns_cc('K'): ns_csc_facility_rq(1); return;
    case ns_cc('H'):
        if (!bri()) return other();
        ns_action_to_dl(NS_NO_TIMER, ETS_T319, NS_MT_SUSPEND, 15);
        return;
    case ns_net('t'): ns_snd_cc(NS_NOTIFY_IN); return;
    case ns_cc('Z'): send(NS_MT_NOTIFY); return;
    case ns_cc('M'): send(NS_MT_USER_INFO); return;
    case ns_net('n'): ns_snd_cc(NS_USER_INFO_IN); return;
    case ns_ti('9'): ns_csc_t309_expiry(); return;
    default: other();
    }
}

void ets_u11(void)
{
    switch (ns_csc_key()) {
    case ns_net('x'): ns_csc_facility_in(); return;
    case ns_cc('K'): ns_csc_facility_rq(1); return;
    case ns_net('t'): ns_snd_cc(NS_NOTIFY_IN); return;
    case ns_ti('5'):
        ns_csc_restore_cause();
        go_to_state_19(ETS_T308);
        return;
    default: other();
    }
}

void ets_u12(void)
{
    switch (ns_csc_key()) {
    case ns_net('x'): ns_csc_facility_in(); return;
    case ns_cc('K'): ns_csc_facility_rq(1); return;
    case ns_cc('D'):
        disc_cause_error();
        ns_csc_ensure_cause();
        go_to_state_19(ETS_T308);
        return;
    default: other();
    }
}

void ets_u15(void)
{
    switch (ns_csc_key()) {
    case ns_net('l'):
        ns_snd_cc(NS_SUSPEND_CO);
        call_clear();
        return;
    case ns_net('m'): ns_action_to_cc(ETS_T319, NS_NO_TIMER, NS_SUSPEND_CO, NS_CALL_ACTIVE); return;
    case ns_ti(']'):
        ns_csc_cause_timer("319");
        ns_snd_cc(NS_SUSPEND_CO);
        ns_set_state(NS_CALL_ACTIVE);
        return;
    case ns_net('t'): ns_snd_cc(NS_NOTIFY_IN); return;
    case ns_net('x'): ns_csc_facility_in(); return;
    case ns_cc('K'): ns_csc_facility_rq(1); return;
    // T309 started while the call was active still runs here when the
    // data link failed under a suspension in progress.
    case ns_ti('9'): ns_csc_t309_expiry(); return;
    default: other();
    }
}

void ets_u17(void)
{
    switch (ns_csc_key()) {
    case ns_net('i'): ns_action_to_cc(ETS_T318, NS_NO_TIMER, NS_RESUME_CO, NS_CALL_ACTIVE); return;
    case ns_net('j'):
        ns_snd_cc(NS_RESUME_CO);
        call_clear();
        return;
    case ns_ti('['):
        ns_csc_cause_timer("318");
        ns_snd_cc(NS_RESUME_CO);
        go_to_state_19(ETS_T308);
        return;
    default: other();
    }
}

void ets_u19(void)
{
    switch (ns_csc_key()) {
    case ns_net('x'): ns_csc_facility_in(); return;
    case ns_cc('K'): ns_csc_facility_rq(1); return;
    case ns_cc('D'): return;
    case ns_ti('8'):
        if (++p_call->work_a[NS_WA_RETRY] < 2 && p_call->saved) {
            ns_snd_da(NS_MT_RELEASE, 'U');
            ns_start_timer(ETS_T308);
            return;
        }
        ns_csc_internal_cause(8);
        ns_snd_cc(NS_CLEAR_CO);
        call_clear();
        return;
    default: other();
    }
}

void ets_u25(void)
{
    switch (ns_csc_key()) {
    case ns_cc('N'): ns_action_to_dl(ETS_T302, NS_NO_TIMER, NS_MT_CALL_PROC, 9); return;
    case ns_cc('G'): ns_action_to_dl(ETS_T302, NS_NO_TIMER, NS_MT_ALERTING, 7); return;
    case ns_cc('B'): connect_rs(ETS_T302); return;
    case ns_cc('P'):
        ns_stop_timer(ETS_T302);
        send(NS_MT_PROGRESS);
        return;
    case ns_ti('2'):
        set_i_cause(1, 12, nullptr);
        ns_csc_disconnect_on_expiry(&V);
        return;
    default: other();
    }
}

} // extern "C"
