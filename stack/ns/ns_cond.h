// Conditional-element evaluators of the other variants (the ETSI member is
// ets_ie_type_eval, europe/ets_tables.h). Each answers 'M', 'O', 'X', or
// 'C' where the rules say so, for a message type and element identifier;
// a message type outside the member's cases is a table fault (trap 314).
// They read the current call, access, data link, registry and origin and
// change nothing; each variant binds its member into slot 0 of its
// <V>_UCHAR_FCT_2U_TAB.
#pragma once

#include <cstdint>

extern "C" {

uint8_t ntt_ie_type_eval(uint8_t msg_type, uint8_t ie_id);
uint8_t hkt_ie_type_eval(uint8_t msg_type, uint8_t ie_id);
uint8_t vn6_ie_type_eval(uint8_t msg_type, uint8_t ie_id);
uint8_t au1_ie_type_eval(uint8_t msg_type, uint8_t ie_id);
uint8_t ni2_ie_type_eval(uint8_t msg_type, uint8_t ie_id);
uint8_t dms_ie_type_eval(uint8_t msg_type, uint8_t ie_id);
uint8_t bt2_ie_type_eval(uint8_t msg_type, uint8_t ie_id);
uint8_t vn3_ie_type_eval(uint8_t msg_type, uint8_t ie_id);
uint8_t tr6_ie_type_eval(uint8_t msg_type, uint8_t ie_id);
uint8_t at5_ie_type_eval(uint8_t msg_type, uint8_t ie_id);

} // extern "C"
