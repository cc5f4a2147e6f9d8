// Network-signalling timers: four slots per call shared by the rows of the
// variant's call-timer table, one cell per data-link timer row, and the
// matching of an expiry so that a stale one never reaches a state machine
// as a real one.
//
// An expiry is current only when its slot still runs, its sequence number
// is the slot's, and the runtime confirms it is the cell's latest start
// (the sequence number wraps at 256; the runtime's check does not).
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_core.h"
#include "stack/services/entity.h"
#include "stack/services/sm_config.h"

namespace {

constexpr uint8_t NS_TIMER_SAPI_CALL = 0;
constexpr uint8_t NS_TIMER_SAPI_DLCI = 255;

const ns_ti_row& call_row(uint8_t row)
{
    if (!p_net_param || row >= p_net_param->mx_call_timer)
        trap(3, "ns_timer: call timer row");
    return p_tab_ti_call[row];
}

bool current_expiry(ns_timer_slot& s, const message* m)
{
    if (!s.running || s.seq != uint8_t(timer_expiry_inf(m)) || !timer_expiry_is_current(s.cell, m))
        return false;
    s.running = 0;
    return true;
}

} // namespace

extern "C" {

// Cells a record makes network signalling take when every call context of
// every profile is in use: the slots of each call and one data link's rows.
uint32_t ns_timer_cell_need(const uint8_t* record, uint16_t size)
{
    if (!record || size < NS_CONFIG_SIZE)
        return 0;
    const auto* r = reinterpret_cast<const ns_cfg_record*>(record);
    uint32_t n = 0;
    for (uint8_t i = 0; i < r->nb_profiles && i < 2; ++i) {
        const ns_cfg_profile& p = r->profile[i];
        uint32_t calls = uint32_t(p.outgoing_call_nb) + p.incoming_call_nb + p.mixed_call_nb;
        n += NS_DLCI_TIMER_ROWS + NS_CALL_SLOTS * calls;
    }
    return n;
}

uint8_t ns_init_timer(void)
{
    for (uint8_t i = 0; i < NS_CALL_SLOTS; ++i) {
        ns_timer_slot& s = p_call->slot[i];
        s.cell = timer_alloc(ENT_NS, p_nsna->nai, NS_TIMER_SAPI_CALL, p_call->conn_id);
        s.running = 0;
        s.seq = 0;
        p_call->slot_row[i] = NS_NO_TIMER;
        if (!s.cell) {
            for (uint8_t k = 0; k < i; ++k) {
                timer_free(p_call->slot[k].cell);
                p_call->slot[k].cell = nullptr;
            }
            return RES_FAILED;
        }
    }
    return RES_DONE;
}

void ns_start_timer(uint8_t row)
{
    const ns_ti_row& r = call_row(row);
    ns_timer_slot& s = p_call->slot[r.slot];
    s.seq = uint8_t(s.seq + 1);
    timer_start(s.cell, p_nsna->ti_call[row], s.seq, r.event);
    s.running = 1;
    p_call->slot_row[r.slot] = row;
}

void ns_stop_timer(uint8_t row)
{
    const ns_ti_row& r = call_row(row);
    ns_timer_slot& s = p_call->slot[r.slot];
    timer_stop(s.cell);
    s.running = 0;
}

void ns_stop_all_timers(void)
{
    if (!p_call) return;
    for (ns_timer_slot& s : p_call->slot)
        if (s.running) {
            timer_stop(s.cell);
            s.running = 0;
        }
}

void ns_release_call_timers(void)
{
    ns_stop_all_timers();
    for (ns_timer_slot& s : p_call->slot) {
        timer_free(s.cell);
        s.cell = nullptr;
    }
}

uint8_t ns_init_dlci_timers(ns_dlci* d, uint8_t nai)
{
    for (uint8_t i = 0; i < NS_DLCI_TIMER_ROWS; ++i)
        d->timer[i] = {0, 0, nullptr};
    for (uint8_t i = 0; i < p_net_param->mx_dlci_timer; ++i) {
        d->timer[i].cell = timer_alloc(ENT_NS, nai, NS_TIMER_SAPI_DLCI, d->ces);
        if (!d->timer[i].cell) {
            for (uint8_t k = 0; k < i; ++k) {
                timer_free(d->timer[k].cell);
                d->timer[k].cell = nullptr;
            }
            return RES_FAILED;
        }
    }
    return RES_DONE;
}

void ns_release_dlci_timers(void)
{
    for (ns_timer_slot& t : p_nsdl->timer) {
        timer_free(t.cell);
        t = {0, 0, nullptr};
    }
}

void ns_start_dlci_timer(uint8_t row)
{
    if (row >= p_net_param->mx_dlci_timer || row >= NS_DLCI_TIMER_ROWS || !p_nsdl->timer[row].cell)
        trap(3, "ns_timer: data-link timer row");
    ns_timer_slot& t = p_nsdl->timer[row];
    t.seq = uint8_t(t.seq + 1);
    timer_start(t.cell, p_nsna->ti_dlci[row], t.seq, p_tab_ti_dlci[row].event);
    t.running = 1;
}

void ns_stop_dlci_timer(uint8_t row)
{
    if (row >= NS_DLCI_TIMER_ROWS) return;
    ns_timer_slot& t = p_nsdl->timer[row];
    if (t.cell) timer_stop(t.cell);
    t.running = 0;
}

void ns_stop_all_dlci_timers(void)
{
    for (uint8_t row = 1; row < NS_DLCI_TIMER_ROWS; ++row)
        if (p_nsdl->timer[row].running)
            ns_stop_dlci_timer(row);
}

uint8_t ns_dlci_expiry_matches(uint8_t row, const message* m)
{
    if (row >= NS_DLCI_TIMER_ROWS || !p_nsdl->timer[row].cell)
        return 0;
    return current_expiry(p_nsdl->timer[row], m) ? 1 : 0;
}

// Expiry of a call timer; 4 when the call is gone, else 5.
uint8_t ns_call_timer_expiry(void)
{
    const message* m = p_rcv_msg_ns;
    if (ns_access_conn_id(NS_KIND_ALL, m->conn_id) != RES_DONE)
        trap(322, "ns_rcv: timer expiry");
    if (p_call->state == NS_CALL_FREE) {
        p_call = nullptr;
        return RES_CONSUMED;
    }
    ns_call* c = p_call;
    if (ns_access_dl_ces(c->dl_ces) != RES_DONE)
        trap(328, "ns_rcv: timer expiry");
    i_call_ref = c->call_ref;
    i_call_ref_lgth = uint8_t(c->call_ref_lgth);
    uint8_t row = NS_NO_TIMER;
    for (uint8_t i = 0; i < p_net_param->mx_call_timer; ++i)
        if (p_tab_ti_call[i].event == m->code) {
            row = i;
            break;
        }
    if (row == NS_NO_TIMER)
        trap(3, "ns_rcv: timer code");
    event_id_ns = current_expiry(c->slot[p_tab_ti_call[row].slot], m) ? m->code : NS_EV_STALE;
    ns_send_mns_event(NS_EV_TIMER_EXPIRY, m->code);
    return RES_PASS_ON;
}

// Expiry of a restart or terminal-initialisation timer of a data link.
uint8_t ns_dl_state_timer_expiry(void)
{
    const message* m = p_rcv_msg_ns;
    uint8_t idx;
    switch (m->code) {
    case '.': idx = NS_TI_IDX_TERM; break;
    case '<': idx = NS_TI_IDX_T316; break;
    case '=': idx = NS_TI_IDX_T317; break;
    default: trap(3, "ns_rcv: data-link timer code");
    }
    uint8_t row = p_tab_timer_idx[idx];
    if (ns_access_dl_ces(m->conn_id) != RES_DONE)
        trap(331, "ns_rcv: data-link timer");
    p_call = nullptr;
    i_call_ref_lgth = p_nsna->call_ref_lgth;
    event_id_ns = ns_dlci_expiry_matches(row, m) ? m->code : NS_EV_STALE;
    ns_send_mns_event(NS_EV_TIMER_EXPIRY, m->code);
    return RES_PASS_ON;
}

// Timer expiries: the data-link cells carry sapi 255, the call cells
// sapi 0, which also keeps apart a variant's call timer '+' and the
// data link's re-establishment timer '+'.
uint8_t ns_rcv_timer(void)
{
    const message* m = p_rcv_msg_ns;
    if (m->sapi == NS_TIMER_SAPI_DLCI) {
        if (m->code == '+' || m->code == '-')
            return ns_rcv_dl_timer();
        return ns_dl_state_timer_expiry();
    }
    return ns_call_timer_expiry();
}

} // extern "C"
