// The Australian error handler's answers to faulty messages from the
// network, on basic and primary rate, and its STATUS that reports the state
// the call would reach.
#include "au1_test.h"

using namespace au1_test;

namespace {

struct row {
    const char* name;
    uint8_t itf;
    uint8_t from_state;   // 0: no call
    std::function<bytes(env&, uint8_t)> m;
    std::string expect;
    int cause;            // of the last message to the network, -1 none checked
    int reported;         // call state of a STATUS sent, -1 none checked
    int state;
    uint8_t conn_id = IN;   // of the call when the row starts from none
};

bytes for_call(env& e, uint8_t id, uint8_t type, const std::vector<bytes>& ies = {})
{
    return amsg(type, cr(e, id), ies);
}

constexpr uint8_t UNKNOWN = 0x0B;
constexpr uint8_t B = NS_BRI, P = NS_PRI;

const std::vector<row>& rows()
{
    static const std::vector<row> r = {
        // Message unexpected in the call state: STATUS #101 of the state the
        // message would have led to.
        {"CONNECT ACKNOWLEDGE in 10", B, 10,
         [](env& e, uint8_t id) { return for_call(e, id, 0x0F); }, "N:STATUS", 101, 10, 10},
        {"RELEASE without cause in 10: RELEASE COMPLETE #96", B, 10,
         [](env& e, uint8_t id) { return for_call(e, id, 0x4D); }, "N:REL_COMP C:d", 96, -1, FREED},
        {"unknown message type: #97", B, 10,
         [](env& e, uint8_t id) { return for_call(e, id, 0x60); }, "N:STATUS", 97, 10, 10},
        // No call for the call reference: #81, STATUS included.
        {"RELEASE for no call", B, 0, [](env&, uint8_t) { return amsg(0x4D, UNKNOWN); }, "N:REL_COMP", 81, -1,
         FREED},
        {"ALERTING for no call", B, 0, [](env&, uint8_t) { return amsg(0x01, UNKNOWN); }, "N:REL_COMP", 81, -1,
         FREED},
        {"STATUS for no call", B, 0,
         [](env&, uint8_t) { return amsg(0x7D, UNKNOWN, {ie_cause(30), state_ie(10)}); }, "N:REL_COMP", 81, -1,
         FREED},
        {"RELEASE COMPLETE for no call", B, 0, [](env&, uint8_t) { return amsg(0x5A, UNKNOWN); }, "", -1, -1,
         FREED},
        // Mandatory element missing.
        {"SETUP without bearer capability", B, 0, [](env&, uint8_t) { return amsg(0x05, NET_CR, {CHAN_B1}); },
         "N:REL_COMP", 96, -1, FREED},
        {"DISCONNECT without cause goes on", B, 10,
         [](env& e, uint8_t id) { return for_call(e, id, 0x45); }, "C:c", -1, -1, 12},
        {"STATUS without call state on basic rate: STATUS is never answered with STATUS", B, 10,
         [](env& e, uint8_t id) { return for_call(e, id, 0x7D, {ie_cause(30)}); }, "", -1, -1, 10},
        {"CALL PROCEEDING without channel on primary rate: RELEASE #96", P, 1,
         [](env& e, uint8_t id) { return for_call(e, id, 0x02); }, "N:RELEASE C:c", 96, -1, 19},
        {"DISCONNECT without cause on primary rate: STATUS, and on", P, 10,
         [](env& e, uint8_t id) { return for_call(e, id, 0x45); }, "N:STATUS C:c", 96, 12, 12},
        // Unknown element: #99.
        {"DISCONNECT with an unknown element: RELEASE #99", B, 10,
         [](env& e, uint8_t id) { return for_call(e, id, 0x45, {CAUSE_16, {0x60, 0x01, 0x00}}); },
         "N:RELEASE C:c", 99, -1, 19},
        // A SETUP with an element the variant does not have is still offered.
        {"SETUP with an unknown element: STATUS #99 of state 0, and offered", B, 0,
         [](env&, uint8_t) { return amsg(0x05, NET_CR, {BC_DATA, CHAN_B1, {0x60, 0x01, 0x00}}); },
         "N:STATUS C:a", 99, 0, 6},
        {"SETUP with Sending complete, which the variant does not have", B, 0,
         [](env&, uint8_t) { return amsg(0x05, NET_CR, {{0xA1}, BC_DATA, CHAN_B1}); },
         "N:STATUS C:a", 99, 0, 6},
        {"CONNECT with an unknown element goes on", B, 4,
         [](env& e, uint8_t id) { return for_call(e, id, 0x07, {{0x60, 0x01, 0x00}}); },
         "N:STATUS C:b N:CONNECT_ACK", 99, -1, 10},
        // Optional element with wrong contents.
        {"CONNECT with a bad progress indicator on basic rate: STATUS #100 of state 10", B, 4,
         [](env& e, uint8_t id) { return for_call(e, id, 0x07, {{0x1E, 0x02, 0x82, 0xFF}}); },
         "N:STATUS C:b N:CONNECT_ACK", 100, 10, 10},
        {"CONNECT with a bad progress indicator on primary rate: RELEASE #100", P, 4,
         [](env& e, uint8_t id) { return for_call(e, id, 0x07, {{0x1E, 0x02, 0x82, 0xFF}}); },
         "N:RELEASE C:c", 100, -1, 19},
        {"SETUP with a Q.931 channel octet on primary rate: RELEASE COMPLETE #100", P, 0,
         [](env&, uint8_t) { return amsg(0x05, NET_CR, {BC_DATA, {0x18, 0x03, 0xA9, 0x83, 0x85}}); },
         "N:REL_COMP", 100, -1, FREED},
        // Global call reference.
        // The last fatal record decides: no call for the reference, #81.
        {"CONNECT on the global call reference", B, 10,
         [](env&, uint8_t) { return amsg(0x07, 0x00); }, "N:REL_COMP", 81, -1, 10},
        // A STATUS on it never reaches the call states.
        {"STATUS on the global call reference reporting a call is dropped", B, 0,
         [](env&, uint8_t) { return amsg(0x7D, 0x00, {ie_cause(30), state_ie(10)}); }, "", -1, -1, FREED},
        // A faulty STATUS saying the call is gone ends it.
        {"STATUS of state 0 with an unknown element", B, 10,
         [](env& e, uint8_t id) { return for_call(e, id, 0x7D, {ie_cause(30), state_ie(0), {0x60, 0x01, 0x00}}); },
         "C:d", -1, -1, FREED},
    };
    return r;
}

class Au1Errors : public ::testing::TestWithParam<size_t> {};

TEST_P(Au1Errors, AnswerToAFaultyMessage)
{
    const row& r = rows()[GetParam()];
    SCOPED_TRACE(r.name);
    env e(au1(r.itf));
    const uint8_t id = r.from_state ? into(e, r.from_state) : r.conn_id;
    e.from_net(r.m(e, id));
    const std::vector<etsi_test::out> o = e.take();
    EXPECT_EQ(render(o), r.expect);
    // The first message to the network is the answer.
    const etsi_test::out* n = nullptr;
    for (const etsi_test::out& x : o)
        if (x.to == 'N') {
            n = &x;
            break;
        }
    if (r.cause >= 0) {
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(cause_in(n->data), r.cause);
    }
    if (r.reported >= 0) {
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(call_state_in(n->data), r.reported);
    }
    EXPECT_EQ(state_of(e, id), r.state);
}

INSTANTIATE_TEST_SUITE_P(All, Au1Errors, ::testing::Range(size_t(0), rows().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::to_string(i.param); });

// The STATUS of au1_send_state, message by message from a call in state s0.
TEST(Au1SendState, ReportsTheStateTheMessageWouldReach)
{
    struct c {
        uint8_t itf, s0, m;
        int sent_state;   // -1: no STATUS
        int cause;
    };
    const c cases[] = {
        {B, 1, 0x01, 7, 100},     // ALERTING in 1, basic rate: 7
        {P, 1, 0x01, 1, 101},     // primary rate: a mismatch
        {B, 1, 0x02, 3, 100},
        {B, 2, 0x07, 10, 100},
        {B, 3, 0x03, 3, 100},
        {B, 8, 0x0F, 10, 100},
        {B, 10, 0x07, 10, 101},   // mismatch in the active state
        {B, 10, 0x45, 12, 100},   // DISCONNECT: 12
        {B, 11, 0x45, 19, 100},   // DISCONNECT while ours is out: 19
        {P, 1, 0x45, 1, 101},     // DISCONNECT in 1 on primary rate: a mismatch
        {B, 10, 0x4D, -1, 0},     // RELEASE: nothing
        {B, 19, 0x4D, -1, 0},     // RELEASE in 19: state 19, above 10: nothing
        {B, 10, 0x5A, -1, 0},     // RELEASE COMPLETE: nothing
        {B, 12, 0x7B, -1, 0},     // INFORMATION in 12: nothing
        {B, 11, 0x7B, 11, 101},   // INFORMATION above state 10: a mismatch
        {B, 12, 0x75, 12, 100},   // STATUS ENQUIRY in 12
        {B, 19, 0x03, -1, 0},     // PROGRESS in 19: nothing
    };
    for (const c& k : cases) {
        SCOPED_TRACE("state " + std::to_string(k.s0) + ", message " + msg_name(k.m) +
                     (k.itf == P ? ", primary rate" : ""));
        env e(au1(k.itf));
        const uint8_t id = into(e, k.s0);
        ASSERT_EQ(ns_access_na(0), RES_DONE);
        p_call = e.call(id);
        nb_status_sent = 0;
        spdu_id = k.m;
        au1_send_state(k.m, 6, 4, 0x1E);
        e.rt().turn();
        const std::vector<etsi_test::out> o = e.take();
        if (k.sent_state < 0) {
            EXPECT_EQ(render(o), "");
        } else {
            ASSERT_EQ(render(o), "N:STATUS");
            EXPECT_EQ(call_state_in(o[0].data), k.sent_state);
            EXPECT_EQ(cause_in(o[0].data), k.cause);
        }
        EXPECT_EQ(state_of(e, id), k.s0);
    }
}

TEST(Au1SendState, OneStatusAnEvent)
{
    env e(au1());
    const uint8_t id = into(e, 10);
    ASSERT_EQ(ns_access_na(0), RES_DONE);
    p_call = e.call(id);
    nb_status_sent = 0;
    spdu_id = 0x07;
    au1_send_state(0x07, 6, 4, 0);
    au1_send_state(0x07, 6, 4, 0);
    e.rt().turn();
    EXPECT_EQ(e.step(), "N:STATUS");
}

} // namespace
