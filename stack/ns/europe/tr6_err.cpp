// 1TR6 error handler: the shared frame, the last fatal record decides,
// and the 1TR6 answers (national cause coding) to a faulty message from
// the network.
#include "stack/l4intf/l4i_log.h"
#include "stack/ns/europe/tr6_csc.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_core.h"
#include "stack/ns/ns_errh.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

constexpr uint8_t RC = NS_MT_REL_COMP;
constexpr uint8_t REL = NS_MT_RELEASE;
constexpr uint8_t DISC = NS_MT_DISCONNECT;

// On the broadcast data link (CES 0).
bool broadcast()
{
    return ns_processing_broadcast || (p_rcv_msg_ns && p_rcv_msg_ns->conn_id == 0);
}

// A faulty mandatory element of SETUP or RELEASE: DISCONNECT with cause
// 0x3E goes out as it is, and a call of the message is given up.
void disconnect_and_clear()
{
    reset_ie_i(0);
    set_i_cause(3, 14, nullptr);
    ns_snd_da(DISC, 0);
    if (p_call) {
        ns_snd_cc(NS_CLEAR_CO);
        call_clear();
    }
}

uint8_t dl_rules(const ns_errh_pick* pick)
{
    const uint8_t m = spdu_id;
    switch (pick->letter) {
    case '1': case '2': case '6': case 'A': case 'B': case 'F': case 'M': case 'O': case 'Y': case 'Z':
        return RES_CONSUMED;
    case '5': case 'P': case 'R': case 'U': case 'V': case 'X':
        return RES_PASS_ON;
    case 'D':
        return m == NS_MT_SETUP ? RES_CONSUMED : RES_PASS_ON;
    case 'C': case 'E':
        if (m == REL) send_release(RC, 0, 1, 0);
        else if (m != RC) send_release(REL, 0, 1, 0);
        return RES_CONSUMED;
    case 'J':
        if (m != NS_MT_SETUP && m != REL && broadcast()) return RES_CONSUMED;
        return RES_PASS_ON;
    case 'N':
        if (m == NS_MT_SETUP) send_release(REL, 3, 11, 0);
        return RES_CONSUMED;
    case 'Q':
        if (m == DISC || m == RC) return RES_PASS_ON;
        send_release(REL, 3, 14, 0);
        return RES_CONSUMED;
    case 'S': case 'T': case 'W':
        // Called party status (codeset 6) of an ALERTING, the service
        // indicator of a SETUP.
        if (m == NS_MT_ALERTING && pick->value == 0x07 && pick->second == 6) return RES_PASS_ON;
        if (m == NS_MT_SETUP && pick->value == 0x01) return RES_CONSUMED;
        if (m == NS_MT_SETUP || m == REL) disconnect_and_clear();
        else send_release(REL, 3, 14, 0);
        return RES_CONSUMED;
    default:
        // A letter these rules do not name cannot be the peer's doing alone;
        // the message is dropped rather than the daemon stopped.
        log(1, "ns tr6: no rule for error '%c' on message 0x%02x, dropped\n", pick->letter, m);
        return RES_CONSUMED;
    }
}

const ns_errh_variant ERRH = {"tr6", NS_ERRH_PICK_LAST_FATAL, nullptr, 1, dl_rules};

} // namespace

extern "C" {

// CONN_RQ and RESUME_RQ refused: their call is cleared, except that a
// CONN_RQ or RESUME_RQ unexpected in the active state puts the call back
// to state 1.
uint8_t tr6_error_handler(void)
{
    if (nb_error == 0) return RES_PASS_ON;
    if (nb_error > NS_ERROR_STACK_SIZE) nb_error = NS_ERROR_STACK_SIZE;
    const uint8_t from = p_rcv_msg_ns ? p_rcv_msg_ns->from : 0;
    const uint8_t prim = ssdu_id;
    const uint8_t letter = error_stack[ns_errh_choose(NS_ERRH_PICK_LAST_FATAL)].code;
    const uint8_t r = ns_errh_run(&ERRH);
    if (from == ENT_CC && (prim == 'A' || prim == 'I') && p_call) {
        if (p_call->state == NS_CALL_ACTIVE && letter == 'f') ns_set_state(1);
        else call_clear();
    }
    return r;
}

} // extern "C"
