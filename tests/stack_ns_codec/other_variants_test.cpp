// Element procedures of the variants whose tables are still to come (1TR6,
// Australian, VN3, VN6, NTT, Hong Kong), run straight on their instances.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

#include "codec_env.h"
#include "stack/ns/asia/au1_tables.h"
#include "stack/ns/asia/ntt_hkt_tables.h"
#include "stack/ns/europe/tr6_tables.h"
#include "stack/ns/europe/vn_tables.h"

using namespace codec_test;

namespace {

using bytes = std::vector<uint8_t>;

class OtherVariants : public ::testing::Test {
protected:
    void SetUp() override { use_ets(); }
};

// The procedures' current instance.
template <class T> void on(T& inst, uint8_t dir) {
    p_ie_inst_area = reinterpret_cast<uint8_t*>(&inst);
    i_ie_offset = 0;
    direction = dir;
}

uint8_t date(const char* text) {
    static uint8_t buf[40];
    std::memset(buf, 0, sizeof buf);
    std::strncpy(reinterpret_cast<char*>(buf), text, sizeof buf - 1);
    i_date[0].length = uint8_t(std::strlen(text));
    i_date[0].text = buf;
    on(i_date[0], NS_DIR_SPDU_DEC);
    return tr6_date_spdu();
}

} // namespace

TEST_F(OtherVariants, Tr6EmptyCauseAndItsOctet) {
    i_cause[0].cause_class = 0;
    i_cause[0].cause_value = 0;
    on(i_cause[0], NS_DIR_SPDU_ENC);
    EXPECT_EQ(tr6_outgoing_cause_spdu(), RES_DONE);
    EXPECT_EQ(ie_if_flag, 0);                    // sent with no contents
    EXPECT_EQ(tr6_incoming_cause_spdu(), RES_DONE);
    on(i_cause[0], NS_DIR_SPDU_DEC);
    EXPECT_EQ(tr6_incoming_cause_spdu(), RES_FAILED);   // an octet may not say 0/0
    tr6_outgoing_cause_spdu();
    EXPECT_EQ(ie_if_flag, 1);
    i_cause[0].cause_value = 1;
    EXPECT_EQ(tr6_incoming_cause_spdu(), RES_DONE);
}

TEST_F(OtherVariants, Tr6ChannelSelectionKeptOverTheCall) {
    add_call(internal_ref(5, false), 3).wa[8] = 255;
    core.current = 0;
    i_call_ref = internal_ref(5, false);
    on(i_chan_id[0], NS_DIR_SPDU_DEC);
    spdu_id = 0x02;                               // CALL PROCEEDING, B1
    i_chan_id[0].channel_selection = 1;
    EXPECT_EQ(tr6_check_sel_spdu(), RES_DONE);
    EXPECT_EQ(core.calls[0].wa[8], 1);
    spdu_id = 0x07;                               // CONNECT, B2
    i_chan_id[0].channel_selection = 2;
    EXPECT_EQ(tr6_check_sel_spdu(), RES_FAILED);
    spdu_id = 0x2E;                               // RESUME ACKNOWLEDGE is exempt
    EXPECT_EQ(tr6_check_sel_spdu(), RES_DONE);
    spdu_id = 0x07;
    direction = NS_DIR_SPDU_ENC;
    EXPECT_EQ(tr6_check_sel_spdu(), RES_DONE);
}

TEST_F(OtherVariants, Tr6DateText) {
    const struct { const char* text; uint8_t result; } cases[] = {
        {"24.12.96-18:30", RES_DONE},
        {"24.12.96-24:00", RES_FAILED},
        {"2a.12.96-18:30", RES_FAILED},
        {"24.12.96-18:30:45", RES_DONE},
        {"24.12.96-18:30:75", RES_FAILED},
        {"24.12.96-18:60", RES_FAILED},
        {"24.12.96/18:30", RES_FAILED},
        {"24.12.96-18:3", RES_FAILED},
        {"", RES_FAILED},
    };
    for (const auto& c : cases) EXPECT_EQ(date(c.text), c.result) << c.text;
    i_date[0].text = nullptr;
    EXPECT_EQ(tr6_date_spdu(), RES_DONE);
}

TEST_F(OtherVariants, Tr6ChargingDigits) {
    uint8_t octets[] = {'0', '1', '2', '3', 'x'};
    on(i_charging_info[0], NS_DIR_SPDU_DEC);
    p_ie = octets;
    p_ie_end = octets + 4;
    EXPECT_EQ(tr6_charging_info_spdu(), RES_DONE);
    EXPECT_EQ(i_charging_info[0].charging_value, 123u);
    EXPECT_EQ(p_ie, p_ie_end);
    p_ie = octets;
    p_ie_end = octets + 5;
    EXPECT_EQ(tr6_charging_info_spdu(), RES_FAILED);
}

TEST_F(OtherVariants, Au1ChannelNumberAndOctet5) {
    i_chan_id[0].channel_number = 17;
    on(i_chan_id[0], NS_DIR_SPDU_DEC);
    EXPECT_EQ(au1_get_chan_id(), RES_DONE);      // no call: nothing kept
    add_call(internal_ref(5, false), 10);
    core.current = 0;
    EXPECT_EQ(au1_get_chan_id(), RES_DONE);
    EXPECT_EQ(core.calls[0].wb[20], 17);
    i_bc[0].layer_1_protocol = 0xFF;
    on(i_bc[0], NS_DIR_SPDU_DEC);
    au1_bc_5_spdu();
    EXPECT_EQ(ie_if_flag, 1);                    // on receipt the octet is not looked at
    on(i_bc[0], NS_DIR_SPDU_ENC);
    au1_bc_5_spdu();
    EXPECT_EQ(ie_if_flag, 0);
}

TEST_F(OtherVariants, NttAndHongKongChannelsAndCallingNumber) {
    static uint8_t digits[] = "5551234";
    auto& n = i_calling_nb[0];
    n.digits = digits;
    for (uint8_t pres : {0, 1, 2, 255}) {
        n.presentation_indicator = pres;
        n.digit_count = 7;
        on(n, NS_DIR_SSDU_ENC);
        ntt_calling_pres_ssdu();
        EXPECT_EQ(n.digit_count, pres == 1 || pres == 2 ? 0 : 7) << int(pres);
    }
    // A slot map from call control keeps its octets; channel numbers end
    // with bit 8 on the last.
    uint8_t list[2] = {0x01, 0x03};
    auto& ch = i_chan_id[0];
    core.itf = NS_PRI;
    ch.interface_type = 1;
    ch.channel_list = list;
    ch.channel_list_length = 2;
    ch.number_map = 1;
    on(ch, NS_DIR_SSDU_DEC);
    EXPECT_EQ(ntt_chan_id_ssdu(), RES_DONE);
    EXPECT_EQ(list[1], 0x03);
    ch.number_map = 0;
    EXPECT_EQ(ntt_chan_id_ssdu(), RES_DONE);
    EXPECT_EQ(list[1], 0x83);
    on(ch, NS_DIR_SSDU_ENC);
    EXPECT_EQ(hkt_chan_id_chan_nb_ssdu(), RES_DONE);
    EXPECT_EQ(hex({list[0], list[1]}), hex({0x01, 0x03}));
    // Hong Kong: a basic-rate element from call control passes unchanged.
    core.itf = NS_BRI;
    ch.interface_type = 0;
    ch.channel_list = nullptr;
    ch.channel_list_length = 0;
    on(ch, NS_DIR_SSDU_DEC);
    EXPECT_EQ(hkt_chan_id_ssdu(), RES_DONE);
    EXPECT_EQ(ch.interface_type, 0);
}

TEST_F(OtherVariants, VnFacilitiesPermissionsAndChannel) {
    uint8_t body[64];
    auto& f = i_spf_fac[0];
    auto from_cc = [&](uint8_t code, const bytes& b) {
        new_event('C');
        std::memset(body, 0, sizeof body);
        if (!b.empty()) std::memcpy(body, b.data(), b.size());
        p_ssdu_val = body;
        p_ssdu_end = body + sizeof body;
        ssdu_id = code;
        ie_id = 0x20;
        on(f, NS_DIR_SSDU_DEC);
    };
    // VN3 registration: code 21, state 65, a count of 3 and the digits.
    f.network_identification_type = 21;
    f.network_identification_plan = 65;
    bytes reg(13, 0xFF);
    for (uint8_t c : {3, 0x31, 0x32, 0x33, 0}) reg.push_back(c);
    from_cc('L', reg);
    EXPECT_EQ(vn3_spf_fac_ssdu(), RES_DONE);
    EXPECT_EQ(error_letters(), "");
    ASSERT_EQ(f.parameter_length, 3);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(f.parameter_text), 3), "123");
    EXPECT_EQ(p_ssdu_val, body + 13 + 1 + 4);
    reg[13] = 0;
    from_cc('L', reg);
    vn3_spf_fac_ssdu();
    EXPECT_EQ(error_letters(), "b");
    // VN6 keeps state and code in fields of its own; 30 in a connect request.
    f.facility_state = 65;
    f.facility_code = 30;
    from_cc('A', {});
    vn6_get_spf_fac_ssdu();
    EXPECT_EQ(error_letters().substr(0, 1), "b");
    f.facility_code = 23;
    from_cc('A', {});
    EXPECT_EQ(vn6_get_spf_fac_ssdu(), RES_DONE);
    EXPECT_EQ(error_letters(), "");

    // The charging value for call control: after 9 octets (VN3), 5 (VN6).
    f.charging_value = 0x01020304;
    struct gcase { uint8_t (*fn)(); int gap; };
    for (auto [fn, gap] : {gcase{vn3_spf_fac_ssdu, 9}, gcase{vn6_get_spf_fac_ssdu, 5}}) {
        std::memset(body, 0, sizeof body);
        p_ssdu_val = body;
        p_ssdu_end = body + sizeof body;
        ssdu_id = 'e';
        on(f, NS_DIR_SSDU_ENC);
        EXPECT_EQ(fn(), RES_DONE);
        uint32_t v = 0;
        std::memcpy(&v, body + gap, 4);
        EXPECT_EQ(v, 0x01020304u) << gap;
        EXPECT_EQ(p_ssdu_val, body + gap + 4);
    }

    // User-to-user on a call that may no longer carry it.
    new_event('C');
    add_call(internal_ref(5, false), 10).wa[5] = 0;
    core.current = 0;
    ie_id = 0x7E;
    on(i_uui[0], NS_DIR_SSDU_DEC);
    vn3_uui_protocol_ssdu();
    EXPECT_EQ(error_letters(), "o");
    core.calls[0].wa[5] = 1;
    new_event('C');
    core.current = 0;
    on(i_uui[0], NS_DIR_SSDU_DEC);
    EXPECT_EQ(vn3_uui_protocol_ssdu(), RES_DONE);
    EXPECT_EQ(error_letters(), "");

    // VN3 modem type: 50 kept, 40 refused, 20 one of its own.
    for (auto [m, r, kept] : {std::tuple{50, RES_DONE, 50}, std::tuple{40, RES_FAILED, 0xFF},
                              std::tuple{20, RES_DONE, 0xFF}}) {
        body[0] = uint8_t(m);
        p_ssdu_val = body;
        i_llc[0].modem_type = 0xFF;
        on(i_llc[0], NS_DIR_SSDU_DEC);
        EXPECT_EQ(vn3_llc_ssdu_check_modem(), r) << m;
        EXPECT_EQ(i_llc[0].modem_type, kept) << m;
        EXPECT_EQ(p_ssdu_val, body);
    }

    // VN3 channel: the interface type from the access.
    core.itf = NS_PRI;
    on(i_chan_id[0], NS_DIR_SSDU_DEC);
    vn3_chan_id_ssdu();
    EXPECT_EQ(i_chan_id[0].interface_type, 1);
}
