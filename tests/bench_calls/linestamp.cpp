// linestamp: copies standard input to standard output, each line preceded
// by the time it was read (seconds since the epoch, microseconds) and a
// space.  The call benchmark puts it on the tools' output: one read and one
// write per burst of lines, so that the stamping itself takes little of the
// machine the calls are timed on.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <unistd.h>

namespace {

bool write_all(const std::string &s)
{
    size_t off = 0;
    while (off < s.size()) {
        ssize_t n = write(1, s.data() + off, s.size() - off);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        off += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

int main()
{
    char buf[4096];
    std::string line, out;
    for (;;) {
        ssize_t n = read(0, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        struct timespec ts;
        clock_gettime(CLOCK_REALTIME, &ts);
        char when[32];
        snprintf(when, sizeof when, "%lld.%06ld ", static_cast<long long>(ts.tv_sec),
                 ts.tv_nsec / 1000);
        out.clear();
        for (ssize_t i = 0; i < n; i++) {
            if (line.empty())
                line = when;
            line += buf[i];
            if (buf[i] == '\n') {
                out += line;
                line.clear();
            }
        }
        if (!write_all(out))
            return 1;
    }
    if (!line.empty())
        return write_all(line + "\n") ? 0 : 1;
    return 0;
}
