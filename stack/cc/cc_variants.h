// Call-control variants: what each national variant binds into its row of
// t_cc_net_spf_fct (parameters, readers, builder, service recognition,
// services), and the shared pieces they are made of: the table-driven
// reader engine and the reference (ETSI) service descriptors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "stack/cc/cc_int.h"
#include "stack/services/entity.h"

// ---------------------------------------------------------------------------
// Service descriptors: every variant's descriptor is the ETSI one of the
// same letter with a few fields changed.

namespace cc_sv {

constexpr uint8_t A = 0xFF;   // absent

// Fields 1-16 of the reference descriptors, then the B-channel class.
constexpr cc_service ets(uint8_t letter)
{
    struct row { uint8_t f[16]; uint8_t cls; };
    row r{};
    switch (letter) {
    case 'V': r = {{'V', 0, 0x01, 0x00, 0, 0x10, 0, 0x10, 0x03, A, A, A, A, A, 0, 0}, 'B'}; break;
    case 'X': r = {{'X', A, A, 0x08, 0, 0x10, 0, 0x10, A, A, A, A, 0x06, 0x06, 0, 0}, 'C'}; break;
    case 'D': r = {{'D', A, A, 0x08, 0, 0x10, 0, 0x10, A, A, A, A, A, A, 0, 0}, 'C'}; break;
    case 'T': r = {{'T', A, A, 0x08, 0, 0x10, 0, 0x10, A, A, A, A, A, A, 0, 0}, 'E'}; break;
    case 'W': r = {{'W', 0, 0x01, 0x00, 0, 0x10, 0, 0x10, 0x03, A, A, A, A, A, 0, 0}, 'E'}; break;
    case 'F': r = {{'F', 0, 0x04, 0x10, 0, 0x10, 0, 0x10, 0x03, A, A, A, A, A, 0, 0}, 'A'}; break;
    case 'M': r = {{'M', 0, 0x01, 0x10, 0, 0x10, 0, 0x10, 0x03, A, A, A, A, A, 0, 0}, 'A'}; break;
    case 'K': r = {{'K', A, A, 0x08, 0, 0x10, 0, 0x10, 0x01, 0, 0, 0x0f, A, A, 0, 0}, 'C'}; break;
    case '1': r = {{'1', A, A, 0x08, 0, 0x10, 0, 0x10, 0x01, 0, 0, A, A, A, 0, 0}, 'F'}; break;
    case '2': r = {{'2', A, A, 0x08, 0, 0x10, 0, 0x10, A, A, A, A, A, A, 0, 0}, 'C'}; break;
    case 'O': r = {{'O', A, A, 0x18, 0, 0x10, 0, 0x10, A, A, A, A, A, A, 0, 0}, 'C'}; break;
    case '7': r = {{'7', A, A, 0x11, 0, 0x10, 0, 0x10, 0x05, A, A, A, A, A, 0, 0}, 'C'}; break;
    case '4': r = {{'4', 0, 0x21, 0x08, 0, 0x10, 0, 0x10, A, A, A, A, A, A, 0, 0}, 'C'}; break;
    case '0': r = {{'0', A, A, 0x08, 0, 0x13, 0, 0x13, A, A, A, A, A, A, 0, 0}, 'C'}; break;
    case 'H': r = {{'H', A, A, 0x08, 0, 0x15, 0, 0x15, A, A, A, A, A, A, 0, 0}, 'C'}; break;
    case 'I': r = {{'I', A, A, 0x08, 0, 0x17, 0, 0x17, A, A, A, A, A, A, 0, 0}, 'C'}; break;
    case 'S': r = {{'S', A, A, 0x08, 0, 0x11, 0, 0x11, A, A, A, A, A, A, 0, 0}, 'C'}; break;
    default: break;
    }
    cc_service s{};
    for (int i = 0; i < 16; ++i)
        s.f[i] = r.f[i];
    s.f[SV_LLC_CAP] = A;      // field 17: no LLC
    s.f[SV_TR6_SI] = A;       // field 30
    s.f[SV_TR6_AI] = 0;
    s.f[SV_B_CLASS] = r.cls;
    return s;
}

// Changes fields, numbered from 1 as in the variants' tables.
constexpr cc_service with(cc_service s, std::initializer_list<std::pair<int, uint8_t>> d)
{
    for (const auto& [field, value] : d)
        s.f[field - 1] = value;
    return s;
}

// A null-ended list of pointers to the descriptors of an array.
template <size_t N>
struct list {
    const cc_service* p[N + 1];
};
template <size_t N>
constexpr list<N> make_list(const cc_service (&a)[N])
{
    list<N> l{};
    for (size_t i = 0; i < N; ++i)
        l.p[i] = &a[i];
    l.p[N] = nullptr;
    return l;
}

} // namespace cc_sv

// ---------------------------------------------------------------------------
// Table-driven readers of received primitives.

namespace cc_rd {

// A (primitive code, IE letter) pair the variant answers, with its slot.
enum : uint8_t {
    FIELDS_ONLY = 1,   // presence reports absent; the fields are read
    FIELD8_ONLY = 2,   // channel identification: field 7 gives 255
    NO_FIELDS   = 4,   // the field reader gives 255
    AT5_DISPLAY = 8,   // at5 CONN_IN display: display-field IE here, display IE in slot + 1
    STR_NO_LEN  = 16,  // a string of an element that has none elsewhere, without its length
};
struct slot_row { uint8_t code, letter, slot, flags; };

// Instance byte of a value: field 0 is the string (its length one byte
// before), other numbers are fields.
struct pos_row { uint8_t letter, field, pos; };

struct variant {
    const slot_row* slots;
    uint8_t nb_slots;
    const pos_row* pos;
    uint8_t nb_pos;
    uint8_t chan_i, chan_sel, chan_num;   // instance bytes of the channel reader
    uint8_t chan_map;                     // 1: byte 6 tells a number (0) from a slot map
};

uint8_t  get_ie(const variant& v, uint8_t code, uint8_t letter);
uint8_t  lgth_str(const variant& v, uint8_t code, uint8_t letter);
uint8_t* p_str(const variant& v, uint8_t code, uint8_t letter);
uint8_t  get_val(const variant& v, uint8_t code, uint8_t letter, uint8_t field);
uint8_t  remaining(const variant& v, uint8_t code, uint8_t letter);
uint8_t  next_instance(const variant& v, uint8_t code, uint8_t letter);
uint8_t* p_start_val(const variant& v, uint8_t code, uint8_t letter);
uint8_t  get_chan_id(const variant& v, uint8_t code, uint8_t letter);

extern const variant none;   // answers nothing

} // namespace cc_rd

// The family of like-named reader functions of one variant.
#define CC_READER_FAMILY(v, TAB)                                                                  \
    uint8_t  v##_get_ie(uint8_t c, uint8_t l) { return cc_rd::get_ie(TAB, c, l); }                \
    uint8_t  v##_isdn_lgth_str(uint8_t c, uint8_t l) { return cc_rd::lgth_str(TAB, c, l); }       \
    uint8_t* v##_isdn_p_str(uint8_t c, uint8_t l) { return cc_rd::p_str(TAB, c, l); }             \
    uint8_t  v##_isdn_get_val(uint8_t c, uint8_t l, uint8_t f) { return cc_rd::get_val(TAB, c, l, f); } \
    uint8_t* v##_p_start_val_ns(uint8_t c, uint8_t l) { return cc_rd::p_start_val(TAB, c, l); }   \
    uint8_t  v##_cc_get_chan_id(uint8_t c, uint8_t l) { return cc_rd::get_chan_id(TAB, c, l); }   \
    uint8_t  v##_set_to_next_ie_instance(uint8_t c, uint8_t l) { return cc_rd::next_instance(TAB, c, l); }

#define CC_READER_REMAINING(v, TAB) \
    uint8_t v##_get_remaining_ie_instance(uint8_t c, uint8_t l) { return cc_rd::remaining(TAB, c, l); }

// The binding tables and binder of one variant. Needs <V>_CC_PARAM_TAB,
// <V>_T_CC_SERVICES, v_net_checking_service, v_cc_build_to_ns and the
// reader family.
#define CC_VARIANT_TABLES(v, V)                                                                   \
    const cc_fct_1_row V##_CC_UCHAR_FCT_TAB[] = {{0, v##_net_checking_service}};                 \
    const cc_fct_1_row V##_CC_UCHAR_FCT_1P_TAB[] = {{0, v##_cc_build_to_ns}};                    \
    const cc_fct_2uc_row V##_CC_UCHAR_FCT_2UC_TAB[] = {                                          \
        {0, v##_get_ie}, {1, v##_isdn_lgth_str}, {2, v##_cc_get_chan_id},                        \
        {3, v##_set_to_next_ie_instance}, {4, v##_get_remaining_ie_instance}};                   \
    const cc_fct_3uc_row V##_CC_UCHAR_FCT_3UC_TAB[] = {{0, v##_isdn_get_val}};                   \
    const cc_p_fct_2uc_row V##_CC_P_FCT_2UC_TAB[] = {{0, v##_isdn_p_str}};                       \
    int v##_cc_build_fct(int x)                                                                   \
    {                                                                                             \
        if (cc_##v != 0 && cc_##v < CC_NET_ROWS)                                                  \
            t_cc_net_spf_fct[cc_##v] = {V##_CC_PARAM_TAB, V##_CC_UCHAR_FCT_TAB,                  \
                                        V##_CC_UCHAR_FCT_1P_TAB, V##_CC_UCHAR_FCT_2UC_TAB,       \
                                        V##_CC_UCHAR_FCT_3UC_TAB, V##_CC_P_FCT_2UC_TAB,          \
                                        V##_T_CC_SERVICES};                                       \
        return x;                                                                                 \
    }

extern "C" {

// Binders, in the order the core runs them.
int at5_cc_build_fct(int x);
int au1_cc_build_fct(int x);
int bt2_cc_build_fct(int x);
int dms_cc_build_fct(int x);
int ets_cc_build_fct(int x);
int ni2_cc_build_fct(int x);
int ntt_cc_build_fct(int x);
int hkt_cc_build_fct(int x);
int tr6_cc_build_fct(int x);
int vn3_cc_build_fct(int x);
int vn6_cc_build_fct(int x);

// Parameter tables and service lists (tests read them).
extern const uint8_t AT5_CC_PARAM_TAB[CC_PARAM_NB], AU1_CC_PARAM_TAB[CC_PARAM_NB];
extern const uint8_t BT2_CC_PARAM_TAB[CC_PARAM_NB], DMS_CC_PARAM_TAB[CC_PARAM_NB];
extern const uint8_t ETS_CC_PARAM_TAB[CC_PARAM_NB], HKT_CC_PARAM_TAB[CC_PARAM_NB];
extern const uint8_t NI2_CC_PARAM_TAB[CC_PARAM_NB], NTT_CC_PARAM_TAB[CC_PARAM_NB];
extern const uint8_t TR6_CC_PARAM_TAB[CC_PARAM_NB], VN3_CC_PARAM_TAB[CC_PARAM_NB];
extern const uint8_t VN6_CC_PARAM_TAB[CC_PARAM_NB];
extern const cc_service* const* const AT5_T_CC_SERVICES;
extern const cc_service* const* const AU1_T_CC_SERVICES;
extern const cc_service* const* const BT2_T_CC_SERVICES;
extern const cc_service* const* const DMS_T_CC_SERVICES;
extern const cc_service* const* const ETS_T_CC_SERVICES;
extern const cc_service* const* const HKT_T_CC_SERVICES;
extern const cc_service* const* const NI2_T_CC_SERVICES;
extern const cc_service* const* const NTT_T_CC_SERVICES;
extern const cc_service* const* const TR6_T_CC_SERVICES;
extern const cc_service* const* const VN3_T_CC_SERVICES;
extern const cc_service* const* const VN6_T_CC_SERVICES;

// Service recognition of the members with their own rules.
uint8_t ets_net_checking_service(uint8_t);
uint8_t at5_net_checking_service(uint8_t);
uint8_t au1_net_checking_service(uint8_t);
uint8_t bt2_net_checking_service(uint8_t);
uint8_t dms_net_checking_service(uint8_t);
uint8_t hkt_net_checking_service(uint8_t);
uint8_t ni2_net_checking_service(uint8_t);
uint8_t ntt_net_checking_service(uint8_t);
uint8_t tr6_net_checking_service(uint8_t);
uint8_t vn3_net_checking_service(uint8_t);
uint8_t vn6_net_checking_service(uint8_t);

// Shared steps of the recognisers: the letter of a BC or LLC rate (0 for
// 64 kbit/s and the rest); V.110 layer-1 information from (slot, user
// rate, sync/async, stop bits) value bytes, 'K' or '1'.
uint8_t cc_rate_letter(uint8_t rate);
uint8_t cc_v110_info(uint8_t slot, uint8_t ur, uint8_t sync, uint8_t stop);
// All five layer-1 information bytes from those value bytes (no 'K' test).
void cc_l1_info(uint8_t slot, uint8_t ur, uint8_t sync, uint8_t stop);

// Readers of each variant.
#define CC_READER_DECL(v)                                      \
    uint8_t  v##_get_ie(uint8_t, uint8_t);                     \
    uint8_t  v##_isdn_lgth_str(uint8_t, uint8_t);              \
    uint8_t* v##_isdn_p_str(uint8_t, uint8_t);                 \
    uint8_t  v##_isdn_get_val(uint8_t, uint8_t, uint8_t);      \
    uint8_t* v##_p_start_val_ns(uint8_t, uint8_t);             \
    uint8_t  v##_cc_get_chan_id(uint8_t, uint8_t);             \
    uint8_t  v##_set_to_next_ie_instance(uint8_t, uint8_t);    \
    uint8_t  v##_get_remaining_ie_instance(uint8_t, uint8_t);
CC_READER_DECL(at5)
CC_READER_DECL(au1)
CC_READER_DECL(bt2)
CC_READER_DECL(dms)
CC_READER_DECL(ets)
CC_READER_DECL(hkt)
CC_READER_DECL(ni2)
CC_READER_DECL(ntt)
CC_READER_DECL(tr6)
CC_READER_DECL(vn3)
CC_READER_DECL(vn6)
#undef CC_READER_DECL

// Builders.
#define CC_BUILDER_DECL(v)                      \
    uint8_t v##_cc_build_to_ns(uint8_t code);   \
    uint8_t v##_build_other_pr(uint8_t code);
CC_BUILDER_DECL(at5)
CC_BUILDER_DECL(au1)
CC_BUILDER_DECL(bt2)
CC_BUILDER_DECL(dms)
CC_BUILDER_DECL(ets)
CC_BUILDER_DECL(hkt)
CC_BUILDER_DECL(ni2)
CC_BUILDER_DECL(ntt)
CC_BUILDER_DECL(tr6)
CC_BUILDER_DECL(vn3)
CC_BUILDER_DECL(vn6)
#undef CC_BUILDER_DECL

// at5 reader state: 1 while an incoming call's display comes from the display IE.
extern uint8_t at5_display;

} // extern "C"

// Value byte k (from 1) of the first instance of the IE in `slot` of the
// received body; 255 when the IE is absent.
namespace cc_rd {
inline bool present(uint8_t slot) { return p__offset && p__offset[slot] != 0; }
inline uint8_t val(uint8_t slot, uint8_t k)
{
    return present(slot) ? p__offset[p__offset[slot] + k] : 0xFF;
}
} // namespace cc_rd
