// National ISDN-2 variant: message table, element catalogue, value lists,
// element programs, primitive table and element procedures.
#pragma once

#include <cstdint>

#include "stack/ns/ns_tables.h"

extern "C" {

constexpr uint8_t NI2_OPERATOR_CODE = 20;
constexpr uint8_t NI2_MX_SIZE_SPDU  = 26;
constexpr uint8_t NI2_MX_SIZE_SSDU  = 29;
constexpr uint8_t NI2_SIZE_TAB_IE   = 31;
constexpr uint8_t NI2_SIZE_TAB_TABL = 68;
constexpr uint8_t NI2_SIZE_TAB_TABX = 11;

extern const ns_tab_spdu_row NI2_TAB_SPDU[NI2_MX_SIZE_SPDU];
extern const uint8_t         NI2_SPDU_PARAM[NS_SPDU_PARAM_SIZE];
extern const uint8_t         NI2_NET_PROC_PARAM[NS_NET_PROC_PARAM_SIZE];
extern const ns_tab_ssdu_row NI2_TAB_SSDU[NI2_MX_SIZE_SSDU];
extern const ns_tab_ie_row   NI2_TAB_IE[NI2_SIZE_TAB_IE];
extern const ns_tabl_row     NI2_TAB_TABL[NI2_SIZE_TAB_TABL];
extern const ns_tabx_row     NI2_TAB_TABX[NI2_SIZE_TAB_TABX];

// Element procedures of the message programs.
uint8_t ni2_octet_5(void);
uint8_t ni2_bc_check_multi_spdu(void);
uint8_t ni2_called_nb_spdu(void);
uint8_t ni2_check_length(void);
uint8_t ni2_calling_nb_spdu(void);
uint8_t ni2_cause_spdu(void);
uint8_t ni2_chan_id_check(void);
uint8_t ni2_llc_3a_spdu(void);
uint8_t ni2_llc_4ab_spdu(void);
uint8_t ni2_llc_4b_spdu(void);
uint8_t ni2_llc_5_spdu(void);
uint8_t ni2_llc_6_spdu(void);
uint8_t ni2_llc_7_spdu(void);
uint8_t ni2_spf_fac_spdu(void);
uint8_t ni2_progress_ind_check(void);
uint8_t ni2_redir_spdu(void);
uint8_t ni2_restart_spdu(void);
uint8_t ni2_call_appear_ext(void);

// Element procedures of the primitive programs.
uint8_t ni2_bc_check_mult_ssdu(void);
uint8_t ni2_called_nb_ssdu(void);
uint8_t ni2_cause_ssdu(void);
uint8_t ni2_chan_id_chan_nb_ssdu(void);
uint8_t ni2_chan_id_ssdu(void);
uint8_t ni2_llc_ra_ssdu(void);
uint8_t ni2_redir_ssdu(void);
uint8_t ni2_spf_fac_ssdu(void);

} // extern "C"

namespace ni2_prog {
extern const ns_instr* const NI2_DIAG_P_ref;
extern const ns_instr* const NI2_CHAN_ID_PRI_P_ref;
extern const ns_instr* const NI2_P_LLC_V110_ref;
extern const ns_instr* const NI2_P_LLC_V120_ref;
extern const ns_instr* const NI2_P_LLC_PAD_ref;
extern const ns_instr* const NI2_P_LLC_2_ref;
struct named_prog { const char* name; const ns_instr* prog; };
extern const named_prog NI2_MSG_PROGS[];
extern const unsigned NI2_MSG_PROGS_NB;
extern const named_prog NI2_SSDU_PROGS[];
extern const unsigned NI2_SSDU_PROGS_NB;
} // namespace ni2_prog
