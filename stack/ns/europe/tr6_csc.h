// 1TR6 call state machine (user side): the dispatcher, the call states,
// the data-link re-initialisation and the error handler.
#pragma once

#include <cstdint>

#include "stack/ns/ns_csc.h"

extern "C" {

// Slot 0 of the variant's uchar table; always 2.
uint8_t tr6_circuit_switched_call(void);
// Slot 1.
uint8_t tr6_error_handler(void);
// Slot 0 of the void table: overlap-sending calls (and offered calls on a
// multipoint access) are disconnected.
void    tr6_csc_dl_reinit(void);

void tr6_u0(void);
void tr6_u1(void);
void tr6_u2(void);
void tr6_u3(void);
void tr6_u4(void);
void tr6_u6(void);
void tr6_u7(void);
void tr6_u8(void);
void tr6_u9(void);
void tr6_u10(void);
void tr6_u11(void);
void tr6_u12(void);
void tr6_u15(void);
void tr6_u17(void);
void tr6_u19(void);
void tr6_u25(void);

// Rows of the call-timer table.
constexpr uint8_t TR6_T300 = 0, TR6_T302 = 1, TR6_T303 = 2, TR6_T304 = 3, TR6_T305 = 4;
constexpr uint8_t TR6_T308 = 6, TR6_T310 = 7, TR6_T313 = 8, TR6_T318 = 9, TR6_T319 = 10;
constexpr uint8_t TR6_T_FAC = 11, TR6_T_ALERT = 12;

// Message types of the variant's own set.
constexpr uint8_t TR6_MT_DETACH      = 0x40;
constexpr uint8_t TR6_MT_FACILITY    = 0x60;
constexpr uint8_t TR6_MT_STATUS      = 0x63;
constexpr uint8_t TR6_MT_FAC_REJ     = 0x65;
constexpr uint8_t TR6_MT_FAC_ACK     = 0x68;
constexpr uint8_t TR6_MT_CON_CON     = 0x69;
constexpr uint8_t TR6_MT_INFORMATION = 0x6D;

// Network-specific facilities element (codeset 0).
constexpr uint8_t TR6_IE_SPF_FAC = 0x20;

// Primitives towards call control of this variant.
constexpr uint8_t TR6_SPF_FACILITY_IN = 'k';
constexpr uint8_t TR6_SPF_FACILITY_CO = 'w';
constexpr uint8_t TR6_CON_CON_IN      = 't';

} // extern "C"
