// National ISDN-2 and DMS-100 call state machines (user side): the
// dispatchers, the call states, NI-2's hold, retrieve and key-system
// procedures, the terminal initialisation (SPID and endpoint identifier)
// and the two error handlers.
#pragma once

#include <cstdint>

#include "stack/ns/ns_csc.h"

extern "C" {

// Slot 0 of the variants' uchar tables; 2, or 5 on a dummy-reference
// INFORMATION passed on.
uint8_t ni2_circuit_switched_call(void);
uint8_t dms_circuit_switched_call(void);
// Slot 1.
uint8_t ni2_error_handler(void);
uint8_t dms_error_handler(void);
// Slot 0 of the void tables: nothing to do on a data-link reset.
void ni2_csc_dl_reinit(void);
void dms_csc_dl_reinit(void);

void ni2_u0(void);
void ni2_u1(void);
void ni2_u2(void);
void ni2_u3(void);
void ni2_u4(void);
void ni2_u6(void);
void ni2_u7(void);
void ni2_u8(void);
void ni2_u9(void);
void ni2_u10(void);
void ni2_u11(void);
void ni2_u12(void);
void ni2_u19(void);
int  ni2_supp_services_switch(int x);

void dms_u0(void);
void dms_u1(void);
void dms_u2(void);
void dms_u3(void);
void dms_u4(void);
void dms_u6(void);
void dms_u7(void);
void dms_u8(void);
void dms_u9(void);
void dms_u10(void);
void dms_u11(void);
void dms_u12(void);
void dms_u19(void);

// Terminal initialisation: slot 0 of the 2P tables (5 go on, 4 stop, 2 not
// a basic-rate multipoint access), the request with the SPID, the
// address test of a received endpoint identifier (1 for this terminal).
uint8_t ni2_ns_ei(uint8_t code, uint8_t ces);
uint8_t dms_ns_ei(uint8_t code, uint8_t ces);
int     ni2_send_init(int x);
int     dms_send_init(int x);
uint8_t ni2_match_usid_tid(uint8_t usid, uint8_t tid, uint8_t interpreter);
uint8_t dms_match_usid_tid(uint8_t usid, uint8_t tid, uint8_t interpreter);

// Rows of the call-timer tables.
constexpr uint8_t NI2_T300 = 0, NI2_T305 = 4, NI2_T308 = 6, NI2_T310 = 7, NI2_T313 = 8;
constexpr uint8_t NI2_T309 = 9;
constexpr uint8_t DMS_T300 = 0, DMS_T303 = 2, DMS_T305 = 3, DMS_T308 = 4, DMS_T310 = 5;
constexpr uint8_t DMS_T313 = 7;

// NI-2 supplementary-service sub-state (working byte A 0).
constexpr uint8_t NI2_SUB_IDLE     = 0;
constexpr uint8_t NI2_SUB_FEATURE  = 40;   // key-system or feature call, idle
constexpr uint8_t NI2_SUB_HOLD_RQ  = 41;   // HOLD sent
constexpr uint8_t NI2_SUB_RET_RQ   = 42;   // RETRIEVE sent

// Primitives of these variants towards call control.
constexpr uint8_t NA_HOLD_CO    = 'f';
constexpr uint8_t NA_HOLD_IN    = 'h';
constexpr uint8_t NA_RET_CO     = 'v';
constexpr uint8_t NA_K_SETUP_IN = '=';
constexpr uint8_t NA_K_REL_IN   = 'l';
constexpr uint8_t NA_K_HOLD_IN  = 'm';
constexpr uint8_t NA_FAC_IN     = 'k';

// Message types of these variants.
constexpr uint8_t NA_MT_HOLD        = 0x24;
constexpr uint8_t NA_MT_HOLD_ACK    = 0x28;
constexpr uint8_t NA_MT_HOLD_REJ    = 0x30;
constexpr uint8_t NA_MT_RETRIEVE    = 0x31;
constexpr uint8_t NA_MT_RETRIEVE_ACK = 0x33;
constexpr uint8_t NA_MT_RETRIEVE_REJ = 0x37;
constexpr uint8_t NA_MT_K_SETUP_ACK = 0xFE;

// Elements of the terminal initialisation.
constexpr uint8_t NA_IE_INFO_RQ  = 0x32;
constexpr uint8_t NA_IE_SPID     = 0x3A;
constexpr uint8_t NA_IE_ENDPOINT = 0x3B;

// Local cause of a request refused while the terminal is not initialised.
constexpr uint8_t NA_CAUSE_NOT_INIT_CLASS = 9, NA_CAUSE_NOT_INIT_VALUE = 2;

// T308 ran out in state 19: RELEASE once more, or the call ends with
// local cause (8,8), the call state as diagnostic when `with_state`.
void na_t308_expiry(uint8_t row, uint8_t with_state);

extern const ns_csc_variant NI2_CSC;
extern const ns_csc_variant DMS_CSC;

// The terminal-initialisation filter at the head of both dispatchers (on a
// basic-rate multipoint access): 5 to go on, 4 when the event was
// consumed, 2 when it was a dummy-reference INFORMATION (consumed too).
uint8_t na_ti_filter(uint8_t dms);

} // extern "C"
