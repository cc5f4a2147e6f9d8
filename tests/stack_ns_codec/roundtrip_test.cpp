// Every ETSI message encoded from sample instances of its elements and
// decoded again; the decoded instances encode to the same octets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "codec_env.h"
#include "samples.h"

using namespace codec_test;

namespace {

constexpr uint8_t CR = 0x05;   // call reference value used throughout

// Sets the received-side view of the call a message belongs to.
void prepare_receiving(uint8_t type) {
    core.calls.clear();
    core.ces = type == 0x05 ? 0 : 1;   // SETUP arrives on the broadcast link
    if (type == 0x05 || type == 0x46 || type == 0x4E) return;
    add_call(internal_ref(CR, true), 10);
}

void prepare_sending(uint8_t type) {
    core.calls.clear();
    core.current = -1;
    if (type == 0x05 || type == 0x46 || type == 0x4E) return;
    add_call(internal_ref(CR, false), 10);
    core.current = 0;
}

uint32_t send_ref(uint8_t type) { return type == 0x46 || type == 0x4E ? 0 : internal_ref(CR, false); }

struct built { encoded enc; std::string send_only; };

// Registers samples for every element the message sends (two instances
// where the list and the area allow), then encodes.
built build(const ns_tab_spdu_row& m, bool bidirectional_only) {
    new_event('C');
    prepare_sending(m.type);
    std::string send_only;
    for (const ns_ie_row* r = m.ie; r->id != NS_IE_END; ++r) {
        if (!(r->send & FG_TE_NET)) continue;
        bool recv = false;
        for (const ns_ie_row* q = m.ie; q->id != NS_IE_END; ++q)
            if (q->id == r->id && q->codeset == r->codeset && (q->recv & FG_TE_NET)) recv = true;
        if (!recv || !(m.recv & FG_TE_NET)) {
            send_only += char(r->id);
            if (bidirectional_only) continue;
        }
        const sample* s = sample_of(r->codeset, r->id);
        EXPECT_NE(s, nullptr) << "no sample for " << int(r->id);
        if (!s) continue;
        uint8_t n = (r->occ >= 2 && ns_ie_instance_fits(r->codeset, r->id, 1)) ? 2 : 1;
        for (uint8_t x = 0; x < n; ++x) s->fill(x);
    }
    for (const ns_ie_so_row* r = m.ie_so; r && r->id != NS_IE_END; ++r)
        if (r->send & FG_TE_NET) fill_registered(15, r->id, 0);
    return {encode(m.type, send_ref(m.type)), send_only};
}

} // namespace

class Roundtrip : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { use_ets(); }
};

TEST_P(Roundtrip, EncodeDecodeEncode) {
    const ns_tab_spdu_row& m = ETS_TAB_SPDU[GetParam()];
    SCOPED_TRACE(testing::Message() << "message 0x" << std::hex << int(m.type));
    if (!(m.send & FG_TE_NET)) {
        // Received only: an attempt to send it is a table inconsistency.
        new_event('C');
        EXPECT_THROW(encode(m.type, internal_ref(CR, false)), trapped);
        return;
    }
    built b = build(m, true);
    ASSERT_EQ(b.enc.result, RES_DONE) << error_letters();
    const std::vector<uint8_t> first = b.enc.bytes;
    ASSERT_GE(first.size(), 4u);
    EXPECT_EQ(first[0], 0x08);
    EXPECT_EQ(first[3], m.type);

    // The element octets in list order, each as its sample says.
    std::vector<uint8_t> expect(first.begin(), first.begin() + 4);
    uint8_t last_cs = 0;
    for (const ns_ie_row* r = m.ie; r->id != NS_IE_END; ++r) {
        if (!(r->send & FG_TE_NET) || nb_ie_i(r->codeset, r->id) == 0) continue;
        const sample* s = sample_of(r->codeset, r->id);
        if (!s) continue;
        uint8_t n = nb_ie_i(r->codeset, r->id);
        for (uint8_t x = 0; x < n; ++x) {
            if (r->codeset != last_cs) expect.push_back(uint8_t(0x98 + r->codeset));
            if (x == 0) {
                expect.insert(expect.end(), s->octets.begin(), s->octets.end());
            } else {
                // Second instances differ only in their values: take them from the encoding.
                size_t at = expect.size();
                ASSERT_LT(at + 1, first.size());
                expect.insert(expect.end(), first.begin() + at, first.begin() + at + 2 + first[at + 1]);
            }
        }
    }
    for (const ns_ie_so_row* r = m.ie_so; r && r->id != NS_IE_END; ++r)
        if ((r->send & FG_TE_NET) && is_ie_i(15, r->id) == 6) expect.push_back(sample_of(15, r->id)->octets[0]);
    EXPECT_EQ(hex(first), hex(expect));

    if (!(m.recv & FG_TE_NET)) {
        new_event('d');
        prepare_receiving(m.type);
        decoded d = decode(first);
        EXPECT_EQ(d.errors, "M");
        return;
    }

    new_event('d');
    prepare_receiving(m.type);
    decoded d = decode(first);
    // RESTART and its acknowledgement use the global call reference, which
    // is recorded ('J', not fatal in ETSI) for the error handler.
    bool global = m.type == 0x46 || m.type == 0x4E;
    EXPECT_EQ(d.errors, global ? "J" : "");
    EXPECT_EQ(d.result, global ? RES_FAILED : RES_DONE);
    EXPECT_EQ(event_id_ns, m.event);
    for (const ns_ie_row* r = m.ie; r->id != NS_IE_END; ++r) {
        if (!(r->send & FG_TE_NET) || !(r->recv & FG_TE_NET)) continue;
        if (sample_of(r->codeset, r->id)) { EXPECT_GE(nb_ie_i(r->codeset, r->id), 1) << int(r->id); }
    }

    // Encode again from what was decoded.
    prepare_sending(m.type);
    nb_error = 0;
    encoded again = encode(m.type, send_ref(m.type));
    ASSERT_EQ(again.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(again.bytes), hex(first));
}

INSTANTIATE_TEST_SUITE_P(AllEtsiMessages, Roundtrip, ::testing::Range(0, int(ETS_MX_SIZE_SPDU)));

class Encoding : public ::testing::Test {
protected:
    void SetUp() override { use_ets(); }
};

TEST_F(Encoding, SendOnlyElementsAreSentAndRefusedOnReceipt) {
    // SETUP with transit network selection; INFORMATION with keypad.
    for (uint8_t type : {0x05, 0x7B}) {
        const ns_tab_spdu_row& m = ETS_TAB_SPDU[ns_access_tab_spdu(type)];
        built b = build(m, false);
        ASSERT_EQ(b.enc.result, RES_DONE);
        const sample* s = sample_of(0, type == 0x05 ? 0x78 : 0x2C);
        auto it = std::search(b.enc.bytes.begin(), b.enc.bytes.end(), s->octets.begin(), s->octets.end());
        EXPECT_NE(it, b.enc.bytes.end()) << hex(b.enc.bytes);
        new_event('d');
        prepare_receiving(type);
        decoded d = decode(b.enc.bytes);
        EXPECT_NE(d.errors.find('P'), std::string::npos) << d.errors;   // not expected on receipt
        EXPECT_EQ(d.result, RES_FAILED);
    }
}

TEST_F(Encoding, MandatoryElementWithoutInstanceIsSentFromDefaults) {
    // RELEASE as the first clearing message: the cause is mandatory.
    new_event('C');
    prepare_sending(0x4D);
    encoded e = encode(0x4D, internal_ref(CR, false));
    ASSERT_EQ(e.result, RES_DONE);
    // Default cause: coding 0, location 2 (primitive-side default), class 1 value 0.
    EXPECT_EQ(hex(e.bytes), hex({0x08, 0x01, 0x05, 0x4D, 0x08, 0x02, 0x82, 0x90}));
    EXPECT_EQ(core.calls[0].wa[3], 1);
    // After DISCONNECT was sent (state 11) the cause is optional and left out.
    new_event('C');
    prepare_sending(0x4D);
    core.calls[0].state = 11;
    e = encode(0x4D, internal_ref(CR, false));
    EXPECT_EQ(hex(e.bytes), hex({0x08, 0x01, 0x05, 0x4D}));
}

TEST_F(Encoding, UserUserExcludedWhenTheCallDoesNotAllowIt) {
    new_event('C');
    prepare_sending(0x45);
    core.calls[0].wa[5] = 0;
    fill_registered(0, 0x08, 0);
    fill_registered(0, 0x7E, 0);
    encoded e = encode(0x45, internal_ref(CR, false));
    ASSERT_EQ(e.result, RES_DONE);
    EXPECT_EQ(hex(e.bytes), hex({0x08, 0x01, 0x05, 0x45, 0x08, 0x02, 0x80, 0x90}));
}

TEST_F(Encoding, ValueOutsideItsListIsRefused) {
    new_event('C');
    prepare_sending(0x45);
    fill_registered(0, 0x08, 0);
    i_cause[0].cause_class = 0;   // class 0 admits values 1, 2, 3, 6, 7 only
    i_cause[0].cause_value = 0;
    encoded e = encode(0x45, internal_ref(CR, false));
    EXPECT_EQ(e.result, RES_FAILED);
    EXPECT_EQ(error_letters(), "1");
    // Outside checking mode the value goes out unchecked.
    new_event('C');
    prepare_sending(0x45);
    core.checking = 0;
    fill_registered(0, 0x08, 0);
    i_cause[0].cause_class = 0;
    i_cause[0].cause_value = 0;
    e = encode(0x45, internal_ref(CR, false));
    EXPECT_EQ(e.result, RES_DONE);
}

TEST_F(Encoding, BearerCapabilityOctetGroups) {
    struct { uint8_t structure, symmetry, dest; std::vector<uint8_t> octets; } cases[] = {
        {0, 0, 0x10, {0x04, 0x03, 0x80, 0x90, 0xA3}},              // neither 4a nor 4b
        {1, 0, 0x10, {0x04, 0x04, 0x80, 0x10, 0x90, 0xA3}},        // 4a only
        {0, 0, 0x11, {0x04, 0x05, 0x80, 0x10, 0x00, 0x91, 0xA3}},  // 4a and 4b
    };
    for (auto& c : cases) {
        new_event('C');
        prepare_sending(0x05);
        fill_registered(0, 0x04, 0);
        i_bc[0].structure = c.structure;
        i_bc[0].symmetry = c.symmetry;
        i_bc[0].destination_rate = c.dest;
        encoded e = encode(0x05, internal_ref(CR, false));
        ASSERT_EQ(e.result, RES_DONE) << error_letters();
        std::vector<uint8_t> want = {0x08, 0x01, 0x05, 0x05};
        for (uint8_t o : c.octets) want.push_back(o);
        EXPECT_EQ(hex(e.bytes), hex(want));
    }
}

TEST_F(Encoding, NoOctetPastTheEndOfTheSpace) {
    new_event('C');
    prepare_sending(0x05);
    for (const sample& s : samples())
        if (s.codeset == 0) s.fill(0);
    uint8_t area[40];
    std::memset(area, 0xEE, sizeof area);
    p_spdu = area;
    p_spdu_end = area + 30;
    i_call_ref = internal_ref(CR, false);
    i_call_ref_lgth = 1;
    uint16_t n = 0;
    EXPECT_EQ(s_spdu(0x05, &n), RES_FAILED);
    for (int i = 30; i < 40; ++i) EXPECT_EQ(area[i], 0xEE);
}

TEST_F(Encoding, UnknownTypeAnswers77) {
    new_event('C');
    encoded e = encode(0x99, internal_ref(CR, false));
    EXPECT_EQ(e.result, 77);
    EXPECT_EQ(nb_error, 0);
}

TEST_F(Encoding, RateAdaptionBearerAndLowLayerRoundTrip) {
    // V.110 bearer (octets 5 to 5d) with layer 2 and 3; a V.120 low layer
    // compatibility (octets 5, 5a, 5b); both decoded and encoded again.
    const std::vector<uint8_t> setup = {
        0x08, 0x01, 0x05, 0x05,
        0x04, 0x09, 0x88, 0x90, 0x21, 0x0F, 0x40, 0x38, 0xC0, 0xC2, 0xE6,
        0x18, 0x01, 0x89,
        0x7C, 0x07, 0x88, 0x90, 0x28, 0x0F, 0x70, 0x38, 0xC0,
    };
    new_event('d');
    core.ces = 0;
    decoded d = decode(setup);
    ASSERT_EQ(d.result, RES_DONE) << d.errors;
    EXPECT_EQ(i_bc[0].layer_1_protocol, 1);
    EXPECT_EQ(i_bc[0].user_rate, 15);
    EXPECT_EQ(i_bc[0].intermediate_rate, 2);
    EXPECT_EQ(i_bc[0].stop_bits, 1);
    EXPECT_EQ(i_bc[0].data_bits, 3);
    EXPECT_EQ(i_bc[0].duplex_mode, 1);
    EXPECT_EQ(i_bc[0].layer_2_protocol, 2);
    EXPECT_EQ(i_bc[0].layer_3_protocol, 6);
    EXPECT_EQ(i_llc[0].layer_1_protocol, 8);
    EXPECT_EQ(i_llc[0].rate_adaption_header, 1);
    EXPECT_EQ(i_llc[0].multiple_frame_establishment, 1);
    EXPECT_EQ(i_llc[0].mode_of_operation, 1);
    EXPECT_EQ(i_llc[0].lli_negotiation, 0);
    nb_error = 0;
    core.calls.clear();
    encoded e = encode(0x05, internal_ref(5, false));
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(setup));
}
