// Data-link management, entity 'm' (entry mdl): the configuration path
// (CONFIG_RQ from 'z' relayed to 'l' as DL_CONFIG_RQ; DL_CONFIG_CO returned
// to 'z' as CONFIG_CO, same message, record byte 0 = the result), the
// congestion notices, and the user side of TEI management (Q.921 5.3):
// identity request, assigned, denied, check, remove, T202 and N202,
// automatic assignment and removal by the masks, fixed TEIs.
#pragma once

#include <cstdint>

#include "stack/services/message.h"

extern "C" {

uint8_t mdl(message* m);
int     mdl_var_init(int arg);
// Applies the management part of one data-link record; 2 done, 3 refused.
uint8_t mdl_config(const uint8_t* record, uint16_t size);

} // extern "C"
