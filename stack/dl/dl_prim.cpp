// Data link: decoding of incoming messages into events, addressing of
// outgoing ones, frame building and the reports to management.
#include <cstring>

#include "stack/dl/dl_internal.h"
#include "stack/l4intf/l4i_log.h"

namespace {

bool is_pass_up(uint8_t code)
{
    return code == DL_DA_IN || code == DL_U_DA_IN || code == MDL_U_DA_IN ||
           code == MDL_XID_IN || code == MDL_XID_CO;
}

// A layer-3 message for an I or UI frame: at most N201 octets, and room
// for the frame header in front of it. A message without that room is
// moved rather than refused.
bool prepare_info(message* m, uint16_t n201, uint8_t room)
{
    buffer* b = msg_buffer(m);
    uint16_t size = msg_data_size(m);
    if (size > n201)
        return false;
    if (b) {
        if (b->data_offset >= BUFFER_HEADER_SIZE + room)
            return true;
        if (BUFFER_HEADER_SIZE + room + size > read_buffer_lgth())
            return false;
        std::memmove(buf_block(b) + BUFFER_HEADER_SIZE + room, buf_data(b), size);
        b->data_offset = BUFFER_HEADER_SIZE + room;
        return true;
    }
    if (m->data_offset >= MESSAGE_HEADER_SIZE + room)
        return true;
    if (MESSAGE_HEADER_SIZE + room + size <= read_message_lgth()) {
        std::memmove(msg_block(m) + MESSAGE_HEADER_SIZE + room, msg_inline_data(m), size);
        m->data_offset = MESSAGE_HEADER_SIZE + room;
        return true;
    }
    buffer* nb = alloc_buffer();
    nb->data_offset = BUFFER_HEADER_SIZE + room;
    std::memcpy(buf_data(nb), msg_inline_data(m), size);
    nb->data_size = size;
    m->data_size = 0;
    attach_buffer(m, nb);
    return true;
}

uint8_t drop(uint8_t report)
{
    if (report)
        dl_send_to_mdl_error(report);
    event_id_dl = EV_NOT_FOUND;
    return RES_FAILED;
}

uint8_t decode_frame(message* m)
{
    uint8_t* f = msg_data(m);
    uint16_t len = msg_data_size(m);
    dl_rx_frame = f;
    dl_rx_lgth = len;
    int a = lapd::decode_address(f, len, receive_fr);
    if (a == 'T')
        return drop('T');
    if (a != 0)
        return drop(0);
    if (p_dlchan->served_by != ENT_DL_D && p_dlchan->served_by != 'n')
        return drop('U');
    if (dl_access_object(m->nai, receive_fr.sapi, 'T', receive_fr.tei) != RES_DONE)
        return drop(0);
    char report = 0;
    uint8_t ev = lapd::decode_control(f, len, p_dlsap->modulo, p_dlcep->n201_rx,
                                      p_dlcep->cr_rcv_cmd, receive_fr, &report);
    if (ev == 0)
        return drop(uint8_t(report));
    if (ev == lapd::EV_FRMR)
        dl_send_to_mdl_report('s', 0);
    event_id_dl = ev;
    return RES_DONE;
}

uint8_t management_event(message* m)
{
    if (m->sapi == NONE_255 || m->conn_id == NONE_255) {
        if (dl_access_na(m->nai) != RES_DONE)
            return drop(0);
    } else if (dl_access_object(m->nai, m->sapi, 'C', m->conn_id) != RES_DONE) {
        return drop(0);
    }
    event_id_dl = m->code;
    if (m->code == MDL_U_DA_RQ) {
        if (!p_dlcep || !prepare_info(m, p_dlcep->n201_tx, 3)) {
            log(1, "dl: MDL_U_DA_RQ refused, nai = %d.\n", m->nai);
            return drop(0);
        }
        if (dl_test_na_chan_activation() == RES_CONSUMED)
            event_id_dl = EV_NOTHING;
    }
    return RES_DONE;
}

} // namespace

uint8_t dl_rcv()
{
    lapd::reset(receive_fr);
    message* m = p_rcv_msg_dl;
    switch (m->from) {
    case ENT_PH:
    case ENT_MPH:
    case 'Q':
    case 'c':
    case 'p':
        if (dl_access_chan(m->nai, m->conn_id) != RES_DONE)
            return drop(0);
        if (m->code == DL_PH_ACT_IN || m->code == DL_PH_DEACT_IN) {
            event_id_dl = dl_process_act_dea_in(m->code) == RES_CONSUMED ? EV_NOTHING : m->code;
            return RES_DONE;
        }
        if (m->code == DL_PH_DATA_IN)
            return decode_frame(m);
        event_id_dl = EV_NOTHING;
        return RES_DONE;

    case ENT_TI: {
        if (dl_access_object(m->nai, m->sapi, 'C', m->conn_id) != RES_DONE)
            return drop(0);
        dlcep_t* c = p_dlcep;
        uint16_t inf = timer_expiry_inf(m);
        event_id_dl = EV_NOTHING;
        if (m->code == DL_TI_T200) {
            if (c->t200_running && inf == c->t200_seq && timer_expiry_is_current(c->t200_cell, m)) {
                c->t200_running = 0;
                event_id_dl = DL_TI_T200;
            }
        } else if (m->code == DL_TI_T203) {
            if (c->t203_cell && c->t203_running && inf == c->t203_seq &&
                timer_expiry_is_current(c->t203_cell, m)) {
                c->t203_running = 0;
                event_id_dl = DL_TI_T203;
            }
        }
        return RES_DONE;
    }

    case ENT_DL:
    case ENT_DL_D:
        if (dl_access_object(m->nai, m->sapi, 'C', m->conn_id) != RES_DONE)
            return drop(0);
        event_id_dl = m->code;
        return RES_DONE;

    case ENT_MDL:
        return management_event(m);

    default:
        break;
    }

    // The upper entity of a SAP.
    if (dl_access_object(m->nai, m->sapi, 'C', m->conn_id) != RES_DONE)
        return drop(0);
    if (m->from != uint8_t(p_dlsap->upper_entity))
        trap(205, "dl_rcv");
    event_id_dl = m->code;
    switch (m->code) {
    case DL_BUSY_RQ:
    case DL_CLEAR_BUSY_RQ:
        return RES_DONE;
    case DL_IDLE_RQ:
        if (q_empty(p_dlcep->q[1]))
            dl_snd_new('3', DL_IDLE_CO);
        else
            p_dlcep->idle_wanted = 1;
        event_id_dl = EV_NOTHING;
        return RES_DONE;
    case DL_DA_RQ:
    case DL_U_DA_RQ:
        if (!prepare_info(m, p_dlcep->n201_tx, m->code == DL_DA_RQ ? p_dlsap->i_size : 3)) {
            // Too long for N201: refused here rather than at frame building.
            log(1, "dl: data request of %d octets refused, nai = %d sapi = %d ces = %d.\n",
                msg_data_size(m), m->nai, m->sapi, m->conn_id);
            return drop(0);
        }
        break;
    default:
        break;
    }
    if (dl_test_na_chan_activation() == RES_CONSUMED)
        event_id_dl = EV_NOTHING;
    return RES_DONE;
}

// ---------------------------------------------------------------------------
// Sending

void dl_snd_msg(message* m, uint8_t to, uint8_t code)
{
    if (p_dlcep && to != ENT_MDL) {
        p_dlcep->ui_send_wanted = 1;
        p_dlcep->i_send_wanted = 1;
    }
    m->nai = p_dlna ? p_dlna->nai : NONE_255;
    m->from = p_dlcep ? uint8_t(p_dlsap->entity_id) : ENT_DL;
    m->code = code;
    uint8_t dest = to;
    if (to == '3' || to == ENT_NS) {
        if (to == '3')
            dest = p_dlsap ? uint8_t(p_dlsap->upper_entity) : ENT_NS;
        if (code == DL_EST_IN || code == DL_EST_CO) {
            if (m->p_buffer) {
                free_buffer(msg_buffer(m));
                m->p_buffer = QH_NULL;
            }
            m->data_offset = MESSAGE_HEADER_SIZE;
            std::memset(msg_inline_data(m), 0, 10);
            wr16(msg_inline_data(m), p_dlcep ? p_dlcep->tei : 255);
            m->data_size = 10;
        }
        m->sapi = p_dlcep ? p_dlsap->sapi : NONE_255;
        m->conn_id = p_dlcep ? p_dlcep->ces : NONE_255;
    } else {
        switch (to) {
        case ENT_DL:
        case ENT_DL_D:
            m->sapi = p_dlcep ? p_dlsap->sapi : NONE_255;
            m->conn_id = p_dlcep ? p_dlcep->ces : NONE_255;
            break;
        case ENT_MDL:
            m->sapi = p_dlcep ? p_dlsap->sapi : 63;
            m->conn_id = p_dlcep ? p_dlcep->ces : 0;
            break;
        case ENT_PH:
        case ENT_MPH:
            m->sapi = 0;
            m->conn_id = 0;
            m->priority = (p_dlsap && (p_dlsap->sapi == 0 || p_dlsap->sapi == 63)) ? 1 : 2;
            break;
        case 'Q':
        case 'c':
        case 'p':
            m->sapi = 1;
            m->conn_id = p_dlcep ? p_dlcep->chan : (p_dlchan ? p_dlchan->chan_nb : 0);
            break;
        default:
            trap(204, "dl_send");
        }
    }
    m->to = dest;
    if (dest == ENT_DL || dest == ENT_DL_D) {
        dl_in_queue(m);
        return;
    }
    if (entity_to_server_access(dest) == 255) {
        // An upper entity letter with no entity behind it ('x', '3').
        log(8, "dl: no entity %c for code %c, dropped.\n", dest, code);
        free_msg(m);
        return;
    }
    o_send_message(m);
}

void dl_snd(uint8_t to, uint8_t code)
{
    message* m;
    if (is_pass_up(code)) {
        message* r = p_rcv_msg_dl;
        if (!r)
            trap(204, "dl_send");
        uint8_t hl = receive_fr.header_lgth;
        buffer* b = msg_buffer(r);
        if (b) {
            b->data_offset = uint16_t(b->data_offset + hl);
            b->data_size = uint16_t(b->data_size - hl);
            free_msg(p_snd_msg_dl);
            p_snd_msg_dl = nullptr;
            m = alloc_msg();
            r->p_buffer = QH_NULL;
            attach_buffer(m, b);
        } else {
            r->data_offset = uint8_t(r->data_offset + hl);
            r->data_size = uint8_t(r->data_size - hl);
            m = r;
            p_rcv_msg_dl = nullptr;
        }
        dl_rx_frame = nullptr;
    } else {
        m = p_snd_msg_dl ? p_snd_msg_dl : alloc_msg();
        p_snd_msg_dl = nullptr;
    }
    dl_snd_msg(m, to, code);
}

void dl_snd_new(uint8_t to, uint8_t code)
{
    dl_snd_msg(alloc_msg(), to, code);
}

void dl_send_to_mdl_report(uint8_t kind, uint8_t letter)
{
    message* m = nullptr;
    buffer* b = nullptr;
    uint8_t* d = nullptr;
    prepare_data_to_send(&m, &b, 32, &d);
    std::memset(d, 0, 32);
    const message* r = p_rcv_msg_dl;
    const bool frame = dl_rx_frame != nullptr;
    d[0] = ENT_DL;
    d[1] = kind;
    d[2] = r ? r->from : 'n';
    d[3] = r ? r->code : (frame ? DL_PH_DATA_IN : 0);
    d[4] = kind == 's' ? 0 : letter;
    if (frame) {
        d[2] = ENT_PH;
        d[5] = receive_fr.sapi;
        wr16(d + 6, receive_fr.tei);
        d[9] = receive_fr.spare;
        d[10] = receive_fr.cr;
        d[11] = receive_fr.format;
        d[12] = receive_fr.type;
        d[13] = receive_fr.pf;
        d[14] = receive_fr.ns;
        d[15] = receive_fr.nr;
        if (p_dlcep) {
            d[16] = p_dlcep->v_s;
            d[17] = p_dlcep->v_r;
            d[18] = p_dlcep->v_a;
        }
        d[19] = receive_fr.header_lgth;
        wr16(d + 20, receive_fr.frame_lgth);
        if (kind == 'r') {
            std::memcpy(d + 23, dl_rx_frame, dl_rx_lgth < 4 ? dl_rx_lgth : 4);
        } else {
            uint16_t n = (p_dlsap && p_dlsap->modulo == 128) ? 5 : 3;
            if (dl_rx_lgth > 3)
                std::memcpy(d + 23, dl_rx_frame + 3, dl_rx_lgth - 3 < n ? dl_rx_lgth - 3 : n);
        }
    } else {
        d[5] = p_dlcep ? p_dlsap->sapi : 255;
        wr16(d + 6, p_dlcep ? p_dlcep->tei : 255);
    }
    d[22] = p_dlcep ? uint8_t(p_dlcep->state) : '0';
    dl_snd_msg(m, ENT_MDL, MDL_ERR_IN);
}

// ---------------------------------------------------------------------------
// Frames

void send_frame(uint8_t code, uint8_t pf, message* info)
{
    dlcep_t* c = p_dlcep;
    dlsap_t* s = p_dlsap;
    uint8_t cr;
    uint8_t fmt;
    uint8_t type = 0;
    switch (code) {
    case FR_I:       fmt = 'I'; cr = c->cr_snd_cmd; break;
    case FR_SABM:    fmt = 'U'; cr = c->cr_snd_cmd; type = lapd::U_SABM; break;
    case FR_SABME:   fmt = 'U'; cr = c->cr_snd_cmd; type = lapd::U_SABME; break;
    case FR_DISC:    fmt = 'U'; cr = c->cr_snd_cmd; type = lapd::U_DISC; break;
    case FR_UI:      fmt = 'U'; cr = c->cr_snd_cmd; type = lapd::U_UI; break;
    case FR_UA:      fmt = 'U'; cr = c->cr_snd_rsp; type = lapd::U_UA; break;
    case FR_DM:      fmt = 'U'; cr = c->cr_snd_rsp; type = lapd::U_DM; break;
    case FR_RR_CMD:  fmt = 'S'; cr = c->cr_snd_cmd; type = lapd::S_RR; break;
    case FR_RR_RSP:  fmt = 'S'; cr = c->cr_snd_rsp; type = lapd::S_RR; break;
    case FR_RNR_CMD: fmt = 'S'; cr = c->cr_snd_cmd; type = lapd::S_RNR; break;
    case FR_RNR_RSP: fmt = 'S'; cr = c->cr_snd_rsp; type = lapd::S_RNR; break;
    case FR_REJ_RSP: fmt = 'S'; cr = c->cr_snd_rsp; type = lapd::S_REJ; break;
    default:
        trap(206, "send_frame");
    }
    send_fr = {s->sapi, c->tei, 255, cr, fmt, type, pf, c->v_s, c->v_r};
    const uint8_t hs = fmt == 'I' ? s->i_size : lapd::header_size(s->modulo, fmt);
    message* m;
    uint8_t* hdr;
    if (code != FR_I && code != FR_UI) {
        m = p_snd_msg_dl;
        p_snd_msg_dl = nullptr;
        if (m) {
            if (m->p_buffer) {
                free_buffer(msg_buffer(m));
                m->p_buffer = QH_NULL;
            }
            m->free_flag = 1;
        } else {
            m = alloc_msg();
        }
        m->data_offset = MESSAGE_HEADER_SIZE;
        m->data_size = hs;
        hdr = msg_inline_data(m);
    } else {
        if (!info)
            trap(212, "send_frame");
        m = info;
        if (code == FR_UI && c->tei == 255) {
            // No TEI yet: a UI frame would leave as a broadcast (TEI 127).
            log(1, "dl: UI frame without TEI dropped, nai = %d sapi = %d ces = %d.\n",
                p_dlna ? p_dlna->nai : 255, s->sapi, c->ces);
            free_msg(m);
            return;
        }
        if (code == FR_I) {
            m->free_flag = 0;
            m->p_server_link = QH_NULL;
        } else {
            m->free_flag = 1;
        }
        buffer* b = msg_buffer(m);
        if (b) {
            if (b->data_offset < BUFFER_HEADER_SIZE + hs)
                trap(19, "dl_pck");
            b->data_offset = uint16_t(b->data_offset - hs);
            b->data_size = uint16_t(b->data_size + hs);
            m->frag_size = b->data_size;
            hdr = buf_data(b);
        } else if (code == FR_UI && m->data_size == 0) {
            m->data_offset = MESSAGE_HEADER_SIZE;
            m->data_size = hs;
            hdr = msg_inline_data(m);
        } else {
            if (m->data_offset < MESSAGE_HEADER_SIZE + hs)
                trap(19, "dl_pck");
            m->data_offset = uint8_t(m->data_offset - hs);
            m->data_size = uint8_t(m->data_size + hs);
            hdr = msg_inline_data(m);
        }
    }
    lapd::write_header(hdr, s->modulo, send_fr);
    dl_snd_msg(m, p_dlchan ? uint8_t(p_dlchan->phys_entity) : ENT_PH, DL_PH_DATA_RQ);
}
