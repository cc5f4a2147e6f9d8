// Frames of a link: sending (synchronous, or RFC 1662 asynchronous), the
// receive side of the asynchronous framing, and the dispatch of received
// frames by protocol.
#include "ppp_link.h"

#include <sys/cmn_err.h>
#include <sys/cmn_err_rate.h>

#include <cstring>

namespace {

constexpr int kMaxHeldNcp = 16;

uint16_t protocol_of(const mblk_t *f)
{
    return MBLKL(f) >= 4 ? ppp_be16(f->b_rptr + 2) : 0;
}

mblk_t *one_block(mblk_t *mp)
{
    if (!mp->b_cont)
        return mp;
    mblk_t *p = msgpullup(mp, -1);
    freemsg(mp);
    return p;
}

// Holds an IPCP or CCP frame until the link is linked under pppctl.
void hold_ncp(ppp_link_t *l, mblk_t *mp)
{
    if (l->ncp_count >= kMaxHeldNcp) {
        mblk_t *old = l->ncp_first;
        l->ncp_first = old->b_next;
        old->b_next = nullptr;
        freemsg(old);
        l->ncp_count--;
    }
    mblk_t **at = &l->ncp_first;
    while (*at)
        at = &(*at)->b_next;
    mp->b_next = nullptr;
    *at = mp;
    l->ncp_count++;
}

bool is_ncp(uint16_t p) { return p == PPP_PROTO_IPCP || p == PPP_PROTO_CCP; }

// The protocol at p (one or two bytes); 0 when it does not fit.
uint16_t read_proto(const uint8_t *p, size_t n, size_t *plen)
{
    if (n >= 1 && (p[0] & 1)) {
        *plen = 1;
        return p[0];
    }
    if (n < 2)
        return 0;
    *plen = 2;
    return ppp_be16(p);
}

}  // namespace

mblk_t *cp_pullup_checked(ppp_link_t *l, mblk_t *mp)
{
    mblk_t *p = msgpullup(mp, -1);
    freemsg(mp);
    if (!p)
        return nullptr;
    size_t n = MBLKL(p);
    if (n < 4 || ppp_be16(p->b_rptr + 2) < 4 || ppp_be16(p->b_rptr + 2) > n) {
        l->bad_ctl_packets++;
        freemsg(p);
        return nullptr;
    }
    p->b_wptr = p->b_rptr + ppp_be16(p->b_rptr + 2);
    return p;
}

void lcp_frame_putnext(ppp_link_t *l, mblk_t *frame)
{
    frame = one_block(frame);
    if (!frame)
        return;
    size_t size = MBLKL(frame);
    l->octets_tx += static_cast<uint32_t>(size + 1);
    l->frames_tx++;
    tracemsg(l, frame, PPP_TRACE_SENT);
    uint16_t proto = protocol_of(frame);
    if (proto != PPP_PROTO_LCP && ls32(l, LS_TX_ACFC) && size >= 2 && frame->b_rptr[0] == 0xFF)
        frame->b_rptr += 2;
    queue_t *wq = WR(l->rq);
    if (ls32(l, LS_FRAMING) != 1) {
        putnext(wq, frame);
        return;
    }
    size = MBLKL(frame);
    mblk_t *out = allocb(ppp_async_room(size), BPRI_MED);
    if (!out) {
        freemsg(frame);
        return;
    }
    clock_t now;
    bool flag = true;
    if (drv_getparm(LBOLT, &now) == 0) {
        uint32_t since = static_cast<uint32_t>(now) - ls32(l, LS_LAST_TX_TICK);
        flag = since > ls32(l, LS_FLAG_IDLE);
        set_ls32(l, LS_LAST_TX_TICK, static_cast<uint32_t>(now));
    }
    out->b_wptr += ppp_async_encode(frame->b_rptr, size, ls32(l, LS_TX_ACCM), proto == PPP_PROTO_LCP, flag,
                                    out->b_wptr);
    freemsg(frame);
    putnext(wq, out);
}

mblk_t *lcp_alloc_raw_frame(uint16_t protocol)
{
    mblk_t *f = allocb(1500, BPRI_MED);
    if (!f)
        return nullptr;
    uint8_t h[4] = {0xFF, 0x03, static_cast<uint8_t>(protocol >> 8), static_cast<uint8_t>(protocol)};
    std::memcpy(f->b_wptr, h, 4);
    f->b_wptr += 4;
    return f;
}

void lcp_send_protocol_reject(ppp_link_t *l, uint16_t protocol, const uint8_t *info, size_t n)
{
    ppp_machine_t *m = &l->lcp;
    mblk_t *p = lcp_alloc_frame(PPP_PROTO_LCP, CP_PROTO_REJ, cp_next_id(m));
    if (!p)
        return;
    size_t mru = ls16(l, LS_PEER_MRU);
    size_t room = mru > 6 ? mru - 6 : 0;
    if (n > room)
        n = room;
    if (n > MBLKTAIL(p) - 2)
        n = MBLKTAIL(p) - 2;
    ppp_put16(p->b_wptr, protocol);
    p->b_wptr += 2;
    std::memcpy(p->b_wptr, info, n);
    p->b_wptr += n;
    cp_set_length(p);
    cp_send(m, p);
}

void lcp_free_rx(ppp_link_t *l)
{
    freemsg(l->pib);
    l->pib = nullptr;
    l->rx.buf = nullptr;
    freemsg(l->held);
    l->held = nullptr;
    while (mblk_t *mp = l->ncp_first) {
        l->ncp_first = mp->b_next;
        mp->b_next = nullptr;
        freemsg(mp);
    }
    l->ncp_count = 0;
}

void lcp_release_held_ncp(ppp_link_t *l, queue_t *rq)
{
    while (mblk_t *mp = l->ncp_first) {
        l->ncp_first = mp->b_next;
        mp->b_next = nullptr;
        l->ncp_count--;
        // Up as the dispatch sends it: from the protocol field on (FF 03
        // may have been left out), a multilink fragment as M_CTL.
        if (MBLKL(mp) >= 2 && mp->b_rptr[0] == 0xFF && mp->b_rptr[1] == 0x03)
            mp->b_rptr += 2;
        size_t plen = 0;
        l->raw_frames_rx++;
        l->raw_octets_rx += static_cast<uint32_t>(MBLKL(mp));
        tracemsg(l, mp, PPP_TRACE_RECEIVED);   // a frame, as a sent one is traced
        if (read_proto(mp->b_rptr, MBLKL(mp), &plen) == PPP_PROTO_MP)
            DB_TYPE(mp) = M_CTL;
        putnext(rq, mp);
    }
}

namespace {

// Deframes octets of one input block (one aligned block) until a frame is
// complete; the rest of the block is held. *again: a buffer was missing.
mblk_t *unpack_ppp(ppp_link_t *l, mblk_t *in, bool *again)
{
    mutex_enter(&l->lock);
    uint16_t peer_mru = ls16(l, LS_PEER_MRU);
    l->rx.limit = peer_mru <= 1500 ? 1516 : peer_mru + 16u;
    mblk_t *frame = nullptr;
    while (in->b_rptr < in->b_wptr) {
        uint8_t c = *in->b_rptr;
        int r = ppp_deframe_octet(&l->rx, c, ls32(l, LS_RX_ACCM));
        if (r == DF_NEED_BUF) {
            l->pib = allocb(l->rx.limit + 4, BPRI_MED);
            if (!l->pib) {
                *again = true;
                break;
            }
            l->rx.buf = l->pib->b_rptr;
            continue;  // the same octet again
        }
        in->b_rptr++;
        if (r == DF_FRAME) {
            frame = l->pib;
            frame->b_wptr = frame->b_rptr + l->rx.len;
            l->pib = nullptr;
            l->rx.buf = nullptr;
            uint32_t size = static_cast<uint32_t>(l->rx.len);
            l->octets_rx += size + 1;
            l->frames_rx++;
            l->lqm.InOctets += size + 1;
            if (protocol_of(frame) == PPP_PROTO_LQR)
                ppp_rx_lqr(l);
            break;
        }
        if (r == DF_BAD_FCS || r == DF_OVERFLOW) {
            if (r == DF_BAD_FCS) {
                static log_rate bad_fcs;
                if (cmn_err_admit(&bad_fcs, "lcp", "bad FCS frames"))
                    cmn_err(CE_CONT, "unpack_ppp: Bad PPP frame FCS!\n");
                l->fcs_errors++;
            }
            freemsg(l->pib);
            l->pib = nullptr;
            l->rx.buf = nullptr;
        }
    }
    if (!*again) {
        if (in->b_rptr < in->b_wptr && frame)
            l->held = in;
        else
            freemsg(in);
    }
    mutex_exit(&l->lock);
    return frame;
}

}  // namespace

mblk_t *lcp_getframe(ppp_link_t *l, queue_t *rq)
{
    if (ls32(l, LS_FRAMING) != 1) {
        while (mblk_t *mp = getq(rq)) {
            // Event messages still reach the machines (a device Down must
            // take LCP down); data waits for the device to be up.
            if (l->device_up || DB_TYPE(mp) != M_DATA)
                return mp;
            freemsg(mp);
        }
        return nullptr;
    }
    for (;;) {
        mblk_t *in = l->held;
        if (in) {
            l->held = nullptr;
        } else {
            in = getq(rq);
            if (!in)
                return nullptr;
            if (DB_TYPE(in) != M_DATA)
                return in;
            in = one_block(in);
            if (!in)
                continue;
        }
        bool again = false;
        mblk_t *frame = unpack_ppp(l, in, &again);
        if (again) {
            putbq(rq, in);
            return nullptr;
        }
        if (frame)
            return frame;
    }
}

void ppp_rx_dispatch(ppp_link_t *l, queue_t *rq, mblk_t *mp, bool *stop)
{
    mp = one_block(mp);
    if (!mp)
        return;
    size_t n = MBLKL(mp);
    if (n < 4) {
        l->short_frames++;
        freemsg(mp);
        return;
    }
    if (n > ls16(l, LS_LOCAL_MRU))
        l->long_frames++;
    size_t hdr = (mp->b_rptr[0] == 0xFF && mp->b_rptr[1] == 0x03) ? 2 : 0;
    size_t plen = 0;
    uint16_t proto = read_proto(mp->b_rptr + hdr, n - hdr, &plen);
    if (!plen) {
        l->short_frames++;
        freemsg(mp);
        return;
    }
    switch (proto) {
    case PPP_PROTO_IP:
    case PPP_PROTO_VJC:
    case PPP_PROTO_VJUC:
    case PPP_PROTO_MP:
    case PPP_PROTO_COMP:
    case PPP_PROTO_IPCP:
    case PPP_PROTO_CCP: {
        if (!l->open) {
            freemsg(mp);
            return;
        }
        if (!l->linked) {
            uint16_t inner = proto;
            if (proto == PPP_PROTO_MP) {
                size_t il = 0;
                size_t at = hdr + plen + 4;
                inner = at < n ? read_proto(mp->b_rptr + at, n - at, &il) : 0;
            }
            mutex_enter(&l->lock);
            if (is_ncp(inner))
                hold_ncp(l, mp);
            else
                freemsg(mp);
            mutex_exit(&l->lock);
            return;
        }
        if (!canputnext(rq)) {
            putbq(rq, mp);
            *stop = true;
            return;
        }
        l->raw_frames_rx++;
        l->raw_octets_rx += static_cast<uint32_t>(n - hdr);
        mp->b_rptr += hdr;
        tracemsg(l, mp, PPP_TRACE_RECEIVED);   // a frame, as a sent one is traced
        if (proto == PPP_PROTO_MP)
            DB_TYPE(mp) = M_CTL;
        putnext(rq, mp);
        return;
    }
    case PPP_PROTO_LCP:
        tracemsg(l, mp, PPP_TRACE_RECEIVED);
        mp->b_rptr += hdr + plen;
        mutex_enter(&l->lock);
        lcp_do_incoming_options(&l->lcp, mp, 0);
        mutex_exit(&l->lock);
        return;
    case PPP_PROTO_PAP:
    case PPP_PROTO_LQR:
    case PPP_PROTO_CHAP:
        tracemsg(l, mp, PPP_TRACE_RECEIVED);
        mp->b_rptr += hdr + plen;
        mutex_enter(&l->lock);
        if (proto == PPP_PROTO_PAP)
            pap_do_incoming_options(l, mp);
        else if (proto == PPP_PROTO_LQR)
            lqm_do_incoming_options(l, mp);
        else
            chap_do_incoming_options(l, mp);
        mutex_exit(&l->lock);
        return;
    default:
        tracemsg(l, mp, PPP_TRACE_RECEIVED);
        mutex_enter(&l->lock);
        if ((proto & 1) == 0 || (proto & 0x100)) {
            l->invalid_protos++;
            l->last_invalid_proto = proto;
        } else {
            l->last_unknown_proto = proto;
        }
        if (l->lcp.state == ST_OPENED)
            lcp_send_protocol_reject(l, proto, mp->b_rptr + hdr + plen, n - hdr - plen);
        mutex_exit(&l->lock);
        freemsg(mp);
        return;
    }
}
