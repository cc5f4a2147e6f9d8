// Call control: services and profiles, layer-1 information, the B-channel
// table and the restart of calls.
#include <cstring>

#include "stack/cc/cc_int.h"
#include "stack/services/entity.h"

extern "C" {

uint8_t cc_layer_1_info[5] = {255, 255, 255, 255, 255};
const uint8_t cc_default_56k_layer_1_info[5] = {0x0F, 0x00, 0xFF, 0xFF, 0xFF};

struct cc_service_class { uint8_t service, cls; };
const cc_service_class t_cc_service_convert[28] = {
    {'X', 'D'}, {'x', 'D'}, {'P', 'D'}, {'D', 'D'}, {'d', 'D'}, {'T', 'D'}, {'t', 'D'},
    {'V', 'V'}, {'v', 'V'}, {'M', 'V'}, {'m', 'V'}, {'7', 'D'}, {'F', 'V'}, {'f', 'V'},
    {'4', 'D'}, {'K', 'D'}, {'k', 'D'}, {'W', 'V'}, {'r', 'V'}, {'1', 'D'}, {'2', 'D'},
    {'O', 'D'}, {'Q', 'D'}, {'0', 'D'}, {'H', 'D'}, {'I', 'D'}, {'R', 'D'}, {'S', 'D'},
};

uint8_t cc_service_to_class(uint8_t letter)
{
    for (const cc_service_class& c : t_cc_service_convert)
        if (c.service == letter)
            return c.cls;
    return 'D';
}

const cc_service* get_p_cc_service(uint8_t mode, uint8_t key)
{
    p_cc_profile = nullptr;
    if (!p_cc_na || !p_cc_call || p_cc_call->lnb_idx >= CC_LNB_NB)
        return nullptr;
    const cc_lnb& e = p_cc_na->lnb[p_cc_call->lnb_idx];
    for (int i = 0; i < CC_LNB_SERVICES && e.p_profile[i]; ++i) {
        p_cc_profile = e.p_profile[i];
        uint8_t s = p_cc_profile->service;
        if (mode == 'S' ? s == key : cc_service_to_class(s) == key)
            return e.p_service[i];
    }
    p_cc_profile = nullptr;
    return nullptr;
}

const cc_service* cc_access_service(uint8_t letter)
{
    if (!p_cc_na || p_cc_na->net_idx >= CC_NET_ROWS)
        return nullptr;
    const cc_service* const* list = t_cc_net_spf_fct[p_cc_na->net_idx].p_services;
    for (; list && *list; ++list)
        if ((*list)->f[SV_LETTER] == letter)
            return *list;
    return nullptr;
}

void cc_reset_temp_layer_1_info(void) { std::memset(cc_layer_1_info, 0xFF, 5); }

void cc_reset_call_layer_1_info(void)
{
    if (p_cc_call)
        std::memset(p_cc_call->layer_1_info, 0xFF, 5);
}

void cc_get_layer_1_info_from_msg(const uint8_t* src)
{
    if (!p_cc_call)
        return;
    if (p_cc_profile && p_cc_profile->service == 'K')
        src = cc_default_56k_layer_1_info;
    std::memcpy(p_cc_call->layer_1_info, src, 5);
}

void cc_put_layer_1_info_from_temp(uint8_t* dst)
{
    std::memcpy(dst, cc_layer_1_info, 5);
    if (p_cc_call)
        std::memcpy(p_cc_call->layer_1_info, cc_layer_1_info, 5);
}

// ---------------------------------------------------------------------------
// Channel identification and the B-channel table.

uint8_t cc_read_chan_id(uint8_t code)
{
    if (cc_get_ie(code, IE_CHAN_ID) != CC_PRESENT)
        return 0;
    uint8_t ch = cc_get_chan(code, IE_CHAN_ID);
    uint8_t excl = cc_get_val(code, IE_CHAN_ID, FLD_CHAN_EXCL);
    cc_chan_excl = excl == 255 ? 0 : excl;
    uint8_t sel = p_cc_na && p_cc_na->type != 1 ? cc_get_val(code, IE_CHAN_ID, FLD_CHAN_SEL) : ch;
    return sel == 3 ? 0 : ch;
}

void cc_read_uui_from_ns(uint8_t code)
{
    if (cc_param(CC_PAR_UUI) == 1 && p_cc_call && p_cc_call->uui_allowed == 1 &&
        cc_get_ie(code, IE_UUI) == CC_PRESENT) {
        p_cc_uui = cc_p_str(code, IE_UUI);
        cc_uui_size = cc_lgth_str(code, IE_UUI);
    }
}

// A channel number names an entry only from 1 to the access's count.
uint8_t cc_chan_valid(uint8_t ch) { return p_cc_na && ch >= 1 && ch <= p_cc_na->b_chan_nb; }

uint8_t cc_chan_busy(uint8_t ch) { return cc_chan_valid(ch) && p_cc_na->b_chan[ch - 1].busy; }

uint8_t cc_find_free_b_chan(void)
{
    if (!p_cc_na)
        return 0;
    uint8_t excluded = p_cc_na->type == 1 ? 0 : cc_param(CC_PAR_EXCL_CHAN);
    for (int ch = p_cc_na->b_chan_nb; ch >= 1; --ch)
        if (!p_cc_na->b_chan[ch - 1].busy && ch != excluded)
            return uint8_t(ch);
    return 0;
}

void cc_alloc_b_chan(uint8_t ch)
{
    if (cc_chan_valid(ch))
        p_cc_na->b_chan[ch - 1].busy = 1;
}

void cc_free_b_chan(uint8_t ch)
{
    if (cc_chan_valid(ch))
        p_cc_na->b_chan[ch - 1].busy = 0;
}

void cc_b_switch(uint8_t ch, uint8_t state)
{
    if (cc_chan_valid(ch))
        p_cc_na->b_chan[ch - 1].switch_state = state;
}

void cc_b_init_stop(uint8_t state)
{
    if (p_cc_call && cc_chan_valid(p_cc_call->b_chan))
        p_cc_na->b_chan[p_cc_call->b_chan - 1].init_stop = state;
}

int cc_snd_ced(int x) { return x; }

void cc_reset_b_chan(void)
{
    if (!p_cc_call || p_cc_call->b_chan == 0)
        return;
    cc_call* self = p_cc_call;
    const uint8_t ch = self->b_chan;
    if (cc_param(CC_PAR_SPF) == 1 && p_cc_na->shared_b_nb != 0) {
        cc_call* other = nullptr;
        for (cc_access_first_call(0); p_cc_call; cc_access_next_call(0))
            if (p_cc_call != self && p_cc_call->state != 0 && p_cc_call->b_chan == ch &&
                p_cc_call->conn_id != self->conn_id) {
                other = p_cc_call;
                break;
            }
        p_cc_call = self;
        if (other) {
            if (self->shares_b == 1) {
                self->shares_b = 0;
                --p_cc_na->shared_b_nb;
            } else {
                // The channel passes to the call that shared it.
                const cc_profile* keep = p_cc_profile;
                const cc_profile* op = other->p_profile;
                if (op && op->b_switch == 1 && other->p_service)
                    cc_b_switch(ch, other->p_service->f[SV_B_CLASS]);
                if (op && op->b_init_stop == 1 && cc_chan_valid(ch))
                    p_cc_na->b_chan[ch - 1].init_stop = 'H';
                p_cc_profile = keep;
            }
            return;
        }
    }
    if (self->shares_b == 1) {
        self->shares_b = 0;
        if (p_cc_na->shared_b_nb)
            --p_cc_na->shared_b_nb;
    }
    if (p_cc_profile) {
        if (p_cc_profile->b_init_stop == 1)
            cc_b_init_stop('I');
        if (p_cc_profile->b_switch == 1)
            cc_b_switch(ch, 'O');
    }
    cc_free_b_chan(ch);
}

// The call takes a channel: one it held before is given back first, so a
// channel the network moves the call from does not stay busy.
void cc_set_call_b_chan(uint8_t ch)
{
    if (!p_cc_call || !cc_chan_valid(ch))
        return;
    if (p_cc_call->b_chan != 0 && p_cc_call->b_chan != ch && p_cc_call->shares_b == 0)
        cc_free_b_chan(p_cc_call->b_chan);
    cc_alloc_b_chan(ch);
    p_cc_call->b_chan = ch;
}

uint8_t cc_test_chan_id_match(int entry)
{
    if (!p_cc_na || entry < 0 || entry >= CC_LNB_NB)
        return RES_FAILED;
    uint8_t r = p_cc_na->lnb[entry].chan_restriction;
    return r == 0 || r == cc_chan_id[0] ? RES_DONE : RES_FAILED;
}

// ---------------------------------------------------------------------------
// Restart.

uint8_t cc_restart_chan_id(void)
{
    cc_current_conn_id = p_cc_call->conn_id;
    cc_snd_to_ns(RESTART_RQ);
    cc_current_ent_user = p_cc_call->user_ent;
    cc_current_sapi_user = p_cc_call->user_sapi;
    if (cc_current_sapi_user == ACU_SAPI_CALL) {
        auto* d = reinterpret_cast<acu_clear_co*>(cc_alloc_data(sizeof(acu_clear_co)));
        d->ret_code = 0;
        d->cause = ACU_RESTART_CAUSE;
        cc_snd_to_user(ACU_CLEAR_CO);
    }
    p_cc_profile = p_cc_call->p_profile;
    cc_call_clear();
    return RES_DONE;
}

namespace {

// Restarts every busy call of the current NA, or those on channel ch.
void restart_calls(bool one_channel, uint8_t ch)
{
    for (cc_access_first_call(0); p_cc_call; cc_access_next_call(0)) {
        if (p_cc_call->state == 0 || (one_channel && p_cc_call->b_chan != ch))
            continue;
        cc_call* c = p_cc_call;
        cc_restart_chan_id();
        p_cc_call = c;
    }
    p_cc_call = nullptr;
}

void restart_answer(uint8_t indicator, uint8_t with_chan)
{
    cc_current_conn_id = ACU_MGT_CONN_ID;
    cc_restart_indicator = indicator;
    cc_store_chan_id = with_chan;
    cc_snd_to_ns(RESTART_RS);
}

} // namespace

uint8_t cc_restart(void)
{
    if (cc_param(CC_PAR_RESTART) == 0)
        return RES_CONSUMED;
    switch (cc_get_val(RESTART_IN, IE_RESTART, FLD_RESTART_CLASS)) {
    case 0: {
        if (cc_get_ie(RESTART_IN, IE_CHAN_ID) != CC_PRESENT)
            return RES_CONSUMED;
        uint8_t ch = cc_get_chan(RESTART_IN, IE_CHAN_ID);
        cc_chan_id[0] = ch;
        cc_chan_id[1] = 0;
        restart_calls(true, ch);
        cc_chan_id[0] = ch;
        restart_answer(0, 1);
        return RES_CONSUMED;
    }
    case 6:
        restart_calls(false, 0);
        restart_answer(6, 0);
        return RES_CONSUMED;
    case 7: {
        cc_na* keep = p_cc_na;
        for (unsigned nai = 0; nai < 255; ++nai) {
            if (cc_access_na(uint8_t(nai)) != RES_DONE)
                continue;
            cc_current_nai = uint8_t(nai);
            if (cc_build_p_table() != RES_DONE)
                return RES_FAILED;
            restart_calls(false, 0);
            restart_answer(7, 0);
        }
        p_cc_na = keep;
        return RES_CONSUMED;
    }
    default:
        return RES_CONSUMED;
    }
}

} // extern "C"
