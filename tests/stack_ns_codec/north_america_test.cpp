// North American tables (National ISDN-2, DMS-100): the mechanical checks,
// messages decoded from wire octets and encoded again byte for byte,
// sent-only elements encoded as the tables say, malformed messages with
// their error letters, and the NI-2 primitive bodies.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <utility>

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
    for (const auto& [p, ssdu] : all) {
        SCOPED_TRACE(p.name);
        ASSERT_EQ(p.prog[0].op, NS_OP_START);
        int depth = 0, n = 0;
        for (const ns_instr* in = p.prog; in->op != NS_OP_END; ++in, ++n) {
            ASSERT_LT(n, 400);
            ASSERT_LE(in->op, NS_OP_MAX);
            switch (in->op) {
            case NS_OP_IFEQ: ++depth; ASSERT_LE(depth, 5); break;
            case NS_OP_IFIN: ++depth; EXPECT_TRUE(in->a9 > 0 && in->a9 < T->size_tab_tabl); break;
            case NS_OP_ELSE: EXPECT_GT(depth, 0); break;
            case NS_OP_ENDIF: --depth; ASSERT_GE(depth, 0); break;
            case NS_OP_CALL: EXPECT_NE(in->proc, nullptr); break;
            case NS_OP_FIELD: {
                uint8_t list = ssdu ? in->a1 : in->a3;
                EXPECT_TRUE(list > 0 && list < T->size_tab_tabl);
                break;
            }
            case NS_OP_XFIELD: {
                uint8_t list = ssdu ? in->a1 : in->a3;
                EXPECT_TRUE(list > 0 && list < T->size_tab_tabx);
                break;
            }
            case NS_OP_STRING:
                if (ssdu) { EXPECT_TRUE(in->a1 <= in->a2 && in->a3 >= 1 && in->a3 <= 4); }
                break;
            case NS_OP_GRPEND: case NS_OP_GRPNEXT: case NS_OP_NEXT: case NS_OP_OPT:
                EXPECT_FALSE(ssdu) << "opcode " << int(in->op) << " in a primitive program";
                break;
            default: break;
            }
        }
        EXPECT_EQ(depth, 0);
    }
}

TEST_P(NaTables, CatalogueAndMessageLists) {
    const na_variant& V = GetParam();
    const ns_variant_tabs* T = ns_codec_variant(V.op);
    std::set<uint16_t> keys;
    for (uint8_t i = 0; i < T->size_tab_ie; ++i) {
        const ns_tab_ie_row& r = T->tab_ie[i];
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
    std::set<uint8_t> codes;
    for (uint8_t i = 0; i < T->mx_size_ssdu; ++i) {
        const ns_tab_ssdu_row& p = T->tab_ssdu[i];
        SCOPED_TRACE(char(p.code));
        EXPECT_TRUE(codes.insert(p.code).second);
        EXPECT_EQ(p.ie == nullptr, p.nb == 0);
        for (uint8_t k = 0; k < p.nb; ++k) {
            EXPECT_EQ(check_ie(p.ie[k].codeset, p.ie[k].id), RES_DONE) << int(p.ie[k].id);
            EXPECT_NE(p.ie[k].prog, nullptr);
        }
    }
    EXPECT_EQ(codes.size(), size_t(T->mx_size_ssdu));
    std::set<uint8_t> types;
    for (uint8_t i = 0; i < T->mx_size_spdu; ++i) {
        const ns_tab_spdu_row& m = T->tab_spdu[i];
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
    na_variant{"dms", DMS_OPERATOR_CODE, use_dms, dms_prog::DMS_MSG_PROGS, dms_prog::DMS_MSG_PROGS_NB, nullptr, 0}),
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

// ---------------------------------------------------------------------------
// Primitives

namespace {

uint8_t body[512];

bytes put_ssdu(uint8_t code, uint8_t* result = nullptr) {
    std::memset(body, 0xEE, sizeof body);
    p_ssdu = body;
    p_ssdu_end = body + 300;
    uint16_t n = 0;
    uint8_t r = s_ssdu(code, &n);
    if (result) *result = r;
    return r == RES_DONE ? bytes(body, body + n) : bytes{};
}

decoded get_ssdu(uint8_t code, const bytes& b) {
    new_event('C');
    std::memset(body, 0xEE, sizeof body);
    std::memcpy(body, b.data(), b.size());
    p_ssdu = body;
    p_ssdu_end = body + b.size();
    ssdu_id = code;
    uint8_t r = r_ssdu();
    return {r, error_letters()};
}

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
