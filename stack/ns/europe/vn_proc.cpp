// VN3 and VN6 primitive element procedures: the channel's interface type,
// the user-to-user and user-facility permissions of a call, and the
// network-specific facilities (facility codes per primitive, registration
// digits, the charging value for call control).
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

template <class T> T& inst() { return *reinterpret_cast<T*>(ns_ie_inst()); }
bool reading() { return direction == NS_DIR_SSDU_DEC; }
bool writing() { return direction == NS_DIR_SSDU_ENC; }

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

uint8_t vn6_chan_id_chan_nb_ssdu(void) { return ets_chan_id_chan_nb_ssdu(); }
uint8_t vn6_chan_id_ssdu(void) { return ets_chan_id_ssdu(); }

} // extern "C"
