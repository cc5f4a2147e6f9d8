// The STREAMS platform as programs see it: real processes, the real host,
// libstreams in front of libc.  Run inside the test lab (a private /dev
// with streamhost's nodes).
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <stropts.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "sh_test_util.h"
#include "testdrv.h"

using namespace shtest;

namespace {

int open_echo(int flags = O_RDWR)
{
    return open(dev("/dev/echo").c_str(), flags);
}

std::string tmp_path(const char *tag)
{
    return "/tmp/sh_test_" + std::string(tag) + "_" + std::to_string(getpid());
}

int sigpipes;
void on_sigpipe(int) { sigpipes++; }

struct SigpipeWatch {
    struct sigaction old;
    SigpipeWatch()
    {
        struct sigaction sa = {};
        sa.sa_handler = on_sigpipe;
        sigaction(SIGPIPE, &sa, &old);
        sigpipes = 0;
    }
    ~SigpipeWatch() { sigaction(SIGPIPE, &old, nullptr); }
};

// Run as a child program with an inherited stream: answers on it.
__attribute__((constructor)) void exec_child()
{
    const char *v = getenv("SH_TEST_EXEC_FD");
    if (v == nullptr)
        return;
    int fd = atoi(v);
    if (isastream(fd) != 1)
        _exit(80);
    if (!(poll1(fd, POLLIN, 10000) & POLLIN))
        _exit(81);
    Got g = get(fd, 64, 64);
    if (g.data != "to the new program")
        _exit(82);
    _exit(put_data(fd, "from the new program") == 0 ? 0 : 83);
}

} // namespace

// ---------------------------------------------------------------- descriptors

TEST(Passing, StreamSurvivesDupAndExec)
{
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    int d = dup(p[1]);
    ASSERT_GE(d, 0);
    EXPECT_EQ(isastream(d), 1);
    ASSERT_EQ(put_data(p[0], "to the new program"), 0);
    Child c = spawn([&] {
        setenv("SH_TEST_EXEC_FD", std::to_string(d).c_str(), 1);
        execl("/proc/self/exe", "streams_system_test", static_cast<char *>(nullptr));
        return 90;
    });
    EXPECT_EQ(c.wait(20000), 0);
    ASSERT_NE(poll1(p[0], POLLIN, 5000) & POLLIN, 0);
    EXPECT_EQ(get(p[0], 64, 64).data, "from the new program");
    close(d);
    close(p[0]);
    close(p[1]);
}

TEST(Passing, DescriptorOpenedByOneProcessIsUsedByAnother)
{
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    ASSERT_EQ(isastream(p[0]), 1);
    bool root = getuid() == 0;
    Child c = spawn([&] {
        close(p[0]);
        if (root && (setgid(2345) < 0 || setuid(1234) < 0))
            return 10;
        int e = open_echo();
        if (e < 0)
            return 11;
        if (put_data(e, "queued before passing") < 0)
            return 12;
        if (fcntl(e, F_SETFL, O_NONBLOCK) < 0)
            return 13;
        if (ioctl(p[1], I_SENDFD, e) < 0)
            return 14;
        close(e);  // the passed copy keeps the stream open
        return 0;
    });
    close(p[1]);
    ASSERT_NE(poll1(p[0], POLLIN, 10000) & POLLIN, 0);
    struct strrecvfd r;
    ASSERT_EQ(ioctl(p[0], I_RECVFD, &r), 0) << strerror(errno);
    EXPECT_EQ(c.wait(10000), 0);
    EXPECT_EQ(r.uid, root ? 1234u : getuid());
    EXPECT_EQ(r.gid, root ? 2345u : getgid());
    EXPECT_LT(r.fd, 80);
    EXPECT_EQ(isastream(r.fd), 1);
    // Same open file: the sender's O_NONBLOCK is ours.
    EXPECT_TRUE(fcntl(r.fd, F_GETFL) & O_NONBLOCK);
    ASSERT_NE(poll1(r.fd, POLLIN, 5000) & POLLIN, 0);
    Got g = get(r.fd, 64, 64);
    EXPECT_EQ(g.r, 0);
    EXPECT_EQ(g.data, "queued before passing");
    ASSERT_EQ(put_data(r.fd, "used here"), 0);
    ASSERT_NE(poll1(r.fd, POLLIN, 5000) & POLLIN, 0);
    EXPECT_EQ(get(r.fd, 64, 64).data, "used here");
    close(r.fd);
    close(p[0]);
}

// The receiver learns who sent, by real ids: a sender whose effective ids
// differ is still named by its real ones.
TEST(Passing, CredentialsAreTheSendersRealIds)
{
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to set distinct real and effective ids";
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    Child c = spawn([&] {
        close(p[0]);
        if (setresgid(2345, 5432, static_cast<gid_t>(-1)) < 0 ||
            setresuid(1234, 4321, static_cast<uid_t>(-1)) < 0)
            return 10;
        int e = open_echo();
        if (e < 0)
            return 11;
        if (ioctl(p[1], I_SENDFD, e) < 0)
            return 12;
        close(e);
        return 0;
    });
    close(p[1]);
    ASSERT_NE(poll1(p[0], POLLIN, 10000) & POLLIN, 0);
    struct strrecvfd r;
    ASSERT_EQ(ioctl(p[0], I_RECVFD, &r), 0) << strerror(errno);
    EXPECT_EQ(c.wait(10000), 0);
    EXPECT_EQ(r.uid, 1234u);
    EXPECT_EQ(r.gid, 2345u);
    close(r.fd);
    close(p[0]);
}

TEST(Passing, PassedDescriptorBlocksGetmsgAndStaysInOrder)
{
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    int e = open_echo();
    ASSERT_GE(e, 0);
    ASSERT_EQ(put_data(p[1], "first"), 0);
    ASSERT_EQ(ioctl(p[1], I_SENDFD, e), 0);
    ASSERT_EQ(put_data(p[1], "after"), 0);
    ASSERT_NE(poll1(p[0], POLLIN, 5000) & POLLIN, 0);
    // A descriptor at the front: I_RECVFD refuses a data message first.
    struct strrecvfd r;
    EXPECT_EQ(ioctl(p[0], I_RECVFD, &r), -1);
    EXPECT_EQ(errno, EBADMSG);
    EXPECT_EQ(get(p[0], 64, 64).data, "first");
    Got g = get(p[0], 64, 64);
    EXPECT_EQ(g.r, -1);
    EXPECT_EQ(g.err, EBADMSG);
    ASSERT_EQ(ioctl(p[0], I_RECVFD, &r), 0);
    EXPECT_EQ(isastream(r.fd), 1);
    ASSERT_NE(poll1(p[0], POLLIN, 5000) & POLLIN, 0);
    EXPECT_EQ(get(p[0], 64, 64).data, "after");
    // I_SENDFD needs a pipe.
    EXPECT_EQ(ioctl(e, I_SENDFD, p[0]), -1);
    EXPECT_EQ(errno, EINVAL);
    close(r.fd);
    close(e);
    close(p[0]);
    close(p[1]);
}

TEST(Passing, DescriptorsQueuedAtAClosingHeadAreClosed)
{
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    int x = open(dev("/dev/pair/0").c_str(), O_RDWR);
    int y = open(dev("/dev/pair/1").c_str(), O_RDWR);
    ASSERT_GE(x, 0);
    ASSERT_GE(y, 0);
    // Any descriptor travels, not only streams.
    std::string path = tmp_path("plainfile");
    int f = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    ASSERT_EQ(write(f, "file", 4), 4);
    ASSERT_EQ(ioctl(p[0], I_SENDFD, f), 0);
    close(f);
    struct strrecvfd r;
    ASSERT_NE(poll1(p[1], POLLIN, 5000) & POLLIN, 0);
    ASSERT_EQ(ioctl(p[1], I_RECVFD, &r), 0);
    EXPECT_EQ(isastream(r.fd), 0);
    char buf[8] = {};
    EXPECT_EQ(pread(r.fd, buf, sizeof buf, 0), 4);
    close(r.fd);
    unlink(path.c_str());
    // One end of the pair passed and never received: closing the pipe end
    // it waits at closes it, and the other end of the pair hangs up.
    ASSERT_EQ(ioctl(p[0], I_SENDFD, x), 0);
    close(x);
    ASSERT_NE(poll1(p[1], POLLIN, 5000) & POLLIN, 0);
    close(p[1]);
    EXPECT_TRUE(poll_until(y, POLLIN, POLLHUP, 10000) & POLLHUP);
    close(y);
    close(p[0]);
}

TEST(Rendezvous, ConnldServesThreeClientsAtOnce)
{
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    ASSERT_EQ(ioctl(p[1], I_PUSH, "connld"), 0) << strerror(errno);
    std::string path = tmp_path("rv");
    unlink(path.c_str());
    int f = creat(path.c_str(), 0666);
    ASSERT_GE(f, 0);
    close(f);
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(fattach(p[1], path.c_str()), 0) << strerror(errno);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0666u);

    // Every client opens before the server accepts anyone.
    std::vector<Child> kids;
    for (int i = 0; i < 3; i++)
        kids.push_back(spawn([&, i] {
            int fd = open(path.c_str(), i == 1 ? O_WRONLY : (i == 2 ? O_RDWR | O_NONBLOCK : O_RDWR));
            if (fd < 0 || isastream(fd) != 1)
                return 20;
            if (put_data(fd, "client " + std::to_string(i)) < 0)
                return 21;
            if (!(poll1(fd, POLLIN, 10000) & POLLIN))
                return 22;
            Got g = get(fd, 64, 64);
            return g.data == "ack client " + std::to_string(i) ? 0 : 23;
        }));
    std::vector<int> served;
    for (int n = 0; n < 3; n++) {
        ASSERT_NE(poll1(p[0], POLLIN, 10000) & POLLIN, 0) << "client " << n;
        struct strrecvfd r;
        ASSERT_EQ(ioctl(p[0], I_RECVFD, &r), 0) << strerror(errno);
        EXPECT_EQ(r.uid, getuid());
        ASSERT_NE(poll1(r.fd, POLLIN, 10000) & POLLIN, 0);
        Got g = get(r.fd, 64, 64);
        ASSERT_EQ(g.data.compare(0, 7, "client "), 0);
        ASSERT_EQ(put_data(r.fd, "ack " + g.data), 0);
        served.push_back(r.fd);
    }
    for (Child &k : kids)
        EXPECT_EQ(k.wait(10000), 0);
    for (int fd : served)
        close(fd);
    ASSERT_EQ(fdetach(path.c_str()), 0);
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0666u);
    unlink(path.c_str());
    close(p[0]);
    close(p[1]);
}

TEST(Attach, OpenWithoutConnldReachesTheAttachedStream)
{
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    std::string path = tmp_path("plain");
    int f = creat(path.c_str(), 0644);
    ASSERT_GE(f, 0);
    close(f);
    ASSERT_EQ(fattach(p[1], path.c_str()), 0);
    EXPECT_EQ(fattach(p[1], path.c_str()), -1);  // already attached
    EXPECT_EQ(errno, EBUSY);
    close(p[1]);  // the attachment holds the stream
    int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0) << strerror(errno);
    ASSERT_EQ(put_data(fd, "through the path"), 0);
    ASSERT_NE(poll1(p[0], POLLIN, 5000) & POLLIN, 0);
    EXPECT_EQ(get(p[0], 64, 64).data, "through the path");
    close(fd);
    // Unlinking the path ends the attachment: the last holder was it.
    ASSERT_EQ(unlink(path.c_str()), 0);
    short re = poll_until(p[0], POLLIN, POLLHUP, 10000);
    EXPECT_TRUE(re & POLLHUP) << re;
    close(p[0]);
    // Nothing stays attached at the path: a new file there is a plain file.
    f = creat(path.c_str(), 0644);
    ASSERT_GE(f, 0);
    close(f);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    fd = open(path.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(isastream(fd), 0);
    close(fd);
    EXPECT_EQ(fdetach(path.c_str()), -1);
    EXPECT_EQ(errno, EINVAL);
    unlink(path.c_str());
}

TEST(Attach, EndsWhenTheAttachingProcessDies)
{
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    int ready[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ready), 0);
    std::string path = tmp_path("death");
    int f = creat(path.c_str(), 0600);
    ASSERT_GE(f, 0);
    close(f);
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    Child c = spawn([&] {
        close(p[0]);
        if (fattach(p[1], path.c_str()) < 0)
            return 30;
        char x = 'r';
        if (send(ready[1], &x, 1, 0) != 1)
            return 31;
        pause();
        return 0;
    });
    close(p[1]);
    char x;
    ASSERT_EQ(poll1(ready[0], POLLIN, 10000) & POLLIN, POLLIN);
    ASSERT_EQ(recv(ready[0], &x, 1, 0), 1);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    int fd = open(path.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(isastream(fd), 1);
    close(fd);
    c.stop();  // SIGKILL: no atexit, no fdetach
    int64_t end = now_ms() + 10000;
    while (now_ms() < end && stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode))
        usleep(5000);
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(poll_until(p[0], POLLIN, POLLHUP, 10000) & POLLHUP);
    unlink(path.c_str());
    close(p[0]);
    close(ready[0]);
    close(ready[1]);
}

// ---------------------------------------------------------------- hang-up

TEST(Hangup, PipePeerCloseGivesPollhupWithQueuedMessagesReadable)
{
    SigpipeWatch sw;
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    for (const char *m : {"one", "two", "three"})
        ASSERT_EQ(put_data(p[1], m), 0);
    close(p[1]);
    short re = poll_until(p[0], POLLIN, POLLHUP, 10000);
    EXPECT_EQ(re, POLLIN | POLLHUP);
    for (const char *m : {"one", "two", "three"}) {
        Got g = get(p[0], 64, 64);
        EXPECT_EQ(g.r, 0);
        EXPECT_EQ(g.data, m);
    }
    Got g = get(p[0], 64, 64);
    EXPECT_EQ(g.r, 0);
    EXPECT_EQ(g.ctllen, 0);
    EXPECT_EQ(g.datalen, 0);
    // Empty and hung up: POLLHUP alone, even when POLLIN|POLLOUT asked.
    EXPECT_EQ(poll1(p[0], POLLIN | POLLOUT, 1000), POLLHUP);
    EXPECT_EQ(put_data(p[0], "x"), -1);
    EXPECT_EQ(errno, EPIPE);
    EXPECT_EQ(write(p[0], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    EXPECT_EQ(sigpipes, 0);
    close(p[0]);
}

// The reader answers (writes) after the writer has gone: everything the
// writer sent is still read, then end of file, never ECONNRESET.
TEST(Hangup, ReaderWritingAfterThePeerClosedStillReadsEverything)
{
    SigpipeWatch sw;
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    const int n = 200;
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(put_data(p[1], "block " + std::to_string(i)), 0);
    close(p[1]);
    for (int i = 0; i < n; ++i) {
        Got g = get(p[0], 64, 64);
        ASSERT_EQ(g.r, 0) << "message " << i << ": " << strerror(errno);
        EXPECT_EQ(g.data, "block " + std::to_string(i));
        put_data(p[0], "ack");  // may fail with EPIPE: the peer is gone
    }
    Got g = get(p[0], 64, 64);
    EXPECT_EQ(g.r, 0) << strerror(errno);
    EXPECT_EQ(g.datalen, 0);
    EXPECT_EQ(sigpipes, 0);
    close(p[0]);
}

TEST(Hangup, DeviceHangupGivesEnxio)
{
    SigpipeWatch sw;
    int e = open_echo();
    ASSERT_GE(e, 0);
    ASSERT_EQ(put_data(e, "before"), 0);
    ASSERT_NE(poll1(e, POLLIN, 5000) & POLLIN, 0);
    ASSERT_EQ(istr(e, ECHO_IOC_HANGUP, nullptr, 0, 0), 0) << strerror(errno);
    EXPECT_TRUE(poll_until(e, POLLIN, POLLHUP, 10000) & POLLHUP);
    EXPECT_EQ(get(e, 64, 64).data, "before");
    Got g = get(e, 64, 64);
    EXPECT_EQ(g.r, 0);
    EXPECT_EQ(g.datalen, 0);
    EXPECT_EQ(put_data(e, "after"), -1);
    EXPECT_EQ(errno, ENXIO);
    EXPECT_EQ(sigpipes, 0);
    close(e);
}

TEST(Hangup, StreamErrorFailsReadsAndPollsAsPollerr)
{
    SigpipeWatch sw;
    int e = open_echo();
    ASSERT_GE(e, 0);
    int errs[2] = {EPROTO, EPROTO};
    ASSERT_EQ(istr(e, ECHO_IOC_ERROR, errs, sizeof errs, 0), 0) << strerror(errno);
    EXPECT_TRUE(poll_until(e, POLLIN, POLLERR, 10000) & POLLERR);
    Got g = get(e, 16, 16);
    EXPECT_EQ(g.r, -1);
    EXPECT_EQ(g.err, EPROTO);
    EXPECT_EQ(put_data(e, "x"), -1);
    EXPECT_EQ(errno, EPROTO);
    EXPECT_EQ(sigpipes, 0);
    close(e);
}

TEST(Hangup, WriteErrorFailsWritesOnly)
{
    SigpipeWatch sw;
    int e = open_echo();
    ASSERT_GE(e, 0);
    ASSERT_EQ(put_data(e, "before"), 0);
    int errs[2] = {0, EIO};
    ASSERT_EQ(istr(e, ECHO_IOC_ERROR, errs, sizeof errs, 0), 0) << strerror(errno);
    int64_t end = now_ms() + 10000;
    int r = 0;
    while (now_ms() < end && (r = put_data(e, "x")) == 0)
        usleep(5000);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(errno, EIO);
    ASSERT_NE(poll1(e, POLLIN, 5000) & POLLIN, 0);
    EXPECT_EQ(get(e, 16, 16).data, "before");  // reading goes on
    EXPECT_EQ(sigpipes, 0);
    close(e);
}

// ---------------------------------------------------------------- getmsg

TEST(Getmsg, PartialReadsKeepTheRestQueued)
{
    int e = open_echo();
    ASSERT_GE(e, 0);
    ASSERT_EQ(put(e, "CTRL1234", 8, "0123456789", 10), 0);
    ASSERT_NE(poll1(e, POLLIN, 5000) & POLLIN, 0);
    Got g = get(e, 4, 4);
    EXPECT_EQ(g.r, MORECTL | MOREDATA);
    EXPECT_EQ(g.ctl, "CTRL");
    EXPECT_EQ(g.data, "0123");
    // The rest is the next read; poll says so although it is kept here.
    EXPECT_EQ(poll1(e, POLLIN, 0), POLLIN);
    g = get(e, 64, 64);
    EXPECT_EQ(g.r, 0);
    EXPECT_EQ(g.ctl, "1234");
    EXPECT_EQ(g.data, "456789");

    // Control-only message, no control buffer: stays queued.
    ASSERT_EQ(put(e, "X", 1, nullptr, -1), 0);
    ASSERT_NE(poll1(e, POLLIN, 5000) & POLLIN, 0);
    g = get(e, -1, 64);
    EXPECT_EQ(g.r, MORECTL);
    EXPECT_EQ(g.datalen, -1);
    EXPECT_EQ(poll1(e, POLLIN, 0), POLLIN);
    g = get(e, 64, 64);
    EXPECT_EQ(g.r, 0);
    EXPECT_EQ(g.ctl, "X");
    EXPECT_EQ(g.datalen, -1);

    // Data only, longer than the buffer.
    ASSERT_EQ(put_data(e, "abcdefgh"), 0);
    ASSERT_NE(poll1(e, POLLIN, 5000) & POLLIN, 0);
    g = get(e, 16, 3);
    EXPECT_EQ(g.r, MOREDATA);
    EXPECT_EQ(g.ctllen, -1);
    EXPECT_EQ(g.data, "abc");
    g = get(e, 16, 3);
    EXPECT_EQ(g.r, MOREDATA);
    EXPECT_EQ(g.data, "def");
    g = get(e, 16, 3);
    EXPECT_EQ(g.r, 0);
    EXPECT_EQ(g.data, "gh");

    // A zero-length message is a message.
    ASSERT_EQ(put(e, nullptr, -1, "", 0), 0);
    ASSERT_NE(poll1(e, POLLIN, 5000) & POLLIN, 0);
    g = get(e, 16, 16);
    EXPECT_EQ(g.r, 0);
    EXPECT_EQ(g.ctllen, -1);
    EXPECT_EQ(g.datalen, 0);

    // High priority.
    ASSERT_EQ(put(e, "P", 1, nullptr, -1, RS_HIPRI), 0);
    ASSERT_NE(poll1(e, POLLIN, 5000) & POLLIN, 0);
    g = get(e, 16, 16);
    EXPECT_EQ(g.r, 0);
    EXPECT_EQ(g.flags, RS_HIPRI);
    EXPECT_EQ(g.ctl, "P");
    EXPECT_EQ(put(e, nullptr, -1, "x", 1, RS_HIPRI), -1);  // needs a control part
    EXPECT_EQ(errno, EINVAL);

    // Nothing queued, non-blocking.
    ASSERT_EQ(fcntl(e, F_SETFL, O_NONBLOCK), 0);
    g = get(e, 16, 16);
    EXPECT_EQ(g.r, -1);
    EXPECT_EQ(g.err, EAGAIN);
    close(e);
}

TEST(Getmsg, HighPriorityIsFoundBehindOrdinaryMessages)
{
    int e = open_echo();
    ASSERT_GE(e, 0);
    ASSERT_EQ(put_data(e, "first"), 0);
    ASSERT_EQ(put_data(e, "second"), 0);
    // The answer follows the two echoes: they are in front now.
    ASSERT_EQ(istr(e, ECHO_IOC_ACKDATA, nullptr, 0, 0), 0);
    ASSERT_EQ(put(e, "ack", 3, nullptr, -1, RS_HIPRI), 0);
    Got g = get(e, 16, 16, RS_HIPRI);  // waits for it, stepping over the others
    EXPECT_EQ(g.r, 0);
    EXPECT_EQ(g.flags, RS_HIPRI);
    EXPECT_EQ(g.ctl, "ack");
    EXPECT_EQ(poll1(e, POLLIN, 0), POLLIN);  // the others wait here
    EXPECT_EQ(get(e, 16, 16).data, "first");
    EXPECT_EQ(get(e, 16, 16).data, "second");
    ASSERT_EQ(fcntl(e, F_SETFL, O_NONBLOCK), 0);
    ASSERT_EQ(put_data(e, "third"), 0);
    ASSERT_NE(poll1(e, POLLIN, 5000) & POLLIN, 0);
    g = get(e, 16, 16, RS_HIPRI);
    EXPECT_EQ(g.r, -1);
    EXPECT_EQ(g.err, EAGAIN);
    EXPECT_EQ(get(e, 16, 16).data, "third");
    close(e);
}

// A plain getmsg takes a high-priority message before an ordinary one that
// came up earlier.
TEST(Getmsg, PlainReadTakesHighPriorityFirst)
{
    int e = open_echo();
    ASSERT_GE(e, 0);
    ASSERT_EQ(put_data(e, "first"), 0);
    ASSERT_EQ(put_data(e, "second"), 0);
    ASSERT_EQ(put(e, "urgent", 6, nullptr, -1, RS_HIPRI), 0);
    ASSERT_EQ(istr(e, ECHO_IOC_ACKDATA, nullptr, 0, 0), 0);  // all are up now
    Got g = get(e, 16, 16);
    EXPECT_EQ(g.r, 0);
    EXPECT_EQ(g.flags, RS_HIPRI);
    EXPECT_EQ(g.ctl, "urgent");
    for (const char *want : {"first", "second"}) {  // the others in their order
        g = get(e, 16, 16);
        EXPECT_EQ(g.flags, 0);
        EXPECT_EQ(g.data, want);
    }
    close(e);
}

TEST(ReadWrite, ReadModesAndWriteSendsData)
{
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    ASSERT_EQ(write(p[1], "abc", 3), 3);
    ASSERT_EQ(write(p[1], "defg", 4), 4);
    ASSERT_TRUE(poll_until(p[0], POLLIN, POLLIN, 5000) & POLLIN);
    EXPECT_TRUE(get(p[0], -1, -1).r >= 0);  // nothing asked: nothing taken
    int mode = -1;
    ASSERT_EQ(ioctl(p[0], I_GRDOPT, &mode), 0);
    EXPECT_EQ(mode & RMODEMASK, RNORM);
    int n = 0;
    EXPECT_EQ(ioctl(p[0], I_NREAD, &n), 1);
    EXPECT_EQ(n, 3);
    char buf[16] = {};
    ASSERT_EQ(ioctl(p[0], I_SRDOPT, RMSGN), 0);
    EXPECT_EQ(read(p[0], buf, 2), 2);  // one message at a time, rest kept
    EXPECT_EQ(std::string(buf, 2), "ab");
    EXPECT_EQ(read(p[0], buf, 16), 1);
    EXPECT_EQ(buf[0], 'c');
    ASSERT_EQ(ioctl(p[0], I_SRDOPT, RMSGD), 0);
    EXPECT_EQ(read(p[0], buf, 2), 2);  // rest discarded
    EXPECT_EQ(std::string(buf, 2), "de");
    ASSERT_EQ(write(p[1], "hij", 3), 3);
    ASSERT_TRUE(poll_until(p[0], POLLIN, POLLIN, 5000) & POLLIN);
    Got g = get(p[0], 16, 16);
    EXPECT_EQ(g.data, "hij");  // "fg" went with the discard
    // Control parts: read fails by default, RPROTDAT reads them as data.
    ASSERT_EQ(put(p[1], "C", 1, "D", 1), 0);
    ASSERT_TRUE(poll_until(p[0], POLLIN, POLLIN, 5000) & POLLIN);
    EXPECT_EQ(read(p[0], buf, 16), -1);
    EXPECT_EQ(errno, EBADMSG);
    ASSERT_EQ(ioctl(p[0], I_SRDOPT, RNORM | RPROTDAT), 0);
    EXPECT_EQ(read(p[0], buf, 16), 2);
    EXPECT_EQ(std::string(buf, 2), "CD");
    close(p[0]);
    close(p[1]);
}

// ---------------------------------------------------------------- flow control

TEST(Flow, EagainUnderLowWaterMarksThenBackEnabled)
{
    int e = open_echo(O_RDWR | O_NONBLOCK);
    ASSERT_GE(e, 0);
    int marks[2] = {256, 64};
    ASSERT_EQ(istr(e, ECHO_IOC_STOP, marks, sizeof marks, 0), 0) << strerror(errno);
    char blk[100];
    memset(blk, 'z', sizeof blk);
    int sent = 0;
    int err = 0;
    for (int i = 0; i < 100000; i++) {
        if (put(e, nullptr, -1, blk, sizeof blk) < 0) {
            err = errno;
            break;
        }
        sent++;
    }
    ASSERT_EQ(err, EAGAIN);
    EXPECT_GT(sent, 2);  // the driver's queue and the socket took some
    EXPECT_FALSE(poll1(e, POLLOUT, 0) & POLLOUT);
    ASSERT_EQ(istr(e, ECHO_IOC_START, nullptr, 0, 0), 0) << strerror(errno);
    // Read what comes back until all of it did, writing one more when we can.
    int back = 0;
    bool extra = false;
    int64_t end = now_ms() + 20000;
    while ((back < sent + 1) && now_ms() < end) {
        short re = poll1(e, extra ? POLLIN : POLLIN | POLLOUT, 100);
        if ((re & POLLOUT) && !extra && put(e, nullptr, -1, blk, sizeof blk) == 0)
            extra = true;
        while (re & POLLIN) {
            Got g = get(e, 16, 200);
            if (g.r < 0)
                break;
            EXPECT_EQ(g.datalen, 100);
            back++;
        }
    }
    EXPECT_TRUE(extra);
    EXPECT_EQ(back, sent + 1);
    close(e);
}

// ---------------------------------------------------------------- ioctl

TEST(Ioctl, AcknowledgedRefusedAndTimedOut)
{
    int e = open_echo();
    ASSERT_GE(e, 0);
    char d[4] = {1, 2, 3, 4};
    int len = 0;
    EXPECT_EQ(istr(e, ECHO_IOC_ACKDATA, d, 3, 0, &len), 3);
    EXPECT_EQ(len, 3);
    EXPECT_EQ(d[0], 2);
    EXPECT_EQ(d[2], 4);
    EXPECT_EQ(d[3], 4);

    struct Case {
        int cmd;
        int arg;
        bool hasarg;
        int timeout;
        int err;
    };
    const Case cases[] = {
        {ECHO_IOC_NAK, ENOSPC, true, 0, ENOSPC},
        {ECHO_IOC_NAK, 0, false, 0, EPERM},
        {TEST_IOC(99), 0, false, 0, EINVAL},        // nobody claims it
        {ECHO_IOC_NOANSWER, 0, false, 1, ETIME},    // 1 s
    };
    for (const Case &c : cases) {
        int a = c.arg;
        errno = 0;
        EXPECT_EQ(istr(e, c.cmd, c.hasarg ? &a : nullptr, c.hasarg ? sizeof a : 0, c.timeout), -1)
            << c.cmd;
        EXPECT_EQ(errno, c.err) << c.cmd;
    }
    // The stream still works after a timed-out ioctl.
    EXPECT_EQ(istr(e, ECHO_IOC_ACKDATA, d, 1, 0), 1);

    // Transparent: size and direction from the registration table.
    ASSERT_EQ(str_register_ioctl(ECHO_IOC_ACKDATA, 4, STR_IOC_IN | STR_IOC_OUT), 0);
    char t[4] = {10, 20, 30, 40};
    EXPECT_EQ(ioctl(e, ECHO_IOC_ACKDATA, t), 4);
    EXPECT_EQ(t[0], 11);
    EXPECT_EQ(t[3], 41);
    // Stream head ioctls with bad arguments.
    EXPECT_EQ(ioctl(e, I_PUSH, "nosuchmod"), -1);
    EXPECT_EQ(ioctl(e, I_POP, 0), -1);
    EXPECT_EQ(errno, EINVAL);
    // A module on a driver stream.
    ASSERT_EQ(ioctl(e, I_PUSH, "testmod"), 0);
    char name[FMNAMESZ + 1] = {};
    ASSERT_EQ(ioctl(e, I_LOOK, name), 0);
    EXPECT_STREQ(name, "testmod");
    EXPECT_EQ(ioctl(e, I_FIND, "testmod"), 1);
    ASSERT_EQ(put_data(e, "shout"), 0);
    ASSERT_NE(poll1(e, POLLIN, 5000) & POLLIN, 0);
    EXPECT_EQ(get(e, 16, 16).data, "SHOUT");
    int counts[2] = {0, 0};
    EXPECT_EQ(istr(e, TESTMOD_IOC_COUNT, counts, sizeof counts, 0, &len), 0);
    EXPECT_EQ(len, static_cast<int>(sizeof counts));
    EXPECT_GE(counts[0], 1);
    ASSERT_EQ(ioctl(e, I_POP, 0), 0);
    EXPECT_EQ(ioctl(e, I_FIND, "testmod"), 0);
    close(e);
}

TEST(Ioctl, InterruptedBySignalHandlerThatExits)
{
    Child c = spawn([] {
        int e = open_echo();
        if (e < 0)
            return 40;
        signal(SIGALRM, [](int) { _exit(7); });
        alarm(1);
        istr(e, ECHO_IOC_NOANSWER, nullptr, 0, -1);
        return 41;
    });
    EXPECT_EQ(c.wait(20000), 7);
}

TEST(Ioctl, PendingIoctlFailsWhenItsStreamGoes)
{
    int e = open_echo();
    ASSERT_GE(e, 0);
    int result = 0, err = 0;
    std::thread t([&] {
        result = istr(e, ECHO_IOC_NOANSWER, nullptr, 0, -1);
        err = errno;
    });
    usleep(200000);  // let the ioctl reach the driver
    close(e);        // the only open: the stream is dismantled
    t.join();
    EXPECT_EQ(result, -1);
    EXPECT_EQ(err, ENXIO);
}

TEST(Ioctl, ThreadsWaitForTheirOwnAnswers)
{
    int slow = open_echo();
    ASSERT_GE(slow, 0);
    int result = 0, err = 0;
    std::atomic<bool> returned{false};
    std::thread t([&] {
        result = istr(slow, ECHO_IOC_NOANSWER, nullptr, 0, -1);  // for ever
        err = errno;
        returned = true;
    });
    usleep(200000);  // let it reach the driver
    // Meanwhile this thread's ioctls are answered, many times.
    int fast = open_echo();
    ASSERT_GE(fast, 0);
    for (int i = 0; i < 200; i++) {
        char b[1] = {static_cast<char>(i)};
        ASSERT_EQ(istr(fast, ECHO_IOC_ACKDATA, b, 1, 0), 1);
        ASSERT_EQ(b[0], static_cast<char>(i + 1));
    }
    EXPECT_FALSE(returned);
    close(slow);  // the slow one ends with its stream
    t.join();
    EXPECT_EQ(result, -1);
    EXPECT_EQ(err, ENXIO);
    close(fast);
}

// ---------------------------------------------------------------- multiplexor

TEST(Mux, TwoStreamsLinkedUnderTestmuxCarryTraffic)
{
    int u = open(dev("/dev/testmux").c_str(), O_RDWR);
    ASSERT_GE(u, 0) << strerror(errno);
    int a = open(dev("/dev/pair/0").c_str(), O_RDWR);
    int b = open(dev("/dev/pair/1").c_str(), O_RDWR);
    int e = open_echo();
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    ASSERT_GE(e, 0);
    int ma = ioctl(u, I_LINK, a);
    ASSERT_GE(ma, 0) << strerror(errno);
    int me = ioctl(u, I_LINK, e);
    ASSERT_GE(me, 0) << strerror(errno);
    EXPECT_NE(ma, me);
    EXPECT_EQ(istr(u, TESTMUX_IOC_NLINKS, nullptr, 0, 0), 2);
    // Operations on a linked descriptor fail.
    EXPECT_EQ(put_data(a, "no"), -1);
    EXPECT_EQ(errno, EINVAL);
    // The echo stream lives on under the mux without its descriptor.
    close(e);
    // Down the echo link and back up.
    int sel = me;
    ASSERT_EQ(istr(u, TESTMUX_IOC_SELECT, &sel, sizeof sel, 0), 0);
    ASSERT_EQ(put_data(u, "via echo"), 0);
    ASSERT_NE(poll1(u, POLLIN, 5000) & POLLIN, 0);
    EXPECT_EQ(get(u, 16, 64).data, "via echo");
    // Down the pair link: out at the other end; and back the other way.
    sel = ma;
    ASSERT_EQ(istr(u, TESTMUX_IOC_SELECT, &sel, sizeof sel, 0), 0);
    ASSERT_EQ(put_data(u, "via pair"), 0);
    ASSERT_NE(poll1(b, POLLIN, 5000) & POLLIN, 0);
    EXPECT_EQ(get(b, 16, 64).data, "via pair");
    ASSERT_EQ(put_data(b, "up from pair"), 0);
    ASSERT_NE(poll1(u, POLLIN, 5000) & POLLIN, 0);
    EXPECT_EQ(get(u, 16, 64).data, "up from pair");
    // Unlinked, the pair end is an ordinary stream again.
    ASSERT_EQ(ioctl(u, I_UNLINK, ma), 0);
    ASSERT_EQ(put_data(a, "direct"), 0);
    ASSERT_NE(poll1(b, POLLIN, 5000) & POLLIN, 0);
    EXPECT_EQ(get(b, 16, 64).data, "direct");
    ASSERT_EQ(ioctl(u, I_UNLINK, MUXID_ALL), 0);
    EXPECT_EQ(istr(u, TESTMUX_IOC_NLINKS, nullptr, 0, 0), 0);
    // Closing the upper stream unlinks what is under it.
    ASSERT_GE(ioctl(u, I_LINK, a), 0);
    EXPECT_EQ(put_data(a, "no"), -1);
    close(u);
    ASSERT_EQ(put_data(a, "free again"), 0) << strerror(errno);
    ASSERT_NE(poll1(b, POLLIN, 5000) & POLLIN, 0);
    EXPECT_EQ(get(b, 16, 64).data, "free again");
    close(a);
    close(b);
}

TEST(Ioctl, FlushDiscardsWhatWaitsToBeRead)
{
    int e = open_echo(O_RDWR | O_NONBLOCK);
    ASSERT_GE(e, 0);
    for (int i = 0; i < 5; i++)
        ASSERT_EQ(put_data(e, "stale"), 0);
    // The answer comes up behind the five echoes: they are all here.
    ASSERT_EQ(istr(e, ECHO_IOC_ACKDATA, nullptr, 0, 0), 0);
    ASSERT_EQ(ioctl(e, I_FLUSH, FLUSHR), 0) << strerror(errno);
    Got g = get(e, 16, 16);
    EXPECT_EQ(g.r, -1);
    EXPECT_EQ(g.err, EAGAIN);
    EXPECT_EQ(ioctl(e, I_FLUSH, 0), -1);
    EXPECT_EQ(errno, EINVAL);
    ASSERT_EQ(put_data(e, "fresh"), 0);
    ASSERT_NE(poll1(e, POLLIN, 5000) & POLLIN, 0);
    EXPECT_EQ(get(e, 16, 16).data, "fresh");
    close(e);
}

// ---------------------------------------------------------------- poll

TEST(Poll, ReturnsOnlyAskedBitsPlusHupErrNval)
{
    int e = open_echo();
    ASSERT_GE(e, 0);
    EXPECT_EQ(poll1(e, POLLOUT, 1000), POLLOUT);
    EXPECT_EQ(poll1(e, POLLIN, 0), 0);
    ASSERT_EQ(put_data(e, "x"), 0);
    ASSERT_NE(poll1(e, POLLIN, 5000) & POLLIN, 0);
    struct {
        short ask, want;
    } const cases[] = {
        {POLLIN, POLLIN},
        {POLLRDNORM, POLLRDNORM},
        {POLLIN | POLLOUT, POLLIN | POLLOUT},
        {POLLPRI, 0},
        {0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(poll1(e, c.ask, 0), c.want) << c.ask;
    close(e);
    EXPECT_EQ(poll1(e, POLLIN, 0), POLLNVAL);
}

// ---------------------------------------------------------------- resources

int count_fds()
{
    int n = 0;
    DIR *d = opendir("/proc/self/fd");
    while (d && readdir(d))
        n++;
    if (d)
        closedir(d);
    return n;
}

// Our connections to the host (each checked to be close-on-exec).
int host_connections(bool check_cloexec = false)
{
    const char *hp = getenv("STREAMHOST_SOCK");
    std::string host = hp && *hp ? hp : "/dev/.streamhost";
    int found = 0;
    for (int fd = 3; fd < 1024; fd++) {
        struct sockaddr_un a = {};
        socklen_t l = sizeof a;
        if (getpeername(fd, reinterpret_cast<struct sockaddr *>(&a), &l) == 0 && a.sun_family == AF_UNIX &&
            host == a.sun_path) {
            found++;
            if (check_cloexec) {
                EXPECT_TRUE(fcntl(fd, F_GETFD) & FD_CLOEXEC) << fd;
            }
        }
    }
    return found;
}

TEST(Resources, DescriptorsStaySmallAndInternalOnesCloseOnExec)
{
    int e0 = open_echo();  // makes the control connection
    ASSERT_GE(e0, 0);
    close(e0);
    int base = count_fds();
    for (int i = 0; i < 300; i++) {
        int e = open_echo();
        int p[2];
        ASSERT_GE(e, 0);
        ASSERT_EQ(pipe(p), 0);
        EXPECT_LT(e, 80);
        EXPECT_LT(p[1], 80);
        ASSERT_EQ(ioctl(p[0], I_SENDFD, e), 0);
        struct strrecvfd r;
        ASSERT_EQ(ioctl(p[1], I_RECVFD, &r), 0);
        EXPECT_LT(r.fd, 80);
        EXPECT_EQ(istr(e, ECHO_IOC_ACKDATA, nullptr, 0, 0), 0);
        close(r.fd);
        close(e);
        close(p[0]);
        close(p[1]);
    }
    EXPECT_EQ(count_fds(), base);
    // The connection to the host is close-on-exec.
    EXPECT_EQ(host_connections(true), 1);
}

TEST(Resources, NoHostConnectionBeforeUse)
{
    Child c = spawn([] {
        // Plain files and a fork: no socket may appear.
        int f = open("/proc/self/status", O_RDONLY);
        if (f < 0)
            return 50;
        close(f);
        return host_connections() == 0 ? 0 : 51;
    });
    EXPECT_EQ(c.wait(10000), 0);
}

// ---------------------------------------------------------------- bad clients

TEST(BadClient, GarbageAndDeathLoseOnlyTheirOwnStreams)
{
    int mine = open_echo();
    ASSERT_GE(mine, 0);
    // Garbage on the host socket, then on a stream socket of its own.
    Child g = spawn([] {
        int s = socket(AF_UNIX, SOCK_SEQPACKET, 0);
        struct sockaddr_un a = {};
        a.sun_family = AF_UNIX;
        const char *path = getenv("STREAMHOST_SOCK");
        strncpy(a.sun_path, path && *path ? path : "/dev/.streamhost", sizeof a.sun_path - 1);
        if (connect(s, reinterpret_cast<struct sockaddr *>(&a), sizeof a) < 0)
            return 60;
        const char junk[] = "this is not a request at all, not even close to one";
        send(s, junk, sizeof junk, MSG_NOSIGNAL);
        send(s, junk, 3, MSG_NOSIGNAL);
        int e = open_echo();
        if (e < 0)
            return 61;
        send(e, junk, sizeof junk, MSG_NOSIGNAL);  // raw bytes, not a record of ours
        // The host closes that stream: hang-up, end of file.
        if (!(poll_until(e, POLLIN, POLLHUP, 10000) & POLLHUP))
            return 62;
        return get(e, 16, 16).r == 0 ? 0 : 63;
    });
    EXPECT_EQ(g.wait(20000), 0);
    // A client that dies in the middle of an ioctl: its streams go with it
    // (the other end of its pair hangs up).
    int peer = open(dev("/dev/pair/1").c_str(), O_RDWR);
    ASSERT_GE(peer, 0);
    Child d = spawn([] {
        int x = open(dev("/dev/pair/0").c_str(), O_RDWR);
        int e = open_echo();
        if (x < 0 || e < 0)
            return 70;
        istr(e, ECHO_IOC_NOANSWER, nullptr, 0, -1);
        return 71;
    });
    usleep(200000);
    EXPECT_FALSE(poll1(peer, POLLIN, 0) & POLLHUP);
    d.stop();
    EXPECT_TRUE(poll_until(peer, POLLIN, POLLHUP, 10000) & POLLHUP);
    close(peer);
    // We are still served.
    ASSERT_EQ(put_data(mine, "still here"), 0);
    ASSERT_NE(poll1(mine, POLLIN, 5000) & POLLIN, 0);
    EXPECT_EQ(get(mine, 16, 64).data, "still here");
    char x[1] = {5};
    EXPECT_EQ(istr(mine, ECHO_IOC_ACKDATA, x, 1, 0), 1);
    int again = open_echo();
    EXPECT_GE(again, 0);
    close(again);
    close(mine);
}

// ---------------------------------------------------------------- other users

namespace {

bool become(uid_t uid)
{
    gid_t g = uid;
    return setgroups(1, &g) == 0 && setresgid(g, g, g) == 0 && setresuid(uid, uid, uid) == 0;
}

// A word from a child: a native socket pair (not a stream).
struct Word {
    int sv[2] = {-1, -1};
    Word() { socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv); }
    ~Word()
    {
        close(sv[0]);
        close(sv[1]);
    }
    void say(long v) { (void)!write(sv[1], &v, sizeof v); }
    // -1 when nothing came in ms
    long hear(int ms)
    {
        long v = -1;
        if (poll1(sv[0], POLLIN, ms) & POLLIN)
            if (read(sv[0], &v, sizeof v) != static_cast<ssize_t>(sizeof v))
                v = -1;
        return v;
    }
};

std::string console_text()
{
    const char *d = getenv("LABSITE_DIR");
    std::ifstream f(std::string(d ? d : ".") + "/console.log");
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

size_t occurrences(const std::string &text, const std::string &what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

} // namespace

// A process that gives up root is a user at the host from its next call:
// its opens are checked as the user's, and so are privileged commands on
// streams it opened as root; the streams themselves stay usable.
TEST(Credentials, PrivilegeGivenUpIsGoneAtOnce)
{
    if (getuid() != 0)
        GTEST_SKIP() << "needs root";
    Child c = spawn([] {
        int e = open_echo();  // the connection is made as root
        int ctl = open(dev("/dev/shctl").c_str(), O_RDWR);
        int ticks = 1;
        if (e < 0 || ctl < 0)
            return 10;
        if (istr(e, ECHO_IOC_DELAYED, &ticks, sizeof ticks, 0) < 0 || istr(ctl, SHCTL_IOC_ALLOCB_FAILED, nullptr, 0, 0) < 0)
            return 11;  // root may
        if (!become(4242))
            return 12;
        int again = open(dev("/dev/shctl").c_str(), O_RDWR);
        if (again >= 0 || errno != EACCES)
            return 20;
        if (istr(ctl, SHCTL_IOC_ALLOCB_FAILED, nullptr, 0, 0) != -1 || errno != EPERM)
            return 21;
        if (istr(e, ECHO_IOC_DELAYED, &ticks, sizeof ticks, 0) != -1 || errno != EPERM)
            return 22;
        if (put_data(e, "still mine") < 0 || !(poll1(e, POLLIN, 5000) & POLLIN) || get(e, 64, 64).data != "still mine")
            return 23;
        return 0;
    });
    EXPECT_EQ(c.wait(20000), 0);
}

// The effective ids of the moment count: root's program acting as a user
// (seteuid) is that user until it takes root back.
TEST(Credentials, EffectiveIdsAreThoseOfTheCall)
{
    if (getuid() != 0)
        GTEST_SKIP() << "needs root";
    Child c = spawn([] {
        int e = open_echo();
        if (e < 0)
            return 10;
        if (setegid(4242) < 0 || seteuid(4242) < 0)
            return 11;
        int ctl = open(dev("/dev/shctl").c_str(), O_RDWR);
        if (ctl >= 0 || errno != EACCES)
            return 20;
        if (seteuid(0) < 0 || setegid(0) < 0)
            return 12;
        ctl = open(dev("/dev/shctl").c_str(), O_RDWR);
        return ctl >= 0 ? 0 : 21;
    });
    EXPECT_EQ(c.wait(20000), 0);
}

// A user keeps ioctls nobody answers going, 1 s each, on 250 echo streams
// at once.  The console is told of the first few a minute and then of
// their number, whatever the flood.  SH_TEST_FLOOD_ROUNDS sets the rounds
// (4: 1,000 ioctls; 80: 20,000).
TEST(ConsoleRate, UnansweredIoctlsOfAUserAreToldAtABoundedRate)
{
    if (getuid() != 0)
        GTEST_SKIP() << "needs root";
    constexpr int kEchoes = 250;
    const char *r = getenv("SH_TEST_FLOOD_ROUNDS");
    const int rounds = r && atoi(r) > 0 ? atoi(r) : 4;
    const size_t before = console_text().size();
    int64_t start = now_ms();
    Word w;
    Child c = spawn([&w, rounds] {
        alarm(static_cast<unsigned>(rounds) + 60);
        if (!become(4242))
            return 10;
        std::vector<int> fds;
        for (int i = 0; i < kEchoes; i++) {
            int e = open_echo();
            if (e < 0)
                return 11;
            fds.push_back(e);
        }
        std::atomic<long> timed_out{0}, other{0};
        std::vector<std::thread> ts;
        for (int fd : fds)
            ts.emplace_back([fd, rounds, &timed_out, &other] {
                for (int i = 0; i < rounds; i++) {
                    if (istr(fd, ECHO_IOC_NOANSWER, nullptr, 0, 1) == -1 && errno == ETIME)
                        timed_out++;
                    else
                        other++;
                }
            });
        for (std::thread &t : ts)
            t.join();
        w.say(timed_out);
        w.say(other);
        return 0;
    });
    long timed_out = w.hear((rounds + 60) * 1000), other = w.hear(5000);
    EXPECT_EQ(c.wait(10000), 0);
    EXPECT_EQ(timed_out, static_cast<long>(kEchoes) * rounds);
    EXPECT_EQ(other, 0);
    // Five lines and a summary for each minute begun, of about 100 bytes.
    std::string con = console_text();
    long minutes = (now_ms() - start) / 60000 + 1;
    std::string grown = con.substr(std::min(before, con.size()));
    EXPECT_LE(occurrences(grown, "not answered in"), static_cast<size_t>(5 * minutes)) << grown.substr(0, 2000);
    EXPECT_LE(grown.size(), static_cast<size_t>(600 * minutes)) << grown.substr(0, 2000);
    printf("console: %zu bytes before, %zu after, for %ld unanswered ioctls\n", before, con.size(), timed_out);
}

// A user binds 6000 abstract names where the host's next stream ends
// would have been named after one of its own (host pid and serial): root
// still opens a device and a pipe.
TEST(Names, NamesTakenInAdvanceStopNoOpen)
{
    if (getuid() != 0)
        GTEST_SKIP() << "needs root";
    Word w;
    Child c = spawn([&w] {
        struct rlimit rl = {8192, 8192};
        if (setrlimit(RLIMIT_NOFILE, &rl) < 0 || !become(4242))
            return 10;
        int q[2];
        if (pipe(q) < 0)
            return 11;
        struct sockaddr_un a = {};
        socklen_t l = sizeof a;
        struct ucred host = {};
        socklen_t hl = sizeof host;
        if (getpeername(q[1], reinterpret_cast<struct sockaddr *>(&a), &l) < 0 ||
            getsockopt(q[1], SOL_SOCKET, SO_PEERCRED, &host, &hl) < 0)
            return 12;
        std::string name(a.sun_path + 1, l - offsetof(struct sockaddr_un, sun_path) - 1);
        int pid = 0;
        unsigned long long serial = 0;
        sscanf(name.c_str(), "streamhost.%d.%llu.", &pid, &serial);
        long bound = 0;
        for (unsigned long long k = 1; k <= 3000; k++)
            for (char kind : {'p', 'd'}) {
                int s = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
                struct sockaddr_un b = {};
                b.sun_family = AF_UNIX;
                int n = snprintf(b.sun_path + 1, sizeof b.sun_path - 1, "streamhost.%d.%llu.%c",
                                 static_cast<int>(host.pid), serial + k, kind);
                if (s >= 0 && bind(s, reinterpret_cast<struct sockaddr *>(&b),
                                   static_cast<socklen_t>(offsetof(struct sockaddr_un, sun_path) + 1 + n)) == 0)
                    bound++;
            }
        w.say(bound);
        pause();
        return 0;
    });
    ASSERT_EQ(w.hear(30000), 6000);
    int e = open_echo();
    EXPECT_GE(e, 0) << strerror(errno);
    int p[2] = {-1, -1};
    EXPECT_EQ(pipe(p), 0) << strerror(errno);
    EXPECT_EQ(put_data(p[0], "through"), 0);
    EXPECT_EQ(get(p[1], 64, 64).data, "through");
    for (int fd : {e, p[0], p[1]})
        if (fd >= 0)
            close(fd);
}

// Users fill the host with pipes: each stops at its limit with EMFILE,
// all of them together at root's reserve with ENFILE; the console names
// each once; root is served throughout; all comes back as they go.
TEST(Limits, UsersStopAtTheirLimitsRootIsServed)
{
    if (getuid() != 0)
        GTEST_SKIP() << "needs root";
    std::string con = console_text();
    long user_max = 0, root_keep = 0, budget = 0;
    size_t at = con.find("holds at most ");
    ASSERT_NE(at, std::string::npos) << con;
    sscanf(con.c_str() + at, "holds at most %ld host descriptors (--user-fds); %ld of the %ld", &user_max, &root_keep,
           &budget);
    ASSERT_GT(user_max, 2);
    ASSERT_GT(budget, root_keep + user_max);
    ASSERT_LE(budget, 4096) << "run with a small descriptor limit (prlimit --nofile)";

    // Pipes as the user until the host refuses: how many, and why.
    auto fill = [](uid_t uid, Word *w) {
        return spawn([uid, w] {
            if (!become(uid))
                return 10;
            long n = 0;
            int q[2];
            while (n < 100000 && pipe(q) == 0)
                n++;
            w->say(n);
            w->say(errno);
            pause();
            return 0;
        });
    };
    std::vector<Child> users;
    Word w0;
    users.push_back(fill(4242, &w0));
    EXPECT_EQ(w0.hear(30000), (user_max - 1) / 2);  // its connection, and two ends a pipe
    EXPECT_EQ(w0.hear(5000), EMFILE);
    // Another program of that user gets no more, and hears why.
    Child more = spawn([] { return become(4242) && open_echo() < 0 && errno == EMFILE ? 0 : 30; });
    EXPECT_EQ(more.wait(20000), 0);
    // Other users until all of them hold what is not root's.
    long last_err = 0;
    std::vector<std::unique_ptr<Word>> words;
    for (uid_t uid = 4243; uid < 4243 + 64 && last_err != ENFILE; uid++) {
        words.push_back(std::make_unique<Word>());
        users.push_back(fill(uid, words.back().get()));
        long n = words.back()->hear(30000);
        last_err = words.back()->hear(5000);
        ASSERT_GE(n, 0);
        ASSERT_TRUE(last_err == EMFILE || last_err == ENFILE) << last_err;
    }
    EXPECT_EQ(last_err, ENFILE);
    // Root goes on.
    for (int i = 0; i < 20; i++) {
        int e = open_echo();
        int p[2] = {-1, -1};
        ASSERT_GE(e, 0) << strerror(errno);
        ASSERT_EQ(pipe(p), 0) << strerror(errno);
        ASSERT_EQ(ioctl(p[0], I_SENDFD, e), 0) << strerror(errno);
        struct strrecvfd r;
        ASSERT_EQ(ioctl(p[1], I_RECVFD, &r), 0);
        close(r.fd);
        close(e);
        close(p[0]);
        close(p[1]);
    }
    con = console_text();
    EXPECT_EQ(occurrences(con, "uid 4242 holds"), 1u) << con;
    EXPECT_EQ(occurrences(con, "Too many open files in system"), 1u) << con;
    // Once the users' programs end, they are served again.
    for (Child &u : users)
        u.stop();
    int rc = -1;
    for (int64_t end = now_ms() + 20000; rc != 0 && now_ms() < end;) {
        Child again = spawn([] {
            int q[2];
            return become(4242) && pipe(q) == 0 ? 0 : 40;
        });
        rc = again.wait(20000);
        if (rc != 0)
            usleep(50000);
    }
    EXPECT_EQ(rc, 0);
}

// Descriptors passed and not yet received count as the sender's: one user
// cannot park the host's descriptors in a pipe it never reads.  (Users of
// their own here: the closes of the earlier tests' may still be on their
// way.)
TEST(Limits, PassedDescriptorsCountAsTheSenders)
{
    if (getuid() != 0)
        GTEST_SKIP() << "needs root";
    Word w;
    Child c = spawn([&w] {
        if (!become(4400))
            return 10;
        int q[2];
        if (pipe(q) < 0)
            return 11;
        long n = 0;
        while (n < 100000 && ioctl(q[0], I_SENDFD, q[1]) == 0)
            n++;
        w.say(n);
        w.say(errno);
        pause();
        return 0;
    });
    EXPECT_GT(w.hear(30000), 0);
    EXPECT_EQ(w.hear(5000), EMFILE);
    int e = open_echo();
    EXPECT_GE(e, 0) << strerror(errno);
    close(e);
}

// So does what an attachment holds: one stream attached at ever more files
// of the user's own stops at its limit.
TEST(Limits, AttachmentsCountAsTheAttachers)
{
    if (getuid() != 0)
        GTEST_SKIP() << "needs root";
    std::string dir = tmp_path("attach_limit");
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    ASSERT_EQ(chown(dir.c_str(), 4401, 4401), 0);
    Word w;
    Child c = spawn([&w, dir] {
        if (!become(4401))
            return 10;
        int q[2];
        if (pipe(q) < 0)
            return 11;
        long n = 0;
        int err = 0;
        for (; n < 100000; n++) {
            std::string f = dir + "/" + std::to_string(n);
            int fd = open(f.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            if (fd < 0 || close(fd) < 0)
                return 12;
            if (fattach(q[1], f.c_str()) < 0) {
                err = errno;
                break;
            }
        }
        w.say(n);
        w.say(err);
        pause();
        return 0;
    });
    long n = w.hear(30000);
    ASSERT_GT(n, 0) << "the user's program ended with " << c.wait(1000);
    EXPECT_EQ(w.hear(5000), EMFILE);
    int e = open_echo();
    EXPECT_GE(e, 0) << strerror(errno);
    close(e);
    c.stop();
    // Its attachments end with it: the files come back as they were.
    auto fifos = [&dir] {
        int n = 0;
        DIR *d = opendir(dir.c_str());
        while (struct dirent *de = d ? readdir(d) : nullptr) {
            struct stat st;
            n += lstat((dir + "/" + de->d_name).c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
        }
        if (d)
            closedir(d);
        return n;
    };
    for (int64_t end = now_ms() + 20000; fifos() > 0 && now_ms() < end;)
        usleep(20000);
    EXPECT_EQ(fifos(), 0);
    std::string rm = "rm -rf " + dir;
    EXPECT_EQ(system(rm.c_str()), 0);
}

// A privileged command through a descriptor another process opened is
// checked against whoever sends it: a user handed root's /dev/shctl is
// refused, root handed a user's echo stream is served.
TEST(Credentials, CommandsOnAHandedDescriptorAreTheSenders)
{
    if (getuid() != 0)
        GTEST_SKIP() << "needs root";
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    int ctl = open(dev("/dev/shctl").c_str(), O_RDWR);
    ASSERT_GE(ctl, 0);
    ASSERT_EQ(ioctl(p[0], I_SENDFD, ctl), 0);
    Child c = spawn([&p] {
        if (!become(4242))
            return 10;
        struct strrecvfd r;
        if (ioctl(p[1], I_RECVFD, &r) < 0)
            return 11;
        if (istr(r.fd, SHCTL_IOC_ALLOCB_FAILED, nullptr, 0, 0) != -1 || errno != EPERM)
            return 20;
        int e = open_echo();
        if (e < 0 || ioctl(p[1], I_SENDFD, e) < 0)
            return 12;
        return 0;
    });
    EXPECT_EQ(c.wait(20000), 0);
    ASSERT_NE(poll1(p[0], POLLIN, 5000) & POLLIN, 0);
    struct strrecvfd r;
    ASSERT_EQ(ioctl(p[0], I_RECVFD, &r), 0);
    EXPECT_EQ(r.uid, 4242u);
    int ticks = 1;
    EXPECT_EQ(istr(r.fd, ECHO_IOC_DELAYED, &ticks, sizeof ticks, 0), 1) << strerror(errno);
    EXPECT_GE(istr(ctl, SHCTL_IOC_ALLOCB_FAILED, nullptr, 0, 0), 0);
    close(r.fd);
    close(ctl);
    close(p[0]);
    close(p[1]);
}
