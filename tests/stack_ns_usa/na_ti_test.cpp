// Terminal initialisation of National ISDN-2 and DMS-100 terminals on a
// basic-rate multipoint access: the SPID sent once the link is up, the
// endpoint identifier received, a refused SPID, no answer, a new
// initialisation after the TEI went, and the broadcast SETUPs that the
// endpoint identifier picks out.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "na_env.h"
#include "stack/ns/ns_inst.h"

using namespace na_test;

namespace {

const char* const SPID = "0123456789";
const bytes TEI_ASSIGNED = {'a', 0, 0, 0, 0, 0, 1, 0};
const bytes TEI_REMOVED = {'b', 0, 0, 0, 0, 0, 1, 0};

bytes ie_endpoint(uint8_t usid, uint8_t interpreter, uint8_t tid)
{
    return {0x3B, 0x02, uint8_t(0x80 | usid), uint8_t(0x80 | (interpreter << 6) | tid)};
}

// INFORMATION with the dummy call reference.
bytes dummy_info(std::initializer_list<bytes> elements)
{
    bytes m = {0x08, 0x00, 0x7B};
    for (const bytes& e : elements) append(m, e);
    return m;
}

char ti_state(env& e) { return e.dlci() ? char(e.dlci()->ti_state) : '?'; }

// The SPID element of a message, or "".
std::string spid_in(const bytes& l3)
{
    for (size_t i = 3; i + 1 < l3.size(); i += 2 + l3[i + 1])
        if (l3[i] == 0x3A && i + 2 + l3[i + 1] <= l3.size())
            return std::string(l3.begin() + long(i + 2), l3.begin() + long(i + 2 + l3[i + 1]));
    return "";
}

// In service, TEI assigned, link up: the request goes out.
void to_request_sent(env& e)
{
    e.from_mns('D');
    EXPECT_EQ(ti_state(e), 'A');
    e.from_mns('F', TEI_ASSIGNED);
    EXPECT_EQ(e.step(), "D:A N:INFO");
    EXPECT_EQ(ti_state(e), 'I');
}

void to_initialised(env& e, uint8_t usid = 5, uint8_t tid = 1)
{
    to_request_sent(e);
    e.from_net(dummy_info({ie_endpoint(usid, 0, tid)}));
    EXPECT_EQ(e.step(), "");
    EXPECT_EQ(ti_state(e), 'T');
}

class NaInit : public ::testing::TestWithParam<uint8_t> {};

} // namespace

TEST_P(NaInit, SpidSentThenEndpointIdentifierReceived)
{
    env e(na_config(GetParam(), NS_BRI, SPID));
    EXPECT_EQ(ti_state(e), 'D');
    to_request_sent(e);
    const out* info = e.last_to_net();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->data[1], 0) << "dummy call reference";
    EXPECT_EQ(spid_in(info->data), SPID);
    EXPECT_EQ(info->data.size(), 3u + 2 + std::strlen(SPID)) << "the SPID alone";

    // A call asked for meanwhile waits for the initialisation.
    e.from_cc('A', OUT0, na_conn_rq());
    EXPECT_EQ(e.step(), "");
    EXPECT_EQ(state_of(e, OUT0), 1);

    e.from_net(dummy_info({ie_endpoint(5, 0, 1)}));
    EXPECT_EQ(e.step(), "N:SETUP");
    EXPECT_EQ(ti_state(e), 'T');
    EXPECT_EQ(e.dlci()->usid, 5);
    EXPECT_EQ(e.dlci()->tid, 1);
    EXPECT_NE(e.log_text().find("SPID 0123456789 OK"), std::string::npos);

    // A new endpoint identifier replaces the first, and is not logged.
    e.from_net(dummy_info({ie_endpoint(7, 0, 2)}));
    EXPECT_EQ(e.dlci()->usid, 7);
    EXPECT_EQ(e.dlci()->tid, 2);
    const std::string log = e.log_text();
    EXPECT_EQ(log.find("SPID 0123456789 OK", log.find("SPID 0123456789 OK") + 1), std::string::npos);
}

// Each answer ends the repetition of the request.
TEST_P(NaInit, AnswersStopTheInitialisationTimer)
{
    struct row { const char* name; bytes data; bool from_mns; char state; };
    const row rows[] = {
        {"endpoint identifier", dummy_info({ie_endpoint(5, 0, 1)}), false, 'T'},
        {"cause 99", dummy_info({ie_cause(0xE3, {0x3A})}), false, 'S'},
        {"cause 100", dummy_info({ie_cause(0xE4, {0x3A})}), false, 'N'},
        {"TEI removed", TEI_REMOVED, true, 'A'},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        env e(na_config(GetParam(), NS_BRI, SPID));
        to_request_sent(e);
        if (r.from_mns) e.from_mns('F', r.data);
        else e.from_net(r.data);
        EXPECT_EQ(ti_state(e), r.state);
        e.take();
        e.elapse(40000);
        EXPECT_EQ(e.step(), "");
        EXPECT_EQ(e.log_text().find("failed"), std::string::npos);
    }
}

// What the terminal takes from the broadcast link before it is initialised:
// a SETUP addressed by an endpoint identifier, and one that has none.
TEST_P(NaInit, BroadcastSetupsBeforeInitialisation)
{
    struct row { const char* name; std::function<void(env&)> reach; char state; bool with_id, without_id; };
    auto cause = [](uint8_t c) {
        return [c](env& e) {
            to_request_sent(e);
            e.from_net(dummy_info({ie_cause(c, {0x3A})}));
        };
    };
    const row rows[] = {
        {"in service, no TEI", [](env& e) { e.from_mns('D'); }, 'A', false, false},
        {"TEI assigned, link not up", [](env& e) {
             e.answer_establish(false);
             e.from_mns('D');
             e.from_mns('F', TEI_ASSIGNED);
         }, 'E', true, true},
        {"request sent", to_request_sent, 'I', false, true},
        {"cause 100", cause(0xE4), 'N', false, true},
        {"cause 99", cause(0xE3), 'S', false, false},
    };
    for (const row& r : rows)
        for (bool with_id : {true, false}) {
            SCOPED_TRACE(std::string(r.name) + (with_id ? ", with identifier" : ", without"));
            env e(na_config(GetParam(), NS_BRI, SPID));
            r.reach(e);
            EXPECT_EQ(ti_state(e), r.state);
            e.take();
            bytes setup = msg(0x05, NET_CR, {IE_BC_SPEECH_MU, IE_CHAN_B1, IE_SIGNAL});
            if (with_id) append(setup, ie_endpoint(5, 0, 1));
            e.from_net_ui(setup);
            EXPECT_EQ(e.step(), (with_id ? r.with_id : r.without_id) ? "C:a" : "");
        }
}

// A call-control request in service but without TEI is refused with the
// local cause (9,2). (While the link comes up the core holds requests.)
TEST_P(NaInit, RequestRefusedWithoutTei)
{
    env e(na_config(GetParam(), NS_BRI, SPID));
    e.from_mns('D');
    EXPECT_EQ(ti_state(e), 'A');
    e.take();
    e.from_cc('A', OUT0, na_conn_rq());
    EXPECT_EQ(e.step(), "C:d");
    EXPECT_EQ(na_prim_cause(e.last_to_cc()->data, 0), 0x92);
    EXPECT_EQ(state_of(e, OUT0), -1);
}

// The link lost while the request waits for its answer is set up again.
TEST_P(NaInit, LinkLostWhileRequestSentIsSetUpAgain)
{
    env e(na_config(GetParam(), NS_BRI, SPID));
    to_request_sent(e);
    e.answer_establish(false);
    e.link_down();
    EXPECT_EQ(e.step(), "D:A");
    EXPECT_EQ(ti_state(e), 'I');
}

// Once initialised, the call timers run as on any access.
TEST_P(NaInit, CallTimersRunOnceInitialised)
{
    env e(na_config(GetParam(), NS_BRI, SPID));
    to_initialised(e);
    e.from_cc('A', OUT0, na_conn_rq());
    e.from_cc('C', OUT0, clear_rq(1, 0));
    EXPECT_EQ(e.step(), "N:SETUP N:DISCONNECT");
    e.elapse(30000);
    EXPECT_EQ(e.step(), "N:RELEASE");
}

// Without a multipoint access nothing waits for an initialisation.
TEST_P(NaInit, PointToPointAccessIsNotFiltered)
{
    config c = na_config(GetParam(), NS_BRI, SPID);
    c.connection = 1;
    c.link_up = true;
    env e(c);
    e.from_cc('A', OUT0, na_conn_rq());
    EXPECT_EQ(e.step(), "N:SETUP");
}

TEST_P(NaInit, NoAnswerRepeatsTheRequest)
{
    env e(na_config(GetParam(), NS_BRI, SPID));
    to_request_sent(e);
    e.elapse(19900);
    EXPECT_EQ(e.step(), "");
    e.elapse(100);
    EXPECT_EQ(e.step(), "N:INFO");
    e.elapse(20000);
    EXPECT_EQ(e.step(), "N:INFO");
    EXPECT_EQ(ti_state(e), 'I');
    const std::string log = e.log_text();
    size_t first = log.find("SPID 0123456789 failed");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(log.find("SPID 0123456789 failed", first + 1), std::string::npos);
    // The switch asks for the SPID: sent again. (DMS-100 asks with an
    // information type its element does not carry.)
    if (GetParam() == NI2) {
        e.from_net(dummy_info({{0x32, 0x01, 0x81}}));
        EXPECT_EQ(e.step(), "N:INFO");
    } else {
        e.from_net(dummy_info({{0x32, 0x01, 0x80}}));
        EXPECT_EQ(e.step(), "");
    }
}

TEST_P(NaInit, RefusedSpid)
{
    {
        // Cause 99: every network message is dropped, call-control
        // requests go on.
        env e(na_config(GetParam(), NS_BRI, SPID));
        to_request_sent(e);
        e.from_net(dummy_info({ie_cause(0xE3, {0x3A})}));
        EXPECT_EQ(ti_state(e), 'S');
        EXPECT_NE(e.log_text().find("SPID 0123456789 rejected"), std::string::npos);
        e.from_net_ui(msg(0x05, NET_CR, {IE_BC_SPEECH_MU, IE_CHAN_B1, IE_SIGNAL}));
        e.from_net_ui(msg(0x05, 0x06, {IE_BC_SPEECH_MU, IE_CHAN_B1, IE_SIGNAL, ie_endpoint(127, 0, 63)}));
        EXPECT_EQ(e.step(), "");
        e.from_cc('A', OUT0, na_conn_rq());
        EXPECT_EQ(e.step(), "N:SETUP");
        e.elapse(20000);
        EXPECT_EQ(e.log_text().find("failed"), std::string::npos) << "no timer after the answer";
    }
    {
        // Cause 100: call-control requests are refused with a local cause.
        env e(na_config(GetParam(), NS_BRI, SPID));
        to_request_sent(e);
        e.from_net(dummy_info({ie_cause(0xE4, {0x3A})}));
        EXPECT_EQ(ti_state(e), 'N');
        e.from_cc('A', OUT0, na_conn_rq());
        EXPECT_EQ(e.step(), "C:d");
        EXPECT_EQ(na_prim_cause(e.last_to_cc()->data, 0), 0x92);
        EXPECT_EQ(state_of(e, OUT0), -1);
        // Asked for again, the SPID goes out again.
        if (GetParam() == NI2) {
            e.from_net(dummy_info({{0x32, 0x01, 0x81}}));
            EXPECT_EQ(e.step(), "N:INFO");
            EXPECT_EQ(ti_state(e), 'I');
        }
    }
}

TEST_P(NaInit, InitialisedAgainAfterTheTeiWent)
{
    env e(na_config(GetParam(), NS_BRI, SPID));
    to_initialised(e);
    e.from_mns('F', TEI_REMOVED);
    EXPECT_EQ(ti_state(e), 'A');
    e.link_down();
    e.take();
    e.from_mns('F', TEI_ASSIGNED);
    EXPECT_EQ(e.step(), "D:A N:INFO");
    EXPECT_EQ(ti_state(e), 'I');
    // Out of service: nothing passes until it is back.
    e.from_mns('d');
    EXPECT_EQ(ti_state(e), 'D');
}

TEST_P(NaInit, RequestsRefusedBeforeTheLinkIsUp)
{
    // The request brings the link up, which initialises nothing while the
    // access is out of service: the request is refused.
    env e(na_config(GetParam(), NS_BRI, SPID));
    e.from_cc('A', OUT0, na_conn_rq());
    EXPECT_EQ(e.step(), "D:A C:d");
    EXPECT_EQ(na_prim_cause(e.last_to_cc()->data, 0), 0x92);
}

INSTANTIATE_TEST_SUITE_P(Variants, NaInit, ::testing::Values(NI2, DMS),
                         [](const auto& i) { return std::string(i.param == NI2 ? "ni2" : "dms"); });

// Broadcast SETUPs for USID 5, TID 1: what the endpoint identifier
// (USID, interpreter, TID) picks out.
TEST(NaInit, BroadcastSetupsByEndpointIdentifier)
{
    struct row { uint8_t usid, interpreter, tid; bool taken; };
    const row rows[] = {
        {5, 0, 1, true}, {5, 0, 2, false}, {5, 1, 2, true}, {5, 1, 1, false},
        {127, 0, 9, true}, {5, 0, 63, true}, {6, 0, 1, false},
    };
    for (uint8_t op : {NI2, DMS})
        for (const row& r : rows) {
            SCOPED_TRACE(std::to_string(op) + ": " + std::to_string(r.usid) + "," + std::to_string(r.interpreter) +
                         "," + std::to_string(r.tid));
            env e(na_config(op, NS_BRI, SPID));
            to_initialised(e);
            e.from_net_ui(msg(0x05, NET_CR, {IE_BC_SPEECH_MU, IE_CHAN_B1, IE_SIGNAL,
                                             ie_endpoint(r.usid, r.interpreter, r.tid)}));
            EXPECT_EQ(e.step(), r.taken ? "C:a" : "");
        }
}

// The address test's other rules: a second identifier for every terminal,
// an identifier without its TID, the broadcast TID when it is our own.
TEST(NaInit, BroadcastSetupsByTheOtherAddressRules)
{
    // DMS-100's element always carries the TID.
    struct row { const char* name; uint8_t own_tid; std::vector<bytes> ids; bool taken; bool dms = true; };
    const row rows[] = {
        {"second identifier USID 127", 1, {ie_endpoint(6, 0, 1), ie_endpoint(127, 0, 9)}, true},
        {"second identifier another USID", 1, {ie_endpoint(6, 0, 1), ie_endpoint(7, 0, 1)}, false},
        {"TID absent", 1, {{0x3B, 0x01, 0x85}}, true, false},
        {"TID absent, another USID", 1, {{0x3B, 0x01, 0x86}}, false, false},
        {"interpreter 1, TID 63 our own", 63, {ie_endpoint(5, 1, 63)}, true},
        {"interpreter 1, TID our own", 9, {ie_endpoint(5, 1, 9)}, false},
    };
    for (uint8_t op : {NI2, DMS})
        for (const row& r : rows) {
            if (op == DMS && !r.dms) continue;
            SCOPED_TRACE(std::to_string(op) + ": " + r.name);
            env e(na_config(op, NS_BRI, SPID));
            to_initialised(e, 5, r.own_tid);
            bytes setup = msg(0x05, NET_CR, {IE_BC_SPEECH_MU, IE_CHAN_B1, IE_SIGNAL});
            for (const bytes& id : r.ids) append(setup, id);
            e.from_net_ui(setup);
            EXPECT_EQ(e.step(), r.taken ? "C:a" : "");
        }
}

// Asked again once initialised, the terminal sends its SPID (and again at
// each expiry until answered) and stays initialised meanwhile.
TEST(NaInit, Ni2AskedAgainWhenInitialisedStaysInitialised)
{
    env e(na_config(NI2, NS_BRI, SPID));
    to_initialised(e);
    e.from_net(dummy_info({{0x32, 0x01, 0x81}}));
    EXPECT_EQ(e.step(), "N:INFO");
    EXPECT_EQ(ti_state(e), 'T');
    e.elapse(20000);
    EXPECT_EQ(e.step(), "N:INFO");
    EXPECT_EQ(ti_state(e), 'T');
    e.from_net_ui(msg(0x05, NET_CR, {IE_BC_SPEECH_MU, IE_CHAN_B1, ie_endpoint(5, 0, 1)}));
    EXPECT_EQ(e.step(), "C:a");
}

// A 20-digit SPID goes out whole.
TEST(NaInit, LongestSpid)
{
    const char* spid = "01234567890123456789";
    env e(na_config(NI2, NS_BRI, spid));
    to_request_sent(e);
    EXPECT_EQ(spid_in(e.last_to_net()->data), spid);
}
