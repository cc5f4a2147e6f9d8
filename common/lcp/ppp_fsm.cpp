// The control-protocol automaton: table, actions, receive handler, timer.
#include "ppp_fsm.h"

#include <sys/cmn_err.h>
#include <sys/cmn_err_rate.h>
#include <sys/kmem.h>
#include <sys/ppp_lcp.h>

#include <cstring>

namespace {

constexpr uint16_t C(int action, int next) { return static_cast<uint16_t>(action << 8 | next); }
constexpr uint16_t X = 0xFFFF;

constexpr size_t kHeadroom = 16;      // room for the frame header in front
constexpr size_t kPacketRoom = 1500;

}  // namespace

// Rows by event, columns by state 0-9.
const uint16_t ppp_statetbl[EV_COUNT * 10] = {
    /* Up    */ C(0, 2), C(15, 6), X, X, X, X, X, X, X, X,
    /* Down  */ X, X, C(0, 0), C(3, 1), C(0, 0), C(0, 1), C(0, 1), C(0, 1), C(0, 1), C(1, 1),
    /* Open  */ C(3, 1), C(0, 1), C(15, 6), C(0, 3), C(0, 5), C(0, 5), C(0, 6), C(0, 7), C(0, 8), C(0, 9),
    /* Close */ X, C(0, 0), C(0, 2), C(0, 2), C(0, 4), C(0, 4), C(17, 4), C(17, 4), C(17, 4), C(21, 4),
    /* TO+   */ X, X, X, X, C(10, 4), C(10, 5), C(7, 6), C(7, 6), C(7, 8), X,
    /* TO-   */ X, X, X, X, C(4, 2), C(4, 3), C(4, 3), C(4, 3), C(4, 3), X,
    /* RCR+  */ X, X, C(11, 2), C(16, 8), C(0, 4), C(0, 5), C(27, 8), C(19, 9), C(8, 8), C(22, 8),
    /* RCR-  */ X, X, C(11, 2), C(18, 6), C(0, 4), C(0, 5), C(9, 6), C(9, 7), C(9, 6), C(23, 6),
    /* RCA   */ X, X, C(11, 2), C(11, 3), C(0, 4), C(0, 5), C(5, 7), C(7, 6), C(20, 9), C(25, 6),
    /* RCN   */ X, X, C(11, 2), C(11, 3), C(0, 4), C(0, 5), C(29, 6), C(7, 6), C(15, 8), C(25, 6),
    /* RTR   */ X, X, C(11, 2), C(11, 3), C(11, 4), C(11, 5), C(11, 6), C(11, 6), C(11, 6), C(24, 5),
    /* RTA   */ X, X, C(0, 2), C(0, 3), C(4, 2), C(4, 3), C(0, 6), C(0, 6), C(0, 8), C(25, 6),
    /* RUC   */ X, X, C(12, 2), C(12, 3), C(12, 4), C(12, 5), C(12, 6), C(12, 7), C(12, 8), C(26, 6),
    /* RXJ+  */ X, X, C(0, 2), C(0, 3), C(0, 4), C(0, 5), C(0, 6), C(0, 6), C(0, 8), C(0, 9),
    /* RXJ-  */ X, X, C(4, 2), C(4, 3), C(4, 2), C(4, 3), C(4, 3), C(4, 3), C(4, 3), C(21, 5),
    /* RXR   */ X, X, C(0, 2), C(0, 3), C(0, 4), C(0, 5), C(0, 6), C(0, 7), C(0, 8), C(13, 9),
    /* (16)  */ X, X, C(0, 2), C(0, 3), C(0, 4), C(0, 5), C(0, 6), C(0, 7), C(0, 8), C(14, 9),
};

// ---- option lists ----

int ppp_add_opt(ppp_opt_t **list, uint8_t type, uint8_t len, const uint8_t *value, ppp_opt_handler_t h)
{
    size_t vlen = len >= 2 ? len - 2u : 0;
    for (ppp_opt_t *o = list[type]; o; o = o->next)
        if (o->type == type && o->len == len && o->handler == h &&
            (vlen == 0 || !value || std::memcmp(o->value, value, vlen) == 0))
            return 0;
    auto *o = static_cast<ppp_opt_t *>(kmem_zalloc(sizeof(ppp_opt_t), KM_NOSLEEP));
    if (!o)
        return -1;
    o->type = type;
    o->len = len;
    if (len != 0 && len != 2 && value)
        std::memcpy(o->value, value, vlen);
    o->handler = h;
    o->next = list[type];
    list[type] = o;
    return 0;
}

void lcp_remove_opt(ppp_opt_t **list, int type)
{
    if (ppp_opt_t *o = list[type]) {
        list[type] = o->next;
        kmem_free(o, sizeof *o);
    }
}

bool ppp_is_empty_opt(ppp_opt_t *const *list, int type) { return list[type] == nullptr; }

void free_opts(ppp_opt_t **list, int n)
{
    for (int t = 0; t < n; ++t)
        while (list[t])
            lcp_remove_opt(list, t);
}

int get_opt(const uint8_t *buf, size_t end, size_t *pos, ppp_opt_t *o)
{
    o->len = 0;
    if (*pos + 2 > end)
        return 0;
    uint8_t len = buf[*pos + 1];
    if (len < 2 || *pos + len > end)
        return 0;
    o->type = buf[*pos];
    o->len = len;
    std::memcpy(o->value, buf + *pos + 2, len - 2u);
    o->absent = 0;
    o->handler = nullptr;
    o->next = nullptr;
    *pos += len;
    return len;
}

// ---- packets ----

mblk_t *lcp_alloc_frame(uint16_t protocol, uint8_t code, uint8_t id)
{
    (void)protocol;
    mblk_t *mp = allocb(kHeadroom + kPacketRoom, BPRI_MED);
    if (!mp)
        return nullptr;
    mp->b_rptr += kHeadroom;
    mp->b_wptr = mp->b_rptr;
    *mp->b_wptr++ = code;
    *mp->b_wptr++ = id;
    *mp->b_wptr++ = 0;
    *mp->b_wptr++ = 4;
    return mp;
}

void cp_set_length(mblk_t *pkt) { ppp_put16(pkt->b_rptr + 2, static_cast<uint32_t>(MBLKL(pkt))); }

static bool pkt_append(mblk_t *pkt, const uint8_t *p, size_t n)
{
    if (MBLKTAIL(pkt) < n)
        return false;
    std::memcpy(pkt->b_wptr, p, n);
    pkt->b_wptr += n;
    cp_set_length(pkt);
    return true;
}

static bool build_pkt(mblk_t *pkt, const ppp_opt_t *o)
{
    uint8_t hdr[2] = {o->type, o->len};
    if (MBLKTAIL(pkt) < o->len)
        return false;
    pkt_append(pkt, hdr, 2);
    return pkt_append(pkt, o->value, o->len - 2u);
}

mblk_t *lcp_attach_framehdr(mblk_t *pkt, uint16_t protocol)
{
    uint8_t hdr[4] = {0xFF, 0x03, static_cast<uint8_t>(protocol >> 8), static_cast<uint8_t>(protocol)};
    if (!pkt->b_cont && MBLKHEAD(pkt) >= 4 && DB_REF(pkt) == 1) {
        pkt->b_rptr -= 4;
        std::memcpy(pkt->b_rptr, hdr, 4);
        return pkt;
    }
    size_t n = msgdsize(pkt);
    mblk_t *out = allocb(n + 4, BPRI_MED);
    if (!out) {
        freemsg(pkt);
        return nullptr;
    }
    std::memcpy(out->b_wptr, hdr, 4);
    out->b_wptr += 4;
    for (mblk_t *b = pkt; b; b = b->b_cont) {
        std::memcpy(out->b_wptr, b->b_rptr, MBLKL(b));
        out->b_wptr += MBLKL(b);
    }
    freemsg(pkt);
    return out;
}

uint8_t cp_next_id(ppp_machine_t *m) { return static_cast<uint8_t>(m->id_counter++); }

void cp_send(ppp_machine_t *m, mblk_t *pkt)
{
    m->counters[C_PKTS_TX]++;
    m->counters[C_OCTETS_TX] += static_cast<uint32_t>(msgdsize(pkt));
    if (mblk_t *f = lcp_attach_framehdr(pkt, static_cast<uint16_t>(m->protocol)))
        m->ops->output(m, f);
}

static ppp_cp_params params(ppp_machine_t *m)
{
    ppp_cp_params p{10, 3000, 5, 0, 1500, 0, PPP_MAX_FAILURE};
    if (m->ops->params)
        m->ops->params(m, &p);
    return p;
}

static void count(ppp_machine_t *m, int which)
{
    if (m->ops->count)
        m->ops->count(m, which);
}

// ---- timer ----

static void ppp_timeout(void *arg)
{
    auto *m = static_cast<ppp_machine_t *>(arg);
    m->fired_timer = m->restart_timer;
    m->ops->post(m, PPP_EV_TIMER);
}

void ppp_start_restart_timer(ppp_machine_t *m)
{
    if (m->restart_timer)
        return;
    clock_t ticks = drv_usectohz(static_cast<clock_t>(params(m).restart_ms) * 1000);
    m->restart_timer = timeout(ppp_timeout, m, ticks > 0 ? ticks : 1);
}

void cancel_restart_timer(ppp_machine_t *m)
{
    if (m->restart_timer) {
        untimeout(m->restart_timer);
        m->restart_timer = nullptr;
    }
}

void ppp_fsm_timeout(ppp_machine_t *m)
{
    if (!m->fired_timer || m->restart_timer != m->fired_timer)
        return;  // stale
    m->restart_timer = nullptr;
    m->fired_timer = nullptr;
    ppp_cp_params p = params(m);
    if (p.looped) {
        if (--m->loop_count > 0) {
            ppp_start_restart_timer(m);
            lcp_fsm(m, EV_TOP);
        } else {
            m->ops->layer(m, LE_LOOPBACK);
            lcp_fsm(m, EV_TOM);
        }
        return;
    }
    if (--m->restart_count > 0) {
        ppp_start_restart_timer(m);
        lcp_fsm(m, EV_TOP);
    } else {
        if (m->state == ST_REQSENT || m->state == ST_ACKRCVD || m->state == ST_ACKSENT)
            m->ops->layer(m, LE_NEG_FAILED);
        lcp_fsm(m, EV_TOM);
    }
}

// ---- actions ----

static void irc(ppp_machine_t *m)
{
    ppp_cp_params p = params(m);
    cancel_restart_timer(m);
    m->restart_count = p.max_configure;
    m->loop_count = p.loop_max;
    ppp_start_restart_timer(m);
}

static void zrc(ppp_machine_t *m)
{
    cancel_restart_timer(m);
    m->restart_count = 0;
    ppp_start_restart_timer(m);
}

static void scr(ppp_machine_t *m)
{
    m->req_id = cp_next_id(m);
    if (m->last_req) {
        m->last_req->b_rptr[1] = m->req_id;
        count(m, LC_CR_RETRANSMIT);
    } else {
        mblk_t *req = lcp_alloc_frame(static_cast<uint16_t>(m->protocol), CP_CONF_REQ, m->req_id);
        if (!req)
            return;
        for (uint32_t t = 1; t <= m->nopts; ++t)
            if (!(m->mode[t] & OPT_NO_REQ) && m->my_opts[t])
                build_pkt(req, m->my_opts[t]);
        m->last_req = req;
    }
    mblk_t *copy = copymsg(m->last_req);
    if (!copy)
        return;
    m->counters[C_CREQ_TX]++;
    cp_send(m, copy);
    m->requests_sent++;
}

static mblk_t *take_pending(ppp_machine_t *m)
{
    mblk_t *p = m->pending;
    m->pending = nullptr;
    return p;
}

static void sca(ppp_machine_t *m)
{
    mblk_t *p = take_pending(m);
    if (!p)
        return;
    p->b_rptr[0] = CP_CONF_ACK;
    m->counters[C_CACK_TX]++;
    m->naks_sent = 0;
    cp_send(m, p);
}

static void scn(ppp_machine_t *m)
{
    mblk_t *p = take_pending(m);
    if (!p)
        return;
    if (p->b_rptr[0] == CP_CONF_NAK)
        m->naks_sent++;
    m->counters[p->b_rptr[0] == CP_CONF_NAK ? C_CNAK_TX : C_CREJ_TX]++;
    cp_send(m, p);
}

static void str(ppp_machine_t *m)
{
    mblk_t *p = lcp_alloc_frame(static_cast<uint16_t>(m->protocol), CP_TERM_REQ, cp_next_id(m));
    if (!p)
        return;
    if (m->requests_sent)
        count(m, LC_TR_AFTER_FIRST);
    m->counters[C_TREQ_TX]++;
    cp_send(m, p);
    m->requests_sent++;
}

static void sta(ppp_machine_t *m)
{
    mblk_t *p = take_pending(m);
    if (p && (p->b_rptr[0] == CP_TERM_REQ || p->b_rptr[0] == CP_CONF_REQ)) {
        p->b_rptr[0] = CP_TERM_ACK;
    } else {
        freemsg(p);
        p = lcp_alloc_frame(static_cast<uint16_t>(m->protocol), CP_TERM_ACK, cp_next_id(m));
        if (!p)
            return;
    }
    m->counters[C_TACK_TX]++;
    cp_send(m, p);
}

static void scj(ppp_machine_t *m)
{
    mblk_t *rx = take_pending(m);
    if (!rx)
        return;
    mblk_t *p = lcp_alloc_frame(static_cast<uint16_t>(m->protocol), CP_CODE_REJ, cp_next_id(m));
    if (p) {
        size_t room = params(m).peer_mru;
        room = room > 4 ? room - 4 : 0;
        size_t n = MBLKL(rx);
        if (n > room)
            n = room;
        if (n > MBLKTAIL(p))
            n = MBLKTAIL(p);
        pkt_append(p, rx->b_rptr, n);
        m->counters[C_CODEREJ_TX]++;
        cp_send(m, p);
    }
    freemsg(rx);
}

static void ser(ppp_machine_t *m)
{
    mblk_t *p = take_pending(m);
    if (!p)
        return;
    size_t mru = params(m).peer_mru;
    if (MBLKL(p) > mru && mru >= 8) {
        p->b_wptr = p->b_rptr + mru;
        cp_set_length(p);
    }
    m->counters[C_ECHOREP_TX]++;
    cp_send(m, p);
}

static void tlu(ppp_machine_t *m) { m->ops->layer(m, LE_UP); }
static void tld(ppp_machine_t *m) { m->ops->layer(m, LE_DOWN); }
static void tls(ppp_machine_t *m) { m->ops->layer(m, LE_STARTED); }
static void tlf(ppp_machine_t *m) { m->ops->layer(m, LE_FINISHED); }

void ppp_action(ppp_machine_t *m, int action, uint32_t next)
{
    switch (action) {
    case 1: tld(m); break;
    case 2: tlu(m); break;
    case 3: tls(m); break;
    case 4: tlf(m); break;
    case 5: irc(m); break;
    case 6: zrc(m); break;
    case 7: scr(m); break;
    case 8: sca(m); break;
    case 9: scn(m); break;
    case 10: str(m); break;
    case 11: sta(m); break;
    case 12: scj(m); break;
    case 13: ser(m); break;
    case 15: irc(m); scr(m); break;
    case 16: irc(m); scr(m); sca(m); break;
    case 17: irc(m); str(m); break;
    case 18: irc(m); scr(m); scn(m); break;
    case 19: sca(m); tlu(m); break;
    case 20: irc(m); tlu(m); break;
    case 21: tld(m); irc(m); str(m); break;
    // Leaving Opened with a new Configure-Request: the restart timer, off
    // while Opened, runs again so that a lost answer is retried (RFC 1661
    // 4.6: the timer runs in Req-Sent, Ack-Rcvd and Ack-Sent).
    case 22: tld(m); scr(m); sca(m); ppp_start_restart_timer(m); break;
    case 23: tld(m); scr(m); scn(m); ppp_start_restart_timer(m); break;
    case 24: tld(m); zrc(m); sta(m); break;
    case 25: tld(m); scr(m); ppp_start_restart_timer(m); break;
    case 26: tld(m); scj(m); scr(m); ppp_start_restart_timer(m); break;
    case 27:
        if (m->resend_req) {
            m->resend_req = 0;
            scr(m);
        }
        sca(m);
        break;
    case 28:
        if (m->resend_req) {
            m->resend_req = 0;
            scr(m);
        }
        scn(m);
        break;
    case 29:
        if (params(m).looped) {
            scr(m);
        } else {
            irc(m);
            scr(m);
        }
        break;
    default: break;
    }
    m->state = next;
}

void lcp_fsm(ppp_machine_t *m, int event)
{
    if (event < 0 || event >= EV_COUNT || m->state > ST_OPENED)
        return;
    uint16_t cell = ppp_statetbl[event * 10 + m->state];
    if (cell == X)
        return;
    uint32_t before = m->state;
    uint32_t next = cell & 0xFF;
    ppp_action(m, cell >> 8, next);
    m->prev_state = before;
    if (m->lcp_rules && (next == ST_STARTING || next == ST_CLOSED))
        m->resend_req = 1;
    if (next <= ST_STOPPED)   // a new negotiation starts from here
        m->naks_sent = 0;
    if (next <= ST_STOPPED || next == ST_OPENED)
        cancel_restart_timer(m);
    if (m->ops->stepped)
        m->ops->stepped(m);
}

// ---- machine ----

void ppp_fsm_init(ppp_machine_t *m, void *link, queue_t *rq, const ppp_cp_ops *ops)
{
    m->link = link;
    m->rq = rq;
    m->ops = ops;
    m->state = ST_INITIAL;
}

void ppp_fsm_release(ppp_machine_t *m)
{
    cancel_restart_timer(m);
    freemsg(m->pending);
    m->pending = nullptr;
    freemsg(m->last_req);
    m->last_req = nullptr;
    free_opts(m->peer_opts, PPP_NOPTS_MAX);
    free_opts(m->my_opts, PPP_NOPTS_MAX);
}

// ---- receive ----

namespace {

// Options of a packet (rptr at code): bytes after the 4-byte header.
const uint8_t *opts_of(const mblk_t *p, size_t *n)
{
    *n = MBLKL(p) - 4;
    return p->b_rptr + 4;
}

// Every option of the reject occurs, byte for byte and in order, in the request.
bool is_contained_in(const mblk_t *req, const uint8_t *rej, size_t rn)
{
    size_t qn;
    const uint8_t *q = opts_of(req, &qn);
    size_t qpos = 0, rpos = 0;
    ppp_opt_t ro, qo;
    while (rpos < rn) {
        if (!get_opt(rej, rn, &rpos, &ro))
            return false;
        bool found = false;
        while (!found && get_opt(q, qn, &qpos, &qo))
            found = qo.len == ro.len && std::memcmp(q + qpos - qo.len, rej + rpos - ro.len, ro.len) == 0;
        if (!found)
            return false;
    }
    return true;
}

// Walks an option list; false when it is malformed.
bool opts_well_formed(const uint8_t *p, size_t n)
{
    size_t pos = 0;
    ppp_opt_t o;
    while (pos < n)
        if (!get_opt(p, n, &pos, &o))
            return false;
    return true;
}

int rx_conf_req(ppp_machine_t *m, mblk_t *mp)
{
    size_t n;
    const uint8_t *opts = opts_of(mp, &n);
    uint8_t id = mp->b_rptr[1];
    m->counters[C_CREQ_RX]++;
    if (!opts_well_formed(opts, n)) {
        count(m, LC_BAD_CTL);
        freemsg(mp);
        return -1;
    }
    mblk_t *nak = lcp_alloc_frame(static_cast<uint16_t>(m->protocol), CP_CONF_NAK, id);
    mblk_t *rej = lcp_alloc_frame(static_cast<uint16_t>(m->protocol), CP_CONF_REJ, id);
    if (!nak || !rej) {
        freemsg(nak);
        freemsg(rej);
        freemsg(mp);
        return -1;
    }
    if (n == 0) {
        static log_rate empty;
        if (cmn_err_admit(&empty, "ppp_fsm", "empty Configure-Requests"))
            cmn_err(CE_CONT, "empty config-Req ...\n");
        freemsg(nak);
        freemsg(rej);
        freemsg(mp);
        return EV_RXJM;
    }
    bool absent[PPP_NOPTS_MAX];
    for (uint32_t t = 0; t <= m->nopts; ++t)
        absent[t] = t != 0;
    bool any5 = false, any3 = false;
    bool too_many = m->naks_sent >= params(m).max_failure;
    mblk_t *loopnak = nullptr;
    size_t pos = 0;
    ppp_opt_t o;
    while (get_opt(opts, n, &pos, &o)) {
        uint32_t t = o.type;
        if (t == 0 || t > m->nopts || !m->imp_opts[t]) {
            if (t != 0 && t <= m->nopts)
                absent[t] = false;
            build_pkt(rej, &o);
            continue;
        }
        absent[t] = false;
        ppp_opt_handler_t h = m->imp_opts[t]->handler;
        ppp_opt_t asked = o;   // the option as it came, for a Reject
        int r = (!h || (m->mode[t] & OPT_REFUSE)) ? OPT_REJ : h(m, &o);
        if (r == OPT_NAK && too_many) {
            o = asked;
            r = OPT_REJ;
        }
        switch (r) {
        case OPT_REJ: build_pkt(rej, &o); break;
        case OPT_NAK: build_pkt(nak, &o); break;
        case OPT_FATAL: any3 = true; break;
        case OPT_DISCARD: any5 = true; break;
        case OPT_LOOP:
            freemsg(loopnak);
            loopnak = lcp_alloc_frame(static_cast<uint16_t>(m->protocol), CP_CONF_NAK, id);
            if (loopnak)
                build_pkt(loopnak, &o);
            break;
        default: break;
        }
    }
    for (uint32_t t = 1; t <= m->nopts; ++t) {
        if (!absent[t] || !(m->mode[t] & OPT_INSIST) || !m->imp_opts[t] || !m->imp_opts[t]->handler)
            continue;
        std::memset(&o, 0, sizeof o);
        o.type = static_cast<uint8_t>(t);
        o.len = 2;
        o.absent = 1;
        // Past Max-Failure an option the peer left out is no longer asked for.
        if (m->imp_opts[t]->handler(m, &o) == OPT_NAK && !too_many)
            build_pkt(nak, &o);
    }
    int ev;
    if (loopnak) {
        m->pending = loopnak;
        loopnak = nullptr;
        ev = EV_RCRM;
    } else if (any5) {
        ev = -1;
    } else if (any3) {
        ev = EV_RXJM;
    } else if (MBLKL(rej) > 4) {
        m->pending = rej;
        rej = nullptr;
        ev = EV_RCRM;
    } else if (MBLKL(nak) > 4) {
        m->pending = nak;
        nak = nullptr;
        ev = EV_RCRM;
    } else {
        m->pending = mp;
        mp = nullptr;
        ev = EV_RCRP;
    }
    freemsg(loopnak);
    freemsg(nak);
    freemsg(rej);
    freemsg(mp);
    return ev;
}

// Removes this side's head value of an option; true when that loses a
// mandatory option (the machine gives up).
bool drop_value(ppp_machine_t *m, int t)
{
    lcp_remove_opt(m->my_opts, t);
    if (!(m->mode[t] & OPT_MANDATORY) || m->my_opts[t])
        return false;
    // IPCP's IP-Addresses and IP-Address count as one.
    if (m->protocol == 0x8021 && (t == 1 || t == 3))
        return !m->my_opts[t == 1 ? 3 : 1];
    return true;
}

int give_up(ppp_machine_t *m, mblk_t *mp)
{
    freemsg(mp);
    freemsg(m->last_req);
    m->last_req = nullptr;
    m->ops->layer(m, LE_OPT_LOST);
    return EV_CLOSE;
}

// A peer's answers that match no request of ours, logged at a bounded rate.
bool admit_unmatched()
{
    static log_rate unmatched;
    return cmn_err_admit(&unmatched, "ppp_fsm", "Configure-Acks and -Rejects not matching our request");
}

// Configure-Nak and Configure-Reject of our last request.
int rx_conf_nak_rej(ppp_machine_t *m, mblk_t *mp)
{
    bool nak = mp->b_rptr[0] == CP_CONF_NAK;
    m->counters[nak ? C_CNAK_RX : C_CREJ_RX]++;
    if (mp->b_rptr[1] != m->req_id) {
        freemsg(mp);
        return -1;
    }
    size_t n;
    const uint8_t *opts = opts_of(mp, &n);
    if (!nak && !m->last_req) {
        if (admit_unmatched())
            cmn_err(CE_CONT, "Config-Rej has no related Config-Req?\n");
        freemsg(mp);
        return -1;
    }
    if (!opts_well_formed(opts, n)) {
        count(m, LC_BAD_CTL);
        freemsg(mp);
        return -1;
    }
    if (!nak && !is_contained_in(m->last_req, opts, n)) {
        if (admit_unmatched())
            cmn_err(CE_WARN, "Config-Rej/Req mismatch\n");
        freemsg(mp);
        return -1;
    }
    size_t pos = 0;
    ppp_opt_t o;
    while (get_opt(opts, n, &pos, &o)) {
        uint32_t t = o.type;
        if (t == 0 || t > m->nopts || !m->my_opts[t])
            continue;
        // A Nak's value is taken or dropped by the Nak handler; a Reject drops it.
        ppp_opt_handler_t h = m->my_opts[t]->handler;
        int r = !nak ? 1 : h ? h(m, &o) : 1;
        if (r == 0) {
            lcp_remove_opt(m->my_opts, static_cast<int>(t));
            if (ppp_add_opt(m->my_opts, o.type, o.len, o.value, h) != 0 && drop_value(m, static_cast<int>(t)))
                return give_up(m, mp);
        } else if ((r == 1 || r == 2) && drop_value(m, static_cast<int>(t))) {
            return give_up(m, mp);
        }
    }
    freemsg(mp);
    freemsg(m->last_req);
    m->last_req = nullptr;
    return EV_RCN;
}

int rx_conf_ack(ppp_machine_t *m, mblk_t *mp)
{
    m->counters[C_CACK_RX]++;
    if (mp->b_rptr[1] != m->req_id) {
        freemsg(mp);
        return -1;
    }
    if (!m->last_req) {
        if (admit_unmatched())
            cmn_err(CE_CONT, "Config-Ack has no related Config-Req?\n");
        freemsg(mp);
        return -1;
    }
    size_t an, rn;
    const uint8_t *a = opts_of(mp, &an);
    const uint8_t *r = opts_of(m->last_req, &rn);
    if (an != rn || std::memcmp(a, r, an) != 0) {
        if (admit_unmatched())
            cmn_err(CE_WARN, "Config-Ack/Re mismatch\n");
        freemsg(mp);
        return -1;
    }
    if (m->ops->record) {
        size_t pos = 0;
        ppp_opt_t o;
        while (get_opt(r, rn, &pos, &o))
            m->ops->record(m, &o);
    }
    freemsg(mp);
    freemsg(m->last_req);
    m->last_req = nullptr;
    return EV_RCA;
}

}  // namespace

void lcp_do_incoming_options(ppp_machine_t *m, mblk_t *mp, int multilink)
{
    if (m->pending || (multilink && m->lcp_rules)) {
        freemsg(mp);
        return;
    }
    mblk_t *p = msgpullup(mp, -1);
    freemsg(mp);
    if (!p)
        return;
    size_t size = MBLKL(p);
    if (size < 4 || ppp_be16(p->b_rptr + 2) > size || ppp_be16(p->b_rptr + 2) < 4) {
        count(m, LC_BAD_CTL);
        freemsg(p);
        return;
    }
    p->b_wptr = p->b_rptr + ppp_be16(p->b_rptr + 2);
    m->counters[C_PKTS_RX]++;
    m->counters[C_OCTETS_RX] += static_cast<uint32_t>(MBLKL(p));
    int ev;
    switch (p->b_rptr[0]) {
    case CP_CONF_REQ: ev = rx_conf_req(m, p); break;
    case CP_CONF_ACK: ev = rx_conf_ack(m, p); break;
    case CP_CONF_NAK:
    case CP_CONF_REJ: ev = rx_conf_nak_rej(m, p); break;
    case CP_TERM_REQ:
        m->counters[C_TREQ_RX]++;
        m->pending = p;
        ev = EV_RTR;
        break;
    case CP_TERM_ACK:
        m->counters[C_TACK_RX]++;
        freemsg(p);
        ev = EV_RTA;
        break;
    case CP_CODE_REJ:
        m->counters[C_CODEREJ_RX]++;
        freemsg(p);
        ev = EV_RXJP;
        break;
    default:
        if (m->ops->other_code && p->b_rptr[0] >= CP_PROTO_REJ && p->b_rptr[0] <= CP_TIME_REMAINING) {
            ev = m->ops->other_code(m, p);
        } else {
            m->pending = p;
            ev = EV_RUC;
        }
        break;
    }
    lcp_fsm(m, ev);
    freemsg(m->pending);
    m->pending = nullptr;
}
