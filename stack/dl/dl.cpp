// Data link, entity letters 'l' and 'd': entry and configuration exchange.
#include "stack/dl/dl.h"

#include "stack/services/entity.h"
#include "stack/services/sm_config.h"

namespace {

uint8_t dl_init_flag;   // set by the first configuration that succeeds

} // namespace

extern "C" {

int dl_var_init(int arg)
{
    dl_init_flag = 0;
    return arg;
}

uint8_t dl_init_flag_value(void) { return dl_init_flag; }

uint8_t dl_config(const uint8_t* record, uint16_t size)
{
    // The object tree of each NA block is built here by LAPD proper; for
    // now the record's shape is checked.
    if (!record || size != DL_CONFIG_SIZE || record[3] != 1)
        return RES_FAILED;
    return RES_DONE;
}

uint8_t dl(message* m)
{
    if (m->from == ENT_MDL && m->code == DL_CONFIG_RQ) {
        uint8_t* d = msg_data(m);
        if (dl_config(d, msg_data_size(m)) == RES_DONE) {
            dl_init_flag = 1;
            d[CONFIG_CO_RESULT] = RES_DONE;
        } else {
            d[CONFIG_CO_RESULT] = RES_FAILED;
            d[CONFIG_CO_ENTITY] = ENT_DL;
        }
        m->from = ENT_DL;
        m->to = ENT_MDL;
        m->code = DL_CONFIG_CO;
        o_send_message(m);
        return RES_DONE;
    }
    if (!dl_init_flag && m->from == ENT_MDL) {
        // Waits behind the configuration that is on its way.
        o_send_message(m);
        return RES_DONE;
    }
    // Frames, primitives and timer expiries: LAPD proper.
    free_msg(m);
    return RES_DONE;
}

} // extern "C"
