// Generated from the National ISDN-2 variant's tables; edit the tables, not by hand.
#include "stack/ns/usa/ni2_tables.h"

namespace {

constexpr ns_ie_row ALERT_IE_NI2[] = {
    {0x18, 0, 3, 0, 'C', 3, 8, 1},  // channel identification
    {0x1E, 0, 3, 3, 'C', 4, 4, 1},  // progress indicator
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x2A, 5, 0, 3, 'O', 2, 128, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row CALL_PROC_IE_NI2[] = {
    {0x18, 0, 3, 3, 'C', 3, 8, 1},  // channel identification
    {0x1E, 0, 0, 3, 'O', 4, 4, 1},  // progress indicator
    {0x27, 0, 0, 3, 'O', 3, 3, 1},  // notification indicator
    {0x32, 0, 0, 3, 'O', 3, 3, 1},  // information request
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x39, 0, 0, 3, 'O', 4, 5, 1},  // feature indication
    {0x70, 0, 0, 3, 'O', 3, 35, 1},  // called party number
    {0x71, 0, 0, 3, 'O', 4, 23, 1},  // called party subaddress
    {0x76, 0, 0, 3, 'O', 6, 13, 1},  // redirection number
    {0x2A, 5, 0, 3, 'O', 2, 128, 1},  // display
    {0x76, 6, 0, 3, 'O', 6, 13, 1},  // redirection number (network-specific)
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row PROGRESS_IE_NI2[] = {
    {0x08, 0, 0, 3, 'O', 4, 5, 4},  // cause
    {0x1E, 0, 0, 3, 'M', 4, 4, 2},  // progress indicator
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x7E, 0, 0, 3, 'O', 3, 131, 1},  // user-user
    {0x2A, 5, 0, 3, 'O', 2, 128, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row SETUP_IE_NI2[] = {
    {0x04, 0, 3, 3, 'M', 4, 6, 1},  // bearer capability
    {0x18, 0, 0, 3, 'M', 3, 8, 1},  // channel identification
    {0x18, 0, 3, 0, 'O', 3, 8, 1},  // channel identification
    {0x1E, 0, 0, 3, 'O', 4, 4, 1},  // progress indicator
    {0x20, 0, 3, 3, 'O', 4, 14, 1},  // network-specific facilities
    {0x2C, 0, 3, 0, 'O', 3, 34, 1},  // keypad facility
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x38, 0, 3, 0, 'O', 3, 4, 1},  // feature activation
    {0x3B, 0, 0, 3, 'O', 3, 4, 2},  // endpoint identifier
    {0x6C, 0, 3, 0, 'O', 4, 14, 1},  // calling party number
    {0x6C, 0, 0, 3, 'O', 2, 19, 1},  // calling party number
    {0x6D, 0, 3, 3, 'O', 4, 23, 1},  // calling party subaddress
    {0x70, 0, 3, 3, 'O', 3, 35, 1},  // called party number
    {0x71, 0, 3, 3, 'O', 4, 23, 1},  // called party subaddress
    {0x74, 0, 0, 3, 'O', 4, 20, 1},  // redirecting number
    {0x75, 0, 3, 3, 'O', 3, 23, 1},  // redirecting subaddress
    {0x78, 0, 3, 0, 'O', 4, 8, 1},  // transit network selection
    {0x7C, 0, 3, 3, 'O', 4, 16, 1},  // low layer compatibility
    {0x7D, 0, 3, 3, 'O', 4, 5, 1},  // high layer compatibility
    {0x7E, 0, 3, 3, 'O', 3, 131, 1},  // user-user
    {0x1D, 5, 3, 0, 'O', 3, 3, 1},  // operator system access
    {0x2A, 5, 0, 3, 'O', 2, 128, 1},  // display
    {0x75, 6, 0, 3, 'O', 4, 23, 1},  // redirecting subaddress (network-specific)
    {0x7B, 6, 3, 3, 'O', 3, 4, 1},  // call appearance
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row CONN_IE_NI2[] = {
    {0x18, 0, 3, 0, 'O', 3, 8, 1},  // channel identification
    {0x18, 0, 0, 3, 'C', 3, 8, 1},  // channel identification
    {0x1E, 0, 3, 3, 'O', 4, 4, 1},  // progress indicator
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x39, 0, 0, 3, 'O', 4, 5, 1},  // feature indication
    {0x7E, 0, 0, 3, 'O', 3, 131, 1},  // user-user
    {0x2A, 5, 0, 3, 'O', 2, 128, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row SETUP_ACK_IE_NI2[] = {
    {0x18, 0, 0, 3, 'M', 3, 3, 1},  // channel identification
    {0x1E, 0, 0, 3, 'O', 4, 4, 1},  // progress indicator
    {0x32, 0, 0, 3, 'O', 3, 3, 1},  // information request
    {0x34, 0, 0, 3, 'C', 3, 3, 1},  // signal
    {0x39, 0, 0, 3, 'O', 4, 5, 1},  // feature indication
    {0x2A, 5, 0, 3, 'O', 2, 128, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row CONN_ACK_IE_NI2[] = {
    {0x18, 0, 0, 3, 'C', 3, 8, 1},  // channel identification
    {0x27, 0, 0, 3, 'O', 3, 3, 2},  // notification indicator
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x2A, 5, 0, 3, 'O', 2, 128, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row HOLD_IE_NI2[] = {
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x39, 0, 0, 3, 'O', 4, 5, 1},  // feature indication
    {0x2A, 5, 0, 3, 'O', 2, 128, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row HOLD_ACK_IE_NI2[] = {
    {0x27, 0, 0, 3, 'O', 3, 3, 2},  // notification indicator
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x39, 0, 0, 3, 'O', 4, 5, 1},  // feature indication
    {0x2A, 5, 0, 3, 'O', 2, 128, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row HOLD_REJ_IE_NI2[] = {
    {0x08, 0, 3, 3, 'M', 4, 5, 4},  // cause
    {0x2A, 5, 0, 3, 'O', 2, 255, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RET_IE_NI2[] = {
    {0x18, 0, 3, 0, 'O', 3, 3, 1},  // channel identification
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RET_ACK_IE_NI2[] = {
    {0x18, 0, 0, 3, 'O', 3, 3, 1},  // channel identification
    {0x27, 0, 0, 3, 'O', 3, 3, 2},  // notification indicator
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x39, 0, 0, 3, 'O', 4, 5, 1},  // feature indication
    {0x2A, 5, 0, 3, 'O', 2, 128, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RET_REJ_IE_NI2[] = {
    {0x08, 0, 0, 3, 'M', 4, 5, 4},  // cause
    {0x2A, 5, 0, 3, 'O', 2, 128, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DISC_IE_NI2[] = {
    {0x08, 0, 3, 3, 'M', 4, 10, 4},  // cause
    {0x32, 0, 0, 3, 'O', 3, 3, 1},  // information request
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x39, 0, 0, 3, 'O', 4, 5, 1},  // feature indication
    {0x76, 0, 0, 3, 'O', 6, 13, 1},  // redirection number
    {0x7E, 0, 0, 3, 'O', 3, 131, 1},  // user-user
    {0x2A, 5, 0, 3, 'O', 2, 128, 1},  // display
    {0x76, 6, 0, 3, 'O', 6, 13, 1},  // redirection number (network-specific)
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row REL_IE_NI2[] = {
    {0x08, 0, 3, 3, 'C', 4, 5, 4},  // cause
    {0x18, 0, 0, 3, 'O', 3, 8, 1},  // channel identification
    {0x32, 0, 0, 3, 'O', 3, 3, 1},  // information request
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x39, 0, 0, 3, 'O', 4, 5, 1},  // feature indication
    {0x76, 0, 0, 3, 'O', 6, 13, 1},  // redirection number
    {0x7E, 0, 0, 3, 'O', 3, 131, 1},  // user-user
    {0x2A, 5, 0, 3, 'O', 2, 128, 1},  // display
    {0x76, 6, 0, 3, 'O', 6, 13, 1},  // redirection number (network-specific)
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row REL_COMP_IE_NI2[] = {
    {0x08, 0, 3, 3, 'C', 4, 5, 4},  // cause
    {0x32, 0, 0, 3, 'O', 3, 3, 1},  // information request
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x39, 0, 0, 3, 'O', 4, 5, 1},  // feature indication
    {0x76, 0, 0, 3, 'O', 6, 13, 1},  // redirection number
    {0x7E, 0, 3, 0, 'O', 3, 131, 1},  // user-user
    {0x2A, 5, 0, 3, 'O', 2, 128, 1},  // display
    {0x76, 6, 0, 3, 'O', 6, 13, 1},  // redirection number (network-specific)
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NOTIFY_IE_NI2[] = {
    {0x04, 0, 0, 3, 'O', 4, 6, 1},  // bearer capability
    {0x27, 0, 0, 3, 'M', 3, 3, 2},  // notification indicator
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x39, 0, 0, 3, 'O', 4, 5, 1},  // feature indication
    {0x3B, 0, 0, 3, 'O', 3, 4, 1},  // endpoint identifier
    {0x6C, 0, 0, 3, 'O', 4, 19, 1},  // calling party number
    {0x6D, 0, 0, 3, 'O', 4, 23, 1},  // calling party subaddress
    {0x70, 0, 0, 3, 'O', 3, 35, 1},  // called party number
    {0x71, 0, 0, 3, 'O', 4, 23, 1},  // called party subaddress
    {0x74, 0, 0, 3, 'O', 5, 20, 1},  // redirecting number
    {0x7E, 0, 0, 3, 'O', 3, 131, 1},  // user-user
    {0x2A, 5, 0, 3, 'O', 2, 128, 1},  // display
    {0x75, 6, 0, 3, 'O', 4, 23, 1},  // redirecting subaddress (network-specific)
    {0x7B, 6, 0, 3, 'O', 3, 4, 1},  // call appearance
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RESTART_IE_NI2[] = {
    {0x18, 0, 3, 3, 'C', 2, 8, 1},  // channel identification
    {0x79, 0, 3, 3, 'M', 3, 3, 1},  // restart indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RESTART_ACK_IE_NI2[] = {
    {0x18, 0, 3, 3, 'C', 2, 8, 1},  // channel identification
    {0x79, 0, 3, 3, 'M', 3, 3, 1},  // restart indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row STATUS_ENQ_IE_NI2[] = {
    {0x2A, 5, 0, 3, 'O', 2, 128, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row INFO_IE_NI2[] = {
    {0x08, 0, 0, 3, 'O', 4, 5, 4},  // cause
    {0x1E, 0, 0, 3, 'O', 4, 4, 1},  // progress indicator
    {0x2C, 0, 3, 0, 'O', 3, 34, 1},  // keypad facility
    {0x32, 0, 0, 3, 'O', 3, 3, 1},  // information request
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x38, 0, 3, 0, 'O', 3, 4, 1},  // feature activation
    {0x39, 0, 0, 3, 'O', 4, 5, 1},  // feature indication
    {0x3A, 0, 3, 0, 'O', 11, 22, 1},  // service profile identification
    {0x3B, 0, 0, 3, 'O', 3, 4, 1},  // endpoint identifier
    {0x70, 0, 3, 0, 'O', 3, 35, 1},  // called party number
    {0x76, 0, 0, 3, 'O', 6, 13, 1},  // redirection number
    {0x2A, 5, 0, 3, 'O', 2, 128, 1},  // display
    {0x76, 6, 0, 3, 'O', 6, 13, 1},  // redirection number (network-specific)
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row STATUS_IE_NI2[] = {
    {0x08, 0, 3, 3, 'M', 4, 10, 4},  // cause
    {0x14, 0, 3, 3, 'M', 3, 3, 1},  // call state
    {0x2A, 5, 0, 3, 'O', 2, 128, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row K_HOLD_IE_NI2[] = {
    {0x08, 0, 0, 3, 'O', 4, 5, 4},  // cause
    {0x27, 0, 0, 3, 'O', 3, 3, 2},  // notification indicator
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x2A, 5, 0, 3, 'O', 2, 128, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row K_REL_IE_NI2[] = {
    {0x27, 0, 0, 3, 'O', 3, 3, 2},  // notification indicator
    {0x39, 0, 0, 3, 'O', 4, 5, 1},  // feature indication
    {0x2A, 5, 0, 3, 'O', 2, 128, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row K_SETUP_IE_NI2[] = {
    {0x04, 0, 0, 3, 'M', 4, 5, 1},  // bearer capability
    {0x27, 0, 0, 3, 'O', 3, 3, 2},  // notification indicator
    {0x3B, 0, 0, 3, 'O', 3, 4, 1},  // endpoint identifier
    {0x70, 0, 0, 3, 'O', 3, 35, 1},  // called party number
    {0x7E, 0, 0, 3, 'O', 3, 131, 1},  // user-user
    {0x2A, 5, 0, 3, 'O', 2, 128, 1},  // display
    {0x7B, 6, 0, 3, 'O', 3, 4, 1},  // call appearance
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row K_SETUP_ACK_IE_NI2[] = {
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};

} // namespace

extern "C" {

const ns_tab_spdu_row NI2_TAB_SPDU[NI2_MX_SIZE_SPDU] = {
    {0x01, 'a', 3, 3, 3, ALERT_IE_NI2, nullptr},  // ALERTING
    {0x02, 'b', 3, 3, 3, CALL_PROC_IE_NI2, nullptr},  // CALL PROCEEDING
    {0x03, '*', 0, 3, 3, PROGRESS_IE_NI2, nullptr},  // PROGRESS
    {0x05, 'e', 3, 3, 3, SETUP_IE_NI2, nullptr},  // SETUP
    {0x07, 'c', 3, 3, 3, CONN_IE_NI2, nullptr},  // CONNECT
    {0x0D, 'f', 0, 3, 1, SETUP_ACK_IE_NI2, nullptr},  // SETUP ACKNOWLEDGE
    {0x0F, 'd', 3, 3, 3, CONN_ACK_IE_NI2, nullptr},  // CONNECT ACKNOWLEDGE
    {0x24, 'l', 3, 3, 1, HOLD_IE_NI2, nullptr},  // HOLD
    {0x28, 'm', 3, 3, 1, HOLD_ACK_IE_NI2, nullptr},  // HOLD ACKNOWLEDGE
    {0x30, 'n', 3, 3, 1, HOLD_REJ_IE_NI2, nullptr},  // HOLD REJECT
    {0x31, 'h', 3, 0, 1, RET_IE_NI2, nullptr},  // RETRIEVE
    {0x33, 'i', 0, 3, 1, RET_ACK_IE_NI2, nullptr},  // RETRIEVE ACKNOWLEDGE
    {0x37, 'j', 0, 3, 1, RET_REJ_IE_NI2, nullptr},  // RETRIEVE REJECT
    {0x45, 'q', 3, 3, 3, DISC_IE_NI2, nullptr},  // DISCONNECT
    {0x4D, 'r', 3, 3, 3, REL_IE_NI2, nullptr},  // RELEASE
    {0x5A, 's', 3, 3, 3, REL_COMP_IE_NI2, nullptr},  // RELEASE COMPLETE
    {0x6E, 't', 0, 3, 1, NOTIFY_IE_NI2, nullptr},  // NOTIFY
    {0x46, '+', 3, 3, 2, RESTART_IE_NI2, nullptr},  // RESTART
    {0x4E, '-', 3, 3, 2, RESTART_ACK_IE_NI2, nullptr},  // RESTART ACKNOWLEDGE
    {0x75, '/', 0, 3, 3, STATUS_ENQ_IE_NI2, nullptr},  // STATUS ENQUIRY
    {0x7B, 'o', 3, 3, 1, INFO_IE_NI2, nullptr},  // INFORMATION
    {0x7D, '%', 3, 3, 3, STATUS_IE_NI2, nullptr},  // STATUS
    {0xFB, 'z', 0, 3, 1, K_HOLD_IE_NI2, nullptr},  // K_HOLD
    {0xFC, 'u', 0, 3, 1, K_REL_IE_NI2, nullptr},  // K_REL
    {0xFD, 'g', 0, 3, 1, K_SETUP_IE_NI2, nullptr},  // K_SETUP
    {0xFE, 'p', 3, 0, 1, K_SETUP_ACK_IE_NI2, nullptr},  // K_SETUP_ACK
};

} // extern "C"

extern "C" {

const uint8_t NI2_SPDU_PARAM[NS_SPDU_PARAM_SIZE] = {8, 1, 0, 1, 2, 0, 2, 1, 1, 0, 1, 2, 0, 0, 1, 0};
const uint8_t NI2_NET_PROC_PARAM[NS_NET_PROC_PARAM_SIZE] = {0, 0, 0, 1};

} // extern "C"
