// A primary-rate access: two-octet call references, T300 answered with
// RELEASE COMPLETE, no suspension or resumption.
#include <gtest/gtest.h>

#include "etsi_paths.h"

using namespace etsi_test;

namespace {

const bytes CHAN_PRI_B1 = {0x18, 0x03, 0xA9, 0x83, 0x81};

config pri()
{
    config c;
    c.itf = NS_PRI;
    return c;
}

// Message with a two-octet call reference.
bytes msg2(uint8_t type, uint8_t cr0, uint8_t cr1, std::initializer_list<bytes> ies = {})
{
    bytes m = {0x08, 0x02, cr0, cr1, type};
    for (const bytes& x : ies) append(m, x);
    return m;
}

TEST(EtsiPrimaryRate, T300AnsweredWithReleaseComplete88)
{
    env e(pri());
    e.from_net(msg2(0x05, 0x05, 0x00, {IE_BC_SPEECH, CHAN_PRI_B1}));
    EXPECT_EQ(e.step(), "C:a");
    EXPECT_EQ(state_of(e, IN0), 6);
    e.elapse(1000);
    std::vector<out> v = e.take();
    ASSERT_EQ(render(v), "N:REL_COMP C:d");
    EXPECT_EQ(v[0].data[1], 2);
    EXPECT_EQ(cause_in(v[0].data), 88);
    EXPECT_EQ(cause_in_primitive(v[1].data, 0).cause, 0x80);
    EXPECT_EQ(state_of(e, IN0), -1);
}

TEST(EtsiPrimaryRate, OutgoingCallWithTwoOctetReference)
{
    env e(pri());
    e.from_cc('A', OUT0, conn_rq());
    std::vector<out> v = e.take();
    ASSERT_EQ(render(v), "N:SETUP");
    ASSERT_GE(v[0].data.size(), 5u);
    EXPECT_EQ(v[0].data[1], 2);
    bytes m = msg2(0x02, uint8_t(v[0].data[2] | 0x80), v[0].data[3], {CHAN_PRI_B1});
    e.from_net(m);
    EXPECT_EQ(e.step(), "C:n");
    EXPECT_EQ(state_of(e, OUT0), 3);
}

TEST(EtsiPrimaryRate, NoSuspendOrResume)
{
    env e(pri());
    e.from_cc('I', OUT0, body('I'));
    EXPECT_EQ(e.step(), "C:?f");
    EXPECT_EQ(state_of(e, OUT0), -1);        // the context taken for it is free again
    e.from_cc('A', OUT0, conn_rq());
    std::vector<out> v = e.take();
    ASSERT_EQ(render(v), "N:SETUP");
    e.from_net(msg2(0x07, uint8_t(v[0].data[2] | 0x80), v[0].data[3], {CHAN_PRI_B1}));
    EXPECT_EQ(e.step(), "C:b N:CONNECT_ACK");
    e.from_cc('H', OUT0, body('H'));
    EXPECT_EQ(e.step(), "C:?f");
    EXPECT_EQ(state_of(e, OUT0), 10);
}

} // namespace
