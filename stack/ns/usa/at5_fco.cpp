// AT&T 5ESS feature procedures: conference, transfer, drop, hold and
// reconnect asked by call control, the network's answers to them and its
// association of a call, for a call in states 3, 4 and 10.
#include "stack/ns/usa/at5_csc.h"

#include "stack/l4intf/l4i_log.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

constexpr ns_csc_variant V = {"at5", {}, nullptr, 0};

bool has_ie(uint8_t codeset, uint8_t id) { return is_ie_i(codeset, id) == 6; }
uint8_t& sub_state() { return p_call->work_a[NS_WA_SUB_STATE]; }
void unexpected() { ns_csc_not_in_state(&V); }

// A request: sent when the call's sub-state allows it, the sub-state
// then records it.
void request(uint8_t needs, uint8_t type, uint8_t next)
{
    if (sub_state() != needs) return unexpected();
    ns_snd_da(type, 0);
    sub_state() = next;
}

void on_request()
{
    if (!has_ie(0, AT5_IE_SERVICE_ID)) return unexpected();
    switch (i_service_id[0].service_identifier) {
    case '2': request(0, AT5_MT_CONF, AT5_SUB_CONF); return;
    case '5': request(0, AT5_MT_TRANS, AT5_SUB_TRANS); return;
    case 'i': request(0, AT5_MT_DROP, AT5_SUB_DROP); return;
    case 'l': request(0, AT5_MT_HOLD, at5_hold_requested()); return;
    case 'v': request(at5_held(), AT5_MT_RECONN, at5_reconnect_requested()); return;
    default: unexpected(); return;
    }
}

// An answer: reported to call control when the call waits for it; the
// sub-state then becomes `next`.
void answer(uint8_t waits_for, uint8_t letter, uint8_t next)
{
    if (sub_state() != waits_for) return unexpected();
    at5_report(letter);
    sub_state() = next;
}

bool names_this_call()
{
    return has_ie(6, AT5_IE_OTHER_CR) && i_other_call_ref[0].conn_id == p_call->conn_id;
}

// HOLD_ACK and HOLD_REJ: the network may hold an active call on its own.
bool hold_answer_taken()
{
    const uint8_t s = sub_state();
    return p_call->state == NS_CALL_ACTIVE || s == AT5_SUB_TRANS || s == AT5_SUB_CONF ||
           s == at5_hold_requested();
}

void on_association()
{
    if (!at5_subscribes(AT5_SUB_NOTIF_NO_CHAN) || !has_ie(6, AT5_IE_ASSOC_TYPE)) return unexpected();
    const uint8_t s = sub_state();
    switch (i_assoc_type[0].associated_type) {
    case 8: case 12:
        // A held or reconnecting call confirmed.
        if (s != AT5_SUB_HELD_N && s != AT5_SUB_RECONN_RQ_N) return unexpected();
        break;
    case 13:
        // The network marks the call held.
        if (s != 0 && s != AT5_SUB_HOLD_RQ_N) return unexpected();
        sub_state() = AT5_SUB_HELD_N;
        break;
    default:
        return unexpected();
    }
    at5_report('8');
}

} // namespace

extern "C" {

int fco_hcdt(int x)
{
    if (!p_call || !at5_subscribes(AT5_SUB_THREE_PARTY)) {
        unexpected();
        return x;
    }
    switch (ns_csc_key()) {
    case ns_cc('K'): on_request(); break;
    case ns_net('3'):
        if (sub_state() != AT5_SUB_CONF) {
            unexpected();
            break;
        }
        at5_report('3');
        if (names_this_call()) sub_state() = 0;
        else ns_set_state(AT5_CALL_HANDED_AWAY);   // joined the other call
        break;
    case ns_net('4'): answer(AT5_SUB_CONF, '4', 0); break;
    case ns_net('6'):
        if (sub_state() != AT5_SUB_TRANS) {
            unexpected();
            break;
        }
        log(0, "ns: net_swit.at5  snd to call control NS_SPF_FACILITY_CO, DA_TRANS_ACK\n");
        at5_report('6');
        ns_set_state(AT5_CALL_HANDED_AWAY);
        break;
    case ns_net('7'): answer(AT5_SUB_TRANS, '7', 0); break;
    case ns_net('j'):
    case ns_net('k'):
        // Both answers are reported as 'j'.
        answer(AT5_SUB_DROP, 'j', 0);
        break;
    case ns_net('m'):
        if (!hold_answer_taken()) {
            unexpected();
            break;
        }
        sub_state() = at5_held();
        at5_report('m');
        break;
    case ns_net('n'):
        if (!hold_answer_taken()) {
            unexpected();
            break;
        }
        at5_report('n');
        sub_state() = 0;
        break;
    case ns_net('w'): answer(at5_reconnect_requested(), 'w', 0); break;
    case ns_net('x'): answer(at5_reconnect_requested(), 'x', at5_held()); break;
    case ns_net('8'): on_association(); break;
    default: unexpected(); break;
    }
    return x;
}

} // extern "C"
