// Primitive bodies in the offset-and-instance format with the ETSI element
// order, written from decoded messages and read back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "codec_env.h"
#include "wire_helpers.h"
#include "samples.h"

using namespace codec_test;

namespace {

using bytes = std::vector<uint8_t>;

using wire::body;
using wire::get_ssdu;
using wire::put_ssdu;

bytes setup_msg(std::initializer_list<bytes> elements) {
    bytes m = {0x08, 0x01, 0x05, 0x05};
    for (const bytes& e : elements) m.insert(m.end(), e.begin(), e.end());
    return m;
}

const bytes BC = {0x04, 0x03, 0x80, 0x90, 0xA3};
const bytes CHAN = {0x18, 0x01, 0x89};
const bytes CALLED = {0x70, 0x08, 0x81, '5', '5', '5', '1', '2', '3', '4'};

class Ssdu : public ::testing::Test {
protected:
    void SetUp() override {
        use_ets();
        core.ces = 0;
    }
};

} // namespace

TEST_F(Ssdu, ConnInFromReceivedSetup) {
    decoded d = decode(setup_msg({BC, CHAN, CALLED, {0xA1}}));
    ASSERT_EQ(d.result, RES_DONE) << d.errors;
    // The sending-complete octet is registered once, though the element
    // part is decoded in four codeset passes.
    ASSERT_EQ(nb_ie_i(15, 0x21), 1);
    bytes b = put_ssdu('a');
    ASSERT_EQ(b.size(), 64u) << hex(b);
    // Offset octets: sending complete, bearer capability, channel, called number.
    for (int k = 0; k < 15; ++k) {
        uint8_t want = k == 0 ? 16 : k == 1 ? 20 : k == 2 ? 44 : k == 10 ? 52 : 0;
        EXPECT_EQ(b[k], want) << "row " << k;
    }
    EXPECT_EQ(b[16], 0);   // no further instance
    // Bearer capability: chain, 7 fixed values, 13 rate-adaption octets, layer 2 and 3.
    const bytes bc = {0, 0, 0, 0, 16, 0, 16, 3};
    EXPECT_EQ(hex(bytes(b.begin() + 20, b.begin() + 28)), hex(bc));
    for (int i = 28; i < 41; ++i) EXPECT_EQ(b[i], 0xFF) << i;
    EXPECT_EQ(b[41], 0xFF);
    EXPECT_EQ(b[42], 0xFF);
    // Channel: type 0, exclusive, no D channel, B1, then 3 spare octets.
    EXPECT_EQ(hex(bytes(b.begin() + 44, b.begin() + 52)), hex({0, 0, 1, 0, 1, 0xFF, 0xFF, 0xFF}));
    // Called number: chain, type, plan, length (with the 0), digits, 0.
    EXPECT_EQ(hex(bytes(b.begin() + 52, b.begin() + 64)), hex({0, 0, 1, 8, '5', '5', '5', '1', '2', '3', '4', 0}));
}

TEST_F(Ssdu, ConnRqReadBackIntoInstances) {
    decode(setup_msg({BC, CHAN, CALLED}));
    set_ie_i(15, 0x21);
    bytes b = put_ssdu('a');
    decoded d = get_ssdu('A', b);
    ASSERT_EQ(d.result, RES_DONE) << d.errors;
    EXPECT_EQ(nb_ie_i(15, 0x21), 1);
    EXPECT_EQ(nb_ie_i(0, 0x04), 1);
    EXPECT_EQ(nb_ie_i(0, 0x70), 1);
    EXPECT_EQ(nb_ie_i(0, 0x6C), 0);
    EXPECT_EQ(i_bc[0].transfer_capability, 0);
    EXPECT_EQ(i_bc[0].layer_1_protocol, 3);
    EXPECT_EQ(i_called_nb[0].digit_count, 7);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(i_called_nb[0].digits)), "5551234");
    // And the message built from them is the SETUP we started from.
    core.calls.clear();
    core.current = -1;
    encoded e = encode(0x05, internal_ref(5, false));
    ASSERT_EQ(e.result, RES_DONE);
    EXPECT_EQ(hex(e.bytes), hex(setup_msg({BC, CHAN, CALLED, {0xA1}})));  // single octets last
}

TEST_F(Ssdu, EveryPrimitiveWrittenAndReadBack) {
    // Each primitive to call control written from sample instances of all
    // its elements; the request with the same list reads it back.
    for (const ns_tab_ssdu_row& p : ETS_TAB_SSDU) {
        if (!(p.code >= 'a' && p.code <= 'z') || !p.ie) continue;
        SCOPED_TRACE(char(p.code));
        new_event('d');
        for (uint8_t k = 0; k < p.nb; ++k) fill_registered(p.ie[k].codeset, p.ie[k].id, 0);
        uint8_t r = 0;
        bytes b = put_ssdu(p.code, &r);
        ASSERT_EQ(r, RES_DONE) << error_letters();
        for (uint8_t k = 0; k < p.nb; ++k) EXPECT_NE(b[k], 0) << "row " << int(k);
        // The request of the same list, if any.
        uint8_t req = 0;
        for (const ns_tab_ssdu_row& q : ETS_TAB_SSDU)
            if (q.ie == p.ie && q.code >= 'A' && q.code <= 'Z') req = q.code;
        if (!req) continue;
        decoded d = get_ssdu(req, b);
        EXPECT_EQ(d.errors, "");
        for (uint8_t k = 0; k < p.nb; ++k) EXPECT_EQ(nb_ie_i(p.ie[k].codeset, p.ie[k].id), 1) << int(k);
        // Written again from what was read: the same body.
        EXPECT_EQ(hex(put_ssdu(p.code)), hex(b));
    }
}

TEST_F(Ssdu, RepeatedElementsAreChained) {
    core.ces = 1;
    add_call(internal_ref(5, false), 10);
    bytes disc = {0x08, 0x01, 0x85, 0x45, 0x08, 0x02, 0x80, 0x90, 0x08, 0x02, 0x80, 0x91};
    ASSERT_EQ(decode(disc).errors, "");
    ASSERT_EQ(nb_ie_i(0, 0x08), 2);
    bytes b = put_ssdu('c');
    ASSERT_FALSE(b.empty());
    uint8_t first = b[0];
    ASSERT_NE(first, 0);
    EXPECT_EQ(first % 4, 0);
    uint8_t second = b[first];
    ASSERT_NE(second, 0);
    EXPECT_EQ(second % 4, 0);
    EXPECT_EQ(b[second], 0);   // last of the chain
    EXPECT_EQ(b[first + 4], 1);    // class of the first cause
    EXPECT_EQ(b[first + 5], 0);
    EXPECT_EQ(b[second + 5], 1);   // value of the second
    // CLEAR_RQ admits one cause: the second instance is refused.
    decoded d = get_ssdu('C', b);
    EXPECT_EQ(d.errors, "n");
    EXPECT_EQ(d.result, RES_FAILED);
}

TEST_F(Ssdu, TextLengthsAndCharacters) {
    struct tcase { std::string digits; std::string errors; };
    const tcase tc[] = {
        {"12345678901234567890", ""},     // 20: the largest admitted
        {"123456789012345678901", "e"},   // 21
        {"", "e"},                        // below the smallest
        {"12\x85", "d"},                  // not IA5
    };
    for (const tcase& c : tc) {
        SCOPED_TRACE(c.digits);
        new_event('C');
        fill_registered(0, 0x04, 0);
        fill_registered(0, 0x70, 0);
        std::string text = c.digits;
        i_called_nb[0].digit_count = uint8_t(text.size());
        i_called_nb[0].digits = reinterpret_cast<uint8_t*>(text.data());
        bytes b = put_ssdu('a');
        ASSERT_FALSE(b.empty());
        decoded d = get_ssdu('A', b);
        EXPECT_EQ(d.errors, c.errors);
    }
}

TEST_F(Ssdu, RefusedPrimitives) {
    // Mandatory bearer capability absent.
    new_event('C');
    fill_registered(0, 0x70, 0);
    bytes b = put_ssdu('a');
    EXPECT_EQ(b[1], 0);
    EXPECT_EQ(get_ssdu('A', b).errors, "c");
    // A primitive to call control is not accepted from it.
    EXPECT_EQ(get_ssdu('a', b).errors, "a");
    // No elements: the body is the offset octets alone.
    new_event('C');
    EXPECT_EQ(put_ssdu('Q').size(), 0u);
    uint8_t r = 0;
    put_ssdu('#', &r);
    EXPECT_EQ(r, RES_FAILED);
    EXPECT_EQ(error_letters(), "a");
}

TEST_F(Ssdu, MalformedBodiesAreRefusedNotFollowed) {
    new_event('C');
    fill_registered(0, 0x04, 0);
    fill_registered(0, 0x70, 0);
    bytes good = put_ssdu('a');
    // Cut short: the called number's text runs past the end of the body.
    bytes cut(good.begin(), good.end() - 6);
    EXPECT_EQ(get_ssdu('A', cut).result, RES_FAILED);
    // An offset past the body.
    bytes far = good;
    far[10] = 250;
    EXPECT_EQ(get_ssdu('A', far).errors, "b");
    // A chain that loops onto itself.
    bytes loop = good;
    loop[loop[1]] = loop[1];
    EXPECT_EQ(get_ssdu('A', loop).errors, "n");
    // Fewer octets than offset octets.
    EXPECT_NO_THROW(get_ssdu('A', bytes(good.begin(), good.begin() + 3)));
}

TEST_F(Ssdu, OffsetsNeverPass255) {
    // Five primary-rate channel identifications of 30 channels each, then
    // every other CONN_IN element: what would start past 255 is left out.
    new_event('d');
    static uint8_t big[200];
    std::memset(big, 'a', sizeof big);
    const ns_tab_ssdu_row& conn = ETS_TAB_SSDU[ns_access_tab_ssdu('a')];
    for (uint8_t k = 0; k < conn.nb; ++k) fill_registered(conn.ie[k].codeset, conn.ie[k].id, 0);
    for (uint8_t x = 0; x < 5; ++x) {
        if (x) fill_registered(0, 0x18, x);
        i_chan_id[x].interface_type = 1;
        i_chan_id[x].primary_rate_coding_standard = 0;
        i_chan_id[x].channel_type = 3;
        i_chan_id[x].channel_list_length = 30;
        i_chan_id[x].channel_list = big;
    }
    ASSERT_EQ(nb_ie_i(0, 0x18), 5);
    uint8_t r = 0;
    bytes b = put_ssdu('a', &r, 500);
    ASSERT_EQ(r, RES_DONE);
    EXPECT_EQ(b[14], 0);   // user-user no longer fits below 256
    for (int k = 0; k < 15; ++k) EXPECT_LE(b[k], 252);
    // Chains stay inside the body.
    for (uint8_t o = b[2]; o; o = b[o]) ASSERT_LT(o, b.size());
    // Out of room: refused, nothing written past the space.
    put_ssdu('a', &r, 60);
    EXPECT_EQ(r, RES_FAILED);
    for (int i = 60; i < 100; ++i) EXPECT_EQ(body[i], 0xEE);
}

TEST_F(Ssdu, PrimaryRateChannelNumbers) {
    core.itf = NS_PRI;
    core.conn_type = 1;
    core.ces = 1;
    bytes chan = {0x18, 0x04, 0xA9, 0x83, 0x81, 0x83};   // channels 1 and 3
    bytes m = {0x08, 0x02, 0x00, 0x05, 0x05};
    m.insert(m.end(), BC.begin(), BC.end());
    m.insert(m.end(), chan.begin(), chan.end());
    decoded d = decode(m);
    ASSERT_EQ(d.result, RES_DONE) << d.errors;
    bytes b = put_ssdu('a');
    uint8_t off = b[2];
    // type 1, exclusive, no D, B1 selected (1), coding 0, type 3, list "\x01\x03".
    EXPECT_EQ(hex(bytes(b.begin() + off + 1, b.begin() + off + 10)), hex({1, 1, 0, 1, 0, 3, 3, 1, 3}));
    // From call control the list leaves with the last octet marked.
    d = get_ssdu('A', b);
    ASSERT_EQ(d.errors, "");
    ASSERT_EQ(i_chan_id[0].channel_list_length, 2);
    EXPECT_EQ(i_chan_id[0].channel_list[0], 0x01);
    EXPECT_EQ(i_chan_id[0].channel_list[1], 0x83);
    // The primary-rate form on a basic-rate access is refused.
    core.itf = NS_BRI;
    EXPECT_EQ(get_ssdu('A', b).errors, "b");
}

TEST_F(Ssdu, StringStoreIsNeverOverrun) {
    // Texts of one primitive larger than the 260-octet store: refused ('e').
    new_event('C');
    static uint8_t big[200];
    std::memset(big, 'a', sizeof big);
    const ns_tab_ssdu_row& conn = ETS_TAB_SSDU[ns_access_tab_ssdu('a')];
    for (uint8_t k = 0; k < conn.nb; ++k) fill_registered(conn.ie[k].codeset, conn.ie[k].id, 0);
    i_uui[0].length = 128;
    i_uui[0].text = big;
    i_display[0].length = 32;
    i_display[0].text = big;
    bytes b = put_ssdu('a', nullptr, 500);
    // Fill most of the store first, as an earlier text of the event would.
    new_event('C');
    std::memcpy(body, b.data(), b.size());
    p_ssdu = body;
    p_ssdu_end = body + b.size();
    p_ind_buffer = ind_buffer + NS_IND_BUFFER_SIZE - 20;
    ssdu_id = 'A';
    EXPECT_EQ(r_ssdu(), RES_FAILED);
    EXPECT_EQ(error_letters(), "e");
    EXPECT_LE(p_ind_buffer, ind_buffer + NS_IND_BUFFER_SIZE);
}

TEST_F(Ssdu, ValueLayoutsOfTheElements) {
    static uint8_t inv[] = {0x07, 0};
    struct vcase {
        const char* name;
        uint8_t code, row, id;
        void (*setup)();
        bytes values;   // after the chain octet
    };
    const vcase vc[] = {
        {"bearer capability, V.110", 'a', 1, 0x04, [] {
             fill_registered(0, 0x04, 0);
             auto& b = i_bc[0];
             b.transfer_capability = 8; b.layer_1_protocol = 1; b.synchronous_asynchronous = 0; b.negotiation = 0;
             b.user_rate = 15; b.intermediate_rate = 2; b.nic_on_transmission = 0; b.nic_on_reception = 0;
             b.flow_control_on_transmission = 0; b.flow_control_on_reception = 0; b.stop_bits = 1;
             b.data_bits = 3; b.parity = 0; b.duplex_mode = 1; b.modem_type = 0; b.layer_2_protocol = 2;
         }, {0, 8, 0, 16, 0, 16, 1, 0, 0, 15, 2, 0, 0, 0, 0, 1, 3, 0, 1, 0, 2, 0xFF}},
        {"facility, return error", 's', 0, 0x1C, [] {
             fill_registered(0, 0x1C, 0);
             i_facility[0].component_type = 3;
             i_facility[0].invoke_identifier = inv;
         }, {3, 0xFF, 0xFF, 1, 2, 0x07, 0}},
        {"facility, reject", 's', 0, 0x1C, [] {
             fill_registered(0, 0x1C, 0);
             i_facility[0].component_type = 4;
         }, {4}},
        {"network-specific facilities, four characters", 'a', 5, 0x20, [] {
             fill_registered(0, 0x20, 0);
             auto& s = i_spf_fac[0];
             s.network_identification_length = 4;
             s.network_identification_type = 2;
             s.network_identification_plan = 1;
             std::memcpy(s.network_identification, "1234", 5);
         }, {4, 2, 1, '1', '2', '3', '4', 3, 'A', 'B', 0}},
        {"high layer compatibility, national coding", 'a', 13, 0x7D, [] {
             fill_registered(0, 0x7D, 0);
             i_hlc[0].coding_standard = 2;
             i_hlc[0].high_layer_characteristics = 2;
         }, {2, 2, 0xFF}},
        // The national-bit octet travels too (call control reads it; the
        // program's CONST gives it a value octet).
        {"advice of charge", 'b', 7, 0x1A, [] { fill_registered(6, 0x1A, 0); }, {2, 0, 1, 8, 5, 2, '1', '2'}},
        {"cause with a timer diagnostic", 'c', 0, 0x08, [] {
             static const uint8_t t[] = {'3', '0', '3'};
             set_i_cause(6, 6, t);
         }, {0, 0, 0, 6, 6, 4, '3', '0', '3', 0}},
    };
    for (const vcase& c : vc) {
        SCOPED_TRACE(c.name);
        new_event('d');
        c.setup();
        bytes b = put_ssdu(c.code);
        ASSERT_FALSE(b.empty()) << error_letters();
        uint8_t off = b[c.row];
        ASSERT_NE(off, 0);
        ASSERT_LE(off + 1 + c.values.size(), b.size());
        EXPECT_EQ(hex(bytes(b.begin() + off + 1, b.begin() + off + 1 + long(c.values.size()))), hex(c.values));
    }
}
