// Everything network signalling sends: messages as data for the data link,
// requests to the data link, primitives and error reports to call control,
// reports to management; the hold queues of a data link that is not up,
// and their replay once it is.
//
// Messages and primitives are encoded into a fresh buffer, never into the
// received one: the element instances of the event may still point at the
// received data while the answer is written.
#include <cstring>

#include "stack/l4intf/l4i_log.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_core.h"
#include "stack/ns/ns_err.h"
#include "stack/ns/ns_inst.h"
#include "stack/ns/ns_ssdu.h"
#include "stack/services/entity.h"

namespace {

ns_dlci* dlci_of(uint8_t ces)
{
    for (ns_dl_node* n = p_nsna ? p_nsna->first_dl : nullptr; n; n = n->next)
        if (n->dlci.ces == ces)
            return &n->dlci;
    return nullptr;
}

// Message type of an encoded message (after the discriminator and the
// call reference), 0 when the data are too short.
uint8_t msg_type_of(message* m)
{
    uint16_t size = msg_data_size(m);
    uint8_t* d = msg_data(m);
    if (size < 2) return 0;
    uint8_t l = d[1] & 0x0F;
    return size > uint16_t(2 + l) ? d[2 + l] : 0;
}

void queue_append(message*& head, message*& tail, message* m)
{
    msg_set_next(m, nullptr);
    if (tail) msg_set_next(tail, m); else head = m;
    tail = m;
}

message* queue_pop(message*& head, message*& tail)
{
    message* m = head;
    if (!m) return nullptr;
    head = msg_next(m);
    if (!head) tail = nullptr;
    msg_set_next(m, nullptr);
    return m;
}

void queue_free(message*& head, message*& tail)
{
    while (message* m = queue_pop(head, tail))
        free_msg(m);
}

void set_header(message* m, uint8_t to, uint8_t nai, uint8_t sapi, uint8_t conn_id, uint8_t code)
{
    m->from = ENT_NS;
    m->to = to;
    m->nai = nai;
    m->sapi = sapi;
    m->conn_id = conn_id;
    m->code = code;
}

buffer* copy_buffer(const buffer* b)
{
    buffer* c = alloc_buffer();
    memcpy_far(c, b, read_buffer_lgth());
    c->p_next = QH_NULL;
    c->link_count = 1;
    return c;
}

bool event_from_network()
{
    return i_entity_origination == ENT_DL || i_entity_origination == ENT_DL_D;
}

// Encodes primitive `code` into b. A primitive whose body comes from what
// the network sent is shortened, element by element from the last one
// registered, until it fits; that never stops the daemon.
bool encode_primitive(uint8_t code, buffer* b)
{
    for (;;) {
        p_ssdu = buf_data(b);
        p_ssdu_end = buf_block(b) + read_buffer_lgth();
        p_ssdu_buffer = b;
        uint16_t lgth = 0;
        if (s_ssdu(code, &lgth) == RES_DONE) {
            b->data_size = lgth;
            return true;
        }
        if (!event_from_network())
            trap(310, "ns_snd_cc");
        if (x_ie_i == 0) {
            log(1, "ns: primitive %c does not fit, not sent\n", code);
            return false;
        }
        const ns_ie_i_entry& last = tab_ie_i[x_ie_i - 1];
        log(2, "ns: primitive %c shortened, element %02x left out\n", code, last.id);
        discard_ie_i(last.codeset, last.id);
    }
}

} // namespace

extern "C" {

void ns_free_event_messages(void)
{
    if (p_rcv_msg_ns) free_msg(p_rcv_msg_ns);
    if (p_snd_msg_ns) free_msg(p_snd_msg_ns);
    p_rcv_msg_ns = p_snd_msg_ns = nullptr;
    p_buffer_ns = nullptr;
}

void ns_snd_dl(uint8_t code, uint8_t ces)
{
    ns_dlci* d = dlci_of(ces);
    if (!d)
        trap(328, "ns_snd_dl");
    ns_dl_timer_activity();
    message* m = p_snd_msg_ns ? p_snd_msg_ns : alloc_msg();
    p_snd_msg_ns = nullptr;
    p_buffer_ns = nullptr;
    set_header(m, ENT_DL_D, p_nsna->dl_nai, 0, ces, code);
    if (code != NS_DL_DA_RQ) {
        o_send_message(m);
        return;
    }
    switch (d->state) {
    case NS_DL_ESTABLISHED:
        // Terminal initialisation not finished: a SETUP waits for it.
        if (p_nsna->itf == NS_BRI && p_nsna->conn_type == 2 && d->ti_state == 'I' &&
            d->spid[0] != 0 && msg_type_of(m) == NS_MSG_SETUP)
            queue_append(d->dl_q_head, d->dl_q_tail, m);
        else
            o_send_message(m);
        return;
    case NS_DL_RELEASED:
        queue_append(d->dl_q_head, d->dl_q_tail, m);
        d->state = NS_DL_AWAIT_EST;
        {
            message* rq = alloc_msg();
            set_header(rq, ENT_DL_D, p_nsna->dl_nai, 0, ces, NS_DL_EST_RQ);
            o_send_message(rq);
        }
        return;
    default:
        queue_append(d->dl_q_head, d->dl_q_tail, m);
        return;
    }
}

namespace {

buffer* build_spdu(uint8_t type)
{
    buffer* b = alloc_buffer();
    b->data_offset = uint16_t(BUFFER_HEADER_SIZE + NS_DL_HEADROOM);
    b->data_size = 0;
    p_spdu = buf_data(b);
    p_spdu_end = buf_block(b) + read_buffer_lgth();
    uint16_t lgth = 0;
    if (s_spdu(type, &lgth) != RES_DONE) {
        // A value the element cannot code (from call control, which
        // has it from a local program): nothing goes out, and the
        // error recorded on the way is handled as for any event.
        log(1, "ns: message type 0x%02x cannot be built, not sent\n", type);
        free_buffer(b);
        return nullptr;
    }
    b->data_size = lgth;
    return b;
}

void send_spdu(buffer* b)
{
    if (p_snd_msg_ns) free_msg(p_snd_msg_ns);
    p_snd_msg_ns = msg_or_buffer(b, NS_DL_HEADROOM);
    ns_snd_dl(NS_DL_DA_RQ, p_nsna->ces);
}

} // namespace

uint8_t ns_snd_da(uint8_t type, uint8_t option)
{
    buffer* b;
    if (option == 'U') {
        if (!p_call || !p_call->saved)
            trap(325, "ns_snd_da");
        b = p_call->saved;
        p_call->saved = nullptr;
    } else {
        b = build_spdu(type);
        if (!b) return RES_FAILED;
    }
    if (option == 'S' || option == 'U') {
        if (!p_call || p_call->saved)
            trap(326, "ns_snd_da");
        p_call->saved = b;
        b = copy_buffer(b);
    }
    send_spdu(b);
    return RES_DONE;
}

uint8_t ns_snd_da_keep(uint8_t type, buffer** kept)
{
    buffer* b = build_spdu(type);
    if (!b) return RES_FAILED;
    if (*kept) free_buffer(*kept);
    *kept = b;
    send_spdu(copy_buffer(b));
    return RES_DONE;
}

void ns_snd_da_again(const buffer* kept)
{
    if (kept) send_spdu(copy_buffer(kept));
}

uint8_t ns_snd_cc(uint8_t code)
{
    buffer* b = alloc_buffer();
    if (!encode_primitive(code, b)) {
        free_buffer(b);
        return code;
    }
    message* m = msg_or_buffer(b, code == NS_PRIM_CONN_IN ? NS_DL_HEADROOM : 0);
    const bool with_call = p_call && i_call_ref_lgth != 0;
    set_header(m, p_call ? p_call->work_a[NS_WA_USER_ENTITY] : ENT_CC,
               p_nsna ? p_nsna->nai : NONE_255, 0,
               with_call ? p_call->conn_id : NS_NO_CALL_CONN_ID, code);
    o_send_message(m);
    return code;
}

uint8_t send_err_to_cc(uint8_t letter, uint8_t value, uint8_t codeset)
{
    message* m = alloc_msg();
    const message* r = p_rcv_msg_ns;
    set_header(m, ENT_CC, r ? r->nai : (p_nsna ? p_nsna->nai : NONE_255), r ? r->sapi : 0,
               r ? r->conn_id : NS_NO_CALL_CONN_ID, NS_ERROR_REPORT);
    m->data_offset = MESSAGE_HEADER_SIZE;
    m->data_size = 10;
    uint8_t* d = msg_inline_data(m);
    std::memset(d, 0, 10);
    const uint16_t w[3] = {letter, value, codeset};
    std::memcpy(d, w, sizeof w);
    o_send_message(m);
    return letter;
}

void ns_retransmit(uint8_t code, uint8_t entity)
{
    message* m = p_rcv_msg_ns;
    if (!m) return;
    m->from = ENT_NS;
    m->to = entity;
    m->code = code;
    p_rcv_msg_ns = nullptr;
    p_buffer_ns = nullptr;
    o_send_message(m);
}

uint8_t ns_snd_mns(uint8_t code)
{
    // A record without data when nothing was built (an answer such as 'c').
    message* m = p_snd_msg_ns ? p_snd_msg_ns : alloc_msg();
    p_snd_msg_ns = nullptr;
    set_header(m, ENT_MNS, p_nsna ? p_nsna->nai : NONE_255, 0,
               p_call ? p_call->conn_id : (p_nsdl ? p_nsdl->ces : NONE_255), code);
    o_send_message(m);
    return RES_DONE;
}

// Reports are left out while the pools are congested.
static uint8_t* begin_report(message** saved)
{
    if (congestion_busy()) return nullptr;
    *saved = p_snd_msg_ns;
    message* m = nullptr;
    buffer* b = nullptr;
    uint8_t* d = nullptr;
    prepare_data_to_send(&m, &b, NS_REPORT_SIZE, &d);
    std::memset(d, 0, NS_REPORT_SIZE);
    d[0] = ENT_NS;
    p_snd_msg_ns = m;
    return d;
}

static void end_report(uint8_t code, message* saved)
{
    ns_snd_mns(code);
    p_snd_msg_ns = saved;
}

void ns_send_mns_event(uint8_t event, uint8_t value)
{
    message* saved = nullptr;
    uint8_t* d = begin_report(&saved);
    if (!d) return;
    d[1] = 'e';
    d[8] = event;
    d[9] = value;
    d[10] = p_call ? p_call->state : 0;
    d[11] = p_call ? p_call->kind : 0;
    end_report('h', saved);
}

void ns_send_mns_status(void)
{
    message* saved = nullptr;
    uint8_t* d = begin_report(&saved);
    if (!d) return;
    d[1] = 's';
    d[2] = p_nsdl ? p_nsdl->tei : 0;
    uint32_t ref = p_call ? p_call->call_ref : i_call_ref;
    std::memcpy(d + 4, &ref, 4);
    const ns_i_cause& c = i_cause[0];
    d[8] = c.location;
    d[9] = c.cause_class;
    d[10] = c.cause_value;
    d[11] = c.diagnostic_length && c.diagnostic_text ? c.diagnostic_text[0] : 0;
    d[12] = i_call_state[0].call_state_value;
    end_report('g', saved);
}

uint8_t ns_establish_dl(void)
{
    if (ns_access_dl_ces(p_nsna->ces) != RES_DONE)
        trap(328, "ns_establish_dl");
    p_call->dl_ces = p_nsdl->ces;
    switch (p_nsdl->state) {
    case NS_DL_ESTABLISHED:
        ns_set_state(NS_CALL_NULL);
        return RES_PASS_ON;
    case NS_DL_RELEASED:
    case NS_DL_AWAIT_EST:
    case NS_DL_AWAIT_REL:
        if (p_call->state != NS_CALL_NULL)
            return RES_FAILED;
        ns_in_queue_cc();
        if (p_nsdl->state == NS_DL_RELEASED) {
            ns_snd_dl(NS_DL_EST_RQ, p_nsdl->ces);
            p_nsdl->state = NS_DL_AWAIT_EST;
        }
        ns_set_state(NS_CALL_WAIT_DL);
        return RES_CONSUMED;
    default:
        return RES_PASS_ON;
    }
}

void ns_in_queue_cc(void)
{
    if (!p_rcv_msg_ns) return;
    queue_append(p_nsdl->cc_q_head, p_nsdl->cc_q_tail, p_rcv_msg_ns);
    p_rcv_msg_ns = nullptr;
    p_buffer_ns = nullptr;
}

uint8_t ns_out_queue_cc(void)
{
    message* m = queue_pop(p_nsdl->cc_q_head, p_nsdl->cc_q_tail);
    if (!m) return RES_FAILED;
    p_rcv_msg_ns = m;
    p_buffer_ns = msg_buffer(m);
    return RES_DONE;
}

void ns_discard_queue_cc(void) { queue_free(p_nsdl->cc_q_head, p_nsdl->cc_q_tail); }

void ns_remove_queue_cc(uint8_t conn_id)
{
    message* keep_head = nullptr;
    message* keep_tail = nullptr;
    while (message* m = queue_pop(p_nsdl->cc_q_head, p_nsdl->cc_q_tail)) {
        if (m->conn_id == conn_id) free_msg(m);
        else queue_append(keep_head, keep_tail, m);
    }
    p_nsdl->cc_q_head = keep_head;
    p_nsdl->cc_q_tail = keep_tail;
}

void ns_in_queue_dl(void)
{
    if (!p_snd_msg_ns) return;
    queue_append(p_nsdl->dl_q_head, p_nsdl->dl_q_tail, p_snd_msg_ns);
    p_snd_msg_ns = nullptr;
}

uint8_t ns_out_queue_dl(void)
{
    message* m = queue_pop(p_nsdl->dl_q_head, p_nsdl->dl_q_tail);
    if (!m) return RES_FAILED;
    if (p_snd_msg_ns) free_msg(p_snd_msg_ns);
    p_snd_msg_ns = m;
    return RES_DONE;
}

void ns_discard_queue_dl(void) { queue_free(p_nsdl->dl_q_head, p_nsdl->dl_q_tail); }

void ns_process_queue(void)
{
    ns_dlci* d = p_nsdl;
    ns_na* na = p_nsna;
    if (p_rcv_msg_ns) free_msg(p_rcv_msg_ns);
    p_rcv_msg_ns = nullptr;
    p_buffer_ns = nullptr;

    // Taken off as a whole: what is held again while replaying waits for
    // the next time the link comes up.
    message* dl_head = d->dl_q_head;
    d->dl_q_head = d->dl_q_tail = nullptr;
    message* dl_tail = nullptr;
    while (message* m = queue_pop(dl_head, dl_tail)) {
        if (p_snd_msg_ns) free_msg(p_snd_msg_ns);
        p_snd_msg_ns = m;
        ns_snd_dl(NS_DL_DA_RQ, d->ces);
    }

    message* cc_head = d->cc_q_head;
    d->cc_q_head = d->cc_q_tail = nullptr;
    message* cc_tail = nullptr;
    while (message* m = queue_pop(cc_head, cc_tail)) {
        p_rcv_msg_ns = m;
        p_buffer_ns = msg_buffer(m);
        p_snd_msg_ns = nullptr;
        if (ns_access_na(m->nai) == RES_DONE && ns_access_conn_id(NS_KIND_ALL, m->conn_id) == RES_DONE &&
            p_call->state == NS_CALL_WAIT_DL)
            ns_process();
        ns_free_event_messages();
    }
    p_nsna = na;
    ns_build_p_table();
    p_nsdl = d;
    p_call = nullptr;
}

} // extern "C"
