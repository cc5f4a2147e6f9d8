// Network-signalling management, entity 'M': entry and configuration path.
#include "stack/ns/mns.h"

#include "stack/ns/ns.h"
#include "stack/services/entity.h"
#include "stack/services/sm.h"
#include "stack/services/sm_config.h"

namespace {

constexpr uint8_t MNS_RESTART_RQ = 'F';   // from 'z', on to 'S' as 'C'
constexpr uint8_t MNS_PING_RQ    = 'G';   // from 'z', back as 'g'

void mns_send(message* m, uint8_t to, uint8_t code)
{
    m->from = ENT_MNS;
    m->to = to;
    m->code = code;
    o_send_message(m);
}

void mns_from_sm(message* m)
{
    switch (m->code) {
    case CONFIG_RQ: {
        uint8_t* d = msg_data(m);
        uint8_t r = mns_config(d, msg_data_size(m));
        d[CONFIG_CO_CODE] = r;
        d[CONFIG_CO_ENTITY] = ENT_MNS;
        if (r == RES_DONE) {
            d[CONFIG_CO_RESULT] = RES_DONE;
            m->nai = NONE_255;
            m->conn_id = 0;
            mns_send(m, ENT_NS, NS_CONFIG_RQ);
        } else {
            d[CONFIG_CO_RESULT] = RES_FAILED;
            mns_send(m, ENT_SM, CONFIG_CO);
        }
        return;
    }
    case MNS_RESTART_RQ:
        mns_send(m, ENT_NS, 'C');
        return;
    case MNS_PING_RQ:
        mns_send(m, ENT_SM, 'g');
        return;
    case BUSY_IN:
    case CLEAR_BUSY_IN:    // replay of suspended procedures: with the NA nodes
    case NA_ENABLE_RQ:
    case NA_DISABLE_RQ:
    case TEI_REPORT_RELAY:
        free_msg(m);
        return;
    default:
        trap(302, "mns: unknown code");
    }
}

void mns_from_ns(message* m)
{
    switch (m->code) {
    case NS_CONFIG_CO:
        mns_send(m, ENT_SM, CONFIG_CO);
        return;
    case 'c':
        mns_send(m, ENT_SM, 'f');
        return;
    case '?': case 'g': case 'h':   // reports: with the NA nodes
        free_msg(m);
        return;
    default:
        trap(302, "mns: unknown code");
    }
}

} // namespace

extern "C" {

int mns_var_init(int arg) { return arg; }

uint8_t mns_config(uint8_t* record, uint16_t size)
{
    // The NA nodes are built and checked here by management proper; for
    // now the record's shape is checked.
    if (!record || size != NS_CONFIG_SIZE || record[3] < 1 || record[3] > 2)
        return 72;
    return RES_DONE;
}

uint8_t mns(message* m)
{
    if (m->from == ENT_SM)
        mns_from_sm(m);
    else if (m->from == ENT_NS)
        mns_from_ns(m);
    else
        trap(6, "mns: unknown sender");
    return RES_DONE;
}

} // extern "C"
