// Generated from the Hong Kong variant's tables; edit the tables, not by hand.
#include "stack/ns/asia/ntt_hkt_tables.h"

namespace {

constexpr uint8_t HKT_ASSIGN_S[] = {0, 1};
constexpr uint8_t HKT_C_C_S[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr uint8_t HKT_CALL_STATE_VAL_S[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 15, 17, 19, 61, 62};
constexpr uint8_t HKT_CALLING_NB_PLAN_S[] = {0, 1, 3, 4, 8, 9, 15};
constexpr uint8_t HKT_CALLING_NB_PRES_S[] = {0, 1, 2, 3};
constexpr uint8_t HKT_CALLING_NB_TYPE_S[] = {0, 1, 2, 3, 4, 6, 7};
constexpr uint8_t HKT_CHAN_INT_S[] = {0, 1};
constexpr uint8_t HKT_CHAN_NUMBER_S[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr uint8_t HKT_CHAN_PREF_EXCL_S[] = {0, 1};
constexpr uint8_t HKT_NB_MAP_S[] = {0, 1};
constexpr uint8_t HKT_DATA_BIT_S[] = {0, 1, 2, 3};
constexpr uint8_t HKT_DUPLEX_S[] = {0, 1};
constexpr uint8_t HKT_FLOW_CONTROL_RX_S[] = {1, 0};
constexpr uint8_t HKT_FLOW_CONTROL_TX_S[] = {0, 1};
constexpr uint8_t HKT_HEADER_S[] = {0, 1};
constexpr uint8_t HKT_INTER_RATE_S[] = {0, 1, 2, 3};
constexpr uint8_t HKT_LAYER_ID_S[] = {1, 2, 3};
constexpr uint8_t HKT_LLI_S[] = {0, 1};
constexpr uint8_t HKT_LOCATION_S[] = {0, 1, 2, 4, 5, 10};
constexpr uint8_t HKT_MULTI_FRAME_S[] = {0, 1};
constexpr uint8_t HKT_NEGOTIATION_S[] = {1, 0};
constexpr uint8_t HKT_NIC_RX_S[] = {1, 0};
constexpr uint8_t HKT_NIC_TX_S[] = {1, 0};
constexpr uint8_t HKT_NOTIF_IND_DESCR_S[] = {0, 1};
constexpr uint8_t HKT_OP_MODE_S[] = {0, 1};
constexpr uint8_t HKT_OUT_BAND_NEG_S[] = {1, 0};
constexpr uint8_t HKT_PARITY_S[] = {0, 2, 3, 4, 5};
constexpr uint8_t HKT_PROGRESS_DESCRIPTION_S[] = {1, 2, 3, 4, 8};
constexpr uint8_t HKT_PROGRESS_LOCATION_S[] = {0, 1, 2, 4, 5, 10};
constexpr uint8_t HKT_PROTOCOL_ID_LLC_1_S[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr uint8_t HKT_PROTOCOL_ID_LLC_2_S[] = {1, 2, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr uint8_t HKT_PROTOCOL_ID_LLC_3_S[] = {2, 6, 7, 8, 9, 10};
constexpr uint8_t HKT_RESTART_IND_CLASS_S[] = {0, 6, 7};
constexpr uint8_t HKT_SCREEN_IND_S[] = {0, 1, 2, 3};
constexpr uint8_t HKT_STATUS_CONDITION_S[] = {0, 1, 2};
constexpr uint8_t HKT_STOP_BIT_S[] = {0, 1, 2, 3};
constexpr uint8_t HKT_STRUCTURE_S[] = {0, 1};
constexpr uint8_t HKT_SUB_ADD_IND_S[] = {1, 0};
constexpr uint8_t HKT_SUB_ADD_TYPE_S[] = {0, 2};
constexpr uint8_t HKT_SYN_ASYN_S[] = {0, 1};
constexpr uint8_t HKT_TELESERVICE_CCITT_S[] = {1, 4, 33, 36, 40, 49, 50, 53, 56, 65, 94, 95, 127};
constexpr uint8_t HKT_TELESERVICE_EXT_S[] = {94, 95};
constexpr uint8_t HKT_TRF_CAP_BC_S[] = {0, 8, 9, 16};
constexpr uint8_t HKT_TRF_CAP_LLC_S[] = {0, 8, 9, 16, 17, 24};
constexpr uint8_t HKT_USER_RATE_S[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr uint8_t HKT_STATUS_IND_S[] = {0, 1, 2};
constexpr uint8_t HKT_INFO_IND_S[] = {0, 1};
constexpr uint8_t HKT_CALLING_NB_PRES_U_N_S[] = {0, 1, 3};
constexpr uint8_t HKT_MSG_TYPE_S[] = {1, 2, 7, 15, 3, 5, 13, 69, 77, 90, 70, 78, 123, 110, 125, 117};
constexpr uint8_t HKT_TRF_RATE_S[] = {16, 17, 19, 21, 23};
constexpr uint8_t HKT_INT_TYPE_S[] = {0, 1};

constexpr uint8_t HKT_C_V_NORMAL_EVENT_S[] = {1, 0, 1, 2, 3, 5, 6, 11, 12, 13, 14, 15};
constexpr uint8_t HKT_C_V_RESOURCE_UNAVAILABLE_S[] = {2, 2, 6, 9, 10, 11, 12, 15};
constexpr uint8_t HKT_C_V_SERVICE_NOT_AVAILABLE_S[] = {3, 2, 9, 15};
constexpr uint8_t HKT_C_V_SERVICE_NOT_IMPLEMENTED_S[] = {4, 1, 2, 5, 6, 15};
constexpr uint8_t HKT_C_V_INVALID_MESSAGE_S[] = {5, 1, 2, 3, 4, 5, 6, 8};
constexpr uint8_t HKT_C_V_PROTOCOL_ERROR_S[] = {6, 0, 1, 3, 4, 5, 6, 15};
constexpr uint8_t HKT_C_V_INTERWORKING_S[] = {7, 15};
constexpr uint8_t HKT_C_V_NORMAL_EVENT_0_S[] = {0, 1, 3, 6};
constexpr ns_tabx_sub HKT_TAB_C_V_S[] = {
    {12, HKT_C_V_NORMAL_EVENT_S},
    {8, HKT_C_V_RESOURCE_UNAVAILABLE_S},
    {4, HKT_C_V_SERVICE_NOT_AVAILABLE_S},
    {6, HKT_C_V_SERVICE_NOT_IMPLEMENTED_S},
    {8, HKT_C_V_INVALID_MESSAGE_S},
    {8, HKT_C_V_PROTOCOL_ERROR_S},
    {2, HKT_C_V_INTERWORKING_S},
    {4, HKT_C_V_NORMAL_EVENT_0_S},
};
constexpr uint8_t HKT_PROTOCOL_ID_BC_1_S[] = {1, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr uint8_t HKT_PROTOCOL_ID_BC_2_S[] = {2, 2, 6};
constexpr uint8_t HKT_PROTOCOL_ID_BC_3_S[] = {3, 2, 6};
constexpr ns_tabx_sub HKT_TAB_PROTOCOL_ID_BC_S[] = {
    {10, HKT_PROTOCOL_ID_BC_1_S},
    {3, HKT_PROTOCOL_ID_BC_2_S},
    {3, HKT_PROTOCOL_ID_BC_3_S},
};
constexpr uint8_t HKT_CHAN_SEL_BRI_S[] = {0, 1, 2, 3};
constexpr uint8_t HKT_CHAN_SEL_PRI_S[] = {1, 1, 2, 3};
constexpr ns_tabx_sub HKT_TAB_CHAN_SEL_S[] = {
    {4, HKT_CHAN_SEL_BRI_S},
    {4, HKT_CHAN_SEL_PRI_S},
};

} // namespace

extern "C" {

const ns_tabl_row HKT_TAB_TABL[HKT_SIZE_TAB_TABL] = {
    {0, 0, nullptr},
    {1, 2, HKT_ASSIGN_S},
    {2, 8, HKT_C_C_S},
    {3, 17, HKT_CALL_STATE_VAL_S},
    {4, 7, HKT_CALLING_NB_PLAN_S},
    {5, 4, HKT_CALLING_NB_PRES_S},
    {6, 7, HKT_CALLING_NB_TYPE_S},
    {7, 2, HKT_CHAN_INT_S},
    {8, 30, HKT_CHAN_NUMBER_S},
    {9, 2, HKT_CHAN_PREF_EXCL_S},
    {10, 2, HKT_NB_MAP_S},
    {11, 4, HKT_DATA_BIT_S},
    {12, 2, HKT_DUPLEX_S},
    {13, 2, HKT_FLOW_CONTROL_RX_S},
    {14, 2, HKT_FLOW_CONTROL_TX_S},
    {15, 2, HKT_HEADER_S},
    {16, 4, HKT_INTER_RATE_S},
    {17, 3, HKT_LAYER_ID_S},
    {18, 2, HKT_LLI_S},
    {19, 6, HKT_LOCATION_S},
    {20, 2, HKT_MULTI_FRAME_S},
    {21, 2, HKT_NEGOTIATION_S},
    {22, 2, HKT_NIC_RX_S},
    {23, 2, HKT_NIC_TX_S},
    {24, 2, HKT_NOTIF_IND_DESCR_S},
    {25, 2, HKT_OP_MODE_S},
    {26, 2, HKT_OUT_BAND_NEG_S},
    {27, 5, HKT_PARITY_S},
    {28, 5, HKT_PROGRESS_DESCRIPTION_S},
    {29, 6, HKT_PROGRESS_LOCATION_S},
    {30, 9, HKT_PROTOCOL_ID_LLC_1_S},
    {31, 10, HKT_PROTOCOL_ID_LLC_2_S},
    {32, 6, HKT_PROTOCOL_ID_LLC_3_S},
    {33, 3, HKT_RESTART_IND_CLASS_S},
    {34, 4, HKT_SCREEN_IND_S},
    {35, 3, HKT_STATUS_CONDITION_S},
    {36, 4, HKT_STOP_BIT_S},
    {37, 2, HKT_STRUCTURE_S},
    {38, 2, HKT_SUB_ADD_IND_S},
    {39, 2, HKT_SUB_ADD_TYPE_S},
    {40, 2, HKT_SYN_ASYN_S},
    {41, 13, HKT_TELESERVICE_CCITT_S},
    {42, 2, HKT_TELESERVICE_EXT_S},
    {43, 4, HKT_TRF_CAP_BC_S},
    {44, 6, HKT_TRF_CAP_LLC_S},
    {45, 26, HKT_USER_RATE_S},
    {46, 3, HKT_STATUS_IND_S},
    {47, 2, HKT_INFO_IND_S},
    {48, 3, HKT_CALLING_NB_PRES_U_N_S},
    {49, 16, HKT_MSG_TYPE_S},
    {50, 5, HKT_TRF_RATE_S},
    {51, 2, HKT_INT_TYPE_S},
};

const ns_tabx_row HKT_TAB_TABX[HKT_SIZE_TAB_TABX] = {
    {0, 0, nullptr},
    {1, 8, HKT_TAB_C_V_S},
    {2, 3, HKT_TAB_PROTOCOL_ID_BC_S},
    {3, 2, HKT_TAB_CHAN_SEL_S},
};

} // extern "C"
