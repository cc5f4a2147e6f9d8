// Two lcp links back to back on the pair driver of a running streamhost,
// playing the daemon: LCP up with CHAP one way and PAP the other, then
// both linked under pppctl's interfaces 0 and 1, CCP (where pppctl has it)
// and IPCP up, and one IP packet across. Every frame that the trace device shows for the link NAME goes
// into a capture (link type 204), for the decoder's oracle.
//
//   pppsniff_pair PCAP NAME GO_FILE
//
// Before the links start, a link "warm" on pair 0 sends Configure-Requests
// until GO_FILE exists, so that the caller can see that its own reader of
// the trace device is listening.
#include "oracle.h"

#include <sys/dlpi.h>
#include <sys/ifppp.h>
#include <sys/ppp_lcp.h>

#include <fcntl.h>
#include <poll.h>
#include <stropts.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t TRACE_M_DATA = 0;   // the message type of a traced frame

[[noreturn]] void die(const char *what)
{
    fprintf(stderr, "pppsniff_pair: %s: %s\n", what, strerror(errno));
    exit(1);
}

int open_dev(const char *path, int flags = O_RDWR)
{
    int fd = open(path, flags);
    if (fd < 0)
        die(path);
    return fd;
}

int command(int fd, int code, Bytes b)
{
    struct strioctl io;
    io.ic_cmd = code;
    io.ic_timout = 10;
    io.ic_len = static_cast<int>(b.size());
    io.ic_dp = reinterpret_cast<char *>(b.data());
    return ioctl(fd, I_STR, &io);
}

void must(int fd, int code, Bytes b, const char *what)
{
    if (command(fd, code, std::move(b)) < 0)
        die(what);
}

// One message within ms: its control and data parts; false on time-out.
bool next_msg(int fd, int ms, std::string &ctl, std::string &data)
{
    struct pollfd p = {fd, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0)
        return false;
    thread_local static char c[4096], d[65536];   // the capture has a thread of its own
    struct strbuf cb = {sizeof c, 0, c}, db = {sizeof d, 0, d};
    int flags = 0;
    if (getmsg(fd, &cb, &db, &flags) < 0 || (cb.len <= 0 && db.len <= 0))
        return false;
    ctl.assign(c, cb.len > 0 ? size_t(cb.len) : 0);
    data.assign(d, db.len > 0 ? size_t(db.len) : 0);
    return true;
}

// DLPI primitives are native words, the PPP control messages big-endian.
uint32_t native32(const std::string &s, size_t at)
{
    uint32_t v = 0;
    if (s.size() >= at + 4)
        memcpy(&v, s.data() + at, 4);
    return v;
}

uint32_t be32(const std::string &s, size_t at)
{
    return s.size() < at + 4 ? 0 : ppp_be32(reinterpret_cast<const uint8_t *>(s.data()) + at);
}

void dl_prim(int fd, const void *p, size_t n, uint32_t ack, const char *what)
{
    struct strbuf c = {0, static_cast<int>(n), static_cast<char *>(const_cast<void *>(p))};
    if (putmsg(fd, &c, nullptr, 0) < 0)
        die(what);
    std::string ctl, data;
    if (!next_msg(fd, 5000, ctl, data) || native32(ctl, 0) != ack) {
        errno = EPROTO;
        die(what);
    }
}

Bytes conf_block(uint32_t restart_ms)
{
    Bytes b(sizeof(ppp_conf_t), 0);
    ppp_put32(b.data() + 4, restart_ms);
    for (size_t off : {12, 20, 24, 32, 36, 40})
        ppp_put32(b.data() + off, 1);
    ppp_put32(b.data() + 44, 1500);
    ppp_put32(b.data() + 48, 1500);
    b[96] = 0xFF;   // no endpoint discriminator
    return b;
}

Bytes event_block(uint32_t proto)
{
    Bytes b(PPP_EVENT_SIZE, 0);
    ppp_put32(b.data() + 4, proto);
    return b;
}

Bytes passwd_block(uint32_t proto, const std::string &s1, const std::string &s2)
{
    Bytes b(sizeof(isdn_passwd_t), 0);
    ppp_put32(b.data(), proto);
    b[4] = static_cast<uint8_t>(s1.size());
    memcpy(b.data() + 5, s1.data(), s1.size());
    b[260] = static_cast<uint8_t>(s2.size());
    memcpy(b.data() + 261, s2.data(), s2.size());
    return b;
}

Bytes name_block(const std::string &n)
{
    Bytes b(PPP_CONN_NAME_SIZE, 0);
    ppp_put16(b.data(), static_cast<uint32_t>(n.size()));
    memcpy(b.data() + 2, n.data(), n.size());
    return b;
}

Bytes auth_block(uint16_t local, uint16_t remote)
{
    Bytes b(PPP_SET_AUTH_SIZE, 0);
    ppp_put16(b.data() + 2, local);
    ppp_put16(b.data() + 4, remote);
    return b;
}

Bytes ifppp_head(int code, uint32_t unit, size_t size)
{
    Bytes b(size, 0);
    ppp_put32(b.data(), static_cast<uint32_t>(code));
    ppp_put32(b.data() + 4, 1);
    ppp_put32(b.data() + 8, unit);
    return b;
}

// The capture: every M_DATA trace message of the link `name`.
struct Capture {
    ppporacle::Pcap   *pcap;
    std::string        name;
    std::atomic<bool>  stop{false};
    std::atomic<int>   seen{0};   // trace messages of any link
    int                frames = 0;

    void run(int fd)
    {
        while (!stop) {
            std::string ctl, m;
            if (!next_msg(fd, 100, ctl, m) || m.size() < 28)
                continue;
            ++seen;
            auto *p = reinterpret_cast<const uint8_t *>(m.data());
            if (ppp_be32(p) != TRACE_M_DATA ||  std::string(m.c_str() + 8, strnlen(m.c_str() + 8, 20)) != name)
                continue;
            pcap->frame(ppp_be32(p + 4) == PPP_TRACE_SENT, p + 28, m.size() - 28);
            ++frames;
        }
    }
};

bool lcp_up(int fd, int ms)
{
    time_t end = time(nullptr) + ms / 1000;
    std::string ctl, data;
    while (time(nullptr) <= end)
        if (next_msg(fd, 200, ctl, data) && be32(ctl, 0) == TL_UP && be32(ctl, 4) == PPP_PROTO_LCP)
            return true;
    return false;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: pppsniff_pair PCAP NAME GO_FILE\n");
        return 2;
    }
    alarm(60);
    ppporacle::Pcap pcap(argv[1]);
    if (!pcap.ok())
        die(argv[1]);
    Capture cap;
    cap.pcap = &pcap;
    cap.name = argv[2];
    int trace = open_dev(LCP_TRACE_DEVICE, O_RDONLY);
    std::thread reader([&] { cap.run(trace); });

    // Warm-up: a lone link's requests until the caller's reader has seen one.
    {
        int w = open_dev("/dev/pair/0");
        if (ioctl(w, I_PUSH, "lcp") < 0)
            die("I_PUSH lcp");
        must(w, PPP_SET_CONF, conf_block(200), "PPP_SET_CONF");
        must(w, PPP_SET_CONN_NAME, name_block("warm"), "PPP_SET_CONN_NAME");
        must(w, PPP_EVENT_OPEN, event_block(PPP_PROTO_LCP), "PPP_EVENT_OPEN");
        must(w, PPP_EVENT_UP, event_block(DEVICE), "PPP_EVENT_UP");
        for (int n = 0; access(argv[3], F_OK) != 0; ++n) {
            if (n > 200) {
                errno = ETIMEDOUT;
                die("waiting for the reader");
            }
            usleep(50000);
        }
        close(w);
        usleep(200000);
    }

    int ctl = open_dev(PPPCTL_DEVICE);
    int ip[2], bundle[2], low[2];
    for (uint32_t u = 0; u < 2; u++) {
        dl_attach_req_t at = {DL_ATTACH_REQ, u};
        dl_bind_req_t bi = {DL_BIND_REQ, 0x800, 0, 0, 0, 0};
        ip[u] = open_dev(IFPPP_DEVICE);
        dl_prim(ip[u], &at, sizeof at, DL_OK_ACK, "DL_ATTACH_REQ");
        dl_prim(ip[u], &bi, sizeof bi, DL_BIND_ACK, "DL_BIND_REQ");
        bundle[u] = open_dev(IFPPP_DEVICE);
        dl_prim(bundle[u], &at, sizeof at, DL_OK_ACK, "DL_ATTACH_REQ");
    }
    const char *names[2] = {"a_0", "b_0"};
    for (int u = 0; u < 2; u++) {
        low[u] = open_dev(u == 0 ? "/dev/pair/0" : "/dev/pair/1");
        if (ioctl(low[u], I_PUSH, "lcp") < 0)
            die("I_PUSH lcp");
        must(low[u], PPP_SET_CONN_NAME, name_block(names[u]), "PPP_SET_CONN_NAME");
        must(low[u], PPP_SET_CONF, conf_block(0), "PPP_SET_CONF");
    }
    // a authenticates itself with CHAP and demands PAP of b.
    must(low[0], PPP_SET_AUTH, auth_block(PPP_AUTH_CHAP, PPP_AUTH_PAP), "PPP_SET_AUTH");
    must(low[1], PPP_SET_AUTH, auth_block(PPP_AUTH_PAP, PPP_AUTH_CHAP), "PPP_SET_AUTH");
    must(low[0], SET_LOCAL_PASSWD, passwd_block(PPP_PROTO_CHAP, "chap-secret", "a_0"), "SET_LOCAL_PASSWD");
    must(low[1], SET_PEER_PASSWD, passwd_block(PPP_PROTO_CHAP, "chap-secret", "a_0"), "SET_PEER_PASSWD");
    must(low[1], SET_LOCAL_PASSWD, passwd_block(PPP_PROTO_PAP, "b_0", "pap-password"), "SET_LOCAL_PASSWD");
    must(low[0], SET_PEER_PASSWD, passwd_block(PPP_PROTO_PAP, "b_0", "pap-password"), "SET_PEER_PASSWD");
    must(low[0], SET_PEER_PASSWD, passwd_block(PPP_PROTO_CHAP, "unused", "b_0"), "SET_PEER_PASSWD");
    must(low[1], SET_PEER_PASSWD, passwd_block(PPP_PROTO_PAP, "a_0", "unused"), "SET_PEER_PASSWD");
    for (int u = 0; u < 2; u++)
        must(low[u], PPP_EVENT_UP, event_block(DEVICE), "PPP_EVENT_UP");
    for (int u = 0; u < 2; u++)
        must(low[u], PPP_EVENT_OPEN, event_block(PPP_PROTO_LCP), "PPP_EVENT_OPEN");
    for (int u = 0; u < 2; u++)
        if (!lcp_up(low[u], 10000)) {
            errno = ETIMEDOUT;
            die(u == 0 ? "LCP up on a_0" : "LCP up on b_0");
        }
    printf("lcp up\n");

    for (uint32_t u = 0; u < 2; u++) {
        if (ioctl(bundle[u], I_LINK, low[u]) < 0)
            die("I_LINK");
        Bytes sb = ifppp_head(IFPPP_SET_BUNDLE, u, IFPPP_BUNDLE_SIZE);
        for (size_t off : {IFPPP_B_LOCAL_MRRU, IFPPP_B_REMOTE_MRRU, IFPPP_B_LOCAL_MRU, IFPPP_B_REMOTE_MRU})
            ppp_put16(sb.data() + off, 1500);
        must(ctl, IFPPP_SET_BUNDLE, sb, "IFPPP_SET_BUNDLE");
    }
    // CCP (Stac LZS, history 1, sequence check) configured on both
    // interfaces before either starts it, so that neither side's first
    // request meets an interface without CCP; then IPCP. A pppctl without
    // CCP refuses it.
    bool ccp = true;
    for (uint32_t u = 0; u < 2 && ccp; u++) {
        Bytes b = ifppp_head(IFPPP_SET_NCP_CONF, u, IFPPP_NCP_CONF_SIZE);
        ppp_put16(b.data() + 12, PPP_PROTO_CCP);
        ppp_put32(b.data() + 16 + 4, 100);
        ppp_put32(b.data() + 16 + 176, 1);
        ppp_put16(b.data() + 16 + 184, 1);
        b[16 + 186] = 3;
        b[16 + 187] = 3;
        if (command(ctl, IFPPP_SET_NCP_CONF, b) < 0) {
            if (errno != EINVAL)
                die("IFPPP_SET_NCP_CONF CCP");
            ccp = false;
        }
    }
    for (uint32_t code : {PPP_EVENT_OPEN_CODE, PPP_EVENT_UP_CODE})
        for (uint32_t u = 0; u < 2 && ccp; u++) {
            Bytes e = ifppp_head(IFPPP_NCP_EVENT, u, IFPPP_NCP_EVENT_SIZE);
            ppp_put32(e.data() + 16, PPP_PROTO_CCP);
            ppp_put32(e.data() + 20, code);
            must(ctl, IFPPP_NCP_EVENT, e, "IFPPP_NCP_EVENT CCP");
        }
    printf(ccp ? "ccp started\n" : "no ccp in pppctl\n");
    const uint32_t addr[2] = {0x0a010001, 0x0a010002};   // 10.1.0.1, 10.1.0.2
    for (uint32_t u = 0; u < 2; u++) {
        Bytes b = ifppp_head(IFPPP_SET_NCP_CONF, u, IFPPP_NCP_CONF_SIZE);
        ppp_put16(b.data() + 12, PPP_PROTO_IPCP);
        ppp_put32(b.data() + 16 + 4, 100);   // restart timer, ms
        ppp_put32(b.data() + 16 + 16, 1);
        ppp_put32(b.data() + 16 + 28, 1);
        ppp_put32(b.data() + 16 + 56, addr[u]);
        ppp_put32(b.data() + 16 + 60, addr[u ^ 1]);
        must(ctl, IFPPP_SET_NCP_CONF, b, "IFPPP_SET_NCP_CONF");
    }
    for (uint32_t u = 0; u < 2; u++)
        for (uint32_t code : {PPP_EVENT_OPEN_CODE, PPP_EVENT_UP_CODE}) {
            Bytes b = ifppp_head(IFPPP_NCP_EVENT, u, IFPPP_NCP_EVENT_SIZE);
            ppp_put32(b.data() + 16, PPP_PROTO_IPCP);
            ppp_put32(b.data() + 20, code);
            must(ctl, IFPPP_NCP_EVENT, b, "IFPPP_NCP_EVENT");
        }
    // TL_UP of IPCP, and of CCP when it runs, on both interfaces.
    bool up[2][2] = {{false, false}, {!ccp, !ccp}};
    auto all_up = [&] { return up[0][0] && up[0][1] && up[1][0] && up[1][1]; };
    for (time_t end = time(nullptr) + 10; !all_up() && time(nullptr) <= end;) {
        std::string c, d;
        if (!next_msg(ctl, 200, c, d) || be32(c, 0) != IFPPP_EVENT_IND || be32(d, 0) != TL_UP || be32(c, 8) > 1)
            continue;
        if (be32(d, 4) == PPP_PROTO_IPCP)
            up[0][be32(c, 8)] = true;
        else if (be32(d, 4) == PPP_PROTO_CCP)
            up[1][be32(c, 8)] = true;
    }
    if (!all_up()) {
        errno = ETIMEDOUT;
        die(up[0][0] && up[0][1] ? "CCP up" : "IPCP up");
    }
    printf(ccp ? "ipcp and ccp up\n" : "ipcp up\n");

    // One ICMP echo request from interface 0 reaches interface 1.
    const uint8_t pkt[] = {0x45, 0, 0, 28, 0, 1, 0, 0, 64, 1, 0, 0, 10, 1, 0, 1, 10, 1, 0, 2, 8, 0, 0xf7, 0xfe, 0, 1, 0, 0};
    dl_unitdata_req_t req = {DL_UNITDATA_REQ, 0, 20, {0, 0}};
    struct strbuf c = {0, sizeof req, reinterpret_cast<char *>(&req)};
    struct strbuf d = {0, sizeof pkt, reinterpret_cast<char *>(const_cast<uint8_t *>(pkt))};
    if (putmsg(ip[0], &c, &d, 0) < 0)
        die("DL_UNITDATA_REQ");
    std::string rc, rd;
    bool got = false;
    for (time_t end = time(nullptr) + 5; !got && time(nullptr) <= end;)
        got = next_msg(ip[1], 200, rc, rd) && native32(rc, 0) == DL_UNITDATA_IND && rd.size() == sizeof pkt;
    printf(got ? "ip packet across\n" : "no ip packet across\n");

    // Closing the streams ends the links (lcp says goodbye on the way):
    // the capture goes on until the trace is quiet.
    close(ctl);
    for (int u = 0; u < 2; u++) {
        close(bundle[u]);
        close(ip[u]);
        close(low[u]);
    }
    for (int n = 0, last = -1; n < 50; n++) {
        usleep(200000);
        if (cap.seen == last)
            break;
        last = cap.seen;
    }
    cap.stop = true;
    reader.join();
    printf("frames %d\n", cap.frames);
    pcap.close();
    return got ? 0 : 1;
}
