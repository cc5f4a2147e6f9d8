// BT ISDN2 element procedures and defaults: the bearer's layer 2 and 3
// octets sent only together, the low layer's octet 5 on receipt, and the
// defaults a missing mandatory element to be sent takes.
#include <gtest/gtest.h>

#include "msgelem.h"

using namespace codec_test;
using namespace msgelem;

namespace {

constexpr uint8_t PD = 0x08;
const bytes BC_DATA = {0x04, 0x05, 0x88, 0x90, 0xA2, 0xC6, 0xE6};   // X.25 layers 2 and 3
const bytes CHAN = {0x18, 0x01, 0x89};

class Bt2Elements : public ::testing::Test {
protected:
    void SetUp() override { use_bt2(); }
};

} // namespace

// A layer 3 protocol without layer 2 sends neither octet, and the element
// is accepted.
TEST_F(Bt2Elements, BearerLayer3AloneNotSent) {
    ASSERT_EQ(receive(PD, 0x05, cat({BC_DATA, CHAN})).errors, "");
    i_bc[0].layer_2_protocol = 0xFF;
    encoded e = send(0x05);
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(cat({header(PD, 0x05, NS_BRI), {0x04, 0x03, 0x88, 0x90, 0xA2}, CHAN})));
}

TEST_F(Bt2Elements, LowLayerOctet5Received) {
    ASSERT_EQ(receive(PD, 0x05, cat({BC_DATA, CHAN, {0x7C, 0x03, 0x88, 0x90, 0xA2}})).errors, "");
    EXPECT_EQ(i_llc[0].layer_1_protocol, 2);
}

// Mandatory elements call control left out are sent from the primitive
// defaults.
TEST_F(Bt2Elements, MissingMandatoryElementsSentFromTheirDefaults) {
    struct { uint8_t type; bytes body; } cases[] = {
        {0x45, {0x08, 0x02, 0x80, 0x90}},             // location 0, #16
        {0x03, {0x1E, 0x02, 0x80, 0x83}},             // description 3
        {0x05, {0x04, 0x02, 0x90, 0x90}},             // 3.1 kHz audio
    };
    for (auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        sending_event();
        encoded e = send(c.type);
        ASSERT_EQ(e.result, RES_DONE) << error_letters();
        EXPECT_NE(hex(e.bytes).find(hex(c.body)), std::string::npos) << hex(e.bytes);
    }
}
