// Network-signalling variant tables: the row types of the message,
// element, value-list, primitive and severity tables, the element-program
// instruction format, and the per-variant binding arrays.
//
// Ownership of the definitions (so that no symbol is defined twice):
//   codec (ns_bind.cpp, ns_codec.cpp ...): the row types below, the codec
//     binding arrays tab_spdu, tab_spdu_param, tab_net_proc_param, tab_ssdu,
//     tab_ie, tab_tabl, tab_tabx, tab_error and their current copies p_tab_*,
//     the table binders ns_build_spdu_table, ns_build_error_table,
//     ns_build_ssdu_table_1/_2, ns_build_ie_table_1/_2/_4/_5/_6, the lookups
//     ns_access_tab_spdu/_ssdu/_ie, ns_build_check_tab, find_tabl, find_tabx,
//     check_ie, check_convert, ie_implicit_val_x, and ns_codec_variant();
//     the element registry and string store (ns_inst.h), error_set,
//     nb_error, ns_fatal_error_flag (ns_err.h), and the per-event codec
//     state of ns_codec.h and ns_ssdu.h: p_spdu, p_spdu_end, p_ie,
//     spdu_id, ssdu_id, ie_id, ie_codeset, ie_instance, event_id_ns, drc,
//     direction, ret_code_ns, i_call_ref, i_call_ref_lgth, protocol_discr,
//     p_ssdu, p_ssdu_end ... (the core writes them, it does not define
//     them; ns_codec_reset_event() clears the codec's share per event);
//     the conditional-element evaluators of all eleven variants for the
//     2U function tables: ets_ie_type_eval (europe/ets_tables.h) and the
//     ten others (ns_cond.h).
//   core: variant selection, t_ns_net_config, the parameter records
//     <V>_SPF_PARAM, the timer tables, the function tables, the arrays
//     tab_ti_call, tab_ti_dlci, tab_timer_idx, t_ns_net_spf_param_fct and
//     their current copies (p_net_param, p_*_fct_table, p_tab_ti_*),
//     ns_build_par_table and ns_build_p_table (which also sets the codec's
//     p_tab_* from the arrays above).
//
// needs from core (declared here, defined by the core; the codec's unit
// tests supply a stand-in):
//   - the current-event views below (ns_na_*, ns_dl_*, ns_call_*),
//   - ns_access_call_ref, ns_access_conn_id, ns_call_conn_id,
//     ns_call_handle, ns_call_set_handle, i_call_ref_load, spdu_call_ref_load,
//   - ns_snd_mns (sends p_snd_msg_ns to 'M' with a code) and p_snd_msg_ns,
//   - i_entity_origination,
//   - ns_operator_index (operator code -> operator index, 0 when none),
//   - p_net_param, p_uchar_fct_2u_table, p_uchar_fct_2p_table.
//   A variant whose codec tables are not built has ns_codec_variant() ==
//   nullptr: configuration must refuse it (answer 68) before binding.
#pragma once

#include <cstddef>
#include <cstdint>

#include "stack/services/message.h"

extern "C" {

// ---------------------------------------------------------------------------
// Sizes

constexpr int     NS_NET_SLOTS       = 12;  // binding arrays, slot 0 unused
constexpr int     NS_OPERATOR_CODES  = 24;  // operator codes 0..23
constexpr int     NS_ERROR_CODES     = 45;  // rows of table_error_common
constexpr uint8_t NS_SPDU_PARAM_SIZE = 16;
constexpr uint8_t NS_NET_PROC_PARAM_SIZE = 4;
constexpr uint8_t NS_IE_END          = 0xFF; // end of an element list

// Access functions and interface types (bit sets in the tables).
constexpr uint8_t FG_TE_NET = 1;
constexpr uint8_t FG_TE_NT  = 2;
constexpr uint8_t NS_BRI    = 1;
constexpr uint8_t NS_PRI    = 2;

// Presence letters.
constexpr uint8_t NS_MAND = 'M';
constexpr uint8_t NS_OPT  = 'O';
constexpr uint8_t NS_COND = 'C';
constexpr uint8_t NS_EXCL = 'X';

// Codeset of the single-octet elements.
constexpr uint8_t NS_CODESET_SO = 15;

// `direction`
constexpr uint8_t NS_DIR_SPDU_ENC = 10;
constexpr uint8_t NS_DIR_SPDU_DEC = 11;
constexpr uint8_t NS_DIR_SSDU_ENC = 12;
constexpr uint8_t NS_DIR_SSDU_DEC = 13;

// ---------------------------------------------------------------------------
// Element programs

typedef uint8_t (*ns_proc_fn)(void);   // 2 success, other failure

enum ns_opcode : uint8_t {
    NS_OP_NOP = 0, NS_OP_FIELD = 1, NS_OP_XFIELD = 2, NS_OP_GRPEND = 3,
    NS_OP_GRPNEXT = 4, NS_OP_SPARE = 5, NS_OP_IFEQ = 6, NS_OP_ENDIF = 7,
    NS_OP_STRING = 8, NS_OP_CONST = 9, NS_OP_END = 10, NS_OP_IFIN = 11,
    NS_OP_START = 12, NS_OP_CALL = 13, NS_OP_NEXT = 14, NS_OP_OPT = 15,
    NS_OP_RAW = 16, NS_OP_ELSE = 17,
};
constexpr uint8_t NS_OP_MAX = 17;

// Absolute octets an IF may test ([1] = 1, `field` names one of these).
constexpr uint16_t NS_ABS_IE_IF_FLAG = 0;
constexpr uint16_t NS_ABS_DIRECTION  = 1;

// One instruction. Operands as in the octet format: a1..a3 are [1]..[3],
// `field` the [4..7] address (an offset in the instance record, or an
// NS_ABS_* octet), `field2` the [8..11] address, a8/a9 the IF octets [8]
// and [9], `proc` the CALL/END procedure. Text fields hold a uint8_t*.
struct ns_instr {
    uint8_t    op;
    uint8_t    a1, a2, a3;
    uint16_t   field;
    uint16_t   field2;
    uint8_t    a8, a9;
    uint8_t    reserved[6];
    ns_proc_fn proc;
};
static_assert(sizeof(ns_instr) == 24);

// ---------------------------------------------------------------------------
// Message tables

struct ns_ie_row {            // <MSG>_IE_<V>
    uint8_t id;
    uint8_t codeset;
    uint8_t send;             // access functions
    uint8_t recv;
    uint8_t presence;         // 'M' 'O' 'C'
    uint8_t min;              // total length, identifier and length included
    uint8_t max;              // 255 = unbounded
    uint8_t occ;              // occurrences in one message
};
static_assert(sizeof(ns_ie_row) == 8);

struct ns_ie_so_row {         // <MSG>_IE_SO_<V>
    uint8_t id;               // octet without bit 8 (0x30 congestion, 0x50 repeat)
    uint8_t send;
    uint8_t recv;
    uint8_t presence;
};
static_assert(sizeof(ns_ie_so_row) == 4);

struct ns_tab_spdu_row {      // <V>_TAB_SPDU
    uint8_t             type;
    uint8_t             event;
    uint8_t             send;
    uint8_t             recv;
    uint8_t             itf;  // interface types
    const ns_ie_row*    ie;
    const ns_ie_so_row* ie_so;  // or null
};

// ---------------------------------------------------------------------------
// Element catalogue and value lists

struct ns_tab_ie_row {        // <V>_TAB_IE
    uint16_t        key;      // codeset * 256 + identifier
    const ns_instr* prog;     // null for single-octet elements without contents
    uint16_t        inst_size;
    uint8_t*        area;     // instance area i_<ie>, or null
    const void*     df_spdu;  // decoding defaults, or null
    const void*     df_ssdu;  // other defaults, or null
    uint8_t         capacity; // instances for this variant
    uint8_t         last_octet;
    uint32_t        area_size; // bytes of the area (bounds every instance)
};

struct ns_tabl_row {          // <V>_TAB_TABL
    uint8_t        id;
    uint8_t        nb;
    const uint8_t* values;
};

struct ns_tabx_sub {
    uint8_t        lgth;      // key + allowed values
    const uint8_t* octets;
};

struct ns_tabx_row {          // <V>_TAB_TABX
    uint8_t           id;
    uint8_t           nb;
    const ns_tabx_sub* subs;
};

// ---------------------------------------------------------------------------
// Primitive tables

struct ns_ssdu_ie_row {       // element rows of a primitive
    uint8_t         codeset;
    uint8_t         id;
    uint8_t         in_use;
    uint8_t         presence;
    const ns_instr* prog;     // primitive program, or null
    uint8_t         max;      // 0 counts as 1
};

struct ns_tab_ssdu_row {      // <V>_TAB_SSDU
    uint8_t               code;
    uint8_t               side;  // functions that may send it from call control
    const ns_ssdu_ie_row* ie;
    uint8_t               nb;
};

// ---------------------------------------------------------------------------
// Variant parameter record and function tables (filled by the core)

struct ns_spf_param {         // <V>_SPF_PARAM
    uint8_t mx_dl_retry;
    uint8_t mx_additional_octet;
    uint8_t mx_size_ssdu;
    uint8_t mx_size_spdu;
    uint8_t timer_idx_308;
    uint8_t size_tab_ie;
    uint8_t size_tab_tabl;
    uint8_t size_tab_tabx;
    uint8_t mx_call_timer;
    uint8_t mx_dlci_timer;
};
static_assert(sizeof(ns_spf_param) == 10);

typedef void    (*ns_void_fct)(void);
typedef uint8_t (*ns_uchar_fct)(void);
typedef uint8_t (*ns_uchar_fct_2u)(uint8_t msg_type, uint8_t ie_id);  // <v>_ie_type_eval
typedef uint8_t (*ns_uchar_fct_2p)(uint8_t code, uint8_t ces);        // <v>_ns_ei
typedef uint8_t (*ns_uchar_fct_4p)(uint8_t, uint8_t, uint8_t, uint8_t);

// The codec tables of one variant, as the codec builds them. Sizes are
// those of the tables (the core's parameter record must agree; the unit
// tests check both against the variant's figures).
struct ns_variant_tabs {
    const char*            prefix;        // "ets"
    uint8_t                operator_code; // 11 for ets
    const ns_tab_spdu_row* tab_spdu;
    uint8_t                mx_size_spdu;
    const uint8_t*         spdu_param;    // 16 octets
    const uint8_t*         net_proc_param;// 4 octets
    const ns_tab_ssdu_row* tab_ssdu;
    uint8_t                mx_size_ssdu;
    const ns_tab_ie_row*   tab_ie;
    uint8_t                size_tab_ie;
    const ns_tabl_row*     tab_tabl;
    uint8_t                size_tab_tabl;
    const ns_tabx_row*     tab_tabx;
    uint8_t                size_tab_tabx;
    const uint8_t*         tab_error;     // 45 letters
    ns_uchar_fct_2u        ie_type_eval;
};

// nullptr when the operator's codec tables are not built (yet).
const ns_variant_tabs* ns_codec_variant(uint8_t operator_code);

// ---------------------------------------------------------------------------
// Binding arrays (slot = operator index) and current copies.

// Defined by the codec.
extern const ns_tab_spdu_row* tab_spdu[NS_NET_SLOTS];
extern const uint8_t*         tab_spdu_param[NS_NET_SLOTS];
extern const uint8_t*         tab_net_proc_param[NS_NET_SLOTS];
extern const ns_tab_ssdu_row* tab_ssdu[NS_NET_SLOTS];
extern const ns_tab_ie_row*   tab_ie[NS_NET_SLOTS];
extern const ns_tabl_row*     tab_tabl[NS_NET_SLOTS];
extern const ns_tabx_row*     tab_tabx[NS_NET_SLOTS];
extern const uint8_t*         tab_error[NS_NET_SLOTS];

extern const ns_tab_spdu_row* p_tab_spdu;
extern const uint8_t*         p_tab_spdu_param;
extern const uint8_t*         p_tab_net_proc_param;
extern const ns_tab_ssdu_row* p_tab_ssdu;
extern const ns_tab_ie_row*   p_tab_ie;
extern const ns_tabl_row*     p_tab_tabl;
extern const ns_tabx_row*     p_tab_tabx;
extern const uint8_t*         p_tab_error;

// Defined by the core.
extern ns_spf_param*          p_net_param;
extern const ns_uchar_fct_2u* p_uchar_fct_2u_table;
extern const ns_uchar_fct_2p* p_uchar_fct_2p_table;

// Binders (codec): each fills the slot of every variant that has an
// operator index and codec tables; arg returned unchanged.
int ns_build_spdu_table(int arg);
int ns_build_error_table(int arg);
int ns_build_ssdu_table_1(int arg);
int ns_build_ssdu_table_2(int arg);
int ns_build_ie_table_1(int arg);
int ns_build_ie_table_2(int arg);
int ns_build_ie_table_4(int arg);
int ns_build_ie_table_5(int arg);
int ns_build_ie_table_6(int arg);
// Current variant's value lists: list identifier = position, else trap 318/319.
void ns_build_check_tab(void);

// Row lookups in the current variant's tables; 255 when absent.
uint8_t ns_access_tab_spdu(uint8_t type);
uint8_t ns_access_tab_ssdu(uint8_t code);
uint8_t ns_access_tab_ie(uint16_t key);

// ---------------------------------------------------------------------------
// needs from core

uint8_t ns_operator_index(uint8_t operator_code);   // 0 = no index

// Current network access (p_nsna).
uint8_t ns_na_nai(void);
uint8_t ns_na_function(void);          // 1 fg_te_net, 2 fg_te_nt
uint8_t ns_na_interface_type(void);    // 1 basic, 2 primary
uint8_t ns_na_connection_type(void);   // 1 point-to-point, 2 multipoint
uint8_t ns_na_subscription(void);
uint8_t ns_na_operator_code(void);     // 11 ets, 4 tr6, 6 at5 ...
void    ns_na_set_call_ref_lgth(uint8_t lgth);  // after RESTART (ACK)

// Current data-link context (p_nsdl).
uint8_t ns_dl_current(void);           // 1 when one is current
uint8_t ns_dl_ces(void);
uint8_t ns_dl_tei(void);
uint8_t ns_dl_has_spid(void);

// Current call (p_call).
uint8_t  ns_call_current(void);        // 1 when a call is current
uint8_t  ns_call_state(void);
uint8_t* ns_call_work_a(void);         // 12 working bytes A
uint8_t* ns_call_work_b(void);         // 24 working bytes B
uint8_t  ns_call_ref_lgth(void);       // the call's call-reference length
uint32_t ns_call_ref(void);            // internal call reference

uint8_t ns_access_call_ref(uint32_t call_ref);   // 2 found (p_call set), 3
uint8_t ns_access_conn_id(uint8_t kind, uint8_t conn_id);   // 'A' every kind; 2 found, 3
uint8_t ns_call_conn_id(void);                   // the current call's connection identifier
// Another call made current for a moment: the current call (null = none)
// and back to it.
void*   ns_call_handle(void);
void    ns_call_set_handle(void* call);
uint8_t i_call_ref_load(uint8_t lgth);           // at p_ie (on the length octet)
void    spdu_call_ref_load(uint8_t lgth);        // at p_ie, advancing

extern message* p_snd_msg_ns;
uint8_t ns_snd_mns(uint8_t code);                // sends p_snd_msg_ns to 'M'

extern uint8_t i_entity_origination;

} // extern "C"
