// ipflood: a one-way UDP flood and its counter, for the benchmark's
// packets per second.  The sender writes datagrams as fast as it can for a
// while; whatever a path cannot carry is dropped on the way (a TUN queue
// that is full), so the counter on the far side sees the path's rate.
//
//   ipflood send ADDR PORT SECS [SIZE]   prints "sent=N failed=N"
//   ipflood sink PORT SECS               prints "received=N secs=T pps=R"
//
// The sink prints "listening" once bound, counts from its first datagram
// and stops after a second without one (or SECS after it started); T is
// the time from the first datagram to the last, R the datagrams after the
// first over T.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

bool number(const char *s, long lo, long hi, long *out)
{
    char *end = nullptr;
    errno = 0;
    long v = strtol(s, &end, 10);
    if (errno || end == s || *end || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

int usage()
{
    fprintf(stderr, "usage: ipflood send ADDR PORT SECS [SIZE] | ipflood sink PORT SECS\n");
    return 2;
}

int do_send(const char *addr, long port, long secs, long size)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(uint16_t(port));
    if (inet_pton(AF_INET, addr, &to.sin_addr) != 1)
        return usage();
    int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0 || connect(s, reinterpret_cast<sockaddr *>(&to), sizeof to) < 0) {
        fprintf(stderr, "ipflood: %s: %s\n", addr, strerror(errno));
        return 1;
    }
    static char buf[1500];
    memset(buf, 'x', sizeof buf);
    unsigned long sent = 0, failed = 0;
    double end = now() + double(secs);
    // the clock read once every 64 datagrams: the loop is the sender's rate
    while ((sent + failed) % 64 || now() < end) {
        if (send(s, buf, size_t(size), 0) == size)
            sent++;
        else
            failed++;  // ENOBUFS and the like: the local queue is full
    }
    printf("sent=%lu failed=%lu\n", sent, failed);
    return 0;
}

int do_sink(long port, long secs)
{
    int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in me{};
    me.sin_family = AF_INET;
    me.sin_port = htons(uint16_t(port));
    int big = 4 << 20;
    setsockopt(s, SOL_SOCKET, SO_RCVBUF, &big, sizeof big);
    if (s < 0 || bind(s, reinterpret_cast<sockaddr *>(&me), sizeof me) < 0) {
        fprintf(stderr, "ipflood: port %ld: %s\n", port, strerror(errno));
        return 1;
    }
    printf("listening\n");
    fflush(stdout);
    static char buf[2048];
    unsigned long got = 0;
    double first = 0, last = 0, stop = now() + double(secs);
    pollfd p{s, POLLIN, 0};
    for (;;) {
        double t = now();
        if (t >= stop || (got && t - last >= 1.0))
            break;
        if (poll(&p, 1, 100) <= 0)
            continue;
        while (recv(s, buf, sizeof buf, MSG_DONTWAIT) >= 0) {
            last = now();
            if (!got++)
                first = last;
        }
    }
    double span = last - first;
    printf("received=%lu secs=%.3f pps=%.0f\n", got, span, got > 1 && span > 0 ? double(got - 1) / span : 0.0);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    long port = 0, secs = 0, size = 64;
    if (argc >= 5 && argc <= 6 && !strcmp(argv[1], "send") && number(argv[3], 1, 65535, &port) &&
        number(argv[4], 1, 3600, &secs) && (argc == 5 || number(argv[5], 1, 1472, &size)))
        return do_send(argv[2], port, secs, size);
    if (argc == 4 && !strcmp(argv[1], "sink") && number(argv[2], 1, 65535, &port) &&
        number(argv[3], 1, 3600, &secs))
        return do_sink(port, secs);
    return usage();
}
