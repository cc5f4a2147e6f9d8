// The layer-4 module on the stack runtime with a fake call control: its
// objects (network accesses and call contexts) built by the test, 'C' a
// recording stub, and the platform calls (devices, FIFOs, descriptor
// passing) replaced by a recorder.
#include "stack/l4app/l4app.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <fcntl.h>
#include <unistd.h>
#include <map>
#include <poll.h>
#include <string>
#include <vector>

#include "platform/streamhost/drivers/isdn/isdnio.h"
#include "stack/l4intf/l4i_fds.h"
#include "stack/l4intf/l4i_log.h"
#include "stack/ph/ph.h"
#include "stack_test_support.h"
#include "uts/common/sys/l4_fifo.h"

// ---------------------------------------------------------------------------
// Fake call control objects.

namespace {

struct fake_call_block {
    fake_call_block* p_next;
    void* zero;
    l4x_cc_call call;
};

struct fake_na_block {
    fake_na_block* p_next;
    fake_call_block* p_first_call;
    l4x_cc_na na;
    uint8_t rest[64];
};
static_assert(offsetof(fake_na_block, na) == offsetof(l4x_cc_na_block, na));

std::deque<fake_na_block> g_nas;
std::deque<fake_call_block> g_calls;
fake_na_block* g_cur_na = nullptr;
fake_call_block* g_cur_call = nullptr;

}  // namespace

extern "C" {
l4x_cc_na_block* p_cc_tree = nullptr;
l4x_cc_na* p_cc_na = nullptr;
l4x_cc_call* p_cc_call = nullptr;

uint8_t cc_access_na(uint8_t nai)
{
    for (fake_na_block& b : g_nas)
        if (b.na.nai == nai) {
            g_cur_na = &b;
            p_cc_na = &b.na;
            return 2;
        }
    g_cur_na = nullptr;
    p_cc_na = nullptr;
    return 3;
}

int cc_access_first_call(int)
{
    g_cur_call = g_cur_na ? g_cur_na->p_first_call : nullptr;
    p_cc_call = g_cur_call ? &g_cur_call->call : nullptr;
    return 0;
}

int cc_access_next_call(int)
{
    g_cur_call = g_cur_call ? g_cur_call->p_next : nullptr;
    p_cc_call = g_cur_call ? &g_cur_call->call : nullptr;
    return 0;
}

ph_config_na_t g_ph[2] = {{0, 1, 30, 0, 0, 0, 0, 0, {}, 0, 0, 0, 0}, {1, 1, 30, 0, 0, 0, 0, 0, {}, 0, 0, 0, 0}};
ph_config_na_t* p_ph_config_na(uint8_t nai) { return &g_ph[nai & 1]; }
}

namespace {

// nai, ph_nai, and the call contexts {conn_id, state} call control keeps.
void add_access(uint8_t nai, uint8_t ph, std::vector<std::pair<uint8_t, uint8_t>> calls)
{
    fake_na_block& b = g_nas.emplace_back();
    memset(&b, 0, sizeof b);
    b.na = {nai, ph, 1, 2};
    fake_call_block* prev = nullptr;
    for (auto [id, st] : calls) {
        fake_call_block& c = g_calls.emplace_back();
        c = {nullptr, nullptr, {id, 'A', 'a', st}};
        if (prev)
            prev->p_next = &c;
        else
            b.p_first_call = &c;
        prev = &c;
    }
    for (size_t i = 0; i + 1 < g_nas.size(); i++)
        g_nas[i].p_next = &g_nas[i + 1];
    p_cc_tree = reinterpret_cast<l4x_cc_na_block*>(&g_nas.front());
}

std::vector<std::pair<uint8_t, uint8_t>> idle(int n)
{
    return std::vector<std::pair<uint8_t, uint8_t>>(size_t(n), {255, 0});
}

// ---------------------------------------------------------------------------
// Recorder of the platform calls.

struct sys_rec {
    int next_fd = 40;
    std::vector<std::string> calls;               // "open /dev/..", "close 41", ...
    std::map<std::string, int> fail_open;         // path -> errno
    std::vector<std::pair<int, std::vector<uint8_t>>> put;   // fd, record
    std::deque<std::vector<uint8_t>> get;         // records getmsg gives
    int get_errno = 0;
    std::vector<int> sent_fds;
    struct isdn_format format = {};
    struct strrecvfd recvfd = {};
    int putmsg_errno = 0, sendfd_errno = 0;
    mode_t listener_mode = S_IFIFO | 0666;
    uid_t listener_uid = 0;
    bool listener_exists = true;
};
sys_rec* g_sys = nullptr;

int f_open(const char* path, int flags)
{
    g_sys->calls.push_back(std::string("open ") + path + " " + std::to_string(flags));
    auto it = g_sys->fail_open.find(path);
    if (it != g_sys->fail_open.end()) {
        errno = it->second;
        return -1;
    }
    return g_sys->next_fd++;
}
int f_close(int fd)
{
    g_sys->calls.push_back("close " + std::to_string(fd));
    return 0;
}
int f_ioctl(int fd, unsigned long req, void* arg)
{
    if (req == ISDN_SET_FORMAT) {
        memcpy(&g_sys->format, arg, sizeof g_sys->format);
        g_sys->calls.push_back("set_format " + std::to_string(fd));
        return 0;
    }
    if (req == I_SENDFD) {
        g_sys->calls.push_back("sendfd " + std::to_string(fd) + " " +
                               std::to_string(int(reinterpret_cast<intptr_t>(arg))));
        if (g_sys->sendfd_errno) {
            errno = g_sys->sendfd_errno;
            return -1;
        }
        return 0;
    }
    if (req == I_RECVFD) {
        g_sys->calls.push_back("recvfd " + std::to_string(fd));
        memcpy(arg, &g_sys->recvfd, sizeof g_sys->recvfd);
        return 0;
    }
    errno = EINVAL;
    return -1;
}
int f_getmsg(int fd, struct strbuf*, struct strbuf* data, int*)
{
    if (g_sys->get_errno || g_sys->get.empty()) {
        errno = g_sys->get_errno ? g_sys->get_errno : EAGAIN;
        return -1;
    }
    std::vector<uint8_t> r = g_sys->get.front();
    g_sys->get.pop_front();
    int n = int(r.size()) < data->maxlen ? int(r.size()) : data->maxlen;
    if (n > 0)
        memcpy(data->buf, r.data(), size_t(n));
    data->len = n;
    return 0;
}
int f_putmsg(int fd, const struct strbuf*, const struct strbuf* data, int)
{
    if (g_sys->putmsg_errno) {
        errno = g_sys->putmsg_errno;
        return -1;
    }
    auto* b = reinterpret_cast<const uint8_t*>(data->buf);
    g_sys->put.push_back({fd, std::vector<uint8_t>(b, b + data->len)});
    return 0;
}
int f_lstat(const char* path, struct stat* st)
{
    if (!g_sys->listener_exists) {
        errno = ENOENT;
        return -1;
    }
    memset(st, 0, sizeof *st);
    st->st_mode = g_sys->listener_mode;
    st->st_uid = g_sys->listener_uid;
    return 0;
}
int f_isastream(int) { return 1; }

// ---------------------------------------------------------------------------

class L4App : public ::testing::Test {
protected:
    stack_test::runtime rt{{{'C'}, {'A', [](message* m) { l4m_mesg(m); }}}};
    stack_test::log_capture logs;
    sys_rec sys;

    L4App()
    {
        g_sys = &sys;
        l4_sys = {f_open, f_close, f_ioctl, f_getmsg, f_putmsg, f_lstat, f_isastream};
        l4_peer_gid = -1;
        debug = 9;
    }
    ~L4App() override
    {
        while (contexts != nullptr)
            release_context(contexts);
        l4i_reset_fds();
        g_nas.clear();
        g_calls.clear();
        p_cc_tree = nullptr;
        p_cc_na = nullptr;
        p_cc_call = nullptr;
        l4_sys_reset();
        g_sys = nullptr;
        EXPECT_TRUE(stack_test::no_pool_leak());
    }

    bool logged(const std::string& s) { return logs.text().find(s) != std::string::npos; }

    // What 'C' received, as (code, data).
    std::vector<stack_test::event> to_cc() { return rt.delivered('C'); }

    // A client pipe with one record waiting; runs get_fifo_msg on it.
    int client_record(const std::vector<uint8_t>& rec, int fd = 30)
    {
        int h = l4i_add_to_fds(fd, POLLIN | POLLHUP, get_fifo_msg, 0);
        sys.get.push_back(rec);
        get_fifo_msg(h, fd, POLLIN, 0);
        return h;
    }

    std::vector<uint8_t> conn_rq(const char* number, uint8_t service, int ph = -1,
                                 int profile = -1, int overlap = 0, uint8_t appear = 0)
    {
        l4_conn_rq r = {};
        snprintf(r.called_number, sizeof r.called_number, "%s", number);
        r.service = service;
        r.ph_nai = ph;
        r.profile = profile;
        r.grouping = 1;
        r.overlap = overlap;
        r.call_appear = appear;
        std::vector<uint8_t> out(L4_CONN_RQ_SIZE);
        l4_put_conn_rq(r, out.data());
        return out;
    }

    // Primitive from call control to the module.
    void from_cc(uint8_t code, std::vector<uint8_t> data, uint8_t nai, uint8_t conn_id)
    {
        stack_test::send('C', 'A', code, data, nai, 'a', conn_id, true);
        rt.turn();
    }

    std::vector<uint8_t> conn_in_data(uint8_t service, const std::string& calling,
                                      const std::string& called)
    {
        std::vector<uint8_t> d(120, 0xFF);
        d[0] = service;
        d[75] = uint8_t(calling.size() + 1);
        d[76] = uint8_t(called.size() + 1);
        d[80] = 0;   // no display
        d[116] = 0;
        for (char c : calling) d.push_back(uint8_t(c));
        d.push_back(0);
        for (char c : called) d.push_back(uint8_t(c));
        d.push_back(0);
        return d;
    }

    std::vector<uint8_t> conn_co_data(uint8_t service, uint8_t b_chan)
    {
        std::vector<uint8_t> d(116, 0);
        d[0] = service;
        d[4] = b_chan;
        return d;
    }

    bool called(const std::string& c)
    {
        for (auto& s : sys.calls)
            if (s == c)
                return true;
        return false;
    }
};

// ---------------------------------------------------------------------------
// Identifiers and network accesses.

TEST_F(L4App, FreeIdentifierSkips127)
{
    std::vector<std::pair<uint8_t, uint8_t>> calls;
    for (int i = 0; i < 127; i++)
        calls.push_back({uint8_t(i), 5});
    calls.push_back({255, 0});
    add_access(0, 0, calls);
    ASSERT_EQ(cc_access_na(0), 2);
    EXPECT_EQ(l4_get_free_connid(), 128);
}

TEST_F(L4App, FreeIdentifierReaches254)
{
    std::vector<std::pair<uint8_t, uint8_t>> calls;
    for (int i = 0; i < 254; i++)
        if (i != 127)
            calls.push_back({uint8_t(i), 5});
    calls.push_back({255, 0});
    add_access(0, 0, calls);
    ASSERT_EQ(cc_access_na(0), 2);
    EXPECT_EQ(l4_get_free_connid(), 254);
}

TEST_F(L4App, NoIdleCallContextNoIdentifier)
{
    add_access(0, 0, {{5, 3}});
    ASSERT_EQ(cc_access_na(0), 2);
    EXPECT_EQ(l4_get_free_connid(), -1);
}

TEST_F(L4App, OwnContextsIdentifierNotHandedOutTwice)
{
    // Two requests before call control has seen the first: the second must
    // not get the same identifier.
    add_access(0, 0, idle(4));
    int nai1 = -1, nai2 = -1;
    uint8_t id1 = 255, id2 = 255;
    l4_context* cp = allocate_context();
    ASSERT_EQ(alloc_nai_and_connid(-1, -1, &cp->nai, &cp->conn_id), 2);
    nai1 = cp->nai;
    id1 = cp->conn_id;
    ASSERT_EQ(alloc_nai_and_connid(-1, -1, &nai2, &id2), 2);
    EXPECT_EQ(nai1, nai2);
    EXPECT_EQ(id1, 0);
    EXPECT_EQ(id2, 1);
}

struct choice_case {
    const char* name;
    int ph, profile;
    std::vector<std::pair<uint8_t, uint8_t>> calls_a, calls_b;   // b empty: one access
    uint8_t result;
    int nai;
    const char* line;
};

class Choice : public L4App, public ::testing::WithParamInterface<choice_case> {};

TEST_P(Choice, Access)
{
    const choice_case& c = GetParam();
    add_access(0, 0, c.calls_a);
    if (!c.calls_b.empty())
        add_access(1, 0, c.calls_b);
    int nai = -1;
    uint8_t id = 255;
    EXPECT_EQ(alloc_nai_and_connid(c.ph, c.profile, &nai, &id), c.result);
    if (c.result == 2) {
        EXPECT_EQ(nai, c.nai);
    }
    if (c.line) {
        EXPECT_TRUE(logged(c.line)) << logs.text();
    }
}

const std::vector<std::pair<uint8_t, uint8_t>> one_busy = {{0, 4}, {255, 0}, {255, 0}};
const std::vector<std::pair<uint8_t, uint8_t>> two_busy = {{0, 4}, {1, 4}, {255, 0}};

INSTANTIATE_TEST_SUITE_P(
    L4App, Choice,
    ::testing::Values(
        choice_case{"A_idle", 0, -1, idle(2), idle(2), 2, 0, nullptr},
        choice_case{"A_busy_B_idle", 0, -1, one_busy, idle(2), 2, 1, nullptr},
        choice_case{"both_busy", 0, -1, one_busy, one_busy, 3, -1,
                    "alloc_nai_and_connid: profilesA&B are busy 2, try later,  ph_nai 0\n"},
        choice_case{"profile_B", 0, 2, idle(2), idle(2), 2, 1, nullptr},
        choice_case{"B_on_single", 0, 2, idle(2), {}, 3, -1,
                    "alloc_nai_and_connid: requested profile unknown, use \"profile_A\" or \"any\" instead\n"},
        choice_case{"auto_skips_B_on_single", -1, 2, idle(2), {}, 3, -1,
                    "alloc_nai_and_connid: no free cc_call context for ph_nai -1 profile 2\n"},
        choice_case{"auto_single_two_busy", -1, -1, two_busy, {}, 3, -1, nullptr},
        choice_case{"auto_A_busy_B_idle", -1, -1, one_busy, idle(2), 2, 1, nullptr},
        choice_case{"auto_both_busy", -1, -1, one_busy, one_busy, 3, -1,
                    "alloc_nai_and_connid: no free cc_call context for ph_nai -1 profile -1\n"},
        choice_case{"given_single_two_busy", 0, -1, two_busy, {}, 2, 0, nullptr},
        choice_case{"unknown_interface", 1, -1, idle(2), {}, 3, -1,
                    "alloc_nai_and_connid: no profile associatedwith ph_nai 1\n"}),
    [](const auto& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// Outgoing call.

TEST_F(L4App, OutgoingCallEndToEnd)
{
    add_access(0, 0, idle(2));
    int h = client_record(conn_rq("5550001", 'K'));
    rt.turn();
    auto cc = to_cc();
    ASSERT_EQ(cc.size(), 1u);
    const auto& rq = cc[0];
    EXPECT_EQ(rq.code, 'A');
    EXPECT_EQ(rq.sapi, 'a');
    EXPECT_EQ(rq.nai, 0);
    EXPECT_EQ(rq.conn_id, 0);
    ASSERT_EQ(rq.data.size(), 88u + 7);
    EXPECT_EQ(rq.data[2], 'K');
    EXPECT_EQ(rq.data[3], 0xFF);    // sending complete not given
    EXPECT_EQ(rq.data[4], 0xFF);    // no layer-1 bytes for 'K'
    EXPECT_EQ(rq.data[9], 0xFF);
    EXPECT_EQ(rq.data[11], 0);
    for (int i = 74; i <= 78; i++)
        EXPECT_EQ(rq.data[size_t(i)], 0xFF) << i;
    EXPECT_EQ(rq.data[79], 7);
    EXPECT_EQ(rq.data[80], 0);
    EXPECT_EQ(rq.data[83], 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&rq.data[84])), "5550001");
    ASSERT_NE(contexts, nullptr);
    EXPECT_EQ(contexts->state, L4_ST_OUTGOING);
    EXPECT_TRUE(logged("[state=outgoing] ACU_CONN_RQ-> nai 0 conn_id 0\n"));

    // Call control connects on B2.
    sys.calls.clear();
    rt.clear_trace();
    from_cc('b', conn_co_data('K', 2), 0, 0);
    EXPECT_EQ(contexts->state, L4_ST_CONNECTED);
    EXPECT_TRUE(called("open /dev/isdn/0/te/mgt " + std::to_string(O_RDWR)));
    EXPECT_EQ(sys.format.channel, 20u);
    EXPECT_EQ(sys.format.mode, 1u);
    EXPECT_EQ(sys.format.sample_rate, 7000u);
    EXPECT_EQ(sys.format.channels, 1u);
    EXPECT_EQ(sys.format.precision, 8u);
    EXPECT_EQ(sys.format.encoding, 0u);
    EXPECT_TRUE(called("open /dev/isdn/0/te/b2 " + std::to_string(O_RDWR)));
    int bfd = contexts->bchannel_fd;
    ASSERT_EQ(sys.put.size(), 1u);
    EXPECT_EQ(sys.put[0].first, 30);
    l4_conn_ind co = {};
    ASSERT_EQ(sys.put[0].second.size(), 80u);
    l4_get_conn_ind(sys.put[0].second.data(), 80, &co);
    EXPECT_EQ(co.code, L4_CONN_CO);
    EXPECT_STREQ(co.number, "5550001");
    EXPECT_EQ(co.channel, 2);
    EXPECT_EQ(co.rate, 56);
    EXPECT_EQ(co.service, 'K');
    EXPECT_EQ(co.ph_nai, 0);
    EXPECT_TRUE(called("sendfd 30 " + std::to_string(bfd)));

    // The application closes its pipe: clear request, pipe closed once.
    sys.calls.clear();
    pipe_hangup(h, 30, POLLHUP, 0);
    rt.turn();
    cc = to_cc();
    ASSERT_EQ(cc.size(), 1u);
    EXPECT_EQ(cc[0].code, 'C');
    EXPECT_EQ(cc[0].data.size(), 4u);
    EXPECT_EQ(cc[0].data[1], 0);
    EXPECT_EQ(contexts->state, L4_ST_CLEARING);
    EXPECT_EQ(contexts->pipe_fd, -1);
    EXPECT_EQ(sys.calls, std::vector<std::string>{"close 30"});

    // The end of the clearing releases the context and its B channel.
    sys.calls.clear();
    std::vector<uint8_t> clear_co(48, 0);
    clear_co[4] = 'h';
    clear_co[5] = 16;
    from_cc('d', clear_co, 0, 0);
    EXPECT_EQ(contexts, nullptr);
    EXPECT_EQ(sys.calls, std::vector<std::string>{"close " + std::to_string(bfd)});
    EXPECT_TRUE(logged("clear cause: 16 dec, 10 hex\n"));
    EXPECT_TRUE(logged("txt: remote has hung up or incident on connection \n"));
    EXPECT_EQ(l4i_nfds(), 0);
}

TEST_F(L4App, OutgoingRefusedHangsUpThePipe)
{
    // No access on interface 3: nothing reaches call control, the client's
    // pipe is closed and unregistered.
    add_access(0, 0, idle(2));
    client_record(conn_rq("1", 'K', 3));
    rt.turn();
    EXPECT_TRUE(to_cc().empty());
    EXPECT_EQ(contexts, nullptr);
    EXPECT_TRUE(called("close 30"));
    EXPECT_EQ(l4i_nfds(), 0);
}

TEST_F(L4App, ConnRqServiceRefused)
{
    add_access(0, 0, idle(2));
    client_record(conn_rq("1", 'Q'));
    rt.turn();
    EXPECT_TRUE(to_cc().empty());
    EXPECT_TRUE(logged("l4_conn_rq: invalid service 81\n"));
}

TEST_F(L4App, ConnRqLongNumberV110AndOverlap)
{
    add_access(0, 0, idle(3));
    client_record(conn_rq("1234567890123456789012345678901234567890", '1'), 30);
    client_record(conn_rq("777", 'V', -1, -1, 1, 6), 31);
    rt.turn();
    auto cc = to_cc();
    ASSERT_EQ(cc.size(), 2u);
    EXPECT_EQ(cc[0].data[79], 31);
    EXPECT_EQ(cc[0].data.size(), 119u);
    EXPECT_EQ(cc[0].data[84 + 31], 0);
    EXPECT_EQ(std::vector<uint8_t>(cc[0].data.begin() + 4, cc[0].data.begin() + 9),
              (std::vector<uint8_t>{0x0B, 0x00, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(cc[0].data[83], 1);
    EXPECT_EQ(cc[1].data[79], 0);
    EXPECT_EQ(cc[1].data.size(), 88u);
    EXPECT_EQ(cc[1].data[83], 6);   // voice keeps the call appearance
    EXPECT_NE(cc[0].conn_id, cc[1].conn_id);
    l4_context* ov = get_context_by_pipe_fd(31);
    ASSERT_NE(ov, nullptr);
    EXPECT_EQ(ov->state, L4_ST_OVERLAP_SENDING);
    rt.clear_trace();
    from_cc('f', std::vector<uint8_t>(108, 0), 0, ov->conn_id);
    cc = to_cc();
    ASSERT_EQ(cc.size(), 1u);
    EXPECT_EQ(cc[0].code, 'N');
    EXPECT_EQ(cc[0].data[1], 3);
    EXPECT_EQ(cc[0].data.size(), 7u);
    // the NUL lies beyond the data size
    EXPECT_EQ(std::string(cc[0].data.begin() + 4, cc[0].data.end()), "777");
    EXPECT_EQ(ov->state, L4_ST_OUTGOING);
}

// ---------------------------------------------------------------------------
// Incoming call.

TEST_F(L4App, IncomingCallAnsweredAndOffered)
{
    add_access(0, 0, idle(2));
    from_cc('a', conn_in_data('D', "5550002", "100"), 0, 254);
    ASSERT_NE(contexts, nullptr);
    EXPECT_EQ(contexts->state, L4_ST_INCOMING);
    EXPECT_STREQ(contexts->calling_number, "5550002");
    EXPECT_STREQ(contexts->called_number, "100");
    std::vector<uint8_t> alert(40, 0);
    alert[0] = 'R';
    from_cc('e', alert, 0, 254);
    auto cc = to_cc();
    ASSERT_EQ(cc.size(), 1u);
    EXPECT_EQ(cc[0].code, 'B');
    EXPECT_EQ(cc[0].conn_id, 254);
    EXPECT_EQ(cc[0].data.size(), 76u);
    EXPECT_EQ(cc[0].data[1], 'D');
    EXPECT_EQ(cc[0].data[2], 0xFF);
    EXPECT_EQ(cc[0].data[73], 0);

    sys.calls.clear();
    from_cc('b', conn_co_data('D', 1), 0, 254);
    EXPECT_EQ(contexts->state, L4_ST_CONNECTED);
    EXPECT_TRUE(called("open " L4_FIFO_LISTENER " " +
                       std::to_string(O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC)));
    EXPECT_EQ(sys.format.sample_rate, 8000u);
    EXPECT_EQ(sys.format.channel, 19u);
    ASSERT_EQ(sys.put.size(), 1u);
    EXPECT_EQ(sys.put[0].second.size(), 76u);
    l4_conn_ind in = {};
    l4_get_conn_ind(sys.put[0].second.data(), 76, &in);
    EXPECT_EQ(in.code, L4_CONN_IN);
    EXPECT_STREQ(in.number, "5550002");
    EXPECT_EQ(in.rate, 64);
    EXPECT_EQ(in.conn_id, 254);
    EXPECT_TRUE(called("sendfd " + std::to_string(contexts->pipe_fd) + " " +
                       std::to_string(contexts->bchannel_fd)));

    // The network clears: clear response, the context waits for the
    // application to close its pipe.
    rt.clear_trace();
    std::vector<uint8_t> clear_in(52, 0);
    clear_in[0] = 'h';
    from_cc('c', clear_in, 0, 254);
    cc = to_cc();
    ASSERT_EQ(cc.size(), 1u);
    EXPECT_EQ(cc[0].code, 'D');
    EXPECT_EQ(contexts->state, L4_ST_CLEARING);
    pipe_hangup(contexts->handle, contexts->pipe_fd, POLLHUP, 0);
    EXPECT_EQ(contexts, nullptr);
    rt.turn();
    EXPECT_EQ(to_cc().size(), 1u);   // nothing more sent
    from_cc('d', std::vector<uint8_t>(48, 0), 0, 254);
    EXPECT_TRUE(logged("l4_rcv: no l4_context found for message ACU_CLEAR_CO nai 0 conn_id 254\n"));
}

struct refuse_case {
    const char* name;
    uint8_t service;
    const char* line;
};

class IncomingRefused : public L4App, public ::testing::WithParamInterface<refuse_case> {};

TEST_P(IncomingRefused, ClearedWithoutAnswer)
{
    add_access(0, 0, idle(2));
    from_cc('a', conn_in_data(GetParam().service, "1", "2"), 0, 254);
    std::vector<uint8_t> alert(40, 0);
    from_cc('e', alert, 0, 254);
    auto cc = to_cc();
    ASSERT_EQ(cc.size(), 1u);
    EXPECT_EQ(cc[0].code, 'C');   // cleared; the alert finds it clearing
    EXPECT_EQ(contexts->state, L4_ST_CLEARING);
    EXPECT_TRUE(logged(GetParam().line)) << logs.text();
}

INSTANTIATE_TEST_SUITE_P(
    L4App, IncomingRefused,
    ::testing::Values(refuse_case{"voice", 'V', "l4_rcv: invalid acu_conn_in service 56 86 \n"},
                      refuse_case{"x25", 'X', "no B-channel format for acu_conn_in service X"},
                      refuse_case{"h0", '0', "no B-channel format for acu_conn_in service 0"}),
    [](const auto& i) { return std::string(i.param.name); });

struct listener_case {
    const char* name;
    bool exists;
    mode_t mode;
    uid_t uid;
    const char* line;
};

class Listener : public L4App, public ::testing::WithParamInterface<listener_case> {};

TEST_P(Listener, UntrustedOrMissingListenerClearsTheCall)
{
    const listener_case& c = GetParam();
    sys.listener_exists = c.exists;
    sys.listener_mode = c.mode;
    sys.listener_uid = c.uid;
    add_access(0, 0, idle(2));
    from_cc('a', conn_in_data('K', "1", "2"), 0, 7);
    from_cc('e', std::vector<uint8_t>(40, 0), 0, 7);
    rt.clear_trace();
    sys.calls.clear();
    from_cc('b', conn_co_data('K', 1), 0, 7);
    auto cc = to_cc();
    ASSERT_EQ(cc.size(), 1u);
    EXPECT_EQ(cc[0].code, 'C');
    EXPECT_TRUE(sys.calls.empty());   // nothing opened
    EXPECT_TRUE(logged(c.line)) << logs.text();
}

INSTANTIATE_TEST_SUITE_P(
    L4App, Listener,
    ::testing::Values(
        listener_case{"missing", false, 0, 0, "l4_rcv: /tmp/.bcppp.fifo does not exist or is not a fifo\n"},
        listener_case{"symlink", true, S_IFLNK | 0777, 0, "does not exist or is not a fifo"},
        listener_case{"other_user", true, S_IFIFO | 0666, 1234, "belongs to uid 1234, not a trusted listener"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(L4App, ListenerWithoutReaderClearsTheCall)
{
    sys.fail_open[L4_FIFO_LISTENER] = ENXIO;
    add_access(0, 0, idle(2));
    from_cc('a', conn_in_data('K', "1", "2"), 0, 7);
    from_cc('e', std::vector<uint8_t>(40, 0), 0, 7);
    rt.clear_trace();
    from_cc('b', conn_co_data('K', 1), 0, 7);
    ASSERT_EQ(to_cc().size(), 1u);
    EXPECT_EQ(to_cc()[0].code, 'C');
    EXPECT_TRUE(logged("l4_rcv: open(/tmp/.bcppp.fifo) fifo failed, errno 6\n"));
}

TEST_F(L4App, SendFdFailureClearsOutgoingCall)
{
    add_access(0, 0, idle(2));
    client_record(conn_rq("5", 'D'));
    rt.turn();
    sys.sendfd_errno = EPIPE;
    rt.clear_trace();
    from_cc('b', conn_co_data('D', 1), 0, 0);
    ASSERT_EQ(to_cc().size(), 1u);
    EXPECT_EQ(to_cc()[0].code, 'C');
    EXPECT_EQ(contexts->state, L4_ST_CLEARING);
    EXPECT_TRUE(logged("l4_rcv: I_SENDFD failed, clearing outgoing call,  errno 32\n"));
}

// The network clears a call that is still being set up: the clear response
// goes back at once (call control holds the network's release until then),
// and the context keeps its identifier until ACU_CLEAR_CO.
struct setup_clearing_case {
    const char* name;
    bool outgoing;
    int overlap;
    const char* line;
};

class NetworkClearingDuringSetUp : public L4App,
                                   public ::testing::WithParamInterface<setup_clearing_case> {};

TEST_P(NetworkClearingDuringSetUp, AnsweredThenReleasedOnClearCo)
{
    const setup_clearing_case& c = GetParam();
    add_access(0, 0, idle(2));
    uint8_t id = 254;
    if (c.outgoing) {
        client_record(conn_rq("5", 'D', -1, -1, c.overlap));
        rt.turn();
        ASSERT_NE(contexts, nullptr);
        id = contexts->conn_id;
    } else {
        from_cc('a', conn_in_data('D', "1", "2"), 0, id);
        from_cc('e', std::vector<uint8_t>(40, 0), 0, id);
    }
    rt.clear_trace();
    sys.calls.clear();
    std::vector<uint8_t> clear_in(52, 0);
    clear_in[0] = 'b';
    clear_in[1] = 0x11;
    from_cc('c', clear_in, 0, id);
    auto cc = to_cc();
    ASSERT_EQ(cc.size(), 1u);
    EXPECT_EQ(cc[0].code, 'D');
    EXPECT_EQ(cc[0].conn_id, id);
    ASSERT_NE(contexts, nullptr);
    EXPECT_EQ(contexts->state, L4_ST_CLEARING);
    EXPECT_TRUE(logged(c.line)) << logs.text();
    EXPECT_TRUE(logged("CLEAR CAUSE: 17 dec, 11 hex\n"));
    EXPECT_TRUE(logged("txt: remote user busy \n"));
    if (c.outgoing) {
        // A second call meanwhile takes another identifier.
        client_record(conn_rq("6", 'D'), 31);
        rt.turn();
        l4_context* next = get_context_by_pipe_fd(31);
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next->conn_id, id);
        release_context(next);
    }
    from_cc('d', std::vector<uint8_t>(48, 0), 0, id);
    EXPECT_EQ(contexts, nullptr);
    if (c.outgoing) {
        EXPECT_TRUE(called("close 30"));   // the caller sees its pipe hang up
    }
    EXPECT_TRUE(logged("[state=clearing] <-ACU_CLEAR_CO nai 0 conn_id " + std::to_string(id)));
}

INSTANTIATE_TEST_SUITE_P(
    L4App, NetworkClearingDuringSetUp,
    ::testing::Values(
        setup_clearing_case{"outgoing", true, 0, "[state=outgoing] <-ACU_CLEAR_IN nai 0 conn_id "},
        setup_clearing_case{"overlap_sending", true, 1, "[state=overlap_sending] <-ACU_CLEAR_IN nai 0 conn_id "},
        setup_clearing_case{"incoming", false, 0, "[state=incoming] <-ACU_CLEAR_IN nai 0 conn_id 254\n"}),
    [](const auto& i) { return std::string(i.param.name); });

// A network clearing for a call whose context has ended is still answered,
// so that call control releases the network's call and its channel at once.
TEST_F(L4App, NetworkClearingOfAnUnknownCallIsAnswered)
{
    add_access(0, 0, idle(2));
    std::vector<uint8_t> clear_in(52, 0);
    clear_in[0] = 'h';
    clear_in[1] = 28;
    from_cc('c', clear_in, 0, 1);
    EXPECT_TRUE(logged("l4_rcv: unknown conn_id 1, ignoring ACU_CLEAR_IN\n"));
    auto cc = to_cc();
    ASSERT_EQ(cc.size(), 1u);
    EXPECT_EQ(cc[0].code, 'D');
    EXPECT_EQ(cc[0].nai, 0);
    EXPECT_EQ(cc[0].conn_id, 1);
    EXPECT_EQ(contexts, nullptr);
}

// An interface error ends a call's context, and with it the application's
// pipe: the call is cleared towards call control as well, in every state
// that holds one (outgoing, overlap sending, connected).
TEST_F(L4App, InterfaceErrorOnALiveCallClearsIt)
{
    add_access(0, 0, idle(2));
    for (int overlap : {0, 1}) {
        SCOPED_TRACE(overlap);
        client_record(conn_rq("5", 'D', -1, -1, overlap));
        rt.turn();
        ASSERT_NE(contexts, nullptr);
        const uint8_t id = contexts->conn_id;
        rt.clear_trace();
        from_cc('?', {'a', 0x24}, 0, id);
        EXPECT_EQ(contexts, nullptr);
        auto cc = to_cc();
        ASSERT_EQ(cc.size(), 1u);
        EXPECT_EQ(cc[0].code, 'C');
        EXPECT_EQ(cc[0].conn_id, id);
    }
    // connected
    client_record(conn_rq("5", 'D'));
    rt.turn();
    ASSERT_NE(contexts, nullptr);
    const uint8_t id = contexts->conn_id;
    from_cc('b', conn_co_data('D', 1), 0, id);
    ASSERT_NE(contexts, nullptr);
    ASSERT_EQ(contexts->state, L4_ST_CONNECTED);
    rt.clear_trace();
    from_cc('?', {'a', 0x24}, 0, id);
    EXPECT_EQ(contexts, nullptr);
    auto cc = to_cc();
    ASSERT_EQ(cc.size(), 1u);
    EXPECT_EQ(cc[0].code, 'C');
}

TEST_F(L4App, ConnectWithoutAUsableChannelClearsTheCall)
{
    // 0: the network named none, or one held by another call; 3: no such
    // channel on a basic-rate access.
    add_access(0, 0, idle(2));
    int fd = 30;
    for (uint8_t ch : {0, 3}) {
        SCOPED_TRACE(int(ch));
        client_record(conn_rq("5", 'D'), fd);
        rt.turn();
        l4_context* cp = get_context_by_pipe_fd(fd);
        ASSERT_NE(cp, nullptr);
        uint8_t id = cp->conn_id;
        rt.clear_trace();
        sys.put.clear();
        from_cc('b', conn_co_data('D', ch), 0, id);
        auto cc = to_cc();
        ASSERT_EQ(cc.size(), 1u);
        EXPECT_EQ(cc[0].code, 'C');
        EXPECT_EQ(cp->state, L4_ST_CLEARING);
        EXPECT_TRUE(sys.put.empty());   // no confirmation record, no descriptor passed
        EXPECT_TRUE(logged("l4_b_init_open:invalid channel_id " + std::to_string(ch) + ", nai 0"));
        EXPECT_TRUE(logged("open channel_id " + std::to_string(ch) + " failed\n"));
        from_cc('d', std::vector<uint8_t>(48, 0), 0, id);
        EXPECT_EQ(get_context_by_pipe_fd(fd), nullptr);
        ++fd;
    }
}

TEST_F(L4App, CallerGivingUpAfterNetworkClearingReleasesAtOnce)
{
    add_access(0, 0, idle(2));
    client_record(conn_rq("5", 'D'));
    rt.turn();
    std::vector<uint8_t> clear_in(52, 0);
    clear_in[0] = 'h';
    from_cc('c', clear_in, 0, 0);
    ASSERT_NE(contexts, nullptr);
    rt.clear_trace();
    pipe_hangup(contexts->handle, contexts->pipe_fd, POLLHUP, 0);
    EXPECT_EQ(contexts, nullptr);
    rt.turn();
    EXPECT_TRUE(to_cc().empty());   // answered already: nothing more goes to call control
}

// ---------------------------------------------------------------------------
// Client pipes.

TEST_F(L4App, RendezvousChecksThePeer)
{
    struct {
        uid_t uid;
        gid_t gid;
        long group;
        bool kept;
    } cases[] = {{0, 0, -1, true}, {getuid(), 0, -1, true}, {4321, 77, -1, false}, {4321, 77, 77, true}};
    int fd = 50;
    for (auto& c : cases) {
        l4i_reset_fds();
        sys.calls.clear();
        sys.recvfd = {fd, c.uid, c.gid, {}};
        l4_peer_gid = c.group;
        accept_fifo_connection(1, 20, POLLIN, 0);
        EXPECT_EQ(l4i_nfds(), c.kept ? 1 : 0) << c.uid;
        EXPECT_EQ(called("close " + std::to_string(fd)), !c.kept) << c.uid;
        fd++;
    }
}

struct record_case {
    const char* name;
    std::vector<uint8_t> rec;
    bool hung_up;
    const char* line;
};

class ClientRecord : public L4App, public ::testing::WithParamInterface<record_case> {};

TEST_P(ClientRecord, Handling)
{
    const record_case& c = GetParam();
    debug = 0;
    client_record(c.rec);
    EXPECT_EQ(called("close 30"), c.hung_up);
    EXPECT_EQ(l4i_nfds(), c.hung_up ? 0 : 1);
    EXPECT_TRUE(logged(c.line)) << logs.text();
    EXPECT_TRUE(to_cc().empty());
}

INSTANTIATE_TEST_SUITE_P(
    L4App, ClientRecord,
    ::testing::Values(
        record_case{"restart_refused", {0, 0, 0x04, 0x0B}, true, "restart request refused"},
        record_case{"debug", {0, 0, 0x04, 0x0C, 0, 0, 0, 9}, false, "get_fifo_msg: debug set to 9\n"},
        record_case{"ignored_1031", {0, 0, 0x04, 0x07}, false, ""},
        record_case{"unknown_1034", {0, 0, 0x04, 0x0A}, true, "get_fifo_msg: unrecognized L4_FIFO message\n"},
        record_case{"empty", {}, true, "get_fifo_msg: invalid message format, hanging up\n"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(L4App, ClientHangUpBeforeItsRequestIsRead)
{
    int h = l4i_add_to_fds(30, POLLIN | POLLHUP, get_fifo_msg, 0);
    sys.get.push_back(conn_rq("1", 'K'));
    get_fifo_msg(h, 30, POLLIN | POLLHUP, 0);
    EXPECT_EQ(sys.get.size(), 1u);   // not read
    EXPECT_TRUE(called("close 30"));
    EXPECT_EQ(l4i_nfds(), 0);
}

// ---------------------------------------------------------------------------
// Facilities, entity checks, tables.

TEST_F(L4App, FacilityRequests)
{
    add_access(0, 0, idle(2));
    l4_fac_rq r = {0, 201, 2, 3, 0, 4, 0, 0};
    uint8_t rec[12];
    l4_put_fac_rq(r, rec);
    EXPECT_EQ(send_l4_fac_rq(rec, nullptr), 3);
    r.button = 5;
    l4_put_fac_rq(r, rec);
    EXPECT_EQ(send_l4_fac_rq(rec, nullptr), 2);
    l4_context* cp = allocate_context();
    cp->nai = 0;
    cp->conn_id = 9;
    cp->state = L4_ST_CONNECTED;
    r = {0, 26, 0, 0, 5, 0, 0, 9};
    l4_put_fac_rq(r, rec);
    EXPECT_EQ(send_l4_fac_rq(rec, cp), 2);
    EXPECT_EQ(cp->state, L4_ST_FAC_26);
    r.facility_code = 27;
    l4_put_fac_rq(r, rec);
    EXPECT_EQ(send_l4_fac_rq(rec, cp), 2);
    EXPECT_EQ(cp->state, L4_ST_FAC_26);
    rt.turn();
    auto cc = to_cc();
    ASSERT_EQ(cc.size(), 3u);
    EXPECT_EQ(cc[0].sapi, 'A');
    EXPECT_EQ(cc[0].conn_id, 127);
    EXPECT_EQ(cc[0].data.size(), 104u);
    EXPECT_EQ(cc[0].data[98], 5);
    EXPECT_EQ(cc[1].sapi, 'a');
    EXPECT_EQ(cc[1].conn_id, 9);
    EXPECT_EQ(cc[2].sapi, 0xFF);   // unknown code: call control drops it
}

// Buttons 1 to 254 are asked for; 0 and 255 are refused.
TEST_F(L4App, FacilityButtonRange)
{
    add_access(0, 0, idle(2));
    struct c { uint8_t button; uint8_t result; };
    for (const c& k : {c{0, 3}, c{1, 2}, c{254, 2}, c{255, 3}}) {
        l4_fac_rq r = {0, 201, 2, 3, 0, 4, 0, 0};
        r.button = k.button;
        uint8_t rec[12];
        l4_put_fac_rq(r, rec);
        EXPECT_EQ(send_l4_fac_rq(rec, nullptr), k.result) << int(k.button);
    }
    rt.turn();
    EXPECT_EQ(to_cc().size(), 2u);
}

TEST_F(L4App, FacilityConfirmationGivesTheBChannelUp)
{
    add_access(0, 0, idle(2));
    l4_context* cp = allocate_context();
    cp->nai = 0;
    cp->conn_id = 9;
    cp->state = L4_ST_SUPP_PENDING;
    cp->bchannel_fd = 61;
    std::vector<uint8_t> co(104, 0);
    co[2] = 25;
    co[3] = 255;
    co[102] = 2;
    from_cc('p', co, 0, 9);
    EXPECT_EQ(cp->state, L4_ST_SUPP_NO_B);
    EXPECT_EQ(cp->bchannel_fd, -1);
    EXPECT_TRUE(called("close 61"));
    ASSERT_EQ(sys.put.size(), 1u);
    l4_fac_co fc = {};
    l4_get_fac_co(sys.put[0].second.data(), 16, &fc);
    EXPECT_EQ(fc.facility_code, 25);
    EXPECT_EQ(fc.cause, 255);
    EXPECT_EQ(fc.b_channel, 2);
    co[2] = 26;
    from_cc('p', co, 0, 9);
    EXPECT_EQ(cp->state, L4_ST_CONNECTED);
    EXPECT_EQ(cp->bchannel_fd, -1);
}

TEST_F(L4App, CongestionNoticesAreDropped)
{
    stack_test::send('z', 'A', 'A', {}, 255, 255, 255);
    stack_test::send('z', 'A', 'B', {}, 255, 255, 255);
    rt.turn();
    EXPECT_TRUE(to_cc().empty());
}

struct bopen_case {
    uint8_t equipment, service;
    int channel;
    const char* mgt;
    const char* dev;
    uint32_t code, mode, rate, encoding;
    int kbit;
};

class BOpen : public L4App, public ::testing::WithParamInterface<bopen_case> {};

TEST_P(BOpen, FormatAndDevice)
{
    const bopen_case& c = GetParam();
    add_access(0, 1, idle(1));
    g_ph[1].equipment_type = c.equipment;
    l4_context* cp = allocate_context();
    cp->nai = 0;
    cp->service = c.service;
    EXPECT_EQ(l4_b_init_open(cp, c.channel), 2);
    g_ph[1].equipment_type = 1;
    EXPECT_EQ(cp->ph_nai, 1);
    EXPECT_TRUE(called(std::string("open ") + c.mgt + " " + std::to_string(O_RDWR)));
    EXPECT_TRUE(called(std::string("open ") + c.dev + " " + std::to_string(O_RDWR)));
    EXPECT_EQ(sys.format.channel, c.code);
    EXPECT_EQ(sys.format.mode, c.mode);
    EXPECT_EQ(sys.format.sample_rate, c.rate);
    EXPECT_EQ(sys.format.encoding, c.encoding);
    EXPECT_EQ(sys.format.channels, 1u);
    EXPECT_EQ(sys.format.precision, 8u);
    EXPECT_EQ(cp->rate, c.kbit);
    EXPECT_GE(cp->bchannel_fd, 0);
}

INSTANTIATE_TEST_SUITE_P(
    L4App, BOpen,
    ::testing::Values(
        bopen_case{1, 'K', 1, "/dev/isdn/1/te/mgt", "/dev/isdn/1/te/b1", 19, 1, 7000, 0, 56},
        bopen_case{1, 'D', 2, "/dev/isdn/1/te/mgt", "/dev/isdn/1/te/b2", 20, 1, 8000, 0, 64},
        bopen_case{3, 'D', 1, "/dev/isdn/1/nt/mgt", "/dev/isdn/1/nt/b1", 35, 1, 8000, 0, 64},
        bopen_case{3, 'V', 2, "/dev/isdn/1/nt/mgt", "/dev/isdn/1/nt/b2", 36, 2, 8000, 1, 0}));

TEST_F(L4App, BOpenUnsupportedServiceClosesManagement)
{
    add_access(0, 0, idle(1));
    l4_context* cp = allocate_context();
    cp->nai = 0;
    cp->service = 'X';
    EXPECT_EQ(l4_b_init_open(cp, 1), 3);
    EXPECT_EQ(sys.calls, (std::vector<std::string>{"open /dev/isdn/0/te/mgt " + std::to_string(O_RDWR),
                                                   "close 40"}));
    EXPECT_TRUE(logged("l4_b_init_open:service 88 is not supported yet"));
}

// Random primitives from call control and random client records, in a
// fixed pseudo-random order: the module never crashes, keeps its context
// list sound, and gives every message back.
TEST_F(L4App, RandomTrafficKeepsTheModuleSound)
{
    debug = 0;
    add_access(0, 0, idle(4));
    add_access(1, 1, idle(4));
    uint32_t seed = 12345;
    auto rnd = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    static const char codes[] = "abcdefgnptv?xA";
    static const uint8_t ids[] = {0, 1, 2, 31, 127, 254, 255};
    static const uint8_t services[] = {'K', 'D', 'V', 'X', '0', 'Q', 0xFF};
    for (int step = 0; step < 4000; step++) {
        switch (rnd(4)) {
        case 0: {
            std::vector<uint8_t> rec(rnd(81));
            for (auto& b : rec)
                b = uint8_t(rnd(256));
            if (rec.size() >= 4) {
                rec[0] = rec[1] = 0;
                rec[2] = 0x04;
                rec[3] = uint8_t(rnd(16));
                if (rec.size() > 58)
                    rec[58] = services[rnd(sizeof services)];
            }
            client_record(rec, 30 + int(rnd(16)));
            break;
        }
        case 1: {
            std::vector<uint8_t> d(rnd(240));
            for (auto& b : d)
                b = uint8_t(rnd(256));
            uint8_t code = uint8_t(codes[rnd(sizeof codes - 1)]);
            if (!d.empty())
                d[0] = services[rnd(sizeof services)];
            if (d.size() > 4 && code == 'b')
                d[4] = uint8_t(1 + rnd(2));   // call control names B1 or B2
            stack_test::send('C', 'A', code, d, uint8_t(rnd(3)), 'a', ids[rnd(sizeof ids)], true);
            break;
        }
        case 2: {
            int n = 0;
            for (l4_context* cp = contexts; cp; cp = cp->next)
                n++;
            if (n == 0)
                break;
            l4_context* cp = contexts;
            for (int i = int(rnd(uint32_t(n))); i > 0; i--)
                cp = cp->next;
            if (cp->pipe_fd >= 0)
                pipe_hangup(cp->handle, cp->pipe_fd, POLLHUP, 0);
            break;
        }
        default:
            sys.recvfd = {60 + int(rnd(10)), uid_t(rnd(2) ? 0 : 999), 0, {}};
            accept_fifo_connection(1, 20, POLLIN, 0);
            break;
        }
        rt.turn();
        int n = 0;
        for (l4_context* cp = contexts; cp; cp = cp->next) {
            ASSERT_LT(++n, 1000) << "context list does not end";
            ASSERT_TRUE(cp->state == 0 || (cp->state >= 1 && cp->state <= 4) ||
                        (cp->state >= 6 && cp->state <= 10))
                << cp->state;
        }
        // A call control answering nothing leaves calls waiting; keep the
        // list bounded as a real one would by clearing.
        if (n > 40)
            while (contexts)
                release_context(contexts);
    }
}

TEST(L4AppTables, AcuNames)
{
    EXPECT_STREQ(acu_prim('A'), "ACU_CONN_RQ");
    EXPECT_STREQ(acu_prim('?'), "ACU_ERR_IN");
    EXPECT_STREQ(acu_prim('t'), "ACU_SETUP_REPORT_IN");
    EXPECT_STREQ(acu_prim('x'), "NONAME");
    EXPECT_STREQ(acu_prim(0), "NONAME");
}

TEST(L4AppTables, ClearTexts)
{
    stack_test::log_capture logs;
    char text[256];
    uint8_t code[1] = {'S'};
    format_clear_ret_code(code, text);
    EXPECT_STREQ(text, "Bad Service-id in ACU_CONN_RQ/RS ");
    code[0] = 'z';
    format_clear_ret_code(code, text);
    EXPECT_STREQ(text, "unknown code 122");
}

TEST(L4AppDeath, MessageFromAnotherEntityIsFatal)
{
    EXPECT_EXIT(
        {
            stack_test::runtime rt({{'C'}, {'A', [](message* m) { l4m_mesg(m); }}});
            log_file = stderr;
            message* m = alloc_msg();
            m->from = 'S';
            m->to = 'A';
            m->code = 'x';
            l4m_mesg(m);
        },
        ::testing::ExitedWithCode(1), "l4: received message from unknown entity: S");
}

}  // namespace
