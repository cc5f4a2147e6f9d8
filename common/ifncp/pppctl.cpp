// pppctl: the control device "/dev/pppctl" (the daemon's commands and the
// driver's events), the driver-wide state, the interface and entry
// records, the one-second control tick with the idle supervision, and the
// per-interface statistics.
#include "ifppp_impl.h"

#include <sys/cmn_err.h>
#include <sys/ifppp.h>
#include <sys/modctl.h>
#include <sys/ppp_lcp.h>
#include <sys/stat.h>
#include <sys/strsun.h>
#include <stropts.h>

#include <cerrno>
#include <cstring>

extern "C" {
ifppp_if_t  *ifppp_ifs;
ifppp_str_t *ifppp_strup;
kmutex_t     ifppp_mutex;
dev_info_t  *ifppp_ptp_dip;
dev_info_t  *ifppp_mtp_dip;
int32_t ifppp_maxifs = 1024;
int32_t ifppp_nptp = 1024;
int32_t ifppp_nmtp = 1024;
int32_t ifppp_debug = 10;
int32_t mlp_max_retries = 20;
int32_t mlp_max_ticks = 10;
int32_t do_protocol_reject = 1;
int32_t ifppp_prntvjstats = 0;
}

namespace {

constexpr int kMinors = 20;
struct CtlSlot {
    queue_t *rq;
    int      registered;
};
CtlSlot      pppctl_minor[kMinors];
timeout_id_t cmtimer;
dev_info_t  *cmdip;
bool         g_initialised;

uint32_t be32(const uint8_t *p) { return ppp_be32(p); }

}  // namespace

// ---- records ----

ifppp_if_t *ifppp_find_if(uint32_t type, uint32_t unit)
{
    for (ifppp_if_t *i = ifppp_ifs; i; i = i->next)
        if (i->type == type && i->unit == unit)
            return i;
    return nullptr;
}

ifppp_entry_t *ifppp_new_entry(ifppp_if_t *ifp, const uint8_t *addr)
{
    auto *e = static_cast<ifppp_entry_t *>(kmem_zalloc(sizeof(ifppp_entry_t), KM_NOSLEEP));
    if (!e)
        return nullptr;
    if (addr && ifp->type == IFPPP_TYPE_MTP)
        std::memcpy(e->addr, addr, 4);
    e->ifp = ifp;
    e->next = ifp->entries;
    if (e->next)
        e->next->prev = e;
    ifp->entries = e;
    return e;
}

void ifppp_remove_entry(ifppp_entry_t *e)
{
    ifppp_if_t *ifp = e->ifp;
    if (e->prev)
        e->prev->next = e->next;
    else if (ifp && ifp->entries == e)
        ifp->entries = e->next;
    if (e->next)
        e->next->prev = e->prev;
    while (mblk_t *m = e->waiting) {
        e->waiting = m->b_next;
        m->b_next = nullptr;
        freemsg(m);
    }
    if (e->lowerq) {
        e->lowerq->q_ptr = nullptr;
        WR(e->lowerq)->q_ptr = nullptr;
    }
    std::memset(e, 0, sizeof *e);
    kmem_free(e, sizeof *e);
}

ifppp_bundle_t *ifppp_bundle_alloc(void)
{
    auto *b = static_cast<ifppp_bundle_t *>(kmem_zalloc(sizeof(ifppp_bundle_t), KM_NOSLEEP));
    if (!b)
        return nullptr;
    mutex_init(&b->frag_lock, "ifppp fragment queue", MUTEX_DRIVER, nullptr);
    mutex_init(&b->send_lock, "ifppp multilink send", MUTEX_DRIVER, nullptr);
    mutex_init(&b->ccp.lock, "CCP compression lock", MUTEX_DRIVER, nullptr);
    ppp_ccpcreatehistory(&b->ccp);
    mlp_reset(b);
    return b;
}


// As many as the restart timers of IPCP and CCP send in the seconds a link
// takes to come up; beyond, the oldest goes.
constexpr int kMaxHeld = 16;

void ifppp_hold_ncp(ifppp_bundle_t *b, mblk_t *frame)
{
    if (b->nheld >= kMaxHeld) {
        mblk_t *old = b->held;
        b->held = old->b_next;
        old->b_next = nullptr;
        freemsg(old);
        b->nheld--;
    }
    mblk_t **at = &b->held;
    while (*at)
        at = &(*at)->b_next;
    frame->b_next = nullptr;
    *at = frame;
    b->nheld++;
}

mblk_t *ifppp_take_held(ifppp_bundle_t *b)
{
    mblk_t *h = b->held;
    b->held = nullptr;
    b->nheld = 0;
    return h;
}

void ifppp_free_held(ifppp_bundle_t *b)
{
    mblk_t *m = ifppp_take_held(b);
    while (m) {
        mblk_t *next = m->b_next;
        m->b_next = nullptr;
        freemsg(m);
        m = next;
    }
}

void ifppp_bundle_free(ifppp_bundle_t *b)
{
    if (!b)
        return;
    ifppp_free_held(b);
    ifppp_link_free(b->link);
    mlp_free_fragments(b);
    ppp_ccpfreehistory(&b->ccp);
    mutex_destroy(&b->ccp.lock);
    mutex_destroy(&b->send_lock);
    mutex_destroy(&b->frag_lock);
    kmem_free(b, sizeof *b);
}

// ---- statistics ----

namespace {
const char *const kStatNames[IFS_N] = {"ipackets", "ierrors", "opackets", "oerrors", "nocanput", "allocbfail"};

int stats_update(kstat_t *ksp, int rw)
{
    if (rw == KSTAT_WRITE)
        return EACCES;
    auto *ifp = static_cast<ifppp_if_t *>(ksp->ks_private);
    auto *kn = static_cast<kstat_named_t *>(ksp->ks_data);
    for (int i = 0; i < IFS_N; i++)
        kn[i].value.ui32 = ifp->stats[i];
    return 0;
}
}  // namespace

int ifppp_stats_create(ifppp_if_t *ifp)
{
    kstat_t *ksp = kstat_create(ifp->name, static_cast<int>(ifp->unit), ifp->name, "net", KSTAT_TYPE_NAMED,
                                IFS_N, 0);
    if (!ksp)
        return ENOMEM;
    auto *kn = static_cast<kstat_named_t *>(ksp->ks_data);
    for (int i = 0; i < IFS_N; i++)
        kstat_named_init(&kn[i], kStatNames[i], KSTAT_DATA_UINT32);
    ksp->ks_update = stats_update;
    ksp->ks_private = ifp;
    kstat_install(ksp);
    ifp->ksp = ksp;
    return 0;
}

// ---- events ----

void ifppp_tellcm(ifppp_if_t *ifp, uint32_t code, uint32_t muxid, mblk_t *data)
{
    size_t len;
    if (code == IFPPP_CONN_REQ || code == IFPPP_TIMED_OUT) {
        len = IFPPP_CONN_REQ_SIZE;
    } else if (code == IFPPP_EVENT_IND) {
        len = IFPPP_EVENT_IND_SIZE;
    } else {
        cmn_err(CE_WARN, "tellcm: unknown message type %x\n", code);
        freemsg(data);
        return;
    }
    mblk_t *mp = allocb(208, BPRI_HI);
    if (!mp) {
        ifp->stats[IFS_ALLOCBFAIL]++;
        freemsg(data);
        if (ifp->eventq)
            putnextctl1(ifp->eventq, M_ERROR, ENOBUFS);
        return;
    }
    std::memset(mp->b_wptr, 0, 208);
    ppp_put32(mp->b_wptr, code);
    ppp_put32(mp->b_wptr + 4, ifp->type);
    ppp_put32(mp->b_wptr + 8, ifp->unit);
    if (code == IFPPP_EVENT_IND)
        ppp_put32(mp->b_wptr + IFPPP_EVENT_MUXID, muxid);
    mp->b_wptr += len;
    DB_TYPE(mp) = M_PROTO;
    if (data) {
        for (mblk_t *b = data; b; b = b->b_cont)
            DB_TYPE(b) = M_DATA;
        mp->b_cont = data;
    }
    if (ifp->eventq) {
        putnext(ifp->eventq, mp);
        return;
    }
    for (CtlSlot &s : pppctl_minor)
        if (s.rq && !s.registered)
            if (mblk_t *c = copymsg(mp))
                putnext(s.rq, c);
    freemsg(mp);
}

// ---- control tick ----

namespace {

void process_interface(ifppp_if_t *ifp)
{
    if (ifppp_bundle_t *b = ifp->bundle; b && b->mlp) {
        mutex_enter(&b->frag_lock);
        mlp_timer(b);
        mutex_exit(&b->frag_lock);
    }
    ifppp_entry_t *next;
    for (ifppp_entry_t *e = ifp->entries; e; e = next) {
        next = e->next;
        if (e->idle_count < 1)
            continue;
        if (e->lowerq && e->activity > 0) {
            e->activity = 0;
            e->idle_count = e->idle_time;
            continue;
        }
        if (--e->idle_count == 0) {
            if (e->lowerq) {
                ifppp_tellcm(ifp, IFPPP_TIMED_OUT, 0, nullptr);
                e->idle_count = 10;
            } else {
                ifppp_remove_entry(e);
            }
        }
    }
}

void ifppp_timer(void *)
{
    mutex_enter(&ifppp_mutex);
    if (cmtimer) {
        for (ifppp_if_t *i = ifppp_ifs; i; i = i->next)
            process_interface(i);
        cmtimer = timeout(ifppp_timer, nullptr, drv_usectohz(1000000));
    }
    mutex_exit(&ifppp_mutex);
}

void ifppp_flush_timers()
{
    for (ifppp_if_t *i = ifppp_ifs; i; i = i->next) {
        ifppp_entry_t *next;
        for (ifppp_entry_t *e = i->entries; e; e = next) {
            next = e->next;
            if (!e->lowerq)
                ifppp_remove_entry(e);
        }
    }
}

// ---- control streams ----

int pppctl_open(queue_t *q, dev_t *devp, int, int sflag, cred_t *cr)
{
    if (q->q_ptr)
        return EBUSY;
    // The daemon's door: its events carry the links' packets and the
    // peers' credentials, its commands change live bundles.
    if (drv_priv(cr) != 0)
        return EPERM;
    mutex_enter(&ifppp_mutex);
    int slot = -1;
    if (sflag == CLONEOPEN) {
        for (int i = 0; i < kMinors && slot < 0; i++)
            if (!pppctl_minor[i].rq)
                slot = i;
    } else {
        minor_t m = getminor(*devp);
        if (m < kMinors && !pppctl_minor[m].rq)
            slot = static_cast<int>(m);
    }
    if (slot < 0) {
        mutex_exit(&ifppp_mutex);
        return ENXIO;
    }
    pppctl_minor[slot] = CtlSlot{q, 0};
    q->q_ptr = WR(q)->q_ptr = &pppctl_minor[slot];
    if (sflag == CLONEOPEN)
        *devp = makedevice(getmajor(*devp), static_cast<minor_t>(slot));
    if (!cmtimer)
        cmtimer = timeout(ifppp_timer, nullptr, drv_usectohz(1000000));
    mutex_exit(&ifppp_mutex);
    qprocson(q);
    return 0;
}

int pppctl_close(queue_t *q, int, cred_t *)
{
    qprocsoff(q);
    mutex_enter(&ifppp_mutex);
    auto *s = static_cast<CtlSlot *>(q->q_ptr);
    for (ifppp_if_t *i = ifppp_ifs; i; i = i->next)
        if (i->eventq == q)
            i->eventq = nullptr;
    if (s)
        *s = CtlSlot{};
    q->q_ptr = WR(q)->q_ptr = nullptr;
    bool any = false;
    for (CtlSlot &c : pppctl_minor)
        any = any || c.rq;
    timeout_id_t t = nullptr;
    if (!any) {
        t = cmtimer;
        cmtimer = nullptr;
        ifppp_flush_timers();
    }
    mutex_exit(&ifppp_mutex);
    if (t)
        untimeout(t);
    return 0;
}

// One command: 0 or an errno.  d holds n bytes (n == the command's size).
int run_cmd(queue_t *q, uint32_t code, const uint8_t *d, size_t n)
{
    static const struct {
        uint32_t code;
        size_t   size;
    } kSizes[] = {
        {IFPPP_SET_NIFS, IFPPP_HEAD_SIZE},      {IFPPP_SET_TIM, IFPPP_TIM_SIZE},
        {IFPPP_ADD_ENTRY, IFPPP_TIM_SIZE},      {IFPPP_REGISTER, IFPPP_HEAD_SIZE},
        {IFPPP_UNREGISTER, IFPPP_HEAD_SIZE},    {IFPPP_SET_BUNDLE, IFPPP_BUNDLE_SIZE},
        {IFPPP_SET_NCP_CONF, IFPPP_NCP_CONF_SIZE}, {IFPPP_NCP_EVENT, IFPPP_NCP_EVENT_SIZE},
        {IFPPP_CONN_NAK, IFPPP_TIM_SIZE},
    };
    size_t want = 0;
    for (auto &s : kSizes)
        if (s.code == code)
            want = s.size;
    if (!want)
        return ENOSYS;
    if (n != want)
        return EINVAL;
    uint32_t type = be32(d + 4), unit = be32(d + 8);
    int err = 0;
    mutex_enter(&ifppp_mutex);
    ifppp_if_t *ifp = ifppp_find_if(type, unit);
    auto *slot = static_cast<CtlSlot *>(q->q_ptr);
    switch (code) {
    case IFPPP_SET_NIFS: {
        auto count = static_cast<int32_t>(unit);
        if (type != IFPPP_TYPE_PTP && type != IFPPP_TYPE_MTP)
            err = ENXIO;
        else if (count <= 0 || count > ifppp_maxifs)
            err = EINVAL;
        else
            (type == IFPPP_TYPE_PTP ? ifppp_nptp : ifppp_nmtp) = count;
        break;
    }
    case IFPPP_SET_TIM:
        if (!ifp || !ifp->entries) {
            err = ENOENT;
            break;
        }
        for (ifppp_entry_t *e = ifp->entries; e; e = e->next)
            e->idle_count = e->idle_time = static_cast<int>(be32(d + IFPPP_TIM_IDLE));
        break;
    case IFPPP_ADD_ENTRY: {
        if (!ifp) {
            err = ENODEV;
            break;
        }
        ifppp_entry_t *found = nullptr;
        for (ifppp_entry_t *e = ifp->entries; e && !found; e = e->next) {
            if (e->lowerq) {
                err = EEXIST;
                break;
            }
            if (std::memcmp(e->addr, d + IFPPP_TIM_ADDR, 4) == 0)
                found = e;
        }
        if (err)
            break;
        if (!found && !(found = ifppp_new_entry(ifp, d + IFPPP_TIM_ADDR))) {
            err = EAGAIN;
            break;
        }
        found->ifp = ifp;
        found->idle_count = static_cast<int>(be32(d + IFPPP_TIM_IDLE));
        break;
    }
    case IFPPP_REGISTER:
        if (!ifp) {
            err = ENODEV;
            break;
        }
        ifp->eventq = RD(q);
        slot->registered = 1;
        break;
    case IFPPP_UNREGISTER:
        if (!ifp) {
            err = ENODEV;
            break;
        }
        ifp->eventq = nullptr;
        slot->registered = 0;
        break;
    case IFPPP_SET_BUNDLE: {
        if (!ifp) {
            err = ENODEV;
            break;
        }
        ifppp_bundle_t *b = ifp->bundle;
        if (!b) {
            err = EFAULT;
            break;
        }
        mutex_enter(&b->frag_lock);
        b->mlp = d[IFPPP_B_MLP + 3];
        b->local_mrru = ppp_be16(d + IFPPP_B_LOCAL_MRRU);
        b->remote_mrru = ppp_be16(d + IFPPP_B_REMOTE_MRRU);
        b->local_mru = ppp_be16(d + IFPPP_B_LOCAL_MRU);
        b->remote_mru = ppp_be16(d + IFPPP_B_REMOTE_MRU);
        b->vj_small_only = d[IFPPP_B_SMALL_VJ + 3];
        mutex_enter(&b->ccp.lock);
        b->ccp.local_unit = b->mlp ? b->local_mrru : b->local_mru;
        b->ccp.remote_unit = b->mlp ? b->remote_mrru : b->remote_mru;
        mutex_exit(&b->ccp.lock);
        mlp_reset(b);
        ifppp_free_held(b);   // numbered and negotiated for the bundle before
        b->traffic_open = 0;
        b->vj_tx = b->vj_rx = b->ccp_tx = b->ccp_rx = 0;
        ifppp_link_t *l = ifppp_link_alloc(b);
        if (!l) {
            err = ENOMEM;
        } else {
            ifppp_link_free(b->link);
            b->link = l;
        }
        mutex_exit(&b->frag_lock);
        break;
    }
    case IFPPP_SET_NCP_CONF:
    case IFPPP_NCP_EVENT: {
        if (!ifp) {
            err = ENODEV;
            break;
        }
        if (!ifp->bundle || !ifp->bundle->link) {
            err = EFAULT;
            break;
        }
        if (code == IFPPP_SET_NCP_CONF) {
            err = ifppp_ncp_set_conf(ifp->bundle->link, ppp_be16(d + 12), d + 16);
            break;
        }
        uint32_t ev = be32(d + 20);
        uint32_t mapped = ev == PPP_EVENT_CLOSE_CODE ? PPP_EV_CLOSE
                          : ev == PPP_EVENT_UP_CODE  ? PPP_EV_UP
                          : ev == PPP_EVENT_DOWN_CODE ? PPP_EV_DOWN
                          : ev == PPP_EVENT_OPEN_CODE ? PPP_EV_OPEN
                                                      : 0;
        err = mapped ? ifppp_ncp_event(ifp->bundle->link, be32(d + 16), mapped) : EINVAL;
        break;
    }
    case IFPPP_CONN_NAK:
        if (!ifp || !ifp->entries) {
            err = ENOENT;
            break;
        }
        cmn_err(CE_CONT, "IFPPP_CONN_NAK\n");
        if (!ifp->entries->lowerq) {
            ifppp_remove_entry(ifp->entries);
            cmn_err(CE_CONT, "REMOVE ENTRY: IFPPP_CONN_NAK\n");
        }
        break;
    default: break;
    }
    mutex_exit(&ifppp_mutex);
    return err;
}

void cmioctl(queue_t *q, mblk_t *mp)
{
    auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_rptr);
    // A stream opened by root may have been passed on: the caller counts.
    if (drv_priv(ioc->ioc_cr) != 0) {
        miocnak(q, mp, 0, EPERM);
        return;
    }
    size_t n = ioc->ioc_count;
    if (n < 4 || !mp->b_cont || msgdsize(mp->b_cont) < n) {
        miocnak(q, mp, 0, EINVAL);
        return;
    }
    mblk_t *d = msgpullup(mp->b_cont, -1);
    if (!d) {
        miocnak(q, mp, 0, ENOMEM);
        return;
    }
    int err = run_cmd(q, be32(d->b_rptr), d->b_rptr, n);
    freemsg(d);
    if (err)
        miocnak(q, mp, 0, err);
    else
        miocack(q, mp, 0, 0);
}

int pppctl_wput(queue_t *q, mblk_t *mp)
{
    switch (DB_TYPE(mp)) {
    case M_IOCTL: cmioctl(q, mp); break;
    case M_FLUSH:
        if (*mp->b_rptr & FLUSHW)
            flushq(q, FLUSHDATA);
        if (*mp->b_rptr & FLUSHR) {
            flushq(RD(q), FLUSHDATA);
            *mp->b_rptr &= ~FLUSHW;
            qreply(q, mp);
        } else {
            freemsg(mp);
        }
        break;
    default: freemsg(mp); break;
    }
    return 0;
}

struct module_info ctl_minfo = {0, "pppctl", 0, INFPSZ, 16384, 128};
struct qinit ctl_r = {nullptr, nullptr, pppctl_open, pppctl_close, nullptr, &ctl_minfo, nullptr};
struct qinit ctl_w = {pppctl_wput, nullptr, nullptr, nullptr, nullptr, &ctl_minfo, nullptr};
struct streamtab pppctl_tab = {&ctl_r, &ctl_w, nullptr, nullptr};

int ctl_getinfo(dev_info_t *, ddi_info_cmd_t cmd, void *arg, void **result)
{
    if (cmd == DDI_INFO_DEVT2DEVINFO) {
        if (!cmdip)
            return DDI_FAILURE;
        *result = cmdip;
        return DDI_SUCCESS;
    }
    *result = reinterpret_cast<void *>(static_cast<uintptr_t>(getminor(reinterpret_cast<uintptr_t>(arg))));
    return DDI_SUCCESS;
}
int ctl_identify(dev_info_t *dip)
{
    return std::strcmp(ddi_get_name(dip), "pppctl") == 0 ? DDI_IDENTIFIED : DDI_NOT_IDENTIFIED;
}
int ctl_attach(dev_info_t *dip, ddi_attach_cmd_t cmd)
{
    if (cmd != DDI_ATTACH || ifppp_init() != 0)
        return DDI_FAILURE;
    if (ddi_create_minor_node(dip, "pppctl", S_IFCHR, 0, DDI_PSEUDO, CLONE_DEV) != DDI_SUCCESS) {
        ddi_remove_minor_node(dip, nullptr);
        return DDI_FAILURE;
    }
    cmdip = dip;
    return DDI_SUCCESS;
}
int ctl_detach(dev_info_t *dip, ddi_detach_cmd_t cmd)
{
    if (cmd != DDI_DETACH)
        return DDI_FAILURE;
    ddi_remove_minor_node(dip, nullptr);
    cmdip = nullptr;
    ifppp_uninit();
    return DDI_SUCCESS;
}
struct cb_ops ctl_cb = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, &pppctl_tab, D_MP, CB_REV, nullptr, nullptr};
struct dev_ops ctl_ops = {DEVO_REV, 0, ctl_getinfo, ctl_identify, nullptr, ctl_attach, ctl_detach, nullptr,
                          &ctl_cb, nullptr, nullptr};
struct modldrv ldrv = {&mod_driverops, "async/sync/isdn pppctl v2.0", &ctl_ops};
struct modlinkage linkage = {MODREV_1, {&ldrv, nullptr, nullptr, nullptr}};

}  // namespace

extern "C" int ifppp_init(void)
{
    if (g_initialised)
        return 0;
    if (ifppp_dlpi_init() != 0)
        return ENOMEM;
    mutex_init(&ifppp_mutex, "IP/dialup lock", MUTEX_DRIVER, nullptr);
    g_initialised = true;
    return 0;
}

extern "C" void ifppp_uninit(void)
{
    if (!g_initialised)
        return;
    while (ifppp_if_t *i = ifppp_ifs) {
        ifppp_ifs = i->next;
        if (i->join_timer)
            untimeout(i->join_timer);
        while (i->entries)
            ifppp_remove_entry(i->entries);
        if (i->ksp)
            kstat_delete(i->ksp);
        ifppp_bundle_free(i->bundle);
        kmem_free(i, sizeof *i);
    }
    mutex_destroy(&ifppp_mutex);
    ifppp_dlpi_uninit();
    g_initialised = false;
}

int _init(void) { return mod_install(&linkage); }
int _fini(void)
{
    mutex_enter(&ifppp_mutex);
    timeout_id_t t = cmtimer;
    cmtimer = nullptr;
    mutex_exit(&ifppp_mutex);
    if (t)
        untimeout(t);
    return mod_remove(&linkage);
}
int _info(struct modinfo *mi) { return mod_info(&linkage, mi); }
