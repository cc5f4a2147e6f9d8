// Generated from the BT ISDN2 variant's tables; edit the tables, not by hand.
#include "stack/ns/europe/bt2_tables.h"

namespace {

constexpr ns_ie_row BT2_ALERT_IE[] = {
    {0x18, 0, 3, 0, 'O', 2, 3, 1},  // channel identification
    {0x1E, 0, 0, 3, 'O', 2, 4, 1},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row BT2_CALL_PROC_IE[] = {
    {0x18, 0, 3, 3, 'C', 2, 3, 1},  // channel identification
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row BT2_CONN_IE[] = {
    {0x18, 0, 3, 0, 'C', 2, 3, 1},  // channel identification
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x7C, 0, 3, 3, 'O', 2, 16, 1},  // low layer compatibility
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row BT2_CONN_ACK_IE[] = {
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row BT2_SETUP_IE[] = {
    {0x04, 0, 3, 3, 'M', 4, 13, 1},  // bearer capability
    {0x18, 0, 0, 3, 'M', 2, 3, 1},  // channel identification
    {0x18, 0, 3, 0, 'O', 2, 3, 1},  // channel identification
    {0x1E, 0, 3, 3, 'O', 2, 4, 1},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x2C, 0, 3, 0, 'O', 2, 34, 1},  // keypad facility
    {0x6C, 0, 3, 3, 'O', 2, 19, 1},  // calling party number
    {0x70, 0, 3, 3, 'O', 2, 23, 1},  // called party number
    {0x71, 0, 3, 3, 'O', 2, 9, 1},  // called party subaddress
    {0x7C, 0, 3, 3, 'O', 2, 16, 1},  // low layer compatibility
    {0x7D, 0, 3, 3, 'O', 2, 4, 1},  // high layer compatibility
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_so_row BT2_SETUP_IE_SO[] = {
    {0x21, 3, 3, 'O'},  // sending complete
    {NS_IE_END, 0, 0, 0},
};
constexpr ns_ie_row BT2_SETUP_ACK_IE[] = {
    {0x18, 0, 3, 3, 'O', 2, 3, 1},  // channel identification
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row BT2_RES_IE[] = {
    {0x10, 0, 3, 0, 'O', 2, 4, 1},  // call identity
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row BT2_RES_ACK_IE[] = {
    {0x18, 0, 0, 3, 'M', 3, 3, 1},  // channel identification
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row BT2_RES_REJ_IE[] = {
    {0x08, 0, 0, 3, 'M', 4, 32, 1},  // cause
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row BT2_SUSP_IE[] = {
    {0x10, 0, 3, 0, 'O', 2, 4, 1},  // call identity
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row BT2_SUSP_ACK_IE[] = {
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row BT2_SUSP_REJ_IE[] = {
    {0x08, 0, 0, 3, 'M', 4, 32, 1},  // cause
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row BT2_DISC_IE[] = {
    {0x08, 0, 3, 3, 'M', 4, 32, 1},  // cause
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row BT2_REL_IE[] = {
    {0x08, 0, 3, 3, 'C', 2, 32, 1},  // cause
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row BT2_REL_COM_IE[] = {
    {0x08, 0, 3, 3, 'C', 2, 32, 1},  // cause
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row BT2_INFO_IE[] = {
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x2C, 0, 3, 0, 'O', 2, 34, 1},  // keypad facility
    {0x70, 0, 3, 0, 'O', 2, 23, 1},  // called party number
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_so_row BT2_INFO_IE_SO[] = {
    {0x21, 3, 3, 'O'},  // sending complete
    {NS_IE_END, 0, 0, 0},
};
constexpr ns_ie_row BT2_NOTIFY_IE[] = {
    {0x27, 0, 3, 3, 'M', 3, 3, 1},  // notification indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row BT2_PROGRESS_IE[] = {
    {0x08, 0, 3, 3, 'O', 2, 32, 1},  // cause
    {0x1E, 0, 3, 3, 'M', 4, 4, 1},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row BT2_STATUS_IE[] = {
    {0x08, 0, 3, 3, 'M', 4, 32, 1},  // cause
    {0x14, 0, 3, 3, 'M', 3, 3, 1},  // call state
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};

} // namespace

extern "C" {

const ns_tab_spdu_row BT2_TAB_SPDU[BT2_MX_SIZE_SPDU] = {
    {0x01, 'a', 3, 3, 3, BT2_ALERT_IE, nullptr},  // ALERTING
    {0x02, 'b', 3, 3, 3, BT2_CALL_PROC_IE, nullptr},  // CALL PROCEEDING
    {0x07, 'c', 3, 3, 3, BT2_CONN_IE, nullptr},  // CONNECT
    {0x0F, 'd', 3, 3, 3, BT2_CONN_ACK_IE, nullptr},  // CONNECT ACKNOWLEDGE
    {0x05, 'e', 3, 3, 3, BT2_SETUP_IE, BT2_SETUP_IE_SO},  // SETUP
    {0x0D, 'f', 3, 3, 3, BT2_SETUP_ACK_IE, nullptr},  // SETUP ACKNOWLEDGE
    {0x26, 'h', 3, 0, 3, BT2_RES_IE, nullptr},  // RESUME
    {0x2E, 'i', 0, 3, 3, BT2_RES_ACK_IE, nullptr},  // RESUME ACKNOWLEDGE
    {0x22, 'j', 0, 3, 3, BT2_RES_REJ_IE, nullptr},  // RESUME REJECT
    {0x25, 'k', 3, 0, 3, BT2_SUSP_IE, nullptr},  // SUSPEND
    {0x2D, 'l', 0, 3, 3, BT2_SUSP_ACK_IE, nullptr},  // SUSPEND ACKNOWLEDGE
    {0x21, 'm', 0, 3, 3, BT2_SUSP_REJ_IE, nullptr},  // SUSPEND REJECT
    {0x45, 'q', 3, 3, 3, BT2_DISC_IE, nullptr},  // DISCONNECT
    {0x4D, 'r', 3, 3, 3, BT2_REL_IE, nullptr},  // RELEASE
    {0x5A, 's', 3, 3, 3, BT2_REL_COM_IE, nullptr},  // RELEASE COMPLETE
    {0x7B, 'o', 3, 3, 3, BT2_INFO_IE, BT2_INFO_IE_SO},  // INFORMATION
    {0x6E, 't', 3, 3, 3, BT2_NOTIFY_IE, nullptr},  // NOTIFY
    {0x03, '*', 3, 3, 3, BT2_PROGRESS_IE, nullptr},  // PROGRESS
    {0x7D, '%', 3, 3, 3, BT2_STATUS_IE, nullptr},  // STATUS
};

const uint8_t BT2_SPDU_PARAM[NS_SPDU_PARAM_SIZE] = {8, 1, 1, 1, 2, 2, 2, 0, 0, 0, 1, 1, 0, 0, 0, 0};
const uint8_t BT2_NET_PROC_PARAM[NS_NET_PROC_PARAM_SIZE] = {0, 1, 0, 1};

} // extern "C"
