// 1TR6 element procedures: the empty cause, the channel selection kept over
// a call, the date text and the charging digits.
#include <cstring>

#include "stack/ns/europe/tr6_tables.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace {

template <class T> T& inst() { return *reinterpret_cast<T*>(ns_ie_inst()); }
bool encoding() { return direction == NS_DIR_SPDU_ENC; }
bool decoding() { return direction == NS_DIR_SPDU_DEC; }

constexpr uint8_t TYPE_RESUME_ACK = 0x2E;
constexpr uint8_t WA_CHAN_SELECTION = 8;
constexpr size_t  DATE_MAX = 31;          // longer texts are not dates

bool digit(uint8_t c) { return c >= '0' && c <= '9'; }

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

} // extern "C"
