// lcpdial: plays the PPP daemon's part for one outgoing call, for tests
// against an outside PPP peer. Dials through the layer-4 module, pushes
// lcp on the B channel, configures it with the daemon commands and opens
// LCP; prints each message of the module ("lm TYPE PROTOCOL") and, at the
// end, the link's counters ("stats ...").
//
//   lcpdial -a NUMBER [-s SERVICE] [-m 0|1] [-A LOCAL,REMOTE] [-q]
//           [-L pap|chap:FIRST:SECOND] [-P pap|chap:FIRST:SECOND]...
//           [-e INTERVAL,MAX] [-w SECS] [-t SECS]
//
// -A: authentication choices (bit 1 CHAP, bit 2 PAP); -L/-P: this side's
// and the expected credentials (PAP: Peer-ID and password, CHAP: secret and
// name); -q: ask for link-quality reports; -w: seconds to keep the link
// once up. Exit: 0 LCP up (and authenticated), 2 authentication failed,
// 3 negotiation failed, 4 loopback, 1 any other end.
#include "daemon_part.h"
#include "uts/common/sys/ppp_lcp.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <stropts.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace dp;

Bytes passwd(const std::string &arg)
{
    // pap|chap:FIRST:SECOND
    size_t c1 = arg.find(':'), c2 = arg.find(':', c1 + 1);
    if (c1 == std::string::npos || c2 == std::string::npos) {
        fprintf(stderr, "lcpdial: bad credentials %s\n", arg.c_str());
        exit(1);
    }
    std::string p = arg.substr(0, c1), s1 = arg.substr(c1 + 1, c2 - c1 - 1), s2 = arg.substr(c2 + 1);
    Bytes b(sizeof(isdn_passwd_t), 0);
    ppp_put32(b.data(), p == "chap" ? PPP_PROTO_CHAP : PPP_PROTO_PAP);
    b[4] = static_cast<uint8_t>(s1.size());
    memcpy(b.data() + 5, s1.data(), s1.size());
    b[260] = static_cast<uint8_t>(s2.size());
    memcpy(b.data() + 261, s2.data(), s2.size());
    return b;
}

const char *type_name(uint32_t t)
{
    switch (t) {
    case TL_UP: return "TL_UP";
    case TL_DOWN: return "TL_DOWN";
    case TL_START: return "TL_START";
    case TL_FINISH: return "TL_FINISH";
    case PPP_NEED_VALIDATION: return "PPP_NEED_VALIDATION";
    case PPP_AUTH_FAILED: return "PPP_AUTH_FAILED";
    case PPP_NEED_TOKEN: return "PPP_NEED_TOKEN";
    case PPP_CONF_FAILED: return "PPP_CONF_FAILED";
    case PPP_LOOPBACK: return "PPP_LOOPBACK";
    case PPP_PROTO_REJECT: return "PPP_PROTO_REJECT";
    case REMOTE_DOWN: return "REMOTE_DOWN";
    default: return "?";
    }
}

// Next message of the module within ms; false on time-out or hang-up.
bool next_lm(int fd, int ms, uint32_t *type, uint32_t *proto)
{
    struct pollfd p = {fd, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0)
        return false;
    char ctl[2048], dat[2048];
    struct strbuf c = {sizeof ctl, 0, ctl}, d = {sizeof dat, 0, dat};
    int flags = 0;
    if (getmsg(fd, &c, &d, &flags) < 0 || (c.len <= 0 && d.len <= 0))
        return false;
    if (c.len < 8) {
        *type = 0;
        return true;
    }
    *type = ppp_be32(reinterpret_cast<uint8_t *>(ctl));
    *proto = ppp_be32(reinterpret_cast<uint8_t *>(ctl) + 4);
    printf("lm %s %x\n", type_name(*type), *proto);
    fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    const char *number = nullptr;
    uint8_t service = 'V';
    uint32_t framing = 1, quality = 1;
    int local = 0, remote = 0, keep = 0, timeout = 60, echo_interval = 0, echo_max = 0;
    std::vector<std::string> locals, peers;
    int c;
    while ((c = getopt(argc, argv, "+a:s:m:A:qL:P:e:w:t:")) != -1) {
        switch (c) {
        case 'a': number = optarg; break;
        case 's': service = static_cast<uint8_t>(optarg[0]); break;
        case 'm': framing = static_cast<uint32_t>(atoi(optarg)); break;
        case 'A': sscanf(optarg, "%d,%d", &local, &remote); break;
        case 'q': quality = 0x00020004; break;
        case 'L': locals.push_back(optarg); break;
        case 'P': peers.push_back(optarg); break;
        case 'e': sscanf(optarg, "%d,%d", &echo_interval, &echo_max); break;
        case 'w': keep = atoi(optarg); break;
        case 't': timeout = atoi(optarg); break;
        default: fprintf(stderr, "usage: see the source\n"); return 1;
        }
    }
    if (!number)
        return 1;
    alarm(static_cast<unsigned>(timeout + keep + 10));

    dp_name = "lcpdial";
    int pipe_fd = -1;
    l4_conn_ind co;
    int b = place_call(number, service, &pipe_fd, &co);
    printf("call connected, B channel %d\n", co.channel);
    fflush(stdout);

    if (ioctl(b, I_PUSH, "lcp") < 0)
        die("I_PUSH lcp");
    Bytes conf(sizeof(ppp_conf_t), 0);
    ppp_put32(conf.data() + 8, framing);
    for (size_t off : {12, 20, 24, 32, 40})
        ppp_put32(conf.data() + off, 1);
    ppp_put32(conf.data() + 36, quality);
    ppp_put32(conf.data() + 44, 1500);
    ppp_put32(conf.data() + 48, 1500);
    conf[96] = 0xFF;
    must(b, PPP_SET_CONF, conf, "PPP_SET_CONF");
    Bytes auth(PPP_SET_AUTH_SIZE, 0);
    ppp_put16(auth.data() + 2, static_cast<uint32_t>(local));
    ppp_put16(auth.data() + 4, static_cast<uint32_t>(remote));
    must(b, PPP_SET_AUTH, auth, "PPP_SET_AUTH");
    Bytes name(PPP_CONN_NAME_SIZE, 0);
    ppp_put16(name.data(), 6);
    memcpy(name.data() + 2, "lcpdia", 6);
    must(b, PPP_SET_CONN_NAME, name, "PPP_SET_CONN_NAME");
    for (auto &s : locals)
        must(b, SET_LOCAL_PASSWD, passwd(s), "SET_LOCAL_PASSWD");
    for (auto &s : peers)
        must(b, SET_PEER_PASSWD, passwd(s), "SET_PEER_PASSWD");
    if (echo_interval) {
        Bytes e(PPP_SET_ECHO_SIZE, 0);
        ppp_put32(e.data() + 4, static_cast<uint32_t>(echo_interval));
        ppp_put32(e.data() + 8, static_cast<uint32_t>(echo_max));
        must(b, PPP_SET_ECHO, e, "PPP_SET_ECHO");
    }
    Bytes ev(PPP_EVENT_SIZE, 0);
    ppp_put32(ev.data() + 4, PPP_PROTO_LCP);
    must(b, PPP_EVENT_OPEN, ev, "PPP_EVENT_OPEN");
    ppp_put32(ev.data() + 4, DEVICE);
    must(b, PPP_EVENT_UP, ev, "PPP_EVENT_UP");

    int rc = 1;
    time_t end = time(nullptr) + timeout;
    uint32_t type = 0, proto = 0;
    bool up = false, failed = false;
    while (time(nullptr) < end) {
        if (!next_lm(b, 1000, &type, &proto))
            continue;
        if (type == TL_UP && proto == PPP_PROTO_LCP) {
            up = true;
            rc = 0;
            break;
        }
        if (type == PPP_AUTH_FAILED || type == PPP_CONF_FAILED || type == PPP_LOOPBACK) {
            rc = type == PPP_AUTH_FAILED ? 2 : type == PPP_CONF_FAILED ? 3 : 4;
            failed = true;
        }
        if (failed && type == TL_FINISH)
            break;   // LCP went down after the failure
    }
    if (up) {
        time_t stop = time(nullptr) + keep;
        while (time(nullptr) < stop)
            if (next_lm(b, 1000, &type, &proto) && (type == TL_DOWN || type == REMOTE_DOWN) && proto != DEVICE)
                rc = 1;
    }
    Bytes stats(PPP_LCP_STATS_SIZE, 0);
    if (command(b, PPP_GET_LCP_STATS, stats) == 0)
        printf("stats echo_req_sent=%u echo_req_rcvd=%u echo_rep_sent=%u echo_rep_rcvd=%u state=%u\n",
               ppp_be32(stats.data() + 80), ppp_be32(stats.data() + 84), ppp_be32(stats.data() + 88),
               ppp_be32(stats.data() + 92), 0u);
    Bytes status(PPP_LINK_STATUS_SIZE, 0);
    if (command(b, PPP_GET_LINK_STATUS, status) == 0)
        printf("lcp state %u\n", status[3]);
    printf("exit %d\n", rc);
    fflush(stdout);
    // Closing LCP sends a Terminate-Request; then the call is cleared.
    ppp_put32(ev.data() + 4, PPP_PROTO_LCP);
    command(b, PPP_EVENT_CLOSE, ev);
    usleep(500000);
    close(b);
    close(pipe_fd);
    return rc;
}
