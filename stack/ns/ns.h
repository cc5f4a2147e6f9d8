// Network signalling, entity 'S' (entry ns).
//
// Configured once per interface by its management entity 'M' ('A' with
// the 280-byte network-signalling record, answered 'a' in the same message:
// data byte 0 = 2 or 3, byte 1 = the result, byte 2 = 'S'). Messages that
// come before the first successful configuration wait and are handled
// after it. The objects, the variant binding and every operation the
// variant state machines use are in ns_core.h.
#pragma once

#include <cstdint>

#include "stack/services/message.h"

extern "C" {

constexpr uint8_t NS_CONFIG_RQ = 'A';   // from 'M'
constexpr uint8_t NS_CONFIG_CO = 'a';   // to 'M'

uint8_t ns(message* m);
int     ns_var_init(int arg);
// Applies one network-signalling record; 2, or a failure code (65-70 as
// specified, 74-76 for records this side refuses, see ns_core.h).
uint8_t ns_config(uint8_t* record, uint16_t size);
uint8_t ns_init_flag_value(void);
// Most timer cells one record makes network signalling take.
uint32_t ns_timer_cell_need(const uint8_t* record, uint16_t size);

} // extern "C"
