// French VN3 and VN6 call state machines (user side): dispatchers, state
// functions, error handlers, and the names they share.
#pragma once

#include <cstdint>

#include "stack/ns/ns_csc.h"
#include "stack/ns/ns_errh.h"

extern "C" {

constexpr uint8_t VN_MT_REGISTER          = 0x64;
constexpr uint8_t VN_IE_SPF_FAC           = 0x20;
constexpr uint8_t VN_IE_USER_FAC          = 0x7A;   // codeset 6
constexpr uint8_t VN_CODESET_USER_FAC     = 6;
constexpr uint8_t VN_ERR_USER_FAC         = 'p';    // user facility not permitted
constexpr uint8_t VN_CALL_REGISTRATION    = 254;
constexpr uint8_t VN_SPF_FACILITY_CO      = 'w';
constexpr uint8_t VN_SPF_REGISTRATION_CO  = 'x';
constexpr uint8_t VN_ROUTED_CALL_IN       = 'p';   // VN3

// VN6 call-timer rows beyond the ETSI ones.
constexpr uint8_t VN6_T_REGISTRATION = 17, VN6_T309 = 18;

uint8_t vn6_circuit_switched_call(void);
void    vn6_csc_dl_reinit(void);
uint8_t vn6_error_handler(void);
uint8_t vn6_errh_dl_rules(const ns_errh_pick* pick);

void vn6_u0(void);
void vn6_u1(void);
void vn6_u3(void);
void vn6_u6(void);
void vn6_u10(void);
void vn6_u11(void);
void vn6_u12(void);
void vn6_u15(void);
void vn6_u19(void);
void vn6_u254(void);

extern const ns_csc_variant VN6_CSC;
extern const ns_errh_variant VN6_ERRH;

// VN3 call-timer rows.
constexpr uint8_t VN3_T300 = 0, VN3_T302 = 1, VN3_T303 = 2, VN3_T304 = 3, VN3_T305 = 4;
constexpr uint8_t VN3_T307 = 5, VN3_T308 = 6, VN3_T310 = 7, VN3_T313 = 8, VN3_T318 = 9;
constexpr uint8_t VN3_T319 = 10, VN3_T322 = 11, VN3_T_REGISTRATION = 12, VN3_T309 = 13;
constexpr uint8_t VN3_CALL_TIMER_ROWS = 14;

uint8_t vn3_circuit_switched_call(void);
void    vn3_csc_dl_reinit(void);
uint8_t vn3_error_handler(void);
uint8_t vn3_errh_dl_rules(const ns_errh_pick* pick);
// 2: the received message is expected in the call's state, 3: it is not.
uint8_t vn3_ns_spdu_expected(void);

void vn3_u0(void);
void vn3_u1(void);
void vn3_u2(void);
void vn3_u3(void);
void vn3_u4(void);
void vn3_u6(void);
void vn3_u7(void);
void vn3_u8(void);
void vn3_u9(void);
void vn3_u10(void);
void vn3_u11(void);
void vn3_u12(void);
void vn3_u15(void);
void vn3_u17(void);
void vn3_u19(void);
void vn3_u254(void);

extern const ns_csc_variant VN3_CSC;
extern const ns_errh_variant VN3_ERRH;

} // extern "C"
