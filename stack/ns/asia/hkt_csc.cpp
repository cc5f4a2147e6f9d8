// Hong Kong call states (user side): the ETSI machine without overlap
// receiving, user information, facilities and congestion control, each
// state keeping only the events it lists; and the error handler's Hong
// Kong rules.
#include "stack/ns/asia/hkt_csc.h"

#include <initializer_list>

#include "stack/ns/europe/ets_csc.h"
#include "stack/ns/europe/ets_err.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

bool has_ie(uint8_t codeset, uint8_t id) { return is_ie_i(codeset, id) == 6; }
void other() { ns_csc_not_in_state(&HKT_CSC); }

// The state's events: those listed go to the ETSI state function, any
// other is unexpected (an expiry is logged and ignored).
void kept(std::initializer_list<uint16_t> keys, void (*reference)())
{
    const uint16_t key = ns_csc_key();
    for (uint16_t k : keys)
        if (k == key) return reference();
    other();
}

// SETUP ACKNOWLEDGE after a SETUP that carried sending complete: the SETUP
// stays held, T303 is stopped, the message is unexpected.
bool complete_setup_acknowledged()
{
    if (ns_csc_key() != ns_net('f') || p_call->work_b[NS_WB_SENDING_COMPLETE] != 1) return false;
    ns_stop_timer(ETS_T303);
    other();
    return true;
}

} // namespace

extern "C" {

void hkt_u1(void)
{
    if (complete_setup_acknowledged()) return;
    kept({ns_net('b'), ns_net('a'), ns_net('f'), ns_ti('3')}, ets_u1);
}
void hkt_u2(void) { kept({ns_net('b'), ns_net('*'), ns_ti('4')}, ets_u2); }
void hkt_u3(void) { kept({ns_net('a'), ns_net('c'), ns_net('*'), ns_ti('{')}, ets_u3); }
void hkt_u4(void) { kept({ns_net('c')}, ets_u4); }
void hkt_u6(void) { kept({ns_cc('G'), ns_cc('B'), ns_cc('N'), ns_ti('0')}, ets_u6); }
void hkt_u7(void) { kept({ns_cc('B')}, ets_u7); }
void hkt_u8(void) { kept({ns_net('d'), ns_ti('}')}, ets_u8); }
void hkt_u9(void) { kept({ns_cc('B'), ns_cc('G'), ns_cc('P')}, ets_u9); }
void hkt_u10(void) { kept({ns_net('t'), ns_cc('Z'), ns_cc('H'), ns_ti('9')}, ets_u10); }
void hkt_u11(void) { kept({ns_net('t'), ns_ti('5')}, ets_u11); }
void hkt_u12(void) { kept({ns_cc('D')}, ets_u12); }
void hkt_u15(void) { kept({ns_net('l'), ns_net('m'), ns_net('t'), ns_ti(']')}, ets_u15); }
void hkt_u19(void) { kept({ns_cc('D'), ns_ti('8')}, ets_u19); }

} // extern "C"

namespace {

const ns_csc_state_fn HKT_STATES[] = {
    {0, ets_u0},   {NS_CALL_WAIT_DL, ets_u0}, {1, hkt_u1},   {2, hkt_u2},   {3, hkt_u3},
    {4, hkt_u4},   {6, hkt_u6},   {7, hkt_u7},   {8, hkt_u8},   {9, hkt_u9},
    {10, hkt_u10}, {11, hkt_u11}, {12, hkt_u12}, {15, hkt_u15}, {17, ets_u17},
    {19, hkt_u19},
};

// The dispatcher's Hong Kong rows; false when the event is the reference's.
bool hkt_global(uint16_t key)
{
    if (!p_call) return false;
    const uint8_t s = p_call->state;
    switch (key) {
    case ns_cc('C'):
        if (s != 12) return false;
        ns_unexpected_ev();
        return true;
    case ns_cc('E'):
        if (s == 1) return true;
        if (s == 2 || s == 6 || s == 15 || s == 17 || s == NS_CALL_RELEASE_RQ) return false;
        if (!has_ie(0, NS_IE_CALLED_NB)) return false;
        ns_unexpected_ev();
        return true;
    case ns_net('o'):
        if (s == 1 || s == 6 || s == 17 || s == NS_CALL_RELEASE_RQ) ns_unexpected_ev();
        else ns_snd_cc(NS_INFO_IN);
        return true;
    case ns_net('q'):
        if (s != 11) return false;
        p_call->work_a[NS_WA_FAC_PENDING] = 0;
        ns_stop_all_timers();
        ns_snd_cc(NS_CLEAR_IN);
        ns_set_state(12);
        return true;
    case ns_net('r'):
        // Unexpected, and the call ends without RELEASE COMPLETE from here;
        // the error handler's answer may already have ended it and told
        // call control, which is not told twice.
        if (s != 1) return false;
        p_call->work_a[NS_WA_FAC_PENDING] = 0;
        ns_unexpected_ev();
        if (p_call && p_call->state != NS_CALL_FREE) {
            ns_snd_cc(NS_CLEAR_CO);
            call_clear();
        }
        return true;
    default:
        return false;
    }
}

// The messages a call state expects (the Hong Kong column).
bool expected(uint8_t ev, uint8_t state)
{
    if (ev == '+') return p_nsdl && p_nsdl->restart_state == NS_REST_NULL;
    if (ev == '-') return p_nsdl && p_nsdl->restart_state == NS_REST_1;
    if (ev == 'q' || ev == 'r' || ev == 's' || ev == '%') return true;
    if (ev == 'o') return state != 1 && state != 6 && state != NS_CALL_RELEASE_RQ;
    auto one_of = [ev](const char* set) {
        for (const char* c = set; *c; ++c)
            if (uint8_t(*c) == ev) return true;
        return false;
    };
    switch (state) {
    case 0: return ev == 'e';
    case 1: return one_of("abf");
    case 2: return one_of("*b");
    case 3: return one_of("*ac");
    case 4: return ev == 'c';
    case 6: case 7: case 9: case 12: case NS_CALL_RELEASE_RQ: return false;
    case 8: return ev == 'd';
    case 10: case 11: return ev == 't';
    default: return true;
    }
}

constexpr uint8_t RC = NS_MT_REL_COMP;

} // namespace

extern "C" {

const ns_csc_variant HKT_CSC = {
    "hkt",
    {ETS_T300, ETS_T302, ETS_T303, ETS_T304, ETS_T305, ETS_T308, ETS_T309, ETS_T310, ETS_T313,
     ETS_T318, ETS_T319, ETS_T322},
    HKT_STATES,
    uint8_t(sizeof HKT_STATES / sizeof HKT_STATES[0]),
};

uint8_t hkt_circuit_switched_call(void)
{
    if (i_entity_origination != ENT_MNS && hkt_global(ns_csc_key())) return RES_DONE;
    return ns_csc_dispatch(&HKT_CSC);
}

void hkt_csc_dl_reinit(void) { ns_csc_dl_reinit(&HKT_CSC); }

uint8_t hkt_ns_spdu_expected(void)
{
    return expected(event_id_ns, p_call ? p_call->state : 0) ? RES_DONE : RES_FAILED;
}

uint8_t hkt_errh_dl_rules(const ns_errh_pick* pick)
{
    const uint8_t m = spdu_id;
    uint8_t letter = pick->letter;
    if (pick->category == 'I' && hkt_ns_spdu_expected() != RES_DONE) letter = 'N';
    switch (letter) {
    case 'F':
        // Only a SETUP is dropped; any other message, RESUME included,
        // gets RELEASE COMPLETE cause 81.
        if (m != NS_MT_SETUP) send_release(RC, 5, 1, 0);
        return RES_CONSUMED;
    case 'J':
        if (m != NS_MT_RESTART && m != NS_MT_RESTART_ACK && m != NS_MT_STATUS) ns_fatal_error_flag = 1;
        break;
    case 'M':
        send_state(6, 1, m);
        return RES_CONSUMED;
    case 'N':
        if (m == NS_MT_RELEASE || m == RC) break;
        send_state(6, 5, m);
        return RES_CONSUMED;
    case 'X':
        send_state(6, 4, pick->value);
        return RES_PASS_ON;
    default:
        break;
    }
    if (letter == pick->letter) return ets_errh_dl_rules(pick);
    const ns_errh_pick as_n{letter, pick->value, pick->second, pick->category};
    return ets_errh_dl_rules(&as_n);
}

static const uint8_t HKT_CLEARING_PRIMS[] = {'A', 'I', 0};

const ns_errh_variant HKT_ERRH = {"hkt", NS_ERRH_PICK_ETS, HKT_CLEARING_PRIMS, 1, hkt_errh_dl_rules};

uint8_t hkt_error_handler(void) { return ns_errh_run(&HKT_ERRH); }

} // extern "C"
