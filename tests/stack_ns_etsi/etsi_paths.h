// Ways into each call state, shared by the scenario tables.
#pragma once

#include <set>

#include "etsi_env.h"

namespace etsi_test {

constexpr uint8_t OUT0 = 0;     // first outgoing context
constexpr uint8_t IN0 = 254;    // first incoming context
constexpr uint8_t NET_CR = 0x05;   // call reference octet of the network's calls

bytes conn_rq();
bytes clear_rq(uint8_t cause_class = 1, uint8_t value = 0);
bytes info_rq(const char* digits, bool sending_complete);
bytes setup_in(std::initializer_list<bytes> extra = {});
bytes fac_rq();          // with a facility invoke
bytes user_info_rq();    // user-user "hi"
bytes progress_rq();     // progress description 8
bytes restart_rs();      // restart class 7
bytes notify_rq();       // notification 0

extern const bytes IE_FACILITY;   // the invoke fac_rq encodes
extern const bytes IE_UUI;        // "hi", protocol discriminator 4
extern const bytes IE_NOTIF;

// Drives a new call into `state` (1-4, 6-12, 15, 17, 19, 25) and returns
// its connection identifier; the trace is taken.
uint8_t reach(env& e, uint8_t state);
// The call states of the reference machine, and the call-timer rows each
// handles (T309 at `t309_row`).
extern const uint8_t REFERENCE_STATES[15];
std::set<uint8_t> reference_timers_handled_in(uint8_t state, uint8_t t309_row);

// Runs timer `row` alone in a call driven into `state` and checks its
// expiry: handled when `handled`, else logged and ignored; T322 is the
// dispatcher's in every state; none ends the daemon.
void expect_expiry_handled_or_ignored(env& e, uint8_t state, uint8_t row, bool handled, uint8_t t322_row,
                                      uint8_t (*reach_state)(env&, uint8_t) = reach);

// A timer of call `id` (in `before`) runs its full `ms`: nothing one clock
// step (100 ms, the timer service's precision here) before, then `expect`
// and the call in `after` (-1: freed).
void expect_expiry_at(env& e, uint8_t id, uint32_t ms, const std::string& expect, int before, int after);

// One call timer of a variant: from a call driven into `from_state` on an
// access made with `arg` (the variant's choice: mode, operator...), it runs
// `ms` and ends in `expect` and `state`.
struct duration_case {
    const char* name;
    uint8_t arg;
    uint8_t from_state;
    uint32_t ms;
    const char* expect;
    int state;
};
void expect_timers_run_their_duration(const std::vector<duration_case>& cases,
                                      const std::function<config(uint8_t arg)>& access,
                                      const std::function<uint8_t(env&, uint8_t state, uint8_t arg)>& reach_state);

// Call-reference octet the network uses for the call.
uint8_t cr(env& e, uint8_t conn_id);
// State of the call, or -1 when its context is free.
int state_of(env& e, uint8_t conn_id);

} // namespace etsi_test
