// NTT call state machine (user side): the dispatcher, the call states with
// the network's hold and reconnect, and the error handler.
#pragma once

#include <cstdint>

#include "stack/ns/ns_csc.h"

extern "C" {

// Slot 0 of the NTT uchar table; returns 2.
uint8_t ntt_circuit_switched_call(void);
// Slot 1.
uint8_t ntt_error_handler(void);
// Slot 0 of the void table: a re-established data link clears no call.
void ntt_csc_dl_reinit(void);

void ntt_u0(void);
void ntt_u1(void);
void ntt_u3(void);
void ntt_u4(void);
void ntt_u6(void);
void ntt_u7(void);
void ntt_u8(void);
void ntt_u9(void);
void ntt_u10(void);
void ntt_u11(void);
void ntt_u12(void);
void ntt_u15(void);
void ntt_u17(void);
void ntt_u19(void);

// Rows of the NTT call-timer table.
constexpr uint8_t NTT_T300 = 0, NTT_T303 = 2, NTT_T305 = 3, NTT_T308 = 6, NTT_T310 = 7;
constexpr uint8_t NTT_T313 = 9, NTT_T318 = 10, NTT_T319 = 11, NTT_T322 = 12;
constexpr uint8_t NTT_SETUP_SUPERVISION = 13, NTT_T309 = 14;

// Hold sub-state of an active call (working byte A 0).
constexpr uint8_t NTT_HOLD_NONE      = 0;
constexpr uint8_t NTT_HOLD_INDICATED = 1;   // HOLD received, call control asked
constexpr uint8_t NTT_HOLD_HELD      = 2;
constexpr uint8_t NTT_RECONN_INDICATED = 3; // RECONNECT received, call control asked

// Service identifiers of the facility primitives.
constexpr uint8_t NTT_SID_FACILITY   = '2';
constexpr uint8_t NTT_SID_HOLD_IN    = 'l';
constexpr uint8_t NTT_SID_HOLD_ACK   = 'm';
constexpr uint8_t NTT_SID_HOLD_REJ   = 'n';
constexpr uint8_t NTT_SID_RECONN_IN  = 'v';
constexpr uint8_t NTT_SID_RECONN_ACK = 'w';
constexpr uint8_t NTT_SID_RECONN_REJ = 'x';

// Primitives towards call control.
constexpr uint8_t NTT_SPF_FACILITY_CO = 'w';
constexpr uint8_t NTT_SPF_FACILITY_IN = 'k';
constexpr uint8_t NTT_CON_CON_IN      = 't';

// Messages of the hold procedure.
constexpr uint8_t NTT_MT_HOLD_ACK   = 0x28;
constexpr uint8_t NTT_MT_HOLD_REJ   = 0x30;
constexpr uint8_t NTT_MT_RECONN_ACK = 0x33;
constexpr uint8_t NTT_MT_RECONN_REJ = 0x37;

// The service-identifier element of the facility primitives.
constexpr uint8_t NTT_IE_SERVICE_ID = 0x7F;

extern const ns_csc_variant NTT_CSC;

// Steps the dispatcher and the states share.
void ntt_facility_result(void);
void ntt_facility_request(uint8_t in_active_state);

} // extern "C"
