// Network signalling, entity 'S': entry, start-up initialisation, the
// configuration exchange with its management entity, and the event loop
// (one event, then the broadcast copy and the replays it leaves).
#include "stack/ns/ns.h"

#include "stack/l4intf/l4i_log.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_core.h"
#include "stack/services/entity.h"
#include "stack/services/sm_config.h"

extern "C" {

ns_na_node*    p_ns_tree;
ns_na**        p_nsna_ces_tab;
message*       p_rcv_msg_ns;
buffer*        p_buffer_ns;
message*       p_snd_msg_ns;
ns_na*         p_nsna;
ns_call*       p_call;
ns_dlci*       p_nsdl;
message*       p_msg_broadcast;
ns_ctx_backup* p_ctx_backup;
uint8_t        saved_ces;
uint8_t        ns_init_flag;
uint8_t        ns_state;
uint8_t        nb_status_sent;
uint8_t        error_type;
uint8_t        ns_ie_tsp_checking;
uint8_t        ns_processing_broadcast;
uint8_t        i_entity_origination;

} // extern "C"

namespace {

// Messages that reach 'S' before its first configuration wait here, in
// arrival order, and go back to the queue once a configuration succeeded.
// Re-queueing them at once would keep the scheduler's turn going for as
// long as no configuration comes; keeping them aside ends the turn. The
// list is bounded so that a sender that never stops cannot exhaust the
// pools.
constexpr unsigned NS_WAIT_MAX = 64;
message* wait_head;
message* wait_tail;
unsigned wait_nb;

void wait_for_config(message* m)
{
    if (wait_nb >= NS_WAIT_MAX) {
        log(1, "ns: not configured, message %c from %c dropped\n", m->code, m->from);
        free_msg(m);
        return;
    }
    msg_set_next(m, nullptr);
    if (wait_tail)
        msg_set_next(wait_tail, m);
    else
        wait_head = m;
    wait_tail = m;
    ++wait_nb;
}

void release_waiting()
{
    message* m = wait_head;
    wait_head = wait_tail = nullptr;
    wait_nb = 0;
    while (m) {
        message* next = msg_next(m);
        msg_set_next(m, nullptr);
        o_send_message(m);
        m = next;
    }
}

// A replay request for the newest suspended procedure, on m.
void make_replay(message* m)
{
    m->from = ENT_MNS;
    m->to = ENT_NS;
    m->code = 'G';
    m->nai = p_ctx_backup->nai;
    m->conn_id = NONE_255;
    if (m->p_buffer != QH_NULL) {
        free_buffer(msg_buffer(m));
        m->p_buffer = QH_NULL;
        m->frag_size = 0;
    }
    m->data_offset = MESSAGE_HEADER_SIZE;
    m->data_size = 0;
}

void apply_config(message* m)
{
    uint8_t* d = msg_data(m);
    uint8_t r = msg_data_size(m) >= NS_CONFIG_SIZE ? ns_config(d, NS_CONFIG_SIZE) : NS_CFG_NA_CONFIG;
    d[CONFIG_CO_CODE] = r;
    d[CONFIG_CO_RESULT] = r == RES_DONE ? RES_DONE : RES_FAILED;
    d[CONFIG_CO_ENTITY] = ENT_NS;
    ns_retransmit(NS_CONFIG_CO, ENT_MNS);
    if (r == RES_DONE) {
        ns_init_flag = 1;
        release_waiting();
    }
}

void event_loop()
{
    saved_ces = 1;
    for (;;) {
        bool replay = p_rcv_msg_ns->from == ENT_MNS && p_rcv_msg_ns->code == 'G';
        ns_process();
        // Suspended procedures are taken up one by one after a replay that
        // ran to its end, and after any event once congestion is over.
        if (p_ctx_backup && !(p_nsdl && p_nsdl->suspended) && (replay || !congestion_busy())) {
            message* m = p_rcv_msg_ns ? p_rcv_msg_ns : alloc_msg();
            p_rcv_msg_ns = nullptr;
            ns_free_event_messages();
            make_replay(m);
            p_rcv_msg_ns = m;
            p_buffer_ns = nullptr;
            ns_processing_broadcast = 0;
            continue;
        }
        ns_free_event_messages();
        if (p_msg_broadcast) {
            p_rcv_msg_ns = p_msg_broadcast;
            p_buffer_ns = msg_buffer(p_rcv_msg_ns);
            p_msg_broadcast = nullptr;
            ns_processing_broadcast = 1;
            continue;
        }
        ns_processing_broadcast = 0;
        return;
    }
}

} // namespace

extern "C" {

int ns_var_init(int arg)
{
    ns_reset_objects();
    ns_init_flag = 0;
    ns_state = 0;
    p_msg_broadcast = nullptr;
    p_rcv_msg_ns = p_snd_msg_ns = nullptr;
    p_buffer_ns = nullptr;
    p_nsna = nullptr;
    p_call = nullptr;
    p_nsdl = nullptr;
    // Messages of an earlier run belonged to pools that are gone.
    wait_head = wait_tail = nullptr;
    wait_nb = 0;
    return arg;
}

uint8_t ns_init_flag_value(void) { return ns_init_flag; }

uint8_t ns(message* m)
{
    p_rcv_msg_ns = m;
    p_buffer_ns = msg_buffer(m);
    p_snd_msg_ns = nullptr;
    if (m->from == ENT_MNS && m->code == NS_CONFIG_RQ) {
        apply_config(m);
        return RES_DONE;
    }
    if (!ns_init_flag) {
        p_rcv_msg_ns = nullptr;
        p_buffer_ns = nullptr;
        wait_for_config(m);
        return RES_DONE;
    }
    event_loop();
    return RES_DONE;
}

} // extern "C"
