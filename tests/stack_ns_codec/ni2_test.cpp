// National ISDN-2 tables: the mechanical checks, messages decoded from
// wire octets and encoded again byte for byte, sent-only elements encoded
// as the tables say, and malformed messages with their error letters.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>

#include "codec_env.h"
#include "stack/ns/ns_cond.h"

using namespace codec_test;

namespace {

using bytes = std::vector<uint8_t>;

bytes cat(std::initializer_list<bytes> parts) {
    bytes out;
    for (const bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class Ni2 : public ::testing::Test {
protected:
    void SetUp() override { use_ni2(); }
};

constexpr uint8_t CR = 0x05;
const bytes BC = {0x04, 0x03, 0x80, 0x90, 0xA2};             // speech, 64 kbit/s, mu-law
const bytes CHAN = {0x18, 0x01, 0x89};                       // B1 exclusive, basic rate
const bytes CHAN_PRI = {0x18, 0x03, 0xA9, 0x83, 0x81};       // primary rate, channel 1
const bytes CAUSE = {0x08, 0x02, 0x80, 0x90};                // normal clearing
const bytes PROGRESS = {0x1E, 0x02, 0x82, 0x88};
const bytes CALLED = {0x70, 0x04, 0x80, '1', '2', '3'};
const bytes HLC = {0x7D, 0x02, 0x91, 0x81};
const bytes UUI = {0x7E, 0x03, 0x04, 'h', 'i'};
const bytes STATE = {0x14, 0x01, 0x0A};
const bytes RESTART_ALL = {0x79, 0x01, 0x87};
const bytes RESTART_ONE = {0x79, 0x01, 0x80};

// Basic rate: one call-reference octet; primary rate: two.
bytes header(uint8_t type, bool global = false) {
    if (type & 0x80) return {0x08, 0x01, CR, 0x00, type};
    if (core.itf == NS_PRI) return {0x08, 0x02, 0x00, uint8_t(global ? 0x00 : CR), type};
    return {0x08, 0x01, uint8_t(global ? 0x00 : CR), type};
}

bool is_restart(uint8_t t) { return t == 0x46 || t == 0x4E; }

void receiving(uint8_t type) {
    core.calls.clear();
    core.ces = type == 0x05 ? 0 : 1;
    if (type != 0x05 && !is_restart(type)) add_call(internal_ref(CR, true), 10);
}

void sending(uint8_t type) {
    core.calls.clear();
    core.current = -1;
    if (type == 0x05 || is_restart(type)) return;
    add_call(internal_ref(CR, false), 10);
    core.current = 0;
}

uint32_t send_ref(uint8_t type) { return is_restart(type) ? 0 : internal_ref(CR, false); }

} // namespace

TEST_F(Ni2, SizesParametersAndListIdentifiers) {
    const ns_variant_tabs* v = ns_codec_variant(NI2_OPERATOR_CODE);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->mx_size_spdu, p_net_param->mx_size_spdu);
    EXPECT_EQ(v->size_tab_ie, p_net_param->size_tab_ie);
    EXPECT_EQ(v->size_tab_tabl, p_net_param->size_tab_tabl);
    EXPECT_EQ(v->size_tab_tabx, p_net_param->size_tab_tabx);
    const uint8_t param[16] = {8, 1, 0, 1, 2, 0, 2, 1, 1, 0, 1, 2, 0, 0, 1, 0};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(NI2_SPDU_PARAM[i], param[i]) << i;
    EXPECT_EQ(NI2_NET_PROC_PARAM[1], 0);
    EXPECT_NO_THROW(ns_build_check_tab());
    for (int i = 1; i < NI2_SIZE_TAB_TABL; ++i) EXPECT_TRUE(NI2_TAB_TABL[i].values && NI2_TAB_TABL[i].nb) << i;
    for (int i = 1; i < NI2_SIZE_TAB_TABX; ++i)
        for (int s = 0; s < NI2_TAB_TABX[i].nb; ++s) EXPECT_GE(NI2_TAB_TABX[i].subs[s].lgth, 2);
    EXPECT_EQ(find_tabl(253, 43), RES_DONE);     // signal values reach 253
    EXPECT_EQ(find_tabx(3, 6, 9), RES_DONE);     // private plan: type 3
    EXPECT_EQ(find_tabx(3, 6, 1), RES_FAILED);
    // The configuration still refuses the variant: it has no call states yet.
    ns_build_ie_table_1(0);
    EXPECT_EQ(tab_ie[2], NI2_TAB_IE);
    EXPECT_EQ(tab_tabx[2], NI2_TAB_TABX);
}

TEST_F(Ni2, ProgramsAreWellFormed) {
    for (unsigned i = 0; i < ni2_prog::NI2_MSG_PROGS_NB; ++i) {
        const auto& p = ni2_prog::NI2_MSG_PROGS[i];
        SCOPED_TRACE(p.name);
        ASSERT_EQ(p.prog[0].op, NS_OP_START);
        int depth = 0, n = 0;
        for (const ns_instr* in = p.prog; in->op != NS_OP_END; ++in, ++n) {
            ASSERT_LT(n, 400);
            ASSERT_LE(in->op, NS_OP_MAX);
            switch (in->op) {
            case NS_OP_IFEQ: ++depth; ASSERT_LE(depth, 5); break;
            case NS_OP_IFIN: ++depth; EXPECT_TRUE(in->a9 > 0 && in->a9 < NI2_SIZE_TAB_TABL); break;
            case NS_OP_ELSE: EXPECT_GT(depth, 0); break;
            case NS_OP_ENDIF: --depth; ASSERT_GE(depth, 0); break;
            case NS_OP_CALL: EXPECT_NE(in->proc, nullptr); break;
            case NS_OP_FIELD: EXPECT_TRUE(in->a3 > 0 && in->a3 < NI2_SIZE_TAB_TABL); break;
            case NS_OP_XFIELD: EXPECT_TRUE(in->a3 > 0 && in->a3 < NI2_SIZE_TAB_TABX); break;
            default: break;
            }
        }
        EXPECT_EQ(depth, 0);
    }
}

TEST_F(Ni2, CatalogueAndMessageLists) {
    std::set<uint16_t> keys;
    for (const ns_tab_ie_row& r : NI2_TAB_IE) {
        SCOPED_TRACE(r.key);
        EXPECT_TRUE(keys.insert(r.key).second);
        ASSERT_NE(r.prog, nullptr);
        ASSERT_NE(r.area, nullptr);
        EXPECT_TRUE(r.df_spdu && r.df_ssdu);
        EXPECT_LE(uint32_t(r.capacity) * r.inst_size, r.area_size);
        for (const ns_instr* in = r.prog; in->op != NS_OP_END; ++in) {
            bool has_field = in->op == NS_OP_FIELD || in->op == NS_OP_XFIELD || in->op == NS_OP_CONST ||
                             in->op == NS_OP_RAW || in->op == NS_OP_STRING ||
                             ((in->op == NS_OP_IFEQ || in->op == NS_OP_IFIN) && in->a1 == 0);
            if (has_field) { EXPECT_LT(in->field, r.inst_size); }
            if (in->op == NS_OP_XFIELD || in->op == NS_OP_STRING) { EXPECT_LT(in->field2, r.inst_size); }
        }
    }
    std::set<uint8_t> types;
    for (const ns_tab_spdu_row& m : NI2_TAB_SPDU) {
        SCOPED_TRACE(int(m.type));
        EXPECT_TRUE(types.insert(m.type).second);
        EXPECT_TRUE(m.itf >= 1 && m.itf <= 3);
        int prev = -1;
        for (const ns_ie_row* r = m.ie; r->id != NS_IE_END; ++r) {
            EXPECT_EQ(check_ie(r->codeset, r->id), RES_DONE) << int(r->id);
            int key = r->codeset * 256 + r->id;
            EXPECT_GE(key, prev);
            prev = key;
            EXPECT_LE(r->min, r->max);
            if (r->presence != 'C') continue;
            for (uint8_t dir : {NS_DIR_SPDU_DEC, NS_DIR_SPDU_ENC}) {
                direction = dir;
                uint8_t a = 0;
                EXPECT_NO_THROW(a = ni2_ie_type_eval(m.type, r->id));
                // 'C': a RESTART's channel left to the restart procedure.
                EXPECT_TRUE(a == 'M' || a == 'O' || a == 'X' || a == 'C') << int(r->id);
            }
        }
    }
}

// Received from wire octets, then encoded again: the same octets.
struct wire_case { uint8_t type; uint8_t itf; bytes body; };

TEST_F(Ni2, SendableMessagesRoundTrip) {
    const wire_case cases[] = {
        {0x01, NS_BRI, {}},
        {0x02, NS_BRI, CHAN},
        {0x05, NS_BRI, cat({BC, CHAN, CALLED, HLC, UUI})},
        {0x07, NS_BRI, PROGRESS},
        {0x0F, NS_BRI, {}},
        {0x24, NS_BRI, {}},
        {0x28, NS_BRI, {}},
        {0x30, NS_BRI, CAUSE},
        {0x45, NS_BRI, CAUSE},
        {0x4D, NS_BRI, CAUSE},
        {0x5A, NS_BRI, CAUSE},
        {0x7B, NS_BRI, {}},
        {0x7D, NS_BRI, cat({CAUSE, STATE})},
        {0x46, NS_PRI, RESTART_ALL},
        {0x4E, NS_PRI, RESTART_ALL},
    };
    for (const wire_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "message 0x" << std::hex << int(c.type));
        core.itf = c.itf;
        new_event('d');
        receiving(c.type);
        bytes msg = cat({header(c.type, is_restart(c.type)), c.body});
        decoded d = decode(msg);
        EXPECT_EQ(d.errors, is_restart(c.type) ? "J" : "");
        sending(c.type);
        nb_error = 0;
        encoded e = encode(c.type, send_ref(c.type), c.itf == NS_PRI ? 2 : 1);
        ASSERT_EQ(e.result, RES_DONE) << error_letters();
        EXPECT_EQ(hex(e.bytes), hex(msg));
    }
}

// Elements only this side sends, and the escaped message type.
TEST_F(Ni2, SentOnlyElementsAndEscapedTypes) {
    static uint8_t spid[] = "0123456789";
    static uint8_t keypad[] = "*67";
    new_event('C');
    sending(0x7B);
    set_ie_i(0, 0x3A);
    i_spid[0].length = 10;
    i_spid[0].text = spid;
    set_ie_i(0, 0x2C);
    i_keypad[0].length = 3;
    i_keypad[0].text = keypad;
    set_ie_i(0, 0x38);
    i_feature_act[0].feature_identifier = 5;
    i_feature_act[0].extension = 0xFF;
    encoded e = encode(0x7B, send_ref(0x7B));
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(cat({header(0x7B), {0x2C, 0x03, '*', '6', '7'}, {0x38, 0x01, 0x85},
                                     {0x3A, 0x0A}, bytes(spid, spid + 10)})));

    new_event('C');
    sending(0xFE);
    e = encode(0xFE, send_ref(0xFE));
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(header(0xFE)));

    // RETRIEVE names its channel; a mandatory-free message with none is bare.
    new_event('C');
    sending(0x31);
    e = encode(0x31, send_ref(0x31));
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(header(0x31)));
}

struct bad_case {
    const char* name;
    uint8_t     itf;
    bytes       msg;
    uint8_t     result;
    std::string errors;
};

TEST_F(Ni2, MalformedMessagesRecordTheirLetters) {
    const bytes setup = {0x08, 0x01, CR, 0x05};
    const bad_case cases[] = {
        {"escaped K_HOLD", NS_BRI, {0x08, 0x01, CR, 0x00, 0xFB}, RES_DONE, ""},
        {"escape before a type with bit 8 clear", NS_BRI, {0x08, 0x01, CR, 0x00, 0x7B}, RES_FAILED, "M"},
        {"RESTART on a basic-rate access", NS_BRI, cat({{0x08, 0x01, 0x00, 0x46}, RESTART_ALL}), RES_FAILED, "JM"},
        {"called number of six digits, plan 1, primary rate", NS_PRI,
         cat({{0x08, 0x02, 0x00, CR, 0x05}, BC, CHAN_PRI, {0x70, 0x07, 0xA1, '5', '5', '5', '1', '2', '1'}}), RES_FAILED, "X"},
        {"called number of seven digits, plan 1, primary rate", NS_PRI,
         cat({{0x08, 0x02, 0x00, CR, 0x05}, BC, CHAN_PRI, {0x70, 0x08, 0xA1, '5', '5', '5', '1', '2', '1', '2'}}), RES_DONE, ""},
        {"cause 53 of the network's coding, diagnostic 2", NS_BRI,
         cat({{0x08, 0x01, CR, 0x45}, {0x08, 0x03, 0xE0, 0xB5, 0x02}}), RES_FAILED, "W"},
        {"SETUP without bearer capability", NS_BRI, cat({setup, CHAN}), RES_FAILED, "Q"},
        {"transfer rate 24 on a basic-rate access", NS_BRI,
         cat({setup, {0x04, 0x04, 0x88, 0x18, 0x82, 0xA1}, CHAN}), RES_FAILED, "W"},
    };
    for (const bad_case& c : cases) {
        SCOPED_TRACE(c.name);
        core.itf = c.itf;
        new_event('d');
        uint8_t type = c.msg[c.msg[1] + 2] == 0 ? c.msg[c.msg[1] + 3] : c.msg[c.msg[1] + 2];
        receiving(type);
        decoded d = decode(c.msg);
        EXPECT_EQ(d.errors, c.errors);
        EXPECT_EQ(d.result, c.result);
    }
}
