// Message codec: decodes a received message (SPDU) into element instances
// and encodes an outgoing one from them, driven by the variant tables.
//
// The per-event globals below are defined by the codec; the core sets the
// inputs (p_spdu, p_spdu_end, the current access, data link and call, the
// current tables) and resets the event state (ns_codec_reset_event) before
// each event. p_spdu_end bounds both directions: decoding reads the message
// up to it; encoding writes no octet at or past it (set it to the end of
// the buffer's data area before s_spdu).
#pragma once

#include <cstdint>

#include "stack/ns/ns_err.h"
#include "stack/ns/ns_inst.h"
#include "stack/ns/ns_tables.h"

extern "C" {

// Per-event state (defined by the codec).
extern uint8_t*  p_spdu;
extern uint8_t*  p_spdu_end;
extern uint8_t*  p_ie;
extern uint8_t*  p_ie_end;
extern uint8_t   spdu_id;
extern uint8_t   ssdu_id;
extern uint8_t   ie_id;
extern uint8_t   ie_codeset;
extern uint8_t   ie_instance;
extern uint8_t   event_id_ns;
extern uint8_t   drc;
extern uint8_t   direction;
extern uint8_t   i_ie_x;
extern uint16_t  i_ie_offset;
extern uint8_t   ie_end_found;
extern uint8_t   ie_optional_octet;
extern uint8_t   ie_if_flag;
extern uint8_t   ret_code_ns;
extern uint8_t   i_call_ref_lgth;
extern uint32_t  i_call_ref;
extern uint8_t   protocol_discr;
extern uint8_t*  p_ie_inst_area;   // instance area of the element being run

// Clears the codec's share of the per-event state: spdu_id and ssdu_id 255,
// the error count, the registry and the string store.
void ns_codec_reset_event(void);

uint8_t r_spdu(void);                                   // 2 or 3
uint8_t r_spdu_ie(const ns_ie_row* list, const ns_ie_so_row* so, uint8_t codeset);
uint8_t r_spdu_ie_so(const ns_ie_so_row* so, uint8_t id);
uint8_t r_spdu_ie_so_check_mandatory(const ns_ie_so_row* so);
uint8_t is_ie_comprehension_required(uint8_t id, uint8_t codeset);

uint8_t s_spdu(uint8_t type, uint16_t* lgth);           // 2, 3, or 77 unknown type
uint8_t s_spdu_ie(const ns_ie_row* list, const ns_ie_so_row* so);
uint8_t s_spdu_ie_so(const ns_ie_so_row* so);

} // extern "C"
