// Data-link management, entity 'm': entry and configuration path.
#include "stack/dl/mdl.h"

#include "stack/dl/dl.h"
#include "stack/services/entity.h"
#include "stack/services/sm.h"
#include "stack/services/sm_config.h"

extern "C" {

int mdl_var_init(int arg) { return arg; }

uint8_t mdl_config(const uint8_t* record, uint16_t size)
{
    // The management accesses (CES, TEI, T202) are built here by TEI
    // management proper; for now the record's shape is checked.
    if (!record || size != DL_CONFIG_SIZE || record[3] != 1)
        return RES_FAILED;
    return RES_DONE;
}

uint8_t mdl(message* m)
{
    if (m->from == ENT_SM && m->code == CONFIG_RQ) {
        if (mdl_config(msg_data(m), msg_data_size(m)) == RES_DONE) {
            m->from = ENT_MDL;
            m->to = ENT_DL;
            m->code = DL_CONFIG_RQ;
        } else {
            msg_data(m)[CONFIG_CO_RESULT] = RES_FAILED;
            m->from = ENT_MDL;
            m->to = ENT_SM;
            m->code = CONFIG_CO;
        }
        o_send_message(m);
        return RES_DONE;
    }
    if (m->from == ENT_DL && m->code == DL_CONFIG_CO) {
        // TEI assignment after a confirmed configuration: TEI management proper.
        m->from = ENT_MDL;
        m->to = ENT_SM;
        m->code = CONFIG_CO;
        o_send_message(m);
        return RES_DONE;
    }
    // Congestion notices, interface and TEI events: TEI management proper.
    free_msg(m);
    return RES_DONE;
}

} // extern "C"
