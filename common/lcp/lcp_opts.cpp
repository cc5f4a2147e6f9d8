// LCP on top of the automaton: the options (handlers, Nak handlers, the
// recorder), the daemon's configuration, the layer events, the codes that
// only LCP has, and the echo keep-alive.
#include "ppp_link.h"

#include <sys/cmn_err.h>
#include <sys/cmn_err_rate.h>
#include <sys/kmem.h>

#include <cstring>
#include <initializer_list>

namespace {

constexpr uint32_t kNopts = 21;
constexpr uint32_t kDefReq = 0x00020004;     // requested when a value exists, accepted
constexpr uint32_t kDefAuth = 0x00040004;    // mandatory
constexpr uint32_t kDefQual = 0x00010004;    // not requested, accepted

ppp_opt_t *lcp_imp_opts[kNopts + 1];

uint32_t mode_word(uint32_t v, uint32_t def) { return v == 1 ? def : v == 0 ? OPT_OFF : v; }

// An offer-list entry used in a Nak: its count goes down, and it leaves
// the list when the count runs out.
void use_offer(ppp_machine_t *m, int type)
{
    ppp_opt_t *h = m->peer_opts[type];
    if (h && --h->count < 0)
        lcp_remove_opt(m->peer_opts, type);
}

int size_check(ppp_machine_t *m, ppp_opt_t *o, int slot, uint16_t builtin, size_t store)
{
    if (o->len != 4)
        return OPT_REJ;
    ppp_link_t *l = link_of(m);
    uint16_t limit = 3000, offer = builtin;
    if (ppp_opt_t *h = m->peer_opts[slot]) {
        offer = limit = ppp_be16(h->value);
        lcp_remove_opt(m->peer_opts, slot);
    }
    uint16_t v = ppp_be16(o->value);
    if (v >= 60 && v <= limit) {
        set_ls16(l, store, v);
        return OPT_ACK;
    }
    ppp_put16(o->value, offer);
    set_ls16(l, store, offer);
    return OPT_NAK;
}

int mru(ppp_machine_t *m, ppp_opt_t *o) { return size_check(m, o, 1, 1500, LS_PEER_MRU); }
int multilink_mrru(ppp_machine_t *m, ppp_opt_t *o) { return size_check(m, o, 17, 1600, LS_PEER_MRRU); }

int ascm(ppp_machine_t *m, ppp_opt_t *o)
{
    ppp_link_t *l = link_of(m);
    if (o->len != 6 || ls32(l, LS_FRAMING) != 1)
        return OPT_REJ;
    set_ls32(l, LS_TX_ACCM, ppp_be32(o->value));
    return OPT_ACK;
}

int auth_type(ppp_machine_t *m, ppp_opt_t *o)
{
    ppp_link_t *l = link_of(m);
    if (o->len < 4)
        return OPT_REJ;
    uint32_t local = ls32(l, LS_LOCAL_AUTH);
    uint16_t proto = ppp_be16(o->value);
    ppp_opt_t *offer = m->peer_opts[3];
    if (proto == PPP_PROTO_PAP) {
        if (o->len != 4 || !(local & PPP_AUTH_PAP))
            return OPT_REJ;
        l->auth_local = PPP_PROTO_PAP;
        return OPT_ACK;
    }
    if (proto == PPP_PROTO_CHAP) {
        if (o->len != 5 || !(local & PPP_AUTH_CHAP))
            return OPT_REJ;
        if (o->value[2] == 5) {
            l->auth_local = PPP_PROTO_CHAP;
            return OPT_ACK;
        }
        if (!offer)
            return OPT_REJ;
        o->value[2] = offer->len == 5 ? offer->value[2] : 0;
        use_offer(m, 3);
        return OPT_NAK;
    }
    if (!(local & PPP_AUTH_CHAP) || o->len < 5 || !offer)
        return OPT_REJ;
    o->len = offer->len;
    std::memcpy(o->value, offer->value, offer->len - 2u);
    use_offer(m, 3);
    return OPT_NAK;
}

int link_qual(ppp_machine_t *m, ppp_opt_t *o)
{
    ppp_link_t *l = link_of(m);
    // RFC 1989: protocol and reporting period, 8 bytes in all.
    if (o->len != 8 || ppp_be16(o->value) != PPP_PROTO_LQR)
        return OPT_REJ;
    l->lqr_tx_period = ppp_be32(o->value + 2);
    l->lqm_protocol = PPP_PROTO_LQR;
    set_ls32(l, LS_PEER_QUAL, PPP_PROTO_LQR);
    return OPT_ACK;
}

int magic_number(ppp_machine_t *m, ppp_opt_t *o)
{
    ppp_link_t *l = link_of(m);
    if (o->len != 6)
        return OPT_REJ;
    uint32_t v = ppp_be32(o->value);
    uint32_t loop_max = ls32(l, LS_LOOP_MAX);
    if (v != ls32(l, LS_REQ_MAGIC)) {
        set_ls32(l, LS_LOOP_COUNT, loop_max);
        set_ls32(l, LS_PEER_MAGIC, v);
        l->looped = 0;
        m->loop_count = static_cast<int32_t>(loop_max);
        return OPT_ACK;
    }
    // Our own magic number came back: a loopback is suspected.
    l->looped = 1;
    uint32_t count = ls32(l, LS_LOOP_COUNT);
    if (count != 0) {
        set_ls32(l, LS_LOOP_COUNT, count - 1);
        uint32_t r = lcp_rand();
        ppp_put32(o->value, r);
        set_ls32(l, LS_FRESH_MAGIC, r);
        return OPT_LOOP;
    }
    set_ls32(l, LS_LOOP_COUNT, loop_max);
    return OPT_DISCARD;
}

int proto_field(ppp_machine_t *m, ppp_opt_t *o)
{
    if (o->len != 2)
        return OPT_REJ;
    set_ls32(link_of(m), LS_TX_PFC, 1);
    return OPT_ACK;
}

int addr_ctrl(ppp_machine_t *m, ppp_opt_t *o)
{
    if (o->len != 2)
        return OPT_REJ;
    set_ls32(link_of(m), LS_TX_ACFC, 1);
    return OPT_ACK;
}

int multilink_endpoint(ppp_machine_t *m, ppp_opt_t *o)
{
    if (o->len < 3)
        return OPT_REJ;
    static const uint8_t max_len[6] = {3, 23, 7, 9, 23, 18};
    uint8_t cls = o->value[0];
    if (cls > 5)
        return OPT_REJ;
    bool exact = cls == 0 || cls == 2 || cls == 3;
    if (exact ? o->len != max_len[cls] : o->len > max_len[cls])
        return OPT_REJ;
    ppp_link_t *l = link_of(m);
    uint8_t *epd = l->lcp_status + LS_PEER_EPD;
    std::memset(epd, 0, 40);
    epd[0] = static_cast<uint8_t>(o->len - 2);
    std::memcpy(epd + 8, o->value, o->len - 2u);
    return OPT_ACK;
}

int nak_size(ppp_opt_t *o)
{
    if (o->len != 4)
        return 1;
    uint16_t v = ppp_be16(o->value);
    return v >= 60 && v <= 3000 ? 0 : 1;
}

int nak_mru(ppp_machine_t *, ppp_opt_t *o) { return nak_size(o); }

int nak_multilink_mrru(ppp_machine_t *m, ppp_opt_t *o)
{
    set_ls32(link_of(m), LS_MULTILINK, 0);
    return nak_size(o);
}

int inauth_type(ppp_machine_t *, ppp_opt_t *) { return 1; }
int nak_multilink_endpoint(ppp_machine_t *, ppp_opt_t *) { return 1; }

// A non-zero random number (0 means "no magic number").
uint32_t fresh_magic()
{
    uint32_t r;
    while ((r = lcp_rand()) == 0) {
    }
    return r;
}

int in_magic_number(ppp_machine_t *m, ppp_opt_t *o)
{
    ppp_link_t *l = link_of(m);
    if (o->len != 6)
        return 3;  // ignored
    uint32_t fresh = ls32(l, LS_FRESH_MAGIC);
    uint32_t use;
    if (fresh != 0 && ppp_be32(o->value) == fresh) {
        use = fresh_magic();  // the loop is confirmed
        l->looped = 1;
    } else {
        use = fresh != 0 ? fresh : fresh_magic();
        l->looped = 0;
        m->loop_count = static_cast<int32_t>(ls32(l, LS_LOOP_MAX));
    }
    ppp_put32(o->value, use);
    set_ls32(l, LS_REQ_MAGIC, use);
    return 0;
}

void lcp_single_option(ppp_machine_t *m, const ppp_opt_t *o)
{
    ppp_link_t *l = link_of(m);
    switch (o->type) {
    case 1:
        if (o->len == 4)
            set_ls16(l, LS_LOCAL_MRU, ppp_be16(o->value));
        break;
    case 3:
        if (o->len >= 4)
            l->auth_remote = ppp_be16(o->value);
        break;
    case 4:
        if (o->len == 8 && ppp_be16(o->value) == PPP_PROTO_LQR) {
            l->lqr_agreed = PPP_PROTO_LQR;
            l->lqr_rx_period = ppp_be32(o->value + 2);
        }
        break;
    case 5:
        if (o->len == 6)
            set_ls32(l, LS_MY_MAGIC, ppp_be32(o->value));
        break;
    case 7: set_ls32(l, LS_RX_PFC, 1); break;
    case 8: set_ls32(l, LS_RX_ACFC, 1); break;
    case 17:
        if (o->len == 4) {
            set_ls16(l, LS_LOCAL_MRRU, ppp_be16(o->value));
            set_ls32(l, LS_MULTILINK, 1);
        }
        break;
    default: break;
    }
}

// ---- the automaton's view of the link ----

void lcp_params(ppp_machine_t *m, ppp_cp_params *p)
{
    ppp_link_t *l = link_of(m);
    p->max_configure = l->lcp_status[LS_MAX_CONFIGURE];
    p->restart_ms = ls32(l, LS_RESTART_MS);
    p->loop_max = static_cast<int>(ls32(l, LS_LOOP_MAX));
    p->looped = l->looped;
    p->peer_mru = ls16(l, LS_PEER_MRU);
    p->my_magic = ls32(l, LS_MY_MAGIC);
    // CHAP-MD5 is offered in at most six Naks and PAP in one: Max-Failure
    // comes after the offers have run out.
    p->max_failure = 7;
}

void lcp_output(ppp_machine_t *m, mblk_t *frame) { lcp_frame_putnext(link_of(m), frame); }
void lcp_layer(ppp_machine_t *m, int le) { lcp_do_internal_event(link_of(m), le, PPP_PROTO_LCP); }
void lcp_post(ppp_machine_t *m, uint32_t code) { ppp_cross_fsm(link_of(m), code, PPP_PROTO_LCP, 0); }

void lcp_count(ppp_machine_t *m, int which)
{
    ppp_link_t *l = link_of(m);
    switch (which) {
    case LC_CR_RETRANSMIT: l->cr_retransmits++; break;
    case LC_TR_AFTER_FIRST: l->tr_after_first++; break;
    default: l->bad_ctl_packets++; break;
    }
}

void lcp_stepped(ppp_machine_t *m)
{
    ppp_link_t *l = link_of(m);
    l->lcp_prev_state = static_cast<uint8_t>(m->prev_state);
    l->lcp_state = static_cast<uint8_t>(m->state);
    gethrestime(&l->lcp_changed);
}

bool own_magic(ppp_link_t *l, const mblk_t *p)
{
    if (MBLKL(p) < 8)
        return false;
    uint32_t magic = ppp_be32(p->b_rptr + 4);
    return magic != 0 && magic == ls32(l, LS_MY_MAGIC);
}

int lcp_other_code(ppp_machine_t *m, mblk_t *p)
{
    ppp_link_t *l = link_of(m);
    size_t len = MBLKL(p);
    switch (p->b_rptr[0]) {
    case CP_PROTO_REJ: {
        m->counters[C_PROTREJ_RX]++;
        if (len < 6) {
            freemsg(p);
            return -1;
        }
        uint16_t proto = ppp_be16(p->b_rptr + 4);
        freemsg(p);
        lcp_notify_lm(l, PPP_PROTO_REJECT, proto, nullptr, 0);
        return proto == PPP_PROTO_CCP ? EV_RXJP : EV_RXJM;
    }
    case CP_ECHO_REQ:
        if (len < 8 || m->state != ST_OPENED) {
            freemsg(p);
            return -1;
        }
        if (own_magic(l, p)) {
            lcp_reneg(l);
            freemsg(p);
            return -1;
        }
        ppp_put32(p->b_rptr + 4, ls32(l, LS_MY_MAGIC));
        p->b_rptr[0] = CP_ECHO_REP;
        m->counters[C_ECHOREQ_RX]++;
        m->pending = p;
        return EV_RXR;
    case CP_ECHO_REP:
        if (len >= 8 && m->state == ST_OPENED) {
            m->counters[C_ECHOREP_RX]++;
            if (l->echo_on)
                l->echo_unanswered = 0;
        }
        freemsg(p);
        return -1;
    case CP_DISCARD_REQ:
        m->counters[C_DISCARD_RX]++;
        freemsg(p);
        return -1;
    default: {  // Identification, Time-Remaining
        static log_rate told;
        if (cmn_err_admit(&told, "lcp", "Identification and Time-Remaining packets"))
            cmn_err(CE_CONT, p->b_rptr[0] == CP_IDENT ? "Received LCP Identification\n"
                                                      : "Received LCP TimeRemaining\n");
        if (own_magic(l, p))
            lcp_reneg(l);
        freemsg(p);
        return -1;
    }
    }
}

const ppp_cp_ops lcp_ops = {lcp_params, lcp_output,     lcp_layer, lcp_single_option,
                            lcp_post,   lcp_other_code, lcp_count, lcp_stepped};

// ---- echo keep-alive ----

void lcp_send_echo_request(void *arg)
{
    auto *l = static_cast<ppp_link_t *>(arg);
    mutex_enter(&l->lock);
    l->echo_timer = nullptr;
    ppp_machine_t *m = &l->lcp;
    if (m->state == ST_OPENED) {
        if (l->echo_on && l->echo_unanswered >= l->echo_max) {
            lcp_notify_lm(l, REMOTE_DOWN, DEVICE, nullptr, 0);
        } else if (mblk_t *p = lcp_alloc_frame(PPP_PROTO_LCP, CP_ECHO_REQ, cp_next_id(m))) {
            uint8_t magic[4];
            ppp_put32(magic, ls32(l, LS_MY_MAGIC));
            std::memcpy(p->b_wptr, magic, 4);
            p->b_wptr += 4;
            cp_set_length(p);
            l->echo_unanswered++;
            m->counters[C_ECHOREQ_TX]++;
            cp_send(m, p);
            if (l->echo_on)
                l->echo_timer = timeout(lcp_send_echo_request, l, drv_usectohz(l->echo_interval * 1000000L));
        }
    }
    mutex_exit(&l->lock);
}

}  // namespace

void lcp_echo_stop(ppp_link_t *l)
{
    if (l->echo_timer) {
        untimeout(l->echo_timer);
        l->echo_timer = nullptr;
    }
}

void lcp_echo_start(ppp_link_t *l)
{
    if (!l->echo_on)
        return;
    if (l->echo_interval == 0)
        l->echo_interval = 30;
    if (l->echo_max == 0)
        l->echo_max = 10;
    l->echo_unanswered = 0;
    lcp_echo_stop(l);
    l->echo_timer = timeout(lcp_send_echo_request, l, drv_usectohz(static_cast<clock_t>(l->echo_interval) * 1000000));
}

int lcp_initialize(void)
{
    static const ppp_opt_handler_t handlers[kNopts + 1] = {
        nullptr, mru, ascm, auth_type, link_qual, magic_number, nullptr, proto_field, addr_ctrl,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, multilink_mrru,
        nullptr, multilink_endpoint, nullptr, nullptr};
    for (uint32_t t = 1; t <= kNopts; ++t) {
        if (!handlers[t])
            continue;
        if (ppp_add_opt(lcp_imp_opts, static_cast<uint8_t>(t), 0, nullptr, handlers[t]) != 0) {
            lcp_terminate();
            return -1;
        }
    }
    return 0;
}

void lcp_terminate(void) { free_opts(lcp_imp_opts, kNopts + 1); }

void lcp_alloc_machine(ppp_link_t *l)
{
    ppp_machine_t *m = &l->lcp;
    ppp_fsm_init(m, l, l->rq, &lcp_ops);
    m->protocol = PPP_PROTO_LCP;
    m->data_protocol = PPP_PROTO_IP;
    m->imp_opts = lcp_imp_opts;
    m->nopts = kNopts;
    m->lcp_rules = true;
    for (int t : {1, 2, 5, 7, 8, 17, 19})
        m->default_mode[t] = kDefReq;
    m->default_mode[3] = kDefAuth;
    m->default_mode[4] = kDefQual;
    for (uint32_t t = 0; t < kNopts; ++t)
        m->mode[t] = m->default_mode[t];
}

void lcp_free_machine(ppp_link_t *l) { ppp_fsm_release(&l->lcp); }

int lcp_set_conf(ppp_link_t *l, const ppp_conf_t *c)
{
    ppp_machine_t *m = &l->lcp;
    uint32_t pa = ppp_be32(c->pppLinkAllowPAComp);
    m->mode[1] = mode_word(ppp_be32(c->pppAllowMRU), m->default_mode[1]);
    m->mode[7] = mode_word(pa, m->default_mode[7]);
    m->mode[8] = mode_word(pa, m->default_mode[8]);
    m->mode[2] = mode_word(ppp_be32(c->pppLinkLocalACC), m->default_mode[2]);
    m->mode[5] = mode_word(ppp_be32(c->pppLinkAllowMagic), m->default_mode[5]);
    m->mode[4] = mode_word(ppp_be32(c->pppLinkAllowQual), m->default_mode[4]);
    m->mode[3] = mode_word(ppp_be32(c->pppLinkAllowAuth), m->default_mode[3]);
    uint32_t allow_mrru = ppp_be32(c->pppMultiLinkAllowMRRU);
    uint32_t allow_epd = ppp_be32(c->pppMultiLinkAllowEndpoint);
    m->mode[17] = mode_word(allow_mrru, m->default_mode[17]);
    m->mode[19] = mode_word(allow_epd, m->default_mode[19]);
    uint8_t v[PPP_OPT_VALUE];
    if (allow_mrru == 1) {
        uint16_t mrru = ppp_be16(c->pppMultiLinkLocalMRRU);
        if (mrru >= 60 && mrru <= 3000) {
            ppp_put16(v, mrru);
            if (ppp_add_opt(m->my_opts, 17, 4, v, nak_multilink_mrru) != 0)
                return -1;
        }
        const uint8_t *epd = c->pppMultiLinkLocalEndpoint;
        if (allow_epd == 1 && static_cast<int8_t>(epd[0]) >= 0) {
            int len = epd[0];
            uint8_t cls = epd[8];
            const uint8_t *addr = epd + 16;
            v[0] = cls;
            switch (cls) {
            case 0: len = 0; break;
            case 1: if (len > 20) return 1; break;
            case 2: len = 4; break;
            case 3: len = 6; addr = epd + 18; break;
            case 4: {
                len = 4;
                uint8_t r[4];
                ppp_put32(r, lcp_rand());
                std::memcpy(v + 1, r, 4);
                addr = nullptr;
                break;
            }
            case 5: if (len > 15) return 1; break;
            default: return 1;
            }
            if (addr)
                std::memcpy(v + 1, addr, static_cast<size_t>(len));
            if (ppp_add_opt(m->my_opts, 19, static_cast<uint8_t>(len + 3), v, nak_multilink_endpoint) != 0)
                return -1;
        }
    }
    uint32_t local_mru = ppp_be32(c->pppLinkLocalMRU);
    if (local_mru >= 60 && local_mru <= 3000) {
        ppp_put16(v, local_mru);
        if (ppp_add_opt(m->my_opts, 1, 4, v, nak_mru) != 0)
            return -1;
    }
    if (ppp_add_opt(m->my_opts, 7, 2, nullptr, nullptr) != 0 || ppp_add_opt(m->my_opts, 8, 2, nullptr, nullptr) != 0)
        return -1;
    ppp_put16(v, PPP_PROTO_LQR);
    ppp_put32(v + 2, 3000);
    if (ppp_add_opt(m->my_opts, 4, 8, v, nullptr) != 0)
        return -1;
    uint32_t magic = fresh_magic();
    ppp_put32(v, magic);
    if (ppp_add_opt(m->my_opts, 5, 6, v, in_magic_number) != 0)
        return -1;
    set_ls32(l, LS_REQ_MAGIC, magic);
    return 0;
}

int lcp_set_auth(ppp_link_t *l, uint16_t local, uint16_t remote)
{
    ppp_machine_t *m = &l->lcp;
    uint8_t pap[2], chap[3];
    ppp_put16(pap, PPP_PROTO_PAP);
    ppp_put16(chap, PPP_PROTO_CHAP);
    chap[2] = 5;
    if ((remote & PPP_AUTH_PAP) && ppp_add_opt(m->my_opts, 3, 4, pap, nullptr) != 0)
        return -1;
    if ((remote & PPP_AUTH_CHAP) && ppp_add_opt(m->my_opts, 3, 5, chap, inauth_type) != 0)
        return -1;
    if ((local & PPP_AUTH_PAP) && ppp_add_opt(m->peer_opts, 3, 4, pap, nullptr) != 0)
        return -1;
    if (local & PPP_AUTH_CHAP) {
        if (ppp_add_opt(m->peer_opts, 3, 5, chap, nullptr) != 0)
            return -1;
        m->peer_opts[3]->count = 5;
    }
    set_ls32(l, LS_LOCAL_AUTH, local);
    return 0;
}

void lcp_get_conf(ppp_link_t *l, ppp_conf_t *c)
{
    ppp_machine_t *m = &l->lcp;
    ppp_put32(c->pppAllowMRU, m->mode[1]);
    ppp_put32(c->pppLinkAllowPAComp, m->mode[7]);
    ppp_put32(c->pppLinkLocalACC, m->mode[2]);
    ppp_put32(c->pppLinkAllowAuth, m->mode[3]);
    ppp_put32(c->pppLinkAllowQual, m->mode[4]);
    ppp_put32(c->pppLinkAllowMagic, m->mode[5]);
    ppp_put32(c->pppMultiLinkAllowMRRU, m->mode[17]);
    ppp_put32(c->pppMultiLinkAllowEndpoint, m->mode[19]);
}

void lcp_do_external_event(ppp_link_t *l, uint32_t code)
{
    mutex_enter(&l->lock);
    ppp_machine_t *m = &l->lcp;
    switch (code) {
    case PPP_EV_OPEN: lcp_fsm(m, EV_OPEN); break;
    case PPP_EV_CLOSE: lcp_fsm(m, EV_CLOSE); break;
    case PPP_EV_UP: lcp_fsm(m, EV_UP); break;
    case PPP_EV_DOWN: lcp_fsm(m, EV_DOWN); break;
    case PPP_EV_TIMER: ppp_fsm_timeout(m); break;
    default: break;
    }
    mutex_exit(&l->lock);
}

void lcp_auth_phase(ppp_link_t *l)
{
    if (!l->auth_remote && !l->auth_local) {
        l->open = 1;
        l->auth_remote_done = l->auth_local_done = 1;
        lcp_notify_lm(l, TL_UP, PPP_PROTO_LCP, l->lcp_status, LCP_STATUS_SIZE);
    } else if (l->auth_remote == l->auth_local) {
        ppp_cross_fsm(l, PPP_EV_AUTH_BOTH, l->auth_remote, 1);
    } else {
        if (l->auth_remote)
            ppp_cross_fsm(l, PPP_EV_AUTH_PEER, l->auth_remote, 1);
        else
            l->auth_remote_done = 1;
        if (l->auth_local)
            ppp_cross_fsm(l, PPP_EV_AUTH_LOCAL, l->auth_local, 1);
        else
            l->auth_local_done = 1;
    }
}

// Layer events of LCP, PAP, CHAP and the device; runs under the link lock.
void lcp_do_internal_event(ppp_link_t *l, int event, uint32_t protocol)
{
    switch (event) {
    case LE_UP:
        if (protocol == DEVICE) {
            lcp_notify_lm(l, TL_UP, DEVICE, nullptr, 0);
            ppp_cross_fsm(l, PPP_EV_UP, PPP_PROTO_LCP, 1);
            break;
        }
        if (l->lqm_protocol)
            ppp_cross_fsm(l, PPP_EV_UP, l->lqm_protocol, 1);
        lcp_echo_start(l);
        lcp_auth_phase(l);
        break;
    case LE_DOWN:
        if (protocol == DEVICE) {
            lcp_notify_lm(l, TL_DOWN, DEVICE, nullptr, 0);
            ppp_cross_fsm(l, PPP_EV_DOWN, PPP_PROTO_LCP, 1);
            break;
        }
        lcp_echo_stop(l);
        lcp_notify_lm(l, TL_DOWN, PPP_PROTO_LCP, nullptr, 0);
        l->open = 0;
        l->auth_remote_done = l->auth_local_done = 0;
        if (l->lqm_protocol)
            ppp_cross_fsm(l, PPP_EV_DOWN, l->lqm_protocol, 1);
        if (l->auth_local)
            ppp_cross_fsm(l, PPP_EV_CLOSE, l->auth_local, 1);
        if (l->auth_remote)
            ppp_cross_fsm(l, PPP_EV_CLOSE, l->auth_remote, 1);
        break;
    case LE_STARTED:
        lcp_notify_lm(l, TL_START, PPP_PROTO_LCP, nullptr, 0);
        l->auth_remote_done = l->auth_local_done = 0;
        if (l->device_up)
            ppp_cross_fsm(l, PPP_EV_UP, PPP_PROTO_LCP, 1);
        break;
    case LE_FINISHED:
        lcp_echo_stop(l);
        lcp_notify_lm(l, TL_FINISH, PPP_PROTO_LCP, nullptr, 0);
        break;
    case LE_AUTH_OK: {
        bool changed = false;
        if (protocol == l->auth_remote && !l->auth_remote_done) {
            l->auth_remote_done = 1;
            changed = true;
        }
        if (protocol == l->auth_local && !l->auth_local_done) {
            l->auth_local_done = 1;
            changed = true;
        }
        if (changed && l->auth_remote_done && l->auth_local_done) {
            l->open = 1;
            lcp_notify_lm(l, TL_UP, PPP_PROTO_LCP, l->lcp_status, LCP_STATUS_SIZE);
        }
        break;
    }
    case LE_PEER_FAILED:
    case LE_LOCAL_REFUSED:
        lcp_notify_lm(l, PPP_AUTH_FAILED, protocol, nullptr, 0);
        ppp_cross_fsm(l, PPP_EV_CLOSE, PPP_PROTO_LCP, 1);
        break;
    case LE_NEG_FAILED:
        lcp_notify_lm(l, PPP_CONF_FAILED, PPP_PROTO_LCP, nullptr, 0);
        ppp_cross_fsm(l, PPP_EV_CLOSE, PPP_PROTO_LCP, 1);
        break;
    case LE_LOOPBACK:
        lcp_notify_lm(l, PPP_LOOPBACK, PPP_PROTO_LCP, nullptr, 0);
        ppp_cross_fsm(l, PPP_EV_CLOSE, PPP_PROTO_LCP, 1);
        break;
    default: break;
    }
}

void lcp_reneg(ppp_link_t *l)
{
    ppp_cross_fsm(l, PPP_EV_DOWN, PPP_PROTO_LCP, 1);
    ppp_cross_fsm(l, PPP_EV_UP, PPP_PROTO_LCP, 1);
}
