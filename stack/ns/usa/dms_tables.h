// DMS-100 variant: message table, element catalogue, value lists, element
// programs, primitive table and element procedures.
#pragma once

#include <cstdint>

#include "stack/ns/ns_tables.h"
#include "stack/ns/usa/ni2_tables.h"

extern "C" {

constexpr uint8_t DMS_OPERATOR_CODE = 8;
constexpr uint8_t DMS_MX_SIZE_SPDU  = 27;
constexpr uint8_t DMS_MX_SIZE_SSDU  = 30;
constexpr uint8_t DMS_SIZE_TAB_IE   = 31;
constexpr uint8_t DMS_SIZE_TAB_TABL = 72;
constexpr uint8_t DMS_SIZE_TAB_TABX = 6;

extern const ns_tab_spdu_row DMS_TAB_SPDU[DMS_MX_SIZE_SPDU];
extern const uint8_t         DMS_SPDU_PARAM[NS_SPDU_PARAM_SIZE];
extern const uint8_t         DMS_NET_PROC_PARAM[NS_NET_PROC_PARAM_SIZE];
extern const ns_tab_ssdu_row DMS_TAB_SSDU[DMS_MX_SIZE_SSDU];
extern const ns_tab_ie_row   DMS_TAB_IE[DMS_SIZE_TAB_IE];
extern const ns_tabl_row     DMS_TAB_TABL[DMS_SIZE_TAB_TABL];
extern const ns_tabx_row     DMS_TAB_TABX[DMS_SIZE_TAB_TABX];

// Element procedures of the message programs.
uint8_t dms_bc_5_spdu(void);
uint8_t dms_bc_spdu(void);
uint8_t dms_call_appear_ext(void);
uint8_t dms_calling_nb_spdu(void);
uint8_t dms_cause_spdu(void);
uint8_t dms_chan_id_check(void);
uint8_t dms_check_length(void);
uint8_t dms_conn_nb_spdu(void);
uint8_t dms_fac_spdu(void);
uint8_t dms_fac_invoke_spdu(void);
uint8_t dms_fac_chk_seq_spdu(void);
uint8_t dms_store_2lgth_spdu(void);
uint8_t dms_store_lgth_spdu(void);
uint8_t dms_feature_act_ext(void);
uint8_t dms_feature_act_range(void);
uint8_t dms_feature_ind_ext(void);
uint8_t dms_feature_ind_range(void);
uint8_t dms_llc_4ab_spdu(void);
uint8_t dms_llc_4b_spdu(void);
uint8_t dms_llc_5_spdu(void);
uint8_t dms_llc_6_spdu(void);
uint8_t dms_llc_7_spdu(void);
uint8_t dms_o_called_nb_spdu(void);
uint8_t dms_redir_nb_spdu(void);
uint8_t dms_redirection_nb_spdu(void);
uint8_t dms_spf_fac_spdu(void);

// Element procedures of the primitive programs.
uint8_t dms_cause_ssdu(void);
uint8_t dms_chan_id_ssdu(void);
uint8_t dms_llc_ra_ssdu(void);
uint8_t dms_spf_fac_ssdu(void);
uint8_t fac_ssdu(void);

extern uint8_t* dms_p_facility_component_lgth;
extern uint8_t* dms_p_facility_sequence_lgth;

} // extern "C"

namespace dms_prog {
extern const ns_instr* const DMS_DIAG_P_ref;
extern const ns_instr* const DMS_CHAN_ID_PRI_P_ref;
extern const ns_instr* const DMS_FAC_INVOKE_P_ref;
extern const ns_instr* const DMS_FAC_RETURN_RESULT_P_ref;
extern const ns_instr* const DMS_FAC_RETURN_ERROR_P_ref;
extern const ns_instr* const DMS_P_LLC_V110_ref;
extern const ns_instr* const DMS_P_LLC_V120_ref;
extern const ns_instr* const DMS_P_LLC_PAD_ref;
extern const ns_instr* const DMS_P_LLC_2_ref;
extern const ns_instr* const DMS_FAC_INVOKE_SSDU_ref;
extern const ns_instr* const DMS_FAC_RETURN_RESULT_SSDU_ref;
extern const ns_instr* const DMS_FAC_RETURN_ERROR_SSDU_ref;
using ni2_prog::named_prog;
extern const named_prog DMS_MSG_PROGS[];
extern const unsigned DMS_MSG_PROGS_NB;
extern const named_prog DMS_SSDU_PROGS[];
extern const unsigned DMS_SSDU_PROGS_NB;
} // namespace dms_prog
