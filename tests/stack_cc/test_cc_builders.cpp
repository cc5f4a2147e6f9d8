// The primitives call control builds for network signalling on the at5,
// au1, bt2, dms, hkt, ni2, ntt, tr6, vn3 and vn6 networks, byte by byte: each case sets the
// builder's inputs, builds one code and compares the whole body (offset
// area, instances on 4-byte boundaries, untouched bytes 255) and header.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cc_test_env.h"
#include "prim_body.h"
#include "stack/cc/cc_int.h"
#include "stack/cc/cc_variants.h"
#include "stack/services/entity.h"

using namespace cc_test;
using want = stack_test::prim_body;

namespace {

constexpr uint8_t F = 0xFF;
constexpr uint8_t CONN = 5;

bytes cat(bytes a, const bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
bytes n_of(size_t n, uint8_t v = F) { return bytes(n, v); }

// The builder's inputs; every case starts from these.
struct inputs {
    uint8_t type = 1;             // 1 basic rate, 2 primary rate
    uint16_t out_behaviour = 0;
    uint8_t service = 'V';
    bytes l1 = n_of(5);
    const char* called = nullptr;
    const char* called_sub = nullptr;
    const char* calling = nullptr;
    const char* calling_sub = nullptr;
    const char* uui = nullptr;
    const char* call_id = nullptr;
    uint8_t complete = 0;
    uint8_t store_chan = 0, excl = 0, chan = 0, from_user = 0;
    uint8_t call_appear = 0;
    uint8_t err_class = 0, err_value = 0, restart = 0;
    uint8_t fac = 0, switchhook = 0, button[3] = {0, 0, 0};
    uint8_t other_conn = CONN;
    uint8_t action = 0;           // network-specific facility action
    uint8_t profile = 0;          // service of the call's profile, 0 none
};

using builder = uint8_t (*)(uint8_t);

struct variant_under_test {
    const char* name;
    builder build;
    const cc_service* const* services;
};

const cc_service* find(const cc_service* const* list, uint8_t letter)
{
    for (; *list; ++list)
        if ((*list)->f[0] == letter)
            return *list;
    return nullptr;
}

class CcBuilders : public ::testing::Test {
public:
    env e;
    cc_na na{};
    cc_call call{};
    cc_profile profile{};
    char called[64], called_sub[64], calling[64], calling_sub[64], uui[200], call_id[16];

    void TearDown() override
    {
        p_cc_na = nullptr;
        p_cc_call = nullptr;
        p_cc_profile = nullptr;
        e.take();
        EXPECT_TRUE(stack_test::no_pool_leak());
    }

    static char* copy(char* dst, const char* s)
    {
        if (!s)
            return nullptr;
        std::strcpy(dst, s);
        return dst;
    }

    void apply(const variant_under_test& v, const inputs& in)
    {
        na = cc_na{};
        na.type = in.type;
        na.out_behaviour = in.out_behaviour;
        call = cc_call{};
        call.conn_id = CONN;
        call.p_service = find(v.services, in.service);
        ASSERT_NE(call.p_service, nullptr) << v.name << " " << char(in.service);
        std::memcpy(call.layer_1_info, in.l1.data(), 5);
        p_cc_na = &na;
        p_cc_call = &call;
        p_rq_address = copy(called, in.called);
        p_rq_subaddress = copy(called_sub, in.called_sub);
        p_calling_address = copy(calling, in.calling);
        p_calling_subaddress = copy(calling_sub, in.calling_sub);
        p_cc_uui = reinterpret_cast<uint8_t*>(copy(uui, in.uui));
        p_call_id = copy(call_id, in.call_id);
        cc_sending_complete = in.complete;
        cc_store_chan_id = in.store_chan;
        cc_chan_excl = in.excl;
        cc_chan_id[0] = in.chan;
        cc_chan_id[1] = 0;
        cc_chan_id_from_user = in.from_user;
        cc_call_appear = in.call_appear;
        cc_error_class = in.err_class;
        cc_error_value = in.err_value;
        cc_restart_indicator = in.restart;
        cc_spf_facility_code = in.fac;
        cc_spf_facility_action = in.action;
        profile = cc_profile{};
        profile.service = in.profile;
        p_cc_profile = in.profile ? &profile : nullptr;
        cc_switchhook = in.switchhook;
        cc_button_type = in.button[0];
        cc_module_nb = in.button[1];
        cc_button_nb = in.button[2];
        cc_current_nai = 3;
        cc_current_conn_id = CONN;
        cc_other_conn_id = in.other_conn;
    }

    // Builds one code; the body and the header's connection identifier.
    bool build(const variant_under_test& v, uint8_t code, bytes& body, uint8_t& conn_id)
    {
        uint8_t r = v.build(code);
        message* m = p_snd_msg_cc;
        p_snd_msg_cc = nullptr;
        if (r != RES_DONE) {
            EXPECT_EQ(r, RES_FAILED);
            if (m && msg_buffer(m) != p_buffer_cc)
                free_buffer(p_buffer_cc);
            free_msg(m);
            p_buffer_cc = nullptr;
            return false;
        }
        p_buffer_cc = nullptr;
        buffer* b = msg_buffer(m);
        EXPECT_NE(b, nullptr);
        EXPECT_EQ(m->code, code);
        EXPECT_EQ(m->from, 'C');
        EXPECT_EQ(m->to, 'S');
        EXPECT_EQ(m->nai, 3);
        EXPECT_EQ(m->sapi, 0);
        EXPECT_EQ(b->link_count, 1);
        EXPECT_EQ(m->frag_size, b->data_size);
        body.assign(buf_data(b), buf_data(b) + b->data_size);
        conn_id = m->conn_id;
        free_msg(m);
        return true;
    }
};

struct build_case {
    const char* name;
    uint8_t code;
    inputs in;
    bytes body;
    uint8_t conn_id = CONN;
    int chan_after = -1;          // cc_chan_id[0] afterwards, -1 unchecked
};

void run(CcBuilders& t, const variant_under_test& v, const std::vector<build_case>& cases);

// Digits and strings as the builders copy them: length with the NUL.
bytes s(const std::string& text) { return str(text); }

const bytes KEY = s("5551234");
const bytes CALLING = s("7000");

// ---------------------------------------------------------------------------

TEST_F(CcBuilders, At5)
{
    const variant_under_test v = {"at5", at5_cc_build_to_ns, AT5_T_CC_SERVICES};
    const bytes chan_bri1x = cat({0, 1, 1}, n_of(34));
    std::vector<build_case> cases = {
        {"voice call with appearance, numbers, complete, channel", CONN_RQ,
         {.called = "5551234", .calling = "7000", .complete = 1, .store_chan = 1, .excl = 1,
          .chan = 1, .call_appear = 3},
         want(12)
             .add(0, {0x00, 0, 0x10, 1, 1, 2, F, F})
             .add(10, {3})
             .add(6, cat({4, 1}, CALLING))
             .add(3, KEY)
             .flag(8)
             .add(1, chan_bri1x)},
        {"x25: the LLC with its layers, no appearance for data", CONN_RQ,
         {.type = 2, .service = 'X', .call_appear = 3},
         want(12)
             .add(0, {0x08, 0x02, 0, 2, 2, 6, 3, 6})
             .add(7, {F, 0x08, 0x02, 0, 4, 0, 0, 2, 6, F, F, 2, 3, 6})},
        {"keypad cut at 37, sending complete asked and not given", CONN_RQ,
         {.out_behaviour = 2, .service = 'D', .called = "1234567890123456789012345678901234567890"},
         want(12)
             .add(0, {0x08, 0, 0x10, 0, F, F, F, F})
             .add(3, s("123456789012345678901234567890123456"))},
        {"CONN_RS, primary rate channel", CONN_RS, {.type = 2, .store_chan = 1, .excl = 1, .chan = 17},
         want(4).add(0, {1, 1, 1, 0, 3, 2, 17, 0})},
        {"CONN_RS, basic rate", CONN_RS, {.store_chan = 1, .chan = 2},
         want(4).add(0, cat({0, 0, 2}, n_of(34)))},
        {"CONN_RS without channel", CONN_RS, {}, want(4)},
        {"CLEAR_RQ", CLEAR_RQ, {.err_class = 1, .err_value = 0}, want(4).add(0, {0, 1, 0, 0})},
        {"CLEAR_RS", CLEAR_RS, {.uui = "x"}, want(4)},
        {"INFO_RQ switchhook only", INFO_RQ, {.called = "12", .complete = 1, .fac = 200, .switchhook = 1},
         want(8).add(2, {1})},
        {"INFO_RQ feature activation", INFO_RQ, {.fac = 201, .button = {3, 4, 5}}, want(8).add(4, {3, 4, 5})},
        {"INFO_RQ digits", INFO_RQ, {.called = "12", .complete = 1}, want(8).flag(0).add(1, s("12"))},
        {"INFO_RQ nothing to say", INFO_RQ, {}, want(8)},
        {"ALERT_RQ with user information", ALERT_RQ, {.uui = "hi", .store_chan = 1, .chan = 1},
         want(4).add(0, cat({0, 0, 1}, n_of(34))).add(2, s("hi"))},
        {"FAC_RQ hold", FAC_RQ, {.fac = 25}, want(4).add(0, {'l'})},
        {"FAC_RQ drop", FAC_RQ, {.fac = 26}, want(4).add(0, {'v'})},
        {"FAC_RQ feature", FAC_RQ, {.fac = 202}, want(4).add(0, {'i'})},
        {"FAC_RQ transfer on the call itself", FAC_RQ, {.fac = 29}, want(4).add(0, {'2'})},
        {"FAC_RQ conference goes out on the other call", FAC_RQ, {.fac = 28, .other_conn = 9},
         want(4).add(3, {CONN}).add(0, {'5'}), 9},
        {"FAC_RQ transfer to the other call", FAC_RQ, {.fac = 29, .other_conn = 8},
         want(4).add(3, {CONN}).add(0, {'2'}), 8},
        {"CALL_PROC_RQ", CALL_PROC_RQ, {.store_chan = 1, .chan = 2}, want(4).add(0, cat({0, 0, 2}, n_of(34)))},
    };
    run(*this, v, cases);
}

TEST_F(CcBuilders, Au1)
{
    const variant_under_test v = {"au1", au1_cc_build_to_ns, AU1_T_CC_SERVICES};
    std::vector<build_case> cases = {
        {"voice call, every number, channel chosen by call control", CONN_RQ,
         {.called = "5551234", .called_sub = "34", .calling = "7000", .calling_sub = "12", .uui = "u",
          .complete = 1, .store_chan = 1, .chan = 1},
         want(12)
             .add(0, cat({0x00, 0, 0x03, F, F}, n_of(8)))
             .add(4, cat({0, 0, 1}, CALLING))
             .add(5, cat({0, 1}, s("12")))
             .add(6, cat({0}, KEY))
             .add(7, cat({0, 0}, s("34")))
             .add(9, {0x01})
             .add(1, {0, 0, 0, 1, F})},
        {"x25 with its LLC, primary rate", CONN_RQ, {.type = 2, .service = 'X', .store_chan = 1, .excl = 1, .chan = 5},
         want(12)
             .add(0, cat({0x08, 0, F, F, F}, n_of(8)))
             .add(8, cat(cat({0, 0x08, 0, F, F, 9}, n_of(18)), {6, F, 6, F}))
             .add(1, {1, 1, 0, 1, 5})},
        {"CONN_RS, basic rate, channel of call control's choice", CONN_RS, {.store_chan = 1, .chan = 2}, want(4)},
        {"CONN_RS, basic rate, channel named by the user", CONN_RS, {.store_chan = 1, .excl = 1, .chan = 2, .from_user = 1},
         want(4).add(0, {0, 1, 0, 2, F})},
        {"CONN_RS, primary rate", CONN_RS, {.type = 2, .store_chan = 1, .chan = 20}, want(4).add(0, {1, 0, 0, 1, 20})},
        {"CLEAR_RQ", CLEAR_RQ, {.err_class = 2, .err_value = 9}, want(4).add(0, {0, 2, 9, 0})},
        {"CLEAR_RS", CLEAR_RS, {}, want(4)},
        {"INFO_RQ without a number", INFO_RQ, {.complete = 1}, want(4).add(0, {0})},
        {"INFO_RQ", INFO_RQ, {.called = "12"}, want(4).add(0, s("12"))},
        {"ALERT_RQ, basic rate, channel of call control's choice", ALERT_RQ, {.store_chan = 1, .chan = 1}, want(4)},
        {"CALL_PROC_RQ, primary rate", CALL_PROC_RQ, {.type = 2, .store_chan = 1, .chan = 3},
         want(4).add(0, {1, 0, 0, 1, 3})},
        {"RESTART_RQ", RESTART_RQ, {}, want(4)},
        {"RESTART_RS carries the channel on basic rate", RESTART_RS, {.store_chan = 1, .chan = 1},
         want(4).add(0, {0, 0, 0, 1, F}).add(2, {0}), CONN, 0},
    };
    run(*this, v, cases);
}

TEST_F(CcBuilders, Bt2)
{
    const variant_under_test v = {"bt2", bt2_cc_build_to_ns, BT2_T_CC_SERVICES};
    const bytes bc_v = cat({0, 0x10, 0x03, F, F}, n_of(8));
    std::vector<build_case> cases = {
        {"voice call, sending complete by behaviour, subaddress cut at 7", CONN_RQ,
         {.called = "5551234", .called_sub = "ABCDEFGHIJ", .calling = "7000", .store_chan = 1, .excl = 1, .chan = 2},
         want(12)
             .add(9, {0x01})
             .add(6, KEY)
             .flag(0)
             .add(7, s("ABCDEF"))
             .add(5, cat({0, 0, 0}, CALLING))
             .add(1, bc_v)
             .add(2, {0, 1, 2, F, F, F})},
        {"sending complete asked and not given", CONN_RQ, {.out_behaviour = 2, .called = "5"},
         want(12).add(9, {0x01}).add(6, s("5")).add(1, bc_v)},
        {"CONN_RS, primary rate", CONN_RS, {.type = 2, .store_chan = 1, .chan = 3}, want(4).add(0, {1, 0, 1, F, 3, 3})},
        {"CLEAR_RQ", CLEAR_RQ, {.err_class = 1, .err_value = 15}, want(4).add(0, {0, 1, 15})},
        {"CLEAR_RS", CLEAR_RS, {}, want(4)},
        {"INFO_RQ", INFO_RQ, {.called = "9", .complete = 1}, want(4).flag(0).add(2, s("9"))},
        {"INFO_RQ without a number", INFO_RQ, {}, want(4)},
        {"ALERT_RQ", ALERT_RQ, {.store_chan = 1, .chan = 1}, want(4).add(0, {0, 0, 1, F, F, F})},
    };
    run(*this, v, cases);
}

TEST_F(CcBuilders, Dms)
{
    const variant_under_test v = {"dms", dms_cc_build_to_ns, DMS_T_CC_SERVICES};
    std::vector<build_case> cases = {
        {"voice call on basic rate: keypad and both subaddresses", CONN_RQ,
         {.called = "5551234", .called_sub = "34", .calling = "7000", .calling_sub = "12", .complete = 1,
          .store_chan = 1, .excl = 1, .chan = 2, .from_user = 1},
         want(16)
             .add(0, {0x10, 0x02})
             .add(2, KEY)
             .add(4, cat({0, 1}, s("12")))
             .add(6, cat({0, 0}, s("34")))
             .add(3, cat({0, 0, 0, 0}, CALLING))
             .add(9, {0, 0x01, F})
             .add(1, {0, F, 1, F, F, 2, F})},
        {"primary rate: called number, no subaddresses", CONN_RQ,
         {.type = 2, .service = 'D', .called = "123456789012345678901234567890", .called_sub = "34",
          .calling_sub = "12", .store_chan = 1, .chan = 7},
         want(16)
             .add(0, {0x08, F})
             .add(5, cat({0, 0}, s("123456789012345678901234")))
             .add(1, {1, 0, 0, 0, F, 1, 7})},
        {"basic rate, channel of call control's choice", CONN_RQ, {.service = 'D', .store_chan = 1, .chan = 1},
         want(16).add(0, {0x08, F})},
        {"CONN_RS", CONN_RS, {.store_chan = 1, .chan = 1}, want(4).add(0, {0, F, 0, F, F, 1, F})},
        {"CLEAR_RQ", CLEAR_RQ, {.err_class = 1, .err_value = 0}, want(4).add(0, {0, 0, 1, 0, 2, '0', 0})},
        {"CLEAR_RS", CLEAR_RS, {}, want(4)},
        {"INFO_RQ without a number", INFO_RQ, {}, want(8).add(0, {0})},
        {"INFO_RQ", INFO_RQ, {.called = "1"}, want(8).add(0, s("1"))},
        {"ALERT_RQ", ALERT_RQ, {.store_chan = 1, .chan = 2}, want(4).add(0, {0, F, 0, F, F, 2, F})},
        {"CALL_PROC_RQ, primary rate", CALL_PROC_RQ, {.type = 2, .store_chan = 1, .chan = 9},
         want(4).add(0, {1, 0, 0, 0, F, 1, 9})},
        {"RESTART_RQ", RESTART_RQ, {}, want(4)},
        {"RESTART_RS: channel, then the indicator", RESTART_RS, {.store_chan = 1, .chan = 2, .restart = 0},
         want(4).add(1, {0, F, 0, F, F, 2, F}).add(0, {0}), CONN, 0},
        {"RESTART_RS of an interface", RESTART_RS, {.chan = 2, .restart = 6}, want(4).add(0, {6}), CONN, 0},
    };
    run(*this, v, cases);
}

TEST_F(CcBuilders, Hkt)
{
    const variant_under_test v = {"hkt", hkt_cc_build_to_ns, HKT_T_CC_SERVICES};
    std::vector<build_case> cases = {
        {"voice call, every number", CONN_RQ,
         {.called = "5551234", .called_sub = "34", .calling = "7000", .calling_sub = "12", .uui = "u",
          .complete = 1, .store_chan = 1, .excl = 1, .chan = 2},
         want(12)
             .add(10, {0x01, F})
             .add(7, KEY)
             .flag(0)
             .add(8, cat({0, 1}, s("34")))
             .add(5, cat({0, 0, 0, 0}, CALLING))
             .add(6, cat({0, F}, s("12")))
             .add(1, cat(cat({0x10, 0x10, 0, 0x03, F, F, F}, n_of(15)), {F, F}))
             .add(2, {0, F, 1, 2, F, F, 0})},
        {"data call, numbers capped", CONN_RQ,
         {.out_behaviour = 2, .service = 'K', .called = "1234567890123456789012345",
          .calling = "1234567890123456789012345"},
         want(12)
             .add(7, s("12345678901234567890"))
             .add(5, cat({0, 0, 0, 0}, s("12345678901234567")))
             .add(1, cat(cat({0x08, 0x10, 0, 0x01, 0, 0, 0x0f}, n_of(15)), {F, F}))},
        {"CONN_RS, primary rate", CONN_RS, {.type = 2, .store_chan = 1, .excl = 1, .chan = 30},
         want(4).add(0, {1, 0, 1, 1, F, 0, 2, 30, 0})},
        {"CLEAR_RQ", CLEAR_RQ, {.err_class = 1, .err_value = 1}, want(4).add(0, {0, 1, 1, 0})},
        {"CLEAR_RS", CLEAR_RS, {}, want(4)},
        {"INFO_RQ without a number", INFO_RQ, {.complete = 1}, want(4).flag(0).add(3, {0})},
        {"INFO_RQ", INFO_RQ, {.called = "42"}, want(4).add(3, s("42"))},
        {"ALERT_RQ", ALERT_RQ, {.store_chan = 1, .chan = 1}, want(4).add(0, {0, F, 0, 1, F, F, 0})},
        {"CALL_PROC_RQ", CALL_PROC_RQ, {}, want(4)},
        {"SUSPEND_RQ", SUSPEND_RQ, {.call_id = "ab"}, want(4).add(0, s("ab"))},
        {"RESUME_RQ cut at 9", RESUME_RQ, {.call_id = "abcdefghijkl"}, want(4).add(0, s("abcdefgh"))},
        {"RESTART_RQ", RESTART_RQ, {}, want(4)},
        {"RESTART_RS", RESTART_RS, {.store_chan = 1, .chan = 2, .restart = 0},
         want(4).add(0, {0, F, 0, 2, F, F, 0}).add(1, {0}), CONN, 0},
    };
    run(*this, v, cases);
}

TEST_F(CcBuilders, Ni2)
{
    const variant_under_test v = {"ni2", ni2_cc_build_to_ns, NI2_T_CC_SERVICES};
    std::vector<build_case> cases = {
        {"voice call on basic rate with its call appearance", CONN_RQ,
         {.called = "5551234", .called_sub = "34", .calling = "7000", .calling_sub = "12", .uui = "u",
          .complete = 1, .store_chan = 1, .excl = 1, .chan = 2, .call_appear = 5},
         want(24)
             .add(0, {0x00, 0, 0x10, F, 0x02, F})
             .add(8, cat({1, 4, 0, 0}, CALLING))
             .add(9, cat({0, 1}, s("12")))
             .add(3, KEY)
             .add(11, cat({0, 0}, s("34")))
             .add(16, {0, 0x01, F})
             .add(1, cat({F, 0, 1, 0, 2}, n_of(34)))
             .add(20, {5, F})},
        {"data call on primary rate: called number, no appearance", CONN_RQ,
         {.type = 2, .service = 'D', .called = "5551234", .store_chan = 1, .chan = 23, .call_appear = 5},
         want(24)
             .add(0, {0x08, 0, 0x10, F, F, F})
             .add(10, cat({0, 0}, KEY))
             .add(1, {0, 1, 0, 0, 1, F, 0, 2, 23, 0})},
        {"calling number cut at 16", CONN_RQ, {.service = 'D', .calling = "12345678901234567890"},
         want(24).add(0, {0x08, 0, 0x10, F, F, F}).add(8, cat({1, 4, 0, 0}, s("123456789012345")))},
        {"CONN_RS", CONN_RS, {.store_chan = 1, .chan = 1}, want(8).add(0, cat({F, 0, 0, 0, 1}, n_of(34)))},
        {"CLEAR_RQ", CLEAR_RQ, {.err_class = 1, .err_value = 0}, want(12).add(0, {0, 0, 1, 0, 0})},
        {"CLEAR_RS", CLEAR_RS, {}, want(8)},
        {"INFO_RQ without a number", INFO_RQ, {}, want(12).add(2, {0})},
        {"INFO_RQ", INFO_RQ, {.called = "77"}, want(12).add(2, s("77"))},
        {"ALERT_RQ", ALERT_RQ, {.store_chan = 1, .chan = 2}, want(4).add(0, cat({F, 0, 0, 0, 2}, n_of(34)))},
        {"CALL_PROC_RQ", CALL_PROC_RQ, {.store_chan = 1, .chan = 2},
         want(12).add(0, cat({F, 0, 0, 0, 2}, n_of(34)))},
        {"RESTART_RQ", RESTART_RQ, {}, want(4)},
        {"RESTART_RS keeps the channel number", RESTART_RS, {.store_chan = 1, .chan = 1, .restart = 0},
         want(4).add(0, cat({F, 0, 0, 0, 1}, n_of(34))).add(1, {0}), CONN, 1},
    };
    run(*this, v, cases);
}

// Value bytes repeated in the four cases below.
const bytes UUI_U = cat({4}, s("u"));          // user-user "u", IA5
bytes with_fill(const bytes& head, size_t fill, const bytes& tail) { return cat(cat(head, n_of(fill)), tail); }

TEST_F(CcBuilders, Ntt)
{
    const variant_under_test v = {"ntt", ntt_cc_build_to_ns, NTT_T_CC_SERVICES};
    const bytes bc_v = with_fill({0, 0, 0x10, 0, 0x10, 0x02}, 15, {});
    const bytes bc_p = with_fill({0x08, 0x02, 0, 0, 0, F, F, F, F}, 10, {0x02, 0x06});
    const bytes bc_d = with_fill({0x08, 0, 0x10, 0, 0x10}, 16, {});
    const bytes chan_b2x = {0, 0, 1, 0, 2, F, F, F, F, 0};
    const bytes chan_b1 = {0, 0, 0, 0, 1, F, F, F, F, 0};
    std::vector<build_case> cases = {
        {"telephony, called number, exclusive B2, complete", CONN_RQ,
         {.called = "0123", .complete = 1, .store_chan = 1, .excl = 1, .chan = 2},
         want(24).add(2, bc_v).add(15, s("0123")).flag(0).add(19, {0, 0x01, F}).add(3, chan_b2x)},
        {"not complete, sending complete suppressed", CONN_RQ,
         {.out_behaviour = 2, .called = "0123"}, want(24).add(2, bc_v).add(15, s("0123")).add(19, {0, 0x01, F})},
        {"not complete, sending complete not suppressed", CONN_RQ,
         {.called = "0123"}, want(24).add(2, bc_v).add(15, s("0123")).flag(0).add(19, {0, 0x01, F})},
        {"packet mode with both numbers, subaddresses and user-user", CONN_RQ,
         {.service = 'P', .called = "12", .called_sub = "34", .calling = "567", .calling_sub = "8", .uui = "u"},
         want(24)
             .add(2, bc_p)
             .add(13, cat({0, 0}, s("567")))
             .add(14, cat({0, 1}, s("8")))
             .add(15, s("12"))
             .flag(0)
             .add(16, cat({0, 0}, s("34")))
             .add(20, UUI_U)},
        {"primary rate: the channel as a number list", CONN_RQ,
         {.type = 2, .service = 'D', .store_chan = 1, .chan = 17},
         want(24).add(2, bc_d).add(3, {1, 0, 0, 0, 1, F, 0, 3, 0, 2, 17, 0})},
        {"packet CONN_RS without a channel names the D channel", CONN_RS, {.uui = "u", .profile = 'P'},
         want(12).add(9, UUI_U).add(0, {0, 0, 0, 1, 0, F, F, F, F, 0})},
        {"packet CONN_RS, primary rate, no channel", CONN_RS, {.type = 2, .excl = 1, .profile = 'P'},
         want(12).add(0, {1, 0, 1, 1, 0, F, F, F, F, 0})},
        {"packet CONN_RS with B1 not stored", CONN_RS, {.chan = 1, .profile = 'P'}, want(12).add(0, chan_b1)},
        {"circuit CONN_RS: no channel even when stored", CONN_RS, {.store_chan = 1, .chan = 1, .profile = 'V'},
         want(12)},
        {"CLEAR_RQ", CLEAR_RQ, {.uui = "u", .err_class = 1, .err_value = 0},
         want(8).add(0, {0, 0, 0, 1, 0, 0}).add(6, UUI_U)},
        {"CLEAR_RS", CLEAR_RS, {.uui = "u"}, want(8).add(5, UUI_U)},
        {"INFO_RQ without digits: empty keypad", INFO_RQ, {}, want(12).add(4, {0})},
        {"INFO_RQ digits, complete", INFO_RQ, {.called = "5", .complete = 1}, want(12).flag(0).add(4, s("5"))},
        {"ALERT_RQ", ALERT_RQ, {.uui = "u", .store_chan = 1, .chan = 1}, want(8).add(0, chan_b1).add(7, UUI_U)},
        {"SUSPEND_RQ", SUSPEND_RQ, {.call_id = "ab"}, want(4)},
        {"RESUME_RQ", RESUME_RQ, {.call_id = "ab"}, want(8)},
        {"USER_INFO_RQ", USER_INFO_RQ, {.uui = "u"}, want(4).add(1, UUI_U)},
        {"CALL_PROC_RQ", CALL_PROC_RQ, {.store_chan = 1, .chan = 1}, want(4).add(0, chan_b1)},
        {"RESTART_RQ", RESTART_RQ, {.store_chan = 1, .chan = 1}, want(0)},
        {"STATUS_ENQ_RQ", 'T', {}, want(0)},
        {"RESTART_RS: all interfaces", RESTART_RS, {.store_chan = 1, .chan = 1, .restart = 0}, want(4).add(2, {7}),
         CONN, 1},
    };
    run(*this, v, cases);
}

TEST_F(CcBuilders, Tr6)
{
    const variant_under_test v = {"tr6", tr6_cc_build_to_ns, TR6_T_CC_SERVICES};
    std::vector<build_case> cases = {
        {"56 kbit/s data with numbers and B1", CONN_RQ,
         {.service = 'K', .called = "12", .calling = "34", .store_chan = 1, .chan = 1},
         want(8)
             .add(4, cat({0, 0}, s("12")))
             .add(3, cat({0, 0}, s("34")))
             .add(5, {7, F, 2, 2, F, F, F, 9})
             .add(0, {0, 0, 1, F})},
        {"telephony, primary rate, exclusive 17", CONN_RQ, {.type = 2, .store_chan = 1, .excl = 1, .chan = 17},
         want(8).add(5, {1, 2, F, F, F, F, F, F}).add(0, {1, 1, 1, 17})},
        {"fax group 3", CONN_RQ, {.service = 'F', .called = "1"},
         want(8).add(4, cat({0, 0}, s("1"))).add(5, {2, 2, F, F, F, F, F, F})},
        {"video", CONN_RQ, {.service = 'O'}, want(8).add(5, {0x10, 3, F, F, F, F, F, F})},
        {"CONN_RS with B2", CONN_RS, {.store_chan = 1, .chan = 2}, want(4).add(1, {0, 0, 2, F})},
        {"CONN_RS no channel", CONN_RS, {.chan = 2}, want(4)},
        {"CLEAR_RQ", CLEAR_RQ, {.err_class = 1, .err_value = 0}, want(4).add(0, {1, 0, 0x0F})},
        {"CLEAR_RS: offset table only", CLEAR_RS, {.uui = "u"}, want(4)},
        {"INFO_RQ", INFO_RQ, {.called = "9", .complete = 1}, want(4).add(2, cat({0, 0}, s("9")))},
        {"INFO_RQ nothing", INFO_RQ, {}, want(4)},
        {"ALERT_RQ", ALERT_RQ, {.store_chan = 1, .chan = 1}, want(4).add(1, {0, 0, 1, F})},
        {"USER_INFO_RQ: no protocol byte", USER_INFO_RQ, {.uui = "abc"}, want(4).add(2, s("abc"))},
        {"USER_INFO_RQ nothing", USER_INFO_RQ, {}, want(4)},
    };
    run(*this, v, cases);
}

TEST_F(CcBuilders, Vn3)
{
    const variant_under_test v = {"vn3", vn3_cc_build_to_ns, VN3_T_CC_SERVICES};
    const bytes chan_b1 = {0, 0, 1, F};
    const bytes fac_t9 = with_fill({'T', 9}, 13, s(""));
    std::vector<build_case> cases = {
        {"telephony: HLC and BC only, no LLC", CONN_RQ, {}, want(16).add(13, {0, 4, 1}).add(1, {0, 0, 3})},
        {"x25 with everything", CONN_RQ,
         {.service = 'X', .called = "12", .called_sub = "3", .calling = "45", .calling_sub = "6", .uui = "u",
          .store_chan = 1, .chan = 1, .fac = 5},
         want(16)
             .add(13, {2, 0, 0x7F})
             .add(2, chan_b1)
             .add(9, cat({0, 0}, s("12")))
             .flag(0)
             .add(10, cat({0}, s("3")))
             .add(7, cat({0, 0, 0, 0}, s("45")))
             .add(8, cat({0}, s("6")))
             .add(1, {8, 0, F})
             .add(14, UUI_U)
             .add(15, with_fill({'A', 5}, 13, s("")))
             .add(12, with_fill({8, 0, 0, 0x10, 0, 0x10, 9}, 13, {6, 6}))},
        {"v110 with the call's rate adaption in the LLC", CONN_RQ,
         {.service = '1', .l1 = {0x0e, 1, 1, 8, 0}},
         want(16)
             .add(13, {2, 0, 0x7F})
             .add(1, {8, 0, F})
             .add(12, {8, 0, 0, 0x10, 0, 0x10, 1, 1, 0, 0x0e, 0, 0, 0, 0, 0, 1, 8, 0, F, F, F, F})},
        {"fax 4, primary rate 5", CONN_RQ, {.type = 2, .service = '4', .store_chan = 1, .chan = 5},
         want(16).add(13, {0, 4, 0x21}).add(2, {1, 0, 1, 5}).add(1, {8, 0, F})},
        {"CONN_RS", CONN_RS, {.uui = "u", .store_chan = 1, .chan = 1}, want(4).add(0, chan_b1).add(3, UUI_U)},
        {"CLEAR_RQ with a facility action", CLEAR_RQ,
         {.called = "12", .called_sub = "3", .uui = "u", .err_class = 1, .err_value = 6, .fac = 9, .action = 'T'},
         want(8)
             .add(0, {1, 6, 0, 0})
             .add(4, UUI_U)
             .add(1, fac_t9)
             .add(5, cat({0, 0}, s("12")))
             .add(6, cat({0}, s("3")))},
        {"CLEAR_RQ plain", CLEAR_RQ, {.called = "12", .err_class = 1, .err_value = 6, .fac = 9},
         want(8).add(0, {1, 6, 0, 0})},
        {"CLEAR_RS", CLEAR_RS, {.uui = "u"}, want(8).add(3, UUI_U)},
        {"INFO_RQ", INFO_RQ, {.called = "12", .complete = 1}, want(8).flag(3).add(5, cat({5, 0}, s("12")))},
        {"INFO_RQ nothing", INFO_RQ, {}, want(8)},
        {"ALERT_RQ", ALERT_RQ, {.uui = "u", .store_chan = 1, .chan = 1}, want(4).add(2, UUI_U)},
        {"SUSPEND_RQ: identity cut at 5", SUSPEND_RQ, {.call_id = "abcdefg"}, want(4).add(2, s("abcd"))},
        {"RESUME_RQ", RESUME_RQ, {.call_id = "ab"}, want(4).add(3, s("ab"))},
        {"SPF_FACILITY_RQ", SPF_FACILITY_RQ, {.fac = 23, .action = 'A'},
         want(4).add(2, with_fill({'A', 23}, 13, s("")))},
        {"SPF_REGISTRATION_RQ", SPF_REGISTRATION_RQ, {.called = "0612", .fac = 24, .action = 'A'},
         want(4).add(2, with_fill({'A', 24}, 13, s("0612")))},
        {"USER_INFO_RQ", USER_INFO_RQ, {.uui = "u"}, want(4).add(1, UUI_U)},
        {"CALL_PROC_RQ", CALL_PROC_RQ, {.store_chan = 1, .chan = 1}, want(4).add(0, chan_b1)},
        {"SETUP_ACK_RQ", SETUP_ACK_RQ, {.store_chan = 1, .chan = 1}, want(4).add(0, chan_b1)},
    };
    run(*this, v, cases);
}

TEST_F(CcBuilders, Vn6)
{
    const variant_under_test v = {"vn6", vn6_cc_build_to_ns, VN6_T_CC_SERVICES};
    const bytes bc_v = with_fill({0, 0, 0, 0x10, 0, 0x10, 3}, 15, {});
    const bytes chan_b2 = {0, 0, 0, 2, F, F, 0};
    const bytes fac_t9 = with_fill({'T', 9}, 9, s(""));
    std::vector<build_case> cases = {
        {"telephony, primary rate, channel 5", CONN_RQ,
         {.type = 2, .called = "12", .store_chan = 1, .chan = 5},
         want(20).add(13, {0, 4, 1}).add(10, cat({0, 0}, s("12"))).flag(0).add(1, bc_v)
             .add(2, {1, 0, 0, 1, 0, 3, 2, 5, 0})},
        {"subaddresses, calling number, user-user, facility", CONN_RQ,
         {.out_behaviour = 2, .called = "1", .called_sub = "45", .calling = "7", .calling_sub = "8", .uui = "u",
          .fac = 7},
         want(20)
             .add(13, {0, 4, 1})
             .add(10, cat({0, 0}, s("1")))
             .add(11, {2, 1, 2, '4', '5'})
             .add(8, cat({0, 0, 0, 0}, s("7")))
             .add(9, cat({0, 1}, s("8")))
             .add(1, bc_v)
             .add(14, UUI_U)
             .add(5, with_fill({'A', 7}, 9, s("")))},
        {"v110 in the bearer capability", CONN_RQ, {.service = '1', .l1 = {0x0e, 1, 1, 8, 0}},
         want(20).add(1, {0, 8, 0, 0x10, 0, 0x10, 1, 1, 0, 0x0e, 0, 0, 0, 0, 0, 1, 8, 0, F, F, F, F})},
        {"CONN_RS", CONN_RS, {.uui = "u", .store_chan = 1, .chan = 2}, want(12).add(0, chan_b2).add(7, UUI_U)},
        {"CLEAR_RQ with a facility action", CLEAR_RQ,
         {.called = "12", .called_sub = "3", .uui = "u", .err_class = 1, .err_value = 6, .fac = 9, .action = 'T'},
         want(12)
             .add(0, {0, 0, 0, 1, 6, 0})
             .add(8, UUI_U)
             .add(1, fac_t9)
             .add(2, cat({0, 0}, s("12")))
             .add(3, {2, 1, 1, '3'})},
        {"CLEAR_RS", CLEAR_RS, {.uui = "u"}, want(12).add(6, UUI_U)},
        {"INFO_RQ", INFO_RQ, {.called = "12", .complete = 1}, want(8).flag(0).add(5, cat({0, 0}, s("12")))},
        {"ALERT_RQ", ALERT_RQ, {.uui = "u", .store_chan = 1, .chan = 2}, want(8).add(0, chan_b2).add(4, UUI_U)},
        {"SUSPEND_RQ: identity cut at 9", SUSPEND_RQ, {.call_id = "abcdefghij"}, want(4).add(0, s("abcdefgh"))},
        {"RESUME_RQ", RESUME_RQ, {.call_id = "ab"}, want(4).add(0, s("ab"))},
        {"SPF_FACILITY_RQ", SPF_FACILITY_RQ, {.fac = 23, .action = 'A'},
         want(8).add(3, with_fill({'A', 23}, 9, s("")))},
        {"SPF_REGISTRATION_RQ", SPF_REGISTRATION_RQ, {.called = "0612", .fac = 24, .action = 'A'},
         want(4).add(2, with_fill({'A', 24}, 9, s("0612")))},
        {"USER_INFO_RQ", USER_INFO_RQ, {.uui = "u"}, want(4).add(2, UUI_U)},
        {"CALL_PROC_RQ", CALL_PROC_RQ, {.store_chan = 1, .chan = 2}, want(4).add(0, chan_b2)},
        {"SETUP_ACK_RQ", SETUP_ACK_RQ, {.store_chan = 1, .chan = 2}, want(4).add(0, chan_b2)},
        {"RESTART_RQ", RESTART_RQ, {}, want(4)},
        {"RESTART_RS clears the channel", RESTART_RS, {.store_chan = 1, .chan = 2, .restart = 6},
         want(4).add(0, chan_b2).add(2, {6}), CONN, 0},
    };
    run(*this, v, cases);
}

void run(CcBuilders& t, const variant_under_test& v, const std::vector<build_case>& cases)
{
    for (const build_case& c : cases) {
        SCOPED_TRACE(std::string(v.name) + ": " + c.name);
        t.apply(v, c.in);
        bytes body;
        uint8_t conn_id = 0;
        ASSERT_TRUE(t.build(v, c.code, body, conn_id));
        EXPECT_EQ(body, c.body);
        EXPECT_EQ(conn_id, c.conn_id);
        if (c.chan_after >= 0) {
            EXPECT_EQ(cc_chan_id[0], c.chan_after);
        }
    }
}

// Which codes each member builds: every other code gives 3 and no message.
TEST_F(CcBuilders, CodesEachMemberBuilds)
{
    struct row { variant_under_test v; std::string codes; };
    const row rows[] = {
        {{"at5", at5_cc_build_to_ns, AT5_T_CC_SERVICES}, "ABCDEGKN"},
        {{"au1", au1_cc_build_to_ns, AU1_T_CC_SERVICES}, "ABCDEGNQY"},
        {{"bt2", bt2_cc_build_to_ns, BT2_T_CC_SERVICES}, "ABCDEG"},
        {{"dms", dms_cc_build_to_ns, DMS_T_CC_SERVICES}, "ABCDEGNQY"},
        {{"hkt", hkt_cc_build_to_ns, HKT_T_CC_SERVICES}, "ABCDEGHINQY"},
        {{"ni2", ni2_cc_build_to_ns, NI2_T_CC_SERVICES}, "ABCDEGNQY"},
        {{"ntt", ntt_cc_build_to_ns, NTT_T_CC_SERVICES}, "ABCDEGHIMNQTY"},
        {{"tr6", tr6_cc_build_to_ns, TR6_T_CC_SERVICES}, "ABCDEGM"},
        {{"vn3", vn3_cc_build_to_ns, VN3_T_CC_SERVICES}, "ABCDEGHIKLMNO"},
        {{"vn6", vn6_cc_build_to_ns, VN6_T_CC_SERVICES}, "ABCDEGHIKLMNOQY"},
    };
    for (const row& r : rows) {
        std::string built;
        for (uint8_t code = 'A'; code <= 'Z'; ++code) {
            inputs in;
            in.fac = 25;
            apply(r.v, in);
            bytes body;
            uint8_t conn_id;
            if (build(r.v, code, body, conn_id))
                built += char(code);
        }
        EXPECT_EQ(built, r.codes) << r.v.name;
    }
}

// A facility code with no service identifier is refused, not sent with an
// undefined value.
TEST_F(CcBuilders, At5FacilityWithoutServiceIdentifierIsRefused)
{
    const variant_under_test v = {"at5", at5_cc_build_to_ns, AT5_T_CC_SERVICES};
    for (uint8_t code : {0, 23, 27, 30, 200, 201}) {
        inputs in;
        in.fac = code;
        apply(v, in);
        bytes body;
        uint8_t conn_id;
        EXPECT_FALSE(build(v, FAC_RQ, body, conn_id)) << int(code);
        EXPECT_EQ(cc_current_conn_id, CONN);
    }
}

} // namespace

namespace {

// An outgoing call on an access of each network reaches network
// signalling through that network's builder.
TEST(CcBuildersThroughTheCore, OutgoingCallUsesTheAccessNetwork)
{
    struct row { const char* name; uint16_t country; uint8_t op; uint8_t area; uint8_t bc_slot; bytes bc; };
    const row rows[] = {
        {"ni2", 1, 20, 24, 0, {0x00, 0, 0x10, F, 0x02, F}},
        {"dms", 1, 8, 16, 0, {0x10, 0x02}},
        {"at5", 1, 6, 12, 0, {0x00, 0, 0x10, 1, 1, 2, F, F}},
        {"au1", 61, 15, 12, 0, cat({0x00, 0, 0x03, F, F}, n_of(8))},
        {"bt2", 44, 5, 12, 1, cat({0, 0x10, 0x03, F, F}, n_of(8))},
        {"hkt", 852, 17, 12, 1, cat(cat({0x10, 0x10, 0, 0x03, F, F, F}, n_of(15)), {F, F})},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        env e;
        ASSERT_EQ(e.configure(default_record(0, r.country, r.op)), 0);
        e.from_user(ACU_CONN_RQ, 1, conn_rq_data('V', "5551234"));
        e.take();
        const stack_test::event* ev = e.last('S', CONN_RQ);
        ASSERT_NE(ev, nullptr);
        const bytes& b = ev->data;
        ASSERT_GT(b.size(), r.area);
        ASSERT_NE(b[r.bc_slot], 0);
        EXPECT_EQ(b[r.bc_slot] % 4, 0);
        EXPECT_EQ(bytes(b.begin() + b[r.bc_slot] + 1, b.begin() + b[r.bc_slot] + 1 + r.bc.size()), r.bc);
        for (uint8_t k = 0; k < r.area; ++k)   // nothing written inside the offset area
            EXPECT_TRUE(b[k] == 0 || b[k] >= r.area) << int(k);
    }
}

} // namespace
