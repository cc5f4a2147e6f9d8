// Call control on top of the real ETSI network signalling: the primitives
// the ETSI builder writes are read by network signalling's primitive
// engine and become layer-3 messages; the network's messages come back as
// primitives that the ETSI readers take apart. A stand-in for 'A' speaks
// ACU, a scripted network stands under 'S' in place of the data link.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cc_test_env.h"
#include "stack/cc/cc.h"
#include "stack/cc/cc_int.h"
#include "stack/ns/europe/ets_tables.h"
#include "stack/ns/ns.h"
#include "stack/ns/ns_core.h"
#include "stack/ns/ns_err.h"
#include "stack/services/entity.h"

using namespace cc_test;

namespace {

struct frame { uint8_t type; bytes l3; };

std::vector<frame> g_net;        // layer-3 messages 'S' sent to the network
std::vector<stack_test::event> g_user;   // what 'A' got
std::string g_errors;            // error letters reported to 'M' or 'C'

uint8_t type_of(const bytes& l3)
{
    if (l3.size() < 2)
        return 0;
    size_t at = 2 + (l3[1] & 0x0F);
    if (at + 1 < l3.size() && l3[at] == 0)   // escape to a variant's own types
        ++at;
    return at < l3.size() ? l3[at] : 0;
}

void data_link(message* m)
{
    if (m->code == NS_DL_DA_RQ) {
        bytes d = stack_test::data_of(m);
        g_net.push_back({type_of(d), d});
    } else if (m->code == NS_DL_EST_RQ) {
        stack_test::send(ENT_DL_D, ENT_NS, NS_DL_EST_CO, {64, 0}, m->nai, 0, m->conn_id);
    } else if (m->code == NS_DL_REL_RQ) {
        stack_test::send(ENT_DL_D, ENT_NS, NS_DL_REL_CO, {}, m->nai, 0, m->conn_id);
    }
    free_msg(m);
}

// Finds element `id` (codeset 0, variable length) of a layer-3 message.
bytes element(const bytes& l3, uint8_t id)
{
    size_t i = 2 + (l3[1] & 0x0F) + 1;
    while (i < l3.size()) {
        uint8_t e = l3[i];
        if (e & 0x80) {   // single octet (and the escape octet 0)
            ++i;
            continue;
        }
        if (i + 1 >= l3.size())
            break;
        uint8_t len = l3[i + 1];
        if (e == id)
            return bytes(l3.begin() + long(i) + 2, l3.begin() + long(i) + 2 + len);
        i += 2 + len;
    }
    return {};
}

class CcWithNs : public ::testing::Test {
protected:
    std::unique_ptr<stack_test::runtime> rt;
    std::unique_ptr<stack_test::log_capture> log;

    void SetUp() override { start(ETS_OPERATOR_CODE, 1000, 0); }

    // Network signalling and call control on one access of a variant.
    void start(uint8_t op, uint16_t country, uint8_t subscription)
    {
        g_net.clear();
        g_user.clear();
        g_errors.clear();
        cc_var_init(0);
        rt = std::make_unique<stack_test::runtime>(std::initializer_list<stack_test::entity_spec>{
            {ENT_NS, [](message* m) { ns(m); }},
            {ENT_CC, [](message* m) { cc(m); }},
            {ENT_MNS, [](message* m) {
                 if (m->code == NS_ERROR_REPORT) {
                     bytes d = stack_test::data_of(m);
                     if (d.size() > 2)
                         g_errors += char(d[2]);
                 }
                 free_msg(m);
             }},
            {ENT_DL_D, data_link},
            {ENT_L4, [](message* m) {
                 g_user.push_back({m->from, m->to, m->nai, m->sapi, m->conn_id, m->code,
                                   stack_test::data_of(m), 0});
                 free_msg(m);
             }},
        });
        log = std::make_unique<stack_test::log_capture>();
        ns_var_init(0);
        ns_cfg_record r;
        std::memset(&r, 0, sizeof r);
        r.nb_profiles = 1;
        ns_cfg_profile& p = r.profile[0];
        p.nai = 0;
        p.type = NS_BRI;
        p.fct = FG_TE_NET;
        p.channel_nb = 2;
        p.outgoing_call_nb = 2;
        p.incoming_call_nb = 2;
        p.connection = 1;
        p.t309_option = 1;
        p.operator_code = op;
        p.country = country;
        p.subscription = subscription;
        p.dl_nai = 0;
        r.def_operator = op;
        r.def_country = country;
        bytes rec(reinterpret_cast<uint8_t*>(&r), reinterpret_cast<uint8_t*>(&r) + sizeof r);
        stack_test::send(ENT_MNS, ENT_NS, NS_CONFIG_RQ, rec, 255, 255, 0, true);
        rt->turn();
        cc_config_t c = default_record(0, country, op);
        ASSERT_EQ(cc_config(reinterpret_cast<const uint8_t*>(&c), sizeof c), 0);
        from_net_link({});
    }

    void TearDown() override
    {
        rt->turns(3);
        EXPECT_TRUE(stack_test::no_pool_leak());
        log.reset();
        rt.reset();
        cc_var_init(0);
    }

    void from_net_link(const bytes&)
    {
        stack_test::send(ENT_DL_D, ENT_NS, NS_DL_EST_IN, {64, 0}, 0, 0, 1);
        rt->turn();
    }
    void from_net(const bytes& l3)
    {
        stack_test::send(ENT_DL_D, ENT_NS, NS_DL_DA_IN, l3, 0, 0, 1, true);
        rt->turn();
    }
    void from_user(uint8_t code, uint8_t conn_id, const bytes& d)
    {
        stack_test::send(ENT_L4, ENT_CC, code, d, 0, 'a', conn_id);
        rt->turn();
    }
    std::string net()
    {
        std::string s;
        for (const frame& f : g_net) {
            char b[8];
            std::snprintf(b, sizeof b, "%02X ", f.type);
            s += b;
        }
        g_net_seen = g_net;
        g_net.clear();
        return s;
    }
    std::string user()
    {
        std::string s;
        for (const auto& e : g_user) {
            s += char(e.code);
            s += ' ';
        }
        g_user_seen = g_user;
        g_user.clear();
        return s;
    }
    std::vector<frame> g_net_seen;
    std::vector<stack_test::event> g_user_seen;
};

TEST_F(CcWithNs, OutgoingEtsiCall)
{
    from_user(ACU_CONN_RQ, 1, conn_rq_data('V', "5551234", "8001"));
    ASSERT_EQ(net(), "05 ");   // SETUP
    EXPECT_EQ(user(), "");
    EXPECT_EQ(g_errors, "");
    const bytes& setup = g_net_seen[0].l3;
    EXPECT_EQ(element(setup, 0x04), (bytes{0x80, 0x90, 0xA3}));   // speech, 64 kbit/s, A-law
    bytes called = element(setup, 0x70);
    ASSERT_GE(called.size(), 1u);
    EXPECT_EQ(std::string(called.begin() + 1, called.end()), "5551234");
    bytes calling = element(setup, 0x6C);
    ASSERT_GE(calling.size(), 2u);
    EXPECT_EQ(std::string(calling.end() - 4, calling.end()), "8001");
    const uint8_t cr = setup[2] | 0x80;

    from_net({0x08, 0x01, cr, 0x02, 0x18, 0x01, 0x89});   // CALL PROCEEDING, B1 exclusive
    EXPECT_EQ(user(), "f ");
    EXPECT_EQ(g_user_seen[0].data[0], 'T');
    EXPECT_EQ(g_user_seen[0].data[3], 1);
    from_net({0x08, 0x01, cr, 0x01});                     // ALERTING
    EXPECT_EQ(user(), "e ");
    from_net({0x08, 0x01, cr, 0x07});                     // CONNECT
    EXPECT_EQ(user(), "b ");
    EXPECT_EQ(g_user_seen[0].data[4], 1);
    EXPECT_EQ(net(), "0F ");                              // CONNECT ACKNOWLEDGE
    from_user(ACU_CLEAR_RQ, 1, {0, 0, 0, 0});
    EXPECT_EQ(net(), "45 ");                              // DISCONNECT
    EXPECT_EQ(element(g_net_seen[0].l3, 0x08).size() >= 2, true);
    EXPECT_EQ(element(g_net_seen[0].l3, 0x08)[1] & 0x7F, 0x10);   // normal clearing
    from_net({0x08, 0x01, cr, 0x4D, 0x08, 0x02, 0x80, 0x90});   // RELEASE
    EXPECT_EQ(net(), "5A ");                              // RELEASE COMPLETE
    EXPECT_EQ(user(), "d ");
    EXPECT_EQ(g_user_seen[0].data[4], 'h');
    EXPECT_EQ(g_user_seen[0].data[5], 0x10);
    EXPECT_EQ(call_of(0, 1), nullptr);
    EXPECT_EQ(g_errors, "");
}

TEST_F(CcWithNs, EveryEtsiServiceAndAddressesBecomeASetup)
{
    struct c { char profile; bytes bc; };
    const c cases[] = {
        {'V', {0x80, 0x90, 0xA3}}, {'X', {0x88, 0x90}}, {'D', {0x88, 0x90}}, {'T', {0x88, 0x90}},
        {'W', {0x80, 0x90, 0xA3}}, {'F', {0x90, 0x90, 0xA3}}, {'M', {0x90, 0x90, 0xA3}},
        {'K', {0x88, 0x90, 0x21, 0x8F}}, {'1', {0x88, 0x90, 0x21}}, {'2', {0x88, 0x90}},
        {'O', {0x98, 0x90}}, {'7', {0x91, 0x90, 0xA5}}, {'4', {0x88, 0x90}}, {'0', {0x88, 0x93}},
        {'H', {0x88, 0x95}}, {'I', {0x88, 0x97}}, {'S', {0x88, 0x91}},
    };
    for (const auto& t : cases) {
        bytes rq = conn_rq_data(uint8_t(t.profile), "5551234,77", "8001,66");
        if (t.profile == 'K')
            std::memcpy(&rq[4], "\x0f\x00\xff\xff\xff", 5);
        if (t.profile == '1')
            std::memcpy(&rq[4], "\x08\x00\xff\xff\xff", 5);
        from_user(ACU_CONN_RQ, 1, rq);
        ASSERT_EQ(net(), "05 ") << t.profile;
        const bytes& setup = g_net_seen[0].l3;
        bytes bc = element(setup, 0x04);
        ASSERT_GE(bc.size(), t.bc.size()) << t.profile;
        EXPECT_EQ(bytes(bc.begin(), bc.begin() + long(t.bc.size())), t.bc) << t.profile;
        bytes sub = element(setup, 0x71);   // called party subaddress
        ASSERT_GE(sub.size(), 3u) << t.profile;
        EXPECT_EQ(std::string(sub.end() - 2, sub.end()), "77") << t.profile;
        bytes csub = element(setup, 0x6D);  // calling party subaddress
        ASSERT_GE(csub.size(), 3u) << t.profile;
        EXPECT_EQ(std::string(csub.end() - 2, csub.end()), "66") << t.profile;
        EXPECT_EQ(g_errors, "") << t.profile;
        const uint8_t cr = setup[2] | 0x80;
        from_net({0x08, 0x01, cr, 0x5A, 0x08, 0x02, 0x80, 0x91});   // RELEASE COMPLETE
        EXPECT_EQ(user(), "d ") << t.profile;
        EXPECT_EQ(call_of(0, 1), nullptr);
        g_net.clear();
    }
}

TEST_F(CcWithNs, RateAdaptionWithoutUserRateIsNotSent)
{
    from_user(ACU_CONN_RQ, 1, conn_rq_data('1', "5551234"));   // layer-1 bytes all absent
    EXPECT_EQ(net(), "");
    EXPECT_EQ(user(), "? ");
    EXPECT_EQ(g_user_seen[0].data[0], 'j');
    EXPECT_EQ(g_user_seen[0].data[1], 'A');
    EXPECT_EQ(call_of(0, 1), nullptr);
}

// Layer-1 values of a local program that the bearer capability cannot
// carry: no SETUP can be built, the call ends at once with the daemon up,
// and the next call goes out.
TEST_F(CcWithNs, SetupThatCannotBeBuiltEndsTheCall)
{
    bytes rq = conn_rq_data('1', "5551234");
    std::memcpy(&rq[4], "\x05\x00\x00\x00\xff", 5);
    from_user(ACU_CONN_RQ, 1, rq);
    EXPECT_EQ(net(), "");
    EXPECT_EQ(user(), "d ");
    EXPECT_EQ(call_of(0, 1), nullptr);
    from_user(ACU_CONN_RQ, 1, conn_rq_data('V', "5551234"));
    ASSERT_EQ(net(), "05 ");
    from_net({0x08, 0x01, uint8_t(g_net_seen[0].l3[2] | 0x80), 0x5A});   // RELEASE COMPLETE
    EXPECT_EQ(user(), "d ");
}

TEST_F(CcWithNs, IncomingEtsiCall)
{
    from_net({0x08, 0x01, 0x05, 0x05,
              0x04, 0x03, 0x80, 0x90, 0xA3,                       // speech
              0x18, 0x01, 0x89,                                   // B1 exclusive
              0x6C, 0x06, 0x01, 0x81, '5', '5', '5', '1',         // calling, screened
              0x70, 0x05, 0x81, '1', '2', '3', '4'});             // called
    EXPECT_EQ(user(), "a e ");
    ASSERT_EQ(g_user_seen.size(), 2u);
    const bytes& in = g_user_seen[0].data;
    EXPECT_EQ(in[0], 'V');
    EXPECT_EQ(in[11], 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(&in[120]), "5551");
    EXPECT_STREQ(reinterpret_cast<const char*>(&in[120 + in[75]]), "1234");
    EXPECT_EQ(net(), "02 01 ");                            // CALL PROCEEDING, ALERTING
    const uint8_t id = g_user_seen[0].conn_id;
    bytes rs(80, 0);
    rs[1] = 'U';
    from_user(ACU_CONN_RS, id, rs);
    EXPECT_EQ(net(), "07 ");                               // CONNECT
    from_net({0x08, 0x01, 0x05, 0x0F});                    // CONNECT ACKNOWLEDGE
    EXPECT_EQ(user(), "b ");
    from_net({0x08, 0x01, 0x05, 0x45, 0x08, 0x02, 0x80, 0x91});   // DISCONNECT, user busy
    EXPECT_EQ(user(), "c ");
    EXPECT_EQ(g_user_seen[0].data[0], 'b');
    EXPECT_EQ(g_user_seen[0].data[1], 0x11);
    from_user(ACU_CLEAR_RS, id, {0, 0, 0, 0});
    EXPECT_EQ(net(), "4D ");                               // RELEASE
    from_net({0x08, 0x01, 0x05, 0x5A});                    // RELEASE COMPLETE
    EXPECT_EQ(user(), "d ");
    EXPECT_EQ(call_of(0, id), nullptr);
    EXPECT_EQ(g_errors, "");
}

} // namespace

namespace {

// Call control on the AT&T 5ESS network signalling, with the three-party
// service: the 5ESS builders' primitives become its messages, its
// feature results come back through the 5ESS readers.
class CcWithAt5 : public CcWithNs {
protected:
    void SetUp() override { start(6, 1, 4); }
};

TEST_F(CcWithAt5, OutgoingCallHeldAndCleared)
{
    from_user(ACU_CONN_RQ, 1, conn_rq_data('V', "5551234"));
    ASSERT_EQ(net(), "05 ");   // SETUP
    EXPECT_EQ(g_errors, "");
    const bytes& setup = g_net_seen[0].l3;
    EXPECT_EQ(element(setup, 0x04), (bytes{0x80, 0x90, 0xA2}));   // speech, 64 kbit/s, mu-law
    EXPECT_EQ(element(setup, 0x2C), (bytes{'5', '5', '5', '1', '2', '3', '4'}));   // keypad
    const uint8_t cr = setup[2] | 0x80;

    from_net({0x08, 0x01, cr, 0x02, 0x18, 0x01, 0x89});   // CALL PROCEEDING, B1 exclusive
    EXPECT_EQ(user(), "f ");
    from_net({0x08, 0x01, cr, 0x01});                     // ALERTING
    EXPECT_EQ(user(), "e ");
    from_net({0x08, 0x01, cr, 0x07});                     // CONNECT
    EXPECT_EQ(user(), "b ");
    EXPECT_EQ(net(), "0F ");

    bytes hold(104, 0);
    hold[1] = 'A';
    hold[2] = 25;
    from_user(ACU_FACILITY_RQ, 1, hold);
    EXPECT_EQ(net(), "9B ");                              // HOLD
    EXPECT_EQ(call_of(0, 1)->state, 21);
    from_net({0x08, 0x01, cr, 0x00, 0x9C});               // HOLD ACKNOWLEDGE
    EXPECT_EQ(user(), "p ");
    EXPECT_EQ(g_user_seen[0].data[1], 'a');
    EXPECT_EQ(g_user_seen[0].data[2], 25);
    EXPECT_EQ(call_of(0, 1)->state, 10);
    EXPECT_EQ(call_of(0, 1)->shares_b, 1);

    from_user(ACU_CLEAR_RQ, 1, {0, 0, 0, 0});
    EXPECT_EQ(net(), "45 ");                              // DISCONNECT
    from_net({0x08, 0x01, cr, 0x4D, 0x08, 0x02, 0x80, 0x90});   // RELEASE
    EXPECT_EQ(net(), "5A ");
    EXPECT_EQ(user(), "d ");
    EXPECT_EQ(call_of(0, 1), nullptr);
    EXPECT_EQ(g_errors, "");
}

TEST_F(CcWithAt5, IncomingCallAnswered)
{
    from_net({0x08, 0x01, 0x05, 0x05, 0x04, 0x03, 0x80, 0x90, 0xA2, 0x18, 0x01, 0x89});
    EXPECT_EQ(user(), "a e ");
    ASSERT_FALSE(g_user_seen.empty());
    EXPECT_EQ(g_user_seen[0].data[0], 'V');
    EXPECT_EQ(net(), "01 ");                              // ALERTING, no CALL PROCEEDING here
    const uint8_t id = g_user_seen[0].conn_id;
    bytes rs(80, 0);
    rs[1] = 'U';
    from_user(ACU_CONN_RS, id, rs);
    EXPECT_EQ(net(), "07 ");                              // CONNECT
    from_net({0x08, 0x01, 0x05, 0x0F});                   // CONNECT ACKNOWLEDGE
    EXPECT_EQ(user(), "b ");
    EXPECT_EQ(call_of(0, id)->state, 10);
    EXPECT_EQ(g_errors, "");
}

} // namespace

namespace {

// Call control on the VN6 network signalling: the VN6 builder's
// primitives become its messages, its primitives come back through the
// VN6 readers and service recognition.
class CcWithVn6 : public CcWithNs {
protected:
    void SetUp() override
    {
        start(3, 33, 0);   // VN6, France
    }
};

TEST_F(CcWithVn6, OutgoingCallClearedByTheUser)
{
    from_user(ACU_CONN_RQ, 1, conn_rq_data('V', "0145", "8001"));
    ASSERT_EQ(net(), "05 ");   // SETUP
    EXPECT_EQ(g_errors, "");
    const bytes& setup = g_net_seen[0].l3;
    EXPECT_EQ(element(setup, 0x04), (bytes{0x80, 0x90, 0xA3}));   // speech, 64 kbit/s, A-law
    EXPECT_EQ(element(setup, 0x70), (bytes{0x80, '0', '1', '4', '5'}));
    bytes calling = element(setup, 0x6C);
    ASSERT_GE(calling.size(), 4u);
    EXPECT_EQ(std::string(calling.end() - 4, calling.end()), "8001");
    EXPECT_EQ(element(setup, 0x7D), (bytes{0x91, 0x81}));           // telephony
    const uint8_t cr = setup[2] | 0x80;

    from_net({0x08, 0x01, cr, 0x02, 0x18, 0x01, 0x89});   // CALL PROCEEDING, B1 exclusive
    EXPECT_EQ(user(), "f ");
    from_net({0x08, 0x01, cr, 0x01});                     // ALERTING
    EXPECT_EQ(user(), "e ");
    from_net({0x08, 0x01, cr, 0x07});                     // CONNECT
    EXPECT_EQ(user(), "b ");
    EXPECT_EQ(g_user_seen[0].data[4], 1);
    EXPECT_EQ(net(), "0F ");
    from_user(ACU_CLEAR_RQ, 1, {0, 0, 0, 0});
    EXPECT_EQ(net(), "45 ");                              // DISCONNECT
    EXPECT_EQ(element(g_net_seen[0].l3, 0x08), (bytes{0x80, 0x90}));   // normal clearing
    from_net({0x08, 0x01, cr, 0x4D, 0x08, 0x02, 0x80, 0x90});   // RELEASE
    EXPECT_EQ(net(), "5A ");
    EXPECT_EQ(user(), "d ");
    EXPECT_EQ(call_of(0, 1), nullptr);
    EXPECT_EQ(g_errors, "");
}

// Incoming calls of each kind get their service from the VN6 recognition.
TEST_F(CcWithVn6, IncomingCallsByService)
{
    struct row { const char* name; bytes bc; bytes more; uint8_t service; };
    const row rows[] = {
        {"speech", {0x80, 0x90, 0xA3}, {}, 'V'},
        {"unrestricted digital", {0x88, 0x90}, {}, 'D'},
        {"v110 56 kbit/s", {0x88, 0x90, 0x21, 0x0F}, {}, 'K'},
        {"x25 by layer 3", {0x88, 0x90, 0xE6}, {}, 'X'},
        {"v110 9.6 kbit/s", {0x88, 0x90, 0x21, 0x88}, {}, '1'},
        {"fax 4", {0x88, 0x90}, {0x7D, 0x02, 0x91, 0xA1}, '4'},
    };
    uint8_t cr = 1;
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        bytes setup = {0x08, 0x01, cr, 0x05, 0x04, uint8_t(r.bc.size())};
        setup.insert(setup.end(), r.bc.begin(), r.bc.end());
        setup.insert(setup.end(), {0x18, 0x01, 0x89});
        setup.insert(setup.end(), r.more.begin(), r.more.end());
        from_net(setup);
        user();
        ASSERT_FALSE(g_user_seen.empty());
        EXPECT_EQ(g_user_seen[0].code, ACU_CONN_IN);
        EXPECT_EQ(g_user_seen[0].data[0], r.service);
        const uint8_t id = g_user_seen[0].conn_id;
        EXPECT_EQ(net(), "01 ");                           // ALERTING
        from_net({0x08, 0x01, cr, 0x45, 0x08, 0x02, 0x80, 0x90});   // DISCONNECT
        EXPECT_EQ(user(), "c ");
        from_user(ACU_CLEAR_RS, id, {0, 0, 0, 0});
        EXPECT_EQ(net(), "4D ");                           // RELEASE
        from_net({0x08, 0x01, cr, 0x5A});                  // RELEASE COMPLETE
        EXPECT_EQ(user(), "d ");
        EXPECT_EQ(call_of(0, id), nullptr);
        ++cr;
    }
    EXPECT_EQ(g_errors, "");
}

} // namespace
