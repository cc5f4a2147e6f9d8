// Call control: sending to network signalling and to the user, the error
// recorded while a message is handled, call-context operations, the
// primitive writer step, display and charging.
#include <cstring>

#include "stack/cc/cc_int.h"
#include "stack/services/entity.h"

extern "C" {

uint8_t cc_error_to = 'n', cc_error_sapi = 0, cc_error_class = 0, cc_error_value = 0;

uint8_t* p__start = nullptr;
uint8_t* p__offset = nullptr;
uint8_t* p__val = nullptr;

uint8_t cc_snd_to_ns(uint8_t code)
{
    if (p_cc_call) {
        p_cc_call->last_to_ns = code;
        if (p_rcv_msg_cc && p_rcv_msg_cc->from == p_cc_call->user_ent)
            p_cc_call->last_from_user = p_rcv_msg_cc->code;
    }
    uint8_t r = p_cc_uchar_fct_1p_table ? p_cc_uchar_fct_1p_table[0].f(code) : RES_FAILED;
    if (r == RES_DONE && p_snd_msg_cc) {
        message* m = p_snd_msg_cc;
        p_snd_msg_cc = nullptr;
        p_buffer_cc = nullptr;
        o_send_message(m);
        return RES_DONE;
    }
    // Not built: the new message and its buffer go back.
    if (p_snd_msg_cc) {
        if (p_buffer_cc && msg_buffer(p_snd_msg_cc) != p_buffer_cc)
            free_buffer(p_buffer_cc);
        free_msg(p_snd_msg_cc);
    } else if (p_buffer_cc && (!p_rcv_msg_cc || msg_buffer(p_rcv_msg_cc) != p_buffer_cc)) {
        free_buffer(p_buffer_cc);
    }
    p_snd_msg_cc = nullptr;
    p_buffer_cc = nullptr;
    if (cc_current_sapi_user == ACU_SAPI_CALL && p_cc_call) {
        cc_snd_acu_err_in('j', p_rcv_msg_cc ? p_rcv_msg_cc->code : 0);
        return RES_FAILED;
    }
    return RES_FAILED;
}

uint8_t* cc_alloc_data(uint16_t size)
{
    free_msg(p_snd_msg_cc);
    p_snd_msg_cc = alloc_msg();
    p_buffer_cc = nullptr;
    uint8_t* area;
    if (size > uint16_t(read_message_lgth() - MESSAGE_HEADER_SIZE)) {
        buffer* b = alloc_buffer();
        if (size > uint16_t(read_buffer_lgth() - BUFFER_HEADER_SIZE))
            trap(401, "cc_alloc_data: size");
        attach_buffer(p_snd_msg_cc, b);
        b->link_count = 1;
        b->data_size = size;
        p_snd_msg_cc->frag_size = size;
        p_buffer_cc = b;
        area = buf_data(b);
    } else {
        p_snd_msg_cc->data_size = uint8_t(size);
        area = msg_inline_data(p_snd_msg_cc);
    }
    std::memset(area, 0, size);
    return area;
}

void cc_snd_to_user(uint8_t code)
{
    message* m = p_snd_msg_cc;
    if (!m)
        return;
    m->from = ENT_CC;
    m->to = cc_current_ent_user;
    m->code = code;
    m->nai = cc_current_nai;
    m->sapi = cc_current_sapi_user;
    m->conn_id = cc_current_conn_id;
    if (buffer* b = msg_buffer(m)) {
        b->link_count = 1;
        m->frag_size = b->data_size;
    }
    p_snd_msg_cc = nullptr;
    p_buffer_cc = nullptr;
    if (entity_to_server_access(m->to) == 255) {   // no such entity: nobody to tell
        free_msg(m);
        return;
    }
    o_send_message(m);
}

void cc_retransmit_to_user(uint8_t code)
{
    message* m = p_rcv_msg_cc;
    if (!m)
        return;
    m->from = ENT_CC;
    m->to = cc_current_ent_user;
    m->code = code;
    p_rcv_msg_cc = nullptr;
    p_buffer_cc = nullptr;
    if (entity_to_server_access(m->to) == 255) {
        free_msg(m);
        return;
    }
    o_send_message(m);
}

void cc_snd_acu_progress_in(uint8_t ch, uint8_t indicator)
{
    uint16_t size = uint16_t(sizeof(acu_progress_in) + cc_display_total_size);
    uint8_t* area = cc_alloc_data(size);
    auto* d = reinterpret_cast<acu_progress_in*>(area);
    d->indicator = indicator;
    d->chan_given = ch != 0;
    d->nai = cc_current_nai;
    d->b_chan = ch;
    // The cause is read only from a PROGRESS_IN: the other primitives that
    // lead here have no cause in that slot.
    if (event_id_cc == PROGRESS_IN && from_sapi == 0 && cc_get_ie(PROGRESS_IN, IE_CAUSE) == CC_PRESENT)
        d->cause = cc_cause_byte(PROGRESS_IN);
    cc_store_display(&d->display, area + sizeof(acu_progress_in), area);
    cc_snd_to_user(ACU_PROGRESS_IN);
}

void cc_snd_acu_err_in(uint8_t letter, uint8_t value)
{
    auto* d = reinterpret_cast<acu_err_in*>(cc_alloc_data(sizeof(acu_err_in)));
    d->cause = letter;
    d->diagnostic = value;
    cc_snd_to_user(ACU_ERR_IN);
}

void cc_snd_to_mph(uint8_t code)
{
    message* m = p_snd_msg_cc;
    p_snd_msg_cc = nullptr;
    p_buffer_cc = nullptr;
    if (!m)
        return;
    if (entity_to_server_access(ENT_MPH) == 255 || !p_cc_na) {
        free_msg(m);
        return;
    }
    m->from = ENT_CC;
    m->to = ENT_MPH;
    m->nai = p_cc_na->ph_nai;
    m->sapi = 254;
    m->conn_id = 0;
    m->code = code;
    o_send_message(m);
}

void cc_set_ns_error(uint8_t cls, uint8_t value)
{
    cc_error_to = ENT_NS;
    cc_error_sapi = 0;
    cc_error_class = cls;
    cc_error_value = value;
}

void cc_set_acu_error(uint8_t ret)
{
    cc_error_to = cc_current_ent_user;
    cc_error_sapi = ACU_SAPI_CALL;
    cc_error_value = ret;
}

void cc_set_error(uint8_t sapi, uint8_t cls, uint8_t value, uint8_t ret)
{
    if (sapi == 0)
        cc_set_ns_error(cls, value);
    else if (sapi == ACU_SAPI_CALL)
        cc_set_acu_error(ret);
}

void cc_error_process(void)
{
    cc_current_ent_user = cc_error_to;
    cc_current_sapi_user = cc_error_sapi;
    cc_error_to = 'n';
    if (cc_error_sapi == 0) {
        cc_snd_to_ns(CLEAR_RQ);
    } else if (cc_error_sapi == ACU_SAPI_CALL) {
        auto* d = reinterpret_cast<acu_clear_co*>(cc_alloc_data(sizeof(acu_clear_co)));
        d->ret_code = cc_error_value;
        d->cause = ACU_NO_CAUSE;
        cc_snd_to_user(ACU_CLEAR_CO);
    }
}

void cc_call_clear(void)
{
    if (!p_cc_call)
        return;
    cc_reset_b_chan();
    cc_call& c = *p_cc_call;
    c.state = c.prev_state = 0;
    c.lnb_idx = 0;
    c.b_chan = 0;
    c.shares_b = 0;
    c.pending_fac = 0;
    std::memset(c.layer_1_info, 0xFF, 5);
    // A message kept for digit collection goes with the call.
    if (c.p_held_msg) {
        free_msg(c.p_held_msg);
        c.p_held_msg = nullptr;
    }
}

void cc_set_state(uint8_t s)
{
    if (!p_cc_call)
        return;
    p_cc_call->prev_state = p_cc_call->state;
    p_cc_call->state = s;
}

void cc_retrieve_previous_state(void)
{
    if (!p_cc_call)
        return;
    p_cc_call->state = p_cc_call->prev_state;
    if (p_cc_call->state == 0) {
        auto* d = reinterpret_cast<acu_clear_co*>(cc_alloc_data(sizeof(acu_clear_co)));
        d->ret_code = ACU_RET_INTERNAL;
        d->cause = ACU_NO_CAUSE;
        cc_snd_to_user(ACU_CLEAR_CO);
        p_cc_profile = p_cc_call->p_profile;
        cc_call_clear();
    }
}

uint8_t ns_int_set_offset(uint8_t slot)
{
    uint8_t* link = p__offset + slot;
    while (*link != 0)
        link = p__start + *link;
    while ((p__val - p__start) & 3)
        ++p__val;
    ptrdiff_t off = p__val - p__start;
    if (off > 255)
        trap(400, "ns_int_set_offset");
    *p__val = 0;
    *link = uint8_t(off);
    return slot;
}

void ns_int_init_ctx_rq_rs(uint8_t n, uint8_t* area)
{
    p__start = p__offset = area;
    p__val = area + n;
    std::memset(area, 0, n);
}

// ---------------------------------------------------------------------------

void cc_store_display(acu_display_block* block, uint8_t* text_area, const uint8_t* data_start)
{
    std::memset(block, 0, sizeof *block);
    uint8_t n = cc_display_instance_nb > 5 ? 5 : cc_display_instance_nb;
    block->display_nb = n;
    uint16_t at = 0;
    for (uint8_t i = 0; i < n; ++i) {
        block->display_type[i] = cc_display_type[i];
        block->display_size[i] = cc_display_size[i];
        if (cc_display_size[i] == 0 || !p_cc_display[i])
            continue;
        // The caller sized the area with cc_display_total_size, the sum of
        // these sizes, so every text fits.
        std::memcpy(text_area + at, p_cc_display[i], cc_display_size[i]);
        block->text_addr[i] = uint32_t(text_area + at - data_start);
        at = uint16_t(at + cc_display_size[i]);
    }
}

void cc_get_charging_value(uint8_t code)
{
    if (cc_get_ie(code, IE_CHARGING) != CC_PRESENT)
        return;
    uint8_t n = cc_lgth_str(code, IE_CHARGING);
    if (n > 3)
        n = 3;
    uint32_t v = 0;
    for (uint8_t i = 0; i < n; ++i)
        v += uint32_t(cc_get_val(code, IE_CHARGING, uint8_t(FLD_CHARGING_VALUE + i))) << (8 * i);
    cc_charging_value = v;
    cc_charging_type = cc_get_val(code, IE_CHARGING, FLD_CHARGING_TYPE);
    cc_charging_period = cc_get_val(code, IE_CHARGING, FLD_CHARGING_PERIOD);
    cc_charging_multi = cc_get_val(code, IE_CHARGING, FLD_CHARGING_MULTI);
}

// Cause byte of a received primitive: class in the high nibble, 255 none.
uint8_t cc_cause_byte(uint8_t code)
{
    uint8_t cls = cc_get_val(code, IE_CAUSE, FLD_CAUSE_CLASS);
    uint8_t val = cc_get_val(code, IE_CAUSE, FLD_CAUSE_VALUE);
    if (cls == 255)
        return ACU_NO_CAUSE;
    return uint8_t(((cls & 0x0F) << 4) | (val & 0x0F));
}

// User information as a NUL-ended string of at most 128 characters; the
// number of bytes written.
uint8_t cc_copy_uui(uint8_t* dst)
{
    uint8_t n = 0;
    if (p_cc_uui)
        while (n < 128 && n < cc_uui_size && p_cc_uui[n])
            ++n;
    if (n)
        std::memcpy(dst, p_cc_uui, n);
    dst[n] = 0;
    return uint8_t(n + 1);
}

} // extern "C"
