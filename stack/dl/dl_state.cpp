// Q.921 link states without multiple-frame operation (1 to 6), the
// broadcast link, the procedures the states share and the link timers.
#include "stack/dl/dl_internal.h"
#include "stack/l4intf/l4i_log.h"

namespace {

uint8_t pf() { return receive_fr.pf == 1 ? 1 : 0; }

void own_busy_rq()
{
    p_dlcep->own_busy = 'B';
}

void own_clear_busy_rq()
{
    p_dlcep->own_busy = 'F';
    p_dlcep->reject_pending = 0;
}

// DL_BUSY_RQ and DL_CLEAR_BUSY_RQ outside multiple-frame operation: only
// the own-receiver condition changes.
bool busy_rows()
{
    if (event_id_dl == DL_BUSY_RQ) {
        own_busy_rq();
        return true;
    }
    if (event_id_dl == DL_CLEAR_BUSY_RQ) {
        own_clear_busy_rq();
        return true;
    }
    return false;
}

uint8_t sabm_code() { return p_dlsap->modulo == 128 ? FR_SABME : FR_SABM; }

// The default rule of states 4, 5 and 6.
void default_groups()
{
    if (e_unnumb() == RES_CONSUMED)
        return;
    if (e_fr_err() == RES_CONSUMED)
        return;
    if (xid_process() == RES_CONSUMED)
        return;
    unexpected_ev();
}

void s_tei_unassigned()
{
    if (busy_rows())
        return;
    switch (event_id_dl) {
    case DL_EST_RQ:
        dl_snd(ENT_MDL, MDL_ASSIGN_IN);
        set_state('3');
        break;
    case DL_U_DA_RQ:
        dl_snd(ENT_MDL, MDL_ASSIGN_IN);
        in_queue(0, p_rcv_msg_dl);
        set_state('2');
        break;
    case MDL_ASSIGN_RQ:
        dl_load_parameter();
        set_state('4');
        break;
    default:
        dl_send_to_mdl_error('X');
        break;
    }
}

void s_assign_awaiting_tei()
{
    if (busy_rows())
        return;
    switch (event_id_dl) {
    case DL_EST_RQ:
        set_state('3');
        break;
    case DL_U_DA_RQ:
        in_queue(0, p_rcv_msg_dl);
        break;
    case MDL_ASSIGN_RQ:
        dl_load_parameter();
        set_state('4');
        break;
    case MDL_ERR_RS:
    case DL_PH_DEACT_IN:
        discard_queue(0);
        dl_snd('3', DL_REL_IN);
        set_state('1');
        break;
    default:
        if (xid_process() != RES_CONSUMED)
            dl_send_to_mdl_error('X');
        break;
    }
}

void s_establish_awaiting_tei()
{
    if (busy_rows())
        return;
    switch (event_id_dl) {
    case MDL_ASSIGN_RQ:
        dl_load_parameter();
        establish_dl();
        p_dlcep->upper_initiated = 1;
        set_state('5');
        break;
    case MDL_ERR_RS:
    case DL_PH_DEACT_IN:
        discard_queue(0);
        dl_snd('3', DL_REL_IN);
        set_state('1');
        break;
    case EV_UI_SEND:
        // Without a TEI a UI frame would go out as a broadcast: the queued
        // frames wait for the assignment, as in state 2.
        dl_send_to_mdl_error('X');
        break;
    default:
        if (e_unnumb() == RES_CONSUMED || xid_process() == RES_CONSUMED)
            break;
        unexpected_ev();
        break;
    }
}

void s_tei_assigned()
{
    if (busy_rows())
        return;
    dlcep_t* c = p_dlcep;
    switch (event_id_dl) {
    case lapd::EV_SABM:
    case lapd::EV_SABME:
        if (able_to_establish() == RES_DONE) {
            send_frame(FR_UA, pf());
            clear_exception_conditions();
            c->v_s = c->v_a = c->v_r = 0;
            dl_snd('3', DL_EST_IN);
            dl_start_timer_t203();
            set_state('7');
        } else {
            send_frame(FR_DM, pf());
        }
        break;
    case lapd::EV_DISC:
        send_frame(FR_DM, pf());
        break;
    case lapd::EV_UA:
        dl_send_to_mdl_error(pf() ? 'C' : 'D');
        break;
    case lapd::EV_DM:
        if (pf() == 0 && able_to_establish() == RES_DONE) {
            establish_dl();
            c->upper_initiated = 0;
            set_state('5');
        }
        break;
    case lapd::EV_I:
    case lapd::EV_RR:
    case lapd::EV_RNR:
    case lapd::EV_REJ:
    case lapd::EV_FRMR:
        break;
    case DL_EST_RQ:
        establish_dl();
        c->upper_initiated = 1;
        set_state('5');
        break;
    case DL_REL_RQ:
        dl_snd('3', DL_REL_CO);
        break;
    case MDL_REMOVE_RQ:
        remove_to_state1();
        discard_queue(0);
        break;
    case DL_PH_DEACT_IN:
        discard_queue(0);
        break;
    default:
        default_groups();
        break;
    }
}

void s_awaiting_establishment()
{
    if (busy_rows())
        return;
    dlcep_t* c = p_dlcep;
    switch (event_id_dl) {
    case lapd::EV_SABM:
    case lapd::EV_SABME:
        send_frame(FR_UA, pf());
        break;
    case lapd::EV_DISC:
        send_frame(FR_DM, pf());
        break;
    case lapd::EV_UA:
        if (pf() == 0) {
            dl_send_to_mdl_error('D');
            break;
        }
        if (c->upper_initiated) {
            dl_snd('3', DL_EST_CO);
        } else if (c->v_s == c->v_a) {
            c->i_send_wanted = 1;
        } else {
            discard_queue(1);
            dl_snd('3', DL_EST_IN);
            c->upper_busy = 'F';
        }
        enter_mfo();
        break;
    case lapd::EV_DM:
        if (pf() == 1) {
            discard_queue(1);
            dl_snd('3', DL_REL_IN);
            dl_stop_timer();
            set_state('4');
        }
        break;
    case DL_TI_T200:
        if (c->rc == p_dlsap->n200) {
            discard_queue(1);
            dl_send_to_mdl_error('G');
            dl_snd('3', DL_REL_IN);
            set_state('4');
        } else {
            ++c->rc;
            send_frame(sabm_code(), 1);
            dl_start_timer();
        }
        break;
    case DL_EST_RQ:
        discard_queue(1);
        c->upper_initiated = 1;
        break;
    case DL_REL_RQ:
        break;
    case DL_DA_RQ:
        if (!c->upper_initiated)
            in_queue(1, p_rcv_msg_dl);
        break;
    case MDL_REMOVE_RQ:
        remove_to_state1();
        discard_queue(1);
        dl_snd('3', DL_REL_IN);
        dl_stop_timer();
        break;
    case DL_PH_DEACT_IN:
        discard_queue(1);
        dl_snd('3', DL_REL_IN);
        dl_stop_timer();
        set_state('4');
        break;
    default:
        default_groups();
        break;
    }
}

void s_awaiting_release()
{
    if (busy_rows())
        return;
    dlcep_t* c = p_dlcep;
    switch (event_id_dl) {
    case lapd::EV_SABM:
    case lapd::EV_SABME:
        send_frame(FR_DM, pf());
        break;
    case lapd::EV_DISC:
        send_frame(FR_UA, pf());
        break;
    case lapd::EV_UA:
    case lapd::EV_DM:
        if (pf() == 1) {
            dl_snd('3', DL_REL_CO);
            dl_stop_timer();
            set_state('4');
        } else if (event_id_dl == lapd::EV_UA) {
            dl_send_to_mdl_error('D');
        }
        break;
    case DL_TI_T200:
        if (c->rc == p_dlsap->n200) {
            dl_send_to_mdl_error('H');
            dl_snd('3', DL_REL_CO);
            set_state('4');
        } else {
            ++c->rc;
            send_frame(FR_DISC, 1);
            dl_start_timer();
        }
        break;
    case MDL_REMOVE_RQ:
        remove_to_state1();
        discard_queue(0);
        dl_snd('3', DL_REL_CO);
        dl_stop_timer();
        break;
    case DL_PH_DEACT_IN:
        discard_queue(0);
        dl_snd('3', DL_REL_CO);
        dl_stop_timer();
        set_state('4');
        break;
    default:
        default_groups();
        break;
    }
}

} // namespace

// ---------------------------------------------------------------------------

// Common end of an establishment: counts reset, our busy condition told
// to the peer, T203 running, state 7.
void enter_mfo()
{
    dlcep_t* c = p_dlcep;
    c->v_r = c->v_a = c->v_s = 0;
    dl_stop_timer();
    if (c->mgt_busy == 'B' || c->upper_busy == 'B') {
        c->own_busy = 'B';
        send_frame(FR_RNR_RSP, 0);
    }
    dl_start_timer_t203();
    set_state('7');
}

void set_state(char s)
{
    if (p_dlcep->state != s)
        log(9, "dl: nai %d sapi %d ces %d state %c -> %c\n", p_dlna ? p_dlna->nai : 255,
            p_dlsap->sapi, p_dlcep->ces, p_dlcep->state, s);
    p_dlcep->state = s;
}

void remove_to_state1()
{
    p_dlcep->tei = 255;
    dl_init_with_configuration_param();
    set_state('1');
}

void switch_state()
{
    if (p_dlcep->chan == 255) {
        if (event_id_dl == DL_EST_RQ)
            dl_snd('3', DL_REL_IN);
        return;
    }
    switch (p_dlcep->state) {
    case '1': s_tei_unassigned(); break;
    case '2': s_assign_awaiting_tei(); break;
    case '3': s_establish_awaiting_tei(); break;
    case '4': s_tei_assigned(); break;
    case '5': s_awaiting_establishment(); break;
    case '6': s_awaiting_release(); break;
    case '7': s_mfo(); break;
    case '8': s_timer_recovery(); break;
    default: trap(201, "switch_state");
    }
}

void broadcast()
{
    if (p_dlcep->chan == 255)
        return;
    if (busy_rows())
        return;
    switch (event_id_dl) {
    case EV_UI_SEND:
        if (message* m = out_queue(0))
            send_frame(FR_UI, 0, m);
        break;
    case lapd::EV_UI:
        if (p_dlsap->sapi == 63)
            dl_snd(ENT_MDL, MDL_U_DA_IN);
        else
            dl_snd('3', DL_U_DA_IN);
        break;
    case DL_U_DA_RQ:
    case MDL_U_DA_RQ:
        in_queue(0, p_rcv_msg_dl);
        break;
    case DL_PH_DEACT_IN:
        discard_queue(0);
        break;
    default:
        unexpected_ev();
        break;
    }
}

void clear_exception_conditions()
{
    dlcep_t* c = p_dlcep;
    c->peer_busy = 'F';
    c->reject_exception = 0;
    c->own_busy = 'F';
    c->reject_pending = 0;
    c->ack_pending = 0;
    c->idle_wanted = 0;
}

void establish_dl()
{
    clear_exception_conditions();
    p_dlcep->rc = 0;
    send_frame(sabm_code(), 1);
    dl_stop_timer_t203();
    dl_restart_timer();
}

void transmit_enquiry()
{
    send_frame(p_dlcep->own_busy == 'B' ? FR_RNR_CMD : FR_RR_CMD, 1);
    p_dlcep->ack_pending = 0;
    dl_start_timer();
}

void enquiry_response()
{
    send_frame(p_dlcep->own_busy == 'B' ? FR_RNR_RSP : FR_RR_RSP, 1);
    p_dlcep->ack_pending = 0;
}

void error_recovery()
{
    dl_send_to_mdl_error('J');
    establish_dl();
    p_dlcep->upper_initiated = 0;
}

uint8_t able_to_establish()
{
    return (p_dlcep->own_busy == 'F' && !congestion_busy()) ? RES_DONE : RES_FAILED;
}

void dl_load_parameter()
{
    message* m = p_rcv_msg_dl;
    if (!m)
        return;
    const uint8_t* d = msg_data(m);
    if (msg_data_size(m) < ASSIGN_SIZE - 2)
        return;
    dlcep_t* c = p_dlcep;
    c->tei = uint8_t(rd16(d + ASSIGN_TEI));
    c->n201_tx = rd16(d + ASSIGN_N201_TX);
    c->n201_rx = rd16(d + ASSIGN_N201_RX);
    c->k = d[ASSIGN_K];
    c->t200 = rd32(d + ASSIGN_T200);
}

void dl_init_with_configuration_param()
{
    dlcep_t* c = p_dlcep;
    c->n201_tx = c->n201_rx = p_dlsap->n201;
    c->k = p_dlsap->k;
    c->t200 = p_dlsap->t200;
}

uint8_t e_unnumb()
{
    switch (event_id_dl) {
    case EV_UI_SEND:
        if (message* m = out_queue(0))
            send_frame(FR_UI, 0, m);
        return RES_CONSUMED;
    case lapd::EV_UI:
        dl_snd('3', DL_U_DA_IN);
        return RES_CONSUMED;
    case DL_U_DA_RQ:
        in_queue(0, p_rcv_msg_dl);
        return RES_CONSUMED;
    default:
        return RES_PASS_ON;
    }
}

uint8_t e_fr_err()
{
    static const uint8_t letters[] = {'L', 'M', 'N', 'O'};
    if (event_id_dl < lapd::EV_ERR_L || event_id_dl > lapd::EV_ERR_O)
        return RES_PASS_ON;
    dl_send_to_mdl_error(letters[event_id_dl - lapd::EV_ERR_L]);
    if (p_dlcep->state == '7' || p_dlcep->state == '8') {
        establish_dl();
        p_dlcep->upper_initiated = 0;
        set_state('5');
    }
    return RES_CONSUMED;
}

uint8_t xid_process()
{
    if (event_id_dl == lapd::EV_XID_CMD) {
        dl_snd(ENT_MDL, MDL_XID_IN);
        return RES_CONSUMED;
    }
    if (event_id_dl == lapd::EV_XID_RSP) {
        dl_snd(ENT_MDL, MDL_XID_CO);
        return RES_CONSUMED;
    }
    return RES_PASS_ON;
}

void unexpected_ev()
{
    if (event_id_dl != EV_I_SEND)
        dl_send_to_mdl_error('X');
}

// ---------------------------------------------------------------------------
// Timers: the sequence value travels as the expiry's inf, so an expiry
// queued before a stop or restart is recognised as stale.

void dl_start_timer()
{
    dlcep_t* c = p_dlcep;
    ++c->t200_seq;
    timer_start(c->t200_cell, c->t200, c->t200_seq, DL_TI_T200);
    c->t200_running = 1;
}

void dl_stop_timer()
{
    dlcep_t* c = p_dlcep;
    timer_stop(c->t200_cell);
    c->t200_running = 0;
}

void dl_start_timer_t203()
{
    dlcep_t* c = p_dlcep;
    if (!c->t203_cell)
        return;
    ++c->t203_seq;
    timer_start(c->t203_cell, c->t203, c->t203_seq, DL_TI_T203);
    c->t203_running = 1;
}

void dl_stop_timer_t203()
{
    dlcep_t* c = p_dlcep;
    if (!c->t203_cell)
        return;
    timer_stop(c->t203_cell);
    c->t203_running = 0;
}

uint8_t modulo_inc(uint8_t v) { return uint8_t((v + 1) % p_dlsap->modulo); }
uint8_t modulo_dec(uint8_t v) { return uint8_t((v + p_dlsap->modulo - 1) % p_dlsap->modulo); }
