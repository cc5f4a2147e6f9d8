// Physical layer 'D' and its management 'P' over a stand-in driver: the
// opening sequence, ioctls and parameters per side, frames both ways,
// control primitives, flow control, hang-up and the fatal paths.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "dl_test_support.h"
#include "fake_driver.h"
#include "stack/l4intf/l4i_log.h"
#include "stack/ph/ph.h"
#include "stack/ph/ph_driver.h"
#include "stack/services/sm.h"

using namespace dl_test;
using stack_test::send;
using namespace ph_drv;

namespace {

struct ph_record {
    uint32_t na_nb = 1;
    uint8_t nai = 0, equipment = 1, driver = 30;
    uint32_t t101 = 6000, t102 = 75, t103 = 6000, t104 = 750;
    uint16_t country = 255;
    uint8_t op = 255;
    bytes build() const
    {
        bytes r(40, 0);
        std::memcpy(&r[0], &na_nb, 4);
        r[4] = nai;
        r[5] = equipment;
        r[6] = driver;
        std::memcpy(&r[8], &t101, 4);
        std::memcpy(&r[12], &t102, 4);
        std::memcpy(&r[16], &t103, 4);
        std::memcpy(&r[20], &t104, 4);
        std::memcpy(&r[32], &country, 2);
        r[34] = op;
        return r;
    }
};

void ph_entry(message* m) { ph_d(m); }
void mph_entry(message* m) { mph(m); }

class Ph : public ::testing::Test {
protected:
    std::unique_ptr<stack_test::runtime> rt;
    fake_drv::driver* drv = nullptr;

    void SetUp() override
    {
        drv = &fake_drv::install();
        ph_reset();
        rt = std::make_unique<stack_test::runtime>(std::initializer_list<stack_test::entity_spec>{
            {'D', ph_entry}, {'P', mph_entry}, {'l'}, {'d'}, {'m'}, {'z'}, {'C'}});
    }
    void TearDown() override
    {
        ph_reset();
        EXPECT_TRUE(stack_test::no_pool_leak());
        rt.reset();
        fake_drv::restore();
    }
    void configure(const ph_record& r)
    {
        send('z', 'P', CONFIG_RQ, r.build(), 255, 255, 255, true);
        rt->turn();
    }
    std::string sent() { std::string s = outputs(*rt, "ldmz"); rt->clear_trace(); return s; }
    message* frame_rq(const bytes& f, uint8_t free_flag, uint8_t nai = 0)
    {
        message* m = alloc_msg();
        m->from = 'd';
        m->to = 'D';
        m->code = PH_DATA_RQ;
        m->nai = nai;
        m->free_flag = free_flag;
        std::memcpy(msg_inline_data(m), f.data(), f.size());
        m->data_size = uint8_t(f.size());
        o_send_message(m);
        return m;
    }
    // The data link gives a frame it handed over up.
    void clear_rq(message* f)
    {
        message* clear = alloc_msg();
        clear->from = 'd';
        clear->to = 'D';
        clear->code = PH_CLEAR_RQ;
        clear->nai = 0;
        qhandle_t h = msg_handle(f);
        std::memcpy(msg_inline_data(clear), &h, 4);
        clear->data_size = 4;
        o_send_message(clear);
    }
    const std::string mgt0 = "/dev/isdn/0/te/mgt", d0 = "/dev/isdn/0/te/d";
};

TEST_F(Ph, TwoInterfacesOpenAfterTheLast)
{
    ph_record r1;
    r1.na_nb = 2;
    r1.nai = 1;
    configure(r1);
    EXPECT_TRUE(drv->opened.empty());
    EXPECT_EQ(ph_config_count(), 1);
    ph_record r0 = r1;
    r0.nai = 0;
    configure(r0);
    EXPECT_EQ(drv->opened, (std::vector<std::string>{"/dev/isdn/0/te/mgt", "/dev/isdn/0/te/d",
                                                     "/dev/isdn/1/te/mgt", "/dev/isdn/1/te/d"}));
    EXPECT_EQ(sent(), "l:b, m:k, z:i, l:b, m:k, z:i");
    auto nai_of = [&](size_t i) { return rt->trace().size() > i ? rt->trace()[i].nai : 255; };
    (void)nai_of;
    // Both devices registered for input, hang-up and error.
    EXPECT_EQ(drv->dev(d0).events, short(POLLIN | POLLHUP | POLLERR));
    EXPECT_EQ(drv->dev(mgt0).events, short(POLLIN | POLLHUP | POLLERR));
    EXPECT_EQ(p_ph_config_na(1)->nai, 1);
    EXPECT_EQ(p_ph_config_na(0)->equipment_type, 1);
}

TEST_F(Ph, OpeningIoctlsOfTheTerminalSide)
{
    ph_record r;
    r.op = 11;
    r.t104 = 0;
    configure(r);
    int m = drv->fd_of(mgt0), d = drv->fd_of(d0);
    std::vector<std::pair<int, unsigned long>> order;
    for (const auto& c : drv->ioctls)
        order.emplace_back(c.fd, c.request);
    EXPECT_EQ(order, (std::vector<std::pair<int, unsigned long>>{
                         {m, ISDN_GET_FORMAT}, {m, I_SRDOPT}, {m, ISDN_PARAM_SET}, {m, ISDN_PARAM_SET},
                         {m, ISDN_PARAM_SET}, {m, ISDN_PARAM_SET}, {d, I_SRDOPT}, {m, ISDN_PARAM_SET},
                         {m, ISDN_RESET_LOOPBACK}}));
    EXPECT_EQ(drv->ioctls[0].words[0], 1u);
    EXPECT_EQ(drv->ioctls[1].value, long(RMSGN));
    EXPECT_EQ(drv->params(m), (std::vector<std::pair<uint32_t, uint32_t>>{
                                  {ISDN_PARAM_ASMB, 1}, {ISDN_PARAM_TE_T103, 6000},
                                  {ISDN_PARAM_TE_T104, 500}, {ISDN_PARAM_MAINT_ECHO, 1},
                                  {DBRI_PARAM_NBF, 2}}));
    EXPECT_EQ(drv->ioctls.back().words, (std::vector<uint32_t>{1, 3}));
}

TEST_F(Ph, ParametersByOperatorAndSide)
{
    ph_record r;
    r.op = 4;
    configure(r);
    EXPECT_EQ(drv->params(drv->fd_of(mgt0)), (std::vector<std::pair<uint32_t, uint32_t>>{
                                                 {ISDN_PARAM_ASMB, 0}, {ISDN_PARAM_TE_T103, 6000},
                                                 {ISDN_PARAM_TE_T104, 750}, {ISDN_PARAM_MAINT_ECHO, 1}}));
    ph_reset();
    drv = &fake_drv::install();
    ph_record nt;
    nt.equipment = 3;
    nt.t101 = 0;
    nt.t102 = 90;
    configure(nt);
    EXPECT_EQ(drv->opened.at(0), "/dev/isdn/0/nt/mgt");
    EXPECT_EQ(drv->opened.at(1), "/dev/isdn/0/nt/d");
    EXPECT_EQ(drv->params(drv->fd_of("/dev/isdn/0/nt/mgt")),
              (std::vector<std::pair<uint32_t, uint32_t>>{{ISDN_PARAM_NT_T101, 6000}, {ISDN_PARAM_NT_T102, 90}}));
}

TEST_F(Ph, ControlPrimitives)
{
    configure(ph_record());
    sent();
    struct c { const std::string* dev; uint32_t prim; const char* expect; };
    const c cases[] = {
        {&d0, ISDN_PH_AI, "l:a"}, {&mgt0, ISDN_PH_AI, "l:a"}, {&d0, ISDN_PH_DI, "l:b"},
        {&mgt0, ISDN_MPH_AI, "m:j"}, {&mgt0, ISDN_MPH_DI, "m:k"}, {&mgt0, ISDN_MPH_EI1, ""},
        {&d0, ISDN_MPH_EI2, ""}, {&d0, ISDN_MPH_II_C, ""}, {&d0, ISDN_MPH_II_D, ""},
    };
    for (const c& k : cases) {
        fake_drv::deliver(*k.dev, {true, fake_drv::control(k.prim)});
        rt->turn();
        EXPECT_EQ(sent(), k.expect) << k.prim;
    }
    // Wrong magic or type: logged and ignored.
    fake_drv::deliver(d0, {true, fake_drv::control(ISDN_PH_AI, 0x12345678)});
    fake_drv::deliver(d0, {true, fake_drv::control(ISDN_PH_AI, ISDN_PROTO_MAGIC, 3)});
    fake_drv::deliver(d0, {true, {1, 2}});
    bytes cut = fake_drv::control(ISDN_PH_AI);
    cut.resize(11);   // one octet short of the primitive
    fake_drv::deliver(d0, {true, cut});
    rt->turn();
    EXPECT_EQ(sent(), "");
}

TEST_F(Ph, UnknownPrimitiveEndsTheDaemon)
{
    configure(ph_record());
    EXPECT_EXIT(
        {
            log_file = stderr;
            fake_drv::deliver(d0, {true, fake_drv::control(4)});
        },
        ::testing::ExitedWithCode(1), "receive unknown message = 4");
    EXPECT_EXIT(
        {
            log_file = stderr;
            fake_drv::deliver(d0, {true, fake_drv::control(ISDN_VPH_VENDOR)});
        },
        ::testing::ExitedWithCode(1), "ISDN_VPH_VENDOR");
}

TEST_F(Ph, FramesBothWays)
{
    configure(ph_record());
    sent();
    fake_drv::deliver(d0, {false, {0x02, 0x81, 0x73}});
    rt->turn();
    auto d = rt->delivered('d');
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].code, PH_DATA_IN);
    EXPECT_EQ(d[0].nai, 0);
    EXPECT_EQ(d[0].data, (bytes{0x02, 0x81, 0x73}));
    rt->clear_trace();

    // A frame the data link keeps: written, marked, not freed.
    message* kept = frame_rq({0x00, 0x81, 0x00, 0x00, 8}, 0);
    frame_rq({0x02, 0x81, 0x01, 0x03}, 1);
    rt->turn();
    EXPECT_EQ(kept->p_server_link, QH_FRAME_WRITTEN);
    EXPECT_EQ(drv->dev(d0).written, (std::vector<bytes>{{0x00, 0x81, 0x00, 0x00, 8}, {0x02, 0x81, 0x01, 0x03}}));
    // Given up with PH_CLEAR_RQ: released here, and the write side flushed.
    clear_rq(kept);
    rt->turn();
    EXPECT_EQ(drv->ioctls.back().request, (unsigned long)I_FLUSH);
    EXPECT_EQ(drv->ioctls.back().value, long(FLUSHW));
}

TEST_F(Ph, ZeroLengthAndOversizeMessages)
{
    configure(ph_record());
    sent();
    fake_drv::deliver(d0, {false, {}});
    rt->turn();
    auto d = rt->delivered('d');
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(d[0].data.empty());
    rt->clear_trace();
    // Longer than a buffer: dropped whole, the next frame reads cleanly.
    fake_drv::deliver(d0, {false, bytes(900, 0x55)});
    fake_drv::deliver(d0, {false, {0x02, 0x81, 0x73}});
    rt->turn();
    d = rt->delivered('d');
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].data, (bytes{0x02, 0x81, 0x73}));
    // Data on the management device is dropped.
    fake_drv::deliver(mgt0, {false, {1, 2, 3}});
    rt->turn();
    EXPECT_EQ(rt->delivered('d').size(), 1u);
}

TEST_F(Ph, FlowControlWaitsForTheChannel)
{
    configure(ph_record());
    sent();
    drv->putmsg_eagain = 1000;   // far beyond any retry count
    frame_rq({0x00, 0x81, 0x00, 0x00, 1}, 1);
    frame_rq({0x00, 0x81, 0x02, 0x00, 2}, 1);
    rt->turn();
    EXPECT_TRUE(drv->dev(d0).written.empty());
    EXPECT_EQ(ph_pending_count(0), 2u);
    EXPECT_TRUE(drv->dev(d0).events & POLLOUT);
    // Still blocked at the first writable report: nothing lost.
    drv->putmsg_eagain = 1;
    fake_drv::poll_event(d0, POLLOUT);
    EXPECT_EQ(ph_pending_count(0), 2u);
    fake_drv::poll_event(d0, POLLOUT);
    EXPECT_EQ(drv->dev(d0).written,
              (std::vector<bytes>{{0x00, 0x81, 0x00, 0x00, 1}, {0x00, 0x81, 0x02, 0x00, 2}}));
    EXPECT_EQ(ph_pending_count(0), 0u);
    EXPECT_FALSE(drv->dev(d0).events & POLLOUT);
}

TEST_F(Ph, FrameGivenUpWhileTheChannelIsBlockedIsNeverSent)
{
    configure(ph_record());
    sent();
    drv->putmsg_eagain = 1000;
    message* kept = frame_rq({0x00, 0x81, 0x00, 0x00, 1}, 0);
    frame_rq({0x00, 0x81, 0x02, 0x00, 2}, 1);
    rt->turn();
    ASSERT_EQ(ph_pending_count(0), 2u);
    // The data link gives the kept frame up: its waiting copy goes with it
    // (the leak check of TearDown sees both released), the other stays.
    clear_rq(kept);
    rt->turn();
    EXPECT_EQ(ph_pending_count(0), 1u);
    drv->putmsg_eagain = 0;
    fake_drv::poll_event(d0, POLLOUT);
    EXPECT_EQ(drv->dev(d0).written, (std::vector<bytes>{{0x00, 0x81, 0x02, 0x00, 2}}));
    EXPECT_EQ(ph_pending_count(0), 0u);
    EXPECT_FALSE(drv->dev(d0).events & POLLOUT);
}

// While frames wait, a new one goes behind them even when the channel
// would take it; the writable request ends with the last waiting frame,
// given up or written.
TEST_F(Ph, HeldFramesKeepTheirOrder)
{
    configure(ph_record());
    sent();
    drv->putmsg_eagain = 1000;
    frame_rq({0x00, 0x81, 0x00, 0x00, 1}, 1);
    rt->turn();
    drv->putmsg_eagain = 0;
    frame_rq({0x00, 0x81, 0x02, 0x00, 2}, 1);
    rt->turn();
    EXPECT_TRUE(drv->dev(d0).written.empty());
    EXPECT_EQ(ph_pending_count(0), 2u);
    fake_drv::poll_event(d0, POLLOUT);
    EXPECT_EQ(drv->dev(d0).written,
              (std::vector<bytes>{{0x00, 0x81, 0x00, 0x00, 1}, {0x00, 0x81, 0x02, 0x00, 2}}));
    drv->dev(d0).written.clear();
    // The only waiting frame given up: the writable request goes with it.
    drv->putmsg_eagain = 1000;
    message* kept = frame_rq({0x00, 0x81, 0x04, 0x00, 3}, 0);
    rt->turn();
    ASSERT_TRUE(drv->dev(d0).events & POLLOUT);
    clear_rq(kept);
    rt->turn();
    EXPECT_EQ(ph_pending_count(0), 0u);
    EXPECT_FALSE(drv->dev(d0).events & POLLOUT);
}

// At most 64 frames wait for a blocked channel; more are dropped.
TEST_F(Ph, AtMost64FramesWait)
{
    configure(ph_record());
    sent();
    drv->putmsg_eagain = 1000;
    for (int i = 0; i < 65; ++i) {
        frame_rq({0x00, 0x81, 0x00, 0x00, uint8_t(i)}, 1);
        rt->turn();
    }
    EXPECT_EQ(ph_pending_count(0), 64u);
    drv->putmsg_eagain = 0;
    fake_drv::poll_event(d0, POLLOUT);
    ASSERT_EQ(drv->dev(d0).written.size(), 64u);
    EXPECT_EQ(drv->dev(d0).written.back().back(), 63);
}

TEST_F(Ph, InterruptedWritesAreRetried)
{
    configure(ph_record());
    drv->putmsg_eintr = 99;
    frame_rq({0x02, 0x81, 0x01, 0x03}, 1);
    rt->turn();
    EXPECT_EQ(drv->dev(d0).written.size(), 1u);
    EXPECT_EXIT(
        {
            log_file = stderr;
            drv->putmsg_eintr = 100;
            frame_rq({0x02, 0x81, 0x01, 0x03}, 1);
            rt->turn();
        },
        ::testing::ExitedWithCode(1), "failed 100 times, errno = EINTR");
}

TEST_F(Ph, HangUpIsNoticed)
{
    configure(ph_record());
    drv->dev(d0).hung_up = true;
    EXPECT_EXIT(
        {
            log_file = stderr;
            fake_drv::poll_event(d0, POLLHUP);
        },
        ::testing::ExitedWithCode(1), "physical device closed,  Bye");
}

TEST_F(Ph, FatalRequests)
{
    configure(ph_record());
    struct c { uint8_t from, code; const char* text; };
    const c cases[] = {
        {'d', PH_DEACT_RQ, "ph: message not implemented: msg_code = B, from = d, to = D."},
        {'d', 'Z', "ph: received an unknown message: msg_code = Z, from = d, to = D."},
        {'P', 'I', "ph: received unimplemented primitive: msg_code = I, from = P, to = D."},
        {'l', 'A', "ph: unknown entity: msg_code = A, from = l, to = D."},
    };
    for (const c& k : cases)
        EXPECT_EXIT(
            {
                log_file = stderr;
                send(k.from, 'D', k.code, {}, 0, 0, 0);
                rt->turn();
            },
            ::testing::ExitedWithCode(1), k.text);
    EXPECT_EXIT(
        {
            log_file = stderr;
            p_ph_config_na(5);
        },
        ::testing::ExitedWithCode(1), "corrupted ph_config list nai\\(5\\)");
}

TEST_F(Ph, ManagementRelaysActivation)
{
    configure(ph_record());
    sent();
    for (uint8_t from : {uint8_t('m'), uint8_t('d'), uint8_t('C')}) {
        send(from, 'P', from == 'C' ? 'H' : 'J', {}, 0, 0, 0);
        rt->turn();
        EXPECT_EQ(drv->ioctls.back().request, ISDN_PH_ACTIVATE_REQ);
        EXPECT_EQ(drv->ioctls.back().fd, drv->fd_of(mgt0));
        drv->ioctls.clear();
    }
    // TEI reports relayed by system management are dropped.
    send('z', 'P', 'O', {}, 0, 0, 0);
    rt->turn();
    EXPECT_TRUE(drv->ioctls.empty());
    EXPECT_EXIT(
        {
            log_file = stderr;
            send('z', 'P', 'E', {}, 0, 0, 0);
            rt->turn();
        },
        ::testing::ExitedWithCode(1), "mph: message not implemented: msg_code = E, from = z, to = P.");
}

} // namespace
