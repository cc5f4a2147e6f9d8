// Australian element procedures: the channel number kept by the call, the
// bearer's octet 5, and the members of the shared octet-group families.
#include "stack/ns/asia/au1_tables.h"
#include "stack/ns/europe/ets_tables.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {
constexpr uint8_t WB_CHANNEL_NUMBER = 20;
}

extern "C" {

uint8_t au1_get_chan_id(void) {
    if (ns_call_current()) ns_call_work_b()[WB_CHANNEL_NUMBER] = i_chan_id[0].channel_number;
    return RES_DONE;
}

// Octet 5 is written when there is a layer 1 protocol; on receipt the next
// octet is not looked at.
uint8_t au1_bc_5_spdu(void) {
    ie_if_flag = 1;
    if (direction == NS_DIR_SPDU_ENC && reinterpret_cast<ns_i_bc*>(ns_ie_inst())->layer_1_protocol == 0xFF)
        ie_if_flag = 0;
    return RES_DONE;
}

uint8_t au1_bc_4ab_spdu(void) { return ets_bc_4ab_spdu(); }
uint8_t au1_bc_4b_spdu(void) { return ets_bc_4b_spdu(); }
uint8_t au1_calling_nb_spdu(void) { return ets_calling_nb_spdu(); }
uint8_t au1_llc_4ab_spdu(void) { return ets_llc_4ab_spdu(); }
uint8_t au1_llc_4b_spdu(void) { return ets_llc_4b_spdu(); }
uint8_t au1_llc_5_spdu(void) { return ets_llc_5_spdu(); }
uint8_t au1_llc_6_spdu(void) { return ets_llc_6_spdu(); }
uint8_t au1_llc_7_spdu(void) { return ets_llc_7_spdu(); }
uint8_t au1_restart_spdu(void) { return ets_restart_spdu(); }

} // extern "C"
