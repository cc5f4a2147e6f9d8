// Australian variant: the element procedures its tables will call.
#pragma once

#include <cstdint>

#include "stack/ns/ns_tables.h"

extern "C" {

constexpr uint8_t AU1_OPERATOR_CODE = 15;

uint8_t au1_get_chan_id(void);
uint8_t au1_bc_5_spdu(void);
uint8_t au1_bc_4ab_spdu(void);
uint8_t au1_bc_4b_spdu(void);
uint8_t au1_calling_nb_spdu(void);
uint8_t au1_llc_4ab_spdu(void);
uint8_t au1_llc_4b_spdu(void);
uint8_t au1_llc_5_spdu(void);
uint8_t au1_llc_6_spdu(void);
uint8_t au1_llc_7_spdu(void);
uint8_t au1_restart_spdu(void);

} // extern "C"
