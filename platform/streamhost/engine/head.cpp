// Stream heads: open, close, data, the head's put and service procedures,
// pipes, module push/pop.
#include "internal.h"

#include <sys/ddi.h>
#include <sys/cmn_err_rate.h>
#include <sys/debug.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>

namespace sh {

cred_t *g_cur_cred = nullptr;

namespace {

std::map<dev_t, Head *> g_open;   // open driver streams by device
std::set<Head *>        g_heads;  // every stream alive

constexpr size_t head_hiwat = 32768;
constexpr size_t head_lowat = 4096;
constexpr int    max_push = 9;

Head *stream_of(queue_t *q) { return static_cast<QPriv *>(q->q_priv)->stream; }

cred_t to_cred(const Cred &c)
{
    cred_t cr{};
    cr.cr_uid = c.uid;
    cr.cr_gid = c.gid;
    cr.cr_ruid = c.ruid;
    cr.cr_rgid = c.rgid;
    cr.cr_pid = c.pid;
    return cr;
}

// Sets the caller's credentials for drv_getparm while a call runs.
struct CallerScope {
    cred_t *saved;
    explicit CallerScope(cred_t *cr) : saved(g_cur_cred) { g_cur_cred = cr; }
    ~CallerScope() { g_cur_cred = saved; }
};

// ---- the head's own procedures ----

int head_rput(queue_t *q, mblk_t *mp)
{
    Head *h = stream_of(q);
    switch (mp->b_datap->db_type) {
    case M_FLUSH: {
        unsigned char f = *mp->b_rptr;
        if (f & FLUSHR)
            flushq(q, FLUSHDATA);
        if (f & FLUSHW) {
            *mp->b_rptr &= static_cast<unsigned char>(~FLUSHR);
            qreply(q, mp);
        } else {
            freemsg(mp);
        }
        return 0;
    }
    case M_HANGUP:
        freemsg(mp);
        h->hungup = true;
        note_hangup(h);
        note_readable(h);
        return 0;
    case M_UNHANGUP:
        freemsg(mp);
        h->hungup = false;
        return 0;
    case M_ERROR: {
        // one byte: both sides; two: read then write; 0xff leaves a side alone
        size_t n = MBLKL(mp);
        int r = n >= 1 ? mp->b_rptr[0] : 0;
        int w = n >= 2 ? mp->b_rptr[1] : r;
        if (r != 0xff)
            h->rerror = r;
        if (w != 0xff)
            h->werror = w;
        freemsg(mp);
        note_readable(h);
        return 0;
    }
    case M_SETOPTS: {
        if (MBLKL(mp) >= sizeof(struct stroptions)) {
            auto *so = reinterpret_cast<struct stroptions *>(mp->b_rptr);
            size_t hi = (so->so_flags & SO_HIWAT) ? so->so_hiwat : q->q_hiwat;
            size_t lo = (so->so_flags & SO_LOWAT) ? so->so_lowat : q->q_lowat;
            if (so->so_flags & (SO_HIWAT | SO_LOWAT))
                queue_set_water(q, hi, lo);
            if (so->so_flags & SO_READOPT)
                h->readopt = so->so_readopt;
        }
        freemsg(mp);
        return 0;
    }
    case M_IOCACK:
    case M_IOCNAK:
    case M_COPYIN:
    case M_COPYOUT:
        head_rput_ioc(h, mp);
        return 0;
    case M_IOCTL:
        // reached the far head of a pipe: nobody claimed it
        mp->b_datap->db_type = M_IOCNAK;
        reinterpret_cast<struct iocblk *>(mp->b_rptr)->ioc_error = EINVAL;
        reinterpret_cast<struct iocblk *>(mp->b_rptr)->ioc_count = 0;
        freemsg(mp->b_cont);
        mp->b_cont = nullptr;
        qreply(q, mp);
        return 0;
    case M_SIG:
    case M_PCSIG:
    case M_READ:
    case M_STOP:
    case M_START:
    case M_STOPI:
    case M_STARTI:
    case M_DELAY:
    case M_BREAK:
        freemsg(mp);  // no signals, no tty semantics
        return 0;
    default:
        putq(q, mp);
        note_readable(h);
        return 0;
    }
}

int head_rsrv(queue_t *) { return 0; }  // reading is the front-end's business

int head_wput(queue_t *q, mblk_t *mp)
{
    putnext(q, mp);
    return 0;
}

// Back-enabled: the stream below takes messages again.
int head_wsrv(queue_t *q)
{
    Head *h = stream_of(q);
    if (h->want_writable) {
        h->want_writable = false;
        note_writable(h);
    }
    return 0;
}

struct module_info head_minfo = {0, "strhead", 0, INFPSZ, head_hiwat, head_lowat};

QPair *head_pair_new(Head *h)
{
    QPair *p = pair_new(PairKind::head, nullptr, h);
    pair_set_qinit(p, &head_rinit, &head_winit);
    qprocson(p->rq());
    return p;
}

Head *head_new()
{
    auto *h = new Head();
    h->pairs.push_back(head_pair_new(h));
    g_heads.insert(h);
    return h;
}

void head_free(Head *h)
{
    for (QPair *p : h->pairs)
        pair_free(p);
    h->pairs.clear();
    note_forget(h);
    g_heads.erase(h);
    delete h;
}

void drop_ioctls(Head *h)
{
    for (PendingIoc *p : h->iocq) {
        if (p->timer)
            timer_cancel(p->timer);
        delete p;
    }
    h->iocq.clear();
    h->ioc_active = false;
}

bool write_side_empty(Head *h)
{
    for (QPair *p : h->pairs)
        if (p->wq()->q_first)
            return false;
    return true;
}

void close_pair(Head *h, size_t i, cred_t *cr)
{
    QPair *p = h->pairs[i];
    queue_t *rq = p->rq();
    if (rq->q_qinfo && rq->q_qinfo->qi_qclose) {
        cred_t none{};
        cred_t *c = cr ? cr : &none;  // the closer's, for the call
        CallerScope cs(c);
        rq->q_qinfo->qi_qclose(rq, h->oflag, c);
    }
    qprocsoff(rq);
    h->pairs.erase(h->pairs.begin() + static_cast<long>(i));
    stream_relink(h);
    if (p->mod)
        p->mod->instances--;
    pair_free(p);
}

}  // namespace

struct qinit head_rinit = {head_rput, head_rsrv, nullptr, nullptr, nullptr, &head_minfo, nullptr};
struct qinit head_winit = {head_wput, head_wsrv, nullptr, nullptr, nullptr, &head_minfo, nullptr};

void stream_relink(Head *h)
{
    Head *ends[2] = {h, h->is_pipe ? h->peer : nullptr};
    for (Head *s : ends) {
        if (!s)
            continue;
        auto &P = s->pairs;
        size_t n = P.size();
        Head *peer = s->is_pipe ? s->peer : nullptr;
        for (size_t i = 0; i < n; ++i) {
            queue_t *wq = P[i]->wq(), *rq = P[i]->rq();
            wq->q_next = i + 1 < n ? P[i + 1]->wq() : (peer ? peer->pairs.back()->rq() : nullptr);
            rq->q_next = i > 0 ? P[i - 1]->rq() : nullptr;
            static_cast<QPriv *>(wq->q_priv)->prev = i > 0 ? P[i - 1]->wq() : nullptr;
            static_cast<QPriv *>(rq->q_priv)->prev =
                i + 1 < n ? P[i + 1]->rq() : (peer ? peer->pairs.back()->wq() : nullptr);
        }
    }
}

// Final close of a stream that is not linked under a multiplexor.
void head_destroy(Head *h)
{
    if (h->closing)
        return;
    h->closing = true;
    drop_ioctls(h);
    cred_t cr = h->cred;
    mux_unlink_all_of(h);
    // give data written before the close a bounded chance to leave
    sched_settle([h] { return write_side_empty(h); });
    while (h->pairs.size() > 1 && h->pairs[1]->kind == PairKind::module)
        close_pair(h, 1, &cr);
    if (h->pairs.size() > 1 && h->pairs.back()->kind == PairKind::driver) {
        close_pair(h, h->pairs.size() - 1, &cr);
        auto it = g_open.find(h->dev);
        if (it != g_open.end() && it->second == h)
            g_open.erase(it);
        if (h->drv)
            h->drv->streams--;
    }
    if (h->is_pipe && h->peer) {
        Head *peer = h->peer;
        peer->peer = nullptr;
        h->peer = nullptr;
        stream_relink(peer);
        stream_relink(h);
        peer->hungup = true;
        note_hangup(peer);
        note_readable(peer);
    }
    head_free(h);
}

int stream_push(Head *h, const char *name, int oflag, cred_t *cr)
{
    Module *m = name ? module_find(name) : nullptr;
    if (!m)
        return EINVAL;
    int pushed = 0;
    for (QPair *p : h->pairs)
        pushed += p->kind == PairKind::module;
    if (pushed >= max_push)
        return EINVAL;
    QPair *p = pair_new(PairKind::module, m->st, h);
    p->mod = m;
    h->pairs.insert(h->pairs.begin() + 1, p);
    stream_relink(h);
    dev_t dev = h->dev;
    int err;
    {
        cred_t none{};
        cred_t *c = cr ? cr : &none;  // the pusher's, for the call
        CallerScope cs(c);
        err = p->rq()->q_qinfo->qi_qopen(p->rq(), &dev, oflag, MODOPEN, c);
    }
    if (err) {
        qprocsoff(p->rq());
        h->pairs.erase(h->pairs.begin() + 1);
        stream_relink(h);
        pair_free(p);
        return err;
    }
    qprocson(p->rq());
    m->instances++;
    return 0;
}

int stream_pop(Head *h, cred_t *cr)
{
    if (h->pairs.size() < 2 || h->pairs[1]->kind != PairKind::module)
        return EINVAL;
    close_pair(h, 1, cr);
    return 0;
}

// ---- engine start and stop ----

int engine_init(const char *console_log_path)
{
    console_open(console_log_path);
    clock_sync_tod();
    builtin_register();
    return 0;
}

void engine_shutdown()
{
    // links first, so that every stream can then close on its own
    while (!g_links.empty()) {
        Link *l = g_links.back();
        Head *via = l->upper, *opened = nullptr;
        if (!via) {
            // A persistent link whose stream is gone: the driver must still
            // hear of its end (it holds the lower queues), through any
            // stream of it, or one opened for the purpose.
            for (Head *s : g_heads)
                if (s->drv == l->drv && !s->linked_under && !s->closing && !s->fe_closed)
                    via = s;
            std::string path;
            if (!via && node_of_driver(l->drv->name, &path) &&
                head_open(path.c_str(), 0, Cred{0, 0, 0, 0, 0}, nullptr, nullptr, &opened) == 0)
                via = opened;
        }
        if (via)
            mux_unlink(via, l->muxid, l->persistent, &via->cred);
        if (opened)
            head_close(opened);
        if (!g_links.empty() && g_links.back() == l) {  // could not be unlinked: drop it
            cmn_err(CE_WARN, "streamhost: link %d of %s dropped without its driver\n", l->muxid,
                    l->drv->name.c_str());
            mux_drop(l);
        }
    }
    while (!g_heads.empty()) {
        Head *h = *g_heads.begin();
        h->fe_closed = true;
        h->ops = nullptr;
        head_destroy(h);
    }
    g_open.clear();
    registry_shutdown_hooks();
    registry_clear();
    sched_clear();
    console_close();
}

// ---- open / close ----

int head_open(const char *path, int oflag, const Cred &cred, const HeadOps *ops, void *ctx, Head **out)
{
    std::string dname;
    minor_t minor;
    bool clone;
    if (!path || !node_lookup(path, &dname, &minor, &clone))
        return ENOENT;
    Driver *drv = driver_find(dname);
    if (!drv)
        return ENXIO;
    // The opener's credentials: for the call when the stream is open
    // already, else the stream's own copy, which lives as long as it.
    cred_t cr = to_cred(cred);
    dev_t dev = makedevice(drv->major, minor);

    if (!clone) {
        auto it = g_open.find(dev);
        if (it != g_open.end() && !it->second->closing) {
            Head *h = it->second;
            if (h->linked_under)
                return EINVAL;
            // every open of an open stream runs the open procedures again
            CallerScope cs(&cr);
            for (size_t i = h->pairs.size(); i-- > 1;) {
                queue_t *rq = h->pairs[i]->rq();
                dev_t d = dev;
                int sflag = h->pairs[i]->kind == PairKind::module ? MODOPEN : 0;
                int err = rq->q_qinfo->qi_qopen(rq, &d, oflag, sflag, &cr);
                if (err)
                    return err;
            }
            h->opens++;
            *out = h;
            return 0;
        }
    }

    Head *h = head_new();
    QPair *dp = pair_new(PairKind::driver, drv->st, h);
    dp->drv = drv;
    h->pairs.push_back(dp);
    h->drv = drv;
    h->oflag = oflag;
    h->cred = cr;
    stream_relink(h);
    int err;
    dev_t newdev = dev;
    {
        CallerScope cs(&h->cred);
        err = dp->rq()->q_qinfo->qi_qopen(dp->rq(), &newdev, oflag, clone ? CLONEOPEN : 0, &h->cred);
    }
    if (err) {
        qprocsoff(dp->rq());
        head_free(h);
        return err;
    }
    qprocson(dp->rq());
    if (getmajor(newdev) != drv->major)
        newdev = makedevice(drv->major, getminor(newdev));
    if (g_open.count(newdev)) {
        // the driver gave a device that is open already; a user may open again and again
        static log_rate busy;
        if (cmn_err_admit(&busy, "streamhost", "opens given a busy minor"))
            cmn_err(CE_WARN, "streamhost: %s open gave busy minor %u\n", drv->name.c_str(), getminor(newdev));
        close_pair(h, 1, &cr);
        head_free(h);
        return ENXIO;
    }
    h->dev = newdev;
    g_open[newdev] = h;
    drv->streams++;
    h->ops = ops;
    h->ctx = ctx;
    h->opens = 1;
    *out = h;
    return 0;
}

int pipe_open(const Cred &cred, const HeadOps *ops, void *ctx_a, void *ctx_b, Head **a, Head **b)
{
    Head *x = head_new(), *y = head_new();
    for (Head *h : {x, y}) {
        h->is_pipe = true;
        h->ops = ops;
        h->opens = 1;
        h->cred = to_cred(cred);
    }
    x->ctx = ctx_a;
    y->ctx = ctx_b;
    x->peer = y;
    y->peer = x;
    stream_relink(x);
    *a = x;
    *b = y;
    return 0;
}

void head_close(Head *h)
{
    if (!h || h->fe_closed)
        return;
    if (--h->opens > 0)
        return;
    h->fe_closed = true;
    h->ops = nullptr;
    note_forget(h);
    drop_ioctls(h);
    if (h->linked_under)
        return;  // lives on under the multiplexor until unlinked
    head_destroy(h);
}

// ---- data ----

bool head_canput(Head *h, int band)
{
    if (h->hungup || h->linked_under || h->werror || (h->is_pipe && !h->peer))
        return true;  // the put will fail and say why
    if (bcanputnext(h->hwq(), static_cast<unsigned char>(band)))
        return true;
    h->want_writable = true;
    return false;
}

int head_put(Head *h, mblk_t *mp)
{
    int err = 0;
    if (h->linked_under)
        err = EINVAL;
    else if (h->hungup || (h->is_pipe && !h->peer))
        err = h->is_pipe ? EPIPE : ENXIO;
    else if (h->werror)
        err = h->werror;
    if (err) {
        freemsg(mp);
        return err;
    }
    putnext(h->hwq(), mp);
    return 0;
}

mblk_t *head_getq(Head *h) { return h->linked_under ? nullptr : getq(h->hrq()); }

const mblk_t *head_peekq(Head *h) { return h->linked_under ? nullptr : h->hrq()->q_first; }

void head_putbq(Head *h, mblk_t *mp) { putbq(h->hrq(), mp); }

bool head_hungup(Head *h) { return h->hungup || (h->is_pipe && !h->peer); }
bool head_is_pipe(Head *h) { return h->is_pipe; }
int head_rerror(Head *h) { return h->rerror; }
int head_werror(Head *h) { return h->werror; }
size_t head_nread(Head *h)
{
    const mblk_t *mp = head_peekq(h);
    return mp ? msgdsize(mp) : 0;
}
size_t head_nmsgs(Head *h) { return h->linked_under ? 0 : static_cast<size_t>(qsize(h->hrq())); }
int head_readopt(Head *h) { return h->readopt; }
bool head_linked(Head *h) { return h->linked_under != nullptr; }

bool head_has_connld(Head *h)
{
    for (QPair *p : h->pairs)
        if (p->kind == PairKind::module && p->mod && p->mod->name == "connld")
            return true;
    return false;
}

Head *head_pipe_peer(Head *h) { return h->is_pipe ? h->peer : nullptr; }

}  // namespace sh

using namespace sh;

extern "C" int drv_getparm(unsigned int parm, void *valuep)
{
    switch (parm) {
    case LBOLT:
        *static_cast<clock_t *>(valuep) = lbolt_now();
        return 0;
    case TIME:
        *static_cast<time_t *>(valuep) = ddi_get_time();
        return 0;
    case PPID:
        *static_cast<pid_t *>(valuep) = g_cur_cred ? g_cur_cred->cr_pid : 0;
        return 0;
    case UCRED:
        *static_cast<cred_t **>(valuep) = g_cur_cred;
        return 0;
    default:
        return -1;
    }
}
