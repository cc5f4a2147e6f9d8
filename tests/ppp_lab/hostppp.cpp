// hostppp: a hostile PPP peer for the lab. It answers calls at the layer-4
// listener and plays LCP and IPCP correctly on the B channel (synchronous
// PPP), answers pings to its address and LCP echoes, and, during its storm
// phases, mixes in mutated copies of the frames it received and generated
// LCP, IPCP, CCP, PAP, CHAP, LQR, multilink, VJ and unknown-protocol
// frames. It takes one call after another until it is stopped, and prints
// one line per event with the monotonic time in seconds:
//
//   T call N up | T ping N | T call N down | T storm on|off | T garbage N K
//
//   hostppp -a ADDRESS [-s SEED] [-q QUIET] [-S STORM] [-r MS] [-R] [-N]
//
// -a: the peer's IPv4 address (dotted); -s: seed (each call uses seed +
// call number); -q/-S: seconds of quiet and of storm in each cycle
// (default 3 and 6; -S 0: never a storm); -r: mean milliseconds between
// garbage frames in a storm (default 60); -R: the far end's address
// options are refused (Configure-Reject, no other offer); -N: IPCP is
// neither answered nor requested.
#include "l4_tool.h"
#include "uts/common/sys/l4_fifo.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stropts.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t LCP = 0xC021, IPCP = 0x8021, IP = 0x0021;

double now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void event(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void event(const char *fmt, ...)
{
    printf("%.3f ", now());
    va_list ap;
    va_start(ap, fmt);
    vprintf(fmt, ap);
    va_end(ap);
    putchar('\n');
    fflush(stdout);
}

volatile sig_atomic_t stopping = 0;
void on_term(int) { stopping = 1; }

uint32_t my_addr = 0;
double epoch = 0;   // the storms' cycle runs from the start, across calls
unsigned base_seed = 1;
double quiet_s = 3, storm_s = 6;
double garbage_ms = 60;
bool refuse_addr = false;
bool no_ipcp = false;

// One negotiating protocol as a well-behaved peer plays it: every request
// of the far end is acknowledged (IPCP's compression option refused), our
// own request is repeated every second until acknowledged.
struct Ncp {
    uint16_t proto;
    bool ours_acked = false, theirs_acked = false;
    uint8_t id = 0;
    double last_req = -10;
    bool opened() const { return ours_acked && theirs_acked; }
    void reset()
    {
        ours_acked = theirs_acked = false;
        last_req = -10;
    }
};

struct Call {
    int b = -1;
    int n = 0;
    std::mt19937 rng;
    Ncp lcp{LCP}, ipcp{IPCP};
    uint32_t magic = 0;
    std::deque<Bytes> seen;   // recent frames of the far end, to mutate
    double start = 0;
    unsigned garbage = 0;
    bool storm = false;
    double next_garbage = 0;

    unsigned rnd(unsigned n) { return n ? unsigned(rng() % n) : 0; }

    void send(uint16_t proto, const Bytes &info)
    {
        Bytes f = {0xFF, 0x03, uint8_t(proto >> 8), uint8_t(proto)};
        f.insert(f.end(), info.begin(), info.end());
        send_raw(f);
    }
    void send_raw(const Bytes &f)
    {
        strbuf d{int(f.size()), int(f.size()), reinterpret_cast<char *>(const_cast<uint8_t *>(f.data()))};
        putmsg(b, nullptr, &d, 0);   // a full channel loses the frame, as a line would
    }
    void send_cp(uint16_t proto, uint8_t code, uint8_t id, const Bytes &data)
    {
        Bytes p = {code, id, uint8_t((data.size() + 4) >> 8), uint8_t(data.size() + 4)};
        p.insert(p.end(), data.begin(), data.end());
        send(proto, p);
    }

    Bytes our_options(const Ncp &m)
    {
        if (m.proto == LCP)
            return {5, 6, uint8_t(magic >> 24), uint8_t(magic >> 16), uint8_t(magic >> 8), uint8_t(magic)};
        uint32_t a = ntohl(my_addr);
        return {3, 6, uint8_t(a >> 24), uint8_t(a >> 16), uint8_t(a >> 8), uint8_t(a)};
    }

    void send_request(Ncp &m, double t)
    {
        m.id++;
        m.last_req = t;
        send_cp(m.proto, 1, m.id, our_options(m));
    }

    // A control packet of LCP or IPCP from the far end (code on).
    void control(Ncp &m, const uint8_t *p, size_t n, double t)
    {
        if (n < 4)
            return;
        size_t len = size_t(p[2]) << 8 | p[3];
        if (len < 4 || len > n)
            return;
        uint8_t code = p[0], id = p[1];
        Bytes data(p + 4, p + len);
        switch (code) {
        case 1: {   // Configure-Request
            Bytes rej;
            for (size_t i = 0; i + 2 <= data.size() && data[i + 1] >= 2 && i + data[i + 1] <= data.size();
                 i += data[i + 1])
                if (m.proto == IPCP && (data[i] == 2 || (refuse_addr && (data[i] == 1 || data[i] == 3))))
                    rej.insert(rej.end(), data.begin() + long(i), data.begin() + long(i + data[i + 1]));
            if (m.opened()) {   // the far end starts again: so do we
                m.reset();
                if (m.proto == LCP)
                    ipcp.reset();
                send_request(m, t);
            }
            if (!rej.empty()) {
                send_cp(m.proto, 4, id, rej);
                return;
            }
            send_cp(m.proto, 2, id, data);
            m.theirs_acked = true;
            break;
        }
        case 2:
            if (id == m.id)
                m.ours_acked = true;
            break;
        case 3:
        case 4: send_request(m, t); break;
        case 5:
            send_cp(m.proto, 6, id, {});
            m.reset();
            if (m.proto == LCP)
                ipcp.reset();
            break;
        case 9:
            if (m.proto == LCP && m.opened() && data.size() >= 4) {
                data[0] = uint8_t(magic >> 24);
                data[1] = uint8_t(magic >> 16);
                data[2] = uint8_t(magic >> 8);
                data[3] = uint8_t(magic);
                send_cp(LCP, 10, id, data);
            }
            break;
        default: break;
        }
    }

    static uint16_t csum(const uint8_t *p, size_t n)
    {
        uint32_t s = 0;
        for (size_t i = 0; i + 1 < n; i += 2)
            s += uint32_t(p[i]) << 8 | p[i + 1];
        if (n & 1)
            s += uint32_t(p[n - 1]) << 8;
        while (s >> 16)
            s = (s & 0xFFFF) + (s >> 16);
        return uint16_t(~s);
    }

    // An IPv4 packet: echo requests to our address are answered.
    void ip(const uint8_t *p, size_t n)
    {
        if (n < 20 || (p[0] >> 4) != 4)
            return;
        size_t hl = size_t(p[0] & 15) * 4, tot = size_t(p[2]) << 8 | p[3];
        if (hl < 20 || tot > n || tot < hl + 8 || p[9] != 1 || p[hl] != 8)
            return;
        if (memcmp(p + 16, &my_addr, 4) != 0)
            return;
        Bytes r(p, p + tot);
        memcpy(r.data() + 12, p + 16, 4);
        memcpy(r.data() + 16, p + 12, 4);
        r[8] = 64;
        r[10] = r[11] = 0;
        uint16_t c = csum(r.data(), hl);
        r[10] = uint8_t(c >> 8);
        r[11] = uint8_t(c);
        r[hl] = 0;
        r[hl + 2] = r[hl + 3] = 0;
        c = csum(r.data() + hl, tot - hl);
        r[hl + 2] = uint8_t(c >> 8);
        r[hl + 3] = uint8_t(c);
        send(IP, r);
        event("ping %d", this->n);
    }

    void frame(const uint8_t *p, size_t n, double t)
    {
        if (seen.size() >= 16)
            seen.pop_front();
        seen.emplace_back(p, p + n);
        if (n >= 2 && p[0] == 0xFF && p[1] == 0x03) {
            p += 2;
            n -= 2;
        }
        if (n < 1)
            return;
        uint16_t proto;
        if (p[0] & 1) {
            proto = p[0];
            p += 1;
            n -= 1;
        } else {
            if (n < 2)
                return;
            proto = uint16_t(p[0] << 8 | p[1]);
            p += 2;
            n -= 2;
        }
        bool was = lcp.opened();
        if (proto == LCP)
            control(lcp, p, n, t);
        else if (proto == IPCP && lcp.opened() && !no_ipcp)
            control(ipcp, p, n, t);
        else if (proto == IP && ipcp.opened())
            ip(p, n);
        if (!was && lcp.opened())
            ipcp.reset();
    }

    Bytes random_bytes(size_t n)
    {
        Bytes b(n);
        for (auto &x : b)
            x = uint8_t(rng());
        return b;
    }

    // A control packet with a random code and options, now and then with a
    // Length that lies.
    Bytes random_cp(unsigned maxcode)
    {
        Bytes data;
        unsigned opts = rnd(4);
        for (unsigned i = 0; i < opts; i++) {
            uint8_t len = uint8_t(2 + rnd(8));
            data.push_back(uint8_t(rnd(32)));
            data.push_back(len);
            Bytes v = random_bytes(len - 2u);
            data.insert(data.end(), v.begin(), v.end());
        }
        if (rnd(3) == 0)
            data = random_bytes(rnd(24));
        size_t len = data.size() + 4;
        if (rnd(8) == 0)
            len = rnd(64);
        Bytes p = {uint8_t(1 + rnd(maxcode)), uint8_t(rng()), uint8_t(len >> 8), uint8_t(len)};
        p.insert(p.end(), data.begin(), data.end());
        return p;
    }

    // An LCP Protocol-Reject of a protocol we may or may not have sent.
    Bytes proto_reject()
    {
        static const uint16_t protos[] = {0x80FD, 0x80FD, 0x8021, 0x0021, 0xC023, 0xC223, 0x002D, 0x1235};
        uint16_t pr = protos[rnd(8)];
        Bytes data = {uint8_t(pr >> 8), uint8_t(pr)};
        Bytes more = random_bytes(rnd(12));
        data.insert(data.end(), more.begin(), more.end());
        Bytes p = {8, uint8_t(rng()), uint8_t((data.size() + 4) >> 8), uint8_t(data.size() + 4)};
        p.insert(p.end(), data.begin(), data.end());
        return p;
    }

    void garbage_frame()
    {
        unsigned kind = rnd(11);
        if (kind == 10)
            kind = 2;   // LCP twice as often as the others
        garbage++;
        switch (kind) {
        case 0:
        case 1: {   // a mutated copy of one of the far end's frames
            if (seen.empty())
                break;
            Bytes f = seen[rnd(unsigned(seen.size()))];
            unsigned flips = 1 + rnd(4);
            for (unsigned i = 0; i < flips && !f.empty(); i++)
                f[rnd(unsigned(f.size()))] ^= uint8_t(1u << rnd(8));
            if (rnd(4) == 0 && f.size() > 2)
                f.resize(2 + rnd(unsigned(f.size() - 2)));
            if (rnd(6) == 0) {
                Bytes more = random_bytes(1 + rnd(16));
                f.insert(f.end(), more.begin(), more.end());
            }
            send_raw(f);
            break;
        }
        case 2: send(LCP, rnd(5) < 2 ? proto_reject() : random_cp(16)); break;
        case 3: send(IPCP, random_cp(16)); break;
        case 4: send(0x80FD, random_cp(16)); break;
        case 5: send(rnd(2) ? 0xC023 : 0xC223, random_cp(5)); break;
        case 6: send(0xC025, random_bytes(rnd(64))); break;
        case 7: send(0x003D, random_bytes(rnd(48))); break;
        case 8: send(rnd(2) ? 0x002D : 0x002F, random_bytes(rnd(60))); break;
        default: {
            static const uint16_t unknown[] = {0x0001, 0x4021, 0x8057, 0x0057, 0x00FB, 0x80FB, 0xC02B, 0x1235};
            send(unknown[rnd(8)], random_bytes(rnd(40)));
            break;
        }
        }
        event("garbage %d %u", n, kind);
    }

    void tick(double t)
    {
        if (!lcp.ours_acked && t - lcp.last_req >= 1)
            send_request(lcp, t);
        if (lcp.opened() && !no_ipcp && !ipcp.ours_acked && t - ipcp.last_req >= 1)
            send_request(ipcp, t);
        double cycle = quiet_s + storm_s;
        bool s = storm_s > 0 && std::fmod(t - epoch, cycle) >= quiet_s;
        if (s != storm) {
            storm = s;
            event("storm %s", s ? "on" : "off");
            next_garbage = t;
        }
        if (storm && t >= next_garbage) {
            garbage_frame();
            std::exponential_distribution<double> gap(1000.0 / garbage_ms);
            next_garbage = t + gap(rng);
        }
    }
};

int open_listener()
{
    int p[2];
    if (pipe(p) < 0)
        fail("pipe failed\n");
    if (ioctl(p[1], I_PUSH, "connld") < 0)
        fail("couldn't push connld\n");
    int f = open(L4_FIFO_LISTENER, O_WRONLY | O_CREAT | O_NOFOLLOW, 0666);
    if (f < 0)
        fail("creat failed\n");
    close(f);
    if (fattach(p[1], L4_FIFO_LISTENER) < 0)
        fail("fattach failed\n");
    return p[0];
}

void run_call(Call &c, int pipe_fd)
{
    c.start = now();
    event("call %d up", c.n);
    pollfd pf[2] = {{pipe_fd, POLLHUP, 0}, {c.b, POLLIN, 0}};
    uint8_t buf[4096];
    while (!stopping) {
        int r = poll(pf, 2, 10);
        if (r < 0 && errno != EINTR)
            break;
        double t = now();
        if (r > 0 && (pf[0].revents & (POLLHUP | POLLERR)))
            break;
        if (r > 0 && (pf[1].revents & (POLLHUP | POLLERR | POLLNVAL)))
            break;
        if (r > 0 && (pf[1].revents & POLLIN)) {
            strbuf d{int(sizeof buf), 0, reinterpret_cast<char *>(buf)};
            int flags = 0;
            if (getmsg(c.b, nullptr, &d, &flags) < 0 || d.len <= 0)
                break;
            c.frame(buf, size_t(d.len), t);
        }
        c.tick(t);
    }
    event("call %d down", c.n);
}

}  // namespace

int main(int argc, char **argv)
{
    int o;
    while ((o = getopt(argc, argv, "a:s:q:S:r:RN")) != -1) {
        switch (o) {
        case 'R': refuse_addr = true; break;
        case 'N': no_ipcp = true; break;
        case 'a': inet_pton(AF_INET, optarg, &my_addr); break;
        case 's': base_seed = unsigned(strtoul(optarg, nullptr, 0)); break;
        case 'q': quiet_s = atof(optarg); break;
        case 'S': storm_s = atof(optarg); break;
        case 'r': garbage_ms = atof(optarg) > 1 ? atof(optarg) : 1; break;
        default: fprintf(stderr, "usage: hostppp -a ADDRESS [-s SEED] [-q QUIET] [-S STORM] [-r MS] [-R] [-N]\n"); return 1;
        }
    }
    if (my_addr == 0) {
        fprintf(stderr, "hostppp: -a ADDRESS needed\n");
        return 1;
    }
    signal(SIGTERM, on_term);
    signal(SIGINT, on_term);
    signal(SIGPIPE, SIG_IGN);
    epoch = now();
    int accept_fd = open_listener();
    event("listening");
    for (int n = 1; !stopping; n++) {
        pollfd a = {accept_fd, POLLIN, 0};
        int r = poll(&a, 1, 200);
        if (r <= 0) {
            n--;
            continue;
        }
        uid_t sender = 0;
        int pipe_fd = recv_checked_fd(accept_fd, &sender);
        if (pipe_fd < 0) {
            n--;
            continue;
        }
        l4_conn_ind in;
        get_l4_conn_record(pipe_fd, L4_CONN_IN, "get_l4_conn_in", &in);
        int b = recv_checked_fd(pipe_fd, &sender);
        if (b < 0) {
            close(pipe_fd);
            continue;
        }
        Call c;
        c.n = n;
        c.b = b;
        c.rng.seed(base_seed * 1000003u + unsigned(n));
        c.magic = uint32_t(c.rng()) | 1;
        run_call(c, pipe_fd);
        close(b);
        close(pipe_fd);
    }
    unlink(L4_FIFO_LISTENER);
    return 0;
}
