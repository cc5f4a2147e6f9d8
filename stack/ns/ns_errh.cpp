// Common frame of the variant error handlers.
#include "stack/ns/ns_errh.h"

#include "stack/l4intf/l4i_log.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_core.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

bool restart_or_status(uint8_t type, bool status_enq)
{
    return type == NS_MT_RESTART || type == NS_MT_RESTART_ACK || type == NS_MT_STATUS ||
           (status_enq && type == NS_MT_STATUS_ENQ);
}

// 'J' (global call reference) is skipped on the messages that may use it
// and decides at once on any other; `dummy` is the same rule for '6'.
uint8_t scan_first(bool skip_j_status, bool skip_j_status_enq, bool dummy_rule, bool j_rule)
{
    for (uint8_t i = 0; i < nb_error; ++i) {
        const ns_error_rec& r = error_stack[i];
        if (j_rule && r.code == 'J') {
            bool skip = skip_j_status ? restart_or_status(spdu_id, skip_j_status_enq)
                                      : (spdu_id == NS_MT_RESTART || spdu_id == NS_MT_RESTART_ACK);
            if (skip) continue;
            return i;
        }
        if (dummy_rule && r.code == '6') {
            if (spdu_id == NS_MT_INFORMATION) continue;
            return i;
        }
        if (r.severity == 'F') return i;
    }
    bool first_skippable = (j_rule && error_stack[0].code == 'J') || (dummy_rule && error_stack[0].code == '6');
    return (first_skippable && nb_error >= 2) ? 1 : 0;
}

bool is_clearing(const uint8_t* prims, uint8_t code)
{
    for (const uint8_t* p = prims; p && *p; ++p)
        if (*p == code) return true;
    return false;
}

bool from_data_link(uint8_t from) { return from == ENT_DL_D || from == ENT_DL; }

} // namespace

extern "C" {

uint8_t ns_errh_choose(uint8_t chooser)
{
    switch (chooser) {
    case NS_ERRH_PICK_ETS: return scan_first(true, false, false, true);
    case NS_ERRH_PICK_NTT: return scan_first(true, false, true, true);
    case NS_ERRH_PICK_NI2: return scan_first(true, true, true, true);
    case NS_ERRH_PICK_DMS: return scan_first(false, false, true, true);
    case NS_ERRH_PICK_AT5: return scan_first(false, false, true, false);
    case NS_ERRH_PICK_AU1:
        for (uint8_t i = uint8_t(nb_error - 1); i >= 1; --i) {
            const ns_error_rec& r = error_stack[i];
            if (r.code == 'J') {
                if (restart_or_status(spdu_id, false)) continue;
                return i;
            }
            if (r.severity == 'F') return i;
        }
        return 0;
    case NS_ERRH_PICK_LAST_FATAL:
    default:
        for (uint8_t i = uint8_t(nb_error - 1); i >= 1; --i)
            if (error_stack[i].severity == 'F') return i;
        return 0;
    }
}

void ns_errh_default_cause(void)
{
    if (is_ie_i(0, NS_IE_CAUSE) == 7) set_i_cause(1, 15, nullptr);
}

uint8_t ns_errh_run(const ns_errh_variant* v)
{
    if (nb_error == 0) return RES_PASS_ON;
    uint8_t n = nb_error < NS_ERROR_STACK_SIZE ? nb_error : NS_ERROR_STACK_SIZE;
    nb_error = n;
    const ns_error_rec& r = error_stack[ns_errh_choose(v->chooser)];
    ns_errh_pick pick{r.code, r.value, r.diagnostic, r.category};
    nb_error = 0;

    uint8_t from = p_rcv_msg_ns ? p_rcv_msg_ns->from : 0;
    if (from_data_link(from)) return v->dl_rules(&pick);
    if (from == ENT_MNS) {
        if (!v->management) trap(312, "error handler: management message");
        ns_retransmit(NS_ERROR_REPORT, ENT_MNS);
        return RES_CONSUMED;
    }
    if (from == ENT_TI || from == 0) {
        // Nothing is recorded for an expiry; a record here has no one to
        // answer, so it is logged and the event ends.
        log(1, "ns %s: error '%c' on a timer event dropped\n", v->name, pick.letter);
        return RES_CONSUMED;
    }
    // Call control (or the user entity a call was handed to).
    send_err_to_cc(pick.letter, pick.value, pick.second);
    if (is_clearing(v->clearing_prims, ssdu_id)) call_clear();
    return RES_CONSUMED;
}

} // extern "C"
