// ETSI error handler: what a recorded protocol error means for the network
// and for the call (slot 1 of the ETSI function table).
#pragma once

#include <cstdint>

#include "stack/ns/ns_errh.h"

extern "C" {

// 5: run the call state machine as well; 4: the event is consumed.
uint8_t ets_error_handler(void);

// The per-letter rules for a message from the network, for the tests and
// for the variants whose handlers differ from these in a few letters.
uint8_t ets_errh_dl_rules(const ns_errh_pick* pick);

extern const ns_errh_variant ETS_ERRH;

} // extern "C"
