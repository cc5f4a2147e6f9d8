// AT&T 5ESS error handler: the shared frame, the 5ESS choice of the
// deciding record and its answers to a faulty message from the network.
#include "stack/l4intf/l4i_log.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_core.h"
#include "stack/ns/ns_errh.h"
#include "stack/ns/ns_inst.h"
#include "stack/ns/usa/at5_csc.h"
#include "stack/services/entity.h"

namespace {

constexpr uint8_t RC = NS_MT_REL_COMP;
constexpr uint8_t REL = NS_MT_RELEASE;

void status(uint8_t cls, uint8_t value, uint8_t diag) { send_state(cls, value, diag); }

uint8_t dl_rules(const ns_errh_pick* pick)
{
    const uint8_t m = spdu_id;
    const uint8_t v = pick->value;
    switch (pick->letter) {
    case '1': case '2': case 'A': case 'M': case 'O': case 'Y': case 'Z':
        return RES_CONSUMED;
    case 'B': case '5': case 'P': case 'R': case 'V':
        return RES_PASS_ON;
    case '6':
        return m == NS_MT_INFORMATION ? RES_PASS_ON : RES_CONSUMED;
    case 'C': case 'E':
        if (m == RC) return RES_CONSUMED;
        if (m == REL) send_release(RC, 5, 1, 0);
        else if (m == NS_MT_STATUS_ENQ) {
            reset_ie_i(0);
            set_i_cause(5, 1, nullptr);
            set_i_state(0);
            ns_snd_da(NS_MT_STATUS, 0);
        } else {
            send_release(REL, 5, 1, 0);
        }
        return RES_CONSUMED;
    case 'F':
        if (m == NS_MT_SETUP) send_release(RC, 5, 1, 0);
        return RES_CONSUMED;
    case 'N':
        status(6, 2, v);
        return RES_CONSUMED;
    case 'Q':
        if (m == NS_MT_SETUP) {
            send_release(RC, 6, 0, v);
            return RES_CONSUMED;
        }
        if (m == REL) return RES_CONSUMED;
        if (m == RC) {
            ns_errh_default_cause();
            return RES_PASS_ON;
        }
        status(6, 0, v);
        return RES_CONSUMED;
    case 'S': case 'T': case 'W':
        if (m == NS_MT_SETUP || m == REL) {
            send_release(RC, 6, 4, v);
            return RES_CONSUMED;
        }
        if (m == NS_MT_DISCONNECT) {
            set_i_cause(6, 4, &v);
            ns_snd_da(REL, 0);
            spdu_id = m;   // the DISCONNECT goes on to the state machine
            reset_ie_i(0);
            set_i_cause(1, 15, nullptr);
            return RES_PASS_ON;
        }
        if (m == RC) {
            ns_errh_default_cause();
            return RES_PASS_ON;
        }
        if (m == AT5_MT_MAN_INFO) {
            send_mim('9');
            return RES_CONSUMED;
        }
        status(6, 4, v);
        return RES_CONSUMED;
    case 'U': case 'X':
        if (m != RC) status(6, 4, v);
        return RES_PASS_ON;
    default:
        // A letter these rules do not name cannot be the peer's doing alone;
        // the message is dropped rather than the daemon stopped.
        log(1, "ns at5: no rule for error '%c' on message 0x%02x, dropped\n", pick->letter, m);
        return RES_CONSUMED;
    }
}

const uint8_t CLEARING_PRIMS[] = {'A', 0};

const ns_errh_variant ERRH = {"at5", NS_ERRH_PICK_AT5, CLEARING_PRIMS, 0, dl_rules};

} // namespace

extern "C" {

uint8_t at5_error_handler(void) { return ns_errh_run(&ERRH); }

} // extern "C"
