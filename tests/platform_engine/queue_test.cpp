// Queues: order, water marks, back-enabling, and flow control end to end.
#include "harness.h"
#include "engine/internal.h"

using namespace enginetest;

namespace {

class QueueTest : public EngineTest {};

int srv_runs[2];
int srv_a(queue_t *) { ++srv_runs[0]; return 0; }
int srv_b(queue_t *) { ++srv_runs[1]; return 0; }
int put_q(queue_t *q, mblk_t *mp) { return putq(q, mp); }
struct module_info qt_minfo = {1, "qt", 0, INFPSZ, 10, 4};
struct qinit qa = {put_q, srv_a, nullptr, nullptr, nullptr, &qt_minfo, nullptr};
struct qinit qb = {put_q, srv_b, nullptr, nullptr, nullptr, &qt_minfo, nullptr};

// Two write queues, a above b, wired as in a stream.
struct TwoQueues {
    sh::QPair *pa, *pb;
    queue_t   *a, *b;
    TwoQueues()
    {
        pa = sh::pair_new(sh::PairKind::module, nullptr, nullptr);
        pb = sh::pair_new(sh::PairKind::module, nullptr, nullptr);
        sh::pair_set_qinit(pa, &qa, &qa);
        sh::pair_set_qinit(pb, &qb, &qb);
        qprocson(pa->rq());
        qprocson(pb->rq());
        a = pa->wq();
        b = pb->wq();
        a->q_next = b;
        static_cast<sh::QPriv *>(b->q_priv)->prev = a;
        srv_runs[0] = srv_runs[1] = 0;
    }
    ~TwoQueues()
    {
        sh::pair_free(pa);
        sh::pair_free(pb);
    }
};

TEST_F(QueueTest, HighPriorityFirstThenBandsThenNormal)
{
    TwoQueues t;
    noenable(t.b);
    mblk_t *d1 = msg("d1"), *d2 = msg("d2"), *b5 = msg("b5"), *b9 = msg("b9");
    b5->b_band = 5;
    b9->b_band = 9;
    putq(t.b, d1);
    putq(t.b, b5);
    putq(t.b, msg("p1", M_PCPROTO));
    putq(t.b, b9);
    putq(t.b, d2);
    putq(t.b, msg("p2", M_PCPROTO));
    putbq(t.b, msg("back"));  // back at the front of band 0, behind the bands
    std::vector<std::string> got;
    while (mblk_t *mp = getq(t.b)) {
        got.push_back(text(mp));
        freemsg(mp);
    }
    EXPECT_EQ(got, (std::vector<std::string>{"p1", "p2", "b9", "b5", "back", "d1", "d2"}));
}

TEST_F(QueueTest, FullQueueBackEnablesTheWriterBelowLowWater)
{
    TwoQueues t;  // hiwat 10, lowat 4
    EXPECT_TRUE(canputnext(t.a));
    putq(t.b, msg("12345"));
    putq(t.b, msg("67890"));
    EXPECT_TRUE(t.b->q_flag & QFULL);
    EXPECT_FALSE(canputnext(t.a));
    EXPECT_TRUE(t.b->q_flag & QWANTW);
    sh::engine_run();  // b was enabled by the first putq
    srv_runs[0] = 0;

    freemsg(getq(t.b));  // 5 left: not below the low water mark yet
    sh::engine_run();
    EXPECT_EQ(srv_runs[0], 0);
    EXPECT_TRUE(t.b->q_flag & QWANTW);

    freemsg(getq(t.b));  // 0 left: the writer above is enabled
    EXPECT_FALSE(t.b->q_flag & QWANTW);
    sh::engine_run();
    EXPECT_EQ(srv_runs[0], 1);
    EXPECT_TRUE(canputnext(t.a));
}

// A refused writer goes again once the queue is below its low water mark,
// though not empty; at the mark itself it still waits.  Band 0 and a band
// of its own alike; the writer is enabled once for one refusal.
TEST_F(QueueTest, BelowLowWaterButNotEmptyBackEnablesTheWriter)
{
    for (unsigned char band : {0, 3}) {
        SCOPED_TRACE(int(band));
        TwoQueues t;  // hiwat 10, lowat 4
        noenable(t.b);
        for (const char *s : {"123456", "78", "90"}) {
            mblk_t *mp = msg(s);
            mp->b_band = band;
            putq(t.b, mp);
        }
        EXPECT_FALSE(bcanputnext(t.a, band));
        sh::engine_run();
        EXPECT_EQ(srv_runs[0], 0);

        freemsg(getq(t.b));  // 4 left: at the low water mark, not below it
        sh::engine_run();
        EXPECT_EQ(srv_runs[0], 0) << "enabled at the low water mark";

        freemsg(getq(t.b));  // 2 left: below it, not empty
        sh::engine_run();
        EXPECT_EQ(srv_runs[0], 1) << "not enabled below the low water mark";
        EXPECT_TRUE(bcanputnext(t.a, band));

        freemsg(getq(t.b));  // empty: nobody waits any more
        sh::engine_run();
        EXPECT_EQ(srv_runs[0], 1) << "enabled twice for one refusal";
        EXPECT_EQ(getq(t.b), nullptr);
    }
}

// A queue whose high water mark is 0 has no limit.
TEST_F(QueueTest, NoHighWaterMarkNoLimit)
{
    TwoQueues t;
    noenable(t.b);
    EXPECT_EQ(strqset(t.b, QHIWAT, 0, 0), 0);
    EXPECT_EQ(strqset(t.b, QLOWAT, 0, 0), 0);
    putq(t.b, msg(std::string(100, 'x')));
    EXPECT_FALSE(t.b->q_flag & QFULL);
    EXPECT_TRUE(canputnext(t.a));
    flushq(t.b, FLUSHALL);
}

// Between the writer and the full queue, a queue without a service
// procedure: the writer asks the full queue, and it is the writer that is
// back-enabled.
TEST_F(QueueTest, FlowControlPassesQueuesWithoutService)
{
    static struct qinit qm = {
        [](queue_t *q, mblk_t *mp) { putnext(q, mp); return 0; }, nullptr, nullptr, nullptr, nullptr,
        &qt_minfo, nullptr};
    TwoQueues t;
    sh::QPair *pm = sh::pair_new(sh::PairKind::module, nullptr, nullptr);
    sh::pair_set_qinit(pm, &qm, &qm);
    qprocson(pm->rq());
    queue_t *m = pm->wq();
    t.a->q_next = m;
    m->q_next = t.b;
    static_cast<sh::QPriv *>(m->q_priv)->prev = t.a;
    static_cast<sh::QPriv *>(t.b->q_priv)->prev = m;
    noenable(t.b);
    putnext(t.a, msg("0123456789"));
    EXPECT_EQ(t.b->q_count, 10u) << "passed on by the queue without service";
    EXPECT_FALSE(canputnext(t.a)) << "the full queue is the one asked";
    freemsg(getq(t.b));
    sh::engine_run();
    EXPECT_EQ(srv_runs[0], 1) << "the writer behind the queue without service was not enabled";
    sh::pair_free(pm);
}

// A message of a band enables its queue even when nobody reads it yet;
// ordinary data waits for a reader.
TEST_F(QueueTest, BandedMessageEnablesItsQueue)
{
    TwoQueues t;
    putq(t.b, msg("first"));  // a new queue waits for a reader: enabled
    sh::engine_run();
    EXPECT_EQ(srv_runs[1], 1);
    freemsg(getq(t.b));  // the reader took a message: it waits no more
    putq(t.b, msg("second"));
    sh::engine_run();
    EXPECT_EQ(srv_runs[1], 1);
    mblk_t *mp = msg("band");
    mp->b_band = 1;
    putq(t.b, mp);
    sh::engine_run();
    EXPECT_EQ(srv_runs[1], 2);
    flushq(t.b, FLUSHALL);
}

// Procedures turned off while the queue waited to run, and on again: it
// runs (the run list forgot it, and its enable with it).
TEST_F(QueueTest, ProceduresBackOnRunTheQueueAgain)
{
    TwoQueues t;
    putq(t.b, msg("x"));
    EXPECT_TRUE(t.b->q_flag & QENAB);
    qprocsoff(t.pb->rq());
    EXPECT_FALSE(t.b->q_flag & QENAB);
    sh::engine_run();
    EXPECT_EQ(srv_runs[1], 0);
    qprocson(t.pb->rq());
    sh::engine_run();
    EXPECT_EQ(srv_runs[1], 1);
    flushq(t.b, FLUSHALL);
}

TEST_F(QueueTest, RaisingTheHighWaterMarkLetsTheWriterGo)
{
    TwoQueues t;
    noenable(t.b);
    putq(t.b, msg("0123456789"));
    EXPECT_FALSE(canputnext(t.a));
    intptr_t v = 0;
    EXPECT_EQ(strqget(t.b, QCOUNT, 0, &v), 0);
    EXPECT_EQ(v, 10);
    EXPECT_EQ(strqset(t.b, QHIWAT, 0, 100), 0);
    sh::engine_run();
    EXPECT_EQ(srv_runs[0], 1);
    EXPECT_TRUE(canputnext(t.a));
    EXPECT_EQ(strqset(t.b, QCOUNT, 0, 5), EINVAL);
    flushq(t.b, FLUSHALL);
}

TEST_F(QueueTest, BandsHaveTheirOwnFlowControl)
{
    TwoQueues t;  // hiwat 10
    noenable(t.b);
    for (int i = 0; i < 2; ++i) {
        mblk_t *mp = msg("12345");
        mp->b_band = 3;
        putq(t.b, mp);
    }
    EXPECT_FALSE(bcanputnext(t.a, 3));
    EXPECT_TRUE(bcanputnext(t.a, 0));  // band 0 is still empty
    EXPECT_TRUE(bcanputnext(t.a, 4));
    intptr_t v = 0;
    EXPECT_EQ(strqget(t.b, QCOUNT, 3, &v), 0);
    EXPECT_EQ(v, 10);
    freemsg(getq(t.b));
    freemsg(getq(t.b));
    sh::engine_run();
    EXPECT_EQ(srv_runs[0], 1);  // the refused writer was enabled
    EXPECT_TRUE(bcanputnext(t.a, 3));
}

TEST_F(QueueTest, NoenableHoldsNormalButNotHighPriority)
{
    TwoQueues t;
    noenable(t.b);
    putq(t.b, msg("x"));
    sh::engine_run();
    EXPECT_EQ(srv_runs[1], 0);
    putq(t.b, msg("y", M_PCPROTO));
    sh::engine_run();
    EXPECT_EQ(srv_runs[1], 1);
    flushq(t.b, FLUSHALL);
    EXPECT_EQ(t.b->q_count, 0u);
    EXPECT_EQ(t.b->q_first, nullptr);
}

TEST_F(QueueTest, FlushDataKeepsControlMessages)
{
    TwoQueues t;
    noenable(t.b);
    putq(t.b, msg("d"));
    putq(t.b, msg("p", M_PROTO));
    putq(t.b, msg("c", M_CTL));
    flushq(t.b, FLUSHDATA);
    ASSERT_NE(t.b->q_first, nullptr);
    EXPECT_EQ(text(t.b->q_first), "c");
    EXPECT_EQ(qsize(t.b), 1);
}

// Flow control through a real stream: the echo driver stops draining its
// write queue; the head is refused; once drained, the head is told.
TEST_F(QueueTest, WriteSideFlowControlEndToEnd)
{
    Rec r;
    sh::Head *h = open("/dev/echo", r);
    int water[2] = {100, 40};
    EXPECT_EQ(ioctl(r, istr(ECHO_IOC_STOP, water, sizeof water)).error, 0);
    int sent = 0;
    while (sh::head_canput(h, 0) && sent < 1000) {
        put(h, std::string(30, 'a' + sent % 26));
        ++sent;
    }
    EXPECT_EQ(sent, 4);  // 4 x 30 bytes reach the 100-byte mark
    sh::engine_run();
    EXPECT_EQ(r.writable, 0);
    EXPECT_EQ(ioctl(r, istr(ECHO_IOC_START)).error, 0);
    sh::engine_run();
    EXPECT_EQ(r.writable, 1);
    EXPECT_TRUE(sh::head_canput(h, 0));
    auto got = drain(h);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[3], "00:" + std::string(30, 'd'));
    sh::head_close(h);
}

// The head's read queue fills (low marks set by M_SETOPTS); the echo
// driver holds back; reading at the head gets everything moving again
// and nothing is lost or reordered.
TEST_F(QueueTest, ReadSideBackEnableThroughTheStream)
{
    Rec r;
    sh::Head *h = open("/dev/echo", r);
    int water[2] = {50, 10};
    EXPECT_EQ(ioctl(r, istr(ECHO_IOC_SETOPTS, water, sizeof water)).error, 0);
    int sent = 0;
    for (; sent < 200 && sh::head_canput(h, 0); ++sent) {
        put(h, "msg" + std::to_string(sent) + std::string(1000, '.'));
        sh::engine_run();
    }
    EXPECT_LT(sent, 200) << "the writer was never flow controlled";
    EXPECT_LE(sh::head_nmsgs(h), 2u);  // the head queue stays near its mark
    int expect = 0;
    for (int round = 0; round < 1000 && expect < sent; ++round) {
        while (mblk_t *mp = sh::head_getq(h)) {
            EXPECT_EQ(text(mp).substr(0, 3 + std::to_string(expect).size()), "msg" + std::to_string(expect));
            ++expect;
            freemsg(mp);
        }
        sh::engine_run();
    }
    EXPECT_EQ(expect, sent);
    EXPECT_GE(r.writable, 1);
    sh::head_close(h);
}

// M_SETOPTS from the driver sets both marks of the head's read queue.
TEST_F(QueueTest, SetoptsSetsTheHeadsMarks)
{
    Rec r;
    sh::Head *h = open("/dev/echo", r);
    int water[2] = {50, 10};
    EXPECT_EQ(ioctl(r, istr(ECHO_IOC_SETOPTS, water, sizeof water)).error, 0);
    sh::engine_run();
    intptr_t v = 0;
    EXPECT_EQ(strqget(h->pairs[0]->rq(), QHIWAT, 0, &v), 0);
    EXPECT_EQ(v, 50);
    EXPECT_EQ(strqget(h->pairs[0]->rq(), QLOWAT, 0, &v), 0);
    EXPECT_EQ(v, 10);
    sh::head_close(h);
}

// Several messages arriving in one pass: the head is told once that it is
// readable, and again only after that notice.
TEST_F(QueueTest, OneReadableNoticeForManyMessages)
{
    Rec r;
    sh::Head *h = open("/dev/echo", r);
    put(h, "one");
    put(h, "two");
    put(h, "three");
    sh::engine_run();
    EXPECT_EQ(r.readable, 1);
    put(h, "four");
    sh::engine_run();
    EXPECT_EQ(r.readable, 2);
    EXPECT_EQ(drain(h).size(), 4u);
    sh::head_close(h);
}

TEST_F(QueueTest, HighPriorityOvertakesQueuedDataAtTheHead)
{
    Rec r;
    sh::Head *h = open("/dev/echo", r);
    put(h, "first");
    put(h, "second", M_PROTO);
    sh::engine_run();
    put(h, "urgent", M_PCPROTO);  // echoed at once, queued ahead
    sh::engine_run();
    EXPECT_EQ(drain(h), (std::vector<std::string>{"83:urgent", "00:first", "01:second"}));
    sh::head_close(h);
}

}  // namespace
