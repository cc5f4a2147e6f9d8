// NTT and Hong Kong element procedures: the NTT feature check against the
// access's subscription, the calling-number presentation rules, the cause
// diagnostics, the Hong Kong call-state check, the members of the shared
// families that run these variants' own programs, and the primitive side.
#include <cstring>

#include "stack/ns/asia/ntt_hkt_tables.h"
#include "stack/ns/europe/ets_tables.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"
#include "stack/ns/ns_ssdu.h"
#include "stack/ns/usa/ni2_tables.h"
#include "stack/services/entity.h"

using namespace ntt_prog;
using namespace hkt_prog;

extern "C" {
uint8_t* p_fac_comp_lgth = nullptr;
uint8_t* p_fac_seq_lgth = nullptr;
}

namespace {

template <class T> T& inst() { return *reinterpret_cast<T*>(ns_ie_inst()); }
uint8_t len(uint8_t n) { return n == 0xFF ? 0 : n; }

bool encoding() { return direction == NS_DIR_SPDU_ENC; }
bool decoding() { return direction == NS_DIR_SPDU_DEC; }
bool octet_left() { return p_ie < p_ie_end; }

uint8_t run(const ns_instr* prog) { return decoding() ? r_exec_spdu_ie(prog) : s_exec_spdu_ie(prog); }
uint8_t run_ssdu(const ns_instr* prog) {
    return direction == NS_DIR_SSDU_DEC ? r_exec_ssdu_ie(prog) : s_exec_ssdu_ie(prog);
}

// ---------------------------------------------------------------------------
// NTT feature check

constexpr uint8_t SUB_NOTIF_NO_CHAN = 0x01, SUB_CALL_WAITING = 0x02, SUB_THREE_PARTY = 0x04,
                  SUB_CALL_TRANSFER = 0x08, SUB_CALL_DEFLECTION = 0x10, SUB_INCOMING_BARRING = 0x20,
                  SUB_NOTIF_SUSP_RESUME = 0x40, SUB_AUTO_ANSWER = 0x80;
constexpr uint8_t WB_TRANSFER_CAPABILITY = 1;   // working byte B of the call, set with its SETUP

enum class conn : uint8_t { any, p2p, multi };
enum class bearer : uint8_t { none, any, voice };

struct feature_rule {
    uint16_t ids[4];
    uint8_t  nb;
    conn     c;
    uint8_t  subscription;   // 0: none needed
    bearer   b;
    bool     odd_call_ref;
};

constexpr feature_rule FEATURES[] = {
    {{0x01}, 1, conn::any, 0, bearer::none, false},
    {{0x04, 0x05}, 2, conn::multi, SUB_NOTIF_SUSP_RESUME, bearer::none, false},
    {{0x06}, 1, conn::any, SUB_AUTO_ANSWER, bearer::none, false},
    {{0x07}, 1, conn::any, SUB_NOTIF_NO_CHAN, bearer::none, false},
    {{0x08}, 1, conn::any, SUB_INCOMING_BARRING, bearer::none, false},
    {{0x09, 0x0A, 0x0B}, 3, conn::p2p, SUB_INCOMING_BARRING, bearer::none, false},
    {{0x20, 0x80}, 2, conn::any, SUB_CALL_DEFLECTION, bearer::any, false},
    {{0x21, 0x22, 0x23}, 3, conn::any, SUB_CALL_DEFLECTION, bearer::voice, false},
    {{0x81, 0x82, 0x83}, 3, conn::any, SUB_CALL_DEFLECTION, bearer::voice, false},
    {{0x30, 0x38, 0x90, 0x98}, 4, conn::p2p, SUB_THREE_PARTY, bearer::any, false},
    {{0x31, 0x3A, 0x91, 0x9A}, 4, conn::multi, SUB_THREE_PARTY, bearer::any, false},
    {{0x32, 0x92}, 2, conn::p2p, SUB_CALL_WAITING, bearer::any, false},
    {{0x33, 0x93}, 2, conn::multi, SUB_CALL_WAITING, bearer::any, false},
    {{0x34, 0x94}, 2, conn::p2p, SUB_THREE_PARTY, bearer::voice, false},
    {{0x35, 0x95}, 2, conn::multi, SUB_THREE_PARTY, bearer::voice, false},
    {{0x36, 0x39, 0x96, 0x99}, 4, conn::p2p, SUB_CALL_TRANSFER, bearer::any, true},
    {{0x37, 0x3B, 0x97, 0x9B}, 4, conn::multi, SUB_CALL_TRANSFER, bearer::any, true},
};

// A primary-rate access is always point-to-point.
bool multipoint() { return ns_na_interface_type() != NS_PRI && ns_na_connection_type() == 2; }

uint8_t call_transfer_capability() {
    if (ns_call_current()) return ns_call_work_b()[WB_TRANSFER_CAPABILITY];
    return i_bc[0].transfer_capability;
}

uint32_t internal_call_ref() { return ns_call_current() ? ns_call_ref() : i_call_ref; }

bool rule_holds(const feature_rule& r) {
    if (r.c == conn::p2p && multipoint()) return false;
    if (r.c == conn::multi && !multipoint()) return false;
    if (r.subscription && !(ns_na_subscription() & r.subscription)) return false;
    uint8_t tc = call_transfer_capability();
    if (r.b == bearer::any && tc != 0 && tc != 8 && tc != 16) return false;
    if (r.b == bearer::voice && tc != 0 && tc != 16) return false;
    if (r.odd_call_ref && !(internal_call_ref() & 1)) return false;
    return true;
}

uint16_t feature_id(uint8_t id, uint8_t ext) { return ext == 0xFF ? id : uint16_t(id * 128 + ext); }

// ---------------------------------------------------------------------------
// Causes

bool store_octet(ns_i_cause& c) {
    uint8_t v = c.diagnostic_value;
    if (!ets_prog::store_text(&v, 1, c.diagnostic_text)) return false;
    c.diagnostic_length = 1;
    return true;
}

uint8_t cause_value(const ns_i_cause& c) { return uint8_t((c.cause_class & 7) << 4 | (c.cause_value & 15)); }

bool copy_text(const ns_i_cause& c) {
    if (p_spdu_end - p_ie < c.diagnostic_length) return false;
    std::memcpy(p_ie, c.diagnostic_text, c.diagnostic_length);
    p_ie += c.diagnostic_length;
    return true;
}

bool first_octet(const ns_i_cause& c) {
    if (p_ie >= p_spdu_end) return false;
    *p_ie++ = c.diagnostic_text[0];
    return true;
}

bool has_diag(const ns_i_cause& c) { return len(c.diagnostic_length) != 0 && c.diagnostic_text; }

void clear_diag(ns_i_cause& c) {
    c.diagnostic_length = 0;
    c.diagnostic_text = nullptr;
}

uint8_t hkt_cause_decode(ns_i_cause& c) {
    if (!octet_left()) {
        clear_diag(c);
        return RES_DONE;
    }
    uint8_t n = uint8_t(p_ie_end - p_ie);
    switch (cause_value(c)) {
    case 22: return r_exec_spdu_ie(HKT_DIAG_P_ref);
    case 43: case 96: case 99: case 100: {
        if (!ets_prog::store_text(p_ie, n, c.diagnostic_text)) return RES_FAILED;
        c.diagnostic_length = n;
        bool ok = ets_prog::elements_known(p_ie, n);
        p_ie = p_ie_end;
        return ok ? RES_DONE : RES_FAILED;
    }
    case 97: case 101:
        if (r_exec_spdu_ie(HKT_DIAG_MSG_ref) != RES_DONE) return RES_FAILED;
        return store_octet(c) ? RES_DONE : RES_FAILED;
    case 102: return r_exec_spdu_ie(HKT_DIAG_TIMER_ref);
    default:
        clear_diag(c);
        return RES_FAILED;
    }
}

uint8_t hkt_cause_encode(ns_i_cause& c) {
    if (!has_diag(c)) return RES_DONE;
    switch (cause_value(c)) {
    case 16:
        c.diagnostic_value = uint8_t(c.diagnostic_text[0] - 0x30);
        return s_exec_spdu_ie(HKT_DIAG_CONDITION_ref);
    case 43: case 96: case 99: case 100: return copy_text(c) ? RES_DONE : RES_FAILED;
    case 97: case 101: return first_octet(c) ? RES_DONE : RES_FAILED;
    case 102: return s_exec_spdu_ie(HKT_DIAG_TIMER_ref);
    default: return RES_DONE;
    }
}

// NTT encodes no condition diagnostic (ETSI does for 1, 16 and 49).
uint8_t ntt_cause_encode(ns_i_cause& c) {
    if (!has_diag(c)) return RES_DONE;
    switch (cause_value(c)) {
    case 43: case 96: case 99: case 100: return copy_text(c) ? RES_DONE : RES_FAILED;
    case 97: case 98: case 101: return first_octet(c) ? RES_DONE : RES_FAILED;
    case 102: return s_exec_spdu_ie(NTT_DIAG_TIMER_ref);
    default: return RES_DONE;
    }
}

// The ETSI bearer-capability octet 6 rule, with packet mode needing its
// layer 2 octet only when encoding.
uint8_t bc_6_encoding_only() {
    auto& b = inst<ns_i_bc>();
    ie_if_flag = 1;
    if (encoding() && b.layer_2_protocol == 0xFF) {
        if (b.transfer_mode == 2) return RES_FAILED;
        ie_if_flag = 0;
    }
    if (decoding() && (!octet_left() || ((*p_ie >> 5) & 3) != 2)) ie_if_flag = 0;
    return RES_DONE;
}

// Channel identification: the ETSI interface check, then the variant's
// primary-rate octets.
uint8_t chan_id(const ns_instr* pri) {
    auto& ch = inst<ns_i_chan_id>();
    if (decoding()) {
        uint8_t want = ns_na_interface_type() == NS_BRI ? 0 : 1;
        if (ch.interface_type != want) return RES_FAILED;
    }
    if (ch.interface_type == 0) return RES_DONE;
    if (ch.channel_selection == 0 || ch.channel_selection == 3) ie_optional_octet = 1;
    return run(pri);
}

// Rate adaption of a primitive's bearer or low-layer element: the first
// part, then the tail when the first gave 2.
uint8_t rate_adaption(const ns_instr* first, const ns_instr* tail) {
    uint8_t r = run_ssdu(first);
    ret_code_ns = r;
    return r == RES_DONE ? run_ssdu(tail) : r;
}

} // namespace

extern "C" {

// ---------------------------------------------------------------------------
// NTT

uint8_t ntt_check_feature(uint16_t feature) {
    for (const feature_rule& r : FEATURES)
        for (uint8_t i = 0; i < r.nb; ++i)
            if (r.ids[i] == feature) return rule_holds(r) ? RES_DONE : RES_FAILED;
    return RES_FAILED;
}

uint8_t ntt_check_feature_act(void) {
    auto& f = inst<ns_i_feature_act>();
    return ntt_check_feature(feature_id(f.feature_identifier, f.extension));
}

uint8_t ntt_check_feature_ind(void) {
    auto& f = inst<ns_i_feature_ind>();
    return ntt_check_feature(feature_id(f.feature_identifier, f.extension));
}

// Presentation not allowed: the digits are not sent.
uint8_t ntt_spdu_calling_pres(void) {
    ie_if_flag = 1;
    uint8_t p = inst<ns_i_calling_nb>().presentation_indicator;
    if (encoding() && p != 0) ie_if_flag = 0;
    return RES_DONE;
}

uint8_t ntt_cause_spdu(void) {
    static const ets_prog::diag_progs ntt = {
        NTT_DIAG_P_ref, NTT_DIAG_CONDITION_ref, NTT_DIAG_CHAN_TYPE_ref, NTT_DIAG_CHAN_NB_ref, NTT_DIAG_CAUSE_ref,
        NTT_DIAG_MSG_ref, NTT_DIAG_TIMER_ref, NTT_DIAG_TRF_CAP_ref, NTT_DIAG_TRF_MODE_ref, NTT_DIAG_TRF_RATE_ref,
        NTT_DIAG_STRUCTURE_ref, NTT_DIAG_CONFIG_ref, NTT_DIAG_EST_ref, NTT_DIAG_SYMMETRY_ref, NTT_DIAG_LAYER_ID_ref,
    };
    return decoding() ? ets_prog::cause_decode(ntt) : ntt_cause_encode(inst<ns_i_cause>());
}

uint8_t ntt_chan_id_spdu(void) { return chan_id(NTT_CHAN_ID_PRI_P_ref); }
uint8_t ntt_restart_spdu(void) { return ets_restart_spdu(); }
uint8_t ntt_bc_4ab_spdu(void) { return ets_bc_4ab_spdu(); }
uint8_t ntt_bc_4b_spdu(void) { return ets_bc_4b_spdu(); }
uint8_t ntt_bc_5_spdu(void) { return ets_bc_5_spdu(); }
uint8_t ntt_bc_6_spdu(void) { return bc_6_encoding_only(); }
uint8_t ntt_bc_7_spdu(void) { return ets_bc_7_spdu(); }
uint8_t ntt_llc_4ab_spdu(void) { return ets_llc_4ab_spdu(); }
uint8_t ntt_llc_4b_spdu(void) { return ets_llc_4b_spdu(); }
uint8_t ntt_llc_5_spdu(void) { return ets_llc_5_spdu(); }
uint8_t ntt_llc_6_spdu(void) { return ets_llc_6_spdu(); }
uint8_t ntt_llc_7_spdu(void) { return ets_llc_7_spdu(); }
uint8_t ntt_cause_3a_spdu(void) { return ets_cause_3a_spdu(); }
uint8_t ntt_mode_circuit(void) { return ets_mode_circuit(); }
uint8_t ntt_spf_fac_spdu(void) { return ets_spf_fac_spdu(); }
uint8_t ntt_fac_invoke_spdu(void) { return ets_fac_invoke_spdu(); }

uint8_t ntt_fac_spdu(void) {
    auto& f = inst<ns_i_facility>();
    if (decoding()) {
        if (p_ie_end - p_ie != f.component_length) return RES_FAILED;
    } else {
        p_fac_comp_lgth = p_ie - 1;
        if (f.invoke_identifier_length != 0 && f.invoke_identifier_length != 0xFF) --f.invoke_identifier_length;
    }
    switch (f.component_type) {
    case 1: return run(NTT_FAC_INVOKE_P_ref);
    case 2: return run(NTT_FAC_RETURN_RESULT_P_ref);
    case 3: return run(NTT_FAC_RETURN_ERROR_P_ref);
    default: return RES_DONE;
    }
}

uint8_t ntt_fac_chk_seq_spdu(void) {
    if (decoding()) return p_ie_end - p_ie == inst<ns_i_facility>().argument_length ? RES_DONE : RES_FAILED;
    p_fac_seq_lgth = p_ie - 1;
    return RES_DONE;
}

uint8_t ntt_store_2lgth_spdu(void) {
    if (encoding()) {
        if (p_fac_seq_lgth) *p_fac_seq_lgth = uint8_t(p_ie - p_fac_seq_lgth);
        if (p_fac_comp_lgth) *p_fac_comp_lgth = uint8_t(p_ie - p_fac_comp_lgth);
    }
    ++p_ie;
    return RES_DONE;
}

uint8_t ntt_store_lgth_spdu(void) {
    if (encoding() && p_fac_comp_lgth) *p_fac_comp_lgth = uint8_t(p_ie - p_fac_comp_lgth);
    ++p_ie;
    return RES_DONE;
}

// ---------------------------------------------------------------------------
// Hong Kong

uint8_t hkt_cause_spdu(void) {
    auto& c = inst<ns_i_cause>();
    return decoding() ? hkt_cause_decode(c) : hkt_cause_encode(c);
}

// Call states 15 and 17 are refused on a primary-rate access.
uint8_t hkt_call_state_spdu(void) {
    uint8_t s = inst<ns_i_call_state>().call_state_value;
    if (ns_na_interface_type() == NS_PRI && (s == 15 || s == 17)) return RES_FAILED;
    return RES_DONE;
}

uint8_t hkt_chan_id_spdu(void) { return chan_id(HKT_CHAN_ID_PRI_P_ref); }
uint8_t hkt_restart_spdu(void) { return ets_restart_spdu(); }
uint8_t hkt_bc_4ab_spdu(void) { return ets_bc_4ab_spdu(); }
uint8_t hkt_bc_4b_spdu(void) { return ets_bc_4b_spdu(); }
uint8_t hkt_bc_5_spdu(void) { return ets_bc_5_spdu(); }
uint8_t hkt_bc_6_spdu(void) { return bc_6_encoding_only(); }
uint8_t hkt_bc_7_spdu(void) { return ets_bc_7_spdu(); }
uint8_t hkt_llc_3a_spdu(void) { return ets_llc_3a_spdu(); }
uint8_t hkt_llc_4ab_spdu(void) { return ets_llc_4ab_spdu(); }
uint8_t hkt_llc_4b_spdu(void) { return ets_llc_4b_spdu(); }
uint8_t hkt_llc_5_spdu(void) { return ets_llc_5_spdu(); }
uint8_t hkt_llc_6_spdu(void) { return ets_llc_6_spdu(); }
uint8_t hkt_llc_7_spdu(void) { return ets_llc_7_spdu(); }
uint8_t hkt_cause_3a_spdu(void) { return ets_cause_3a_spdu(); }
uint8_t hkt_calling_nb_spdu(void) { return ets_calling_nb_spdu(); }
uint8_t hkt_mode_circuit(void) { return ets_mode_circuit(); }

// ---------------------------------------------------------------------------
// Primitive side

// Presentation restricted (1) or not available (2): call control gets no
// digits. An absent indicator (no octet 3a) is presentation allowed.
uint8_t ntt_calling_pres_ssdu(void) {
    auto& n = inst<ns_i_calling_nb>();
    if (direction == NS_DIR_SSDU_ENC && n.presentation_indicator != 0 && n.presentation_indicator != 0xFF)
        n.digit_count = 0;
    return RES_DONE;
}

uint8_t ntt_chan_id_ssdu(void) { return ni2_chan_id_ssdu(); }
uint8_t ntt_chan_id_chan_nb_ssdu(void) { return ets_chan_id_chan_nb_ssdu(); }
uint8_t ntt_spf_fac_ssdu(void) { return ets_spf_fac_ssdu(); }

uint8_t ntt_bc_ra_ssdu(void) {
    if (inst<ns_i_bc>().layer_1_protocol == 1) return rate_adaption(NTT_P_BC_V110_ref, NTT_P_BC_2_ref);
    ret_code_ns = run_ssdu(NTT_P_BC_PAD_ref);
    return run_ssdu(NTT_P_BC_2_ref);
}

uint8_t ntt_llc_ra_ssdu(void) {
    switch (inst<ns_i_llc>().layer_1_protocol) {
    case 1: return rate_adaption(NTT_P_LLC_V110_ref, NTT_P_LLC_2_ref);
    case 8: return rate_adaption(NTT_P_LLC_V120_ref, NTT_P_LLC_2_ref);
    default:
        ret_code_ns = run_ssdu(NTT_P_LLC_PAD_ref);
        return run_ssdu(NTT_P_LLC_2_ref);
    }
}

uint8_t ntt_fac_ssdu(void) {
    switch (inst<ns_i_facility>().component_type) {
    case 1: return run_ssdu(NTT_FAC_INVOKE_SSDU_ref);
    case 2: return run_ssdu(NTT_FAC_RETURN_RESULT_SSDU_ref);
    case 3: return run_ssdu(NTT_FAC_RETURN_ERROR_SSDU_ref);
    default: return RES_DONE;
    }
}

uint8_t hkt_chan_id_chan_nb_ssdu(void) {
    auto& ch = inst<ns_i_chan_id>();
    if (direction == NS_DIR_SSDU_ENC && ch.channel_list)
        for (uint8_t i = 0; i < len(ch.channel_list_length); ++i) ch.channel_list[i] &= 0x7F;
    return RES_DONE;
}

uint8_t hkt_chan_id_ssdu(void) {
    auto& ch = inst<ns_i_chan_id>();
    uint8_t n = len(ch.channel_list_length);
    if (direction == NS_DIR_SSDU_DEC && i_chan_id[0].number_map == 0 && ch.channel_list && n != 0)
        ch.channel_list[n - 1] |= 0x80;
    return RES_DONE;
}

uint8_t hkt_bc_ra_ssdu(void) {
    switch (inst<ns_i_bc>().layer_1_protocol) {
    case 1: return rate_adaption(HKT_P_BC_V110_ref, HKT_P_BC_2_ref);
    case 7: return rate_adaption(HKT_P_BC_NON_CCITT_ref, HKT_P_BC_2_ref);
    case 8: return rate_adaption(HKT_P_BC_V120_ref, HKT_P_BC_2_ref);
    default:
        ret_code_ns = run_ssdu(HKT_P_BC_PAD_ref);
        return run_ssdu(HKT_P_BC_2_ref);
    }
}

uint8_t hkt_llc_ra_ssdu(void) {
    switch (inst<ns_i_llc>().layer_1_protocol) {
    case 1: return rate_adaption(HKT_P_LLC_V110_ref, HKT_P_LLC_2_ref);
    case 8: return rate_adaption(HKT_P_LLC_V120_ref, HKT_P_LLC_2_ref);
    default:
        ret_code_ns = run_ssdu(HKT_P_LLC_PAD_ref);
        return run_ssdu(HKT_P_LLC_2_ref);
    }
}

} // extern "C"
