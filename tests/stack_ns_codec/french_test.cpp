// French tables (VN3, VN6): the mechanical checks, messages decoded from
// wire octets and encoded again byte for byte, sent-only and received-only
// messages against octets written from the tables, malformed messages with
// their error letters, the French coding of the network-specific
// facilities, and primitive bodies octet by octet.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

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

constexpr uint8_t CR = 0x05;

bool is_restart(uint8_t t) { return t == 0x46 || t == 0x4E; }

// Basic rate: one call-reference octet; primary rate: two, the low-order
// octet first as the test core lays them out.
bytes header(uint8_t type, bool global = false) {
    if (core.itf == NS_PRI) return {0x08, 0x02, uint8_t(global ? 0x00 : CR), 0x00, type};
    return {0x08, 0x01, uint8_t(global ? 0x00 : CR), type};
}

void receiving(uint8_t type) {
    core.calls.clear();
    core.current = -1;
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

// ---------------------------------------------------------------------------
// Mechanical checks of both variants' tables

struct fr_variant {
    const char* name;
    uint8_t     op;
    void (*use)();
    uint8_t     sizes[5];       // messages, primitives, catalogue, lists, two-level lists
    uint8_t     spdu_param[16];
    uint8_t     net_proc_param[4];
    const ets_prog::named_prog* msg;
    unsigned    nmsg;
    const ets_prog::named_prog* ssdu;
    unsigned    nssdu;
};

const fr_variant VN3 = {"vn3", VN3_OPERATOR_CODE, use_vn3, {30, 33, 27, 48, 5},
                        {8, 1, 1, 1, 2, 2, 2, 0, 1, 1, 1, 1, 1, 1, 1, 0}, {0, 0, 1, 1},
                        vn3_prog::VN3_MSG_PROGS, vn3_prog::VN3_MSG_PROGS_NB,
                        vn3_prog::VN3_SSDU_PROGS, vn3_prog::VN3_SSDU_PROGS_NB};
const fr_variant VN6 = {"vn6", VN6_OPERATOR_CODE, use_vn6, {30, 35, 29, 70, 4},
                        {8, 1, 1, 1, 2, 2, 2, 0, 1, 1, 1, 1, 0, 0, 1, 0}, {0, 1, 0, 1},
                        vn6_prog::VN6_MSG_PROGS, vn6_prog::VN6_MSG_PROGS_NB,
                        vn6_prog::VN6_SSDU_PROGS, vn6_prog::VN6_SSDU_PROGS_NB};

class FrenchTables : public ::testing::TestWithParam<fr_variant> {
protected:
    void SetUp() override { GetParam().use(); }
};

} // namespace

TEST_P(FrenchTables, SizesParametersAndListIdentifiers) {
    const fr_variant& V = GetParam();
    const ns_variant_tabs* T = ns_codec_variant(V.op);
    ASSERT_NE(T, nullptr);
    const uint8_t got[5] = {T->mx_size_spdu, T->mx_size_ssdu, T->size_tab_ie, T->size_tab_tabl, T->size_tab_tabx};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(got[i], V.sizes[i]) << i;
    EXPECT_EQ(T->mx_size_spdu, p_net_param->mx_size_spdu);
    EXPECT_EQ(T->mx_size_ssdu, p_net_param->mx_size_ssdu);
    EXPECT_EQ(T->size_tab_ie, p_net_param->size_tab_ie);
    EXPECT_EQ(T->size_tab_tabl, p_net_param->size_tab_tabl);
    EXPECT_EQ(T->size_tab_tabx, p_net_param->size_tab_tabx);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(T->spdu_param[i], V.spdu_param[i]) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(T->net_proc_param[i], V.net_proc_param[i]) << i;
    EXPECT_NO_THROW(ns_build_check_tab());
    for (uint8_t i = 0; i < T->size_tab_tabl; ++i) {
        EXPECT_EQ(T->tab_tabl[i].id, i);
        if (i) { EXPECT_TRUE(T->tab_tabl[i].values && T->tab_tabl[i].nb) << i; }
    }
    for (uint8_t i = 0; i < T->size_tab_tabx; ++i) {
        EXPECT_EQ(T->tab_tabx[i].id, i);
        for (int s = 0; s < T->tab_tabx[i].nb; ++s) EXPECT_GE(T->tab_tabx[i].subs[s].lgth, 2);
    }
    // One binder puts the three variants' element tables in their slots.
    ns_build_ie_table_6(0);
    EXPECT_EQ(tab_ie[ns_operator_index(V.op)], T->tab_ie);
    EXPECT_EQ(tab_tabl[ns_operator_index(V.op)], T->tab_tabl);
    EXPECT_EQ(tab_tabx[ns_operator_index(V.op)], T->tab_tabx);
    ns_build_ssdu_table_2(0);
    EXPECT_EQ(tab_ssdu[ns_operator_index(V.op)], T->tab_ssdu);
}

TEST_P(FrenchTables, ProgramsAreWellFormed) {
    const fr_variant& V = GetParam();
    const ns_variant_tabs* T = ns_codec_variant(V.op);
    std::vector<std::pair<ets_prog::named_prog, bool>> all;
    for (unsigned i = 0; i < V.nmsg; ++i) all.push_back({V.msg[i], false});
    for (unsigned i = 0; i < V.nssdu; ++i) all.push_back({V.ssdu[i], true});
    for (const auto& [p, ssdu] : all) expect_program_well_formed(T, p.name, p.prog, ssdu);
}

TEST_P(FrenchTables, CatalogueMessageAndPrimitiveLists) {
    const fr_variant& V = GetParam();
    const ns_variant_tabs* T = ns_codec_variant(V.op);
    std::set<uint16_t> keys;
    for (uint8_t i = 0; i < T->size_tab_ie; ++i) {
        const ns_tab_ie_row& r = T->tab_ie[i];
        SCOPED_TRACE(r.key);
        EXPECT_TRUE(keys.insert(r.key).second);
        if (!r.prog) {
            EXPECT_EQ(r.key >> 8, NS_CODESET_SO);
            continue;
        }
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
            uint8_t row = ns_access_tab_ie(uint16_t(p.ie[k].codeset * 256 + p.ie[k].id));
            ASSERT_NE(row, RES_NO_INDEX);
            EXPECT_EQ(p.ie[k].prog == nullptr, T->tab_ie[row].prog == nullptr) << int(p.ie[k].id);
        }
    }
    std::set<uint8_t> types;
    for (uint8_t i = 0; i < T->mx_size_spdu; ++i) {
        const ns_tab_spdu_row& m = T->tab_spdu[i];
        SCOPED_TRACE(int(m.type));
        EXPECT_TRUE(types.insert(m.type).second);
        EXPECT_TRUE(m.itf >= 1 && m.itf <= 3);
        for (const ns_ie_so_row* r = m.ie_so; r && r->id != NS_IE_END; ++r)
            EXPECT_EQ(check_ie(NS_CODESET_SO, r->id), RES_DONE) << int(r->id);
        // The decoder walks a list forward by identifier, whatever the
        // codeset: what is received comes in ascending identifiers; what
        // is sent goes in ascending order too.
        int prev = 0, prev_sent = 0;
        for (const ns_ie_row* r = m.ie; r->id != NS_IE_END; ++r) {
            EXPECT_EQ(check_ie(r->codeset, r->id), RES_DONE) << int(r->id);
            EXPECT_LE(r->min, r->max);
            EXPECT_GE(r->occ, 1);
            if (r->recv & 3) {
                EXPECT_GE(r->id, prev) << int(r->id);
                prev = r->id;
            }
            if (r->send & 3) {
                EXPECT_GE(r->id, prev_sent) << int(r->id);
                prev_sent = r->id;
            }
            if (r->presence != 'C') continue;
            for (uint8_t dir : {NS_DIR_SPDU_DEC, NS_DIR_SPDU_ENC}) {
                direction = dir;
                uint8_t a = 0;
                EXPECT_NO_THROW(a = T->ie_type_eval(m.type, r->id)) << int(r->id);
                // 'C': a RESTART's channel left to the restart procedure.
                EXPECT_TRUE(a == 'M' || a == 'O' || a == 'X' || (a == 'C' && is_restart(m.type))) << int(r->id);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(French, FrenchTables, ::testing::Values(VN3, VN6),
                         [](const auto& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// Messages

namespace {

// Elements as the VN3 tables code them.
const bytes BC3 = {0x04, 0x03, 0x80, 0x90, 0xA3};            // speech, 64 kbit/s, A-law
const bytes BC3_DATA = {0x04, 0x02, 0x88, 0x90};             // unrestricted digital: no octet 5
const bytes CHAN = {0x18, 0x01, 0x89};                       // B1 exclusive, basic rate
const bytes CAUSE3 = {0x08, 0x02, 0x87, 0x90};               // normal clearing, sent with location 7
const bytes PROGRESS = {0x1E, 0x02, 0x82, 0x88};
const bytes CALLED = {0x70, 0x04, 0x80, '1', '2', '3'};
const bytes CALLED6 = {0x70, 0x04, 0xA1, '1', '2', '3'};     // VN6: national, ISDN plan
const bytes HLC3 = {0x7D, 0x02, 0x91, 0x81};                 // telephony
const bytes UUI = {0x7E, 0x03, 0x04, 'h', 'i'};
const bytes STATE = {0x14, 0x01, 0x0A};
const bytes RESTART_ALL = {0x79, 0x01, 0x87};
const bytes NOTIF = {0x27, 0x01, 0x80};
const bytes LLC3 = {0x7C, 0x05, 0x88, 0x90, 0xA3, 0xC2, 0xE6};  // layer 1 A-law, Q.921, X.25
const bytes USER_FAC = {0x9E, 0x7A, 0x02, 0x41, 0x07};       // codeset 6, discriminator 65
const bytes USER_MODE = {0x9E, 0x24, 0x01, 0x80};            // codeset 6, mode coding 2, value 0
const bytes SENDING_COMPLETE = {0xA1};
const bytes CONGESTION = {0xB0};

// Received from wire octets, then encoded again: the same octets, with the
// sent-only mandatory elements the tables add (`added`) at their place.
struct wire_case { uint8_t type; uint8_t itf; bytes body; bytes expected; };

// `restart_letters`: what a RESTART on the global call reference records.
template <size_t N> void round_trips(const wire_case (&cases)[N], const char* restart_letters) {
    for (const wire_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "message 0x" << std::hex << int(c.type));
        core.itf = c.itf;
        core.function = is_restart(c.type) ? FG_TE_NT : FG_TE_NET;
        new_event('d');
        receiving(c.type);
        bytes msg = cat({header(c.type, is_restart(c.type)), c.body});
        decoded d = decode(msg);
        EXPECT_EQ(d.errors, is_restart(c.type) ? restart_letters : "");
        sending(c.type);
        nb_error = 0;
        encoded e = encode(c.type, send_ref(c.type), c.itf == NS_PRI ? 2 : 1);
        ASSERT_EQ(e.result, RES_DONE) << error_letters();
        bytes want = c.expected.empty() ? msg : cat({header(c.type, is_restart(c.type)), c.expected});
        EXPECT_EQ(hex(e.bytes), hex(want));
    }
    core.function = FG_TE_NET;
}

struct bad_case {
    const char* name;
    uint8_t     itf;
    bytes       msg;
    uint8_t     result;
    std::string errors;
};

template <size_t N> void received_as_listed(const bad_case (&cases)[N]) {
    for (const bad_case& c : cases) {
        SCOPED_TRACE(c.name);
        core.itf = c.itf;
        new_event('d');
        uint8_t type = c.msg[c.msg[1] + 2];
        receiving(type);
        decoded d = decode(c.msg);
        EXPECT_EQ(d.errors, c.errors);
        EXPECT_EQ(d.result, c.result);
    }
}

class Vn3 : public ::testing::Test {
protected:
    void SetUp() override { use_vn3(); }
};
class Vn6 : public ::testing::Test {
protected:
    void SetUp() override { use_vn6(); }
};

} // namespace

TEST_F(Vn3, SendableMessagesRoundTrip) {
    const wire_case cases[] = {
        {0x01, NS_BRI, cat({CHAN, PROGRESS, USER_FAC, UUI}), {}},
        {0x02, NS_BRI, cat({PROGRESS}), {}},
        // The sent SETUP always carries its user mode.
        {0x05, NS_BRI, cat({BC3, CHAN, PROGRESS, CALLED, LLC3, HLC3, UUI, SENDING_COMPLETE}),
         cat({BC3, CHAN, PROGRESS, USER_MODE, CALLED, LLC3, HLC3, UUI, SENDING_COMPLETE})},
        {0x07, NS_BRI, cat({PROGRESS, USER_FAC, LLC3, UUI}), {}},
        {0x0F, NS_BRI, {}, {}},
        {0x20, NS_BRI, {}, {}},
        {0x45, NS_BRI, cat({CAUSE3, PROGRESS, USER_FAC, UUI}), {}},
        {0x4D, NS_BRI, cat({CAUSE3, USER_FAC, UUI}), {}},
        {0x5A, NS_BRI, CAUSE3, {}},
        {0x6E, NS_BRI, NOTIF, {}},
        {0x75, NS_BRI, {}, {}},
        {0x79, NS_BRI, cat({CAUSE3, CONGESTION}), {}},
        {0x7B, NS_BRI, SENDING_COMPLETE, {}},
        {0x7D, NS_BRI, cat({CAUSE3, STATE}), {}},
        {0x46, NS_PRI, RESTART_ALL, {}},
        {0x4E, NS_PRI, RESTART_ALL, {}},
    };
    round_trips(cases, "");
}

namespace {

// Registers element (codeset, id) with its sending defaults, for filling.
template <class T> T& fill(T* area, uint8_t codeset, uint8_t id) {
    direction = NS_DIR_SPDU_ENC;
    ie_implicit_val_x(codeset, id, 0);
    set_ie_i(codeset, id);
    return area[0];
}

uint8_t text_ab[] = "ab";
uint8_t digits7[] = "0123456";
uint8_t digits3[] = "123";
uint8_t keypad[] = "1#";

bytes encoded_now(uint8_t type) {
    encoded e = encode(type, send_ref(type));
    EXPECT_EQ(e.result, RES_DONE) << error_letters();
    return e.bytes;
}

} // namespace

// Messages and elements this side only sends, against octets written from
// the tables.
TEST_F(Vn3, SentOnlyMessagesAndElements) {
    new_event('C');
    sending(0x25);
    auto& id = fill(i_call_id, 0, 0x10);
    id.length = 2;
    id.text = text_ab;
    EXPECT_EQ(hex(encoded_now(0x25)), hex(cat({header(0x25), {0x10, 0x02, 'a', 'b'}})));
    fill(i_user_mode, 6, 0x24);
    EXPECT_EQ(hex(encoded_now(0x26)), hex(cat({header(0x26), {0x10, 0x02, 'a', 'b'}, USER_MODE})));

    // FACILITY: an empty facility element and the facility request.
    new_event('C');
    sending(0x62);
    fill(i_facility, 0, 0x1C);
    auto& f = fill(i_spf_fac, 0, 0x20);
    f.network_identification_plan = 'A';     // VN3 keeps the state here
    f.network_identification_type = 23;      // and the code here
    EXPECT_EQ(hex(encoded_now(0x62)), hex(cat({header(0x62), {0x1C, 0x00, 0x20, 0x05, 0x00, '*', '2', '3', '#'}})));

    // REGISTER: code 21 with its digits; state E alone; state C.
    new_event('C');
    sending(0x64);
    auto& r = fill(i_spf_fac, 0, 0x20);
    r.network_identification_plan = 'A';
    r.network_identification_type = 21;
    r.parameter_length = 7;
    r.parameter_text = digits7;
    EXPECT_EQ(hex(encoded_now(0x64)),
              hex(cat({header(0x64), {0x20, 0x0D, 0x00, '*', '2', '1', '*', '0', '1', '2', '3', '4', '5', '6', '#'}})));
    r.network_identification_plan = 'E';
    r.parameter_length = 0;
    EXPECT_EQ(hex(encoded_now(0x64)), hex(cat({header(0x64), {0x20, 0x06, 0x00, '*', '#', '2', '1', '#'}})));
    r.network_identification_plan = 'C';
    EXPECT_EQ(hex(encoded_now(0x64)), hex(cat({header(0x64), {0x20, 0x05, 0x00, '#', '2', '1', '#'}})));

    // SETUP: bearer capability of three octets, the channel's interface
    // type from the access, calling number without octet 3a, keypad,
    // mandatory user mode and high layer compatibility with defaults.
    new_event('C');
    sending(0x05);
    auto& bc = fill(i_bc, 0, 0x04);
    bc.transfer_capability = 0;
    bc.layer_1_protocol = 3;
    auto& ch = fill(i_chan_id, 0, 0x18);
    ch.interface_type = 1;
    ch.preferred_exclusive = 1;
    ch.channel_selection = 1;
    auto& cn = fill(i_calling_nb, 0, 0x6C);
    cn.presentation_indicator = 1;
    cn.digit_count = 3;
    cn.digits = digits3;
    auto& k = fill(i_keypad, 0, 0x2C);
    k.length = 2;
    k.text = keypad;
    // Speech needs its teleservice: the default has none and is refused.
    EXPECT_EQ(encode(0x05, send_ref(0x05)).result, RES_FAILED);
    EXPECT_EQ(error_letters(), "1");
    nb_error = 0;
    ns_fatal_error_flag = 0;
    auto& h = fill(i_hlc, 0, 0x7D);
    h.coding_standard = 0;
    h.interpretation = 4;
    h.high_layer_characteristics = 1;
    EXPECT_EQ(hex(encoded_now(0x05)),
              hex(cat({header(0x05), BC3, CHAN, USER_MODE, {0x2C, 0x02, '1', '#'}, {0x6C, 0x04, 0xA1, '1', '2', '3'},
                       {0x7D, 0x02, 0x91, 0x81}})));
}

TEST_F(Vn3, ReceivedOnlyMessagesDecode) {
    const bytes DISPLAY = {0x28, 0x02, 'o', 'k'};
    struct rcase { uint8_t type; bytes body; uint8_t event; };
    const rcase cases[] = {
        {0x03, cat({CAUSE3, PROGRESS, DISPLAY}), 'g'},
        {0x0D, cat({CHAN, PROGRESS, DISPLAY}), 'f'},
        {0x21, cat({CAUSE3, DISPLAY}), 'm'},
        {0x22, cat({CAUSE3, DISPLAY}), 'j'},
        {0x2D, DISPLAY, 'l'},
        {0x2E, cat({CHAN, DISPLAY}), 'i'},
        {0x6A, DISPLAY, 'y'},
        {0x6C, {0x20, 0x0C, 0x00, '2', '1', '*', '0', '1', '2', '3', '4', '5', '6', '#'}, 'u'},
        {0x72, cat({CAUSE3, DISPLAY}), 'z'},
        {0x74, cat({CAUSE3, DISPLAY}), 'v'},
    };
    for (const rcase& c : cases) {
        SCOPED_TRACE(int(c.type));
        new_event('d');
        receiving(c.type);
        decoded d = decode(cat({header(c.type), c.body}));
        EXPECT_EQ(d.result, RES_DONE);
        EXPECT_EQ(d.errors, "");
        EXPECT_EQ(event_id_ns, c.event);
        if (c.type != 0x6C) continue;
        // The registration acknowledged: code 21, the digits, state A.
        EXPECT_EQ(i_spf_fac[0].network_identification_type, 21);
        EXPECT_EQ(i_spf_fac[0].network_identification_plan, 'A');
        ASSERT_EQ(i_spf_fac[0].parameter_length, 7);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(i_spf_fac[0].parameter_text)), "0123456");
    }
}

TEST_F(Vn3, MalformedMessagesRecordTheirLetters) {
    auto msg = [](uint8_t type, std::initializer_list<bytes> body) {
        return cat({{0x08, 0x01, CR, type}, cat(body)});
    };
    const bad_case cases[] = {
        {"RESTART on a basic-rate access", NS_BRI, cat({{0x08, 0x01, 0x00, 0x46}, RESTART_ALL}), RES_FAILED, "M"},
        {"facility element with contents", NS_BRI, msg(0x01, {{0x1C, 0x01, 0x91}}), RES_FAILED, "X"},
        {"empty facility element", NS_BRI, msg(0x01, {{0x1C, 0x00}}), RES_DONE, ""},
        {"date/time of five octets", NS_BRI, msg(0x07, {{0x29, 0x05, 26, 12, 19, 11, 30}}), RES_FAILED, "X"},
        {"date/time of six octets", NS_BRI, msg(0x07, {{0x29, 0x06, 26, 12, 19, 11, 30, 5}}), RES_DONE, ""},
        {"called number of any type and plan", NS_BRI, msg(0x05, {BC3, CHAN, {0x70, 0x03, 0xFF, '1', '2'}}), RES_DONE, ""},
        {"called number with a letter", NS_BRI, msg(0x05, {BC3, CHAN, {0x70, 0x03, 0x80, '1', 'A'}}), RES_FAILED, "X"},
        {"SETUP without channel", NS_BRI, msg(0x05, {BC3}), RES_FAILED, "Q"},
        {"speech with teleservice 127", NS_BRI, msg(0x05, {BC3, CHAN, {0x7D, 0x02, 0x91, 0xFF}}), RES_DONE, ""},
        {"speech with facsimile", NS_BRI, msg(0x05, {BC3, CHAN, {0x7D, 0x02, 0x91, 0x84}}), RES_FAILED, "X"},
        {"data, further octets ending their group", NS_BRI, msg(0x05, {{0x04, 0x04, 0x88, 0x90, 0x21, 0x8F}, CHAN}), RES_DONE, ""},
        {"data, further octets not ending", NS_BRI, msg(0x05, {{0x04, 0x04, 0x88, 0x90, 0x21, 0x0F}, CHAN}), RES_FAILED, "W"},
        {"STATUS cause 96 without diagnostic", NS_BRI, msg(0x7D, {{0x08, 0x02, 0x80, 0xE0}, STATE}), RES_FAILED, "W"},
        {"STATUS cause 96 with diagnostic", NS_BRI, msg(0x7D, {{0x08, 0x03, 0x80, 0xE0, 0x14}, STATE}), RES_DONE, ""},
        {"STATUS cause 16 with a diagnostic", NS_BRI, msg(0x7D, {{0x08, 0x03, 0x80, 0x90, 0x01}, STATE}), RES_FAILED, "W"},
        {"DISCONNECT cause 16 with a diagnostic", NS_BRI, msg(0x45, {{0x08, 0x04, 0x80, 0x90, 0x01, 0x02}}), RES_DONE, ""},
        {"user-user without text", NS_BRI, msg(0x45, {CAUSE3, {0x7E, 0x01, 0x44}}), RES_DONE, ""},
        {"user-user discriminator 5", NS_BRI, msg(0x45, {CAUSE3, {0x7E, 0x02, 0x05, 0x01}}), RES_FAILED, "X"},
        {"low layer compatibility, V.120 and layers 2 and 3", NS_BRI,
         msg(0x07, {{0x7C, 0x08, 0x88, 0x90, 0x28, 0x01, 0x00, 0x38, 0xD4, 0xC2}}), RES_DONE, ""},
        {"modem type 50", NS_BRI, msg(0x07, {{0x7C, 0x09, 0x88, 0x90, 0x21, 0x01, 0x00, 0x38, 0xF2, 0xC2, 0xE6}}), RES_DONE, ""},
        {"modem type 40", NS_BRI, msg(0x07, {{0x7C, 0x09, 0x88, 0x90, 0x21, 0x01, 0x00, 0x38, 0xE8, 0xC2, 0xE6}}), RES_FAILED, "X"},
        {"cause class 0 value 0", NS_BRI, msg(0x45, {{0x08, 0x02, 0x80, 0x80}}), RES_FAILED, "W"},
    };
    received_as_listed(cases);
}

// The French coding of the facility specification, received: code, state
// and parameter by message type.
namespace {
struct fac_case {
    const char* name;
    uint8_t     type;
    bytes       spec;       // after the network-identification length octet
    uint8_t     result;
    uint8_t     code, state;
    std::string text;
    uint32_t    value;
};

template <size_t N> void facilities_received(const fac_case (&cases)[N], bool vn6) {
    for (const fac_case& c : cases) {
        SCOPED_TRACE(c.name);
        new_event('d');
        receiving(c.type);
        bytes el = cat({{0x20, uint8_t(c.spec.size() + 1), 0x00}, c.spec});
        bytes body = c.type == 0x45 || c.type == 0x4D ? cat({CAUSE3, el}) : el;
        decoded d = decode(cat({header(c.type), body}));
        EXPECT_EQ(d.result, c.result) << d.errors;
        if (c.result != RES_DONE) {
            EXPECT_EQ(d.errors, c.type == 0x6C ? "W" : "X");   // mandatory there
            continue;
        }
        const ns_i_spf_fac& f = i_spf_fac[0];
        EXPECT_EQ(vn6 ? f.facility_code : f.network_identification_type, c.code);
        EXPECT_EQ(vn6 ? f.facility_state : f.network_identification_plan, c.state);
        if (!c.text.empty()) {
            ASSERT_EQ(f.parameter_length, c.text.size());
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.parameter_text)), c.text);
        }
        if (c.value) { EXPECT_EQ(f.charging_value, c.value); }
    }
}
} // namespace

TEST_F(Vn3, FacilityCodingReceived) {
    const fac_case cases[] = {
        {"21 with digits in CALL PROCEEDING", 0x02, {'2', '1', '*', '0', '1', '2', '3', '4', '5', '6', '#'}, RES_DONE, 21, 'T', "0123456", 0},
        {"21 with an empty parameter", 0x02, {'2', '1', '*', '#'}, RES_DONE, 21, 'T', "", 0},
        {"24 with three octets in DISCONNECT", 0x45, {'2', '4', '*', 1, 2, 3}, RES_DONE, 24, 'T', "", 197121},
        {"24 in CALL PROCEEDING", 0x02, {'2', '4', '*', 1, 2, 3}, RES_FAILED, 0, 0, "", 0},
        {"24 with a closing hash", 0x45, {'2', '4', '*', 1, 2, 3, '#'}, RES_FAILED, 0, 0, "", 0},
        {"29 in INFORMATION", 0x7B, {'2', '9', '#'}, RES_DONE, 29, 'A', "", 0},
        {"23 in INFORMATION", 0x7B, {'2', '3', '*', 9, 0, 0}, RES_DONE, 23, 'T', "", 9},
        {"22 has no parameter form", 0x7B, {'2', '2', '*', '#'}, RES_FAILED, 0, 0, "", 0},
        {"second octet not a digit", 0x7B, {'2', 'A', '#'}, RES_FAILED, 0, 0, "", 0},
        {"digits without the closing hash", 0x02, {'2', '1', '*', '1', '2'}, RES_FAILED, 0, 0, "", 0},
        {"48 is not VN3's", 0x4D, {'4', '8', '*', 1, 2, 3}, RES_FAILED, 0, 0, "", 0},
        {"REGISTER ACKNOWLEDGE needs 21", 0x6C, {'2', '9', '#'}, RES_FAILED, 0, 0, "", 0},
    };
    facilities_received(cases, false);
}

TEST_F(Vn6, FacilityCodingReceived) {
    const fac_case cases[] = {
        {"48 with three octets in RELEASE", 0x4D, {'4', '8', '*', 1, 2, 3}, RES_DONE, 48, 'T', "", 197121},
        {"24 in DISCONNECT", 0x45, {'2', '4', '*', 3, 0, 0}, RES_DONE, 24, 'T', "", 3},
        {"21 with digits in CALL PROCEEDING", 0x02, {'2', '1', '*', '5', '#'}, RES_DONE, 21, 'T', "5", 0},
        {"REGISTER ACKNOWLEDGE with 21", 0x6C, {'2', '1', '#'}, RES_DONE, 21, 'A', "", 0},
        {"REGISTER ACKNOWLEDGE needs 21", 0x6C, {'2', '3', '*', 1, 2, 3}, RES_FAILED, 0, 0, "", 0},
    };
    facilities_received(cases, true);
}

TEST_F(Vn3, FacilityParameterNotDigitsIsRefusedWhenSent) {
    static uint8_t bad[] = "12a";
    new_event('C');
    sending(0x64);
    auto& r = fill(i_spf_fac, 0, 0x20);
    r.network_identification_plan = 'A';
    r.network_identification_type = 21;
    r.parameter_length = 3;
    r.parameter_text = bad;
    EXPECT_EQ(encode(0x64, send_ref(0x64)).result, RES_FAILED);
    // Error 1, its diagnostic the offset of the octet from the message start.
    ASSERT_EQ(error_letters(), "1");
    EXPECT_EQ(error_stack[0].diagnostic, 4 + 3 + 4 + 2);
}

namespace {
const bytes CAUSE6 = {0x08, 0x02, 0x80, 0x90};
const bytes HLC6 = {0x7D, 0x02, 0x91, 0x81};
const bytes LLC6 = {0x7C, 0x03, 0x88, 0x90, 0xA3};
const bytes PCS_USER = {0x9E, 0x77, 0x03, 0x44, 0x01, 0x02};
const bytes USER_PCS = {0x9E, 0x76, 0x03, 0x44, 0x01, 0x02};
} // namespace

TEST_F(Vn6, SendableMessagesRoundTrip) {
    const wire_case cases[] = {
        {0x01, NS_BRI, cat({CHAN, PROGRESS, USER_FAC, UUI}), {}},
        {0x02, NS_BRI, cat({CHAN, PROGRESS}), {}},
        {0x03, NS_BRI, cat({CAUSE6, PROGRESS}), {}},
        {0x05, NS_BRI, cat({BC3, CHAN, PROGRESS, CALLED6, USER_FAC, LLC6, HLC6, UUI, SENDING_COMPLETE}), {}},
        {0x07, NS_BRI, cat({CHAN, PROGRESS, USER_FAC, LLC6, UUI}), {}},
        {0x0D, NS_BRI, cat({CHAN, PROGRESS}), {}},
        {0x0F, NS_BRI, {}, {}},
        {0x20, NS_BRI, UUI, {}},
        {0x45, NS_BRI, cat({CAUSE6, PROGRESS, CALLED6, USER_FAC, UUI}), {}},
        {0x4D, NS_BRI, cat({CAUSE6, CALLED6, USER_FAC, UUI}), {}},
        {0x5A, NS_BRI, cat({CAUSE6, CALLED6}), {}},
        {0x6E, NS_BRI, NOTIF, {}},
        {0x75, NS_BRI, {}, {}},
        {0x79, NS_BRI, cat({CAUSE6, CONGESTION}), {}},
        {0x7B, NS_BRI, cat({CALLED6, SENDING_COMPLETE}), {}},
        {0x7D, NS_BRI, cat({CAUSE6, STATE}), {}},
    };
    round_trips(cases, "");
}

TEST_F(Vn6, SentOnlyMessagesAndElements) {
    new_event('C');
    sending(0x25);
    auto& id = fill(i_call_id, 0, 0x10);
    id.length = 2;
    id.text = text_ab;
    EXPECT_EQ(hex(encoded_now(0x25)), hex(cat({header(0x25), {0x10, 0x02, 'a', 'b'}})));
    EXPECT_EQ(hex(encoded_now(0x26)), hex(cat({header(0x26), {0x10, 0x02, 'a', 'b'}})));

    // FACILITY with the network identification part, and user-to-PCS.
    new_event('C');
    sending(0x62);
    auto& f = fill(i_spf_fac, 0, 0x20);
    f.facility_state = 'A';
    f.facility_code = 25;
    auto& u = fill(i_user_pcs, 6, 0x76);
    u.protocol_discriminator = 0x44;
    u.length = 2;
    static uint8_t two[] = {1, 2};
    u.text = two;
    EXPECT_EQ(hex(encoded_now(0x62)), hex(cat({header(0x62), {0x20, 0x05, 0x00, '*', '2', '5', '#'}, USER_PCS})));

    // REGISTER, and RESTART ACKNOWLEDGE (sent only in VN6) on primary rate.
    new_event('C');
    sending(0x64);
    auto& r = fill(i_spf_fac, 0, 0x20);
    r.facility_state = 'A';
    r.facility_code = 21;
    r.parameter_length = 3;
    r.parameter_text = digits3;
    EXPECT_EQ(hex(encoded_now(0x64)), hex(cat({header(0x64), {0x20, 0x09, 0x00, '*', '2', '1', '*', '1', '2', '3', '#'}})));
    core.itf = NS_PRI;
    new_event('C');
    sending(0x4E);
    fill(i_restart_ind, 0, 0x79).restart_class = 7;
    encoded e = encode(0x4E, 0, 2);
    ASSERT_EQ(e.result, RES_DONE) << error_letters();
    EXPECT_EQ(hex(e.bytes), hex(cat({header(0x4E, true), RESTART_ALL})));
}

TEST_F(Vn6, ReceivedOnlyMessagesDecode) {
    const bytes DISPLAY = {0x28, 0x02, 'o', 'k'};
    struct rcase { uint8_t type; uint8_t itf; bytes body; uint8_t event; };
    const rcase cases[] = {
        {0x2D, NS_BRI, DISPLAY, 'l'},
        {0x2E, NS_BRI, cat({CHAN, DISPLAY}), 'i'},
        {0x21, NS_BRI, cat({CAUSE6, DISPLAY}), 'm'},
        {0x22, NS_BRI, cat({CAUSE6, DISPLAY}), 'j'},
        {0x6A, NS_BRI, DISPLAY, 'y'},
        {0x6C, NS_BRI, {0x20, 0x04, 0x00, '2', '1', '#'}, 'u'},
        {0x72, NS_BRI, cat({CAUSE6, DISPLAY}), 'z'},
        {0x74, NS_BRI, cat({CAUSE6, DISPLAY}), 'v'},
        {0x07, NS_BRI, cat({{0x29, 0x05, 26, 12, 19, 11, 30}, PCS_USER}), 'c'},
        {0x46, NS_PRI, RESTART_ALL, '+'},
    };
    for (const rcase& c : cases) {
        SCOPED_TRACE(int(c.type));
        core.itf = c.itf;
        new_event('d');
        receiving(c.type);
        decoded d = decode(cat({header(c.type, is_restart(c.type)), c.body}));
        EXPECT_EQ(d.errors, is_restart(c.type) ? "J" : "");
        EXPECT_EQ(event_id_ns, c.event);
    }
    EXPECT_EQ(i_pcs_user[0].protocol_discriminator, 0x44);
    EXPECT_EQ(i_pcs_user[0].length, 2);
}

TEST_F(Vn6, MalformedMessagesRecordTheirLetters) {
    auto msg = [](uint8_t type, std::initializer_list<bytes> body) {
        return cat({{0x08, 0x01, CR, type}, cat(body)});
    };
    const bad_case cases[] = {
        {"RESTART ACKNOWLEDGE is never received", NS_PRI, cat({{0x08, 0x02, 0x00, 0x00, 0x4E}, RESTART_ALL}), RES_FAILED, "JM"},
        {"FACILITY is never received", NS_BRI, msg(0x62, {{0x20, 0x04, 0x00, '2', '5', '#'}}), RES_FAILED, "M"},
        {"cause class 3 value 4, unchecked", NS_BRI, msg(0x45, {{0x08, 0x02, 0x80, 0xB4}}), RES_DONE, ""},
        {"speech with teleservice 127", NS_BRI, msg(0x05, {BC3, CHAN, {0x7D, 0x02, 0x91, 0xFF}}), RES_FAILED, "X"},
        {"interpretation 0 admitted", NS_BRI, msg(0x05, {BC3, CHAN, {0x7D, 0x02, 0x81, 0x81}}), RES_DONE, ""},
        {"user-user without text", NS_BRI, msg(0x45, {CAUSE6, {0x7E, 0x01, 0x04}}), RES_DONE, ""},
        {"channel identification of four octets", NS_BRI, msg(0x02, {{0x18, 0x04, 0x89, 0x00, 0x00, 0x00}}), RES_FAILED, "X"},
        {"called subaddress type 0 without identifier 80", NS_BRI, msg(0x05, {BC3, CHAN, {0x71, 0x02, 0x80, 0x51}}), RES_FAILED, "X"},
    };
    received_as_listed(cases);
}

// ---------------------------------------------------------------------------
// Primitives

namespace {

// The record of list row `k` of a written primitive, `n` octets long.
bytes record(const bytes& b, int k, size_t n) {
    EXPECT_NE(b[k], 0) << "row " << k;
    return bytes(b.begin() + b[k], b.begin() + b[k] + long(n));
}

const bytes FF9(9, 0xFF), FF5(5, 0xFF), FF13(13, 0xFF);

} // namespace

// The information indication carries the charging value after a gap of
// 9 bytes in VN3 and 5 in VN6.
TEST(FrenchPrimitives, ChargingValueAfterItsGap) {
    struct vcase { void (*use)(); int row; bytes gap; };
    for (const vcase& v : {vcase{use_vn3, 0, FF9}, vcase{use_vn6, 1, FF5}}) {
        v.use();
        new_event('d');
        receiving(0x7B);
        ASSERT_EQ(decode(cat({header(0x7B), {0x20, 0x07, 0x00, '2', '4', '*', 1, 2, 3}})).errors, "");
        bytes b = put_ssdu('e');
        ASSERT_FALSE(b.empty()) << error_letters();
        // Chain, state T, code 24, the gap, the value least significant first.
        EXPECT_EQ(hex(record(b, v.row, 7 + v.gap.size())), hex(cat({{0, 'T', 24}, v.gap, {1, 2, 3, 0}})));
    }
}

// The registration acknowledged goes up as x with its digits; the same
// body read as the registration request L gives the REGISTER again.
TEST_F(Vn3, RegistrationDigitsBothWays) {
    new_event('d');
    receiving(0x6C);
    const bytes nsf = {0x20, 0x0D, 0x00, '*', '2', '1', '*', '0', '1', '2', '3', '4', '5', '6', '#'};
    ASSERT_EQ(decode(cat({header(0x6C), {0x20, 0x0C, 0x00, '2', '1', '*', '0', '1', '2', '3', '4', '5', '6', '#'}})).errors, "");
    bytes b = put_ssdu('x');
    ASSERT_FALSE(b.empty()) << error_letters();
    // Chain, state A, code 21, the 13-byte gap, count with the 0, digits, 0.
    EXPECT_EQ(hex(record(b, 2, 25)), hex(cat({{0, 'A', 21}, FF13, {8, '0', '1', '2', '3', '4', '5', '6', 0}})));
    decoded g = get_ssdu('L', b);
    ASSERT_EQ(g.result, RES_DONE) << g.errors;
    ASSERT_EQ(i_spf_fac[0].parameter_length, 7);
    sending(0x64);
    EXPECT_EQ(hex(encoded_now(0x64)), hex(cat({header(0x64), nsf})));
}

TEST_F(Vn3, LowLayerCompatibilityInTwoLayers) {
    core.ces = 0;
    new_event('d');
    receiving(0x05);
    ASSERT_EQ(decode(cat({header(0x05), BC3, CHAN, LLC3})).errors, "");
    bytes b = put_ssdu('a');
    ASSERT_FALSE(b.empty()) << error_letters();
    // Chain, capability 8, circuit mode, out-band 0, 64 kbit/s, structure,
    // destination rate, layer 1 protocol, 13 bytes without rate adaption,
    // layers 2 and 3.
    EXPECT_EQ(hex(record(b, 12, 23)), hex(cat({{0, 8, 0, 0, 16, 0, 16, 3}, FF13, {2, 6}})));
    decoded g = get_ssdu('A', b);
    ASSERT_EQ(g.result, RES_DONE) << g.errors;
    EXPECT_EQ(hex(put_ssdu('a')), hex(b));
}
