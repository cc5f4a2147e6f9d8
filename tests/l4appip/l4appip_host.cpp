// A stand-in for bcpppd around the access module l4appip.so: it exports
// what the daemon exports to its module (descriptor table, log, the call
// callbacks, the path list), loads the module, and plays one scenario:
// place a call and send a file over it in 80-byte blocks (one "ACK"
// awaited after each), take offered calls and answer each block with
// "ACK", hang up from the chosen end. It tears a link down as bcpppd
// does with this module: the handle is withdrawn and closed, the slot set
// to -1, then bcl_disc_req unless the call was reported gone.
//
// usage: l4appip_host [-m MODULE] [-c NUMBER] [-i IF] [-f FILE] [-l] [-o FILE]
//                     [-h out|in|none] [-P NPATHS] [-t SECS] [-w] [-B]
// Events go to standard output one a line; the module's log to standard error.
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stropts.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "bcp_calls.h"
#include "bcp_log.h"
#include "bcp_loop.h"
#include "bcp_path.h"
#include "uts/common/sys/l4_fifo.h"

// ---------------------------------------------------------------------------
// What bcpppd exports to its module.

extern "C" {
struct pollfd *fds = nullptr;
struct bcp_cb_entry *callbacks = nullptr;
int nfds = 0;
int max_fds = 0;
bcp_ref paths = 0;
}

namespace {

std::vector<std::vector<uint8_t>> fake_paths;   // wire form, list order

void event(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void event(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vprintf(fmt, ap);
    va_end(ap);
    putchar('\n');
    fflush(stdout);
}

}  // namespace

void add_to_fds(int fd, short events, bcp_callback_t cb, uint32_t arg)
{
    if (fd < 0)
        return;
    for (int i = 0; i < nfds; i++)
        if (fds[i].fd == fd) {
            event("add_copy fd %d", fd);
            return;
        }
    if (nfds == max_fds) {
        max_fds = max_fds ? max_fds * 2 : 16;
        fds = static_cast<pollfd *>(realloc(fds, sizeof *fds * size_t(max_fds)));
        callbacks = static_cast<bcp_cb_entry *>(realloc(callbacks, sizeof *callbacks * size_t(max_fds)));
        if (fds == nullptr || callbacks == nullptr)
            abort();
    }
    fds[nfds] = {fd, events, 0};
    callbacks[nfds] = {cb, arg};
    nfds++;
}

void delete_from_fds(int fd)
{
    for (int i = 0; i < nfds; i++)
        if (fds[i].fd == fd) {
            memmove(fds + i, fds + i + 1, sizeof *fds * size_t(nfds - i - 1));
            memmove(callbacks + i, callbacks + i + 1, sizeof *callbacks * size_t(nfds - i - 1));
            nfds--;
            return;
        }
}

int bcp_path_wire_ref(bcp_ref ref, uint8_t *out, bcp_ref *next)
{
    if (ref < 1 || ref > fake_paths.size())
        return 0;
    if (out != nullptr)
        memcpy(out, fake_paths[ref - 1].data(), BCP_PATH_SIZE);
    if (next != nullptr)
        *next = ref < fake_paths.size() ? ref + 1 : 0;
    return 1;
}

// ---------------------------------------------------------------------------
// The scenario.

namespace {

const char *module_path = "/opt/KRVLisdn/lib/l4appip.so";
const char *number = nullptr;
int interface = -1;
const char *send_file = nullptr;
bool answer = false;
const char *recv_file = nullptr;
enum { HANG_OUT, HANG_IN, HANG_NONE } hang = HANG_OUT;
int time_limit = 30;
bool wait_forever = false;
bool b_hangup_ends = false;
// When the caller's channel came up; it starts sending once the far end
// has its channel (the answering leg here, else after two seconds, as
// l4send does).
time_t out_connected_at = 0;
bool sending = false;

// One leg of the scenario: the call placed or the call taken.
struct leg {
    const char *name;
    int32_t slot = -1;
    int b = -1;
    bool started = false, ended = false;
    long blocks = 0, acks = 0, bytes = 0;
    int file = -1;
};
leg out_leg{"out"}, in_leg{"in"};
int bad_events = 0, errors = 0;
bcl_scheme_t scheme;

leg *leg_of(int32_t handle)
{
    if (handle >= 0 && out_leg.slot == handle)
        return &out_leg;
    if (handle >= 0 && in_leg.slot == handle)
        return &in_leg;
    return nullptr;
}

void end_leg(leg &l, bool clear_request)
{
    if (l.b >= 0) {
        delete_from_fds(l.b);
        close(l.b);
        l.b = -1;
    }
    if (l.slot >= 0) {
        delete_from_fds(l.slot);
        close(l.slot);
        l.slot = -1;
    }
    if (clear_request)
        scheme.bcl_disc_req(&l.slot);
    if (l.file >= 0)
        close(l.file);
    l.file = -1;
    l.ended = true;
}

void hang_up(leg &l)
{
    event("hangup %s", l.name);
    end_leg(l, true);
}

char block[80];

bool send_block(leg &l)
{
    ssize_t n = read(l.file, block, sizeof block);
    if (n <= 0)
        return false;
    struct strbuf d = {int(n), int(n), block};
    if (putmsg(l.b, nullptr, &d, 0) < 0) {
        event("send failed errno %d", errno);
        errors++;
        return false;
    }
    l.blocks++;
    return true;
}

int b_event(int, uint32_t which)
{
    leg &l = which ? in_leg : out_leg;
    char buf[1500];
    struct strbuf d = {int(sizeof buf), 0, buf};
    int flags = 0;
    if (getmsg(l.b, nullptr, &d, &flags) < 0) {
        if (errno != EAGAIN)
            goto gone;
        return 0;
    }
    if (d.len <= 0)
        goto gone;
    if (&l == &out_leg) {
        if (d.len == 3 && memcmp(buf, "ACK", 3) == 0)
            l.acks++;
        if (!send_block(l)) {
            event("sent %ld blocks acks %ld", l.blocks, l.acks);
            if (hang == HANG_OUT)
                hang_up(l);
        }
    } else {
        l.bytes += d.len;
        if (l.file >= 0 && write(l.file, buf, size_t(d.len)) != d.len)
            errors++;
        struct strbuf a = {3, 3, const_cast<char *>("ACK")};
        putmsg(l.b, nullptr, &a, 0);
        if (hang == HANG_IN) {
            event("in received %ld bytes", l.bytes);
            hang_up(l);
        }
    }
    return 0;
gone:
    // The channel went before the pipe told. bcpppd takes the link down
    // then (-B); otherwise the pipe's hang-up is awaited.
    event("b_hangup %s", l.name);
    if (b_hangup_ends) {
        hang_up(l);
        return 0;
    }
    delete_from_fds(l.b);
    close(l.b);
    l.b = -1;
    return 0;
}

}  // namespace

int32_t *bcl_call_ind(const void *rec)
{
    char calling[L4_NUMBER_SIZE + 1];
    l4_get_string(calling, static_cast<const char *>(rec) + 4, L4_NUMBER_SIZE);
    if (!answer || in_leg.started) {
        event("call_ind refused from %s", calling);
        return nullptr;
    }
    event("call_ind from %s", calling);
    in_leg.started = true;
    return &in_leg.slot;
}

void bcl_call_cfm(int32_t handle, int incoming, int fd, const void *rec)
{
    leg *l = leg_of(handle);
    const auto *r = static_cast<const uint8_t *>(rec);
    if (l == nullptr || (incoming != 0) != (l == &in_leg)) {
        event("cfm for unknown handle %d incoming %d", handle, incoming);
        errors++;
        close(fd);
        return;
    }
    event("cfm %s handle %d B %d rate %d code %d word76 %d", l->name, handle, l4_get32(r + 60),
          l4_get32(r + 64), l4_get32(r), l4_get32(r + 76));
    l->b = fd;
    int fl = fcntl(fd, F_GETFL);
    fcntl(fd, F_SETFL, fl | O_NONBLOCK);
    add_to_fds(fd, POLLIN | POLLHUP, b_event, l == &in_leg ? 1 : 0);
    if (l == &out_leg) {
        l->file = open(send_file ? send_file : "/dev/null", O_RDONLY);
        out_connected_at = time(nullptr);
    } else if (recv_file != nullptr) {
        l->file = open(recv_file, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
}

int bcl_disc_ind(int, uint32_t handle)
{
    leg *l = leg_of(int32_t(handle));
    if (l == nullptr) {
        event("disc_ind unknown handle %d", int(handle));
        errors++;
        return 0;
    }
    event("disc_ind %s handle %d", l->name, int(handle));
    end_leg(*l, false);
    return 0;
}

namespace {

void make_paths(int n)
{
    for (int i = 0; i < n; i++) {
        std::vector<uint8_t> p(BCP_PATH_SIZE, 0);
        char name[32];
        int len = snprintf(name, sizeof name, "path%d", i);
        p[1744] = 0;
        p[1745] = uint8_t(len);
        memcpy(&p[1746], name, size_t(len));
        l4_put32(&p[2352], 1);   // one link, inactive
        fake_paths.push_back(p);
    }
    paths = n > 0 ? 1 : 0;
}

bool done()
{
    if (wait_forever)
        return false;
    bool out_done = number == nullptr || (out_leg.started && out_leg.ended);
    bool in_done = !answer || (in_leg.started && in_leg.ended);
    return out_done && in_done;
}

volatile sig_atomic_t stop;
void on_term(int) { stop = 1; }

}  // namespace

int main(int argc, char **argv)
{
    int c, npaths = 0;
    while ((c = getopt(argc, argv, "+m:c:i:f:lo:h:P:t:wB")) != -1) {
        switch (c) {
        case 'm': module_path = optarg; break;
        case 'c': number = optarg; break;
        case 'i': interface = atoi(optarg); break;
        case 'f': send_file = optarg; break;
        case 'l': answer = true; break;
        case 'o': recv_file = optarg; break;
        case 'h':
            hang = strcmp(optarg, "in") == 0 ? HANG_IN : strcmp(optarg, "none") == 0 ? HANG_NONE : HANG_OUT;
            break;
        case 'P': npaths = atoi(optarg); break;
        case 't': time_limit = atoi(optarg); break;
        case 'w': wait_forever = true; break;
        case 'B': b_hangup_ends = true; break;
        default: fprintf(stderr, "usage: l4appip_host [-m module] [-c number] ...\n"); return 2;
        }
    }
    make_paths(npaths);
    signal(SIGTERM, on_term);
    void *h = dlopen(module_path, RTLD_NOW);
    if (h == nullptr) {
        event("dlopen failed: %s", dlerror());
        return 1;
    }
    scheme.bcl_init = reinterpret_cast<bcl_init_t>(dlsym(h, "bcl_init"));
    scheme.bcl_call_req = reinterpret_cast<bcl_call_req_t>(dlsym(h, "bcl_call_req"));
    scheme.bcl_disc_req = reinterpret_cast<bcl_disc_req_t>(dlsym(h, "bcl_disc_req"));
    if (!scheme.bcl_init || !scheme.bcl_call_req || !scheme.bcl_disc_req) {
        event("dlsym failed");
        return 1;
    }
    scheme.bcl_init(argc, argv);
    event("ready");
    if (number != nullptr) {
        l4_conn_rq rq = {};
        snprintf(rq.called_number, sizeof rq.called_number, "%s", number);
        rq.service = 'D';
        rq.ph_nai = interface;
        rq.profile = -1;
        rq.grouping = 1;
        uint8_t rec[L4_CONN_RQ_SIZE];
        l4_put_conn_rq(rq, rec);
        out_leg.started = true;
        if (scheme.bcl_call_req(&out_leg.slot, rec) != 0) {
            event("call_req ok handle %d", out_leg.slot);
        } else {
            event("call_req refused slot %d", out_leg.slot);
            out_leg.ended = true;
        }
    }
    time_t end = time(nullptr) + time_limit;
    while (!done() && !stop && (wait_forever || time(nullptr) < end)) {
        if (!sending && out_leg.b >= 0 && out_connected_at != 0 &&
            (answer ? in_leg.b >= 0 : time(nullptr) >= out_connected_at + 2)) {
            sending = true;
            if (!send_block(out_leg)) {
                event("sent %ld blocks acks %ld", out_leg.blocks, out_leg.acks);
                if (hang == HANG_OUT)
                    hang_up(out_leg);
            }
        }
        int n = poll(fds, nfds_t(nfds), 200);
        if (n < 0 && errno != EINTR)
            break;
        for (int i = 0; n > 0 && i < nfds; i++) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            n--;
            if ((fds[i].revents & ~fds[i].events) != 0) {
                event("bad_event fd %d events 0x%x revents 0x%x", fds[i].fd, fds[i].events, fds[i].revents);
                bad_events++;
                if (bad_events > 20)
                    return 1;
                continue;
            }
            callbacks[i].fn(i, callbacks[i].arg);
        }
    }
    bool ok = done() || wait_forever;
    event("done ok %d out.blocks %ld out.acks %ld in.bytes %ld bad_events %d errors %d", ok ? 1 : 0,
          out_leg.blocks, out_leg.acks, in_leg.bytes, bad_events, errors);
    return ok && errors == 0 && bad_events == 0 ? 0 : 1;
}
