// Calls and call references, primitives from call control, call timers and
// stale expiries.
#include "ns_core_env.h"

using namespace ns_test;

namespace {

constexpr uint8_t RESUME_RQ = 'I';   // starts a call; its element is optional
constexpr uint8_t INFO_RQ = 'E';

TEST_F(NsCore, OutgoingCallReferencesAreEvenSkipZeroAndThoseInUse)
{
    configure_ok(record{});
    use_na0();
    ASSERT_EQ(allocate_call(NS_KIND_OUT, 0), RES_DONE);
    EXPECT_EQ(p_call->call_ref, 2u);
    EXPECT_EQ(p_call->call_ref_lgth, 1);
    EXPECT_EQ(p_call->state, 0);
    EXPECT_EQ(p_call->work_a[NS_WA_USER_ENTITY], i_entity_origination);
    EXPECT_EQ(p_call->work_a[NS_WA_B_CHANNEL], 255);
    EXPECT_EQ(p_call->work_b[NS_WB_DISC_ERROR], '0');
    EXPECT_EQ(dlci(0, 1)->active_calls, 1);
    // With one call on 4 and the counter at 2, the next is 6.
    p_call->call_ref = 4;
    na(0)->call_ref_counter = 2;
    EXPECT_EQ(allocate_call_ref(), 6u);
    // Wrap: the counter's low byte runs over 0.
    na(0)->call_ref_counter = 252;
    EXPECT_EQ(allocate_call_ref(), 254u);
    EXPECT_EQ(allocate_call_ref(), 2u);
}

TEST_F(NsCore, TakingContexts)
{
    configure_ok(record{});   // 2 outgoing (0, 1), mixed 2, incoming 254..252
    use_na0();
    ASSERT_EQ(allocate_call(NS_KIND_OUT, 2), RES_DONE);   // the mixed one
    EXPECT_EQ(p_call->kind, NS_KIND_MIX);
    EXPECT_EQ(p_call->call_ref_lgth, 1);
    ASSERT_EQ(allocate_call(NS_KIND_OUT, 0), RES_DONE);
    EXPECT_EQ(allocate_call(NS_KIND_OUT, 0), RES_FAILED);  // busy, the mixed one not used
    EXPECT_EQ(p_call, nullptr);
    EXPECT_EQ(error_type, 'h');
    // Incoming: 254, 253, 252, then the mixed pool from its last context.
    call(0, 2)->state = NS_CALL_FREE;
    i_call_ref = 11;
    i_call_ref_lgth = 1;
    std::vector<uint8_t> got;
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(allocate_call(NS_KIND_IN, 0), RES_DONE);
        got.push_back(p_call->conn_id);
        EXPECT_EQ(p_call->call_ref, 11u);
        EXPECT_EQ(p_call->work_a[NS_WA_USER_ENTITY], ENT_CC);
    }
    EXPECT_EQ(got, (std::vector<uint8_t>{254, 253, 252, 2}));
    EXPECT_EQ(allocate_call(NS_KIND_IN, 0), RES_FAILED);
    // Clearing gives the context back and uncounts it on its link.
    const uint8_t before = dlci(0, 1)->active_calls;
    p_call = call(0, 253);
    call_clear();
    EXPECT_EQ(p_call, nullptr);
    EXPECT_EQ(call(0, 253)->state, NS_CALL_FREE);
    EXPECT_EQ(dlci(0, 1)->active_calls, before - 1);
}

struct ref_case { std::vector<uint8_t> octets; uint8_t result; uint32_t internal; std::vector<uint8_t> answer; };

TEST_F(NsCore, CallReferenceOctetsAndInternalValues)
{
    const ref_case cases[] = {
        {{0x01, 0x85}, RES_DONE, 10, {0x01, 0x05}},              // flag 1, value 5
        {{0x01, 0x05}, RES_DONE, 11, {0x01, 0x85}},              // flag 0, value 5
        {{0x02, 0x80, 0x07}, RES_DONE, 0x0700, {0x02, 0x00, 0x07}},
        {{0x02, 0x12, 0x34}, RES_DONE, 0x3425, {0x02, 0x92, 0x34}},
        {{0x21, 0x05}, RES_FAILED, 0, {}},
        {{0x04, 0x01, 0x02, 0x03, 0x04}, RES_DONE, 0x02030403, {0x04, 0x81, 0x02, 0x03, 0x04}},
        {{0x05, 0x01, 0x02, 0x03, 0x04, 0x05}, RES_FAILED, 0, {}},   // longer than four octets
        {{0x00}, RES_DONE, 0, {0x00}},                                // the dummy reference
    };
    uint8_t area[8];
    for (const ref_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "length octet " << int(c.octets[0]));
        std::memcpy(area, c.octets.data(), c.octets.size());
        p_ie = area;
        ASSERT_EQ(i_call_ref_load(c.octets[0] & 0x0F), c.result);
        if (c.result != RES_DONE) continue;
        EXPECT_EQ(i_call_ref, c.internal);
        std::memset(area, 0xEE, sizeof area);
        p_ie = area;
        spdu_call_ref_load(c.octets[0]);
        EXPECT_EQ(std::vector<uint8_t>(area, p_ie), c.answer);
    }
}

TEST_F(NsCore, StartRequestOnAnEstablishedLinkReachesTheStateMachineInState0)
{
    configure_ok(record{});
    from_dl(NS_DL_EST_IN, 1, tei_word(66));
    rt->turn();
    from_cc(RESUME_RQ, 0);
    rt->turn();
    ASSERT_EQ(csc_seen.size(), 1u);
    EXPECT_EQ(csc_seen[0].from, ENT_CC);
    EXPECT_EQ(csc_seen[0].event, RESUME_RQ);
    EXPECT_EQ(csc_seen[0].conn_id, 0);
    EXPECT_EQ(csc_seen[0].state, 0);
    EXPECT_EQ(csc_seen[0].ces, 1);
    EXPECT_EQ(csc_seen[0].cr, 2u);
    EXPECT_EQ(csc_seen[0].cr_lgth, 1);
    EXPECT_EQ(errors_seen, "");
    // A second start request for the taken call is refused ('g').
    from_cc(RESUME_RQ, 0);
    rt->turn();
    EXPECT_EQ(errors_seen, "g");
    auto cc = to(ENT_CC);
    ASSERT_EQ(cc.size(), 1u);
    EXPECT_EQ(cc[0].code, '?');
    EXPECT_EQ(cc[0].data[0], 'g');
}

TEST_F(NsCore, FaultsOfCallControlAreReportedWithTheirLetters)
{
    configure_ok(record{});
    struct fault { uint8_t code, conn_id, nai; char letter; };
    const fault cases[] = {
        {INFO_RQ, 5, 0, 'l'},     // no such connection identifier
        {INFO_RQ, 0, 0, 'k'},     // a free call
        {'x', 0, 0, 'a'},         // not in the primitive table
        {'x', 127, 0, 'a'},
        {INFO_RQ, 0, 9, 'i'},     // unknown access
    };
    for (const fault& f : cases) {
        SCOPED_TRACE(testing::Message() << char(f.code) << " on " << int(f.conn_id));
        rt->clear_trace();
        errors_seen.clear();
        from_cc(f.code, f.conn_id, {0, 0, 0, 0}, f.nai);
        rt->turn();
        EXPECT_EQ(errors_seen, std::string(1, f.letter));
        auto cc = to(ENT_CC);
        ASSERT_EQ(cc.size(), 1u);
        EXPECT_EQ(cc[0].code, '?');
        EXPECT_EQ(cc[0].data[0], uint8_t(f.letter));
        EXPECT_EQ(cc[0].conn_id, f.conn_id);
    }
    EXPECT_TRUE(csc_seen.empty());
}

TEST_F(NsCore, DummyAndGlobalCallReferences)
{
    configure_ok(record{});
    from_cc(INFO_RQ, 127, {0, 0, 0, 0, 0, 0, 0, 0});   // dummy call reference
    from_cc('Y', 127, {0, 0, 4, 0, 0, 7, 0, 0});        // restart response (all interfaces): global
    from_cc('B', 127);                                  // anything else: consumed
    rt->turn();
    ASSERT_EQ(csc_seen.size(), 2u);
    EXPECT_EQ(csc_seen[0].event, INFO_RQ);
    EXPECT_EQ(csc_seen[0].conn_id, 255);
    EXPECT_EQ(csc_seen[0].cr_lgth, 0);
    EXPECT_EQ(csc_seen[1].event, 'Y');
    EXPECT_EQ(csc_seen[1].ces, 1);
    EXPECT_EQ(csc_seen[1].cr, 1u);
    EXPECT_EQ(csc_seen[1].cr_lgth, 1);
    EXPECT_EQ(to(ENT_CC).size(), 0u);
}

TEST_F(NsCore, PrimitiveWithoutCallGoesOutOnConnection127)
{
    configure_ok(record{});
    on_csc = [] {
        reset_ie_i(0);
        set_i_cause(1, 0, nullptr);
        ns_snd_cc(NS_PRIM_CLEAR_CO);
    };
    from_cc(INFO_RQ, 127, {0, 0, 0, 0, 0, 0, 0, 0});
    rt->turn();
    auto cc = to(ENT_CC);
    ASSERT_EQ(cc.size(), 1u);
    EXPECT_EQ(cc[0].code, NS_PRIM_CLEAR_CO);
    EXPECT_EQ(cc[0].conn_id, 127);
    EXPECT_EQ(cc[0].from, ENT_NS);
}

TEST_F(NsCore, StartRequestOnADisabledAccessIsClearedAtOnce)
{
    configure_ok(record{});
    from_z(NA_DISABLE_RQ, {}, 0);
    rt->turn();
    rt->clear_trace();
    from_cc(RESUME_RQ, 1);
    rt->turn();
    auto cc = to(ENT_CC);
    ASSERT_EQ(cc.size(), 1u);
    EXPECT_EQ(cc[0].code, NS_PRIM_CLEAR_CO);
    EXPECT_EQ(cc[0].conn_id, 1);
    // The body carries the cause class 10, value 2 (in its first instance).
    ASSERT_GT(cc[0].data.size(), 8u);
    uint8_t off = cc[0].data[0];
    ASSERT_NE(off, 0);
    std::vector<uint8_t> inst(cc[0].data.begin() + off + 1, cc[0].data.end());
    const std::vector<uint8_t> cause = {10, 2};
    EXPECT_NE(std::search(inst.begin(), inst.end(), cause.begin(), cause.end()), inst.end());
    EXPECT_EQ(call(0, 1)->state, NS_CALL_FREE);
    EXPECT_TRUE(csc_seen.empty());
    EXPECT_EQ(dlci(0, 1)->cc_q_head, nullptr);
}

TEST_F(NsCore, RerouteChangesTheUserEntity)
{
    configure_ok(record{});
    use_na0();
    i_call_ref = 11;
    i_call_ref_lgth = 1;
    ASSERT_EQ(allocate_call(NS_KIND_IN, 0), RES_DONE);
    const uint8_t id = p_call->conn_id;
    // A 16-bit big-endian entity at byte 36, data after it.
    message* m = alloc_msg();
    m->from = ENT_CC;
    m->to = ENT_NS;
    m->nai = 0;
    m->conn_id = id;
    m->code = 'R';
    m->data_offset = 40;
    m->data_size = 0;
    msg_block(m)[36] = 0;
    msg_block(m)[37] = ENT_L4;
    o_send_message(m);
    rt->turn();
    EXPECT_EQ(call(0, id)->work_a[NS_WA_USER_ENTITY], ENT_L4);
    auto a = to(ENT_L4);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].code, NS_PRIM_CONN_IN);
    EXPECT_EQ(a[0].from, ENT_NS);
}

// ---------------------------------------------------------------------------
// Call timers

TEST_F(NsCore, CallTimerExpiresIntoTheStateMachineAndIsReported)
{
    configure_ok(record{});
    from_dl(NS_DL_EST_IN, 1, tei_word(66));
    rt->turn();
    on_csc = [] { if (event_id_ns == RESUME_RQ) ns_start_timer(3); };   // T303, 4 s
    from_cc(RESUME_RQ, 0);
    rt->turn();
    rt->clear_trace();
    run_ms(4000);
    ASSERT_EQ(csc_seen.size(), 2u);
    EXPECT_EQ(csc_seen[1].from, ENT_TI);
    EXPECT_EQ(csc_seen[1].event, '3');
    EXPECT_EQ(csc_seen[1].conn_id, 0);
    EXPECT_EQ(csc_seen[1].cr, 2u);
    EXPECT_EQ(csc_seen[1].ces, 1);
    EXPECT_FALSE(call(0, 0)->slot[0].running);
    // Event report 99 with the timer's code, relayed to 'z'.
    bool reported = false;
    for (const auto& e : to(ENT_SM))
        if (e.code == ERROR_REPORT_IN && e.data.size() >= 10 && e.data[1] == 'e' && e.data[8] == 99 &&
            e.data[9] == '3')
            reported = true;
    EXPECT_TRUE(reported);
}

TEST_F(NsCore, RowsOfOneSlotReplaceEachOtherAndALateExpiryIsStale)
{
    configure_ok(record{});
    from_dl(NS_DL_EST_IN, 1, tei_word(66));
    rt->turn();
    on_csc = [] {
        if (event_id_ns == RESUME_RQ) {
            ns_start_timer(9);    // T310, slot 0
            ns_start_timer(16);   // T322, slot 1
            ns_start_timer(17);   // T309, slot 3
            ns_start_timer(3);    // T303 replaces T310 in slot 0
        }
        // A stop that comes after the expiry was queued.
        if (event_id_ns == INFO_RQ && !timer_running(p_call->slot[0].cell)) ns_stop_timer(3);
    };
    from_cc(RESUME_RQ, 0);
    rt->turn();
    ns_call* c = call(0, 0);
    EXPECT_TRUE(c->slot[0].running);
    EXPECT_EQ(c->slot_row[0], 3);
    EXPECT_TRUE(c->slot[1].running);
    EXPECT_TRUE(c->slot[3].running);
    // Let T303 and T322 (4 s each) come due in the turn whose earlier
    // message stops T303: its expiry is then stale, T322's is not.
    std::string events;
    for (int i = 0; i < 200 && events.size() < 2; ++i) {
        from_cc(INFO_RQ, 0, {0, 0, 0, 0, 0, 0, 0, 0});
        rt->turn();
        events.clear();
        for (const csc_event& e : csc_seen)
            if (e.from == ENT_TI) events += char(e.event);
    }
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, "*~");
    EXPECT_FALSE(c->slot[0].running);
    EXPECT_TRUE(c->slot[3].running);   // T309 runs on
}

TEST_F(NsCore, ExpiryOfAClearedCallIsConsumed)
{
    configure_ok(record{});
    from_dl(NS_DL_EST_IN, 1, tei_word(66));
    rt->turn();
    on_csc = [] {
        if (event_id_ns == RESUME_RQ) ns_start_timer(0);   // 1 s
        if (event_id_ns == INFO_RQ) call_clear();
    };
    from_cc(RESUME_RQ, 0);
    rt->turn();
    rt->turns(1000 / 50 - 3);
    const size_t before = csc_seen.size();
    for (int i = 0; i < 30; ++i) {
        if (call(0, 0)->state != NS_CALL_FREE) from_cc(INFO_RQ, 0, {0, 0, 0, 0, 0, 0, 0, 0});
        rt->turn();
    }
    for (size_t i = before; i < csc_seen.size(); ++i)
        EXPECT_NE(csc_seen[i].from, ENT_TI);
    EXPECT_EQ(call(0, 0)->state, NS_CALL_FREE);
}

} // namespace
