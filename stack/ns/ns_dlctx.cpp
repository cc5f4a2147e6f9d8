// Data-link contexts: the link state followed from the data link's
// indications, the re-establishment and supervision timers, what happens to
// the calls when a link comes back or is lost, and the suspension of those
// procedures under congestion with their replay.
#include <cstring>

#include "stack/l4intf/l4i_log.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_core.h"
#include "stack/ns/ns_err.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

uint8_t first_data_low_byte(message* m)
{
    if (msg_data_size(m) < 1) return 0;
    uint16_t w = 0;
    std::memcpy(&w, msg_data(m), msg_data_size(m) >= 2 ? 2 : 1);
    return uint8_t(w);
}

bool queues_hold_something(const ns_dlci* d) { return d->dl_q_head || d->cc_q_head; }

void request_establishment()
{
    ns_snd_dl(NS_DL_EST_RQ, p_nsna->ces);
    p_nsdl->state = NS_DL_AWAIT_EST;
}

bool t309_running(const ns_call* c, uint8_t row)
{
    const uint8_t slot = p_tab_ti_call[row].slot;
    return c->slot[slot].running && c->slot_row[slot] == row;
}

uint8_t rcv_data(message* m)
{
    if (p_nsdl->state != NS_DL_ESTABLISHED)
        return RES_CONSUMED;
    if (m->code == NS_DL_U_DA_IN && (p_nsdl->ces != 0 || congestion_busy()))
        return RES_CONSUMED;
    uint16_t size = msg_data_size(m);
    if (size == 0)
        return RES_CONSUMED;
    uint8_t* data = msg_data(m);
    if (data[0] != ns_var_protocol_discr()) {
        ns_send_mns_event(NS_EV_UNKNOWN_PD, data[0]);
        return RES_CONSUMED;
    }
    p_spdu = data;
    p_spdu_end = data + size;
    return r_spdu() == RES_DONE ? RES_PASS_ON : RES_FAILED;
}

} // namespace

extern "C" {

uint8_t ns_rcv_dl(void)
{
    message* m = p_rcv_msg_ns;
    if (ns_access_dl_ces(m->conn_id) != RES_DONE) {
        error_set('Z', m->conn_id, 0);
        return RES_FAILED;
    }
    ns_dlci* d = p_nsdl;
    // The broadcast link only carries unit data; anything else there is
    // not this side's to act on.
    if (d->ces == 0 && m->code != NS_DL_U_DA_IN) {
        log(1, "ns: data-link event %c on CES 0 ignored\n", m->code);
        return RES_CONSUMED;
    }
    event_id_ns = NS_EV_STALE;
    uint8_t r = RES_CONSUMED;
    switch (m->code) {
    case NS_DL_EST_IN:
        d->tei = first_data_low_byte(m);
        d->attempts = 0;
        if (d->state == NS_DL_ESTABLISHED) {
            ns_call_dl_reinit();
        } else if (d->state == NS_DL_RELEASED) {
            d->state = NS_DL_ESTABLISHED;
            csc_dl_reset();
        }
        break;
    case NS_DL_EST_CO:
        d->attempts = 0;
        d->tei = first_data_low_byte(m);
        if (d->state == NS_DL_RELEASED || d->state == NS_DL_AWAIT_EST) {
            d->state = NS_DL_ESTABLISHED;
            ns_call_ns_ei(NS_DL_EST_CO, d->ces);
            csc_dl_reset();
        } else if (d->state == NS_DL_AWAIT_REL) {
            // The release asked for is still to come; the link stays as it is.
            log(1, "ns: establish confirmation while release requested, CES %d\n", d->ces);
        }
        break;
    case NS_DL_REL_IN:
        if (d->state == NS_DL_ESTABLISHED || d->state == NS_DL_AWAIT_EST) {
            d->state = NS_DL_RELEASED;
            csc_dl_failure();
            ns_call_ns_ei(NS_DL_REL_IN, d->ces);
        }
        ns_stop_dlci_timer(NS_DL_ROW_SUPERVISION);
        break;
    case NS_DL_REL_CO:
        if (d->state == NS_DL_AWAIT_REL) {
            d->state = NS_DL_RELEASED;
            if (queues_hold_something(d)) {
                const uint8_t retry = p_net_param->mx_dl_retry;
                if (retry == 0) {
                    csc_clear_all_call();
                } else {
                    uint8_t before = d->attempts++;
                    if (before == retry)
                        csc_clear_all_call();
                    else
                        request_establishment();
                }
            }
        }
        ns_stop_dlci_timer(NS_DL_ROW_SUPERVISION);
        ns_stop_all_dlci_timers();
        break;
    case NS_DL_DA_IN:
    case NS_DL_U_DA_IN:
        r = rcv_data(m);
        break;
    case NS_DL_IDLE_CO:
        if (d->state == NS_DL_ESTABLISHED && d->active_calls == 0 && p_nsna->itf == NS_BRI) {
            ns_snd_dl(NS_DL_REL_RQ, d->ces);
            d->state = NS_DL_AWAIT_REL;
        }
        ns_stop_dlci_timer(NS_DL_ROW_SUPERVISION);
        break;
    default:
        trap(329, "ns_rcv: data-link code");
    }
    if (r == RES_CONSUMED) p_call = nullptr;
    return r;
}

uint8_t ns_rcv_dl_timer(void)
{
    message* m = p_rcv_msg_ns;
    if (ns_access_dl_ces(m->conn_id) != RES_DONE)
        trap(331, "ns_rcv: data-link timer");
    if (m->code == '+') {
        // A stale expiry starts nothing.
        if (ns_dlci_expiry_matches(NS_DL_ROW_REEST, m) &&
            p_nsdl->state == NS_DL_RELEASED && p_nsdl->active_calls) {
            ns_start_dlci_timer(NS_DL_ROW_REEST);
            request_establishment();
        }
        return RES_CONSUMED;
    }
    return ns_dl_timer_expiry();
}

uint8_t ns_dl_timer_expiry(void)
{
    if (!ns_dlci_expiry_matches(NS_DL_ROW_SUPERVISION, p_rcv_msg_ns))
        return RES_CONSUMED;
    if (p_nsdl->state == NS_DL_ESTABLISHED && p_nsdl->active_calls == 0)
        ns_snd_dl(NS_DL_IDLE_RQ, p_nsdl->ces);
    else if (p_nsdl->state == NS_DL_AWAIT_EST || p_nsdl->state == NS_DL_AWAIT_REL)
        ns_start_dlci_timer(NS_DL_ROW_SUPERVISION);
    return RES_CONSUMED;
}

void ns_dl_timer_activity(void) {}

void csc_clear_all_call(void)
{
    ns_discard_queue_dl();
    ns_discard_queue_cc();
    for (ns_call_node* n = p_nsna->node->first_call; n; n = n->next)
        if (n->call.state != NS_CALL_FREE) {
            p_call = &n->call;
            call_clear();
        }
    p_call = nullptr;
}

void csc_dl_reset(void)
{
    ns_dlci* d = p_nsdl;
    ns_process_queue();
    p_nsdl = d;
    const uint8_t t309_row = p_tab_timer_idx[NS_TI_IDX_T309];
    if (d->active_calls && p_nsna->t309 && t309_row != NS_NO_TIMER) {
        for (ns_call_node* n = p_nsna->node->first_call; n; n = n->next) {
            if (n->call.state == NS_CALL_ACTIVE) {
                p_call = &n->call;
                if (t309_running(p_call, t309_row))
                    ns_stop_timer(t309_row);
                i_call_ref = p_call->call_ref;
                i_call_ref_lgth = uint8_t(p_call->call_ref_lgth);
                reset_ie_i(0);
                send_state(1, 15, 0);
            }
            if (congestion_busy()) {
                ns_save_context(NS_DL_EST_IN, ENT_DL_D, 1);
                p_call = nullptr;
                return;
            }
        }
    }
    p_call = nullptr;
    d->suspended = 0;
}

void csc_dl_failure(void)
{
    ns_dlci* d = p_nsdl;
    ns_discard_queue_dl();
    ns_discard_queue_cc();
    const uint8_t t309_row = p_tab_timer_idx[NS_TI_IDX_T309];
    bool kept = false;
    for (ns_call_node* n = p_nsna->node->first_call; n;) {
        ns_call_node* next = n->next;
        ns_call* c = &n->call;
        if (c->state == NS_CALL_NULL || c->state == NS_CALL_FREE) {
            n = next;
            continue;
        }
        p_call = c;
        if (c->state == NS_CALL_ACTIVE && p_nsna->t309 && p_nsna->enabled && t309_row != NS_NO_TIMER) {
            if (!t309_running(c, t309_row))
                ns_start_timer(t309_row);
            kept = true;
        } else if (congestion_busy()) {
            ns_save_context(NS_DL_REL_IN, ENT_DL_D, 2);
            p_call = nullptr;
            return;
        } else if (ns_var_net_proc(3) == 1) {
            i_call_ref = c->call_ref;
            i_call_ref_lgth = uint8_t(c->call_ref_lgth);
            reset_ie_i(0);
            set_i_cause(9, 1, nullptr);
            ns_snd_cc(NS_PRIM_CLEAR_CO);
            call_clear();
            p_nsdl = d;
            ns_stop_all_dlci_timers();
        }
        n = next;
    }
    p_call = nullptr;
    p_nsdl = d;
    if (kept && p_nsna->t309 && !d->timer[NS_DL_ROW_REEST].running) {
        request_establishment();
        ns_start_dlci_timer(NS_DL_ROW_REEST);
    }
    d->suspended = 0;
}

void ns_save_context(uint8_t code, uint8_t from, uint8_t kind)
{
    if (!p_nsdl || p_nsdl->suspended)
        return;
    auto* rec = static_cast<ns_ctx_backup*>(mem_alloc(sizeof(ns_ctx_backup), 255));
    if (!rec)
        return;
    rec->nai = p_nsna->nai;
    rec->ces = p_nsdl->ces;
    rec->kind = kind;
    rec->code = code;
    rec->from = from;
    rec->next = p_ctx_backup;
    p_ctx_backup = rec;
    p_nsdl->suspended = 1;
}

// A replay request takes up the newest suspended procedure. The record is
// taken off the list whatever becomes of it, so that replays always make
// progress; a procedure that is suspended again leaves a new one.
uint8_t ns_rcv_replay(void)
{
    ns_ctx_backup* rec = p_ctx_backup;
    if (!rec)
        return RES_CONSUMED;
    ns_ctx_backup saved = *rec;
    p_ctx_backup = rec->next;
    mem_free(rec);
    if (saved.code != NS_DL_EST_IN && saved.code != NS_DL_REL_IN)
        return RES_CONSUMED;
    if (ns_access_na(saved.nai) != RES_DONE) {
        error_set('Y', 0, 0);
        return RES_FAILED;
    }
    ns_build_p_table();
    if (ns_access_dl_ces(saved.ces) != RES_DONE) {
        error_set('Z', saved.ces, 0);
        return RES_FAILED;
    }
    p_nsdl->suspended = 0;
    if (p_nsdl->state == NS_DL_ESTABLISHED && saved.code != NS_DL_EST_IN)
        return RES_CONSUMED;
    message* m = p_rcv_msg_ns;
    m->from = saved.from;
    m->code = saved.code;
    m->nai = p_nsna->dl_nai;
    m->conn_id = saved.ces;
    m->data_size = 0;
    i_entity_origination = saved.from;
    p_nsdl->state = (saved.code == NS_DL_EST_IN && saved.kind == 1) ? NS_DL_RELEASED : NS_DL_ESTABLISHED;
    return ns_rcv_dl();
}

} // extern "C"
