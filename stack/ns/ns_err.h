// Error recording: one letter per fault found while handling an event, its
// severity taken from the current variant's table ('F' fatal, 'N' recorded,
// 'I' ignored), each record also reported to network-signalling management.
#pragma once

#include <cstdint>

#include "stack/ns/ns_tables.h"

extern "C" {

struct ns_error_common { uint8_t code; uint8_t category; };   // 'I' element errors
static_assert(sizeof(ns_error_common) == 2);

struct ns_error_rec { uint8_t code, value, diagnostic, severity, category; };
static_assert(sizeof(ns_error_rec) == 5);

constexpr uint8_t NS_ERROR_STACK_SIZE = 20;
constexpr uint8_t NS_ERROR_REPORT = '?';
constexpr uint8_t NS_ERROR_REPORT_SIZE = 24;

extern const ns_error_common table_error_common[NS_ERROR_CODES];
extern const uint8_t AT5_TABLE_ERROR[NS_ERROR_CODES];
extern const uint8_t AU1_TABLE_ERROR[NS_ERROR_CODES];
extern const uint8_t BT2_TABLE_ERROR[NS_ERROR_CODES];
extern const uint8_t DMS_TABLE_ERROR[NS_ERROR_CODES];
extern const uint8_t ETS_TABLE_ERROR[NS_ERROR_CODES];
extern const uint8_t NI2_TABLE_ERROR[NS_ERROR_CODES];
extern const uint8_t NTT_TABLE_ERROR[NS_ERROR_CODES];
extern const uint8_t TR6_TABLE_ERROR[NS_ERROR_CODES];
extern const uint8_t VN3_TABLE_ERROR[NS_ERROR_CODES];
extern const uint8_t VN6_TABLE_ERROR[NS_ERROR_CODES];
extern const uint8_t HKT_TABLE_ERROR[NS_ERROR_CODES];

// Severity table of an operator code, nullptr for codes not built in.
const uint8_t* ns_error_table_of(uint8_t operator_code);

extern ns_error_rec error_stack[NS_ERROR_STACK_SIZE];
extern uint8_t      nb_error;
extern uint8_t      ns_fatal_error_flag;

// Records (unless 'I') and reports; returns 'F' or 'N'. trap 399 for a code
// not in the table.
uint8_t error_set(uint8_t code, uint8_t value, uint8_t diag);

} // extern "C"
