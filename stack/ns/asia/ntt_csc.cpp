// NTT dispatcher and error handler: the events NTT treats otherwise than
// the reference dispatcher (STATUS, RESTART and RESTART_RQ by connection
// mode, clearing an offered call, INFORMATION with the dummy call
// reference, DISCONNECT while resuming); every other event goes to the
// reference dispatcher with NTT's timer rows and states.
#include "stack/ns/asia/ntt_csc.h"

#include "stack/ns/europe/ets_err.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

constexpr uint8_t RC = NS_MT_REL_COMP;
constexpr uint8_t REL = NS_MT_RELEASE;

bool has_ie(uint8_t codeset, uint8_t id) { return is_ie_i(codeset, id) == 6; }
bool point_to_point() { return p_nsna && p_nsna->conn_type != 2; }
bool subscribed() { return p_nsna && p_nsna->subscription != 0; }
void clear_fac() { if (p_call) p_call->work_a[NS_WA_FAC_PENDING] = 0; }

void clear_to_cc()
{
    ns_snd_cc(NS_CLEAR_CO);
    call_clear();
}

void status()
{
    const uint8_t reported = i_call_state[0].call_state_value;
    const ns_i_cause& c = i_cause[0];
    const bool c30 = c.cause_class == 1 && c.cause_value == 14;
    if (p_call->state == NS_CALL_RELEASE_RQ) {
        if (reported == 0) {
            clear_fac();
            clear_to_cc();
        } else if (c30) {
            ns_stop_timer(NTT_T322);
        }
        return;
    }
    if (c30) ns_stop_timer(NTT_T322);
    if (p_call->state != reported && c.cause_class == 6 &&
        (c.cause_value == 0 || c.cause_value == 1 || c.cause_value == 3 || c.cause_value == 4)) {
        clear_fac();
        ns_snd_da(RC, 0);
        clear_to_cc();
    }
}

void clear_rq()
{
    switch (p_call->state) {
    case 6:
        // An offered call is always refused with RELEASE COMPLETE.
        ns_csc_ensure_cause();
        ns_snd_da(RC, 0);
        reset_ie_i(0);
        clear_to_cc();
        return;
    case 12:
        ns_unexpected_ev();
        return;
    default:
        ns_csc_dispatch(&NTT_CSC);
    }
}

void info_rq()
{
    if (!p_call) {
        if (subscribed()) ns_snd_da(NS_MT_INFORMATION, 0);
        else ns_unexpected_ev();
        return;
    }
    switch (p_call->state) {
    case 6: case 15: case 17: case NS_CALL_RELEASE_RQ:
        ns_unexpected_ev();
        return;
    default:
        if (has_ie(0, NS_IE_CALLED_NB)) ns_unexpected_ev();
        else ns_snd_da(NS_MT_INFORMATION, 0);
    }
}

void information()
{
    if (!p_call) {
        if (subscribed()) ns_snd_cc(NS_INFO_IN);
        else ns_unexpected_ev();
        return;
    }
    switch (p_call->state) {
    case 1: case 6:
        ns_unexpected_ev();
        return;
    case NS_CALL_RELEASE_RQ:
        return;
    default:
        if (has_ie(0, NS_IE_CALLED_NB)) ns_unexpected_ev();
        else ns_snd_cc(NS_INFO_IN);
    }
}

// DISCONNECT while resuming: as a clearing collision.
void disconnect_17()
{
    clear_fac();
    ns_stop_all_timers();
    ns_snd_cc(NS_CLEAR_IN);
    reset_ie_i(0);
    if (disc_cause_error() == RES_FAILED) set_i_cause(1, 0, nullptr);
    go_to_state_19(NTT_T308);
}

uint8_t fix_event()
{
    // A message whose decoding stopped at a fatal element error may still
    // be passed on by the error handler; its event is its type's row.
    if ((i_entity_origination == ENT_DL || i_entity_origination == ENT_DL_D) && spdu_id != 0xFF) {
        uint8_t ri = ns_access_tab_spdu(spdu_id);
        if (ri != RES_NO_INDEX) event_id_ns = p_tab_spdu[ri].event;
    }
    return RES_DONE;
}

const ns_csc_state_fn NTT_STATES[] = {
    {0, ntt_u0},   {NS_CALL_WAIT_DL, ntt_u0}, {1, ntt_u1},   {3, ntt_u3},   {4, ntt_u4},
    {6, ntt_u6},   {7, ntt_u7},   {8, ntt_u8},   {9, ntt_u9},   {10, ntt_u10},
    {11, ntt_u11}, {12, ntt_u12}, {15, ntt_u15}, {17, ntt_u17}, {19, ntt_u19},
};

// ---------------------------------------------------------------------------
// Error handler: the ETSI rules but for these letters.

void keep_disconnect_error(uint8_t letter)
{
    if (p_call) p_call->work_b[NS_WB_DISC_ERROR] = letter;
}

uint8_t ntt_errh_dl_rules(const ns_errh_pick* pick)
{
    const uint8_t m = spdu_id;
    const uint8_t v = pick->value;
    switch (pick->letter) {
    case '6':
        return m == NS_MT_INFORMATION ? RES_PASS_ON : RES_CONSUMED;
    case 'C': case 'E':
        if (m == REL || m == RC || m == NS_MT_STATUS) return ets_errh_dl_rules(pick);
        send_release(REL, 5, 1, 0);
        return RES_CONSUMED;
    case 'J':
        if (m != NS_MT_RESTART && m != NS_MT_RESTART_ACK && m != NS_MT_STATUS) ns_fatal_error_flag = 1;
        return ets_errh_dl_rules(pick);
    case 'M': case 'N':
        if (m == RC) {
            if (p_call) call_clear();
            return RES_CONSUMED;
        }
        return ets_errh_dl_rules(pick);
    case 'Q':
        if (m == NS_MT_DISCONNECT) {
            if (!has_ie(0, NS_IE_CAUSE)) keep_disconnect_error('Q');
            ns_errh_default_cause();
            return RES_PASS_ON;
        }
        return ets_errh_dl_rules(pick);
    case 'U': case 'X':
        send_state(6, 4, v);
        return RES_PASS_ON;
    case 'V':
        send_state(6, 3, v);
        return RES_PASS_ON;
    default:
        return ets_errh_dl_rules(pick);
    }
}

const uint8_t NTT_CLEARING_PRIMS[] = {'A', 'I', 0};

const ns_errh_variant NTT_ERRH = {"ntt", NS_ERRH_PICK_NTT, NTT_CLEARING_PRIMS, 1, ntt_errh_dl_rules};

} // namespace

extern "C" {

// Rows the shared steps use; NTT has no T302 or T304.
const ns_csc_variant NTT_CSC = {
    "ntt",
    {NTT_T300, NS_NO_TIMER, NTT_T303, NS_NO_TIMER, NTT_T305, NTT_T308, NTT_T309, NTT_T310, NTT_T313,
     NTT_T318, NTT_T319, NTT_T322},
    NTT_STATES,
    uint8_t(sizeof NTT_STATES / sizeof NTT_STATES[0]),
};

uint8_t ntt_circuit_switched_call(void)
{
    fix_event();
    const uint16_t key = ns_csc_key();
    switch (key) {
    case ns_net('%'):
        if (p_call) status();
        else ns_csc_dispatch(&NTT_CSC);
        return RES_DONE;
    case ns_net('+'):
        if (point_to_point() && p_nsdl && p_nsdl->restart_state == NS_REST_NULL) ns_csc_dispatch(&NTT_CSC);
        else ns_unexpected_ev();
        return RES_DONE;
    case ns_cc('Q'):
        if (!point_to_point()) ns_unexpected_ev();
        else if (p_call) call_clear();
        return RES_DONE;
    case ns_cc('C'):
        if (p_call) clear_rq();
        else ns_csc_dispatch(&NTT_CSC);
        return RES_DONE;
    case ns_cc('E'): info_rq(); return RES_DONE;
    case ns_net('o'): information(); return RES_DONE;
    case ns_net('q'):
        if (p_call && p_call->state == 17) disconnect_17();
        else ns_csc_dispatch(&NTT_CSC);
        return RES_DONE;
    case ns_net('r'):
        if (p_call) ns_csc_dispatch(&NTT_CSC);
        return RES_DONE;
    default:
        ns_csc_dispatch(&NTT_CSC);
        return RES_DONE;
    }
}

void ntt_csc_dl_reinit(void) {}

uint8_t ntt_error_handler(void) { return ns_errh_run(&NTT_ERRH); }

} // extern "C"
