// udpload: UDP traffic at a set rate and its counter, for the lab's tests of
// links added and dropped by load.
//
//   udpload send ADDR PORT RATE SECS [SIZE]
//       datagrams of SIZE bytes (default 1000) carrying RATE bytes a second,
//       for SECS seconds (or until killed); the schedule follows the clock,
//       and a sender that fell behind (a loaded machine) does not burst to
//       catch up.  Prints "sent=N failed=N" at the end.
//   udpload sink PORT FILE SECS
//       counts the bytes received; every 100 ms FILE is replaced by one line
//       "BYTES SECONDS" (the count and the monotonic clock), for SECS
//       seconds.  Prints "listening" once bound.
//   udpload rate FILE WINDOW
//       the rate the sink's FILE shows over the next WINDOW seconds, from
//       the sink's own clock: prints "rate=BITS_PER_SECOND".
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
#include <string>

namespace {

double now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void pause_for(double secs)
{
    if (secs <= 0)
        return;
    timespec ts{};
    ts.tv_sec = time_t(secs);
    ts.tv_nsec = long((secs - double(ts.tv_sec)) * 1e9);
    while (nanosleep(&ts, &ts) < 0 && errno == EINTR) {
    }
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
    fprintf(stderr,
            "usage: udpload send ADDR PORT RATE SECS [SIZE] | udpload sink PORT FILE SECS |"
            " udpload rate FILE WINDOW\n");
    return 2;
}

int do_send(const char *addr, long port, long rate, long secs, long size)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(uint16_t(port));
    if (inet_pton(AF_INET, addr, &to.sin_addr) != 1)
        return usage();
    int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0 || connect(s, reinterpret_cast<sockaddr *>(&to), sizeof to) < 0) {
        fprintf(stderr, "udpload: %s: %s\n", addr, strerror(errno));
        return 1;
    }
    static char buf[1472];
    memset(buf, 'u', sizeof buf);
    const double gap = double(size) / double(rate);
    unsigned long sent = 0, failed = 0;
    const double end = now() + double(secs);
    double next = now();
    for (;;) {
        double t = now();
        if (t >= end)
            break;
        if (t < next) {
            pause_for(next - t < 0.05 ? next - t : 0.05);
            continue;
        }
        if (send(s, buf, size_t(size), 0) == size)
            sent++;
        else
            failed++;  // the local queue is full: the path carries less
        next += gap;
        if (next < t - 0.2)
            next = t;  // fell behind: go on from now, without a burst
    }
    printf("sent=%lu failed=%lu\n", sent, failed);
    return 0;
}

bool write_count(const std::string &file, unsigned long long bytes)
{
    std::string tmp = file + ".tmp";
    FILE *f = fopen(tmp.c_str(), "w");
    if (!f)
        return false;
    fprintf(f, "%llu %.6f\n", bytes, now());
    if (fclose(f) != 0)
        return false;
    return rename(tmp.c_str(), file.c_str()) == 0;
}

int do_sink(long port, const char *file, long secs)
{
    int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in me{};
    me.sin_family = AF_INET;
    me.sin_port = htons(uint16_t(port));
    int big = 1 << 20;
    setsockopt(s, SOL_SOCKET, SO_RCVBUF, &big, sizeof big);
    if (s < 0 || bind(s, reinterpret_cast<sockaddr *>(&me), sizeof me) < 0) {
        fprintf(stderr, "udpload: port %ld: %s\n", port, strerror(errno));
        return 1;
    }
    if (!write_count(file, 0)) {
        fprintf(stderr, "udpload: %s: %s\n", file, strerror(errno));
        return 1;
    }
    printf("listening\n");
    fflush(stdout);
    static char buf[2048];
    unsigned long long bytes = 0;
    const double stop = now() + double(secs);
    double written = now();
    pollfd p{s, POLLIN, 0};
    for (;;) {
        double t = now();
        if (t >= stop)
            break;
        if (t - written >= 0.1) {
            write_count(file, bytes);
            written = t;
        }
        if (poll(&p, 1, 50) <= 0)
            continue;
        ssize_t n;
        while ((n = recv(s, buf, sizeof buf, MSG_DONTWAIT)) >= 0)
            bytes += static_cast<unsigned long long>(n);
    }
    write_count(file, bytes);
    printf("received=%llu\n", bytes);
    return 0;
}

bool read_count(const char *file, unsigned long long *bytes, double *at)
{
    FILE *f = fopen(file, "r");
    if (!f)
        return false;
    bool ok = fscanf(f, "%llu %lf", bytes, at) == 2;
    fclose(f);
    return ok;
}

int do_rate(const char *file, long window)
{
    unsigned long long b0 = 0, b1 = 0;
    double t0 = 0, t1 = 0;
    if (!read_count(file, &b0, &t0)) {
        fprintf(stderr, "udpload: %s: no count\n", file);
        return 1;
    }
    pause_for(double(window));
    if (!read_count(file, &b1, &t1) || t1 <= t0 || b1 < b0) {
        fprintf(stderr, "udpload: %s: the sink did not go on\n", file);
        return 1;
    }
    printf("rate=%.0f\n", double(b1 - b0) * 8.0 / (t1 - t0));
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    long port = 0, rate = 0, secs = 0, size = 1000;
    if (argc >= 6 && argc <= 7 && !strcmp(argv[1], "send") && number(argv[3], 1, 65535, &port) &&
        number(argv[4], 1, 100000000, &rate) && number(argv[5], 1, 3600, &secs) &&
        (argc == 6 || number(argv[6], 1, 1472, &size)))
        return do_send(argv[2], port, rate, secs, size);
    if (argc == 5 && !strcmp(argv[1], "sink") && number(argv[2], 1, 65535, &port) &&
        number(argv[4], 1, 3600, &secs))
        return do_sink(port, argv[3], secs);
    if (argc == 4 && !strcmp(argv[1], "rate") && number(argv[3], 1, 600, &secs))
        return do_rate(argv[2], secs);
    return usage();
}
