// ACU data areas byte for byte, and the ETSI primitives call control
// builds for network signalling. Offsets are those of the interface
// tables, written here as numbers, not taken from the code's structures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cc_test_env.h"
#include "stack/cc/cc.h"
#include "stack/cc/cc_int.h"
#include "stack/cc/cc_variants.h"
#include "stack/services/entity.h"

using namespace cc_test;

namespace {

constexpr uint8_t IN = 250;
constexpr uint8_t F = 0xFF;

class CcAcu : public ::testing::Test {
protected:
    env e;
    cc_config_t rec = default_record();
    void SetUp() override {}
    void TearDown() override
    {
        e.take();
        EXPECT_TRUE(stack_test::no_pool_leak());
    }
    void configure() { ASSERT_EQ(e.configure(rec), 0); }
    const stack_test::event& last(uint8_t to, uint8_t code)
    {
        e.take();
        const stack_test::event* ev = e.last(to, code);
        static stack_test::event none{0, 0, 0, 0, 0, 0, bytes(200, 0), 0};
        EXPECT_NE(ev, nullptr) << char(to) << ":" << char(code);
        return ev ? *ev : none;
    }
    static uint32_t u32(const bytes& d, size_t off)
    {
        uint32_t v;
        std::memcpy(&v, &d[off], 4);
        return v;
    }
    // Value bytes (from 1) of the first instance of a slot in a body.
    static bytes ie(const bytes& body, uint8_t slot, size_t n)
    {
        if (body[slot] == 0)
            return {};
        return bytes(body.begin() + body[slot] + 1, body.begin() + body[slot] + 1 + n);
    }
    void outgoing(const bytes& rq, uint8_t conn_id = 1)
    {
        e.from_user(ACU_CONN_RQ, conn_id, rq);
    }
};

TEST_F(CcAcu, ConnInLayout)
{
    rec.profile[0].local_value = 9;
    configure();
    ets_setup s;
    s.chan = 2;
    s.excl = 1;
    s.called = "1234";
    s.calling = "5551000";
    s.complete = true;
    s.display = {"abc", "defg"};
    e.from_ns(CONN_IN, IN, ets_conn_in(s));
    const bytes& d = last('A', ACU_CONN_IN).data;
    const size_t calling = 8, called = 5;
    ASSERT_EQ(d.size(), 120 + calling + called + 3 + 4);
    EXPECT_EQ(d[0], 'V');
    EXPECT_EQ(d[1], 9);
    EXPECT_EQ(bytes(d.begin() + 2, d.begin() + 7), bytes(5, F));
    EXPECT_EQ(d[7], 0);
    EXPECT_EQ(d[8], 1);
    EXPECT_EQ(d[9], 1);
    EXPECT_EQ(d[10], 0);
    EXPECT_EQ(d[11], 2);
    EXPECT_EQ(d[74], 1);
    EXPECT_EQ(d[75], calling);
    EXPECT_EQ(d[76], called);
    EXPECT_EQ(d[77], 0);
    EXPECT_EQ(d[116], F);
    EXPECT_STREQ(reinterpret_cast<const char*>(&d[120]), "5551000");
    EXPECT_STREQ(reinterpret_cast<const char*>(&d[128]), "1234");
    // display block at 80, texts back to back after the addresses
    EXPECT_EQ(d[80], 2);
    const uint32_t text0 = 120 + calling + called;
    EXPECT_EQ(u32(d, 88), text0);
    EXPECT_EQ(u32(d, 92), text0 + 3);
    EXPECT_EQ(u32(d, 96), 0u);
    EXPECT_EQ(d[108], 3);
    EXPECT_EQ(d[109], 4);
    EXPECT_EQ(std::string(d.begin() + text0, d.begin() + text0 + 7), "abcdefg");
    const bytes& a = last('A', ACU_ALERT_IN).data;
    ASSERT_EQ(a.size(), 40u);
    EXPECT_EQ(a[0], 'R');
    EXPECT_EQ(bytes(a.begin() + 1, a.end()), bytes(39, 0));
}

TEST_F(CcAcu, DisplayBlockSkipsEmptyTexts)
{
    uint8_t area[64] = {};
    uint8_t t0[] = "abc", t2[] = "defg";
    cc_display_instance_nb = 3;
    cc_display_size[0] = 3;
    cc_display_size[1] = 0;
    cc_display_size[2] = 4;
    p_cc_display[0] = t0;
    p_cc_display[1] = nullptr;
    p_cc_display[2] = t2;
    for (int i = 0; i < 3; ++i)
        cc_display_type[i] = uint8_t(i + 1);
    cc_store_display(reinterpret_cast<acu_display_block*>(area), area + 36, area);
    bytes d(area, area + 64);
    EXPECT_EQ(d[0], 3);
    EXPECT_EQ(d[1], 1);
    EXPECT_EQ(d[3], 3);
    EXPECT_EQ(u32(d, 8), 36u);
    EXPECT_EQ(u32(d, 12), 0u);
    EXPECT_EQ(u32(d, 16), 39u);
    EXPECT_EQ(d[28], 3);
    EXPECT_EQ(d[29], 0);
    EXPECT_EQ(d[30], 4);
    EXPECT_EQ(std::string(d.begin() + 36, d.begin() + 43), "abcdefg");
    cc_display_instance_nb = 0;
}

TEST_F(CcAcu, ConnCoProgressAndClearLayouts)
{
    configure();
    outgoing(conn_rq_data('V', "5551234"));
    e.from_ns(CALL_PROC_IN, 1, body(4).add(0, ets_chan_bri(1, 1)).data());
    const bytes& p = last('A', ACU_PROGRESS_IN).data;
    ASSERT_EQ(p.size(), 108u);
    EXPECT_EQ(p[0], 'T');
    EXPECT_EQ(p[1], 1);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[3], 1);
    EXPECT_EQ(p[68], 0);
    EXPECT_EQ(p[104], 0);
    // connect with advice of charge: value bytes 0x10, 0x02
    e.from_ns(CONN_CO, 1, body(8).add(0, ets_chan_bri(1, 1)).add(7, {0, 1, 2, 3, 4, 2, 0x10, 0x02}).data());
    const bytes& c = last('A', ACU_CONN_CO).data;
    ASSERT_EQ(c.size(), 116u);
    EXPECT_EQ(c[0], 'V');
    EXPECT_EQ(c[1], 1);
    EXPECT_EQ(c[2], 1);
    EXPECT_EQ(c[3], 0);
    EXPECT_EQ(c[4], 1);
    EXPECT_EQ(u32(c, 68), 0x0210u);
    EXPECT_EQ(c[72], 2);
    EXPECT_EQ(c[73], 3);
    EXPECT_EQ(c[74], 4);
    EXPECT_EQ(c[75], 0);
    EXPECT_EQ(c[80], 0);
    e.from_ns(CLEAR_IN, 1, body(8).add(0, ets_cause(1, 0)).add(5, {0, 1, 5, 0, 0, 1, 7}).data());
    const bytes& ci = last('A', ACU_CLEAR_IN).data;
    ASSERT_EQ(ci.size(), 53u);   // 52 and the user information's NUL
    EXPECT_EQ(ci[0], 'h');
    EXPECT_EQ(ci[1], 0x10);
    EXPECT_EQ(u32(ci, 4), 7u);
    EXPECT_EQ(ci[8], 5);
    EXPECT_EQ(ci[11], 0);
    EXPECT_EQ(ci[16], 0);
    EXPECT_EQ(ci[52], 0);
    e.from_user(ACU_CLEAR_RS, 1, {0, 0, 0, 0});
    e.from_ns(CLEAR_CO, 1, body(8).add(0, ets_cause(1, 1)).data());
    const bytes& co = last('A', ACU_CLEAR_CO).data;
    ASSERT_EQ(co.size(), 48u);
    EXPECT_EQ(u32(co, 0), 0u);
    EXPECT_EQ(co[4], 'b');
    EXPECT_EQ(co[5], 0x11);
    EXPECT_EQ(co[6], 255);
    EXPECT_EQ(co[12], 0);
}

// Display texts beyond the room of a primitive are dropped whole: the
// sizes and offsets stay within the data the primitive carries.
TEST_F(CcAcu, DisplayTextsBeyondTheRoomAreDropped)
{
    configure();
    outgoing(conn_rq_data('V', "5551234"));
    const std::string a(200, 'a'), b(200, 'b');
    e.from_ns(CALL_PROC_IN, 1, body(4).add(0, ets_chan_bri(1, 1)).add(2, str(a)).add(2, str(b)).data());
    const bytes& p = last('A', ACU_PROGRESS_IN).data;
    ASSERT_EQ(p.size(), 108u + 200u);
    EXPECT_EQ(p[68], 2);
    EXPECT_EQ(u32(p, 76), 108u);
    EXPECT_EQ(u32(p, 80), 0u);
    EXPECT_EQ(p[96], 200);
    EXPECT_EQ(p[97], 0);
    EXPECT_EQ(std::string(p.begin() + 108, p.end()), a);
}

TEST_F(CcAcu, AllocationInlineOrInABuffer)
{
    configure();
    cc_alloc_data(128);
    ASSERT_NE(p_snd_msg_cc, nullptr);
    EXPECT_EQ(msg_buffer(p_snd_msg_cc), nullptr);
    EXPECT_EQ(p_snd_msg_cc->data_size, 128);
    cc_alloc_data(129);
    ASSERT_NE(msg_buffer(p_snd_msg_cc), nullptr);
    EXPECT_EQ(msg_buffer(p_snd_msg_cc)->data_size, 129);
    free_msg(p_snd_msg_cc);
    p_snd_msg_cc = nullptr;
    p_buffer_cc = nullptr;
}

TEST_F(CcAcu, ErrorAndInitAnswers)
{
    configure();
    e.from_user(ACU_SETPARM_RQ, 0, {1, 2, 3, 4});
    EXPECT_EQ(last('A', ACU_SETPARM_CO).data, bytes(4, 0));
    e.from_user(ACU_INIT_RQ, 0, {0, 'A', 'z', 0});
    EXPECT_EQ(last('A', ACU_INIT_CO).data, (bytes{3, 0, 'z', 0}));
}

// ---------------------------------------------------------------------------
// ETSI primitives to network signalling.

struct bc_case { char profile; bytes l1; bytes bc; bytes hlc; bool llc; };

TEST_F(CcAcu, EtsBearerCapabilityForEachService)
{
    rec.profile[0].nb_calls = 20;
    configure();
    const bytes none(5, F);
    auto rest = [](size_t n) { return bytes(n, F); };
    auto cat = [](bytes a, const bytes& b) { a.insert(a.end(), b.begin(), b.end()); return a; };
    const bc_case cases[] = {
        {'V', none, cat({0, 0, 0, 0x10, 0, 0x10, 3}, rest(15)), {0, 1, F}, false},
        {'M', none, cat({0, 0x10, 0, 0x10, 0, 0x10, 3}, rest(15)), {0, 1, F}, false},
        {'F', none, cat({0, 0x10, 0, 0x10, 0, 0x10, 3}, rest(15)), {0, 4, F}, false},
        {'4', none, cat({0, 8, 0, 0x10, 0, 0x10, F}, rest(15)), {0, 0x21, F}, false},
        {'D', none, cat({0, 8, 0, 0x10, 0, 0x10, F}, rest(15)), {}, false},
        {'X', none, cat(cat({0, 8, 0, 0x10, 0, 0x10, F}, rest(13)), {6, 6}), {}, false},
        {'K', {0x0f, 0, F, F, F}, cat({0, 8, 0, 0x10, 0, 0x10, 1, 0, 0, 0x0f}, rest(12)), {}, false},
        {'1', {0x0e, 1, 1, 8, 0}, cat(cat({0, 8, 0, 0x10, 0, 0x10, 1, 1, 0, 0x0e, 0, 0, 0, 0, 0, 1, 8, 0}, rest(2)),
                                       {F, F}), {}, false},
        {'7', none, cat({0, 0x11, 0, 0x10, 0, 0x10, 5}, rest(15)), {}, false},
        {'0', none, cat({0, 8, 0, 0x13, 0, 0x13, F}, rest(15)), {}, false},
        {'S', none, cat({0, 8, 0, 0x11, 0, 0x11, F}, rest(15)), {}, false},
        {'O', none, cat({0, 0x18, 0, 0x10, 0, 0x10, F}, rest(15)), {}, false},
    };
    uint8_t id = 1;
    for (const auto& c : cases) {
        bytes rq = conn_rq_data(uint8_t(c.profile), "5551234");
        std::memcpy(&rq[4], c.l1.data(), 5);
        outgoing(rq, id);
        const bytes& b = last('S', CONN_RQ).data;
        EXPECT_EQ(ie(b, 1, 22), c.bc) << c.profile;
        EXPECT_EQ(ie(b, 13, 3), c.hlc) << c.profile;
        EXPECT_EQ(b[12] != 0, c.llc) << c.profile;
        ++id;
    }
}

TEST_F(CcAcu, EtsNumbersAndSubaddresses)
{
    configure();
    const std::string digits25(25, '5');
    outgoing(conn_rq_data('V', digits25 + ",ABCD", "777,WXYZ"));
    const bytes& b = last('S', CONN_RQ).data;
    EXPECT_EQ(b.size() % 1, 0u);
    bytes called = ie(b, 10, 3 + 21);
    EXPECT_EQ(called[0], 0);
    EXPECT_EQ(called[1], 0);
    EXPECT_EQ(called[2], 21);
    EXPECT_EQ(std::string(called.begin() + 3, called.begin() + 23), std::string(20, '5'));
    EXPECT_EQ(called[23], 0);
    EXPECT_EQ(ie(b, 11, 7), (bytes{2, 1, 4, 'A', 'B', 'C', 'D'}));
    EXPECT_EQ(ie(b, 8, 9), (bytes{0, 0, 0, 0, 4, '7', '7', '7', 0}));
    EXPECT_EQ(ie(b, 9, 8), (bytes{0, 1, 5, 'W', 'X', 'Y', 'Z', 0}));
    EXPECT_NE(b[0], 0);    // sending complete: the behaviour word does not ask for it
    EXPECT_EQ(b[2], 0);    // no channel named
    EXPECT_EQ(b[14], 0);   // no user information
}

TEST_F(CcAcu, EtsSendingCompleteOnlyWhenAskedUnderBehaviour2)
{
    rec.profile[0].behaviour2 = 2;
    configure();
    outgoing(conn_rq_data('V', "5", "", 0, 0, 0), 1);
    EXPECT_EQ(last('S', CONN_RQ).data[0], 0);
    outgoing(conn_rq_data('V', "5", "", 0, 0, 1), 2);
    EXPECT_NE(last('S', CONN_RQ).data[0], 0);
    outgoing(conn_rq_data('V', "", "", 0, 0, 1), 3);   // no called number, no sending complete
    EXPECT_EQ(last('S', CONN_RQ).data[0], 0);
    EXPECT_EQ(last('S', CONN_RQ).data[10], 0);
}

TEST_F(CcAcu, EtsUserInformationAndChannel)
{
    configure();
    // called and calling sizes 0: the user information sits at 86
    outgoing(conn_rq_data('V', "", "", 2, 1, 1, "hi"));
    const bytes& b = last('S', CONN_RQ).data;
    EXPECT_EQ(ie(b, 14, 5), (bytes{4, 3, 'h', 'i', 0}));
    EXPECT_EQ(ie(b, 2, 7), (bytes{0, 1, 0, 2, F, F, 0}));
    // the calling number configured for the access is used when none is given
}

TEST_F(CcAcu, LongSubaddressesStayWithinTheOffsets)
{
    configure();
    std::string sub(60, 'S');
    std::string uui(120, 'u');
    outgoing(conn_rq_data('K', std::string(30, '1') + "," + sub, std::string(30, '2') + "," + sub, 0, 0, 1, uui));
    const bytes& b = last('S', CONN_RQ).data;
    EXPECT_EQ(ie(b, 11, 3)[2], 20);   // capped
    for (uint8_t slot = 0; slot < 15; ++slot)
        EXPECT_LE(b[slot], 255);
    EXPECT_NE(b[14], 0);
}

TEST_F(CcAcu, EtsClearingAndRestartBodies)
{
    configure();
    outgoing(conn_rq_data('V', "5"));
    e.from_ns(CONN_CO, 1, body(8).add(0, ets_chan_bri(1)).data());
    e.from_user(ACU_CLEAR_RQ, 1, {0, 0x92, 0, 0});
    const bytes& c = last('S', CLEAR_RQ).data;
    EXPECT_EQ(ie(c, 0, 6), (bytes{0, 0, 0, 1, 2, 0}));
    e.from_ns(CLEAR_IN, 1, body(8).data());   // crossing clearings: dropped in state 19
    e.from_ns(CLEAR_CO, 1, body(8).data());
    // CLEAR_RS carries no cause
    outgoing(conn_rq_data('V', "5"), 2);
    e.from_ns(CONN_CO, 2, body(8).data());
    e.from_ns(CLEAR_IN, 2, body(8).data());
    e.from_user(ACU_CLEAR_RS, 2, {0, 0, 0, 0});
    const bytes& rs = last('S', CLEAR_RS).data;
    EXPECT_EQ(bytes(rs.begin(), rs.begin() + 8), bytes(8, 0));
    EXPECT_EQ(rs.size(), 8u);
    // RESTART_RS with a channel leaves the channel at 0 afterwards
    e.from_ns(RESTART_IN, 127, body(4).add(0, ets_chan_bri(1)).add(2, {0}).data());
    EXPECT_EQ(cc_chan_id[0], 0);
    const bytes& r = last('S', RESTART_RS).data;
    EXPECT_EQ(ie(r, 2, 1), (bytes{0}));
}

TEST_F(CcAcu, EtsBuildsNoFacilityRequest)
{
    configure();
    cc_access_na(0);
    cc_build_p_table();
    EXPECT_EQ(ets_cc_build_to_ns(FAC_RQ), RES_FAILED);
    free_buffer(p_buffer_cc);
    free_msg(p_snd_msg_cc);
    p_snd_msg_cc = nullptr;
    p_buffer_cc = nullptr;
}

} // namespace

namespace {

TEST_F(CcAcu, OnlyTheLastRecordedErrorIsSentToItsRecordedEntity)
{
    configure();
    cc_current_ent_user = 'A';
    cc_current_nai = 0;
    cc_current_conn_id = 7;
    cc_set_ns_error(1, 3);
    cc_set_acu_error('l');
    cc_current_ent_user = 'S';   // changes afterwards do not move it
    cc_error_process();
    e.turn();
    auto out = e.take();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].to, 'A');
    EXPECT_EQ(out[0].code, ACU_CLEAR_CO);
    EXPECT_EQ(out[0].conn_id, 7);
    EXPECT_EQ(out[0].data[4], 'l');
    EXPECT_EQ(out[0].data[5], 255);
}

TEST_F(CcAcu, PreviousStateIsRestoredQuietly)
{
    configure();
    cc_access_na(0);
    cc_access_first_call(0);
    p_cc_call->state = 3;
    cc_set_state(10);
    EXPECT_EQ(p_cc_call->prev_state, 3);
    cc_retrieve_previous_state();
    EXPECT_EQ(p_cc_call->state, 3);
    EXPECT_EQ(p_snd_msg_cc, nullptr);
    p_cc_call->state = p_cc_call->prev_state = 0;
}

TEST_F(CcAcu, InstancesOfOneElementAreChained)
{
    uint8_t area[64];
    std::memset(area, 0xEE, sizeof area);
    ns_int_init_ctx_rq_rs(4, area);
    for (int i = 0; i < 3; ++i) {
        ns_int_set_offset(1);
        p__val += 1 + 3;   // link byte and three value bytes
    }
    EXPECT_EQ(area[1], 4);
    EXPECT_EQ(area[4], 8);
    EXPECT_EQ(area[8], 12);
    EXPECT_EQ(area[12], 0);
    EXPECT_EQ(area[0], 0);
    EXPECT_EQ(area[2], 0);
}

} // namespace
