// Call control: reception of every message, screening of incoming calls,
// and the address routines the other steps share.
#include <cstring>

#include "stack/cc/cc_int.h"
#include "stack/l4intf/l4i_log.h"
#include "stack/services/entity.h"

extern "C" {

uint8_t  from_id = 0, from_sapi = 0, event_id_cc = 0;
uint16_t cc_event_id = 0;
uint8_t  cc_other_conn_id = 0;
uint8_t* p_cc_data = nullptr;

uint8_t  cc_chan_id[2] = {0, 0};
uint8_t  cc_chan_excl = 0, cc_store_chan_id = 0, cc_chan_id_from_user = 0, cc_restart_indicator = 0;
uint8_t* p_cc_uui = nullptr;
uint8_t  cc_uui_size = 0;
uint8_t* p_cc_facility = nullptr;
uint8_t  cc_facility_size = 0;
uint8_t  cc_spf_facility_action = 0, cc_spf_facility_code = 0;
uint32_t cc_charging_value = 0;
uint8_t  cc_charging_type = 255, cc_charging_period = 0, cc_charging_multi = 0;
uint8_t  cc_setup_report_in = 0;
uint8_t  cc_interworking = 0;

uint8_t  cc_display_instance_nb = 0;
uint8_t  cc_display_size[5];
uint8_t* p_cc_display[5];
uint8_t  cc_display_type[5];
uint16_t cc_display_total_size = 0;

uint8_t* p_called_nb = nullptr;
uint8_t  cc_called_nb_size = 0;
uint8_t* p_called_sub_add = nullptr;
uint8_t  cc_called_sub_add_size = 0;

char*   p_rq_address = nullptr;
char*   p_rq_subaddress = nullptr;
char*   p_calling_address = nullptr;
char*   p_calling_subaddress = nullptr;
uint8_t cc_sending_complete = 0;
char*   p_call_id = nullptr;
uint8_t cc_call_appear = 0;
uint8_t cc_button_type = 0, cc_module_nb = 0, cc_button_nb = 0, cc_switchhook = 0;
uint8_t p_cc_empty_string[1] = {0};

} // extern "C"

namespace {

// Display texts passed on per message: the ACU areas that carry them
// must stay within one buffer whatever the network sends.
constexpr uint16_t CC_DISPLAY_ROOM = 320;

// The called subaddress kept for the message: NUL-ended, a leading 'P'
// dropped. A string without its NUL is copied so that the NUL can be
// added without writing past the network's data.
char called_sub_copy[CC_SUB_ADD_MAX + 2];

void take_called_sub_add(uint8_t code)
{
    cc_called_sub_add_size = cc_take_sub_add(code, IE_CALLED_SUB, called_sub_copy);
    p_called_sub_add = cc_called_sub_add_size ? reinterpret_cast<uint8_t*>(called_sub_copy) : nullptr;
}

void read_display(uint8_t code)
{
    cc_display_instance_nb = 0;
    cc_display_total_size = 0;
    for (int i = 0; i < 5; ++i) {
        cc_display_size[i] = 0;
        cc_display_type[i] = 0;
        p_cc_display[i] = nullptr;
    }
    if (cc_get_ie(code, IE_DISPLAY) != CC_PRESENT)
        return;
    uint8_t n = cc_remaining_instance(code, IE_DISPLAY);
    cc_display_instance_nb = n;
    uint8_t last = 0;
    bool stepping = true;
    for (uint8_t i = 0; i < n && i < 5; ++i) {
        if (stepping) {
            last = cc_lgth_str(code, IE_DISPLAY);
            if (last != 0) {
                p_cc_display[i] = cc_p_str(code, IE_DISPLAY);
                // The texts go to the user without the NUL of a character string.
                if (p_cc_display[i] && p_cc_display[i][last - 1] == 0)
                    --last;
                uint8_t t = cc_get_val(code, IE_DISPLAY, FLD_DISPLAY_TYPE);
                cc_display_type[i] = t == 255 ? 0 : t;
                cc_next_instance(code, IE_DISPLAY);
            } else {
                stepping = false;
            }
        }
        uint8_t size = stepping ? last : 0;
        if (cc_display_total_size + size > CC_DISPLAY_ROOM) {
            size = 0;
            p_cc_display[i] = nullptr;
        }
        cc_display_size[i] = size;
        cc_display_total_size = uint16_t(cc_display_total_size + size);
    }
}

void reset_message_values()
{
    cc_spf_facility_action = 0;
    cc_facility_size = 0;
    p_cc_facility = nullptr;
    p_cc_uui = nullptr;
    cc_uui_size = 0;
    cc_chan_id[0] = cc_chan_id[1] = 0;
    cc_store_chan_id = 0;
    cc_chan_excl = 0;
    cc_chan_id_from_user = 0;
    cc_charging_value = 0;
    cc_charging_type = 255;
    cc_charging_period = 0;
    cc_charging_multi = 0;
    p_cc_call = nullptr;
    cc_setup_report_in = 0;
    cc_display_instance_nb = 0;
    cc_display_total_size = 0;
    std::memset(cc_display_size, 0, sizeof cc_display_size);
    p_called_nb = nullptr;
    cc_called_nb_size = 0;
    p_called_sub_add = nullptr;
    cc_called_sub_add_size = 0;
}

uint8_t reject_busy_conn_id()
{
    // The call that holds the conn_id lives on: the user hears of the
    // refusal as ACU_ERR_IN, not as a release of that call.
    if (from_sapi == ACU_SAPI_CALL)
        cc_snd_acu_err_in(p_cc_call->prev_state ? ACU_RET_ADDRESS : ACU_RET_DIALLING, event_id_cc);
    else if (from_sapi == 0)
        cc_is_tr6() ? cc_set_ns_error(3, 11) : cc_set_ns_error(1, 1);
    p_cc_call = nullptr;
    return RES_FAILED;
}

// Call look-up: a busy call with the message's conn_id.
uint8_t look_up_call()
{
    for (cc_access_first_call(0); p_cc_call; cc_access_next_call(0))
        if (p_cc_call->state != 0 && p_cc_call->conn_id == cc_current_conn_id) {
            p_cc_profile = p_cc_call->p_profile;
            cc_current_ent_user = p_cc_call->user_ent;
            cc_current_sapi_user = p_cc_call->user_sapi;
            return RES_DONE;
        }
    if (from_sapi == ACU_SAPI_CALL)
        cc_set_acu_error(ACU_RET_ADDRESS);
    return RES_FAILED;
}

// Completion of a call allocation.
uint8_t complete(const cc_profile* prof, const cc_service* svc, uint8_t user_ent, uint8_t user_sapi)
{
    if (!cc_setup_report_in) {
        p_cc_call->p_profile = prof;
        p_cc_call->p_service = svc;
        p_cc_call->class_ = svc ? cc_service_to_class(svc->f[SV_LETTER]) : 'D';
        p_cc_profile = prof;
    }
    p_cc_call->user_ent = user_ent;
    p_cc_call->user_sapi = user_sapi;
    cc_current_ent_user = user_ent;
    cc_current_sapi_user = user_sapi;
    return RES_DONE;
}

// Call allocation for ACU_CONN_RQ, ACU_RESUME_RQ, ACU_FACILITY_RQ ('a').
uint8_t allocate_for_user()
{
    uint8_t r = cc_access_conn_id(cc_current_conn_id);
    if (r == RES_DONE) {
        if (event_id_cc == ACU_FACILITY_RQ)
            return look_up_call();
        if (event_id_cc == ACU_RESUME_RQ && cc_param(CC_PAR_SUSPEND) == 1) {
            cc_current_ent_user = from_id;
            cc_current_sapi_user = ACU_SAPI_CALL;
            cc_alloc_data(sizeof(acu_resume_co))[0] = RES_FAILED;
            cc_snd_to_user(ACU_RESUME_CO);
            p_cc_call = nullptr;
            return RES_FAILED;
        }
        return reject_busy_conn_id();
    }
    if (!p_cc_call) {
        cc_set_acu_error(ACU_RET_ADDRESS);
        return RES_FAILED;
    }
    if (event_id_cc == ACU_FACILITY_RQ) {
        p_cc_call->user_ent = from_id;
        p_cc_call->user_sapi = ACU_SAPI_CALL;
        cc_current_sapi_user = ACU_SAPI_CALL;
        return RES_DONE;
    }
    uint8_t letter = msg_data_size(p_rcv_msg_cc) > 2 ? p_cc_data[2] : 0;
    const cc_profile* prof = cc_access_profile(letter);
    const cc_service* svc = prof ? cc_access_service(prof->service) : nullptr;
    if (!prof || !svc) {
        cc_set_acu_error(ACU_RET_SERVICE);
        p_cc_call = nullptr;
        return RES_FAILED;
    }
    return complete(prof, svc, from_id, ACU_SAPI_CALL);
}

uint8_t reroute(uint8_t entity)
{
    message* m = p_rcv_msg_cc;
    // Network signalling leaves bytes 36 to 39 free in every CONN_IN; an
    // inline body that starts lower is moved up when it can be.
    if (!msg_buffer(m) && m->data_offset < 40) {
        if (40 + m->data_size > read_message_lgth())
            return RES_FAILED;
        std::memmove(msg_block(m) + 40, msg_inline_data(m), m->data_size);
        m->data_offset = 40;
    }
    msg_block(m)[36] = 0;
    msg_block(m)[37] = entity;
    m->from = ENT_CC;
    m->to = ENT_NS;
    m->code = REROUTE_RQ;
    p_rcv_msg_cc = nullptr;
    o_send_message(m);
    return RES_CONSUMED;
}

uint8_t screen_conn_in()
{
    cc_na& na = *p_cc_na;
    cc_current_sapi_user = na.user_sapi;
    cc_reset_temp_layer_1_info();
    cc_interworking = 0;
    uint8_t service = p_cc_uchar_fct_table ? p_cc_uchar_fct_table[0].f(0) : 'U';
    uint8_t cls = cc_service_to_class(service);
    if (service == 'D' && na.force56 == 1) {
        service = 'K';
        log(8, "cc_state: forcing data service to 56KBPS\n");
    }
    if (cc_param(CC_PAR_CALLED_SUB) == 1)
        take_called_sub_add(CONN_IN);
    if (na.cli == 1) {
        uint8_t ind = cc_get_val(CONN_IN, IE_CALLING_NB, FLD_SCREENING);
        if (check_cli(ind) != RES_DONE)
            return RES_FAILED;
    }
    if (cc_get_ie(CONN_IN, IE_CALLED_NB) == CC_PRESENT) {
        p_called_nb = cc_p_str(CONN_IN, IE_CALLED_NB);
        cc_called_nb_size = cc_lgth_str(CONN_IN, IE_CALLED_NB);
    }
    if (cc_is_tr6() && p_called_nb && cc_strlen(reinterpret_cast<char*>(p_called_nb)) == 2)
        log(0, "cc_rcv:  received incoming call, EAZ (%s)\n", reinterpret_cast<char*>(p_called_nb));
    cc_chan_id[0] = cc_read_chan_id(CONN_IN);

    bool retry = false;
    int idx = 0;
    for (;;) {
        int j = cc_address_filtering(++idx);
        if (j < 0) {
            if (retry)
                break;   // rejection below
            cc_is_tr6() ? cc_set_ns_error(3, 10) : cc_set_ns_error(1, 3);
            return RES_FAILED;
        }
        const cc_lnb& e = na.lnb[j];
        if (e.reroute_ent != 0 && e.reroute_ent != p_rcv_msg_cc->to)
            return reroute(e.reroute_ent);
        uint8_t r = cc_access_conn_id(cc_current_conn_id);
        if (r == RES_DONE)
            return reject_busy_conn_id();
        if (!p_cc_call)
            return RES_FAILED;   // no free context: the call is dropped
        p_cc_call->lnb_idx = uint8_t(j);
        const cc_service* svc = get_p_cc_service('S', service);
        if (!svc && j != 0) {
            svc = get_p_cc_service('C', cls);
            if (svc)
                cls = cc_service_to_class(svc->f[SV_LETTER]);
        }
        if (svc)
            return complete(p_cc_profile, svc, e.user_ent, na.user_sapi);
        if (j == 0)
            break;
        retry = true;
        idx = j;
    }
    // Rejection: reported to the user, cleared towards the network.
    cc_setup_report_in = 1;
    cc_set_ns_error(cc_param(CC_PAR_REJ_CLASS), cc_param(CC_PAR_REJ_VALUE));
    if (!p_cc_call) {
        if (cc_access_conn_id(cc_current_conn_id) == RES_DONE || !p_cc_call)
            return RES_FAILED;
        p_cc_call->lnb_idx = 0;
    }
    p_cc_call->p_profile = nullptr;
    p_cc_call->p_service = nullptr;
    return complete(nullptr, nullptr, na.lnb[p_cc_call->lnb_idx].user_ent, na.user_sapi);
}

} // namespace

extern "C" {

uint8_t cc_take_sub_add(uint8_t code, uint8_t letter, char* dst)
{
    if (cc_get_ie(code, letter) != CC_PRESENT)
        return 0;
    const uint8_t* s = cc_p_str(code, letter);
    uint8_t n = cc_lgth_str(code, letter);
    if (!s)
        return 0;
    while (n > 0 && s[n - 1] == 0)   // a character string's length counts its NUL
        --n;
    if (n > 0 && s[0] == 'P') {
        ++s;
        --n;
    }
    if (n > CC_SUB_ADD_MAX)
        n = CC_SUB_ADD_MAX;
    std::memcpy(dst, s, n);
    dst[n] = 0;
    return uint8_t(n + 1);
}

uint8_t check_cli(uint8_t indicator)
{
    if (indicator == 1 || indicator == 3) {
        log(1, "verified cli, screening indicator= %x\n", indicator);
        return RES_DONE;
    }
    log(1, "incoming call rejected, failed cli verification, screening indicator= %x\n", indicator);
    return RES_FAILED;
}

uint16_t cc_strlen(const char* s)
{
    uint16_t n = 0;
    if (s)
        while (s[n] && n < 0xFFFF)
            ++n;
    return n;
}

uint8_t strcmp_reverse(const char* a, const char* b)
{
    uint8_t la = uint8_t(cc_strlen(a)), lb = uint8_t(cc_strlen(b));
    if (la == 0 || lb == 0)
        return RES_FAILED;
    uint8_t n = la < lb ? la : lb;
    for (uint8_t i = 1; i <= n; ++i)
        if (a[la - i] != b[lb - i])
            return RES_FAILED;
    return RES_DONE;
}

uint8_t cc_test_address_match(int entry)
{
    const cc_lnb& e = p_cc_na->lnb[entry];
    if (e.number[0]) {
        if (!p_called_nb || strcmp_reverse(e.number, reinterpret_cast<char*>(p_called_nb)) != RES_DONE)
            return RES_FAILED;
    }
    if (e.sub_add[0]) {
        if (!p_called_sub_add || strcmp_far(e.sub_add, reinterpret_cast<char*>(p_called_sub_add)) != 0)
            return RES_FAILED;
    }
    return RES_DONE;
}

int cc_address_filtering(int start)
{
    for (int i = start; i < p_cc_na->lnb_nb && i < CC_LNB_NB; ++i)
        if (cc_test_address_match(i) == RES_DONE && cc_test_chan_id_match(i) == RES_DONE)
            return i;
    if (p_cc_na->lnb[0].priority != 255 && cc_test_address_match(0) == RES_DONE &&
        cc_test_chan_id_match(0) == RES_DONE)
        return 0;
    return -1;
}

void cc_decode_address(char** address, char** subaddress)
{
    *subaddress = nullptr;
    char* s = *address;
    if (!s)
        return;
    char* w = s;
    char* r = s;
    for (; *r && *r != ','; ++r)
        if ((*r >= '0' && *r <= '9') || *r == '*' || *r == '#')
            *w++ = *r;
    if (*r == ',') {
        char* sub = r + 1;
        if (w == s) {
            // No number: the subaddress starts the string.
            std::memmove(s, sub, std::strlen(sub) + 1);
            *address = nullptr;
            *subaddress = *s ? s : nullptr;
            return;
        }
        *w = 0;
        *subaddress = *sub ? sub : nullptr;
        return;
    }
    *w = 0;
}

void cc_build_address(const char* nb, const char* sub, char* dst)
{
    uint16_t n = move_str_far(dst, nb ? nb : "", CC_CALLED_NB_MAX + 1);
    if (n == 0) {
        dst[0] = 0;
        n = 1;
    }
    if (sub && *sub) {
        dst[n - 1] = ',';
        move_str_far(dst + n, sub, CC_SUB_ADD_MAX + 1);
    }
}

uint8_t cc_rcv(void)
{
    message* m = p_rcv_msg_cc;
    // The readers index a primitive body by its offset bytes (up to 255
    // and beyond); a body that came inline is moved into a buffer first.
    if (m->from == ENT_NS && m->sapi == 0 && m->code != NS_ERR_IN && !msg_buffer(m)) {
        buffer* b = alloc_buffer();
        std::memset(buf_data(b), 0, uint16_t(read_buffer_lgth() - BUFFER_HEADER_SIZE));
        std::memcpy(buf_data(b), msg_inline_data(m), m->data_size);
        b->data_size = m->data_size;
        m->data_size = 0;
        attach_buffer(m, b);
        p_buffer_cc = b;
    }
    p_cc_data = msg_data(m);
    from_id = m->from;
    from_sapi = m->sapi;
    cc_current_nai = m->nai;
    cc_current_conn_id = cc_other_conn_id = m->conn_id;
    event_id_cc = m->code;
    cc_event_id = ev(from_sapi, event_id_cc);
    cc_current_ent_user = from_id;
    cc_current_sapi_user = from_sapi;
    reset_message_values();

    bool known = cc_access_na(m->nai) == RES_DONE;
    if (known)
        cc_build_p_table();
    if (from_sapi != 0 && from_sapi != ACU_SAPI_MGT && from_sapi != ACU_SAPI_CALL)
        return from_sapi == 'X' || from_sapi == 'x' ? RES_DONE : RES_FAILED;
    if (!known) {
        if (from_sapi == ACU_SAPI_CALL)
            cc_set_acu_error(ACU_RET_ADDRESS);
        return RES_FAILED;
    }
    if (from_id == ENT_NS && from_sapi == 0) {
        p__offset = p__start = p_cc_data;
        read_display(event_id_cc);
    }

    switch (cc_event_id) {
    case ev(0, CONN_IN):
        return screen_conn_in();
    case ev(0, RESTART_IN):
    case ev(ACU_SAPI_MGT, ACU_TEST_RQ):
    case ev(ACU_SAPI_MGT, ACU_FACILITY_RQ):
    case ev(ACU_SAPI_CALL, ACU_INIT_RQ):
    case ev(ACU_SAPI_CALL, ACU_SETPARM_RQ):
        return RES_DONE;
    case ev(0, FAC_CO):
        if (cc_param(CC_PAR_FACILITY) == 1)
            return RES_DONE;
        break;
    case ev(0, SPF_FACILITY_CO):
        if (cc_current_conn_id == ACU_MGT_CONN_ID)
            return RES_DONE;
        break;
    case ev(ACU_SAPI_CALL, ACU_CONN_RQ):
    case ev(ACU_SAPI_CALL, ACU_RESUME_RQ):
    case ev(ACU_SAPI_CALL, ACU_FACILITY_RQ):
        // The management connection is never a call.
        if (cc_current_conn_id == ACU_MGT_CONN_ID) {
            cc_set_acu_error(ACU_RET_ADDRESS);
            return RES_FAILED;
        }
        return allocate_for_user();
    default:
        break;
    }
    if (from_sapi == ACU_SAPI_MGT)
        return RES_FAILED;
    return look_up_call();
}

} // extern "C"
