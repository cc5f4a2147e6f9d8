// Primitive element procedures run straight on their instances and on a
// primitive body: the channel lists' bit 8, the interface checks, the
// rate-adaption part each layer 1 protocol selects, the facility component
// parts, network identifications, AT&T 5ESS call appearances and feature
// items, the other call reference, Australian time slots, and the 1TR6
// facility tails, additional information and charges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "codec_env.h"

using namespace codec_test;

namespace {

using bytes = std::vector<uint8_t>;

uint8_t buf[96];

// The procedures' current instance, and a body of `room` octets holding
// `in` (the rest 0xFF, the absent value) at the value pointer.
template <class T> void on(T& inst, uint8_t dir, const bytes& in = {}, size_t room = sizeof buf) {
    p_ie_inst_area = reinterpret_cast<uint8_t*>(&inst);
    i_ie_offset = 0;
    i_ie_x = 0;
    direction = dir;
    std::memset(buf, 0xFF, sizeof buf);
    if (!in.empty()) std::copy(in.begin(), in.end(), buf);
    p_ssdu_val = buf;
    p_ssdu_end = buf + room;
}
// The octets written since `on`.
bytes written() { return bytes(buf, p_ssdu_val); }

constexpr uint8_t W = NS_DIR_SSDU_ENC;   // to call control
constexpr uint8_t R = NS_DIR_SSDU_DEC;   // from call control

// A bearer or low-layer instance with layer 1 protocol `protocol`, every
// rate-adaption field `rate` and the rest absent, made current.
template <class T> void rate_fields(T& x, uint8_t protocol, uint8_t rate, uint8_t dir, const bytes& in = {}) {
    std::memset(&x, 0xFF, sizeof x);
    std::memset(&x.synchronous_asynchronous, rate, offsetof(T, layer_2_identifier) - offsetof(T, synchronous_asynchronous));
    x.layer_1_protocol = protocol;
    on(x, dir, in);
}

class PrimElem : public ::testing::Test {
protected:
    void SetUp() override { use_ets(); }
};

} // namespace

// Bit 8 of the channel numbers is the list's extension bit on the wire:
// call control sees plain numbers, and the last one it gives is marked.
TEST_F(PrimElem, EtsChannelListAndInterfaceType) {
    struct row { const char* what; uint8_t itf, dir, type; bytes list, after; uint8_t result; };
    const row cases[] = {
        {"to call control, primary rate", NS_PRI, W, 1, {0x81, 0x83}, {0x01, 0x03}, RES_DONE},
        {"from call control, primary rate", NS_PRI, R, 1, {0x01, 0x03}, {0x01, 0x83}, RES_DONE},
        {"from call control, primary form on basic rate", NS_BRI, R, 1, {0x01}, {0x01}, RES_FAILED},
        {"from call control, basic form on primary rate", NS_PRI, R, 0, {}, {}, RES_FAILED},
        {"from call control, basic form on basic rate", NS_BRI, R, 0, {}, {}, RES_DONE},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(c.what);
        core.itf = c.itf;
        uint8_t list[8] = {};
        std::copy(c.list.begin(), c.list.end(), list);
        ns_i_chan_id& ch = i_chan_id[0];
        ch.interface_type = c.type;
        ch.channel_list_length = uint8_t(c.list.size());
        ch.channel_list = list;
        on(ch, c.dir);
        ASSERT_EQ(ets_chan_id_chan_nb_ssdu(), RES_DONE);
        EXPECT_EQ(ets_chan_id_ssdu(), c.result);
        EXPECT_EQ(hex(bytes(list, list + c.list.size())), hex(c.after));
    }
}

// Every bearer capability in a primitive has the same 13 rate-adaption
// octets whatever its layer 1 protocol; which fields fill them depends on it.
TEST_F(PrimElem, EtsRateAdaptionPartByLayer1Protocol) {
    const bytes none(13, 0xFF);
    struct row { uint8_t protocol; bytes rate; };
    const row cases[] = {
        {1, {1, 0, 15, 2, 0, 0, 0, 0, 1, 3, 0, 1, 0}},             // V.110: every field
        {7, {1, 0, 15, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},  // non-CCITT: three
        {2, none}, {3, none}, {8, none}, {0xFF, none},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(int(c.protocol));
        ns_i_bc& b = i_bc[0];
        std::memset(&b, 0xFF, sizeof b);
        b.layer_1_protocol = c.protocol;
        b.synchronous_asynchronous = 1, b.negotiation = 0, b.user_rate = 15, b.intermediate_rate = 2;
        b.nic_on_transmission = 0, b.nic_on_reception = 0, b.flow_control_on_transmission = 0;
        b.flow_control_on_reception = 0, b.stop_bits = 1, b.data_bits = 3, b.parity = 0, b.duplex_mode = 1;
        b.modem_type = 0;
        b.layer_2_protocol = 2, b.layer_3_protocol = 6;
        on(b, W);
        ASSERT_EQ(ets_bc_ra_ssdu(), RES_DONE);
        bytes want = c.rate;
        want.push_back(2);
        want.push_back(6);
        EXPECT_EQ(hex(written()), hex(want));
    }
}

TEST_F(PrimElem, EtsLowLayerRateAdaptionPartByLayer1Protocol) {
    struct row { uint8_t protocol; uint8_t first, fourth, ninth; };
    const row cases[] = {
        {1, 1, 2, 0xFF},       // V.110: the intermediate rate 4th
        {8, 1, 0xFF, 1},       // V.120: three, five spare, the rate-adaption header
        {7, 0xFF, 0xFF, 0xFF}, // V.120 only for protocol 8
        {2, 0xFF, 0xFF, 0xFF},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(int(c.protocol));
        ns_i_llc& l = i_llc[0];
        std::memset(&l, 0xFF, sizeof l);
        l.layer_1_protocol = c.protocol;
        l.synchronous_asynchronous = 1, l.negotiation = 0, l.user_rate = 15, l.intermediate_rate = 2;
        l.stop_bits = 1, l.rate_adaption_header = 1;
        on(l, W);
        ASSERT_EQ(ets_llc_ra_ssdu(), RES_DONE);
        bytes w = written();
        ASSERT_GT(w.size(), 13u) << hex(w);
        EXPECT_EQ(w[0], c.first);
        EXPECT_EQ(w[3], c.fourth);
        EXPECT_EQ(w[8], c.ninth);
    }
}

// A rate-adaption value from call control that its list refuses fails the
// element, though the layer 2 and 3 values after it are good.
TEST_F(PrimElem, RateAdaptionValueRefusedFailsTheElement) {
    struct variant { const char* name; void (*use)(); uint8_t (*proc)(); bool llc; };
    const variant cases[] = {
        {"ETSI bearer", use_ets, ets_bc_ra_ssdu, false},
        {"ETSI low layer", use_ets, ets_llc_ra_ssdu, true},
        {"Australian low layer", use_au1, au1_llc_ra_ssdu, true},
    };
    for (const variant& v : cases) {
        SCOPED_TRACE(v.name);
        v.use();
        ie_id = v.llc ? 0x7C : 0x04;
        ie_codeset = 0;
        if (v.llc) rate_fields(i_llc[0], 1, 0xFF, R, {9});
        else rate_fields(i_bc[0], 1, 0xFF, R, {9});
        EXPECT_EQ(v.proc(), RES_FAILED);
        EXPECT_NE(error_letters().find('b'), std::string::npos);
    }
}

// Return result: three spare octets; return error: two, then its value;
// reject: nothing after the component type.
TEST_F(PrimElem, EtsFacilityComponentParts) {
    static uint8_t id[] = {0x05, 0};
    struct row { uint8_t type; bytes want; };
    const row cases[] = {
        {2, {0xFF, 0xFF, 0xFF, 1, 0x05}},
        {3, {0xFF, 0xFF, 0x11, 1, 0x05}},
        {4, {}},
        {9, {}},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(int(c.type));
        ns_i_facility& f = i_facility[0];
        std::memset(&f, 0xFF, sizeof f);
        f.component_type = c.type;
        f.operation_or_error_value = 0x11;
        f.invoke_identifier_length = 1;
        f.invoke_identifier = id;
        on(f, W);
        EXPECT_EQ(ets_fac_ssdu(), RES_DONE);
        EXPECT_EQ(hex(written()), hex(c.want));
    }
}

// The characters go both ways without a terminating octet; bit 8 is
// refused; the record holds 9 characters.
TEST_F(PrimElem, EtsNetworkIdentification) {
    struct row { const char* what; uint8_t dir; std::string text; uint8_t result; };
    const row cases[] = {
        {"four to call control", W, "ABCD", RES_DONE},
        {"four from call control", R, "ABCD", RES_DONE},
        {"nine from call control", R, "123456789", RES_DONE},
        {"ten from call control", R, "1234567890", RES_FAILED},
        {"nine to call control", W, "123456789", RES_DONE},
        {"bit 8 from call control", R, "AB\xC1", RES_FAILED},
        {"bit 8 to call control", W, "AB\xC1", RES_FAILED},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(c.what);
        ns_i_spf_fac& s = i_spf_fac[0];
        std::memset(&s, 0, sizeof s);
        s.network_identification_length = uint8_t(c.text.size());
        const bytes text(c.text.begin(), c.text.end());
        if (c.dir == W) std::copy_n(text.begin(), std::min<size_t>(text.size(), NS_NET_ID_SIZE), s.network_identification);
        on(s, c.dir, c.dir == R ? text : bytes{});
        ASSERT_EQ(ets_spf_fac_ssdu(), c.result);
        if (c.result != RES_DONE) continue;
        EXPECT_EQ(p_ssdu_val, buf + text.size());
        if (c.dir == W) {
            EXPECT_EQ(hex(written()), hex(text));
            EXPECT_EQ(buf[text.size()], 0xFF);   // no terminating octet
        } else {
            EXPECT_EQ(std::string(reinterpret_cast<char*>(s.network_identification)), c.text);
        }
    }
}

// Call appearances and the button number: 1 to 254 both ways, except the
// selected call appearance, which call control also receives as 0.
TEST_F(PrimElem, At5CallAppearanceAndButtonRanges) {
    use_at5();
    struct proc { const char* name; uint8_t (*f)(); bool button; bool sca; };
    const proc procs[] = {
        {"originating", at5_ori_call_appear_ssdu, false, false},
        {"destination", at5_dest_call_appear_ssdu, false, false},
        {"selected", at5_sel_call_appear_ssdu, false, true},
        {"button", at5_feature_act_ssdu, true, false},
    };
    for (const proc& p : procs) {
        for (uint8_t dir : {R, W}) {
            for (uint8_t v : {0, 1, 254, 255}) {
                SCOPED_TRACE(std::string(p.name) + (dir == R ? " from" : " to") + " call control, " +
                             std::to_string(v));
                ns_i_call_appear ca{};
                ns_i_feature_act fa{};
                uint8_t& field = p.button ? fa.button_number : ca.call_appearance_number;
                field = dir == W ? v : 77;
                if (p.button) on(fa, dir, {v});
                else on(ca, dir, {v});
                bool ok = v >= 1 && v <= 254;
                if (p.sca && dir == W) ok = v != 255;
                EXPECT_EQ(p.f(), ok ? RES_DONE : RES_FAILED);
                if (dir == R) {
                    EXPECT_EQ(p_ssdu_val, buf + 1);            // taken even when refused
                    EXPECT_EQ(field, ok ? v : 77);
                } else {
                    EXPECT_EQ(hex(written()), ok ? hex({v}) : "");
                }
            }
        }
    }
}

// The last item index, then every item the message carried, by status type.
TEST_F(PrimElem, At5FeatureIndicationItems) {
    use_at5();
    struct row {
        const char* what; uint8_t type, last, lead1, lead2;
        bytes a, b, c;
        bool ok; bytes want;
    };
    const row cases[] = {
        {"type 0, three items", 0, 2, 0, 0, {1, 0xFE, 3}, {}, {0, 7, 3}, true, {2, 1, 0, 0xFE, 7, 3, 3}},
        {"type 0, A 0xFD", 0, 1, 0, 0, {1, 0xFD}, {}, {0, 0}, false, {}},
        {"type 0, A 0", 0, 0, 0, 0, {0}, {}, {0}, false, {}},
        {"type 0, A 0xFF", 0, 0, 0, 0, {0xFF}, {}, {0}, false, {}},
        {"type 0, C 8", 0, 0, 0, 0, {1}, {}, {8}, false, {}},
        {"type 1, two items", 1, 1, 0, 0, {1, 254}, {0, 3}, {7, 0}, true, {1, 1, 0, 7, 254, 3, 0}},
        {"type 1, A 0", 1, 0, 0, 0, {0}, {0}, {0}, false, {}},
        {"type 1, A 0xFF", 1, 0, 0, 0, {0xFF}, {0}, {0}, false, {}},
        {"type 1, B 4", 1, 0, 0, 0, {1}, {4}, {0}, false, {}},
        {"type 1, C 8", 1, 0, 0, 0, {1}, {0}, {8}, false, {}},
        {"type 2, two items", 2, 1, 1, 254, {}, {}, {200, 0}, true, {1, 254, 1, 200, 0}},
        {"type 2, leading 0", 2, 0, 0, 5, {}, {}, {1}, false, {}},
        {"type 2, second leading 255", 2, 0, 5, 255, {}, {}, {1}, false, {}},
        {"type 3", 3, 0, 0, 0, {1}, {0}, {0}, false, {}},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(c.what);
        static ns_i_feature_ind f;
        std::memset(&f, 0, sizeof f);
        f.status_type = c.type;
        f.item_index = c.last;
        f.leading_value_1 = c.lead1;
        f.leading_value_2 = c.lead2;
        std::copy(c.a.begin(), c.a.end(), f.list_a);
        std::copy(c.b.begin(), c.b.end(), f.list_b);
        std::copy(c.c.begin(), c.c.end(), f.list_c);
        f.first_item = 0;
        f.ssdu_item_index = 9;
        on(f, W);
        ASSERT_EQ(at5_feature_ind_init_ssdu(), RES_DONE);
        EXPECT_EQ(at5_feature_ind_ssdu(), c.ok ? RES_DONE : RES_FAILED);
        if (c.ok) { EXPECT_EQ(hex(written()), hex(c.want)); }
    }
    // Type 7 carries the feature meaning alone.
    static ns_i_feature_ind f;
    std::memset(&f, 0, sizeof f);
    f.status_type = 7;
    f.feature_meaning = 1;
    on(f, W);
    at5_feature_ind_init_ssdu();
    EXPECT_EQ(at5_feature_ind_ssdu(), RES_DONE);
    EXPECT_EQ(hex(written()), hex({1}));
}

// Call control names the other call by connection identifier; the element
// carries the flag and value this side sends for that call.
TEST_F(PrimElem, At5OtherCallReferenceFromConnectionId) {
    use_at5();
    add_call(internal_ref(0x25, true), 10).conn_id = 3;
    add_call(internal_ref(0x41, false), 10).conn_id = 7;
    struct row { uint8_t conn, result, flag, value; };
    const row cases[] = {{3, RES_DONE, 1, 0x25}, {7, RES_DONE, 0, 0x41}, {9, RES_FAILED, 0xEE, 0xEE}};
    for (const row& c : cases) {
        SCOPED_TRACE(int(c.conn));
        core.current = 1;
        ns_i_other_call_ref o{0xEE, 0xEE, c.conn, {}};
        on(o, R);
        EXPECT_EQ(at5_conn_id_to_call_ref(), c.result);
        EXPECT_EQ(o.flag_bit, c.flag);
        EXPECT_EQ(o.call_reference_value, c.value);
        EXPECT_EQ(core.current, 1);              // the current call is kept
    }
}

// Call control counts time slots (16 the D channel), the network B channels.
TEST_F(PrimElem, Au1TimeSlotsAroundTheDChannel) {
    use_au1();
    struct row { const char* what; uint8_t itf, dir, type, number; uint8_t result, after; };
    const row cases[] = {
        {"slot 1 in", NS_PRI, R, 1, 1, RES_DONE, 1},
        {"slot 15 in", NS_PRI, R, 1, 15, RES_DONE, 15},
        {"slot 16 in", NS_PRI, R, 1, 16, RES_DONE, 16},
        {"slot 17 in", NS_PRI, R, 1, 17, RES_DONE, 16},
        {"slot 31 in", NS_PRI, R, 1, 31, RES_DONE, 30},
        {"slot 32 in", NS_PRI, R, 1, 32, RES_FAILED, 32},
        {"slot 0 in", NS_PRI, R, 1, 0, RES_FAILED, 0},
        {"primary form in on basic rate", NS_BRI, R, 1, 1, RES_FAILED, 1},
        {"basic form in on primary rate", NS_PRI, R, 0, 1, RES_FAILED, 1},
        {"basic form in on basic rate", NS_BRI, R, 0, 1, RES_DONE, 1},
        {"channel 15 out", NS_PRI, W, 1, 15, RES_DONE, 15},
        {"channel 16 out", NS_PRI, W, 1, 16, RES_DONE, 17},
        {"channel 30 out", NS_PRI, W, 1, 30, RES_DONE, 31},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(c.what);
        core.itf = c.itf;
        ns_i_chan_id& ch = i_chan_id[0];
        ch.interface_type = c.type;
        ch.channel_number = c.number;
        on(ch, c.dir, {c.number});
        if (c.dir == W) p_ssdu_val = buf + 1;     // the octet just written
        EXPECT_EQ(au1_chan_id_ssdu(), c.result);
        EXPECT_EQ(ch.channel_number, c.after);
        if (c.dir == W) { EXPECT_EQ(buf[0], c.after); }
    }
}

// The facility code chooses the tail after the additional information.
TEST_F(PrimElem, Tr6FacilityTailsByCode) {
    use_tr6();
    const bytes nil = {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const bytes info = {4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};   // default additional information
    struct row { uint8_t code; bytes head, tail; };
    const row cases[] = {
        {1, nil, {0xFF, 0xFF, 0, 0}},     // congestion: two spare, an empty text
        {2, nil, {0x11, 0x22, 0, 0}},     // redirection number
        {3, nil, {0x11, 0x22, 0, 0}},
        {15, nil, {0x11}},                // B channel
        {18, info, {0x11}},               // shift
        {19, info, {0x11, 0x22}},         // bilateral shift
        {21, nil, {0x11, 0x22}},          // closed user group index
        {14, nil, {}},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(int(c.code));
        ns_i_spf_fac& s = i_spf_fac[0];
        std::memset(&s, 0xFF, sizeof s);
        s.network_identification_type = c.code;
        s.network_identification_plan = 1;
        s.additional_information = c.head == info ? 4 : 0;
        s.facility_parameter_1 = 0x11;
        s.facility_parameter_2 = 0x22;
        s.facility_specification_length = 0;
        s.facility_specification = nullptr;
        on(s, W);
        ASSERT_EQ(tr6_spf_fac_ssdu(), RES_DONE);
        bytes want = c.head;
        want.insert(want.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(hex(written()), hex(want));
    }
}

// From call control: the B channel's list depends on the access (1 or 2 on
// basic rate, 1 to 30 on primary rate); a first part refused stops there.
TEST_F(PrimElem, Tr6FacilitiesFromCallControl) {
    use_tr6();
    ie_id = 0x20;
    ie_codeset = 0;
    struct row { const char* what; uint8_t itf, code; bytes body; uint8_t result; };
    const row cases[] = {
        {"B channel 2, basic rate", NS_BRI, 15, {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 2}, RES_DONE},
        {"B channel 5, basic rate", NS_BRI, 15, {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 5}, RES_FAILED},
        {"B channel 5, primary rate", NS_PRI, 15, {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 5}, RES_DONE},
        {"closed user group, nil part refused", NS_BRI, 21, {5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, RES_FAILED},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(c.what);
        new_event('C');
        core.itf = c.itf;
        ns_i_spf_fac& s = i_spf_fac[0];
        std::memset(&s, 0xFF, sizeof s);
        s.network_identification_type = c.code;
        ie_if_flag = c.itf == NS_BRI ? 0 : 1;    // the procedure sets it
        on(s, R, c.body);
        EXPECT_EQ(tr6_spf_fac_ssdu(), c.result);
    }
}

// Service 7 with its selector: absent the default part, 2 synchronous,
// 3 asynchronous; any other selector of ours is a consistency failure.
TEST_F(PrimElem, Tr6ServiceAdditionalInformationToCallControl) {
    use_tr6();
    struct row { uint8_t service, selector; bytes want; };
    const row cases[] = {
        {7, 0xFF, {1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {7, 2, {0xFF, 2, 3, 0xFF, 0xFF, 0xFF, 4}},
        {7, 3, {0xFF, 3, 0xFF, 0, 1, 0, 4}},
        {1, 2, {1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(int(c.selector));
        ns_i_service_ind s{c.service, 1, c.selector, 3, 0, 1, 0, 4, {}};
        on(s, W);
        ASSERT_EQ(tr6_service_ind_add_info_ssdu(), RES_DONE);
        EXPECT_EQ(hex(written()), hex(c.want));
    }
    ns_i_service_ind s{7, 1, 4, 3, 0, 1, 0, 4, {}};
    on(s, W);
    try {
        tr6_service_ind_add_info_ssdu();
        ADD_FAILURE() << "selector 4 written";
    } catch (const trapped& t) {
        EXPECT_EQ(t.code, 310);
    }
}

// Four octets, most significant first; the body must hold them.
TEST_F(PrimElem, Tr6ChargeInFourOctets) {
    use_tr6();
    ns_i_charging_info ch{};
    ch.charging_value = 0x01020304;
    on(ch, W, {}, 5);
    ASSERT_EQ(tr6_charging_info_ssdu(), RES_DONE);
    EXPECT_EQ(hex(written()), hex({1, 2, 3, 4}));
    on(ch, W, {}, 4);
    EXPECT_EQ(tr6_charging_info_ssdu(), RES_FAILED);
}

// ---------------------------------------------------------------------------
// VN3, VN6, NI-2, DMS-100, NTT and Hong Kong

namespace {

struct fr_variant { const char* name; void (*use)(); uint8_t (*fac)(); bool vn6; uint8_t count_gap, charge_gap; };
const fr_variant FRENCH[] = {
    {"VN3", use_vn3, vn3_spf_fac_ssdu, false, 13, 9},
    {"VN6", use_vn6, vn6_get_spf_fac_ssdu, true, 9, 5},
};

// The facility state and code where each variant keeps them.
ns_i_spf_fac& french_fac(const fr_variant& v, uint8_t state, uint8_t code) {
    ns_i_spf_fac& f = i_spf_fac[0];
    std::memset(&f, 0xFF, sizeof f);
    f.parameter_text = nullptr;
    (v.vn6 ? f.facility_state : f.network_identification_plan) = state;
    (v.vn6 ? f.facility_code : f.network_identification_type) = code;
    return f;
}

} // namespace

// The user-to-user and user-facility permissions of the call: a primitive
// from call control carrying the element while its flag is 0 is refused.
TEST_F(PrimElem, FrenchPermissionsFromCallControl) {
    struct proc { const char* name; void (*use)(); uint8_t (*f)(); int byte; char letter; };
    const proc procs[] = {
        {"VN3 user-user", use_vn3, vn3_uui_protocol_ssdu, 5, 'o'},
        {"VN3 user facility", use_vn3, vn3_user_fac_protocol_ssdu, 7, 'p'},
        {"VN6 user facility", use_vn6, vn6_user_fac_protocol_ssdu, 7, 'p'},
    };
    for (const proc& p : procs) {
        for (int cleared : {5, 7}) {
            for (uint8_t dir : {R, W}) {
                SCOPED_TRACE(std::string(p.name) + ", byte " + std::to_string(cleared) + (dir == R ? " from" : " to"));
                p.use();
                new_event('C');
                add_call(internal_ref(5, false), 10).wa[cleared] = 0;
                core.current = 0;
                ns_i_uui u{};
                ie_id = 0x7E;
                on(u, dir);
                const bool refused = dir == R && cleared == p.byte;
                EXPECT_EQ(p.f(), refused ? RES_FAILED : RES_DONE);
                EXPECT_EQ(error_letters(), refused ? std::string(1, p.letter) : "");
            }
        }
        // No call: nothing to check.
        p.use();
        new_event('C');
        ns_i_uui u{};
        on(u, R);
        EXPECT_EQ(p.f(), RES_DONE);
    }
}

// The facility codes each request admits; a refused one records error b.
TEST_F(PrimElem, FrenchFacilityCodesByPrimitive) {
    struct row { uint8_t code_letter, state, code; bool ok; };
    const row cases[] = {
        {'A', 65, 23, true}, {'A', 65, 28, true}, {'A', 65, 30, false}, {'A', 65, 22, false},
        {'A', 67, 23, false},
        {'K', 67, 22, true}, {'K', 67, 23, true}, {'K', 67, 25, true}, {'K', 67, 29, true},
        {'K', 67, 32, true}, {'K', 67, 24, false}, {'K', 67, 30, false}, {'K', 67, 21, false},
        {'C', 67, 22, true}, {'C', 67, 23, false},
        {'L', 67, 22, false},
        {'D', 67, 99, true},
    };
    for (const fr_variant& v : FRENCH) {
        for (const row& c : cases) {
            SCOPED_TRACE(std::string(v.name) + " " + char(c.code_letter) + " state " + std::to_string(c.state) +
                         " code " + std::to_string(c.code));
            v.use();
            new_event('C');
            ssdu_id = c.code_letter;
            ie_id = 0x20;
            on(french_fac(v, c.state, c.code), R);
            EXPECT_EQ(v.fac(), c.ok ? RES_DONE : RES_FAILED);
            EXPECT_EQ(error_letters(), c.ok ? "" : "b");
        }
    }
}

// Registration digits after each variant's gap: a count, then up to that
// many digits (a zero ends them), then one terminating position.
TEST_F(PrimElem, FrenchRegistrationDigits) {
    struct row { const char* what; bytes after_gap; uint8_t result; std::string letters, text; size_t used; };
    const row cases[] = {
        {"three digits", {3, '1', '2', '3', 0}, RES_DONE, "", "123", 5},
        {"zero ends early", {3, '9', 0, 0, 0}, RES_DONE, "", "9", 3},
        {"a letter", {2, '1', 'A', 0}, RES_FAILED, "d", "", 0},
        {"count 0", {0, 0}, RES_FAILED, "b", "", 0},
    };
    for (const fr_variant& v : FRENCH) {
        for (const row& c : cases) {
            SCOPED_TRACE(std::string(v.name) + " " + c.what);
            v.use();
            new_event('C');
            ssdu_id = 'L';
            ie_id = 0x20;
            bytes body(v.count_gap, 0xFF);
            body.insert(body.end(), c.after_gap.begin(), c.after_gap.end());
            ns_i_spf_fac& f = french_fac(v, 65, 21);
            on(f, R, body);
            EXPECT_EQ(v.fac(), c.result);
            EXPECT_EQ(error_letters(), c.letters);
            if (c.result != RES_DONE) continue;
            EXPECT_EQ(f.parameter_length, c.text.size());
            ASSERT_NE(f.parameter_text, nullptr);
            EXPECT_EQ(std::string(reinterpret_cast<char*>(f.parameter_text)), c.text);
            EXPECT_EQ(p_ssdu_val, buf + v.count_gap + c.used);
        }
    }
}

// To call control: the charge after its gap for clearing and information,
// the registration text with its count after the other gap.
TEST_F(PrimElem, FrenchChargeAndRegistrationToCallControl) {
    static uint8_t text[] = {'4', '2', 0};
    for (const fr_variant& v : FRENCH) {
        for (uint8_t code : {'c', 'd', 'e', 'w', 'x', 'f'}) {
            SCOPED_TRACE(std::string(v.name) + " " + char(code));
            v.use();
            new_event('d');
            ssdu_id = code;
            ns_i_spf_fac& f = french_fac(v, 65, 22);
            f.charging_value = 0x01020304;
            f.parameter_text = text;
            f.parameter_length = 2;
            on(f, W);
            ASSERT_EQ(v.fac(), RES_DONE);
            bytes want;
            if (code == 'c' || code == 'd' || code == 'e') {
                want.assign(v.charge_gap, 0xFF);
                uint32_t value = 0x01020304;
                const uint8_t* p = reinterpret_cast<const uint8_t*>(&value);
                want.insert(want.end(), p, p + 4);
            } else if (code == 'w' || code == 'x') {
                want.assign(v.count_gap, 0xFF);
                want.insert(want.end(), {3, '4', '2', 0});
            }
            EXPECT_EQ(hex(written()), hex(want));
        }
    }
}

// VN3's own modem types pass without being kept, below 48 any other fails,
// from 48 on it is kept; the octet is looked at, not passed over.
TEST_F(PrimElem, Vn3ModemTypeFromCallControl) {
    use_vn3();
    struct row { uint8_t dir, modem, result, kept; };
    const row cases[] = {
        {R, 0xFF, RES_DONE, 0xEE}, {R, 16, RES_DONE, 0xEE}, {R, 28, RES_DONE, 0xEE}, {R, 15, RES_FAILED, 0xEE},
        {R, 29, RES_FAILED, 0xEE}, {R, 47, RES_FAILED, 0xEE}, {R, 48, RES_DONE, 48}, {R, 50, RES_DONE, 50},
        {W, 40, RES_DONE, 0xEE},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(std::to_string(c.modem) + (c.dir == R ? " from" : " to"));
        ns_i_llc& l = i_llc[0];
        l.modem_type = 0xEE;
        on(l, c.dir, {c.modem});
        EXPECT_EQ(vn3_llc_ssdu_check_modem(), c.result);
        EXPECT_EQ(l.modem_type, c.kept);
        EXPECT_EQ(p_ssdu_val, buf);
    }
}

// Layer 1 only for unrestricted digital information; otherwise both layer 1
// parts (1 and 13 octets) are passed over before layers 2 and 3.
TEST_F(PrimElem, Vn3LowLayerProtocolOneByCapability) {
    use_vn3();
    for (uint8_t cap : {8, 16, 0}) {
        SCOPED_TRACE(int(cap));
        ns_i_llc& l = i_llc[0];
        std::memset(&l, 0xFF, sizeof l);
        l.transfer_capability = cap;
        l.layer_1_protocol = 2;
        l.layer_2_protocol = 2, l.layer_3_protocol = 6;
        on(l, W);
        ASSERT_EQ(vn3_llc_protocol_1_ssdu(), RES_DONE);
        bytes want(14, 0xFF);
        if (cap == 8) want[0] = 2;
        want.push_back(2);
        want.push_back(6);
        EXPECT_EQ(hex(written()), hex(want));
    }
}

// The rate-adaption part each layer 1 protocol selects, variant by variant:
// a part with fields writes some of them, the padding part nothing but
// absent values.
TEST_F(PrimElem, RateAdaptionPartsOfTheOtherVariants) {
    struct row { const char* name; void (*use)(); uint8_t (*f)(); bool llc; std::vector<uint8_t> with_fields, padded; };
    const row cases[] = {
        {"VN6 bearer", use_vn6, vn6_bc_ra_ssdu, false, {1, 7}, {2, 8}},
        {"VN6 low layer", use_vn6, vn6_llc_ra_ssdu, true, {1, 8}, {2, 7}},
        {"VN3 low layer", use_vn3, vn3_llc_ra_ssdu, true, {1, 8}, {2, 7}},
        {"NI-2 low layer", use_ni2, ni2_llc_ra_ssdu, true, {1, 8}, {2, 7}},
        {"DMS-100 low layer", use_dms, dms_llc_ra_ssdu, true, {1, 8}, {2, 7}},
        {"NTT bearer", use_ntt, ntt_bc_ra_ssdu, false, {1}, {2, 7, 8}},
        {"NTT low layer", use_ntt, ntt_llc_ra_ssdu, true, {1, 8}, {2, 7}},
        {"Hong Kong bearer", use_hkt, hkt_bc_ra_ssdu, false, {1, 7, 8}, {2, 6, 9}},
        {"Hong Kong low layer", use_hkt, hkt_llc_ra_ssdu, true, {1, 8}, {2, 7}},
    };
    for (const row& c : cases) {
        c.use();
        for (bool fields : {true, false}) {
            for (uint8_t protocol : fields ? c.with_fields : c.padded) {
                SCOPED_TRACE(std::string(c.name) + ", protocol " + std::to_string(protocol));
                if (c.llc) rate_fields(i_llc[0], protocol, 1, W);
                else rate_fields(i_bc[0], protocol, 1, W);
                ASSERT_EQ(c.f(), RES_DONE);
                const bytes w = written();
                EXPECT_EQ(std::count(w.begin(), w.end(), 1) > 0, fields) << hex(w);
            }
        }
        // A V.110 value refused fails the element.
        SCOPED_TRACE(std::string(c.name) + ", V.110 value refused");
        ie_codeset = 0;
        new_event('C');
        ie_id = c.llc ? 0x7C : 0x04;
        if (c.llc) rate_fields(i_llc[0], 1, 0xFF, R, {9});
        else rate_fields(i_bc[0], 1, 0xFF, R, {9});
        EXPECT_EQ(c.f(), RES_FAILED);
    }
}

// Return result and return error parts of the other variants' facility.
TEST_F(PrimElem, FacilityComponentPartsOfTheOtherVariants) {
    struct row { const char* name; void (*use)(); uint8_t (*f)(); };
    const row cases[] = {
        {"VN6", use_vn6, vn6_fac_ssdu}, {"DMS-100", use_dms, fac_ssdu}, {"NTT", use_ntt, ntt_fac_ssdu},
    };
    static uint8_t id[] = {0x05, 0};
    for (const row& c : cases) {
        c.use();
        std::string result_part, error_part;
        for (uint8_t type : {2, 3}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(type));
            ns_i_facility& f = i_facility[0];
            std::memset(&f, 0xFF, sizeof f);
            f.component_type = type;
            f.operation_or_error_value = 0x11;
            f.invoke_identifier_length = 1;
            f.invoke_identifier = id;
            on(f, W);
            ASSERT_EQ(c.f(), RES_DONE);
            (type == 2 ? result_part : error_part) = hex(written());
        }
        EXPECT_EQ(result_part.find("11"), std::string::npos) << result_part;   // no error value
        EXPECT_NE(error_part.find("11"), std::string::npos) << error_part;
    }
}

TEST_F(PrimElem, Ni2BearerCalledNumberRedirectionAndCause) {
    use_ni2();
    // Multirate only on primary rate.
    struct mr { uint8_t itf, dir, rate, result; };
    for (const mr& c : {mr{NS_BRI, R, 24, RES_FAILED}, mr{NS_BRI, R, 16, RES_DONE}, mr{NS_PRI, R, 24, RES_DONE},
                        mr{NS_BRI, W, 24, RES_DONE}}) {
        core.itf = c.itf;
        i_bc[0].transfer_rate = c.rate;
        on(i_bc[0], c.dir);
        EXPECT_EQ(ni2_bc_check_mult_ssdu(), c.result) << int(c.itf) << " " << int(c.rate);
    }
    for (uint8_t itf : {NS_BRI, NS_PRI}) {
        core.itf = itf;
        ie_if_flag = 7;
        on(i_called_nb[0], R);
        ni2_called_nb_ssdu();
        EXPECT_EQ(ie_if_flag, itf == NS_PRI ? 0 : 1);
    }
    for (uint8_t pres : {0, 1, 2, 3}) {
        i_redir_nb[0].presentation_indicator = pres;
        on(i_redir_nb[0], R);
        EXPECT_EQ(ni2_redir_ssdu(), pres == 3 ? RES_FAILED : RES_DONE) << int(pres);
    }
    static uint8_t text[4];
    struct cause { uint8_t coding, v, dl, first, result; };
    const cause causes[] = {
        {0, 43, 2, 0x1C, RES_DONE}, {0, 101, 1, 0x05, RES_DONE}, {0, 16, 1, 0x01, RES_FAILED}, {0, 16, 0, 0, RES_DONE},
        {0, 16, 0xFF, 0, RES_DONE}, {3, 53, 1, 1, RES_DONE}, {3, 53, 1, 0, RES_DONE}, {3, 53, 1, 2, RES_FAILED},
        {3, 53, 2, 1, RES_FAILED}, {3, 53, 0, 0, RES_DONE}, {3, 54, 1, 5, RES_DONE}, {3, 52, 1, 5, RES_DONE},
    };
    for (const cause& c : causes) {
        SCOPED_TRACE(std::to_string(c.coding) + "/" + std::to_string(c.v) + " length " + std::to_string(c.dl));
        ns_i_cause& k = i_cause[0];
        k.coding_standard = c.coding;
        k.cause_class = c.v >> 4;
        k.cause_value = c.v & 15;
        k.diagnostic_length = c.dl;
        text[0] = c.first;
        text[1] = 1;
        k.diagnostic_text = text;
        on(k, W);
        EXPECT_EQ(ni2_cause_ssdu(), c.result);
    }
}

// The last channel number is marked only for a list of numbers, not for a
// slot map; the interface type must agree with the access where checked.
TEST_F(PrimElem, ChannelListsOfTheOtherVariants) {
    struct proc { const char* name; void (*use)(); uint8_t (*f)(); bool itf_checked, marks; };
    const proc procs[] = {
        {"NI-2", use_ni2, ni2_chan_id_ssdu, true, true},
        {"NTT", use_ntt, ntt_chan_id_ssdu, true, true},
        {"DMS-100", use_dms, dms_chan_id_ssdu, true, false},
        {"Hong Kong", use_hkt, hkt_chan_id_ssdu, false, true},
    };
    struct row { const char* what; uint8_t itf, dir, type, map; bytes list; bool refused_if_checked; bool marked; };
    const row cases[] = {
        {"numbers from call control", NS_PRI, R, 1, 0, {0x01, 0x03}, false, true},
        {"slot map from call control", NS_PRI, R, 1, 1, {0x01, 0x03}, false, false},
        {"numbers to call control", NS_PRI, W, 1, 0, {0x01, 0x03}, false, false},
        {"primary form on basic rate", NS_BRI, R, 1, 0, {0x01}, true, true},
        {"basic form on primary rate", NS_PRI, R, 0, 0, {}, true, false},
        {"basic form on basic rate", NS_BRI, R, 0, 0, {}, false, false},
    };
    for (const proc& p : procs) {
        p.use();
        for (const row& c : cases) {
            SCOPED_TRACE(std::string(p.name) + ", " + c.what);
            core.itf = c.itf;
            uint8_t list[4] = {};
            std::copy(c.list.begin(), c.list.end(), list);
            ns_i_chan_id& ch = i_chan_id[0];
            ch.interface_type = c.type;
            ch.number_map = c.map;
            ch.channel_list_length = uint8_t(c.list.size());
            ch.channel_list = list;
            on(ch, c.dir);
            const bool refused = p.itf_checked && c.refused_if_checked;
            EXPECT_EQ(p.f(), refused ? RES_FAILED : RES_DONE);
            bytes want = c.list;
            if (!refused && p.marks && c.marked && !want.empty()) want.back() |= 0x80;
            EXPECT_EQ(hex(bytes(list, list + c.list.size())), hex(want));
        }
    }
}

// The network identification in its fixed field: written from its first
// byte, read from its second, 9 characters at most, bit 8 refused.
TEST_F(PrimElem, NorthAmericanNetworkIdentificationFields) {
    struct variant { const char* name; void (*use)(); uint8_t (*f)(); size_t field; };
    const variant vs[] = {{"NI-2", use_ni2, ni2_spf_fac_ssdu, 5}, {"DMS-100", use_dms, dms_spf_fac_ssdu, 11}};
    for (const variant& v : vs) {
        v.use();
        for (uint8_t dir : {R, W}) {
            for (std::string text : {std::string("AB"), std::string("A\xC2"), std::string(v.field - 1, 'N'),
                                     std::string(v.field, 'N')}) {
                SCOPED_TRACE(std::string(v.name) + (dir == R ? " from " : " to ") + text);
                ns_i_spf_fac& s = i_spf_fac[0];
                std::memset(&s, 0, sizeof s);
                s.network_identification_length = uint8_t(text.size());
                bytes body(text.size() + 1, uint8_t(text.size()));
                if (dir == R) {
                    std::copy(text.begin(), text.end(), body.begin() + 1);
                } else {
                    std::copy_n(text.begin(), std::min<size_t>(text.size(), NS_NET_ID_SIZE), s.network_identification);
                }
                on(s, dir, body);
                const bool fits = text.size() + (dir == R ? 1 : 0) <= v.field && text.size() < NS_NET_ID_SIZE;
                const bool ok = fits && !(text[1] & 0x80);
                ASSERT_EQ(v.f(), ok ? RES_DONE : RES_FAILED);
                if (!ok) continue;
                EXPECT_EQ(p_ssdu_val, buf + v.field);
                if (dir == R) {
                    EXPECT_EQ(std::string(reinterpret_cast<char*>(s.network_identification), text.size()), text);
                } else {
                    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), text.size()), text);
                }
            }
        }
    }
}

// A DMS-100 cause that needs its diagnostic (96, 97, 99, 100, 101) fails
// without one, absent or empty; 98 and others pass.
TEST_F(PrimElem, DmsCauseDiagnosticRequired) {
    use_dms();
    static uint8_t text[] = {0x1C, 0};
    for (uint8_t v : {96, 97, 98, 99, 100, 101, 16}) {
        for (uint8_t dl : {0, 0xFF, 1}) {
            SCOPED_TRACE(std::to_string(v) + " length " + std::to_string(dl));
            ns_i_cause& c = i_cause[0];
            c.cause_class = v >> 4;
            c.cause_value = v & 15;
            c.diagnostic_length = dl;
            c.diagnostic_text = dl == 1 ? text : nullptr;
            on(c, R);
            const bool required = v == 96 || v == 97 || v == 99 || v == 100 || v == 101;
            EXPECT_EQ(dms_cause_ssdu(), required && dl != 1 ? RES_FAILED : RES_DONE);
        }
    }
}
