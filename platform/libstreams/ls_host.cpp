// The per-process control connection to streamhost.  Made on first need,
// never inherited: a forked child drops its copy at once (so the host sees
// the parent go when it dies) and connects again itself.  Threads share
// it: each request waits for the answer with its sequence number, one
// thread at a time reading and handing answers to their callers.
#include <condition_variable>
#include <errno.h>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <pthread.h>
#include <stdlib.h>
#include <string.h>
#include <sys/un.h>
#include <unistd.h>

#include "ls_internal.h"
#include "sh_cmsg.h"

namespace ls {

namespace {

std::mutex g_lock;
std::condition_variable g_cv;
int g_fd = -1;
pid_t g_pid;
dev_t g_dev;
ino_t g_ino;
uint32_t g_seq;

// A caller waiting for its answer.
struct Waiter {
    uint32_t seq;
    Reply *rep;
    void *out;
    size_t outmax;
    bool cloexec;
    bool done;
    int err;  // the connection failed
    Waiter *next;
};
Waiter *g_waiters;
bool g_reading;  // a thread is in recvmsg on g_fd
alignas(8) char g_rbuf[sizeof(ShRep) + SH_MAXMSG];

const char *sock_path()
{
    const char *p = getenv(SH_SOCK_ENV);
    return p && *p ? p : SH_SOCK_DEFAULT;
}

void after_fork_child()
{
    // The child must not keep the parent's connection alive.
    if (g_fd >= 0)
        real().close(g_fd);
    g_fd = -1;
    g_waiters = nullptr;  // the parent's callers are not ours
    g_reading = false;
    new (&g_lock) std::mutex();
    new (&g_cv) std::condition_variable();
}

__attribute__((constructor)) void init_host() { pthread_atfork(nullptr, nullptr, after_fork_child); }

// The program may have closed or reused our descriptor behind our back
// (daemons close everything); check it is still our socket.
bool ctl_valid()
{
    if (g_fd < 0)
        return false;
    if (getpid() != g_pid) {
        real().close(g_fd);
        g_fd = -1;
        return false;
    }
    struct stat st;
    if (fstat(g_fd, &st) < 0 || st.st_dev != g_dev || st.st_ino != g_ino) {
        g_fd = -1;
        return false;
    }
    return true;
}

int connect_host()
{
    int s = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (s < 0)
        return -1;
    struct sockaddr_un a;
    memset(&a, 0, sizeof a);
    a.sun_family = AF_UNIX;
    const char *p = sock_path();
    if (strlen(p) >= sizeof a.sun_path) {
        real().close(s);
        errno = ENAMETOOLONG;
        return -1;
    }
    strcpy(a.sun_path, p);
    int r;
    do
        r = connect(s, reinterpret_cast<struct sockaddr *>(&a), sizeof a);
    while (r < 0 && errno == EINTR);
    if (r < 0) {
        int e = errno;
        real().close(s);
        errno = e;
        return -1;
    }
    struct stat st;
    fstat(s, &st);
    g_fd = s;
    g_pid = getpid();
    g_dev = st.st_dev;
    g_ino = st.st_ino;
    return 0;
}

void close_fds(const int *fds, int n)
{
    for (int i = 0; i < n; i++)
        real().close(fds[i]);
}

} // namespace

bool host_is_ctl_fd(int fd) { return fd >= 0 && fd == g_fd; }

void host_forget_fd(int fd)
{
    if (fd >= 0 && fd == g_fd)
        g_fd = -1;
}

bool still_linked(int fd, FdInfo *fi)
{
    if (!fi->linked)
        return false;
    ShReq r = {};
    r.op = SH_OP_STATUS;
    Reply rep;
    if (host_call(r, nullptr, &fd, 1, nullptr, 0, rep) < 0)
        return true;  // cannot tell: keep refusing
    if (!(rep.rep.flags & SH_F_LINKED)) {
        fi->linked = false;
        fi->muxid = -1;
    }
    return fi->linked;
}

namespace {

// The connection broke: every caller fails, with the host's refusal
// when it said one (an answer, so that no caller takes it for a missing
// host).  g_lock held.
void conn_fail(const ShRep *refusal = nullptr)
{
    if (g_fd >= 0)
        real().close(g_fd);
    g_fd = -1;
    for (Waiter *w = g_waiters; w; w = w->next)
        if (!w->done) {
            w->done = true;
            w->err = refusal ? refusal->error : EIO;
            if (refusal)
                w->rep->rep = *refusal;
        }
}

// The host turns away a connection of a user that holds all it may with
// one answer of sequence 0 (its errno) before it closes.
bool refused(const ShRep &rep) { return rep.magic == SH_REP_MAGIC && rep.seq == 0 && rep.error != 0; }

// After a failed send or read: the refusal the host left, if any.
bool refusal_left(int fd, ShRep *rep)
{
    ssize_t n = recv(fd, rep, sizeof *rep, MSG_DONTWAIT);
    return n == static_cast<ssize_t>(sizeof *rep) && refused(*rep);
}

// Hands the answer in g_rbuf (n bytes, descriptors in rh) to its caller.
// g_lock held.
void dispatch(ssize_t n, struct msghdr &rh)
{
    int got[2];
    int ngot = sh_rights_take(&rh, got, 2);
    ShRep rep;
    if (static_cast<size_t>(n) < sizeof rep) {
        close_fds(got, ngot);
        conn_fail();
        return;
    }
    memcpy(&rep, g_rbuf, sizeof rep);
    if (refused(rep)) {
        close_fds(got, ngot);
        conn_fail(&rep);
        return;
    }
    Waiter *w = g_waiters;
    while (w && (w->done || w->seq != rep.seq))
        w = w->next;
    if (rep.magic != SH_REP_MAGIC || w == nullptr) {
        close_fds(got, ngot);  // garbage, or the answer to a call a signal interrupted
        if (rep.magic != SH_REP_MAGIC)
            conn_fail();
        return;
    }
    w->rep->rep = rep;
    size_t len = static_cast<size_t>(n) - sizeof rep;
    if (len > w->outmax)
        len = w->outmax;
    if (len)
        memcpy(w->out, g_rbuf + sizeof rep, len);
    w->rep->rep.len = static_cast<uint32_t>(len);
    w->rep->nfds = ngot;
    for (int i = 0; i < ngot; i++) {
        w->rep->fds[i] = got[i];
        if (!w->cloexec)
            fcntl(got[i], F_SETFD, 0);
    }
    w->done = true;
}

void unlink_waiter(Waiter *w)
{
    for (Waiter **pp = &g_waiters; *pp; pp = &(*pp)->next)
        if (*pp == w) {
            *pp = w->next;
            return;
        }
}

} // namespace

int host_call(ShReq &req, const void *payload, const int *fds, int nfds, void *out,
              size_t outmax, Reply &rep, int recv_flags)
{
    memset(&rep, 0, sizeof rep);
    std::unique_lock<std::mutex> lk(g_lock);
    if (!ctl_valid() && connect_host() < 0)
        return -1;
    req.magic = SH_REQ_MAGIC;
    req.seq = ++g_seq;
    req.outmax = static_cast<uint32_t>(outmax);

    struct iovec iov[2] = {{&req, sizeof req}, {const_cast<void *>(payload), req.len}};
    ShCmsgBuf cm;
    struct msghdr mh;
    memset(&mh, 0, sizeof mh);
    mh.msg_iov = iov;
    mh.msg_iovlen = req.len ? 2 : 1;
    if (nfds > 0)
        sh_rights_put(&mh, &cm, fds, nfds);
    // Who asks is who we are now, not who connected: a program that gave
    // up its privilege must not keep it at the host.
    struct ucred me = {getpid(), getuid(), getgid()};
    sh_creds_put(&mh, &cm, me);
    req.euid = geteuid();
    req.egid = getegid();
    ssize_t n;
    do
        n = sendmsg(g_fd, &mh, MSG_NOSIGNAL);
    while (n < 0 && errno == EINTR);
    if (n < 0) {
        int e = errno;
        ShRep no;
        if (refusal_left(g_fd, &no)) {
            conn_fail();
            rep.rep = no;
            errno = no.error;
            return -1;
        }
        conn_fail();
        errno = (e == EPIPE || e == ECONNRESET) ? EIO : e;
        return -1;
    }

    Waiter w = {req.seq, &rep, out, outmax, (recv_flags & MSG_CMSG_CLOEXEC) != 0, false, 0, g_waiters};
    g_waiters = &w;
    while (!w.done) {
        if (g_reading) {
            g_cv.wait(lk);
            continue;
        }
        // Read for everybody until our own answer comes.
        g_reading = true;
        int fd = g_fd;
        lk.unlock();
        struct iovec riov = {g_rbuf, sizeof g_rbuf};
        ShCmsgBuf rcm;
        struct msghdr rh;
        memset(&rh, 0, sizeof rh);
        rh.msg_iov = &riov;
        rh.msg_iovlen = 1;
        rh.msg_control = rcm.buf;
        rh.msg_controllen = sizeof rcm.buf;
        n = fd >= 0 ? recvmsg(fd, &rh, MSG_CMSG_CLOEXEC) : 0;
        int e = errno;
        lk.lock();
        g_reading = false;
        if (n < 0 && e == EINTR) {
            unlink_waiter(&w);  // its late answer is dropped
            g_cv.notify_all();
            errno = EINTR;
            return -1;
        }
        ShRep no;
        if (n < 0 && e == ECONNRESET && fd >= 0 && refusal_left(fd, &no))
            conn_fail(&no);  // the host closed on our request: this is why
        else if (n <= 0)
            conn_fail();
        else
            dispatch(n, rh);
        g_cv.notify_all();
    }
    unlink_waiter(&w);
    g_cv.notify_all();  // someone else may read now
    if (w.err) {
        errno = w.err;
        return -1;
    }
    if (rep.rep.error != 0) {
        close_fds(rep.fds, rep.nfds);
        rep.nfds = 0;
        errno = rep.rep.error;
        return -1;
    }
    return 0;
}

} // namespace ls
