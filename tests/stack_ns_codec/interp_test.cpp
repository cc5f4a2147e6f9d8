// The element-program interpreters on small programs of their own, and the
// guards that keep received data away from the tables' limits.
#include <gtest/gtest.h>

#include <cstring>

#include "codec_env.h"
#include "samples.h"

using namespace codec_test;
using ns_prog::I;

namespace {

using bytes = std::vector<uint8_t>;

// A scratch instance record: fields 0..7 one octet, a text at 8.
struct scratch { uint8_t f[8]; uint8_t* text; };
scratch rec;

void use_scratch() {
    std::memset(&rec, 0xFF, sizeof rec);
    rec.text = nullptr;
    p_ie_inst_area = reinterpret_cast<uint8_t*>(&rec);
    i_ie_offset = 0;
}

uint8_t decode_with(const ns_instr* prog, bytes contents) {
    static uint8_t area[64];
    std::memcpy(area, contents.data(), contents.size());
    p_spdu = area;
    p_ie = area;
    p_ie_end = area + contents.size();
    p_spdu_end = p_ie_end;
    ie_end_found = 0;
    ie_optional_octet = 0;
    direction = NS_DIR_SPDU_DEC;
    return r_exec_spdu_ie(prog);
}

uint8_t out[64];
bytes encode_with(const ns_instr* prog, uint8_t* result) {
    std::memset(out, 0xEE, sizeof out);
    p_spdu = out;
    p_spdu_end = out + sizeof out;
    p_ie = out;
    *p_ie = 0;
    direction = NS_DIR_SPDU_ENC;
    *result = s_exec_spdu_ie(prog);
    return bytes(out, p_ie);
}

class Interp : public ::testing::Test {
protected:
    void SetUp() override {
        use_ets();
        use_scratch();
    }
};

} // namespace

TEST_F(Interp, ConditionNestingLimit) {
    const ns_instr five[] = {
        I(NS_OP_START),
        I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1), I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
        I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1), I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
        I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
        I(NS_OP_RAW, 0, 0xFF, 0, 0), I(NS_OP_NEXT),
        I(NS_OP_ENDIF), I(NS_OP_ENDIF), I(NS_OP_ENDIF), I(NS_OP_ENDIF), I(NS_OP_ENDIF),
        I(NS_OP_END),
    };
    ie_if_flag = 1;
    EXPECT_EQ(decode_with(five, {0x42}), RES_DONE);
    EXPECT_EQ(rec.f[0], 0x42);
    const ns_instr six[] = {
        I(NS_OP_START),
        I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1), I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
        I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1), I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
        I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1), I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
        I(NS_OP_END),
    };
    try {
        decode_with(six, {0x42});
        FAIL() << "no trap";
    } catch (const trapped& t) {
        EXPECT_EQ(t.code, 330);
    }
    const ns_instr lone_else[] = {I(NS_OP_START), I(NS_OP_ELSE), I(NS_OP_END)};
    EXPECT_THROW(decode_with(lone_else, {0}), trapped);
    const ns_instr bad_op[] = {I(NS_OP_START), I(18), I(NS_OP_END)};
    try {
        decode_with(bad_op, {0});
        FAIL() << "no trap";
    } catch (const trapped& t) {
        EXPECT_EQ(t.code, 304);
    }
}

TEST_F(Interp, ElseAndSkippedBranches) {
    // IF field0 = 1 { RAW -> f1 } ELSE { RAW -> f2 }; the IF group is
    // followed inside skipped branches.
    const ns_instr prog[] = {
        I(NS_OP_START), I(NS_OP_RAW, 0, 0xFF, 0, 0), I(NS_OP_NEXT),
        I(NS_OP_IFEQ, 0, 0, 0, 0, 0, 0, 1),
            I(NS_OP_RAW, 0, 0xFF, 0, 1),
            I(NS_OP_IFEQ, 0, 0, 0, 0, 0, 0, 1), I(NS_OP_ELSE), I(NS_OP_ENDIF),
        I(NS_OP_ELSE),
            I(NS_OP_RAW, 0, 0xFF, 0, 2),
        I(NS_OP_ENDIF),
        I(NS_OP_NEXT), I(NS_OP_END),
    };
    EXPECT_EQ(decode_with(prog, {1, 0x33}), RES_DONE);
    EXPECT_EQ(rec.f[1], 0x33);
    EXPECT_EQ(rec.f[2], 0xFF);
    use_scratch();
    EXPECT_EQ(decode_with(prog, {2, 0x44}), RES_DONE);
    EXPECT_EQ(rec.f[1], 0xFF);
    EXPECT_EQ(rec.f[2], 0x44);
}

TEST_F(Interp, OptionalTailReadsAsAbsent) {
    // Octet 3; OPT; octet 4 field and a text: missing, they read as absent.
    const ns_instr prog[] = {
        I(NS_OP_START), I(NS_OP_RAW, 0, 0x7F, 0, 0), I(NS_OP_GRPEND), I(NS_OP_OPT),
        I(NS_OP_RAW, 0, 0x7F, 0, 1), I(NS_OP_GRPEND), I(NS_OP_STRING, 2, 0, 0, 2, 8), I(NS_OP_END),
    };
    rec.f[2] = 9;
    EXPECT_EQ(decode_with(prog, {0x81}), RES_DONE);
    EXPECT_EQ(rec.f[0], 1);
    EXPECT_EQ(rec.f[1], 0xFF);
    EXPECT_EQ(rec.f[2], 0);
    EXPECT_EQ(rec.text, nullptr);
    // Without OPT the same element is refused.
    const ns_instr strict[] = {
        I(NS_OP_START), I(NS_OP_RAW, 0, 0x7F, 0, 0), I(NS_OP_GRPEND), I(NS_OP_RAW, 0, 0x7F, 0, 1), I(NS_OP_END),
    };
    EXPECT_EQ(decode_with(strict, {0x81}), RES_FAILED);
    // A group cut off by the end of the element.
    EXPECT_EQ(decode_with(strict, {0x01}), RES_FAILED);
}

TEST_F(Interp, EncodingAnEmptyExtensionOctet) {
    // Octet 3 (field 0), octet 3a (field 1) in the same group: with field 1
    // absent octet 3 ends the group and 3a is not produced; a later field of
    // the group writes nothing.
    const ns_instr prog[] = {
        I(NS_OP_START), I(NS_OP_RAW, 0, 0x7F, 0, 0), I(NS_OP_GRPNEXT), I(NS_OP_FIELD, 0, 0x7F, 13, 1),
        I(NS_OP_GRPNEXT), I(NS_OP_FIELD, 0, 0x7F, 13, 2), I(NS_OP_GRPEND), I(NS_OP_RAW, 0, 0xFF, 0, 3),
        I(NS_OP_NEXT), I(NS_OP_END),
    };
    rec.f[0] = 0x11;
    rec.f[2] = 2;
    rec.f[3] = 0x55;
    uint8_t r = 0;
    bytes b = encode_with(prog, &r);
    EXPECT_EQ(r, RES_DONE);
    EXPECT_EQ(hex(b), hex({0x91, 0x55}));
    // Both present: 0x11 | more, 0x02 ending it.
    rec.f[1] = 3;
    b = encode_with(prog, &r);
    EXPECT_EQ(hex(b), hex({0x11, 0x03, 0x82, 0x55}));
}

TEST_F(Interp, PrimitiveProgramsRefuseMessageOpcodes) {
    const ns_instr prog[] = {I(NS_OP_START), I(NS_OP_GRPNEXT), I(NS_OP_END)};
    static uint8_t body[16] = {};
    p_ssdu = body;
    p_ssdu_val = body;
    p_ssdu_end = body + sizeof body;
    try {
        r_exec_ssdu_ie(prog);
        FAIL() << "no trap";
    } catch (const trapped& t) {
        EXPECT_EQ(t.code, 310);
    }
    EXPECT_THROW(s_exec_ssdu_ie(prog), trapped);
}

TEST_F(Interp, OccurrencesBeyondTheAreaAreRefusedAsRepetitions) {
    // A catalogue that holds two causes against a list that admits four.
    ns_tab_ie_row cat[ETS_SIZE_TAB_IE];
    std::memcpy(cat, ETS_TAB_IE, sizeof cat);
    for (ns_tab_ie_row& r : cat)
        if (r.key == 0x0008) r.capacity = 2;
    p_tab_ie = cat;
    new_event('d');
    add_call(internal_ref(5, false), 10);
    bytes m = {0x08, 0x01, 0x85, 0x45, 0x08, 0x02, 0x80, 0x90, 0x08, 0x02, 0x80, 0x90, 0x08, 0x02, 0x80, 0x90};
    decoded d;
    ASSERT_NO_THROW(d = decode(m));
    EXPECT_EQ(d.errors, "R");
    EXPECT_EQ(nb_ie_i(0, 0x08), 2);
    // Encoding never writes more instances than the area holds.
    new_event('C');
    core.current = 0;
    for (int i = 0; i < 3; ++i) set_i_cause(1, 0, nullptr);
    EXPECT_EQ(nb_ie_i(0, 0x08), 3);
    encoded e;
    ASSERT_NO_THROW(e = encode(0x45, internal_ref(5, false)));
    EXPECT_EQ(e.result, RES_DONE);
    EXPECT_EQ(e.bytes.size(), 4u + 2 * 4u);
    p_tab_ie = ETS_TAB_IE;
}

TEST_F(Interp, FullStringStoreRefusesTextsOfAMessage) {
    new_event('d');
    add_call(internal_ref(5, false), 10);
    p_ind_buffer = ind_buffer + NS_IND_BUFFER_SIZE - 2;
    decoded d = decode({0x08, 0x01, 0x85, 0x45, 0x08, 0x02, 0x80, 0x90, 0x28, 0x03, 'a', 'b', 'c'});
    EXPECT_EQ(d.errors, "X");
    EXPECT_EQ(nb_ie_i(0, 0x28), 0);
    EXPECT_LE(p_ind_buffer, ind_buffer + NS_IND_BUFFER_SIZE);
}

TEST_F(Interp, RestartIndicatorIdentifierAtTheEnd) {
    // The evaluator's scan for the restart indicator stops at the end.
    new_event('d');
    decoded d = decode({0x08, 0x01, 0x00, 0x46, 0x79});
    EXPECT_EQ(d.errors, "JT");
}

TEST_F(Interp, RegistryAndCauseHelpers) {
    new_event('C');
    EXPECT_EQ(is_ie_i(0, 0x08), 7);
    EXPECT_EQ(nb_ie_i(0, 0x08), 0);
    const uint8_t t303[] = {'3', '0', '3'};
    set_i_cause(6, 6, t303);
    EXPECT_EQ(i_cause[0].diagnostic_length, 3);
    EXPECT_EQ(i_cause[0].diagnostic_text, t303);
    const uint8_t five = 5;
    set_i_cause(1, 0, &five);
    EXPECT_EQ(nb_ie_i(0, 0x08), 2);
    EXPECT_EQ(i_cause[0].diagnostic_length, 1);
    EXPECT_EQ(i_cause[0].diagnostic_text, &diagnostic);
    EXPECT_EQ(diagnostic, 5);
    set_i_state(10);
    set_ie_i(0, 0x18);
    EXPECT_EQ(x_ie_i, 3);
    discard_ie_i(0, 0x14);
    EXPECT_EQ(x_ie_i, 2);
    EXPECT_EQ(tab_ie_i[0].id, 0x08);
    EXPECT_EQ(tab_ie_i[1].id, 0x18);
    roll_back_ie_i(0);
    EXPECT_EQ(x_ie_i, 3);
    EXPECT_EQ(tab_ie_i[1].id, 0x14);
    // On a 1TR6 access the call state is filled but not registered.
    new_event('C');
    core.operator_code = 4;
    set_i_state(3);
    EXPECT_EQ(is_ie_i(0, 0x14), 7);
    EXPECT_EQ(i_call_state[0].call_state_value, 3);
    // The registry refuses a 36th distinct element instead of overrunning.
    new_event('C');
    for (int i = 0; i < 35; ++i) EXPECT_EQ(set_ie_i(1, uint8_t(i)), 1);
    EXPECT_EQ(set_ie_i(1, 200), 0);
    EXPECT_EQ(x_ie_i, 35);
    EXPECT_EQ(tab_ie_i[35].id, 0xFF);
}
