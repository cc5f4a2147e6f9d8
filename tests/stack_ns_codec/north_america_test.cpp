// North American tables (National ISDN-2, DMS-100): the mechanical checks,
// messages decoded from wire octets and encoded again byte for byte,
// sent-only elements encoded as the tables say, malformed messages with
// their error letters, and the NI-2 primitive bodies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <utility>

#include "codec_env.h"
#include "wire_helpers.h"
#include "program_checks.h"
#include "stack/ns/ns_cond.h"

using namespace codec_test;

namespace {

using bytes = std::vector<uint8_t>;
using wire::get_ssdu;
using wire::put_ssdu;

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

// Basic rate: one call-reference octet; primary rate: two, the low-order
// octet first as the test core lays them out.
bytes header(uint8_t type, bool global = false) {
    if (type & 0x80) return {0x08, 0x01, CR, 0x00, type};
    if (core.itf == NS_PRI) return {0x08, 0x02, uint8_t(global ? 0x00 : CR), 0x00, type};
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
    add_call(internal_ref(CR, false), 10).ref_lgth = core.itf == NS_PRI ? 2 : 1;
    core.current = 0;
}

uint32_t send_ref(uint8_t type) { return is_restart(type) ? 0 : internal_ref(CR, false); }

} // namespace

namespace {
// The table figures against the core's parameter record, the message
// parameters, and list identifiers equal to positions.
void sizes_and_lists(uint8_t op, const std::vector<uint8_t>& param) {
    const ns_variant_tabs* v = ns_codec_variant(op);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->mx_size_spdu, p_net_param->mx_size_spdu);
    EXPECT_EQ(v->mx_size_ssdu, p_net_param->mx_size_ssdu);
    EXPECT_EQ(v->size_tab_ie, p_net_param->size_tab_ie);
    EXPECT_EQ(v->size_tab_tabl, p_net_param->size_tab_tabl);
    EXPECT_EQ(v->size_tab_tabx, p_net_param->size_tab_tabx);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(v->spdu_param[i], param[i]) << i;
    EXPECT_EQ(v->net_proc_param[1], 0);   // no comprehension-required rule
    EXPECT_NO_THROW(ns_build_check_tab());
    for (int i = 1; i < v->size_tab_tabl; ++i) EXPECT_TRUE(v->tab_tabl[i].values && v->tab_tabl[i].nb) << i;
    for (int i = 1; i < v->size_tab_tabx; ++i)
        for (int s = 0; s < v->tab_tabx[i].nb; ++s) EXPECT_GE(v->tab_tabx[i].subs[s].lgth, 2);
}
} // namespace

TEST_F(Ni2, SizesParametersAndListIdentifiers) {
    sizes_and_lists(NI2_OPERATOR_CODE, {8, 1, 0, 1, 2, 0, 2, 1, 1, 0, 1, 2, 0, 0, 1, 0});
    EXPECT_EQ(find_tabl(253, 43), RES_DONE);     // signal values reach 253
    EXPECT_EQ(find_tabx(3, 6, 9), RES_DONE);     // private plan: type 3
    EXPECT_EQ(find_tabx(3, 6, 1), RES_FAILED);
    // The configuration still refuses the variant: it has no call states yet.
    ns_build_ie_table_1(0);
    EXPECT_EQ(tab_ie[2], NI2_TAB_IE);
    EXPECT_EQ(tab_tabx[2], NI2_TAB_TABX);
}

struct na_variant {
    const char* name;
    uint8_t     op;
    void (*use)();
    const ni2_prog::named_prog* msg;
    unsigned    nmsg;
    const ni2_prog::named_prog* ssdu;
    unsigned    nssdu;
};

class NaTables : public ::testing::TestWithParam<na_variant> {
protected:
    void SetUp() override { GetParam().use(); }
};

TEST_P(NaTables, ProgramsAreWellFormed) {
    const na_variant& V = GetParam();
    const ns_variant_tabs* T = ns_codec_variant(V.op);
    std::vector<std::pair<ni2_prog::named_prog, bool>> all;
    for (unsigned i = 0; i < V.nmsg; ++i) all.push_back({V.msg[i], false});
    for (unsigned i = 0; i < V.nssdu; ++i) all.push_back({V.ssdu[i], true});
    for (const auto& [p, ssdu] : all) expect_program_well_formed(T, p.name, p.prog, ssdu);
}

TEST_P(NaTables, CatalogueAndMessageLists) {
    const na_variant& V = GetParam();
    const ns_variant_tabs* T = ns_codec_variant(V.op);
    std::set<uint16_t> keys;
    for (uint8_t i = 0; i < T->size_tab_ie; ++i) {
        const ns_tab_ie_row& r = T->tab_ie[i];
        SCOPED_TRACE(r.key);
        EXPECT_TRUE(keys.insert(r.key).second);
        // Without a program: single-octet elements, and the AT&T 5ESS and
        // NTT service identifier, which only primitives carry.
        if (!r.prog) {
            EXPECT_TRUE(r.key >> 8 == NS_CODESET_SO ||
                        ((V.op == AT5_OPERATOR_CODE || V.op == NTT_OPERATOR_CODE) && r.key == 0x7F));
            continue;
        }
        ASSERT_NE(r.area, nullptr);
        // Hong Kong leaves one default record out for the elements that go
        // one way only (all absent then).
        if (V.op != HKT_OPERATOR_CODE) { EXPECT_TRUE(r.df_spdu && r.df_ssdu); }
        EXPECT_TRUE(r.df_spdu || r.df_ssdu);
        EXPECT_LE(uint32_t(r.capacity) * r.inst_size, r.area_size);
        for (const ns_instr* in = r.prog; in->op != NS_OP_END; ++in) {
            bool has_field = in->op == NS_OP_FIELD || in->op == NS_OP_XFIELD || in->op == NS_OP_CONST ||
                             in->op == NS_OP_RAW || in->op == NS_OP_STRING ||
                             ((in->op == NS_OP_IFEQ || in->op == NS_OP_IFIN) && in->a1 == 0);
            if (has_field) { EXPECT_LT(in->field, r.inst_size); }
            if (in->op == NS_OP_XFIELD || in->op == NS_OP_STRING) { EXPECT_LT(in->field2, r.inst_size); }
        }
    }
    std::set<uint8_t> codes;
    for (uint8_t i = 0; i < T->mx_size_ssdu; ++i) {
        const ns_tab_ssdu_row& p = T->tab_ssdu[i];
        SCOPED_TRACE(char(p.code));
        EXPECT_TRUE(codes.insert(p.code).second);
        EXPECT_EQ(p.ie == nullptr, p.nb == 0);
        for (uint8_t k = 0; k < p.nb; ++k) {
            if (!p.ie[k].in_use) continue;
            EXPECT_EQ(check_ie(p.ie[k].codeset, p.ie[k].id), RES_DONE) << int(p.ie[k].id);
            // A primitive program wherever the catalogue has a message
            // program (Hong Kong has none for its fixed signal, NTT none
            // for its fixed repeat indication); none only for single-octet
            // elements.
            uint8_t row = ns_access_tab_ie(uint16_t(p.ie[k].codeset * 256 + p.ie[k].id));
            ASSERT_NE(row, RES_NO_INDEX);
            bool fixed = (V.op == HKT_OPERATOR_CODE && p.ie[k].id == 0x34) ||
                         (V.op == NTT_OPERATOR_CODE && p.ie[k].codeset == NS_CODESET_SO && p.ie[k].id == 0x50);
            if (T->tab_ie[row].prog && !fixed) { EXPECT_NE(p.ie[k].prog, nullptr) << int(p.ie[k].id); }
            if (!p.ie[k].prog && !fixed) { EXPECT_EQ(p.ie[k].codeset, NS_CODESET_SO) << int(p.ie[k].id); }
        }
    }
    EXPECT_EQ(codes.size(), size_t(T->mx_size_ssdu));
    std::set<uint8_t> types;
    for (uint8_t i = 0; i < T->mx_size_spdu; ++i)
        for (const ns_ie_so_row* r = T->tab_spdu[i].ie_so; r && r->id != NS_IE_END; ++r)
            EXPECT_EQ(check_ie(NS_CODESET_SO, r->id), RES_DONE) << int(r->id);
    for (uint8_t i = 0; i < T->mx_size_spdu; ++i) {
        const ns_tab_spdu_row& m = T->tab_spdu[i];
        SCOPED_TRACE(int(m.type));
        EXPECT_TRUE(types.insert(m.type).second);
        EXPECT_TRUE(m.itf >= 1 && m.itf <= 3);
        int prev = -1;
        for (const ns_ie_row* r = m.ie; r->id != NS_IE_END; ++r) {
            // With the restart procedures off the restart indicator has no
            // catalogue row: RESTART is refused before its elements.
            if (r->id == 0x79 && T->spdu_param[14] == 0) continue;
            EXPECT_EQ(check_ie(r->codeset, r->id), RES_DONE) << int(r->id);
            int key = r->codeset * 256 + r->id;
            EXPECT_GE(key, prev);
            prev = key;
            EXPECT_LE(r->min, r->max);
            EXPECT_GE(r->occ, 1);
            if (r->presence != 'C') continue;
            for (uint8_t dir : {NS_DIR_SPDU_DEC, NS_DIR_SPDU_ENC}) {
                direction = dir;
                uint8_t a = 0;
                EXPECT_NO_THROW(a = T->ie_type_eval(m.type, r->id));
                // 'C': a RESTART's channel left to the restart procedure.
                EXPECT_TRUE(a == 'M' || a == 'O' || a == 'X' || a == 'C') << int(r->id);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(NorthAmerica, NaTables, ::testing::Values(
    na_variant{"ni2", NI2_OPERATOR_CODE, use_ni2, ni2_prog::NI2_MSG_PROGS, ni2_prog::NI2_MSG_PROGS_NB,
               ni2_prog::NI2_SSDU_PROGS, ni2_prog::NI2_SSDU_PROGS_NB},
    na_variant{"dms", DMS_OPERATOR_CODE, use_dms, dms_prog::DMS_MSG_PROGS, dms_prog::DMS_MSG_PROGS_NB,
               dms_prog::DMS_SSDU_PROGS, dms_prog::DMS_SSDU_PROGS_NB},
    na_variant{"at5", AT5_OPERATOR_CODE, use_at5, at5_prog::AT5_MSG_PROGS, at5_prog::AT5_MSG_PROGS_NB,
               at5_prog::AT5_SSDU_PROGS, at5_prog::AT5_SSDU_PROGS_NB},
    na_variant{"tr6", TR6_OPERATOR_CODE, use_tr6, tr6_prog::TR6_MSG_PROGS, tr6_prog::TR6_MSG_PROGS_NB,
               tr6_prog::TR6_SSDU_PROGS, tr6_prog::TR6_SSDU_PROGS_NB},
    na_variant{"au1", AU1_OPERATOR_CODE, use_au1, au1_prog::AU1_MSG_PROGS, au1_prog::AU1_MSG_PROGS_NB,
               au1_prog::AU1_SSDU_PROGS, au1_prog::AU1_SSDU_PROGS_NB},
    na_variant{"bt2", BT2_OPERATOR_CODE, use_bt2, bt2_prog::BT2_MSG_PROGS, bt2_prog::BT2_MSG_PROGS_NB,
               bt2_prog::BT2_SSDU_PROGS, bt2_prog::BT2_SSDU_PROGS_NB}),
    [](const auto& i) { return std::string(i.param.name); });

INSTANTIATE_TEST_SUITE_P(Asia, NaTables, ::testing::Values(
    na_variant{"ntt", NTT_OPERATOR_CODE, use_ntt, ntt_prog::NTT_MSG_PROGS, ntt_prog::NTT_MSG_PROGS_NB,
               ntt_prog::NTT_SSDU_PROGS, ntt_prog::NTT_SSDU_PROGS_NB},
    na_variant{"hkt", HKT_OPERATOR_CODE, use_hkt, hkt_prog::HKT_MSG_PROGS, hkt_prog::HKT_MSG_PROGS_NB,
               hkt_prog::HKT_SSDU_PROGS, hkt_prog::HKT_SSDU_PROGS_NB}),
    [](const auto& i) { return std::string(i.param.name); });

// Received from wire octets, then encoded again: the same octets.
struct wire_case { uint8_t type; uint8_t itf; bytes body; };

template <size_t N> void round_trips(const wire_case (&cases)[N]) {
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
    round_trips(cases);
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

// Each message received on a fresh event: its letters and result.
template <size_t N> void received_as_listed(const bad_case (&cases)[N]) {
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
    received_as_listed(cases);
}

// ---------------------------------------------------------------------------
// Primitives

namespace {

const bytes DISPLAY = {0x95, 0x2A, 0x03, 0x80, 'h', 'i'};     // codeset 5, locked

} // namespace

TEST_F(Ni2, ConnInFromReceivedSetupAndBack) {
    core.ces = 0;
    const bytes setup = cat({header(0x05), BC, CHAN, CALLED, DISPLAY});
    decoded d = decode(setup);
    ASSERT_EQ(d.result, RES_DONE) << d.errors;
    bytes b = put_ssdu('a');
    ASSERT_FALSE(b.empty()) << error_letters();
    // Offsets: bearer capability, channel, called number, display; no others.
    for (int k = 0; k < 22; ++k) {
        bool set = k == 0 || k == 1 || k == 10 || k == 21;
        EXPECT_EQ(b[k] != 0, set) << "row " << k;
        if (set) { EXPECT_EQ(b[k] % 4, 0) << "row " << k; }
    }
    // Bearer capability: chain, capability 0, circuit mode, 64 kbit/s, one
    // skipped octet, mu-law, no layer 2.
    EXPECT_EQ(hex(bytes(b.begin() + b[0], b.begin() + b[0] + 7)), hex({0, 0, 0, 16, 0xFF, 2, 0xFF}));
    // Called number: chain, plan 0, type 0, length with the 0, digits, 0.
    EXPECT_EQ(hex(bytes(b.begin() + b[10], b.begin() + b[10] + 8)), hex({0, 0, 0, 4, '1', '2', '3', 0}));

    decoded r = get_ssdu('A', b);
    ASSERT_EQ(r.result, RES_DONE) << r.errors;
    EXPECT_EQ(hex(put_ssdu('a')), hex(b));
    // The SETUP sent from what call control gave: all but the display,
    // which this side never sends.
    core.calls.clear();
    core.current = -1;
    encoded e = encode(0x05, internal_ref(CR, false));
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(cat({header(0x05), BC, CHAN, CALLED})));
}

// Received message -> primitive to call control -> the request of the same
// element list reads it back -> the same body again.
TEST_F(Ni2, IndicationsWrittenAndReadBack) {
    struct pcase { uint8_t type; bytes body; uint8_t ind, req; };
    const bytes SIGNAL = {0x34, 0x01, 0x00};
    const bytes NOTIF = {0x27, 0x01, 0xF4};
    const bytes FEATURE = {0x39, 0x03, 0x05, 0x81, 0x01};
    const bytes ENDPOINT = {0x3B, 0x02, 0x01, 0x81};
    const pcase cases[] = {
        {0x01, cat({SIGNAL, DISPLAY}), 'g', 'G'},
        {0x02, cat({CHAN, PROGRESS, NOTIF, SIGNAL, FEATURE, CALLED}), 'n', 'N'},
        {0x07, cat({PROGRESS, SIGNAL, FEATURE}), 'b', 'B'},
        {0x28, cat({NOTIF, SIGNAL}), 'f', 'F'},
        {0x45, cat({CAUSE, SIGNAL, UUI, DISPLAY}), 'c', 'C'},
        {0x5A, cat({CAUSE, SIGNAL}), 'd', 'D'},
        {0x7B, cat({SIGNAL, FEATURE, ENDPOINT, DISPLAY}), 'e', 'E'},
        {0x03, cat({PROGRESS, DISPLAY}), 'p', 0},
        {0x6E, cat({NOTIF, ENDPOINT}), 'z', 0},
        {0xFB, cat({NOTIF, SIGNAL}), 'm', 0},
    };
    for (const pcase& c : cases) {
        SCOPED_TRACE(char(c.ind));
        new_event('d');
        receiving(c.type);
        decoded d = decode(cat({header(c.type), c.body}));
        ASSERT_EQ(d.errors, "");
        uint8_t r = 0;
        bytes b = put_ssdu(c.ind, &r);
        ASSERT_EQ(r, RES_DONE) << error_letters();
        if (!c.req) continue;
        decoded g = get_ssdu(c.req, b);
        EXPECT_EQ(g.errors, "");
        EXPECT_EQ(hex(put_ssdu(c.ind)), hex(b));
    }
}

TEST_F(Ni2, RepeatedCausesAreChained) {
    receiving(0x45);
    ASSERT_EQ(decode(cat({header(0x45), CAUSE, {0x08, 0x02, 0x80, 0x91}})).errors, "");
    bytes b = put_ssdu('c');
    ASSERT_FALSE(b.empty());
    uint8_t first = b[0], second = b[first];
    ASSERT_NE(second, 0);
    EXPECT_EQ(b[second], 0);
    EXPECT_EQ(b[first + 3], 1);     // chain, coding, location, class, value
    EXPECT_EQ(b[first + 4], 0);
    EXPECT_EQ(b[second + 4], 1);
    decoded d = get_ssdu('C', b);   // one cause admitted
    EXPECT_EQ(d.errors, "n");
    EXPECT_EQ(d.result, RES_FAILED);
}

// ---------------------------------------------------------------------------
// DMS-100

namespace {
class Dms : public ::testing::Test {
protected:
    void SetUp() override { use_dms(); }
};
const bytes CALLING = {0x6C, 0x04, 0x00, 0xA0, '5', '5'};   // presentation restricted
} // namespace

TEST_F(Dms, SendableMessagesRoundTrip) {
    const wire_case cases[] = {
        // On a basic-rate access ALERTING and SETUP carry a signal this
        // side never sends: they go on primary rate.
        {0x01, NS_PRI, CHAN_PRI},
        {0x02, NS_PRI, CHAN_PRI},
        {0x05, NS_PRI, cat({BC, CHAN_PRI, CALLING, CALLED, {0x73, 0x04, 0x80, '1', '2', '3'}})},
        {0x07, NS_BRI, {}},
        {0x0F, NS_BRI, {}},
        {0x24, NS_BRI, {}},
        {0x28, NS_BRI, {}},
        {0x30, NS_BRI, CAUSE},
        {0x45, NS_BRI, CAUSE},
        {0x4D, NS_BRI, CAUSE},
        {0x5A, NS_BRI, CAUSE},
        {0x7B, NS_BRI, {}},
        {0x7D, NS_BRI, cat({CAUSE, STATE})},
    };
    round_trips(cases);
}

TEST_F(Dms, MalformedMessagesRecordTheirLetters) {
    const bytes setup = {0x08, 0x01, CR, 0x05};
    const bytes disc = {0x08, 0x01, CR, 0x45};
    const bad_case cases[] = {
        {"layer 1 protocol 5 refused on receipt", NS_BRI, cat({setup, {0x04, 0x03, 0x80, 0x90, 0xA5}, CHAN}), RES_FAILED, "W"},
        {"cause 96 without its diagnostic", NS_BRI, cat({disc, {0x08, 0x02, 0x80, 0xE0}}), RES_FAILED, "W"},
        {"cause 97 without its diagnostic", NS_BRI, cat({disc, {0x08, 0x02, 0x80, 0xE1}}), RES_FAILED, "W"},
        {"cause 98 is not a class 6 value", NS_BRI, cat({disc, {0x08, 0x02, 0x80, 0xE2}}), RES_FAILED, "W"},
        {"cause 96 with its diagnostic", NS_BRI, cat({disc, {0x08, 0x03, 0x80, 0xE0, 0x01}}), RES_DONE, ""},
        {"cause 16 with a diagnostic", NS_BRI, cat({disc, {0x08, 0x03, 0x80, 0x90, 0x01}}), RES_FAILED, "W"},
        {"escaped K_HOLD", NS_BRI, {0x08, 0x01, CR, 0x00, 0xFB}, RES_DONE, ""},
    };
    received_as_listed(cases);
}

TEST_F(Dms, OptionalNumberOctetsAndFeatureRanges) {
    // Original called number: octets 3a to 3c only for what is set.
    static uint8_t digits[] = "5551234";
    struct ocase { uint8_t reason, cfnr, counter; bytes octets; };
    const ocase oc[] = {
        {0xFF, 0xFF, 0xFF, {0x73, 0x08, 0x80}},
        {0x01, 0xFF, 0xFF, {0x73, 0x0A, 0x00, 0x00, 0x81}},
    };
    core.itf = NS_PRI;   // the element is not sent on basic rate
    for (const ocase& c : oc) {
        new_event('C');
        sending(0x05);
        set_ie_i(0, 0x73);   // the bearer and channel from the defaults
        auto& o = i_o_called_nb[0];
        o = ns_prog::absent<ns_i_o_called_nb>();
        o.type_of_number = o.numbering_plan = o.presentation_indicator = o.screening_indicator = 0;
        o.reason_for_redirection = c.reason;
        o.call_forwarding_no_reply_bit = c.cfnr;
        o.redirection_counter = c.counter;
        o.digit_count = 7;
        o.digits = digits;
        encoded e = encode(0x05, send_ref(0x05), 2);
        ASSERT_EQ(e.result, RES_DONE) << error_letters();
        bytes want = cat({c.octets, bytes(digits, digits + 7)});
        std::string got = hex(e.bytes);
        EXPECT_NE(got.find(hex(want)), std::string::npos) << got;
    }
    // Feature activation: identifier 1 to 64, extension 1 to 64 or absent.
    struct fcase { uint8_t id, ext; uint8_t result; };
    const fcase fc[] = {{64, 0xFF, RES_DONE}, {65, 0xFF, RES_FAILED}, {1, 64, RES_DONE}, {1, 0, RES_FAILED}};
    core.itf = NS_BRI;
    for (const fcase& c : fc) {
        new_event('C');
        sending(0x7B);
        set_ie_i(0, 0x38);
        i_feature_act[0].feature_identifier = c.id;
        i_feature_act[0].extension = c.ext;
        EXPECT_EQ(encode(0x7B, send_ref(0x7B)).result, c.result) << int(c.id) << " " << int(c.ext);
    }
}

// Received message -> primitive to call control; the request naming the
// same elements written from those instances, read back and written again.
TEST_F(Dms, PrimitivesWrittenAndReadBack) {
    struct pcase { uint8_t type, itf; bytes body; uint8_t ind, req; };
    const pcase cases[] = {
        {0x05, NS_PRI, cat({BC, CHAN_PRI, CALLING, CALLED, {0x73, 0x04, 0x80, '1', '2', '3'}}), 'a', 'A'},
        {0x07, NS_PRI, CHAN_PRI, 'b', 'B'},
        {0x45, NS_BRI, CAUSE, 'c', 'C'},
        {0x45, NS_BRI, {0x08, 0x03, 0x80, 0xE0, 0x01}, 'c', 'C'},   // cause 96 and its diagnostic
        {0x5A, NS_BRI, CAUSE, 'd', 'D'},
    };
    for (const pcase& c : cases) {
        SCOPED_TRACE(char(c.ind));
        core.itf = c.itf;
        new_event('d');
        receiving(c.type);
        ASSERT_EQ(decode(cat({header(c.type), c.body})).errors, "");
        uint8_t r = 0;
        bytes ind = put_ssdu(c.ind, &r);
        ASSERT_EQ(r, RES_DONE) << error_letters();
        bytes req = put_ssdu(c.req, &r);
        ASSERT_EQ(r, RES_DONE) << error_letters();
        decoded g = get_ssdu(c.req, req);
        EXPECT_EQ(g.errors, "");
        EXPECT_EQ(hex(put_ssdu(c.req)), hex(req));
    }
    // A channel of the other interface type is refused from call control.
    core.itf = NS_BRI;
    new_event('d');
    receiving(0x07);
    core.itf = NS_PRI;
    ASSERT_EQ(decode(cat({header(0x07), CHAN_PRI})).errors, "");
    bytes b = put_ssdu('B');
    core.itf = NS_BRI;
    EXPECT_EQ(get_ssdu('B', b).result, RES_FAILED);
}

// ---------------------------------------------------------------------------
// AT&T 5ESS

namespace {

class At5 : public ::testing::Test {
protected:
    void SetUp() override { use_at5(); }
};

const bytes A_UUI = {0x7E, 0x03, 0x08, 'h', 'i'};             // protocol discriminator 8
const bytes A_CALLING = {0x6C, 0x04, 0xC1, '5', '5', '5'};    // subscriber, plan 1
const bytes A_LLC = {0x7C, 0x03, 0x88, 0x90, 0xA2};
const bytes A_DATA_BC = {0x04, 0x03, 0x88, 0x90, 0xA2};        // unrestricted, one layer octet
const bytes A_SIGNAL = {0x34, 0x01, 0x00};
const bytes SHIFT6 = {0x96};                                   // locking shift to codeset 6
const bytes A_DISPLAY = {0x28, 0x03, 'a', 'b', 'c'};
const bytes A_DISPLAY_FLD = {0x3C, 0x04, 0x11, 0x02, 'd', 'f'};
const bytes A_FEATURE_IND = {0x39, 0x07, 0x00, 0x01, 0x02, 0x05, 0x07, 0x10, 0x00};   // status 0, 3 items
const bytes A_SEL_CA = {0x22, 0x01, 0x00};
const bytes A_ADJUNCT = {0x3A, 0x01, 0x01};
const bytes A_KEYPAD_CON = {0x32, 0x01, 0x01};
const bytes A_DISPLAY_CON = {0x3B, 0x01, 0x10};
const bytes A_ENDPOINT = {0x26, 0x02, 0x01, 0x81};
const bytes A_DEST_CA = {0x25, 0x01, 0x02};
const bytes A_OTHER_CR = {0x37, 0x01, 0x83};

// Management information as the SPID registration sends it: protocol 3,
// reference 0, class 0, type 1, value 1, parameter 1 with the SPID.
bytes man_info(const char* spid) {
    const std::string text(spid);
    bytes e = {0x7A, uint8_t(6 + text.size()), 0x03, 0x80, 0x81, 0x81, 0x81, uint8_t(text.size())};
    for (char c : text) e.push_back(uint8_t(c));
    return e;
}

} // namespace

TEST_F(At5, SizesParametersAndListIdentifiers) {
    sizes_and_lists(AT5_OPERATOR_CODE, {8, 1, 0, 1, 2, 2, 2, 1, 1, 0, 1, 2, 0, 1, 0, 0});
    EXPECT_EQ(find_tabl(127, 29), RES_DONE);     // signal values reach 127
    EXPECT_EQ(find_tabx(15, 2, 7), RES_DONE);    // interworking: cause 127
    EXPECT_EQ(find_tabx(2, 2, 0), RES_DONE);     // class 0: cause 2
    ns_build_ie_table_2(0);
    ns_build_ssdu_table_1(0);
    EXPECT_EQ(tab_ie[4], AT5_TAB_IE);
    EXPECT_EQ(tab_ssdu[4], AT5_TAB_SSDU);
}

TEST_F(At5, SendableMessagesRoundTrip) {
    const wire_case cases[] = {
        {0x01, NS_BRI, A_UUI},
        {0x02, NS_BRI, CHAN},
        {0x05, NS_BRI, cat({BC, CHAN, A_CALLING, CALLED, A_LLC, A_UUI})},
        {0x05, NS_BRI, cat({A_DATA_BC, CHAN})},
        {0x07, NS_BRI, A_UUI},
        {0x0F, NS_BRI, {}},
        {0x45, NS_BRI, cat({CAUSE, A_UUI})},
        {0x4D, NS_BRI, CAUSE},
        {0x5A, NS_BRI, cat({CAUSE, A_UUI})},
        {0x7B, NS_BRI, CALLED},
        {0x7D, NS_BRI, cat({CAUSE, STATE})},
        {0xF7, NS_BRI, cat({SHIFT6, man_info("0123456789")})},
        {0xF7, NS_BRI, cat({SHIFT6, man_info("01"), man_info("2345")})},
    };
    round_trips(cases);
}

// Messages and elements only this side sends, against octets written from
// the tables.
TEST_F(At5, SentOnlyMessagesAndElements) {
    static uint8_t keypad[] = "*67";
    struct scase {
        const char* name;
        uint8_t     type;
        std::function<void()> fill;
        bytes       body;
    };
    auto other_cr = [] {
        set_ie_i(6, 0x37);
        i_other_call_ref[0].flag_bit = 1;
        i_other_call_ref[0].call_reference_value = 3;
    };
    auto chan = [] {
        set_ie_i(0, 0x18);
        ie_implicit_val_x(0, 0x18, 0);
        i_chan_id[0].preferred_exclusive = 1;
        i_chan_id[0].channel_selection = 1;
    };
    const scase cases[] = {
        {"CONF", 0x90, other_cr, cat({SHIFT6, A_OTHER_CR})},
        {"TRANS", 0x93, other_cr, cat({SHIFT6, A_OTHER_CR})},
        {"DROP", 0x98, [] {}, {}},
        {"HOLD", 0x9B, [] {}, {}},
        {"ASSOC_ACK", 0x97, [] {}, {}},
        {"RECONN", 0x9E, [&] { chan(); set_ie_i(0, 0x36); i_switchhook[0].hook_value = 1; },
         {0x18, 0x01, 0x89, 0x36, 0x01, 0x01}},
        // Answering a call (state 6): the channel and the capabilities go.
        {"ALERTING with channel and terminal capabilities", 0x01, [&] {
             core.calls[0].state = 6;
             chan();
             set_ie_i(0, 0x24);
             ie_implicit_val_x(0, 0x24, 0);
         },
         {0x18, 0x01, 0x89, 0x24, 0x01, 0x02}},
        {"INFORMATION with feature button and sending complete", 0x7B, [&] {
             set_ie_i(0, 0x36);
             i_switchhook[0].hook_value = 0;
             set_ie_i(6, 0x38);
             i_feature_act[0].button_type = 1;
             i_feature_act[0].module_number = 2;
             i_feature_act[0].button_number = 9;
             set_ie_i(NS_CODESET_SO, 0x21);
         }, {0x36, 0x01, 0x00, 0x96, 0x38, 0x02, 0x50, 0x09, 0xA1}},
        {"INFORMATION with keypad: no feature activation", 0x7B, [&] {
             set_ie_i(0, 0x2C);
             i_keypad[0].length = 3;
             i_keypad[0].text = keypad;
             set_ie_i(6, 0x38);
             i_feature_act[0].button_type = 1;
             i_feature_act[0].module_number = 2;
             i_feature_act[0].button_number = 9;
         }, {0x2C, 0x03, '*', '6', '7'}},
    };
    for (const scase& c : cases) {
        SCOPED_TRACE(c.name);
        new_event('C');
        sending(c.type);
        c.fill();
        encoded e = encode(c.type, send_ref(c.type));
        ASSERT_EQ(e.result, RES_DONE) << error_letters();
        EXPECT_EQ(hex(e.bytes), hex(cat({header(c.type), c.body})));
    }

    // SETUP with a keypad: the called number is left out and the call
    // remembers the keypad for the evaluator.
    new_event('C');
    core.calls.clear();
    add_call(internal_ref(CR, false), 0);
    core.current = 0;
    set_ie_i(0, 0x04);
    ie_implicit_val_x(0, 0x04, 0);
    set_ie_i(0, 0x2C);
    i_keypad[0].length = 3;
    i_keypad[0].text = keypad;
    encoded e = encode(0x05, internal_ref(CR, false));
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(cat({header(0x05), BC, {0x2C, 0x03, '*', '6', '7'}})));
    EXPECT_EQ(core.calls[0].wb[0], 1);
    // A keypad in INFORMATION leaves the flag as it was.
    core.calls[0].wb[0] = 0;
    core.calls[0].state = 10;
    new_event('C');
    core.current = 0;
    set_ie_i(0, 0x2C);
    i_keypad[0].length = 3;
    i_keypad[0].text = keypad;
    ASSERT_EQ(encode(0x7B, internal_ref(CR, false)).result, RES_DONE) << error_letters();
    EXPECT_EQ(core.calls[0].wb[0], 0);
}

// Received-only messages and elements, from octets written from the tables.
TEST_F(At5, ReceivedOnlyMessagesDecode) {
    struct rcase { uint8_t type; bytes body; };
    const bytes disp = cat({A_DISPLAY, A_DISPLAY, A_DISPLAY_FLD});
    const rcase cases[] = {
        {0x01, cat({PROGRESS, A_SIGNAL, SHIFT6, disp})},
        {0x03, cat({CAUSE, PROGRESS, A_SIGNAL, SHIFT6, disp})},
        {0x0D, cat({CHAN, A_SIGNAL, SHIFT6, disp})},
        {0x0F, cat({CHAN, A_SIGNAL, SHIFT6, A_DISPLAY, A_FEATURE_IND, A_DISPLAY_FLD})},
        {0x45, cat({CAUSE, A_SIGNAL, SHIFT6, A_DISPLAY, A_ADJUNCT, A_DISPLAY_FLD})},
        {0x4D, cat({CAUSE, A_SIGNAL, SHIFT6, A_SEL_CA, A_KEYPAD_CON, A_FEATURE_IND, A_ADJUNCT})},
        {0x75, {}},
        {0x7B, cat({CHAN, SHIFT6, A_SEL_CA, A_DEST_CA, A_KEYPAD_CON, A_FEATURE_IND, A_ADJUNCT, A_DISPLAY_CON})},
        {0x91, cat({SHIFT6, A_DISPLAY, A_OTHER_CR})},
        {0x92, cat({{0x08, 0x02, 0x80, 0x91}, SHIFT6, A_FEATURE_IND})},
        {0x99, {}},
        {0x9A, cat({SHIFT6, A_FEATURE_IND, A_DISPLAY_FLD})},
        {0x9C, cat({SHIFT6, A_SEL_CA, A_FEATURE_IND, A_ADJUNCT})},
        {0x9D, cat({CAUSE, SHIFT6, A_DISPLAY})},
        {0x9F, cat({CHAN, A_SIGNAL})},
        {0xB0, cat({CAUSE, SHIFT6, A_DISPLAY})},
        {0x94, {}},
        {0x95, cat({CAUSE, SHIFT6, A_FEATURE_IND})},
        {0xB1, cat({A_SIGNAL, SHIFT6, A_DISPLAY})},
        {0x96, cat({A_SIGNAL, SHIFT6, {0x21, 0x01, 0x05}, A_DEST_CA, A_ENDPOINT})},
    };
    for (const rcase& c : cases) {
        SCOPED_TRACE(testing::Message() << "message 0x" << std::hex << int(c.type));
        new_event('d');
        receiving(c.type);
        // CONF_ACK names the other call by its reference.
        add_call(internal_ref(3, false), 10).conn_id = 7;
        decoded d = decode(cat({header(c.type), c.body}));
        EXPECT_EQ(d.errors, "");
        EXPECT_EQ(d.result, RES_DONE);
        if (c.type == 0x91) { EXPECT_EQ(i_other_call_ref[0].conn_id, 7); }
    }
    // The two displays and the feature items as decoded.
    new_event('d');
    receiving(0x01);
    ASSERT_EQ(decode(cat({header(0x01), SHIFT6, A_DISPLAY, A_DISPLAY})).errors, "");
    EXPECT_EQ(nb_ie_i(6, 0x28), 2);
    new_event('d');
    receiving(0x0F);
    ASSERT_EQ(decode(cat({header(0x0F), SHIFT6, A_FEATURE_IND})).errors, "");
    const ns_i_feature_ind& f = i_feature_ind[0];
    EXPECT_EQ(f.item_index, 2);
    EXPECT_EQ(hex({f.list_a[0], f.list_c[0], f.list_a[1], f.list_c[1], f.list_a[2], f.list_c[2]}),
              hex({0x01, 0x02, 0x05, 0x07, 0x10, 0x00}));
}

TEST_F(At5, MalformedMessagesRecordTheirLetters) {
    const bytes setup = {0x08, 0x01, CR, 0x05};
    const bytes conn_ack = {0x08, 0x01, CR, 0x0F, 0x96};
    auto feature = [](uint8_t status, std::initializer_list<uint8_t> items) {
        bytes e = {0x39, 0, status};
        e.insert(e.end(), items);
        e[1] = uint8_t(e.size() - 2);
        return e;
    };
    bytes items84, items85;
    for (int i = 0; i < 84; ++i) { items84.push_back(uint8_t(i + 1)); items84.push_back(0x27); }
    items85 = items84;
    items85.push_back(100);
    items85.push_back(0x01);
    auto fi = [](const bytes& items) { return cat({{0x39, uint8_t(items.size() + 1), 0x01}, items}); };
    auto man = [](std::initializer_list<uint8_t> params) {
        bytes e = {0x7A, 0, 0x03, 0x80, 0x81, 0x81};
        e.insert(e.end(), params);
        e[1] = uint8_t(e.size() - 2);
        return cat({{0x08, 0x01, CR, 0x00, 0xF7, 0x96}, e});
    };
    const bad_case cases[] = {
        {"CONF_ACK without other call reference", NS_BRI, {0x08, 0x01, CR, 0x00, 0x91}, RES_FAILED, "Q"},
        {"RESTART with a row but no restart procedures", NS_BRI, cat({{0x08, 0x01, 0x00, 0x46}, RESTART_ALL}),
         RES_FAILED, "M"},
        {"SETUP with a keypad, a sent-only element", NS_BRI, cat({setup, BC, CHAN, {0x2C, 0x01, '1'}}), RES_FAILED, "P"},
        {"management information: empty parameter list", NS_BRI, man({}), RES_DONE, ""},
        {"management information: identifier 5 with a value only", NS_BRI, man({0x85, 0x01, 0x00}), RES_FAILED, "W"},
        {"management information: identifiers 2 then 1", NS_BRI,
         man({0x82, 0x02, 0x01, 0x81, 0x81, 0x01, '1'}), RES_FAILED, "W"},
        {"management information: ten digits, then parameter 2", NS_BRI,
         man({0x81, 0x0A, '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 0x82, 0x02, 0x01, 0x81}), RES_DONE, ""},
        {"management information: a SPID of 21 characters", NS_BRI,
         man({0x81, 21, '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1', '2', '3', '4', '5', '6', '7',
              '8', '9', '0'}), RES_FAILED, "W"},
        {"feature indication, status 1, 84 items", NS_BRI, cat({conn_ack, fi(items84)}), RES_DONE, ""},
        {"feature indication, status 1, 85 items", NS_BRI, cat({conn_ack, fi(items85)}), RES_FAILED, "X"},
        {"feature indication, status 0, item 0xFD", NS_BRI, cat({conn_ack, feature(0, {0xFD, 0x01})}), RES_FAILED, "X"},
        {"feature indication, status 2, leading values and items", NS_BRI,
         cat({conn_ack, feature(2, {0x01, 0xFE, 0x00, 0xFF})}), RES_DONE, ""},
        {"feature indication, status 2, leading value 0", NS_BRI, cat({conn_ack, feature(2, {0x00, 0x01, 0x05})}),
         RES_FAILED, "X"},
        {"feature indication, status 7", NS_BRI, cat({conn_ack, feature(7, {0x01})}), RES_DONE, ""},
        {"feature indication, status 3", NS_BRI, cat({conn_ack, feature(3, {0x01})}), RES_FAILED, "X"},
        {"selected call appearance 255", NS_BRI, {0x08, 0x01, CR, 0x4D, 0x08, 0x02, 0x80, 0x90, 0x96, 0x22, 0x01, 0xFF},
         RES_FAILED, "X"},
        {"escaped CONNECT", NS_BRI, {0x08, 0x01, CR, 0x00, 0x07}, RES_FAILED, "M"},
        {"MANAGEMENT INFORMATION without its element", NS_BRI, {0x08, 0x01, CR, 0xF7}, RES_FAILED, "Q"},
    };
    received_as_listed(cases);
}

// Value checks and the other call reference, straight on the procedures.
TEST_F(At5, CallAppearancesAndOtherCallReference) {
    uint8_t octets[4] = {0, 0, 0, 0};
    uint8_t field = 0;
    direction = NS_DIR_SPDU_DEC;
    p_ie = octets;
    p_ie_end = octets + 1;
    EXPECT_EQ(at5_check_sca_spdu(&field), RES_DONE);       // 0 from the network
    EXPECT_EQ(p_ie, octets + 1);
    p_ie = octets;
    EXPECT_EQ(at5_check_1_254_spdu(&field), RES_FAILED);
    direction = NS_DIR_SPDU_ENC;
    p_spdu_end = octets + 4;
    p_ie = octets;
    field = 0;
    EXPECT_EQ(at5_check_sca_spdu(&field), RES_FAILED);     // never 0 from us
    EXPECT_EQ(at5_check_1_254_spdu(&field), RES_FAILED);
    field = 254;
    EXPECT_EQ(at5_check_sca_spdu(&field), RES_DONE);
    EXPECT_EQ(octets[0], 254);

    // INFORMATION's other call reference is sent only; CONF_ACK's names a
    // call that does not exist: refused, and the current call is unchanged.
    new_event('d');
    receiving(0x91);
    decoded d = decode(cat({header(0x91), SHIFT6, {0x37, 0x01, 0x89}}));
    EXPECT_EQ(d.result, RES_FAILED);
    EXPECT_EQ(d.errors, "W");
    EXPECT_EQ(core.current, 0);
    EXPECT_EQ(i_call_ref, internal_ref(CR, true));
}

TEST_F(At5, PrimitivesWrittenAndReadBack) {
    // CONN_IN for speech: the capability, then seven absent octets.
    core.ces = 0;
    core.subscription = 2;              // key system: call appearances
    ASSERT_EQ(decode(cat({header(0x05), BC, CHAN, CALLED, SHIFT6, A_SEL_CA, A_DISPLAY, A_DISPLAY})).errors, "");
    bytes b = put_ssdu('a');
    ASSERT_FALSE(b.empty()) << error_letters();
    EXPECT_EQ(hex(bytes(b.begin() + b[0] + 1, b.begin() + b[0] + 9)), hex({0, 255, 255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(b[b[8] + 1], 0);           // selected call appearance 0 reaches call control
    // Both displays, chained; the second ends the chain.
    ASSERT_NE(b[13], 0);
    ASSERT_NE(b[b[13]], 0);
    EXPECT_EQ(hex(bytes(b.begin() + b[b[13]] + 1, b.begin() + b[b[13]] + 6)), hex({4, 'a', 'b', 'c', 0}));
    EXPECT_EQ(b[b[b[13]]], 0);
    // Capability 8 with one layer octet.
    new_event('d');
    receiving(0x05);
    ASSERT_EQ(decode(cat({header(0x05), A_DATA_BC, CHAN})).errors, "");
    b = put_ssdu('a');
    EXPECT_EQ(hex(bytes(b.begin() + b[0] + 1, b.begin() + b[0] + 9)), hex({8, 0, 16, 1, 1, 2, 255, 255}));
    // Feature indication, status 0, three items: the last index, then the items.
    new_event('d');
    receiving(0x7B);
    ASSERT_EQ(decode(cat({header(0x7B), SHIFT6, A_FEATURE_IND})).errors, "");
    b = put_ssdu('e');
    ASSERT_FALSE(b.empty()) << error_letters();
    EXPECT_EQ(hex(bytes(b.begin() + b[4] + 1, b.begin() + b[4] + 11)),
              hex({0, 0, 0, 2, 0x01, 0x02, 0x05, 0x07, 0x10, 0x00}));

    // CONN_RQ read back from the body written for it, then the same body.
    struct pcase { uint8_t type; bytes body; uint8_t req; };
    const pcase cases[] = {
        {0x05, cat({A_DATA_BC, CHAN, A_CALLING, CALLED, A_LLC, A_UUI}), 'A'},
        {0x07, A_UUI, 'B'},
        {0x45, cat({CAUSE, A_UUI}), 'C'},
        {0x5A, cat({CAUSE, A_UUI}), 'D'},
        {0x7B, CALLED, 'E'},
    };
    for (const pcase& c : cases) {
        SCOPED_TRACE(char(c.req));
        new_event('d');
        receiving(c.type);
        ASSERT_EQ(decode(cat({header(c.type), c.body})).errors, "");
        uint8_t r = 0;
        bytes req = put_ssdu(c.req, &r);
        ASSERT_EQ(r, RES_DONE) << error_letters();
        decoded g = get_ssdu(c.req, req);
        EXPECT_EQ(g.errors, "");
        EXPECT_EQ(hex(put_ssdu(c.req)), hex(req));
        if (c.req != 'C') continue;
        // A user-user character with bit 8 set is refused from call control.
        uint8_t* t = std::search(req.data(), req.data() + req.size(), reinterpret_cast<const uint8_t*>("hi"),
                                 reinterpret_cast<const uint8_t*>("hi") + 2);
        ASSERT_NE(t, req.data() + req.size());
        *t = 0xE8;
        decoded bad = get_ssdu('C', req);
        EXPECT_EQ(bad.errors, "d");
        EXPECT_EQ(bad.result, RES_FAILED);
    }

    // INFO_RQ naming another call by its connection identifier.
    bytes info = {0, 0, 0, 8, 0, 0, 0, 0, 0, 7, 0, 0};
    core.calls.clear();
    add_call(internal_ref(CR, false), 10);
    decoded g = get_ssdu('E', info);
    EXPECT_EQ(g.result, RES_FAILED);
    EXPECT_EQ(g.errors, "b");
    add_call(internal_ref(3, false), 10).conn_id = 7;
    g = get_ssdu('E', info);
    ASSERT_EQ(g.result, RES_DONE) << g.errors;
    EXPECT_EQ(core.current, -1);        // no call was current, none is
    EXPECT_EQ(i_other_call_ref[0].flag_bit, 0);
    EXPECT_EQ(i_other_call_ref[0].call_reference_value, 3);
}

// A connect request from call control, octet by octet, and the SETUP it
// becomes on a key-system access.
TEST_F(At5, ConnectRequestBodyToSetup) {
    bytes b(52, 0);
    b[0] = 12;                                          // bearer capability
    b[5] = 24;                                          // called number
    b[8] = 36;                                          // sending complete
    b[10] = 40;                                         // origination call appearance
    b[11] = 44;                                         // feature activation
    const bytes bc = {0, 0, 255, 255, 255, 255, 255, 255, 255};   // speech: 7 absent octets
    const bytes called = {0, 0, 1, 4, '5', '5', '5', 0};           // type 0, plan 1, 3 digits
    std::copy(bc.begin(), bc.end(), b.begin() + 12);
    std::copy(called.begin(), called.end(), b.begin() + 24);
    b[41] = 1;                                          // call appearance 1
    b[45] = 1; b[46] = 2; b[47] = 9;                    // button type 1, module 2, button 9
    core.subscription = 2;
    decoded g = get_ssdu('A', b);
    ASSERT_EQ(g.result, RES_DONE) << g.errors;
    core.calls.clear();
    core.current = -1;
    encoded e = encode(0x05, internal_ref(CR, false));
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(cat({header(0x05), BC, {0x70, 0x04, 0x81, '5', '5', '5'},
                                     {0x96, 0x23, 0x01, 0x01, 0x38, 0x02, 0x50, 0x09, 0xA1}})));
    // Button 0 is no button: the request is refused.
    b[47] = 0;
    EXPECT_EQ(get_ssdu('A', b).result, RES_FAILED);
}
