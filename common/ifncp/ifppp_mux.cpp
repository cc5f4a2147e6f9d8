// The interface multiplexor ifppp_tab: DLPI version 2 style-2 upper
// streams for IP, lower streams with lcp pushed that the daemon links
// under them, the send path with its waiting packets, the receive
// dispatch and the delivery to IP.
#include "ifppp_impl.h"

#include <sys/cmn_err.h>
#include <sys/cmn_err_rate.h>
#include <sys/dlpi.h>
#include <sys/ifppp.h>
#include <sys/ppp_lcp.h>
#include <sys/strsun.h>
#include <stropts.h>

#include <cerrno>
#include <cstring>

extern "C" int32_t ifppp_nptp, ifppp_nmtp, do_protocol_reject;

namespace {

constexpr int kPrims = 53;
constexpr uint32_t kAnyState = 0;
constexpr int kMaxWaiting = 10;
constexpr uint16_t kProtoCompressed = 0xFD;   // a CCP datagram

using prim_fn = int (*)(queue_t *, mblk_t *, ifppp_str_t *);
struct PrimInfo {
    uint32_t min_len;
    uint32_t state;
    prim_fn  fn;
};
PrimInfo *ifppp_priminfo;

dl_info_ack_t infoack(uint32_t addr_len)
{
    dl_info_ack_t a{};
    a.dl_primitive = DL_INFO_ACK;
    a.dl_max_sdu = 8232;
    a.dl_addr_length = addr_len;
    a.dl_mac_type = DL_ETHER;
    a.dl_service_mode = DL_CLDLS;
    a.dl_provider_style = DL_STYLE2;
    a.dl_addr_offset = 76;
    a.dl_version = DL_VERSION_2;
    return a;
}
const dl_info_ack_t ifppp_ptp_infoack = infoack(0);
const dl_info_ack_t ifppp_mtp_infoack = infoack(4);

uint32_t addr_len_of(const ifppp_str_t *s) { return s->type == IFPPP_TYPE_MTP ? 4 : 0; }

// Takes the global lock unless this thread already holds it.
struct Global {
    bool mine;
    Global() : mine(!mutex_owned(&ifppp_mutex)) { if (mine) mutex_enter(&ifppp_mutex); }
    ~Global() { if (mine) mutex_exit(&ifppp_mutex); }
};

}  // namespace

// Round robin over the entries: the last moves to the head and is chosen.
ifppp_entry_t *ifppp_round_robin(ifppp_if_t *ifp)
{
    ifppp_entry_t *e = ifp->entries;
    if (e && e->next) {
        ifppp_entry_t *last = e;
        while (last->next)
            last = last->next;
        last->prev->next = nullptr;
        last->prev = nullptr;
        last->next = ifp->entries;
        ifp->entries->prev = last;
        ifp->entries = last;
        e = last;
    }
    return e;
}

// The first linked entry from the head that may carry bundle frames, after
// the round robin; none when no link may.
ifppp_entry_t *ifppp_carrier(ifppp_if_t *ifp)
{
    ifppp_entry_t *e = ifppp_round_robin(ifp);
    while (e && !(e->lowerq && e->joined))
        e = e->next;
    return e;
}

// Under the global lock.  The control frames the bundle held for want of a
// link go down this one, oldest first.
void ifppp_join(ifppp_entry_t *e)
{
    e->joined = 1;
    ifppp_bundle_t *b = e->ifp->bundle;
    mblk_t *held = b ? ifppp_take_held(b) : nullptr;
    while (mblk_t *f = held) {
        held = f->b_next;
        f->b_next = nullptr;
        putnext(WR(e->lowerq), f);
    }
}

namespace {

void join_tick(void *arg);

// The timer for the earliest join_at of the interface's waiting links.
void arm_join_timer(ifppp_if_t *ifp)
{
    if (ifp->join_timer)
        return;
    bool any = false;
    clock_t first = 0;
    for (ifppp_entry_t *e = ifp->entries; e; e = e->next)
        if (e->lowerq && !e->joined && (!any || e->join_at - first < 0)) {
            first = e->join_at;
            any = true;
        }
    if (any) {
        clock_t left = first - ddi_get_lbolt();
        ifp->join_timer = timeout(join_tick, ifp, left > 0 ? left : 1);
    }
}

void join_tick(void *arg)
{
    auto *ifp = static_cast<ifppp_if_t *>(arg);
    mutex_enter(&ifppp_mutex);
    ifp->join_timer = nullptr;
    clock_t now = ddi_get_lbolt();
    for (ifppp_entry_t *e = ifp->entries; e; e = e->next)
        if (e->lowerq && !e->joined && now - e->join_at >= 0)
            ifppp_join(e);
    arm_join_timer(ifp);
    mutex_exit(&ifppp_mutex);
}

}  // namespace

// Under the global lock: e, newly linked under a multilink bundle, waits
// for the peer's first multilink frame on it, or 200 ms.
void ifppp_join_later(ifppp_entry_t *e)
{
    e->joined = 0;
    e->join_at = ddi_get_lbolt() + drv_usectohz(200000);
    arm_join_timer(e->ifp);
}

namespace {

// ---- delivery to IP ----

bool sap_match(uint32_t sap)
{
    return sap == 0x0800 || sap == 0;
}

using match_fn = bool (*)(const ifppp_str_t *, const ifppp_if_t *);
bool ip_match(const ifppp_str_t *s, const ifppp_if_t *ifp)
{
    return s->ifp == ifp && s->state == DL_IDLE && sap_match(s->sap);
}
bool promisc_match(const ifppp_str_t *s, const ifppp_if_t *ifp) { return ip_match(s, ifp) && s->promisc; }

// One copy (or the packet) up one stream; false when it was dropped.
void sendup_one(ifppp_str_t *s, mblk_t *mp, ifppp_if_t *ifp)
{
    mblk_t *h;
    if (s->raw) {
        h = allocb(14, BPRI_MED);
        if (h) {
            std::memset(h->b_wptr, 0, 14);
            h->b_wptr[12] = 0x08;
            h->b_wptr += 14;
        }
    } else {
        h = allocb(DL_UNITDATA_IND_SIZE, BPRI_MED);
        if (h) {
            dl_unitdata_ind_t ind = {DL_UNITDATA_IND, 0, DL_UNITDATA_IND_SIZE, 0, DL_UNITDATA_IND_SIZE, 0};
            std::memcpy(h->b_wptr, &ind, sizeof ind);
            h->b_wptr += sizeof ind;
            DB_TYPE(h) = M_PROTO;
        }
    }
    if (!h) {
        ifp->stats[IFS_ALLOCBFAIL]++;
        freemsg(mp);
        return;
    }
    h->b_cont = mp;
    putnext(s->rq, h);
}

// Gives mp to every matching upper stream; false when mp itself was not consumed.
bool ifppp_sendup(ifppp_if_t *ifp, mblk_t *mp, match_fn match)
{
    ifppp_str_t *last = nullptr;
    for (ifppp_str_t *s = ifppp_strup; s; s = s->next) {
        if (!match(s, ifp))
            continue;
        if (!canputnext(s->rq)) {
            ifp->stats[IFS_NOCANPUT]++;
            continue;
        }
        if (last) {
            if (mblk_t *c = dupmsg(mp))
                sendup_one(last, c, ifp);
            else
                ifp->stats[IFS_ALLOCBFAIL]++;
        }
        last = s;
    }
    if (!last) {
        freemsg(mp);
        return true;
    }
    sendup_one(last, mp, ifp);
    return true;
}

// ---- transmit ----

mblk_t *pullup_aligned(mblk_t *mp)
{
    if (!mp->b_cont && (reinterpret_cast<uintptr_t>(mp->b_rptr) & 3) == 0)
        return mp;
    mblk_t *p = msgpullup(mp, -1);
    freemsg(mp);
    return p;
}

// mp: a DL_UNITDATA_REQ (M_PROTO + data).  Nonzero only for flow control.
int ifppp_xmitpkt(ifppp_entry_t *e, mblk_t *mp)
{
    ifppp_if_t *ifp = e->ifp;
    queue_t *wq = WR(e->lowerq);
    if (!canputnext(wq)) {
        ifp->stats[IFS_NOCANPUT]++;
        return 1;
    }
    mblk_t *hdr = mp;
    mblk_t *data = mp->b_cont;
    hdr->b_cont = nullptr;
    e->activity++;
    gethrestime(&e->act_time);
    if (mblk_t *c = dupmsg(data))
        ifppp_sendup(ifp, c, promisc_match);
    else
        ifp->stats[IFS_ALLOCBFAIL]++;
    data = pullup_aligned(data);
    if (!data) {
        ifp->stats[IFS_ALLOCBFAIL]++;
        freemsg(hdr);
        return 0;
    }
    uint16_t proto = PPP_PROTO_IP;
    ifppp_bundle_t *b = ifp->bundle;
    if (b && b->vj_tx && (!b->vj_small_only || MBLKL(data) < 100)) {
        if (DB_REF(data) > 1) {   // the promiscuous copy shares it
            mblk_t *c = copyb(data);
            freemsg(data);
            data = c;
            if (!data) {
                ifp->stats[IFS_ALLOCBFAIL]++;
                freemsg(hdr);
                return 0;
            }
        }
        uint8_t ch[VJ_COMP_ROOM];
        size_t chl = 0, skip = 0;
        int t = vj_compress(&b->vj, data->b_rptr, MBLKL(data), ch, &chl, &skip);
        if (t == VJ_TYPE_UNCOMPRESSED) {
            proto = PPP_PROTO_VJUC;
        } else if (t == VJ_TYPE_COMPRESSED) {
            mblk_t *c = allocb(VJ_COMP_ROOM, BPRI_MED);
            if (!c) {
                ifp->stats[IFS_ALLOCBFAIL]++;
                freemsg(hdr);
                freemsg(data);
                return 0;
            }
            std::memcpy(c->b_wptr, ch, chl);
            c->b_wptr += chl;
            data->b_rptr += skip;
            c->b_cont = data;
            data = c;
            proto = PPP_PROTO_VJC;
        }
    }
    if (b && b->ccp_tx) {
        if (mblk_t *c = ppp_ccpcomp(data, &b->ccp, proto, 1)) {
            freemsg(data);
            data = c;
            proto = kProtoCompressed;
        }
    }
    if (b && b->mlp) {
        freemsg(hdr);
        mblk_t *f = mlp_attach_hdr(b, data, proto);
        mblk_t *frame = f ? pullup_aligned(f) : nullptr;
        if (!frame) {
            ifp->stats[IFS_ALLOCBFAIL]++;
            return 0;
        }
        ifp->stats[IFS_OPACKETS]++;
        putnext(wq, frame);
        return 0;
    }
    if (static_cast<size_t>(hdr->b_datap->db_lim - hdr->b_datap->db_base) >= 4 && hdr->b_datap->db_ref == 1) {
        hdr->b_rptr = hdr->b_datap->db_base;
        hdr->b_wptr = hdr->b_rptr;
        DB_TYPE(hdr) = M_DATA;
    } else {
        freemsg(hdr);
        hdr = allocb(4, BPRI_MED);
        if (!hdr) {
            ifp->stats[IFS_ALLOCBFAIL]++;
            freemsg(data);
            return 0;
        }
    }
    uint8_t h[4] = {0xFF, 0x03, static_cast<uint8_t>(proto >> 8), static_cast<uint8_t>(proto)};
    std::memcpy(hdr->b_wptr, h, 4);
    hdr->b_wptr += 4;
    hdr->b_cont = data;
    mblk_t *frame = pullup_aligned(hdr);
    if (!frame) {
        ifp->stats[IFS_ALLOCBFAIL]++;
        return 0;
    }
    ifp->stats[IFS_OPACKETS]++;
    putnext(wq, frame);
    return 0;
}

// ---- DLPI handlers (under the global lock) ----

int dl_info(queue_t *q, mblk_t *mp, ifppp_str_t *s)
{
    size_t n = DL_INFO_ACK_SIZE + (s->type == IFPPP_TYPE_MTP ? 4 : 0);
    mblk_t *a = allocb(n, BPRI_HI);
    if (!a) {
        freemsg(mp);
        return 0;
    }
    dl_info_ack_t ack = s->type == IFPPP_TYPE_MTP ? ifppp_mtp_infoack : ifppp_ptp_infoack;
    ack.dl_current_state = s->state;
    std::memcpy(a->b_wptr, &ack, sizeof ack);
    a->b_wptr += sizeof ack;
    if (s->type == IFPPP_TYPE_MTP) {
        std::memcpy(a->b_wptr, s->addr, 4);
        a->b_wptr += 4;
    }
    DB_TYPE(a) = M_PCPROTO;
    freemsg(mp);
    qreply(q, a);
    return 0;
}

// Attaching and binding put a stream on a live interface, where it sees
// the link's packets and sends its own: only for privileged openers.
bool dl_refused(queue_t *q, mblk_t *mp, ifppp_str_t *s, uint32_t prim)
{
    if (s->privileged)
        return false;
    dlerrorack(q, mp, prim, DL_SYSERR, EPERM);
    return true;
}

int dl_attach(queue_t *q, mblk_t *mp, ifppp_str_t *s)
{
    if (dl_refused(q, mp, s, DL_ATTACH_REQ))
        return 0;
    uint32_t ppa;
    std::memcpy(&ppa, mp->b_rptr + 4, 4);
    int32_t limit = s->type == IFPPP_TYPE_MTP ? ifppp_nmtp : ifppp_nptp;
    if (static_cast<int64_t>(ppa) >= limit) {
        dlerrorack(q, mp, DL_ATTACH_REQ, DL_BADPPA, 0);
        return 0;
    }
    ifppp_if_t *ifp = ifppp_find_if(s->type, ppa);
    if (!ifp) {
        ifp = static_cast<ifppp_if_t *>(kmem_zalloc(sizeof(ifppp_if_t), KM_NOSLEEP));
        if (ifp) {
            ifp->type = s->type;
            ifp->unit = ppa;
            ifp->bundle = ifppp_bundle_alloc();
            if (ifp->bundle)
                ifp->bundle->ifp = ifp;
            ifp->name = s->type == IFPPP_TYPE_PTP ? "ifppp" : "ifmpoint";
            ifp->dip = s->type == IFPPP_TYPE_PTP ? ifppp_ptp_dip : ifppp_mtp_dip;
            if (!ifp->bundle || ifppp_stats_create(ifp) != 0) {
                ifppp_bundle_free(ifp->bundle);
                kmem_free(ifp, sizeof *ifp);
                ifp = nullptr;
            }
        }
        if (!ifp) {
            dlerrorack(q, mp, DL_ATTACH_REQ, DL_BADPPA, 0);
            return 0;
        }
        ifp->next = ifppp_ifs;
        ifppp_ifs = ifp;
    }
    s->ifp = ifp;
    s->state = DL_UNBOUND;
    dlokack(q, mp, DL_ATTACH_REQ);
    return 0;
}

int dl_detach(queue_t *q, mblk_t *mp, ifppp_str_t *s)
{
    if (s->ifp) {
        s->ifp = nullptr;
        s->state = DL_UNATTACHED;
    }
    dlokack(q, mp, DL_DETACH_REQ);
    return 0;
}

int dl_bind(queue_t *q, mblk_t *mp, ifppp_str_t *s)
{
    if (dl_refused(q, mp, s, DL_BIND_REQ))
        return 0;
    std::memcpy(&s->sap, mp->b_rptr + 4, 4);
    s->state = DL_IDLE;
    dlbindack(q, mp, 0, nullptr, 0, 0, 0);
    return 0;
}

int dl_unbind(queue_t *q, mblk_t *mp, ifppp_str_t *s)
{
    flushq(q, FLUSHDATA);
    flushq(RD(q), FLUSHDATA);
    s->state = DL_UNBOUND;
    dlokack(q, mp, DL_UNBIND_REQ);
    return 0;
}

int dl_promiscon(queue_t *q, mblk_t *mp, ifppp_str_t *s)
{
    s->promisc = 1;
    dlokack(q, mp, DL_PROMISCON_REQ);
    return 0;
}

int dl_promiscoff(queue_t *q, mblk_t *mp, ifppp_str_t *s)
{
    s->promisc = 0;
    dlokack(q, mp, DL_PROMISCOFF_REQ);
    return 0;
}

int dl_physaddr(queue_t *q, mblk_t *mp, ifppp_str_t *)
{
    static const uint8_t zero[6] = {};
    dlphysaddrack(q, mp, zero, sizeof zero);
    return 0;
}

int dl_setphysaddr(queue_t *q, mblk_t *mp, ifppp_str_t *s)
{
    dl_set_phys_addr_req_t r;
    std::memcpy(&r, mp->b_rptr, sizeof r);
    size_t n = MBLKL(mp);
    if (r.dl_addr_offset > n || r.dl_addr_length > n - r.dl_addr_offset) {
        dlerrorack(q, mp, DL_SET_PHYS_ADDR_REQ, DL_BADADDR, 0);
        return 0;
    }
    uint8_t sin[16] = {};
    std::memcpy(sin, mp->b_rptr + r.dl_addr_offset, r.dl_addr_length < 16 ? r.dl_addr_length : 16);
    std::memcpy(s->addr, sin + 4, 4);
    dlokack(q, mp, DL_SET_PHYS_ADDR_REQ);
    return 0;
}

void append_waiting(ifppp_entry_t *e, mblk_t *mp)
{
    if (e->nwaiting >= kMaxWaiting) {
        freemsg(mp);
        return;
    }
    mblk_t **at = &e->waiting;
    while (*at)
        at = &(*at)->b_next;
    mp->b_next = nullptr;
    *at = mp;
    e->nwaiting++;
}

int dl_unitdata(queue_t *q, mblk_t *mp, ifppp_str_t *s)
{
    ifppp_if_t *ifp = s->ifp;
    if (!ifp) {
        dluderrorind(q, mp, nullptr, 0, DL_SYSERR, ENETDOWN);
        return 0;
    }
    dl_unitdata_req_t r;
    std::memcpy(&r, mp->b_rptr, sizeof r);
    size_t n = MBLKL(mp);
    if (r.dl_dest_addr_offset > n || r.dl_dest_addr_length > n - r.dl_dest_addr_offset ||
        r.dl_dest_addr_length != addr_len_of(s)) {
        dluderrorind(q, mp, nullptr, 0, DL_BADADDR, 0);
        return 0;
    }
    if (!mp->b_cont) {
        dluderrorind(q, mp, nullptr, 0, DL_BADDATA, 0);
        return 0;
    }
    if (r.dl_dest_addr_length) {
        static log_rate multipoint;   // once per packet IP sends
        if (cmn_err_admit(&multipoint, "pppctl", "multipoint packets"))
            cmn_err(CE_WARN, "multipoint interfaces are not supported over PPP\n");
        dluderrorind(q, mp, nullptr, 0, DL_BADDATA, 0);
        return 0;
    }
    ifppp_entry_t *e = ifppp_round_robin(ifp);
    ifppp_entry_t *c = e;
    while (c && !(c->lowerq && c->joined))
        c = c->next;
    if (ifp->bundle && ifp->bundle->traffic_open && c)
        return ifppp_xmitpkt(c, mp);
    if (!e) {
        e = ifppp_new_entry(ifp, nullptr);
        if (!e) {
            dluderrorind(q, mp, nullptr, 0, DL_SYSERR, ENOMEM);
            return 0;
        }
        e->idle_count = e->idle_time = 10;
        ifppp_tellcm(ifp, IFPPP_CONN_REQ, 0, copymsg(mp->b_cont));
    }
    append_waiting(e, mp);
    return 0;
}

int ifppp_proto(queue_t *q, mblk_t *mp, ifppp_str_t *s)
{
    if (MBLKL(mp) < 4) {
        merror(q, mp, EPROTO);
        return 0;
    }
    uint32_t prim;
    std::memcpy(&prim, mp->b_rptr, 4);
    if (prim >= kPrims || MBLKL(mp) < ifppp_priminfo[prim].min_len) {
        dlerrorack(q, mp, prim, DL_BADPRIM, 0);
        return 0;
    }
    const PrimInfo &row = ifppp_priminfo[prim];
    if (!row.fn) {
        dlerrorack(q, mp, prim, DL_NOTSUPPORTED, 0);
        return 0;
    }
    if (row.state != kAnyState && row.state != s->state) {
        dlerrorack(q, mp, prim, DL_OUTSTATE, 0);
        return 0;
    }
    mutex_enter(&ifppp_mutex);
    int r = row.fn(q, mp, s);
    mutex_exit(&ifppp_mutex);
    return r;
}

// ---- linking ----

mblk_t *lcp_msg(uint32_t word, const void *ref)
{
    mblk_t *m = allocb(4 + sizeof(void *), BPRI_HI);
    if (!m)
        return nullptr;
    ppp_put32(m->b_wptr, word);
    std::memset(m->b_wptr + 4, 0, sizeof(void *));
    if (ref)
        std::memcpy(m->b_wptr + 4, &ref, sizeof(void *));
    m->b_wptr += 4 + (ref ? sizeof(void *) : 4);
    DB_TYPE(m) = M_PROTO;
    return m;
}

void ifppp_link(queue_t *q, mblk_t *mp, ifppp_str_t *s)
{
    auto *lb = reinterpret_cast<struct linkblk *>(mp->b_cont->b_rptr);
    mutex_enter(&ifppp_mutex);
    ifppp_if_t *ifp = s->ifp;
    if (!ifp || !ifp->bundle) {
        mutex_exit(&ifppp_mutex);
        miocnak(q, mp, 0, ENOLINK);
        return;
    }
    ifppp_entry_t *e = nullptr;
    for (ifppp_entry_t *x = ifp->entries; x && !e; x = x->next)
        if (!x->lowerq && std::memcmp(x->addr, s->addr, 4) == 0)
            e = x;
    if (!e && !(e = ifppp_new_entry(ifp, s->addr))) {
        mutex_exit(&ifppp_mutex);
        miocnak(q, mp, 0, EAGAIN);
        return;
    }
    queue_t *lwq = lb->l_qbot;
    e->lowerq = RD(lwq);
    e->muxid = lb->l_index;
    e->idle_count = e->idle_time = -1;
    e->ifp = ifp;
    lwq->q_ptr = RD(lwq)->q_ptr = e;
    ifppp_bundle_t *b = ifp->bundle;
    mblk_t *held = nullptr;
    if (b->mlp)
        ifppp_join_later(e);
    else {
        e->joined = 1;
        held = ifppp_take_held(b);
    }
    mutex_exit(&ifppp_mutex);
    if (mblk_t *m = lcp_msg(MSG_LINKED, b))
        putnext(lwq, m);
    while (mblk_t *f = held) {
        held = f->b_next;
        f->b_next = nullptr;
        putnext(lwq, f);
    }
    qenable(lwq);
    qenable(RD(lwq));
    miocack(q, mp, 0, 0);
}

void ifppp_unlink(queue_t *q, mblk_t *mp, ifppp_str_t *s)
{
    auto *lb = reinterpret_cast<struct linkblk *>(mp->b_cont->b_rptr);
    mutex_enter(&ifppp_mutex);
    // The entry is found by its lower stream, wherever the upper stream is
    // attached now: an unlink at close cannot be refused, and an entry left
    // behind would point at a freed queue.
    ifppp_entry_t *e = nullptr;
    for (ifppp_if_t *i = ifppp_ifs; i && !e; i = i->next)
        for (ifppp_entry_t *x = i->entries; x && !e; x = x->next)
            if (x->lowerq == RD(lb->l_qbot) && x->muxid == lb->l_index)
                e = x;
    if (!e) {
        mutex_exit(&ifppp_mutex);
        miocnak(q, mp, 0, ENODEV);
        return;
    }
    mblk_t *m = lcp_msg(MSG_UNLINKED, nullptr);
    ifppp_remove_entry(e);
    for (ifppp_str_t *u = ifppp_strup; u; u = u->next) {
        qenable(u->rq);
        qenable(WR(u->rq));
    }
    mutex_exit(&ifppp_mutex);
    if (m)
        putnext(lb->l_qbot, m);
    miocack(q, mp, 0, 0);
}

void ifppp_ioctl(queue_t *q, mblk_t *mp, ifppp_str_t *s)
{
    auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_rptr);
    switch (ioc->ioc_cmd) {
    case DLIOCRAW:
        s->raw = 1;
        miocack(q, mp, 0, 0);
        return;
    case I_LINK:
    case I_UNLINK:
        if (!mp->b_cont || MBLKL(mp->b_cont) < sizeof(struct linkblk)) {
            miocnak(q, mp, 0, EINVAL);
            return;
        }
        if (ioc->ioc_cmd == I_LINK)
            ifppp_link(q, mp, s);
        else
            ifppp_unlink(q, mp, s);
        return;
    default: miocnak(q, mp, 0, EINVAL); return;
    }
}

// ---- upper streams ----

int ifppp_open(queue_t *q, dev_t *devp, int, int sflag, cred_t *cr)
{
    if (sflag == MODOPEN) {
        cmn_err(CE_WARN, "ifppp_open: invalid attempt to modopen\n");
        return EINVAL;
    }
    if (q->q_ptr)
        return 0;
    mutex_enter(&ifppp_mutex);
    minor_t m = getminor(*devp);
    if (sflag == CLONEOPEN) {
        m = 0;
        for (ifppp_str_t *s = ifppp_strup; s && s->minor <= m; s = s->next)
            if (s->minor == m)
                m++;
    }
    auto *s = static_cast<ifppp_str_t *>(kmem_zalloc(sizeof(ifppp_str_t), KM_NOSLEEP));
    if (!s) {
        mutex_exit(&ifppp_mutex);
        return ENOMEM;
    }
    const char *drv = ddi_major_to_name(getmajor(*devp));
    s->type = drv && std::strcmp(drv, "ifmpoint") == 0 ? IFPPP_TYPE_MTP : IFPPP_TYPE_PTP;
    s->state = DL_UNATTACHED;
    s->privileged = drv_priv(cr) == 0;
    s->minor = m;
    s->rq = q;
    ifppp_str_t **at = &ifppp_strup;
    while (*at && (*at)->minor < m)
        at = &(*at)->next;
    s->next = *at;
    *at = s;
    q->q_ptr = WR(q)->q_ptr = s;
    if (sflag == CLONEOPEN)
        *devp = makedevice(getmajor(*devp), m);
    mutex_exit(&ifppp_mutex);
    qprocson(q);
    return 0;
}

int ifppp_close(queue_t *q, int, cred_t *)
{
    qprocsoff(q);
    mutex_enter(&ifppp_mutex);
    auto *s = static_cast<ifppp_str_t *>(q->q_ptr);
    for (ifppp_str_t **at = &ifppp_strup; *at; at = &(*at)->next)
        if (*at == s) {
            *at = s->next;
            break;
        }
    q->q_ptr = WR(q)->q_ptr = nullptr;
    mutex_exit(&ifppp_mutex);
    kmem_free(s, sizeof *s);
    return 0;
}

int ifppp_uwput(queue_t *q, mblk_t *mp)
{
    switch (DB_TYPE(mp)) {
    case M_PROTO:
    case M_PCPROTO:
    case M_IOCTL: putq(q, mp); break;
    case M_FLUSH:
        if (*mp->b_rptr & FLUSHW) {
            flushq(q, FLUSHALL);
            *mp->b_rptr &= ~FLUSHW;
        }
        if (*mp->b_rptr & FLUSHR) {
            flushq(RD(q), FLUSHALL);
            qreply(q, mp);
        } else {
            freemsg(mp);
        }
        break;
    default: freemsg(mp); break;
    }
    return 0;
}

int ifppp_uwsrv(queue_t *q)
{
    auto *s = static_cast<ifppp_str_t *>(q->q_ptr);
    while (mblk_t *mp = getq(q)) {
        switch (DB_TYPE(mp)) {
        case M_PROTO:
        case M_PCPROTO:
            if (ifppp_proto(q, mp, s) != 0) {
                putbq(q, mp);
                return 0;
            }
            break;
        case M_IOCTL: ifppp_ioctl(q, mp, s); break;
        default: freemsg(mp); break;
        }
    }
    return 0;
}

// ---- receive ----

void proto_reject(ifppp_entry_t *e, uint16_t proto, mblk_t *mp)
{
    if (!do_protocol_reject || !e->lowerq) {
        freemsg(mp);
        return;
    }
    mblk_t *m = allocb(6, BPRI_MED);
    if (!m) {
        e->ifp->stats[IFS_ALLOCBFAIL]++;
        freemsg(mp);
        return;
    }
    ppp_put32(m->b_wptr, MSG_CCP_PROTO_REJ);
    ppp_put16(m->b_wptr + 4, proto);
    m->b_wptr += 6;
    DB_TYPE(m) = M_PROTO;
    m->b_cont = mp;
    putnext(WR(e->lowerq), m);
}

// A frame beginning with its protocol field; the IP packet, or 0.
mblk_t *ifppp_process_comp_pkt(ifppp_entry_t *e, mblk_t *mp, int multilink = 0)
{
    mp = pullup_aligned(mp);
    if (!mp)
        return nullptr;
    size_t n = MBLKL(mp);
    uint16_t proto;
    size_t plen;
    if (n >= 1 && (mp->b_rptr[0] & 1)) {
        proto = mp->b_rptr[0];
        plen = 1;
    } else if (n >= 2) {
        proto = ppp_be16(mp->b_rptr);
        plen = 2;
    } else {
        freemsg(mp);
        return nullptr;
    }
    ifppp_bundle_t *b = e->ifp->bundle;
    mp->b_rptr += plen;
    bool decompressed = false;
    if (proto == kProtoCompressed) {
        if (!b->ccp_rx) {
            freemsg(mp);
            return nullptr;
        }
        mp = ppp_ccpuncomp(mp, &b->ccp, &proto);
        if (!mp) {
            e->ifp->stats[IFS_IERRORS]++;
            // RFC 1144: a lost packet is an error to header compression
            b->vj.toss = 1;
        }
        // a datagram taken in out of step still asks for the reset
        if (!mp || ppp_ccpwantsreset(&b->ccp))
            ifppp_ccp_rx_failed(b);
        if (!mp)
            return nullptr;
        decompressed = true;
        mp = pullup_aligned(mp);
        if (!mp)
            return nullptr;
        if (proto == kProtoCompressed) {   // one layer only
            e->ifp->stats[IFS_IERRORS]++;
            freemsg(mp);
            return nullptr;
        }
    }
    switch (proto) {
    case PPP_PROTO_IP:
        return mp;
    case PPP_PROTO_VJC:
    case PPP_PROTO_VJUC: {
        if (!b->vj_rx) {
            freemsg(mp);
            return nullptr;
        }
        size_t len = MBLKL(mp);
        mblk_t *out = allocb(len + VJ_MAX_HDR, BPRI_MED);
        if (!out) {
            e->ifp->stats[IFS_ALLOCBFAIL]++;
            freemsg(mp);
            return nullptr;
        }
        uint32_t errors = b->vj.errors;
        long r = vj_uncompress(&b->vj, proto == PPP_PROTO_VJC ? VJ_TYPE_COMPRESSED : VJ_TYPE_UNCOMPRESSED,
                               mp->b_rptr, len, out->b_wptr, len + VJ_MAX_HDR);
        freemsg(mp);
        if (r < 0) {
            e->ifp->stats[IFS_IERRORS]++;
            freemsg(out);
            if (decompressed && b->vj.errors != errors && ppp_ccpcontentfailed(&b->ccp))   // not one tossed
                ifppp_ccp_rx_failed(b);
            return nullptr;
        }
        out->b_wptr += r;
        return out;
    }
    case PPP_PROTO_IPCP:
        if (ifppp_ipcp_state(b) == ST_INITIAL) {
            freemsg(mp);
            return nullptr;
        }
        ifppp_do_incoming_options(b->link, proto, mp, multilink);
        return nullptr;
    case PPP_PROTO_CCP:
        if (ifppp_ccp_state(b) > ST_CLOSED) {
            ifppp_do_incoming_options(b->link, proto, mp, multilink);
            return nullptr;
        }
        break;
    default: break;
    }
    // lcp rejects it with the protocol field in front again
    mblk_t *rej = allocb(2, BPRI_MED);
    if (!rej) {
        e->ifp->stats[IFS_ALLOCBFAIL]++;
        freemsg(mp);
        return nullptr;
    }
    ppp_put16(rej->b_wptr, proto);
    rej->b_wptr += 2;
    rej->b_cont = mp;
    proto_reject(e, proto, rej);
    return nullptr;
}

void count_rx(ifppp_entry_t *e)
{
    e->activity++;
    gethrestime(&e->act_time);
    e->ifp->stats[IFS_IPACKETS]++;
}

int ifppp_lrput(queue_t *q, mblk_t *mp)
{
    Global g;
    auto *e = static_cast<ifppp_entry_t *>(q->q_ptr);
    if (!e) {
        freemsg(mp);
        return 0;
    }
    ifppp_if_t *ifp = e->ifp;
    switch (DB_TYPE(mp)) {
    case M_DATA:
        if (!ifp->bundle) {
            freemsg(mp);
            break;
        }
        if (mblk_t *ip = ifppp_process_comp_pkt(e, mp))
            if (ifppp_sendup(ifp, ip, ip_match))
                count_rx(e);
        break;
    case M_PROTO:
    case M_PCPROTO:
        putq(q, mp);
        break;
    case M_CTL: {
        ifppp_bundle_t *b = ifp->bundle;
        if (!b || b->mlp != 1) {
            static log_rate stray;   // a peer's multilink fragments outside multilink
            if (cmn_err_admit(&stray, "pppctl", "multilink fragments outside a bundle"))
                cmn_err(CE_CONT, b ? "ifppp_lrput: bp->mlp != 1\n" : "ifppp_lrput: M_CTL bp is NULL\n");
            freemsg(mp);
            break;
        }
        if (!e->joined)   // the peer has this link in its bundle
            ifppp_join(e);
        mutex_enter(&b->frag_lock);
        mblk_t *frag = mp;
        while (mblk_t *pkt = mlp_reassemble(b, frag, e)) {
            frag = nullptr;
            if (msgdsize(pkt) == 0) {
                freemsg(pkt);
                continue;
            }
            mutex_exit(&b->frag_lock);
            if (mblk_t *ip = ifppp_process_comp_pkt(e, pkt, 1))
                ifppp_sendup(ifp, ip, ip_match);
            mutex_enter(&b->frag_lock);
        }
        mutex_exit(&b->frag_lock);
        count_rx(e);
        break;
    }
    default: freemsg(mp); break;
    }
    return 0;
}

int ifppp_lrsrv(queue_t *q)
{
    while (mblk_t *mp = getq(q)) {
        Global g;
        auto *e = static_cast<ifppp_entry_t *>(q->q_ptr);
        // Every message queued is taken on this pass: a service procedure
        // that leaves messages behind is not scheduled again by putq.
        if (!e || !e->ifp->bundle) {
            freemsg(mp);
            continue;
        }
        mblk_t *p = msgpullup(mp, -1);
        if (!p || MBLKL(p) < 8) {
            freemsg(p);
            freemsg(mp);
            continue;
        }
        uint32_t type = ppp_be32(p->b_rptr), proto = ppp_be32(p->b_rptr + 4);
        uint32_t code = MBLKL(p) >= 12 ? ppp_be32(p->b_rptr + 8) : 0;
        freemsg(p);
        ifppp_link_t *l = e->ifp->bundle->link;
        if (type == PPP_PROTO_REJECT) {
            if (l)
                ifppp_ncp_proto_reject(l, proto);
            freemsg(mp);
            continue;
        }
        switch (proto) {
        case DEVICE:
        case PPP_PROTO_LCP:
        case PPP_PROTO_PAP:
        case PPP_PROTO_LQR:
        case PPP_PROTO_CHAP:
            DB_TYPE(mp) = M_DATA;
            ifppp_tellcm(e->ifp, IFPPP_EVENT_IND, static_cast<uint32_t>(e->muxid), mp);
            break;
        case PPP_PROTO_IPCP:
        case PPP_PROTO_CCP:
            if (l)
                ifppp_ncp_lower_event(l, proto, code);
            freemsg(mp);
            break;
        default:
            cmn_err(CE_WARN, "pppctl: unknown proto %x\n", proto);
            freemsg(mp);
            break;
        }
    }
    return 0;
}

int ifppp_lwsrv(queue_t *)
{
    Global g;
    for (ifppp_str_t *s = ifppp_strup; s; s = s->next) {
        qenable(s->rq);
        qenable(WR(s->rq));
    }
    return 0;
}

struct module_info ifppp_minfo = {0, "ifppp", 0, INFPSZ, 32768, 128};
struct module_info ifmpoint_minfo = {0, "ifmpoint", 0, INFPSZ, 32768, 128};
struct qinit up_r = {nullptr, nullptr, ifppp_open, ifppp_close, nullptr, &ifppp_minfo, nullptr};
struct qinit up_w = {ifppp_uwput, ifppp_uwsrv, nullptr, nullptr, nullptr, &ifppp_minfo, nullptr};
struct qinit lo_r = {ifppp_lrput, ifppp_lrsrv, nullptr, nullptr, nullptr, &ifppp_minfo, nullptr};
struct qinit lo_w = {nullptr, ifppp_lwsrv, nullptr, nullptr, nullptr, &ifppp_minfo, nullptr};
struct qinit mup_r = {nullptr, nullptr, ifppp_open, ifppp_close, nullptr, &ifmpoint_minfo, nullptr};
struct qinit mup_w = {ifppp_uwput, ifppp_uwsrv, nullptr, nullptr, nullptr, &ifmpoint_minfo, nullptr};
struct qinit mlo_r = {ifppp_lrput, ifppp_lrsrv, nullptr, nullptr, nullptr, &ifmpoint_minfo, nullptr};
struct qinit mlo_w = {nullptr, ifppp_lwsrv, nullptr, nullptr, nullptr, &ifmpoint_minfo, nullptr};

}  // namespace

extern "C" {
struct streamtab ifppp_tab = {&up_r, &up_w, &lo_r, &lo_w};
struct streamtab ifmpoint_tab = {&mup_r, &mup_w, &mlo_r, &mlo_w};
}

namespace {
// An ICMP packet sent before the address was agreed gets the negotiated
// source address and a new header checksum.
void ifppp_update_ip_addr(mblk_t *m, const uint8_t *local)
{
    mblk_t *d = m->b_cont;
    if (!d || MBLKL(d) < 20 || (d->b_rptr[0] >> 4) != 4 || d->b_rptr[9] != 1)
        return;
    size_t hl = static_cast<size_t>(d->b_rptr[0] & 0x0f) * 4;
    if (hl < 20 || hl > MBLKL(d) || std::memcmp(d->b_rptr + 12, local, 4) == 0)
        return;
    if (DB_REF(d) > 1) {
        mblk_t *c = copyb(d);
        if (!c)
            return;
        c->b_cont = d->b_cont;
        d->b_cont = nullptr;
        freeb(d);
        m->b_cont = d = c;
    }
    uint8_t *ip = d->b_rptr;
    std::memcpy(ip + 12, local, 4);
    ip[10] = ip[11] = 0;
    uint32_t sum = 0;
    for (size_t i = 0; i < hl; i += 2)
        sum += static_cast<uint32_t>(ip[i] << 8 | ip[i + 1]);
    sum = (sum >> 16) + (sum & 0xffff);
    sum = (sum >> 16) + (sum & 0xffff);
    uint16_t c = static_cast<uint16_t>(~sum);
    if (c == 0xFFFF)
        c = 0;
    ip[10] = static_cast<uint8_t>(c >> 8);
    ip[11] = static_cast<uint8_t>(c);
}
}  // namespace

// When IPCP opens: the first entry's waiting packets go out in order.
void ifppp_send_waiting(ifppp_if_t *ifp)
{
    ifppp_entry_t *e = ifp->entries, *c = e;
    while (c && !(c->lowerq && c->joined))
        c = c->next;
    if (!e || !e->lowerq || !c)
        return;
    const uint8_t *local = ifp->bundle && ifp->bundle->link ? ifp->bundle->link->results + 56 : nullptr;
    while (mblk_t *m = e->waiting) {
        e->waiting = m->b_next;
        m->b_next = nullptr;
        e->nwaiting--;
        if (local)
            ifppp_update_ip_addr(m, local);
        if (ifppp_xmitpkt(c, m) != 0)
            freemsg(m);
    }
}

int ifppp_dlpi_init(void)
{
    ifppp_priminfo = static_cast<PrimInfo *>(kmem_zalloc(sizeof(PrimInfo) * kPrims, KM_NOSLEEP));
    if (!ifppp_priminfo)
        return ENOMEM;
    auto row = [](uint32_t prim, uint32_t len, uint32_t state, prim_fn fn) {
        ifppp_priminfo[prim] = PrimInfo{len, state, fn};
    };
    row(DL_INFO_REQ, 4, kAnyState, dl_info);
    row(DL_BIND_REQ, 20, kAnyState, dl_bind);
    row(DL_UNBIND_REQ, 4, DL_IDLE, dl_unbind);
    row(DL_UNITDATA_REQ, 20, DL_IDLE, dl_unitdata);
    row(DL_ATTACH_REQ, 8, DL_UNATTACHED, dl_attach);
    row(DL_DETACH_REQ, 4, kAnyState, dl_detach);
    row(DL_PROMISCON_REQ, 8, kAnyState, dl_promiscon);
    row(DL_PROMISCOFF_REQ, 8, kAnyState, dl_promiscoff);
    row(DL_PHYS_ADDR_REQ, 8, kAnyState, dl_physaddr);
    row(DL_SET_PHYS_ADDR_REQ, 28, kAnyState, dl_setphysaddr);
    return 0;
}

void ifppp_dlpi_uninit(void)
{
    kmem_free(ifppp_priminfo, sizeof(PrimInfo) * kPrims);
    ifppp_priminfo = nullptr;
}
