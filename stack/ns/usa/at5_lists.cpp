// Generated from the AT&T 5ESS variant's tables; edit the tables, not by hand.
#include "stack/ns/usa/at5_tables.h"

namespace {

constexpr uint8_t ADJUNCT_VAL_AT5_S[] = {1, 0};
constexpr uint8_t ASSOC_STATUS_AT5_S[] = {5, 7, 8, 12, 13, 14, 15};
constexpr uint8_t BUTTON_TYPE_ACT_AT5_S[] = {0, 1, 2};
constexpr uint8_t BUTTON_TYPE_IND_AT5_S[] = {0, 1, 2, 3};
constexpr uint8_t C_C_AT5_S[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr uint8_t CALL_REF_FLAG_AT5_S[] = {0, 1};
constexpr uint8_t CALL_REF_TYPE_AT5_S[] = {0, 1};
constexpr uint8_t CALL_STATE_VAL_AT5_S[] = {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 19};
constexpr uint8_t CHAN_PREF_EXCL_AT5_S[] = {0, 1};
constexpr uint8_t CHAN_TYPE_AT5_S[] = {3, 6, 8, 9};
constexpr uint8_t CODING_STD_AT5_S[] = {0, 1, 2, 3};
constexpr uint8_t DISPLAY_CON_MODE_AT5_S[] = {0, 1, 2, 3, 4, 5};
constexpr uint8_t DISPLAY_FLD_MODE_AT5_S[] = {1, 2, 3, 4, 5};
constexpr uint8_t DISPLAY_FLD_TYPE_AT5_S[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr uint8_t DISPLAY_SUBMODE_AT5_S[] = {0, 1, 2};
constexpr uint8_t FEATURE_MEANING_AT5_S[] = {0, 1};
constexpr uint8_t HOOK_VAL_AT5_S[] = {0, 1};
constexpr uint8_t INTERPRETER_AT5_S[] = {0, 1};
constexpr uint8_t LAYER_NB_AT5_S[] = {0, 1, 2};
constexpr uint8_t LLC_PROTOCOL_ID_1_RA_AT5_S[] = {1, 7};
constexpr uint8_t LOCATION_AT5_S[] = {0, 1, 2, 3, 4, 5, 7};
constexpr uint8_t MAN_ERR_CODE_AT5_S[] = {0, 1, 2, 3};
constexpr uint8_t MODULE_NB_AT5_S[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr uint8_t NB_PLAN_AT5_S[] = {0, 1, 9};
constexpr uint8_t NB_TYPE_AT5_S[] = {0, 1, 2, 4, 7};
constexpr uint8_t OP_CLASS_AT5_S[] = {0, 1, 2, 3, 4, 5};
constexpr uint8_t PROGRESS_DESCRIPTION_AT5_S[] = {1, 2, 3, 4, 8};
constexpr uint8_t PROGRESS_LOCATION_AT5_S[] = {0, 1, 2, 3, 4, 5, 10};
constexpr uint8_t SIGNAL_VAL_AT5_S[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 63, 64, 65, 66, 67, 68, 69, 70, 79, 127};
constexpr uint8_t STATUS_TYPE_AT5_S[] = {0, 1, 2, 7};
constexpr uint8_t STRUCTURE_AT5_S[] = {0, 1, 4, 7};
constexpr uint8_t SYMMETRY_AT5_S[] = {0, 1, 2, 3};
constexpr uint8_t SYN_ASYN_AT5_S[] = {0, 1};
constexpr uint8_t TRF_CAP_AT5_S[] = {0, 8, 9, 16};
constexpr uint8_t TRF_MODE_AT5_S[] = {0, 2};
constexpr uint8_t USER_RATE_AT5_S[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15};
constexpr uint8_t AT5_INT_TYPE_S[] = {0, 1};

constexpr uint8_t TAB_BC_PROTOCOL_ID_AT5_S_0[] = {1, 1, 2};  // BC_PROTOCOL_ID_1_AT5_S
constexpr uint8_t TAB_BC_PROTOCOL_ID_AT5_S_1[] = {2, 2, 6};  // BC_PROTOCOL_ID_2_AT5_S
constexpr uint8_t TAB_BC_PROTOCOL_ID_AT5_S_2[] = {3, 6};  // BC_PROTOCOL_ID_3_AT5_S
constexpr ns_tabx_sub TAB_BC_PROTOCOL_ID_AT5_S[] = {{3, TAB_BC_PROTOCOL_ID_AT5_S_0}, {3, TAB_BC_PROTOCOL_ID_AT5_S_1}, {2, TAB_BC_PROTOCOL_ID_AT5_S_2}};
constexpr uint8_t TAB_C_V_AT5_S_0[] = {1, 0, 1, 2, 3, 5, 6, 12, 13, 14, 15};  // C_V_NORMAL_EVENT_AT5_S
constexpr uint8_t TAB_C_V_AT5_S_1[] = {2, 2, 9, 10, 11};  // C_V_RESOURCE_UNAVAILABLE_AT5_S
constexpr uint8_t TAB_C_V_AT5_S_2[] = {3, 2, 4, 6, 10};  // C_V_SERVICE_NOT_AVAILABLE_AT5_S
constexpr uint8_t TAB_C_V_AT5_S_3[] = {4, 1, 2, 5};  // C_V_SERVICE_NOT_IMPLEMENTED_AT5_S
constexpr uint8_t TAB_C_V_AT5_S_4[] = {5, 1, 2, 5, 8, 11};  // C_V_INVALID_MESSAGE_AT5_S
constexpr uint8_t TAB_C_V_AT5_S_5[] = {6, 0, 1, 2, 4, 15};  // C_V_PROTOCOL_ERROR_AT5_S
constexpr uint8_t TAB_C_V_AT5_S_6[] = {7, 15};  // C_V_INTERWORKING_AT5_S
constexpr uint8_t TAB_C_V_AT5_S_7[] = {0, 1, 2};  // C_V_NORMAL_EVENT_0_AT5_S
constexpr ns_tabx_sub TAB_C_V_AT5_S[] = {{11, TAB_C_V_AT5_S_0}, {5, TAB_C_V_AT5_S_1}, {5, TAB_C_V_AT5_S_2}, {4, TAB_C_V_AT5_S_3}, {6, TAB_C_V_AT5_S_4}, {6, TAB_C_V_AT5_S_5}, {2, TAB_C_V_AT5_S_6}, {3, TAB_C_V_AT5_S_7}};
constexpr uint8_t TAB_LAYER_ID_AT5_S_0[] = {0, 1};  // LAYER_ID_CIRCUIT_AT5_S
constexpr uint8_t TAB_LAYER_ID_AT5_S_1[] = {2, 2, 3};  // LAYER_ID_PACKET_AT5_S
constexpr ns_tabx_sub TAB_LAYER_ID_AT5_S[] = {{2, TAB_LAYER_ID_AT5_S_0}, {3, TAB_LAYER_ID_AT5_S_1}};
constexpr uint8_t TAB_LLC_PROTOCOL_ID_AT5_S_0[] = {1, 1, 2, 3, 4, 7};  // LLC_PROTOCOL_ID_1_AT5_S
constexpr uint8_t TAB_LLC_PROTOCOL_ID_AT5_S_1[] = {2, 0, 2, 6};  // LLC_PROTOCOL_ID_2_AT5_S
constexpr uint8_t TAB_LLC_PROTOCOL_ID_AT5_S_2[] = {3, 0, 2, 6};  // LLC_PROTOCOL_ID_3_AT5_S
constexpr ns_tabx_sub TAB_LLC_PROTOCOL_ID_AT5_S[] = {{6, TAB_LLC_PROTOCOL_ID_AT5_S_0}, {4, TAB_LLC_PROTOCOL_ID_AT5_S_1}, {4, TAB_LLC_PROTOCOL_ID_AT5_S_2}};
constexpr uint8_t TAB_MAN_CODE_AT5_S_0[] = {0, 3, 4, 5, 6, 7, 8};  // MAN_CODE_ACTION_AT5_S
constexpr uint8_t TAB_MAN_CODE_AT5_S_1[] = {1, 1, 2, 3, 4, 5, 6, 8};  // MAN_CODE_EV_REPORT_AT5_S
constexpr uint8_t TAB_MAN_CODE_AT5_S_2[] = {2, 0, 1, 4, 8, 9, 10, 12};  // MAN_CODE_GET_AT5_S
constexpr uint8_t TAB_MAN_CODE_AT5_S_3[] = {3, 0, 1, 4, 8, 9, 10, 12};  // MAN_CODE_SET_AT5_S
constexpr ns_tabx_sub TAB_MAN_CODE_AT5_S[] = {{7, TAB_MAN_CODE_AT5_S_0}, {8, TAB_MAN_CODE_AT5_S_1}, {8, TAB_MAN_CODE_AT5_S_2}, {8, TAB_MAN_CODE_AT5_S_3}};
constexpr uint8_t TAB_OP_TYPE_AT5_S_0[] = {0, 1};  // OP_TYPE_UNCONFIRMED_AT5_S
constexpr uint8_t TAB_OP_TYPE_AT5_S_1[] = {1, 0, 2, 3};  // OP_TYPE_CONFIRMED_AT5_S
constexpr uint8_t TAB_OP_TYPE_AT5_S_2[] = {2, 0, 2, 3};  // OP_TYPE_RETURN_RESULT_AT5_S
constexpr uint8_t TAB_OP_TYPE_AT5_S_3[] = {3, 0, 2, 3};  // OP_TYPE_RETURN_RESULT_2_AT5_S
constexpr uint8_t TAB_OP_TYPE_AT5_S_4[] = {4, 0, 2, 3};  // OP_TYPE_RETURN_ERROR_AT5_S
constexpr uint8_t TAB_OP_TYPE_AT5_S_5[] = {5, 0};  // OP_TYPE_REJECT_AT5_S
constexpr ns_tabx_sub TAB_OP_TYPE_AT5_S[] = {{2, TAB_OP_TYPE_AT5_S_0}, {4, TAB_OP_TYPE_AT5_S_1}, {4, TAB_OP_TYPE_AT5_S_2}, {4, TAB_OP_TYPE_AT5_S_3}, {4, TAB_OP_TYPE_AT5_S_4}, {2, TAB_OP_TYPE_AT5_S_5}};
constexpr uint8_t TAB_TRF_RATE_AT5_S_0[] = {0, 16};  // TRF_RATE_CIRCUIT_AT5_S
constexpr uint8_t TAB_TRF_RATE_AT5_S_1[] = {2, 0};  // TRF_RATE_PACKET_AT5_S
constexpr ns_tabx_sub TAB_TRF_RATE_AT5_S[] = {{2, TAB_TRF_RATE_AT5_S_0}, {2, TAB_TRF_RATE_AT5_S_1}};
constexpr uint8_t AT5_TAB_CHAN_SEL_S_0[] = {0, 0, 1, 2, 3};  // AT5_CHAN_SEL_BRI_S
constexpr uint8_t AT5_TAB_CHAN_SEL_S_1[] = {1, 0, 1, 2, 3};  // AT5_CHAN_SEL_PRI_S
constexpr ns_tabx_sub AT5_TAB_CHAN_SEL_S[] = {{5, AT5_TAB_CHAN_SEL_S_0}, {5, AT5_TAB_CHAN_SEL_S_1}};

} // namespace

extern "C" {

const ns_tabl_row AT5_TAB_TABL[AT5_SIZE_TAB_TABL] = {
    {0, 0, nullptr},
    {1, 2, ADJUNCT_VAL_AT5_S},
    {2, 7, ASSOC_STATUS_AT5_S},
    {3, 3, BUTTON_TYPE_ACT_AT5_S},
    {4, 4, BUTTON_TYPE_IND_AT5_S},
    {5, 8, C_C_AT5_S},
    {6, 2, CALL_REF_FLAG_AT5_S},
    {7, 2, CALL_REF_TYPE_AT5_S},
    {8, 12, CALL_STATE_VAL_AT5_S},
    {9, 2, CHAN_PREF_EXCL_AT5_S},
    {10, 4, CHAN_TYPE_AT5_S},
    {11, 4, CODING_STD_AT5_S},
    {12, 6, DISPLAY_CON_MODE_AT5_S},
    {13, 5, DISPLAY_FLD_MODE_AT5_S},
    {14, 10, DISPLAY_FLD_TYPE_AT5_S},
    {15, 3, DISPLAY_SUBMODE_AT5_S},
    {16, 2, FEATURE_MEANING_AT5_S},
    {17, 2, HOOK_VAL_AT5_S},
    {18, 2, INTERPRETER_AT5_S},
    {19, 3, LAYER_NB_AT5_S},
    {20, 2, LLC_PROTOCOL_ID_1_RA_AT5_S},
    {21, 7, LOCATION_AT5_S},
    {22, 4, MAN_ERR_CODE_AT5_S},
    {23, 8, MODULE_NB_AT5_S},
    {24, 3, NB_PLAN_AT5_S},
    {25, 5, NB_TYPE_AT5_S},
    {26, 6, OP_CLASS_AT5_S},
    {27, 5, PROGRESS_DESCRIPTION_AT5_S},
    {28, 7, PROGRESS_LOCATION_AT5_S},
    {29, 24, SIGNAL_VAL_AT5_S},
    {30, 4, STATUS_TYPE_AT5_S},
    {31, 4, STRUCTURE_AT5_S},
    {32, 4, SYMMETRY_AT5_S},
    {33, 2, SYN_ASYN_AT5_S},
    {34, 4, TRF_CAP_AT5_S},
    {35, 2, TRF_MODE_AT5_S},
    {36, 15, USER_RATE_AT5_S},
    {37, 2, AT5_INT_TYPE_S},
};

const ns_tabx_row AT5_TAB_TABX[AT5_SIZE_TAB_TABX] = {
    {0, 0, nullptr},
    {1, 3, TAB_BC_PROTOCOL_ID_AT5_S},
    {2, 8, TAB_C_V_AT5_S},
    {3, 2, TAB_LAYER_ID_AT5_S},
    {4, 3, TAB_LLC_PROTOCOL_ID_AT5_S},
    {5, 4, TAB_MAN_CODE_AT5_S},
    {6, 6, TAB_OP_TYPE_AT5_S},
    {7, 2, TAB_TRF_RATE_AT5_S},
    {8, 2, AT5_TAB_CHAN_SEL_S},
};

} // extern "C"
