// Malformed and unexpected messages: each records the error letters the
// variant gives, in order, and never stops the process.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "codec_env.h"

using namespace codec_test;

namespace {

using bytes = std::vector<uint8_t>;

bytes cat(std::initializer_list<bytes> parts) {
    bytes out;
    for (const bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

bytes repeat(const bytes& b, int n) {
    bytes out;
    for (int i = 0; i < n; ++i) out.insert(out.end(), b.begin(), b.end());
    return out;
}

// Our call 5 (the network answers with the flag set) and a call it offered.
const uint32_t OUR5 = internal_ref(5, false);
const uint32_t NET5 = internal_ref(5, true);

const bytes BC = {0x04, 0x03, 0x80, 0x90, 0xA3};
const bytes CHAN = {0x18, 0x01, 0x89};
const bytes CAUSE = {0x08, 0x02, 0x80, 0x90};
const bytes PROGRESS = {0x1E, 0x02, 0x82, 0x88};
const bytes DISPLAY = {0x28, 0x02, 'h', 'i'};

struct mcase {
    const char* name;
    bytes       msg;
    std::function<void()> setup;
    uint8_t     result;
    std::string errors;
};

void our_call(uint8_t state) { add_call(OUR5, state); }
void broadcast() { core.ces = 0; }
void call10_on_broadcast() { our_call(10); broadcast(); }

std::vector<mcase> cases() {
    const bytes disc = {0x08, 0x01, 0x85, 0x45};
    const bytes setup = {0x08, 0x01, 0x05, 0x05};
    auto call10 = [] { our_call(10); };
    return {
        {"message shorter than its header", {0x08, 0x01, 0x85}, call10, RES_FAILED, "O"},
        {"call reference longer than the access admits", {0x08, 0x04, 0x01, 0x02, 0x03, 0x04, 0x45}, call10, RES_FAILED, "A"},
        {"spare bits in the call reference length", {0x08, 0x11, 0x85, 0x45, 0x08, 0x02, 0x80, 0x90}, call10, RES_FAILED, "B"},
        {"dummy call reference where the access admits none", {0x08, 0x00, 0x7D, 0x08, 0x02, 0x80, 0x90}, [] {}, RES_FAILED, "A"},
        {"global call reference on a call message", {0x08, 0x01, 0x80, 0x45, 0x08, 0x02, 0x80, 0x90}, call10, RES_FAILED, "JC"},
        {"SETUP with the call reference flag set", cat({{0x08, 0x01, 0x85, 0x05}, BC, CHAN}), broadcast, RES_FAILED, "F"},
        {"SETUP for a call reference in use", cat({setup, BC, CHAN}), [] { broadcast(); add_call(NET5, 7); }, RES_FAILED, "D"},
        {"SETUP on the point-to-point link of a multipoint access", cat({setup, BC, CHAN}), [] {}, RES_FAILED, "2"},
        {"DISCONNECT for no call", cat({disc, CAUSE}), [] {}, RES_FAILED, "C"},
        {"STATUS for no call", cat({{0x08, 0x01, 0x85, 0x7D}, CAUSE, {0x14, 0x01, 0x0A}}), [] {}, RES_FAILED, "E"},
        {"STATUS with the global call reference needs no call", cat({{0x08, 0x01, 0x80, 0x7D}, CAUSE, {0x14, 0x01, 0x00}}),
         [] {}, RES_FAILED, "J"},
        {"CONNECT on the broadcast link", {0x08, 0x01, 0x85, 0x07}, [] { call10_on_broadcast(); }, RES_FAILED, "2"},
        {"unknown message type", {0x08, 0x01, 0x85, 0x99}, call10, RES_FAILED, "M"},
        {"RESUME is never received", {0x08, 0x01, 0x85, 0x26}, call10, RES_FAILED, "M"},
        {"SETUP without bearer capability", cat({setup, CHAN}), broadcast, RES_FAILED, "Q"},
        {"SETUP with channel identification before bearer capability", cat({setup, CHAN, BC}), broadcast, RES_FAILED, "Q"},
        {"received SETUP without channel identification", cat({setup, BC}), broadcast, RES_FAILED, "Q"},
        {"bearer capability of total length 24", cat({setup, {0x04, 0x16}, bytes(22, 0x80), CHAN}), broadcast, RES_FAILED, "T"},
        {"bearer capability of total length 23 passes the length test",
         cat({setup, {0x04, 0x15}, {0x80, 0x90, 0xA3}, bytes(18, 0x80), CHAN}), broadcast, RES_FAILED, "W"},
        {"cause of total length 3", cat({disc, {0x08, 0x01, 0x80}}), call10, RES_FAILED, "S"},
        {"mandatory element running past the message end", cat({disc, {0x08, 0x05, 0x80, 0x90}}), call10, RES_FAILED, "T"},
        {"length octet past the message end", cat({disc, CAUSE, {0x1E}}), call10, RES_FAILED, "U"},
        {"optional element too long", cat({disc, CAUSE, {0x28, 0x2C}, bytes(44, 'a')}), call10, RES_FAILED, "U"},
        {"unknown element, comprehension required", cat({disc, CAUSE, {0x01, 0x01, 0x00}}), call10, RES_FAILED, "Q"},
        {"unknown element", cat({disc, CAUSE, {0x7F, 0x01, 0x00}}), call10, RES_FAILED, "P"},
        {"progress indicator after the display", cat({{0x08, 0x01, 0x85, 0x01}, DISPLAY, PROGRESS}), call10, RES_FAILED, "5"},
        {"five causes", cat({disc, repeat(CAUSE, 5)}), call10, RES_FAILED, "R"},
        {"six channel identifications", cat({{0x08, 0x01, 0x85, 0x07}, repeat(CHAN, 6)}), call10, RES_FAILED, "R"},
        {"unknown single-octet element", cat({disc, CAUSE, {0xC5}}), call10, RES_FAILED, "V"},  // once, not per codeset pass
        {"repeat indicator is not an ETSI element", cat({disc, CAUSE, {0xD2}}), call10, RES_FAILED, "P"},
        {"zero-length element counts as absent", cat({disc, CAUSE, {0x1E, 0x00}}), call10, RES_DONE, ""},
        {"packet-mode bearer at 64 kbit/s", cat({setup, {0x04, 0x02, 0x88, 0xD0}, CHAN}), broadcast, RES_FAILED, "W"},
        {"progress location not admitted", cat({disc, CAUSE, {0x1E, 0x02, 0x86, 0x88}}), call10, RES_FAILED, "X"},
        {"CALL PROCEEDING in state 1 without channel", {0x08, 0x01, 0x85, 0x02}, [] { our_call(1); }, RES_FAILED, "Q"},
        {"CALL PROCEEDING in state 3 without channel", {0x08, 0x01, 0x85, 0x02}, [] { our_call(3); }, RES_DONE, ""},
        {"keypad in a received INFORMATION", {0x08, 0x01, 0x85, 0x7B, 0x2C, 0x01, '1'}, call10, RES_FAILED, "P"},
        {"first RELEASE without cause", {0x08, 0x01, 0x85, 0x4D}, call10, RES_FAILED, "Q"},
        {"RELEASE without cause after DISCONNECT", {0x08, 0x01, 0x85, 0x4D}, [] { our_call(11); }, RES_DONE, ""},
        {"RESTART of one interface naming a channel", {0x08, 0x01, 0x00, 0x46, 0x18, 0x01, 0x89, 0x79, 0x01, 0x87},
         [] {}, RES_FAILED, "JW"},
        {"RESTART of channels without channel identification", {0x08, 0x01, 0x00, 0x46, 0x79, 0x01, 0x80},
         [] {}, RES_FAILED, "JQ"},
        {"cause class 3 value 4", cat({disc, {0x08, 0x02, 0x80, 0xB4}}), call10, RES_FAILED, "W"},
        {"cause 31 with a diagnostic", cat({disc, {0x08, 0x03, 0x80, 0x9F, 0x01}}), call10, RES_FAILED, "W"},
        {"call state 5", {0x08, 0x01, 0x85, 0x7D, 0x08, 0x02, 0x80, 0x90, 0x14, 0x01, 0x05}, call10, RES_FAILED, "W"},
        {"high layer telephony with unrestricted digital bearer",
         cat({setup, {0x04, 0x02, 0x88, 0x90}, CHAN, {0x7D, 0x02, 0x91, 0x81}}), broadcast, RES_FAILED, "X"},
        {"user-user IA5 text with bit 8 set", cat({{0x08, 0x01, 0x85, 0x01}, {0x7E, 0x03, 0x04, 'a', 0xC1}}), call10,
         RES_FAILED, "X"},
        {"facility with another protocol profile", cat({disc, CAUSE, {0x1C, 0x03, 0x92, 0xA4, 0x00}}), call10, RES_FAILED, "X"},
        {"date/time with seconds", cat({{0x08, 0x01, 0x85, 0x07}, {0x29, 0x06, 1, 2, 3, 4, 5, 6}}), call10, RES_FAILED, "X"},
    };
}

class Malformed : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { use_ets(); }
};

} // namespace

TEST_P(Malformed, RecordsTheVariantsErrors) {
    const mcase c = cases()[GetParam()];
    SCOPED_TRACE(c.name);
    new_event('d');
    c.setup();
    decoded d;
    ASSERT_NO_THROW(d = decode(c.msg));
    EXPECT_EQ(d.errors, c.errors) << hex(c.msg);
    EXPECT_EQ(d.result, c.result);
    // Every record was reported to management.
    EXPECT_EQ(core.reports.size(), c.errors.size());
}

INSTANTIATE_TEST_SUITE_P(EtsiCases, Malformed, ::testing::Range(0, int(cases().size())));

TEST(MalformedDetails, ValuesDiagnosticsAndReports) {
    use_ets();
    use_ets();
    core.ces = 0;
    decoded d = decode({0x08, 0x01, 0x05, 0x05, 0x18, 0x01, 0x89});
    ASSERT_EQ(d.errors, "Q");
    EXPECT_EQ(error_stack[0].value, 0x04);
    EXPECT_EQ(error_stack[0].diagnostic, 0);
    EXPECT_EQ(error_stack[0].severity, 'F');
    ASSERT_EQ(core.reports.size(), 1u);
    const std::vector<uint8_t>& r = core.reports[0].data;
    ASSERT_EQ(r.size(), 24u);
    EXPECT_EQ(core.reports[0].code, '?');
    EXPECT_EQ(r[0], 'S');
    EXPECT_EQ(r[1], 'r');
    EXPECT_EQ(r[2], 'Q');
    EXPECT_EQ(r[3], 64);      // TEI
    EXPECT_EQ(r[4], 0x08);    // protocol discriminator
    EXPECT_EQ(r[15], 0x05);   // message type
    EXPECT_EQ(r[17], 0xFF);   // no primitive
    EXPECT_EQ(r[21], 0x04);   // value

    // Call-reference length out of range: the type is read where it would stand.
    use_ets();
    d = decode({0x08, 0x04, 0x01, 0x02, 0x03, 0x04, 0x45});
    EXPECT_EQ(spdu_id, 0x02);

    // RELEASE COMPLETE for no call ends as event 's'.
    use_ets();
    d = decode({0x08, 0x01, 0x85, 0x5A});
    EXPECT_EQ(d.errors, "C");
    EXPECT_EQ(event_id_ns, 's');

    // Five causes: four decoded, the fifth refused.
    use_ets();
    add_call(OUR5, 10);
    d = decode(cat({{0x08, 0x01, 0x85, 0x45}, repeat(CAUSE, 5)}));
    EXPECT_EQ(nb_ie_i(0, 0x08), 4);
    EXPECT_EQ(event_id_ns, 'q');

    // Out of sequence: not decoded, decoding goes on.
    use_ets();
    add_call(OUR5, 10);
    d = decode(cat({{0x08, 0x01, 0x85, 0x01}, DISPLAY, PROGRESS, {0x7E, 0x02, 0x04, 'x'}}));
    EXPECT_EQ(d.errors, "5");
    EXPECT_EQ(error_stack[0].value, 0x1E);
    EXPECT_EQ(nb_ie_i(0, 0x1E), 0);
    EXPECT_EQ(nb_ie_i(0, 0x28), 1);
    EXPECT_EQ(nb_ie_i(0, 0x7E), 1);

    // Twenty-five errors: the count stops at 19, the last record is kept at 19.
    use_ets();
    add_call(OUR5, 10);
    bytes many = cat({{0x08, 0x01, 0x85, 0x45}, CAUSE});
    for (int i = 0; i < 25; ++i) many.insert(many.end(), {uint8_t(0x40 + i), 0x01, 0x00});
    d = decode(many);
    EXPECT_EQ(nb_error, 19);
    EXPECT_EQ(error_stack[19].code, 'P');
    EXPECT_EQ(error_stack[19].value, 0x40 + 24);
}

TEST(MalformedDetails, SeveritiesOfOtherVariantsApply) {
    use_ets();
    new_event('d');
    // The same message under the AT&T 5ESS severities: 'J' is ignored.
    p_tab_error = AT5_TABLE_ERROR;
    EXPECT_EQ(error_set('J', 0, 0), 'N');
    EXPECT_EQ(nb_error, 0);
    EXPECT_TRUE(core.reports.empty());
    p_tab_error = BT2_TABLE_ERROR;
    EXPECT_EQ(error_set('J', 0, 0), 'F');
    EXPECT_EQ(nb_error, 1);
    EXPECT_THROW(error_set('!', 0, 0), trapped);
}

TEST(ReceivedOnly, MessagesAndElementsOnlyTheNetworkSends) {
    struct rcase { bytes msg; char event; std::vector<std::pair<uint8_t, uint8_t>> present; };
    const rcase rc[] = {
        {cat({{0x08, 0x01, 0x85, 0x07}, CHAN, DISPLAY, {0x29, 0x05, 0x5A, 0x0C, 0x13, 0x0A, 0x1E},
              {0x96, 0x1A, 0x05, 0x41, 0x08, 0x85, '1', '2'}}),
         'c', {{0, 0x18}, {0, 0x28}, {0, 0x29}, {6, 0x1A}}},
        {cat({{0x08, 0x01, 0x85, 0x0F}, CHAN, DISPLAY}), 'd', {{0, 0x18}, {0, 0x28}}},
        {cat({{0x08, 0x01, 0x85, 0x2E}, CHAN, DISPLAY}), 'i', {{0, 0x18}, {0, 0x28}}},
        {cat({{0x08, 0x01, 0x85, 0x22}, CAUSE, DISPLAY}), 'j', {{0, 0x08}, {0, 0x28}}},
        {cat({{0x08, 0x01, 0x85, 0x2D}, DISPLAY}), 'l', {{0, 0x28}}},
        {cat({{0x08, 0x01, 0x85, 0x21}, CAUSE}), 'm', {{0, 0x08}}},
        {cat({{0x08, 0x01, 0x85, 0x79}, CAUSE, {0xB0}}), 'w', {{0, 0x08}, {15, 0x30}}},
        {cat({{0x08, 0x01, 0x85, 0x03}, PROGRESS, {0x7E, 0x02, 0x04, 'x'}}), '*', {{0, 0x1E}, {0, 0x7E}}},
        {cat({{0x08, 0x01, 0x85, 0x45}, CAUSE, {0x96, 0x1A, 0x03, 0x41, 0x08, 0x85}}), 'q', {{0, 0x08}, {6, 0x1A}}},
    };
    for (const rcase& c : rc) {
        SCOPED_TRACE(hex(c.msg));
        use_ets();
        new_event('d');
        add_call(OUR5, 10);
        decoded d = decode(c.msg);
        EXPECT_EQ(d.errors, "");
        EXPECT_EQ(d.result, RES_DONE);
        EXPECT_EQ(event_id_ns, uint8_t(c.event));
        for (auto [cs, id] : c.present) EXPECT_EQ(is_ie_i(cs, id), 6) << int(cs) << "/" << int(id);
    }
    // Values of the CONNECT above.
    use_ets();
    new_event('d');
    add_call(OUR5, 10);
    decode(rc[0].msg);
    EXPECT_EQ(i_date_time[0].year, 0x5A);
    EXPECT_EQ(i_date_time[0].minute, 0x1E);
    EXPECT_EQ(i_display[0].length, 2);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(i_display[0].text)), "hi");
    EXPECT_EQ(i_advice_charge[0].coding_standard, 2);
    EXPECT_EQ(i_advice_charge[0].charging_type, 1);
    EXPECT_EQ(i_advice_charge[0].charging_period, 8);
    EXPECT_EQ(i_advice_charge[0].period_multiplier, 5);
    EXPECT_EQ(i_advice_charge[0].amount_length, 2);
}

TEST(ReceivedOnly, CauseDiagnostics) {
    struct dcase { bytes cause; uint8_t result; std::string text; };
    const dcase dc[] = {
        {{0x08, 0x05, 0x80, 0xE6, '3', '0', '3'}, RES_DONE, "303"},     // 102, timer 303
        {{0x08, 0x03, 0x80, 0x90, 0x81}, RES_DONE, "\x01"},             // 16, condition 1
        {{0x08, 0x03, 0x80, 0xE0, 0x70}, RES_DONE, "\x70"},             // 96, names called party number
        {{0x08, 0x03, 0x80, 0xE0, 0x5F}, RES_FAILED, ""},               // 96, an element ETSI does not know
        {{0x08, 0x03, 0x80, 0xE1, 0x05}, RES_DONE, "\x05"},             // 97, message type SETUP
    };
    for (const dcase& c : dc) {
        SCOPED_TRACE(hex(c.cause));
        use_ets();
        new_event('d');
        add_call(OUR5, 10);
        decoded d = decode(cat({{0x08, 0x01, 0x85, 0x45}, c.cause}));
        EXPECT_EQ(d.result, c.result) << d.errors;
        if (c.result == RES_DONE) {
            ASSERT_EQ(i_cause[0].diagnostic_length, c.text.size());
            EXPECT_EQ(std::string(reinterpret_cast<char*>(i_cause[0].diagnostic_text), c.text.size()), c.text);
        }
    }
}

TEST(ReceivedOnly, FacilityReturnResultAndInvoke) {
    use_ets();
    new_event('d');
    add_call(OUR5, 10);
    // Return result holding its invoke identifier only.
    decoded d = decode(cat({{0x08, 0x01, 0x85, 0x62}, {0x1C, 0x06, 0x91, 0xA2, 0x03, 0x02, 0x01, 0x07}}));
    EXPECT_EQ(d.errors, "");
    EXPECT_EQ(i_facility[0].component_type, 2);
    EXPECT_EQ(i_facility[0].invoke_identifier_length, 2);
    EXPECT_EQ(i_facility[0].invoke_identifier[0], 0x07);
    EXPECT_EQ(i_facility[0].invoke_identifier[1], 0);
    // Component length one short of what follows.
    new_event('d');
    d = decode(cat({{0x08, 0x01, 0x85, 0x62}, {0x1C, 0x06, 0x91, 0xA2, 0x02, 0x02, 0x01, 0x07}}));
    EXPECT_EQ(d.errors, "W");
}

TEST(MalformedDetails, DummyCallReferenceWhereTheAccessAdmitsIt) {
    // A parameter block like ETSI's but admitting call references of
    // length 0 on basic rate: the dummy reference is recorded ('6', fatal
    // under the ETSI severities) with the message type as value.
    use_ets();
    uint8_t param[NS_SPDU_PARAM_SIZE];
    std::memcpy(param, ETS_SPDU_PARAM, sizeof param);
    param[2] = 0;
    p_tab_spdu_param = param;
    new_event('d');
    decoded d = decode({0x08, 0x00, 0x7D, 0x08, 0x02, 0x80, 0x90, 0x14, 0x01, 0x00});
    EXPECT_EQ(d.errors, "6");
    EXPECT_EQ(error_stack[0].value, 0x7D);
    EXPECT_EQ(spdu_id, 0x7D);
    p_tab_spdu_param = ETS_SPDU_PARAM;
}
