// VN3 and VN6 element procedures at their edges: the facility coding's
// separators and codes, the VN3 low layer's rate adaption and modem types,
// the cause diagnostic of STATUS, the channel's interface type when sent,
// the user-user discriminator and the bearer/teleservice pairs.
#include <gtest/gtest.h>

#include "msgelem.h"

using namespace codec_test;
using namespace msgelem;

namespace {

constexpr uint8_t PD = 0x08;
const bytes CAUSE16 = {0x08, 0x02, 0x80, 0x90};
const bytes BC_SPEECH = {0x04, 0x03, 0x80, 0x90, 0xA3};
const bytes CHAN = {0x18, 0x01, 0x89};
const bytes STATE = {0x14, 0x01, 0x0A};
const bytes CALLED = {0x70, 0x04, 0x80, '1', '2', '3'};
const bytes PROGRESS = {0x1E, 0x02, 0x82, 0x88};

class FrenchElements : public ::testing::Test {
protected:
    void SetUp() override { use_vn3(); }
};

struct fac_edge { const char* name; uint8_t type; bytes spec; bool ok; uint8_t state; };

// The facility specification after the zero network-identification octet.
decoded facility(uint8_t type, const bytes& spec) {
    bytes el = cat({{0x20, uint8_t(spec.size() + 1), 0x00}, spec});
    return receive(PD, type, type == 0x45 || type == 0x4D ? cat({CAUSE16, el}) : el);
}

} // namespace

TEST_F(FrenchElements, FacilitySeparatorsAndCodesReceived) {
    const fac_edge cases[] = {
        {"21 then hash in INFORMATION: 21 is no INFORMATION code", 0x7B, {'2', '1', '#'}, false, 0},
        {"29 then star, nothing after it", 0x7B, {'2', '9', '*'}, true, 'A'},
        {"28 then star: no parameter form", 0x7B, {'2', '8', '*'}, false, 0},
        {"22 then star, nothing after it", 0x7B, {'2', '2', '*'}, false, 0},
        {"29 then a letter where the hash belongs", 0x7B, {'2', '9', 'X'}, false, 0},
        {"second octet a letter that would make 29", 0x7B, {'1', 'C', '#'}, false, 0},
        {"a letter among the digits of 21", 0x02, {'2', '1', '*', '1', '2', 'a', '4', '#'}, false, 0},
        {"digits of 21 ending the element", 0x02, {'2', '1', '*', '1', '2', '3', '4', '#'}, true, 'T'},
        {"29 with an octet after its hash", 0x7B, {'2', '9', '#', '5'}, false, 0},
    };
    for (const fac_edge& c : cases) {
        SCOPED_TRACE(c.name);
        decoded d = facility(c.type, c.spec);
        EXPECT_EQ(d.errors.empty(), c.ok) << d.errors;
        if (c.ok) { EXPECT_EQ(i_spf_fac[0].network_identification_plan, c.state); }
    }
}

namespace {

// A low layer compatibility whose octet 5 names `proto`, with the four
// rate-adaption octets (the last one duplex and `modem`) and layers 2, 3.
bytes llc(uint8_t proto, uint8_t modem, bool layers = true) {
    bytes el = {0x7C, 0, 0x88, 0x90, uint8_t(0x20 | proto), 0x03, 0x20, 0x38, uint8_t(0xC0 | modem)};
    if (layers) el.insert(el.end(), {0xC2, 0xE6});
    el[1] = uint8_t(el.size() - 2);
    return el;
}

} // namespace

// Modem types 16 to 28 are VN3's own (taken, not kept); other types below
// 48 are refused; from 48 on the type is kept. Bit 7 is the duplex mode.
TEST_F(FrenchElements, ModemTypesAtTheirEdges) {
    struct { uint8_t modem; bool ok; uint8_t kept; } cases[] = {
        {15, false, 0}, {16, true, 0xFF}, {20, true, 0xFF}, {28, true, 0xFF}, {29, false, 0},
        {47, false, 0}, {48, true, 48},   {50, true, 50},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(int(c.modem));
        decoded d = receive(PD, 0x05, cat({BC_SPEECH, CHAN, llc(1, c.modem)}));
        EXPECT_EQ(d.errors.empty(), c.ok) << d.errors;
        if (c.ok) { EXPECT_EQ(i_llc[0].modem_type, c.kept); }
    }
}

// Protocols 1 and 7 take the V.110 octets and 8 the V.120 ones before the
// layer 2 and 3 octets; sent, 1 and 8 carry no layer 2 or 3 octets, 7 does.
TEST_F(FrenchElements, LowLayerRateAdaptionByProtocol) {
    struct { uint8_t proto; bool layers_sent; } cases[] = {{1, false}, {7, true}, {8, false}};
    for (auto& c : cases) {
        SCOPED_TRACE(int(c.proto));
        decoded d = receive(PD, 0x07, llc(c.proto, 20));
        ASSERT_EQ(d.errors, "");
        EXPECT_EQ(i_llc[0].layer_2_protocol, 2);
        EXPECT_EQ(i_llc[0].layer_3_protocol, 6);
        encoded e = send(0x07);
        ASSERT_EQ(e.result, RES_DONE) << error_letters() << int(error_stack[0].diagnostic);
        const bytes& b = e.bytes;
        const bool layers = b.size() > 2 && b[b.size() - 2] == 0xC2 && b.back() == 0xE6;
        EXPECT_EQ(layers, c.layers_sent) << hex(b);
    }
}

TEST_F(FrenchElements, StatusCauseDiagnosticFrom95To103) {
    struct { const char* name; uint8_t cause; bool diag; bool ok; } cases[] = {
        {"91 without diagnostic", 0x5B, false, true},
        {"91 with a diagnostic", 0x5B, true, false},
        {"95 without diagnostic", 0x5F, false, false},
        {"95 with a diagnostic", 0x5F, true, true},
        {"103 without diagnostic", 0x67, false, false},
        {"103 with a diagnostic", 0x67, true, true},
        {"111 with a diagnostic", 0x6F, true, false},
        {"111 without diagnostic", 0x6F, false, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        bytes cause = {0x08, 0x02, 0x80, uint8_t(0x80 | c.cause)};
        if (c.diag) cause.insert(cause.end(), {0x14});
        cause[1] = uint8_t(cause.size() - 2);
        decoded d = receive(PD, 0x7D, cat({cause, STATE}));
        EXPECT_EQ(d.errors.empty(), c.ok) << d.errors;
    }
}

// Outside STATUS a diagnostic is kept when received and never sent.
TEST_F(FrenchElements, CauseDiagnosticOutsideStatus) {
    ASSERT_EQ(receive(PD, 0x45, {0x08, 0x04, 0x80, 0xE0, 0x41, 0x42}).errors, "");
    EXPECT_EQ(text(i_cause[0].diagnostic_text, i_cause[0].diagnostic_length), "AB");
    encoded e = send(0x45);
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(cat({header(PD, 0x45, NS_BRI), {0x08, 0x02, 0x87, 0xE0}})));
    ASSERT_EQ(receive(PD, 0x7D, {0x08, 0x03, 0x80, 0xE0, 0x14, 0x14, 0x01, 0x0A}).errors, "");
    e = send(0x7D);
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(cat({header(PD, 0x7D, NS_BRI), {0x08, 0x03, 0x87, 0xE0, 0x14}, STATE})));
}

// A sent channel identification names the access's interface type.
TEST_F(FrenchElements, ChannelInterfaceTypeOfThePrimaryRateAccess) {
    const bytes chan_pri = {0x18, 0x03, 0xA9, 0x83, 0x81};
    ASSERT_EQ(receive(PD, 0x01, chan_pri, NS_PRI).errors, "");
    i_chan_id[0].interface_type = 0;
    encoded e = send(0x01, NS_PRI);
    ASSERT_EQ(e.result, RES_DONE) << error_letters() << int(error_stack[0].diagnostic);
    EXPECT_EQ(hex(e.bytes), hex(cat({header(PD, 0x01, NS_PRI), chan_pri})));
}

// Discriminator 4: IA5 text; 64 and 68: any octets.
TEST_F(FrenchElements, UserUserTextByDiscriminator) {
    struct { uint8_t discr; uint8_t octet; bool ok; } cases[] = {
        {4, 'a', true}, {4, 0x81, false}, {64, 0x81, true}, {68, 0x81, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(int(c.discr));
        decoded d = receive(PD, 0x01, {0x7E, 0x03, c.discr, c.octet, 'b'});
        EXPECT_EQ(d.errors.empty(), c.ok) << d.errors;
    }
}

// VN3 admits characteristics 0 and 127 with speech and 127 with 3.1 kHz
// audio beyond the ETSI pairs.
TEST_F(FrenchElements, BearerAndTeleservicePairs) {
    const bytes audio = {0x04, 0x03, 0x90, 0x90, 0xA3};
    const bytes digital = {0x04, 0x02, 0x88, 0x90};
    constexpr uint8_t CCITT = 0x91, NATIONAL = 0xD1;   // coding standards 0 and 2
    struct { const char* name; bytes bc; uint8_t coding, hlc; bool ok; } cases[] = {
        {"speech, national 0", BC_SPEECH, NATIONAL, 0, true}, {"speech, 1", BC_SPEECH, CCITT, 1, true},
        {"speech, 127", BC_SPEECH, CCITT, 127, true},         {"speech, 4", BC_SPEECH, CCITT, 4, false},
        {"audio, 1", audio, CCITT, 1, true},                  {"audio, 4", audio, CCITT, 4, true},
        {"audio, 127", audio, CCITT, 127, true},              {"audio, national 0", audio, NATIONAL, 0, false},
        {"digital, 1", digital, CCITT, 1, false},             {"digital, 4", digital, CCITT, 4, false},
        {"digital, 33", digital, CCITT, 33, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        decoded d = receive(PD, 0x05, cat({c.bc, CHAN, {0x7D, 0x02, c.coding, uint8_t(0x80 | c.hlc)}}));
        EXPECT_EQ(d.errors.empty(), c.ok) << d.errors;
    }
}
