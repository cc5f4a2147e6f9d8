// Outgoing and incoming calls through their states, with their timers.
#include <gtest/gtest.h>

#include "etsi_env.h"

using namespace etsi_test;

namespace {

constexpr uint8_t OUT0 = 0;

bytes conn_rq() { return body('A', [] { fill_bc_speech(); fill_called("5551234"); }); }

TEST(EtsiCall, OutgoingToActive)
{
    env e;
    e.from_cc('A', OUT0, conn_rq());
    EXPECT_EQ(e.step(), "N:SETUP");
    ns_call* c = e.call(OUT0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->state, 1);
    uint8_t cr = cr_of(c);
    e.from_net(msg(0x02, cr, {IE_CHAN_B1}));
    EXPECT_EQ(e.step(), "C:n");
    EXPECT_EQ(e.call(OUT0)->state, 3);
    e.from_net(msg(0x01, cr));
    EXPECT_EQ(e.step(), "C:g");
    EXPECT_EQ(e.call(OUT0)->state, 4);
    e.from_net(msg(0x07, cr));
    EXPECT_EQ(e.step(), "C:b N:CONNECT_ACK");
    EXPECT_EQ(e.call(OUT0)->state, 10);
}

} // namespace
