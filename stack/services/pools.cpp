// Message and buffer pools with congestion detection.
#include <sys/mman.h>

#include <cstdlib>
#include <cstring>

#include "entity.h"
#include "internal.h"
#include "message.h"
#include "sm.h"

extern "C" {

i_service_t i_service = {
    0, 0,                       // part_add, part_lgth
    MESSAGE_LGTH_DEFAULT, 0,    // message_lgth, reserved
    5100, 5100, 10, 20, 0,      // message nb, cache, low, high, reserved
    BUFFER_LGTH_DEFAULT,        // buffer_lgth
    5100, 5100, 5, 15,          // buffer nb, cache, low, high
    400, 400,                   // timer cells, cache
    50, 50, 200,                // tick, precision, slots
    1,                          // server_nb
    255,                        // na_nb
    0,                          // performance: checking mode
};

} // extern "C"

namespace quenta {

i_service_t services;
bool services_up = false;

// ---------------------------------------------------------------------------
// block_arena

bool block_arena::init(uint32_t nb, uint32_t lgth)
{
    nb_ = nb;
    stride_ = (lgth + 7u) & ~7u;
    map_len_ = size_t(nb) * stride_;
    fresh_ = 0;
    released_n_ = 0;
    if (map_len_ == 0)
        map_len_ = stride_ ? stride_ : 8;
    // Address space only; pages are committed as blocks are first used.
    void* p = mmap(nullptr, map_len_, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED)
        return false;
    base_ = static_cast<uint8_t*>(p);
    state_ = static_cast<uint8_t*>(calloc(nb ? nb : 1, 1));
    gen_ = static_cast<uint16_t*>(calloc(nb ? nb : 1, sizeof(uint16_t)));
    released_ = static_cast<uint32_t*>(calloc(nb ? nb : 1, sizeof(uint32_t)));
    if (!state_ || !released_ || !gen_) {
        destroy();
        return false;
    }
    return true;
}

void block_arena::destroy()
{
    if (base_)
        munmap(base_, map_len_);
    free(state_);
    free(released_);
    free(gen_);
    base_ = nullptr;
    state_ = nullptr;
    gen_ = nullptr;
    released_ = nullptr;
    nb_ = fresh_ = released_n_ = 0;
}

int32_t block_arena::take_system()
{
    if (released_n_ > 0)
        return int32_t(released_[--released_n_]);
    if (fresh_ < nb_)
        return int32_t(fresh_++);
    return -1;
}

void block_arena::give_system(uint32_t index)
{
    state_[index] = UNUSED;
    released_[released_n_++] = index;
    // Let the system have the whole pages back where the block spans them.
    uintptr_t lo = (reinterpret_cast<uintptr_t>(at(index)) + 4095u) & ~uintptr_t(4095u);
    uintptr_t hi = (reinterpret_cast<uintptr_t>(at(index)) + stride_) & ~uintptr_t(4095u);
    if (hi > lo)
        madvise(reinterpret_cast<void*>(lo), hi - lo, MADV_DONTNEED);
}

int32_t block_arena::index_of(const void* p) const
{
    auto a = reinterpret_cast<uintptr_t>(p);
    auto b = reinterpret_cast<uintptr_t>(base_);
    if (!base_ || a < b || a >= b + size_t(nb_) * stride_)
        return -1;
    if ((a - b) % stride_ != 0)
        return -1;
    return int32_t((a - b) / stride_);
}

} // namespace quenta

using namespace quenta;

namespace {

// One pool: messages or buffers. Free blocks wait in a last-in-first-out
// cache linked through their p_next slot (a handle).
struct pool {
    block_arena arena;
    qhandle_t   handle_base;
    size_t      link_offset;   // offset of p_next in the block
    uint16_t    nb;
    uint16_t    lgth;
    uint16_t    cache_max;
    uint16_t    low_mark;
    uint16_t    high_mark;
    uint16_t    allocated;
    uint16_t    cached;
    qhandle_t   cache_head;
    uint8_t     congested;
};

// Handle = kind (2 bits) | generation (14 bits) | block index (16 bits).
// The generation changes each time a block is handed out, so a handle kept
// past the release of its block is refused even after the block is reused.
constexpr qhandle_t MSG_HANDLE_BASE = 0x40000000;
constexpr qhandle_t BUF_HANDLE_BASE = 0x80000000;
constexpr qhandle_t HANDLE_KIND     = 0xC0000000;
constexpr unsigned  HANDLE_GEN_SHIFT = 16;
constexpr qhandle_t HANDLE_INDEX    = 0x0000FFFF;

qhandle_t make_handle(const pool& p, uint32_t i)
{
    return p.handle_base | (qhandle_t(p.arena.gen(i)) << HANDLE_GEN_SHIFT) | i;
}

pool msgs;
pool bufs;
uint8_t congestion_flag;

void test_and_set_congestion();
void test_and_reset_congestion();

qhandle_t& link_of(pool& p, uint8_t* block)
{
    return *reinterpret_cast<qhandle_t*>(block + p.link_offset);
}

void pool_setup(pool& p, qhandle_t base, size_t link_offset, uint16_t nb, uint16_t lgth,
                uint16_t cache_max, uint16_t low, uint16_t high)
{
    if (high == 0 || high > nb || low > high)
        trap(0, "pool marks");
    p.handle_base = base;
    p.link_offset = link_offset;
    p.nb = nb;
    p.lgth = lgth;
    p.cache_max = cache_max;
    p.low_mark = low;
    p.high_mark = high;
    p.allocated = 0;
    p.cached = 0;
    p.cache_head = QH_NULL;
    p.congested = 0;
    if (!p.arena.init(nb, lgth))
        trap(0, "pool memory");
}

uint32_t index_of_handle(const pool& p, qhandle_t h)
{
    uint32_t i = h & HANDLE_INDEX;
    if ((h & HANDLE_KIND) != p.handle_base || i >= p.nb || !p.arena.ready() ||
        make_handle(p, i) != h)
        trap(0, "bad handle");
    uint8_t st = p.arena.state(i);
    if (st != block_arena::OUT && st != block_arena::QUEUED)
        trap(0, "handle of a free block");
    return i;
}

uint32_t index_of_block(const pool& p, const void* block)
{
    int32_t i = p.arena.index_of(block);
    if (i < 0)
        trap(0, "foreign block");
    return uint32_t(i);
}

// Takes a block: cache head, else a block from the system.
uint8_t* pool_take(pool& p)
{
    if (++p.allocated > p.nb)
        trap(0, "pool exhausted");
    uint32_t i;
    if (p.cache_head != QH_NULL) {
        i = p.cache_head & HANDLE_INDEX;
        p.cache_head = link_of(p, p.arena.at(i));
        --p.cached;
    } else {
        int32_t s = p.arena.take_system();
        if (s < 0)
            trap(0, "no memory");
        i = uint32_t(s);
    }
    p.arena.set_state(i, block_arena::OUT);
    p.arena.next_gen(i);
    return p.arena.at(i);
}

// Gives a block back. A block not handed out (released twice, or never
// ours) is an internal consistency failure in every mode: the cache would
// be corrupted otherwise.
void pool_give(pool& p, uint8_t* block)
{
    uint32_t i = index_of_block(p, block);
    if (p.arena.state(i) != block_arena::OUT)
        trap(0, "release of a block not handed out");
    if (p.allocated == 0)
        trap(0, "pool count");
    --p.allocated;
    if (p.cached < p.cache_max) {
        p.arena.set_state(i, block_arena::CACHED);
        link_of(p, block) = p.cache_head;
        p.cache_head = make_handle(p, i);
        ++p.cached;
    } else {
        p.arena.give_system(i);
    }
}

// Congestion begins when only low_mark blocks remain and ends when
// high_mark are free again; the equality tests fire once per crossing.
void note_taken(pool& p)
{
    if (!p.congested && p.allocated == p.nb - p.low_mark) {
        p.congested = 1;
        test_and_set_congestion();
    }
}

void note_given(pool& p)
{
    if (p.congested && p.allocated == p.nb - p.high_mark) {
        p.congested = 0;
        test_and_reset_congestion();
    }
}

void pool_drop_cache(pool& p)
{
    while (p.cache_head != QH_NULL) {
        uint32_t i = p.cache_head & HANDLE_INDEX;
        p.cache_head = link_of(p, p.arena.at(i));
        p.arena.give_system(i);
    }
    p.cached = 0;
}

void send_busy(uint8_t code)
{
    message* m = alloc_msg();
    m->from = ENT_SM;
    m->to = ENT_SM;
    m->nai = NONE_255;
    m->sapi = NONE_255;
    m->conn_id = NONE_255;
    m->code = code;
    o_send_message(m);
}

void test_and_set_congestion()
{
    if (congestion_flag)
        return;
    congestion_flag = 1;
    if (any_congestion_on)
        send_busy(BUSY_RQ);
}

void test_and_reset_congestion()
{
    // The reserve stacks are never set up here, so only the pools count.
    if (msgs.congested || bufs.congested)
        return;
    congestion_flag = 0;
    if (any_congestion_off)
        send_busy(CLEAR_BUSY_RQ);
}

} // namespace

void quenta::msg_mark_queued(message* m)
{
    uint32_t i = index_of_block(msgs, m);
    if (msgs.arena.state(i) != block_arena::OUT)
        trap(0, "send of a message not owned");
    msgs.arena.set_state(i, block_arena::QUEUED);
}

void quenta::msg_mark_dequeued(message* m)
{
    msgs.arena.set_state(index_of_block(msgs, m), block_arena::OUT);
}

extern "C" {

uint8_t services_init(const i_service_t* s)
{
    if (services_up)
        return RES_FAILED;
    services = *s;
    if (services.part_lgth == 0)
        services.part_add = 0;
    if (services.message_lgth < MESSAGE_HEADER_SIZE + 10)
        trap(0, "message_lgth");
    if (services.buffer_lgth < BUFFER_HEADER_SIZE)
        trap(0, "buffer_lgth");
    pool_setup(msgs, MSG_HANDLE_BASE, offsetof(message, p_next), services.message_nb,
               services.message_lgth, services.message_cache_size,
               services.message_low_mark, services.message_high_mark);
    pool_setup(bufs, BUF_HANDLE_BASE, offsetof(buffer, p_next), services.buffer_nb,
               services.buffer_lgth, services.buffer_cache_size,
               services.buffer_low_mark, services.buffer_high_mark);
    timers_init(services);
    scheduler_init(uint8_t(services.server_nb & 0xFF));
    congestion_flag = 0;
    services_up = true;
    return RES_DONE;
}

void services_shutdown(void)
{
    scheduler_shutdown();
    timers_shutdown();
    msgs.arena.destroy();
    bufs.arena.destroy();
    msgs = pool{};
    bufs = pool{};
    congestion_flag = 0;
    services_up = false;
}

uint8_t read_i_services(uint8_t* area)
{
    i_service_t out = services;
    out.reserved_18 = 0;
    uint8_t keep9 = area[9];
    memcpy(area, &out, I_SERVICE_SIZE);
    area[9] = keep9;
    return I_SERVICE_SIZE;
}

uint8_t  read_message_lgth(void) { return services.message_lgth; }
uint16_t read_buffer_lgth(void) { return services.buffer_lgth; }
uint8_t  read_na_nb(void) { return services.na_nb; }
uint8_t  read_checking_mode(void) { return checking() ? 1 : 0; }

message* msg_of(qhandle_t h)
{
    if (h == QH_NULL)
        return nullptr;
    return reinterpret_cast<message*>(msgs.arena.at(index_of_handle(msgs, h)));
}

qhandle_t msg_handle(const message* m)
{
    if (!m)
        return QH_NULL;
    return make_handle(msgs, index_of_block(msgs, m));
}

buffer* buf_of(qhandle_t h)
{
    if (h == QH_NULL)
        return nullptr;
    return reinterpret_cast<buffer*>(bufs.arena.at(index_of_handle(bufs, h)));
}

qhandle_t buf_handle(const buffer* b)
{
    if (!b)
        return QH_NULL;
    return make_handle(bufs, index_of_block(bufs, b));
}

message* msg_next(const message* m) { return msg_of(m->p_next); }
void     msg_set_next(message* m, message* next) { m->p_next = msg_handle(next); }
message* msg_prior(const message* m) { return msg_of(m->p_prior); }
void     msg_set_prior(message* m, message* prior) { m->p_prior = msg_handle(prior); }
buffer*  msg_buffer(const message* m) { return buf_of(m->p_buffer); }
buffer*  buf_next(const buffer* b) { return buf_of(b->p_next); }
void     buf_set_next(buffer* b, buffer* next) { b->p_next = buf_handle(next); }

uint8_t* msg_data(message* m)
{
    if (buffer* b = msg_buffer(m))
        return buf_data(b);
    return msg_inline_data(m);
}

uint16_t msg_data_size(const message* m)
{
    if (const buffer* b = msg_buffer(m))
        return b->data_size;
    return m->data_size;
}

message* alloc_msg(void)
{
    if (!services_up)
        trap(0, "alloc_msg before services_init");
    uint8_t* block = pool_take(msgs);
    note_taken(msgs);
    if (checking())
        memset(block, 0xFF, msgs.lgth);
    auto* m = reinterpret_cast<message*>(block);
    m->free_flag = 1;
    m->p_buffer = QH_NULL;
    m->data_offset = MESSAGE_HEADER_SIZE;
    m->frag_offset = 0;
    m->frag_size = 0;
    m->data_size = 0;
    return m;
}

void free_msg(message* m)
{
    if (!m)
        return;
    uint32_t i = index_of_block(msgs, m);
    if (msgs.arena.state(i) != block_arena::OUT)
        trap(0, "free_msg: not handed out");
    if (m->p_buffer != QH_NULL) {
        free_buffer(buf_of(m->p_buffer));
        m->p_buffer = QH_NULL;
    }
    pool_give(msgs, reinterpret_cast<uint8_t*>(m));
    note_given(msgs);
}

buffer* alloc_buffer(void)
{
    if (!services_up)
        trap(0, "alloc_buffer before services_init");
    uint8_t* block = pool_take(bufs);
    note_taken(bufs);
    if (checking())
        memset(block, 0xFF, bufs.lgth);
    auto* b = reinterpret_cast<buffer*>(block);
    b->link_count = 0;
    b->p_next = QH_NULL;
    b->data_offset = BUFFER_HEADER_SIZE;
    b->data_size = 0;
    return b;
}

void free_buffer(buffer* b)
{
    while (b) {
        if (b->link_count > 1) {
            --b->link_count;
            return;   // the rest of the chain stays with the other sharers
        }
        buffer* next = buf_of(b->p_next);
        b->link_count = 0;
        pool_give(bufs, reinterpret_cast<uint8_t*>(b));
        note_given(bufs);
        b = next;
    }
}

void attach_buffer(message* m, buffer* b)
{
    m->p_buffer = buf_handle(b);
    if (b) {
        m->frag_size = b->data_size;
        b->link_count = 1;
    }
}

message* msg_or_buffer(buffer* b, uint8_t headroom)
{
    message* m = alloc_msg();
    uint16_t room = uint16_t(msgs.lgth - MESSAGE_HEADER_SIZE);
    if (room < uint16_t(b->data_size + headroom)) {
        attach_buffer(m, b);
    } else {
        m->data_offset = uint8_t(MESSAGE_HEADER_SIZE + headroom);
        m->data_size = uint8_t(b->data_size);
        memcpy(msg_inline_data(m), buf_data(b), b->data_size);
        free_buffer(b);
    }
    return m;
}

void prepare_data_to_send(message** pm, buffer** pb, uint16_t size, uint8_t** data)
{
    message* m = *pm;
    buffer* b = *pb;
    if (m) {
        m->data_offset = MESSAGE_HEADER_SIZE;
        m->p_buffer = QH_NULL;   // a buffer it carried comes back through *pb
    } else {
        m = alloc_msg();
    }
    if (uint16_t(msgs.lgth - MESSAGE_HEADER_SIZE) >= size) {
        *data = msg_inline_data(m);
        m->data_size = uint8_t(size);
    } else {
        if (uint16_t(bufs.lgth - BUFFER_HEADER_SIZE) < size)
            trap(0, "prepare_data_to_send: too large");
        if (b) {
            b->data_offset = BUFFER_HEADER_SIZE;
            b->p_next = QH_NULL;
        } else {
            b = alloc_buffer();
        }
        *data = buf_data(b);
        b->data_size = size;
        m->p_buffer = buf_handle(b);
        m->frag_size = size;
        b->link_count = 1;
    }
    *pm = m;
    *pb = b;
}

uint8_t congestion_busy(void) { return congestion_flag; }

void free_memory_cache(void)
{
    pool_drop_cache(msgs);
    pool_drop_cache(bufs);
    timers_drop_cache();
}

void pool_read_counts(pool_counts* out)
{
    out->messages = msgs.allocated;
    out->buffers = bufs.allocated;
    out->timer_cells = timer_cells_allocated();
    out->messages_cached = msgs.cached;
    out->buffers_cached = bufs.cached;
    out->message_congested = msgs.congested;
    out->buffer_congested = bufs.congested;
    out->congestion_flag = congestion_flag;
}

} // extern "C"
