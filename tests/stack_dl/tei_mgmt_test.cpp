// TEI management ('m') on the real runtime: recording stubs stand in for
// the data link ('l', 'd'), physical-layer management 'P' and system
// management 'z'; the network's TEI messages arrive as MDL_U_DA_IN.
#include <gtest/gtest.h>

#include <memory>

#include "dl_test_support.h"
#include "stack/dl/mdl.h"
#include "stack/dl/mdl_internal.h"
#include "stack/services/sm.h"

using namespace dl_test;
using stack_test::send;

namespace {

void mdl_entry(message* m) { mdl(m); }

// "l:N1" TEI request sent (type 1), "l:H0/2=70" assignment of SAPI 0 CES 2,
// "l:I0/1=70" removal, "l:M0/1" error response, "z:oa0/2=70" TEI report,
// "z:kf" error report letter f, "P:J" activation request.
std::string render(const stack_test::runtime& rt)
{
    std::string out;
    for (const stack_test::event& e : rt.trace()) {
        if (e.from != 'm')
            continue;
        std::string item = std::string(1, char(e.to)) + ":" + char(e.code);
        auto word = [&](size_t i) { return e.data.size() >= 2 * i + 2 ? rd16(&e.data[2 * i]) : 0; };
        if (e.to == 'l' && e.code == MDL_U_DA_RQ && e.data.size() == 5)
            item += std::to_string(e.data[3]);
        else if (e.to == 'l' && e.code == MDL_ASSIGN_RQ)
            item += std::to_string(e.sapi) + "/" + std::to_string(e.conn_id) + "=" +
                    std::to_string(rd16(&e.data[ASSIGN_TEI]));
        else if (e.to == 'l' && e.code == MDL_REMOVE_RQ)
            item += std::to_string(e.sapi) + "/" + std::to_string(e.conn_id) + "=" + std::to_string(word(0));
        else if (e.to == 'l' && e.code == MDL_ERR_RS)
            item += std::to_string(e.sapi) + "/" + std::to_string(e.conn_id);
        else if (e.to == 'z' && e.code == TEI_REPORT_IN)
            item += std::string(1, char(word(0))) + std::to_string(word(1)) + "/" + std::to_string(word(3)) +
                    "=" + std::to_string(word(2));
        else if (e.to == 'z' && e.code == ERROR_REPORT_IN && e.data.size() > 4)
            item += char(e.data[4]);
        else if (e.to == 'z' && e.code == NON_AUTO_TEI_CO)
            item += std::to_string(word(0));
        if (!out.empty())
            out += ", ";
        out += item;
    }
    return out;
}

class Tei : public ::testing::Test {
protected:
    std::unique_ptr<stack_test::runtime> rt;
    dl_record rec;

    void start(uint16_t assign_mask, uint16_t removal_mask = 0)
    {
        rec.assign_mask = assign_mask;
        rec.removal_mask = removal_mask;
        rt = std::make_unique<stack_test::runtime>(std::initializer_list<stack_test::entity_spec>{
            {'m', mdl_entry}, {'l'}, {'d'}, {'P'}, {'z'}, {'D'}});
        mdl_var_init(0);
        send('z', 'm', CONFIG_RQ, rec.build(), 255, 255, 255, true);
        rt->turn();
        ASSERT_EQ(rt->delivered('l').at(0).code, 'S');
        config_report = out();
        bytes co = rec.build();
        co[0] = RES_DONE;
        send('l', 'm', 's', co, 255, 255, 255, true);
        rt->turn();
    }
    void TearDown() override
    {
        if (!rt)
            return;
        // Deactivation empties every held list.
        phys('k');
        EXPECT_TRUE(stack_test::no_pool_leak());
        rt.reset();
    }

    std::string out() { std::string s = render(*rt); rt->clear_trace(); return s; }
    void phys(uint8_t code) { send('D', 'm', code, {}, 0, 0, 0); rt->turn(); }
    void from_link(uint8_t code, uint8_t sapi, uint8_t ces, const bytes& d = {})
    {
        send('d', 'm', code, d, 0, sapi, ces);
        rt->turn();
    }
    void network(uint16_t ri, uint8_t type, uint8_t ai)
    {
        from_link(MDL_U_DA_IN, 63, 0, {0x0F, uint8_t(ri), uint8_t(ri >> 8), type, uint8_t((ai << 1) | 1)});
    }
    // Ri of the identity requests sent since the trace was cleared.
    std::vector<uint16_t> requests()
    {
        std::vector<uint16_t> v;
        for (const auto& e : rt->delivered('l'))
            if (e.code == MDL_U_DA_RQ && e.data.size() == 5 && e.data[3] == TEI_ID_REQUEST)
                v.push_back(uint16_t(e.data[2] * 256 + e.data[1]));
        return v;
    }
    uint16_t ri_of(uint8_t ces) { return uint16_t(mdl_find_na(0)->ces[ces].ri); }
    mdlces_t& ces(uint8_t c) { return mdl_find_na(0)->ces[c]; }
    void wait_t202() { wait_for_expiry(*rt, 'm', 2000); }
    // CES 1 and 2 with TEIs 70 and 71 (mask 0: assignment on demand).
    void two_assigned()
    {
        start(0);
        phys('j');
        from_link(MDL_ASSIGN_IN, 0, 1);
        from_link(MDL_ASSIGN_IN, 0, 2);
        network(ri_of(1), TEI_ID_ASSIGNED, 70);
        network(ri_of(2), TEI_ID_ASSIGNED, 71);
        out();
    }
    std::string config_report;
};

TEST_F(Tei, AssignmentStartsWithActivation)
{
    start(0xD5);   // DL_TEI_TIME_ASSIGN_USA
    EXPECT_EQ(out(), "P:J, z:c");
    phys('j');
    EXPECT_EQ(out(), "l:N1, l:N1");
    EXPECT_EQ(ces(1).state, 'W');
    EXPECT_EQ(ces(2).state, 'W');
    EXPECT_NE(ces(1).ri, ces(2).ri);
    EXPECT_TRUE(ces(1).t202_running);
    EXPECT_TRUE(ces(2).t202_running);
}

TEST_F(Tei, NoMaskWaitsForALink)
{
    start(0);
    EXPECT_EQ(out(), "z:c");
    phys('j');
    EXPECT_EQ(out(), "");
    from_link(MDL_ASSIGN_IN, 0, 1);
    EXPECT_EQ(out(), "l:N1");
    auto d = rt->trace();
    (void)d;
}

TEST_F(Tei, RequestMessageLayout)
{
    start(0);
    phys('j');
    from_link(MDL_ASSIGN_IN, 0, 1);
    auto l = rt->delivered('l');
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].sapi, 63);
    EXPECT_EQ(l[0].conn_id, 0);
    uint16_t ri = ri_of(1);
    EXPECT_EQ(l[0].data, (bytes{0x0F, uint8_t(ri), uint8_t(ri >> 8), 1, 0xFF}));
}

TEST_F(Tei, AssignedMatchesItsRi)
{
    start(0xD5);
    phys('j');
    out();
    network(uint16_t(ri_of(1) ^ 0x5A5A), TEI_ID_ASSIGNED, 80);   // another terminal's
    EXPECT_EQ(out(), "");
    network(ri_of(2), TEI_ID_ASSIGNED, 70);
    // SAPI 16 has no endpoint for CES 2.
    EXPECT_EQ(out(), "l:H0/2=70, z:oa0/2=70, l:H63/2=70, z:oa63/2=70");
    EXPECT_EQ(ces(2).tei, 70);
    EXPECT_EQ(ces(2).state, 'F');
    EXPECT_FALSE(ces(2).t202_running);
    EXPECT_EQ(ces(1).state, 'W');
    // The same answer again finds no CES waiting.
    network(uint16_t(ri_of(1) + 1), TEI_ID_ASSIGNED, 90);
    EXPECT_EQ(out(), "");
}

TEST_F(Tei, AssignedOutsideTheAutomaticRange)
{
    start(0xD5);
    phys('j');
    out();
    network(ri_of(1), TEI_ID_ASSIGNED, 20);
    EXPECT_EQ(out(), "z:kf");
    network(ri_of(1), TEI_ID_ASSIGNED, 127);
    EXPECT_EQ(out(), "z:kf");
    network(ri_of(1), TEI_ID_ASSIGNED, 63);
    EXPECT_EQ(out(), "z:kf");
    EXPECT_EQ(ces(1).state, 'W');
    // 64 and 126 are the ends of the range.
    network(ri_of(1), TEI_ID_ASSIGNED, 64);
    network(ri_of(2), TEI_ID_ASSIGNED, 126);
    EXPECT_EQ(ces(1).tei, 64);
    EXPECT_EQ(ces(2).tei, 126);
}

TEST_F(Tei, DuplicateAssignmentRemovesOurTei)
{
    start(0xD5);
    phys('j');
    network(ri_of(1), TEI_ID_ASSIGNED, 70);
    out();
    network(ri_of(2), TEI_ID_ASSIGNED, 70);
    EXPECT_EQ(out(), "z:ob0/1=70, l:I0/1=70, z:ob16/1=70, l:I16/1=70, z:ke");
    EXPECT_EQ(ces(1).tei, 255);
    EXPECT_EQ(ces(2).tei, 255);
    EXPECT_EQ(ces(2).state, 'W');
}

TEST_F(Tei, N202RequestsUnansweredGiveUp)
{
    start(0);
    phys('j');
    out();
    from_link(MDL_ASSIGN_IN, 0, 1);
    from_link(MDL_ASSIGN_IN, 63, 1);   // held: CES 1 is waiting
    from_link(MDL_ASSIGN_IN, 16, 1);   // held too
    EXPECT_EQ(out(), "l:N1");
    uint16_t first = ri_of(1);
    wait_t202();
    EXPECT_EQ(out(), "l:N1");
    EXPECT_NE(ri_of(1), first);
    wait_t202();
    EXPECT_EQ(out(), "l:N1");
    wait_t202();
    EXPECT_EQ(out(), "z:kf, l:M0/1, l:M63/1, l:M16/1");
    EXPECT_EQ(ces(1).state, 'F');
    EXPECT_EQ(ces(1).held.head, nullptr);
}

// T202 and N202 from the SAPI 63 row; 0 there means 2000 ms and 2.
TEST_F(Tei, RequestsFollowT202AndN202OfTheRecord)
{
    struct c { uint32_t tap; uint8_t rc; unsigned t202_ms; unsigned n202; };
    for (const c& k : {c{0, 0, 2000, 2}, c{3000, 4, 3000, 4}, c{1000, 1, 1000, 1}}) {
        rec.rows[1].tap = k.tap;
        rec.rows[1].rc = k.rc;
        start(0);
        phys('j');
        out();
        from_link(MDL_ASSIGN_IN, 0, 1);
        unsigned asked = unsigned(requests().size());
        for (unsigned i = 0; i < k.n202; ++i) {
            rt->clear_trace();
            unsigned from = rt->turn_nb();
            wait_for_expiry(*rt, 'm', 2 * k.t202_ms);
            unsigned ms = (rt->turn_nb() - from) * 50;
            EXPECT_GE(ms, k.t202_ms - 50) << k.tap << " " << i;
            EXPECT_LE(ms, k.t202_ms + 50) << k.tap << " " << i;
            if (i + 1 < k.n202)
                asked += unsigned(requests().size());
        }
        EXPECT_EQ(asked, k.n202) << k.tap;
        EXPECT_EQ(out(), "z:kf, l:M0/1");
        EXPECT_EQ(ces(1).state, 'F');
        TearDown();
    }
}

// A new assignment procedure, asked by a link or started by the time
// masks, has N202 requests of its own.
TEST_F(Tei, EachProcedureHasItsOwnN202)
{
    start(0xD5);
    out();
    for (int round = 0; round < 2; ++round) {
        phys('j');
        EXPECT_EQ(out(), "l:N1, l:N1") << round;
        for (int i = 0; i < 2; ++i) {
            wait_t202();
            EXPECT_EQ(requests().size(), 2u) << round << " " << i;
            rt->clear_trace();
        }
        wait_t202();
        EXPECT_EQ(ces(1).state, 'F');
        EXPECT_EQ(ces(2).state, 'F');
        phys('k');
        out();
    }
    phys('j');
    out();
    for (int i = 0; i < 3; ++i)
        wait_t202();
    out();
    from_link(MDL_ASSIGN_IN, 0, 1);
    EXPECT_EQ(out(), "l:N1");
    for (int i = 0; i < 2; ++i) {
        wait_t202();
        EXPECT_EQ(out(), "l:N1") << i;
    }
    wait_t202();
    EXPECT_EQ(out(), "z:kf, l:M0/1");
}

// Identity denied for a waiting CES starts assignment (reason 0x80) for
// the others without TEI; the denied one waits for its T202.
TEST_F(Tei, DeniedAsksForTheOthers)
{
    start(0xD5);
    phys('j');
    for (int i = 0; i < 3; ++i)
        wait_t202();
    from_link(MDL_ASSIGN_IN, 0, 2);
    out();
    network(uint16_t(ri_of(2) ^ 1), TEI_ID_DENIED, 127);   // another terminal's
    EXPECT_EQ(out(), "");
    network(ri_of(2), TEI_ID_DENIED, 127);
    EXPECT_EQ(out(), "l:N1");
    EXPECT_EQ(ces(1).state, 'W');
    EXPECT_EQ(ces(2).state, 'W');
}

TEST_F(Tei, HeldRequestsAreAnsweredAfterAssignment)
{
    start(0);
    phys('j');
    from_link(MDL_ASSIGN_IN, 0, 1);
    from_link(MDL_ASSIGN_IN, 63, 1);
    out();
    network(ri_of(1), TEI_ID_ASSIGNED, 77);
    EXPECT_EQ(out(), "l:H0/1=77, z:oa0/1=77, l:H63/1=77, z:oa63/1=77, l:H16/1=77, z:oa16/1=77, l:H63/1=77");
}

TEST_F(Tei, CheckRequestAnswersPerTei)
{
    two_assigned();
    struct c { uint8_t ai; std::vector<uint8_t> teis; };
    const c cases[] = {{127, {70, 71}}, {71, {71}}, {90, {}}};
    for (const c& k : cases) {
        network(0, TEI_ID_CHECK_REQ, k.ai);
        auto l = rt->delivered('l');
        ASSERT_EQ(l.size(), k.teis.size()) << int(k.ai);
        for (size_t i = 0; i < l.size(); ++i) {
            EXPECT_EQ(l[i].code, MDL_U_DA_RQ);
            EXPECT_EQ(l[i].data[0], 0x0F);
            EXPECT_EQ(l[i].data[3], TEI_ID_CHECK_RSP);
            EXPECT_EQ(l[i].data[4], uint8_t((k.teis[i] << 1) | 1));
        }
        rt->clear_trace();
    }
}

TEST_F(Tei, RemoveOneAndAll)
{
    two_assigned();
    network(0, TEI_ID_REMOVE, 71);
    EXPECT_EQ(out(), "z:ob0/2=71, l:I0/2=71, z:ob16/2=71, l:I16/2=71");
    EXPECT_EQ(ces(2).tei, 255);
    EXPECT_EQ(ces(1).tei, 70);
    network(0, TEI_ID_REMOVE, 127);
    EXPECT_EQ(out(), "z:ob0/1=70, l:I0/1=70, z:ob16/1=70, l:I16/1=70");
}

TEST_F(Tei, RemoveAllTakesFixedTeisButZero)
{
    rec.tei[1] = 5;   // CES 1 fixed TEI 5, CES 2 automatic
    start(0xD5);
    EXPECT_EQ(config_report, "z:oa0/1=5, l:S");
    phys('j');
    network(ri_of(2), TEI_ID_ASSIGNED, 70);
    out();
    network(0, TEI_ID_REMOVE, 127);
    // Then reason 0x40 asks again for the automatic CES only.
    EXPECT_EQ(out(), "z:kg, z:ob0/1=5, l:I0/1=5, z:ob16/1=5, l:I16/1=5, "
                     "z:ob0/2=70, l:I0/2=70, z:ob16/2=70, l:I16/2=70, l:N1");
    EXPECT_EQ(ces(1).tei, 255);
    EXPECT_EQ(ces(2).state, 'W');
    // A link of the CES whose fixed TEI was removed asks in vain.
    from_link(MDL_ASSIGN_IN, 0, 1);
    EXPECT_EQ(out(), "z:kh, l:M0/1");
}

TEST_F(Tei, MalformedMessagesChangeNothing)
{
    two_assigned();
    struct c { bytes msg; const char* expect; };
    const c cases[] = {
        {{0x0F, 0, 0, 6}, "z:ka"},
        {{0x0F, 0, 0, 6, 0x8D, 0}, "z:ka"},
        {{0x0E, 0, 0, 6, 0x8D}, "z:kb"},
        {{0x0F, 0, 0, 6, 0x8C}, "z:kc"},
        {{0x0F, 0, 0, 5, 0x8D}, "z:kd"},
        {{0x0F, 0, 0, 7, 0x8D}, "z:kd"},
    };
    for (const c& k : cases) {
        from_link(MDL_U_DA_IN, 63, 0, k.msg);
        EXPECT_EQ(out(), k.expect);
    }
    EXPECT_EQ(ces(1).tei, 70);
    EXPECT_EQ(ces(2).tei, 71);
    // The report carries the five octets of the message.
    from_link(MDL_U_DA_IN, 63, 0, {0x0F, 1, 2, 9, 0x8D});
    auto z = rt->delivered('z');
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(bytes(z[0].data.begin() + 23, z[0].data.begin() + 28), (bytes{0x0F, 1, 2, 9, 0x8D}));
    EXPECT_EQ(rd16(&z[0].data[6]), 70);   // Ai of the message
}

TEST_F(Tei, FixedTeiRequests)
{
    rec.tei[1] = 5;
    start(0);
    out();
    auto ask = [&](uint16_t sapi, uint16_t tei, uint16_t c) {
        bytes d(10, 0);
        wr16(&d[2], sapi);
        wr16(&d[4], tei);
        wr16(&d[6], c);
        send('z', 'm', NON_AUTO_TEI_RQ, d, 0, 255, 255);
        rt->turn();
        return out();
    };
    EXPECT_EQ(ask(0, 63, 1), "z:u3");
    EXPECT_EQ(ask(0, 0, 1), "z:u3");
    EXPECT_EQ(ask(0, 10, 2), "z:u3");    // CES 2 is automatic
    EXPECT_EQ(ask(0, 5, 1), "z:u3");     // held already
    EXPECT_EQ(ask(0, 10, 0), "z:u3");    // the broadcast CES
    EXPECT_EQ(ask(0, 10, 3), "z:u3");
    EXPECT_EQ(ask(0, 10, 1), "z:kg, z:ob0/1=5, l:I0/1=5, z:ob16/1=5, l:I16/1=5, l:H0/1=10, z:u2");
    EXPECT_EQ(ces(1).tei, 10);
    EXPECT_EQ(ces(1).cfg_tei, 10);
}

TEST_F(Tei, LinkErrorsRemoveTheTei)
{
    two_assigned();
    bytes block(32, 0);
    block[0] = 'l';
    block[1] = 'r';
    block[4] = 'X';
    from_link(MDL_ERR_IN, 0, 1, block);
    EXPECT_EQ(out(), "z:kX");
    block[4] = 'G';
    from_link(MDL_ERR_IN, 0, 1, block);
    EXPECT_EQ(out(), "z:ob0/1=70, l:I0/1=70, z:ob16/1=70, l:I16/1=70, z:kG");
    // A report about the broadcast link never removes anything.
    block[4] = 'C';
    from_link(MDL_ERR_IN, 0, 0, block);
    EXPECT_EQ(out(), "z:kC");
    EXPECT_EQ(ces(2).tei, 71);
}

TEST_F(Tei, DeactivationForgetsRequestsAndRemovesByMask)
{
    start(0xD5, 0x22);   // DL_TEI_TIME_REMOVAL_USA
    phys('j');
    network(ri_of(1), TEI_ID_ASSIGNED, 70);
    from_link(MDL_ASSIGN_IN, 63, 2);   // held on CES 2, still waiting
    out();
    phys('k');
    EXPECT_EQ(out(), "l:M63/2, z:ob0/1=70, l:I0/1=70, z:ob16/1=70, l:I16/1=70");
    EXPECT_EQ(ces(2).state, 'F');
    EXPECT_FALSE(ces(2).t202_running);
    // Reactivation asks again for both.
    phys('j');
    EXPECT_EQ(out(), "l:N1, l:N1");
}

TEST_F(Tei, CongestionNoticesReachEveryInterface)
{
    start(0);
    out();
    send('z', 'm', BUSY_IN, {}, 255, 255, 255);
    send('z', 'm', CLEAR_BUSY_IN, {}, 255, 255, 255);
    rt->turn();
    auto l = rt->delivered('l');
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].code, 'Q');
    EXPECT_EQ(l[1].code, 'R');
    EXPECT_EQ(l[0].sapi, 63);
    EXPECT_EQ(l[0].conn_id, 255);
}

TEST_F(Tei, RefusedRecordAnswersConfigCo)
{
    rec.rows[0].dlcep_nb = 4;
    rt = std::make_unique<stack_test::runtime>(std::initializer_list<stack_test::entity_spec>{
        {'m', mdl_entry}, {'l'}, {'d'}, {'P'}, {'z'}, {'D'}});
    mdl_var_init(0);
    send('z', 'm', CONFIG_RQ, rec.build(), 255, 255, 255, true);
    rt->turn();
    auto z = rt->delivered('z');
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].code, CONFIG_CO);
    EXPECT_EQ(z[0].data.at(0), RES_FAILED);
    EXPECT_TRUE(rt->delivered('l').empty());
}

} // namespace
