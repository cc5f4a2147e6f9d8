// Variant tables, readers of received primitives and service recognition.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cc_test_env.h"
#include "stack/cc/cc_int.h"
#include "stack/cc/cc_variants.h"

using namespace cc_test;

namespace {

struct param_row { const char* name; const uint8_t* tab; uint8_t expect[15]; };

TEST(CcVariantTables, ParameterTables)
{
    const param_row rows[] = {
        {"at5", AT5_CC_PARAM_TAB, {0, 0, 5, 8, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0x18, 0x17}},
        {"au1", AU1_CC_PARAM_TAB, {1, 1, 5, 8, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0x10, 0x1f}},
        {"bt2", BT2_CC_PARAM_TAB, {1, 0, 5, 8, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0x10, 0x1f}},
        {"dms", DMS_CC_PARAM_TAB, {1, 1, 5, 8, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0x18, 0x17}},
        {"ets", ETS_CC_PARAM_TAB, {1, 1, 5, 8, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0x10, 0x1f}},
        {"hkt", HKT_CC_PARAM_TAB, {1, 1, 5, 8, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0x10, 0x1f}},
        {"ni2", NI2_CC_PARAM_TAB, {1, 1, 5, 8, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0x18, 0x17}},
        {"ntt", NTT_CC_PARAM_TAB, {1, 1, 5, 8, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0x10, 0x1f}},
        {"tr6", TR6_CC_PARAM_TAB, {0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0x10, 0x1f}},
        {"vn3", VN3_CC_PARAM_TAB, {1, 1, 5, 8, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0x10, 0x1f}},
        {"vn6", VN6_CC_PARAM_TAB, {1, 1, 5, 8, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0x10, 0x1f}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(0, std::memcmp(r.tab, r.expect, 15)) << r.name;
}

std::string letters(const cc_service* const* l)
{
    std::string s;
    for (; *l; ++l)
        s += char((*l)->f[SV_LETTER]);
    return s;
}

TEST(CcVariantTables, ServiceListsInOrder)
{
    EXPECT_EQ(letters(AT5_T_CC_SERVICES), "VXKDTWFM12O74");
    EXPECT_EQ(letters(AU1_T_CC_SERVICES), "VDTWFXMK12O74");
    EXPECT_EQ(letters(BT2_T_CC_SERVICES), "VDTWFXMK12O740HIS");
    EXPECT_EQ(letters(DMS_T_CC_SERVICES), "VXDTWFMK12O740HIS");
    EXPECT_EQ(letters(ETS_T_CC_SERVICES), "VXDTWFMK12O740HIS");
    EXPECT_EQ(letters(HKT_T_CC_SERVICES), "VXDTWFMK12O740HIS");
    EXPECT_EQ(letters(NI2_T_CC_SERVICES), "VKXDTWFM12O740HIRS");
    EXPECT_EQ(letters(NTT_T_CC_SERVICES), "VXPDTWFMK12O740HIS");
    EXPECT_EQ(letters(TR6_T_CC_SERVICES), "VDTWFXMK12O74");
    EXPECT_EQ(letters(VN3_T_CC_SERVICES), "VDTWFXMK12O74S");
    EXPECT_EQ(letters(VN6_T_CC_SERVICES), "VXDTWFMK12O740HIS");
}

const cc_service* find(const cc_service* const* l, char c)
{
    for (; *l; ++l)
        if ((*l)->f[SV_LETTER] == uint8_t(c))
            return *l;
    return nullptr;
}

bytes fields(const cc_service* s) { return bytes(s->f, s->f + 32); }

bytes hexrow(std::initializer_list<int> v)
{
    bytes b;
    for (int x : v)
        b.push_back(uint8_t(x));
    return b;
}

// Some descriptors as the variant tables give them, all 32 fields.
TEST(CcVariantTables, DescriptorsByteForByte)
{
    const int F = 0xFF;
    // fields 17-31 shared by every descriptor without LLC
    auto tail = [](char cls) {
        bytes t{0xFF};
        t.insert(t.end(), 12, 0);
        t.push_back(0xFF);
        t.push_back(0);
        t.push_back(uint8_t(cls));
        return t;
    };
    auto row = [&](std::initializer_list<int> first16, char cls) {
        bytes b = hexrow(first16);
        bytes t = tail(cls);
        b.insert(b.end(), t.begin(), t.end());
        return b;
    };
    EXPECT_EQ(fields(find(ETS_T_CC_SERVICES, 'V')), row({0x56, 0, 1, 0, 0, 0x10, 0, 0x10, 3, F, F, F, F, F, 0, 0}, 'B'));
    EXPECT_EQ(fields(find(ETS_T_CC_SERVICES, 'K')), row({0x4b, F, F, 8, 0, 0x10, 0, 0x10, 1, 0, 0, 0x0f, F, F, 0, 0}, 'C'));
    EXPECT_EQ(fields(find(ETS_T_CC_SERVICES, 'F')), row({0x46, 0, 4, 0x10, 0, 0x10, 0, 0x10, 3, F, F, F, F, F, 0, 0}, 'A'));
    EXPECT_EQ(fields(find(BT2_T_CC_SERVICES, 'V')), row({0x56, 0, 1, 0x10, 0, 0x10, 0, 0x10, 3, F, F, F, F, F, 0, 0}, 'B'));
    EXPECT_EQ(fields(find(AT5_T_CC_SERVICES, 'V')), row({0x56, F, F, 0, 0, 0x10, 0, 0x10, 1, 1, 2, F, F, 0, 0, 0}, 'B'));
    EXPECT_EQ(fields(find(NTT_T_CC_SERVICES, 'P')), row({0x50, F, F, 8, 2, 0, 0, 0, F, F, F, F, 2, 6, 0, 0}, 'C'));
    // at5 X carries an LLC of the same layer shape.
    bytes x = fields(find(AT5_T_CC_SERVICES, 'X'));
    EXPECT_EQ(bytes(x.begin(), x.begin() + 16), hexrow({0x58, F, F, 8, 2, 0, F, F, 2, 2, 6, 3, 6, 0, 0, 0}));
    EXPECT_EQ(bytes(x.begin() + 16, x.begin() + 26), hexrow({8, 2, 0, F, F, 2, 2, 6, 3, 6}));
    // dms wide-band: 64 kbit/s in the BC, the rate in the LLC.
    bytes h0 = fields(find(DMS_T_CC_SERVICES, '0'));
    EXPECT_EQ(h0[5], 0x10);
    EXPECT_EQ(h0[7], 0x10);
    EXPECT_EQ(bytes(h0.begin() + 16, h0.begin() + 27), hexrow({8, 0, 0x13, 0, 0x13, F, F, F, F, F, F}));
    // tr6: service indicator pair only.
    bytes t = fields(find(TR6_T_CC_SERVICES, 'F'));
    EXPECT_EQ(t[3], 0xFF);
    EXPECT_EQ(t[1], 0xFF);
    EXPECT_EQ(t[29], 2);
    EXPECT_EQ(t[30], 2);
    EXPECT_EQ(fields(find(NI2_T_CC_SERVICES, 'R'))[5], 0x18);
    // vn6 is ets byte for byte.
    for (const cc_service* const* l = ETS_T_CC_SERVICES; *l; ++l)
        EXPECT_EQ(fields(*l), fields(find(VN6_T_CC_SERVICES, char((*l)->f[SV_LETTER]))));
}

TEST(CcVariantTables, BChannelClassIsTheSameInEveryVariant)
{
    const cc_service* const* lists[] = {AT5_T_CC_SERVICES, AU1_T_CC_SERVICES, BT2_T_CC_SERVICES,
                                        DMS_T_CC_SERVICES, ETS_T_CC_SERVICES, HKT_T_CC_SERVICES,
                                        NI2_T_CC_SERVICES, NTT_T_CC_SERVICES, TR6_T_CC_SERVICES,
                                        VN3_T_CC_SERVICES, VN6_T_CC_SERVICES};
    for (const auto* l : lists)
        for (; *l; ++l) {
            uint8_t c = (*l)->f[SV_LETTER];
            uint8_t want = c == 'V' ? 'B' : (c == 'F' || c == 'M') ? 'A' : (c == 'T' || c == 'W') ? 'E'
                                                                     : c == '1' ? 'F' : 'C';
            EXPECT_EQ((*l)->f[SV_B_CLASS], want) << char(c);
        }
}

TEST(CcServices, ClassOfAService)
{
    for (char c : std::string("VvMmFfWr"))
        EXPECT_EQ(cc_service_to_class(uint8_t(c)), 'V') << c;
    for (char c : std::string("XxPDdTt74KkO12Q0HIRSZ#"))
        EXPECT_EQ(cc_service_to_class(uint8_t(c)), 'D') << c;
}

// ---------------------------------------------------------------------------
// Readers, on bodies written as network signalling writes them.

struct reader_fixture : ::testing::Test {
    bytes b;
    void use(const bytes& body) { b = body; p__offset = p__start = b.data(); }
    void TearDown() override { p__offset = p__start = nullptr; }
};

using CcReaders = reader_fixture;

TEST_F(CcReaders, EtsConnInUserUserPresentOrNot)
{
    use(body(16).add(14, {4, 6, 'h', 'e', 'l', 'l', 'o', 0}).data());
    EXPECT_EQ(ets_get_ie(CONN_IN, 'e'), CC_PRESENT);
    EXPECT_EQ(ets_isdn_lgth_str(CONN_IN, 'e'), 6);
    EXPECT_STREQ(reinterpret_cast<char*>(ets_isdn_p_str(CONN_IN, 'e')), "hello");
    use(body(16).data());
    EXPECT_EQ(ets_get_ie(CONN_IN, 'e'), CC_ABSENT);
    EXPECT_EQ(ets_isdn_p_str(CONN_IN, 'e'), nullptr);
    EXPECT_EQ(ets_isdn_lgth_str(CONN_IN, 'e'), 0);
    // pairs the variant does not answer
    EXPECT_EQ(ets_get_ie(CONN_IN, 'f'), CC_ABSENT);
    EXPECT_EQ(ets_isdn_get_val(CONN_IN, 'q', 9), 255);
    EXPECT_EQ(ets_isdn_get_val(CALL_PROC_IN, 'k', 9), 255);
}

TEST_F(CcReaders, EtsClearInCauseIsFieldsOnly)
{
    use(body(8).add(0, ets_cause(1, 0)).data());
    EXPECT_EQ(ets_get_ie(CLEAR_IN, 'f'), CC_ABSENT);
    EXPECT_EQ(ets_isdn_get_val(CLEAR_IN, 'f', 4), 1);
    EXPECT_EQ(ets_isdn_get_val(CLEAR_IN, 'f', 5), 0);
    EXPECT_EQ(ets_get_ie(CLEAR_CO, 'f'), CC_PRESENT);
}

TEST_F(CcReaders, EtsRestartIndicatorAndChannel)
{
    use(body(4).add(0, ets_chan_bri(2)).add(2, {6}).data());
    EXPECT_EQ(ets_isdn_get_val(RESTART_IN, 'l', 6), 6);
    EXPECT_EQ(ets_get_ie(RESTART_IN, 'l'), CC_ABSENT);
    EXPECT_EQ(ets_cc_get_chan_id(RESTART_IN, 'k'), 2);
    EXPECT_EQ(ets_isdn_get_val(RESTART_IN, 'k', 7), 255);
    EXPECT_EQ(ets_isdn_get_val(RESTART_IN, 'k', 8), 255);
}

TEST_F(CcReaders, RepeatedDisplayIsWalkedAndConsumed)
{
    use(body(4).add(1, str("one")).add(1, str("two")).add(1, str("three")).data());
    EXPECT_EQ(ets_get_remaining_ie_instance(NOTIFY_IN, 'p'), 3);
    ets_set_to_next_ie_instance(NOTIFY_IN, 'p');
    EXPECT_EQ(ets_get_remaining_ie_instance(NOTIFY_IN, 'p'), 2);
    EXPECT_STREQ(reinterpret_cast<char*>(ets_isdn_p_str(NOTIFY_IN, 'p')), "two");
    ets_set_to_next_ie_instance(NOTIFY_IN, 'p');
    ets_set_to_next_ie_instance(NOTIFY_IN, 'p');
    EXPECT_EQ(ets_get_ie(NOTIFY_IN, 'p'), CC_ABSENT);
    EXPECT_EQ(ets_get_remaining_ie_instance(NOTIFY_IN, 'p'), 0);
    EXPECT_EQ(ets_isdn_p_str(NOTIFY_IN, 'p'), nullptr);
}

TEST_F(CcReaders, ChannelReaderBasicAndPrimaryRate)
{
    use(body(4).add(0, ets_chan_bri(2)).data());
    EXPECT_EQ(ets_cc_get_chan_id(CALL_PROC_IN, 'k'), 2);
    use(body(4).add(0, ets_chan_bri(0)).data());
    EXPECT_EQ(ets_get_ie(CALL_PROC_IN, 'k'), CC_PRESENT);
    EXPECT_EQ(ets_cc_get_chan_id(CALL_PROC_IN, 'k'), 0);
    use(body(4).add(0, {1, 1, 0, 1, 0, 3, 2, 17, 0}).data());
    EXPECT_EQ(ets_cc_get_chan_id(CALL_PROC_IN, 'k'), 17);
    EXPECT_EQ(ets_isdn_get_val(CALL_PROC_IN, 'k', 8), 1);
    EXPECT_EQ(ets_isdn_get_val(CALL_PROC_IN, 'k', 7), 1);
    // CONN_CO: field 8 only
    EXPECT_EQ(ets_isdn_get_val(CONN_CO, 'k', 7), 255);
}

TEST_F(CcReaders, HktSubaddressAndResumeChannel)
{
    use(body(12).add(8, {2, 0, 4, 'a', 'b', 'c', 0}).data());
    EXPECT_EQ(hkt_isdn_lgth_str(CONN_IN, 'j'), 4);
    EXPECT_STREQ(reinterpret_cast<char*>(hkt_isdn_p_str(CONN_IN, 'j')), "abc");
    use(body(4).add(0, {0, 0, 0, 1, 0, 0, 0, 0}).data());
    EXPECT_EQ(hkt_cc_get_chan_id(RESUME_CO, 'k'), 1);
    // primary rate, slot map of one octet marking channel 3
    use(body(4).add(0, {1, 0, 0, 1, 0, 1, 1, 0x04}).data());
    EXPECT_EQ(hkt_cc_get_chan_id(CALL_PROC_IN, 'k'), 3);
}

TEST_F(CcReaders, At5IncomingDisplayFromEitherElement)
{
    // display IE only (slot 13)
    use(body(16).add(13, str("text")).data());
    EXPECT_EQ(at5_get_ie(CONN_IN, 'p'), CC_PRESENT);
    EXPECT_EQ(at5_get_remaining_ie_instance(CONN_IN, 'p'), 1);
    EXPECT_EQ(at5_display, 1);
    EXPECT_EQ(at5_isdn_lgth_str(CONN_IN, 'p'), 5);
    EXPECT_STREQ(reinterpret_cast<char*>(at5_isdn_p_str(CONN_IN, 'p')), "text");
    EXPECT_EQ(at5_isdn_get_val(CONN_IN, 'p', 42), 255);
    at5_set_to_next_ie_instance(CONN_IN, 'p');
    EXPECT_EQ(at5_get_ie(CONN_IN, 'p'), CC_ABSENT);
    // both, the display-field text empty: text from the display IE, type from the field IE
    use(body(16).add(12, {0, 0, 7, 0, 0}).add(13, str("xy")).data());
    EXPECT_STREQ(reinterpret_cast<char*>(at5_isdn_p_str(CONN_IN, 'p')), "xy");
    EXPECT_EQ(at5_isdn_get_val(CONN_IN, 'p', 42), 7);
    // a display-field IE: counted and stepped, the display IE left alone
    use(body(16).add(12, {0, 0, 1, 3, 'a', 'b', 0}).add(13, str("zz")).data());
    EXPECT_EQ(at5_get_remaining_ie_instance(CONN_IN, 'p'), 1);
    EXPECT_EQ(at5_display, 0);
    at5_set_to_next_ie_instance(CONN_IN, 'p');
    EXPECT_EQ(b[12], 0);
    EXPECT_NE(b[13], 0);
}

struct pos_case { const char* v; uint8_t (*get_val)(uint8_t, uint8_t, uint8_t); uint8_t code, letter, slot,
                  field, byte; };

TEST_F(CcReaders, FieldPositionsPerVariant)
{
    const pos_case cases[] = {
        {"au1 cause", au1_isdn_get_val, CLEAR_CO, 'f', 0, 4, 2},
        {"dms cause", dms_isdn_get_val, CLEAR_CO, 'f', 0, 5, 4},
        {"ni2 screening", ni2_isdn_get_val, CONN_IN, 'g', 8, 46, 4},
        {"bt2 screening", bt2_isdn_get_val, CONN_IN, 'g', 4, 46, 3},
        {"dms restart", dms_isdn_get_val, RESTART_IN, 'l', 0, 6, 1},
        {"at5 service id", at5_isdn_get_val, SPF_FACILITY_CO, '|', 0, 44, 1},
        {"at5 other call", at5_isdn_get_val, SPF_FACILITY_CO, '}', 7, 45, 1},
        {"ni2 excl", ni2_isdn_get_val, CALL_PROC_IN, 'k', 0, 8, 3},
    };
    for (const auto& c : cases) {
        bytes v(12, 0);
        v[size_t(c.byte - 1)] = 0x5A;
        use(body(24).add(c.slot, v).data());
        EXPECT_EQ(c.get_val(c.code, c.letter, c.field), 0x5A) << c.v;
    }
}

TEST_F(CcReaders, ChargingFieldsOfEts)
{
    use(body(8).add(7, {0, 1, 2, 3, 4, 2, 0x10, 0x02}).data());
    EXPECT_EQ(ets_get_ie(CONN_CO, 'q'), CC_PRESENT);
    EXPECT_EQ(ets_isdn_lgth_str(CONN_CO, 'q'), 2);
    EXPECT_EQ(ets_isdn_p_str(CONN_CO, 'q'), nullptr);
    EXPECT_EQ(ets_isdn_get_val(CONN_CO, 'q', 9), 2);
    EXPECT_EQ(ets_isdn_get_val(CONN_CO, 'q', 12), 0x10);
    EXPECT_EQ(ets_isdn_get_val(CONN_CO, 'q', 13), 0x02);
}

// ---------------------------------------------------------------------------
// Service recognition.

struct recog_case {
    const char* name;
    uint8_t (*fn)(uint8_t);
    uint8_t slots;
    std::vector<std::pair<uint8_t, bytes>> ies;
    uint8_t expect;
    bytes l1;   // empty: not checked
};

TEST_F(CcReaders, ServiceRecognition)
{
    const uint8_t F = 0xFF;
    const recog_case cases[] = {
        {"ets speech", ets_net_checking_service, 16, {{1, ets_bc(0)}, {13, {0, 4, F}}}, 'V', {}},
        {"ets audio telephony", ets_net_checking_service, 16, {{1, ets_bc(0x10)}, {13, {0, 1, F}}}, 'M', {}},
        {"ets audio progress", ets_net_checking_service, 16, {{1, ets_bc(0x10)}, {13, {0, 1, F}}, {4, {0, 0, 8}}},
         'V', {}},
        {"ets 56k", ets_net_checking_service, 16, {{1, ets_bc(8, 0x10, 1, 0, 0x0f)}}, 'K', {0x0f, 0, F, F, F}},
        {"ets v110", ets_net_checking_service, 16, {{1, [] { bytes v = ets_bc(8, 0x10, 1, 1, 0x0e); v[15] = 1; v[16] = 8; v[17] = 0; return v; }()}},
         '1', {0x0e, 1, 1, 8, 0}},
        {"ets x25 by layer 3", ets_net_checking_service, 16, {{1, ets_bc(8, 0x10, F, F, F, 6)}}, 'X', {}},
        {"ets fax 4", ets_net_checking_service, 16, {{1, ets_bc(8)}, {13, {0, 0x21, F}}}, '4', {}},
        {"ets data", ets_net_checking_service, 16, {{1, ets_bc(8)}}, 'D', {}},
        {"ets h0", ets_net_checking_service, 16, {{1, ets_bc(8, 0x13, 1)}}, '0', {}},
        {"ets h0 progress", ets_net_checking_service, 16, {{1, ets_bc(8, 0x13, 1)}, {4, {0, 0, 8}}}, 'D', {}},
        {"ets no bc", ets_net_checking_service, 16, {}, 'U', {}},
        {"hkt speech 2x64", hkt_net_checking_service, 12, {{1, {0, 0x11, 0, 3}}}, 'U', {}},
        {"hkt speech", hkt_net_checking_service, 12, {{1, {0, 0x10, 0, 3}}}, 'V', {}},
        {"ni2 multirate", ni2_net_checking_service, 22, {{0, {8, 0, 0x18, 0, F}}}, 'R', {}},
        {"ets multirate", ets_net_checking_service, 16, {{1, ets_bc(8, 0x18)}}, 'D', {}},
        {"bt2 a-law", bt2_net_checking_service, 12, {{0, {0, 8, 3}}}, 'U', {}},
        {"bt2 v120", bt2_net_checking_service, 12, {{0, {0, 8, 8}}}, 'U', {}},
        {"au1 a-law", au1_net_checking_service, 12, {{0, {8, 0, 3}}}, '2', {}},
        {"au1 v120", au1_net_checking_service, 12, {{0, {8, 0, 8}}}, '2', {}},
        {"at5 mu-law audio", at5_net_checking_service, 12, {{0, {0x10, 0, 0, 1, 1, 2}}}, 'V', {}},
        {"at5 x25", at5_net_checking_service, 12, {{0, {8, 0, 0, 1, 1, 6}}}, 'X', {}},
        {"dms 7k", dms_net_checking_service, 16, {{0, {0x11}}}, '7', {}},
        {"dms no bc", dms_net_checking_service, 16, {}, 'U', {}},
    };
    for (const auto& c : cases) {
        body bd(c.slots);
        for (const auto& [slot, v] : c.ies)
            bd.add(slot, v);
        use(bd.data());
        cc_reset_temp_layer_1_info();
        cc_interworking = 0;
        EXPECT_EQ(c.fn(0), c.expect) << c.name;
        if (!c.l1.empty()) {
            EXPECT_EQ(bytes(cc_layer_1_info, cc_layer_1_info + 5), c.l1) << c.name;
        }
    }
}

} // namespace
