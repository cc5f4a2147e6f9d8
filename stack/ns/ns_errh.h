// The frame every variant's error handler shares: pick the one recorded
// error that decides, then answer it by the sender of the event: call
// control gets an error report, management gets its message back, and a
// message from the network goes to the variant's per-letter rules.
#pragma once

#include <cstdint>

#include "stack/ns/ns_err.h"

extern "C" {

// How a variant picks the deciding record out of the error stack.
enum ns_errh_chooser : uint8_t {
    NS_ERRH_PICK_ETS = 0,        // ETSI, VN6, Hong Kong
    NS_ERRH_PICK_NTT = 1,        // as ETSI, '6' skipped on INFORMATION
    NS_ERRH_PICK_NI2 = 2,        // as NTT, 'J' also skipped on STATUS ENQUIRY
    NS_ERRH_PICK_DMS = 3,        // as NTT, 'J' skipped on RESTART (ACK) only
    NS_ERRH_PICK_AT5 = 4,        // '6' as NTT, every other record by severity
    NS_ERRH_PICK_AU1 = 5,        // from the last record down, 'J' as ETSI
    NS_ERRH_PICK_LAST_FATAL = 6, // BT ISDN2, 1TR6, VN3
};

struct ns_errh_pick {
    uint8_t letter;
    uint8_t value;
    uint8_t second;      // the record's diagnostic octet (codeset or position)
    uint8_t category;
};

// Per-letter rules for a message from the network: 4 consumed, 5 pass on.
typedef uint8_t (*ns_errh_dl_rules)(const ns_errh_pick* pick);

struct ns_errh_variant {
    const char*      name;
    uint8_t          chooser;
    const uint8_t*   clearing_prims;   // 0-ended: primitives whose call is cleared
    uint8_t          management;       // 1: return management's message as '?'
    ns_errh_dl_rules dl_rules;
};

// Index of the deciding record (nb_error > 0), by the variant's rule.
uint8_t ns_errh_choose(uint8_t chooser);

// The whole frame: 5 when nothing was recorded, else 4 or the rules' result.
uint8_t ns_errh_run(const ns_errh_variant* v);

// When the received message has no cause element, the outgoing cause
// becomes #31 (normal, unspecified) without diagnostic.
void ns_errh_default_cause(void);

// Error letter of a primitive whose mandatory element is missing.
constexpr uint8_t NS_ERR_PRIM_IE_MISSING = 'c';

// Message types the handlers test.
constexpr uint8_t NS_MT_ALERTING       = 0x01;
constexpr uint8_t NS_MT_CALL_PROC      = 0x02;
constexpr uint8_t NS_MT_PROGRESS       = 0x03;
constexpr uint8_t NS_MT_SETUP          = 0x05;
constexpr uint8_t NS_MT_CONNECT        = 0x07;
constexpr uint8_t NS_MT_SETUP_ACK      = 0x0D;
constexpr uint8_t NS_MT_CONNECT_ACK    = 0x0F;
constexpr uint8_t NS_MT_USER_INFO      = 0x20;
constexpr uint8_t NS_MT_SUSPEND_REJ    = 0x21;
constexpr uint8_t NS_MT_RESUME_REJ     = 0x22;
constexpr uint8_t NS_MT_SUSPEND        = 0x25;
constexpr uint8_t NS_MT_RESUME         = 0x26;
constexpr uint8_t NS_MT_SUSPEND_ACK    = 0x2D;
constexpr uint8_t NS_MT_RESUME_ACK     = 0x2E;
constexpr uint8_t NS_MT_DISCONNECT     = 0x45;
constexpr uint8_t NS_MT_RESTART        = 0x46;
constexpr uint8_t NS_MT_RELEASE        = 0x4D;
constexpr uint8_t NS_MT_RESTART_ACK    = 0x4E;
constexpr uint8_t NS_MT_REL_COMP       = 0x5A;
constexpr uint8_t NS_MT_FACILITY       = 0x62;
constexpr uint8_t NS_MT_NOTIFY         = 0x6E;
constexpr uint8_t NS_MT_STATUS_ENQ     = 0x75;
constexpr uint8_t NS_MT_INFORMATION    = 0x7B;
constexpr uint8_t NS_MT_STATUS         = 0x7D;

// Element identifiers (codeset 0) the handlers and state machines test.
constexpr uint8_t NS_IE_CAUSE          = 0x08;
constexpr uint8_t NS_IE_CALL_STATE     = 0x14;
constexpr uint8_t NS_IE_CHAN_ID        = 0x18;
constexpr uint8_t NS_IE_FACILITY       = 0x1C;
constexpr uint8_t NS_IE_CALLED_NB      = 0x70;
constexpr uint8_t NS_IE_RESTART_IND    = 0x79;
constexpr uint8_t NS_IE_HLC            = 0x7D;
constexpr uint8_t NS_IE_UUI            = 0x7E;
constexpr uint8_t NS_IE_SENDING_COMPLETE = 0x21;   // codeset 15

} // extern "C"
