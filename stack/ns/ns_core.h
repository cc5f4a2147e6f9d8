// Network-signalling core: the objects built at configuration (network
// accesses, call contexts, data-link contexts), the current-object globals
// every procedure works on, and the operations the variant state machines,
// error handlers and element procedures are written against.
//
// Everything here has C linkage: the variant code binds to it by name and
// the tables hold plain function pointers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "stack/l4intf/l4i_config.h"
#include "stack/ns/ns_tables.h"
#include "stack/services/message.h"
#include "stack/services/timer.h"

extern "C" {

// ---------------------------------------------------------------------------
// Sizes and fixed values

constexpr uint8_t NS_CALL_TIMER_ROWS = 19;   // call-timer values per access
constexpr uint8_t NS_DLCI_TIMER_ROWS = 5;
constexpr uint8_t NS_CALL_SLOTS      = 4;
constexpr uint8_t NS_SPID_SIZE       = 21;
constexpr uint8_t NS_WORK_A_SIZE     = 12;
constexpr uint8_t NS_WORK_B_SIZE     = 24;
constexpr uint8_t NS_DL_HEADROOM     = 4;    // room for the data link's frame header

constexpr uint8_t NS_NO_CALL_CONN_ID = 127;  // "no call" towards call control
constexpr uint8_t NS_FIRST_INCOMING  = 254;  // incoming contexts count down from here
constexpr uint8_t NS_NO_TIMER        = 255;

// Call states the core itself uses.
constexpr uint8_t NS_CALL_FREE    = 255;
constexpr uint8_t NS_CALL_WAIT_DL = 253;
constexpr uint8_t NS_CALL_NULL    = 0;
constexpr uint8_t NS_CALL_ACTIVE  = 10;
constexpr uint8_t NS_CALL_RELEASE_RQ = 19;

// Call kinds.
constexpr uint8_t NS_KIND_OUT = 'O';
constexpr uint8_t NS_KIND_MIX = 'M';
constexpr uint8_t NS_KIND_IN  = 'I';
constexpr uint8_t NS_KIND_ALL = 'A';

// Data-link states.
constexpr uint8_t NS_DL_ESTABLISHED = 'E';
constexpr uint8_t NS_DL_RELEASED    = 'R';
constexpr uint8_t NS_DL_AWAIT_EST   = 'W';
constexpr uint8_t NS_DL_AWAIT_REL   = 'w';

// Requests to and events from the data link.
constexpr uint8_t NS_DL_EST_RQ  = 'A';
constexpr uint8_t NS_DL_REL_RQ  = 'C';
constexpr uint8_t NS_DL_DA_RQ   = 'E';
constexpr uint8_t NS_DL_IDLE_RQ = 'G';
constexpr uint8_t NS_DL_EST_IN  = 'a';
constexpr uint8_t NS_DL_EST_CO  = 'b';
constexpr uint8_t NS_DL_REL_IN  = 'c';
constexpr uint8_t NS_DL_REL_CO  = 'd';
constexpr uint8_t NS_DL_DA_IN   = 'e';
constexpr uint8_t NS_DL_U_DA_IN = 'f';
constexpr uint8_t NS_DL_IDLE_CO = 'g';

// Message types the core builds.
constexpr uint8_t NS_MSG_SETUP    = 0x05;
constexpr uint8_t NS_MSG_RELEASE  = 0x4D;
constexpr uint8_t NS_MSG_REL_COMP = 0x5A;
constexpr uint8_t NS_MSG_STATUS   = 0x7D;
constexpr uint8_t NS_MSG_STATUS_TR6 = 0x63;

// Working bytes of a call context.
constexpr uint8_t NS_WA_SUB_STATE   = 0;
constexpr uint8_t NS_WA_USER_ENTITY = 1;
constexpr uint8_t NS_WA_RETRY       = 2;
constexpr uint8_t NS_WA_FIRST_CLEAR = 3;
constexpr uint8_t NS_WA_FAC_PENDING = 4;
constexpr uint8_t NS_WA_UUI_FLAG    = 5;
constexpr uint8_t NS_WA_UI_COUNTERS = 6;
constexpr uint8_t NS_WA_UFAC_FLAG   = 7;
constexpr uint8_t NS_WA_B_CHANNEL   = 8;
constexpr uint8_t NS_WB_BEARER      = 1;
constexpr uint8_t NS_WB_SENDING_COMPLETE = 2;
constexpr uint8_t NS_WB_DISC_ERROR  = 3;
constexpr uint8_t NS_WB_SAVED_CAUSE = 4;   // 16 bytes

// Primitives the core itself sends to call control.
constexpr uint8_t NS_PRIM_CONN_IN  = 'a';
constexpr uint8_t NS_PRIM_CLEAR_IN = 'c';
constexpr uint8_t NS_PRIM_CLEAR_CO = 'd';

// Reports to management.
constexpr uint8_t NS_EV_CALL_CREATED = 97;
constexpr uint8_t NS_EV_CALL_CLEARED = 98;
constexpr uint8_t NS_EV_TIMER_EXPIRY = 99;
constexpr uint8_t NS_EV_UNKNOWN_PD   = 100;
constexpr uint8_t NS_REPORT_SIZE     = 16;

// Events of the state machines the core names.
constexpr uint8_t NS_EV_STALE   = '~';
constexpr uint8_t NS_EV_RESTART = 'C';

// Answer codes of ns_config. 65-70 as the management chain knows them;
// the others refuse records this side does not run.
constexpr uint8_t NS_CFG_NO_MEMORY   = 65;
constexpr uint8_t NS_CFG_NA_CONFIG   = 66;   // already configured / not found
constexpr uint8_t NS_CFG_NAI_RANGE   = 67;
constexpr uint8_t NS_CFG_BIND        = 68;   // variant tables not built
constexpr uint8_t NS_CFG_CURRENT     = 69;
constexpr uint8_t NS_CFG_NO_TIMER    = 70;
constexpr uint8_t NS_CFG_UNSUPPORTED = 74;   // function grouping or access type
constexpr uint8_t NS_CFG_BAD_CES     = 75;   // CES outside the data link's two entries
constexpr uint8_t NS_CFG_CALL_COUNT  = 76;   // connection identifiers would collide

// ---------------------------------------------------------------------------
// Timer tables

struct ns_ti_row {            // <V>_TI_CALL, <V>_TI_DLCI
    uint32_t net_ms;          // network side: carried, never read
    uint32_t user_ms;
    uint8_t  event;
    uint8_t  slot;
};

constexpr uint8_t NS_TI_IDX_T309    = 0;
constexpr uint8_t NS_TI_IDX_T316    = 1;   // '<'
constexpr uint8_t NS_TI_IDX_T317    = 2;   // '='
constexpr uint8_t NS_TI_IDX_TERM    = 3;   // '.'
constexpr uint8_t NS_TI_IDX_SIZE    = 5;

constexpr uint8_t NS_DL_ROW_SUPERVISION = 0;   // '-'
constexpr uint8_t NS_DL_ROW_REEST       = 1;   // '+'

// ---------------------------------------------------------------------------
// Objects

struct ns_timer_slot {
    uint8_t     running;
    uint8_t     seq;
    timer_cell* cell;
};

struct ns_call_node;
struct ns_dl_node;
struct ns_na_node;

struct ns_call {
    uint8_t       conn_id;
    uint8_t       kind;
    uint32_t      call_ref;
    uint16_t      call_ref_lgth;
    uint8_t       dl_ces;
    uint8_t       state;
    uint8_t       work_a[NS_WORK_A_SIZE];
    ns_timer_slot slot[NS_CALL_SLOTS];
    uint8_t       slot_row[NS_CALL_SLOTS];
    buffer*       saved;          // kept copy for retransmission
    uint8_t       work_b[NS_WORK_B_SIZE];
    ns_call_node* node;
};

struct ns_call_node {
    ns_call_node* next;
    ns_call_node* prior;
    ns_call       call;
};

struct ns_dlci {
    uint8_t       ces;
    uint8_t       tei;
    uint8_t       state;
    uint8_t       attempts;
    uint8_t       active_calls;
    uint8_t       usid, tid;
    uint8_t       ti_state;       // terminal initialisation
    uint8_t       restart_state;  // 0, 61, 62
    uint8_t       net_ack;        // restart: network acknowledged
    uint8_t       cc_answered;    // restart: call control answered
    uint8_t       restart_count;
    uint8_t       suspended;
    ns_timer_slot timer[NS_DLCI_TIMER_ROWS];
    message*      dl_q_head;
    message*      dl_q_tail;
    message*      cc_q_head;
    message*      cc_q_tail;
    char          spid[NS_SPID_SIZE];
    uint8_t       channel_nb;
    buffer*       restart_copy;   // a RESTART kept for sending again on T316
    ns_dl_node*   node;
};

struct ns_dl_node {
    ns_dl_node* next;
    ns_dlci     dlci;
};

struct ns_na {
    uint8_t       nai;
    uint8_t       dl_nai;
    uint8_t       ces;
    uint8_t       enabled;
    uint8_t       itf;            // 1 basic, 2 primary
    uint8_t       function;
    uint8_t       t309;
    uint8_t       conn_type;      // 1 point-to-point, 2 multipoint
    uint8_t       subscription;
    ns_dl_node*   first_dl;
    uint8_t       nb_out, nb_in, nb_mix;
    ns_call_node* first_in;
    ns_call_node* first_mix;
    ns_call_node* last_mix;
    uint32_t      call_ref_counter;
    uint32_t      ti_call[NS_CALL_TIMER_ROWS];
    uint32_t      ti_dlci[NS_DLCI_TIMER_ROWS];
    uint8_t       op_idx;
    uint8_t       call_ref_lgth;  // global call reference length
    uint8_t       operator_code;
    ns_na_node*   node;
};

struct ns_na_node {
    ns_na_node*   next;
    ns_call_node* first_call;
    ns_na         na;
};

// Suspended data-link procedure.
struct ns_ctx_backup {
    ns_ctx_backup* next;
    uint8_t        nai;
    uint8_t        ces;
    uint8_t        kind;          // 1 re-establishment, 2 failure
    uint8_t        code;          // 'a' or 'c'
    uint8_t        from;
};

// ---------------------------------------------------------------------------
// Configuration record: the network-signalling record of one interface, in
// the layout the daemon's configuration reader builds.

typedef ns_profile_t ns_cfg_profile;
typedef ns_config_t  ns_cfg_record;

// ---------------------------------------------------------------------------
// Globals: the object tree and the objects of the event being processed.

extern ns_na_node*    p_ns_tree;
extern ns_na**        p_nsna_ces_tab;
extern message*       p_rcv_msg_ns;
extern buffer*        p_buffer_ns;
extern message*       p_snd_msg_ns;
extern ns_na*         p_nsna;
extern ns_call*       p_call;
extern ns_dlci*       p_nsdl;
extern message*       p_msg_broadcast;
extern ns_ctx_backup* p_ctx_backup;
extern uint8_t        saved_ces;
extern uint8_t        ns_init_flag;
extern uint8_t        ns_state;
extern uint8_t        nb_status_sent;
extern uint8_t        error_type;
extern uint8_t        ns_ie_tsp_checking;
extern uint8_t        ns_processing_broadcast;   // 1 while a broadcast copy runs

// ---------------------------------------------------------------------------
// Variant binding (selection, tables, current copies)

// Function tables of a variant: the state machines of the variants plug
// in here. Each variant has all five; an empty slot is null.
typedef void    (*ns_void_fn)(void);
typedef uint8_t (*ns_uchar_fn)(void);

struct ns_spf_param_fct {     // one slot of t_ns_net_spf_param_fct
    ns_spf_param*          param;
    const ns_void_fn*      void_fct;     // [0] csc_dl_reinit
    const ns_uchar_fn*     uchar_fct;    // [0] circuit_switched_call, [1] error_handler
    const ns_uchar_fct_2u* uchar_fct_2u; // [0] ie_type_eval
    const ns_uchar_fct_2p* uchar_fct_2p; // [0] ns_ei or null
    const ns_uchar_fct_4p* uchar_fct_4p; // [0] null
};

struct ns_country_row {
    uint16_t country;
    uint8_t  op[8];
};

struct ns_net_config_row { uint8_t built, op_idx, spare; };

constexpr int NS_COUNTRY_ROWS = 13;

extern const ns_country_row t_ns_country_net[NS_COUNTRY_ROWS];
extern uint8_t* const       t_ns_operator_var[NS_OPERATOR_CODES];
extern const uint8_t        T_NS_NET_PRESENCE[NS_OPERATOR_CODES];
extern ns_net_config_row    t_ns_net_config[NS_OPERATOR_CODES];
extern uint8_t              net_idx;
extern uint8_t              select_op;

extern const ns_ti_row*  tab_ti_call[NS_NET_SLOTS];
extern const ns_ti_row*  tab_ti_dlci[NS_NET_SLOTS];
extern const uint8_t*    tab_timer_idx[NS_NET_SLOTS];
extern ns_spf_param_fct  t_ns_net_spf_param_fct[NS_NET_SLOTS];

extern const ns_void_fn*      p_void_fct_table;
extern const ns_uchar_fn*     p_uchar_fct_table;
extern const ns_uchar_fct_4p* p_uchar_fct_4p_table;
extern const ns_ti_row*       p_tab_ti_call;
extern const ns_ti_row*       p_tab_ti_dlci;
extern const uint8_t*         p_tab_timer_idx;

// Operator code a (operator, country) pair selects, without side effects.
uint8_t ns_select_operator(uint8_t operator_code, uint16_t country);
uint8_t ns_check_network(uint8_t operator_code, uint8_t def_operator,
                         uint16_t country, uint16_t def_country);
uint8_t ns_get_network(uint8_t operator_code, uint16_t country);
uint8_t ns_get_net_idx(uint8_t operator_code);
void    ns_reset_op_idx(void);
uint8_t ns_build_net_table(uint8_t operator_code);
void    ns_build_par_table(void);
uint8_t ns_build_p_table(void);
// 1 when the operator is built in and its codec tables exist.
uint8_t ns_variant_available(uint8_t operator_code);

void at5_build_par(void);
void au1_build_par(void);
void bt2_build_par(void);
void dms_build_par(void);
void ets_build_par(void);
void hkt_build_par(void);
void ni2_build_par(void);
void ntt_build_par(void);
void tr6_build_par(void);
void vn3_build_par(void);
void vn6_build_par(void);

// Parameter bytes of the current variant.
uint8_t ns_var_protocol_discr(void);
uint8_t ns_var_call_ref_lgth(uint8_t itf);
uint8_t ns_var_has_restart(void);
uint8_t ns_var_net_proc(uint8_t byte);

// The defaults every variant's tables hold until its state machine is
// built: a restart request is answered at once, every other event is
// reported unexpected, a call left in state 0 is given back.
uint8_t ns_default_circuit_switched_call(void);
uint8_t ns_default_error_handler(void);
void    ns_default_csc_dl_reinit(void);

// Puts a variant's own state machine, error handler and data-link
// re-initialisation in place of the defaults: the tables given replace the
// variant's void and uchar tables from the next binding on, and at once
// when the variant is already bound (and current). Null restores the
// defaults. Variants built outside this library and tests use it.
void ns_override_variant_fcts(uint8_t operator_code, const ns_void_fn* void_tab,
                              const ns_uchar_fn* uchar_tab);

// Variant calls through the current tables (skipped when the slot is empty).
uint8_t ns_call_csc(void);
uint8_t ns_call_error_handler(void);
void    ns_call_dl_reinit(void);
uint8_t ns_call_ns_ei(uint8_t code, uint8_t ces);   // 0 when the variant has none

// ---------------------------------------------------------------------------
// Entity, configuration, objects

void    ns_reset_objects(void);
uint8_t ns_build_object(uint8_t* record);
uint8_t ns_access_na(uint8_t nai);
uint8_t ns_access_dl_na(uint8_t dl_nai, uint8_t ces);
uint8_t ns_access_dl_next_na(uint8_t dl_nai, uint8_t ces);
uint8_t ns_access_dl_ces(uint8_t ces);
uint8_t ns_access_next_dl(void);
uint8_t ns_access_conn_id(uint8_t kind, uint8_t conn_id);
void    ns_access_first_call(void);
void    ns_access_next_call(void);
void    ns_access_prior_call(void);
ns_dlci* ns_pp_dlci(ns_na* na);    // the access's point-to-point context

// ---------------------------------------------------------------------------
// Calls

uint8_t  allocate_call(uint8_t kind, uint8_t conn_id);
uint8_t  call_init(uint32_t call_ref, uint8_t kind);
void     call_clear(void);
uint32_t allocate_call_ref(void);

// ---------------------------------------------------------------------------
// Timers

uint8_t ns_init_timer(void);
void    ns_start_timer(uint8_t row);
void    ns_stop_timer(uint8_t row);
void    ns_stop_all_timers(void);
void    ns_release_call_timers(void);
uint8_t ns_init_dlci_timers(ns_dlci* d, uint8_t nai);
void    ns_release_dlci_timers(void);
void    ns_stop_all_dlci_timers(void);
void    ns_start_dlci_timer(uint8_t row);
void    ns_stop_dlci_timer(uint8_t row);
// Running and sequence test of an expiry; stops the row when it matches.
uint8_t ns_dlci_expiry_matches(uint8_t row, const message* m);
uint8_t ns_call_timer_expiry(void);
uint8_t ns_rcv_timer(void);
uint8_t ns_dl_state_timer_expiry(void);

// ---------------------------------------------------------------------------
// Events

void    ns_process(void);
uint8_t ns_rcv(void);
uint8_t ns_rcv_dl(void);
uint8_t ns_rcv_dl_timer(void);
uint8_t ns_rcv_replay(void);
void    csc_clear_all_call(void);
void    csc_dl_reset(void);
void    csc_dl_failure(void);
void    ns_save_context(uint8_t code, uint8_t from, uint8_t kind);
void    ns_release_first_backup(void);
uint8_t ns_dl_timer_expiry(void);
void    ns_dl_timer_activity(void);

// ---------------------------------------------------------------------------
// State-machine support

void    ns_action_to_cc(uint8_t stop_row, uint8_t start_row, uint8_t code, uint8_t state);
void    ns_action_to_dl(uint8_t stop_row, uint8_t start_row, uint8_t type, uint8_t state);
void    go_to_state_19(uint8_t start_row);
void    send_release(uint8_t type, uint8_t cause_class, uint8_t value, uint8_t diag);
void    send_state(uint8_t cause_class, uint8_t value, uint8_t diag);
uint8_t ns_unexpected_ev(void);
uint8_t disc_cause_error(void);
void    ns_set_state(uint8_t state);    // every call-state change goes here

// ---------------------------------------------------------------------------
// Sending

void    ns_snd_dl(uint8_t code, uint8_t ces);
uint8_t ns_snd_da(uint8_t type, uint8_t option);   // 3: could not be built, not sent
// A message of the data link rather than of a call (a RESTART that may be
// sent again): sent, and a copy kept in *kept, replacing any kept before.
uint8_t ns_snd_da_keep(uint8_t type, buffer** kept);
// Sends a copy of a message kept so.
void    ns_snd_da_again(const buffer* kept);
uint8_t ns_snd_cc(uint8_t code);
uint8_t send_err_to_cc(uint8_t letter, uint8_t value, uint8_t codeset);
void    ns_retransmit(uint8_t code, uint8_t entity);
void    ns_send_mns_event(uint8_t event, uint8_t value);
void    ns_send_mns_status(void);
uint8_t ns_establish_dl(void);
void    ns_in_queue_cc(void);
uint8_t ns_out_queue_cc(void);
void    ns_discard_queue_cc(void);
void    ns_remove_queue_cc(uint8_t conn_id);
void    ns_in_queue_dl(void);
uint8_t ns_out_queue_dl(void);
void    ns_discard_queue_dl(void);
void    ns_process_queue(void);
// Frees the received message (when still held) and any unsent one.
void    ns_free_event_messages(void);

} // extern "C"
