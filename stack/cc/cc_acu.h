// ACU primitives between call control ('C') and the layer-4 entity ('A'):
// codes and the data layouts, byte for byte (host byte order). The
// layer-4 module reads and writes these areas with native loads, so every
// offset is part of the interface.
//
// Display block: the five text slots hold the 32-bit offset of the text
// from the start of the primitive's data area (0 for an empty or unused
// slot), not an address: a 64-bit address does not fit the slot. The
// receiver finds text i at data + text_addr[i].
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// Sapis and the management connection.
constexpr uint8_t ACU_SAPI_CALL = 'a';
constexpr uint8_t ACU_SAPI_MGT  = 'A';
constexpr uint8_t ACU_MGT_CONN_ID = 127;

// Codes: upper case user to CC, lower case (and '?') CC to user.
constexpr uint8_t ACU_CONN_RQ = 'A', ACU_CONN_IN = 'a', ACU_CONN_RS = 'B', ACU_CONN_CO = 'b';
constexpr uint8_t ACU_CLEAR_RQ = 'C', ACU_CLEAR_IN = 'c', ACU_CLEAR_RS = 'D', ACU_CLEAR_CO = 'd';
constexpr uint8_t ACU_ALERT_RQ = 'E', ACU_ALERT_IN = 'e', ACU_PROGRESS_RQ = 'F', ACU_PROGRESS_IN = 'f';
constexpr uint8_t ACU_INFO_RQ = 'G', ACU_INFO_CO = 'g', ACU_INIT_RQ = 'H', ACU_INIT_CO = 'h';
constexpr uint8_t ACU_SETPARM_RQ = 'I', ACU_SETPARM_CO = 'i', ACU_USER_INFO_RQ = 'J', ACU_USER_INFO_IN = 'j';
constexpr uint8_t ACU_SUSPEND_RQ = 'K', ACU_SUSPEND_CO = 'k', ACU_RESUME_RQ = 'L', ACU_RESUME_CO = 'l';
constexpr uint8_t ACU_TEST_RQ = 'M', ACU_TEST_CO = 'm', ACU_DIGIT_RQ = 'N', ACU_DIGIT_IN = 'v';
constexpr uint8_t ACU_DIGIT_CO = 'n', ACU_FACILITY_RQ = 'O', ACU_FACILITY_IN = 'o', ACU_FACILITY_CO = 'p';
constexpr uint8_t ACU_RS_MODE_RQ = 'R', ACU_RS_MODE_CO = 'r', ACU_INFORMATION_RQ = 'S';
constexpr uint8_t ACU_INFORMATION_IN = 's', ACU_SETUP_REPORT_IN = 't', ACU_CALL_PROC_RQ = 'U';
constexpr uint8_t ACU_ERR_IN = '?';

// Return codes call control produces.
constexpr uint8_t ACU_RET_BUSY = 'b', ACU_RET_HUNG_UP = 'h', ACU_RET_ADDRESS = 'l';
constexpr uint8_t ACU_RET_DIALLING = 'i', ACU_RET_CONGESTION = 'c', ACU_RET_SERVICE = 'S';
constexpr uint8_t ACU_RET_INTERNAL = 'I';

constexpr uint8_t ACU_NO_CAUSE = 255;
constexpr uint8_t ACU_RESTART_CAUSE = 0xB1;

// ---------------------------------------------------------------------------
struct acu_display_block {
    uint8_t  display_nb;           // 0
    uint8_t  display_type[5];      // 1
    uint8_t  reserved_6[2];
    uint32_t text_addr[5];         // 8: offsets from the data area start
    uint8_t  display_size[5];      // 28
    uint8_t  reserved_33[3];
};
static_assert(sizeof(acu_display_block) == 36);
static_assert(offsetof(acu_display_block, text_addr) == 8);
static_assert(offsetof(acu_display_block, display_size) == 28);

// ---------------------------------------------------------------------------
// Built by call control.

struct acu_conn_in {               // also ACU_SETUP_REPORT_IN
    uint8_t profile;               // 0
    uint8_t value;                 // 1
    uint8_t layer_1_info[5];       // 2
    uint8_t interworking;          // 7
    uint8_t sending_complete;      // 8
    uint8_t chan_given;            // 9
    uint8_t nai;                   // 10
    uint8_t b_chan;                // 11
    uint8_t reserved_12[62];
    uint8_t excl;                  // 74
    uint8_t calling_size;          // 75
    uint8_t called_size;           // 76
    uint8_t uui_size;              // 77
    uint8_t facility_size;         // 78
    uint8_t reserved_79;
    acu_display_block display;     // 80
    uint8_t destination_call_appearance;   // 116
    uint8_t reserved_117[3];
    // 120: calling address, called address, user information, facility, texts
};
static_assert(sizeof(acu_conn_in) == 120);
static_assert(offsetof(acu_conn_in, excl) == 74 && offsetof(acu_conn_in, display) == 80);
static_assert(offsetof(acu_conn_in, destination_call_appearance) == 116);

struct acu_alert_in {
    uint8_t indicator;             // 'A', or 'R' after ACU_CONN_IN
    uint8_t uui_size;              // 1
    uint8_t facility_size;         // 2
    uint8_t reserved_3;
    acu_display_block display;     // 4
};
static_assert(sizeof(acu_alert_in) == 40);

struct acu_conn_co {
    uint8_t  profile;              // 0
    uint8_t  excl;                 // 1
    uint8_t  one;                  // 2
    uint8_t  nai;                  // 3
    uint8_t  b_chan;               // 4
    uint8_t  reserved_5[63];
    uint32_t charging_value;       // 68
    uint8_t  charging_type;        // 72
    uint8_t  charging_period;      // 73
    uint8_t  charging_multi;       // 74
    uint8_t  uui_size;             // 75
    uint8_t  facility_size;        // 76
    uint8_t  reserved_77[3];
    acu_display_block display;     // 80
};
static_assert(sizeof(acu_conn_co) == 116);
static_assert(offsetof(acu_conn_co, charging_value) == 68 && offsetof(acu_conn_co, uui_size) == 75);

struct acu_clear_in {
    uint8_t  ret_code;             // 0
    uint8_t  cause;                // 1
    uint8_t  reserved_2[2];
    uint32_t charging_value;       // 4
    uint8_t  charging_type;        // 8
    uint8_t  charging_period;      // 9
    uint8_t  charging_multi;       // 10
    uint8_t  uui_size;             // 11
    uint8_t  facility_size;        // 12
    uint8_t  reserved_13[3];
    acu_display_block display;     // 16
};
static_assert(sizeof(acu_clear_in) == 52);

struct acu_clear_co {
    uint32_t charging_value;       // 0
    uint8_t  ret_code;             // 4
    uint8_t  cause;                // 5
    uint8_t  charging_type;        // 6
    uint8_t  charging_period;      // 7
    uint8_t  charging_multi;       // 8
    uint8_t  uui_size;             // 9
    uint8_t  facility_size;        // 10
    uint8_t  reserved_11;
    acu_display_block display;     // 12
};
static_assert(sizeof(acu_clear_co) == 48);

struct acu_progress_in {
    uint8_t indicator;             // 'T' or 'I'
    uint8_t chan_given;            // 1
    uint8_t nai;                   // 2
    uint8_t b_chan;                // 3
    uint8_t reserved_4[64];
    acu_display_block display;     // 68
    uint8_t cause;                 // 104
    uint8_t reserved_105[3];
};
static_assert(sizeof(acu_progress_in) == 108);

struct acu_digit_in {
    uint8_t sending_complete;      // 0
    uint8_t digits_size;           // 1
    uint8_t reserved_2[38];
    // 40: digits
};
static_assert(sizeof(acu_digit_in) == 40);

struct acu_suspend_co {
    uint8_t result;                // 0: 2 suspended, 3 refused
    uint8_t cause;                 // 1
    uint8_t reserved_2[6];
    acu_display_block display;     // 8
};
static_assert(sizeof(acu_suspend_co) == 44);

struct acu_resume_co {
    uint8_t result;                // 0
    uint8_t cause;                 // 1
    uint8_t reserved_2;
    uint8_t b_chan;                // 3
    uint8_t excl;                  // 4
    uint8_t reserved_5[7];
    acu_display_block display;     // 12
};
static_assert(sizeof(acu_resume_co) == 48);

struct acu_information_in {
    uint32_t charging_value;       // 0
    uint8_t  notification;         // 4
    uint8_t  charging_type;        // 5
    uint8_t  charging_period;      // 6
    uint8_t  charging_multi;       // 7
    acu_display_block display;     // 8
};
static_assert(sizeof(acu_information_in) == 44);

struct acu_err_in {
    uint8_t cause;                 // letter of the refusal
    uint8_t diagnostic;
    uint8_t reserved_2[2];
};
static_assert(sizeof(acu_err_in) == 4);

struct acu_init_co {
    uint8_t result;                // 2 or 3
    uint8_t reserved_1;
    uint8_t sapi;                  // refused sapi
    uint8_t reserved_3;
};
static_assert(sizeof(acu_init_co) == 4);

// ACU_USER_INFO_IN mirrors ACU_USER_INFO_RQ: size at 1, contents from 4.
struct acu_user_info {
    uint8_t reserved_0;
    uint8_t uui_size;              // 1
    uint8_t reserved_2[2];
    // 4: user information
};
static_assert(sizeof(acu_user_info) == 4);

// ---------------------------------------------------------------------------
// Read by call control.

struct acu_conn_rq {
    uint8_t reserved_0[2];
    uint8_t profile;               // 2
    uint8_t sending_complete;      // 3
    uint8_t layer_1_info[5];       // 4
    uint8_t chan_given;            // 9
    uint8_t reserved_10;
    uint8_t b_chan;                // 11
    uint8_t reserved_12[62];
    uint8_t excl;                  // 74
    uint8_t fac_23;                // 75
    uint8_t fac_28;                // 76
    uint8_t fac_28_conn_id;        // 77
    uint8_t fac_30;                // 78
    uint8_t called_size;           // 79: without the NUL
    uint8_t calling_size;          // 80: without the NUL
    uint8_t uui_size;              // 81
    uint8_t facility_size;         // 82
    uint8_t call_appear;           // 83
    // 84: called, NUL, calling, NUL, user information, NUL, facility
};
static_assert(sizeof(acu_conn_rq) == 84);
static_assert(offsetof(acu_conn_rq, excl) == 74 && offsetof(acu_conn_rq, called_size) == 79);

struct acu_conn_rs {
    uint8_t reserved_0;
    uint8_t profile;               // 1
    uint8_t layer_1_info[5];       // 2
    uint8_t chan_given;            // 7
    uint8_t reserved_8;
    uint8_t b_chan;                // 9
    uint8_t reserved_10[62];
    uint8_t excl;                  // 72
    uint8_t uui_size;              // 73
    uint8_t facility_size;         // 74
    uint8_t reserved_75;
    // 76: user information, NUL, facility
};
static_assert(sizeof(acu_conn_rs) == 76);

struct acu_clear_rq {
    uint8_t reserved_0;
    uint8_t cause;                 // 1
    uint8_t uui_size;              // 2
    uint8_t facility_size;         // 3
    // 4: user information, NUL, facility
};
static_assert(sizeof(acu_clear_rq) == 4);

struct acu_clear_rs {
    uint8_t reserved_0;
    uint8_t uui_size;              // 1
    uint8_t facility_size;         // 2
    uint8_t reserved_3;
};
static_assert(sizeof(acu_clear_rs) == 4);

struct acu_alert_rq {              // also ACU_CALL_PROC_RQ (up to 65)
    uint8_t chan_given;            // 0
    uint8_t reserved_1;
    uint8_t b_chan;                // 2
    uint8_t reserved_3[62];
    uint8_t excl;                  // 65
    uint8_t uui_size;              // 66
    uint8_t reserved_67;
    // 68: user information
};
static_assert(sizeof(acu_alert_rq) == 68);

struct acu_digit_rq {
    uint8_t sending_complete;      // 0
    uint8_t reserved_1[3];
    // 4: address string
};

struct acu_init_rq {
    uint8_t reserved_0;
    uint8_t user_ent;              // 1
    uint8_t user_sapi;             // 2
};

struct acu_test_rq {               // also ACU_TEST_CO
    uint8_t action;                // 0: 'A', 'C', 'E'; answer 'a' or 'r'
    uint8_t kind;                  // 1: 'L'
    uint8_t state;                 // 2
    uint8_t b_chan;                // 3
};

constexpr uint8_t ACU_SUSPEND_CALL_ID = 2;   // ACU_SUSPEND_RQ
constexpr uint8_t ACU_RESUME_PROFILE = 2;    // ACU_RESUME_RQ
constexpr uint8_t ACU_RESUME_CALL_ID = 5;

// The facility record (ACU_FACILITY_RQ and ACU_FACILITY_CO).
struct acu_facility {
    uint8_t reserved_0;
    uint8_t action;                // 1: 'A' 'C' 'E'; result 'a' 'r'
    uint8_t code;                  // 2: Acu_facility_code
    uint8_t cause;                 // 3
    char    address[54];           // 4
    uint8_t facility_size;         // 58
    uint8_t calling_size;          // 59
    acu_display_block display;     // 60
    uint8_t button_type;           // 96
    uint8_t module_nb;             // 97
    uint8_t button_nb;             // 98
    uint8_t call_appear;           // 99
    uint8_t switchhook;            // 100
    uint8_t conn_id;               // 101
    uint8_t b_chan;                // 102
    uint8_t reserved_103;
    // 104: code 100 contents; results: two spare bytes, then texts
};
static_assert(sizeof(acu_facility) == 104);
static_assert(offsetof(acu_facility, facility_size) == 58 && offsetof(acu_facility, display) == 60);
static_assert(offsetof(acu_facility, button_type) == 96 && offsetof(acu_facility, b_chan) == 102);

constexpr uint8_t ACU_FAC_REGISTRATION = 21, ACU_FAC_FORWARD = 22, ACU_FAC_INFO = 50;
constexpr uint8_t ACU_FAC_TRANSPARENT = 100, ACU_FAC_SWITCHHOOK = 200, ACU_FAC_BUTTON = 201;
constexpr uint8_t ACU_FAC_FEATURE = 202;

} // extern "C"
