// Operations the variant state machines and error handlers are written
// against: state-machine steps, clearing and STATUS messages, the record of
// an unexpected event, the cause fix-up of a bad DISCONNECT, and the
// default variant functions that stand in until a variant's state machine
// is bound.
#include <cstring>

#include "stack/l4intf/l4i_log.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_core.h"
#include "stack/ns/ns_err.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

constexpr uint8_t NS_OPERATOR_TR6 = 4;
constexpr uint8_t NS_IE_CAUSE = 0x08;

const uint8_t* diag_of(const uint8_t& d) { return d ? &d : nullptr; }

bool status_never_answers(uint8_t type)
{
    switch (type) {
    case 0x22: case 0x2D: case 0x5A: case 0x63: case 0x6C: case 0x6F: case 0x74: case 0x7D:
        return true;
    default:
        return false;
    }
}

} // namespace

extern "C" {

void ns_set_state(uint8_t state)
{
    if (!p_call) return;
    if (p_call->state != state)
        log(9, "ns: call %d state %d -> %d\n", p_call->conn_id, p_call->state, state);
    p_call->state = state;
}

void ns_action_to_cc(uint8_t stop_row, uint8_t start_row, uint8_t code, uint8_t state)
{
    if (stop_row != NS_NO_TIMER) ns_stop_timer(stop_row);
    ns_snd_cc(code);
    if (start_row != NS_NO_TIMER) ns_start_timer(start_row);
    ns_set_state(state);
}

void ns_action_to_dl(uint8_t stop_row, uint8_t start_row, uint8_t type, uint8_t state)
{
    if (stop_row != NS_NO_TIMER) ns_stop_timer(stop_row);
    ns_snd_da(type, 0);
    if (start_row != NS_NO_TIMER) ns_start_timer(start_row);
    ns_set_state(state);
}

void go_to_state_19(uint8_t start_row)
{
    p_call->work_a[NS_WA_RETRY] = 0;
    ns_start_timer(start_row);
    if (p_call->saved) {
        free_buffer(p_call->saved);
        p_call->saved = nullptr;
    }
    ns_snd_da(NS_MSG_RELEASE, 'S');
    ns_set_state(NS_CALL_RELEASE_RQ);
}

void send_release(uint8_t type, uint8_t cause_class, uint8_t value, uint8_t diag)
{
    if (type != NS_MSG_RELEASE && type != NS_MSG_REL_COMP)
        trap(399, "send_release");
    reset_ie_i(0);
    set_i_cause(cause_class, value, diag_of(diag));
    if (type == NS_MSG_REL_COMP) {
        ns_snd_da(NS_MSG_REL_COMP, 0);
        if (p_call) {
            ns_snd_cc(NS_PRIM_CLEAR_CO);
            call_clear();
        }
        return;
    }
    if (!p_call) {
        ns_snd_da(NS_MSG_RELEASE, 0);
        return;
    }
    ns_stop_all_timers();
    if (p_call->saved) {
        free_buffer(p_call->saved);
        p_call->saved = nullptr;
    }
    ns_snd_da(NS_MSG_RELEASE, 'S');
    ns_snd_cc(NS_PRIM_CLEAR_IN);
    p_call->work_a[NS_WA_RETRY] = 0;
    ns_set_state(NS_CALL_RELEASE_RQ);
    ns_start_timer(p_net_param->timer_idx_308);
}

void send_state(uint8_t cause_class, uint8_t value, uint8_t diag)
{
    if (status_never_answers(spdu_id) &&
        !(ns_var_net_proc(2) == 1 && cause_class == 6 && value == 2))
        return;
    ns_i_cause saved_cause[NS_NB_CAUSE];
    std::memcpy(saved_cause, i_cause, sizeof saved_cause);
    const uint8_t saved_spdu = spdu_id;
    save_ie_i(0);
    reset_ie_i(0);
    set_i_cause(cause_class, value, diag_of(diag));
    uint8_t state = 0;
    if (p_call) state = p_call->state;
    else if (saved_spdu == NS_MSG_SETUP && !ns_fatal_error_flag) state = 6;
    set_i_state(state);
    ns_snd_da(p_nsna->operator_code == NS_OPERATOR_TR6 ? NS_MSG_STATUS_TR6 : NS_MSG_STATUS, 0);
    ++nb_status_sent;
    roll_back_ie_i(0);
    std::memcpy(i_cause, saved_cause, sizeof saved_cause);
    spdu_id = saved_spdu;
}

uint8_t ns_unexpected_ev(void)
{
    const uint8_t from = p_rcv_msg_ns ? p_rcv_msg_ns->from : i_entity_origination;
    switch (from) {
    case ENT_CC:
        error_set('f', ssdu_id, 0);
        break;
    case ENT_DL:
    case ENT_DL_D:
        error_set('N', spdu_id, 0);
        break;
    case ENT_TI:
        trap(399, "Timer expiry not implemented");
    default:
        break;
    }
    return ns_call_error_handler();
}

uint8_t disc_cause_error(void)
{
    const uint8_t letter = p_call ? p_call->work_b[NS_WB_DISC_ERROR] : 0;
    uint8_t v;
    if (letter == 'Q') v = 0;
    else if (letter == 'T' || letter == 'W') v = 4;
    else return RES_FAILED;
    const uint8_t d = NS_IE_CAUSE;
    if (nb_ie_i(0, NS_IE_CAUSE) == 0) {
        set_i_cause(6, v, &d);
    } else {
        ns_i_cause& c = i_cause[0];
        c.cause_class = 6;
        c.cause_value = v;
        c.diagnostic_length = 1;
        diagnostic = d;
        c.diagnostic_text = &diagnostic;
    }
    return RES_DONE;
}

// ---------------------------------------------------------------------------
// Defaults of the variant function tables

uint8_t ns_default_circuit_switched_call(void)
{
    switch (i_entity_origination) {
    case ENT_MNS:
        // No restart procedure bound: the restart is over at once.
        if (event_id_ns == NS_EV_RESTART)
            ns_retransmit('c', ENT_MNS);
        return RES_CONSUMED;
    case ENT_TI:
    case ENT_DL:
    case ENT_DL_D:
        return RES_CONSUMED;
    default:
        break;
    }
    ns_unexpected_ev();
    // A context taken for a request no procedure runs is given back.
    if (p_call && (p_call->state == NS_CALL_NULL || p_call->state == NS_CALL_WAIT_DL))
        call_clear();
    return RES_CONSUMED;
}

uint8_t ns_default_error_handler(void)
{
    if (nb_error == 0)
        return RES_CONSUMED;
    switch (i_entity_origination) {
    case ENT_MNS:
    case ENT_TI:
    case ENT_DL:
    case ENT_DL_D:
        return RES_CONSUMED;
    default:
        send_err_to_cc(error_stack[0].code, error_stack[0].value, ie_codeset == 255 ? 0 : ie_codeset);
        return RES_CONSUMED;
    }
}

void ns_default_csc_dl_reinit(void) { p_call = nullptr; }

} // extern "C"
