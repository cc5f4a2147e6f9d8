// AT&T 5ESS variant: message table, element catalogue, value lists, element
// programs, primitive table and element procedures.
#pragma once

#include <cstdint>

#include "stack/ns/ns_tables.h"
#include "stack/ns/usa/ni2_tables.h"

extern "C" {

constexpr uint8_t AT5_OPERATOR_CODE = 6;
constexpr uint8_t AT5_MX_SIZE_SPDU  = 34;
constexpr uint8_t AT5_MX_SIZE_SSDU  = 18;
constexpr uint8_t AT5_SIZE_TAB_IE   = 29;
constexpr uint8_t AT5_SIZE_TAB_TABL = 38;
constexpr uint8_t AT5_SIZE_TAB_TABX = 9;

extern const ns_tab_spdu_row AT5_TAB_SPDU[AT5_MX_SIZE_SPDU];
extern const uint8_t         AT5_SPDU_PARAM[NS_SPDU_PARAM_SIZE];
extern const uint8_t         AT5_NET_PROC_PARAM[NS_NET_PROC_PARAM_SIZE];
extern const ns_tab_ssdu_row AT5_TAB_SSDU[AT5_MX_SIZE_SSDU];
extern const ns_tab_ie_row   AT5_TAB_IE[AT5_SIZE_TAB_IE];
extern const ns_tabl_row     AT5_TAB_TABL[AT5_SIZE_TAB_TABL];
extern const ns_tabx_row     AT5_TAB_TABX[AT5_SIZE_TAB_TABX];

// Element procedures of the message programs.
uint8_t at5_keypad_spdu(void);
uint8_t at5_bc_is_layer_spdu(void);
uint8_t at5_bc_layer_nb_spdu(void);
uint8_t at5_llc_4a_spdu(void);
uint8_t at5_llc_spdu(void);
uint8_t at5_llc_4b_spdu(void);
uint8_t at5_llc_layer_nb_spdu(void);
uint8_t at5_spdu_man_parameters(void);
uint8_t at5_feature_act_spdu(void);
uint8_t at5_feature_ind_init_spdu(void);
uint8_t at5_feature_ind_spdu(void);
uint8_t at5_sel_call_appear_spdu(void);
uint8_t at5_ori_call_appear_spdu(void);
uint8_t at5_dest_call_appear_spdu(void);
uint8_t at5_check_1_254_spdu(uint8_t* field);
uint8_t at5_check_sca_spdu(uint8_t* field);
uint8_t at5_call_ref_to_conn_id(void);
uint8_t at5_chan_id_spdu(void);

// Element procedures of the primitive programs.
uint8_t at5_chan_id_chan_nb_ssdu(void);
uint8_t at5_chan_id_ssdu(void);
uint8_t at5_check_1_254_ssdu(uint8_t* field);
uint8_t at5_check_sca_ssdu(uint8_t* field);
uint8_t at5_ori_call_appear_ssdu(void);
uint8_t at5_dest_call_appear_ssdu(void);
uint8_t at5_sel_call_appear_ssdu(void);
uint8_t at5_feature_act_ssdu(void);
uint8_t at5_feature_ind_init_ssdu(void);
uint8_t at5_feature_ind_ssdu(void);
uint8_t at5_conn_id_to_call_ref(void);

} // extern "C"

namespace at5_prog {
extern const ns_instr* const AT5_CHAN_ID_PRI_P_ref;
extern const ns_instr* const AT5_FEATURE_IND_MS_SPDU_ref;
extern const ns_instr* const AT5_SSDU_FEATURE_IND_MS_ref;
using ni2_prog::named_prog;
extern const named_prog AT5_MSG_PROGS[];
extern const unsigned AT5_MSG_PROGS_NB;
extern const named_prog AT5_SSDU_PROGS[];
extern const unsigned AT5_SSDU_PROGS_NB;
} // namespace at5_prog
