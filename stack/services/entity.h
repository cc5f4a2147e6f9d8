// Entity table, message queue and scheduler.
//
// Entities never call each other. Each has a one-character entity_id and one
// entry function; every request, indication and confirmation is a message
// queued with o_send_message() and handed by dispatchQuenta() to the entry of
// the entity named in its `to` byte. Messages queued during a turn are
// delivered in the same turn, in queue order; a turn ends when nobody has
// anything left to say. One thread; nothing is locked.
#pragma once

#include <cstdint>

#include "message.h"

extern "C" {

// ---------------------------------------------------------------------------
// Result codes shared by every layer.
constexpr uint8_t RES_DONE     = 2;   // done, found, accepted
constexpr uint8_t RES_FAILED   = 3;   // error, not found, refused
constexpr uint8_t RES_CONSUMED = 4;   // handled, stop
constexpr uint8_t RES_PASS_ON  = 5;   // not handled here, pass it on
constexpr uint8_t RES_NO_INDEX = 255; // table look-up found nothing

// ---------------------------------------------------------------------------
// Entity letters.
constexpr uint8_t ENT_PH   = 'D';  // physical layer            (ph_d)
constexpr uint8_t ENT_MPH  = 'P';  // physical-layer management (mph)
constexpr uint8_t ENT_DL   = 'l';  // data link, first letter   (dl)
constexpr uint8_t ENT_DL_D = 'd';  // data link, second letter  (dl): frames from 'D'
constexpr uint8_t ENT_MDL  = 'm';  // data-link management      (mdl)
constexpr uint8_t ENT_NS   = 'S';  // network signalling        (ns)
constexpr uint8_t ENT_MNS  = 'M';  // network-signalling management (mns)
constexpr uint8_t ENT_CC   = 'C';  // call control              (cc)
constexpr uint8_t ENT_L4   = 'A';  // layer-4 entity            (l4app -> l4m_mesg)
constexpr uint8_t ENT_SM   = 'z';  // system management         (sm)
constexpr uint8_t ENT_TI   = 'T';  // timer service: sends expiries only
constexpr uint8_t ENT_NIL  = 'n';  // end of the entity table

constexpr uint8_t ENTITY_FIRST = '0';
constexpr uint8_t ENTITY_LAST  = 'z';
constexpr int     ENTITY_DESCRIPTOR_NB = ENTITY_LAST - ENTITY_FIRST + 1;  // 75

// nai / sapi / conn_id value meaning "none" (management messages).
constexpr uint8_t NONE_255 = 255;

// ---------------------------------------------------------------------------
// Entity table rows.

typedef uint8_t (*entity_entry_fn)(message* m);   // result ignored
typedef int     (*entity_init_fn)(int);           // returns its argument

struct server_def {
    uint8_t         entity_id;
    entity_entry_fn entry;            // null only for 'T'
    uint8_t         congestion_off;   // 1 = receives CLEAR_BUSY_IN
    uint8_t         congestion_on;    // 1 = receives BUSY_IN
    entity_init_fn  init;             // start-up initialiser or null
};

// The daemon's table: D l S C A d z P m M T, then ENT_NIL.
extern const server_def p_server_def_korvel[];

constexpr uint32_t QID_FREE   = 0xFFFF;
constexpr uint32_t qid_korvel = 0;     // the daemon's only queue

// ---------------------------------------------------------------------------
// Start-up and the scheduler turn.

// services_init(&i_service), server_init(qid_korvel, p_server_def_korvel),
// then queue the start message SM_INFO_RQ ('H') from 'z' to 'z'.
int initQuenta(int arg);

// Registers a queue and the rows of a table up to ENT_NIL, running their
// start-up initialisers. 2, or 3 when no servers exist or qid is QID_FREE.
uint8_t server_init(uint32_t qid, const server_def* table);

// One turn: timer_process(), then deliver until the queue is empty.
int dispatchQuenta(int arg);

// Queues m behind everything already queued; the sender no longer owns it.
message* o_send_message(message* m);
message* receive_message(uint32_t qid);

uint8_t         entity_to_server_access(uint8_t entity_id);   // 255 = not registered
uint8_t         entity_congestion_flag(uint8_t entity_id, uint8_t which);  // which 1 = on
entity_entry_fn get_entity_p_fct(uint8_t entity_id);

// Shows each delivered message to the layer-4 module's l4m_audit.
void msg_capture(int code, message* m);

[[noreturn]] void os_send_message(uint32_t qid, message* m);

// Internal consistency failure: "aborted - core dumped." at level 0, abort.
[[noreturn]] void trap(int code, const char* name);
[[noreturn]] void abort_quenta(void);

// ---------------------------------------------------------------------------
// Layer-4 module binding. The daemon shell fills `scheme` after dlopen and
// dlsym (l4m_audit only when debug > 7); the runtime's entry `l4app` for
// entity 'A' passes each message to scheme.l4m_mesg, and msg_capture calls
// scheme.l4m_audit when it is set.

typedef int (*l4m_init_fn)(int argc, char** argv);
typedef int (*l4m_mesg_fn)(message* m);
typedef int (*l4m_audit_fn)(int code, message* m);

struct scheme_t {
    void*        handle;     // dlopen handle
    l4m_init_fn  l4m_init;
    l4m_mesg_fn  l4m_mesg;
    l4m_audit_fn l4m_audit;  // null unless resolved
};
extern scheme_t scheme;

// Entry of 'A'. Returns 0. A message for 'A' with no module bound is freed.
uint8_t l4app(message* m);

// The layer-4 entity's message slots, shared with l4app.so by name.
extern message* p_rcv_msg_l4;
extern message* p_snd_msg_l4;
extern buffer*  p_buffer_l4;

} // extern "C"
