// One-second timers of bcpppd's loop, and its descriptor table
// (bcp_fds.h).
#pragma once

#include <poll.h>
#include <cstdint>

#include "bcp_fds.h"

extern "C" {

// Names the daemon uses for modules, devices and interfaces, copied at
// start from the built-in table.
extern const char *const ppp_custom[9];
extern const char *kname[9];
// The pppctl control stream, opened by the main loop.
extern int pppctl;

typedef void (*bcp_timer_fn)(uint32_t a1, uint32_t a2, uint32_t a3);
extern int timer_debug;
extern int timers_active;
extern uint32_t magic_cookie;

uint32_t timeout(uint32_t *slot, const char *name, int seconds, bcp_timer_fn fn, uint32_t a1,
                 uint32_t a2, uint32_t a3);
int untimeout(uint32_t id);
int newtimeout(uint32_t id, bcp_timer_fn fn, uint32_t a1, uint32_t a2, uint32_t a3);
void prttimeout(void);
void timer_init(void);
void timer_refresh(void);
}

// One tick now (the refresh calls it at most once a second); for tests.
void bcp_timer_tick();
// Clock behind the refresh, in monotonic nanoseconds (tests replace it).
extern int64_t (*bcp_clock_ns)();
// Drop every timer and descriptor (tests).
void bcp_loop_reset();
// One turn's service of the ready entries, given poll's count.
void bcp_serve_fds(int ready);
