// A stand-in access module for the daemon's process tests.  It binds to
// the daemon's log and descriptor table by name, says in the log what it
// was asked, and plays the network as the test tells it through the FIFO
// /tmp/testmod.ctl, one command a line:
//   mode refuse|busy|silent|connect   what becomes of the calls placed
//                                     (refuse: the request fails at once;
//                                     busy: the far side clears it; silent:
//                                     nothing comes; connect: it connects)
//   offer NUMBER|-                    a call comes in from NUMBER (- none)
//   clear NUMBER                      the far side clears that call
//   stale                             reports for a call nobody holds
// Each call's handle is one end of a socket pair, as the FIFO module's is
// its pipe: the daemon closing it is the clear request, which the module
// sees as the hang-up of its own end.  A connected call's B channel is one
// end of a STREAMS pipe whose other end nobody answers.
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

extern "C" {
int log(int level, const char *fmt, ...);
typedef int (*bcp_callback_t)(int index, uint32_t arg);
void add_to_fds(int fd, short events, bcp_callback_t callback, uint32_t arg);
void delete_from_fds(int fd);
int32_t *bcl_call_ind(const void *conn_in);
void bcl_call_cfm(int32_t handle, int incoming, int fd, const void *record);
int bcl_disc_ind(int ignored, uint32_t handle);
}

namespace {

enum Mode { REFUSE, BUSY, SILENT, CONNECT };
Mode mode = REFUSE;

struct Call {
    bool used;
    int handle;     // the daemon's end
    int mine;       // the module's end
    char number[64];
};
Call calls[16];

int ctl_fd = -1;
int kick[2] = {-1, -1};       // wakes the loop for what happens "later"
int pending[16];              // calls placed that the network answers next turn
int npending = 0;

void put32(uint8_t *o, uint32_t v)
{
    o[0] = uint8_t(v >> 24), o[1] = uint8_t(v >> 16), o[2] = uint8_t(v >> 8), o[3] = uint8_t(v);
}
int32_t get32(const uint8_t *b) { return int32_t(uint32_t(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3]); }

Call *by_number(const char *n)
{
    for (Call &c : calls)
        if (c.used && strcmp(c.number, n) == 0)
            return &c;
    return nullptr;
}

void forget(Call &c)
{
    delete_from_fds(c.mine);
    close(c.mine);
    c.used = false;
}

// The daemon closed its end: the call is cleared.
int hung_up(int, uint32_t i)
{
    Call &c = calls[i];
    char b[16];
    if (read(c.mine, b, sizeof b) > 0)
        return 0;
    log(0, "test module: call %s cleared by the daemon\n", c.number);
    forget(c);
    return 0;
}

Call *new_call(const char *number)
{
    for (uint32_t i = 0; i < 16; i++) {
        Call &c = calls[i];
        if (c.used)
            continue;
        int sv[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) < 0)
            return nullptr;
        c = Call{true, sv[0], sv[1], {}};
        snprintf(c.number, sizeof c.number, "%s", number);
        add_to_fds(c.mine, POLLIN | POLLHUP, hung_up, i);
        return &c;
    }
    return nullptr;
}

// A B channel: one end of a STREAMS pipe; the far end stays silent.
int b_channel()
{
    int p[2];
    if (pipe(p) < 0)
        return -1;
    return p[0];
}

void record(uint8_t rec[80], int code, const char *number, int channel)
{
    memset(rec, 0, 80);
    put32(rec, uint32_t(code));
    snprintf(reinterpret_cast<char *>(rec + 4), 54, "%s", number);
    put32(rec + 60, uint32_t(channel));
    put32(rec + 64, 64);
}

void offer(const char *number)
{
    uint8_t rec[80];
    record(rec, 1024, number, 1);
    int32_t *slot = bcl_call_ind(rec);
    if (slot == nullptr) {
        log(0, "test module: call from %s refused\n", number);
        return;
    }
    Call *c = new_call(number);
    if (c == nullptr)
        return;
    *slot = c->handle;
    log(0, "test module: call from %s offered, handle %d\n", number, c->handle);
    bcl_call_cfm(c->handle, 1, b_channel(), rec);
}

// What the network does with the calls placed since the last turn.
int later(int, uint32_t)
{
    char b[16];
    while (read(kick[0], b, sizeof b) > 0) {
    }
    int n = npending;
    npending = 0;
    for (int k = 0; k < n; k++) {
        Call &c = calls[pending[k]];
        if (!c.used)
            continue;
        if (mode == BUSY) {
            log(0, "test module: %s is busy\n", c.number);
            int h = c.handle;
            forget(c);
            bcl_disc_ind(-1, uint32_t(h));
        } else if (mode == CONNECT) {
            uint8_t rec[80];
            record(rec, 1026, c.number, 2);
            log(0, "test module: %s answers\n", c.number);
            bcl_call_cfm(c.handle, 0, b_channel(), rec);
        }
    }
    return 0;
}

void command(char *line)
{
    char word[16], arg[64] = "";
    if (sscanf(line, "%15s %63s", word, arg) < 1)
        return;
    log(0, "test module: command %s %s\n", word, arg);
    if (strcmp(word, "mode") == 0) {
        mode = strcmp(arg, "busy") == 0 ? BUSY
               : strcmp(arg, "silent") == 0 ? SILENT
               : strcmp(arg, "connect") == 0 ? CONNECT
                                              : REFUSE;
    } else if (strcmp(word, "offer") == 0) {
        offer(strcmp(arg, "-") == 0 ? "" : arg);
    } else if (strcmp(word, "stale") == 0) {
        uint8_t rec[80];
        record(rec, 1026, "0", 1);
        bcl_call_cfm(424242, 0, b_channel(), rec);
        bcl_disc_ind(-1, 424242);
        log(0, "test module: stale reports given\n");
    } else if (strcmp(word, "clear") == 0) {
        if (Call *c = by_number(arg)) {
            int h = c->handle;
            forget(*c);
            bcl_disc_ind(-1, uint32_t(h));
        }
    }
}

int control(int, uint32_t)
{
    static char buf[512];
    static size_t have = 0;
    ssize_t r = read(ctl_fd, buf + have, sizeof buf - 1 - have);
    if (r <= 0)
        return 0;
    have += size_t(r);
    buf[have] = '\0';
    char *start = buf;
    for (char *nl; (nl = strchr(start, '\n')) != nullptr; start = nl + 1) {
        *nl = '\0';
        command(start);
    }
    have = strlen(start);
    memmove(buf, start, have + 1);
    return 0;
}

}  // namespace

extern "C" int bcl_init(int argc, char **)
{
    log(0, "test module: bcl_init argc %d\n", argc);
    const char *path = "/tmp/testmod.ctl";
    if ((mkfifo(path, 0600) == 0 || errno == EEXIST) &&
        (ctl_fd = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC)) >= 0)
        add_to_fds(ctl_fd, POLLIN, control, 0);
    if (pipe2(kick, O_NONBLOCK | O_CLOEXEC) == 0)
        add_to_fds(kick[0], POLLIN, later, 0);
    return 0;
}

extern "C" int bcl_call_req(int32_t *slot, const void *rq)
{
    const auto *r = static_cast<const uint8_t *>(rq);
    const char *number = reinterpret_cast<const char *>(r + 4);
    log(0, "test module: bcl_call_req %s service %c nai %d profile %d grouping %d overlap %d\n", number, r[58],
        get32(r + 60), get32(r + 64), get32(r + 68), get32(r + 72));
    if (mode == REFUSE)
        return 0;
    Call *c = new_call(number);
    if (c == nullptr)
        return 0;
    *slot = c->handle;
    if (npending < 16)
        pending[npending++] = int(c - calls);
    if (write(kick[1], "x", 1) != 1)
        log(0, "test module: cannot wake the loop\n");
    return 1;
}

extern "C" int bcl_disc_req(int32_t *slot)
{
    log(0, "test module: bcl_disc_req %d\n", *slot);
    // A daemon that keeps the handle (a module of another name) asks here.
    for (Call &c : calls)
        if (c.used && c.handle == *slot) {
            log(0, "test module: call %s cleared on request\n", c.number);
            forget(c);
            close(*slot);
        }
    *slot = -1;
    return 0;
}
