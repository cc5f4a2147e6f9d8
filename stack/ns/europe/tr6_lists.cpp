// Generated from the 1TR6 variant's tables; edit the tables, not by hand.
#include "stack/ns/europe/tr6_tables.h"

namespace {

constexpr uint8_t C_C_TR6_S[] = {0, 1, 2, 3, 5, 7};
constexpr uint8_t CHAN_PREF_EXCL_TR6_S[] = {0, 1};
constexpr uint8_t INT_TYPE_TR6_S[] = {0, 1};
constexpr uint8_t CHAN_NUMBER_TR6_S[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
constexpr uint8_t SPF_FAC_CODE_TR6_S[] = {1, 2, 3, 14, 15, 16, 17, 18, 19, 20, 21, 23, 26, 27, 30, 29, 31, 35, 36};
constexpr uint8_t LOCATION_TR6_S[] = {5, 4, 15};
constexpr uint8_t CONN_NB_TYPE_TR6_S[] = {0, 1, 2};
constexpr uint8_t CONN_NB_PLAN_TR6_S[] = {0, 1};
constexpr uint8_t CONGESTION_TYPE_TR6_S[] = {2, 3, 4, 5};
constexpr uint8_t SPF_FAC_B_CHAN_TR6_S[] = {1, 2};
constexpr uint8_t SERVICE_IND_TR6_S[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 13, 14, 15, 16};
constexpr uint8_t FAC_STAT_INFO_TR6_S[] = {1, 2, 3, 21, 22, 23};
constexpr uint8_t CALLED_STATUS_TR6_S[] = {1, 2};
constexpr uint8_t RQ_IN_FLAG_TR6_S[] = {1, 0};
constexpr uint8_t ADD_ATTRIB_TR6_S[] = {0, 1, 2, 3};
constexpr uint8_t ADD_INFO_SYN_ASYN_TR6_S[] = {2, 3};
constexpr uint8_t ADD_INFO_PROTOCOL_ID_1_TR6_S[] = {2, 3};
constexpr uint8_t ADD_INFO_STOP_BIT_TR6_S[] = {0, 1};
constexpr uint8_t ADD_INFO_DATA_BIT_TR6_S[] = {0, 1};
constexpr uint8_t ADD_INFO_PARITY_TR6_S[] = {0, 1};
constexpr uint8_t ADD_INFO_USER_RATE_SYN_TR6_S[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15};
constexpr uint8_t ADD_INFO_USER_RATE_ASYN_TR6_S[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr uint8_t DIGIT_TR6_S[] = {48, 49, 50, 51, 52, 53, 54, 55, 56, 57};
constexpr uint8_t CONGEST_LEVEL_TR6_S[] = {0, 15};

constexpr uint8_t TAB_C_V_TR6_S_0[] = {0, 1, 3, 7, 8, 10, 0, 15};  // C_V_000_TR6_S
constexpr uint8_t TAB_C_V_TR6_S_1[] = {1, 0, 1};  // C_V_001_TR6_S
constexpr uint8_t TAB_C_V_TR6_S_2[] = {2, 0, 1, 2, 3};  // C_V_010_TR6_S
constexpr uint8_t TAB_C_V_TR6_S_3[] = {3, 5, 8, 9, 10, 11, 13, 14};  // C_V_011_TR6_S
constexpr uint8_t TAB_C_V_TR6_S_4[] = {5, 8, 10};  // C_V_101_TR6_S
constexpr uint8_t TAB_C_V_TR6_S_5[] = {7, 0, 1, 2, 3, 4};  // C_V_111_TR6_S
constexpr ns_tabx_sub TAB_C_V_TR6_S[] = {{8, TAB_C_V_TR6_S_0}, {3, TAB_C_V_TR6_S_1}, {5, TAB_C_V_TR6_S_2}, {8, TAB_C_V_TR6_S_3}, {3, TAB_C_V_TR6_S_4}, {6, TAB_C_V_TR6_S_5}};
constexpr uint8_t TAB_CHAN_SEL_TR6_S_0[] = {0, 0, 1, 2, 3};  // CHAN_SEL_BRI_TR6_S
constexpr uint8_t TAB_CHAN_SEL_TR6_S_1[] = {1, 0, 1, 3};  // CHAN_SEL_PRI_TR6_S
constexpr ns_tabx_sub TAB_CHAN_SEL_TR6_S[] = {{5, TAB_CHAN_SEL_TR6_S_0}, {4, TAB_CHAN_SEL_TR6_S_1}};
constexpr uint8_t TAB_ADD_INFO_TR6_S_0[] = {1, 1, 2, 3};  // ADD_INFO_FERNSPRECHEN_TR6_S
constexpr uint8_t TAB_ADD_INFO_TR6_S_1[] = {2, 1, 2, 3, 4};  // ADD_INFO_A_B_TR6_S
constexpr uint8_t TAB_ADD_INFO_TR6_S_2[] = {3, 4, 5, 6, 12};  // ADD_INFO_X21_TR6_S
constexpr uint8_t TAB_ADD_INFO_TR6_S_3[] = {4, 0};  // ADD_INFO_TELEFAX_G4_TR6_S
constexpr uint8_t TAB_ADD_INFO_TR6_S_4[] = {5, 0};  // ADD_INFO_BTX_64_TR6_S
constexpr uint8_t TAB_ADD_INFO_TR6_S_5[] = {8, 1, 2, 3, 4, 5, 6};  // ADD_INFO_X25_TR6_S
constexpr uint8_t TAB_ADD_INFO_TR6_S_6[] = {9, 0};  // ADD_INFO_TELETEX_TR6_S
constexpr uint8_t TAB_ADD_INFO_TR6_S_7[] = {10, 0};  // ADD_INFO_MIXED_MODE_TR6_S
constexpr uint8_t TAB_ADD_INFO_TR6_S_8[] = {13, 0};  // ADD_INFO_REMOTE_CONTROL_TR6_S
constexpr uint8_t TAB_ADD_INFO_TR6_S_9[] = {14, 0};  // ADD_INFO_GRAFIKTELEFON_TR6_S
constexpr uint8_t TAB_ADD_INFO_TR6_S_10[] = {15, 0};  // ADD_INFO_BTX_TR6_S
constexpr uint8_t TAB_ADD_INFO_TR6_S_11[] = {16, 1, 2, 3};  // ADD_INFO_BILDTELEFON_TR6_S
constexpr uint8_t TAB_ADD_INFO_TR6_S_12[] = {7, 0};  // ADD_INFO_DATA_TRANSFER_64_TR6_S
constexpr ns_tabx_sub TAB_ADD_INFO_TR6_S[] = {{4, TAB_ADD_INFO_TR6_S_0}, {5, TAB_ADD_INFO_TR6_S_1}, {5, TAB_ADD_INFO_TR6_S_2}, {2, TAB_ADD_INFO_TR6_S_3}, {2, TAB_ADD_INFO_TR6_S_4}, {7, TAB_ADD_INFO_TR6_S_5}, {2, TAB_ADD_INFO_TR6_S_6}, {2, TAB_ADD_INFO_TR6_S_7}, {2, TAB_ADD_INFO_TR6_S_8}, {2, TAB_ADD_INFO_TR6_S_9}, {2, TAB_ADD_INFO_TR6_S_10}, {4, TAB_ADD_INFO_TR6_S_11}, {2, TAB_ADD_INFO_TR6_S_12}};

} // namespace

extern "C" {

const ns_tabl_row TR6_TAB_TABL[TR6_SIZE_TAB_TABL] = {
    {0, 0, nullptr},
    {1, 6, C_C_TR6_S},
    {2, 2, CHAN_PREF_EXCL_TR6_S},
    {3, 2, INT_TYPE_TR6_S},
    {4, 30, CHAN_NUMBER_TR6_S},
    {5, 19, SPF_FAC_CODE_TR6_S},
    {6, 3, LOCATION_TR6_S},
    {7, 3, CONN_NB_TYPE_TR6_S},
    {8, 2, CONN_NB_PLAN_TR6_S},
    {9, 4, CONGESTION_TYPE_TR6_S},
    {10, 2, SPF_FAC_B_CHAN_TR6_S},
    {11, 14, SERVICE_IND_TR6_S},
    {12, 6, FAC_STAT_INFO_TR6_S},
    {13, 2, CALLED_STATUS_TR6_S},
    {14, 2, RQ_IN_FLAG_TR6_S},
    {15, 4, ADD_ATTRIB_TR6_S},
    {16, 2, ADD_INFO_SYN_ASYN_TR6_S},
    {17, 2, ADD_INFO_PROTOCOL_ID_1_TR6_S},
    {18, 2, ADD_INFO_STOP_BIT_TR6_S},
    {19, 2, ADD_INFO_DATA_BIT_TR6_S},
    {20, 2, ADD_INFO_PARITY_TR6_S},
    {21, 11, ADD_INFO_USER_RATE_SYN_TR6_S},
    {22, 8, ADD_INFO_USER_RATE_ASYN_TR6_S},
    {23, 10, DIGIT_TR6_S},
    {24, 2, CONGEST_LEVEL_TR6_S},
};

const ns_tabx_row TR6_TAB_TABX[TR6_SIZE_TAB_TABX] = {
    {0, 0, nullptr},
    {1, 6, TAB_C_V_TR6_S},
    {2, 2, TAB_CHAN_SEL_TR6_S},
    {3, 13, TAB_ADD_INFO_TR6_S},
};

} // extern "C"
