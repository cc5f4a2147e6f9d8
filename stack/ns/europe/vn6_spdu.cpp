// Generated from the VN6 variant's tables; edit the tables, not by hand.
#include "stack/ns/europe/vn_tables.h"

namespace {

constexpr ns_ie_row ALERT_IE_VN6[] = {
    {0x18, 0, 3, 3, 'O', 2, 5, 5},  // channel identification
    {0x1C, 0, 3, 3, 'O', 2, 255, 4},  // facility
    {0x1E, 0, 3, 3, 'O', 2, 4, 2},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x76, 6, 3, 0, 'O', 2, 67, 1},  // user-to-PCS information
    {0x77, 6, 0, 3, 'O', 2, 67, 1},  // PCS-to-user information
    {0x7A, 6, 3, 3, 'O', 2, 10, 1},  // user facility
    {0x7E, 0, 3, 3, 'O', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row CALL_PROC_IE_VN6[] = {
    {0x18, 0, 3, 3, 'C', 2, 5, 5},  // channel identification
    {0x1E, 0, 3, 3, 'O', 2, 4, 2},  // progress indicator
    {0x20, 0, 0, 3, 'O', 7, 9, 1},  // network-specific facilities
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row CONN_IE_VN6[] = {
    {0x18, 0, 3, 3, 'O', 2, 5, 5},  // channel identification
    {0x1C, 0, 3, 3, 'O', 2, 255, 4},  // facility
    {0x1E, 0, 3, 3, 'O', 2, 4, 2},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x29, 0, 0, 3, 'O', 2, 7, 1},  // date/time
    {0x76, 6, 3, 0, 'O', 2, 67, 1},  // user-to-PCS information
    {0x77, 6, 0, 3, 'O', 2, 67, 1},  // PCS-to-user information
    {0x7A, 6, 3, 3, 'O', 2, 10, 1},  // user facility
    {0x7C, 0, 3, 3, 'O', 2, 16, 1},  // low layer compatibility
    {0x7E, 0, 3, 3, 'O', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row CONN_ACK_IE_VN6[] = {
    {0x18, 0, 0, 3, 'O', 2, 5, 5},  // channel identification
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row PROGRESS_IE_VN6[] = {
    {0x08, 0, 3, 3, 'O', 4, 32, 1},  // cause
    {0x1E, 0, 3, 3, 'O', 4, 4, 2},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x76, 6, 3, 0, 'O', 2, 67, 1},  // user-to-PCS information
    {0x77, 6, 0, 3, 'O', 2, 67, 1},  // PCS-to-user information
    {0x7E, 0, 0, 3, 'O', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row SETUP_IE_VN6[] = {
    {0x04, 0, 3, 3, 'M', 4, 13, 1},  // bearer capability
    {0x18, 0, 0, 3, 'M', 2, 5, 5},  // channel identification
    {0x18, 0, 3, 0, 'O', 2, 5, 5},  // channel identification
    {0x1C, 0, 3, 3, 'O', 2, 255, 4},  // facility
    {0x1E, 0, 3, 3, 'O', 2, 4, 2},  // progress indicator
    {0x20, 0, 3, 3, 'O', 2, 34, 4},  // network-specific facilities
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x2C, 0, 3, 3, 'O', 2, 34, 1},  // keypad facility
    {0x6C, 0, 3, 3, 'O', 2, 22, 2},  // calling party number
    {0x6D, 0, 3, 3, 'O', 2, 11, 1},  // calling party subaddress
    {0x70, 0, 3, 3, 'O', 2, 23, 1},  // called party number
    {0x71, 0, 3, 3, 'O', 2, 11, 1},  // called party subaddress
    {0x74, 0, 0, 3, 'O', 2, 22, 1},  // redirecting number
    {0x76, 6, 3, 0, 'O', 2, 67, 1},  // user-to-PCS information
    {0x77, 6, 0, 3, 'O', 2, 67, 1},  // PCS-to-user information
    {0x78, 0, 3, 0, 'O', 2, 255, 4},  // transit network selection
    {0x7A, 6, 3, 3, 'O', 2, 10, 1},  // user facility
    {0x7C, 0, 3, 3, 'O', 2, 16, 1},  // low layer compatibility
    {0x7D, 0, 3, 3, 'O', 2, 4, 1},  // high layer compatibility
    {0x7E, 0, 3, 3, 'O', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_so_row SETUP_IE_SO_VN6[] = {
    {0x21, 3, 3, 'O'},  // sending complete
    {NS_IE_END, 0, 0, 0},
};
constexpr ns_ie_row SETUP_ACK_IE_VN6[] = {
    {0x18, 0, 3, 0, 'O', 2, 5, 5},  // channel identification
    {0x18, 0, 0, 3, 'M', 2, 5, 5},  // channel identification
    {0x1E, 0, 3, 3, 'O', 2, 4, 2},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RES_IE_VN6[] = {
    {0x10, 0, 3, 0, 'O', 2, 10, 1},  // call identity
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RES_ACK_IE_VN6[] = {
    {0x18, 0, 0, 3, 'M', 3, 5, 5},  // channel identification
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RES_REJ_IE_VN6[] = {
    {0x08, 0, 0, 3, 'M', 4, 32, 4},  // cause
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row SUSP_IE_VN6[] = {
    {0x10, 0, 3, 0, 'O', 2, 10, 1},  // call identity
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row SUSP_ACK_IE_VN6[] = {
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row SUSP_REJ_IE_VN6[] = {
    {0x08, 0, 0, 3, 'M', 4, 32, 4},  // cause
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row USER_INFO_IE_VN6[] = {
    {0x7A, 6, 4, 4, 'O', 2, 10, 1},  // user facility
    {0x7E, 0, 3, 3, 'M', 3, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_so_row USER_INFO_IE_SO_VN6[] = {
    {0x20, 3, 3, 'O'},  // more data
    {NS_IE_END, 0, 0, 0},
};
constexpr ns_ie_row DISC_IE_VN6[] = {
    {0x08, 0, 3, 3, 'M', 4, 32, 4},  // cause
    {0x1C, 0, 3, 3, 'O', 2, 255, 4},  // facility
    {0x1E, 0, 3, 3, 'O', 2, 4, 2},  // progress indicator
    {0x20, 0, 0, 3, 'O', 9, 11, 2},  // network-specific facilities
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x70, 0, 3, 3, 'O', 2, 23, 1},  // called party number
    {0x71, 0, 3, 3, 'O', 2, 11, 1},  // called party subaddress
    {0x76, 6, 3, 0, 'O', 2, 67, 1},  // user-to-PCS information
    {0x77, 6, 0, 3, 'O', 2, 67, 1},  // PCS-to-user information
    {0x7A, 6, 3, 3, 'O', 2, 10, 1},  // user facility
    {0x7E, 0, 3, 3, 'O', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row REL_IE_VN6[] = {
    {0x08, 0, 3, 3, 'C', 4, 32, 4},  // cause
    {0x1C, 0, 3, 3, 'O', 2, 255, 4},  // facility
    {0x20, 0, 0, 3, 'O', 9, 11, 2},  // network-specific facilities
    {0x20, 0, 3, 0, 'O', 7, 11, 1},  // network-specific facilities
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x70, 0, 3, 3, 'O', 2, 23, 1},  // called party number
    {0x71, 0, 3, 3, 'O', 2, 11, 1},  // called party subaddress
    {0x76, 6, 3, 0, 'O', 2, 67, 1},  // user-to-PCS information
    {0x77, 6, 0, 3, 'O', 2, 67, 1},  // PCS-to-user information
    {0x7A, 6, 3, 3, 'O', 2, 10, 1},  // user facility
    {0x7E, 0, 3, 3, 'O', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row REL_COM_IE_VN6[] = {
    {0x08, 0, 3, 3, 'C', 4, 32, 4},  // cause
    {0x1C, 0, 3, 3, 'O', 2, 255, 4},  // facility
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x70, 0, 3, 3, 'O', 2, 23, 1},  // called party number
    {0x71, 0, 3, 3, 'O', 2, 11, 1},  // called party subaddress
    {0x76, 6, 3, 0, 'O', 2, 67, 1},  // user-to-PCS information
    {0x77, 6, 0, 3, 'O', 2, 67, 1},  // PCS-to-user information
    {0x7E, 0, 3, 0, 'O', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row CON_CON_IE_VN6[] = {
    {0x08, 0, 3, 3, 'O', 4, 32, 4},  // cause
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_so_row CON_CON_IE_SO_VN6[] = {
    {0x30, 3, 3, 'M'},  // congestion level
    {NS_IE_END, 0, 0, 0},
};
constexpr ns_ie_row FAC_IE_VN6[] = {
    {0x1C, 0, 3, 3, 'O', 2, 255, 4},  // facility
    {0x20, 0, 3, 0, 'M', 7, 9, 1},  // network-specific facilities
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x76, 6, 3, 0, 'O', 2, 131, 1},  // user-to-PCS information
    {0x77, 6, 0, 3, 'O', 2, 131, 1},  // PCS-to-user information
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row REG_IE_VN6[] = {
    {0x20, 0, 3, 0, 'M', 4, 26, 1},  // network-specific facilities
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row FAC_ACK_IE_VN6[] = {
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row REG_ACK_IE_VN6[] = {
    {0x20, 0, 0, 3, 'M', 4, 26, 1},  // network-specific facilities
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row INFO_IE_VN6[] = {
    {0x08, 0, 0, 3, 'O', 4, 32, 4},  // cause
    {0x20, 0, 0, 3, 'O', 6, 11, 1},  // network-specific facilities
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x2C, 0, 3, 0, 'O', 2, 34, 1},  // keypad facility
    {0x70, 0, 3, 3, 'O', 2, 23, 1},  // called party number
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_so_row INFO_IE_SO_VN6[] = {
    {0x21, 3, 3, 'O'},  // sending complete
    {NS_IE_END, 0, 0, 0},
};
constexpr ns_ie_row NOTIFY_IE_VN6[] = {
    {0x27, 0, 3, 3, 'M', 3, 3, 1},  // notification indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RESTART_IE_VN6[] = {
    {0x18, 0, 3, 3, 'C', 2, 255, 5},  // channel identification
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x79, 0, 3, 3, 'M', 3, 3, 1},  // restart indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RESTART_ACK_IE_VN6[] = {
    {0x18, 0, 3, 3, 'C', 2, 255, 5},  // channel identification
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x79, 0, 3, 3, 'M', 3, 3, 1},  // restart indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row FAC_REJ_IE_VN6[] = {
    {0x08, 0, 0, 3, 'M', 4, 32, 1},  // cause
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row REG_REJ_IE_VN6[] = {
    {0x08, 0, 0, 3, 'M', 4, 32, 1},  // cause
    {0x28, 0, 0, 3, 'O', 2, 82, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row STATUS_ENQ_IE_VN6[] = {
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row STATUS_IE_VN6[] = {
    {0x08, 0, 3, 3, 'M', 4, 32, 4},  // cause
    {0x14, 0, 3, 3, 'M', 3, 3, 1},  // call state
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};

} // namespace

extern "C" {

const ns_tab_spdu_row VN6_TAB_SPDU[VN6_MX_SIZE_SPDU] = {
    {0x01, 'a', 3, 3, 3, ALERT_IE_VN6, nullptr},  // ALERTING
    {0x02, 'b', 3, 3, 3, CALL_PROC_IE_VN6, nullptr},  // CALL PROCEEDING
    {0x07, 'c', 3, 3, 3, CONN_IE_VN6, nullptr},  // CONNECT
    {0x0F, 'd', 3, 3, 3, CONN_ACK_IE_VN6, nullptr},  // CONNECT ACKNOWLEDGE
    {0x03, '*', 3, 3, 3, PROGRESS_IE_VN6, nullptr},  // PROGRESS
    {0x05, 'e', 3, 3, 3, SETUP_IE_VN6, SETUP_IE_SO_VN6},  // SETUP
    {0x0D, 'f', 3, 3, 3, SETUP_ACK_IE_VN6, nullptr},  // SETUP ACKNOWLEDGE
    {0x26, 'h', 3, 0, 3, RES_IE_VN6, nullptr},  // RESUME
    {0x2E, 'i', 0, 3, 3, RES_ACK_IE_VN6, nullptr},  // RESUME ACKNOWLEDGE
    {0x22, 'j', 0, 3, 3, RES_REJ_IE_VN6, nullptr},  // RESUME REJECT
    {0x25, 'k', 3, 0, 3, SUSP_IE_VN6, nullptr},  // SUSPEND
    {0x2D, 'l', 0, 3, 3, SUSP_ACK_IE_VN6, nullptr},  // SUSPEND ACKNOWLEDGE
    {0x21, 'm', 0, 3, 3, SUSP_REJ_IE_VN6, nullptr},  // SUSPEND REJECT
    {0x20, 'n', 3, 3, 3, USER_INFO_IE_VN6, USER_INFO_IE_SO_VN6},  // USER INFORMATION
    {0x45, 'q', 3, 3, 3, DISC_IE_VN6, nullptr},  // DISCONNECT
    {0x4D, 'r', 3, 3, 3, REL_IE_VN6, nullptr},  // RELEASE
    {0x5A, 's', 3, 3, 3, REL_COM_IE_VN6, nullptr},  // RELEASE COMPLETE
    {0x79, 'w', 3, 3, 3, CON_CON_IE_VN6, CON_CON_IE_SO_VN6},  // CONGESTION CONTROL
    {0x62, 'x', 3, 0, 3, FAC_IE_VN6, nullptr},  // FACILITY
    {0x64, 'p', 3, 0, 3, REG_IE_VN6, nullptr},  // REGISTER
    {0x6A, 'y', 0, 3, 3, FAC_ACK_IE_VN6, nullptr},  // FACILITY ACKNOWLEDGE
    {0x6C, 'u', 0, 3, 3, REG_ACK_IE_VN6, nullptr},  // REGISTER ACKNOWLEDGE
    {0x7B, 'o', 3, 3, 3, INFO_IE_VN6, INFO_IE_SO_VN6},  // INFORMATION
    {0x6E, 't', 3, 3, 3, NOTIFY_IE_VN6, nullptr},  // NOTIFY
    {0x46, '+', 0, 3, 3, RESTART_IE_VN6, nullptr},  // RESTART
    {0x4E, '-', 3, 0, 3, RESTART_ACK_IE_VN6, nullptr},  // RESTART ACKNOWLEDGE
    {0x72, 'z', 0, 3, 3, FAC_REJ_IE_VN6, nullptr},  // FACILITY REJECT
    {0x74, 'v', 0, 3, 3, REG_REJ_IE_VN6, nullptr},  // REGISTER REJECT
    {0x75, '/', 3, 3, 3, STATUS_ENQ_IE_VN6, nullptr},  // STATUS ENQUIRY
    {0x7D, '%', 3, 3, 3, STATUS_IE_VN6, nullptr},  // STATUS
};

const uint8_t VN6_SPDU_PARAM[NS_SPDU_PARAM_SIZE] = {8, 1, 1, 1, 2, 2, 2, 0, 1, 1, 1, 1, 0, 0, 1, 0};
const uint8_t VN6_NET_PROC_PARAM[NS_NET_PROC_PARAM_SIZE] = {0, 1, 0, 1};

} // extern "C"
