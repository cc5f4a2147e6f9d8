// Generated from the Hong Kong variant's tables; edit the tables, not by hand.
#include "stack/ns/asia/ntt_hkt_tables.h"

namespace {

constexpr ns_ie_row ALERT_IE_HKT[] = {
    {0x18, 0, 3, 0, 'O', 2, 8, 5},  // channel identification
    {0x1E, 0, 3, 3, 'O', 2, 4, 2},  // progress indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row CALL_PROC_IE_HKT[] = {
    {0x18, 0, 3, 3, 'O', 2, 8, 5},  // channel identification
    {0x1E, 0, 3, 3, 'O', 2, 4, 2},  // progress indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row CONN_IE_HKT[] = {
    {0x18, 0, 3, 0, 'O', 2, 8, 5},  // channel identification
    {0x1E, 0, 3, 3, 'O', 2, 4, 2},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x7C, 0, 3, 3, 'O', 2, 16, 1},  // low layer compatibility
    {0x7E, 0, 3, 3, 'C', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row CONN_ACK_IE_HKT[] = {
    {0x18, 0, 0, 3, 'O', 2, 8, 5},  // channel identification
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row PROGRESS_IE_HKT[] = {
    {0x08, 0, 0, 3, 'O', 4, 32, 1},  // cause
    {0x1E, 0, 3, 3, 'M', 4, 4, 2},  // progress indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row SETUP_IE_HKT[] = {
    {0x04, 0, 3, 3, 'M', 4, 13, 1},  // bearer capability
    {0x18, 0, 0, 3, 'M', 2, 8, 5},  // channel identification
    {0x18, 0, 3, 0, 'O', 2, 8, 5},  // channel identification
    {0x1E, 0, 3, 3, 'O', 2, 4, 2},  // progress indicator
    {0x2C, 0, 3, 0, 'O', 2, 32, 1},  // keypad facility
    {0x34, 0, 0, 3, 'O', 2, 3, 1},  // signal
    {0x6C, 0, 3, 3, 'O', 2, 19, 1},  // calling party number
    {0x6D, 0, 3, 3, 'O', 2, 23, 1},  // calling party subaddress
    {0x70, 0, 3, 3, 'O', 2, 22, 1},  // called party number
    {0x71, 0, 3, 3, 'O', 2, 23, 1},  // called party subaddress
    {0x7C, 0, 3, 3, 'O', 2, 16, 1},  // low layer compatibility
    {0x7D, 0, 3, 3, 'O', 2, 4, 1},  // high layer compatibility
    {0x7E, 0, 3, 3, 'O', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_so_row SETUP_IE_SO_HKT[] = {
    {0x21, 3, 3, 'O'},  // sending complete
    {NS_IE_END, 0, 0, 0},
};
constexpr ns_ie_row SETUP_ACK_IE_HKT[] = {
    {0x18, 0, 0, 3, 'M', 2, 8, 5},  // channel identification
    {0x1E, 0, 0, 3, 'O', 2, 4, 2},  // progress indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row DISC_IE_HKT[] = {
    {0x08, 0, 3, 3, 'M', 4, 32, 4},  // cause
    {0x1E, 0, 0, 3, 'O', 2, 4, 2},  // progress indicator
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x7E, 0, 3, 3, 'C', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row REL_IE_HKT[] = {
    {0x08, 0, 3, 3, 'C', 2, 32, 4},  // cause
    {0x7E, 0, 3, 0, 'C', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row REL_COM_IE_HKT[] = {
    {0x08, 0, 3, 3, 'C', 2, 32, 4},  // cause
    {0x7E, 0, 3, 0, 'C', 2, 131, 1},  // user-user
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RES_IE_HKT[] = {
    {0x10, 0, 3, 0, 'O', 2, 10, 1},  // call identity
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RES_ACK_IE_HKT[] = {
    {0x18, 0, 0, 3, 'M', 3, 255, 5},  // channel identification
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RES_REJ_IE_HKT[] = {
    {0x08, 0, 0, 3, 'M', 4, 32, 4},  // cause
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row SUSP_IE_HKT[] = {
    {0x10, 0, 3, 0, 'O', 2, 10, 1},  // call identity
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row SUSP_ACK_IE_HKT[] = {
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row SUSP_REJ_IE_HKT[] = {
    {0x08, 0, 0, 3, 'M', 4, 32, 4},  // cause
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row INFO_IE_HKT[] = {
    {0x08, 0, 0, 3, 'O', 4, 32, 4},  // cause
    {0x28, 0, 0, 3, 'O', 2, 34, 1},  // display
    {0x2C, 0, 3, 0, 'O', 2, 34, 1},  // keypad facility
    {0x32, 0, 0, 3, 'O', 2, 3, 1},  // information request
    {0x38, 0, 3, 0, 'O', 2, 3, 1},  // feature activation
    {0x39, 0, 0, 3, 'O', 2, 4, 1},  // feature indication
    {0x70, 0, 3, 0, 'O', 2, 22, 1},  // called party number
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_so_row INFO_IE_SO_HKT[] = {
    {0x21, 3, 3, 'O'},  // sending complete
    {NS_IE_END, 0, 0, 0},
};
constexpr ns_ie_row NOTIFY_IE_HKT[] = {
    {0x27, 0, 3, 3, 'M', 3, 3, 1},  // notification indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RESTART_IE_HKT[] = {
    {0x18, 0, 3, 3, 'C', 2, 8, 5},  // channel identification
    {0x79, 0, 3, 3, 'M', 3, 3, 1},  // restart indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row RESTART_ACK_IE_HKT[] = {
    {0x18, 0, 3, 3, 'C', 2, 8, 5},  // channel identification
    {0x79, 0, 3, 3, 'M', 3, 3, 1},  // restart indicator
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row STATUS_ENQ_IE_HKT[] = {
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};
constexpr ns_ie_row STATUS_IE_HKT[] = {
    {0x08, 0, 3, 3, 'M', 4, 32, 4},  // cause
    {0x14, 0, 3, 3, 'M', 3, 3, 1},  // call state
    {NS_IE_END, 0, 0, 0, 0, 0, 0, 0},
};

} // namespace

extern "C" {

const ns_tab_spdu_row HKT_TAB_SPDU[HKT_MX_SIZE_SPDU] = {
    {0x01, 'a', 3, 3, 3, ALERT_IE_HKT, nullptr},  // ALERTING
    {0x02, 'b', 3, 3, 3, CALL_PROC_IE_HKT, nullptr},  // CALL PROCEEDING
    {0x07, 'c', 3, 3, 3, CONN_IE_HKT, nullptr},  // CONNECT
    {0x0F, 'd', 3, 3, 3, CONN_ACK_IE_HKT, nullptr},  // CONNECT ACKNOWLEDGE
    {0x03, '*', 3, 3, 3, PROGRESS_IE_HKT, nullptr},  // PROGRESS
    {0x05, 'e', 3, 3, 3, SETUP_IE_HKT, SETUP_IE_SO_HKT},  // SETUP
    {0x0D, 'f', 3, 3, 3, SETUP_ACK_IE_HKT, nullptr},  // SETUP ACKNOWLEDGE
    {0x45, 'q', 3, 3, 3, DISC_IE_HKT, nullptr},  // DISCONNECT
    {0x4D, 'r', 3, 3, 3, REL_IE_HKT, nullptr},  // RELEASE
    {0x5A, 's', 3, 3, 3, REL_COM_IE_HKT, nullptr},  // RELEASE COMPLETE
    {0x26, 'h', 3, 0, 1, RES_IE_HKT, nullptr},  // RESUME
    {0x2E, 'i', 0, 3, 1, RES_ACK_IE_HKT, nullptr},  // RESUME ACKNOWLEDGE
    {0x22, 'j', 0, 3, 1, RES_REJ_IE_HKT, nullptr},  // RESUME REJECT
    {0x25, 'k', 3, 0, 1, SUSP_IE_HKT, nullptr},  // SUSPEND
    {0x2D, 'l', 0, 3, 1, SUSP_ACK_IE_HKT, nullptr},  // SUSPEND ACKNOWLEDGE
    {0x21, 'm', 0, 3, 1, SUSP_REJ_IE_HKT, nullptr},  // SUSPEND REJECT
    {0x7B, 'o', 3, 3, 3, INFO_IE_HKT, INFO_IE_SO_HKT},  // INFORMATION
    {0x6E, 't', 3, 3, 3, NOTIFY_IE_HKT, nullptr},  // NOTIFY
    {0x46, '+', 3, 3, 3, RESTART_IE_HKT, nullptr},  // RESTART
    {0x4E, '-', 3, 3, 3, RESTART_ACK_IE_HKT, nullptr},  // RESTART ACKNOWLEDGE
    {0x75, '/', 3, 3, 3, STATUS_ENQ_IE_HKT, nullptr},  // STATUS ENQUIRY
    {0x7D, '%', 3, 3, 3, STATUS_IE_HKT, nullptr},  // STATUS
};

const uint8_t HKT_SPDU_PARAM[NS_SPDU_PARAM_SIZE] = {8, 1, 1, 1, 2, 2, 2, 0, 1, 1, 1, 1, 0, 0, 1, 0};
const uint8_t HKT_NET_PROC_PARAM[NS_NET_PROC_PARAM_SIZE] = {0, 1, 0, 1};

} // extern "C"
