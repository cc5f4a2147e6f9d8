// Physical-layer management 'P': relays the physical record to 'D' and
// turns activation requests of the other layers into PH_ACT_RQ.
#include "stack/l4intf/l4i_log.h"
#include "stack/ph/ph.h"
#include "stack/services/entity.h"
#include "stack/services/sm.h"

namespace {

void to_ph(message* m, uint8_t code)
{
    m->from = ENT_MPH;
    m->to = ENT_PH;
    m->code = code;
    o_send_message(m);
}

} // namespace

extern "C" uint8_t mph(message* m)
{
    const uint8_t code = m->code, from = m->from, to = m->to;
    switch (from) {
    case ENT_CC:
        if (code == 'H' || code == 'I' || code == 'S') {
            to_ph(m, PH_ACT_RQ);
            return RES_DONE;
        }
        break;
    case ENT_DL_D:
    case ENT_DL:
    case ENT_MDL:
        if (code == 'J') {
            to_ph(m, PH_ACT_RQ);
            return RES_DONE;
        }
        break;
    case ENT_SM:
        if (code == CONFIG_RQ) {
            m->nai = 0;
            m->sapi = PH_SAPI_MGT;
            m->conn_id = 0;
            to_ph(m, PH_CONFIG_RQ);
            return RES_DONE;
        }
        if (code == 'O') {
            free_msg(m);
            return RES_DONE;
        }
        if (code == 'D' || code == 'E' || code == 'F' || code == 'G')
            fail("mph: message not implemented: msg_code = %c, from = %c, to = %c.", code, from, to);
        break;
    default:
        fail("mph: unknown entity: msg_code = %c, from = %c, to = %c.", code, from, to);
    }
    fail("mph: received an unknown message: msg_code = %c, from = %c, to = %c.", code, from, to);
}
