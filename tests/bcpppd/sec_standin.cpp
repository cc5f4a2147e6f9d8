// Stand-ins for the security-card side of bcpppd's tests.
//   sec_standin serve TOKEN [ANSWERS]  lcp's security-server mode on (every
//       PAP request gets a challenge), "/tmp/.fifo.to.secd" served: each
//       request is printed and, for the first ANSWERS (default 1), the
//       token is sent back on "/tmp/.fifo.from.secd" as an operator would.
//       Ends on SIGTERM or after 60 seconds.
//   sec_standin server-mode   only lcp's security-server mode on.
//   sec_standin reply REF LINK TOKEN   one reply, as the operator tool sends
//       it; waits (bounded) until the daemon has read it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stropts.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "uts/common/sys/ppp_lcp.h"
#include "uts/common/sys/sec_token.h"

namespace {

volatile sig_atomic_t stop = 0;

void on_term(int) { stop = 1; }

int send_reply(uint32_t ref, uint32_t link, const char *token)
{
    sec_token_msg_t m{};
    sec_put32(m.b + SEC_MSG_PAP_PROTO, PPP_PROTO_PAP);
    m.b[SEC_MSG_PEER_ID_LEN] = 5;
    memcpy(m.b + SEC_MSG_PEER_ID, "siteA", 5);
    size_t n = strnlen(token, SEC_STR_MAX - 1);
    m.b[SEC_MSG_TOKEN_LEN] = uint8_t(n);
    memcpy(m.b + SEC_MSG_TOKEN, token, n);
    sec_put32(m.b + SEC_MSG_PATH_REF, ref);
    sec_put32(m.b + SEC_MSG_LINK, link);
    int fd = open(SEC_FIFO_FROM_SECD, O_RDWR | O_NOFOLLOW);
    if (fd < 0) {
        perror("sec_standin: open " SEC_FIFO_FROM_SECD);
        return 1;
    }
    strbuf d = {int(sizeof m.b), int(sizeof m.b), reinterpret_cast<char *>(m.b)};
    if (putmsg(fd, nullptr, &d, 0) < 0) {
        perror("sec_standin: putmsg");
        close(fd);
        return 1;
    }
    // The daemon closes its end once it has read the reply (or refused it).
    pollfd p = {fd, POLLHUP, 0};
    poll(&p, 1, 10000);
    close(fd);
    return 0;
}

// lcp's security-server mode is module-wide and stays on.
int server_mode()
{
    int l[2];
    if (pipe(l) < 0 || ioctl(l[0], I_PUSH, "lcp") < 0) {
        perror("sec_standin: lcp");
        return 1;
    }
    strioctl io{};
    io.ic_cmd = SET_SEC_SERVER;
    if (ioctl(l[0], I_STR, &io) < 0) {
        perror("sec_standin: SET_SEC_SERVER");
        return 1;
    }
    close(l[0]);
    close(l[1]);
    return 0;
}

int serve(const char *token, int answers)
{
    if (server_mode() != 0)
        return 1;
    int p[2];
    if (pipe(p) < 0 || ioctl(p[1], I_PUSH, "connld") < 0) {
        perror("sec_standin: pipe");
        return 1;
    }
    unlink(SEC_FIFO_TO_SECD);
    int f = open(SEC_FIFO_TO_SECD, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
    if (f < 0 || close(f) < 0 || fattach(p[1], SEC_FIFO_TO_SECD) < 0) {
        perror("sec_standin: fattach");
        return 1;
    }
    printf("ready\n");
    fflush(stdout);
    time_t end = time(nullptr) + 60;
    int served = 0;
    while (!stop && time(nullptr) < end) {
        pollfd pf = {p[0], POLLIN, 0};
        if (poll(&pf, 1, 200) <= 0)
            continue;
        strrecvfd r{};
        if (ioctl(p[0], I_RECVFD, &r) < 0)
            continue;
        sec_token_msg_t m{};
        strbuf d = {int(sizeof m.b), 0, reinterpret_cast<char *>(m.b)};
        int flags = 0;
        int got = getmsg(r.fd, nullptr, &d, &flags);
        close(r.fd);
        if (got < 0)
            continue;
        uint32_t ref = sec_get32(m.b + SEC_MSG_PATH_REF), link = sec_get32(m.b + SEC_MSG_LINK);
        printf("request len=%d type=%u ref=%x link=%u challenge=%.*s\n", d.len, sec_get32(m.b), ref, link,
               int(m.b[SEC_MSG_CHALL_LEN]), reinterpret_cast<const char *>(m.b + SEC_MSG_CHALL));
        fflush(stdout);
        if (served++ < answers)
            send_reply(ref, link, token);
    }
    unlink(SEC_FIFO_TO_SECD);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    signal(SIGTERM, on_term);
    if (argc == 2 && strcmp(argv[1], "server-mode") == 0)
        return server_mode();
    if (argc >= 3 && strcmp(argv[1], "serve") == 0)
        return serve(argv[2], argc >= 4 ? atoi(argv[3]) : 1);
    if (argc == 5 && strcmp(argv[1], "reply") == 0)
        return send_reply(uint32_t(strtoul(argv[2], nullptr, 16)), uint32_t(strtoul(argv[3], nullptr, 10)), argv[4]);
    fprintf(stderr, "usage: sec_standin serve TOKEN [ANSWERS] | server-mode | reply REF LINK TOKEN\n");
    return 2;
}
