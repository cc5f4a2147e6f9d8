// Message blocks: allocation, sharing, copying and reshaping.
#include "../engine/internal.h"
#include "../engine.h"

#include <sys/cmn_err_rate.h>
#include <sys/debug.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

namespace sh {
long g_mblks_alive = 0;
int  g_alloc_exempt = 0;
AllocExempt::AllocExempt() { ++g_alloc_exempt; }
AllocExempt::~AllocExempt() { --g_alloc_exempt; }
}
using namespace sh;

namespace {

// Failure on command (sh_allocb_fail): skip allocations pass, then this
// many fail (-1: all of them).
long g_fail_skip = 0;
long g_fail_count = 0;
long g_failed = 0;

bool alloc_refused()
{
    if (g_fail_count == 0 || g_alloc_exempt)
        return false;
    if (g_fail_skip > 0) {
        --g_fail_skip;
        return false;
    }
    if (g_fail_count > 0)
        --g_fail_count;
    ++g_failed;
    return true;
}

// A freed message block is kept a while before its memory goes back, so
// that freeing it again is seen and reported instead of corrupting the
// heap: the mark in b_pad says "freed".
constexpr unsigned char kFreedMark = 0xdf;
constexpr size_t kQuarantine = 4096;
mblk_t *g_quarantine[kQuarantine];
size_t g_qnext = 0;
long g_double_frees = 0;

void mblk_retire(mblk_t *bp)
{
    bp->b_pad = kFreedMark;
    bp->b_datap = nullptr;
    bp->b_cont = bp->b_next = bp->b_prev = nullptr;
    std::free(g_quarantine[g_qnext]);
    g_quarantine[g_qnext] = bp;
    g_qnext = (g_qnext + 1) % kQuarantine;
}

// dblk and its inline buffer are one allocation; message blocks are
// separate so that dupb can share the dblk.
dblk_t *dblk_new(size_t size)
{
    void *mem = std::malloc(sizeof(dblk_t) + (size ? size : 1));
    if (!mem)
        return nullptr;
    auto *db = static_cast<dblk_t *>(mem);
    std::memset(db, 0, sizeof *db);
    db->db_base = reinterpret_cast<unsigned char *>(db + 1);
    db->db_lim = db->db_base + size;
    db->db_ref = 1;
    db->db_type = M_DATA;
    return db;
}

mblk_t *mblk_new(dblk_t *db)
{
    if (alloc_refused())
        return nullptr;
    auto *mp = static_cast<mblk_t *>(std::malloc(sizeof(mblk_t)));
    if (!mp)
        return nullptr;
    std::memset(mp, 0, sizeof *mp);
    mp->b_datap = db;
    mp->b_rptr = mp->b_wptr = db->db_base;
    ++g_mblks_alive;
    return mp;
}

void dblk_release(dblk_t *db)
{
    ASSERT(db->db_ref > 0);
    if (--db->db_ref > 0)
        return;
    if (db->db_flags & DBF_PASSFP) {
        PassedFile *pf;
        std::memcpy(&pf, db->db_base, sizeof pf);
        if (pf && pf->release)
            pf->release(pf);
    }
    if (db->db_flags & DBF_CRED)
        cred_release(db);
    if (db->db_frtnp)
        db->db_frtnp->free_func(db->db_frtnp->free_arg);
    std::free(db);
}

}  // namespace

extern "C" mblk_t *dupb(mblk_t *bp);
extern "C" mblk_t *copyb(mblk_t *bp);

namespace {
// A new message made block by block (dupb or copyb); nothing if one fails.
mblk_t *each_block(mblk_t *mp, mblk_t *(*one)(mblk_t *))
{
    mblk_t *head = nullptr, **tail = &head;
    for (; mp; mp = mp->b_cont) {
        mblk_t *nb = one(mp);
        if (!nb) {
            freemsg(head);
            return nullptr;
        }
        *tail = nb;
        tail = &nb->b_cont;
    }
    return head;
}
}  // namespace

extern "C" {

mblk_t *allocb(size_t size, unsigned int)
{
    dblk_t *db = dblk_new(size);
    if (!db)
        return nullptr;
    mblk_t *mp = mblk_new(db);
    if (!mp)
        std::free(db);
    return mp;
}

mblk_t *esballoc(unsigned char *base, size_t size, unsigned int, frtn_t *fr)
{
    if (!base || !fr)
        return nullptr;
    dblk_t *db = dblk_new(0);
    if (!db)
        return nullptr;
    db->db_base = base;
    db->db_lim = base + size;
    db->db_frtnp = fr;
    mblk_t *mp = mblk_new(db);
    if (!mp)
        std::free(db);
    return mp;
}

mblk_t *desballoc(unsigned char *base, size_t size, unsigned int pri, frtn_t *fr)
{
    return esballoc(base, size, pri, fr);
}

int testb(size_t, unsigned int) { return 1; }

void freeb(mblk_t *bp)
{
    if (!bp)
        return;
    if (bp->b_pad == kFreedMark) {
        ++g_double_frees;
        // a module's fault any user's messages may hit each time (counted in full above)
        static log_rate twice;
        if (cmn_err_admit(&twice, "streamhost", "blocks freed twice"))
            cmn_err(CE_WARN, "streamhost: message block %p freed twice (ignored)\n", static_cast<void *>(bp));
        return;
    }
    dblk_release(bp->b_datap);
    --g_mblks_alive;
    mblk_retire(bp);
}

void freemsg(mblk_t *mp)
{
    while (mp) {
        // a block freed already: the rest of its chain is not ours to walk
        mblk_t *next = mp->b_pad == kFreedMark ? nullptr : mp->b_cont;
        freeb(mp);
        mp = next;
    }
}

void sh_allocb_fail(long skip, long count)
{
    g_fail_skip = skip < 0 ? 0 : skip;
    g_fail_count = count;
}

long sh_allocb_failed(void) { return g_failed; }

long sh_double_frees(void) { return g_double_frees; }

}  // extern "C"

bool sh::alloc_refusing_all() { return g_fail_count < 0; }

extern "C" {

mblk_t *dupb(mblk_t *bp)
{
    if (bp->b_datap->db_ref == 255)
        return copyb(bp);
    mblk_t *nb = mblk_new(bp->b_datap);
    if (!nb)
        return nullptr;
    bp->b_datap->db_ref++;
    nb->b_rptr = bp->b_rptr;
    nb->b_wptr = bp->b_wptr;
    nb->b_band = bp->b_band;
    nb->b_flag = bp->b_flag;
    return nb;
}

mblk_t *dupmsg(mblk_t *mp) { return each_block(mp, dupb); }

mblk_t *copyb(mblk_t *bp)
{
    dblk_t *od = bp->b_datap;
    if (od->db_flags & DBF_PASSFP)
        return nullptr;  // a descriptor cannot be copied
    size_t size = static_cast<size_t>(od->db_lim - od->db_base);
    mblk_t *nb = allocb(size, BPRI_MED);
    if (!nb)
        return nullptr;
    size_t off = static_cast<size_t>(bp->b_rptr - od->db_base);
    nb->b_rptr = nb->b_datap->db_base + off;
    size_t n = MBLKL(bp);
    if (n)
        std::memcpy(nb->b_rptr, bp->b_rptr, n);
    nb->b_wptr = nb->b_rptr + n;
    nb->b_datap->db_type = od->db_type;
    nb->b_band = bp->b_band;
    nb->b_flag = bp->b_flag;
    cred_carry(od, nb->b_datap);   // a copy of an ioctl points at the same credentials
    return nb;
}

mblk_t *copymsg(mblk_t *mp) { return each_block(mp, copyb); }

size_t msgdsize(const mblk_t *mp)
{
    size_t n = 0;
    for (; mp; mp = mp->b_cont)
        if (mp->b_datap->db_type == M_DATA)
            n += MBLKL(mp);
    return n;
}

size_t msgsize(const mblk_t *mp)
{
    size_t n = 0;
    for (; mp; mp = mp->b_cont)
        n += MBLKL(mp);
    return n;
}

// Bytes in the leading blocks that have the first block's type.
static size_t leading_bytes(const mblk_t *mp)
{
    unsigned char t = mp->b_datap->db_type;
    size_t n = 0;
    for (; mp && mp->b_datap->db_type == t; mp = mp->b_cont)
        n += MBLKL(mp);
    return n;
}

mblk_t *msgpullup(mblk_t *mp, ssize_t len)
{
    if (!mp)
        return nullptr;
    size_t have = leading_bytes(mp);
    size_t want = len < 0 ? have : static_cast<size_t>(len);
    if (want > have)
        return nullptr;
    mblk_t *nb = allocb(want, BPRI_MED);
    if (!nb)
        return nullptr;
    nb->b_datap->db_type = mp->b_datap->db_type;
    nb->b_band = mp->b_band;
    nb->b_flag = mp->b_flag;
    cred_carry(mp->b_datap, nb->b_datap);
    size_t left = want;
    mblk_t *bp = mp;
    unsigned char *from = bp->b_rptr;
    while (left) {
        size_t n = static_cast<size_t>(bp->b_wptr - from);
        if (n > left)
            n = left;
        std::memcpy(nb->b_wptr, from, n);
        nb->b_wptr += n;
        left -= n;
        from += n;
        if (from == bp->b_wptr && left) {
            bp = bp->b_cont;
            from = bp->b_rptr;
        }
    }
    // The rest of the message is shared with the original.
    if (from == bp->b_wptr) {
        bp = bp->b_cont;
        from = bp ? bp->b_rptr : nullptr;
    }
    mblk_t **tail = &nb->b_cont;
    for (; bp; bp = bp->b_cont) {
        mblk_t *d = dupb(bp);
        if (!d) {
            freemsg(nb);
            return nullptr;
        }
        if (from) {
            d->b_rptr = from;
            from = nullptr;
        }
        *tail = d;
        tail = &d->b_cont;
    }
    return nb;
}

int pullupmsg(mblk_t *mp, ssize_t len)
{
    if (!mp)
        return 0;
    size_t have = leading_bytes(mp);
    size_t want = len < 0 ? have : static_cast<size_t>(len);
    if (want > have)
        return 0;
    if (MBLKL(mp) >= want && (reinterpret_cast<uintptr_t>(mp->b_rptr) & 7) == 0)
        return 1;
    if (alloc_refused())
        return 0;
    dblk_t *nd = dblk_new(want);
    if (!nd)
        return 0;
    nd->db_type = mp->b_datap->db_type;
    unsigned char *w = nd->db_base;
    size_t left = want;
    // first block
    size_t n = MBLKL(mp) < left ? MBLKL(mp) : left;
    std::memcpy(w, mp->b_rptr, n);
    w += n;
    left -= n;
    mp->b_rptr += n;
    // following blocks: consume, unlink the emptied ones
    while (left) {
        mblk_t *bp = mp->b_cont;
        size_t m = MBLKL(bp) < left ? MBLKL(bp) : left;
        std::memcpy(w, bp->b_rptr, m);
        w += m;
        left -= m;
        bp->b_rptr += m;
        if (bp->b_rptr == bp->b_wptr) {
            mp->b_cont = bp->b_cont;
            freeb(bp);
        }
    }
    // The remainder of the old first block (if any) becomes a block of its own.
    if (mp->b_rptr < mp->b_wptr) {
        mblk_t *rest = dupb(mp);
        if (!rest) {
            std::free(nd);
            return 0;  // cannot happen in practice: the data moved already
        }
        rest->b_cont = mp->b_cont;
        mp->b_cont = rest;
    }
    cred_carry(mp->b_datap, nd);
    dblk_release(mp->b_datap);
    mp->b_datap = nd;
    mp->b_rptr = nd->db_base;
    mp->b_wptr = w;
    return 1;
}

int adjmsg(mblk_t *mp, ssize_t len)
{
    if (!mp)
        return len == 0;
    if (len >= 0) {
        size_t left = static_cast<size_t>(len);
        if (leading_bytes(mp) < left)
            return 0;
        unsigned char t = mp->b_datap->db_type;
        for (mblk_t *bp = mp; left && bp && bp->b_datap->db_type == t; bp = bp->b_cont) {
            size_t n = MBLKL(bp) < left ? MBLKL(bp) : left;
            bp->b_rptr += n;
            left -= n;
        }
        return 1;
    }
    // Tail: the trailing run of blocks that have the last block's type.
    std::vector<mblk_t *> blocks;
    for (mblk_t *bp = mp; bp; bp = bp->b_cont)
        blocks.push_back(bp);
    unsigned char t = blocks.back()->b_datap->db_type;
    size_t have = 0;
    for (size_t i = blocks.size(); i-- > 0 && blocks[i]->b_datap->db_type == t;)
        have += MBLKL(blocks[i]);
    size_t left = static_cast<size_t>(-len);
    if (have < left)
        return 0;
    for (size_t i = blocks.size(); left && i-- > 0;) {
        mblk_t *bp = blocks[i];
        size_t n = MBLKL(bp) < left ? MBLKL(bp) : left;
        bp->b_wptr -= n;
        left -= n;
    }
    return 1;
}

void linkb(mblk_t *mp, mblk_t *bp)
{
    while (mp->b_cont)
        mp = mp->b_cont;
    mp->b_cont = bp;
}

mblk_t *unlinkb(mblk_t *mp)
{
    mblk_t *rest = mp->b_cont;
    mp->b_cont = nullptr;
    return rest;
}

mblk_t *rmvb(mblk_t *mp, mblk_t *bp)
{
    mblk_t **pp = &mp;
    for (; *pp; pp = &(*pp)->b_cont) {
        if (*pp == bp) {
            *pp = bp->b_cont;
            bp->b_cont = nullptr;
            return mp;
        }
    }
    return reinterpret_cast<mblk_t *>(-1);
}

mblk_t *mexchange(queue_t *q, mblk_t *mp, size_t size, unsigned char type, int32_t primtype)
{
    if (!mp || mp->b_datap->db_ref > 1 || MBLKSIZE(mp) < size ||
        (mp->b_datap->db_flags & DBF_PASSFP)) {
        freemsg(mp);
        mp = allocb(size, BPRI_HI);
        if (!mp) {
            static log_rate no_memory;  // per message while memory is short
            if (q && cmn_err_admit(&no_memory, "mexchange", "allocation failures"))
                cmn_err(CE_WARN, "mexchange: no memory for %zu bytes\n", size);
            return nullptr;
        }
    } else {
        freemsg(mp->b_cont);
        mp->b_cont = nullptr;
    }
    mp->b_datap->db_type = type;
    mp->b_rptr = mp->b_datap->db_base;
    mp->b_wptr = mp->b_rptr + size;
    if (primtype >= 0 && size >= sizeof(int32_t))
        std::memcpy(mp->b_rptr, &primtype, sizeof primtype);
    return mp;
}

mblk_t *mkiocb(unsigned int cmd)
{
    mblk_t *mp = allocb(sizeof(struct iocblk), BPRI_HI);
    if (!mp)
        return nullptr;
    mp->b_datap->db_type = M_IOCTL;
    auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_rptr);
    std::memset(ioc, 0, sizeof *ioc);
    ioc->ioc_cmd = static_cast<int>(cmd);
    static unsigned next_id = 0x40000000u;
    ioc->ioc_id = ++next_id;
    mp->b_wptr += sizeof *ioc;
    return mp;
}

// ---- ioctl replies ----

void miocack(queue_t *wq, mblk_t *mp, int count, int rval)
{
    mp->b_datap->db_type = M_IOCACK;
    auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_rptr);
    ioc->ioc_count = static_cast<unsigned>(count);
    ioc->ioc_error = 0;
    ioc->ioc_rval = rval;
    qreply(wq, mp);
}

void miocnak(queue_t *wq, mblk_t *mp, int count, int error)
{
    mp->b_datap->db_type = M_IOCNAK;
    auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_rptr);
    ioc->ioc_count = static_cast<unsigned>(count);
    ioc->ioc_error = error;
    ioc->ioc_rval = -1;
    qreply(wq, mp);
}

void merror(queue_t *wq, mblk_t *mp, int error)
{
    mp = mexchange(wq, mp, 1, M_ERROR, -1);
    if (!mp)
        return;
    *mp->b_rptr = static_cast<unsigned char>(error);
    qreply(wq, mp);
}

int miocpullup(mblk_t *mp, size_t size)
{
    auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_rptr);
    if (ioc->ioc_count == TRANSPARENT)
        return EINVAL;
    if (size == 0)
        return 0;
    if (ioc->ioc_count < size || !mp->b_cont)
        return EINVAL;
    if (MBLKL(mp->b_cont) >= size)
        return 0;
    mblk_t *nb = msgpullup(mp->b_cont, static_cast<ssize_t>(size));
    if (!nb)
        return ENOMEM;
    freemsg(mp->b_cont);
    mp->b_cont = nb;
    return 0;
}

}  // extern "C"

// ---- descriptors in flight ----
namespace sh {

mblk_t *passfp_alloc(PassedFile *pf)
{
    if (!pf)
        return nullptr;
    mblk_t *mp = allocb(sizeof pf, BPRI_MED);
    if (!mp)
        return nullptr;
    mp->b_datap->db_type = M_PASSFP;
    mp->b_datap->db_flags |= DBF_PASSFP;
    std::memcpy(mp->b_wptr, &pf, sizeof pf);
    mp->b_wptr += sizeof pf;
    return mp;
}

PassedFile *passfp_peek(const mblk_t *mp)
{
    if (!mp || !(mp->b_datap->db_flags & DBF_PASSFP))
        return nullptr;
    PassedFile *pf;
    std::memcpy(&pf, mp->b_datap->db_base, sizeof pf);
    return pf;
}

PassedFile *passfp_take(mblk_t *mp)
{
    PassedFile *pf = passfp_peek(mp);
    if (pf) {
        PassedFile *none = nullptr;
        std::memcpy(mp->b_datap->db_base, &none, sizeof none);
    }
    return pf;
}

long engine_mblks_alive() { return g_mblks_alive; }

}  // namespace sh
