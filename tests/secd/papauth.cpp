// papauth: the far end of a security-card call, for the lab tests.  It is
// the answerer at the listener FIFO, takes one call and plays PPP on its B
// channel (synchronous HDLC: one frame a message, FF 03 and the protocol
// first) as a server that checks tokens would:
//   - LCP, asking the caller to authenticate itself with PAP (RFC 1334);
//   - a plain Authenticate-Request (the caller's own Peer-ID) is refused
//     with an Authenticate-Nak that carries the challenge;
//   - the request that follows must carry the card's Peer-ID and the test
//     card's token for that challenge (card.h): Authenticate-Ack, or a Nak
//     without a message and LCP Terminate-Request for anything else;
//   - then IPCP (RFC 1332), and ICMP echo requests to its address are
//     answered; other protocols get a Protocol-Reject.
// It ends when the call is cleared (0), on a time-out (3) or on a broken
// exchange (1).  Each step is a line on standard output.  The token is
// never printed.
//
//   papauth --secret S --challenge TEXT --plain-id ID --card-id ID
//           --addr A.B.C.D --peer-addr A.B.C.D [--timeout SECS]
#include <arpa/inet.h>
#include <fcntl.h>
#include <getopt.h>
#include <poll.h>
#include <stropts.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "card.h"
#include "isdn/tests/l4_tool.h"
#include "uts/common/sys/l4_fifo.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t kLcp = 0xC021, kPap = 0xC023, kIpcp = 0x8021, kIp = 0x0021;

struct Options {
    std::string secret, challenge, plain_id, card_id;
    uint32_t addr = 0, peer_addr = 0;
    int timeout = 60;
} opt;

void say(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void say(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    printf("papauth: ");
    vprintf(fmt, ap);
    printf("\n");
    fflush(stdout);
    va_end(ap);
}

[[noreturn]] void quit(int code, const char *why)
{
    say("%s", why);
    exit(code);
}

double now()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

uint16_t be16(const uint8_t *p) { return uint16_t(p[0] << 8 | p[1]); }
uint32_t be32(const uint8_t *p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
void put16(uint8_t *p, uint16_t v) { p[0] = uint8_t(v >> 8), p[1] = uint8_t(v); }
void put32(uint8_t *p, uint32_t v) { put16(p, uint16_t(v >> 16)), put16(p + 2, uint16_t(v)); }

uint16_t inet_sum(const uint8_t *p, size_t n)
{
    uint32_t s = 0;
    for (size_t i = 0; i + 1 < n; i += 2)
        s += be16(p + i);
    if (n & 1)
        s += uint32_t(p[n - 1]) << 8;
    while (s >> 16)
        s = (s & 0xffff) + (s >> 16);
    return uint16_t(~s);
}

// The listener FIFO, made exclusively: only one answerer in a site.
int listen_fifo()
{
    int p[2];
    if (pipe(p) < 0 || ioctl(p[1], I_PUSH, "connld") < 0)
        quit(1, "no pipe with connld");
    int f = open(L4_FIFO_LISTENER, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
    if (f < 0)
        quit(1, "the listener path is taken");
    close(f);
    if (fattach(p[1], L4_FIFO_LISTENER) < 0) {
        unlink(L4_FIFO_LISTENER);
        quit(1, "fattach failed");
    }
    return p[0];
}

class Peer {
public:
    explicit Peer(int b) : b_(b) {}

    void send(uint16_t proto, const Bytes &body)
    {
        Bytes f = {0xFF, 0x03, uint8_t(proto >> 8), uint8_t(proto)};
        f.insert(f.end(), body.begin(), body.end());
        strbuf d = {int(f.size()), int(f.size()), reinterpret_cast<char *>(f.data())};
        if (putmsg(b_, nullptr, &d, 0) < 0)
            quit(1, "putmsg on the B channel failed");
    }

    // A control packet: code, identifier, length, data.
    void packet(uint16_t proto, uint8_t code, uint8_t id, const Bytes &data)
    {
        Bytes b = {code, id, 0, 0};
        put16(b.data() + 2, uint16_t(data.size() + 4));
        b.insert(b.end(), data.begin(), data.end());
        send(proto, b);
    }

    void lcp_request()
    {
        Bytes o = {3, 4, 0xC0, 0x23, 5, 6, 0, 0, 0, 0};
        put32(o.data() + 6, magic_);
        packet(kLcp, 1, lcp_id_ = uint8_t(lcp_id_ + 1), o);
        lcp_sent_ = now();
    }

    void ipcp_request()
    {
        Bytes o = {3, 6, 0, 0, 0, 0};
        put32(o.data() + 2, opt.addr);
        packet(kIpcp, 1, ipcp_id_ = uint8_t(ipcp_id_ + 1), o);
        ipcp_sent_ = now();
    }

    // Retransmissions of our requests until they are acknowledged.
    void tick()
    {
        if (!lcp_acked_ && !terminating_ && now() - lcp_sent_ > 1.0)
            lcp_request();
        if (authed_ && !ipcp_acked_ && now() - ipcp_sent_ > 1.0)
            ipcp_request();
        if (terminating_ && !term_acked_ && now() - term_sent_ > 1.0 && term_sends_ < 3) {
            packet(kLcp, 5, ++term_id_, {});
            term_sent_ = now();
            term_sends_++;
        }
    }

    void start() { lcp_request(); }

    void frame(const uint8_t *p, size_t n)
    {
        if (n >= 2 && p[0] == 0xFF && p[1] == 0x03)
            p += 2, n -= 2;
        uint16_t proto;
        if (n >= 1 && (p[0] & 1))
            proto = p[0], p += 1, n -= 1;
        else if (n >= 2)
            proto = be16(p), p += 2, n -= 2;
        else
            return;
        if (proto == kIp) {
            ip(p, n);
            return;
        }
        if (n < 4 || be16(p + 2) < 4 || be16(p + 2) > n) {
            say("short packet of protocol %04x dropped", proto);
            return;
        }
        n = be16(p + 2);
        uint8_t code = p[0], id = p[1];
        const uint8_t *d = p + 4;
        size_t dn = n - 4;
        switch (proto) {
        case kLcp: lcp(code, id, d, dn); break;
        case kPap: pap(code, id, d, dn); break;
        case kIpcp: ipcp(code, id, d, dn); break;
        default: {
            Bytes r = {uint8_t(proto >> 8), uint8_t(proto)};
            r.insert(r.end(), p, p + std::min<size_t>(n, 1400));
            packet(kLcp, 8, ++rej_id_, r);
            say("protocol %04x rejected", proto);
        }
        }
    }

private:
    // Options of a Configure-Request, split by what we do with them.
    struct Split {
        Bytes ack, nak, rej;
    };

    // Each whole option (type, length, value); a bad length ends the list.
    template <typename F> static void each_option(const uint8_t *d, size_t n, F f)
    {
        for (size_t at = 0; at + 2 <= n && d[at + 1] >= 2 && at + d[at + 1] <= n; at += d[at + 1])
            f(d + at);
    }

    void lcp(uint8_t code, uint8_t id, const uint8_t *d, size_t n)
    {
        switch (code) {
        case 1: {   // their request: MRU, ACCM, magic, PFC, ACFC are fine
            Split s;
            each_option(d, n, [&](const uint8_t *o) {
                Bytes &to = (o[0] == 1 || o[0] == 2 || o[0] == 5 || o[0] == 7 || o[0] == 8) ? s.ack : s.rej;
                to.insert(to.end(), o, o + o[1]);
            });
            if (!s.rej.empty()) {
                packet(kLcp, 4, id, s.rej);
                say("lcp options rejected");
            } else {
                packet(kLcp, 2, id, Bytes(d, d + n));
                if (!lcp_peer_acked_)
                    say("lcp request acknowledged");
                lcp_peer_acked_ = true;
            }
            break;
        }
        case 2:
            if (id == lcp_id_ && !lcp_acked_) {
                lcp_acked_ = true;
                say("lcp asks for pap: acknowledged");
            }
            break;
        case 3:
        case 4: quit(1, "the caller refused our lcp options");
        case 5:
            packet(kLcp, 6, id, {});
            say("lcp terminated by the caller");
            terminating_ = term_acked_ = true;
            break;
        case 6:
            if (terminating_ && !term_acked_) {
                term_acked_ = true;
                say("lcp terminate acknowledged");
            }
            break;
        case 9: {   // echo: our magic number instead of theirs
            Bytes r(d, d + n);
            if (r.size() >= 4)
                put32(r.data(), magic_);
            packet(kLcp, 10, id, r);
            break;
        }
        case 8: say("the caller rejected protocol %04x", n >= 2 ? be16(d) : 0); break;
        default: break;
        }
    }

    void pap(uint8_t code, uint8_t id, const uint8_t *d, size_t n)
    {
        if (code != 1)
            return;
        // Peer-ID and password, as far as the packet holds them.
        std::string who, pw;
        if (n >= 1 && size_t(d[0]) + 1 <= n) {
            who.assign(reinterpret_cast<const char *>(d + 1), d[0]);
            size_t at = size_t(d[0]) + 1;
            if (at < n && at + 1 + d[at] <= n)
                pw.assign(reinterpret_cast<const char *>(d + at + 1), d[at]);
        }
        if (!lcp_acked_ || !lcp_peer_acked_) {
            say("pap request before lcp was open, dropped");
            return;
        }
        if (who == opt.plain_id) {
            Bytes m = {uint8_t(opt.challenge.size())};
            m.insert(m.end(), opt.challenge.begin(), opt.challenge.end());
            packet(kPap, 3, id, m);
            say("pap plain request from %s: challenge sent", who.c_str());
            challenged_ = true;
            return;
        }
        bool good = challenged_ && who == opt.card_id && pw == card_token(opt.secret, opt.challenge);
        if (!good) {
            packet(kPap, 3, id, {0});
            say("pap token from %s: refused (%zu characters)", who.c_str(), pw.size());
            packet(kLcp, 5, ++term_id_, {});
            terminating_ = true;
            term_sent_ = now();
            term_sends_ = 1;
            say("lcp terminate sent");
            return;
        }
        packet(kPap, 2, id, {0});
        if (!authed_) {
            say("pap token from %s: accepted", who.c_str());
            authed_ = true;
            ipcp_request();
        }
    }

    void ipcp(uint8_t code, uint8_t id, const uint8_t *d, size_t n)
    {
        if (!authed_) {
            say("ipcp before authentication, dropped");
            return;
        }
        switch (code) {
        case 1: {
            Split s;
            each_option(d, n, [&](const uint8_t *o) {
                if (o[0] == 3 && o[1] == 6 && be32(o + 2) != 0) {
                    s.ack.insert(s.ack.end(), o, o + 6);
                } else if (o[0] == 3 && o[1] == 6) {
                    Bytes a = {3, 6, 0, 0, 0, 0};
                    put32(a.data() + 2, opt.peer_addr);
                    s.nak.insert(s.nak.end(), a.begin(), a.end());
                } else {
                    s.rej.insert(s.rej.end(), o, o + o[1]);
                }
            });
            if (!s.rej.empty())
                packet(kIpcp, 4, id, s.rej);
            else if (!s.nak.empty())
                packet(kIpcp, 3, id, s.nak);
            else {
                packet(kIpcp, 2, id, Bytes(d, d + n));
                if (!ipcp_peer_acked_)
                    say("ipcp request acknowledged");
                ipcp_peer_acked_ = true;
            }
            break;
        }
        case 2:
            if (id == ipcp_id_ && !ipcp_acked_) {
                ipcp_acked_ = true;
                say("ipcp opened");
            }
            break;
        case 3:
        case 4: quit(1, "the caller refused our address");
        case 5: packet(kIpcp, 6, id, {}); break;
        default: break;
        }
    }

    // ICMP echo requests to our address are answered.
    void ip(const uint8_t *p, size_t n)
    {
        if (!ipcp_acked_ || !ipcp_peer_acked_ || n < 20 || (p[0] >> 4) != 4)
            return;
        size_t ihl = size_t(p[0] & 15) * 4;
        size_t len = be16(p + 2);
        if (ihl < 20 || len < ihl + 8 || len > n || p[9] != 1 || be32(p + 16) != opt.addr || p[ihl] != 8)
            return;
        Bytes r(p, p + len);
        memcpy(r.data() + 12, p + 16, 4);
        memcpy(r.data() + 16, p + 12, 4);
        r[8] = 64;
        put16(r.data() + 10, 0);
        put16(r.data() + 10, inet_sum(r.data(), ihl));
        r[ihl] = 0;
        put16(r.data() + ihl + 2, 0);
        put16(r.data() + ihl + 2, inet_sum(r.data() + ihl, len - ihl));
        send(kIp, r);
        say("echo %u answered", unsigned(be16(p + ihl + 6)));
    }

    int b_;
    uint32_t magic_ = 0x5a17c0de;
    uint8_t lcp_id_ = 0, ipcp_id_ = 0, term_id_ = 0x40, rej_id_ = 0x80;
    double lcp_sent_ = 0, ipcp_sent_ = 0, term_sent_ = 0;
    int term_sends_ = 0;
    bool lcp_acked_ = false, lcp_peer_acked_ = false, challenged_ = false, authed_ = false;
    bool ipcp_acked_ = false, ipcp_peer_acked_ = false, terminating_ = false, term_acked_ = false;
};

uint32_t address(const char *s)
{
    in_addr a;
    if (inet_pton(AF_INET, s, &a) != 1)
        quit(2, "bad address");
    return ntohl(a.s_addr);
}

}  // namespace

int main(int argc, char **argv)
{
    static const option longs[] = {{"secret", 1, nullptr, 's'},   {"challenge", 1, nullptr, 'c'},
                                   {"plain-id", 1, nullptr, 'p'}, {"card-id", 1, nullptr, 'i'},
                                   {"addr", 1, nullptr, 'a'},     {"peer-addr", 1, nullptr, 'b'},
                                   {"timeout", 1, nullptr, 't'},  {nullptr, 0, nullptr, 0}};
    int c;
    while ((c = getopt_long(argc, argv, "", longs, nullptr)) != -1) {
        switch (c) {
        case 's': opt.secret = optarg; break;
        case 'c': opt.challenge = optarg; break;
        case 'p': opt.plain_id = optarg; break;
        case 'i': opt.card_id = optarg; break;
        case 'a': opt.addr = address(optarg); break;
        case 'b': opt.peer_addr = address(optarg); break;
        case 't': opt.timeout = atoi(optarg); break;
        default: quit(2, "usage: papauth --secret S --challenge TEXT --plain-id ID --card-id ID --addr A --peer-addr B");
        }
    }
    if (opt.secret.empty() || opt.challenge.empty() || opt.challenge.size() > 255 || opt.plain_id.empty() ||
        opt.card_id.empty() || opt.addr == 0 || opt.peer_addr == 0)
        quit(2, "usage: papauth --secret S --challenge TEXT --plain-id ID --card-id ID --addr A --peer-addr B");
    const double end = now() + opt.timeout;

    int accept_fd = listen_fifo();
    say("listening");
    pollfd a = {accept_fd, POLLIN, 0};
    int r;
    while ((r = poll(&a, 1, 200)) == 0)
        if (now() > end) {
            unlink(L4_FIFO_LISTENER);
            quit(3, "no call");
        }
    uid_t sender = 0;
    int conn = r > 0 ? recv_checked_fd(accept_fd, &sender) : -1;
    unlink(L4_FIFO_LISTENER);
    if (conn < 0)
        quit(1, "no connection from the stack");
    l4_conn_ind in;
    get_l4_conn_record(conn, L4_CONN_IN, "papauth", &in);
    int b = recv_checked_fd(conn, &sender);
    if (b < 0)
        quit(1, "no B channel");
    say("call from %s", in.number);

    Peer peer(b);
    peer.start();
    pollfd p[2] = {{conn, POLLHUP, 0}, {b, POLLIN, 0}};
    for (;;) {
        if (now() > end)
            quit(3, "timed out");
        if (poll(p, 2, 200) < 0 && errno != EINTR)
            quit(1, "poll failed");
        // What reached the B channel before the call was cleared is read first.
        bool cleared = (p[0].revents & (POLLHUP | POLLERR)) || (p[1].revents & (POLLHUP | POLLERR));
        if (cleared) {
            int fl = fcntl(b, F_GETFL);
            if (fl >= 0)
                fcntl(b, F_SETFL, fl | O_NONBLOCK);
        }
        pollfd q = {b, POLLIN, 0};
        while ((p[1].revents & POLLIN) || (cleared && poll(&q, 1, 0) > 0 && (q.revents & POLLIN))) {
            p[1].revents = 0;
            uint8_t buf[2048];
            strbuf d = {int(sizeof buf), 0, reinterpret_cast<char *>(buf)};
            int flags = 0;
            if (getmsg(b, nullptr, &d, &flags) < 0) {
                if (cleared)
                    break;
                quit(1, "getmsg on the B channel failed");
            }
            if (d.len <= 0) {
                cleared = true;
                break;
            }
            peer.frame(buf, size_t(d.len));
        }
        if (cleared)
            quit(0, "cleared");
        peer.tick();
    }
}
