// Stream heads: ioctls and their timeouts, modules, opens, pipes,
// hang-ups, errors, flushing, passed descriptors.
#include "harness.h"

#include <cerrno>

using namespace enginetest;

namespace {

class StreamTest : public EngineTest {};

TEST_F(StreamTest, EchoKeepsOrderAndTypes)
{
    Rec r;
    sh::Head *h = open("/dev/echo", r);
    put(h, "one");
    put(h, "two", M_PROTO);
    put(h, "");
    sh::engine_run();
    EXPECT_GE(r.readable, 1);
    EXPECT_EQ(drain(h), (std::vector<std::string>{"00:one", "01:two", "00:"}));
    sh::head_close(h);
    EXPECT_EQ(sh_test_echo_open_streams(), 0);
}

struct IocCase {
    const char          *what;
    int                  cmd;
    std::vector<uint8_t> in;
    int                  error;
    int                  rval;
    std::vector<uint8_t> out;
};

TEST_F(StreamTest, IoctlAnswersTable)
{
    const int eperm[1] = {ENOTTY};
    const uint8_t *e = reinterpret_cast<const uint8_t *>(eperm);
    const IocCase cases[] = {
        {"ack with data", ECHO_IOC_ACKDATA, {1, 2, 3}, 0, 3, {2, 3, 4}},
        {"ack without data", ECHO_IOC_ACKDATA, {}, 0, 0, {}},
        {"nak with errno", ECHO_IOC_NAK, {e, e + sizeof(int)}, ENOTTY, -1, {}},
        {"nak default", ECHO_IOC_NAK, {}, EPERM, -1, {}},
        {"unknown command", TEST_IOC(99), {9}, EINVAL, -1, {}},
    };
    Rec r;
    open("/dev/echo", r);
    for (const auto &c : cases) {
        IocDone d = ioctl(r, istr(c.cmd, c.in.data(), c.in.size()));
        EXPECT_EQ(d.error, c.error) << c.what;
        EXPECT_EQ(d.rval, c.rval) << c.what;
        EXPECT_EQ(d.data, c.out) << c.what;
    }
    sh::head_close(r.h);
}

TEST_F(StreamTest, TransparentIoctlCopiesInAndBack)
{
    Rec r;
    open("/dev/echo", r);
    sh::IocReq q{};
    q.cmd = static_cast<int>(0xC0084501u);  // _IOWR('E', 1, 8 bytes)
    uint8_t arg[8] = {10, 20, 30, 40, 50, 60, 70, 80};
    q.data = arg;
    q.len = sizeof arg;
    IocDone d = ioctl(r, q);
    EXPECT_EQ(d.error, 0);
    EXPECT_EQ(d.data, (std::vector<uint8_t>{11, 21, 31, 41, 51, 61, 71, 81}));
    sh::head_close(r.h);
}

struct TimeoutCase {
    const char *what;
    int         cmd;
    int         ticks;        // ECHO_IOC_DELAYED: answer after this many ticks
    int         timeout_ms;   // 0 default, -1 never
    int64_t     quiet_ms;     // nothing may complete before this
    int64_t     done_ms;      // completion by this time (-1: never within an hour)
    int         error;
};

TEST_F(StreamTest, IoctlTimeouts)
{
    const TimeoutCase cases[] = {
        {"default timeout is 15 s", ECHO_IOC_NOANSWER, 0, 0, 14999, 15000, ETIME},
        {"own timeout", ECHO_IOC_NOANSWER, 0, 2000, 1999, 2000, ETIME},
        {"forever", ECHO_IOC_NOANSWER, 0, -1, 3600000, -1, 0},
        {"answer before the timeout", ECHO_IOC_DELAYED, 50, 1000, 499, 500, 0},
        {"answer after the timeout is dropped", ECHO_IOC_DELAYED, 300, 1000, 999, 1000, ETIME},
    };
    for (const auto &c : cases) {
        Rec r;
        sh::Head *h = open("/dev/echo", r);
        sh::IocReq q = istr(c.cmd, &c.ticks, sizeof c.ticks, c.timeout_ms);
        q.tag = 7;
        q.cred = kRoot;
        sh::head_ioctl(h, q);
        sh::engine_run();
        sh::engine_clock_advance(c.quiet_ms * 1000000);
        sh::engine_run();
        EXPECT_TRUE(r.done.empty()) << c.what;
        if (c.done_ms >= 0) {
            sh::engine_clock_advance((c.done_ms - c.quiet_ms) * 1000000);
            sh::engine_run();
            ASSERT_EQ(r.done.size(), 1u) << c.what;
            EXPECT_EQ(r.done[0].error, c.error) << c.what;
            // a later answer (if any) must not show up as a second completion
            sh::engine_clock_advance(5000000000LL);
            sh::engine_run();
            EXPECT_EQ(r.done.size(), 1u) << c.what;
        }
        // the stream still works: the next ioctl is not stuck behind
        if (c.done_ms >= 0) {
            EXPECT_EQ(ioctl(r, istr(ECHO_IOC_ACKDATA)).error, 0) << c.what;
        }
        sh::head_close(h);
    }
}

TEST_F(StreamTest, IoctlsRunOneAtATimeInOrder)
{
    Rec r;
    sh::Head *h = open("/dev/echo", r);
    int ticks = 10;
    sh::IocReq slow = istr(ECHO_IOC_DELAYED, &ticks, sizeof ticks);
    slow.tag = 1;
    sh::IocReq fast = istr(ECHO_IOC_ACKDATA);
    fast.tag = 2;
    sh::head_ioctl(h, slow);
    sh::head_ioctl(h, fast);
    sh::engine_run();
    EXPECT_TRUE(r.done.empty());
    sh::engine_clock_advance(100000000);
    sh::engine_run();
    ASSERT_EQ(r.done.size(), 2u);
    EXPECT_EQ(r.done[0].tag, 1u);
    EXPECT_EQ(r.done[0].rval, 10);
    EXPECT_EQ(r.done[1].tag, 2u);
    sh::head_close(h);
}

TEST_F(StreamTest, IoctlOnAPipeIsRefusedNotLeftToTimeOut)
{
    Rec a, b;
    ASSERT_EQ(sh::pipe_open(kRoot, &kOps, &a, &b, &a.h, &b.h), 0);
    EXPECT_EQ(ioctl(a, istr(1234)).error, EINVAL);
    sh::head_close(a.h);
    sh::head_close(b.h);
}

TEST_F(StreamTest, PushPopTestmod)
{
    Rec r;
    sh::Head *h = open("/dev/echo", r);
    EXPECT_EQ(ioctl(r, simple(I_PUSH, 0, "nosuch")).error, EINVAL);
    EXPECT_EQ(ioctl(r, simple(I_LOOK)).error, EINVAL);
    EXPECT_EQ(ioctl(r, simple(I_PUSH, 0, "testmod")).error, 0);
    EXPECT_EQ(sh_test_testmod_instances(), 1);
    IocDone look = ioctl(r, simple(I_LOOK));
    EXPECT_EQ(std::string(look.data.begin(), look.data.end()), std::string("testmod", 8));
    EXPECT_EQ(ioctl(r, simple(I_FIND, 0, "testmod")).rval, 1);
    EXPECT_EQ(ioctl(r, simple(I_FIND, 0, "connld")).rval, 0);

    put(h, "abc");
    sh::engine_run();
    EXPECT_EQ(drain(h), std::vector<std::string>{"00:ABC"});
    // the module answers its own ioctl; others pass to the driver
    IocDone cnt = ioctl(r, istr(TESTMOD_IOC_COUNT));
    ASSERT_EQ(cnt.data.size(), 2 * sizeof(int));
    int v[2];
    std::memcpy(v, cnt.data.data(), sizeof v);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(ioctl(r, istr(ECHO_IOC_ACKDATA)).error, 0);

    EXPECT_EQ(ioctl(r, simple(I_POP)).error, 0);
    EXPECT_EQ(sh_test_testmod_instances(), 0);
    EXPECT_EQ(ioctl(r, simple(I_POP)).error, EINVAL);
    put(h, "abc");
    sh::engine_run();
    EXPECT_EQ(drain(h), std::vector<std::string>{"00:abc"});
    sh::head_close(h);
}

TEST_F(StreamTest, CloseWithModulesPopsThem)
{
    Rec r;
    sh::Head *h = open("/dev/echo", r);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ioctl(r, simple(I_PUSH, 0, "testmod")).error, 0);
    EXPECT_EQ(sh_test_testmod_instances(), 3);
    put(h, "unread");
    sh::engine_run();
    sh::head_close(h);
    EXPECT_EQ(sh_test_testmod_instances(), 0);
    EXPECT_EQ(sh_test_echo_open_streams(), 0);
}

TEST_F(StreamTest, CloneOpensAreDistinctMinorOpensShared)
{
    Rec a, b, c, d;
    sh::Head *ha = open("/dev/echo", a), *hb = open("/dev/echo", b);
    EXPECT_NE(ha, hb);
    EXPECT_EQ(sh_test_echo_open_streams(), 2);
    sh::Head *hc = open("/dev/echo1", c), *hd = open("/dev/echo1", d);
    EXPECT_EQ(hc, hd);
    EXPECT_EQ(sh_test_echo_open_streams(), 3);
    sh::head_close(hd);
    EXPECT_EQ(sh_test_echo_open_streams(), 3);  // one open left
    put(hc, "still");
    sh::engine_run();
    EXPECT_EQ(drain(hc), std::vector<std::string>{"00:still"});
    sh::head_close(hc);
    sh::head_close(ha);
    sh::head_close(hb);
    EXPECT_EQ(sh_test_echo_open_streams(), 0);
    int err = 0;
    Rec e;
    open("/dev/nothing", e, &err);
    EXPECT_EQ(err, ENOENT);
}

TEST_F(StreamTest, PipeCarriesBothWaysAndHangsUpOnClose)
{
    Rec a, b;
    ASSERT_EQ(sh::pipe_open(kRoot, &kOps, &a, &b, &a.h, &b.h), 0);
    EXPECT_TRUE(sh::head_is_pipe(a.h));
    EXPECT_EQ(sh::head_pipe_peer(a.h), b.h);
    put(a.h, "to b");
    put(b.h, "to a", M_PROTO);
    put(a.h, "last");
    sh::engine_run();
    EXPECT_EQ(drain(a.h), std::vector<std::string>{"01:to a"});
    EXPECT_EQ(sh::head_nmsgs(b.h), 2u);
    sh::head_close(a.h);
    sh::engine_run();
    EXPECT_EQ(b.hangups, 1);
    EXPECT_TRUE(sh::head_hungup(b.h));
    EXPECT_EQ(sh::head_pipe_peer(b.h), nullptr);
    EXPECT_EQ(drain(b.h), (std::vector<std::string>{"00:to b", "00:last"}));
    EXPECT_EQ(sh::head_put(b.h, msg("x")), EPIPE);
    sh::head_close(b.h);
}

TEST_F(StreamTest, PipeFlushCrossesToTheOtherSide)
{
    Rec a, b;
    ASSERT_EQ(sh::pipe_open(kRoot, &kOps, &a, &b, &a.h, &b.h), 0);
    put(a.h, "x");
    put(b.h, "y");
    sh::engine_run();
    // FLUSHW on a: what a wrote (queued at b) goes; what b wrote stays
    EXPECT_EQ(ioctl(a, simple(I_FLUSH, FLUSHW)).error, 0);
    EXPECT_EQ(sh::head_nmsgs(b.h), 0u);
    EXPECT_EQ(sh::head_nmsgs(a.h), 1u);
    EXPECT_EQ(ioctl(a, simple(I_FLUSH, FLUSHR)).error, 0);
    EXPECT_EQ(sh::head_nmsgs(a.h), 0u);
    EXPECT_EQ(ioctl(a, simple(I_FLUSH, 0)).error, EINVAL);
    sh::head_close(a.h);
    sh::head_close(b.h);
}

TEST_F(StreamTest, PairDriverHangsUpThePeer)
{
    Rec a, b;
    sh::Head *ha = open("/dev/pair/0", a), *hb = open("/dev/pair/1", b);
    put(ha, "over");
    sh::engine_run();
    EXPECT_EQ(drain(hb), std::vector<std::string>{"00:over"});
    sh::head_close(ha);
    sh::engine_run();
    EXPECT_EQ(b.hangups, 1);
    EXPECT_EQ(sh::head_put(hb, msg("x")), ENXIO);
    EXPECT_EQ(ioctl(b, istr(1)).error, ENXIO);
    sh::head_close(hb);
    EXPECT_EQ(sh_test_pair_open_streams(), 0);
}

TEST_F(StreamTest, HangupAndErrorFromTheDriver)
{
    Rec r;
    sh::Head *h = open("/dev/echo", r);
    int errs[2] = {0, EIO};
    EXPECT_EQ(ioctl(r, istr(ECHO_IOC_ERROR, errs, sizeof errs)).error, 0);
    EXPECT_EQ(sh::head_rerror(h), 0);
    EXPECT_EQ(sh::head_werror(h), EIO);
    EXPECT_EQ(sh::head_put(h, msg("x")), EIO);
    EXPECT_EQ(ioctl(r, istr(ECHO_IOC_ACKDATA)).error, EIO);
    sh::head_close(h);

    Rec r2;
    h = open("/dev/echo", r2);
    put(h, "before");
    sh::engine_run();
    EXPECT_EQ(ioctl(r2, istr(ECHO_IOC_HANGUP)).error, 0);
    EXPECT_EQ(r2.hangups, 1);
    EXPECT_TRUE(sh::head_hungup(h));
    EXPECT_EQ(sh::head_put(h, msg("x")), ENXIO);
    EXPECT_EQ(drain(h), std::vector<std::string>{"00:before"});
    sh::head_close(h);
}

TEST_F(StreamTest, FlushFromBelowAndSetopts)
{
    Rec r;
    sh::Head *h = open("/dev/echo", r);
    put(h, "a");
    put(h, "b");
    sh::engine_run();
    EXPECT_EQ(sh::head_nmsgs(h), 2u);
    EXPECT_EQ(ioctl(r, istr(ECHO_IOC_FLUSHUP)).error, 0);
    EXPECT_EQ(sh::head_nmsgs(h), 0u);
    EXPECT_EQ(ioctl(r, simple(I_SRDOPT, RMSGD)).error, 0);
    EXPECT_EQ(ioctl(r, simple(I_GRDOPT)).rval, RMSGD);
    EXPECT_EQ(ioctl(r, simple(I_SRDOPT, RMODEMASK)).error, EINVAL);
    put(h, "12345");
    sh::engine_run();
    IocDone nread = ioctl(r, simple(I_NREAD));
    EXPECT_EQ(nread.rval, 1);
    ASSERT_EQ(nread.data.size(), sizeof(int));
    int n;
    std::memcpy(&n, nread.data.data(), sizeof n);
    EXPECT_EQ(n, 5);
    sh::head_close(h);
}

TEST_F(StreamTest, PassedFilesStillQueuedAreReleasedAtClose)
{
    static int released;
    released = 0;
    sh::PassedFile pf{3, 0, 0, nullptr, [](sh::PassedFile *) { ++released; }};
    sh::PassedFile kept{4, 0, 0, nullptr, [](sh::PassedFile *) { ++released; }};
    Rec a, b;
    ASSERT_EQ(sh::pipe_open(kRoot, &kOps, &a, &b, &a.h, &b.h), 0);
    EXPECT_EQ(sh::head_put(a.h, sh::passfp_alloc(&kept)), 0);
    EXPECT_EQ(sh::head_put(a.h, sh::passfp_alloc(&pf)), 0);
    sh::engine_run();
    mblk_t *first = sh::head_getq(b.h);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(sh::passfp_take(first), &kept);
    freemsg(first);
    EXPECT_EQ(released, 0);
    sh::head_close(b.h);  // pf is still queued there
    EXPECT_EQ(released, 1);
    sh::head_close(a.h);
}

TEST_F(StreamTest, ConnldIsSeenOnThePipeEnd)
{
    Rec a, b;
    ASSERT_EQ(sh::pipe_open(kRoot, &kOps, &a, &b, &a.h, &b.h), 0);
    EXPECT_FALSE(sh::head_has_connld(a.h));
    EXPECT_EQ(ioctl(a, simple(I_PUSH, 0, "connld")).error, 0);
    EXPECT_TRUE(sh::head_has_connld(a.h));
    EXPECT_FALSE(sh::head_has_connld(b.h));
    // still a pipe both ways through the module
    put(a.h, "ab");
    put(b.h, "ba");
    sh::engine_run();
    EXPECT_EQ(drain(b.h), std::vector<std::string>{"00:ab"});
    EXPECT_EQ(drain(a.h), std::vector<std::string>{"00:ba"});
    sh::head_close(b.h);
    sh::engine_run();
    EXPECT_EQ(a.hangups, 1);
    sh::head_close(a.h);
}

TEST_F(StreamTest, CallbacksComeOnlyFromEngineRun)
{
    Rec r;
    sh::Head *h = open("/dev/echo", r);
    put(h, "x");
    sh::IocReq q = istr(ECHO_IOC_ACKDATA);
    q.cred = kRoot;
    sh::head_ioctl(h, q);
    EXPECT_EQ(r.readable, 0);
    EXPECT_TRUE(r.done.empty());
    EXPECT_EQ(sh::engine_next_timeout_ms(), 0);
    sh::engine_run();
    EXPECT_EQ(r.readable, 1);
    EXPECT_EQ(r.done.size(), 1u);
    EXPECT_EQ(sh::engine_next_timeout_ms(), -1);
    sh::head_close(h);
}

}  // namespace

namespace {

// A driver that passes every message on, as if something were below it.
int lazy_open(queue_t *q, dev_t *, int, int, cred_t *)
{
    qprocson(q);
    return 0;
}
int lazy_close(queue_t *q, int, cred_t *)
{
    qprocsoff(q);
    return 0;
}
int lazy_put(queue_t *q, mblk_t *mp)
{
    putnext(q, mp);
    return 0;
}
struct module_info lazy_minfo = {9, "lazy", 0, INFPSZ, 4096, 1024};
struct qinit lazy_r = {lazy_put, nullptr, lazy_open, lazy_close, nullptr, &lazy_minfo, nullptr};
struct qinit lazy_w = {lazy_put, nullptr, nullptr, nullptr, nullptr, &lazy_minfo, nullptr};
struct streamtab lazy_info = {&lazy_r, &lazy_w, nullptr, nullptr};

TEST_F(StreamTest, IoctlNobodyClaimsIsRefusedAtTheBottom)
{
    ASSERT_GT(sh_register_driver("lazy", &lazy_info, D_MP), 0);
    ASSERT_EQ(sh_add_node("/dev/lazy", "lazy", 0, 0), 0);
    Rec r;
    sh::Head *h = open("/dev/lazy", r);
    EXPECT_EQ(ioctl(r, simple(I_PUSH, 0, "testmod")).error, 0);  // passes it on too
    EXPECT_EQ(ioctl(r, istr(4242)).error, EINVAL);
    sh::IocReq t{};
    t.cmd = 0x5678;
    EXPECT_EQ(ioctl(r, t).error, EINVAL);
    sh::head_close(h);
}

// Every caller's process makes credentials of its own: they are kept while
// an ioctl message holds them (a driver answering after the caller gave up
// still reads them) and not after, so many callers leave nothing behind.
TEST_F(StreamTest, CallersCredentialsAreNotKeptAfterTheirMessages)
{
    for (pid_t pid = 1000; pid < 1300; ++pid) {
        Rec r;
        const sh::Cred who{0, 0, pid, 0, 0};
        sh::Head *h = nullptr;
        ASSERT_EQ(sh::head_open(pid % 2 ? "/dev/echo" : "/dev/echo1", 0, who, &kOps, &r, &h), 0);
        r.h = h;
        sh::IocReq q = istr(ECHO_IOC_ACKDATA);
        q.cred = who;
        EXPECT_EQ(ioctl(r, q).error, 0);
        sh::head_close(h);
    }
    EXPECT_EQ(sh::engine_creds_held(), 0u);

    // not root: the driver's late answer reads the credentials and refuses
    Rec r;
    sh::Head *h = open("/dev/echo", r);
    int ticks = 300;
    sh::IocReq q = istr(ECHO_IOC_DELAYED, &ticks, sizeof ticks, 1000);
    q.cred = sh::Cred{1000, 1000, 77, 1000, 1000};
    sh::head_ioctl(h, q);
    sh::engine_run();
    sh::engine_clock_advance(1000000000LL);
    sh::engine_run();
    ASSERT_EQ(r.done.size(), 1u);
    EXPECT_EQ(r.done[0].error, ETIME);
    EXPECT_EQ(sh::engine_creds_held(), 1u) << "the driver still holds the message";
    sh::engine_clock_advance(5000000000LL);
    sh::engine_run();
    EXPECT_EQ(sh::engine_creds_held(), 0u);
    sh::head_close(h);
}

}  // namespace
