// State-machine support operations and the stale-expiry check across a
// sequence-number wrap.
#include "ns_core_env.h"

#include "stack/ns/ns_inst.h"

using namespace ns_test;

namespace {

constexpr uint8_t RESUME_RQ = 'I';
constexpr uint8_t INFO_RQ = 'E';

// Access 0 with an established link and call 0 taken in state 0, current.
class NsSupport : public NsCore {
protected:
    void SetUp() override
    {
        NsCore::SetUp();
        configure_ok(record{});
        from_dl(NS_DL_EST_IN, 1, tei_word(66));
        rt->turn();
        from_cc(RESUME_RQ, 0);
        rt->turn();
        rt->clear_trace();
        use_na0();
        p_call = call(0, 0);
        p_nsdl = dlci(0, 1);
        i_call_ref = p_call->call_ref;
        i_call_ref_lgth = 1;
        reset_ie_i(0);
    }
};

TEST_F(NsSupport, ActionToCallControlSendsAndChangesState)
{
    ns_action_to_cc(NS_NO_TIMER, NS_NO_TIMER, 'g', 7);
    EXPECT_EQ(p_call->state, 7);
    for (const ns_timer_slot& s : p_call->slot) EXPECT_FALSE(s.running);
    ns_action_to_dl(NS_NO_TIMER, 3, 0x75, 8);
    EXPECT_EQ(p_call->state, 8);
    EXPECT_TRUE(p_call->slot[0].running);
    ns_action_to_cc(3, NS_NO_TIMER, 'g', 9);
    EXPECT_FALSE(p_call->slot[0].running);
    rt->turn();
    EXPECT_EQ(codes_to(ENT_CC), "gg");
    EXPECT_EQ(to(ENT_CC)[0].conn_id, 0);
    EXPECT_EQ(codes_to(ENT_DL_D), "E");
}

TEST_F(NsSupport, StatusIsNotAnAnswerToStatusAndReportsState6ForASetup)
{
    spdu_id = NS_MSG_STATUS;
    send_state(6, 2, 0);
    spdu_id = NS_MSG_REL_COMP;
    send_state(1, 15, 0);
    rt->turn();
    EXPECT_EQ(codes_to(ENT_DL_D), "");
    // Without a call, answering a SETUP without fatal error: state 6.
    p_call = nullptr;
    spdu_id = NS_MSG_SETUP;
    i_call_ref = 11;
    send_state(6, 0, 0);
    EXPECT_EQ(spdu_id, NS_MSG_SETUP);   // restored
    EXPECT_EQ(nb_status_sent, 1);
    rt->turn();
    auto d = to(ENT_DL_D);
    ASSERT_EQ(d.size(), 1u);
    const std::vector<uint8_t> state6 = {0x14, 0x01, 0x06};
    EXPECT_NE(std::search(d[0].data.begin(), d[0].data.end(), state6.begin(), state6.end()), d[0].data.end());
    EXPECT_EQ(d[0].data[2], 0x85);   // the network's call reference 5 answered with flag 1
}

TEST_F(NsSupport, BadDisconnectCauseIsAdjusted)
{
    struct c { uint8_t letter; uint8_t result; uint8_t value; };
    const c cases[] = {{'Q', RES_DONE, 0}, {'T', RES_DONE, 4}, {'W', RES_DONE, 4}, {'X', RES_FAILED, 0}};
    for (const c& k : cases) {
        SCOPED_TRACE(char(k.letter));
        reset_ie_i(0);
        p_call->work_b[NS_WB_DISC_ERROR] = k.letter;
        EXPECT_EQ(disc_cause_error(), k.result);
        if (k.result != RES_DONE) continue;
        EXPECT_EQ(nb_ie_i(0, 0x08), 1);
        EXPECT_EQ(i_cause[0].cause_class, 6);
        EXPECT_EQ(i_cause[0].cause_value, k.value);
        EXPECT_EQ(i_cause[0].diagnostic_length, 1);
        EXPECT_EQ(i_cause[0].diagnostic_text[0], 0x08);
    }
}

TEST_F(NsSupport, GoToState19KeepsACopyOfRelease)
{
    reset_ie_i(0);
    set_i_cause(1, 0, nullptr);
    go_to_state_19(8);
    EXPECT_EQ(p_call->state, NS_CALL_RELEASE_RQ);
    EXPECT_NE(p_call->saved, nullptr);
    EXPECT_EQ(p_call->work_a[NS_WA_RETRY], 0);
    EXPECT_TRUE(p_call->slot[0].running);
    rt->turn();
    EXPECT_EQ(codes_to(ENT_DL_D), "E");
}

// A slot restarted 256 times between an expiry and its delivery has the
// expiry's sequence number again; the expiry is still stale.
TEST_F(NsSupport, ExpiryIsStaleAcrossASequenceWrap)
{
    static bool wrapped;
    wrapped = false;
    on_csc = [] {
        if (!wrapped && event_id_ns == INFO_RQ && p_call->slot[0].running &&
            !timer_running(p_call->slot[0].cell)) {
            for (int i = 0; i < 256; ++i) ns_start_timer(3);
            wrapped = true;
        }
    };
    ns_start_timer(3);
    p_call = nullptr;
    std::string events;
    for (int i = 0; i < 400 && events.size() < 2; ++i) {
        from_cc(INFO_RQ, 0, {0, 0, 0, 0, 0, 0, 0, 0});
        rt->turn();
        events.clear();
        for (const csc_event& e : csc_seen)
            if (e.from == ENT_TI) events += char(e.event);
    }
    EXPECT_EQ(events, "~3");
}

} // namespace
