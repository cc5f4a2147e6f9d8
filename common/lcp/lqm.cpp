// Link-quality reports (RFC 1989): sent at the peer's reporting period
// while LCP is up, stored when received.
#include "ppp_link.h"

#include <cstring>

namespace {

constexpr size_t kLqrSize = 48;
enum { Magic, LastOutLQRs, LastOutPackets, LastOutOctets, PeerInLQRs, PeerInPackets, PeerInDiscards,
       PeerInErrors, PeerInOctets, PeerOutLQRs, PeerOutPackets, PeerOutOctets };

void lqm_timeout(void *arg)
{
    auto *q = static_cast<lqm_machine_t *>(arg);
    q->fired_timer = q->timer;
    ppp_cross_fsm(q->link, PPP_EV_TIMER, PPP_PROTO_LQR, 0);
}

void lqm_cancel_timer(lqm_machine_t *q) { ppp_untimeout(&q->timer); }

void lqm_start_timer(ppp_link_t *l)
{
    lqm_machine_t *q = &l->lqm;
    lqm_cancel_timer(q);
    if (l->lqr_tx_period)
        q->timer = timeout(lqm_timeout, q, static_cast<clock_t>(l->lqr_tx_period) * HZ / 100);
}

void lqm_send_report(ppp_link_t *l)
{
    lqm_machine_t *q = &l->lqm;
    mblk_t *f = lcp_alloc_raw_frame(PPP_PROTO_LQR);
    if (!f)
        return;
    uint32_t v[12] = {};
    v[Magic] = ls32(l, LS_MY_MAGIC);
    v[LastOutLQRs] = q->last_rx[PeerOutLQRs];
    v[LastOutPackets] = q->last_rx[PeerOutPackets];
    v[LastOutOctets] = q->last_rx[PeerOutOctets];
    v[PeerInLQRs] = q->SaveInLQRs;
    v[PeerInPackets] = q->SaveInPackets;
    v[PeerInDiscards] = q->SaveInDiscards;
    v[PeerInErrors] = q->SaveInErrors;
    v[PeerInOctets] = q->SaveInOctets;
    for (uint32_t x : v) {
        ppp_put32(f->b_wptr, x);
        f->b_wptr += 4;
    }
    ppp_tx_lqr(q, f);
    lcp_frame_putnext(l, f);
}

}  // namespace

// The transmit-time fields of an LQR frame (FF 03 C0 25, then the report).
extern "C" void ppp_tx_lqr(lqm_machine_t *q, mblk_t *frame)
{
    if (MBLKL(frame) < 4 + kLqrSize)
        return;
    uint8_t *r = frame->b_rptr + 4;
    q->OutLQRs++;
    ppp_put32(r + 4 * PeerOutLQRs, q->OutLQRs);
    ppp_put32(r + 4 * PeerOutPackets, q->link->frames_tx);
    ppp_put32(r + 4 * PeerOutOctets, q->link->octets_tx);
}

void lqm_alloc_machine(ppp_link_t *l)
{
    l->lqm.link = l;
    l->lqm.q = l->rq;
}

void lqm_free_machine(ppp_link_t *l) { lqm_cancel_timer(&l->lqm); }

void lqm_do_external_event(ppp_link_t *l, uint32_t code)
{
    mutex_enter(&l->lock);
    lqm_machine_t *q = &l->lqm;
    switch (code) {
    case PPP_EV_UP:
        lqm_send_report(l);
        lqm_start_timer(l);
        break;
    case PPP_EV_DOWN: lqm_cancel_timer(q); break;
    case PPP_EV_TIMER:
        if (q->fired_timer && q->fired_timer == q->timer) {
            q->timer = q->fired_timer = nullptr;
            lqm_send_report(l);
            lqm_start_timer(l);
        }
        break;
    default: break;
    }
    mutex_exit(&l->lock);
}

void lqm_do_incoming_options(ppp_link_t *l, mblk_t *mp)
{
    mblk_t *p = msgpullup(mp, -1);
    freemsg(mp);
    if (!p)
        return;
    if (MBLKL(p) < kLqrSize) {
        l->bad_ctl_packets++;
        freemsg(p);
        return;
    }
    lqm_machine_t *q = &l->lqm;
    for (int i = 0; i < 12; ++i)
        q->last_rx[i] = ppp_be32(p->b_rptr + 4 * i);
    freemsg(p);
    uint32_t mine = ls32(l, LS_MY_MAGIC);
    if (mine != 0 && q->last_rx[Magic] == mine)
        lcp_reneg(l);
}

void ppp_rx_lqr(ppp_link_t *l)
{
    lqm_machine_t *q = &l->lqm;
    q->InLQRs++;
    q->SaveInLQRs = q->InLQRs;
    q->SaveInPackets = l->frames_rx + l->rx_zero1;
    q->SaveInDiscards = l->rx_zero2;
    q->SaveInErrors = l->fcs_errors;
    q->SaveInOctets = l->octets_rx;
}
