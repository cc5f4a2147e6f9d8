// Generated from the VN6 variant's tables; edit the tables, not by hand.
#include "stack/ns/europe/vn_tables.h"

namespace {

constexpr uint8_t VN6_ASSIGN_S[] = {0, 1};
constexpr uint8_t VN6_BAND_S[] = {0, 1};
constexpr uint8_t VN6_CALL_STATE_VAL_S[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 15, 17, 19, 25, 61, 62};
constexpr uint8_t VN6_CALLED_NB_PLAN_S[] = {0, 1, 3, 4, 8, 9, 15};
constexpr uint8_t VN6_CALLED_NB_TYPE_S[] = {0, 1, 2, 3, 4, 6, 7};
constexpr uint8_t VN6_CALLING_NB_PLAN_S[] = {0, 1, 3, 4, 8, 9, 15};
constexpr uint8_t VN6_CALLING_NB_PRES_S[] = {0, 1, 2, 3};
constexpr uint8_t VN6_CALLING_NB_TYPE_S[] = {0, 1, 2, 3, 4, 7};
constexpr uint8_t VN6_CHAN_NUMBER_S[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr uint8_t VN6_CHAN_PREF_EXCL_S[] = {0, 1};
constexpr uint8_t VN6_CHAN_TYPE_S[] = {3, 6, 8, 9};
constexpr uint8_t VN6_CODING_STD_S[] = {0, 1, 2, 3};
constexpr uint8_t VN6_CONGEST_LEVEL_S[] = {0, 15};
constexpr uint8_t VN6_D_CHAN_S[] = {1, 0};
constexpr uint8_t VN6_DATA_BIT_S[] = {0, 1, 2, 3};
constexpr uint8_t VN6_DUPLEX_S[] = {0, 1};
constexpr uint8_t VN6_FAC_COMP_TAG_S[] = {1, 2, 3, 4};
constexpr uint8_t VN6_FAC_ERROR_VAL_S[] = {1, 1};
constexpr uint8_t VN6_FAC_PREFERRED_S[] = {0, 1};
constexpr uint8_t VN6_FAC_SERVICE_S[] = {1, 2, 3};
constexpr uint8_t VN6_FLOW_CONTROL_RX_S[] = {1, 0};
constexpr uint8_t VN6_FLOW_CONTROL_TX_S[] = {0, 1};
constexpr uint8_t VN6_HEADER_S[] = {0, 1};
constexpr uint8_t VN6_INT_TYPE_S[] = {0, 1};
constexpr uint8_t VN6_INTER_RATE_S[] = {0, 1, 2, 3};
constexpr uint8_t VN6_INTERPRETATION_S[] = {4, 0};
constexpr uint8_t VN6_LAYER_ID_S[] = {1, 2, 3};
constexpr uint8_t VN6_LLI_S[] = {0, 1};
constexpr uint8_t VN6_LOCATION_S[] = {0, 1, 2, 3, 4, 5, 7, 10};
constexpr uint8_t VN6_MODEM_S[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr uint8_t VN6_MULTI_FRAME_S[] = {0, 1};
constexpr uint8_t VN6_NEGOTIATION_S[] = {1, 0};
constexpr uint8_t VN6_NET_ID_PLAN_S[] = {0, 1, 3};
constexpr uint8_t VN6_NET_ID_TYPE_S[] = {0, 2, 3};
constexpr uint8_t VN6_NIC_RX_S[] = {1, 0};
constexpr uint8_t VN6_NIC_TX_S[] = {1, 0};
constexpr uint8_t VN6_NOTIF_IND_DESCR_S[] = {0, 1};
constexpr uint8_t VN6_OP_MODE_S[] = {0, 1};
constexpr uint8_t VN6_OUT_BAND_NEG_S[] = {1, 0};
constexpr uint8_t VN6_PARITY_S[] = {0, 2, 3, 4, 5};
constexpr uint8_t VN6_PROGRESS_DESCRIPTION_S[] = {1, 2, 3, 4, 8};
constexpr uint8_t VN6_PROGRESS_LOCATION_S[] = {0, 1, 2, 4, 5, 7, 10};
constexpr uint8_t VN6_PROTOCOL_ID_LLC_1_S[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr uint8_t VN6_PROTOCOL_ID_LLC_2_S[] = {1, 2, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr uint8_t VN6_PROTOCOL_ID_LLC_3_S[] = {2, 6, 7, 8, 9, 10};
constexpr uint8_t VN6_RECOMMENDATION_S[] = {0, 3, 4};
constexpr uint8_t VN6_SCREEN_IND_S[] = {0, 1, 3};
constexpr uint8_t VN6_MSG_TYPE_S[] = {1, 2, 7, 15, 3, 5, 13, 70, 78, 38, 46, 34, 37, 45, 33, 32, 69, 77, 90, 96, 121, 123, 98, 110, 125, 117};
constexpr uint8_t VN6_SIGNAL_VAL_S[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 63, 64, 65, 66, 67, 68, 69, 70, 71, 79};
constexpr uint8_t VN6_STATUS_CONDITION_S[] = {0, 1, 2};
constexpr uint8_t VN6_STOP_BIT_S[] = {0, 1, 2, 3};
constexpr uint8_t VN6_STRUCTURE_S[] = {0, 1, 4, 7};
constexpr uint8_t VN6_SUB_ADD_IND_S[] = {1, 0};
constexpr uint8_t VN6_SUB_ADD_TYPE_S[] = {0, 2};
constexpr uint8_t VN6_SYN_ASYN_S[] = {0, 1};
constexpr uint8_t VN6_TELESERVICE_CCITT_S[] = {1, 4, 33, 36, 40, 49, 50, 53, 56, 65, 94, 95, 127};
constexpr uint8_t VN6_TRF_CAP_BC_S[] = {0, 8, 9, 16, 17, 24};
constexpr uint8_t VN6_TRF_CAP_LLC_S[] = {0, 8, 9, 16, 17, 24};
constexpr uint8_t VN6_TRF_MODE_S[] = {0, 2};
constexpr uint8_t VN6_USER_RATE_S[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr uint8_t VN6_UUI_PROTOCOL_DISCR_S[] = {0, 1, 2, 3, 4, 7, 8};
constexpr uint8_t VN6_USER_PROTOCOL_DISCR_S[] = {64, 65, 68};
constexpr uint8_t VN6_SPF_FAC_ACTION_S[] = {65, 67, 69};
constexpr uint8_t VN6_SPF_FAC_CODE_S[] = {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 48};
constexpr uint8_t VN6_RESTART_IND_CLASS_S[] = {0, 6, 7};
constexpr uint8_t VN6_USER_PCS_PROTOCOL_DISCR_S[] = {68, 69, 70};
constexpr uint8_t VN6_REASON_REDIR_S[] = {0, 1, 2, 10, 15};
constexpr uint8_t VN6_REDIR_NB_PLAN_S[] = {1, 9, 0};
constexpr uint8_t VN6_REDIR_NB_TYPE_S[] = {0, 1, 2, 3, 4};

constexpr uint8_t VN6_TAB_CHAN_SEL_S_0[] = {0, 0, 1, 2, 3};  // VN6_CHAN_SEL_BRI_S
constexpr uint8_t VN6_TAB_CHAN_SEL_S_1[] = {1, 0, 1, 2, 3};  // VN6_CHAN_SEL_PRI_S
constexpr ns_tabx_sub VN6_TAB_CHAN_SEL_S[] = {{5, VN6_TAB_CHAN_SEL_S_0}, {5, VN6_TAB_CHAN_SEL_S_1}};
constexpr uint8_t VN6_TAB_PROTOCOL_ID_BC_S_0[] = {1, 1, 3, 4, 5, 6, 7, 9};  // VN6_PROTOCOL_ID_BC_1_S
constexpr uint8_t VN6_TAB_PROTOCOL_ID_BC_S_1[] = {2, 2, 6};  // VN6_PROTOCOL_ID_BC_2_S
constexpr uint8_t VN6_TAB_PROTOCOL_ID_BC_S_2[] = {3, 2, 6};  // VN6_PROTOCOL_ID_BC_3_S
constexpr ns_tabx_sub VN6_TAB_PROTOCOL_ID_BC_S[] = {{8, VN6_TAB_PROTOCOL_ID_BC_S_0}, {3, VN6_TAB_PROTOCOL_ID_BC_S_1}, {3, VN6_TAB_PROTOCOL_ID_BC_S_2}};
constexpr uint8_t VN6_TAB_TRF_RATE_S_0[] = {0, 16, 17, 19, 21, 23};  // VN6_TRF_RATE_CIRCUIT_S
constexpr uint8_t VN6_TAB_TRF_RATE_S_1[] = {2, 0};  // VN6_TRF_RATE_PACKET_S
constexpr ns_tabx_sub VN6_TAB_TRF_RATE_S[] = {{6, VN6_TAB_TRF_RATE_S_0}, {2, VN6_TAB_TRF_RATE_S_1}};

} // namespace

extern "C" {

const ns_tabl_row VN6_TAB_TABL[VN6_SIZE_TAB_TABL] = {
    {0, 0, nullptr},
    {1, 2, VN6_ASSIGN_S},
    {2, 2, VN6_BAND_S},
    {3, 18, VN6_CALL_STATE_VAL_S},
    {4, 7, VN6_CALLED_NB_PLAN_S},
    {5, 7, VN6_CALLED_NB_TYPE_S},
    {6, 7, VN6_CALLING_NB_PLAN_S},
    {7, 4, VN6_CALLING_NB_PRES_S},
    {8, 6, VN6_CALLING_NB_TYPE_S},
    {9, 30, VN6_CHAN_NUMBER_S},
    {10, 2, VN6_CHAN_PREF_EXCL_S},
    {11, 4, VN6_CHAN_TYPE_S},
    {12, 4, VN6_CODING_STD_S},
    {13, 2, VN6_CONGEST_LEVEL_S},
    {14, 2, VN6_D_CHAN_S},
    {15, 4, VN6_DATA_BIT_S},
    {16, 2, VN6_DUPLEX_S},
    {17, 4, VN6_FAC_COMP_TAG_S},
    {18, 2, VN6_FAC_ERROR_VAL_S},
    {19, 2, VN6_FAC_PREFERRED_S},
    {20, 3, VN6_FAC_SERVICE_S},
    {21, 2, VN6_FLOW_CONTROL_RX_S},
    {22, 2, VN6_FLOW_CONTROL_TX_S},
    {23, 2, VN6_HEADER_S},
    {24, 2, VN6_INT_TYPE_S},
    {25, 4, VN6_INTER_RATE_S},
    {26, 2, VN6_INTERPRETATION_S},
    {27, 3, VN6_LAYER_ID_S},
    {28, 2, VN6_LLI_S},
    {29, 8, VN6_LOCATION_S},
    {30, 14, VN6_MODEM_S},
    {31, 2, VN6_MULTI_FRAME_S},
    {32, 2, VN6_NEGOTIATION_S},
    {33, 3, VN6_NET_ID_PLAN_S},
    {34, 3, VN6_NET_ID_TYPE_S},
    {35, 2, VN6_NIC_RX_S},
    {36, 2, VN6_NIC_TX_S},
    {37, 2, VN6_NOTIF_IND_DESCR_S},
    {38, 2, VN6_OP_MODE_S},
    {39, 2, VN6_OUT_BAND_NEG_S},
    {40, 5, VN6_PARITY_S},
    {41, 5, VN6_PROGRESS_DESCRIPTION_S},
    {42, 7, VN6_PROGRESS_LOCATION_S},
    {43, 9, VN6_PROTOCOL_ID_LLC_1_S},
    {44, 10, VN6_PROTOCOL_ID_LLC_2_S},
    {45, 6, VN6_PROTOCOL_ID_LLC_3_S},
    {46, 3, VN6_RECOMMENDATION_S},
    {47, 3, VN6_SCREEN_IND_S},
    {48, 26, VN6_MSG_TYPE_S},
    {49, 19, VN6_SIGNAL_VAL_S},
    {50, 3, VN6_STATUS_CONDITION_S},
    {51, 4, VN6_STOP_BIT_S},
    {52, 4, VN6_STRUCTURE_S},
    {53, 2, VN6_SUB_ADD_IND_S},
    {54, 2, VN6_SUB_ADD_TYPE_S},
    {55, 2, VN6_SYN_ASYN_S},
    {56, 13, VN6_TELESERVICE_CCITT_S},
    {57, 6, VN6_TRF_CAP_BC_S},
    {58, 6, VN6_TRF_CAP_LLC_S},
    {59, 2, VN6_TRF_MODE_S},
    {60, 27, VN6_USER_RATE_S},
    {61, 7, VN6_UUI_PROTOCOL_DISCR_S},
    {62, 3, VN6_USER_PROTOCOL_DISCR_S},
    {63, 3, VN6_SPF_FAC_ACTION_S},
    {64, 12, VN6_SPF_FAC_CODE_S},
    {65, 3, VN6_RESTART_IND_CLASS_S},
    {66, 3, VN6_USER_PCS_PROTOCOL_DISCR_S},
    {67, 5, VN6_REASON_REDIR_S},
    {68, 3, VN6_REDIR_NB_PLAN_S},
    {69, 5, VN6_REDIR_NB_TYPE_S},
};

const ns_tabx_row VN6_TAB_TABX[VN6_SIZE_TAB_TABX] = {
    {0, 0, nullptr},
    {1, 2, VN6_TAB_CHAN_SEL_S},
    {2, 3, VN6_TAB_PROTOCOL_ID_BC_S},
    {3, 2, VN6_TAB_TRF_RATE_S},
};

} // extern "C"
