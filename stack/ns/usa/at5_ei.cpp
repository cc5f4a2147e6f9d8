// AT&T 5ESS terminal initialisation: the terminal reports its SPID in a
// management information message when the switch asks (and, until it is
// initialised, whenever it has something to say), the switch assigns the
// endpoint identifier (USID, TID) that then picks out the messages for
// this terminal. One small state machine per data-link context.
#include <cstring>

#include "stack/l4intf/l4i_log.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_core.h"
#include "stack/ns/ns_errh.h"
#include "stack/ns/ns_inst.h"
#include "stack/ns/usa/at5_csc.h"
#include "stack/services/entity.h"

namespace {

constexpr uint8_t PASS = RES_PASS_ON, REFUSE = RES_CONSUMED;
constexpr uint8_t SPID_REPORT_MAX = 11;   // SPID characters the switch takes
constexpr uint8_t PARAM_SPID = 1, PARAM_ENDPOINT = 2;

// First data word of a TEI event from management: 'a' assigned, 'b' removed.
uint8_t tei_word()
{
    message* m = p_rcv_msg_ns;
    if (!m || msg_data_size(m) < 1) return 0;
    uint16_t w = 0;
    std::memcpy(&w, msg_data(m), msg_data_size(m) >= 2 ? 2 : 1);
    return uint8_t(w);
}

// An endpoint identifier assignment: USID and TID from its parameter.
// 3 when the message lacks the parameter.
uint8_t take_endpoint(ns_dlci* d, bool log_ok)
{
    const uint8_t k = access_i_man_param(PARAM_ENDPOINT);
    if (k == 255) return RES_FAILED;
    d->usid = i_managmnt[0].param[k].value_octet;
    d->tid = i_managmnt[0].param[k].value;
    if (log_ok) log(0, "SPID %s OK\n", d->spid);
    send_mim('8');
    d->ti_state = AT5_TI_INIT;
    return PASS;
}

bool addressed_here()
{
    const ns_i_endpoint_id& e = i_endpoint_id[0];
    return at5_match_usid_tid(e.user_service_identifier, e.terminal_identifier, e.interpreter) == 1;
}

// Nothing else asks the data link for a TEI before the first call: a
// terminal with a SPID sets its link up as it comes into service (also
// when a configuration left it waiting for a link that failed), and
// reports its SPID once the link is up.
void in_service(ns_dlci* d)
{
    if (d->spid[0] != 0 && d->state == NS_DL_RELEASED) {
        ns_snd_dl(NS_DL_EST_RQ, d->ces);
        d->state = NS_DL_AWAIT_EST;
    }
}

uint8_t not_initialised(ns_dlci* d, uint8_t code)
{
    switch (code) {
    case 'D':
        in_service(d);
        return PASS;
    case '1': case '4': case NS_DL_EST_CO:
        send_mim('1');
        return PASS;
    case '2':
        return take_endpoint(d, true);
    case '3':
        if (spdu_id == NS_MT_REL_COMP) d->ti_state = AT5_TI_REFUSED;
        else send_mim('1');
        return PASS;
    case '6':
        send_mim('1');
        return REFUSE;
    case '9':
        log(0, "SPID %s rejected\n", d->spid);
        d->ti_state = AT5_TI_REFUSED;
        return PASS;
    case 'F':
        if (tei_word() == 'a' && d->state == NS_DL_RELEASED) {
            ns_snd_dl(NS_DL_EST_RQ, d->ces);
            d->state = NS_DL_AWAIT_EST;
        }
        return PASS;
    case 'd':
        d->ti_state = AT5_TI_OUT_OF_SERVICE;
        return PASS;
    default:
        return PASS;
    }
}

// 'F' and 'd' in the initialised and refused states.
uint8_t link_or_service(ns_dlci* d, uint8_t code)
{
    if (code == 'F' && tei_word() == 'b') d->ti_state = AT5_TI_NOT_INIT;
    if (code == 'd') d->ti_state = AT5_TI_OUT_OF_SERVICE;
    return PASS;
}

} // namespace

extern "C" {

uint8_t at5_ns_ei(uint8_t code, uint8_t ces)
{
    if ((!p_nsdl || p_nsdl->ces == 0) && ns_access_dl_ces(ces) != RES_DONE)
        trap(328, "at5_ns_ei - data link context");
    ns_dlci* d = p_nsdl;
    switch (d->ti_state) {
    case AT5_TI_OUT_OF_SERVICE:
        if (code == 'D') {
            d->ti_state = AT5_TI_NOT_INIT;
            in_service(d);
        }
        return PASS;
    case AT5_TI_NOT_INIT:
    case 'E':
        return not_initialised(d, code);
    case AT5_TI_INIT:
        switch (code) {
        case '1':
            send_mim('1');
            return PASS;
        case '2':
            return take_endpoint(d, false);
        case '6': case '7':
            return addressed_here() ? PASS : REFUSE;
        default:
            return link_or_service(d, code);
        }
    case AT5_TI_REFUSED:
        switch (code) {
        case '1':
            send_mim('1');
            return PASS;
        case '2':
            return take_endpoint(d, true);
        case '6': case '7':
            send_mim('1');
            return REFUSE;
        default:
            return link_or_service(d, code);
        }
    default:
        trap(333, "at5_ns_ei - initialisation state");
    }
}

uint8_t send_mim(uint8_t code)
{
    ns_i_managmnt& m = i_managmnt[0];
    const char* spid = p_nsdl ? p_nsdl->spid : "";
    switch (code) {
    case '1': {
        if (spid[0] == 0) return RES_DONE;   // nothing to report
        uint8_t n = 0;
        while (n < SPID_REPORT_MAX && spid[n] != 0) {
            m.parameter_text[n] = uint8_t(spid[n]);
            ++n;
        }
        m.parameter_text[n] = 0;
        m.operation_class = 0;
        m.operation_type = 1;
        m.operation_value = 1;
        m.parameter_count = 1;
        m.param[0] = {PARAM_SPID, n, 0, 0, 0};
        break;
    }
    case '8':
        m.operation_class = 2;
        m.operation_type = 3;
        m.operation_value = 1;
        m.parameter_count = 0;
        break;
    case '9':
        m.operation_class = 5;
        m.operation_type = 0;
        m.operation_value = 0;
        m.parameter_count = 0;
        break;
    default:
        return RES_FAILED;
    }
    m.protocol_octet = 3;
    m.reference = 0;

    // The message carries the management element alone; the event being
    // handled keeps its own elements and call reference.
    save_ie_i(0);
    reset_ie_i(0);
    set_ie_i(6, AT5_IE_MANAGEMENT);
    const uint32_t ref = i_call_ref;
    const uint8_t lgth = i_call_ref_lgth;
    i_call_ref = p_call && p_call->state != NS_CALL_NULL ? p_call->call_ref : 0;
    if (p_call) i_call_ref_lgth = p_nsna && p_nsna->itf == NS_BRI ? 1 : 2;
    else i_call_ref_lgth = p_nsna ? p_nsna->call_ref_lgth : 1;
    ns_snd_da(AT5_MT_MAN_INFO, 0);
    i_call_ref = ref;
    i_call_ref_lgth = lgth;
    roll_back_ie_i(0);
    return RES_DONE;
}

uint8_t access_i_man_param(uint8_t type)
{
    const ns_i_managmnt& m = i_managmnt[0];
    const uint8_t n = m.parameter_count > NS_MAN_PARAMS ? NS_MAN_PARAMS : m.parameter_count;
    for (uint8_t k = 0; k < n; ++k)
        if (m.param[k].identifier == type) return k;
    return 255;
}

uint8_t at5_match_usid_tid(uint8_t usid, uint8_t tid, uint8_t interpreter)
{
    if (usid == 255) return 1;
    const ns_dlci* d = p_nsdl;
    if (!d || usid != d->usid) return 0;
    if (tid == 255) return 1;
    if (interpreter == 0) return tid == d->tid || tid == 127;
    return tid != d->tid || tid == 127;
}

} // extern "C"
