// Australian call state machine (user side): the dispatcher, the call
// states, the restart of a B channel whose call could not be released,
// the data-link re-initialisation and the error handler.
#pragma once

#include <cstdint>

#include "stack/ns/ns_csc.h"

extern "C" {

// Slot 0 of the variant's uchar table; always 2.
uint8_t au1_circuit_switched_call(void);
// Slot 1.
uint8_t au1_error_handler(void);
// Slot 0 of the void table: on basic rate, calls in overlap sending are
// cleared.
void    au1_csc_dl_reinit(void);

// STATUS that reports the state the call would have after the received
// message of type `m` (cause class, value, diagnostic; 0: none).
void au1_send_state(uint8_t m, uint8_t cause_class, uint8_t value, uint8_t diag);

void au1_u0(void);
void au1_u1(void);
void au1_u2(void);
void au1_u3(void);
void au1_u4(void);
void au1_u6(void);
void au1_u7(void);
void au1_u8(void);
void au1_u9(void);
void au1_u10(void);
void au1_u11(void);
void au1_u12(void);
void au1_u19(void);

// Rows of the call-timer table.
constexpr uint8_t AU1_T300 = 0, AU1_T302 = 1, AU1_T303 = 2, AU1_T304 = 3, AU1_T305 = 4;
constexpr uint8_t AU1_T308 = 6, AU1_T310 = 7, AU1_T313 = 9, AU1_T322 = 10, AU1_T309 = 11;

extern const ns_csc_variant AU1_CSC;

} // extern "C"
