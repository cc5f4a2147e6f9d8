// Module files as the PPP kernel modules use them: one file that is a
// STREAMS module and a clone multiplexing driver at once, a second file
// naming the first one's table (and loaded after it), allocation failure
// reaching a module's recovery path, and modules that misbehave.
#include "harness.h"
#include "tkenv.h"

#include <cerrno>
#include <cstdlib>

using namespace enginetest;

namespace {

class ModEnvTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // tkalias needs tkenv: loading it alone brings tkenv in first
        ASSERT_EQ(sh_load_module(TKENV_DIR "/tkalias.so"), 0);
    }
    void TearDown() override
    {
        sh_allocb_fail(0, 0);
        EngineTest::TearDown();
    }
    static std::string console()
    {
        char *c = sh_console_copy();
        std::string s = c ? c : "";
        std::free(c);
        return s;
    }
    int link(Rec &upper, sh::Head *lower)
    {
        IocDone d = ioctl(upper, simple(I_LINK, 0, nullptr, lower));
        EXPECT_EQ(d.error, 0);
        return d.rval;
    }
    static int nlinks(Rec &upper) { return ioctl(upper, istr(TKENV_IOC_NLINKS)).rval; }
    // an echo stream with the module pushed
    sh::Head *lower(Rec &r)
    {
        sh::Head *h = open("/dev/echo", r);
        EXPECT_EQ(ioctl(r, simple(I_PUSH, 0, "tkenv")).error, 0);
        return h;
    }
};

TEST_F(ModEnvTest, OneFileIsModuleAndCloneDriverAndAnotherFileNamesItsTable)
{
    struct {
        const char *path, *name;
    } cases[] = {{"/dev/tkenv", "tkenv"}, {"/dev/tkalias", "tkalias"}};
    for (auto &c : cases) {
        Rec a, b;
        open(c.path, a);
        open(c.path, b);
        EXPECT_NE(a.h, b.h) << c.path << ": clone opens are streams of their own";
        IocDone d = ioctl(a, istr(TKENV_IOC_NAME));
        ASSERT_EQ(d.error, 0);
        EXPECT_STREQ(reinterpret_cast<const char *>(d.data.data()), c.name);
        sh::head_close(a.h);
        sh::head_close(b.h);
    }
    Rec e;
    sh::Head *h = lower(e);
    put(h, "data");
    sh::engine_run();
    EXPECT_EQ(drain(h), std::vector<std::string>{"00:hdata"});
    // the module is in use: the file refuses to go
    sh::head_close(h);
}

// Data that was waiting at a stream's head when it was linked, and that the
// multiplexor left there: unlinked, the stream is readable again and the
// data is its own.
TEST_F(ModEnvTest, DataLeftUnderTheMultiplexorIsReadableAfterUnlink)
{
    Rec u, e;
    sh::Head *hu = open("/dev/tkenv", u);
    sh::Head *he = open("/dev/echo", e);
    put(he, "waiting");
    sh::engine_run();
    EXPECT_EQ(e.readable, 1);
    int id = link(u, he);
    sh::engine_run();
    EXPECT_EQ(ioctl(u, simple(I_UNLINK, id)).error, 0);
    sh::engine_run();
    EXPECT_EQ(e.readable, 2) << "not told the unlinked stream is readable";
    EXPECT_EQ(drain(he), std::vector<std::string>{"00:waiting"});
    sh::head_close(he);
    sh::head_close(hu);
}

TEST_F(ModEnvTest, TwoLowerStreamsLinkedAndUnlinked)
{
    Rec u, a, b;
    sh::Head *hu = open("/dev/tkenv", u);
    sh::Head *ha = lower(a);
    sh::Head *hb = lower(b);
    int ida = link(u, ha), idb = link(u, hb);
    EXPECT_NE(ida, idb);
    EXPECT_EQ(nlinks(u), 2);
    put(hu, "x");
    sh::engine_run();
    EXPECT_EQ(drain(hu), (std::vector<std::string>{"00:hx", "00:hx"}));

    // by id
    EXPECT_EQ(ioctl(u, simple(I_UNLINK, ida)).error, 0);
    EXPECT_EQ(nlinks(u), 1);
    EXPECT_FALSE(sh::head_linked(ha));
    // the other one outlives its descriptor
    sh::head_close(hb);
    EXPECT_EQ(sh_test_echo_open_streams(), 2);
    put(hu, "y");
    sh::engine_run();
    EXPECT_EQ(drain(hu), std::vector<std::string>{"00:hy"});
    // all of them
    link(u, ha);
    EXPECT_EQ(nlinks(u), 2);
    EXPECT_EQ(ioctl(u, simple(I_UNLINK, MUXID_ALL)).error, 0);
    EXPECT_EQ(nlinks(u), 0);
    EXPECT_EQ(sh_test_echo_open_streams(), 1) << "the unlinked stream nobody held is closed";

    // the upper's close unlinks what is under it
    Rec c;
    sh::Head *hc = lower(c);
    link(u, ha);
    link(u, hc);
    sh::head_close(hc);
    sh::head_close(hu);
    EXPECT_FALSE(sh::head_linked(ha));
    EXPECT_EQ(sh_test_echo_open_streams(), 1);
    put(ha, "mine again");
    sh::engine_run();
    EXPECT_EQ(drain(ha), std::vector<std::string>{"00:hmine again"});
    sh::head_close(ha);
    EXPECT_EQ(sh_test_echo_open_streams(), 0);
}

TEST_F(ModEnvTest, FailingAllocationsReachTheRecoveryPath)
{
    struct {
        long skip, count;
        int  retries_at_least;
    } cases[] = {{0, 1, 1}, {0, 3, 3}, {0, -1, 2}};
    for (auto &c : cases) {
        Rec r;
        sh::Head *h = lower(r);
        long before = sh_allocb_failed();
        put(h, "late");  // queued by the module, sent by its service procedure
        sh_allocb_fail(c.skip, c.count);
        for (int i = 0; i < 3; ++i) {
            sh::engine_clock_advance(10000000);
            sh::engine_run();
        }
        if (c.count < 0) {
            EXPECT_TRUE(drain(h).empty()) << "nothing passes while memory is refused";
            sh_allocb_fail(0, 0);
            sh::engine_clock_advance(10000000);
            sh::engine_run();
        }
        EXPECT_EQ(drain(h), std::vector<std::string>{"00:hlate"}) << "count " << c.count;
        EXPECT_GE(sh_allocb_failed() - before, c.count < 0 ? 2 : c.count);
        int st[2] = {0, 0};
        IocDone d = ioctl(r, istr(TKENV_IOC_STATS, st, sizeof st));
        ASSERT_EQ(d.error, 0);
        std::memcpy(st, d.data.data(), sizeof st);
        EXPECT_GE(st[0], c.retries_at_least) << "count " << c.count;
        EXPECT_GE(st[1], 1);
        sh::head_close(h);
    }
}

TEST_F(ModEnvTest, AllocationFailureOnCommandFromOutside)
{
    Rec c, m;
    open("/dev/shctl", c);
    sh::Head *h = lower(m);
    int v[2] = {0, 2};
    sh::IocReq q = istr(SHCTL_IOC_ALLOCB_FAIL, v, sizeof v);
    q.cred = {1000, 1000, 2, 1000, 1000};
    EXPECT_EQ(ioctl(c, q).error, EPERM);
    long before = sh_allocb_failed();
    EXPECT_EQ(ioctl(c, istr(SHCTL_IOC_ALLOCB_FAIL, v, sizeof v)).error, 0);
    {
        sh::AllocExempt user;  // the test's own message, as a client's putmsg
        put(h, "z");
    }
    sh::engine_run();
    EXPECT_EQ(drain(h), std::vector<std::string>{"00:hz"});
    EXPECT_EQ(sh_allocb_failed() - before, 2);
    EXPECT_GE(ioctl(c, istr(SHCTL_IOC_ALLOCB_FAILED)).rval, 2);
    sh::head_close(h);
    sh::head_close(c.h);
}

TEST_F(ModEnvTest, MisbehavingModulesAreReportedAndOtherStreamsServed)
{
    Rec bad, good;
    sh::Head *hb = lower(bad);
    sh::Head *hg = lower(good);

    long frees_before = sh_double_frees();  // counts for the whole process
    EXPECT_EQ(ioctl(bad, istr(TKENV_IOC_DOUBLEFREE)).error, 0);
    EXPECT_EQ(sh_double_frees() - frees_before, 1);
    EXPECT_NE(console().find("freed twice"), std::string::npos);

    size_t answered = bad.done.size();
    sh::IocReq q = istr(TKENV_IOC_SILENT, nullptr, 0, 50);
    q.tag = 7;
    q.cred = kRoot;
    sh::head_ioctl(hb, q);
    sh::engine_run();
    EXPECT_EQ(bad.done.size(), answered) << "not answered yet";
    put(hg, "served");
    sh::engine_run();
    EXPECT_EQ(drain(hg), std::vector<std::string>{"00:hserved"});
    sh::engine_clock_advance(60000000);
    sh::engine_run();
    ASSERT_EQ(bad.done.size(), answered + 1);
    EXPECT_EQ(bad.done.back().error, ETIME);
    EXPECT_NE(console().find("not answered in 50 ms"), std::string::npos);
    // the stream itself goes on
    put(hb, "after");
    sh::engine_run();
    EXPECT_EQ(drain(hb), std::vector<std::string>{"00:hafter"});
    sh::head_close(hb);
    sh::head_close(hg);
}

}  // namespace
