// Builders of the primitives call control sends to network signalling on
// the Australian and Hong Kong networks: au1 and hkt. Slots are the row
// numbers of each variant's primitive element lists.
#include "stack/cc/cc_build.h"

using namespace cc_bld;

namespace {

// ---------------------------------------------------------------------------
// au1: no sending complete and no user-user in any primitive.

// `any_access`: written on a basic-rate access even when call control chose
// the channel itself.
void au1_chan_id(uint8_t slot, bool any_access)
{
    if (cc_store_chan_id != 1)
        return;
    if (basic_rate()) {
        if (!any_access && cc_chan_id_from_user != 1)
            return;
        start(slot);
        put(0);
        put(cc_chan_excl);
        put(0);                 // D-channel indicator
        put(cc_chan_id[0]);
        put(LEFT);
    } else {
        start(slot);
        put(1);
        put(cc_chan_excl);
        put(0);
        put(1);                 // as indicated
        put(cc_chan_id[0]);
    }
}

void au1_sub_add(uint8_t slot, const char* s, uint8_t indicator)
{
    if (!s)
        return;
    start(slot);
    put(0);
    put(indicator);
    put_str(s, 21);
}

void au1_conn_rq()
{
    begin(12);
    start(0);                   // BC
    put(d(4));
    put(0);                     // structure
    put(d(9));
    put(d(10));
    put(d(12));
    put_n(LEFT, 8);
    if (d(17) != LEFT) {
        start(8);               // LLC
        put(0);
        put(d(17));
        put(d(18));
        put(LEFT);              // structure
        put(LEFT);              // rate
        put(9);                 // layer 1: X.31 flag stuffing
        put_n(LEFT, 18);
        put(d(26));
        put(LEFT);
        put(d(27));
        put(LEFT);
    }
    if (p_calling_address) {
        start(4);
        put(0);
        put(0);                 // presentation allowed
        put(1);                 // screening
        put_str(p_calling_address, 21);
    }
    au1_sub_add(5, p_calling_subaddress, 1);
    if (p_rq_address) {
        start(6);
        put(0);
        put_str(p_rq_address, 21);
    }
    au1_sub_add(7, p_rq_subaddress, 0);
    if (d(3) != LEFT) {
        start(9);
        put(d(3));
    }
    au1_chan_id(1, true);
}

void au1_chan_user(uint8_t slot) { au1_chan_id(slot, false); }
void au1_chan_any(uint8_t slot) { au1_chan_id(slot, true); }

const own_codes AU1_OWN = {au1_conn_rq, au1_chan_user, [] { cause(0, false); }};

uint8_t au1_other(uint8_t code)
{
    switch (code) {
    case INFO_RQ:
        begin(4);
        keypad(0, 33);
        return RES_DONE;
    case ALERT_RQ:
    case CALL_PROC_RQ:
        begin(4);
        au1_chan_user(0);
        return RES_DONE;
    case RESTART_RQ:
        begin(4);
        return RES_DONE;
    case RESTART_RS:
        restart_rs(au1_chan_any, 0, 2, true);
        return RES_DONE;
    default:
        return RES_FAILED;
    }
}

// ---------------------------------------------------------------------------
// hkt

void hkt_chan_id(uint8_t slot)
{
    if (cc_store_chan_id != 1)
        return;
    start(slot);
    if (basic_rate()) {
        put(0);
        put(LEFT);              // no interface identifier
        put(cc_chan_excl);
        put(cc_chan_id[0]);
        put(LEFT);
        put(LEFT);
        put(0);
    } else {
        put(1);
        put(0);                 // interface implicit
        put(cc_chan_excl);
        put(1);                 // as indicated
        put(LEFT);
        put(0);                 // channel by number
        put_chan_str(4);
    }
}

void hkt_conn_rq()
{
    begin(12);
    if (d(3) != LEFT) {
        start(10);              // HLC
        put(d(3));
        put(LEFT);
    }
    if (p_rq_address) {
        start(7);
        put_str(p_rq_address, 21);
        if (sending_complete_rule())
            flag(0);
    }
    if (p_rq_subaddress) {
        start(8);
        put(0);
        put(1);
        put_str(p_rq_subaddress, 22);
    }
    if (p_calling_address) {
        start(5);
        put_n(0, 4);
        put_str(p_calling_address, 18);
    }
    if (p_calling_subaddress) {
        start(6);
        put(0);
        put(LEFT);
        put_str(p_calling_subaddress, 22);
    }
    start(1);                   // BC
    put(d(4));
    put(d(6));
    put(d(7));
    put(d(9));
    put(d(10));
    put(d(11));
    put(d(12));
    put_n(LEFT, 15);
    put(d(13));
    put(d(14));
    hkt_chan_id(2);
}

const own_codes HKT_OWN = {hkt_conn_rq, hkt_chan_id, [] { cause(0, false); }};

uint8_t hkt_other(uint8_t code)
{
    switch (code) {
    case INFO_RQ:
        begin(4);
        if (cc_sending_complete != 0)
            flag(0);
        keypad(3, 21);          // the called number, even without one
        return RES_DONE;
    case ALERT_RQ:
    case CALL_PROC_RQ:
        begin(4);
        hkt_chan_id(0);
        return RES_DONE;
    case SUSPEND_RQ:
    case RESUME_RQ:
        call_identity();
        return RES_DONE;
    case RESTART_RQ:
        begin(4);
        return RES_DONE;
    case RESTART_RS:
        restart_rs(hkt_chan_id, 0, 1, true);
        return RES_DONE;
    default:
        return RES_FAILED;
    }
}

} // namespace

extern "C" {

uint8_t au1_build_other_pr(uint8_t code) { return au1_other(code); }
uint8_t hkt_build_other_pr(uint8_t code) { return hkt_other(code); }

uint8_t au1_cc_build_to_ns(uint8_t code)
{
    return frame(code, [](uint8_t c) { return build_own(c, AU1_OWN); }, au1_build_other_pr);
}
uint8_t hkt_cc_build_to_ns(uint8_t code)
{
    return frame(code, [](uint8_t c) { return build_own(c, HKT_OWN); }, hkt_build_other_pr);
}

} // extern "C"
