// Variant selection and binding: which national variant an access runs,
// the small index each variant gets in first-use order, the per-variant
// parameter records, timer tables and function tables bound under that
// index, and the current copies made for every event.
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_core.h"
#include "stack/ns/ns_cond.h"
#include "stack/ns/ns_err.h"
#include "stack/services/entity.h"

extern "C" {

// ---------------------------------------------------------------------------
// Operators and countries

uint8_t vn3_op_idx, vn6_op_idx, tr6_op_idx, bt2_op_idx, at5_op_idx, dms_op_idx;
uint8_t ntt_op_idx, ets_op_idx, au1_op_idx, hkt_op_idx, ni2_op_idx;

// Operator code -> index variable of the built-in variants.
uint8_t* const t_ns_operator_var[NS_OPERATOR_CODES] = {
    nullptr,      // 0
    nullptr,      // 1 vn2
    &vn3_op_idx,  // 2
    &vn6_op_idx,  // 3
    &tr6_op_idx,  // 4
    &bt2_op_idx,  // 5
    &at5_op_idx,  // 6
    nullptr,      // 7 at9
    &dms_op_idx,  // 8
    &ntt_op_idx,  // 9
    nullptr,      // 10 kdd
    &ets_op_idx,  // 11
    nullptr,      // 12 bv1
    nullptr,      // 13 ni1
    nullptr,      // 14 swd
    &au1_op_idx,  // 15
    nullptr,      // 16 qsi
    &hkt_op_idx,  // 17
    nullptr,      // 18
    nullptr,      // 19 bip
    &ni2_op_idx,  // 20
    nullptr,      // 21 a17
    nullptr,      // 22 a11
    nullptr,      // 23 e10
};

const uint8_t T_NS_NET_PRESENCE[NS_OPERATOR_CODES] = {
    0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0,
};

const ns_country_row t_ns_country_net[NS_COUNTRY_ROWS] = {
    {61,   {15, 11, 0}},
    {32,   {12, 11, 0}},
    {33,   {2, 1, 3, 0}},
    {49,   {4, 11, 0}},
    {81,   {9, 10, 0}},
    {46,   {14, 11, 0}},
    {44,   {11, 5, 0}},
    {1,    {8, 13, 20, 6, 7, 23, 19, 0}},
    {852,  {17, 11, 0}},
    {1000, {11, 16, 0}},
    {27,   {11, 0}},
    {9999, {21, 22, 0}},
    {0,    {0}},
};

ns_net_config_row t_ns_net_config[NS_OPERATOR_CODES];
uint8_t net_idx;
uint8_t select_op;

// ---------------------------------------------------------------------------
// Timer tables (user-side durations; the network side is not used here)

#define TI(ev, slot, ms) {0, ms, uint8_t(ev), slot}

static const ns_ti_row ETS_TI_CALL[] = {
    TI('0', 0, 1000),  TI('1', 0, 0),     TI('2', 0, 15000), TI('3', 0, 4000),
    TI('4', 0, 30000), TI('5', 0, 30000), TI('6', 0, 0),     TI('7', 0, 0),
    TI('8', 0, 4000),  TI('{', 0, 45000), TI(64, 2, 0),      TI('}', 0, 4000),
    TI('[', 0, 4000),  TI(']', 0, 4000),  TI('$', 0, 0),     TI('#', 0, 0),
    TI('*', 1, 4000),  TI('9', 3, 90000),
};
static const ns_ti_row AT5_TI_CALL[] = {
    TI('0', 0, 3000), TI('2', 0, 10000), TI('3', 0, 4000), TI('5', 0, 4000),
    TI('8', 0, 4000), TI('{', 0, 20000), TI('9', 1, 300000),
};
static const ns_ti_row AU1_TI_CALL[] = {
    TI('0', 0, 1000), TI('2', 0, 0),     TI('3', 0, 0),    TI('4', 0, 15000),
    TI('5', 0, 30000), TI('6', 0, 0),    TI('8', 0, 4000), TI('{', 0, 0),
    TI(64, 0, 0),     TI('}', 0, 4000),  TI('*', 1, 4000), TI('9', 2, 90000),
};
static const ns_ti_row BT2_TI_CALL[] = {
    TI('0', 0, 3000),  TI('1', 0, 180000), TI('2', 0, 0),    TI('3', 0, 4000),
    TI('4', 0, 30000), TI('5', 0, 30000),  TI('6', 0, 0),    TI('7', 0, 0),
    TI('8', 0, 4000),  TI('{', 0, 40000),  TI(64, 0, 0),     TI('}', 0, 4000),
    TI('[', 0, 4000),  TI(']', 0, 4000),   TI('$', 0, 0),    TI('+', 0, 0),
    TI('9', 1, 90000),
};
static const ns_ti_row DMS_TI_CALL[] = {
    TI('0', 0, 1000), TI('1', 0, 0),     TI('3', 0, 4000), TI('5', 0, 30000),
    TI('8', 0, 4000), TI('{', 0, 45000), TI(64, 0, 0),     TI('}', 0, 4000),
    TI('*', 1, 0),    TI('9', 2, 0),
};
static const ns_ti_row HKT_TI_CALL[] = {
    TI('0', 0, 1000),  TI('1', 0, 180000), TI('2', 0, 15000), TI('3', 0, 4000),
    TI('4', 0, 15000), TI('5', 0, 30000),  TI('6', 0, 0),     TI('7', 0, 0),
    TI('8', 0, 4000),  TI('{', 0, 10000),  TI(64, 0, 0),      TI('}', 0, 4000),
    TI('[', 0, 4000),  TI(']', 0, 4000),   TI('$', 0, 0),     TI('#', 1, 30000),
    TI('*', 2, 4000),  TI('9', 3, 90000),
};
static const ns_ti_row NI2_TI_CALL[] = {
    TI('0', 0, 1000), TI('1', 0, 0),  TI('2', 0, 0),    TI('3', 0, 0),
    TI('5', 0, 30000), TI('6', 0, 0), TI('8', 0, 4000), TI('{', 0, 0),
    TI('}', 0, 4000), TI('9', 1, 30000),
};
static const ns_ti_row NTT_TI_CALL[] = {
    TI('0', 0, 3000),  TI('1', 0, 0),     TI('3', 0, 5000), TI('5', 0, 30000),
    TI('6', 0, 0),     TI('7', 0, 0),     TI('8', 0, 4000), TI('{', 0, 45000),
    TI(64, 0, 0),      TI('}', 0, 4000),  TI('[', 0, 4000), TI(']', 0, 4000),
    TI('*', 1, 4000),  TI('$', 2, 50000), TI('9', 3, 90000),
};
static const ns_ti_row TR6_TI_CALL[] = {
    TI('0', 0, 1000),  TI('2', 0, 10000), TI('3', 0, 4000),   TI('4', 0, 20000),
    TI('5', 0, 4000),  TI('7', 0, 0),     TI('8', 0, 4000),   TI('{', 0, 120000),
    TI('}', 0, 4000),  TI('[', 0, 4000),  TI(']', 0, 4000),   TI(')', 1, 4000),
    TI('+', 0, 120000), TI('!', 0, 0),    TI('$', 0, 0),      TI('#', 0, 0),
    TI('\\', 0, 0),
};
static const ns_ti_row VN3_TI_CALL[] = {
    TI('0', 0, 1000),  TI('2', 0, 0),     TI('3', 0, 10000), TI('4', 0, 60000),
    TI('5', 0, 4000),  TI('7', 0, 0),     TI('8', 0, 4000),  TI('{', 0, 60000),
    TI('}', 0, 4000),  TI('[', 0, 10000), TI(']', 0, 4000),  TI('*', 1, 4000),
    TI(124, 0, 10000), TI('9', 2, 60000),
};
static const ns_ti_row VN6_TI_CALL[] = {
    TI('0', 0, 1000),  TI('1', 0, 0),     TI('2', 0, 15000), TI('3', 0, 4000),
    TI('4', 0, 30000), TI('5', 0, 30000), TI('6', 0, 0),     TI('7', 0, 0),
    TI('8', 0, 4000),  TI('{', 0, 45000), TI(64, 2, 0),      TI('}', 0, 4000),
    TI('[', 0, 4000),  TI(']', 0, 4000),  TI('$', 0, 0),     TI('#', 0, 0),
    TI('*', 1, 4000),  TI(124, 0, 10000), TI('9', 3, 90000),
};

static const ns_ti_row DLCI_4_120[] = {
    TI('-', 0, 90000), TI('+', 0, 5000), TI('<', 0, 120000), TI('=', 0, 100000),
};
#define ETS_TI_DLCI DLCI_4_120
#define HKT_TI_DLCI DLCI_4_120
#define NTT_TI_DLCI DLCI_4_120
#define VN6_TI_DLCI DLCI_4_120
static const ns_ti_row DLCI_2[] = {TI('-', 0, 90000), TI('+', 0, 5000)};
#define AT5_TI_DLCI DLCI_2
#define BT2_TI_DLCI DLCI_2
#define TR6_TI_DLCI DLCI_2
static const ns_ti_row AU1_TI_DLCI[] = {
    TI('-', 0, 90000), TI('+', 0, 5000), TI('<', 0, 30000), TI('=', 0, 25000),
};
static const ns_ti_row DMS_TI_DLCI[] = {
    TI('-', 0, 90000), TI('+', 0, 5000), TI('<', 0, 120000), TI('=', 0, 100000),
    TI('.', 0, 20000),
};
static const ns_ti_row NI2_TI_DLCI[] = {
    TI('-', 0, 90000), TI('+', 0, 5000), TI('<', 0, 30000), TI('=', 0, 20000),
    TI('.', 0, 20000),
};
static const ns_ti_row VN3_TI_DLCI[] = {
    TI('-', 0, 90000), TI('+', 0, 5000), TI('<', 0, 2000), TI('=', 0, 1000),
};
#undef TI

static const uint8_t ETS_TI_IDX[NS_TI_IDX_SIZE] = {17, 2, 3, 255, 0};
static const uint8_t AT5_TI_IDX[NS_TI_IDX_SIZE] = {6, 255, 255, 255, 0};
static const uint8_t AU1_TI_IDX[NS_TI_IDX_SIZE] = {11, 2, 3, 255, 0};
static const uint8_t BT2_TI_IDX[NS_TI_IDX_SIZE] = {16, 255, 255, 255, 0};
static const uint8_t DMS_TI_IDX[NS_TI_IDX_SIZE] = {255, 2, 3, 4, 0};
static const uint8_t HKT_TI_IDX[NS_TI_IDX_SIZE] = {17, 2, 3, 255, 0};
static const uint8_t NI2_TI_IDX[NS_TI_IDX_SIZE] = {9, 2, 3, 4, 0};
static const uint8_t NTT_TI_IDX[NS_TI_IDX_SIZE] = {14, 2, 3, 255, 0};
static const uint8_t TR6_TI_IDX[NS_TI_IDX_SIZE] = {255, 255, 255, 255, 0};
static const uint8_t VN3_TI_IDX[NS_TI_IDX_SIZE] = {13, 2, 3, 255, 0};
static const uint8_t VN6_TI_IDX[NS_TI_IDX_SIZE] = {18, 2, 3, 255, 0};

// ---------------------------------------------------------------------------
// Parameter records: the ten byte constants of each variant, in record order
// (mx_dl_retry, mx_additional_octet, mx_size_ssdu, mx_size_spdu,
// timer_idx_308, size_tab_ie, size_tab_tabl, size_tab_tabx, mx_call_timer,
// mx_dlci_timer).

static constexpr ns_spf_param AT5_CONST = {0, 10, 18, 34, 4, 29, 38, 9, 7, 2};
static constexpr ns_spf_param AU1_CONST = {0, 10, 20, 15, 6, 14, 46, 4, 12, 4};
static constexpr ns_spf_param BT2_CONST = {0, 10, 23, 19, 8, 15, 32, 6, 17, 2};
static constexpr ns_spf_param DMS_CONST = {0, 10, 30, 27, 4, 31, 72, 6, 10, 5};
static constexpr ns_spf_param ETS_CONST = {0, 10, 33, 25, 8, 26, 67, 5, 18, 4};
static constexpr ns_spf_param HKT_CONST = {0, 10, 27, 22, 8, 22, 52, 4, 18, 4};
static constexpr ns_spf_param NI2_CONST = {0, 10, 29, 26, 6, 31, 68, 11, 10, 5};
// NTT: 31 primitive rows and the two of the hold procedure.
static constexpr ns_spf_param NTT_CONST = {0, 10, 33, 30, 6, 31, 64, 5, 15, 4};
// The catalogue has 19 rows: with 18 its last (additional transmit
// attributes, received in SETUP) could never be found.
static constexpr ns_spf_param TR6_CONST = {0, 10, 29, 23, 6, 19, 25, 4, 17, 2};
static constexpr ns_spf_param VN3_CONST = {0, 10, 33, 30, 6, 27, 48, 5, 14, 4};
static constexpr ns_spf_param VN6_CONST = {0, 10, 35, 30, 8, 29, 70, 4, 19, 4};

// The timer tables and their counts must agree.
#define ROWS(t) (sizeof(t) / sizeof((t)[0]))
static_assert(ROWS(ETS_TI_CALL) == ETS_CONST.mx_call_timer && ROWS(ETS_TI_DLCI) == ETS_CONST.mx_dlci_timer);
static_assert(ROWS(AT5_TI_CALL) == AT5_CONST.mx_call_timer && ROWS(AT5_TI_DLCI) == AT5_CONST.mx_dlci_timer);
static_assert(ROWS(AU1_TI_CALL) == AU1_CONST.mx_call_timer && ROWS(AU1_TI_DLCI) == AU1_CONST.mx_dlci_timer);
static_assert(ROWS(BT2_TI_CALL) == BT2_CONST.mx_call_timer && ROWS(BT2_TI_DLCI) == BT2_CONST.mx_dlci_timer);
static_assert(ROWS(DMS_TI_CALL) == DMS_CONST.mx_call_timer && ROWS(DMS_TI_DLCI) == DMS_CONST.mx_dlci_timer);
static_assert(ROWS(HKT_TI_CALL) == HKT_CONST.mx_call_timer && ROWS(HKT_TI_DLCI) == HKT_CONST.mx_dlci_timer);
static_assert(ROWS(NI2_TI_CALL) == NI2_CONST.mx_call_timer && ROWS(NI2_TI_DLCI) == NI2_CONST.mx_dlci_timer);
static_assert(ROWS(NTT_TI_CALL) == NTT_CONST.mx_call_timer && ROWS(NTT_TI_DLCI) == NTT_CONST.mx_dlci_timer);
static_assert(ROWS(TR6_TI_CALL) == TR6_CONST.mx_call_timer && ROWS(TR6_TI_DLCI) == TR6_CONST.mx_dlci_timer);
static_assert(ROWS(VN3_TI_CALL) == VN3_CONST.mx_call_timer && ROWS(VN3_TI_DLCI) == VN3_CONST.mx_dlci_timer);
static_assert(ROWS(VN6_TI_CALL) == VN6_CONST.mx_call_timer && ROWS(VN6_TI_DLCI) == VN6_CONST.mx_dlci_timer);
#undef ROWS

ns_spf_param AT5_SPF_PARAM, AU1_SPF_PARAM, BT2_SPF_PARAM, DMS_SPF_PARAM, ETS_SPF_PARAM;
ns_spf_param HKT_SPF_PARAM, NI2_SPF_PARAM, NTT_SPF_PARAM, TR6_SPF_PARAM, VN3_SPF_PARAM;
ns_spf_param VN6_SPF_PARAM;

// ---------------------------------------------------------------------------
// Function tables. The call state machine, error handler and data-link
// re-initialisation of a variant take the place of the defaults as they
// are built; slot 0 of the 2P table is the terminal-initialisation
// procedure of the variants that have one.

#define NS_VARIANT_FCT_TABS5(V, CSC, ERROR_HANDLER, DL_REINIT, IE_TYPE_EVAL)              \
    const ns_void_fn      V##_VOID_FCT_TAB[2] = {DL_REINIT, nullptr};                   \
    const ns_uchar_fn     V##_UCHAR_FCT_TAB[2] = {CSC, ERROR_HANDLER};                  \
    const ns_uchar_fct_2u V##_UCHAR_FCT_2U_TAB[1] = {IE_TYPE_EVAL};                    \
    const ns_uchar_fct_2p V##_UCHAR_FCT_2P_TAB[1] = {nullptr};                         \
    const ns_uchar_fct_4p V##_UCHAR_FCT_4P_TAB[1] = {nullptr};

// FCTS expands to the three functions before the tables are written.
#define NS_VARIANT_FCT_TABS(V, FCTS, IE_TYPE_EVAL) NS_VARIANT_FCT_TABS5(V, FCTS, IE_TYPE_EVAL)

// The same with the terminal-initialisation procedure in slot 0 of the 2P table.
#define NS_VARIANT_FCT_TABS_EI6(V, CSC, ERROR_HANDLER, DL_REINIT, IE_TYPE_EVAL, NS_EI)    \
    const ns_void_fn      V##_VOID_FCT_TAB[2] = {DL_REINIT, nullptr};                   \
    const ns_uchar_fn     V##_UCHAR_FCT_TAB[2] = {CSC, ERROR_HANDLER};                  \
    const ns_uchar_fct_2u V##_UCHAR_FCT_2U_TAB[1] = {IE_TYPE_EVAL};                    \
    const ns_uchar_fct_2p V##_UCHAR_FCT_2P_TAB[1] = {NS_EI};                           \
    const ns_uchar_fct_4p V##_UCHAR_FCT_4P_TAB[1] = {nullptr};
#define NS_VARIANT_FCT_TABS_EI(V, FCTS, IE_TYPE_EVAL, NS_EI) NS_VARIANT_FCT_TABS_EI6(V, FCTS, IE_TYPE_EVAL, NS_EI)

#define NS_DEFAULT_FCTS ns_default_circuit_switched_call, ns_default_error_handler, \
                        ns_default_csc_dl_reinit

// ETSI's evaluator (the others are in ns_cond.h).
uint8_t ets_ie_type_eval(uint8_t msg_type, uint8_t ie_id);

// The AT&T 5ESS state machine and terminal initialisation.
#if NS_HAVE_AT5_CSC
uint8_t at5_circuit_switched_call(void);
uint8_t at5_error_handler(void);
void    at5_csc_dl_reinit(void);
uint8_t at5_ns_ei(uint8_t code, uint8_t ces);
#define AT5_FCTS at5_circuit_switched_call, at5_error_handler, at5_csc_dl_reinit
#define AT5_EI at5_ns_ei
#else
#define AT5_FCTS NS_DEFAULT_FCTS
#define AT5_EI nullptr
#endif

// The BT ISDN2 state machine.
#if NS_HAVE_BT2_CSC
uint8_t bt2_circuit_switched_call(void);
uint8_t bt2_error_handler(void);
void    bt2_csc_dl_reinit(void);
#define BT2_FCTS bt2_circuit_switched_call, bt2_error_handler, bt2_csc_dl_reinit
#else
#define BT2_FCTS NS_DEFAULT_FCTS
#endif

// The Australian state machine.
#if NS_HAVE_AU1_CSC
uint8_t au1_circuit_switched_call(void);
uint8_t au1_error_handler(void);
void    au1_csc_dl_reinit(void);
#define AU1_FCTS au1_circuit_switched_call, au1_error_handler, au1_csc_dl_reinit
#else
#define AU1_FCTS NS_DEFAULT_FCTS
#endif

// The ETSI state machine, when it is built with the library.
#if NS_HAVE_ETS_CSC
uint8_t ets_circuit_switched_call(void);
uint8_t ets_error_handler(void);
void    ets_csc_dl_reinit(void);
#define ETS_FCTS ets_circuit_switched_call, ets_error_handler, ets_csc_dl_reinit
#else
#define ETS_FCTS NS_DEFAULT_FCTS
#endif

// The National ISDN-2 and DMS-100 state machines and terminal initialisation.
#if NS_HAVE_NA_CSC
uint8_t ni2_circuit_switched_call(void);
uint8_t ni2_error_handler(void);
void    ni2_csc_dl_reinit(void);
uint8_t ni2_ns_ei(uint8_t code, uint8_t ces);
uint8_t dms_circuit_switched_call(void);
uint8_t dms_error_handler(void);
void    dms_csc_dl_reinit(void);
uint8_t dms_ns_ei(uint8_t code, uint8_t ces);
#define NI2_FCTS ni2_circuit_switched_call, ni2_error_handler, ni2_csc_dl_reinit
#define DMS_FCTS dms_circuit_switched_call, dms_error_handler, dms_csc_dl_reinit
#define NI2_EI ni2_ns_ei
#define DMS_EI dms_ns_ei
#else
#define NI2_FCTS NS_DEFAULT_FCTS
#define DMS_FCTS NS_DEFAULT_FCTS
#define NI2_EI nullptr
#define DMS_EI nullptr
#endif

// The VN3, VN6 and Hong Kong state machines.
#if NS_HAVE_VN_CSC
uint8_t vn6_circuit_switched_call(void);
uint8_t vn6_error_handler(void);
void    vn6_csc_dl_reinit(void);
#define VN6_FCTS vn6_circuit_switched_call, vn6_error_handler, vn6_csc_dl_reinit
uint8_t hkt_circuit_switched_call(void);
uint8_t hkt_error_handler(void);
void    hkt_csc_dl_reinit(void);
#define HKT_FCTS hkt_circuit_switched_call, hkt_error_handler, hkt_csc_dl_reinit
uint8_t vn3_circuit_switched_call(void);
uint8_t vn3_error_handler(void);
void    vn3_csc_dl_reinit(void);
#define VN3_FCTS vn3_circuit_switched_call, vn3_error_handler, vn3_csc_dl_reinit
#else
#define VN3_FCTS NS_DEFAULT_FCTS
#define VN6_FCTS NS_DEFAULT_FCTS
#define HKT_FCTS NS_DEFAULT_FCTS
#endif

// The 1TR6 state machine.
#if NS_HAVE_TR6_CSC
uint8_t tr6_circuit_switched_call(void);
uint8_t tr6_error_handler(void);
void    tr6_csc_dl_reinit(void);
#define TR6_FCTS tr6_circuit_switched_call, tr6_error_handler, tr6_csc_dl_reinit
#else
#define TR6_FCTS NS_DEFAULT_FCTS
#endif

// The NTT state machine.
#if NS_HAVE_ASIA_CSC
uint8_t ntt_circuit_switched_call(void);
uint8_t ntt_error_handler(void);
void    ntt_csc_dl_reinit(void);
#define NTT_FCTS ntt_circuit_switched_call, ntt_error_handler, ntt_csc_dl_reinit
#else
#define NTT_FCTS NS_DEFAULT_FCTS
#endif

NS_VARIANT_FCT_TABS_EI(AT5, AT5_FCTS, at5_ie_type_eval, AT5_EI)
NS_VARIANT_FCT_TABS(AU1, AU1_FCTS, au1_ie_type_eval)
NS_VARIANT_FCT_TABS(BT2, BT2_FCTS, bt2_ie_type_eval)
NS_VARIANT_FCT_TABS_EI(DMS, DMS_FCTS, dms_ie_type_eval, DMS_EI)
NS_VARIANT_FCT_TABS(ETS, ETS_FCTS, ets_ie_type_eval)
NS_VARIANT_FCT_TABS(HKT, HKT_FCTS, hkt_ie_type_eval)
NS_VARIANT_FCT_TABS_EI(NI2, NI2_FCTS, ni2_ie_type_eval, NI2_EI)
NS_VARIANT_FCT_TABS(NTT, NTT_FCTS, ntt_ie_type_eval)
NS_VARIANT_FCT_TABS(TR6, TR6_FCTS, tr6_ie_type_eval)
NS_VARIANT_FCT_TABS(VN3, VN3_FCTS, vn3_ie_type_eval)
NS_VARIANT_FCT_TABS(VN6, VN6_FCTS, vn6_ie_type_eval)
#undef NS_VARIANT_FCT_TABS
#undef NS_VARIANT_FCT_TABS5
#undef NS_VARIANT_FCT_TABS_EI
#undef NS_VARIANT_FCT_TABS_EI6
#undef NS_DEFAULT_FCTS
#undef ETS_FCTS
#undef BT2_FCTS
#undef AU1_FCTS
#undef NI2_FCTS
#undef DMS_FCTS
#undef NI2_EI
#undef DMS_EI
#undef NTT_FCTS
#undef TR6_FCTS

// ---------------------------------------------------------------------------
// Binding arrays and current copies

const ns_ti_row* tab_ti_call[NS_NET_SLOTS];
const ns_ti_row* tab_ti_dlci[NS_NET_SLOTS];
const uint8_t*   tab_timer_idx[NS_NET_SLOTS];
ns_spf_param_fct t_ns_net_spf_param_fct[NS_NET_SLOTS];

ns_spf_param*          p_net_param;
const ns_void_fn*      p_void_fct_table;
const ns_uchar_fn*     p_uchar_fct_table;
const ns_uchar_fct_2u* p_uchar_fct_2u_table;
const ns_uchar_fct_2p* p_uchar_fct_2p_table;
const ns_uchar_fct_4p* p_uchar_fct_4p_table;
const ns_ti_row*       p_tab_ti_call;
const ns_ti_row*       p_tab_ti_dlci;
const uint8_t*         p_tab_timer_idx;

uint8_t ns_operator_index(uint8_t operator_code)
{
    if (operator_code >= NS_OPERATOR_CODES || !t_ns_operator_var[operator_code])
        return 0;
    return *t_ns_operator_var[operator_code];
}

uint8_t ns_variant_available(uint8_t operator_code)
{
    // Only the variants whose call states are built run calls: the others'
    // codec tables serve the codec alone.
    constexpr uint8_t ets = 11;
    bool states = operator_code == ets;
#if NS_HAVE_NA_CSC
    constexpr uint8_t ni2 = 20, dms = 8;
    states = states || operator_code == ni2 || operator_code == dms;
#endif
#if NS_HAVE_AT5_CSC
    constexpr uint8_t at5 = 6;
    states = states || operator_code == at5;
#endif
#if NS_HAVE_VN_CSC
    constexpr uint8_t vn6 = 3, hkt = 17;
    states = states || operator_code == vn6 || operator_code == hkt;
    constexpr uint8_t vn3 = 2;
    states = states || operator_code == vn3;
#endif
#if NS_HAVE_ASIA_CSC
    constexpr uint8_t ntt = 9;
    states = states || operator_code == ntt;
#endif
#if NS_HAVE_BT2_CSC
    constexpr uint8_t bt2 = 5;
    states = states || operator_code == bt2;
#endif
#if NS_HAVE_TR6_CSC
    constexpr uint8_t tr6 = 4;
    states = states || operator_code == tr6;
#endif
#if NS_HAVE_AU1_CSC
    constexpr uint8_t au1 = 15;
    states = states || operator_code == au1;
#endif
    return states && T_NS_NET_PRESENCE[operator_code] &&
           ns_codec_variant(operator_code) && ns_error_table_of(operator_code);
}

uint8_t ns_select_operator(uint8_t operator_code, uint16_t country)
{
    const ns_country_row* row = &t_ns_country_net[0];
    if (row->country != 0 && row->country != country)
        while (row->country != 0 && row->country != country)
            ++row;
    if (row->country == 0)
        return 1;
    for (int i = 0; i < 7 && row->op[i] != 0; ++i)
        if (row->op[i] == operator_code)
            return operator_code;
    return row->op[0];
}

uint8_t ns_get_net_idx(uint8_t operator_code)
{
    if (operator_code >= NS_OPERATOR_CODES || !T_NS_NET_PRESENCE[operator_code])
        trap(305, "ns_get_net_idx - OPERATOR was not compiled.");
    if (++net_idx > NS_NET_SLOTS - 1)
        trap(305, "ns_get_net_idx - NETWORK_NB was not set properly.");
    t_ns_net_config[operator_code].op_idx = net_idx;
    return net_idx;
}

uint8_t ns_get_network(uint8_t operator_code, uint16_t country)
{
    select_op = ns_select_operator(operator_code, country);
    uint8_t* var = select_op < NS_OPERATOR_CODES ? t_ns_operator_var[select_op] : nullptr;
    if (!var)
        return ns_get_net_idx(select_op);   // not built in: traps
    if (*var == 0)
        *var = ns_get_net_idx(select_op);
    return *var;
}

uint8_t ns_check_network(uint8_t operator_code, uint8_t def_operator,
                         uint16_t country, uint16_t def_country)
{
    if (def_operator == 0) def_operator = 1;
    if (def_country == 0) def_country = 1;
    if (operator_code == 0) operator_code = def_operator;
    if (country == 0) country = def_country;
    uint8_t idx = ns_get_network(operator_code, country);
    if (p_nsna) {
        p_nsna->op_idx = idx;
        p_nsna->operator_code = select_op;
    }
    return RES_DONE;
}

void ns_reset_op_idx(void)
{
    for (uint8_t* var : t_ns_operator_var)
        if (var) *var = 0;
    for (auto& row : t_ns_net_config) row = {0, 0, 0};
    net_idx = 0;
    select_op = 0;
}

// Function tables put in place of a variant's defaults.
static const ns_void_fn*  fct_override_void[NS_OPERATOR_CODES];
static const ns_uchar_fn* fct_override_uchar[NS_OPERATOR_CODES];

static void apply_override(uint8_t operator_code, ns_spf_param_fct& f,
                           const ns_void_fn* def_void, const ns_uchar_fn* def_uchar)
{
    f.void_fct = fct_override_void[operator_code] ? fct_override_void[operator_code] : def_void;
    f.uchar_fct = fct_override_uchar[operator_code] ? fct_override_uchar[operator_code] : def_uchar;
}

// One binder per variant, identical but for the names.
#define NS_BUILD_PAR(v, V)                                                        \
    void v##_build_par(void)                                                      \
    {                                                                             \
        uint8_t idx = v##_op_idx;                                                 \
        if (idx == 0) return;                                                     \
        V##_SPF_PARAM = V##_CONST;                                                \
        tab_ti_call[idx] = V##_TI_CALL;                                           \
        tab_timer_idx[idx] = V##_TI_IDX;                                          \
        tab_ti_dlci[idx] = V##_TI_DLCI;                                           \
        t_ns_net_spf_param_fct[idx] = {&V##_SPF_PARAM, V##_VOID_FCT_TAB,          \
                                       V##_UCHAR_FCT_TAB, V##_UCHAR_FCT_2U_TAB,   \
                                       V##_UCHAR_FCT_2P_TAB, V##_UCHAR_FCT_4P_TAB}; \
        apply_override(V##_OPERATOR, t_ns_net_spf_param_fct[idx],                 \
                       V##_VOID_FCT_TAB, V##_UCHAR_FCT_TAB);                      \
    }

constexpr uint8_t AT5_OPERATOR = 6, AU1_OPERATOR = 15, BT2_OPERATOR = 5, DMS_OPERATOR = 8;
constexpr uint8_t ETS_OPERATOR = 11, HKT_OPERATOR = 17, NI2_OPERATOR = 20, NTT_OPERATOR = 9;
constexpr uint8_t TR6_OPERATOR = 4, VN3_OPERATOR = 2, VN6_OPERATOR = 3;

NS_BUILD_PAR(at5, AT5)
NS_BUILD_PAR(au1, AU1)
NS_BUILD_PAR(bt2, BT2)
NS_BUILD_PAR(dms, DMS)
NS_BUILD_PAR(ets, ETS)
NS_BUILD_PAR(hkt, HKT)
NS_BUILD_PAR(ni2, NI2)
NS_BUILD_PAR(ntt, NTT)
NS_BUILD_PAR(tr6, TR6)
NS_BUILD_PAR(vn3, VN3)
NS_BUILD_PAR(vn6, VN6)
#undef NS_BUILD_PAR

void ns_override_variant_fcts(uint8_t operator_code, const ns_void_fn* void_tab,
                              const ns_uchar_fn* uchar_tab)
{
    if (operator_code >= NS_OPERATOR_CODES)
        return;
    fct_override_void[operator_code] = void_tab;
    fct_override_uchar[operator_code] = uchar_tab;
    uint8_t idx = ns_operator_index(operator_code);
    if (idx == 0 || idx >= NS_NET_SLOTS || !t_ns_net_spf_param_fct[idx].param)
        return;
    ns_spf_param_fct& f = t_ns_net_spf_param_fct[idx];
    const ns_void_fn* old_void = f.void_fct;
    const ns_uchar_fn* old_uchar = f.uchar_fct;
    ns_build_par_table();
    if (p_void_fct_table == old_void) p_void_fct_table = f.void_fct;
    if (p_uchar_fct_table == old_uchar) p_uchar_fct_table = f.uchar_fct;
}

void ns_build_par_table(void)
{
    at5_build_par();
    au1_build_par();
    bt2_build_par();
    dms_build_par();
    ets_build_par();
    ni2_build_par();
    ntt_build_par();
    hkt_build_par();
    tr6_build_par();
    vn3_build_par();
    vn6_build_par();
}

uint8_t ns_build_net_table(uint8_t operator_code)
{
    if (operator_code >= NS_OPERATOR_CODES)
        return RES_FAILED;
    if (!t_ns_net_config[operator_code].built) {
        ns_build_par_table();
        ns_build_error_table(0);
        ns_build_spdu_table(0);
        ns_build_ssdu_table_1(0);
        ns_build_ssdu_table_2(0);
        ns_build_ie_table_1(0);
        ns_build_ie_table_2(0);
        ns_build_ie_table_4(0);
        ns_build_ie_table_5(0);
        ns_build_ie_table_6(0);
        t_ns_net_config[operator_code].built = 1;
    }
    return RES_DONE;
}

uint8_t ns_build_p_table(void)
{
    if (!p_nsna || p_nsna->op_idx == 0 || p_nsna->op_idx >= NS_NET_SLOTS)
        return RES_FAILED;
    uint8_t i = p_nsna->op_idx;
    const ns_spf_param_fct& f = t_ns_net_spf_param_fct[i];
    if (!f.param || !tab_spdu[i] || !tab_ssdu[i] || !tab_ie[i] || !tab_error[i] ||
        !tab_ti_call[i] || !tab_ti_dlci[i] || !tab_timer_idx[i])
        return RES_FAILED;
    p_net_param = f.param;
    p_void_fct_table = f.void_fct;
    p_uchar_fct_table = f.uchar_fct;
    p_uchar_fct_2u_table = f.uchar_fct_2u;
    p_uchar_fct_2p_table = f.uchar_fct_2p;
    p_uchar_fct_4p_table = f.uchar_fct_4p;
    p_tab_error = tab_error[i];
    p_tab_spdu = tab_spdu[i];
    p_tab_spdu_param = tab_spdu_param[i];
    p_tab_net_proc_param = tab_net_proc_param[i];
    p_tab_ssdu = tab_ssdu[i];
    p_tab_ie = tab_ie[i];
    p_tab_tabl = tab_tabl[i];
    p_tab_tabx = tab_tabx[i];
    p_tab_ti_call = tab_ti_call[i];
    p_tab_ti_dlci = tab_ti_dlci[i];
    p_tab_timer_idx = tab_timer_idx[i];
    return RES_DONE;
}

// ---------------------------------------------------------------------------
// Parameter bytes of the current variant

uint8_t ns_var_protocol_discr(void) { return p_tab_spdu_param ? p_tab_spdu_param[0] : 0; }

uint8_t ns_var_call_ref_lgth(uint8_t itf)
{
    if (!p_tab_spdu_param) return 1;
    return itf == NS_BRI ? p_tab_spdu_param[1] : p_tab_spdu_param[4];
}

uint8_t ns_var_has_restart(void) { return p_tab_spdu_param && p_tab_spdu_param[14] == 1; }

uint8_t ns_var_net_proc(uint8_t byte)
{
    return p_tab_net_proc_param && byte < NS_NET_PROC_PARAM_SIZE ? p_tab_net_proc_param[byte] : 0;
}

// ---------------------------------------------------------------------------
// Calls into the current variant

uint8_t ns_call_csc(void)
{
    ns_uchar_fn f = p_uchar_fct_table ? p_uchar_fct_table[0] : nullptr;
    drc = f ? f() : RES_CONSUMED;
    return drc;
}

uint8_t ns_call_error_handler(void)
{
    ns_uchar_fn f = p_uchar_fct_table ? p_uchar_fct_table[1] : nullptr;
    drc = f ? f() : RES_CONSUMED;
    return drc;
}

void ns_call_dl_reinit(void)
{
    ns_void_fn f = p_void_fct_table ? p_void_fct_table[0] : nullptr;
    if (f) f();
}

uint8_t ns_call_ns_ei(uint8_t code, uint8_t ces)
{
    ns_uchar_fct_2p f = p_uchar_fct_2p_table ? p_uchar_fct_2p_table[0] : nullptr;
    if (!f) return 0;
    drc = f(code, ces);
    return drc;
}

} // extern "C"
