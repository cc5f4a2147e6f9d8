// Configuration of call control: objects, local-number entries, behaviour
// words, channels, network choice, and the exchange with system management.
#include <gtest/gtest.h>

#include <cstring>

#include "cc_test_env.h"
#include "stack/cc/cc.h"
#include "stack/cc/cc_int.h"
#include "stack/cc/cc_variants.h"
#include "stack/services/entity.h"
#include "stack/services/sm.h"

using namespace cc_test;

namespace {

class CcConfig : public ::testing::Test {
protected:
    env e;
    void TearDown() override { EXPECT_TRUE(stack_test::no_pool_leak()); }
};

int pair_count(const cc_lnb& l)
{
    int n = 0;
    while (n < CC_LNB_SERVICES && l.p_profile[n])
        ++n;
    return n;
}

TEST_F(CcConfig, MainAndOneAdditionalLocalNumberGiveTwoEntries)
{
    cc_config_t r = default_record();
    set_str(r.profile[0].local_nb, CC_NB_LEN, "1234");
    add_local(r.profile[0], 0, "5678", 1, "VD", 7);
    ASSERT_EQ(e.configure(r), 0);
    cc_na* na = na_of(0);
    ASSERT_NE(na, nullptr);
    EXPECT_EQ(na->status, 2);
    EXPECT_EQ(na->lnb_nb, 2);
    EXPECT_STREQ(na->lnb[0].number, "1234");
    EXPECT_STREQ(na->lnb[1].number, "5678");
    EXPECT_EQ(na->lnb[1].value, 7);
    EXPECT_EQ(na->lnb[1].user_ent, 'A');   // 0 in the record: entry 0's
    EXPECT_EQ(pair_count(na->lnb[1]), 2);
}

TEST_F(CcConfig, AdditionalRecordsAreTakenByOrderKey)
{
    cc_config_t r = default_record();
    add_local(r.profile[0], 0, "333", 3);
    add_local(r.profile[0], 1, "111", 1);
    add_local(r.profile[0], 2, "222", 2);
    ASSERT_EQ(e.configure(r), 0);
    cc_na* na = na_of(0);
    EXPECT_EQ(na->lnb_nb, 4);
    EXPECT_STREQ(na->lnb[1].number, "111");
    EXPECT_STREQ(na->lnb[2].number, "222");
    EXPECT_STREQ(na->lnb[3].number, "333");
}

TEST_F(CcConfig, DisabledPriorityLeavesEntryZeroEmptyButCounted)
{
    cc_config_t r = default_record();
    set_str(r.profile[0].local_nb, CC_NB_LEN, "1234");
    r.profile[0].priority = 255;
    ASSERT_EQ(e.configure(r), 0);
    cc_na* na = na_of(0);
    EXPECT_EQ(na->lnb_nb, 1);
    EXPECT_EQ(na->lnb[0].priority, 255);
    EXPECT_STREQ(na->lnb[0].number, "");
    EXPECT_EQ(pair_count(na->lnb[0]), 0);
}

TEST_F(CcConfig, ProfileLettersOfAServiceTheVariantLacksAreSkipped)
{
    cc_config_t r = default_record();
    set_str(r.profile[0].services, CC_SERV_LEN, "VPR");   // P only ntt, R only ni2
    ASSERT_EQ(e.configure(r), 0);
    const cc_lnb& l = na_of(0)->lnb[0];
    ASSERT_EQ(pair_count(l), 1);
    EXPECT_EQ(l.p_profile[0]->id, 'V');
    EXPECT_EQ(l.p_service[0]->f[SV_LETTER], 'V');
}

TEST_F(CcConfig, UnknownProfileLetterFailsWith20)
{
    cc_config_t r = default_record();
    set_str(r.profile[0].services, CC_SERV_LEN, "VZ");
    EXPECT_EQ(e.configure(r), 20);
}

TEST_F(CcConfig, ListEndsAtZeroByteOrU)
{
    cc_config_t r = default_record();
    std::memcpy(r.profile[0].services, "VD\0XF", 5);
    add_local(r.profile[0], 0, "9", 1, "FUVD");
    ASSERT_EQ(e.configure(r), 0);
    EXPECT_EQ(pair_count(na_of(0)->lnb[0]), 2);
    EXPECT_EQ(pair_count(na_of(0)->lnb[1]), 1);
}

TEST_F(CcConfig, NaiTwiceOrNai255FailsWith1)
{
    ASSERT_EQ(e.configure(default_record(0)), 0);
    EXPECT_EQ(e.configure(default_record(0)), 1);
    EXPECT_EQ(e.configure(default_record(255)), 1);
    cc_config_t two = default_record(1);
    two.nb_profiles = 2;
    two.profile[1] = two.profile[0];   // the same nai twice in one record
    EXPECT_EQ(e.configure(two), 1);
    EXPECT_EQ(na_of(1), nullptr);      // none of that record's blocks in the tree
}

TEST_F(CcConfig, UserSapiOtherThanAFailsWith2)
{
    cc_config_t r = default_record();
    r.profile[0].sapi_user = 'x';
    EXPECT_EQ(e.configure(r), 2);
}

TEST_F(CcConfig, RecordShapeIsChecked)
{
    cc_config_t r = default_record();
    r.nb_profiles = 0;
    EXPECT_EQ(e.configure(r), 3);
    r.nb_profiles = 3;
    EXPECT_EQ(e.configure(r), 3);
    EXPECT_EQ(cc_config(reinterpret_cast<const uint8_t*>(&r), 100), 3);
}

struct behaviour_case { uint16_t in, out; uint16_t in_word, out_word; };

TEST_F(CcConfig, BehaviourWords)
{
    const behaviour_case cases[] = {
        {0, 0, 26, 4}, {1, 1, 50, 0}, {0x8000, 0x8000, 0, 0}, {0x44, 2, 0x44, 2},
    };
    uint8_t nai = 0;
    for (const auto& c : cases) {
        cc_config_t r = default_record(nai);
        r.profile[0].in_calls_behaviour = c.in;
        r.profile[0].behaviour2 = c.out;
        ASSERT_EQ(e.configure(r), 0);
        EXPECT_EQ(na_of(nai)->in_behaviour, c.in_word) << c.in;
        EXPECT_EQ(na_of(nai)->out_behaviour, c.out_word) << c.out;
        ++nai;
    }
}

TEST_F(CcConfig, ChannelsPerAccessType)
{
    cc_config_t bri = default_record(0);
    cc_config_t pri = default_record(1, 1, 8);   // usa, dms: channels up to 23
    pri.profile[0].type = 2;
    ASSERT_EQ(e.configure(bri), 0);
    ASSERT_EQ(e.configure(pri), 0);
    EXPECT_EQ(na_of(0)->b_chan_nb, 2);
    EXPECT_EQ(na_of(1)->b_chan_nb, 23);
    for (int i = 0; i < 23; ++i) {
        EXPECT_EQ(na_of(1)->b_chan[i].busy, 0);
        EXPECT_EQ(na_of(1)->b_chan[i].switch_state, 'O');
        EXPECT_EQ(na_of(1)->b_chan[i].init_stop, 'I');
    }
}

TEST_F(CcConfig, NumbersAndFlagsAreCopied)
{
    cc_config_t r = default_record();
    cc_profile_t& p = r.profile[0];
    std::memcpy(p.calling_nb, "123456789012345", 15);   // 15 digits, no NUL
    set_str(p.calling_sub_add, CC_SUB_LEN, "12345678");
    p.force56 = 1;
    p.cli = 1;
    p.use_spid = 0;
    p.ph_nai = 9;
    ASSERT_EQ(e.configure(r), 0);
    cc_na* na = na_of(0);
    EXPECT_STREQ(na->calling_nb, "123456789012345");
    EXPECT_STREQ(na->calling_sub_add, "12345678");
    EXPECT_EQ(na->force56, 1u);
    EXPECT_EQ(na->cli, 1u);
    EXPECT_EQ(na->ph_nai, 0);   // without SPID use the physical nai is the nai
}

TEST_F(CcConfig, WalkersFollowTheTree)
{
    cc_config_t r = default_record(3);
    r.nb_profiles = 2;
    r.profile[1] = default_record(4).profile[0];
    r.profile[1].nb_calls = 2;
    ASSERT_EQ(e.configure(r), 0);
    ASSERT_NE(p_cc_tree, nullptr);
    EXPECT_EQ(p_cc_tree->na.nai, 3);
    EXPECT_EQ(p_cc_tree->p_next->na.nai, 4);
    EXPECT_EQ(cc_access_na(4), RES_DONE);
    EXPECT_EQ(p_cc_na, &p_cc_tree->p_next->na);
    int n = 0;
    for (cc_access_first_call(0); p_cc_call; cc_access_next_call(0))
        ++n;
    EXPECT_EQ(n, 2);
    EXPECT_EQ(cc_access_na(5), RES_FAILED);
    EXPECT_EQ(p_cc_na, nullptr);
    p_cc_na = &p_cc_tree->na;
    EXPECT_EQ(cc_access_na(255), RES_FAILED);   // not below the limit: left as it was
    EXPECT_EQ(p_cc_na, &p_cc_tree->na);
}

TEST_F(CcConfig, AccessConnIdTakesTheLastFreeContextOrNone)
{
    ASSERT_EQ(e.configure(default_record()), 0);
    cc_access_na(0);
    EXPECT_EQ(cc_access_conn_id(5), RES_FAILED);
    cc_call* last = nullptr;
    for (cc_access_first_call(0); p_cc_call; cc_access_next_call(0))
        last = p_cc_call;
    cc_access_conn_id(5);
    EXPECT_EQ(p_cc_call, last);
    EXPECT_EQ(last->conn_id, 5);
    int id = 10;
    for (cc_access_first_call(0); p_cc_call; cc_access_next_call(0)) {
        p_cc_call->state = 10;
        p_cc_call->conn_id = uint8_t(id++);
    }
    EXPECT_EQ(cc_access_conn_id(11), RES_DONE);
    EXPECT_EQ(p_cc_call->conn_id, 11);
    EXPECT_EQ(cc_access_conn_id(99), RES_FAILED);
    EXPECT_EQ(p_cc_call, nullptr);
}

TEST_F(CcConfig, AnsweredThroughSystemManagement)
{
    cc_config_t r = default_record();
    bytes rec(reinterpret_cast<uint8_t*>(&r), reinterpret_cast<uint8_t*>(&r) + sizeof r);
    stack_test::send(ENT_SM, ENT_CC, CONFIG_RQ, rec, 255, 255, 255, true);
    e.turn();
    auto to_z = e.rt().delivered(ENT_SM);
    ASSERT_FALSE(to_z.empty());
    EXPECT_EQ(to_z.back().code, CONFIG_CO);
    ASSERT_GE(to_z.back().data.size(), 3u);
    EXPECT_EQ(to_z.back().data[0], 2);
    EXPECT_EQ(to_z.back().data[1], 0);
    EXPECT_EQ(to_z.back().data[2], 'C');
    EXPECT_EQ(cc_configured(), 1);
}

TEST_F(CcConfig, MessagesBeforeConfigurationAreFreedSilently)
{
    e.from_user(ACU_CONN_RQ, 1, conn_rq_data('V', "123"));
    e.from_ns(CONN_IN, 200, ets_conn_in({}));
    EXPECT_EQ(e.step(), "");
}

// ---------------------------------------------------------------------------
// Network choice.

struct net_case { uint16_t country; uint8_t op; uint8_t expect_rc; uint8_t expect_op; };

TEST(CcNetwork, ChoiceByCountryAndOperator)
{
    const net_case cases[] = {
        {33, 3, 0, 3},        // vn6
        {33, 5, 0, 2},        // not in France's row: vn3
        {1, 20, 0, 20},       // ni2
        {1, 11, 0, 8},        // dms
        {44, 5, 0, 5},        // bt2
        {44, 0xFF, 0, 11},    // operator 1 is not in the row: ets
        {32, 12, 11, 12},     // chosen operator not part of the system
        {46, 99, 11, 14},
        {9999, 21, 11, 21},
        {32, 11, 0, 11},
        {46, 11, 0, 11},
        {1234, 11, 11, 1},    // unknown country
        {0xFFFF, 0xFF, 0, 8}, // none at all: country 1, its default dms
        {0, 0, 0, 8},
        {852, 17, 0, 17},
        {61, 0, 0, 15},
    };
    for (const auto& c : cases) {
        cc_reset_op_idx();
        cc_na na{};
        p_cc_na = &na;
        EXPECT_EQ(cc_check_network(c.op, 0xFF, c.country, 0xFFFF), c.expect_rc) << c.country << "/" << int(c.op);
        EXPECT_EQ(cc_select_op, c.expect_op) << c.country << "/" << int(c.op);
        EXPECT_EQ(na.net_idx != 0, c.expect_rc == 0);
    }
    p_cc_na = nullptr;
}

TEST(CcNetwork, DefaultsFillMissingCodes)
{
    cc_reset_op_idx();
    cc_na na{};
    p_cc_na = &na;
    EXPECT_EQ(cc_check_network(0xFF, 5, 0xFFFF, 44), 0);
    EXPECT_EQ(cc_select_op, 5);
    p_cc_na = nullptr;
}

TEST_F(CcConfig, IndexesInOrderOfFirstUseAndSharedRows)
{
    ASSERT_EQ(e.configure(default_record(0, 1000, 11)), 0);
    ASSERT_EQ(e.configure(default_record(1, 44, 5)), 0);
    ASSERT_EQ(e.configure(default_record(2, 1000, 11)), 0);
    EXPECT_EQ(cc_ets, 1);
    EXPECT_EQ(cc_bt2, 2);
    EXPECT_EQ(na_of(0)->net_idx, 1);
    EXPECT_EQ(na_of(1)->net_idx, 2);
    EXPECT_EQ(na_of(2)->net_idx, 1);
    EXPECT_EQ(t_cc_net_spf_fct[1].p_param, ETS_CC_PARAM_TAB);
    EXPECT_EQ(t_cc_net_spf_fct[2].p_param, BT2_CC_PARAM_TAB);
    EXPECT_EQ(t_cc_net_spf_fct[3].p_param, nullptr);   // unused variants leave their rows
    cc_access_na(1);
    cc_build_p_table();
    EXPECT_EQ(p_cc_param, BT2_CC_PARAM_TAB);
}

} // namespace

namespace {

TEST_F(CcConfig, HighestFreeChannelSkipsTheDChannelSlot)
{
    cc_config_t pri = default_record(0);   // ets primary rate: 31 entries, slot 16 excluded
    pri.profile[0].type = 2;
    ASSERT_EQ(e.configure(pri), 0);
    ASSERT_EQ(cc_access_na(0), RES_DONE);
    cc_build_p_table();
    EXPECT_EQ(p_cc_na->b_chan_nb, 31);
    for (uint8_t ch = 17; ch <= 31; ++ch)
        cc_alloc_b_chan(ch);
    EXPECT_EQ(cc_find_free_b_chan(), 15);
    cc_alloc_b_chan(0);
    cc_alloc_b_chan(32);   // outside the table: nothing written
    EXPECT_EQ(cc_chan_valid(32), 0);
    EXPECT_EQ(cc_chan_busy(32), 0);
}

TEST_F(CcConfig, BasicRateWithBothChannelsTakenHasNone)
{
    ASSERT_EQ(e.configure(default_record()), 0);
    cc_access_na(0);
    cc_build_p_table();
    EXPECT_EQ(cc_find_free_b_chan(), 2);
    cc_alloc_b_chan(2);
    EXPECT_EQ(cc_find_free_b_chan(), 1);
    cc_alloc_b_chan(1);
    EXPECT_EQ(cc_find_free_b_chan(), 0);
}

TEST_F(CcConfig, SharedChannelStaysTakenUntilItsOwnerGoes)
{
    ASSERT_EQ(e.configure(default_record()), 0);
    cc_access_na(0);
    cc_build_p_table();   // ets: supplementary services on
    cc_access_first_call(0);
    cc_call* owner = p_cc_call;
    cc_access_next_call(0);
    cc_call* sharer = p_cc_call;
    const cc_profile* v = cc_access_profile('V');
    for (cc_call* c : {owner, sharer}) {
        c->state = 10;
        c->b_chan = 1;
        c->p_profile = v;
        c->p_service = cc_access_service('V');
    }
    owner->conn_id = 1;
    sharer->conn_id = 2;
    sharer->shares_b = 1;
    p_cc_na->shared_b_nb = 1;
    cc_alloc_b_chan(1);
    cc_b_switch(1, 'B');
    p_cc_call = sharer;
    p_cc_profile = v;
    cc_call_clear();
    EXPECT_EQ(p_cc_na->b_chan[0].busy, 1);
    EXPECT_EQ(p_cc_na->shared_b_nb, 0);
    p_cc_call = owner;
    p_cc_profile = v;
    cc_call_clear();
    EXPECT_EQ(p_cc_na->b_chan[0].busy, 0);
    EXPECT_EQ(p_cc_na->b_chan[0].switch_state, 'O');
    EXPECT_EQ(p_cc_na->b_chan[0].init_stop, 'I');
}

TEST_F(CcConfig, ServiceOfAnEntryByLetterOrClass)
{
    cc_config_t r = default_record();
    set_str(r.profile[0].services, CC_SERV_LEN, "DFM");
    add_local(r.profile[0], 0, "1", 1, "");
    ASSERT_EQ(e.configure(r), 0);
    cc_access_na(0);
    cc_build_p_table();
    cc_access_first_call(0);
    p_cc_call->lnb_idx = 0;
    const cc_service* s = get_p_cc_service('C', 'V');
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->f[SV_LETTER], 'F');   // the first pair of class V
    EXPECT_EQ(p_cc_profile->id, 'F');
    EXPECT_EQ(get_p_cc_service('S', 'M')->f[SV_LETTER], 'M');
    p_cc_call->lnb_idx = 1;            // an entry without pairs
    EXPECT_EQ(get_p_cc_service('S', 'V'), nullptr);
    EXPECT_EQ(p_cc_profile, nullptr);
    // an outgoing call of profile K carries the 56 kbit/s information
    p_cc_profile = cc_access_profile('K');
    const uint8_t any[5] = {1, 2, 3, 4, 5};
    cc_get_layer_1_info_from_msg(any);
    EXPECT_EQ(0, std::memcmp(p_cc_call->layer_1_info, "\x0f\x00\xff\xff\xff", 5));
}

} // namespace
