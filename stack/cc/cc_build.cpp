// The frame shared by the variants' builders.
#include "stack/cc/cc_build.h"

namespace cc_bld {

void chan_q931(uint8_t slot, uint16_t list_max)
{
    start(slot);
    if (basic_rate()) {
        put(0);                 // basic rate
        put(cc_chan_excl);
        put(0);                 // D-channel indicator
        put(cc_chan_id[0]);     // B1, B2 (3 any)
        put(LEFT);
        put(LEFT);
        put(0);
    } else {
        put(1);                 // primary rate
        put(cc_chan_excl);
        put(0);
        put(1);                 // as indicated
        put(0);                 // coding standard
        put(3);                 // B-channel units
        put_chan_str(list_max);
    }
}

void chan_short(uint8_t slot)
{
    start(slot);
    const bool bri = basic_rate();
    put(bri ? 0 : 1);
    put(cc_chan_excl);
    if (bri) {
        put(cc_chan_id[0]);
        put(LEFT);
    } else {
        put(1);                 // as indicated
        put(cc_chan_id[0]);
    }
}

void bc_q931(uint8_t slot)
{
    const cc_service& d = service();
    const uint8_t* l = layer_1_info();
    const bool l1_given = d.f[SV_BC_L1] != LEFT;
    const bool async = l1_given && l[2] != LEFT;
    start(slot);
    put(0);
    put(d.f[SV_BC_CAP]);
    put(d.f[SV_BC_MODE]);
    put(d.f[SV_BC_RATE]);
    put(d.f[SV_BC_STRUCT]);
    put(d.f[SV_BC_RATE_DO]);
    put(d.f[SV_BC_L1]);
    put(l[1]);
    put(d.f[SV_BC_NEGO]);
    put(l1_given ? l[0] : LEFT);
    for (int i = 0; i < 5; ++i)
        put(async ? 0 : LEFT);
    for (int i = 0; i < 3; ++i)
        put(async ? l[2 + i] : LEFT);
    put(LEFT);
    put(LEFT);
    put(d.f[SV_BC_L2]);
    put(d.f[SV_BC_L3]);
}

void llc_q931(uint8_t slot)
{
    const cc_service& d = service();
    const uint8_t* l = layer_1_info();
    const bool l1_given = d.f[SV_LLC_L1] != LEFT;
    const bool async = l1_given && l[2] != LEFT;
    start(slot);
    put(0);
    put(d.f[SV_LLC_CAP]);
    put(0);
    put(d.f[SV_LLC_MODE]);
    put(d.f[SV_LLC_RATE]);
    put(d.f[SV_LLC_STRUCT]);
    put(d.f[SV_LLC_RATE_DO]);
    put(d.f[SV_LLC_L1]);
    put(l[1]);
    put(d.f[SV_LLC_NEGO]);
    put(l1_given ? l[0] : LEFT);
    for (int i = 0; i < 5; ++i)
        put(LEFT);
    for (int i = 0; i < 5; ++i)
        put(async ? 0 : LEFT);
    put(async ? 1 : LEFT);
    for (int i = 0; i < 3; ++i)
        put(async ? l[2 + i] : LEFT);
    put(LEFT);
    put(LEFT);
    put(d.f[SV_LLC_L2]);
    put(LEFT);
    put(d.f[SV_LLC_L3]);
    put(LEFT);
}


uint8_t build_own(uint8_t code, const own_codes& c)
{
    if (code == CONN_RQ) {
        c.conn_rq();
        return RES_DONE;
    }
    begin(4);
    if (code == CONN_RS)
        c.chan(0);
    else if (code == CLEAR_RQ)
        c.clear_rq();
    return RES_DONE;
}

uint8_t frame(uint8_t code, uint8_t (*own)(uint8_t), uint8_t (*other)(uint8_t))
{
    free_msg(p_snd_msg_cc);
    p_snd_msg_cc = alloc_msg();
    p_buffer_cc = alloc_buffer();
    const bool own_code = code >= CONN_RQ && code <= CLEAR_RS;
    if ((own_code ? own(code) : other(code)) != RES_DONE)
        return RES_FAILED;
    message* m = p_snd_msg_cc;
    m->code = code;
    m->from = ENT_CC;
    m->to = ENT_NS;
    m->nai = cc_current_nai;
    m->sapi = 0;
    m->conn_id = cc_current_conn_id;
    attach_buffer(m, p_buffer_cc);
    p_buffer_cc->link_count = 1;
    p_buffer_cc->data_size = uint16_t(p__val - p__start);
    m->frag_size = p_buffer_cc->data_size;
    return RES_DONE;
}

} // namespace cc_bld
