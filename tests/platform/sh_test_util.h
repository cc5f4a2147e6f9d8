// Helpers of the process-level tests of the STREAMS platform: messages,
// bounded waits, child processes that never outlive a test.
#ifndef SH_TEST_UTIL_H
#define SH_TEST_UTIL_H

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <stropts.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>

namespace shtest {

// Device paths: the lab's /dev, or a private host's node directory.
inline std::string dev(const char *p)
{
    const char *r = getenv("SH_TEST_DEVROOT");
    return std::string(r ? r : "") + p;
}

inline int64_t now_ms()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

// A forked process; killed and reaped when the owner goes out of scope.
struct Child {
    pid_t pid = -1;
    Child() = default;
    Child(const Child &) = delete;
    Child(Child &&o) noexcept : pid(o.pid) { o.pid = -1; }
    ~Child() { stop(); }
    void stop()
    {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }
    // Exit status, or -1 if it did not end within ms (it is killed then),
    // or 128+signal.
    int wait(int ms)
    {
        int64_t end = now_ms() + ms;
        while (pid > 0) {
            int st;
            pid_t r = waitpid(pid, &st, WNOHANG);
            if (r == pid) {
                pid = -1;
                return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
            }
            if (now_ms() > end) {
                stop();
                return -1;
            }
            usleep(2000);
        }
        return -1;
    }
};

template <typename F>
Child spawn(F f)
{
    Child c;
    c.pid = fork();
    if (c.pid == 0) {
        alarm(60);  // a child never hangs a test run
        int rc = f();
        _exit(rc);
    }
    return c;
}

// poll one descriptor; the returned events, 0 on time-out.
inline short poll1(int fd, short events, int ms)
{
    struct pollfd p = {fd, events, 0};
    int r = poll(&p, 1, ms);
    return r > 0 ? p.revents : 0;
}

// Waits until poll reports all of want (bounded); the last revents.
inline short poll_until(int fd, short events, short want, int ms)
{
    int64_t end = now_ms() + ms;
    short re = 0;
    do {
        re = poll1(fd, events, 20);
        if ((re & want) == want)
            return re;
    } while (now_ms() < end);
    return re;
}

inline int put(int fd, const char *ctl, int ctllen, const char *data, int datalen, int flags = 0)
{
    struct strbuf c = {0, ctllen, const_cast<char *>(ctl)};
    struct strbuf d = {0, datalen, const_cast<char *>(data)};
    return putmsg(fd, ctl ? &c : nullptr, data ? &d : nullptr, flags);
}

inline int put_data(int fd, const std::string &s) { return put(fd, nullptr, -1, s.data(), static_cast<int>(s.size())); }

struct Got {
    int r = -1;
    int err = 0;
    int ctllen = -2, datalen = -2, flags = 0;
    std::string ctl, data;
};

// getmsg with buffers of ctlmax/datamax bytes (negative: no buffer).
inline Got get(int fd, int ctlmax, int datamax, int flags = 0)
{
    static char cb[70000], db[70000];
    struct strbuf c = {ctlmax, -2, cb};
    struct strbuf d = {datamax, -2, db};
    Got g;
    g.flags = flags;
    g.r = getmsg(fd, ctlmax >= 0 ? &c : nullptr, datamax >= 0 ? &d : nullptr, &g.flags);
    g.err = g.r < 0 ? errno : 0;
    g.ctllen = ctlmax >= 0 ? c.len : -2;
    g.datalen = datamax >= 0 ? d.len : -2;
    if (g.r >= 0 && c.len > 0 && ctlmax >= 0)
        g.ctl.assign(cb, c.len);
    if (g.r >= 0 && d.len > 0 && datamax >= 0)
        g.data.assign(db, d.len);
    return g;
}

// I_STR; returns the ioctl result (-1 with errno), *outlen the answer size.
inline int istr(int fd, int cmd, void *data, int len, int timeout, int *outlen = nullptr)
{
    struct strioctl s = {cmd, timeout, len, static_cast<char *>(data)};
    int r = ioctl(fd, I_STR, &s);
    if (outlen)
        *outlen = s.ic_len;
    return r;
}

} // namespace shtest

#endif
