// National ISDN-2 element procedures: the decisions the element programs
// cannot express (optional octet groups, multirate, number checks, cause
// diagnostics, channel identification, network identification).
#include <cstring>

#include "stack/ns/europe/ets_tables.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"
#include "stack/ns/ns_ssdu.h"
#include "stack/ns/usa/ni2_tables.h"
#include "stack/services/entity.h"

using namespace ni2_prog;

namespace {

template <class T> T& inst() { return *reinterpret_cast<T*>(ns_ie_inst()); }

bool encoding() { return direction == NS_DIR_SPDU_ENC; }
bool decoding() { return direction == NS_DIR_SPDU_DEC; }
bool bri() { return ns_na_interface_type() == NS_BRI; }
bool pri() { return ns_na_interface_type() == NS_PRI; }
uint8_t run(const ns_instr* prog) { return decoding() ? r_exec_spdu_ie(prog) : s_exec_spdu_ie(prog); }
uint8_t len(uint8_t n) { return n == 0xFF ? 0 : n; }
bool reading() { return direction == NS_DIR_SSDU_DEC; }   // a primitive from call control
uint8_t run_ssdu(const ns_instr* prog) { return reading() ? r_exec_ssdu_ie(prog) : s_exec_ssdu_ie(prog); }

bool diag_copied(uint8_t v) {
    return v == 43 || v == 96 || v == 97 || v == 99 || v == 100 || v == 101;
}

} // namespace

extern "C" {

uint8_t ni2_octet_5(void) {
    ie_if_flag = encoding() && inst<ns_i_bc>().layer_1_protocol == 0xFF ? 0 : 1;
    return RES_DONE;
}

uint8_t ni2_bc_check_multi_spdu(void) {
    return decoding() && bri() && inst<ns_i_bc>().transfer_rate == 24 ? RES_FAILED : RES_DONE;
}

uint8_t ni2_called_nb_spdu(void) {
    ie_if_flag = pri() ? 0 : 1;
    return RES_DONE;
}

uint8_t ni2_check_length(void) {
    auto& n = inst<ns_i_called_nb>();
    if (decoding() && pri() && n.numbering_plan == 1 && len(n.digit_count) < 7) return RES_FAILED;
    return RES_DONE;
}

uint8_t ni2_calling_nb_spdu(void) {
    auto& n = inst<ns_i_calling_nb>();
    ie_if_flag = 1;
    if (!pri() && encoding() && n.presentation_indicator == 0 && n.screening_indicator == 0) ie_if_flag = 0;
    return RES_DONE;
}

uint8_t ni2_cause_spdu(void) {
    auto& c = inst<ns_i_cause>();
    uint8_t v = uint8_t(c.cause_class * 16 + c.cause_value);
    uint8_t dl = len(c.diagnostic_length);
    if (c.coding_standard == 0) {
        if (diag_copied(v)) {
            bool go = decoding() ? p_ie < p_ie_end : dl != 0;
            return go ? run(NI2_DIAG_P_ref) : RES_DONE;
        }
        return decoding() || dl == 0 ? RES_DONE : RES_FAILED;
    }
    if (c.coding_standard == 3 && v == 53) {
        if (decoding()) {
            long n = p_ie_end - p_ie;
            if (n == 0) { c.diagnostic_length = 0; return RES_DONE; }
            if (n != 1 || *p_ie > 1) return RES_FAILED;
            return run(NI2_DIAG_P_ref);
        }
        if (dl == 0) return RES_DONE;
        if (dl != 1 || !c.diagnostic_text || c.diagnostic_text[0] > 1) return RES_FAILED;
        return run(NI2_DIAG_P_ref);
    }
    return RES_DONE;
}

uint8_t ni2_chan_id_check(void) {
    auto& ch = inst<ns_i_chan_id>();
    if (decoding()) {
        bool ok = ch.interface_type == 1 ? pri() && ch.d_channel_indicator != 1 : bri();
        if (!ok) return RES_FAILED;
    }
    if (ch.interface_type == 0) return RES_DONE;
    if (ch.channel_selection == 0 || ch.channel_selection == 3) ie_optional_octet = 1;
    return run(NI2_CHAN_ID_PRI_P_ref);
}

uint8_t ni2_llc_3a_spdu(void) { return ets_llc_3a_spdu(); }

uint8_t ni2_llc_4ab_spdu(void) {
    ets_llc_4ab_spdu();
    if (encoding() && inst<ns_i_llc>().transfer_rate == 24) ie_if_flag = 0;
    return RES_DONE;
}

uint8_t ni2_llc_4b_spdu(void) { return ets_llc_4b_spdu(); }
uint8_t ni2_llc_5_spdu(void) { return ets_llc_5_spdu(); }
uint8_t ni2_llc_6_spdu(void) { return ets_llc_6_spdu(); }
uint8_t ni2_llc_7_spdu(void) { return ets_llc_7_spdu(); }

// The identification characters follow the type/plan octet; the program's
// next step passes the last one.
uint8_t ni2_spf_fac_spdu(void) {
    auto& s = inst<ns_i_spf_fac>();
    uint8_t n = s.network_identification_length;
    if (n == 0) return RES_DONE;
    // The record holds 9 characters and a terminating 0.
    if (n >= NS_NET_ID_SIZE) return RES_FAILED;
    if (decoding()) {
        if (p_ie_end - p_ie < n) return RES_FAILED;
        for (uint8_t i = 0; i < n; ++i) {
            if (p_ie[i] & 0x80) return RES_FAILED;
            s.network_identification[i] = p_ie[i];
        }
        s.network_identification[n] = 0;
    } else {
        if (p_spdu_end - p_ie < n + 1) return RES_FAILED;
        for (uint8_t i = 0; i < n; ++i) {
            if (s.network_identification[i] & 0x80) return RES_FAILED;
            p_ie[i] = s.network_identification[i];
        }
    }
    p_ie += n - 1;
    return RES_DONE;
}

uint8_t ni2_progress_ind_check(void) {
    if (!bri()) return RES_DONE;
    auto& p = inst<ns_i_progress_ind>();
    if ((p.location == 3 || p.progress_description == 10) && p.coding_standard != 2) return RES_FAILED;
    if (p.location == 7 && p.coding_standard != 3) return RES_FAILED;
    return RES_DONE;
}

uint8_t ni2_redir_spdu(void) {
    return inst<ns_i_redir_nb>().presentation_indicator == 3 ? RES_FAILED : RES_DONE;
}

uint8_t ni2_restart_spdu(void) {
    if (is_ie_i(0, 0x18) == 6 && inst<ns_i_restart_ind>().restart_class != 0) return RES_FAILED;
    return RES_DONE;
}

uint8_t ni2_call_appear_ext(void) {
    ie_if_flag = encoding() && inst<ns_i_call_appear>().extension_value == 0xFF ? 0 : 1;
    return RES_DONE;
}

// ---------------------------------------------------------------------------
// Primitives

uint8_t ni2_bc_check_mult_ssdu(void) {
    return reading() && bri() && inst<ns_i_bc>().transfer_rate == 24 ? RES_FAILED : RES_DONE;
}

uint8_t ni2_called_nb_ssdu(void) {
    ie_if_flag = pri() ? 0 : 1;
    return RES_DONE;
}

uint8_t ni2_cause_ssdu(void) {
    auto& c = inst<ns_i_cause>();
    uint8_t v = uint8_t(c.cause_class * 16 + c.cause_value);
    uint8_t dl = len(c.diagnostic_length);
    if (c.coding_standard == 0) return diag_copied(v) || dl == 0 ? RES_DONE : RES_FAILED;
    if (c.coding_standard == 3 && v == 53 && dl != 0)
        return dl == 1 && c.diagnostic_text && c.diagnostic_text[0] <= 1 ? RES_DONE : RES_FAILED;
    return RES_DONE;
}

uint8_t ni2_chan_id_chan_nb_ssdu(void) { return ets_chan_id_chan_nb_ssdu(); }

// As the ETSI member, but only a channel-number list (not a slot map) has
// its last octet marked.
uint8_t ni2_chan_id_ssdu(void) {
    if (!reading()) return RES_DONE;
    auto& ch = inst<ns_i_chan_id>();
    if (ch.interface_type == 0) return bri() ? RES_DONE : RES_FAILED;
    if (bri()) return RES_FAILED;
    uint8_t n = len(ch.channel_list_length);
    if (i_chan_id[0].number_map == 0 && ch.channel_list && n != 0) ch.channel_list[n - 1] |= 0x80;
    return RES_DONE;
}

uint8_t ni2_llc_ra_ssdu(void) {
    const ns_instr* first;
    switch (inst<ns_i_llc>().layer_1_protocol) {
    case 1: first = NI2_P_LLC_V110_ref; break;
    case 8: first = NI2_P_LLC_V120_ref; break;
    default:
        ret_code_ns = run_ssdu(NI2_P_LLC_PAD_ref);
        return run_ssdu(NI2_P_LLC_2_ref);
    }
    uint8_t r = run_ssdu(first);
    ret_code_ns = r;
    return r == RES_DONE ? run_ssdu(NI2_P_LLC_2_ref) : r;
}

uint8_t ni2_redir_ssdu(void) {
    return inst<ns_i_redir_nb>().presentation_indicator == 3 ? RES_FAILED : RES_DONE;
}

// The characters sit in a fixed field of 5 bytes: written from its first
// byte, read from its second. A length that does not fit the field (or the
// record's 9 characters) is refused.
uint8_t ni2_spf_fac_ssdu(void) {
    constexpr uint8_t FIELD = 5;
    auto& s = inst<ns_i_spf_fac>();
    uint8_t n = len(s.network_identification_length);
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

} // extern "C"
