#include "samples.h"

#include <cstring>

#include "codec_env.h"

namespace codec_test {

namespace {

uint8_t k_digits[] = "5551234";
uint8_t k_calling[] = "0301234";
uint8_t k_keypad[] = "123";
uint8_t k_sub[] = "77";
uint8_t k_uui[] = "hi";
uint8_t k_spec[] = "AB";
uint8_t k_tns[] = "1234";
uint8_t k_callid[] = "ab";
uint8_t k_invoke[] = {0x05, 0};

template <class T> T& at(T* area, uint8_t x) {
    direction = NS_DIR_SPDU_ENC;
    return area[x];
}

void defaults(uint8_t cs, uint8_t id, uint8_t x) {
    direction = NS_DIR_SPDU_ENC;
    ie_implicit_val_x(cs, id, x);
    set_ie_i(cs, id);
}

void bc(uint8_t x) {
    defaults(0, 0x04, x);
    auto& b = at(i_bc, x);
    b.transfer_capability = 0;   // speech
    b.layer_1_protocol = 3;      // A-law
}

void cause(uint8_t x) {
    defaults(0, 0x08, x);
    auto& c = at(i_cause, x);
    c.location = 0;
    c.cause_class = 1;
    c.cause_value = x == 0 ? 0 : 1;   // 16 normal clearing, 17 user busy
    c.diagnostic_length = 0;
    c.diagnostic_text = nullptr;
}

void call_id(uint8_t x) {
    defaults(0, 0x10, x);
    at(i_call_id, x).length = 2;
    at(i_call_id, x).text = k_callid;
}

void call_state(uint8_t x) {
    defaults(0, 0x14, x);
    at(i_call_state, x).call_state_value = 10;
}

void chan_id(uint8_t x) {
    defaults(0, 0x18, x);
    auto& c = at(i_chan_id, x);
    c.preferred_exclusive = 1;
    c.d_channel_indicator = 0;
    c.channel_selection = uint8_t(1 + (x & 1));
}

void facility(uint8_t x) {
    defaults(0, 0x1C, x);
    auto& f = at(i_facility, x);
    f.invoke_identifier_length = 2;   // one octet and its terminating zero
    f.invoke_identifier = k_invoke;
}

void progress(uint8_t x) {
    defaults(0, 0x1E, x);
    auto& p = at(i_progress_ind, x);
    p.location = 2;
    p.progress_description = x == 0 ? 8 : 1;
}

void spf_fac(uint8_t x) {
    defaults(0, 0x20, x);
    auto& s = at(i_spf_fac, x);
    s.network_identification_length = 0;
    s.facility_specification_length = 2;
    s.facility_specification = k_spec;
}

void notif(uint8_t x) {
    defaults(0, 0x27, x);
    at(i_notif_ind, x).notification_description = 1;
}

uint8_t k_hi[] = "hi";
uint8_t k_amount[] = "12";

void display(uint8_t x) {
    defaults(0, 0x28, x);
    at(i_display, x).length = 2;
    at(i_display, x).text = k_hi;
}

void date_time(uint8_t x) {
    defaults(0, 0x29, x);
    auto& d = at(i_date_time, x);
    d.year = 0x5A; d.month = 0x0C; d.day = 0x13; d.hour = 0x0A; d.minute = 0x1E;
}

void advice(uint8_t x) {
    defaults(6, 0x1A, x);
    auto& a = at(i_advice_charge, x);
    a.charging_type = 1;
    a.charging_period = 8;
    a.period_multiplier = 5;
    a.amount_length = 2;
    a.amount = k_amount;
}

void keypad(uint8_t x) {
    defaults(0, 0x2C, x);
    at(i_keypad, x).length = 3;
    at(i_keypad, x).text = k_keypad;
}

void calling(uint8_t x) {
    defaults(0, 0x6C, x);
    auto& n = at(i_calling_nb, x);
    n.type_of_number = 0;
    n.numbering_plan = 1;
    n.presentation_indicator = 1;
    n.screening_indicator = 3;
    n.digit_count = 7;
    n.digits = k_calling;
}

void calling_sub(uint8_t x) {
    defaults(0, 0x6D, x);
    auto& s = at(i_calling_sub_add, x);
    s.length = 2;
    s.text = k_sub;
}

void called(uint8_t x) {
    defaults(0, 0x70, x);
    auto& n = at(i_called_nb, x);
    n.type_of_number = 0;
    n.numbering_plan = 1;
    n.digit_count = 7;
    n.digits = k_digits;
}

void called_sub(uint8_t x) {
    defaults(0, 0x71, x);
    auto& s = at(i_called_sub_add, x);
    s.length = 2;
    s.text = k_sub;
}

void transit(uint8_t x) {
    defaults(0, 0x78, x);
    auto& t = at(i_transit_net_sel, x);
    t.type_of_network_identification = 2;
    t.network_identification_plan = 1;
    t.length = 4;
    t.text = k_tns;
}

void restart_ind(uint8_t x) {
    defaults(0, 0x79, x);
    at(i_restart_ind, x).restart_class = 0;
}

void llc(uint8_t x) {
    defaults(0, 0x7C, x);
    auto& l = at(i_llc, x);
    l.layer_1_protocol = 3;
}

void hlc(uint8_t x) { defaults(0, 0x7D, x); }

void uui(uint8_t x) {
    defaults(0, 0x7E, x);
    at(i_uui, x).length = 2;
    at(i_uui, x).text = k_uui;
}

void congestion(uint8_t x) {
    defaults(15, 0x30, x);
    at(i_congest_level, x).congestion_level = 15;
}

void bare(uint8_t, uint8_t id) { set_ie_i(15, id); }
void sending_complete(uint8_t x) { bare(x, 0x21); }
void more_data(uint8_t x) { bare(x, 0x20); }

const std::vector<sample> k_samples = {
    {0, 0x04, bc, {0x04, 0x03, 0x80, 0x90, 0xA3}},
    {0, 0x08, cause, {0x08, 0x02, 0x80, 0x90}},
    {0, 0x10, call_id, {0x10, 0x02, 'a', 'b'}},
    {0, 0x14, call_state, {0x14, 0x01, 0x0A}},
    {0, 0x18, chan_id, {0x18, 0x01, 0x89}},
    {0, 0x1C, facility, {0x1C, 0x11, 0x91, 0xA1, 0x0E, 0x02, 0x01, 0x05, 0x02, 0x01, 0x01, 0x30, 0x06,
                         0x81, 0x01, 0x01, 0x82, 0x01, 0x01}},
    {0, 0x1E, progress, {0x1E, 0x02, 0x82, 0x88}},
    {0, 0x20, spf_fac, {0x20, 0x03, 0x00, 'A', 'B'}},
    {0, 0x27, notif, {0x27, 0x01, 0x81}},
    {0, 0x28, display, {0x28, 0x02, 'h', 'i'}},
    {0, 0x29, date_time, {0x29, 0x05, 0x5A, 0x0C, 0x13, 0x0A, 0x1E}},
    {6, 0x1A, advice, {0x1A, 0x05, 0x41, 0x08, 0x85, '1', '2'}},
    {0, 0x2C, keypad, {0x2C, 0x03, '1', '2', '3'}},
    {0, 0x6C, calling, {0x6C, 0x09, 0x01, 0xA3, '0', '3', '0', '1', '2', '3', '4'}},
    {0, 0x6D, calling_sub, {0x6D, 0x04, 0x80, 0x50, '7', '7'}},
    {0, 0x70, called, {0x70, 0x08, 0x81, '5', '5', '5', '1', '2', '3', '4'}},
    {0, 0x71, called_sub, {0x71, 0x03, 0x80, '7', '7'}},
    {0, 0x78, transit, {0x78, 0x05, 0xA1, '1', '2', '3', '4'}},
    {0, 0x79, restart_ind, {0x79, 0x01, 0x80}},
    {0, 0x7C, llc, {0x7C, 0x03, 0x88, 0x90, 0xA3}},
    {0, 0x7D, hlc, {0x7D, 0x02, 0x91, 0x81}},
    {0, 0x7E, uui, {0x7E, 0x03, 0x04, 'h', 'i'}},
    {15, 0x30, congestion, {0xBF}},
    {15, 0x21, sending_complete, {0xA1}},
    {15, 0x20, more_data, {0xA0}},
};

} // namespace

const std::vector<sample>& samples() { return k_samples; }

const sample* sample_of(uint8_t codeset, uint8_t id) {
    for (const sample& s : k_samples)
        if (s.codeset == codeset && s.id == id) return &s;
    return nullptr;
}

void fill_registered(uint8_t codeset, uint8_t id, uint8_t x) {
    if (const sample* s = sample_of(codeset, id)) s->fill(x);
}

} // namespace codec_test
