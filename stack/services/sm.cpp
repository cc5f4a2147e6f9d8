// System management, entity 'z'.
#include <cerrno>
#include <cstring>

#include "entity.h"
#include "sm.h"
#include "sm_config.h"
#include "stack/l4intf/l4i_log.h"

extern "C" {
const config_descriptor* p_config;
const config_descriptor* pp_config;
}

namespace {

// Build options reported in the information block.
constexpr uint8_t compile_param[16] = {0x64, 0x03, 0x00, 0x0A, 0x01, 0x03, 0x01, 0x01,
                                       0x01, 0x00, 0x01, 0x01, 0x01, 0x01, 0x00, 0x01};

uint8_t init_state;
uint8_t awaited_entity;
size_t  resume_row;
uint8_t sm_non_automatic_tei_ent_id;

bool registered(uint8_t id) { return entity_to_server_access(id) != 255; }

// The received message re-addressed; freed when nobody serves `to`.
void sm_retransmit(message* m, uint8_t to, uint8_t code)
{
    if (!registered(to)) {
        free_msg(m);
        return;
    }
    m->from = ENT_SM;
    m->to = to;
    m->code = code;
    o_send_message(m);
}

// A new message with the received header and inline data (never a buffer).
void sm_copy_received_msg_and_send(const message* m, uint8_t to, uint8_t code)
{
    if (!registered(to))
        return;
    message* c = alloc_msg();
    memcpy(c, m, MESSAGE_HEADER_SIZE);
    unsigned room = read_message_lgth() - unsigned(m->data_offset);
    unsigned size = m->p_buffer ? 0u : (m->data_size < room ? m->data_size : room);
    memcpy(msg_inline_data(c), reinterpret_cast<const uint8_t*>(m) + m->data_offset, size);
    c->data_size = uint8_t(size);
    c->p_buffer = QH_NULL;
    c->frag_offset = 0;
    c->frag_size = 0;
    c->p_next = c->p_prior = c->p_server_link = QH_NULL;
    c->free_flag = 1;
    c->from = ENT_SM;
    c->to = to;
    c->code = code;
    o_send_message(c);
}

// 16-bit data word at a byte offset of the message's data; 0xFFFF when short.
uint16_t data_word(message* m, unsigned offset)
{
    if (msg_data_size(m) < offset + 2)
        return 0xFFFF;
    uint16_t w;
    memcpy(&w, msg_data(m) + offset, 2);
    return w;
}

void check_record_fits(uint16_t size)
{
    if (size > read_buffer_lgth() - BUFFER_HEADER_SIZE)
        trap(0, "sm: record larger than a buffer");
}

void sm_init_send(const config_descriptor& row)
{
    check_record_fits(row.size);
    buffer* b = alloc_buffer();
    memcpy(buf_data(b), row.p_record, row.size);
    b->data_size = row.size;
    message* m = alloc_msg();
    m->from = ENT_SM;
    m->to = row.entity_id;
    m->nai = m->sapi = m->conn_id = NONE_255;
    m->code = CONFIG_RQ;
    attach_buffer(m, b);
    o_send_message(m);
}

// Sends rows from `row` on until the end or a row that asks to wait.
void sm_init(size_t row)
{
    for (; p_config && p_config[row].entity_id != ENT_NIL; ++row) {
        const config_descriptor& r = p_config[row];
        if (!registered(r.entity_id))
            continue;   // nobody to configure, and nobody to wait for
        sm_init_send(r);
        if (r.wait == 1) {
            awaited_entity = r.entity_id;
            resume_row = row + 1;
            init_state = SM_STATE_WAITING;
            return;
        }
    }
    init_state = SM_STATE_READY;
    awaited_entity = ENT_NIL;
    sm_non_automatic_tei_ent_id = ENT_NIL;
}

// A refused record comes from the configuration files: an orderly end.
void check_config_co(message* m)
{
    uint16_t n = msg_data_size(m);
    const uint8_t* d = msg_data(m);
    if (n >= 1 && d[CONFIG_CO_RESULT] == RES_DONE)
        return;
    uint8_t entity = n > CONFIG_CO_ENTITY ? d[CONFIG_CO_ENTITY] : m->from;
    int code = n > CONFIG_CO_CODE ? d[CONFIG_CO_CODE] : -1;
    errno = 0;
    fail("sm: configuration refused by entity %c (result %d, code %d)\n", entity,
         n >= 1 ? d[CONFIG_CO_RESULT] : -1, code);
}

void sm_resource_congestion(message* m, uint8_t code)
{
    uint8_t which = code == BUSY_IN ? 1 : 0;
    message* first = m;
    for (unsigned id = ENTITY_FIRST; id <= ENTITY_LAST; ++id) {
        if (!registered(uint8_t(id)) || !entity_congestion_flag(uint8_t(id), which))
            continue;
        message* n = first ? first : alloc_msg();
        first = nullptr;
        n->from = ENT_SM;
        n->to = uint8_t(id);
        n->nai = n->sapi = n->conn_id = NONE_255;
        n->code = code;
        o_send_message(n);
    }
    if (first)
        free_msg(first);
}

void sm_get_info(buffer* b)
{
    uint8_t* d = buf_data(b);
    read_i_services(d);
    memcpy(d + I_SERVICE_SIZE, compile_param, sizeof compile_param);
    b->data_size = SM_INFO_SIZE;
}

void sm_send_info(message* m)
{
    // Read the request before its data area is reused.
    uint16_t n = msg_data_size(m);
    uint8_t wanted = n >= 1 ? msg_data(m)[0] : ENT_NIL;
    buffer* b = msg_buffer(m);
    if (b && b->link_count > 1) {
        // Shared with another message: leave it to the other holder.
        m->p_buffer = QH_NULL;
        free_buffer(b);
        b = nullptr;
    }
    if (b) {
        m->p_buffer = QH_NULL;
        free_buffer(buf_next(b));   // only the first buffer is reused
        b->data_offset = BUFFER_HEADER_SIZE;
        b->link_count = 0;
        b->data_size = 0;
        b->p_next = QH_NULL;
    } else {
        b = alloc_buffer();
    }
    attach_buffer(m, b);
    const config_descriptor* row = nullptr;
    if (n == 2 && wanted != ENT_NIL)
        for (const config_descriptor* r = p_config; r && r->entity_id != ENT_NIL; ++r)
            if (r->entity_id == wanted) {
                row = r;
                break;
            }
    if (row) {
        check_record_fits(row->size);
        memcpy(buf_data(b), row->p_record, row->size);
        b->data_size = row->size;
    } else {
        sm_get_info(b);
    }
    m->frag_size = b->data_size;
    sm_retransmit(m, m->from, SM_INFO_CO);
}

void sm_tei_report(message* m)
{
    sm_copy_received_msg_and_send(m, ENT_MPH, TEI_REPORT_RELAY);
    if (data_word(m, 2) == 0)
        sm_copy_received_msg_and_send(m, ENT_MNS, TEI_REPORT_RELAY);
    if (sm_non_automatic_tei_ent_id != ENT_NIL && data_word(m, 0) == 'b' && data_word(m, 4) < 63)
        sm_retransmit(m, sm_non_automatic_tei_ent_id, TEI_REPORT_TO_NA);
    else
        free_msg(m);
}

void sm_refuse(message* m, uint8_t code)
{
    if (msg_data_size(m) >= 1)
        msg_data(m)[0] = RES_FAILED;
    else if (!m->p_buffer) {
        m->data_size = 1;
        msg_inline_data(m)[0] = RES_FAILED;
    }
    sm_retransmit(m, m->from, code);
}

void sm_configured(message* m)
{
    switch (m->code) {
    case SM_INFO_RQ:
        sm_send_info(m);
        break;
    case BUSY_RQ:
        sm_resource_congestion(m, BUSY_IN);
        break;
    case CLEAR_BUSY_RQ:
        sm_resource_congestion(m, CLEAR_BUSY_IN);
        break;
    case CONFIG_CO:
        check_config_co(m);
        free_msg(m);
        break;
    case 'd': case 'e': case 'f': case 'g': case 'v': case ERROR_REPORT_IN:
        free_msg(m);
        break;
    case NA_READY_IN:
        sm_copy_received_msg_and_send(m, ENT_MNS, NA_ENABLE_RQ);
        sm_retransmit(m, ENT_MDL, NA_ENABLE_RQ);
        break;
    case NA_DOWN_IN:
        sm_copy_received_msg_and_send(m, ENT_MNS, NA_DISABLE_RQ);
        sm_retransmit(m, ENT_MDL, NA_DISABLE_RQ);
        break;
    case NON_AUTO_TEI_REQ:
        sm_retransmit(m, ENT_MDL, NON_AUTO_TEI_RQ);
        break;
    case SM_REGISTER_RQ:
        sm_non_automatic_tei_ent_id = m->from;
        free_msg(m);
        break;
    case TEI_REPORT_IN:
        sm_tei_report(m);
        break;
    case NON_AUTO_TEI_CO:
        if (sm_non_automatic_tei_ent_id != ENT_NIL)
            sm_retransmit(m, sm_non_automatic_tei_ent_id, NON_AUTO_TEI_IN);
        else
            free_msg(m);
        break;
    case 'w':
        sm_refuse(m, 'W');
        break;
    case 'x':
        sm_refuse(m, 'X');
        break;
    default:
        trap(0, "sm: unknown code");
    }
}

} // namespace

extern "C" {

int sm_var_init(int arg)
{
    init_state = SM_STATE_INIT;
    awaited_entity = ENT_NIL;
    resume_row = 0;
    sm_non_automatic_tei_ent_id = ENT_NIL;
    return arg;
}

uint8_t sm(message* m)
{
    if (init_state == SM_STATE_INIT) {
        free_msg(m);   // the start message
        sm_init(0);
        return RES_DONE;
    }
    if (init_state == SM_STATE_WAITING && m->from == awaited_entity && m->code == CONFIG_CO) {
        check_config_co(m);
        free_msg(m);
        sm_init(resume_row);
        return RES_DONE;
    }
    sm_configured(m);
    return RES_DONE;
}

uint8_t sm_init_state(void) { return init_state; }
uint8_t sm_awaited_entity(void) { return awaited_entity; }
uint8_t sm_non_automatic_tei_entity(void) { return sm_non_automatic_tei_ent_id; }

void sm_send_config_co(message* m, uint8_t entity, uint8_t result, uint8_t failure_code)
{
    if (m->p_buffer != QH_NULL) {
        free_buffer(msg_buffer(m));
        m->p_buffer = QH_NULL;
        m->frag_size = 0;
    }
    m->from = entity;
    m->to = ENT_SM;
    m->code = CONFIG_CO;
    m->nai = m->sapi = m->conn_id = NONE_255;
    m->data_offset = MESSAGE_HEADER_SIZE;
    m->data_size = 3;
    uint8_t* d = msg_inline_data(m);
    d[CONFIG_CO_RESULT] = result;
    d[CONFIG_CO_CODE] = failure_code;
    d[CONFIG_CO_ENTITY] = entity;
    o_send_message(m);
}

} // extern "C"
