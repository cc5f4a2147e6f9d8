// Every value list and two-level list of every variant against our own
// transcription: a value added, dropped or changed in a list changes what
// a received field may hold, and fails here. Behaviour at a list's edge is
// pinned by each variant's malformed-message cases.
#include <gtest/gtest.h>

#include <string>

#include "codec_env.h"
#include "value_lists.h"

using namespace codec_test;

namespace {

struct variant {
    const char* name;
    uint8_t op;
    const std::vector<value_list>* lists;
    const std::vector<keyed_list>* keyed;
};

const variant VARIANTS[] = {
    {"ets", ETS_OPERATOR_CODE, &ETS_LISTS, &ETS_KEYED}, {"vn3", VN3_OPERATOR_CODE, &VN3_LISTS, &VN3_KEYED},
    {"vn6", VN6_OPERATOR_CODE, &VN6_LISTS, &VN6_KEYED}, {"ntt", NTT_OPERATOR_CODE, &NTT_LISTS, &NTT_KEYED},
    {"hkt", HKT_OPERATOR_CODE, &HKT_LISTS, &HKT_KEYED}, {"tr6", TR6_OPERATOR_CODE, &TR6_LISTS, &TR6_KEYED},
    {"ni2", NI2_OPERATOR_CODE, &NI2_LISTS, &NI2_KEYED}, {"at5", AT5_OPERATOR_CODE, &AT5_LISTS, &AT5_KEYED},
    {"dms", DMS_OPERATOR_CODE, &DMS_LISTS, &DMS_KEYED}, {"au1", AU1_OPERATOR_CODE, &AU1_LISTS, &AU1_KEYED},
    {"bt2", BT2_OPERATOR_CODE, &BT2_LISTS, &BT2_KEYED},
};

class ValueLists : public ::testing::TestWithParam<size_t> {};

} // namespace

TEST_P(ValueLists, EveryListAsWritten)
{
    const variant& v = VARIANTS[GetParam()];
    const ns_variant_tabs* t = ns_codec_variant(v.op);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->size_tab_tabl, v.lists->size() + 1);   // list 0 is empty
    for (const value_list& l : *v.lists) {
        SCOPED_TRACE(l.name);
        ASSERT_LT(l.id, t->size_tab_tabl);
        const ns_tabl_row& row = t->tab_tabl[l.id];
        EXPECT_EQ(row.id, l.id);
        EXPECT_EQ(std::vector<uint8_t>(row.values, row.values + row.nb), l.values);
    }
    ASSERT_EQ(t->size_tab_tabx, v.keyed->size() + 1);
    for (const keyed_list& k : *v.keyed) {
        SCOPED_TRACE(k.name);
        ASSERT_LT(k.id, t->size_tab_tabx);
        const ns_tabx_row& row = t->tab_tabx[k.id];
        EXPECT_EQ(row.id, k.id);
        std::vector<std::vector<uint8_t>> subs;
        for (uint8_t i = 0; i < row.nb; ++i)
            subs.emplace_back(row.subs[i].octets, row.subs[i].octets + row.subs[i].lgth);
        EXPECT_EQ(subs, k.subs);
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, ValueLists, ::testing::Range<size_t>(0, std::size(VARIANTS)),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(VARIANTS[i.param].name); });
