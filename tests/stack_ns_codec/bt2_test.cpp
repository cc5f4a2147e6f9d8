// BT ISDN2 tables: the variant's figures, every sendable message decoded
// from wire octets and encoded again byte for byte, the bearer
// capability's layer 2 and 3 octets, malformed messages with their error
// letters, and primitive bodies octet by octet.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "codec_env.h"
#include "stack/ns/ns_cond.h"
#include "stack/ns/ns_ie_prog.h"
#include "wire_helpers.h"

using namespace codec_test;
using namespace wire;

namespace {

class Bt2 : public ::testing::Test {
protected:
    void SetUp() override { use_bt2(); }
};

constexpr uint8_t CR = 0x05;
const bytes BC = {0x04, 0x03, 0x80, 0x90, 0xA3};              // speech, 64 kbit/s, A-law
const bytes BC_DATA = {0x04, 0x05, 0x88, 0x90, 0xA2, 0xC6, 0xE6};   // unrestricted, X.25 layers 2 and 3
const bytes CHAN = {0x18, 0x01, 0x89};                        // B1 exclusive
const bytes CAUSE = {0x08, 0x02, 0x80, 0x90};                 // normal clearing
const bytes PROGRESS = {0x1E, 0x02, 0x80, 0x88};
const bytes CALLED = {0x70, 0x04, 0x81, '1', '2', '3'};
const bytes SUB = {0x71, 0x03, 0xA0, 'x', 'y'};
const bytes HLC = {0x7D, 0x02, 0x91, 0x81};
const bytes LLC = {0x7C, 0x02, 0x88, 0x90};                   // no layer octets
const bytes STATE = {0x14, 0x01, 0x0A};
const bytes NOTIF = {0x27, 0x01, 0x81};

bytes header(uint8_t type) { return {0x08, 0x01, CR, type}; }

void receiving(uint8_t type) {
    new_event('d');
    core.calls.clear();
    core.ces = type == 0x05 ? 0 : 1;
    if (type != 0x05) add_call(internal_ref(CR, true), 10);
}

void sending(uint8_t type) {
    core.calls.clear();
    core.current = -1;
    if (type == 0x05) return;
    add_call(internal_ref(CR, false), 10);
    core.current = 0;
}

} // namespace

TEST_F(Bt2, FiguresParametersAndBinding) {
    figures_and_binding(BT2_OPERATOR_CODE, 11, {8, 1, 1, 1, 2, 2, 2, 0, 0, 0, 1, 1, 0, 0, 0, 0}, {0, 1, 0, 1});
    EXPECT_EQ(find_tabl(16, 5), RES_FAILED);          // channel 16 is not a B channel
    EXPECT_EQ(find_tabx(10, 1, 1), RES_FAILED);       // cause 26 is not accepted
}

// Received from wire octets, then sent again from what was decoded.
TEST_F(Bt2, SendableMessagesRoundTrip) {
    struct wire_case { uint8_t type; bytes body; };
    const wire_case cases[] = {
        {0x01, {}},
        {0x02, CHAN},
        {0x03, cat({CAUSE, PROGRESS})},
        {0x05, cat({BC, CHAN, PROGRESS, CALLED, SUB, LLC, HLC})},
        {0x05, cat({BC_DATA, CHAN})},
        {0x07, LLC},
        {0x0D, CHAN},
        {0x0F, {}},
        {0x45, CAUSE},
        {0x4D, CAUSE},
        {0x5A, CAUSE},
        {0x6E, NOTIF},
        {0x7B, {}},
        {0x7D, cat({CAUSE, STATE})},
    };
    std::set<uint8_t> covered;
    for (const wire_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "message 0x" << std::hex << int(c.type));
        covered.insert(c.type);
        receiving(c.type);
        bytes msg = cat({header(c.type), c.body});
        decoded d = decode(msg);
        EXPECT_EQ(d.errors, "");
        sending(c.type);
        nb_error = 0;
        encoded e = encode(c.type, internal_ref(CR, false));
        ASSERT_EQ(e.result, RES_DONE) << error_letters();
        EXPECT_EQ(hex(e.bytes), hex(msg));
    }
    // RESUME and SUSPEND are sent only: from their call identity.
    for (uint8_t type : {0x25, 0x26}) {
        covered.insert(type);
        new_event('C');
        sending(type);
        static uint8_t id[] = "ab";
        set_ie_i(0, 0x10);
        i_call_id[0] = ns_prog::absent<ns_i_call_id>();
        i_call_id[0].length = 2;
        i_call_id[0].text = id;
        encoded e = encode(type, internal_ref(CR, false));
        ASSERT_EQ(e.result, RES_DONE) << error_letters();
        EXPECT_EQ(hex(e.bytes), hex(cat({header(type), {0x10, 0x02, 'a', 'b'}})));
    }
    std::set<uint8_t> sendable;
    for (const ns_tab_spdu_row& m : BT2_TAB_SPDU) if (m.send) sendable.insert(m.type);
    EXPECT_EQ(sendable, covered);
}

TEST_F(Bt2, MalformedMessagesRecordTheirLetters) {
    struct bad { const char* name; bytes msg; uint8_t result; std::string errors; };
    const bad cases[] = {
        {"layer 2 octet without layer 3", cat({header(0x05), {0x04, 0x04, 0x88, 0x90, 0xA2, 0xC6}, CHAN}), RES_FAILED, "W"},
        {"a codeset shift", cat({header(0x45), CAUSE, {0x96}}), RES_FAILED, "P"},
        {"RESTART, a type this variant does not know", cat({header(0x46), {0x79, 0x01, 0x87}}), RES_FAILED, "M"},
        {"cause 26", cat({header(0x45), {0x08, 0x02, 0x80, 0x9A}}), RES_FAILED, "W"},
        {"SETUP without bearer capability", cat({header(0x05), CHAN}), RES_FAILED, "Q"},
    };
    for (const bad& c : cases) {
        SCOPED_TRACE(c.name);
        receiving(c.msg[3]);
        decoded d = decode(c.msg);
        EXPECT_EQ(d.errors, c.errors);
        EXPECT_EQ(d.result, c.result);
    }
}

// Layer 2 and 3 received together are kept; an outgoing bearer without
// them sends neither.
TEST_F(Bt2, BearerLayerOctets) {
    receiving(0x05);
    ASSERT_EQ(decode(cat({header(0x05), BC_DATA, CHAN})).errors, "");
    EXPECT_EQ(i_bc[0].layer_2_protocol, 6);
    EXPECT_EQ(i_bc[0].layer_3_protocol, 6);
    i_bc[0].layer_3_protocol = 0xFF;
    sending(0x05);
    encoded e = encode(0x05, internal_ref(CR, false));
    ASSERT_EQ(e.result, RES_FAILED);                 // a layer 2 without layer 3 stops the message
    i_bc[0].layer_2_protocol = 0xFF;
    nb_error = 0;
    e = encode(0x05, internal_ref(CR, false));
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(cat({header(0x05), {0x04, 0x03, 0x88, 0x90, 0xA2}, CHAN})));
}

TEST_F(Bt2, PrimitiveBodies) {
    // A received SETUP: bearer capability 13 octets, channel 3, low layer 3.
    receiving(0x05);
    ASSERT_EQ(decode(cat({header(0x05), BC, CHAN, CALLED, LLC})).errors, "");
    uint8_t r = 0;
    bytes b = put_ssdu('a', &r);
    ASSERT_EQ(r, RES_DONE) << error_letters();
    EXPECT_EQ(hex(at(b, 0, 14)), hex({0, 0, 0, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(hex(at(b, 1, 4)), hex({0, 0, 1, 1}));
    EXPECT_EQ(hex(at(b, 5, 6)), hex({0, 4, '1', '2', '3', 0}));
    EXPECT_EQ(hex(at(b, 7, 4)), hex({0, 0, 8, 0xFF}));
    // Back from call control and sent again.
    decoded g = get_ssdu('A', {0, 12, 28, 0, 0, 0, 28 + 4, 0, 0, 0, 0, 0,
                               0, 0, 0, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                               0, 0, 1, 1, 0, 4, '1', '2', '3', 0});
    ASSERT_EQ(g.result, RES_DONE) << g.errors;
    sending(0x05);
    encoded e = encode(0x05, internal_ref(CR, false));
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    // The called number's type and plan, which the body does not carry,
    // from the defaults.
    EXPECT_EQ(hex(e.bytes), hex(cat({header(0x05), BC, CHAN, {0x70, 0x04, 0x80, '1', '2', '3'}})));
    // The setup acknowledge request needs an access of function 2.
    core.function = FG_TE_NET;
    EXPECT_EQ(get_ssdu('O', {0}).errors, "a");
}
