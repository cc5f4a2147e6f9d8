// Plays bcpppd's side of the security-card FIFOs for the tests:
//   secpeer request CHALLENGE REF LINK   one token request to secured; prints
//                                        "hangup=1" once secured has closed
//                                        the connection (bounded: 10 s)
//   secpeer empty                        a connection closed without a request
//   secpeer serve N SECS                 serves the reply FIFO; prints each of
//                                        up to N replies within SECS seconds
//                                        as "reply ref=.. link=.. proto=..
//                                        peer=.. token=.."
#include <fcntl.h>
#include <poll.h>
#include <stropts.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "uts/common/sys/sec_token.h"

namespace {

int64_t now_ms()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

int open_request()
{
    int fd = open(SEC_FIFO_TO_SECD, O_RDWR | O_NOFOLLOW);
    struct stat st;
    if (fd < 0 || lstat(SEC_FIFO_TO_SECD, &st) != 0 || !S_ISFIFO(st.st_mode)) {
        printf("open=0\n");
        exit(1);
    }
    return fd;
}

int request(const char *chall, uint32_t ref, uint32_t link)
{
    int fd = open_request();
    uint8_t m[SEC_TOKEN_MSG_SIZE] = {};
    sec_put32(m + SEC_MSG_TYPE, 11);
    size_t n = strlen(chall) > SEC_STR_MAX ? SEC_STR_MAX : strlen(chall);
    m[SEC_MSG_CHALL_LEN] = uint8_t(n);
    memcpy(m + SEC_MSG_CHALL, chall, n);
    sec_put32(m + SEC_MSG_PATH_REF, ref);
    sec_put32(m + SEC_MSG_LINK, link);
    struct strbuf data = {int(sizeof m), int(sizeof m), reinterpret_cast<char *>(m)};
    if (putmsg(fd, nullptr, &data, 0) < 0) {
        printf("sent=0\n");
        return 1;
    }
    printf("sent=1\n");
    struct pollfd p = {fd, POLLHUP, 0};
    int r = poll(&p, 1, 10000);
    printf("hangup=%d\n", r == 1 && (p.revents & POLLHUP) ? 1 : 0);
    close(fd);
    return 0;
}

int serve(int n, int secs)
{
    int p[2];
    if (pipe(p) < 0 || ioctl(p[1], I_PUSH, "connld") < 0)
        return 1;
    unlink(SEC_FIFO_FROM_SECD);
    int f = open(SEC_FIFO_FROM_SECD, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (f < 0 || close(f) < 0 || fattach(p[1], SEC_FIFO_FROM_SECD) < 0)
        return 1;
    printf("serving=1\n");
    fflush(stdout);
    const int64_t end = now_ms() + int64_t(secs) * 1000;
    for (int got = 0; got < n;) {
        int64_t left = end - now_ms();
        if (left <= 0)
            break;
        struct pollfd a = {p[0], POLLIN, 0};
        if (poll(&a, 1, int(left)) != 1)
            continue;
        struct strrecvfd r;
        if (ioctl(p[0], I_RECVFD, &r) < 0)
            break;
        uint8_t m[SEC_TOKEN_MSG_SIZE] = {};
        struct strbuf data = {int(sizeof m), 0, reinterpret_cast<char *>(m)};
        int flags = 0;
        struct pollfd q = {r.fd, POLLIN, 0};
        if (poll(&q, 1, 5000) == 1 && getmsg(r.fd, nullptr, &data, &flags) >= 0) {
            printf("reply ref=%x link=%u proto=%x peer=%.*s token=%.*s\n",
                   sec_get32(m + SEC_MSG_PATH_REF), sec_get32(m + SEC_MSG_LINK),
                   sec_get32(m + SEC_MSG_PAP_PROTO), int(m[SEC_MSG_PEER_ID_LEN]),
                   reinterpret_cast<char *>(m + SEC_MSG_PEER_ID), int(m[SEC_MSG_TOKEN_LEN]),
                   reinterpret_cast<char *>(m + SEC_MSG_TOKEN));
            fflush(stdout);
            ++got;
        }
        close(r.fd);
    }
    unlink(SEC_FIFO_FROM_SECD);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc == 5 && strcmp(argv[1], "request") == 0)
        return request(argv[2], uint32_t(strtoul(argv[3], nullptr, 0)),
                       uint32_t(strtoul(argv[4], nullptr, 0)));
    if (argc == 2 && strcmp(argv[1], "empty") == 0) {
        close(open_request());
        return 0;
    }
    if (argc == 4 && strcmp(argv[1], "serve") == 0)
        return serve(atoi(argv[2]), atoi(argv[3]));
    fprintf(stderr, "usage: secpeer request CHALLENGE REF LINK | empty | serve N SECS\n");
    return 2;
}
