// What the conditional-element evaluators read, and the rules several
// variants share. Internal to the evaluators.
#pragma once

#include <cstdint>

#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace ns_cond {

constexpr uint8_t WA_FIRST_CLEARING = 3;
constexpr uint8_t WA_USER_TO_USER   = 5;
constexpr uint8_t WA_CHAN_SELECTION = 8;
constexpr uint8_t WB_KEYPAD_IN_SETUP = 0;
constexpr uint8_t WB_TRANSFER_CAP   = 1;

inline bool call() { return ns_call_current() != 0; }
inline uint8_t state() { return ns_call_state(); }
inline bool state_1_or_6() { return call() && (state() == 1 || state() == 6); }
inline uint8_t wa(uint8_t i) { return ns_call_work_a()[i]; }
inline uint8_t wb(uint8_t i) { return ns_call_work_b()[i]; }
inline bool first_clearing() { return call() && wa(WA_FIRST_CLEARING) == 1; }
inline bool from_data_link() { return i_entity_origination == ENT_DL_D || i_entity_origination == ENT_DL; }
inline bool encoding() { return direction == NS_DIR_SPDU_ENC; }
inline bool decoding() { return direction == NS_DIR_SPDU_DEC; }
inline bool pri() { return ns_na_interface_type() == NS_PRI; }
inline bool bri() { return !pri(); }
inline bool registered(uint8_t cs, uint8_t id) { return is_ie_i(cs, id) == 6; }

// 'M' when a call exists in state 1 or 6, else 'O'.
inline uint8_t first_response() { return state_1_or_6() ? NS_MAND : NS_OPT; }
// 'M' when no call exists or this is the first clearing message.
inline uint8_t clearing_cause() { return !call() || wa(WA_FIRST_CLEARING) == 1 ? NS_MAND : NS_OPT; }
// RESTART (ACKNOWLEDGE) being sent: channels named only for class 0.
inline uint8_t restart_channel() { return i_restart_ind[0].restart_class == 0 ? NS_MAND : NS_EXCL; }

[[noreturn]] inline uint8_t no_case(const char* who) { trap(314, who); }

} // namespace ns_cond
