// Generated from the DMS-100 variant's tables; edit the tables, not by hand.
#include "stack/ns/usa/dms_tables.h"

namespace {

constexpr uint8_t DMS_ASSIGN_S[] = {0, 1};
constexpr uint8_t DMS_BAND_S[] = {0, 1};
constexpr uint8_t DMS_BC_PROTOCOL_ID_1_S[] = {1, 2, 5};
constexpr uint8_t DMS_C_C_S[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr uint8_t DMS_CALL_STATE_VAL_S[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 19, 31};
constexpr uint8_t DMS_CAUSE_CODING_STD_S[] = {0, 3};
constexpr uint8_t DMS_CHAN_PREF_EXCL_S[] = {0, 1};
constexpr uint8_t DMS_CHAN_INT_VALUE_S[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr uint8_t DMS_CODING_STD_S[] = {0, 1, 2, 3};
constexpr uint8_t DMS_DATA_BIT_S[] = {0, 1, 2, 3};
constexpr uint8_t DMS_DUPLEX_S[] = {0, 1};
constexpr uint8_t DMS_FAC_COMP_TAG_S[] = {1, 2, 3, 4};
constexpr uint8_t DMS_FAC_ERROR_VAL_S[] = {1, 1};
constexpr uint8_t DMS_FAC_PREFERRED_S[] = {0, 1};
constexpr uint8_t DMS_FAC_SERVICE_S[] = {1, 2, 3};
constexpr uint8_t DMS_FLOW_CONTROL_RX_S[] = {1, 0};
constexpr uint8_t DMS_FLOW_CONTROL_TX_S[] = {0, 1};
constexpr uint8_t DMS_HEADER_S[] = {0, 1};
constexpr uint8_t DMS_INFO_IND_S[] = {0, 1};
constexpr uint8_t DMS_INFO_TYPE_S[] = {0, 3};
constexpr uint8_t DMS_INT_TYPE_S[] = {0, 1};
constexpr uint8_t DMS_INTER_RATE_S[] = {0, 1, 2, 3};
constexpr uint8_t DMS_INTERPRETER_S[] = {0, 1};
constexpr uint8_t DMS_LLI_S[] = {0, 1};
constexpr uint8_t DMS_LOCATION_S[] = {0, 1, 2, 3, 4, 5, 7, 10};
constexpr uint8_t DMS_MODEM_S[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr uint8_t DMS_MULTI_FRAME_S[] = {0, 1};
constexpr uint8_t DMS_NB_PLAN_S[] = {0, 1, 9};
constexpr uint8_t DMS_NB_TYPE_S[] = {0, 1, 2, 3, 4};
constexpr uint8_t DMS_NEGOTIATION_S[] = {1, 0};
constexpr uint8_t DMS_NIC_RX_S[] = {1, 0};
constexpr uint8_t DMS_NIC_TX_S[] = {1, 0};
constexpr uint8_t DMS_NOTIF_IND_DESCR_S[] = {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 44, 96, 113, 119, 124, 125, 126};
constexpr uint8_t DMS_OP_MODE_S[] = {0, 1};
constexpr uint8_t DMS_OUT_BAND_NEG_S[] = {1, 0};
constexpr uint8_t DMS_PARITY_S[] = {0, 2, 3, 4, 5};
constexpr uint8_t DMS_PRES_IND_S[] = {0, 1};
constexpr uint8_t DMS_PROTOCOL_ID_LLC_1_S[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr uint8_t DMS_PROTOCOL_ID_LLC_2_S[] = {1, 2, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr uint8_t DMS_PROTOCOL_ID_LLC_3_S[] = {2, 6, 7, 8, 9, 10};
constexpr uint8_t DMS_REASON_REDIR_S[] = {0, 1, 2, 13, 14, 15};
constexpr uint8_t DMS_SCREEN_IND_S[] = {0, 1, 2, 3};
constexpr uint8_t DMS_SIGNAL_VAL_S[] = {0, 1, 3, 4, 63, 64, 66, 70, 79, 17};
constexpr uint8_t DMS_STATUS_IND_S[] = {0, 1, 2, 3};
constexpr uint8_t DMS_STOP_BIT_S[] = {0, 1, 2, 3};
constexpr uint8_t DMS_STRUCTURE_S[] = {0, 1, 4, 7};
constexpr uint8_t DMS_SUB_ADD_IND_S[] = {1, 0};
constexpr uint8_t DMS_SUB_ADD_TYPE_S[] = {0, 2};
constexpr uint8_t DMS_SYN_ASYN_S[] = {0, 1};
constexpr uint8_t DMS_TELESERVICE_CCITT_S[] = {1, 4, 33, 36, 40, 49, 50, 53, 56, 65, 94, 95, 127};
constexpr uint8_t DMS_TELESERVICE_EXT_S[] = {94, 95};
constexpr uint8_t DMS_TRF_CAP_BC_S[] = {0, 8, 9, 16, 17};
constexpr uint8_t DMS_TRF_CAP_LLC_S[] = {0, 8, 9, 16, 17, 24};
constexpr uint8_t DMS_TRF_MODE_S[] = {0, 2};
constexpr uint8_t DMS_TYPE_ACCSS_S[] = {0, 1, 2};
constexpr uint8_t DMS_USER_RATE_S[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr uint8_t DMS_VERSION_S[] = {0, 1, 2, 3};
constexpr uint8_t DMS_CHAN_NUMBER_S[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
constexpr uint8_t DMS_CHAN_INT_S[] = {0, 1};
constexpr uint8_t DMS_D_CHAN_S[] = {1, 0};
constexpr uint8_t DMS_DISPLAY_TYPE_S[] = {0, 1, 2, 5};
constexpr uint8_t DMS_ASSOC_INFO_S[] = {0, 1, 3};
constexpr uint8_t DMS_INFO_SPECIF_S[] = {0, 1, 2, 16, 17, 18, 19, 48, 49};
constexpr uint8_t DMS_FAC_CODE_S[] = {0, 2, 3, 4, 5};
constexpr uint8_t DMS_O_REDIR_REASON_S[] = {0, 1, 2, 13, 14, 15};
constexpr uint8_t DMS_CFNR_S[] = {0, 1};
constexpr uint8_t DMS_REDIR_COUNTER_S[] = {0, 1, 2, 3, 4, 5};
constexpr uint8_t DMS_PROGRESS_LOC_S[] = {1, 2, 3, 4, 5, 7, 10};
constexpr uint8_t DMS_RESTART_IND_S[] = {0, 6, 7};
constexpr uint8_t DMS_NET_ID_TYPE_S[] = {0, 2};
constexpr uint8_t DMS_NET_ID_PLAN_S[] = {0, 1, 2};

constexpr uint8_t DMS_TAB_C_V_CCITT_S_0[] = {1, 0, 1, 2, 3, 5, 6, 11, 12, 13, 14, 15};  // DMS_C_V_NORMAL_EVENT_S
constexpr uint8_t DMS_TAB_C_V_CCITT_S_1[] = {2, 2, 9, 10, 11, 12, 15};  // DMS_C_V_RESOURCE_UNAVAILABLE_S
constexpr uint8_t DMS_TAB_C_V_CCITT_S_2[] = {3, 2, 6, 9, 10, 15};  // DMS_C_V_SERVICE_NOT_AVAILABLE_S
constexpr uint8_t DMS_TAB_C_V_CCITT_S_3[] = {4, 1, 5, 6, 15};  // DMS_C_V_SERVICE_NOT_IMPLEMENTED_S
constexpr uint8_t DMS_TAB_C_V_CCITT_S_4[] = {5, 1, 2, 8, 15};  // DMS_C_V_INVALID_MESSAGE_S
constexpr uint8_t DMS_TAB_C_V_CCITT_S_5[] = {6, 0, 1, 3, 4, 5, 6, 15};  // DMS_C_V_PROTOCOL_ERROR_S
constexpr uint8_t DMS_TAB_C_V_CCITT_S_6[] = {7, 15};  // DMS_C_V_INTERWORKING_S
constexpr uint8_t DMS_TAB_C_V_CCITT_S_7[] = {0, 1, 2, 3, 6};  // DMS_C_V_NORMAL_EVENT_0_S
constexpr ns_tabx_sub DMS_TAB_C_V_CCITT_S[] = {{12, DMS_TAB_C_V_CCITT_S_0}, {7, DMS_TAB_C_V_CCITT_S_1}, {6, DMS_TAB_C_V_CCITT_S_2}, {5, DMS_TAB_C_V_CCITT_S_3}, {5, DMS_TAB_C_V_CCITT_S_4}, {8, DMS_TAB_C_V_CCITT_S_5}, {2, DMS_TAB_C_V_CCITT_S_6}, {5, DMS_TAB_C_V_CCITT_S_7}};
constexpr uint8_t DMS_TAB_C_V_SPF_S_0[] = {3, 3, 5};  // DMS_C_V_SERVICE_NOT_AVAILABLE_SPF_S
constexpr uint8_t DMS_TAB_C_V_SPF_S_1[] = {0, 1, 3, 4, 8};  // DMS_C_V_NORMAL_EVENT_0_SPF_S
constexpr ns_tabx_sub DMS_TAB_C_V_SPF_S[] = {{3, DMS_TAB_C_V_SPF_S_0}, {5, DMS_TAB_C_V_SPF_S_1}};
constexpr uint8_t DMS_TAB_PROGRESS_DESCR_S_0[] = {0, 1, 2, 3, 8};  // DMS_PROGRESS_DESCRIPTION_CCITT_S
constexpr uint8_t DMS_TAB_PROGRESS_DESCR_S_1[] = {3, 10};  // DMS_PROGRESS_DESCRIPTION_SPF_S
constexpr ns_tabx_sub DMS_TAB_PROGRESS_DESCR_S[] = {{5, DMS_TAB_PROGRESS_DESCR_S_0}, {2, DMS_TAB_PROGRESS_DESCR_S_1}};
constexpr uint8_t DMS_TAB_TRF_RATE_S_0[] = {0, 16, 17, 19, 21, 23};  // DMS_TRF_RATE_CIRCUIT_S
constexpr uint8_t DMS_TAB_TRF_RATE_S_1[] = {2, 0};  // DMS_TRF_RATE_PACKET_S
constexpr ns_tabx_sub DMS_TAB_TRF_RATE_S[] = {{6, DMS_TAB_TRF_RATE_S_0}, {2, DMS_TAB_TRF_RATE_S_1}};
constexpr uint8_t DMS_TAB_CHAN_SEL_S_0[] = {0, 0, 1, 2, 3};  // DMS_CHAN_SEL_BRI_S
constexpr uint8_t DMS_TAB_CHAN_SEL_S_1[] = {1, 0, 1};  // DMS_CHAN_SEL_PRI_S
constexpr ns_tabx_sub DMS_TAB_CHAN_SEL_S[] = {{5, DMS_TAB_CHAN_SEL_S_0}, {3, DMS_TAB_CHAN_SEL_S_1}};

} // namespace

extern "C" {

const ns_tabl_row DMS_TAB_TABL[DMS_SIZE_TAB_TABL] = {
    {0, 0, nullptr},
    {1, 2, DMS_ASSIGN_S},
    {2, 2, DMS_BAND_S},
    {3, 3, DMS_BC_PROTOCOL_ID_1_S},
    {4, 8, DMS_C_C_S},
    {5, 14, DMS_CALL_STATE_VAL_S},
    {6, 2, DMS_CAUSE_CODING_STD_S},
    {7, 2, DMS_CHAN_PREF_EXCL_S},
    {8, 32, DMS_CHAN_INT_VALUE_S},
    {9, 4, DMS_CODING_STD_S},
    {10, 4, DMS_DATA_BIT_S},
    {11, 2, DMS_DUPLEX_S},
    {12, 4, DMS_FAC_COMP_TAG_S},
    {13, 2, DMS_FAC_ERROR_VAL_S},
    {14, 2, DMS_FAC_PREFERRED_S},
    {15, 3, DMS_FAC_SERVICE_S},
    {16, 2, DMS_FLOW_CONTROL_RX_S},
    {17, 2, DMS_FLOW_CONTROL_TX_S},
    {18, 2, DMS_HEADER_S},
    {19, 2, DMS_INFO_IND_S},
    {20, 2, DMS_INFO_TYPE_S},
    {21, 2, DMS_INT_TYPE_S},
    {22, 4, DMS_INTER_RATE_S},
    {23, 2, DMS_INTERPRETER_S},
    {24, 2, DMS_LLI_S},
    {25, 8, DMS_LOCATION_S},
    {26, 14, DMS_MODEM_S},
    {27, 2, DMS_MULTI_FRAME_S},
    {28, 3, DMS_NB_PLAN_S},
    {29, 5, DMS_NB_TYPE_S},
    {30, 2, DMS_NEGOTIATION_S},
    {31, 2, DMS_NIC_RX_S},
    {32, 2, DMS_NIC_TX_S},
    {33, 18, DMS_NOTIF_IND_DESCR_S},
    {34, 2, DMS_OP_MODE_S},
    {35, 2, DMS_OUT_BAND_NEG_S},
    {36, 5, DMS_PARITY_S},
    {37, 2, DMS_PRES_IND_S},
    {38, 9, DMS_PROTOCOL_ID_LLC_1_S},
    {39, 10, DMS_PROTOCOL_ID_LLC_2_S},
    {40, 6, DMS_PROTOCOL_ID_LLC_3_S},
    {41, 6, DMS_REASON_REDIR_S},
    {42, 4, DMS_SCREEN_IND_S},
    {43, 10, DMS_SIGNAL_VAL_S},
    {44, 4, DMS_STATUS_IND_S},
    {45, 4, DMS_STOP_BIT_S},
    {46, 4, DMS_STRUCTURE_S},
    {47, 2, DMS_SUB_ADD_IND_S},
    {48, 2, DMS_SUB_ADD_TYPE_S},
    {49, 2, DMS_SYN_ASYN_S},
    {50, 13, DMS_TELESERVICE_CCITT_S},
    {51, 2, DMS_TELESERVICE_EXT_S},
    {52, 5, DMS_TRF_CAP_BC_S},
    {53, 6, DMS_TRF_CAP_LLC_S},
    {54, 2, DMS_TRF_MODE_S},
    {55, 3, DMS_TYPE_ACCSS_S},
    {56, 27, DMS_USER_RATE_S},
    {57, 4, DMS_VERSION_S},
    {58, 23, DMS_CHAN_NUMBER_S},
    {59, 2, DMS_CHAN_INT_S},
    {60, 2, DMS_D_CHAN_S},
    {61, 4, DMS_DISPLAY_TYPE_S},
    {62, 3, DMS_ASSOC_INFO_S},
    {63, 9, DMS_INFO_SPECIF_S},
    {64, 5, DMS_FAC_CODE_S},
    {65, 6, DMS_O_REDIR_REASON_S},
    {66, 2, DMS_CFNR_S},
    {67, 6, DMS_REDIR_COUNTER_S},
    {68, 7, DMS_PROGRESS_LOC_S},
    {69, 3, DMS_RESTART_IND_S},
    {70, 2, DMS_NET_ID_TYPE_S},
    {71, 3, DMS_NET_ID_PLAN_S},
};

const ns_tabx_row DMS_TAB_TABX[DMS_SIZE_TAB_TABX] = {
    {0, 0, nullptr},
    {1, 8, DMS_TAB_C_V_CCITT_S},
    {2, 2, DMS_TAB_C_V_SPF_S},
    {3, 2, DMS_TAB_PROGRESS_DESCR_S},
    {4, 2, DMS_TAB_TRF_RATE_S},
    {5, 2, DMS_TAB_CHAN_SEL_S},
};

} // extern "C"
