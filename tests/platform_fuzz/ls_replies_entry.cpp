// One fuzz input against libstreams' reading of what the host sends: the
// records on a stream socket (messages, passed descriptors, flush marks,
// errors, end of file) and the answers on the control connection, read
// through the library's own calls (getmsg, getpmsg, read, ioctl, poll).
// The host is played here: the stream's host end is a socket bound to the
// name a host gives it, the control connection goes to a thread that
// answers each request with the input's bytes, then with a plain refusal.
//
// Input: items {kind, length (2 bytes), bytes}; kind % 12 says what the
// item does (see the switch).  Invariants are checked with abort().
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <vector>

#include <stropts.h>

#include "items.h"

#include "sh_wire.h"

namespace {

[[noreturn]] void fail(const char *what)
{
    fprintf(stderr, "ls_replies: %s\n", what);
    abort();
}

std::mutex g_lock;
std::vector<std::vector<uint8_t>> g_answers;  // for the next requests, in order
std::string g_sock;

void send_fd_record(int s, const void *b, size_t n, int fd)
{
    struct iovec iov = {const_cast<void *>(b), n};
    struct msghdr mh = {};
    mh.msg_iov = &iov;
    mh.msg_iovlen = 1;
    alignas(struct cmsghdr) char cbuf[CMSG_SPACE(sizeof(int))];
    if (fd >= 0) {
        mh.msg_control = cbuf;
        mh.msg_controllen = sizeof cbuf;
        struct cmsghdr *c = CMSG_FIRSTHDR(&mh);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int));
        memcpy(CMSG_DATA(c), &fd, sizeof fd);
    }
    sendmsg(s, &mh, MSG_DONTWAIT | MSG_NOSIGNAL);
}

// The host's control socket: every request gets the input's answer (if
// one is queued), then a refusal with its own sequence number, so that no
// call waits for ever.
void *host_thread(void *arg)
{
    int ls = static_cast<int>(reinterpret_cast<intptr_t>(arg));
    for (;;) {
        int c = accept(ls, nullptr, nullptr);
        if (c < 0)
            continue;
        for (;;) {
            alignas(8) char buf[sizeof(ShReq) + SH_MAXMSG];
            alignas(struct cmsghdr) char cbuf[256];
            struct iovec iov = {buf, sizeof buf};
            struct msghdr mh = {};
            mh.msg_iov = &iov;
            mh.msg_iovlen = 1;
            mh.msg_control = cbuf;
            mh.msg_controllen = sizeof cbuf;
            ssize_t n = recvmsg(c, &mh, MSG_CMSG_CLOEXEC);
            if (n <= 0)
                break;
            for (struct cmsghdr *h = CMSG_FIRSTHDR(&mh); h; h = CMSG_NXTHDR(&mh, h))
                if (h->cmsg_level == SOL_SOCKET && h->cmsg_type == SCM_RIGHTS)
                    for (size_t i = 0; i < (h->cmsg_len - CMSG_LEN(0)) / sizeof(int); ++i) {
                        int f;
                        memcpy(&f, CMSG_DATA(h) + i * sizeof(int), sizeof f);
                        close(f);
                    }
            ShReq rq = {};
            memcpy(&rq, buf, static_cast<size_t>(n) < sizeof rq ? static_cast<size_t>(n) : sizeof rq);
            if (rq.op == SH_OP_PIPE) {
                // the sanitizers' own pipes: any pair of sockets will do
                int sv[2];
                if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sv) == 0) {
                    ShRep rep = {SH_REP_MAGIC, rq.seq, 0, 0, 0, 0};
                    struct iovec riov = {&rep, sizeof rep};
                    struct msghdr rmh = {};
                    rmh.msg_iov = &riov;
                    rmh.msg_iovlen = 1;
                    alignas(struct cmsghdr) char rc[CMSG_SPACE(2 * sizeof(int))];
                    rmh.msg_control = rc;
                    rmh.msg_controllen = sizeof rc;
                    struct cmsghdr *h = CMSG_FIRSTHDR(&rmh);
                    h->cmsg_level = SOL_SOCKET;
                    h->cmsg_type = SCM_RIGHTS;
                    h->cmsg_len = CMSG_LEN(2 * sizeof(int));
                    memcpy(CMSG_DATA(h), sv, sizeof sv);
                    sendmsg(c, &rmh, MSG_NOSIGNAL);
                    close(sv[0]);
                    close(sv[1]);
                    continue;
                }
            }
            std::vector<uint8_t> a;
            {
                std::lock_guard<std::mutex> g(g_lock);
                if (!g_answers.empty()) {
                    a = g_answers.front();
                    g_answers.erase(g_answers.begin());
                }
            }
            if (!a.empty()) {
                // first byte: keep the request's sequence number; second: attach a descriptor
                bool own_seq = a[0] & 1, with_fd = a[0] & 2;
                a.erase(a.begin());
                if (own_seq && a.size() >= 8)
                    memcpy(a.data() + 4, &rq.seq, 4);
                int fd = with_fd ? open("/dev/null", O_RDONLY | O_CLOEXEC) : -1;
                send_fd_record(c, a.data(), a.size(), fd);
                if (fd >= 0)
                    close(fd);
            }
            ShRep rep = {SH_REP_MAGIC, rq.seq, EINVAL, 0, 0, 0};
            send(c, &rep, sizeof rep, MSG_NOSIGNAL);
        }
        close(c);
    }
    return nullptr;
}

void start_host()
{
    char dir[] = "/tmp/lsfuzzXXXXXX";
    if (!mkdtemp(dir))
        fail("no directory for the host socket");
    g_sock = std::string(dir) + "/host";
    static std::string s_dir;
    s_dir = dir;
    atexit([] {
        unlink(g_sock.c_str());
        rmdir(s_dir.c_str());
    });
    int ls = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    struct sockaddr_un a = {};
    a.sun_family = AF_UNIX;
    snprintf(a.sun_path, sizeof a.sun_path, "%s", g_sock.c_str());
    int one = 1;
    setsockopt(ls, SOL_SOCKET, SO_PASSCRED, &one, sizeof one);
    if (ls < 0 || bind(ls, reinterpret_cast<struct sockaddr *>(&a), sizeof a) < 0 || listen(ls, 8) < 0)
        fail("no host socket");
    setenv(SH_SOCK_ENV, g_sock.c_str(), 1);
    pthread_t t;
    pthread_create(&t, nullptr, host_thread, reinterpret_cast<void *>(static_cast<intptr_t>(ls)));
    pthread_detach(t);
}

// A stream as the host makes one: the host end bound to the name that
// tells libstreams it is a stream.
bool make_stream(bool pipe, int *host, int *user)
{
    static unsigned serial;
    int sv[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sv) < 0)
        return false;
    struct sockaddr_un a = {};
    a.sun_family = AF_UNIX;
    int l = snprintf(a.sun_path + 1, sizeof a.sun_path - 1, "%s%d.%u.%c", SH_NAME_PREFIX,
                     static_cast<int>(getpid()), ++serial, pipe ? 'p' : 'd');
    if (bind(sv[0], reinterpret_cast<struct sockaddr *>(&a),
             static_cast<socklen_t>(offsetof(struct sockaddr_un, sun_path) + 1 + l)) < 0) {
        close(sv[0]);
        close(sv[1]);
        return false;
    }
    fcntl(sv[1], F_SETFL, O_NONBLOCK);  // nothing here may wait for the host
    *host = sv[0];
    *user = sv[1];
    return true;
}

int le32(const uint8_t *p, size_t n, size_t i, int dflt)
{
    if (n < (i + 1) * 4)
        return dflt;
    int v;
    memcpy(&v, p + 4 * i, 4);
    return v;
}

void check_part(const struct strbuf &b, int maxlen)
{
    if (b.len > maxlen && b.len > 0)
        fail("more delivered than the buffer holds");
    if (b.len < -1)
        fail("part length below -1");
}

}  // namespace

int ls_replies_fuzz_one(const uint8_t *data, size_t size)
{
    static bool started = false;
    if (!started) {
        start_host();
        started = true;
    }
    {
        std::lock_guard<std::mutex> g(g_lock);
        g_answers.clear();
    }
    int host = -1, user = -1;
    if (size == 0 || !make_stream(data[0] & 1, &host, &user))
        return 0;
    char cbuf[300], dbuf[300], rbuf[300];
    size_t at = 1;
    for (fuzzitems::Item it; fuzzitems::next(data, size, at, 12, it);) {
        const uint8_t *p = it.p;
        size_t len = it.len;
        switch (it.kind) {
        case 0:  // the host sends a record
            if (host >= 0)
                send(host, p, len, MSG_DONTWAIT | MSG_NOSIGNAL);
            break;
        case 1:  // the host sends a record with a descriptor
            if (host >= 0) {
                int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
                send_fd_record(host, p, len, fd);
                close(fd);
            }
            break;
        case 2: {  // getmsg
            int cmax = le32(p, len, 0, 16) % 300, dmax = le32(p, len, 1, 16) % 300;
            int flags = le32(p, len, 2, 0) & 3 ? RS_HIPRI : 0;
            struct strbuf c = {cmax, -2, cbuf}, d = {dmax, -2, dbuf};
            bool noctl = len > 12 && (p[12] & 1), nodata = len > 12 && (p[12] & 2);
            int r = getmsg(user, noctl ? nullptr : &c, nodata ? nullptr : &d, &flags);
            if (r >= 0) {
                if (r & ~(MORECTL | MOREDATA))
                    fail("getmsg result");
                if (flags != 0 && flags != RS_HIPRI)
                    fail("getmsg flags");
                if (!noctl)
                    check_part(c, cmax);
                if (!nodata)
                    check_part(d, dmax);
            }
            break;
        }
        case 3: {  // getpmsg
            int cmax = le32(p, len, 0, 16) % 300, dmax = le32(p, len, 1, 16) % 300;
            int band = le32(p, len, 2, 0), flags = le32(p, len, 3, MSG_ANY);
            struct strbuf c = {cmax, -2, cbuf}, d = {dmax, -2, dbuf};
            if (getpmsg(user, &c, &d, &band, &flags) >= 0) {
                check_part(c, cmax);
                check_part(d, dmax);
            }
            break;
        }
        case 4: {  // read
            size_t n = static_cast<size_t>(le32(p, len, 0, 16)) % sizeof rbuf;
            ssize_t r = read(user, rbuf, n);
            if (r > static_cast<ssize_t>(n))
                fail("read gave more than asked");
            break;
        }
        case 5: {  // ioctls answered here
            int v = 0;
            ioctl(user, I_NREAD, &v);
            ioctl(user, FIONREAD, &v);
            struct strrecvfd rf;
            if (ioctl(user, I_RECVFD, &rf) == 0)
                close(rf.fd);
            break;
        }
        case 6: {  // poll
            struct pollfd pf = {user, static_cast<short>(le32(p, len, 0, POLLIN) & (POLLIN | POLLOUT | POLLPRI)), 0};
            short asked = pf.events;
            if (poll(&pf, 1, 0) > 0 && (pf.revents & ~(asked | POLLHUP | POLLERR | POLLNVAL)))
                fail("poll gave events not asked for");
            break;
        }
        case 7:  // an answer for the next request on the control connection
            if (len > 0) {
                std::lock_guard<std::mutex> g(g_lock);
                g_answers.emplace_back(p, p + len);
            }
            break;
        case 8: {  // an ioctl the host answers
            // Room for the largest answer: I_STR copies whatever the
            // driver sent back, as SVR4's does.
            static char arg[SH_MAXMSG];
            memset(arg, 0, 64);
            memcpy(arg, p, len < 64 ? len : 64);
            struct strioctl sio = {le32(p, len, 0, 1), 1, le32(p, len, 1, 8) & 63, arg};
            ioctl(user, I_STR, &sio);
            break;
        }
        case 9: {  // read modes and the host's status
            ioctl(user, I_SRDOPT, le32(p, len, 0, RNORM) & 0x1f);
            int mode = 0;
            ioctl(user, I_GRDOPT, &mode);
            break;
        }
        case 10:  // write (the host's status on failure)
            write(user, p, len);
            putmsg(user, nullptr, nullptr, 0);
            break;
        default:  // the host hangs up
            if (host >= 0) {
                close(host);
                host = -1;
            }
            break;
        }
    }
    close(user);
    if (host >= 0)
        close(host);
    return 0;
}
