// Data-link contexts: link states, hold queues while the link comes up,
// link failure with T309, the re-establishment timer, broadcast copies,
// congestion with suspension and replay, and data that never aborts.
#include "ns_core_env.h"

using namespace ns_test;

namespace {

constexpr uint8_t RESUME_RQ = 'I';

// Message types of the data requests 'S' sent, in order.
std::string types_sent(const std::vector<stack_test::event>& to_dl)
{
    std::string s;
    for (const auto& e : to_dl) {
        if (e.code != NS_DL_DA_RQ) { s += char(e.code); continue; }
        uint8_t l = e.data.size() > 1 ? e.data[1] & 0x0F : 0;
        char b[8];
        std::snprintf(b, sizeof b, "E%02X", e.data.size() > size_t(2 + l) ? e.data[2 + l] : 0);
        s += b;
    }
    return s;
}

TEST_F(NsCore, RequestsWaitForTheLinkAndAreReplayedInOrder)
{
    configure_ok(record{});
    from_cc(RESUME_RQ, 0);
    from_cc(RESUME_RQ, 1);
    rt->turn();
    EXPECT_EQ(codes_to(ENT_DL_D), "A");   // one establish request
    EXPECT_EQ(dlci(0, 1)->state, NS_DL_AWAIT_EST);
    EXPECT_EQ(call(0, 0)->state, NS_CALL_WAIT_DL);
    EXPECT_EQ(call(0, 1)->state, NS_CALL_WAIT_DL);
    EXPECT_TRUE(csc_seen.empty());
    // A second start request for a waiting context is refused.
    from_cc(RESUME_RQ, 0);
    rt->turn();
    EXPECT_EQ(errors_seen, "g");
    rt->clear_trace();
    from_dl(NS_DL_EST_CO, 1, tei_word(80));
    rt->turn();
    ASSERT_EQ(csc_seen.size(), 2u);
    EXPECT_EQ(csc_seen[0].conn_id, 0);
    EXPECT_EQ(csc_seen[0].state, 0);
    EXPECT_EQ(csc_seen[1].conn_id, 1);
    EXPECT_EQ(dlci(0, 1)->state, NS_DL_ESTABLISHED);
    EXPECT_EQ(dlci(0, 1)->tei, 80);
    EXPECT_EQ(dlci(0, 1)->cc_q_head, nullptr);
}

TEST_F(NsCore, HeldMessageGoesOutBeforeTheReplayedRequests)
{
    configure_ok(record{});
    // A call sends STATUS ENQUIRY while the link is released.
    use_na0();
    ASSERT_EQ(allocate_call(NS_KIND_OUT, 1), RES_DONE);
    i_call_ref = p_call->call_ref;
    i_call_ref_lgth = 1;
    reset_ie_i(0);
    ns_snd_da(0x75, 0);
    p_call = nullptr;
    // A request waits too; its state machine sends another one.
    on_csc = [] { reset_ie_i(0); ns_snd_da(0x75, 0); };
    from_cc(RESUME_RQ, 0);
    rt->turn();
    EXPECT_EQ(types_sent(to(ENT_DL_D)), "A");
    rt->clear_trace();
    from_dl(NS_DL_EST_CO, 1, tei_word(80));
    rt->turn();
    EXPECT_EQ(types_sent(to(ENT_DL_D)), "E75E75");
    auto d = to(ENT_DL_D);
    EXPECT_EQ(d[0].data[2], 0x01);   // call reference 2 of the first call
    EXPECT_EQ(d[1].data[2], 0x02);   // call reference 4 of the replayed one
}

TEST_F(NsCore, ReleaseKeepsACopyForRetransmission)
{
    configure_ok(record{});
    from_dl(NS_DL_EST_IN, 1, tei_word(66));
    rt->turn();
    on_csc = [] { if (event_id_ns == RESUME_RQ) { ns_set_state(10); } };
    from_cc(RESUME_RQ, 0);
    rt->turn();
    rt->clear_trace();
    use_na0();
    p_call = call(0, 0);
    i_call_ref = p_call->call_ref;
    i_call_ref_lgth = 1;
    send_release(NS_MSG_RELEASE, 1, 0, 0);
    EXPECT_EQ(p_call->state, NS_CALL_RELEASE_RQ);
    EXPECT_NE(p_call->saved, nullptr);
    EXPECT_TRUE(p_call->slot[0].running);
    EXPECT_EQ(p_call->slot_row[0], 8);   // T308
    ns_snd_da(NS_MSG_RELEASE, 'U');
    EXPECT_NE(p_call->saved, nullptr);
    rt->turn();
    auto d = to(ENT_DL_D);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].data, d[1].data);
    EXPECT_EQ(types_sent(d), "E4DE4D");
    EXPECT_EQ(codes_to(ENT_CC), "c");
    // RELEASE COMPLETE clears the call and its copy.
    use_na0();
    p_call = call(0, 0);
    i_call_ref = p_call->call_ref;
    send_release(NS_MSG_REL_COMP, 1, 0, 0);
    EXPECT_EQ(p_call, nullptr);
    EXPECT_EQ(call(0, 0)->state, NS_CALL_FREE);
    EXPECT_EQ(call(0, 0)->saved, nullptr);
    rt->turn();
}

TEST_F(NsCore, LinkFailureKeepsActiveCallsWithT309AndClearsTheOthers)
{
    record rec;
    rec.a().t309_option = 1;
    configure_ok(rec);
    from_dl(NS_DL_EST_IN, 1, tei_word(66));
    rt->turn();
    on_csc = [] {
        if (event_id_ns == RESUME_RQ) ns_set_state(p_call->conn_id == 0 ? 10 : 3);
    };
    from_cc(RESUME_RQ, 0);
    from_cc(RESUME_RQ, 1);
    rt->turn();
    rt->clear_trace();
    from_dl(NS_DL_REL_IN, 1);
    rt->turn();
    // The call in state 3 is cleared towards call control, cause 9/1.
    auto cc = to(ENT_CC);
    ASSERT_EQ(cc.size(), 1u);
    EXPECT_EQ(cc[0].code, NS_PRIM_CLEAR_CO);
    EXPECT_EQ(cc[0].conn_id, 1);
    const std::vector<uint8_t>& b = cc[0].data;
    ASSERT_TRUE(!b.empty() && b[0] != 0 && b.size() > size_t(b[0] + 5));
    EXPECT_EQ(b[b[0] + 4], 9);   // cause class 9, value 1: the link is lost
    EXPECT_EQ(b[b[0] + 5], 1);
    EXPECT_EQ(call(0, 1)->state, NS_CALL_FREE);
    // The active one keeps running with T309; the link is asked back.
    ns_call* c = call(0, 0);
    EXPECT_EQ(c->state, 10);
    EXPECT_TRUE(c->slot[3].running);
    EXPECT_EQ(c->slot_row[3], 17);
    EXPECT_EQ(codes_to(ENT_DL_D), "A");
    EXPECT_EQ(dlci(0, 1)->state, NS_DL_AWAIT_EST);
    EXPECT_TRUE(dlci(0, 1)->timer[1].running);
    // Back: T309 stops and STATUS (cause 1/15, state 10) is sent.
    rt->clear_trace();
    from_dl(NS_DL_EST_CO, 1, tei_word(66));
    rt->turn();
    EXPECT_FALSE(c->slot[3].running);
    auto d = to(ENT_DL_D);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(types_sent(d), "E7D");
    const std::vector<uint8_t> status_tail = {0x08, 0x02, 0x80, 0x9F, 0x14, 0x01, 0x0A};
    EXPECT_NE(std::search(d[0].data.begin(), d[0].data.end(), status_tail.begin(), status_tail.end()),
              d[0].data.end());
}

TEST_F(NsCore, ReestablishmentTimerAsksAgainWhileCallsRemain)
{
    record rec;
    rec.a().t309_option = 1;
    configure_ok(rec);
    from_dl(NS_DL_EST_IN, 1, tei_word(66));
    rt->turn();
    on_csc = [] { if (event_id_ns == RESUME_RQ) ns_set_state(10); };
    from_cc(RESUME_RQ, 0);
    rt->turn();
    from_dl(NS_DL_REL_IN, 1);
    rt->turn();
    from_dl(NS_DL_REL_IN, 1);   // the attempt failed: released again
    rt->turn();
    EXPECT_EQ(dlci(0, 1)->state, NS_DL_RELEASED);
    rt->clear_trace();
    run_ms(5000);
    EXPECT_EQ(codes_to(ENT_DL_D).substr(0, 1), "A");
    EXPECT_EQ(dlci(0, 1)->state, NS_DL_AWAIT_EST);
    EXPECT_TRUE(dlci(0, 1)->timer[1].running);
}

// A link with no call left is released when the data link reports it
// idle; one that still carries a call stays.
TEST_F(NsCore, IdleLinkIsReleasedOnlyWithoutCalls)
{
    configure_ok(record{});
    from_dl(NS_DL_EST_IN, 1, tei_word(66));
    rt->turn();
    on_csc = [] { if (event_id_ns == RESUME_RQ) ns_set_state(10); };
    from_cc(RESUME_RQ, 0);
    rt->turn();
    rt->clear_trace();
    from_dl(NS_DL_IDLE_CO, 1);
    rt->turn();
    EXPECT_EQ(codes_to(ENT_DL_D), "");
    EXPECT_EQ(dlci(0, 1)->state, NS_DL_ESTABLISHED);
    use_na0();
    p_call = call(0, 0);
    call_clear();
    from_dl(NS_DL_IDLE_CO, 1);
    rt->turn();
    EXPECT_EQ(codes_to(ENT_DL_D), std::string(1, char(NS_DL_REL_RQ)));
    EXPECT_EQ(dlci(0, 1)->state, NS_DL_AWAIT_REL);
}

TEST_F(NsCore, IdleLinkOfPrimaryRateStays)
{
    record rec;
    rec.a().type = NS_PRI;
    rec.a().channel_nb = 30;
    configure_ok(rec);
    from_dl(NS_DL_EST_CO, 1, tei_word(0));   // asked for at the configuration
    rt->turn();
    ASSERT_EQ(dlci(0, 1)->state, NS_DL_ESTABLISHED);
    rt->clear_trace();
    from_dl(NS_DL_IDLE_CO, 1);
    rt->turn();
    EXPECT_EQ(codes_to(ENT_DL_D), "");
    EXPECT_EQ(dlci(0, 1)->state, NS_DL_ESTABLISHED);
}

TEST_F(NsCore, ReleaseConfirmationWithHeldMessagesClearsSilently)
{
    configure_ok(record{});
    from_dl(NS_DL_EST_IN, 1, tei_word(66));
    rt->turn();
    from_cc(RESUME_RQ, 0);
    rt->turn();
    // The link is being released (an idle link) when a request comes.
    dlci(0, 1)->state = NS_DL_AWAIT_REL;
    from_cc(RESUME_RQ, 1);
    rt->turn();
    EXPECT_EQ(call(0, 1)->state, NS_CALL_WAIT_DL);
    rt->clear_trace();
    from_dl(NS_DL_REL_CO, 1);
    rt->turn();
    EXPECT_EQ(call(0, 0)->state, NS_CALL_FREE);
    EXPECT_EQ(call(0, 1)->state, NS_CALL_FREE);
    EXPECT_EQ(codes_to(ENT_CC), "");
    EXPECT_EQ(dlci(0, 1)->state, NS_DL_RELEASED);
}

TEST_F(NsCore, BroadcastSetupReachesBothAccessesOfTheLink)
{
    record rec = shared_link_record();
    configure_ok(rec);
    // SETUP, call reference 5 from the network, speech bearer, B1.
    const std::vector<uint8_t> setup = {0x08, 0x01, 0x05, 0x05, 0x04, 0x03, 0x80, 0x90, 0xA3,
                                      0x18, 0x01, 0x89};
    from_dl(NS_DL_U_DA_IN, 0, setup);
    rt->turn();
    std::vector<uint8_t> nais;
    for (const csc_event& e : csc_seen) {
        EXPECT_EQ(e.spdu, 0x05);
        EXPECT_EQ(e.cr, 11u);
        nais.push_back(e.nai);
    }
    EXPECT_EQ(nais, (std::vector<uint8_t>{0, 1}));
    EXPECT_EQ(errors_seen, "");
}

TEST_F(NsCore, UnknownProtocolDiscriminatorIsReported)
{
    configure_ok(record{});
    from_dl(NS_DL_U_DA_IN, 0, {0x41, 0x01, 0x05, 0x05});
    rt->turn();
    EXPECT_TRUE(csc_seen.empty());
    bool reported = false;
    for (const auto& e : to(ENT_SM))
        if (e.data.size() >= 10 && e.data[1] == 'e' && e.data[8] == 100 && e.data[9] == 0x41)
            reported = true;
    EXPECT_TRUE(reported);
}

TEST_F(NsCore, DataOnALinkThatIsNotUpIsConsumed)
{
    configure_ok(record{});
    dlci(0, 1)->state = NS_DL_AWAIT_EST;
    from_dl(NS_DL_U_DA_IN, 1, {0x08, 0x01, 0x05, 0x05});
    from_dl(NS_DL_DA_IN, 1, {0x08, 0x01, 0x05, 0x05});
    rt->turn();
    EXPECT_TRUE(csc_seen.empty());
    EXPECT_EQ(errors_seen, "");
}

// What the data link could hand up in odd orders never ends the daemon.
TEST_F(NsCore, OddDataLinkEventsAreSurvived)
{
    configure_ok(record{});
    struct odd { uint8_t code, ces, state; std::vector<uint8_t> data; };
    const odd cases[] = {
        {NS_DL_DA_IN, 0, NS_DL_ESTABLISHED, {0x08, 0x01, 0x05, 0x05}},   // I frame data on CES 0
        {NS_DL_EST_IN, 0, NS_DL_ESTABLISHED, {}},
        {NS_DL_EST_CO, 1, NS_DL_AWAIT_REL, {}},                         // confirmation while releasing
        {NS_DL_U_DA_IN, 1, NS_DL_ESTABLISHED, {0x08}},                  // unit data on CES 1
        {NS_DL_DA_IN, 1, NS_DL_ESTABLISHED, {}},                        // no data
        {NS_DL_DA_IN, 1, NS_DL_ESTABLISHED, {0x08, 0x0F}},              // truncated
        {NS_DL_DA_IN, 1, NS_DL_ESTABLISHED, {0x08, 0x01, 0x85, 0x7D}},  // STATUS for no call
        {NS_DL_DA_IN, 9, NS_DL_ESTABLISHED, {0x08}},                    // unknown CES
    };
    for (const odd& c : cases) {
        SCOPED_TRACE(testing::Message() << char(c.code) << " on CES " << int(c.ces));
        dlci(0, 1)->state = c.state;
        from_dl(c.code, c.ces, c.data);
        rt->turn();
    }
    EXPECT_EQ(dlci(0, 1)->state, NS_DL_ESTABLISHED);
}

TEST_F(NsCore, SuspendedLinkFailureIsReplayedWhenCongestionEnds)
{
    configure_ok(record{});
    from_dl(NS_DL_EST_IN, 1, tei_word(66));
    rt->turn();
    on_csc = [] { if (event_id_ns == RESUME_RQ) ns_set_state(3); };
    from_cc(RESUME_RQ, 0);
    from_cc(RESUME_RQ, 1);
    from_cc(RESUME_RQ, 2);
    rt->turn();
    // Congestion: hold messages until the pool is at its low mark.
    std::vector<message*> hoard;
    while (!congestion_busy()) hoard.push_back(alloc_msg());
    rt->clear_trace();
    from_dl(NS_DL_REL_IN, 1);
    rt->turn();
    EXPECT_NE(p_ctx_backup, nullptr);
    EXPECT_EQ(dlci(0, 1)->suspended, 1);
    EXPECT_EQ(call(0, 0)->state, 3);
    EXPECT_EQ(codes_to(ENT_CC), "");
    for (message* m : hoard) free_msg(m);
    ASSERT_FALSE(congestion_busy());
    from_z(CLEAR_BUSY_IN);
    rt->turn();
    EXPECT_EQ(p_ctx_backup, nullptr);
    EXPECT_EQ(dlci(0, 1)->suspended, 0);
    EXPECT_EQ(codes_to(ENT_CC), "ddd");
    for (uint8_t id : {0, 1, 2}) EXPECT_EQ(call(0, id)->state, NS_CALL_FREE);
}

} // namespace
