// Call control: the per-call state machine (outgoing calls, answering,
// the active call, suspension and resumption, clearing) and the
// supplementary services on a call.
#include <cstring>

#include "stack/cc/cc_acu_build.h"
#include "stack/l4intf/l4i_log.h"
#include "stack/services/entity.h"

using namespace cc_acu;

namespace cc_acu {

uint8_t uui_chars()
{
    uint8_t n = 0;
    if (p_cc_uui)
        while (n < 128 && n < cc_uui_size && p_cc_uui[n])
            ++n;
    return n;
}

void put_tail(uint8_t* area, uint16_t at, uint8_t* uui_size, uint8_t* fac_size,
              acu_display_block* display, bool nul_always)
{
    uint8_t n = p_cc_uui || nul_always ? cc_copy_uui(area + at) : 0;
    if (uui_size)
        *uui_size = p_cc_uui ? n : 0;
    at = uint16_t(at + n);
    uint16_t f = facility_room();
    if (f && p_cc_facility) {
        std::memcpy(area + at, p_cc_facility, f);
        at = uint16_t(at + f);
    }
    if (fac_size && cc_param(CC_PAR_FACILITY) == 1)
        *fac_size = uint8_t(f);
    if (display)
        cc_store_display(display, area + at, area);
}

uint8_t rq_byte(uint16_t off)
{
    return p_rcv_msg_cc && off < msg_data_size(p_rcv_msg_cc) ? p_cc_data[off] : 0;
}

// Room of the received message's data area: its buffer's, or the inline
// area's, from the data offset on.
uint16_t rq_room()
{
    message* m = p_rcv_msg_cc;
    if (!m)
        return 0;
    if (const buffer* b = msg_buffer(m))
        return uint16_t(read_buffer_lgth() - b->data_offset);
    return uint16_t(read_message_lgth() - m->data_offset);
}

// A string of at most len characters at off, terminated in place. A string
// may run to the end of the data: a sender may leave its NUL out of the
// data size (ACU_DIGIT_RQ does), so the terminator goes just past the data
// where the area has room, never over the string's last character.
char* rq_string(uint16_t off, uint16_t len)
{
    uint16_t size = p_rcv_msg_cc ? msg_data_size(p_rcv_msg_cc) : 0;
    if (off >= size)
        return nullptr;
    const uint16_t end = size < rq_room() ? size : uint16_t(size - 1);
    if (off + len > end)
        len = uint16_t(end - off);
    p_cc_data[off + len] = 0;
    return reinterpret_cast<char*>(p_cc_data + off);
}

uint8_t* rq_area(uint16_t off, uint16_t len)
{
    uint16_t size = p_rcv_msg_cc ? msg_data_size(p_rcv_msg_cc) : 0;
    return off + len <= size ? p_cc_data + off : nullptr;
}

bool take_network_chan(uint8_t ch)
{
    if (!cc_chan_valid(ch)) {
        log(1, "cc: channel %u named by the network is not on this access\n", ch);
        return false;
    }
    if (cc_chan_busy(ch) && p_cc_call->b_chan != ch) {
        log(1, "cc: channel %u named by the network is held by another call\n", ch);
        return false;
    }
    cc_set_call_b_chan(ch);
    return true;
}

} // namespace cc_acu

namespace {

cc_call& call() { return *p_cc_call; }
bool user_a() { return p_cc_call->user_sapi == ACU_SAPI_CALL; }
uint8_t service_letter() { return p_cc_profile ? p_cc_profile->service : 0; }

void b_channel_step()
{
    if (call().b_chan == 0 || !p_cc_profile)
        return;
    if (p_cc_profile->b_switch == 1 && call().p_service)
        cc_b_switch(call().b_chan, call().p_service->f[SV_B_CLASS]);
    if (p_cc_profile->b_init_stop == 1)
        cc_b_init_stop('H');
}

void switch_voice_channel()
{
    if (call().class_ == 'V' && p_cc_profile && p_cc_profile->b_switch == 1 && call().p_service)
        cc_b_switch(call().b_chan, call().p_service->f[SV_B_CLASS]);
}

void take_facility(uint8_t code)
{
    if (cc_param(CC_PAR_FACILITY) == 1 && cc_get_ie(code, IE_FACILITY) == CC_PRESENT) {
        p_cc_facility = cc_p_str(code, IE_FACILITY);
        cc_facility_size = cc_lgth_str(code, IE_FACILITY);
    }
}

void connection(bool read)
{
    if (read) {
        cc_get_charging_value(CONN_CO);
        uint8_t ch = cc_read_chan_id(CONN_CO);
        if (ch)
            take_network_chan(ch);
        cc_read_uui_from_ns(CONN_CO);
        take_facility(CONN_CO);
    }
    b_channel_step();
    if (user_a()) {
        uint16_t size = uint16_t(sizeof(acu_conn_co) + uui_room() + facility_room() +
                                 cc_display_total_size);
        uint8_t* area = cc_alloc_data(size);
        auto* d = reinterpret_cast<acu_conn_co*>(area);
        d->profile = p_cc_profile ? p_cc_profile->id : 'U';
        d->excl = cc_chan_excl;
        d->one = 1;
        d->nai = cc_current_nai;
        d->b_chan = call().b_chan;
        d->charging_value = cc_charging_value;
        d->charging_type = cc_charging_type;
        d->charging_period = cc_charging_period;
        d->charging_multi = cc_charging_multi;
        put_tail(area, sizeof(acu_conn_co), &d->uui_size, &d->facility_size, &d->display);
        cc_snd_to_user(ACU_CONN_CO);
    }
    cc_set_state(10);
}

void alerting()
{
    if (cc_param(CC_PAR_UUI_ALERT) == 1) {
        if (cc_param(CC_PAR_UUI) == 1) {
            if (cc_get_ie(ALERT_IN, IE_UUI) != CC_PRESENT)
                call().uui_allowed = 0;
            else
                cc_read_uui_from_ns(ALERT_IN);
        } else {
            call().uui_allowed = 0;
        }
    }
    call().uui_copy = 0;
    take_facility(ALERT_IN);
    if (user_a()) {
        uint16_t size = uint16_t(sizeof(acu_alert_in) + uui_room() + facility_room() +
                                 cc_display_total_size);
        uint8_t* area = cc_alloc_data(size);
        auto* d = reinterpret_cast<acu_alert_in*>(area);
        d->indicator = 'A';
        put_tail(area, sizeof(acu_alert_in), &d->uui_size, &d->facility_size, &d->display);
        cc_snd_to_user(ACU_ALERT_IN);
    }
}

void channel_step(uint8_t ch)
{
    if (ch == 0)
        return;
    if (p_cc_profile && p_cc_profile->b_switch == 1 && call().p_service)
        cc_b_switch(call().b_chan, call().p_service->f[SV_B_CLASS]);
    if (user_a())
        cc_snd_ced(0);
}

void proceeding()
{
    cc_set_state(3);
    uint8_t ch = cc_read_chan_id(CALL_PROC_IN);
    if (ch) {
        if (!take_network_chan(ch))
            ch = call().b_chan;
    } else {
        ch = call().b_chan;
    }
    if (call().pending_fac) {
        cc_spf_facility_action = 'A';
        cc_spf_facility_code = call().pending_fac;
        cc_snd_to_ns(SPF_FACILITY_RQ);
    }
    if (call().prev_state == 1 && user_a())
        cc_snd_acu_progress_in(ch, 'T');
    channel_step(ch);
}

void digit_co()
{
    uint8_t* area = cc_alloc_data(uint16_t(sizeof(acu_display_block) + cc_display_total_size));
    cc_store_display(reinterpret_cast<acu_display_block*>(area), area + sizeof(acu_display_block), area);
    cc_snd_to_user(ACU_DIGIT_CO);
}

void user_info_in()
{
    cc_read_uui_from_ns(USER_INFO_IN);
    uint8_t* area = cc_alloc_data(uint16_t(sizeof(acu_user_info) + (p_cc_uui ? uui_room() : 1)));
    auto* d = reinterpret_cast<acu_user_info*>(area);
    uint8_t n = cc_copy_uui(area + sizeof(acu_user_info));
    d->uui_size = p_cc_uui ? n : 0;
    cc_snd_to_user(ACU_USER_INFO_IN);
}

void user_info_rq(uint8_t state)
{
    if (rq_byte(1) != 0) {
        p_cc_uui = reinterpret_cast<uint8_t*>(rq_string(4, rq_byte(1)));
        cc_uui_size = rq_byte(1);
    }
    cc_snd_to_ns(USER_INFO_RQ);
    cc_set_state(state);
}

// ---------------------------------------------------------------------------
// State 0: an outgoing call.

void conn_rq()
{
    const uint16_t called = rq_byte(79), calling = rq_byte(80), uui = rq_byte(81);
    cc_call_appear = rq_byte(83);
    if (uint8_t* l1 = rq_area(4, 5))
        cc_get_layer_1_info_from_msg(l1);
    cc_sending_complete = rq_byte(3);

    p_rq_address = p_rq_subaddress = nullptr;
    if (called) {
        p_rq_address = rq_string(84, called);
        cc_decode_address(&p_rq_address, &p_rq_subaddress);
    }
    p_calling_address = p_calling_subaddress = nullptr;
    if (calling) {
        p_calling_address = rq_string(uint16_t(84 + called + 1), calling);
        cc_decode_address(&p_calling_address, &p_calling_subaddress);
    } else {
        p_calling_address = p_cc_na->calling_nb[0] ? p_cc_na->calling_nb : nullptr;
        p_calling_subaddress = p_cc_na->calling_sub_add[0] ? p_cc_na->calling_sub_add : nullptr;
    }

    uint8_t ch = 0;
    if (rq_byte(9) && rq_byte(11)) {
        ch = rq_byte(11);
        if (!cc_chan_valid(ch)) {
            cc_set_acu_error(ACU_RET_ADDRESS);
            return;
        }
        if (cc_chan_busy(ch)) {
            bool shared = false;
            if (cc_param(CC_PAR_SPF) == 1) {
                cc_call* self = p_cc_call;
                for (cc_access_first_call(0); p_cc_call; cc_access_next_call(0))
                    if (p_cc_call != self && p_cc_call->state == 10 && p_cc_call->b_chan == ch &&
                        p_cc_call->shares_b == 1)
                        shared = true;
                p_cc_call = self;
            }
            if (!shared) {
                cc_set_acu_error(ACU_RET_ADDRESS);
                return;
            }
        }
        cc_chan_id_from_user = 1;
        cc_store_chan_id = 1;
        cc_alloc_b_chan(ch);
        cc_chan_excl = rq_byte(74);
        call().excl = cc_chan_excl;
    } else if (cc_param(CC_PAR_CHOOSE_B) == 1) {
        ch = cc_find_free_b_chan();
        if (ch == 0) {
            cc_set_acu_error(ACU_RET_ADDRESS);
            return;
        }
        cc_alloc_b_chan(ch);
        cc_store_chan_id = 1;
    }
    cc_chan_id[0] = ch;
    cc_chan_id[1] = 0;
    call().b_chan = ch;

    if (cc_param(CC_PAR_SPF) == 1) {
        call().pending_fac = 0;
        cc_spf_facility_code = 0;
        if (rq_byte(76) == 1) {
            cc_call* self = p_cc_call;
            uint8_t other = rq_byte(77);
            bool active = false;
            uint8_t other_b = 0;
            for (cc_access_first_call(0); p_cc_call; cc_access_next_call(0))
                if (p_cc_call != self && p_cc_call->state == 10 && p_cc_call->conn_id == other) {
                    active = true;
                    other_b = p_cc_call->b_chan;
                }
            p_cc_call = self;
            if (active) {
                cc_spf_facility_code = 28;
                cc_chan_id[0] = other_b;
            }
        } else if (rq_byte(78) == 1) {
            cc_spf_facility_code = 30;
        } else if (rq_byte(75) == 1) {
            cc_spf_facility_code = 23;
        }
    }
    if (cc_param(CC_PAR_FACILITY) == 1) {
        cc_facility_size = rq_byte(82);
        if (cc_facility_size)
            p_cc_facility = rq_area(uint16_t(84 + called + calling + uui + 3), cc_facility_size);
        if (!p_cc_facility)
            cc_facility_size = 0;
    }
    call().uui_allowed = call().uui_copy = uui ? 1 : 0;
    if (uui) {
        p_cc_uui = reinterpret_cast<uint8_t*>(rq_string(uint16_t(84 + called + calling + 2), uui));
        cc_uui_size = uint8_t(uui);
    }
    // A set-up the variant cannot build leaves nothing in network
    // signalling: the user has ACU_ERR_IN 'j' and the context is freed
    // rather than left waiting in state 1 for an answer that never comes.
    if (cc_snd_to_ns(CONN_RQ) != RES_DONE) {
        cc_call_clear();
        return;
    }
    cc_set_state(1);
}

// ---------------------------------------------------------------------------

// Channel named by the user in ACU_ALERT_RQ or ACU_CALL_PROC_RQ; false
// when refused (busy, out of range, or the call has one already).
bool channel_from_user()
{
    if (rq_byte(0) == 0)
        return true;
    uint8_t ch = rq_byte(2);
    cc_chan_id[0] = ch;
    if (ch == 0)
        return true;
    if (!cc_chan_valid(ch) || cc_chan_busy(ch) || call().b_chan != 0) {
        cc_snd_acu_err_in('b', 24);
        return false;
    }
    cc_chan_id_from_user = 1;
    cc_store_chan_id = 1;
    cc_set_call_b_chan(ch);
    cc_chan_excl = rq_byte(65);
    call().excl = cc_chan_excl;
    return true;
}

void conn_rs()
{
    uint8_t letter = rq_byte(1);
    if (letter != 'U') {
        const cc_profile* p = cc_access_profile(letter);
        const cc_service* s = p ? cc_access_service(p->service) : nullptr;
        if (!p || !s) {
            cc_set_ns_error(cc_param(CC_PAR_REJ_CLASS), cc_param(CC_PAR_REJ_VALUE));
            cc_snd_to_ns(CLEAR_RQ);
            cc_set_state(14);
            cc_error_to = 'n';
            cc_set_acu_error(ACU_RET_SERVICE);
            return;
        }
        call().p_profile = p;
        p_cc_profile = p;
        call().p_service = s;
        call().class_ = cc_service_to_class(s->f[SV_LETTER]);
        if (uint8_t* l1 = rq_area(2, 5))
            std::memcpy(call().layer_1_info, l1, 5);
    }
    if (service_letter() == 'P' && rq_byte(7) != 0) {
        cc_chan_id_from_user = 1;
        cc_store_chan_id = 1;
        uint8_t ch = rq_byte(9);
        if (cc_chan_valid(ch) && (!cc_chan_busy(ch) || call().b_chan == ch)) {
            cc_set_call_b_chan(ch);
            cc_chan_id[0] = ch;
        } else {
            cc_store_chan_id = 0;
        }
        cc_chan_excl = rq_byte(72);
        call().excl = cc_chan_excl;
    }
    if (call().uui_allowed == 1 && rq_byte(73) != 0) {
        p_cc_uui = reinterpret_cast<uint8_t*>(rq_string(76, rq_byte(73)));
        cc_uui_size = rq_byte(73);
    }
    if (cc_param(CC_PAR_FACILITY) == 1) {
        cc_facility_size = rq_byte(74);
        if (cc_facility_size)
            p_cc_facility = rq_area(uint16_t(76 + rq_byte(73) + 1), cc_facility_size);
        if (!p_cc_facility)
            cc_facility_size = 0;
    }
    switch_voice_channel();
    cc_snd_to_ns(CONN_RS);
    cc_set_state(8);
}

void suspend_co()
{
    if (cc_param(CC_PAR_SUSPEND) != 1 || !user_a())
        return;
    bool refused = cc_get_ie(SUSPEND_CO, IE_CAUSE) == CC_PRESENT;
    uint8_t* area = cc_alloc_data(uint16_t(sizeof(acu_suspend_co) + cc_display_total_size));
    auto* d = reinterpret_cast<acu_suspend_co*>(area);
    d->result = refused ? RES_FAILED : RES_DONE;
    d->cause = refused ? cc_cause_byte(SUSPEND_CO) : 0;
    cc_store_display(&d->display, area + sizeof(acu_suspend_co), area);
    cc_snd_to_user(ACU_SUSPEND_CO);
    if (refused) {
        cc_set_state(10);
    } else {
        cc_call_clear();
    }
}

void resume_co()
{
    if (cc_param(CC_PAR_SUSPEND) != 1 || !user_a())
        return;
    bool refused = cc_get_ie(RESUME_CO, IE_CAUSE) == CC_PRESENT;
    uint8_t* area = cc_alloc_data(uint16_t(sizeof(acu_resume_co) + cc_display_total_size));
    auto* d = reinterpret_cast<acu_resume_co*>(area);
    d->result = refused ? RES_FAILED : RES_DONE;
    d->cause = refused ? cc_cause_byte(RESUME_CO) : 0;
    if (!refused) {
        uint8_t ch = cc_read_chan_id(RESUME_CO);
        if (ch)
            take_network_chan(ch);
        d->b_chan = call().b_chan;
        d->excl = cc_chan_excl;
        call().excl = cc_chan_excl;
    }
    cc_store_display(&d->display, area + sizeof(acu_resume_co), area);
    cc_snd_to_user(ACU_RESUME_CO);
    if (refused) {
        cc_call_clear();
        return;
    }
    b_channel_step();
    cc_set_state(10);
}

void clear_rs()
{
    if (call().uui_allowed == 1 && rq_byte(1) != 0) {
        p_cc_uui = reinterpret_cast<uint8_t*>(rq_string(4, rq_byte(1)));
        cc_uui_size = rq_byte(1);
    }
    if (cc_param(CC_PAR_FACILITY) == 1) {
        cc_facility_size = rq_byte(2);
        if (cc_facility_size)
            p_cc_facility = rq_area(uint16_t(4 + rq_byte(1) + 1), cc_facility_size);
        if (!p_cc_facility)
            cc_facility_size = 0;
    }
    cc_snd_to_ns(CLEAR_RS);
}

void info_in_offered()
{
    uint8_t* digits = nullptr;
    uint8_t size = 0;
    if (cc_get_ie(INFO_IN, IE_CALLED_NB) == CC_PRESENT) {
        digits = cc_p_str(INFO_IN, IE_CALLED_NB);
        size = cc_lgth_str(INFO_IN, IE_CALLED_NB);
    }
    uint8_t complete = cc_get_ie(INFO_IN, IE_SENDING_COMPLETE) == CC_PRESENT;
    uint8_t* area = cc_alloc_data(uint16_t(sizeof(acu_digit_in) + size));
    auto* d = reinterpret_cast<acu_digit_in*>(area);
    d->sending_complete = complete;
    d->digits_size = size;
    if (digits && size)
        std::memcpy(area + sizeof(acu_digit_in), digits, size);
    cc_snd_to_user(ACU_DIGIT_IN);
    if (!complete)
        return;
    const uint16_t w = p_cc_na->in_behaviour;
    p_cc_profile = call().p_profile;
    const bool voice = service_letter() == 'V';
    if (w & CC_IN_CALL_PROC)
        cc_snd_to_ns(CALL_PROC_RQ);
    if (((w & CC_IN_ALERT_DATA) && !voice) || ((w & CC_IN_ALERT_VOICE) && voice))
        cc_snd_to_ns(ALERT_RQ);
    switch_voice_channel();
    if (((w & CC_IN_CONN_DATA) && !voice) || ((w & CC_IN_CONN_VOICE) && voice)) {
        cc_snd_to_ns(CONN_RS);
        cc_set_state(8);
    }
}

void offered(uint16_t e)
{
    switch (e) {
    case ev(0, INFO_IN): info_in_offered(); break;
    case ev(0, USER_INFO_IN): user_info_in(); break;
    case ev(ACU_SAPI_CALL, ACU_CONN_RS): conn_rs(); break;
    case ev(ACU_SAPI_CALL, ACU_ALERT_RQ):
        if (!channel_from_user())
            break;
        if (call().uui_allowed == 1 && rq_byte(66) != 0) {
            p_cc_uui = reinterpret_cast<uint8_t*>(rq_string(68, rq_byte(66)));
            cc_uui_size = rq_byte(66);
        }
        cc_snd_to_ns(ALERT_RQ);
        cc_set_state(6);
        break;
    case ev(ACU_SAPI_CALL, ACU_CALL_PROC_RQ):
        if (!channel_from_user())
            break;
        cc_snd_to_ns(CALL_PROC_RQ);
        cc_set_state(6);
        break;
    case ev(ACU_SAPI_CALL, ACU_USER_INFO_RQ): user_info_rq(6); break;
    default: break;
    }
}

void outgoing(uint8_t state, uint16_t e)
{
    switch (e) {
    case ev(0, CONN_CO):
        if (state == 2)
            digit_co();
        if (state == 3 && (cc_param(CC_PAR_UUI) != 1 ||
                           (call().uui_copy == 1 && cc_get_ie(CONN_CO, IE_UUI) != CC_PRESENT)))
            call().uui_allowed = 0;
        connection(true);
        break;
    case ev(0, ALERT_IN):
        if (state == 2) {
            digit_co();
            cc_set_state(3);
        }
        alerting();
        break;
    case ev(0, CALL_PROC_IN):
        if (state == 3)
            break;
        if (state == 2)
            digit_co();
        proceeding();
        break;
    case ev(0, SETUP_ACK_IN):
        if (state != 1 || !user_a())
            break;
        cc_set_state(2);
        if (uint8_t ch = cc_read_chan_id(SETUP_ACK_IN)) {
            if (take_network_chan(ch)) {
                cc_snd_acu_progress_in(ch, 'T');
                channel_step(ch);
            }
        }
        break;
    case ev(0, PROGRESS_IN):
        if (user_a())
            cc_snd_acu_progress_in(call().b_chan, 'I');
        if (state == 3 && call().class_ == 'V' && call().b_chan != 0 &&
            (p_cc_na->out_behaviour & CC_OUT_PROGRESS_CONNECTS))
            connection(false);
        break;
    case ev(0, USER_INFO_IN):
        if (state == 3)
            user_info_in();
        break;
    case ev(0, SPF_FACILITY_CO):
        if (state == 3 && cc_param(CC_PAR_SPF) == 1)
            cc_spf_facility_co();
        break;
    case ev(ACU_SAPI_CALL, ACU_USER_INFO_RQ):
        if (state == 3)
            user_info_rq(3);
        break;
    case ev(ACU_SAPI_CALL, ACU_FACILITY_RQ):
        if (state == 3 && cc_param(CC_PAR_SPF) == 1)
            cc_facility_rq_on_call();
        break;
    case ev(ACU_SAPI_CALL, ACU_DIGIT_RQ):
        if (state == 2) {
            p_rq_address = rq_string(4, 255);
            cc_decode_address(&p_rq_address, &p_rq_subaddress);
            cc_sending_complete = rq_byte(0);
            cc_snd_to_ns(INFO_RQ);
            cc_set_state(2);
        }
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Supplementary services (states 0, 3, 10, 21, 254).

void refuse_facility()
{
    if (uint8_t* d = rq_area(0, sizeof(acu_facility))) {
        std::memset(d, 0, sizeof(acu_facility));
        d[1] = 'r';
        d[3] = 255;
    }
    cc_retransmit_to_user(ACU_FACILITY_CO);
}

void registration_rq()
{
    if (cc_param(CC_PAR_SPF) == 1 && rq_byte(2) == ACU_FAC_REGISTRATION) {
        p_rq_address = p_rq_subaddress = nullptr;
        cc_spf_facility_action = rq_byte(1);
        if (cc_spf_facility_action == 'A') {
            p_rq_address = rq_string(4, CC_CALLED_NB_MAX + 1 + CC_SUB_ADD_MAX);
            cc_decode_address(&p_rq_address, &p_rq_subaddress);
        }
        if (cc_snd_to_ns(SPF_REGISTRATION_RQ) == RES_DONE) {
            cc_set_state(254);
            return;
        }
    }
    refuse_facility();
    cc_call_clear();
}

void registration_co()
{
    if (cc_param(CC_PAR_SPF) != 1 || !user_a())
        return;
    uint8_t* area = cc_alloc_data(sizeof(acu_facility));
    auto* d = reinterpret_cast<acu_facility*>(area);
    d->code = ACU_FAC_REGISTRATION;
    if (cc_get_ie(SPF_REGISTRATION_CO, IE_CAUSE) == CC_PRESENT) {
        d->action = 'r';
        d->cause = cc_cause_byte(SPF_REGISTRATION_CO);
    } else {
        d->action = 'a';
        d->cause = 255;
        if (uint8_t* s = cc_p_str(SPF_REGISTRATION_CO, IE_SPF_FAC)) {
            uint8_t n = cc_lgth_str(SPF_REGISTRATION_CO, IE_SPF_FAC);
            std::memcpy(d->address, s, n > 33 ? 33 : n);
        }
    }
    cc_snd_to_user(ACU_FACILITY_CO);
    cc_call_clear();
}

} // namespace

extern "C" {

uint8_t cc_facility_rq_on_call(void)
{
    if (cc_param(CC_PAR_FACILITY) == 1 && rq_byte(2) == ACU_FAC_TRANSPARENT) {
        cc_facility_size = rq_byte(58);
        p_cc_facility = rq_area(104, cc_facility_size);
        if (!p_cc_facility)
            cc_facility_size = 0;
        p_rq_address = rq_string(4, 54);
        cc_decode_address(&p_rq_address, &p_rq_subaddress);
        if (rq_byte(59)) {
            p_calling_address = rq_string(uint16_t(104 + rq_byte(58) + 1), rq_byte(59));
            cc_decode_address(&p_calling_address, &p_calling_subaddress);
        } else {
            p_calling_address = p_cc_na->calling_nb[0] ? p_cc_na->calling_nb : nullptr;
            p_calling_subaddress = p_cc_na->calling_sub_add[0] ? p_cc_na->calling_sub_add : nullptr;
        }
        cc_snd_to_ns(FAC_RQ);
        return RES_DONE;
    }
    if (cc_param(CC_PAR_SPF) != 1) {
        refuse_facility();
        return RES_DONE;
    }
    cc_spf_facility_code = rq_byte(2);
    cc_spf_facility_action = rq_byte(1);
    if (call().pending_fac) {
        refuse_facility();
        return RES_DONE;
    }
    const bool at5 = cc_at5 != 0 && p_cc_na->net_idx == cc_at5;
    bool accepted = false;
    uint8_t sent = RES_FAILED;
    switch (cc_spf_facility_code) {
    case 25:
        if (cc_spf_facility_action == 'A' && (p_cc_na->type != 1 || p_cc_na->shared_b_nb < 2) &&
            call().shares_b == 0) {
            accepted = true;
            call().pending_fac = 25;
            sent = cc_snd_to_ns(SPF_FACILITY_RQ);
        }
        break;
    case 26: case 27: case 29:
        if (cc_spf_facility_action == 'A' && (at5 || call().shares_b == 1)) {
            accepted = true;
            call().pending_fac = cc_spf_facility_code;
            cc_other_conn_id = rq_byte(101);
            if (cc_other_conn_id == call().conn_id)
                call().pending_fac = 25;
            if (cc_spf_facility_code == 26)
                call().pending_fac = 26;
            sent = cc_snd_to_ns(SPF_FACILITY_RQ);
        }
        break;
    case 28:
        if (at5) {
            accepted = true;
            cc_other_conn_id = rq_byte(101);
            if (cc_other_conn_id == call().conn_id) {
                call().pending_fac = 25;
                sent = cc_snd_to_ns(SPF_FACILITY_RQ);
            }
            if (sent != RES_DONE) {
                cc_call* self = p_cc_call;
                for (cc_access_first_call(0); p_cc_call; cc_access_next_call(0))
                    if (p_cc_call != self && p_cc_call->state != 0 &&
                        p_cc_call->conn_id == cc_other_conn_id) {
                        p_cc_call->other_conn_id = self->conn_id;
                        self->other_conn_id = p_cc_call->conn_id;
                    }
                p_cc_call = self;
                sent = cc_snd_to_ns(SPF_FACILITY_RQ);
                if (sent == RES_DONE)
                    call().pending_fac = 28;
            }
        } else if (cc_spf_facility_action == 'A' && call().shares_b == 1) {
            cc_call* self = p_cc_call;
            bool partner = false;
            for (cc_access_first_call(0); p_cc_call; cc_access_next_call(0))
                if (p_cc_call != self && p_cc_call->state == 10 && p_cc_call->b_chan == self->b_chan &&
                    p_cc_call->shares_b == 0)
                    partner = true;
            p_cc_call = self;
            if (partner) {
                accepted = true;
                call().pending_fac = 28;
                sent = cc_snd_to_ns(SPF_FACILITY_RQ);
            }
        }
        break;
    case ACU_FAC_BUTTON:
        accepted = true;
        cc_button_type = rq_byte(96);
        cc_module_nb = rq_byte(97);
        cc_button_nb = rq_byte(98);
        cc_switchhook = rq_byte(100);
        call().pending_fac = ACU_FAC_BUTTON;
        cc_current_conn_id = ACU_MGT_CONN_ID;
        sent = cc_snd_to_ns(INFO_RQ);
        cc_current_conn_id = call().conn_id;
        break;
    case ACU_FAC_FEATURE:
        cc_snd_to_ns(SPF_FACILITY_RQ);
        return RES_DONE;
    default:
        break;
    }
    if (accepted && sent == RES_DONE) {
        cc_set_state(21);
        return RES_DONE;
    }
    refuse_facility();
    return RES_DONE;
}

void cc_spf_facility_co(void)
{
    if (cc_param(CC_PAR_SPF) != 1)
        return;
    bool other_ref = cc_get_ie(SPF_FACILITY_CO, IE_OTHER_CALL_REF) == CC_PRESENT;
    uint8_t sid = cc_get_val(SPF_FACILITY_CO, IE_SERVICE_ID, FLD_SERVICE_ID);
    if (sid == 54) {
        cc_other_conn_id = call().conn_id;
        call().pending_fac = 28;
    } else if (other_ref) {
        cc_other_conn_id = cc_get_val(SPF_FACILITY_CO, IE_OTHER_CALL_REF, FLD_OTHER_CONN_ID);
        if (cc_other_conn_id == call().conn_id) {
            call().pending_fac = 29;
        } else {
            cc_call* self = p_cc_call;
            bool found = false;
            for (cc_access_first_call(0); p_cc_call; cc_access_next_call(0))
                if (p_cc_call->state != 0 && p_cc_call->conn_id == cc_other_conn_id) {
                    found = true;
                    break;
                }
            if (!found) {
                // The calls stay as they were, so the user is told with
                // ACU_ERR_IN rather than a release of a live call.
                p_cc_call = self;
                cc_snd_acu_err_in(ACU_RET_ADDRESS, SPF_FACILITY_CO);
                return;
            }
            p_cc_profile = p_cc_call->p_profile;
            if (!(p_cc_call->state == 21 && p_cc_call->shares_b == 1))
                p_cc_call->pending_fac = 29;
        }
    } else {
        return;
    }
    cc_spf_result();
}

void cc_spf_result(void)
{
    if (cc_param(CC_PAR_SPF) != 1 || !user_a())
        return;
    uint8_t* area = cc_alloc_data(uint16_t(sizeof(acu_facility) + 2 + cc_display_total_size));
    auto* d = reinterpret_cast<acu_facility*>(area);
    if (cc_get_ie(SPF_FACILITY_CO, IE_CAUSE) == CC_PRESENT) {
        d->action = 'r';
        d->code = call().pending_fac;
        d->cause = cc_cause_byte(SPF_FACILITY_CO);
    } else {
        uint8_t ch = 0;
        uint8_t sid = cc_get_val(SPF_FACILITY_CO, IE_SERVICE_ID, FLD_SERVICE_ID);
        switch (call().pending_fac) {
        case 25:
            call().shares_b = 1;
            ++p_cc_na->shared_b_nb;
            if (sid == 54)
                call().pending_fac = 28;
            else if (sid == 109)
                call().pending_fac = 25;
            break;
        case 26: case 29:
            if (cc_other_conn_id == p_rcv_msg_cc->conn_id) {
                if (call().shares_b) {
                    call().shares_b = 0;
                    if (p_cc_na->shared_b_nb)
                        --p_cc_na->shared_b_nb;
                }
            } else {
                cc_current_conn_id = cc_other_conn_id;
            }
            if (uint8_t c = cc_read_chan_id(SPF_FACILITY_CO)) {
                if (take_network_chan(c))
                    ch = c;
            }
            break;
        case 27: {
            ch = call().b_chan;
            cc_call* self = p_cc_call;
            cc_call* partner = nullptr;
            for (cc_access_first_call(0); p_cc_call; cc_access_next_call(0))
                if (p_cc_call != self && p_cc_call->state == 10 && p_cc_call->b_chan == self->b_chan &&
                    p_cc_call->shares_b == 0)
                    partner = p_cc_call;
            p_cc_call = self;
            if (partner) {
                partner->shares_b = 1;
                self->shares_b = 0;
            }
            break;
        }
        case 28:
            if (cc_at5 != 0 && p_cc_na->net_idx == cc_at5)
                cc_current_conn_id = cc_other_conn_id;
            break;
        case ACU_FAC_BUTTON:
            if (sid == 109) {
                call().shares_b = 1;
                ++p_cc_na->shared_b_nb;
                call().pending_fac = 25;
            }
            break;
        default:
            break;
        }
        d->action = 'a';
        d->code = call().pending_fac;
        d->cause = 255;
        d->b_chan = ch;
    }
    cc_store_display(&d->display, area + sizeof(acu_facility) + 2, area);
    cc_snd_to_user(ACU_FACILITY_CO);
    cc_set_state(10);
    call().pending_fac = 0;
}

uint8_t cc_state_driven(void)
{
    if (!p_cc_call)
        return RES_DONE;
    if (from_sapi == 0)
        p__offset = p__start = p_cc_data;
    const uint16_t e = cc_event_id;
    const uint8_t state = call().state;
    switch (state) {
    case 0:
        switch (e) {
        case ev(ACU_SAPI_CALL, ACU_CONN_RQ): conn_rq(); break;
        case ev(ACU_SAPI_CALL, ACU_RESUME_RQ):
            if (cc_param(CC_PAR_SUSPEND) == 1) {
                p_call_id = rq_string(ACU_RESUME_CALL_ID, 8);
                cc_snd_to_ns(RESUME_RQ);
                cc_set_state(17);
            }
            break;
        case ev(0, CONN_IN): {
            uint8_t ch = 0;
            if (cc_process_conn_in(&ch) == RES_PASS_ON)
                cc_offering_tail();
            break;
        }
        case ev(ACU_SAPI_CALL, ACU_FACILITY_RQ): registration_rq(); break;
        default: break;
        }
        break;
    case 1: case 2: case 3: case 8:
        if (state == 8) {
            if (e == ev(0, CONN_CO))
                connection(true);
            break;
        }
        outgoing(state, e);
        break;
    case 6: case 101:
        offered(e);
        break;
    case 10:
        switch (e) {
        case ev(0, USER_INFO_IN): user_info_in(); break;
        case ev(ACU_SAPI_CALL, ACU_USER_INFO_RQ): user_info_rq(10); break;
        case ev(ACU_SAPI_CALL, ACU_SUSPEND_RQ):
            if (cc_param(CC_PAR_SUSPEND) == 1) {
                p_call_id = rq_string(ACU_SUSPEND_CALL_ID, 8);
                cc_snd_to_ns(SUSPEND_RQ);
                cc_set_state(15);
            }
            break;
        case ev(0, SPF_FACILITY_CO): cc_spf_facility_co(); break;
        case ev(ACU_SAPI_CALL, ACU_FACILITY_RQ): cc_facility_rq_on_call(); break;
        default: break;
        }
        break;
    case 12:
        if (e == ev(ACU_SAPI_CALL, ACU_CLEAR_RS))
            clear_rs();
        break;
    case 15:
        if (e == ev(0, SUSPEND_CO))
            suspend_co();
        break;
    case 17:
        if (e == ev(0, RESUME_CO))
            resume_co();
        break;
    case 21:
        if (cc_param(CC_PAR_SPF) != 1)
            break;
        if (e == ev(ACU_SAPI_CALL, ACU_FACILITY_RQ)) {
            uint8_t code = rq_byte(2);
            if (code == 26 || code == ACU_FAC_FEATURE) {
                cc_spf_facility_code = code;
                cc_snd_to_ns(SPF_FACILITY_RQ);
            }
        } else if (e == ev(0, SPF_FACILITY_CO)) {
            cc_spf_result();
        }
        break;
    case 100:
        if (e == ev(0, INFO_IN))
            cc_collect_digits();
        break;
    case 254:
        if (e == ev(0, SPF_REGISTRATION_CO))
            registration_co();
        break;
    default:
        break;
    }
    return RES_DONE;
}

} // extern "C"
