// Generated from the DMS-100 variant's tables; edit the tables, not by hand.
#include "stack/ns/usa/dms_tables.h"

namespace {

constexpr ns_ie_row DMS_ALERT_IE[] = {
    {0x18, 0, 3, 3, 'C', 2, 6, 1},  // channel identification
    {0x1C, 0, 3, 3, 'C', 2, 255, 1},  // facility
    {0x1E, 0, 3, 3, 'C', 2, 4, 1},  // progress indicator
    {0x34, 0, 0, 3, 'C', 2, 3, 1},  // signal
    {0x74, 0, 0, 3, 'O', 2, 16, 1},  // redirecting number
    {0x76, 0, 0, 3, 'O', 2, 16, 1},  // redirection number
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_CALL_PROC_IE[] = {
    {0x18, 0, 3, 3, 'C', 2, 6, 1},  // channel identification
    {0x1E, 0, 3, 3, 'C', 2, 4, 1},  // progress indicator
    {0x27, 0, 0, 3, 'O', 2, 3, 1},  // notification indicator
    {0x34, 0, 0, 3, 'O', 2, 3, 1},  // signal
    {0x39, 0, 0, 3, 'O', 2, 5, 1},  // feature indication
    {0x70, 0, 0, 3, 'O', 2, 27, 1},  // called party number
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_PROGRESS_IE[] = {
    {0x08, 0, 0, 3, 'O', 2, 5, 1},  // cause
    {0x1E, 0, 0, 3, 'M', 2, 4, 1},  // progress indicator
    {0x27, 0, 0, 3, 'O', 2, 3, 1},  // notification indicator
    {0x34, 0, 0, 3, 'O', 2, 3, 1},  // signal
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_SETUP_IE[] = {
    {0x04, 0, 3, 3, 'M', 4, 6, 1},  // bearer capability
    {0x18, 0, 0, 3, 'M', 2, 6, 1},  // channel identification
    {0x18, 0, 3, 0, 'C', 2, 6, 1},  // channel identification
    {0x1C, 0, 3, 3, 'C', 2, 255, 1},  // facility
    {0x1E, 0, 3, 3, 'C', 2, 4, 1},  // progress indicator
    {0x28, 0, 3, 3, 'C', 2, 18, 1},  // display
    {0x2C, 0, 3, 0, 'O', 2, 32, 1},  // keypad facility
    {0x34, 0, 0, 3, 'C', 2, 3, 1},  // signal
    {0x3B, 0, 0, 3, 'O', 2, 4, 2},  // endpoint identifier
    {0x6C, 0, 3, 3, 'O', 2, 16, 1},  // calling party number
    {0x6D, 0, 3, 3, 'C', 2, 23, 1},  // calling party subaddress
    {0x70, 0, 3, 3, 'O', 2, 18, 1},  // called party number
    {0x71, 0, 3, 3, 'O', 2, 23, 1},  // called party subaddress
    {0x73, 0, 3, 3, 'C', 2, 18, 1},  // original called number
    {0x74, 0, 0, 3, 'O', 2, 16, 1},  // redirecting number
    {0x78, 0, 3, 0, 'O', 2, 6, 1},  // transit network selection
    {0x7C, 0, 3, 3, 'C', 2, 16, 1},  // low layer compatibility
    {0x7D, 0, 3, 3, 'C', 2, 5, 1},  // high layer compatibility
    {0x1D, 5, 3, 0, 'O', 2, 3, 1},  // operator system access
    {0x7B, 6, 0, 3, 'O', 2, 4, 1},  // call appearance
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_CONN_IE[] = {
    {0x0C, 0, 0, 3, 'O', 2, 16, 1},  // connected number
    {0x18, 0, 3, 3, 'C', 2, 6, 1},  // channel identification
    {0x1E, 0, 0, 3, 'O', 2, 4, 1},  // progress indicator
    {0x27, 0, 0, 3, 'O', 2, 3, 1},  // notification indicator
    {0x34, 0, 0, 3, 'O', 2, 3, 1},  // signal
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_SETUP_ACK_IE[] = {
    {0x18, 0, 0, 3, 'M', 2, 6, 1},  // channel identification
    {0x1E, 0, 0, 3, 'O', 2, 4, 1},  // progress indicator
    {0x27, 0, 0, 3, 'O', 2, 3, 1},  // notification indicator
    {0x34, 0, 0, 3, 'O', 2, 3, 1},  // signal
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_CONN_ACK_IE[] = {
    {0x0C, 0, 0, 3, 'O', 2, 16, 1},  // connected number
    {0x18, 0, 0, 3, 'C', 2, 6, 1},  // channel identification
    {0x27, 0, 0, 3, 'O', 2, 3, 1},  // notification indicator
    {0x34, 0, 0, 3, 'O', 2, 3, 1},  // signal
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_HOLD_IE[] = {
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_HOLD_ACK_IE[] = {
    {0x27, 0, 0, 3, 'O', 2, 3, 1},  // notification indicator
    {0x34, 0, 0, 3, 'O', 2, 3, 1},  // signal
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_HOLD_REJ_IE[] = {
    {0x08, 0, 3, 3, 'M', 2, 5, 1},  // cause
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_RET_IE[] = {
    {0x18, 0, 3, 0, 'O', 2, 6, 1},  // channel identification
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_RET_ACK_IE[] = {
    {0x0C, 0, 0, 3, 'O', 2, 16, 1},  // connected number
    {0x18, 0, 0, 3, 'M', 2, 6, 1},  // channel identification
    {0x27, 0, 0, 3, 'O', 2, 3, 1},  // notification indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_RET_REJ_IE[] = {
    {0x08, 0, 0, 3, 'M', 2, 5, 1},  // cause
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_DISC_IE[] = {
    {0x08, 0, 3, 3, 'M', 2, 5, 1},  // cause
    {0x34, 0, 0, 3, 'O', 2, 3, 1},  // signal
    {0x39, 0, 0, 3, 'O', 2, 5, 1},  // feature indication
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_RESTART_IE[] = {
    {0x18, 0, 3, 3, 'C', 2, 6, 1},  // channel identification
    {0x79, 0, 0, 3, 'M', 2, 3, 1},  // restart indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_REL_IE[] = {
    {0x08, 0, 3, 3, 'C', 2, 5, 1},  // cause
    {0x34, 0, 0, 3, 'O', 2, 3, 1},  // signal
    {0x39, 0, 0, 3, 'O', 2, 5, 1},  // feature indication
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_RESTART_ACK_IE[] = {
    {0x18, 0, 3, 3, 'C', 2, 6, 1},  // channel identification
    {0x79, 0, 3, 0, 'M', 2, 3, 1},  // restart indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_REL_COM_IE[] = {
    {0x08, 0, 3, 3, 'C', 2, 5, 1},  // cause
    {0x1C, 0, 3, 3, 'O', 2, 255, 1},  // facility
    {0x34, 0, 0, 3, 'O', 2, 3, 1},  // signal
    {0x39, 0, 0, 3, 'O', 2, 5, 1},  // feature indication
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_FAC_IE[] = {
    {0x1C, 0, 3, 3, 'M', 2, 255, 1},  // facility
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_NOTIFY_IE[] = {
    {0x08, 0, 3, 3, 'C', 2, 10, 1},  // cause
    {0x0C, 0, 3, 3, 'C', 2, 16, 1},  // connected number
    {0x27, 0, 3, 3, 'C', 2, 3, 1},  // notification indicator
    {0x34, 0, 3, 3, 'C', 2, 3, 1},  // signal
    {0x39, 0, 3, 3, 'C', 2, 5, 1},  // feature indication
    {0x6C, 0, 3, 3, 'C', 2, 16, 1},  // calling party number
    {0x70, 0, 3, 3, 'C', 2, 10, 1},  // called party number
    {0x76, 0, 3, 3, 'C', 2, 16, 1},  // redirection number
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_STATUS_ENQ_IE[] = {
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_INFO_IE[] = {
    {0x08, 0, 0, 3, 'O', 2, 5, 1},  // cause
    {0x2C, 0, 3, 0, 'O', 2, 32, 1},  // keypad facility
    {0x32, 0, 0, 3, 'O', 2, 3, 1},  // information request
    {0x34, 0, 0, 3, 'O', 2, 3, 1},  // signal
    {0x38, 0, 3, 0, 'O', 2, 4, 1},  // feature activation
    {0x39, 0, 0, 3, 'O', 2, 5, 1},  // feature indication
    {0x3A, 0, 3, 0, 'O', 2, 22, 1},  // service profile identification
    {0x3B, 0, 0, 3, 'O', 2, 4, 1},  // endpoint identifier
    {0x70, 0, 3, 0, 'O', 2, 18, 1},  // called party number
    {0x3E, 6, 3, 3, 'O', 2, 5, 1},  // protocol version control
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_STATUS_IE[] = {
    {0x08, 0, 3, 3, 'M', 2, 5, 1},  // cause
    {0x14, 0, 3, 3, 'M', 2, 3, 1},  // call state
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_K_HOLD_IE[] = {
    {0x08, 0, 0, 3, 'O', 2, 5, 1},  // cause
    {0x27, 0, 0, 3, 'O', 2, 3, 1},  // notification indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_K_REL_IE[] = {
    {0x27, 0, 0, 3, 'O', 2, 3, 1},  // notification indicator
    {0x39, 0, 0, 3, 'O', 2, 5, 1},  // feature indication
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_K_SETUP_IE[] = {
    {0x04, 0, 0, 3, 'M', 4, 6, 1},  // bearer capability
    {0x27, 0, 0, 3, 'O', 2, 3, 1},  // notification indicator
    {0x3B, 0, 0, 3, 'M', 2, 4, 1},  // endpoint identifier
    {0x70, 0, 0, 3, 'M', 2, 27, 1},  // called party number
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DMS_K_SETUP_ACK_IE[] = {
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};

} // namespace

extern "C" {

const ns_tab_spdu_row DMS_TAB_SPDU[DMS_MX_SIZE_SPDU] = {
    {0x01, 'a', 3, 3, 3, DMS_ALERT_IE, nullptr},  // ALERTING
    {0x02, 'b', 3, 3, 3, DMS_CALL_PROC_IE, nullptr},  // CALL PROCEEDING
    {0x03, '*', 0, 3, 3, DMS_PROGRESS_IE, nullptr},  // PROGRESS
    {0x05, 'e', 3, 3, 3, DMS_SETUP_IE, nullptr},  // SETUP
    {0x07, 'c', 3, 3, 3, DMS_CONN_IE, nullptr},  // CONNECT
    {0x0D, 'f', 0, 3, 1, DMS_SETUP_ACK_IE, nullptr},  // SETUP ACKNOWLEDGE
    {0x0F, 'd', 3, 3, 3, DMS_CONN_ACK_IE, nullptr},  // CONNECT ACKNOWLEDGE
    {0x24, 'l', 3, 3, 1, DMS_HOLD_IE, nullptr},  // HOLD
    {0x28, 'm', 3, 3, 1, DMS_HOLD_ACK_IE, nullptr},  // HOLD ACKNOWLEDGE
    {0x30, 'n', 3, 3, 1, DMS_HOLD_REJ_IE, nullptr},  // HOLD REJECT
    {0x31, 'h', 3, 0, 1, DMS_RET_IE, nullptr},  // RETRIEVE
    {0x33, 'i', 0, 3, 1, DMS_RET_ACK_IE, nullptr},  // RETRIEVE ACKNOWLEDGE
    {0x37, 'j', 0, 3, 1, DMS_RET_REJ_IE, nullptr},  // RETRIEVE REJECT
    {0x45, 'q', 3, 3, 3, DMS_DISC_IE, nullptr},  // DISCONNECT
    {0x46, '+', 0, 3, 3, DMS_RESTART_IE, nullptr},  // RESTART
    {0x4D, 'r', 3, 3, 3, DMS_REL_IE, nullptr},  // RELEASE
    {0x4E, '-', 3, 0, 3, DMS_RESTART_ACK_IE, nullptr},  // RESTART ACKNOWLEDGE
    {0x5A, 's', 3, 3, 3, DMS_REL_COM_IE, nullptr},  // RELEASE COMPLETE
    {0x62, 'x', 3, 3, 3, DMS_FAC_IE, nullptr},  // FACILITY
    {0x6E, 't', 0, 3, 3, DMS_NOTIFY_IE, nullptr},  // NOTIFY
    {0x75, '/', 0, 3, 3, DMS_STATUS_ENQ_IE, nullptr},  // STATUS ENQUIRY
    {0x7B, 'o', 3, 3, 1, DMS_INFO_IE, nullptr},  // INFORMATION
    {0x7D, '%', 3, 3, 3, DMS_STATUS_IE, nullptr},  // STATUS
    {0xFB, 'z', 0, 3, 3, DMS_K_HOLD_IE, nullptr},  // K_HOLD
    {0xFC, 'u', 0, 3, 3, DMS_K_REL_IE, nullptr},  // K_REL
    {0xFD, 'g', 0, 3, 3, DMS_K_SETUP_IE, nullptr},  // K_SETUP
    {0xFE, 'p', 3, 0, 3, DMS_K_SETUP_ACK_IE, nullptr},  // K_SETUP_ACK
};

} // extern "C"

extern "C" {

const uint8_t DMS_SPDU_PARAM[NS_SPDU_PARAM_SIZE] = {8, 1, 0, 2, 2, 0, 2, 1, 1, 1, 1, 2, 0, 0, 1, 0};
const uint8_t DMS_NET_PROC_PARAM[NS_NET_PROC_PARAM_SIZE] = {0, 0, 0, 1};

} // extern "C"
