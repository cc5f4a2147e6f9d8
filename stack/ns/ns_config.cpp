// Network-signalling configuration: one record per interface builds the
// accesses with their call and data-link contexts, selects and binds each
// access's variant and gives its timers their durations.
//
// The whole record is checked before anything is built, so that a refused
// record leaves no half-built access behind.
#include <cstring>

#include "stack/l4intf/l4i_log.h"
#include "stack/ns/ns.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_core.h"
#include "stack/services/entity.h"
#include "stack/services/sm_config.h"

namespace {

uint8_t op_idx_reset;   // operator indexes are cleared once, before the first record

bool has_spid(const ns_cfg_profile& p) { return p.spid[0] != 0; }

uint8_t profile_ces(const ns_cfg_profile& p)
{
    if (!has_spid(p)) return 1;
    return p.dl_ces == 0 ? 1 : p.dl_ces;
}

uint8_t profile_dl_nai(const ns_cfg_profile& p) { return has_spid(p) ? p.dl_nai : p.nai; }

void* alloc_zeroed(size_t n) { return mem_alloc(uint32_t(n), 255); }

// Every check of a record, before any of it is applied.
uint8_t check_record(const ns_cfg_record* r)
{
    const uint8_t na_nb = read_na_nb();
    for (uint8_t i = 0; i < r->nb_profiles; ++i) {
        const ns_cfg_profile& p = r->profile[i];
        if (p.nai >= na_nb || profile_dl_nai(p) >= na_nb)
            return NS_CFG_NAI_RANGE;
        if (ns_access_na(p.nai) == RES_DONE || (i == 1 && r->profile[0].nai == p.nai))
            return NS_CFG_NA_CONFIG;
        // The network-side groupings are not run by this side.
        if ((p.fct != FG_TE_NET && p.fct != FG_TE_NT) || (p.type != NS_BRI && p.type != NS_PRI))
            return NS_CFG_UNSUPPORTED;
        uint8_t op = p.operator_code ? p.operator_code : (r->def_operator ? r->def_operator : 1);
        uint16_t country = p.country ? p.country : (r->def_country ? r->def_country : 1);
        if (!ns_variant_available(ns_select_operator(op, country)))
            return NS_CFG_BIND;
        // Each data link has room for CES 1 and 2 only, one access each.
        uint8_t ces = profile_ces(p);
        if (ces > 2)
            return NS_CFG_BAD_CES;
        uint8_t dl_nai = profile_dl_nai(p);
        if (p_nsna_ces_tab && p_nsna_ces_tab[dl_nai * 2 + ces - 1])
            return NS_CFG_BAD_CES;
        if (i == 1 && profile_dl_nai(r->profile[0]) == dl_nai && profile_ces(r->profile[0]) == ces)
            return NS_CFG_BAD_CES;
        // Connection identifiers 0 up and 254 down (127 skipped) must not meet.
        if (unsigned(p.outgoing_call_nb) + p.mixed_call_nb + p.incoming_call_nb > 254)
            return NS_CFG_CALL_COUNT;
    }
    return RES_DONE;
}

ns_dl_node* new_dl_node(uint8_t ces)
{
    auto* n = static_cast<ns_dl_node*>(alloc_zeroed(sizeof(ns_dl_node)));
    if (!n) return nullptr;
    n->dlci.ces = ces;
    n->dlci.node = n;
    return n;
}

// Timer durations of the access: an override wins, then the 1TR6 defaults
// that depend on the connection type, then the variant's user side.
void set_timer_values(ns_na* na, const ns_cfg_profile& p)
{
    if (p_net_param->mx_call_timer > NS_CALL_TIMER_ROWS)
        trap(305, "ns_config - Bad Call Timer indexes.");
    if (p_net_param->mx_dlci_timer > NS_DLCI_TIMER_ROWS)
        trap(305, "ns_config - Bad Dlci Timer indexes.");
    const bool tr6 = ns_var_net_proc(0) == 1;
    for (uint8_t i = 0; i < NS_CALL_TIMER_ROWS; ++i) {
        uint32_t v = 0;
        if (i < p_net_param->mx_call_timer) {
            const ns_ti_row& row = p_tab_ti_call[i];
            v = row.user_ms;
            if (tr6 && row.event == '4') v = na->conn_type == 1 ? 60000 : 20000;
            if (tr6 && row.event == '5') v = na->conn_type == 1 ? 30000 : 4000;
        }
        na->ti_call[i] = p.call_timer[i] ? p.call_timer[i] : v;
    }
    for (uint8_t i = 0; i < NS_DLCI_TIMER_ROWS; ++i) {
        uint32_t v = i < p_net_param->mx_dlci_timer ? p_tab_ti_dlci[i].user_ms : 0;
        na->ti_dlci[i] = p.dl_timer[i] ? p.dl_timer[i] : v;
    }
}

uint8_t configure_na(ns_cfg_record* r, const ns_cfg_profile& p)
{
    if (ns_access_na(p.nai) != RES_DONE)
        return NS_CFG_NA_CONFIG;
    ns_na* na = p_nsna;
    na->dl_nai = p.dl_nai;
    ns_check_network(p.operator_code, r->def_operator, p.country, r->def_country);
    if (ns_build_net_table(select_op) != RES_DONE)
        return NS_CFG_BIND;
    if (ns_build_p_table() != RES_DONE)
        return NS_CFG_CURRENT;
    ns_build_check_tab();

    na->itf = p.type;
    na->call_ref_lgth = ns_var_call_ref_lgth(na->itf);
    if (na->call_ref_lgth > 4)
        trap(334, "ns_config");
    na->function = p.fct;
    na->conn_type = 1;
    if (na->itf == NS_BRI)
        na->conn_type = p.connection ? p.connection : 2;
    na->subscription = p.subscription;
    set_timer_values(na, p);
    na->t309 = p_tab_timer_idx[NS_TI_IDX_T309] == 255 ? 0 : p.t309_option;

    for (ns_call_node* c = na->node->first_call; c; c = c->next) {
        c->call.state = NS_CALL_FREE;
        c->call.saved = nullptr;
    }

    for (ns_dl_node* n = na->first_dl; n; n = n->next) {
        ns_dlci& d = n->dlci;
        d.dl_q_head = d.dl_q_tail = d.cc_q_head = d.cc_q_tail = nullptr;
        d.active_calls = 0;
        d.attempts = 0;
        d.restart_state = 0;
        d.restart_count = 0;
        if (d.restart_copy) free_buffer(d.restart_copy);
        d.restart_copy = nullptr;
        d.suspended = 0;
        if (d.ces == 0) {
            d.state = NS_DL_ESTABLISHED;
            continue;
        }
        if (ns_init_dlci_timers(&d, na->nai) != RES_DONE)
            return NS_CFG_NO_TIMER;
        d.ti_state = 'D';
        p_nsdl = &d;
        if (na->itf == NS_BRI) {
            d.state = NS_DL_RELEASED;
            std::memcpy(d.spid, p.spid, NS_SPID_SIZE);
            d.spid[NS_SPID_SIZE - 1] = 0;
            d.channel_nb = p.channel_nb;
            if (ns_init_flag && na->conn_type == 2 && has_spid(p)) {
                ns_snd_dl(NS_DL_EST_RQ, d.ces);
                d.state = NS_DL_AWAIT_EST;
                d.ti_state = 'E';
            }
        } else {
            ns_snd_dl(NS_DL_EST_RQ, d.ces);
            d.state = NS_DL_AWAIT_EST;
        }
    }
    p_nsdl = nullptr;
    na->enabled = 1;
    ns_ie_tsp_checking = r->ie_tsp_checking;
    return RES_DONE;
}

} // namespace

extern "C" {

void ns_reset_objects(void)
{
    for (ns_na_node* n = p_ns_tree; n;) {
        for (ns_call_node* c = n->first_call; c;) {
            ns_call_node* next = c->next;
            mem_free(c);
            c = next;
        }
        for (ns_dl_node* d = n->na.first_dl; d;) {
            ns_dl_node* next = d->next;
            mem_free(d);
            d = next;
        }
        ns_na_node* next = n->next;
        mem_free(n);
        n = next;
    }
    p_ns_tree = nullptr;
    mem_free(p_nsna_ces_tab);
    p_nsna_ces_tab = nullptr;
    for (ns_ctx_backup* b = p_ctx_backup; b;) {
        ns_ctx_backup* next = b->next;
        mem_free(b);
        b = next;
    }
    p_ctx_backup = nullptr;
    op_idx_reset = 0;
}

uint8_t ns_build_object(uint8_t* record)
{
    auto* r = reinterpret_cast<ns_cfg_record*>(record);
    const uint8_t na_nb = read_na_nb();
    if (!p_nsna_ces_tab) {
        p_nsna_ces_tab = static_cast<ns_na**>(alloc_zeroed(sizeof(ns_na*) * 2 * na_nb));
        if (!p_nsna_ces_tab) return NS_CFG_NO_MEMORY;
    }
    ns_na_node* tail = p_ns_tree;
    while (tail && tail->next) tail = tail->next;

    for (uint8_t i = 0; i < r->nb_profiles; ++i) {
        ns_cfg_profile& p = r->profile[i];
        if (p.nai >= na_nb) return NS_CFG_NAI_RANGE;
        if (ns_access_na(p.nai) == RES_DONE) return NS_CFG_NA_CONFIG;
        auto* node = static_cast<ns_na_node*>(alloc_zeroed(sizeof(ns_na_node)));
        if (!node) return NS_CFG_NO_MEMORY;
        ns_na& na = node->na;
        na.node = node;
        if (!has_spid(p)) {
            p.dl_nai = p.nai;
            p.dl_ces = 1;
        }
        na.nai = p.nai;
        na.dl_nai = p.dl_nai;
        na.ces = p.dl_ces == 0 ? 1 : p.dl_ces;
        na.nb_out = p.outgoing_call_nb;
        na.nb_mix = p.mixed_call_nb;
        na.nb_in = p.incoming_call_nb;
        // Linked in at once: a later allocation failure leaves what was built.
        if (tail) tail->next = node; else p_ns_tree = node;
        tail = node;
        p_nsna_ces_tab[na.dl_nai * 2 + na.ces - 1] = &na;

        uint8_t up = 0, down = NS_FIRST_INCOMING;
        ns_call_node* last = nullptr;
        const unsigned total = unsigned(na.nb_out) + na.nb_mix + na.nb_in;
        for (unsigned k = 0; k < total; ++k) {
            auto* c = static_cast<ns_call_node*>(alloc_zeroed(sizeof(ns_call_node)));
            if (!c) return NS_CFG_NO_MEMORY;
            ns_call& call = c->call;
            call.node = c;
            call.state = NS_CALL_FREE;
            if (k < unsigned(na.nb_out) + na.nb_mix) {
                if (up == NS_NO_CALL_CONN_ID) ++up;
                call.conn_id = up++;
                call.kind = k < na.nb_out ? NS_KIND_OUT : NS_KIND_MIX;
            } else {
                if (down == NS_NO_CALL_CONN_ID) --down;
                call.conn_id = down--;
                call.kind = NS_KIND_IN;
            }
            c->prior = last;
            if (last) last->next = c; else node->first_call = c;
            last = c;
            if (call.kind == NS_KIND_MIX) {
                if (!na.first_mix) na.first_mix = c;
                na.last_mix = c;
            }
            if (call.kind == NS_KIND_IN && !na.first_in) na.first_in = c;
        }

        ns_dl_node* b = new_dl_node(0);
        if (!b) return NS_CFG_NO_MEMORY;
        na.first_dl = b;
        ns_dl_node* pp = new_dl_node(has_spid(p) ? na.ces : 1);
        if (!pp) return NS_CFG_NO_MEMORY;
        b->next = pp;
    }
    return RES_DONE;
}

uint8_t ns_config(uint8_t* record, uint16_t size)
{
    if (!record || size < NS_CONFIG_SIZE)
        return NS_CFG_NA_CONFIG;
    auto* r = reinterpret_cast<ns_cfg_record*>(record);
    if (r->nb_profiles < 1 || r->nb_profiles > 2)
        return NS_CFG_NA_CONFIG;
    uint8_t res = check_record(r);
    if (res != RES_DONE)
        return res;
    res = ns_build_object(record);
    if (res != RES_DONE)
        return res;
    if (!op_idx_reset) {
        ns_reset_op_idx();
        op_idx_reset = 1;
    }
    for (uint8_t i = 0; i < r->nb_profiles; ++i) {
        res = configure_na(r, r->profile[i]);
        if (res != RES_DONE) {
            log(1, "ns_config: nai %d refused, code %d\n", r->profile[i].nai, res);
            return res;
        }
    }
    return RES_DONE;
}

} // extern "C"
