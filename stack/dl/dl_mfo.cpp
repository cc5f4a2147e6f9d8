// Q.921 multiple-frame operation: states 7 (established) and 8 (timer
// recovery), N(R) checks, delayed acknowledgement and retransmission.
#include "stack/dl/dl_internal.h"

namespace {

uint8_t pf() { return receive_fr.pf == 1 ? 1 : 0; }
bool is_command() { return receive_fr.cr == p_dlcep->cr_rcv_cmd; }

bool nr_ok()
{
    return lapd::nr_valid(receive_fr.nr, p_dlcep->v_a, p_dlcep->v_s);
}

void nr_error()
{
    error_recovery();
    set_state('5');
}

// Frames from N(R) on become unsent again and go out through event 25.
void invoke_retransmission(uint8_t nr)
{
    dlcep_t* c = p_dlcep;
    for (int guard = 0; c->v_s != nr && guard < 128; ++guard) {
        c->v_s = modulo_dec(c->v_s);
        reset_unacknowledged();
    }
}

// State 7: all acknowledged stops T200 and restarts T203; a partial
// acknowledgement restarts T200.
void acknowledge_mfo(uint8_t nr)
{
    dlcep_t* c = p_dlcep;
    if (nr == c->v_s) {
        set_acknowledged(nr);
        dl_stop_timer();
        dl_restart_timer_t203();
    } else if (nr != c->v_a) {
        set_acknowledged(nr);
        dl_restart_timer();
    }
}

void i_frame_received(bool recovery)
{
    dlcep_t* c = p_dlcep;
    const uint8_t p = pf();
    if (c->own_busy == 'B') {
        c->reject_pending = 1;
        if (p) {
            send_frame(FR_RNR_RSP, 1);
            c->ack_pending = 0;
        }
    } else if (receive_fr.ns == c->v_r) {
        c->v_r = modulo_inc(c->v_r);
        c->reject_exception = 0;
        dl_snd('3', DL_DA_IN);
        if (p) {
            send_frame(FR_RR_RSP, 1);
            c->ack_pending = 0;
        } else if (!c->ack_pending) {
            dl_snd_new(ENT_DL_D, DL_ACK_PENDING);
            c->ack_pending = 1;
        }
    } else if (c->reject_exception) {
        if (p) {
            send_frame(FR_RR_RSP, 1);
            c->ack_pending = 0;
        }
    } else {
        c->reject_exception = 1;
        send_frame(FR_REJ_RSP, p);
        c->ack_pending = 0;
    }

    if (!nr_ok()) {
        nr_error();
        return;
    }
    const uint8_t nr = receive_fr.nr;
    if (recovery || c->peer_busy == 'B')
        set_acknowledged(nr);
    else
        acknowledge_mfo(nr);
}

void ack_pending_event(bool recovery)
{
    dlcep_t* c = p_dlcep;
    if (!c->ack_pending)
        return;
    c->ack_pending = 0;
    send_frame((recovery && c->own_busy == 'B') ? FR_RNR_RSP : FR_RR_RSP, 0);
}

void send_i_frames()
{
    dlcep_t* c = p_dlcep;
    if (c->peer_busy == 'B')
        return;
    uint8_t window_end = uint8_t((c->v_a + c->k) % p_dlsap->modulo);
    if (c->v_s == window_end)
        return;
    message* m = get_next_i_queue_entry();
    if (!m)
        return;
    send_frame(FR_I, 0, m);
    c->v_s = modulo_inc(c->v_s);
    c->ack_pending = 0;
    if (!c->t200_running) {
        dl_stop_timer_t203();
        dl_start_timer();
    }
    if (c->last_sent && msg_next(c->last_sent))
        c->i_send_wanted = 1;
}

// Resends the last transmitted frame with P = 1; false when there is none
// (T203 is then started again).
bool retransmit_last()
{
    dlcep_t* c = p_dlcep;
    message* f = get_last_transmitted_i_frame();
    if (!f) {
        dl_start_timer_t203();
        return false;
    }
    c->v_s = modulo_dec(c->v_s);
    send_frame(FR_I, 1, f);
    c->v_s = modulo_inc(c->v_s);
    c->ack_pending = 0;
    dl_start_timer();
    return true;
}

void supervisory_mfo()
{
    dlcep_t* c = p_dlcep;
    const uint8_t ev = event_id_dl;
    c->peer_busy = ev == lapd::EV_RNR ? 'B' : 'F';
    if (is_command() && pf())
        enquiry_response();
    else if (!is_command() && pf())
        dl_send_to_mdl_error('A');
    if (!nr_ok()) {
        nr_error();
        return;
    }
    const uint8_t nr = receive_fr.nr;
    if (ev == lapd::EV_RNR) {
        set_acknowledged(nr);
        dl_stop_timer_t203();
        dl_restart_timer();
    } else if (ev == lapd::EV_REJ) {
        set_acknowledged(nr);
        dl_stop_timer();
        dl_start_timer_t203();
        invoke_retransmission(nr);
    } else {
        acknowledge_mfo(nr);
    }
}

void supervisory_recovery()
{
    dlcep_t* c = p_dlcep;
    const uint8_t ev = event_id_dl;
    const bool final_rsp = !is_command() && pf();
    c->peer_busy = ev == lapd::EV_RNR ? 'B' : 'F';
    if (!final_rsp && is_command() && pf())
        enquiry_response();
    if (!nr_ok()) {
        nr_error();
        return;
    }
    const uint8_t nr = receive_fr.nr;
    set_acknowledged(nr);
    if (!final_rsp)
        return;
    if (ev == lapd::EV_RNR) {
        dl_restart_timer();
    } else {
        dl_stop_timer();
        dl_start_timer_t203();
    }
    invoke_retransmission(nr);
    set_state('7');
}

void t200_expiry(bool recovery)
{
    dlcep_t* c = p_dlcep;
    if (!recovery) {
        c->rc = 0;
        if (c->peer_busy == 'B')
            transmit_enquiry();
        else if (!retransmit_last())
            return;
        ++c->rc;
        set_state('8');
        return;
    }
    if (c->rc == p_dlsap->n200) {
        dl_send_to_mdl_error('I');
        establish_dl();
        c->upper_initiated = 0;
        set_state('5');
        return;
    }
    if (c->v_s == c->v_a || c->peer_busy == 'B')
        transmit_enquiry();
    else if (!retransmit_last())
        return;
    ++c->rc;
}

void reestablish(uint8_t upper_initiated)
{
    establish_dl();
    p_dlcep->upper_initiated = upper_initiated;
    set_state('5');
}

// Events handled alike in states 7 and 8.
void common(bool recovery)
{
    dlcep_t* c = p_dlcep;
    switch (event_id_dl) {
    case lapd::EV_I:
        i_frame_received(recovery);
        break;
    case DL_ACK_PENDING:
        ack_pending_event(recovery);
        break;
    case DL_DA_RQ:
        in_queue(1, p_rcv_msg_dl);
        break;
    case lapd::EV_SABM:
    case lapd::EV_SABME:
        send_frame(FR_UA, pf());
        clear_exception_conditions();
        dl_send_to_mdl_error('F');
        if (c->v_s != c->v_a) {
            discard_queue(1);
            c->upper_busy = 'F';
            dl_snd('3', DL_EST_IN);
        } else {
            c->i_send_wanted = 1;
        }
        enter_mfo();
        break;
    case lapd::EV_DISC:
        discard_queue(1);
        send_frame(FR_UA, pf());
        dl_snd('3', DL_REL_IN);
        dl_stop_timer();
        dl_stop_timer_t203();
        set_state('4');
        break;
    case lapd::EV_UA:
        dl_send_to_mdl_error('C');
        break;
    case lapd::EV_DM:
        if (!recovery) {
            if (pf()) {
                dl_send_to_mdl_error('B');
            } else {
                dl_send_to_mdl_error('E');
                reestablish(0);
            }
        } else {
            dl_send_to_mdl_error(pf() ? 'B' : 'E');
            discard_queue(1);
            reestablish(0);
        }
        break;
    case lapd::EV_FRMR:
        dl_send_to_mdl_error('K');
        reestablish(0);
        break;
    case DL_EST_RQ:
        discard_queue(1);
        reestablish(1);
        break;
    case DL_REL_RQ:
        discard_queue(1);
        c->rc = 0;
        send_frame(FR_DISC, 1);
        if (!recovery)
            dl_stop_timer_t203();
        dl_restart_timer();
        set_state('6');
        break;
    case MDL_REMOVE_RQ:
        remove_to_state1();
        discard_queue(1);
        discard_queue(0);
        dl_snd('3', DL_REL_IN);
        dl_stop_timer();
        dl_stop_timer_t203();
        break;
    case DL_PH_DEACT_IN:
        discard_queue(1);
        discard_queue(0);
        dl_snd('3', DL_REL_IN);
        dl_stop_timer();
        dl_stop_timer_t203();
        set_state('4');
        break;
    case DL_BUSY_RQ:
        if (c->own_busy == 'F') {
            c->own_busy = 'B';
            send_frame(FR_RNR_RSP, 0);
            c->ack_pending = 0;
        }
        break;
    case DL_CLEAR_BUSY_RQ:
        if (c->own_busy == 'B') {
            c->own_busy = 'F';
            if (c->reject_pending) {
                send_frame(FR_REJ_RSP, 0);
                c->reject_pending = 0;
            } else {
                send_frame(FR_RR_RSP, 0);
            }
            c->ack_pending = 0;
        }
        break;
    default:
        if (e_unnumb() == RES_CONSUMED || e_fr_err() == RES_CONSUMED ||
            xid_process() == RES_CONSUMED)
            break;
        unexpected_ev();
        break;
    }
}

} // namespace

void s_mfo()
{
    switch (event_id_dl) {
    case EV_I_SEND:
        send_i_frames();
        break;
    case lapd::EV_RR:
    case lapd::EV_RNR:
    case lapd::EV_REJ:
        supervisory_mfo();
        break;
    case DL_TI_T200:
        t200_expiry(false);
        break;
    case DL_TI_T203:
        transmit_enquiry();
        p_dlcep->rc = 0;
        set_state('8');
        break;
    default:
        common(false);
        break;
    }
}

void s_timer_recovery()
{
    switch (event_id_dl) {
    case EV_I_SEND:
        break;
    case lapd::EV_RR:
    case lapd::EV_RNR:
    case lapd::EV_REJ:
        supervisory_recovery();
        break;
    case DL_TI_T200:
        t200_expiry(true);
        break;
    default:
        common(true);
        break;
    }
}
