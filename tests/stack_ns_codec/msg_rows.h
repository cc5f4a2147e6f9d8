// Element rows of each variant's messages, written out independently of
// the codec's tables: message type, whether this side receives it, its
// interface set, and per element row the codeset, identifier, presence,
// smallest and largest total length, repeats, sending and receiving sets.
#pragma once

#include <cstdint>
#include <vector>

namespace codec_test {

struct elem_row { uint8_t cs, id; char pres; uint8_t min, max, occ, send, recv; };
struct msg_rows { uint8_t type, recv, itf; std::vector<elem_row> els; };

inline const msg_rows ETS_ROWS[] = {
    {0x01, 1, 3, {  // ALERTING
        {0, 0x18, 'O', 2, 255, 5, 3, 3},  // channel identification
        {0, 0x1C, 'O', 2, 255, 4, 3, 3},  // facility
        {0, 0x1E, 'O', 2, 4, 2, 3, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x7E, 'C', 2, 131, 1, 3, 3},  // user-user
    }},
    {0x02, 1, 3, {  // CALL PROCEEDING
        {0, 0x18, 'C', 2, 255, 5, 3, 3},  // channel identification
        {0, 0x1E, 'O', 2, 4, 2, 3, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x07, 1, 3, {  // CONNECT
        {0, 0x18, 'O', 2, 255, 5, 3, 3},  // channel identification
        {0, 0x1C, 'O', 2, 255, 4, 3, 3},  // facility
        {0, 0x1E, 'O', 2, 4, 2, 3, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x29, 'O', 2, 7, 1, 0, 3},  // date/time
        {0, 0x7C, 'O', 2, 16, 1, 3, 3},  // low layer compatibility
        {0, 0x7E, 'C', 2, 131, 1, 3, 3},  // user-user
        {6, 0x1A, 'O', 3, 8, 1, 0, 3},  // advice of charge
    }},
    {0x0F, 1, 3, {  // CONNECT ACKNOWLEDGE
        {0, 0x18, 'O', 2, 255, 5, 0, 3},  // channel identification
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {6, 0x1A, 'O', 3, 8, 1, 0, 3},  // advice of charge
    }},
    {0x03, 1, 3, {  // PROGRESS
        {0, 0x08, 'O', 4, 32, 1, 3, 3},  // cause
        {0, 0x1E, 'M', 4, 4, 2, 3, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x7E, 'C', 2, 131, 1, 0, 3},  // user-user
    }},
    {0x05, 1, 3, {  // SETUP
        {0, 0x04, 'M', 4, 13, 1, 3, 3},  // bearer capability
        {0, 0x18, 'M', 2, 255, 5, 0, 3},  // channel identification
        {0, 0x18, 'O', 2, 255, 5, 3, 0},  // channel identification
        {0, 0x1C, 'O', 2, 255, 4, 3, 3},  // facility
        {0, 0x1E, 'O', 2, 4, 2, 3, 3},  // progress indicator
        {0, 0x20, 'O', 2, 34, 4, 3, 3},  // network-specific facilities
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x2C, 'O', 2, 34, 1, 3, 3},  // keypad facility
        {0, 0x6C, 'O', 2, 24, 1, 3, 3},  // calling party number
        {0, 0x6D, 'O', 2, 23, 1, 3, 3},  // calling party subaddress
        {0, 0x70, 'O', 2, 23, 1, 3, 3},  // called party number
        {0, 0x71, 'O', 2, 23, 1, 3, 3},  // called party subaddress
        {0, 0x78, 'O', 2, 255, 4, 3, 0},  // transit network selection
        {0, 0x7C, 'O', 2, 16, 1, 3, 3},  // low layer compatibility
        {0, 0x7D, 'O', 2, 5, 1, 3, 3},  // high layer compatibility
        {0, 0x7E, 'O', 2, 131, 1, 3, 3},  // user-user
    }},
    {0x0D, 1, 3, {  // SETUP ACKNOWLEDGE
        {0, 0x18, 'O', 2, 255, 5, 3, 0},  // channel identification
        {0, 0x18, 'M', 2, 255, 5, 0, 3},  // channel identification
        {0, 0x1E, 'O', 2, 4, 2, 3, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x26, 0, 3, {  // RESUME
        {0, 0x10, 'O', 2, 10, 1, 3, 0},  // call identity
    }},
    {0x2E, 1, 3, {  // RESUME ACKNOWLEDGE
        {0, 0x18, 'M', 3, 255, 5, 0, 3},  // channel identification
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x22, 1, 3, {  // RESUME REJECT
        {0, 0x08, 'M', 4, 32, 4, 0, 3},  // cause
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x25, 0, 3, {  // SUSPEND
        {0, 0x10, 'O', 2, 10, 1, 3, 0},  // call identity
    }},
    {0x2D, 1, 3, {  // SUSPEND ACKNOWLEDGE
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x21, 1, 3, {  // SUSPEND REJECT
        {0, 0x08, 'M', 4, 32, 4, 0, 3},  // cause
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x20, 1, 3, {  // USER INFORMATION
        {0, 0x7E, 'M', 3, 131, 1, 3, 3},  // user-user
    }},
    {0x45, 1, 3, {  // DISCONNECT
        {0, 0x08, 'M', 4, 32, 4, 3, 3},  // cause
        {0, 0x1C, 'O', 2, 255, 4, 3, 3},  // facility
        {0, 0x1E, 'O', 2, 4, 2, 3, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x7E, 'C', 2, 131, 1, 3, 3},  // user-user
        {6, 0x1A, 'O', 3, 8, 1, 0, 3},  // advice of charge
    }},
    {0x4D, 1, 3, {  // RELEASE
        {0, 0x08, 'C', 4, 32, 4, 3, 3},  // cause
        {0, 0x1C, 'O', 2, 255, 4, 3, 3},  // facility
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x7E, 'C', 2, 131, 1, 3, 3},  // user-user
        {6, 0x1A, 'O', 3, 8, 1, 0, 3},  // advice of charge
    }},
    {0x5A, 1, 3, {  // RELEASE COMPLETE
        {0, 0x08, 'C', 4, 32, 4, 3, 3},  // cause
        {0, 0x1C, 'O', 2, 255, 4, 3, 3},  // facility
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x7E, 'C', 2, 131, 1, 3, 0},  // user-user
        {6, 0x1A, 'O', 3, 8, 1, 0, 3},  // advice of charge
    }},
    {0x79, 1, 3, {  // CONGESTION CONTROL
        {0, 0x08, 'O', 4, 32, 4, 3, 3},  // cause
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x62, 1, 3, {  // FACILITY
        {0, 0x1C, 'M', 2, 255, 4, 3, 3},  // facility
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x7B, 1, 3, {  // INFORMATION
        {0, 0x08, 'O', 4, 32, 4, 0, 3},  // cause
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x2C, 'O', 2, 34, 1, 3, 0},  // keypad facility
        {0, 0x70, 'O', 2, 23, 1, 3, 3},  // called party number
        {6, 0x1A, 'O', 3, 8, 1, 0, 3},  // advice of charge
    }},
    {0x6E, 1, 3, {  // NOTIFY
        {0, 0x27, 'M', 3, 3, 1, 3, 3},  // notification indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x46, 1, 3, {  // RESTART
        {0, 0x18, 'C', 2, 255, 5, 3, 3},  // channel identification
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x79, 'M', 3, 3, 1, 3, 3},  // restart indicator
    }},
    {0x4E, 1, 3, {  // RESTART ACKNOWLEDGE
        {0, 0x18, 'C', 2, 255, 5, 3, 3},  // channel identification
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x79, 'M', 3, 3, 1, 3, 3},  // restart indicator
    }},
    {0x75, 1, 3, {  // STATUS ENQUIRY
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x7D, 1, 3, {  // STATUS
        {0, 0x08, 'M', 4, 32, 4, 3, 3},  // cause
        {0, 0x14, 'M', 3, 3, 1, 3, 3},  // call state
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
};
inline const msg_rows VN3_ROWS[] = {
    {0x01, 1, 3, {  // ALERTING
        {0, 0x18, 'O', 2, 255, 1, 3, 3},  // channel identification
        {0, 0x08, 'O', 4, 32, 1, 3, 0},  // cause
        {0, 0x1C, 'O', 2, 19, 1, 3, 3},  // facility
        {0, 0x1E, 'O', 4, 4, 1, 3, 3},  // progress indicator
        {6, 0x24, 'C', 3, 4, 1, 3, 0},  // user mode
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
        {6, 0x7A, 'O', 2, 10, 1, 3, 3},  // user facility
        {0, 0x7E, 'O', 2, 131, 1, 3, 3},  // user-user
    }},
    {0x02, 1, 3, {  // CALL PROCEEDING
        {0, 0x18, 'C', 3, 255, 1, 0, 3},  // channel identification
        {0, 0x1E, 'O', 4, 4, 1, 3, 3},  // progress indicator
        {0, 0x20, 'O', 7, 9, 1, 0, 3},  // network-specific facilities
        {6, 0x24, 'O', 3, 5, 1, 3, 0},  // user mode
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
    }},
    {0x03, 1, 3, {  // PROGRESS
        {0, 0x08, 'O', 4, 32, 1, 0, 3},  // cause
        {0, 0x1E, 'O', 4, 4, 1, 3, 3},  // progress indicator
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
    }},
    {0x05, 1, 3, {  // SETUP
        {0, 0x04, 'M', 4, 5, 1, 3, 0},  // bearer capability
        {0, 0x04, 'M', 4, 13, 1, 0, 3},  // bearer capability
        {0, 0x18, 'O', 3, 255, 1, 3, 0},  // channel identification
        {0, 0x18, 'M', 3, 255, 1, 0, 3},  // channel identification
        {0, 0x1C, 'O', 2, 19, 1, 3, 3},  // facility
        {0, 0x1E, 'O', 4, 4, 1, 3, 3},  // progress indicator
        {0, 0x20, 'O', 7, 255, 1, 3, 0},  // network-specific facilities
        {6, 0x24, 'M', 3, 5, 1, 3, 0},  // user mode
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
        {0, 0x2C, 'O', 2, 82, 1, 3, 0},  // keypad facility
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {0, 0x6C, 'O', 4, 22, 1, 3, 0},  // calling party number
        {0, 0x6C, 'O', 4, 22, 2, 0, 3},  // calling party number
        {0, 0x6D, 'O', 4, 23, 1, 3, 3},  // calling party subaddress
        {0, 0x70, 'O', 4, 255, 1, 3, 3},  // called party number
        {0, 0x71, 'O', 4, 23, 1, 3, 3},  // called party subaddress
        {0, 0x74, 'O', 4, 22, 1, 0, 3},  // redirecting number
        {6, 0x7A, 'O', 2, 10, 1, 3, 3},  // user facility
        {0, 0x7C, 'O', 2, 16, 1, 3, 3},  // low layer compatibility
        {0, 0x7D, 'M', 4, 4, 1, 3, 0},  // high layer compatibility
        {0, 0x7D, 'O', 4, 4, 1, 0, 3},  // high layer compatibility
        {0, 0x7E, 'O', 2, 131, 1, 3, 3},  // user-user
    }},
    {0x07, 1, 3, {  // CONNECT
        {0, 0x18, 'O', 3, 255, 1, 3, 0},  // channel identification
        {0, 0x1E, 'O', 4, 4, 1, 3, 3},  // progress indicator
        {6, 0x24, 'C', 3, 5, 1, 3, 0},  // user mode
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
        {6, 0x7A, 'O', 2, 10, 1, 3, 3},  // user facility
        {0, 0x29, 'O', 2, 8, 1, 0, 3},  // date/time
        {0, 0x7C, 'O', 2, 18, 1, 3, 3},  // low layer compatibility
        {0, 0x7E, 'O', 2, 131, 1, 3, 3},  // user-user
    }},
    {0x0D, 1, 3, {  // SETUP ACKNOWLEDGE
        {0, 0x18, 'M', 3, 255, 1, 0, 3},  // channel identification
        {0, 0x1E, 'O', 4, 4, 1, 0, 3},  // progress indicator
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
    }},
    {0x0F, 1, 3, {  // CONNECT ACKNOWLEDGE
        {0, 0x18, 'C', 3, 255, 1, 0, 3},  // channel identification
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
    }},
    {0x20, 1, 3, {  // USER INFORMATION
        {6, 0x7A, 'O', 2, 10, 1, 4, 4},  // user facility
        {0, 0x7E, 'O', 2, 131, 1, 4, 4},  // user-user
    }},
    {0x21, 1, 3, {  // SUSPEND REJECT
        {0, 0x08, 'M', 4, 32, 1, 3, 3},  // cause
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
    }},
    {0x22, 1, 3, {  // RESUME REJECT
        {0, 0x08, 'M', 4, 32, 1, 0, 3},  // cause
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
    }},
    {0x25, 0, 3, {  // SUSPEND
        {0, 0x10, 'O', 3, 10, 1, 3, 0},  // call identity
    }},
    {0x26, 0, 3, {  // RESUME
        {0, 0x10, 'O', 3, 10, 1, 3, 0},  // call identity
        {6, 0x24, 'O', 3, 5, 1, 3, 0},  // user mode
    }},
    {0x2D, 1, 3, {  // SUSPEND ACKNOWLEDGE
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
    }},
    {0x2E, 1, 3, {  // RESUME ACKNOWLEDGE
        {0, 0x18, 'M', 3, 255, 1, 0, 3},  // channel identification
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
    }},
    {0x45, 1, 3, {  // DISCONNECT
        {0, 0x08, 'M', 4, 32, 1, 3, 3},  // cause
        {0, 0x1E, 'O', 4, 4, 1, 3, 3},  // progress indicator
        {0, 0x20, 'O', 9, 11, 1, 0, 3},  // network-specific facilities
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
        {6, 0x7A, 'O', 2, 10, 1, 3, 3},  // user facility
        {0, 0x7E, 'O', 2, 131, 1, 3, 3},  // user-user
    }},
    {0x46, 1, 2, {  // RESTART
        {0, 0x18, 'O', 3, 255, 1, 3, 3},  // channel identification
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
        {0, 0x79, 'M', 3, 3, 1, 3, 3},  // restart indicator
    }},
    {0x4D, 1, 3, {  // RELEASE
        {0, 0x08, 'C', 4, 32, 1, 3, 3},  // cause
        {0, 0x1C, 'O', 2, 19, 1, 3, 3},  // facility
        {0, 0x20, 'O', 9, 11, 1, 0, 3},  // network-specific facilities
        {0, 0x20, 'O', 7, 11, 1, 3, 0},  // network-specific facilities
        {6, 0x24, 'C', 3, 5, 1, 3, 0},  // user mode
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
        {0, 0x70, 'C', 4, 255, 1, 3, 0},  // called party number
        {0, 0x71, 'O', 4, 23, 1, 3, 0},  // called party subaddress
        {6, 0x7A, 'O', 2, 10, 1, 3, 3},  // user facility
        {0, 0x7E, 'O', 2, 131, 1, 3, 3},  // user-user
    }},
    {0x4E, 1, 2, {  // RESTART ACKNOWLEDGE
        {0, 0x18, 'O', 3, 255, 1, 3, 3},  // channel identification
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
        {0, 0x79, 'M', 3, 3, 1, 3, 3},  // restart indicator
    }},
    {0x5A, 1, 3, {  // RELEASE COMPLETE
        {0, 0x08, 'C', 4, 32, 1, 3, 3},  // cause
        {0, 0x1C, 'O', 2, 19, 1, 3, 3},  // facility
        {6, 0x24, 'C', 3, 5, 1, 3, 0},  // user mode
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
    }},
    {0x62, 0, 3, {  // FACILITY
        {0, 0x1C, 'O', 2, 19, 1, 3, 3},  // facility
        {0, 0x20, 'M', 7, 9, 1, 3, 0},  // network-specific facilities
    }},
    {0x64, 0, 3, {  // REGISTER
        {0, 0x20, 'M', 4, 26, 1, 3, 0},  // network-specific facilities
        {6, 0x24, 'O', 3, 5, 1, 3, 0},  // user mode
    }},
    {0x6A, 1, 3, {  // FACILITY ACKNOWLEDGE
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
    }},
    {0x6C, 1, 3, {  // REGISTER ACKNOWLEDGE
        {0, 0x20, 'M', 4, 26, 1, 0, 3},  // network-specific facilities
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
    }},
    {0x6E, 1, 3, {  // NOTIFY
        {0, 0x27, 'M', 3, 3, 1, 3, 3},  // notification indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x72, 1, 3, {  // FACILITY REJECT
        {0, 0x08, 'M', 4, 32, 1, 0, 3},  // cause
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
    }},
    {0x74, 1, 3, {  // REGISTER REJECT
        {0, 0x08, 'M', 4, 32, 1, 0, 3},  // cause
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
    }},
    {0x75, 1, 3, {  // STATUS ENQUIRY
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
    }},
    {0x79, 1, 3, {  // CONGESTION CONTROL
        {0, 0x08, 'O', 4, 32, 1, 3, 3},  // cause
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x7B, 1, 3, {  // INFORMATION
        {0, 0x20, 'O', 6, 11, 1, 0, 3},  // network-specific facilities
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
        {0, 0x2C, 'O', 2, 82, 1, 3, 0},  // keypad facility
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {0, 0x70, 'C', 4, 255, 1, 3, 0},  // called party number
    }},
    {0x7D, 1, 3, {  // STATUS
        {0, 0x08, 'M', 4, 32, 1, 3, 3},  // cause
        {0, 0x14, 'M', 3, 3, 1, 3, 3},  // call state
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
    }},
};
inline const msg_rows VN6_ROWS[] = {
    {0x01, 1, 3, {  // ALERTING
        {0, 0x18, 'O', 2, 5, 5, 3, 3},  // channel identification
        {0, 0x1C, 'O', 2, 255, 4, 3, 3},  // facility
        {0, 0x1E, 'O', 2, 4, 2, 3, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {6, 0x76, 'O', 2, 67, 1, 3, 0},  // user-to-PCS information
        {6, 0x77, 'O', 2, 67, 1, 0, 3},  // PCS-to-user information
        {6, 0x7A, 'O', 2, 10, 1, 3, 3},  // user facility
        {0, 0x7E, 'O', 2, 131, 1, 3, 3},  // user-user
    }},
    {0x02, 1, 3, {  // CALL PROCEEDING
        {0, 0x18, 'C', 2, 5, 5, 3, 3},  // channel identification
        {0, 0x1E, 'O', 2, 4, 2, 3, 3},  // progress indicator
        {0, 0x20, 'O', 7, 9, 1, 0, 3},  // network-specific facilities
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x07, 1, 3, {  // CONNECT
        {0, 0x18, 'O', 2, 5, 5, 3, 3},  // channel identification
        {0, 0x1C, 'O', 2, 255, 4, 3, 3},  // facility
        {0, 0x1E, 'O', 2, 4, 2, 3, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x29, 'O', 2, 7, 1, 0, 3},  // date/time
        {6, 0x76, 'O', 2, 67, 1, 3, 0},  // user-to-PCS information
        {6, 0x77, 'O', 2, 67, 1, 0, 3},  // PCS-to-user information
        {6, 0x7A, 'O', 2, 10, 1, 3, 3},  // user facility
        {0, 0x7C, 'O', 2, 16, 1, 3, 3},  // low layer compatibility
        {0, 0x7E, 'O', 2, 131, 1, 3, 3},  // user-user
    }},
    {0x0F, 1, 3, {  // CONNECT ACKNOWLEDGE
        {0, 0x18, 'O', 2, 5, 5, 0, 3},  // channel identification
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x03, 1, 3, {  // PROGRESS
        {0, 0x08, 'O', 4, 32, 1, 3, 3},  // cause
        {0, 0x1E, 'O', 4, 4, 2, 3, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {6, 0x76, 'O', 2, 67, 1, 3, 0},  // user-to-PCS information
        {6, 0x77, 'O', 2, 67, 1, 0, 3},  // PCS-to-user information
        {0, 0x7E, 'O', 2, 131, 1, 0, 3},  // user-user
    }},
    {0x05, 1, 3, {  // SETUP
        {0, 0x04, 'M', 4, 13, 1, 3, 3},  // bearer capability
        {0, 0x18, 'M', 2, 5, 5, 0, 3},  // channel identification
        {0, 0x18, 'O', 2, 5, 5, 3, 0},  // channel identification
        {0, 0x1C, 'O', 2, 255, 4, 3, 3},  // facility
        {0, 0x1E, 'O', 2, 4, 2, 3, 3},  // progress indicator
        {0, 0x20, 'O', 2, 34, 4, 3, 3},  // network-specific facilities
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x2C, 'O', 2, 34, 1, 3, 3},  // keypad facility
        {0, 0x6C, 'O', 2, 22, 2, 3, 3},  // calling party number
        {0, 0x6D, 'O', 2, 11, 1, 3, 3},  // calling party subaddress
        {0, 0x70, 'O', 2, 23, 1, 3, 3},  // called party number
        {0, 0x71, 'O', 2, 11, 1, 3, 3},  // called party subaddress
        {0, 0x74, 'O', 2, 22, 1, 0, 3},  // redirecting number
        {6, 0x76, 'O', 2, 67, 1, 3, 0},  // user-to-PCS information
        {6, 0x77, 'O', 2, 67, 1, 0, 3},  // PCS-to-user information
        {0, 0x78, 'O', 2, 255, 4, 3, 0},  // transit network selection
        {6, 0x7A, 'O', 2, 10, 1, 3, 3},  // user facility
        {0, 0x7C, 'O', 2, 16, 1, 3, 3},  // low layer compatibility
        {0, 0x7D, 'O', 2, 4, 1, 3, 3},  // high layer compatibility
        {0, 0x7E, 'O', 2, 131, 1, 3, 3},  // user-user
    }},
    {0x0D, 1, 3, {  // SETUP ACKNOWLEDGE
        {0, 0x18, 'O', 2, 5, 5, 3, 0},  // channel identification
        {0, 0x18, 'M', 2, 5, 5, 0, 3},  // channel identification
        {0, 0x1E, 'O', 2, 4, 2, 3, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x26, 0, 3, {  // RESUME
        {0, 0x10, 'O', 2, 10, 1, 3, 0},  // call identity
    }},
    {0x2E, 1, 3, {  // RESUME ACKNOWLEDGE
        {0, 0x18, 'M', 3, 5, 5, 0, 3},  // channel identification
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x22, 1, 3, {  // RESUME REJECT
        {0, 0x08, 'M', 4, 32, 4, 0, 3},  // cause
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x25, 0, 3, {  // SUSPEND
        {0, 0x10, 'O', 2, 10, 1, 3, 0},  // call identity
    }},
    {0x2D, 1, 3, {  // SUSPEND ACKNOWLEDGE
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x21, 1, 3, {  // SUSPEND REJECT
        {0, 0x08, 'M', 4, 32, 4, 0, 3},  // cause
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x20, 1, 3, {  // USER INFORMATION
        {6, 0x7A, 'O', 2, 10, 1, 4, 4},  // user facility
        {0, 0x7E, 'M', 3, 131, 1, 3, 3},  // user-user
    }},
    {0x45, 1, 3, {  // DISCONNECT
        {0, 0x08, 'M', 4, 32, 4, 3, 3},  // cause
        {0, 0x1C, 'O', 2, 255, 4, 3, 3},  // facility
        {0, 0x1E, 'O', 2, 4, 2, 3, 3},  // progress indicator
        {0, 0x20, 'O', 9, 11, 2, 0, 3},  // network-specific facilities
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x70, 'O', 2, 23, 1, 3, 3},  // called party number
        {0, 0x71, 'O', 2, 11, 1, 3, 3},  // called party subaddress
        {6, 0x76, 'O', 2, 67, 1, 3, 0},  // user-to-PCS information
        {6, 0x77, 'O', 2, 67, 1, 0, 3},  // PCS-to-user information
        {6, 0x7A, 'O', 2, 10, 1, 3, 3},  // user facility
        {0, 0x7E, 'O', 2, 131, 1, 3, 3},  // user-user
    }},
    {0x4D, 1, 3, {  // RELEASE
        {0, 0x08, 'C', 4, 32, 4, 3, 3},  // cause
        {0, 0x1C, 'O', 2, 255, 4, 3, 3},  // facility
        {0, 0x20, 'O', 9, 11, 2, 0, 3},  // network-specific facilities
        {0, 0x20, 'O', 7, 11, 1, 3, 0},  // network-specific facilities
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x70, 'O', 2, 23, 1, 3, 3},  // called party number
        {0, 0x71, 'O', 2, 11, 1, 3, 3},  // called party subaddress
        {6, 0x76, 'O', 2, 67, 1, 3, 0},  // user-to-PCS information
        {6, 0x77, 'O', 2, 67, 1, 0, 3},  // PCS-to-user information
        {6, 0x7A, 'O', 2, 10, 1, 3, 3},  // user facility
        {0, 0x7E, 'O', 2, 131, 1, 3, 3},  // user-user
    }},
    {0x5A, 1, 3, {  // RELEASE COMPLETE
        {0, 0x08, 'C', 4, 32, 4, 3, 3},  // cause
        {0, 0x1C, 'O', 2, 255, 4, 3, 3},  // facility
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x70, 'O', 2, 23, 1, 3, 3},  // called party number
        {0, 0x71, 'O', 2, 11, 1, 3, 3},  // called party subaddress
        {6, 0x76, 'O', 2, 67, 1, 3, 0},  // user-to-PCS information
        {6, 0x77, 'O', 2, 67, 1, 0, 3},  // PCS-to-user information
        {0, 0x7E, 'O', 2, 131, 1, 3, 0},  // user-user
    }},
    {0x79, 1, 3, {  // CONGESTION CONTROL
        {0, 0x08, 'O', 4, 32, 4, 3, 3},  // cause
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x62, 0, 3, {  // FACILITY
        {0, 0x1C, 'O', 2, 255, 4, 3, 3},  // facility
        {0, 0x20, 'M', 7, 9, 1, 3, 0},  // network-specific facilities
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {6, 0x76, 'O', 2, 131, 1, 3, 0},  // user-to-PCS information
        {6, 0x77, 'O', 2, 131, 1, 0, 3},  // PCS-to-user information
    }},
    {0x64, 0, 3, {  // REGISTER
        {0, 0x20, 'M', 4, 26, 1, 3, 0},  // network-specific facilities
    }},
    {0x6A, 1, 3, {  // FACILITY ACKNOWLEDGE
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
    }},
    {0x6C, 1, 3, {  // REGISTER ACKNOWLEDGE
        {0, 0x20, 'M', 4, 26, 1, 0, 3},  // network-specific facilities
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
    }},
    {0x7B, 1, 3, {  // INFORMATION
        {0, 0x08, 'O', 4, 32, 4, 0, 3},  // cause
        {0, 0x20, 'O', 6, 11, 1, 0, 3},  // network-specific facilities
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x2C, 'O', 2, 34, 1, 3, 0},  // keypad facility
        {0, 0x70, 'O', 2, 23, 1, 3, 3},  // called party number
    }},
    {0x6E, 1, 3, {  // NOTIFY
        {0, 0x27, 'M', 3, 3, 1, 3, 3},  // notification indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x46, 1, 3, {  // RESTART
        {0, 0x18, 'C', 2, 255, 5, 3, 3},  // channel identification
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x79, 'M', 3, 3, 1, 3, 3},  // restart indicator
    }},
    {0x4E, 0, 3, {  // RESTART ACKNOWLEDGE
        {0, 0x18, 'C', 2, 255, 5, 3, 3},  // channel identification
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x79, 'M', 3, 3, 1, 3, 3},  // restart indicator
    }},
    {0x72, 1, 3, {  // FACILITY REJECT
        {0, 0x08, 'M', 4, 32, 1, 0, 3},  // cause
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
    }},
    {0x74, 1, 3, {  // REGISTER REJECT
        {0, 0x08, 'M', 4, 32, 1, 0, 3},  // cause
        {0, 0x28, 'O', 2, 82, 1, 0, 3},  // display
    }},
    {0x75, 1, 3, {  // STATUS ENQUIRY
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x7D, 1, 3, {  // STATUS
        {0, 0x08, 'M', 4, 32, 4, 3, 3},  // cause
        {0, 0x14, 'M', 3, 3, 1, 3, 3},  // call state
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
};
inline const msg_rows NTT_ROWS[] = {
    {0x01, 1, 3, {  // ALERTING
        {0, 0x18, 'O', 2, 255, 1, 3, 3},  // channel identification
        {0, 0x1C, 'O', 2, 255, 1, 3, 3},  // facility
        {0, 0x1E, 'O', 2, 4, 1, 3, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x34, 'O', 2, 3, 1, 0, 3},  // signal
        {0, 0x38, 'O', 2, 4, 1, 3, 0},  // feature activation
        {0, 0x39, 'O', 2, 5, 1, 0, 3},  // feature indication
        {0, 0x7E, 'C', 2, 131, 1, 3, 3},  // user-user
    }},
    {0x02, 1, 3, {  // CALL PROCEEDING
        {0, 0x18, 'C', 2, 255, 1, 3, 3},  // channel identification
        {0, 0x1E, 'O', 2, 4, 1, 3, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x07, 1, 3, {  // CONNECT
        {0, 0x18, 'O', 2, 255, 1, 3, 3},  // channel identification
        {0, 0x1C, 'O', 2, 255, 1, 3, 3},  // facility
        {0, 0x1E, 'O', 2, 4, 1, 3, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x34, 'O', 2, 3, 1, 0, 3},  // signal
        {0, 0x36, 'O', 3, 3, 1, 3, 0},  // switchhook
        {0, 0x38, 'O', 2, 4, 1, 3, 0},  // feature activation
        {0, 0x39, 'O', 2, 5, 1, 0, 3},  // feature indication
        {0, 0x7C, 'O', 2, 16, 1, 3, 3},  // low layer compatibility
        {0, 0x7E, 'C', 2, 131, 1, 3, 3},  // user-user
    }},
    {0x0F, 1, 3, {  // CONNECT ACKNOWLEDGE
        {0, 0x18, 'O', 2, 255, 1, 0, 3},  // channel identification
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x34, 'O', 2, 3, 1, 0, 3},  // signal
    }},
    {0x03, 1, 3, {  // PROGRESS
        {0, 0x08, 'O', 4, 32, 1, 3, 3},  // cause
        {0, 0x1E, 'M', 4, 4, 1, 3, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x7E, 'C', 2, 131, 1, 0, 3},  // user-user
    }},
    {0x05, 1, 3, {  // SETUP
        {0, 0x04, 'M', 4, 13, 1, 3, 3},  // bearer capability
        {0, 0x18, 'M', 2, 255, 1, 0, 3},  // channel identification
        {0, 0x18, 'O', 2, 255, 1, 3, 0},  // channel identification
        {0, 0x1C, 'O', 2, 255, 1, 3, 3},  // facility
        {0, 0x1E, 'O', 2, 4, 1, 3, 3},  // progress indicator
        {0, 0x20, 'O', 2, 34, 1, 3, 3},  // network-specific facilities
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x2C, 'O', 2, 34, 1, 3, 3},  // keypad facility
        {0, 0x34, 'O', 2, 3, 1, 0, 3},  // signal
        {0, 0x36, 'O', 3, 3, 1, 3, 0},  // switchhook
        {0, 0x38, 'O', 2, 4, 1, 3, 0},  // feature activation
        {0, 0x39, 'O', 2, 5, 1, 0, 3},  // feature indication
        {0, 0x6C, 'O', 2, 36, 1, 3, 3},  // calling party number
        {0, 0x6D, 'O', 2, 23, 1, 3, 3},  // calling party subaddress
        {0, 0x70, 'O', 2, 35, 1, 3, 3},  // called party number
        {0, 0x71, 'O', 2, 23, 1, 3, 3},  // called party subaddress
        {0, 0x78, 'O', 2, 255, 1, 3, 0},  // transit network selection
        {0, 0x7C, 'O', 2, 16, 1, 3, 3},  // low layer compatibility
        {0, 0x7D, 'O', 2, 5, 1, 3, 3},  // high layer compatibility
        {0, 0x7E, 'O', 2, 131, 1, 3, 3},  // user-user
    }},
    {0x26, 0, 3, {  // RESUME
        {0, 0x10, 'O', 2, 10, 1, 3, 0},  // call identity
    }},
    {0x2E, 1, 3, {  // RESUME ACKNOWLEDGE
        {0, 0x18, 'M', 3, 255, 1, 0, 3},  // channel identification
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x22, 1, 3, {  // RESUME REJECT
        {0, 0x08, 'M', 4, 32, 1, 0, 3},  // cause
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {6, 0x01, 'O', 4, 14, 1, 0, 3},  // advice of charge
    }},
    {0x25, 0, 3, {  // SUSPEND
        {0, 0x10, 'O', 2, 10, 1, 3, 0},  // call identity
    }},
    {0x2D, 1, 3, {  // SUSPEND ACKNOWLEDGE
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x21, 1, 3, {  // SUSPEND REJECT
        {0, 0x08, 'M', 4, 32, 1, 0, 3},  // cause
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x24, 1, 3, {  // HOLD
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x28, 0, 3, {  // HOLD ACKNOWLEDGE
    }},
    {0x30, 0, 3, {  // HOLD REJECT
        {0, 0x08, 'M', 4, 32, 1, 3, 0},  // cause
    }},
    {0x31, 1, 3, {  // RETRIEVE
        {0, 0x18, 'O', 3, 255, 1, 0, 3},  // channel identification
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x33, 0, 3, {  // RETRIEVE ACKNOWLEDGE
        {0, 0x18, 'O', 3, 255, 1, 3, 0},  // channel identification
    }},
    {0x37, 0, 3, {  // RETRIEVE REJECT
        {0, 0x08, 'M', 4, 32, 1, 3, 0},  // cause
    }},
    {0x20, 1, 3, {  // USER INFORMATION
        {0, 0x7E, 'M', 3, 131, 1, 3, 3},  // user-user
    }},
    {0x45, 1, 3, {  // DISCONNECT
        {0, 0x08, 'M', 4, 32, 1, 3, 3},  // cause
        {0, 0x1C, 'O', 2, 255, 1, 3, 3},  // facility
        {0, 0x1E, 'O', 2, 4, 1, 3, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x34, 'O', 2, 3, 1, 0, 3},  // signal
        {0, 0x39, 'O', 2, 5, 1, 0, 3},  // feature indication
        {0, 0x7E, 'C', 2, 131, 1, 3, 3},  // user-user
        {6, 0x01, 'O', 4, 14, 1, 0, 3},  // advice of charge
    }},
    {0x4D, 1, 3, {  // RELEASE
        {0, 0x08, 'C', 4, 32, 1, 3, 3},  // cause
        {0, 0x1C, 'O', 2, 255, 1, 3, 3},  // facility
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x34, 'O', 2, 3, 1, 0, 3},  // signal
        {0, 0x39, 'O', 2, 5, 1, 0, 3},  // feature indication
        {0, 0x7E, 'C', 2, 131, 1, 3, 3},  // user-user
        {6, 0x01, 'O', 4, 14, 1, 0, 3},  // advice of charge
    }},
    {0x5A, 1, 3, {  // RELEASE COMPLETE
        {0, 0x08, 'C', 4, 32, 1, 3, 3},  // cause
        {0, 0x1C, 'O', 2, 255, 1, 3, 3},  // facility
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x34, 'O', 2, 3, 1, 0, 3},  // signal
        {0, 0x39, 'O', 2, 5, 1, 0, 3},  // feature indication
        {0, 0x7E, 'C', 2, 131, 1, 3, 0},  // user-user
        {6, 0x01, 'O', 4, 14, 1, 0, 3},  // advice of charge
    }},
    {0x79, 1, 3, {  // CONGESTION CONTROL
        {0, 0x08, 'O', 4, 32, 1, 3, 3},  // cause
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x62, 1, 3, {  // FACILITY
        {0, 0x1C, 'M', 2, 255, 1, 3, 3},  // facility
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x7B, 1, 3, {  // INFORMATION
        {0, 0x08, 'O', 4, 32, 1, 0, 3},  // cause
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x2C, 'O', 2, 34, 1, 3, 0},  // keypad facility
        {0, 0x34, 'O', 2, 3, 1, 0, 3},  // signal
        {0, 0x36, 'O', 3, 3, 1, 3, 0},  // switchhook
        {0, 0x38, 'O', 2, 4, 1, 3, 0},  // feature activation
        {0, 0x39, 'O', 2, 5, 1, 0, 3},  // feature indication
        {0, 0x70, 'O', 2, 35, 1, 3, 3},  // called party number
    }},
    {0x6E, 1, 3, {  // NOTIFY
        {0, 0x04, 'O', 2, 13, 1, 3, 3},  // bearer capability
        {0, 0x27, 'M', 3, 3, 1, 3, 3},  // notification indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x46, 1, 3, {  // RESTART
        {0, 0x18, 'C', 2, 255, 1, 3, 3},  // channel identification
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x79, 'M', 3, 3, 1, 3, 3},  // restart indicator
    }},
    {0x4E, 1, 3, {  // RESTART ACKNOWLEDGE
        {0, 0x18, 'C', 2, 255, 1, 3, 3},  // channel identification
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x79, 'M', 3, 3, 1, 3, 3},  // restart indicator
    }},
    {0x7D, 1, 3, {  // STATUS
        {0, 0x08, 'M', 4, 32, 1, 3, 3},  // cause
        {0, 0x14, 'M', 3, 3, 1, 3, 3},  // call state
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x75, 1, 3, {  // STATUS ENQUIRY
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
};
inline const msg_rows HKT_ROWS[] = {
    {0x01, 1, 3, {  // ALERTING
        {0, 0x18, 'O', 2, 8, 5, 3, 0},  // channel identification
        {0, 0x1E, 'O', 2, 4, 2, 3, 3},  // progress indicator
    }},
    {0x02, 1, 3, {  // CALL PROCEEDING
        {0, 0x18, 'O', 2, 8, 5, 3, 3},  // channel identification
        {0, 0x1E, 'O', 2, 4, 2, 3, 3},  // progress indicator
    }},
    {0x07, 1, 3, {  // CONNECT
        {0, 0x18, 'O', 2, 8, 5, 3, 0},  // channel identification
        {0, 0x1E, 'O', 2, 4, 2, 3, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x7C, 'O', 2, 16, 1, 3, 3},  // low layer compatibility
        {0, 0x7E, 'C', 2, 131, 1, 3, 3},  // user-user
    }},
    {0x0F, 1, 3, {  // CONNECT ACKNOWLEDGE
        {0, 0x18, 'O', 2, 8, 5, 0, 3},  // channel identification
    }},
    {0x03, 1, 3, {  // PROGRESS
        {0, 0x08, 'O', 4, 32, 1, 0, 3},  // cause
        {0, 0x1E, 'M', 4, 4, 2, 3, 3},  // progress indicator
    }},
    {0x05, 1, 3, {  // SETUP
        {0, 0x04, 'M', 4, 13, 1, 3, 3},  // bearer capability
        {0, 0x18, 'M', 2, 8, 5, 0, 3},  // channel identification
        {0, 0x18, 'O', 2, 8, 5, 3, 0},  // channel identification
        {0, 0x1E, 'O', 2, 4, 2, 3, 3},  // progress indicator
        {0, 0x2C, 'O', 2, 32, 1, 3, 0},  // keypad facility
        {0, 0x34, 'O', 2, 3, 1, 0, 3},  // signal
        {0, 0x6C, 'O', 2, 19, 1, 3, 3},  // calling party number
        {0, 0x6D, 'O', 2, 23, 1, 3, 3},  // calling party subaddress
        {0, 0x70, 'O', 2, 22, 1, 3, 3},  // called party number
        {0, 0x71, 'O', 2, 23, 1, 3, 3},  // called party subaddress
        {0, 0x7C, 'O', 2, 16, 1, 3, 3},  // low layer compatibility
        {0, 0x7D, 'O', 2, 4, 1, 3, 3},  // high layer compatibility
        {0, 0x7E, 'O', 2, 131, 1, 3, 3},  // user-user
    }},
    {0x0D, 1, 3, {  // SETUP ACKNOWLEDGE
        {0, 0x18, 'M', 2, 8, 5, 0, 3},  // channel identification
        {0, 0x1E, 'O', 2, 4, 2, 0, 3},  // progress indicator
    }},
    {0x45, 1, 3, {  // DISCONNECT
        {0, 0x08, 'M', 4, 32, 4, 3, 3},  // cause
        {0, 0x1E, 'O', 2, 4, 2, 0, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x7E, 'C', 2, 131, 1, 3, 3},  // user-user
    }},
    {0x4D, 1, 3, {  // RELEASE
        {0, 0x08, 'C', 2, 32, 4, 3, 3},  // cause
        {0, 0x7E, 'C', 2, 131, 1, 3, 0},  // user-user
    }},
    {0x5A, 1, 3, {  // RELEASE COMPLETE
        {0, 0x08, 'C', 2, 32, 4, 3, 3},  // cause
        {0, 0x7E, 'C', 2, 131, 1, 3, 0},  // user-user
    }},
    {0x26, 0, 1, {  // RESUME
        {0, 0x10, 'O', 2, 10, 1, 3, 0},  // call identity
    }},
    {0x2E, 1, 1, {  // RESUME ACKNOWLEDGE
        {0, 0x18, 'M', 3, 255, 5, 0, 3},  // channel identification
    }},
    {0x22, 1, 1, {  // RESUME REJECT
        {0, 0x08, 'M', 4, 32, 4, 0, 3},  // cause
    }},
    {0x25, 0, 1, {  // SUSPEND
        {0, 0x10, 'O', 2, 10, 1, 3, 0},  // call identity
    }},
    {0x2D, 1, 1, {  // SUSPEND ACKNOWLEDGE
    }},
    {0x21, 1, 1, {  // SUSPEND REJECT
        {0, 0x08, 'M', 4, 32, 4, 0, 3},  // cause
    }},
    {0x7B, 1, 3, {  // INFORMATION
        {0, 0x08, 'O', 4, 32, 4, 0, 3},  // cause
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x2C, 'O', 2, 34, 1, 3, 0},  // keypad facility
        {0, 0x32, 'O', 2, 3, 1, 0, 3},  // information request
        {0, 0x38, 'O', 2, 3, 1, 3, 0},  // feature activation
        {0, 0x39, 'O', 2, 4, 1, 0, 3},  // feature indication
        {0, 0x70, 'O', 2, 22, 1, 3, 0},  // called party number
    }},
    {0x6E, 1, 3, {  // NOTIFY
        {0, 0x27, 'M', 3, 3, 1, 3, 3},  // notification indicator
    }},
    {0x46, 1, 3, {  // RESTART
        {0, 0x18, 'C', 2, 8, 5, 3, 3},  // channel identification
        {0, 0x79, 'M', 3, 3, 1, 3, 3},  // restart indicator
    }},
    {0x4E, 1, 3, {  // RESTART ACKNOWLEDGE
        {0, 0x18, 'C', 2, 8, 5, 3, 3},  // channel identification
        {0, 0x79, 'M', 3, 3, 1, 3, 3},  // restart indicator
    }},
    {0x75, 1, 3, {  // STATUS ENQUIRY
    }},
    {0x7D, 1, 3, {  // STATUS
        {0, 0x08, 'M', 4, 32, 4, 3, 3},  // cause
        {0, 0x14, 'M', 3, 3, 1, 3, 3},  // call state
    }},
};
inline const msg_rows TR6_ROWS[] = {
    {0x01, 1, 3, {  // ALERTING
        {0, 0x0C, 'C', 2, 28, 1, 3, 0},  // connected number
        {0, 0x18, 'C', 3, 5, 1, 3, 0},  // channel identification
        {0, 0x28, 'C', 2, 42, 1, 0, 3},  // display
        {6, 0x07, 'M', 3, 3, 1, 0, 3},  // called party status
    }},
    {0x02, 1, 3, {  // CALL PROCEEDING
        {0, 0x18, 'C', 3, 5, 1, 3, 0},  // channel identification
        {0, 0x18, 'M', 3, 5, 1, 0, 3},  // channel identification
        {0, 0x28, 'C', 2, 42, 1, 0, 3},  // display
    }},
    {0x05, 1, 3, {  // SETUP
        {0, 0x18, 'M', 3, 5, 1, 0, 3},  // channel identification
        {0, 0x18, 'O', 3, 5, 1, 3, 0},  // channel identification
        {0, 0x20, 'O', 6, 26, 1, 3, 3},  // network-specific facilities
        {0, 0x28, 'C', 2, 42, 1, 0, 3},  // display
        {0, 0x2C, 'O', 2, 34, 1, 3, 0},  // keypad facility
        {0, 0x6C, 'C', 4, 28, 1, 3, 0},  // calling party number
        {0, 0x6C, 'O', 2, 28, 1, 0, 3},  // calling party number
        {0, 0x70, 'O', 4, 28, 1, 3, 3},  // called party number
        {6, 0x01, 'M', 4, 4, 1, 3, 3},  // service indicator
        {6, 0x08, 'O', 3, 4, 1, 0, 3},  // additional transmit attributes
    }},
    {0x07, 1, 3, {  // CONNECT
        {0, 0x0C, 'O', 2, 28, 1, 3, 0},  // connected number
        {0, 0x18, 'C', 3, 5, 1, 3, 0},  // channel identification
        {0, 0x20, 'O', 6, 26, 1, 3, 3},  // network-specific facilities
        {0, 0x28, 'C', 2, 42, 1, 0, 3},  // display
        {6, 0x01, 'O', 4, 4, 1, 3, 3},  // service indicator
        {6, 0x02, 'O', 4, 10, 1, 0, 3},  // charging information
        {6, 0x03, 'M', 16, 19, 1, 0, 3},  // date
    }},
    {0x0D, 1, 3, {  // SETUP ACKNOWLEDGE
        {0, 0x18, 'C', 3, 5, 1, 3, 0},  // channel identification
        {0, 0x18, 'M', 3, 5, 1, 0, 3},  // channel identification
        {0, 0x28, 'C', 2, 42, 1, 0, 3},  // display
    }},
    {0x0F, 1, 3, {  // CONNECT ACKNOWLEDGE
        {0, 0x28, 'C', 2, 42, 1, 0, 3},  // display
        {6, 0x02, 'O', 4, 10, 1, 0, 3},  // charging information
        {6, 0x03, 'M', 16, 19, 1, 0, 3},  // date
    }},
    {0x20, 1, 3, {  // USER INFORMATION
        {0, 0x7E, 'M', 2, 133, 1, 3, 3},  // user-user
    }},
    {0x21, 1, 3, {  // SUSPEND REJECT
        {0, 0x08, 'C', 2, 4, 1, 0, 3},  // cause
        {0, 0x28, 'C', 2, 42, 1, 0, 3},  // display
    }},
    {0x22, 1, 3, {  // RESUME REJECT
        {0, 0x08, 'C', 2, 4, 1, 0, 3},  // cause
        {0, 0x28, 'C', 2, 42, 1, 0, 3},  // display
    }},
    {0x25, 0, 3, {  // SUSPEND
        {0, 0x10, 'C', 3, 3, 1, 3, 0},  // call identity
    }},
    {0x26, 0, 3, {  // RESUME
        {0, 0x10, 'C', 3, 3, 1, 3, 0},  // call identity
        {6, 0x01, 'C', 4, 4, 1, 3, 0},  // service indicator
    }},
    {0x2D, 1, 3, {  // SUSPEND ACKNOWLEDGE
        {0, 0x28, 'C', 2, 42, 1, 0, 3},  // display
    }},
    {0x2E, 1, 3, {  // RESUME ACKNOWLEDGE
        {0, 0x18, 'C', 3, 5, 1, 0, 3},  // channel identification
        {0, 0x28, 'C', 2, 42, 1, 0, 3},  // display
        {6, 0x02, 'C', 4, 10, 1, 0, 3},  // charging information
    }},
    {0x40, 0, 3, {  // DETACH
    }},
    {0x45, 1, 3, {  // DISCONNECT
        {0, 0x08, 'O', 2, 4, 1, 3, 0},  // cause
        {0, 0x08, 'M', 2, 4, 1, 0, 3},  // cause
        {0, 0x20, 'C', 6, 26, 1, 0, 3},  // network-specific facilities
        {0, 0x28, 'C', 2, 42, 1, 0, 3},  // display
        {6, 0x02, 'O', 4, 10, 1, 0, 3},  // charging information
        {6, 0x03, 'M', 2, 19, 1, 0, 3},  // date
    }},
    {0x4D, 1, 3, {  // RELEASE
        {0, 0x08, 'O', 2, 4, 1, 3, 0},  // cause
        {0, 0x08, 'M', 2, 4, 1, 0, 3},  // cause
        {0, 0x0C, 'C', 4, 28, 1, 0, 3},  // connected number
        {0, 0x28, 'C', 2, 42, 1, 0, 3},  // display
        {6, 0x02, 'O', 4, 10, 1, 0, 3},  // charging information
        {6, 0x03, 'M', 2, 19, 1, 0, 3},  // date
    }},
    {0x5A, 1, 3, {  // RELEASE COMPLETE
    }},
    {0x60, 1, 3, {  // FACILITY
        {0, 0x20, 'M', 6, 26, 1, 3, 3},  // network-specific facilities
        {0, 0x28, 'O', 2, 42, 1, 0, 3},  // display
        {0, 0x6C, 'O', 4, 28, 1, 3, 0},  // calling party number
    }},
    {0x63, 1, 3, {  // STATUS
        {0, 0x08, 'C', 2, 4, 1, 3, 0},  // cause
        {0, 0x08, 'M', 2, 4, 1, 0, 3},  // cause
        {0, 0x28, 'C', 2, 42, 1, 0, 3},  // display
    }},
    {0x65, 1, 3, {  // FACILITY REJECT
        {0, 0x08, 'M', 2, 4, 1, 3, 3},  // cause
        {0, 0x28, 'C', 2, 42, 1, 0, 3},  // display
        {6, 0x05, 'M', 4, 4, 1, 3, 3},  // facility select
    }},
    {0x68, 1, 3, {  // FACILITY ACKNOWLEDGE
        {0, 0x28, 'C', 2, 42, 1, 0, 3},  // display
        {6, 0x05, 'M', 4, 4, 1, 3, 3},  // facility select
    }},
    {0x69, 1, 3, {  // CONGESTION CONTROL
        {0, 0x08, 'M', 2, 4, 1, 0, 3},  // cause
    }},
    {0x6D, 1, 3, {  // INFORMATION
        {0, 0x20, 'C', 6, 26, 1, 3, 0},  // network-specific facilities
        {0, 0x20, 'O', 6, 26, 1, 0, 3},  // network-specific facilities
        {0, 0x28, 'C', 2, 42, 1, 0, 3},  // display
        {0, 0x2C, 'O', 2, 34, 1, 3, 0},  // keypad facility
        {0, 0x70, 'O', 4, 28, 1, 3, 0},  // called party number
        {0, 0x70, 'C', 4, 28, 1, 0, 3},  // called party number
        {6, 0x02, 'O', 4, 10, 1, 0, 3},  // charging information
    }},
};
inline const msg_rows NI2_ROWS[] = {
    {0x01, 1, 3, {  // ALERTING
        {0, 0x18, 'C', 3, 8, 1, 3, 0},  // channel identification
        {0, 0x1E, 'C', 4, 4, 1, 3, 3},  // progress indicator
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {5, 0x2A, 'O', 2, 128, 1, 0, 3},  // display
    }},
    {0x02, 1, 3, {  // CALL PROCEEDING
        {0, 0x18, 'C', 3, 8, 1, 3, 3},  // channel identification
        {0, 0x1E, 'O', 4, 4, 1, 0, 3},  // progress indicator
        {0, 0x27, 'O', 3, 3, 1, 0, 3},  // notification indicator
        {0, 0x32, 'O', 3, 3, 1, 0, 3},  // information request
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {0, 0x39, 'O', 4, 5, 1, 0, 3},  // feature indication
        {0, 0x70, 'O', 3, 35, 1, 0, 3},  // called party number
        {0, 0x71, 'O', 4, 23, 1, 0, 3},  // called party subaddress
        {0, 0x76, 'O', 6, 13, 1, 0, 3},  // redirection number
        {5, 0x2A, 'O', 2, 128, 1, 0, 3},  // display
        {6, 0x76, 'O', 6, 13, 1, 0, 3},  // redirection number (network-specific)
    }},
    {0x03, 1, 3, {  // PROGRESS
        {0, 0x08, 'O', 4, 5, 4, 0, 3},  // cause
        {0, 0x1E, 'M', 4, 4, 2, 0, 3},  // progress indicator
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {0, 0x7E, 'O', 3, 131, 1, 0, 3},  // user-user
        {5, 0x2A, 'O', 2, 128, 1, 0, 3},  // display
    }},
    {0x05, 1, 3, {  // SETUP
        {0, 0x04, 'M', 4, 6, 1, 3, 3},  // bearer capability
        {0, 0x18, 'M', 3, 8, 1, 0, 3},  // channel identification
        {0, 0x18, 'O', 3, 8, 1, 3, 0},  // channel identification
        {0, 0x1E, 'O', 4, 4, 1, 0, 3},  // progress indicator
        {0, 0x20, 'O', 4, 14, 1, 3, 3},  // network-specific facilities
        {0, 0x2C, 'O', 3, 34, 1, 3, 0},  // keypad facility
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {0, 0x38, 'O', 3, 4, 1, 3, 0},  // feature activation
        {0, 0x3B, 'O', 3, 4, 2, 0, 3},  // endpoint identifier
        {0, 0x6C, 'O', 4, 14, 1, 3, 0},  // calling party number
        {0, 0x6C, 'O', 2, 19, 1, 0, 3},  // calling party number
        {0, 0x6D, 'O', 4, 23, 1, 3, 3},  // calling party subaddress
        {0, 0x70, 'O', 3, 35, 1, 3, 3},  // called party number
        {0, 0x71, 'O', 4, 23, 1, 3, 3},  // called party subaddress
        {0, 0x74, 'O', 4, 20, 1, 0, 3},  // redirecting number
        {0, 0x75, 'O', 3, 23, 1, 3, 3},  // redirecting subaddress
        {0, 0x78, 'O', 4, 8, 1, 3, 0},  // transit network selection
        {0, 0x7C, 'O', 4, 16, 1, 3, 3},  // low layer compatibility
        {0, 0x7D, 'O', 4, 5, 1, 3, 3},  // high layer compatibility
        {0, 0x7E, 'O', 3, 131, 1, 3, 3},  // user-user
        {5, 0x1D, 'O', 3, 3, 1, 3, 0},  // operator system access
        {5, 0x2A, 'O', 2, 128, 1, 0, 3},  // display
        {6, 0x75, 'O', 4, 23, 1, 0, 3},  // redirecting subaddress (network-specific)
        {6, 0x7B, 'O', 3, 4, 1, 3, 3},  // call appearance
    }},
    {0x07, 1, 3, {  // CONNECT
        {0, 0x18, 'O', 3, 8, 1, 3, 0},  // channel identification
        {0, 0x18, 'C', 3, 8, 1, 0, 3},  // channel identification
        {0, 0x1E, 'O', 4, 4, 1, 3, 3},  // progress indicator
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {0, 0x39, 'O', 4, 5, 1, 0, 3},  // feature indication
        {0, 0x7E, 'O', 3, 131, 1, 0, 3},  // user-user
        {5, 0x2A, 'O', 2, 128, 1, 0, 3},  // display
    }},
    {0x0D, 1, 1, {  // SETUP ACKNOWLEDGE
        {0, 0x18, 'M', 3, 3, 1, 0, 3},  // channel identification
        {0, 0x1E, 'O', 4, 4, 1, 0, 3},  // progress indicator
        {0, 0x32, 'O', 3, 3, 1, 0, 3},  // information request
        {0, 0x34, 'C', 3, 3, 1, 0, 3},  // signal
        {0, 0x39, 'O', 4, 5, 1, 0, 3},  // feature indication
        {5, 0x2A, 'O', 2, 128, 1, 0, 3},  // display
    }},
    {0x0F, 1, 3, {  // CONNECT ACKNOWLEDGE
        {0, 0x18, 'C', 3, 8, 1, 0, 3},  // channel identification
        {0, 0x27, 'O', 3, 3, 2, 0, 3},  // notification indicator
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {5, 0x2A, 'O', 2, 128, 1, 0, 3},  // display
    }},
    {0x24, 1, 1, {  // HOLD
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {0, 0x39, 'O', 4, 5, 1, 0, 3},  // feature indication
        {5, 0x2A, 'O', 2, 128, 1, 0, 3},  // display
    }},
    {0x28, 1, 1, {  // HOLD ACKNOWLEDGE
        {0, 0x27, 'O', 3, 3, 2, 0, 3},  // notification indicator
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {0, 0x39, 'O', 4, 5, 1, 0, 3},  // feature indication
        {5, 0x2A, 'O', 2, 128, 1, 0, 3},  // display
    }},
    {0x30, 1, 1, {  // HOLD REJECT
        {0, 0x08, 'M', 4, 5, 4, 3, 3},  // cause
        {5, 0x2A, 'O', 2, 255, 1, 0, 3},  // display
    }},
    {0x31, 0, 1, {  // RETRIEVE
        {0, 0x18, 'O', 3, 3, 1, 3, 0},  // channel identification
    }},
    {0x33, 1, 1, {  // RETRIEVE ACKNOWLEDGE
        {0, 0x18, 'O', 3, 3, 1, 0, 3},  // channel identification
        {0, 0x27, 'O', 3, 3, 2, 0, 3},  // notification indicator
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {0, 0x39, 'O', 4, 5, 1, 0, 3},  // feature indication
        {5, 0x2A, 'O', 2, 128, 1, 0, 3},  // display
    }},
    {0x37, 1, 1, {  // RETRIEVE REJECT
        {0, 0x08, 'M', 4, 5, 4, 0, 3},  // cause
        {5, 0x2A, 'O', 2, 128, 1, 0, 3},  // display
    }},
    {0x45, 1, 3, {  // DISCONNECT
        {0, 0x08, 'M', 4, 10, 4, 3, 3},  // cause
        {0, 0x32, 'O', 3, 3, 1, 0, 3},  // information request
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {0, 0x39, 'O', 4, 5, 1, 0, 3},  // feature indication
        {0, 0x76, 'O', 6, 13, 1, 0, 3},  // redirection number
        {0, 0x7E, 'O', 3, 131, 1, 0, 3},  // user-user
        {5, 0x2A, 'O', 2, 128, 1, 0, 3},  // display
        {6, 0x76, 'O', 6, 13, 1, 0, 3},  // redirection number (network-specific)
    }},
    {0x4D, 1, 3, {  // RELEASE
        {0, 0x08, 'C', 4, 5, 4, 3, 3},  // cause
        {0, 0x18, 'O', 3, 8, 1, 0, 3},  // channel identification
        {0, 0x32, 'O', 3, 3, 1, 0, 3},  // information request
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {0, 0x39, 'O', 4, 5, 1, 0, 3},  // feature indication
        {0, 0x76, 'O', 6, 13, 1, 0, 3},  // redirection number
        {0, 0x7E, 'O', 3, 131, 1, 0, 3},  // user-user
        {5, 0x2A, 'O', 2, 128, 1, 0, 3},  // display
        {6, 0x76, 'O', 6, 13, 1, 0, 3},  // redirection number (network-specific)
    }},
    {0x5A, 1, 3, {  // RELEASE COMPLETE
        {0, 0x08, 'C', 4, 5, 4, 3, 3},  // cause
        {0, 0x32, 'O', 3, 3, 1, 0, 3},  // information request
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {0, 0x39, 'O', 4, 5, 1, 0, 3},  // feature indication
        {0, 0x76, 'O', 6, 13, 1, 0, 3},  // redirection number
        {0, 0x7E, 'O', 3, 131, 1, 3, 0},  // user-user
        {5, 0x2A, 'O', 2, 128, 1, 0, 3},  // display
        {6, 0x76, 'O', 6, 13, 1, 0, 3},  // redirection number (network-specific)
    }},
    {0x6E, 1, 1, {  // NOTIFY
        {0, 0x04, 'O', 4, 6, 1, 0, 3},  // bearer capability
        {0, 0x27, 'M', 3, 3, 2, 0, 3},  // notification indicator
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {0, 0x39, 'O', 4, 5, 1, 0, 3},  // feature indication
        {0, 0x3B, 'O', 3, 4, 1, 0, 3},  // endpoint identifier
        {0, 0x6C, 'O', 4, 19, 1, 0, 3},  // calling party number
        {0, 0x6D, 'O', 4, 23, 1, 0, 3},  // calling party subaddress
        {0, 0x70, 'O', 3, 35, 1, 0, 3},  // called party number
        {0, 0x71, 'O', 4, 23, 1, 0, 3},  // called party subaddress
        {0, 0x74, 'O', 5, 20, 1, 0, 3},  // redirecting number
        {0, 0x7E, 'O', 3, 131, 1, 0, 3},  // user-user
        {5, 0x2A, 'O', 2, 128, 1, 0, 3},  // display
        {6, 0x75, 'O', 4, 23, 1, 0, 3},  // redirecting subaddress (network-specific)
        {6, 0x7B, 'O', 3, 4, 1, 0, 3},  // call appearance
    }},
    {0x46, 1, 2, {  // RESTART
        {0, 0x18, 'C', 2, 8, 1, 3, 3},  // channel identification
        {0, 0x79, 'M', 3, 3, 1, 3, 3},  // restart indicator
    }},
    {0x4E, 1, 2, {  // RESTART ACKNOWLEDGE
        {0, 0x18, 'C', 2, 8, 1, 3, 3},  // channel identification
        {0, 0x79, 'M', 3, 3, 1, 3, 3},  // restart indicator
    }},
    {0x75, 1, 3, {  // STATUS ENQUIRY
        {5, 0x2A, 'O', 2, 128, 1, 0, 3},  // display
    }},
    {0x7B, 1, 1, {  // INFORMATION
        {0, 0x08, 'O', 4, 5, 4, 0, 3},  // cause
        {0, 0x1E, 'O', 4, 4, 1, 0, 3},  // progress indicator
        {0, 0x2C, 'O', 3, 34, 1, 3, 0},  // keypad facility
        {0, 0x32, 'O', 3, 3, 1, 0, 3},  // information request
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {0, 0x38, 'O', 3, 4, 1, 3, 0},  // feature activation
        {0, 0x39, 'O', 4, 5, 1, 0, 3},  // feature indication
        {0, 0x3A, 'O', 11, 22, 1, 3, 0},  // service profile identification
        {0, 0x3B, 'O', 3, 4, 1, 0, 3},  // endpoint identifier
        {0, 0x70, 'O', 3, 35, 1, 3, 0},  // called party number
        {0, 0x76, 'O', 6, 13, 1, 0, 3},  // redirection number
        {5, 0x2A, 'O', 2, 128, 1, 0, 3},  // display
        {6, 0x76, 'O', 6, 13, 1, 0, 3},  // redirection number (network-specific)
    }},
    {0x7D, 1, 3, {  // STATUS
        {0, 0x08, 'M', 4, 10, 4, 3, 3},  // cause
        {0, 0x14, 'M', 3, 3, 1, 3, 3},  // call state
        {5, 0x2A, 'O', 2, 128, 1, 0, 3},  // display
    }},
    {0xFB, 1, 1, {  // K_HOLD
        {0, 0x08, 'O', 4, 5, 4, 0, 3},  // cause
        {0, 0x27, 'O', 3, 3, 2, 0, 3},  // notification indicator
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {5, 0x2A, 'O', 2, 128, 1, 0, 3},  // display
    }},
    {0xFC, 1, 1, {  // K_REL
        {0, 0x27, 'O', 3, 3, 2, 0, 3},  // notification indicator
        {0, 0x39, 'O', 4, 5, 1, 0, 3},  // feature indication
        {5, 0x2A, 'O', 2, 128, 1, 0, 3},  // display
    }},
    {0xFD, 1, 1, {  // K_SETUP
        {0, 0x04, 'M', 4, 5, 1, 0, 3},  // bearer capability
        {0, 0x27, 'O', 3, 3, 2, 0, 3},  // notification indicator
        {0, 0x3B, 'O', 3, 4, 1, 0, 3},  // endpoint identifier
        {0, 0x70, 'O', 3, 35, 1, 0, 3},  // called party number
        {0, 0x7E, 'O', 3, 131, 1, 0, 3},  // user-user
        {5, 0x2A, 'O', 2, 128, 1, 0, 3},  // display
        {6, 0x7B, 'O', 3, 4, 1, 0, 3},  // call appearance
    }},
    {0xFE, 0, 1, {  // K_SETUP_ACK
    }},
};
inline const msg_rows AT5_ROWS[] = {
    {0x01, 1, 3, {  // ALERTING
        {0, 0x18, 'C', 3, 3, 1, 3, 0},  // channel identification
        {0, 0x1E, 'O', 4, 4, 1, 0, 3},  // progress indicator
        {0, 0x24, 'C', 3, 3, 1, 3, 0},  // terminal capabilities
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {0, 0x7E, 'O', 3, 128, 1, 3, 3},  // user-user
        {6, 0x28, 'O', 5, 44, 9, 0, 3},  // display
        {6, 0x3C, 'O', 5, 44, 9, 0, 3},  // display field
    }},
    {0x02, 1, 3, {  // CALL PROCEEDING
        {0, 0x18, 'C', 3, 3, 1, 3, 3},  // channel identification
        {0, 0x24, 'O', 3, 3, 1, 3, 0},  // terminal capabilities
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {6, 0x28, 'O', 5, 44, 9, 0, 3},  // display
        {6, 0x3C, 'O', 5, 44, 9, 0, 3},  // display field
    }},
    {0x07, 1, 3, {  // CONNECT
        {0, 0x18, 'C', 3, 3, 1, 3, 3},  // channel identification
        {0, 0x1E, 'O', 4, 4, 1, 0, 3},  // progress indicator
        {0, 0x24, 'C', 3, 3, 1, 3, 0},  // terminal capabilities
        {0, 0x36, 'O', 3, 3, 1, 3, 0},  // switchhook
        {0, 0x7E, 'O', 3, 128, 1, 3, 3},  // user-user
        {6, 0x28, 'O', 5, 44, 9, 0, 3},  // display
        {6, 0x3C, 'O', 5, 44, 9, 0, 3},  // display field
    }},
    {0x0F, 1, 3, {  // CONNECT ACKNOWLEDGE
        {0, 0x18, 'C', 3, 3, 1, 0, 3},  // channel identification
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {6, 0x28, 'O', 5, 44, 9, 0, 3},  // display
        {6, 0x39, 'O', 4, 255, 1, 0, 3},  // feature indication
        {6, 0x3C, 'O', 5, 44, 9, 0, 3},  // display field
    }},
    {0x45, 1, 3, {  // DISCONNECT
        {0, 0x08, 'M', 4, 22, 1, 3, 3},  // cause
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {0, 0x36, 'O', 3, 3, 1, 3, 0},  // switchhook
        {0, 0x7E, 'O', 3, 128, 1, 3, 3},  // user-user
        {6, 0x28, 'O', 5, 44, 9, 0, 3},  // display
        {6, 0x3A, 'O', 3, 3, 1, 0, 3},  // adjunct control
        {6, 0x3C, 'O', 5, 44, 9, 0, 3},  // display field
    }},
    {0x7B, 1, 3, {  // INFORMATION
        {0, 0x18, 'O', 3, 3, 1, 0, 3},  // channel identification
        {0, 0x2C, 'O', 2, 22, 1, 3, 0},  // keypad facility
        {0, 0x34, 'C', 3, 3, 1, 0, 3},  // signal
        {0, 0x36, 'O', 3, 3, 1, 3, 0},  // switchhook
        {0, 0x70, 'C', 3, 19, 1, 3, 3},  // called party number
        {6, 0x22, 'O', 3, 3, 1, 0, 3},  // selected call appearance
        {6, 0x25, 'O', 3, 3, 1, 0, 3},  // destination call appearance
        {6, 0x28, 'O', 5, 44, 9, 0, 3},  // display
        {6, 0x32, 'O', 3, 3, 1, 0, 3},  // keypad control
        {6, 0x37, 'C', 3, 3, 1, 3, 0},  // other call reference
        {6, 0x38, 'C', 4, 4, 1, 3, 0},  // feature activation
        {6, 0x39, 'O', 4, 255, 1, 0, 3},  // feature indication
        {6, 0x3A, 'O', 3, 3, 1, 0, 3},  // adjunct control
        {6, 0x3B, 'O', 3, 3, 1, 0, 3},  // display control
        {6, 0x3C, 'O', 5, 44, 9, 0, 3},  // display field
    }},
    {0x03, 1, 3, {  // PROGRESS
        {0, 0x08, 'O', 4, 22, 1, 0, 3},  // cause
        {0, 0x1E, 'M', 4, 4, 1, 0, 3},  // progress indicator
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {0, 0x7E, 'O', 3, 128, 1, 0, 3},  // user-user
        {6, 0x28, 'O', 5, 44, 9, 0, 3},  // display
        {6, 0x3C, 'O', 5, 44, 9, 0, 3},  // display field
    }},
    {0x4D, 1, 3, {  // RELEASE
        {0, 0x08, 'C', 4, 22, 1, 3, 3},  // cause
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {0, 0x7E, 'C', 3, 128, 1, 3, 3},  // user-user
        {6, 0x22, 'O', 3, 3, 1, 0, 3},  // selected call appearance
        {6, 0x28, 'O', 5, 44, 9, 0, 3},  // display
        {6, 0x32, 'O', 3, 3, 1, 0, 3},  // keypad control
        {6, 0x39, 'O', 4, 255, 1, 0, 3},  // feature indication
        {6, 0x3A, 'O', 3, 3, 1, 0, 3},  // adjunct control
        {6, 0x3C, 'O', 5, 44, 9, 0, 3},  // display field
    }},
    {0x5A, 1, 3, {  // RELEASE COMPLETE
        {0, 0x08, 'C', 4, 22, 1, 3, 3},  // cause
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {0, 0x7E, 'O', 3, 128, 1, 3, 3},  // user-user
        {6, 0x22, 'O', 3, 3, 1, 0, 3},  // selected call appearance
        {6, 0x39, 'O', 4, 255, 1, 0, 3},  // feature indication
        {6, 0x3A, 'O', 3, 3, 1, 0, 3},  // adjunct control
    }},
    {0x05, 1, 3, {  // SETUP
        {0, 0x04, 'M', 4, 6, 1, 3, 3},  // bearer capability
        {0, 0x18, 'M', 3, 3, 1, 0, 3},  // channel identification
        {0, 0x18, 'O', 3, 3, 1, 3, 0},  // channel identification
        {0, 0x1E, 'O', 4, 4, 1, 0, 3},  // progress indicator
        {0, 0x24, 'O', 3, 3, 1, 3, 0},  // terminal capabilities
        {0, 0x2C, 'O', 3, 22, 1, 3, 0},  // keypad facility
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {0, 0x36, 'C', 3, 3, 1, 3, 0},  // switchhook
        {0, 0x6C, 'O', 3, 18, 1, 3, 3},  // calling party number
        {0, 0x70, 'C', 3, 19, 1, 3, 3},  // called party number
        {0, 0x7C, 'O', 4, 8, 1, 3, 3},  // low layer compatibility
        {0, 0x7E, 'O', 3, 128, 1, 3, 3},  // user-user
        {6, 0x22, 'C', 3, 3, 1, 0, 3},  // selected call appearance
        {6, 0x23, 'C', 3, 3, 1, 3, 0},  // origination call appearance
        {6, 0x25, 'O', 3, 3, 1, 0, 3},  // destination call appearance
        {6, 0x26, 'C', 4, 4, 1, 0, 3},  // endpoint identifier
        {6, 0x28, 'O', 5, 44, 9, 0, 3},  // display
        {6, 0x38, 'C', 4, 4, 1, 3, 0},  // feature activation
        {6, 0x39, 'O', 4, 255, 1, 0, 3},  // feature indication
        {6, 0x3A, 'C', 3, 3, 1, 0, 3},  // adjunct control
        {6, 0x3C, 'O', 5, 44, 9, 0, 3},  // display field
    }},
    {0x0D, 1, 3, {  // SETUP ACKNOWLEDGE
        {0, 0x18, 'M', 3, 3, 1, 0, 3},  // channel identification
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {6, 0x28, 'O', 5, 44, 9, 0, 3},  // display
        {6, 0x3C, 'O', 5, 44, 9, 0, 3},  // display field
    }},
    {0x7D, 1, 3, {  // STATUS
        {0, 0x08, 'M', 4, 22, 1, 3, 3},  // cause
        {0, 0x14, 'M', 3, 3, 1, 3, 3},  // call state
    }},
    {0x75, 1, 3, {  // STATUS ENQUIRY
    }},
    {0x90, 0, 3, {  // CONF
        {6, 0x37, 'C', 3, 3, 1, 3, 0},  // other call reference
    }},
    {0x91, 1, 3, {  // CONF_ACK
        {6, 0x28, 'O', 5, 44, 9, 0, 3},  // display
        {6, 0x37, 'M', 3, 3, 1, 0, 3},  // other call reference
        {6, 0x3C, 'O', 5, 44, 9, 0, 3},  // display field
    }},
    {0x92, 1, 3, {  // CONF_REJ
        {0, 0x08, 'M', 4, 4, 1, 0, 3},  // cause
        {6, 0x28, 'O', 5, 44, 9, 0, 3},  // display
        {6, 0x39, 'O', 4, 255, 1, 0, 3},  // feature indication
        {6, 0x3C, 'O', 5, 44, 9, 0, 3},  // display field
    }},
    {0x98, 0, 3, {  // DROP
    }},
    {0x99, 1, 3, {  // DROP_ACK
    }},
    {0x9A, 1, 3, {  // DROP_REJ
        {6, 0x28, 'O', 5, 44, 9, 0, 3},  // display
        {6, 0x39, 'O', 4, 255, 1, 0, 3},  // feature indication
        {6, 0x3C, 'O', 5, 44, 9, 0, 3},  // display field
    }},
    {0x9B, 0, 3, {  // HOLD
    }},
    {0x9C, 1, 3, {  // HOLD ACKNOWLEDGE
        {6, 0x22, 'O', 3, 3, 1, 0, 3},  // selected call appearance
        {6, 0x39, 'O', 4, 255, 1, 0, 3},  // feature indication
        {6, 0x3A, 'O', 3, 3, 1, 0, 3},  // adjunct control
    }},
    {0x9D, 1, 3, {  // HOLD REJECT
        {0, 0x08, 'M', 4, 4, 1, 0, 3},  // cause
        {6, 0x28, 'O', 5, 44, 9, 0, 3},  // display
        {6, 0x39, 'O', 4, 255, 1, 0, 3},  // feature indication
        {6, 0x3C, 'O', 5, 44, 9, 0, 3},  // display field
    }},
    {0x9E, 0, 3, {  // RECONN
        {0, 0x18, 'C', 3, 3, 1, 3, 0},  // channel identification
        {0, 0x36, 'O', 3, 3, 1, 3, 0},  // switchhook
    }},
    {0x9F, 1, 3, {  // RECONN_ACK
        {0, 0x18, 'M', 3, 3, 1, 0, 3},  // channel identification
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {6, 0x28, 'O', 5, 44, 9, 0, 3},  // display
        {6, 0x3C, 'O', 5, 44, 9, 0, 3},  // display field
    }},
    {0xB0, 1, 3, {  // RECONN_REJ
        {0, 0x08, 'M', 4, 22, 1, 0, 3},  // cause
        {6, 0x22, 'C', 3, 3, 1, 0, 3},  // selected call appearance
        {6, 0x28, 'O', 5, 44, 9, 0, 3},  // display
        {6, 0x39, 'O', 4, 255, 1, 0, 3},  // feature indication
        {6, 0x3C, 'O', 5, 44, 9, 0, 3},  // display field
    }},
    {0x93, 0, 3, {  // TRANS
        {6, 0x37, 'C', 3, 3, 1, 3, 0},  // other call reference
    }},
    {0x94, 1, 3, {  // TRANS_ACK
    }},
    {0x95, 1, 3, {  // TRANS_REJ
        {0, 0x08, 'M', 4, 4, 1, 0, 3},  // cause
        {6, 0x28, 'O', 5, 44, 9, 0, 3},  // display
        {6, 0x39, 'O', 4, 255, 1, 0, 3},  // feature indication
        {6, 0x3C, 'O', 5, 44, 9, 0, 3},  // display field
    }},
    {0xB1, 1, 3, {  // REDIR
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {6, 0x28, 'O', 5, 44, 9, 0, 3},  // display
        {6, 0x3C, 'O', 5, 44, 9, 0, 3},  // display field
    }},
    {0x96, 1, 3, {  // ASSOC
        {0, 0x34, 'O', 3, 3, 1, 0, 3},  // signal
        {6, 0x21, 'M', 3, 3, 1, 0, 3},  // association type
        {6, 0x22, 'C', 3, 3, 1, 0, 3},  // selected call appearance
        {6, 0x25, 'C', 3, 3, 1, 0, 3},  // destination call appearance
        {6, 0x26, 'C', 4, 4, 1, 0, 3},  // endpoint identifier
        {6, 0x28, 'O', 5, 44, 9, 0, 3},  // display
        {6, 0x3C, 'O', 5, 44, 9, 0, 3},  // display field
    }},
    {0x97, 0, 3, {  // ASSOC_ACK
    }},
    {0xF7, 1, 3, {  // MANAGEMENT INFORMATION
        {6, 0x7A, 'M', 6, 255, 9, 3, 3},  // management information
    }},
    {0x46, 1, 3, {  // RESTART
        {0, 0x18, 'O', 3, 3, 1, 0, 3},  // channel identification
        {0, 0x79, 'M', 3, 3, 1, 0, 3},  // restart indicator
    }},
    {0x4E, 0, 3, {  // RESTART ACKNOWLEDGE
        {0, 0x18, 'O', 3, 3, 1, 3, 0},  // channel identification
        {0, 0x79, 'M', 3, 3, 1, 3, 0},  // restart indicator
    }},
};
inline const msg_rows DMS_ROWS[] = {
    {0x01, 1, 3, {  // ALERTING
        {0, 0x18, 'C', 2, 6, 1, 3, 3},  // channel identification
        {0, 0x1C, 'C', 2, 255, 1, 3, 3},  // facility
        {0, 0x1E, 'C', 2, 4, 1, 3, 3},  // progress indicator
        {0, 0x34, 'C', 2, 3, 1, 0, 3},  // signal
        {0, 0x74, 'O', 2, 16, 1, 0, 3},  // redirecting number
        {0, 0x76, 'O', 2, 16, 1, 0, 3},  // redirection number
    }},
    {0x02, 1, 3, {  // CALL PROCEEDING
        {0, 0x18, 'C', 2, 6, 1, 3, 3},  // channel identification
        {0, 0x1E, 'C', 2, 4, 1, 3, 3},  // progress indicator
        {0, 0x27, 'O', 2, 3, 1, 0, 3},  // notification indicator
        {0, 0x34, 'O', 2, 3, 1, 0, 3},  // signal
        {0, 0x39, 'O', 2, 5, 1, 0, 3},  // feature indication
        {0, 0x70, 'O', 2, 27, 1, 0, 3},  // called party number
    }},
    {0x03, 1, 3, {  // PROGRESS
        {0, 0x08, 'O', 2, 5, 1, 0, 3},  // cause
        {0, 0x1E, 'M', 2, 4, 1, 0, 3},  // progress indicator
        {0, 0x27, 'O', 2, 3, 1, 0, 3},  // notification indicator
        {0, 0x34, 'O', 2, 3, 1, 0, 3},  // signal
    }},
    {0x05, 1, 3, {  // SETUP
        {0, 0x04, 'M', 4, 6, 1, 3, 3},  // bearer capability
        {0, 0x18, 'M', 2, 6, 1, 0, 3},  // channel identification
        {0, 0x18, 'C', 2, 6, 1, 3, 0},  // channel identification
        {0, 0x1C, 'C', 2, 255, 1, 3, 3},  // facility
        {0, 0x1E, 'C', 2, 4, 1, 3, 3},  // progress indicator
        {0, 0x28, 'C', 2, 18, 1, 3, 3},  // display
        {0, 0x2C, 'O', 2, 32, 1, 3, 0},  // keypad facility
        {0, 0x34, 'C', 2, 3, 1, 0, 3},  // signal
        {0, 0x3B, 'O', 2, 4, 2, 0, 3},  // endpoint identifier
        {0, 0x6C, 'O', 2, 16, 1, 3, 3},  // calling party number
        {0, 0x6D, 'C', 2, 23, 1, 3, 3},  // calling party subaddress
        {0, 0x70, 'O', 2, 18, 1, 3, 3},  // called party number
        {0, 0x71, 'O', 2, 23, 1, 3, 3},  // called party subaddress
        {0, 0x73, 'C', 2, 18, 1, 3, 3},  // original called number
        {0, 0x74, 'O', 2, 16, 1, 0, 3},  // redirecting number
        {0, 0x78, 'O', 2, 6, 1, 3, 0},  // transit network selection
        {0, 0x7C, 'C', 2, 16, 1, 3, 3},  // low layer compatibility
        {0, 0x7D, 'C', 2, 5, 1, 3, 3},  // high layer compatibility
        {5, 0x1D, 'O', 2, 3, 1, 3, 0},  // operator system access
        {6, 0x7B, 'O', 2, 4, 1, 0, 3},  // call appearance
    }},
    {0x07, 1, 3, {  // CONNECT
        {0, 0x0C, 'O', 2, 16, 1, 0, 3},  // connected number
        {0, 0x18, 'C', 2, 6, 1, 3, 3},  // channel identification
        {0, 0x1E, 'O', 2, 4, 1, 0, 3},  // progress indicator
        {0, 0x27, 'O', 2, 3, 1, 0, 3},  // notification indicator
        {0, 0x34, 'O', 2, 3, 1, 0, 3},  // signal
    }},
    {0x0D, 1, 1, {  // SETUP ACKNOWLEDGE
        {0, 0x18, 'M', 2, 6, 1, 0, 3},  // channel identification
        {0, 0x1E, 'O', 2, 4, 1, 0, 3},  // progress indicator
        {0, 0x27, 'O', 2, 3, 1, 0, 3},  // notification indicator
        {0, 0x34, 'O', 2, 3, 1, 0, 3},  // signal
    }},
    {0x0F, 1, 3, {  // CONNECT ACKNOWLEDGE
        {0, 0x0C, 'O', 2, 16, 1, 0, 3},  // connected number
        {0, 0x18, 'C', 2, 6, 1, 0, 3},  // channel identification
        {0, 0x27, 'O', 2, 3, 1, 0, 3},  // notification indicator
        {0, 0x34, 'O', 2, 3, 1, 0, 3},  // signal
    }},
    {0x24, 1, 1, {  // HOLD
    }},
    {0x28, 1, 1, {  // HOLD ACKNOWLEDGE
        {0, 0x27, 'O', 2, 3, 1, 0, 3},  // notification indicator
        {0, 0x34, 'O', 2, 3, 1, 0, 3},  // signal
    }},
    {0x30, 1, 1, {  // HOLD REJECT
        {0, 0x08, 'M', 2, 5, 1, 3, 3},  // cause
    }},
    {0x31, 0, 1, {  // RETRIEVE
        {0, 0x18, 'O', 2, 6, 1, 3, 0},  // channel identification
    }},
    {0x33, 1, 1, {  // RETRIEVE ACKNOWLEDGE
        {0, 0x0C, 'O', 2, 16, 1, 0, 3},  // connected number
        {0, 0x18, 'M', 2, 6, 1, 0, 3},  // channel identification
        {0, 0x27, 'O', 2, 3, 1, 0, 3},  // notification indicator
    }},
    {0x37, 1, 1, {  // RETRIEVE REJECT
        {0, 0x08, 'M', 2, 5, 1, 0, 3},  // cause
    }},
    {0x45, 1, 3, {  // DISCONNECT
        {0, 0x08, 'M', 2, 5, 1, 3, 3},  // cause
        {0, 0x34, 'O', 2, 3, 1, 0, 3},  // signal
        {0, 0x39, 'O', 2, 5, 1, 0, 3},  // feature indication
    }},
    {0x46, 1, 3, {  // RESTART
        {0, 0x18, 'C', 2, 6, 1, 3, 3},  // channel identification
        {0, 0x79, 'M', 2, 3, 1, 0, 3},  // restart indicator
    }},
    {0x4D, 1, 3, {  // RELEASE
        {0, 0x08, 'C', 2, 5, 1, 3, 3},  // cause
        {0, 0x34, 'O', 2, 3, 1, 0, 3},  // signal
        {0, 0x39, 'O', 2, 5, 1, 0, 3},  // feature indication
    }},
    {0x4E, 0, 3, {  // RESTART ACKNOWLEDGE
        {0, 0x18, 'C', 2, 6, 1, 3, 3},  // channel identification
        {0, 0x79, 'M', 2, 3, 1, 3, 0},  // restart indicator
    }},
    {0x5A, 1, 3, {  // RELEASE COMPLETE
        {0, 0x08, 'C', 2, 5, 1, 3, 3},  // cause
        {0, 0x1C, 'O', 2, 255, 1, 3, 3},  // facility
        {0, 0x34, 'O', 2, 3, 1, 0, 3},  // signal
        {0, 0x39, 'O', 2, 5, 1, 0, 3},  // feature indication
    }},
    {0x62, 1, 3, {  // FACILITY
        {0, 0x1C, 'M', 2, 255, 1, 3, 3},  // facility
    }},
    {0x6E, 1, 3, {  // NOTIFY
        {0, 0x08, 'C', 2, 10, 1, 3, 3},  // cause
        {0, 0x0C, 'C', 2, 16, 1, 3, 3},  // connected number
        {0, 0x27, 'C', 2, 3, 1, 3, 3},  // notification indicator
        {0, 0x34, 'C', 2, 3, 1, 3, 3},  // signal
        {0, 0x39, 'C', 2, 5, 1, 3, 3},  // feature indication
        {0, 0x6C, 'C', 2, 16, 1, 3, 3},  // calling party number
        {0, 0x70, 'C', 2, 10, 1, 3, 3},  // called party number
        {0, 0x76, 'C', 2, 16, 1, 3, 3},  // redirection number
    }},
    {0x75, 1, 3, {  // STATUS ENQUIRY
    }},
    {0x7B, 1, 1, {  // INFORMATION
        {0, 0x08, 'O', 2, 5, 1, 0, 3},  // cause
        {0, 0x2C, 'O', 2, 32, 1, 3, 0},  // keypad facility
        {0, 0x32, 'O', 2, 3, 1, 0, 3},  // information request
        {0, 0x34, 'O', 2, 3, 1, 0, 3},  // signal
        {0, 0x38, 'O', 2, 4, 1, 3, 0},  // feature activation
        {0, 0x39, 'O', 2, 5, 1, 0, 3},  // feature indication
        {0, 0x3A, 'O', 2, 22, 1, 3, 0},  // service profile identification
        {0, 0x3B, 'O', 2, 4, 1, 0, 3},  // endpoint identifier
        {0, 0x70, 'O', 2, 18, 1, 3, 0},  // called party number
        {6, 0x3E, 'O', 2, 5, 1, 3, 3},  // protocol version control
    }},
    {0x7D, 1, 3, {  // STATUS
        {0, 0x08, 'M', 2, 5, 1, 3, 3},  // cause
        {0, 0x14, 'M', 2, 3, 1, 3, 3},  // call state
    }},
    {0xFB, 1, 3, {  // K_HOLD
        {0, 0x08, 'O', 2, 5, 1, 0, 3},  // cause
        {0, 0x27, 'O', 2, 3, 1, 0, 3},  // notification indicator
    }},
    {0xFC, 1, 3, {  // K_REL
        {0, 0x27, 'O', 2, 3, 1, 0, 3},  // notification indicator
        {0, 0x39, 'O', 2, 5, 1, 0, 3},  // feature indication
    }},
    {0xFD, 1, 3, {  // K_SETUP
        {0, 0x04, 'M', 4, 6, 1, 0, 3},  // bearer capability
        {0, 0x27, 'O', 2, 3, 1, 0, 3},  // notification indicator
        {0, 0x3B, 'M', 2, 4, 1, 0, 3},  // endpoint identifier
        {0, 0x70, 'M', 2, 27, 1, 0, 3},  // called party number
    }},
    {0xFE, 0, 3, {  // K_SETUP_ACK
    }},
};
inline const msg_rows AU1_ROWS[] = {
    {0x01, 1, 3, {  // ALERTING
        {0, 0x18, 'C', 2, 5, 1, 3, 0},  // channel identification
        {0, 0x1E, 'O', 2, 5, 1, 0, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x02, 1, 3, {  // CALL PROCEEDING
        {0, 0x18, 'C', 2, 5, 1, 3, 3},  // channel identification
        {0, 0x1E, 'O', 2, 5, 1, 3, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x07, 1, 3, {  // CONNECT
        {0, 0x18, 'C', 2, 5, 1, 3, 0},  // channel identification
        {0, 0x1E, 'O', 2, 5, 1, 3, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x0F, 1, 3, {  // CONNECT ACKNOWLEDGE
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x03, 1, 3, {  // PROGRESS
        {0, 0x08, 'O', 4, 32, 1, 0, 3},  // cause
        {0, 0x1E, 'M', 4, 4, 1, 0, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x28, 'M', 2, 34, 1, 3, 0},  // display
    }},
    {0x05, 1, 3, {  // SETUP
        {0, 0x04, 'M', 4, 13, 1, 3, 3},  // bearer capability
        {0, 0x18, 'M', 2, 5, 1, 0, 3},  // channel identification
        {0, 0x18, 'O', 2, 5, 1, 3, 0},  // channel identification
        {0, 0x1E, 'O', 2, 5, 1, 3, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x2C, 'O', 2, 34, 1, 3, 0},  // keypad facility
        {0, 0x6C, 'O', 2, 24, 1, 3, 3},  // calling party number
        {0, 0x6D, 'O', 2, 23, 1, 3, 3},  // calling party subaddress
        {0, 0x70, 'O', 2, 23, 1, 3, 3},  // called party number
        {0, 0x71, 'O', 2, 23, 1, 3, 3},  // called party subaddress
        {0, 0x7C, 'O', 2, 13, 1, 3, 3},  // low layer compatibility
        {0, 0x7D, 'O', 2, 4, 1, 3, 3},  // high layer compatibility
    }},
    {0x0D, 1, 3, {  // SETUP ACKNOWLEDGE
        {0, 0x18, 'M', 2, 255, 1, 0, 3},  // channel identification
        {0, 0x1E, 'O', 2, 4, 1, 0, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x45, 1, 3, {  // DISCONNECT
        {0, 0x08, 'M', 4, 32, 1, 3, 3},  // cause
        {0, 0x1E, 'O', 2, 4, 1, 0, 3},  // progress indicator
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x4D, 1, 3, {  // RELEASE
        {0, 0x08, 'C', 4, 32, 1, 3, 3},  // cause
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x5A, 1, 3, {  // RELEASE COMPLETE
        {0, 0x08, 'C', 4, 32, 1, 3, 3},  // cause
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x7B, 1, 3, {  // INFORMATION
        {0, 0x28, 'C', 2, 34, 1, 0, 3},  // display
        {0, 0x2C, 'O', 2, 34, 1, 3, 0},  // keypad facility
        {0, 0x70, 'C', 2, 23, 1, 0, 3},  // called party number
        {0, 0x70, 'O', 2, 23, 1, 3, 0},  // called party number
    }},
    {0x75, 1, 3, {  // STATUS ENQUIRY
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x7D, 1, 3, {  // STATUS
        {0, 0x08, 'M', 4, 32, 1, 3, 3},  // cause
        {0, 0x14, 'M', 3, 3, 1, 3, 3},  // call state
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
    }},
    {0x46, 1, 3, {  // RESTART
        {0, 0x18, 'C', 2, 255, 5, 3, 3},  // channel identification
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x79, 'M', 3, 3, 1, 3, 3},  // restart indicator
    }},
    {0x4E, 1, 3, {  // RESTART ACKNOWLEDGE
        {0, 0x18, 'C', 2, 255, 5, 3, 3},  // channel identification
        {0, 0x28, 'O', 2, 34, 1, 0, 3},  // display
        {0, 0x79, 'M', 3, 3, 1, 3, 3},  // restart indicator
    }},
};

} // namespace codec_test
