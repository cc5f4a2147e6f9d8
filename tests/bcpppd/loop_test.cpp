// Descriptor table and timers of the daemon's loop.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "bcp_test_util.h"

using namespace bcp_test;

namespace {

class LoopTest : public ::testing::Test {
protected:
    void SetUp() override { bcp_loop_reset(); }
    void TearDown() override { bcp_loop_reset(); }
};

std::vector<std::string> fired;
uint32_t victim;
void note(uint32_t a, uint32_t, uint32_t) { fired.push_back(std::to_string(a)); }
void cancel_victim(uint32_t a, uint32_t, uint32_t)
{
    fired.push_back(std::to_string(a));
    untimeout(victim);
}

TEST_F(LoopTest, TimerIdsAndOrder)
{
    fired.clear();
    uint32_t slot = 7;
    EXPECT_EQ(timeout(&slot, "zero", 0, note, 0, 0, 0), 0u);
    EXPECT_EQ(slot, 7u);
    uint32_t s1 = 0, s2 = 0;
    EXPECT_EQ(timeout(&s1, "a", 3, note, 1, 0, 0), 0xdead0001u);
    EXPECT_EQ(timeout(&s2, "b", 3, note, 2, 0, 0), 0xdead0002u);
    timeout(nullptr, "c", 2, note, 3, 0, 0);
    EXPECT_EQ(s1, 0xdead0001u);
    bcp_timer_tick();
    EXPECT_TRUE(fired.empty());
    bcp_timer_tick();
    EXPECT_EQ(fired, std::vector<std::string>{"3"});
    bcp_timer_tick();
    EXPECT_EQ(fired, (std::vector<std::string>{"3", "1", "2"}));
    EXPECT_EQ(s1, 0u);
    EXPECT_EQ(untimeout(0xdead0001u), -1);
    EXPECT_EQ(timers_active, 0);

    magic_cookie = 0xfffffffeu;
    EXPECT_EQ(timeout(nullptr, "x", 1, note, 0, 0, 0), 0xffffffffu);
    EXPECT_EQ(timeout(nullptr, "y", 1, note, 0, 0, 0), 0xcafe0000u);
}

TEST_F(LoopTest, CancelInsideATimer)
{
    fired.clear();
    timeout(nullptr, "first", 2, cancel_victim, 1, 0, 0);
    victim = timeout(nullptr, "second", 2, note, 2, 0, 0);
    timeout(nullptr, "third", 3, note, 3, 0, 0);
    uint32_t s = 0;
    uint32_t id = timeout(&s, "changed", 1, note, 4, 0, 0);
    EXPECT_EQ(newtimeout(id, note, 5, 0, 0), 0);
    EXPECT_EQ(newtimeout(12345, note, 5, 0, 0), -1);
    for (int i = 0; i < 3; i++)
        bcp_timer_tick();
    EXPECT_EQ(fired, (std::vector<std::string>{"5", "1", "3"}));
}

// A clock the test moves: the refresh ticks once per second at most.
int64_t fake_now;
int64_t fake_clock() { return fake_now; }

// The loop's clock replaced by fake_clock at 0 for a test's life.
struct FakeClock {
    int64_t (*saved)() = bcp_clock_ns;
    FakeClock()
    {
        fired.clear();
        bcp_clock_ns = fake_clock;
        fake_now = 0;
        timer_init();
    }
    ~FakeClock() { bcp_clock_ns = saved; }
};

TEST_F(LoopTest, RefreshTicksAtMostOncePerTurn)
{
    FakeClock clock;
    timeout(nullptr, "a", 2, note, 1, 0, 0);
    fake_now = 909090909;   // a tenth more is just under a second
    timer_refresh();
    EXPECT_EQ(timers_active, 1);
    fake_now = 909090910 + 5000000000LL;   // a long wait is still one tick
    timer_refresh();
    EXPECT_TRUE(fired.empty());
    int turns = 0;
    while (fired.empty() && turns < 20) {   // 100 ms turns add up to a tick
        fake_now += 100000000;
        timer_refresh();
        turns++;
    }
    EXPECT_EQ(turns, 10);
    EXPECT_EQ(fired, std::vector<std::string>{"1"});
}

size_t bad_event_lines(const std::string &log)
{
    size_t lines = 0;
    for (size_t at = 0; (at = log.find("log_bad_event: fds.{fd, events, revents}", at)) != std::string::npos; at++)
        lines++;
    return lines;
}

int served;
int serve(int, uint32_t arg)
{
    served++;
    return 0;
}

TEST_F(LoopTest, DescriptorTable)
{
    CapturedLog cap(42);
    for (int fd = 100; fd < 116; fd++)
        add_to_fds(fd, POLLIN, serve, 0);
    EXPECT_EQ(max_fds, 16);
    add_to_fds(105, POLLIN, serve, 0);
    EXPECT_EQ(nfds, 16);
    add_to_fds(-3, POLLIN, serve, 0);
    add_to_fds(116, POLLIN, serve, 0);
    EXPECT_EQ(max_fds, 32);
    EXPECT_EQ(fds[20].fd, -1);
    delete_from_fds(101);
    EXPECT_EQ(nfds, 16);
    EXPECT_EQ(fds[1].fd, 102);
    EXPECT_EQ(fds[16].fd, -1);
    delete_from_fds(999);
    std::string log = cap.text();
    for (const char *l : {"add_to_fds: cannot add copy of fd[5].fd=105\n", "add_to_fds: bogus fd=-3\n",
                          "create_fds: 32 elements created\n", "delete_from_fds: fds[1].fd=101\n",
                          "fds: attempted removal of non-existent fd\n"})
        EXPECT_NE(log.find(l), std::string::npos) << l;
}

TEST_F(LoopTest, RepeatedBadEventDropsTheDescriptor)
{
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    close(p[0]);   // the write end reports an error nobody asked for
    served = 0;
    add_to_fds(p[1], POLLPRI, serve, 0);
    CapturedLog cap(0);
    int turns = 0;
    while (nfds > 0 && turns < 10) {
        int n = poll(fds, nfds_t(nfds), 1000);
        ASSERT_GT(n, 0);
        bcp_serve_fds(n);
        turns++;
    }
    EXPECT_EQ(nfds, 0);
    EXPECT_EQ(turns, 5);
    EXPECT_EQ(served, 0);
    std::string log = cap.text();
    EXPECT_EQ(bad_event_lines(log), 5u);
    EXPECT_NE(log.find("log_bad_event: path_link not found fd"), std::string::npos);
    close(p[1]);
}

// Reports a bad event on table entry `i` alone, as a wait would.
void bad_report(int i, short revents)
{
    for (int k = 0; k < nfds; k++)
        fds[k].revents = 0;
    fds[i].revents = revents;
    bcp_serve_fds(1);
}

// Only five identical bad reports in a row count: a report of another
// record, or of the same descriptor with other returned events, starts over.
TEST_F(LoopTest, BadEventRunsRestart)
{
    served = 0;
    add_to_fds(200, POLLPRI, serve, 0);
    add_to_fds(201, POLLPRI, serve, 0);
    CapturedLog cap(0);
    for (int k = 0; k < 4; k++)
        bad_report(0, POLLERR);
    bad_report(1, POLLERR);
    for (int k = 0; k < 4; k++)
        bad_report(0, POLLERR);
    EXPECT_EQ(nfds, 2);
    for (int k = 0; k < 7; k++)
        bad_report(0, k % 2 ? POLLERR : POLLNVAL);
    EXPECT_EQ(nfds, 2);
    bad_report(0, POLLERR);
    bad_report(0, POLLERR);
    bad_report(0, POLLERR);
    bad_report(0, POLLERR);
    EXPECT_EQ(nfds, 2);
    bad_report(0, POLLERR);   // the fifth in a row
    EXPECT_EQ(nfds, 1);
    EXPECT_EQ(fds[0].fd, 201);
    EXPECT_EQ(served, 0);
}

}  // namespace

namespace {

TEST_F(LoopTest, RepeatedBadEventTakesTheLinkDown)
{
    bcp_host_lookup = fake_lookup;
    ASSERT_TRUE(parse("isdn_path\ncalled_number 1 1 any A data64\n").ok);
    CapturedLog cap(2);   // before the pipe: the second gets the same numbers
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    close(p[0]);
    const int first = p[1];
    bcp_path_t *path = bcp_path_first();
    path->s[0] = p[1];
    path->link_state[0] = LS_DIALING;
    add_to_fds(p[1], POLLPRI, serve, 0);
    for (int turns = 0; nfds > 0 && turns < 10; turns++) {
        int n = poll(fds, nfds_t(nfds), 1000);
        ASSERT_GT(n, 0);
        bcp_serve_fds(n);
    }
    EXPECT_EQ(nfds, 0);
    EXPECT_EQ(path->link_state[0], LS_INACTIVE);
    EXPECT_EQ(path->s[0], -1);   // closed by the tear-down
    EXPECT_NE(cap.text().find("terminate_path: TERMINATED p "), std::string::npos);
    // The count starts over: a new stream on the same descriptor number
    // is not taken down at its first bad report.
    ASSERT_EQ(pipe(p), 0);
    close(p[0]);
    ASSERT_EQ(p[1], first);
    path->s[0] = p[1];
    path->link_state[0] = LS_DIALING;
    add_to_fds(p[1], POLLPRI, serve, 0);
    int n = poll(fds, nfds_t(nfds), 1000);
    ASSERT_GT(n, 0);
    bcp_serve_fds(n);
    EXPECT_EQ(path->link_state[0], LS_DIALING);
    delete_from_fds(p[1]);
    close(p[1]);
    path->s[0] = -1;
    free_all_paths();
}

// A descriptor whose other end is gone, asked for input only as the
// control stream and the card FIFO are.
int hung_up_stream()
{
    int p[2];
    if (pipe(p) != 0)
        return -1;
    close(p[1]);
    return p[0];
}

// Hang-ups reported in turn on two descriptors (the host gone under the
// daemon) each leave the table at their first report: one line each.
TEST_F(LoopTest, HangupsInTurnLeaveTheTableAtOnce)
{
    int a = hung_up_stream(), b = hung_up_stream();
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    served = 0;
    add_to_fds(a, POLLIN, serve, 0);
    add_to_fds(b, POLLIN, serve, 0);
    CapturedLog cap(0);
    int turns = 0;
    while (nfds > 0 && turns < 10) {   // the second may wait a turn, moved down
        int n = poll(fds, nfds_t(nfds), 1000);
        ASSERT_GT(n, 0);
        bcp_serve_fds(n);
        turns++;
    }
    EXPECT_EQ(nfds, 0);
    EXPECT_LE(turns, 2);
    EXPECT_EQ(served, 0);
    std::string log = cap.text();
    EXPECT_EQ(bad_event_lines(log), 2u);
    close(a);
    close(b);
}

// A link stream that hangs up while the daemon waits to write on it is
// taken down at the first report.
TEST_F(LoopTest, HungUpLinkIsTakenDownAtOnce)
{
    bcp_host_lookup = fake_lookup;
    ASSERT_TRUE(parse("isdn_path\ncalled_number 1 1 any A data64\n").ok);
    int fd = hung_up_stream();
    ASSERT_GE(fd, 0);
    bcp_path_t *path = bcp_path_first();
    path->s[0] = fd;
    path->link_state[0] = LS_DIALING;
    add_to_fds(fd, POLLOUT, serve, 0);
    CapturedLog cap(2);
    int n = poll(fds, nfds_t(nfds), 1000);
    ASSERT_EQ(n, 1);
    bcp_serve_fds(n);
    EXPECT_EQ(nfds, 0);
    EXPECT_EQ(path->link_state[0], LS_INACTIVE);
    EXPECT_EQ(path->s[0], -1);
    EXPECT_NE(cap.text().find("terminate_path: TERMINATED p "), std::string::npos);
    free_all_paths();
}

// The control stream hung up: the daemon cannot go on and says so once.
TEST_F(LoopTest, ControlStreamHangupEndsTheDaemon)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            pppctl = hung_up_stream();
            add_to_fds(pppctl, POLLIN, serve, 0);
            int n = poll(fds, nfds_t(nfds), 1000);
            if (n == 1)
                bcp_serve_fds(n);
            _exit(0);
        },
        ::testing::ExitedWithCode(1), "");
}

// A timer of one second pops once nine tenths of a second (and a tenth
// more) have passed, not a nanosecond sooner.
TEST_F(LoopTest, TickAtTheRoundedSecond)
{
    FakeClock clock;
    timeout(nullptr, "a", 1, note, 7, 0, 0);
    fake_now = 909090909;
    timer_refresh();
    EXPECT_TRUE(fired.empty());
    fake_now = 909090910;
    timer_refresh();
    EXPECT_EQ(fired, std::vector<std::string>{"7"});
}

}  // namespace
