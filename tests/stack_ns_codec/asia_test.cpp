// NTT and Hong Kong tables: figures and lists, messages decoded from wire
// octets and encoded again byte for byte, messages only this side sends
// encoded as the tables say, received-only messages decoded from octets
// written from the tables, malformed messages with their error letters,
// the NTT feature check, the cause diagnostics and the primitive bodies.
#include <gtest/gtest.h>

#include <cstring>

#include "codec_env.h"

using namespace codec_test;

namespace {

using bytes = std::vector<uint8_t>;

bytes cat(std::initializer_list<bytes> parts) {
    bytes out;
    for (const bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

constexpr uint8_t CR = 0x05;
const bytes BC = {0x04, 0x03, 0x80, 0x90, 0xA2};             // speech, 64 kbit/s, mu-law
const bytes CHAN = {0x18, 0x01, 0x89};                       // B1 exclusive, basic rate
const bytes CAUSE = {0x08, 0x02, 0x80, 0x90};                // normal clearing
const bytes PROGRESS = {0x1E, 0x02, 0x82, 0x88};
const bytes CALLED = {0x70, 0x04, 0x80, '1', '2', '3'};
const bytes HLC = {0x7D, 0x02, 0x91, 0x81};
const bytes STATE = {0x14, 0x01, 0x0A};
const bytes NOTIF = {0x27, 0x01, 0x81};
const bytes RESTART_ALL = {0x79, 0x01, 0x87};
const bytes DISPLAY = {0x28, 0x02, 'h', 'i'};

// NTT elements.
const bytes N_UUI = {0x7E, 0x03, 0x04, 'h', 'i'};
const bytes N_CALLING = {0x6C, 0x05, 0x00, 0x80, '5', '5', '5'};   // octet 3a always present
const bytes N_LLC = {0x7C, 0x03, 0x08, 0xC0, 0x90};                  // unrestricted, octet 3a always, 64 kbit/s
const bytes N_FACILITY = {0x1C, 0x06, 0x91, 0xA2, 0x03, 0x02, 0x01, 0x07};   // return result
const bytes N_SPF_FAC = {0x20, 0x02, 0x00, 'x'};
const bytes N_CHARGE = {0x9E, 0x01, 0x03, 0x82, '1', '0'};          // non-locking shift to codeset 6
const bytes N_FEATURE_IND = {0x39, 0x02, 0x81, 0x01};                // feature 1, status 1
const bytes N_SIGNAL = {0x34, 0x01, 0x07};

// Hong Kong elements.
const bytes H_UUI = {0x7E, 0x03, 0x00, 'h', 'i'};                    // discriminator 0, octets
const bytes H_CALLING = {0x6C, 0x04, 0x81, '5', '5', '5'};           // no octet 3a
const bytes H_LLC = {0x7C, 0x02, 0x88, 0x90};
const bytes H_SIGNAL = {0x34, 0x01, 0x40};

bytes header(uint8_t type, bool global = false) {
    if (core.itf == NS_PRI) return {0x08, 0x02, uint8_t(global ? 0x00 : CR), 0x00, type};
    return {0x08, 0x01, uint8_t(global ? 0x00 : CR), type};
}

bool is_restart(uint8_t t) { return t == 0x46 || t == 0x4E; }

void receiving(uint8_t type) {
    core.calls.clear();
    core.ces = type == 0x05 ? 0 : 1;
    if (type != 0x05 && !is_restart(type)) add_call(internal_ref(CR, true), 10);
}

void sending(uint8_t type) {
    core.calls.clear();
    core.current = -1;
    if (type == 0x05 || is_restart(type)) return;
    add_call(internal_ref(CR, false), 10).ref_lgth = core.itf == NS_PRI ? 2 : 1;
    core.current = 0;
}

uint32_t send_ref(uint8_t type) { return is_restart(type) ? 0 : internal_ref(CR, false); }

struct wire_case { uint8_t type; uint8_t itf; bytes body; };

// Received from wire octets, then encoded again: the same octets.
template <size_t N> void round_trips(const wire_case (&cases)[N]) {
    for (const wire_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "message 0x" << std::hex << int(c.type));
        core.itf = c.itf;
        new_event('d');
        receiving(c.type);
        bytes msg = cat({header(c.type, is_restart(c.type)), c.body});
        decoded d = decode(msg);
        EXPECT_EQ(d.errors, is_restart(c.type) ? "J" : "");
        sending(c.type);
        nb_error = 0;
        encoded e = encode(c.type, send_ref(c.type), c.itf == NS_PRI ? 2 : 1);
        ASSERT_EQ(e.result, RES_DONE) << error_letters();
        EXPECT_EQ(hex(e.bytes), hex(msg));
    }
}

struct recv_case { uint8_t type; uint8_t itf; bytes body; uint8_t event; };

// Messages only the network sends: decoded without an error, delivered
// under the event the table gives.
template <size_t N> void received_only(const recv_case (&cases)[N]) {
    for (const recv_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "message 0x" << std::hex << int(c.type));
        core.itf = c.itf;
        new_event('d');
        receiving(c.type);
        decoded d = decode(cat({header(c.type), c.body}));
        EXPECT_EQ(d.errors, "");
        EXPECT_EQ(d.result, RES_DONE);
        EXPECT_EQ(char(event_id_ns), char(c.event));
    }
}

struct bad_case {
    const char* name;
    uint8_t     itf;
    bytes       msg;
    uint8_t     result;
    std::string errors;
};

template <size_t N> void received_as_listed(const bad_case (&cases)[N]) {
    for (const bad_case& c : cases) {
        SCOPED_TRACE(c.name);
        core.itf = c.itf;
        new_event('d');
        size_t at = size_t(c.msg[1]) + 2;
        receiving(c.msg[at]);
        decoded d = decode(c.msg);
        EXPECT_EQ(d.errors, c.errors);
        EXPECT_EQ(d.result, c.result);
    }
}

// Sets up the outgoing message `type` and its registered elements.
void outgoing(uint8_t type) {
    new_event('C');
    sending(type);
}

bytes sent(uint8_t type) {
    encoded e = encode(type, send_ref(type), core.itf == NS_PRI ? 2 : 1);
    EXPECT_EQ(e.result, RES_DONE) << error_letters();
    return e.bytes;
}

void set_cause(uint8_t cls, uint8_t value) {
    set_ie_i(0, 0x08);
    ie_implicit_val_x(0, 0x08, 0);
    i_cause[0].cause_class = cls;
    i_cause[0].cause_value = value;
}

// ---------------------------------------------------------------------------
// Primitives

uint8_t body[512];

bytes put_ssdu(uint8_t code, uint8_t* result = nullptr) {
    std::memset(body, 0xEE, sizeof body);
    p_ssdu = body;
    p_ssdu_end = body + 300;
    uint16_t n = 0;
    uint8_t r = s_ssdu(code, &n);
    if (result) *result = r;
    return r == RES_DONE ? bytes(body, body + n) : bytes{};
}

decoded get_ssdu(uint8_t code, const bytes& b) {
    new_event('C');
    std::memset(body, 0xEE, sizeof body);
    std::memcpy(body, b.data(), b.size());
    p_ssdu = body;
    p_ssdu_end = body + b.size();
    ssdu_id = code;
    uint8_t r = r_ssdu();
    return {r, error_letters()};
}

// The value octets of row `row` of a written primitive body (after the chain octet).
bytes values(const bytes& b, int row, size_t n) {
    size_t at = b.at(size_t(row));
    EXPECT_NE(at, 0u) << "row " << row;
    if (at == 0 || at + 1 + n > b.size()) return {};
    return bytes(b.begin() + long(at) + 1, b.begin() + long(at) + 1 + long(n));
}

class Ntt : public ::testing::Test {
protected:
    void SetUp() override { use_ntt(); }
};

class Hkt : public ::testing::Test {
protected:
    void SetUp() override { use_hkt(); }
};

void figures(uint8_t op, const std::vector<uint8_t>& param, const std::vector<uint8_t>& proc) {
    const ns_variant_tabs* v = ns_codec_variant(op);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->mx_size_spdu, p_net_param->mx_size_spdu);
    EXPECT_EQ(v->mx_size_ssdu, p_net_param->mx_size_ssdu);
    EXPECT_EQ(v->size_tab_ie, p_net_param->size_tab_ie);
    EXPECT_EQ(v->size_tab_tabl, p_net_param->size_tab_tabl);
    EXPECT_EQ(v->size_tab_tabx, p_net_param->size_tab_tabx);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(v->spdu_param[i], param[i]) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(v->net_proc_param[i], proc[i]) << i;
    EXPECT_NO_THROW(ns_build_check_tab());
    for (int i = 1; i < v->size_tab_tabl; ++i) EXPECT_TRUE(v->tab_tabl[i].values && v->tab_tabl[i].nb) << i;
    for (int i = 1; i < v->size_tab_tabx; ++i)
        for (int s = 0; s < v->tab_tabx[i].nb; ++s) EXPECT_GE(v->tab_tabx[i].subs[s].lgth, 2);
    // Every message row repeats an element at most as often as its
    // catalogue row holds instances.
    for (uint8_t m = 0; m < v->mx_size_spdu; ++m)
        for (const ns_ie_row* r = v->tab_spdu[m].ie; r->id != NS_IE_END; ++r) {
            uint8_t row = ns_access_tab_ie(uint16_t(r->codeset * 256 + r->id));
            ASSERT_NE(row, RES_NO_INDEX) << int(r->id);
            EXPECT_LE(r->occ, v->tab_ie[row].capacity) << int(v->tab_spdu[m].type) << " " << int(r->id);
        }
}

} // namespace

// ---------------------------------------------------------------------------
// NTT

TEST_F(Ntt, FiguresParametersAndBinding) {
    figures(NTT_OPERATOR_CODE, {8, 1, 0, 1, 2, 2, 2, 1, 1, 1, 1, 1, 0, 0, 1, 0}, {0, 0, 0, 1});
    EXPECT_EQ(find_tabx(0, 4, 2), RES_DONE);      // packet mode: rate 0
    EXPECT_EQ(find_tabx(16, 4, 2), RES_FAILED);
    ns_build_ie_table_4(0);
    ns_build_ssdu_table_2(0);
    EXPECT_EQ(tab_ie[6], NTT_TAB_IE);
    EXPECT_EQ(tab_tabl[6], NTT_TAB_TABL);
    EXPECT_EQ(tab_ssdu[7], HKT_TAB_SSDU);
}

TEST_F(Ntt, SendableMessagesRoundTrip) {
    const wire_case cases[] = {
        {0x01, NS_BRI, cat({CHAN, PROGRESS})},
        {0x02, NS_BRI, cat({CHAN, PROGRESS})},
        {0x05, NS_BRI, cat({BC, CHAN, PROGRESS, N_SPF_FAC, N_CALLING, CALLED, N_LLC, HLC, N_UUI, {0xA1, 0xD2}})},
        {0x07, NS_BRI, cat({CHAN, PROGRESS, N_LLC})},
        {0x0F, NS_BRI, {}},
        {0x03, NS_BRI, cat({CAUSE, PROGRESS})},
        {0x20, NS_BRI, cat({N_UUI, {0xA0}})},
        {0x45, NS_BRI, cat({CAUSE, PROGRESS})},
        {0x4D, NS_BRI, CAUSE},
        {0x5A, NS_BRI, CAUSE},
        {0x79, NS_BRI, cat({CAUSE, {0xBF}})},
        {0x62, NS_BRI, N_FACILITY},
        {0x7B, NS_BRI, cat({CALLED, {0xA1}})},
        {0x6E, NS_BRI, cat({BC, NOTIF})},
        {0x7D, NS_BRI, cat({CAUSE, STATE})},
        {0x75, NS_BRI, {}},
        {0x46, NS_PRI, RESTART_ALL},
        {0x4E, NS_PRI, RESTART_ALL},
    };
    round_trips(cases);
}

// Messages this side only sends, encoded from the instances as the tables
// lay them out.
TEST_F(Ntt, SentOnlyMessages) {
    static uint8_t id[] = "ab";
    outgoing(0x25);
    set_ie_i(0, 0x10);
    i_call_id[0].length = 2;
    i_call_id[0].text = id;
    EXPECT_EQ(hex(sent(0x25)), hex(cat({header(0x25), {0x10, 0x02, 'a', 'b'}})));
    outgoing(0x26);
    EXPECT_EQ(hex(sent(0x26)), hex(header(0x26)));
    outgoing(0x28);
    EXPECT_EQ(hex(sent(0x28)), hex(header(0x28)));
    for (uint8_t t : {0x30, 0x37}) {   // HOLD REJECT, RETRIEVE REJECT: the cause is mandatory
        outgoing(t);
        set_cause(2, 2);
        EXPECT_EQ(hex(sent(t)), hex(cat({header(t), {0x08, 0x02, 0x82, 0xA2}})));
    }
    outgoing(0x33);
    set_ie_i(0, 0x18);
    ie_implicit_val_x(0, 0x18, 0);
    i_chan_id[0].preferred_exclusive = 1;
    i_chan_id[0].d_channel_indicator = 0;
    i_chan_id[0].channel_selection = 2;
    EXPECT_EQ(hex(sent(0x33)), hex(cat({header(0x33), {0x18, 0x01, 0x8A}})));
    // A SETUP carries the switchhook and the feature activation this side sends.
    outgoing(0x05);
    set_ie_i(0, 0x36);
    i_switchhook[0].hook_value = 1;
    set_ie_i(0, 0x38);
    i_feature_act[0] = ns_prog::absent<ns_i_feature_act>();
    i_feature_act[0].feature_identifier = 1;
    core.calls.clear();
    // The bearer capability from its defaults (unrestricted digital, no
    // octet 5); the channel is not sent unless given.
    bytes s = sent(0x05);
    EXPECT_EQ(hex(s), hex(cat({header(0x05), {0x04, 0x02, 0x88, 0x90}, {0x36, 0x01, 0x01}, {0x38, 0x01, 0x81}})));
}

TEST_F(Ntt, ReceivedOnlyMessages) {
    const recv_case cases[] = {
        {0x2E, NS_BRI, cat({CHAN, DISPLAY}), 'i'},
        {0x22, NS_BRI, cat({CAUSE, DISPLAY, N_CHARGE}), 'j'},
        {0x2D, NS_BRI, DISPLAY, 'l'},
        {0x21, NS_BRI, cat({CAUSE, DISPLAY}), 'm'},
        {0x24, NS_BRI, DISPLAY, 'l'},                // HOLD under SUSPEND ACKNOWLEDGE's code
        {0x31, NS_BRI, cat({CHAN, DISPLAY}), 'v'},
        {0x45, NS_BRI, cat({CAUSE, DISPLAY, N_SIGNAL, N_FEATURE_IND, N_CHARGE}), 'q'},
        {0x0F, NS_BRI, cat({CHAN, DISPLAY, N_SIGNAL}), 'd'},
    };
    received_only(cases);
    // The advice of charge: charging type 2, the amount as digits.
    EXPECT_EQ(i_advice_charge[0].charging_type, 2);
    ASSERT_EQ(i_advice_charge[0].amount_length, 2);
    EXPECT_EQ(i_advice_charge[0].amount[0], '1');
    EXPECT_EQ(i_feature_ind[0].feature_identifier, 1);
    EXPECT_EQ(i_feature_ind[0].status, 1);
}

TEST_F(Ntt, ChannelWithInterfaceIdentifier) {
    core.ces = 1;
    receiving(0x31);
    decoded d = decode(cat({header(0x31), {0x18, 0x02, 0xC9, 0x85}}));
    EXPECT_EQ(d.errors, "");
    EXPECT_EQ(i_chan_id[0].interface_identifier_present, 1);
    EXPECT_EQ(i_chan_id[0].interface_identifier, 5);
    EXPECT_EQ(i_chan_id[0].channel_selection, 1);
}

TEST_F(Ntt, MalformedMessagesRecordTheirLetters) {
    const bytes setup = {0x08, 0x01, CR, 0x05};
    const bad_case cases[] = {
        {"SETUP ACKNOWLEDGE: no such message", NS_BRI, {0x08, 0x01, CR, 0x0D}, RES_FAILED, "M"},
        {"HOLD ACKNOWLEDGE is only sent", NS_BRI, {0x08, 0x01, CR, 0x28}, RES_FAILED, "M"},
        {"repeat indication 1", NS_BRI, cat({setup, BC, CHAN, {0xD1}}), RES_FAILED, "X"},
        {"signal value 64 is not NTT's", NS_BRI, cat({{0x08, 0x01, CR, 0x01}, {0x34, 0x01, 0x40}}), RES_FAILED, "X"},
        {"a repeated cause", NS_BRI, cat({{0x08, 0x01, CR, 0x45}, CAUSE, CAUSE}), RES_FAILED, "R"},
        {"call state 2 is not NTT's", NS_BRI, cat({{0x08, 0x01, CR, 0x7D}, CAUSE, {0x14, 0x01, 0x02}}), RES_FAILED, "W"},
        {"advice of charge of charging type 1", NS_BRI,
         cat({{0x08, 0x01, CR, 0x45}, CAUSE, {0x9E, 0x01, 0x03, 0x81, '1', '0'}}), RES_FAILED, "X"},
        {"feature 2 is never allowed", NS_BRI, cat({{0x08, 0x01, CR, 0x45}, CAUSE, {0x39, 0x02, 0x82, 0x01}}), RES_FAILED, "X"},
        {"dummy call reference", NS_BRI, {0x08, 0x00, 0x75}, RES_FAILED, "6"},
    };
    received_as_listed(cases);
}

namespace {
struct feature_case {
    const char* name;
    uint8_t     itf, conn, subscription;
    uint16_t    feature;
    uint8_t     tc;          // transfer capability of the call
    uint32_t    call_ref;
    uint8_t     result;
};
} // namespace

TEST_F(Ntt, FeatureCheckAgainstTheSubscription) {
    constexpr uint8_t P2P = 1, MULTI = 2, CW = 0x02, TRANSFER = 0x08, SUSP = 0x40;
    const feature_case cases[] = {
        {"call waiting, speech", NS_BRI, P2P, CW, 0x32, 0, 0, RES_DONE},
        {"call waiting multipoint-only feature", NS_BRI, P2P, CW, 0x33, 0, 0, RES_FAILED},
        {"call waiting, video", NS_BRI, P2P, CW, 0x32, 24, 0, RES_FAILED},
        {"call waiting not subscribed", NS_BRI, P2P, 0, 0x32, 0, 0, RES_FAILED},
        {"feature 1, nothing subscribed", NS_BRI, MULTI, 0, 0x01, 24, 0, RES_DONE},
        {"feature 2", NS_BRI, MULTI, 0xFF, 0x02, 0, 0, RES_FAILED},
        {"identifier 0x92, point-to-point", NS_BRI, P2P, CW, 0x92, 8, 0, RES_DONE},
        {"identifier 0x92, multipoint", NS_BRI, MULTI, CW, 0x92, 8, 0, RES_FAILED},
        {"transfer, even call reference", NS_BRI, P2P, TRANSFER, 0x36, 0, 4, RES_FAILED},
        {"transfer, odd call reference", NS_BRI, P2P, TRANSFER, 0x36, 0, 5, RES_DONE},
        {"transfer multipoint, even call reference", NS_BRI, MULTI, 0xFF, 0x37, 0, 4, RES_FAILED},
        {"primary rate is point-to-point", NS_PRI, MULTI, SUSP, 0x04, 0, 0, RES_FAILED},
        {"suspend notification, multipoint", NS_BRI, MULTI, SUSP, 0x04, 0, 0, RES_DONE},
        {"deflection, voice only", NS_BRI, P2P, 0x10, 0x21, 8, 0, RES_FAILED},
        {"deflection, 3.1 kHz", NS_BRI, P2P, 0x10, 0x81, 16, 0, RES_DONE},
    };
    for (const feature_case& c : cases) {
        SCOPED_TRACE(c.name);
        use_ntt();
        core.itf = c.itf;
        core.conn_type = c.conn;
        core.subscription = c.subscription;
        add_call(c.call_ref, 10).wb[1] = c.tc;
        core.current = 0;
        EXPECT_EQ(ntt_check_feature(c.feature), c.result);
        // Without a call the bearer of the message in hand decides.
        core.current = -1;
        i_bc[0].transfer_capability = c.tc;
        i_call_ref = c.call_ref;
        EXPECT_EQ(ntt_check_feature(c.feature), c.result);
    }
}

TEST_F(Ntt, FeatureActivationWithExtension) {
    core.conn_type = 1;
    core.subscription = 0x02;
    outgoing(0x7B);
    core.calls[0].wb[1] = 0;
    set_ie_i(0, 0x38);
    i_feature_act[0] = ns_prog::absent<ns_i_feature_act>();
    i_feature_act[0].feature_identifier = 1;
    i_feature_act[0].extension = 0x12;
    EXPECT_EQ(hex(sent(0x7B)), hex(cat({header(0x7B), {0x38, 0x02, 0x01, 0x92}})));
    // The same on a multipoint access is not built.
    core.conn_type = 2;
    EXPECT_EQ(encode(0x7B, send_ref(0x7B)).result, RES_FAILED);
}

TEST_F(Ntt, CallingNumberPresentation) {
    static uint8_t digits[] = "555";
    for (uint8_t pres : {0, 1}) {
        outgoing(0x05);
        core.calls.clear();
        set_ie_i(0, 0x6C);
        ie_implicit_val_x(0, 0x6C, 0);
        i_calling_nb[0].presentation_indicator = pres;
        i_calling_nb[0].digit_count = 3;
        i_calling_nb[0].digits = digits;
        bytes want = pres == 0 ? N_CALLING : bytes{0x6C, 0x02, 0x00, 0xA0};
        EXPECT_EQ(hex(sent(0x05)), hex(cat({header(0x05), {0x04, 0x02, 0x88, 0x90}, want})));
    }
    // Received with presentation restricted: call control gets no digits.
    use_ntt();
    receiving(0x05);
    ASSERT_EQ(decode(cat({header(0x05), BC, CHAN, {0x6C, 0x05, 0x00, 0xA0, '5', '5', '5'}})).errors, "");
    EXPECT_EQ(i_calling_nb[0].digit_count, 3);
    bytes b = put_ssdu('a');
    ASSERT_FALSE(b.empty()) << error_letters();
    // Rows: sending complete, repeat indicator, bearer ..., calling number is row 13.
    EXPECT_EQ(hex(values(b, 13, 4)), hex({1, 0, 0, 0}));   // presentation 1, screening 0, no digits
}

TEST_F(Ntt, CauseDiagnostics) {
    static uint8_t text[] = "1";
    static uint8_t ie[] = {0x18};
    // Cause 16 with a diagnostic text: none written; cause 96: its octet.
    struct ccase { uint8_t cls, value; uint8_t* text; bytes want; };
    const ccase cases[] = {
        {1, 0, text, {0x08, 0x02, 0x80, 0x90}},
        {6, 0, ie, {0x08, 0x03, 0x80, 0xE0, 0x18}},
    };
    for (const ccase& c : cases) {
        outgoing(0x45);
        set_cause(c.cls, c.value);
        i_cause[0].location = 0;
        i_cause[0].diagnostic_length = 1;
        i_cause[0].diagnostic_text = c.text;
        EXPECT_EQ(hex(sent(0x45)), hex(cat({header(0x45), c.want})));
    }
    // Received: the ETSI decoding with NTT's programs (cause 97, a message
    // type from NTT's list; 0x0D is not in it).
    new_event('d');
    receiving(0x45);
    EXPECT_EQ(decode(cat({header(0x45), {0x08, 0x03, 0x80, 0xE1, 0x05}})).errors, "");
    EXPECT_EQ(i_cause[0].diagnostic_value, 0x05);
    new_event('d');
    receiving(0x45);
    EXPECT_EQ(decode(cat({header(0x45), {0x08, 0x03, 0x80, 0xE1, 0x0D}})).errors, "W");
}

TEST_F(Ntt, PrimitivesWrittenAndReadBack) {
    struct pcase { uint8_t type; bytes body; uint8_t ind, req; };
    const pcase cases[] = {
        {0x01, cat({CHAN, PROGRESS, DISPLAY, N_SIGNAL, N_FEATURE_IND, N_UUI}), 'g', 'G'},
        {0x02, cat({CHAN, PROGRESS, DISPLAY}), 'n', 'N'},
        {0x05, cat({BC, CHAN, PROGRESS, N_SPF_FAC, N_CALLING, CALLED, N_LLC, HLC, N_UUI, {0xA1, 0xD2}}), 'a', 'A'},
        {0x07, cat({CHAN, PROGRESS, N_LLC}), 'b', 'B'},
        {0x03, cat({CAUSE, PROGRESS, DISPLAY}), 'p', 'P'},
        {0x20, cat({N_UUI, {0xA0}}), 'm', 'M'},
        {0x45, cat({CAUSE, PROGRESS, DISPLAY, N_SIGNAL, N_FEATURE_IND, N_CHARGE}), 'c', 'C'},
        {0x5A, cat({CAUSE, DISPLAY}), 'd', 'D'},
        {0x7B, cat({CAUSE, DISPLAY, CALLED, {0xA1}}), 'e', 'E'},
        {0x6E, cat({BC, NOTIF, DISPLAY}), 'z', 'Z'},
        {0x62, N_FACILITY, 0, 0},
        {0x79, cat({CAUSE, {0xB0}}), 't', 0},
        {0x2E, cat({CHAN, DISPLAY}), 'v', 'I'},
        {0x22, cat({CAUSE, N_CHARGE}), 'v', 'I'},
        {0x2D, DISPLAY, 'f', 'H'},
    };
    for (const pcase& c : cases) {
        SCOPED_TRACE(testing::Message() << "message 0x" << std::hex << int(c.type));
        new_event('d');
        receiving(c.type);
        decoded d = decode(cat({header(c.type), c.body}));
        ASSERT_EQ(d.errors, "");
        if (!c.ind) continue;
        uint8_t r = 0;
        bytes b = put_ssdu(c.ind, &r);
        ASSERT_EQ(r, RES_DONE) << error_letters();
        if (!c.req) continue;
        decoded g = get_ssdu(c.req, b);
        EXPECT_EQ(g.errors, "");
        EXPECT_EQ(g.result, RES_DONE);
        EXPECT_EQ(hex(put_ssdu(c.ind)), hex(b));
    }
}

// The bearer capability's primitive body octet by octet: the V.110 part
// for layer 1 protocol 1, the pad for the others.
TEST_F(Ntt, BearerCapabilityBody) {
    // Unrestricted digital, V.110: asynchronous 9.6 kbit/s, intermediate
    // rate 16 kbit/s, one stop bit, 8 data bits, no parity, full duplex.
    const bytes v110 = {0x04, 0x07, 0x88, 0x90, 0x21, 0x48, 0x40, 0x38, 0xC0};
    struct bcase { bytes bc; bytes want; };
    bytes pad(13, 0xFF);
    const bcase cases[] = {
        {v110, {8, 0, 16, 0, 16, 1, 1, 0, 8, 2, 0, 0, 0, 0, 1, 3, 0, 1, 0, 0xFF, 0xFF}},
        {BC, cat({{0, 0, 16, 0, 16, 2}, pad, {0xFF, 0xFF}})},
    };
    for (const bcase& c : cases) {
        SCOPED_TRACE(hex(c.bc));
        new_event('d');
        receiving(0x05);
        ASSERT_EQ(decode(cat({header(0x05), c.bc, CHAN})).errors, "");
        bytes b = put_ssdu('a');
        ASSERT_FALSE(b.empty()) << error_letters();
        // Rows: sending complete, repeat indicator, bearer capability.
        EXPECT_EQ(hex(values(b, 2, c.want.size())), hex(c.want));
        // Read back from call control and sent: the same octets.
        decoded g = get_ssdu('A', b);
        ASSERT_EQ(g.errors, "");
        core.calls.clear();
        EXPECT_EQ(hex(sent(0x05)), hex(cat({header(0x05), c.bc, CHAN})));
    }
}

// ---------------------------------------------------------------------------
// Hong Kong

TEST_F(Hkt, FiguresParametersAndBinding) {
    figures(HKT_OPERATOR_CODE, {8, 1, 1, 1, 2, 2, 2, 0, 1, 1, 1, 1, 0, 0, 1, 0}, {0, 1, 0, 1});
    ns_build_ie_table_4(0);
    EXPECT_EQ(tab_ie[7], HKT_TAB_IE);
    EXPECT_EQ(tab_tabx[7], HKT_TAB_TABX);
}

TEST_F(Hkt, SendableMessagesRoundTrip) {
    const wire_case cases[] = {
        {0x01, NS_BRI, PROGRESS},
        {0x02, NS_BRI, cat({CHAN, PROGRESS})},
        {0x05, NS_BRI, cat({BC, CHAN, PROGRESS, H_CALLING, CALLED, H_LLC, HLC, H_UUI, {0xA1}})},
        {0x07, NS_BRI, cat({PROGRESS, H_LLC})},
        {0x0F, NS_BRI, {}},
        {0x03, NS_BRI, PROGRESS},
        {0x45, NS_BRI, CAUSE},
        {0x4D, NS_BRI, CAUSE},
        {0x5A, NS_BRI, CAUSE},
        {0x7B, NS_BRI, {0xA1}},
        {0x6E, NS_BRI, NOTIF},
        {0x75, NS_BRI, {}},
        {0x7D, NS_BRI, cat({CAUSE, STATE})},
        {0x46, NS_PRI, RESTART_ALL},
        {0x4E, NS_PRI, RESTART_ALL},
    };
    round_trips(cases);
}

TEST_F(Hkt, SentAndReceivedOnlyMessages) {
    static uint8_t id[] = "ab";
    for (uint8_t t : {0x25, 0x26}) {
        outgoing(t);
        set_ie_i(0, 0x10);
        i_call_id[0].length = 2;
        i_call_id[0].text = id;
        EXPECT_EQ(hex(sent(t)), hex(cat({header(t), {0x10, 0x02, 'a', 'b'}})));
    }
    // INFORMATION with what only this side sends.
    static uint8_t keypad[] = "12";
    outgoing(0x7B);
    set_ie_i(0, 0x2C);
    i_keypad[0].length = 2;
    i_keypad[0].text = keypad;
    set_ie_i(0, 0x38);
    i_feature_act[0] = ns_prog::absent<ns_i_feature_act>();
    i_feature_act[0].feature_identifier = 3;
    EXPECT_EQ(hex(sent(0x7B)), hex(cat({header(0x7B), {0x2C, 0x02, '1', '2'}, {0x38, 0x01, 0x03}})));
    const recv_case cases[] = {
        {0x0D, NS_BRI, cat({CHAN, PROGRESS}), 'f'},
        {0x2E, NS_BRI, CHAN, 'i'},
        {0x22, NS_BRI, CAUSE, 'j'},
        {0x2D, NS_BRI, {}, 'l'},
        {0x21, NS_BRI, CAUSE, 'm'},
        {0x7B, NS_BRI, cat({CAUSE, DISPLAY, {0x32, 0x01, 0x80}, {0x39, 0x02, 0x85, 0x02}}), 'o'},
        {0x07, NS_BRI, cat({PROGRESS, DISPLAY, H_UUI}), 'c'},
    };
    received_only(cases);
    EXPECT_EQ(i_feature_ind[0].feature_identifier, 5);
    EXPECT_EQ(i_feature_ind[0].status, 2);
}

TEST_F(Hkt, MalformedMessagesRecordTheirLetters) {
    const bytes setup = {0x08, 0x01, CR, 0x05};
    const bad_case cases[] = {
        {"USER INFORMATION: no such message", NS_BRI, cat({{0x08, 0x01, CR, 0x20}, H_UUI}), RES_FAILED, "M"},
        {"SUSPEND ACKNOWLEDGE on primary rate", NS_PRI, {0x08, 0x02, CR, 0x00, 0x2D}, RES_FAILED, "M"},
        {"signal value 0", NS_BRI, cat({setup, BC, CHAN, {0x34, 0x01, 0x00}}), RES_FAILED, "X"},
        {"signal value 64", NS_BRI, cat({setup, BC, CHAN, H_SIGNAL}), RES_DONE, ""},
        {"user-user discriminator 4", NS_BRI, cat({setup, BC, CHAN, {0x7E, 0x03, 0x04, 'h', 'i'}}), RES_FAILED, "X"},
        {"call state 17 on primary rate", NS_PRI, cat({{0x08, 0x02, CR, 0x00, 0x7D}, CAUSE, {0x14, 0x01, 0x11}}), RES_FAILED, "W"},
        {"call state 17 on basic rate", NS_BRI, cat({{0x08, 0x01, CR, 0x7D}, CAUSE, {0x14, 0x01, 0x11}}), RES_DONE, ""},
        {"cause 16 with a diagnostic", NS_BRI, cat({{0x08, 0x01, CR, 0x45}, {0x08, 0x03, 0x80, 0x90, 0x01}}), RES_FAILED, "W"},
        {"display in ALERTING", NS_BRI, cat({{0x08, 0x01, CR, 0x01}, DISPLAY}), RES_FAILED, "P"},
        {"channel of basic rate longer than 8", NS_BRI,
         cat({{0x08, 0x01, CR, 0x02}, {0x18, 0x07, 0x89, 1, 2, 3, 4, 5, 6}}), RES_FAILED, "X"},
    };
    received_as_listed(cases);
}

TEST_F(Hkt, CauseDiagnostics) {
    // A received cause 102 keeps its timer digits; cause 22 keeps its octets.
    receiving(0x45);
    EXPECT_EQ(decode(cat({header(0x45), {0x08, 0x05, 0x80, 0xE6, '3', '0', '1'}})).errors, "");
    ASSERT_EQ(i_cause[0].diagnostic_length, 3);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(i_cause[0].diagnostic_text), 3), "301");
    new_event('d');
    receiving(0x45);
    EXPECT_EQ(decode(cat({header(0x45), {0x08, 0x04, 0x80, 0x96, 0xAB, 0xCD}})).errors, "");
    EXPECT_EQ(i_cause[0].diagnostic_length, 2);
    // Cause 97 names a message type of Hong Kong's list.
    new_event('d');
    receiving(0x45);
    EXPECT_EQ(decode(cat({header(0x45), {0x08, 0x03, 0x80, 0xE1, 0x20}})).errors, "W");
    // Sent: cause 16 with its condition, cause 63 without diagnostic, and
    // cause 98, which Hong Kong's list does not hold, not at all.
    static uint8_t cond[] = "1";
    outgoing(0x45);
    set_cause(1, 0);
    i_cause[0].location = 0;
    i_cause[0].diagnostic_length = 1;
    i_cause[0].diagnostic_text = cond;
    EXPECT_EQ(hex(sent(0x45)), hex(cat({header(0x45), {0x08, 0x03, 0x80, 0x90, 0x81}})));
    outgoing(0x45);
    set_cause(3, 15);
    i_cause[0].location = 0;
    i_cause[0].diagnostic_length = 1;
    i_cause[0].diagnostic_text = cond;
    EXPECT_EQ(hex(sent(0x45)), hex(cat({header(0x45), {0x08, 0x02, 0x80, 0xBF}})));
    outgoing(0x45);
    set_cause(6, 2);
    EXPECT_EQ(encode(0x45, send_ref(0x45)).result, RES_FAILED);
    EXPECT_EQ(error_letters(), "1");
}

TEST_F(Hkt, PrimitivesWrittenAndReadBack) {
    struct pcase { uint8_t type; bytes body; uint8_t ind, req; };
    const pcase cases[] = {
        {0x01, PROGRESS, 'g', 'G'},
        {0x02, cat({CHAN, PROGRESS}), 'n', 'N'},
        {0x05, cat({BC, CHAN, PROGRESS, H_CALLING, CALLED, H_LLC, HLC, H_UUI, {0xA1}}), 'a', 'A'},
        {0x07, cat({PROGRESS, DISPLAY, H_LLC, H_UUI}), 'b', 'B'},
        {0x0D, cat({CHAN, PROGRESS}), 'o', 0},
        {0x45, cat({CAUSE, PROGRESS, DISPLAY}), 'c', 'C'},
        {0x5A, CAUSE, 'd', 'D'},
        {0x7B, cat({CAUSE, DISPLAY, {0x32, 0x01, 0x80}, {0x39, 0x02, 0x85, 0x02}, {0xA1}}), 'e', 0},
        {0x6E, NOTIF, 'z', 'Z'},
        {0x2E, CHAN, 'v', 0},
    };
    for (const pcase& c : cases) {
        SCOPED_TRACE(testing::Message() << "message 0x" << std::hex << int(c.type));
        new_event('d');
        receiving(c.type);
        decoded d = decode(cat({header(c.type), c.body}));
        ASSERT_EQ(d.errors, "");
        uint8_t r = 0;
        put_ssdu(c.ind, &r);
        ASSERT_EQ(r, RES_DONE) << error_letters();
        if (!c.req) continue;
        // Requests have lists of their own: the request written from the
        // same instances, read back and written again.
        bytes req = put_ssdu(c.req, &r);
        ASSERT_EQ(r, RES_DONE) << error_letters();
        decoded g = get_ssdu(c.req, req);
        EXPECT_EQ(g.errors, "");
        EXPECT_EQ(g.result, RES_DONE);
        EXPECT_EQ(hex(put_ssdu(c.req)), hex(req));
    }
    // No user information in Hong Kong: refused with 'a'.
    decoded m = get_ssdu('M', {0, 0, 0, 0});
    EXPECT_EQ(m.result, RES_FAILED);
    EXPECT_EQ(m.errors, "a");
}

// Layer 1 protocol 8 takes the V.120 part: its octets in the body, read
// back into the instance and sent as the message program lays them out.
TEST_F(Hkt, BearerCapabilityV120Body) {
    outgoing(0x05);
    core.calls.clear();
    set_ie_i(0, 0x04);
    ie_implicit_val_x(0, 0x04, 0);
    auto& b = i_bc[0];
    b.transfer_capability = 8;
    b.layer_1_protocol = 8;
    b.synchronous_asynchronous = 1;
    b.negotiation = 0;
    b.user_rate = 8;
    b.rate_adaption_header = 1;
    b.multiple_frame_establishment = 1;
    b.mode_of_operation = 1;
    b.lli_negotiation = 0;
    b.assignor_assignee = 1;
    b.stop_bits = 1;
    b.data_bits = 3;
    b.parity = 0;
    b.duplex_mode = 1;
    b.modem_type = 0;
    bytes body = put_ssdu('a');
    ASSERT_FALSE(body.empty()) << error_letters();
    // capability, rate, structure, layer 1 protocol; synchronous, negotiation,
    // rate, 5 skipped, header, multiple frame, mode, LLI, assignor, stop,
    // data, parity, duplex, modem; layer 2, layer 3.
    const bytes want = {8, 16, 0, 8, 1, 0, 8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 1, 1, 0, 1, 1, 3, 0, 1, 0, 0xFF, 0xFF};
    EXPECT_EQ(hex(values(body, 1, want.size())), hex(want));
    decoded g = get_ssdu('A', body);
    ASSERT_EQ(g.errors, "");
    EXPECT_EQ(i_bc[0].rate_adaption_header, 1);
    EXPECT_EQ(i_bc[0].assignor_assignee, 1);
    EXPECT_EQ(i_bc[0].data_bits, 3);
    // The SETUP: octets 5 to 5d of V.120 (in-band negotiation fixed at 1),
    // and decoded again into the same primitive body.
    const bytes v120 = {0x04, 0x07, 0x88, 0x90, 0x28, 0x48, 0x76, 0x38, 0xC0};
    EXPECT_EQ(hex(sent(0x05)), hex(cat({header(0x05), v120})));
    new_event('d');
    receiving(0x05);
    ASSERT_EQ(decode(cat({header(0x05), v120, CHAN})).errors, "");
    bytes again = put_ssdu('a');
    EXPECT_EQ(hex(values(again, 1, want.size())), hex(want));
}
