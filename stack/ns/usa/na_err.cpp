// National ISDN-2 and DMS-100 error handlers: the shared frame with their
// own choice of the deciding record and their answers to a faulty message
// from the network; a letter they do not treat otherwise is answered as
// the ETSI handler answers it.
#include "stack/l4intf/l4i_log.h"
#include "stack/ns/europe/ets_err.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_core.h"
#include "stack/ns/ns_inst.h"
#include "stack/ns/usa/na_csc.h"
#include "stack/services/entity.h"

namespace {

constexpr uint8_t RC = NS_MT_REL_COMP;
constexpr uint8_t REL = NS_MT_RELEASE;
constexpr uint8_t PASS = RES_PASS_ON, STOP = RES_CONSUMED;

bool bri() { return p_nsna && p_nsna->itf == NS_BRI; }
bool has_cause() { return is_ie_i(0, NS_IE_CAUSE) == 6; }

void keep_disconnect_error(uint8_t letter)
{
    if (p_call) p_call->work_b[NS_WB_DISC_ERROR] = letter;
}

// DISCONNECT with a mandatory element missing: the letter is kept for the
// clearing only when the message brought no cause of its own.
uint8_t disconnect_q()
{
    if (!has_cause()) keep_disconnect_error('Q');
    ns_errh_default_cause();
    return PASS;
}

// HOLD REJECT, RETRIEVE REJECT and RELEASE COMPLETE with a bad mandatory
// element end the call as a RELEASE COMPLETE does.
bool reject_as_rel_comp(uint8_t m)
{
    if (m != NA_MT_HOLD_REJ && m != NA_MT_RETRIEVE_REJ && m != RC) return false;
    ns_errh_default_cause();
    event_id_ns = 's';
    return true;
}

uint8_t common_u_x(const ns_errh_pick* pick, uint8_t m)
{
    const uint8_t v = pick->value;
    if (pick->letter == 'X' && !bri() && m == NS_MT_SETUP && v == NS_IE_CALLED_NB) {
        send_release(RC, 6, 4, NS_IE_CALLED_NB);
        return STOP;
    }
    send_state(6, 4, v);
    return PASS;
}

// The call state of a received STATUS, read from its octets: the octet
// two places after the first 0x14 past the message type; 255 when none.
uint8_t raw_call_state()
{
    if (!p_spdu || !p_spdu_end || p_spdu_end - p_spdu < 3) return 255;
    const uint8_t* p = p_spdu + 2 + (p_spdu[1] & 0x0F);
    for (; p + 2 < p_spdu_end; ++p)
        if (*p == NS_IE_CALL_STATE) return p[2];
    return 255;
}

} // namespace

extern "C" {

uint8_t ni2_errh_dl_rules(const ns_errh_pick* pick)
{
    const uint8_t m = spdu_id;
    const uint8_t v = pick->value;
    switch (pick->letter) {
    case '5':
        return PASS;
    case '6':
        return m == NS_MT_INFORMATION ? PASS : STOP;
    case 'E':
        if (m == NS_MT_STATUS) return PASS;
        [[fallthrough]];
    case 'C':
        if (m == NS_MT_RESTART || m == RC) return STOP;
        if (m == NS_MT_STATUS_ENQ) send_state(1, 14, 0);
        else send_release(RC, 5, 1, 0);
        return STOP;
    case 'F':
        return STOP;
    case 'J':
        return m == NS_MT_RESTART || m == NS_MT_RESTART_ACK || m == NS_MT_STATUS ? PASS : STOP;
    case 'M':
        send_state(6, 1, m);
        return STOP;
    case 'N':
        if (i_call_ref_lgth == 0 && m != NS_MT_INFORMATION) return STOP;
        if (m == REL) {
            send_release(RC, 6, 15, 0);
            return STOP;
        }
        if (m == RC) return PASS;
        send_state(6, 5, 0);
        return STOP;
    case 'P': case 'V':
        if (bri() || m == NS_MT_STATUS) return PASS;
        return ets_errh_dl_rules(pick);
    case 'Q':
        if (m == NS_MT_DISCONNECT) return disconnect_q();
        return ets_errh_dl_rules(pick);
    case 'T': case 'W':
        if (reject_as_rel_comp(m)) return PASS;
        return ets_errh_dl_rules(pick);
    case 'U':
        send_state(6, 4, v);
        return PASS;
    case 'X':
        return common_u_x(pick, m);
    default:
        return ets_errh_dl_rules(pick);
    }
}

uint8_t dms_errh_dl_rules(const ns_errh_pick* pick)
{
    const uint8_t m = spdu_id;
    const uint8_t v = pick->value;
    switch (pick->letter) {
    case '5': case 'P':
        if (m == NS_MT_SETUP && !bri() && v == NS_IE_CAUSE) return STOP;
        if (m == NS_MT_DISCONNECT || m == REL || m == RC) return PASS;
        send_state(6, 3, v);
        return PASS;
    case '6':
        return m == NS_MT_INFORMATION ? PASS : STOP;
    case 'C':
        if (m == RC || m == NS_MT_STATUS) return STOP;
        if (m == NS_MT_STATUS_ENQ && !bri()) send_state(1, 14, 0);
        else send_release(RC, 5, 1, 0);
        return STOP;
    case 'E':
        if (m == NS_MT_STATUS) {
            uint8_t s = raw_call_state();
            if (s != 0 && s != 255) send_release(RC, 6, 5, NS_MT_STATUS);
        }
        return STOP;
    case 'F':
        if (m != NS_MT_SETUP) send_release(RC, 5, 1, 0);
        return STOP;
    case 'J':
        if (m == NS_MT_RESTART || m == NS_MT_RESTART_ACK) return PASS;
        if (m == NS_MT_SETUP && !bri()) return STOP;
        send_state(5, 1, 0);
        return STOP;
    case 'M':
        send_state(6, 1, m);
        return STOP;
    case 'N':
        if (i_call_ref_lgth == 0 && m != NS_MT_INFORMATION) return STOP;
        if (m == REL) {
            send_release(RC, 6, 15, 0);
        } else if (m == RC) {
            if (p_call) call_clear();
        } else if (bri()) {
            send_release(REL, 6, 5, m);
        } else {
            send_state(6, 5, m);
        }
        return STOP;
    case 'Q':
        switch (m) {
        case NS_MT_CALL_PROC:
            if (p_call && p_call->state == 1) send_state(6, 0, v);
            else send_state(6, 5, m);
            return STOP;
        case NS_MT_PROGRESS: case NS_MT_RESTART: case NS_MT_NOTIFY:
            return STOP;
        case NS_MT_DISCONNECT:
            return disconnect_q();
        case RC:
            return ets_errh_dl_rules(pick);
        case NS_MT_STATUS:
            if (!bri()) {
                send_state(6, 0, v);
                return STOP;
            }
            break;
        default:
            break;
        }
        if (v == NS_IE_CHAN_ID && p_call && p_call->state == 6) return PASS;
        send_release(RC, 6, 0, v);
        return STOP;
    case 'T': case 'W':
        switch (m) {
        case NS_MT_PROGRESS: case NS_MT_RESTART: case NS_MT_NOTIFY:
            return STOP;
        case NS_MT_SETUP: case REL: case NS_MT_DISCONNECT:
            return ets_errh_dl_rules(pick);
        default:
            break;
        }
        if (reject_as_rel_comp(m)) return PASS;
        if (bri()) send_release(REL, 6, 4, v);
        else send_state(6, 4, v);
        return STOP;
    case 'R': case 'V':
        return PASS;
    case 'U':
        send_state(6, 4, v);
        return PASS;
    case 'X':
        return common_u_x(pick, m);
    default:
        return ets_errh_dl_rules(pick);
    }
}

static const uint8_t NA_CLEARING_PRIMS[] = {'A', 'r', 0};

const ns_errh_variant NI2_ERRH = {"ni2", NS_ERRH_PICK_NI2, NA_CLEARING_PRIMS, 1, ni2_errh_dl_rules};
const ns_errh_variant DMS_ERRH = {"dms", NS_ERRH_PICK_DMS, NA_CLEARING_PRIMS, 1, dms_errh_dl_rules};

uint8_t ni2_error_handler(void) { return ns_errh_run(&NI2_ERRH); }
uint8_t dms_error_handler(void) { return ns_errh_run(&DMS_ERRH); }

} // extern "C"
