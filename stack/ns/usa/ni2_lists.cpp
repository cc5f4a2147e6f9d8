// Generated from the National ISDN-2 variant's tables; edit the tables, not by hand.
#include "stack/ns/usa/ni2_tables.h"

namespace {

constexpr uint8_t NI2_ASSIGN_S[] = {0, 1};
constexpr uint8_t NI2_BAND_S[] = {0, 1};
constexpr uint8_t NI2_BC_PROTOCOL_ID_1_S[] = {1, 2};
constexpr uint8_t NI2_BC_PROTOCOL_ID_2_S[] = {2, 6};
constexpr uint8_t NI2_C_C_S[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr uint8_t NI2_C_C_NET_S[] = {0, 1, 3, 6};
constexpr uint8_t NI2_CALL_STATE_VAL_S[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 19, 61, 62};
constexpr uint8_t NI2_CALLED_NB_PLAN_S[] = {0, 1, 9};
constexpr uint8_t NI2_CALLING_NB_PLAN_S[] = {0, 1, 9};
constexpr uint8_t NI2_CALLING_NB_PRES_S[] = {0, 1, 2, 3};
constexpr uint8_t NI2_CAUSE_CODING_STD_S[] = {0, 2, 3};
constexpr uint8_t NI2_CHAN_PREF_EXCL_S[] = {0, 1};
constexpr uint8_t NI2_CHAN_INT_S[] = {0, 1};
constexpr uint8_t NI2_CODING_STD_S[] = {0, 1, 2, 3};
constexpr uint8_t NI2_D_CHAN_S[] = {1, 0};
constexpr uint8_t NI2_DATA_BIT_S[] = {0, 1, 2, 3};
constexpr uint8_t NI2_DUPLEX_S[] = {0, 1};
constexpr uint8_t NI2_FLOW_CONTROL_RX_S[] = {1, 0};
constexpr uint8_t NI2_FLOW_CONTROL_TX_S[] = {0, 1};
constexpr uint8_t NI2_HEADER_S[] = {0, 1};
constexpr uint8_t NI2_INFO_IND_S[] = {0, 1};
constexpr uint8_t NI2_INFO_TYPE_S[] = {0, 1, 2, 3};
constexpr uint8_t NI2_INT_TYPE_S[] = {0, 1};
constexpr uint8_t NI2_INTER_RATE_S[] = {0, 1, 2, 3};
constexpr uint8_t NI2_INTERPRETER_S[] = {0, 1};
constexpr uint8_t NI2_LLI_S[] = {0, 1};
constexpr uint8_t NI2_LOCATION_S[] = {0, 1, 2, 3, 4, 5, 7, 10};
constexpr uint8_t NI2_MODEM_S[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr uint8_t NI2_MULTI_FRAME_S[] = {0, 1};
constexpr uint8_t NI2_NEGOTIATION_S[] = {1, 0};
constexpr uint8_t NI2_NIC_RX_S[] = {1, 0};
constexpr uint8_t NI2_NIC_TX_S[] = {1, 0};
constexpr uint8_t NI2_NOTIF_IND_DESCR_S[] = {116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126};
constexpr uint8_t NI2_OP_MODE_S[] = {0, 1};
constexpr uint8_t NI2_OUT_BAND_NEG_S[] = {1, 0};
constexpr uint8_t NI2_PARITY_S[] = {0, 2, 3, 4, 5};
constexpr uint8_t NI2_PROGRESS_IND_DESCR_S[] = {1, 2, 3, 8, 10};
constexpr uint8_t NI2_PROTOCOL_ID_LLC_1_S[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr uint8_t NI2_PROTOCOL_ID_LLC_2_S[] = {1, 2, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr uint8_t NI2_PROTOCOL_ID_LLC_3_S[] = {2, 6, 7, 8, 9, 10};
constexpr uint8_t NI2_REASON_REDIR_S[] = {0, 1, 2, 9, 10, 15};
constexpr uint8_t NI2_REDIR_NB_PLAN_S[] = {0, 1, 3, 9};
constexpr uint8_t NI2_SIGNAL_VAL_S[] = {0, 1, 3, 4, 5, 7, 63, 64, 65, 66, 67, 68, 79, 17, 18, 250, 251, 253};
constexpr uint8_t NI2_STATUS_IND_S[] = {0, 1, 2, 3};
constexpr uint8_t NI2_STOP_BIT_S[] = {0, 1, 2, 3};
constexpr uint8_t NI2_STRUCTURE_S[] = {0, 1, 4, 7};
constexpr uint8_t NI2_SUB_ADD_IND_S[] = {1, 0};
constexpr uint8_t NI2_SUB_ADD_TYPE_S[] = {0, 2};
constexpr uint8_t NI2_SYN_ASYN_S[] = {0, 1};
constexpr uint8_t NI2_TELESERVICE_CCITT_S[] = {1, 4, 33, 36, 40, 49, 50, 53, 56, 65, 94, 95, 96, 127};
constexpr uint8_t NI2_TELESERVICE_EXT_S[] = {94, 95};
constexpr uint8_t NI2_TRANSIT_NET_PLAN_S[] = {0, 1, 2};
constexpr uint8_t NI2_TRANSIT_NET_TYPE_S[] = {0, 2};
constexpr uint8_t NI2_TRF_CAP_BC_S[] = {0, 8, 16};
constexpr uint8_t NI2_TRF_CAP_LLC_S[] = {0, 8, 9, 16, 17, 24};
constexpr uint8_t NI2_TRF_MODE_S[] = {0, 2};
constexpr uint8_t NI2_TYPE_ACCSS_S[] = {0, 1};
constexpr uint8_t NI2_USER_RATE_S[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr uint8_t NI2_T_MULTIPLIER_S[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
constexpr uint8_t NI2_BC_TRF_RATE_S[] = {16, 19, 21, 24};
constexpr uint8_t NI2_C_V_NORMAL_EVENT_0_NAT_S[] = {4, 8, 9, 10, 11};
constexpr uint8_t NI2_CHAN_INT_VAL_S[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
constexpr uint8_t NI2_NB_MAP_S[] = {0, 1};
constexpr uint8_t NI2_FAC_CODE_S[] = {17, 18, 19, 20};
constexpr uint8_t NI2_RESTART_IND_CLASS_S[] = {0, 6, 7};
constexpr uint8_t NI2_UUI_PROTOCOL_DISCR_S[] = {0, 1, 2, 3, 4, 7, 8};
constexpr uint8_t NI2_REDIRECTION_NB_PLAN_S[] = {1, 9};

constexpr uint8_t NI2_TAB_C_V_CCITT_S_0[] = {1, 0, 1, 2, 3, 5, 11, 12, 13, 14, 15};  // NI2_C_V_NORMAL_EVENT_S
constexpr uint8_t NI2_TAB_C_V_CCITT_S_1[] = {2, 2, 9, 10, 11, 12};  // NI2_C_V_RESOURCE_UNAVAILABLE_S
constexpr uint8_t NI2_TAB_C_V_CCITT_S_2[] = {3, 2, 9, 15};  // NI2_C_V_SERVICE_NOT_AVAILABLE_S
constexpr uint8_t NI2_TAB_C_V_CCITT_S_3[] = {4, 1, 5};  // NI2_C_V_SERVICE_NOT_IMPLEMENTED_S
constexpr uint8_t NI2_TAB_C_V_CCITT_S_4[] = {5, 1, 8};  // NI2_C_V_INVALID_MESSAGE_S
constexpr uint8_t NI2_TAB_C_V_CCITT_S_5[] = {6, 0, 1, 3, 4, 5, 6, 15};  // NI2_C_V_PROTOCOL_ERROR_S
constexpr uint8_t NI2_TAB_C_V_CCITT_S_6[] = {7, 15};  // NI2_C_V_INTERWORKING_S
constexpr uint8_t NI2_TAB_C_V_CCITT_S_7[] = {0, 1, 2, 3, 6, 7};  // NI2_C_V_NORMAL_EVENT_0_S
constexpr ns_tabx_sub NI2_TAB_C_V_CCITT_S[] = {{11, NI2_TAB_C_V_CCITT_S_0}, {6, NI2_TAB_C_V_CCITT_S_1}, {4, NI2_TAB_C_V_CCITT_S_2}, {3, NI2_TAB_C_V_CCITT_S_3}, {3, NI2_TAB_C_V_CCITT_S_4}, {8, NI2_TAB_C_V_CCITT_S_5}, {2, NI2_TAB_C_V_CCITT_S_6}, {6, NI2_TAB_C_V_CCITT_S_7}};
constexpr uint8_t NI2_TAB_C_V_NET_S_0[] = {1, 12, 13, 14, 15};  // NI2_C_V_NORMAL_EVENT_1_NET_S
constexpr uint8_t NI2_TAB_C_V_NET_S_1[] = {3, 3, 5};  // NI2_C_V_SERVICE_NOT_AVAILABLE_NET_S
constexpr uint8_t NI2_TAB_C_V_NET_S_2[] = {5, 10, 11};  // NI2_C_V_INVALID_MESSAGE_NET_S
constexpr ns_tabx_sub NI2_TAB_C_V_NET_S[] = {{5, NI2_TAB_C_V_NET_S_0}, {3, NI2_TAB_C_V_NET_S_1}, {3, NI2_TAB_C_V_NET_S_2}};
constexpr uint8_t NI2_TAB_BC_TRF_RATE_S_0[] = {0, 16, 19, 21, 24};  // NI2_BC_TRF_RATE_CIRCUIT_S
constexpr uint8_t NI2_TAB_BC_TRF_RATE_S_1[] = {2, 0};  // NI2_TRF_RATE_PACKET_S
constexpr ns_tabx_sub NI2_TAB_BC_TRF_RATE_S[] = {{5, NI2_TAB_BC_TRF_RATE_S_0}, {2, NI2_TAB_BC_TRF_RATE_S_1}};
constexpr uint8_t NI2_TAB_TRF_RATE_S_0[] = {0, 16, 17, 19, 21, 23, 24};  // NI2_TRF_RATE_CIRCUIT_S
constexpr uint8_t NI2_TAB_TRF_RATE_S_1[] = {2, 0};  // NI2_TRF_RATE_PACKET_S
constexpr ns_tabx_sub NI2_TAB_TRF_RATE_S[] = {{7, NI2_TAB_TRF_RATE_S_0}, {2, NI2_TAB_TRF_RATE_S_1}};
constexpr uint8_t NI2_TAB_CHAN_SEL_S_0[] = {0, 0, 1, 2, 3};  // NI2_CHAN_SEL_BRI_S
constexpr uint8_t NI2_TAB_CHAN_SEL_S_1[] = {1, 1};  // NI2_CHAN_SEL_PRI_S
constexpr ns_tabx_sub NI2_TAB_CHAN_SEL_S[] = {{5, NI2_TAB_CHAN_SEL_S_0}, {2, NI2_TAB_CHAN_SEL_S_1}};
constexpr uint8_t NI2_TAB_CALLED_NB_PLAN_S_0[] = {0, 0};  // NI2_CALLED_PLAN_UNKNOWN_S
constexpr uint8_t NI2_TAB_CALLED_NB_PLAN_S_1[] = {1, 1, 2, 4};  // NI2_CALLED_PLAN_ISDN_S
constexpr uint8_t NI2_TAB_CALLED_NB_PLAN_S_2[] = {9, 3, 6};  // NI2_CALLED_PLAN_PRIVATE_S
constexpr ns_tabx_sub NI2_TAB_CALLED_NB_PLAN_S[] = {{2, NI2_TAB_CALLED_NB_PLAN_S_0}, {4, NI2_TAB_CALLED_NB_PLAN_S_1}, {3, NI2_TAB_CALLED_NB_PLAN_S_2}};
constexpr uint8_t NI2_TAB_CALLING_NB_PLAN_S_0[] = {0, 0};  // NI2_CALLING_PLAN_UNKNOWN_S
constexpr uint8_t NI2_TAB_CALLING_NB_PLAN_S_1[] = {1, 1, 2, 4};  // NI2_CALLING_PLAN_ISDN_S
constexpr uint8_t NI2_TAB_CALLING_NB_PLAN_S_2[] = {9, 4, 6};  // NI2_CALLING_PLAN_PRIVATE_S
constexpr ns_tabx_sub NI2_TAB_CALLING_NB_PLAN_S[] = {{2, NI2_TAB_CALLING_NB_PLAN_S_0}, {4, NI2_TAB_CALLING_NB_PLAN_S_1}, {3, NI2_TAB_CALLING_NB_PLAN_S_2}};
constexpr uint8_t NI2_TAB_REDIR_NB_PLAN_S_0[] = {0, 0};  // NI2_REDIR_PLAN_UNKNOWN_S
constexpr uint8_t NI2_TAB_REDIR_NB_PLAN_S_1[] = {1, 1, 2, 4};  // NI2_REDIR_PLAN_ISDN_S
constexpr uint8_t NI2_TAB_REDIR_NB_PLAN_S_2[] = {9, 6, 4};  // NI2_REDIR_PLAN_PRIVATE_S
constexpr uint8_t NI2_TAB_REDIR_NB_PLAN_S_3[] = {3, 6};  // NI2_REDIR_PLAN_DATA_S
constexpr ns_tabx_sub NI2_TAB_REDIR_NB_PLAN_S[] = {{2, NI2_TAB_REDIR_NB_PLAN_S_0}, {4, NI2_TAB_REDIR_NB_PLAN_S_1}, {3, NI2_TAB_REDIR_NB_PLAN_S_2}, {2, NI2_TAB_REDIR_NB_PLAN_S_3}};
constexpr uint8_t NI2_TAB_REDIRECTION_NB_PLAN_S_0[] = {1, 2, 4};  // NI2_REDIRECTION_PLAN_ISDN_S
constexpr uint8_t NI2_TAB_REDIRECTION_NB_PLAN_S_1[] = {1, 3, 6};  // NI2_REDIRECTION_PLAN_PRIVATE_S
constexpr ns_tabx_sub NI2_TAB_REDIRECTION_NB_PLAN_S[] = {{3, NI2_TAB_REDIRECTION_NB_PLAN_S_0}, {3, NI2_TAB_REDIRECTION_NB_PLAN_S_1}};
constexpr uint8_t NI2_TAB_CALLING_PRES_S_0[] = {0, 0, 1, 2, 3};  // NI2_CALLING_PRES_ALLOWED_S
constexpr uint8_t NI2_TAB_CALLING_PRES_S_1[] = {1, 0, 1, 2, 3};  // NI2_CALLING_PRES_RESTRICTED_S
constexpr uint8_t NI2_TAB_CALLING_PRES_S_2[] = {2, 3};  // NI2_CALLING_PRES_NOT_AVAIL_S
constexpr ns_tabx_sub NI2_TAB_CALLING_PRES_S[] = {{5, NI2_TAB_CALLING_PRES_S_0}, {5, NI2_TAB_CALLING_PRES_S_1}, {2, NI2_TAB_CALLING_PRES_S_2}};

} // namespace

extern "C" {

const ns_tabl_row NI2_TAB_TABL[NI2_SIZE_TAB_TABL] = {
    {0, 0, nullptr},
    {1, 2, NI2_ASSIGN_S},
    {2, 2, NI2_BAND_S},
    {3, 2, NI2_BC_PROTOCOL_ID_1_S},
    {4, 2, NI2_BC_PROTOCOL_ID_2_S},
    {5, 8, NI2_C_C_S},
    {6, 4, NI2_C_C_NET_S},
    {7, 15, NI2_CALL_STATE_VAL_S},
    {8, 3, NI2_CALLED_NB_PLAN_S},
    {9, 3, NI2_CALLING_NB_PLAN_S},
    {10, 4, NI2_CALLING_NB_PRES_S},
    {11, 3, NI2_CAUSE_CODING_STD_S},
    {12, 2, NI2_CHAN_PREF_EXCL_S},
    {13, 2, NI2_CHAN_INT_S},
    {14, 4, NI2_CODING_STD_S},
    {15, 2, NI2_D_CHAN_S},
    {16, 4, NI2_DATA_BIT_S},
    {17, 2, NI2_DUPLEX_S},
    {18, 2, NI2_FLOW_CONTROL_RX_S},
    {19, 2, NI2_FLOW_CONTROL_TX_S},
    {20, 2, NI2_HEADER_S},
    {21, 2, NI2_INFO_IND_S},
    {22, 4, NI2_INFO_TYPE_S},
    {23, 2, NI2_INT_TYPE_S},
    {24, 4, NI2_INTER_RATE_S},
    {25, 2, NI2_INTERPRETER_S},
    {26, 2, NI2_LLI_S},
    {27, 8, NI2_LOCATION_S},
    {28, 14, NI2_MODEM_S},
    {29, 2, NI2_MULTI_FRAME_S},
    {30, 2, NI2_NEGOTIATION_S},
    {31, 2, NI2_NIC_RX_S},
    {32, 2, NI2_NIC_TX_S},
    {33, 11, NI2_NOTIF_IND_DESCR_S},
    {34, 2, NI2_OP_MODE_S},
    {35, 2, NI2_OUT_BAND_NEG_S},
    {36, 5, NI2_PARITY_S},
    {37, 5, NI2_PROGRESS_IND_DESCR_S},
    {38, 9, NI2_PROTOCOL_ID_LLC_1_S},
    {39, 10, NI2_PROTOCOL_ID_LLC_2_S},
    {40, 6, NI2_PROTOCOL_ID_LLC_3_S},
    {41, 6, NI2_REASON_REDIR_S},
    {42, 4, NI2_REDIR_NB_PLAN_S},
    {43, 18, NI2_SIGNAL_VAL_S},
    {44, 4, NI2_STATUS_IND_S},
    {45, 4, NI2_STOP_BIT_S},
    {46, 4, NI2_STRUCTURE_S},
    {47, 2, NI2_SUB_ADD_IND_S},
    {48, 2, NI2_SUB_ADD_TYPE_S},
    {49, 2, NI2_SYN_ASYN_S},
    {50, 14, NI2_TELESERVICE_CCITT_S},
    {51, 2, NI2_TELESERVICE_EXT_S},
    {52, 3, NI2_TRANSIT_NET_PLAN_S},
    {53, 2, NI2_TRANSIT_NET_TYPE_S},
    {54, 3, NI2_TRF_CAP_BC_S},
    {55, 6, NI2_TRF_CAP_LLC_S},
    {56, 2, NI2_TRF_MODE_S},
    {57, 2, NI2_TYPE_ACCSS_S},
    {58, 27, NI2_USER_RATE_S},
    {59, 23, NI2_T_MULTIPLIER_S},
    {60, 4, NI2_BC_TRF_RATE_S},
    {61, 5, NI2_C_V_NORMAL_EVENT_0_NAT_S},
    {62, 28, NI2_CHAN_INT_VAL_S},
    {63, 2, NI2_NB_MAP_S},
    {64, 4, NI2_FAC_CODE_S},
    {65, 3, NI2_RESTART_IND_CLASS_S},
    {66, 7, NI2_UUI_PROTOCOL_DISCR_S},
    {67, 2, NI2_REDIRECTION_NB_PLAN_S},
};

const ns_tabx_row NI2_TAB_TABX[NI2_SIZE_TAB_TABX] = {
    {0, 0, nullptr},
    {1, 8, NI2_TAB_C_V_CCITT_S},
    {2, 3, NI2_TAB_C_V_NET_S},
    {3, 2, NI2_TAB_BC_TRF_RATE_S},
    {4, 2, NI2_TAB_TRF_RATE_S},
    {5, 2, NI2_TAB_CHAN_SEL_S},
    {6, 3, NI2_TAB_CALLED_NB_PLAN_S},
    {7, 3, NI2_TAB_CALLING_NB_PLAN_S},
    {8, 4, NI2_TAB_REDIR_NB_PLAN_S},
    {9, 2, NI2_TAB_REDIRECTION_NB_PLAN_S},
    {10, 3, NI2_TAB_CALLING_PRES_S},
};

} // extern "C"
