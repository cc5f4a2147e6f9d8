// VN3 and VN6 element procedures. Messages: the French coding of the
// network-specific facilities (a two-digit facility code with star and
// hash separators), the VN3 bearer capability, low layer compatibility,
// cause, calling number, channel and user-user particulars, and the two
// variants' members of the shared families. Primitives: the channel's
// interface type, the user-to-user and user-facility permissions of a
// call, and the network-specific facilities (facility codes per primitive,
// registration digits, the charging value for call control).
#include <cstring>
#include <initializer_list>

#include "stack/ns/europe/ets_tables.h"
#include "stack/ns/europe/vn_tables.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_err.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"
#include "stack/ns/ns_ssdu.h"
#include "stack/services/entity.h"

namespace {

using namespace vn3_prog;
using namespace vn6_prog;

template <class T> T& inst() { return *reinterpret_cast<T*>(ns_ie_inst()); }
bool reading() { return direction == NS_DIR_SSDU_DEC; }
bool writing() { return direction == NS_DIR_SSDU_ENC; }
bool decoding() { return direction == NS_DIR_SPDU_DEC; }
bool encoding() { return direction == NS_DIR_SPDU_ENC; }
bool octet_left() { return p_ie < p_ie_end; }
uint8_t run(const ns_instr* prog) { return decoding() ? r_exec_spdu_ie(prog) : s_exec_spdu_ie(prog); }
uint8_t run_ssdu(const ns_instr* prog) { return reading() ? r_exec_ssdu_ie(prog) : s_exec_ssdu_ie(prog); }
bool is_digit(uint8_t c) { return c >= '0' && c <= '9'; }

constexpr uint8_t WA_UUI_PERMITTED = 5;
constexpr uint8_t WA_USER_FAC_PERMITTED = 7;
constexpr uint8_t FAC_STATE_REQUEST = 65;

// Records `letter` for the current element: false when its severity is fatal.
bool go_on(uint8_t letter) { return error_set(letter, ie_id, 0) != 'F'; }

uint8_t permission(uint8_t byte, uint8_t letter) {
    if (!reading() || !ns_call_current() || ns_call_work_a()[byte] != 0) return RES_DONE;
    return go_on(letter) ? RES_DONE : RES_FAILED;
}

bool in(uint8_t v, std::initializer_list<uint8_t> set) {
    for (uint8_t s : set) if (s == v) return true;
    return false;
}
// The codes a facility request may carry.
bool fac_rq(uint8_t v) { return in(v, {22, 23, 25, 26, 27, 28, 29, 32}); }

// Where each variant keeps the facility state and code, and the gaps
// before the count byte and the charging value.
struct fac_layout { uint8_t ns_i_spf_fac::*state; uint8_t ns_i_spf_fac::*code; uint8_t count_gap, charge_gap; };
constexpr fac_layout VN3_FAC = {&ns_i_spf_fac::network_identification_plan, &ns_i_spf_fac::network_identification_type, 13, 9};
constexpr fac_layout VN6_FAC = {&ns_i_spf_fac::facility_state, &ns_i_spf_fac::facility_code, 9, 5};

// The facility specification of a message: code, optional parameter and
// the separators. VN6 adds code 48, whose parameter is a three-octet value
// like those of 23 and 24, and which clearing messages may carry.
struct fac_rules { bool code_48; };
constexpr uint8_t FAC_STAR = '*', FAC_HASH = '#';
constexpr uint8_t STATE_TAKEN = 'T', STATE_ACCEPTED = 'A', STATE_REFUSED = 'R';

uint8_t fac_decode(ns_i_spf_fac& f, const fac_layout& L, const fac_rules& R) {
    if (p_ie_end - p_ie < 2 || !is_digit(p_ie[0]) || !is_digit(p_ie[1])) return RES_FAILED;
    const uint8_t code = uint8_t((p_ie[0] - '0') * 10 + (p_ie[1] - '0'));
    f.*L.code = code;
    p_ie += 2;
    if (octet_left() && *p_ie == FAC_STAR) {
        ++p_ie;
        if (code == 21) {
            if (!octet_left()) return RES_FAILED;
            if (*p_ie == FAC_HASH) {
                ++p_ie;
            } else {
                const uint8_t n = uint8_t(p_ie_end - p_ie - 1);
                if (ns_ind_buffer_room() < uint16_t(n) + 1) return RES_FAILED;
                for (uint8_t i = 0; i < n; ++i) {
                    if (!is_digit(p_ie[i])) return RES_FAILED;
                    p_ind_buffer[i] = p_ie[i];
                }
                p_ind_buffer[n] = 0;
                f.parameter_text = p_ind_buffer;
                f.parameter_length = n;
                p_ind_buffer += n + 1;
                p_ie += n;
                if (!octet_left() || *p_ie != FAC_HASH) return RES_FAILED;
                ++p_ie;
            }
        } else if (code == 23 || code == 24 || (R.code_48 && code == 48)) {
            if (p_ie_end - p_ie < 3) return RES_FAILED;
            f.charging_value = uint32_t(p_ie[0]) | uint32_t(p_ie[1]) << 8 | uint32_t(p_ie[2]) << 16;
            p_ie += 3;
        } else if (code != 29) {
            return RES_FAILED;
        }
    } else {
        if (!octet_left() || *p_ie != FAC_HASH) return RES_FAILED;
        ++p_ie;
    }
    if (p_ie != p_ie_end) return RES_FAILED;
    auto need = [&](bool ok, uint8_t state) {
        if (!ok) return RES_FAILED;
        f.*L.state = state;
        return RES_DONE;
    };
    switch (spdu_id) {
    case 0x02: return need(code == 21, STATE_TAKEN);                        // CALL PROCEEDING
    case 0x45: case 0x4D: return need(code == 24 || (R.code_48 && code == 48), STATE_TAKEN);   // DISCONNECT, RELEASE
    case 0x6C: return need(code == 21, STATE_ACCEPTED);                     // REGISTER ACKNOWLEDGE
    case 0x6A: return need(true, STATE_ACCEPTED);                           // FACILITY ACKNOWLEDGE
    case 0x72: case 0x74: return need(true, STATE_REFUSED);                 // FACILITY / REGISTER REJECT
    case 0x7B:                                                              // INFORMATION
        if (code == 23 || code == 24) return need(true, STATE_TAKEN);
        return need(code == 29, STATE_ACCEPTED);
    default: return RES_DONE;
    }
}

uint8_t fac_encode(ns_i_spf_fac& f, const fac_layout& L) {
    auto put = [](uint8_t c) {
        if (p_ie >= p_spdu_end) return false;
        *p_ie++ = c;
        return true;
    };
    bool ok = true;
    switch (f.*L.state) {
    case 'A': ok = put(FAC_STAR); break;
    case 'C': ok = put(FAC_HASH); break;
    case 'E': ok = put(FAC_STAR) && put(FAC_HASH); break;
    default: break;
    }
    const uint8_t code = f.*L.code;
    if (!ok || !put(uint8_t('0' + code / 10 % 10)) || !put(uint8_t('0' + code % 10))) return RES_FAILED;
    const uint8_t n = f.parameter_length == 0xFF ? 0 : f.parameter_length;
    if (f.parameter_text && n) {
        if (!put(FAC_STAR) || p_spdu_end - p_ie < n) return RES_FAILED;
        for (uint8_t i = 0; i < n; ++i) {
            const uint8_t c = f.parameter_text[i];
            if (!is_digit(c) && error_set('1', 0, uint8_t(p_ie + i - p_spdu)) == 'F') return RES_FAILED;
            p_ie[i] = c;
        }
        p_ie += n;
    }
    return put(FAC_HASH) ? RES_DONE : RES_FAILED;
}

uint8_t fac_spdu(const fac_layout& L, const fac_rules& R) {
    auto& f = inst<ns_i_spf_fac>();
    if (decoding()) return fac_decode(f, L, R);
    return encoding() ? fac_encode(f, L) : RES_DONE;
}

constexpr fac_rules VN3_RULES = {false};
constexpr fac_rules VN6_RULES = {true};

bool skip(uint8_t n, bool fill) {
    if (p_ssdu_end - p_ssdu_val < n) return false;
    if (fill) std::memset(p_ssdu_val, 0xFF, n);
    p_ssdu_val += n;
    return true;
}

// Registration digits from call control: a count, then up to that many
// digits (a 0 ends them early), copied into the string store.
uint8_t registration(ns_i_spf_fac& f, const fac_layout& L) {
    if (!skip(L.count_gap, false)) return go_on('b') ? RES_DONE : RES_FAILED;
    if (f.*L.state != FAC_STATE_REQUEST) return RES_DONE;
    if (p_ssdu_val >= p_ssdu_end) return go_on('b') ? RES_DONE : RES_FAILED;
    const uint8_t count = *p_ssdu_val++;
    if (count == 0) return go_on('b') ? RES_DONE : RES_FAILED;
    if (ns_ind_buffer_room() < uint16_t(count) + 1 || p_ssdu_end - p_ssdu_val < count + 1)
        return go_on('e') ? RES_DONE : RES_FAILED;
    f.parameter_text = p_ind_buffer;
    uint8_t n = 0;
    for (; n < count && p_ssdu_val[n] != 0; ++n) {
        uint8_t c = p_ssdu_val[n];
        if ((c < '0' || c > '9') && !go_on('d')) return RES_FAILED;
        p_ind_buffer[n] = c;
    }
    p_ind_buffer[n] = 0;
    f.parameter_length = n;
    p_ssdu_val += n + 1;
    p_ind_buffer += n + 1;
    return RES_DONE;
}

uint8_t spf_fac(const fac_layout& L) {
    auto& f = inst<ns_i_spf_fac>();
    const uint8_t code = f.*L.code;
    if (reading()) {
        switch (ssdu_id) {
        case 'A':
            if (f.*L.state != FAC_STATE_REQUEST && !go_on('b')) return RES_FAILED;
            if (!in(code, {23, 28, 30}) && !go_on('b')) return RES_FAILED;
            if (!fac_rq(code) && !go_on('b')) return RES_FAILED;
            return RES_DONE;
        case 'K':
            return fac_rq(code) || go_on('b') ? RES_DONE : RES_FAILED;
        case 'C':
            return code == 22 || go_on('b') ? RES_DONE : RES_FAILED;
        case 'L':
            if (code != 21) return go_on('b') ? RES_DONE : RES_FAILED;
            return registration(f, L);
        default:
            return RES_DONE;
        }
    }
    if (!writing()) return RES_DONE;
    switch (ssdu_id) {
    case 'c': case 'd': case 'e':
        if (!skip(L.charge_gap, true) || p_ssdu_end - p_ssdu_val < 4) return RES_FAILED;
        std::memcpy(p_ssdu_val, &f.charging_value, 4);
        p_ssdu_val += 4;
        return RES_DONE;
    case 'w': case 'x': {
        const uint8_t n = f.parameter_length == 0xFF || !f.parameter_text ? 0 : f.parameter_length;
        if (!skip(L.count_gap, true) || p_ssdu_end - p_ssdu_val < n + 2) return RES_FAILED;
        *p_ssdu_val++ = uint8_t(n + 1);
        if (n) std::memcpy(p_ssdu_val, f.parameter_text, n);
        p_ssdu_val[n] = 0;
        p_ssdu_val += n + 1;
        return RES_DONE;
    }
    default:
        return RES_DONE;
    }
}

} // namespace

extern "C" {

// ---------------------------------------------------------------------------
// VN3 messages

uint8_t vn3_spf_fac_spdu(void) { return fac_spdu(VN3_FAC, VN3_RULES); }

// Octets past octet 5 are passed over; the last must end its group.
uint8_t vn3_bc_spdu(void) {
    if (!decoding() || !octet_left()) return RES_DONE;
    const uint8_t last = p_ie_end[-1];
    p_ie = p_ie_end;
    return last & 0x80 ? RES_DONE : RES_FAILED;
}

// Octets 5a on: the rate adaption of the layer 1 protocol, then layers 2
// and 3; a sent element without rate adaption closes its group at octet 5.
uint8_t vn3_llc_spdu(void) {
    const uint8_t proto = inst<ns_i_llc>().layer_1_protocol;
    uint8_t r = RES_DONE;
    if (proto == 1 || proto == 7) r = run(VN3_V110_SPDU_ref);
    else if (proto == 8) r = run(VN3_V120_SPDU_ref);
    else if (encoding() && p_ie > p_spdu) p_ie[-1] |= 0x80;
    if (r != RES_DONE) return r;
    if (decoding() || (proto != 1 && proto != 8)) return run(VN3_LLC_P_2_ref);
    return RES_DONE;
}

// VN3's own modem types (16 to 28) are taken and not kept; below 48 any
// other is refused; from 48 on it is kept.
uint8_t vn3_llc_check_modem(void) {
    auto& l = inst<ns_i_llc>();
    if (!decoding() || l.duplex_mode == 0xFF || !octet_left()) return RES_DONE;
    const uint8_t m = *p_ie & 0x3F;
    if (m >= 16 && m <= 28) return RES_DONE;
    if (m < 48) return RES_FAILED;
    l.modem_type = m;
    return RES_DONE;
}

// A STATUS with causes 95 to 103 must carry its diagnostic and no other
// STATUS may; elsewhere a diagnostic is kept when present.
uint8_t vn3_cause_spdu(void) {
    auto& c = inst<ns_i_cause>();
    const uint8_t cv = uint8_t((c.cause_class & 7) << 4 | (c.cause_value & 15));
    const bool status = spdu_id == 0x7D, diag_cause = cv >= 95 && cv <= 103;
    auto clear = [&] {
        c.diagnostic_length = 0;
        c.diagnostic_text = nullptr;
        return RES_DONE;
    };
    if (decoding()) {
        if (status && diag_cause) return octet_left() ? r_exec_spdu_ie(VN3_DIAGNOSTIC_SPDU_ref) : RES_FAILED;
        if (!octet_left()) return clear();
        if (status) return RES_FAILED;
        return r_exec_spdu_ie(VN3_DIAGNOSTIC_SPDU_ref);
    }
    if (encoding() && status && diag_cause && c.diagnostic_text && c.diagnostic_length != 0 &&
        c.diagnostic_length != 0xFF)
        return s_exec_spdu_ie(VN3_DIAGNOSTIC_SPDU_ref);
    return RES_DONE;
}

uint8_t vn3_cause_location_spdu(void) {
    if (encoding()) i_cause[0].location = 7;
    return RES_DONE;
}

// Octet 3a is never sent, and read when received.
uint8_t vn3_calling_nb_spdu(void) {
    ie_if_flag = encoding() ? 0 : 1;
    return RES_DONE;
}

uint8_t vn3_chan_id_to_d_spdu(void) {
    if (encoding()) inst<ns_i_chan_id>().interface_type = ns_na_interface_type() == NS_BRI ? 0 : 1;
    return RES_DONE;
}

uint8_t vn3_uui_spdu(void) {
    return run(inst<ns_i_uui>().protocol_discriminator == 4 ? VN3_UUI_IA5_SPDU_ref : VN3_UUI_TNA_SPDU_ref);
}

// The ETSI rule, with characteristics 0 and 127 also admitted with speech
// and 127 with 3.1 kHz audio.
uint8_t vn3_bc_teleservice_compatibility(void) {
    const uint8_t tc = i_bc[0].transfer_capability, h = i_hlc[0].high_layer_characteristics;
    bool ok = true;
    switch (tc) {
    case 0: ok = in(h, {0, 1, 127}); break;
    case 8: case 17: case 24: ok = !in(h, {1, 4}); break;
    case 16: ok = in(h, {1, 4, 127}); break;
    default: break;
    }
    bc_teleservice_compatibility = ok ? RES_DONE : RES_FAILED;
    return bc_teleservice_compatibility;
}

uint8_t vn3_chan_id_spdu(void) { return ets_prog::chan_id_family(VN3_CHAN_ID_PRI_P_ref); }
uint8_t vn3_restart_spdu(void) { return ets_restart_spdu(); }
uint8_t vn3_llc_3a_spdu(void) { return ets_llc_3a_spdu(); }
uint8_t vn3_llc_4a_spdu(void) { return ets_llc_4ab_spdu(); }
uint8_t vn3_llc_4b_spdu(void) { return ets_llc_4b_spdu(); }
uint8_t vn3_llc_5_spdu(void) { return ets_llc_5_spdu(); }

// ---------------------------------------------------------------------------
// VN6 messages

uint8_t vn6_get_spf_fac_spdu(void) { return fac_spdu(VN6_FAC, VN6_RULES); }

uint8_t vn6_chan_id_spdu(void) { return ets_prog::chan_id_family(VN6_CHAN_ID_PRI_P_ref); }
uint8_t vn6_fac_spdu(void) {
    return ets_prog::fac_family(VN6_FAC_INVOKE_P_ref, VN6_FAC_RETURN_RESULT_P_ref, VN6_FAC_RETURN_ERROR_P_ref);
}
uint8_t vn6_cause_spdu(void) {
    static const ets_prog::diag_progs P = {
        VN6_DIAG_P_ref, VN6_DIAG_CONDITION_ref, VN6_DIAG_CHAN_TYPE_ref, VN6_DIAG_CHAN_NB_ref, VN6_DIAG_CAUSE_ref,
        VN6_DIAG_MSG_ref, VN6_DIAG_TIMER_ref, VN6_DIAG_TRF_CAP_ref, VN6_DIAG_TRF_MODE_ref, VN6_DIAG_TRF_RATE_ref,
        VN6_DIAG_STRUCTURE_ref, VN6_DIAG_CONFIG_ref, VN6_DIAG_EST_ref, VN6_DIAG_SYMMETRY_ref, VN6_DIAG_LAYER_ID_ref,
    };
    return ets_prog::cause_family(P);
}
uint8_t vn6_bc_4ab_spdu(void) { return ets_bc_4ab_spdu(); }
uint8_t vn6_bc_4b_spdu(void) { return ets_bc_4b_spdu(); }
uint8_t vn6_bc_5_spdu(void) { return ets_bc_5_spdu(); }
uint8_t vn6_bc_6_spdu(void) { return ets_bc_6_spdu(); }
uint8_t vn6_bc_7_spdu(void) { return ets_bc_7_spdu(); }
uint8_t vn6_llc_3a_spdu(void) { return ets_llc_3a_spdu(); }
uint8_t vn6_llc_4ab_spdu(void) { return ets_llc_4ab_spdu(); }
uint8_t vn6_llc_4b_spdu(void) { return ets_llc_4b_spdu(); }
uint8_t vn6_llc_5_spdu(void) { return ets_llc_5_spdu(); }
uint8_t vn6_llc_6_spdu(void) { return ets_llc_6_spdu(); }
uint8_t vn6_llc_7_spdu(void) { return ets_llc_7_spdu(); }
uint8_t vn6_restart_spdu(void) { return ets_restart_spdu(); }
uint8_t vn6_calling_nb_spdu(void) { return ets_calling_nb_spdu(); }
uint8_t vn6_cause_3a_spdu(void) { return ets_cause_3a_spdu(); }
uint8_t vn6_mode_circuit(void) { return ets_mode_circuit(); }
uint8_t vn6_spf_fac_spdu(void) { return ets_spf_fac_spdu(); }
uint8_t vn6_fac_invoke_spdu(void) { return ets_fac_invoke_spdu(); }
uint8_t vn6_fac_chk_seq_spdu(void) { return ets_fac_chk_seq_spdu(); }
uint8_t vn6_store_2lgth_spdu(void) { return ets_store_2lgth_spdu(); }
uint8_t vn6_store_lgth_spdu(void) { return ets_store_lgth_spdu(); }
uint8_t vn6_bc_teleservice_compatibility(void) { return ets_bc_teleservice_compatibility(); }

// ---------------------------------------------------------------------------
// Primitives

// The interface type from the access unless call control gives one.
uint8_t vn3_chan_id_ssdu(void) {
    if (reading()) inst<ns_i_chan_id>().interface_type = ns_na_interface_type() == NS_BRI ? 0 : 1;
    return RES_DONE;
}

// The modem type that ends the rate-adaption values, looked at, not passed
// over: VN3's own types (16 to 28) pass; below 48 any other is refused;
// from 48 on it is kept as the element's modem type.
uint8_t vn3_llc_ssdu_check_modem(void) {
    if (!reading() || p_ssdu_val >= p_ssdu_end) return RES_DONE;
    const uint8_t m = *p_ssdu_val;
    if (m == 0xFF || (m >= 16 && m <= 28)) return RES_DONE;
    if (m < 48) return RES_FAILED;
    inst<ns_i_llc>().modem_type = m;
    return RES_DONE;
}

uint8_t vn3_uui_protocol_ssdu(void) { return permission(WA_UUI_PERMITTED, 'o'); }
uint8_t vn3_user_fac_protocol_ssdu(void) { return permission(WA_USER_FAC_PERMITTED, 'p'); }
uint8_t vn6_user_fac_protocol_ssdu(void) { return permission(WA_USER_FAC_PERMITTED, 'p'); }

uint8_t vn3_spf_fac_ssdu(void) { return spf_fac(VN3_FAC); }
uint8_t vn6_get_spf_fac_ssdu(void) { return spf_fac(VN6_FAC); }

// Layer 1 with its rate adaption only for unrestricted digital
// information; otherwise both layer 1 parts are passed over.
uint8_t vn3_llc_protocol_1_ssdu(void) {
    if (inst<ns_i_llc>().transfer_capability == 8) return run_ssdu(VN3_SSDU_PROTOCOL_1_ref);
    if (run_ssdu(VN3_SSDU_PROTOCOL_1_PAD_ref) != RES_DONE || run_ssdu(VN3_SSDU_LLC_PAD_ref) != RES_DONE)
        return RES_FAILED;
    return run_ssdu(VN3_SSDU_LLC_2_ref);
}

uint8_t vn3_llc_ra_ssdu(void) {
    static const ets_prog::ra_progs P = {VN3_SSDU_V110_ref, 8, VN3_SSDU_V120_ref, VN3_SSDU_LLC_PAD_ref, VN3_SSDU_LLC_2_ref};
    return ets_prog::ra_family(inst<ns_i_llc>().layer_1_protocol, P);
}

uint8_t vn6_bc_ra_ssdu(void) {
    static const ets_prog::ra_progs P = {VN6_P_BC_V110_ref, 7, VN6_P_BC_NON_CCITT_ref, VN6_P_BC_PAD_ref, VN6_P_BC_2_ref};
    return ets_prog::ra_family(inst<ns_i_bc>().layer_1_protocol, P);
}

uint8_t vn6_llc_ra_ssdu(void) {
    static const ets_prog::ra_progs P = {VN6_P_LLC_V110_ref, 8, VN6_P_LLC_V120_ref, VN6_P_LLC_PAD_ref, VN6_P_LLC_2_ref};
    return ets_prog::ra_family(inst<ns_i_llc>().layer_1_protocol, P);
}

uint8_t vn6_fac_ssdu(void) {
    return ets_prog::fac_ssdu_family(VN6_FAC_INVOKE_SSDU_ref, VN6_FAC_RETURN_RESULT_SSDU_ref, VN6_FAC_RETURN_ERROR_SSDU_ref);
}

uint8_t vn6_chan_id_chan_nb_ssdu(void) { return ets_chan_id_chan_nb_ssdu(); }
uint8_t vn6_chan_id_ssdu(void) { return ets_chan_id_ssdu(); }

} // extern "C"
