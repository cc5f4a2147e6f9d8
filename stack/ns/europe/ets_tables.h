// ETSI (Euro-ISDN, ETS 300 102-1) variant: message table, element
// catalogue, value lists, element programs, primitive table, element
// procedures and the conditional-element evaluator.
#pragma once

#include <cstdint>

#include "stack/ns/ns_tables.h"

extern "C" {

constexpr uint8_t ETS_OPERATOR_CODE  = 11;
constexpr uint8_t ETS_MX_SIZE_SPDU   = 25;
constexpr uint8_t ETS_MX_SIZE_SSDU   = 33;
constexpr uint8_t ETS_SIZE_TAB_IE    = 26;
constexpr uint8_t ETS_SIZE_TAB_TABL  = 67;
constexpr uint8_t ETS_SIZE_TAB_TABX  = 5;

extern const ns_tab_spdu_row ETS_TAB_SPDU[ETS_MX_SIZE_SPDU];
extern const uint8_t         ETS_SPDU_PARAM[NS_SPDU_PARAM_SIZE];
extern const uint8_t         ETS_NET_PROC_PARAM[NS_NET_PROC_PARAM_SIZE];
extern const ns_tab_ssdu_row ETS_TAB_SSDU[ETS_MX_SIZE_SSDU];
extern const ns_tab_ie_row   ETS_TAB_IE[ETS_SIZE_TAB_IE];
extern const ns_tabl_row     ETS_TAB_TABL[ETS_SIZE_TAB_TABL];
extern const ns_tabx_row     ETS_TAB_TABX[ETS_SIZE_TAB_TABX];
extern const uint8_t         ETS_TABLE_ERROR[NS_ERROR_CODES];

// Conditional elements ('C' rows): 'M', 'O' or 'X'.
uint8_t ets_ie_type_eval(uint8_t msg_type, uint8_t ie_id);

// Element procedures of the message programs.
uint8_t ets_chan_id_spdu(void);
uint8_t ets_bc_4ab_spdu(void);
uint8_t ets_bc_4b_spdu(void);
uint8_t ets_bc_5_spdu(void);
uint8_t ets_bc_6_spdu(void);
uint8_t ets_bc_7_spdu(void);
uint8_t ets_llc_3a_spdu(void);
uint8_t ets_llc_4ab_spdu(void);
uint8_t ets_llc_4b_spdu(void);
uint8_t ets_llc_5_spdu(void);
uint8_t ets_llc_6_spdu(void);
uint8_t ets_llc_7_spdu(void);
uint8_t ets_restart_spdu(void);
uint8_t ets_fac_spdu(void);
uint8_t ets_fac_invoke_spdu(void);
uint8_t ets_fac_chk_seq_spdu(void);
uint8_t ets_store_2lgth_spdu(void);
uint8_t ets_store_lgth_spdu(void);
uint8_t ets_cause_spdu(void);
uint8_t ets_cause_3a_spdu(void);
uint8_t ets_mode_circuit(void);
uint8_t ets_calling_nb_spdu(void);
uint8_t ets_spf_fac_spdu(void);
uint8_t ets_bc_teleservice_compatibility(void);

// Element procedures of the primitive programs.
uint8_t ets_chan_id_chan_nb_ssdu(void);
uint8_t ets_chan_id_ssdu(void);
uint8_t ets_bc_ra_ssdu(void);
uint8_t ets_llc_ra_ssdu(void);
uint8_t ets_fac_ssdu(void);
uint8_t ets_spf_fac_ssdu(void);

// Last bearer/teleservice compatibility result (2 or 3).
extern uint8_t bc_teleservice_compatibility;
extern uint8_t* ets_p_facility_component_lgth;
extern uint8_t* ets_p_facility_sequence_lgth;

} // extern "C"

// Sub-programs the procedures run (defined with the generated tables).
namespace ets_prog {
extern const ns_instr* const ETS_CHAN_ID_PRI_P_ref;
extern const ns_instr* const ETS_FAC_INVOKE_P_ref;
extern const ns_instr* const ETS_FAC_RETURN_RESULT_P_ref;
extern const ns_instr* const ETS_FAC_RETURN_ERROR_P_ref;
extern const ns_instr* const ETS_DIAG_P_ref;
extern const ns_instr* const ETS_DIAG_CHAN_TYPE_ref;
extern const ns_instr* const ETS_DIAG_CHAN_NB_ref;
extern const ns_instr* const ETS_DIAG_CAUSE_ref;
extern const ns_instr* const ETS_DIAG_TRF_CAP_ref;
extern const ns_instr* const ETS_DIAG_TRF_MODE_ref;
extern const ns_instr* const ETS_DIAG_TRF_RATE_ref;
extern const ns_instr* const ETS_DIAG_STRUCTURE_ref;
extern const ns_instr* const ETS_DIAG_CONFIG_ref;
extern const ns_instr* const ETS_DIAG_EST_ref;
extern const ns_instr* const ETS_DIAG_SYMMETRY_ref;
extern const ns_instr* const ETS_DIAG_LAYER_ID_ref;
extern const ns_instr* const ETS_DIAG_CONDITION_ref;
extern const ns_instr* const ETS_DIAG_MSG_ref;
extern const ns_instr* const ETS_DIAG_TIMER_ref;
extern const ns_instr* const ETS_P_BC_V110_ref;
extern const ns_instr* const ETS_P_BC_NON_CCITT_ref;
extern const ns_instr* const ETS_P_BC_PAD_ref;
extern const ns_instr* const ETS_P_BC_2_ref;
extern const ns_instr* const ETS_P_LLC_V110_ref;
extern const ns_instr* const ETS_P_LLC_V120_ref;
extern const ns_instr* const ETS_P_LLC_PAD_ref;
extern const ns_instr* const ETS_P_LLC_2_ref;
extern const ns_instr* const ETS_FAC_INVOKE_SSDU_ref;
extern const ns_instr* const ETS_FAC_RETURN_RESULT_SSDU_ref;
extern const ns_instr* const ETS_FAC_RETURN_ERROR_SSDU_ref;
// Every program of the variant, for the table checks.
struct named_prog { const char* name; const ns_instr* prog; };
extern const named_prog ETS_MSG_PROGS[];
extern const unsigned ETS_MSG_PROGS_NB;
extern const named_prog ETS_SSDU_PROGS[];
extern const unsigned ETS_SSDU_PROGS_NB;

// The diagnostic programs a cause procedure runs: the ETSI decoding of a
// cause diagnostic is shared by the variants that follow it with their own
// programs and lists.
struct diag_progs {
    const ns_instr *p, *condition, *chan_type, *chan_nb, *cause, *msg, *timer;
    const ns_instr *trf_cap, *trf_mode, *trf_rate, *structure, *config, *est, *symmetry, *layer_id;
};
// Decodes the diagnostic of the current cause instance (end of its program).
uint8_t cause_decode(const diag_progs& d);
// The shared families with the programs of the variant that runs them: the
// cause diagnostic both ways, the primary-rate channel octets, the facility
// components of a message and of a primitive, and rate adaption (protocol
// 1 runs `v110`, `second_protocol` runs `second`, any other `pad`; `tail`
// follows).
struct ra_progs {
    const ns_instr* v110;
    uint8_t         second_protocol;
    const ns_instr *second, *pad, *tail;
};
uint8_t cause_family(const diag_progs& d);
uint8_t chan_id_family(const ns_instr* pri);
uint8_t fac_family(const ns_instr* invoke, const ns_instr* result, const ns_instr* error);
uint8_t ra_family(uint8_t protocol, const ra_progs& progs);
uint8_t fac_ssdu_family(const ns_instr* invoke, const ns_instr* result, const ns_instr* error);
// Keeps `n` octets as a text of the string store; false when it is full.
bool store_text(const uint8_t* src, uint8_t n, uint8_t*& text);
// Diagnostic octets naming elements (with shifts) all known to the catalogue.
bool elements_known(const uint8_t* d, uint8_t n);
} // namespace ets_prog
