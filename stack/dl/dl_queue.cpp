// Data link queues: UI and I queues of a link, held requests of a channel,
// and the internal queue of messages the data link sends itself.
#include <cstring>

#include "stack/dl/dl_internal.h"
#include "stack/l4intf/l4i_log.h"

namespace {

dl_queue_t dl_internal_queue;

uint8_t flow_controlled(const dlsap_t* s) { return s && s->fc_high != 0; }

} // namespace

bool q_empty(const dl_queue_t& q) { return q.head == nullptr; }

void q_append(dl_queue_t& q, message* m)
{
    msg_set_next(m, nullptr);
    msg_set_prior(m, q.tail);
    if (q.tail)
        msg_set_next(q.tail, m);
    else
        q.head = m;
    q.tail = m;
}

message* q_take_head(dl_queue_t& q)
{
    message* m = q.head;
    if (!m)
        return nullptr;
    q.head = msg_next(m);
    if (q.head)
        msg_set_prior(q.head, nullptr);
    else
        q.tail = nullptr;
    msg_set_next(m, nullptr);
    msg_set_prior(m, nullptr);
    return m;
}

// A copy with the same header and data; a buffer is shared. The copy is
// the queue's own, so it is released by whoever takes it out.
message* dl_copy_msg(message* m)
{
    message* c = alloc_msg();
    std::memcpy(msg_block(c), msg_block(m), size_t(m->data_offset) + m->data_size);
    c->p_next = c->p_prior = c->p_server_link = QH_NULL;
    c->free_flag = 1;
    buffer* b = msg_buffer(m);
    if (b)
        b->link_count = uint16_t(b->link_count == 0 ? 2 : b->link_count + 1);
    return c;
}

bool marked_written(const message* m) { return m->p_server_link == QH_FRAME_WRITTEN; }

// A frame the physical layer may still hold: PH_CLEAR_RQ names it, and the
// physical layer releases it once it has dealt with its PH_DATA_RQ.
void give_up_frame(message* f)
{
    message* m = alloc_msg();
    m->data_offset = MESSAGE_HEADER_SIZE;
    uint32_t h = msg_handle(f);
    std::memcpy(msg_inline_data(m), &h, 4);
    m->data_size = 4;
    dl_snd_msg(m, p_dlchan ? uint8_t(p_dlchan->phys_entity) : ENT_PH, DL_PH_CLEAR_RQ);
}

static void release_entry(message* m)
{
    if (m->free_flag == 1 || marked_written(m))
        free_msg(m);
    else
        give_up_frame(m);
}

void in_queue(int qn, message* m)
{
    dlcep_t* c = p_dlcep;
    buffer* b = msg_buffer(m);
    if (b && b->link_count == 0)
        b->link_count = 1;
    if (m == p_rcv_msg_dl)
        p_rcv_msg_dl = nullptr;
    if (m->free_flag == 0)
        m = dl_copy_msg(m);
    q_append(c->q[qn], m);
    if (qn == 1 && flow_controlled(p_dlsap)) {
        ++c->i_count;
        if (c->i_count >= p_dlsap->fc_high && c->fc_state != 'B') {
            c->fc_state = 'B';
            dl_snd_new('3', DL_FC_BUSY_IN);
        }
    }
}

message* out_queue(int qn)
{
    dlcep_t* c = p_dlcep;
    message* m = q_take_head(c->q[qn]);
    if (!m)
        return nullptr;
    if (qn == 1 && flow_controlled(p_dlsap)) {
        if (c->i_count)
            --c->i_count;
        if (c->i_count <= p_dlsap->fc_low && c->fc_state == 'B') {
            c->fc_state = 'F';
            dl_snd_new('3', DL_FC_CLEAR_IN);
        }
    }
    return m;
}

void discard_queue(int qn)
{
    dlcep_t* c = p_dlcep;
    while (message* m = q_take_head(c->q[qn]))
        release_entry(m);
    if (qn == 1) {
        c->last_sent = nullptr;
        c->i_count = 0;
        if (flow_controlled(p_dlsap) && c->fc_state == 'B') {
            c->fc_state = 'F';
            dl_snd_new('3', DL_FC_CLEAR_IN);
        }
    }
}

message* get_next_i_queue_entry()
{
    dlcep_t* c = p_dlcep;
    message* next = c->last_sent ? msg_next(c->last_sent) : c->q[1].head;
    if (next)
        c->last_sent = next;
    return next;
}

void set_acknowledged(uint8_t nr)
{
    dlcep_t* c = p_dlcep;
    while (c->v_a != nr) {
        message* m = out_queue(1);
        if (!m)
            break;   // nothing left to acknowledge; V(A) follows N(R) below
        if (m == c->last_sent)
            c->last_sent = nullptr;
        if (m->free_flag != 0) {
            // An entry never handed to the physical layer: ours to release.
            log(1, "dl: acknowledged frame was never sent, nai = %d ces = %d.\n",
                p_dlna ? p_dlna->nai : 255, c->ces);
            free_msg(m);
        } else {
            release_entry(m);
        }
        c->v_a = modulo_inc(c->v_a);
    }
    c->v_a = nr;
    if (c->idle_wanted && q_empty(c->q[1])) {
        c->idle_wanted = 0;
        dl_snd_new('3', DL_IDLE_CO);
    }
}

void strip_header(message* m, uint8_t size)
{
    buffer* b = msg_buffer(m);
    if (b) {
        b->data_offset = uint16_t(b->data_offset + size);
        b->data_size = uint16_t(b->data_size - size);
        m->frag_size = b->data_size;
    } else {
        m->data_offset = uint8_t(m->data_offset + size);
        m->data_size = uint8_t(m->data_size - size);
    }
}

// Moves the last-sent mark one frame back. A frame the physical layer has
// not written yet keeps its header (its PH_DATA_RQ is still on its way)
// and is given up; a copy without the header takes its place.
void reset_unacknowledged()
{
    dlcep_t* c = p_dlcep;
    message* f = c->last_sent;
    if (!f)
        return;
    message* prior = msg_prior(f);
    if (marked_written(f)) {
        strip_header(f, p_dlsap->i_size);
    } else {
        message* copy = dl_copy_msg(f);
        strip_header(copy, p_dlsap->i_size);
        message* next = msg_next(f);
        msg_set_prior(copy, prior);
        msg_set_next(copy, next);
        if (prior)
            msg_set_next(prior, copy);
        else
            c->q[1].head = copy;
        if (next)
            msg_set_prior(next, copy);
        else
            c->q[1].tail = copy;
        msg_set_next(f, nullptr);
        msg_set_prior(f, nullptr);
        give_up_frame(f);
    }
    c->last_sent = prior;
}

message* get_last_transmitted_i_frame()
{
    dlcep_t* c = p_dlcep;
    while (c->last_sent) {
        if (marked_written(c->last_sent)) {
            strip_header(c->last_sent, p_dlsap->i_size);
            return c->last_sent;
        }
        c->v_s = modulo_dec(c->v_s);
        reset_unacknowledged();
    }
    message* h = c->q[1].head;
    if (h) {
        c->last_sent = h;
        c->v_s = modulo_inc(c->v_s);
    }
    return h;
}

// ---------------------------------------------------------------------------
// Held requests of a channel

uint8_t dl_test_na_chan_activation()
{
    dlchan_t* ch = p_dlchan;
    if (!ch || ch->act_state == '3')
        return RES_PASS_ON;
    message* m = p_rcv_msg_dl;
    p_rcv_msg_dl = nullptr;
    if (m->free_flag == 0)
        m = dl_copy_msg(m);
    q_append(ch->held, m);
    if (ch->act_state == '1') {
        ch->act_state = '2';
        dl_snd_new(uint8_t(ch->phys_entity), DL_PH_ACT_RQ);
    }
    return RES_CONSUMED;
}

void dl_discard_queue_incoming_rq_co()
{
    dlchan_t* ch = p_dlchan;
    while (message* m = q_take_head(ch->held)) {
        if (m->code == DL_EST_RQ) {
            uint8_t from = m->from;
            m->from = m->to;
            m->to = from;
            m->code = DL_REL_IN;
            o_send_message(m);
        } else {
            free_msg(m);
        }
    }
}

uint8_t dl_process_act_dea_in(uint8_t code)
{
    dlchan_t* ch = p_dlchan;
    if (code == DL_PH_ACT_IN) {
        if (ch->act_state == '3')
            return RES_CONSUMED;
        ch->act_state = '3';
        return RES_PASS_ON;
    }
    if (ch->act_state != '3')
        dl_discard_queue_incoming_rq_co();
    ch->act_state = '1';
    return RES_PASS_ON;
}

// ---------------------------------------------------------------------------
// Internal queue, linked through p_server_link.

void dl_in_queue(message* m)
{
    m->p_server_link = QH_NULL;
    if (dl_internal_queue.tail)
        dl_internal_queue.tail->p_server_link = msg_handle(m);
    else
        dl_internal_queue.head = m;
    dl_internal_queue.tail = m;
}

message* dl_out_queue()
{
    message* m = dl_internal_queue.head;
    if (!m)
        return nullptr;
    dl_internal_queue.head = msg_of(m->p_server_link);
    if (!dl_internal_queue.head)
        dl_internal_queue.tail = nullptr;
    m->p_server_link = QH_NULL;
    return m;
}

void dl_queue_check(int qn)
{
    dlcep_t* c = p_dlcep;
    const dl_queue_t& q = c->q[qn];
    message* prior = nullptr;
    bool sent_found = c->last_sent == nullptr;
    unsigned nb = 0;
    for (message* m = q.head; m; m = msg_next(m)) {
        if (msg_prior(m) != prior)
            trap(215, "dl_queue_check: prior");
        if (m == c->last_sent)
            sent_found = true;
        prior = m;
        ++nb;
    }
    if (q.tail != prior)
        trap(215, "dl_queue_check : last");
    if (qn == 1 && !sent_found)
        trap(215, "dl_queue_check : sent");
    if (qn == 1 && flow_controlled(p_dlsap) && nb != c->i_count)
        trap(215, "dl_queue_check : nb");
}
