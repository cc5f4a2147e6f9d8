// bcpppd's reading of a token reply, from bytes: the libFuzzer target
// fuzz_bcppp_secreply and the seed and mutation replay of the unit tests.
// The connection is accepted on the reply FIFO and its message served, the
// system calls faked.
//
// Input: one byte of settings, then what the connection carried (the read
// takes at most 532 bytes).  Settings: bits 0-1 the sender (root, our own
// user, a stranger, a stranger in KRVL_L4_GROUP), bit 2 the connection
// shows a hang-up, bit 3 the read fails, bit 4 SET_LOCAL_PASSWD refused,
// bit 5 SET_SEC_TOKEN refused.
//
// What must hold whatever arrives: the connection is closed once and leaves
// the descriptor table; a stranger's is never read; the credentials go only
// to the stream of a current path's link 0-9, unchanged, and the token
// event only after them; the log does not depend on the password bytes.
#include <poll.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bcp_seccard.h"
#include "bcp_test_util.h"
#include "uts/common/sys/l4_fifo.h"
#include "uts/common/sys/ppp_lcp.h"
#include "uts/common/sys/sec_token.h"

namespace {

constexpr int kListen = 900;   // the reply FIFO's serving end
constexpr int kConn = 901;     // the passed connection
constexpr gid_t kGroup = 4777;

struct Call {
    int fd, cmd;
    std::vector<uint8_t> data;
    int timeout;
};

struct State {
    uint8_t settings = 0;
    std::vector<uint8_t> reply;
    std::vector<int> closed;
    std::vector<Call> calls;
    int reads = 0;
} st;

[[noreturn]] void broken(const char *what)
{
    fprintf(stderr, "sec reply fuzz: %s\n", what);
    abort();
}

int f_open(const char *, int) { return -1; }
int f_close(int fd)
{
    st.closed.push_back(fd);
    return 0;
}
int f_ioctl(int fd, unsigned long req, void *arg)
{
    if (req == I_RECVFD) {
        auto *r = static_cast<strrecvfd *>(arg);
        r->fd = kConn;
        switch (st.settings & 3) {
        case 0: r->uid = 0; r->gid = 0; break;
        case 1: r->uid = getuid(); r->gid = 99; break;
        case 2: r->uid = 4321; r->gid = 4321; break;
        default: r->uid = 4321; r->gid = kGroup; break;
        }
        return 0;
    }
    if (req != I_STR)
        return -1;
    auto *io = static_cast<strioctl *>(arg);
    Call c{fd, io->ic_cmd, {}, io->ic_timout};
    if (io->ic_dp != nullptr && io->ic_len > 0)
        c.data.assign(io->ic_dp, io->ic_dp + io->ic_len);
    st.calls.push_back(c);
    if ((io->ic_cmd == SET_LOCAL_PASSWD && (st.settings & 0x10)) || (io->ic_cmd == SET_SEC_TOKEN && (st.settings & 0x20)))
        return -1;
    return 0;
}
int f_getmsg(int, strbuf *c, strbuf *d, int *)
{
    st.reads++;
    if (c != nullptr || d == nullptr)
        broken("the reply is read with a control part");
    if (st.settings & 8)
        return -1;
    size_t n = st.reply.size() < size_t(d->maxlen) ? st.reply.size() : size_t(d->maxlen);
    if (n > 0)
        memcpy(d->buf, st.reply.data(), n);
    d->len = int(n);
    return 0;
}
int f_putmsg(int, const strbuf *, const strbuf *, int) { return -1; }
int f_lstat(const char *, struct stat *) { return -1; }
int f_fstat(int, struct stat *) { return -1; }

// Two paths: 1 with links 0 and 1 up, 2 with link 3.
const char kConfig[] = "isdn_path\nname peer\ninterface ifppp0\ncalled_number 5551001 4 any A data64\n"
                       "isdn_path\nname other\ninterface ifppp1\ncalled_number 5551002 4 any A data64\n";

bcp_path_t *first_path()
{
    static bcp_path_t *p = nullptr;
    if (p == nullptr) {
        bcp_test::Parsed r = bcp_test::parse(kConfig);
        p = bcp_path_first();
        if (!r.ok || p == nullptr || bcp_path_next(p) == nullptr)
            broken("configuration refused");
        bcp_path_t *one = bcp_path_ref(p) == 1 ? p : bcp_path_next(p);
        bcp_path_t *two = one == p ? bcp_path_next(p) : p;
        if (bcp_path_ref(one) != 1 || bcp_path_ref(two) != 2)
            broken("paths not numbered 1 and 2");
        one->s[0] = 30;
        one->s[1] = 31;
        two->s[3] = 43;
    }
    return p;
}

int index_of(int fd)
{
    for (int i = 0; i < nfds; i++)
        if (fds[i].fd == fd)
            return i;
    return -1;
}

// One round with the given reply bytes; the log it wrote.
std::string round_trip(const std::vector<uint8_t> &reply, uint8_t settings)
{
    st = State{};
    st.settings = settings;
    st.reply = reply;
    bcp_loop_reset();
    bcp_sec_refusals = log_rate{};  // each round logs its refusal in full
    char *text = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&text, &len);
    if (f == nullptr)
        broken("no memory stream");
    FILE *saved = log_file;
    int saved_debug = debug;
    log_file = f;
    debug = 42;
    add_to_fds(kListen, POLLIN, accept_sec_fifo_connection, 0);
    accept_sec_fifo_connection(index_of(kListen), 0);
    int i = index_of(kConn);
    if (i >= 0) {
        fds[i].revents = (settings & 4) ? short(POLLIN | POLLHUP) : short(POLLIN);
        do_sec_token_ioctl(i, 0);
    }
    log_file = saved;
    debug = saved_debug;
    fclose(f);
    // Without the time stamps, which differ from one run to the next.
    std::string out;
    for (size_t at = 0; at < len;) {
        const char *nl = static_cast<const char *>(memchr(text + at, '\n', len - at));
        size_t end = nl ? size_t(nl - text) + 1 : len;
        std::string line(text + at, end - at);
        size_t tag = line.find("] ");
        out += tag == std::string::npos ? line : line.substr(tag + 2);
        at = end;
    }
    free(text);
    if (getenv("BCPPP_SECREPLY_LOG"))
        fputs(out.c_str(), stderr);
    if (nfds != 1 || index_of(kListen) != 0)
        broken("the descriptor table kept the connection");
    bcp_loop_reset();
    return out;
}

}  // namespace

int bcp_sec_reply_fuzz_one(const uint8_t *data, size_t size)
{
    bcp_path_t *p = first_path();
    uint8_t settings = size > 0 ? data[0] : 0;
    std::vector<uint8_t> reply(data + (size > 0 ? 1 : 0), data + size);

    bcp_sec_sys = {f_open, f_close, f_ioctl, f_getmsg, f_putmsg, f_lstat, f_fstat};
    setenv(L4_PEER_GROUP_ENV, std::to_string(kGroup).c_str(), 1);
    std::string log = round_trip(reply, settings);
    State got = st;

    // The same reply with other password bytes must log the same.
    std::vector<uint8_t> other = reply;
    for (size_t k = SEC_MSG_TOKEN; k < SEC_MSG_PATH_REF && k < other.size(); k++)
        other[k] = uint8_t(other[k] ^ 0xA5);
    std::string other_log = round_trip(other, settings);
    bcp_sec_sys_reset();
    unsetenv(L4_PEER_GROUP_ENV);
    if (other_log != log)
        broken("the password bytes reached the log");

    if (got.closed != std::vector<int>{kConn})
        broken("the connection was not closed exactly once");
    bool stranger = (settings & 3) == 2;
    if (stranger && got.reads != 0)
        broken("a stranger's reply was read");
    if (got.reads > 1)
        broken("more than one read");

    uint8_t m[SEC_TOKEN_MSG_SIZE] = {};
    if (!reply.empty())
        memcpy(m, reply.data(), reply.size() < sizeof m ? reply.size() : sizeof m);
    uint32_t ref = sec_get32(m + SEC_MSG_PATH_REF), link = sec_get32(m + SEC_MSG_LINK);
    int want_fd = -1;
    for (bcp_path_t *q = p; q != nullptr; q = bcp_path_next(q))
        if (bcp_path_ref(q) == ref && link < uint32_t(BCP_MAXLINKS))
            want_fd = q->s[link];
    bool served = !stranger && !(settings & 4) && !(settings & 8);
    if (!served || want_fd < 0) {
        if (!got.calls.empty())
            broken("a refused reply reached a stream");
        return 0;
    }
    if (got.calls.empty() || got.calls.size() > 2)
        broken("not the credentials and at most the token event");
    const Call &pw = got.calls[0];
    if (pw.fd != want_fd || pw.cmd != SET_LOCAL_PASSWD || pw.timeout != 1 || pw.data.size() != 516 ||
        memcmp(pw.data.data(), m + SEC_MSG_BLOCK, 516) != 0)
        broken("the credentials went elsewhere or changed");
    bool token_sent = got.calls.size() == 2;
    if (token_sent != !(settings & 0x10))
        broken("the token event does not follow the credentials' outcome");
    if (token_sent && (got.calls[1].fd != want_fd || got.calls[1].cmd != SET_SEC_TOKEN || !got.calls[1].data.empty()))
        broken("the token event went elsewhere");
    return 1;
}

#ifdef KRVL_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    bcp_sec_reply_fuzz_one(data, size);
    return 0;
}
#endif
