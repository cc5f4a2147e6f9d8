// Physical-layer management, entity 'P'.
#include "stack/l4intf/l4i_log.h"
#include "stack/ph/ph.h"
#include "stack/services/entity.h"
#include "stack/services/sm.h"

namespace {

void mph_send_ph(message* m, uint8_t code)
{
    m->from = ENT_MPH;
    m->to = ENT_PH;
    m->code = code;
    o_send_message(m);
}

[[noreturn]] void mph_fatal(const char* what, const message* m)
{
    fail("mph: %s: msg_code = %c, from = %c, to = %c.", what, m->code, m->from, m->to);
}

} // namespace

extern "C" {

uint8_t mph(message* m)
{
    switch (m->from) {
    case ENT_CC:
        if (m->code == 'H' || m->code == 'I' || m->code == 'S') {
            mph_send_ph(m, PH_ACT_RQ);
            return RES_DONE;
        }
        break;
    case ENT_DL_D: case ENT_DL: case ENT_MDL:
        if (m->code == 'J') {
            mph_send_ph(m, PH_ACT_RQ);
            return RES_DONE;
        }
        break;
    case ENT_SM:
        switch (m->code) {
        case CONFIG_RQ:
            m->nai = 0;
            m->sapi = PH_SAPI_MGT;
            m->conn_id = 0;
            mph_send_ph(m, PH_CONFIG_RQ);   // the record stays attached
            return RES_DONE;
        case TEI_REPORT_RELAY:
            free_msg(m);
            return RES_DONE;
        case 'D': case 'E': case 'F': case 'G':
            mph_fatal("message not implemented", m);
        }
        break;
    default:
        mph_fatal("unknown entity", m);
    }
    mph_fatal("received an unknown message", m);
}

} // extern "C"
