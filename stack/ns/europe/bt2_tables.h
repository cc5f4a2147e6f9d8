// BT ISDN2 variant: message table, element catalogue, value lists, element
// programs, primitive table and element procedures.
#pragma once

#include <cstdint>

#include "stack/ns/ns_tables.h"
#include "stack/ns/usa/ni2_tables.h"

extern "C" {

constexpr uint8_t BT2_OPERATOR_CODE = 5;
constexpr uint8_t BT2_MX_SIZE_SPDU  = 19;
constexpr uint8_t BT2_MX_SIZE_SSDU  = 23;
constexpr uint8_t BT2_SIZE_TAB_IE   = 15;
constexpr uint8_t BT2_SIZE_TAB_TABL = 32;
constexpr uint8_t BT2_SIZE_TAB_TABX = 6;

extern const ns_tab_spdu_row BT2_TAB_SPDU[BT2_MX_SIZE_SPDU];
extern const uint8_t         BT2_SPDU_PARAM[NS_SPDU_PARAM_SIZE];
extern const uint8_t         BT2_NET_PROC_PARAM[NS_NET_PROC_PARAM_SIZE];
extern const ns_tab_ssdu_row BT2_TAB_SSDU[BT2_MX_SIZE_SSDU];
extern const ns_tab_ie_row   BT2_TAB_IE[BT2_SIZE_TAB_IE];
extern const ns_tabl_row     BT2_TAB_TABL[BT2_SIZE_TAB_TABL];
extern const ns_tabx_row     BT2_TAB_TABX[BT2_SIZE_TAB_TABX];

// Element procedures of the message programs (the primitive programs call none).
uint8_t bt2_spdu_bc_5(void);
uint8_t bt2_spdu_bc_out(void);
uint8_t bt2_spdu_bc_in(void);
uint8_t bt2_spdu_llc_5(void);
uint8_t bt2_calling_nb_spdu(void);
uint8_t bt2_chan_id_spdu(void);

} // extern "C"

namespace bt2_prog {
extern const ns_instr* const BT2_CHAN_ID_PRI_P_ref;
using ni2_prog::named_prog;
extern const named_prog BT2_MSG_PROGS[];
extern const unsigned BT2_MSG_PROGS_NB;
extern const named_prog BT2_SSDU_PROGS[];
extern const unsigned BT2_SSDU_PROGS_NB;
} // namespace bt2_prog
