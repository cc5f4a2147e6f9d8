// The scheduler: run list of enabled queues, timers, the clock, the
// front-end's notifications and the driver-owned descriptors.
#include "internal.h"

#include <sys/ddi.h>
#include <sys/debug.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <set>
#include <unordered_map>

namespace sh {

namespace {

struct Timer {
    int64_t               due;
    std::function<void()> fn;
    queue_t              *owner;
};

struct Notice {
    enum Kind { readable, writable, hangup, ioctl } kind;
    Head                 *h;
    uint32_t              tag = 0;
    int                   error = 0, rval = 0;
    std::vector<uint8_t>  data;
};

struct FdWatch {
    sh_fd_cb_t cb;
    void      *arg;
};

}  // namespace

struct Engine {
    std::deque<queue_t *>                      runq;
    std::map<uint64_t, Timer>                  timers;     // by id
    std::set<std::pair<int64_t, uint64_t>>     by_due;     // (due, id)
    uint64_t                                   next_timer = 1;
    std::deque<Notice>                         notices;
    bool                                       manual_clock = false;
    int64_t                                    manual_now = 0;
    int64_t                                    tod_offset_ns = 0;  // time of day - monotonic
    std::vector<WatchedFd>                     fds;
    std::unordered_map<int, FdWatch>           fd_cb;
    uint64_t                                   fd_gen = 1;
    int                                        depth = 0;  // nested settle runs
};

Engine &eng()
{
    static Engine e;
    return e;
}

// ---- clock ----

static int64_t mono_ns()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

int64_t clock_now()
{
    Engine &e = eng();
    return e.manual_clock ? e.manual_now : mono_ns();
}

// Ticks of the monotonic clock (since boot, as a kernel's tick count).
clock_t lbolt_now() { return static_cast<clock_t>(clock_now() / (1000000000 / HZ)); }

void clock_sync_tod()
{
    Engine &e = eng();
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    e.tod_offset_ns = static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec - clock_now();
}

void engine_clock_manual(int64_t start_ns)
{
    Engine &e = eng();
    e.manual_clock = true;
    e.manual_now = start_ns;
    clock_sync_tod();
}

void engine_clock_advance(int64_t ns)
{
    Engine &e = eng();
    if (e.manual_clock)
        e.manual_now += ns;
}

// ---- run list ----

void sched_enable(queue_t *q) { eng().runq.push_back(q); }

void sched_forget(queue_t *q)
{
    Engine &e = eng();
    e.runq.erase(std::remove(e.runq.begin(), e.runq.end(), q), e.runq.end());
    q->q_flag &= ~QENAB;
}

void sched_forget_timers(queue_t *q)
{
    Engine &e = eng();
    for (auto it = e.timers.begin(); it != e.timers.end();) {
        if (it->second.owner == q || it->second.owner == OTHERQ(q)) {
            e.by_due.erase({it->second.due, it->first});
            it = e.timers.erase(it);
        } else {
            ++it;
        }
    }
}

static bool run_one_service()
{
    Engine &e = eng();
    // a queue whose service procedure is running (nested settle) waits
    for (auto it = e.runq.begin(); it != e.runq.end(); ++it) {
        queue_t *q = *it;
        auto *qp = static_cast<QPriv *>(q->q_priv);
        if (qp->running)
            continue;
        e.runq.erase(it);
        q->q_flag &= ~QENAB;
        if (!(q->q_flag & QPROCSON) || !q->q_qinfo || !q->q_qinfo->qi_srvp)
            return true;
        qp->running = true;
        q->q_qinfo->qi_srvp(q);
        qp->running = false;
        return true;
    }
    return false;
}

bool sched_run_services(int budget)
{
    bool any = false;
    while (budget-- > 0 && run_one_service())
        any = true;
    return any;
}

void sched_settle(const std::function<bool()> &done)
{
    Engine &e = eng();
    ++e.depth;
    for (int i = 0; i < 100000 && !done(); ++i)
        if (!run_one_service())
            break;
    --e.depth;
}

// ---- timers ----

uint64_t timer_add(int64_t delay_ns, std::function<void()> fn, queue_t *owner)
{
    Engine &e = eng();
    uint64_t id = e.next_timer++;
    int64_t due = clock_now() + (delay_ns > 0 ? delay_ns : 0);
    e.timers.emplace(id, Timer{due, std::move(fn), owner});
    e.by_due.insert({due, id});
    return id;
}

int64_t timer_cancel(uint64_t id)
{
    Engine &e = eng();
    auto it = e.timers.find(id);
    if (it == e.timers.end())
        return -1;
    int64_t left = it->second.due - clock_now();
    e.by_due.erase({it->second.due, id});
    e.timers.erase(it);
    return left > 0 ? left : 0;
}

static bool run_due_timers()
{
    Engine &e = eng();
    bool any = false;
    int64_t now = clock_now();
    // only timers already due when we started: a callback re-arming with 0
    // delay runs on the next pass
    std::vector<uint64_t> due;
    for (auto &[t, id] : e.by_due) {
        if (t > now)
            break;
        due.push_back(id);
    }
    for (uint64_t id : due) {
        auto it = e.timers.find(id);
        if (it == e.timers.end())
            continue;  // cancelled by an earlier callback
        std::function<void()> fn = std::move(it->second.fn);
        e.by_due.erase({it->second.due, id});
        e.timers.erase(it);
        fn();
        any = true;
    }
    return any;
}

// ---- notifications ----

void note_readable(Head *h)
{
    if (h->fe_closed || h->note_readable || !h->ops)
        return;
    h->note_readable = true;
    eng().notices.push_back(Notice{Notice::readable, h, 0, 0, 0, {}});
}

void note_writable(Head *h)
{
    if (h->fe_closed || h->note_writable || !h->ops)
        return;
    h->note_writable = true;
    eng().notices.push_back(Notice{Notice::writable, h, 0, 0, 0, {}});
}

void note_hangup(Head *h)
{
    if (h->fe_closed || h->note_hangup || !h->ops)
        return;
    h->note_hangup = true;
    eng().notices.push_back(Notice{Notice::hangup, h, 0, 0, 0, {}});
}

void note_ioctl(Head *h, uint32_t tag, int error, int rval, const void *data, size_t len)
{
    if (h->fe_closed || !h->ops)
        return;
    Notice n{Notice::ioctl, h, tag, error, rval, {}};
    if (data && len)
        n.data.assign(static_cast<const uint8_t *>(data), static_cast<const uint8_t *>(data) + len);
    eng().notices.push_back(std::move(n));
}

void note_forget(Head *h)
{
    auto &q = eng().notices;
    q.erase(std::remove_if(q.begin(), q.end(), [h](const Notice &n) { return n.h == h; }), q.end());
    h->note_readable = h->note_writable = h->note_hangup = false;
}

static bool deliver_notices()
{
    Engine &e = eng();
    bool any = false;
    // only those queued before this pass; callbacks may queue more work
    size_t n = e.notices.size();
    while (n-- > 0 && !e.notices.empty()) {
        Notice nt = std::move(e.notices.front());
        e.notices.pop_front();
        Head *h = nt.h;
        any = true;
        switch (nt.kind) {
        case Notice::readable:
            h->note_readable = false;
            if (h->ops->readable)
                h->ops->readable(h->ctx);
            break;
        case Notice::writable:
            h->note_writable = false;
            if (h->ops->writable)
                h->ops->writable(h->ctx);
            break;
        case Notice::hangup:
            h->note_hangup = false;
            if (h->ops->hangup)
                h->ops->hangup(h->ctx);
            break;
        case Notice::ioctl:
            if (h->ops->ioctl_done)
                h->ops->ioctl_done(h->ctx, nt.tag, nt.error, nt.rval,
                                   nt.data.empty() ? nullptr : nt.data.data(), nt.data.size());
            break;
        }
    }
    return any;
}

// ---- the loop ----

void engine_run()
{
    Engine &e = eng();
    ASSERT(e.depth == 0);
    for (int round = 0; round < 64; ++round) {
        bool any = run_due_timers();
        any |= sched_run_services(10000);
        any |= deliver_notices();
        if (!any)
            break;
    }
}

int engine_next_timeout_ms()
{
    Engine &e = eng();
    if (!e.runq.empty() || !e.notices.empty())
        return 0;
    if (e.by_due.empty())
        return -1;
    int64_t left = e.by_due.begin()->first - clock_now();
    if (left <= 0)
        return 0;
    int64_t ms = (left + 999999) / 1000000;
    return ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
}

void sched_clear()
{
    Engine &e = eng();
    e.runq.clear();
    e.timers.clear();
    e.by_due.clear();
    e.notices.clear();
    e.fds.clear();
    e.fd_cb.clear();
    ++e.fd_gen;
}

// ---- driver descriptors ----

size_t engine_watched_fds(const WatchedFd **out)
{
    Engine &e = eng();
    *out = e.fds.data();
    return e.fds.size();
}

uint64_t engine_fd_generation() { return eng().fd_gen; }

void engine_fd_event(int fd, int revents)
{
    Engine &e = eng();
    auto it = e.fd_cb.find(fd);
    if (it == e.fd_cb.end())
        return;
    FdWatch w = it->second;
    w.cb(fd, revents, w.arg);
}

}  // namespace sh

using namespace sh;

extern "C" {

int sh_watch_fd(int fd, int events, sh_fd_cb_t cb, void *arg)
{
    Engine &e = eng();
    if (fd < 0 || !cb)
        return EINVAL;
    e.fd_cb[fd] = FdWatch{cb, arg};
    auto it = std::find_if(e.fds.begin(), e.fds.end(), [fd](const WatchedFd &w) { return w.fd == fd; });
    if (it == e.fds.end())
        e.fds.push_back(WatchedFd{fd, events});
    else
        it->events = events;
    ++e.fd_gen;
    return 0;
}

void sh_unwatch_fd(int fd)
{
    Engine &e = eng();
    e.fd_cb.erase(fd);
    e.fds.erase(std::remove_if(e.fds.begin(), e.fds.end(), [fd](const WatchedFd &w) { return w.fd == fd; }),
                e.fds.end());
    ++e.fd_gen;
}

int64_t sh_now_ns(void) { return clock_now(); }

void sh_time_of_day(struct timespec *ts)
{
    int64_t t = clock_now() + eng().tod_offset_ns;
    ts->tv_sec = static_cast<time_t>(t / 1000000000);
    ts->tv_nsec = static_cast<long>(t % 1000000000);
}

// ---- DKI time routines ----

clock_t drv_usectohz(clock_t usec)
{
    if (usec <= 0)
        return 0;
    const clock_t per = 1000000 / HZ;
    return (usec + per - 1) / per;
}

clock_t drv_hztousec(clock_t ticks) { return ticks * (1000000 / HZ); }

clock_t ddi_get_lbolt(void) { return lbolt_now(); }

time_t ddi_get_time(void)
{
    struct timespec ts;
    sh_time_of_day(&ts);
    return ts.tv_sec;
}

hrtime_t gethrtime(void) { return clock_now(); }

void gethrestime(timestruc_t *tp) { sh_time_of_day(tp); }

void uniqtime(struct timeval *tv)
{
    struct timespec ts;
    sh_time_of_day(&ts);
    tv->tv_sec = ts.tv_sec;
    tv->tv_usec = ts.tv_nsec / 1000;
}

void drv_usecwait(clock_t) {}

static int64_t ticks_ns(clock_t ticks) { return static_cast<int64_t>(ticks) * (1000000000 / HZ); }

static timeout_id_t id_out(uint64_t id) { return reinterpret_cast<timeout_id_t>(static_cast<uintptr_t>(id)); }
static uint64_t id_in(timeout_id_t id) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(id)); }

static clock_t ns_to_ticks_left(int64_t ns)
{
    if (ns < 0)
        return -1;
    const int64_t per = 1000000000 / HZ;
    return static_cast<clock_t>((ns + per - 1) / per);
}

timeout_id_t timeout(void (*func)(void *), void *arg, clock_t ticks)
{
    return id_out(timer_add(ticks_ns(ticks), [func, arg] { func(arg); }, nullptr));
}

clock_t untimeout(timeout_id_t id) { return ns_to_ticks_left(timer_cancel(id_in(id))); }

timeout_id_t qtimeout(queue_t *q, void (*func)(void *), void *arg, clock_t ticks)
{
    return id_out(timer_add(ticks_ns(ticks), [func, arg] { func(arg); }, q));
}

clock_t quntimeout(queue_t *, timeout_id_t id) { return untimeout(id); }

// Allocation fails only on a test's command (sh_allocb_fail), so a buffer
// call runs at the next pass of the scheduler; a tick later while every
// allocation is refused, so that retrying does not spin.
static int64_t bufcall_delay() { return alloc_refusing_all() ? 1000000000 / HZ : 0; }

bufcall_id_t bufcall(size_t, unsigned int, void (*func)(void *), void *arg)
{
    return id_out(timer_add(bufcall_delay(), [func, arg] { func(arg); }, nullptr));
}

void unbufcall(bufcall_id_t id) { timer_cancel(id_in(id)); }

bufcall_id_t qbufcall(queue_t *q, size_t, unsigned int, void (*func)(void *), void *arg)
{
    return id_out(timer_add(bufcall_delay(), [func, arg] { func(arg); }, q));
}

void qunbufcall(queue_t *, bufcall_id_t id) { timer_cancel(id_in(id)); }

bufcall_id_t esbbcall(unsigned int pri, void (*func)(void *), void *arg) { return bufcall(0, pri, func, arg); }

}  // extern "C"
