// Security-card token rounds with the system calls faked: what goes to
// secured, which replies are read and installed, which are refused, and
// that neither the token nor the challenge reaches the log.
#include <gtest/gtest.h>

#include <poll.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "bcp_seccard.h"
#include "bcp_test_util.h"
#include "uts/common/sys/l4_fifo.h"
#include "uts/common/sys/ppp_lcp.h"
#include "uts/common/sys/sec_token.h"

using namespace bcp_test;

namespace {

using Bytes = std::vector<uint8_t>;

struct Ioctl {
    int fd;
    int cmd;   // the I_STR command, or the ioctl itself
    Bytes data;
    int timeout;
};

struct Fakes {
    int open_fd = -1;
    int opens = 0;
    bool lstat_ok = true;
    int lstat_errno = ENOENT;
    mode_t mode = S_IFIFO | 0666;
    uid_t owner = 0;
    int lstats = 0;
    ino_t swapped_ino = 0;   // another file at the path from the second lstat on
    mode_t fd_mode = S_IFSOCK | 0600;   // what the opened descriptor is
    int putmsg_result = 0;
    std::vector<Bytes> sent;
    std::vector<int> closed;
    std::vector<Ioctl> ioctls;
    std::vector<int> refuse;   // I_STR commands answered with an error
    strrecvfd passed{};
    std::vector<Bytes> replies;   // what getmsg returns, in order
    int getmsg_calls = 0;
} fk;

int f_open(const char *, int)
{
    fk.opens++;
    return fk.open_fd;
}
int f_close(int fd)
{
    fk.closed.push_back(fd);
    return 0;
}
int f_ioctl(int fd, unsigned long req, void *arg)
{
    if (req == I_RECVFD) {
        *static_cast<strrecvfd *>(arg) = fk.passed;
        return 0;
    }
    if (req != I_STR)
        return -1;
    auto *io = static_cast<strioctl *>(arg);
    Bytes d(io->ic_dp, io->ic_dp + (io->ic_dp ? io->ic_len : 0));
    fk.ioctls.push_back({fd, io->ic_cmd, d, io->ic_timout});
    for (int c : fk.refuse)
        if (c == io->ic_cmd)
            return -1;
    return 0;
}
int f_getmsg(int, strbuf *, strbuf *d, int *)
{
    fk.getmsg_calls++;
    if (fk.replies.empty())
        return -1;
    Bytes r = fk.replies.front();
    fk.replies.erase(fk.replies.begin());
    size_t n = std::min(r.size(), size_t(d->maxlen));
    if (n > 0)
        memcpy(d->buf, r.data(), n);
    d->len = int(n);
    return 0;
}
int f_putmsg(int, const strbuf *c, const strbuf *d, int)
{
    if (fk.putmsg_result == 0 && c == nullptr)
        fk.sent.emplace_back(d->buf, d->buf + d->len);
    return fk.putmsg_result;
}
int f_lstat(const char *, struct stat *st)
{
    if (!fk.lstat_ok) {
        errno = fk.lstat_errno;
        return -1;
    }
    memset(st, 0, sizeof *st);
    st->st_mode = fk.mode;
    st->st_uid = fk.owner;
    st->st_gid = fk.owner;
    st->st_ino = ++fk.lstats > 1 && fk.swapped_ino ? fk.swapped_ino : 77;
    return 0;
}
int f_fstat(int, struct stat *st)
{
    memset(st, 0, sizeof *st);
    st->st_mode = fk.fd_mode;
    return 0;
}

const char *const TWO_LINKS = "isdn_path\nname peer\ninterface ifppp0\n"
                              "called_number 5551001 2 any A data64\n";

const char *const TOKEN = "739201-SECRET";
const char *const CHALLENGE = "CHALLENGE-4711";

// Every line of want (each ends in a newline, or is a prefix) in the log.
bool has_lines(const std::string &log, const std::string &want)
{
    size_t at = 0;
    while (at < want.size()) {
        size_t end = want.find('\n', at);
        std::string line = want.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
        if (log.find("] " + line) == std::string::npos)
            return false;
        at = end == std::string::npos ? want.size() : end + 1;
    }
    return true;
}

int index_of(int fd)
{
    for (int i = 0; i < nfds; i++)
        if (fds[i].fd == fd)
            return i;
    return -1;
}

class SecureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fk = Fakes{};
        bcp_sec_sys = {f_open, f_close, f_ioctl, f_getmsg, f_putmsg, f_lstat, f_fstat};
        unsetenv(L4_PEER_GROUP_ENV);
        bcp_loop_reset();
        Parsed r = parse(TWO_LINKS);
        ASSERT_TRUE(r.ok) << r.log;
        p = bcp_path_first();
        ASSERT_NE(p, nullptr);
        p->s[0] = 30;
        p->s[1] = 31;
    }
    void TearDown() override
    {
        free_all_paths();
        bcp_loop_reset();
        bcp_sec_sys_reset();
        unsetenv(L4_PEER_GROUP_ENV);
    }
    // lcp's token request as process_message passes it on.
    Bytes request(int link)
    {
        Bytes m(764, 0);
        sec_put32(m.data(), PPP_NEED_TOKEN);
        m[SEC_MSG_CHALL_LEN] = uint8_t(strlen(CHALLENGE));
        memcpy(m.data() + SEC_MSG_CHALL, CHALLENGE, strlen(CHALLENGE));
        sec_put32(m.data() + SEC_MSG_PATH_REF, bcp_path_ref(p));
        sec_put32(m.data() + SEC_MSG_LINK, uint32_t(link));
        return m;
    }
    // The operator tool's answer.
    Bytes reply(uint32_t ref, uint32_t link, const char *token = TOKEN)
    {
        Bytes m(SEC_TOKEN_MSG_SIZE, 0);
        sec_put32(m.data() + SEC_MSG_PAP_PROTO, PPP_PROTO_PAP);
        m[SEC_MSG_PEER_ID_LEN] = 5;
        memcpy(m.data() + SEC_MSG_PEER_ID, "siteA", 5);
        m[SEC_MSG_TOKEN_LEN] = uint8_t(strlen(token));
        memcpy(m.data() + SEC_MSG_TOKEN, token, strlen(token));
        sec_put32(m.data() + SEC_MSG_PATH_REF, ref);
        sec_put32(m.data() + SEC_MSG_LINK, link);
        return m;
    }
    // A reply connection on fd 50, served with the given events.
    std::string serve_reply(short revents)
    {
        CapturedLog cap(42);
        add_to_fds(50, POLLIN | POLLHUP, do_sec_token_ioctl, 0);
        int i = index_of(50);
        fds[i].revents = revents;
        do_sec_token_ioctl(i, 0);
        return cap.text();
    }
    std::vector<int> commands()
    {
        std::vector<int> c;
        for (auto &io : fk.ioctls)
            c.push_back(io.cmd);
        return c;
    }
    bcp_path_t *p = nullptr;
};

TEST_F(SecureTest, TokenRequestGoesToSecuredOnItsOwnConnection)
{
    fk.open_fd = 40;
    Bytes m = request(1);
    CapturedLog cap(42);
    ppp_need_token(m.data());
    std::string log = cap.text();
    ASSERT_EQ(fk.sent.size(), 1u);
    const Bytes &s = fk.sent[0];
    ASSERT_EQ(s.size(), SEC_TOKEN_MSG_SIZE);
    EXPECT_EQ(sec_get32(s.data()), PPP_NEED_TOKEN);
    EXPECT_EQ(sec_get32(s.data() + SEC_MSG_PATH_REF), bcp_path_ref(p));
    EXPECT_EQ(sec_get32(s.data() + SEC_MSG_LINK), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(s.data()) + SEC_MSG_CHALL, s[SEC_MSG_CHALL_LEN]),
              CHALLENGE);
    int i = index_of(40);
    ASSERT_GE(i, 0);
    EXPECT_EQ(fds[i].events, POLLHUP);
    EXPECT_EQ(callbacks[i].fn, &hangup);
    EXPECT_TRUE(fk.closed.empty());
    EXPECT_NE(log.find("ppp_need_token: opened fifo /tmp/.fifo.to.secd, 40\n"), std::string::npos) << log;
    EXPECT_NE(log.find("ppp_need_token: buf-len 532\n"), std::string::npos);
    EXPECT_NE(log.find("ppp_need_token: putmsg passed\n"), std::string::npos);
    EXPECT_EQ(log.find(CHALLENGE), std::string::npos) << log;
}

TEST_F(SecureTest, TokenRequestAbandoned)
{
    const char *const GONE =
        "ERROR: ppp_need_token: can't open fifo\nERROR: ppp_need_token: you may need to run secured\n";
    const char *const NOT_FIFO = "ERROR: ppp_need_token: /tmp/.fifo.to.secd does not exist or is not a fifo\n";
    struct Case {
        const char *name;
        int open_fd;
        bool lstat_ok;
        int lstat_errno;
        mode_t mode;
        uid_t owner;
        ino_t swapped_ino;
        mode_t fd_mode;
        int putmsg_result;
        const char *line;
        bool opened;   // the path was opened at all
    } cases[] = {
        {"no secured", -1, true, 0, S_IFIFO, 0, 0, S_IFSOCK, 0, GONE, true},
        {"no path", 40, false, ENOENT, S_IFIFO, 0, 0, S_IFSOCK, 0, GONE, false},
        {"a file in the path's way", 40, false, ENOTDIR, S_IFIFO, 0, 0, S_IFSOCK, 0, NOT_FIFO, false},
        {"path unreadable", 40, false, EACCES, S_IFIFO, 0, 0, S_IFSOCK, 0, NOT_FIFO, false},
        {"plain file", 40, true, 0, S_IFREG, 0, 0, S_IFSOCK, 0, NOT_FIFO, false},
        {"link", 40, true, 0, S_IFLNK, 0, 0, S_IFSOCK, 0, NOT_FIFO, false},
        {"stranger's fifo", 40, true, 0, S_IFIFO, 4321, 0, S_IFSOCK, 0,
         "ERROR: ppp_need_token: /tmp/.fifo.to.secd is owned by uid 4321 gid 4321, not sent\n", false},
        {"another fifo put there after the check", 40, true, 0, S_IFIFO, 0, 78, S_IFSOCK, 0, NOT_FIFO, true},
        {"a plain file opened", 40, true, 0, S_IFIFO, 0, 0, S_IFREG, 0, NOT_FIFO, true},
        {"send refused", 40, true, 0, S_IFIFO, 0, 0, S_IFSOCK, -1,
         "ppp_need_token: send on fifo failed, Is secured running?\n", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fk = Fakes{};
        fk.open_fd = c.open_fd;
        fk.lstat_ok = c.lstat_ok;
        fk.lstat_errno = c.lstat_errno;
        fk.mode = c.mode | 0666;
        fk.owner = c.owner;
        fk.swapped_ino = c.swapped_ino;
        fk.fd_mode = c.fd_mode | 0600;
        fk.putmsg_result = c.putmsg_result;
        Bytes m = request(0);
        CapturedLog cap(42);
        ppp_need_token(m.data());
        std::string log = cap.text();
        EXPECT_TRUE(has_lines(log, c.line)) << log;
        EXPECT_TRUE(fk.sent.empty());
        EXPECT_EQ(nfds, 0);
        EXPECT_EQ(fk.opens, c.opened ? 1 : 0);
        if (c.opened && c.open_fd >= 0)
            EXPECT_EQ(fk.closed, std::vector<int>{c.open_fd});
        else
            EXPECT_TRUE(fk.closed.empty());
    }
}

TEST_F(SecureTest, SecuredHangingUpClosesOnlyItsConnection)
{
    fk.open_fd = 40;
    Bytes a = request(0), b = request(1);
    ppp_need_token(a.data());
    fk.open_fd = 41;
    ppp_need_token(b.data());
    add_to_fds(30, POLLIN | POLLHUP, do_sec_token_ioctl, 0);
    ASSERT_EQ(nfds, 3);
    CapturedLog cap(42);
    hangup(index_of(41), 0);
    EXPECT_NE(cap.text().find("sec_fifo 41 connection HANGUP\n"), std::string::npos);
    EXPECT_EQ(fk.closed, std::vector<int>{41});
    EXPECT_EQ(index_of(41), -1);
    EXPECT_GE(index_of(40), 0);
    EXPECT_GE(index_of(30), 0);
}

TEST_F(SecureTest, ReplyConnectionsOnlyFromTrustedUsers)
{
    struct Case {
        const char *name;
        uid_t uid;
        gid_t gid;
        const char *group;
        bool served;
    } cases[] = {
        {"root", 0, 0, nullptr, true},
        {"own user", getuid(), 99, nullptr, true},
        {"stranger", 4321, 4321, nullptr, false},
        {"stranger in the group", 4321, 777, "777", true},
        {"stranger outside the group", 4321, 4321, "777", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bcp_loop_reset();
        fk = Fakes{};
        if (c.group)
            setenv(L4_PEER_GROUP_ENV, c.group, 1);
        else
            unsetenv(L4_PEER_GROUP_ENV);
        fk.passed.fd = 60;
        fk.passed.uid = c.uid;
        fk.passed.gid = c.gid;
        add_to_fds(20, POLLIN, accept_sec_fifo_connection, 0);
        CapturedLog cap(42);
        accept_sec_fifo_connection(index_of(20), 0);
        std::string log = cap.text();
        int i = index_of(60);
        if (c.served) {
            ASSERT_GE(i, 0);
            EXPECT_EQ(fds[i].events, POLLIN | POLLHUP);
            EXPECT_EQ(callbacks[i].fn, &do_sec_token_ioctl);
            EXPECT_TRUE(fk.closed.empty());
        } else {
            EXPECT_EQ(i, -1);
            EXPECT_EQ(fk.closed, std::vector<int>{60});
            char want[128];
            snprintf(want, sizeof want,
                     "WARNING:accept_sec_fifo_connection: connection from uid %d gid %d refused\n", int(c.uid),
                     int(c.gid));
            EXPECT_NE(log.find(want), std::string::npos) << log;
        }
        EXPECT_EQ(fk.getmsg_calls, 0);
    }
}

TEST_F(SecureTest, GoodReplyInstallsCredentialsThenToken)
{
    // Link 9 is the last one a reply may name.
    p->s[9] = 39;
    for (uint32_t link : {1u, 9u}) {
        SCOPED_TRACE(link);
        bcp_loop_reset();
        fk = Fakes{};
        Bytes r = reply(bcp_path_ref(p), link);
        // Only the Peer-ID's length says where it ends.
        memcpy(r.data() + SEC_MSG_PEER_ID + 5, "-more", 5);
        fk.replies.push_back(r);
        std::string log = serve_reply(POLLIN);
        ASSERT_EQ(commands(), (std::vector<int>{SET_LOCAL_PASSWD, SET_SEC_TOKEN}));
        const int s = p->s[link];
        const Ioctl &pw = fk.ioctls[0];
        EXPECT_EQ(pw.fd, s);
        EXPECT_EQ(pw.timeout, 1);
        EXPECT_EQ(pw.data, Bytes(r.begin() + SEC_MSG_BLOCK, r.begin() + SEC_MSG_BLOCK + 516));
        EXPECT_EQ(fk.ioctls[1].fd, s);
        EXPECT_EQ(fk.ioctls[1].timeout, 0);
        EXPECT_TRUE(fk.ioctls[1].data.empty());
        EXPECT_EQ(fk.closed, std::vector<int>{50});
        EXPECT_EQ(index_of(50), -1);
        EXPECT_NE(log.find("set_local_passwd ioctl passed, id siteA\n"), std::string::npos) << log;
        EXPECT_NE(log.find("set_token_ioctl ioctl passed\n"), std::string::npos);
        EXPECT_EQ(log.find(TOKEN), std::string::npos) << log;
        EXPECT_EQ(log.find("SECRET"), std::string::npos) << log;
    }
}

TEST_F(SecureTest, CardModeSetOnTheLinksStream)
{
    CapturedLog cap(42);
    do_sec_card_ioctl(p, 1);
    ASSERT_EQ(commands(), std::vector<int>{SET_SEC_CARD});
    EXPECT_EQ(fk.ioctls[0].fd, 31);
    EXPECT_EQ(fk.ioctls[0].timeout, 0);
    EXPECT_TRUE(fk.ioctls[0].data.empty());
    EXPECT_NE(cap.text().find("] do_sec_card_ioctl ioctl passed\n"), std::string::npos) << cap.text();
    fk.refuse = {SET_SEC_CARD};
    EXPECT_EXIT(do_sec_card_ioctl(p, 0), ::testing::ExitedWithCode(1), "");
}

TEST_F(SecureTest, RepliesRefusedOrAbandoned)
{
    uint32_t ref = bcp_path_ref(p);
    const Bytes good = reply(ref, 0);
    struct Case {
        const char *name;
        short revents;
        Bytes msg;   // empty: getmsg fails
        std::vector<int> refuse;
        std::vector<int> sent;
        const char *line;
    } cases[] = {
        {"writer gone before served", POLLIN | POLLHUP, reply(ref, 0), {}, {},
         "do_sec_token_ioctl: HANGUP detected\nsecured has gone away ...\n"},
        {"unknown path", POLLIN, reply(ref + 1000, 0), {}, {}, "do_sec_token_ioctl, invalid path "},
        {"link 10", POLLIN, reply(ref, 10), {}, {}, "do_sec_token_ioctl, invalid path "},
        {"link -1", POLLIN, reply(ref, 0xffffffff), {}, {}, "do_sec_token_ioctl, invalid path "},
        {"short reply", POLLIN, Bytes(40, 0), {}, {}, "do_sec_token_ioctl, invalid path "},
        {"unreadable reply", POLLIN, {}, {}, {}, "do_sec_token_ioctl: getmsg FAILED\n"},
        {"link without a stream", POLLIN, reply(ref, 2), {}, {}, "do_sec_token_ioctl: SET_LOCAL_PASSWD ioctl FAILED\n"},
        {"credentials refused", POLLIN, reply(ref, 0), {SET_LOCAL_PASSWD}, {SET_LOCAL_PASSWD},
         "do_sec_token_ioctl: SET_LOCAL_PASSWD ioctl FAILED\n"},
        {"token refused", POLLIN, reply(ref, 0), {SET_SEC_TOKEN}, {SET_LOCAL_PASSWD, SET_SEC_TOKEN},
         "do_sec_token_ioctl: ioctl SET_SEC_TOKEN ioctl FAILED\n"},
        // Right after a good reply: what is missing reads as zeros.
        {"reply cut before its reference", POLLIN, Bytes(good.begin(), good.begin() + SEC_MSG_PATH_REF), {}, {},
         "do_sec_token_ioctl, invalid path 0\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bcp_loop_reset();
        fk = Fakes{};
        p->s[2] = -1;
        if (!c.msg.empty())
            fk.replies.push_back(c.msg);
        fk.refuse = c.refuse;
        std::string log = serve_reply(c.revents);
        EXPECT_TRUE(has_lines(log, c.line)) << log;
        EXPECT_EQ(commands(), c.sent);
        EXPECT_EQ(fk.closed, std::vector<int>{50});
        EXPECT_EQ(nfds, 0);
        EXPECT_EQ(fk.getmsg_calls, (c.revents & POLLHUP) ? 0 : 1);
        EXPECT_EQ(log.find(TOKEN), std::string::npos) << log;
    }
}

}  // namespace

namespace {

// Garbage from a writer of the reply FIFO: any length, any bytes, and
// replies that differ from a good one in a few bytes.  Whatever arrives,
// the connection is closed, nothing is installed unless the reply names a
// current path and a link 0-9, and the password bytes never reach the log.
TEST_F(SecureTest, ArbitraryRepliesNeverCrashOrLeak)
{
    uint32_t ref = bcp_path_ref(p);
    uint32_t seed = 12345;
    auto rnd = [&]() {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    for (int round = 0; round < 3000; round++) {
        bcp_loop_reset();
        fk = Fakes{};
        Bytes m;
        if (round % 2 == 0) {
            m.resize(rnd() % 600);
            for (auto &b : m)
                b = uint8_t(rnd());
        } else {
            m = reply(ref, rnd() % 12, "ZQXJ-tok");
            for (int k = 0, n = 1 + rnd() % 4; k < n; k++)
                m[rnd() % m.size()] = uint8_t(rnd());
        }
        fk.replies.push_back(m);
        if (rnd() % 8 == 0)
            fk.refuse = {SET_LOCAL_PASSWD};
        std::string log = serve_reply(rnd() % 16 == 0 ? short(POLLIN | POLLHUP) : short(POLLIN));
        ASSERT_EQ(fk.closed, std::vector<int>{50}) << round;
        ASSERT_EQ(nfds, 0) << round;
        Bytes got(SEC_TOKEN_MSG_SIZE, 0);
        std::copy(m.begin(), m.begin() + std::min(m.size(), got.size()), got.begin());
        bool valid = sec_get32(got.data() + SEC_MSG_PATH_REF) == ref && sec_get32(got.data() + SEC_MSG_LINK) < 2;
        if (!valid)
            ASSERT_TRUE(fk.ioctls.empty()) << round;
        else
            ASSERT_LE(fk.ioctls.size(), 2u) << round;
        ASSERT_EQ(log.find("ZQXJ-tok"), std::string::npos) << round;
    }
}

}  // namespace
