// Network signalling, entity 'S': entry and configuration exchange.
#include "stack/ns/ns.h"

#include "stack/services/entity.h"
#include "stack/services/sm_config.h"

namespace {

uint8_t ns_init_flag;   // 1 once a configuration has succeeded

} // namespace

extern "C" {

int ns_var_init(int arg)
{
    ns_init_flag = 0;
    return arg;
}

uint8_t ns_init_flag_value(void) { return ns_init_flag; }

uint8_t ns_config(uint8_t* record, uint16_t size)
{
    // Network accesses, call and data-link contexts are built here by
    // network signalling proper; for now the record's shape is checked.
    if (!record || size != NS_CONFIG_SIZE || record[3] < 1 || record[3] > 2)
        return 66;
    return RES_DONE;
}

uint8_t ns(message* m)
{
    if (m->from == ENT_MNS && m->code == NS_CONFIG_RQ) {
        uint8_t* d = msg_data(m);
        uint8_t r = ns_config(d, msg_data_size(m));
        d[CONFIG_CO_CODE] = r;
        d[CONFIG_CO_RESULT] = r == RES_DONE ? RES_DONE : RES_FAILED;
        d[CONFIG_CO_ENTITY] = ENT_NS;
        if (r == RES_DONE)
            ns_init_flag = 1;
        m->from = ENT_NS;
        m->to = ENT_MNS;
        m->code = NS_CONFIG_CO;
        o_send_message(m);
        return RES_DONE;
    }
    if (!ns_init_flag) {
        // Waits in the queue behind the configuration.
        o_send_message(m);
        return RES_DONE;
    }
    // Primitives, frames and timer expiries: network signalling proper.
    free_msg(m);
    return RES_DONE;
}

} // extern "C"
