// Builder of the primitives call control sends to network signalling on
// the BT ISDN2 network. Slots are the row numbers of the variant's
// primitive element lists.
#include "stack/cc/cc_build.h"

using namespace cc_bld;

namespace {

void chan_id(uint8_t slot)
{
    if (cc_store_chan_id != 1)
        return;
    start(slot);
    if (basic_rate()) {
        put(0);
        put(cc_chan_excl);
        put(cc_chan_id[0]);
        skip(3);
    } else {
        put(1);
        put(cc_chan_excl);
        put(1);                 // as indicated
        skip(1);                // coding standard
        put(3);                 // B-channel units
        put(cc_chan_id[0]);
    }
}

void conn_rq()
{
    begin(12);
    if (d(3) != LEFT) {
        start(9);               // HLC
        put(d(3));
    }
    if (p_rq_address) {
        start(6);
        put_str(p_rq_address, 21);
        if (sending_complete_rule())
            flag(0);
    }
    if (p_rq_subaddress) {
        start(7);
        put_str(p_rq_subaddress, 7);
    }
    if (p_calling_address) {
        start(5);
        put_n(0, 3);            // plan, presentation, screening
        put_str(p_calling_address, 16);
    }
    start(1);                   // BC
    put(0);
    put(d(4));
    put(d(9));
    put(d(10));
    put(d(12));
    put_n(LEFT, 6);
    put(d(13));
    put(d(14));
    chan_id(2);
}

const own_codes OWN = {conn_rq, chan_id, [] {
    start(0);
    put(0);                     // coding standard
    put(cc_error_class);
    put(cc_error_value);
}};

} // namespace

extern "C" {

uint8_t bt2_build_other_pr(uint8_t code)
{
    switch (code) {
    case INFO_RQ:
        begin(4);
        if (cc_sending_complete != 0)
            flag(0);
        if (p_rq_address) {
            start(2);
            put_str(p_rq_address, 21);
        }
        return RES_DONE;
    case ALERT_RQ:
        begin(4);
        chan_id(0);
        return RES_DONE;
    default:
        return RES_FAILED;
    }
}

uint8_t bt2_cc_build_to_ns(uint8_t code)
{
    return frame(code, [](uint8_t c) { return build_own(c, OWN); }, bt2_build_other_pr);
}

} // extern "C"
