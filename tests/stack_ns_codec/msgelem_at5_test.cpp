// AT&T 5ESS element procedures at their edges: the management parameter
// list, the feature-indication items of each status type and the
// status-2 limit, the 1-254 check, and the other call reference's
// look-up that leaves the call in hand current.
#include <gtest/gtest.h>

#include "msgelem.h"

using namespace codec_test;
using namespace msgelem;

namespace {

constexpr uint8_t SHIFT6 = 0x96;

class At5Elements : public ::testing::Test {
protected:
    void SetUp() override { use_at5(); }
};

// A message from the network on its call; `escaped` types follow a 0.
decoded rx(uint8_t type, const bytes& body, bool escaped = false) {
    new_event('d');
    core.calls.clear();
    core.current = -1;
    core.ces = 1;
    add_call(internal_ref(CR, true), 10);
    bytes h = escaped ? bytes{0x08, 0x01, CR, 0x00, type} : bytes{0x08, 0x01, CR, type};
    return decode(cat({h, body}));
}

// A SETUP from the network, opening a call.
decoded setup_in(const bytes& body) {
    new_event('d');
    core.calls.clear();
    core.current = -1;
    core.ces = 0;
    return decode(cat({{0x08, 0x01, CR, 0x05}, body}));
}

decoded management(std::initializer_list<uint8_t> params) {
    bytes e = {0x7A, 0, 0x03, 0x80, 0x81, 0x81};
    e.insert(e.end(), params);
    e[1] = uint8_t(e.size() - 2);
    return rx(0xF7, cat({{SHIFT6}, e}), true);
}

decoded feature(uint8_t status, const bytes& items) {
    bytes e = {0x39, uint8_t(items.size() + 1), status};
    e.insert(e.end(), items.begin(), items.end());
    return rx(0x0F, cat({{SHIFT6}, e}));
}

} // namespace

TEST_F(At5Elements, ManagementParametersReceived) {
    struct { const char* name; decoded d; bool ok; } cases[] = {
        {"identifier 1 twice", management({0x81, 0x01, '1', 0x81, 0x01, '2'}), false},
        {"text with bit 8", management({0x81, 0x02, '1', 0xB2}), false},
        {"identifier 5 passed over after 1", management({0x81, 0x01, '1', 0x85, 0x02, 0x00, 0x00}), true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.d.errors.empty(), c.ok) << c.d.errors;
    }
    ASSERT_EQ(management({0x82, 0x02, 0x01, 0xC5}).errors, "");
    EXPECT_EQ(i_managmnt[0].param[0].value_octet, 0x01);
    EXPECT_EQ(i_managmnt[0].param[0].value, 0x45);      // bits 7-1
    EXPECT_EQ(i_managmnt[0].param[0].value_flag, 1);    // bit 8
}

TEST_F(At5Elements, ManagementParametersSent) {
    ASSERT_EQ(management({0x82, 0x02, 0x01, 0x83}).errors, "");
    auto& m = i_managmnt[0];
    ASSERT_EQ(m.parameter_count, 1);
    encoded e = send(0xF7);
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_NE(hex(e.bytes).find("82 02 01 83 "), std::string::npos) << hex(e.bytes);
    m.parameter_count = 2;
    m.param[1] = m.param[0];                         // identifiers must ascend
    EXPECT_EQ(send(0xF7).result, RES_FAILED);
}

TEST_F(At5Elements, FeatureIndicationItems) {
    struct { const char* name; uint8_t status; bytes items; bool ok; } cases[] = {
        {"status 0, lamp 5, value 7", 0, {0x05, 0x07}, true},
        {"status 0, lamp 0", 0, {0x00, 0x01}, false},
        {"status 0, value 8", 0, {0x05, 0x08}, false},
        {"status 1, value 7", 1, {0x05, 0x47}, true},
        {"status 1, bit 8 set", 1, {0x05, 0x87}, false},
        {"status 1, value 8", 1, {0x05, 0x08}, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        decoded d = feature(c.status, c.items);
        EXPECT_EQ(d.errors.empty(), c.ok) << d.errors;
    }
    ASSERT_EQ(feature(1, {0x05, 0x47}).errors, "");
    EXPECT_EQ(i_feature_ind[0].list_b[0], 2);
    EXPECT_EQ(i_feature_ind[0].list_c[0], 7);
}

// Status 2: two leading values and up to 252 items, as many as the
// element's 255 octets hold.
TEST_F(At5Elements, FeatureIndicationStatus2Fills252Items) {
    bytes items = {0x01, 0x02};
    for (int i = 0; i < 252; ++i) items.push_back(uint8_t(i));
    ASSERT_EQ(feature(2, items).errors, "");
    EXPECT_EQ(i_feature_ind[0].item_index, 251);
    EXPECT_EQ(i_feature_ind[0].list_c[251], 251);
}

TEST_F(At5Elements, ValueCheckRefuses255) {
    uint8_t octet = 0xFF, field = 0;
    direction = NS_DIR_SPDU_DEC;
    p_ie = &octet;
    p_ie_end = &octet + 1;
    EXPECT_EQ(at5_check_1_254_spdu(&field), RES_FAILED);
    octet = 254;
    EXPECT_EQ(at5_check_1_254_spdu(&field), RES_DONE);
    EXPECT_EQ(field, 254);
}

// A found call gives its connection and the call in hand stays current.
TEST_F(At5Elements, OtherCallReferenceLeavesTheCallCurrent) {
    new_event('d');
    core.calls.clear();
    core.ces = 1;
    add_call(internal_ref(CR, true), 10);
    add_call(internal_ref(3, false), 10).conn_id = 7;
    core.current = -1;
    ASSERT_EQ(decode({0x08, 0x01, CR, 0x00, 0x91, SHIFT6, 0x28, 0x03, 'a', 'b', 'c', 0x37, 0x01, 0x83}).errors, "");
    EXPECT_EQ(i_other_call_ref[0].conn_id, 7);
    EXPECT_EQ(core.current, 0);
}

// A second layer octet received is kept and sent again; without it the
// element goes out with the first one only.
TEST_F(At5Elements, LayerOctetsOfBearerAndLowLayer) {
    const bytes bc_speech = {0x04, 0x03, 0x80, 0x90, 0xA2}, chan = {0x18, 0x01, 0x89};
    struct { const char* name; bytes body; } cases[] = {
        {"packet-mode bearer with two layer octets", cat({{0x04, 0x04, 0x88, 0xC0, 0xC6, 0xE6}, chan})},
        {"packet-mode low layer with two layer octets", cat({bc_speech, chan, {0x7C, 0x04, 0x88, 0xC0, 0xC6, 0xE6}})},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(setup_in(c.body).errors, "");
        encoded e = send(0x05);
        ASSERT_EQ(e.result, RES_DONE) << error_letters();
        EXPECT_EQ(hex(e.bytes), hex(cat({{0x08, 0x01, CR, 0x05}, c.body})));
    }
}

// Transfer capability 9 needs 64 kbit/s.
TEST_F(At5Elements, LowLayerCapability9Rate) {
    const bytes bc_speech = {0x04, 0x03, 0x80, 0x90, 0xA2}, chan = {0x18, 0x01, 0x89};
    for (uint8_t rate : {0x10, 0x11}) {
        SCOPED_TRACE(int(rate));
        decoded d = setup_in(cat({bc_speech, chan, {0x7C, 0x03, 0x89, rate, 0x90}}));
        EXPECT_EQ(d.errors.empty(), rate == 0x10) << d.errors;
    }
}

