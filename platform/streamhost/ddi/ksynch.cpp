// Kernel mutexes and reader/writer locks with owner checks.  Misuse is a
// programming error: it panics instead of deadlocking or corrupting.
#include <sys/ksynch.h>
#include <sys/cmn_err.h>

#include <cstring>

namespace {

constexpr int mutex_magic = 0x4d555458;
constexpr int rw_magic = 0x52574c4b;

// Read holds of this thread, so that a reader asking to write (a certain
// deadlock) is caught.
struct ReadHold {
    const krwlock_t *lock;
    int              count;
};
thread_local ReadHold t_reads[32];

ReadHold *read_hold(const krwlock_t *l, bool make)
{
    ReadHold *free_slot = nullptr;
    for (auto &r : t_reads) {
        if (r.lock == l)
            return &r;
        if (!r.lock && !free_slot)
            free_slot = &r;
    }
    if (make && free_slot) {
        free_slot->lock = l;
        free_slot->count = 0;
        return free_slot;
    }
    return nullptr;
}

void read_hold_add(const krwlock_t *l, int d)
{
    ReadHold *r = read_hold(l, d > 0);
    if (!r)
        return;
    r->count += d;
    if (r->count <= 0)
        r->lock = nullptr;
}

int my_reads(const krwlock_t *l)
{
    ReadHold *r = read_hold(l, false);
    return r ? r->count : 0;
}

const char *lname(const char *n) { return n ? n : "(unnamed)"; }

void check_mutex(const kmutex_t *mp, const char *op)
{
    if (mp->magic != mutex_magic)
        panic("%s: mutex %p not initialised", op, static_cast<const void *>(mp));
}

void check_rw(const krwlock_t *l, const char *op)
{
    if (l->magic != rw_magic)
        panic("%s: rwlock %p not initialised", op, static_cast<const void *>(l));
}

bool held_by_me(const kmutex_t *mp) { return mp->held && pthread_equal(mp->owner, pthread_self()); }

}  // namespace

extern "C" {

void mutex_init(kmutex_t *mp, const char *name, kmutex_type_t, void *)
{
    std::memset(mp, 0, sizeof *mp);
    pthread_mutex_init(&mp->m, nullptr);
    mp->magic = mutex_magic;
    mp->name = name;
}

void mutex_destroy(kmutex_t *mp)
{
    check_mutex(mp, "mutex_destroy");
    if (mp->held)
        panic("mutex_destroy: mutex \"%s\" is held", lname(mp->name));
    pthread_mutex_destroy(&mp->m);
    mp->magic = 0;
}

void mutex_enter(kmutex_t *mp)
{
    check_mutex(mp, "mutex_enter");
    if (held_by_me(mp))
        panic("mutex_enter: recursive entry of mutex \"%s\"", lname(mp->name));
    pthread_mutex_lock(&mp->m);
    mp->owner = pthread_self();
    mp->held = 1;
}

int mutex_tryenter(kmutex_t *mp)
{
    check_mutex(mp, "mutex_tryenter");
    if (held_by_me(mp))
        return 0;
    if (pthread_mutex_trylock(&mp->m) != 0)
        return 0;
    mp->owner = pthread_self();
    mp->held = 1;
    return 1;
}

void mutex_exit(kmutex_t *mp)
{
    check_mutex(mp, "mutex_exit");
    if (!held_by_me(mp))
        panic("mutex_exit: mutex \"%s\" not held by this thread", lname(mp->name));
    mp->held = 0;
    pthread_mutex_unlock(&mp->m);
}

int mutex_owned(const kmutex_t *mp)
{
    check_mutex(mp, "mutex_owned");
    return held_by_me(mp);
}

void rw_init(krwlock_t *l, const char *name, krw_type_t, void *)
{
    std::memset(l, 0, sizeof *l);
    pthread_mutex_init(&l->meta, nullptr);
    pthread_cond_init(&l->cv, nullptr);
    l->magic = rw_magic;
    l->name = name;
}

void rw_destroy(krwlock_t *l)
{
    check_rw(l, "rw_destroy");
    if (l->write_held || l->readers)
        panic("rw_destroy: rwlock \"%s\" is held", lname(l->name));
    pthread_cond_destroy(&l->cv);
    pthread_mutex_destroy(&l->meta);
    l->magic = 0;
}

static bool write_mine(const krwlock_t *l) { return l->write_held && pthread_equal(l->writer, pthread_self()); }

void rw_enter(krwlock_t *l, krw_t type)
{
    check_rw(l, "rw_enter");
    if (write_mine(l))
        panic("rw_enter: rwlock \"%s\" already held as writer by this thread", lname(l->name));
    if (type == RW_WRITER && my_reads(l) > 0)
        panic("rw_enter: writer entry of rwlock \"%s\" while this thread reads it", lname(l->name));
    pthread_mutex_lock(&l->meta);
    if (type == RW_WRITER) {
        ++l->wwait;
        while (l->write_held || l->readers)
            pthread_cond_wait(&l->cv, &l->meta);
        --l->wwait;
        l->write_held = 1;
        l->writer = pthread_self();
    } else {
        // writers waiting go first, except for a thread already reading
        while (l->write_held || (l->wwait && my_reads(l) == 0))
            pthread_cond_wait(&l->cv, &l->meta);
        ++l->readers;
        read_hold_add(l, 1);
    }
    pthread_mutex_unlock(&l->meta);
}

int rw_tryenter(krwlock_t *l, krw_t type)
{
    check_rw(l, "rw_tryenter");
    if (write_mine(l) || (type == RW_WRITER && my_reads(l) > 0))
        return 0;
    int ok = 0;
    pthread_mutex_lock(&l->meta);
    if (type == RW_WRITER) {
        if (!l->write_held && !l->readers) {
            l->write_held = 1;
            l->writer = pthread_self();
            ok = 1;
        }
    } else if (!l->write_held && !l->wwait) {
        ++l->readers;
        read_hold_add(l, 1);
        ok = 1;
    }
    pthread_mutex_unlock(&l->meta);
    return ok;
}

void rw_exit(krwlock_t *l)
{
    check_rw(l, "rw_exit");
    pthread_mutex_lock(&l->meta);
    if (write_mine(l)) {
        l->write_held = 0;
    } else if (my_reads(l) > 0 && l->readers > 0) {
        --l->readers;
        read_hold_add(l, -1);
    } else {
        pthread_mutex_unlock(&l->meta);
        panic("rw_exit: rwlock \"%s\" not held by this thread", lname(l->name));
    }
    pthread_cond_broadcast(&l->cv);
    pthread_mutex_unlock(&l->meta);
}

void rw_downgrade(krwlock_t *l)
{
    check_rw(l, "rw_downgrade");
    pthread_mutex_lock(&l->meta);
    if (!write_mine(l)) {
        pthread_mutex_unlock(&l->meta);
        panic("rw_downgrade: rwlock \"%s\" not held as writer by this thread", lname(l->name));
    }
    l->write_held = 0;
    ++l->readers;
    read_hold_add(l, 1);
    pthread_cond_broadcast(&l->cv);
    pthread_mutex_unlock(&l->meta);
}

int rw_tryupgrade(krwlock_t *l)
{
    check_rw(l, "rw_tryupgrade");
    int ok = 0;
    pthread_mutex_lock(&l->meta);
    if (my_reads(l) == 1 && l->readers == 1 && !l->wwait) {
        l->readers = 0;
        read_hold_add(l, -1);
        l->write_held = 1;
        l->writer = pthread_self();
        ok = 1;
    }
    pthread_mutex_unlock(&l->meta);
    return ok;
}

int rw_read_locked(krwlock_t *l) { return l->readers > 0; }
int rw_write_held(krwlock_t *l) { return write_mine(l); }
int rw_lock_held(krwlock_t *l) { return write_mine(l) || my_reads(l) > 0; }

}  // extern "C"
