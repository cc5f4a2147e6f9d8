// Generated from the NTT variant's tables; edit the tables, not by hand.
#include "stack/ns/asia/ntt_hkt_tables.h"

namespace {

constexpr ns_ie_row NTT_ALERT_IE[] = {
    {0x18, 0, 3, 3, 'O', 2, 255, 1},  // channel identification
    {0x1C, 0, 3, 3, 'O', 2, 255, 1},  // facility
    {0x1E, 0, 3, 3, 'O', 2, 4, 1},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x34, 0, 0, 3, 'O', 2, 3, 1},  // signal
    {0x38, 0, 3, 0, 'O', 2, 4, 1},  // feature activation
    {0x39, 0, 0, 3, 'O', 2, 5, 1},  // feature indication
    {0x7E, 0, 3, 3, 'C', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_CALL_PROC_IE[] = {
    {0x18, 0, 3, 3, 'C', 2, 255, 1},  // channel identification
    {0x1E, 0, 3, 3, 'O', 2, 4, 1},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_CONN_IE[] = {
    {0x18, 0, 3, 3, 'O', 2, 255, 1},  // channel identification
    {0x1C, 0, 3, 3, 'O', 2, 255, 1},  // facility
    {0x1E, 0, 3, 3, 'O', 2, 4, 1},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x34, 0, 0, 3, 'O', 2, 3, 1},  // signal
    {0x36, 0, 3, 0, 'O', 3, 3, 1},  // switchhook
    {0x38, 0, 3, 0, 'O', 2, 4, 1},  // feature activation
    {0x39, 0, 0, 3, 'O', 2, 5, 1},  // feature indication
    {0x7C, 0, 3, 3, 'O', 2, 16, 1},  // low layer compatibility
    {0x7E, 0, 3, 3, 'C', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_CONN_ACK_IE[] = {
    {0x18, 0, 0, 3, 'O', 2, 255, 1},  // channel identification
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x34, 0, 0, 3, 'O', 2, 3, 1},  // signal
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_PROGRESS_IE[] = {
    {0x08, 0, 3, 3, 'O', 4, 32, 1},  // cause
    {0x1E, 0, 3, 3, 'M', 4, 4, 1},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x7E, 0, 0, 3, 'C', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_SETUP_IE[] = {
    {0x04, 0, 3, 3, 'M', 4, 13, 1},  // bearer capability
    {0x18, 0, 0, 3, 'M', 2, 255, 1},  // channel identification
    {0x18, 0, 3, 0, 'O', 2, 255, 1},  // channel identification
    {0x1C, 0, 3, 3, 'O', 2, 255, 1},  // facility
    {0x1E, 0, 3, 3, 'O', 2, 4, 1},  // progress indicator
    {0x20, 0, 3, 3, 'O', 2, 34, 1},  // network-specific facilities
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x2C, 0, 3, 3, 'O', 2, 34, 1},  // keypad facility
    {0x34, 0, 0, 3, 'O', 2, 3, 1},  // signal
    {0x36, 0, 3, 0, 'O', 3, 3, 1},  // switchhook
    {0x38, 0, 3, 0, 'O', 2, 4, 1},  // feature activation
    {0x39, 0, 0, 3, 'O', 2, 5, 1},  // feature indication
    {0x6C, 0, 3, 3, 'O', 2, 36, 1},  // calling party number
    {0x6D, 0, 3, 3, 'O', 2, 23, 1},  // calling party subaddress
    {0x70, 0, 3, 3, 'O', 2, 35, 1},  // called party number
    {0x71, 0, 3, 3, 'O', 2, 23, 1},  // called party subaddress
    {0x78, 0, 3, 0, 'O', 2, 255, 1},  // transit network selection
    {0x7C, 0, 3, 3, 'O', 2, 16, 1},  // low layer compatibility
    {0x7D, 0, 3, 3, 'O', 2, 5, 1},  // high layer compatibility
    {0x7E, 0, 3, 3, 'O', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_so_row NTT_SETUP_IE_SO[] = {
    {0x21, 3, 3, 'O'},  // sending complete
    {0x50, 3, 3, 'O'},  // repeat indicator
    {NS_IE_END, 0, 0, 0},
};
constexpr ns_ie_row NTT_RES_IE[] = {
    {0x10, 0, 3, 0, 'O', 2, 10, 1},  // call identity
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_RES_ACK_IE[] = {
    {0x18, 0, 0, 3, 'M', 3, 255, 1},  // channel identification
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_RES_REJ_IE[] = {
    {0x08, 0, 0, 3, 'M', 4, 32, 1},  // cause
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x01, 6, 0, 3, 'O', 4, 14, 1},  // advice of charge
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_SUSP_IE[] = {
    {0x10, 0, 3, 0, 'O', 2, 10, 1},  // call identity
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_SUSP_ACK_IE[] = {
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_SUSP_REJ_IE[] = {
    {0x08, 0, 0, 3, 'M', 4, 32, 1},  // cause
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_HOLD_IE[] = {
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_HOLD_ACK_IE[] = {
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_HOLD_REJ_IE[] = {
    {0x08, 0, 3, 0, 'M', 4, 32, 1},  // cause
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_RECONN_IE[] = {
    {0x18, 0, 0, 3, 'O', 3, 255, 1},  // channel identification
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_RECONN_ACK_IE[] = {
    {0x18, 0, 3, 0, 'O', 3, 255, 1},  // channel identification
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_RECONN_REJ_IE[] = {
    {0x08, 0, 3, 0, 'M', 4, 32, 1},  // cause
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_USER_INFO_IE[] = {
    {0x7E, 0, 3, 3, 'M', 3, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_so_row NTT_USER_INFO_IE_SO[] = {
    {0x20, 3, 3, 'O'},  // more data
    {NS_IE_END, 0, 0, 0},
};
constexpr ns_ie_row NTT_DISC_IE[] = {
    {0x08, 0, 3, 3, 'M', 4, 32, 1},  // cause
    {0x1C, 0, 3, 3, 'O', 2, 255, 1},  // facility
    {0x1E, 0, 3, 3, 'O', 2, 4, 1},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x34, 0, 0, 3, 'O', 2, 3, 1},  // signal
    {0x39, 0, 0, 3, 'O', 2, 5, 1},  // feature indication
    {0x7E, 0, 3, 3, 'C', 2, 131, 1},  // user-user
    {0x01, 6, 0, 3, 'O', 4, 14, 1},  // advice of charge
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_REL_IE[] = {
    {0x08, 0, 3, 3, 'C', 4, 32, 1},  // cause
    {0x1C, 0, 3, 3, 'O', 2, 255, 1},  // facility
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x34, 0, 0, 3, 'O', 2, 3, 1},  // signal
    {0x39, 0, 0, 3, 'O', 2, 5, 1},  // feature indication
    {0x7E, 0, 3, 3, 'C', 2, 131, 1},  // user-user
    {0x01, 6, 0, 3, 'O', 4, 14, 1},  // advice of charge
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_REL_COM_IE[] = {
    {0x08, 0, 3, 3, 'C', 4, 32, 1},  // cause
    {0x1C, 0, 3, 3, 'O', 2, 255, 1},  // facility
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x34, 0, 0, 3, 'O', 2, 3, 1},  // signal
    {0x39, 0, 0, 3, 'O', 2, 5, 1},  // feature indication
    {0x7E, 0, 3, 0, 'C', 2, 131, 1},  // user-user
    {0x01, 6, 0, 3, 'O', 4, 14, 1},  // advice of charge
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_CON_CON_IE[] = {
    {0x08, 0, 3, 3, 'O', 4, 32, 1},  // cause
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_so_row NTT_CON_CON_IE_SO[] = {
    {0x30, 3, 3, 'M'},  // congestion level
    {NS_IE_END, 0, 0, 0},
};
constexpr ns_ie_row NTT_FAC_IE[] = {
    {0x1C, 0, 3, 3, 'M', 2, 255, 1},  // facility
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_INFO_IE[] = {
    {0x08, 0, 0, 3, 'O', 4, 32, 1},  // cause
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x2C, 0, 3, 0, 'O', 2, 34, 1},  // keypad facility
    {0x34, 0, 0, 3, 'O', 2, 3, 1},  // signal
    {0x36, 0, 3, 0, 'O', 3, 3, 1},  // switchhook
    {0x38, 0, 3, 0, 'O', 2, 4, 1},  // feature activation
    {0x39, 0, 0, 3, 'O', 2, 5, 1},  // feature indication
    {0x70, 0, 3, 3, 'O', 2, 35, 1},  // called party number
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_so_row NTT_INFO_IE_SO[] = {
    {0x21, 3, 3, 'O'},  // sending complete
    {NS_IE_END, 0, 0, 0},
};
constexpr ns_ie_row NTT_NOTIFY_IE[] = {
    {0x04, 0, 3, 3, 'O', 2, 13, 1},  // bearer capability
    {0x27, 0, 3, 3, 'M', 3, 3, 1},  // notification indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_RESTART_IE[] = {
    {0x18, 0, 3, 3, 'C', 2, 255, 1},  // channel identification
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x79, 0, 3, 3, 'M', 3, 3, 1},  // restart indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_RESTART_ACK_IE[] = {
    {0x18, 0, 3, 3, 'C', 2, 255, 1},  // channel identification
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x79, 0, 3, 3, 'M', 3, 3, 1},  // restart indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_STATUS_IE[] = {
    {0x08, 0, 3, 3, 'M', 4, 32, 1},  // cause
    {0x14, 0, 3, 3, 'M', 3, 3, 1},  // call state
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row NTT_STATUS_ENQ_IE[] = {
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};

} // namespace

extern "C" {

const ns_tab_spdu_row NTT_TAB_SPDU[NTT_MX_SIZE_SPDU] = {
    {0x01, 'a', 3, 3, 3, NTT_ALERT_IE, nullptr},  // ALERTING
    {0x02, 'b', 3, 3, 3, NTT_CALL_PROC_IE, nullptr},  // CALL PROCEEDING
    {0x07, 'c', 3, 3, 3, NTT_CONN_IE, nullptr},  // CONNECT
    {0x0F, 'd', 3, 3, 3, NTT_CONN_ACK_IE, nullptr},  // CONNECT ACKNOWLEDGE
    {0x03, '*', 3, 3, 3, NTT_PROGRESS_IE, nullptr},  // PROGRESS
    {0x05, 'e', 3, 3, 3, NTT_SETUP_IE, NTT_SETUP_IE_SO},  // SETUP
    {0x26, 'h', 3, 0, 3, NTT_RES_IE, nullptr},  // RESUME
    {0x2E, 'i', 0, 3, 3, NTT_RES_ACK_IE, nullptr},  // RESUME ACKNOWLEDGE
    {0x22, 'j', 0, 3, 3, NTT_RES_REJ_IE, nullptr},  // RESUME REJECT
    {0x25, 'k', 3, 0, 3, NTT_SUSP_IE, nullptr},  // SUSPEND
    {0x2D, 'l', 0, 3, 3, NTT_SUSP_ACK_IE, nullptr},  // SUSPEND ACKNOWLEDGE
    {0x21, 'm', 0, 3, 3, NTT_SUSP_REJ_IE, nullptr},  // SUSPEND REJECT
    {0x24, 'l', 0, 3, 3, NTT_HOLD_IE, nullptr},  // HOLD
    {0x28, 'm', 3, 0, 3, NTT_HOLD_ACK_IE, nullptr},  // HOLD ACKNOWLEDGE
    {0x30, 'n', 3, 0, 3, NTT_HOLD_REJ_IE, nullptr},  // HOLD REJECT
    {0x31, 'v', 0, 3, 3, NTT_RECONN_IE, nullptr},  // RETRIEVE
    {0x33, 'w', 3, 0, 3, NTT_RECONN_ACK_IE, nullptr},  // RETRIEVE ACKNOWLEDGE
    {0x37, 'x', 3, 0, 3, NTT_RECONN_REJ_IE, nullptr},  // RETRIEVE REJECT
    {0x20, 'n', 3, 3, 3, NTT_USER_INFO_IE, NTT_USER_INFO_IE_SO},  // USER INFORMATION
    {0x45, 'q', 3, 3, 3, NTT_DISC_IE, nullptr},  // DISCONNECT
    {0x4D, 'r', 3, 3, 3, NTT_REL_IE, nullptr},  // RELEASE
    {0x5A, 's', 3, 3, 3, NTT_REL_COM_IE, nullptr},  // RELEASE COMPLETE
    {0x79, 'w', 3, 3, 3, NTT_CON_CON_IE, NTT_CON_CON_IE_SO},  // CONGESTION CONTROL
    {0x62, '2', 3, 3, 3, NTT_FAC_IE, nullptr},  // FACILITY
    {0x7B, 'o', 3, 3, 3, NTT_INFO_IE, NTT_INFO_IE_SO},  // INFORMATION
    {0x6E, 't', 3, 3, 3, NTT_NOTIFY_IE, nullptr},  // NOTIFY
    {0x46, '+', 3, 3, 3, NTT_RESTART_IE, nullptr},  // RESTART
    {0x4E, '-', 3, 3, 3, NTT_RESTART_ACK_IE, nullptr},  // RESTART ACKNOWLEDGE
    {0x7D, '%', 3, 3, 3, NTT_STATUS_IE, nullptr},  // STATUS
    {0x75, '/', 3, 3, 3, NTT_STATUS_ENQ_IE, nullptr},  // STATUS ENQUIRY
};

const uint8_t NTT_SPDU_PARAM[NS_SPDU_PARAM_SIZE] = {8, 1, 0, 1, 2, 2, 2, 1, 1, 1, 1, 1, 0, 0, 1, 0};
const uint8_t NTT_NET_PROC_PARAM[NS_NET_PROC_PARAM_SIZE] = {0, 0, 0, 1};

} // extern "C"
