// Australian element procedures: the channel number kept by the call, the
// bearer's octet 5, the cause diagnostics, the members of the shared
// octet-group families, and on the primitive side the translation between
// B-channel and time-slot numbers and the low layer's rate adaption.
#include <initializer_list>

#include "stack/ns/asia/au1_tables.h"
#include "stack/ns/europe/ets_tables.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"
#include "stack/ns/ns_ssdu.h"
#include "stack/services/entity.h"

using namespace au1_prog;

namespace {
constexpr uint8_t D_CHANNEL_SLOT = 16;       // time slot 16 carries the D channel
constexpr uint8_t SLOT_MAX = 31;

template <class T> T& inst() { return *reinterpret_cast<T*>(ns_ie_inst()); }
bool decoding() { return direction == NS_DIR_SPDU_DEC; }
bool bri() { return ns_na_interface_type() == NS_BRI; }
uint8_t run(const ns_instr* prog) { return decoding() ? r_exec_spdu_ie(prog) : s_exec_spdu_ie(prog); }
uint8_t run_ssdu(const ns_instr* prog) {
    return direction == NS_DIR_SSDU_DEC ? r_exec_ssdu_ie(prog) : s_exec_ssdu_ie(prog);
}
bool one_of(uint8_t v, std::initializer_list<uint8_t> set) {
    for (uint8_t s : set) if (s == v) return true;
    return false;
}
} // namespace

extern "C" {

uint8_t au1_get_chan_id(void) {
    if (ns_call_current()) ns_call_work_b()[AU1_WB_CHANNEL_NUMBER] = i_chan_id[0].channel_number;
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

// The channel-identification family: the interface type must be the
// access's; the primary-rate part names one channel.
uint8_t au1_chan_id_spdu(void) {
    auto& ch = inst<ns_i_chan_id>();
    if (decoding() && ch.interface_type != (bri() ? 0 : 1)) return RES_FAILED;
    if (ch.interface_type == 0) return RES_DONE;
    if (ch.channel_selection == 0 || ch.channel_selection == 3) ie_optional_octet = 1;
    return run(AU1_CHAN_ID_PRI_P_ref);
}

// The diagnostic after the cause value: received for the causes that carry
// one, sent only for those that need one.
uint8_t au1_cause_spdu(void) {
    auto& c = inst<ns_i_cause>();
    const uint8_t v = uint8_t(c.cause_class * 16 + c.cause_value);
    if (decoding()) {
        if (p_ie >= p_ie_end) return RES_DONE;
        return one_of(v, {43, 82, 88, 96, 97, 99, 100, 101}) ? run(AU1_DIAG_P_ref) : RES_FAILED;
    }
    if (c.diagnostic_length == 0 || c.diagnostic_length == 0xFF) return RES_DONE;
    return one_of(v, {43, 96, 97, 99, 100, 101}) ? run(AU1_DIAG_P_ref) : RES_DONE;
}

// ---------------------------------------------------------------------------
// Primitive side

// Call control counts time slots (1 to 31, 16 the D channel), the network
// B channels (1 to 30).
uint8_t au1_chan_id_ssdu(void) {
    auto& ch = inst<ns_i_chan_id>();
    if (direction == NS_DIR_SSDU_DEC) {
        if (ch.interface_type == 0) return bri() ? RES_DONE : RES_FAILED;
        if (bri() || ch.channel_number == 0 || ch.channel_number > SLOT_MAX) return RES_FAILED;
        if (ch.channel_number > D_CHANNEL_SLOT) --ch.channel_number;
        return RES_DONE;
    }
    if (!bri() && ch.channel_number != 0xFF && ch.channel_number >= D_CHANNEL_SLOT) {
        ++p_ssdu_val[-1];
        ++ch.channel_number;
    }
    return RES_DONE;
}

uint8_t au1_llc_ra_ssdu(void) {
    const ns_instr* first;
    switch (inst<ns_i_llc>().layer_1_protocol) {
    case 1: first = AU1_P_LLC_V110_ref; break;
    case 8: first = AU1_P_LLC_V120_ref; break;
    default:
        ret_code_ns = run_ssdu(AU1_P_LLC_PAD_ref);
        return run_ssdu(AU1_P_LLC_2_ref);
    }
    const uint8_t r = run_ssdu(first);
    ret_code_ns = r;
    return r == RES_DONE ? run_ssdu(AU1_P_LLC_2_ref) : r;
}

} // extern "C"
