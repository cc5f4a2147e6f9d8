// Generated from the 1TR6 variant's tables; edit the tables, not by hand.
#include "stack/ns/europe/tr6_tables.h"

namespace {

constexpr ns_ie_row ALERT_IE_TR6[] = {
    {0x0C, 0, 3, 0, 'C', 2, 28, 1},  // connected number
    {0x18, 0, 3, 0, 'C', 3, 5, 1},  // channel identification
    {0x28, 0, 0, 3, 'C', 2, 42, 1},  // display
    {0x07, 6, 0, 3, 'M', 3, 3, 1},  // called party status
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row CALL_PROC_IE_TR6[] = {
    {0x18, 0, 3, 0, 'C', 3, 5, 1},  // channel identification
    {0x18, 0, 0, 3, 'M', 3, 5, 1},  // channel identification
    {0x28, 0, 0, 3, 'C', 2, 42, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row SETUP_IE_TR6[] = {
    {0x18, 0, 0, 3, 'M', 3, 5, 1},  // channel identification
    {0x18, 0, 3, 0, 'O', 3, 5, 1},  // channel identification
    {0x20, 0, 3, 3, 'O', 6, 26, 1},  // network-specific facilities
    {0x28, 0, 0, 3, 'C', 2, 42, 1},  // display
    {0x2C, 0, 3, 0, 'O', 2, 34, 1},  // keypad facility
    {0x6C, 0, 3, 0, 'C', 4, 28, 1},  // calling party number
    {0x6C, 0, 0, 3, 'O', 2, 28, 1},  // calling party number
    {0x70, 0, 3, 3, 'O', 4, 28, 1},  // called party number
    {0x01, 6, 3, 3, 'M', 4, 4, 1},  // service indicator
    {0x08, 6, 0, 3, 'O', 3, 4, 1},  // additional transmit attributes
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row CONN_IE_TR6[] = {
    {0x0C, 0, 3, 0, 'O', 2, 28, 1},  // connected number
    {0x18, 0, 3, 0, 'C', 3, 5, 1},  // channel identification
    {0x20, 0, 3, 3, 'O', 6, 26, 1},  // network-specific facilities
    {0x28, 0, 0, 3, 'C', 2, 42, 1},  // display
    {0x01, 6, 3, 3, 'O', 4, 4, 1},  // service indicator
    {0x02, 6, 0, 3, 'O', 4, 10, 1},  // charging information
    {0x03, 6, 0, 3, 'M', 16, 19, 1},  // date
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row SETUP_ACK_IE_TR6[] = {
    {0x18, 0, 3, 0, 'C', 3, 5, 1},  // channel identification
    {0x18, 0, 0, 3, 'M', 3, 5, 1},  // channel identification
    {0x28, 0, 0, 3, 'C', 2, 42, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row CONN_ACK_IE_TR6[] = {
    {0x28, 0, 0, 3, 'C', 2, 42, 1},  // display
    {0x02, 6, 0, 3, 'O', 4, 10, 1},  // charging information
    {0x03, 6, 0, 3, 'M', 16, 19, 1},  // date
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row USER_INFO_IE_TR6[] = {
    {0x7E, 0, 3, 3, 'M', 2, 133, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_so_row USER_INFO_IE_TR6_SO[] = {
    {0x20, 3, 3, 'O'},  // more data
    {NS_IE_END, 0, 0, 0},
};
constexpr ns_ie_row SUSP_REJ_IE_TR6[] = {
    {0x08, 0, 0, 3, 'C', 2, 4, 1},  // cause
    {0x28, 0, 0, 3, 'C', 2, 42, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RES_REJ_IE_TR6[] = {
    {0x08, 0, 0, 3, 'C', 2, 4, 1},  // cause
    {0x28, 0, 0, 3, 'C', 2, 42, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row SUSP_IE_TR6[] = {
    {0x10, 0, 3, 0, 'C', 3, 3, 1},  // call identity
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RES_IE_TR6[] = {
    {0x10, 0, 3, 0, 'C', 3, 3, 1},  // call identity
    {0x01, 6, 3, 0, 'C', 4, 4, 1},  // service indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row SUSP_ACK_IE_TR6[] = {
    {0x28, 0, 0, 3, 'C', 2, 42, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RES_ACK_IE_TR6[] = {
    {0x18, 0, 0, 3, 'C', 3, 5, 1},  // channel identification
    {0x28, 0, 0, 3, 'C', 2, 42, 1},  // display
    {0x02, 6, 0, 3, 'C', 4, 10, 1},  // charging information
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DETACH_IE_TR6[] = {
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DISC_IE_TR6[] = {
    {0x08, 0, 3, 0, 'O', 2, 4, 1},  // cause
    {0x08, 0, 0, 3, 'M', 2, 4, 1},  // cause
    {0x20, 0, 0, 3, 'C', 6, 26, 1},  // network-specific facilities
    {0x28, 0, 0, 3, 'C', 2, 42, 1},  // display
    {0x02, 6, 0, 3, 'O', 4, 10, 1},  // charging information
    {0x03, 6, 0, 3, 'M', 2, 19, 1},  // date
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row REL_IE_TR6[] = {
    {0x08, 0, 3, 0, 'O', 2, 4, 1},  // cause
    {0x08, 0, 0, 3, 'M', 2, 4, 1},  // cause
    {0x0C, 0, 0, 3, 'C', 4, 28, 1},  // connected number
    {0x28, 0, 0, 3, 'C', 2, 42, 1},  // display
    {0x02, 6, 0, 3, 'O', 4, 10, 1},  // charging information
    {0x03, 6, 0, 3, 'M', 2, 19, 1},  // date
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row REL_COMP_IE_TR6[] = {
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row FAC_IE_TR6[] = {
    {0x20, 0, 3, 3, 'M', 6, 26, 1},  // network-specific facilities
    {0x28, 0, 0, 3, 'O', 2, 42, 1},  // display
    {0x6C, 0, 3, 0, 'O', 4, 28, 1},  // calling party number
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row STATUS_IE_TR6[] = {
    {0x08, 0, 3, 0, 'C', 2, 4, 1},  // cause
    {0x08, 0, 0, 3, 'M', 2, 4, 1},  // cause
    {0x28, 0, 0, 3, 'C', 2, 42, 1},  // display
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row FAC_REJ_IE_TR6[] = {
    {0x08, 0, 3, 3, 'M', 2, 4, 1},  // cause
    {0x28, 0, 0, 3, 'C', 2, 42, 1},  // display
    {0x05, 6, 3, 3, 'M', 4, 4, 1},  // facility select
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row FAC_ACK_IE_TR6[] = {
    {0x28, 0, 0, 3, 'C', 2, 42, 1},  // display
    {0x05, 6, 3, 3, 'M', 4, 4, 1},  // facility select
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row CON_CON_IE_TR6[] = {
    {0x08, 0, 0, 3, 'M', 2, 4, 1},  // cause
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_so_row CON_CON_IE_TR6_SO[] = {
    {0x30, 0, 3, 'M'},  // congestion level
    {NS_IE_END, 0, 0, 0},
};
constexpr ns_ie_row INFO_IE_TR6[] = {
    {0x20, 0, 3, 0, 'C', 6, 26, 1},  // network-specific facilities
    {0x20, 0, 0, 3, 'O', 6, 26, 1},  // network-specific facilities
    {0x28, 0, 0, 3, 'C', 2, 42, 1},  // display
    {0x2C, 0, 3, 0, 'O', 2, 34, 1},  // keypad facility
    {0x70, 0, 3, 0, 'O', 4, 28, 1},  // called party number
    {0x70, 0, 0, 3, 'C', 4, 28, 1},  // called party number
    {0x02, 6, 0, 3, 'O', 4, 10, 1},  // charging information
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};

} // namespace

extern "C" {

const ns_tab_spdu_row TR6_TAB_SPDU[TR6_MX_SIZE_SPDU] = {
    {0x01, 'a', 3, 3, 3, ALERT_IE_TR6, nullptr},  // ALERTING
    {0x02, 'b', 3, 3, 3, CALL_PROC_IE_TR6, nullptr},  // CALL PROCEEDING
    {0x05, 'e', 3, 3, 3, SETUP_IE_TR6, nullptr},  // SETUP
    {0x07, 'c', 3, 3, 3, CONN_IE_TR6, nullptr},  // CONNECT
    {0x0D, 'f', 3, 3, 3, SETUP_ACK_IE_TR6, nullptr},  // SETUP ACKNOWLEDGE
    {0x0F, 'd', 3, 3, 3, CONN_ACK_IE_TR6, nullptr},  // CONNECT ACKNOWLEDGE
    {0x20, 'n', 3, 3, 3, USER_INFO_IE_TR6, USER_INFO_IE_TR6_SO},  // USER INFORMATION
    {0x21, 'm', 0, 3, 3, SUSP_REJ_IE_TR6, nullptr},  // SUSPEND REJECT
    {0x22, 'j', 0, 3, 3, RES_REJ_IE_TR6, nullptr},  // RESUME REJECT
    {0x25, 'k', 3, 0, 3, SUSP_IE_TR6, nullptr},  // SUSPEND
    {0x26, 'h', 3, 0, 3, RES_IE_TR6, nullptr},  // RESUME
    {0x2D, 'l', 0, 3, 3, SUSP_ACK_IE_TR6, nullptr},  // SUSPEND ACKNOWLEDGE
    {0x2E, 'i', 0, 3, 3, RES_ACK_IE_TR6, nullptr},  // RESUME ACKNOWLEDGE
    {0x40, '2', 3, 0, 3, DETACH_IE_TR6, nullptr},  // DETACH
    {0x45, 'q', 3, 3, 3, DISC_IE_TR6, nullptr},  // DISCONNECT
    {0x4D, 'r', 3, 3, 3, REL_IE_TR6, nullptr},  // RELEASE
    {0x5A, 's', 3, 3, 3, REL_COMP_IE_TR6, nullptr},  // RELEASE COMPLETE
    {0x60, 'x', 3, 3, 3, FAC_IE_TR6, nullptr},  // FACILITY
    {0x63, '%', 3, 3, 3, STATUS_IE_TR6, nullptr},  // STATUS
    {0x65, 'z', 3, 3, 3, FAC_REJ_IE_TR6, nullptr},  // FACILITY REJECT
    {0x68, 'y', 3, 3, 3, FAC_ACK_IE_TR6, nullptr},  // FACILITY ACKNOWLEDGE
    {0x69, 'w', 0, 3, 3, CON_CON_IE_TR6, CON_CON_IE_TR6_SO},  // CONGESTION CONTROL
    {0x6D, 'o', 3, 3, 3, INFO_IE_TR6, nullptr},  // INFORMATION
};

const uint8_t TR6_SPDU_PARAM[NS_SPDU_PARAM_SIZE] = {65, 1, 1, 1, 2, 2, 2, 1, 1, 1, 0, 1, 0, 0, 0, 0};
const uint8_t TR6_NET_PROC_PARAM[NS_NET_PROC_PARAM_SIZE] = {1, 0, 0, 1};

} // extern "C"
