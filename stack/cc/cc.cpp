// Call control, entity 'C': entry and configuration exchange.
#include "stack/cc/cc.h"

#include "stack/services/entity.h"
#include "stack/services/sm.h"
#include "stack/services/sm_config.h"

namespace {

constexpr uint8_t CC_RESTART_RQ = 'F';   // from 'z'
constexpr uint8_t CC_RESTART_CO = 'f';   // to 'z'
constexpr uint8_t CC_CONFIG_BAD = 3;     // record not in the expected layout

uint8_t cc_config_flag;   // a record has been applied

} // namespace

extern "C" {

int cc_var_init(int arg)
{
    cc_config_flag = 0;
    return arg;
}

uint8_t cc_configured(void) { return cc_config_flag; }

uint8_t cc_config(const uint8_t* record, uint16_t size)
{
    // The access objects are built from the profiles here once call
    // control itself exists; for now the record's shape is checked.
    if (!record || size != CC_CONFIG_SIZE)
        return CC_CONFIG_BAD;
    if (record[3] < 1 || record[3] > 2)
        return CC_CONFIG_BAD;
    return 0;
}

uint8_t cc(message* m)
{
    if (m->from == ENT_SM) {
        switch (m->code) {
        case CONFIG_RQ: {
            uint8_t r = cc_config(msg_data(m), msg_data_size(m));
            if (r == 0)
                cc_config_flag = 1;
            sm_send_config_co(m, ENT_CC, r == 0 ? RES_DONE : RES_FAILED, r);
            return RES_DONE;
        }
        case CC_RESTART_RQ:
            m->from = ENT_CC;
            m->to = ENT_SM;
            m->code = CC_RESTART_CO;
            o_send_message(m);
            return RES_DONE;
        default:   // BUSY_IN, CLEAR_BUSY_IN and the rest: ignored
            free_msg(m);
            return RES_DONE;
        }
    }
    // Primitives of the layer-4 entity and network signalling: call
    // handling comes with call control proper. Until then they are dropped.
    free_msg(m);
    return RES_DONE;
}

} // extern "C"
