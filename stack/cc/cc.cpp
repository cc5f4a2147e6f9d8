// Call control, entity 'C': entry, configuration, objects and walkers.
#include "stack/cc/cc.h"

#include <cstring>

#include "stack/cc/cc_int.h"
#include "stack/l4intf/l4i_config.h"
#include "stack/services/entity.h"
#include "stack/services/sm.h"
#include "stack/services/sm_config.h"

extern "C" {

// ---------------------------------------------------------------------------
// Objects and current-object globals.

cc_na_block* p_cc_tree = nullptr;
cc_na*       p_cc_na = nullptr;
cc_call*     p_cc_call = nullptr;
const cc_profile* p_cc_profile = nullptr;
const cc_profile* p_cc_profiles_tree = nullptr;

message* p_rcv_msg_cc = nullptr;
message* p_snd_msg_cc = nullptr;
buffer*  p_buffer_cc = nullptr;
uint8_t  cc_current_nai = 255, cc_current_conn_id = 255;
uint8_t  cc_current_ent_user = 0, cc_current_sapi_user = 0;
uint8_t  ret_code_cc = 0, cc_init_flag = 0;

#define P(next, id, sv) {&t_default_cc_profiles[next], id, sv, 1, 1, {0, 0}}
const cc_profile t_default_cc_profiles[CC_DEFAULT_PROFILES] = {
    P(1, 'V', 'V'),  P(2, 'D', 'D'),  P(3, 'X', 'X'),  P(4, 'F', 'F'),  P(5, '4', '4'),
    P(6, 'M', 'M'),  P(7, '7', '7'),  P(8, 'T', 'T'),  P(9, 'K', 'K'),  P(10, 'W', 'W'),
    P(11, 'P', 'P'), P(12, 'O', 'O'), P(13, 'Q', 'Q'), P(14, '0', '0'), P(15, 'H', 'H'),
    P(16, 'I', 'I'), P(17, 'R', 'R'), P(18, 'S', 'S'), P(19, '2', '2'), P(20, '1', '1'),
    P(21, 'v', 'V'), P(22, 'd', 'D'), P(23, 'x', 'X'), P(24, 'f', 'F'), P(25, 'm', 'M'),
    P(26, 't', 'T'), P(27, 'k', 'K'),
    {nullptr, 'r', 'W', 1, 1, {0, 0}},
};
#undef P

} // extern "C"

namespace {

constexpr uint8_t CC_RESTART_RQ_SM = 'F';   // from 'z'
constexpr uint8_t CC_RESTART_CO_SM = 'f';

// Failure codes of a configuration.
constexpr uint8_t CFG_NAI = 1, CFG_SAPI = 2, CFG_LAYOUT = 3, CFG_MEMORY = 5, CFG_PROFILE = 20;

// Every block allocated, so that a new start (tests) can give them back.
struct owned_block {
    owned_block* p_next;
};
owned_block* p_owned = nullptr;

void* cc_alloc_block(size_t size)
{
    auto* o = static_cast<owned_block*>(mem_alloc(uint32_t(sizeof(owned_block) + size), 0xFF));
    if (!o)
        return nullptr;
    o->p_next = p_owned;
    p_owned = o;
    return o + 1;
}

void cc_release_blocks()
{
    while (p_owned) {
        owned_block* n = p_owned->p_next;
        mem_free(p_owned);
        p_owned = n;
    }
}

uint16_t derive_in_behaviour(uint16_t v)
{
    switch (v) {
    case 0:      return 26;
    case 1:      return 50;
    case 0x8000: return 0;
    default:     return v;
    }
}

uint16_t derive_out_behaviour(uint16_t w)
{
    switch (w) {
    case 0:      return 4;
    case 1:      return 0;
    case 0x8000: return 0;
    default:     return w;
    }
}

// Copies a NUL-ended field of the record into a string of `room` bytes,
// at most `max` characters.
void copy_field(char* dst, size_t room, const char* src, size_t src_len, size_t max)
{
    size_t n = 0;
    while (n < src_len && n < max && n + 1 < room && src[n])
        ++n;
    std::memcpy(dst, src, n);
    dst[n] = 0;
}

// The (service, profile) pairs of an entry from a profile-letter list.
uint8_t fill_services(cc_lnb& e, const char* letters)
{
    int k = 0;
    for (int i = 0; i < CC_SERV_LEN; ++i) {
        uint8_t l = uint8_t(letters[i]);
        if (l == 0 || l == 'U')
            break;
        const cc_profile* p = cc_access_profile(l);
        if (!p)
            return CFG_PROFILE;
        const cc_service* s = cc_access_service(p->service);
        if (!s || k >= CC_LNB_SERVICES - 1)
            continue;
        e.p_service[k] = s;
        e.p_profile[k] = p;
        ++k;
    }
    e.p_service[k] = nullptr;
    e.p_profile[k] = nullptr;
    return 0;
}

uint8_t configure_na(const cc_profile_t& r, uint16_t def_country, uint8_t def_operator)
{
    if (cc_access_na(r.nai) != RES_DONE)
        return CFG_NAI;
    cc_na& na = *p_cc_na;
    na.force56 = r.force56;
    na.cli = r.cli;
    na.country = uint8_t(r.country);
    na.ph_nai = r.use_spid ? r.ph_nai : r.nai;
    na.lnb[0].user_ent = r.ent_user;
    na.user_sapi = r.sapi_user;
    na.status = 2;

    if (uint8_t rc = cc_check_network(r.operator_code, def_operator, r.country, def_country))
        return rc;
    cc_build_p_table();
    if (na.user_sapi != ACU_SAPI_CALL)
        return CFG_SAPI;

    if (na.type != 1) {
        uint8_t max = cc_param(CC_PAR_MAX_CHAN);
        na.b_chan_nb = max > CC_B_CHAN_MAX ? CC_B_CHAN_MAX : max;
    }
    for (auto& b : na.b_chan)
        b = {0, 'O', 'I'};

    na.nb_calls = r.nb_calls;
    na.uui_recognition = r.uui_recognition;
    na.in_behaviour = derive_in_behaviour(r.in_calls_behaviour);
    na.out_behaviour = derive_out_behaviour(r.behaviour2);
    copy_field(na.calling_nb, sizeof na.calling_nb, r.calling_nb, CC_NB_LEN, 15);
    copy_field(na.calling_sub_add, sizeof na.calling_sub_add, r.calling_sub_add, CC_SUB_LEN, 8);

    cc_lnb& e0 = na.lnb[0];
    e0.priority = r.priority;
    if (r.priority != 255) {
        copy_field(e0.number, sizeof e0.number, r.local_nb, CC_NB_LEN, 15);
        copy_field(e0.sub_add, sizeof e0.sub_add, r.local_sub_add, CC_SUB_LEN, 8);
        e0.reroute_ent = r.ns_upper_ent;
        e0.chan_restriction = r.chan_restriction;
        e0.value = r.local_value;
        if (uint8_t rc = fill_services(e0, r.services))
            return rc;
    }

    // Additional entries in ascending order of their order key.
    uint8_t order[CC_LOCAL_ENTRIES];
    for (int i = 0; i < CC_LOCAL_ENTRIES; ++i)
        order[i] = r.local[i].order;
    int count = r.local_nb_count > CC_LOCAL_ENTRIES ? CC_LOCAL_ENTRIES : r.local_nb_count;
    int filled = 0;
    for (int round = 0; round < count; ++round) {
        int best = -1;
        for (int i = 0; i < count; ++i)
            if (order[i] < 255 && (best < 0 || order[i] < order[best]))
                best = i;
        if (best < 0)
            break;
        order[best] = 255;
        const cc_local_nb_t& l = r.local[best];
        cc_lnb& e = na.lnb[1 + filled];
        copy_field(e.number, sizeof e.number, l.number, CC_NB_LEN, 15);
        copy_field(e.sub_add, sizeof e.sub_add, l.sub_add, CC_SUB_LEN, 8);
        e.reroute_ent = l.reroute_ent;
        e.user_ent = l.user_ent ? l.user_ent : e0.user_ent;
        e.chan_restriction = l.chan_restriction;
        e.value = l.value;
        if (uint8_t rc = fill_services(e, l.services))
            return rc;
        ++filled;
    }
    na.lnb_nb = uint8_t(1 + filled);

    cc_call* keep = p_cc_call;
    cc_access_first_call(0);
    while (p_cc_call) {
        cc_call_clear();
        cc_access_next_call(0);
    }
    p_cc_call = keep;
    return 0;
}

} // namespace

extern "C" {

int cc_var_init(int arg)
{
    cc_init_flag = 0;
    p_cc_tree = nullptr;
    p_cc_na = nullptr;
    p_cc_call = nullptr;
    p_cc_profile = nullptr;
    p_rcv_msg_cc = p_snd_msg_cc = nullptr;
    p_buffer_cc = nullptr;
    cc_release_blocks();
    return arg;
}

uint8_t cc_configured(void) { return cc_init_flag; }

uint8_t cc_build_object(const uint8_t* record)
{
    cc_config_t cfg;
    std::memcpy(&cfg, record, sizeof cfg);
    cc_na_block* first = nullptr;
    cc_na_block* last = nullptr;
    for (int i = 0; i < cfg.nb_profiles; ++i) {
        const cc_profile_t& r = cfg.profile[i];
        if (r.nai >= read_na_nb())
            return CFG_NAI;
        for (cc_na_block* b = p_cc_tree; b; b = b->p_next)
            if (b->na.nai == r.nai)
                return CFG_NAI;
        for (cc_na_block* b = first; b; b = b->p_next)
            if (b->na.nai == r.nai)
                return CFG_NAI;
        uint8_t type = r.type == 0 ? 1 : r.type;
        auto* nb = static_cast<cc_na_block*>(cc_alloc_block(sizeof(cc_na_block)));
        if (!nb)
            return CFG_MEMORY;
        if (last)
            last->p_next = nb;
        else
            first = nb;
        last = nb;
        p_cc_na = &nb->na;
        nb->na.type = type;
        nb->na.b_chan_nb = type == 1 ? 2 : CC_B_CHAN_MAX;
        nb->na.nai = r.nai;
        cc_call_block* prev = nullptr;
        for (int c = 0; c < r.nb_calls; ++c) {
            auto* cb = static_cast<cc_call_block*>(cc_alloc_block(sizeof(cc_call_block)));
            if (!cb)
                return CFG_MEMORY;
            if (prev)
                prev->p_next = cb;
            else
                nb->p_first_call = cb;
            prev = cb;
        }
    }
    if (!p_cc_tree) {
        p_cc_tree = first;
    } else {
        cc_na_block* b = p_cc_tree;
        while (b->p_next)
            b = b->p_next;
        b->p_next = first;
    }
    return 0;
}

uint8_t cc_config(const uint8_t* record, uint16_t size)
{
    if (!cc_init_flag) {
        cc_init_flag = 1;
        cc_reset_op_idx();
        p_cc_profiles_tree = t_default_cc_profiles;
    }
    // The record's shape is checked before anything is built from it.
    if (!record || size != CC_CONFIG_SIZE)
        return CFG_LAYOUT;
    cc_config_t cfg;
    std::memcpy(&cfg, record, sizeof cfg);
    if (cfg.nb_profiles < 1 || cfg.nb_profiles > 2)
        return CFG_LAYOUT;
    if (uint8_t rc = cc_build_object(record))
        return rc;
    for (int i = 0; i < cfg.nb_profiles; ++i)
        if (uint8_t rc = configure_na(cfg.profile[i], cfg.def_country, cfg.def_operator))
            return rc;
    return 0;
}

uint8_t cc_access_na(uint8_t nai)
{
    if (nai >= read_na_nb())
        return RES_FAILED;
    for (cc_na_block* b = p_cc_tree; b; b = b->p_next) {
        p_cc_na = &b->na;
        if (b->na.nai == nai)
            return RES_DONE;
    }
    p_cc_na = nullptr;
    return RES_FAILED;
}

namespace {
cc_na_block* block_of(const cc_na* na)
{
    for (cc_na_block* b = p_cc_tree; b; b = b->p_next)
        if (&b->na == na)
            return b;
    return nullptr;
}
cc_call_block* call_block_of(const cc_call* c)
{
    return c ? reinterpret_cast<cc_call_block*>(reinterpret_cast<uint8_t*>(const_cast<cc_call*>(c)) -
                                                offsetof(cc_call_block, call))
             : nullptr;
}
} // namespace

int cc_access_first_call(int x)
{
    cc_na_block* b = p_cc_na ? block_of(p_cc_na) : nullptr;
    p_cc_call = b && b->p_first_call ? &b->p_first_call->call : nullptr;
    return x;
}

int cc_access_next_call(int x)
{
    cc_call_block* cb = call_block_of(p_cc_call);
    p_cc_call = cb && cb->p_next ? &cb->p_next->call : nullptr;
    return x;
}

uint8_t cc_access_conn_id(uint8_t conn_id)
{
    cc_call* free_ctx = nullptr;
    for (cc_access_first_call(0); p_cc_call; cc_access_next_call(0)) {
        if (p_cc_call->state == 0)
            free_ctx = p_cc_call;
        else if (p_cc_call->conn_id == conn_id)
            return RES_DONE;
    }
    p_cc_call = free_ctx;
    if (free_ctx)
        free_ctx->conn_id = conn_id;
    return RES_FAILED;
}

const cc_profile* cc_access_profile(uint8_t letter)
{
    for (const cc_profile* p = p_cc_profiles_tree; p; p = p->p_next)
        if (p->id == letter)
            return p;
    return nullptr;
}

uint8_t cc(message* m)
{
    p_rcv_msg_cc = m;
    p_buffer_cc = msg_buffer(m);
    p_snd_msg_cc = nullptr;

    if (m->from == ENT_SM) {
        switch (m->code) {
        case CONFIG_RQ: {
            uint8_t r = cc_config(msg_data(m), msg_data_size(m));
            sm_send_config_co(m, ENT_CC, r == 0 ? RES_DONE : RES_FAILED, r);
            p_rcv_msg_cc = nullptr;
            break;
        }
        case CC_RESTART_RQ_SM:
            cc_current_ent_user = ENT_SM;
            cc_retransmit_to_user(CC_RESTART_CO_SM);
            break;
        default:
            break;
        }
    } else if (cc_init_flag) {
        cc_error_to = 'n';
        uint8_t r = cc_rcv();
        if (r == RES_DONE || r == RES_PASS_ON) {
            if (cc_switch() == RES_PASS_ON)
                cc_state_driven();
        }
        if (cc_error_to != 'n')
            cc_error_process();
    }

    free_msg(p_rcv_msg_cc);
    free_msg(p_snd_msg_cc);
    p_rcv_msg_cc = p_snd_msg_cc = nullptr;
    p_buffer_cc = nullptr;
    return RES_DONE;
}

} // extern "C"
