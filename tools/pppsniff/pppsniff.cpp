// pppsniff: one decoded line per frame any lcp link sends or receives,
// read from the trace device; operands limit it to the named links.
#include "ppp_decode.h"

#include <fcntl.h>
#include <poll.h>
#include <stropts.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

void usage(const char *prog)
{
    fprintf(stderr, "Usage: %s  [-x]  [List of ppp connection name ...] \n", prog);
    exit(1);
}

void flush(const pppsniff::Output &o)
{
    if (!o.err.empty()) {
        fputs(o.err.c_str(), stderr);
        fflush(stderr);
    }
    fwrite(o.out.data(), 1, o.out.size(), stdout);
    fflush(stdout);
}

void handle(const uint8_t *m, int n, const pppsniff::Settings &s)
{
    char stamp[9] = "";
    time_t now = time(nullptr);
    struct tm tmv;
    if (!localtime_r(&now, &tmv) || strftime(stamp, sizeof stamp, "%X", &tmv) == 0)
        stamp[0] = '\0';
    pppsniff::Output o;
    pppsniff::handle(m, n, s, stamp, o);
    flush(o);
}

}  // namespace

int main(int argc, char **argv)
{
    pppsniff::Settings s;
    int ch;
    opterr = 0;   // the usage text says it all
    while ((ch = getopt(argc, argv, "~x")) != -1) {
        if (ch == 'x')
            s.xdump = true;
        else if (ch == '~')
            s.msgdump = true;
        else
            usage(argv[0]);
    }
    s.names.assign(argv + optind, argv + argc);
    int fd = open("/dev/lcp", O_RDONLY);
    if (fd < 0) {
        perror("/dev/lcp");
        return 1;
    }
    static uint8_t buf[pppsniff::READ_BUF_LEN];
    bool remainder = false;   // the rest of a message too big for buf
    for (;;) {
        struct strbuf data;
        data.maxlen = sizeof buf;
        data.len = 0;
        data.buf = reinterpret_cast<char *>(buf);
        int flags = 0;
        int r = getmsg(fd, nullptr, &data, &flags);
        if (r < 0) {
            perror("getmsg");
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return 1;
        }
        // Nothing read: a hang-up (the host gone) if nothing is left to
        // come, else an empty message.
        if (data.len <= 0) {
            struct pollfd p = {fd, POLLIN, 0};
            if (poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLIN)) == POLLHUP) {
                fputs("pppsniff: /dev/lcp hung up\n", stderr);
                return 1;
            }
        }
        // What getmsg leaves of a message too big for buf comes with the
        // next calls: not a message of its own, dropped.
        bool was_remainder = remainder;
        remainder = (r & MOREDATA) != 0;
        if (!was_remainder)
            handle(buf, data.len, s);
    }
}
