// Network-signalling management, entity 'M': checks and relays the
// network-signalling records, turns interface and TEI notices into requests
// for the accesses concerned, asks for the replay of suspended procedures
// when congestion ends, and passes the reports of 'S' up to 'z'.
#include "stack/ns/mns.h"

#include <cstring>

#include "stack/ns/ns.h"
#include "stack/ns/ns_core.h"
#include "stack/services/entity.h"
#include "stack/services/sm.h"
#include "stack/services/sm_config.h"

extern "C" {

mns_na*  p_mns_tree;
mns_na*  p_mnsna;
message* p_rcv_msg_mns;
buffer*  p_buffer_mns;
message* p_snd_msg_mns;

} // extern "C"

namespace {

constexpr uint8_t MNS_RESTART_RQ = 'F';   // from 'z', on to 'S' as 'C'
constexpr uint8_t MNS_PING_RQ    = 'G';   // from 'z', back as 'g'
constexpr uint8_t MNS_MAX_CALLS  = 32;

uint16_t word_of(message* m, unsigned index)
{
    if (msg_data_size(m) < 2 * index + 2) return 0xFFFF;
    uint16_t w;
    std::memcpy(&w, msg_data(m) + 2 * index, 2);
    return w;
}

// A copy of the header and inline data of the received message.
message* copy_received()
{
    message* src = p_rcv_msg_mns;
    message* m = alloc_msg();
    const uint8_t* from = msg_block(src);
    uint8_t* to = msg_block(m);
    std::memcpy(to, from, MESSAGE_HEADER_SIZE);
    m->p_next = m->p_prior = m->p_server_link = m->p_buffer = QH_NULL;
    m->frag_size = m->frag_offset = 0;
    if (src->p_buffer != QH_NULL) {
        // Only the inline part travels; a buffered record is not copied.
        m->data_offset = MESSAGE_HEADER_SIZE;
        m->data_size = 0;
    } else {
        std::memcpy(msg_inline_data(m), msg_inline_data(src), src->data_size);
    }
    return m;
}

uint8_t check_record(const ns_cfg_record* r)
{
    const uint8_t na_nb = read_na_nb();
    for (uint8_t i = 0; i < r->nb_profiles; ++i) {
        const ns_cfg_profile& p = r->profile[i];
        if (p.nai >= na_nb) return MNS_CFG_NAI_RANGE;
        if (mns_access_na(p.nai) == RES_DONE || (i == 1 && r->profile[0].nai == p.nai))
            return MNS_CFG_NA;
        if (unsigned(p.outgoing_call_nb) + p.incoming_call_nb + p.mixed_call_nb > MNS_MAX_CALLS)
            return MNS_CFG_CALLS;
    }
    return RES_DONE;
}

void mns_from_sm(message* m)
{
    switch (m->code) {
    case CONFIG_RQ: {
        uint8_t* d = msg_data(m);
        uint8_t r = mns_config(d, msg_data_size(m));
        d[CONFIG_CO_CODE] = r;
        d[CONFIG_CO_ENTITY] = ENT_MNS;
        if (r == RES_DONE) {
            d[CONFIG_CO_RESULT] = RES_DONE;
            m->nai = NONE_255;
            m->conn_id = 0;
            mns_retransmit(NS_CONFIG_RQ, ENT_NS);
        } else {
            d[CONFIG_CO_RESULT] = RES_FAILED;
            mns_retransmit(CONFIG_CO, ENT_SM);
        }
        return;
    }
    case BUSY_IN:
        return;
    case CLEAR_BUSY_IN:
        p_buffer_mns = nullptr;   // the requests carry no buffer
        for (mns_access_first_na(); p_mnsna; mns_access_next_na())
            mns_send_ns('G', p_mnsna->nai, NONE_255);
        return;
    case MNS_RESTART_RQ:
        mns_retransmit('C', ENT_NS);
        return;
    case MNS_PING_RQ:
        mns_retransmit('g', ENT_SM);
        return;
    case NA_ENABLE_RQ:
        mns_retransmit_na('D', m->nai);
        return;
    case NA_DISABLE_RQ:
        mns_retransmit_na('d', m->nai);
        return;
    case TEI_REPORT_RELAY:
        if (word_of(m, 1) == 0)
            mns_retransmit_na('F', m->nai);
        return;
    default:
        trap(302, "mns: unknown code");
    }
}

void mns_from_ns(message* m)
{
    switch (m->code) {
    case NS_CONFIG_CO:
        mns_retransmit(CONFIG_CO, ENT_SM);
        return;
    case 'c':
        mns_retransmit('f', ENT_SM);
        return;
    case '?':
        if (mns_access_na(m->nai) == RES_DONE)
            mns_retransmit(ERROR_REPORT_IN, ENT_SM);
        return;
    case 'g':
    case 'h':
        mns_retransmit(ERROR_REPORT_IN, ENT_SM);
        return;
    case 'f':
        return;
    default:
        trap(302, "mns: unknown code");
    }
}

} // namespace

extern "C" {

int mns_var_init(int arg)
{
    for (mns_na* n = p_mns_tree; n;) {
        mns_na* next = n->next;
        mem_free(n);
        n = next;
    }
    p_mns_tree = p_mnsna = nullptr;
    p_rcv_msg_mns = p_snd_msg_mns = nullptr;
    p_buffer_mns = nullptr;
    return arg;
}

uint8_t mns_access_na(uint8_t nai)
{
    p_mnsna = nullptr;
    if (nai >= read_na_nb()) return RES_FAILED;
    for (mns_na* n = p_mns_tree; n; n = n->next)
        if (n->nai == nai) {
            p_mnsna = n;
            return RES_DONE;
        }
    return RES_FAILED;
}

void mns_access_first_na(void) { p_mnsna = p_mns_tree; }
void mns_access_next_na(void) { p_mnsna = p_mnsna ? p_mnsna->next : nullptr; }

uint8_t mns_build_object(uint8_t* record)
{
    auto* r = reinterpret_cast<ns_cfg_record*>(record);
    mns_na* tail = p_mns_tree;
    while (tail && tail->next) tail = tail->next;
    for (uint8_t i = 0; i < r->nb_profiles; ++i) {
        ns_cfg_profile& p = r->profile[i];
        if (p.nai >= read_na_nb()) return MNS_CFG_NAI_RANGE;
        if (mns_access_na(p.nai) == RES_DONE) return MNS_CFG_NA;
        auto* n = static_cast<mns_na*>(mem_alloc(sizeof(mns_na), 255));
        if (!n) return MNS_CFG_NO_MEMORY;
        n->nai = p.nai;
        if (p.spid[0] == 0) {
            p.dl_nai = p.nai;
            n->ces = 1;
        } else {
            n->ces = p.dl_ces == 0 ? 1 : p.dl_ces;
        }
        if (tail) tail->next = n; else p_mns_tree = n;
        tail = n;
    }
    return RES_DONE;
}

uint8_t mns_config(uint8_t* record, uint16_t size)
{
    if (!record || size < NS_CONFIG_SIZE)
        return MNS_CFG_NA;
    auto* r = reinterpret_cast<ns_cfg_record*>(record);
    if (r->nb_profiles < 1 || r->nb_profiles > 2)
        return MNS_CFG_NA;
    uint8_t res = check_record(r);
    if (res != RES_DONE) return res;
    res = mns_build_object(record);
    if (res != RES_DONE) return res;
    for (uint8_t i = 0; i < r->nb_profiles; ++i) {
        if (mns_access_na(r->profile[i].nai) != RES_DONE) return MNS_CFG_NA;
        p_mnsna->dl_nai = r->profile[i].dl_nai;
    }
    return RES_DONE;
}

void mns_send_ns(uint8_t code, uint8_t nai, uint8_t conn_id)
{
    message* m = p_snd_msg_mns ? p_snd_msg_mns : alloc_msg();
    p_snd_msg_mns = nullptr;
    m->from = ENT_MNS;
    m->to = ENT_NS;
    m->nai = nai;
    m->sapi = 0;
    m->conn_id = conn_id;
    m->code = code;
    if (p_buffer_mns) {
        attach_buffer(m, p_buffer_mns);
        p_buffer_mns = nullptr;
    }
    o_send_message(m);
}

void mns_retransmit(uint8_t code, uint8_t entity)
{
    message* m = p_rcv_msg_mns;
    if (!m) return;
    p_rcv_msg_mns = nullptr;
    p_buffer_mns = nullptr;
    m->from = ENT_MNS;
    m->to = entity;
    m->code = code;
    o_send_message(m);
}

void mns_retransmit_na(uint8_t code, uint8_t nai)
{
    const uint16_t ces = word_of(p_rcv_msg_mns, 3);
    for (mns_na* n = p_mns_tree; n; n = n->next) {
        if (nai != NONE_255 && n->dl_nai != nai) continue;
        if (code == 'F' && n->ces != ces) continue;
        message* m = copy_received();
        m->from = ENT_MNS;
        m->to = ENT_NS;
        m->code = code;
        m->nai = n->nai;
        o_send_message(m);
    }
}

uint8_t mns(message* m)
{
    p_rcv_msg_mns = m;
    p_buffer_mns = msg_buffer(m);
    p_snd_msg_mns = nullptr;
    if (m->from == ENT_SM)
        mns_from_sm(m);
    else if (m->from == ENT_NS)
        mns_from_ns(m);
    else
        trap(6, "mns: unknown sender");
    if (p_rcv_msg_mns) free_msg(p_rcv_msg_mns);
    if (p_snd_msg_mns) free_msg(p_snd_msg_mns);
    p_rcv_msg_mns = p_snd_msg_mns = nullptr;
    p_buffer_mns = nullptr;
    return RES_DONE;
}

} // extern "C"
