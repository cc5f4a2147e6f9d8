// Event processing: the per-event reset, the receive step that finds the
// access, link and call of a message and decodes it, and the hand-over to
// the variant's error handler and call state machine.
#include "stack/l4intf/l4i_log.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_core.h"
#include "stack/ns/ns_err.h"
#include "stack/ns/ns_inst.h"
#include "stack/ns/ns_ssdu.h"
#include "stack/services/entity.h"

namespace {

// Records a fault of the event; every letter used here is fatal in every
// variant's severity table, so the event ends with 3.
uint8_t fault(uint8_t letter, uint8_t value = 0)
{
    error_set(letter, value, 0);
    return RES_FAILED;
}

// A copy of a message and of its buffer, for the second access of a link.
message* copy_message(const message* m)
{
    message* c = alloc_msg();
    const uint8_t lgth = read_message_lgth();
    memcpy_far(c, m, lgth);
    c->p_next = c->p_prior = c->p_server_link = QH_NULL;
    c->p_buffer = QH_NULL;
    if (const buffer* b = msg_buffer(const_cast<message*>(m))) {
        buffer* nb = alloc_buffer();
        memcpy_far(nb, b, read_buffer_lgth());
        nb->p_next = QH_NULL;
        nb->link_count = 1;
        attach_buffer(c, nb);
        c->frag_size = m->frag_size;
    }
    return c;
}

uint8_t find_na_of_dl_message()
{
    message* m = p_rcv_msg_ns;
    const uint8_t ces = ns_processing_broadcast ? saved_ces : m->conn_id;
    // Broadcast data go to the first access of the link, whichever CES it has.
    if (ns_access_dl_na(m->nai, ces) != RES_DONE &&
        (ces != 0 || ns_access_dl_next_na(m->nai, 1) != RES_DONE))
        return RES_FAILED;
    if (!ns_processing_broadcast && m->conn_id == 0 && p_nsna->itf == NS_BRI) {
        ns_na* na = p_nsna;
        if (ns_access_dl_next_na(m->nai, na->ces) == RES_DONE) {
            saved_ces = p_nsna->ces;
            if (p_msg_broadcast) free_msg(p_msg_broadcast);
            p_msg_broadcast = copy_message(m);
        }
        p_nsna = na;
    }
    return RES_DONE;
}

uint8_t rcv_management()
{
    message* m = p_rcv_msg_ns;
    ns_na* na = p_nsna;
    switch (m->code) {
    case NS_EV_RESTART:
        if (ns_var_has_restart()) {
            ns_access_dl_ces(na->ces);
            event_id_ns = NS_EV_RESTART;
            return RES_PASS_ON;
        }
        ns_retransmit('c', ENT_MNS);
        return RES_CONSUMED;
    case 'D':
    case 'd':
        ns_call_ns_ei(m->code, na->ces);
        na->enabled = m->code == 'D';
        return RES_CONSUMED;
    case 'E':
        return RES_CONSUMED;
    case 'F':
        ns_call_ns_ei('F', na->ces);
        return RES_CONSUMED;
    default:
        trap(302, "ns_rcv: management code");
    }
}

// Change of the user entity of a call ('R', on the message of a CONN_IN).
uint8_t rcv_reroute()
{
    message* m = p_rcv_msg_ns;
    // A 16-bit value in front of the inline data of a CONN_IN (byte 36);
    // read either byte order, an entity letter is never 0.
    const uint8_t* b = msg_block(m);
    uint8_t e = b[37] ? b[37] : b[36];
    if (entity_to_server_access(e) == 255) {
        log(1, "ns: reroute to unknown entity %d refused\n", e);
        return RES_CONSUMED;
    }
    p_call->work_a[NS_WA_USER_ENTITY] = e;
    ns_retransmit(NS_PRIM_CONN_IN, e);
    return RES_CONSUMED;
}

uint8_t decode_primitive()
{
    message* m = p_rcv_msg_ns;
    buffer* b = msg_buffer(m);
    uint8_t* data = b ? buf_data(b) : msg_inline_data(m);
    uint16_t size = b ? b->data_size : m->data_size;
    p_ssdu = data;
    p_ssdu_end = data + size;
    p_ssdu_buffer = nullptr;
    return r_ssdu();
}

uint8_t rcv_call_control()
{
    message* m = p_rcv_msg_ns;
    ns_na* na = p_nsna;
    if (congestion_busy())
        return fault('m');

    if (m->conn_id == NS_NO_CALL_CONN_ID) {
        event_id_ns = ssdu_id = m->code;
        if (ns_access_tab_ssdu(m->code) == RES_NO_INDEX)
            return fault('a', m->code);
        if (m->code == 'E') {
            i_call_ref_lgth = 0;
            return decode_primitive();
        }
        if (m->code == 'Y' && ns_var_has_restart()) {
            ns_access_dl_ces(na->ces);
            i_call_ref = 1;
            i_call_ref_lgth = na->call_ref_lgth;
            return decode_primitive();
        }
        return RES_CONSUMED;
    }

    if (ns_access_conn_id(NS_KIND_ALL, m->conn_id) != RES_DONE)
        return fault('l', m->code);
    if (m->code == 'R')
        return rcv_reroute();
    event_id_ns = ssdu_id = m->code;
    if (ns_access_tab_ssdu(m->code) == RES_NO_INDEX)
        return fault('a', m->code);

    if (m->code == 'A' || m->code == 'I' || m->code == 'L') {
        if (p_call->state != NS_CALL_FREE && p_call->state != NS_CALL_WAIT_DL) {
            p_call = nullptr;
            return fault('g', m->code);
        }
        if (p_call->state == NS_CALL_FREE && allocate_call(NS_KIND_OUT, m->conn_id) != RES_DONE)
            return fault(error_type, m->code);
        if (!na->enabled) {
            p_nsdl = nullptr;
            i_call_ref = p_call->call_ref;
            i_call_ref_lgth = uint8_t(p_call->call_ref_lgth);
            reset_ie_i(0);
            set_i_cause(10, 2, nullptr);
            ns_snd_cc(NS_PRIM_CLEAR_CO);
            call_clear();
            return RES_CONSUMED;
        }
        switch (ns_establish_dl()) {
        case RES_FAILED:
            p_call = nullptr;
            return fault('g', m->code);
        case RES_CONSUMED:
            return RES_CONSUMED;
        default:
            break;
        }
    } else {
        if (p_call->state == NS_CALL_FREE)
            return fault('k', m->code);
        if (ns_access_dl_ces(p_call->dl_ces) != RES_DONE)
            trap(328, "ns_rcv");
    }
    i_call_ref = p_call->call_ref;
    i_call_ref_lgth = na->itf == NS_BRI ? 1 : 2;
    return decode_primitive();
}

} // namespace

extern "C" {

uint8_t ns_rcv(void)
{
    message* m = p_rcv_msg_ns;
    const uint8_t from = m->from;
    i_entity_origination = from;

    if (from == ENT_DL || from == ENT_DL_D) {
        if (find_na_of_dl_message() != RES_DONE) {
            p_nsna = nullptr;
            return fault('Y');
        }
    } else if (ns_access_na(m->nai) != RES_DONE) {
        if (from == ENT_MNS || from == ENT_TI)
            return RES_CONSUMED;
        return fault('i', m->code);
    }
    if (ns_build_p_table() != RES_DONE)
        trap(305, "ns_rcv: tables");

    if (from == ENT_MNS && m->code == 'G')
        return ns_rcv_replay();
    switch (from) {
    case ENT_MNS: return rcv_management();
    case ENT_TI: return ns_rcv_timer();
    case ENT_DL:
    case ENT_DL_D: return ns_rcv_dl();
    default: return rcv_call_control();
    }
}

void ns_process(void)
{
    ns_codec_reset_event();
    nb_error = 0;
    ns_fatal_error_flag = 0;
    p_call = nullptr;
    p_nsdl = nullptr;
    i_call_ref = 0;
    i_call_ref_lgth = 0;
    spdu_id = 255;
    ssdu_id = 0;
    ie_codeset = 255;
    ie_id = 255;
    ie_instance = 0;
    nb_status_sent = 0;
    event_id_ns = 0;

    uint8_t r = ns_rcv();
    if (nb_error != 0) r = RES_FAILED;
    ret_code_ns = r;
    i_ie_x = 0;
    switch (r) {
    case RES_DONE:
    case RES_PASS_ON:
        ns_call_csc();
        break;
    case RES_FAILED:
        if (ns_call_error_handler() != RES_CONSUMED)
            ns_call_csc();
        break;
    default:
        break;
    }
    ns_state = p_call ? p_call->state : 0;
}

} // extern "C"
