// National ISDN-2 and DMS-100 dispatchers: the terminal-initialisation
// filter, the restart procedure (shared with the reference dispatcher),
// the events every state of these variants treats alike, and the hand-over
// to the state functions. The two variants differ in many small ways;
// each handler below says which.
#include "stack/ns/usa/na_csc.h"

#include "stack/l4intf/l4i_log.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_inst.h"
#include "stack/ns/usa/dms_tables.h"
#include "stack/ns/usa/ni2_tables.h"
#include "stack/services/entity.h"

namespace {

constexpr uint8_t RC = NS_MT_REL_COMP;

bool bri() { return p_nsna && p_nsna->itf == NS_BRI; }
bool has_ie(uint8_t codeset, uint8_t id) { return is_ie_i(codeset, id) == 6; }
void clear_fac() { if (p_call) p_call->work_a[NS_WA_FAC_PENDING] = 0; }
uint8_t t308(bool dms) { return dms ? DMS_T308 : NI2_T308; }

void clear_to_cc()
{
    ns_snd_cc(NS_CLEAR_CO);
    call_clear();
}

void status(bool dms)
{
    const uint8_t reported = i_call_state[0].call_state_value;
    if (!p_call) {
        // NI-2 tells the network that it has no such call.
        if (!dms && reported != 0) send_release(RC, 5, 1, 0);
        return;
    }
    if (reported == 0) {
        clear_to_cc();
        return;
    }
    if (reported == p_call->state) return;
    if (dms) {
        send_release(RC, 6, 5, NS_MT_STATUS);
        return;
    }
    ns_stop_all_timers();
    ns_snd_cc(NS_CLEAR_IN);
    reset_ie_i(0);
    set_i_cause(6, 5, nullptr);
    go_to_state_19(NI2_T308);
}

// DMS-100: a RESTART on a call reference of its own releases that call.
bool dms_call_restart()
{
    if ((i_call_ref >> 1) == 0) return false;
    if (!p_call) {
        log(1, "ns dms: RESTART for an unknown call reference dropped\n");
        return true;
    }
    if (p_call->state == NS_CALL_RELEASE_RQ) return true;
    reset_ie_i(0);
    set_i_cause(6, 5, nullptr);
    go_to_state_19(DMS_T308);
    return true;
}

void release_msg(uint8_t type) { ns_snd_da(type, 0); }

void disconnect_t305(bool dms)
{
    ns_stop_all_timers();
    ns_csc_ensure_cause();
    ns_csc_save_cause();
    release_msg(NS_MT_DISCONNECT);
    ns_start_timer(dms ? DMS_T305 : NI2_T305);
}

void clear_rq(bool dms)
{
    const ns_i_cause& c = i_cause[0];
    const bool cause = has_ie(0, NS_IE_CAUSE);
    if (cause && c.cause_class == 2 && c.cause_value == 12) {
        // Cause 44: the call ends here, whatever its state.
        ns_snd_cc(NS_CLEAR_CO);
        release_msg(RC);
        call_clear();
        return;
    }
    switch (p_call->state) {
    case 6:
        if (cause && c.cause_class == 1 && c.cause_value == 3) {
            reset_ie_i(0);
            clear_to_cc();
            return;
        }
        release_msg(RC);
        clear_to_cc();
        return;
    case 11:
    case NS_CALL_RELEASE_RQ:
        return;
    case NS_CALL_WAIT_DL:
        reset_ie_i(0);
        clear_to_cc();
        return;
    case 1:
        ns_csc_drop_held();
        break;
    case 2: case 8: case 9:
        if (!dms) {
            ns_csc_drop_held();
            break;
        }
        ns_stop_all_timers();
        ns_csc_ensure_cause();
        go_to_state_19(DMS_T308);
        return;
    default:
        break;
    }
    disconnect_t305(dms);
    if (dms || p_call->work_a[NS_WA_SUB_STATE] == NI2_SUB_IDLE) ns_set_state(11);
}

void info_rq()
{
    if (!p_call) {
        release_msg(NS_MT_INFORMATION);
        return;
    }
    switch (p_call->state) {
    case 2:
        release_msg(NS_MT_INFORMATION);
        return;
    case 6: case NS_CALL_RELEASE_RQ:
        ns_unexpected_ev();
        return;
    default:
        if (has_ie(0, NS_IE_CALLED_NB)) ns_unexpected_ev();
        else release_msg(NS_MT_INFORMATION);
    }
}

void information()
{
    if (!p_call) {
        ns_snd_cc(NS_INFO_IN);
        return;
    }
    switch (p_call->state) {
    case 1: case 6: ns_unexpected_ev(); return;
    case NS_CALL_RELEASE_RQ: return;
    default: ns_snd_cc(NS_INFO_IN);
    }
}

void disconnect(bool dms)
{
    if (dms) clear_fac();
    switch (p_call->state) {
    case 1: case 12:
        ns_unexpected_ev();
        return;
    case 6:
        if (!dms || bri()) {
            ns_unexpected_ev();
            return;
        }
        break;
    case 8:
        if (!dms) ns_csc_drop_held();
        break;
    case 11:
        ns_stop_timer(dms ? DMS_T305 : NI2_T305);
        ns_snd_cc(NS_CLEAR_IN);
        reset_ie_i(0);
        if (disc_cause_error() == RES_FAILED) set_i_cause(1, 0, nullptr);
        go_to_state_19(t308(dms));
        return;
    case NS_CALL_RELEASE_RQ:
        if (dms && !bri()) ns_unexpected_ev();
        return;
    default:
        break;
    }
    ns_stop_all_timers();
    ns_snd_cc(NS_CLEAR_IN);
    ns_set_state(12);
}

void release_full(bool dms)
{
    if (dms) {
        ns_stop_all_timers();
        clear_fac();
    }
    ns_snd_cc(NS_CLEAR_CO);
    reset_ie_i(0);
    set_i_cause(1, 0, nullptr);
    release_msg(RC);
    call_clear();
}

void release(bool dms)
{
    switch (p_call->state) {
    case 1:
        if (bri()) {
            ns_unexpected_ev();
            return;
        }
        if (!dms) return;
        ns_csc_drop_held();
        ns_stop_all_timers();
        clear_fac();
        ns_snd_cc(NS_CLEAR_CO);
        reset_ie_i(0);
        release_msg(RC);
        call_clear();
        return;
    case 6:
        if (bri()) {
            ns_unexpected_ev();
            return;
        }
        if (!dms) return;
        release_full(dms);
        return;
    case NS_CALL_RELEASE_RQ:
        if (!dms) {
            clear_to_cc();
            return;
        }
        ns_stop_all_timers();
        clear_fac();
        ns_snd_cc(NS_CLEAR_CO);
        reset_ie_i(0);
        set_i_cause(1, 0, nullptr);
        if (bri()) release_msg(RC);
        call_clear();
        return;
    default:
        release_full(dms);
    }
}

void setup()
{
    if (!p_call && allocate_call(NS_KIND_IN, 0) != RES_DONE) {
        reset_ie_i(0);
        set_i_cause(2, 2, nullptr);
        release_msg(RC);
    }
}

bool call_missing(const ns_csc_variant* v)
{
    if (p_call) return false;
    log(2, "ns %s: event '%c' from '%c' without a call, ignored\n", v->name, event_id_ns,
        i_entity_origination);
    return true;
}

void to_state(const ns_csc_variant* v)
{
    if (call_missing(v)) return;
    const uint8_t s = p_call->state;
    for (uint8_t i = 0; i < v->nb_states; ++i)
        if (v->states[i].state == s) {
            v->states[i].fn();
            return;
        }
    trap(309, "circuit_switched_call - call state");
}

// The events of a call handled here in every state.
void call_event(bool dms, uint16_t key)
{
    switch (key) {
    case ns_cc('C'): clear_rq(dms); return;
    case ns_net('q'): disconnect(dms); return;
    case ns_net('r'): release(dms); return;
    default:
        if (dms) clear_fac();
        clear_to_cc();
    }
}

uint8_t dispatch(bool dms)
{
    const ns_csc_variant* v = dms ? &DMS_CSC : &NI2_CSC;
    // A message whose decoding stopped at a fatal element error may still
    // be passed on by the error handler; its event is its type's row.
    if ((i_entity_origination == ENT_DL || i_entity_origination == ENT_DL_D) && spdu_id != 0xFF) {
        uint8_t ri = ns_access_tab_spdu(spdu_id);
        if (ri != RES_NO_INDEX) event_id_ns = p_tab_spdu[ri].event;
    }
    switch (na_ti_filter(dms)) {
    case RES_CONSUMED: return RES_DONE;
    case RES_DONE: return RES_PASS_ON;   // dummy-reference INFORMATION
    default: break;
    }
    const uint16_t key = ns_csc_key();
    if ((key & 0xFF00) == NS_K_MNS) {
        if (event_id_ns != 'C') trap(302, "circuit_switched_call - management code");
        if (dms && bri()) ns_unexpected_ev();
        else ns_csc_dispatch(v);
        return RES_DONE;
    }
    switch (key) {
    case ns_net('%'): status(dms); return RES_DONE;
    case ns_net('+'):
        if (dms && dms_call_restart()) return RES_DONE;
        ns_csc_dispatch(v);
        return RES_DONE;
    case ns_net('-'): case ns_ti('<'): case ns_ti('='): case ns_net('/'): case ns_cc('Y'):
        ns_csc_dispatch(v);
        return RES_DONE;
    case ns_ti(char(NS_EV_STALE)):
        return RES_DONE;
    case ns_cc('E'): info_rq(); return RES_DONE;
    case ns_net('o'): information(); return RES_DONE;
    case ns_cc('Q'):
        if (dms && (!p_nsdl || p_nsdl->restart_state == NS_REST_NULL)) ns_unexpected_ev();
        else if (p_call) call_clear();
        return RES_DONE;
    case ns_net('g'):
        if (dms) break;
        [[fallthrough]];
    case ns_net('e'):
        setup();
        if (p_call) to_state(v);
        return RES_DONE;
    case ns_cc('C'): case ns_net('q'): case ns_net('r'): case ns_net('s'):
        if (!call_missing(v)) call_event(dms, key);
        return RES_DONE;
    default:
        break;
    }
    to_state(v);
    return RES_DONE;
}

const ns_csc_state_fn NI2_STATES[] = {
    {0, ni2_u0},   {NS_CALL_WAIT_DL, ni2_u0}, {1, ni2_u1},   {2, ni2_u2},   {3, ni2_u3},
    {4, ni2_u4},   {6, ni2_u6},   {7, ni2_u7},   {8, ni2_u8},   {9, ni2_u9},
    {10, ni2_u10}, {11, ni2_u11}, {12, ni2_u12}, {19, ni2_u19},
};

const ns_csc_state_fn DMS_STATES[] = {
    {0, dms_u0},   {NS_CALL_WAIT_DL, dms_u0}, {1, dms_u1},   {2, dms_u2},   {3, dms_u3},
    {4, dms_u4},   {6, dms_u6},   {7, dms_u7},   {8, dms_u8},   {9, dms_u9},
    {10, dms_u10}, {11, dms_u11}, {12, dms_u12}, {19, dms_u19},
};

} // namespace

extern "C" {

// Rows the shared steps use; these variants have no T302, T304, T318,
// T319 or T322.
const ns_csc_variant NI2_CSC = {
    "ni2",
    {NI2_T300, NS_NO_TIMER, NS_NO_TIMER, NS_NO_TIMER, NI2_T305, NI2_T308, NI2_T309, NI2_T310, NI2_T313,
     NS_NO_TIMER, NS_NO_TIMER, NS_NO_TIMER},
    NI2_STATES,
    uint8_t(sizeof NI2_STATES / sizeof NI2_STATES[0]),
};

const ns_csc_variant DMS_CSC = {
    "dms",
    {DMS_T300, NS_NO_TIMER, DMS_T303, NS_NO_TIMER, DMS_T305, DMS_T308, NS_NO_TIMER, DMS_T310, DMS_T313,
     NS_NO_TIMER, NS_NO_TIMER, NS_NO_TIMER},
    DMS_STATES,
    uint8_t(sizeof DMS_STATES / sizeof DMS_STATES[0]),
};

uint8_t ni2_circuit_switched_call(void) { return dispatch(false); }
uint8_t dms_circuit_switched_call(void) { return dispatch(true); }

void na_t308_expiry(uint8_t row, uint8_t with_state)
{
    if (++p_call->work_a[NS_WA_RETRY] < 2 && p_call->saved) {
        ns_snd_da(NS_MT_RELEASE, 'U');
        ns_start_timer(row);
        return;
    }
    if (with_state) ns_csc_internal_cause(8);
    else set_i_cause(8, 8, nullptr);
    clear_to_cc();
}

void ni2_csc_dl_reinit(void) {}
void dms_csc_dl_reinit(void) {}

} // extern "C"
