// Generated from the BT ISDN2 variant's tables; edit the tables, not by hand.
#include "stack/ns/europe/bt2_tables.h"

namespace {

constexpr uint8_t BT2_C_C_S[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr uint8_t BT2_CALLING_NB_PLAN_S[] = {0, 1, 3, 4, 8, 9, 15};
constexpr uint8_t BT2_CALLING_NB_PRES_S[] = {0, 1, 2, 3};
constexpr uint8_t BT2_CHAN_PREF_EXCL_S[] = {0, 1};
constexpr uint8_t BT2_CHAN_NUMBER_S[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr uint8_t BT2_CHAN_TYPE_S[] = {3, 6, 8, 9};
constexpr uint8_t BT2_CODING_STD_S[] = {0, 1, 2, 3};
constexpr uint8_t BT2_DATA_BIT_S[] = {0, 1, 2, 3};
constexpr uint8_t BT2_DUPLEX_S[] = {1, 0};
constexpr uint8_t BT2_INT_TYPE_S[] = {0, 1};
constexpr uint8_t BT2_MODEM_S[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr uint8_t BT2_NIC_S[] = {0, 3};
constexpr uint8_t BT2_NOTIF_IND_DESCR_S[] = {0, 1};
constexpr uint8_t BT2_PARITY_S[] = {0, 2, 3, 4, 5};
constexpr uint8_t BT2_PROGRESS_DESCRIPTION_S[] = {1, 2, 3, 4, 8};
constexpr uint8_t BT2_PROGRESS_LOCATION_S[] = {0, 1, 2, 4, 5, 7, 10};
constexpr uint8_t BT2_PROTOCOL_ID_1_S[] = {0, 1, 2, 3, 7, 9};
constexpr uint8_t BT2_PROTOCOL_ID_2_S[] = {6};
constexpr uint8_t BT2_PROTOCOL_ID_3_S[] = {6};
constexpr uint8_t BT2_SCREEN_IND_S[] = {0, 1, 3};
constexpr uint8_t BT2_STOP_BIT_S[] = {0, 1, 2, 3};
constexpr uint8_t BT2_SYN_ASYN_S[] = {0, 1};
constexpr uint8_t BT2_TELESERVICE_CCITT_S[] = {1, 4, 17, 33, 49, 50};
constexpr uint8_t BT2_TRF_CAP_S[] = {0, 8, 16};
constexpr uint8_t BT2_C_LOCATION_S[] = {0, 2};
constexpr uint8_t BT2_TRF_MODE_S[] = {0, 2};
constexpr uint8_t BT2_CALLED_NB_PLAN_S[] = {0, 1, 3, 4, 8, 9, 15};
constexpr uint8_t BT2_CALLED_NB_TYPE_S[] = {0, 1, 2, 3, 4, 6, 7};
constexpr uint8_t BT2_CALLING_NB_TYPE_S[] = {0, 1, 2, 3, 4, 7};
constexpr uint8_t BT2_SUB_ADD_IND_S[] = {1, 0};
constexpr uint8_t BT2_SUB_ADD_TYPE_S[] = {0, 2};

constexpr uint8_t BT2_TAB_C_V_S_0[] = {0, 1, 2, 3, 4, 7};  // BT2_C_V_NORMAL_EVENT_0_S
constexpr uint8_t BT2_TAB_C_V_S_1[] = {1, 0, 1, 2, 3, 5, 6, 5, 11, 13, 14, 15};  // BT2_C_V_NORMAL_EVENT_S
constexpr uint8_t BT2_TAB_C_V_S_2[] = {2, 2, 6, 9, 10, 11, 12, 15};  // BT2_C_V_RESOURCE_UNAVAILABLE_S
constexpr uint8_t BT2_TAB_C_V_S_3[] = {3, 1, 2, 9, 10, 15};  // BT2_C_V_SERVICE_NOT_AVAILABLE_S
constexpr uint8_t BT2_TAB_C_V_S_4[] = {4, 1, 2, 5, 6, 15};  // BT2_C_V_SERVICE_NOT_IMPLEMENTED_S
constexpr uint8_t BT2_TAB_C_V_S_5[] = {5, 1, 2, 3, 4, 8, 10, 11, 15};  // BT2_C_V_INVALID_MESSAGE_S
constexpr uint8_t BT2_TAB_C_V_S_6[] = {6, 0, 1, 2, 3, 4, 5, 6, 15};  // BT2_C_V_PROTOCOL_ERROR_S
constexpr uint8_t BT2_TAB_C_V_S_7[] = {7, 15};  // BT2_C_V_INTERWORKING_S
constexpr ns_tabx_sub BT2_TAB_C_V_S[] = {{6, BT2_TAB_C_V_S_0}, {12, BT2_TAB_C_V_S_1}, {8, BT2_TAB_C_V_S_2}, {6, BT2_TAB_C_V_S_3}, {6, BT2_TAB_C_V_S_4}, {9, BT2_TAB_C_V_S_5}, {9, BT2_TAB_C_V_S_6}, {2, BT2_TAB_C_V_S_7}};
constexpr uint8_t BT2_TAB_CHAN_SEL_S_0[] = {0, 1, 2, 3};  // BT2_CHAN_SEL_BRI_S
constexpr uint8_t BT2_TAB_CHAN_SEL_S_1[] = {1, 1, 3};  // BT2_CHAN_SEL_PRI_S
constexpr ns_tabx_sub BT2_TAB_CHAN_SEL_S[] = {{4, BT2_TAB_CHAN_SEL_S_0}, {3, BT2_TAB_CHAN_SEL_S_1}};
constexpr uint8_t BT2_TAB_USER_RATE_S_0[] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 23, 24, 25, 26, 27, 28, 29, 30, 31};  // BT2_USER_RATE_SYN_S
constexpr uint8_t BT2_TAB_USER_RATE_S_1[] = {1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15};  // BT2_USER_RATE_ASYN_S
constexpr ns_tabx_sub BT2_TAB_USER_RATE_S[] = {{25, BT2_TAB_USER_RATE_S_0}, {16, BT2_TAB_USER_RATE_S_1}};
constexpr uint8_t BT2_TAB_CALL_STATE_S_0[] = {0, 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 15, 17, 19};  // BT2_CALL_STATE_CCITT_S
constexpr ns_tabx_sub BT2_TAB_CALL_STATE_S[] = {{16, BT2_TAB_CALL_STATE_S_0}};
constexpr uint8_t BT2_TAB_TRF_RATE_S_0[] = {0, 16, 17, 19, 21, 23};  // BT2_TRF_RATE_CIRCUIT_S
constexpr uint8_t BT2_TAB_TRF_RATE_S_1[] = {2, 0};  // BT2_TRF_RATE_PACKET_S
constexpr ns_tabx_sub BT2_TAB_TRF_RATE_S[] = {{6, BT2_TAB_TRF_RATE_S_0}, {2, BT2_TAB_TRF_RATE_S_1}};

} // namespace

extern "C" {

const ns_tabl_row BT2_TAB_TABL[BT2_SIZE_TAB_TABL] = {
    {0, 0, nullptr},
    {1, 8, BT2_C_C_S},
    {2, 7, BT2_CALLING_NB_PLAN_S},
    {3, 4, BT2_CALLING_NB_PRES_S},
    {4, 2, BT2_CHAN_PREF_EXCL_S},
    {5, 30, BT2_CHAN_NUMBER_S},
    {6, 4, BT2_CHAN_TYPE_S},
    {7, 4, BT2_CODING_STD_S},
    {8, 4, BT2_DATA_BIT_S},
    {9, 2, BT2_DUPLEX_S},
    {10, 2, BT2_INT_TYPE_S},
    {11, 13, BT2_MODEM_S},
    {12, 2, BT2_NIC_S},
    {13, 2, BT2_NOTIF_IND_DESCR_S},
    {14, 5, BT2_PARITY_S},
    {15, 5, BT2_PROGRESS_DESCRIPTION_S},
    {16, 7, BT2_PROGRESS_LOCATION_S},
    {17, 6, BT2_PROTOCOL_ID_1_S},
    {18, 1, BT2_PROTOCOL_ID_2_S},
    {19, 1, BT2_PROTOCOL_ID_3_S},
    {20, 3, BT2_SCREEN_IND_S},
    {21, 4, BT2_STOP_BIT_S},
    {22, 2, BT2_SYN_ASYN_S},
    {23, 6, BT2_TELESERVICE_CCITT_S},
    {24, 3, BT2_TRF_CAP_S},
    {25, 2, BT2_C_LOCATION_S},
    {26, 2, BT2_TRF_MODE_S},
    {27, 7, BT2_CALLED_NB_PLAN_S},
    {28, 7, BT2_CALLED_NB_TYPE_S},
    {29, 6, BT2_CALLING_NB_TYPE_S},
    {30, 2, BT2_SUB_ADD_IND_S},
    {31, 2, BT2_SUB_ADD_TYPE_S},
};

const ns_tabx_row BT2_TAB_TABX[BT2_SIZE_TAB_TABX] = {
    {0, 0, nullptr},
    {1, 8, BT2_TAB_C_V_S},
    {2, 2, BT2_TAB_CHAN_SEL_S},
    {3, 2, BT2_TAB_USER_RATE_S},
    {4, 1, BT2_TAB_CALL_STATE_S},
    {5, 2, BT2_TAB_TRF_RATE_S},
};

} // extern "C"
