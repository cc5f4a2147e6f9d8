// Call control, entity 'C' (entry cc).
//
// Sits between network signalling ('S') and the layer-4 entity ('A'):
// turns ACU primitives into network-signalling primitives and back,
// screens incoming calls against the configured local numbers and
// services, chooses B channels and runs the per-call state machine. The
// objects the layer-4 module walks are in cc_objects.h, the ACU layouts
// in cc_acu.h.
//
// Configuration: CONFIG_RQ from 'z' carries the 528-byte record; the same
// message goes back as CONFIG_CO (data byte 0 = 2 or 3, byte 1 =
// cc_config's result, byte 2 = 'C'); 'F' is answered 'f'. Messages from
// other entities count only once a record has been received.
#pragma once

#include <cstdint>

#include "stack/cc/cc_objects.h"
#include "stack/services/message.h"

extern "C" {

uint8_t cc(message* m);
int     cc_var_init(int arg);
// Applies one call-control record: 0 when applied, else a failure code
// (1 nai, 2 user sapi, 3 record shape, 5 memory, 11/12 variant, 20 profile).
uint8_t cc_config(const uint8_t* record, uint16_t size);
uint8_t cc_configured(void);

} // extern "C"
