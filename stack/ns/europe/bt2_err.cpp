// BT ISDN2 error handler: the shared frame, the last fatal record decides,
// and the BT ISDN2 answers to a faulty message from the network.
#include "stack/l4intf/l4i_log.h"
#include "stack/ns/europe/bt2_csc.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_core.h"
#include "stack/ns/ns_errh.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

constexpr uint8_t RC = NS_MT_REL_COMP;
constexpr uint8_t REL = NS_MT_RELEASE;
constexpr uint8_t DISC = NS_MT_DISCONNECT;

bool has_cause() { return is_ie_i(0, NS_IE_CAUSE) == 6; }
const uint8_t* diag_of(const uint8_t& d) { return d ? &d : nullptr; }

// SETUP and RELEASE are refused, DISCONNECT and RELEASE COMPLETE go on
// with a cause, anything else is answered with STATUS.
uint8_t content_error(uint8_t m, uint8_t value, uint8_t diag)
{
    if (m == NS_MT_SETUP || m == REL) {
        send_release(RC, 6, value, diag);
        return RES_CONSUMED;
    }
    if (m == DISC || m == RC) {
        if (!has_cause()) set_i_cause(1, 0, diag_of(diag));
        return RES_PASS_ON;
    }
    send_state(6, value, diag);
    return RES_CONSUMED;
}

uint8_t dl_rules(const ns_errh_pick* pick)
{
    const uint8_t m = spdu_id;
    const uint8_t v = pick->value;
    switch (pick->letter) {
    case '1': case '2': case '6': case 'A': case 'B': case 'J': case 'O': case 'Y': case 'Z': case 'F':
        return RES_CONSUMED;
    case '5': case 'R':
        return RES_PASS_ON;
    case 'D':
        return m == NS_MT_SETUP ? RES_CONSUMED : RES_PASS_ON;
    case 'C':
        if (m == REL) send_release(RC, 5, 1, v);
        else if (m != RC) send_release(REL, 5, 1, v);
        return RES_CONSUMED;
    case 'E':
        if (is_ie_i(0, NS_IE_CALL_STATE) == 6 && i_call_state[0].call_state_value != 0) {
            send_release(RC, 6, 5, 0);
            return RES_CONSUMED;
        }
        return RES_PASS_ON;
    case 'M': case 'N':
        if (m == REL) {
            send_release(RC, 6, 15, v);
        } else if (m == RC) {
            if (p_call) call_clear();
        } else {
            send_state(6, 2, 0);
        }
        return RES_CONSUMED;
    case 'P':
        if (m != DISC && m != REL && m != RC) send_state(6, 3, v);
        return RES_PASS_ON;
    case 'Q':
        return content_error(m, 0, v);
    case 'S': case 'T': case 'W':
        return content_error(m, 4, v);
    case 'U':
        if (v == 0x71) send_state(2, 11, v);
        else send_state(6, 4, v);
        return RES_PASS_ON;
    case 'V':
        send_state(6, 3, v);
        return RES_PASS_ON;
    case 'X':
        send_state(6, 4, v);
        return RES_PASS_ON;
    default:
        // A letter these rules do not name cannot be the peer's doing alone;
        // the message is dropped rather than the daemon stopped.
        log(1, "ns bt2: no rule for error '%c' on message 0x%02x, dropped\n", pick->letter, m);
        return RES_CONSUMED;
    }
}

const uint8_t CLEARING_PRIMS[] = {'A', 'I', 0};

const ns_errh_variant ERRH = {"bt2", NS_ERRH_PICK_LAST_FATAL, CLEARING_PRIMS, 0, dl_rules};

} // namespace

extern "C" {

uint8_t bt2_error_handler(void) { return ns_errh_run(&ERRH); }

} // extern "C"
