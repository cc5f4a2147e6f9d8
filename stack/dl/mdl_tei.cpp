// Data-link management 'm': configuration hand-over, congestion relay and
// the user side of TEI management (Q.921 section 5.3).
#include <cstring>

#include "stack/dl/dl.h"
#include "stack/dl/dl_internal.h"
#include "stack/dl/mdl.h"
#include "stack/dl/mdl_internal.h"
#include "stack/l4intf/l4i_log.h"
#include "stack/services/sm.h"
#include "stack/services/sm_config.h"

mdlna_t* p_mdl_tree;

constexpr uint8_t MPH_ACT_RQ_CODE = 'J';
constexpr uint8_t T202_EVENT = '2';

namespace {

// Per-event state.
mdlna_t*  p_mdlna;
mdlsap_t* p_mdlsap;
mdlcep_t* p_mdlcep;
uint8_t   ev_tei;
uint8_t   ev_ces;
message*  p_rcv_msg_mdl;
message*  p_snd_msg_mdl;
bool      rcv_is_tei_msg;

mdlsap_t* sap_of(mdlna_t* na, uint8_t sapi)
{
    for (uint8_t j = 0; j < na->sap_nb; ++j)
        if (na->saps[j].sapi == sapi)
            return &na->saps[j];
    return nullptr;
}

uint8_t mdl_access_ces(uint8_t nai, uint8_t sapi, uint8_t ces)
{
    p_mdlna = mdl_find_na(nai);
    p_mdlsap = p_mdlna ? sap_of(p_mdlna, sapi) : nullptr;
    p_mdlcep = (p_mdlsap && ces < p_mdlsap->cep_nb) ? &p_mdlsap->ceps[ces] : nullptr;
    return p_mdlcep ? RES_DONE : RES_FAILED;
}

// Header of a message from 'm' for the current interface.
void address(message* m, uint8_t to, uint8_t code, uint8_t sapi, uint8_t conn)
{
    m->from = ENT_MDL;
    m->to = to;
    m->code = code;
    m->nai = p_mdlna ? p_mdlna->nai : NONE_255;
    m->sapi = sapi;
    m->conn_id = conn;
}

message* new_words_msg(uint8_t to, uint8_t code, uint8_t sapi, uint8_t conn)
{
    message* m = alloc_msg();
    address(m, to, code, sapi, conn);
    m->data_offset = MESSAGE_HEADER_SIZE;
    std::memset(msg_inline_data(m), 0, 16);
    m->data_size = 10;
    return m;
}

void mdl_send_dl(uint8_t code, uint8_t sapi, uint8_t ces, uint16_t word)
{
    message* m = new_words_msg(ENT_DL, code, sapi, ces);
    wr16(msg_inline_data(m), word);
    o_send_message(m);
}

void send_tei_report(uint8_t what, uint8_t sapi, uint8_t tei, uint8_t ces)
{
    message* m = new_words_msg(ENT_SM, TEI_REPORT_IN, sapi, ces);
    uint8_t* d = msg_inline_data(m);
    wr16(d, what);
    wr16(d + 2, sapi);
    wr16(d + 4, tei);
    wr16(d + 6, ces);
    o_send_message(m);
}

void send_assign(mdlsap_t* s, uint8_t ces, uint8_t tei)
{
    if (ces >= s->cep_nb)
        return;
    const mdlcep_t& e = s->ceps[ces];
    message* m = new_words_msg(ENT_DL, MDL_ASSIGN_RQ, s->sapi, ces);
    uint8_t* d = msg_inline_data(m);
    wr16(d + ASSIGN_N201_TX, e.n201_tx);
    wr16(d + ASSIGN_N201_RX, e.n201_rx);
    d[ASSIGN_K] = e.k;
    wr32(d + ASSIGN_T200, e.t200);
    wr16(d + ASSIGN_TEI, tei);
    m->data_size = ASSIGN_SIZE;
    o_send_message(m);
}

void mdl_error_report(uint8_t letter)
{
    message* m = nullptr;
    buffer* b = nullptr;
    uint8_t* d = nullptr;
    prepare_data_to_send(&m, &b, 32, &d);
    std::memset(d, 0, 32);
    d[0] = ENT_MDL;
    d[1] = 'r';
    d[2] = p_rcv_msg_mdl ? p_rcv_msg_mdl->from : 'n';
    d[3] = p_rcv_msg_mdl ? p_rcv_msg_mdl->code : 0;
    d[4] = letter;
    wr16(d + 6, ev_tei);
    d[8] = ev_ces;
    if (rcv_is_tei_msg && p_rcv_msg_mdl) {
        uint16_t n = msg_data_size(p_rcv_msg_mdl);
        std::memcpy(d + 23, msg_data(p_rcv_msg_mdl), n < 5 ? n : 5);
    }
    address(m, ENT_SM, ERROR_REPORT_IN, NONE_255, NONE_255);
    o_send_message(m);
}

void send_tei_msg(uint8_t type, uint16_t ri, uint8_t ai_octet)
{
    // Three octets of headroom in front: the UI frame header.
    message* m = new_words_msg(ENT_DL, MDL_U_DA_RQ, 63, 0);
    m->data_offset = MESSAGE_HEADER_SIZE + 3;
    uint8_t* d = msg_inline_data(m);
    d[0] = TEI_MEI;
    d[1] = uint8_t(ri & 0xFF);
    d[2] = uint8_t(ri >> 8);
    d[3] = type;
    d[4] = ai_octet;
    m->data_size = 5;
    o_send_message(m);
}

// ---------------------------------------------------------------------------
// Held MDL_ASSIGN_IN requests of a CES.

void held_append(mdlces_t& c, message* m)
{
    msg_set_next(m, nullptr);
    if (c.held.tail)
        msg_set_next(c.held.tail, m);
    else
        c.held.head = m;
    c.held.tail = m;
}

message* held_take(mdlces_t& c)
{
    message* m = c.held.head;
    if (!m)
        return nullptr;
    c.held.head = msg_next(m);
    if (!c.held.head)
        c.held.tail = nullptr;
    msg_set_next(m, nullptr);
    return m;
}

void mdl_discard_queue(mdlces_t& c)
{
    while (message* m = held_take(c)) {
        if (m->from == ENT_DL_D || m->from == ENT_DL) {
            uint8_t sapi = m->sapi, ces = m->conn_id;
            free_msg(m);
            mdl_send_dl(MDL_ERR_RS, sapi, ces, 'A');
        } else {
            free_msg(m);
        }
    }
}

void stop_t202(mdlces_t& c)
{
    if (c.t202)
        timer_stop(c.t202);
    c.t202_running = 0;
}

// ---------------------------------------------------------------------------
// Procedures

void id_tei_rq(uint8_t sapi, uint8_t ces)
{
    mdlces_t& c = p_mdlna->ces[ces];
    uint16_t ri = rand_quenta();
    c.ri = uint32_t(ri & 0xFFFF);
    c.rq_sapi = sapi;
    send_tei_msg(TEI_ID_REQUEST, ri, 0xFF);
    ++c.t202_seq;
    if (c.t202) {
        timer_start(c.t202, p_mdlna->t202, c.t202_seq, T202_EVENT);
        c.t202_running = 1;
    }
    c.state = 'W';
    log(8, "mdl: identity request nai %d ces %d ri %u.\n", p_mdlna->nai, ces, c.ri);
}

uint8_t tei_local_rm(uint8_t t)
{
    if (!((t >= 1 && t <= 127) || t == 254))
        return RES_FAILED;
    bool reported = false;
    for (uint8_t i = 1; i < p_mdlna->ces_nb; ++i) {
        mdlces_t& c = p_mdlna->ces[i];
        if (c.tei == 255)
            continue;
        bool match = c.tei == t || (t == 127 && c.tei != 0) || t == 254;
        if (!match)
            continue;
        if (c.tei < 64) {
            if (t == 254)
                continue;
            uint8_t save_ces = ev_ces, save_tei = ev_tei;
            ev_ces = i;
            ev_tei = c.tei;
            mdl_error_report('g');
            ev_ces = save_ces;
            ev_tei = save_tei;
        }
        uint8_t old = c.tei;
        c.tei = 255;
        for (uint8_t j = 0; j < p_mdlna->sap_nb; ++j) {
            const mdlsap_t& s = p_mdlna->saps[j];
            if (s.sapi == 63 || s.entity != ENT_DL_D)
                continue;
            send_tei_report('b', s.sapi, old, i);
            mdl_send_dl(MDL_REMOVE_RQ, s.sapi, i, old);
            reported = true;
        }
    }
    return reported ? RES_DONE : RES_FAILED;
}

void mdl_tei_time_assign(uint8_t reason)
{
    mdlna_t* na = p_mdlna;
    if (!(reason & na->assign_mask) || na->fct == FG_NT_TE)
        return;
    mdlsap_t* s0 = sap_of(na, 0);
    if (!s0 || s0->cep_nb <= 1)
        return;
    for (uint8_t i = 1; i < s0->cep_nb && i < na->ces_nb; ++i) {
        mdlces_t& c = na->ces[i];
        // A fixed TEI is never asked of the network.
        if (c.tei != 255 || c.state == 'W' || c.cfg_tei != 255)
            continue;
        if (!na->ph_active) {
            message* m = new_words_msg(ENT_MPH, MPH_ACT_RQ_CODE, 0, 0);
            m->data_size = 0;
            o_send_message(m);
            return;
        }
        c.retry = 0;
        id_tei_rq(0, i);
    }
}

void mdl_tei_time_removal(uint8_t reason)
{
    if ((reason & p_mdlna->removal_mask) && p_mdlna->fct != FG_NT_TE)
        tei_local_rm(254);
}

void id_tei_ti(uint8_t ces)
{
    mdlces_t& c = p_mdlna->ces[ces];
    ++c.retry;
    if (c.retry >= p_mdlna->n202) {
        ev_ces = ces;
        mdl_error_report('f');
        mdl_send_dl(MDL_ERR_RS, c.rq_sapi, ces, 'A');
        c.state = 'F';
        c.ri = MDL_RI_NONE;
        mdl_discard_queue(c);
        return;
    }
    id_tei_rq(c.rq_sapi, ces);
}

void id_tei_rs(uint16_t ri, uint8_t ai)
{
    if (ai < 64 || ai > 126) {
        mdl_error_report('f');
        return;
    }
    if (tei_local_rm(ai) == RES_DONE) {
        mdl_error_report('e');
        return;
    }
    for (uint8_t i = 1; i < p_mdlna->ces_nb; ++i) {
        mdlces_t& c = p_mdlna->ces[i];
        if (c.ri != ri)
            continue;
        if (c.state != 'W')
            return;
        c.ri = MDL_RI_NONE;
        c.state = 'F';
        stop_t202(c);
        c.tei = ai;
        ev_ces = i;
        log(8, "mdl: TEI %d assigned to nai %d ces %d.\n", ai, p_mdlna->nai, i);
        for (uint8_t j = 0; j < p_mdlna->sap_nb; ++j) {
            mdlsap_t& s = p_mdlna->saps[j];
            if (s.entity != ENT_DL_D || i >= s.cep_nb)
                continue;
            send_assign(&s, i, ai);
            send_tei_report('a', s.sapi, ai, i);
        }
        return;
    }
}

void id_chk_in(uint8_t ai)
{
    for (uint8_t i = 1; i < p_mdlna->ces_nb; ++i) {
        const mdlces_t& c = p_mdlna->ces[i];
        if (c.tei == 255)
            continue;
        if (c.tei == ai || ai == 127)
            send_tei_msg(TEI_ID_CHECK_RSP, rand_quenta(), uint8_t((c.tei << 1) | 1));
    }
}

void tei_message(message* m)
{
    rcv_is_tei_msg = true;
    const uint8_t* d = msg_data(m);
    if (msg_data_size(m) != 5) {
        mdl_error_report('a');
        return;
    }
    if (d[0] != TEI_MEI) {
        mdl_error_report('b');
        return;
    }
    if ((d[4] & 1) == 0) {
        mdl_error_report('c');
        return;
    }
    const uint8_t ai = d[4] >> 1;
    const uint16_t ri = uint16_t(d[2] * 256 + d[1]);
    ev_tei = ai;
    switch (d[3]) {
    case TEI_ID_ASSIGNED:
        id_tei_rs(ri, ai);
        break;
    case TEI_ID_DENIED:
        for (uint8_t i = 1; i < p_mdlna->ces_nb; ++i)
            if (p_mdlna->ces[i].ri == ri) {
                mdl_tei_time_assign(0x80);
                break;
            }
        break;
    case TEI_ID_CHECK_REQ:
        id_chk_in(ai);
        break;
    case TEI_ID_REMOVE:
        tei_local_rm(ai);
        mdl_tei_time_assign(0x40);
        break;
    default:
        mdl_error_report('d');
        break;
    }
}

uint8_t mdl_assign_non_automatic_tei(message* m)
{
    if (m->p_buffer || m->data_size != 10)
        return RES_FAILED;
    const uint8_t* d = msg_inline_data(m);
    uint16_t s = rd16(d + 2), t = rd16(d + 4), c = rd16(d + 6);
    mdlna_t* na = p_mdlna;
    // CES 0 is the broadcast endpoint: it takes no fixed TEI.
    if (c == 0 || c >= na->ces_nb || na->ces[c].cfg_tei == 255 || t < 1 || t > 62 || s > 254)
        return RES_FAILED;
    for (uint8_t i = 0; i < na->ces_nb; ++i)
        if (na->ces[i].tei == t)
            return RES_FAILED;
    mdlces_t& ces = na->ces[c];
    mdlsap_t* sap = sap_of(na, uint8_t(s));
    if (ces.tei != 255)
        tei_local_rm(ces.tei);
    ces.cfg_tei = ces.tei = uint8_t(t);
    if (sap && c < sap->cep_nb)
        send_assign(sap, uint8_t(c), uint8_t(t));
    return RES_DONE;
}

// ---------------------------------------------------------------------------
// Events from the data link

void data_link_event(message* m)
{
    const uint8_t c = m->conn_id;
    mdlces_t& ces = p_mdlna->ces[c < MDL_CES_MAX ? c : 0];
    switch (m->code) {
    case MDL_ASSIGN_IN:
        ev_ces = c;
        if (c >= p_mdlna->ces_nb)
            break;
        if (ces.tei != 255) {
            send_assign(p_mdlsap, c, ces.tei);
        } else if (ces.state == 'W') {
            held_append(ces, m);
            p_rcv_msg_mdl = nullptr;
        } else if (ces.cfg_tei == 255) {
            ces.retry = 0;
            id_tei_rq(p_mdlsap->sapi, c);
        } else {
            mdl_error_report('h');
            mdl_send_dl(MDL_ERR_RS, p_mdlsap->sapi, c, 'A');
        }
        break;
    case MDL_ERR_IN: {
        ev_ces = c;
        const uint8_t* d = msg_data(m);
        if (msg_data_size(m) >= 5 && d[1] == 'r' && p_mdlsap->entity == ENT_DL_D && c != 0 &&
            c < p_mdlna->ces_nb && ces.tei != 255 &&
            (d[4] == 'C' || d[4] == 'D' || d[4] == 'G' || d[4] == 'H'))
            tei_local_rm(ces.tei);
        m->from = ENT_MDL;
        m->to = ENT_SM;
        m->code = ERROR_REPORT_IN;
        o_send_message(m);
        p_rcv_msg_mdl = nullptr;
        break;
    }
    case MDL_U_DA_IN:
        tei_message(m);
        break;
    default:
        break;
    }
}

void replay_ready(message*& next)
{
    next = nullptr;
    if (!p_mdlna || ev_ces >= p_mdlna->ces_nb)
        return;
    mdlces_t& c = p_mdlna->ces[ev_ces];
    if (c.state == 'F')
        next = held_take(c);
}

void from_sm(message* m)
{
    switch (m->code) {
    case CONFIG_RQ: {
        uint8_t r = mdl_config(msg_data(m), msg_data_size(m));
        p_rcv_msg_mdl = nullptr;
        if (r == RES_DONE) {
            m->from = ENT_MDL;
            m->to = ENT_DL;
            m->code = DL_CONFIG_RQ;
            o_send_message(m);
        } else {
            sm_send_config_co(m, ENT_MDL, RES_FAILED, 0);
        }
        break;
    }
    case BUSY_IN:
    case CLEAR_BUSY_IN:
        for (mdlna_t* na = p_mdl_tree; na; na = na->next) {
            p_mdlna = na;
            mdl_send_dl(m->code == BUSY_IN ? DL_CONGESTION_RQ : DL_CLEAR_CONGESTION_RQ, 63, NONE_255, 0);
        }
        break;
    case NA_ENABLE_RQ:
        if ((p_mdlna = mdl_find_na(m->nai)))
            mdl_tei_time_assign(0x14);
        break;
    case NA_DISABLE_RQ:
        if ((p_mdlna = mdl_find_na(m->nai)))
            mdl_tei_time_removal(0x20);
        break;
    case NON_AUTO_TEI_RQ: {
        uint8_t r = RES_FAILED;
        if ((p_mdlna = mdl_find_na(m->nai)))
            r = mdl_assign_non_automatic_tei(m);
        if (!m->p_buffer) {
            m->data_offset = MESSAGE_HEADER_SIZE;
            if (m->data_size < 2)
                m->data_size = 10;
            wr16(msg_inline_data(m), r);
        }
        m->from = ENT_MDL;
        m->to = ENT_SM;
        m->code = NON_AUTO_TEI_CO;
        o_send_message(m);
        p_rcv_msg_mdl = nullptr;
        break;
    }
    default:
        break;
    }
}

void from_ph(message* m)
{
    if (!(p_mdlna = mdl_find_na(m->nai)))
        return;
    if (m->code == 'j' || m->code == 'a') {
        p_mdlna->ph_active = 1;
        mdl_tei_time_assign(0x05);
    } else if (m->code == 'k' || m->code == 'b') {
        p_mdlna->ph_active = 0;
        for (uint8_t i = 0; i < p_mdlna->ces_nb; ++i) {
            mdlces_t& c = p_mdlna->ces[i];
            if (c.state == 'F')
                continue;
            mdl_discard_queue(c);
            c.ri = MDL_RI_NONE;
            c.state = 'F';
            stop_t202(c);
        }
        mdl_tei_time_removal(0x02);
    }
}

void from_dl(message* m)
{
    if (m->code == DL_CONFIG_CO) {
        const uint8_t* rec = msg_data(m);
        uint16_t size = msg_data_size(m);
        if (size >= DLC_RECORD_SIZE && rec[0] == RES_DONE) {
            for (uint8_t i = 0; i < rec[DLC_BLOCK_NB] && DLC_BLOCK + (i + 1) * DLC_BLOCK_SIZE <= size; ++i) {
                p_mdlna = mdl_find_na(rec[DLC_BLOCK + i * DLC_BLOCK_SIZE + DLB_NAI]);
                if (!p_mdlna)
                    break;
                mdl_tei_time_assign(0x04);
            }
        }
        m->from = ENT_MDL;
        m->to = ENT_SM;
        m->code = CONFIG_CO;
        o_send_message(m);
        p_rcv_msg_mdl = nullptr;
        return;
    }
    if (congestion_busy())
        return;
    if (mdl_access_ces(m->nai, m->sapi, m->conn_id) != RES_DONE) {
        if (m->code == MDL_ERR_IN)
            return;
        trap(300, "mdl");
    }
    if (p_mdlna->fct == FG_NT_TE)
        return;
    data_link_event(m);
}

} // namespace

mdlna_t* mdl_find_na(uint8_t nai)
{
    if (nai >= read_na_nb())
        return nullptr;
    for (mdlna_t* na = p_mdl_tree; na; na = na->next)
        if (na->nai == nai)
            return na;
    return nullptr;
}

extern "C" int mdl_var_init(int arg)
{
    while (mdlna_t* na = p_mdl_tree) {
        p_mdl_tree = na->next;
        mem_free(na);
    }
    p_mdlna = nullptr;
    p_mdlsap = nullptr;
    p_mdlcep = nullptr;
    p_rcv_msg_mdl = p_snd_msg_mdl = nullptr;
    return arg;
}

extern "C" uint8_t mdl(message* first)
{
    message* m = first;
    while (m) {
        p_mdlna = nullptr;
        p_mdlsap = nullptr;
        p_mdlcep = nullptr;
        ev_tei = ev_ces = NONE_255;
        p_rcv_msg_mdl = m;
        p_snd_msg_mdl = nullptr;
        rcv_is_tei_msg = false;
        bool replay = false;
        switch (m->from) {
        case ENT_SM:
            from_sm(m);
            break;
        case ENT_PH:
        case ENT_MPH:
            from_ph(m);
            break;
        case ENT_TI:
            if ((p_mdlna = mdl_find_na(m->nai)) && m->conn_id < p_mdlna->ces_nb) {
                mdlces_t& c = p_mdlna->ces[m->conn_id];
                ev_ces = m->conn_id;
                if (m->code == T202_EVENT && c.t202_running && timer_expiry_inf(m) == c.t202_seq &&
                    timer_expiry_is_current(c.t202, m)) {
                    c.t202_running = 0;
                    id_tei_ti(m->conn_id);
                }
                replay = true;
            }
            break;
        case ENT_DL:
        case ENT_DL_D:
            from_dl(m);
            replay = m->code != DL_CONFIG_CO;
            break;
        default:
            break;
        }
        message* next = nullptr;
        if (replay && p_mdlna)
            replay_ready(next);
        free_msg(p_rcv_msg_mdl);
        free_msg(p_snd_msg_mdl);
        p_rcv_msg_mdl = p_snd_msg_mdl = nullptr;
        m = next;
    }
    return RES_DONE;
}

// ---------------------------------------------------------------------------
// Configuration

extern "C" uint8_t mdl_config(const uint8_t* record, uint16_t size)
{
    if (!record || size < DLC_RECORD_SIZE)
        return RES_FAILED;
    const uint8_t nb = record[DLC_BLOCK_NB];
    if (nb == 0 || DLC_BLOCK + uint32_t(nb) * DLC_BLOCK_SIZE > size)
        return RES_FAILED;
    mdlna_t* built[4] = {};
    if (nb > 4)
        return RES_FAILED;
    auto refuse = [&]() {
        for (auto* na : built)
            if (na)
                mem_free(na);
        return RES_FAILED;
    };
    for (uint8_t i = 0; i < nb; ++i) {
        const uint8_t* blk = record + DLC_BLOCK + i * DLC_BLOCK_SIZE;
        uint8_t sap_nb = blk[DLB_SAP_NB];
        if (sap_nb > MDL_SAP_MAX)
            return refuse();
        uint8_t ces_nb = 0;
        for (uint8_t j = 0; j < sap_nb; ++j) {
            uint8_t n = blk[DLB_SAP_ROWS + j * DLB_SAP_ROW_SIZE + DLR_DLCEP_NB];
            if (n > ces_nb)
                ces_nb = n;
        }
        if (ces_nb == 0 || ces_nb > MDL_CES_MAX || blk[DLB_NAI] >= read_na_nb() ||
            mdl_find_na(blk[DLB_NAI]))
            return refuse();
        for (uint8_t k = 0; k < i; ++k)
            if (built[k]->nai == blk[DLB_NAI])
                return refuse();
        built[i] = static_cast<mdlna_t*>(mem_alloc(sizeof(mdlna_t), 255));
        if (!built[i])
            return refuse();
        built[i]->nai = blk[DLB_NAI];
        built[i]->ces_nb = ces_nb;
        built[i]->sap_nb = sap_nb;
    }
    for (uint8_t i = 0; i < nb; ++i) {
        mdlna_t** tail = &p_mdl_tree;
        while (*tail)
            tail = &(*tail)->next;
        *tail = built[i];
    }
    srand_quenta(system_time() * 9200u);

    for (uint8_t i = 0; i < nb; ++i) {
        const uint8_t* blk = record + DLC_BLOCK + i * DLC_BLOCK_SIZE;
        mdlna_t* na = built[i];
        p_mdlna = na;
        na->type = blk[DLB_TYPE];
        na->fct = blk[DLB_FCT];
        na->assign_mask = rd16(blk + DLB_ASSIGN_MASK);
        na->removal_mask = rd16(blk + DLB_REMOVAL_MASK);
        na->ph_active = 0;
        for (uint8_t c = 0; c < na->ces_nb; ++c) {
            mdlces_t& e = na->ces[c];
            uint8_t cfg = blk[DLB_TEI + c];
            uint8_t tei = 255;
            if (na->type == 1 || na->type == 2) {
                if (c == 0)
                    tei = 127;
                else if (cfg < 64)
                    tei = cfg;
                else if (na->type == 2 && c == 1)
                    tei = 0;
            }
            e.tei = e.cfg_tei = tei;
            e.state = 'F';
            e.retry = 0;
            e.ri = MDL_RI_NONE;
            e.held = {nullptr, nullptr};
            e.t202 = nullptr;
            e.t202_running = 0;
            if (c != 0 && tei != 255)
                // Reported for the signalling SAP, so that network-signalling
                // management learns fixed TEIs as it learns assigned ones.
                send_tei_report('a', 0, tei, c);
        }
        for (uint8_t j = 0; j < na->sap_nb; ++j) {
            const uint8_t* row = blk + DLB_SAP_ROWS + j * DLB_SAP_ROW_SIZE;
            mdlsap_t& s = na->saps[j];
            s.sapi = row[DLR_SAPI];
            s.cep_nb = row[DLR_DLCEP_NB];
            s.entity = char(row[DLR_ENTITY]);
            if (s.sapi == 63 && na->fct != FG_NT_TE) {
                na->n202 = row[DLR_RC_NB] ? row[DLR_RC_NB] : 2;
                uint32_t tap = rd32(row + DLR_TI_TAP);
                na->t202 = tap ? tap : 2000;
                for (uint8_t c = 0; c < na->ces_nb; ++c) {
                    na->ces[c].t202 = timer_alloc(ENT_MDL, na->nai, 63, c);
                    if (!na->ces[c].t202)
                        return RES_FAILED;
                }
            }
            s.n201_tx = s.n201_rx = rd16(row + DLR_N201);
            uint8_t k = row[DLR_K];
            if (k == 0)
                k = na->type == 1 ? (s.sapi == 0 ? 1 : 3) : 7;
            s.k = k;
            uint32_t t200 = rd32(row + DLR_TI_0);
            s.t200 = t200 ? t200 : 1000;
            for (uint8_t c = 0; c < s.cep_nb; ++c) {
                mdlcep_t& e = s.ceps[c];
                e.ces = c;
                e.n201_tx = s.n201_tx;
                e.n201_rx = s.n201_rx;
                e.k = s.k;
                e.t200 = s.t200;
            }
        }
    }
    p_mdlna = nullptr;
    return RES_DONE;
}
