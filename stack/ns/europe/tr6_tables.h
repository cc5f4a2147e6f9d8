// 1TR6 variant: the element procedures its tables will call.
#pragma once

#include <cstdint>

#include "stack/ns/ns_tables.h"

extern "C" {

constexpr uint8_t TR6_OPERATOR_CODE = 4;

uint8_t tr6_outgoing_cause_spdu(void);
uint8_t tr6_incoming_cause_spdu(void);
uint8_t tr6_check_sel_spdu(void);
uint8_t tr6_date_spdu(void);
uint8_t tr6_check_date_argument(const uint8_t** cursor, uint8_t separator, uint8_t* value);
uint8_t tr6_charging_info_spdu(void);

} // extern "C"
