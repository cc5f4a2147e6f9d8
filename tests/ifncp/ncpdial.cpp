// ncpdial: plays the PPP daemon's part for one bundle, for tests with
// real calls. The bundle of interface ifppp<UNIT> is set (multilink or
// not); each link is a call (placed, or answered at the listener FIFO)
// whose B channel gets lcp pushed and LCP opened, and is then linked under
// the bundle stream. As the daemon does it, CCP and IPCP are configured,
// opened and started through /dev/pppctl once the first link's LCP is up,
// just before that link is linked, and started once more after. Lines out:
//   link N up muxid M mrru LOCAL/PEER multilink 0|1
//   ev TYPE PROTOCOL MUXID          (each IFPPP_EVENT_IND)
//   ipcp up local A.B.C.D peer A.B.C.D vj_tx P vj_rx P
//   trace sent|rcvd PROTOCOL COUNT  (frames of the links, from /dev/lcp)
//   trace LINK mp_sent N mp_rcvd N frag_rcvd N first_seq S
//                                   (S: the first multilink sequence number
//                                   sent on the link, -1 for none)
//   kstat NAME VALUE                (the interface's counters)
//   kept F: the file F (-s) appeared; exit N
//
//   ncpdial [-a NUMBER]... [-n CALLS] [-u UNIT] [-M] [-V] [-C] [-S] [-l ADDR] [-r ADDR]
//           [-s STOPFILE] [-o UPFILE] [-t SECS]
//
// -a: place a call to NUMBER (repeat for more links); -n: answer CALLS
// incoming calls instead; -M: multilink (MRRU 1500, an endpoint
// discriminator); -V: offer Van Jacobson compression; -C: run CCP offering
// Stac LZS (the 5-byte option, CRC check), before IPCP; -S: calls on 64k
// HDLC B channels with synchronous PPP framing (else voice calls, whose
// transparent channels carry asynchronous framing); -l/-r: our and the
// peer's address (0 or absent: learnt from the peer); -s: stay until
// STOPFILE exists; -o: write "LOCAL PEER" there once IPCP is up.
// Exit: 0 IPCP came up and the links stayed up, 2 no IPCP, 1 other failures.
#include "daemon_part.h"
#include "uts/common/sys/ifppp.h"
#include "uts/common/sys/l4_fifo.h"
#include "uts/common/sys/ppp_lcp.h"
#include "platform/streamhost/drivers/test/testdrv.h"

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <stropts.h>
#include <string>
#include <sys/dlpi.h>
#include <sys/kstat.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace dp;

constexpr int kMrru = 1500;

Bytes head(int code, uint32_t unit, size_t size)
{
    Bytes b(size, 0);
    ppp_put32(b.data(), static_cast<uint32_t>(code));
    ppp_put32(b.data() + 4, IFPPP_TYPE_PTP);
    ppp_put32(b.data() + 8, unit);
    return b;
}

std::string dotted(uint32_t a)
{
    char s[20];
    snprintf(s, sizeof s, "%u.%u.%u.%u", a >> 24, a >> 16 & 255, a >> 8 & 255, a & 255);
    return s;
}

uint32_t addr_arg(const char *s)
{
    struct in_addr a;
    if (inet_pton(AF_INET, s, &a) != 1) {
        fprintf(stderr, "ncpdial: bad address %s\n", s);
        exit(1);
    }
    return ntohl(a.s_addr);
}

// One message of a stream within ms: control and data parts; false on
// time-out or hang-up.
bool next_msg(int fd, int ms, std::string *ctl, std::string *dat)
{
    struct pollfd p = {fd, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0 || !(p.revents & POLLIN))
        return false;
    static char c[4096], d[4096];
    struct strbuf cb = {sizeof c, 0, c}, db = {sizeof d, 0, d};
    int flags = 0;
    if (getmsg(fd, &cb, &db, &flags) < 0 || (cb.len <= 0 && db.len <= 0))
        return false;
    ctl->assign(c, cb.len > 0 ? static_cast<size_t>(cb.len) : 0);
    dat->assign(d, db.len > 0 ? static_cast<size_t>(db.len) : 0);
    return true;
}

uint32_t be32(const std::string &s, size_t at)
{
    return s.size() >= at + 4 ? ppp_be32(reinterpret_cast<const uint8_t *>(s.data()) + at) : 0;
}

struct Link {
    int      pipe_fd = -1, b_fd = -1, muxid = -1;
    std::string status;   // LCP's TL_UP data
};

// ---- calls ----

int listener = -1;   // the accepting end of the listener FIFO
bool listener_ours = false;
void drop_listener()
{
    if (listener_ours)
        unlink(L4_FIFO_LISTENER);
}

bool g_sync;   // HDLC B channel (service 'D'), synchronous PPP framing

void dial(const char *number, Link *l)
{
    l4_conn_ind co;
    l->b_fd = place_call(number, g_sync ? 'D' : 'V', &l->pipe_fd, &co);
    printf("call to %s connected, B channel %d\n", number, co.channel);
}

void listen_calls()
{
    int p[2];
    if (pipe(p) < 0 || ioctl(p[1], I_PUSH, "connld") < 0)
        die("listener pipe");
    int f = open(L4_FIFO_LISTENER, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
    if (f < 0)
        die("listener path");
    close(f);
    listener_ours = true;
    atexit(drop_listener);
    if (fattach(p[1], L4_FIFO_LISTENER) < 0)
        die("fattach listener");
    listener = p[0];
    printf("listening\n");
}

void answer(Link *l)
{
    uid_t sender = 0;
    do
        l->pipe_fd = recv_checked_fd(listener, &sender);
    while (l->pipe_fd == -2);   // only the stack may offer calls
    if (l->pipe_fd < 0)
        die("accept");
    l4_conn_ind in;
    get_l4_conn_record(l->pipe_fd, L4_CONN_IN, "get_l4_conn_in", &in);
    do
        l->b_fd = recv_checked_fd(l->pipe_fd, &sender);
    while (l->b_fd == -2);
    if (l->b_fd < 0)
        die("I_RECVFD");
    printf("call answered, B channel %d\n", in.channel);
}

// ---- links ----

void start_lcp(Link *l, int n, bool multilink)
{
    if (ioctl(l->b_fd, I_PUSH, "lcp") < 0)
        die("I_PUSH lcp");
    Bytes conf(sizeof(ppp_conf_t), 0);
    ppp_put32(conf.data() + 8, g_sync ? 0 : 1);   // synchronous or asynchronous framing
    for (size_t off : {12, 20, 24, 32, 36, 40})
        ppp_put32(conf.data() + off, 1);
    ppp_put32(conf.data() + 44, 1500);
    ppp_put32(conf.data() + 48, 1500);
    conf[96] = 0xFF;
    if (multilink) {
        ppp_put32(conf.data() + 76, 1);
        ppp_put32(conf.data() + 80, 1);
        ppp_put16(conf.data() + 86, kMrru);
        ppp_put16(conf.data() + 88, kMrru);
        conf[96] = 4;          // class 1 (locally assigned), 4 bytes
        conf[104] = 1;
        memcpy(conf.data() + 112, "krvl", 4);
    }
    must(l->b_fd, PPP_SET_CONF, conf, "PPP_SET_CONF");
    Bytes auth(PPP_SET_AUTH_SIZE, 0);
    must(l->b_fd, PPP_SET_AUTH, auth, "PPP_SET_AUTH");
    Bytes name(PPP_CONN_NAME_SIZE, 0);
    std::string nm = "link" + std::to_string(n);
    ppp_put16(name.data(), static_cast<uint32_t>(nm.size()));
    memcpy(name.data() + 2, nm.data(), nm.size());
    must(l->b_fd, PPP_SET_CONN_NAME, name, "PPP_SET_CONN_NAME");
    Bytes ev(PPP_EVENT_SIZE, 0);
    ppp_put32(ev.data() + 4, PPP_PROTO_LCP);
    must(l->b_fd, PPP_EVENT_OPEN, ev, "PPP_EVENT_OPEN");
    ppp_put32(ev.data() + 4, DEVICE);
    must(l->b_fd, PPP_EVENT_UP, ev, "PPP_EVENT_UP");
}

bool wait_lcp_up(Link *l, int secs)
{
    time_t end = time(nullptr) + secs;
    std::string c, d;
    while (time(nullptr) < end) {
        if (!next_msg(l->b_fd, 500, &c, &d))
            continue;
        if (be32(c, 0) == TL_UP && be32(c, 4) == PPP_PROTO_LCP) {
            l->status = c.substr(8);
            return true;
        }
        if (be32(c, 0) == PPP_CONF_FAILED || be32(c, 0) == PPP_LOOPBACK)
            return false;
    }
    return false;
}

// ---- the trace device: frames of every link by protocol ----

struct Counts {
    std::map<std::pair<int, uint16_t>, int> by_proto;   // {direction, protocol}
    std::map<std::string, int> mp_sent, mp_rcvd, frag_rcvd, first_seq;
};

void count_trace(Counts *k, const std::string &m)
{
    if (m.size() < sizeof(ppp_trace_hdr_t) + 2)
        return;
    int dir = static_cast<int>(be32(m, 4));
    std::string name(m.c_str() + 8, strnlen(m.c_str() + 8, 19));
    const auto *p = reinterpret_cast<const uint8_t *>(m.data()) + sizeof(ppp_trace_hdr_t);
    size_t n = m.size() - sizeof(ppp_trace_hdr_t);
    if (n >= 2 && p[0] == 0xFF && p[1] == 0x03)
        p += 2, n -= 2;
    if (n < 1)
        return;
    uint16_t proto = p[0];
    size_t plen = 1;
    if (!(p[0] & 1)) {
        if (n < 2)
            return;
        proto = ppp_be16(p);
        plen = 2;
    }
    if (proto == PPP_PROTO_LCP)
        return;
    k->by_proto[{dir, proto}]++;
    if (proto != PPP_PROTO_MP || n <= plen)
        return;
    if (dir == static_cast<int>(PPP_TRACE_SENT)) {
        if (k->mp_sent[name]++ == 0 && n >= plen + 4)
            k->first_seq[name] = p[plen + 1] << 16 | p[plen + 2] << 8 | p[plen + 3];
    } else {
        k->mp_rcvd[name]++;
        if ((p[plen] & 0xC0) != 0xC0)
            k->frag_rcvd[name]++;
    }
}

// The interface's counters (kstat "ifppp", instance = unit), through the
// host's test control device.
void print_kstats(uint32_t unit)
{
    int fd = open("/dev/shctl", O_RDWR);
    if (fd < 0)
        return;
    Bytes b(16 * sizeof(kstat_named_t), 0);
    memcpy(b.data(), "ifppp", 5);
    int inst = static_cast<int>(unit);
    memcpy(b.data() + 32, &inst, sizeof inst);
    int n = command(fd, SHCTL_IOC_KSTAT, b);
    for (int i = 0; i < n; i++) {
        kstat_named_t k;
        memcpy(&k, b.data() + static_cast<size_t>(i) * sizeof k, sizeof k);
        printf("kstat %.*s %u\n", KSTAT_STRLEN, k.name, k.value.ui32);
    }
    close(fd);
}

volatile sig_atomic_t g_stop;
void on_term(int) { g_stop = 1; }

}  // namespace

int main(int argc, char **argv)
{
    std::vector<const char *> numbers;
    int calls = 0, timeout = 60;
    uint32_t unit = 0, local = 0, peer = 0;
    bool multilink = false, vj = false, stac = false;
    const char *stopfile = nullptr, *upfile = nullptr;
    int c;
    while ((c = getopt(argc, argv, "+a:n:u:MVCSl:r:s:o:t:")) != -1) {
        switch (c) {
        case 'a': numbers.push_back(optarg); break;
        case 'n': calls = atoi(optarg); break;
        case 'u': unit = static_cast<uint32_t>(atoi(optarg)); break;
        case 'M': multilink = true; break;
        case 'V': vj = true; break;
        case 'S': g_sync = true; break;
        case 'C': stac = true; break;
        case 'l': local = addr_arg(optarg); break;
        case 'r': peer = addr_arg(optarg); break;
        case 's': stopfile = optarg; break;
        case 'o': upfile = optarg; break;
        case 't': timeout = atoi(optarg); break;
        default: fprintf(stderr, "usage: see the source\n"); return 1;
        }
    }
    if (numbers.empty() == (calls == 0)) {
        fprintf(stderr, "ncpdial: give -a NUMBER... or -n CALLS\n");
        return 1;
    }
    dp_name = "ncpdial";
    setvbuf(stdout, nullptr, _IOLBF, 0);
    alarm(static_cast<unsigned>(timeout + 10));
    signal(SIGTERM, on_term);
    int nlinks = calls ? calls : static_cast<int>(numbers.size());

    // The bundle stream attached to the interface, and the control stream.
    int bundle = open(IFPPP_DEVICE, O_RDWR);
    if (bundle < 0)
        die("open " IFPPP_DEVICE);
    dl_attach_req_t attach = {DL_ATTACH_REQ, unit};
    struct strbuf ab = {sizeof attach, sizeof attach, reinterpret_cast<char *>(&attach)};
    if (putmsg(bundle, &ab, nullptr, 0) < 0)
        die("DL_ATTACH_REQ");
    std::string m, d;
    uint32_t prim = 0;
    if (!next_msg(bundle, 5000, &m, &d) || m.size() < 4 || (memcpy(&prim, m.data(), 4), prim != DL_OK_ACK)) {
        errno = EPROTO;
        die("DL_ATTACH_REQ refused");
    }
    int ctl = open(PPPCTL_DEVICE, O_RDWR);
    if (ctl < 0)
        die("open " PPPCTL_DEVICE);
    must(ctl, IFPPP_REGISTER, head(IFPPP_REGISTER, unit, IFPPP_HEAD_SIZE), "IFPPP_REGISTER");
    int trace = open(LCP_TRACE_DEVICE, O_RDWR);
    if (trace < 0)
        die("open " LCP_TRACE_DEVICE);
    if (calls)
        listen_calls();

    Counts counts;
    std::vector<Link> links(static_cast<size_t>(nlinks));
    bool ipcp_up = false, went_down = false, stopping = false;
    time_t end = time(nullptr) + timeout;
    auto drain = [&](int ms) {
        struct pollfd p[2] = {{ctl, POLLIN, 0}, {trace, POLLIN, 0}};
        if (poll(p, 2, ms) <= 0)
            return;
        std::string mc, md;
        if ((p[1].revents & POLLIN) && next_msg(trace, 0, &mc, &md))
            count_trace(&counts, mc + md);
        if (!(p[0].revents & POLLIN) || !next_msg(ctl, 0, &mc, &md))
            return;
        if (be32(mc, 0) != IFPPP_EVENT_IND)
            return;
        uint32_t type = be32(md, 0), proto = be32(md, 4);
        int muxid = static_cast<int>(be32(mc, IFPPP_EVENT_MUXID));
        printf("ev %u %x %d\n", type, proto, muxid);
        if (proto == PPP_PROTO_IPCP && type == TL_UP && md.size() >= 8 + 72) {
            ipcp_up = true;
            uint32_t a = be32(md, 8 + 56), b = be32(md, 8 + 60);
            printf("ipcp up local %s peer %s vj_tx %x vj_rx %x\n", dotted(a).c_str(), dotted(b).c_str(),
                   be32(md, 8 + 64), be32(md, 8 + 68));
            if (upfile) {
                std::string tmp = std::string(upfile) + ".tmp";
                if (FILE *f = fopen(tmp.c_str(), "w")) {
                    fprintf(f, "%s %s\n", dotted(a).c_str(), dotted(b).c_str());
                    fclose(f);
                    rename(tmp.c_str(), upfile);
                }
            }
        } else if ((type == TL_DOWN || type == REMOTE_DOWN || type == TL_FINISH) && proto != PPP_PROTO_CCP &&
                   ipcp_up && !stopping &&
                   !(stopfile && access(stopfile, F_OK) == 0)) {   // not the peer's end of the test
            went_down = true;
        }
    };

    // The bundle is set up before anything is linked, with the unit sizes
    // we ask for (what arrives once linked is read by its rules); each
    // link goes under it as soon as its LCP is up (until then lcp keeps
    // only what belongs to IPCP and CCP, not the later fragments of it).
    Bytes sb = head(IFPPP_SET_BUNDLE, unit, IFPPP_BUNDLE_SIZE);
    ppp_put32(sb.data() + IFPPP_B_MLP, multilink ? 1 : 0);
    ppp_put16(sb.data() + IFPPP_B_LOCAL_MRRU, multilink ? kMrru : 0);
    ppp_put16(sb.data() + IFPPP_B_REMOTE_MRRU, multilink ? kMrru : 0);
    ppp_put16(sb.data() + IFPPP_B_LOCAL_MRU, 1500);
    ppp_put16(sb.data() + IFPPP_B_REMOTE_MRU, 1500);
    must(ctl, IFPPP_SET_BUNDLE, sb, "IFPPP_SET_BUNDLE");
    auto ncp_event = [&](uint32_t proto, uint32_t code) {
        Bytes ev = head(IFPPP_NCP_EVENT, unit, IFPPP_NCP_EVENT_SIZE);
        ppp_put32(ev.data() + 16, proto);
        ppp_put32(ev.data() + 20, code);
        must(ctl, IFPPP_NCP_EVENT, ev, "IFPPP_NCP_EVENT");
    };
    // CCP and IPCP configured, opened and started (the first link's
    // requests wait for it to be linked).
    auto start_ncps = [&]() {
        if (stac) {
            Bytes cc = head(IFPPP_SET_NCP_CONF, unit, IFPPP_NCP_CONF_SIZE);
            ppp_put16(cc.data() + 12, PPP_PROTO_CCP);
            ppp_put32(cc.data() + 16 + 4, 1000);
            ppp_put32(cc.data() + 16 + 176, 1);   // Stac LZS on
            ppp_put32(cc.data() + 16 + 180, 0);   // the 5-byte option
            ppp_put16(cc.data() + 16 + 184, 1);   // one history
            cc[16 + 186] = 2;                     // CRC check
            cc[16 + 187] = 3;
            must(ctl, IFPPP_SET_NCP_CONF, cc, "IFPPP_SET_NCP_CONF CCP");
            ncp_event(PPP_PROTO_CCP, PPP_EVENT_OPEN_CODE);
            ncp_event(PPP_PROTO_CCP, PPP_EVENT_UP_CODE);
        }
        Bytes nc = head(IFPPP_SET_NCP_CONF, unit, IFPPP_NCP_CONF_SIZE);
        ppp_put16(nc.data() + 12, PPP_PROTO_IPCP);
        ppp_put32(nc.data() + 16 + 4, 1000);   // restart timer, ms
        ppp_put32(nc.data() + 16 + 16, vj ? 1 : 0);
        ppp_put32(nc.data() + 16 + 28, 1);
        ppp_put32(nc.data() + 16 + 56, local);
        ppp_put32(nc.data() + 16 + 60, peer);
        must(ctl, IFPPP_SET_NCP_CONF, nc, "IFPPP_SET_NCP_CONF");
        ncp_event(PPP_PROTO_IPCP, PPP_EVENT_OPEN_CODE);
        ncp_event(PPP_PROTO_IPCP, PPP_EVENT_UP_CODE);
    };
    for (int i = 0; i < nlinks; i++) {
        Link &l = links[static_cast<size_t>(i)];
        if (calls)
            answer(&l);
        else
            dial(numbers[static_cast<size_t>(i)], &l);
        start_lcp(&l, i, multilink);
        if (!wait_lcp_up(&l, static_cast<int>(end - time(nullptr)))) {
            fprintf(stderr, "ncpdial: LCP of link %d did not come up\n", i);
            return 1;
        }
        if (i == 0)
            start_ncps();
        l.muxid = ioctl(bundle, I_LINK, l.b_fd);
        if (l.muxid < 0)
            die("I_LINK");
        if (i == 0) {
            if (stac)
                ncp_event(PPP_PROTO_CCP, PPP_EVENT_UP_CODE);
            ncp_event(PPP_PROTO_IPCP, PPP_EVENT_UP_CODE);
        }
        const auto *st = reinterpret_cast<const uint8_t *>(l.status.data());
        bool full = l.status.size() >= LCP_STATUS_SIZE;
        printf("link %d up muxid %d mrru %u/%u multilink %d\n", i, l.muxid, full ? ppp_be16(st + LS_LOCAL_MRRU) : 0,
               full ? ppp_be16(st + LS_PEER_MRRU) : 0, full && ppp_be32(st + LS_MULTILINK) ? 1 : 0);
    }

    while (!g_stop && time(nullptr) < end && !(stopfile && access(stopfile, F_OK) == 0) &&
           !(!stopfile && ipcp_up))
        drain(200);
    if (stopfile && access(stopfile, F_OK) == 0)
        printf("kept %s\n", stopfile);
    // What is still queued on the trace (the peer may be closing by now).
    stopping = true;
    for (int i = 0; i < 50; i++)
        drain(0);

    int rc = !ipcp_up ? 2 : went_down ? 1 : 0;
    for (auto &[k, n] : counts.by_proto)
        printf("trace %s %04x %d\n", k.first == static_cast<int>(PPP_TRACE_SENT) ? "sent" : "rcvd", k.second, n);
    for (int i = 0; i < nlinks; i++) {
        std::string nm = "link" + std::to_string(i);
        printf("trace %s mp_sent %d mp_rcvd %d frag_rcvd %d first_seq %d\n", nm.c_str(), counts.mp_sent[nm],
               counts.mp_rcvd[nm], counts.frag_rcvd[nm], counts.mp_sent[nm] ? counts.first_seq[nm] : -1);
    }
    print_kstats(unit);
    printf("exit %d\n", rc);
    // IPCP and then every link closed: the peer sees Terminate-Requests.
    Bytes ev = head(IFPPP_NCP_EVENT, unit, IFPPP_NCP_EVENT_SIZE);
    ppp_put32(ev.data() + 16, PPP_PROTO_IPCP);
    ppp_put32(ev.data() + 20, PPP_EVENT_CLOSE_CODE);
    command(ctl, IFPPP_NCP_EVENT, ev);
    usleep(300000);
    for (Link &l : links) {
        if (l.muxid >= 0)
            ioctl(bundle, I_UNLINK, l.muxid);
        Bytes e(PPP_EVENT_SIZE, 0);
        ppp_put32(e.data() + 4, PPP_PROTO_LCP);
        command(l.b_fd, PPP_EVENT_CLOSE, e);
    }
    usleep(500000);
    for (Link &l : links) {
        close(l.b_fd);
        close(l.pipe_fd);
    }
    close(trace);
    close(ctl);
    close(bundle);
    return rc;
}
