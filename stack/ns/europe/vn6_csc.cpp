// VN6 call states (user side): the ETSI machine with registration (state
// 254 under the registration timer), network-specific facilities answered
// by FACILITY ACKNOWLEDGE or REJECT, and a user-facility element that a
// call may carry only while it has carried it from the start. No restart
// procedure: management's restart is reported done at once.
#include "stack/ns/europe/vn_csc.h"

#include "stack/ns/europe/ets_csc.h"
#include "stack/ns/europe/ets_err.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

bool has_ie(uint8_t codeset, uint8_t id) { return is_ie_i(codeset, id) == 6; }
bool has_user_fac() { return has_ie(VN_CODESET_USER_FAC, VN_IE_USER_FAC); }
uint8_t& ufac_flag() { return p_call->work_a[NS_WA_UFAC_FLAG]; }

void other();

// The user-facility permission of an answer or clearing from call control:
// false when the call may no longer carry the element and this one does.
bool user_fac_allowed()
{
    if (!has_user_fac()) {
        ufac_flag() = 0;
        return true;
    }
    if (ufac_flag() != 0) return true;
    send_err_to_cc(VN_ERR_USER_FAC, VN_IE_USER_FAC, 0);
    return false;
}

void registration_done()
{
    ns_snd_cc(VN_SPF_REGISTRATION_CO);
    call_clear();
}

// FACILITY ACKNOWLEDGE and FACILITY REJECT answer the one outstanding.
void facility_answer()
{
    if (p_call->work_a[NS_WA_FAC_PENDING] != 1) return other();
    p_call->work_a[NS_WA_FAC_PENDING] = 0;
    ns_snd_cc(VN_SPF_FACILITY_CO);
}

void facility_rq()
{
    if (p_call->work_a[NS_WA_FAC_PENDING] == 1) ns_unexpected_ev();
    ns_snd_da(NS_MT_FACILITY, 0);
    p_call->work_a[NS_WA_FAC_PENDING] = 1;
}

// The facility events of states 10, 11, 12, 15 and 19; false when the
// event is not one of them.
bool facility_event(uint16_t key)
{
    switch (key) {
    case ns_net('y'): case ns_net('z'): facility_answer(); return true;
    case ns_net('x'): other(); return true;
    case ns_cc('K'): facility_rq(); return true;
    default: return false;
    }
}

// CLEAR_RQ on an offered call: RELEASE when it carries user-user
// information or a called number with the facility request 22; else the
// ETSI clearing.
bool clear_offered_call()
{
    if (!user_fac_allowed()) return true;
    const ns_i_spf_fac& f = i_spf_fac[0];
    const bool fac_22 = has_ie(0, NS_IE_CALLED_NB) && has_ie(0, VN_IE_SPF_FAC) && f.facility_state == 'A' &&
                        f.facility_code == 22;
    if (!has_ie(0, NS_IE_UUI) && !fac_22) return false;
    ns_stop_timer(ETS_T300);
    ns_snd_da(NS_MT_RELEASE, 'S');
    p_call->work_a[NS_WA_RETRY] = 0;
    ns_start_timer(ETS_T308);
    ns_set_state(NS_CALL_RELEASE_RQ);
    return true;
}

} // namespace

extern "C" {

void vn6_u0(void)
{
    switch (ns_csc_key()) {
    case ns_net('e'):
        ets_u0();
        if (p_call && !has_user_fac()) ufac_flag() = 0;
        return;
    case ns_cc('A'):
        if (!has_user_fac()) ufac_flag() = 0;
        ets_u0();
        return;
    case ns_cc('L'):
        ns_snd_da(VN_MT_REGISTER, 0);
        ns_start_timer(VN6_T_REGISTRATION);
        ns_set_state(VN_CALL_REGISTRATION);
        return;
    default:
        ets_u0();
    }
}

void vn6_u1(void)
{
    if (ns_csc_key() == ns_net('f') && p_call->work_b[NS_WB_SENDING_COMPLETE] == 1) {
        // SETUP ACKNOWLEDGE after a complete SETUP: the SETUP stays held.
        ns_stop_timer(ETS_T303);
        return other();
    }
    ets_u1();
}

void vn6_u3(void)
{
    const uint16_t key = ns_csc_key();
    if ((key == ns_net('a') || key == ns_net('c')) && !has_user_fac()) ufac_flag() = 0;
    ets_u3();
}

void vn6_u6(void)
{
    switch (ns_csc_key()) {
    case ns_cc('G'): case ns_cc('B'):
        if (!user_fac_allowed()) return;
        ets_u6();
        return;
    case ns_ti('0'):
        // On every access: call control is told, the network is not.
        reset_ie_i(0);
        ns_csc_internal_cause(0);
        ns_snd_cc(NS_CLEAR_CO);
        call_clear();
        return;
    default:
        ets_u6();
    }
}

void vn6_u10(void) { if (!facility_event(ns_csc_key())) ets_u10(); }
void vn6_u11(void) { if (!facility_event(ns_csc_key())) ets_u11(); }
void vn6_u12(void) { if (!facility_event(ns_csc_key())) ets_u12(); }
void vn6_u15(void) { if (!facility_event(ns_csc_key())) ets_u15(); }
void vn6_u19(void) { if (!facility_event(ns_csc_key())) ets_u19(); }

void vn6_u254(void)
{
    switch (ns_csc_key()) {
    case ns_net('u'): case ns_net('v'):
        registration_done();
        return;
    case ns_ti('|'):
        ns_csc_internal_cause(15);
        registration_done();
        return;
    default:
        other();
    }
}

} // extern "C"

namespace {

const ns_csc_state_fn VN6_STATES[] = {
    {0, vn6_u0},   {NS_CALL_WAIT_DL, vn6_u0}, {1, vn6_u1},   {2, ets_u2},   {3, vn6_u3},
    {4, ets_u4},   {6, vn6_u6},   {7, ets_u7},   {8, ets_u8},   {9, ets_u9},
    {10, vn6_u10}, {11, vn6_u11}, {12, vn6_u12}, {15, vn6_u15}, {17, ets_u17},
    {19, vn6_u19}, {25, ets_u25}, {VN_CALL_REGISTRATION, vn6_u254},
};

void other() { ns_csc_not_in_state(&VN6_CSC); }

} // namespace

extern "C" {

const ns_csc_variant VN6_CSC = {
    "vn6",
    {ETS_T300, ETS_T302, ETS_T303, ETS_T304, ETS_T305, ETS_T308, VN6_T309, ETS_T310, ETS_T313,
     ETS_T318, ETS_T319, ETS_T322},
    VN6_STATES,
    uint8_t(sizeof VN6_STATES / sizeof VN6_STATES[0]),
};

uint8_t vn6_circuit_switched_call(void)
{
    if (i_entity_origination == ENT_MNS) {
        if (event_id_ns != 'C') trap(302, "circuit_switched_call - management code");
        ns_csc_report_mns(NS_MNS_RESTART_DONE);
        return RES_DONE;
    }
    const uint16_t key = ns_csc_key();
    if (p_call && key == ns_cc('C') && p_call->state == 6 && clear_offered_call()) return RES_DONE;
    if (p_call && key == ns_net('q') && p_call->state == 3 && !has_user_fac()) ufac_flag() = 0;
    return ns_csc_dispatch(&VN6_CSC);
}

void vn6_csc_dl_reinit(void) { ns_csc_dl_reinit(&VN6_CSC); }

// The ETSI rules, with 'J' always fatal outside RESTART, RESTART
// ACKNOWLEDGE and STATUS, and a RESUME with a faulty element dropped.
uint8_t vn6_errh_dl_rules(const ns_errh_pick* pick)
{
    const uint8_t m = spdu_id;
    switch (pick->letter) {
    case 'J':
        if (m != NS_MT_RESTART && m != NS_MT_RESTART_ACK && m != NS_MT_STATUS) ns_fatal_error_flag = 1;
        break;
    case 'T': case 'W':
        if (m == NS_MT_RESUME) return RES_CONSUMED;
        break;
    default:
        break;
    }
    return ets_errh_dl_rules(pick);
}

static const uint8_t VN6_CLEARING_PRIMS[] = {'A', 'I', 'L', 0};

const ns_errh_variant VN6_ERRH = {"vn6", NS_ERRH_PICK_ETS, VN6_CLEARING_PRIMS, 1, vn6_errh_dl_rules};

uint8_t vn6_error_handler(void) { return ns_errh_run(&VN6_ERRH); }

} // extern "C"
