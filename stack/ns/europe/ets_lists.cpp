// Generated from the ETSI variant's tables; edit the tables, not by hand.
#include "stack/ns/europe/ets_tables.h"

namespace {

constexpr uint8_t ETS_ASSIGN_S[] = {0, 1};
constexpr uint8_t ETS_BAND_S[] = {0, 1};
constexpr uint8_t ETS_C_C_S[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr uint8_t ETS_CALL_STATE_VAL_S[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 15, 17, 19, 25, 61, 62};
constexpr uint8_t ETS_CALLED_NB_PLAN_S[] = {0, 1, 3, 4, 8, 9, 15};
constexpr uint8_t ETS_CALLED_NB_TYPE_S[] = {0, 1, 2, 3, 4, 6, 7};
constexpr uint8_t ETS_CALLING_NB_PLAN_S[] = {0, 1, 3, 4, 8, 9, 15};
constexpr uint8_t ETS_CALLING_NB_PRES_S[] = {0, 1, 2, 3};
constexpr uint8_t ETS_CALLING_NB_TYPE_S[] = {0, 1, 2, 3, 4, 7};
constexpr uint8_t ETS_CHAN_NUMBER_S[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr uint8_t ETS_CHAN_PREF_EXCL_S[] = {0, 1};
constexpr uint8_t ETS_CHAN_TYPE_S[] = {3, 6, 8, 9};
constexpr uint8_t ETS_CODING_STD_S[] = {0, 1, 2, 3};
constexpr uint8_t ETS_CONGEST_LEVEL_S[] = {0, 15};
constexpr uint8_t ETS_D_CHAN_S[] = {1, 0};
constexpr uint8_t ETS_DATA_BIT_S[] = {0, 1, 2, 3};
constexpr uint8_t ETS_DUPLEX_S[] = {0, 1};
constexpr uint8_t ETS_FAC_COMP_TAG_S[] = {1, 2, 3, 4};
constexpr uint8_t ETS_FAC_ERROR_VAL_S[] = {1, 1};
constexpr uint8_t ETS_FAC_PREFERRED_S[] = {0, 1};
constexpr uint8_t ETS_FAC_SERVICE_S[] = {1, 2, 3};
constexpr uint8_t ETS_FLOW_CONTROL_RX_S[] = {1, 0};
constexpr uint8_t ETS_FLOW_CONTROL_TX_S[] = {0, 1};
constexpr uint8_t ETS_HEADER_S[] = {0, 1};
constexpr uint8_t ETS_INT_TYPE_S[] = {0, 1};
constexpr uint8_t ETS_INTER_RATE_S[] = {0, 1, 2, 3};
constexpr uint8_t ETS_INTERPRETATION_S[] = {4};
constexpr uint8_t ETS_LAYER_ID_S[] = {1, 2, 3};
constexpr uint8_t ETS_LLI_S[] = {0, 1};
constexpr uint8_t ETS_LOCATION_S[] = {0, 1, 2, 3, 4, 5, 7, 10};
constexpr uint8_t ETS_MODEM_S[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr uint8_t ETS_MULTI_FRAME_S[] = {0, 1};
constexpr uint8_t ETS_NEGOTIATION_S[] = {1, 0};
constexpr uint8_t ETS_NET_ID_PLAN_S[] = {0, 1, 3};
constexpr uint8_t ETS_NET_ID_TYPE_S[] = {0, 2, 3};
constexpr uint8_t ETS_NIC_RX_S[] = {1, 0};
constexpr uint8_t ETS_NIC_TX_S[] = {1, 0};
constexpr uint8_t ETS_NOTIF_IND_DESCR_S[] = {0, 1};
constexpr uint8_t ETS_OP_MODE_S[] = {0, 1};
constexpr uint8_t ETS_OUT_BAND_NEG_S[] = {1, 0};
constexpr uint8_t ETS_PARITY_S[] = {0, 2, 3, 4, 5};
constexpr uint8_t ETS_PROGRESS_DESCRIPTION_S[] = {1, 2, 3, 4, 8};
constexpr uint8_t ETS_PROGRESS_LOCATION_S[] = {0, 1, 2, 4, 5, 7, 10};
constexpr uint8_t ETS_PROTOCOL_ID_LLC_1_S[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr uint8_t ETS_PROTOCOL_ID_LLC_2_S[] = {1, 2, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr uint8_t ETS_PROTOCOL_ID_LLC_3_S[] = {2, 6, 7, 8, 9, 10};
constexpr uint8_t ETS_RECOMMENDATION_S[] = {0, 3, 4};
constexpr uint8_t ETS_RESTART_IND_CLASS_S[] = {0, 6, 7};
constexpr uint8_t ETS_SCREEN_IND_S[] = {0, 1, 3};
constexpr uint8_t ETS_MSG_TYPE_S[] = {1, 2, 7, 15, 3, 5, 13, 38, 46, 34, 37, 45, 33, 32, 69, 77, 90, 70, 78, 96, 121, 123, 98, 110, 125, 117};
constexpr uint8_t ETS_SIGNAL_VAL_S[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 63, 64, 65, 66, 67, 68, 69, 70, 71, 79};
constexpr uint8_t ETS_STATUS_CONDITION_S[] = {0, 1, 2};
constexpr uint8_t ETS_STOP_BIT_S[] = {0, 1, 2, 3};
constexpr uint8_t ETS_STRUCTURE_S[] = {0, 1, 4, 7};
constexpr uint8_t ETS_SUB_ADD_IND_S[] = {1, 0};
constexpr uint8_t ETS_SUB_ADD_TYPE_S[] = {0, 2};
constexpr uint8_t ETS_SYN_ASYN_S[] = {0, 1};
constexpr uint8_t ETS_TELESERVICE_CCITT_S[] = {1, 4, 33, 36, 40, 49, 50, 53, 56, 65, 94, 95, 127};
constexpr uint8_t ETS_TELESERVICE_EXT_S[] = {94, 95};
constexpr uint8_t ETS_TRF_CAP_BC_S[] = {0, 8, 9, 16, 17, 24};
constexpr uint8_t ETS_TRF_CAP_LLC_S[] = {0, 8, 9, 16, 17, 24};
constexpr uint8_t ETS_TRF_MODE_S[] = {0, 2};
constexpr uint8_t ETS_USER_RATE_S[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr uint8_t ETS_UUI_PROTOCOL_DISCR_S[] = {0, 1, 2, 3, 4, 7, 8};
constexpr uint8_t ETS_CHARGING_TYPE_S[] = {0, 1, 2, 3, 4};
constexpr uint8_t ETS_CHARGING_PERIOD_S[] = {8, 9, 10, 11};

constexpr uint8_t ETS_C_V_NORMAL_EVENT_S[] = {1, 0, 1, 2, 3, 5, 6, 10, 11, 12, 13, 14, 15};
constexpr uint8_t ETS_C_V_RESOURCE_UNAVAILABLE_S[] = {2, 2, 6, 9, 10, 11, 12, 15};
constexpr uint8_t ETS_C_V_SERVICE_NOT_AVAILABLE_S[] = {3, 1, 2, 9, 10, 15};
constexpr uint8_t ETS_C_V_SERVICE_NOT_IMPLEMENTED_S[] = {4, 1, 2, 5, 6, 15};
constexpr uint8_t ETS_C_V_INVALID_MESSAGE_S[] = {5, 1, 2, 3, 4, 5, 6, 8, 11, 15};
constexpr uint8_t ETS_C_V_PROTOCOL_ERROR_S[] = {6, 0, 1, 2, 3, 4, 5, 6, 15};
constexpr uint8_t ETS_C_V_INTERWORKING_S[] = {7, 15};
constexpr uint8_t ETS_C_V_NORMAL_EVENT_0_S[] = {0, 1, 2, 3, 6, 7};
constexpr ns_tabx_sub ETS_TAB_C_V_S[] = {
    {13, ETS_C_V_NORMAL_EVENT_S},
    {8, ETS_C_V_RESOURCE_UNAVAILABLE_S},
    {6, ETS_C_V_SERVICE_NOT_AVAILABLE_S},
    {6, ETS_C_V_SERVICE_NOT_IMPLEMENTED_S},
    {10, ETS_C_V_INVALID_MESSAGE_S},
    {9, ETS_C_V_PROTOCOL_ERROR_S},
    {2, ETS_C_V_INTERWORKING_S},
    {6, ETS_C_V_NORMAL_EVENT_0_S},
};
constexpr uint8_t ETS_CHAN_SEL_BRI_S[] = {0, 0, 1, 2, 3};
constexpr uint8_t ETS_CHAN_SEL_PRI_S[] = {1, 0, 1, 2, 3};
constexpr ns_tabx_sub ETS_TAB_CHAN_SEL_S[] = {
    {5, ETS_CHAN_SEL_BRI_S},
    {5, ETS_CHAN_SEL_PRI_S},
};
constexpr uint8_t ETS_PROTOCOL_ID_BC_1_S[] = {1, 1, 3, 4, 5, 6, 7, 9};
constexpr uint8_t ETS_PROTOCOL_ID_BC_2_S[] = {2, 2, 6};
constexpr uint8_t ETS_PROTOCOL_ID_BC_3_S[] = {3, 2, 6};
constexpr ns_tabx_sub ETS_TAB_PROTOCOL_ID_BC_S[] = {
    {8, ETS_PROTOCOL_ID_BC_1_S},
    {3, ETS_PROTOCOL_ID_BC_2_S},
    {3, ETS_PROTOCOL_ID_BC_3_S},
};
constexpr uint8_t ETS_TRF_RATE_CIRCUIT_S[] = {0, 16, 17, 19, 21, 23};
constexpr uint8_t ETS_TRF_RATE_PACKET_S[] = {2, 0};
constexpr ns_tabx_sub ETS_TAB_TRF_RATE_S[] = {
    {6, ETS_TRF_RATE_CIRCUIT_S},
    {2, ETS_TRF_RATE_PACKET_S},
};

} // namespace

extern "C" {

const ns_tabl_row ETS_TAB_TABL[ETS_SIZE_TAB_TABL] = {
    {0, 0, nullptr},
    {1, 2, ETS_ASSIGN_S},
    {2, 2, ETS_BAND_S},
    {3, 8, ETS_C_C_S},
    {4, 18, ETS_CALL_STATE_VAL_S},
    {5, 7, ETS_CALLED_NB_PLAN_S},
    {6, 7, ETS_CALLED_NB_TYPE_S},
    {7, 7, ETS_CALLING_NB_PLAN_S},
    {8, 4, ETS_CALLING_NB_PRES_S},
    {9, 6, ETS_CALLING_NB_TYPE_S},
    {10, 30, ETS_CHAN_NUMBER_S},
    {11, 2, ETS_CHAN_PREF_EXCL_S},
    {12, 4, ETS_CHAN_TYPE_S},
    {13, 4, ETS_CODING_STD_S},
    {14, 2, ETS_CONGEST_LEVEL_S},
    {15, 2, ETS_D_CHAN_S},
    {16, 4, ETS_DATA_BIT_S},
    {17, 2, ETS_DUPLEX_S},
    {18, 4, ETS_FAC_COMP_TAG_S},
    {19, 2, ETS_FAC_ERROR_VAL_S},
    {20, 2, ETS_FAC_PREFERRED_S},
    {21, 3, ETS_FAC_SERVICE_S},
    {22, 2, ETS_FLOW_CONTROL_RX_S},
    {23, 2, ETS_FLOW_CONTROL_TX_S},
    {24, 2, ETS_HEADER_S},
    {25, 2, ETS_INT_TYPE_S},
    {26, 4, ETS_INTER_RATE_S},
    {27, 1, ETS_INTERPRETATION_S},
    {28, 3, ETS_LAYER_ID_S},
    {29, 2, ETS_LLI_S},
    {30, 8, ETS_LOCATION_S},
    {31, 14, ETS_MODEM_S},
    {32, 2, ETS_MULTI_FRAME_S},
    {33, 2, ETS_NEGOTIATION_S},
    {34, 3, ETS_NET_ID_PLAN_S},
    {35, 3, ETS_NET_ID_TYPE_S},
    {36, 2, ETS_NIC_RX_S},
    {37, 2, ETS_NIC_TX_S},
    {38, 2, ETS_NOTIF_IND_DESCR_S},
    {39, 2, ETS_OP_MODE_S},
    {40, 2, ETS_OUT_BAND_NEG_S},
    {41, 5, ETS_PARITY_S},
    {42, 5, ETS_PROGRESS_DESCRIPTION_S},
    {43, 7, ETS_PROGRESS_LOCATION_S},
    {44, 9, ETS_PROTOCOL_ID_LLC_1_S},
    {45, 10, ETS_PROTOCOL_ID_LLC_2_S},
    {46, 6, ETS_PROTOCOL_ID_LLC_3_S},
    {47, 3, ETS_RECOMMENDATION_S},
    {48, 3, ETS_RESTART_IND_CLASS_S},
    {49, 3, ETS_SCREEN_IND_S},
    {50, 26, ETS_MSG_TYPE_S},
    {51, 19, ETS_SIGNAL_VAL_S},
    {52, 3, ETS_STATUS_CONDITION_S},
    {53, 4, ETS_STOP_BIT_S},
    {54, 4, ETS_STRUCTURE_S},
    {55, 2, ETS_SUB_ADD_IND_S},
    {56, 2, ETS_SUB_ADD_TYPE_S},
    {57, 2, ETS_SYN_ASYN_S},
    {58, 13, ETS_TELESERVICE_CCITT_S},
    {59, 2, ETS_TELESERVICE_EXT_S},
    {60, 6, ETS_TRF_CAP_BC_S},
    {61, 6, ETS_TRF_CAP_LLC_S},
    {62, 2, ETS_TRF_MODE_S},
    {63, 27, ETS_USER_RATE_S},
    {64, 7, ETS_UUI_PROTOCOL_DISCR_S},
    {65, 5, ETS_CHARGING_TYPE_S},
    {66, 4, ETS_CHARGING_PERIOD_S},
};

const ns_tabx_row ETS_TAB_TABX[ETS_SIZE_TAB_TABX] = {
    {0, 0, nullptr},
    {1, 8, ETS_TAB_C_V_S},
    {2, 2, ETS_TAB_CHAN_SEL_S},
    {3, 3, ETS_TAB_PROTOCOL_ID_BC_S},
    {4, 2, ETS_TAB_TRF_RATE_S},
};

} // extern "C"
