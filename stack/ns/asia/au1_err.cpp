// Australian error handler: the shared frame, the deciding record taken
// from the last down, and the answers to a faulty message from the
// network, which differ between basic and primary rate. Its STATUS
// reports the state the call would have after the faulty message.
#include <cstring>
#include <initializer_list>

#include "stack/l4intf/l4i_log.h"
#include "stack/ns/asia/au1_csc.h"
#include "stack/ns/europe/ets_err.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_core.h"
#include "stack/ns/ns_errh.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

constexpr uint8_t RC = NS_MT_REL_COMP;
constexpr uint8_t REL = NS_MT_RELEASE;
constexpr uint8_t DISC = NS_MT_DISCONNECT;
constexpr uint8_t STATUS = NS_MT_STATUS;
constexpr uint8_t PASS = RES_PASS_ON, STOP = RES_CONSUMED;
constexpr uint8_t IE_DISPLAY = 0x28, IE_PROGRESS = 0x1E;

bool bri() { return p_nsna && p_nsna->itf == NS_BRI; }
bool has_cause() { return is_ie_i(0, NS_IE_CAUSE) == 6; }
bool restart_msg(uint8_t m) { return m == NS_MT_RESTART || m == NS_MT_RESTART_ACK; }
bool one_of(uint8_t m, std::initializer_list<uint8_t> set)
{
    for (uint8_t s : set)
        if (s == m) return true;
    return false;
}

// The cause the received message brought is #30 (answer to STATUS ENQUIRY).
bool cause_30_received()
{
    return has_cause() && i_cause[0].cause_class == 1 && i_cause[0].cause_value == 14;
}

// The octet `offset` places after the first octet `id` past the message
// type of the received message; 255 when there is none.
uint8_t scan_received(uint8_t id, uint8_t offset)
{
    if (!p_spdu || !p_spdu_end || p_spdu_end - p_spdu < 3) return 255;
    const uint8_t* p = p_spdu + 2 + (p_spdu[1] & 0x0F);
    for (; p + offset < p_spdu_end; ++p)
        if (*p == id) return p[offset];
    return 255;
}

void keep_disconnect_error(uint8_t letter)
{
    if (p_call) p_call->work_b[NS_WB_DISC_ERROR] = letter;
}

void au_status(uint8_t cls, uint8_t value, uint8_t diag) { au1_send_state(spdu_id, cls, value, diag); }

void clear_call()
{
    if (p_call) call_clear();
}

uint8_t rules_m_n(uint8_t letter, uint8_t m, uint8_t v)
{
    if (restart_msg(m)) return STOP;
    if (m == REL) {
        send_release(RC, 6, 15, v);   // #111
    } else if (m == RC) {
        if (!bri()) au_status(6, 5, m);
        clear_call();
    } else if (letter == 'N') {
        au_status(6, 5, m);           // #101
    } else if (nb_status_sent == 0) {
        send_state(6, 1, m);          // #97
    }
    return STOP;
}

uint8_t rules_q(uint8_t m, uint8_t v)
{
    if (bri()) {
        if (m == NS_MT_SETUP || m == REL) {
            send_release(RC, 6, 0, v);
            return STOP;
        }
        if (m == DISC) {
            if (!has_cause()) keep_disconnect_error('Q');
            ns_errh_default_cause();
            return PASS;
        }
        if (m == RC) {
            ns_errh_default_cause();
            return PASS;
        }
        if (nb_status_sent == 0) send_state(6, 0, v);
        return STOP;
    }
    if (one_of(m, {NS_MT_ALERTING, NS_MT_CALL_PROC, NS_MT_CONNECT, NS_MT_SETUP_ACK, NS_MT_NOTIFY, STATUS})) {
        send_release(REL, 6, 0, v);
        return STOP;
    }
    if (m == NS_MT_PROGRESS || m == NS_MT_INFORMATION) {
        au_status(6, 0, v);
        return STOP;
    }
    if (m == NS_MT_SETUP || m == REL) {
        send_release(RC, 6, 0, v);
        return STOP;
    }
    if (m == DISC) {
        au_status(6, 0, v);
        return PASS;
    }
    return restart_msg(m) ? STOP : PASS;
}

uint8_t rules_s_w_bri(uint8_t letter, uint8_t m, uint8_t v)
{
    if (m == NS_MT_SETUP || m == REL) {
        send_release(RC, 6, 4, v);
        return STOP;
    }
    if (m == DISC) {
        if (!has_cause()) {
            ns_errh_default_cause();
            keep_disconnect_error(letter);
        }
        return PASS;
    }
    if (m == RC) {
        ns_errh_default_cause();
        return PASS;
    }
    if (nb_status_sent == 0) send_state(6, 4, v);
    return STOP;
}

// A restart class the network sent in a restart message whose element
// was faulty: 6 and 7 are taken and the message goes on.
uint8_t restart_class_rule()
{
    if (!p_rcv_msg_ns || p_rcv_msg_ns->from != ENT_DL_D) return STOP;
    const uint8_t o = scan_received(NS_IE_RESTART_IND, 2);
    if (o == 255) return STOP;
    const uint8_t cls = o & 7;
    if (cls == 0) return STOP;
    i_restart_ind[0].restart_class = cls;
    if (cls != 6 && cls != 7) return STOP;
    set_ie_i(0, NS_IE_RESTART_IND);
    return PASS;
}

uint8_t rules_s_w_pri(uint8_t m, uint8_t v)
{
    if (m == NS_MT_PROGRESS || m == DISC) {
        au_status(6, 4, v);
        return PASS;
    }
    if (m == NS_MT_SETUP || m == REL) {
        send_release(RC, 6, 4, v);
        return STOP;
    }
    if (restart_msg(m)) return restart_class_rule();
    if (m == NS_MT_INFORMATION && ie_id == IE_DISPLAY) {
        send_state(6, 4, v);
        return STOP;
    }
    if (one_of(m, {NS_MT_ALERTING, NS_MT_CALL_PROC, NS_MT_CONNECT, NS_MT_SETUP_ACK, NS_MT_NOTIFY, STATUS,
                   NS_MT_INFORMATION})) {
        send_release(REL, 6, 4, v);
        return STOP;
    }
    return PASS;
}

uint8_t rules_t_pri(uint8_t m, uint8_t v)
{
    if (one_of(m, {NS_MT_PROGRESS, NS_MT_SETUP_ACK, DISC, NS_MT_INFORMATION})) {
        au_status(5, 15, v);   // #95
        return PASS;
    }
    if (m == NS_MT_RESTART) return STOP;
    if (m == REL) {
        send_release(RC, 5, 15, v);
        return STOP;
    }
    au_status(6, 0, v);
    return PASS;
}

uint8_t rules_u(uint8_t m, uint8_t v)
{
    if (bri()) {
        if (m == STATUS && cause_30_received()) return PASS;
        if (v == 0x71) au_status(2, 11, v);   // #43
        else au_status(6, 4, v);
        return PASS;
    }
    if (!p_call) {
        send_release(RC, 5, 15, 0);
        return STOP;
    }
    // The cause octet (class and value, extension bit set) of a STATUS.
    if (m == STATUS && scan_received(NS_IE_CAUSE, 3) != 0x9E) {
        send_state(5, 15, 0);
        return PASS;
    }
    au1_send_state(m, 5, 15, 0);
    return PASS;
}

uint8_t rules_x(uint8_t m, uint8_t v)
{
    if (bri()) {
        if (m == REL || m == RC || (m == STATUS && cause_30_received())) return PASS;
        au_status(6, 4, v);
        return PASS;
    }
    auto status_or_release = [&](bool release, uint8_t type) {
        if (release) {
            send_release(type, 6, 4, v);
            return STOP;
        }
        au_status(6, 4, v);
        return PASS;
    };
    switch (m) {
    case NS_MT_ALERTING: case NS_MT_CALL_PROC: case NS_MT_CONNECT:
        return status_or_release(ie_id != IE_DISPLAY, REL);
    case NS_MT_PROGRESS: case NS_MT_CONNECT_ACK: case DISC: case NS_MT_NOTIFY: case NS_MT_STATUS_ENQ:
        return status_or_release(false, REL);
    case NS_MT_SETUP:
        return status_or_release(one_of(ie_id, {NS_IE_CHAN_ID, IE_PROGRESS, NS_IE_CALLED_NB}), RC);
    case NS_MT_SETUP_ACK:
        return status_or_release(ie_id == IE_PROGRESS, REL);
    case NS_MT_RESTART: case NS_MT_RESTART_ACK:
        return ie_id == NS_IE_CHAN_ID ? STOP : PASS;
    case REL:
        if (p_call && p_call->state == NS_CALL_RELEASE_RQ) return PASS;
        send_release(RC, 6, 4, v);
        return STOP;
    default:
        return PASS;
    }
}

uint8_t au1_dl_rules(const ns_errh_pick* pick)
{
    const uint8_t m = spdu_id;
    const uint8_t v = pick->value;
    const uint8_t letter = pick->letter;
    // A STATUS saying the network has no such call ends ours, whatever
    // else is wrong with it.
    if (m == STATUS && letter != 'C' && letter != 'E' && letter != 'F' && p_call &&
        scan_received(NS_IE_CALL_STATE, 2) == 0) {
        reset_ie_i(0);
        ns_snd_cc(NS_CLEAR_CO);
        call_clear();
        return STOP;
    }
    switch (letter) {
    case '1': case '2': case '6': case 'A': case 'B': case 'O': case 'Y': case 'Z':
        return STOP;
    case '5': case 'R':
        return PASS;
    case 'D': case 'F':
        return ets_errh_dl_rules(pick);
    case 'C': case 'E':
        if (m != RC) send_release(RC, 5, 1, v);   // #81
        return STOP;
    case 'J':
        return restart_msg(m) ? PASS : STOP;
    case 'M': case 'N':
        return rules_m_n(letter, m, v);
    case 'P': case 'V':
        if (m == DISC) {
            send_release(REL, 6, 3, v);   // #99
            return STOP;
        }
        if (m == REL) {
            send_release(RC, 6, 3, v);
            return STOP;
        }
        if (m == RC || (m == STATUS && cause_30_received())) return PASS;
        au_status(6, 3, v);
        return PASS;
    case 'Q':
        return rules_q(m, v);
    case 'T':
        if (!bri()) return rules_t_pri(m, v);
        return rules_s_w_bri(letter, m, v);
    case 'S': case 'W':
        return bri() ? rules_s_w_bri(letter, m, v) : rules_s_w_pri(m, v);
    case 'U':
        return rules_u(m, v);
    case 'X':
        return rules_x(m, v);
    default:
        // A letter these rules do not name cannot be the peer's doing alone;
        // the message is dropped rather than the daemon stopped.
        log(1, "ns au1: no rule for error '%c' on message 0x%02x, dropped\n", letter, m);
        return STOP;
    }
}

const uint8_t CLEARING_PRIMS[] = {'A', 0};

const ns_errh_variant ERRH = {"au1", NS_ERRH_PICK_AU1, CLEARING_PRIMS, 1, au1_dl_rules};

// The state a call in state s0 would reach on message m, before the
// clearing messages are looked at; 255: the message does not fit the state.
constexpr uint8_t MISMATCH = 255;
uint8_t provisional_state(uint8_t s0, uint8_t m)
{
    switch (s0) {
    case 1:
        if (m == NS_MT_ALERTING) return bri() ? 7 : MISMATCH;
        if (m == NS_MT_CALL_PROC) return 3;
        if (m == NS_MT_SETUP_ACK) return 2;
        return MISMATCH;
    case 2:
        if (m == NS_MT_ALERTING) return 4;
        if (m == NS_MT_CALL_PROC) return 3;
        if (m == NS_MT_PROGRESS) return 2;
        if (m == NS_MT_CONNECT) return 10;
        return MISMATCH;
    case 3:
        if (m == NS_MT_ALERTING) return 4;
        if (m == NS_MT_PROGRESS) return 3;
        if (m == NS_MT_CONNECT) return 10;
        return MISMATCH;
    case 4:
        return m == NS_MT_CONNECT ? 10 : MISMATCH;
    case 8:
        return m == NS_MT_CONNECT_ACK ? 10 : MISMATCH;
    case 0: case 6: case 7: case 9: case 10:
        return MISMATCH;
    default:
        return s0;
    }
}

} // namespace

extern "C" {

uint8_t au1_error_handler(void) { return ns_errh_run(&ERRH); }

void au1_send_state(uint8_t m, uint8_t cause_class, uint8_t value, uint8_t diag)
{
    const uint8_t s0 = p_call ? p_call->state : 0;
    if (s0 == 0 && m == NS_MT_SETUP) {
        // Not counted: a refused offer does not stop a later STATUS.
        // The SETUP goes on to the call states afterwards: what it brought,
        // and its type, are given back.
        ns_i_cause saved_cause[NS_NB_CAUSE];
        std::memcpy(saved_cause, i_cause, sizeof saved_cause);
        const uint8_t saved_spdu = spdu_id;
        save_ie_i(0);
        reset_ie_i(0);
        set_i_cause(cause_class, value, diag ? &diag : nullptr);
        set_i_state(0);
        ns_snd_da(STATUS, 0);
        roll_back_ie_i(0);
        std::memcpy(i_cause, saved_cause, sizeof saved_cause);
        spdu_id = saved_spdu;
        return;
    }
    uint8_t s = provisional_state(s0, m);
    bool mismatch = s == MISMATCH;
    if (mismatch) s = s0;
    switch (m) {
    case DISC:
        mismatch = false;
        if (s == 1) mismatch = !bri();
        else if (s == 11) s = 19;
        else if (s != 12 && s != 19) s = 12;
        break;
    case REL:
        // The call is going: nothing to tell, unless it was being released.
        if (s != NS_CALL_RELEASE_RQ) return;
        mismatch = false;
        break;
    case RC:
        return;
    case NS_MT_STATUS_ENQ:
    case STATUS:
        mismatch = false;
        break;
    case NS_MT_INFORMATION:
        if (s == 12) return;
        if (s > 10) mismatch = true;
        break;
    default:
        break;
    }
    if (s >= 11 && m != NS_MT_INFORMATION && m != DISC && m != NS_MT_STATUS_ENQ) return;
    if (++nb_status_sent > 1) return;
    const uint8_t counted = nb_status_sent;
    if (mismatch) {
        cause_class = 6;   // #101, message not compatible with the call state
        value = 5;
    }
    // send_state reports the call's state: the one it would reach, for the
    // time of the message.
    if (p_call) p_call->state = s;
    send_state(cause_class, value, diag);
    if (p_call) p_call->state = s0;
    nb_status_sent = counted;
}

} // extern "C"
