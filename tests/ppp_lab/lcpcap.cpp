// lcpcap: the frames of lcp's trace device as a capture file, link type
// 204 (PPP with direction), for tshark.  Runs until SIGTERM or SIGINT.
//
//   lcpcap FILE
#include <fcntl.h>
#include <poll.h>
#include <stropts.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "uts/common/sys/ppp_lcp.h"

namespace {

volatile sig_atomic_t stop = 0;
void on_signal(int) { stop = 1; }

void put32(FILE *f, uint32_t v) { fwrite(&v, 4, 1, f); }
void put16(FILE *f, uint16_t v) { fwrite(&v, 2, 1, f); }

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: lcpcap FILE\n");
        return 2;
    }
    int fd = open(LCP_TRACE_DEVICE, O_RDONLY);
    if (fd < 0) {
        fprintf(stderr, "lcpcap: %s: %s\n", LCP_TRACE_DEVICE, strerror(errno));
        return 1;
    }
    FILE *out = fopen(argv[1], "wb");
    if (out == nullptr) {
        fprintf(stderr, "lcpcap: %s: %s\n", argv[1], strerror(errno));
        return 1;
    }
    // The file header, in this host's order (the reader detects it).
    put32(out, 0xa1b2c3d4);
    put16(out, 2);
    put16(out, 4);
    put32(out, 0);
    put32(out, 0);
    put32(out, 65535);
    put32(out, 204);
    fflush(out);
    struct sigaction sa{};
    sa.sa_handler = on_signal;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    static uint8_t buf[8192];
    // After the signal, frames already traced are still written: read on
    // until the device has been quiet for a moment (a bounded number).
    for (int after_stop = 0; after_stop < 256;) {
        bool stopping = stop != 0;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) {
            if (stopping)
                break;
            continue;
        }
        // The host gone (a hang-up with nothing left to read) ends the trace.
        if ((p.revents & (POLLERR | POLLNVAL)) != 0 || (p.revents & (POLLHUP | POLLIN)) == POLLHUP)
            break;
        if (stopping)
            after_stop++;
        strbuf d{int(sizeof buf), 0, reinterpret_cast<char *>(buf)};
        int flags = 0;
        if (getmsg(fd, nullptr, &d, &flags) < 0 || d.len < int(sizeof(ppp_trace_hdr_t)))
            continue;
        // Frames only (M_DATA); commands and events are not PPP on the line.
        if (ppp_be32(buf) != 0)
            continue;
        uint32_t dir = ppp_be32(buf + 4);
        const uint8_t *frame = buf + sizeof(ppp_trace_hdr_t);
        uint32_t n = uint32_t(d.len) - uint32_t(sizeof(ppp_trace_hdr_t));
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        put32(out, uint32_t(ts.tv_sec));
        put32(out, uint32_t(ts.tv_nsec / 1000));
        put32(out, n + 1);
        put32(out, n + 1);
        uint8_t d0 = dir == PPP_TRACE_SENT ? 1 : 0;
        fwrite(&d0, 1, 1, out);
        fwrite(frame, 1, n, out);
        fflush(out);
    }
    fclose(out);
    return 0;
}
