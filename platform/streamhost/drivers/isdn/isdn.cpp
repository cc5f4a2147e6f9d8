// The ISDN STREAMS driver: per interface a management stream (ioctls,
// MPH primitives), a D-channel stream (one M_DATA per LAPD frame, PH
// primitives) and two B-channel streams, wired to the simulated network
// (isdnsim) over one line socket per interface.
//
// Minor numbers: 4 * interface + {0 mgt, 1 d, 2 b1, 3 b2}.

#include "isdn.h"

#include <errno.h>
#include <poll.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <sys/cmn_err.h>
#include <sys/cmn_err_rate.h>
#include <sys/ddi.h>
#include <sys/kstat.h>
#include <sys/sh_kernel.h>
#include <sys/stream.h>

#include <string>
#include <vector>

#include "hdlcfcs.h"
#include "isdnio.h"
#include "isdnline.h"
#include "options.h"

namespace {

enum Kind { K_MGT = 0, K_D = 1, K_B1 = 2, K_B2 = 3, K_NKINDS = 4 };
const char *const kKindName[K_NKINDS] = {"mgt", "d", "b1", "b2"};

constexpr clock_t kRetryTicks = 50;  // reconnect to isdnsim every 0.5 s
constexpr size_t kMaxParams = 32;

struct Intf;

struct Minor {
    Intf *ifp = nullptr;
    int kind = 0;
    queue_t *rq = nullptr;  // read queue while the stream is open
    uint32_t opens = 0;
};

struct BFormat {
    uint32_t mode = 0;  // 0: never set (HDLC is used)
    uint32_t rate = 8000, channels = 1, precision = 8, encoding = 0;
};

struct Param {
    uint32_t tag, value;
};

// Pacing of one B channel towards the network at the rate it announced:
// each message goes when the line is no more than kPaceAheadUs behind.
struct BPace {
    Intf *ifp = nullptr;
    int b = 0;
    uint32_t rate = 0;      // octets a second; 0 no limit
    int64_t free_at = 0;    // us, monotonic: when what was sent has crossed the line
    timeout_id_t timer = nullptr;
};

struct Intf {
    int n = 0;
    bool nt = false;
    std::string port;
    Minor m[K_NKINDS];
    int fd = -1;
    bool welcomed = false;
    bool active = false;
    bool want_act = false;  // activation asked for before the line was up
    bool want_out = false;  // waiting for the socket to drain
    bool refused = false;   // the last attempt was refused (logged once)
    timeout_id_t retry = nullptr;
    BFormat bf[2];
    bool switched[2] = {false, false};
    bool stopped[2] = {false, false};  // the network said ISDNL_B_STOP
    BPace pace[2];
    uint32_t loopback = 0;
    Param params[kMaxParams];
    size_t nparams = 0;
    uint32_t params_set = 0, d_up = 0, d_down = 0, activations = 0, dropped = 0;
    // Per B channel: frames in that failed the FCS check, frames out beyond
    // the channel's queue, frames in that no stream took (none open on the
    // channel, or its reader lagging) (kstat "isdn", instance n).
    uint32_t fcs_errors[2] = {0, 0}, queue_drops[2] = {0, 0}, rx_drops[2] = {0, 0};
    kstat_t *ksp = nullptr;
};

std::vector<Intf *> g_if;
std::vector<bool> g_cfg_nt;  // configured sides
std::string g_sock = ISDNL_DEFAULT_SOCKET;
std::string g_site = "A";
bool g_attached = false;
int g_major = -1;

struct module_info isdn_minfo = {0x4953, "isdn", 0, 65536, 65536, 16384};

// ---- sending to isdnsim ---------------------------------------------------------

void line_connect(Intf *ifp);
void line_readable(int fd, int revents, void *arg);

void watch(Intf *ifp)
{
    if (ifp->fd >= 0)
        sh_watch_fd(ifp->fd, POLLIN | (ifp->want_out ? POLLOUT : 0), line_readable, ifp);
}

constexpr int64_t kPaceAheadUs = 100000;
constexpr intptr_t kBHiwat = 8192;  // a B channel's write queue, about 1 s at 64 kbit/s

int64_t now_us()
{
    return static_cast<int64_t>(gethrtime() / 1000);
}

// A paced channel carrying a module's frames (PPP under IP) holds about a
// second of its line; later frames are dropped, as an interface's output
// queue does, so that nothing above it queues seconds of data. A program
// writing at the stream head is held up by flow control instead: its
// data is never lost.
bool b_queue_full(Intf *ifp, int b, queue_t *wq, size_t len)
{
    const uint32_t rate = ifp->pace[b].rate;
    const queue_t *above = RD(wq)->q_next;
    if (!rate || above == nullptr || (above->q_flag & QHEAD))
        return false;
    return wq->q_count + len > rate;
}

constexpr int kNStats = 6;
const char *const kStatNames[kNStats] = {"b1_fcs_errors", "b2_fcs_errors", "b1_queue_drops",
                                         "b2_queue_drops", "b1_rx_drops", "b2_rx_drops"};

int stats_update(kstat_t *ksp, int rw)
{
    if (rw == KSTAT_WRITE)
        return EACCES;
    auto *ifp = static_cast<Intf *>(ksp->ks_private);
    auto *kn = static_cast<kstat_named_t *>(ksp->ks_data);
    for (int b = 0; b < 2; ++b) {
        kn[b].value.ui32 = ifp->fcs_errors[b];
        kn[2 + b].value.ui32 = ifp->queue_drops[b];
        kn[4 + b].value.ui32 = ifp->rx_drops[b];
    }
    return 0;
}

void stats_create(Intf *ifp)
{
    kstat_t *ksp = kstat_create("isdn", ifp->n, ("isdn" + std::to_string(ifp->n)).c_str(), "net",
                                KSTAT_TYPE_NAMED, kNStats, 0);
    if (!ksp)
        return;
    auto *kn = static_cast<kstat_named_t *>(ksp->ks_data);
    for (int i = 0; i < kNStats; ++i)
        kstat_named_init(&kn[i], kStatNames[i], KSTAT_DATA_UINT32);
    ksp->ks_update = stats_update;
    ksp->ks_private = ifp;
    kstat_install(ksp);
    ifp->ksp = ksp;
}

void pace_cb(void *arg)
{
    auto *ps = static_cast<BPace *>(arg);
    ps->timer = nullptr;
    if (queue_t *rq = ps->ifp->m[K_B1 + ps->b].rq)
        qenable(WR(rq));
}

// The channel's pacing ends (call over, line lost, no limit any more).
void pace_reset(Intf *ifp, int b)
{
    BPace &ps = ifp->pace[b];
    ps.rate = 0;
    ps.free_at = 0;
    if (ps.timer) {
        untimeout(ps.timer);
        ps.timer = nullptr;
    }
}

// True while channel b must not send yet: stopped by the network, or ahead
// of its line (then a timer enables the queue again).
bool b_held(Intf *ifp, int b)
{
    if (ifp->stopped[b])
        return true;
    BPace &ps = ifp->pace[b];
    if (!ps.rate)
        return false;
    const int64_t wait = ps.free_at - kPaceAheadUs - now_us();
    if (wait <= 0)
        return false;
    if (!ps.timer)
        ps.timer = timeout(pace_cb, &ps, drv_usectohz(static_cast<clock_t>(wait)));
    return true;
}

void b_sent(Intf *ifp, int b, size_t len)
{
    BPace &ps = ifp->pace[b];
    if (!ps.rate)
        return;
    const int64_t now = now_us();
    ps.free_at = (ps.free_at > now ? ps.free_at : now) +
                 static_cast<int64_t>(len) * 1000000 / static_cast<int64_t>(ps.rate);
}

// 0 sent, EAGAIN the socket is full (try again when it drains), other
// errno: the line is gone.
int line_send(Intf *ifp, uint8_t type, uint8_t chan, const void *data, size_t len)
{
    if (ifp->fd < 0)
        return ENOTCONN;
    uint8_t buf[ISDNL_MAX_PACKET];
    size_t n = isdnl_encode(buf, sizeof buf, type, chan, data, len);
    if (!n)
        return EMSGSIZE;
    for (;;) {
        if (send(ifp->fd, buf, n, MSG_DONTWAIT | MSG_NOSIGNAL) >= 0)
            return 0;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOBUFS) {
            if (!ifp->want_out) {
                ifp->want_out = true;
                watch(ifp);
            }
            return EAGAIN;
        }
        return errno;
    }
}

// ---- sending up --------------------------------------------------------------------

queue_t *up_queue(Intf *ifp, int kind)
{
    return ifp->m[kind].rq;
}

// A frame in that nobody takes; on a B channel the operator sees it counted.
void drop_up(Intf *ifp, int kind)
{
    ++ifp->dropped;
    if (kind == K_B1 || kind == K_B2)
        ++ifp->rx_drops[kind - K_B1];
}

// Queues mp on the read side of the stream of kind; dropped (as on a real
// line that overruns) when the stream is closed or its reader lags.
void send_up(Intf *ifp, int kind, mblk_t *mp)
{
    queue_t *rq = up_queue(ifp, kind);
    if (!rq || !canput(rq)) {
        drop_up(ifp, kind);
        freemsg(mp);
        return;
    }
    putq(rq, mp);
}

void send_primitive(Intf *ifp, uint32_t prim)
{
    // PH primitives travel with the frames on the D channel, MPH ones on the
    // management device; either goes to the other device if its own is closed.
    const bool ph = prim == ISDN_PH_AI || prim == ISDN_PH_DI;
    int kind = ph ? K_D : K_MGT;
    if (!up_queue(ifp, kind))
        kind = ph ? K_MGT : K_D;
    if (!up_queue(ifp, kind))
        return;
    mblk_t *mp = allocb(sizeof(isdn_proto), BPRI_MED);
    if (!mp)
        return;
    DB_TYPE(mp) = M_PROTO;
    isdn_proto p = {ISDN_PROTO_MAGIC, ISDN_TYPE_TE, prim};
    memcpy(mp->b_wptr, &p, sizeof p);
    mp->b_wptr += sizeof p;
    send_up(ifp, kind, mp);
}

void set_active(Intf *ifp, bool on)
{
    if (ifp->active == on)
        return;
    ifp->active = on;
    send_primitive(ifp, on ? ISDN_PH_AI : ISDN_PH_DI);
    send_primitive(ifp, on ? ISDN_MPH_AI : ISDN_MPH_DI);
}

void data_up(Intf *ifp, int kind, const uint8_t *d, size_t len)
{
    mblk_t *mp = allocb(len ? len : 1, BPRI_MED);
    if (!mp) {
        drop_up(ifp, kind);
        return;
    }
    memcpy(mp->b_wptr, d, len);
    mp->b_wptr += len;
    send_up(ifp, kind, mp);
}

// ---- the line ----------------------------------------------------------------------

void retry_cb(void *arg)
{
    auto *ifp = static_cast<Intf *>(arg);
    ifp->retry = nullptr;
    line_connect(ifp);
}

void schedule_retry(Intf *ifp)
{
    if (!ifp->retry)
        ifp->retry = timeout(retry_cb, ifp, kRetryTicks);
}

void line_lost(Intf *ifp, const char *why)
{
    if (ifp->fd >= 0) {
        sh_unwatch_fd(ifp->fd);
        close(ifp->fd);
        ifp->fd = -1;
        if (ifp->welcomed)
            cmn_err(CE_NOTE, "isdn%d: line to the network lost (%s)", ifp->n, why);
    }
    ifp->welcomed = false;
    ifp->want_out = false;
    ifp->switched[0] = ifp->switched[1] = false;
    ifp->stopped[0] = ifp->stopped[1] = false;
    pace_reset(ifp, 0);
    pace_reset(ifp, 1);
    set_active(ifp, false);
    // Data waiting for the line are lost with it.
    for (int k = K_D; k <= K_B2; ++k)
        if (ifp->m[k].rq)
            flushq(WR(ifp->m[k].rq), FLUSHDATA);
    schedule_retry(ifp);
}

void line_connect(Intf *ifp)
{
    if (ifp->fd >= 0)
        return;
    int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        schedule_retry(ifp);
        return;
    }
    struct sockaddr_un sa;
    memset(&sa, 0, sizeof sa);
    sa.sun_family = AF_UNIX;
    snprintf(sa.sun_path, sizeof sa.sun_path, "%s", g_sock.c_str());
    if (connect(fd, reinterpret_cast<struct sockaddr *>(&sa), sizeof sa) < 0) {
        close(fd);
        schedule_retry(ifp);
        return;
    }
    ifp->fd = fd;
    watch(ifp);
    if (line_send(ifp, ISDNL_HELLO, ifp->nt ? ISDNL_SIDE_NT : ISDNL_SIDE_TE, ifp->port.data(),
                  ifp->port.size()) != 0)
        line_lost(ifp, "hello not sent");
}

void qenable_writers(Intf *ifp)
{
    for (int k = K_D; k <= K_B2; ++k)
        if (ifp->m[k].rq)
            qenable(WR(ifp->m[k].rq));
}

// Packets of the network's that cannot be taken, logged at a bounded rate.
bool admit_bad_packet()
{
    static log_rate bad;
    return cmn_err_admit(&bad, "isdn", "bad packets from the network");
}

void line_packet(Intf *ifp, const uint8_t *buf, size_t n)
{
    isdnl_msg m;
    if (isdnl_decode(buf, n, &m) != 0) {
        if (admit_bad_packet())
            cmn_err(CE_WARN, "isdn%d: malformed packet from the network (%zu bytes) ignored", ifp->n, n);
        return;
    }
    switch (m.type) {
    case ISDNL_WELCOME:
        ifp->welcomed = true;
        ifp->refused = false;
        cmn_err(CE_CONT, "isdn%d: connected to the network as port %s\n", ifp->n,
                ifp->port.c_str());
        // A full B channel holds up only that channel, never the D channel.
        line_send(ifp, ISDNL_B_FLOWCTL, 0, nullptr, 0);
        if (ifp->want_act) {
            ifp->want_act = false;
            line_send(ifp, ISDNL_ACT_REQ, 0, nullptr, 0);
        }
        qenable_writers(ifp);
        break;
    case ISDNL_REFUSED:
        // Retried every half second: said once, not every time.
        if (!ifp->refused)
            cmn_err(CE_WARN, "isdn%d: the network refused port %s: %.*s", ifp->n,
                    ifp->port.c_str(), static_cast<int>(m.len),
                    reinterpret_cast<const char *>(m.data));
        ifp->refused = true;
        line_lost(ifp, "refused");
        break;
    case ISDNL_ACT_IND:
        if (ifp->active) {
            // the answer to a repeated activation request
            send_primitive(ifp, ISDN_PH_AI);
            send_primitive(ifp, ISDN_MPH_AI);
        } else {
            set_active(ifp, true);
        }
        break;
    case ISDNL_DEACT_IND:
        set_active(ifp, false);
        break;
    case ISDNL_D_FRAME:
        ++ifp->d_down;
        data_up(ifp, K_D, m.data, m.len);
        break;
    case ISDNL_B_DATA: {
        const int b = m.chan - 1;
        if (ifp->loopback & (1u << b))
            break;
        if (ifp->bf[b].mode == ISDN_MODE_TRANSPARENT) {
            data_up(ifp, K_B1 + b, m.data, m.len);
        } else if (hdlc_fcs_ok(m.data, m.len)) {
            data_up(ifp, K_B1 + b, m.data, m.len - HDLC_FCS_LEN);
        } else {
            // Damaged on the line: a controller passes no such frame up.
            ++ifp->fcs_errors[b];
        }
        break;
    }
    case ISDNL_B_CONNECT:
        ifp->switched[m.chan - 1] = true;
        break;
    case ISDNL_B_DISCONNECT:
        ifp->switched[m.chan - 1] = false;
        ifp->stopped[m.chan - 1] = false;
        pace_reset(ifp, m.chan - 1);
        if (queue_t *rq = up_queue(ifp, K_B1 + m.chan - 1))
            qenable(WR(rq));
        break;
    case ISDNL_B_STOP:
        ifp->stopped[m.chan - 1] = true;
        break;
    case ISDNL_B_GO:
        ifp->stopped[m.chan - 1] = false;
        if (queue_t *rq = up_queue(ifp, K_B1 + m.chan - 1))
            qenable(WR(rq));
        break;
    case ISDNL_B_RATE: {
        const uint32_t rate = uint32_t(m.data[0]) << 24 | uint32_t(m.data[1]) << 16 |
                              uint32_t(m.data[2]) << 8 | m.data[3];
        pace_reset(ifp, m.chan - 1);
        ifp->pace[m.chan - 1].rate = rate;
        if (queue_t *rq = up_queue(ifp, K_B1 + m.chan - 1))
            qenable(WR(rq));
        break;
    }
    case ISDNL_B_HANGUP:
        if (queue_t *rq = up_queue(ifp, K_B1 + m.chan - 1)) {
            cmn_err(CE_NOTE, "isdn%d: B%d hung up by the network", ifp->n, m.chan);
            putnextctl(rq, M_HANGUP);
        }
        break;
    case ISDNL_PRIMITIVE: {
        // A test asks for a given control message, right or wrong.
        uint32_t w[3];
        for (int i = 0; i < 3; ++i)
            w[i] = (uint32_t(m.data[4 * i]) << 24) | (uint32_t(m.data[4 * i + 1]) << 16) |
                   (uint32_t(m.data[4 * i + 2]) << 8) | m.data[4 * i + 3];
        mblk_t *mp = allocb(sizeof w, BPRI_MED);
        if (!mp)
            break;
        DB_TYPE(mp) = M_PROTO;
        memcpy(mp->b_wptr, w, sizeof w);
        mp->b_wptr += sizeof w;
        send_up(ifp, m.chan == 0 ? K_D : K_MGT, mp);
        break;
    }
    default:
        if (admit_bad_packet())
            cmn_err(CE_WARN, "isdn%d: unexpected packet type %u from the network", ifp->n, m.type);
        break;
    }
}

void line_readable(int fd, int revents, void *arg)
{
    auto *ifp = static_cast<Intf *>(arg);
    if (fd != ifp->fd)
        return;
    if (revents & POLLOUT) {
        ifp->want_out = false;
        watch(ifp);
        qenable_writers(ifp);
    }
    if (!(revents & (POLLIN | POLLHUP | POLLERR)))
        return;
    uint8_t buf[ISDNL_MAX_PACKET + 16];
    for (int i = 0; i < 64 && ifp->fd == fd; ++i) {
        ssize_t n = recv(fd, buf, sizeof buf, MSG_DONTWAIT | MSG_TRUNC);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                line_lost(ifp, strerror(errno));
            return;
        }
        if (n == 0) {
            line_lost(ifp, "closed by the network");
            return;
        }
        if (static_cast<size_t>(n) > sizeof buf) {
            if (admit_bad_packet())
                cmn_err(CE_WARN, "isdn%d: oversized packet from the network ignored", ifp->n);
            continue;
        }
        line_packet(ifp, buf, static_cast<size_t>(n));
    }
}

// ---- ioctls ----------------------------------------------------------------------------

// Makes sure the ioctl's data block holds size contiguous bytes (an
// out-only record may come without data); nullptr when it cannot.
uint8_t *ioc_buffer(mblk_t *mp, size_t size)
{
    if (mp->b_cont) {
        if (msgdsize(mp->b_cont) < size) {
            freemsg(mp->b_cont);
            mp->b_cont = nullptr;
        } else if (miocpullup(mp, size) != 0) {
            return nullptr;
        }
    }
    if (!mp->b_cont) {
        mp->b_cont = allocb(size, BPRI_MED);
        if (!mp->b_cont)
            return nullptr;
        memset(mp->b_cont->b_wptr, 0, size);
        mp->b_cont->b_wptr += size;
    }
    return mp->b_cont->b_rptr;
}

bool known_param(uint32_t tag)
{
    switch (tag) {
    case ISDN_PARAM_NT_T101:
    case ISDN_PARAM_NT_T102:
    case ISDN_PARAM_TE_T103:
    case ISDN_PARAM_TE_T104:
    case ISDN_PARAM_MAINT_ECHO:
    case ISDN_PARAM_ASMB:
    case DBRI_PARAM_NBF:
        return true;
    }
    return false;
}

Param *find_param(Intf *ifp, uint32_t tag)
{
    for (size_t i = 0; i < ifp->nparams; ++i)
        if (ifp->params[i].tag == tag)
            return &ifp->params[i];
    return nullptr;
}

// The B channel (0 or 1) a channel code names on this interface, or -1.
int b_index(const Intf *ifp, uint32_t code)
{
    const uint32_t b1 = ifp->nt ? ISDN_CHAN_NT_B1 : ISDN_CHAN_TE_B1;
    const uint32_t b2 = ifp->nt ? ISDN_CHAN_NT_B2 : ISDN_CHAN_TE_B2;
    return code == b1 ? 0 : code == b2 ? 1 : -1;
}

void fill_state(const Intf *ifp, isdn_test_state *st)
{
    memset(st, 0, sizeof *st);
    st->interface = static_cast<uint32_t>(ifp->n);
    st->nt = ifp->nt;
    st->line_up = ifp->welcomed;
    st->active = ifp->active;
    st->loopback = ifp->loopback;
    for (int b = 0; b < 2; ++b) {
        st->b_mode[b] = ifp->bf[b].mode;
        st->b_open[b] = ifp->m[K_B1 + b].opens;
    }
    st->mgt_open = ifp->m[K_MGT].opens;
    st->d_open = ifp->m[K_D].opens;
    st->params_set = ifp->params_set;
    st->d_up = ifp->d_up;
    st->d_down = ifp->d_down;
    st->activations = ifp->activations;
}

// Answers one M_IOCTL.  Dispatch is on the whole code: SET_FORMAT and
// PARAM_SET share their number.
void do_ioctl(queue_t *wq, mblk_t *mp)
{
    auto *mn = static_cast<Minor *>(wq->q_ptr);
    Intf *ifp = mn->ifp;
    auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_rptr);
    const uint32_t cmd = static_cast<uint32_t>(ioc->ioc_cmd);
    const size_t want = ISDN_IOC_SIZE(cmd);
    auto nak = [&](int err) { miocnak(wq, mp, 0, err); };

    switch (cmd) {
    case ISDN_GET_FORMAT:
    case ISDN_SET_FORMAT:
    case ISDN_PARAM_SET:
    case ISDN_SET_LOOPBACK:
    case ISDN_RESET_LOOPBACK:
    case ISDN_TEST_GET_PARAM:
        if (ioc->ioc_count != want)
            return nak(EINVAL);
        break;
    case ISDN_PH_ACTIVATE_REQ:
    case ISDN_TEST_GET_STATE:
        break;
    default:
        return nak(EINVAL);
    }
    uint8_t *data = want ? ioc_buffer(mp, want) : nullptr;
    if (want && !data)
        return nak(ENOMEM);

    switch (cmd) {
    case ISDN_GET_FORMAT: {
        isdn_format f;
        memcpy(&f, data, sizeof f);
        if (f.channel == ISDN_CHAN_D) {
            f.mode = ISDN_MODE_HDLC;
            f.sample_rate = 2000;  // 16 kbit/s
            f.channels = 1;
            f.precision = 8;
            f.encoding = ISDN_ENCODING_NONE;
        } else if (int b = b_index(ifp, f.channel); b >= 0) {
            const BFormat &bf = ifp->bf[b];
            f.mode = bf.mode ? bf.mode : ISDN_MODE_HDLC;
            f.sample_rate = bf.rate;
            f.channels = bf.channels;
            f.precision = bf.precision;
            f.encoding = bf.encoding;
        } else {
            return nak(EINVAL);
        }
        memcpy(data, &f, sizeof f);
        return miocack(wq, mp, sizeof f, 0);
    }
    case ISDN_SET_FORMAT: {
        isdn_format f;
        memcpy(&f, data, sizeof f);
        int b = b_index(ifp, f.channel);
        if (b < 0 || (f.mode != ISDN_MODE_HDLC && f.mode != ISDN_MODE_TRANSPARENT) ||
            f.channels != 1)
            return nak(EINVAL);
        BFormat &bf = ifp->bf[b];
        bf.mode = f.mode;
        bf.rate = f.sample_rate;
        bf.channels = f.channels;
        bf.precision = f.precision;
        bf.encoding = f.encoding;
        return miocack(wq, mp, sizeof f, 0);
    }
    case ISDN_PARAM_SET: {
        isdn_param p;
        memcpy(&p, data, sizeof p);
        if (!known_param(p.tag))
            return nak(EINVAL);
        Param *slot = find_param(ifp, p.tag);
        if (!slot) {
            if (ifp->nparams == kMaxParams)
                return nak(ENOSPC);
            slot = &ifp->params[ifp->nparams++];
            slot->tag = p.tag;
        }
        slot->value = p.value;
        ++ifp->params_set;
        cmn_err(CE_CONT, "isdn%d: parameter %u = %u\n", ifp->n, p.tag, p.value);
        return miocack(wq, mp, 0, 0);
    }
    case ISDN_PH_ACTIVATE_REQ:
        ++ifp->activations;
        if (ifp->welcomed)
            line_send(ifp, ISDNL_ACT_REQ, 0, nullptr, 0);
        else
            ifp->want_act = true;  // sent once the line is up
        return miocack(wq, mp, 0, 0);
    case ISDN_SET_LOOPBACK:
    case ISDN_RESET_LOOPBACK: {
        isdn_loopback l;
        memcpy(&l, data, sizeof l);
        if (l.channels & ~3u)
            return nak(EINVAL);
        if (cmd == ISDN_SET_LOOPBACK)
            ifp->loopback |= l.channels;
        else
            ifp->loopback &= ~l.channels;
        return miocack(wq, mp, 0, 0);
    }
    case ISDN_TEST_GET_PARAM: {
        isdn_param p;
        memcpy(&p, data, sizeof p);
        const Param *slot = find_param(ifp, p.tag);
        p.value = slot ? slot->value : 0;
        p.unused = slot ? 1 : 0;
        memcpy(data, &p, sizeof p);
        return miocack(wq, mp, sizeof p, 0);
    }
    case ISDN_TEST_GET_STATE: {
        isdn_test_state st;
        fill_state(ifp, &st);
        memcpy(data, &st, sizeof st);
        return miocack(wq, mp, sizeof st, 0);
    }
    }
    nak(EINVAL);
}

// ---- put and service procedures ---------------------------------------------------

void do_flush(queue_t *wq, mblk_t *mp)
{
    if (*mp->b_rptr & FLUSHW)
        flushq(wq, FLUSHDATA);
    if (*mp->b_rptr & FLUSHR) {
        flushq(RD(wq), FLUSHDATA);
        *mp->b_rptr &= ~FLUSHW;
        qreply(wq, mp);
        return;
    }
    freemsg(mp);
}

int isdn_wput(queue_t *wq, mblk_t *mp)
{
    auto *mn = static_cast<Minor *>(wq->q_ptr);
    switch (DB_TYPE(mp)) {
    case M_IOCTL:
        do_ioctl(wq, mp);
        break;
    case M_FLUSH:
        do_flush(wq, mp);
        break;
    case M_DATA:
        if (mn->kind == K_MGT) {
            freemsg(mp);  // the management device carries no data
            break;
        }
        if (mn->kind >= K_B1 && b_queue_full(mn->ifp, mn->kind - K_B1, wq, msgdsize(mp))) {
            ++mn->ifp->queue_drops[mn->kind - K_B1];
            freemsg(mp);
            break;
        }
        putq(wq, mp);
        break;
    default:
        freemsg(mp);  // control parts written to the driver mean nothing to it
        break;
    }
    return 0;
}

// Sends one message's data as packets of the given type (an HDLC frame,
// fcs, whole with its FCS after it); on EAGAIN what is not sent stays in
// mp.  0 all sent (mp to be freed), EAGAIN, or another errno (mp to be
// freed).
int send_message(Intf *ifp, uint8_t type, uint8_t chan, mblk_t *mp, bool split, bool fcs = false)
{
    uint8_t buf[ISDNL_MAX_PAYLOAD];
    for (;;) {
        size_t total = msgdsize(mp);
        if (fcs && (total == 0 || total > ISDNL_MAX_PAYLOAD - HDLC_FCS_LEN))
            return EMSGSIZE;
        if (total > ISDNL_MAX_PAYLOAD && !split)
            return EMSGSIZE;
        size_t len = total > ISDNL_MAX_PAYLOAD ? ISDNL_MAX_PAYLOAD : total;
        size_t off = 0;
        for (mblk_t *b = mp; b && off < len; b = b->b_cont) {
            if (DB_TYPE(b) != M_DATA)
                continue;
            size_t c = MBLKL(b) < len - off ? MBLKL(b) : len - off;
            memcpy(buf + off, b->b_rptr, c);
            off += c;
        }
        if (fcs)
            hdlc_fcs_put(buf, len);
        int rc = line_send(ifp, type, chan, buf, len + (fcs ? HDLC_FCS_LEN : 0));
        if (rc)
            return rc;
        if (len == total)
            return 0;
        adjmsg(mp, static_cast<ssize_t>(len));
    }
}

int isdn_wsrv(queue_t *wq)
{
    auto *mn = static_cast<Minor *>(wq->q_ptr);
    Intf *ifp = mn->ifp;
    mblk_t *mp;
    while (!(mn->kind >= K_B1 && b_held(ifp, mn->kind - K_B1)) && (mp = getq(wq)) != nullptr) {
        if (mn->kind >= K_B1) {
            const int b = mn->kind - K_B1;
            if (ifp->loopback & (1u << b)) {
                send_up(ifp, mn->kind, mp);  // looped back at the interface
                continue;
            }
        }
        if (!ifp->welcomed) {
            ++ifp->dropped;  // no line: the frame goes nowhere
            freemsg(mp);
            continue;
        }
        int rc;
        if (mn->kind == K_D) {
            rc = msgdsize(mp) >= 3 ? send_message(ifp, ISDNL_D_FRAME, 0, mp, false) : EINVAL;
            if (!rc)
                ++ifp->d_up;
        } else {
            const int b = mn->kind - K_B1;
            const bool transparent = ifp->bf[b].mode == ISDN_MODE_TRANSPARENT;
            const size_t len = msgdsize(mp);
            rc = send_message(ifp, ISDNL_B_DATA, static_cast<uint8_t>(b + 1), mp, transparent,
                              !transparent);
            if (!rc)
                b_sent(ifp, b, len + (transparent ? 0 : HDLC_FCS_LEN));
        }
        if (rc == EAGAIN) {
            putbq(wq, mp);
            return 0;  // line_readable enables us again when the socket drains
        }
        if (rc && rc != EINVAL && rc != EMSGSIZE) {
            freemsg(mp);
            line_lost(ifp, strerror(rc));
            continue;
        }
        if (rc)
            ++ifp->dropped;
        freemsg(mp);
    }
    return 0;
}

int isdn_rsrv(queue_t *rq)
{
    mblk_t *mp;
    while ((mp = getq(rq)) != nullptr) {
        if (!canputnext(rq)) {
            putbq(rq, mp);
            return 0;
        }
        putnext(rq, mp);
    }
    return 0;
}

int isdn_rput(queue_t *rq, mblk_t *mp)
{
    putq(rq, mp);
    return 0;
}

Minor *minor_of(minor_t mi)
{
    const size_t n = mi / K_NKINDS;
    if (n >= g_if.size())
        return nullptr;
    return &g_if[n]->m[mi % K_NKINDS];
}

int isdn_open(queue_t *rq, dev_t *devp, int oflag, int sflag, cred_t *cr)
{
    if (sflag & (MODOPEN | CLONEOPEN))
        return ENXIO;
    Minor *mn = minor_of(getminor(*devp));
    if (!mn)
        return ENXIO;
    ++mn->opens;
    if (mn->rq == rq)
        return 0;  // another open of the same stream
    mn->rq = rq;
    rq->q_ptr = mn;
    WR(rq)->q_ptr = mn;
    // A line's transmit buffer holds a frame or a few, not seconds of them:
    // the writer above is held up, and sends, a little at a time.
    if (mn->kind >= K_B1) {
        strqset(WR(rq), QHIWAT, 0, kBHiwat);
        strqset(WR(rq), QLOWAT, 0, kBHiwat / 2);
    }
    qprocson(rq);
    // A B channel opened while its line is down still opens: data go nowhere
    // until the call is switched through.
    return 0;
}

int isdn_close(queue_t *rq, int oflag, cred_t *cr)
{
    auto *mn = static_cast<Minor *>(rq->q_ptr);
    qprocsoff(rq);
    flushq(rq, FLUSHALL);
    flushq(WR(rq), FLUSHALL);
    if (mn)
        mn->rq = nullptr;  // the B format stays: it belongs to the interface
    rq->q_ptr = nullptr;
    WR(rq)->q_ptr = nullptr;
    return 0;
}

struct qinit isdn_rinit = {isdn_rput, isdn_rsrv, isdn_open, isdn_close, nullptr, &isdn_minfo, nullptr};
struct qinit isdn_winit = {isdn_wput, isdn_wsrv, nullptr, nullptr, nullptr, &isdn_minfo, nullptr};
struct streamtab isdn_info = {&isdn_rinit, &isdn_winit, nullptr, nullptr};

// ---- options -----------------------------------------------------------------------

bool parse_spec(const char *spec, std::vector<bool> &out)
{
    out.clear();
    if (!spec || !*spec)
        return false;
    char *end = nullptr;
    long count = strtol(spec, &end, 10);
    if (end != spec && *end == 0) {
        if (count < 0 || count > 80)
            return false;
        out.assign(static_cast<size_t>(count), false);
        return true;
    }
    std::string s(spec);
    size_t pos = 0;
    while (pos <= s.size()) {
        size_t comma = s.find(',', pos);
        std::string w = s.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        if (w == "te")
            out.push_back(false);
        else if (w == "nt")
            out.push_back(true);
        else
            return false;
        if (comma == std::string::npos)
            break;
        pos = comma + 1;
    }
    return out.size() <= 80;
}

int opt_isdn(const char *arg)
{
    return isdn_configure(arg, nullptr, nullptr);
}
int opt_sock(const char *arg)
{
    return isdn_configure(nullptr, arg, nullptr);
}
int opt_site(const char *arg)
{
    return isdn_configure(nullptr, nullptr, arg);
}

__attribute__((constructor)) void isdn_register_options()
{
    static const sh_option opts[] = {
        {"--isdn", 1, opt_isdn, "--isdn N|te,nt,...  ISDN interfaces (driver isdn)"},
        {"--isdnsim", 1, opt_sock, "--isdnsim PATH  line socket of the ISDN network simulator"},
        {"--site", 1, opt_site, "--site NAME  ISDN port name prefix (ports NAME0, NAME1, ...)"},
    };
    for (const auto &o : opts)
        sh_register_option(&o);
}

// The engine's lifetime ends (every stream is closed): lines closed,
// interface records freed, so that the next lifetime attaches afresh.
void isdn_detach()
{
    for (Intf *ifp : g_if) {
        if (ifp->retry)
            untimeout(ifp->retry);
        pace_reset(ifp, 0);
        pace_reset(ifp, 1);
        if (ifp->fd >= 0) {
            sh_unwatch_fd(ifp->fd);
            close(ifp->fd);
        }
        if (ifp->ksp)
            kstat_delete(ifp->ksp);
        delete ifp;
    }
    g_if.clear();
    g_major = -1;
    g_attached = false;
}

}  // namespace

extern "C" int isdn_configure(const char *spec, const char *sock, const char *site)
{
    if (g_attached)
        return EBUSY;
    if (spec) {
        std::vector<bool> sides;
        if (!parse_spec(spec, sides))
            return EINVAL;
        g_cfg_nt = sides;
    }
    if (sock) {
        if (!*sock || strlen(sock) >= sizeof(((struct sockaddr_un *)nullptr)->sun_path))
            return EINVAL;
        g_sock = sock;
    }
    if (site) {
        if (!*site || strlen(site) > 16)
            return EINVAL;
        g_site = site;
    }
    return 0;
}

extern "C" int isdn_interfaces(void)
{
    return static_cast<int>(g_cfg_nt.size());
}

extern "C" int isdn_attach(void)
{
    if (g_attached)
        return EBUSY;
    g_major = sh_register_driver("isdn", &isdn_info, D_MP);
    if (g_major < 0)
        return EEXIST;
    g_attached = true;
    sh_at_shutdown(isdn_detach);
    for (size_t n = 0; n < g_cfg_nt.size(); ++n) {
        auto *ifp = new Intf;
        ifp->n = static_cast<int>(n);
        ifp->nt = g_cfg_nt[n];
        ifp->port = g_site + std::to_string(n);
        for (int k = 0; k < K_NKINDS; ++k) {
            ifp->m[k].ifp = ifp;
            ifp->m[k].kind = k;
        }
        for (int b = 0; b < 2; ++b) {
            ifp->pace[b].ifp = ifp;
            ifp->pace[b].b = b;
        }
        stats_create(ifp);
        g_if.push_back(ifp);
        const char *side = ifp->nt ? "nt" : "te";
        std::string dir = "/dev/isdn/" + std::to_string(n) + "/" + side;
        sh_add_dir(dir.c_str());
        for (int k = 0; k < K_NKINDS; ++k) {
            std::string path = dir + "/" + kKindName[k];
            int rc = sh_add_node(path.c_str(), "isdn", static_cast<minor_t>(n * K_NKINDS + k), 0);
            if (rc)
                cmn_err(CE_WARN, "isdn: cannot add node %s: %d", path.c_str(), rc);
        }
    }
    for (Intf *ifp : g_if)
        line_connect(ifp);
    if (!g_if.empty())
        cmn_err(CE_CONT, "isdn: %zu interface(s), network at %s, ports %s0..%s%zu\n", g_if.size(),
                g_sock.c_str(), g_site.c_str(), g_site.c_str(), g_if.size() - 1);
    return 0;
}
