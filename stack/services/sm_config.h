// Hand-over of the configuration records to system management.
//
// The daemon shell reads one configuration file per ISDN interface and
// builds, per interface, four records in the fixed layouts of the
// configuration reader: call control (528 bytes), network signalling
// (280), data link (160) and physical layer (40). It then builds the
// configuration table below and stores it in p_config and pp_config
// (defined here by the runtime; the shell assigns them, it does not define
// them) BEFORE calling initQuenta(). The table and the records must live for
// the whole run: system management reads them at the first scheduler turn
// and again for every SM_INFO_RQ that asks for a record.
//
// What the shell provides:
//   - the records, in their fixed layouts (the shell owns those layouts);
//   - the table: per interface the rows
//       {'C', cc record, 528, 0, 0} {'M', ns record, 280, 0, 0}
//       {'m', dl record, 160, 0, 0} {'P', ph record, 40, 0, 0}
//     interfaces in table order, ended by {ENT_NIL, nullptr, 0, 0, 0};
//   - p_config = pp_config = the table.
//
// What system management does with it (first message that reaches 'z',
// normally the start message of initQuenta): for each row whose entity is
// registered, copy the record into a fresh buffer (size must fit a
// buffer's data area) and send CONFIG_RQ ('C') from 'z' with nai, sapi,
// conn_id 255; a row with wait 1 holds the rest of the table back until
// that entity answers CONFIG_CO. Every CONFIG_CO whose data byte 0 is not 2
// ends the daemon through fail(), naming the entity and its failure code.
// A 'P' row must not ask to wait: the physical layer does not confirm.
#pragma once

#include <cstdint>

#include "message.h"

extern "C" {

constexpr uint16_t CC_CONFIG_SIZE = 528;
constexpr uint16_t NS_CONFIG_SIZE = 280;
constexpr uint16_t DL_CONFIG_SIZE = 160;
constexpr uint16_t PH_CONFIG_SIZE = 40;

struct config_descriptor {
    uint8_t        entity_id;   // receiving entity; ENT_NIL ends the table
    const uint8_t* p_record;    // the record (not copied by the shell)
    uint16_t       size;        // record size in bytes
    uint32_t       word;        // 0
    uint8_t        wait;        // 1 = wait for this entity's CONFIG_CO
};

// Set by the shell before initQuenta(); null means an empty table.
extern const config_descriptor* p_config;
extern const config_descriptor* pp_config;

// CONFIG_CO ('c') answer: data bytes 0-2 of the message's data (inline, or
// of the attached buffer when the record comes back in it).
constexpr uint8_t CONFIG_CO_RESULT = 0;   // RES_DONE (2) or RES_FAILED (3)
constexpr uint8_t CONFIG_CO_CODE   = 1;   // failure code of the layer
constexpr uint8_t CONFIG_CO_ENTITY = 2;   // answering entity_id

// Turns a received CONFIG_RQ (or any message) into a CONFIG_CO to 'z' and
// queues it: from = `entity`, to 'z', code 'c', nai/sapi/conn_id 255.
// An attached buffer is released and the three bytes are sent inline.
void sm_send_config_co(message* m, uint8_t entity, uint8_t result, uint8_t failure_code);

} // extern "C"
