// Physical layer 'D' (entry ph_d) and its management 'P' (entry mph).
//
// 'P' relays the physical record from system management to 'D' and turns
// activation requests into PH_ACT_RQ; 'D' keeps a copy of each record and,
// once the last one has arrived, opens every interface's management and
// D-channel devices, writes and reads frames, reads the driver's control
// primitives and activates layer 1. System calls go through ph_sys.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "stack/services/message.h"

extern "C" {

constexpr uint8_t PH_SAPI_MGT        = 254;
constexpr uint8_t PH_MAX_NUMBER_OF_NA = 80;
constexpr uint8_t PH_DRIVER_DBRI      = 30;

// Codes to 'D'.
constexpr uint8_t PH_ACT_RQ    = 'A';
constexpr uint8_t PH_DEACT_RQ  = 'B';
constexpr uint8_t PH_DATA_RQ   = 'C';
constexpr uint8_t PH_CLEAR_RQ  = 'E';
constexpr uint8_t PH_CONFIG_RQ = 'H';
// Codes sent by 'D'.
constexpr uint8_t PH_ACT_IN    = 'a';
constexpr uint8_t PH_DEACT_IN  = 'b';
constexpr uint8_t PH_DATA_IN   = 'c';
constexpr uint8_t MPH_ACT_IN   = 'j';
constexpr uint8_t MPH_DEACT_IN = 'k';

// Interface part of the 40-byte physical record (record offsets 4-39).
struct ph_config_na_t {
    uint8_t  nai;
    uint8_t  equipment_type;   // 1 TE, other NT
    uint8_t  driver_type;      // PH_DRIVER_DBRI
    uint8_t  reserved_3;
    uint32_t ph_t101;          // ms, 0 = default
    uint32_t ph_t102;
    uint32_t ph_t103;
    uint32_t ph_t104;
    uint8_t  reserved_20[8];
    uint16_t country;
    uint8_t  operator_code;    // record offset 34
    uint8_t  reserved_31;
    uint32_t link;             // record offset 36; unused (the list is ph's own)
};
static_assert(sizeof(ph_config_na_t) == 36);
static_assert(offsetof(ph_config_na_t, ph_t101) == 4);
static_assert(offsetof(ph_config_na_t, country) == 28);
static_assert(offsetof(ph_config_na_t, operator_code) == 30);

uint8_t ph_d(message* m);
uint8_t mph(message* m);

// The stored record of that nai; none: fatal "ph: corrupted ph_config list nai(%d)".
ph_config_na_t* p_ph_config_na(uint8_t nai);

// Records received so far (ph_nai_nb).
uint8_t ph_config_count(void);

// Start-up state, so a test can run the stack more than once in a process.
void ph_reset(void);

} // extern "C"
