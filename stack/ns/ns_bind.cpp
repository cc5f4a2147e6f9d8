// Codec share of the variant binding: the per-slot table arrays, their
// binders, and the row lookups on the current variant's tables.
#include "stack/ns/asia/ntt_hkt_tables.h"
#include "stack/ns/asia/au1_tables.h"
#include "stack/ns/europe/bt2_tables.h"
#include "stack/ns/europe/ets_tables.h"
#include "stack/ns/europe/tr6_tables.h"
#include "stack/ns/europe/vn_tables.h"
#include "stack/ns/ns_cond.h"
#include "stack/ns/usa/at5_tables.h"
#include "stack/ns/usa/dms_tables.h"
#include "stack/ns/usa/ni2_tables.h"
#include "stack/ns/ns_err.h"
#include "stack/ns/ns_tables.h"
#include "stack/services/entity.h"

extern "C" {

const ns_tab_spdu_row* tab_spdu[NS_NET_SLOTS];
const uint8_t*         tab_spdu_param[NS_NET_SLOTS];
const uint8_t*         tab_net_proc_param[NS_NET_SLOTS];
const ns_tab_ssdu_row* tab_ssdu[NS_NET_SLOTS];
const ns_tab_ie_row*   tab_ie[NS_NET_SLOTS];
const ns_tabl_row*     tab_tabl[NS_NET_SLOTS];
const ns_tabx_row*     tab_tabx[NS_NET_SLOTS];
const uint8_t*         tab_error[NS_NET_SLOTS];

const ns_tab_spdu_row* p_tab_spdu;
const uint8_t*         p_tab_spdu_param;
const uint8_t*         p_tab_net_proc_param;
const ns_tab_ssdu_row* p_tab_ssdu;
const ns_tab_ie_row*   p_tab_ie;
const ns_tabl_row*     p_tab_tabl;
const ns_tabx_row*     p_tab_tabx;
const uint8_t*         p_tab_error;

static const ns_variant_tabs ETS_VARIANT = {
    "ets", ETS_OPERATOR_CODE,
    ETS_TAB_SPDU, ETS_MX_SIZE_SPDU, ETS_SPDU_PARAM, ETS_NET_PROC_PARAM,
    ETS_TAB_SSDU, ETS_MX_SIZE_SSDU,
    ETS_TAB_IE, ETS_SIZE_TAB_IE,
    ETS_TAB_TABL, ETS_SIZE_TAB_TABL,
    ETS_TAB_TABX, ETS_SIZE_TAB_TABX,
    ETS_TABLE_ERROR, ets_ie_type_eval,
};

static const ns_variant_tabs NI2_VARIANT = {
    "ni2", NI2_OPERATOR_CODE,
    NI2_TAB_SPDU, NI2_MX_SIZE_SPDU, NI2_SPDU_PARAM, NI2_NET_PROC_PARAM,
    NI2_TAB_SSDU, NI2_MX_SIZE_SSDU,
    NI2_TAB_IE, NI2_SIZE_TAB_IE,
    NI2_TAB_TABL, NI2_SIZE_TAB_TABL,
    NI2_TAB_TABX, NI2_SIZE_TAB_TABX,
    NI2_TABLE_ERROR, ni2_ie_type_eval,
};

static const ns_variant_tabs DMS_VARIANT = {
    "dms", DMS_OPERATOR_CODE,
    DMS_TAB_SPDU, DMS_MX_SIZE_SPDU, DMS_SPDU_PARAM, DMS_NET_PROC_PARAM,
    DMS_TAB_SSDU, DMS_MX_SIZE_SSDU,
    DMS_TAB_IE, DMS_SIZE_TAB_IE,
    DMS_TAB_TABL, DMS_SIZE_TAB_TABL,
    DMS_TAB_TABX, DMS_SIZE_TAB_TABX,
    DMS_TABLE_ERROR, dms_ie_type_eval,
};

static const ns_variant_tabs AT5_VARIANT = {
    "at5", AT5_OPERATOR_CODE,
    AT5_TAB_SPDU, AT5_MX_SIZE_SPDU, AT5_SPDU_PARAM, AT5_NET_PROC_PARAM,
    AT5_TAB_SSDU, AT5_MX_SIZE_SSDU,
    AT5_TAB_IE, AT5_SIZE_TAB_IE,
    AT5_TAB_TABL, AT5_SIZE_TAB_TABL,
    AT5_TAB_TABX, AT5_SIZE_TAB_TABX,
    AT5_TABLE_ERROR, at5_ie_type_eval,
};

static const ns_variant_tabs TR6_VARIANT = {
    "tr6", TR6_OPERATOR_CODE,
    TR6_TAB_SPDU, TR6_MX_SIZE_SPDU, TR6_SPDU_PARAM, TR6_NET_PROC_PARAM,
    TR6_TAB_SSDU, TR6_MX_SIZE_SSDU,
    TR6_TAB_IE, TR6_SIZE_TAB_IE,
    TR6_TAB_TABL, TR6_SIZE_TAB_TABL,
    TR6_TAB_TABX, TR6_SIZE_TAB_TABX,
    TR6_TABLE_ERROR, tr6_ie_type_eval,
};

static const ns_variant_tabs NTT_VARIANT = {
    "ntt", NTT_OPERATOR_CODE,
    NTT_TAB_SPDU, NTT_MX_SIZE_SPDU, NTT_SPDU_PARAM, NTT_NET_PROC_PARAM,
    NTT_TAB_SSDU, NTT_MX_SIZE_SSDU,
    NTT_TAB_IE, NTT_SIZE_TAB_IE,
    NTT_TAB_TABL, NTT_SIZE_TAB_TABL,
    NTT_TAB_TABX, NTT_SIZE_TAB_TABX,
    NTT_TABLE_ERROR, ntt_ie_type_eval,
};

static const ns_variant_tabs HKT_VARIANT = {
    "hkt", HKT_OPERATOR_CODE,
    HKT_TAB_SPDU, HKT_MX_SIZE_SPDU, HKT_SPDU_PARAM, HKT_NET_PROC_PARAM,
    HKT_TAB_SSDU, HKT_MX_SIZE_SSDU,
    HKT_TAB_IE, HKT_SIZE_TAB_IE,
    HKT_TAB_TABL, HKT_SIZE_TAB_TABL,
    HKT_TAB_TABX, HKT_SIZE_TAB_TABX,
    HKT_TABLE_ERROR, hkt_ie_type_eval,
};

static const ns_variant_tabs AU1_VARIANT = {
    "au1", AU1_OPERATOR_CODE,
    AU1_TAB_SPDU, AU1_MX_SIZE_SPDU, AU1_SPDU_PARAM, AU1_NET_PROC_PARAM,
    AU1_TAB_SSDU, AU1_MX_SIZE_SSDU,
    AU1_TAB_IE, AU1_SIZE_TAB_IE,
    AU1_TAB_TABL, AU1_SIZE_TAB_TABL,
    AU1_TAB_TABX, AU1_SIZE_TAB_TABX,
    AU1_TABLE_ERROR, au1_ie_type_eval,
};

static const ns_variant_tabs VN3_VARIANT = {
    "vn3", VN3_OPERATOR_CODE,
    VN3_TAB_SPDU, VN3_MX_SIZE_SPDU, VN3_SPDU_PARAM, VN3_NET_PROC_PARAM,
    VN3_TAB_SSDU, VN3_MX_SIZE_SSDU,
    VN3_TAB_IE, VN3_SIZE_TAB_IE,
    VN3_TAB_TABL, VN3_SIZE_TAB_TABL,
    VN3_TAB_TABX, VN3_SIZE_TAB_TABX,
    VN3_TABLE_ERROR, vn3_ie_type_eval,
};

static const ns_variant_tabs VN6_VARIANT = {
    "vn6", VN6_OPERATOR_CODE,
    VN6_TAB_SPDU, VN6_MX_SIZE_SPDU, VN6_SPDU_PARAM, VN6_NET_PROC_PARAM,
    VN6_TAB_SSDU, VN6_MX_SIZE_SSDU,
    VN6_TAB_IE, VN6_SIZE_TAB_IE,
    VN6_TAB_TABL, VN6_SIZE_TAB_TABL,
    VN6_TAB_TABX, VN6_SIZE_TAB_TABX,
    VN6_TABLE_ERROR, vn6_ie_type_eval,
};

static const ns_variant_tabs BT2_VARIANT = {
    "bt2", BT2_OPERATOR_CODE,
    BT2_TAB_SPDU, BT2_MX_SIZE_SPDU, BT2_SPDU_PARAM, BT2_NET_PROC_PARAM,
    BT2_TAB_SSDU, BT2_MX_SIZE_SSDU,
    BT2_TAB_IE, BT2_SIZE_TAB_IE,
    BT2_TAB_TABL, BT2_SIZE_TAB_TABL,
    BT2_TAB_TABX, BT2_SIZE_TAB_TABX,
    BT2_TABLE_ERROR, bt2_ie_type_eval,
};

const ns_variant_tabs* ns_codec_variant(uint8_t operator_code) {
    switch (operator_code) {
    case ETS_OPERATOR_CODE: return &ETS_VARIANT;
    case NI2_OPERATOR_CODE: return &NI2_VARIANT;
    case DMS_OPERATOR_CODE: return &DMS_VARIANT;
    case AT5_OPERATOR_CODE: return &AT5_VARIANT;
    case TR6_OPERATOR_CODE: return &TR6_VARIANT;
    case NTT_OPERATOR_CODE: return &NTT_VARIANT;
    case HKT_OPERATOR_CODE: return &HKT_VARIANT;
    case AU1_OPERATOR_CODE: return &AU1_VARIANT;
    case VN3_OPERATOR_CODE: return &VN3_VARIANT;
    case VN6_OPERATOR_CODE: return &VN6_VARIANT;
    case BT2_OPERATOR_CODE: return &BT2_VARIANT;
    default: return nullptr;
    }
}

// Slot of an operator whose codec tables exist, 0 when none.
static int slot_of(uint8_t code) {
    uint8_t idx = ns_operator_index(code);
    return idx > 0 && idx < NS_NET_SLOTS ? idx : 0;
}

int ns_build_spdu_table(int arg) {
    for (uint8_t c = 1; c < NS_OPERATOR_CODES; ++c) {
        const ns_variant_tabs* v = ns_codec_variant(c);
        int s = slot_of(c);
        if (!v || !s) continue;
        tab_spdu[s] = v->tab_spdu;
        tab_spdu_param[s] = v->spdu_param;
        tab_net_proc_param[s] = v->net_proc_param;
    }
    return arg;
}

int ns_build_error_table(int arg) {
    for (uint8_t c = 1; c < NS_OPERATOR_CODES; ++c) {
        const uint8_t* t = ns_error_table_of(c);
        int s = slot_of(c);
        if (t && s) tab_error[s] = t;
    }
    return arg;
}

static void bind_ssdu() {
    for (uint8_t c = 1; c < NS_OPERATOR_CODES; ++c) {
        const ns_variant_tabs* v = ns_codec_variant(c);
        int s = slot_of(c);
        if (v && s) tab_ssdu[s] = v->tab_ssdu;
    }
}

static void bind_ie() {
    for (uint8_t c = 1; c < NS_OPERATOR_CODES; ++c) {
        const ns_variant_tabs* v = ns_codec_variant(c);
        int s = slot_of(c);
        if (!v || !s) continue;
        tab_ie[s] = v->tab_ie;
        tab_tabl[s] = v->tab_tabl;
        tab_tabx[s] = v->tab_tabx;
    }
}

// The primitive and element binders of the variant groups share one body:
// every variant with codec tables is bound by each of them.
int ns_build_ssdu_table_1(int arg) { bind_ssdu(); return arg; }
int ns_build_ssdu_table_2(int arg) { bind_ssdu(); return arg; }
int ns_build_ie_table_1(int arg) { bind_ie(); return arg; }
int ns_build_ie_table_2(int arg) { bind_ie(); return arg; }
int ns_build_ie_table_4(int arg) { bind_ie(); return arg; }
int ns_build_ie_table_5(int arg) { bind_ie(); return arg; }
int ns_build_ie_table_6(int arg) { bind_ie(); return arg; }

void ns_build_check_tab(void) {
    for (uint8_t i = 0; i < p_net_param->size_tab_tabl; ++i)
        if (p_tab_tabl[i].id != i) trap(318, "ns_build_check_tabl: tabl");
    for (uint8_t i = 0; i < p_net_param->size_tab_tabx; ++i)
        if (p_tab_tabx[i].id != i) trap(319, "ns_build_check_tabl : tabx");
}

uint8_t ns_access_tab_spdu(uint8_t type) {
    if (!p_tab_spdu || !p_net_param) return RES_NO_INDEX;
    for (uint8_t i = 0; i < p_net_param->mx_size_spdu; ++i)
        if (p_tab_spdu[i].type == type) return i;
    return RES_NO_INDEX;
}

uint8_t ns_access_tab_ssdu(uint8_t code) {
    if (!p_tab_ssdu || !p_net_param) return RES_NO_INDEX;
    for (uint8_t i = 0; i < p_net_param->mx_size_ssdu; ++i)
        if (p_tab_ssdu[i].code == code) return i;
    return RES_NO_INDEX;
}

uint8_t ns_access_tab_ie(uint16_t key) {
    if (!p_tab_ie || !p_net_param) return RES_NO_INDEX;
    for (uint8_t i = 0; i < p_net_param->size_tab_ie; ++i)
        if (p_tab_ie[i].key == key) return i;
    return RES_NO_INDEX;
}

} // extern "C"
