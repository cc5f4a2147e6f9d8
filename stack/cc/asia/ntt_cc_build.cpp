// Builder of the primitives call control sends to network signalling on
// the Japanese network: ntt. Slots are the row numbers of its primitive
// element lists.
#include "stack/cc/cc_build.h"

using namespace cc_bld;

namespace {

// Channel identification; `d_channel`: an X.25 packet call answered on
// the D channel (channel 0).
void chan_id(uint8_t slot, bool d_channel = false)
{
    const bool bri = basic_rate();
    start(slot);
    put(bri ? 0 : 1);           // interface type
    put(0);                     // interface identifier not present
    put(cc_chan_excl);
    if (d_channel) {
        put(1);                 // D channel
        put(0);
        put_n(LEFT, 4);
        put(0);
    } else if (bri) {
        put(0);
        put(cc_chan_id[0]);     // B1, B2 (3 any)
        put_n(LEFT, 4);
        put(0);
    } else {
        put(0);
        put(1);                 // as indicated
        put(LEFT);
        put(0);                 // coding standard
        put(3);                 // B-channel units
        put(0);                 // channel number
        put_chan_str(31);
    }
}

void stored_chan_id(uint8_t slot)
{
    if (cc_store_chan_id == 1)
        chan_id(slot);
}

// Calling number and subaddresses: [type, plan or indicator,] string.
void number(uint8_t slot, const char* s, int zeros, uint8_t indicator, uint16_t max)
{
    if (!s)
        return;
    start(slot);
    put_n(0, zeros);
    if (indicator != LEFT)
        put(indicator);
    put_str(s, max);
}

void conn_rq()
{
    begin(24);
    const cc_service& sv = service();
    start(2);
    for (int f = SV_BC_CAP; f <= SV_BC_USER_RATE; ++f)
        put(sv.f[f]);
    put_n(LEFT, 10);
    put(sv.f[SV_BC_L2]);
    put(sv.f[SV_BC_L3]);
    number(13, p_calling_address, 2, LEFT, 33);
    number(14, p_calling_subaddress, 1, 1, 21);
    if (p_rq_address) {
        number(15, p_rq_address, 0, LEFT, 33);
        if (sending_complete_rule())
            flag(0);
    }
    number(16, p_rq_subaddress, 1, 0, 21);
    if (sv.f[SV_HLC_ID] != LEFT) {
        start(19);
        put(0);
        put(sv.f[SV_HLC_ID]);
        put(LEFT);
    }
    uui_ia5(20);
    stored_chan_id(3);
}

uint8_t own_pr(uint8_t code)
{
    switch (code) {
    case CONN_RQ:
        conn_rq();
        break;
    case CONN_RS:
        begin(12);
        uui_ia5(9);
        // Packet mode always names its channel, the D channel when none.
        if (p_cc_profile && p_cc_profile->service == 'P')
            chan_id(0, cc_chan_id[0] == 0);
        break;
    case CLEAR_RQ:
        begin(8);
        cause_q931(0);
        uui_ia5(6);
        break;
    default:            // CLEAR_RS
        begin(8);
        uui_ia5(5);
        break;
    }
    return RES_DONE;
}

} // namespace

extern "C" {

uint8_t ntt_build_other_pr(uint8_t code)
{
    switch (code) {
    case INFO_RQ:
        begin(12);
        if (cc_sending_complete != 0)
            flag(0);
        keypad(4, 33);
        return RES_DONE;
    case ALERT_RQ:
        begin(8);
        stored_chan_id(0);
        uui_ia5(7);
        return RES_DONE;
    case SUSPEND_RQ:
        begin(4);
        return RES_DONE;
    case RESUME_RQ:
        begin(8);
        return RES_DONE;
    case USER_INFO_RQ:
        begin(4);
        uui_ia5(1);
        return RES_DONE;
    case CALL_PROC_RQ:
        begin(4);
        stored_chan_id(0);
        return RES_DONE;
    case RESTART_RQ:
    case STATUS_ENQ_RQ:
        begin(0);
        return RES_DONE;
    case RESTART_RS:
        begin(4);
        start(2);
        put(7);         // all interfaces
        return RES_DONE;
    default:
        return RES_FAILED;
    }
}

uint8_t ntt_cc_build_to_ns(uint8_t code)
{
    return frame(code, own_pr, ntt_build_other_pr);
}

} // extern "C"
