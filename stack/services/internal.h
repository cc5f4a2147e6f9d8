// Runtime internals shared by the files of stack/services. Not for layers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "message.h"

namespace quenta {

// A run of equal blocks reserved once and handed out on demand, so that a
// block's handle is its index and a foreign pointer is recognised without
// touching memory outside the run.
class block_arena {
public:
    bool     init(uint32_t nb, uint32_t lgth);
    void     destroy();
    bool     ready() const { return base_ != nullptr; }
    // A block never handed out or given back to the system; -1 when none.
    int32_t  take_system();
    void     give_system(uint32_t index);
    void     give_all_system_from(uint32_t index);
    uint8_t* at(uint32_t index) const { return base_ + size_t(index) * stride_; }
    // Index of a block start, -1 for any other address.
    int32_t  index_of(const void* p) const;
    uint32_t nb() const { return nb_; }

    // Per-block state.
    static constexpr uint8_t UNUSED = 0, OUT = 1, CACHED = 2, QUEUED = 3;
    uint8_t  state(uint32_t i) const { return state_[i]; }
    void     set_state(uint32_t i, uint8_t s) { state_[i] = s; }
    // Generation of a block, 14 bits, never 0.
    uint16_t gen(uint32_t i) const { return gen_[i]; }
    void     next_gen(uint32_t i) { gen_[i] = uint16_t(gen_[i] % 0x3FFF + 1); }

private:
    uint8_t*  base_ = nullptr;
    size_t    map_len_ = 0;
    uint32_t  stride_ = 0;
    uint32_t  nb_ = 0;
    uint32_t  fresh_ = 0;          // next index never used
    uint8_t*  state_ = nullptr;
    uint16_t* gen_ = nullptr;
    uint32_t* released_ = nullptr; // indexes given back to the system
    uint32_t  released_n_ = 0;
};

// Current services values (after services_init).
extern i_service_t services;
extern bool services_up;

// Entity descriptor flags, for the congestion reports.
extern uint8_t any_congestion_off;
extern uint8_t any_congestion_on;

// Internal steps of services_init / services_shutdown.
void timers_init(const i_service_t& s);
void timers_shutdown();
uint32_t timer_cells_allocated();
void timers_drop_cache();
void scheduler_init(uint8_t server_nb);
// A queued message may be neither queued again nor freed until delivered.
void msg_mark_queued(message* m);
void msg_mark_dequeued(message* m);
void scheduler_shutdown();

// Debug level and the checking mode.
inline bool checking() { return services.performance == 0; }

} // namespace quenta
