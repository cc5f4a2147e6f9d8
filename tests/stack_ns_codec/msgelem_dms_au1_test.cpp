// DMS-100 and Australian element procedures at their edges: the DMS
// bearer's protocol 5, the cause diagnostics of both variants in both
// directions, the DMS octets 3a to 3c and feature ranges.
#include <gtest/gtest.h>

#include <string>

#include "msgelem.h"

using namespace codec_test;
using namespace msgelem;

namespace {

constexpr uint8_t PD = 0x08;

class DmsAu1Elements : public ::testing::Test {
protected:
    void SetUp() override { use_dms(); }
};

struct cause_rx { const char* name; bytes cause; bool ok; };

void causes_received(std::initializer_list<cause_rx> cases) {
    for (const cause_rx& c : cases) {
        SCOPED_TRACE(c.name);
        decoded d = receive(PD, 0x45, c.cause);
        EXPECT_EQ(d.errors.empty(), c.ok) << d.errors;
    }
}

// DISCONNECT with cause class/value and `n` diagnostic octets 0x05.
encoded cause_sent(uint8_t cls, uint8_t value, uint8_t n) {
    static uint8_t diag[] = {0x05, 0x05};
    sending_event();
    auto& k = fill(i_cause, 0, 0x08);
    k.coding_standard = 0;
    k.location = 0;
    k.cause_class = cls;
    k.cause_value = value;
    k.diagnostic_length = n;
    k.diagnostic_text = n ? diag : nullptr;
    return send(0x45);
}

} // namespace

TEST_F(DmsAu1Elements, DmsBearerProtocol5SentNotReceived) {
    sending_event();
    auto& b = fill(i_bc, 0, 0x04);
    b.transfer_capability = 0;
    b.layer_1_protocol = 5;
    encoded e = send(0x05);
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_NE(hex(e.bytes).find("04 03 80 90 A5 "), std::string::npos) << hex(e.bytes);
}

TEST_F(DmsAu1Elements, DmsCauseDiagnosticsReceived) {
    causes_received({
        {"43 with a diagnostic", {0x08, 0x03, 0x80, 0xAB, 0x05}, true},
        {"16 with a diagnostic", {0x08, 0x03, 0x80, 0x90, 0x05}, false},
        {"111 without diagnostic", {0x08, 0x02, 0x80, 0xEF}, true},
        {"96 without diagnostic", {0x08, 0x02, 0x80, 0xE0}, false},
        {"101 without diagnostic", {0x08, 0x02, 0x80, 0xE5}, false},
        {"101 with a diagnostic", {0x08, 0x03, 0x80, 0xE5, 0x05}, true},
    });
}

TEST_F(DmsAu1Elements, DmsCauseDiagnosticsSent) {
    EXPECT_EQ(cause_sent(6, 0, 0).result, RES_FAILED);          // 96 needs one
    EXPECT_EQ(cause_sent(6, 5, 0).result, RES_FAILED);          // so does 101
    encoded e = cause_sent(6, 5, 1);
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(cat({header(PD, 0x45, NS_BRI), {0x08, 0x03, 0x80, 0xE5, 0x05}})));
    e = cause_sent(1, 0, 1);                                    // 16: sent without it
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(cat({header(PD, 0x45, NS_BRI), {0x08, 0x02, 0x80, 0x90}})));
}

// Octets 3a to 3c of the original called number go out when any of their
// fields is set; a received redirecting number's octet 3a is read.
TEST_F(DmsAu1Elements, DmsNumberOctets3aTo3c) {
    static uint8_t digits[] = "5551234";
    struct { const char* name; uint8_t screening, counter; bool extended; } cases[] = {
        {"nothing set", 0, 0xFF, false},
        {"screening 1", 1, 0xFF, true},
        {"redirection counter 2", 0, 2, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        sending_event();
        auto& o = fill(i_o_called_nb, 0, 0x73);
        o = ns_prog::absent<ns_i_o_called_nb>();
        o.type_of_number = o.numbering_plan = o.presentation_indicator = 0;
        o.screening_indicator = c.screening;
        o.redirection_counter = c.counter;
        o.digit_count = 7;
        o.digits = digits;
        encoded e = send(0x05, NS_PRI);
        ASSERT_EQ(e.result, RES_DONE) << error_letters();
        const bool plain = hex(e.bytes).find(hex(cat({{0x73, 0x08, 0x80}, bytes(digits, digits + 7)}))) != std::string::npos;
        EXPECT_EQ(!plain, c.extended) << hex(e.bytes);
    }
    decoded d = receive(PD, 0x01, {0x18, 0x03, 0xA9, 0x83, 0x81, 0x74, 0x05, 0x21, 0x21, 0x81, '4', '2'}, NS_PRI);
    ASSERT_EQ(d.errors, "");
    EXPECT_EQ(i_redir_nb[0].presentation_indicator, 1);
    EXPECT_EQ(i_redir_nb[0].screening_indicator, 1);
    EXPECT_EQ(i_redir_nb[0].reason_for_redirection, 1);
}

// Identifier 1 to 64; extension 1 to 64 or absent (then not sent).
TEST_F(DmsAu1Elements, DmsFeatureRangesAtTheirEdges) {
    struct { uint8_t id, ext; bool ok; } cases[] = {
        {0, 0xFF, false}, {1, 0xFF, true}, {64, 0xFF, true}, {65, 0xFF, false},
        {1, 0, false},    {1, 1, true},    {1, 64, true},    {1, 65, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.id) << " " << int(c.ext));
        sending_event();
        auto& f = fill(i_feature_act, 0, 0x38);
        f.feature_identifier = c.id;
        f.extension = c.ext;
        encoded e = send(0x7B);
        EXPECT_EQ(e.result, c.ok ? RES_DONE : RES_FAILED);
        if (c.ok && c.ext == 0xFF) {
            EXPECT_NE(hex(e.bytes).find(hex({0x38, 0x01, uint8_t(0x80 | c.id)})), std::string::npos) << hex(e.bytes);
        }
    }
}

TEST_F(DmsAu1Elements, AustralianCauseDiagnostics) {
    use_au1();
    causes_received({
        {"82 with a diagnostic", {0x08, 0x03, 0x80, 0xD2, 0x05}, true},
        {"88 with a diagnostic", {0x08, 0x03, 0x80, 0xD8, 0x05}, true},
        {"16 with a diagnostic", {0x08, 0x03, 0x80, 0x90, 0x05}, false},
        {"96 without diagnostic", {0x08, 0x02, 0x80, 0xE0}, true},
    });
    encoded e = cause_sent(2, 11, 1);                           // 43 keeps it
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(cat({header(PD, 0x45, NS_BRI), {0x08, 0x03, 0x80, 0xAB, 0x05}})));
    e = cause_sent(5, 8, 1);                                    // 88 does not
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(cat({header(PD, 0x45, NS_BRI), {0x08, 0x02, 0x80, 0xD8}})));
}
