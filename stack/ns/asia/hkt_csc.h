// Hong Kong call state machine (user side): dispatcher, state functions
// and error handler.
#pragma once

#include <cstdint>

#include "stack/ns/ns_csc.h"
#include "stack/ns/ns_errh.h"

extern "C" {

uint8_t hkt_circuit_switched_call(void);
void    hkt_csc_dl_reinit(void);
uint8_t hkt_error_handler(void);
uint8_t hkt_errh_dl_rules(const ns_errh_pick* pick);
// 2: the received message is expected in the call's state; 3: it is not.
uint8_t hkt_ns_spdu_expected(void);

void hkt_u1(void);
void hkt_u2(void);
void hkt_u3(void);
void hkt_u4(void);
void hkt_u6(void);
void hkt_u7(void);
void hkt_u8(void);
void hkt_u9(void);
void hkt_u10(void);
void hkt_u11(void);
void hkt_u12(void);
void hkt_u15(void);
void hkt_u19(void);

extern const ns_csc_variant HKT_CSC;
extern const ns_errh_variant HKT_ERRH;

} // extern "C"
