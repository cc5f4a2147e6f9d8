// Generated from the VN3 variant's tables; edit the tables, not by hand.
#include "stack/ns/europe/vn_tables.h"

namespace {

constexpr ns_ie_row VN3_ALERT_IE[] = {
    {0x08, 0, 3, 0, 'O', 4, 32, 1},  // cause
    {0x18, 0, 3, 3, 'O', 2, 255, 1},  // channel identification
    {0x1C, 0, 3, 3, 'O', 2, 19, 1},  // facility
    {0x1E, 0, 3, 3, 'O', 4, 4, 1},  // progress indicator
    {0x24, 6, 3, 0, 'C', 3, 4, 1},  // user mode
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {0x7A, 6, 3, 3, 'O', 2, 10, 1},  // user facility
    {0x7E, 0, 3, 3, 'O', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_CALL_PROC_IE[] = {
    {0x18, 0, 0, 3, 'C', 3, 255, 1},  // channel identification
    {0x1E, 0, 3, 3, 'O', 4, 4, 1},  // progress indicator
    {0x20, 0, 0, 3, 'O', 7, 9, 1},  // network-specific facilities
    {0x24, 6, 3, 0, 'O', 3, 5, 1},  // user mode
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_ROUTED_CALL_IE[] = {
    {0x08, 0, 0, 3, 'O', 4, 32, 1},  // cause
    {0x1E, 0, 3, 3, 'O', 4, 4, 1},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_SETUP_IE[] = {
    {0x04, 0, 3, 0, 'M', 4, 5, 1},  // bearer capability
    {0x04, 0, 0, 3, 'M', 4, 13, 1},  // bearer capability
    {0x18, 0, 3, 0, 'O', 3, 255, 1},  // channel identification
    {0x18, 0, 0, 3, 'M', 3, 255, 1},  // channel identification
    {0x1C, 0, 3, 3, 'O', 2, 19, 1},  // facility
    {0x1E, 0, 3, 3, 'O', 4, 4, 1},  // progress indicator
    {0x20, 0, 3, 0, 'O', 7, 255, 1},  // network-specific facilities
    {0x24, 6, 3, 0, 'M', 3, 5, 1},  // user mode
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {0x2C, 0, 3, 0, 'O', 2, 82, 1},  // keypad facility
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x6C, 0, 3, 0, 'O', 4, 22, 1},  // calling party number
    {0x6C, 0, 0, 3, 'O', 4, 22, 2},  // calling party number
    {0x6D, 0, 3, 3, 'O', 4, 23, 1},  // calling party subaddress
    {0x70, 0, 3, 3, 'O', 4, 255, 1},  // called party number
    {0x71, 0, 3, 3, 'O', 4, 23, 1},  // called party subaddress
    {0x74, 0, 0, 3, 'O', 4, 22, 1},  // redirecting number
    {0x7A, 6, 3, 3, 'O', 2, 10, 1},  // user facility
    {0x7C, 0, 3, 3, 'O', 2, 16, 1},  // low layer compatibility
    {0x7D, 0, 3, 0, 'M', 4, 4, 1},  // high layer compatibility
    {0x7D, 0, 0, 3, 'O', 4, 4, 1},  // high layer compatibility
    {0x7E, 0, 3, 3, 'O', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_so_row VN3_SETUP_IE_SO[] = {
    {0x21, 3, 3, 'O'},  // sending complete
    {NS_IE_END, 0, 0, 0},
};
constexpr ns_ie_row VN3_CONN_IE[] = {
    {0x18, 0, 3, 0, 'O', 3, 255, 1},  // channel identification
    {0x1E, 0, 3, 3, 'O', 4, 4, 1},  // progress indicator
    {0x24, 6, 3, 0, 'C', 3, 5, 1},  // user mode
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {0x29, 0, 0, 3, 'O', 2, 8, 1},  // date/time
    {0x7A, 6, 3, 3, 'O', 2, 10, 1},  // user facility
    {0x7C, 0, 3, 3, 'O', 2, 18, 1},  // low layer compatibility
    {0x7E, 0, 3, 3, 'O', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_SETUP_ACK_IE[] = {
    {0x18, 0, 0, 3, 'M', 3, 255, 1},  // channel identification
    {0x1E, 0, 0, 3, 'O', 4, 4, 1},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_CONN_ACK_IE[] = {
    {0x18, 0, 0, 3, 'C', 3, 255, 1},  // channel identification
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_USER_INFO_IE[] = {
    {0x7A, 6, 4, 4, 'O', 2, 10, 1},  // user facility
    {0x7E, 0, 4, 4, 'O', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_so_row VN3_USER_INFO_IE_SO[] = {
    {0x20, 4, 4, 'O'},  // more data
    {NS_IE_END, 0, 0, 0},
};
constexpr ns_ie_row VN3_SUSP_REJ_IE[] = {
    {0x08, 0, 3, 3, 'M', 4, 32, 1},  // cause
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_RES_REJ_IE[] = {
    {0x08, 0, 0, 3, 'M', 4, 32, 1},  // cause
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_SUSP_IE[] = {
    {0x10, 0, 3, 0, 'O', 3, 10, 1},  // call identity
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_RES_IE[] = {
    {0x10, 0, 3, 0, 'O', 3, 10, 1},  // call identity
    {0x24, 6, 3, 0, 'O', 3, 5, 1},  // user mode
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_SUSP_ACK_IE[] = {
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_RES_ACK_IE[] = {
    {0x18, 0, 0, 3, 'M', 3, 255, 1},  // channel identification
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_DISC_IE[] = {
    {0x08, 0, 3, 3, 'M', 4, 32, 1},  // cause
    {0x1E, 0, 3, 3, 'O', 4, 4, 1},  // progress indicator
    {0x20, 0, 0, 3, 'O', 9, 11, 1},  // network-specific facilities
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {0x7A, 6, 3, 3, 'O', 2, 10, 1},  // user facility
    {0x7E, 0, 3, 3, 'O', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_RESTART_IE[] = {
    {0x18, 0, 3, 3, 'O', 3, 255, 1},  // channel identification
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {0x79, 0, 3, 3, 'M', 3, 3, 1},  // restart indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_REL_IE[] = {
    {0x08, 0, 3, 3, 'C', 4, 32, 1},  // cause
    {0x1C, 0, 3, 3, 'O', 2, 19, 1},  // facility
    {0x20, 0, 0, 3, 'O', 9, 11, 1},  // network-specific facilities
    {0x20, 0, 3, 0, 'O', 7, 11, 1},  // network-specific facilities
    {0x24, 6, 3, 0, 'C', 3, 5, 1},  // user mode
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {0x70, 0, 3, 0, 'C', 4, 255, 1},  // called party number
    {0x71, 0, 3, 0, 'O', 4, 23, 1},  // called party subaddress
    {0x7A, 6, 3, 3, 'O', 2, 10, 1},  // user facility
    {0x7E, 0, 3, 3, 'O', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_RESTART_ACK_IE[] = {
    {0x18, 0, 3, 3, 'O', 3, 255, 1},  // channel identification
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {0x79, 0, 3, 3, 'M', 3, 3, 1},  // restart indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_REL_COM_IE[] = {
    {0x08, 0, 3, 3, 'C', 4, 32, 1},  // cause
    {0x1C, 0, 3, 3, 'O', 2, 19, 1},  // facility
    {0x24, 6, 3, 0, 'C', 3, 5, 1},  // user mode
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_FAC_IE[] = {
    {0x1C, 0, 3, 3, 'O', 2, 19, 1},  // facility
    {0x20, 0, 3, 0, 'M', 7, 9, 1},  // network-specific facilities
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_REG_IE[] = {
    {0x20, 0, 3, 0, 'M', 4, 26, 1},  // network-specific facilities
    {0x24, 6, 3, 0, 'O', 3, 5, 1},  // user mode
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_FAC_ACK_IE[] = {
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_REG_ACK_IE[] = {
    {0x20, 0, 0, 3, 'M', 4, 26, 1},  // network-specific facilities
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_NOTIFY_IE[] = {
    {0x27, 0, 3, 3, 'M', 3, 3, 1},  // notification indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_FAC_REJ_IE[] = {
    {0x08, 0, 0, 3, 'M', 4, 32, 1},  // cause
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_REG_REJ_IE[] = {
    {0x08, 0, 0, 3, 'M', 4, 32, 1},  // cause
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_STATUS_ENQ_IE[] = {
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row VN3_CON_CON_IE[] = {
    {0x08, 0, 3, 3, 'O', 4, 32, 1},  // cause
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_so_row VN3_CON_CON_IE_SO[] = {
    {0x30, 3, 3, 'M'},  // congestion level
    {NS_IE_END, 0, 0, 0},
};
constexpr ns_ie_row VN3_INFO_IE[] = {
    {0x20, 0, 0, 3, 'O', 6, 11, 1},  // network-specific facilities
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {0x2C, 0, 3, 0, 'O', 2, 82, 1},  // keypad facility
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x70, 0, 3, 0, 'C', 4, 255, 1},  // called party number
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_so_row VN3_INFO_IE_SO[] = {
    {0x21, 3, 3, 'O'},  // sending complete
    {NS_IE_END, 0, 0, 0},
};
constexpr ns_ie_row VN3_STATUS_IE[] = {
    {0x08, 0, 3, 3, 'M', 4, 32, 1},  // cause
    {0x14, 0, 3, 3, 'M', 3, 3, 1},  // call state
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};

} // namespace

extern "C" {

const ns_tab_spdu_row VN3_TAB_SPDU[VN3_MX_SIZE_SPDU] = {
    {0x01, 'a', 3, 3, 3, VN3_ALERT_IE, nullptr},  // ALERTING
    {0x02, 'b', 3, 3, 3, VN3_CALL_PROC_IE, nullptr},  // CALL PROCEEDING
    {0x03, 'g', 0, 3, 3, VN3_ROUTED_CALL_IE, nullptr},  // PROGRESS
    {0x05, 'e', 3, 3, 3, VN3_SETUP_IE, VN3_SETUP_IE_SO},  // SETUP
    {0x07, 'c', 3, 3, 3, VN3_CONN_IE, nullptr},  // CONNECT
    {0x0D, 'f', 0, 3, 3, VN3_SETUP_ACK_IE, nullptr},  // SETUP ACKNOWLEDGE
    {0x0F, 'd', 3, 3, 3, VN3_CONN_ACK_IE, nullptr},  // CONNECT ACKNOWLEDGE
    {0x20, 'n', 3, 3, 3, VN3_USER_INFO_IE, VN3_USER_INFO_IE_SO},  // USER INFORMATION
    {0x21, 'm', 0, 3, 3, VN3_SUSP_REJ_IE, nullptr},  // SUSPEND REJECT
    {0x22, 'j', 0, 3, 3, VN3_RES_REJ_IE, nullptr},  // RESUME REJECT
    {0x25, 'k', 3, 0, 3, VN3_SUSP_IE, nullptr},  // SUSPEND
    {0x26, 'h', 3, 0, 3, VN3_RES_IE, nullptr},  // RESUME
    {0x2D, 'l', 0, 3, 3, VN3_SUSP_ACK_IE, nullptr},  // SUSPEND ACKNOWLEDGE
    {0x2E, 'i', 0, 3, 3, VN3_RES_ACK_IE, nullptr},  // RESUME ACKNOWLEDGE
    {0x45, 'q', 3, 3, 3, VN3_DISC_IE, nullptr},  // DISCONNECT
    {0x46, '+', 2, 2, 2, VN3_RESTART_IE, nullptr},  // RESTART
    {0x4D, 'r', 3, 3, 3, VN3_REL_IE, nullptr},  // RELEASE
    {0x4E, '-', 2, 2, 2, VN3_RESTART_ACK_IE, nullptr},  // RESTART ACKNOWLEDGE
    {0x5A, 's', 3, 3, 3, VN3_REL_COM_IE, nullptr},  // RELEASE COMPLETE
    {0x62, 'x', 3, 0, 3, VN3_FAC_IE, nullptr},  // FACILITY
    {0x64, 'p', 3, 0, 3, VN3_REG_IE, nullptr},  // REGISTER
    {0x6A, 'y', 0, 3, 3, VN3_FAC_ACK_IE, nullptr},  // FACILITY ACKNOWLEDGE
    {0x6C, 'u', 0, 3, 3, VN3_REG_ACK_IE, nullptr},  // REGISTER ACKNOWLEDGE
    {0x6E, 't', 3, 3, 3, VN3_NOTIFY_IE, nullptr},  // NOTIFY
    {0x72, 'z', 0, 3, 3, VN3_FAC_REJ_IE, nullptr},  // FACILITY REJECT
    {0x74, 'v', 0, 3, 3, VN3_REG_REJ_IE, nullptr},  // REGISTER REJECT
    {0x75, '/', 3, 3, 3, VN3_STATUS_ENQ_IE, nullptr},  // STATUS ENQUIRY
    {0x79, 'w', 3, 3, 3, VN3_CON_CON_IE, VN3_CON_CON_IE_SO},  // CONGESTION CONTROL
    {0x7B, 'o', 3, 3, 3, VN3_INFO_IE, VN3_INFO_IE_SO},  // INFORMATION
    {0x7D, '%', 3, 3, 3, VN3_STATUS_IE, nullptr},  // STATUS
};

const uint8_t VN3_SPDU_PARAM[NS_SPDU_PARAM_SIZE] = {8, 1, 1, 1, 2, 2, 2, 0, 1, 1, 1, 1, 1, 1, 1, 0};
const uint8_t VN3_NET_PROC_PARAM[NS_NET_PROC_PARAM_SIZE] = {0, 0, 1, 1};

} // extern "C"
