// Generated from the AT&T 5ESS variant's tables; edit the tables, not by hand.
#include "stack/ns/usa/at5_tables.h"

namespace {

constexpr ns_ie_row ALERT_IE_AT5[] = {
    {0x18, 0, 3, 0, 'C', 3, 3, 1},  // channel identification
    {0x1E, 0, 0, 3, 'O', 4, 4, 1},  // progress indicator
    {0x24, 0, 3, 0, 'C', 3, 3, 1},  // terminal capabilities
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x7E, 0, 3, 3, 'O', 3, 128, 1},  // user-user
    {0x28, 6, 0, 3, 'O', 5, 44, 9},  // display
    {0x3C, 6, 0, 3, 'O', 5, 44, 9},  // display field
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row CALL_PROC_IE_AT5[] = {
    {0x18, 0, 3, 3, 'C', 3, 3, 1},  // channel identification
    {0x24, 0, 3, 0, 'O', 3, 3, 1},  // terminal capabilities
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x28, 6, 0, 3, 'O', 5, 44, 9},  // display
    {0x3C, 6, 0, 3, 'O', 5, 44, 9},  // display field
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row CONN_IE_AT5[] = {
    {0x18, 0, 3, 3, 'C', 3, 3, 1},  // channel identification
    {0x1E, 0, 0, 3, 'O', 4, 4, 1},  // progress indicator
    {0x24, 0, 3, 0, 'C', 3, 3, 1},  // terminal capabilities
    {0x36, 0, 3, 0, 'O', 3, 3, 1},  // switchhook
    {0x7E, 0, 3, 3, 'O', 3, 128, 1},  // user-user
    {0x28, 6, 0, 3, 'O', 5, 44, 9},  // display
    {0x3C, 6, 0, 3, 'O', 5, 44, 9},  // display field
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row CONN_ACK_IE_AT5[] = {
    {0x18, 0, 0, 3, 'C', 3, 3, 1},  // channel identification
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x28, 6, 0, 3, 'O', 5, 44, 9},  // display
    {0x39, 6, 0, 3, 'O', 4, 255, 1},  // feature indication
    {0x3C, 6, 0, 3, 'O', 5, 44, 9},  // display field
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DISC_IE_AT5[] = {
    {0x08, 0, 3, 3, 'M', 4, 22, 1},  // cause
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x36, 0, 3, 0, 'O', 3, 3, 1},  // switchhook
    {0x7E, 0, 3, 3, 'O', 3, 128, 1},  // user-user
    {0x28, 6, 0, 3, 'O', 5, 44, 9},  // display
    {0x3A, 6, 0, 3, 'O', 3, 3, 1},  // adjunct control
    {0x3C, 6, 0, 3, 'O', 5, 44, 9},  // display field
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row INFO_IE_AT5[] = {
    {0x18, 0, 0, 3, 'O', 3, 3, 1},  // channel identification
    {0x2C, 0, 3, 0, 'O', 2, 22, 1},  // keypad facility
    {0x34, 0, 0, 3, 'C', 3, 3, 1},  // signal
    {0x36, 0, 3, 0, 'O', 3, 3, 1},  // switchhook
    {0x70, 0, 3, 3, 'C', 3, 19, 1},  // called party number
    {0x22, 6, 0, 3, 'O', 3, 3, 1},  // selected call appearance
    {0x25, 6, 0, 3, 'O', 3, 3, 1},  // destination call appearance
    {0x28, 6, 0, 3, 'O', 5, 44, 9},  // display
    {0x32, 6, 0, 3, 'O', 3, 3, 1},  // keypad control
    {0x37, 6, 3, 0, 'C', 3, 3, 1},  // other call reference
    {0x38, 6, 3, 0, 'C', 4, 4, 1},  // feature activation
    {0x39, 6, 0, 3, 'O', 4, 255, 1},  // feature indication
    {0x3A, 6, 0, 3, 'O', 3, 3, 1},  // adjunct control
    {0x3B, 6, 0, 3, 'O', 3, 3, 1},  // display control
    {0x3C, 6, 0, 3, 'O', 5, 44, 9},  // display field
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_so_row INFO_IE_AT5_SO[] = {
    {0x21, 3, 0, 'O'},  // sending complete
    {NS_IE_END, 0, 0, 0},
};
constexpr ns_ie_row PROG_IE_AT5[] = {
    {0x08, 0, 0, 3, 'O', 4, 22, 1},  // cause
    {0x1E, 0, 0, 3, 'M', 4, 4, 1},  // progress indicator
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x7E, 0, 0, 3, 'O', 3, 128, 1},  // user-user
    {0x28, 6, 0, 3, 'O', 5, 44, 9},  // display
    {0x3C, 6, 0, 3, 'O', 5, 44, 9},  // display field
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row REL_IE_AT5[] = {
    {0x08, 0, 3, 3, 'C', 4, 22, 1},  // cause
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x7E, 0, 3, 3, 'C', 3, 128, 1},  // user-user
    {0x22, 6, 0, 3, 'O', 3, 3, 1},  // selected call appearance
    {0x28, 6, 0, 3, 'O', 5, 44, 9},  // display
    {0x32, 6, 0, 3, 'O', 3, 3, 1},  // keypad control
    {0x39, 6, 0, 3, 'O', 4, 255, 1},  // feature indication
    {0x3A, 6, 0, 3, 'O', 3, 3, 1},  // adjunct control
    {0x3C, 6, 0, 3, 'O', 5, 44, 9},  // display field
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row REL_COM_IE_AT5[] = {
    {0x08, 0, 3, 3, 'C', 4, 22, 1},  // cause
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x7E, 0, 3, 3, 'O', 3, 128, 1},  // user-user
    {0x22, 6, 0, 3, 'O', 3, 3, 1},  // selected call appearance
    {0x39, 6, 0, 3, 'O', 4, 255, 1},  // feature indication
    {0x3A, 6, 0, 3, 'O', 3, 3, 1},  // adjunct control
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row SETUP_IE_AT5[] = {
    {0x04, 0, 3, 3, 'M', 4, 6, 1},  // bearer capability
    {0x18, 0, 0, 3, 'M', 3, 3, 1},  // channel identification
    {0x18, 0, 3, 0, 'O', 3, 3, 1},  // channel identification
    {0x1E, 0, 0, 3, 'O', 4, 4, 1},  // progress indicator
    {0x24, 0, 3, 0, 'O', 3, 3, 1},  // terminal capabilities
    {0x2C, 0, 3, 0, 'O', 3, 22, 1},  // keypad facility
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x36, 0, 3, 0, 'C', 3, 3, 1},  // switchhook
    {0x6C, 0, 3, 3, 'O', 3, 18, 1},  // calling party number
    {0x70, 0, 3, 3, 'C', 3, 19, 1},  // called party number
    {0x7C, 0, 3, 3, 'O', 4, 8, 1},  // low layer compatibility
    {0x7E, 0, 3, 3, 'O', 3, 128, 1},  // user-user
    {0x22, 6, 0, 3, 'C', 3, 3, 1},  // selected call appearance
    {0x23, 6, 3, 0, 'C', 3, 3, 1},  // origination call appearance
    {0x25, 6, 0, 3, 'O', 3, 3, 1},  // destination call appearance
    {0x26, 6, 0, 3, 'C', 4, 4, 1},  // endpoint identifier
    {0x28, 6, 0, 3, 'O', 5, 44, 9},  // display
    {0x38, 6, 3, 0, 'C', 4, 4, 1},  // feature activation
    {0x39, 6, 0, 3, 'O', 4, 255, 1},  // feature indication
    {0x3A, 6, 0, 3, 'C', 3, 3, 1},  // adjunct control
    {0x3C, 6, 0, 3, 'O', 5, 44, 9},  // display field
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_so_row SETUP_IE_AT5_SO[] = {
    {0x21, 3, 0, 'O'},  // sending complete
    {NS_IE_END, 0, 0, 0},
};
constexpr ns_ie_row SETUP_ACK_IE_AT5[] = {
    {0x18, 0, 0, 3, 'M', 3, 3, 1},  // channel identification
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x28, 6, 0, 3, 'O', 5, 44, 9},  // display
    {0x3C, 6, 0, 3, 'O', 5, 44, 9},  // display field
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row STATUS_IE_AT5[] = {
    {0x08, 0, 3, 3, 'M', 4, 22, 1},  // cause
    {0x14, 0, 3, 3, 'M', 3, 3, 1},  // call state
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row STATUS_ENQ_IE_AT5[] = {
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row CONF_IE_AT5[] = {
    {0x37, 6, 3, 0, 'C', 3, 3, 1},  // other call reference
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row CONF_ACK_IE_AT5[] = {
    {0x28, 6, 0, 3, 'O', 5, 44, 9},  // display
    {0x37, 6, 0, 3, 'M', 3, 3, 1},  // other call reference
    {0x3C, 6, 0, 3, 'O', 5, 44, 9},  // display field
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row CONF_REJ_IE_AT5[] = {
    {0x08, 0, 0, 3, 'M', 4, 4, 1},  // cause
    {0x28, 6, 0, 3, 'O', 5, 44, 9},  // display
    {0x39, 6, 0, 3, 'O', 4, 255, 1},  // feature indication
    {0x3C, 6, 0, 3, 'O', 5, 44, 9},  // display field
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DROP_IE_AT5[] = {
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DROP_ACK_IE_AT5[] = {
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DROP_REJ_IE_AT5[] = {
    {0x28, 6, 0, 3, 'O', 5, 44, 9},  // display
    {0x39, 6, 0, 3, 'O', 4, 255, 1},  // feature indication
    {0x3C, 6, 0, 3, 'O', 5, 44, 9},  // display field
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row HOLD_IE_AT5[] = {
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row HOLD_ACK_IE_AT5[] = {
    {0x22, 6, 0, 3, 'O', 3, 3, 1},  // selected call appearance
    {0x39, 6, 0, 3, 'O', 4, 255, 1},  // feature indication
    {0x3A, 6, 0, 3, 'O', 3, 3, 1},  // adjunct control
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row HOLD_REJ_IE_AT5[] = {
    {0x08, 0, 0, 3, 'M', 4, 4, 1},  // cause
    {0x28, 6, 0, 3, 'O', 5, 44, 9},  // display
    {0x39, 6, 0, 3, 'O', 4, 255, 1},  // feature indication
    {0x3C, 6, 0, 3, 'O', 5, 44, 9},  // display field
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RECONN_IE_AT5[] = {
    {0x18, 0, 3, 0, 'C', 3, 3, 1},  // channel identification
    {0x36, 0, 3, 0, 'O', 3, 3, 1},  // switchhook
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RECONN_ACK_IE_AT5[] = {
    {0x18, 0, 0, 3, 'M', 3, 3, 1},  // channel identification
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x28, 6, 0, 3, 'O', 5, 44, 9},  // display
    {0x3C, 6, 0, 3, 'O', 5, 44, 9},  // display field
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RECONN_REJ_IE_AT5[] = {
    {0x08, 0, 0, 3, 'M', 4, 22, 1},  // cause
    {0x22, 6, 0, 3, 'C', 3, 3, 1},  // selected call appearance
    {0x28, 6, 0, 3, 'O', 5, 44, 9},  // display
    {0x39, 6, 0, 3, 'O', 4, 255, 1},  // feature indication
    {0x3C, 6, 0, 3, 'O', 5, 44, 9},  // display field
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row TRANS_IE_AT5[] = {
    {0x37, 6, 3, 0, 'C', 3, 3, 1},  // other call reference
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row TRANS_ACK_IE_AT5[] = {
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row TRANS_REJ_IE_AT5[] = {
    {0x08, 0, 0, 3, 'M', 4, 4, 1},  // cause
    {0x28, 6, 0, 3, 'O', 5, 44, 9},  // display
    {0x39, 6, 0, 3, 'O', 4, 255, 1},  // feature indication
    {0x3C, 6, 0, 3, 'O', 5, 44, 9},  // display field
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row REDIR_IE_AT5[] = {
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x28, 6, 0, 3, 'O', 5, 44, 9},  // display
    {0x3C, 6, 0, 3, 'O', 5, 44, 9},  // display field
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row ASSOC_IE_AT5[] = {
    {0x34, 0, 0, 3, 'O', 3, 3, 1},  // signal
    {0x21, 6, 0, 3, 'M', 3, 3, 1},  // association type
    {0x22, 6, 0, 3, 'C', 3, 3, 1},  // selected call appearance
    {0x25, 6, 0, 3, 'C', 3, 3, 1},  // destination call appearance
    {0x26, 6, 0, 3, 'C', 4, 4, 1},  // endpoint identifier
    {0x28, 6, 0, 3, 'O', 5, 44, 9},  // display
    {0x3C, 6, 0, 3, 'O', 5, 44, 9},  // display field
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row ASSOC_ACK_IE_AT5[] = {
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row MAN_INFO_IE_AT5[] = {
    {0x7A, 6, 3, 3, 'M', 6, 255, 9},  // management information
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RESTART_IE_AT5[] = {
    {0x18, 0, 0, 3, 'O', 3, 3, 1},  // channel identification
    {0x79, 0, 0, 3, 'M', 3, 3, 1},  // restart indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RESTART_ACK_IE_AT5[] = {
    {0x18, 0, 3, 0, 'O', 3, 3, 1},  // channel identification
    {0x79, 0, 3, 0, 'M', 3, 3, 1},  // restart indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};

} // namespace

extern "C" {

const ns_tab_spdu_row AT5_TAB_SPDU[AT5_MX_SIZE_SPDU] = {
    {0x01, 'a', 3, 3, 3, ALERT_IE_AT5, nullptr},  // ALERTING
    {0x02, 'b', 3, 3, 3, CALL_PROC_IE_AT5, nullptr},  // CALL PROCEEDING
    {0x07, 'c', 3, 3, 3, CONN_IE_AT5, nullptr},  // CONNECT
    {0x0F, 'd', 3, 3, 3, CONN_ACK_IE_AT5, nullptr},  // CONNECT ACKNOWLEDGE
    {0x45, 'q', 3, 3, 3, DISC_IE_AT5, nullptr},  // DISCONNECT
    {0x7B, 'o', 3, 3, 3, INFO_IE_AT5, INFO_IE_AT5_SO},  // INFORMATION
    {0x03, '*', 0, 3, 3, PROG_IE_AT5, nullptr},  // PROGRESS
    {0x4D, 'r', 3, 3, 3, REL_IE_AT5, nullptr},  // RELEASE
    {0x5A, 's', 3, 3, 3, REL_COM_IE_AT5, nullptr},  // RELEASE COMPLETE
    {0x05, 'e', 3, 3, 3, SETUP_IE_AT5, SETUP_IE_AT5_SO},  // SETUP
    {0x0D, 'f', 0, 3, 3, SETUP_ACK_IE_AT5, nullptr},  // SETUP ACKNOWLEDGE
    {0x7D, '%', 3, 3, 3, STATUS_IE_AT5, nullptr},  // STATUS
    {0x75, '/', 0, 3, 3, STATUS_ENQ_IE_AT5, nullptr},  // STATUS ENQUIRY
    {0x90, '2', 3, 0, 3, CONF_IE_AT5, nullptr},  // CONF
    {0x91, '3', 0, 3, 3, CONF_ACK_IE_AT5, nullptr},  // CONF_ACK
    {0x92, '4', 0, 3, 3, CONF_REJ_IE_AT5, nullptr},  // CONF_REJ
    {0x98, 'i', 3, 0, 3, DROP_IE_AT5, nullptr},  // DROP
    {0x99, 'j', 0, 3, 3, DROP_ACK_IE_AT5, nullptr},  // DROP_ACK
    {0x9A, 'k', 0, 3, 3, DROP_REJ_IE_AT5, nullptr},  // DROP_REJ
    {0x9B, 'l', 3, 0, 3, HOLD_IE_AT5, nullptr},  // HOLD
    {0x9C, 'm', 0, 3, 3, HOLD_ACK_IE_AT5, nullptr},  // HOLD ACKNOWLEDGE
    {0x9D, 'n', 0, 3, 3, HOLD_REJ_IE_AT5, nullptr},  // HOLD REJECT
    {0x9E, 'v', 3, 0, 3, RECONN_IE_AT5, nullptr},  // RECONN
    {0x9F, 'w', 0, 3, 3, RECONN_ACK_IE_AT5, nullptr},  // RECONN_ACK
    {0xB0, 'x', 0, 3, 3, RECONN_REJ_IE_AT5, nullptr},  // RECONN_REJ
    {0x93, '5', 3, 0, 3, TRANS_IE_AT5, nullptr},  // TRANS
    {0x94, '6', 0, 3, 3, TRANS_ACK_IE_AT5, nullptr},  // TRANS_ACK
    {0x95, '7', 0, 3, 3, TRANS_REJ_IE_AT5, nullptr},  // TRANS_REJ
    {0xB1, 'z', 0, 3, 3, REDIR_IE_AT5, nullptr},  // REDIR
    {0x96, '8', 0, 3, 3, ASSOC_IE_AT5, nullptr},  // ASSOC
    {0x97, '9', 3, 0, 3, ASSOC_ACK_IE_AT5, nullptr},  // ASSOC_ACK
    {0xF7, 'y', 3, 3, 3, MAN_INFO_IE_AT5, nullptr},  // MANAGEMENT INFORMATION
    {0x46, '+', 0, 3, 3, RESTART_IE_AT5, nullptr},  // RESTART
    {0x4E, '-', 3, 0, 3, RESTART_ACK_IE_AT5, nullptr},  // RESTART ACKNOWLEDGE
};

const uint8_t AT5_SPDU_PARAM[NS_SPDU_PARAM_SIZE] = {8, 1, 0, 1, 2, 2, 2, 1, 1, 0, 1, 2, 0, 1, 0, 0};
const uint8_t AT5_NET_PROC_PARAM[NS_NET_PROC_PARAM_SIZE] = {0, 0, 0, 1};

} // extern "C"
