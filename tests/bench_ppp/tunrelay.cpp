// tunrelay: the benchmark's reference path, a bare relay between two TUN
// devices: NAME0 in this network namespace, NAME1 in the one of NETNS
// (a file such as /run/netns/x); every packet read from one is written to
// the other.  Prints "ready" once both exist; runs until SIGTERM.
//
//   tunrelay NAME0 NETNS NAME1
#include <fcntl.h>
#include <linux/if_tun.h>
#include <net/if.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

int make_tun(const char *name)
{
    int fd = open("/dev/net/tun", O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return -1;
    ifreq ifr{};
    ifr.ifr_flags = IFF_TUN | IFF_NO_PI;
    snprintf(ifr.ifr_name, sizeof ifr.ifr_name, "%s", name);
    if (ioctl(fd, TUNSETIFF, &ifr) < 0) {
        close(fd);
        return -1;
    }
    return fd;
}

volatile sig_atomic_t stop = 0;
void on_signal(int) { stop = 1; }

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: tunrelay NAME0 NETNS NAME1\n");
        return 2;
    }
    int a = make_tun(argv[1]);
    int ns = open(argv[2], O_RDONLY | O_CLOEXEC);
    if (a < 0 || ns < 0 || setns(ns, CLONE_NEWNET) < 0) {
        fprintf(stderr, "tunrelay: %s\n", strerror(errno));
        return 1;
    }
    int b = make_tun(argv[3]);
    if (b < 0) {
        fprintf(stderr, "tunrelay: %s: %s\n", argv[3], strerror(errno));
        return 1;
    }
    struct sigaction sa{};
    sa.sa_handler = on_signal;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    printf("ready\n");
    fflush(stdout);
    static char buf[65536];
    pollfd p[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
    while (!stop) {
        if (poll(p, 2, 200) <= 0)
            continue;
        for (int i = 0; i < 2; i++) {
            if (!(p[i].revents & POLLIN))
                continue;
            ssize_t n = read(p[i].fd, buf, sizeof buf);
            if (n > 0 && write(p[1 - i].fd, buf, size_t(n)) < 0 && errno != EAGAIN)
                perror("tunrelay: write");
        }
    }
    return 0;
}
