// The frame shared by the variants' builders.
#include "stack/cc/cc_build.h"

namespace cc_bld {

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
