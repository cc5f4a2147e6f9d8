// ETSI conditional elements: whether a 'C' row of a message list is
// mandatory, optional or excluded in the current call and event.
#include "stack/ns/europe/ets_tables.h"
#include "stack/ns/ns_cond_rules.h"

using namespace ns_cond;

namespace {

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

} // namespace

extern "C" uint8_t ets_ie_type_eval(uint8_t msg_type, uint8_t ie_id) {
    switch (msg_type) {
    case 0x01: case 0x03: case 0x07: case 0x45:   // ALERTING, PROGRESS, CONNECT, DISCONNECT
        return user_user();
    case 0x02:                                     // CALL PROCEEDING
        return state_1_or_6() && from_data_link() ? NS_MAND : NS_OPT;
    case 0x46: case 0x4E:                          // RESTART, RESTART ACKNOWLEDGE
        if (from_data_link() && decoding()) {
            // A message without a restart indicator: its own row reports it.
            return received_restart_class() == 0 ? NS_MAND : NS_OPT;
        }
        return restart_channel();
    case 0x4D: case 0x5A:                          // RELEASE, RELEASE COMPLETE
        if (ie_id == 0x08) return clearing_cause();
        if (ie_id == 0x7E) return first_clearing() && wa(WA_USER_TO_USER) == 1 ? NS_OPT : NS_EXCL;
        return user_user();
    default:
        no_case("ets_ie_type_eval");
    }
}
