// 1TR6 variant: message table, element catalogue, value lists, element
// programs, primitive table and element procedures.
#pragma once

#include <cstdint>

#include "stack/ns/ns_tables.h"
#include "stack/ns/usa/ni2_tables.h"

extern "C" {

constexpr uint8_t TR6_OPERATOR_CODE = 4;
constexpr uint8_t TR6_MX_SIZE_SPDU  = 23;
constexpr uint8_t TR6_MX_SIZE_SSDU  = 29;
constexpr uint8_t TR6_SIZE_TAB_IE   = 19;
constexpr uint8_t TR6_SIZE_TAB_TABL = 25;
constexpr uint8_t TR6_SIZE_TAB_TABX = 4;

extern const ns_tab_spdu_row TR6_TAB_SPDU[TR6_MX_SIZE_SPDU];
extern const uint8_t         TR6_SPDU_PARAM[NS_SPDU_PARAM_SIZE];
extern const uint8_t         TR6_NET_PROC_PARAM[NS_NET_PROC_PARAM_SIZE];
extern const ns_tab_ssdu_row TR6_TAB_SSDU[TR6_MX_SIZE_SSDU];
extern const ns_tab_ie_row   TR6_TAB_IE[TR6_SIZE_TAB_IE];
extern const ns_tabl_row     TR6_TAB_TABL[TR6_SIZE_TAB_TABL];
extern const ns_tabx_row     TR6_TAB_TABX[TR6_SIZE_TAB_TABX];

// Element procedures of the message programs.
uint8_t tr6_outgoing_cause_spdu(void);
uint8_t tr6_incoming_cause_spdu(void);
uint8_t tr6_check_sel_spdu(void);
uint8_t tr6_chan_id_spdu(void);
uint8_t tr6_date_spdu(void);
uint8_t tr6_check_date_argument(const uint8_t** cursor, uint8_t separator, uint8_t* value);
uint8_t tr6_charging_info_spdu(void);
uint8_t tr6_spf_fac_spdu(void);
uint8_t tr6_spf_fac_add_info_spdu(void);
uint8_t tr6_service_ind_add_info_spdu(void);

// Element procedures of the primitive programs.
uint8_t tr6_spf_fac_ssdu(void);
uint8_t tr6_spf_fac_add_info_ssdu(void);
uint8_t tr6_service_ind_add_info_ssdu(void);
uint8_t tr6_charging_info_ssdu(void);

} // extern "C"

namespace tr6_prog {
extern const ns_instr* const TR6_CHAN_ID_PRI_P_ref;
extern const ns_instr* const TR6_SPF_FAC_ADD_INFO_NIL_SPDU_ref;
extern const ns_instr* const TR6_SPF_FAC_CONGESTION_SPDU_ref;
extern const ns_instr* const TR6_SPF_FAC_REDIR_NB_SPDU_ref;
extern const ns_instr* const TR6_SPF_FAC_B_CHANNEL_SPDU_ref;
extern const ns_instr* const TR6_SPF_FAC_CUG_INDEX_SPDU_ref;
extern const ns_instr* const TR6_SPF_FAC_SHIFT_SPDU_ref;
extern const ns_instr* const TR6_SPF_FAC_BILATERAL_SHIFT_SPDU_ref;
extern const ns_instr* const TR6_SPF_FAC_ADD_INFO_DEFAULT_SPDU_ref;
extern const ns_instr* const TR6_SPF_FAC_ADD_INFO_64_KBS_SYN_SPDU_ref;
extern const ns_instr* const TR6_SPF_FAC_ADD_INFO_64_KBS_ASYN_SPDU_ref;
extern const ns_instr* const TR6_SERVICE_IND_ADD_INFO_DEFAULT_SPDU_ref;
extern const ns_instr* const TR6_ADD_INFO_64_KBS_SYN_SPDU_ref;
extern const ns_instr* const TR6_ADD_INFO_64_KBS_ASYN_SPDU_ref;
extern const ns_instr* const TR6_SSDU_SPF_FAC_ADD_INFO_NIL_ref;
extern const ns_instr* const TR6_SSDU_SPF_FAC_ADD_INFO_DEFAULT_ref;
extern const ns_instr* const TR6_SSDU_SPF_FAC_ADD_INFO_64_SYN_ref;
extern const ns_instr* const TR6_SSDU_SPF_FAC_ADD_INFO_64_ASYN_ref;
extern const ns_instr* const TR6_SSDU_SPF_FAC_CONGESTION_ref;
extern const ns_instr* const TR6_SSDU_SPF_FAC_REDIR_NB_ref;
extern const ns_instr* const TR6_SSDU_SPF_FAC_B_CHANNEL_ref;
extern const ns_instr* const TR6_SSDU_SPF_FAC_SHIFT_ref;
extern const ns_instr* const TR6_SSDU_SPF_FAC_BILATERAL_SHIFT_ref;
extern const ns_instr* const TR6_SSDU_SPF_FAC_CUG_INDEX_ref;
extern const ns_instr* const TR6_SSDU_SERVICE_IND_ADD_INFO_DEFAULT_ref;
extern const ns_instr* const TR6_SSDU_ADD_INFO_64_SYN_ref;
extern const ns_instr* const TR6_SSDU_ADD_INFO_64_ASYN_ref;
using ni2_prog::named_prog;
extern const named_prog TR6_MSG_PROGS[];
extern const unsigned TR6_MSG_PROGS_NB;
extern const named_prog TR6_SSDU_PROGS[];
extern const unsigned TR6_SSDU_PROGS_NB;
} // namespace tr6_prog
