// Primitive (SSDU) engine: the body of a primitive between call control and
// network signalling, read into and written from the element instances.
//
// Body: one offset octet per in-use element row (0 = absent), then from the
// offset equal to the row count the instances, each on a multiple of 4:
// a chain octet (offset of the next instance, 0 for the last) and the
// element's values in its primitive program's order.
//
// The caller sets p_ssdu to the body and p_ssdu_end to the end of the body
// received (r_ssdu reads nothing at or past it) or of the space available
// (s_ssdu writes nothing at or past it); p_ssdu_buffer, when not null, gets
// the encoded length as its data size.
#pragma once

#include <cstdint>

#include "stack/ns/ns_tables.h"

extern "C" {

extern uint8_t* p_ssdu;
extern uint8_t* p_ssdu_end;
extern uint8_t* p_ssdu_val;
extern buffer*  p_ssdu_buffer;
extern uint8_t  nb_ie_model;
extern uint8_t  ssdu_ie_codeset_old;
extern uint8_t  ssdu_ie_id_old;

uint8_t r_ssdu(void);                              // 2, or 3 with errors recorded
uint8_t s_ssdu(uint8_t code, uint16_t* lgth);      // 2 or 3
uint8_t r_exec_ssdu_ie(const ns_instr* prog);
uint8_t s_exec_ssdu_ie(const ns_instr* prog);
void    assignment(void* address, uint32_t value);

} // extern "C"
