// Australian variant: message table, element catalogue, value lists,
// element programs, primitive table and element procedures.
#pragma once

#include <cstdint>

#include "stack/ns/ns_tables.h"
#include "stack/ns/usa/ni2_tables.h"

extern "C" {

constexpr uint8_t AU1_OPERATOR_CODE = 15;
constexpr uint8_t AU1_MX_SIZE_SPDU  = 15;
constexpr uint8_t AU1_MX_SIZE_SSDU  = 20;
constexpr uint8_t AU1_SIZE_TAB_IE   = 14;
constexpr uint8_t AU1_SIZE_TAB_TABL = 46;
constexpr uint8_t AU1_SIZE_TAB_TABX = 4;

// Working byte B of the call that keeps its primary-rate channel number.
constexpr uint8_t AU1_WB_CHANNEL_NUMBER = 20;

extern const ns_tab_spdu_row AU1_TAB_SPDU[AU1_MX_SIZE_SPDU];
extern const uint8_t         AU1_SPDU_PARAM[NS_SPDU_PARAM_SIZE];
extern const uint8_t         AU1_NET_PROC_PARAM[NS_NET_PROC_PARAM_SIZE];
extern const ns_tab_ssdu_row AU1_TAB_SSDU[AU1_MX_SIZE_SSDU];
extern const ns_tab_ie_row   AU1_TAB_IE[AU1_SIZE_TAB_IE];
extern const ns_tabl_row     AU1_TAB_TABL[AU1_SIZE_TAB_TABL];
extern const ns_tabx_row     AU1_TAB_TABX[AU1_SIZE_TAB_TABX];

// Element procedures of the message programs.
uint8_t au1_get_chan_id(void);
uint8_t au1_chan_id_spdu(void);
uint8_t au1_cause_spdu(void);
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

// Element procedures of the primitive programs.
uint8_t au1_chan_id_ssdu(void);
uint8_t au1_llc_ra_ssdu(void);

} // extern "C"

namespace au1_prog {
extern const ns_instr* const AU1_DIAG_P_ref;
extern const ns_instr* const AU1_CHAN_ID_PRI_P_ref;
extern const ns_instr* const AU1_P_LLC_V110_ref;
extern const ns_instr* const AU1_P_LLC_V120_ref;
extern const ns_instr* const AU1_P_LLC_PAD_ref;
extern const ns_instr* const AU1_P_LLC_2_ref;
using ni2_prog::named_prog;
extern const named_prog AU1_MSG_PROGS[];
extern const unsigned AU1_MSG_PROGS_NB;
extern const named_prog AU1_SSDU_PROGS[];
extern const unsigned AU1_SSDU_PROGS_NB;
} // namespace au1_prog
