// Each variant's primitive table, written out independently of the
// codec's tables: per primitive code its side set (the access functions
// that may send it from call control, 0 for those to call control) and
// its element rows in offset-octet order: codeset, identifier,
// presence, largest number of instances, in use.
#pragma once

#include <cstdint>
#include <vector>

namespace codec_test {

struct prim_elem { uint8_t cs, id; char pres; uint8_t max, in_use; };
struct prim_row { uint8_t code, side; std::vector<prim_elem> els; };

inline const std::vector<prim_elem> ETS_ALERT_IN_ROWS = {
    {0, 0x18, 'O', 1, 1},  // channel identification
    {0, 0x1C, 'O', 1, 1},  // facility
    {0, 0x1E, 'O', 1, 1},  // progress indicator
    {0, 0x28, 'O', 1, 1},  // display
    {0, 0x7E, 'O', 1, 1},  // user-user
};
inline const std::vector<prim_elem> ETS_CALL_PROC_IN_ROWS = {
    {0, 0x18, 'O', 1, 1},  // channel identification
    {0, 0x1E, 'O', 1, 1},  // progress indicator
    {0, 0x28, 'O', 1, 1},  // display
};
inline const std::vector<prim_elem> ETS_CLEAR_CO_ROWS = {
    {0, 0x08, 'O', 1, 1},  // cause
    {0, 0x1C, 'O', 1, 1},  // facility
    {0, 0x28, 'O', 1, 1},  // display
    {0, 0x7E, 'O', 1, 1},  // user-user
    {6, 0x1A, 'O', 1, 1},  // advice of charge
};
inline const std::vector<prim_elem> ETS_CLEAR_IN_ROWS = {
    {0, 0x08, 'M', 1, 1},  // cause
    {0, 0x1C, 'O', 1, 1},  // facility
    {0, 0x1E, 'O', 1, 1},  // progress indicator
    {0, 0x28, 'O', 1, 1},  // display
    {0, 0x7E, 'O', 1, 1},  // user-user
    {6, 0x1A, 'O', 1, 1},  // advice of charge
};
inline const std::vector<prim_elem> ETS_CONN_CO_ROWS = {
    {0, 0x18, 'O', 1, 1},  // channel identification
    {0, 0x1C, 'O', 1, 1},  // facility
    {0, 0x1E, 'O', 1, 1},  // progress indicator
    {0, 0x28, 'O', 1, 1},  // display
    {0, 0x29, 'O', 1, 1},  // date/time
    {0, 0x7C, 'O', 1, 1},  // low layer compatibility
    {0, 0x7E, 'O', 1, 1},  // user-user
    {6, 0x1A, 'O', 1, 1},  // advice of charge
};
inline const std::vector<prim_elem> ETS_CONN_IN_ROWS = {
    {15, 0x21, 'O', 1, 1},  // sending complete
    {0, 0x04, 'M', 1, 1},  // bearer capability
    {0, 0x18, 'O', 1, 1},  // channel identification
    {0, 0x1C, 'O', 1, 1},  // facility
    {0, 0x1E, 'O', 1, 1},  // progress indicator
    {0, 0x20, 'O', 1, 1},  // network-specific facilities
    {0, 0x28, 'O', 1, 1},  // display
    {0, 0x2C, 'O', 1, 1},  // keypad facility
    {0, 0x6C, 'O', 1, 1},  // calling party number
    {0, 0x6D, 'O', 1, 1},  // calling party subaddress
    {0, 0x70, 'O', 1, 1},  // called party number
    {0, 0x71, 'O', 1, 1},  // called party subaddress
    {0, 0x7C, 'O', 1, 1},  // low layer compatibility
    {0, 0x7D, 'O', 1, 1},  // high layer compatibility
    {0, 0x7E, 'O', 1, 1},  // user-user
};
inline const std::vector<prim_elem> ETS_INFO_IN_ROWS = {
    {15, 0x21, 'O', 1, 1},  // sending complete
    {0, 0x08, 'O', 1, 1},  // cause
    {0, 0x28, 'O', 1, 1},  // display
    {0, 0x2C, 'O', 1, 1},  // keypad facility
    {0, 0x70, 'O', 1, 1},  // called party number
    {6, 0x1A, 'O', 1, 1},  // advice of charge
};
inline const std::vector<prim_elem> ETS_NOTIFY_IN_ROWS = {
    {0, 0x27, 'M', 1, 1},  // notification indicator
    {0, 0x28, 'O', 1, 1},  // display
};
inline const std::vector<prim_elem> ETS_PROGRESS_IN_ROWS = {
    {0, 0x08, 'O', 1, 1},  // cause
    {0, 0x1E, 'M', 1, 1},  // progress indicator
    {0, 0x28, 'O', 1, 1},  // display
    {0, 0x7E, 'O', 1, 1},  // user-user
};
inline const std::vector<prim_elem> ETS_RESTART_IN_ROWS = {
    {0, 0x18, 'O', 1, 1},  // channel identification
    {0, 0x28, 'O', 1, 1},  // display
    {0, 0x79, 'M', 1, 1},  // restart indicator
};
inline const std::vector<prim_elem> ETS_SETUP_ACK_IN_ROWS = {
    {0, 0x18, 'O', 1, 1},  // channel identification
    {0, 0x1E, 'O', 1, 1},  // progress indicator
    {0, 0x28, 'O', 1, 1},  // display
};
inline const std::vector<prim_elem> ETS_USER_INFO_IN_ROWS = {
    {15, 0x20, 'O', 1, 1},  // more data
    {0, 0x7E, 'M', 1, 1},  // user-user
};
inline const prim_row ETS_PRIMS[] = {
    {'G', 3, ETS_ALERT_IN_ROWS},
    {'N', 3, ETS_CALL_PROC_IN_ROWS},
    {'A', 3, ETS_CONN_IN_ROWS},
    {'B', 3, ETS_CONN_CO_ROWS},
    {'P', 3, ETS_PROGRESS_IN_ROWS},
    {'O', 3, ETS_SETUP_ACK_IN_ROWS},
    {'I', 3, {  // ETS_RESUME_RQ
        {0, 0x10, 'O', 1, 1},  // call identity
    }},
    {'H', 3, {  // ETS_SUSPEND_RQ
        {0, 0x10, 'O', 1, 1},  // call identity
    }},
    {'M', 3, ETS_USER_INFO_IN_ROWS},
    {'C', 3, ETS_CLEAR_IN_ROWS},
    {'D', 3, ETS_CLEAR_CO_ROWS},
    {'K', 3, {  // ETS_FAC_RQ
        {0, 0x1C, 'O', 1, 1},  // facility
    }},
    {'E', 3, ETS_INFO_IN_ROWS},
    {'Z', 3, ETS_NOTIFY_IN_ROWS},
    {'Q', 3, {}},  // none
    {'Y', 3, ETS_RESTART_IN_ROWS},
    {'T', 3, {}},  // none
    {'g', 0, ETS_ALERT_IN_ROWS},
    {'n', 0, ETS_CALL_PROC_IN_ROWS},
    {'a', 0, ETS_CONN_IN_ROWS},
    {'b', 0, ETS_CONN_CO_ROWS},
    {'p', 0, ETS_PROGRESS_IN_ROWS},
    {'o', 0, ETS_SETUP_ACK_IN_ROWS},
    {'v', 0, {  // ETS_RESUME_CO
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x08, 'O', 1, 1},  // cause
        {0, 0x28, 'O', 1, 1},  // display
    }},
    {'f', 0, {  // ETS_SUSPEND_CO
        {0, 0x08, 'O', 1, 1},  // cause
        {0, 0x28, 'O', 1, 1},  // display
    }},
    {'m', 0, ETS_USER_INFO_IN_ROWS},
    {'c', 0, ETS_CLEAR_IN_ROWS},
    {'d', 0, ETS_CLEAR_CO_ROWS},
    {'t', 0, {  // ETS_CON_CON_IN
        {15, 0x30, 'M', 1, 1},  // congestion level
        {0, 0x08, 'O', 1, 1},  // cause
        {0, 0x28, 'O', 1, 1},  // display
    }},
    {'s', 0, {  // ETS_FAC_CO
        {0, 0x1C, 'O', 1, 1},  // facility
        {0, 0x28, 'O', 1, 1},  // display
    }},
    {'e', 0, ETS_INFO_IN_ROWS},
    {'z', 0, ETS_NOTIFY_IN_ROWS},
    {'q', 0, ETS_RESTART_IN_ROWS},
};

inline const std::vector<prim_elem> VN3_ALERT_IN_ROWS = {
    {0, 0x1C, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1}, {0, 0x08, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN3_CALL_PROC_IN_ROWS = {
    {0, 0x18, 'O', 1, 1}, {0, 0x20, 'O', 1, 1}, {0, 0x28, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN3_CLEAR_CO_ROWS = {
    {0, 0x08, 'O', 1, 1}, {0, 0x20, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1},
    {0, 0x70, 'O', 1, 1}, {0, 0x71, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN3_CLEAR_IN_ROWS = {
    {0, 0x08, 'M', 1, 1}, {0, 0x20, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {6, 0x7A, 'O', 1, 1},
    {0, 0x7E, 'O', 1, 1}, {0, 0x70, 'O', 1, 1}, {0, 0x71, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN3_CONN_CO_ROWS = {
    {0, 0x18, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {6, 0x7A, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN3_CONN_IN_ROWS = {
    {15, 0x21, 'O', 1, 1}, {0, 0x04, 'M', 1, 1}, {0, 0x18, 'O', 1, 1}, {0, 0x1C, 'O', 1, 1},
    {0, 0x1E, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x34, 'O', 1, 1}, {0, 0x6C, 'O', 2, 1},
    {0, 0x6D, 'O', 1, 1}, {0, 0x70, 'O', 1, 1}, {0, 0x71, 'O', 1, 1}, {0, 0x74, 'O', 1, 1},
    {0, 0x7C, 'O', 1, 1}, {0, 0x7D, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1}, {0, 0x20, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN3_INFO_IN_ROWS = {
    {0, 0x20, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x34, 'O', 1, 1}, {15, 0x21, 'O', 1, 1},
    {0, 0x2C, 'O', 1, 1}, {0, 0x70, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN3_NOTIFY_IN_ROWS = {
    {0, 0x27, 'M', 1, 1}, {0, 0x28, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN3_RESTART_IN_ROWS = {
    {0, 0x18, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x79, 'M', 1, 1},
};
inline const std::vector<prim_elem> VN3_RESUME_CO_ROWS = {
    {0, 0x18, 'O', 1, 1}, {0, 0x08, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x10, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN3_SPF_FACILITY_CO_ROWS = {
    {0, 0x08, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x20, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN3_SPF_REGISTRATION_CO_ROWS = {
    {0, 0x08, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x20, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN3_SUSPEND_CO_ROWS = {
    {0, 0x08, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x10, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN3_USER_INFO_IN_ROWS = {
    {6, 0x7A, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1}, {15, 0x20, 'O', 1, 1},
};
inline const prim_row VN3_PRIMS[] = {
    {'A', 3, VN3_CONN_IN_ROWS},
    {'B', 3, VN3_CONN_CO_ROWS},
    {'C', 3, VN3_CLEAR_IN_ROWS},
    {'D', 3, VN3_CLEAR_CO_ROWS},
    {'E', 3, VN3_INFO_IN_ROWS},
    {'G', 3, VN3_ALERT_IN_ROWS},
    {'H', 3, VN3_SUSPEND_CO_ROWS},
    {'I', 3, VN3_RESUME_CO_ROWS},
    {'K', 3, VN3_SPF_FACILITY_CO_ROWS},
    {'L', 3, VN3_SPF_REGISTRATION_CO_ROWS},
    {'M', 3, VN3_USER_INFO_IN_ROWS},
    {'N', 3, VN3_CALL_PROC_IN_ROWS},
    {'Z', 3, VN3_NOTIFY_IN_ROWS},
    {'Q', 3, {}},  // none
    {'Y', 3, VN3_RESTART_IN_ROWS},
    {'T', 3, {}},  // none
    {'a', 0, VN3_CONN_IN_ROWS},
    {'b', 0, VN3_CONN_CO_ROWS},
    {'c', 0, VN3_CLEAR_IN_ROWS},
    {'d', 0, VN3_CLEAR_CO_ROWS},
    {'e', 0, VN3_INFO_IN_ROWS},
    {'f', 0, VN3_SUSPEND_CO_ROWS},
    {'g', 0, VN3_ALERT_IN_ROWS},
    {'m', 0, VN3_USER_INFO_IN_ROWS},
    {'n', 0, VN3_CALL_PROC_IN_ROWS},
    {'o', 0, {  // VN3_SETUP_ACK_IN
        {0, 0x18, 'O', 1, 1}, {0, 0x28, 'O', 1, 1},
    }},
    {'p', 0, {  // VN3_ROUTED_CALL_IN
        {0, 0x08, 'M', 1, 1}, {0, 0x28, 'O', 1, 1},
    }},
    {'v', 0, VN3_RESUME_CO_ROWS},
    {'w', 0, VN3_SPF_FACILITY_CO_ROWS},
    {'x', 0, VN3_SPF_REGISTRATION_CO_ROWS},
    {'t', 0, {  // VN3_CON_CON_IN
        {15, 0x30, 'M', 1, 1}, {0, 0x08, 'O', 1, 1}, {0, 0x28, 'O', 1, 1},
    }},
    {'z', 0, VN3_NOTIFY_IN_ROWS},
    {'q', 0, VN3_RESTART_IN_ROWS},
};

// The user facility (0x7A) in codeset 6, where the messages carry it.
inline const std::vector<prim_elem> VN6_ALERT_IN_ROWS = {
    {0, 0x18, 'O', 1, 1}, {0, 0x1C, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x28, 'O', 1, 1},
    {0, 0x7E, 'O', 1, 1}, {6, 0x77, 'O', 1, 1}, {6, 0x76, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN6_CALL_PROC_IN_ROWS = {
    {0, 0x18, 'O', 1, 1}, {0, 0x20, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x28, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN6_CLEAR_CO_ROWS = {
    {0, 0x08, 'O', 1, 1}, {0, 0x20, 'O', 1, 1}, {0, 0x70, 'O', 1, 1}, {0, 0x71, 'O', 1, 1},
    {0, 0x1C, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1}, {6, 0x77, 'O', 1, 1},
    {6, 0x76, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN6_CLEAR_IN_ROWS = {
    {0, 0x08, 'M', 1, 1}, {0, 0x20, 'O', 1, 1}, {0, 0x70, 'O', 1, 1}, {0, 0x71, 'O', 1, 1},
    {0, 0x1C, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {6, 0x7A, 'O', 1, 1},
    {0, 0x7E, 'O', 1, 1}, {6, 0x77, 'O', 1, 1}, {6, 0x76, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN6_CONN_CO_ROWS = {
    {0, 0x18, 'O', 1, 1}, {0, 0x1C, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x28, 'O', 1, 1},
    {0, 0x29, 'O', 1, 1}, {0, 0x7C, 'O', 1, 1}, {6, 0x7A, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1},
    {6, 0x77, 'O', 1, 1}, {6, 0x76, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN6_CONN_IN_ROWS = {
    {15, 0x21, 'O', 1, 1}, {0, 0x04, 'M', 1, 1}, {0, 0x18, 'O', 1, 1}, {0, 0x1C, 'O', 1, 1},
    {0, 0x1E, 'O', 1, 1}, {0, 0x20, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x2C, 'O', 1, 1},
    {0, 0x6C, 'O', 1, 1}, {0, 0x6D, 'O', 1, 1}, {0, 0x70, 'O', 1, 1}, {0, 0x71, 'O', 1, 1},
    {0, 0x7C, 'O', 1, 1}, {0, 0x7D, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1}, {0, 0x74, 'O', 1, 1},
    {6, 0x77, 'O', 1, 1}, {6, 0x76, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN6_INFO_IN_ROWS = {
    {15, 0x21, 'O', 1, 1}, {0, 0x20, 'O', 1, 1}, {0, 0x08, 'O', 1, 1}, {0, 0x28, 'O', 1, 1},
    {0, 0x2C, 'O', 1, 1}, {0, 0x70, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN6_NOTIFY_IN_ROWS = {
    {0, 0x27, 'M', 1, 1}, {0, 0x28, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN6_PROGRESS_IN_ROWS = {
    {0, 0x08, 'O', 1, 1}, {0, 0x1E, 'M', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1},
    {6, 0x77, 'O', 1, 1}, {6, 0x76, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN6_RESTART_IN_ROWS = {
    {0, 0x18, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x79, 'M', 1, 1},
};
inline const std::vector<prim_elem> VN6_SETUP_ACK_IN_ROWS = {
    {0, 0x18, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x28, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN6_SPF_FACILITY_CO_ROWS = {
    {0, 0x1C, 'O', 1, 1}, {0, 0x08, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x20, 'O', 1, 1},
    {6, 0x77, 'O', 1, 1}, {6, 0x76, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN6_SPF_REGISTRATION_CO_ROWS = {
    {0, 0x08, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x20, 'O', 1, 1},
};
inline const std::vector<prim_elem> VN6_USER_INFO_IN_ROWS = {
    {15, 0x20, 'O', 1, 1}, {6, 0x7A, 'O', 1, 1}, {0, 0x7E, 'M', 1, 1},
};
inline const prim_row VN6_PRIMS[] = {
    {'G', 3, VN6_ALERT_IN_ROWS},
    {'N', 3, VN6_CALL_PROC_IN_ROWS},
    {'A', 3, VN6_CONN_IN_ROWS},
    {'B', 3, VN6_CONN_CO_ROWS},
    {'P', 3, VN6_PROGRESS_IN_ROWS},
    {'O', 3, VN6_SETUP_ACK_IN_ROWS},
    {'I', 3, {  // VN6_RESUME_RQ
        {0, 0x10, 'O', 1, 1},
    }},
    {'H', 3, {  // VN6_SUSPEND_RQ
        {0, 0x10, 'O', 1, 1},
    }},
    {'K', 3, VN6_SPF_FACILITY_CO_ROWS},
    {'L', 3, VN6_SPF_REGISTRATION_CO_ROWS},
    {'M', 3, VN6_USER_INFO_IN_ROWS},
    {'C', 3, VN6_CLEAR_IN_ROWS},
    {'D', 3, VN6_CLEAR_CO_ROWS},
    {'E', 3, VN6_INFO_IN_ROWS},
    {'Z', 3, VN6_NOTIFY_IN_ROWS},
    {'Q', 3, {}},  // none
    {'Y', 3, VN6_RESTART_IN_ROWS},
    {'T', 3, {}},  // none
    {'g', 0, VN6_ALERT_IN_ROWS},
    {'n', 0, VN6_CALL_PROC_IN_ROWS},
    {'a', 0, VN6_CONN_IN_ROWS},
    {'b', 0, VN6_CONN_CO_ROWS},
    {'p', 0, VN6_PROGRESS_IN_ROWS},
    {'o', 0, VN6_SETUP_ACK_IN_ROWS},
    {'v', 0, {  // VN6_RESUME_CO
        {0, 0x18, 'O', 1, 1}, {0, 0x08, 'O', 1, 1}, {0, 0x28, 'O', 1, 1},
    }},
    {'w', 0, VN6_SPF_FACILITY_CO_ROWS},
    {'x', 0, VN6_SPF_REGISTRATION_CO_ROWS},
    {'f', 0, {  // VN6_SUSPEND_CO
        {0, 0x08, 'O', 1, 1}, {0, 0x28, 'O', 1, 1},
    }},
    {'m', 0, VN6_USER_INFO_IN_ROWS},
    {'c', 0, VN6_CLEAR_IN_ROWS},
    {'d', 0, VN6_CLEAR_CO_ROWS},
    {'t', 0, {  // VN6_CON_CON_IN
        {15, 0x30, 'M', 1, 1}, {0, 0x08, 'O', 1, 1}, {0, 0x28, 'O', 1, 1},
    }},
    {'e', 0, VN6_INFO_IN_ROWS},
    {'z', 0, VN6_NOTIFY_IN_ROWS},
    {'q', 0, VN6_RESTART_IN_ROWS},
};

// 'W' and 'k', the hold procedure's answer and indication, take the rows
// of the facility confirmation.
inline const std::vector<prim_elem> NTT_ALERT_IN_ROWS = {
    {0, 0x18, 'O', 1, 1}, {0, 0x1C, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x28, 'O', 1, 1},
    {0, 0x34, 'O', 1, 1}, {0, 0x38, 'O', 1, 1}, {0, 0x39, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1},
};
inline const std::vector<prim_elem> NTT_CALL_PROC_IN_ROWS = {
    {0, 0x18, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x28, 'O', 1, 1},
};
inline const std::vector<prim_elem> NTT_CLEAR_CO_ROWS = {
    {0, 0x08, 'O', 1, 1}, {0, 0x1C, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x34, 'O', 1, 1},
    {0, 0x39, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1}, {6, 0x01, 'O', 1, 1},
};
inline const std::vector<prim_elem> NTT_CLEAR_IN_ROWS = {
    {0, 0x08, 'M', 1, 1}, {0, 0x1C, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x28, 'O', 1, 1},
    {0, 0x34, 'O', 1, 1}, {0, 0x39, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1}, {6, 0x01, 'O', 1, 1},
};
inline const std::vector<prim_elem> NTT_CONN_CO_ROWS = {
    {0, 0x18, 'O', 1, 1}, {0, 0x1C, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x36, 'O', 1, 1},
    {0, 0x28, 'O', 1, 1}, {0, 0x34, 'O', 1, 1}, {0, 0x38, 'O', 1, 1}, {0, 0x39, 'O', 1, 1},
    {0, 0x7C, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1},
};
inline const std::vector<prim_elem> NTT_CONN_IN_ROWS = {
    {15, 0x21, 'O', 1, 1}, {15, 0x50, 'O', 1, 1}, {0, 0x04, 'M', 1, 1}, {0, 0x18, 'O', 1, 1},
    {0, 0x1C, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x20, 'O', 1, 1}, {0, 0x28, 'O', 1, 1},
    {0, 0x2C, 'O', 1, 1}, {0, 0x36, 'O', 1, 1}, {0, 0x34, 'O', 1, 1}, {0, 0x38, 'O', 1, 1},
    {0, 0x39, 'O', 1, 1}, {0, 0x6C, 'O', 1, 1}, {0, 0x6D, 'O', 1, 1}, {0, 0x70, 'O', 1, 1},
    {0, 0x71, 'O', 1, 1}, {0, 0x78, 'O', 1, 1}, {0, 0x7C, 'O', 1, 1}, {0, 0x7D, 'O', 1, 1},
    {0, 0x7E, 'O', 1, 1},
};
inline const std::vector<prim_elem> NTT_INFO_IN_ROWS = {
    {15, 0x21, 'O', 1, 1}, {0, 0x08, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x34, 'O', 1, 1},
    {0, 0x2C, 'O', 1, 1}, {0, 0x36, 'O', 1, 1}, {0, 0x38, 'O', 1, 1}, {0, 0x39, 'O', 1, 1},
    {0, 0x70, 'O', 1, 1},
};
inline const std::vector<prim_elem> NTT_NOTIFY_IN_ROWS = {
    {0, 0x04, 'O', 1, 1}, {0, 0x27, 'M', 1, 1}, {0, 0x28, 'O', 1, 1},
};
inline const std::vector<prim_elem> NTT_PROGRESS_IN_ROWS = {
    {0, 0x08, 'O', 1, 1}, {0, 0x1E, 'M', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1},
};
inline const std::vector<prim_elem> NTT_RESTART_IN_ROWS = {
    {0, 0x18, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x79, 'M', 1, 1},
};
inline const std::vector<prim_elem> NTT_RESUME_CO_ROWS = {
    {0, 0x10, 'O', 1, 1}, {0, 0x18, 'O', 1, 1}, {0, 0x08, 'O', 1, 1}, {0, 0x28, 'O', 1, 1},
    {6, 0x01, 'O', 1, 1},
};
inline const std::vector<prim_elem> NTT_SPF_FACILITY_CO_ROWS = {
    {0, 0x7F, 'M', 1, 1}, {0, 0x08, 'O', 1, 1}, {0, 0x18, 'O', 1, 1}, {0, 0x1C, 'O', 1, 1},
    {0, 0x28, 'O', 1, 1},
};
inline const std::vector<prim_elem> NTT_SUSPEND_CO_ROWS = {
    {0, 0x10, 'O', 1, 1}, {0, 0x08, 'O', 1, 1}, {0, 0x28, 'O', 1, 1},
};
inline const std::vector<prim_elem> NTT_USER_INFO_IN_ROWS = {
    {15, 0x20, 'O', 1, 1}, {0, 0x7E, 'M', 1, 1},
};
inline const prim_row NTT_PRIMS[] = {
    {'G', 3, NTT_ALERT_IN_ROWS},
    {'N', 3, NTT_CALL_PROC_IN_ROWS},
    {'A', 3, NTT_CONN_IN_ROWS},
    {'B', 3, NTT_CONN_CO_ROWS},
    {'P', 3, NTT_PROGRESS_IN_ROWS},
    {'I', 3, NTT_RESUME_CO_ROWS},
    {'H', 3, NTT_SUSPEND_CO_ROWS},
    {'M', 3, NTT_USER_INFO_IN_ROWS},
    {'C', 3, NTT_CLEAR_IN_ROWS},
    {'D', 3, NTT_CLEAR_CO_ROWS},
    {'K', 3, NTT_SPF_FACILITY_CO_ROWS},
    {'E', 3, NTT_INFO_IN_ROWS},
    {'Z', 3, NTT_NOTIFY_IN_ROWS},
    {'Q', 3, {}},  // none
    {'Y', 3, NTT_RESTART_IN_ROWS},
    {'T', 3, {}},  // none
    {'g', 0, NTT_ALERT_IN_ROWS},
    {'n', 0, NTT_CALL_PROC_IN_ROWS},
    {'a', 0, NTT_CONN_IN_ROWS},
    {'b', 0, NTT_CONN_CO_ROWS},
    {'p', 0, NTT_PROGRESS_IN_ROWS},
    {'v', 0, NTT_RESUME_CO_ROWS},
    {'f', 0, NTT_SUSPEND_CO_ROWS},
    {'m', 0, NTT_USER_INFO_IN_ROWS},
    {'c', 0, NTT_CLEAR_IN_ROWS},
    {'d', 0, NTT_CLEAR_CO_ROWS},
    {'t', 0, {  // NTT_CON_CON_IN
        {15, 0x30, 'M', 1, 1}, {0, 0x08, 'O', 1, 1}, {0, 0x28, 'O', 1, 1},
    }},
    {'w', 0, NTT_SPF_FACILITY_CO_ROWS},
    {'e', 0, NTT_INFO_IN_ROWS},
    {'z', 0, NTT_NOTIFY_IN_ROWS},
    {'q', 0, NTT_RESTART_IN_ROWS},
    {'W', 3, NTT_SPF_FACILITY_CO_ROWS},
    {'k', 0, NTT_SPF_FACILITY_CO_ROWS},
};

inline const prim_row HKT_PRIMS[] = {
    {'G', 3, {  // HKT_ALERT_RQ
        {0, 0x18, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1},
    }},
    {'N', 3, {  // HKT_CALL_PROC_RQ
        {0, 0x18, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1},
    }},
    {'A', 3, {  // HKT_CONN_RQ
        {15, 0x21, 'O', 1, 1}, {0, 0x04, 'M', 1, 1}, {0, 0x18, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1},
        {0, 0x2C, 'O', 1, 1}, {0, 0x6C, 'O', 1, 1}, {0, 0x6D, 'O', 1, 1}, {0, 0x70, 'O', 1, 1},
        {0, 0x71, 'O', 1, 1}, {0, 0x7C, 'O', 1, 1}, {0, 0x7D, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1},
    }},
    {'B', 3, {  // HKT_CONN_RS
        {0, 0x18, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x7C, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1},
    }},
    {'P', 3, {  // HKT_PROGRESS_RQ
        {0, 0x1E, 'M', 1, 1},
    }},
    {'C', 3, {  // HKT_CLEAR_RQ
        {0, 0x08, 'M', 1, 1}, {0, 0x7E, 'O', 1, 1},
    }},
    {'D', 3, {  // HKT_CLEAR_RS
        {0, 0x08, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1},
    }},
    {'I', 3, {  // HKT_RESUME_RQ
        {0, 0x10, 'O', 1, 1},
    }},
    {'H', 3, {  // HKT_SUSPEND_RQ
        {0, 0x10, 'O', 1, 1},
    }},
    {'E', 3, {  // HKT_INFO_RQ
        {15, 0x21, 'O', 1, 1}, {0, 0x2C, 'O', 1, 1}, {0, 0x38, 'O', 1, 1}, {0, 0x70, 'O', 1, 1},
    }},
    {'Z', 3, {  // HKT_NOTIFY_RQ
        {0, 0x27, 'M', 1, 1},
    }},
    {'Q', 3, {}},  // none
    {'Y', 3, {  // HKT_RESTART_RS
        {0, 0x18, 'O', 1, 1}, {0, 0x79, 'M', 1, 1},
    }},
    {'T', 3, {}},  // none
    {'g', 0, {  // HKT_ALERT_IN
        {0, 0x1E, 'O', 1, 1},
    }},
    {'n', 0, {  // HKT_CALL_PROC_IN
        {0, 0x18, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1},
    }},
    {'a', 0, {  // HKT_CONN_IN
        {15, 0x21, 'O', 1, 1}, {0, 0x04, 'M', 1, 1}, {0, 0x18, 'M', 1, 1}, {0, 0x1E, 'O', 1, 1},
        {0, 0x34, 'O', 1, 1}, {0, 0x6C, 'O', 1, 1}, {0, 0x6D, 'O', 1, 1}, {0, 0x70, 'O', 1, 1},
        {0, 0x71, 'O', 1, 1}, {0, 0x7C, 'O', 1, 1}, {0, 0x7D, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1},
    }},
    {'b', 0, {  // HKT_CONN_CO
        {0, 0x18, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x7C, 'O', 1, 1},
        {0, 0x7E, 'O', 1, 1},
    }},
    {'p', 0, {  // HKT_PROGRESS_IN
        {0, 0x08, 'O', 1, 1}, {0, 0x1E, 'M', 1, 1},
    }},
    {'o', 0, {  // HKT_SETUP_ACK_IN
        {0, 0x18, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1},
    }},
    {'c', 0, {  // HKT_CLEAR_IN
        {0, 0x08, 'M', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1},
    }},
    {'d', 0, {  // HKT_CLEAR_CO
        {0, 0x08, 'O', 1, 1},
    }},
    {'v', 0, {  // HKT_RESUME_CO
        {0, 0x18, 'O', 1, 1}, {0, 0x08, 'O', 1, 1},
    }},
    {'f', 0, {  // HKT_SUSPEND_CO
        {0, 0x08, 'O', 1, 1},
    }},
    {'e', 0, {  // HKT_INFO_IN
        {15, 0x21, 'O', 1, 1}, {0, 0x08, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x32, 'O', 1, 1},
        {0, 0x39, 'O', 1, 1},
    }},
    {'z', 0, {  // HKT_NOTIFY_IN
        {0, 0x27, 'M', 1, 1},
    }},
    {'q', 0, {  // HKT_RESTART_IN
        {0, 0x18, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x79, 'M', 1, 1},
    }},
};

inline const prim_row TR6_PRIMS[] = {
    {'A', 3, {  // CONN_RQ_TR6
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x20, 'O', 1, 1},  // network-specific facilities
        {0, 0x2C, 'O', 1, 1},  // keypad facility
        {0, 0x6C, 'O', 1, 1},  // calling party number
        {0, 0x70, 'O', 1, 1},  // called party number
        {6, 0x01, 'M', 1, 1},  // service indicator
    }},
    {'B', 3, {  // CONN_RS_TR6
        {0, 0x0C, 'O', 1, 1},  // connected number
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x20, 'O', 1, 1},  // network-specific facilities
        {6, 0x01, 'O', 1, 1},  // service indicator
    }},
    {'C', 3, {  // CLEAR_RQ_TR6
        {0, 0x08, 'O', 1, 1},  // cause
    }},
    {'D', 3, {  // CLEAR_RS_TR6
        {0, 0x08, 'O', 1, 1},  // cause
    }},
    {'E', 3, {  // INFO_RQ_TR6
        {0, 0x20, 'O', 1, 1},  // network-specific facilities
        {0, 0x2C, 'O', 1, 1},  // keypad facility
        {0, 0x70, 'O', 1, 1},  // called party number
    }},
    {'G', 3, {  // ALERT_RQ_TR6
        {0, 0x0C, 'O', 1, 1},  // connected number
        {0, 0x18, 'O', 1, 1},  // channel identification
    }},
    {'H', 3, {  // SUSPEND_RQ_TR6
        {0, 0x10, 'O', 1, 1},  // call identity
    }},
    {'I', 3, {  // RESUME_RQ_TR6
        {0, 0x10, 'O', 1, 1},  // call identity
        {6, 0x01, 'O', 1, 1},  // service indicator
    }},
    {'K', 3, {  // SPF_FACILITY_RQ_TR6
        {0, 0x20, 'M', 1, 1},  // network-specific facilities
        {0, 0x6C, 'O', 1, 1},  // calling party number
    }},
    {'W', 3, {  // SPF_FACILITY_RS_TR6
        {0, 0x08, 'O', 1, 1},  // cause
        {6, 0x05, 'O', 1, 1},  // facility select
    }},
    {'M', 3, {  // USER_INFO_RQ_TR6
        {15, 0x20, 'O', 1, 1},  // more data
        {15, 0x20, 'O', 1, 1},  // more data
        {0, 0x7E, 'M', 1, 1},  // user-user
    }},
    {'N', 3, {  // CALL_PROC_RQ_TR6
        {0, 0x18, 'O', 1, 1},  // channel identification
    }},
    {'O', 3, {  // SETUP_ACK_RQ_TR6
        {0, 0x18, 'M', 1, 1},  // channel identification
    }},
    {'J', 3, {  // DETACH_RQ_TR6
        {0, 0x00, 'O', 1, 0},  // not in use
    }},
    {'T', 2, {  // STATUS_ENQ_RQ_TR6
        {0, 0x08, 'M', 1, 1},  // cause
    }},
    {'a', 0, {  // CONN_IN_TR6
        {0, 0x18, 'M', 1, 1},  // channel identification
        {0, 0x20, 'O', 1, 1},  // network-specific facilities
        {0, 0x28, 'O', 1, 1},  // display
        {0, 0x6C, 'O', 1, 1},  // calling party number
        {0, 0x70, 'O', 1, 1},  // called party number
        {6, 0x01, 'M', 1, 1},  // service indicator
        {6, 0x08, 'O', 1, 1},  // additional transmit attributes
    }},
    {'b', 0, {  // CONN_CO_TR6
        {0, 0x20, 'O', 1, 1},  // network-specific facilities
        {0, 0x28, 'O', 1, 1},  // display
        {6, 0x01, 'O', 1, 1},  // service indicator
        {6, 0x02, 'O', 1, 1},  // charging information
        {6, 0x03, 'M', 1, 1},  // date
    }},
    {'c', 0, {  // CLEAR_IN_TR6
        {0, 0x08, 'M', 1, 1},  // cause
        {0, 0x0C, 'O', 1, 1},  // connected number
        {0, 0x20, 'O', 1, 1},  // network-specific facilities
        {0, 0x28, 'O', 1, 1},  // display
        {6, 0x02, 'O', 1, 1},  // charging information
        {6, 0x03, 'M', 1, 1},  // date
    }},
    {'d', 0, {  // CLEAR_CO_TR6
        {0, 0x08, 'O', 1, 1},  // cause
        {0, 0x0C, 'O', 1, 1},  // connected number
        {0, 0x28, 'O', 1, 1},  // display
        {6, 0x02, 'O', 1, 1},  // charging information
        {6, 0x03, 'O', 1, 1},  // date
    }},
    {'e', 0, {  // INFO_IN_TR6
        {0, 0x20, 'O', 1, 1},  // network-specific facilities
        {0, 0x28, 'O', 1, 1},  // display
        {0, 0x70, 'O', 1, 1},  // called party number
        {6, 0x02, 'O', 1, 1},  // charging information
    }},
    {'g', 0, {  // ALERT_IN_TR6
        {0, 0x28, 'O', 1, 1},  // display
        {6, 0x07, 'M', 1, 1},  // called party status
    }},
    {'f', 0, {  // SUSPEND_CO_TR6
        {0, 0x08, 'O', 1, 1},  // cause
        {0, 0x28, 'O', 1, 1},  // display
    }},
    {'v', 0, {  // RESUME_CO_TR6
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x08, 'O', 1, 1},  // cause
        {0, 0x28, 'O', 1, 1},  // display
        {6, 0x02, 'O', 1, 1},  // charging information
    }},
    {'k', 0, {  // SPF_FACILITY_IN_TR6
        {0, 0x20, 'M', 1, 1},  // network-specific facilities
        {0, 0x28, 'O', 1, 1},  // display
    }},
    {'w', 0, {  // SPF_FACILITY_CO_TR6
        {0, 0x08, 'O', 1, 1},  // cause
        {0, 0x28, 'O', 1, 1},  // display
        {6, 0x05, 'M', 1, 1},  // facility select
    }},
    {'m', 0, {  // USER_INFO_IN_TR6
        {15, 0x20, 'O', 1, 1},  // more data
        {0, 0x7E, 'M', 1, 1},  // user-user
    }},
    {'n', 0, {  // CALL_PROC_IN_TR6
        {0, 0x18, 'M', 1, 1},  // channel identification
        {0, 0x28, 'O', 1, 1},  // display
    }},
    {'o', 0, {  // SETUP_ACK_IN_TR6
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x28, 'O', 1, 1},  // display
    }},
    {'t', 0, {  // CON_CON_IN_TR6
        {15, 0x30, 'M', 1, 1},  // congestion level
        {0, 0x08, 'M', 1, 1},  // cause
    }},
};

inline const std::vector<prim_elem> NI2_ALERT_IN_ROWS = {
    {0, 0x18, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x34, 'O', 1, 1}, {5, 0x2A, 'O', 1, 1},
};
inline const std::vector<prim_elem> NI2_CALL_PROC_IN_ROWS = {
    {0, 0x18, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x27, 'O', 1, 1}, {0, 0x32, 'O', 1, 1},
    {0, 0x34, 'O', 1, 1}, {0, 0x39, 'O', 1, 1}, {0, 0x70, 'O', 1, 1}, {0, 0x71, 'O', 1, 1},
    {0, 0x76, 'O', 1, 1}, {5, 0x2A, 'O', 1, 1}, {6, 0x76, 'O', 1, 1},
};
inline const std::vector<prim_elem> NI2_CLEAR_CO_ROWS = {
    {0, 0x08, 'O', 1, 1}, {0, 0x32, 'O', 1, 1}, {0, 0x34, 'O', 1, 1}, {0, 0x39, 'O', 1, 1},
    {0, 0x76, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1}, {5, 0x2A, 'O', 1, 1}, {6, 0x76, 'O', 1, 1},
};
inline const std::vector<prim_elem> NI2_CLEAR_IN_ROWS = {
    {0, 0x08, 'M', 1, 1}, {0, 0x18, 'O', 1, 1}, {0, 0x32, 'O', 1, 1}, {0, 0x34, 'O', 1, 1},
    {0, 0x39, 'O', 1, 1}, {0, 0x76, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1}, {5, 0x2A, 'O', 1, 1},
    {6, 0x76, 'O', 1, 1},
};
inline const std::vector<prim_elem> NI2_CONN_CO_ROWS = {
    {0, 0x18, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x27, 'O', 1, 1}, {0, 0x34, 'O', 1, 1},
    {0, 0x39, 'O', 1, 1}, {5, 0x2A, 'O', 1, 1},
};
inline const std::vector<prim_elem> NI2_CONN_IN_ROWS = {
    {0, 0x04, 'M', 1, 1}, {0, 0x18, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x2C, 'O', 1, 1},
    {0, 0x20, 'O', 1, 1}, {0, 0x34, 'O', 1, 1}, {0, 0x38, 'O', 1, 1}, {0, 0x3B, 'O', 1, 1},
    {0, 0x6C, 'O', 1, 1}, {0, 0x6D, 'O', 1, 1}, {0, 0x70, 'O', 1, 1}, {0, 0x71, 'O', 1, 1},
    {0, 0x74, 'O', 1, 1}, {0, 0x75, 'O', 1, 1}, {0, 0x78, 'O', 1, 1}, {0, 0x7C, 'O', 1, 1},
    {0, 0x7D, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1}, {5, 0x1D, 'O', 1, 1}, {6, 0x75, 'O', 1, 1},
    {6, 0x7B, 'O', 1, 1}, {5, 0x2A, 'O', 1, 1},
};
inline const std::vector<prim_elem> NI2_HOLD_CO_ROWS = {
    {0, 0x08, 'O', 1, 1}, {0, 0x27, 'O', 1, 1}, {0, 0x34, 'O', 1, 1}, {0, 0x39, 'O', 1, 1},
    {5, 0x2A, 'O', 1, 1},
};
inline const std::vector<prim_elem> NI2_HOLD_IN_ROWS = {
    {0, 0x34, 'O', 1, 1}, {0, 0x39, 'O', 1, 1}, {5, 0x2A, 'O', 1, 1},
};
inline const std::vector<prim_elem> NI2_INFO_IN_ROWS = {
    {0, 0x08, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x2C, 'O', 1, 1}, {0, 0x32, 'O', 1, 1},
    {0, 0x34, 'O', 1, 1}, {0, 0x38, 'O', 1, 1}, {0, 0x39, 'O', 1, 1}, {0, 0x3B, 'O', 1, 1},
    {0, 0x70, 'O', 1, 1}, {0, 0x76, 'O', 1, 1}, {5, 0x2A, 'O', 1, 1}, {6, 0x76, 'O', 1, 1},
};
inline const std::vector<prim_elem> NI2_RESTART_IN_ROWS = {
    {0, 0x18, 'O', 1, 1}, {0, 0x79, 'M', 1, 1},
};
inline const std::vector<prim_elem> NI2_RET_CO_ROWS = {
    {0, 0x08, 'O', 1, 1}, {0, 0x18, 'O', 1, 1}, {0, 0x27, 'O', 1, 1}, {0, 0x34, 'O', 1, 1},
    {0, 0x39, 'O', 1, 1}, {5, 0x2A, 'O', 1, 1},
};
inline const prim_row NI2_PRIMS[] = {
    {'G', 3, NI2_ALERT_IN_ROWS},
    {'N', 3, NI2_CALL_PROC_IN_ROWS},
    {'A', 3, NI2_CONN_IN_ROWS},
    {'B', 3, NI2_CONN_CO_ROWS},
    {'r', 3, NI2_RET_CO_ROWS},
    {'H', 3, NI2_HOLD_IN_ROWS},
    {'F', 3, NI2_HOLD_CO_ROWS},
    {'C', 3, NI2_CLEAR_IN_ROWS},
    {'D', 3, NI2_CLEAR_CO_ROWS},
    {'E', 3, NI2_INFO_IN_ROWS},
    {'Q', 3, {}},  // none
    {'Y', 3, NI2_RESTART_IN_ROWS},
    {'g', 0, NI2_ALERT_IN_ROWS},
    {'n', 3, NI2_CALL_PROC_IN_ROWS},
    {'a', 3, NI2_CONN_IN_ROWS},
    {'b', 3, NI2_CONN_CO_ROWS},
    {'p', 3, {  // NI2_PROGRESS_IN
        {0, 0x08, 'O', 1, 1}, {0, 0x1E, 'M', 1, 1}, {0, 0x34, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1},
        {5, 0x2A, 'O', 1, 1},
    }},
    {'o', 3, {  // NI2_SETUP_ACK_IN
        {0, 0x18, 'M', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x32, 'O', 1, 1}, {0, 0x34, 'O', 1, 1},
        {0, 0x39, 'O', 1, 1}, {5, 0x2A, 'O', 1, 1},
    }},
    {'v', 3, NI2_RET_CO_ROWS},
    {'h', 3, NI2_HOLD_IN_ROWS},
    {'f', 3, NI2_HOLD_CO_ROWS},
    {'c', 3, NI2_CLEAR_IN_ROWS},
    {'d', 3, NI2_CLEAR_CO_ROWS},
    {'e', 3, NI2_INFO_IN_ROWS},
    {'z', 3, {  // NI2_NOTIFY_IN
        {0, 0x04, 'O', 1, 1}, {0, 0x27, 'M', 1, 1}, {0, 0x34, 'O', 1, 1}, {0, 0x39, 'O', 1, 1},
        {0, 0x3B, 'O', 1, 1}, {0, 0x6C, 'O', 1, 1}, {0, 0x6D, 'O', 1, 1}, {0, 0x70, 'O', 1, 1},
        {0, 0x71, 'O', 1, 1}, {0, 0x74, 'O', 1, 1}, {0, 0x7E, 'O', 1, 1}, {5, 0x2A, 'O', 1, 1},
        {6, 0x75, 'O', 1, 1}, {6, 0x7B, 'O', 1, 1},
    }},
    {'q', 0, NI2_RESTART_IN_ROWS},
    {'=', 3, {  // NI2_K_SETUP_IN
        {0, 0x04, 'M', 1, 1}, {0, 0x27, 'O', 1, 1}, {0, 0x3B, 'O', 1, 1}, {0, 0x70, 'O', 1, 1},
        {0, 0x7E, 'O', 1, 1}, {5, 0x2A, 'O', 1, 1}, {6, 0x7B, 'O', 1, 1},
    }},
    {'l', 3, {  // NI2_K_REL_IN
        {0, 0x27, 'O', 1, 1}, {0, 0x39, 'O', 1, 1}, {5, 0x2A, 'O', 1, 1},
    }},
    {'m', 3, {  // NI2_K_HOLD_IN
        {0, 0x08, 'O', 1, 1}, {0, 0x27, 'O', 1, 1}, {0, 0x34, 'O', 1, 1}, {5, 0x2A, 'O', 1, 1},
    }},
};

inline const prim_row AT5_PRIMS[] = {
    {'A', 3, {  // CONN_RQ_AT5
        {0, 0x04, 'M', 1, 1},  // bearer capability
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x24, 'O', 1, 1},  // terminal capabilities
        {0, 0x2C, 'O', 1, 1},  // keypad facility
        {0, 0x36, 'O', 1, 1},  // switchhook
        {0, 0x70, 'O', 1, 1},  // called party number
        {0, 0x6C, 'O', 1, 1},  // calling party number
        {0, 0x7C, 'O', 1, 1},  // low layer compatibility
        {15, 0x21, 'O', 1, 1},  // sending complete
        {0, 0x7E, 'O', 1, 1},  // user-user
        {6, 0x23, 'O', 1, 1},  // origination call appearance
        {6, 0x38, 'O', 1, 1},  // feature activation
    }},
    {'B', 3, {  // CONN_RS_AT5
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x24, 'O', 1, 1},  // terminal capabilities
        {0, 0x36, 'O', 1, 1},  // switchhook
        {0, 0x7E, 'O', 1, 1},  // user-user
    }},
    {'C', 3, {  // CLEAR_RQ_AT5
        {0, 0x08, 'M', 1, 1},  // cause
        {0, 0x36, 'O', 1, 1},  // switchhook
        {0, 0x7E, 'O', 1, 1},  // user-user
    }},
    {'D', 3, {  // CLEAR_RS_AT5
        {0, 0x08, 'O', 1, 1},  // cause
        {0, 0x7E, 'O', 1, 1},  // user-user
    }},
    {'E', 3, {  // INFO_RQ_AT5
        {15, 0x21, 'O', 1, 1},  // sending complete
        {0, 0x2C, 'O', 1, 1},  // keypad facility
        {0, 0x36, 'O', 1, 1},  // switchhook
        {6, 0x37, 'O', 1, 1},  // other call reference
        {6, 0x38, 'O', 1, 1},  // feature activation
    }},
    {'K', 3, {  // SPF_FACILITY_RQ_AT5
        {0, 0x7F, 'M', 1, 1},  // service identifier
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x36, 'O', 1, 1},  // switchhook
        {6, 0x37, 'O', 1, 1},  // other call reference
    }},
    {'G', 3, {  // ALERT_RQ_AT5
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x24, 'O', 1, 1},  // terminal capabilities
        {0, 0x7E, 'O', 1, 1},  // user-user
    }},
    {'N', 3, {  // CALL_PROC_RQ_AT5
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x24, 'O', 1, 1},  // terminal capabilities
    }},
    {'a', 0, {  // CONN_IN_AT5
        {0, 0x04, 'M', 1, 1},  // bearer capability
        {0, 0x18, 'M', 1, 1},  // channel identification
        {0, 0x1E, 'O', 1, 1},  // progress indicator
        {0, 0x34, 'O', 1, 1},  // signal
        {0, 0x70, 'O', 1, 1},  // called party number
        {0, 0x6C, 'O', 1, 1},  // calling party number
        {0, 0x7C, 'O', 1, 1},  // low layer compatibility
        {0, 0x7E, 'O', 1, 1},  // user-user
        {6, 0x22, 'O', 1, 1},  // selected call appearance
        {6, 0x25, 'O', 1, 1},  // destination call appearance
        {6, 0x39, 'O', 1, 1},  // feature indication
        {6, 0x3A, 'O', 1, 1},  // adjunct control
        {6, 0x3C, 'O', 1, 1},  // display field
        {6, 0x28, 'O', 1, 1},  // display
    }},
    {'b', 0, {  // CONN_CO_AT5
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x34, 'O', 1, 1},  // signal
        {0, 0x1E, 'O', 1, 1},  // progress indicator
        {0, 0x7E, 'O', 1, 1},  // user-user
        {6, 0x39, 'O', 1, 1},  // feature indication
        {6, 0x3C, 'O', 1, 1},  // display field
        {6, 0x28, 'O', 1, 1},  // display
    }},
    {'c', 0, {  // CLEAR_IN_AT5
        {0, 0x08, 'O', 1, 1},  // cause
        {0, 0x34, 'O', 1, 1},  // signal
        {0, 0x7E, 'O', 1, 1},  // user-user
        {6, 0x22, 'O', 1, 1},  // selected call appearance
        {6, 0x32, 'O', 1, 1},  // keypad control
        {6, 0x39, 'O', 1, 1},  // feature indication
        {6, 0x3A, 'O', 1, 1},  // adjunct control
        {6, 0x3C, 'O', 1, 1},  // display field
        {6, 0x28, 'O', 1, 1},  // display
    }},
    {'d', 0, {  // CLEAR_CO_AT5
        {0, 0x08, 'O', 1, 1},  // cause
        {0, 0x34, 'O', 1, 1},  // signal
        {0, 0x7E, 'O', 1, 1},  // user-user
        {6, 0x22, 'O', 1, 1},  // selected call appearance
        {6, 0x32, 'O', 1, 1},  // keypad control
        {6, 0x39, 'O', 1, 1},  // feature indication
        {6, 0x3A, 'O', 1, 1},  // adjunct control
        {6, 0x3C, 'O', 1, 1},  // display field
        {6, 0x28, 'O', 1, 1},  // display
    }},
    {'e', 0, {  // INFO_IN_AT5
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x34, 'O', 1, 1},  // signal
        {6, 0x22, 'O', 1, 1},  // selected call appearance
        {6, 0x32, 'O', 1, 1},  // keypad control
        {6, 0x39, 'O', 1, 1},  // feature indication
        {6, 0x3A, 'O', 1, 1},  // adjunct control
        {6, 0x3B, 'O', 1, 1},  // display control
        {6, 0x3C, 'O', 1, 1},  // display field
        {6, 0x28, 'O', 1, 1},  // display
    }},
    {'w', 0, {  // SPF_FACILITY_CO_AT5
        {0, 0x7F, 'M', 1, 1},  // service identifier
        {0, 0x08, 'O', 1, 1},  // cause
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x34, 'O', 1, 1},  // signal
        {6, 0x21, 'O', 1, 1},  // association type
        {6, 0x22, 'O', 1, 1},  // selected call appearance
        {6, 0x25, 'O', 1, 1},  // destination call appearance
        {6, 0x37, 'O', 1, 1},  // other call reference
        {6, 0x39, 'O', 1, 1},  // feature indication
        {6, 0x3A, 'O', 1, 1},  // adjunct control
        {6, 0x3C, 'O', 1, 1},  // display field
        {6, 0x28, 'O', 1, 1},  // display
    }},
    {'g', 0, {  // ALERT_IN_AT5
        {0, 0x1E, 'O', 1, 1},  // progress indicator
        {0, 0x34, 'O', 1, 1},  // signal
        {0, 0x7E, 'O', 1, 1},  // user-user
        {6, 0x3C, 'O', 1, 1},  // display field
        {6, 0x28, 'O', 1, 1},  // display
    }},
    {'n', 0, {  // CALL_PROC_IN_AT5
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x34, 'O', 1, 1},  // signal
        {6, 0x3C, 'O', 1, 1},  // display field
        {6, 0x28, 'O', 1, 1},  // display
    }},
    {'o', 0, {  // SETUP_ACK_IN_AT5
        {0, 0x18, 'M', 1, 1},  // channel identification
        {0, 0x34, 'O', 1, 1},  // signal
        {6, 0x3C, 'O', 1, 1},  // display field
        {6, 0x28, 'O', 1, 1},  // display
    }},
    {'p', 0, {  // PROGRESS_IN_AT5
        {0, 0x08, 'O', 1, 1},  // cause
        {0, 0x1E, 'M', 1, 1},  // progress indicator
        {0, 0x34, 'O', 1, 1},  // signal
        {0, 0x7E, 'O', 1, 1},  // user-user
        {6, 0x3C, 'O', 1, 1},  // display field
        {6, 0x28, 'O', 1, 1},  // display
    }},
};

inline const prim_row DMS_PRIMS[] = {
    {'G', 3, {  // DMS_ALERT_RQ
        {0, 0x18, 'O', 1, 1}, {0, 0x1C, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1},
    }},
    {'N', 3, {  // DMS_CALL_PROC_RQ
        {0, 0x18, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1},
    }},
    {'A', 3, {  // DMS_CONN_RQ
        {0, 0x04, 'M', 1, 1}, {0, 0x18, 'O', 1, 1}, {0, 0x2C, 'O', 1, 1}, {0, 0x6C, 'O', 1, 1},
        {0, 0x6D, 'O', 1, 1}, {0, 0x70, 'O', 1, 1}, {0, 0x71, 'O', 1, 1}, {0, 0x78, 'O', 1, 1},
        {0, 0x7C, 'O', 1, 1}, {0, 0x7D, 'O', 1, 1}, {5, 0x1D, 'O', 1, 1}, {0, 0x1C, 'O', 1, 1},
        {0, 0x1E, 'O', 1, 1}, {0, 0x20, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x73, 'O', 1, 1},
    }},
    {'B', 3, {  // DMS_CONN_RS
        {0, 0x18, 'O', 1, 1},
    }},
    {'r', 3, {  // DMS_RET_RQ
        {0, 0x18, 'O', 1, 1},
    }},
    {'H', 3, {}},  // DMS_HOLD_RQ
    {'F', 3, {  // DMS_HOLD_RS
        {0, 0x08, 'O', 1, 1},
    }},
    {'C', 3, {  // DMS_CLEAR_RQ
        {0, 0x08, 'M', 1, 1},
    }},
    {'D', 3, {  // DMS_CLEAR_RS
        {0, 0x08, 'O', 1, 1},
    }},
    {'Q', 3, {}},  // DMS_RESTART_RQ
    {'Y', 3, {  // DMS_RESTART_RS
        {0, 0x79, 'O', 1, 1}, {0, 0x18, 'O', 1, 1},
    }},
    {'K', 3, {  // DMS_FAC_RQ
        {0, 0x1C, 'M', 1, 1},
    }},
    {'E', 3, {  // DMS_INFO_RQ
        {0, 0x2C, 'O', 1, 1}, {0, 0x38, 'O', 1, 1}, {0, 0x3A, 'O', 1, 1}, {0, 0x70, 'O', 1, 1},
        {6, 0x3E, 'O', 1, 1},
    }},
    {'P', 3, {  // DMS_PROGRESS_RQ
        {0, 0x08, 'O', 1, 1}, {0, 0x1E, 'M', 1, 1},
    }},
    {'Z', 3, {  // DMS_NOTIFY_RQ
        {0, 0x0C, 'O', 1, 1}, {0, 0x27, 'M', 1, 1}, {0, 0x6C, 'O', 1, 1}, {0, 0x76, 'O', 1, 1},
        {0, 0x08, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x28, 'O', 1, 1}, {0, 0x32, 'O', 1, 1},
    }},
    {'g', 0, {  // DMS_ALERT_IN
        {0, 0x1E, 'O', 1, 1}, {0, 0x34, 'O', 1, 1}, {0, 0x74, 'O', 1, 1}, {0, 0x76, 'O', 1, 1},
        {0, 0x18, 'O', 1, 1}, {0, 0x1C, 'O', 1, 1},
    }},
    {'n', 0, {  // DMS_CALL_PROC_IN
        {0, 0x18, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x27, 'O', 1, 1}, {0, 0x34, 'O', 1, 1},
        {0, 0x39, 'O', 1, 1}, {0, 0x70, 'O', 1, 1},
    }},
    {'a', 0, {  // DMS_CONN_IN
        {0, 0x04, 'M', 1, 1}, {0, 0x18, 'M', 1, 1}, {0, 0x1C, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1},
        {0, 0x34, 'M', 1, 1}, {0, 0x3B, 'O', 1, 1}, {0, 0x6C, 'O', 1, 1}, {0, 0x6D, 'O', 1, 1},
        {0, 0x70, 'O', 1, 1}, {0, 0x71, 'O', 1, 1}, {0, 0x74, 'O', 1, 1}, {0, 0x7C, 'O', 1, 1},
        {0, 0x7D, 'O', 1, 1}, {6, 0x7B, 'O', 1, 1}, {0, 0x20, 'O', 1, 1}, {0, 0x28, 'O', 1, 1},
    }},
    {'b', 0, {  // DMS_CONN_CO
        {0, 0x0C, 'O', 1, 1}, {0, 0x18, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x27, 'O', 1, 1},
        {0, 0x34, 'O', 1, 1},
    }},
    {'p', 0, {  // DMS_PROGRESS_IN
        {0, 0x08, 'O', 1, 1}, {0, 0x1E, 'M', 1, 1}, {0, 0x27, 'O', 1, 1}, {0, 0x34, 'O', 1, 1},
    }},
    {'o', 0, {  // DMS_SETUP_ACK_IN
        {0, 0x18, 'M', 1, 1}, {0, 0x1E, 'O', 1, 1}, {0, 0x27, 'O', 1, 1}, {0, 0x34, 'O', 1, 1},
    }},
    {'v', 0, {  // DMS_RET_CO
        {0, 0x08, 'O', 1, 1}, {0, 0x0C, 'O', 1, 1}, {0, 0x18, 'O', 1, 1}, {0, 0x27, 'O', 1, 1},
    }},
    {'h', 0, {}},  // DMS_HOLD_IN
    {'f', 0, {  // DMS_HOLD_CO
        {0, 0x08, 'O', 1, 1}, {0, 0x27, 'O', 1, 1}, {0, 0x34, 'O', 1, 1},
    }},
    {'c', 0, {  // DMS_CLEAR_IN
        {0, 0x08, 'M', 1, 1}, {0, 0x34, 'O', 1, 1}, {0, 0x39, 'O', 1, 1},
    }},
    {'d', 0, {  // DMS_CLEAR_CO
        {0, 0x08, 'O', 1, 1}, {0, 0x1C, 'O', 1, 1}, {0, 0x34, 'O', 1, 1}, {0, 0x39, 'O', 1, 1},
    }},
    {'k', 0, {  // DMS_FAC_IN
        {0, 0x1C, 'M', 1, 1},
    }},
    {'e', 0, {  // DMS_INFO_IN
        {0, 0x08, 'O', 1, 1}, {0, 0x32, 'O', 1, 1}, {0, 0x34, 'O', 1, 1}, {0, 0x39, 'O', 1, 1},
        {0, 0x3B, 'O', 1, 1}, {6, 0x3E, 'O', 1, 1},
    }},
    {'z', 0, {  // DMS_NOTIFY_IN
        {0, 0x0C, 'O', 1, 1}, {0, 0x1C, 'O', 1, 1}, {0, 0x27, 'M', 1, 1}, {0, 0x39, 'O', 1, 1},
        {0, 0x6C, 'O', 1, 1}, {0, 0x76, 'O', 1, 1}, {0, 0x08, 'O', 1, 1}, {0, 0x1E, 'O', 1, 1},
        {0, 0x28, 'O', 1, 1}, {0, 0x32, 'O', 1, 1},
    }},
    {'q', 0, {  // DMS_RESTART_IN
        {0, 0x79, 'M', 1, 1}, {0, 0x18, 'O', 1, 1},
    }},
};

inline const std::vector<prim_elem> AU1_RESTART_IN_ROWS = {
    {0, 0x18, 'O', 1, 1},  // channel identification
    {0, 0x28, 'O', 1, 1},  // display
    {0, 0x79, 'M', 1, 1},  // restart indicator
};
inline const prim_row AU1_PRIMS[] = {
    {'G', 3, {  // AU1_ALERT_RQ
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x1E, 'O', 1, 1},  // progress indicator
    }},
    {'N', 3, {  // AU1_CALL_PROC_RQ
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x1E, 'O', 1, 1},  // progress indicator
    }},
    {'A', 3, {  // AU1_CONN_RQ
        {0, 0x04, 'M', 1, 1},  // bearer capability
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x1E, 'O', 1, 1},  // progress indicator
        {0, 0x2C, 'O', 1, 1},  // keypad facility
        {0, 0x6C, 'O', 1, 1},  // calling party number
        {0, 0x6D, 'O', 1, 1},  // calling party subaddress
        {0, 0x70, 'O', 1, 1},  // called party number
        {0, 0x71, 'O', 1, 1},  // called party subaddress
        {0, 0x7C, 'O', 1, 1},  // low layer compatibility
        {0, 0x7D, 'O', 1, 1},  // high layer compatibility
    }},
    {'B', 3, {  // AU1_CONN_RS
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x1E, 'O', 1, 1},  // progress indicator
    }},
    {'C', 3, {  // AU1_CLEAR_RQ
        {0, 0x08, 'M', 1, 1},  // cause
    }},
    {'D', 3, {  // AU1_CLEAR_RS
        {0, 0x08, 'O', 1, 1},  // cause
    }},
    {'E', 3, {  // AU1_INFO_RQ
        {0, 0x2C, 'O', 1, 1},  // keypad facility
        {0, 0x70, 'O', 1, 1},  // called party number
    }},
    {'T', 3, {}},  // none
    {'Q', 3, {}},  // none
    {'Y', 3, AU1_RESTART_IN_ROWS},
    {'g', 0, {  // AU1_ALERT_IN
        {0, 0x1E, 'O', 1, 1},  // progress indicator
        {0, 0x28, 'O', 1, 1},  // display
    }},
    {'n', 0, {  // AU1_CALL_PROC_IN
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x1E, 'O', 1, 1},  // progress indicator
        {0, 0x28, 'O', 1, 1},  // display
    }},
    {'a', 0, {  // AU1_CONN_IN
        {0, 0x04, 'M', 1, 1},  // bearer capability
        {0, 0x18, 'M', 1, 1},  // channel identification
        {0, 0x1E, 'O', 1, 1},  // progress indicator
        {0, 0x28, 'O', 1, 1},  // display
        {0, 0x6C, 'O', 1, 1},  // calling party number
        {0, 0x6D, 'O', 1, 1},  // calling party subaddress
        {0, 0x70, 'O', 1, 1},  // called party number
        {0, 0x71, 'O', 1, 1},  // called party subaddress
        {0, 0x7C, 'O', 1, 1},  // low layer compatibility
        {0, 0x7D, 'O', 1, 1},  // high layer compatibility
    }},
    {'b', 0, {  // AU1_CONN_CO
        {0, 0x1E, 'O', 1, 1},  // progress indicator
        {0, 0x28, 'O', 1, 1},  // display
    }},
    {'p', 0, {  // AU1_PROGRESS_IN
        {0, 0x08, 'O', 1, 1},  // cause
        {0, 0x1E, 'M', 1, 1},  // progress indicator
        {0, 0x28, 'O', 1, 1},  // display
    }},
    {'o', 0, {  // AU1_SETUP_ACK_IN
        {0, 0x18, 'M', 1, 1},  // channel identification
        {0, 0x1E, 'O', 1, 1},  // progress indicator
        {0, 0x28, 'O', 1, 1},  // display
    }},
    {'c', 0, {  // AU1_CLEAR_IN
        {0, 0x08, 'M', 1, 1},  // cause
        {0, 0x1E, 'O', 1, 1},  // progress indicator
        {0, 0x28, 'O', 1, 1},  // display
    }},
    {'d', 0, {  // AU1_CLEAR_CO
        {0, 0x08, 'O', 1, 1},  // cause
        {0, 0x28, 'O', 1, 1},  // display
    }},
    {'e', 0, {  // AU1_INFO_IN
        {0, 0x28, 'O', 1, 1},  // display
        {0, 0x70, 'O', 1, 1},  // called party number
    }},
    {'q', 0, AU1_RESTART_IN_ROWS},
};

inline const prim_row BT2_PRIMS[] = {
    {'A', 3, {  // BT2_CONN_RQ
        {15, 0x21, 'O', 1, 1},  // sending complete
        {0, 0x04, 'M', 1, 1},  // bearer capability
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x1E, 'O', 1, 1},  // progress indicator
        {0, 0x2C, 'O', 1, 1},  // keypad facility
        {0, 0x6C, 'O', 1, 1},  // calling party number
        {0, 0x70, 'O', 1, 1},  // called party number
        {0, 0x71, 'O', 1, 1},  // called party subaddress
        {0, 0x7C, 'O', 1, 1},  // low layer compatibility
        {0, 0x7D, 'O', 1, 1},  // high layer compatibility
    }},
    {'B', 3, {  // BT2_CONN_RS
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x7C, 'O', 1, 1},  // low layer compatibility
    }},
    {'C', 3, {  // BT2_CLEAR_RQ
        {0, 0x08, 'M', 1, 1},  // cause
    }},
    {'D', 3, {  // BT2_CLEAR_RS
        {0, 0x08, 'O', 1, 1},  // cause
    }},
    {'E', 3, {  // BT2_INFO_RQ
        {15, 0x21, 'O', 1, 1},  // sending complete
        {0, 0x2C, 'O', 1, 1},  // keypad facility
        {0, 0x70, 'O', 1, 1},  // called party number
    }},
    {'G', 3, {  // BT2_ALERT_RQ
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x1E, 'O', 1, 1},  // progress indicator
    }},
    {'P', 3, {  // BT2_PROGRESS_RQ
        {0, 0x08, 'O', 1, 1},  // cause
        {0, 0x1E, 'M', 1, 1},  // progress indicator
    }},
    {'H', 3, {  // BT2_SUSPEND_RQ
        {0, 0x10, 'M', 1, 1},  // call identity
    }},
    {'I', 3, {  // BT2_RESUME_RQ
        {0, 0x10, 'M', 1, 1},  // call identity
    }},
    {'N', 3, {  // BT2_CALL_PROC_RQ
        {0, 0x18, 'O', 1, 1},  // channel identification
    }},
    {'O', 2, {  // BT2_SETUP_ACK_RQ
        {0, 0x18, 'O', 1, 1},  // channel identification
    }},
    {'a', 0, {  // BT2_CONN_IN
        {0, 0x04, 'M', 1, 1},  // bearer capability
        {0, 0x18, 'M', 1, 1},  // channel identification
        {0, 0x1E, 'O', 1, 1},  // progress indicator
        {0, 0x28, 'O', 1, 1},  // display
        {0, 0x6C, 'O', 1, 1},  // calling party number
        {0, 0x70, 'O', 1, 1},  // called party number
        {0, 0x71, 'O', 1, 1},  // called party subaddress
        {0, 0x7C, 'O', 1, 1},  // low layer compatibility
        {0, 0x7D, 'O', 1, 1},  // high layer compatibility
    }},
    {'b', 0, {  // BT2_CONN_CO
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x28, 'O', 1, 1},  // display
        {0, 0x7C, 'O', 1, 1},  // low layer compatibility
    }},
    {'c', 0, {  // BT2_CLEAR_IN
        {0, 0x08, 'M', 1, 1},  // cause
        {0, 0x28, 'O', 1, 1},  // display
    }},
    {'d', 0, {  // BT2_CLEAR_CO
        {0, 0x08, 'O', 1, 1},  // cause
        {0, 0x28, 'O', 1, 1},  // display
    }},
    {'e', 0, {  // BT2_INFO_IN
        {0, 0x28, 'O', 1, 1},  // display
    }},
    {'g', 0, {  // BT2_ALERT_IN
        {0, 0x1E, 'O', 1, 1},  // progress indicator
        {0, 0x28, 'O', 1, 1},  // display
    }},
    {'p', 0, {  // BT2_PROGRESS_IN
        {0, 0x08, 'O', 1, 1},  // cause
        {0, 0x1E, 'M', 1, 1},  // progress indicator
        {0, 0x28, 'O', 1, 1},  // display
    }},
    {'f', 0, {  // BT2_SUSPEND_CO
        {0, 0x08, 'O', 1, 1},  // cause
    }},
    {'v', 0, {  // BT2_RESUME_CO
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x08, 'O', 1, 1},  // cause
    }},
    {'n', 0, {  // BT2_CALL_PROC_IN
        {0, 0x18, 'O', 1, 1},  // channel identification
        {0, 0x28, 'O', 1, 1},  // display
    }},
    {'o', 0, {  // BT2_SETUP_ACK_IN
        {0, 0x18, 'O', 1, 1},  // channel identification
    }},
    {'z', 0, {  // BT2_NOTIFY_IN
        {0, 0x27, 'M', 1, 1},  // notification indicator
        {0, 0x28, 'O', 1, 1},  // display
    }},
};

} // namespace codec_test
