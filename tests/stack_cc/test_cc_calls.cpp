// Calls through entity 'C': screening of incoming calls, offering and the
// automatic answers, digit collection, outgoing calls, channels, clearing,
// refusals by network signalling, restart and management requests.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cc_test_env.h"
#include "stack/cc/cc.h"
#include "stack/cc/cc_int.h"
#include "stack/services/entity.h"

using namespace cc_test;

namespace {

constexpr uint8_t IN = 254;   // conn_id of an incoming call

class CcCalls : public ::testing::Test {
protected:
    env e;
    cc_config_t rec = default_record();
    void TearDown() override
    {
        e.take();
        EXPECT_TRUE(stack_test::no_pool_leak());
    }
    void configure() { ASSERT_EQ(e.configure(rec), 0); }
    cc_na& na() { return *na_of(0); }
    cc_call* call(uint8_t id) { return call_of(0, id); }
    const stack_test::event& last(uint8_t to, uint8_t code)
    {
        e.take();
        const stack_test::event* ev = e.last(to, code);
        static stack_test::event none{0, 0, 0, 0, 0, 0, bytes(200, 0), 0};
        EXPECT_NE(ev, nullptr) << char(to) << ":" << char(code);
        return ev ? *ev : none;
    }
    // ACU_CONN_IN's address strings.
    static std::string calling_of(const bytes& d) { return std::string(reinterpret_cast<const char*>(&d[120])); }
    static std::string called_of(const bytes& d)
    {
        return d[76] ? std::string(reinterpret_cast<const char*>(&d[120 + d[75]])) : std::string();
    }
    // An incoming call without called number: call control collects it.
    void collecting()
    {
        ets_setup s;
        s.has_called = false;
        e.from_ns(CONN_IN, IN, ets_conn_in(s));
        e.take();
    }
    // An outgoing voice call on conn_id 1, connected on channel ch.
    void connected_call(uint8_t ch = 2)
    {
        e.from_user(ACU_CONN_RQ, 1, conn_rq_data('V', "5551234"));
        e.from_ns(CALL_PROC_IN, 1, body(4).add(0, ets_chan_bri(ch)).data());
        e.from_ns(CONN_CO, 1, body(8).data());
        e.take();
        ASSERT_NE(call(1), nullptr);
        ASSERT_EQ(call(1)->state, 10);
    }
};

// ---------------------------------------------------------------------------
// Offering and the incoming behaviour words.

TEST_F(CcCalls, Behaviour26VoiceCallIsOfferedAlertedAndAlerting)
{
    configure();
    ets_setup s;
    s.called = "1";
    e.from_ns(CONN_IN, IN, ets_conn_in(s));
    EXPECT_EQ(e.step(), "A:a A:e S:N S:G");
    const auto& in = last('A', ACU_CONN_IN);
    EXPECT_EQ(in.sapi, 'a');
    EXPECT_EQ(in.conn_id, IN);
    EXPECT_EQ(in.data[0], 'V');
    EXPECT_EQ(called_of(in.data), "1");
    EXPECT_EQ(calling_of(in.data), "5551000");
    EXPECT_EQ(last('A', ACU_ALERT_IN).data[0], 'R');
    ASSERT_NE(call(IN), nullptr);
    EXPECT_EQ(call(IN)->state, 6);
    EXPECT_EQ(call(IN)->b_chan, 1);
    EXPECT_EQ(na().b_chan[0].busy, 1);
}

TEST_F(CcCalls, Behaviour50AnswersDataAndAlertsVoice)
{
    rec.profile[0].in_calls_behaviour = 1;
    configure();
    ets_setup data;
    data.cap = 0x08;
    e.from_ns(CONN_IN, IN, ets_conn_in(data));
    EXPECT_EQ(e.step(), "A:a A:e S:N S:B");
    EXPECT_EQ(last('A', ACU_CONN_IN).data[0], 'D');
    EXPECT_EQ(call(IN)->state, 8);
    ets_setup voice;
    voice.chan = 2;
    e.from_ns(CONN_IN, IN - 1, ets_conn_in(voice));
    EXPECT_EQ(e.step(), "A:a A:e S:N S:G");
    EXPECT_EQ(call(IN - 1)->state, 6);
    // The network connects the answered data call.
    e.from_ns(CONN_CO, IN, body(8).data());
    EXPECT_EQ(e.step(), "A:b");
    EXPECT_EQ(call(IN)->state, 10);
}

TEST_F(CcCalls, DigitsAreCollectedBeforeTheCallIsOffered)
{
    configure();
    ets_setup s;
    s.has_called = false;
    e.from_ns(CONN_IN, IN, ets_conn_in(s));
    EXPECT_EQ(e.step(), "S:O");
    EXPECT_EQ(call(IN)->state, 100);
    e.from_ns(INFO_IN, IN, body(8).add(4, ets_called("12")).data());
    EXPECT_EQ(e.step(), "A:a A:e S:N S:G");
    EXPECT_EQ(called_of(last('A', ACU_CONN_IN).data), "12");
    EXPECT_EQ(calling_of(last('A', ACU_CONN_IN).data), "5551000");
    EXPECT_EQ(call(IN)->state, 6);
}

TEST_F(CcCalls, CollectedNumberKeepsItsFirst32Digits)
{
    configure();
    collecting();
    std::string forty(40, '7');
    e.from_ns(INFO_IN, IN, body(8).add(4, ets_called(forty)).data());
    EXPECT_EQ(called_of(last('A', ACU_CONN_IN).data), std::string(32, '7'));
}

// One collected digit is a called number: the call is offered, and
// further digits are no longer collected.
TEST_F(CcCalls, OneCollectedDigitOffersTheCall)
{
    configure();
    collecting();
    e.from_ns(INFO_IN, IN, body(8).add(4, ets_called("1")).data());
    EXPECT_EQ(e.step(), "A:a A:e S:N S:G");
    EXPECT_EQ(call(IN)->state, 6);
    e.from_ns(INFO_IN, IN, body(8).add(4, ets_called("2")).data());
    EXPECT_EQ(e.step(), "");
    EXPECT_EQ(call(IN)->state, 6);
}

// A local number restricted to a channel takes calls on that channel only.
TEST_F(CcCalls, ChannelRestrictionTakesOnlyItsChannel)
{
    rec.profile[0].chan_restriction = 2;
    configure();
    ets_setup s;
    s.complete = true;
    e.from_ns(CONN_IN, IN, ets_conn_in(s));
    EXPECT_EQ(e.step(), "S:C");
    s.chan = 2;
    e.from_ns(CONN_IN, IN - 1, ets_conn_in(s));
    EXPECT_EQ(e.step().substr(0, 3), "A:a");
    EXPECT_EQ(call(IN - 1)->b_chan, 2);
}

TEST_F(CcCalls, ClearingWhileCollectingTellsTheUserNothing)
{
    configure();
    collecting();
    e.from_ns(CLEAR_IN, IN, body(8).add(0, ets_cause(1, 0)).data());
    EXPECT_EQ(e.step(), "S:D");
    e.from_ns(CLEAR_CO, IN, body(8).data());
    EXPECT_EQ(e.step(), "");
    EXPECT_EQ(call(IN), nullptr);
    EXPECT_EQ(na().b_chan[0].busy, 0);
}

TEST_F(CcCalls, ExclusiveBusyChannelIsRefusedOtherwiseHighestFreeIsTaken)
{
    configure();
    e.from_ns(CONN_IN, IN, ets_conn_in({}));   // takes channel 1
    e.take();
    ets_setup s;
    s.excl = 1;
    e.from_ns(CONN_IN, IN - 1, ets_conn_in(s));
    EXPECT_EQ(e.step(), "S:C");
    const bytes& clear = last('S', CLEAR_RQ).data;
    ASSERT_GE(clear.size(), size_t(clear[0] + 6));
    EXPECT_EQ(clear[clear[0] + 4], 2);    // class 2
    EXPECT_EQ(clear[clear[0] + 5], 12);   // value 12: 0x2C
    EXPECT_EQ(call(IN - 1)->state, 14);
    e.from_ns(CLEAR_CO, IN - 1, body(8).data());
    e.take();
    EXPECT_EQ(call(IN - 1), nullptr);

    s.excl = 0;
    e.from_ns(CONN_IN, IN - 2, ets_conn_in(s));
    EXPECT_EQ(e.step(), "A:a A:e S:N S:G");
    EXPECT_EQ(call(IN - 2)->b_chan, 2);
    // The chosen channel goes into the first answer only.
    const bytes& proc = last('S', CALL_PROC_RQ).data;
    ASSERT_NE(proc[0], 0);
    EXPECT_EQ(proc[proc[0] + 4], 2);
    EXPECT_EQ(last('S', ALERT_RQ).data[0], 0);
}

TEST_F(CcCalls, NoFreeChannelRefusesTheCall)
{
    configure();
    na().b_chan[0].busy = na().b_chan[1].busy = 1;
    e.from_ns(CONN_IN, IN, ets_conn_in({}));
    EXPECT_EQ(e.step(), "S:C");
    const bytes& clear = last('S', CLEAR_RQ).data;
    EXPECT_EQ(clear[clear[0] + 4], 2);
    EXPECT_EQ(clear[clear[0] + 5], 2);
}

// ---------------------------------------------------------------------------
// Screening.

TEST_F(CcCalls, EntryZeroWithoutNumberAcceptsAnyCalledNumber)
{
    configure();
    ets_setup s;
    s.called = "999";
    e.from_ns(CONN_IN, IN, ets_conn_in(s));
    EXPECT_EQ(e.step().substr(0, 3), "A:a");
}

TEST_F(CcCalls, DisabledEntryZeroRefusesWithCause19)
{
    rec.profile[0].priority = 255;
    configure();
    e.from_ns(CONN_IN, IN, ets_conn_in({}));
    EXPECT_EQ(e.step(), "S:C");
    const bytes& clear = last('S', CLEAR_RQ).data;
    EXPECT_EQ(clear[clear[0] + 4], 1);
    EXPECT_EQ(clear[clear[0] + 5], 3);
}

TEST_F(CcCalls, AnEntryThatLacksTheServiceGivesWayToTheNext)
{
    set_str(rec.profile[0].local_nb, CC_NB_LEN, "999");
    add_local(rec.profile[0], 0, "1234", 1, "X", 11);   // number, but neither the service nor its class
    add_local(rec.profile[0], 1, "34", 2, "V", 22);     // both
    configure();
    e.from_ns(CONN_IN, IN, ets_conn_in({}));
    EXPECT_EQ(e.step().substr(0, 3), "A:a");
    EXPECT_EQ(last('A', ACU_CONN_IN).data[1], 22);
    EXPECT_EQ(call(IN)->lnb_idx, 2);
}

TEST_F(CcCalls, ServiceMismatchEverywhereIsReportedAndRefused)
{
    set_str(rec.profile[0].local_nb, CC_NB_LEN, "999");
    add_local(rec.profile[0], 0, "1234", 1, "X");
    configure();
    e.from_ns(CONN_IN, IN, ets_conn_in({}));
    EXPECT_EQ(e.step(), "A:t S:C");
    const auto& rep = last('A', ACU_SETUP_REPORT_IN);
    EXPECT_EQ(rep.sapi, 'A');
    EXPECT_EQ(rep.conn_id, 127);
    EXPECT_EQ(rep.data[0], 'U');
    const bytes& clear = last('S', CLEAR_RQ).data;
    EXPECT_EQ(last('S', CLEAR_RQ).conn_id, IN);
    EXPECT_EQ(clear[clear[0] + 4], 5);
    EXPECT_EQ(clear[clear[0] + 5], 8);
    EXPECT_EQ(call(IN), nullptr);
    // An outgoing call on the context afterwards still records its profile.
    e.from_user(ACU_CONN_RQ, 3, conn_rq_data('D', "42"));
    ASSERT_NE(call(3), nullptr);
    EXPECT_EQ(call(3)->p_profile->id, 'D');
}

TEST_F(CcCalls, SameClassPairIsAcceptedWithItsService)
{
    set_str(rec.profile[0].local_nb, CC_NB_LEN, "999");
    add_local(rec.profile[0], 0, "1234", 1, "XF");   // no V, but F is of class V
    configure();
    e.from_ns(CONN_IN, IN, ets_conn_in({}));
    EXPECT_EQ(last('A', ACU_CONN_IN).data[0], 'F');
}

TEST_F(CcCalls, Force56MatchesDataCallsAgainstK)
{
    rec.profile[0].force56 = 1;
    set_str(rec.profile[0].services, CC_SERV_LEN, "K");
    configure();
    ets_setup s;
    s.cap = 0x08;
    e.from_ns(CONN_IN, IN, ets_conn_in(s));
    EXPECT_EQ(last('A', ACU_CONN_IN).data[0], 'K');
}

TEST_F(CcCalls, CalledSubaddressDropsItsLeadingP)
{
    set_str(rec.profile[0].local_sub_add, CC_SUB_LEN, "123");
    configure();
    ets_setup s;
    s.called_sub = "P123";
    e.from_ns(CONN_IN, IN, ets_conn_in(s));
    EXPECT_EQ(e.step().substr(0, 3), "A:a");
    EXPECT_EQ(called_of(last('A', ACU_CONN_IN).data), "1234,123");
    s.called_sub = "P124";
    e.from_ns(CONN_IN, IN - 1, ets_conn_in(s));
    EXPECT_EQ(e.step(), "S:C");
}

TEST_F(CcCalls, CalledSubaddressKeepsItsFirst20Characters)
{
    configure();
    ets_setup s;
    s.called_sub = "P" + std::string(25, '5');
    e.from_ns(CONN_IN, IN, ets_conn_in(s));
    EXPECT_EQ(called_of(last('A', ACU_CONN_IN).data), "1234," + std::string(20, '5'));
}

TEST_F(CcCalls, FailedCallingLineCheckIgnoresTheCall)
{
    rec.profile[0].cli = 1;
    configure();
    for (uint8_t ind : {0, 2}) {
        ets_setup s;
        s.screening = ind;
        e.from_ns(CONN_IN, IN, ets_conn_in(s));
        EXPECT_EQ(e.step(), "") << int(ind);
    }
    ets_setup ok;
    ok.screening = 3;
    e.from_ns(CONN_IN, IN, ets_conn_in(ok));
    EXPECT_EQ(e.step().substr(0, 3), "A:a");
}

TEST_F(CcCalls, AReportedCallLeavesTheChannelOfAnotherCall)
{
    set_str(rec.profile[0].local_nb, CC_NB_LEN, "999");
    add_local(rec.profile[0], 0, "1234", 1, "X");
    configure();
    connected_call(1);
    ets_setup s;   // names channel 1, which the connected call holds
    e.from_ns(CONN_IN, IN, ets_conn_in(s));
    EXPECT_EQ(e.step(), "A:t S:C");
    EXPECT_EQ(last('A', ACU_SETUP_REPORT_IN).data[11], 1);
    EXPECT_EQ(na().b_chan[0].busy, 1);
    EXPECT_EQ(call(1)->b_chan, 1);
}

TEST_F(CcCalls, AnInlinePrimitiveIsReadLikeOneInABuffer)
{
    configure();
    e.from_user(ACU_CONN_RQ, 1, conn_rq_data('V', "5551234"));
    e.take();
    stack_test::send(ENT_NS, ENT_CC, CALL_PROC_IN, body(4).add(0, ets_chan_bri(2)).data(), 0, 0, 1, false);
    e.turn();
    EXPECT_EQ(e.step(), "A:f");
    EXPECT_EQ(last('A', ACU_PROGRESS_IN).data[3], 2);
}

TEST_F(CcCalls, RerouteHandsTheCallBackToNetworkSignalling)
{
    rec.profile[0].ns_upper_ent = 'X';
    configure();
    e.from_ns(CONN_IN, IN, ets_conn_in({}));
    auto out = e.take();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].to, 'S');
    EXPECT_EQ(out[0].code, 'R');
    EXPECT_EQ(out[0].conn_id, IN);
    EXPECT_EQ(call(IN), nullptr);
}

TEST(CcAddresses, TailComparison)
{
    EXPECT_EQ(strcmp_reverse("", "1"), RES_FAILED);
    EXPECT_EQ(strcmp_reverse("9", "19"), RES_DONE);
    EXPECT_EQ(strcmp_reverse("1234", "5551234"), RES_DONE);
    EXPECT_EQ(strcmp_reverse("1234", "34"), RES_DONE);
    EXPECT_EQ(strcmp_reverse("1234", "1235"), RES_FAILED);
    EXPECT_EQ(strcmp_reverse("1234", "5234"), RES_FAILED);   // the first digit counts too
    EXPECT_EQ(strcmp_reverse("34", "1244"), RES_FAILED);
}

TEST(CcAddresses, SplitAndJoin)
{
    struct c { const char* in; const char* nb; const char* sub; };
    const c cases[] = {{"12a3,45", "123", "45"}, {",45", nullptr, "45"}, {"123,", "123", nullptr},
                       {"1*2#", "1*2#", nullptr}};
    for (const auto& x : cases) {
        char buf[64];
        std::strcpy(buf, x.in);
        char* a = buf;
        char* s = nullptr;
        cc_decode_address(&a, &s);
        if (x.nb)
            EXPECT_STREQ(a, x.nb) << x.in;
        else
            EXPECT_EQ(a, nullptr) << x.in;
        if (x.sub)
            EXPECT_STREQ(s, x.sub) << x.in;
        else
            EXPECT_EQ(s, nullptr) << x.in;
    }
    char out[64];
    cc_build_address("123", "45", out);
    EXPECT_STREQ(out, "123,45");
    cc_build_address(nullptr, "45", out);
    EXPECT_STREQ(out, ",45");
    cc_build_address(std::string(40, '1').c_str(), nullptr, out);
    EXPECT_EQ(std::strlen(out), 32u);
}

// ---------------------------------------------------------------------------
// Outgoing calls and channels.

TEST_F(CcCalls, OutgoingCallFromRequestToRelease)
{
    configure();
    e.from_user(ACU_CONN_RQ, 1, conn_rq_data('V', "5551234"));
    EXPECT_EQ(e.step(), "S:A");
    EXPECT_EQ(call(1)->state, 1);
    e.from_ns(ALERT_IN, 1, body(8).data());
    EXPECT_EQ(e.step(), "A:e");
    EXPECT_EQ(last('A', ACU_ALERT_IN).data[0], 'A');
    EXPECT_EQ(call(1)->state, 1);
    e.from_ns(CALL_PROC_IN, 1, body(4).add(0, ets_chan_bri(2)).data());
    EXPECT_EQ(e.step(), "A:f");
    const bytes& pr = last('A', ACU_PROGRESS_IN).data;
    EXPECT_EQ(pr[0], 'T');
    EXPECT_EQ(pr[1], 1);
    EXPECT_EQ(pr[3], 2);
    EXPECT_EQ(call(1)->state, 3);
    e.from_ns(CONN_CO, 1, body(8).data());
    EXPECT_EQ(e.step(), "A:b");
    EXPECT_EQ(last('A', ACU_CONN_CO).data[4], 2);
    EXPECT_EQ(call(1)->state, 10);
    e.from_user(ACU_CLEAR_RQ, 1, {0, 0, 0, 0});
    EXPECT_EQ(e.step(), "S:C");
    EXPECT_EQ(call(1)->state, 19);
    e.from_ns(CLEAR_CO, 1, body(8).add(0, ets_cause(1, 0)).data());
    EXPECT_EQ(e.step(), "A:d");
    EXPECT_EQ(last('A', ACU_CLEAR_CO).data[4], 'h');
    EXPECT_EQ(last('A', ACU_CLEAR_CO).data[5], 0x10);
    EXPECT_EQ(call(1), nullptr);
    EXPECT_EQ(na().b_chan[1].busy, 0);
}

TEST_F(CcCalls, AChannelMovedByTheNetworkFreesTheOldOne)
{
    configure();
    e.from_user(ACU_CONN_RQ, 1, conn_rq_data('V', "5551234"));
    e.from_ns(CALL_PROC_IN, 1, body(4).add(0, ets_chan_bri(1)).data());
    EXPECT_EQ(na().b_chan[0].busy, 1);
    e.from_ns(CONN_CO, 1, body(8).add(0, ets_chan_bri(2)).data());
    EXPECT_EQ(call(1)->b_chan, 2);
    EXPECT_EQ(na().b_chan[0].busy, 0);
    EXPECT_EQ(na().b_chan[1].busy, 1);
}

TEST_F(CcCalls, ChannelsOutOfRangeOrHeldElsewhereAreNotTaken)
{
    configure();
    e.from_ns(CONN_IN, IN, ets_conn_in({}));   // channel 1 taken by the incoming call
    e.from_user(ACU_CONN_RQ, 1, conn_rq_data('V', "5551234"));
    e.from_ns(CALL_PROC_IN, 1, body(4).add(0, {1, 0, 0, 1, 0, 3, 2, 9, 0}).data());   // "channel 9"
    EXPECT_EQ(call(1)->b_chan, 0);
    e.from_ns(CONN_CO, 1, body(8).add(0, ets_chan_bri(1)).data());
    EXPECT_EQ(call(1)->b_chan, 0);
    EXPECT_EQ(call(IN)->b_chan, 1);
    // A channel the user names outside the table.
    e.from_user(ACU_CONN_RQ, 2, conn_rq_data('V', "5", "", 9));
    e.take();
    EXPECT_EQ(last('A', ACU_CLEAR_CO).data[4], 'l');
}

TEST_F(CcCalls, RequestForABusyChannelEndsWithL)
{
    configure();
    e.from_ns(CONN_IN, IN, ets_conn_in({}));
    e.take();
    e.from_user(ACU_CONN_RQ, 1, conn_rq_data('V', "5", "", 1));
    EXPECT_EQ(e.step(), "A:d");
    EXPECT_EQ(last('A', ACU_CLEAR_CO).data[4], 'l');
    EXPECT_EQ(call(1), nullptr);
}

TEST_F(CcCalls, BusyConnIdIsRefusedWithoutReleasingTheLiveCall)
{
    configure();
    connected_call();
    e.from_user(ACU_CONN_RQ, 1, conn_rq_data('V', "5"));
    EXPECT_EQ(e.step(), "A:?");
    EXPECT_EQ(last('A', ACU_ERR_IN).data[0], 'l');
    EXPECT_EQ(call(1)->state, 10);
}

TEST_F(CcCalls, UnknownProfileIsBadService)
{
    configure();
    e.from_user(ACU_CONN_RQ, 1, conn_rq_data('Z', "5"));
    EXPECT_EQ(e.step(), "A:d");
    EXPECT_EQ(last('A', ACU_CLEAR_CO).data[4], 'S');
}

TEST_F(CcCalls, OverlapSendingDigitsAndTheirEnd)
{
    configure();
    e.from_user(ACU_CONN_RQ, 1, conn_rq_data('V', "5", "", 0, 0, 0));
    e.take();
    e.from_user(ACU_DIGIT_RQ, 1, {0, 0, 0, 0, '6', 0});   // before the network asked: dropped
    EXPECT_EQ(e.step(), "");
    e.from_ns(SETUP_ACK_IN, 1, body(4).data());
    EXPECT_EQ(e.step(), "");
    EXPECT_EQ(call(1)->state, 2);
    e.from_user(ACU_DIGIT_RQ, 1, {1, 0, 0, 0, '6', '7', 0});
    EXPECT_EQ(e.step(), "S:E");
    e.from_ns(CALL_PROC_IN, 1, body(4).add(0, ets_chan_bri(1)).data());
    EXPECT_EQ(e.step(), "A:n");
    EXPECT_EQ(call(1)->state, 3);
}

// The layer-4 module counts the digits without their NUL and leaves the NUL
// beyond the data size: every digit still reaches the network.
TEST_F(CcCalls, OverlapSendingDigitsWithTheirNulBeyondTheData)
{
    configure();
    e.from_user(ACU_CONN_RQ, 1, conn_rq_data('V', "5", "", 0, 0, 0));
    e.take();
    e.from_ns(SETUP_ACK_IN, 1, body(4).data());
    EXPECT_EQ(e.step(), "");
    for (const char* number : {"2000", "12345", "12345678901234567890"}) {
        const size_t n = strlen(number);
        bytes d(4 + n, 0);
        d[0] = d[3] = 0xFF;
        d[1] = uint8_t(n);
        std::memcpy(d.data() + 4, number, n);
        e.from_user(ACU_DIGIT_RQ, 1, d);
        EXPECT_EQ(e.step(), "S:E");
        ASSERT_NE(p_rq_address, nullptr);
        EXPECT_STREQ(p_rq_address, number);
    }
}

// ---------------------------------------------------------------------------
// Clearing.

TEST_F(CcCalls, ClearingByTheNetworkWithoutCause)
{
    configure();
    connected_call();
    e.from_ns(CLEAR_IN, 1, body(8).data());
    EXPECT_EQ(e.step(), "A:c");
    const bytes& ci = last('A', ACU_CLEAR_IN).data;
    EXPECT_EQ(ci[0], 'h');
    EXPECT_EQ(ci[1], 255);
    EXPECT_EQ(call(1)->state, 12);
    e.from_user(ACU_CLEAR_RS, 1, {0, 0, 0, 0});
    EXPECT_EQ(e.step(), "S:D");
    e.from_ns(CLEAR_CO, 1, body(8).data());
    EXPECT_EQ(e.step(), "A:d");
    EXPECT_EQ(last('A', ACU_CLEAR_CO).data[5], 255);
    EXPECT_EQ(call(1), nullptr);
}

TEST_F(CcCalls, UserBusyGivesB)
{
    configure();
    connected_call();
    e.from_ns(CLEAR_IN, 1, body(8).add(0, ets_cause(1, 1)).data());
    EXPECT_EQ(last('A', ACU_CLEAR_IN).data[0], 'b');
    EXPECT_EQ(last('A', ACU_CLEAR_IN).data[1], 0x11);
}

TEST_F(CcCalls, ReleaseWithoutCauseRepeatsTheDisconnectionsCause)
{
    configure();
    connected_call();
    e.from_ns(CLEAR_IN, 1, body(8).add(0, ets_cause(1, 1)).data());
    e.from_user(ACU_CLEAR_RS, 1, {0, 0, 0, 0});
    e.take();
    e.from_ns(CLEAR_CO, 1, body(8).data());
    EXPECT_EQ(last('A', ACU_CLEAR_CO).data[5], 0x11);
    EXPECT_EQ(last('A', ACU_CLEAR_CO).data[4], 'b');
}

// Each bit of the incoming behaviour word adds its answer; with 0x80 the
// user takes the digits, so only the word's own answers go out.
struct behaviour_case { uint16_t word; uint8_t cap; const char* expect; uint8_t state; };
class CcBehaviour : public CcCalls, public ::testing::WithParamInterface<behaviour_case> {};

TEST_P(CcBehaviour, BitsEachAddTheirAnswer)
{
    const behaviour_case& k = GetParam();
    rec.profile[0].in_calls_behaviour = k.word;
    configure();
    ets_setup st;
    st.cap = k.cap;
    st.complete = true;
    e.from_ns(CONN_IN, IN, ets_conn_in(st));
    EXPECT_EQ(e.step(), k.expect);
    ASSERT_NE(call(IN), nullptr);
    EXPECT_EQ(call(IN)->state, k.state);
}

INSTANTIATE_TEST_SUITE_P(Words, CcBehaviour,
                         ::testing::Values(behaviour_case{0x80, 0x00, "A:a", 6}, behaviour_case{0x82, 0x00, "A:a A:e", 6},
                                           behaviour_case{0x84, 0x00, "A:a S:N", 6}, behaviour_case{0x88, 0x00, "A:a", 6},
                                           behaviour_case{0x88, 0x08, "A:a S:G", 6}, behaviour_case{0x90, 0x00, "A:a S:G", 6},
                                           behaviour_case{0x90, 0x08, "A:a", 6}, behaviour_case{0xA0, 0x00, "A:a", 6},
                                           behaviour_case{0xA0, 0x08, "A:a S:B", 8}, behaviour_case{0xC0, 0x00, "A:a S:B", 8},
                                           behaviour_case{0xC0, 0x08, "A:a", 6}));

// The return code of a release by the network follows its cause.
struct release_case { uint8_t cls, value; uint8_t code; };
class CcRelease : public CcCalls, public ::testing::WithParamInterface<release_case> {};

TEST_P(CcRelease, ReturnCodeFollowsTheCause)
{
    const release_case& k = GetParam();
    configure();
    connected_call();
    e.from_ns(CLEAR_CO, 1, body(8).add(0, ets_cause(k.cls, k.value)).data());
    EXPECT_EQ(last('A', ACU_CLEAR_CO).data[4], k.code);
    EXPECT_EQ(last('A', ACU_CLEAR_CO).data[5], uint8_t(k.cls << 4 | k.value));
}

INSTANTIATE_TEST_SUITE_P(Causes, CcRelease,
                         ::testing::Values(release_case{1, 1, 'b'}, release_case{9, 1, 'l'}, release_case{10, 2, 'l'},
                                           release_case{1, 0, 'h'}, release_case{2, 2, 'h'}));

TEST_F(CcCalls, ReleaseFreesTheCallWhateverItsSapi)
{
    configure();
    connected_call(1);
    call(1)->user_sapi = 'x';
    e.from_ns(CLEAR_CO, 1, body(8).data());
    EXPECT_EQ(e.step(), "");
    EXPECT_EQ(call(1), nullptr);
    EXPECT_EQ(na().b_chan[0].busy, 0);
}

// ---------------------------------------------------------------------------
// Refusals by network signalling: error letter -> what the user hears.

struct letter_case { uint16_t letter; uint16_t value; const char* out; uint8_t diag; int state_after; };

TEST_F(CcCalls, ErrorLettersOfNetworkSignalling)
{
    const letter_case cases[] = {
        {'a', 'M', "A:?", 'J', 10},
        {'j', 'M', "A:?", 'J', 10},
        {'b', 0x1C, "A:?", 0x1C, 10},
        {'e', 0x7E, "A:?", 0x7E, 10},
        {'f', 'E', "", 0, 10},
        {'f', 'M', "A:?", 'J', 10},
        {'g', 0, "A:d", 0, -1},
        {'k', 0, "A:d", 0, -1},
        {'m', 0, "A:?", 'J', 10},
        {'x', 5, "A:?", 5, 10},
    };
    configure();
    for (const auto& c : cases) {
        connected_call();
        e.from_user(ACU_USER_INFO_RQ, 1, {0, 0, 0, 0});
        e.take();
        e.ns_error(1, c.letter, c.value);
        EXPECT_EQ(e.step(), c.out) << char(c.letter);
        if (std::string(c.out) == "A:?") {
            const bytes& d = last('A', ACU_ERR_IN).data;
            EXPECT_EQ(d[0], c.letter == 'm' ? 'c' : c.letter) << char(c.letter);
            EXPECT_EQ(d[1], c.diag) << char(c.letter);
        } else if (std::string(c.out) == "A:d") {
            EXPECT_EQ(last('A', ACU_CLEAR_CO).data[4], 'l');
        }
        if (c.state_after < 0) {
            EXPECT_EQ(call(1), nullptr) << char(c.letter);
        } else {
            ASSERT_NE(call(1), nullptr) << char(c.letter);
            EXPECT_EQ(call(1)->state, c.state_after) << char(c.letter);
            p_cc_na = &na();
            p_cc_call = call(1);
            cc_call_clear();
        }
        e.take();
    }
}

TEST_F(CcCalls, RefusedSetUpFallsBackToNoStateAndIsReleased)
{
    configure();
    e.from_user(ACU_CONN_RQ, 1, conn_rq_data('V', "5"));
    e.take();
    e.ns_error(1, 'a', 'A');
    EXPECT_EQ(e.step(), "A:? A:d");
    EXPECT_EQ(last('A', ACU_CLEAR_CO).data[4], 'I');
    EXPECT_EQ(call(1), nullptr);
    e.from_user(ACU_CONN_RQ, 2, conn_rq_data('V', "5"));
    e.take();
    e.ns_error(2, 'm', 0);
    EXPECT_EQ(e.step(), "A:d");
    EXPECT_EQ(last('A', ACU_CLEAR_CO).data[4], 'c');
    EXPECT_EQ(call(2), nullptr);
}

// ---------------------------------------------------------------------------
// Active calls: suspension, resumption, user information, facilities.

TEST_F(CcCalls, SuspensionRefusedThenAccepted)
{
    configure();
    connected_call();
    e.from_user(ACU_SUSPEND_RQ, 1, {0, 0, 'i', 'd', 0});
    EXPECT_EQ(e.step(), "S:H");
    EXPECT_EQ(call(1)->state, 15);
    e.from_ns(SUSPEND_CO, 1, body(4).add(0, ets_cause(6, 4)).data());
    EXPECT_EQ(e.step(), "A:k");
    const bytes& k = last('A', ACU_SUSPEND_CO).data;
    ASSERT_EQ(k.size(), 44u);
    EXPECT_EQ(k[0], 3);
    EXPECT_EQ(k[1], 0x64);
    EXPECT_EQ(call(1)->state, 10);
    e.from_user(ACU_SUSPEND_RQ, 1, {0, 0, 'i', 'd', 0});
    e.from_ns(SUSPEND_CO, 1, body(4).data());
    EXPECT_EQ(last('A', ACU_SUSPEND_CO).data[0], 2);
    EXPECT_EQ(call(1), nullptr);
    EXPECT_EQ(na().b_chan[1].busy, 0);
    // and back
    e.from_user(ACU_RESUME_RQ, 3, {0, 0, 'V', 0, 0, 'i', 'd', 0});
    EXPECT_EQ(e.step(), "S:I");
    EXPECT_EQ(call(3)->state, 17);
    e.from_ns(RESUME_CO, 3, body(4).add(0, ets_chan_bri(2, 1)).data());
    const bytes& l = last('A', ACU_RESUME_CO).data;
    ASSERT_EQ(l.size(), 48u);
    EXPECT_EQ(l[0], 2);
    EXPECT_EQ(l[3], 2);
    EXPECT_EQ(l[4], 1);
    EXPECT_EQ(call(3)->state, 10);
    EXPECT_EQ(na().b_chan[1].busy, 1);
}

TEST_F(CcCalls, UserInformationOnAnActiveCall)
{
    configure();
    e.from_user(ACU_CONN_RQ, 1, conn_rq_data('V', "5", "", 0, 0, 1, "x"));
    e.from_ns(CONN_CO, 1, body(8).data());
    e.take();
    e.from_ns(USER_INFO_IN, 1, body(4).add(1, bytes{4, 6, 'h', 'e', 'l', 'l', 'o', 0}).data());
    EXPECT_EQ(e.step(), "A:j");
    const bytes& j = last('A', ACU_USER_INFO_IN).data;
    EXPECT_EQ(j[1], 6);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&j[4])), "hello");
    e.from_user(ACU_USER_INFO_RQ, 1, {0, 3, 0, 0, 'a', 'b', 'c', 0});
    EXPECT_EQ(e.step(), "S:M");
    const bytes& m = last('S', USER_INFO_RQ).data;
    EXPECT_EQ(bytes(m.begin() + m[1] + 1, m.begin() + m[1] + 7), (bytes{4, 4, 'a', 'b', 'c', 0}));
}

TEST_F(CcCalls, FacilityRequestsOnACall)
{
    configure();
    connected_call();
    bytes rq(104, 0);
    rq[1] = 'A';
    rq[2] = 25;
    e.from_user(ACU_FACILITY_RQ, 1, rq);
    // The ETSI builder has no specific facility request: refused.
    EXPECT_EQ(e.step(), "A:? A:p");
    const bytes& p = last('A', ACU_FACILITY_CO).data;
    EXPECT_EQ(p[1], 'r');
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[3], 255);
    e.from_user(ACU_FACILITY_RQ, 1, rq);   // the code is still pending
    EXPECT_EQ(e.step(), "A:p");
    rq[2] = 50;
    e.from_user(ACU_FACILITY_RQ, 1, rq);   // information request: confirmed at once
    EXPECT_EQ(e.step(), "S:E A:p");
    EXPECT_EQ(last('A', ACU_FACILITY_CO).data[1], 'a');
    EXPECT_EQ(call(1)->state, 10);
}

// ---------------------------------------------------------------------------
// Restart.

TEST_F(CcCalls, RestartOfAllInterfacesCrossesBothAccesses)
{
    rec.nb_profiles = 2;
    rec.profile[1] = default_record(1).profile[0];
    configure();
    connected_call(1);
    e.from_user(ACU_CONN_RQ, 5, conn_rq_data('V', "77"), 'a', 1);
    e.from_ns(CONN_CO, 5, body(8).add(0, ets_chan_bri(2)).data(), 1);
    e.take();
    ASSERT_NE(call_of(1, 5), nullptr);
    e.from_ns(RESTART_IN, 127, body(4).add(2, {7}).data(), 0);
    auto out = e.take();
    std::string s;
    for (const auto& ev : out)
        s += std::string(1, char(ev.to)) + ":" + char(ev.code) + "/" + std::to_string(ev.nai) + " ";
    EXPECT_EQ(s, "S:Q/0 A:d/0 S:Y/0 S:Q/1 A:d/1 S:Y/1 ");
    const bytes& co = last('A', ACU_CLEAR_CO).data;
    EXPECT_EQ(co[4], 0);
    EXPECT_EQ(co[5], 0xB1);
    EXPECT_EQ(call(1), nullptr);
    EXPECT_EQ(call_of(1, 5), nullptr);
    EXPECT_EQ(na_of(1)->b_chan[1].busy, 0);
    EXPECT_EQ(last('S', RESTART_RS).conn_id, 127);
}

TEST_F(CcCalls, RestartOfOneChannel)
{
    configure();
    connected_call(2);
    e.from_ns(RESTART_IN, 127, body(4).add(2, {0}).data());
    EXPECT_EQ(e.step(), "");   // no channel identification: nothing
    e.from_ns(RESTART_IN, 127, body(4).add(0, ets_chan_bri(2)).add(2, {0}).data());
    EXPECT_EQ(e.step(), "S:Q A:d S:Y");
    const bytes& rs = last('S', RESTART_RS).data;
    ASSERT_NE(rs[0], 0);
    EXPECT_EQ(rs[rs[0] + 4], 2);   // the channel goes back with the answer
}

// ---------------------------------------------------------------------------
// Management requests.

TEST_F(CcCalls, InitRequestIsCheckedAndAnswered)
{
    configure();
    e.from_user(ACU_INIT_RQ, 0, {0, 'A', 'x', 0});
    auto out = e.take();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].code, ACU_INIT_CO);
    EXPECT_EQ(out[0].sapi, 'x');
    EXPECT_EQ(out[0].data[0], 3);
    EXPECT_EQ(out[0].data[2], 'x');
    e.from_user(ACU_INIT_RQ, 0, {0, '#', 'a', 0});   // no such entity: refused to the sender
    out = e.take();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].to, 'A');
    EXPECT_EQ(out[0].data[0], 3);
    EXPECT_EQ(na().lnb[0].user_ent, 'A');
    e.from_user(ACU_INIT_RQ, 0, {0, 'A', 'a', 0});
    EXPECT_EQ(last('A', ACU_INIT_CO).data[0], 2);
}

TEST_F(CcCalls, TestLoopAndForwarding)
{
    configure();
    e.from_user(ACU_TEST_RQ, 127, {'C', 'L', 0, 1}, 'A');
    EXPECT_EQ(last('A', ACU_TEST_CO).data[0], 'r');
    e.from_user(ACU_TEST_RQ, 127, {'A', 'L', 0, 1}, 'A');
    EXPECT_EQ(last('A', ACU_TEST_CO).data[0], 'a');
    EXPECT_EQ(na().b_chan[0].switch_state, 'Y');
    e.from_user(ACU_TEST_RQ, 127, {'E', 'L', 0, 1}, 'A');
    EXPECT_EQ(last('A', ACU_TEST_CO).data[2], 1);

    auto fac = [](uint8_t action, const char* addr) {
        bytes d(104, 0);
        d[1] = action;
        d[2] = 22;
        std::strcpy(reinterpret_cast<char*>(&d[4]), addr);
        return d;
    };
    e.from_user(ACU_FACILITY_RQ, 127, fac('A', "777,12"), 'A');
    EXPECT_EQ(last('A', ACU_FACILITY_CO).data[1], 'a');
    e.from_user(ACU_FACILITY_RQ, 127, fac('A', "888"), 'A');
    e.from_user(ACU_FACILITY_RQ, 127, fac('E', ""), 'A');
    EXPECT_STREQ(reinterpret_cast<const char*>(&last('A', ACU_FACILITY_CO).data[4]), "888");
    // Forwarding on: incoming calls are refused towards the forward number.
    e.take();
    e.from_ns(CONN_IN, IN, ets_conn_in({}));
    EXPECT_EQ(e.step(), "S:C");
    const bytes& clear = last('S', CLEAR_RQ).data;
    EXPECT_EQ(clear[clear[0] + 4], 1);
    EXPECT_EQ(clear[clear[0] + 5], 0);
}

} // namespace
