// Readers and service recognition of the ntt, tr6, vn3 and vn6 members, on
// bodies laid out as network signalling lays them out: every answered
// (primitive, element) pair with its slot, string and field bytes, every
// other pair absent, and the service each kind of incoming call gets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cc_test_env.h"
#include "stack/cc/cc_int.h"
#include "stack/cc/cc_variants.h"

using namespace cc_test;

namespace {

constexpr uint8_t F = 0xFF;

struct readers {
    const char* name;
    uint8_t (*get_ie)(uint8_t, uint8_t);
    uint8_t (*lgth)(uint8_t, uint8_t);
    uint8_t* (*p_str)(uint8_t, uint8_t);
    uint8_t (*get_val)(uint8_t, uint8_t, uint8_t);
    uint8_t (*chan)(uint8_t, uint8_t);
    uint8_t (*remaining)(uint8_t, uint8_t);
    uint8_t (*next)(uint8_t, uint8_t);
};
#define READERS(v) {#v, v##_get_ie, v##_isdn_lgth_str, v##_isdn_p_str, v##_isdn_get_val, v##_cc_get_chan_id, \
                    v##_get_remaining_ie_instance, v##_set_to_next_ie_instance}
const readers NTT = READERS(ntt), TR6 = READERS(tr6), VN3 = READERS(vn3), VN6 = READERS(vn6);
#undef READERS

// One answered pair: slot, whether get_ie answers, the string's first byte
// and length byte (0: none), field codes with the byte each reads, whether
// the instances are walked (display) and the channel read.
struct pair_row {
    uint8_t code, letter, slot;
    bool present;
    uint8_t str, len;
    std::vector<std::pair<uint8_t, uint8_t>> fields;
    bool chan = false;
};

struct variant_rows { const readers* r; std::vector<pair_row> rows; };

const std::vector<variant_rows>& all_rows()
{
    static const std::vector<variant_rows> v = {
        {&NTT, {
            {'a', 'e', 20, true, 3, 2, {}}, {'a', 'g', 13, true, 4, 3, {{46, 2}}}, {'a', 'h', 15, true, 2, 1, {}},
            {'a', 'i', 14, true, 4, 3, {}}, {'a', 'j', 16, true, 4, 3, {}},
            {'a', 'k', 3, true, 0, 0, {{7, 5}, {8, 3}}, true}, {'a', 'p', 7, true, 2, 1, {}},
            {'b', 'e', 9, true, 3, 2, {}}, {'b', 'k', 0, true, 0, 0, {{8, 3}}, true}, {'b', 'p', 4, true, 2, 1, {}},
            {'c', 'e', 6, true, 3, 2, {}}, {'c', 'f', 0, false, 0, 0, {{4, 4}, {5, 5}}},
            {'c', 'p', 3, true, 2, 1, {}},
            {'d', 'e', 5, true, 3, 2, {}}, {'d', 'f', 0, true, 0, 0, {{4, 4}, {5, 5}}},
            {'d', 'p', 2, true, 2, 1, {}},
            {'e', 'h', 8, true, 2, 1, {}}, {'e', 'n', 0, true, 0, 0, {}}, {'e', 'p', 2, true, 2, 1, {}},
            {'f', 'f', 1, true, 0, 0, {{4, 4}, {5, 5}}}, {'f', 'p', 2, true, 2, 1, {}},
            {'g', 'e', 7, true, 3, 2, {}}, {'g', 'p', 3, true, 2, 1, {}},
            {'m', 'e', 1, true, 3, 2, {}},
            {'n', 'k', 0, true, 0, 0, {{7, 5}, {8, 3}}, true}, {'n', 'p', 2, true, 2, 1, {}},
            {'p', 'f', 0, true, 0, 0, {{4, 4}, {5, 5}}}, {'p', 'p', 2, true, 2, 1, {}},
            {'q', 'k', 0, true, 0, 0, {}, true}, {'q', 'l', 2, false, 0, 0, {{6, 1}}},
            {'v', 'f', 2, true, 0, 0, {{4, 4}, {5, 5}}}, {'v', 'k', 1, true, 0, 0, {{7, 5}, {8, 3}}, true},
            {'v', 'p', 3, true, 2, 1, {}},
        }},
        {&TR6, {
            {'a', 'g', 3, true, 4, 3, {}}, {'a', 'h', 4, true, 4, 3, {}},
            {'a', 'k', 0, true, 0, 0, {{7, 3}, {8, 2}}, true}, {'a', 'p', 2, true, 2, 1, {}},
            {'b', 'p', 1, true, 2, 1, {}},
            {'c', 'f', 0, false, 0, 0, {{4, 1}, {5, 2}}}, {'c', 'p', 3, true, 2, 1, {}},
            {'d', 'f', 0, true, 0, 0, {{4, 1}, {5, 2}}}, {'d', 'p', 2, true, 2, 1, {}},
            {'e', 'h', 2, true, 4, 3, {}}, {'e', 'p', 1, true, 2, 1, {}},
            {'f', 'f', 0, true, 0, 0, {{4, 1}, {5, 2}}}, {'f', 'p', 1, true, 2, 1, {}},
            {'g', 'p', 0, true, 2, 1, {}}, {'k', 'p', 1, true, 2, 1, {}}, {'m', 'e', 1, true, 2, 1, {}},
            {'n', 'k', 0, true, 0, 0, {{7, 3}, {8, 2}}, true}, {'n', 'p', 1, true, 2, 1, {}},
            {'o', 'k', 0, true, 0, 0, {{7, 3}, {8, 2}}, true}, {'o', 'p', 1, true, 2, 1, {}},
            {'v', 'f', 1, true, 0, 0, {{4, 1}, {5, 2}}}, {'v', 'k', 0, true, 0, 0, {{7, 3}, {8, 2}}, true},
            {'v', 'p', 2, true, 2, 1, {}},
            {'w', 'p', 1, true, 2, 1, {}}, {'x', 'p', 1, true, 2, 1, {}},
        }},
        {&VN3, {
            {'a', 'e', 14, true, 3, 2, {}}, {'a', 'g', 7, true, 6, 5, {}}, {'a', 'h', 9, true, 4, 3, {}},
            {'a', 'i', 8, true, 3, 2, {}}, {'a', 'j', 10, true, 3, 2, {}},
            {'a', 'k', 2, true, 0, 0, {{7, 3}, {8, 2}}, true}, {'a', 'p', 5, true, 2, 1, {}},
            {'b', 'e', 3, true, 3, 2, {}}, {'b', 'k', 0, true, 0, 0, {{8, 2}}, true}, {'b', 'p', 1, true, 2, 1, {}},
            {'c', 'e', 4, true, 3, 2, {}}, {'c', 'f', 0, false, 0, 0, {{4, 1}, {5, 2}}},
            {'c', 'm', 1, true, 0, 0, {{1, 1}, {2, 2}, {3, 12}}}, {'c', 'p', 2, true, 2, 1, {}},
            {'d', 'e', 3, true, 3, 2, {}}, {'d', 'f', 0, true, 0, 0, {{4, 1}, {5, 2}}},
            {'d', 'm', 1, true, 0, 0, {{1, 1}, {2, 2}, {3, 12}}}, {'d', 'p', 2, true, 2, 1, {}},
            {'e', 'h', 5, true, 4, 3, {}}, {'e', 'm', 0, true, 0, 0, {{1, 1}, {2, 2}, {3, 12}}},
            {'e', 'n', 3, true, 0, 0, {}}, {'e', 'p', 1, true, 2, 1, {}},
            {'f', 'f', 0, true, 0, 0, {{4, 1}, {5, 2}}}, {'f', 'p', 1, true, 2, 1, {}},
            {'g', 'e', 2, true, 3, 2, {}}, {'g', 'p', 1, true, 2, 1, {}},
            {'m', 'e', 1, true, 3, 2, {}},
            {'n', 'k', 0, true, 0, 0, {{7, 3}, {8, 2}}, true}, {'n', 'p', 2, true, 2, 1, {}},
            {'o', 'k', 0, true, 0, 0, {{7, 3}, {8, 2}}, true}, {'o', 'p', 1, true, 2, 1, {}},
            {'q', 'k', 0, true, 0, 0, {}, true}, {'q', 'l', 2, false, 0, 0, {{6, 1}}},
            {'v', 'f', 1, true, 0, 0, {{4, 1}, {5, 2}}}, {'v', 'k', 0, true, 0, 0, {{7, 3}, {8, 2}}, true},
            {'v', 'p', 2, true, 2, 1, {}},
            {'w', 'f', 0, true, 0, 0, {{4, 1}, {5, 2}}}, {'w', 'p', 1, true, 2, 1, {}},
            {'x', 'f', 0, true, 0, 0, {{4, 1}, {5, 2}}}, {'x', 'p', 1, true, 2, 1, {}},
        }},
        {&VN6, {
            {'a', 'e', 14, true, 3, 2, {}}, {'a', 'g', 8, true, 6, 5, {}}, {'a', 'h', 10, true, 4, 3, {}},
            {'a', 'i', 9, true, 4, 3, {}}, {'a', 'j', 11, true, 4, 3, {}},
            {'a', 'k', 2, true, 0, 0, {{7, 4}, {8, 2}}, true}, {'a', 'n', 0, true, 0, 0, {}},
            {'a', 'p', 6, true, 2, 1, {}},
            {'b', 'e', 7, true, 3, 2, {}}, {'b', 'k', 0, true, 0, 0, {{8, 2}}, true}, {'b', 'p', 3, true, 2, 1, {}},
            {'c', 'e', 8, true, 3, 2, {}}, {'c', 'f', 0, false, 0, 0, {{4, 4}, {5, 5}}},
            {'c', 'm', 1, true, 0, 0, {{1, 1}, {2, 2}, {3, 8}}}, {'c', 'p', 6, true, 2, 1, {}},
            {'d', 'e', 6, true, 3, 2, {}}, {'d', 'f', 0, true, 0, 0, {{4, 4}, {5, 5}}},
            {'d', 'm', 1, true, 0, 0, {{1, 1}, {2, 2}, {3, 8}}}, {'d', 'p', 5, true, 2, 1, {}},
            {'e', 'h', 5, true, 4, 3, {}}, {'e', 'm', 1, true, 0, 0, {{1, 1}, {2, 2}, {3, 8}}},
            {'e', 'n', 0, true, 0, 0, {}}, {'e', 'p', 3, true, 2, 1, {}},
            {'f', 'f', 0, true, 0, 0, {{4, 4}, {5, 5}}}, {'f', 'p', 1, true, 2, 1, {}},
            {'g', 'e', 4, true, 3, 2, {}}, {'g', 'p', 3, true, 2, 1, {}},
            {'m', 'e', 2, true, 3, 2, {}},
            {'n', 'k', 0, true, 0, 0, {{7, 4}, {8, 2}}, true}, {'n', 'p', 3, true, 2, 1, {}},
            {'o', 'k', 0, true, 0, 0, {{7, 4}, {8, 2}}, true}, {'o', 'p', 2, true, 2, 1, {}},
            {'p', 'f', 0, true, 0, 0, {{4, 4}, {5, 5}}},
            {'q', 'k', 0, true, 0, 0, {}, true}, {'q', 'l', 2, false, 0, 0, {{6, 1}}},
            {'v', 'f', 1, true, 0, 0, {{4, 4}, {5, 5}}}, {'v', 'k', 0, true, 0, 0, {{7, 4}, {8, 2}}, true},
            {'v', 'p', 2, true, 2, 1, {}},
            {'w', 'f', 1, true, 0, 0, {{4, 4}, {5, 5}}}, {'w', 'p', 2, true, 2, 1, {}},
            {'x', 'f', 0, true, 0, 0, {{4, 4}, {5, 5}}}, {'x', 'm', 2, false, 13, 0, {}},
            {'x', 'p', 1, true, 2, 1, {}},
        }},
    };
    return v;
}

struct NationalReaders : ::testing::Test {
    bytes b;
    void use(const bytes& body) { b = body; p__offset = p__start = b.data(); }
    void TearDown() override { p__offset = p__start = nullptr; }
    // 24 slots, the slot under test holding one instance whose value byte k
    // is 0x40 + k; `all`: every slot designates that instance.
    void fill(uint8_t slot, bool all = false)
    {
        bytes v(24, 0);
        for (uint8_t s = 0; s < 24; ++s)
            if (all || s == slot)
                v[s] = 24;
        v.push_back(0);   // link byte
        for (uint8_t k = 1; k <= 30; ++k)
            v.push_back(uint8_t(0x40 + k));
        use(v);
    }
};

const char SELECTORS[] = "efghijklmnopq{|}~";

TEST_F(NationalReaders, EveryAnsweredPairReadsItsSlotAndBytes)
{
    for (const auto& vr : all_rows()) {
        const readers& r = *vr.r;
        for (const pair_row& p : vr.rows) {
            SCOPED_TRACE(std::string(r.name) + " " + char(p.code) + " " + char(p.letter));
            fill(p.slot);
            uint8_t* in = b.data() + b[p.slot];
            EXPECT_EQ(r.get_ie(p.code, p.letter), p.present ? CC_PRESENT : CC_ABSENT);
            EXPECT_EQ(r.p_str(p.code, p.letter), p.str ? in + p.str : nullptr);
            EXPECT_EQ(r.lgth(p.code, p.letter), p.len ? 0x40 + p.len : 0);
            for (uint8_t field = 1; field <= 50; ++field) {
                uint8_t want = 255;
                for (const auto& [code, byte] : p.fields)
                    if (code == field)
                        want = uint8_t(0x40 + byte);
                EXPECT_EQ(r.get_val(p.code, p.letter, field), want) << int(field);
            }
            EXPECT_EQ(r.remaining(p.code, p.letter), p.letter == 'p' ? 1 : 0);
            EXPECT_EQ(r.chan(p.code, p.letter) != 0, p.chan);
            // Another slot filled, this one empty: absent in every answer.
            fill(uint8_t(p.slot + 1));
            EXPECT_EQ(r.get_ie(p.code, p.letter), CC_ABSENT);
            EXPECT_EQ(r.p_str(p.code, p.letter), nullptr);
            EXPECT_EQ(r.lgth(p.code, p.letter), 0);
            for (const auto& [code, byte] : p.fields)
                EXPECT_EQ(r.get_val(p.code, p.letter, code), 255);
            EXPECT_EQ(r.remaining(p.code, p.letter), 0);
            use(body(24).data());
            EXPECT_EQ(r.chan(p.code, p.letter), 0);
        }
    }
}

TEST_F(NationalReaders, NoOtherPairIsAnswered)
{
    fill(0, true);
    for (const auto& vr : all_rows()) {
        const readers& r = *vr.r;
        for (uint8_t code = 'a'; code <= 'z'; ++code)
            for (const char* l = SELECTORS; *l; ++l) {
                bool listed = false;
                for (const pair_row& p : vr.rows)
                    listed |= p.code == code && p.letter == uint8_t(*l);
                if (listed)
                    continue;
                SCOPED_TRACE(std::string(r.name) + " " + char(code) + " " + *l);
                EXPECT_EQ(r.get_ie(code, uint8_t(*l)), CC_ABSENT);
                EXPECT_EQ(r.p_str(code, uint8_t(*l)), nullptr);
                EXPECT_EQ(r.lgth(code, uint8_t(*l)), 0);
                EXPECT_EQ(r.get_val(code, uint8_t(*l), 4), 255);
                EXPECT_EQ(r.get_val(code, uint8_t(*l), 42), 255);
                EXPECT_EQ(r.chan(code, uint8_t(*l)), 0);
                EXPECT_EQ(r.remaining(code, uint8_t(*l)), 0);
            }
    }
}

TEST_F(NationalReaders, ThreeDisplaysAreWalkedAndConsumed)
{
    for (const readers* r : {&NTT, &TR6, &VN3, &VN6}) {
        SCOPED_TRACE(r->name);
        const uint8_t slot = r == &NTT ? 3 : r == &TR6 ? 3 : r == &VN3 ? 2 : 6;   // CLEAR_IN display
        use(body(12).add(slot, str("one")).add(slot, str("two")).add(slot, str("three")).data());
        EXPECT_EQ(r->remaining(CLEAR_IN, 'p'), 3);
        EXPECT_EQ(r->next(CLEAR_IN, 'p'), 0);
        EXPECT_EQ(r->remaining(CLEAR_IN, 'p'), 2);
        EXPECT_EQ(r->lgth(CLEAR_IN, 'p'), 4);
        EXPECT_STREQ(reinterpret_cast<char*>(r->p_str(CLEAR_IN, 'p')), "two");
        r->next(CLEAR_IN, 'p');
        r->next(CLEAR_IN, 'p');
        EXPECT_EQ(r->get_ie(CLEAR_IN, 'p'), CC_ABSENT);
        EXPECT_EQ(r->remaining(CLEAR_IN, 'p'), 0);
        EXPECT_EQ(r->next(CLEAR_IN, 'p'), 0);
    }
}

// Channel of CALL_PROC_IN (slot 0) from the variant's interface-type,
// selection and first-number bytes.
TEST_F(NationalReaders, ChannelBasicAndPrimaryRate)
{
    struct row { const readers* r; uint8_t sel, num; };
    for (const row& c : {row{&NTT, 5, 11}, row{&TR6, 3, 4}, row{&VN3, 3, 4}, row{&VN6, 4, 8}}) {
        SCOPED_TRACE(c.r->name);
        auto chan = [&](uint8_t itf, uint8_t sel, uint8_t num) {
            bytes v(12, 0);
            v[0] = itf;
            v[c.sel - 1] = sel;
            v[c.num - 1] = num;
            use(body(4).add(0, v).data());
            return c.r->chan(CALL_PROC_IN, 'k');
        };
        EXPECT_EQ(chan(0, 2, 9), 2);        // basic rate B2
        EXPECT_EQ(chan(1, 1, 17), 17);      // primary rate: the channel number
        EXPECT_EQ(chan(0, 0, 9), 0);        // no channel
        EXPECT_EQ(chan(1, 0, 17), 0);
        use(body(24).data());   // absent: the offset area is read, all 0
        EXPECT_EQ(c.r->chan(CALL_PROC_IN, 'k'), 0);
    }
}

TEST_F(NationalReaders, Vn6RegisteredNumberHasNoLength)
{
    use(body(4).add(2, {'A', 24, F, F, F, F, F, F, F, F, F, 5, '0', '6', '1', '2', 0}).data());
    EXPECT_EQ(vn6_get_ie(SPF_REGISTRATION_CO, 'm'), CC_ABSENT);
    EXPECT_STREQ(reinterpret_cast<char*>(vn6_isdn_p_str(SPF_REGISTRATION_CO, 'm')), "0612");
    EXPECT_EQ(vn6_isdn_lgth_str(SPF_REGISTRATION_CO, 'm'), 0);
    EXPECT_EQ(vn6_isdn_get_val(SPF_REGISTRATION_CO, 'm', 1), 255);
    // the facilities of CLEAR_IN carry no string
    use(body(12).add(1, {'A', 24, F, F, F, F, F, 7}).data());
    EXPECT_EQ(vn6_isdn_p_str(CLEAR_IN, 'm'), nullptr);
    EXPECT_EQ(vn6_isdn_get_val(CLEAR_IN, 'm', 3), 7);
}

// The binders: nothing written while the variant's index is 0, else its
// row holds the variant's tables and functions in their table positions.
TEST(NationalBinders, RowOfEachVariant)
{
    struct row {
        const char* name;
        int (*bind)(int);
        uint8_t* index;
        const uint8_t* param;
        const cc_service* const* services;
        uint8_t (*recognise)(uint8_t);
        uint8_t (*build)(uint8_t);
        const readers* r;
    };
    const row rows[] = {
        {"ntt", ntt_cc_build_fct, &cc_ntt, NTT_CC_PARAM_TAB, NTT_T_CC_SERVICES, ntt_net_checking_service,
         ntt_cc_build_to_ns, &NTT},
        {"tr6", tr6_cc_build_fct, &cc_tr6, TR6_CC_PARAM_TAB, TR6_T_CC_SERVICES, tr6_net_checking_service,
         tr6_cc_build_to_ns, &TR6},
        {"vn3", vn3_cc_build_fct, &cc_vn3, VN3_CC_PARAM_TAB, VN3_T_CC_SERVICES, vn3_net_checking_service,
         vn3_cc_build_to_ns, &VN3},
        {"vn6", vn6_cc_build_fct, &cc_vn6, VN6_CC_PARAM_TAB, VN6_T_CC_SERVICES, vn6_net_checking_service,
         vn6_cc_build_to_ns, &VN6},
    };
    const cc_net_spf_row saved = t_cc_net_spf_fct[7];
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        const uint8_t saved_index = *c.index;
        t_cc_net_spf_fct[7] = cc_net_spf_row{};
        *c.index = 0;
        EXPECT_EQ(c.bind(41), 41);
        EXPECT_EQ(t_cc_net_spf_fct[7].p_param, nullptr);
        *c.index = 7;
        for (int twice = 0; twice < 2; ++twice) {
            EXPECT_EQ(c.bind(42), 42);
            const cc_net_spf_row& t = t_cc_net_spf_fct[7];
            EXPECT_EQ(t.p_param, c.param);
            EXPECT_EQ(t.p_services, c.services);
            EXPECT_EQ(t.p_uchar_fct[0].f, c.recognise);
            EXPECT_EQ(t.p_uchar_fct_1p[0].f, c.build);
            EXPECT_EQ(t.p_uchar_fct_2uc[CC_GET_IE].f, c.r->get_ie);
            EXPECT_EQ(t.p_uchar_fct_2uc[CC_LGTH_STR].f, c.r->lgth);
            EXPECT_EQ(t.p_uchar_fct_2uc[CC_GET_CHAN_ID].f, c.r->chan);
            EXPECT_EQ(t.p_uchar_fct_2uc[3].f, c.r->next);
            EXPECT_EQ(t.p_uchar_fct_2uc[4].f, c.r->remaining);
            EXPECT_EQ(t.p_uchar_fct_3uc[0].f, c.r->get_val);
            EXPECT_EQ(t.p_p_fct_2uc[0].f, c.r->p_str);
        }
        *c.index = saved_index;
    }
    t_cc_net_spf_fct[7] = saved;
}

// A VN3 access offers no H11 service; every primary-rate access of the
// four has 31 B channels and keeps channel 16 out of the search.
TEST(NationalBinders, ServicesAndPrimaryRateChannels)
{
    bool h11 = false;
    for (const cc_service* const* l = VN3_T_CC_SERVICES; *l; ++l)
        h11 |= (*l)->f[SV_LETTER] == 'H';
    EXPECT_FALSE(h11);
    for (const uint8_t* p : {NTT_CC_PARAM_TAB, TR6_CC_PARAM_TAB, VN3_CC_PARAM_TAB, VN6_CC_PARAM_TAB}) {
        EXPECT_EQ(p[CC_PAR_MAX_CHAN], 31);
        EXPECT_EQ(p[CC_PAR_EXCL_CHAN], 16);
    }
}

// ---------------------------------------------------------------------------
// Service recognition of incoming calls.

// n value bytes, 255 but those given (numbered from 1).
bytes at(std::initializer_list<std::pair<int, uint8_t>> set, size_t n = 31)
{
    bytes v(n, F);
    for (const auto& [k, x] : set)
        v[size_t(k - 1)] = x;
    return v;
}

constexpr uint8_t L1_KEPT = 0x33;   // cc_layer_1_info before the call

struct recog {
    const char* name;
    std::vector<std::pair<uint8_t, bytes>> ies;   // slot, value bytes
    uint8_t expect;
    bytes l1 = bytes(5, L1_KEPT);                 // cc_layer_1_info afterwards
    uint8_t interworking = 0;
};

void check(uint8_t (*fn)(uint8_t), uint8_t slots, const std::vector<recog>& cases)
{
    for (const recog& c : cases) {
        SCOPED_TRACE(c.name);
        body bd(slots);
        for (const auto& [slot, v] : c.ies)
            bd.add(slot, v);
        bytes b = bd.data();
        p__offset = p__start = b.data();
        std::memset(cc_layer_1_info, L1_KEPT, 5);
        cc_interworking = 0;
        EXPECT_EQ(fn(0), c.expect);
        EXPECT_EQ(bytes(cc_layer_1_info, cc_layer_1_info + 5), c.l1);
        EXPECT_EQ(cc_interworking, c.interworking);
        p__offset = p__start = nullptr;
    }
}

const bytes KEPT = bytes(5, L1_KEPT);
const bytes NONE5 = bytes(5, F);

TEST(NationalServices, Ntt)
{
    constexpr uint8_t BC = 2, PI = 5, LLC = 18, HLC = 19;
    const bytes digital = at({{1, 8}, {2, 0}, {3, 0x10}});
    auto digital_l1 = [](uint8_t l1) { return at({{1, 8}, {2, 0}, {3, 0x10}, {6, l1}}); };
    const bytes llc_56k = at({{8, 1}, {9, 0}, {11, 0x0F}, {23, 1}, {24, 2}, {25, 3}});
    const bytes llc_v110 = at({{8, 1}, {9, 1}, {11, 0x0E}, {23, 1}, {24, 8}, {25, 0}});
    check(ntt_net_checking_service, 24, {
        {"no bearer capability", {}, 'U'},
        {"speech", {{BC, at({{1, 0}})}}, 'V'},
        {"7 kHz audio", {{BC, at({{1, 0x11}})}}, '7'},
        {"video", {{BC, at({{1, 0x18}})}}, 'O'},
        {"unknown capability", {{BC, at({{1, 0x09}})}}, 'U'},
        {"3.1 kHz mu-law with progress", {{BC, at({{1, 0x10}, {6, 2}})}, {PI, {0, 8}}}, 'V'},
        {"3.1 kHz mu-law", {{BC, at({{1, 0x10}, {6, 2}})}}, 'U'},
        {"3.1 kHz A-law", {{BC, at({{1, 0x10}, {6, 3}})}}, 'V'},
        {"3.1 kHz fax", {{BC, at({{1, 0x10}})}, {HLC, {0, 0x04, F}}}, 'F'},
        {"3.1 kHz telephony HLC", {{BC, at({{1, 0x10}})}, {HLC, {0, 0x01, F}}}, 'U'},
        {"packet mode", {{BC, at({{1, 8}, {2, 2}})}}, 'P'},
        {"2x64", {{BC, at({{1, 8}, {3, 0x11}})}}, 'S'},
        {"384", {{BC, at({{1, 8}, {3, 0x13}})}}, '0'},
        {"1536", {{BC, at({{1, 8}, {3, 0x15}})}}, 'H'},
        {"1920", {{BC, at({{1, 8}, {3, 0x17}})}}, 'I'},
        {"v110 56k sync in the LLC", {{BC, digital_l1(1)}, {LLC, llc_56k}}, 'K', {0x0F, 0, L1_KEPT, L1_KEPT, L1_KEPT}},
        {"v110 in the LLC", {{BC, digital_l1(1)}, {LLC, llc_v110}}, '1', {0x0E, 1, 1, 8, 0}},
        {"v110 without LLC", {{BC, digital_l1(1)}}, '1', NONE5},
        {"v120: no 56k test", {{BC, digital_l1(8)}, {LLC, llc_56k}}, '2', {0x0F, 0, 1, 2, 3}},
        {"x31", {{BC, digital_l1(9)}}, 'X'},
        {"LLC rate", {{BC, digital}, {LLC, at({{5, 0x13}})}}, '0'},
        {"LLC v110", {{BC, digital}, {LLC, llc_56k}}, 'K', {0x0F, 0, L1_KEPT, L1_KEPT, L1_KEPT}},
        {"LLC v120", {{BC, digital}, {LLC, at({{8, 8}})}}, '2', NONE5},
        {"LLC x31", {{BC, digital}, {LLC, at({{8, 9}})}}, 'X'},
        {"LLC other, fax 4", {{BC, digital}, {LLC, at({{8, 3}})}, {HLC, {0, 0x21, F}}}, '4'},
        {"fax 4 without LLC", {{BC, digital}, {HLC, {0, 0x21, F}}}, '4'},
        {"other layer 1", {{BC, digital_l1(3)}, {LLC, at({{8, 9}})}}, 'D'},
        {"data", {{BC, digital}}, 'D'},
    });
}

TEST(NationalServices, Tr6)
{
    constexpr uint8_t SI = 5;
    check(tr6_net_checking_service, 8, {
        {"no service indicator", {}, 'U'},
        {"telephony", {{SI, {1, 2, F, F, F, F, F, F}}}, 'V'},
        {"fax 3", {{SI, {2, 2, F, F, F, F, F, F}}}, 'F'},
        {"audio modem", {{SI, {2, 3, F, F, F, F, F, F}}}, 'M'},
        {"fax other", {{SI, {2, 1, F, F, F, F, F, F}}}, 'U'},
        {"video", {{SI, {0x10, 3, F, F, F, F, F, F}}}, 'O'},
        {"video other", {{SI, {0x10, 1, F, F, F, F, F, F}}}, 'U'},
        {"56k", {{SI, {7, F, 2, 2, F, F, F, 9}}}, 'K'},
        {"data, byte 8 not 9", {{SI, {7, F, 2, 2, F, F, F, 8}}}, 'D'},
        {"data", {{SI, {7, 0, F, F, F, F, F, F}}}, 'D'},
        {"x25", {{SI, {8, 0, F, F, F, F, F, F}}}, 'X'},
        {"other service", {{SI, {3, 0, F, F, F, F, F, F}}}, 'U'},
    });
}

TEST(NationalServices, Vn3)
{
    constexpr uint8_t BC = 1, PI = 4, LLC = 12, HLC = 13;
    const bytes digital = {8, 0, F};
    const bytes audio = {0x10, 0, 3};
    const bytes national = {2, 0, 0x7F};
    check(vn3_net_checking_service, 16, {
        {"no bearer capability", {}, 'U'},
        {"speech", {{BC, {0, 0, 3}}}, 'V'},
        {"7 kHz", {{BC, {0x11}}}, '7'},
        {"video", {{BC, {0x18}}}, 'O'},
        {"unknown", {{BC, {0x09}}}, 'U'},
        {"audio from a non-ISDN network", {{BC, audio}, {PI, {0, 3}}}, 'V', KEPT, 1},
        {"audio, HLC coding 2 id 0: interworking", {{BC, audio}, {HLC, {2, 0, 0}}}, 'V', KEPT, 1},
        {"audio without HLC", {{BC, audio}}, 'M'},
        {"audio telephony", {{BC, audio}, {HLC, {0, 4, 1}}}, 'V'},
        {"audio fax", {{BC, audio}, {HLC, {0, 4, 4}}}, 'F'},
        {"audio fax, national coding", {{BC, audio}, {HLC, {2, 0, 4}}}, 'U'},
        {"audio other HLC", {{BC, audio}, {HLC, {0, 4, 5}}}, 'M'},
        {"digital with progress whatever the LLC", {{BC, digital}, {PI, {0, 3}}, {LLC, at({{7, 9}, {21, 6}, {22, 6}})}},
         'D', KEPT, 1},
        {"fax 4", {{BC, digital}, {HLC, {0, 4, 0x21}}, {LLC, at({{4, 0x11}})}}, '4'},
        {"national data", {{BC, digital}, {HLC, national}}, 'D'},
        {"no HLC", {{BC, digital}}, 'D'},
        {"national other id, no LLC", {{BC, digital}, {HLC, {2, 0, 0x05}}}, 'U'},
        {"CCITT other id", {{BC, digital}, {HLC, {0, 4, 1}}}, 'U'},
        {"other coding", {{BC, digital}, {HLC, {1, 0, 0x7F}}}, 'U'},
        {"2x64 in the LLC", {{BC, digital}, {HLC, national}, {LLC, at({{4, 0x11}})}}, 'S'},
        {"384", {{BC, digital}, {LLC, at({{4, 0x13}})}}, '0'},
        {"1536", {{BC, digital}, {LLC, at({{4, 0x15}})}}, 'H'},
        {"1920", {{BC, digital}, {LLC, at({{4, 0x17}})}}, 'I'},
        {"56k", {{BC, digital}, {HLC, national}, {LLC, at({{7, 1}, {8, 0}, {10, 0x0F}})}}, 'K',
         {0x0F, 0, L1_KEPT, L1_KEPT, L1_KEPT}},
        {"v110", {{BC, digital}, {LLC, at({{7, 1}, {8, 1}, {10, 0x0E}, {16, 1}, {17, 8}, {18, 0}})}}, '1',
         {0x0E, 1, 1, 8, 0}},
        {"v120", {{BC, digital}, {LLC, at({{7, 8}, {8, 0}, {10, 0x0F}})}}, '2', {0x0F, 0, F, F, F}},
        {"x25", {{BC, digital}, {HLC, national}, {LLC, at({{7, 9}, {21, 6}, {22, 6}})}}, 'X'},
        {"x31 flag stuffing, other layer 2", {{BC, digital}, {LLC, at({{7, 9}, {21, 2}, {22, 6}})}}, 'D'},
        {"x31, other HLC", {{BC, digital}, {HLC, {2, 0, 5}}, {LLC, at({{7, 3}})}}, 'U'},
    });
}

TEST(NationalServices, Vn6)
{
    constexpr uint8_t BC = 1, PI = 4, LLC = 12, HLC = 13;
    auto digital = [](std::initializer_list<std::pair<int, uint8_t>> more) {
        bytes v = at({{1, 0}, {2, 8}, {3, 0}, {4, 0x10}});
        for (const auto& [k, x] : more)
            v[size_t(k - 1)] = x;
        return v;
    };
    const bytes audio = at({{2, 0x10}, {4, 0x10}, {7, 3}});
    check(vn6_net_checking_service, 20, {
        {"no bearer capability", {}, 'U'},
        {"speech", {{BC, at({{2, 0}})}}, 'V'},
        {"7 kHz", {{BC, at({{2, 0x11}})}}, '7'},
        {"video", {{BC, at({{2, 0x18}})}}, 'O'},
        {"unknown", {{BC, at({{2, 0x09}})}}, 'U'},
        {"audio with progress", {{BC, audio}, {PI, {0, 3}}, {HLC, {0, 4, 1}}}, 'V', KEPT, 1},
        {"audio telephony HLC: modem", {{BC, audio}, {HLC, {0, 4, 1}}}, 'M'},
        {"audio fax", {{BC, audio}, {HLC, {0, 4, 4}}}, 'F'},
        {"audio without HLC", {{BC, audio}}, 'V'},
        {"digital with progress", {{BC, digital({{7, 9}})}, {PI, {0, 3}}}, 'D', KEPT, 1},
        {"2x64", {{BC, digital({{4, 0x11}})}}, 'S'},
        {"384", {{BC, digital({{4, 0x13}})}}, '0'},
        {"1536", {{BC, digital({{4, 0x15}})}}, 'H'},
        {"1920", {{BC, digital({{4, 0x17}})}}, 'I'},
        {"56k in the bearer", {{BC, digital({{7, 1}, {8, 0}, {10, 0x0F}})}}, 'K', {0x0F, 0, L1_KEPT, L1_KEPT, L1_KEPT}},
        {"v110 in the bearer", {{BC, digital({{7, 1}, {8, 1}, {10, 0x0E}, {16, 1}, {17, 8}, {18, 0}})}}, '1',
         {0x0E, 1, 1, 8, 0}},
        {"layer 1 protocol 7", {{BC, digital({{7, 7}})}}, 'D'},
        {"x31 in the bearer", {{BC, digital({{7, 9}})}}, 'X'},
        {"x25 by layer 3", {{BC, digital({{22, 6}})}}, 'X'},
        {"v110 in the LLC", {{BC, digital({})}, {LLC, at({{8, 1}, {9, 0}, {11, 0x0F}})}}, 'K',
         {0x0F, 0, L1_KEPT, L1_KEPT, L1_KEPT}},
        {"v120 in the LLC", {{BC, digital({})}, {LLC, at({{8, 8}, {9, 0}, {11, 0x0E}, {23, 1}, {24, 2}, {25, 3}})}},
         '2', {0x0E, 0, 1, 2, 3}},
        {"x31 in the LLC", {{BC, digital({})}, {LLC, at({{8, 9}})}}, 'X'},
        {"LLC other, fax 4", {{BC, digital({})}, {LLC, at({{8, 3}})}, {HLC, {0, 4, 0x21}}}, '4'},
        {"data", {{BC, digital({})}}, 'D'},
        {"v120 in the bearer", {{BC, digital({{7, 8}})}, {LLC, at({{8, 8}})}}, 'O'},
        {"other bearer layer 1", {{BC, digital({{7, 2}})}}, 'O'},
    });
}

} // namespace
