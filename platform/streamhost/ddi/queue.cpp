// Queues: putq/getq with water marks and back-enabling, flow-control
// tests, put/putnext, control messages.
#include "../engine/internal.h"

#include <sys/debug.h>

#include <cerrno>
#include <cstring>

using namespace sh;

namespace {

QPriv *priv(queue_t *q) { return static_cast<QPriv *>(q->q_priv); }

bool is_hipri(const mblk_t *mp) { return mp->b_datap->db_type >= QPCTL; }

size_t msg_bytes(const mblk_t *mp)
{
    size_t n = 0;
    for (; mp; mp = mp->b_cont)
        n += MBLKL(mp);
    return n;
}

void update_full(queue_t *q)
{
    if (q->q_count >= q->q_hiwat && q->q_hiwat > 0)
        q->q_flag |= QFULL;
    else
        q->q_flag &= ~QFULL;
}

// The nearest queue behind q that has a service procedure.
void back_enable(queue_t *q)
{
    for (queue_t *p = priv(q)->prev; p; p = priv(p)->prev) {
        if (p->q_qinfo && p->q_qinfo->qi_srvp) {
            qenable(p);
            return;
        }
    }
}

void account_in(queue_t *q, mblk_t *mp)
{
    if (is_hipri(mp))
        return;
    size_t n = msg_bytes(mp);
    if (mp->b_band == 0) {
        q->q_count += n;
        update_full(q);
    } else {
        priv(q)->band(mp->b_band).count += n;
    }
}

// After bytes left q: clear QFULL and back-enable a writer that waited.
void account_out(queue_t *q, mblk_t *mp)
{
    if (is_hipri(mp))
        return;
    size_t n = msg_bytes(mp);
    if (mp->b_band == 0) {
        q->q_count = q->q_count >= n ? q->q_count - n : 0;
        update_full(q);
        if ((q->q_flag & QWANTW) && (q->q_count < q->q_lowat || q->q_count == 0)) {
            q->q_flag &= ~QWANTW;
            back_enable(q);
        }
        return;
    }
    QPriv::Band &b = priv(q)->band(mp->b_band);
    b.count = b.count >= n ? b.count - n : 0;
    if (b.wantw && (b.count < q->q_lowat || b.count == 0)) {
        b.wantw = false;
        back_enable(q);
    }
}

void unlink_msg(queue_t *q, mblk_t *mp)
{
    if (mp->b_prev)
        mp->b_prev->b_next = mp->b_next;
    else
        q->q_first = mp->b_next;
    if (mp->b_next)
        mp->b_next->b_prev = mp->b_prev;
    else
        q->q_last = mp->b_prev;
    mp->b_next = mp->b_prev = nullptr;
}

void insert_before(queue_t *q, mblk_t *at, mblk_t *mp)
{
    if (!at) {  // tail
        mp->b_next = nullptr;
        mp->b_prev = q->q_last;
        if (q->q_last)
            q->q_last->b_next = mp;
        else
            q->q_first = mp;
        q->q_last = mp;
        return;
    }
    mp->b_next = at;
    mp->b_prev = at->b_prev;
    if (at->b_prev)
        at->b_prev->b_next = mp;
    else
        q->q_first = mp;
    at->b_prev = mp;
}

// Queue order: high priority, then bands high to low, band 0 last.
// Rank: larger goes first.
int rank(const mblk_t *mp) { return is_hipri(mp) ? 256 : mp->b_band; }

bool procs_on(queue_t *q) { return (q->q_flag & QPROCSON) != 0; }

}  // namespace

extern "C" {

int putq(queue_t *q, mblk_t *mp)
{
    int r = rank(mp);
    // after every message of equal or higher rank: the tail, unless the
    // tail ranks lower (no walk down a long queue of ordinary data)
    mblk_t *at = nullptr;
    if (q->q_last && rank(q->q_last) < r) {
        at = q->q_first;
        while (at && rank(at) >= r)
            at = at->b_next;
    }
    insert_before(q, at, mp);
    account_in(q, mp);
    if (is_hipri(mp)) {
        qenable(q);
    } else if (!(q->q_flag & QNOENB) && ((q->q_flag & QWANTR) || mp->b_band > 0)) {
        qenable(q);
    }
    return 1;
}

int putbq(queue_t *q, mblk_t *mp)
{
    int r = rank(mp);
    // before every message of equal or lower rank
    mblk_t *at = q->q_first;
    while (at && rank(at) > r)
        at = at->b_next;
    insert_before(q, at, mp);
    account_in(q, mp);
    return 1;
}

int insq(queue_t *q, mblk_t *emp, mblk_t *mp)
{
    int r = rank(mp);
    // order must hold: the message before must rank >= r, the one after <= r
    mblk_t *before = emp ? emp->b_prev : q->q_last;
    if ((before && rank(before) < r) || (emp && rank(emp) > r))
        return 0;
    insert_before(q, emp, mp);
    account_in(q, mp);
    if (is_hipri(mp) || (!(q->q_flag & QNOENB) && (q->q_flag & QWANTR)))
        qenable(q);
    return 1;
}

mblk_t *getq(queue_t *q)
{
    mblk_t *mp = q->q_first;
    if (!mp) {
        q->q_flag |= QWANTR;
        // an empty queue that refused a writer lets it go now
        if (q->q_flag & QWANTW) {
            q->q_flag &= ~QWANTW;
            back_enable(q);
        }
        return nullptr;
    }
    q->q_flag &= ~QWANTR;
    unlink_msg(q, mp);
    account_out(q, mp);
    return mp;
}

void rmvq(queue_t *q, mblk_t *mp)
{
    unlink_msg(q, mp);
    account_out(q, mp);
}

static bool flush_matches(const mblk_t *mp, int flag)
{
    if (flag == FLUSHALL)
        return true;
    switch (mp->b_datap->db_type) {
    case M_DATA: case M_PROTO: case M_PCPROTO: case M_DELAY:
        return true;
    default:
        return false;
    }
}

void flushband(queue_t *q, unsigned char band, int flag)
{
    mblk_t *mp = q->q_first;
    while (mp) {
        mblk_t *next = mp->b_next;
        bool in_band = band == 0 ? (!is_hipri(mp) && mp->b_band == 0) : mp->b_band == band;
        if (in_band && flush_matches(mp, flag)) {
            rmvq(q, mp);
            freemsg(mp);
        }
        mp = next;
    }
}

void flushq(queue_t *q, int flag)
{
    mblk_t *mp = q->q_first;
    while (mp) {
        mblk_t *next = mp->b_next;
        if (flush_matches(mp, flag)) {
            rmvq(q, mp);
            freemsg(mp);
        }
        mp = next;
    }
}

int qsize(const queue_t *q)
{
    int n = 0;
    for (const mblk_t *mp = q->q_first; mp; mp = mp->b_next)
        ++n;
    return n;
}

int bcanput(queue_t *q, unsigned char band)
{
    if (!q)
        return 0;
    // the first queue from here on that has a service procedure (or the end)
    while (!(q->q_qinfo && q->q_qinfo->qi_srvp) && q->q_next)
        q = q->q_next;
    if (band == 0) {
        if (q->q_flag & QFULL) {
            q->q_flag |= QWANTW;
            return 0;
        }
        return 1;
    }
    QPriv *qp = priv(q);
    QPriv::Band &b = qp->band(band);
    if (q->q_hiwat > 0 && b.count >= q->q_hiwat) {
        b.wantw = true;
        return 0;
    }
    return 1;
}

int canput(queue_t *q) { return bcanput(q, 0); }

int canputnext(queue_t *q) { return q->q_next ? bcanput(q->q_next, 0) : 1; }

int bcanputnext(queue_t *q, unsigned char band) { return q->q_next ? bcanput(q->q_next, band) : 1; }

void qenable(queue_t *q)
{
    if (!q->q_qinfo || !q->q_qinfo->qi_srvp || (q->q_flag & QENAB))
        return;
    q->q_flag |= QENAB;
    sched_enable(q);
}

void noenable(queue_t *q) { q->q_flag |= QNOENB; }

void enableok(queue_t *q) { q->q_flag &= ~QNOENB; }

int put(queue_t *q, mblk_t *mp)
{
    // A queue whose procedures are off passes messages straight on.
    while (!procs_on(q)) {
        if (!q->q_next) {
            freemsg(mp);
            return 0;
        }
        q = q->q_next;
    }
    if (!q->q_qinfo->qi_putp) {
        // no put procedure (a multiplexor's lower write side, say): queue
        // it for the service procedure, or pass it on
        if (q->q_qinfo->qi_srvp)
            return putq(q, mp);
        if (q->q_next)
            return put(q->q_next, mp);
        freemsg(mp);
        return 0;
    }
    return q->q_qinfo->qi_putp(q, mp);
}

void putnext(queue_t *q, mblk_t *mp)
{
    if (!q->q_next) {
        // Off the end of a stream.  An ioctl nothing claimed is refused so
        // that the caller does not wait for its timeout.
        if (mp->b_datap->db_type == M_IOCTL && !(q->q_flag & QREADR)) {
            miocnak(q, mp, 0, EINVAL);
            return;
        }
        freemsg(mp);
        return;
    }
    // Crossing the middle of a pipe: what was the writer's side is the
    // reader's side over there.
    if (mp->b_datap->db_type == M_FLUSH && !SAMESTR(q) && MBLKL(mp) >= 1) {
        unsigned char f = *mp->b_rptr;
        unsigned char rw = f & FLUSHRW;
        if (rw == FLUSHR || rw == FLUSHW)
            *mp->b_rptr = static_cast<unsigned char>((f & ~FLUSHRW) | (rw ^ FLUSHRW));
    }
    put(q->q_next, mp);
}

void qreply(queue_t *q, mblk_t *mp) { putnext(OTHERQ(q), mp); }

static mblk_t *ctl_msg(int type, int n, int p1, int p2)
{
    mblk_t *mp = allocb(static_cast<size_t>(n), BPRI_HI);
    if (!mp)
        return nullptr;
    mp->b_datap->db_type = static_cast<unsigned char>(type);
    if (n >= 1)
        *mp->b_wptr++ = static_cast<unsigned char>(p1);
    if (n >= 2)
        *mp->b_wptr++ = static_cast<unsigned char>(p2);
    return mp;
}

static bool ctl_type_ok(int type)
{
    return type != M_DATA && type != M_PROTO && type != M_PCPROTO && type != M_DELAY;
}

// A control message of n parameter bytes, put to q itself (next = false)
// or passed on from q (next = true; through putnext, so that a flush
// crossing a pipe turns round).
static int ctl(queue_t *q, bool next, int type, int n, int p1, int p2)
{
    if (!ctl_type_ok(type) || (next && !q->q_next))
        return 0;
    mblk_t *mp = ctl_msg(type, n, p1, p2);
    if (!mp)
        return 0;
    if (next)
        putnext(q, mp);
    else
        put(q, mp);
    return 1;
}

int putctl(queue_t *q, int type) { return ctl(q, false, type, 0, 0, 0); }
int putctl1(queue_t *q, int type, int param) { return ctl(q, false, type, 1, param, 0); }
int putctl2(queue_t *q, int type, int p1, int p2) { return ctl(q, false, type, 2, p1, p2); }
int putnextctl(queue_t *q, int type) { return ctl(q, true, type, 0, 0, 0); }
int putnextctl1(queue_t *q, int type, int param) { return ctl(q, true, type, 1, param, 0); }
int putnextctl2(queue_t *q, int type, int p1, int p2) { return ctl(q, true, type, 2, p1, p2); }


queue_t *OTHERQ(queue_t *q) { return (q->q_flag & QREADR) ? q + 1 : q - 1; }
queue_t *RD(queue_t *q) { return (q->q_flag & QREADR) ? q : q - 1; }
queue_t *WR(queue_t *q) { return (q->q_flag & QREADR) ? q + 1 : q; }

int SAMESTR(queue_t *q)
{
    return q->q_next && ((q->q_next->q_flag & QREADR) == (q->q_flag & QREADR));
}

void qprocson(queue_t *rq)
{
    for (queue_t *q : {RD(rq), WR(rq)}) {
        q->q_flag |= QPROCSON;
        // an enable that came while the procedures were off was dropped
        if (q->q_first && !(q->q_flag & QNOENB))
            qenable(q);
    }
}

void qprocsoff(queue_t *rq)
{
    queue_t *r = RD(rq), *w = WR(rq);
    r->q_flag &= ~QPROCSON;
    w->q_flag &= ~QPROCSON;
    sched_forget(r);
    sched_forget(w);
}

void freezestr(queue_t *) {}
void unfreezestr(queue_t *) {}

}  // extern "C"

namespace sh {

QPair *pair_of(queue_t *q)
{
    queue_t *r = RD(q);
    return reinterpret_cast<QPair *>(reinterpret_cast<char *>(r) - offsetof(QPair, q));
}

void pair_set_qinit(QPair *p, struct qinit *rinit, struct qinit *winit)
{
    queue_t *qs[2] = {p->rq(), p->wq()};
    struct qinit *qi[2] = {rinit, winit};
    for (int i = 0; i < 2; ++i) {
        queue_t *q = qs[i];
        q->q_qinfo = qi[i];
        struct module_info *mi = qi[i] ? qi[i]->qi_minfo : nullptr;
        if (mi) {
            q->q_minpsz = mi->mi_minpsz;
            q->q_maxpsz = mi->mi_maxpsz;
            q->q_hiwat = mi->mi_hiwat;
            q->q_lowat = mi->mi_lowat;
        } else {
            q->q_minpsz = 0;
            q->q_maxpsz = INFPSZ;
            q->q_hiwat = 8192;
            q->q_lowat = 1024;
        }
        update_full(q);
    }
}

QPair *pair_new(PairKind kind, struct streamtab *st, Head *stream)
{
    auto *p = new QPair();
    std::memset(p->q, 0, sizeof p->q);
    p->kind = kind;
    for (int i = 0; i < 2; ++i) {
        p->q[i].q_priv = &p->priv[i];
        p->priv[i].stream = stream;
        p->q[i].q_flag = QWANTR | (i == 0 ? QREADR : 0) | (kind == PairKind::head ? QHEAD : 0);
    }
    if (st)
        pair_set_qinit(p, st->st_rdinit, st->st_wrinit);
    return p;
}

void pair_free(QPair *p)
{
    for (int i = 0; i < 2; ++i) {
        queue_t *q = &p->q[i];
        sched_forget(q);
        sched_forget_timers(q);
        mblk_t *mp;
        while ((mp = q->q_first)) {
            unlink_msg(q, mp);
            freemsg(mp);
        }
    }
    delete p;
}

}  // namespace sh

namespace sh {

// New water marks (M_SETOPTS): a writer that waited may go on now.
void queue_set_water(queue_t *q, size_t hiwat, size_t lowat)
{
    q->q_hiwat = hiwat;
    q->q_lowat = lowat;
    update_full(q);
    if ((q->q_flag & QWANTW) && !(q->q_flag & QFULL)) {
        q->q_flag &= ~QWANTW;
        back_enable(q);
    }
}

}  // namespace sh

extern "C" {

int strqget(queue_t *q, qfields_t what, unsigned char band, intptr_t *valp)
{
    auto *qp = static_cast<sh::QPriv *>(q->q_priv);
    switch (what) {
    case QHIWAT: *valp = static_cast<intptr_t>(q->q_hiwat); return 0;
    case QLOWAT: *valp = static_cast<intptr_t>(q->q_lowat); return 0;
    case QMAXPSZ: *valp = q->q_maxpsz; return 0;
    case QMINPSZ: *valp = q->q_minpsz; return 0;
    case QCOUNT:
        *valp = static_cast<intptr_t>(band ? qp->band(band).count : q->q_count);
        return 0;
    case QFIRST: *valp = reinterpret_cast<intptr_t>(q->q_first); return 0;
    case QLAST: *valp = reinterpret_cast<intptr_t>(q->q_last); return 0;
    case QFLAG: *valp = static_cast<intptr_t>(q->q_flag); return 0;
    default: return EINVAL;
    }
}

int strqset(queue_t *q, qfields_t what, unsigned char band, intptr_t val)
{
    if (band != 0 || val < 0)
        return EINVAL;  // per-band marks are the queue's own here
    switch (what) {
    case QHIWAT: sh::queue_set_water(q, static_cast<size_t>(val), q->q_lowat); return 0;
    case QLOWAT: sh::queue_set_water(q, q->q_hiwat, static_cast<size_t>(val)); return 0;
    case QMAXPSZ: q->q_maxpsz = val; return 0;
    case QMINPSZ: q->q_minpsz = val; return 0;
    default: return EINVAL;
    }
}

}  // extern "C"
