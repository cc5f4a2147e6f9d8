// Network signalling, entity 'S' (entry ns).
//
// Built so far: the configuration exchange with network-signalling
// management ('A' from 'M' answered 'a' in the same message: data byte 0 =
// 2 or 3, byte 1 = the result, byte 2 = 'S') and the rule that other
// messages wait in the queue until a configuration succeeded. The call
// handling is still to come.
#pragma once

#include <cstdint>

#include "stack/services/message.h"

extern "C" {

constexpr uint8_t NS_CONFIG_RQ = 'A';   // from 'M'
constexpr uint8_t NS_CONFIG_CO = 'a';   // to 'M'

uint8_t ns(message* m);
int     ns_var_init(int arg);
// Applies one network-signalling record; 2, or a failure code 65-70.
uint8_t ns_config(uint8_t* record, uint16_t size);
uint8_t ns_init_flag_value(void);

} // extern "C"
