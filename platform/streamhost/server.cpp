// The event loop of streamhost: the host socket with one control
// connection per client process, one socket pair per open of a stream,
// the descriptors drivers watch, and the engine's scheduler.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/cmn_err.h>
#include <sys/epoll.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <unordered_map>

#include "fe.h"
#include "records.h"
#include "sh_cmsg.h"
#include "sh_wire.h"

extern "C" int isdn_attach(void) __attribute__((weak));
extern "C" int ip_attach(void) __attribute__((weak));

namespace fe {

namespace {

int g_ep = -1;
int g_listen = -1;
std::string g_devroot;
uint64_t g_client_ids;
uint32_t g_tags;

std::unordered_map<ino_t, Port *> g_ports;        // by client-end inode
std::unordered_map<sh::Head *, Stream *> g_heads;
std::unordered_map<uint64_t, Client *> g_clients;
std::vector<Stream *> g_pump;                     // streams with work for their clients
std::vector<Ev *> g_grave_ev;                     // freed after the event batch
std::vector<Stream *> g_grave_streams;

struct Pending {
    uint64_t client;
    uint32_t seq;
    uint32_t outmax;
    Stream *s;
    bool flush_read;  // I_FLUSH of the read side: mark the socket
};
std::unordered_map<uint32_t, Pending> g_pend;

// A descriptor in flight between I_SENDFD (or connld) and I_RECVFD.
struct HostPassed : sh::PassedFile {
    uint32_t flags;
    uid_t charged;  // who passed it: the host's copy counts as theirs
};

Ev g_listen_ev(K_LISTEN), g_inotify_ev(K_INOTIFY), g_signal_ev(K_SIGNAL);

struct Watch : Ev {
    Watch() : Ev(K_WATCH) {}
    int fd = -1;
};
std::vector<Watch *> g_watches;
uint64_t g_watch_gen = ~0ull;

// One receive buffer for every record (single-threaded).
alignas(8) char g_buf[sizeof(ShReq) + SH_MAXMSG + 64];
struct iovec g_iov = {g_buf, sizeof g_buf};

// One record into g_buf, with its descriptors and credentials.
ssize_t recv_record(int fd, struct msghdr &mh, ShCmsgBuf &cm)
{
    memset(&mh, 0, sizeof mh);
    mh.msg_iov = &g_iov;
    mh.msg_iovlen = 1;
    mh.msg_control = cm.buf;
    mh.msg_controllen = sizeof cm.buf;
    return recvmsg(fd, &mh, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
}

void cb_readable(void *ctx);
void cb_writable(void *ctx);
void cb_ioctl_done(void *ctx, uint32_t tag, int error, int rval, const void *data, size_t len);
void cb_hangup(void *ctx);
const sh::HeadOps g_ops = {cb_readable, cb_writable, cb_ioctl_done, cb_hangup};

// ---------------------------------------------------------------- ports

void set_mask(Port *p)
{
    uint32_t m = (p->s->in_paused || p->s->wshut ? 0u : static_cast<uint32_t>(EPOLLIN)) |
                 (p->out_blocked ? static_cast<uint32_t>(EPOLLOUT) : 0u);
    if (m == p->mask)
        return;
    struct epoll_event ev = {};
    ev.events = m;
    ev.data.ptr = static_cast<Ev *>(p);
    epoll_ctl(g_ep, EPOLL_CTL_MOD, p->fd, &ev);
    p->mask = m;
}

// Names the host end of a stream socket (how libstreams knows a stream):
// random, so that no user can take the name of a stream yet to be opened;
// a name someone holds already makes us draw again.
int bind_port_name(int fd, bool pipe)
{
    for (int tries = 0; tries < 16; tries++) {
        unsigned char r[16];
        if (getrandom(r, sizeof r, 0) != static_cast<ssize_t>(sizeof r))
            return -1;
        struct sockaddr_un a;
        memset(&a, 0, sizeof a);
        a.sun_family = AF_UNIX;
        int l = snprintf(a.sun_path + 1, sizeof a.sun_path - 1, "%s", SH_NAME_PREFIX) + 1;
        for (unsigned char b : r)
            l += snprintf(a.sun_path + l, sizeof a.sun_path - static_cast<size_t>(l), "%02x", b);
        l += snprintf(a.sun_path + l, sizeof a.sun_path - static_cast<size_t>(l), ".%c", pipe ? 'p' : 'd');
        if (bind(fd, reinterpret_cast<struct sockaddr *>(&a),
                 static_cast<socklen_t>(offsetof(struct sockaddr_un, sun_path) + l)) == 0)
            return 0;
        if (errno != EADDRINUSE)
            return -1;
    }
    return -1;
}

// Makes a socket pair for one open of s by uid; the client end goes to
// *cfd.  nullptr with errno (EMFILE, ENFILE: uid holds enough).
Port *port_new(Stream *s, bool nonblock, int *cfd, uid_t uid)
{
    if (int e = limits_take(uid, 1)) {
        errno = e;
        return nullptr;
    }
    int sv[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sv) < 0) {
        int e = errno;
        limits_give(uid, 1);
        errno = e;
        return nullptr;
    }
    // Room for the largest message, and not much more, each way: the rest
    // waits on the queues, where flow control sees it.
    int sndbuf = SH_MAXMSG / 2 + 4096;
    struct stat st;
    if (bind_port_name(sv[0], s->pipe) < 0 ||
        setsockopt(sv[0], SOL_SOCKET, SO_SNDBUF, &sndbuf, sizeof sndbuf) < 0 ||
        setsockopt(sv[1], SOL_SOCKET, SO_SNDBUF, &sndbuf, sizeof sndbuf) < 0 ||
        fcntl(sv[0], F_SETFL, O_NONBLOCK) < 0 ||
        (nonblock && fcntl(sv[1], F_SETFL, O_NONBLOCK) < 0) || fstat(sv[1], &st) < 0) {
        int e = errno ? errno : ENFILE;
        close(sv[0]);
        close(sv[1]);
        limits_give(uid, 1);
        errno = e;
        return nullptr;
    }
    Port *p = new Port;
    p->fd = sv[0];
    p->uid = uid;
    p->cino = st.st_ino;
    p->s = s;
    p->mask = s->in_paused || s->wshut ? 0u : static_cast<uint32_t>(EPOLLIN);
    if (s->wshut)
        shutdown(p->fd, SHUT_RD);
    struct epoll_event ev = {};
    ev.events = p->mask;
    ev.data.ptr = static_cast<Ev *>(p);
    epoll_ctl(g_ep, EPOLL_CTL_ADD, p->fd, &ev);
    g_ports[p->cino] = p;
    s->ports.push_back(p);
    *cfd = sv[1];
    return p;
}

Port *port_of_fd(int fd)
{
    struct stat st;
    if (fstat(fd, &st) < 0 || !S_ISSOCK(st.st_mode))
        return nullptr;
    auto it = g_ports.find(st.st_ino);
    if (it == g_ports.end() || it->second->dead || it->second->s->dead)
        return nullptr;
    return it->second;
}

void reply(Client *c, uint32_t seq, int error, int rval, const void *data, size_t len,
           const int *fds, int nfds, uint32_t flags = 0);

// The supplementary groups of the request being served (see caller_cred).
const std::vector<gid_t> &caller_groups(const Client *c)
{
    static const std::vector<gid_t> none;
    return c->groups_now ? c->groups : none;
}

void stream_gone(Stream *s)
{
    s->dead = true;
    g_heads.erase(s->head);
    // The engine dropped the stream's pending ioctls: their callers must
    // not wait for ever.
    for (auto it = g_pend.begin(); it != g_pend.end();)
        if (it->second.s == s) {
            auto ci = g_clients.find(it->second.client);
            if (ci != g_clients.end())
                reply(ci->second, it->second.seq, ENXIO, 0, nullptr, 0, nullptr, 0);
            it = g_pend.erase(it);
        } else
            ++it;
    attach_drop_stream(s);
    g_grave_streams.push_back(s);
}

// Closing a unix socket with unread records makes the program's next read
// fail with ECONNRESET and lose what is still queued towards it: take what
// it wrote (nothing will read it any more) before closing.
void port_discard_input(int fd)
{
    char buf[4096];
    alignas(struct cmsghdr) char cbuf[CMSG_SPACE(sizeof(int) * 16)];
    for (int round = 0; round < 1024; ++round) {
        struct iovec iov = {buf, sizeof buf};
        struct msghdr mh = {};
        mh.msg_iov = &iov;
        mh.msg_iovlen = 1;
        mh.msg_control = cbuf;
        mh.msg_controllen = sizeof cbuf;
        if (recvmsg(fd, &mh, MSG_DONTWAIT | MSG_CMSG_CLOEXEC) <= 0)
            return;
        for (struct cmsghdr *c = CMSG_FIRSTHDR(&mh); c; c = CMSG_NXTHDR(&mh, c))
            if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS) {
                int n = static_cast<int>((c->cmsg_len - CMSG_LEN(0)) / sizeof(int));
                int *fds = reinterpret_cast<int *>(CMSG_DATA(c));
                for (int i = 0; i < n; ++i)
                    close(fds[i]);
            }
    }
}

// One open of the stream ends.
void port_close(Port *p)
{
    if (p->dead)
        return;
    p->dead = true;
    epoll_ctl(g_ep, EPOLL_CTL_DEL, p->fd, nullptr);
    port_discard_input(p->fd);
    close(p->fd);
    limits_give(p->uid, 1);
    g_ports.erase(p->cino);
    Stream *s = p->s;
    for (size_t i = 0; i < s->ports.size(); i++)
        if (s->ports[i] == p) {
            s->ports.erase(s->ports.begin() + static_cast<long>(i));
            break;
        }
    g_grave_ev.push_back(p);
    bool last = s->ports.empty();
    if (last)
        s->dead = true;  // before head_close: nothing may touch it again
    sh::head_close(s->head);
    if (last)
        stream_gone(s);
    else if (s->pump_pending == false) {
        s->pump_pending = true;  // a new oldest port may take what waits
        g_pump.push_back(s);
    }
}

void stream_destroy(Stream *s)
{
    while (!s->ports.empty())
        port_close(s->ports.front());
}

// Reads the records waiting on the port into the stream.  force: even if
// the stream is flow controlled (the client is gone, or an ioctl must stay
// behind earlier messages).
void port_input(Port *p, bool force)
{
    Stream *s = p->s;
    if (s->wshut)
        return;  // nothing to read (and end of file would mean nothing)
    for (int budget = 0; budget < 256 || force; budget++) {
        if (p->dead || s->dead)
            return;
        if (!force && !sh::head_canput(s->head, 0)) {
            if (!s->in_paused) {
                s->in_paused = true;
                for (Port *q : s->ports)
                    set_mask(q);
            }
            return;
        }
        ShCmsgBuf cm;
        struct msghdr mh;
        ssize_t n = recv_record(p->fd, mh, cm);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        sh_rights_take(&mh, nullptr, 0);  // descriptors have no business here
        if (n <= 0) {  // every user descriptor is closed
            port_close(p);
            return;
        }
        ShMsgHdr h;
        memcpy(&h, g_buf, sizeof h);
        if (!stream_record_ok(h, static_cast<size_t>(n), (mh.msg_flags & MSG_TRUNC) != 0)) {
            static log_rate bad_records;
            if (fe_admit(&bad_records, "bad records"))
                fe_log("streamhost: bad record on a stream socket, closing that stream\n");
            port_close(p);
            return;
        }
        const char *ctl = g_buf + sizeof h;
        mblk_t *mp = record_to_msg(h, ctl, ctl + (h.ctllen > 0 ? h.ctllen : 0));
        if (mp == nullptr)
            continue;  // no memory: the message is lost, as a full kernel would
        sh::head_put(s->head, mp);
    }
}

// Writes one message to the client.  0: sent (mp consumed); EAGAIN: no
// room (mp still ours); other: the port is broken (mp consumed).
int send_msg(Port *p, mblk_t *mp)
{
    unsigned char type = DB_TYPE(mp);
    ShMsgHdr h = {type, mp->b_band, 0, -1, -1};
    struct msghdr mh = {};
    ShCmsgBuf cm;
    struct iovec iov[64];
    int niov = 1;
    iov[0] = {&h, sizeof h};
    ShPassFp pfp = {};
    mblk_t *flat = nullptr;
    if (type == M_PASSFP) {
        HostPassed *hp = static_cast<HostPassed *>(sh::passfp_peek(mp));
        if (hp == nullptr) {
            freemsg(mp);
            return 0;
        }
        pfp.uid = hp->uid;
        pfp.gid = hp->gid;
        pfp.flags = hp->flags;
        h.datalen = sizeof pfp;
        iov[niov++] = {&pfp, sizeof pfp};
        sh_rights_put(&mh, &cm, &hp->fd, 1);
    } else if (type == M_DATA || type == M_PROTO || type == M_PCPROTO) {
        int nblocks = 0;
        for (mblk_t *b = mp; b; b = b->b_cont)
            nblocks++;
        mblk_t *src = mp;
        if (nblocks > 60) {
            sh::AllocExempt user;
            flat = msgpullup(mp, -1);
            if (flat == nullptr)
                return EAGAIN;
            src = flat;
        }
        size_t ctl = 0, data = 0;
        bool indata = type == M_DATA;
        for (mblk_t *b = src; b; b = b->b_cont) {
            if (DB_TYPE(b) == M_DATA)
                indata = true;
            if (indata)
                data += MBLKL(b);
            else
                ctl += MBLKL(b);
            iov[niov++] = {b->b_rptr, MBLKL(b)};
        }
        if (ctl + data > SH_MAXMSG) {
            static log_rate too_large;  // per message a user's modules may build
            if (fe_admit(&too_large, "messages too large for a client"))
                fe_log("streamhost: message of %zu bytes too large for a client, dropped\n", ctl + data);
            freemsg(flat);
            freemsg(mp);
            return 0;
        }
        if (type != M_DATA)
            h.ctllen = static_cast<int32_t>(ctl);
        bool hasdata = type == M_DATA;
        for (mblk_t *b = src; b; b = b->b_cont)
            if (DB_TYPE(b) == M_DATA)
                hasdata = true;
        if (hasdata)
            h.datalen = static_cast<int32_t>(data);
        if (type == M_PCPROTO)
            h.band = 0;
    } else if (type == M_FLUSH) {
        h.type = SH_M_FLUSH;  // our own marker (see do_ioctl)
    } else {
        freemsg(mp);  // nothing else belongs at a user's head
        return 0;
    }
    mh.msg_iov = iov;
    mh.msg_iovlen = static_cast<size_t>(niov);
    ssize_t n = sendmsg(p->fd, &mh, MSG_DONTWAIT | MSG_NOSIGNAL);
    freemsg(flat);
    if (n < 0 && (errno == EAGAIN || errno == ENOBUFS))
        return EAGAIN;
    if (n < 0) {
        freemsg(mp);
        return errno;
    }
    if (type == M_PASSFP) {
        sh::PassedFile *pf = sh::passfp_take(mp);
        freemsg(mp);
        if (pf)
            pf->release(pf);
    } else
        freemsg(mp);
    return 0;
}

bool send_error_record(Port *p, int err)
{
    struct {
        ShMsgHdr h;
        int32_t err;
    } rec = {{SH_M_ERROR, 0, 0, -1, 4}, err};
    ssize_t n = send(p->fd, &rec, sizeof rec, MSG_DONTWAIT | MSG_NOSIGNAL);
    return !(n < 0 && (errno == EAGAIN || errno == ENOBUFS));
}

// Moves what waits at the head to the oldest port; after a hang-up or a
// read error, once all is written, closes the stream's ports so that the
// clients see POLLHUP and then end of file.
void pump(Stream *s)
{
    if (s->dead || s->ports.empty())
        return;
    Port *p = s->ports.front();
    if (p->out_blocked)
        return;
    for (int budget = 0; budget < 1024; budget++) {
        mblk_t *mp = sh::head_getq(s->head);
        if (mp == nullptr)
            break;
        int r = send_msg(p, mp);
        if (r == EAGAIN) {
            sh::head_putbq(s->head, mp);
            p->out_blocked = true;
            set_mask(p);
            return;
        }
        if (r != 0) {
            port_close(p);
            return;
        }
        if (budget == 1023) {  // more later: let others run
            s->pump_pending = true;
            g_pump.push_back(s);
            return;
        }
    }
    int rerr = sh::head_rerror(s->head);
    if (!rerr && !s->wshut && sh::head_werror(s->head)) {
        // Writes fail from now on, reads go on: the users' sends get
        // EPIPE (libstreams asks for the errno), and their last close
        // shows as a hang-up of our end.
        s->wshut = true;
        for (Port *q : s->ports) {
            shutdown(q->fd, SHUT_RD);
            set_mask(q);
        }
    }
    if (rerr || sh::head_hungup(s->head)) {
        if (rerr && !send_error_record(p, rerr)) {
            p->out_blocked = true;
            set_mask(p);
            return;
        }
        stream_destroy(s);
    }
}

void want_pump(Stream *s)
{
    if (!s->pump_pending && !s->dead) {
        s->pump_pending = true;
        g_pump.push_back(s);
    }
}

void cb_readable(void *ctx) { want_pump(static_cast<Stream *>(ctx)); }
void cb_hangup(void *ctx) { want_pump(static_cast<Stream *>(ctx)); }

void cb_writable(void *ctx)
{
    Stream *s = static_cast<Stream *>(ctx);
    if (s->dead || !s->in_paused)
        return;
    s->in_paused = false;
    for (Port *p : s->ports)
        set_mask(p);
}

// ---------------------------------------------------------------- clients

void client_drop(Client *c)
{
    if (c->dead)
        return;
    c->dead = true;
    epoll_ctl(g_ep, EPOLL_CTL_DEL, c->fd, nullptr);
    close(c->fd);
    limits_give(c->euid, 1);
    g_clients.erase(c->id);
    attach_drop_owner(c->id);
    g_grave_ev.push_back(c);
}

void reply(Client *c, uint32_t seq, int error, int rval, const void *data, size_t len,
           const int *fds, int nfds, uint32_t flags)
{
    if (c->dead)
        return;
    ShRep rep = {SH_REP_MAGIC, seq, error, rval, static_cast<uint32_t>(len), flags};
    struct iovec iov[2] = {{&rep, sizeof rep}, {const_cast<void *>(data), len}};
    ShCmsgBuf cm;
    struct msghdr mh = {};
    mh.msg_iov = iov;
    mh.msg_iovlen = len ? 2 : 1;
    if (nfds > 0)
        sh_rights_put(&mh, &cm, fds, nfds);
    if (sendmsg(c->fd, &mh, MSG_DONTWAIT | MSG_NOSIGNAL) < 0)
        client_drop(c);  // a client that does not read its answers is not served
}

void cb_ioctl_done(void *ctx, uint32_t tag, int error, int rval, const void *data, size_t len)
{
    (void)ctx;
    auto it = g_pend.find(tag);
    if (it == g_pend.end())
        return;
    Pending pd = it->second;
    g_pend.erase(it);
    if (!pd.s->dead && !error && pd.flush_read) {
        // What the client holds in its socket from before the flush goes
        // up to this marker; the marker leads whatever came since.
        sh::AllocExempt user;
        if (mblk_t *mk = allocb(1, BPRI_HI)) {
            DB_TYPE(mk) = M_FLUSH;
            *mk->b_wptr++ = FLUSHR;
            sh::head_putbq(pd.s->head, mk);
        }
    }
    // Whatever reached the head before the answer reaches the client first.
    if (!pd.s->dead)
        pump(pd.s);
    auto ci = g_clients.find(pd.client);
    if (ci == g_clients.end())
        return;  // the caller is gone
    if (len > pd.outmax)
        len = pd.outmax;
    reply(ci->second, pd.seq, error, error ? 0 : rval, error ? nullptr : data, error ? 0 : len,
          nullptr, 0);
}

void release_passed(sh::PassedFile *pf)
{
    HostPassed *hp = static_cast<HostPassed *>(pf);
    close(hp->fd);
    limits_give(hp->charged, 1);
    delete hp;
}

uint32_t passed_flags(int fd)
{
    Port *p = port_of_fd(fd);
    if (p == nullptr)
        return 0;
    return SH_F_STREAM | (p->s->pipe ? SH_F_PIPE : 0);
}

Stream *stream_new(sh::Head *h, bool pipe)
{
    Stream *s = new Stream;
    s->head = h;
    s->pipe = pipe;
    return s;
}

// A new pipe for a connld open: the opener gets one end (*cfd), the other
// end travels as a passed descriptor to the attached end's partner.
int connld_open(Stream *att, const sh::Cred &cred, bool nonblock, int *cfd)
{
    // Three host descriptors: both ends' and the copy in flight.
    if (int e = limits_take(cred.uid, 1))
        return e;
    Stream *a = stream_new(nullptr, true), *b = stream_new(nullptr, true);
    int e = sh::pipe_open(cred, &g_ops, a, b, &a->head, &b->head);
    if (e) {
        delete a;
        delete b;
        limits_give(cred.uid, 1);
        return e;
    }
    g_heads[a->head] = a;
    g_heads[b->head] = b;
    int afd = -1, bfd = -1;
    Port *pa = port_new(a, nonblock, &afd, cred.uid);
    Port *pb = pa ? port_new(b, false, &bfd, cred.uid) : nullptr;
    if (pb == nullptr) {
        e = errno ? errno : ENFILE;
        limits_give(cred.uid, 1);
        if (pa) {
            close(afd);
            port_close(pa);
        } else {
            a->dead = true;
            sh::head_close(a->head);
            stream_gone(a);
        }
        b->dead = true;
        sh::head_close(b->head);
        stream_gone(b);
        return e;
    }
    HostPassed *hp = new HostPassed;
    hp->fd = bfd;
    hp->charged = cred.uid;
    hp->uid = cred.ruid;
    hp->gid = cred.rgid;
    hp->fe = hp;
    hp->release = release_passed;
    hp->flags = SH_F_STREAM | SH_F_PIPE;
    e = sh::head_put(att->head, sh::passfp_alloc(hp));
    if (e) {
        close(afd);
        port_close(pa);
        return e;
    }
    *cfd = afd;
    return 0;
}

void do_open(Client *c, const ShReq &rq, const char *path, const sh::Cred &cred)
{
    bool nonblock = (rq.arg & O_NONBLOCK) != 0;
    Stream *as;
    int held;
    int cfd = -1;
    if (attach_lookup(rq.dev, rq.ino, &as, &held)) {
        if (sh::head_has_connld(as->head)) {
            int e = connld_open(as, cred, nonblock, &cfd);
            if (e) {
                reply(c, rq.seq, e, 0, nullptr, 0, nullptr, 0);
                return;
            }
            reply(c, rq.seq, 0, 0, nullptr, 0, &cfd, 1, SH_F_STREAM | SH_F_PIPE);
            close(cfd);
            return;
        }
        // The attached stream itself (its user descriptor, shared).
        reply(c, rq.seq, 0, 0, nullptr, 0, &held, 1, SH_F_STREAM | (as->pipe ? SH_F_PIPE : 0));
        return;
    }
    const char *epath = node_lookup(rq.dev, rq.ino);
    if (epath == nullptr) {
        reply(c, rq.seq, 0, 0, nullptr, 0, nullptr, 0, SH_F_NOTMINE);
        return;
    }
    (void)path;
    if (int e = node_access(rq.dev, rq.ino, rq.arg, cred.uid, cred.gid, caller_groups(c))) {
        reply(c, rq.seq, e, 0, nullptr, 0, nullptr, 0);
        return;
    }
    Stream *fresh = stream_new(nullptr, false);
    sh::Head *h = nullptr;
    int e = sh::head_open(epath, rq.arg, cred, &g_ops, fresh, &h);
    if (e) {
        delete fresh;
        reply(c, rq.seq, e, 0, nullptr, 0, nullptr, 0);
        return;
    }
    Stream *s;
    auto it = g_heads.find(h);
    if (it != g_heads.end()) {
        delete fresh;  // another open of a minor already open
        s = it->second;
    } else {
        s = fresh;
        s->head = h;
        s->pipe = sh::head_is_pipe(h);
        g_heads[h] = s;
    }
    if (port_new(s, nonblock, &cfd, cred.uid) == nullptr) {
        e = errno ? errno : ENFILE;
        if (s->ports.empty()) {
            s->dead = true;
            sh::head_close(h);
            stream_gone(s);
        } else
            sh::head_close(h);
        reply(c, rq.seq, e, 0, nullptr, 0, nullptr, 0);
        return;
    }
    reply(c, rq.seq, 0, sh::head_readopt(h), nullptr, 0, &cfd, 1,
          SH_F_STREAM | (s->pipe ? SH_F_PIPE : 0));
    close(cfd);
}

void do_pipe(Client *c, const ShReq &rq, const sh::Cred &cred)
{
    Stream *a = stream_new(nullptr, true), *b = stream_new(nullptr, true);
    int e = sh::pipe_open(cred, &g_ops, a, b, &a->head, &b->head);
    if (e) {
        delete a;
        delete b;
        reply(c, rq.seq, e, 0, nullptr, 0, nullptr, 0);
        return;
    }
    g_heads[a->head] = a;
    g_heads[b->head] = b;
    int fds[2] = {-1, -1};
    Port *pa = port_new(a, false, &fds[0], cred.uid);
    Port *pb = pa ? port_new(b, false, &fds[1], cred.uid) : nullptr;
    if (pa == nullptr || pb == nullptr) {
        e = errno ? errno : ENFILE;
        for (int i = 0; i < 2; i++)
            if (fds[i] >= 0)
                close(fds[i]);
        for (Stream *s : {a, b}) {
            if (!s->ports.empty())
                port_close(s->ports.front());
            else {
                s->dead = true;
                sh::head_close(s->head);
                stream_gone(s);
            }
        }
        reply(c, rq.seq, e, 0, nullptr, 0, nullptr, 0);
        return;
    }
    reply(c, rq.seq, 0, 0, nullptr, 0, fds, 2, SH_F_STREAM | SH_F_PIPE);
    close(fds[0]);
    close(fds[1]);
}

void do_ioctl(Client *c, const ShReq &rq, const char *data, int *fds, int nfds,
              const sh::Cred &cred)
{
    Port *p = nfds > 0 ? port_of_fd(fds[0]) : nullptr;
    if (p == nullptr) {
        reply(c, rq.seq, ENXIO, 0, nullptr, 0, nullptr, 0);
        return;
    }
    Stream *s = p->s;
    // Messages the caller wrote before this ioctl go first.
    port_input(p, true);
    if (p->dead || s->dead) {
        reply(c, rq.seq, ENXIO, 0, nullptr, 0, nullptr, 0);
        return;
    }
    if (rq.cmd == I_SENDFD) {
        if (nfds < 2) {
            reply(c, rq.seq, EBADF, 0, nullptr, 0, nullptr, 0);
            return;
        }
        if (!sh::head_is_pipe(s->head)) {
            reply(c, rq.seq, EINVAL, 0, nullptr, 0, nullptr, 0);
            return;
        }
        if (int e = limits_take(cred.uid, 1)) {
            reply(c, rq.seq, e, 0, nullptr, 0, nullptr, 0);
            return;
        }
        HostPassed *hp = new HostPassed;
        hp->fd = fds[1];
        fds[1] = -1;  // now owned by the message
        hp->charged = cred.uid;
        hp->uid = cred.ruid;
        hp->gid = cred.rgid;
        hp->fe = hp;
        hp->release = release_passed;
        hp->flags = passed_flags(hp->fd);
        int e = sh::head_put(s->head, sh::passfp_alloc(hp));
        reply(c, rq.seq, e, 0, nullptr, 0, nullptr, 0);
        return;
    }
    sh::IocReq r;
    if (int e = ioc_request(rq, data, cred, &r)) {
        reply(c, rq.seq, e, 0, nullptr, 0, nullptr, 0);
        return;
    }
    r.tag = ++g_tags;
    if (r.tag == 0)
        r.tag = ++g_tags;
    if (rq.cmd == I_LINK || rq.cmd == I_PLINK) {
        Port *lp = nfds > 1 ? port_of_fd(fds[1]) : nullptr;
        if (lp == nullptr) {
            reply(c, rq.seq, EINVAL, 0, nullptr, 0, nullptr, 0);
            return;
        }
        port_input(lp, true);
        if (lp->dead || lp->s->dead) {
            reply(c, rq.seq, EINVAL, 0, nullptr, 0, nullptr, 0);
            return;
        }
        r.lower = lp->s->head;
    }
    g_pend[r.tag] = Pending{c->id, rq.seq, rq.outmax, s, rq.cmd == I_FLUSH && (rq.arg & FLUSHR)};
    sh::head_ioctl(s->head, r);
}

void do_fattach(Client *c, const ShReq &rq, const char *path, int *fds, int nfds,
                const sh::Cred &cred)
{
    Port *p = nfds > 0 ? port_of_fd(fds[0]) : nullptr;
    if (p == nullptr) {
        reply(c, rq.seq, EINVAL, 0, nullptr, 0, nullptr, 0);
        return;
    }
    // The descriptor the attachment holds counts as the attacher's.
    int e = limits_take(cred.uid, 1);
    if (e == 0) {
        e = attach_make(path, cred, caller_groups(c), p->s, fds[0], c->id);
        if (e == 0)
            fds[0] = -1;  // held by the attachment
        else
            limits_give(cred.uid, 1);
    }
    reply(c, rq.seq, e, 0, nullptr, 0, nullptr, 0);
}

// The caller's credentials for one request, as they are now: the kernel
// vouches for the real ids and the pid that came with the record; the
// effective ids the record names are taken where the caller could act as
// them anyway (they are its real ones, or it is root), else its real ids
// stand.  The supplementary groups are known only as they were at
// connect: they count while the ids are still those of the connect.
void caller_cred(Client *c, const ShReq &rq, const struct ucred &uc, sh::Cred *cred)
{
    cred->ruid = uc.uid;
    cred->rgid = uc.gid;
    cred->pid = uc.pid;
    cred->uid = rq.euid == uc.uid || uc.uid == 0 ? rq.euid : uc.uid;
    cred->gid = rq.egid == uc.gid || uc.uid == 0 ? rq.egid : uc.gid;
    c->groups_now = cred->uid == c->euid && cred->gid == c->egid;
}

// One request per wake-up: whatever the client did before its next
// request (closing a stream, say) is then seen first.
void client_input(Client *c)
{
    for (int budget = 0; budget < 1 && !c->dead; budget++) {
        ShCmsgBuf cm;
        struct msghdr mh;
        ssize_t n = recv_record(c->fd, mh, cm);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        int fds[8];
        int nfds = sh_rights_take(&mh, fds, 8);
        bool have_cred = false;
        struct ucred uc = {};
        for (struct cmsghdr *h = CMSG_FIRSTHDR(&mh); h; h = CMSG_NXTHDR(&mh, h))
            if (h->cmsg_level == SOL_SOCKET && h->cmsg_type == SCM_CREDENTIALS &&
                h->cmsg_len >= CMSG_LEN(sizeof uc)) {
                memcpy(&uc, CMSG_DATA(h), sizeof uc);
                have_cred = true;
            }
        ShReq rq = {};
        if (n >= static_cast<ssize_t>(sizeof rq))
            memcpy(&rq, g_buf, sizeof rq);
        if (n < 0 || !request_ok(rq, static_cast<size_t>(n), (mh.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) != 0)) {
            for (int i = 0; i < nfds; i++)
                close(fds[i]);
            static log_rate bad_requests;
            if (n > 0 && fe_admit(&bad_requests, "bad requests"))
                fe_log("streamhost: bad request from pid %d, dropping its connection\n",
                       static_cast<int>(c->pid));
            client_drop(c);
            return;
        }
        char *payload = g_buf + sizeof rq;
        sh::Cred cred;
        if (!have_cred || uc.pid <= 0) {
            // Without credentials the kernel vouched for, nobody is served.
            for (int i = 0; i < nfds; i++)
                close(fds[i]);
            reply(c, rq.seq, EPERM, 0, nullptr, 0, nullptr, 0);
            continue;
        }
        caller_cred(c, rq, uc, &cred);
        // Paths and names travel NUL-terminated.
        bool str_ok = rq.len > 0 && payload[rq.len - 1] == '\0';
        switch (rq.op) {
        case SH_OP_OPEN:
            if (str_ok)
                do_open(c, rq, payload, cred);
            else
                reply(c, rq.seq, EINVAL, 0, nullptr, 0, nullptr, 0);
            break;
        case SH_OP_PIPE:
            do_pipe(c, rq, cred);
            break;
        case SH_OP_IOCTL:
            do_ioctl(c, rq, payload, fds, nfds, cred);
            break;
        case SH_OP_FATTACH:
            if (str_ok)
                do_fattach(c, rq, payload, fds, nfds, cred);
            else
                reply(c, rq.seq, EINVAL, 0, nullptr, 0, nullptr, 0);
            break;
        case SH_OP_FDETACH:
            reply(c, rq.seq, str_ok ? attach_detach_path(payload, cred, caller_groups(c)) : EINVAL, 0, nullptr, 0,
                  nullptr, 0);
            break;
        case SH_OP_STATUS: {
            Port *p = nfds > 0 ? port_of_fd(fds[0]) : nullptr;
            if (p == nullptr) {
                reply(c, rq.seq, ENXIO, 0, nullptr, 0, nullptr, 0);  // no such stream (any more)
                break;
            }
            int e = sh::head_werror(p->s->head);
            if (e == 0 && sh::head_hungup(p->s->head))
                e = p->s->pipe ? EPIPE : ENXIO;
            uint32_t fl = sh::head_linked(p->s->head) ? SH_F_LINKED : 0;
            reply(c, rq.seq, 0, e, nullptr, 0, nullptr, 0, fl);
            break;
        }
        }
        for (int i = 0; i < nfds; i++)
            if (fds[i] >= 0)
                close(fds[i]);
    }
}

void accept_clients()
{
    for (int i = 0; i < 64; i++) {
        int fd = accept4(g_listen, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        int one = 1;
        setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &one, sizeof one);
        struct ucred uc = {};
        socklen_t l = sizeof uc;
        int e = getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &uc, &l) < 0 ? EPERM : limits_take(uc.uid, 1);
        if (e) {
            // A user with all it may hold gets no more connections; its
            // program learns why from an answer to no request.
            ShRep no = {SH_REP_MAGIC, 0, e, 0, 0, 0};
            send(fd, &no, sizeof no, MSG_DONTWAIT | MSG_NOSIGNAL);
            port_discard_input(fd);  // else the program reads a reset, not the answer
            close(fd);
            continue;
        }
        Client *c = new Client;
        c->fd = fd;
        c->id = ++g_client_ids;
        c->pid = uc.pid;
        c->euid = uc.uid;
        c->egid = uc.gid;
        gid_t gs[64];
        socklen_t gl = sizeof gs;
        if (getsockopt(fd, SOL_SOCKET, SO_PEERGROUPS, gs, &gl) == 0)
            c->groups.assign(gs, gs + gl / sizeof(gid_t));
        struct epoll_event ev = {};
        ev.events = EPOLLIN;
        ev.data.ptr = static_cast<Ev *>(c);
        epoll_ctl(g_ep, EPOLL_CTL_ADD, fd, &ev);
        g_clients[c->id] = c;
    }
}

// ---------------------------------------------------------------- loop

void sync_watches()
{
    uint64_t gen = sh::engine_fd_generation();
    if (gen == g_watch_gen)
        return;
    g_watch_gen = gen;
    for (Watch *w : g_watches) {
        epoll_ctl(g_ep, EPOLL_CTL_DEL, w->fd, nullptr);
        w->dead = true;
        g_grave_ev.push_back(w);
    }
    g_watches.clear();
    const sh::WatchedFd *wf = nullptr;
    size_t n = sh::engine_watched_fds(&wf);
    for (size_t i = 0; i < n; i++) {
        Watch *w = new Watch;
        w->fd = wf[i].fd;
        struct epoll_event ev = {};
        ev.events = static_cast<uint32_t>(wf[i].events) & (EPOLLIN | EPOLLOUT | EPOLLPRI);
        ev.data.ptr = static_cast<Ev *>(w);
        if (epoll_ctl(g_ep, EPOLL_CTL_ADD, w->fd, &ev) < 0) {
            delete w;
            continue;
        }
        g_watches.push_back(w);
    }
}

// Runs the engine and hands its output to the clients until both are idle.
void settle()
{
    for (int round = 0; round < 64; round++) {
        sh::engine_run();
        if (g_pump.empty())
            break;
        std::vector<Stream *> work;
        work.swap(g_pump);
        for (Stream *s : work) {
            s->pump_pending = false;
            pump(s);
        }
    }
}

void reap()
{
    for (Ev *e : g_grave_ev)
        switch (e->kind) {
        case K_PORT:
            delete static_cast<Port *>(e);
            break;
        case K_CLIENT:
            delete static_cast<Client *>(e);
            break;
        case K_WATCH:
            delete static_cast<Watch *>(e);
            break;
        default:
            break;
        }
    g_grave_ev.clear();
    std::vector<Stream *> keep;
    for (Stream *s : g_grave_streams)
        if (s->pump_pending)
            keep.push_back(s);  // still on the pump list: freed next time
        else
            delete s;
    g_grave_streams.swap(keep);
}

// Whether another host already serves on path.
bool host_live(const std::string &path)
{
    struct sockaddr_un a;
    memset(&a, 0, sizeof a);
    a.sun_family = AF_UNIX;
    if (path.size() >= sizeof a.sun_path)
        return false;
    strcpy(a.sun_path, path.c_str());
    int probe = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    bool live = connect(probe, reinterpret_cast<struct sockaddr *>(&a), sizeof a) == 0;
    close(probe);
    return live;
}

int listen_on(const std::string &path)
{
    int s = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0)
        return -1;
    struct sockaddr_un a;
    memset(&a, 0, sizeof a);
    a.sun_family = AF_UNIX;
    if (path.size() >= sizeof a.sun_path) {
        close(s);
        errno = ENAMETOOLONG;
        return -1;
    }
    strcpy(a.sun_path, path.c_str());
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode))
        unlink(path.c_str());  // left by an earlier host (host_live said so)
    int one = 1;
    setsockopt(s, SOL_SOCKET, SO_PASSCRED, &one, sizeof one);
    // Every user may connect: the socket is made 0666 as it is bound, with
    // no change by name afterwards.
    mode_t old = umask(0111);
    int bound = bind(s, reinterpret_cast<struct sockaddr *>(&a), sizeof a);
    umask(old);
    if (bound < 0 || listen(s, 128) < 0) {
        int e = errno;
        close(s);
        errno = e;
        return -1;
    }
    return s;
}

} // namespace

void fe_log(const char *fmt, ...)
{
    char line[512];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(line, sizeof line, fmt, ap);
    va_end(ap);
    cmn_err(CE_CONT, "%s", line);
}

bool fe_admit(log_rate *r, const char *what)
{
    return log_rate_pass(r, "streamhost", what, [](const char *line) { fe_log("%s", line); });
}

int run(const Config &cfg)
{
    signal(SIGPIPE, SIG_IGN);
    // Every open stream costs the host a descriptor or two.
    struct rlimit rl;
    if (getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur < rl.rlim_max) {
        rl.rlim_cur = rl.rlim_max;
        setrlimit(RLIMIT_NOFILE, &rl);
    }
    if (getrlimit(RLIMIT_NOFILE, &rl) != 0 || rl.rlim_cur == RLIM_INFINITY || rl.rlim_cur > (1u << 30))
        rl.rlim_cur = 1u << 20;
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    sigaddset(&term, SIGINT);
    sigaddset(&term, SIGHUP);
    sigprocmask(SIG_BLOCK, &term, nullptr);
    int sfd = signalfd(-1, &term, SFD_NONBLOCK | SFD_CLOEXEC);

    if (host_live(cfg.sock)) {
        fprintf(stderr, "streamhost: another host serves on %s\n", cfg.sock.c_str());
        return 1;
    }
    int e = sh::engine_init(cfg.console.c_str());
    if (e) {
        fprintf(stderr, "streamhost: engine start failed: %s\n", strerror(e));
        return 1;
    }
    // Drivers built into the host attach themselves once the engine runs.
    if (isdn_attach)
        if (int r = isdn_attach(); r && r != EBUSY) {
            fprintf(stderr, "streamhost: ISDN driver attach failed: %s\n", strerror(r));
            return 1;
        }
    for (const std::string &m : cfg.modules)
        if (int r = sh_load_module(m.c_str())) {
            fprintf(stderr, "streamhost: cannot load %s: %s\n", m.c_str(), strerror(r));
            return 1;
        }
    for (const std::string &d : cfg.module_dirs)
        if (sh_load_module_dir(d.c_str()) < 0) {
            fprintf(stderr, "streamhost: cannot load modules from %s\n", d.c_str());
            return 1;
        }
    // IP's interfaces open the interface drivers that modules brought
    if (ip_attach)
        if (int r = ip_attach(); r && r != EBUSY) {
            fprintf(stderr, "streamhost: IP interfaces: %s\n", strerror(r));
            return 1;
        }
    g_devroot = cfg.devroot;
    nodes_set_group(cfg.dev_group);
    nodes_sync(g_devroot);

    g_ep = epoll_create1(EPOLL_CLOEXEC);
    g_listen = listen_on(cfg.sock);
    if (g_ep < 0 || g_listen < 0) {
        fprintf(stderr, "streamhost: cannot listen on %s: %s\n", cfg.sock.c_str(), strerror(errno));
        return 1;
    }
    struct epoll_event ev = {};
    ev.events = EPOLLIN;
    ev.data.ptr = &g_listen_ev;
    epoll_ctl(g_ep, EPOLL_CTL_ADD, g_listen, &ev);
    ev.data.ptr = &g_signal_ev;
    epoll_ctl(g_ep, EPOLL_CTL_ADD, sfd, &ev);
    int ifd = attach_init();
    if (ifd >= 0) {
        ev.data.ptr = &g_inotify_ev;
        epoll_ctl(g_ep, EPOLL_CTL_ADD, ifd, &ev);
    }
    limits_init(static_cast<long>(rl.rlim_cur));
    fe_log("streamhost: serving on %s\n", cfg.sock.c_str());

    bool running = true;
    while (running) {
        sync_watches();
        int timeout = g_pump.empty() ? sh::engine_next_timeout_ms() : 0;
        struct epoll_event evs[64];
        int n = epoll_wait(g_ep, evs, 64, timeout);
        if (n < 0 && errno != EINTR)
            break;
        // Requests last: a stream a client closed before asking is gone
        // (and its links undone) by the time the request is served.
        for (int pass = 0; pass < 2; pass++) {
        if (pass == 1)
            settle();
        for (int i = 0; i < n; i++) {
            Ev *x = static_cast<Ev *>(evs[i].data.ptr);
            uint32_t re = evs[i].events;
            if (x->dead || (x->kind == K_CLIENT) != (pass == 1))
                continue;
            switch (x->kind) {
            case K_LISTEN:
                accept_clients();
                break;
            case K_CLIENT:
                if (re & (EPOLLIN | EPOLLHUP | EPOLLERR))
                    client_input(static_cast<Client *>(x));
                break;
            case K_PORT: {
                Port *p = static_cast<Port *>(x);
                if (re & EPOLLOUT) {
                    p->out_blocked = false;
                    set_mask(p);
                    want_pump(p->s);
                }
                if ((re & (EPOLLHUP | EPOLLERR)) && p->s->wshut)
                    port_close(p);
                else if (re & (EPOLLHUP | EPOLLERR))
                    port_input(p, true);  // the users are gone: take all, then close
                else if (re & EPOLLIN)
                    port_input(p, false);
                break;
            }
            case K_WATCH:
                sh::engine_fd_event(static_cast<Watch *>(x)->fd, static_cast<int>(re));
                break;
            case K_INOTIFY:
                attach_inotify_ready();
                break;
            case K_SIGNAL: {
                struct signalfd_siginfo si;
                while (read(sfd, &si, sizeof si) == static_cast<ssize_t>(sizeof si))
                    if (si.ssi_signo == SIGTERM || si.ssi_signo == SIGINT)
                        running = false;
                break;
            }
            }
        }
        }
        settle();
        reap();
        nodes_sync(g_devroot);
    }
    attach_drop_all();
    close(g_listen);
    unlink(cfg.sock.c_str());
    fe_log("streamhost: stopped\n");
    return 0;
}

} // namespace fe
