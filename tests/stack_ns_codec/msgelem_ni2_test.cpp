// National ISDN-2 element procedures at their edges: octet 5 and
// multirate of the bearer, the called number's characters and length by
// access, octet 3a of the calling number, the cause diagnostics, the
// channel's interface and D-channel bits, the network identification,
// progress codings, the redirecting presentation, the restart class and
// the call appearance's octet 3a.
#include <gtest/gtest.h>

#include <string>

#include "msgelem.h"

using namespace codec_test;
using namespace msgelem;

namespace {

constexpr uint8_t PD = 0x08;
const bytes BC = {0x04, 0x02, 0x88, 0x90};                   // unrestricted digital, no octet 5
const bytes CHAN = {0x18, 0x01, 0x89};
const bytes CHAN_PRI = {0x18, 0x03, 0xA9, 0x83, 0x81};
const bytes CALLED = {0x70, 0x04, 0x80, '1', '2', '3'};

class Ni2Elements : public ::testing::Test {
protected:
    void SetUp() override { use_ni2(); }
};

bytes chan(uint8_t itf) { return itf == NS_PRI ? CHAN_PRI : CHAN; }

struct rx_case { const char* name; uint8_t itf; bytes body; bool ok; };

void received(uint8_t type, std::initializer_list<rx_case> cases) {
    for (const rx_case& c : cases) {
        SCOPED_TRACE(c.name);
        decoded d = receive(PD, type, c.body, c.itf);
        EXPECT_EQ(d.errors.empty(), c.ok) << d.errors;
    }
}

bytes called(uint8_t plan, const std::string& digits) {
    bytes el = {0x70, uint8_t(digits.size() + 1), uint8_t(0x80 | plan)};
    for (char d : digits) el.push_back(uint8_t(d));
    return el;
}

} // namespace

TEST_F(Ni2Elements, BearerMultirateOnPrimaryRateOnly) {
    const bytes multirate = {0x04, 0x03, 0x88, 0x98, 0x82};
    received(0x05, {
        {"multirate on basic rate", NS_BRI, cat({multirate, CHAN}), false},
        {"multirate on primary rate", NS_PRI, cat({multirate, CHAN_PRI}), true},
        {"1536 kbit/s on basic rate", NS_BRI, cat({{0x04, 0x02, 0x88, 0x95}, CHAN}), true},
    });
}

TEST_F(Ni2Elements, BearerWithoutLayer1SentWithoutOctet5) {
    ASSERT_EQ(receive(PD, 0x05, cat({BC, CHAN, CALLED})).errors, "");
    encoded e = send(0x05);
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(cat({header(PD, 0x05, NS_BRI), BC, CHAN, CALLED})));
}

// Star and hash with plan 0 on basic rate only; plan 1 on primary rate
// needs 7 digits.
TEST_F(Ni2Elements, CalledNumberByAccess) {
    received(0x05, {
        {"*67, plan 0, basic rate", NS_BRI, cat({BC, CHAN, called(0, "*67")}), true},
        {"*67, plan 0, primary rate", NS_PRI, cat({BC, CHAN_PRI, called(0, "*67")}), false},
        {"*67, plan 1, basic rate", NS_BRI, cat({BC, CHAN, called(0x21, "*67")}), false},
        {"6 digits, plan 1, primary rate", NS_PRI, cat({BC, CHAN_PRI, called(0x21, "555123")}), false},
        {"7 digits, plan 1, primary rate", NS_PRI, cat({BC, CHAN_PRI, called(0x21, "5551234")}), true},
        {"6 digits, plan 1, basic rate", NS_BRI, cat({BC, CHAN, called(0x21, "555123")}), true},
        {"6 digits, plan 0, primary rate", NS_PRI, cat({BC, CHAN_PRI, called(0, "555123")}), true},
    });
}

// Octet 3a goes out on basic rate unless presentation and screening are
// both 0; on primary rate always.
TEST_F(Ni2Elements, CallingNumberOctet3aSent) {
    struct { uint8_t itf, octet_3a; bool sent; } cases[] = {
        {NS_BRI, 0x80, false}, {NS_BRI, 0x81, true}, {NS_BRI, 0xA0, true}, {NS_PRI, 0x80, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "itf " << int(c.itf) << " 3a 0x" << std::hex << int(c.octet_3a));
        const bytes in = {0x6C, 0x05, 0x21, c.octet_3a, '1', '2', '3'};
        ASSERT_EQ(receive(PD, 0x05, cat({BC, chan(c.itf), in, CALLED}), c.itf).errors, "");
        encoded e = send(0x05, c.itf);
        ASSERT_EQ(e.result, RES_DONE) << error_letters();
        const bytes out = c.sent ? in : bytes{0x6C, 0x04, 0xA1, '1', '2', '3'};
        EXPECT_EQ(hex(e.bytes), hex(cat({header(PD, 0x05, c.itf), BC, chan(c.itf), out, CALLED})));
    }
}

TEST_F(Ni2Elements, CauseDiagnosticsReceived) {
    received(0x45, {
        {"43 with a diagnostic", NS_BRI, {0x08, 0x03, 0x80, 0xAB, 0x18}, true},
        {"101 with a diagnostic", NS_BRI, {0x08, 0x03, 0x80, 0xE5, 0x05}, true},
        {"53 of the network, no diagnostic", NS_BRI, {0x08, 0x02, 0xE0, 0xB5}, true},
        {"53 of the network, diagnostic 1", NS_BRI, {0x08, 0x03, 0xE0, 0xB5, 0x01}, true},
        {"53 of the network, diagnostic 2", NS_BRI, {0x08, 0x03, 0xE0, 0xB5, 0x02}, false},
        {"53 of the network, two octets", NS_BRI, {0x08, 0x04, 0xE0, 0xB5, 0x01, 0x00}, false},
    });
    ASSERT_EQ(receive(PD, 0x45, {0x08, 0x04, 0x80, 0xAB, 0x18, 0x1E}).errors, "");
    EXPECT_EQ(i_cause[0].diagnostic_length, 2);
    ASSERT_EQ(receive(PD, 0x45, {0x08, 0x03, 0x80, 0xE5, 0x05}).errors, "");
    EXPECT_EQ(i_cause[0].diagnostic_length, 1);
}

TEST_F(Ni2Elements, CauseDiagnosticsSent) {
    static uint8_t one[] = {0x01}, two[] = {0x02};
    struct { const char* name; uint8_t coding, cls, value; uint8_t* text; bool ok; } cases[] = {
        {"16 with a diagnostic", 0, 1, 0, one, false},
        {"16 without", 0, 1, 0, nullptr, true},
        {"53 of the network, diagnostic 1", 3, 3, 5, one, true},
        {"53 of the network, diagnostic 2", 3, 3, 5, two, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        sending_event();
        auto& k = fill(i_cause, 0, 0x08);
        k.coding_standard = c.coding;
        k.location = 0;
        k.cause_class = c.cls;
        k.cause_value = c.value;
        k.diagnostic_length = c.text ? 1 : 0;
        k.diagnostic_text = c.text;
        EXPECT_EQ(send(0x45).result, c.ok ? RES_DONE : RES_FAILED) << error_letters();
    }
}

// The interface-type bit must be the access's; on primary rate the
// D channel may not be named.
TEST_F(Ni2Elements, ChannelInterfaceAndDChannel) {
    received(0x02, {
        {"primary-rate element, primary rate", NS_PRI, CHAN_PRI, true},
        {"primary-rate element naming the D channel", NS_PRI, {0x18, 0x03, 0xAD, 0x83, 0x81}, false},
        {"basic-rate element on primary rate", NS_PRI, CHAN, false},
        {"primary-rate element on basic rate", NS_BRI, CHAN_PRI, false},
    });
}

// IA5 characters of network identification after the type/plan octet,
// then the facility coding.
TEST_F(Ni2Elements, NetworkIdentificationCharacters) {
    auto nsf = [](const std::string& id, bool ia5 = true) {
        bytes el = {0x20, 0, uint8_t(id.size()), 0xA1};
        for (char ch : id) el.push_back(uint8_t(ia5 ? ch : ch | 0x80));
        el.push_back(0xF1);
        el[1] = uint8_t(el.size() - 2);
        return el;
    };
    received(0x05, {
        {"9 characters", NS_BRI, cat({BC, CHAN, nsf("123456789")}), true},
        {"bit 8 set", NS_BRI, cat({BC, CHAN, nsf("12", false)}), false},
    });
    ASSERT_EQ(receive(PD, 0x05, cat({BC, CHAN, nsf("0288"), CALLED})).errors, "");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(i_spf_fac[0].network_identification)), "0288");
    EXPECT_EQ(i_spf_fac[0].facility_coding_value, 0x11);
    encoded e = send(0x05);
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    // Up to the characters; the coding octet is the facility's own matter.
    const bytes want = nsf("0288");
    const size_t at = header(PD, 0x05, NS_BRI).size() + BC.size() + CHAN.size();
    ASSERT_GE(e.bytes.size(), at + want.size());
    EXPECT_EQ(hex(bytes(e.bytes.begin() + long(at), e.bytes.begin() + long(at + want.size() - 1))),
              hex(bytes(want.begin(), want.end() - 1)));
    i_spf_fac[0].network_identification[1] |= 0x80;
    EXPECT_EQ(send(0x05).result, RES_FAILED);
}

// The facility coding octet ends its group (bit 8 set) unless a facility
// specification follows: what is sent decodes, and equals what came in.
TEST_F(Ni2Elements, FacilityCodingOctetRoundTrip) {
    struct { const char* name; bytes nsf; } cases[] = {
        {"no specification", {0x20, 0x07, 0x04, 0xA1, '0', '2', '8', '8', 0xF1}},
        {"no network identification", {0x20, 0x02, 0x00, 0xF1}},
        {"with a specification", {0x20, 0x09, 0x04, 0xA1, '0', '2', '8', '8', 0x71, 'A', 'B'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(receive(PD, 0x05, cat({BC, CHAN, c.nsf, CALLED})).errors, "");
        encoded e = send(0x05);
        ASSERT_EQ(e.result, RES_DONE) << error_letters();
        const size_t head = header(PD, 0x05, NS_BRI).size();
        const size_t at = head + BC.size() + CHAN.size();
        ASSERT_GE(e.bytes.size(), at + c.nsf.size());
        EXPECT_EQ(hex(bytes(e.bytes.begin() + long(at), e.bytes.begin() + long(at + c.nsf.size()))), hex(c.nsf));
        EXPECT_EQ(receive(PD, 0x05, bytes(e.bytes.begin() + long(head), e.bytes.end())).errors, "");
    }
}

// Basic rate: location 3 or description 10 need coding standard 2,
// location 7 coding standard 3; primary rate takes any.
TEST_F(Ni2Elements, ProgressCodingByLocationAndDescription) {
    auto progress = [](uint8_t coding, uint8_t location, uint8_t description) {
        return bytes{0x1E, 0x02, uint8_t(0x80 | coding << 5 | location), uint8_t(0x80 | description)};
    };
    received(0x03, {
        {"location 3, coding 2", NS_BRI, progress(2, 3, 8), true},
        {"location 3, coding 0", NS_BRI, progress(0, 3, 8), false},
        {"location 2, coding 0", NS_BRI, progress(0, 2, 8), true},
        {"description 10, coding 2", NS_BRI, progress(2, 2, 10), true},
        {"description 10, coding 0", NS_BRI, progress(0, 2, 10), false},
        {"description 8, coding 0", NS_BRI, progress(0, 2, 8), true},
        {"location 7, coding 3", NS_BRI, progress(3, 7, 8), true},
        {"location 7, coding 2", NS_BRI, progress(2, 7, 8), false},
        {"location 5, coding 0", NS_BRI, progress(0, 5, 8), true},
        {"location 3, coding 0, primary rate", NS_PRI, progress(0, 3, 8), true},
    });
}

TEST_F(Ni2Elements, RedirectingPresentation3Refused) {
    auto redir = [](uint8_t pres) { return bytes{0x74, 0x05, 0x21, uint8_t(pres << 5), 0x81, '4', '2'}; };
    received(0x05, {
        {"presentation 2", NS_BRI, cat({BC, CHAN, redir(2)}), true},
        {"presentation 3", NS_BRI, cat({BC, CHAN, redir(3)}), false},
    });
}

// With a channel named the restart class must be 0.
TEST_F(Ni2Elements, RestartClassWithAChannel) {
    struct { const char* name; bytes body; bool ok; } cases[] = {
        {"class 0 with a channel", cat({CHAN_PRI, {0x79, 0x01, 0x80}}), true},
        {"class 7 with a channel", cat({CHAN_PRI, {0x79, 0x01, 0x87}}), false},
        {"class 7 alone", {0x79, 0x01, 0x87}, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        core.function = FG_TE_NT;
        decoded d = receive(PD, 0x46, c.body, NS_PRI, 0x00);
        EXPECT_EQ(d.errors == "J", c.ok) << d.errors;   // J: the global call reference, as RESTART uses it
    }
    core.function = FG_TE_NET;
}

// The call appearance's octet 3a goes out only with an extension value.
TEST_F(Ni2Elements, CallAppearanceExtensionSent) {
    const bytes plain = {0x96, 0x7B, 0x01, 0x85}, extended = {0x96, 0x7B, 0x02, 0x05, 0x83};
    for (const bytes& ca : {plain, extended}) {
        SCOPED_TRACE(hex(ca));
        ASSERT_EQ(receive(PD, 0x05, cat({BC, CHAN, CALLED, ca})).errors, "");
        encoded e = send(0x05);
        ASSERT_EQ(e.result, RES_DONE) << error_letters();
        EXPECT_EQ(hex(e.bytes), hex(cat({header(PD, 0x05, NS_BRI), BC, CHAN, CALLED, ca})));
    }
}

// A multirate low layer goes out without octets 4a and 4b.
TEST_F(Ni2Elements, LowLayerMultirateSentWithoutOctets4aAnd4b) {
    ASSERT_EQ(receive(PD, 0x05, cat({BC, CHAN, CALLED, {0x7C, 0x05, 0x88, 0x18, 0x10, 0x98, 0x82}})).errors, "");
    EXPECT_EQ(i_llc[0].structure, 1);
    EXPECT_EQ(i_llc[0].rate_multiplier, 2);
    encoded e = send(0x05);
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(cat({header(PD, 0x05, NS_BRI), BC, CHAN, CALLED, {0x7C, 0x03, 0x88, 0x98, 0x82}})));
}
