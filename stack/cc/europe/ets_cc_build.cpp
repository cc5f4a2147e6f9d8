// ETSI builder of the primitives call control sends to network signalling.
// Slots are the row numbers of the ETSI primitive element lists; values
// follow the ETSI primitive element programs.
#include "stack/cc/cc_build.h"

using namespace cc_bld;

namespace {

void chan_id(uint8_t slot)
{
    start(slot);
    if (basic_rate()) {
        put(0);                 // basic rate
        put(cc_chan_excl);
        put(0);                 // D-channel indicator
        put(cc_chan_id[0]);     // B1, B2 (3 any)
        put(LEFT);
        put(LEFT);
        put(0);
    } else {
        put(1);                 // primary rate
        put(cc_chan_excl);
        put(0);
        put(1);                 // as indicated
        put(0);                 // coding standard
        put(3);                 // B-channel units
        put_chan_str(31);
    }
}

void uui(uint8_t slot)
{
    if (!p_cc_uui)
        return;
    start(slot);
    put(4);   // IA5 characters
    put_uui(129);
}

void called_nb(uint8_t slot)
{
    start(slot);
    put(0);
    put(0);
    put_str(p_rq_address, 21);
}

void bc(const cc_service& d, const uint8_t* l)
{
    const bool l1_given = d.f[SV_BC_L1] != LEFT;
    const bool async = l1_given && l[2] != LEFT;
    start(1);
    put(0);
    put(d.f[SV_BC_CAP]);
    put(d.f[SV_BC_MODE]);
    put(d.f[SV_BC_RATE]);
    put(d.f[SV_BC_STRUCT]);
    put(d.f[SV_BC_RATE_DO]);
    put(d.f[SV_BC_L1]);
    put(l[1]);
    put(d.f[SV_BC_NEGO]);
    put(l1_given ? l[0] : LEFT);
    for (int i = 0; i < 5; ++i)
        put(async ? 0 : LEFT);
    for (int i = 0; i < 3; ++i)
        put(async ? l[2 + i] : LEFT);
    put(LEFT);
    put(LEFT);
    put(d.f[SV_BC_L2]);
    put(d.f[SV_BC_L3]);
}

void llc(const cc_service& d, const uint8_t* l)
{
    const bool l1_given = d.f[SV_LLC_L1] != LEFT;
    const bool async = l1_given && l[2] != LEFT;
    start(12);
    put(0);
    put(d.f[SV_LLC_CAP]);
    put(0);
    put(d.f[SV_LLC_MODE]);
    put(d.f[SV_LLC_RATE]);
    put(d.f[SV_LLC_STRUCT]);
    put(d.f[SV_LLC_RATE_DO]);
    put(d.f[SV_LLC_L1]);
    put(l[1]);
    put(d.f[SV_LLC_NEGO]);
    put(l1_given ? l[0] : LEFT);
    for (int i = 0; i < 5; ++i)
        put(LEFT);
    for (int i = 0; i < 5; ++i)
        put(async ? 0 : LEFT);
    put(async ? 1 : LEFT);
    for (int i = 0; i < 3; ++i)
        put(async ? l[2 + i] : LEFT);
    put(LEFT);
    put(LEFT);
    put(d.f[SV_LLC_L2]);
    put(LEFT);
    put(d.f[SV_LLC_L3]);
    put(LEFT);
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
        uint16_t n = cc_strlen(p_rq_subaddress);
        if (n > CC_SUB_ADD_MAX)
            n = CC_SUB_ADD_MAX;
        start(11);
        put(2);   // user specified
        put(1);
        put(uint8_t(n));
        std::memcpy(p__val, p_rq_subaddress, n);
        p__val += n;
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
    bc(d, l);
    if (d.f[SV_LLC_CAP] != LEFT)
        llc(d, l);
    if (cc_store_chan_id == 1)
        chan_id(2);
    uui(14);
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
        uui(6);
        return RES_DONE;
    case CLEAR_RQ:
        begin(8);
        start(0);
        put(0);   // coding standard
        put(0);   // location: user
        put(0);   // recommendation
        put(cc_error_class);
        put(cc_error_value);
        put(0);   // no diagnostic
        uui(4);
        return RES_DONE;
    default:      // CLEAR_RS
        begin(8);
        uui(3);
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
        uui(4);
        return RES_DONE;
    case SUSPEND_RQ:
    case RESUME_RQ:
        call_identity();
        return RES_DONE;
    case USER_INFO_RQ:
        begin(4);
        uui(1);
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
