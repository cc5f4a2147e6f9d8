// The network-control protocols of a bundle on the shared control-protocol
// automaton: IPCP (RFC 1332) with the IP-Addresses and IP-Address options,
// the link record that carries it, the events the daemon and lcp feed in
// and the layer events reported to the daemon.
#include "ifppp_impl.h"

#include <sys/cmn_err.h>
#include <sys/ifppp.h>
#include <sys/ppp_lcp.h>
#include <sys/strsun.h>

#include <cerrno>
#include <cstring>

extern "C" int32_t ifppp_prntvjstats;

namespace {

constexpr uint32_t kDefaultMode = 0x00020004;
constexpr uint32_t kMsgNcpEvent = 0x116;

// Results area offsets.
constexpr size_t R_MAX_CONFIGURE = 3;
constexpr size_t R_RESTART_MS    = 4;
constexpr size_t R_CONF8         = 28;
constexpr size_t R_LOCAL         = 56;
constexpr size_t R_PEER          = 60;
constexpr size_t R_VJ_TX         = 64;
constexpr size_t R_VJ_RX         = 68;
constexpr uint16_t kVj = 0x002D, kVjOld = 0x0037;

ifppp_link_t *link_of(ppp_machine_t *m) { return static_cast<ifppp_link_t *>(m->link); }
uint32_t local_addr(ifppp_link_t *l) { return ppp_be32(l->results + R_LOCAL); }
uint32_t peer_addr(ifppp_link_t *l) { return ppp_be32(l->results + R_PEER); }

// ---- frames out on the bundle ----

void ifppp_xmit_ncp(ifppp_bundle_t *b, mblk_t *frame)
{
    ifppp_if_t *ifp = b->ifp;
    if (!ifp) {
        cmn_err(CE_WARN, "ifppp_putnext - no interface attached\n");
        freemsg(frame);
        return;
    }
    ifppp_entry_t *e = ifppp_round_robin(ifp);
    if (!e || !e->lowerq) {
        freemsg(frame);
        return;
    }
    putnext(WR(e->lowerq), frame);
}

void ifppp_tell_lm(ifppp_if_t *ifp, uint32_t type, uint32_t proto, const uint8_t *data, size_t n)
{
    size_t len = PPP_LM_MSG_BASE + n;
    mblk_t *mp = allocb(len, BPRI_HI);
    if (!mp)
        return;
    std::memset(mp->b_wptr, 0, len);
    ppp_put32(mp->b_wptr, type);
    ppp_put32(mp->b_wptr + 4, proto);
    if (type == TL_UP && data)
        std::memcpy(mp->b_wptr + 8, data, n);
    mp->b_wptr += len;
    ifppp_tellcm(ifp, IFPPP_EVENT_IND, 0xFFFFFFFFu, mp);
}

// ---- the automaton's view of the link ----

void ncp_params(ppp_machine_t *m, ppp_cp_params *p)
{
    ifppp_link_t *l = link_of(m);
    p->max_configure = l->results[R_MAX_CONFIGURE];
    p->restart_ms = ppp_be32(l->results + R_RESTART_MS);
    p->loop_max = l->loop_allowance;
    p->looped = 0;
}

void ncp_output(ppp_machine_t *m, mblk_t *frame)
{
    ifppp_bundle_t *b = link_of(m)->bundle;
    if (b->mlp) {   // FF 03 protocol ... goes out behind the multilink header
        frame->b_rptr += 4;
        frame = mlp_attach_hdr(b, frame, static_cast<uint16_t>(m->protocol));
        if (!frame)
            return;
    }
    ifppp_xmit_ncp(b, frame);
}

void ncp_layer(ppp_machine_t *m, int le)
{
    ifppp_link_t *l = link_of(m);
    ifppp_bundle_t *b = l->bundle;
    ifppp_if_t *ifp = b->ifp;
    if (!ifp)
        return;
    switch (le) {
    case LE_UP:
        b->vj_tx = ppp_be32(l->results + R_VJ_TX) != 0;
        b->vj_rx = ppp_be32(l->results + R_VJ_RX) != 0;
        if (b->vj_tx || b->vj_rx) {
            vj_init(&b->vj);
            vj_set_out(&b->vj, l->vj_tx_slots, l->vj_tx_cslot);
            vj_set_in(&b->vj, l->vj_rx_slots, l->vj_rx_cslot);
        }
        b->traffic_open = 1;
        ifppp_send_waiting(ifp);
        ifppp_tell_lm(ifp, TL_UP, m->protocol, l->results, NCP_RESULTS_SIZE);
        break;
    case LE_DOWN:
        if (ifppp_prntvjstats) {
            const vj_state &v = b->vj;
            cmn_err(CE_CONT, "VJ Compression Statistics:\n");
            cmn_err(CE_CONT, "Out pkts: %d, out cpkts: %d, searches: %d, misses: %d\n", v.out_pkts, v.out_cpkts,
                    v.searches, v.misses);
            cmn_err(CE_CONT, "in uncpkts: %d, in cpkts: %d, errors: %d, tossed: %d\n", v.in_uncpkts, v.in_cpkts,
                    v.errors, v.tossed);
        }
        b->traffic_open = 0;
        b->vj_tx = b->vj_rx = 0;
        l->vj_tx_slots = l->vj_rx_slots = VJ_MAX_SLOTS;
        l->vj_tx_cslot = l->vj_rx_cslot = 1;
        ifppp_tell_lm(ifp, TL_DOWN, m->protocol, nullptr, 0);
        break;
    case LE_STARTED: ifppp_tell_lm(ifp, TL_START, m->protocol, nullptr, 0); break;
    case LE_FINISHED: ifppp_tell_lm(ifp, TL_FINISH, m->protocol, nullptr, 0); break;
    default: break;
    }
}

// One of our options was acknowledged.
void ipncp_single_option(ppp_machine_t *m, const ppp_opt_t *o)
{
    ifppp_link_t *l = link_of(m);
    if (o->type == 1 && o->len == 10) {
        std::memcpy(l->results + R_LOCAL, o->value, 4);
        std::memcpy(l->results + R_PEER, o->value + 4, 4);
    } else if (o->type == 3 && o->len == 6) {
        std::memcpy(l->results + R_LOCAL, o->value, 4);
    } else if (o->type == 2 && o->len == 6 && ppp_be16(o->value) == kVj) {
        ppp_put32(l->results + R_VJ_RX, kVj);
        l->vj_rx_slots = o->value[2] + 1;
        l->vj_rx_cslot = o->value[3];
    } else if (o->type == 2 && o->len == 4 && ppp_be16(o->value) == kVjOld) {
        ppp_put32(l->results + R_VJ_RX, kVjOld);
    }
}

void ifppp_cross_fsm(ifppp_link_t *l, uint32_t code, uint32_t protocol, int urgent);

void ncp_post(ppp_machine_t *m, uint32_t code) { ifppp_cross_fsm(link_of(m), code, m->protocol, 0); }

// Codes above Code-Reject.
int ipcp_other_code(ppp_machine_t *m, mblk_t *p)
{
    uint8_t code = p->b_rptr[0];
    if (code >= CP_PROTO_REJ && code <= CP_DISCARD_REQ) {
        freemsg(p);
        return -1;
    }
    m->pending = p;
    return EV_RUC;
}

const ppp_cp_ops ipcp_ops = {ncp_params, ncp_output, ncp_layer, ipncp_single_option, ncp_post, ipcp_other_code,
                             nullptr, nullptr};

// ---- IPCP options of the peer's request ----

int addresses(ppp_machine_t *m, ppp_opt_t *o)
{
    ifppp_link_t *l = link_of(m);
    uint32_t local = local_addr(l), peer = peer_addr(l);
    if (o->absent) {
        o->len = 10;
        ppp_put32(o->value, peer);
        ppp_put32(o->value + 4, local);
        return OPT_NAK;
    }
    if (o->len != 10)
        return OPT_REJ;
    uint32_t src = ppp_be32(o->value), dst = ppp_be32(o->value + 4);
    if ((src == 0 && peer == 0) || (dst != 0 && local != 0 && dst != local))
        return OPT_REJ;
    int r = OPT_ACK;
    if (src)
        ppp_put32(l->results + R_PEER, src);
    else {
        ppp_put32(o->value, peer);
        r = OPT_NAK;
    }
    if (dst)
        ppp_put32(l->results + R_LOCAL, dst);
    else if (local) {
        ppp_put32(o->value + 4, local);
        r = OPT_NAK;
    }
    return r;
}

int ipaddress(ppp_machine_t *m, ppp_opt_t *o)
{
    ifppp_link_t *l = link_of(m);
    uint32_t peer = peer_addr(l);
    if (o->absent) {
        o->len = 6;
        ppp_put32(o->value, peer);
        return OPT_NAK;
    }
    if (o->len != 6)
        return OPT_REJ;
    uint32_t a = ppp_be32(o->value);
    if (a) {
        ppp_put32(l->results + R_PEER, a);
        return OPT_ACK;
    }
    if (!peer)
        return OPT_REJ;
    ppp_put32(o->value, peer);
    return OPT_NAK;
}

int ipneg(ppp_machine_t *m, ppp_opt_t *o)
{
    ifppp_link_t *l = link_of(m);
    if (o->absent || o->len < 4)
        return OPT_REJ;
    uint16_t proto = ppp_be16(o->value);
    if (proto == kVjOld && o->len == 4) {
        ppp_put32(l->results + R_VJ_TX, kVj);
        return OPT_ACK;
    }
    if (proto != kVj || o->len != 6)
        return OPT_REJ;
    int r = OPT_ACK;
    if (o->value[2] > 15) {
        o->value[2] = 15;
        r = OPT_NAK;
    } else if (o->value[2] < 2) {
        o->value[2] = 2;
        r = OPT_NAK;
    }
    if (o->value[3] > 1) {
        o->value[3] = 1;
        r = OPT_NAK;
    }
    if (r == OPT_ACK) {
        l->vj_tx_slots = o->value[2] + 1;
        l->vj_tx_cslot = o->value[3];
        ppp_put32(l->results + R_VJ_TX, kVj);
    }
    return r;
}

int nak_ipneg(ppp_machine_t *, ppp_opt_t *o)
{
    if (o->len == 4 && ppp_be16(o->value) == kVjOld)
        return 0;
    if (o->len == 6 && ppp_be16(o->value) == kVj && o->value[2] >= 2 && o->value[2] <= 15 && o->value[3] <= 1)
        return 0;
    return 1;
}

// Nak handlers of our options: 0 takes the peer's value, 1 removes ours.
int nak_addresses(ppp_machine_t *m, ppp_opt_t *o)
{
    uint32_t local = local_addr(link_of(m));
    if (o->len != 10 || ppp_be32(o->value) == 0 || ppp_be32(o->value + 4) == 0)
        return 1;
    return local && ppp_be32(o->value) != local ? 1 : 0;
}

int nak_ipaddress(ppp_machine_t *m, ppp_opt_t *o)
{
    uint32_t local = local_addr(link_of(m));
    if (o->len != 6 || ppp_be32(o->value) == 0)
        return 1;
    return local && ppp_be32(o->value) != local ? 1 : 0;
}

ppp_opt_t ipncp_opt1 = {1, 10, {}, addresses, 0, 0, nullptr};
ppp_opt_t ipncp_opt2 = {2, 4, {}, ipneg, 0, 0, nullptr};
ppp_opt_t ipncp_opt3 = {3, 6, {}, ipaddress, 0, 0, nullptr};
ppp_opt_t *const ipncp_imp_opts[PPP_NOPTS_MAX] = {nullptr, &ipncp_opt1, &ipncp_opt2, &ipncp_opt3};

uint32_t mode_of(uint32_t word, uint32_t dflt) { return word == 0 ? OPT_OFF : word == 1 ? dflt : word; }

void run_event(ppp_machine_t *m, uint32_t code)
{
    switch (code) {
    case PPP_EV_OPEN: lcp_fsm(m, EV_OPEN); break;
    case PPP_EV_CLOSE: lcp_fsm(m, EV_CLOSE); break;
    case PPP_EV_UP: lcp_fsm(m, EV_UP); break;
    case PPP_EV_DOWN: lcp_fsm(m, EV_DOWN); break;
    case PPP_EV_TIMER: ppp_fsm_timeout(m); break;
    default: break;
    }
}

void ifppp_cross_fsm(ifppp_link_t *l, uint32_t code, uint32_t protocol, int urgent)
{
    if (l->type != 1) {
        cmn_err(CE_WARN, "ifppp_cross_fsm: invalid link type\n");
        return;
    }
    if (protocol != PPP_PROTO_IPCP) {
        cmn_err(CE_WARN, "ifppp_cross_fsm: unknown protocol %x\n", protocol);
        return;
    }
    bool mine = !mutex_owned(&ifppp_mutex);
    if (mine)
        mutex_enter(&ifppp_mutex);
    ifppp_if_t *ifp = l->bundle->ifp;
    ifppp_entry_t *e = ifp ? ifp->entries : nullptr;
    if (e && e->lowerq) {
        if (mblk_t *mp = allocb(12, BPRI_HI)) {
            ppp_put32(mp->b_wptr, kMsgNcpEvent);
            ppp_put32(mp->b_wptr + 4, protocol);
            ppp_put32(mp->b_wptr + 8, code);
            mp->b_wptr += 12;
            DB_TYPE(mp) = urgent ? M_PCPROTO : M_PROTO;
            putq(e->lowerq, mp);
            qenable(e->lowerq);
        }
    } else {
        mutex_enter(&l->lock);
        run_event(&l->ipcp, code);
        mutex_exit(&l->lock);
    }
    if (mine)
        mutex_exit(&ifppp_mutex);
}

}  // namespace

ifppp_link_t *ifppp_link_alloc(ifppp_bundle_t *b)
{
    auto *l = static_cast<ifppp_link_t *>(kmem_zalloc(sizeof(ifppp_link_t), KM_NOSLEEP));
    if (!l)
        return nullptr;
    mutex_init(&l->lock, "PPP link lock", MUTEX_DRIVER, nullptr);
    l->bundle = b;
    l->type = 1;
    l->results[R_MAX_CONFIGURE] = 20;
    ppp_put32(l->results + R_RESTART_MS, 3000);
    l->loop_allowance = 5;
    l->vj_tx_slots = l->vj_rx_slots = VJ_MAX_SLOTS;
    l->vj_tx_cslot = l->vj_rx_cslot = 1;
    ppp_machine_t *m = &l->ipcp;
    ppp_fsm_init(m, l, nullptr, &ipcp_ops);
    m->protocol = PPP_PROTO_IPCP;
    m->data_protocol = PPP_PROTO_IP;
    m->nopts = 3;
    m->imp_opts = ipncp_imp_opts;
    m->state = ST_INITIAL;
    for (int t = 1; t <= 3; t++)
        m->mode[t] = m->default_mode[t] = kDefaultMode;
    return l;
}

void ifppp_link_free(ifppp_link_t *l)
{
    if (!l)
        return;
    ppp_fsm_release(&l->ipcp);
    mutex_destroy(&l->lock);
    kmem_free(l, sizeof *l);
}

int ifppp_ncp_set_conf(ifppp_link_t *l, uint16_t proto, const uint8_t *c)
{
    if (proto != PPP_PROTO_IPCP)
        return EINVAL;
    mutex_enter(&l->lock);
    if (c[2])
        l->results[R_MAX_CONFIGURE] = c[2];
    if (ppp_be32(c + 4))
        std::memcpy(l->results + R_RESTART_MS, c + 4, 4);
    std::memcpy(l->results + R_CONF8, c + 8, 4);
    std::memcpy(l->results + R_LOCAL, c + 56, 4);
    std::memcpy(l->results + R_PEER, c + 60, 4);
    ppp_machine_t *m = &l->ipcp;
    m->mode[2] = mode_of(ppp_be32(c + 16), m->default_mode[2]);
    m->mode[1] = m->mode[3] = mode_of(ppp_be32(c + 28), m->default_mode[3]);
    lcp_remove_opt(m->my_opts, 1);
    lcp_remove_opt(m->my_opts, 3);
    while (m->my_opts[2])
        lcp_remove_opt(m->my_opts, 2);
    static const uint8_t vj_old[2] = {0x00, 0x37};
    static const uint8_t vj[4] = {0x00, 0x2D, 15, 1};
    int err = ppp_add_opt(m->my_opts, 2, 4, vj_old, nak_ipneg);
    if (!err)
        err = ppp_add_opt(m->my_opts, 2, 6, vj, nak_ipneg);
    if (!err)
        err = ppp_add_opt(m->my_opts, 3, 6, c + 56, nak_ipaddress);
    // IP-Addresses goes out only when IP-Address is kept out of the request
    if (!err && m->mode[3] == OPT_NO_REQ) {
        uint8_t both[8];
        std::memcpy(both, c + 56, 4);
        std::memcpy(both + 4, c + 60, 4);
        err = ppp_add_opt(m->my_opts, 1, 10, both, nak_addresses);
    }
    mutex_exit(&l->lock);
    return err ? EINVAL : 0;
}

int ifppp_ncp_event(ifppp_link_t *l, uint32_t proto, uint32_t code)
{
    if (proto != PPP_PROTO_IPCP)
        return EINVAL;
    mutex_enter(&l->lock);
    run_event(&l->ipcp, code);
    mutex_exit(&l->lock);
    return 0;
}

void ifppp_ncp_proto_reject(ifppp_link_t *l, uint32_t proto)
{
    if (proto != PPP_PROTO_IPCP)
        return;
    mutex_enter(&l->lock);
    lcp_fsm(&l->ipcp, EV_RXJM);
    mutex_exit(&l->lock);
}

uint32_t ifppp_ipcp_state(const ifppp_bundle_t *b) { return b->link ? b->link->ipcp.state : ST_INITIAL; }

// mp: the packet from its code on.
void ifppp_do_incoming_options(ifppp_link_t *l, uint16_t proto, mblk_t *mp, int multilink)
{
    if (proto != PPP_PROTO_IPCP) {
        freemsg(mp);
        return;
    }
    mutex_enter(&l->lock);
    if (MBLKL(mp) >= 4 && mp->b_rptr[0] == CP_CONF_REQ && ppp_be16(mp->b_rptr + 2) == 4) {
        // An empty request is answered as one asking for an address.
        cmn_err(CE_CONT, "ifppp_do_incoming_options:empty Config-Req for protocol 0x%x\n", proto);
        cmn_err(CE_CONT, "ifppp_do_incoming_options:empty Config-Req and send config-nak for IP_NCP\n");
        if (mblk_t *r = allocb(10, BPRI_MED)) {
            uint8_t req[10] = {CP_CONF_REQ, mp->b_rptr[1], 0, 10, 3, 6, 0, 0, 0, 0};
            std::memcpy(r->b_wptr, req, 10);
            r->b_wptr += 10;
            freemsg(mp);
            mp = r;
        }
    }
    lcp_do_incoming_options(&l->ipcp, mp, multilink);
    mutex_exit(&l->lock);
}

void ifppp_ncp_lower_event(ifppp_link_t *l, uint32_t proto, uint32_t code)
{
    if (proto != PPP_PROTO_IPCP)
        return;
    mutex_enter(&l->lock);
    run_event(&l->ipcp, code);
    mutex_exit(&l->lock);
}
