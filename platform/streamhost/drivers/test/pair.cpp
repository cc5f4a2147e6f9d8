// "pair": two minors wired together.  What one side writes, the other
// reads; the close of one hangs up the other.
#include <sys/stream.h>
#include <sys/ddi.h>
#include "testdrv.h"
#include "tdcommon.h"

#include <cerrno>

namespace {

struct pair_st {
    minor_t  minor;
    queue_t *rq;
};

pair_st *pair_sides[2];
int pair_streams;

pair_st *other(const pair_st *st) { return pair_sides[st->minor ^ 1]; }

int pair_open(queue_t *q, dev_t *devp, int, int sflag, cred_t *)
{
    if (sflag != 0)
        return ENXIO;  // neither a module nor a clone device
    if (q->q_ptr)
        return 0;
    minor_t m = getminor(*devp);
    if (m > 1)
        return ENXIO;
    auto *st = static_cast<pair_st *>(kmem_zalloc(sizeof(pair_st), KM_SLEEP));
    st->minor = m;
    st->rq = q;
    q->q_ptr = WR(q)->q_ptr = st;
    pair_sides[m] = st;
    ++pair_streams;
    qprocson(q);
    return 0;
}

int pair_close(queue_t *q, int, cred_t *)
{
    auto *st = static_cast<pair_st *>(q->q_ptr);
    qprocsoff(q);
    pair_sides[st->minor] = nullptr;
    if (pair_st *o = other(st))
        putnextctl(o->rq, M_HANGUP);
    kmem_free(st, sizeof *st);
    --pair_streams;
    return 0;
}

int pair_wput(queue_t *q, mblk_t *mp)
{
    switch (mp->b_datap->db_type) {
    case M_DATA:
    case M_PROTO:
    case M_PCPROTO:
    case M_PASSFP:
        putq(q, mp);
        break;
    case M_FLUSH:
        td_flush_at_end(q, mp);
        break;
    case M_IOCTL:
        miocnak(q, mp, 0, EINVAL);
        break;
    default:
        freemsg(mp);
        break;
    }
    return 0;
}

int pair_wsrv(queue_t *q)
{
    return td_forward_srv(q, [](queue_t *self) {
        pair_st *o = other(static_cast<pair_st *>(self->q_ptr));
        return o ? o->rq : nullptr;  // nobody on the other side: dropped
    });
}

// Back-enabled when the reader above drained: the other side may write.
int pair_rsrv(queue_t *q)
{
    auto *st = static_cast<pair_st *>(q->q_ptr);
    if (pair_st *o = other(st))
        qenable(WR(o->rq));
    return 0;
}

struct module_info pair_minfo = {0x5041, "pair", 0, INFPSZ, 8192, 1024};
struct qinit pair_rinit = {td_pass_put, pair_rsrv, pair_open, pair_close, nullptr, &pair_minfo, nullptr};
struct qinit pair_winit = {pair_wput, pair_wsrv, nullptr, nullptr, nullptr, &pair_minfo, nullptr};

}  // namespace

struct streamtab pair_info = {&pair_rinit, &pair_winit, nullptr, nullptr};

void pair_init()
{
    pair_sides[0] = pair_sides[1] = nullptr;
    pair_streams = 0;
}

extern "C" int sh_test_pair_open_streams(void) { return pair_streams; }
