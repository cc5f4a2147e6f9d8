// Object look-ups of network signalling (each sets its current-object
// global) and the views of the current objects that the codec reads.
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_core.h"
#include "stack/services/entity.h"

namespace {

ns_call_node* first_call_node() { return p_nsna ? p_nsna->node->first_call : nullptr; }

bool kind_matches(uint8_t want, uint8_t kind) { return want == NS_KIND_ALL || want == kind; }

} // namespace

extern "C" {

uint8_t ns_access_na(uint8_t nai)
{
    p_nsna = nullptr;
    if (nai >= read_na_nb())
        return RES_FAILED;
    for (ns_na_node* n = p_ns_tree; n; n = n->next)
        if (n->na.nai == nai) {
            p_nsna = &n->na;
            return RES_DONE;
        }
    return RES_FAILED;
}

uint8_t ns_access_dl_na(uint8_t dl_nai, uint8_t ces)
{
    p_nsna = nullptr;
    if (ces == 0) ces = 1;
    if (!p_nsna_ces_tab || dl_nai >= read_na_nb() || ces > 2)
        return RES_FAILED;
    p_nsna = p_nsna_ces_tab[dl_nai * 2 + ces - 1];
    return p_nsna ? RES_DONE : RES_FAILED;
}

uint8_t ns_access_dl_next_na(uint8_t dl_nai, uint8_t ces)
{
    p_nsna = nullptr;
    if (ces == 0) ces = 1;
    if (!p_nsna_ces_tab || dl_nai >= read_na_nb())
        return RES_FAILED;
    for (uint8_t c = uint8_t(ces + 1); c <= 2; ++c)
        if (ns_na* na = p_nsna_ces_tab[dl_nai * 2 + c - 1]) {
            p_nsna = na;
            return RES_DONE;
        }
    return RES_FAILED;
}

uint8_t ns_access_dl_ces(uint8_t ces)
{
    p_nsdl = nullptr;
    if (!p_nsna)
        return RES_FAILED;
    for (ns_dl_node* n = p_nsna->first_dl; n; n = n->next)
        if (n->dlci.ces == ces) {
            p_nsdl = &n->dlci;
            return RES_DONE;
        }
    return RES_FAILED;
}

uint8_t ns_access_next_dl(void)
{
    ns_dl_node* n = p_nsdl ? p_nsdl->node->next : nullptr;
    p_nsdl = n ? &n->dlci : nullptr;
    return p_nsdl ? RES_DONE : RES_FAILED;
}

ns_dlci* ns_pp_dlci(ns_na* na)
{
    if (!na || !na->first_dl || !na->first_dl->next)
        return nullptr;
    return &na->first_dl->next->dlci;
}

uint8_t ns_access_conn_id(uint8_t kind, uint8_t conn_id)
{
    p_call = nullptr;
    for (ns_call_node* c = first_call_node(); c; c = c->next)
        if (c->call.conn_id == conn_id && kind_matches(kind, c->call.kind)) {
            p_call = &c->call;
            return RES_DONE;
        }
    return RES_FAILED;
}

uint8_t ns_access_call_ref(uint32_t call_ref)
{
    p_call = nullptr;
    for (ns_call_node* c = first_call_node(); c; c = c->next)
        if (c->call.state != NS_CALL_FREE && c->call.call_ref == call_ref) {
            p_call = &c->call;
            if (p_nsdl) p_call->dl_ces = p_nsdl->ces;
            return RES_DONE;
        }
    return RES_FAILED;
}

void ns_access_first_call(void)
{
    ns_call_node* c = first_call_node();
    p_call = c ? &c->call : nullptr;
}

void ns_access_next_call(void)
{
    ns_call_node* c = p_call ? p_call->node->next : nullptr;
    p_call = c ? &c->call : nullptr;
}

void ns_access_prior_call(void)
{
    ns_call_node* c = p_call ? p_call->node->prior : nullptr;
    p_call = c ? &c->call : nullptr;
}

// ---------------------------------------------------------------------------
// Views for the codec

uint8_t ns_na_nai(void) { return p_nsna ? p_nsna->nai : NONE_255; }
uint8_t ns_na_function(void) { return p_nsna ? p_nsna->function : 0; }
uint8_t ns_na_interface_type(void) { return p_nsna ? p_nsna->itf : 0; }
uint8_t ns_na_connection_type(void) { return p_nsna ? p_nsna->conn_type : 0; }
uint8_t ns_na_subscription(void) { return p_nsna ? p_nsna->subscription : 0; }
uint8_t ns_na_operator_code(void) { return p_nsna ? p_nsna->operator_code : 0; }

void ns_na_set_call_ref_lgth(uint8_t lgth)
{
    if (p_nsna) p_nsna->call_ref_lgth = lgth;
}

uint8_t ns_dl_current(void) { return p_nsdl != nullptr; }
uint8_t ns_dl_ces(void) { return p_nsdl ? p_nsdl->ces : 0; }
uint8_t ns_dl_tei(void) { return p_nsdl ? p_nsdl->tei : 0; }
uint8_t ns_dl_has_spid(void) { return p_nsdl && p_nsdl->spid[0] != 0; }

uint8_t ns_call_current(void) { return p_call != nullptr; }
uint8_t ns_call_state(void) { return p_call ? p_call->state : 0; }

uint8_t* ns_call_work_a(void)
{
    static uint8_t none[NS_WORK_A_SIZE];
    return p_call ? p_call->work_a : none;
}

uint8_t* ns_call_work_b(void)
{
    static uint8_t none[NS_WORK_B_SIZE];
    return p_call ? p_call->work_b : none;
}

uint8_t ns_call_ref_lgth(void) { return p_call ? uint8_t(p_call->call_ref_lgth) : 0; }
uint8_t ns_call_conn_id(void) { return p_call ? p_call->conn_id : NONE_255; }
void* ns_call_handle(void) { return p_call; }
void ns_call_set_handle(void* call) { p_call = static_cast<ns_call*>(call); }
uint32_t ns_call_ref(void) { return p_call ? p_call->call_ref : 0; }

} // extern "C"
