// l4appip.so: bcpppd's default access module, over the layer-4 module's
// FIFO protocol. Calls are placed through the rendezvous FIFO; calls are
// offered through the listener FIFO that this module attaches, which also
// serves path-statistics requests from bcpppd's path list. The call handle
// is the descriptor of the call's private pipe: closing it clears the call,
// its hang-up is reported with bcl_disc_ind.
//
// Every descriptor the module holds is a connection in one table, served
// by one callback in bcpppd's poll loop. Once bcpppd holds a call's handle
// it is bcpppd's to close (its tear-down does); the module only closes a
// handle it has first reported gone and bcpppd has left open, and it
// recognises its pipes by their identity, not only by their number, since
// bcpppd may close one and the number may come back.
#include <fcntl.h>
#include <poll.h>
#include <stropts.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "bcp_calls.h"
#include "bcp_log.h"
#include "bcp_loop.h"
#include "bcp_path.h"
#include "uts/common/sys/l4_fifo.h"
#include "uts/common/sys/l4_pipe.h"
#include "uts/common/sys/log_rate.h"
#include "l4appip.h"

namespace {

enum conn_kind : uint8_t {
    CK_FREE,
    CK_LISTENER,   // the partner of the attached end: connections arrive here
    CK_PEER,       // a listener connection, before its first record
    CK_IN_FD,      // connect indication read, its B channel awaited
    CK_OUT_CO,     // connect request written, the confirmation awaited
    CK_OUT_FD,     // confirmation read, its B channel awaited
    CK_CALL,       // connected; the handle is bcpppd's
    CK_STATS,      // statistics replies being written
};

struct conn {
    int fd;
    conn_kind kind;
    dev_t dev;       // identity of the stream behind fd
    ino_t ino;
    const int32_t *slot;   // calls: the handle slot, only compared
    uint8_t rec[L4_CONN_CO_SIZE];   // calls: the connect record
    uint8_t *out;          // statistics: replies not yet written
    uint32_t out_len, out_off;
};

conn conns[L4APPIP_MAX_CONNS];
long peer_group = -1;

// The listener path as this module attached it.
l4_listener listener_id;

bool same_stream(const conn &c)
{
    struct stat st;
    return fstat(c.fd, &st) == 0 && st.st_dev == c.dev && st.st_ino == c.ino;
}

void release(conn &c)
{
    free(c.out);
    memset(&c, 0, sizeof c);
    c.fd = -1;
    c.kind = CK_FREE;
}

// The connection on fd, if fd is still the stream it was; one whose
// number now names another stream is forgotten.
conn *find(int fd)
{
    for (conn &c : conns)
        if (c.kind != CK_FREE && c.fd == fd) {
            if (same_stream(c))
                return &c;
            release(c);
        }
    return nullptr;
}

// Calls whose handle bcpppd has closed are forgotten.
void reap()
{
    for (conn &c : conns)
        if (c.kind != CK_FREE && !same_stream(c))
            release(c);
}

int pipe_event(int index, uint32_t fd);

conn *adopt(int fd, conn_kind kind)
{
    reap();
    struct stat st;
    if (fstat(fd, &st) < 0)
        return nullptr;
    for (conn &c : conns)
        if (c.kind == CK_FREE) {
            memset(&c, 0, sizeof c);
            c.fd = fd;
            c.kind = kind;
            c.dev = st.st_dev;
            c.ino = st.st_ino;
            return &c;
        }
    log(0, "l4appip: no room for another connection (%d held), fd %d refused\n", L4APPIP_MAX_CONNS, fd);
    return nullptr;
}

void watch(const conn &c, short events) { add_to_fds(c.fd, events, pipe_event, uint32_t(c.fd)); }

void set_nonblock(int fd) { l4_set_nonblock(fd); }
short ready(int fd, short events) { return l4_ready(fd, events); }

// A connection the module alone holds: withdrawn and closed.
void drop(conn &c)
{
    delete_from_fds(c.fd);
    close(c.fd);
    release(c);
}

// The far side or the network ended a call whose handle bcpppd holds.
// bcpppd's tear-down closes the handle; one it did not know is closed here.
void call_gone(conn &c)
{
    int fd = c.fd;
    log(2, "l4appip: call handle %d hung up\n", fd);
    bcl_disc_ind(-1, uint32_t(fd));
    conn *still = find(fd);
    if (still != nullptr)
        drop(*still);
}

// Receives a B-channel descriptor queued on the pipe: the descriptor,
// -1 when none is there yet, -2 when the pipe does not carry one or its
// sender is not trusted.
int take_bchannel(conn &c)
{
    bool refused = false;
    uid_t uid = 0;
    gid_t gid = 0;
    int fd = l4_take_fd(c.fd, peer_group, &refused, &uid, &gid);
    static log_rate refusals;
    if (fd == -2 && refused) {
        if (log_rate_pass(&refusals, static_cast<log_rate_logger>(log), 0, "l4appip", "refused B channels"))
            log(0, "l4appip: B channel from uid %d gid %d refused\n", int(uid), int(gid));
    } else if (fd == -2) {
        log(0, "l4appip: no B-channel descriptor on pipe %d, errno %d\n", c.fd, errno);
    }
    return fd;
}

int read_record(int fd, uint8_t *buf, int size) { return l4_read_record(fd, buf, size); }

// ---------------------------------------------------------------------------
// Outgoing calls.

void out_confirmed(conn &c)
{
    int b = take_bchannel(c);
    if (b == -1)
        return;
    if (b == -2) {
        call_gone(c);
        return;
    }
    c.kind = CK_CALL;
    log(2, "l4appip: call handle %d connected, b_fd %d\n", c.fd, b);
    bcl_call_cfm(c.fd, 0, b, c.rec);
}

void out_waiting(conn &c)
{
    uint8_t buf[L4_RECORD_MAX];
    int n = read_record(c.fd, buf, sizeof buf);
    if (n == 0)
        return;
    int code = n < 0 ? 0 : l4_record_code(buf, n);
    if (code != L4_CONN_CO) {
        log(0, "l4appip: call handle %d: no connect confirmation (code %d), clearing\n", c.fd, code);
        call_gone(c);
        return;
    }
    memcpy(c.rec, buf, sizeof c.rec);
    c.kind = CK_OUT_FD;
    out_confirmed(c);
}

// ---------------------------------------------------------------------------
// Listener connections: offered calls, facility confirmations, statistics.

void in_bchannel(conn &c)
{
    int b = take_bchannel(c);
    if (b == -1)
        return;
    if (b == -2) {
        drop(c);
        return;
    }
    int32_t *slot = bcl_call_ind(c.rec);
    if (slot == nullptr) {
        // Closing the pipe refuses the call: the layer-4 module clears it.
        log(2, "l4appip: offered call on pipe %d refused\n", c.fd);
        close(b);
        drop(c);
        return;
    }
    *slot = c.fd;
    c.slot = slot;
    c.kind = CK_CALL;
    log(2, "l4appip: offered call taken, handle %d b_fd %d\n", c.fd, b);
    bcl_call_cfm(c.fd, 1, b, c.rec);
}

// Writes what is left of the replies; false when the pipe cannot take more
// now (the rest goes when it can).
bool stats_flush(conn &c)
{
    while (c.out_off < c.out_len) {
        struct strbuf data = {L4APPIP_STATS_SIZE, L4APPIP_STATS_SIZE,
                              reinterpret_cast<char *>(c.out + c.out_off)};
        if (putmsg(c.fd, nullptr, &data, 0) < 0) {
            if (errno == EAGAIN || errno == EINTR) {
                log(8, "l4appip: statistics replies on fd %d wait for room, %u of %u written\n", c.fd,
                    c.out_off / L4APPIP_STATS_SIZE, c.out_len / L4APPIP_STATS_SIZE);
                return false;
            }
            log(2, "l4appip: statistics reply on fd %d failed, errno %d\n", c.fd, errno);
            drop(c);
            return false;
        }
        c.out_off += L4APPIP_STATS_SIZE;
    }
    free(c.out);
    c.out = nullptr;
    c.out_len = c.out_off = 0;
    c.kind = CK_PEER;
    return true;
}

// One reply per path of the list as it is now, the last flagged; with no
// path at all one empty record, flagged, so that the asker's cycle ends.
void stats_request(conn &c)
{
    uint32_t n = 0;
    for (uint32_t ref = paths; n < L4APPIP_MAX_PATHS && bcp_path_wire_ref(ref, nullptr, &ref); )
        n++;
    uint32_t count = n > 0 ? n : 1;
    c.out = static_cast<uint8_t *>(calloc(count, L4APPIP_STATS_SIZE));
    if (c.out == nullptr) {
        log(0, "l4appip: no memory for %u statistics replies\n", count);
        drop(c);
        return;
    }
    uint32_t ref = paths;
    for (uint32_t i = 0; i < count; i++) {
        uint8_t *r = c.out + size_t(i) * L4APPIP_STATS_SIZE;
        l4_put32(r, L4APPIP_STATS_REPLY);
        if (i < n)
            bcp_path_wire_ref(ref, r + L4APPIP_STATS_RECORD, &ref);
        l4_put32(r + L4APPIP_STATS_LAST, i + 1 == count ? 1 : 0);
    }
    c.out_len = count * L4APPIP_STATS_SIZE;
    c.out_off = 0;
    c.kind = CK_STATS;
    log(8, "l4appip: statistics request on fd %d, %u paths\n", c.fd, n);
    if (!stats_flush(c) && c.kind == CK_STATS) {
        delete_from_fds(c.fd);
        watch(c, POLLIN | POLLOUT | POLLHUP);
    }
}

void peer_record(conn &c)
{
    uint8_t buf[L4APPIP_STATS_SIZE];
    int n = read_record(c.fd, buf, sizeof buf);
    if (n == 0)
        return;
    if (n < 0) {
        log(42, "l4appip: listener connection %d closed\n", c.fd);
        drop(c);
        return;
    }
    int code = l4_record_code(buf, n);
    if (c.kind == CK_STATS) {
        log(2, "l4appip: record %d during the statistics replies on fd %d ignored\n", code, c.fd);
        return;
    }
    switch (code) {
    case L4_CONN_IN:
        memcpy(c.rec, buf, L4_CONN_IN_SIZE);
        // The word after the indication names no interface.
        l4_put32(c.rec + L4_CONN_IN_SIZE, -1);
        c.kind = CK_IN_FD;
        in_bchannel(c);
        break;
    case L4_FAC_CO: {
        l4_fac_co f;
        l4_get_fac_co(buf, n, &f);
        log(2, "l4appip: facility confirmation code %d cause %d\n", f.facility_code, f.cause);
        drop(c);
        break;
    }
    case L4APPIP_STATS_REQ:
        stats_request(c);
        break;
    default:
        log(0, "l4appip: unrecognized message %d on listener connection %d, hanging up\n", code, c.fd);
        drop(c);
        break;
    }
}

void accept_connection(conn &l)
{
    struct strrecvfd r;
    memset(&r, 0, sizeof r);
    if (ioctl(l.fd, I_RECVFD, &r) < 0) {
        if (errno == EAGAIN || errno == EINTR)
            return;
        log(0, "l4appip: accept on %s failed, errno %d\n", L4_FIFO_LISTENER, errno);
        // Whatever blocks the queue goes, so that it cannot spin the loop.
        uint8_t junk[L4_RECORD_MAX];
        if (read_record(l.fd, junk, sizeof junk) < 0 && (ready(l.fd, POLLHUP) & POLLHUP)) {
            log(0, "l4appip: listener %s lost\n", L4_FIFO_LISTENER);
            drop(l);
        }
        return;
    }
    if (!l4_peer_allowed(r.uid, r.gid, getuid(), peer_group)) {
        // anyone may open the listener: refusals are logged at a bounded rate
        static log_rate refusals;
        if (log_rate_pass(&refusals, static_cast<log_rate_logger>(log), 0, "l4appip", "refused connections"))
            log(0, "l4appip: connection from uid %d gid %d refused\n", int(r.uid), int(r.gid));
        close(r.fd);
        return;
    }
    set_nonblock(r.fd);
    conn *c = adopt(r.fd, CK_PEER);
    if (c == nullptr) {
        close(r.fd);
        return;
    }
    log(42, "l4appip: listener connection %d from uid %d\n", r.fd, int(r.uid));
    watch(*c, POLLIN | POLLHUP);
}

int pipe_event(int, uint32_t arg)
{
    int fd = int(arg);
    conn *c = find(fd);
    if (c == nullptr) {
        // Ours by its callback, but the stream is gone: withdraw it.
        delete_from_fds(fd);
        return 0;
    }
    short ev = ready(fd, c->kind == CK_STATS ? POLLIN | POLLOUT : POLLIN);
    if (c->kind == CK_LISTENER) {
        if (ev & POLLIN)
            accept_connection(*c);
        else if (ev & POLLHUP) {
            log(0, "l4appip: listener %s lost\n", L4_FIFO_LISTENER);
            drop(*c);
        }
        return 0;
    }
    // A call's pipe that hangs up ends the call, whatever is still queued.
    bool call = c->kind == CK_OUT_CO || c->kind == CK_OUT_FD || c->kind == CK_CALL;
    if (call && (ev & POLLHUP)) {
        call_gone(*c);
        return 0;
    }
    switch (c->kind) {
    case CK_OUT_CO:
        out_waiting(*c);
        break;
    case CK_OUT_FD:
        out_confirmed(*c);
        break;
    case CK_CALL: {
        // Nothing more is due on a call's pipe: whatever comes is dropped.
        uint8_t junk[L4_RECORD_MAX];
        int n = read_record(fd, junk, sizeof junk);
        if (n > 0)
            log(2, "l4appip: record %d on call handle %d dropped\n", l4_record_code(junk, n), fd);
        else if (n < 0)
            call_gone(*c);
        break;
    }
    case CK_IN_FD:
        if (ev & POLLHUP)
            drop(*c);
        else
            in_bchannel(*c);
        break;
    case CK_STATS:
        if (ev & POLLOUT) {
            if (stats_flush(*c)) {
                delete_from_fds(fd);
                watch(*c, POLLIN | POLLHUP);
            }
        } else if (ev & POLLIN) {
            peer_record(*c);
        } else if (ev & POLLHUP) {
            drop(*c);
        }
        break;
    case CK_PEER:
        if (ev & POLLIN)
            peer_record(*c);
        else if (ev & POLLHUP)
            drop(*c);
        break;
    default:
        break;
    }
    return 0;
}

void remove_listener() { l4_remove_listener(L4_FIFO_LISTENER, &listener_id); }

// The listener: a pipe with connld on the attached end (l4_attach_listener
// says how the path is taken).
void create_listener()
{
    int p[2];
    if (pipe(p) < 0) {
        log(0, "bcl_init: pipe failed, errno %d\n", errno);
        return;
    }
    const char *why = l4_attach_listener(p, L4_FIFO_LISTENER, &listener_id);
    conn *c = nullptr;
    if (why == nullptr) {
        set_nonblock(p[0]);
        c = adopt(p[0], CK_LISTENER);
        if (c == nullptr)
            why = "no room";
    }
    if (why != nullptr) {
        log(0, "bcl_init: listener %s not attached (%s), errno %d: no calls are answered\n",
            L4_FIFO_LISTENER, why, errno);
        remove_listener();
        close(p[0]);
        close(p[1]);
        return;
    }
    // The attachment holds the attached end; the module keeps the other.
    close(p[1]);
    if (atexit(remove_listener) != 0)
        log(0, "bcl_init: atexit failed\n");
    watch(*c, POLLIN | POLLHUP);
    log(0, "bcl_init: listening on %s\n", L4_FIFO_LISTENER);
}

}  // namespace

extern "C" int bcl_init(int, char **)
{
    for (conn &c : conns)
        release(c);
    peer_group = l4_peer_group();
    create_listener();
    return 0;
}

extern "C" int bcl_call_req(int32_t *slot, const void *conn_rq)
{
    if (slot == nullptr || conn_rq == nullptr)
        return 0;
    const auto *rq = static_cast<const uint8_t *>(conn_rq);
    int code = l4_get32(rq);
    if (code != L4_CONN_RQ) {
        log(0, "bcl_call_req: not a connect request (code %d)\n", code);
        return 0;
    }
    // Only the layer-4 module's own FIFO: not a link, not another user's.
    struct stat st;
    if (lstat(L4_FIFO_RENDEZVOUS, &st) != 0 || !S_ISFIFO(st.st_mode) ||
        !l4_peer_allowed(st.st_uid, st.st_gid, getuid(), peer_group)) {
        log(0, "bcl_call_req: %s does not exist or is not the stack's fifo\n", L4_FIFO_RENDEZVOUS);
        return 0;
    }
    int fd = open(L4_FIFO_RENDEZVOUS, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        log(0, "bcl_call_req: open %s failed, errno %d\n", L4_FIFO_RENDEZVOUS, errno);
        return 0;
    }
    if (isastream(fd) != 1) {
        log(0, "bcl_call_req: %s is not a stream\n", L4_FIFO_RENDEZVOUS);
        close(fd);
        return 0;
    }
    conn *c = adopt(fd, CK_OUT_CO);
    if (c == nullptr) {
        close(fd);
        return 0;
    }
    struct strbuf data = {L4_CONN_RQ_SIZE, L4_CONN_RQ_SIZE, const_cast<char *>(static_cast<const char *>(conn_rq))};
    if (putmsg(fd, nullptr, &data, 0) < 0) {
        log(0, "bcl_call_req: putmsg failed, errno %d\n", errno);
        close(fd);
        release(*c);
        return 0;
    }
    char number[L4_NUMBER_SIZE + 1];
    l4_get_string(number, reinterpret_cast<const char *>(rq + 4), L4_NUMBER_SIZE);
    c->slot = slot;
    *slot = fd;
    watch(*c, POLLIN | POLLHUP);
    log(2, "bcl_call_req: calling %s, call handle %d\n", number, fd);
    return 1;
}

extern "C" int bcl_disc_req(int32_t *slot)
{
    if (slot == nullptr)
        return 0;
    int fd = *slot;
    if (fd >= 0) {
        // A handle still held (bcpppd closes its own with this module).
        conn *c = find(fd);
        if (c != nullptr && c->slot == slot) {
            log(2, "bcl_disc_req: clearing call handle %d\n", fd);
            drop(*c);
            *slot = -1;
        }
        return 0;
    }
    reap();
    return 0;
}
