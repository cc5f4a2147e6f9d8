// One fuzz input against isdnsim's readers of outside input in the
// running network: the packets of a connection (HELLO, activation,
// D-channel frames into libpri, B-channel data) and the lines of the
// control socket, with the network's real state behind them (a plan of
// several kinds of port, libpri on the D channels).
//
// Input: items {kind, length (2 bytes), bytes}; kind % 4: 0 a control
// line, 1 and 2 a packet on connection 1 or 2, 3 a connection ends (first
// byte: which).  Invariants are checked with abort().
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "bchan.h"
#include "items.h"
#include "sim.h"

namespace isdnsim {
extern FILE *g_log;
}

using namespace isdnsim;

namespace {

[[noreturn]] void fail(const char *what)
{
    fprintf(stderr, "isdnsim: %s\n", what);
    abort();
}

const char kPlan[] =
    "A0 1000 1001\n"
    "A1 network=ni2 ptp 2000\n"
    "B0 network=dms100 3000\n"
    "E0 echo 9000\n";

void quiet(struct pri *, char *) {}

void start()
{
    g_log = fopen("/dev/null", "w");
    if (!g_log)
        fail("no /dev/null");
    std::string err;
    if (!plan_parse(kPlan, g_plan, err))
        fail("plan");
    pri_set_message(quiet);
    pri_set_error(quiet);
    g_ports.resize(g_plan.ports.size());
    for (size_t i = 0; i < g_ports.size(); ++i) {
        g_ports[i].cfg = g_plan.ports[i];
        g_ports[i].idx = static_cast<int>(i);
    }
    lines_init();
    b_init();
}

// What isdnsim sent on a connection is read and dropped (a terminal that
// keeps up).
void drain(int fd)
{
    char b[8192];
    while (recv(fd, b, sizeof b, MSG_DONTWAIT) > 0) {
    }
}

// The two terminals' connections live across inputs: libpri cannot free
// an instance, so each new line to a port costs memory for good, and a
// fuzzer making one per input would run out of it.  A line ends only when
// isdnsim refuses it, or when an input says so, a bounded number of times.
struct Line {
    Conn c;
    int far = -1;
};
Line g_lines[2];
long g_line_ends = 0;
constexpr long kMaxLineEnds = 5000;

void line_end(Line &l)
{
    if (l.far >= 0) {
        if (l.c.port >= 0)
            bus_leave(g_ports[l.c.port], l.c);
        close(l.c.fd);
        close(l.far);
    }
    static unsigned ids = 0;
    l.c = Conn{};
    l.c.id = ++ids;
    int sv[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sv) < 0)
        fail("socketpair");
    l.c.fd = sv[0];
    l.far = sv[1];
}

}  // namespace

int isdnsim_fuzz_one(const uint8_t *data, size_t size)
{
    static bool started = false;
    if (!started) {
        start();
        for (Line &l : g_lines)
            line_end(l);
        started = true;
    }
    for (Line &l : g_lines)
        if (l.c.dead)
            line_end(l);  // refused: the terminal tries again
    size_t at = 0;
    for (fuzzitems::Item it; fuzzitems::next(data, size, at, 4, it);) {
        if (it.kind == 0) {
            std::string line(reinterpret_cast<const char *>(it.p), it.len);
            std::string reply = control_command(line);
            if (reply.compare(0, 2, "ok") != 0 && reply.compare(0, 3, "err") != 0)
                fail("a control answer neither ok nor err");
            if (reply.find('\n') != std::string::npos)
                fail("a control answer of more than one line");
            g_stop = 0;  // "quit" ends nothing here
        } else if (it.kind == 3) {
            Line &l = g_lines[it.len ? it.p[0] & 1 : 0];
            if (g_line_ends < kMaxLineEnds) {
                ++g_line_ends;
                line_end(l);
            }
        } else {
            Conn &c = g_lines[it.kind - 1].c;
            if (!c.dead)
                conn_packet(c, it.p, it.len);
        }
        for (Line &l : g_lines)
            drain(l.far);
    }
    // Faults and reservations go with the input; the lines stay.
    for (auto &p : g_ports) {
        p.faults.clear();
        p.lost = false;
        for (auto &b : p.b)
            b.reserved = false;
    }
    g_delayed.clear();
    return 0;
}
