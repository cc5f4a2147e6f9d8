// Messages, buffers and their pools: the unit of work between the stack's
// entities, and the memory, string and random helpers every layer calls.
//
// Fixed layouts. The message header (36 bytes) and the buffer header
// (12 bytes) keep the offsets of the original 32-bit build: the layer-4
// module reads them byte for byte. The four link slots of a message and
// the chain slot of a buffer are 32 bits wide, so they hold a 32-bit
// *handle* (never a truncated pointer). Use the accessors below to turn a
// handle into an object and back; a handle of 0 is "null".
//
// Ownership: a message belongs to one entity at a time. The entity that
// allocates a message owns it until it hands it to o_send_message(); the
// receiving entity owns it from delivery on and frees it (or sends it on).
//
// Everything here is exported with C linkage: l4app.so binds to it by name.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// ---------------------------------------------------------------------------
// Handles

// A 32-bit reference to a pool block. 0 is null. Message and buffer handles
// live in disjoint ranges so a handle of the wrong kind is caught, and carry
// a generation so a handle kept after its block was released is caught too,
// even once the block has been handed out again.
typedef uint32_t qhandle_t;

constexpr qhandle_t QH_NULL = 0;
// Value the physical layer stores in p_server_link once it has written a
// frame (the data link tests it); never a valid handle.
constexpr qhandle_t QH_FRAME_WRITTEN = 1;

// ---------------------------------------------------------------------------
// Services record: sizes of the pools and the timer wheel. Host byte order.

struct i_service_t {
    uint32_t part_add;              // memory partition address, reported only
    uint32_t part_lgth;             // memory partition length
    uint8_t  message_lgth;          // bytes per message block (164)
    uint8_t  reserved_9;
    uint16_t message_nb;            // most messages allocated at once (5100)
    uint16_t message_cache_size;    // most free messages kept (5100)
    uint16_t message_low_mark;      // congestion begins with this many left (10)
    uint16_t message_high_mark;     // congestion ends with this many free (20)
    uint16_t reserved_18;
    uint16_t buffer_lgth;           // bytes per buffer block (812)
    uint16_t buffer_nb;             // (5100)
    uint16_t buffer_cache_size;     // (5100)
    uint16_t buffer_low_mark;       // (5)
    uint16_t buffer_high_mark;      // (15)
    uint16_t timer_cell_nb;         // (400)
    uint16_t timer_cell_cache_size; // (400)
    uint16_t timer_system_tick;     // ms (50)
    uint16_t timer_precision;       // ms (50), not below the tick
    uint16_t timer_slot_size;       // wheel slots (200)
    uint16_t server_nb;             // message queues; low byte used (1)
    uint8_t  na_nb;                 // most network accesses (255)
    uint8_t  performance;           // 0 = checking mode on
};
static_assert(sizeof(i_service_t) == 44);
static_assert(offsetof(i_service_t, message_lgth) == 8);
static_assert(offsetof(i_service_t, message_nb) == 10);
static_assert(offsetof(i_service_t, buffer_lgth) == 20);
static_assert(offsetof(i_service_t, timer_cell_nb) == 30);
static_assert(offsetof(i_service_t, server_nb) == 40);
static_assert(offsetof(i_service_t, na_nb) == 42);
static_assert(offsetof(i_service_t, performance) == 43);

constexpr size_t I_SERVICE_SIZE = 44;

// The daemon's services record, with the defaults. initQuenta() passes it to
// services_init(); a test may change it before that.
extern i_service_t i_service;

// ---------------------------------------------------------------------------
// Message

struct message {
    uint8_t   from;          // 0  sender entity_id
    uint8_t   to;            // 1  destination entity_id
    uint8_t   nai;           // 2  network access; 255 = none or all
    uint8_t   sapi;          // 3
    uint8_t   conn_id;       // 4  255 in management messages
    uint8_t   reserved_5[3];
    qhandle_t p_next;        // 8  pool cache and the layers' own queues
    qhandle_t p_prior;       // 12 back link of the layers' queues
    qhandle_t p_server_link; // 16 scheduler queue; QH_FRAME_WRITTEN after a write
    qhandle_t p_buffer;      // 20 attached buffer or QH_NULL
    uint16_t  frag_offset;   // 24 data offset within a buffer chain
    uint16_t  frag_size;     // 26 total data size in the attached buffer
    uint8_t   code;          // 28 primitive code
    uint8_t   priority;      // 29 D-channel priority class
    uint8_t   free_flag;     // 30 1 = the receiver frees it
    uint8_t   data_offset;   // 31 inline data offset from the block start
    uint8_t   data_size;     // 32 inline data size
    uint8_t   reserved_33[3];
    // inline data area follows (message_lgth - 36 bytes)
};
static_assert(sizeof(message) == 36);
static_assert(offsetof(message, conn_id) == 4);
static_assert(offsetof(message, p_next) == 8);
static_assert(offsetof(message, p_prior) == 12);
static_assert(offsetof(message, p_server_link) == 16);
static_assert(offsetof(message, p_buffer) == 20);
static_assert(offsetof(message, frag_offset) == 24);
static_assert(offsetof(message, frag_size) == 26);
static_assert(offsetof(message, code) == 28);
static_assert(offsetof(message, priority) == 29);
static_assert(offsetof(message, free_flag) == 30);
static_assert(offsetof(message, data_offset) == 31);
static_assert(offsetof(message, data_size) == 32);

constexpr uint8_t  MESSAGE_HEADER_SIZE = 36;   // header_size
constexpr uint8_t  MESSAGE_LGTH_DEFAULT = 164; // 128 inline bytes
constexpr uint8_t  MESSAGE_INLINE_DEFAULT = MESSAGE_LGTH_DEFAULT - MESSAGE_HEADER_SIZE;

// ---------------------------------------------------------------------------
// Buffer

struct buffer {
    uint16_t  link_count;    // 0  messages sharing it; 0 and 1 = one owner
    uint8_t   reserved_2[2];
    qhandle_t p_next;        // 4  next buffer of a chain or QH_NULL
    uint16_t  data_offset;   // 8  from the block start (12 at allocation)
    uint16_t  data_size;     // 10
    // data area follows (buffer_lgth - 12 bytes)
};
static_assert(sizeof(buffer) == 12);
static_assert(offsetof(buffer, p_next) == 4);
static_assert(offsetof(buffer, data_offset) == 8);
static_assert(offsetof(buffer, data_size) == 10);

constexpr uint16_t BUFFER_HEADER_SIZE = 12;
constexpr uint16_t BUFFER_LGTH_DEFAULT = 812;  // 800 data bytes
constexpr uint16_t BUFFER_DATA_DEFAULT = BUFFER_LGTH_DEFAULT - BUFFER_HEADER_SIZE;

// ---------------------------------------------------------------------------
// Handles <-> objects. A bad handle (wrong kind, out of range, not a live
// block) is an internal consistency failure (trap); QH_NULL gives nullptr.

message*  msg_of(qhandle_t h);
qhandle_t msg_handle(const message* m);      // nullptr gives QH_NULL
buffer*   buf_of(qhandle_t h);
qhandle_t buf_handle(const buffer* b);

// Link fields as objects.
message* msg_next(const message* m);
void     msg_set_next(message* m, message* next);
message* msg_prior(const message* m);
void     msg_set_prior(message* m, message* prior);
buffer*  msg_buffer(const message* m);       // attached buffer or nullptr
buffer*  buf_next(const buffer* b);
void     buf_set_next(buffer* b, buffer* next);

// Data areas (offsets count from the start of the block).
inline uint8_t* msg_block(message* m) { return reinterpret_cast<uint8_t*>(m); }
inline uint8_t* msg_inline_data(message* m) { return msg_block(m) + m->data_offset; }
inline uint8_t* buf_block(buffer* b) { return reinterpret_cast<uint8_t*>(b); }
inline uint8_t* buf_data(buffer* b) { return buf_block(b) + b->data_offset; }
// The message's data: the attached buffer's, else the inline data.
uint8_t* msg_data(message* m);
uint16_t msg_data_size(const message* m);

// ---------------------------------------------------------------------------
// Pools

uint8_t  services_init(const i_service_t* s);   // 2, or 3 if already set up
uint8_t  read_i_services(uint8_t* area44);      // writes 44 bytes, returns 44
uint8_t  read_message_lgth(void);
uint16_t read_buffer_lgth(void);
uint8_t  read_na_nb(void);
// 1 while the checking mode is on (performance 0 in the record given to
// services_init), else 0.
uint8_t  read_checking_mode(void);

message* alloc_msg(void);           // never null: exhaustion traps
void     free_msg(message* m);      // also its buffers; null accepted
buffer*  alloc_buffer(void);        // never null: exhaustion traps
void     free_buffer(buffer* b);    // the chain, as far as not shared
void     attach_buffer(message* m, buffer* b);
message* msg_or_buffer(buffer* b, uint8_t headroom);
void     prepare_data_to_send(message** m, buffer** b, uint16_t size, uint8_t** data);
uint8_t  congestion_busy(void);     // 1 while any pool is congested
void     free_memory_cache(void);

// System memory.
void* mem_alloc(uint32_t size, uint8_t fill);  // fill 255 = zeroed; size taken as 16 bits
void  mem_free(void* p);
void* l4_calloc(size_t count, size_t size);    // zeroed; freed with free()

// Byte and string helpers (counts taken as 16 bits).
void     memcpy_far(void* dst, const void* src, uint16_t count);
void     memset_far(void* dst, uint8_t value, uint16_t count);
uint16_t memcmp_far(const void* a, const void* b, uint16_t count);
uint16_t move_str_far(char* dst, const char* src, uint16_t maximum);
int      strcmp_far(const char* a, const char* b);

// Pseudo-random numbers (state 0 until seeded).
uint32_t srand_quenta(uint32_t seed);
uint16_t rand_quenta(void);

// ---------------------------------------------------------------------------
// Inspection, for tests and the leak check: blocks currently handed out.

struct pool_counts {
    uint32_t messages;
    uint32_t buffers;
    uint32_t timer_cells;
    uint32_t messages_cached;
    uint32_t buffers_cached;
    uint8_t  message_congested;
    uint8_t  buffer_congested;
    uint8_t  congestion_flag;
};
void pool_read_counts(pool_counts* out);

// Tears every pool, the wheel, the queue and the entity descriptors down
// so that services_init() may run again. Tests only; the daemon never calls it.
void services_shutdown(void);

} // extern "C"
