// The daemon's entity table and stack start-up.
#include "entity.h"
#include "sm.h"
#include "stack/cc/cc.h"
#include "stack/dl/dl.h"
#include "stack/dl/mdl.h"
#include "stack/ns/mns.h"
#include "stack/ns/ns.h"
#include "stack/ph/ph.h"

extern "C" {

const server_def p_server_def_korvel[] = {
    {ENT_PH,   ph_d,    0, 0, nullptr},
    {ENT_DL,   dl,      0, 0, dl_var_init},
    {ENT_NS,   ns,      0, 0, ns_var_init},
    {ENT_CC,   cc,      1, 1, cc_var_init},
    {ENT_L4,   l4app,   1, 1, nullptr},
    {ENT_DL_D, dl,      0, 0, nullptr},
    {ENT_SM,   sm,      0, 0, sm_var_init},
    {ENT_MPH,  mph,     0, 0, nullptr},
    {ENT_MDL,  mdl,     1, 1, mdl_var_init},
    {ENT_MNS,  mns,     0, 0, mns_var_init},
    {ENT_TI,   nullptr, 0, 0, nullptr},
    {ENT_NIL,  nullptr, 0, 0, nullptr},
};

int initQuenta(int arg)
{
    services_init(&i_service);
    server_init(qid_korvel, p_server_def_korvel);
    // The start message goes through the layer-4 entity's send slot.
    message* m = p_snd_msg_l4 ? p_snd_msg_l4 : alloc_msg();
    m->from = ENT_SM;
    m->to = ENT_SM;
    m->nai = m->sapi = m->conn_id = NONE_255;
    m->code = SM_INFO_RQ;
    o_send_message(m);
    p_snd_msg_l4 = nullptr;
    p_buffer_l4 = nullptr;
    return arg;
}

} // extern "C"
