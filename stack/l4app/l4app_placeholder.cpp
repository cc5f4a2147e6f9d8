// Placeholder layer-4 module: binds the three entry points and the daemon's
// exports, creates no FIFO and places no call.  It frees every message it is
// given; pool-congestion notices from system management are dropped.
#include "stack/l4intf/l4i_log.h"
#include "stack/services/message.h"

extern "C" {

int l4m_init(int, char **)
{
    log(2, "l4app: placeholder module, no rendezvous FIFO\n");
    return 0;
}

int l4m_mesg(message *m)
{
    log(7, "called l4app message from %c\n", m->from);
    free_msg(m);
    return 2;
}

int l4m_audit(int, message *m)
{
    log(0, "MSG %c->%c (%d, %d) sapi:%d add:%d code:%c chani:%d\n", m->from, m->to, m->nai,
        m->conn_id, m->sapi, m->conn_id, m->code, m->conn_id);
    log(0, "header_size %d\n", MESSAGE_HEADER_SIZE);
    log(0, "data_size %d\n", m->data_size);
    log(0, "data_offset %d\n", m->data_offset);
    const uint8_t *d = reinterpret_cast<const uint8_t *>(m) + m->data_offset;
    for (int i = 0; i < m->data_size; i++)
        log(0, "DATA %02x  ", d[i]);
    log(0, "END_OF_MSG\n");
    return 0;
}

}
