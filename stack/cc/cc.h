// Call control, entity 'C' (entry cc).
//
// Built so far: the configuration exchange with system management
// (CONFIG_RQ answered CONFIG_CO in the same message: data byte 0 = 2 or 3,
// byte 1 = cc_config's result, byte 2 = 'C'; 'F' answered 'f') and the
// rule that messages from other entities count only once configured. The
// call handling is still to come.
#pragma once

#include <cstdint>

#include "stack/services/message.h"

extern "C" {

uint8_t cc(message* m);
int     cc_var_init(int arg);
// Applies one call-control record: 0 when applied, else a failure code.
uint8_t cc_config(const uint8_t* record, uint16_t size);
uint8_t cc_configured(void);

} // extern "C"
