// ETSI dispatcher and data-link re-initialisation (slots 0 of the ETSI
// function tables of the core).
#include "stack/ns/europe/ets_csc.h"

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

} // extern "C"
