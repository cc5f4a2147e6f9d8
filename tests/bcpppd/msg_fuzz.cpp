// The messages bcpppd reads from pppctl's control stream and from lcp on
// its link streams, from bytes: the libFuzzer target and the seed and
// mutation replay of the unit tests.  The daemon's sources are built with
// msg_fuzz_sys.h first, so their stream, socket and device calls reach the
// fakes below and a fatal error ends the input instead of the process.
//
// Input: one byte of refused-command bits (bit i: the i-th I_STR of the
// run is refused), then records {op, clen, dlen, control bytes, data
// bytes}, the lengths 16-bit big-endian; 0xffff means the part is absent.  op & 3 picks the
// stream: 0 the control stream, 1 the link of the call placed at the
// start, 2 the link of the unidentified incoming call, 3 the table entry
// (op >> 2) % nfds; op & 0x80 reports a hang-up instead of input.
// BCPPP_MSGFUZZ_LOG set: the daemon's lines go to standard error.
#include "msg_fuzz_sys.h"

#include <csetjmp>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bcp_calls.h"
#include "bcp_config.h"
#include "bcp_if.h"
#include "bcp_log.h"
#include "bcp_loop.h"
#include "bcp_pathlist.h"
#include "bcp_ppp.h"
#include "bcp_teardown.h"
#include "msg_fuzz.h"
#include "uts/common/sys/ppp_lcp.h"

std::vector<std::string> bcp_fz_trace;
bool bcp_fz_tracing = false;
int bcp_fz_fatal = 0;

namespace {

void trace(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void trace(const char *fmt, ...)
{
    if (!bcp_fz_tracing)
        return;
    char buf[160];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    bcp_fz_trace.push_back(buf);
}

const char *dotted(uint32_t a)
{
    static char b[4][16];
    static int n = 0;
    char *o = b[n++ % 4];
    snprintf(o, 16, "%u.%u.%u.%u", a >> 24, (a >> 16) & 0xff, (a >> 8) & 0xff, a & 0xff);
    return o;
}

struct Msg {
    std::vector<uint8_t> ctl, dat;
    bool has_ctl, has_dat;
};

struct Iface {
    uint32_t addr, dst;
    int mtu;
    short flags;
};

jmp_buf env;
bool armed = false;
std::map<int, std::vector<Msg>> queued;   // per descriptor
std::map<std::string, Iface> ifaces;
int next_fd = 100;
int next_mux = 0;
int istr_count = 0;
uint8_t refuse_bits = 0;
int32_t next_handle = 500;

const char kConfig[] =
    "version 1\n"
    "ifconfig ifppp0\nifconfig ifppp1\nifconfig ifmpoint0\n"
    "isdn_path\nname siteB\ninterface ifppp0\ncalled_number 2000 1 any A data64\n"
    "called_number 2001 1 any A data64\nbandwidth 2\ndefault_route\nlcp_encapsulation MP\n"
    "ccp ccp\ncompression stac\nchap_name siteA\nchap_secret s1\nchap_peer_name siteB\n"
    "chap_peer_secret s2\nrequire_authentication both\npap_peer_id pb\npap_peer_password pw\n"
    "max_restarts 12\nrestart_timer 2500\nlcp_mru 1300\nlcp_mrru 1550\nlcp_compression on\ncallback on\n"
    "isdn_path\nname siteC\ninterface ifppp*\ncalled_number 3000 1 any A data64\n"
    "chap_peer_name siteC\nnegotiate_address on\ncallback on\n"
    "isdn_path\nname siteD\ninterface ifmpoint0\npeer_ip_address 10.3.0.9\n"
    "called_number 4000 1 any A data64\ndefault_route\nlcp_encapsulation MP\nlcp_endpoint off\n";

int fake_call_req(int32_t *slot, const void *)
{
    *slot = next_handle++;
    return 1;
}
int fake_disc_req(int32_t *) { return 0; }

void serve(int fd, short ev)
{
    for (int i = 0; i < nfds; i++)
        fds[i].revents = 0;
    for (int i = 0; i < nfds; i++)
        if (fds[i].fd == fd) {
            fds[i].revents = ev;
            bcp_serve_fds(1);
            return;
        }
}

bcp_path_t *named(const char *n)
{
    for (bcp_path_t *p = bcp_path_first(); p != nullptr; p = bcp_path_next(p))
        if (strcmp(p->conn_name.pppConnName, n) == 0)
            return p;
    return nullptr;
}

void reset()
{
    for (bcp_path_t *p = bcp_path_first(); p != nullptr;) {
        bcp_path_t *n = bcp_path_next(p);
        free_path(p);
        p = n;
    }
    paths = 0;
    while (iflist != nullptr) {
        bcp_ifname *n = iflist->next;
        free(iflist);
        iflist = n;
    }
    bcp_loop_reset();
    queued.clear();
    ifaces.clear();
    ifaces["ifppp0"] = {0x0a010001, 0x0a010002, 1500, 0};
    ifaces["ifppp1"] = {0x0a020001, 0x0a020002, 1500, 0};
    ifaces["ifmpoint0"] = {0x0a030001, 0, 1500, 0};
    next_fd = 100;
    next_mux = 0;
    istr_count = 0;
}

}  // namespace

extern "C" {

void fz_fail(const char *fmt, ...)
{
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    bcp_fz_fatal++;
    trace("fatal %s", buf);
    if (armed)
        longjmp(env, 1);
    abort();
}

int fz_open(const char *, int, ...) { return next_fd++; }
int fz_close(int fd)
{
    queued.erase(fd);
    return 0;
}
int fz_socket(int, int, int) { return 90; }
int fz_fcntl(int, int, ...) { return 0; }
int fz_fattach(int, const char *) { return -1; }
int fz_putmsg(int, const strbuf *, const strbuf *, int) { return 0; }

int fz_getmsg(int fd, strbuf *c, strbuf *d, int *)
{
    auto q = queued.find(fd);
    if (q == queued.end() || q->second.empty()) {
        // A bundle stream's acknowledgement.
        if (c != nullptr && c->maxlen >= 4) {
            uint32_t ok = DL_OK_ACK;
            memcpy(c->buf, &ok, 4);
            c->len = 4;
        }
        if (d != nullptr)
            d->len = -1;
        return 0;
    }
    Msg m = q->second.front();
    q->second.erase(q->second.begin());
    auto put = [](strbuf *b, const std::vector<uint8_t> &v, bool has) {
        if (b == nullptr)
            return;
        if (!has) {
            b->len = -1;
            return;
        }
        size_t n = v.size() < size_t(b->maxlen) ? v.size() : size_t(b->maxlen);
        if (n > 0)
            memcpy(b->buf, v.data(), n);
        b->len = int(n);
    };
    put(c, m.ctl, m.has_ctl);
    put(d, m.dat, m.has_dat);
    return 0;
}

int fz_ioctl(int, unsigned long req, ...)
{
    va_list ap;
    va_start(ap, req);
    void *arg = va_arg(ap, void *);
    va_end(ap);
    auto *ifr = static_cast<struct ifreq *>(arg);
    auto addr_of = [](const sockaddr &sa) {
        sockaddr_in sin;
        memcpy(&sin, &sa, sizeof sin);
        return ntohl(sin.sin_addr.s_addr);
    };
    auto set_addr = [](sockaddr &sa, uint32_t a) {
        sockaddr_in sin{};
        sin.sin_family = AF_INET;
        sin.sin_addr.s_addr = htonl(a);
        memcpy(&sa, &sin, sizeof sin);
    };
    switch (req) {
    case I_STR: {
        auto *io = static_cast<strioctl *>(arg);
        int n = istr_count++;
        if (n < 8 && (refuse_bits >> n) & 1) {
            errno = EINVAL;
            return -1;
        }
        if (io->ic_cmd == 0x11B && io->ic_len >= 260)   // the MIB index asked for
            io->ic_dp[259] = char(n + 1);
        const auto *d = reinterpret_cast<const uint8_t *>(io->ic_dp);
        if (io->ic_len >= 24 && io->ic_cmd == 0x116)   // an NCP event: type, unit, code
            trace("istr %x %u %u %u", unsigned(io->ic_cmd), ppp_be32(d + 4), ppp_be32(d + 8), ppp_be32(d + 20));
        else if (io->ic_len >= 192 && io->ic_cmd == 0x100)   // lcp's configuration block
            trace("istr 100 restarts %u timer %u mru %u pacomp %u local %u remote %u mrru %u endpoint %u "
                  "local %u remote %u class %u",
                  d[2], ppp_be32(d + 4), ppp_be32(d + 12), ppp_be32(d + 20), ppp_be32(d + 44), ppp_be32(d + 48),
                  ppp_be32(d + 76), ppp_be32(d + 80), ppp_be16(d + 86), ppp_be16(d + 88), d[104]);
        else if (io->ic_len >= 12 && io->ic_cmd == 0x11c)   // echo interval and retries
            trace("istr 11c %u %u", ppp_be32(d + 4), ppp_be32(d + 8));
        else if (io->ic_len >= 12 && (io->ic_cmd == 0x10a || io->ic_cmd == 0x111))
            trace("istr %x %u %u", unsigned(io->ic_cmd), ppp_be32(d + 4), ppp_be32(d + 8));
        else
            trace("istr %x", unsigned(io->ic_cmd));
        return 0;
    }
    case I_LINK: trace("I_LINK"); return ++next_mux;
    case SIOCADDRT:
    case SIOCDELRT: {
        auto *rt = static_cast<ip_rtentry *>(arg);
        trace("%s %s via %s flags %d", req == SIOCADDRT ? "add" : "del", dotted(addr_of(rt->rt_dst)),
              dotted(addr_of(rt->rt_gateway)), rt->rt_flags);
        return 0;
    }
    case SIOCGIFADDR:
    case SIOCGIFDSTADDR:
    case SIOCGIFMTU:
    case SIOCGIFFLAGS:
    case SIOCSIFADDR:
    case SIOCSIFDSTADDR:
    case SIOCSIFMTU:
    case SIOCSIFFLAGS: {
        auto it = ifaces.find(ifr->ifr_name);
        if (it == ifaces.end()) {
            errno = ENODEV;
            return -1;
        }
        Iface &f = it->second;
        if (req == SIOCGIFADDR)
            set_addr(ifr->ifr_addr, f.addr);
        else if (req == SIOCGIFDSTADDR)
            set_addr(ifr->ifr_dstaddr, f.dst);
        else if (req == SIOCGIFMTU)
            ifr->ifr_mtu = f.mtu;
        else if (req == SIOCGIFFLAGS)
            ifr->ifr_flags = f.flags;
        else if (req == SIOCSIFADDR)
            trace("%s addr %s", ifr->ifr_name, dotted(f.addr = addr_of(ifr->ifr_addr)));
        else if (req == SIOCSIFDSTADDR)
            trace("%s dst %s", ifr->ifr_name, dotted(f.dst = addr_of(ifr->ifr_dstaddr)));
        else if (req == SIOCSIFMTU)
            trace("%s mtu %d", ifr->ifr_name, f.mtu = ifr->ifr_mtu);
        else
            f.flags = ifr->ifr_flags;
        return 0;
    }
    default: return 0;   // pushes, flushes, unlinks, routes
    }
}

}  // extern "C"

namespace {
char path[64];   // the configuration, written once per process
void remove_config() { unlink(path); }
}  // namespace

// One input; answers the number of records served.
int bcp_msg_fuzz_one(const uint8_t *data, size_t size)
{
    static FILE *sink;
    if (path[0] == '\0') {
        snprintf(path, sizeof path, "/tmp/bcppp_msgfuzz.%d", int(getpid()));
        atexit(remove_config);
        sink = getenv("BCPPP_MSGFUZZ_LOG") ? stderr : fopen("/dev/null", "w");
        FILE *f = fopen(path, "w");
        if (f == nullptr)
            return 0;
        fputs(kConfig, f);
        fclose(f);
    }
    FILE *saved = log_file;
    int saved_debug = debug;
    log_file = sink;
    debug = 42;
    module = 0;
    reset();
    refuse_bits = size > 0 ? data[0] : 0;
    size_t at = size > 0 ? 1 : 0;
    int served = 0;
    armed = true;
    if (setjmp(env) == 0) {
        const char *msg = nullptr;
        int err = 0;
        if (!parse_bcppp_config_file(path, &msg, &err)) {
            fprintf(stderr, "msg fuzz: the configuration was refused: %s", msg ? msg : "(errors)\n");
            abort();
        }
        bcl_scheme.bcl_call_req = fake_call_req;
        bcl_scheme.bcl_disc_req = fake_disc_req;
        pppctl = 3;
        register_interfaces();
        add_to_fds(pppctl, POLLIN, process_ifppp_msg, 0);
        check_ip_address();
        // A call placed on siteB and one from an unidentified caller, both
        // connected and their PPP started.
        bcp_path_t *b = named("siteB");
        uint8_t rec[80] = {};
        outgoing_call(b, 0, 0);
        int out_fd = next_fd++;
        bcl_call_cfm(b->cns_id[0], 0, out_fd, rec);
        serve(out_fd, POLLOUT);
        int in_fd = next_fd++;
        int32_t *slot = bcl_call_ind(rec);
        if (slot != nullptr) {
            *slot = next_handle++;
            bcl_call_cfm(*slot, 1, in_fd, rec);
            serve(in_fd, POLLOUT);
        }
        // siteB's IP set-up timer, at the start and at each change
        bool ipsetup = b->ipsetup_timer != 0;
        trace("ipsetup %s", ipsetup ? "on" : "off");
        while (at + 5 <= size) {
            uint8_t op = data[at];
            unsigned clen = unsigned(data[at + 1]) << 8 | data[at + 2];
            unsigned dlen = unsigned(data[at + 3]) << 8 | data[at + 4];
            at += 5;
            Msg m;
            m.has_ctl = clen != 0xffff;
            m.has_dat = dlen != 0xffff;
            size_t cn = m.has_ctl ? clen : 0, dn = m.has_dat ? dlen : 0;
            if (at + cn + dn > size)
                break;
            m.ctl.assign(data + at, data + at + cn);
            m.dat.assign(data + at + cn, data + at + cn + dn);
            at += cn + dn;
            int fd = -1;
            switch (op & 3) {
            case 0: fd = pppctl; break;
            case 1: fd = out_fd; break;
            case 2: fd = in_fd; break;
            case 3: fd = nfds > 0 ? fds[(op >> 2) % nfds].fd : -1; break;
            }
            if (fd < 0)
                continue;
            // Moved out before serving: a fatal error jumps past m's
            // destructor.
            queued[fd].push_back(std::move(m));
            serve(fd, (op & 0x80) ? POLLHUP : POLLIN);
            queued.erase(fd);
            served++;
            if ((b->ipsetup_timer != 0) != ipsetup) {
                ipsetup = !ipsetup;
                trace("ipsetup %s", ipsetup ? "on" : "off");
            }
            // A call placed meanwhile connects on a fresh channel.
            for (bcp_path_t *p = bcp_path_first(); p != nullptr; p = bcp_path_next(p))
                for (int i = 0; i < p->nlinks && i < BCP_MAXLINKS; i++)
                    if ((p->link_state[i] == LS_DIALING || p->link_state[i] == LS_HUNTING) && p->cns_id[i] >= 0 &&
                        p->s[i] < 0) {
                        int nfd = next_fd++;
                        bcl_call_cfm(p->cns_id[i], 0, nfd, rec);
                        serve(nfd, POLLOUT);
                        if (p == b && i == 0)
                            out_fd = nfd;
                        // Where the link's stream is in the poll table, for
                        // the records of op 3 that tests send it.
                        for (int k = 0; k < nfds && k < 32; k++)
                            if (p->s[i] >= 0 && fds[k].fd == p->s[i])
                                trace("link %s %d at %d", p->conn_name.pppConnName, i, k);
                    }
        }
    }
    armed = false;
    reset();
    log_file = saved;
    debug = saved_debug;
    return served;
}

#ifdef KRVL_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    bcp_msg_fuzz_one(data, size);
    return 0;
}
#endif
