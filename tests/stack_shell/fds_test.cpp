// Descriptor table: handles, compact removal, callbacks only for the events
// asked for, changes from inside a callback.
#include <gtest/gtest.h>

#include <unistd.h>

#include <vector>

#include "shell_test_util.h"
#include "stack/l4intf/l4i_fds.h"

using shell_test::CapturedLog;

namespace {

struct Call {
    int handle, fd;
    short revents;
    long arg;
};
std::vector<Call> calls;

int record(int handle, int fd, short revents, long arg)
{
    calls.push_back({handle, fd, revents, arg});
    return 0;
}

int remove_self(int handle, int fd, short revents, long arg)
{
    record(handle, fd, revents, arg);
    l4i_delete_from_fds(handle);
    return 0;
}

struct Pipe {
    int r = -1, w = -1;
    Pipe()
    {
        int fds[2];
        if (pipe(fds) != 0)
            abort();
        r = fds[0];
        w = fds[1];
    }
    ~Pipe()
    {
        if (r >= 0) close(r);
        if (w >= 0) close(w);
    }
    void put() const { EXPECT_EQ(write(w, "x", 1), 1); }
    void hang_up() { close(w); w = -1; }
};

class Fds : public testing::Test {
protected:
    void SetUp() override
    {
        l4i_reset_fds();
        calls.clear();
    }
    void TearDown() override { l4i_reset_fds(); }
};

TEST_F(Fds, HandlesCountFromFirstAndCopiesAreNotAdded)
{
    Pipe a, b;
    CapturedLog cap(42);
    EXPECT_EQ(l4i_add_to_fds(a.r, POLLIN, record, 1), 0x10001);
    EXPECT_EQ(l4i_add_to_fds(b.r, POLLIN, record, 2), 0x10002);
    EXPECT_EQ(l4i_add_to_fds(a.r, POLLOUT, record, 3), 0x10001);
    EXPECT_EQ(l4i_nfds(), 2);
    EXPECT_EQ(l4i_add_to_fds(-1, POLLIN, record, 0), 0);
    std::string log = cap.text();
    EXPECT_NE(log.find("add_to_fds: cannot add copy of fd[0].fd=" + std::to_string(a.r) + "\n"),
              std::string::npos);
    EXPECT_NE(log.find("add_to_fds: bogus fd=-1\n"), std::string::npos);
    EXPECT_NE(log.find("create_fds: 16 elements created\n"), std::string::npos);
    EXPECT_EQ(l4i_handle_to_fd(0x10002), b.r);
    EXPECT_EQ(l4i_handle_to_fd(0x10009), -1);
}

TEST_F(Fds, RemovalKeepsOrderAndPollWatchesTheRest)
{
    Pipe a, b, c;
    int ha = l4i_add_to_fds(a.r, POLLIN, record, 1);
    int hb = l4i_add_to_fds(b.r, POLLIN, record, 2);
    int hc = l4i_add_to_fds(c.r, POLLIN, record, 3);
    l4i_delete_from_fds(ha);
    ASSERT_EQ(l4i_nfds(), 2);
    EXPECT_EQ(l4i_pollfds()[0].fd, b.r);
    EXPECT_EQ(l4i_pollfds()[1].fd, c.r);
    EXPECT_EQ(l4i_pollfds()[2].fd, -1);
    a.put();
    b.put();
    c.put();
    l4i_dispatch(0);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].handle, hb);
    EXPECT_EQ(calls[0].arg, 2);
    EXPECT_EQ(calls[1].handle, hc);
    EXPECT_EQ(calls[1].revents, POLLIN);
}

TEST_F(Fds, HangUpNotAskedForIsLoggedNotDelivered)
{
    Pipe a;
    CapturedLog cap(42);
    l4i_add_to_fds(a.r, POLLIN, record, 0);
    a.hang_up();
    l4i_dispatch(0);
    l4i_dispatch(0);
    EXPECT_TRUE(calls.empty());
    std::string want = "log_bad_event: _fds.{fd, events, revents}={" + std::to_string(a.r) +
                       ", 0x1, 0x10}\n";
    std::string log = cap.text();
    size_t first = log.find(want);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_NE(log.find(want, first + 1), std::string::npos);  // at every poll
}

TEST_F(Fds, HangUpAskedForIsDelivered)
{
    Pipe a;
    l4i_add_to_fds(a.r, POLLIN | POLLHUP, record, 7);
    a.hang_up();
    l4i_dispatch(0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].revents & POLLHUP);
    EXPECT_EQ(calls[0].fd, a.r);
}

TEST_F(Fds, CallbackRemovingItselfStaysInsideTheTable)
{
    Pipe a, b;
    l4i_add_to_fds(a.r, POLLIN, remove_self, 1);
    l4i_add_to_fds(b.r, POLLIN, remove_self, 2);
    a.put();
    b.put();
    l4i_dispatch(0);
    l4i_dispatch(0);
    EXPECT_EQ(l4i_nfds(), 0);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(Fds, ChangesAndBadHandles)
{
    Pipe a;
    CapturedLog cap(1);
    int h = l4i_add_to_fds(a.r, POLLIN, record, 1);
    EXPECT_EQ(l4i_change_events(h, POLLOUT), h);
    l4i_dispatch(0);
    ASSERT_EQ(calls.size(), 0u);
    EXPECT_EQ(l4i_change_events(h, POLLIN), h);
    EXPECT_EQ(l4i_change_callback(h, record, 9), h);
    a.put();
    l4i_dispatch(0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arg, 9);
    l4i_change_callback(0x7777, record, 0);
    l4i_change_events(0x7777, POLLIN);
    std::string log = cap.text();
    EXPECT_NE(log.find("l4i_change_callback: bad handle\n"), std::string::npos);
    EXPECT_NE(log.find("l4i_change_events: bad handle"), std::string::npos);
}

TEST_F(Fds, ComingAndGoingDoesNotGrowTheTable)
{
    Pipe a;
    CapturedLog cap(42);
    for (int i = 0; i < 100; i++)
        l4i_delete_from_fds(l4i_add_to_fds(a.r, POLLIN, record, 0));
    EXPECT_EQ(shell_test::slurp(cap.file).find("create_fds: 32"), std::string::npos);
    std::vector<Pipe> many(40);
    for (auto &p : many)
        EXPECT_GT(l4i_add_to_fds(p.r, POLLIN, record, 0), 0);
    EXPECT_EQ(l4i_nfds(), 40);
}

}  // namespace
