// Entry points of l4app.so, bound by name by sigstackd.
#include "stack/l4app/l4app.h"

#include "stack/l4intf/l4i_log.h"
#include "stack/services/entity.h"
#include "uts/common/sys/l4_fifo.h"

namespace {

// System management's pool-congestion notices: on and off.
constexpr uint8_t SM_BUSY_IN = 'A', SM_CLEAR_BUSY_IN = 'B';

}  // namespace

extern "C" {

int l4m_init(int argc, char** argv)
{
    l4_peer_gid = l4_peer_group();
    create_fifo();
    return 0;
}

int l4m_mesg(message* msg)
{
    p_rcv_msg_l4 = msg;
    p_buffer_l4 = msg_buffer(msg);
    p_snd_msg_l4 = nullptr;
    log(7, "called l4app message from %c\n", msg->from);
    if (msg->from == ENT_CC) {
        l4_rcv();
    } else if (msg->from == ENT_SM && (msg->code == SM_BUSY_IN || msg->code == SM_CLEAR_BUSY_IN)) {
        // Congestion concerns no call here: applications see refusals from
        // call control while the pools are short.
        log(2, "l4: congestion %s from system management\n",
            msg->code == SM_BUSY_IN ? "on" : "off");
    } else {
        fail("l4: received message from unknown entity: %c\n", msg->from);
    }
    free_msg(p_rcv_msg_l4);
    free_msg(p_snd_msg_l4);
    p_rcv_msg_l4 = nullptr;
    p_snd_msg_l4 = nullptr;
    p_buffer_l4 = nullptr;
    return 2;
}

int l4m_audit(int code, message* m)
{
    log(0, "MSG %c->%c (%d, %d) sapi:%d add:%d code:%c chani:%d\n", m->from, m->to, m->nai,
        m->conn_id, m->sapi, m->conn_id, m->code, m->conn_id);
    log(0, "header_size %d\n", MESSAGE_HEADER_SIZE);
    log(0, "data_size %d\n", m->data_size);
    log(0, "data_offset %d\n", m->data_offset);
    const uint8_t* d = reinterpret_cast<const uint8_t*>(m) + m->data_offset;
    for (int i = 0; i < m->data_size; i++)
        log(0, "DATA %02x  ", d[i]);
    log(0, "END_OF_MSG\n");
    return 0;
}

}  // extern "C"
