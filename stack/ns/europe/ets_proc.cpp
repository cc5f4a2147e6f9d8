// ETSI element procedures: the decisions the element programs cannot
// express (optional octet groups, facility components, cause diagnostics,
// network identification, bearer/teleservice compatibility), for messages
// and for primitives.
#include <cstring>

#include "stack/ns/europe/ets_tables.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"
#include "stack/ns/ns_ssdu.h"
#include "stack/services/entity.h"

using namespace ets_prog;

extern "C" {
uint8_t  bc_teleservice_compatibility = RES_DONE;
uint8_t* ets_p_facility_component_lgth = nullptr;
uint8_t* ets_p_facility_sequence_lgth = nullptr;
}

namespace {

template <class T> T& inst() { return *reinterpret_cast<T*>(ns_ie_inst()); }

bool encoding() { return direction == NS_DIR_SPDU_ENC; }
bool decoding() { return direction == NS_DIR_SPDU_DEC; }
bool octet_left() { return p_ie < p_ie_end; }
uint8_t next_bits_76() { return uint8_t((*p_ie >> 5) & 3); }

uint8_t run(const ns_instr* prog) { return decoding() ? r_exec_spdu_ie(prog) : s_exec_spdu_ie(prog); }
uint8_t run_ssdu(const ns_instr* prog) {
    return direction == NS_DIR_SSDU_DEC ? r_exec_ssdu_ie(prog) : s_exec_ssdu_ie(prog);
}

// Octet group present on decoding when the next octet carries identifier bits `id`.
uint8_t layer_group(uint8_t proto, uint8_t id) {
    ie_if_flag = 1;
    if (encoding() && proto == 0xFF) ie_if_flag = 0;
    if (decoding() && (!octet_left() || next_bits_76() != id)) ie_if_flag = 0;
    return RES_DONE;
}

bool store_octet(ns_i_cause& c) {
    uint8_t v = c.diagnostic_value;
    if (!store_text(&v, 1, c.diagnostic_text)) return false;
    c.diagnostic_length = 1;
    return true;
}

const ns_instr* attribute_prog(const diag_progs& d, uint8_t a) {
    switch (a) {
    case '1': return d.trf_cap;
    case '2': return d.trf_mode;
    case '3': case '8': return d.trf_rate;
    case '4': return d.structure;
    case '5': return d.config;
    case '6': return d.est;
    case '7': return d.symmetry;
    case '9': return d.layer_id;
    default: return nullptr;
    }
}

} // namespace

namespace ets_prog {

// Keeps `n` octets from the element as a text of the string store.
bool store_text(const uint8_t* src, uint8_t n, uint8_t*& text) {
    if (ns_ind_buffer_room() < uint16_t(n) + 1) return false;
    std::memcpy(p_ind_buffer, src, n);
    p_ind_buffer[n] = 0;
    text = p_ind_buffer;
    p_ind_buffer += n + 1;
    return true;
}

// Diagnostic octets naming elements (causes 43, 88, 96, 99, 100).
bool elements_known(const uint8_t* d, uint8_t n) {
    uint8_t locked = 0, cur = 0;
    for (uint8_t i = 0; i < n; ++i) {
        uint8_t o = d[i];
        if (!(o & 0x80)) {
            if (check_ie(cur, o) != RES_DONE) return false;
            cur = locked;
        } else if (((o >> 4) & 7) == 1) {
            if (!(o & 0x08)) {
                if (p_tab_spdu_param[8] != 1) return false;
                cur = locked = o & 7;
            } else {
                if (p_tab_spdu_param[9] != 1) return false;
                cur = o & 7;
            }
        } else if (((o >> 4) & 7) == 2) {
            if (check_ie(NS_CODESET_SO, o & 0x7F) != RES_DONE) return false;
        }
    }
    return true;
}

uint8_t cause_decode(const diag_progs& d) {
    auto& c = inst<ns_i_cause>();
    uint8_t cv = uint8_t((c.cause_class & 7) << 4 | (c.cause_value & 15));
    if (!octet_left()) {
        c.diagnostic_length = 0;
        c.diagnostic_text = nullptr;
        return RES_DONE;
    }
    uint8_t n = uint8_t(p_ie_end - p_ie);
    switch (cv) {
    case 1: case 3: case 16: case 49:
        if (r_exec_spdu_ie(d.condition) != RES_DONE) return RES_FAILED;
        return store_octet(c) ? RES_DONE : RES_FAILED;
    case 2:
        if (*p_ie != 0x20 && *p_ie != 0x78) return RES_FAILED;
        return r_exec_spdu_ie(d.p);
    case 21: case 22: case 29: case 50: case 69:
        return r_exec_spdu_ie(d.p);
    case 43: case 88: case 96: case 99: case 100: {
        if (!store_text(p_ie, n, c.diagnostic_text)) return RES_FAILED;
        c.diagnostic_length = n;
        bool ok = elements_known(p_ie, n);
        p_ie = p_ie_end;
        return ok ? RES_DONE : RES_FAILED;
    }
    case 57: case 58: case 65:
        if (!store_text(p_ie, n, c.diagnostic_text)) return RES_FAILED;
        c.diagnostic_length = n;
        while (octet_left()) {
            const ns_instr* prog = attribute_prog(d, *p_ie);
            if (!prog) return RES_FAILED;
            ++p_ie;
            if (!octet_left()) return RES_FAILED;
            if (r_exec_spdu_ie(prog) != RES_DONE) return RES_FAILED;
        }
        return RES_DONE;
    case 66:
        if (r_exec_spdu_ie(d.chan_type) != RES_DONE) return RES_FAILED;
        return store_octet(c) ? RES_DONE : RES_FAILED;
    case 82:
        if (r_exec_spdu_ie(d.chan_nb) != RES_DONE) return RES_FAILED;
        return store_octet(c) ? RES_DONE : RES_FAILED;
    case 86: {
        uint8_t first = *p_ie;
        if (!store_text(&first, 1, c.diagnostic_text)) return RES_FAILED;
        c.diagnostic_length = 1;
        return r_exec_spdu_ie(d.cause);
    }
    case 95: case 97: case 98: case 101:
        if (r_exec_spdu_ie(d.msg) != RES_DONE) return RES_FAILED;
        return store_octet(c) ? RES_DONE : RES_FAILED;
    case 102:
        return r_exec_spdu_ie(d.timer);
    default:
        c.diagnostic_length = 0;
        c.diagnostic_text = nullptr;
        return RES_FAILED;
    }
}

} // namespace ets_prog

namespace {

uint8_t cause_encode(const diag_progs& d, ns_i_cause& c, uint8_t cv) {
    uint8_t n = c.diagnostic_length;
    if (n == 0 || n == 0xFF || !c.diagnostic_text) return RES_DONE;
    switch (cv) {
    case 1: case 16: case 49:
        c.diagnostic_value = uint8_t(c.diagnostic_text[0] - 0x30);
        return s_exec_spdu_ie(d.condition);
    case 43: case 96: case 99: case 100:
        if (p_spdu_end - p_ie < n) return RES_FAILED;
        std::memcpy(p_ie, c.diagnostic_text, n);
        p_ie += n;
        return RES_DONE;
    case 97: case 98: case 101:
        if (p_ie >= p_spdu_end) return RES_FAILED;
        *p_ie++ = c.diagnostic_text[0];
        return RES_DONE;
    case 102:
        return s_exec_spdu_ie(d.timer);
    default:
        return RES_DONE;
    }
}

uint8_t rate_adaption(const ns_instr* first, const ns_instr* tail) {
    uint8_t r = run_ssdu(first);
    ret_code_ns = r;
    return r == RES_DONE ? run_ssdu(tail) : r;
}

} // namespace

namespace ets_prog {

uint8_t cause_family(const diag_progs& d) {
    auto& c = inst<ns_i_cause>();
    uint8_t cv = uint8_t((c.cause_class & 7) << 4 | (c.cause_value & 15));
    return decoding() ? cause_decode(d) : cause_encode(d, c, cv);
}

uint8_t chan_id_family(const ns_instr* pri) {
    auto& ch = inst<ns_i_chan_id>();
    if (decoding()) {
        uint8_t want = ns_na_interface_type() == NS_BRI ? 0 : 1;
        if (ch.interface_type != want) return RES_FAILED;
    }
    if (ch.interface_type == 0) return RES_DONE;
    if (ch.channel_selection == 0 || ch.channel_selection == 3) ie_optional_octet = 1;
    return run(pri);
}

uint8_t fac_family(const ns_instr* invoke, const ns_instr* result, const ns_instr* error) {
    auto& f = inst<ns_i_facility>();
    if (decoding()) {
        if (p_ie_end - p_ie != f.component_length) return RES_FAILED;
    } else {
        ets_p_facility_component_lgth = p_ie - 1;
        if (f.invoke_identifier_length != 0 && f.invoke_identifier_length != 0xFF) --f.invoke_identifier_length;
    }
    switch (f.component_type) {
    case 1: return run(invoke);
    case 2: return run(result);
    case 3: return run(error);
    default: return RES_DONE;
    }
}

uint8_t ra_family(uint8_t protocol, const ra_progs& P) {
    const ns_instr* first = protocol == 1 ? P.v110 : protocol == P.second_protocol ? P.second : nullptr;
    if (first) return rate_adaption(first, P.tail);
    ret_code_ns = run_ssdu(P.pad);
    return run_ssdu(P.tail);
}

uint8_t fac_ssdu_family(const ns_instr* invoke, const ns_instr* result, const ns_instr* error) {
    switch (inst<ns_i_facility>().component_type) {
    case 1: return run_ssdu(invoke);
    case 2: return run_ssdu(result);
    case 3: return run_ssdu(error);
    default: return RES_DONE;
    }
}

} // namespace ets_prog

extern "C" {

uint8_t ets_chan_id_spdu(void) { return chan_id_family(ETS_CHAN_ID_PRI_P_ref); }

uint8_t ets_bc_4ab_spdu(void) {
    auto& b = inst<ns_i_bc>();
    ie_if_flag = 1;
    if (encoding() && b.structure == 0 && b.configuration == 0 && b.establishment == 0 && b.symmetry == 0 &&
        b.destination_rate == b.transfer_rate)
        ie_if_flag = 0;
    return RES_DONE;
}

uint8_t ets_bc_4b_spdu(void) {
    auto& b = inst<ns_i_bc>();
    ie_if_flag = 1;
    if (encoding() && b.symmetry == 0 && b.destination_rate == b.transfer_rate) ie_if_flag = 0;
    return RES_DONE;
}

uint8_t ets_bc_5_spdu(void) { return layer_group(inst<ns_i_bc>().layer_1_protocol, 1); }

uint8_t ets_bc_6_spdu(void) {
    auto& b = inst<ns_i_bc>();
    ie_if_flag = 1;
    bool absent = (encoding() && b.layer_2_protocol == 0xFF) ||
                  (decoding() && (!octet_left() || next_bits_76() != 2));
    if (absent) {
        if (b.transfer_mode == 2) return RES_FAILED;   // packet mode needs its layer 2 octet
        ie_if_flag = 0;
    }
    return RES_DONE;
}

uint8_t ets_bc_7_spdu(void) { return layer_group(inst<ns_i_bc>().layer_3_protocol, 3); }

uint8_t ets_llc_3a_spdu(void) {
    ie_if_flag = 1;
    if (encoding() && inst<ns_i_llc>().out_band_negotiation == 0) ie_if_flag = 0;
    return RES_DONE;
}

uint8_t ets_llc_4ab_spdu(void) {
    auto& l = inst<ns_i_llc>();
    ie_if_flag = 1;
    if (encoding() && l.structure == 0 && l.configuration == 0 && l.establishment == 0 && l.symmetry == 0 &&
        l.destination_rate == l.transfer_rate)
        ie_if_flag = 0;
    return RES_DONE;
}

uint8_t ets_llc_4b_spdu(void) {
    auto& l = inst<ns_i_llc>();
    ie_if_flag = 1;
    if (encoding() && l.symmetry == 0 && l.destination_rate == l.transfer_rate) ie_if_flag = 0;
    return RES_DONE;
}

uint8_t ets_llc_5_spdu(void) { return layer_group(inst<ns_i_llc>().layer_1_protocol, 1); }

uint8_t ets_llc_6_spdu(void) {
    auto& l = inst<ns_i_llc>();
    ie_if_flag = 1;
    if (encoding() && l.layer_2_protocol == 0xFF) {
        if (l.transfer_mode == 2) return RES_FAILED;
        ie_if_flag = 0;
    }
    if (decoding() && (!octet_left() || next_bits_76() != 2)) ie_if_flag = 0;
    return RES_DONE;
}

uint8_t ets_llc_7_spdu(void) { return layer_group(inst<ns_i_llc>().layer_3_protocol, 3); }

uint8_t ets_restart_spdu(void) {
    if (is_ie_i(0, 0x18) == 6 && inst<ns_i_restart_ind>().restart_class != 0) return RES_FAILED;
    return RES_DONE;
}

uint8_t ets_fac_spdu(void) {
    return fac_family(ETS_FAC_INVOKE_P_ref, ETS_FAC_RETURN_RESULT_P_ref, ETS_FAC_RETURN_ERROR_P_ref);
}

uint8_t ets_fac_invoke_spdu(void) {
    auto& f = inst<ns_i_facility>();
    uint8_t n = f.invoke_identifier_length == 0xFF ? 0 : f.invoke_identifier_length;
    if (decoding()) {
        if (p_ie_end - p_ie < n) return RES_FAILED;
        if (!store_text(p_ie, n, f.invoke_identifier)) return RES_FAILED;
        f.invoke_identifier_length = uint8_t(n + 1);
    } else {
        if (p_spdu_end - p_ie < n || (n && !f.invoke_identifier)) return RES_FAILED;
        if (n) std::memcpy(p_ie, f.invoke_identifier, n);
    }
    p_ie += n;
    --p_ie;   // on the last octet of the identifier
    return RES_DONE;
}

uint8_t ets_fac_chk_seq_spdu(void) {
    if (decoding()) return p_ie_end - p_ie == inst<ns_i_facility>().argument_length ? RES_DONE : RES_FAILED;
    ets_p_facility_sequence_lgth = p_ie - 1;
    return RES_DONE;
}

uint8_t ets_store_2lgth_spdu(void) {
    if (encoding()) {
        if (ets_p_facility_sequence_lgth) *ets_p_facility_sequence_lgth = uint8_t(p_ie - ets_p_facility_sequence_lgth);
        if (ets_p_facility_component_lgth) *ets_p_facility_component_lgth = uint8_t(p_ie - ets_p_facility_component_lgth);
    }
    ++p_ie;
    return RES_DONE;
}

uint8_t ets_store_lgth_spdu(void) {
    if (encoding() && ets_p_facility_component_lgth)
        *ets_p_facility_component_lgth = uint8_t(p_ie - ets_p_facility_component_lgth);
    ++p_ie;
    return RES_DONE;
}

uint8_t ets_cause_spdu(void) {
    static const diag_progs ets = {
        ETS_DIAG_P_ref, ETS_DIAG_CONDITION_ref, ETS_DIAG_CHAN_TYPE_ref, ETS_DIAG_CHAN_NB_ref, ETS_DIAG_CAUSE_ref,
        ETS_DIAG_MSG_ref, ETS_DIAG_TIMER_ref, ETS_DIAG_TRF_CAP_ref, ETS_DIAG_TRF_MODE_ref, ETS_DIAG_TRF_RATE_ref,
        ETS_DIAG_STRUCTURE_ref, ETS_DIAG_CONFIG_ref, ETS_DIAG_EST_ref, ETS_DIAG_SYMMETRY_ref, ETS_DIAG_LAYER_ID_ref,
    };
    return cause_family(ets);
}

uint8_t ets_cause_3a_spdu(void) {
    ie_if_flag = 1;
    if (encoding() && inst<ns_i_cause>().recommendation == 0) ie_if_flag = 0;
    return RES_DONE;
}

uint8_t ets_mode_circuit(void) {
    inst<ns_i_cause>().diagnostic_value = 0;
    return RES_DONE;
}

uint8_t ets_calling_nb_spdu(void) {
    auto& n = inst<ns_i_calling_nb>();
    ie_if_flag = 1;
    if (encoding() && n.presentation_indicator == 0 && n.screening_indicator == 0) ie_if_flag = 0;
    return RES_DONE;
}

uint8_t ets_spf_fac_spdu(void) {
    auto& s = inst<ns_i_spf_fac>();
    uint8_t n = s.network_identification_length;
    // The record holds 9 characters and a terminating 0: a longer
    // identification is refused.
    if (n >= NS_NET_ID_SIZE) return RES_FAILED;
    if (decoding()) {
        if (p_ie_end - p_ie < n) return RES_FAILED;
        for (uint8_t i = 0; i < n; ++i) {
            if (p_ie[i] & 0x80) return RES_FAILED;
            s.network_identification[i] = p_ie[i];
        }
        s.network_identification[n] = 0;
    } else {
        if (p_spdu_end - p_ie < n) return RES_FAILED;
        for (uint8_t i = 0; i < n; ++i) {
            if (s.network_identification[i] & 0x80) return RES_FAILED;
            p_ie[i] = s.network_identification[i];
        }
    }
    p_ie += n;
    return RES_DONE;
}

uint8_t ets_bc_teleservice_compatibility(void) {
    bc_teleservice_compatibility = RES_DONE;
    uint8_t tc = i_bc[0].transfer_capability;
    uint8_t h = i_hlc[0].high_layer_characteristics;
    bool ok = true;
    switch (tc) {
    case 0: ok = h == 1; break;
    case 8: case 17: case 24: ok = h != 1 && h != 4; break;
    case 16: ok = h == 1 || h == 4; break;
    default: break;
    }
    if (!ok) bc_teleservice_compatibility = RES_FAILED;
    return bc_teleservice_compatibility;
}

// ---------------------------------------------------------------------------
// Primitive side

uint8_t ets_chan_id_chan_nb_ssdu(void) {
    auto& ch = inst<ns_i_chan_id>();
    if (direction == NS_DIR_SSDU_ENC && ch.interface_type == 1 && ch.channel_list_length != 0 &&
        ch.channel_list_length != 0xFF && ch.channel_list) {
        for (uint8_t i = 0; i < ch.channel_list_length; ++i) ch.channel_list[i] &= 0x7F;
    }
    return RES_DONE;
}

uint8_t ets_chan_id_ssdu(void) {
    if (direction != NS_DIR_SSDU_DEC) return RES_DONE;
    auto& ch = inst<ns_i_chan_id>();
    bool bri = ns_na_interface_type() == NS_BRI;
    if (ch.interface_type != 0) {
        if (bri) return RES_FAILED;
        if (ch.channel_list && ch.channel_list_length != 0 && ch.channel_list_length != 0xFF)
            ch.channel_list[ch.channel_list_length - 1] |= 0x80;
        return RES_DONE;
    }
    return bri ? RES_DONE : RES_FAILED;
}

uint8_t ets_bc_ra_ssdu(void) {
    static const ra_progs P = {ETS_P_BC_V110_ref, 7, ETS_P_BC_NON_CCITT_ref, ETS_P_BC_PAD_ref, ETS_P_BC_2_ref};
    return ra_family(inst<ns_i_bc>().layer_1_protocol, P);
}

uint8_t ets_llc_ra_ssdu(void) {
    static const ra_progs P = {ETS_P_LLC_V110_ref, 8, ETS_P_LLC_V120_ref, ETS_P_LLC_PAD_ref, ETS_P_LLC_2_ref};
    return ra_family(inst<ns_i_llc>().layer_1_protocol, P);
}

uint8_t ets_fac_ssdu(void) {
    return fac_ssdu_family(ETS_FAC_INVOKE_SSDU_ref, ETS_FAC_RETURN_RESULT_SSDU_ref, ETS_FAC_RETURN_ERROR_SSDU_ref);
}

uint8_t ets_spf_fac_ssdu(void) {
    auto& s = inst<ns_i_spf_fac>();
    uint8_t n = s.network_identification_length;
    if (n >= NS_NET_ID_SIZE) return RES_FAILED;
    if (p_ssdu_end - p_ssdu_val <= n) return RES_FAILED;
    for (uint8_t i = 0; i < n; ++i) {
        uint8_t c = direction == NS_DIR_SSDU_ENC ? s.network_identification[i] : p_ssdu_val[i];
        if (c & 0x80) return RES_FAILED;
        if (direction == NS_DIR_SSDU_ENC) p_ssdu_val[i] = c;
        else s.network_identification[i] = c;
    }
    if (direction != NS_DIR_SSDU_ENC) s.network_identification[n] = 0;
    p_ssdu_val += n;
    return RES_DONE;
}

} // extern "C"
