// Call control: offering an incoming call to the user, the automatic
// answers, and the collection of called-number digits.
#include <cstring>

#include "stack/cc/cc_acu_build.h"
#include "stack/services/entity.h"

using namespace cc_acu;

namespace {

cc_call& call() { return *p_cc_call; }

// Calling party of the set-up, kept for the message.
uint8_t* p_calling_nb = nullptr;
uint8_t  cc_calling_nb_size = 0;
char     calling_sub_copy[CC_SUB_ADD_MAX + 2];
uint8_t* p_calling_sub_add = nullptr;
uint8_t  cc_calling_sub_add_size = 0;

void refuse(uint8_t cls, uint8_t value)
{
    cc_set_ns_error(cls, value);
    cc_snd_to_ns(CLEAR_RQ);
    cc_error_to = 'n';
    cc_set_state(14);
}

void read_calling_party()
{
    p_calling_nb = nullptr;
    cc_calling_nb_size = 0;
    p_calling_sub_add = nullptr;
    cc_calling_sub_add_size = 0;
    if (cc_get_ie(CONN_IN, IE_CALLING_NB) == CC_PRESENT) {
        p_calling_nb = cc_p_str(CONN_IN, IE_CALLING_NB);
        cc_calling_nb_size = cc_lgth_str(CONN_IN, IE_CALLING_NB);
        if (p_calling_nb && cc_calling_nb_size) {
            uint8_t n = uint8_t(cc_strlen(reinterpret_cast<char*>(p_calling_nb)));
            if (n > CC_CALLED_NB_MAX)
                n = CC_CALLED_NB_MAX;
            cc_calling_nb_size = uint8_t(n + 1);
        } else {
            cc_calling_nb_size = 0;
        }
    }
    if (cc_param(CC_PAR_CALLING_SUB) == 1) {
        cc_calling_sub_add_size = cc_take_sub_add(CONN_IN, IE_CALLING_SUB, calling_sub_copy);
        if (cc_calling_sub_add_size)
            p_calling_sub_add = reinterpret_cast<uint8_t*>(calling_sub_copy);
    }
}

// Writes an address string of number and subaddress at dst; its size.
uint8_t put_address(uint8_t* dst, const uint8_t* nb, const uint8_t* sub)
{
    cc_build_address(reinterpret_cast<const char*>(nb), reinterpret_cast<const char*>(sub),
                     reinterpret_cast<char*>(dst));
    return uint8_t(cc_strlen(reinterpret_cast<char*>(dst)) + 1);
}

void send_alert_r()
{
    cc_alloc_data(sizeof(acu_alert_in))[0] = 'R';
    cc_snd_to_user(ACU_ALERT_IN);
}

// An address string in a scratch area; its size with the NUL, 0 when
// there is neither number nor subaddress.
uint8_t address_of(char* dst, const uint8_t* nb, const uint8_t* sub)
{
    dst[0] = 0;
    if (!nb && !sub)
        return 0;
    return put_address(reinterpret_cast<uint8_t*>(dst), nb, sub);
}

// Size of ACU_CONN_IN with its variable parts.
uint16_t conn_in_size(uint8_t calling, uint8_t called, bool with_uui)
{
    return uint16_t(sizeof(acu_conn_in) + calling + called + (with_uui ? uui_room() + facility_room() : 0) +
                    cc_display_total_size);
}

// The called address, user information, facility and display of an
// ACU_CONN_IN whose fixed part and calling address are written.
void finish_conn_in(uint8_t* area, const char* called, uint8_t called_size, bool with_uui)
{
    auto* d = reinterpret_cast<acu_conn_in*>(area);
    uint16_t at = uint16_t(sizeof(acu_conn_in) + d->calling_size);
    d->called_size = called_size;
    std::memcpy(area + at, called, called_size);
    at = uint16_t(at + called_size);
    if (with_uui) {
        put_tail(area, at, &d->uui_size, &d->facility_size, &d->display);
    } else {
        d->uui_size = 0;
        d->facility_size = 0;
        cc_store_display(&d->display, area + at, area);
    }
    cc_facility_size = 0;
}

} // namespace

extern "C" {

uint8_t cc_process_conn_in(uint8_t* chan)
{
    cc_na& na = *p_cc_na;
    const bool tr6 = cc_is_tr6();
    // Call forwarding: the call is refused towards the forward destination.
    if (cc_param(CC_PAR_SPF) == 1 && !cc_setup_report_in && na.forward) {
        cc_spf_facility_action = 'A';
        cc_spf_facility_code = ACU_FAC_FORWARD;
        p_rq_address = na.forward_nb[0] ? na.forward_nb : nullptr;
        p_rq_subaddress = na.forward_sub_add[0] ? na.forward_sub_add : nullptr;
        tr6 ? refuse(3, 14) : refuse(1, 0);
        return RES_CONSUMED;
    }
    if (cc_param(CC_PAR_FACILITY) == 1 && cc_get_ie(CONN_IN, IE_FACILITY) == CC_PRESENT) {
        p_cc_facility = cc_p_str(CONN_IN, IE_FACILITY);
        cc_facility_size = cc_lgth_str(CONN_IN, IE_FACILITY);
    }
    if (cc_param(CC_PAR_UUI) == 1) {
        call().uui_allowed = cc_get_ie(CONN_IN, IE_UUI) == CC_PRESENT ? na.uui_recognition : 0;
        cc_read_uui_from_ns(CONN_IN);
    } else {
        call().uui_allowed = 0;
    }

    uint8_t ch = cc_chan_id[0];
    cc_chan_id[0] = 0;
    if (!cc_chan_valid(ch))
        ch = 0;   // a channel not on this access is taken as none named
    const cc_profile* prof = call().p_profile;
    if (prof && prof->service != 'P' && !cc_setup_report_in) {
        if (ch != 0 && cc_chan_busy(ch)) {
            if (cc_chan_excl == 1) {
                if (tr6)
                    return RES_CONSUMED;
                refuse(2, 12);
                return RES_CONSUMED;
            }
            ch = 0;
        }
        if (ch == 0) {
            ch = cc_find_free_b_chan();
            if (ch == 0) {
                if (tr6)
                    return RES_CONSUMED;
                const bool dms = cc_dms != 0 && na.net_idx == cc_dms;
                dms ? refuse(1, 1) : refuse(2, 2);
                return RES_CONSUMED;
            }
            cc_store_chan_id = 1;
            cc_chan_id[0] = ch;
        }
        cc_set_call_b_chan(ch);
    } else {
        // Packet calls and reports only pass the set-up's channel on: the
        // call does not hold it, so its release cannot free it.
        call().b_chan = 0;
    }
    call().excl = cc_chan_excl;
    *chan = ch;

    read_calling_party();
    cc_sending_complete = cc_get_ie(CONN_IN, IE_SENDING_COMPLETE) == CC_PRESENT;

    const bool overlap = cc_param(CC_PAR_OVERLAP_RX) == 1 && !(na.in_behaviour & CC_IN_USER_DIGITS);
    uint8_t called_len = 0;   // digits of the called number
    if (p_called_nb && cc_called_nb_size) {
        called_len = uint8_t(cc_strlen(reinterpret_cast<char*>(p_called_nb)));
        if (called_len > CC_CALLED_NB_MAX)
            called_len = CC_CALLED_NB_MAX;
    }
    if (overlap) {
        call().digit_nb = 0;
        call().called_digits[0] = 0;
        if (p_called_nb && !cc_setup_report_in) {
            call().digit_nb = called_len;
            std::memcpy(call().called_digits, p_called_nb, called_len);
            call().called_digits[called_len] = 0;
            if (called_len >= 1 || cc_sending_complete)
                cc_set_state(101);
        }
        call().called_sub_add[0] = 0;
        call().called_sub_add_size = 0;
        if (p_called_sub_add) {
            std::memcpy(call().called_sub_add, p_called_sub_add, cc_called_sub_add_size);
            call().called_sub_add_size = cc_called_sub_add_size;
        }
    }

    if (call().user_sapi == ACU_SAPI_CALL) {
        char calling[CC_CALLED_NB_MAX + CC_SUB_ADD_MAX + 3];
        char called[CC_CALLED_NB_MAX + CC_SUB_ADD_MAX + 3];
        uint8_t calling_size = address_of(calling, p_calling_nb, p_calling_sub_add);
        const bool hold = overlap && called_len == 0 && !cc_sending_complete && !cc_setup_report_in;
        uint8_t called_size = 0;
        if (!hold) {
            char digits[CC_CALLED_NB_MAX + 1];
            std::memcpy(digits, p_called_nb ? p_called_nb : reinterpret_cast<const uint8_t*>(""), called_len);
            digits[called_len] = 0;
            called_size = address_of(called, called_len ? reinterpret_cast<uint8_t*>(digits) : nullptr,
                                     p_called_sub_add);
        }
        uint8_t* area = cc_alloc_data(conn_in_size(calling_size, called_size, !hold));
        auto* d = reinterpret_cast<acu_conn_in*>(area);
        d->profile = prof && !cc_setup_report_in ? prof->id : 'U';
        cc_put_layer_1_info_from_temp(d->layer_1_info);
        d->value = call().lnb_idx < CC_LNB_NB ? na.lnb[call().lnb_idx].value : 0;
        d->b_chan = ch;
        d->chan_given = ch != 0;
        d->nai = cc_current_nai;
        d->excl = cc_chan_excl;
        d->interworking = cc_interworking;
        d->sending_complete = cc_sending_complete;
        d->destination_call_appearance = cc_get_val(CONN_IN, IE_DEST_CALL_APPEAR, FLD_DEST_CALL_APPEAR);
        d->calling_size = calling_size;
        std::memcpy(area + sizeof(acu_conn_in), calling, calling_size);
        if (hold) {
            // Held until the number is complete.
            p_called_nb = nullptr;
            p_called_sub_add = nullptr;
            if (call().p_held_msg)
                free_msg(call().p_held_msg);
            call().p_held_msg = p_snd_msg_cc;
            p_snd_msg_cc = nullptr;
            p_buffer_cc = nullptr;
            cc_snd_to_ns(SETUP_ACK_RQ);
            cc_set_state(100);
            return RES_CONSUMED;
        }
        finish_conn_in(area, called, called_size, true);
        if (cc_setup_report_in) {
            cc_current_sapi_user = ACU_SAPI_MGT;
            cc_current_conn_id = ACU_MGT_CONN_ID;
            cc_snd_to_user(ACU_SETUP_REPORT_IN);
            cc_current_sapi_user = call().user_sapi;
            cc_current_conn_id = call().conn_id;
            cc_call_clear();
            p_cc_uui = nullptr;
            return RES_CONSUMED;
        }
        cc_snd_to_user(ACU_CONN_IN);
        if (na.in_behaviour & CC_IN_ALERT_IN_R)
            send_alert_r();
    } else if (cc_setup_report_in) {
        // Only reported, and the user is not on the call sapi: nothing to
        // offer; the context is freed.
        cc_call_clear();
        return RES_CONSUMED;
    }
    if (call().uui_allowed == 1) {
        p_cc_uui = p_cc_empty_string;
        cc_uui_size = 0;
    }
    return RES_PASS_ON;
}

void cc_offering_tail(void)
{
    cc_na& na = *p_cc_na;
    p_cc_profile = call().p_profile;
    const uint8_t sl = p_cc_profile ? p_cc_profile->service : 0;
    if (sl == 'P') {
        cc_set_state(6);
        return;
    }
    if (cc_param(CC_PAR_CHAN_IN_ANSWER) == 1) {
        cc_store_chan_id = 1;
        cc_chan_id[0] = call().b_chan;
    }
    const uint16_t w = na.in_behaviour;
    if (cc_param(CC_PAR_OVERLAP_RX) == 1) {
        if ((w & CC_IN_USER_DIGITS) && !cc_sending_complete) {
            cc_snd_to_ns(SETUP_ACK_RQ);
            cc_store_chan_id = 0;
            cc_set_state(6);
            return;
        }
        if (!(w & CC_IN_USER_DIGITS) && (call().state == 100 || call().state == 101)) {
            // The first answer names a channel call control chose, or the
            // network would keep the one it offered; after collected
            // digits the set-up acknowledgement has named it already.
            cc_snd_to_ns(CALL_PROC_RQ);
            cc_store_chan_id = 0;
        }
    }
    const bool voice = sl == 'V';
    if (w & CC_IN_CALL_PROC) {
        cc_snd_to_ns(CALL_PROC_RQ);
        cc_store_chan_id = 0;
    }
    if (((w & CC_IN_ALERT_DATA) && !voice) || ((w & CC_IN_ALERT_VOICE) && voice)) {
        cc_snd_to_ns(ALERT_RQ);
        cc_store_chan_id = 0;
    }
    if (call().class_ == 'V' && p_cc_profile && p_cc_profile->b_switch == 1 && call().p_service)
        cc_b_switch(call().b_chan, call().p_service->f[SV_B_CLASS]);
    if (((w & CC_IN_CONN_DATA) && !voice) || ((w & CC_IN_CONN_VOICE) && voice)) {
        cc_snd_to_ns(CONN_RS);
        cc_set_state(8);
    } else {
        cc_set_state(6);
    }
}

void cc_collect_digits(void)
{
    cc_sending_complete = cc_get_ie(INFO_IN, IE_SENDING_COMPLETE) == CC_PRESENT;
    cc_call& c = call();
    if (cc_get_ie(INFO_IN, IE_CALLED_NB) == CC_PRESENT || cc_sending_complete) {
        if (const uint8_t* s = cc_p_str(INFO_IN, IE_CALLED_NB)) {
            uint8_t n = cc_lgth_str(INFO_IN, IE_CALLED_NB);
            for (uint8_t i = 0; i < n && s[i] && c.digit_nb < CC_CALLED_NB_MAX; ++i)
                c.called_digits[c.digit_nb++] = char(s[i]);
            c.called_digits[c.digit_nb] = 0;
        }
    }
    if (c.digit_nb == 0 && !cc_sending_complete)
        return;
    p_called_nb = reinterpret_cast<uint8_t*>(c.called_digits);
    cc_called_nb_size = uint8_t(c.digit_nb + 1);
    p_called_sub_add = c.called_sub_add_size ? reinterpret_cast<uint8_t*>(c.called_sub_add) : nullptr;
    cc_called_sub_add_size = c.called_sub_add_size;
    if (c.digit_nb >= 1)
        cc_set_state(101);
    message* held = c.p_held_msg;
    c.p_held_msg = nullptr;
    if (c.user_sapi != ACU_SAPI_CALL || !held) {
        free_msg(held);
        cc_offering_tail();
        return;
    }
    // A fresh ACU_CONN_IN from the held one's fixed part and calling
    // address, with the collected number and this INFO_IN's display.
    uint8_t* old = msg_data(held);
    const uint8_t calling_size = reinterpret_cast<acu_conn_in*>(old)->calling_size;
    char called[CC_CALLED_NB_MAX + CC_SUB_ADD_MAX + 3];
    uint8_t called_size = address_of(called, p_called_nb, p_called_sub_add);
    p_cc_uui = nullptr;
    uint8_t* area = cc_alloc_data(conn_in_size(calling_size, called_size, false));
    std::memcpy(area, old, sizeof(acu_conn_in) + calling_size);
    free_msg(held);
    finish_conn_in(area, called, called_size, false);
    if (cc_address_filtering(1) >= 0) {
        cc_snd_to_user(ACU_CONN_IN);
        send_alert_r();
        cc_offering_tail();
    } else {
        cc_is_tr6() ? cc_set_ns_error(3, 10) : cc_set_ns_error(1, 3);
    }
}

} // extern "C"
