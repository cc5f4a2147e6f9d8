// The network-control protocols of a bundle on the shared control-protocol
// automaton: IPCP (RFC 1332) with the IP-Addresses and IP-Address options,
// CCP (RFC 1962) with the Stac LZS option (RFC 1974) and its Reset-Request
// and Reset-Ack, the link record that carries both, the events the daemon
// and lcp feed in and the layer events reported to the daemon.
#include "ifppp_impl.h"

#include <sys/cmn_err.h>
#include <sys/cmn_err_rate.h>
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
constexpr size_t R_CCP_TX_TYPE   = 216;
constexpr size_t R_CCP_RX_TYPE   = 218;
constexpr size_t R_CCP_FORM      = 220;
constexpr size_t R_CCP_TX_HIST   = 222;
constexpr size_t R_CCP_TX_CHECK  = 224;
constexpr size_t R_CCP_TX_EXTRA  = 225;
constexpr size_t R_CCP_RX_HIST   = 226;
constexpr size_t R_CCP_RX_CHECK  = 228;
constexpr size_t R_CCP_RX_EXTRA  = 229;

// A peer's empty Configure-Requests (IPCP, CCP), logged at a bounded rate.
bool admit_empty_request()
{
    static log_rate empty;
    return cmn_err_admit(&empty, "pppctl", "empty Configure-Requests");
}

constexpr uint16_t kVj = 0x002D, kVjOld = 0x0037;
constexpr int kStacOpt = 17;
constexpr int kStacNakAllowance = 5;
constexpr uint8_t kResetReq = 14, kResetAck = 15;

ifppp_link_t *link_of(ppp_machine_t *m) { return static_cast<ifppp_link_t *>(m->link); }
// The link's restart time in clock ticks, at least one.
clock_t restart_ticks(const ifppp_link_t *l)
{
    clock_t t = drv_usectohz(static_cast<clock_t>(ppp_be32(l->results + R_RESTART_MS)) * 1000);
    return t > 0 ? t : 1;
}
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
    ifppp_entry_t *e = ifppp_carrier(ifp);
    if (!e) {
        // The daemon starts IPCP and CCP just before it links the first
        // link: the request goes out when a link may carry it.
        ifppp_hold_ncp(b, frame);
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
    // The Stac option's check mode has its own Nak allowance, which ends
    // in taking the peer's value after its 6th Nak: Max-Failure comes after.
    if (m->protocol == PPP_PROTO_CCP)
        p->max_failure = kStacNakAllowance + 2;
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

void set_negotiated_ccpcomp_options(ifppp_link_t *l)
{
    ifppp_bundle_t *b = l->bundle;
    ccp_state *s = &b->ccp;
    auto stac = [](uint16_t t) { return t == CCP_STAC || t == CCP_STAC_EXT; };
    uint16_t tx = ppp_be16(l->results + R_CCP_TX_TYPE), rx = ppp_be16(l->results + R_CCP_RX_TYPE);
    if (!stac(tx) && !stac(rx)) {
        b->ccp_rx = 0;
        return;
    }
    ppp_ccpinit(s, 1);
    mutex_enter(&s->lock);
    s->tx_check = l->results[R_CCP_TX_CHECK];
    s->tx_extra = l->results[R_CCP_TX_EXTRA];
    s->rx_check = l->results[R_CCP_RX_CHECK];
    s->rx_extra = l->results[R_CCP_RX_EXTRA];
    s->hist_count = static_cast<uint16_t>(ppp_be16(l->results + R_CCP_TX_HIST));
    s->rx_hist_count = static_cast<uint16_t>(ppp_be16(l->results + R_CCP_RX_HIST));
    s->tx_seq = s->rx_seq = 1;
    s->tx_cc = s->rx_cc = 0;
    s->flags = 2;
    s->perf = 7;
    s->reset = CCP_RESET_NONE;
    s->rx_asked = 0;
    s->rx_chain = 0;
    s->tx_alone_until = s->tx_last = ddi_get_lbolt();
    s->tx_type = stac(tx) ? tx : 0;
    b->ccp_tx = stac(tx);
    s->rx_type = stac(rx) ? rx : 0;
    // a receive side that agreed on nothing has nothing to undo
    b->ccp_rx = stac(rx);
    mutex_exit(&s->lock);
}

void ncp_layer(ppp_machine_t *m, int le)
{
    ifppp_link_t *l = link_of(m);
    ifppp_bundle_t *b = l->bundle;
    ifppp_if_t *ifp = b->ifp;
    if (!ifp)
        return;
    if (le == LE_STARTED || le == LE_FINISHED) {
        ifppp_tell_lm(ifp, le == LE_STARTED ? TL_START : TL_FINISH, m->protocol, nullptr, 0);
        return;
    }
    if (m->protocol == PPP_PROTO_CCP) {
        switch (le) {
        case LE_UP:
            set_negotiated_ccpcomp_options(l);
            ifppp_tell_lm(ifp, TL_UP, m->protocol, l->results, NCP_RESULTS_SIZE);
            break;
        case LE_DOWN:
            mutex_enter(&b->ccp.lock);
            b->ccp_tx = b->ccp_rx = 0;
            mutex_exit(&b->ccp.lock);
            ifppp_tell_lm(ifp, TL_DOWN, m->protocol, nullptr, 0);
            break;
        default: break;
        }
        return;
    }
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
    case LE_OPT_LOST:   // the peer refused our address: no IP on this bundle
        ifppp_tell_lm(ifp, PPP_CONF_FAILED, m->protocol, nullptr, 0);
        break;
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

// Codes above Code-Reject: Protocol-Reject is a rejection for CCP and is
// dropped by IPCP, Echo and Discard are dropped, the rest are unknown.
int ncp_other_code(ppp_machine_t *m, mblk_t *p)
{
    uint8_t code = p->b_rptr[0];
    if (code == CP_PROTO_REJ && m->protocol == PPP_PROTO_CCP) {
        freemsg(p);
        return EV_RXJP;
    }
    if (code >= CP_PROTO_REJ && code <= CP_DISCARD_REQ) {
        freemsg(p);
        return -1;
    }
    m->pending = p;
    return EV_RUC;
}

const ppp_cp_ops ipcp_ops = {ncp_params, ncp_output, ncp_layer, ipncp_single_option, ncp_post, ncp_other_code,
                             nullptr, nullptr};

// ---- CCP ----

uint16_t ccp_form_type(ifppp_link_t *l) { return ppp_be16(l->results + R_CCP_FORM) == 1 ? CCP_STAC_EXT : CCP_STAC; }

// Our acknowledged request: what we receive.
void ccp_single_option(ppp_machine_t *m, const ppp_opt_t *o)
{
    ifppp_link_t *l = link_of(m);
    if (o->type != kStacOpt) {
        ppp_put16(l->results + R_CCP_RX_TYPE, o->type);
        return;
    }
    if (o->len < 5)
        return;
    std::memcpy(l->results + R_CCP_RX_HIST, o->value, 2);
    l->results[R_CCP_RX_CHECK] = o->value[2];
    l->results[R_CCP_RX_EXTRA] = o->len == 6 ? o->value[3] : 0;
    ppp_put16(l->results + R_CCP_RX_TYPE, ccp_form_type(l));
}

const ppp_cp_ops ccp_ops = {ncp_params, ncp_output, ncp_layer, ccp_single_option, ncp_post, ncp_other_code,
                            nullptr, nullptr};

// The peer's Stac option: what we send.  A history count other than 1 is
// Nak'ed with 1: we keep one history, and a peer asking for none would
// be sent datagrams that refer to earlier ones.
int ccp_option(ppp_machine_t *m, ppp_opt_t *o)
{
    ifppp_link_t *l = link_of(m);
    if (o->absent || (o->len != 5 && o->len != 6))
        return OPT_REJ;
    uint8_t check = o->value[2];
    if (check > 4 || (o->len == 6 && o->value[3] != 3))
        return OPT_REJ;
    int r = OPT_ACK;
    if (ppp_be16(o->value) != 1) {
        ppp_put16(o->value, 1);
        r = OPT_NAK;
    }
    ppp_opt_t *ours = m->peer_opts[kStacOpt];
    if (ours && ours->len >= 5 && ours->value[2] != check) {
        o->value[2] = ours->value[2];
        r = OPT_NAK;
        if (--ours->count < 0)
            lcp_remove_opt(m->peer_opts, kStacOpt);
    }
    if (r == OPT_ACK) {
        std::memcpy(l->results + R_CCP_TX_HIST, o->value, 2);
        l->results[R_CCP_TX_CHECK] = check;
        l->results[R_CCP_TX_EXTRA] = o->len == 6 ? o->value[3] : 0;
        ppp_put16(l->results + R_CCP_TX_TYPE, ccp_form_type(l));
    }
    return r;
}

int nak_ccp_option(ppp_machine_t *, ppp_opt_t *o)
{
    return (o->len == 5 || o->len == 6) && ppp_be16(o->value) == 1 && o->value[2] <= 4 ? 0 : 1;
}

ppp_opt_t ccp_opt17 = {kStacOpt, 5, {}, ccp_option, 0, 0, nullptr};
struct CcpTable {
    ppp_opt_t *t[PPP_NOPTS_MAX] = {};
    CcpTable() { t[kStacOpt] = &ccp_opt17; }
};
const CcpTable ccp_imp_opts;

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
    if (src != 0 && src == local) {   // the peer cannot be us
        if (peer == 0 || peer == local)
            return OPT_REJ;
        src = 0;
    }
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
    uint32_t a = ppp_be32(o->value), local = local_addr(l);
    if (a && a != local) {
        ppp_put32(l->results + R_PEER, a);
        return OPT_ACK;
    }
    // No address, or ours: offer the one we know for the peer.
    if (!peer || peer == local)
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

ppp_machine_t *machine_of(ifppp_link_t *l, uint32_t proto)
{
    return proto == PPP_PROTO_IPCP ? &l->ipcp : proto == PPP_PROTO_CCP ? &l->ccp : nullptr;
}

// A held request built for the other encapsulation is built anew.
void check_encaps(ifppp_link_t *l, ppp_machine_t *m)
{
    int i = m == &l->ccp;
    uint8_t now = l->bundle->mlp ? 1 : 0;
    if (m->last_req && l->req_seen[i] == m->last_req && l->req_encaps[i] != now) {
        cmn_err(CE_WARN, "stored crp encaps %x != real encaps %x \n", l->req_encaps[i], now);
        freemsg(m->last_req);
        m->last_req = nullptr;
    }
}

void note_encaps(ifppp_link_t *l, ppp_machine_t *m)
{
    int i = m == &l->ccp;
    if (m->last_req != l->req_seen[i]) {
        l->req_seen[i] = m->last_req;
        l->req_encaps[i] = l->bundle->mlp ? 1 : 0;
    }
}

// The Reset-Ack action: the pending Reset-Request goes back as the answer.
void sra(ppp_machine_t *m)
{
    mblk_t *p = m->pending;
    m->pending = nullptr;
    if (!p)
        return;
    p->b_rptr[0] = kResetAck;
    cp_send(m, p);
}

// The automaton step of a network-control machine.
void ifppp_fsm(ifppp_link_t *l, ppp_machine_t *m, int event)
{
    if (event < 0)
        return;
    check_encaps(l, m);
    if (event == EV_RESERVED && m->state == ST_OPENED)
        sra(m);
    lcp_fsm(m, event);
    note_encaps(l, m);
}

void run_event(ifppp_link_t *l, ppp_machine_t *m, uint32_t code)
{
    switch (code) {
    case PPP_EV_OPEN: ifppp_fsm(l, m, EV_OPEN); break;
    case PPP_EV_CLOSE: ifppp_fsm(l, m, EV_CLOSE); break;
    case PPP_EV_UP: ifppp_fsm(l, m, EV_UP); break;
    case PPP_EV_DOWN: ifppp_fsm(l, m, EV_DOWN); break;
    case PPP_EV_TIMER:
        if (m->fired_timer && m->fired_timer != m->restart_timer) {
            // a timer the machine has since replaced: one attempt, no event
            m->restart_count--;
            m->fired_timer = nullptr;
            break;
        }
        check_encaps(l, m);
        ppp_fsm_timeout(m);
        note_encaps(l, m);
        break;
    default: break;
    }
}

void ifppp_cross_fsm(ifppp_link_t *l, uint32_t code, uint32_t protocol, int urgent)
{
    if (l->type != 1) {
        cmn_err(CE_WARN, "ifppp_cross_fsm: invalid link type\n");
        return;
    }
    ppp_machine_t *m = machine_of(l, protocol);
    if (!m) {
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
        run_event(l, m, code);
        mutex_exit(&l->lock);
    }
    if (mine)
        mutex_exit(&ifppp_mutex);
}

// Every option of rej[0..n) occurs, byte for byte, in the held request.
bool all_in_request(const ppp_machine_t *m, const uint8_t *rej, size_t n)
{
    if (!m->last_req)
        return false;
    const uint8_t *q = m->last_req->b_rptr + 4;
    size_t qn = MBLKL(m->last_req) - 4;
    size_t pos = 0;
    ppp_opt_t o;
    while (pos < n) {
        if (!get_opt(rej, n, &pos, &o))
            return false;
        bool found = false;
        size_t qpos = 0;
        ppp_opt_t qo;
        while (!found && get_opt(q, qn, &qpos, &qo))
            found = qo.len == o.len && std::memcmp(q + qpos - qo.len, rej + pos - o.len, o.len) == 0;
        if (!found)
            return false;
    }
    return true;
}

// CCP gives up the negotiation.
void ccp_give_up(ifppp_link_t *l, ppp_machine_t *m)
{
    freemsg(m->last_req);
    m->last_req = nullptr;
    m->ops->layer(m, LE_OPT_LOST);
    ifppp_fsm(l, m, EV_CLOSE);
}

// A Reset-Request of the peer: our sending history starts afresh.
void rx_reset_request(ifppp_link_t *l, ppp_machine_t *m, mblk_t *p)
{
    ccp_state *s = &l->bundle->ccp;
    l->reset_req_rx++;
    mutex_enter(&s->lock);
    uint16_t type = s->tx_type;
    bool answer = false;
    if (type == CCP_STAC) {
        ppp_ccpresetsndhistory(s, 1);
        // while the line loses datagrams, each one alone: a loss then costs
        // that datagram, not all those until the peer is in step again
        s->tx_alone_until = ddi_get_lbolt() + restart_ticks(l);
        answer = true;
    } else if (type == CCP_STAC_EXT && MBLKL(p) > 4) {
        uint8_t v = p->b_rptr[4];
        if (static_cast<int8_t>(v - s->tx_cc) > 0) {
            ppp_ccpresetsndhistory(s, 1);
            s->tx_cc = v;
        }
    }
    mutex_exit(&s->lock);
    if (!answer) {
        freemsg(p);
        return;
    }
    m->pending = p;   // the Reset-Ack action answers it in Opened
    ifppp_fsm(l, m, EV_RESERVED);
    freemsg(m->pending);
    m->pending = nullptr;
}

void rx_reset_ack(ifppp_link_t *l, mblk_t *p)
{
    ccp_state *s = &l->bundle->ccp;
    l->reset_ack_rx++;
    mutex_enter(&s->lock);
    if (p->b_rptr[1] == l->last_reset_id && s->rx_type == CCP_STAC) {
        ppp_ccpresetrcvhistory(s, 1);
        s->reset = CCP_RESET_NONE;
    }
    mutex_exit(&s->lock);
    freemsg(p);
}

// What CCP handles before the shared packet handler: the reset exchange,
// an empty request and a reject of ours.  True when the packet was taken.
bool ccp_incoming(ifppp_link_t *l, ppp_machine_t *m, mblk_t **mpp)
{
    mblk_t *p = msgpullup(*mpp, -1);
    freemsg(*mpp);
    *mpp = nullptr;
    if (!p)
        return true;
    size_t size = MBLKL(p);
    if (size < 4 || ppp_be16(p->b_rptr + 2) > size || ppp_be16(p->b_rptr + 2) < 4) {
        freemsg(p);
        return true;
    }
    p->b_wptr = p->b_rptr + ppp_be16(p->b_rptr + 2);
    size = MBLKL(p);
    uint8_t code = p->b_rptr[0];
    if (code == kResetReq || code == kResetAck) {
        m->counters[C_PKTS_RX]++;
        m->counters[C_OCTETS_RX] += static_cast<uint32_t>(size);
        if (code == kResetReq)
            rx_reset_request(l, m, p);
        else
            rx_reset_ack(l, p);
        return true;
    }
    if (code == CP_CONF_REQ && size == 4) {
        if (admit_empty_request())
            cmn_err(CE_CONT, "ifppp_do_incoming_options:empty Config-Req for protocol 0x%x\n", PPP_PROTO_CCP);
        m->counters[C_PKTS_RX]++;
        m->counters[C_CREQ_RX]++;
        freemsg(p);
        ccp_give_up(l, m);
        return true;
    }
    if (code == CP_CONF_REJ && p->b_rptr[1] == m->req_id && all_in_request(m, p->b_rptr + 4, size - 4)) {
        m->counters[C_PKTS_RX]++;
        m->counters[C_CREJ_RX]++;
        freemsg(p);
        ccp_give_up(l, m);
        return true;
    }
    *mpp = p;
    return false;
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
    m = &l->ccp;
    ppp_fsm_init(m, l, nullptr, &ccp_ops);
    m->protocol = PPP_PROTO_CCP;
    m->data_protocol = 0xFD;
    m->nopts = 255;
    m->imp_opts = ccp_imp_opts.t;
    m->state = ST_INITIAL;
    for (int t = 0; t <= 21; t++)
        if (t <= 3 || t >= 16)
            m->mode[t] = m->default_mode[t] = OPT_OFF;
    m->mode[kStacOpt] = m->default_mode[kStacOpt] = kDefaultMode;
    return l;
}

void ifppp_link_free(ifppp_link_t *l)
{
    if (!l)
        return;
    ppp_fsm_release(&l->ipcp);
    ppp_fsm_release(&l->ccp);
    if (l->reset_timer)
        untimeout(l->reset_timer);
    mutex_destroy(&l->lock);
    kmem_free(l, sizeof *l);
}

namespace {

int ccp_set_conf(ifppp_link_t *l, const uint8_t *c)
{
    ppp_machine_t *m = &l->ccp;
    uint32_t word = ppp_be32(c + 176);
    m->mode[kStacOpt] = mode_of(word, m->default_mode[kStacOpt]);
    if (word != 1)
        return 0;   // the values stay as they were
    uint32_t form = ppp_be32(c + 180);
    ppp_put16(l->results + R_CCP_FORM, form & 0xFFFF);
    uint8_t v[4] = {c[184], c[185], c[186], c[187]};
    uint8_t len = form == 1 ? 6 : 5;
    while (m->my_opts[kStacOpt])
        lcp_remove_opt(m->my_opts, kStacOpt);
    while (m->peer_opts[kStacOpt])
        lcp_remove_opt(m->peer_opts, kStacOpt);
    if (ppp_add_opt(m->my_opts, kStacOpt, len, v, nak_ccp_option) != 0 ||
        ppp_add_opt(m->peer_opts, kStacOpt, len, v, nullptr) != 0)
        return EINVAL;
    m->peer_opts[kStacOpt]->count = kStacNakAllowance;
    return 0;
}

int ipncp_set_conf(ifppp_link_t *l, const uint8_t *c)
{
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
    // An address of our own that is configured, not negotiated: a peer that
    // refuses it leaves this side without IP, and IPCP gives up.
    if (ppp_be32(c + 56) != 0 && !(m->mode[3] & OPT_NO_REQ)) {
        m->mode[1] |= OPT_MANDATORY;
        m->mode[3] |= OPT_MANDATORY;
    }
    return err ? EINVAL : 0;
}

}  // namespace

int ifppp_ncp_set_conf(ifppp_link_t *l, uint16_t proto, const uint8_t *c)
{
    if (proto != PPP_PROTO_IPCP && proto != PPP_PROTO_CCP)
        return EINVAL;
    mutex_enter(&l->lock);
    if (c[2])
        l->results[R_MAX_CONFIGURE] = c[2];
    if (ppp_be32(c + 4))
        std::memcpy(l->results + R_RESTART_MS, c + 4, 4);
    std::memcpy(l->results + R_CONF8, c + 8, 4);
    // the addresses are IPCP's: a CCP block leaves them alone
    int err = proto == PPP_PROTO_IPCP ? ipncp_set_conf(l, c) : ccp_set_conf(l, c);
    mutex_exit(&l->lock);
    return err;
}

int ifppp_ncp_event(ifppp_link_t *l, uint32_t proto, uint32_t code)
{
    ppp_machine_t *m = machine_of(l, proto);
    if (!m)
        return EINVAL;
    mutex_enter(&l->lock);
    run_event(l, m, code);
    mutex_exit(&l->lock);
    return 0;
}

void ifppp_ncp_proto_reject(ifppp_link_t *l, uint32_t proto)
{
    ppp_machine_t *m = machine_of(l, proto);
    if (!m)
        return;
    mutex_enter(&l->lock);
    ifppp_fsm(l, m, EV_RXJM);
    mutex_exit(&l->lock);
}

uint32_t ifppp_ipcp_state(const ifppp_bundle_t *b) { return b->link ? b->link->ipcp.state : ST_INITIAL; }
uint32_t ifppp_ccp_state(const ifppp_bundle_t *b) { return b->link ? b->link->ccp.state : ST_INITIAL; }

// mp: the packet from its code on.
void ifppp_do_incoming_options(ifppp_link_t *l, uint16_t proto, mblk_t *mp, int multilink)
{
    ppp_machine_t *m = machine_of(l, proto);
    if (!m) {
        freemsg(mp);
        return;
    }
    mutex_enter(&l->lock);
    if (m->pending) {
        freemsg(mp);
        mutex_exit(&l->lock);
        return;
    }
    if (m == &l->ccp && ccp_incoming(l, m, &mp)) {
        mutex_exit(&l->lock);
        return;
    }
    if (m == &l->ipcp && MBLKL(mp) >= 4 && mp->b_rptr[0] == CP_CONF_REQ && ppp_be16(mp->b_rptr + 2) == 4) {
        // An empty request is answered as one asking for an address.
        if (admit_empty_request()) {
            cmn_err(CE_CONT, "ifppp_do_incoming_options:empty Config-Req for protocol 0x%x\n", proto);
            cmn_err(CE_CONT, "ifppp_do_incoming_options:empty Config-Req and send config-nak for IP_NCP\n");
        }
        if (mblk_t *r = allocb(10, BPRI_MED)) {
            uint8_t req[10] = {CP_CONF_REQ, mp->b_rptr[1], 0, 10, 3, 6, 0, 0, 0, 0};
            std::memcpy(r->b_wptr, req, 10);
            r->b_wptr += 10;
            freemsg(mp);
            mp = r;
        }
    }
    check_encaps(l, m);
    lcp_do_incoming_options(m, mp, multilink);
    note_encaps(l, m);
    mutex_exit(&l->lock);
}

void ifppp_ncp_lower_event(ifppp_link_t *l, uint32_t proto, uint32_t code)
{
    ppp_machine_t *m = machine_of(l, proto);
    if (!m)
        return;
    mutex_enter(&l->lock);
    run_event(l, m, code);
    mutex_exit(&l->lock);
}

namespace {
void ccp_reset_tick(void *arg);
}

// Under the link lock.
void ifppp_send_ccp_reset_request(ifppp_link_t *l, uint32_t proto, uint8_t value)
{
    if (proto != PPP_PROTO_CCP) {
        cmn_err(CE_WARN, "ifppp_send_ccp_reset_request: invalid protocol %x\n", proto);
        return;
    }
    ppp_machine_t *m = &l->ccp;
    uint8_t id = cp_next_id(m);
    l->last_reset_id = id;
    // The request or its answer may be lost, and with them every datagram
    // until the peer starts afresh: ask again at the restart time whatever
    // comes in meanwhile (RFC 1962 2.1), since a stalled flow sends little.
    if (l->reset_timer)
        untimeout(l->reset_timer);
    l->reset_timer = timeout(ccp_reset_tick, l, restart_ticks(l));
    mblk_t *p = lcp_alloc_frame(PPP_PROTO_CCP, kResetReq, id);
    if (!p)
        return;
    uint16_t rx = l->bundle->ccp.rx_type;
    if (rx == CCP_STAC) {
        *p->b_wptr++ = 0;
        *p->b_wptr++ = value;
    } else if (rx == CCP_STAC_EXT) {
        *p->b_wptr++ = value;
    }
    cp_set_length(p);
    l->reset_req_tx++;
    cp_send(m, p);
}

namespace {

// The restart time has passed since our Reset-Request: when its answer
// has not come, the request goes again.
void ccp_reset_tick(void *arg)
{
    auto *l = static_cast<ifppp_link_t *>(arg);
    mutex_enter(&ifppp_mutex);
    l->reset_timer = nullptr;
    ifppp_bundle_t *b = l->bundle;
    ccp_state *s = &b->ccp;
    bool again = false;
    uint8_t value = 1;
    mutex_enter(&s->lock);
    if (b->ccp_rx && s->rx_type == CCP_STAC && s->reset != CCP_RESET_NONE) {
        s->reset = CCP_RESET_WAITING;
        again = true;
    } else if (b->ccp_rx && s->rx_type == CCP_STAC_EXT && s->rx_asked) {
        value = static_cast<uint8_t>(s->rx_cc);
        again = true;
    }
    mutex_exit(&s->lock);
    if (again) {
        mutex_enter(&l->lock);
        if (l->ccp.state == ST_OPENED)
            ifppp_send_ccp_reset_request(l, PPP_PROTO_CCP, value);
        mutex_exit(&l->lock);
    }
    mutex_exit(&ifppp_mutex);
}

}  // namespace

void ifppp_ccp_rx_failed(ifppp_bundle_t *b)
{
    ifppp_link_t *l = b->link;
    ccp_state *s = &b->ccp;
    enum { kNothing, kRestart, kRequest } what = kNothing;
    uint8_t value = 0;
    mutex_enter(&s->lock);
    if (s->reset == CCP_RESET_NONE) {
        b->ccp_rx = 0;
        ppp_ccpinit(s, 1);
        what = kRestart;
    } else if (s->rx_type == CCP_STAC && s->reset == CCP_RESET_NEEDED) {
        s->reset = CCP_RESET_WAITING;
        what = kRequest;
        value = 1;
    } else if (s->rx_type == CCP_STAC_EXT) {
        s->reset = CCP_RESET_NONE;
        s->rx_asked = 1;
        what = kRequest;
        value = static_cast<uint8_t>(s->rx_cc);
    }
    mutex_exit(&s->lock);
    if (!l)
        return;
    if (what == kRestart) {
        ifppp_cross_fsm(l, PPP_EV_DOWN, PPP_PROTO_CCP, 0);
        ifppp_cross_fsm(l, PPP_EV_UP, PPP_PROTO_CCP, 0);
    } else if (what == kRequest) {
        mutex_enter(&l->lock);
        ifppp_send_ccp_reset_request(l, PPP_PROTO_CCP, value);
        mutex_exit(&l->lock);
    }
}
