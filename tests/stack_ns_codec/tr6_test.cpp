// 1TR6 tables: the variant's figures, every sendable message encoded from
// its instances and read back, received-only messages from wire octets,
// malformed messages with their error letters, and primitive bodies octet
// by octet.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "codec_env.h"
#include "wire_helpers.h"
#include "stack/ns/ns_cond.h"
#include "stack/ns/ns_ie_prog.h"

using namespace codec_test;
using namespace wire;

namespace {

class Tr6 : public ::testing::Test {
protected:
    void SetUp() override { use_tr6(); }
};

constexpr uint8_t CR = 0x05;
constexpr uint8_t SHIFT6 = 0x96;                        // locking shift to codeset 6
constexpr uint8_t SHIFT6_NL = 0x9E;                     // non-locking, as this side sends it
bytes header(uint8_t type) { return {0x41, 0x01, CR, type}; }
bytes header_in(uint8_t type) { return {0x41, 0x01, uint8_t(CR | 0x80), type}; }

// An instance registered with the given fields, the others absent.
template <class T> T& put(uint8_t cs, uint8_t id, T* area, std::function<void(T&)> fill) {
    uint8_t n = set_ie_i(cs, id);
    T& t = area[n - 1];
    t = ns_prog::absent<T>();
    fill(t);
    return t;
}

uint8_t text_store[8][64];
uint8_t* text(int slot, const char* s) {
    std::strncpy(reinterpret_cast<char*>(text_store[slot]), s, sizeof text_store[slot] - 1);
    return text_store[slot];
}

void sending(uint8_t type) {
    new_event('C');
    core.calls.clear();
    core.current = -1;
    if (type == 0x05) return;
    add_call(internal_ref(CR, false), 10);
    core.current = 0;
}

encoded send(uint8_t type) { return encode(type, internal_ref(CR, false)); }

decoded receive(const bytes& msg, bool ours = true) {
    new_event('d');
    core.calls.clear();
    uint8_t type = msg[3];
    core.ces = type == 0x05 ? 0 : 1;
    if (type != 0x05) add_call(internal_ref(CR, !ours), 10);
    return decode(msg);
}

const bytes CHAN_B1 = {0x18, 0x01, 0x89};                    // basic rate, B1 exclusive
const bytes CAUSE_16 = {0x08, 0x02, 0x90, 0xC5};             // class 1 value 0, location 5... coded
const bytes DATE = {0x96, 0x03, 0x0E, '2', '4', '.', '1', '2', '.', '9', '6', '-', '1', '8', ':', '3', '0'};

} // namespace

TEST_F(Tr6, FiguresParametersAndBinding) {
    figures_and_binding(TR6_OPERATOR_CODE, 5, {65, 1, 1, 1, 2, 2, 2, 1, 1, 1, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 1});
    // The additional transmit attributes, the catalogue's last row, is found.
    EXPECT_NE(ns_access_tab_ie(0x0608), RES_NO_INDEX);
    EXPECT_EQ(find_tabx(7, 3, 0), RES_FAILED);     // no such key in the key-7 sub-list
    EXPECT_EQ(find_tabx(0, 3, 7), RES_DONE);
}

namespace {

struct send_case {
    const char* name;
    uint8_t     type;
    uint8_t     conn_type;                 // 1 point-to-point, 2 multipoint
    std::function<void()> fill;
    bytes       body;
};

void chan_b1() {
    put<ns_i_chan_id>(0, 0x18, i_chan_id, [](auto& c) {
        c.interface_identifier_present = 0; c.interface_type = 0; c.preferred_exclusive = 1;
        c.d_channel_indicator = 0; c.channel_selection = 1;
    });
}
void cause(uint8_t cls, uint8_t value, uint8_t location) {
    put<ns_i_cause>(0, 0x08, i_cause, [&](auto& c) {
        c.coding_standard = 2; c.cause_class = cls; c.cause_value = value; c.location = location;
    });
}
void fac_select(uint8_t code, uint8_t service) {
    put<ns_i_fac_select>(6, 0x05, i_fac_select, [&](auto& f) { f.facility_code = code; f.service = service; });
}
void called(const char* digits) {
    put<ns_i_called_nb>(0, 0x70, i_called_nb, [&](auto& n) {
        n.type_of_number = 0; n.numbering_plan = 1;
        n.digit_count = uint8_t(std::strlen(digits)); n.digits = text(1, digits);
    });
}
void keypad(const char* k) {
    put<ns_i_keypad>(0, 0x2C, i_keypad, [&](auto& n) { n.length = uint8_t(std::strlen(k)); n.text = text(2, k); });
}

} // namespace

// Every message this side may send, from its instances; the wire octets.
TEST_F(Tr6, EverySendableMessageEncoded) {
    const send_case cases[] = {
        {"ALERTING with a channel", 0x01, 1, chan_b1, CHAN_B1},
        {"ALERTING on a multipoint access: no channel", 0x01, 2, chan_b1, {}},
        {"CALL PROCEEDING", 0x02, 1, chan_b1, CHAN_B1},
        {"SETUP, 64 kbit/s synchronous", 0x05, 2, [] {
             chan_b1();
             called("1234");
             put<ns_i_service_ind>(6, 0x01, i_service_ind, [](auto& s) {
                 s.service = 7; s.additional_information_selector = 2; s.protocol = 2; s.user_rate = 9;
             });
         }, cat({CHAN_B1, {0x70, 0x05, 0x81, '1', '2', '3', '4'}, {SHIFT6_NL, 0x01, 0x02, 0x07, 0xA9}})},
        {"SETUP, telephony from the defaults", 0x05, 2, [] { called("7"); },
         cat({{0x70, 0x02, 0x81, '7'}, {SHIFT6_NL, 0x01, 0x02, 0x01, 0x01}})},
        {"CONNECT with the connected number", 0x07, 2, [] {
             put<ns_i_calling_nb>(0, 0x0C, i_conn_nb, [](auto& n) {
                 n.type_of_number = 0; n.numbering_plan = 1; n.digit_count = 2; n.digits = text(3, "42");
             });
         }, {0x0C, 0x03, 0x81, '4', '2'}},
        {"SETUP ACKNOWLEDGE", 0x0D, 1, chan_b1, CHAN_B1},
        {"CONNECT ACKNOWLEDGE", 0x0F, 2, [] {}, {}},
        {"USER INFORMATION, more data", 0x20, 2, [] {
             set_ie_i(15, 0x20);
             put<ns_i_uui>(0, 0x7E, i_uui, [](auto& u) { u.length = 2; u.text = text(4, "hi"); });
         }, {0x7E, 0x02, 'h', 'i', 0xA0}},
        {"SUSPEND", 0x25, 2, [] { put<ns_i_call_id>(0, 0x10, i_call_id, [](auto& c) { c.call_identity = 7; }); },
         {0x10, 0x01, 0x07}},
        {"RESUME", 0x26, 2, [] {
             put<ns_i_call_id>(0, 0x10, i_call_id, [](auto& c) { c.call_identity = 7; });
             put<ns_i_service_ind>(6, 0x01, i_service_ind, [](auto& s) { s.service = 1; s.additional_information = 2; });
         }, {0x10, 0x01, 0x07, SHIFT6_NL, 0x01, 0x02, 0x01, 0x02}},
        {"DETACH", 0x40, 2, [] {}, {}},
        {"DISCONNECT, normal clearing", 0x45, 2, [] { cause(1, 0, 4); }, {0x08, 0x02, 0x90, 0xC4}},
        {"DISCONNECT with the empty cause", 0x45, 2, [] { cause(0, 0, 15); }, {0x08, 0x00}},
        {"RELEASE", 0x4D, 2, [] { cause(1, 0, 4); }, {0x08, 0x02, 0x90, 0xC4}},
        {"RELEASE COMPLETE", 0x5A, 2, [] {}, {}},
        {"FACILITY, B channel 1 on basic rate", 0x60, 2, [] {
             put<ns_i_spf_fac>(0, 0x20, i_spf_fac, [](auto& f) {
                 f.network_identification_length = 0; f.network_identification_type = 15;
                 f.network_identification_plan = 1; f.additional_information = 0; f.facility_parameter_1 = 1;
             });
         }, {0x20, 0x05, 0x00, 0x0F, 0x01, 0x00, 0x01}},
        {"STATUS", 0x63, 1, [] { cause(1, 0, 4); }, {0x08, 0x02, 0x90, 0xC4}},
        {"FACILITY REJECT", 0x65, 2, [] { cause(3, 10, 5); fac_select(14, 1); },
         {0x08, 0x02, 0xBA, 0xC5, SHIFT6_NL, 0x05, 0x02, 0x0E, 0x01}},
        {"FACILITY ACKNOWLEDGE", 0x68, 2, [] { fac_select(21, 1); }, {SHIFT6_NL, 0x05, 0x02, 0x15, 0x01}},
        {"INFORMATION", 0x6D, 2, [] { keypad("12"); called("5"); }, {0x2C, 0x02, '1', '2', 0x70, 0x02, 0x81, '5'}},
    };
    for (const send_case& c : cases) {
        SCOPED_TRACE(c.name);
        sending(c.type);
        core.conn_type = c.conn_type;
        c.fill();
        encoded e = send(c.type);
        ASSERT_EQ(e.result, RES_DONE) << error_letters();
        EXPECT_EQ(hex(e.bytes), hex(cat({header(c.type), c.body})));
    }
    // Every message the table lets this side send has a case above.
    std::set<uint8_t> sendable, covered;
    for (const ns_tab_spdu_row& m : TR6_TAB_SPDU) if (m.send) sendable.insert(m.type);
    for (const send_case& c : cases) covered.insert(c.type);
    EXPECT_EQ(sendable, covered);
}

// Messages from the network, from wire octets: their elements decoded.
TEST_F(Tr6, ReceivedMessagesDecoded) {
    struct rx { const char* name; bytes msg; std::function<void()> check; };
    const bytes charging = {SHIFT6, 0x02, 0x05, 0x01, '0', '1', '2', '3'};
    const rx cases[] = {
        {"ALERTING with the called party status", cat({header(0x01), {SHIFT6, 0x07, 0x01, 0x02}}),
         [] { EXPECT_EQ(i_call_state[0].call_state_value, 2); }},
        {"CALL PROCEEDING", cat({header(0x02), CHAN_B1}), [] { EXPECT_EQ(i_chan_id[0].channel_selection, 1); }},
        {"CONNECT with charge and date", cat({header(0x07), charging, {0x03, 0x0E}, bytes(DATE.begin() + 3, DATE.end())}),
         [] {
             EXPECT_EQ(i_charging_info[0].charging_value, 123u);
             EXPECT_EQ(std::string(reinterpret_cast<char*>(i_date[0].text)), "24.12.96-18:30");
         }},
        {"CONNECT ACKNOWLEDGE with the date", cat({header(0x0F), DATE}), [] { EXPECT_EQ(i_date[0].length, 14); }},
        {"SUSPEND REJECT", cat({header(0x21), CAUSE_16}), [] { EXPECT_EQ(i_cause[0].cause_class, 1); }},
        {"RESUME REJECT", cat({header(0x22), CAUSE_16}), [] {}},
        {"SUSPEND ACKNOWLEDGE", header(0x2D), [] {}},
        {"RESUME ACKNOWLEDGE", cat({header(0x2E), CHAN_B1, charging}), [] {}},
        {"DISCONNECT with the date", cat({header(0x45), CAUSE_16, DATE}), [] { EXPECT_EQ(i_cause[0].location, 5); }},
        {"DISCONNECT with the empty cause", cat({header(0x45), {0x08, 0x00}, DATE}), [] {}},
        {"RELEASE with a connected number", cat({header(0x4D), CAUSE_16, {0x0C, 0x03, 0x81, '4', '2'}, DATE}), [] {}},
        {"CONGESTION CONTROL", cat({header(0x69), {0xB0}, CAUSE_16}), [] { EXPECT_EQ(i_congest_level[0].congestion_level, 0); }},
        {"FACILITY, redirection number", cat({header(0x60), {0x20, 0x07, 0x00, 0x02, 0x01, 0x00, 0x81, '9', '8'}}),
         [] {
             EXPECT_EQ(i_spf_fac[0].facility_parameter_1, 0);
             EXPECT_EQ(i_spf_fac[0].facility_specification_length, 2);
         }},
        {"FACILITY, bilateral shift with 64 kbit/s asynchronous information",
         cat({header(0x60), {0x20, 0x06, 0x00, 0x13, 0x07, 0xD3, '4', '5'}}),
         [] {
             EXPECT_EQ(i_spf_fac[0].additional_information_selector, 3);
             EXPECT_EQ(i_spf_fac[0].data_bits, 0);
             EXPECT_EQ(i_spf_fac[0].stop_bits, 1);
             EXPECT_EQ(i_spf_fac[0].user_rate, 3);
             EXPECT_EQ(i_spf_fac[0].facility_parameter_2, '5');
         }},
        {"INFORMATION with charge", cat({header(0x6D), charging}), [] {}},
        {"SETUP with additional transmit attributes", cat({header(0x05), CHAN_B1, {SHIFT6, 0x01, 0x02, 0x01, 0x01, 0x08, 0x01, 0x81}}),
         [] { EXPECT_EQ(i_add_attrib[0].request_indication_flag, 1); EXPECT_EQ(i_add_attrib[0].attribute, 1); }},
    };
    for (const rx& c : cases) {
        SCOPED_TRACE(c.name);
        decoded d = receive(c.msg, false);
        EXPECT_EQ(d.errors, "");
        EXPECT_EQ(d.result, RES_DONE);
        c.check();
    }
}

// The channel the network gave our call may not change; RESUME
// ACKNOWLEDGE gives it anew.
TEST_F(Tr6, ChannelSelectionOfOurCallKept) {
    add_call(internal_ref(CR, false), 3);
    auto rx = [](uint8_t type, uint8_t chan) {
        new_event('d');
        core.current = -1;
        return decode(cat({header_in(type), {0x18, 0x01, uint8_t(0x88 | chan)}}));
    };
    EXPECT_EQ(rx(0x02, 1).errors, "");
    EXPECT_NE(rx(0x07, 2).errors, "");
    EXPECT_EQ(rx(0x2E, 2).errors, "");
}

// Malformed messages: the letters recorded and the result.
TEST_F(Tr6, MalformedMessagesRecordTheirLetters) {
    struct bad { const char* name; bytes msg; uint8_t result; std::string errors; };
    const bytes date_24 = {SHIFT6, 0x03, 0x0E, '2', '4', '.', '1', '2', '.', '9', '6', '-', '2', '4', ':', '0', '0'};
    const bad cases[] = {
        {"DISCONNECT without the date", cat({header(0x45), CAUSE_16}), RES_FAILED, "Q"},
        {"RESTART, a type this variant does not know", cat({{0x41, 0x01, 0x00, 0x46}, {0x79, 0x01, 0x87}}), RES_FAILED, "JM"},
        {"facility select with facility code 4", cat({header(0x68), {SHIFT6, 0x05, 0x02, 0x04, 0x01}}), RES_FAILED, "W"},
        {"facility 29 in a DISCONNECT", cat({header(0x45), CAUSE_16, {0x20, 0x04, 0x00, 0x1D, 0x01, 0x00}, DATE}), RES_FAILED, "X"},
        {"facility 29 in a FACILITY", cat({header(0x60), {0x20, 0x04, 0x00, 0x1D, 0x01, 0x00}}), RES_DONE, ""},
        {"hour 24 in the date", cat({header(0x0F), date_24}), RES_FAILED, "W"},
        {"a cause octet saying class 0 value 0", cat({header(0x45), {0x08, 0x02, 0x80, 0xC4}, DATE}), RES_FAILED, "W"},
        {"a charge with a letter", cat({header(0x6D), {SHIFT6, 0x02, 0x03, 0x01, '1', 'x'}}), RES_FAILED, "X"},
        {"CONGESTION CONTROL without its level", cat({header(0x69), CAUSE_16}), RES_FAILED, "Q"},
        {"SETUP without the service indicator", cat({header(0x05), CHAN_B1}), RES_FAILED, "Q"},
        {"ALERTING without the called party status", header(0x01), RES_FAILED, "Q"},
    };
    for (const bad& c : cases) {
        SCOPED_TRACE(c.name);
        decoded d = receive(c.msg, false);
        EXPECT_EQ(d.errors, c.errors);
        EXPECT_EQ(d.result, c.result);
    }
}

// ---------------------------------------------------------------------------
// Primitives


// A received SETUP as call control gets it: offsets, then each element's
// octets after its chain octet.
TEST_F(Tr6, ConnInOctetByOctet) {
    const bytes setup = cat({header(0x05), CHAN_B1, {0x20, 0x05, 0x00, 0x0F, 0x01, 0x00, 0x02}, {0x70, 0x03, 0x81, '5', '6'},
                             {SHIFT6, 0x01, 0x02, 0x07, 0xD3, 0x08, 0x01, 0x81}});
    ASSERT_EQ(receive(setup, false).errors, "");
    uint8_t r = 0;
    bytes b = put_ssdu('a', &r);
    ASSERT_EQ(r, RES_DONE) << error_letters();
    // Rows: channel, facilities, display, calling, called, service, attributes.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(b[k] != 0, k != 2 && k != 3) << "row " << k;
    // Channel: chain, interface type, preferred/exclusive, selection, one spare.
    EXPECT_EQ(hex(at(b, 0, 5)), hex({0, 0, 1, 1, 0xFF}));
    // Facilities: chain, code 15, service 1, the nil block (0, 5 spare), B channel 2.
    EXPECT_EQ(hex(at(b, 1, 10)), hex({0, 15, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 2}));
    // Called number: chain, type, plan, length with the 0, digits, 0.
    EXPECT_EQ(hex(at(b, 4, 7)), hex({0, 0, 1, 3, '5', '6', 0}));
    // Service 7 asynchronous: 1 spare, selector 3, 1 spare, data, stop, parity, rate.
    EXPECT_EQ(hex(at(b, 5, 9)), hex({0, 7, 0xFF, 3, 0xFF, 0, 1, 0, 3}));
    EXPECT_EQ(hex(at(b, 6, 3)), hex({0, 1, 1}));
}

// The charge reaches call control as four octets on a 4-octet boundary;
// the date as its text.
TEST_F(Tr6, ChargeAndDateToCallControl) {
    const bytes connect = cat({header(0x07), {SHIFT6, 0x02, 0x05, 0x01, '0', '3', '0', '0'}, {0x03, 0x0E},
                               bytes(DATE.begin() + 3, DATE.end())});
    ASSERT_EQ(receive(connect, false).errors, "");
    uint8_t r = 0;
    bytes b = put_ssdu('b', &r);
    ASSERT_EQ(r, RES_DONE) << error_letters();
    EXPECT_EQ((b[3] + 4) % 4, 0);
    EXPECT_EQ(hex(at(b, 3, 8)), hex({0, 0xFF, 0xFF, 0xFF, 0, 0, 1, 44}));
    bytes date = at(b, 4, 17);
    EXPECT_EQ(date[1], 15);
    EXPECT_EQ(std::string(date.begin() + 2, date.begin() + 16), "24.12.96-18:30");
}

// Requests from call control, read into instances and sent.
TEST_F(Tr6, RequestsReadAndSent) {
    // Facility request: the B channel facility on basic rate.
    bytes k = {4, 0, 0, 0, 0, 15, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1};
    decoded g = get_ssdu('K', k);
    ASSERT_EQ(g.result, RES_DONE) << g.errors;
    add_call(internal_ref(CR, false), 10);
    core.current = 0;
    encoded e = send(0x60);
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(cat({header(0x60), {0x20, 0x05, 0x00, 0x0F, 0x01, 0x00, 0x01}})));

    // Connect request: service 7 synchronous; with selector 4 the element fails.
    bytes a = {0, 0, 0, 0, 0, 8, 0, 0, 0, 7, 0xFF, 2, 2, 0xFF, 0xFF, 0xFF, 9};
    g = get_ssdu('A', a);
    ASSERT_EQ(g.result, RES_DONE) << g.errors;
    EXPECT_EQ(i_service_ind[0].user_rate, 9);
    a[11] = 4;
    g = get_ssdu('A', a);
    EXPECT_EQ(g.errors, "b");
    EXPECT_EQ(g.result, RES_FAILED);

    // Detach carries nothing; status enquiry only on an access of function 2.
    g = get_ssdu('J', {0});
    EXPECT_EQ(g.result, RES_DONE) << g.errors;
}

// A primary-rate channel: one channel-number octet, to call control and
// back, the octet's constants from the defaults.
TEST_F(Tr6, PrimaryRateChannel) {
    core.itf = NS_PRI;
    core.conn_type = 1;
    const bytes call_proc = {0x41, 0x02, CR, 0x00, 0x02, 0x18, 0x03, 0xA9, 0xC3, 0x07};
    new_event('d');
    core.calls.clear();
    add_call(internal_ref(CR, true), 10).ref_lgth = 2;
    ASSERT_EQ(decode(call_proc).errors, "");
    uint8_t r = 0;
    bytes b = put_ssdu('n', &r);
    ASSERT_EQ(r, RES_DONE) << error_letters();
    EXPECT_EQ(hex(at(b, 0, 5)), hex({0, 1, 1, 1, 7}));
    decoded g = get_ssdu('N', {4, 0, 0, 0, 0, 1, 1, 1, 7});
    ASSERT_EQ(g.result, RES_DONE) << g.errors;
    core.current = 0;
    encoded e = encode(0x02, internal_ref(CR, false), 2);
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(call_proc));
}
