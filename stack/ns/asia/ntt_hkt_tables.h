// NTT (Japan) and Hong Kong variants: message tables, element catalogues,
// value lists, element programs, primitive tables and element procedures.
#pragma once

#include <cstdint>

#include "stack/ns/ns_tables.h"
#include "stack/ns/usa/ni2_tables.h"

extern "C" {

constexpr uint8_t NTT_OPERATOR_CODE = 9;
constexpr uint8_t NTT_MX_SIZE_SPDU  = 30;
constexpr uint8_t NTT_MX_SIZE_SSDU  = 33;   // 31 and the two of the hold procedure
constexpr uint8_t NTT_SIZE_TAB_IE   = 31;
constexpr uint8_t NTT_SIZE_TAB_TABL = 64;
constexpr uint8_t NTT_SIZE_TAB_TABX = 5;

constexpr uint8_t HKT_OPERATOR_CODE = 17;
constexpr uint8_t HKT_MX_SIZE_SPDU  = 22;
constexpr uint8_t HKT_MX_SIZE_SSDU  = 27;
constexpr uint8_t HKT_SIZE_TAB_IE   = 22;
constexpr uint8_t HKT_SIZE_TAB_TABL = 52;
constexpr uint8_t HKT_SIZE_TAB_TABX = 4;

extern const ns_tab_spdu_row NTT_TAB_SPDU[NTT_MX_SIZE_SPDU];
extern const uint8_t         NTT_SPDU_PARAM[NS_SPDU_PARAM_SIZE];
extern const uint8_t         NTT_NET_PROC_PARAM[NS_NET_PROC_PARAM_SIZE];
extern const ns_tab_ssdu_row NTT_TAB_SSDU[NTT_MX_SIZE_SSDU];
extern const ns_tab_ie_row   NTT_TAB_IE[NTT_SIZE_TAB_IE];
extern const ns_tabl_row     NTT_TAB_TABL[NTT_SIZE_TAB_TABL];
extern const ns_tabx_row     NTT_TAB_TABX[NTT_SIZE_TAB_TABX];

extern const ns_tab_spdu_row HKT_TAB_SPDU[HKT_MX_SIZE_SPDU];
extern const uint8_t         HKT_SPDU_PARAM[NS_SPDU_PARAM_SIZE];
extern const uint8_t         HKT_NET_PROC_PARAM[NS_NET_PROC_PARAM_SIZE];
extern const ns_tab_ssdu_row HKT_TAB_SSDU[HKT_MX_SIZE_SSDU];
extern const ns_tab_ie_row   HKT_TAB_IE[HKT_SIZE_TAB_IE];
extern const ns_tabl_row     HKT_TAB_TABL[HKT_SIZE_TAB_TABL];
extern const ns_tabx_row     HKT_TAB_TABX[HKT_SIZE_TAB_TABX];

// NTT element procedures of the message programs.
uint8_t ntt_check_feature(uint16_t feature);
uint8_t ntt_check_feature_act(void);
uint8_t ntt_check_feature_ind(void);
uint8_t ntt_spdu_calling_pres(void);
uint8_t ntt_cause_spdu(void);
uint8_t ntt_chan_id_spdu(void);
uint8_t ntt_restart_spdu(void);
uint8_t ntt_bc_4ab_spdu(void);
uint8_t ntt_bc_4b_spdu(void);
uint8_t ntt_bc_5_spdu(void);
uint8_t ntt_bc_6_spdu(void);
uint8_t ntt_bc_7_spdu(void);
uint8_t ntt_llc_4ab_spdu(void);
uint8_t ntt_llc_4b_spdu(void);
uint8_t ntt_llc_5_spdu(void);
uint8_t ntt_llc_6_spdu(void);
uint8_t ntt_llc_7_spdu(void);
uint8_t ntt_fac_spdu(void);
uint8_t ntt_fac_invoke_spdu(void);
uint8_t ntt_fac_chk_seq_spdu(void);
uint8_t ntt_store_2lgth_spdu(void);
uint8_t ntt_store_lgth_spdu(void);
uint8_t ntt_cause_3a_spdu(void);
uint8_t ntt_mode_circuit(void);
uint8_t ntt_spf_fac_spdu(void);

// Hong Kong element procedures of the message programs.
uint8_t hkt_cause_spdu(void);
uint8_t hkt_call_state_spdu(void);
uint8_t hkt_chan_id_spdu(void);
uint8_t hkt_restart_spdu(void);
uint8_t hkt_bc_4ab_spdu(void);
uint8_t hkt_bc_4b_spdu(void);
uint8_t hkt_bc_5_spdu(void);
uint8_t hkt_bc_6_spdu(void);
uint8_t hkt_bc_7_spdu(void);
uint8_t hkt_llc_3a_spdu(void);
uint8_t hkt_llc_4ab_spdu(void);
uint8_t hkt_llc_4b_spdu(void);
uint8_t hkt_llc_5_spdu(void);
uint8_t hkt_llc_6_spdu(void);
uint8_t hkt_llc_7_spdu(void);
uint8_t hkt_cause_3a_spdu(void);
uint8_t hkt_calling_nb_spdu(void);
uint8_t hkt_mode_circuit(void);

// Element procedures of the primitive programs.
uint8_t ntt_calling_pres_ssdu(void);
uint8_t ntt_chan_id_ssdu(void);
uint8_t ntt_chan_id_chan_nb_ssdu(void);
uint8_t ntt_spf_fac_ssdu(void);
uint8_t ntt_bc_ra_ssdu(void);
uint8_t ntt_llc_ra_ssdu(void);
uint8_t ntt_fac_ssdu(void);
uint8_t hkt_chan_id_chan_nb_ssdu(void);
uint8_t hkt_chan_id_ssdu(void);
uint8_t hkt_bc_ra_ssdu(void);
uint8_t hkt_llc_ra_ssdu(void);

// NTT facility: the component- and sequence-length octets of the element
// being encoded.
extern uint8_t* p_fac_comp_lgth;
extern uint8_t* p_fac_seq_lgth;

} // extern "C"

// Sub-programs the procedures run, and every program by name for the
// table checks (defined with the generated tables).
namespace ntt_prog {
using ni2_prog::named_prog;
extern const ns_instr* const NTT_CHAN_ID_PRI_P_ref;
extern const ns_instr* const NTT_FAC_INVOKE_P_ref;
extern const ns_instr* const NTT_FAC_RETURN_RESULT_P_ref;
extern const ns_instr* const NTT_FAC_RETURN_ERROR_P_ref;
extern const ns_instr* const NTT_DIAG_P_ref;
extern const ns_instr* const NTT_DIAG_CHAN_TYPE_ref;
extern const ns_instr* const NTT_DIAG_CHAN_NB_ref;
extern const ns_instr* const NTT_DIAG_CAUSE_ref;
extern const ns_instr* const NTT_DIAG_TRF_CAP_ref;
extern const ns_instr* const NTT_DIAG_TRF_MODE_ref;
extern const ns_instr* const NTT_DIAG_TRF_RATE_ref;
extern const ns_instr* const NTT_DIAG_STRUCTURE_ref;
extern const ns_instr* const NTT_DIAG_CONFIG_ref;
extern const ns_instr* const NTT_DIAG_EST_ref;
extern const ns_instr* const NTT_DIAG_SYMMETRY_ref;
extern const ns_instr* const NTT_DIAG_LAYER_ID_ref;
extern const ns_instr* const NTT_DIAG_CONDITION_ref;
extern const ns_instr* const NTT_DIAG_MSG_ref;
extern const ns_instr* const NTT_DIAG_TIMER_ref;
extern const ns_instr* const NTT_P_BC_V110_ref;
extern const ns_instr* const NTT_P_BC_PAD_ref;
extern const ns_instr* const NTT_P_BC_2_ref;
extern const ns_instr* const NTT_P_LLC_V110_ref;
extern const ns_instr* const NTT_P_LLC_V120_ref;
extern const ns_instr* const NTT_P_LLC_PAD_ref;
extern const ns_instr* const NTT_P_LLC_2_ref;
extern const ns_instr* const NTT_FAC_INVOKE_SSDU_ref;
extern const ns_instr* const NTT_FAC_RETURN_RESULT_SSDU_ref;
extern const ns_instr* const NTT_FAC_RETURN_ERROR_SSDU_ref;
extern const named_prog NTT_MSG_PROGS[];
extern const unsigned NTT_MSG_PROGS_NB;
extern const named_prog NTT_SSDU_PROGS[];
extern const unsigned NTT_SSDU_PROGS_NB;
} // namespace ntt_prog

namespace hkt_prog {
using ntt_prog::named_prog;
extern const ns_instr* const HKT_CHAN_ID_PRI_P_ref;
extern const ns_instr* const HKT_DIAG_P_ref;
extern const ns_instr* const HKT_DIAG_CONDITION_ref;
extern const ns_instr* const HKT_DIAG_MSG_ref;
extern const ns_instr* const HKT_DIAG_TIMER_ref;
extern const ns_instr* const HKT_P_BC_V110_ref;
extern const ns_instr* const HKT_P_BC_NON_CCITT_ref;
extern const ns_instr* const HKT_P_BC_V120_ref;
extern const ns_instr* const HKT_P_BC_PAD_ref;
extern const ns_instr* const HKT_P_BC_2_ref;
extern const ns_instr* const HKT_P_LLC_V110_ref;
extern const ns_instr* const HKT_P_LLC_V120_ref;
extern const ns_instr* const HKT_P_LLC_PAD_ref;
extern const ns_instr* const HKT_P_LLC_2_ref;
extern const named_prog HKT_MSG_PROGS[];
extern const unsigned HKT_MSG_PROGS_NB;
extern const named_prog HKT_SSDU_PROGS[];
extern const unsigned HKT_SSDU_PROGS_NB;
} // namespace hkt_prog
