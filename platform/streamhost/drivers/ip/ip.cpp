// IP of the site, as the PPP interface driver sees it:
// - "/dev/ip": routes (SIOCADDRT, SIOCDELRT) applied to the site's Linux
//   routing table;
// - each interface named with --ifppp / --ifmpoint is a Linux TUN device of
//   that name, and the host plays IP's part on the interface's DLPI stream
//   ("/dev/ifppp" or "/dev/ifmpoint"): attach to the unit, bind the IP SAP,
//   packets from the TUN device go down as DL_UNITDATA_REQ, DL_UNITDATA_IND
//   coming up is written to the TUN device.
#include "ip.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/if_tun.h>
#include <net/if.h>
#include <net/route.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdio.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <sys/cmn_err.h>
#include <sys/cmn_err_rate.h>
#include <sys/ddi.h>
#include <sys/dlpi.h>
#include <sys/iproute.h>
#include <sys/sh_kernel.h>
#include <sys/stream.h>

#include <string>
#include <vector>

#include "engine.h"
#include "options.h"

namespace {

// ---- configuration ----

struct IfConf {
    std::string name;
    int         type;  // 1 point-to-point ("ifppp"), 2 multipoint ("ifmpoint")
    unsigned    unit;
};
std::vector<IfConf> g_conf;
bool g_attached = false;

// "ifppp0,ifppp1": each name the prefix followed by a decimal unit
int parse_names(const char *arg, const char *prefix, int type)
{
    std::string all = arg ? arg : "";
    size_t plen = strlen(prefix);
    std::vector<IfConf> got;
    size_t i = 0;
    while (i <= all.size()) {
        size_t j = all.find(',', i);
        if (j == std::string::npos)
            j = all.size();
        std::string n = all.substr(i, j - i);
        i = j + 1;
        if (n.size() <= plen || n.size() >= IFNAMSIZ || n.compare(0, plen, prefix) != 0 ||
            n.find_first_not_of("0123456789", plen) != std::string::npos || n.size() - plen > 4)
            return EINVAL;
        IfConf c{n, type, static_cast<unsigned>(std::stoul(n.substr(plen)))};
        for (auto &o : g_conf)
            if (o.name == n)
                return EINVAL;
        got.push_back(c);
    }
    g_conf.insert(g_conf.end(), got.begin(), got.end());
    return 0;
}

int opt_ifppp(const char *arg) { return g_attached ? EBUSY : parse_names(arg, "ifppp", 1); }
int opt_ifmpoint(const char *arg) { return g_attached ? EBUSY : parse_names(arg, "ifmpoint", 2); }

__attribute__((constructor)) void ip_register_options()
{
    static const sh_option opts[] = {
        {"--ifppp", 1, opt_ifppp, "--ifppp ifppp0,ifppp1,...  point-to-point interfaces (TUN devices over /dev/ifppp)"},
        {"--ifmpoint", 1, opt_ifmpoint, "--ifmpoint ifmpoint0,...  multipoint interfaces (TUN devices over /dev/ifmpoint)"},
    };
    for (const auto &o : opts)
        sh_register_option(&o);
}

// ---- /dev/ip ----

int g_rtsock = -1;  // AF_INET datagram socket the routes go through

uint32_t classful_mask(uint32_t dst_host_order)
{
    if (dst_host_order == 0)
        return 0;
    if ((dst_host_order >> 31) == 0)
        return 0xff000000u;
    if ((dst_host_order >> 30) == 2)
        return 0xffff0000u;
    return 0xffffff00u;
}

// The record as Linux wants it: an IPv4 destination (family AF_INET even
// for the all-zero default route), a mask from the flags.
void to_linux(const ip_rtentry &in, struct rtentry &out)
{
    memset(&out, 0, sizeof out);
    auto *dst = reinterpret_cast<struct sockaddr_in *>(&out.rt_dst);
    auto *gw = reinterpret_cast<struct sockaddr_in *>(&out.rt_gateway);
    auto *mask = reinterpret_cast<struct sockaddr_in *>(&out.rt_genmask);
    memcpy(dst, &in.rt_dst, sizeof in.rt_dst);
    memcpy(gw, &in.rt_gateway, sizeof in.rt_gateway);
    dst->sin_family = AF_INET;
    if (gw->sin_family == 0 && gw->sin_addr.s_addr == 0)
        gw->sin_family = AF_INET;
    mask->sin_family = AF_INET;
    uint32_t m = (in.rt_flags & RTF_HOST) ? 0xffffffffu : classful_mask(ntohl(dst->sin_addr.s_addr));
    mask->sin_addr.s_addr = htonl(m);
    out.rt_flags = static_cast<unsigned short>(in.rt_flags);
}

void ip_ioctl(queue_t *wq, mblk_t *mp)
{
    auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_rptr);
    if (ioc->ioc_cmd != SIOCADDRT && ioc->ioc_cmd != SIOCDELRT) {
        miocnak(wq, mp, 0, EINVAL);
        return;
    }
    if (ioc->ioc_count != sizeof(ip_rtentry) || miocpullup(mp, sizeof(ip_rtentry)) != 0) {
        miocnak(wq, mp, 0, EINVAL);
        return;
    }
    // changing the site's routes is for root, as on a real system
    if (drv_priv(ioc->ioc_cr) != 0) {
        miocnak(wq, mp, 0, EPERM);
        return;
    }
    ip_rtentry rt;
    memcpy(&rt, mp->b_cont->b_rptr, sizeof rt);
    struct rtentry lrt;
    to_linux(rt, lrt);
    if (g_rtsock < 0 || ::ioctl(g_rtsock, static_cast<unsigned long>(ioc->ioc_cmd), &lrt) < 0) {
        miocnak(wq, mp, 0, g_rtsock < 0 ? ENXIO : errno);
        return;
    }
    miocack(wq, mp, 0, 0);
}

int ip_open(queue_t *q, dev_t *devp, int, int sflag, cred_t *)
{
    if (sflag == MODOPEN)
        return EINVAL;
    static minor_t next = 1;
    if (sflag == CLONEOPEN)
        *devp = makedevice(getmajor(*devp), next++);
    q->q_ptr = WR(q)->q_ptr = q;
    qprocson(q);
    return 0;
}

int ip_close(queue_t *q, int, cred_t *)
{
    qprocsoff(q);
    q->q_ptr = WR(q)->q_ptr = nullptr;
    return 0;
}

int ip_wput(queue_t *q, mblk_t *mp)
{
    switch (DB_TYPE(mp)) {
    case M_IOCTL:
        ip_ioctl(q, mp);
        break;
    case M_FLUSH:
        if (*mp->b_rptr & FLUSHR) {
            *mp->b_rptr &= ~FLUSHW;
            qreply(q, mp);
            break;
        }
        freemsg(mp);
        break;
    default:
        freemsg(mp);
    }
    return 0;
}

struct module_info ip_minfo = {0x4950, "ip", 0, INFPSZ, 8192, 1024};
struct qinit ip_rinit = {nullptr, nullptr, ip_open, ip_close, nullptr, &ip_minfo, nullptr};
struct qinit ip_winit = {ip_wput, nullptr, nullptr, nullptr, nullptr, &ip_minfo, nullptr};
struct streamtab ip_info = {&ip_rinit, &ip_winit, nullptr, nullptr};

// ---- interfaces: TUN devices over the DLPI streams ----

constexpr unsigned kIpSap = 0x800;
constexpr size_t kMaxPacket = 65535;

enum State { S_CLOSED, S_ATTACHING, S_BINDING, S_UP, S_FAILED };

struct Intf {
    IfConf   conf;
    int      tun = -1;
    sh::Head *head = nullptr;
    State    st = S_CLOSED;
    bool     reading = false;  // the TUN device is watched
    bool     told_missing = false;
    unsigned long down = 0, up = 0, dropped = 0, uderrors = 0;
};
std::vector<Intf *> g_if;
int g_timer = -1;

const char *device_of(const Intf *ifp) { return ifp->conf.type == 2 ? "/dev/ifmpoint" : "/dev/ifppp"; }

void tun_readable(int fd, int revents, void *arg);

void set_reading(Intf *ifp, bool on)
{
    if (on == ifp->reading)
        return;
    ifp->reading = on;
    if (on)
        sh_watch_fd(ifp->tun, POLLIN, tun_readable, ifp);
    else
        sh_unwatch_fd(ifp->tun);
}

void put_proto(Intf *ifp, const void *prim, size_t len, mblk_t *data = nullptr)
{
    sh::AllocExempt ip;  // IP's own messages: a test's allocation failures are for the driver's
    mblk_t *mp = allocb(len, BPRI_MED);
    if (!mp) {
        freemsg(data);
        return;
    }
    DB_TYPE(mp) = M_PROTO;
    memcpy(mp->b_wptr, prim, len);
    mp->b_wptr += len;
    mp->b_cont = data;
    sh::head_put(ifp->head, mp);
}

void close_stream(Intf *ifp, State next)
{
    if (ifp->head)
        sh::head_close(ifp->head);
    ifp->head = nullptr;
    ifp->st = next;
}

void want_retry();
void stream_readable(void *ctx);
void stream_writable(void *ctx)
{
    auto *ifp = static_cast<Intf *>(ctx);
    if (ifp->st == S_UP)
        set_reading(ifp, true);
}
void stream_ioctl_done(void *, uint32_t, int, int, const void *, size_t) {}
void stream_hangup(void *ctx)
{
    auto *ifp = static_cast<Intf *>(ctx);
    cmn_err(CE_NOTE, "ip: %s: %s hung up; opening it again\n", ifp->conf.name.c_str(), device_of(ifp));
    set_reading(ifp, false);
    close_stream(ifp, S_CLOSED);
    want_retry();
}
const sh::HeadOps kOps = {stream_readable, stream_writable, stream_ioctl_done, stream_hangup};

void try_open(Intf *ifp)
{
    const sh::Cred root = {0, 0, getpid(), 0, 0};
    sh::Head *h = nullptr;
    int e = sh::head_open(device_of(ifp), O_RDWR, root, &kOps, ifp, &h);
    if (e) {
        if (!ifp->told_missing)
            cmn_err(CE_NOTE, "ip: %s waits for %s (%s)\n", ifp->conf.name.c_str(), device_of(ifp), strerror(e));
        ifp->told_missing = true;
        return;
    }
    ifp->head = h;
    ifp->st = S_ATTACHING;
    dl_attach_req_t a = {DL_ATTACH_REQ, ifp->conf.unit};
    put_proto(ifp, &a, sizeof a);
}

void refused(Intf *ifp, const char *what, const mblk_t *mp)
{
    dl_error_ack_t e = {};
    if (MBLKL(mp) >= sizeof e)
        memcpy(&e, mp->b_rptr, sizeof e);
    cmn_err(CE_WARN, "ip: %s: %s refused (dl_errno %u, errno %u)\n", ifp->conf.name.c_str(), what, e.dl_errno,
            e.dl_unix_errno);
    close_stream(ifp, S_FAILED);
}

// One DL_UNITDATA_IND's packet to the TUN device.
void to_tun(Intf *ifp, const mblk_t *data)
{
    static unsigned char buf[kMaxPacket];
    size_t n = 0;
    for (const mblk_t *b = data; b; b = b->b_cont)
        if (DB_TYPE(b) == M_DATA) {
            size_t k = MBLKL(b);
            if (n + k > sizeof buf) {
                ifp->dropped++;
                return;
            }
            memcpy(buf + n, b->b_rptr, k);
            n += k;
        }
    if (n == 0 || write(ifp->tun, buf, n) != static_cast<ssize_t>(n))
        ifp->dropped++;
    else
        ifp->up++;
}

// true: the stream went away (stop reading it)
bool one_message(Intf *ifp, mblk_t *mp)
{
    t_uscalar_t prim = 0;
    bool proto = (DB_TYPE(mp) == M_PROTO || DB_TYPE(mp) == M_PCPROTO) && MBLKL(mp) >= sizeof prim;
    if (proto)
        memcpy(&prim, mp->b_rptr, sizeof prim);
    if (!proto) {
        freemsg(mp);  // IP never asks for raw mode: nothing else should come
        return false;
    }
    bool gone = false;
    switch (prim) {
    case DL_OK_ACK:
        if (ifp->st == S_ATTACHING) {
            ifp->st = S_BINDING;
            dl_bind_req_t b = {};
            b.dl_primitive = DL_BIND_REQ;
            b.dl_sap = kIpSap;
            b.dl_service_mode = DL_CLDLS;
            put_proto(ifp, &b, sizeof b);
        }
        break;
    case DL_BIND_ACK:
        if (ifp->st == S_BINDING) {
            ifp->st = S_UP;
            cmn_err(CE_CONT, "ip: %s is up over %s unit %u\n", ifp->conf.name.c_str(), device_of(ifp),
                    ifp->conf.unit);
            set_reading(ifp, true);
        }
        break;
    case DL_ERROR_ACK:
        refused(ifp, ifp->st == S_ATTACHING ? "DL_ATTACH_REQ" : "DL_BIND_REQ", mp);
        gone = true;
        break;
    case DL_UNITDATA_IND:
        if (ifp->st == S_UP)
            to_tun(ifp, mp->b_cont);
        break;
    case DL_UDERROR_IND: {
        dl_uderror_ind_t u = {};
        if (MBLKL(mp) >= sizeof u)
            memcpy(&u, mp->b_rptr, sizeof u);
        static log_rate refusals;   // IP sends what any local user sends
        if (ifp->uderrors++ % 100 == 0 && cmn_err_admit(&refusals, "ip", "notes of refused packets"))
            cmn_err(CE_NOTE, "ip: %s: packet refused (dl_errno %u, errno %u), %lu so far\n",
                    ifp->conf.name.c_str(), u.dl_errno, u.dl_unix_errno, ifp->uderrors);
        break;
    }
    default:
        break;
    }
    freemsg(mp);
    return gone;
}

void stream_readable(void *ctx)
{
    auto *ifp = static_cast<Intf *>(ctx);
    while (ifp->head)
        if (mblk_t *mp = sh::head_getq(ifp->head)) {
            if (one_message(ifp, mp))
                break;
        } else {
            break;
        }
}

// A packet Linux routed to the interface: down as DL_UNITDATA_REQ.  The
// multipoint form carries the next hop (the packet's destination).
void tun_readable(int, int, void *arg)
{
    auto *ifp = static_cast<Intf *>(arg);
    static unsigned char buf[kMaxPacket];
    for (int i = 0; i < 64; ++i) {
        if (ifp->st != S_UP || !ifp->head) {
            set_reading(ifp, false);
            return;
        }
        if (!sh::head_canput(ifp->head, 0)) {
            set_reading(ifp, false);  // again when the stream drains
            return;
        }
        ssize_t n = read(ifp->tun, buf, sizeof buf);
        if (n <= 0)
            return;
        sh::AllocExempt ip;
        mblk_t *d = allocb(static_cast<size_t>(n), BPRI_MED);
        if (!d) {
            ifp->dropped++;
            continue;
        }
        memcpy(d->b_wptr, buf, static_cast<size_t>(n));
        d->b_wptr += n;
        unsigned char req[DL_UNITDATA_REQ_SIZE + 4] = {};
        dl_unitdata_req_t u = {};
        u.dl_primitive = DL_UNITDATA_REQ;
        size_t len = sizeof u;
        if (ifp->conf.type == 2 && n >= 20) {
            u.dl_dest_addr_length = 4;
            u.dl_dest_addr_offset = sizeof u;
            memcpy(req + sizeof u, buf + 16, 4);
            len += 4;
        }
        memcpy(req, &u, sizeof u);
        put_proto(ifp, req, len, d);
        ifp->down++;
    }
}

// Once a second: open the streams that are not open yet.
void tick(int fd, int, void *)
{
    uint64_t n;
    if (read(fd, &n, sizeof n) < 0 && errno != EAGAIN)
        return;
    bool waiting = false;
    for (Intf *ifp : g_if) {
        if (ifp->st == S_CLOSED)
            try_open(ifp);
        waiting |= ifp->st == S_CLOSED;
    }
    if (!waiting) {
        sh_unwatch_fd(g_timer);
        close(g_timer);
        g_timer = -1;
    }
}

// The tick runs while an interface waits for its stream.
void want_retry()
{
    if (g_timer >= 0)
        return;
    g_timer = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    struct itimerspec its = {{1, 0}, {1, 0}};
    if (g_timer >= 0 && timerfd_settime(g_timer, 0, &its, nullptr) == 0)
        sh_watch_fd(g_timer, POLLIN, tick, nullptr);
}

int make_tun(const IfConf &c)
{
    int fd = open("/dev/net/tun", O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        cmn_err(CE_WARN, "ip: %s: cannot open /dev/net/tun: %s\n", c.name.c_str(), strerror(errno));
        return -1;
    }
    struct ifreq ifr = {};
    ifr.ifr_flags = IFF_TUN | IFF_NO_PI;
    snprintf(ifr.ifr_name, sizeof ifr.ifr_name, "%s", c.name.c_str());
    if (ioctl(fd, TUNSETIFF, &ifr) < 0) {
        cmn_err(CE_WARN, "ip: %s: cannot make the TUN device: %s\n", c.name.c_str(), strerror(errno));
        close(fd);
        return -1;
    }
    // IPv4 only: no IPv6 address, no router solicitations of its own
    std::string p = "/proc/sys/net/ipv6/conf/" + c.name + "/disable_ipv6";
    int v6 = open(p.c_str(), O_WRONLY | O_CLOEXEC);
    if (v6 >= 0) {
        if (write(v6, "1", 1) != 1)
            cmn_err(CE_NOTE, "ip: %s: IPv6 stays on: %s\n", c.name.c_str(), strerror(errno));
        close(v6);
    }
    return fd;
}

}  // namespace

extern "C" int ip_attach(void)
{
    if (g_attached)
        return EBUSY;
    int major = sh_register_driver("ip", &ip_info, D_MP);
    if (major < 0)
        return EEXIST;
    g_attached = true;
    g_rtsock = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (g_rtsock < 0)
        cmn_err(CE_WARN, "ip: no socket for routes: %s\n", strerror(errno));
    sh_add_node("/dev/ip", "ip", 0, 1);
    for (const IfConf &c : g_conf) {
        int fd = make_tun(c);
        if (fd < 0)
            return ENXIO;
        auto *ifp = new Intf;
        ifp->conf = c;
        ifp->tun = fd;
        g_if.push_back(ifp);
    }
    for (Intf *ifp : g_if)
        try_open(ifp);
    for (Intf *ifp : g_if)
        if (ifp->st == S_CLOSED)
            want_retry();
    return 0;
}
