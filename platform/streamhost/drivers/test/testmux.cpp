// "testmux": test multiplexor.  Each upper stream sends its data down the
// stream it linked last (or the one it selected); data from a lower stream
// goes up the upper stream that linked it.
#include <sys/stream.h>
#include <sys/ddi.h>
#include "testdrv.h"
#include "tdcommon.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr int tmux_nupper = 64;
constexpr int tmux_nlink = 64;

struct tmux_upper {
    minor_t  minor;
    queue_t *rq;
    int      sel;  // mux id data goes to, 0 none
};

struct tmux_link {
    int         muxid;   // 0: free slot
    queue_t    *lwq;     // lower write queue (l_qbot)
    tmux_upper *owner;
};

tmux_upper *tmux_uppers[tmux_nupper];
tmux_link   tmux_links[tmux_nlink];
int tmux_streams;

tmux_link *link_by_id(int muxid)
{
    if (muxid == 0)
        return nullptr;
    for (auto &l : tmux_links)
        if (l.muxid == muxid)
            return &l;
    return nullptr;
}

int tmux_open(queue_t *q, dev_t *devp, int, int sflag, cred_t *)
{
    if (sflag != CLONEOPEN)
        return q->q_ptr ? 0 : ENXIO;
    minor_t m;
    for (m = 0; m < tmux_nupper && tmux_uppers[m]; ++m) {
    }
    if (m == tmux_nupper)
        return ENXIO;
    auto *up = static_cast<tmux_upper *>(kmem_zalloc(sizeof(tmux_upper), KM_SLEEP));
    up->minor = m;
    up->rq = q;
    q->q_ptr = WR(q)->q_ptr = up;
    tmux_uppers[m] = up;
    *devp = makedevice(getmajor(*devp), m);
    ++tmux_streams;
    qprocson(q);
    return 0;
}

int tmux_close(queue_t *q, int, cred_t *)
{
    auto *up = static_cast<tmux_upper *>(q->q_ptr);
    qprocsoff(q);
    for (auto &l : tmux_links)
        if (l.owner == up)
            l.owner = nullptr;  // a persistent link outlives its upper stream
    tmux_uppers[up->minor] = nullptr;
    kmem_free(up, sizeof *up);
    --tmux_streams;
    return 0;
}

void tmux_ioctl(queue_t *q, mblk_t *mp)
{
    auto *up = static_cast<tmux_upper *>(q->q_ptr);
    auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_rptr);
    bool has_linkblk = mp->b_cont && MBLKL(mp->b_cont) >= sizeof(struct linkblk);
    switch (ioc->ioc_cmd) {
    case I_LINK:
    case I_PLINK: {
        if (!has_linkblk) {
            miocnak(q, mp, 0, EINVAL);
            return;
        }
        auto *lb = reinterpret_cast<struct linkblk *>(mp->b_cont->b_rptr);
        tmux_link *l = link_by_id(0);
        for (auto &s : tmux_links)
            if (s.muxid == 0) {
                l = &s;
                break;
            }
        if (!l) {
            miocnak(q, mp, 0, ENOSPC);
            return;
        }
        l->muxid = lb->l_index;
        l->lwq = lb->l_qbot;
        l->owner = up;
        l->lwq->q_ptr = RD(l->lwq)->q_ptr = l;
        up->sel = l->muxid;
        miocack(q, mp, 0, 0);
        return;
    }
    case I_UNLINK:
    case I_PUNLINK: {
        if (!has_linkblk) {
            miocnak(q, mp, 0, EINVAL);
            return;
        }
        auto *lb = reinterpret_cast<struct linkblk *>(mp->b_cont->b_rptr);
        tmux_link *l = link_by_id(lb->l_index);
        if (!l) {
            miocnak(q, mp, 0, EINVAL);
            return;
        }
        flushq(RD(l->lwq), FLUSHALL);
        l->lwq->q_ptr = RD(l->lwq)->q_ptr = nullptr;
        for (auto *u : tmux_uppers)
            if (u && u->sel == l->muxid)
                u->sel = 0;
        *l = tmux_link{};
        miocack(q, mp, 0, 0);
        return;
    }
    case TESTMUX_IOC_SELECT: {
        int id = 0;
        if (mp->b_cont && MBLKL(mp->b_cont) >= sizeof id)
            std::memcpy(&id, mp->b_cont->b_rptr, sizeof id);
        if (!link_by_id(id)) {
            miocnak(q, mp, 0, ENXIO);
            return;
        }
        up->sel = id;
        miocack(q, mp, 0, 0);
        return;
    }
    case TESTMUX_IOC_NLINKS: {
        int n = 0;
        for (auto &l : tmux_links)
            n += l.muxid != 0;
        miocack(q, mp, 0, n);
        return;
    }
    default:
        miocnak(q, mp, 0, EINVAL);
        return;
    }
}

int tmux_uwput(queue_t *q, mblk_t *mp)
{
    switch (mp->b_datap->db_type) {
    case M_IOCTL:
        tmux_ioctl(q, mp);
        break;
    case M_FLUSH:
        td_flush_at_end(q, mp);
        break;
    case M_DATA:
    case M_PROTO:
    case M_PCPROTO:
        putq(q, mp);
        break;
    default:
        freemsg(mp);
        break;
    }
    return 0;
}

int tmux_uwsrv(queue_t *q)
{
    return td_forward_srv(q, [](queue_t *self) {
        tmux_link *l = link_by_id(static_cast<tmux_upper *>(self->q_ptr)->sel);
        return l ? l->lwq : nullptr;
    });
}

// Back-enabled when the upper reader drained: lowers may send again.
int tmux_ursrv(queue_t *q)
{
    auto *up = static_cast<tmux_upper *>(q->q_ptr);
    for (auto &l : tmux_links)
        if (l.muxid && l.owner == up)
            qenable(RD(l.lwq));
    return 0;
}

int tmux_lrput(queue_t *q, mblk_t *mp)
{
    if (!q->q_ptr) {
        freemsg(mp);
        return 0;
    }
    switch (mp->b_datap->db_type) {
    case M_DATA:
    case M_PROTO:
    case M_PCPROTO:
        putq(q, mp);
        break;
    default:
        freemsg(mp);  // flushes, hang-ups, ioctl answers of the lower stream
        break;
    }
    return 0;
}

int tmux_lrsrv(queue_t *q)
{
    return td_forward_srv(q, [](queue_t *self) {
        auto *l = static_cast<tmux_link *>(self->q_ptr);
        return l && l->owner ? l->owner->rq : nullptr;
    });
}

// Back-enabled when the lower stream drained: the owner may send again.
int tmux_lwsrv(queue_t *q)
{
    auto *l = static_cast<tmux_link *>(q->q_ptr);
    if (l && l->owner)
        qenable(WR(l->owner->rq));
    return 0;
}

struct module_info tmux_minfo = {0x5458, "testmux", 0, INFPSZ, 8192, 1024};
struct qinit tmux_urinit = {td_pass_put, tmux_ursrv, tmux_open, tmux_close, nullptr, &tmux_minfo, nullptr};
struct qinit tmux_uwinit = {tmux_uwput, tmux_uwsrv, nullptr, nullptr, nullptr, &tmux_minfo, nullptr};
struct qinit tmux_lrinit = {tmux_lrput, tmux_lrsrv, nullptr, nullptr, nullptr, &tmux_minfo, nullptr};
struct qinit tmux_lwinit = {td_pass_put, tmux_lwsrv, nullptr, nullptr, nullptr, &tmux_minfo, nullptr};

}  // namespace

struct streamtab testmux_info = {&tmux_urinit, &tmux_uwinit, &tmux_lrinit, &tmux_lwinit};

void testmux_init()
{
    std::memset(tmux_uppers, 0, sizeof tmux_uppers);
    for (auto &l : tmux_links)
        l = tmux_link{};
    tmux_streams = 0;
}

extern "C" int sh_test_testmux_open_streams(void) { return tmux_streams; }

extern "C" int sh_test_testmux_links(void)
{
    int n = 0;
    for (auto &l : tmux_links)
        n += l.muxid != 0;
    return n;
}
