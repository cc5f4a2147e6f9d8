// Timer cells on a timing wheel advanced one slot per scheduler turn.
#include <ctime>
#include <cstdlib>
#include <cstring>

#include "entity.h"
#include "internal.h"
#include "timer.h"

using namespace quenta;

namespace {

struct wheel_state {
    timer_cell** slots = nullptr;  // slot heads
    uint16_t     slot_size = 0;
    uint16_t     hand = 0;         // slot examined last
    uint32_t     last = 0;         // clock at the last wheel step
    uint32_t     period = 1;       // ticks per wheel step
    uint16_t     tick_ms = 50;
};

struct cell_pool {
    block_arena arena;
    uint16_t    nb = 0;
    uint16_t    cache_max = 0;
    uint16_t    allocated = 0;
    uint16_t    cached = 0;
    timer_cell* cache = nullptr;
};

wheel_state    wheel;
cell_pool      cells;
uint32_t       next_cell_id;
timer_clock_fn clock_source;

uint64_t monotonic_ns()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return uint64_t(ts.tv_sec) * 1000000000u + uint64_t(ts.tv_nsec);
}

bool is_cell(const timer_cell* t)
{
    int32_t i = cells.arena.index_of(t);
    return i >= 0 && cells.arena.state(uint32_t(i)) == block_arena::OUT;
}

// Distance in wheel steps from the last clock reading to the expiry.
uint16_t distance(const timer_cell* t)
{
    return uint16_t((t->expiry - wheel.last) / wheel.period);
}

void place(timer_cell* t, uint16_t d)
{
    uint16_t slot = wheel.hand;
    if (d < wheel.slot_size) {
        unsigned s = unsigned(wheel.hand) + d;
        slot = uint16_t(s >= wheel.slot_size ? s - wheel.slot_size : s);
    }
    t->slot = slot;
    t->p_prior = nullptr;
    t->p_next = wheel.slots[slot];
    if (t->p_next)
        t->p_next->p_prior = t;
    wheel.slots[slot] = t;
}

// Insertion from a start: 95 % of the distance beyond 4 steps, at least 2.
void insert(timer_cell* t, uint32_t delay_ms)
{
    uint32_t ticks = delay_ms / wheel.tick_ms;
    t->expiry = system_time() + ticks;
    uint16_t d = distance(t);
    if (d > 4)
        d = uint16_t(uint32_t(d) * 95 / 100);
    else if (d < 2)
        d = 2;
    place(t, d);
}

void unlink(timer_cell* t)
{
    if (t->p_prior)
        t->p_prior->p_next = t->p_next;
    else
        wheel.slots[t->slot] = t->p_next;
    if (t->p_next)
        t->p_next->p_prior = t->p_prior;
    t->p_next = t->p_prior = nullptr;
    t->slot = TIMER_SLOT_IDLE;
}

void put_u16(uint8_t* p, uint16_t v) { memcpy(p, &v, 2); }
void put_u32(uint8_t* p, uint32_t v) { memcpy(p, &v, 4); }
uint32_t get_u32(const uint8_t* p)
{
    uint32_t v;
    memcpy(&v, p, 4);
    return v;
}

void send_expiry(const timer_cell* t)
{
    message* m = alloc_msg();
    m->from = ENT_TI;
    m->to = t->owner;
    m->nai = t->nai;
    m->sapi = t->sapi;
    m->conn_id = t->conn_id;
    m->code = t->code;
    m->data_offset = MESSAGE_HEADER_SIZE;
    m->data_size = TIMER_EXPIRY_DATA_SIZE;
    uint8_t* d = msg_inline_data(m);
    put_u16(d + TIMER_EXPIRY_INF, t->inf);
    put_u32(d + TIMER_EXPIRY_CELL_ID, t->cell_id);
    put_u32(d + TIMER_EXPIRY_START_NB, t->start_nb);
    o_send_message(m);
}

} // namespace

namespace quenta {

void timers_init(const i_service_t& s)
{
    if (s.timer_system_tick == 0 || s.timer_precision < s.timer_system_tick)
        trap(0, "timer precision");
    if (s.timer_slot_size == 0)
        trap(0, "timer slots");
    wheel.tick_ms = s.timer_system_tick;
    wheel.period = s.timer_precision / s.timer_system_tick;
    wheel.hand = 0;
    wheel.slot_size = s.timer_slot_size;
    wheel.slots = static_cast<timer_cell**>(calloc(s.timer_slot_size, sizeof(timer_cell*)));
    if (!wheel.slots)
        trap(0, "timer wheel");
    wheel.last = system_time();
    cells.nb = s.timer_cell_nb;
    cells.cache_max = s.timer_cell_cache_size;
    cells.allocated = 0;
    cells.cached = 0;
    cells.cache = nullptr;
    if (!cells.arena.init(s.timer_cell_nb, sizeof(timer_cell)))
        trap(0, "timer cells");
}

void timers_shutdown()
{
    free(wheel.slots);
    wheel = wheel_state{};
    cells.arena.destroy();
    cells = cell_pool{};
}

uint32_t timer_cells_allocated() { return cells.allocated; }

void timers_drop_cache()
{
    while (timer_cell* t = cells.cache) {
        cells.cache = t->p_next;
        cells.arena.give_system(uint32_t(cells.arena.index_of(t)));
    }
    cells.cached = 0;
}

} // namespace quenta

extern "C" {

uint32_t system_time(void)
{
    uint64_t tick_ns = uint64_t(wheel.tick_ms ? wheel.tick_ms : 50) * 1000000u;
    uint64_t now = clock_source ? clock_source() : monotonic_ns();
    return uint32_t((now + tick_ns / 2) / tick_ns);
}

void timer_set_clock(timer_clock_fn now_ns) { clock_source = now_ns; }

timer_cell* alloc_timer_cell(void)
{
    if (!cells.arena.ready() || cells.allocated >= cells.nb)
        return nullptr;
    timer_cell* t = cells.cache;
    if (t) {
        cells.cache = t->p_next;
        --cells.cached;
    } else {
        int32_t i = cells.arena.take_system();
        if (i < 0)
            return nullptr;
        t = reinterpret_cast<timer_cell*>(cells.arena.at(uint32_t(i)));
    }
    cells.arena.set_state(uint32_t(cells.arena.index_of(t)), block_arena::OUT);
    ++cells.allocated;
    if (checking())
        memset(t, 0xFF, sizeof *t);
    return t;
}

void free_timer_cell(timer_cell* t)
{
    if (!t)
        return;
    if (!is_cell(t))
        trap(0, "free_timer_cell: not allocated");
    if (t->slot != TIMER_SLOT_IDLE)
        unlink(t);   // never leave a released cell on the wheel
    if (cells.allocated == 0)
        trap(0, "free_timer_cell: count");
    --cells.allocated;
    uint32_t i = uint32_t(cells.arena.index_of(t));
    if (cells.cached < cells.cache_max) {
        cells.arena.set_state(i, block_arena::CACHED);
        t->p_next = cells.cache;
        cells.cache = t;
        ++cells.cached;
    } else {
        cells.arena.give_system(i);
    }
}

timer_cell* timer_alloc(uint8_t owner, uint8_t nai, uint8_t sapi, uint8_t conn_id)
{
    timer_cell* t = alloc_timer_cell();
    if (!t)
        return nullptr;
    t->p_next = t->p_prior = nullptr;
    t->slot = TIMER_SLOT_IDLE;
    t->periodic = 0;
    t->owner = owner;
    t->nai = nai;
    t->sapi = sapi;
    t->conn_id = conn_id;
    t->code = 0;
    t->inf = 0;
    t->period_ms = 0;
    t->callback = nullptr;
    t->callback_arg = nullptr;
    t->cell_id = ++next_cell_id;
    t->start_nb = 0;
    return t;
}

void timer_start(timer_cell* t, uint32_t delay_ms, uint8_t inf, uint8_t code)
{
    if (!t)
        return;
    timer_stop(t);
    t->periodic = 0;
    t->inf = inf;
    t->code = code;
    ++t->start_nb;
    insert(t, delay_ms);
}

void timer_stop(timer_cell* t)
{
    if (!t)
        return;
    ++t->start_nb;   // an expiry already queued is now stale
    if (t->slot != TIMER_SLOT_IDLE)
        unlink(t);
}

void timer_free(timer_cell* t)
{
    if (!t)
        return;
    timer_stop(t);
    free_timer_cell(t);
}

timer_cell* periodic_timer_start(timer_cell* t, uint32_t period_ms,
                                 timer_callback_fn callback, void* arg)
{
    if (!t)
        return nullptr;
    timer_stop(t);
    t->periodic = 1;
    t->period_ms = period_ms;
    t->callback = callback;
    t->callback_arg = arg;
    ++t->start_nb;
    insert(t, period_ms);
    return t;
}

int timer_process(void)
{
    if (!wheel.slots)
        return 0;
    wheel.last = system_time();
    wheel.hand = uint16_t(wheel.hand + 1 == wheel.slot_size ? 0 : wheel.hand + 1);
    timer_cell* t = wheel.slots[wheel.hand];
    wheel.slots[wheel.hand] = nullptr;
    while (t) {
        timer_cell* next = t->p_next;
        t->p_next = t->p_prior = nullptr;
        if (t->expiry < wheel.last + wheel.period) {
            t->slot = TIMER_SLOT_IDLE;
            if (!t->periodic) {
                send_expiry(t);
            } else {
                uint32_t started = t->start_nb;
                t->callback(t->callback_arg);
                // Put it back unless the callback stopped, restarted or freed it.
                if (is_cell(t) && t->start_nb == started && t->slot == TIMER_SLOT_IDLE)
                    insert(t, t->period_ms);
            }
        } else {
            uint16_t d = distance(t);
            if (d > 4)
                d = uint16_t(uint32_t(d) * 95 / 100);
            if (d == 0)
                d = 1;
            place(t, d);
        }
        t = next;
    }
    return 0;
}

uint8_t timer_running(const timer_cell* t)
{
    return t && t->slot != TIMER_SLOT_IDLE ? 1 : 0;
}

uint8_t timer_expiry_is_current(const timer_cell* t, const message* m)
{
    if (!t || !m || m->from != ENT_TI || m->data_size < TIMER_EXPIRY_DATA_SIZE || m->p_buffer)
        return 0;
    const uint8_t* d = reinterpret_cast<const uint8_t*>(m) + m->data_offset;
    return get_u32(d + TIMER_EXPIRY_CELL_ID) == t->cell_id &&
           get_u32(d + TIMER_EXPIRY_START_NB) == t->start_nb && t->slot == TIMER_SLOT_IDLE;
}

uint16_t timer_expiry_inf(const message* m)
{
    const uint8_t* d = reinterpret_cast<const uint8_t*>(m) + m->data_offset;
    uint16_t v;
    memcpy(&v, d + TIMER_EXPIRY_INF, 2);
    return v;
}

} // extern "C"
