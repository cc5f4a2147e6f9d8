// Round trips per second of a small message: through the echo driver of
// streamhost (putmsg, getmsg), and through a plain Unix socket pair to an
// echoing child process, in the same run.  Prints both and their ratio.
//   bench_streams [round-trips-per-run]
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <stropts.h>
#include <sys/socket.h>

#include "host_runner.h"
#include "sh_test_util.h"

using namespace shtest;

namespace {

constexpr int kMsg = 64;

double streams_rate(int fd, int n)
{
    char buf[kMsg] = {1};
    char in[256];
    struct strbuf d = {0, kMsg, buf};
    struct strbuf r = {sizeof in, 0, in};
    int64_t t0 = now_ms();
    for (int i = 0; i < n; i++) {
        int flags = 0;
        if (putmsg(fd, nullptr, &d, 0) < 0 || getmsg(fd, nullptr, &r, &flags) < 0 || r.len != kMsg) {
            perror("bench_streams: echo");
            exit(1);
        }
    }
    int64_t ms = now_ms() - t0;
    return n * 1000.0 / static_cast<double>(ms > 0 ? ms : 1);
}

double socketpair_rate(int fd, int n)
{
    char buf[kMsg] = {1};
    char in[256];
    int64_t t0 = now_ms();
    for (int i = 0; i < n; i++)
        if (write(fd, buf, kMsg) != kMsg || read(fd, in, sizeof in) != kMsg) {
            perror("bench_streams: socketpair");
            exit(1);
        }
    int64_t ms = now_ms() - t0;
    return n * 1000.0 / static_cast<double>(ms > 0 ? ms : 1);
}

} // namespace

int main(int argc, char **argv)
{
    int n = argc > 1 ? atoi(argv[1]) : 20000;
    if (n <= 0)
        n = 20000;
    HostRunner host;
    if (!host.start()) {
        fprintf(stderr, "bench_streams: no streamhost\n");
        return 1;
    }
    int e = open(dev("/dev/echo").c_str(), O_RDWR);
    if (e < 0) {
        perror("bench_streams: open echo");
        return 1;
    }
    int sv[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, sv) < 0)
        return 1;
    Child echo = spawn([&] {
        close(sv[0]);
        char b[256];
        for (;;) {
            ssize_t k = read(sv[1], b, sizeof b);
            if (k <= 0 || write(sv[1], b, k) != k)
                return 0;
        }
    });
    close(sv[1]);
    streams_rate(e, n / 10);  // warm up both
    socketpair_rate(sv[0], n / 10);
    double best_s = 0, best_p = 0;
    for (int run = 0; run < 3; run++) {
        double s = streams_rate(e, n), p = socketpair_rate(sv[0], n);
        best_s = s > best_s ? s : best_s;
        best_p = p > best_p ? p : best_p;
    }
    printf("message size                  %d bytes, %d round trips per run, best of 3\n", kMsg, n);
    printf("streams echo driver           %.0f round trips/s\n", best_s);
    printf("unix socketpair echo process  %.0f round trips/s\n", best_p);
    printf("ratio streams/socketpair      %.2f\n", best_s / best_p);
    close(sv[0]);
    echo.wait(5000);
    close(e);
    return 0;
}
