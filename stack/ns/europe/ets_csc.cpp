// ETSI dispatcher, data-link re-initialisation and binding.
#include "stack/ns/europe/ets_csc.h"

#include "stack/ns/europe/ets_err.h"
#include "stack/ns/europe/ets_tables.h"
#include "stack/services/entity.h"

extern "C" {

static const ns_csc_state_fn ETS_STATES[] = {
    {0, ets_u0},   {NS_CALL_WAIT_DL, ets_u0}, {1, ets_u1},   {2, ets_u2},   {3, ets_u3},
    {4, ets_u4},   {6, ets_u6},   {7, ets_u7},   {8, ets_u8},   {9, ets_u9},
    {10, ets_u10}, {11, ets_u11}, {12, ets_u12}, {15, ets_u15}, {17, ets_u17},
    {19, ets_u19}, {25, ets_u25},
};

const ns_csc_variant ETS_CSC = {
    "ets",
    {ETS_T300, ETS_T302, ETS_T303, ETS_T304, ETS_T305, ETS_T308, ETS_T309, ETS_T310, ETS_T313,
     ETS_T318, ETS_T319, ETS_T322},
    ETS_STATES,
    uint8_t(sizeof ETS_STATES / sizeof ETS_STATES[0]),
};

uint8_t ets_circuit_switched_call(void) { return ns_csc_dispatch(&ETS_CSC); }

void ets_csc_dl_reinit(void) { ns_csc_dl_reinit(&ETS_CSC); }

const ns_uchar_fn ETS_CSC_UCHAR_FCT_TAB[2] = {ets_circuit_switched_call, ets_error_handler};
const ns_void_fn  ETS_CSC_VOID_FCT_TAB[2] = {ets_csc_dl_reinit, nullptr};

uint8_t ets_csc_bind(void)
{
    uint8_t idx = ns_operator_index(ETS_OPERATOR_CODE);
    if (idx == 0 || idx >= NS_NET_SLOTS || !t_ns_net_spf_param_fct[idx].param) return RES_FAILED;
    ns_spf_param_fct& f = t_ns_net_spf_param_fct[idx];
    const ns_uchar_fn* old_uchar = f.uchar_fct;
    const ns_void_fn* old_void = f.void_fct;
    f.uchar_fct = ETS_CSC_UCHAR_FCT_TAB;
    f.void_fct = ETS_CSC_VOID_FCT_TAB;
    if (p_uchar_fct_table == old_uchar) p_uchar_fct_table = ETS_CSC_UCHAR_FCT_TAB;
    if (p_void_fct_table == old_void) p_void_fct_table = ETS_CSC_VOID_FCT_TAB;
    return RES_DONE;
}

} // extern "C"
