// French VN3 and VN6 variants: message tables, element catalogues, value
// lists, element programs, primitive tables and element procedures.
#pragma once

#include <cstdint>

#include "stack/ns/europe/ets_tables.h"
#include "stack/ns/ns_tables.h"

extern "C" {

constexpr uint8_t VN3_OPERATOR_CODE = 2;
constexpr uint8_t VN3_MX_SIZE_SPDU  = 30;
constexpr uint8_t VN3_MX_SIZE_SSDU  = 33;
constexpr uint8_t VN3_SIZE_TAB_IE   = 27;
constexpr uint8_t VN3_SIZE_TAB_TABL = 48;
constexpr uint8_t VN3_SIZE_TAB_TABX = 5;

constexpr uint8_t VN6_OPERATOR_CODE = 3;
constexpr uint8_t VN6_MX_SIZE_SPDU  = 30;
constexpr uint8_t VN6_MX_SIZE_SSDU  = 35;
constexpr uint8_t VN6_SIZE_TAB_IE   = 29;
constexpr uint8_t VN6_SIZE_TAB_TABL = 70;
constexpr uint8_t VN6_SIZE_TAB_TABX = 4;

extern const ns_tab_spdu_row VN3_TAB_SPDU[VN3_MX_SIZE_SPDU];
extern const uint8_t         VN3_SPDU_PARAM[NS_SPDU_PARAM_SIZE];
extern const uint8_t         VN3_NET_PROC_PARAM[NS_NET_PROC_PARAM_SIZE];
extern const ns_tab_ssdu_row VN3_TAB_SSDU[VN3_MX_SIZE_SSDU];
extern const ns_tab_ie_row   VN3_TAB_IE[VN3_SIZE_TAB_IE];
extern const ns_tabl_row     VN3_TAB_TABL[VN3_SIZE_TAB_TABL];
extern const ns_tabx_row     VN3_TAB_TABX[VN3_SIZE_TAB_TABX];

extern const ns_tab_spdu_row VN6_TAB_SPDU[VN6_MX_SIZE_SPDU];
extern const uint8_t         VN6_SPDU_PARAM[NS_SPDU_PARAM_SIZE];
extern const uint8_t         VN6_NET_PROC_PARAM[NS_NET_PROC_PARAM_SIZE];
extern const ns_tab_ssdu_row VN6_TAB_SSDU[VN6_MX_SIZE_SSDU];
extern const ns_tab_ie_row   VN6_TAB_IE[VN6_SIZE_TAB_IE];
extern const ns_tabl_row     VN6_TAB_TABL[VN6_SIZE_TAB_TABL];
extern const ns_tabx_row     VN6_TAB_TABX[VN6_SIZE_TAB_TABX];

// Element procedures of the VN3 message programs.
uint8_t vn3_bc_spdu(void);
uint8_t vn3_bc_teleservice_compatibility(void);
uint8_t vn3_calling_nb_spdu(void);
uint8_t vn3_cause_location_spdu(void);
uint8_t vn3_cause_spdu(void);
uint8_t vn3_chan_id_spdu(void);
uint8_t vn3_chan_id_to_d_spdu(void);
uint8_t vn3_llc_3a_spdu(void);
uint8_t vn3_llc_4a_spdu(void);
uint8_t vn3_llc_4b_spdu(void);
uint8_t vn3_llc_5_spdu(void);
uint8_t vn3_llc_check_modem(void);
uint8_t vn3_llc_spdu(void);
uint8_t vn3_restart_spdu(void);
uint8_t vn3_spf_fac_spdu(void);
uint8_t vn3_uui_spdu(void);

// Element procedures of the VN6 message programs.
uint8_t vn6_bc_4ab_spdu(void);
uint8_t vn6_bc_4b_spdu(void);
uint8_t vn6_bc_5_spdu(void);
uint8_t vn6_bc_6_spdu(void);
uint8_t vn6_bc_7_spdu(void);
uint8_t vn6_bc_teleservice_compatibility(void);
uint8_t vn6_calling_nb_spdu(void);
uint8_t vn6_cause_3a_spdu(void);
uint8_t vn6_cause_spdu(void);
uint8_t vn6_chan_id_spdu(void);
uint8_t vn6_fac_chk_seq_spdu(void);
uint8_t vn6_fac_invoke_spdu(void);
uint8_t vn6_fac_spdu(void);
uint8_t vn6_get_spf_fac_spdu(void);
uint8_t vn6_llc_3a_spdu(void);
uint8_t vn6_llc_4ab_spdu(void);
uint8_t vn6_llc_4b_spdu(void);
uint8_t vn6_llc_5_spdu(void);
uint8_t vn6_llc_6_spdu(void);
uint8_t vn6_llc_7_spdu(void);
uint8_t vn6_mode_circuit(void);
uint8_t vn6_restart_spdu(void);
uint8_t vn6_spf_fac_spdu(void);
uint8_t vn6_store_2lgth_spdu(void);
uint8_t vn6_store_lgth_spdu(void);

// Element procedures of the primitive programs.
uint8_t vn3_chan_id_ssdu(void);
uint8_t vn3_llc_protocol_1_ssdu(void);
uint8_t vn3_llc_ra_ssdu(void);
uint8_t vn3_llc_ssdu_check_modem(void);
uint8_t vn3_uui_protocol_ssdu(void);
uint8_t vn3_user_fac_protocol_ssdu(void);
uint8_t vn3_spf_fac_ssdu(void);
uint8_t vn6_bc_ra_ssdu(void);
uint8_t vn6_fac_ssdu(void);
uint8_t vn6_llc_ra_ssdu(void);
uint8_t vn6_user_fac_protocol_ssdu(void);
uint8_t vn6_get_spf_fac_ssdu(void);
uint8_t vn6_chan_id_chan_nb_ssdu(void);
uint8_t vn6_chan_id_ssdu(void);

} // extern "C"

namespace vn3_prog {
extern const ns_instr* const VN3_CHAN_ID_PRI_P_ref;
extern const ns_instr* const VN3_DIAGNOSTIC_SPDU_ref;
extern const ns_instr* const VN3_V110_SPDU_ref;
extern const ns_instr* const VN3_V120_SPDU_ref;
extern const ns_instr* const VN3_LLC_P_2_ref;
extern const ns_instr* const VN3_UUI_IA5_SPDU_ref;
extern const ns_instr* const VN3_UUI_TNA_SPDU_ref;
extern const ns_instr* const VN3_SSDU_PROTOCOL_1_ref;
extern const ns_instr* const VN3_SSDU_PROTOCOL_1_PAD_ref;
extern const ns_instr* const VN3_SSDU_V110_ref;
extern const ns_instr* const VN3_SSDU_V120_ref;
extern const ns_instr* const VN3_SSDU_LLC_PAD_ref;
extern const ns_instr* const VN3_SSDU_LLC_2_ref;
using ets_prog::named_prog;
extern const named_prog VN3_MSG_PROGS[];
extern const unsigned VN3_MSG_PROGS_NB;
extern const named_prog VN3_SSDU_PROGS[];
extern const unsigned VN3_SSDU_PROGS_NB;
} // namespace vn3_prog

namespace vn6_prog {
extern const ns_instr* const VN6_CHAN_ID_PRI_P_ref;
extern const ns_instr* const VN6_FAC_INVOKE_P_ref;
extern const ns_instr* const VN6_FAC_RETURN_RESULT_P_ref;
extern const ns_instr* const VN6_FAC_RETURN_ERROR_P_ref;
extern const ns_instr* const VN6_DIAG_P_ref;
extern const ns_instr* const VN6_DIAG_CHAN_TYPE_ref;
extern const ns_instr* const VN6_DIAG_CHAN_NB_ref;
extern const ns_instr* const VN6_DIAG_CAUSE_ref;
extern const ns_instr* const VN6_DIAG_TRF_CAP_ref;
extern const ns_instr* const VN6_DIAG_TRF_MODE_ref;
extern const ns_instr* const VN6_DIAG_TRF_RATE_ref;
extern const ns_instr* const VN6_DIAG_STRUCTURE_ref;
extern const ns_instr* const VN6_DIAG_CONFIG_ref;
extern const ns_instr* const VN6_DIAG_EST_ref;
extern const ns_instr* const VN6_DIAG_SYMMETRY_ref;
extern const ns_instr* const VN6_DIAG_LAYER_ID_ref;
extern const ns_instr* const VN6_DIAG_CONDITION_ref;
extern const ns_instr* const VN6_DIAG_MSG_ref;
extern const ns_instr* const VN6_DIAG_TIMER_ref;
extern const ns_instr* const VN6_P_BC_V110_ref;
extern const ns_instr* const VN6_P_BC_NON_CCITT_ref;
extern const ns_instr* const VN6_P_BC_PAD_ref;
extern const ns_instr* const VN6_P_BC_2_ref;
extern const ns_instr* const VN6_P_LLC_V110_ref;
extern const ns_instr* const VN6_P_LLC_V120_ref;
extern const ns_instr* const VN6_P_LLC_PAD_ref;
extern const ns_instr* const VN6_P_LLC_2_ref;
extern const ns_instr* const VN6_FAC_INVOKE_SSDU_ref;
extern const ns_instr* const VN6_FAC_RETURN_RESULT_SSDU_ref;
extern const ns_instr* const VN6_FAC_RETURN_ERROR_SSDU_ref;
using ets_prog::named_prog;
extern const named_prog VN6_MSG_PROGS[];
extern const unsigned VN6_MSG_PROGS_NB;
extern const named_prog VN6_SSDU_PROGS[];
extern const unsigned VN6_SSDU_PROGS_NB;
} // namespace vn6_prog
