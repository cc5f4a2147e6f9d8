// Mechanical checks of the ETSI tables: sizes, list identifiers, that every
// list, program, procedure and element a table names exists, and that every
// conditional row has an evaluator case.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "codec_env.h"
#include "stack/ns/ns_err.h"

using namespace codec_test;

namespace {

struct prog_info { std::string name; const ns_instr* prog; bool ssdu; };

std::vector<prog_info> all_programs() {
    std::vector<prog_info> v;
    for (unsigned i = 0; i < ets_prog::ETS_MSG_PROGS_NB; ++i)
        v.push_back({ets_prog::ETS_MSG_PROGS[i].name, ets_prog::ETS_MSG_PROGS[i].prog, false});
    for (unsigned i = 0; i < ets_prog::ETS_SSDU_PROGS_NB; ++i)
        v.push_back({ets_prog::ETS_SSDU_PROGS[i].name, ets_prog::ETS_SSDU_PROGS[i].prog, true});
    return v;
}

class EtsTables : public ::testing::Test {
protected:
    void SetUp() override { use_ets(); }
};

} // namespace

TEST_F(EtsTables, SizesMatchTheVariantFigures) {
    const ns_variant_tabs* v = ns_codec_variant(ETS_OPERATOR_CODE);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->mx_size_spdu, 25);
    EXPECT_EQ(v->mx_size_ssdu, 33);
    EXPECT_EQ(v->size_tab_ie, 26);
    EXPECT_EQ(v->size_tab_tabl, 67);
    EXPECT_EQ(v->size_tab_tabx, 5);
    EXPECT_EQ(p_net_param->mx_size_spdu, v->mx_size_spdu);
    EXPECT_EQ(p_net_param->mx_size_ssdu, v->mx_size_ssdu);
    EXPECT_EQ(p_net_param->size_tab_ie, v->size_tab_ie);
    EXPECT_EQ(p_net_param->size_tab_tabl, v->size_tab_tabl);
    EXPECT_EQ(p_net_param->size_tab_tabx, v->size_tab_tabx);
    // Every built-in variant has its codec tables; an unknown code has none.
    for (uint8_t c : {2, 3, 4, 5, 6, 8, 9, 11, 15, 17, 20}) EXPECT_NE(ns_codec_variant(c), nullptr) << int(c);
    EXPECT_EQ(ns_codec_variant(16), nullptr);
    const uint8_t param[16] = {8, 1, 1, 1, 2, 2, 2, 1, 1, 1, 1, 1, 0, 1, 1, 0};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(ETS_SPDU_PARAM[i], param[i]) << i;
    const uint8_t proc[4] = {0, 1, 0, 1};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ETS_NET_PROC_PARAM[i], proc[i]);
}

TEST_F(EtsTables, ListIdentifiersEqualPositions) {
    EXPECT_NO_THROW(ns_build_check_tab());
    for (int i = 0; i < ETS_SIZE_TAB_TABL; ++i) {
        EXPECT_EQ(ETS_TAB_TABL[i].id, i);
        if (i) { EXPECT_TRUE(ETS_TAB_TABL[i].values && ETS_TAB_TABL[i].nb > 0) << i; }
    }
    for (int i = 0; i < ETS_SIZE_TAB_TABX; ++i) {
        EXPECT_EQ(ETS_TAB_TABX[i].id, i);
        if (!i) continue;
        ASSERT_TRUE(ETS_TAB_TABX[i].subs);
        for (int s = 0; s < ETS_TAB_TABX[i].nb; ++s) EXPECT_GE(ETS_TAB_TABX[i].subs[s].lgth, 2);
    }
    // A few values read back through the lookups.
    EXPECT_EQ(find_tabl(3, 13), RES_DONE);
    EXPECT_EQ(find_tabl(4, 13), RES_FAILED);
    EXPECT_EQ(find_tabl(1, 0), RES_FAILED);
    EXPECT_EQ(find_tabl(1, 67), RES_FAILED);
    EXPECT_EQ(find_tabx(0x13, 4, 0), RES_DONE);
    EXPECT_EQ(find_tabx(0x10, 4, 2), RES_FAILED);
    EXPECT_EQ(find_tabx(0, 4, 2), RES_DONE);
    EXPECT_EQ(find_tabx(0, 4, 1), RES_FAILED);
}

TEST_F(EtsTables, ProgramsAreWellFormedAndNameExistingListsAndProcedures) {
    for (const prog_info& p : all_programs()) {
        SCOPED_TRACE(p.name);
        ASSERT_EQ(p.prog[0].op, NS_OP_START);
        int depth = 0, n = 0;
        for (const ns_instr* in = p.prog;; ++in, ++n) {
            ASSERT_LT(n, 400);
            ASSERT_LE(in->op, NS_OP_MAX);
            if (in->op == NS_OP_END) break;
            switch (in->op) {
            case NS_OP_IFEQ: case NS_OP_IFIN:
                ++depth;
                ASSERT_LE(depth, 5);
                if (in->op == NS_OP_IFIN) { EXPECT_TRUE(in->a9 > 0 && in->a9 < ETS_SIZE_TAB_TABL); }
                break;
            case NS_OP_ELSE: EXPECT_GT(depth, 0); break;
            case NS_OP_ENDIF: --depth; ASSERT_GE(depth, 0); break;
            case NS_OP_CALL: EXPECT_NE(in->proc, nullptr); break;
            case NS_OP_FIELD: {
                uint8_t list = p.ssdu ? in->a1 : in->a3;
                EXPECT_TRUE(list > 0 && list < ETS_SIZE_TAB_TABL) << "FIELD list " << int(list);
                break;
            }
            case NS_OP_XFIELD: {
                uint8_t list = p.ssdu ? in->a1 : in->a3;
                EXPECT_TRUE(list > 0 && list < ETS_SIZE_TAB_TABX) << "XFIELD list " << int(list);
                break;
            }
            case NS_OP_GRPEND: case NS_OP_GRPNEXT: case NS_OP_NEXT: case NS_OP_OPT:
                EXPECT_FALSE(p.ssdu) << "opcode " << int(in->op) << " in a primitive program";
                break;
            default: break;
            }
        }
        EXPECT_EQ(depth, 0);
    }
}

TEST_F(EtsTables, CatalogueRowsHaveProgramsAreasAndDefaults) {
    std::set<uint16_t> keys;
    for (const ns_tab_ie_row& r : ETS_TAB_IE) {
        SCOPED_TRACE(r.key);
        EXPECT_TRUE(keys.insert(r.key).second);
        bool so = (r.key >> 8) == NS_CODESET_SO;
        if (so && r.key != 0x0F30) {
            EXPECT_EQ(r.prog, nullptr);
            EXPECT_EQ(r.area, nullptr);
            continue;
        }
        ASSERT_NE(r.prog, nullptr);
        ASSERT_NE(r.area, nullptr);
        EXPECT_NE(r.df_spdu, nullptr);
        EXPECT_NE(r.df_ssdu, nullptr);
        EXPECT_GE(r.capacity, 1);
        EXPECT_LE(uint32_t(r.capacity) * r.inst_size, r.area_size);
        // Every field a program names lies inside the instance record.
        for (const ns_instr* in = r.prog; in->op != NS_OP_END; ++in) {
            bool has_field = in->op == NS_OP_FIELD || in->op == NS_OP_XFIELD || in->op == NS_OP_CONST ||
                             in->op == NS_OP_RAW || in->op == NS_OP_STRING ||
                             ((in->op == NS_OP_IFEQ || in->op == NS_OP_IFIN) && in->a1 == 0);
            if (has_field) { EXPECT_LT(in->field, r.inst_size); }
            if (in->op == NS_OP_XFIELD || in->op == NS_OP_STRING) { EXPECT_LT(in->field2, r.inst_size); }
        }
    }
    EXPECT_EQ(keys.size(), 26u);
}

TEST_F(EtsTables, MessageListsNameCataloguedElementsInOrder) {
    std::set<uint8_t> types;
    for (const ns_tab_spdu_row& m : ETS_TAB_SPDU) {
        SCOPED_TRACE(int(m.type));
        EXPECT_TRUE(types.insert(m.type).second);
        EXPECT_EQ(m.itf, 3);
        ASSERT_NE(m.ie, nullptr);
        int prev_key = -1;
        for (const ns_ie_row* r = m.ie; r->id != NS_IE_END; ++r) {
            EXPECT_EQ(check_ie(r->codeset, r->id), RES_DONE) << int(r->id);
            int key = r->codeset * 256 + r->id;
            EXPECT_GE(key, prev_key) << "rows out of order";
            prev_key = key;
            EXPECT_TRUE(r->presence == 'M' || r->presence == 'O' || r->presence == 'C');
            EXPECT_LE(r->min, r->max);
            EXPECT_GE(r->occ, 1);
            // Conditional rows: the evaluator has a case (no trap), both ways.
            if (r->presence == 'C') {
                for (uint8_t dir : {NS_DIR_SPDU_DEC, NS_DIR_SPDU_ENC}) {
                    direction = dir;
                    uint8_t a = NS_OPT;
                    EXPECT_NO_THROW(a = ets_ie_type_eval(m.type, r->id));
                    EXPECT_TRUE(a == 'M' || a == 'O' || a == 'X');
                }
            }
        }
        for (const ns_ie_so_row* s = m.ie_so; s && s->id != NS_IE_END; ++s)
            EXPECT_EQ(check_ie(NS_CODESET_SO, s->id), RES_DONE);
    }
    EXPECT_EQ(types.size(), 25u);
    EXPECT_THROW(ets_ie_type_eval(0x05, 0x04), trapped);   // no case for SETUP
}

TEST_F(EtsTables, PrimitiveListsNameCataloguedElements) {
    std::set<uint8_t> codes;
    for (const ns_tab_ssdu_row& p : ETS_TAB_SSDU) {
        SCOPED_TRACE(char(p.code));
        EXPECT_TRUE(codes.insert(p.code).second);
        EXPECT_EQ(p.side, (p.code >= 'A' && p.code <= 'Z') ? 3 : 0);
        if (!p.ie) { EXPECT_EQ(p.nb, 0); continue; }
        for (uint8_t k = 0; k < p.nb; ++k) {
            const ns_ssdu_ie_row& e = p.ie[k];
            EXPECT_EQ(check_ie(e.codeset, e.id), RES_DONE) << int(e.id);
            bool bare = e.codeset == NS_CODESET_SO && e.id != 0x30;
            EXPECT_EQ(e.prog == nullptr, bare);
        }
    }
    EXPECT_EQ(codes.size(), 33u);
    // The call-control readers rely on these slots.
    const ns_tab_ssdu_row& conn_in = ETS_TAB_SSDU[ns_access_tab_ssdu('a')];
    EXPECT_EQ(conn_in.ie[0].id, 0x21);
    EXPECT_EQ(conn_in.ie[2].id, 0x18);
    EXPECT_EQ(conn_in.ie[10].id, 0x70);
    EXPECT_EQ(conn_in.ie[14].id, 0x7E);
}

TEST_F(EtsTables, SeverityTables) {
    std::set<uint8_t> codes;
    for (const ns_error_common& c : table_error_common) EXPECT_TRUE(codes.insert(c.code).second);
    EXPECT_EQ(codes.size(), 45u);
    for (uint8_t op : {2, 3, 4, 5, 6, 8, 9, 11, 15, 17, 20}) {
        const uint8_t* t = ns_error_table_of(op);
        ASSERT_NE(t, nullptr);
        for (int i = 0; i < NS_ERROR_CODES; ++i) EXPECT_TRUE(t[i] == 'F' || t[i] == 'N' || t[i] == 'I');
    }
    // Spot values: ETSI 'P' not fatal, 'Q' fatal; AT&T 5ESS ignores 'J', BT ISDN2 stops on it.
    EXPECT_EQ(ETS_TABLE_ERROR[14], 'N');
    EXPECT_EQ(ETS_TABLE_ERROR[15], 'F');
    EXPECT_EQ(AT5_TABLE_ERROR[0], 'I');
    EXPECT_EQ(BT2_TABLE_ERROR[0], 'F');
}

// Every severity of every variant, transcribed row by row (error letter,
// then AT5 AU1 BT2 DMS ETS NI2 NTT TR6 VN3 VN6 HKT).
TEST_F(EtsTables, SeverityOfEveryErrorInEveryVariant) {
    struct row { char code; const char* severity; };
    const row rows[NS_ERROR_CODES] = {
        {'J', "INFNNNNNINN"},
        {'A', "FFFFFFFFFFF"},
        {'B', "NFFFFFFFFFF"},
        {'C', "FFFFFFFFFFF"},
        {'D', "FFFFFFFFFFF"},
        {'F', "FFFFFFFFFFF"},
        {'G', "FFFFFFFFFFF"},
        {'H', "FFFFFFFFFFF"},
        {'I', "FFFFFFFFFFF"},
        {'6', "NFFNFNNFFFF"},
        {'E', "FNNFNNNNFNN"},
        {'M', "FFFFFFFFFFF"},
        {'N', "FFFFFFFFFFF"},
        {'O', "FFFFFFFFFFF"},
        {'P', "NNNNNNNNNNN"},
        {'Q', "FFFFFFFFFFF"},
        {'S', "FFFFFFFFFFF"},
        {'T', "FFNFFFFFFFF"},
        {'U', "NNNNNNNNNNN"},
        {'V', "NNFNNNNNNNN"},
        {'W', "FFFFFFFFFFF"},
        {'X', "NNNNNNNNNNN"},
        {'5', "NNFNNNNNNNN"},
        {'R', "NNNNNNNNNNN"},
        {'Y', "FFFFFFFFFFF"},
        {'Z', "FFFFFFFFFFF"},
        {'2', "FFFFFFFFFFF"},
        {'1', "FFFFFFFFFFF"},
        {'a', "FFFFFFFFFFF"},
        {'b', "FFFFFFFFFFF"},
        {'c', "FFFFFFFFFFF"},
        {'d', "FFFFFFFFFFF"},
        {'e', "FFFFFFFFFFF"},
        {'f', "FFFFFFFFFFF"},
        {'i', "FFFFFFFFFFF"},
        {'h', "FFFFFFFFFFF"},
        {'g', "FFFFFFFFFFF"},
        {'j', "FFFFFFFFFFF"},
        {'l', "FFFFFFFFFFF"},
        {'k', "FFFFFFFFFFF"},
        {'m', "FFFFFFFFFFF"},
        {'n', "FFFFFFFFFFF"},
        {'p', "IFFFFIIFFFF"},
        {'o', "IFFFFIIFFFF"},
        {'q', "FFFFFFFFFFF"},
    };
    const uint8_t ops[] = {6, 15, 5, 8, 11, 20, 9, 4, 2, 3, 17};
    for (int i = 0; i < NS_ERROR_CODES; ++i) {
        SCOPED_TRACE(std::string("error ") + rows[i].code);
        EXPECT_EQ(table_error_common[i].code, uint8_t(rows[i].code));
        for (size_t v = 0; v < sizeof ops; ++v) {
            SCOPED_TRACE("operator code " + std::to_string(ops[v]));
            EXPECT_EQ(ns_error_table_of(ops[v])[i], uint8_t(rows[i].severity[v]));
        }
    }
}

TEST_F(EtsTables, BindersFillTheEtsiSlot) {
    ns_build_spdu_table(0);
    ns_build_error_table(0);
    ns_build_ssdu_table_1(0);
    ns_build_ie_table_6(0);
    EXPECT_EQ(tab_spdu[1], ETS_TAB_SPDU);
    EXPECT_EQ(tab_spdu_param[1], ETS_SPDU_PARAM);
    EXPECT_EQ(tab_ssdu[1], ETS_TAB_SSDU);
    EXPECT_EQ(tab_ie[1], ETS_TAB_IE);
    EXPECT_EQ(tab_tabl[1], ETS_TAB_TABL);
    EXPECT_EQ(tab_error[1], ETS_TABLE_ERROR);
    EXPECT_EQ(ns_access_tab_spdu(0x05), 5);
    EXPECT_EQ(ns_access_tab_spdu(0x99), RES_NO_INDEX);
}
