// ETSI call state machine (user side, ETS 300 102-1): the dispatcher, the
// data-link re-initialisation and the functions of the call states.
#pragma once

#include <cstdint>

#include "stack/ns/ns_csc.h"

extern "C" {

// Slot 0 of the ETSI function table; returns 2.
uint8_t ets_circuit_switched_call(void);
// Slot 0 of the ETSI void function table.
void    ets_csc_dl_reinit(void);

void ets_u0(void);
void ets_u1(void);
void ets_u2(void);
void ets_u3(void);
void ets_u4(void);
void ets_u6(void);
void ets_u7(void);
void ets_u8(void);
void ets_u9(void);
void ets_u10(void);
void ets_u11(void);
void ets_u12(void);
void ets_u15(void);
void ets_u17(void);
void ets_u19(void);
void ets_u25(void);

// Rows of the ETSI call-timer table.
constexpr uint8_t ETS_T300 = 0, ETS_T301 = 1, ETS_T302 = 2, ETS_T303 = 3, ETS_T304 = 4;
constexpr uint8_t ETS_T305 = 5, ETS_T306 = 6, ETS_T307 = 7, ETS_T308 = 8, ETS_T310 = 9;
constexpr uint8_t ETS_T312 = 10, ETS_T313 = 11, ETS_T318 = 12, ETS_T319 = 13, ETS_T320 = 14;
constexpr uint8_t ETS_T321 = 15, ETS_T322 = 16, ETS_T309 = 17;
constexpr uint8_t ETS_CALL_TIMER_ROWS = 18;

extern const ns_csc_variant ETS_CSC;

} // extern "C"
