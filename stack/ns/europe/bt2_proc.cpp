// BT ISDN2 element procedures: the bearer capability's layer 2 and layer 3
// octets, which go together or not at all, and the members of the shared
// octet-group and channel families.
#include "stack/ns/europe/bt2_tables.h"
#include "stack/ns/europe/ets_tables.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

using namespace bt2_prog;

namespace {
template <class T> T& inst() { return *reinterpret_cast<T*>(ns_ie_inst()); }
bool encoding() { return direction == NS_DIR_SPDU_ENC; }
bool decoding() { return direction == NS_DIR_SPDU_DEC; }
uint8_t run(const ns_instr* prog) { return decoding() ? r_exec_spdu_ie(prog) : s_exec_spdu_ie(prog); }
} // namespace

extern "C" {

uint8_t bt2_spdu_bc_5(void) { return ets_bc_5_spdu(); }
uint8_t bt2_calling_nb_spdu(void) { return ets_calling_nb_spdu(); }

// Layer 2 and layer 3 octets: both written, or neither; on receipt they are
// there when the next octet is a layer 2 one.
uint8_t bt2_spdu_bc_out(void) {
    const auto& b = inst<ns_i_bc>();
    ie_if_flag = 1;
    if (encoding() && (b.layer_2_protocol == 0xFF || b.layer_3_protocol == 0xFF)) ie_if_flag = 0;
    if (decoding() && (p_ie >= p_ie_end || ((*p_ie >> 5) & 3) != 2)) ie_if_flag = 0;
    return RES_DONE;
}

// A layer 2 octet without its layer 3 octet is wrong contents.
uint8_t bt2_spdu_bc_in(void) {
    const auto& b = inst<ns_i_bc>();
    return b.layer_2_protocol != 0xFF && b.layer_3_protocol == 0xFF ? RES_FAILED : RES_DONE;
}

// The low layer's octet 5, always on its one instance.
uint8_t bt2_spdu_llc_5(void) {
    ie_if_flag = 1;
    if (encoding() && i_llc[0].layer_1_protocol == 0xFF) ie_if_flag = 0;
    if (decoding() && (p_ie >= p_ie_end || ((*p_ie >> 5) & 3) != 1)) ie_if_flag = 0;
    return RES_DONE;
}

uint8_t bt2_chan_id_spdu(void) {
    auto& ch = inst<ns_i_chan_id>();
    if (decoding() && ch.interface_type != (ns_na_interface_type() == NS_BRI ? 0 : 1)) return RES_FAILED;
    if (ch.interface_type == 0) return RES_DONE;
    if (ch.channel_selection == 0 || ch.channel_selection == 3) ie_optional_octet = 1;
    return run(BT2_CHAN_ID_PRI_P_ref);
}

} // extern "C"
