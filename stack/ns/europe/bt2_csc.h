// BT ISDN2 call state machine (user side): the dispatcher, the call
// states, the data-link re-initialisation and the error handler.
#pragma once

#include <cstdint>

#include "stack/ns/ns_csc.h"

extern "C" {

// Slot 0 of the variant's uchar table; always 2.
uint8_t bt2_circuit_switched_call(void);
// Slot 1.
uint8_t bt2_error_handler(void);
// Slot 0 of the void table: every call in use reports its state.
void    bt2_csc_dl_reinit(void);

void bt2_u0(void);
void bt2_u1(void);
void bt2_u2(void);
void bt2_u3(void);
void bt2_u4(void);
void bt2_u6(void);
void bt2_u7(void);
void bt2_u8(void);
void bt2_u9(void);
void bt2_u10(void);
void bt2_u11(void);
void bt2_u12(void);
void bt2_u15(void);
void bt2_u17(void);
void bt2_u19(void);

// Rows of the call-timer table.
constexpr uint8_t BT2_T300 = 0, BT2_T303 = 3, BT2_T304 = 4, BT2_T305 = 5, BT2_T308 = 8;
constexpr uint8_t BT2_T310 = 9, BT2_T313 = 11, BT2_T318 = 12, BT2_T319 = 13, BT2_T309 = 16;

} // extern "C"
