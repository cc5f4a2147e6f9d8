// Call control: the events handled whatever the call state: refusals by
// network signalling, clearing, release, information, restart, management
// results, the user's clearing and management requests.
#include <cstring>

#include "stack/cc/cc_acu_build.h"
#include "stack/l4intf/l4i_log.h"
#include "stack/services/entity.h"

using namespace cc_acu;

namespace {

bool has_call() { return p_cc_call != nullptr; }
cc_call& call() { return *p_cc_call; }

uint8_t busy_cause() { return cc_is_tr6() ? 0x3B : 0x11; }

// Charging value from the specific-facility element ('T', n).
void spf_charging(uint8_t code, uint8_t n)
{
    if (cc_param(CC_PAR_SPF) == 1 && cc_get_val(code, IE_SPF_FAC, 1) == 'T' &&
        cc_get_val(code, IE_SPF_FAC, 2) == n)
        cc_charging_value = cc_get_val(code, IE_SPF_FAC, 3);
}

void take_facility(uint8_t code)
{
    if (cc_param(CC_PAR_FACILITY) == 1 && cc_get_ie(code, IE_FACILITY) == CC_PRESENT) {
        p_cc_facility = cc_p_str(code, IE_FACILITY);
        cc_facility_size = cc_lgth_str(code, IE_FACILITY);
    }
}

uint8_t ns_error()
{
    if (!has_call() || call().user_sapi != ACU_SAPI_CALL)
        return RES_CONSUMED;
    uint16_t letter16 = 0, value16 = 0;
    if (uint8_t* d = rq_area(0, 4)) {
        std::memcpy(&letter16, d, 2);
        std::memcpy(&value16, d + 2, 2);
    }
    const uint8_t letter = uint8_t(letter16), value = uint8_t(value16);
    switch (letter) {
    case 'a': case 'j':
        cc_snd_acu_err_in(letter, call().last_from_user);
        cc_retrieve_previous_state();
        break;
    case 'f':
        if (value == INFO_RQ)
            break;
        if (cc_param(CC_PAR_SPF) == 1 && call().last_to_ns == SPF_FACILITY_RQ) {
            auto* d = reinterpret_cast<acu_facility*>(cc_alloc_data(sizeof(acu_facility)));
            d->action = 'r';
            d->code = call().pending_fac;
            d->cause = cc_is_tr6() ? 255 : 98;
            cc_snd_to_user(ACU_FACILITY_CO);
            call().pending_fac = 0;
        } else {
            cc_snd_acu_err_in(letter, call().last_from_user);
        }
        cc_retrieve_previous_state();
        break;
    case 'g': case 'h': case 'i': case 'k': case 'l':
        cc_set_acu_error(ACU_RET_ADDRESS);
        cc_call_clear();
        break;
    case 'm':
        // A call that network signalling never took is released with 'c';
        // a call it holds lives on and hears of the refusal only.
        if (call().prev_state == 0) {
            cc_set_acu_error(ACU_RET_CONGESTION);
            cc_call_clear();
        } else {
            cc_snd_acu_err_in(ACU_RET_CONGESTION, call().last_from_user);
            cc_retrieve_previous_state();
        }
        break;
    default:   // 'b' to 'e' and the variants' own letters
        cc_snd_acu_err_in(letter, value);
        cc_retrieve_previous_state();
        break;
    }
    return RES_CONSUMED;
}

void read_clearing_uui(uint8_t code)
{
    if (cc_param(CC_PAR_UUI) == 1 && call().uui_allowed == 1) {
        cc_read_uui_from_ns(code);
    } else {
        p_cc_uui = nullptr;
        if (cc_param(CC_PAR_UUI) == 1 && call().state == 3)
            call().uui_allowed = 0;
    }
}

uint8_t clear_in()
{
    if (!has_call())
        return RES_CONSUMED;
    switch (call().state) {
    case 12: case 19:
        return RES_CONSUMED;
    case 100:
        cc_snd_to_ns(CLEAR_RS);
        cc_set_state(12);
        return RES_CONSUMED;
    default:
        break;
    }
    read_clearing_uui(CLEAR_IN);
    take_facility(CLEAR_IN);
    cc_get_charging_value(CLEAR_IN);
    uint8_t cause = cc_cause_byte(CLEAR_IN);
    call().cause = cause;
    if (call().user_sapi == ACU_SAPI_CALL) {
        spf_charging(CLEAR_IN, 24);
        uint16_t size = uint16_t(sizeof(acu_clear_in) + (p_cc_uui ? uui_room() : 1) + facility_room() +
                                 cc_display_total_size);
        uint8_t* area = cc_alloc_data(size);
        auto* d = reinterpret_cast<acu_clear_in*>(area);
        d->ret_code = cause == busy_cause() ? ACU_RET_BUSY : ACU_RET_HUNG_UP;
        d->cause = cause;
        d->charging_value = cc_charging_value;
        d->charging_type = cc_charging_type;
        d->charging_period = cc_charging_period;
        d->charging_multi = cc_charging_multi;
        put_tail(area, sizeof(acu_clear_in), &d->uui_size, &d->facility_size, &d->display, true);
        cc_snd_to_user(ACU_CLEAR_IN);
    }
    cc_set_state(12);
    return RES_CONSUMED;
}

uint8_t clear_co()
{
    if (!has_call())
        return RES_CONSUMED;
    if (cc_param(CC_PAR_UUI) == 1 && call().uui_allowed == 1)
        cc_read_uui_from_ns(CLEAR_CO);
    else
        p_cc_uui = nullptr;
    take_facility(CLEAR_CO);
    cc_get_charging_value(CLEAR_CO);
    // The network has released the call: its context and channel are
    // freed whatever the user's sapi.
    if (call().user_sapi == ACU_SAPI_CALL) {
        const uint8_t state = call().state;
        uint8_t cause = cc_cause_byte(CLEAR_CO);
        if (state == 14) {
            if (cc_param(CC_PAR_SPF) == 1 && cause != (cc_is_tr6() ? 0x3E : 0x10))
                p_cc_na->forward = 0;
        } else if (state == 17) {
            if (cc_param(CC_PAR_SUSPEND) == 1) {
                uint8_t* area = cc_alloc_data(uint16_t(sizeof(acu_resume_co) + cc_display_total_size));
                auto* d = reinterpret_cast<acu_resume_co*>(area);
                d->result = RES_FAILED;
                d->cause = cause == ACU_NO_CAUSE ? 0 : cause;
                cc_store_display(&d->display, area + sizeof(acu_resume_co), area);
                cc_snd_to_user(ACU_RESUME_CO);
            }
        } else if (state == 100 || (state == 12 && call().prev_state == 100)) {
            // The user never saw the call.
        } else {
            if (cause == ACU_NO_CAUSE)
                cause = call().cause ? call().cause : ACU_NO_CAUSE;
            spf_charging(CLEAR_CO, 24);
            uint16_t size = uint16_t(sizeof(acu_clear_co) + uui_room() + facility_room() +
                                     cc_display_total_size);
            uint8_t* area = cc_alloc_data(size);
            auto* d = reinterpret_cast<acu_clear_co*>(area);
            d->charging_value = cc_charging_value;
            d->ret_code = cause == busy_cause()            ? ACU_RET_BUSY
                          : (cause == 0x91 || cause == 0xA2) ? ACU_RET_ADDRESS
                                                             : ACU_RET_HUNG_UP;
            d->cause = cause;
            d->charging_type = cc_charging_type;
            d->charging_period = cc_charging_period;
            d->charging_multi = cc_charging_multi;
            put_tail(area, sizeof(acu_clear_co), cc_param(CC_PAR_UUI) == 1 ? &d->uui_size : nullptr,
                     &d->facility_size, &d->display);
            cc_snd_to_user(ACU_CLEAR_CO);
        }
    }
    cc_call_clear();
    return RES_CONSUMED;
}

uint8_t info_in()
{
    if (cc_current_sapi_user != ACU_SAPI_CALL)
        return RES_CONSUMED;
    cc_get_charging_value(INFO_IN);
    if (cc_param(CC_PAR_OVERLAP_RX) == 1 && has_call() &&
        (call().state == 6 || call().state == 100))
        return call().prev_state == 101 ? RES_CONSUMED : RES_PASS_ON;
    uint8_t* area = cc_alloc_data(uint16_t(sizeof(acu_information_in) + cc_display_total_size));
    auto* d = reinterpret_cast<acu_information_in*>(area);
    spf_charging(INFO_IN, 23);
    if (cc_param(CC_PAR_SPF) == 1 && cc_get_val(INFO_IN, IE_SPF_FAC, 1) == 'A' &&
        cc_get_val(INFO_IN, IE_SPF_FAC, 2) == 29)
        d->notification = 1;
    d->charging_value = cc_charging_value;
    d->charging_type = cc_charging_type;
    d->charging_period = cc_charging_period;
    d->charging_multi = cc_charging_multi;
    cc_store_display(&d->display, area + sizeof(acu_information_in), area);
    cc_snd_to_user(ACU_INFORMATION_IN);
    return RES_CONSUMED;
}

uint8_t spf_facility_mgt()
{
    uint8_t appear = cc_get_val(SPF_FACILITY_CO, IE_SEL_CALL_APPEAR, FLD_SEL_CALL_APPEAR);
    log(2, "ns_sfp_facility_co: call appear=%d\n", appear);
    cc_current_ent_user = p_cc_na->lnb[0].user_ent;
    cc_current_sapi_user = ACU_SAPI_MGT;
    auto* d = reinterpret_cast<acu_facility*>(cc_alloc_data(sizeof(acu_facility)));
    d->action = 'a';
    d->code = ACU_FAC_SWITCHHOOK;
    d->cause = 0;
    d->call_appear = appear;
    cc_snd_to_user(ACU_FACILITY_CO);
    return RES_CONSUMED;
}

uint8_t fac_co()
{
    if (cc_param(CC_PAR_FACILITY) != 1)
        return RES_CONSUMED;
    take_facility(FAC_CO);
    const uint8_t* calling = cc_p_str(FAC_CO, IE_CALLING_NB);
    uint16_t size = uint16_t(sizeof(acu_facility) + cc_facility_size + 1 + CC_CALLED_NB_MAX + 1 + 1 +
                             cc_display_total_size);
    uint8_t* area = cc_alloc_data(size);
    auto* d = reinterpret_cast<acu_facility*>(area);
    uint16_t at = sizeof(acu_facility);
    d->facility_size = cc_facility_size;
    if (p_cc_facility && cc_facility_size)
        std::memcpy(area + at, p_cc_facility, cc_facility_size);
    at = uint16_t(at + cc_facility_size + 1);
    uint16_t n = calling ? move_str_far(reinterpret_cast<char*>(area + at),
                                        reinterpret_cast<const char*>(calling), CC_CALLED_NB_MAX + 1)
                         : 0;
    d->calling_size = uint8_t(n);
    at = uint16_t(at + (n ? n : 1) + 1);
    cc_store_display(&d->display, area + at, area);
    cc_current_ent_user = p_cc_na->lnb[0].user_ent;
    cc_current_sapi_user = cc_current_conn_id == ACU_MGT_CONN_ID ? ACU_SAPI_MGT : ACU_SAPI_CALL;
    cc_snd_to_user(ACU_FACILITY_CO);
    return RES_CONSUMED;
}

uint8_t clear_rq()
{
    if (!has_call())
        return RES_CONSUMED;
    uint8_t c = rq_byte(1);
    if (c == 0) {
        cc_error_class = cc_is_tr6() ? 0 : 1;
        cc_error_value = 0;
    } else {
        cc_error_class = uint8_t((c >> 4) & 0x07);
        cc_error_value = uint8_t(c & 0x0F);
    }
    call().cause = uint8_t(cc_error_class * 16 + cc_error_value);
    if (cc_param(CC_PAR_UUI) == 1 && call().uui_allowed == 1 && rq_byte(2) != 0) {
        p_cc_uui = reinterpret_cast<uint8_t*>(rq_string(4, rq_byte(2)));
        cc_uui_size = rq_byte(2);
    }
    if (cc_param(CC_PAR_FACILITY) == 1) {
        cc_facility_size = rq_byte(3);
        p_cc_facility = cc_facility_size ? rq_area(uint16_t(4 + rq_byte(2) + 1), cc_facility_size) : nullptr;
        if (!p_cc_facility)
            cc_facility_size = 0;
    }
    cc_snd_to_ns(CLEAR_RQ);
    cc_set_state(19);
    return RES_CONSUMED;
}

uint8_t init_rq()
{
    uint8_t ent = rq_byte(1), sapi = rq_byte(2);
    uint8_t* area;
    // The entity must exist and be a user of call control, not one of the
    // stack's own layers: every later message for the access goes to it.
    static const uint8_t stack_entities[] = {ENT_PH, ENT_MPH, ENT_DL, ENT_DL_D, ENT_MDL, ENT_NS,
                                             ENT_MNS, ENT_CC, ENT_SM, ENT_TI};
    bool own = false;
    for (uint8_t s : stack_entities)
        own |= s == ent;
    if (entity_to_server_access(ent) == 255 || own) {
        cc_current_sapi_user = from_sapi;
        area = cc_alloc_data(sizeof(acu_init_co));
        area[0] = RES_FAILED;
        area[2] = sapi;
        cc_snd_to_user(ACU_INIT_CO);
        return RES_CONSUMED;
    }
    cc_current_ent_user = ent;
    cc_current_sapi_user = sapi;
    area = cc_alloc_data(sizeof(acu_init_co));
    if (sapi == 'C' || sapi == ACU_SAPI_CALL) {
        p_cc_na->lnb[0].user_ent = ent;
        p_cc_na->user_sapi = sapi;
        area[0] = RES_DONE;
    } else {
        area[0] = RES_FAILED;
        area[2] = sapi;
    }
    cc_snd_to_user(ACU_INIT_CO);
    return RES_CONSUMED;
}

uint8_t facility_mgt()
{
    uint8_t* d = rq_area(0, sizeof(acu_facility));
    if (!d)
        return RES_CONSUMED;   // too short to be a facility record
    const uint8_t action = d[1], code = d[2];
    if (cc_param(CC_PAR_FACILITY) == 1 && code == ACU_FAC_TRANSPARENT) {
        cc_facility_size = d[58];
        p_cc_facility = rq_area(104, cc_facility_size);
        if (!p_cc_facility)
            cc_facility_size = 0;
        p_rq_address = rq_string(4, 54);
        cc_decode_address(&p_rq_address, &p_rq_subaddress);
        cc_current_conn_id = ACU_MGT_CONN_ID;
        cc_snd_to_ns(FAC_RQ);
        return RES_CONSUMED;
    }
    d[3] = 255;
    d[1] = 'r';
    if (cc_param(CC_PAR_SPF) == 1) {
        cc_na& na = *p_cc_na;
        if (code == ACU_FAC_FORWARD) {
            switch (action) {
            case 'A': {
                char* nb = rq_string(4, 54);
                char* sub = nullptr;
                cc_decode_address(&nb, &sub);
                if (nb)
                    move_str_far(na.forward_nb, nb, CC_CALLED_NB_MAX + 1);
                move_str_far(na.forward_sub_add, sub ? sub : "", CC_SUB_ADD_MAX + 1);
                na.forward = 1;
                d[1] = 'a';
                break;
            }
            case 'C':
                if (na.forward) {
                    na.forward = 0;
                    d[1] = 'a';
                }
                break;
            case 'E':
                if (na.forward) {
                    cc_build_address(na.forward_nb, na.forward_sub_add, reinterpret_cast<char*>(d + 4));
                    d[1] = 'a';
                } else {
                    d[4] = 0;
                }
                break;
            default:
                break;
            }
        } else if (code == ACU_FAC_SWITCHHOOK || code == ACU_FAC_BUTTON) {
            cc_button_type = d[96];
            cc_module_nb = d[97];
            cc_button_nb = d[98];
            cc_switchhook = d[100];
            cc_current_conn_id = ACU_MGT_CONN_ID;
            if (cc_at5 != 0 && na.net_idx == cc_at5)
                cc_snd_to_ns(INFO_RQ);
            return RES_CONSUMED;
        }
    }
    cc_retransmit_to_user(ACU_FACILITY_CO);
    return RES_CONSUMED;
}

uint8_t test_rq()
{
    uint8_t* d = rq_area(0, 4);
    if (!d || d[1] != 'L')
        return RES_CONSUMED;
    cc_na& na = *p_cc_na;
    switch (d[0]) {
    case 'A':
        na.test_loop = 1;
        cc_b_switch(d[3], 'Y');
        d[0] = 'a';
        d[2] = 1;
        break;
    case 'C':
        if (na.test_loop) {
            na.test_loop = 0;
            cc_b_switch(d[3], 'Z');
            d[0] = 'a';
            d[2] = 1;
        } else {
            d[0] = 'r';
        }
        break;
    case 'E':
        d[2] = na.test_loop ? 1 : 0;
        d[0] = 'a';
        break;
    default:
        break;
    }
    cc_retransmit_to_user(ACU_TEST_CO);
    return RES_CONSUMED;
}

} // namespace

extern "C" {

uint8_t cc_switch(void)
{
    if (from_sapi == 0)
        p__offset = p__start = p_cc_data;
    switch (cc_event_id) {
    case ev(0, NS_ERR_IN):     return ns_error();
    case ev(0, CLEAR_IN):      return clear_in();
    case ev(0, CLEAR_CO):      return clear_co();
    case ev(0, INFO_IN):       return info_in();
    case ev(0, RESTART_IN):    return cc_restart();
    case ev(0, FAC_CO):        return fac_co();
    case ev(0, SPF_FACILITY_CO):
        return cc_current_conn_id == ACU_MGT_CONN_ID ? spf_facility_mgt() : RES_PASS_ON;
    case ev(ACU_SAPI_CALL, ACU_CLEAR_RQ):   return clear_rq();
    case ev(ACU_SAPI_CALL, ACU_INFO_RQ):    return RES_CONSUMED;
    case ev(ACU_SAPI_CALL, ACU_INIT_RQ):    return init_rq();
    case ev(ACU_SAPI_CALL, ACU_SETPARM_RQ):
        cc_alloc_data(4);
        cc_snd_to_user(ACU_SETPARM_CO);
        return RES_CONSUMED;
    case ev(ACU_SAPI_CALL, ACU_FACILITY_RQ):
        if (cc_param(CC_PAR_SPF) == 1 && rq_byte(2) == ACU_FAC_INFO && has_call()) {
            p_rq_address = nullptr;
            p_rq_subaddress = nullptr;
            cc_snd_to_ns(INFO_RQ);
            if (uint8_t* d = rq_area(0, 4)) {
                d[1] = 'a';
                d[3] = 255;
            }
            cc_retransmit_to_user(ACU_FACILITY_CO);
            return RES_CONSUMED;
        }
        return RES_PASS_ON;
    case ev(ACU_SAPI_MGT, ACU_TEST_RQ):     return test_rq();
    case ev(ACU_SAPI_MGT, ACU_FACILITY_RQ): return facility_mgt();
    default:
        return RES_PASS_ON;
    }
}

} // extern "C"
