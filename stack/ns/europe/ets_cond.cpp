// ETSI conditional elements: whether a 'C' row of a message list is
// mandatory, optional or excluded in the current call and event.
#include "stack/ns/europe/ets_tables.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

constexpr uint8_t WA_FIRST_CLEARING = 3;
constexpr uint8_t WA_USER_TO_USER = 5;

bool call() { return ns_call_current() != 0; }
uint8_t wa(uint8_t i) { return ns_call_work_a()[i]; }
bool from_data_link() { return i_entity_origination == ENT_DL_D || i_entity_origination == ENT_DL; }

uint8_t user_user() { return call() && wa(WA_USER_TO_USER) == 1 ? NS_OPT : NS_EXCL; }

// Restart class of the restart indicator of the received message: the first
// 0x79 from the message type on, its class two octets further. 255 when the
// message holds none.
uint8_t received_restart_class() {
    if (!p_spdu || !p_spdu_end) return 0xFF;
    const uint8_t* p = p_spdu + 2 + i_call_ref_lgth;
    for (; p + 2 < p_spdu_end; ++p)
        if (*p == 0x79) return p[2] & 7;
    return 0xFF;
}

uint8_t restart_channel() { return i_restart_ind[0].restart_class == 0 ? NS_MAND : NS_EXCL; }

} // namespace

extern "C" uint8_t ets_ie_type_eval(uint8_t msg_type, uint8_t ie_id) {
    switch (msg_type) {
    case 0x01: case 0x03: case 0x07: case 0x45:   // ALERTING, PROGRESS, CONNECT, DISCONNECT
        return user_user();
    case 0x02: {                                   // CALL PROCEEDING
        uint8_t st = call() ? ns_call_state() : 0xFF;
        return call() && (st == 1 || st == 6) && from_data_link() ? NS_MAND : NS_OPT;
    }
    case 0x46: case 0x4E:                          // RESTART, RESTART ACKNOWLEDGE
        if (from_data_link() && direction == NS_DIR_SPDU_DEC) {
            uint8_t cls = received_restart_class();
            // A message without a restart indicator: its own row reports it.
            return cls == 0 ? NS_MAND : NS_OPT;
        }
        return restart_channel();
    case 0x4D: case 0x5A:                          // RELEASE, RELEASE COMPLETE
        if (ie_id == 0x08) return !call() || wa(WA_FIRST_CLEARING) == 1 ? NS_MAND : NS_OPT;
        if (ie_id == 0x7E)
            return call() && wa(WA_FIRST_CLEARING) == 1 && wa(WA_USER_TO_USER) == 1 ? NS_OPT : NS_EXCL;
        return user_user();
    default:
        trap(314, "ets_ie_type_eval");
    }
}
