// Entity descriptors, the message queue and the scheduler turn.
#include <cstdlib>

#include "entity.h"
#include "internal.h"
#include "stack/l4intf/l4i_log.h"
#include "timer.h"

extern "C" {

scheme_t scheme;
message* p_rcv_msg_l4;
message* p_snd_msg_l4;
buffer*  p_buffer_l4;

} // extern "C"

namespace quenta {
uint8_t any_congestion_off;
uint8_t any_congestion_on;
}

using namespace quenta;

namespace {

constexpr uint8_t NO_SERVER = 255;

struct entity_descriptor {
    uint8_t         server;          // index in servers, NO_SERVER = not registered
    uint8_t         congestion_off;
    uint8_t         congestion_on;
    entity_entry_fn entry;
};

struct server {
    uint32_t  qid;                   // QID_FREE = unused
    qhandle_t head;
    qhandle_t tail;
};

entity_descriptor p_entity_descriptor[ENTITY_DESCRIPTOR_NB];
server*  p_server;
uint8_t  server_nb;

bool in_range(uint8_t id) { return id >= ENTITY_FIRST && id <= ENTITY_LAST; }

entity_descriptor* descriptor(uint8_t id)
{
    return in_range(id) ? &p_entity_descriptor[id - ENTITY_FIRST] : nullptr;
}

uint32_t qid_of(uint8_t id)
{
    entity_descriptor* d = descriptor(id);
    if (!d || d->server == NO_SERVER)
        return QID_FREE;
    return p_server[d->server].qid;
}

server* server_of_qid(uint32_t qid)
{
    for (uint8_t i = 0; i < server_nb; ++i)
        if (p_server[i].qid == qid)
            return &p_server[i];
    return nullptr;
}

// Checking mode: a message whose data run outside its block.
void check_message(const message* m)
{
    if (m->data_offset < MESSAGE_HEADER_SIZE ||
        unsigned(m->data_offset) + m->data_size > services.message_lgth)
        trap(0, "o_send_message: inline data");
    if (m->p_buffer != QH_NULL) {
        const buffer* b = msg_buffer(m);
        if (b->data_offset < BUFFER_HEADER_SIZE ||
            unsigned(b->data_offset) + b->data_size > services.buffer_lgth)
            trap(0, "o_send_message: buffer data");
    }
}

const char* base_name(const char* path)
{
    const char* s = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/')
            s = p + 1;
    return s;
}

} // namespace

namespace quenta {

void scheduler_init(uint8_t nb)
{
    for (auto& d : p_entity_descriptor)
        d = {NO_SERVER, 0, 0, nullptr};
    any_congestion_off = 0;
    any_congestion_on = 0;
    server_nb = nb;
    p_server = nullptr;
    if (nb) {
        p_server = static_cast<server*>(calloc(nb, sizeof(server)));
        if (!p_server)
            trap(0, "servers");
        for (uint8_t i = 0; i < nb; ++i)
            p_server[i] = {QID_FREE, QH_NULL, QH_NULL};
    }
}

void scheduler_shutdown()
{
    free(p_server);
    p_server = nullptr;
    server_nb = 0;
    for (auto& d : p_entity_descriptor)
        d = {NO_SERVER, 0, 0, nullptr};
    any_congestion_off = 0;
    any_congestion_on = 0;
    scheme = scheme_t{};
    p_rcv_msg_l4 = nullptr;
    p_snd_msg_l4 = nullptr;
    p_buffer_l4 = nullptr;
}

} // namespace quenta

extern "C" {

uint8_t server_init(uint32_t qid, const server_def* table)
{
    if (!p_server || qid == QID_FREE)
        return RES_FAILED;
    uint8_t s = 0;
    while (s < server_nb && p_server[s].qid != QID_FREE)
        ++s;
    if (s == server_nb)
        trap(0, "server_init: no free server");
    p_server[s] = {qid, QH_NULL, QH_NULL};
    for (const server_def* row = table; row->entity_id != ENT_NIL; ++row) {
        entity_descriptor* d = descriptor(row->entity_id);
        if (!d || d->server != NO_SERVER)
            trap(0, "server_init: bad or duplicate entity");
        *d = {s, row->congestion_off, row->congestion_on, row->entry};
        any_congestion_off |= row->congestion_off;
        any_congestion_on |= row->congestion_on;
        if (row->init)
            row->init(0);
    }
    return RES_DONE;
}

message* o_send_message(message* m)
{
    if (!m)
        trap(0, "o_send_message: null");
    if (checking())
        check_message(m);
    uint32_t from_q = qid_of(m->from);
    uint32_t to_q = qid_of(m->to);
    if (to_q == QID_FREE)
        trap(0, "o_send_message: destination not registered");
    if (from_q != to_q)
        os_send_message(to_q, m);
    server* q = server_of_qid(to_q);
    msg_mark_queued(m);
    m->p_server_link = QH_NULL;
    qhandle_t h = msg_handle(m);
    if (q->tail != QH_NULL)
        msg_of(q->tail)->p_server_link = h;
    else
        q->head = h;
    q->tail = h;
    return m;
}

message* receive_message(uint32_t qid)
{
    server* q = server_of_qid(qid);
    if (!q || q->head == QH_NULL)
        return nullptr;
    message* m = msg_of(q->head);
    q->head = m->p_server_link;
    if (q->head == QH_NULL)
        q->tail = QH_NULL;
    m->p_server_link = QH_NULL;
    msg_mark_dequeued(m);
    msg_capture('I', m);
    return m;
}

int dispatchQuenta(int arg)
{
    timer_process();
    while (message* m = receive_message(qid_korvel)) {
        entity_descriptor* d = descriptor(m->to);
        if (!d || d->server == NO_SERVER) {
            log(0, "%s is not true, file %s, line %d\n", "Server_def_entity_id != ENT_NIL",
                base_name(__FILE__), __LINE__);
            abort_quenta();
        }
        if (!d->entry)
            trap(0, "dispatchQuenta: entity without entry");
        d->entry(m);   // the entity owns m from here on; its result is not used
    }
    return arg;
}

uint8_t entity_to_server_access(uint8_t entity_id)
{
    entity_descriptor* d = descriptor(entity_id);
    return d ? d->server : NO_SERVER;
}

uint8_t entity_congestion_flag(uint8_t entity_id, uint8_t which)
{
    entity_descriptor* d = descriptor(entity_id);
    if (!d)
        return 0;
    return which == 1 ? d->congestion_on : d->congestion_off;
}

entity_entry_fn get_entity_p_fct(uint8_t entity_id)
{
    entity_descriptor* d = descriptor(entity_id);
    return d ? d->entry : nullptr;
}

void msg_capture(int code, message* m)
{
    if (scheme.l4m_audit)
        scheme.l4m_audit(code, m);
}

void os_send_message(uint32_t qid, message* m)
{
    // One queue in this daemon: delivery elsewhere is a fatal error.
    fail("Call the os_send_message, with qid = %d, p_snd_msg = 0x%x.\n", int(qid),
         unsigned(msg_handle(m)));
}

void trap(int code, const char* name)
{
    // The core may be gone by the time anyone looks: say where it stopped.
    log(0, "trap %d in %s\n", code, name ? name : "?");
    abort_quenta();
}

void abort_quenta(void)
{
    log(0, "aborted - core dumped.\n");
    abort();
}

uint8_t l4app(message* m)
{
    if (scheme.l4m_mesg)
        scheme.l4m_mesg(m);
    else
        free_msg(m);   // no module bound (tests, or a stack without one)
    return 0;
}

} // extern "C"
