// ioctls at the stream head, and multiplexor links.
#include "internal.h"

#include <sys/cmn_err_rate.h>
#include <sys/debug.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace sh {

namespace {

constexpr int default_ioc_ms = 15000;
unsigned g_ioc_id = 0;
int g_muxid = 0;

mblk_t *make_ioctl(int cmd, cred_t *cr, const void *data, size_t len, unsigned *id)
{
    AllocExempt user;
    mblk_t *mp = allocb(sizeof(struct iocblk), BPRI_HI);
    if (!mp)
        return nullptr;
    mp->b_datap->db_type = M_IOCTL;
    auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_wptr);
    std::memset(ioc, 0, sizeof *ioc);
    ioc->ioc_cmd = cmd;
    ioc->ioc_cr = cred_attach(mp->b_datap, cr);  // valid while a driver holds the message
    ioc->ioc_id = *id = ++g_ioc_id;
    ioc->ioc_count = static_cast<unsigned>(len);
    mp->b_wptr += sizeof *ioc;
    if (len) {
        mblk_t *d = allocb(len, BPRI_HI);
        if (!d) {
            freemsg(mp);
            return nullptr;
        }
        std::memcpy(d->b_wptr, data, len);
        d->b_wptr += len;
        mp->b_cont = d;
    }
    return mp;
}

// The reply's data: up to ioc_count bytes of b_cont.
std::vector<uint8_t> reply_data(mblk_t *mp)
{
    auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_rptr);
    std::vector<uint8_t> out;
    size_t left = ioc->ioc_count;
    for (mblk_t *bp = mp->b_cont; bp && left; bp = bp->b_cont) {
        size_t n = std::min(MBLKL(bp), left);
        out.insert(out.end(), bp->b_rptr, bp->b_rptr + n);
        left -= n;
    }
    return out;
}

void complete_front(Head *h, int error, int rval, const void *data, size_t len)
{
    PendingIoc *p = h->iocq.front();
    h->iocq.pop_front();
    h->ioc_active = false;
    if (p->timer)
        timer_cancel(p->timer);
    if (error)
        note_ioctl(h, p->req.tag, error, -1, nullptr, 0);
    else
        note_ioctl(h, p->req.tag, 0, rval, data, len);
    delete p;
}

void ioc_timeout(Head *h, unsigned id)
{
    if (!h->ioc_active || h->iocq.empty() || h->iocq.front()->id != id)
        return;
    PendingIoc *p = h->iocq.front();
    p->timer = 0;
    int cmd = p->req.cmd == I_STR ? p->req.ic_cmd : p->req.cmd;
    int ms = p->req.timeout_ms > 0 ? p->req.timeout_ms : default_ioc_ms;
    // any user may send ioctls nobody answers, on as many streams as it holds
    static log_rate unanswered;
    if (cmn_err_admit(&unanswered, "streamhost", "unanswered ioctls"))
        cmn_err(CE_WARN, "streamhost: ioctl 0x%x not answered in %d ms: it fails with ETIME\n",
                static_cast<unsigned>(cmd), ms);
    complete_front(h, ETIME, 0, nullptr, 0);  // a late answer is dropped
    head_ioc_next(h);
}

// Why an operation that sends down the stream fails, 0 if it may go.
int put_error(Head *h)
{
    if (h->hungup || (h->is_pipe && !h->peer))
        return h->is_pipe ? EPIPE : ENXIO;
    return h->werror ? h->werror : h->rerror;  // a stream in error refuses ioctls
}

// Ioctls the head answers itself.  Returns true when done (result set).
bool head_local(Head *h, PendingIoc *p, int *err, int *rval, std::vector<uint8_t> *out)
{
    const IocReq &r = p->req;
    *err = 0;
    *rval = 0;
    switch (r.cmd) {
    case I_PUSH:
        if ((*err = put_error(h)) == 0)
            *err = stream_push(h, p->name.c_str(), h->oflag, &p->cr);
        return true;
    case I_POP:
        *err = stream_pop(h, &p->cr);
        return true;
    case I_LOOK:
        if (h->pairs.size() > 1 && h->pairs[1]->kind == PairKind::module) {
            const std::string &n = h->pairs[1]->mod->name;
            out->assign(n.begin(), n.end());
            out->push_back(0);
        } else {
            *err = EINVAL;
        }
        return true;
    case I_FIND:
        if (!module_find(p->name)) {
            *err = EINVAL;
            return true;
        }
        for (QPair *q : h->pairs)
            if (q->kind == PairKind::module && q->mod->name == p->name)
                *rval = 1;
        return true;
    case I_LIST: {
        int n = 0;
        for (QPair *q : h->pairs) {
            const std::string *name = q->kind == PairKind::module ? &q->mod->name
                                      : q->kind == PairKind::driver ? &q->drv->name : nullptr;
            if (!name)
                continue;
            char slot[FMNAMESZ + 1] = {};
            std::strncpy(slot, name->c_str(), FMNAMESZ);
            out->insert(out->end(), slot, slot + sizeof slot);
            ++n;
        }
        *rval = n;
        return true;
    }
    case I_FLUSH:
        if (r.arg & ~FLUSHRW || !(r.arg & FLUSHRW)) {
            *err = EINVAL;
            return true;
        }
        if (r.arg & FLUSHR)
            flushq(h->hrq(), FLUSHDATA);
        if (!put_error(h))
            putnextctl1(h->hwq(), M_FLUSH, r.arg);
        return true;
    case I_SRDOPT: {
        int mode = r.arg & RMODEMASK, prot = r.arg & RPROTMASK;
        if (mode == RMODEMASK || (prot && prot != RPROTDAT && prot != RPROTDIS && prot != RPROTNORM)) {
            *err = EINVAL;
            return true;
        }
        h->readopt = r.arg;
        return true;
    }
    case I_GRDOPT:
        *rval = h->readopt;
        return true;
    case I_NREAD: {
        int bytes = static_cast<int>(head_nread(h));
        *rval = static_cast<int>(head_nmsgs(h));
        out->resize(sizeof bytes);
        std::memcpy(out->data(), &bytes, sizeof bytes);
        return true;
    }
    case I_CANPUT:
        if (r.arg < 0 || r.arg > 255) {
            *err = EINVAL;
            return true;
        }
        *rval = bcanputnext(h->hwq(), static_cast<unsigned char>(r.arg));
        return true;
    case I_LINK:
    case I_PLINK: {
        int id = 0;
        if ((*err = put_error(h)) == 0)
            *err = mux_link(h, r.lower, r.cmd == I_PLINK, &p->cr, &id);
        *rval = id;
        return true;
    }
    case I_UNLINK:
    case I_PUNLINK:
        *err = mux_unlink(h, r.arg, r.cmd == I_PUNLINK, &p->cr);
        return true;
    case I_STR:
        // A link ioctl carries queue pointers only the head may make: a
        // caller's own would reach a multiplexor as real ones.
        if (r.ic_cmd == I_LINK || r.ic_cmd == I_PLINK || r.ic_cmd == I_UNLINK || r.ic_cmd == I_PUNLINK) {
            *err = EINVAL;
            return true;
        }
        return false;
    case I_SETSIG:
    case I_GETSIG:
    case I_PEEK:
    case I_FDINSERT:
    case I_SENDFD:
    case I_RECVFD:
    case I_SWROPT:
    case I_GWROPT:
    case I_FLUSHBAND:
    case I_CKBAND:
    case I_GETBAND:
    case I_ATMARK:
    case I_SETCLTIME:
    case I_GETCLTIME:
        *err = EINVAL;  // the front-end's business, or not offered
        return true;
    default:
        return false;
    }
}

// Send an ioctl of our own down the stream and let the scheduler settle
// until it is answered.  ETIME if nobody answers without time passing.
int internal_ioctl(Head *h, int cmd, const void *data, size_t len, cred_t *cr, int *rval)
{
    InternalIoc w{};
    mblk_t *mp = make_ioctl(cmd, cr, data, len, &w.id);
    if (!mp)
        return ENOSR;
    h->internal_iocs.push_back(&w);
    putnext(h->hwq(), mp);
    sched_settle([&w] { return w.done; });
    auto &v = h->internal_iocs;
    v.erase(std::remove(v.begin(), v.end(), &w), v.end());
    if (!w.done) {
        static log_rate unanswered;  // a user links and unlinks as often as it likes
        if (cmn_err_admit(&unanswered, "streamhost", "unanswered multiplexor ioctls"))
            cmn_err(CE_WARN, "streamhost: multiplexor ioctl %#x not answered\n", static_cast<unsigned>(cmd));
        return ETIME;
    }
    if (rval)
        *rval = w.rval;
    return w.error;
}

// Would linking lower under upper make a loop?  upper must not be below lower.
bool below(Head *upper, Head *lower)
{
    for (Link *l : g_links)
        if (l->upper == lower && (l->lower == upper || below(upper, l->lower)))
            return true;
    return false;
}

void restore_lower(Head *lower)
{
    QPair *hp = lower->pairs[0];
    pair_set_qinit(hp, &head_rinit, &head_winit);
    for (queue_t *q : {hp->rq(), hp->wq()}) {
        q->q_ptr = nullptr;
        q->q_flag &= ~QMUXLOWER;
        sched_forget(q);
    }
    qprocson(hp->rq());
    lower->linked_under = nullptr;
    if (hp->rq()->q_first)
        note_readable(lower);
}

void forget_link(Link *l)
{
    g_links.erase(std::remove(g_links.begin(), g_links.end(), l), g_links.end());
    Head *lower = l->lower;
    delete l;
    restore_lower(lower);
}

int unlink_one(Head *via, Link *l, cred_t *cr, bool force)
{
    struct linkblk lb{};
    lb.l_qtop = l->persistent ? nullptr : via->pairs.back()->wq();
    lb.l_qbot = l->lower->pairs[0]->wq();
    lb.l_index = l->muxid;
    int err = internal_ioctl(via, l->persistent ? I_PUNLINK : I_UNLINK, &lb, sizeof lb, cr, nullptr);
    if (err && !force)
        return err;
    Head *lower = l->lower;
    forget_link(l);
    if (lower->fe_closed)
        head_destroy(lower);
    return 0;
}

}  // namespace

void head_ioctl(Head *h, const IocReq &req)
{
    if (!h || h->fe_closed)
        return;
    auto *p = new PendingIoc();
    p->req = req;
    if (req.data && req.len)
        p->data.assign(static_cast<const uint8_t *>(req.data), static_cast<const uint8_t *>(req.data) + req.len);
    p->req.data = nullptr;
    if (req.name)
        p->name = req.name;
    p->req.name = nullptr;
    p->cr.cr_uid = req.cred.uid;
    p->cr.cr_gid = req.cred.gid;
    p->cr.cr_ruid = req.cred.ruid;
    p->cr.cr_rgid = req.cred.rgid;
    p->cr.cr_pid = req.cred.pid;
    h->iocq.push_back(p);
    head_ioc_next(h);
}

void head_ioc_next(Head *h)
{
    if (h->ioc_in_next)
        return;
    h->ioc_in_next = true;
    while (!h->ioc_active && !h->iocq.empty() && !h->fe_closed) {
        PendingIoc *p = h->iocq.front();
        int err = 0, rval = 0;
        std::vector<uint8_t> out;
        if (h->linked_under) {
            complete_front(h, EINVAL, 0, nullptr, 0);
            continue;
        }
        if (head_local(h, p, &err, &rval, &out)) {
            complete_front(h, err, rval, out.data(), out.size());
            continue;
        }
        // I_STR or transparent: to the modules and the driver
        if ((err = put_error(h)) != 0) {
            complete_front(h, err, 0, nullptr, 0);
            continue;
        }
        int cmd = p->req.cmd == I_STR ? p->req.ic_cmd : p->req.cmd;
        mblk_t *mp = make_ioctl(cmd, &p->cr, p->data.data(), p->data.size(), &p->id);
        if (!mp) {
            complete_front(h, ENOSR, 0, nullptr, 0);
            continue;
        }
        h->ioc_active = true;
        int t = p->req.timeout_ms;
        if (t != -1) {
            unsigned id = p->id;
            int64_t ms = t > 0 ? t : default_ioc_ms;
            p->timer = timer_add(ms * 1000000, [h, id] { ioc_timeout(h, id); }, nullptr);
        }
        putnext(h->hwq(), mp);  // may be answered at once
    }
    h->ioc_in_next = false;
}

void head_rput_ioc(Head *h, mblk_t *mp)
{
    auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_rptr);
    unsigned char type = mp->b_datap->db_type;
    if (MBLKL(mp) < sizeof(struct iocblk)) {
        freemsg(mp);
        return;
    }
    for (InternalIoc *w : h->internal_iocs) {
        if (w->id == ioc->ioc_id && !w->done) {
            w->done = true;
            if (type == M_IOCACK) {
                w->rval = ioc->ioc_rval;
            } else {
                w->error = type == M_IOCNAK && ioc->ioc_error ? ioc->ioc_error : EINVAL;
            }
            freemsg(mp);
            return;
        }
    }
    if (!h->ioc_active || h->iocq.empty() || h->iocq.front()->id != ioc->ioc_id) {
        freemsg(mp);  // late or unknown: its ioctl is over
        return;
    }
    if (type == M_IOCACK) {
        std::vector<uint8_t> data = reply_data(mp);
        int rval = ioc->ioc_rval;
        freemsg(mp);
        complete_front(h, 0, rval, data.data(), data.size());
    } else if (type == M_IOCNAK) {
        int err = ioc->ioc_error ? ioc->ioc_error : EINVAL;
        freemsg(mp);
        complete_front(h, err, 0, nullptr, 0);
    } else {
        // M_COPYIN/M_COPYOUT: arguments are copied in before the ioctl is
        // sent, so a driver asking for a copy is told it failed.
        auto *cp = reinterpret_cast<struct copyresp *>(mp->b_rptr);
        cp->cp_rval = reinterpret_cast<char *>(1);
        freemsg(mp->b_cont);
        mp->b_cont = nullptr;
        mp->b_datap->db_type = M_IOCDATA;
        complete_front(h, EINVAL, 0, nullptr, 0);
        putnext(h->hwq(), mp);
    }
    head_ioc_next(h);
}

// ---- multiplexor links ----

int mux_link(Head *upper, Head *lower, bool persistent, cred_t *cr, int *muxid)
{
    Driver *d = upper->drv;
    if (!d || !d->st->st_muxrinit || !d->st->st_muxwinit)
        return EINVAL;
    if (!lower || lower == upper || lower->fe_closed || lower->linked_under || lower->closing)
        return EINVAL;
    if (lower->drv == d || below(upper, lower))
        return EINVAL;
    // upper: the stream that made the link (for I_PLINK cleared when it closes)
    auto *l = new Link{++g_muxid, upper, lower, d, persistent};
    QPair *hp = lower->pairs[0];
    pair_set_qinit(hp, d->st->st_muxrinit, d->st->st_muxwinit);
    for (queue_t *q : {hp->rq(), hp->wq()}) {
        q->q_ptr = nullptr;
        q->q_flag |= QMUXLOWER;
    }
    qprocson(hp->rq());
    lower->linked_under = l;
    g_links.push_back(l);
    note_forget(lower);

    struct linkblk lb{};
    lb.l_qtop = persistent ? nullptr : upper->pairs.back()->wq();
    lb.l_qbot = hp->wq();
    lb.l_index = l->muxid;
    int err = internal_ioctl(upper, persistent ? I_PLINK : I_LINK, &lb, sizeof lb, cr, nullptr);
    if (err) {
        forget_link(l);
        return err;
    }
    // what arrived before the link now belongs to the multiplexor
    if (hp->rq()->q_first)
        qenable(hp->rq());
    *muxid = lb.l_index;
    return 0;
}

int mux_unlink(Head *upper, int muxid, bool persistent, cred_t *cr)
{
    std::vector<Link *> todo;
    for (Link *l : g_links) {
        if (l->persistent != persistent)
            continue;
        if (muxid != MUXID_ALL && l->muxid != muxid)
            continue;
        bool mine = persistent ? l->drv == upper->drv : l->upper == upper;
        if (mine)
            todo.push_back(l);
    }
    if (todo.empty())
        return EINVAL;
    int first_err = 0;
    for (Link *l : todo) {
        int err = unlink_one(upper, l, cr, false);
        if (err && !first_err)
            first_err = err;
    }
    return first_err;
}

void mux_drop(Link *l) { forget_link(l); }

void mux_unlink_all_of(Head *upper)
{
    std::vector<Link *> todo;
    for (Link *l : g_links) {
        if (l->upper != upper)
            continue;
        if (l->persistent)
            l->upper = nullptr;  // stays linked to the driver
        else
            todo.push_back(l);
    }
    for (Link *l : todo)
        unlink_one(upper, l, &upper->cred, true);
}

}  // namespace sh
