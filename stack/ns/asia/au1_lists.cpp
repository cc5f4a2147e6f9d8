// Generated from the Australian variant's tables; edit the tables, not by hand.
#include "stack/ns/asia/au1_tables.h"

namespace {

constexpr uint8_t AU1_ASSIGN_S[] = {0, 1};
constexpr uint8_t AU1_C_C_S[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr uint8_t AU1_CALL_STATE_VAL_S[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 19};
constexpr uint8_t AU1_CALLED_NB_TYPE_S[] = {0, 1, 2, 4};
constexpr uint8_t AU1_CALLING_NB_PRES_S[] = {0, 1, 2, 3};
constexpr uint8_t AU1_CALLING_NB_TYPE_S[] = {0, 1, 2, 4};
constexpr uint8_t AU1_CHAN_NUMBER_S[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
constexpr uint8_t AU1_CHAN_PREF_EXCL_S[] = {0, 1};
constexpr uint8_t AU1_CHAN_TYPE_S[] = {3, 6, 8, 9};
constexpr uint8_t AU1_CODING_STD_S[] = {0, 1, 2, 3};
constexpr uint8_t AU1_D_CHAN_S[] = {1, 0};
constexpr uint8_t AU1_DATA_BIT_S[] = {0, 1, 2, 3};
constexpr uint8_t AU1_DUPLEX_S[] = {0, 1};
constexpr uint8_t AU1_FLOW_CONTROL_RX_S[] = {1, 0};
constexpr uint8_t AU1_FLOW_CONTROL_TX_S[] = {0, 1};
constexpr uint8_t AU1_HEADER_S[] = {0, 1};
constexpr uint8_t AU1_INT_TYPE_S[] = {0, 1};
constexpr uint8_t AU1_INTER_RATE_S[] = {0, 1, 2, 3};
constexpr uint8_t AU1_LLI_S[] = {0, 1};
constexpr uint8_t AU1_LOCATION_S[] = {0, 1, 2, 4};
constexpr uint8_t AU1_MODEM_S[] = {0, 4, 5, 2, 1, 3};
constexpr uint8_t AU1_MULTI_FRAME_S[] = {0, 1};
constexpr uint8_t AU1_NEGOTIATION_S[] = {1, 0};
constexpr uint8_t AU1_NIC_RX_S[] = {1, 0};
constexpr uint8_t AU1_NIC_TX_S[] = {1, 0};
constexpr uint8_t AU1_OP_MODE_S[] = {0, 1};
constexpr uint8_t AU1_PARITY_S[] = {0, 2, 3, 4, 5};
constexpr uint8_t AU1_PROGRESS_DESCRIPTION_S[] = {1, 2, 3, 8};
constexpr uint8_t AU1_PROGRESS_LOCATION_S[] = {0, 1, 2, 4};
constexpr uint8_t AU1_PROTOCOL_ID_LLC_1_S[] = {1, 2, 3, 4, 5, 7, 8, 9};
constexpr uint8_t AU1_PROTOCOL_ID_LLC_2_S[] = {1, 2, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr uint8_t AU1_PROTOCOL_ID_LLC_3_S[] = {2, 6, 7, 8, 9, 10};
constexpr uint8_t AU1_SCREEN_IND_S[] = {1, 3};
constexpr uint8_t AU1_STOP_BIT_S[] = {0, 1, 2, 3};
constexpr uint8_t AU1_STRUCTURE_S[] = {0, 1, 4, 7};
constexpr uint8_t AU1_SUB_ADD_IND_S[] = {1, 0};
constexpr uint8_t AU1_SUB_ADD_TYPE_S[] = {0, 2};
constexpr uint8_t AU1_SYN_ASYN_S[] = {0, 1};
constexpr uint8_t AU1_TELESERVICE_CCITT_S[] = {1, 4, 33, 36, 40, 49, 50, 53, 56, 65};
constexpr uint8_t AU1_TRF_CAP_BC_S[] = {0, 8, 9, 16};
constexpr uint8_t AU1_TRF_CAP_LLC_S[] = {0, 8, 9, 16, 17};
constexpr uint8_t AU1_TRF_MODE_S[] = {0, 2};
constexpr uint8_t AU1_USER_RATE_S[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr uint8_t AU1_PROTOCOL_ID_BC_1_S[] = {1, 3};
constexpr uint8_t AU1_RESTART_IND_CLASS_S[] = {0, 6, 7};

constexpr uint8_t AU1_TAB_C_V_S_0[] = {0, 1, 6};  // AU1_C_V_NORMAL_EVENT_0_S
constexpr uint8_t AU1_TAB_C_V_S_1[] = {1, 0, 1, 2, 5, 6, 10, 11, 12, 14, 15};  // AU1_C_V_NORMAL_EVENT_S
constexpr uint8_t AU1_TAB_C_V_S_2[] = {2, 2, 6, 9, 10, 11, 12, 15};  // AU1_C_V_RESOURCE_UNAVAILABLE_S
constexpr uint8_t AU1_TAB_C_V_S_3[] = {3, 9, 10, 15};  // AU1_C_V_SERVICE_NOT_AVAILABLE_S
constexpr uint8_t AU1_TAB_C_V_S_4[] = {4, 1, 2, 6, 15};  // AU1_C_V_SERVICE_NOT_IMPLEMENTED_S
constexpr uint8_t AU1_TAB_C_V_S_5[] = {5, 1, 2, 8, 15};  // AU1_C_V_INVALID_MESSAGE_S
constexpr uint8_t AU1_TAB_C_V_S_6[] = {6, 0, 1, 3, 4, 5, 6, 15};  // AU1_C_V_PROTOCOL_ERROR_S
constexpr uint8_t AU1_TAB_C_V_S_7[] = {7, 15};  // AU1_C_V_INTERWORKING_S
constexpr ns_tabx_sub AU1_TAB_C_V_S[] = {{3, AU1_TAB_C_V_S_0}, {11, AU1_TAB_C_V_S_1}, {8, AU1_TAB_C_V_S_2}, {4, AU1_TAB_C_V_S_3}, {5, AU1_TAB_C_V_S_4}, {5, AU1_TAB_C_V_S_5}, {8, AU1_TAB_C_V_S_6}, {2, AU1_TAB_C_V_S_7}};
constexpr uint8_t AU1_TAB_CHAN_SEL_S_0[] = {0, 0, 1, 2, 3};  // AU1_CHAN_SEL_BRI_S
constexpr uint8_t AU1_TAB_CHAN_SEL_S_1[] = {1, 1};  // AU1_CHAN_SEL_PRI_S
constexpr ns_tabx_sub AU1_TAB_CHAN_SEL_S[] = {{5, AU1_TAB_CHAN_SEL_S_0}, {2, AU1_TAB_CHAN_SEL_S_1}};
constexpr uint8_t AU1_TAB_TRF_RATE_S_0[] = {0, 16};  // AU1_TRF_RATE_CIRCUIT_S
constexpr uint8_t AU1_TAB_TRF_RATE_S_1[] = {2, 0};  // AU1_TRF_RATE_PACKET_S
constexpr ns_tabx_sub AU1_TAB_TRF_RATE_S[] = {{2, AU1_TAB_TRF_RATE_S_0}, {2, AU1_TAB_TRF_RATE_S_1}};

} // namespace

extern "C" {

const ns_tabl_row AU1_TAB_TABL[AU1_SIZE_TAB_TABL] = {
    {0, 0, nullptr},
    {1, 2, AU1_ASSIGN_S},
    {2, 8, AU1_C_C_S},
    {3, 13, AU1_CALL_STATE_VAL_S},
    {4, 4, AU1_CALLED_NB_TYPE_S},
    {5, 4, AU1_CALLING_NB_PRES_S},
    {6, 4, AU1_CALLING_NB_TYPE_S},
    {7, 30, AU1_CHAN_NUMBER_S},
    {8, 2, AU1_CHAN_PREF_EXCL_S},
    {9, 4, AU1_CHAN_TYPE_S},
    {10, 4, AU1_CODING_STD_S},
    {11, 2, AU1_D_CHAN_S},
    {12, 4, AU1_DATA_BIT_S},
    {13, 2, AU1_DUPLEX_S},
    {14, 2, AU1_FLOW_CONTROL_RX_S},
    {15, 2, AU1_FLOW_CONTROL_TX_S},
    {16, 2, AU1_HEADER_S},
    {17, 2, AU1_INT_TYPE_S},
    {18, 4, AU1_INTER_RATE_S},
    {19, 2, AU1_LLI_S},
    {20, 4, AU1_LOCATION_S},
    {21, 6, AU1_MODEM_S},
    {22, 2, AU1_MULTI_FRAME_S},
    {23, 2, AU1_NEGOTIATION_S},
    {24, 2, AU1_NIC_RX_S},
    {25, 2, AU1_NIC_TX_S},
    {26, 2, AU1_OP_MODE_S},
    {27, 5, AU1_PARITY_S},
    {28, 4, AU1_PROGRESS_DESCRIPTION_S},
    {29, 4, AU1_PROGRESS_LOCATION_S},
    {30, 8, AU1_PROTOCOL_ID_LLC_1_S},
    {31, 10, AU1_PROTOCOL_ID_LLC_2_S},
    {32, 6, AU1_PROTOCOL_ID_LLC_3_S},
    {33, 2, AU1_SCREEN_IND_S},
    {34, 4, AU1_STOP_BIT_S},
    {35, 4, AU1_STRUCTURE_S},
    {36, 2, AU1_SUB_ADD_IND_S},
    {37, 2, AU1_SUB_ADD_TYPE_S},
    {38, 2, AU1_SYN_ASYN_S},
    {39, 10, AU1_TELESERVICE_CCITT_S},
    {40, 4, AU1_TRF_CAP_BC_S},
    {41, 5, AU1_TRF_CAP_LLC_S},
    {42, 2, AU1_TRF_MODE_S},
    {43, 26, AU1_USER_RATE_S},
    {44, 2, AU1_PROTOCOL_ID_BC_1_S},
    {45, 3, AU1_RESTART_IND_CLASS_S},
};

const ns_tabx_row AU1_TAB_TABX[AU1_SIZE_TAB_TABX] = {
    {0, 0, nullptr},
    {1, 8, AU1_TAB_C_V_S},
    {2, 2, AU1_TAB_CHAN_SEL_S},
    {3, 2, AU1_TAB_TRF_RATE_S},
};

} // extern "C"
