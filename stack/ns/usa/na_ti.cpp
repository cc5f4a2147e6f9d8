// Terminal initialisation of National ISDN-2 and DMS-100 basic-rate
// multipoint terminals: the SPID goes to the switch in an INFORMATION with
// the dummy call reference, the switch answers with the endpoint
// identifier (USID, TID) that then picks out the broadcast messages for
// this terminal. One small state machine per data-link context.
#include <cstring>

#include "stack/l4intf/l4i_log.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_core.h"
#include "stack/ns/ns_inst.h"
#include "stack/ns/usa/na_csc.h"
#include "stack/services/entity.h"

namespace {

// Initialisation states.
constexpr uint8_t TI_OUT      = 'D';   // access out of service
constexpr uint8_t TI_NO_TEI   = 'A';   // in service, no TEI
constexpr uint8_t TI_TEI      = 'E';   // TEI assigned
constexpr uint8_t TI_SENT     = 'I';   // request sent
constexpr uint8_t TI_NOT_ACC  = 'N';   // SPID not accepted (cause 100)
constexpr uint8_t TI_REJECTED = 'S';   // SPID rejected (cause 99)
constexpr uint8_t TI_DONE     = 'T';   // initialised

constexpr uint8_t PASS = RES_PASS_ON, STOP = RES_CONSUMED;

bool multipoint_bri() { return p_nsna && p_nsna->itf == NS_BRI && p_nsna->conn_type == 2; }

uint8_t ti_timer_row() { return p_tab_timer_idx ? p_tab_timer_idx[NS_TI_IDX_TERM] : NS_NO_TIMER; }

void stop_ti_timer()
{
    uint8_t row = ti_timer_row();
    if (row != NS_NO_TIMER) ns_stop_dlci_timer(row);
}

// First data word of a TEI event from management: 'a' assigned, 'b' removed.
uint8_t tei_word()
{
    message* m = p_rcv_msg_ns;
    if (!m || msg_data_size(m) < 1) return 0;
    uint16_t w = 0;
    std::memcpy(&w, msg_data(m), msg_data_size(m) >= 2 ? 2 : 1);
    return uint8_t(w);
}

void establish(ns_dlci* d)
{
    ns_snd_dl(NS_DL_EST_RQ, d->ces);
    d->state = NS_DL_AWAIT_EST;
}

// A link recovery the core saved for this context is still to run.
bool recovery_pending(const ns_dlci* d)
{
    for (const ns_ctx_backup* b = p_ctx_backup; b; b = b->next)
        if (b->nai == p_nsna->nai && b->ces == d->ces) return true;
    return false;
}

void take_endpoint(ns_dlci* d)
{
    d->usid = i_endpoint_id[0].user_service_identifier;
    d->tid = i_endpoint_id[0].terminal_identifier;
}

// Held link data and call-control requests go out now.
void replay() { ns_process_queue(); }

// 'F', 'c' and 'd' as a TEI-assigned context takes them; 255 for other codes.
uint8_t link_event(ns_dlci* d, uint8_t code)
{
    switch (code) {
    case 'F':
        if (tei_word() == 'b') d->ti_state = TI_NO_TEI;
        return PASS;
    case NS_DL_REL_IN:
        establish(d);
        return PASS;
    case 'd':
        d->ti_state = TI_OUT;
        return PASS;
    default:
        return 255;
    }
}

bool match(uint8_t dms)
{
    const ns_i_endpoint_id& e = i_endpoint_id[0];
    return (dms ? dms_match_usid_tid : ni2_match_usid_tid)(e.user_service_identifier, e.terminal_identifier,
                                                           e.interpreter) == 1;
}

uint8_t run(uint8_t dms, uint8_t code)
{
    ns_dlci* d = p_nsdl;
    auto send_init = [dms] { dms ? dms_send_init(0) : ni2_send_init(0); };
    switch (d->ti_state) {
    case TI_OUT:
        if (code != 'D') return STOP;
        d->ti_state = TI_NO_TEI;
        // Nothing else asks the data link for a TEI before the first call:
        // a terminal with a SPID sets its link up as it comes into service.
        if (d->spid[0] != 0 && d->state == NS_DL_RELEASED) establish(d);
        return PASS;
    case TI_NO_TEI:
        if (code == 'F') {
            if (tei_word() == 'a' && d->state == NS_DL_RELEASED) establish(d);
            d->ti_state = TI_TEI;
            // The link may have come up before the TEI report: no
            // establishment is to come, the request goes now.
            if (tei_word() == 'a' && d->state == NS_DL_ESTABLISHED) {
                send_init();
                d->ti_state = TI_SENT;
            }
            return PASS;
        }
        if (code == 'd') {
            d->ti_state = TI_OUT;
            return PASS;
        }
        return STOP;
    case TI_TEI:
        switch (code) {
        case '3': case '6': return PASS;
        case NS_DL_EST_CO:
            send_init();
            d->ti_state = TI_SENT;
            return PASS;
        default: {
            uint8_t r = link_event(d, code);
            return r == 255 ? STOP : r;
        }
        }
    case TI_SENT:
    case TI_DONE:
        switch (code) {
        case '.': case '1':
            send_init();
            if (d->ti_state != TI_DONE) d->ti_state = TI_SENT;
            return PASS;
        case '2':
            stop_ti_timer();
            take_endpoint(d);
            if (d->ti_state == TI_SENT) log(0, "SPID %s OK\n", d->spid);
            d->ti_state = TI_DONE;
            replay();
            return PASS;
        case '0':
            stop_ti_timer();
            d->ti_state = TI_NOT_ACC;
            return PASS;
        case '9':
            stop_ti_timer();
            d->ti_state = TI_REJECTED;
            return PASS;
        case '3': case '4': case NS_DL_EST_CO:
            return PASS;
        case '6': case '7':
            if (d->ti_state != TI_DONE) return STOP;
            return match(dms) ? PASS : STOP;
        case 'F':
            if (tei_word() == 'b') {
                if (d->ti_state == TI_SENT) stop_ti_timer();
                d->ti_state = TI_NO_TEI;
            }
            return PASS;
        case NS_DL_REL_IN:
            if (d->ti_state == TI_SENT || (!recovery_pending(d) && d->state != NS_DL_AWAIT_EST))
                establish(d);
            return PASS;
        case 'd':
            // The initialisation timer keeps running.
            d->ti_state = TI_OUT;
            return PASS;
        default:
            return STOP;
        }
    case TI_NOT_ACC:
        if (code == '1') {
            send_init();
            d->ti_state = TI_SENT;
            return PASS;
        }
        if (code == '3') return PASS;
        {
            uint8_t r = link_event(d, code);
            return r == 255 ? STOP : r;
        }
    case TI_REJECTED:
        if (code == '4') return PASS;
        {
            uint8_t r = link_event(d, code);
            return r == 255 ? STOP : r;
        }
    default:
        trap(333, "ns_ei - initialisation state");
    }
}

uint8_t ns_ei(uint8_t dms, uint8_t code, uint8_t ces)
{
    if (!multipoint_bri()) return RES_DONE;
    if (!p_nsdl || p_nsdl->ces == 0) {
        if (ns_access_dl_ces(ces) != RES_DONE) {
            log(1, "ns %s: no data link context for CES %u, initialisation event '%c' dropped\n",
                dms ? "dms" : "ni2", ces, code);
            return STOP;
        }
    }
    return run(dms, code);
}

int send_init(uint8_t dms, int x)
{
    if (!multipoint_bri() || !p_nsdl || p_nsdl->spid[0] == 0) return x;
    ns_dlci* d = p_nsdl;
    size_t n = strnlen(d->spid, NS_SPID_SIZE - 1);
    if (ns_ind_buffer_room() <= n) {
        log(1, "ns: no room for the SPID, initialisation request not sent\n");
        return x;
    }
    std::memcpy(p_ind_buffer, d->spid, n);
    p_ind_buffer[n] = 0;
    if (dms) reset_ie_i(0);   // DMS-100 sends the SPID alone
    i_spid[0].length = uint8_t(n);
    i_spid[0].text = p_ind_buffer;
    p_ind_buffer += n + 1;
    set_ie_i(0, NA_IE_SPID);
    // The event's own call reference is kept for the handling that follows.
    const uint8_t lgth = i_call_ref_lgth;
    i_call_ref_lgth = 0;
    ns_snd_da(NS_MT_INFORMATION, 0);
    i_call_ref_lgth = lgth;
    uint8_t row = ti_timer_row();
    if (row != NS_NO_TIMER) ns_start_dlci_timer(row);
    return x;
}

// USID 127 and TID 63 are broadcast values.
uint8_t match_usid_tid(uint8_t usid, uint8_t tid, uint8_t interpreter)
{
    if (nb_ie_i(0, NA_IE_ENDPOINT) >= 2 && i_endpoint_id[1].user_service_identifier == 127) return 1;
    if (usid == 127) return 1;
    if (!p_nsdl || usid != p_nsdl->usid) return 0;
    if (tid == 255) return 1;
    if (interpreter == 0) return tid == p_nsdl->tid || tid == 63;
    if (interpreter == 1) return tid != p_nsdl->tid || tid == 63;
    return 0;
}

bool from_cc(uint8_t o) { return o != ENT_DL && o != ENT_DL_D && o != ENT_TI && o != ENT_MNS; }

} // namespace

extern "C" {

uint8_t ni2_ns_ei(uint8_t code, uint8_t ces) { return ns_ei(0, code, ces); }
uint8_t dms_ns_ei(uint8_t code, uint8_t ces) { return ns_ei(1, code, ces); }
int ni2_send_init(int x) { return send_init(0, x); }
int dms_send_init(int x) { return send_init(1, x); }
uint8_t ni2_match_usid_tid(uint8_t usid, uint8_t tid, uint8_t i) { return match_usid_tid(usid, tid, i); }
uint8_t dms_match_usid_tid(uint8_t usid, uint8_t tid, uint8_t i) { return match_usid_tid(usid, tid, i); }

uint8_t na_ti_filter(uint8_t dms)
{
    if (!multipoint_bri()) return PASS;
    auto ei = [dms](uint8_t code) { return ns_ei(dms, code, p_nsna->ces); };
    const uint8_t o = i_entity_origination;
    if (o == ENT_MNS) return PASS;
    if (o == ENT_TI) {
        if (event_id_ns != '.') return PASS;
        ei('.');
        if (p_nsdl) log(0, "SPID %s failed\n", p_nsdl->spid);
        return STOP;
    }
    if (from_cc(o)) {
        if (ei('4') == PASS) return PASS;
        if (p_call) {
            reset_ie_i(0);
            set_i_cause(NA_CAUSE_NOT_INIT_CLASS, NA_CAUSE_NOT_INIT_VALUE, nullptr);
            ns_snd_cc(NS_CLEAR_CO);
            call_clear();
        }
        return STOP;
    }
    // From the data link.
    const bool endpoint = is_ie_i(0, NA_IE_ENDPOINT) == 6;
    if (i_call_ref_lgth == 0 && spdu_id == NS_MT_INFORMATION) {
        if (endpoint) {
            ei('2');
        } else if (is_ie_i(0, NA_IE_INFO_RQ) == 6 && (!dms || i_information_rq[0].information_type == 1)) {
            ei('1');
        } else if (is_ie_i(0, NS_IE_CAUSE) == 6 && i_cause[0].cause_class == 6 &&
                   (i_cause[0].cause_value == 3 || i_cause[0].cause_value == 4)) {
            ei(i_cause[0].cause_value == 3 ? '9' : '0');
            log(0, "SPID %s rejected\n", p_nsdl ? p_nsdl->spid : "");
        }
        return RES_DONE;
    }
    uint8_t code = !endpoint ? '3' : spdu_id == NS_MT_SETUP ? '6' : '7';
    return ei(code) == PASS ? PASS : STOP;
}

} // extern "C"
