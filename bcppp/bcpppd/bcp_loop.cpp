// The delta list of one-second timers and the loop's service of the
// descriptor table (bcp_fds.cpp).
#include "bcp_loop.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "bcp_log.h"
#include "bcp_pathlist.h"
#include "bcp_teardown.h"

const char *const ppp_custom[9] = {"lcp",         "is_diag",       "pppctl",     "ifmpoint", "ifppp",
                                   "/dev/pppctl", "/dev/ifmpoint", "/dev/ifppp", "/dev/lcp"};
const char *kname[9] = {ppp_custom[0], ppp_custom[1], ppp_custom[2], ppp_custom[3], ppp_custom[4],
                        ppp_custom[5], ppp_custom[6], ppp_custom[7], ppp_custom[8]};
int pppctl = -1;

namespace {

// A link stream reporting the same unasked-for event again and again is
// taken down; anything else unknown is dropped from the table.  A hang-up
// never clears, so it is dealt with at its first report: two hung-up
// descriptors reported in turn would otherwise never make a run and be
// logged on every wait.  The control stream hung up (the host is gone)
// ends the daemon.
void log_bad_event(pollfd rec)
{
    static int count = 0;
    static pollfd kept{};
    log(0, "log_bad_event: fds.{fd, events, revents}={%d, 0x%x, 0x%x}\n", rec.fd,
        unsigned(uint16_t(rec.events)), unsigned(uint16_t(rec.revents)));
    bool hangup = (rec.revents & ~rec.events & POLLHUP) != 0;
    if (hangup && rec.fd == pppctl)
        fail("log_bad_event: %s hung up\n", kname[5]);
    bool same = rec.fd == kept.fd && rec.events == kept.events && rec.revents == kept.revents;
    if (hangup || (count > 0 && same)) {
        int before = hangup ? 6 : count++;
        if (before > 5) {
            log(42, "log_bad_event: possible loop terminated\n");
            int link = 0;
            bcp_path_t *p = get_path_link_by_fd(rec.fd, &link);
            if (p != nullptr) {
                terminate_path(p, link, 0);
                count = 0;
            } else {
                log(0, "log_bad_event: path_link not found fd %d\n", rec.fd);
                delete_from_fds(rec.fd);
            }
            return;
        }
    } else if (count > 0) {
        count = 0;
    }
    if (count++ == 0)
        kept = rec;
}

}  // namespace

void bcp_serve_fds(int ready)
{
    for (int i = 0; ready > 0 && i < nfds; i++) {
        if (fds[i].fd == -1 || fds[i].revents == 0)
            continue;
        // The callback may read its entry's returned events (a hang-up).
        pollfd rec = fds[i];
        if (expected_event(rec)) {
            if (callbacks[i].fn != nullptr)
                callbacks[i].fn(i, callbacks[i].arg);
        } else {
            log_bad_event(rec);
        }
        ready--;
    }
}

// Timers.

struct bcp_timer_node {
    int32_t delta;
    bcp_timer_fn fn;
    uint32_t a1, a2, a3;
    char name[16];
    uint32_t id;
    uint32_t *slot;
    bcp_timer_node *next;
};

int timer_debug = 0;
int timers_active = 0;
uint32_t magic_cookie = 0xdead0000u;

namespace {

bcp_timer_node *timer_head = nullptr;
int64_t prev_ns = 0;

int64_t mono_ns()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

uint32_t next_id()
{
    magic_cookie = magic_cookie == 0xffffffffu ? 0xcafe0000u : magic_cookie + 1;
    return magic_cookie;
}

unsigned fnaddr(bcp_timer_fn fn) { return unsigned(reinterpret_cast<uintptr_t>(fn)); }

}  // namespace

int64_t (*bcp_clock_ns)() = mono_ns;

uint32_t timeout(uint32_t *slot, const char *name, int seconds, bcp_timer_fn fn, uint32_t a1,
                 uint32_t a2, uint32_t a3)
{
    if (seconds < 1)
        return 0;
    auto *n = static_cast<bcp_timer_node *>(calloc(1, sizeof(bcp_timer_node)));
    if (n == nullptr)
        return 0;
    n->id = next_id();
    if (timer_debug)
        log(0, "starting timer %s (%x@%x) args=%x %x %x\n", name, n->id,
            unsigned(reinterpret_cast<uintptr_t>(n)), a1, a2, a3);
    n->fn = fn;
    n->a1 = a1;
    n->a2 = a2;
    n->a3 = a3;
    snprintf(n->name, sizeof n->name, "%s", name ? name : "");
    n->slot = slot;
    int32_t left = seconds;
    bcp_timer_node **at = &timer_head;
    while (*at != nullptr && (*at)->delta <= left) {
        left -= (*at)->delta;
        at = &(*at)->next;
    }
    n->delta = left;
    n->next = *at;
    if (n->next != nullptr)
        n->next->delta -= left;
    *at = n;
    timers_active++;
    if (slot != nullptr)
        *slot = n->id;
    return n->id;
}

int untimeout(uint32_t id)
{
    for (bcp_timer_node **at = &timer_head; *at != nullptr; at = &(*at)->next) {
        bcp_timer_node *n = *at;
        if (n->id != id)
            continue;
        if (timer_debug)
            log(0, "cancelling timer %s (%x)\n", n->name, n->id);
        timers_active--;
        if (n->slot != nullptr)
            *n->slot = 0;
        *at = n->next;
        if (n->next != nullptr)
            n->next->delta += n->delta;
        free(n);
        return 0;
    }
    if (timer_debug)
        log(0, "cancelling bogus timer cookie %x", id);
    return -1;
}

int newtimeout(uint32_t id, bcp_timer_fn fn, uint32_t a1, uint32_t a2, uint32_t a3)
{
    for (bcp_timer_node *n = timer_head; n != nullptr; n = n->next) {
        if (n->id != id)
            continue;
        if (timer_debug) {
            log(0, "changing timer %s (%x)\n", n->name, n->id);
            log(0, "old arg=%d, new arg1=%d\n", int(n->a1), int(a1));
            log(0, "old arg=%d, new arg2=%d\n", int(n->a2), int(a2));
            log(0, "old arg=%d, new arg3=%d\n", int(n->a3), int(a3));
        }
        n->fn = fn;
        n->a1 = a1;
        n->a2 = a2;
        n->a3 = a3;
        return 0;
    }
    if (timer_debug)
        log(0, "cancelling bogus timer cookie %x", id);
    return -1;
}

void prttimeout(void)
{
    int sum = 0;
    for (bcp_timer_node *n = timer_head; n != nullptr; n = n->next) {
        sum += n->delta;
        log(2, "timer %s (%x): will pop in %d ticks (delta %d) call %x(%x, %x, %x)\n", n->name, n->id,
            sum, n->delta, fnaddr(n->fn), n->a1, n->a2, n->a3);
    }
}

void timer_init(void) { prev_ns = bcp_clock_ns(); }

void bcp_timer_tick()
{
    if (timer_head == nullptr)
        return;
    timer_head->delta--;
    while (timer_head != nullptr && timer_head->delta <= 0) {
        bcp_timer_node *n = timer_head;
        timer_head = n->next;
        if (timer_debug)
            log(0, "timer %s (%x) has popped\n", n->name, unsigned(reinterpret_cast<uintptr_t>(n)));
        timers_active--;
        if (n->slot != nullptr)
            *n->slot = 0;
        bcp_timer_fn fn = n->fn;
        uint32_t a1 = n->a1, a2 = n->a2, a3 = n->a3;
        free(n);
        if (fn != nullptr)
            fn(a1, a2, a3);
    }
}

void timer_refresh(void)
{
    int64_t now = bcp_clock_ns();
    int64_t delta = now - prev_ns;
    log(42, "delta %lld\n", static_cast<long long>(delta));
    int64_t rounded = delta + delta / 10;
    log(42, "rounded_delta %lld\n", static_cast<long long>(rounded));
    if (rounded >= 1000000000) {
        if (timers_active != 0)
            bcp_timer_tick();
        prev_ns = now;
    }
}

void bcp_loop_reset()
{
    while (timer_head != nullptr) {
        bcp_timer_node *n = timer_head;
        timer_head = n->next;
        free(n);
    }
    timers_active = 0;
    magic_cookie = 0xdead0000u;
    free(fds);
    free(callbacks);
    fds = nullptr;
    callbacks = nullptr;
    nfds = max_fds = 0;
}
