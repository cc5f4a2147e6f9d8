// "testmod": pushable test module.  Uppercases data going down, counts
// messages both ways, answers TESTMOD_IOC_COUNT; its read side queues
// with flow control.
#include <sys/stream.h>
#include <sys/ddi.h>
#include "testdrv.h"
#include "tdcommon.h"

#include <cctype>
#include <cerrno>
#include <cstring>

namespace {

struct testmod_st {
    int down, up;
};

int testmod_count;

int testmod_open(queue_t *q, dev_t *, int, int sflag, cred_t *)
{
    if (sflag != MODOPEN)
        return EINVAL;
    if (q->q_ptr)
        return 0;
    auto *st = static_cast<testmod_st *>(kmem_zalloc(sizeof(testmod_st), KM_SLEEP));
    q->q_ptr = WR(q)->q_ptr = st;
    ++testmod_count;
    qprocson(q);
    return 0;
}

int testmod_close(queue_t *q, int, cred_t *)
{
    qprocsoff(q);
    kmem_free(q->q_ptr, sizeof(testmod_st));
    q->q_ptr = WR(q)->q_ptr = nullptr;
    --testmod_count;
    return 0;
}

int testmod_wput(queue_t *q, mblk_t *mp)
{
    auto *st = static_cast<testmod_st *>(q->q_ptr);
    switch (mp->b_datap->db_type) {
    case M_DATA: {
        if (mp->b_datap->db_ref > 1) {  // shared data must not change under others
            mblk_t *c = copymsg(mp);
            freemsg(mp);
            if (!c)
                return 0;
            mp = c;
        }
        for (mblk_t *bp = mp; bp; bp = bp->b_cont)
            for (unsigned char *p = bp->b_rptr; p < bp->b_wptr; ++p)
                *p = static_cast<unsigned char>(std::toupper(*p));
        ++st->down;
        putnext(q, mp);
        return 0;
    }
    case M_IOCTL: {
        auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_rptr);
        if (ioc->ioc_cmd != TESTMOD_IOC_COUNT) {
            putnext(q, mp);
            return 0;
        }
        mblk_t *d = allocb(2 * sizeof(int), BPRI_MED);
        if (!d) {
            miocnak(q, mp, 0, ENOSR);
            return 0;
        }
        int v[2] = {st->down, st->up};
        std::memcpy(d->b_wptr, v, sizeof v);
        d->b_wptr += sizeof v;
        freemsg(mp->b_cont);
        mp->b_cont = d;
        miocack(q, mp, sizeof v, 0);
        return 0;
    }
    case M_FLUSH:
        if (*mp->b_rptr & FLUSHW)
            flushq(q, FLUSHDATA);
        putnext(q, mp);
        return 0;
    default:
        ++st->down;
        putnext(q, mp);
        return 0;
    }
}

int testmod_rput(queue_t *q, mblk_t *mp)
{
    auto *st = static_cast<testmod_st *>(q->q_ptr);
    unsigned char t = mp->b_datap->db_type;
    if (t == M_FLUSH) {
        if (*mp->b_rptr & FLUSHR)
            flushq(q, FLUSHDATA);
        putnext(q, mp);
        return 0;
    }
    ++st->up;
    if (t >= QPCTL)
        putnext(q, mp);
    else
        putq(q, mp);
    return 0;
}

struct module_info testmod_minfo = {0x544d, "testmod", 0, INFPSZ, 4096, 512};
struct qinit testmod_rinit = {testmod_rput, td_pass_srv, testmod_open, testmod_close, nullptr, &testmod_minfo, nullptr};
struct qinit testmod_winit = {testmod_wput, nullptr, nullptr, nullptr, nullptr, &testmod_minfo, nullptr};

}  // namespace

struct streamtab testmod_info = {&testmod_rinit, &testmod_winit, nullptr, nullptr};

void testmod_init() { testmod_count = 0; }

extern "C" int sh_test_testmod_instances(void) { return testmod_count; }
