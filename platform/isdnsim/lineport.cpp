// Line ports: a number whose far end is a Unix stream socket outside the
// stack (a VM's serial port, a test program).  isdnsim connects to the
// socket as a client and keeps trying while it is not there; a call to the
// port is answered at once and its B channel passes to and from the socket:
// bytes as they come (transparent), or one frame per message, each with a
// 2-byte big-endian length before it (hdlc).  In hdlc the port is the far
// end's adaptor: it checks and strips the FCS of the frames it takes from
// the B channel (a damaged one is dropped and counted) and adds one to
// those it sends on it, so the socket carries bare frames.  The socket going away clears
// the call; what it sends while no call is up is dropped and counted.

#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <memory>

#include "bchan.h"
#include "hdlcfcs.h"
#include "isdnline.h"

namespace isdnsim {

namespace {

constexpr int kRetryMs = 250;
constexpr size_t kOutMax = 64 * 1024;  // unread by the far end: later data are lost
constexpr size_t kFrameMax = ISDNL_MAX_PAYLOAD - HDLC_FCS_LEN;

struct LineEnd {
    int port = -1;
    int fd = -1;
    bool dead = false;  // to be closed by the main loop
    const char *why = "";
    int64_t retry_at = 0;
    bool warned = false;       // connect failure logged
    bool idle_logged = false;  // data without a call logged
    bool outdrop_logged = false;
    std::vector<uint8_t> in;   // hdlc: a frame not yet complete
    std::vector<uint8_t> out;  // not yet taken by the socket
    uint64_t rx = 0, tx = 0, idle = 0, outdrop = 0, bad = 0, fcs = 0;
};

std::vector<std::unique_ptr<LineEnd>> g_lines;  // by port index; null for other ports

LineEnd *line_of(const Port &p)
{
    return static_cast<size_t>(p.idx) < g_lines.size() ? g_lines[p.idx].get() : nullptr;
}

void try_connect(LineEnd &l)
{
    Port &p = g_ports[l.port];
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    struct sockaddr_un sa;
    memset(&sa, 0, sizeof sa);
    sa.sun_family = AF_UNIX;
    snprintf(sa.sun_path, sizeof sa.sun_path, "%s", p.cfg.line.c_str());
    if (fd >= 0 && connect(fd, reinterpret_cast<struct sockaddr *>(&sa), sizeof sa) == 0) {
        l.fd = fd;
        l.warned = false;
        logmsg("line port %s: connected to %s", p.cfg.name.c_str(), p.cfg.line.c_str());
        return;
    }
    if (!l.warned)
        logmsg("line port %s: cannot connect to %s: %s (trying again every %d ms)",
               p.cfg.name.c_str(), p.cfg.line.c_str(), strerror(errno), kRetryMs);
    l.warned = true;
    if (fd >= 0)
        close(fd);
    l.retry_at = now_ms() + kRetryMs;
}

void take(LineEnd &l, const uint8_t *d, size_t n);

void lose(LineEnd &l, const char *why)
{
    l.dead = true;
    l.why = why;
}

// A close with data unread shows as a reset, a write after it as EPIPE.
void lose_errno(LineEnd &l)
{
    lose(l, errno == EPIPE || errno == ECONNRESET ? "closed by the far end" : strerror(errno));
}

// The connection is gone: its call is cleared (cause 27, as for an interface
// that goes away), the connection tried again.
void line_down(LineEnd &l)
{
    Port &q = g_ports[l.port];
    // What the far end sent before it went (a write may have failed first)
    // still counts, and says whether it stopped mid-frame.
    uint8_t buf[ISDNL_MAX_PAYLOAD];
    ssize_t n;
    const uint64_t bad = l.bad;
    while (l.bad == bad && (n = recv(l.fd, buf, sizeof buf, MSG_DONTWAIT)) > 0)
        take(l, buf, static_cast<size_t>(n));
    if (line_hdlc(q) && !l.in.empty()) {
        size_t want = l.in.size() >= 2 ? (static_cast<size_t>(l.in[0]) << 8 | l.in[1]) : 0;
        logmsg("line port %s: connection ended mid-frame (%zu of %zu bytes), frame dropped",
               q.cfg.name.c_str(), l.in.size() >= 2 ? l.in.size() - 2 : 0, want);
    }
    logmsg("line port %s: connection lost (%s)", q.cfg.name.c_str(), l.why);
    close(l.fd);
    l.fd = -1;
    l.dead = false;
    l.in.clear();
    l.out.clear();
    l.retry_at = now_ms() + kRetryMs;
    if (Call *c = q.b[1].call) {
        logmsg("call %d: line port %s gone, cleared with cause %d", c->id, q.cfg.name.c_str(),
               PRI_CAUSE_DESTINATION_OUT_OF_ORDER);
        unswitch(*c);
        Leg &mine = c->a.port == q.idx ? c->a : c->b;
        Leg &other = other_leg(*c, mine);
        hangup_leg(mine, PRI_CAUSE_DESTINATION_OUT_OF_ORDER);
        hangup_leg(other, PRI_CAUSE_DESTINATION_OUT_OF_ORDER);
        reap_calls();
    }
}

void flush(LineEnd &l)
{
    while (!l.out.empty() && !l.dead) {
        ssize_t n = send(l.fd, l.out.data(), l.out.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                lose_errno(l);
            return;
        }
        l.tx += static_cast<uint64_t>(n);
        l.out.erase(l.out.begin(), l.out.begin() + n);
    }
}

// Data from the far end: to the call, or dropped when none is up.
void from_far_end(LineEnd &l, const uint8_t *d, size_t n)
{
    Port &q = g_ports[l.port];
    if (q.b[1].peer_port < 0) {
        l.idle += n;
        if (!l.idle_logged)
            logmsg("line port %s: %zu bytes from the socket dropped: no call", q.cfg.name.c_str(),
                   n);
        l.idle_logged = true;
        return;
    }
    if (!line_hdlc(q))
        return b_data(q, 1, d, n);
    uint8_t f[ISDNL_MAX_PAYLOAD];
    memcpy(f, d, n);
    hdlc_fcs_put(f, n);
    b_data(q, 1, f, n + HDLC_FCS_LEN);
}

void hdlc_input(LineEnd &l, const uint8_t *d, size_t n)
{
    Port &q = g_ports[l.port];
    l.in.insert(l.in.end(), d, d + n);
    size_t off = 0;
    while (l.in.size() - off >= 2) {
        const size_t len = static_cast<size_t>(l.in[off]) << 8 | l.in[off + 1];
        // Room for the FCS on the B channel.
        if (len == 0 || len > kFrameMax) {
            ++l.bad;
            logmsg("line port %s: bad frame length %zu from the socket (1 to %zu), connection "
                   "dropped",
                   q.cfg.name.c_str(), len, kFrameMax);
            l.in.clear();
            lose(l, "bad framing");
            return;
        }
        if (l.in.size() - off < 2 + len)
            break;
        from_far_end(l, l.in.data() + off + 2, len);
        off += 2 + len;
    }
    l.in.erase(l.in.begin(), l.in.begin() + static_cast<std::ptrdiff_t>(off));
}

void take(LineEnd &l, const uint8_t *d, size_t n)
{
    l.rx += n;
    if (line_hdlc(g_ports[l.port]))
        hdlc_input(l, d, n);
    else
        from_far_end(l, d, n);
}

void readable(LineEnd &l)
{
    Port &q = g_ports[l.port];
    uint8_t buf[ISDNL_MAX_PAYLOAD];
    for (int i = 0; i < 16 && !l.dead && !b_paused(q); ++i) {
        ssize_t n = recv(l.fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                lose_errno(l);
            return;
        }
        if (n == 0) {
            lose(l, "closed by the far end");
            return;
        }
        take(l, buf, static_cast<size_t>(n));
    }
}

}  // namespace

bool is_line(const Port &p)
{
    return !p.cfg.line.empty();
}

bool line_hdlc(const Port &p)
{
    return p.cfg.line_hdlc;
}

void lines_init()
{
    g_lines.resize(g_ports.size());
    for (auto &p : g_ports)
        if (is_line(p)) {
            g_lines[p.idx] = std::make_unique<LineEnd>();
            g_lines[p.idx]->port = p.idx;
        }
}

void lines_add_fds(std::vector<struct pollfd> &fds, std::vector<void *> &who,
                   std::vector<char> &kind)
{
    for (auto &l : g_lines) {
        if (!l || l->fd < 0 || l->dead)
            continue;
        short ev = b_paused(g_ports[l->port]) ? 0 : POLLIN;
        if (!l->out.empty())
            ev |= POLLOUT;
        fds.push_back({l->fd, ev, 0});
        who.push_back(l.get());
        kind.push_back('P');
    }
}

void line_ready(void *who, short revents)
{
    auto &l = *static_cast<LineEnd *>(who);
    if (revents & POLLOUT)
        flush(l);
    if (revents & (POLLIN | POLLHUP | POLLERR))
        readable(l);
    // A hang-up with nothing left to read while reading is paused.
    if ((revents & (POLLHUP | POLLERR)) && !(revents & POLLIN) && !l.dead)
        lose(l, "hung up");
}

int lines_timeout(int timeout_ms)
{
    const int64_t now = now_ms();
    for (auto &l : g_lines) {
        if (!l || l->fd >= 0)
            continue;
        int t = static_cast<int>(l->retry_at > now ? l->retry_at - now : 0);
        if (t < timeout_ms)
            timeout_ms = t;
    }
    return timeout_ms;
}

void lines_run()
{
    const int64_t now = now_ms();
    for (auto &l : g_lines) {
        if (!l)
            continue;
        if (l->dead)
            line_down(*l);
        if (l->fd < 0 && now >= l->retry_at)
            try_connect(*l);
    }
}

int line_answer(Offer &o, int cha, Port &q, const char **why)
{
    LineEnd *l = line_of(q);
    if (!l || l->fd < 0 || l->dead) {
        *why = "line port's socket not connected";
        return PRI_CAUSE_DESTINATION_OUT_OF_ORDER;
    }
    if (q.b[1].call || q.b[1].reserved) {
        *why = "line port busy";
        return PRI_CAUSE_USER_BUSY;
    }
    Port &p = g_ports[o.port];
    auto call = std::make_unique<Call>();
    Call &c = *call;
    c.id = g_next_call++;
    c.a = Leg{p.idx, o.call, cha, false};
    c.b = Leg{q.idx, nullptr, 1, false};
    c.active = true;
    p.b[cha].call = &c;
    p.b[cha].term = o.term;
    p.b[cha].peer_port = q.idx;
    p.b[cha].peer_chan = 1;
    q.b[1].call = &c;
    q.b[1].peer_port = p.idx;
    q.b[1].peer_chan = cha;
    l->idle_logged = false;
    pri_proceeding(p.pri, o.call, cha, 0);
    pri_answer(p.pri, o.call, cha, 0);
    chan_send(p, cha, ISDNL_B_CONNECT, nullptr, 0);
    logmsg("call %d: %s/B%d '%s' -> line port %s '%s' (%s)", c.id, p.cfg.name.c_str(), cha,
           o.calling.c_str(), q.cfg.name.c_str(), o.called.c_str(),
           line_hdlc(q) ? "hdlc" : "transparent");
    g_calls.push_back(std::move(call));
    return 0;
}

void line_write(Port &q, const uint8_t *d, size_t n)
{
    LineEnd *l = line_of(q);
    if (!l || l->fd < 0 || l->dead)
        return;
    if (line_hdlc(q)) {
        if (!hdlc_fcs_ok(d, n)) {
            if (l->fcs++ == 0)
                logmsg("line port %s: frame with a bad FCS dropped", q.cfg.name.c_str());
            return;
        }
        n -= HDLC_FCS_LEN;
    }
    const size_t need = n + (line_hdlc(q) ? 2 : 0);
    if (l->out.size() + need > kOutMax) {
        l->outdrop += n;
        if (!l->outdrop_logged)
            logmsg("line port %s: the far end does not read, data dropped", q.cfg.name.c_str());
        l->outdrop_logged = true;
        return;
    }
    l->outdrop_logged = false;
    if (line_hdlc(q)) {
        l->out.push_back(static_cast<uint8_t>(n >> 8));
        l->out.push_back(static_cast<uint8_t>(n));
    }
    l->out.insert(l->out.end(), d, d + n);
    flush(*l);
}

// The network clears the line port's end of a call: nothing to signal, the
// socket stays connected and the data simply stop.
void line_leg_gone(Leg &leg)
{
    Port &q = g_ports[leg.port];
    BChan &b = q.b[leg.chan];
    if (b.call)
        logmsg("call %d: line port %s released", b.call->id, q.cfg.name.c_str());
    b.call = nullptr;
    b.peer_port = -1;
    b.peer_chan = 0;
    leg.port = -1;
    leg.call = nullptr;
}

std::string line_status(const Port &p)
{
    const LineEnd *l = line_of(p);
    if (!l)
        return "";
    char s[200];
    snprintf(s, sizeof s,
             " line=%s linerx=%llu linetx=%llu lineidle=%llu linebad=%llu lineoutdrop=%llu "
             "linefcs=%llu",
             l->fd >= 0 && !l->dead ? "up" : "down", static_cast<unsigned long long>(l->rx),
             static_cast<unsigned long long>(l->tx), static_cast<unsigned long long>(l->idle),
             static_cast<unsigned long long>(l->bad), static_cast<unsigned long long>(l->outdrop),
             static_cast<unsigned long long>(l->fcs));
    return s;
}

}  // namespace isdnsim
