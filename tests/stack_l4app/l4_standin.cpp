// Stand-in for the layer-4 module's FIFO side, to test l4send and l4recv
// without a stack below: the B channel is one end of a STREAMS pipe whose
// other end the stand-in serves.
//
//   l4_standin caller OUTFILE [ok|noack|refuse|badcode|silent]
//       makes the rendezvous FIFO, takes one connect request, prints it,
//       and (ok) confirms it, passes a B channel and writes what arrives on
//       it to OUTFILE, answering "ACK" to each message (noack: never
//       answers; silent: confirms but passes no descriptor and waits for
//       the caller to give up); refuse: hangs up without a confirmation;
//       badcode: answers with record code 1027.
//   l4_standin answerer INFILE [ok|longnumber|badcode|hangup]
//       waits for the listener FIFO, offers one call with l4_conn_in and a
//       B channel, sends INFILE in blocks of 80 bytes waiting for "ACK"
//       after each, then hangs the call's pipe up (ok); badcode: offers
//       record code 1030; longnumber: as ok, with a calling number that
//       fills all 54 bytes of its field; hangup: hangs the B channel up
//       after the first block without hanging up the call's pipe.
//
// Prints one "standin: ..." line per event; exits 0 when its side went as
// asked, 1 otherwise. Every wait is bounded (30 s).
#include "uts/common/sys/l4_fifo.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stropts.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int WAIT_MS = 30000;

[[noreturn]] void die(const char* what)
{
    fprintf(stdout, "standin: FAIL %s (errno %d %s)\n", what, errno, strerror(errno));
    fflush(stdout);
    exit(1);
}

void say(const std::string& s)
{
    fprintf(stdout, "standin: %s\n", s.c_str());
    fflush(stdout);
}

bool wait_in(int fd, int ms = WAIT_MS)
{
    struct pollfd p = {fd, POLLIN, 0};
    return poll(&p, 1, ms) > 0;
}

void put(int fd, const void* b, int len)
{
    struct strbuf d = {len, len, const_cast<char*>(static_cast<const char*>(b))};
    if (putmsg(fd, nullptr, &d, 0) < 0)
        die("putmsg");
}

// One data message; -1 at hang-up with nothing left.
int get(int fd, char* buf, int max)
{
    if (!wait_in(fd))
        die("no message in time");
    struct strbuf d = {max, 0, buf};
    int flags = 0;
    if (getmsg(fd, nullptr, &d, &flags) < 0)
        die("getmsg");
    if (d.len <= 0) {
        struct pollfd p = {fd, POLLIN, 0};
        if (poll(&p, 1, 0) > 0 && (p.revents & POLLHUP) && !(p.revents & POLLIN))
            return -1;
        return d.len < 0 ? 0 : d.len;
    }
    return d.len;
}

int caller(const char* out, const std::string& mode)
{
    int p[2];
    if (pipe(p) < 0)
        die("pipe");
    if (ioctl(p[1], I_PUSH, "connld") < 0)
        die("I_PUSH connld");
    unlink(L4_FIFO_RENDEZVOUS);
    int f = open(L4_FIFO_RENDEZVOUS, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (f < 0 || close(f) < 0)
        die("creat");
    if (fattach(p[1], L4_FIFO_RENDEZVOUS) < 0)
        die("fattach");
    say("ready");
    if (!wait_in(p[0]))
        die("no caller");
    struct strrecvfd r;
    if (ioctl(p[0], I_RECVFD, &r) < 0)
        die("I_RECVFD");
    int cp = r.fd;
    char buf[256];
    int n = get(cp, buf, sizeof buf);
    l4_conn_rq rq;
    l4_get_conn_rq(buf, n, &rq);
    char line[256];
    snprintf(line, sizeof line,
             "conn_rq len=%d code=%d number=%s service=%c ph_nai=%d profile=%d grouping=%d "
             "overlap=%d call_appear=%d pad=%d",
             n, l4_record_code(buf, n), rq.called_number, rq.service, rq.ph_nai, rq.profile,
             rq.grouping, rq.overlap, rq.call_appear, n >= 80 ? buf[59] | buf[77] | buf[78] | buf[79] : -1);
    say(line);
    if (mode == "refuse") {
        close(cp);
        say("refused");
        return 0;
    }
    l4_conn_ind co = {};
    co.code = mode == "badcode" ? 1027 : L4_CONN_CO;
    snprintf(co.number, sizeof co.number, "%s", rq.called_number);
    co.channel = 2;
    co.rate = 56;
    co.service = rq.service;
    co.conn_id = 3;
    co.ph_nai = 0;
    uint8_t rec[L4_CONN_CO_SIZE];
    int size = l4_put_conn_ind(co, rec);
    put(cp, rec, size);
    if (mode == "badcode") {
        wait_in(cp);
        return 0;
    }
    if (mode == "silent") {
        // The caller waits for a descriptor that never comes; it ends by
        // itself or when this pipe hangs up.
        struct pollfd w = {cp, POLLIN, 0};
        poll(&w, 1, WAIT_MS);
        say("caller gone");
        return 0;
    }
    int b[2];
    if (pipe(b) < 0)
        die("pipe b");
    if (ioctl(cp, I_SENDFD, b[1]) < 0)
        die("I_SENDFD");
    close(b[1]);
    FILE* o = fopen(out, "wb");
    if (o == nullptr)
        die("output file");
    int blocks = 0;
    for (;;) {
        char d[2048];
        int len = get(b[0], d, sizeof d);
        if (len < 0)
            break;
        fwrite(d, 1, size_t(len), o);
        blocks++;
        if (mode != "noack") {
            // A caller sending without acknowledgements may be gone already.
            struct strbuf a = {3, 3, const_cast<char*>("ACK")};
            if (putmsg(b[0], nullptr, &a, 0) < 0 && errno != EPIPE)
                die("putmsg ACK");
        }
    }
    fclose(o);
    snprintf(line, sizeof line, "b channel hung up after %d blocks", blocks);
    say(line);
    close(cp);
    return 0;
}

int answerer(const char* in, const std::string& mode)
{
    struct stat st;
    int tries = 0;
    while (lstat(L4_FIFO_LISTENER, &st) != 0 || !S_ISFIFO(st.st_mode)) {
        if (++tries > 300)
            die("no listener FIFO");
        usleep(100000);
    }
    int lp = open(L4_FIFO_LISTENER, O_WRONLY | O_NONBLOCK);
    if (lp < 0)
        die("open listener");
    l4_conn_ind ci = {};
    ci.code = mode == "badcode" ? L4_FAC_CO : L4_CONN_IN;
    snprintf(ci.number, sizeof ci.number, "%s",
             mode == "longnumber" ? "123456789012345678901234567890123456789012345678901234" : "5550001");
    ci.channel = 1;
    ci.rate = 64;
    ci.service = 'D';
    ci.destination_call_appearance = 0;
    ci.conn_id = 254;
    uint8_t rec[L4_CONN_CO_SIZE];
    int size = l4_put_conn_ind(ci, rec);
    put(lp, rec, size);
    if (mode == "badcode") {
        wait_in(lp);
        return 0;
    }
    int b[2];
    if (pipe(b) < 0)
        die("pipe b");
    if (ioctl(lp, I_SENDFD, b[1]) < 0)
        die("I_SENDFD");
    close(b[1]);
    say("offered");
    FILE* f = fopen(in, "rb");
    if (f == nullptr)
        die("input file");
    char blk[80];
    size_t n;
    int blocks = 0;
    while ((n = fread(blk, 1, sizeof blk, f)) > 0) {
        put(b[0], blk, int(n));
        blocks++;
        char a[16];
        int len = get(b[0], a, sizeof a);
        if (len != 3 || memcmp(a, "ACK", 3) != 0)
            die("no ACK");
        if (mode == "hangup") {
            close(b[0]);
            say("b channel closed");
            wait_in(lp);
            return 0;
        }
    }
    fclose(f);
    char line[64];
    snprintf(line, sizeof line, "sent %d blocks", blocks);
    say(line);
    // As the module does: the call's pipe goes first; a real B channel
    // does not hang up with it, so ours stays until the answerer is gone.
    close(lp);
    struct pollfd w = {b[0], POLLIN, 0};
    while (poll(&w, 1, WAIT_MS) > 0 && !(w.revents & POLLHUP)) {
        char d[64];
        if (get(b[0], d, sizeof d) < 0)
            break;
    }
    close(b[0]);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s caller|answerer FILE [mode]\n", argv[0]);
        return 2;
    }
    std::string mode = argc > 3 ? argv[3] : "ok";
    if (strcmp(argv[1], "caller") == 0)
        return caller(argv[2], mode);
    if (strcmp(argv[1], "answerer") == 0)
        return answerer(argv[2], mode);
    return 2;
}
