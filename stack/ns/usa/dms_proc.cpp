// DMS-100 element procedures: bearer protocol, cause diagnostics, the
// optional octets 3a of the numbers and features, feature ranges, and the
// variant's members of the shared families.
#include "stack/ns/europe/ets_tables.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"
#include "stack/ns/ns_ssdu.h"
#include "stack/ns/usa/dms_tables.h"
#include "stack/ns/usa/ni2_tables.h"
#include "stack/services/entity.h"

using namespace dms_prog;

extern "C" {
uint8_t* dms_p_facility_component_lgth = nullptr;
uint8_t* dms_p_facility_sequence_lgth = nullptr;
}

namespace {

template <class T> T& inst() { return *reinterpret_cast<T*>(ns_ie_inst()); }

bool encoding() { return direction == NS_DIR_SPDU_ENC; }
bool decoding() { return direction == NS_DIR_SPDU_DEC; }
uint8_t run(const ns_instr* prog) { return decoding() ? r_exec_spdu_ie(prog) : s_exec_spdu_ie(prog); }

// Octet 3a is omitted on sending when presentation and screening are both 0.
template <class T> uint8_t octet_3a(const T& n, bool more_absent = true) {
    ie_if_flag = encoding() && n.presentation_indicator == 0 && n.screening_indicator == 0 && more_absent ? 0 : 1;
    return RES_DONE;
}

uint8_t ext_flag(uint8_t extension) {
    ie_if_flag = encoding() && extension == 0xFF ? 0 : 1;
    return RES_DONE;
}

uint8_t feature_range(uint8_t id, uint8_t ext) {
    bool ok = id >= 1 && id <= 64 && ((ext >= 1 && ext <= 64) || ext == 0xFF);
    return ok ? RES_DONE : RES_FAILED;
}

bool reading() { return direction == NS_DIR_SSDU_DEC; }   // a primitive from call control
uint8_t run_ssdu(const ns_instr* prog) { return reading() ? r_exec_ssdu_ie(prog) : s_exec_ssdu_ie(prog); }

bool diag_required(uint8_t v) { return v == 96 || v == 97 || v == 99 || v == 100 || v == 101; }

} // namespace

extern "C" {

uint8_t dms_bc_5_spdu(void) { return ets_bc_5_spdu(); }

uint8_t dms_bc_spdu(void) {
    return decoding() && inst<ns_i_bc>().layer_1_protocol == 5 ? RES_FAILED : RES_DONE;
}

uint8_t dms_call_appear_ext(void) { return ni2_call_appear_ext(); }
uint8_t dms_calling_nb_spdu(void) { return ets_calling_nb_spdu(); }

uint8_t dms_cause_spdu(void) {
    auto& c = inst<ns_i_cause>();
    uint8_t v = uint8_t(c.cause_class * 16 + c.cause_value);
    if (decoding()) {
        if (p_ie < p_ie_end) return v == 43 || diag_required(v) ? run(DMS_DIAG_P_ref) : RES_FAILED;
        return diag_required(v) ? RES_FAILED : RES_DONE;
    }
    if (!diag_required(v)) return RES_DONE;
    return c.diagnostic_length != 0 && c.diagnostic_length != 0xFF ? run(DMS_DIAG_P_ref) : RES_FAILED;
}

// The channel-identification check of the NI-2 variant, with this
// variant's primary-rate part.
uint8_t dms_chan_id_check(void) {
    auto& ch = inst<ns_i_chan_id>();
    bool bri = ns_na_interface_type() == NS_BRI;
    if (decoding()) {
        bool ok = ch.interface_type == 1 ? !bri && ch.d_channel_indicator != 1 : bri;
        if (!ok) return RES_FAILED;
    }
    if (ch.interface_type == 0) return RES_DONE;
    if (ch.channel_selection == 0 || ch.channel_selection == 3) ie_optional_octet = 1;
    return run(DMS_CHAN_ID_PRI_P_ref);
}

uint8_t dms_check_length(void) { return ni2_check_length(); }
uint8_t dms_conn_nb_spdu(void) { return octet_3a(inst<ns_i_calling_nb>()); }

// Facility: the ETSI rule with this variant's programs and saved positions.
uint8_t dms_fac_spdu(void) {
    auto& f = inst<ns_i_facility>();
    if (decoding()) {
        if (p_ie_end - p_ie != f.component_length) return RES_FAILED;
    } else {
        dms_p_facility_component_lgth = p_ie - 1;
        if (f.invoke_identifier_length != 0 && f.invoke_identifier_length != 0xFF) --f.invoke_identifier_length;
    }
    switch (f.component_type) {
    case 1: return run(DMS_FAC_INVOKE_P_ref);
    case 2: return run(DMS_FAC_RETURN_RESULT_P_ref);
    case 3: return run(DMS_FAC_RETURN_ERROR_P_ref);
    default: return RES_DONE;
    }
}

uint8_t dms_fac_invoke_spdu(void) { return ets_fac_invoke_spdu(); }

uint8_t dms_fac_chk_seq_spdu(void) {
    if (decoding()) return p_ie_end - p_ie == inst<ns_i_facility>().argument_length ? RES_DONE : RES_FAILED;
    dms_p_facility_sequence_lgth = p_ie - 1;
    return RES_DONE;
}

uint8_t dms_store_2lgth_spdu(void) {
    if (encoding() && dms_p_facility_sequence_lgth)
        *dms_p_facility_sequence_lgth = uint8_t(p_ie - dms_p_facility_sequence_lgth);
    return dms_store_lgth_spdu();
}

uint8_t dms_store_lgth_spdu(void) {
    if (encoding() && dms_p_facility_component_lgth)
        *dms_p_facility_component_lgth = uint8_t(p_ie - dms_p_facility_component_lgth);
    ++p_ie;
    return RES_DONE;
}

uint8_t dms_feature_act_ext(void) { return ext_flag(inst<ns_i_feature_act>().extension); }
uint8_t dms_feature_ind_ext(void) { return ext_flag(inst<ns_i_feature_ind>().extension); }

uint8_t dms_feature_act_range(void) {
    auto& f = inst<ns_i_feature_act>();
    return feature_range(f.feature_identifier, f.extension);
}

uint8_t dms_feature_ind_range(void) {
    auto& f = inst<ns_i_feature_ind>();
    return feature_range(f.feature_identifier, f.extension);
}

uint8_t dms_llc_4ab_spdu(void) { return ets_llc_4ab_spdu(); }
uint8_t dms_llc_4b_spdu(void) { return ets_llc_4b_spdu(); }
uint8_t dms_llc_5_spdu(void) { return ets_llc_5_spdu(); }
uint8_t dms_llc_6_spdu(void) { return ets_llc_6_spdu(); }
uint8_t dms_llc_7_spdu(void) { return ets_llc_7_spdu(); }

uint8_t dms_o_called_nb_spdu(void) {
    auto& n = inst<ns_i_o_called_nb>();
    return octet_3a(n, n.reason_for_redirection == 0xFF && n.call_forwarding_no_reply_bit == 0xFF &&
                           n.redirection_counter == 0xFF);
}

uint8_t dms_redir_nb_spdu(void) { return octet_3a(inst<ns_i_redir_nb>()); }
uint8_t dms_redirection_nb_spdu(void) { return octet_3a(inst<ns_i_redirection_nb>()); }
uint8_t dms_spf_fac_spdu(void) { return ets_spf_fac_spdu(); }

// ---------------------------------------------------------------------------
// Primitives

uint8_t dms_cause_ssdu(void) {
    auto& c = inst<ns_i_cause>();
    bool none = c.diagnostic_length == 0 || c.diagnostic_length == 0xFF;
    return diag_required(uint8_t(c.cause_class * 16 + c.cause_value)) && none ? RES_FAILED : RES_DONE;
}

uint8_t dms_chan_id_ssdu(void) {
    if (!reading()) return RES_DONE;
    bool bri = ns_na_interface_type() == NS_BRI;
    uint8_t t = inst<ns_i_chan_id>().interface_type;
    return (t == 1 && bri) || (t == 0 && !bri) ? RES_FAILED : RES_DONE;
}

uint8_t dms_llc_ra_ssdu(void) {
    const ns_instr* first;
    switch (inst<ns_i_llc>().layer_1_protocol) {
    case 1: first = DMS_P_LLC_V110_ref; break;
    case 8: first = DMS_P_LLC_V120_ref; break;
    default:
        ret_code_ns = run_ssdu(DMS_P_LLC_PAD_ref);
        return run_ssdu(DMS_P_LLC_2_ref);
    }
    uint8_t r = run_ssdu(first);
    ret_code_ns = r;
    return r == RES_DONE ? run_ssdu(DMS_P_LLC_2_ref) : r;
}

// The characters sit in a fixed field of 11 bytes: written from its first
// byte, read from its second; a length that does not fit is refused.
uint8_t dms_spf_fac_ssdu(void) {
    constexpr uint8_t FIELD = 11;
    auto& s = inst<ns_i_spf_fac>();
    uint8_t n = s.network_identification_length == 0xFF ? 0 : s.network_identification_length;
    uint8_t from = reading() ? 1 : 0;
    if (n + from > FIELD || n >= NS_NET_ID_SIZE) return RES_FAILED;
    if (p_ssdu_end - p_ssdu_val < FIELD) return RES_FAILED;
    for (uint8_t i = 0; i < n; ++i) {
        uint8_t c = reading() ? p_ssdu_val[from + i] : s.network_identification[i];
        if (c & 0x80) return RES_FAILED;
        if (reading()) s.network_identification[i] = c;
        else p_ssdu_val[i] = c;
    }
    p_ssdu_val += FIELD;
    return RES_DONE;
}

uint8_t fac_ssdu(void) {
    switch (inst<ns_i_facility>().component_type) {
    case 1: return run_ssdu(DMS_FAC_INVOKE_SSDU_ref);
    case 2: return run_ssdu(DMS_FAC_RETURN_RESULT_SSDU_ref);
    case 3: return run_ssdu(DMS_FAC_RETURN_ERROR_SSDU_ref);
    default: return RES_DONE;
    }
}

} // extern "C"
