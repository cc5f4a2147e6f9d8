// ETSI builder of the primitives call control sends to network signalling.
// Slots are the row numbers of the ETSI primitive element lists; values
// follow the ETSI primitive element programs.
#include "stack/cc/cc_build.h"

using namespace cc_bld;

namespace {

void chan_id(uint8_t slot) { chan_q931(slot, 31); }

void called_nb(uint8_t slot)
{
    start(slot);
    put(0);
    put(0);
    put_str(p_rq_address, 21);
}

bool conn_rq()
{
    begin(16);
    const cc_service& d = service();
    const uint8_t* l = layer_1_info();
    // Rate adaption needs the user rate (Q.931 octet 5a): without it no
    // SETUP can be coded, so the request is not built.
    if (d.f[SV_BC_L1] == 0x01 && l[0] == LEFT)
        return false;

    if (d.f[SV_HLC_ID] != LEFT) {
        start(13);
        put(0);
        put(d.f[SV_HLC_ID]);
        put(LEFT);
    }
    if (p_rq_address) {
        called_nb(10);
        if (sending_complete_rule())
            flag(0);
    }
    if (p_rq_subaddress) {
        // Capped as the other subaddresses, so later elements stay within
        // the offsets a primitive can express.
        start(11);
        put(2);   // user specified
        put(1);
        put_chars(p_rq_subaddress, CC_SUB_ADD_MAX);
    }
    if (p_calling_address) {
        start(8);
        put(0);
        put(0);
        put(0);
        put(0);
        put_str(p_calling_address, 21);
    }
    if (p_calling_subaddress) {
        start(9);
        put(0);
        put(1);
        put_str(p_calling_subaddress, 21);
    }
    bc_q931(1);
    if (d.f[SV_LLC_CAP] != LEFT)
        llc_q931(12);
    if (cc_store_chan_id == 1)
        chan_id(2);
    uui_ia5(14);
    return true;
}

uint8_t own_pr(uint8_t code)
{
    switch (code) {
    case CONN_RQ:
        return conn_rq() ? RES_DONE : RES_FAILED;
    case CONN_RS:
        begin(8);
        if (cc_store_chan_id == 1)
            chan_id(0);
        uui_ia5(6);
        return RES_DONE;
    case CLEAR_RQ:
        begin(8);
        cause_q931(0);
        uui_ia5(4);
        return RES_DONE;
    default:      // CLEAR_RS
        begin(8);
        uui_ia5(3);
        return RES_DONE;
    }
}

} // namespace

extern "C" {

uint8_t ets_build_other_pr(uint8_t code)
{
    switch (code) {
    case INFO_RQ:
        begin(8);
        if (cc_sending_complete != 0)
            flag(0);
        if (p_rq_address)
            called_nb(4);
        return RES_DONE;
    case ALERT_RQ:
        begin(8);
        if (cc_store_chan_id == 1)
            chan_id(0);
        uui_ia5(4);
        return RES_DONE;
    case SUSPEND_RQ:
    case RESUME_RQ:
        call_identity();
        return RES_DONE;
    case USER_INFO_RQ:
        begin(4);
        uui_ia5(1);
        return RES_DONE;
    case CALL_PROC_RQ:
    case SETUP_ACK_RQ:
        begin(4);
        if (cc_store_chan_id == 1)
            chan_id(0);
        return RES_DONE;
    case RESTART_RQ:
        begin(4);
        return RES_DONE;
    case RESTART_RS:
        begin(4);
        if (cc_store_chan_id == 1)
            chan_id(0);
        start(2);
        put(cc_restart_indicator);
        cc_chan_id[0] = 0;
        return RES_DONE;
    default:
        return RES_FAILED;
    }
}

uint8_t ets_cc_build_to_ns(uint8_t code)
{
    return frame(code, own_pr, ets_build_other_pr);
}

} // extern "C"
