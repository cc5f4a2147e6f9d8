// Lines anyone may provoke (a refused connection, a bad request) are
// written at a bounded rate, so that nobody can fill a disk or a console
// through a daemon's log: in each window of LOG_RATE_WINDOW_MS the first
// LOG_RATE_BURST events are logged in full, the others only counted; the
// count is handed back with the first event of a later window, to be
// written as one summary line before it. Whatever the flood, one place
// writes at most LOG_RATE_BURST full events and one summary per window.
//
// One limiter per place that logs; not locked (each user is one thread or
// holds its own lock).
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>

constexpr unsigned LOG_RATE_BURST     = 5;
constexpr int64_t  LOG_RATE_WINDOW_MS = 60000;

struct log_rate {
    bool          started = false;
    int64_t       window_start = 0;  // ms, monotonic
    unsigned      logged = 0;        // events logged in this window
    unsigned long dropped = 0;       // events not logged since the last summary
};

inline int64_t log_rate_now_ms()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// One event at now_ms: true when it is to be logged. *summary is the number
// of events left unlogged before it (0: no summary line is due).
inline bool log_rate_admit(log_rate* r, int64_t now_ms, unsigned long* summary)
{
    *summary = 0;
    // a clock that went back (a test's engine started again) opens a window too
    if (!r->started || now_ms - r->window_start >= LOG_RATE_WINDOW_MS || now_ms < r->window_start) {
        r->started = true;
        r->window_start = now_ms;
        r->logged = 0;
        *summary = r->dropped;
        r->dropped = 0;
    }
    if (r->logged < LOG_RATE_BURST) {
        r->logged++;
        return true;
    }
    r->dropped++;
    return false;
}

inline bool log_rate_admit(log_rate* r, unsigned long* summary)
{
    return log_rate_admit(r, log_rate_now_ms(), summary);
}

// log_rate_admit, with the summary line "WARNING:WHO: N more WHAT not
// logged\n" handed to write(const char *line) when one is due.
template <typename Write>
inline bool log_rate_pass(log_rate* r, int64_t now_ms, const char* who, const char* what, Write&& write)
{
    unsigned long unlogged = 0;
    bool full = log_rate_admit(r, now_ms, &unlogged);
    if (unlogged) {
        char line[160];
        std::snprintf(line, sizeof line, "WARNING:%s: %lu more %s not logged\n", who, unlogged, what);
        write(static_cast<const char*>(line));
    }
    return full;
}

template <typename Write>
inline bool log_rate_pass(log_rate* r, const char* who, const char* what, Write&& write)
{
    return log_rate_pass(r, log_rate_now_ms(), who, what, write);
}

// The same through a daemon's log(level, format, ...).
using log_rate_logger = int (*)(int, const char*, ...);

inline bool log_rate_pass(log_rate* r, log_rate_logger logf, int level, const char* who, const char* what)
{
    return log_rate_pass(r, who, what, [&](const char* line) { logf(level, "%s", line); });
}
