// DMS-100 user-side call states. Hold and retrieve are requests of state 10
// that go out without waiting for an answer.
#include "stack/ns/usa/na_csc.h"

#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

bool bri() { return p_nsna && p_nsna->itf == NS_BRI; }
void unexpected() { ns_csc_not_in_state(&DMS_CSC); }
void send(uint8_t type) { ns_snd_da(type, 0); }

void connected(uint8_t stop_row)
{
    ns_action_to_cc(stop_row, NS_NO_TIMER, NS_CONN_CO, NS_CALL_ACTIVE);
    send(NS_MT_CONNECT_ACK);
}

void connect_rs(uint8_t stop_row) { ns_action_to_dl(stop_row, DMS_T313, NS_MT_CONNECT, 8); }

void disconnect_t305()
{
    ns_csc_save_cause();
    send(NS_MT_DISCONNECT);
    ns_start_timer(DMS_T305);
    ns_set_state(11);
}

} // namespace

extern "C" {

void dms_u0(void)
{
    switch (ns_csc_key()) {
    case ns_cc('A'):
        if (ns_snd_da(NS_MT_SETUP, 'S') != RES_DONE) {
            ns_snd_cc(NS_CLEAR_CO);
            call_clear();
            return;
        }
        p_call->work_a[NS_WA_RETRY] = 0;
        ns_start_timer(DMS_T303);
        ns_set_state(1);
        return;
    case ns_net('e'):
        ns_snd_cc(NS_CONN_IN);
        ns_start_timer(DMS_T300);
        ns_set_state(6);
        return;
    default: unexpected();
    }
}

void dms_u1(void)
{
    switch (ns_csc_key()) {
    case ns_ti('3'):
        if (++p_call->work_a[NS_WA_RETRY] < 2 && p_call->saved) {
            ns_snd_da(NS_MT_SETUP, 'U');
            ns_start_timer(DMS_T303);
            return;
        }
        ns_csc_internal_cause(3);
        ns_snd_cc(NS_CLEAR_CO);
        reset_ie_i(0);
        set_i_cause(1, 15, nullptr);
        send(NS_MT_REL_COMP);
        call_clear();
        return;
    case ns_net('b'):
        ns_csc_drop_held();
        ns_action_to_cc(DMS_T303, DMS_T310, NS_CALL_PROC_IN, 3);
        return;
    case ns_net('f'):
        ns_csc_drop_held();
        ns_action_to_cc(DMS_T303, NS_NO_TIMER, NS_SETUP_ACK_IN, 2);
        return;
    default: unexpected();
    }
}

void dms_u2(void)
{
    switch (ns_csc_key()) {
    case ns_net('*'): ns_snd_cc(NS_PROGRESS_IN); return;
    case ns_net('b'): ns_action_to_cc(NS_NO_TIMER, DMS_T310, NS_CALL_PROC_IN, 3); return;
    default: unexpected();
    }
}

void dms_u3(void)
{
    switch (ns_csc_key()) {
    case ns_net('*'):
        ns_stop_timer(DMS_T310);
        ns_snd_cc(NS_PROGRESS_IN);
        return;
    case ns_net('a'): ns_action_to_cc(DMS_T310, NS_NO_TIMER, NS_ALERT_IN, 4); return;
    case ns_net('c'): connected(DMS_T310); return;
    case ns_ti('{'):
        if (bri()) {
            set_i_cause(1, 15, nullptr);
            go_to_state_19(DMS_T308);
        } else {
            set_i_cause(6, 6, nullptr);
            disconnect_t305();
        }
        return;
    default: unexpected();
    }
}

void dms_u4(void)
{
    switch (ns_csc_key()) {
    case ns_net('*'):
        if (!bri()) return unexpected();
        ns_snd_cc(NS_PROGRESS_IN);
        return;
    case ns_net('a'):
        if (!bri()) return unexpected();
        ns_snd_cc(NS_ALERT_IN);
        return;
    case ns_net('c'): connected(NS_NO_TIMER); return;
    default: unexpected();
    }
}

void dms_u6(void)
{
    switch (ns_csc_key()) {
    case ns_ti('0'):
        set_i_cause(5, 8, nullptr);
        send(NS_MT_REL_COMP);
        reset_ie_i(0);
        ns_csc_internal_cause(0);
        ns_snd_cc(NS_CLEAR_CO);
        call_clear();
        return;
    case ns_cc('B'): connect_rs(DMS_T300); return;
    case ns_cc('G'): ns_action_to_dl(DMS_T300, NS_NO_TIMER, NS_MT_ALERTING, 7); return;
    case ns_cc('N'): ns_action_to_dl(DMS_T300, NS_NO_TIMER, NS_MT_CALL_PROC, 9); return;
    default: unexpected();
    }
}

void dms_u7(void)
{
    if (ns_csc_key() == ns_cc('B')) connect_rs(NS_NO_TIMER);
    else unexpected();
}

void dms_u8(void)
{
    switch (ns_csc_key()) {
    case ns_net('d'): ns_action_to_cc(DMS_T313, NS_NO_TIMER, NS_CONN_CO, NS_CALL_ACTIVE); return;
    case ns_ti('}'):
        set_i_cause(6, 6, nullptr);
        if (bri()) go_to_state_19(DMS_T308);
        else disconnect_t305();
        return;
    default: unexpected();
    }
}

void dms_u9(void)
{
    switch (ns_csc_key()) {
    case ns_cc('B'): connect_rs(NS_NO_TIMER); return;
    case ns_cc('G'): ns_action_to_dl(NS_NO_TIMER, NS_NO_TIMER, NS_MT_ALERTING, 7); return;
    case ns_cc('P'):
        if (bri()) return unexpected();
        send(NS_MT_PROGRESS);
        return;
    default: unexpected();
    }
}

void dms_u10(void)
{
    switch (ns_csc_key()) {
    case ns_cc('H'):
        if (!bri()) return unexpected();
        send(NA_MT_HOLD);
        return;
    case ns_cc('r'):
        if (!bri()) return unexpected();
        send(NA_MT_RETRIEVE);
        return;
    case ns_cc('K'): ns_csc_facility_rq(1); return;
    case ns_net('t'): ns_snd_cc(NS_NOTIFY_IN); return;
    case ns_net('x'):
        // The answer to our FACILITY goes to call control as FAC_IN.
        if (p_call->work_a[NS_WA_FAC_PENDING] != 1) return unexpected();
        p_call->work_a[NS_WA_FAC_PENDING] = 0;
        ns_snd_cc(NA_FAC_IN);
        return;
    default: unexpected();
    }
}

void dms_u11(void)
{
    if (ns_csc_key() != ns_ti('5')) return unexpected();
    if (bri()) ns_csc_restore_cause();
    else set_i_cause(6, 6, nullptr);
    go_to_state_19(DMS_T308);
}

void dms_u12(void)
{
    if (ns_csc_key() != ns_cc('D')) return unexpected();
    disc_cause_error();
    ns_csc_ensure_cause();
    go_to_state_19(DMS_T308);
}

void dms_u19(void)
{
    switch (ns_csc_key()) {
    case ns_cc('D'): return;
    case ns_ti('8'): na_t308_expiry(DMS_T308, 1); return;
    default: unexpected();
    }
}

} // extern "C"
