// Builders of the primitives call control sends to network signalling on
// the French networks: vn3 and vn6. Slots are the row numbers of each
// variant's primitive element lists.
#include "stack/cc/cc_build.h"

using namespace cc_bld;

namespace {

// A number or subaddress: `zeros` zero bytes, then the string.
void number(uint8_t slot, const char* s, int zeros, uint16_t max)
{
    if (!s)
        return;
    start(slot);
    put_n(0, zeros);
    put_str(s, max);
}

// Network-specific facilities: action, code, `gap` bytes not given, then
// the string.
void spf_fac(uint8_t slot, uint8_t action, int gap, const char* s, uint16_t max)
{
    start(slot);
    put(action);
    put(cc_spf_facility_code);
    skip(gap);
    put_str(s, max);
}

const char* const EMPTY = reinterpret_cast<const char*>(p_cc_empty_string);

// ---------------------------------------------------------------------------
// vn3

constexpr int VN3_FAC_GAP = 13, VN6_FAC_GAP = 9;

void vn3_stored_chan(uint8_t slot)
{
    if (cc_store_chan_id == 1)
        chan_short(slot);
}

// Low-layer compatibility without the coding standard; the rate adaption
// from the call's layer-1 information.
void vn3_llc(uint8_t slot)
{
    const cc_service& d = service();
    const uint8_t* l = layer_1_info();
    const bool l1_given = d.f[SV_LLC_L1] != LEFT;
    const bool async = l1_given && l[2] != LEFT;
    start(slot);
    put(d.f[SV_LLC_CAP]);
    put(d.f[SV_LLC_MODE]);
    put(0);
    put(d.f[SV_LLC_RATE]);
    put(d.f[SV_LLC_STRUCT]);
    put(d.f[SV_LLC_RATE_DO]);
    put(d.f[SV_LLC_L1]);
    put(l[1]);
    put(d.f[SV_LLC_NEGO]);
    put(l1_given ? l[0] : LEFT);
    put_n(async ? 0 : LEFT, 5);
    for (int i = 0; i < 3; ++i)
        put(async ? l[2 + i] : LEFT);
    put_n(LEFT, 2);
    put(d.f[SV_LLC_L2]);
    put(d.f[SV_LLC_L3]);
}

void vn3_conn_rq()
{
    begin(16);
    const cc_service& d = service();
    start(13);
    put(d.f[SV_HLC_CODING]);
    put(d.f[SV_HLC_CODING] == 0 ? 4 : 0);
    put(d.f[SV_HLC_ID]);
    vn3_stored_chan(2);
    if (p_rq_address) {
        number(9, p_rq_address, 2, 24);
        if (sending_complete_rule())
            flag(0);
    }
    number(10, p_rq_subaddress, 1, 11);
    number(7, p_calling_address, 4, 19);
    number(8, p_calling_subaddress, 1, 9);
    start(1);
    put(d.f[SV_BC_CAP]);
    put(d.f[SV_BC_MODE]);
    put(d.f[SV_BC_L1]);
    uui_ia5(14);
    if (cc_spf_facility_code != 0)
        spf_fac(15, 'A', VN3_FAC_GAP, EMPTY, 24);
    if (d.f[SV_LLC_CAP] != LEFT)
        vn3_llc(12);
}

uint8_t vn3_own(uint8_t code)
{
    switch (code) {
    case CONN_RQ:
        vn3_conn_rq();
        break;
    case CONN_RS:
        begin(4);
        vn3_stored_chan(0);
        uui_ia5(3);
        break;
    case CLEAR_RQ:
        begin(8);
        start(0);
        put(cc_error_class);
        put(cc_error_value);
        put(0);
        put(0);   // no diagnostic
        uui_ia5(4);
        if (cc_spf_facility_action != 0) {
            spf_fac(1, cc_spf_facility_action, VN3_FAC_GAP, EMPTY, 24);
            number(5, p_rq_address, 2, 24);
            number(6, p_rq_subaddress, 1, 11);
        }
        break;
    default:      // CLEAR_RS
        begin(8);
        uui_ia5(3);
        break;
    }
    return RES_DONE;
}

// ---------------------------------------------------------------------------
// vn6: Q.931 layouts of bearer capability, LLC and channel.

void vn6_stored_chan(uint8_t slot)
{
    if (cc_store_chan_id == 1)
        chan_q931(slot, 2);
}

// Called subaddress: user specified, odd/even, the characters without NUL.
void vn6_called_sub(uint8_t slot)
{
    if (!p_rq_subaddress)
        return;
    start(slot);
    put(2);
    put(1);
    put_chars(p_rq_subaddress, CC_SUB_ADD_MAX);
}

void vn6_conn_rq()
{
    begin(20);
    const cc_service& d = service();
    if (d.f[SV_HLC_ID] != LEFT) {
        start(13);
        put(0);
        put(4);
        put(d.f[SV_HLC_ID]);
    }
    if (p_rq_address) {
        number(10, p_rq_address, 2, 21);
        if (sending_complete_rule())
            flag(0);
    }
    vn6_called_sub(11);
    number(8, p_calling_address, 4, 23);
    if (p_calling_subaddress) {
        start(9);
        put(0);
        put(1);
        put_str(p_calling_subaddress, 9);
    }
    bc_q931(1);
    if (d.f[SV_LLC_CAP] != LEFT)
        llc_q931(12);
    vn6_stored_chan(2);
    uui_ia5(14);
    if (cc_spf_facility_code != 0)
        spf_fac(5, 'A', VN6_FAC_GAP, EMPTY, 21);
}

uint8_t vn6_own(uint8_t code)
{
    switch (code) {
    case CONN_RQ:
        vn6_conn_rq();
        break;
    case CONN_RS:
        begin(12);
        vn6_stored_chan(0);
        uui_ia5(7);
        break;
    case CLEAR_RQ:
        begin(12);
        cause_q931(0);
        uui_ia5(8);
        if (cc_spf_facility_action != 0) {
            spf_fac(1, cc_spf_facility_action, VN6_FAC_GAP, EMPTY, 21);
            number(2, p_rq_address, 2, 21);
            vn6_called_sub(3);
        }
        break;
    default:      // CLEAR_RS
        begin(12);
        uui_ia5(6);
        break;
    }
    return RES_DONE;
}

} // namespace

extern "C" {

uint8_t vn3_build_other_pr(uint8_t code)
{
    switch (code) {
    case INFO_RQ:
        begin(8);
        if (cc_sending_complete != 0)
            flag(3);
        if (p_rq_address) {
            start(5);
            put(5);
            put(0);
            put_str(p_rq_address, 24);
        }
        return RES_DONE;
    case ALERT_RQ:
        begin(4);
        uui_ia5(2);
        return RES_DONE;
    case SUSPEND_RQ:
    case RESUME_RQ:
        begin(4);
        start(code == SUSPEND_RQ ? 2 : 3);
        put_str(p_call_id, 5);
        return RES_DONE;
    case SPF_FACILITY_RQ:
        begin(4);
        spf_fac(2, cc_spf_facility_action, VN3_FAC_GAP, EMPTY, 24);
        return RES_DONE;
    case SPF_REGISTRATION_RQ:
        begin(4);
        spf_fac(2, cc_spf_facility_action, VN3_FAC_GAP, p_rq_address, 24);
        return RES_DONE;
    case USER_INFO_RQ:
        begin(4);
        uui_ia5(1);
        return RES_DONE;
    case CALL_PROC_RQ:
    case SETUP_ACK_RQ:
        begin(4);
        vn3_stored_chan(0);
        return RES_DONE;
    default:
        return RES_FAILED;
    }
}

uint8_t vn3_cc_build_to_ns(uint8_t code)
{
    return frame(code, vn3_own, vn3_build_other_pr);
}

uint8_t vn6_build_other_pr(uint8_t code)
{
    switch (code) {
    case INFO_RQ:
        begin(8);
        if (cc_sending_complete != 0)
            flag(0);
        number(5, p_rq_address, 2, 21);
        return RES_DONE;
    case ALERT_RQ:
        begin(8);
        vn6_stored_chan(0);
        uui_ia5(4);
        return RES_DONE;
    case SUSPEND_RQ:
    case RESUME_RQ:
        begin(4);
        start(0);
        put_str(p_call_id, 9);
        return RES_DONE;
    case SPF_FACILITY_RQ:
        begin(8);
        spf_fac(3, cc_spf_facility_action, VN6_FAC_GAP, EMPTY, 21);
        return RES_DONE;
    case SPF_REGISTRATION_RQ:
        begin(4);
        spf_fac(2, cc_spf_facility_action, VN6_FAC_GAP, p_rq_address, 21);
        return RES_DONE;
    case USER_INFO_RQ:
        begin(4);
        uui_ia5(2);
        return RES_DONE;
    case CALL_PROC_RQ:
    case SETUP_ACK_RQ:
        begin(4);
        vn6_stored_chan(0);
        return RES_DONE;
    case RESTART_RQ:
        begin(4);
        return RES_DONE;
    case RESTART_RS:
        restart_rs(vn6_stored_chan, 0, 2, true);
        return RES_DONE;
    default:
        return RES_FAILED;
    }
}

uint8_t vn6_cc_build_to_ns(uint8_t code)
{
    return frame(code, vn6_own, vn6_build_other_pr);
}

} // extern "C"
