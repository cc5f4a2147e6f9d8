// Data link, entity letters 'l' and 'd' (entry dl, one function for both):
// LAPD after Q.921, user side, modulo 8 and 128, for every configured
// interface. The configuration comes from data-link management
// (DL_CONFIG_RQ 'S' answered DL_CONFIG_CO 's' in the same message, record
// byte 0 = 2 or 3, byte 2 = 'l'); messages from management that arrive
// before it wait in the queue. Primitive codes and internals: dl_internal.h.
#pragma once

#include <cstdint>

#include "stack/services/message.h"

extern "C" {

constexpr uint8_t DL_CONFIG_RQ = 'S';
constexpr uint8_t DL_CONFIG_CO = 's';

uint8_t dl(message* m);
int     dl_var_init(int arg);
// Applies one data-link record; 2 done, 3 failed.
uint8_t dl_config(const uint8_t* record, uint16_t size);
uint8_t dl_init_flag_value(void);
// Most timer cells one record makes the data link and management take.
uint32_t dl_timer_cell_need(const uint8_t* record, uint16_t size);

} // extern "C"
