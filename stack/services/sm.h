// System management, entity 'z' (entry sm).
//
// At start-up it hands every configuration record of the table (see
// sm_config.h) to the entity that consumes it; afterwards it relays pool
// congestion reports to the subscribed entities, relays interface and TEI
// events between the physical layer, data-link management and
// network-signalling management, and answers information requests.
#pragma once

#include <cstdint>

#include "message.h"

extern "C" {

// Message codes addressed to or sent by 'z'.
constexpr uint8_t SM_INFO_RQ       = 'H';
constexpr uint8_t SM_INFO_CO       = 'h';
constexpr uint8_t BUSY_RQ          = 'a';   // from the pools
constexpr uint8_t CLEAR_BUSY_RQ    = 'b';
constexpr uint8_t BUSY_IN          = 'A';   // to subscribed entities
constexpr uint8_t CLEAR_BUSY_IN    = 'B';
constexpr uint8_t CONFIG_RQ        = 'C';   // record in an attached buffer
constexpr uint8_t CONFIG_CO        = 'c';
constexpr uint8_t ERROR_REPORT_IN  = 'k';
constexpr uint8_t NA_READY_IN      = 'i';   // 'D': an interface's devices are open
constexpr uint8_t NA_DOWN_IN       = 'j';
constexpr uint8_t NA_ENABLE_RQ     = 'I';
constexpr uint8_t NA_DISABLE_RQ    = 'J';
constexpr uint8_t NON_AUTO_TEI_REQ = 'm';   // to 'z'
constexpr uint8_t NON_AUTO_TEI_RQ  = 'T';   // relayed to 'm'
constexpr uint8_t SM_REGISTER_RQ   = 'n';
constexpr uint8_t TEI_REPORT_IN    = 'o';
constexpr uint8_t TEI_REPORT_RELAY = 'O';
constexpr uint8_t TEI_REPORT_TO_NA = 'M';   // to the non-automatic TEI entity
constexpr uint8_t NON_AUTO_TEI_CO  = 'u';
constexpr uint8_t NON_AUTO_TEI_IN  = 'N';

// init states
constexpr uint8_t SM_STATE_INIT    = 0;
constexpr uint8_t SM_STATE_WAITING = 5;
constexpr uint8_t SM_STATE_READY   = 1;

constexpr uint8_t SM_INFO_SIZE = 60;   // i_service (44) + compile_param (16)

uint8_t sm(message* m);      // always disposes of m; returns 2
int     sm_var_init(int arg);

// State, for tests and diagnostics.
uint8_t sm_init_state(void);
uint8_t sm_awaited_entity(void);
uint8_t sm_non_automatic_tei_entity(void);

} // extern "C"
