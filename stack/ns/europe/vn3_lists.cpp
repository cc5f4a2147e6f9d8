// Generated from the VN3 variant's tables; edit the tables, not by hand.
#include "stack/ns/europe/vn_tables.h"

namespace {

constexpr uint8_t VN3_TRF_CAP_S[] = {0, 8, 16, 17};
constexpr uint8_t VN3_C_C_S[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr uint8_t VN3_CHAN_PREF_EXCL_S[] = {0, 1};
constexpr uint8_t VN3_INT_TYPE_S[] = {0, 1};
constexpr uint8_t VN3_CHAN_NUMBER_S[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr uint8_t VN3_SPF_FAC_CODE_S[] = {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32};
constexpr uint8_t VN3_CALLING_NB_PLAN_S[] = {0, 1, 9};
constexpr uint8_t VN3_CALLED_NB_TYPE_S[] = {5, 0};
constexpr uint8_t VN3_CALLED_NB_PLAN_S[] = {0, 1, 9};
constexpr uint8_t VN3_SUB_ADD_TYPE_S[] = {0, 2};
constexpr uint8_t VN3_CODING_STD_S[] = {0, 1, 2, 3};
constexpr uint8_t VN3_TRF_CAP_2_S[] = {0, 8, 16, 17};
constexpr uint8_t VN3_TRF_MODE_S[] = {0, 2};
constexpr uint8_t VN3_STRUCTURE_S[] = {0, 1, 4};
constexpr uint8_t VN3_PROTOCOL_ID_1_S[] = {1, 3, 4, 5, 7, 8, 9};
constexpr uint8_t VN3_PROTOCOL_ID_2_S[] = {1, 2, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr uint8_t VN3_PROTOCOL_ID_3_S[] = {2, 6, 7, 8, 9, 10};
constexpr uint8_t VN3_NEGOTIATION_S[] = {1, 0};
constexpr uint8_t VN3_SYN_ASYN_S[] = {0, 1};
constexpr uint8_t VN3_USER_RATE_S[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 0, 13, 16, 17, 18};
constexpr uint8_t VN3_INTER_RATE_S[] = {0, 1, 2, 3};
constexpr uint8_t VN3_NIC_S[] = {1, 0};
constexpr uint8_t VN3_FLOW_CONTROL_TX_S[] = {0, 1};
constexpr uint8_t VN3_DUPLEX_S[] = {1, 0};
constexpr uint8_t VN3_MODEM_S[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
constexpr uint8_t VN3_INTERPRETATION_S[] = {0, 4};
constexpr uint8_t VN3_SCREEN_IND_S[] = {0, 1, 2, 3};
constexpr uint8_t VN3_CALLING_NB_TYPE_S[] = {0, 2, 1, 4};
constexpr uint8_t VN3_USER_PROTOCOL_DISCR_S[] = {64, 65, 68};
constexpr uint8_t VN3_PROGRESS_LOCATION_S[] = {0, 1, 2, 4, 5, 7, 10};
constexpr uint8_t VN3_UUI_PROTOCOL_DISCR_S[] = {4, 64, 68};
constexpr uint8_t VN3_CALL_STATE_VAL_S[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 15, 17, 19, 254};
constexpr uint8_t VN3_STOP_BIT_S[] = {1, 2, 3};
constexpr uint8_t VN3_DATA_BIT_S[] = {1, 2, 3};
constexpr uint8_t VN3_PARITY_S[] = {0, 2, 3, 4, 5};
constexpr uint8_t VN3_FLOW_CONTROL_RX_S[] = {1, 0};
constexpr uint8_t VN3_SPF_FAC_ACTION_S[] = {65, 67, 69};
constexpr uint8_t VN3_RESTART_IND_CLASS_S[] = {0, 6, 7};
constexpr uint8_t VN3_CAUSE_LOCATION_S[] = {0, 1, 2, 3, 4, 5, 7, 10};
constexpr uint8_t VN3_PROGRESS_DESCRIPTION_S[] = {1, 2, 3, 4, 8};
constexpr uint8_t VN3_SIGNAL_VAL_S[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 63, 64, 65, 66, 67, 68, 69, 70, 71, 79};
constexpr uint8_t VN3_CONGEST_LEVEL_S[] = {0, 15};
constexpr uint8_t VN3_OUT_BAND_NEG_S[] = {1, 0};
constexpr uint8_t VN3_NOTIF_IND_DESCR_S[] = {0, 1, 4, 2, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 96, 104, 105, 106, 121, 122, 123};
constexpr uint8_t VN3_REDIR_NB_TYPE_S[] = {2, 1};
constexpr uint8_t VN3_REDIR_NB_PRES_S[] = {0, 1};
constexpr uint8_t VN3_CALLING_NB_PRES_S[] = {0, 1, 2, 3};

constexpr uint8_t VN3_TAB_C_V_S_0[] = {0, 1, 2, 3, 6, 7};  // VN3_C_V_NORMAL_EVENT_0_S
constexpr uint8_t VN3_TAB_C_V_S_1[] = {1, 0, 1, 2, 3, 5, 6, 8, 10, 11, 12, 13, 14, 15};  // VN3_C_V_NORMAL_EVENT_S
constexpr uint8_t VN3_TAB_C_V_S_2[] = {2, 2, 6, 9, 10, 11, 12, 15};  // VN3_C_V_RESOURCE_UNAVAILABLE_S
constexpr uint8_t VN3_TAB_C_V_S_3[] = {3, 1, 2, 9, 10, 11, 12, 14, 15};  // VN3_C_V_SERVICE_NOT_AVAILABLE_S
constexpr uint8_t VN3_TAB_C_V_S_4[] = {4, 1, 2, 5, 6, 15};  // VN3_C_V_SERVICE_NOT_IMPLEMENTED_S
constexpr uint8_t VN3_TAB_C_V_S_5[] = {5, 1, 2, 3, 4, 5, 6, 8, 11, 12, 15};  // VN3_C_V_INVALID_MESSAGE_S
constexpr uint8_t VN3_TAB_C_V_S_6[] = {6, 0, 1, 2, 3, 4, 6, 7, 15};  // VN3_C_V_PROTOCOL_ERROR_S
constexpr uint8_t VN3_TAB_C_V_S_7[] = {7, 1, 2, 14, 15};  // VN3_C_V_INTERWORKING_S
constexpr ns_tabx_sub VN3_TAB_C_V_S[] = {{6, VN3_TAB_C_V_S_0}, {14, VN3_TAB_C_V_S_1}, {8, VN3_TAB_C_V_S_2}, {9, VN3_TAB_C_V_S_3}, {6, VN3_TAB_C_V_S_4}, {11, VN3_TAB_C_V_S_5}, {9, VN3_TAB_C_V_S_6}, {5, VN3_TAB_C_V_S_7}};
constexpr uint8_t VN3_TAB_CHAN_SEL_S_0[] = {0, 0, 1, 2, 3};  // VN3_CHAN_SEL_BRI_S
constexpr uint8_t VN3_TAB_CHAN_SEL_S_1[] = {1, 0, 1, 3};  // VN3_CHAN_SEL_PRI_S
constexpr ns_tabx_sub VN3_TAB_CHAN_SEL_S[] = {{5, VN3_TAB_CHAN_SEL_S_0}, {4, VN3_TAB_CHAN_SEL_S_1}};
constexpr uint8_t VN3_TAB_TRF_RATE_S_0[] = {0, 16, 17};  // VN3_TRF_RATE_CIRCUIT_S
constexpr uint8_t VN3_TAB_TRF_RATE_S_1[] = {2, 0};  // VN3_TRF_RATE_PACKET_S
constexpr ns_tabx_sub VN3_TAB_TRF_RATE_S[] = {{3, VN3_TAB_TRF_RATE_S_0}, {2, VN3_TAB_TRF_RATE_S_1}};
constexpr uint8_t VN3_TAB_TELESERVICE_S_0[] = {0, 1, 4, 36, 40, 33, 49, 50, 51, 53, 56, 65, 96, 94, 95, 127};  // VN3_TELESERVICE_CCITT_S
constexpr uint8_t VN3_TAB_TELESERVICE_S_1[] = {2, 0, 64, 72, 127};  // VN3_TELESERVICE_NATIONAL_S
constexpr ns_tabx_sub VN3_TAB_TELESERVICE_S[] = {{16, VN3_TAB_TELESERVICE_S_0}, {5, VN3_TAB_TELESERVICE_S_1}};

} // namespace

extern "C" {

const ns_tabl_row VN3_TAB_TABL[VN3_SIZE_TAB_TABL] = {
    {0, 0, nullptr},
    {1, 4, VN3_TRF_CAP_S},
    {2, 8, VN3_C_C_S},
    {3, 2, VN3_CHAN_PREF_EXCL_S},
    {4, 2, VN3_INT_TYPE_S},
    {5, 30, VN3_CHAN_NUMBER_S},
    {6, 11, VN3_SPF_FAC_CODE_S},
    {7, 3, VN3_CALLING_NB_PLAN_S},
    {8, 2, VN3_CALLED_NB_TYPE_S},
    {9, 3, VN3_CALLED_NB_PLAN_S},
    {10, 2, VN3_SUB_ADD_TYPE_S},
    {11, 4, VN3_CODING_STD_S},
    {12, 4, VN3_TRF_CAP_2_S},
    {13, 2, VN3_TRF_MODE_S},
    {14, 3, VN3_STRUCTURE_S},
    {15, 7, VN3_PROTOCOL_ID_1_S},
    {16, 10, VN3_PROTOCOL_ID_2_S},
    {17, 6, VN3_PROTOCOL_ID_3_S},
    {18, 2, VN3_NEGOTIATION_S},
    {19, 2, VN3_SYN_ASYN_S},
    {20, 30, VN3_USER_RATE_S},
    {21, 4, VN3_INTER_RATE_S},
    {22, 2, VN3_NIC_S},
    {23, 2, VN3_FLOW_CONTROL_TX_S},
    {24, 2, VN3_DUPLEX_S},
    {25, 13, VN3_MODEM_S},
    {26, 2, VN3_INTERPRETATION_S},
    {27, 4, VN3_SCREEN_IND_S},
    {28, 4, VN3_CALLING_NB_TYPE_S},
    {29, 3, VN3_USER_PROTOCOL_DISCR_S},
    {30, 7, VN3_PROGRESS_LOCATION_S},
    {31, 3, VN3_UUI_PROTOCOL_DISCR_S},
    {32, 16, VN3_CALL_STATE_VAL_S},
    {33, 3, VN3_STOP_BIT_S},
    {34, 3, VN3_DATA_BIT_S},
    {35, 5, VN3_PARITY_S},
    {36, 2, VN3_FLOW_CONTROL_RX_S},
    {37, 3, VN3_SPF_FAC_ACTION_S},
    {38, 3, VN3_RESTART_IND_CLASS_S},
    {39, 8, VN3_CAUSE_LOCATION_S},
    {40, 5, VN3_PROGRESS_DESCRIPTION_S},
    {41, 19, VN3_SIGNAL_VAL_S},
    {42, 2, VN3_CONGEST_LEVEL_S},
    {43, 2, VN3_OUT_BAND_NEG_S},
    {44, 21, VN3_NOTIF_IND_DESCR_S},
    {45, 2, VN3_REDIR_NB_TYPE_S},
    {46, 2, VN3_REDIR_NB_PRES_S},
    {47, 4, VN3_CALLING_NB_PRES_S},
};

const ns_tabx_row VN3_TAB_TABX[VN3_SIZE_TAB_TABX] = {
    {0, 0, nullptr},
    {1, 8, VN3_TAB_C_V_S},
    {2, 2, VN3_TAB_CHAN_SEL_S},
    {3, 2, VN3_TAB_TRF_RATE_S},
    {4, 2, VN3_TAB_TELESERVICE_S},
};

} // extern "C"
