// The element procedures most variants share, on their ETSI members, run
// straight on an element's octets: channel identification, the bearer and
// low-layer octet groups, the restart indicator, facility components and
// their length octets, cause diagnostics, the calling number's octet 3a,
// network identification and bearer/teleservice compatibility.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "codec_env.h"

using namespace codec_test;

namespace {

using bytes = std::vector<uint8_t>;

uint8_t msg[64];

// The procedures' current instance, with `octets` from the current octet
// to the element's end.
template <class T> void on(T& inst, uint8_t dir, const bytes& octets = {}) {
    p_ie_inst_area = reinterpret_cast<uint8_t*>(&inst);
    i_ie_offset = 0;
    i_ie_x = 0;
    direction = dir;
    std::memset(msg, 0, sizeof msg);
    if (!octets.empty()) std::copy(octets.begin(), octets.end(), msg);
    p_spdu = msg;
    p_spdu_end = msg + sizeof msg;
    p_ie = msg;
    p_ie_end = dir == NS_DIR_SPDU_DEC ? msg + octets.size() : p_spdu_end;
    ie_end_found = 0;
    ie_optional_octet = 0;
}

constexpr uint8_t ENC = NS_DIR_SPDU_ENC;
constexpr uint8_t DEC = NS_DIR_SPDU_DEC;

class MsgFamilies : public ::testing::Test {
protected:
    void SetUp() override {
        use_ets();
        new_event('d');
    }
};

} // namespace

// Received, the interface type must agree with the access.
TEST_F(MsgFamilies, ChannelInterfaceTypeAgainstTheAccess) {
    for (uint8_t itf : {NS_BRI, NS_PRI}) {
        for (uint8_t type : {0, 1}) {
            SCOPED_TRACE(std::to_string(itf) + " " + std::to_string(type));
            core.itf = itf;
            ns_i_chan_id& ch = i_chan_id[0];
            ch.interface_type = type;
            ch.channel_selection = 3;
            on(ch, DEC);
            const bool agrees = type == (itf == NS_BRI ? 0 : 1);
            EXPECT_EQ(ets_chan_id_spdu(), agrees ? RES_DONE : RES_FAILED);
        }
    }
}

// On primary rate, no channel (0) and any channel (3) make the octets after
// octet 3 optional; a named channel does not.
TEST_F(MsgFamilies, ChannelSelectionMakesTheRestOptional) {
    core.itf = NS_PRI;
    for (uint8_t sel : {0, 1, 2, 3}) {
        SCOPED_TRACE(int(sel));
        ns_i_chan_id& ch = i_chan_id[0];
        ch.interface_type = 1;
        ch.channel_selection = sel;
        on(ch, DEC);
        ie_optional_octet = 0;
        ets_chan_id_spdu();
        EXPECT_EQ(ie_optional_octet, sel == 0 || sel == 3 ? 1 : 0);
    }
}

// Octets 4a and 4b are left out only when they would say the defaults.
TEST_F(MsgFamilies, BearerAndLowLayerOctets4aAnd4b) {
    struct row { const char* what; uint8_t structure, configuration, establishment, symmetry, dest; uint8_t f4ab, f4b; };
    const row cases[] = {
        {"all defaults", 0, 0, 0, 0, 16, 0, 0},
        {"structure 1", 1, 0, 0, 0, 16, 1, 0},
        {"configuration 1", 0, 1, 0, 0, 16, 1, 0},
        {"establishment 1", 0, 0, 1, 0, 16, 1, 0},
        {"symmetry 1", 0, 0, 0, 1, 16, 1, 1},
        {"other destination rate", 0, 0, 0, 0, 17, 1, 1},
    };
    // Both elements keep these fields under the same names.
    auto sent = [](auto& x, const row& c, uint8_t (*f4ab)(), uint8_t (*f4b)(), const char* what) {
        x.structure = c.structure, x.configuration = c.configuration, x.establishment = c.establishment;
        x.symmetry = c.symmetry, x.transfer_rate = 16, x.destination_rate = c.dest;
        on(x, ENC);
        f4ab();
        EXPECT_EQ(ie_if_flag, c.f4ab) << what << " 4a";
        f4b();
        EXPECT_EQ(ie_if_flag, c.f4b) << what << " 4b";
    };
    for (const row& c : cases) {
        SCOPED_TRACE(c.what);
        sent(i_bc[0], c, ets_bc_4ab_spdu, ets_bc_4b_spdu, "bearer");
        sent(i_llc[0], c, ets_llc_4ab_spdu, ets_llc_4b_spdu, "low layer");
        // Received, octet 4a is always looked for.
        on(i_bc[0], DEC, {0x90});
        ets_bc_4ab_spdu();
        EXPECT_EQ(ie_if_flag, 1);
    }
}

// Received, a layer octet is present when the next octet's bits 7-6 carry
// its layer (1, 2, 3); low layer octet 3a is sent only with out-band
// negotiation.
TEST_F(MsgFamilies, LayerOctetsByIdentifierBits) {
    struct proc { const char* name; uint8_t (*f)(); bool llc; uint8_t layer; };
    const proc procs[] = {
        {"bearer 5", ets_bc_5_spdu, false, 1}, {"bearer 6", ets_bc_6_spdu, false, 2},
        {"bearer 7", ets_bc_7_spdu, false, 3}, {"low layer 5", ets_llc_5_spdu, true, 1},
        {"low layer 6", ets_llc_6_spdu, true, 2}, {"low layer 7", ets_llc_7_spdu, true, 3},
    };
    for (const proc& p : procs) {
        for (uint8_t layer : {1, 2, 3}) {
            SCOPED_TRACE(std::string(p.name) + ", next octet of layer " + std::to_string(layer));
            const uint8_t next = uint8_t(0x80 | layer << 5 | 2);
            if (p.llc) {
                i_llc[0].transfer_mode = 0;
                on(i_llc[0], DEC, {next});
            } else {
                i_bc[0].transfer_mode = 0;
                on(i_bc[0], DEC, {next});
            }
            EXPECT_EQ(p.f(), RES_DONE);
            EXPECT_EQ(ie_if_flag, layer == p.layer ? 1 : 0);
        }
    }
    for (uint8_t neg : {0, 1}) {
        i_llc[0].out_band_negotiation = neg;
        on(i_llc[0], ENC);
        ets_llc_3a_spdu();
        EXPECT_EQ(ie_if_flag, neg);
    }
}

// A packet-mode bearer needs its layer 2 octet, received or sent; the low
// layer compatibility is held to it only when sent.
TEST_F(MsgFamilies, PacketModeNeedsLayer2) {
    for (uint8_t mode : {0, 2}) {
        SCOPED_TRACE(int(mode));
        const uint8_t want = mode == 2 ? RES_FAILED : RES_DONE;
        i_bc[0].transfer_mode = mode;
        on(i_bc[0], DEC, {0xE6});                 // a layer 3 octet
        EXPECT_EQ(ets_bc_6_spdu(), want);
        i_bc[0].layer_2_protocol = 0xFF;
        on(i_bc[0], ENC);
        EXPECT_EQ(ets_bc_6_spdu(), want);
        i_llc[0].transfer_mode = mode;
        i_llc[0].layer_2_protocol = 0xFF;
        on(i_llc[0], ENC);
        EXPECT_EQ(ets_llc_6_spdu(), want);
        on(i_llc[0], DEC, {0xE6});
        EXPECT_EQ(ets_llc_6_spdu(), RES_DONE);
    }
}

// Only a restart of indicated channels may name them.
TEST_F(MsgFamilies, RestartClassWithChannel) {
    for (uint8_t cls : {0, 6, 7}) {
        for (bool chan : {false, true}) {
            SCOPED_TRACE(std::to_string(cls) + (chan ? " with" : " without") + " a channel");
            new_event('d');
            if (chan) set_ie_i(0, 0x18);
            i_restart_ind[0].restart_class = cls;
            on(i_restart_ind[0], DEC);
            EXPECT_EQ(ets_restart_spdu(), chan && cls != 0 ? RES_FAILED : RES_DONE);
        }
    }
}

// A facility element written from its sending defaults: an empty invoke
// identifier (the stored length counts a terminating zero).  Told that the
// identifier has an octet while none is given, it is refused, never read
// from a wild address; given one, it is written.
TEST_F(MsgFamilies, FacilityInvokeFromTheSendingDefaults) {
    struct { const char* name; void (*use)(); } variants[] = {
        {"VN6", use_vn6}, {"NTT", use_ntt}, {"ETSI", use_ets},
    };
    for (const auto& v : variants) {
        SCOPED_TRACE(v.name);
        v.use();
        new_event('C');
        direction = NS_DIR_SPDU_ENC;
        ie_implicit_val_x(0, 0x1C, 0);
        ns_i_facility& f = i_facility[0];
        const ns_i_facility defaults = f;
        EXPECT_EQ(f.invoke_identifier, nullptr);
        on(f, ENC);
        ASSERT_EQ(exec_spdu_ie(0, 0x1C, 0), RES_DONE);
        // length, profile, component tag and length, the identifier's tag
        // and length (none), the operation's tag
        EXPECT_EQ(hex(bytes(msg + 1, msg + 7)), "91 A1 0D 02 00 02 ");
        f = defaults;
        f.invoke_identifier_length = 2;   // one octet, none given
        on(f, ENC);
        EXPECT_EQ(exec_spdu_ie(0, 0x1C, 0), RES_FAILED);
        static uint8_t id[] = {0x05, 0};
        f = defaults;
        f.invoke_identifier_length = 2;
        f.invoke_identifier = id;
        on(f, ENC);
        ASSERT_EQ(exec_spdu_ie(0, 0x1C, 0), RES_DONE);
        EXPECT_EQ(hex(bytes(msg + 1, msg + 8)), "91 A1 0E 02 01 05 02 ");
    }
}

// Received: the component and the argument lengths must end with the
// element; a reject carries nothing.
TEST_F(MsgFamilies, FacilityLengthsReceived) {
    ns_i_facility& f = i_facility[0];
    for (uint8_t left : {2, 3, 4}) {
        SCOPED_TRACE(int(left));
        f.argument_length = 3;
        on(f, DEC, bytes(left, 0x02));
        EXPECT_EQ(ets_fac_chk_seq_spdu(), left == 3 ? RES_DONE : RES_FAILED);
        f.component_type = 4;
        f.component_length = 3;
        on(f, DEC, bytes(left, 0x02));
        EXPECT_EQ(ets_fac_spdu(), left == 3 ? RES_DONE : RES_FAILED);
    }
}

// Sent: the component and argument length octets, saved on the way, count
// the octets after each up to the last one written.
TEST_F(MsgFamilies, FacilityLengthsWritten) {
    ns_i_facility& f = i_facility[0];
    f.component_type = 9;                        // no component program
    f.invoke_identifier_length = 0xFF;
    on(f, ENC);
    p_ie = msg + 2;                              // component length in octet 1
    ASSERT_EQ(ets_fac_spdu(), RES_DONE);
    p_ie = msg + 6;                              // argument length in octet 5
    ASSERT_EQ(ets_fac_chk_seq_spdu(), RES_DONE);
    p_ie = msg + 10;                             // the last octet written
    ASSERT_EQ(ets_store_2lgth_spdu(), RES_DONE);
    EXPECT_EQ(msg[1], 9);
    EXPECT_EQ(msg[5], 5);
    EXPECT_EQ(p_ie, msg + 11);
    // Return result and return error: the component length only.
    on(f, ENC);
    p_ie = msg + 2;
    ASSERT_EQ(ets_fac_spdu(), RES_DONE);
    p_ie = msg + 7;
    ASSERT_EQ(ets_store_lgth_spdu(), RES_DONE);
    EXPECT_EQ(msg[1], 6);
    EXPECT_EQ(msg[5], 0);
    EXPECT_EQ(p_ie, msg + 8);
}

// Received diagnostics by cause value: which ones a cause may carry and how
// each is checked.
TEST_F(MsgFamilies, CauseDiagnosticsReceived) {
    struct row { uint8_t cv; bytes diag; uint8_t result; };
    const row cases[] = {
        {1, {0x81}, RES_DONE}, {3, {0x81}, RES_DONE}, {16, {0x81}, RES_DONE}, {49, {0x81}, RES_DONE},
        {2, {0x20}, RES_DONE}, {2, {0x78}, RES_DONE}, {2, {0x21}, RES_FAILED},
        {21, {0x05}, RES_DONE}, {22, {0x05}, RES_DONE}, {29, {0x05}, RES_DONE}, {50, {0x05}, RES_DONE},
        {69, {0x05}, RES_DONE},
        {43, {0x04}, RES_DONE}, {88, {0x04}, RES_DONE}, {96, {0x04}, RES_DONE}, {99, {0x04}, RES_DONE},
        {100, {0x04}, RES_DONE},
        {96, {0x77}, RES_FAILED},                  // no such element
        {96, {0x96, 0x1A, 0x1A}, RES_DONE},        // locking shift to codeset 6: stays there
        {96, {0x9E, 0x1A, 0x04}, RES_DONE},        // non-locking: codeset 6 for one octet
        {96, {0x9E, 0x1A, 0x1A}, RES_FAILED},
        {96, {0xA1}, RES_DONE},                    // sending complete
        {96, {0xA5}, RES_FAILED},                  // no such single-octet element
        {57, {'1', 0x88}, RES_DONE},
        {57, {'1', 0x08, 0x88}, RES_DONE},         // the available value follows
        {57, {'1', 0x88, '2', 0x80}, RES_DONE},    // two attributes
        {57, {'3', 0x90}, RES_DONE}, {57, {'8', 0x90}, RES_DONE},
        {57, {'3', 0x10, 0x90}, RES_DONE},         // the available rate of circuit mode
        {57, {'9', 0xA3}, RES_DONE},               // layer 1, A-law
        {57, {'6', 0x80}, RES_DONE}, {57, {'7', 0x80}, RES_DONE}, {57, {'6', 0xC0}, RES_DONE}, {58, {'1', 0x88}, RES_DONE}, {65, {'1', 0x88}, RES_DONE},
        {65, {'1'}, RES_FAILED},                   // an attribute number alone
        {65, {'0', 0x88}, RES_FAILED},
        {66, {0x83}, RES_DONE},
        {86, {0x90}, RES_DONE}, {86, {0xDE}, RES_FAILED},   // 94 is no cause
        {95, {0x05}, RES_DONE}, {97, {0x05}, RES_DONE}, {98, {0x05}, RES_DONE}, {101, {0x05}, RES_DONE},
        {102, {'3', '0', '3'}, RES_DONE},
        {31, {0x80}, RES_FAILED}, {31, {}, RES_DONE},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(std::to_string(c.cv) + " " + hex(c.diag));
        new_event('d');
        ns_i_cause& k = i_cause[0];
        k.coding_standard = 0;
        k.cause_class = c.cv >> 4;
        k.cause_value = c.cv & 15;
        k.diagnostic_length = 0xEE;
        on(k, DEC, c.diag);
        EXPECT_EQ(ets_cause_spdu(), c.result);
    }
}

// Sent diagnostics: a condition given as an ASCII digit, element
// identifiers, a message type, a timer; other causes send none.
TEST_F(MsgFamilies, CauseDiagnosticsSent) {
    struct row { uint8_t cv; std::string text; bytes want; };
    const row cases[] = {
        {1, "1", {0x81}}, {16, "1", {0x81}}, {49, "2", {0x82}},
        {43, "\x04\x18", {0x04, 0x18}}, {96, "\x04", {0x04}}, {99, "\x04", {0x04}}, {100, "\x04", {0x04}},
        {97, "\x05", {0x05}}, {98, "\x05", {0x05}}, {101, "\x05\x07", {0x05}},
        {102, "303", {'3', '0', '3'}},
        {31, "\x05", {}}, {16, "", {}},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(std::to_string(c.cv) + " " + c.text);
        static uint8_t text[8];
        std::copy(c.text.begin(), c.text.end(), text);
        ns_i_cause& k = i_cause[0];
        k.coding_standard = 0;
        k.cause_class = c.cv >> 4;
        k.cause_value = c.cv & 15;
        k.diagnostic_length = uint8_t(c.text.size());
        k.diagnostic_text = text;
        on(k, ENC);
        ASSERT_EQ(ets_cause_spdu(), RES_DONE);
        EXPECT_EQ(hex(bytes(msg, p_ie)), hex(c.want));
    }
}

// Octet 3a of the calling number is left out only when it would say
// presentation allowed, user-provided not screened.
TEST_F(MsgFamilies, CallingNumberOctet3a) {
    struct row { uint8_t pres, screen, flag; };
    for (const row& c : {row{0, 0, 0}, row{0, 1, 1}, row{1, 0, 1}, row{2, 3, 1}}) {
        i_calling_nb[0].presentation_indicator = c.pres;
        i_calling_nb[0].screening_indicator = c.screen;
        on(i_calling_nb[0], ENC);
        ets_calling_nb_spdu();
        EXPECT_EQ(ie_if_flag, c.flag) << int(c.pres) << "/" << int(c.screen);
    }
}

// The network identification: 9 characters at most, bit 8 refused both
// ways, kept with a terminating zero, the position past it.
TEST_F(MsgFamilies, NetworkIdentification) {
    struct row { const char* what; uint8_t dir; std::string text; uint8_t result; };
    const row cases[] = {
        {"four received", DEC, "ABCD", RES_DONE},
        {"nine received", DEC, "123456789", RES_DONE},
        {"ten received", DEC, "1234567890", RES_FAILED},
        {"bit 8 received", DEC, "A\xC2", RES_FAILED},
        {"four sent", ENC, "ABCD", RES_DONE},
        {"bit 8 sent", ENC, "A\xC2", RES_FAILED},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(c.what);
        ns_i_spf_fac& s = i_spf_fac[0];
        std::memset(&s, 0x55, sizeof s);
        s.network_identification_length = uint8_t(c.text.size());
        const bytes text(c.text.begin(), c.text.end());
        if (c.dir == ENC) std::copy_n(text.begin(), std::min<size_t>(text.size(), NS_NET_ID_SIZE), s.network_identification);
        on(s, c.dir, c.dir == DEC ? text : bytes{});
        ASSERT_EQ(ets_spf_fac_spdu(), c.result);
        if (c.result != RES_DONE) continue;
        EXPECT_EQ(p_ie, msg + text.size());
        if (c.dir == DEC) {
            EXPECT_EQ(std::string(reinterpret_cast<char*>(s.network_identification)), c.text);
        } else {
            EXPECT_EQ(hex(bytes(msg, p_ie)), hex(text));
        }
    }
}

// Which high layer characteristics go with which transfer capability; the
// flag the error handler reads follows every check.
TEST_F(MsgFamilies, BearerTeleserviceCompatibility) {
    struct row { uint8_t capability, characteristics, result; };
    const row cases[] = {
        {0, 1, RES_DONE}, {0, 4, RES_FAILED}, {0, 33, RES_FAILED},
        {8, 1, RES_FAILED}, {8, 4, RES_FAILED}, {8, 33, RES_DONE},
        {17, 1, RES_FAILED}, {17, 4, RES_FAILED}, {17, 33, RES_DONE},
        {24, 1, RES_FAILED}, {24, 4, RES_FAILED}, {24, 33, RES_DONE},
        {16, 1, RES_DONE}, {16, 4, RES_DONE}, {16, 33, RES_FAILED},
        {9, 1, RES_DONE}, {9, 4, RES_DONE},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(std::to_string(c.capability) + "/" + std::to_string(c.characteristics));
        i_bc[0].transfer_capability = c.capability;
        i_hlc[0].high_layer_characteristics = c.characteristics;
        on(i_hlc[0], DEC);
        EXPECT_EQ(ets_bc_teleservice_compatibility(), c.result);
        EXPECT_EQ(bc_teleservice_compatibility, c.result);
    }
}
