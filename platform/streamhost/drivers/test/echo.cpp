// "echo": clone test driver.  What is written comes back up, through the
// driver's write and read queues so that flow control works both ways.
#include <sys/stream.h>
#include <sys/ddi.h>
#include "testdrv.h"
#include "tdcommon.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr minor_t echo_nminor = 256;
constexpr minor_t echo_first_clone = 2;

struct echo_st {
    minor_t      minor;
    int          stopped;
    queue_t     *rq;
    mblk_t      *delayed;    // ioctl to answer later
    timeout_id_t delay_tid;
};

echo_st *echo_minors[echo_nminor];
int echo_streams;

int echo_open(queue_t *q, dev_t *devp, int, int sflag, cred_t *)
{
    if (sflag == MODOPEN)
        return EINVAL;
    if (q->q_ptr)
        return 0;  // another open of the same stream
    minor_t m;
    if (sflag == CLONEOPEN) {
        for (m = echo_first_clone; m < echo_nminor && echo_minors[m]; ++m) {
        }
        if (m == echo_nminor)
            return ENXIO;
    } else {
        m = getminor(*devp);
        if (m >= echo_nminor || echo_minors[m])
            return ENXIO;
    }
    auto *st = static_cast<echo_st *>(kmem_zalloc(sizeof(echo_st), KM_SLEEP));
    st->minor = m;
    st->rq = q;
    q->q_ptr = WR(q)->q_ptr = st;
    echo_minors[m] = st;
    *devp = makedevice(getmajor(*devp), m);
    ++echo_streams;
    qprocson(q);
    return 0;
}

int echo_close(queue_t *q, int, cred_t *)
{
    auto *st = static_cast<echo_st *>(q->q_ptr);
    qprocsoff(q);
    if (st->delayed) {
        quntimeout(WR(q), st->delay_tid);
        freemsg(st->delayed);
    }
    echo_minors[st->minor] = nullptr;
    q->q_ptr = WR(q)->q_ptr = nullptr;
    kmem_free(st, sizeof *st);
    --echo_streams;
    return 0;
}

void echo_delayed(void *arg)
{
    auto *st = static_cast<echo_st *>(arg);
    mblk_t *mp = st->delayed;
    st->delayed = nullptr;
    auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_rptr);
    int ticks = ioc->ioc_rval;
    freemsg(mp->b_cont);
    mp->b_cont = nullptr;
    // the caller's credentials are still good, even if the caller gave up
    if (drv_priv(ioc->ioc_cr) != 0)
        miocnak(WR(st->rq), mp, 0, EPERM);
    else
        miocack(WR(st->rq), mp, 0, ticks);
}

int ioc_int(mblk_t *mp, int i, int dflt)
{
    auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_rptr);
    size_t off = static_cast<size_t>(i) * sizeof(int);
    if (!mp->b_cont || ioc->ioc_count < off + sizeof(int) || MBLKL(mp->b_cont) < off + sizeof(int))
        return dflt;
    int v;
    std::memcpy(&v, mp->b_cont->b_rptr + off, sizeof v);
    return v;
}

void echo_ioctl(queue_t *q, mblk_t *mp)
{
    auto *st = static_cast<echo_st *>(q->q_ptr);
    auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_rptr);
    int cmd = ioc->ioc_cmd;
    // transparent codes of type 'E' (_IOWR('E', n, size)) behave as ACKDATA
    if (((static_cast<unsigned>(cmd) >> 8) & 0xff) == 'E')
        cmd = ECHO_IOC_ACKDATA;
    switch (cmd) {
    case ECHO_IOC_ACKDATA: {
        size_t left = ioc->ioc_count;
        for (mblk_t *bp = mp->b_cont; bp && left; bp = bp->b_cont)
            for (unsigned char *p = bp->b_rptr; p < bp->b_wptr && left; ++p, --left)
                ++*p;
        miocack(q, mp, static_cast<int>(ioc->ioc_count), static_cast<int>(ioc->ioc_count));
        return;
    }
    case ECHO_IOC_NAK:
        miocnak(q, mp, 0, ioc_int(mp, 0, EPERM));
        return;
    case ECHO_IOC_NOANSWER:
        freemsg(mp);
        return;
    case ECHO_IOC_STOP: {
        int hi = ioc_int(mp, 0, -1), lo = ioc_int(mp, 1, -1);
        st->stopped = 1;
        if (hi >= 0 && lo >= 0) {
            q->q_hiwat = static_cast<size_t>(hi);
            q->q_lowat = static_cast<size_t>(lo);
        }
        miocack(q, mp, 0, 0);
        return;
    }
    case ECHO_IOC_START:
        st->stopped = 0;
        qenable(q);
        miocack(q, mp, 0, 0);
        return;
    case ECHO_IOC_HANGUP:
        miocack(q, mp, 0, 0);
        putnextctl(RD(q), M_HANGUP);
        return;
    case ECHO_IOC_ERROR: {
        int r = ioc_int(mp, 0, EIO), w = ioc_int(mp, 1, r);
        miocack(q, mp, 0, 0);
        putnextctl2(RD(q), M_ERROR, r, w);
        return;
    }
    case ECHO_IOC_SETOPTS: {
        int hi = ioc_int(mp, 0, 1024), lo = ioc_int(mp, 1, 256);
        miocack(q, mp, 0, 0);
        mblk_t *so = allocb(sizeof(struct stroptions), BPRI_MED);
        if (!so)
            return;
        so->b_datap->db_type = M_SETOPTS;
        auto *opt = reinterpret_cast<struct stroptions *>(so->b_wptr);
        std::memset(opt, 0, sizeof *opt);
        opt->so_flags = SO_HIWAT | SO_LOWAT;
        opt->so_hiwat = static_cast<size_t>(hi);
        opt->so_lowat = static_cast<size_t>(lo);
        so->b_wptr += sizeof *opt;
        putnext(RD(q), so);
        return;
    }
    case ECHO_IOC_DELAYED:
        if (st->delayed) {
            miocnak(q, mp, 0, EBUSY);
            return;
        }
        ioc->ioc_rval = ioc_int(mp, 0, 1);
        st->delayed = mp;
        st->delay_tid = qtimeout(q, echo_delayed, st, ioc->ioc_rval);
        return;
    case ECHO_IOC_FLUSHUP:
        miocack(q, mp, 0, 0);
        putnextctl1(RD(q), M_FLUSH, FLUSHR);
        return;
    default:
        miocnak(q, mp, 0, EINVAL);
        return;
    }
}

int echo_wput(queue_t *q, mblk_t *mp)
{
    switch (mp->b_datap->db_type) {
    case M_DATA:
    case M_PROTO:
    case M_PASSFP:
        putq(q, mp);
        break;
    case M_PCPROTO:
        qreply(q, mp);
        break;
    case M_FLUSH:
        td_flush_at_end(q, mp);
        break;
    case M_IOCTL:
        echo_ioctl(q, mp);
        break;
    default:
        freemsg(mp);
        break;
    }
    return 0;
}

int echo_wsrv(queue_t *q)
{
    auto *st = static_cast<echo_st *>(q->q_ptr);
    if (st->stopped)
        return 0;
    queue_t *rq = RD(q);
    mblk_t *mp;
    while ((mp = getq(q))) {
        if (!canput(rq)) {
            putbq(q, mp);
            break;
        }
        putq(rq, mp);
    }
    return 0;
}

int echo_rsrv(queue_t *q)
{
    td_pass_srv(q);
    if (WR(q)->q_first)
        qenable(WR(q));
    return 0;
}

struct module_info echo_minfo = {0x4543, "echo", 0, INFPSZ, 8192, 1024};
struct qinit echo_rinit = {td_pass_put, echo_rsrv, echo_open, echo_close, nullptr, &echo_minfo, nullptr};
struct qinit echo_winit = {echo_wput, echo_wsrv, nullptr, nullptr, nullptr, &echo_minfo, nullptr};

}  // namespace

struct streamtab echo_info = {&echo_rinit, &echo_winit, nullptr, nullptr};

void echo_init()
{
    std::memset(echo_minors, 0, sizeof echo_minors);
    echo_streams = 0;
}

extern "C" int sh_test_echo_open_streams(void) { return echo_streams; }
