// Primitive element procedures run straight on their instances and on a
// primitive body: the channel lists' bit 8, the interface checks, the
// rate-adaption part each layer 1 protocol selects, the facility component
// parts, network identifications, AT&T 5ESS call appearances and feature
// items, the other call reference, Australian time slots, and the 1TR6
// facility tails, additional information and charges.
#include <gtest/gtest.h>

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
    if (!in.empty()) std::memcpy(buf, in.data(), in.size());
    p_ssdu_val = buf;
    p_ssdu_end = buf + room;
}
// The octets written since `on`.
bytes written() { return bytes(buf, p_ssdu_val); }

constexpr uint8_t W = NS_DIR_SSDU_ENC;   // to call control
constexpr uint8_t R = NS_DIR_SSDU_DEC;   // from call control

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
        std::memcpy(list, c.list.data(), c.list.size());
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
        if (v.llc) {
            std::memset(&i_llc[0], 0xFF, sizeof i_llc[0]);
            i_llc[0].layer_1_protocol = 1;
            on(i_llc[0], R, {9});
        } else {
            std::memset(&i_bc[0], 0xFF, sizeof i_bc[0]);
            i_bc[0].layer_1_protocol = 1;
            on(i_bc[0], R, {9});
        }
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
        if (c.dir == W) std::memcpy(s.network_identification, text.data(), std::min<size_t>(text.size(), NS_NET_ID_SIZE));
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
        std::memcpy(f.list_a, c.a.data(), c.a.size());
        std::memcpy(f.list_b, c.b.data(), c.b.size());
        std::memcpy(f.list_c, c.c.data(), c.c.size());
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
