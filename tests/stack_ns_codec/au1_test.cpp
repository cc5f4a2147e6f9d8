// Australian tables: the variant's figures, every sendable message decoded
// from wire octets and encoded again byte for byte, malformed messages with
// their error letters, the cause diagnostics, and primitive bodies octet by
// octet with the channel numbers translated.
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

class Au1 : public ::testing::Test {
protected:
    void SetUp() override { use_au1(); }
};

constexpr uint8_t CR = 0x05;
const bytes BC = {0x04, 0x03, 0x80, 0x90, 0xA3};              // speech, 64 kbit/s, A-law
const bytes CHAN = {0x18, 0x01, 0x89};                        // basic rate, B1 exclusive
// Primary rate, B channel 1: the variant takes the channel-number octet
// whole, so it travels without the extension bit.
const bytes CHAN_PRI = {0x18, 0x03, 0xA9, 0x83, 0x01};
const bytes CAUSE = {0x08, 0x02, 0x80, 0x90};                 // normal clearing
const bytes PROGRESS = {0x1E, 0x02, 0x80, 0x88};
const bytes CALLED = {0x70, 0x04, 0xA1, '1', '2', '3'};
const bytes CALLING = {0x6C, 0x04, 0x01, 0x81, '5', '5'};     // presentation allowed, screened
const bytes HLC = {0x7D, 0x02, 0x91, 0x81};
const bytes STATE = {0x14, 0x01, 0x0A};
const bytes RESTART_ALL = {0x79, 0x01, 0x87};
const bytes RESTART_ONE = {0x79, 0x01, 0x80};

bool is_restart(uint8_t t) { return t == 0x46 || t == 0x4E; }

bytes header(uint8_t type, bool global = false) {
    if (core.itf == NS_PRI) return {0x08, 0x02, uint8_t(global ? 0x00 : CR), 0x00, type};
    return {0x08, 0x01, uint8_t(global ? 0x00 : CR), type};
}

void receiving(uint8_t type) {
    new_event('d');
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

} // namespace

TEST_F(Au1, FiguresParametersAndBinding) {
    figures_and_binding(AU1_OPERATOR_CODE, 8, {8, 1, 1, 1, 2, 2, 2, 1, 1, 0, 1, 1, 0, 0, 1, 0}, {0, 0, 0, 1});
    // Every element is of codeset 0.
    for (const ns_tab_ie_row& r : AU1_TAB_IE) EXPECT_EQ(r.key >> 8, 0) << r.key;
}

// Received from wire octets, then sent again from what was decoded.
TEST_F(Au1, SendableMessagesRoundTrip) {
    struct wire { uint8_t type; uint8_t itf; bytes body; std::string letters; };
    const wire cases[] = {
        {0x01, NS_BRI, {}, ""},
        {0x02, NS_BRI, cat({CHAN, PROGRESS}), ""},
        {0x02, NS_PRI, cat({CHAN_PRI, PROGRESS}), ""},
        {0x05, NS_BRI, cat({BC, CHAN, PROGRESS, CALLING, CALLED, HLC}), ""},
        {0x07, NS_BRI, PROGRESS, ""},
        {0x0F, NS_BRI, {}, ""},
        {0x45, NS_BRI, CAUSE, ""},
        {0x4D, NS_BRI, CAUSE, ""},
        {0x5A, NS_BRI, CAUSE, ""},
        {0x7B, NS_BRI, {}, ""},
        {0x75, NS_BRI, {}, ""},
        {0x7D, NS_BRI, cat({CAUSE, STATE}), ""},
        {0x46, NS_PRI, RESTART_ALL, "J"},
        {0x4E, NS_PRI, RESTART_ALL, "J"},
    };
    std::set<uint8_t> covered;
    for (const wire& c : cases) {
        SCOPED_TRACE(testing::Message() << "message 0x" << std::hex << int(c.type) << " itf " << int(c.itf));
        covered.insert(c.type);
        core.itf = c.itf;
        receiving(c.type);
        bytes msg = cat({header(c.type, is_restart(c.type)), c.body});
        decoded d = decode(msg);
        EXPECT_EQ(d.errors, c.letters);
        sending(c.type);
        nb_error = 0;
        encoded e = encode(c.type, send_ref(c.type), c.itf == NS_PRI ? 2 : 1);
        ASSERT_EQ(e.result, RES_DONE) << error_letters();
        EXPECT_EQ(hex(e.bytes), hex(msg));
    }
    std::set<uint8_t> sendable;
    for (const ns_tab_spdu_row& m : AU1_TAB_SPDU) if (m.send) sendable.insert(m.type);
    EXPECT_EQ(sendable, covered);
}

// Elements only this side sends: the keypad and a channel in ALERTING.
TEST_F(Au1, SentOnlyElements) {
    static uint8_t digits[] = "12";
    new_event('C');
    sending(0x7B);
    set_ie_i(0, 0x2C);
    i_keypad[0] = ns_prog::absent<ns_i_keypad>();
    i_keypad[0].length = 2;
    i_keypad[0].text = digits;
    encoded e = encode(0x7B, send_ref(0x7B));
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(cat({header(0x7B), {0x2C, 0x02, '1', '2'}})));

    new_event('C');
    sending(0x01);
    ASSERT_EQ(decode(cat({header(0x02), CHAN})).result, RES_FAILED);   // no call to receive on: only the channel kept
    new_event('C');
    sending(0x01);
    set_ie_i(0, 0x18);
    i_chan_id[0] = ns_prog::absent<ns_i_chan_id>();
    i_chan_id[0].interface_identifier_present = 0;
    i_chan_id[0].interface_type = 0;
    i_chan_id[0].preferred_exclusive = 1;
    i_chan_id[0].d_channel_indicator = 0;
    i_chan_id[0].channel_selection = 2;
    e = encode(0x01, send_ref(0x01));
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(cat({header(0x01), {0x18, 0x01, 0x8A}})));
}

TEST_F(Au1, MalformedMessagesRecordTheirLetters) {
    struct bad { const char* name; bytes msg; uint8_t result; std::string errors; };
    const bad cases[] = {
        {"FACILITY, a type this variant does not know", cat({header(0x62), {0x1C, 0x01, 0x91}}), RES_FAILED, "M"},
        {"SETUP without bearer capability", cat({header(0x05), CHAN}), RES_FAILED, "Q"},
        {"cause 16 with a diagnostic", cat({header(0x45), {0x08, 0x03, 0x80, 0x90, 0x01}}), RES_FAILED, "W"},
        {"cause 82 with a diagnostic", cat({header(0x45), {0x08, 0x03, 0x80, 0xD2, 0x01}}), RES_DONE, ""},
        {"STATUS ENQUIRY", header(0x75), RES_DONE, ""},
        // The acknowledgement's channel is left to the restart procedure.
        {"RESTART ACKNOWLEDGE naming a channel on primary rate", cat({{0x08, 0x01, 0x00, 0x4E}, CHAN_PRI, RESTART_ONE}),
         RES_FAILED, "JP"},
        {"channel 31 on primary rate", cat({header(0x02), {0x18, 0x03, 0xA9, 0x83, 0x1F}}), RES_FAILED, "X"},
    };
    for (const bad& c : cases) {
        SCOPED_TRACE(c.name);
        core.itf = std::string(c.name).find("primary") != std::string::npos ? NS_PRI : NS_BRI;
        bytes msg = c.msg;
        if (core.itf == NS_PRI) msg = cat({header(msg[3], msg[2] == 0), bytes(msg.begin() + 4, msg.end())});
        receiving(msg[core.itf == NS_PRI ? 4 : 3]);
        decoded d = decode(msg);
        EXPECT_EQ(d.errors, c.errors);
        EXPECT_EQ(d.result, c.result);
    }
}

// ---------------------------------------------------------------------------
// Primitives


// Call control counts time slots: the network's B channel 16 is its 17,
// and back.
TEST_F(Au1, PrimaryRateChannelNumbersTranslated) {
    core.itf = NS_PRI;
    receiving(0x02);
    ASSERT_EQ(decode(cat({header(0x02), {0x18, 0x03, 0xA9, 0x83, 0x10}})).errors, "");
    EXPECT_EQ(core.calls[0].wb[20], 16);        // the call keeps the network's number
    uint8_t r = 0;
    bytes b = put_ssdu('n', &r);
    ASSERT_EQ(r, RES_DONE) << error_letters();
    // Channel: chain, interface type 1, exclusive, D-channel 0, selection 1, slot 17.
    EXPECT_EQ(hex(at(b, 0, 6)), hex({0, 1, 1, 0, 1, 17}));

    struct slot { uint8_t from_cc; uint8_t result; uint8_t wire; };
    for (const slot& s : {slot{17, RES_DONE, 16}, slot{15, RES_DONE, 15}, slot{31, RES_DONE, 30},
                          slot{0, RES_FAILED, 0}, slot{32, RES_FAILED, 0}}) {
        SCOPED_TRACE(int(s.from_cc));
        decoded g = get_ssdu('N', {4, 0, 0, 0, 0, 1, 1, 0, 1, s.from_cc});
        ASSERT_EQ(g.result, s.result) << g.errors;
        if (s.result != RES_DONE) { EXPECT_EQ(g.errors, "b"); continue; }
        sending(0x02);
        encoded e = encode(0x02, send_ref(0x02), 2);
        ASSERT_EQ(e.result, RES_DONE) << error_letters();
        EXPECT_EQ(hex(e.bytes), hex(cat({header(0x02), {0x18, 0x03, 0xA9, 0x83, s.wire}})));
    }
    // The primary-rate form on a basic-rate access is refused.
    core.itf = NS_BRI;
    EXPECT_EQ(get_ssdu('N', {4, 0, 0, 0, 0, 1, 1, 0, 1, 3}).result, RES_FAILED);
}

TEST_F(Au1, PrimitiveBodies) {
    // 'T' and 'Q' carry no offsets; 'Y' needs its restart indicator.
    EXPECT_EQ(get_ssdu('T', {}).result, RES_DONE);
    EXPECT_EQ(get_ssdu('Q', {}).result, RES_DONE);
    decoded y = get_ssdu('Y', {0, 0, 0, 0});
    EXPECT_EQ(y.result, RES_FAILED);
    EXPECT_FALSE(y.errors.empty());
    EXPECT_EQ(get_ssdu('Y', {0, 0, 4, 0, 0, 7}).result, RES_DONE);

    // A received SETUP with V.120 rate adaption: 28 value octets whatever
    // the layer 1 protocol; the bearer capability always 13.
    const bytes llc = {0x7C, 0x08, 0x08, 0x80, 0x90, 0x28, 0x08, 0x22, 0x00, 0xC0};
    core.ces = 0;
    receiving(0x05);
    ASSERT_EQ(decode(cat({header(0x05), BC, CHAN, llc})).errors, "");
    uint8_t r = 0;
    bytes b = put_ssdu('a', &r);
    ASSERT_EQ(r, RES_DONE) << error_letters();
    EXPECT_EQ(hex(at(b, 0, 14)), hex({0, 0, 0, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    bytes l = at(b, 8, 29);
    EXPECT_EQ(hex(bytes(l.begin(), l.begin() + 7)), hex({0, 0, 8, 0, 0, 16, 8}));
    EXPECT_EQ(l[7], 0);      // synchronous
    EXPECT_EQ(l[9], 8);      // user rate
    EXPECT_EQ(l[16], 1);     // multiple frame establishment, after 5 spare
    // Back from call control and sent as it came.
    decoded g = get_ssdu('A', b);
    ASSERT_EQ(g.result, RES_DONE) << g.errors;
    sending(0x05);
    encoded e = encode(0x05, send_ref(0x05));
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(cat({header(0x05), BC, CHAN, llc})));
}

// Cause 82 keeps its diagnostic on receipt; sent, it goes without.
TEST_F(Au1, CauseDiagnostics) {
    receiving(0x45);
    ASSERT_EQ(decode(cat({header(0x45), {0x08, 0x03, 0x80, 0xD2, 0x05}})).errors, "");
    EXPECT_EQ(i_cause[0].diagnostic_length, 1);
    sending(0x45);
    nb_error = 0;
    encoded e = encode(0x45, send_ref(0x45));
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(cat({header(0x45), {0x08, 0x02, 0x80, 0xD2}})));
    // Cause 96 keeps it both ways.
    receiving(0x45);
    ASSERT_EQ(decode(cat({header(0x45), {0x08, 0x03, 0x80, 0xE0, 0x05}})).errors, "");
    sending(0x45);
    e = encode(0x45, send_ref(0x45));
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(cat({header(0x45), {0x08, 0x03, 0x80, 0xE0, 0x05}})));
}
