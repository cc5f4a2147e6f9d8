// Which descriptors are streams.  A stream descriptor is our end of a
// socket pair whose other end the host bound to an abstract name with our
// prefix, so getpeername tells; the answer is cached per descriptor number
// and dropped when we see the number closed or replaced.
#include <mutex>
#include <stdlib.h>
#include <string.h>
#include <sys/un.h>
#include <unistd.h>

#include "ls_internal.h"

namespace ls {

namespace {

constexpr int kTab = 1024;
FdInfo g_tab[kTab];

bool classify(int fd, FdInfo &e)
{
    struct stat st;
    if (fstat(fd, &st) < 0)
        return false;
    memset(&e, 0, sizeof e);
    e.kind = FD_PLAIN;
    if (!S_ISSOCK(st.st_mode))
        return true;
    struct sockaddr_un a;
    socklen_t l = sizeof a;
    if (getpeername(fd, reinterpret_cast<struct sockaddr *>(&a), &l) < 0)
        return true;
    size_t plen = strlen(SH_NAME_PREFIX);
    size_t off = offsetof(struct sockaddr_un, sun_path);
    if (a.sun_family != AF_UNIX || l < off + 1 + plen + 1 || a.sun_path[0] != '\0' ||
        memcmp(a.sun_path + 1, SH_NAME_PREFIX, plen) != 0)
        return true;
    e.kind = FD_STREAM;
    e.pipe = a.sun_path[l - off - 1] == 'p';
    e.ino = st.st_ino;
    e.muxid = -1;
    return true;
}

std::mutex g_rem_lock;
Rem *g_rems;
bool g_rem_any;

} // namespace

FdInfo *stream_info(int fd)
{
    if (fd < 0)
        return nullptr;
    if (fd < kTab) {
        FdInfo &e = g_tab[fd];
        if (e.kind == FD_UNKNOWN && !classify(fd, e))
            return nullptr;
        return e.kind == FD_STREAM ? &e : nullptr;
    }
    // Beyond the table: ask every time (no stream of ours lives up there
    // unless the program moved it).
    thread_local FdInfo t;
    if (!classify(fd, t))
        return nullptr;
    return t.kind == FD_STREAM ? &t : nullptr;
}

FdInfo *cached_stream(int fd)
{
    if (fd < 0 || fd >= kTab)
        return nullptr;
    return g_tab[fd].kind == FD_STREAM ? &g_tab[fd] : nullptr;
}

bool ino_in_use(ino_t ino, int except_fd)
{
    for (int i = 0; i < kTab; i++)
        if (i != except_fd && g_tab[i].kind == FD_STREAM && g_tab[i].ino == ino)
            return true;
    return false;
}

void note_stream(int fd, bool pipe)
{
    if (fd < 0 || fd >= kTab)
        return;
    FdInfo &e = g_tab[fd];
    struct stat st;
    memset(&e, 0, sizeof e);
    e.kind = FD_STREAM;
    e.pipe = pipe;
    e.muxid = -1;
    if (fstat(fd, &st) == 0)
        e.ino = st.st_ino;
}

void forget_fd(int fd)
{
    if (fd >= 0 && fd < kTab)
        g_tab[fd].kind = FD_UNKNOWN;
}

void forget_muxid(int muxid)
{
    for (FdInfo &e : g_tab)
        if (e.kind == FD_STREAM && e.linked && (muxid == MUXID_ALL || e.muxid == muxid)) {
            e.linked = false;
            e.muxid = -1;
        }
}

Rem *rem_find(ino_t ino)
{
    if (!__atomic_load_n(&g_rem_any, __ATOMIC_ACQUIRE))
        return nullptr;
    std::lock_guard<std::mutex> g(g_rem_lock);
    for (Rem *r = g_rems; r; r = r->next)
        if (r->ino == ino)
            return r;
    return nullptr;
}

Rem *rem_next(Rem *r)
{
    std::lock_guard<std::mutex> g(g_rem_lock);
    for (Rem *q = r->next; q; q = q->next)
        if (q->ino == r->ino)
            return q;
    return nullptr;
}

Rem *rem_add(ino_t ino, bool front)
{
    Rem *r = static_cast<Rem *>(calloc(1, sizeof(Rem)));
    if (r == nullptr)
        return nullptr;
    r->ino = ino;
    std::lock_guard<std::mutex> g(g_rem_lock);
    Rem **pp = &g_rems;
    if (!front)
        while (*pp)
            pp = &(*pp)->next;
    r->next = *pp;
    *pp = r;
    __atomic_store_n(&g_rem_any, true, __ATOMIC_RELEASE);
    return r;
}

void rem_free_parts(Rem *r)
{
    free(r->ctl);
    free(r->data);
    r->ctl = r->data = nullptr;
}

void rem_remove(Rem *r)
{
    std::lock_guard<std::mutex> g(g_rem_lock);
    for (Rem **pp = &g_rems; *pp; pp = &(*pp)->next)
        if (*pp == r) {
            *pp = r->next;
            rem_free_parts(r);
            free(r);
            break;
        }
    __atomic_store_n(&g_rem_any, g_rems != nullptr, __ATOMIC_RELEASE);
}

void rem_drop(ino_t ino)
{
    if (!rem_any())
        return;  // the common case takes no lock (close may run in a signal handler)
    std::lock_guard<std::mutex> g(g_rem_lock);
    for (Rem **pp = &g_rems; *pp;)
        if ((*pp)->ino == ino) {
            Rem *r = *pp;
            *pp = r->next;
            rem_free_parts(r);
            free(r);
        } else
            pp = &(*pp)->next;
    __atomic_store_n(&g_rem_any, g_rems != nullptr, __ATOMIC_RELEASE);
}

bool rem_any() { return __atomic_load_n(&g_rem_any, __ATOMIC_ACQUIRE); }

} // namespace ls
