// Builder of the primitives call control sends to network signalling on
// the German 1TR6 network. The service goes in the service indicator;
// slots are the row numbers of the 1TR6 primitive element lists.
#include "stack/cc/cc_build.h"

using namespace cc_bld;

namespace {

void number(uint8_t slot, const char* s)
{
    if (!s)
        return;
    start(slot);
    put(0);   // type
    put(0);   // plan
    put_str(s, 24);
}

void service_indicator(uint8_t slot)
{
    const cc_service& sv = service();
    start(slot);
    if (sv.f[SV_LETTER] == 'K') {
        // Data, 56 kbit/s by V.110 on a synchronous line.
        put(7);
        put(LEFT);
        put(2);
        put(2);
        put_n(LEFT, 3);
        put(9);
    } else {
        put(sv.f[SV_TR6_SI]);
        put(sv.f[SV_TR6_AI]);
        put_n(LEFT, 6);
    }
}

uint8_t own_pr(uint8_t code)
{
    switch (code) {
    case CONN_RQ:
        begin(8);
        number(4, p_rq_address);
        number(3, p_calling_address);
        service_indicator(5);
        if (cc_store_chan_id == 1)
            chan_short(0);
        break;
    case CONN_RS:
        begin(4);
        if (cc_store_chan_id == 1)
            chan_short(1);
        break;
    case CLEAR_RQ:
        begin(4);
        start(0);
        put(cc_error_class);
        put(cc_error_value);
        put(0x0F);   // location: not given
        break;
    default:         // CLEAR_RS
        begin(4);
        break;
    }
    return RES_DONE;
}

} // namespace

extern "C" {

uint8_t tr6_build_other_pr(uint8_t code)
{
    switch (code) {
    case INFO_RQ:
        begin(4);
        number(2, p_rq_address);
        return RES_DONE;
    case ALERT_RQ:
        begin(4);
        if (cc_store_chan_id == 1)
            chan_short(1);
        return RES_DONE;
    case USER_INFO_RQ:
        begin(4);
        if (p_cc_uui) {
            start(2);
            put_uui(134);
        }
        return RES_DONE;
    default:
        return RES_FAILED;
    }
}

uint8_t tr6_cc_build_to_ns(uint8_t code)
{
    return frame(code, own_pr, tr6_build_other_pr);
}

} // extern "C"
