// Call control: helpers shared by the steps that build ACU indications
// and read ACU requests.
#pragma once

#include <cstdint>

#include "stack/cc/cc_int.h"

namespace cc_acu {

// Characters of the user information passed on (at most 128), and the
// bytes it takes in an ACU area with its NUL (0 when there is none).
uint8_t uui_chars();
inline uint16_t uui_room() { return p_cc_uui ? uint16_t(uui_chars() + 1) : 0; }
inline uint16_t facility_room() { return cc_param(CC_PAR_FACILITY) == 1 ? cc_facility_size : 0; }

// Writes user information, facility contents and the display texts from
// area + at; sets the size bytes given (null: not written). With
// nul_always an absent user information still takes its NUL.
void put_tail(uint8_t* area, uint16_t at, uint8_t* uui_size, uint8_t* fac_size,
              acu_display_block* display, bool nul_always = false);

// A byte of the received ACU data; 0 past its end.
uint8_t rq_byte(uint16_t off);
// A string of the received ACU data at off, ended at off + len (or at the
// end of the data); null when off lies outside the data.
char* rq_string(uint16_t off, uint16_t len);
// Pointer to received data [off, off + len) when it lies inside the data.
uint8_t* rq_area(uint16_t off, uint16_t len);

// The state machine's view of a channel named by the network: taken for
// the call when it is in the table and not another call's.
bool take_network_chan(uint8_t ch);

} // namespace cc_acu
