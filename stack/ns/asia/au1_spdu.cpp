// Generated from the Australian variant's tables; edit the tables, not by hand.
#include "stack/ns/asia/au1_tables.h"

namespace {

constexpr ns_ie_row AU1_ALERT_IE[] = {
    {0x18, 0, 3, 0, 'C', 2, 5, 1},  // channel identification
    {0x1E, 0, 0, 3, 'O', 2, 5, 1},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row AU1_CALL_PROC_IE[] = {
    {0x18, 0, 3, 3, 'C', 2, 5, 1},  // channel identification
    {0x1E, 0, 3, 3, 'O', 2, 5, 1},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row AU1_CONN_IE[] = {
    {0x18, 0, 3, 0, 'C', 2, 5, 1},  // channel identification
    {0x1E, 0, 3, 3, 'O', 2, 5, 1},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row AU1_CONN_ACK_IE[] = {
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row AU1_PROGRESS_IE[] = {
    {0x08, 0, 0, 3, 'O', 4, 32, 1},  // cause
    {0x1E, 0, 0, 3, 'M', 4, 4, 1},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x28, 0, 3, 0, 'M', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row AU1_SETUP_IE[] = {
    {0x04, 0, 3, 3, 'M', 4, 13, 1},  // bearer capability
    {0x18, 0, 0, 3, 'M', 2, 5, 1},  // channel identification
    {0x18, 0, 3, 0, 'O', 2, 5, 1},  // channel identification
    {0x1E, 0, 3, 3, 'O', 2, 5, 1},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x2C, 0, 3, 0, 'O', 2, 34, 1},  // keypad facility
    {0x6C, 0, 3, 3, 'O', 2, 24, 1},  // calling party number
    {0x6D, 0, 3, 3, 'O', 2, 23, 1},  // calling party subaddress
    {0x70, 0, 3, 3, 'O', 2, 23, 1},  // called party number
    {0x71, 0, 3, 3, 'O', 2, 23, 1},  // called party subaddress
    {0x7C, 0, 3, 3, 'O', 2, 13, 1},  // low layer compatibility
    {0x7D, 0, 3, 3, 'O', 2, 4, 1},  // high layer compatibility
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row AU1_SETUP_ACK_IE[] = {
    {0x18, 0, 0, 3, 'M', 2, 255, 1},  // channel identification
    {0x1E, 0, 0, 3, 'O', 2, 4, 1},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row AU1_DISC_IE[] = {
    {0x08, 0, 3, 3, 'M', 4, 32, 1},  // cause
    {0x1E, 0, 0, 3, 'O', 2, 4, 1},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row AU1_REL_IE[] = {
    {0x08, 0, 3, 3, 'C', 4, 32, 1},  // cause
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row AU1_REL_COM_IE[] = {
    {0x08, 0, 3, 3, 'C', 4, 32, 1},  // cause
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row AU1_INFO_IE[] = {
    {0x28, 0, 0, 3, 'C', 2, 34, 1},  // display
    {0x2C, 0, 3, 0, 'O', 2, 34, 1},  // keypad facility
    {0x70, 0, 0, 3, 'C', 2, 23, 1},  // called party number
    {0x70, 0, 3, 0, 'O', 2, 23, 1},  // called party number
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row AU1_STATUS_ENQ_IE[] = {
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row AU1_STATUS_IE[] = {
    {0x08, 0, 3, 3, 'M', 4, 32, 1},  // cause
    {0x14, 0, 3, 3, 'M', 3, 3, 1},  // call state
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row AU1_RESTART_IE[] = {
    {0x18, 0, 3, 3, 'C', 2, 255, 5},  // channel identification
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x79, 0, 3, 3, 'M', 3, 3, 1},  // restart indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row AU1_RESTART_ACK_IE[] = {
    {0x18, 0, 3, 3, 'C', 2, 255, 5},  // channel identification
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x79, 0, 3, 3, 'M', 3, 3, 1},  // restart indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};

} // namespace

extern "C" {

const ns_tab_spdu_row AU1_TAB_SPDU[AU1_MX_SIZE_SPDU] = {
    {0x01, 'a', 3, 3, 3, AU1_ALERT_IE, nullptr},  // ALERTING
    {0x02, 'b', 3, 3, 3, AU1_CALL_PROC_IE, nullptr},  // CALL PROCEEDING
    {0x07, 'c', 3, 3, 3, AU1_CONN_IE, nullptr},  // CONNECT
    {0x0F, 'd', 3, 3, 3, AU1_CONN_ACK_IE, nullptr},  // CONNECT ACKNOWLEDGE
    {0x03, '*', 0, 3, 3, AU1_PROGRESS_IE, nullptr},  // PROGRESS
    {0x05, 'e', 3, 3, 3, AU1_SETUP_IE, nullptr},  // SETUP
    {0x0D, 'f', 0, 3, 3, AU1_SETUP_ACK_IE, nullptr},  // SETUP ACKNOWLEDGE
    {0x45, 'q', 3, 3, 3, AU1_DISC_IE, nullptr},  // DISCONNECT
    {0x4D, 'r', 3, 3, 3, AU1_REL_IE, nullptr},  // RELEASE
    {0x5A, 's', 3, 3, 3, AU1_REL_COM_IE, nullptr},  // RELEASE COMPLETE
    {0x7B, 'o', 3, 3, 3, AU1_INFO_IE, nullptr},  // INFORMATION
    {0x75, '/', 3, 3, 3, AU1_STATUS_ENQ_IE, nullptr},  // STATUS ENQUIRY
    {0x7D, '%', 3, 3, 3, AU1_STATUS_IE, nullptr},  // STATUS
    {0x46, '+', 3, 3, 3, AU1_RESTART_IE, nullptr},  // RESTART
    {0x4E, '-', 3, 3, 3, AU1_RESTART_ACK_IE, nullptr},  // RESTART ACKNOWLEDGE
};

const uint8_t AU1_SPDU_PARAM[NS_SPDU_PARAM_SIZE] = {8, 1, 1, 1, 2, 2, 2, 1, 1, 0, 1, 1, 0, 0, 1, 0};
const uint8_t AU1_NET_PROC_PARAM[NS_NET_PROC_PARAM_SIZE] = {0, 0, 0, 1};

} // extern "C"
