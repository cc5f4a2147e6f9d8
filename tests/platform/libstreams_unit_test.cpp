// libstreams without a host: ioctl shapes, message part copies, and
// descriptors that are not streams behaving exactly as libc's.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <stropts.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ls_internal.h"

namespace {

struct NoHost : ::testing::Test {
    void SetUp() override { setenv("STREAMHOST_SOCK", "/nonexistent/streamhost.sock", 1); }
};

TEST(IocShape, FromTheCodeOrTheTable)
{
    struct {
        uint32_t cmd;
        bool known;
        unsigned size;
        int dir;
    } const cases[] = {
        {0xC0344111u, true, 52, STR_IOC_IN | STR_IOC_OUT},
        {0xC0344110u, true, 52, STR_IOC_IN | STR_IOC_OUT},
        {0x800C4110u, true, 12, STR_IOC_IN},
        {0x40044101u, true, 4, STR_IOC_OUT},
        {0x2000410Au, true, 0, 0},
        {0x0000540Bu, false, 0, 0},  // no encoding, not registered
        {0x0000890Cu, true, 48, STR_IOC_IN},  // routes on /dev/ip
    };
    for (const auto &c : cases) {
        unsigned size = 99;
        int dir = 99;
        EXPECT_EQ(ls::ioc_shape(c.cmd, size, dir), c.known) << std::hex << c.cmd;
        if (c.known) {
            EXPECT_EQ(size, c.size) << std::hex << c.cmd;
            EXPECT_EQ(dir, c.dir) << std::hex << c.cmd;
        }
    }
    ASSERT_EQ(str_register_ioctl(0x890B, 120, STR_IOC_IN), 0);
    unsigned size = 0;
    int dir = 0;
    ASSERT_TRUE(ls::ioc_shape(0x890B, size, dir));
    EXPECT_EQ(size, 120u);
    EXPECT_EQ(dir, STR_IOC_IN);
}

TEST(PartCopy, LengthsFollowSvr4)
{
    char buf[8];
    struct {
        int maxlen;
        bool has;
        int len;
        int want_len;
        int want_take;
    } const cases[] = {
        {8, true, 5, 5, 5},    // fits
        {3, true, 5, 3, 3},    // truncated: the caller sees MORE...
        {0, true, 5, 0, 0},    // a zero-sized buffer takes nothing
        {-1, true, 5, -1, 0},  // not asked for
        {8, false, 0, -1, 0},  // no such part
        {8, true, 0, 0, 0},    // an empty part
    };
    for (const auto &c : cases) {
        struct strbuf b = {c.maxlen, -7, buf};
        EXPECT_EQ(ls::part_copy(&b, c.has, "hello", c.len), c.want_take);
        EXPECT_EQ(b.len, c.want_len);
    }
}

TEST_F(NoHost, PlainDescriptorsAreLibcs)
{
    int p[2];
    ASSERT_EQ(pipe(p), 0);  // no host: an ordinary pipe
    EXPECT_EQ(isastream(p[0]), 0);
    EXPECT_EQ(write(p[1], "abc", 3), 3);
    struct pollfd pf = {p[0], POLLIN, 0};
    EXPECT_EQ(poll(&pf, 1, 1000), 1);
    EXPECT_EQ(pf.revents, POLLIN);
    char b[8];
    EXPECT_EQ(read(p[0], b, sizeof b), 3);
    int n = -1;
    EXPECT_EQ(ioctl(p[0], FIONREAD, &n), 0);
    EXPECT_EQ(n, 0);
    struct strbuf d = {8, 0, b};
    int flags = 0;
    EXPECT_EQ(getmsg(p[0], nullptr, &d, &flags), -1);
    EXPECT_EQ(errno, ENOSTR);
    EXPECT_EQ(putmsg(p[1], nullptr, &d, 0), -1);
    EXPECT_EQ(errno, ENOSTR);
    EXPECT_EQ(fattach(p[0], "/tmp"), -1);
    EXPECT_EQ(errno, EINVAL);
    close(p[0]);
    close(p[1]);
    EXPECT_EQ(isastream(p[0]), -1);
    EXPECT_EQ(errno, EBADF);
    EXPECT_EQ(read(p[0], b, 1), -1);
    EXPECT_EQ(errno, EBADF);
    // A socket pair that is not ours, and a FIFO nobody attached.
    int sv[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, sv), 0);
    EXPECT_EQ(isastream(sv[0]), 0);
    EXPECT_EQ(write(sv[0], "xy", 2), 2);
    EXPECT_EQ(read(sv[1], b, sizeof b), 2);
    close(sv[0]);
    close(sv[1]);
    std::string fifo = "/tmp/ls_unit_fifo_" + std::to_string(getpid());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    int f = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(f, 0);
    EXPECT_EQ(isastream(f), 0);
    EXPECT_EQ(write(f, "q", 1), 1);
    EXPECT_EQ(read(f, b, 1), 1);
    close(f);
    unlink(fifo.c_str());
}

} // namespace
