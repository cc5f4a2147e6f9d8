// ETSI error handler (ETS 300 102-1 5.8: handling of error conditions).
#include "stack/ns/europe/ets_err.h"

#include "stack/l4intf/l4i_log.h"
#include "stack/ns/europe/ets_tables.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_core.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

constexpr uint8_t RC = NS_MT_REL_COMP;
constexpr uint8_t REL = NS_MT_RELEASE;

// Causes as (class, value).
constexpr uint8_t C81[2]  = {5, 1};    // invalid call reference
constexpr uint8_t C101[2] = {6, 5};    // message not compatible with call state
constexpr uint8_t C111[2] = {6, 15};   // protocol error, unspecified
constexpr uint8_t C98[2]  = {6, 2};    // message not compatible / not implemented
constexpr uint8_t C99[2]  = {6, 3};    // element non-existent or not implemented
constexpr uint8_t C96[2]  = {6, 0};    // mandatory element missing
constexpr uint8_t C100[2] = {6, 4};    // invalid element contents
constexpr uint8_t C43[2]  = {2, 11};   // access information discarded
constexpr uint8_t C88[2]  = {5, 8};    // incompatible destination

void release(uint8_t type, const uint8_t (&c)[2], uint8_t diag) { send_release(type, c[0], c[1], diag); }
void status(const uint8_t (&c)[2], uint8_t diag) { send_state(c[0], c[1], diag); }

void keep_disconnect_error(uint8_t letter)
{
    if (p_call) p_call->work_b[NS_WB_DISC_ERROR] = letter;
}

} // namespace

extern "C" {

uint8_t ets_errh_dl_rules(const ns_errh_pick* pick)
{
    const uint8_t m = spdu_id;
    const uint8_t v = pick->value;
    switch (pick->letter) {
    case '1': case '2': case '6': case 'A': case 'B': case 'O': case 'S': case 'Y': case 'Z':
        return RES_CONSUMED;
    case '5': case 'R':
        return RES_PASS_ON;
    case 'C': case 'E':
        if (m == RC) return RES_CONSUMED;
        if (m == NS_MT_STATUS) {
            if (i_call_state[0].call_state_value != 0) release(RC, C101, 0);
            return RES_CONSUMED;
        }
        release(RC, C81, 0);
        return RES_CONSUMED;
    case 'D':
        return m == NS_MT_SETUP ? RES_CONSUMED : RES_PASS_ON;
    case 'F':
        if (m != NS_MT_SETUP && m != NS_MT_RESUME) release(RC, C81, 0);
        return RES_CONSUMED;
    case 'J':
        if (m == NS_MT_RESTART || m == NS_MT_RESTART_ACK || m == NS_MT_STATUS) return RES_PASS_ON;
        if (m == NS_MT_SETUP) ns_fatal_error_flag = 1;
        status(C81, 0);
        return RES_CONSUMED;
    case 'M': case 'N':
        if (m == NS_MT_USER_INFO) return RES_CONSUMED;
        if (m == REL) {
            release(RC, C111, 0);
            return RES_CONSUMED;
        }
        if (m == RC) {
            if (p_call) {
                ns_stop_all_timers();
                call_clear();
            }
            return RES_CONSUMED;
        }
        status(C98, m);
        return RES_CONSUMED;
    case 'P': case 'V':
        if (m == NS_MT_DISCONNECT) {
            release(REL, C99, v);
            return RES_CONSUMED;
        }
        if (m == REL) {
            release(RC, C99, v);
            return RES_CONSUMED;
        }
        if (m == RC) return RES_PASS_ON;
        status(C99, v);
        return RES_PASS_ON;
    case 'Q':
        if (m == NS_MT_SETUP || m == REL) {
            release(RC, C96, v);
            return RES_CONSUMED;
        }
        if (m == NS_MT_DISCONNECT) {
            ns_errh_default_cause();
            keep_disconnect_error('Q');
            return RES_PASS_ON;
        }
        if (m == RC) {
            ns_errh_default_cause();
            return RES_PASS_ON;
        }
        status(C96, v);
        return RES_CONSUMED;
    case 'T': case 'W':
        if (m == NS_MT_SETUP || m == REL) {
            release(RC, C100, v);
            return RES_CONSUMED;
        }
        if (m == NS_MT_DISCONNECT) {
            if (is_ie_i(0, NS_IE_CAUSE) == 7) {
                ns_errh_default_cause();
                keep_disconnect_error(pick->letter);
            }
            return RES_PASS_ON;
        }
        if (m == RC) {
            ns_errh_default_cause();
            return RES_PASS_ON;
        }
        status(C100, v);
        return RES_CONSUMED;
    case 'U':
        if (v == 0x71 || v == 0x7C || v == NS_IE_HLC || v == NS_IE_UUI) status(C43, v);
        else status(C100, v);
        return RES_PASS_ON;
    case 'X':
        if (v == NS_IE_HLC && bc_teleservice_compatibility == RES_FAILED) {
            release(RC, C88, NS_IE_HLC);
            return RES_CONSUMED;
        }
        status(C100, v);
        return RES_PASS_ON;
    default:
        // A letter these rules do not name cannot be the peer's doing alone;
        // the message is dropped rather than the daemon stopped.
        log(1, "ns ets: no rule for error '%c' on message 0x%02x, dropped\n", pick->letter, m);
        return RES_CONSUMED;
    }
}

static const uint8_t ETS_CLEARING_PRIMS[] = {'A', 'I', 0};

const ns_errh_variant ETS_ERRH = {"ets", NS_ERRH_PICK_ETS, ETS_CLEARING_PRIMS, 1, ets_errh_dl_rules};

uint8_t ets_error_handler(void) { return ns_errh_run(&ETS_ERRH); }

} // extern "C"
