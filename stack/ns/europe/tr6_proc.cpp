// 1TR6 element procedures: the empty cause, the channel selection kept over
// a call, the date text, the charging digits, and the facilities and
// service indicator whose tails depend on the facility code and service,
// on the message and on the primitive side.
#include <cstring>

#include "stack/ns/europe/tr6_tables.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_err.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"
#include "stack/ns/ns_ssdu.h"
#include "stack/services/entity.h"

using namespace tr6_prog;

namespace {

template <class T> T& inst() { return *reinterpret_cast<T*>(ns_ie_inst()); }
bool encoding() { return direction == NS_DIR_SPDU_ENC; }
bool decoding() { return direction == NS_DIR_SPDU_DEC; }

constexpr uint8_t TYPE_RESUME_ACK = 0x2E;
constexpr uint8_t WA_CHAN_SELECTION = 8;
constexpr size_t  DATE_MAX = 31;          // longer texts are not dates

bool digit(uint8_t c) { return c >= '0' && c <= '9'; }
bool bri() { return ns_na_interface_type() == NS_BRI; }

uint8_t run(const ns_instr* prog) { return decoding() ? r_exec_spdu_ie(prog) : s_exec_spdu_ie(prog); }
uint8_t run_ssdu(const ns_instr* prog) {
    return direction == NS_DIR_SSDU_DEC ? r_exec_ssdu_ie(prog) : s_exec_ssdu_ie(prog);
}

constexpr uint8_t SERVICE_64_KBS = 7;
constexpr uint8_t SELECTOR_SYN = 2, SELECTOR_ASYN = 3;

// The sub-programs of one element form: the default additional
// information, and the 64 kbit/s synchronous and asynchronous forms.
struct add_info_progs { const ns_instr* dflt; const ns_instr* syn; const ns_instr* asyn; const char* name; };

uint8_t add_info_spdu(uint8_t service, uint8_t selector, const add_info_progs& p) {
    if (service != SERVICE_64_KBS) return run(p.dflt);
    if (encoding()) {
        switch (selector) {
        case SELECTOR_SYN: return run(p.syn);
        case SELECTOR_ASYN: return run(p.asyn);
        case 0xFF: return run(p.dflt);
        default: trap(310, p.name);
        }
    }
    // Bits 8-7 of the octet say which form follows; none left is the
    // default form's missing octet.
    const uint8_t form = p_ie < p_ie_end ? uint8_t((*p_ie >> 6) & 3) : 0;
    switch (form) {
    case 0: return run(p.dflt);
    case 2: return run(p.syn);
    case 3: return run(p.asyn);
    default: return RES_FAILED;
    }
}

uint8_t add_info_ssdu(uint8_t service, uint8_t selector, const add_info_progs& p) {
    if (service != SERVICE_64_KBS) return run_ssdu(p.dflt);
    if (direction == NS_DIR_SSDU_DEC) {
        // The selector is the second octet of the block.
        selector = p_ssdu_end - p_ssdu_val > 1 ? p_ssdu_val[1] : 0;
        if (selector != 0xFF && selector != SELECTOR_SYN && selector != SELECTOR_ASYN) {
            error_set('b', ie_id, ie_codeset);
            return RES_FAILED;
        }
    }
    switch (selector) {
    case SELECTOR_SYN: return run_ssdu(p.syn);
    case SELECTOR_ASYN: return run_ssdu(p.asyn);
    case 0xFF: return run_ssdu(p.dflt);
    default: trap(310, p.name);
    }
}

const add_info_progs SPF_FAC_SPDU = {TR6_SPF_FAC_ADD_INFO_DEFAULT_SPDU_ref, TR6_SPF_FAC_ADD_INFO_64_KBS_SYN_SPDU_ref,
                                     TR6_SPF_FAC_ADD_INFO_64_KBS_ASYN_SPDU_ref, "tr6_spf_fac_add_info_ssdu"};
const add_info_progs SERVICE_IND_SPDU = {TR6_SERVICE_IND_ADD_INFO_DEFAULT_SPDU_ref, TR6_ADD_INFO_64_KBS_SYN_SPDU_ref,
                                         TR6_ADD_INFO_64_KBS_ASYN_SPDU_ref, "tr6_service_ind_add_info_ssdu"};
const add_info_progs SPF_FAC_SSDU = {TR6_SSDU_SPF_FAC_ADD_INFO_DEFAULT_ref, TR6_SSDU_SPF_FAC_ADD_INFO_64_SYN_ref,
                                     TR6_SSDU_SPF_FAC_ADD_INFO_64_ASYN_ref, "tr6_spf_fac_add_info_ssdu"};
const add_info_progs SERVICE_IND_SSDU = {TR6_SSDU_SERVICE_IND_ADD_INFO_DEFAULT_ref, TR6_SSDU_ADD_INFO_64_SYN_ref,
                                         TR6_SSDU_ADD_INFO_64_ASYN_ref, "tr6_service_ind_add_info_ssdu"};

// The facility's own tail, chosen by its code: a first program, then
// (when it passed) a second one.
struct fac_tail { uint8_t (*first)(); const ns_instr* second; bool b_channel; };

uint8_t nil_spdu() { return run(TR6_SPF_FAC_ADD_INFO_NIL_SPDU_ref); }
uint8_t nil_ssdu() { return run_ssdu(TR6_SSDU_SPF_FAC_ADD_INFO_NIL_ref); }

uint8_t fac_tails(const fac_tail& t, uint8_t (*runner)(const ns_instr*)) {
    uint8_t r = t.first();
    if (r != RES_DONE || !t.second) return r;
    if (t.b_channel) ie_if_flag = bri() ? 1 : 0;
    return runner(t.second);
}

constexpr uint8_t FAC_CONGESTION = 1, FAC_REDIR_A = 2, FAC_REDIR_B = 3, FAC_B_CHANNEL = 15;
constexpr uint8_t FAC_SHIFT = 18, FAC_BILATERAL_SHIFT = 19, FAC_CUG_INDEX = 21, FAC_29 = 29;

} // namespace

extern "C" {

// An empty cause element stands for class 0, value 0.
uint8_t tr6_outgoing_cause_spdu(void) {
    auto& c = inst<ns_i_cause>();
    ie_if_flag = 1;
    if (encoding() && c.cause_class == 0 && c.cause_value == 0) ie_if_flag = 0;
    return RES_DONE;
}

uint8_t tr6_incoming_cause_spdu(void) {
    auto& c = inst<ns_i_cause>();
    return decoding() && c.cause_class == 0 && c.cause_value == 0 ? RES_FAILED : RES_DONE;
}

// The first channel selection the network gives for our own call is kept;
// a later message may not name another.
uint8_t tr6_check_sel_spdu(void) {
    if (!ns_call_current() || spdu_id == TYPE_RESUME_ACK || encoding()) return RES_DONE;
    const uint8_t sel = inst<ns_i_chan_id>().channel_selection;
    uint8_t& kept = ns_call_work_a()[WA_CHAN_SELECTION];
    const bool ours = (i_call_ref & 1) == 0;    // received flag 1: this side began the call
    if (ours && kept == 0xFF) {
        kept = sel;
        return RES_DONE;
    }
    return kept != 0xFF && sel != kept ? RES_FAILED : RES_DONE;
}

// Two decimal digits, then one character that must be the separator (any
// character when the separator is 0). The text is 0-terminated.
uint8_t tr6_check_date_argument(const uint8_t** cursor, uint8_t separator, uint8_t* value) {
    const uint8_t* p = *cursor;
    if (!digit(p[0]) || !digit(p[1])) return RES_FAILED;
    *value = uint8_t((p[0] - '0') * 10 + (p[1] - '0'));
    const uint8_t next = p[2];
    *cursor = p + (next ? 3 : 2);
    return separator == 0 || next == separator ? RES_DONE : RES_FAILED;
}

// "dd.mm.yy-hh:mm", optionally ":ss": validated, nothing stored.
uint8_t tr6_date_spdu(void) {
    const auto& d = inst<ns_i_date>();
    if (!d.text) return RES_DONE;
    const size_t n = d.length == 0xFF ? 0 : d.length;
    if (n > DATE_MAX) return RES_FAILED;
    uint8_t text[DATE_MAX + 3] = {};
    std::memcpy(text, d.text, n);
    const uint8_t* p = text;
    uint8_t day, month, year, hour, minute, second = 0;
    if (tr6_check_date_argument(&p, '.', &day) != RES_DONE) return RES_FAILED;
    if (tr6_check_date_argument(&p, '.', &month) != RES_DONE) return RES_FAILED;
    if (tr6_check_date_argument(&p, '-', &year) != RES_DONE) return RES_FAILED;
    if (tr6_check_date_argument(&p, ':', &hour) != RES_DONE) return RES_FAILED;
    const uint8_t* at_minute = p;
    if (tr6_check_date_argument(&p, 0, &minute) != RES_DONE) return RES_FAILED;
    if (n > 16 && at_minute[2] == ':' && tr6_check_date_argument(&p, 0, &second) != RES_DONE) return RES_FAILED;
    return hour <= 23 && minute <= 59 && second <= 59 ? RES_DONE : RES_FAILED;
}

// The channel-identification family: the interface type must be the
// access's; a primary-rate element goes on with its channel number.
uint8_t tr6_chan_id_spdu(void) {
    auto& ch = inst<ns_i_chan_id>();
    if (decoding() && ch.interface_type != (bri() ? 0 : 1)) return RES_FAILED;
    if (ch.interface_type == 0) return RES_DONE;
    if (ch.channel_selection == 0 || ch.channel_selection == 3) ie_optional_octet = 1;
    return run(TR6_CHAN_ID_PRI_P_ref);
}

uint8_t tr6_spf_fac_add_info_spdu(void) {
    auto& f = inst<ns_i_spf_fac>();
    return add_info_spdu(f.network_identification_plan, f.additional_information_selector, SPF_FAC_SPDU);
}

uint8_t tr6_service_ind_add_info_spdu(void) {
    auto& s = inst<ns_i_service_ind>();
    return add_info_spdu(s.service, s.additional_information_selector, SERVICE_IND_SPDU);
}

// After the facility code and the service: the tail of that facility.
uint8_t tr6_spf_fac_spdu(void) {
    auto run_spdu = [](const ns_instr* p) { return run(p); };
    switch (inst<ns_i_spf_fac>().network_identification_type) {
    case FAC_CONGESTION: return fac_tails({nil_spdu, TR6_SPF_FAC_CONGESTION_SPDU_ref, false}, run_spdu);
    case FAC_REDIR_A:
    case FAC_REDIR_B: return fac_tails({nil_spdu, TR6_SPF_FAC_REDIR_NB_SPDU_ref, false}, run_spdu);
    case FAC_B_CHANNEL: return fac_tails({nil_spdu, TR6_SPF_FAC_B_CHANNEL_SPDU_ref, true}, run_spdu);
    case FAC_CUG_INDEX: return fac_tails({nil_spdu, TR6_SPF_FAC_CUG_INDEX_SPDU_ref, false}, run_spdu);
    case FAC_SHIFT: return fac_tails({tr6_spf_fac_add_info_spdu, TR6_SPF_FAC_SHIFT_SPDU_ref, false}, run_spdu);
    case FAC_BILATERAL_SHIFT:
        return fac_tails({tr6_spf_fac_add_info_spdu, TR6_SPF_FAC_BILATERAL_SHIFT_SPDU_ref, false}, run_spdu);
    case FAC_29:
        switch (spdu_id) {
        case 0x05: case 0x07: case 0x60: case 0x65: case 0x68: return nil_spdu();
        default: return RES_FAILED;
        }
    default: return nil_spdu();
    }
}

// After the first octet, the charge as decimal digits (received only).
uint8_t tr6_charging_info_spdu(void) {
    if (!decoding()) return RES_FAILED;
    auto& c = inst<ns_i_charging_info>();
    c.charging_value = 0;
    for (; p_ie < p_ie_end; ++p_ie) {
        if (!digit(*p_ie)) return RES_FAILED;
        c.charging_value = c.charging_value * 10 + uint32_t(*p_ie - '0');
    }
    return RES_DONE;
}

// ---------------------------------------------------------------------------
// Primitive side

uint8_t tr6_spf_fac_add_info_ssdu(void) {
    auto& f = inst<ns_i_spf_fac>();
    return add_info_ssdu(f.network_identification_plan, f.additional_information_selector, SPF_FAC_SSDU);
}

uint8_t tr6_service_ind_add_info_ssdu(void) {
    auto& s = inst<ns_i_service_ind>();
    return add_info_ssdu(s.service, s.additional_information_selector, SERVICE_IND_SSDU);
}

uint8_t tr6_spf_fac_ssdu(void) {
    auto runner = [](const ns_instr* p) { return run_ssdu(p); };
    switch (inst<ns_i_spf_fac>().network_identification_type) {
    case FAC_CONGESTION: return fac_tails({nil_ssdu, TR6_SSDU_SPF_FAC_CONGESTION_ref, false}, runner);
    case FAC_REDIR_A:
    case FAC_REDIR_B: return fac_tails({nil_ssdu, TR6_SSDU_SPF_FAC_REDIR_NB_ref, false}, runner);
    case FAC_B_CHANNEL: return fac_tails({nil_ssdu, TR6_SSDU_SPF_FAC_B_CHANNEL_ref, true}, runner);
    case FAC_CUG_INDEX: return fac_tails({nil_ssdu, TR6_SSDU_SPF_FAC_CUG_INDEX_ref, false}, runner);
    case FAC_SHIFT: return fac_tails({tr6_spf_fac_add_info_ssdu, TR6_SSDU_SPF_FAC_SHIFT_ref, false}, runner);
    case FAC_BILATERAL_SHIFT:
        return fac_tails({tr6_spf_fac_add_info_ssdu, TR6_SSDU_SPF_FAC_BILATERAL_SHIFT_ref, false}, runner);
    default: return nil_ssdu();
    }
}

// The charge to call control: four octets, most significant first, on the
// 4-octet boundary the program's spare octets reach.
uint8_t tr6_charging_info_ssdu(void) {
    if (direction != NS_DIR_SSDU_ENC || p_ssdu_end - p_ssdu_val <= 4) return RES_FAILED;
    const uint32_t v = inst<ns_i_charging_info>().charging_value;
    for (int shift = 24; shift >= 0; shift -= 8) *p_ssdu_val++ = uint8_t(v >> shift);
    return RES_DONE;
}

} // extern "C"
