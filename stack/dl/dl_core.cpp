// Data link 'l' / 'd': entry, object tree, configuration and the link loop.
#include <cstring>

#include "stack/dl/dl.h"
#include "stack/dl/dl_internal.h"
#include "stack/l4intf/l4i_log.h"

dlna_t*   p_dl_tree;
dlna_t*   p_dlna;
dlchan_t* p_dlchan;
dlsap_t*  p_dlsap;
dlcep_t*  p_dlcep;
uint8_t   dl_entity_id;
uint8_t   event_id_dl;
message*  p_rcv_msg_dl;
message*  p_snd_msg_dl;
buffer*   p_buffer_dl;
uint8_t   dl_init_flag;
lapd::receive_fr_t receive_fr;
lapd::send_fr_t    send_fr;
const uint8_t* dl_rx_frame;
uint16_t       dl_rx_lgth;

uint16_t rd16(const uint8_t* p) { uint16_t v; std::memcpy(&v, p, 2); return v; }
uint32_t rd32(const uint8_t* p) { uint32_t v; std::memcpy(&v, p, 4); return v; }
void wr16(uint8_t* p, uint16_t v) { std::memcpy(p, &v, 2); }
void wr32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

extern "C" int dl_var_init(int arg)
{
    dl_init_flag = 0;
    // Empty at daemon start-up; a test that starts the stack again gets
    // its earlier tree back here (the timer cells went with the runtime).
    while (dlna_t* na = p_dl_tree) {
        p_dl_tree = na->next;
        mem_free(na);
    }
    p_dlna = nullptr;
    p_dlchan = nullptr;
    p_dlsap = nullptr;
    p_dlcep = nullptr;
    p_rcv_msg_dl = p_snd_msg_dl = nullptr;
    p_buffer_dl = nullptr;
    return arg;
}

extern "C" uint8_t dl_init_flag_value(void) { return dl_init_flag; }

// ---------------------------------------------------------------------------
// Access

uint8_t dl_access_na(uint8_t nai)
{
    p_dlna = nullptr;
    if (nai >= read_na_nb())
        return RES_FAILED;
    for (dlna_t* na = p_dl_tree; na; na = na->next)
        if (na->nai == nai) {
            p_dlna = na;
            return RES_DONE;
        }
    return RES_FAILED;
}

uint8_t dl_access_chan(uint8_t nai, uint8_t chan)
{
    p_dlchan = nullptr;
    if (!p_dlna || p_dlna->nai != nai)
        if (dl_access_na(nai) != RES_DONE)
            return RES_FAILED;
    if (chan >= p_dlna->chan_nb)
        return RES_FAILED;
    p_dlchan = &p_dlna->chans[chan];
    return RES_DONE;
}

uint8_t dl_access_object(uint8_t nai, uint8_t sapi, uint8_t key, uint8_t value)
{
    p_dlsap = nullptr;
    p_dlcep = nullptr;
    p_dlchan = nullptr;
    if (dl_access_na(nai) != RES_DONE)
        return RES_FAILED;
    for (dlsap_t* s = p_dlna->first_sap; s; s = s->next) {
        if (s->sapi != sapi)
            continue;
        p_dlsap = s;
        dl_entity_id = uint8_t(s->entity_id);
        for (dlcep_t* c = s->first_cep; c; c = c->next) {
            uint8_t v = key == 'C' ? c->ces : c->tei;
            if (v == value) {
                p_dlcep = c;
                p_dlchan = c->chan < p_dlna->chan_nb ? &p_dlna->chans[c->chan] : nullptr;
                return RES_DONE;
            }
        }
        return RES_FAILED;
    }
    return RES_FAILED;
}

void dl_access_first_dlsap()
{
    p_dlsap = p_dlna ? p_dlna->first_sap : nullptr;
    if (p_dlsap)
        dl_entity_id = uint8_t(p_dlsap->entity_id);
}

void dl_access_next_dlsap()
{
    p_dlsap = p_dlsap ? p_dlsap->next : nullptr;
    if (p_dlsap)
        dl_entity_id = uint8_t(p_dlsap->entity_id);
}

void dl_access_first_dlcep() { p_dlcep = p_dlsap ? p_dlsap->first_cep : nullptr; }
void dl_access_next_dlcep() { p_dlcep = p_dlcep ? p_dlcep->next : nullptr; }

// ---------------------------------------------------------------------------
// The link loop: run the event, then offer the queues until nothing more
// can be sent.

void dl_process()
{
    dlcep_t* c = p_dlcep;
    if (!c)
        return;
    c->ui_send_wanted = 1;
    c->i_send_wanted = 1;
    for (;;) {
        if (c->tei == 127)
            broadcast();
        else
            switch_state();
        if (!dl_init_flag)
            return;
        if (c->i_send_wanted && !q_empty(c->q[1]) &&
            (!c->last_sent || msg_next(c->last_sent))) {
            event_id_dl = EV_I_SEND;
            c->i_send_wanted = 0;
            continue;
        }
        if (dl_entity_id == ENT_DL_D && c->ui_send_wanted && !q_empty(c->q[0])) {
            event_id_dl = EV_UI_SEND;
            c->ui_send_wanted = 0;
            continue;
        }
        return;
    }
}

// ---------------------------------------------------------------------------
// Configuration

namespace {

struct na_plan {
    const uint8_t* blk;
    uint32_t       size;
    uint8_t*       mem;
};

uint32_t block_size(const uint8_t* blk)
{
    uint32_t size = sizeof(dlna_t) + uint32_t(blk[DLB_CHANNEL_NB] + 1) * sizeof(dlchan_t);
    for (uint8_t j = 0; j < blk[DLB_SAP_NB]; ++j) {
        const uint8_t* row = blk + DLB_SAP_ROWS + j * DLB_SAP_ROW_SIZE;
        size += sizeof(dlsap_t) + row[DLR_DLCEP_NB] * sizeof(dlcep_t);
    }
    return size;
}

uint8_t default_k(uint8_t type, uint8_t sapi)
{
    if (type == 1)
        return sapi == 0 ? 1 : 3;
    return 7;
}

// Unlinks an NA of a refused record and gives back its cells and memory.
void drop_na(dlna_t* na)
{
    for (dlna_t** at = &p_dl_tree; *at; at = &(*at)->next)
        if (*at == na) {
            *at = na->next;
            break;
        }
    for (dlsap_t* s = na->first_sap; s; s = s->next)
        for (dlcep_t* c = s->first_cep; c; c = c->next) {
            timer_free(c->t200_cell);
            timer_free(c->t203_cell);
        }
    mem_free(na);
}

bool no_cell(const dlna_t* na)
{
    log(0, "dl_config: nai %d: no timer cell left\n", na->nai);
    return false;
}

// Fills the objects of one NA block; false on a refused value.
bool fill_na(dlna_t* na, const uint8_t* blk)
{
    na->nai = blk[DLB_NAI];
    na->type = blk[DLB_TYPE];
    na->sap_nb = blk[DLB_SAP_NB];
    na->chan_nb = uint8_t(blk[DLB_CHANNEL_NB] + 1);
    for (uint8_t i = 0; i < na->chan_nb; ++i) {
        dlchan_t& ch = na->chans[i];
        ch.chan_nb = i;
        ch.act_state = '1';
        ch.held = {nullptr, nullptr};
        ch.nai = na->nai;
        ch.served_by = 'n';
        ch.phys_entity = i == 0 ? ENT_PH : 'c';
    }
    uint8_t j = 0;
    for (dlsap_t* s = na->first_sap; s; s = s->next, ++j) {
        const uint8_t* row = blk + DLB_SAP_ROWS + j * DLB_SAP_ROW_SIZE;
        s->entity_id = char(row[DLR_ENTITY]);
        if (s->entity_id != ENT_DL_D)
            return false;
        s->modulo = row[DLR_MODULO];
        if (s->modulo != 8 && s->modulo != 128)
            return false;
        s->n201 = rd16(row + DLR_N201);
        s->i_size = s->modulo == 128 ? 4 : 3;
        uint8_t l3 = row[DLR_L3_ENTITY];
        if (l3 != 0) {
            s->upper_entity = char(l3);
            s->cong_exempt = l3 == 'x' ? 1 : 0;
        } else if (s->sapi == 0) {
            s->upper_entity = ENT_NS;
            s->cong_exempt = 0;
        } else if (s->sapi == 1 || s->sapi == 16) {
            s->upper_entity = 'x';
            s->cong_exempt = 1;
        } else if (s->sapi == 63) {
            s->upper_entity = ENT_MDL;
            s->cong_exempt = 1;
        } else {
            s->upper_entity = '3';
            s->cong_exempt = row[DLR_CONG_EXEMPT];
        }
        uint32_t t200 = rd32(row + DLR_TI_0);
        s->t200 = t200 ? t200 : 1000;
        s->n200 = row[DLR_RC_NB] ? row[DLR_RC_NB] : 3;
        s->k = row[DLR_K] ? row[DLR_K] : default_k(na->type, s->sapi);
        s->fc_high = row[DLR_FC_HIGH];
        s->fc_low = 0;
        if (s->fc_high) {
            s->fc_low = row[DLR_FC_LOW];
            if (s->fc_low >= s->fc_high) {
                log(0, "dl_config: nai %d sapi %d: dl_out_fc_low_mark %d is not below dl_out_fc_high_mark %d\n",
                    na->nai, s->sapi, s->fc_low, s->fc_high);
                return false;
            }
        }
        uint32_t t203 = rd32(row + DLR_TI_1);
        for (dlcep_t* c = s->first_cep; c; c = c->next) {
            c->sap = s;
            if (c->ces == 0) {
                c->tei = 127;
                c->state = '4';
            } else {
                uint8_t t = c->ces < 3 ? blk[DLB_TEI + c->ces] : 127;
                if (t <= 63) {
                    c->tei = t;
                    c->state = '4';
                } else if (na->type == 2 && c->ces == 1) {
                    c->tei = 0;
                    c->state = '4';
                } else {
                    c->tei = 255;
                    c->state = '1';
                }
            }
            c->chan = s->sapi < 64 ? 0 : 255;
            c->v_s = c->v_a = c->v_r = 0;
            c->rc = 0;
            c->peer_busy = c->own_busy = 'F';
            c->reject_exception = c->reject_pending = 0;
            c->ack_pending = c->idle_wanted = 0;
            c->upper_initiated = 0;
            c->q[0] = c->q[1] = {nullptr, nullptr};
            c->last_sent = nullptr;
            c->ui_send_wanted = c->i_send_wanted = 0;
            c->i_count = 0;
            c->t200_running = 0;
            c->t200_cell = timer_alloc(ENT_DL_D, na->nai, s->sapi, c->ces);
            if (!c->t200_cell)
                return no_cell(na);
            c->t203_running = 0;
            if (t203 == 0xFFFFFFFFu) {
                c->t203_cell = nullptr;
                c->t203 = 0;
            } else {
                c->t203_cell = timer_alloc(ENT_DL_D, na->nai, s->sapi, c->ces);
                if (!c->t203_cell)
                    return no_cell(na);
                c->t203 = t203 ? t203 : 10000;
            }
            c->fc_state = c->upper_busy = c->mgt_busy = 'F';
            c->cr_rcv_cmd = 1;   // user side (dl_load_dte_cr)
            c->cr_rcv_rsp = 0;
            c->cr_snd_cmd = 0;
            c->cr_snd_rsp = 1;
            c->n201_tx = c->n201_rx = s->n201;
            c->k = s->k;
            c->t200 = s->t200;
        }
    }
    return true;
}

} // namespace

extern "C" uint8_t dl_config(const uint8_t* record, uint16_t size)
{
    if (!record || size < DLC_RECORD_SIZE)
        return RES_FAILED;
    uint8_t nb = record[DLC_BLOCK_NB];
    if (nb == 0 || DLC_BLOCK + uint32_t(nb) * DLC_BLOCK_SIZE > size)
        return RES_FAILED;
    na_plan plans[4] = {};
    if (nb > 4)
        return RES_FAILED;
    bool ok = true;
    for (uint8_t i = 0; i < nb && ok; ++i) {
        const uint8_t* blk = record + DLC_BLOCK + i * DLC_BLOCK_SIZE;
        plans[i].blk = blk;
        // 255 channels would not fit the channel count (D channel + 255).
        if (blk[DLB_SAP_NB] > DLB_SAP_ROW_MAX || blk[DLB_CHANNEL_NB] == 255 ||
            blk[DLB_NAI] >= read_na_nb() ||
            dl_access_na(blk[DLB_NAI]) == RES_DONE) {
            ok = false;
            break;
        }
        for (uint8_t k = 0; k < i; ++k)
            if (plans[k].blk[DLB_NAI] == blk[DLB_NAI])
                ok = false;
        plans[i].size = block_size(blk);
        if (!ok || plans[i].size > 0xFFFF)
            ok = false;
        else if (!(plans[i].mem = static_cast<uint8_t*>(mem_alloc(plans[i].size, 255))))
            ok = false;
    }
    if (!ok) {
        for (auto& p : plans)
            if (p.mem)
                mem_free(p.mem);
        p_dlna = nullptr;
        return RES_FAILED;
    }
    // Lay the objects out in each block, then append the NAs.
    for (uint8_t i = 0; i < nb; ++i) {
        uint8_t* mem = plans[i].mem;
        const uint8_t* blk = plans[i].blk;
        auto* na = reinterpret_cast<dlna_t*>(mem);
        size_t off = sizeof(dlna_t);
        na->chans = reinterpret_cast<dlchan_t*>(mem + off);
        off += (blk[DLB_CHANNEL_NB] + 1) * sizeof(dlchan_t);
        dlsap_t** sap_link = &na->first_sap;
        for (uint8_t j = 0; j < blk[DLB_SAP_NB]; ++j) {
            const uint8_t* row = blk + DLB_SAP_ROWS + j * DLB_SAP_ROW_SIZE;
            auto* s = reinterpret_cast<dlsap_t*>(mem + off);
            off += sizeof(dlsap_t);
            s->sapi = row[DLR_SAPI];
            *sap_link = s;
            sap_link = &s->next;
            dlcep_t** cep_link = &s->first_cep;
            for (uint8_t p = 0; p < row[DLR_DLCEP_NB]; ++p) {
                auto* c = reinterpret_cast<dlcep_t*>(mem + off);
                off += sizeof(dlcep_t);
                c->ces = p;
                *cep_link = c;
                cep_link = &c->next;
            }
        }
        dlna_t** tail = &p_dl_tree;
        while (*tail)
            tail = &(*tail)->next;
        *tail = na;
    }
    for (uint8_t i = 0; i < nb; ++i)
        if (!fill_na(reinterpret_cast<dlna_t*>(plans[i].mem), plans[i].blk)) {
            // Nothing of a refused record stays: the physical layer's reports
            // for its interface must not reach a half-built endpoint.
            for (auto& p : plans)
                if (p.mem)
                    drop_na(reinterpret_cast<dlna_t*>(p.mem));
            p_dlna = nullptr;
            return RES_FAILED;
        }
    p_dlna = nullptr;
    return RES_DONE;
}

// Cells a record makes the data link and its management take: T200 and, unless
// switched off, T203 per endpoint; T202 per TEI of management.
extern "C" uint32_t dl_timer_cell_need(const uint8_t* record, uint16_t size)
{
    if (!record || size < DLC_RECORD_SIZE)
        return 0;
    uint32_t n = 0;
    for (uint8_t i = 0; i < record[DLC_BLOCK_NB] &&
                        DLC_BLOCK + (i + 1u) * DLC_BLOCK_SIZE <= size; ++i) {
        const uint8_t* blk = record + DLC_BLOCK + i * DLC_BLOCK_SIZE;
        uint8_t ces = 0;
        for (uint8_t j = 0; j < blk[DLB_SAP_NB] && j < DLB_SAP_ROW_MAX; ++j) {
            const uint8_t* row = blk + DLB_SAP_ROWS + j * DLB_SAP_ROW_SIZE;
            uint8_t ceps = row[DLR_DLCEP_NB];
            n += ceps * (rd32(row + DLR_TI_1) == 0xFFFFFFFFu ? 1u : 2u);
            if (ceps > ces)
                ces = ceps;
        }
        n += ces;
    }
    return n;
}

// ---------------------------------------------------------------------------
// Entry

namespace {

void run_on_links_of_na(uint8_t ev, bool congestion_on)
{
    for (dl_access_first_dlsap(); p_dlsap; dl_access_next_dlsap()) {
        if (p_dlsap->cong_exempt)
            continue;
        for (dl_access_first_dlcep(); p_dlcep; dl_access_next_dlcep()) {
            if (p_dlcep->chan == 255)
                continue;
            dlsap_t* s = p_dlsap;
            dlcep_t* c = p_dlcep;
            p_dlchan = &p_dlna->chans[c->chan];
            if (congestion_on) {
                event_id_dl = ev;
                dl_process();
                c->mgt_busy = 'B';
            } else {
                if (c->upper_busy == 'F') {
                    event_id_dl = ev;
                    dl_process();
                }
                c->mgt_busy = 'F';
            }
            p_dlsap = s;
            p_dlcep = c;
            dl_entity_id = uint8_t(s->entity_id);
        }
    }
}

void begin_message(message* m)
{
    p_rcv_msg_dl = m;
    p_snd_msg_dl = nullptr;
    p_buffer_dl = m ? msg_buffer(m) : nullptr;
    p_dlna = nullptr;
    p_dlchan = nullptr;
    p_dlsap = nullptr;
    p_dlcep = nullptr;
    dl_rx_frame = nullptr;
    dl_rx_lgth = 0;
}

void end_message()
{
    if (checking_mode() && p_dlcep)
        dl_queue_check(1);
    // A message whose free_flag is 0 stays with its sender.
    if (p_rcv_msg_dl && p_rcv_msg_dl->free_flag != 0)
        free_msg(p_rcv_msg_dl);
    free_msg(p_snd_msg_dl);
    p_rcv_msg_dl = p_snd_msg_dl = nullptr;
}

// Step 4 of the entry for one decoded message.
void run_event()
{
    switch (event_id_dl) {
    case DL_BUSY_RQ:
        dl_process();
        if (p_dlcep) {
            p_dlcep->own_busy = 'B';
            p_dlcep->upper_busy = 'B';
        }
        break;
    case DL_CLEAR_BUSY_RQ:
        if (!p_dlcep)
            break;
        if (p_dlcep->mgt_busy == 'F') {
            dlcep_t* c = p_dlcep;
            dl_process();
            c->own_busy = 'F';
            c->reject_pending = 0;
        }
        p_dlcep->upper_busy = 'F';
        break;
    case DL_CONGESTION_RQ:
        if (p_dlna)
            run_on_links_of_na(DL_BUSY_RQ, true);
        break;
    case DL_CLEAR_CONGESTION_RQ:
        if (p_dlna)
            run_on_links_of_na(DL_CLEAR_BUSY_RQ, false);
        break;
    case DL_PH_ACT_IN: {
        dlchan_t* ch = p_dlchan;
        dlna_t* na = p_dlna;
        while (ch && !q_empty(ch->held)) {
            message* h = q_take_head(ch->held);
            end_message();
            begin_message(h);
            if (dl_rcv() == RES_DONE && event_id_dl != EV_NOTHING && event_id_dl != EV_NOT_FOUND)
                dl_process();
            end_message();
            p_dlna = na;
            p_dlchan = ch;
        }
        break;
    }
    case DL_PH_DEACT_IN: {
        dlna_t* na = p_dlna;
        uint8_t conn = p_rcv_msg_dl ? p_rcv_msg_dl->conn_id : 0;
        if (p_dlchan)
            dl_discard_queue_incoming_rq_co();
        for (dl_access_first_dlsap(); p_dlsap; dl_access_next_dlsap()) {
            for (dl_access_first_dlcep(); p_dlcep; dl_access_next_dlcep()) {
                dlcep_t* c = p_dlcep;
                dlsap_t* s = p_dlsap;
                if (c->chan == 255)
                    continue;
                if (c->chan == conn || (conn == 0 && (na->type == 1 || na->type == 2))) {
                    p_dlchan = &na->chans[c->chan];
                    event_id_dl = DL_PH_DEACT_IN;
                    dl_process();
                }
                p_dlna = na;
                p_dlsap = s;
                p_dlcep = c;
                dl_entity_id = uint8_t(s->entity_id);
            }
        }
        p_dlcep = nullptr;
        break;
    }
    case EV_NOTHING:
        break;
    default:
        dl_process();
        break;
    }
}

void config_rq(message* m)
{
    uint8_t* rec = msg_data(m);
    uint16_t size = msg_data_size(m);
    uint8_t r = dl_config(rec, size);
    if (size >= 3) {
        if (r == RES_DONE) {
            dl_init_flag = 1;
            rec[0] = RES_DONE;
        } else {
            rec[0] = RES_FAILED;
            rec[2] = ENT_DL;
        }
    }
    m->code = DL_CONFIG_CO;
    m->from = ENT_DL;
    m->to = ENT_MDL;
    o_send_message(m);
}

} // namespace

bool checking_mode()
{
    uint8_t area[I_SERVICE_SIZE];
    read_i_services(area);
    return area[43] == 0;
}

extern "C" uint8_t dl(message* first)
{
    for (message* m = first; m; m = dl_out_queue()) {
        begin_message(m);
        if (m->from == ENT_MDL) {
            if (m->code == DL_CONFIG_RQ) {
                p_rcv_msg_dl = nullptr;
                config_rq(m);
                continue;
            }
            if (!dl_init_flag) {
                p_rcv_msg_dl = nullptr;
                o_send_message(m);
                continue;
            }
        }
        if (dl_rcv() == RES_DONE)
            run_event();
        end_message();
    }
    return RES_DONE;
}
