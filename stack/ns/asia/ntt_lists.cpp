// Generated from the NTT variant's tables; edit the tables, not by hand.
#include "stack/ns/asia/ntt_hkt_tables.h"

namespace {

constexpr uint8_t NTT_ASSIGN_S[] = {0, 1};
constexpr uint8_t NTT_BAND_S[] = {0, 1};
constexpr uint8_t NTT_C_C_S[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr uint8_t NTT_CALL_STATE_VAL_S[] = {0, 1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 15, 17, 19, 61, 62};
constexpr uint8_t NTT_CALLING_NB_PRES_S[] = {0, 1, 2, 3};
constexpr uint8_t NTT_CHAN_NUMBER_S[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr uint8_t NTT_CHAN_PREF_EXCL_S[] = {0, 1};
constexpr uint8_t NTT_CHAN_TYPE_S[] = {3, 6, 8, 9};
constexpr uint8_t NTT_CODING_STD_S[] = {0, 3};
constexpr uint8_t NTT_CONGEST_LEVEL_S[] = {0, 15};
constexpr uint8_t NTT_D_CHAN_S[] = {1, 0};
constexpr uint8_t NTT_DATA_BIT_S[] = {0, 1, 2, 3};
constexpr uint8_t NTT_DUPLEX_S[] = {0, 1};
constexpr uint8_t NTT_FAC_COMP_TAG_S[] = {1, 2, 3, 4};
constexpr uint8_t NTT_FAC_ERROR_VAL_S[] = {1, 1};
constexpr uint8_t NTT_FAC_PREFERRED_S[] = {0, 1};
constexpr uint8_t NTT_FAC_SERVICE_S[] = {1, 2, 3};
constexpr uint8_t NTT_FLOW_CONTROL_RX_S[] = {1, 0};
constexpr uint8_t NTT_FLOW_CONTROL_TX_S[] = {0, 1};
constexpr uint8_t NTT_HEADER_S[] = {0, 1};
constexpr uint8_t NTT_HOOK_VAL_S[] = {0, 1};
constexpr uint8_t NTT_INT_TYPE_S[] = {0, 1};
constexpr uint8_t NTT_INTER_RATE_S[] = {0, 1, 2, 3};
constexpr uint8_t NTT_LAYER_ID_S[] = {1, 2, 3};
constexpr uint8_t NTT_LLI_S[] = {0, 1};
constexpr uint8_t NTT_LOCATION_S[] = {0, 1, 2, 3, 4, 5, 7, 10};
constexpr uint8_t NTT_MODEM_S[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr uint8_t NTT_MSG_TYPE_S[] = {1, 2, 7, 15, 3, 5, 38, 46, 34, 37, 45, 33, 32, 69, 77, 90, 70, 78, 121, 123, 98, 110, 125, 117};
constexpr uint8_t NTT_MULTI_FRAME_S[] = {0, 1};
constexpr uint8_t NTT_NEGOTIATION_S[] = {1, 0};
constexpr uint8_t NTT_NET_ID_PLAN_S[] = {0, 1, 3};
constexpr uint8_t NTT_NET_ID_TYPE_S[] = {0, 2, 3};
constexpr uint8_t NTT_NIC_RX_S[] = {1, 0};
constexpr uint8_t NTT_NIC_TX_S[] = {1, 0};
constexpr uint8_t NTT_NOTIF_IND_DESCR_S[] = {0, 1};
constexpr uint8_t NTT_OP_MODE_S[] = {0, 1};
constexpr uint8_t NTT_OUT_BAND_NEG_S[] = {1, 0};
constexpr uint8_t NTT_PARITY_S[] = {0, 2, 3, 4, 5};
constexpr uint8_t NTT_PROGRESS_DESCRIPTION_S[] = {1, 2, 3, 4, 8};
constexpr uint8_t NTT_PROGRESS_LOCATION_S[] = {0, 1, 2, 4, 5, 7, 10};
constexpr uint8_t NTT_PROTOCOL_ID_LLC_1_S[] = {1, 2, 9};
constexpr uint8_t NTT_PROTOCOL_ID_LLC_2_S[] = {1, 2, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr uint8_t NTT_PROTOCOL_ID_LLC_3_S[] = {2, 6, 7, 8, 9, 10};
constexpr uint8_t NTT_RECOMMENDATION_S[] = {0, 3, 4};
constexpr uint8_t NTT_RESTART_IND_CLASS_S[] = {0, 6, 7};
constexpr uint8_t NTT_SCREEN_IND_S[] = {0, 1, 3};
constexpr uint8_t NTT_SIGNAL_VAL_S[] = {0, 7, 63, 79};
constexpr uint8_t NTT_STATUS_CONDITION_S[] = {0, 1, 2};
constexpr uint8_t NTT_STATUS_IND_S[] = {0, 1, 2, 3};
constexpr uint8_t NTT_STOP_BIT_S[] = {0, 1, 2, 3};
constexpr uint8_t NTT_STRUCTURE_S[] = {0, 1, 4, 7};
constexpr uint8_t NTT_SUB_ADD_IND_S[] = {1, 0};
constexpr uint8_t NTT_SUB_ADD_TYPE_S[] = {0, 2};
constexpr uint8_t NTT_SYN_ASYN_S[] = {0, 1};
constexpr uint8_t NTT_TELESERVICE_CCITT_S[] = {1, 4, 33, 36, 40, 49, 50, 53, 56, 65, 94, 95, 127};
constexpr uint8_t NTT_TELESERVICE_EXT_S[] = {94, 95};
constexpr uint8_t NTT_TRF_CAP_BC_S[] = {0, 8, 16, 17, 24};
constexpr uint8_t NTT_TRF_CAP_LLC_S[] = {0, 8, 9, 16, 17, 24};
constexpr uint8_t NTT_TRF_MODE_S[] = {0, 2};
constexpr uint8_t NTT_USER_RATE_S[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr uint8_t NTT_UUI_PROTOCOL_DISCR_S[] = {0, 1, 2, 3, 4, 7, 8};
constexpr uint8_t NTT_NB_MAP_S[] = {0, 1};
constexpr uint8_t NTT_CHAN_INT_S[] = {0, 1};

constexpr uint8_t NTT_C_V_NORMAL_EVENT_S[] = {1, 0, 1, 2, 3, 5, 6, 10, 11, 12, 13, 14, 15};
constexpr uint8_t NTT_C_V_RESOURCE_UNAVAILABLE_S[] = {2, 2, 6, 9, 10, 11, 12, 15};
constexpr uint8_t NTT_C_V_SERVICE_NOT_AVAILABLE_S[] = {3, 1, 2, 9, 10, 15};
constexpr uint8_t NTT_C_V_SERVICE_NOT_IMPLEMENTED_S[] = {4, 1, 2, 5, 6, 15};
constexpr uint8_t NTT_C_V_INVALID_MESSAGE_S[] = {5, 1, 2, 3, 4, 5, 6, 8, 11, 15};
constexpr uint8_t NTT_C_V_PROTOCOL_ERROR_S[] = {6, 0, 1, 2, 3, 4, 5, 6, 15};
constexpr uint8_t NTT_C_V_INTERWORKING_S[] = {7, 15};
constexpr uint8_t NTT_C_V_NORMAL_EVENT_0_S[] = {0, 1, 2, 3, 6, 7};
constexpr ns_tabx_sub NTT_TAB_C_V_S[] = {
    {13, NTT_C_V_NORMAL_EVENT_S},
    {8, NTT_C_V_RESOURCE_UNAVAILABLE_S},
    {6, NTT_C_V_SERVICE_NOT_AVAILABLE_S},
    {6, NTT_C_V_SERVICE_NOT_IMPLEMENTED_S},
    {10, NTT_C_V_INVALID_MESSAGE_S},
    {9, NTT_C_V_PROTOCOL_ERROR_S},
    {2, NTT_C_V_INTERWORKING_S},
    {6, NTT_C_V_NORMAL_EVENT_0_S},
};
constexpr uint8_t NTT_CHAN_SEL_BRI_S[] = {0, 0, 1, 2, 3};
constexpr uint8_t NTT_CHAN_SEL_PRI_S[] = {1, 0, 1, 2, 3};
constexpr ns_tabx_sub NTT_TAB_CHAN_SEL_S[] = {
    {5, NTT_CHAN_SEL_BRI_S},
    {5, NTT_CHAN_SEL_PRI_S},
};
constexpr uint8_t NTT_PROTOCOL_ID_BC_1_S[] = {1, 1, 2, 9};
constexpr uint8_t NTT_PROTOCOL_ID_BC_2_S[] = {2, 2, 6};
constexpr uint8_t NTT_PROTOCOL_ID_BC_3_S[] = {3, 2, 6};
constexpr ns_tabx_sub NTT_TAB_PROTOCOL_ID_BC_S[] = {
    {4, NTT_PROTOCOL_ID_BC_1_S},
    {3, NTT_PROTOCOL_ID_BC_2_S},
    {3, NTT_PROTOCOL_ID_BC_3_S},
};
constexpr uint8_t NTT_TRF_RATE_CIRCUIT_S[] = {0, 16, 17, 19, 21, 23};
constexpr uint8_t NTT_TRF_RATE_PACKET_S[] = {2, 0};
constexpr ns_tabx_sub NTT_TAB_TRF_RATE_S[] = {
    {6, NTT_TRF_RATE_CIRCUIT_S},
    {2, NTT_TRF_RATE_PACKET_S},
};

} // namespace

extern "C" {

const ns_tabl_row NTT_TAB_TABL[NTT_SIZE_TAB_TABL] = {
    {0, 0, nullptr},
    {1, 2, NTT_ASSIGN_S},
    {2, 2, NTT_BAND_S},
    {3, 8, NTT_C_C_S},
    {4, 16, NTT_CALL_STATE_VAL_S},
    {5, 4, NTT_CALLING_NB_PRES_S},
    {6, 30, NTT_CHAN_NUMBER_S},
    {7, 2, NTT_CHAN_PREF_EXCL_S},
    {8, 4, NTT_CHAN_TYPE_S},
    {9, 2, NTT_CODING_STD_S},
    {10, 2, NTT_CONGEST_LEVEL_S},
    {11, 2, NTT_D_CHAN_S},
    {12, 4, NTT_DATA_BIT_S},
    {13, 2, NTT_DUPLEX_S},
    {14, 4, NTT_FAC_COMP_TAG_S},
    {15, 2, NTT_FAC_ERROR_VAL_S},
    {16, 2, NTT_FAC_PREFERRED_S},
    {17, 3, NTT_FAC_SERVICE_S},
    {18, 2, NTT_FLOW_CONTROL_RX_S},
    {19, 2, NTT_FLOW_CONTROL_TX_S},
    {20, 2, NTT_HEADER_S},
    {21, 2, NTT_HOOK_VAL_S},
    {22, 2, NTT_INT_TYPE_S},
    {23, 4, NTT_INTER_RATE_S},
    {24, 3, NTT_LAYER_ID_S},
    {25, 2, NTT_LLI_S},
    {26, 8, NTT_LOCATION_S},
    {27, 14, NTT_MODEM_S},
    {28, 24, NTT_MSG_TYPE_S},
    {29, 2, NTT_MULTI_FRAME_S},
    {30, 2, NTT_NEGOTIATION_S},
    {31, 3, NTT_NET_ID_PLAN_S},
    {32, 3, NTT_NET_ID_TYPE_S},
    {33, 2, NTT_NIC_RX_S},
    {34, 2, NTT_NIC_TX_S},
    {35, 2, NTT_NOTIF_IND_DESCR_S},
    {36, 2, NTT_OP_MODE_S},
    {37, 2, NTT_OUT_BAND_NEG_S},
    {38, 5, NTT_PARITY_S},
    {39, 5, NTT_PROGRESS_DESCRIPTION_S},
    {40, 7, NTT_PROGRESS_LOCATION_S},
    {41, 3, NTT_PROTOCOL_ID_LLC_1_S},
    {42, 10, NTT_PROTOCOL_ID_LLC_2_S},
    {43, 6, NTT_PROTOCOL_ID_LLC_3_S},
    {44, 3, NTT_RECOMMENDATION_S},
    {45, 3, NTT_RESTART_IND_CLASS_S},
    {46, 3, NTT_SCREEN_IND_S},
    {47, 4, NTT_SIGNAL_VAL_S},
    {48, 3, NTT_STATUS_CONDITION_S},
    {49, 4, NTT_STATUS_IND_S},
    {50, 4, NTT_STOP_BIT_S},
    {51, 4, NTT_STRUCTURE_S},
    {52, 2, NTT_SUB_ADD_IND_S},
    {53, 2, NTT_SUB_ADD_TYPE_S},
    {54, 2, NTT_SYN_ASYN_S},
    {55, 13, NTT_TELESERVICE_CCITT_S},
    {56, 2, NTT_TELESERVICE_EXT_S},
    {57, 5, NTT_TRF_CAP_BC_S},
    {58, 6, NTT_TRF_CAP_LLC_S},
    {59, 2, NTT_TRF_MODE_S},
    {60, 27, NTT_USER_RATE_S},
    {61, 7, NTT_UUI_PROTOCOL_DISCR_S},
    {62, 2, NTT_NB_MAP_S},
    {63, 2, NTT_CHAN_INT_S},
};

const ns_tabx_row NTT_TAB_TABX[NTT_SIZE_TAB_TABX] = {
    {0, 0, nullptr},
    {1, 8, NTT_TAB_C_V_S},
    {2, 2, NTT_TAB_CHAN_SEL_S},
    {3, 3, NTT_TAB_PROTOCOL_ID_BC_S},
    {4, 2, NTT_TAB_TRF_RATE_S},
};

} // extern "C"
