// Network-signalling management, entity 'M' (entry mns).
//
// Built so far: the configuration path (CONFIG_RQ from 'z' checked and
// relayed to 'S' as 'A'; the answer 'a' passed to 'z' as CONFIG_CO) and the
// congestion notices. Interface, TEI and report relays are still to come.
#pragma once

#include <cstdint>

#include "stack/services/message.h"

extern "C" {

uint8_t mns(message* m);
int     mns_var_init(int arg);
// Checks one network-signalling record; 2 or 71, 72, 73, 77.
uint8_t mns_config(uint8_t* record, uint16_t size);

} // extern "C"
