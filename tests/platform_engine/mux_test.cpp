// Multiplexor links: traffic through testmux, linked lowers outliving
// their heads, unlink on close, persistent links.
#include "harness.h"

#include <cerrno>

using namespace enginetest;

namespace {

class MuxTest : public EngineTest {
protected:
    int link(Rec &upper, sh::Head *lower, int cmd = I_LINK)
    {
        IocDone d = ioctl(upper, simple(cmd, 0, nullptr, lower));
        EXPECT_EQ(d.error, 0);
        return d.rval;
    }
    static int nlinks(Rec &upper) { return ioctl(upper, istr(TESTMUX_IOC_NLINKS)).rval; }
};

TEST_F(MuxTest, TrafficThroughALinkedEchoStream)
{
    Rec u, l;
    sh::Head *hu = open("/dev/testmux", u);
    sh::Head *hl = open("/dev/echo", l);
    int id = link(u, hl);
    EXPECT_GT(id, 0);
    EXPECT_TRUE(sh::head_linked(hl));
    EXPECT_EQ(nlinks(u), 1);
    put(hu, "down and back");
    sh::engine_run();
    EXPECT_EQ(drain(hu), std::vector<std::string>{"00:down and back"});
    // the linked stream's own head refuses use
    EXPECT_EQ(sh::head_put(hl, msg("x")), EINVAL);
    EXPECT_EQ(ioctl(l, istr(ECHO_IOC_ACKDATA)).error, EINVAL);
    EXPECT_EQ(ioctl(u, simple(I_UNLINK, id)).error, 0);
    EXPECT_FALSE(sh::head_linked(hl));
    EXPECT_EQ(nlinks(u), 0);
    put(hl, "own again");
    sh::engine_run();
    EXPECT_EQ(drain(hl), std::vector<std::string>{"00:own again"});
    EXPECT_EQ(ioctl(u, simple(I_UNLINK, id)).error, EINVAL);
    sh::head_close(hl);
    sh::head_close(hu);
    EXPECT_EQ(sh_test_echo_open_streams(), 0);
    EXPECT_EQ(sh_test_testmux_open_streams(), 0);
}

TEST_F(MuxTest, LinkedLowerOutlivesItsHeadUntilTheUpperCloses)
{
    Rec u, l;
    sh::Head *hu = open("/dev/testmux", u);
    sh::Head *hl = open("/dev/echo", l);
    EXPECT_EQ(ioctl(l, simple(I_PUSH, 0, "testmod")).error, 0);
    link(u, hl);
    sh::head_close(hl);  // the lower stream lives on under the multiplexor
    EXPECT_EQ(sh_test_echo_open_streams(), 1);
    put(hu, "still there");
    sh::engine_run();
    EXPECT_EQ(drain(hu), std::vector<std::string>{"00:STILL THERE"});
    sh::head_close(hu);  // unlinks, and the lower closes with it
    EXPECT_EQ(sh_test_echo_open_streams(), 0);
    EXPECT_EQ(sh_test_testmod_instances(), 0);
    EXPECT_EQ(sh_test_testmux_open_streams(), 0);
}

TEST_F(MuxTest, ClosingTheUpperGivesAnOpenLowerBack)
{
    Rec u, l;
    sh::Head *hu = open("/dev/testmux", u);
    sh::Head *hl = open("/dev/echo", l);
    link(u, hl);
    sh::head_close(hu);
    EXPECT_FALSE(sh::head_linked(hl));
    put(hl, "mine");
    sh::engine_run();
    EXPECT_EQ(drain(hl), std::vector<std::string>{"00:mine"});
    sh::head_close(hl);
}

TEST_F(MuxTest, RoutesByMuxIdAndUnlinksAll)
{
    Rec u, a, b;
    sh::Head *hu = open("/dev/testmux", u);
    sh::Head *ha = open("/dev/pair/0", a);
    Rec far;
    sh::Head *hfar = open("/dev/pair/1", far);
    sh::Head *hb = open("/dev/echo", b);
    int ida = link(u, ha);
    int idb = link(u, hb);
    EXPECT_NE(ida, idb);
    put(hu, "to echo");  // the last link is selected
    sh::engine_run();
    EXPECT_EQ(drain(hu), std::vector<std::string>{"00:to echo"});
    EXPECT_EQ(ioctl(u, istr(TESTMUX_IOC_SELECT, &ida, sizeof ida)).error, 0);
    put(hu, "to pair");
    sh::engine_run();
    EXPECT_EQ(drain(hfar), std::vector<std::string>{"00:to pair"});
    put(hfar, "from pair");
    sh::engine_run();
    EXPECT_EQ(drain(hu), std::vector<std::string>{"00:from pair"});
    EXPECT_EQ(ioctl(u, simple(I_UNLINK, MUXID_ALL)).error, 0);
    EXPECT_EQ(nlinks(u), 0);
    EXPECT_FALSE(sh::head_linked(ha));
    EXPECT_FALSE(sh::head_linked(hb));
    for (sh::Head *h : {hu, ha, hb, hfar})
        sh::head_close(h);
}

TEST_F(MuxTest, RefusedLinks)
{
    Rec u, e1, e2, u2;
    sh::Head *hu = open("/dev/testmux", u);
    sh::Head *h1 = open("/dev/echo", e1);
    sh::Head *h2 = open("/dev/echo", e2);
    sh::Head *hu2 = open("/dev/testmux", u2);
    // not a multiplexor
    EXPECT_EQ(ioctl(e1, simple(I_LINK, 0, nullptr, h2)).error, EINVAL);
    // itself, and the same lower twice
    EXPECT_EQ(ioctl(u, simple(I_LINK, 0, nullptr, hu)).error, EINVAL);
    link(u, h1);
    EXPECT_EQ(ioctl(u, simple(I_LINK, 0, nullptr, h1)).error, EINVAL);
    // a stream of the same multiplexor under it
    EXPECT_EQ(ioctl(u, simple(I_LINK, 0, nullptr, hu2)).error, EINVAL);
    // a caller's own link ioctls (their queue pointers would be believed)
    for (int cmd : {I_LINK, I_PLINK, I_UNLINK, I_PUNLINK})
        EXPECT_EQ(ioctl(u, istr(cmd)).error, EINVAL) << cmd;
    for (sh::Head *h : {hu, h1, h2, hu2})
        sh::head_close(h);
    EXPECT_EQ(sh_test_echo_open_streams(), 0);
}

TEST_F(MuxTest, PersistentLinkSurvivesItsUpper)
{
    Rec u1, l;
    sh::Head *hu1 = open("/dev/testmux", u1);
    sh::Head *hl = open("/dev/echo", l);
    int id = link(u1, hl, I_PLINK);
    sh::head_close(hl);
    sh::head_close(hu1);
    EXPECT_EQ(sh_test_echo_open_streams(), 1);
    Rec u2;
    open("/dev/testmux", u2);
    EXPECT_EQ(nlinks(u2), 1);
    EXPECT_EQ(ioctl(u2, simple(I_UNLINK, id)).error, EINVAL);  // not an ordinary link
    EXPECT_EQ(ioctl(u2, simple(I_PUNLINK, MUXID_ALL)).error, 0);
    EXPECT_EQ(sh_test_echo_open_streams(), 0);
    sh::head_close(u2.h);
}

// Persistent and ordinary links of one upper stream: each kind is
// unlinked only by its own ioctl, by id or all at once; a persistent link
// by any stream of its driver, an ordinary one only by the stream that
// made it.
TEST_F(MuxTest, UnlinkingPersistentAndOrdinaryLinksApart)
{
    Rec u, u2, p1, p2, o1, o2;
    sh::Head *hu = open("/dev/testmux", u);
    open("/dev/testmux", u2);
    sh::Head *hp1 = open("/dev/echo", p1);
    sh::Head *hp2 = open("/dev/echo", p2);
    sh::Head *ho1 = open("/dev/echo", o1);
    sh::Head *ho2 = open("/dev/echo", o2);
    int idp1 = link(u, hp1, I_PLINK);
    int idp2 = link(u, hp2, I_PLINK);
    int ido1 = link(u, ho1);
    int ido2 = link(u, ho2);
    EXPECT_EQ(nlinks(u), 4);

    EXPECT_EQ(ioctl(u, simple(I_UNLINK, idp1)).error, EINVAL) << "a persistent link by I_UNLINK";
    EXPECT_EQ(ioctl(u, simple(I_PUNLINK, ido1)).error, EINVAL) << "an ordinary link by I_PUNLINK";
    EXPECT_EQ(ioctl(u2, simple(I_UNLINK, ido1)).error, EINVAL) << "another stream's ordinary link";
    EXPECT_EQ(ioctl(u2, simple(I_UNLINK, MUXID_ALL)).error, EINVAL);
    EXPECT_EQ(nlinks(u), 4);

    // By id: that link only, and from another stream of the driver.
    EXPECT_EQ(ioctl(u2, simple(I_PUNLINK, idp1)).error, 0);
    EXPECT_FALSE(sh::head_linked(hp1));
    EXPECT_TRUE(sh::head_linked(hp2));
    EXPECT_EQ(ioctl(u, simple(I_UNLINK, ido1)).error, 0);
    EXPECT_FALSE(sh::head_linked(ho1));
    EXPECT_TRUE(sh::head_linked(ho2));
    EXPECT_EQ(nlinks(u), 2);

    // All of a kind: the other kind stays.
    EXPECT_EQ(ioctl(u, simple(I_PUNLINK, MUXID_ALL)).error, 0);
    EXPECT_FALSE(sh::head_linked(hp2));
    EXPECT_TRUE(sh::head_linked(ho2));
    EXPECT_EQ(ioctl(u, simple(I_PUNLINK, MUXID_ALL)).error, EINVAL) << "none left";
    EXPECT_EQ(ioctl(u, simple(I_UNLINK, MUXID_ALL)).error, 0);
    EXPECT_FALSE(sh::head_linked(ho2));
    EXPECT_EQ(nlinks(u), 0);
    (void)idp2;
    (void)ido2;
    for (sh::Head *h : {hu, u2.h, hp1, hp2, ho1, ho2})
        sh::head_close(h);
    EXPECT_EQ(sh_test_echo_open_streams(), 0);
}

TEST_F(MuxTest, ShutdownEndsPersistentLinksNobodyHolds)
{
    Rec u, l;
    sh::Head *hu = open("/dev/testmux", u);
    sh::Head *hl = open("/dev/echo", l);
    link(u, hl, I_PLINK);
    EXPECT_EQ(sh::head_put(hl, msg("x")), EINVAL);
    sh::head_close(hl);
    sh::head_close(hu);
    EXPECT_EQ(sh_test_echo_open_streams(), 1);
    EXPECT_EQ(sh_test_testmux_links(), 1);
    sh::engine_shutdown();
    EXPECT_EQ(sh_test_echo_open_streams(), 0);
    EXPECT_EQ(sh_test_testmux_links(), 0);  // the driver heard of the end
    EXPECT_EQ(sh::engine_init(""), 0);  // for the fixture's own shutdown
}

TEST_F(MuxTest, FlowControlAcrossTheMultiplexor)
{
    Rec u, l;
    sh::Head *hu = open("/dev/testmux", u);
    sh::Head *hl = open("/dev/echo", l);
    int water[2] = {100, 40};
    EXPECT_EQ(ioctl(l, istr(ECHO_IOC_STOP, water, sizeof water)).error, 0);
    link(u, hl);
    int sent = 0;
    for (; sent < 2000 && sh::head_canput(hu, 0); ++sent) {
        put(hu, std::string(50, 'm'));
        sh::engine_run();
    }
    EXPECT_LT(sent, 2000) << "the upper writer was never flow controlled";
    EXPECT_EQ(ioctl(u, simple(I_UNLINK, MUXID_ALL)).error, 0);
    EXPECT_EQ(ioctl(l, istr(ECHO_IOC_START)).error, 0);
    sh::engine_run();
    EXPECT_GE(sh::head_nmsgs(hl), 2u);  // what got below before the unlink
    sh::head_close(hl);
    sh::head_close(hu);
}

}  // namespace
