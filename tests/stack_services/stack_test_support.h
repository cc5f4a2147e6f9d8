// Test support for everything that runs on the stack runtime: a stack set
// up with any entity table, stub entities that record what they receive, a
// controllable clock, and the pool leak check every stack test ends with.
//
//   stack_test::runtime rt({{'C', handler}, ...});   // 'z' and 'T' added
//   ... o_send_message(...); rt.turn(); ...
//   EXPECT_TRUE(stack_test::no_pool_leak());
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "stack/services/entity.h"
#include "stack/services/message.h"
#include "stack/services/timer.h"

namespace stack_test {

// What a recording stub saw: one delivered message.
struct event {
    uint8_t from, to, nai, sapi, conn_id, code;
    std::vector<uint8_t> data;   // the message's data (buffer or inline)
    unsigned turn;               // scheduler turn of delivery (1 = first)
};

using handler = std::function<void(message*)>;

struct entity_spec {
    uint8_t id;
    handler on_message;          // empty: record and free
    uint8_t congestion_off;
    uint8_t congestion_on;
    entity_spec(uint8_t id_, handler h = {}, uint8_t off = 0, uint8_t on = 0)
        : id(id_), on_message(std::move(h)), congestion_off(off), congestion_on(on) {}
};

// A stack with its own entity table. Every entity delivers through a
// trampoline that records the message (always) and then calls the handler,
// or frees the message when there is none. 'T' (timer service) is always
// registered; 'z' is registered with the real system management unless
// the table gives its own. Destruction tears the runtime down.
class runtime {
public:
    explicit runtime(std::initializer_list<entity_spec> entities,
                     const i_service_t* services = nullptr, bool real_sm = true);
    ~runtime();
    runtime(const runtime&) = delete;
    runtime& operator=(const runtime&) = delete;

    // One scheduler turn, the clock first advanced by `ticks` ticks.
    void turn(unsigned ticks = 1);
    void turns(unsigned n) { for (unsigned i = 0; i < n; ++i) turn(); }
    unsigned turn_nb() const;

    // Queue the start message ('H' from 'z' to 'z') as initQuenta does.
    void queue_start_message();
    // The start message and one turn: system management has distributed
    // the table in p_config (if any); the trace is cleared afterwards.
    void start();

    const std::vector<event>& trace() const;
    void clear_trace();
    // Events delivered to `to` (any, when 0).
    std::vector<event> delivered(uint8_t to = 0) const;
};

// Builds and sends a message; data inline (<= inline room) or in a buffer.
message* send(uint8_t from, uint8_t to, uint8_t code, const std::vector<uint8_t>& data = {},
              uint8_t nai = 255, uint8_t sapi = 255, uint8_t conn_id = 255, bool in_buffer = false);

// The data of a message as bytes.
std::vector<uint8_t> data_of(message* m);

// Manual clock: nanoseconds, starting far from 0.
void clock_set_ns(uint64_t ns);
uint64_t clock_ns();
void clock_advance_ms(uint64_t ms);

// Every message and buffer returned (and, when asked, every timer cell),
// nothing left in the queue.
::testing::AssertionResult no_pool_leak(bool timer_cells_too = false);

// Captures the daemon log (log/fail) into memory while alive.
class log_capture {
public:
    log_capture();
    ~log_capture();
    std::string text();
private:
    char* buf_ = nullptr;
    size_t len_ = 0;
    void* old_ = nullptr;
    void* file_ = nullptr;
};

// Compact rendering "from>to:code" of a trace, for sequence comparisons.
std::string render(const std::vector<event>& events);

} // namespace stack_test
