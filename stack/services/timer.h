// One-shot timers on a timing wheel, advanced one slot per scheduler turn.
//
// An entity allocates a cell once per (nai, sapi, conn_id) and starts and
// stops it as often as it needs. A one-shot cell that comes due becomes an
// expiry message from 'T' to its owner: nai, sapi and conn_id of the cell,
// code = the event code given to timer_start, inline data_size 10, data word
// 0 (u16, host order) = inf. The owner frees the message.
//
// Stopping or restarting a cell does not withdraw an expiry already queued.
// Owners either compare inf with the value they last started the cell with,
// or ask timer_expiry_is_current(), which uses the cell identity and start
// count the runtime writes into data bytes 2-9 of every expiry message.
//
// Clock: system_time() is the monotonic clock in ticks of timer_system_tick
// ms (50), rounded to the nearest tick. Tests replace the clock source.
#pragma once

#include <cstdint>

#include "message.h"

extern "C" {

typedef void (*timer_callback_fn)(void* arg);

constexpr uint16_t TIMER_SLOT_IDLE = 0x7FFF;

struct timer_cell {
    timer_cell* p_next;     // wheel slot list; null when idle
    timer_cell* p_prior;
    uint32_t    expiry;     // due tick (system_time units)
    uint16_t    slot;       // TIMER_SLOT_IDLE = not running
    uint8_t     periodic;   // 0 one-shot, 1 periodic
    // one-shot part
    uint8_t     nai;
    uint8_t     sapi;
    uint8_t     conn_id;
    uint8_t     code;       // event code -> expiry message code
    uint8_t     inf;        // owner's value -> data word 0
    uint8_t     owner;      // entity_id receiving the expiry
    // periodic part
    uint32_t          period_ms;
    timer_callback_fn callback;
    void*             callback_arg;
    // stale-expiry detection
    uint32_t    cell_id;    // unique per allocation
    uint32_t    start_nb;   // bumped by every start and stop
};

// Offsets of the expiry message's inline data.
constexpr uint8_t TIMER_EXPIRY_DATA_SIZE = 10;
constexpr uint8_t TIMER_EXPIRY_INF       = 0;   // u16: inf
constexpr uint8_t TIMER_EXPIRY_CELL_ID   = 2;   // u32: cell_id
constexpr uint8_t TIMER_EXPIRY_START_NB  = 6;   // u32: start_nb at expiry

// null when timer_cell_nb cells are allocated (or the system has no memory).
timer_cell* timer_alloc(uint8_t owner, uint8_t nai, uint8_t sapi, uint8_t conn_id);
void        timer_start(timer_cell* t, uint32_t delay_ms, uint8_t inf, uint8_t code);
void        timer_stop(timer_cell* t);
void        timer_free(timer_cell* t);
timer_cell* periodic_timer_start(timer_cell* t, uint32_t period_ms,
                                 timer_callback_fn callback, void* arg);
int         timer_process(void);
uint32_t    system_time(void);

timer_cell* alloc_timer_cell(void);
void        free_timer_cell(timer_cell* t);

// 1 when the cell is running (on the wheel).
uint8_t timer_running(const timer_cell* t);

// 1 when m is the expiry of t's latest start and t was neither stopped nor
// restarted since; 0 for a stale expiry (or one of another cell).
uint8_t timer_expiry_is_current(const timer_cell* t, const message* m);

// inf carried by an expiry message (data word 0).
uint16_t timer_expiry_inf(const message* m);

// Clock source in nanoseconds; null restores CLOCK_MONOTONIC. For tests.
typedef uint64_t (*timer_clock_fn)(void);
void timer_set_clock(timer_clock_fn now_ns);

} // extern "C"
