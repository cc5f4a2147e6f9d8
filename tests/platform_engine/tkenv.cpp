// tkenv.so: a module file with both faces, as a PPP link module has:
// - the STREAMS module "tkenv": puts a one-byte header 'h' before data
//   going down; when the header cannot be allocated the data waits and a
//   buffer call retries (the out-of-memory path under test); ioctls that
//   misbehave on purpose;
// - the clone multiplexing driver "tkenv" (/dev/tkenv): data written on an
//   upper stream goes down every lower stream it linked, data from a lower
//   goes up the upper that linked it.  Its STREAMS table is exported for
//   tkalias.so, which registers it under its own name.
#include <sys/stream.h>
#include <sys/ddi.h>
#include <sys/sunddi.h>
#include <sys/modctl.h>
#include <sys/stat.h>
#include <stropts.h>

#include <cerrno>
#include <cstring>

#include "tkenv.h"

namespace {

// ---- module ----

struct ModState {
    bufcall_id_t bc;
    int          retries, bufcalls;
};

int mod_open(queue_t *q, dev_t *, int, int sflag, cred_t *)
{
    if (sflag != MODOPEN)
        return EINVAL;
    if (!q->q_ptr) {
        auto *st = static_cast<ModState *>(kmem_zalloc(sizeof(ModState), KM_SLEEP));
        q->q_ptr = WR(q)->q_ptr = st;
    }
    qprocson(q);
    return 0;
}

int mod_close(queue_t *q, int, cred_t *)
{
    qprocsoff(q);
    auto *st = static_cast<ModState *>(q->q_ptr);
    if (st->bc)
        unbufcall(st->bc);
    kmem_free(st, sizeof *st);
    q->q_ptr = WR(q)->q_ptr = nullptr;
    return 0;
}

void mod_retry(void *arg)
{
    auto *wq = static_cast<queue_t *>(arg);
    static_cast<ModState *>(wq->q_ptr)->bc = 0;
    qenable(wq);
}

void mod_ioctl(queue_t *wq, mblk_t *mp)
{
    auto *st = static_cast<ModState *>(wq->q_ptr);
    auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_rptr);
    switch (ioc->ioc_cmd) {
    case TKENV_IOC_STATS: {
        int v[2] = {st->retries, st->bufcalls};
        if (miocpullup(mp, sizeof v) != 0) {
            miocnak(wq, mp, 0, EINVAL);
            return;
        }
        std::memcpy(mp->b_cont->b_rptr, v, sizeof v);
        miocack(wq, mp, sizeof v, 0);
        return;
    }
    case TKENV_IOC_DOUBLEFREE: {
        mblk_t *m = allocb(8, BPRI_MED);
        freemsg(m);
        freemsg(m);  // the fault under test
        miocack(wq, mp, 0, 0);
        return;
    }
    case TKENV_IOC_SILENT:
        freemsg(mp);
        return;
    default:
        putnext(wq, mp);
    }
}

int mod_wput(queue_t *q, mblk_t *mp)
{
    if (DB_TYPE(mp) == M_DATA)
        putq(q, mp);
    else if (DB_TYPE(mp) == M_IOCTL)
        mod_ioctl(q, mp);
    else
        putnext(q, mp);
    return 0;
}

int mod_wsrv(queue_t *q)
{
    auto *st = static_cast<ModState *>(q->q_ptr);
    while (mblk_t *mp = getq(q)) {
        if (!canputnext(q)) {
            putbq(q, mp);
            return 0;
        }
        mblk_t *h = allocb(1, BPRI_MED);
        if (!h) {
            // keep the data and try again when memory is back
            putbq(q, mp);
            st->retries++;
            if (!st->bc) {
                st->bc = bufcall(1, BPRI_MED, mod_retry, q);
                st->bufcalls++;
            }
            return 0;
        }
        *h->b_wptr++ = 'h';
        h->b_cont = mp;
        putnext(q, h);
    }
    return 0;
}

int pass(queue_t *q, mblk_t *mp)
{
    putnext(q, mp);
    return 0;
}

struct module_info mod_minfo = {0x4b45, "tkenv", 0, INFPSZ, 8192, 1024};
struct qinit mod_r = {pass, nullptr, mod_open, mod_close, nullptr, &mod_minfo, nullptr};
struct qinit mod_w = {mod_wput, mod_wsrv, nullptr, nullptr, nullptr, &mod_minfo, nullptr};
struct streamtab mod_info_tab = {&mod_r, &mod_w, nullptr, nullptr};

// ---- multiplexing driver ----

constexpr int kUppers = 16, kLinks = 16;

struct Upper {
    queue_t *rq;
    major_t  major;
};
struct Link {
    Upper   *up;     // 0: free
    queue_t *lwq;
    int      index;
};
Upper *g_up[kUppers];
Link   g_link[kLinks];

int drv_open(queue_t *q, dev_t *devp, int, int sflag, cred_t *)
{
    if (q->q_ptr)
        return 0;
    if (sflag != CLONEOPEN)
        return ENXIO;
    int m = 0;
    while (m < kUppers && g_up[m])
        ++m;
    if (m == kUppers)
        return ENXIO;
    auto *up = static_cast<Upper *>(kmem_zalloc(sizeof(Upper), KM_SLEEP));
    up->rq = q;
    up->major = getmajor(*devp);
    g_up[m] = up;
    q->q_ptr = WR(q)->q_ptr = up;
    *devp = makedevice(getmajor(*devp), static_cast<minor_t>(m));
    qprocson(q);
    return 0;
}

int drv_close(queue_t *q, int, cred_t *)
{
    qprocsoff(q);
    auto *up = static_cast<Upper *>(q->q_ptr);
    for (auto &l : g_link)
        if (l.up == up)
            l = Link{};  // the engine unlinks before the close; nothing should be left
    for (auto &p : g_up)
        if (p == up)
            p = nullptr;
    kmem_free(up, sizeof *up);
    q->q_ptr = WR(q)->q_ptr = nullptr;
    return 0;
}

void drv_ioctl(queue_t *wq, mblk_t *mp)
{
    auto *up = static_cast<Upper *>(wq->q_ptr);
    auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_rptr);
    switch (ioc->ioc_cmd) {
    case I_LINK:
    case I_UNLINK: {
        auto *lb = reinterpret_cast<struct linkblk *>(mp->b_cont->b_rptr);
        if (ioc->ioc_cmd == I_LINK) {
            Link *free_slot = nullptr;
            for (auto &l : g_link)
                if (!l.up && !free_slot)
                    free_slot = &l;
            if (!free_slot) {
                miocnak(wq, mp, 0, ENOSPC);
                return;
            }
            *free_slot = Link{up, lb->l_qbot, lb->l_index};
            RD(lb->l_qbot)->q_ptr = lb->l_qbot->q_ptr = free_slot;
        } else {
            for (auto &l : g_link)
                if (l.up == up && l.index == lb->l_index)
                    l = Link{};
        }
        miocack(wq, mp, 0, 0);
        return;
    }
    case TKENV_IOC_NLINKS: {
        int n = 0;
        for (auto &l : g_link)
            n += l.up == up;
        miocack(wq, mp, 0, n);
        return;
    }
    case TKENV_IOC_NAME: {
        const char *name = ddi_major_to_name(up->major);
        size_t n = name ? std::strlen(name) + 1 : 0;
        mblk_t *d = n ? allocb(n, BPRI_MED) : nullptr;
        if (!d) {
            miocnak(wq, mp, 0, name ? ENOMEM : ENXIO);
            return;
        }
        std::memcpy(d->b_wptr, name, n);
        d->b_wptr += n;
        freemsg(mp->b_cont);
        mp->b_cont = d;
        miocack(wq, mp, static_cast<int>(n), 0);
        return;
    }
    default:
        miocnak(wq, mp, 0, EINVAL);
    }
}

int drv_uwput(queue_t *q, mblk_t *mp)
{
    auto *up = static_cast<Upper *>(q->q_ptr);
    switch (DB_TYPE(mp)) {
    case M_IOCTL:
        drv_ioctl(q, mp);
        break;
    case M_DATA:
        for (auto &l : g_link)
            if (l.up == up)
                if (mblk_t *c = copymsg(mp))
                    putnext(l.lwq, c);
        freemsg(mp);
        break;
    case M_FLUSH:
        if (*mp->b_rptr & FLUSHR) {
            *mp->b_rptr &= ~FLUSHW;
            qreply(q, mp);
        } else {
            freemsg(mp);
        }
        break;
    default:
        freemsg(mp);
    }
    return 0;
}

// data coming up a lower stream
int drv_lrput(queue_t *q, mblk_t *mp)
{
    auto *l = static_cast<Link *>(q->q_ptr);
    if (l && l->up && DB_TYPE(mp) == M_DATA)
        putnext(l->up->rq, mp);
    else
        freemsg(mp);
    return 0;
}

int drv_lwsrv(queue_t *) { return 0; }

struct module_info drv_minfo = {0x4b46, "tkenv", 0, INFPSZ, 8192, 1024};
struct qinit drv_ur = {nullptr, nullptr, drv_open, drv_close, nullptr, &drv_minfo, nullptr};
struct qinit drv_uw = {drv_uwput, nullptr, nullptr, nullptr, nullptr, &drv_minfo, nullptr};
struct qinit drv_lr = {drv_lrput, nullptr, nullptr, nullptr, nullptr, &drv_minfo, nullptr};
struct qinit drv_lw = {nullptr, drv_lwsrv, nullptr, nullptr, nullptr, &drv_minfo, nullptr};

int drv_identify(dev_info_t *dip)
{
    return std::strcmp(ddi_get_name(dip), "tkenv") == 0 ? DDI_IDENTIFIED : DDI_NOT_IDENTIFIED;
}
int drv_attach(dev_info_t *dip, ddi_attach_cmd_t cmd)
{
    if (cmd != DDI_ATTACH)
        return DDI_FAILURE;
    return ddi_create_minor_node(dip, "tkenv", S_IFCHR, 0, DDI_PSEUDO, CLONE_DEV);
}
int drv_detach(dev_info_t *dip, ddi_detach_cmd_t cmd)
{
    if (cmd != DDI_DETACH)
        return DDI_FAILURE;
    ddi_remove_minor_node(dip, nullptr);
    return DDI_SUCCESS;
}

}  // namespace

// exported: tkalias.so registers it under its own name
extern "C" {
struct streamtab tkenv_mux_tab = {&drv_ur, &drv_uw, &drv_lr, &drv_lw};
}

namespace {
struct cb_ops drv_cb = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, &tkenv_mux_tab, D_MP, CB_REV, nullptr, nullptr};
struct dev_ops drv_ops = {DEVO_REV, 0, nullptr, drv_identify, nullptr, drv_attach, drv_detach, nullptr,
                          &drv_cb, nullptr, nullptr};
struct fmodsw mod_fsw = {"tkenv", &mod_info_tab, D_MP};
struct modlstrmod lstrmod = {&mod_strmodops, "tkenv module", &mod_fsw};
struct modldrv ldrv = {&mod_driverops, "tkenv driver", &drv_ops};
struct modlinkage linkage = {MODREV_1, {&lstrmod, &ldrv, nullptr, nullptr}};
}  // namespace

int _init(void) { return mod_install(&linkage); }
int _fini(void) { return mod_remove(&linkage); }
int _info(struct modinfo *mi) { return mod_info(&linkage, mi); }
