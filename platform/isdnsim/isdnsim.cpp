// isdnsim: the simulated ISDN network.  Interfaces (streamhost's ISDN
// driver, or test terminals) connect to its line socket as ports named in
// the number plan.  Each port's D channel is run on the network side by
// libpri; calls are routed by called number, B-channel data are switched
// between the two ends of a call, every D-channel frame is captured, and a
// control socket injects faults.  A fault of one port (bad packet, peer gone
// mid-call, unknown port) is logged and stays with that port.
//
// This file: the ports, their line connections and libpri's I/O, the main
// loop.  Calls are in calls.cpp, the control socket in control.cpp.

#include <errno.h>
#include <fcntl.h>
#include <getopt.h>
#include <poll.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "bchan.h"
#include "isdnline.h"
#include "netscript.h"
#include "sim.h"

using namespace isdnsim;

namespace isdnsim {


FILE *g_log = stderr;
int g_debug = 0;
volatile sig_atomic_t g_stop = 0;

void logmsg(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void logmsg(const char *fmt, ...)
{
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    struct tm tm;
    localtime_r(&tv.tv_sec, &tm);
    char ts[32];
    strftime(ts, sizeof ts, "%H:%M:%S", &tm);
    fprintf(g_log, "%s.%03d isdnsim: ", ts, static_cast<int>(tv.tv_usec / 1000));
    va_list ap;
    va_start(ap, fmt);
    vfprintf(g_log, fmt, ap);
    va_end(ap);
    fputc('\n', g_log);
    fflush(g_log);
}

int64_t now_ms()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

int switch_type(Network n)
{
    switch (n) {
    case Network::euroisdn: return PRI_SWITCH_EUROISDN_E1;
    case Network::ni2: return PRI_SWITCH_NI2;
    case Network::dms100: return PRI_SWITCH_DMS100;
    case Network::ess5: return PRI_SWITCH_LUCENT5E;
    }
    return PRI_SWITCH_EUROISDN_E1;
}

Plan g_plan;
std::deque<Port> g_ports;  // fixed after start-up; elements never move
std::list<std::unique_ptr<Conn>> g_conns;
std::list<std::unique_ptr<Call>> g_calls;
std::list<CtlClient> g_ctl;
std::deque<Delayed> g_delayed;
std::string g_pcap_dir;
int g_next_call = 1;
uint64_t g_bad_packets = 0;
Conn *g_from = nullptr;
int g_tei = -1;

constexpr size_t kMaxTxq = 4096;

// ---- sending to a port -----------------------------------------------------

void conn_flush(Conn &c)
{
    while (!c.txq.empty()) {
        auto &p = c.txq.front();
        ssize_t n = send(c.fd, p.data(), p.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOBUFS)
                return;
            if (errno == EINTR)
                continue;
            c.dead = true;
            return;
        }
        c.txq.pop_front();
    }
}

void conn_send(Port &p, Conn &c, uint8_t type, uint8_t chan, const void *data, size_t len)
{
    if (c.dead)
        return;
    std::vector<uint8_t> pkt(ISDNL_HDR_LEN + len);
    if (!isdnl_encode(pkt.data(), pkt.size(), type, chan, data, len))
        return;
    if (c.txq.size() >= kMaxTxq) {
        ++p.dropped;
        logmsg("port %s: output queue full, message type %u dropped", p.cfg.name.c_str(), type);
        return;
    }
    c.txq.push_back(std::move(pkt));
    conn_flush(c);
}

void port_send(Port &p, uint8_t type, uint8_t chan, const void *data, size_t len)
{
    for (Conn *c : p.bus)
        conn_send(p, *c, type, chan, data, len);
}

void l1_activate(Port &p, const char *why)
{
    if (p.active)
        return;
    p.active = true;
    logmsg("port %s: layer 1 activated (%s)", p.cfg.name.c_str(), why);
    port_send(p, ISDNL_ACT_IND, 0, nullptr, 0);
}

void l1_deactivate(Port &p, const char *why)
{
    if (!p.active)
        return;
    p.active = false;
    logmsg("port %s: layer 1 deactivated (%s)", p.cfg.name.c_str(), why);
    port_send(p, ISDNL_DEACT_IND, 0, nullptr, 0);
    network_l1_lost(p);
}

// A frame the network sends, after the fault stage.
void deliver_down(Port &p, const uint8_t *f, size_t len)
{
    if (p.lost) {
        ++p.dropped;
        return;
    }
    // The network wakes the line up when it has something to send.
    l1_activate(p, "network has a frame to send");
    port_send(p, ISDNL_D_FRAME, 0, f, len);
}

// A frame from the terminal, after the fault stage: captured and queued for
// libpri, which reads it through pri_read_cb.
void deliver_up(Port &p, const uint8_t *f, size_t len)
{
    if (is_scripted(p)) {
        p.pcap.write(Dir::received, true, f, len);
        netscript_frame(p, f, len);
        return;
    }
    if (!p.pri)
        return;
    // libpri's network side of a point-to-point link answers frames wrongly
    // until it has started the link itself (its first SABME, about a second
    // after it is made): frames that come earlier wait for that.
    if (p.cfg.ptp && !p.user_side && !p.pri_started) {
        if (p.held.size() < 16)
            p.held.emplace_back(f, f + len);
        return;
    }
    p.pcap.write(Dir::received, !p.user_side, f, len);
    note_link(p, f, len);
    if (!p.user_side)
        tei_frame_up(p, f, len);
    std::vector<uint8_t> v(f, f + len);
    if (spid_up(p, v))
        return;   // a SPID, answered by the responder
    v.push_back(0);  // FCS placeholder bytes libpri expects and drops
    v.push_back(0);
    p.rxq.push_back(std::move(v));
    // SAPI 0 with a one-octet TEI: the link the events of this frame come on.
    g_tei = len >= 3 && (f[0] >> 2) == 0 && (f[1] & 1) ? f[1] >> 1 : -1;
    while (!p.rxq.empty() && p.pri) {
        pri_event *e = pri_check_event(p.pri);
        if (e)
            handle_pri_event(p, e);
    }
    g_tei = -1;
}

void d_frame(Port &p, FrameDir dir, const uint8_t *f, size_t len)
{
    if (g_debug > 0) {
        char hex[3 * 24 + 1] = "";
        for (size_t i = 0; i < len && i < 24; ++i)
            snprintf(hex + 3 * i, 4, " %02x", f[i]);
        logmsg("port %s: %s %c frame, %zu bytes:%s%s", p.cfg.name.c_str(),
               dir == FrameDir::up ? "from the interface" : "to the interface", lapd_kind(f, len),
               len, hex, len > 24 ? " ..." : "");
    }
    int delay = 0;
    FaultAction a = p.faults.apply(dir, f, len, &delay);
    const char *dn = dir == FrameDir::up ? "up" : "down";
    switch (a) {
    case FaultAction::drop:
        ++p.dropped;
        logmsg("port %s: fault: dropped %s frame (%c, %zu bytes)", p.cfg.name.c_str(), dn,
               lapd_kind(f, len), len);
        return;
    case FaultAction::delay:
        logmsg("port %s: fault: %s frame delayed %d ms", p.cfg.name.c_str(), dn, delay);
        g_delayed.push_back(Delayed{now_ms() + delay, p.idx, p.gen, dir,
                                    std::vector<uint8_t>(f, f + len), g_from ? g_from->id : 0});
        return;
    case FaultAction::dup:
        logmsg("port %s: fault: duplicated %s frame", p.cfg.name.c_str(), dn);
        if (dir == FrameDir::up)
            deliver_up(p, f, len);
        else
            deliver_down(p, f, len);
        break;
    case FaultAction::none:
        break;
    }
    if (dir == FrameDir::up)
        deliver_up(p, f, len);
    else
        deliver_down(p, f, len);
}

// A frame the network's end sends (libpri's, or one injected by control):
// counted, captured as sent, then the fault stage.
void network_frame(Port &p, const uint8_t *f, size_t len)
{
    ++p.d_down;
    p.pcap.write(Dir::sent, !p.user_side, f, len);
    d_frame(p, FrameDir::down, f, len);
}

// ---- libpri I/O -----------------------------------------------------------

int pri_read_cb(struct pri *pri, void *buf, int buflen)
{
    auto *p = static_cast<Port *>(pri_get_userdata(pri));
    if (!p || p->rxq.empty())
        return 0;
    std::vector<uint8_t> f = std::move(p->rxq.front());
    p->rxq.pop_front();
    if (static_cast<int>(f.size()) > buflen)
        return 0;
    memcpy(buf, f.data(), f.size());
    return static_cast<int>(f.size());
}

int pri_write_cb(struct pri *pri, void *buf, int buflen)
{
    auto *p = static_cast<Port *>(pri_get_userdata(pri));
    if (!p || p->pri != pri || buflen < 2 + 3 || p->mute)
        return buflen;
    const auto *f = static_cast<const uint8_t *>(buf);
    const size_t len = static_cast<size_t>(buflen) - 2;  // drop the FCS placeholder
    if (!p->user_side) {
        tei_frame_down(*p, f, len);
        network_frame_lost(*p, f, len);
    }
    network_sent(*p, f, len);
    if (na_completes(*p)) {
        std::vector<uint8_t> v(f, f + len);
        spid_down(*p, v);
        network_frame(*p, v.data(), v.size());
    } else {
        network_frame(*p, f, len);
    }
    if (!p->pri_started) {
        p->pri_started = true;
        // Held frames go to libpri from the main loop, not from inside it.
        for (auto &h : p->held)
            g_delayed.push_back(Delayed{now_ms(), p->idx, p->gen, FrameDir::up, std::move(h),
                                        p->bus.empty() ? 0 : p->bus.front()->id});
        p->held.clear();
    }
    return buflen;
}

void pri_message_cb(struct pri *pri, char *s)
{
    if (g_debug <= 0)
        return;
    auto *p = pri ? static_cast<Port *>(pri_get_userdata(pri)) : nullptr;
    size_t n = strlen(s);
    while (n && s[n - 1] == '\n')
        --n;
    logmsg("libpri %s: %.*s", p ? p->cfg.name.c_str() : "-", static_cast<int>(n), s);
}

void pri_error_cb(struct pri *pri, char *s)
{
    auto *p = pri ? static_cast<Port *>(pri_get_userdata(pri)) : nullptr;
    size_t n = strlen(s);
    while (n && s[n - 1] == '\n')
        --n;
    logmsg("libpri %s error: %.*s", p ? p->cfg.name.c_str() : "-", static_cast<int>(n), s);
}

// ---- ports and connections --------------------------------------------------

// Every libpri instance made, for the process's life: libpri cannot free
// one, so an abandoned line's instance is kept here on purpose (one per
// reconnection of a port) rather than lost.  Never destroyed, so that the
// instances stay held until the very end.
static std::vector<struct pri *> &pri_instances()
{
    static auto *v = new std::vector<struct pri *>;
    return *v;
}

// The last terminal has left the bus.
void port_detach(Port &p, const char *why)
{
    logmsg("port %s: line lost (%s)", p.cfg.name.c_str(), why);
    p.active = false;
    p.dchan_up = false;
    // The old libpri instance is abandoned: libpri cannot free one, and a new
    // connection starts with a fresh line (new TEI, new links).
    if (p.pri)
        pri_set_userdata(p.pri, nullptr);
    p.pri = nullptr;
    p.rxq.clear();
    p.l1_refusals.clear();
    netscript_detach(p);
    g_offers.remove_if([&](const Offer &o) { return o.port == p.idx; });
    for (auto &cp : g_calls) {
        for (Leg *l : {&cp->a, &cp->b}) {
            if (l->port != p.idx)
                continue;
            unswitch(*cp);
            drop_leg(*cp, *l);
            hangup_leg(other_leg(*cp, *l), PRI_CAUSE_DESTINATION_OUT_OF_ORDER);
        }
    }
    reap_calls();
    for (auto &b : p.b) {
        bool r = b.reserved;
        b = BChan{};
        b.reserved = r;
    }
}

// The first terminal joins the bus: the line starts anew.
void port_attach(Port &p, Conn &c, bool user_side)
{
    p.bus.assign(1, &c);
    p.user_side = user_side;
    ++p.gen;
    p.active = false;
    p.lost = false;
    p.pri_started = false;
    p.links.reset();
    p.tei_checks.clear();
    p.l1_refusals.clear();
    p.held.clear();
    p.rxq.clear();
    if (!p.pcap.is_open() && !g_pcap_dir.empty()) {
        std::string path = g_pcap_dir + "/dchannel-" + p.cfg.name + ".pcap";
        if (!p.pcap.open(path.c_str()))
            logmsg("port %s: cannot write %s: %s", p.cfg.name.c_str(), path.c_str(),
                   strerror(errno));
    }
    logmsg("port %s: connected (%s, %s, %s)", p.cfg.name.c_str(), network_name(p.cfg.network),
           p.cfg.ptp ? "point-to-point" : "point-to-multipoint",
           user_side ? "network-side interface, we are its terminal" : "we are the network");
    // WELCOME first: libpri may send its first frame as soon as it exists.
    const char *net = network_name(p.cfg.network);
    conn_send(p, c, ISDNL_WELCOME, 0, net, strlen(net));
    if (is_scripted(p)) {
        netscript_attach(p);
        return;
    }
    p.pri = pri_new_bri_cb(-1, p.cfg.ptp ? 1 : 0, user_side ? PRI_CPE : PRI_NETWORK,
                           switch_type(p.cfg.network), pri_read_cb, pri_write_cb, &p);
    if (!p.pri) {
        logmsg("port %s: libpri instance could not be made", p.cfg.name.c_str());
        return;
    }
    pri_instances().push_back(p.pri);
    if (!user_side)
        pri_set_overlapdial(p.pri, 1);  // numbers may come digit by digit
    if (g_debug > 1)
        pri_set_debug(p.pri, PRI_DEBUG_Q921_STATE | PRI_DEBUG_Q931_STATE);
}

void refuse_conn(Conn &c, const std::string &why)
{
    logmsg("connection refused: %s", why.c_str());
    std::vector<uint8_t> pkt(ISDNL_HDR_LEN + why.size());
    size_t n = isdnl_encode(pkt.data(), pkt.size(), ISDNL_REFUSED, 0, why.data(), why.size());
    if (n)
        send(c.fd, pkt.data(), n, MSG_DONTWAIT | MSG_NOSIGNAL);
    c.dead = true;
}

// A packet from a terminal's line connection.
void conn_packet(Conn &c, const uint8_t *buf, size_t n)
{
    isdnl_msg m;
    Port *p = c.port >= 0 ? &g_ports[c.port] : nullptr;
    if (isdnl_decode(buf, n, &m) != 0) {
        ++g_bad_packets;
        if (p)
            ++p->bad;
        logmsg("%s%s: malformed packet (%zu bytes, type %u) ignored", p ? "port " : "connection",
               p ? p->cfg.name.c_str() : "", n, n ? buf[0] : 0);
        return;
    }
    if (!p) {
        if (m.type != ISDNL_HELLO)
            return refuse_conn(c, "expected HELLO");
        std::string name(reinterpret_cast<const char *>(m.data), m.len);
        const PlanPort *pp = g_plan.port_by_name(name);
        if (!pp)
            return refuse_conn(c, "unknown port " + name);
        Port &port = g_ports[static_cast<size_t>(pp - g_plan.ports.data())];
        if (is_line(port))
            return refuse_conn(c, "port " + name + " is a line port");
        if (is_scripted(port) && m.chan == ISDNL_SIDE_NT)
            return refuse_conn(c, "port " + name + " is scripted: terminals only");
        std::string why;
        if (!bus_join(port, c, m.chan == ISDNL_SIDE_NT, why))
            return refuse_conn(c, why);
        c.port = port.idx;
        return;
    }
    switch (m.type) {
    case ISDNL_ACT_REQ:
        if (p->lost)
            logmsg("port %s: activation request on a lost line ignored", p->cfg.name.c_str());
        else if (p->active)
            conn_send(*p, c, ISDNL_ACT_IND, 0, nullptr, 0);  // confirm again
        else
            l1_activate(*p, "terminal request");
        break;
    case ISDNL_D_FRAME:
        if (p->lost) {
            ++p->dropped;
            break;
        }
        ++p->d_up;
        g_from = &c;
        d_frame(*p, FrameDir::up, m.data, m.len);
        g_from = nullptr;
        break;
    case ISDNL_B_FLOWCTL:
        c.bflow = true;
        break;
    case ISDNL_B_DATA:
        if (p->b[m.chan].term && p->b[m.chan].term != &c) {
            ++p->b[m.chan].rx;
            break;  // another terminal's call holds the channel: the data go nowhere
        }
        b_data(*p, m.chan, m.data, m.len);
        break;
    default:
        ++p->bad;
        logmsg("port %s: unexpected message type %u ignored", p->cfg.name.c_str(), m.type);
        break;
    }
}

void conn_readable(Conn &c)
{
    uint8_t buf[ISDNL_MAX_PACKET + 16];
    for (int i = 0; i < 64 && !c.dead && !(c.port >= 0 && b_paused(g_ports[c.port])); ++i) {
        ssize_t n = recv(c.fd, buf, sizeof buf, MSG_DONTWAIT | MSG_TRUNC);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                c.dead = true;
            return;
        }
        if (n == 0) {
            c.dead = true;
            return;
        }
        if (static_cast<size_t>(n) > sizeof buf) {
            ++g_bad_packets;
            logmsg("oversized packet (%zd bytes) ignored", n);
            continue;
        }
        conn_packet(c, buf, static_cast<size_t>(n));
    }
}

namespace {

int listen_unix(const char *path, int type)
{
    int fd = socket(AF_UNIX, type | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    struct sockaddr_un sa;
    memset(&sa, 0, sizeof sa);
    sa.sun_family = AF_UNIX;
    if (strlen(path) >= sizeof sa.sun_path) {
        close(fd);
        errno = ENAMETOOLONG;
        return -1;
    }
    strcpy(sa.sun_path, path);
    unlink(path);
    if (bind(fd, reinterpret_cast<struct sockaddr *>(&sa), sizeof sa) < 0 || listen(fd, 64) < 0) {
        int e = errno;
        close(fd);
        errno = e;
        return -1;
    }
    chmod(path, 0666);
    return fd;
}

void on_signal(int)
{
    g_stop = 1;
}

void usage()
{
    fprintf(stderr,
            "usage: isdnsim --plan FILE [--socket PATH] [--control PATH] [--pcap-dir DIR]\n"
            "               [--log FILE] [--debug N] [--t302 MS]\n");
    exit(2);
}

int pri_timeout_ms(struct pri *pri)
{
    struct timeval *tv = pri_schedule_next(pri);
    if (!tv)
        return -1;
    struct timeval now;
    gettimeofday(&now, nullptr);
    long long ms = (static_cast<long long>(tv->tv_sec) - now.tv_sec) * 1000 +
                   (tv->tv_usec - now.tv_usec) / 1000;
    return ms < 0 ? 0 : static_cast<int>(ms > 60000 ? 60000 : ms);
}

void run_pri_timers(Port &p)
{
    for (int guard = 0; guard < 64 && p.pri; ++guard) {
        if (pri_timeout_ms(p.pri) != 0)
            break;
        pri_event *e = pri_schedule_run(p.pri);
        if (e)
            handle_pri_event(p, e);
    }
}

void run_delayed()
{
    const int64_t now = now_ms();
    for (auto it = g_delayed.begin(); it != g_delayed.end();) {
        if (it->due > now) {
            ++it;
            continue;
        }
        Delayed d = std::move(*it);
        it = g_delayed.erase(it);
        Port &p = g_ports[d.port];
        if (p.gen != d.gen || !p.connected())
            continue;
        if (d.dir == FrameDir::up) {
            g_from = bus_term(p, d.from);
            if (g_from)  // else its terminal has left the bus
                deliver_up(p, d.frame.data(), d.frame.size());
            g_from = nullptr;
        } else {
            deliver_down(p, d.frame.data(), d.frame.size());
        }
        it = g_delayed.begin();  // delivery may have queued more
    }
}

}  // namespace

}  // namespace isdnsim

int main(int argc, char **argv)
{
    std::string plan_path, sock_path = ISDNL_DEFAULT_SOCKET, ctl_path, log_path;
    static const struct option opts[] = {
        {"plan", required_argument, nullptr, 'p'},   {"socket", required_argument, nullptr, 's'},
        {"control", required_argument, nullptr, 'c'}, {"pcap-dir", required_argument, nullptr, 'w'},
        {"log", required_argument, nullptr, 'l'},    {"debug", required_argument, nullptr, 'd'},
        {"t302", required_argument, nullptr, 'T'},
        {nullptr, 0, nullptr, 0}};
    int o;
    while ((o = getopt_long(argc, argv, "+p:s:c:w:l:d:T:", opts, nullptr)) != -1) {
        switch (o) {
        case 'p': plan_path = optarg; break;
        case 's': sock_path = optarg; break;
        case 'c': ctl_path = optarg; break;
        case 'w': g_pcap_dir = optarg; break;
        case 'l': log_path = optarg; break;
        case 'd': g_debug = atoi(optarg); break;
        case 'T':
            g_t302_ms = atoi(optarg);
            if (g_t302_ms < 100 || g_t302_ms > 600000)
                usage();
            break;
        default: usage();
        }
    }
    if (plan_path.empty() || optind != argc)
        usage();
    if (!log_path.empty()) {
        g_log = fopen(log_path.c_str(), "ae");
        if (!g_log) {
            fprintf(stderr, "isdnsim: cannot open %s: %s\n", log_path.c_str(), strerror(errno));
            return 1;
        }
    }
    std::string err;
    if (!plan_load(plan_path, g_plan, err)) {
        fprintf(stderr, "isdnsim: %s\n", err.c_str());
        logmsg("%s", err.c_str());
        return 1;
    }
    if (g_plan.ports.empty()) {
        fprintf(stderr, "isdnsim: %s: no ports\n", plan_path.c_str());
        return 1;
    }
    srandom(static_cast<unsigned>(getpid() ^ time(nullptr)));
    // The line and the network should answer at once, not behind the
    // terminals' programs on a busy CPU, as the kernel's host does.
    (void)setpriority(PRIO_PROCESS, 0, -10);
    signal(SIGPIPE, SIG_IGN);
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_signal;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    pri_set_message(pri_message_cb);
    pri_set_error(pri_error_cb);

    g_ports.resize(g_plan.ports.size());
    for (size_t i = 0; i < g_ports.size(); ++i) {
        g_ports[i].cfg = g_plan.ports[i];
        g_ports[i].idx = static_cast<int>(i);
    }
    if (!netscript_init(err)) {
        fprintf(stderr, "isdnsim: %s\n", err.c_str());
        logmsg("%s", err.c_str());
        return 1;
    }
    lines_init();
    b_init();
    int lfd = listen_unix(sock_path.c_str(), SOCK_SEQPACKET);
    if (lfd < 0) {
        fprintf(stderr, "isdnsim: cannot listen on %s: %s\n", sock_path.c_str(), strerror(errno));
        return 1;
    }
    int cfd = -1;
    if (!ctl_path.empty()) {
        cfd = listen_unix(ctl_path.c_str(), SOCK_STREAM);
        if (cfd < 0) {
            fprintf(stderr, "isdnsim: cannot listen on %s: %s\n", ctl_path.c_str(),
                    strerror(errno));
            return 1;
        }
    }
    logmsg("started, pid %d, %zu ports, line socket %s", getpid(), g_ports.size(),
           sock_path.c_str());

    std::vector<struct pollfd> pfds;
    std::vector<void *> who;  // Conn*, CtlClient* or nullptr for the listeners
    std::vector<char> kind;
    while (!g_stop) {
        pfds.clear();
        who.clear();
        kind.clear();
        pfds.push_back({lfd, POLLIN, 0});
        who.push_back(nullptr);
        kind.push_back('L');
        if (cfd >= 0) {
            pfds.push_back({cfd, POLLIN, 0});
            who.push_back(nullptr);
            kind.push_back('K');
        }
        for (auto &c : g_conns) {
            short ev = c->port >= 0 && b_paused(g_ports[c->port]) ? 0 : POLLIN;
            if (!c->txq.empty())
                ev |= POLLOUT;
            pfds.push_back({c->fd, ev, 0});
            who.push_back(c.get());
            kind.push_back('C');
        }
        for (auto &c : g_ctl) {
            pfds.push_back({c.fd, POLLIN, 0});
            who.push_back(&c);
            kind.push_back('k');
        }
        lines_add_fds(pfds, who, kind);
        int timeout = tei_checks_timeout(
            netscript_timeout(answers_timeout(b_timeout(lines_timeout(1000)))));
        for (auto &p : g_ports)
            if (p.pri) {
                int t = pri_timeout_ms(p.pri);
                if (t >= 0 && t < timeout)
                    timeout = t;
            }
        const int64_t now = now_ms();
        for (auto &d : g_delayed) {
            int t = static_cast<int>(d.due > now ? d.due - now : 0);
            if (t < timeout)
                timeout = t;
        }
        for (auto &o : g_offers) {
            int t = static_cast<int>(o.deadline > now ? o.deadline - now : 0);
            if (t < timeout)
                timeout = t;
        }
        int n = poll(pfds.data(), pfds.size(), timeout);
        if (n < 0 && errno != EINTR) {
            logmsg("poll: %s", strerror(errno));
            break;
        }
        for (size_t i = 0; n > 0 && i < pfds.size(); ++i) {
            if (!pfds[i].revents)
                continue;
            switch (kind[i]) {
            case 'L': {
                int fd = accept4(lfd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (fd >= 0) {
                    static unsigned next_id = 0;
                    auto c = std::make_unique<Conn>();
                    c->fd = fd;
                    c->id = ++next_id;
                    g_conns.push_back(std::move(c));
                }
                break;
            }
            case 'K': {
                int fd = accept4(cfd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (fd >= 0) {
                    g_ctl.push_back(CtlClient{});
                    g_ctl.back().fd = fd;
                }
                break;
            }
            case 'C': {
                auto *c = static_cast<Conn *>(who[i]);
                if (pfds[i].revents & POLLOUT)
                    conn_flush(*c);
                if (pfds[i].revents & (POLLIN | POLLHUP | POLLERR))
                    conn_readable(*c);
                break;
            }
            case 'k':
                ctl_readable(*static_cast<CtlClient *>(who[i]));
                break;
            case 'P':
                line_ready(who[i], pfds[i].revents);
                break;
            }
        }
        for (auto &p : g_ports)
            run_pri_timers(p);
        run_l1_refusals();
        run_delayed();
        run_answers();
        end_released_legs();
        run_tei_checks();
        netscript_run();
        expire_offers();
        lines_run();
        b_run();
        for (auto it = g_conns.begin(); it != g_conns.end();) {
            Conn &c = **it;
            if (c.dead) {
                if (c.port >= 0)
                    bus_leave(g_ports[c.port], c);
                close(c.fd);
                it = g_conns.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = g_ctl.begin(); it != g_ctl.end();) {
            if (it->dead) {
                close(it->fd);
                it = g_ctl.erase(it);
            } else {
                ++it;
            }
        }
    }
    logmsg("stopping");
    for (auto &p : g_ports)
        p.pcap.close();
    unlink(sock_path.c_str());
    if (!ctl_path.empty())
        unlink(ctl_path.c_str());
    return 0;
}
