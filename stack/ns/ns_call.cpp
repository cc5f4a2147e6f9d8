// Call contexts: taking one for an outgoing, mixed or incoming call,
// initialising and clearing it, outgoing call references, and the
// conversion between call-reference octets and the internal value.
//
// Internal value: bit 0 is the flag this side sends (0 on calls it
// originated, 1 on calls the network originated), bits 1-7 the first value
// octet's low seven bits, further octets from bit 8 up.
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_core.h"
#include "stack/services/entity.h"

namespace {

bool ref_in_use(uint32_t ref)
{
    for (ns_call_node* c = p_nsna->node->first_call; c; c = c->next)
        if (c->call.state != NS_CALL_FREE && c->call.call_ref == ref)
            return true;
    return false;
}

ns_call* find_free(uint8_t kind, uint8_t conn_id, bool* exists)
{
    *exists = false;
    for (ns_call_node* c = p_nsna->node->first_call; c; c = c->next)
        if (c->call.kind == kind && c->call.conn_id == conn_id) {
            *exists = true;
            return c->call.state == NS_CALL_FREE ? &c->call : nullptr;
        }
    return nullptr;
}

ns_dlci* call_dlci(const ns_call* call)
{
    for (ns_dl_node* n = p_nsna ? p_nsna->first_dl : nullptr; n; n = n->next)
        if (n->dlci.ces == call->dl_ces)
            return &n->dlci;
    return nullptr;
}

} // namespace

extern "C" {

uint32_t allocate_call_ref(void)
{
    const uint8_t lgth = ns_var_call_ref_lgth(p_nsna->itf);
    const uint32_t mask = lgth >= 4 ? 0xFFFFFFFFu : (uint32_t(1) << (8 * lgth)) - 1;
    // Every even value of the width, at most once round.
    const uint32_t tries = lgth >= 3 ? 0x10000u : mask / 2 + 1;
    for (uint32_t n = 0; n < tries; ++n) {
        p_nsna->call_ref_counter = (p_nsna->call_ref_counter + 2) & mask;
        uint32_t v = p_nsna->call_ref_counter;
        if (v != 0 && !ref_in_use(v))
            return v;
    }
    return 0;   // every reference taken
}

uint8_t call_init(uint32_t call_ref, uint8_t kind)
{
    if (ns_init_timer() != RES_DONE) {
        p_call = nullptr;
        error_type = 'q';
        return RES_FAILED;
    }
    ns_call* c = p_call;
    ns_set_state(NS_CALL_NULL);
    c->call_ref = call_ref;
    c->work_a[0] = 0;
    c->work_a[NS_WA_USER_ENTITY] = kind == NS_KIND_OUT ? i_entity_origination : ENT_CC;
    c->work_a[NS_WA_RETRY] = 0;
    c->work_a[NS_WA_FIRST_CLEAR] = 0;
    c->work_a[NS_WA_FAC_PENDING] = 0;
    c->work_a[NS_WA_UUI_FLAG] = 1;
    c->work_a[NS_WA_UFAC_FLAG] = 1;
    c->work_a[NS_WA_B_CHANNEL] = 255;
    c->work_b[0] = 0;
    c->work_b[NS_WB_DISC_ERROR] = '0';
    if (kind == NS_KIND_OUT)
        c->call_ref_lgth = ns_var_call_ref_lgth(p_nsna->itf);
    else if (kind == NS_KIND_IN)
        c->call_ref_lgth = i_call_ref_lgth;
    c->dl_ces = p_nsna->ces;
    if (ns_access_dl_ces(c->dl_ces) != RES_DONE)
        trap(328, "call_init");
    ++p_nsdl->active_calls;
    ns_send_mns_event(NS_EV_CALL_CREATED, 0);
    return RES_DONE;
}

uint8_t allocate_call(uint8_t kind, uint8_t conn_id)
{
    ns_call* c = nullptr;
    bool exists = false;
    error_type = 'h';
    p_call = nullptr;
    if (!p_nsna)
        return RES_FAILED;
    switch (kind) {
    case NS_KIND_OUT:
        c = find_free(NS_KIND_OUT, conn_id, &exists);
        if (!exists)
            c = find_free(NS_KIND_MIX, conn_id, &exists);
        break;
    case NS_KIND_MIX:
        c = find_free(NS_KIND_MIX, conn_id, &exists);
        break;
    case NS_KIND_IN: {
        ns_call_node* n = p_nsna->first_in;
        for (uint8_t k = 0; n && k < p_nsna->nb_in && !c; ++k, n = n->next)
            if (n->call.state == NS_CALL_FREE) c = &n->call;
        n = p_nsna->last_mix;
        for (uint8_t k = 0; n && k < p_nsna->nb_mix && !c; ++k, n = n->prior)
            if (n->call.state == NS_CALL_FREE) c = &n->call;
        break;
    }
    default:
        return RES_FAILED;
    }
    if (!c)
        return RES_FAILED;
    uint32_t ref = i_call_ref;
    if (kind != NS_KIND_IN) {
        ref = allocate_call_ref();
        if (ref == 0)
            return RES_FAILED;
    }
    p_call = c;
    return call_init(ref, kind);
}

void call_clear(void)
{
    if (!p_call)
        return;
    ns_send_mns_event(NS_EV_CALL_CLEARED, 0);
    if (p_call->saved) {
        free_buffer(p_call->saved);
        p_call->saved = nullptr;
    }
    ns_release_call_timers();
    // The count was raised on the call's own link; lower it there.
    if (ns_dlci* d = call_dlci(p_call)) {
        if (p_call->state == NS_CALL_WAIT_DL) {
            ns_dlci* cur = p_nsdl;
            p_nsdl = d;
            ns_remove_queue_cc(p_call->conn_id);
            p_nsdl = cur;
        }
        if (d->active_calls) --d->active_calls;
    }
    ns_set_state(NS_CALL_FREE);
    p_call = nullptr;
}

void spdu_call_ref_load(uint8_t lgth)
{
    *p_ie++ = lgth;
    if (lgth == 0) return;
    *p_ie++ = uint8_t(((i_call_ref & 1) << 7) | ((i_call_ref >> 1) & 0x7F));
    for (uint8_t k = uint8_t(lgth - 1); k >= 1; --k)
        *p_ie++ = uint8_t(i_call_ref >> (8 * k));
}

uint8_t i_call_ref_load(uint8_t lgth)
{
    const uint8_t* p = p_ie;
    if (p[0] & 0xF0)
        return RES_FAILED;
    if (lgth == 0 || lgth > 4) {
        i_call_ref = 0;
        return lgth == 0 ? RES_DONE : RES_FAILED;
    }
    uint8_t o = p[1];
    uint32_t v = uint32_t(o & 0x7F) * 2 + 1 - (o >> 7);
    for (uint8_t k = uint8_t(lgth - 1), i = 2; k >= 1; --k, ++i)
        v += uint32_t(p[i]) << (8 * k);
    i_call_ref = v;
    return RES_DONE;
}

} // extern "C"
