// National ISDN-2 user-side call states, and the supplementary services
// (hold, retrieve and the key-system messages) that states 0, 3, 4, 7, 8
// and 10 hand every event they do not take themselves.
#include "stack/ns/usa/na_csc.h"

#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

bool bri() { return p_nsna && p_nsna->itf == NS_BRI; }
void unexpected() { ns_csc_not_in_state(&NI2_CSC); }
void supp() { ni2_supp_services_switch(0); }
void send(uint8_t type) { ns_snd_da(type, 0); }
uint8_t& sub_state() { return p_call->work_a[NS_WA_SUB_STATE]; }

// The channel selection and transfer capability of the SETUP or CONN_RQ
// being handled; the element evaluator reads them back.
void record_channel()
{
    p_call->work_a[NS_WA_B_CHANNEL] =
        is_ie_i(0, NS_IE_CHAN_ID) == 6 ? i_chan_id[0].channel_selection : 3;
    if (is_ie_i(0, 0x04) == 6) p_call->work_b[NS_WB_BEARER] = i_bc[0].transfer_capability;
}

void connected()
{
    ns_snd_cc(NS_CONN_CO);
    reset_ie_i(0);
    send(NS_MT_CONNECT_ACK);
    ns_set_state(NS_CALL_ACTIVE);
}

// CONNECT kept for repetition, T313.
void connect_rs()
{
    ns_snd_da(NS_MT_CONNECT, 'S');
    p_call->work_a[NS_WA_RETRY] = 0;
    ns_start_timer(NI2_T313);
    ns_set_state(8);
}

bool held_or_active() { uint8_t s = p_call->state; return s == 3 || s == 4 || s == 10; }

} // namespace

extern "C" {

void ni2_u0(void)
{
    switch (ns_csc_key()) {
    case ns_cc('A'):
        record_channel();
        if (ns_snd_da(NS_MT_SETUP, 0) != RES_DONE) {
            // No SETUP could be built: the call ends here.
            ns_snd_cc(NS_CLEAR_CO);
            call_clear();
            return;
        }
        p_call->work_a[NS_WA_RETRY] = 0;
        ns_set_state(1);
        return;
    case ns_net('e'):
        record_channel();
        ns_snd_cc(NS_CONN_IN);
        ns_start_timer(NI2_T300);
        ns_set_state(6);
        return;
    default:
        supp();
    }
}

void ni2_u1(void)
{
    switch (ns_csc_key()) {
    case ns_net('b'): ns_snd_cc(NS_CALL_PROC_IN); ns_set_state(3); return;
    case ns_net('f'): ns_snd_cc(NS_SETUP_ACK_IN); ns_set_state(2); return;
    case ns_net('*'): ns_snd_cc(NS_PROGRESS_IN); return;
    default: unexpected();
    }
}

void ni2_u2(void)
{
    switch (ns_csc_key()) {
    case ns_net('*'): ns_snd_cc(NS_PROGRESS_IN); return;
    case ns_net('a'): ns_snd_cc(NS_ALERT_IN); ns_set_state(4); return;
    case ns_net('b'): ns_snd_cc(NS_CALL_PROC_IN); ns_set_state(3); return;
    case ns_net('c'): connected(); return;
    default: unexpected();
    }
}

void ni2_u3(void)
{
    switch (ns_csc_key()) {
    case ns_net('*'): ns_snd_cc(NS_PROGRESS_IN); return;
    case ns_net('a'): ns_snd_cc(NS_ALERT_IN); ns_set_state(4); return;
    case ns_net('c'): connected(); return;
    default: supp();
    }
}

void ni2_u4(void)
{
    switch (ns_csc_key()) {
    case ns_net('*'): ns_snd_cc(NS_PROGRESS_IN); return;
    case ns_net('c'): connected(); return;
    default: supp();
    }
}

void ni2_u6(void)
{
    switch (ns_csc_key()) {
    case ns_ti('0'):
        set_i_cause(5, 8, nullptr);
        send(NS_MT_REL_COMP);
        reset_ie_i(0);
        set_i_cause(8, 0, nullptr);
        ns_snd_cc(NS_CLEAR_CO);
        call_clear();
        return;
    case ns_cc('B'):
        ns_stop_timer(NI2_T300);
        connect_rs();
        return;
    case ns_cc('G'): ns_action_to_dl(NI2_T300, NS_NO_TIMER, NS_MT_ALERTING, 7); return;
    case ns_cc('N'): ns_action_to_dl(NI2_T300, NS_NO_TIMER, NS_MT_CALL_PROC, 9); return;
    default: unexpected();
    }
}

void ni2_u7(void)
{
    if (ns_csc_key() == ns_cc('B')) connect_rs();
    else supp();
}

void ni2_u8(void)
{
    switch (ns_csc_key()) {
    case ns_net('d'):
        ns_csc_drop_held();
        ns_action_to_cc(NI2_T313, NS_NO_TIMER, NS_CONN_CO, NS_CALL_ACTIVE);
        return;
    case ns_ti('}'):
        ns_csc_drop_held();
        set_i_cause(6, 6, nullptr);
        send(NS_MT_DISCONNECT);
        ns_start_timer(NI2_T305);
        ns_set_state(11);
        return;
    default: supp();
    }
}

void ni2_u9(void)
{
    switch (ns_csc_key()) {
    case ns_cc('B'): connect_rs(); return;
    case ns_cc('G'): ns_action_to_dl(NS_NO_TIMER, NS_NO_TIMER, NS_MT_ALERTING, 7); return;
    default: unexpected();
    }
}

void ni2_u10(void)
{
    switch (ns_csc_key()) {
    case ns_net('*'): ns_snd_cc(NS_PROGRESS_IN); return;
    case ns_ti('9'):
        if (!p_nsna->t309) return supp();
        set_i_cause(2, 9, nullptr);
        ns_snd_cc(NS_CLEAR_CO);
        call_clear();
        return;
    default: supp();
    }
}

void ni2_u11(void)
{
    if (ns_csc_key() != ns_ti('5')) return unexpected();
    set_i_cause(6, 6, nullptr);
    go_to_state_19(NI2_T308);
}

void ni2_u12(void)
{
    if (ns_csc_key() != ns_cc('D')) return unexpected();
    disc_cause_error();
    ns_csc_ensure_cause();
    go_to_state_19(NI2_T308);
}

void ni2_u19(void)
{
    switch (ns_csc_key()) {
    case ns_cc('D'): return;
    case ns_ti('8'): na_t308_expiry(NI2_T308, 0); return;
    default: unexpected();
    }
}

// HOLD, RETRIEVE and their answers change neither the call state nor any
// timer; the sub-state keeps one request outstanding at a time.
int ni2_supp_services_switch(int x)
{
    if (!bri()) {
        unexpected();
        return x;
    }
    const uint8_t s = p_call->state;
    uint8_t& sub = sub_state();
    switch (ns_csc_key()) {
    case ns_cc('F'):
        if (s != NS_CALL_ACTIVE) break;
        send(is_ie_i(0, NS_IE_CAUSE) == 6 ? NA_MT_HOLD_REJ : NA_MT_HOLD_ACK);
        return x;
    case ns_cc('H'):
        if (!held_or_active() || sub != NI2_SUB_IDLE) break;
        send(NA_MT_HOLD);
        sub = NI2_SUB_HOLD_RQ;
        return x;
    case ns_net('g'):
        if (s != NS_CALL_NULL && s != NS_CALL_WAIT_DL) break;
        ns_snd_cc(NA_K_SETUP_IN);
        reset_ie_i(0);
        send(NA_MT_K_SETUP_ACK);
        sub = NI2_SUB_FEATURE;
        ns_set_state(3);
        return x;
    case ns_net('i'): case ns_net('j'):
        if (!held_or_active() || sub != NI2_SUB_RET_RQ) break;
        ns_snd_cc(NA_RET_CO);
        sub = NI2_SUB_FEATURE;
        return x;
    case ns_net('l'):
        if (s != NS_CALL_ACTIVE) break;
        ns_snd_cc(NA_HOLD_IN);
        return x;
    case ns_net('m'): case ns_net('n'):
        if (!held_or_active() || sub != NI2_SUB_HOLD_RQ) break;
        ns_snd_cc(NA_HOLD_CO);
        sub = NI2_SUB_FEATURE;
        return x;
    case ns_cc('r'):
        // A retrieve with nothing held is dropped without a report.
        if (!held_or_active() || sub != NI2_SUB_FEATURE) return x;
        send(NA_MT_RETRIEVE);
        sub = NI2_SUB_RET_RQ;
        return x;
    case ns_net('t'):
        if (!held_or_active() ||
            (sub != NI2_SUB_IDLE && sub != NI2_SUB_FEATURE && sub != NI2_SUB_RET_RQ))
            break;
        ns_snd_cc(NS_NOTIFY_IN);
        return x;
    case ns_net('u'):
        sub = NI2_SUB_FEATURE;
        ns_snd_cc(NA_K_REL_IN);
        return x;
    case ns_net('z'):
        if (s != 7 && s != 8) break;
        ns_snd_cc(NA_K_HOLD_IN);
        sub = NI2_SUB_FEATURE;
        ns_set_state(NS_CALL_ACTIVE);
        return x;
    default:
        break;
    }
    unexpected();
    return x;
}

} // extern "C"
