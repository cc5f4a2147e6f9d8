// Builders of the primitives call control sends to network signalling on
// the North American networks: at5, dms and ni2. Slots are the row numbers
// of each variant's primitive element lists.
#include "stack/cc/cc_build.h"

using namespace cc_bld;

namespace {

// ---------------------------------------------------------------------------
// at5: descriptor fields 9 to 13 are the number of layer descriptions and
// up to two {layer, protocol} pairs.

void at5_chan_id(uint8_t slot)
{
    if (cc_store_chan_id != 1)
        return;
    start(slot);
    if (basic_rate()) {
        put(0);
        put(cc_chan_excl);
        put(cc_chan_id[0]);
        skip(34);
    } else {
        put(1);
        put(cc_chan_excl);
        put(1);                 // as indicated
        put(0);                 // coding standard
        put(3);                 // B-channel units
        put_chan_str(31);
    }
}

void at5_conn_rq()
{
    begin(12);
    start(0);                   // BC
    put(d(4));
    put(d(5));
    put(d(6));
    for (int f = 9; f <= 13; ++f)
        put(d(f));
    if (d(22) != 0) {           // LLC: layers in the LLC block
        start(7);
        skip(1);                // coding standard
        put(0x08);
        put(0x02);
        put(0);
        put(4);
        put(0);
        put(0);
        put(d(10));
        put(d(11));
        put(LEFT);
        put(LEFT);
        put(d(9));
        put(d(12));
        put(d(13));
    }
    if (d(11) == 2 && cc_call_appear != 0) {   // voice: the originating call appearance
        start(10);
        put(cc_call_appear);
    }
    if (p_calling_address) {
        start(6);
        put(4);
        put(1);
        put_str(p_calling_address, 16);
    }
    if (p_rq_address) {         // keypad
        start(3);
        put_str(p_rq_address, 37);
        if (sending_complete_rule())
            flag(8);
    }
    at5_chan_id(1);
}

const own_codes AT5_OWN = {at5_conn_rq, at5_chan_id, [] { cause(0, false); }};

// The service identifier letter of a facility code; 0 for a code that has
// none, which is refused rather than sent with an undefined value.
uint8_t at5_service_id(uint8_t code)
{
    switch (code) {
    case 25:  return 'l';
    case 26:  return 'v';
    case 28:  return '5';
    case 29:  return '2';
    case ACU_FAC_FEATURE: return 'i';
    default:  return 0;
    }
}

uint8_t at5_other(uint8_t code)
{
    switch (code) {
    case INFO_RQ:
        begin(8);
        if (cc_spf_facility_code == ACU_FAC_SWITCHHOOK) {
            start(2);
            put(cc_switchhook);
        } else if (cc_spf_facility_code == ACU_FAC_BUTTON) {
            start(4);
            put(cc_button_type);
            put(cc_module_nb);
            put(cc_button_nb);
        } else {
            if (cc_sending_complete != 0)
                flag(0);
            if (p_rq_address) {
                start(1);
                put_str(p_rq_address, 37);
            }
        }
        return RES_DONE;
    case ALERT_RQ:
        begin(4);
        at5_chan_id(0);
        if (p_cc_uui) {
            start(2);
            put_uui(126);
        }
        return RES_DONE;
    case FAC_RQ: {
        const uint8_t sid = at5_service_id(cc_spf_facility_code);
        if (sid == 0)
            return RES_FAILED;
        begin(4);
        if ((cc_spf_facility_code == 28 || cc_spf_facility_code == 29) &&
            cc_current_conn_id != cc_other_conn_id) {
            // The request goes out on the other call, naming this one.
            start(3);
            put(cc_current_conn_id);
            cc_current_conn_id = cc_other_conn_id;
        }
        start(0);
        put(sid);
        return RES_DONE;
    }
    case CALL_PROC_RQ:
        begin(4);
        at5_chan_id(0);
        return RES_DONE;
    default:
        return RES_FAILED;
    }
}

// ---------------------------------------------------------------------------
// dms

void dms_chan_id(uint8_t slot, bool basic_only_from_user)
{
    if (cc_store_chan_id != 1)
        return;
    if (basic_rate()) {
        if (basic_only_from_user && cc_chan_id_from_user != 1)
            return;
        start(slot);
        put(0);
        skip(1);                // interface identifier indicator
        put(cc_chan_excl);
        skip(2);                // D-channel indicator, interface identifier
        put(cc_chan_id[0]);
        skip(1);
    } else {
        start(slot);
        put(1);
        put(0);
        put(cc_chan_excl);
        put(0);
        put(LEFT);              // no interface identifier
        put(1);                 // as indicated
        put(cc_chan_id[0]);
    }
}

void sub_add(uint8_t slot, const char* s, uint8_t indicator, uint16_t max)
{
    if (!s)
        return;
    start(slot);
    put(0);
    put(indicator);
    put_str(s, max);
}

void dms_conn_rq()
{
    begin(16);
    start(0);                   // BC
    put(d(4));
    put(d(9));
    if (basic_rate()) {
        if (p_rq_address) {     // keypad
            start(2);
            put_str(p_rq_address, 31);
        }
        sub_add(4, p_calling_subaddress, 1, 21);
        sub_add(6, p_rq_subaddress, 0, 21);
    } else if (p_rq_address) {
        start(5);
        put(0);
        put(0);
        put_str(p_rq_address, 25);
    }
    if (p_calling_address) {
        start(3);
        put_n(0, 4);
        put_str(p_calling_address, 21);
    }
    if (d(3) != LEFT) {
        start(9);
        put(0);
        put(d(3));
        put(LEFT);
    }
    dms_chan_id(1, true);
}

void dms_chan(uint8_t slot) { dms_chan_id(slot, false); }

const own_codes DMS_OWN = {dms_conn_rq, dms_chan, [] {
    start(0);
    put(0);                     // coding standard
    put(0);                     // location: user
    put(cc_error_class);
    put(cc_error_value);
    put_str("0", 2);            // diagnostic "0"
}};

uint8_t dms_other(uint8_t code)
{
    switch (code) {
    case INFO_RQ:
        begin(8);
        keypad(0, 31);
        return RES_DONE;
    case ALERT_RQ:
    case CALL_PROC_RQ:
        begin(4);
        dms_chan(0);
        return RES_DONE;
    case RESTART_RQ:
        begin(4);
        return RES_DONE;
    case RESTART_RS:
        restart_rs(dms_chan, 1, 0, true);
        return RES_DONE;
    default:
        return RES_FAILED;
    }
}

// ---------------------------------------------------------------------------
// ni2

void ni2_chan_id(uint8_t slot)
{
    if (cc_store_chan_id != 1)
        return;
    start(slot);
    if (basic_rate()) {
        put(LEFT);              // no interface identifier
        put(0);
        put(cc_chan_excl);
        put(0);                 // D-channel indicator
        put(cc_chan_id[0]);
        skip(34);               // the instance takes 40 bytes
    } else {
        put(0);                 // interface implicit
        put(1);
        put(cc_chan_excl);
        put(0);
        put(1);                 // as indicated
        put(LEFT);              // no interface identifier
        put(0);                 // channel by number
        put_chan_str(32);
    }
}

void ni2_conn_rq()
{
    begin(24);
    start(0);                   // BC
    put(d(4));
    put(d(5));
    put(d(6));
    put(LEFT);                  // rate multiplier
    put(d(9));
    put(d(13));
    if (p_calling_address) {
        start(8);
        put(1);                 // ISDN plan
        put(4);                 // subscriber number
        put(0);
        put(0);
        put_str(p_calling_address, 16);
    }
    sub_add(9, p_calling_subaddress, 1, 21);
    if (p_rq_address) {
        if (basic_rate()) {     // keypad
            start(3);
            put_str(p_rq_address, 33);
        } else {
            start(10);
            put(0);
            put(0);
            put_str(p_rq_address, 36);
        }
    }
    sub_add(11, p_rq_subaddress, 0, 21);
    if (d(3) != LEFT) {
        start(16);
        put(0);
        put(d(3));
        put(LEFT);
    }
    ni2_chan_id(1);
    if (d(9) == 2 && cc_call_appear != 0) {   // voice: the call appearance
        start(20);
        put(cc_call_appear);
        put(LEFT);
    }
}

uint8_t ni2_own(uint8_t code)
{
    switch (code) {
    case CONN_RQ:
        ni2_conn_rq();
        break;
    case CONN_RS:
        begin(8);
        ni2_chan_id(0);
        break;
    case CLEAR_RQ:
        begin(12);
        cause(0, true);
        break;
    default:                    // CLEAR_RS
        begin(8);
        break;
    }
    return RES_DONE;
}

uint8_t ni2_other(uint8_t code)
{
    switch (code) {
    case INFO_RQ:
        begin(12);
        keypad(2, 33);
        return RES_DONE;
    case ALERT_RQ:
        begin(4);
        ni2_chan_id(0);
        return RES_DONE;
    case CALL_PROC_RQ:
        begin(12);
        ni2_chan_id(0);
        return RES_DONE;
    case RESTART_RQ:
        begin(4);
        return RES_DONE;
    case RESTART_RS:
        restart_rs(ni2_chan_id, 0, 1, false);   // the channel number stays
        return RES_DONE;
    default:
        return RES_FAILED;
    }
}

} // namespace

extern "C" {

uint8_t at5_build_other_pr(uint8_t code) { return at5_other(code); }
uint8_t dms_build_other_pr(uint8_t code) { return dms_other(code); }
uint8_t ni2_build_other_pr(uint8_t code) { return ni2_other(code); }

uint8_t at5_cc_build_to_ns(uint8_t code)
{
    return frame(code, [](uint8_t c) { return build_own(c, AT5_OWN); }, at5_build_other_pr);
}
uint8_t dms_cc_build_to_ns(uint8_t code)
{
    return frame(code, [](uint8_t c) { return build_own(c, DMS_OWN); }, dms_build_other_pr);
}
uint8_t ni2_cc_build_to_ns(uint8_t code) { return frame(code, ni2_own, ni2_build_other_pr); }

} // extern "C"
