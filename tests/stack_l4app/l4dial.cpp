// l4dial: a test caller for the layer-4 module, for what l4send does not
// do: dial by overlap sending, and send on the B channel as soon as it
// arrives (no pause), with or without waiting for each acknowledgement.
//
//   l4dial [-o] [-i IFACE] [-s LETTER] [-n BLOCKS] [-N] [-t SECS] [-h SECS] NUMBER
//     -o         overlap sending (the number follows the set-up)
//     -i IFACE   physical interface, -1 any (default)
//     -s LETTER  service letter (default D)
//     -n BLOCKS  once connected, send BLOCKS blocks of 80 bytes at once
//     -N         send them all before reading any acknowledgement
//     -t SECS    bound of every wait (default 20)
//     -h SECS    hold the call this long once connected (default 0), or
//                until the far end clears it or SIGTERM comes
//
// Prints one "l4dial: ..." line per event ("requested", "confirm channel=C
// rate=R", "b-channel", "sent K", "ack K", "acks=A of B", "hangup"); exit
// closes the pipe, which clears the call. Exit: 0 connected (and, with -n,
// every block acknowledged); 1 failure; 2 usage; 3 a wait timed out; 4 the
// pipe hung up without a confirmation.
#include "uts/common/sys/l4_fifo.h"

#include <cerrno>
#include <cstdarg>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stropts.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int wait_ms = 20000;

void say(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void say(const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    printf("l4dial: ");
    vprintf(fmt, ap);
    printf("\n");
    fflush(stdout);
    va_end(ap);
}

[[noreturn]] void die(int code, const char* what)
{
    say("FAIL %s (errno %d %s)", what, errno, strerror(errno));
    exit(code);
}

[[noreturn]] void usage()
{
    fprintf(stderr,
            "usage: l4dial [-o] [-i IFACE] [-s LETTER] [-n BLOCKS] [-N] [-t SECS] [-h SECS] NUMBER\n");
    exit(2);
}

// Waits for input (or hang-up) on fd; 1 readable, 0 hung up, -1 timed out.
int await(int fd)
{
    struct pollfd p = {fd, POLLIN, 0};
    int r = poll(&p, 1, wait_ms);
    if (r < 0)
        die(1, "poll");
    if (r == 0)
        return -1;
    return (p.revents & POLLIN) ? 1 : 0;
}

bool read_ack(int b_fd)
{
    if (await(b_fd) != 1)
        return false;
    char buf[128];
    struct strbuf d = {int(sizeof buf), 0, buf};
    int flags = 0;
    return getmsg(b_fd, nullptr, &d, &flags) >= 0 && d.len > 0;
}

}  // namespace

int main(int argc, char** argv)
{
    signal(SIGPIPE, SIG_IGN);
    int overlap = 0, iface = -1, blocks = 0, hold_s = 0;
    bool noack = false;
    uint8_t service = 'D';
    int c;
    while ((c = getopt(argc, argv, "+oi:s:n:Nt:h:")) != -1) {
        switch (c) {
        case 'o': overlap = 1; break;
        case 'i': iface = atoi(optarg); break;
        case 's': service = uint8_t(optarg[0]); break;
        case 'n': blocks = atoi(optarg); break;
        case 'N': noack = true; break;
        case 't': wait_ms = atoi(optarg) * 1000; break;
        case 'h': hold_s = atoi(optarg); break;
        default: usage();
        }
    }
    if (optind + 1 != argc)
        usage();

    int pipe_fd = open(L4_FIFO_RENDEZVOUS, O_RDWR | O_NOFOLLOW);
    if (pipe_fd < 0)
        die(1, "open " L4_FIFO_RENDEZVOUS);
    l4_conn_rq rq;
    memset(&rq, 0, sizeof rq);
    snprintf(rq.called_number, sizeof rq.called_number, "%s", argv[optind]);
    rq.service = service;
    rq.ph_nai = iface;
    rq.profile = -1;
    rq.grouping = 1;
    rq.overlap = overlap;
    uint8_t rec[L4_CONN_RQ_SIZE];
    l4_put_conn_rq(rq, rec);
    struct strbuf data = {L4_CONN_RQ_SIZE, L4_CONN_RQ_SIZE, reinterpret_cast<char*>(rec)};
    if (putmsg(pipe_fd, nullptr, &data, 0) < 0)
        die(1, "putmsg l4_conn_rq");
    say("requested %s%s", argv[optind], overlap ? " by overlap sending" : "");

    int r = await(pipe_fd);
    if (r < 0)
        die(3, "no confirmation");
    uint8_t buf[256];
    struct strbuf in = {int(sizeof buf), 0, reinterpret_cast<char*>(buf)};
    int flags = 0;
    if (r == 0 || getmsg(pipe_fd, nullptr, &in, &flags) < 0 || in.len <= 0) {
        say("hangup");
        return 4;
    }
    l4_conn_ind co;
    l4_get_conn_ind(buf, in.len, &co);
    if (co.code != L4_CONN_CO)
        die(1, "not a connect confirmation");
    say("confirm channel=%d rate=%d", co.channel, co.rate);
    if (await(pipe_fd) != 1)
        die(3, "no B channel");
    struct strrecvfd fd;
    memset(&fd, 0, sizeof fd);
    if (ioctl(pipe_fd, I_RECVFD, &fd) < 0)
        die(1, "I_RECVFD");
    say("b-channel");

    char block[80];
    int acks = 0;
    for (int k = 1; k <= blocks; ++k) {
        memset(block, 'a' + (k - 1) % 26, sizeof block);
        struct strbuf d = {int(sizeof block), int(sizeof block), block};
        if (putmsg(fd.fd, nullptr, &d, 0) < 0)
            die(1, "putmsg block");
        say("sent %d", k);
        if (!noack) {
            if (!read_ack(fd.fd))
                break;
            say("ack %d", ++acks);
        }
    }
    if (noack)
        while (acks < blocks && read_ack(fd.fd))
            say("ack %d", ++acks);
    if (blocks > 0) {
        say("acks=%d of %d", acks, blocks);
        if (acks < blocks)
            return 3;
    }
    if (hold_s > 0) {
        struct pollfd p = {pipe_fd, POLLIN, 0};
        if (poll(&p, 1, hold_s * 1000) > 0)
            say("hangup");
    }
    return 0;
}
