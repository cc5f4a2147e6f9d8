// Call control, entity 'C': the objects kept per network access (NA) and
// per call, the profile list, the service descriptors and the variant
// binding table.
//
// The layer-4 module runs in the same process and walks these objects
// itself (p_cc_tree, then each block's NA object; cc_access_na,
// cc_access_first_call, cc_access_next_call), so the layouts below are an
// interface between the two deliverables: blocks are {next, first call or
// zero word, object}; the NA object begins with nai, physical nai, access
// type and status; the call context with conn_id, user entity, user sapi
// and state. They live only inside the process, so references are native
// pointers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "stack/services/message.h"

extern "C" {

constexpr int CC_CALLED_NB_MAX   = 32;   // ACU address: number characters
constexpr int CC_SUB_ADD_MAX     = 20;   // ACU address: subaddress characters
constexpr int CC_LNB_NB          = 4;    // local-number entries per NA
constexpr int CC_LNB_SERVICES    = 22;   // pair slots of an entry, end mark included
constexpr int CC_B_CHAN_MAX      = 31;   // B-channel entries (primary rate)
constexpr int CC_SERVICE_FIELDS  = 32;
constexpr int CC_PARAM_NB        = 15;
constexpr int CC_NET_ROWS        = 12;   // variant indexes 1 to 11; row 0 unused
constexpr int CC_OPERATOR_NB     = 24;   // operator codes 0 to 23

// ---------------------------------------------------------------------------
// Service descriptor: 32 one-byte fields, numbered 1 to 32 as the variants'
// tables give them; 255 = absent. Field indexes below are 0-based.
struct cc_service {
    uint8_t f[CC_SERVICE_FIELDS];
};
static_assert(sizeof(cc_service) == 32);

enum : uint8_t {
    SV_LETTER = 0, SV_HLC_CODING = 1, SV_HLC_ID = 2,
    SV_BC_CAP = 3, SV_BC_MODE = 4, SV_BC_RATE = 5, SV_BC_STRUCT = 6, SV_BC_RATE_DO = 7,
    SV_BC_L1 = 8, SV_BC_SYNC = 9, SV_BC_NEGO = 10, SV_BC_USER_RATE = 11,
    SV_BC_L2 = 12, SV_BC_L3 = 13,
    SV_LLC_CAP = 16, SV_LLC_MODE = 17, SV_LLC_RATE = 18, SV_LLC_STRUCT = 19,
    SV_LLC_RATE_DO = 20, SV_LLC_L1 = 21, SV_LLC_SYNC = 22, SV_LLC_NEGO = 23,
    SV_LLC_USER_RATE = 24, SV_LLC_L2 = 25, SV_LLC_L3 = 26,
    SV_TR6_SI = 29, SV_TR6_AI = 30, SV_B_CLASS = 31,
};

// ---------------------------------------------------------------------------
// Profile row.
struct cc_profile {
    const cc_profile* p_next;
    uint8_t id;            // profile letter
    uint8_t service;       // service letter
    uint8_t b_switch;      // 1: the B-channel switch state follows the calls
    uint8_t b_init_stop;   // 1: the B-channel init/stop state is kept
    uint8_t spare[2];      // two letters call control does not read
};

constexpr int CC_DEFAULT_PROFILES = 28;
extern const cc_profile t_default_cc_profiles[CC_DEFAULT_PROFILES];
extern const cc_profile* p_cc_profiles_tree;

// ---------------------------------------------------------------------------
// Variant binding: function tables (row id = position) and one row per
// variant index.
typedef uint8_t  (*cc_fct_1_t)(uint8_t);
typedef uint8_t  (*cc_fct_2uc_t)(uint8_t code, uint8_t letter);
typedef uint8_t  (*cc_fct_3uc_t)(uint8_t code, uint8_t letter, uint8_t field);
typedef uint8_t* (*cc_p_fct_2uc_t)(uint8_t code, uint8_t letter);

struct cc_fct_1_row    { uint8_t id; cc_fct_1_t f; };
struct cc_fct_2uc_row  { uint8_t id; cc_fct_2uc_t f; };
struct cc_fct_3uc_row  { uint8_t id; cc_fct_3uc_t f; };
struct cc_p_fct_2uc_row { uint8_t id; cc_p_fct_2uc_t f; };

// Rows of the 2uc table.
enum : uint8_t { CC_GET_IE = 0, CC_LGTH_STR = 1, CC_GET_CHAN_ID = 2,
                 CC_NEXT_INSTANCE = 3, CC_REMAINING_INSTANCE = 4 };

struct cc_net_spf_row {
    const uint8_t*           p_param;          // 15 bytes
    const cc_fct_1_row*      p_uchar_fct;      // service recognition
    const cc_fct_1_row*      p_uchar_fct_1p;   // builder
    const cc_fct_2uc_row*    p_uchar_fct_2uc;  // presence, length, channel, step, remaining
    const cc_fct_3uc_row*    p_uchar_fct_3uc;  // field values
    const cc_p_fct_2uc_row*  p_p_fct_2uc;      // strings
    const cc_service* const* p_services;       // null-ended
};

extern cc_net_spf_row t_cc_net_spf_fct[CC_NET_ROWS];

// Parameter bytes.
enum : uint8_t {
    CC_PAR_CALLED_SUB = 0, CC_PAR_CALLING_SUB = 1, CC_PAR_REJ_CLASS = 2, CC_PAR_REJ_VALUE = 3,
    CC_PAR_SPF = 4, CC_PAR_UUI = 5, CC_PAR_UUI_ALERT = 6, CC_PAR_OVERLAP_RX = 7,
    CC_PAR_SUSPEND = 8, CC_PAR_RESTART = 9, CC_PAR_FACILITY = 10, CC_PAR_CHOOSE_B = 11,
    CC_PAR_CHAN_IN_ANSWER = 12, CC_PAR_EXCL_CHAN = 13, CC_PAR_MAX_CHAN = 14,
};

// ---------------------------------------------------------------------------
// Network access.

struct cc_lnb {                    // local-number entry
    uint8_t value;
    uint8_t priority;              // entry 0: 0 enabled, 255 disabled
    uint8_t chan_restriction;      // 0 none
    uint8_t reroute_ent;           // 0 none
    uint8_t user_ent;
    char    number[16];
    char    sub_add[9];
    const cc_service* p_service[CC_LNB_SERVICES];   // parallel lists, null-ended
    const cc_profile* p_profile[CC_LNB_SERVICES];
};

struct cc_b_chan {
    uint8_t busy;                  // 1 taken
    uint8_t switch_state;          // 'O', the service's B-channel class, 'Y', 'Z'
    uint8_t init_stop;             // 'I' or 'H'
};
static_assert(sizeof(cc_b_chan) == 3);

struct cc_na {
    uint8_t  nai;                  // read by l4app
    uint8_t  ph_nai;               // read by l4app
    uint8_t  type;                 // 1 basic rate, 2 primary rate
    uint8_t  status;               // 2 once configured; read by l4app
    uint8_t  net_idx;              // row of t_cc_net_spf_fct
    uint32_t force56;
    uint32_t cli;
    uint8_t  country;
    uint8_t  user_sapi;
    uint8_t  nb_calls;
    uint8_t  uui_recognition;
    uint16_t in_behaviour;
    uint16_t out_behaviour;
    char     calling_nb[33];
    char     calling_sub_add[21];
    uint8_t  forward;
    char     forward_nb[33];
    char     forward_sub_add[21];
    uint8_t  test_loop;
    uint8_t  shared_b_nb;
    uint8_t  lnb_nb;
    cc_lnb   lnb[CC_LNB_NB];
    uint8_t  b_chan_nb;
    cc_b_chan b_chan[CC_B_CHAN_MAX];   // channel n at index n - 1
};
static_assert(offsetof(cc_na, nai) == 0 && offsetof(cc_na, ph_nai) == 1);
static_assert(offsetof(cc_na, type) == 2 && offsetof(cc_na, status) == 3);
static_assert(offsetof(cc_na, out_behaviour) == offsetof(cc_na, in_behaviour) + 2);

// Incoming behaviour bits.
constexpr uint16_t CC_IN_ALERT_IN_R  = 0x02;
constexpr uint16_t CC_IN_CALL_PROC   = 0x04;
constexpr uint16_t CC_IN_ALERT_DATA  = 0x08;
constexpr uint16_t CC_IN_ALERT_VOICE = 0x10;
constexpr uint16_t CC_IN_CONN_DATA   = 0x20;
constexpr uint16_t CC_IN_CONN_VOICE  = 0x40;
constexpr uint16_t CC_IN_USER_DIGITS = 0x80;
// Outgoing behaviour bits.
constexpr uint16_t CC_OUT_SENDING_COMPLETE_ASKED = 0x02;
constexpr uint16_t CC_OUT_PROGRESS_CONNECTS      = 0x04;

// ---------------------------------------------------------------------------
// Call context.
struct cc_call {
    uint8_t  conn_id;              // read by l4app
    uint8_t  user_ent;
    uint8_t  user_sapi;
    uint8_t  state;                // 0 free; read by l4app
    uint8_t  prev_state;
    uint8_t  shares_b;
    uint8_t  b_chan;               // 0 none
    uint8_t  excl;
    uint8_t  uui_allowed;
    uint8_t  uui_copy;
    const cc_profile* p_profile;
    uint8_t  lnb_idx;
    const cc_service* p_service;
    uint8_t  class_;               // 'V' or 'D'
    uint8_t  layer_1_info[5];
    uint8_t  pending_fac;
    uint8_t  last_to_ns;
    uint8_t  last_from_user;
    uint8_t  cause;
    char     called_digits[33];
    char     called_sub_add[21];
    uint8_t  called_sub_add_size;
    uint8_t  digit_nb;
    message* p_held_msg;
    uint8_t  other_conn_id;
};
static_assert(offsetof(cc_call, conn_id) == 0 && offsetof(cc_call, user_ent) == 1);
static_assert(offsetof(cc_call, user_sapi) == 2 && offsetof(cc_call, state) == 3);

// ---------------------------------------------------------------------------
// The tree: NA blocks and call blocks.
struct cc_call_block {
    cc_call_block* p_next;
    void*          zero;           // always null
    cc_call        call;
};
struct cc_na_block {
    cc_na_block*   p_next;
    cc_call_block* p_first_call;
    cc_na          na;
};

// The layer-4 module finds each object right after the two references.
static_assert(offsetof(cc_na_block, na) == 2 * sizeof(void*));
static_assert(offsetof(cc_call_block, call) == 2 * sizeof(void*));

extern cc_na_block* p_cc_tree;
extern cc_na*       p_cc_na;
extern cc_call*     p_cc_call;
extern const cc_profile* p_cc_profile;

uint8_t cc_access_na(uint8_t nai);
int     cc_access_first_call(int x);
int     cc_access_next_call(int x);
uint8_t cc_access_conn_id(uint8_t conn_id);
const cc_profile* cc_access_profile(uint8_t letter);

} // extern "C"
