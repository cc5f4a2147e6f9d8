// The physical layer, the data link and TEI management together, with
// the real system management distributing the records, over the stand-in
// driver: what the network sees on the D channel and what network
// signalling ('S', a recording stub) receives.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "dl_test_support.h"
#include "fake_driver.h"
#include "stack/dl/dl.h"
#include "stack/dl/mdl.h"
#include "stack/dl/mdl_internal.h"
#include "stack/ph/ph.h"
#include "stack/ph/ph_driver.h"
#include "stack/services/sm.h"
#include "stack/services/sm_config.h"

using namespace dl_test;
using stack_test::send;

namespace {

void ph_entry(message* m) { ph_d(m); }
void mph_entry(message* m) { mph(m); }
void dl_entry(message* m) { dl(m); }
void mdl_entry(message* m) { mdl(m); }

bytes ph_record(uint32_t na_nb, uint8_t nai)
{
    bytes r(40, 0);
    std::memcpy(&r[0], &na_nb, 4);
    r[4] = nai;
    r[5] = 1;
    r[6] = 30;
    r[34] = 1;   // operator
    return r;
}

class Stack : public ::testing::Test {
protected:
    std::unique_ptr<stack_test::runtime> rt;
    fake_drv::driver* drv = nullptr;
    std::vector<bytes> records;
    std::vector<config_descriptor> table;

    // One or two interfaces; the table lists them newest first, as the
    // shell builds it.
    void start(const std::vector<dl_record>& dls)
    {
        drv = &fake_drv::install();
        drv->answer_activation = false;
        ph_reset();
        rt = std::make_unique<stack_test::runtime>(std::initializer_list<stack_test::entity_spec>{
            {'D', ph_entry}, {'P', mph_entry}, {'l', dl_entry}, {'d', dl_entry}, {'m', mdl_entry},
            {'S'}, {'M'}});
        dl_var_init(0);
        mdl_var_init(0);
        records.clear();
        for (const dl_record& r : dls) {
            records.push_back(r.build());
            records.push_back(ph_record(uint32_t(dls.size()), r.nai));
        }
        table.clear();
        for (size_t i = dls.size(); i-- > 0;) {
            table.push_back({'m', records[2 * i].data(), DL_CONFIG_SIZE, 0, 0});
            table.push_back({'P', records[2 * i + 1].data(), PH_CONFIG_SIZE, 0, 0});
        }
        table.push_back({ENT_NIL, nullptr, 0, 0, 0});
        p_config = pp_config = table.data();
        rt->queue_start_message();
        rt->turns(3);
    }

    void TearDown() override
    {
        if (!rt)
            return;
        // Layer 1 goes down: every link gives its queues back.
        for (const auto& [fd, d] : drv->devices)
            if (d.path.size() > 2 && d.path.substr(d.path.size() - 2) == "/d")
                l1(d.path, ph_drv::ISDN_PH_DI);
        rt->turn();
        EXPECT_TRUE(stack_test::no_pool_leak());
        ph_reset();
        rt.reset();
        p_config = pp_config = nullptr;
        fake_drv::restore();
    }

    std::string dchan(uint8_t nai) { return "/dev/isdn/" + std::to_string(nai) + "/te/d"; }
    std::string mgt(uint8_t nai) { return "/dev/isdn/" + std::to_string(nai) + "/te/mgt"; }

    void l1(const std::string& dev, uint32_t prim)
    {
        fake_drv::deliver(dev, {true, fake_drv::control(prim)});
        rt->turn();
    }
    void activate(uint8_t nai = 0)
    {
        l1(mgt(nai), ph_drv::ISDN_MPH_AI);
        l1(dchan(nai), ph_drv::ISDN_PH_AI);
    }
    // The network sends a frame.
    void net(const bytes& f, uint8_t nai = 0)
    {
        fake_drv::deliver(dchan(nai), {false, f});
        rt->turn();
    }
    // Frames the terminal wrote since the last call.
    std::vector<std::string> wire(uint8_t nai = 0)
    {
        auto& w = drv->dev(dchan(nai)).written;
        std::vector<std::string> v;
        for (size_t i = taken[nai]; i < w.size(); ++i)
            v.push_back(describe(w[i]));
        taken[nai] = w.size();
        return v;
    }
    const bytes& last_written(uint8_t nai = 0) { return drv->dev(dchan(nai)).written.back(); }
    std::vector<stack_test::event> to_ns()
    {
        auto v = rt->delivered('S');
        rt->clear_trace();
        return v;
    }
    // Answers the identity request of the given index with TEI ai.
    void assign_from_network(size_t request, uint8_t ai, uint8_t nai = 0)
    {
        std::vector<bytes> reqs;
        for (const bytes& f : drv->dev(dchan(nai)).written)
            if (f.size() == 8 && f[0] == 0xFC && f[1] == 0xFF && f[3] == 0x0F && f[6] == 1)
                reqs.push_back(f);
        ASSERT_GT(reqs.size(), request);
        net({0xFE, 0xFF, 0x03, 0x0F, reqs[request][4], reqs[request][5], 0x02, uint8_t((ai << 1) | 1)}, nai);
    }
    void ns(uint8_t code, uint8_t ces = 1, const bytes& data = {}, uint8_t nai = 0)
    {
        send('S', 'd', code, data, nai, 0, ces);
        rt->turn();
    }
    void wait_timer(unsigned ms) { wait_for_expiry(*rt, 'd', ms); }
    size_t taken[2] = {0, 0};
};

dl_record etsi_multipoint()
{
    dl_record r;
    r.assign_mask = 0xD5;
    return r;
}

TEST_F(Stack, ObtainsTeiEstablishesExchangesAndReleases)
{
    start({etsi_multipoint()});
    // Configuration asked for layer 1 at once.
    bool activation = false;
    for (const auto& c : drv->ioctls)
        activation |= c.request == ph_drv::ISDN_PH_ACTIVATE_REQ;
    EXPECT_TRUE(activation);
    EXPECT_TRUE(wire().empty());

    activate();
    // One identity request per automatic CES, on SAPI 63 broadcast.
    EXPECT_EQ(wire(), (std::vector<std::string>{"UI sapi=63", "UI sapi=63"}));
    assign_from_network(0, 70);
    EXPECT_EQ(mdl_find_na(0)->ces[1].tei, 70);
    EXPECT_EQ(link(0, 0, 1)->tei, 70);
    EXPECT_EQ(link(0, 0, 1)->state, '4');
    rt->clear_trace();

    ns(DL_EST_RQ);
    EXPECT_EQ(wire(), (std::vector<std::string>{"SABME p=1"}));
    EXPECT_EQ(last_written(), (bytes{0x00, 0x8D, 0x7F}));
    net({0x00, 0x8D, 0x73});   // UA F=1 (network responses carry C/R 0)
    auto up = to_ns();
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].code, DL_EST_CO);
    EXPECT_EQ(rd16(up[0].data.data()), 70);

    // I frames both ways.
    message* m = alloc_msg();
    m->from = 'S';
    m->to = 'd';
    m->code = DL_DA_RQ;
    m->nai = 0;
    m->sapi = 0;
    m->conn_id = 1;
    m->data_offset = MESSAGE_HEADER_SIZE + 4;   // the headroom network signalling leaves
    const uint8_t setup[] = {0x08, 0x01, 0x01, 0x05, 0x04, 0x03, 0x80, 0x90, 0xA3};
    std::memcpy(msg_inline_data(m), setup, sizeof setup);
    m->data_size = sizeof setup;
    o_send_message(m);
    rt->turn();
    EXPECT_EQ(last_written(), (bytes{0x00, 0x8D, 0x00, 0x00, 0x08, 0x01, 0x01, 0x05, 0x04, 0x03, 0x80, 0x90, 0xA3}));
    wire();
    net({0x02, 0x8D, 0x00, 0x02, 0x08, 0x01, 0x81, 0x02});   // CALL PROC, N(R) 1
    up = to_ns();
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].code, DL_DA_IN);
    EXPECT_EQ(up[0].data, (bytes{0x08, 0x01, 0x81, 0x02}));
    EXPECT_EQ(wire(), (std::vector<std::string>{"RR rsp nr=1 f=0"}));
    EXPECT_TRUE(q_empty(link(0, 0, 1)->q[1]));

    // The network's enquiry is answered.
    net({0x02, 0x8D, 0x01, 0x03});   // RR command P=1, N(R) 1
    EXPECT_EQ(wire(), (std::vector<std::string>{"RR rsp nr=1 f=1"}));
    EXPECT_EQ(last_written(), (bytes{0x02, 0x8D, 0x01, 0x03}));

    ns(DL_REL_RQ);
    EXPECT_EQ(wire(), (std::vector<std::string>{"DISC p=1"}));
    net({0x00, 0x8D, 0x73});
    up = to_ns();
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].code, DL_REL_CO);
}

TEST_F(Stack, LostFramesAreRecoveredByT200)
{
    start({etsi_multipoint()});
    activate();
    assign_from_network(0, 70);
    assign_from_network(1, 71);   // no T202 retries in between
    ns(DL_EST_RQ);
    wire();
    // The SABME is lost: T200 sends it again.
    wait_timer(1000);
    EXPECT_EQ(wire(), (std::vector<std::string>{"SABME p=1"}));
    net({0x00, 0x8D, 0x73});
    ns(DL_DA_RQ, 1, {0x08, 0x01, 0x01, 0x45});
    EXPECT_EQ(wire(), (std::vector<std::string>{"I ns=0 nr=0 p=0"}));
    // The I frame is lost: T200 polls with the frame itself.
    wait_timer(1000);
    EXPECT_EQ(wire(), (std::vector<std::string>{"I ns=0 nr=0 p=1"}));
    EXPECT_EQ(link(0, 0, 1)->state, '8');
    net({0x00, 0x8D, 0x01, 0x03});   // RR response F=1, N(R) 1
    EXPECT_EQ(link(0, 0, 1)->state, '7');
    EXPECT_TRUE(q_empty(link(0, 0, 1)->q[1]));
}

TEST_F(Stack, LayerOneDownAndUpAgain)
{
    start({etsi_multipoint()});
    activate();
    assign_from_network(0, 70);
    ns(DL_EST_RQ);
    net({0x00, 0x8D, 0x73});
    rt->clear_trace();
    wire();
    l1(dchan(0), ph_drv::ISDN_PH_DI);
    l1(mgt(0), ph_drv::ISDN_MPH_DI);
    auto up = to_ns();
    ASSERT_GE(up.size(), 1u);
    EXPECT_EQ(up[0].code, DL_REL_IN);
    EXPECT_EQ(link(0, 0, 1)->state, '4');
    // The TEI survives (no removal mask); establishing again asks for layer 1.
    drv->ioctls.clear();
    ns(DL_EST_RQ);
    EXPECT_TRUE(wire().empty());
    ASSERT_FALSE(drv->ioctls.empty());
    EXPECT_EQ(drv->ioctls.back().request, ph_drv::ISDN_PH_ACTIVATE_REQ);
    activate();
    // The SABME, and an identity request for CES 2 (still without TEI).
    EXPECT_EQ(wire(), (std::vector<std::string>{"SABME p=1", "UI sapi=63"}));
    net({0x00, 0x8D, 0x73});
    up = to_ns();
    ASSERT_FALSE(up.empty());
    EXPECT_EQ(up.back().code, DL_EST_CO);
}

TEST_F(Stack, RemovalAndCheckAreAnswered)
{
    start({etsi_multipoint()});
    activate();
    assign_from_network(0, 70);
    assign_from_network(1, 71);
    wire();
    net({0xFE, 0xFF, 0x03, 0x0F, 0x00, 0x00, 0x04, 0xFF});   // check, Ai 127
    auto w = drv->dev(dchan(0)).written;
    ASSERT_GE(w.size(), 2u);
    EXPECT_EQ(w[w.size() - 2][6], 5);
    EXPECT_EQ(w[w.size() - 2][7], (70 << 1) | 1);
    EXPECT_EQ(w[w.size() - 1][7], (71 << 1) | 1);
    wire();
    net({0xFE, 0xFF, 0x03, 0x0F, 0x00, 0x00, 0x06, (70 << 1) | 1});   // remove 70
    EXPECT_EQ(link(0, 0, 1)->tei, 255);
    EXPECT_EQ(link(0, 0, 1)->state, '1');
    // Removal makes the terminal ask again at once (reason 0x40).
    EXPECT_EQ(wire(), (std::vector<std::string>{"UI sapi=63"}));
    assign_from_network(2, 72);
    EXPECT_EQ(link(0, 0, 1)->tei, 72);
}

TEST_F(Stack, FixedTeiPointToPoint)
{
    dl_record r;
    r.tei[1] = 0;   // fixed TEI 0 on CES 1, no automatic assignment
    r.tei[2] = 127;
    start({r});
    EXPECT_EQ(link(0, 0, 1)->tei, 0);
    EXPECT_EQ(link(0, 0, 1)->state, '4');
    ns(DL_EST_RQ);
    activate();
    EXPECT_EQ(wire(), (std::vector<std::string>{"SABME p=1"}));
    EXPECT_EQ(last_written(), (bytes{0x00, 0x01, 0x7F}));
    net({0x00, 0x01, 0x73});
    auto up = to_ns();
    ASSERT_FALSE(up.empty());
    EXPECT_EQ(up.back().code, DL_EST_CO);
    EXPECT_EQ(rd16(up.back().data.data()), 0);
}

TEST_F(Stack, TwoInterfacesSideBySide)
{
    dl_record a = etsi_multipoint(), b = etsi_multipoint();
    b.nai = 1;
    start({a, b});
    ASSERT_EQ(drv->opened.size(), 4u);
    EXPECT_EQ(drv->opened[0], "/dev/isdn/0/te/mgt");
    EXPECT_EQ(drv->opened[2], "/dev/isdn/1/te/mgt");
    activate(0);
    activate(1);
    assign_from_network(0, 80, 0);
    assign_from_network(0, 90, 1);
    EXPECT_EQ(link(0, 0, 1)->tei, 80);
    EXPECT_EQ(link(1, 0, 1)->tei, 90);
    ns(DL_EST_RQ, 1, {}, 1);
    wire(0);
    EXPECT_EQ(wire(1).back(), "SABME p=1");
    EXPECT_EQ(last_written(1), (bytes{0x00, 0xB5, 0x7F}));
    net({0x00, 0xB5, 0x73}, 1);
    EXPECT_EQ(link(1, 0, 1)->state, '7');
    EXPECT_EQ(link(0, 0, 1)->state, '4');
    EXPECT_TRUE(wire(0).empty());
}

TEST_F(Stack, FlowControlledChannelLosesNothing)
{
    start({etsi_multipoint()});
    activate();
    assign_from_network(0, 70);
    ns(DL_EST_RQ);
    net({0x00, 0x8D, 0x73});
    wire();
    drv->putmsg_eagain = 500;
    ns(DL_DA_RQ, 1, {0x08, 0x01, 0x01, 0x45});
    EXPECT_TRUE(wire().empty());
    drv->putmsg_eagain = 0;
    fake_drv::poll_event(dchan(0), POLLOUT);
    EXPECT_EQ(wire(), (std::vector<std::string>{"I ns=0 nr=0 p=0"}));
    net({0x00, 0x8D, 0x01, 0x02});
    EXPECT_TRUE(q_empty(link(0, 0, 1)->q[1]));
}

} // namespace
