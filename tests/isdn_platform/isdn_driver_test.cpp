// The ISDN driver inside the STREAMS engine, with a scripted network on the
// other end of its line socket: nodes, every ioctl, control primitives,
// D-channel frames, B-channel modes, loopback, line loss and reconnection.
#include <gtest/gtest.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <sys/kstat.h>
#include <sys/sh_kernel.h>

#include "engine.h"
#include "hdlcfcs.h"
#include "isdn.h"
#include "isdnio.h"
#include "isdnline.h"
#include "options.h"

// The front-end's option table is not linked into this test.
extern "C" __attribute__((weak)) int sh_register_option(const struct sh_option *)
{
    return 0;
}

namespace {

int64_t now_ms()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

struct Pkt {
    uint8_t type = 0, chan = 0;
    std::vector<uint8_t> data;
};

// The network end of the line: a listening socket the driver connects to.
struct FakeNet {
    std::string path;
    int lfd = -1;
    std::vector<int> conns;  // accepted, in order: conns[k] is the driver's k-th connection

    void listen_at(const std::string &p)
    {
        path = p;
        lfd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        ASSERT_GE(lfd, 0);
        struct sockaddr_un sa;
        memset(&sa, 0, sizeof sa);
        sa.sun_family = AF_UNIX;
        snprintf(sa.sun_path, sizeof sa.sun_path, "%s", path.c_str());
        unlink(path.c_str());
        ASSERT_EQ(bind(lfd, reinterpret_cast<struct sockaddr *>(&sa), sizeof sa), 0);
        ASSERT_EQ(listen(lfd, 8), 0);
    }
    void send(int fd, uint8_t type, uint8_t chan, const std::vector<uint8_t> &d)
    {
        uint8_t buf[ISDNL_MAX_PACKET];
        size_t n = isdnl_encode(buf, sizeof buf, type, chan, d.data(), d.size());
        ASSERT_GT(n, 0u);
        ASSERT_EQ(::send(fd, buf, n, MSG_NOSIGNAL), static_cast<ssize_t>(n));
    }
};

FakeNet g_net;

// Runs the engine and the driver's watched descriptors for up to ms, or
// until done() holds.
template <class F> bool pump_until(int ms, F done)
{
    const int64_t end = now_ms() + ms;
    for (;;) {
        sh::engine_run();
        if (done())
            return true;
        int64_t left = end - now_ms();
        if (left <= 0)
            return false;
        const sh::WatchedFd *w = nullptr;
        size_t n = sh::engine_watched_fds(&w);
        std::vector<struct pollfd> p;
        for (size_t i = 0; i < n; ++i)
            p.push_back({w[i].fd, static_cast<short>(w[i].events), 0});
        p.push_back({g_net.lfd, POLLIN, 0});
        int t = sh::engine_next_timeout_ms();
        int wait = static_cast<int>(left < 20 ? left : 20);
        if (t >= 0 && t < wait)
            wait = t;
        poll(p.data(), p.size(), wait);
        for (size_t i = 0; i + 1 < p.size(); ++i)
            if (p[i].revents)
                sh::engine_fd_event(p[i].fd, p[i].revents);
        if (p.back().revents) {
            int fd = accept4(g_net.lfd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd >= 0)
                g_net.conns.push_back(fd);
        }
    }
}

void pump(int ms)
{
    pump_until(ms, [] { return false; });
}

bool recv_pkt(int fd, Pkt &out, int ms = 2000)
{
    uint8_t buf[ISDNL_MAX_PACKET];
    bool got = false;
    pump_until(ms, [&] {
        ssize_t n = recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n <= 0)
            return false;
        isdnl_msg m;
        if (isdnl_decode(buf, static_cast<size_t>(n), &m) != 0)
            return false;
        out.type = m.type;
        out.chan = m.chan;
        out.data.assign(m.data, m.data + m.len);
        got = true;
        return true;
    });
    return got;
}

bool no_pkt(int fd, int ms = 200)
{
    Pkt p;
    return !recv_pkt(fd, p, ms);
}

struct Ioc {
    bool done = false;
    int error = 0, rval = 0;
    std::vector<uint8_t> data;
};

void on_readable(void *) {}
void on_writable(void *) {}
// Opens of one minor share one head (and its first opener's context), so
// ioctl completions are collected in one place.
Ioc g_ioc;

void on_ioctl(void *, uint32_t, int error, int rval, const void *data, size_t len)
{
    Ioc *r = &g_ioc;
    r->done = true;
    r->error = error;
    r->rval = rval;
    r->data.assign(static_cast<const uint8_t *>(data), static_cast<const uint8_t *>(data) + len);
}
void on_hangup(void *) {}
const sh::HeadOps kOps = {on_readable, on_writable, on_ioctl, on_hangup};

struct Dev {
    sh::Head *h = nullptr;
};

sh::Cred root_cred()
{
    return sh::Cred{0, 0, getpid(), 0, 0};
}

void open_dev(Dev &d, const std::string &path)
{
    ASSERT_EQ(sh::head_open(path.c_str(), O_RDWR, root_cred(), &kOps, nullptr, &d.h), 0) << path;
}

// A transparent ioctl on dev: {errno, reply words}.
Ioc ioctl_words(Dev &d, uint32_t code, std::vector<uint32_t> words)
{
    g_ioc = Ioc{};
    sh::IocReq r{};
    r.tag = 1;
    r.cmd = static_cast<int>(code);
    r.timeout_ms = 2000;
    r.data = words.data();
    r.len = words.size() * 4;
    r.cred = root_cred();
    sh::head_ioctl(d.h, r);
    pump_until(3000, [&] { return g_ioc.done; });
    EXPECT_TRUE(g_ioc.done) << std::hex << code;
    return g_ioc;
}

std::vector<uint32_t> words_of(const Ioc &r)
{
    std::vector<uint32_t> w(r.data.size() / 4);
    memcpy(w.data(), r.data.data(), w.size() * 4);
    return w;
}

void put_data(Dev &d, const std::vector<uint8_t> &bytes, unsigned char type = M_DATA)
{
    mblk_t *mp = allocb(bytes.size() ? bytes.size() : 1, BPRI_MED);
    ASSERT_NE(mp, nullptr);
    DB_TYPE(mp) = type;
    memcpy(mp->b_wptr, bytes.data(), bytes.size());
    mp->b_wptr += bytes.size();
    ASSERT_EQ(sh::head_put(d.h, mp), 0);
    sh::engine_run();
}

// Next message at the head: {type, bytes of all blocks}; type -1 if none.
std::pair<int, std::vector<uint8_t>> get_msg(Dev &d, int ms = 2000)
{
    mblk_t *mp = nullptr;
    pump_until(ms, [&] { return (mp = sh::head_getq(d.h)) != nullptr; });
    if (!mp)
        return {-1, {}};
    int type = DB_TYPE(mp);
    std::vector<uint8_t> v;
    for (mblk_t *b = mp; b; b = b->b_cont)
        v.insert(v.end(), b->b_rptr, b->b_wptr);
    freemsg(mp);
    return {type, v};
}

std::vector<uint8_t> primitive(uint32_t p)
{
    uint32_t w[3] = {ISDN_PROTO_MAGIC, ISDN_TYPE_TE, p};
    std::vector<uint8_t> v(12);
    memcpy(v.data(), w, 12);
    return v;
}

// An HDLC frame as it crosses the line: followed by its FCS.
std::vector<uint8_t> fcs(std::vector<uint8_t> f)
{
    const size_t n = f.size();
    f.resize(n + HDLC_FCS_LEN);
    hdlc_fcs_put(f.data(), n);
    return f;
}

// One counter of interface 0's kstat ("isdn", instance 0).
uint32_t kstat_of(const char *name)
{
    kstat_t *ks = sh_kstat_lookup("isdn", 0, nullptr);
    if (!ks || sh_kstat_read(ks) != 0)
        return ~0u;
    auto *kn = static_cast<kstat_named_t *>(ks->ks_data);
    for (uint_t i = 0; i < ks->ks_ndata; ++i)
        if (strcmp(kn[i].name, name) == 0)
            return kn[i].value.ui32;
    return ~0u;
}

// "bpass": a module that passes everything on, standing in for the PPP
// module pushed on a B channel.
int bpass_open(queue_t *q, dev_t *, int, int sflag, cred_t *)
{
    if (sflag != MODOPEN)
        return EINVAL;
    qprocson(q);
    return 0;
}
int bpass_close(queue_t *q, int, cred_t *)
{
    qprocsoff(q);
    return 0;
}
int bpass_put(queue_t *q, mblk_t *mp)
{
    putnext(q, mp);
    return 0;
}
struct module_info bpass_minfo = {0x7b01, "bpass", 0, INFPSZ, 8192, 1024};
struct qinit bpass_rinit = {bpass_put, nullptr, bpass_open, bpass_close, nullptr, &bpass_minfo, nullptr};
struct qinit bpass_winit = {bpass_put, nullptr, nullptr, nullptr, nullptr, &bpass_minfo, nullptr};
struct streamtab bpass_info = {&bpass_rinit, &bpass_winit, nullptr, nullptr};

int push_module(Dev &d, const char *name)
{
    g_ioc = Ioc{};
    sh::IocReq r{};
    r.tag = 1;
    r.cmd = I_PUSH;
    r.name = name;
    r.timeout_ms = 2000;
    r.cred = root_cred();
    sh::head_ioctl(d.h, r);
    pump_until(3000, [&] { return g_ioc.done; });
    return g_ioc.done ? g_ioc.error : ETIME;
}

// The management stream and B channel 1 of the TE interface, in HDLC mode.
void open_hdlc_b1(Dev &mgt, Dev &b1)
{
    open_dev(mgt, "/dev/isdn/0/te/mgt");
    ASSERT_EQ(ioctl_words(mgt, ISDN_SET_FORMAT, {19, 1, 8000, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0}).error, 0);
    open_dev(b1, "/dev/isdn/0/te/b1");
}

int g_te_line = -1;                    // the TE interface's connection, once found
int g_nt_line = -1;                    // the NT interface's, never welcomed until a test does
bool g_te_flowctl = false;             // it announced B-channel flow control
int g_hello_side[2] = {-1, -1};  // side byte of the HELLO of T0, T1

class IsdnDriver : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        char tmpl[] = "/tmp/isdndrvXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        g_net.listen_at(dir_ + "/line.sock");
        ASSERT_EQ(sh::engine_init((dir_ + "/console.log").c_str()), 0);
        ASSERT_EQ(isdn_configure("te,nt", g_net.path.c_str(), "T"), 0);
        ASSERT_EQ(isdn_attach(), 0);
        ASSERT_EQ(sh_register_module("bpass", &bpass_info, D_MP), 0);
        ASSERT_TRUE(pump_until(3000, [] { return g_net.conns.size() >= 2; }));
    }
    static void TearDownTestSuite()
    {
        // The driver ends with the engine, so the suite can run again in
        // this process (--gtest_repeat): a fresh engine, a fresh network.
        sh::engine_shutdown();
        EXPECT_EQ(sh::engine_mblks_alive(), 0);
        for (int fd : g_net.conns)
            close(fd);
        g_net.conns.clear();
        if (g_net.lfd >= 0)
            close(g_net.lfd);
        g_net.lfd = -1;
        g_te_line = -1;
        g_nt_line = -1;
        g_te_flowctl = false;
        g_hello_side[0] = g_hello_side[1] = -1;
        unlink(g_net.path.c_str());
        unlink((dir_ + "/console.log").c_str());
        rmdir(dir_.c_str());
    }
    static std::string dir_;
};
std::string IsdnDriver::dir_;

// The connection of the TE interface (port T0), after HELLO and WELCOME.
int te_line()
{
    int &fd = g_te_line;
    if (fd >= 0)
        return fd;
    for (int c : g_net.conns) {
        Pkt p;
        if (!recv_pkt(c, p, 500) || p.type != ISDNL_HELLO)
            continue;
        std::string name(p.data.begin(), p.data.end());
        if (name == "T0" || name == "T1")
            g_hello_side[name[1] - '0'] = p.chan;
        if (name == "T1")
            g_nt_line = c;
        if (name == "T0") {
            fd = c;
            g_net.send(fd, ISDNL_WELCOME, 0, {'e', 'u'});
            Pkt f;
            g_te_flowctl = recv_pkt(fd, f, 1000) && f.type == ISDNL_B_FLOWCTL && f.chan == 0;
            pump(50);
        }
    }
    return fd;
}

TEST_F(IsdnDriver, NodesPerInterfaceWithoutGaps)
{
    const sh::Node *nodes = nullptr;
    size_t n = sh::engine_nodes(&nodes);
    std::vector<std::string> paths;
    for (size_t i = 0; i < n; ++i)
        if (!nodes[i].is_dir_marker && strcmp(nodes[i].driver, "isdn") == 0)
            paths.push_back(nodes[i].path);
    std::vector<std::string> want = {"/dev/isdn/0/te/mgt", "/dev/isdn/0/te/d", "/dev/isdn/0/te/b1",
                                     "/dev/isdn/0/te/b2",  "/dev/isdn/1/nt/mgt", "/dev/isdn/1/nt/d",
                                     "/dev/isdn/1/nt/b1",  "/dev/isdn/1/nt/b2"};
    EXPECT_EQ(paths, want);
    EXPECT_EQ(isdn_interfaces(), 2);
}

TEST_F(IsdnDriver, PortsIntroduceThemselvesWithTheirSide)
{
    ASSERT_GE(te_line(), 0);
    EXPECT_EQ(g_hello_side[0], ISDNL_SIDE_TE);
    EXPECT_EQ(g_hello_side[1], ISDNL_SIDE_NT);
}

TEST_F(IsdnDriver, IoctlsWithTheirCodesSizesAndDirections)
{
    Dev mgt, mgt2;
    open_dev(mgt, "/dev/isdn/0/te/mgt");
    open_dev(mgt2, "/dev/isdn/0/te/mgt");  // several opens at once

    std::vector<uint32_t> fmt(13, 0);
    fmt[0] = 1;
    Ioc r = ioctl_words(mgt, ISDN_GET_FORMAT, fmt);
    ASSERT_EQ(r.error, 0);
    auto w = words_of(r);
    ASSERT_EQ(w.size(), 13u);
    EXPECT_EQ(w[1], static_cast<uint32_t>(ISDN_MODE_HDLC));
    EXPECT_EQ(w[3], 1u);
    EXPECT_EQ(w[4], 8u);

    struct Case { uint32_t code; std::vector<uint32_t> in; int err; } cases[] = {
        {ISDN_PARAM_SET, {ISDN_PARAM_ASMB, 1, 0}, 0},
        {ISDN_PARAM_SET, {ISDN_PARAM_TE_T103, 6000, 0}, 0},
        {ISDN_PARAM_SET, {ISDN_PARAM_TE_T104, 500, 0}, 0},
        {ISDN_PARAM_SET, {ISDN_PARAM_MAINT_ECHO, 1, 0}, 0},
        {ISDN_PARAM_SET, {DBRI_PARAM_NBF, 2, 0}, 0},
        {ISDN_PARAM_SET, {77, 1, 0}, EINVAL},                 // unknown parameter
        {ISDN_PARAM_SET, {ISDN_PARAM_ASMB, 1}, EINVAL},       // 8 bytes, not 12
        {ISDN_SET_FORMAT, {19, 2, 8000, 1, 8, 1, 0, 0, 0, 0, 0, 0, 0}, 0},
        {ISDN_SET_FORMAT, {20, 1, 8000, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {ISDN_SET_FORMAT, {35, 1, 8000, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0}, EINVAL},  // NT code on TE
        {ISDN_SET_FORMAT, {19, 7, 8000, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0}, EINVAL},  // no mode 7
        {ISDN_GET_FORMAT, {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, EINVAL},      // no channel 5
        {ISDN_SET_LOOPBACK, {1, 4}, EINVAL},                                      // no B3
        {ISDN_RESET_LOOPBACK, {1, 3}, 0},
        {0x80084110u, {ISDN_PARAM_ASMB, 1}, EINVAL},  // number 0x10, another size
        {0xC0344199u, std::vector<uint32_t>(13, 0), EINVAL},
        {0x20004112u, {}, EINVAL},
    };
    for (const auto &c : cases) {
        Ioc res = ioctl_words(mgt, c.code, c.in);
        EXPECT_EQ(res.error, c.err) << std::hex << c.code << " word0 " << std::dec
                                    << (c.in.empty() ? 0 : c.in[0]);
    }

    // Parameters are kept, visible through the test ioctl on another open.
    struct Kept { uint32_t tag, value; } kept[] = {
        {ISDN_PARAM_ASMB, 1}, {ISDN_PARAM_TE_T103, 6000}, {ISDN_PARAM_TE_T104, 500},
        {ISDN_PARAM_MAINT_ECHO, 1}, {DBRI_PARAM_NBF, 2}};
    for (const auto &k : kept) {
        Ioc res = ioctl_words(mgt2, ISDN_TEST_GET_PARAM, {k.tag, 0, 0});
        ASSERT_EQ(res.error, 0);
        auto v = words_of(res);
        EXPECT_EQ(v[1], k.value) << k.tag;
        EXPECT_EQ(v[2], 1u) << k.tag;
    }
    Ioc unset = ioctl_words(mgt2, ISDN_TEST_GET_PARAM, {ISDN_PARAM_NT_T101, 0, 0});
    EXPECT_EQ(words_of(unset)[2], 0u);

    // The format set decides what GET_FORMAT reports for the B channel.
    std::vector<uint32_t> q(13, 0);
    q[0] = 19;
    auto b1 = words_of(ioctl_words(mgt, ISDN_GET_FORMAT, q));
    EXPECT_EQ(b1[1], static_cast<uint32_t>(ISDN_MODE_TRANSPARENT));
    EXPECT_EQ(b1[5], static_cast<uint32_t>(ISDN_ENCODING_ULAW));

    Ioc st = ioctl_words(mgt, ISDN_TEST_GET_STATE, std::vector<uint32_t>(16, 0));
    ASSERT_EQ(st.error, 0);
    auto s = words_of(st);
    ASSERT_EQ(s.size(), 16u);
    EXPECT_EQ(s[0], 0u);  // interface
    EXPECT_EQ(s[5], static_cast<uint32_t>(ISDN_MODE_TRANSPARENT));
    EXPECT_EQ(s[6], static_cast<uint32_t>(ISDN_MODE_HDLC));
    EXPECT_EQ(s[9], 2u);  // two opens of mgt
    EXPECT_EQ(s[11], 5u);
    sh::head_close(mgt2.h);
    sh::head_close(mgt.h);
}

TEST_F(IsdnDriver, ActivationFramesAndPrimitives)
{
    int line = te_line();
    ASSERT_GE(line, 0);
    Dev mgt, d;
    open_dev(mgt, "/dev/isdn/0/te/mgt");
    open_dev(d, "/dev/isdn/0/te/d");

    ASSERT_EQ(ioctl_words(mgt, ISDN_PH_ACTIVATE_REQ, {}).error, 0);
    Pkt p;
    ASSERT_TRUE(recv_pkt(line, p));
    EXPECT_EQ(p.type, ISDNL_ACT_REQ);
    g_net.send(line, ISDNL_ACT_IND, 0, {});
    auto ai = get_msg(d);
    EXPECT_EQ(ai.first, M_PROTO);
    EXPECT_EQ(ai.second, primitive(ISDN_PH_AI));
    auto mai = get_msg(mgt);
    EXPECT_EQ(mai.first, M_PROTO);
    EXPECT_EQ(mai.second, primitive(ISDN_MPH_AI));

    // One message per frame, both ways.
    const std::vector<uint8_t> sabme = {0x00, 0x81, 0x7f};
    put_data(d, sabme);
    ASSERT_TRUE(recv_pkt(line, p));
    EXPECT_EQ(p.type, ISDNL_D_FRAME);
    EXPECT_EQ(p.data, sabme);
    const std::vector<uint8_t> ua = {0x00, 0x81, 0x73};
    const std::vector<uint8_t> iframe = {0x02, 0x81, 0x00, 0x00, 0x08, 0x01, 0x01, 0x05};
    g_net.send(line, ISDNL_D_FRAME, 0, ua);
    g_net.send(line, ISDNL_D_FRAME, 0, iframe);
    auto f1 = get_msg(d);
    auto f2 = get_msg(d);
    EXPECT_EQ(f1.first, M_DATA);
    EXPECT_EQ(f1.second, ua);
    EXPECT_EQ(f2.second, iframe);

    // A malformed packet from the network is ignored; the line goes on.
    uint8_t junk[] = {ISDNL_D_FRAME, 0, 0, 40, 1};
    ::send(line, junk, sizeof junk, MSG_NOSIGNAL);
    g_net.send(line, ISDNL_D_FRAME, 0, ua);
    EXPECT_EQ(get_msg(d).second, ua);

    // Control messages a test asks for, as they stand (a primitive the stack
    // does not know, a wrong magic), on the device asked for.
    auto prim_pkt = [](uint32_t magic, uint32_t type, uint32_t prim) {
        std::vector<uint8_t> v;
        for (uint32_t x : {magic, type, prim})
            for (int s = 24; s >= 0; s -= 8)
                v.push_back(static_cast<uint8_t>(x >> s));
        return v;
    };
    g_net.send(line, ISDNL_PRIMITIVE, 1, prim_pkt(ISDN_PROTO_MAGIC, ISDN_TYPE_TE, 4));
    EXPECT_EQ(get_msg(mgt).second, primitive(4));
    g_net.send(line, ISDNL_PRIMITIVE, 0, prim_pkt(0x12345678, ISDN_TYPE_TE, ISDN_MPH_EI1));
    auto odd = get_msg(d);
    EXPECT_EQ(odd.first, M_PROTO);
    uint32_t w0;
    memcpy(&w0, odd.second.data(), 4);
    EXPECT_EQ(w0, 0x12345678u);

    // The network deactivates.
    g_net.send(line, ISDNL_DEACT_IND, 0, {});
    EXPECT_EQ(get_msg(d).second, primitive(ISDN_PH_DI));
    EXPECT_EQ(get_msg(mgt).second, primitive(ISDN_MPH_DI));
    // ... and activates again on its own.
    g_net.send(line, ISDNL_ACT_IND, 0, {});
    EXPECT_EQ(get_msg(d).second, primitive(ISDN_PH_AI));
    EXPECT_EQ(get_msg(mgt).second, primitive(ISDN_MPH_AI));
    sh::head_close(d.h);
    sh::head_close(mgt.h);
}

// The management device, B1 in HDLC mode and B2 transparent, all open.
void open_hdlc_and_transparent(Dev &mgt, Dev &b1, Dev &b2)
{
    open_dev(mgt, "/dev/isdn/0/te/mgt");
    ASSERT_EQ(ioctl_words(mgt, ISDN_SET_FORMAT, {19, 1, 8000, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0}).error, 0);
    ASSERT_EQ(ioctl_words(mgt, ISDN_SET_FORMAT, {20, 2, 8000, 1, 8, 1, 0, 0, 0, 0, 0, 0, 0}).error, 0);
    open_dev(b1, "/dev/isdn/0/te/b1");
    open_dev(b2, "/dev/isdn/0/te/b2");
}

TEST_F(IsdnDriver, BChannelModesAndLoopback)
{
    int line = te_line();
    ASSERT_GE(line, 0);
    Dev mgt, b1, b2;
    open_hdlc_and_transparent(mgt, b1, b2);

    // HDLC: one packet per frame, with its FCS.
    put_data(b1, {1, 2, 3});
    put_data(b1, {4});
    Pkt p;
    ASSERT_TRUE(recv_pkt(line, p));
    EXPECT_EQ(p.type, ISDNL_B_DATA);
    EXPECT_EQ(p.chan, 1);
    EXPECT_EQ(p.data, fcs({1, 2, 3}));
    ASSERT_TRUE(recv_pkt(line, p));
    EXPECT_EQ(p.data, fcs({4}));

    // Transparent: a byte stream; a long write is carried whole, in pieces.
    std::vector<uint8_t> big(ISDNL_MAX_PAYLOAD + 1000);
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<uint8_t>(i * 13);
    put_data(b2, big);
    std::vector<uint8_t> got;
    while (got.size() < big.size() && recv_pkt(line, p)) {
        EXPECT_EQ(p.chan, 2);
        got.insert(got.end(), p.data.begin(), p.data.end());
    }
    EXPECT_EQ(got, big);

    // From the network, per channel (the transparent one carries no FCS).
    g_net.send(line, ISDNL_B_DATA, 1, fcs({9, 8, 7}));
    g_net.send(line, ISDNL_B_DATA, 2, {6});
    EXPECT_EQ(get_msg(b1).second, (std::vector<uint8_t>{9, 8, 7}));
    EXPECT_EQ(get_msg(b2).second, (std::vector<uint8_t>{6}));

    // Loopback of both channels: data come back up and do not leave.
    ASSERT_EQ(ioctl_words(mgt, ISDN_SET_LOOPBACK, {1, 3}).error, 0);
    put_data(b1, {0x55, 0xaa});
    EXPECT_EQ(get_msg(b1).second, (std::vector<uint8_t>{0x55, 0xaa}));
    EXPECT_TRUE(no_pkt(line));
    ASSERT_EQ(ioctl_words(mgt, ISDN_RESET_LOOPBACK, {1, 3}).error, 0);
    put_data(b1, {0x11});
    ASSERT_TRUE(recv_pkt(line, p));
    EXPECT_EQ(p.data, fcs({0x11}));
    EXPECT_EQ(get_msg(b1, 100).first, -1);

    // The network's end of the call goes away: the B channel stays open.
    g_net.send(line, ISDNL_B_DISCONNECT, 1, {});
    pump(50);
    EXPECT_FALSE(sh::head_hungup(b1.h));
    // A hang-up fault hangs the device up.
    g_net.send(line, ISDNL_B_HANGUP, 2, {});
    pump_until(1000, [&] { return sh::head_hungup(b2.h); });
    EXPECT_TRUE(sh::head_hungup(b2.h));
    sh::head_close(b2.h);
    sh::head_close(b1.h);
    sh::head_close(mgt.h);
}

// I_FLUSH on the D channel (the stack flushes its write side on a data-link
// reset): the driver answers an M_FLUSH that reaches it, a read flush empties
// what waits at the head, and the stream carries frames on afterwards.
TEST_F(IsdnDriver, FlushOnTheDChannel)
{
    int line = te_line();
    ASSERT_GE(line, 0);
    Dev d;
    open_dev(d, "/dev/isdn/0/te/d");
    const std::vector<uint8_t> rr = {0x02, 0x81, 0x01, 0x02};
    g_net.send(line, ISDNL_D_FRAME, 0, rr);
    g_net.send(line, ISDNL_D_FRAME, 0, rr);
    pump_until(2000, [&] { return sh::head_nmsgs(d.h) == 2; });
    ASSERT_EQ(sh::head_nmsgs(d.h), 2u);
    for (int flag : {FLUSHW, FLUSHRW}) {
        g_ioc = Ioc{};
        sh::IocReq r{};
        r.tag = 2;
        r.cmd = I_FLUSH;
        r.arg = flag;
        r.cred = root_cred();
        sh::head_ioctl(d.h, r);
        pump_until(2000, [&] { return g_ioc.done; });
        ASSERT_TRUE(g_ioc.done);
        EXPECT_EQ(g_ioc.error, 0);
    }
    pump(50);
    EXPECT_EQ(sh::head_nmsgs(d.h), 0u);
    put_data(d, rr);
    Pkt p;
    ASSERT_TRUE(recv_pkt(line, p));
    EXPECT_EQ(p.data, rr);
    sh::head_close(d.h);
}

// A network that stops reading: the B channel's write side fills and the
// writer is flow controlled; once the network reads again everything
// arrives, in order.
TEST_F(IsdnDriver, FlowControlTowardsTheNetwork)
{
    int line = te_line();
    ASSERT_GE(line, 0);
    Dev mgt, b1;
    open_hdlc_b1(mgt, b1);
    uint32_t sent = 0;
    while (sent < 5000 && sh::head_canput(b1.h, 0)) {
        std::vector<uint8_t> frame(2000, static_cast<uint8_t>(sent));
        memcpy(frame.data(), &sent, 4);
        put_data(b1, frame);
        ++sent;
        pump(0);
    }
    ASSERT_LT(sent, 5000u) << "the writer was never flow controlled";
    uint32_t got = 0;
    bool in_order = true;
    uint8_t buf[ISDNL_MAX_PACKET];
    pump_until(10000, [&] {
        for (;;) {
            ssize_t n = recv(line, buf, sizeof buf, MSG_DONTWAIT);
            if (n <= 0)
                break;
            isdnl_msg m;
            if (isdnl_decode(buf, static_cast<size_t>(n), &m) != 0 || m.type != ISDNL_B_DATA)
                continue;
            uint32_t seq;
            memcpy(&seq, m.data, 4);
            in_order = in_order && seq == got && m.len == 2000 + HDLC_FCS_LEN;
            ++got;
        }
        return got == sent;
    });
    EXPECT_EQ(got, sent);
    EXPECT_TRUE(in_order);
    EXPECT_TRUE(sh::head_canput(b1.h, 0));
    sh::head_close(b1.h);
    sh::head_close(mgt.h);
}

// The network stops one B channel (its line is full): that channel's data
// wait in the driver, in order, while the D channel and the other B channel
// go on; ISDNL_B_GO, or the end of the call, lets them go.
TEST_F(IsdnDriver, StoppedBChannelHoldsUpOnlyItself)
{
    int line = te_line();
    ASSERT_GE(line, 0);
    EXPECT_TRUE(g_te_flowctl) << "no ISDNL_B_FLOWCTL after WELCOME";
    Dev mgt, d, b1, b2;
    open_dev(mgt, "/dev/isdn/0/te/mgt");
    ASSERT_EQ(ioctl_words(mgt, ISDN_SET_FORMAT, {19, 1, 8000, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0}).error, 0);
    ASSERT_EQ(ioctl_words(mgt, ISDN_SET_FORMAT, {20, 2, 8000, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0}).error, 0);
    open_dev(d, "/dev/isdn/0/te/d");
    open_dev(b1, "/dev/isdn/0/te/b1");
    open_dev(b2, "/dev/isdn/0/te/b2");
    Pkt p;
    for (uint8_t ch : {1, 2}) {
        g_net.send(line, ISDNL_B_STOP, ch, {});
        pump(50);
        put_data(ch == 1 ? b1 : b2, {ch, 1});
        put_data(ch == 1 ? b1 : b2, {ch, 2});
        put_data(d, {0x02, 0x01, 0x7f});
        put_data(ch == 1 ? b2 : b1, {7});
        ASSERT_TRUE(recv_pkt(line, p));
        EXPECT_EQ(p.type, ISDNL_D_FRAME) << "channel " << int(ch);
        ASSERT_TRUE(recv_pkt(line, p));
        EXPECT_EQ(p.type, ISDNL_B_DATA);
        EXPECT_EQ(p.chan, 3 - ch) << "the other channel goes on";
        EXPECT_TRUE(no_pkt(line)) << "a stopped channel sent";
        if (ch == 1)
            g_net.send(line, ISDNL_B_GO, 1, {});
        else
            g_net.send(line, ISDNL_B_DISCONNECT, 2, {});
        for (uint8_t k : {1, 2}) {
            ASSERT_TRUE(recv_pkt(line, p)) << "channel " << int(ch) << " not released";
            EXPECT_EQ(p.chan, ch);
            const std::vector<uint8_t> sent = {ch, k};
            EXPECT_EQ(p.data, ch == 1 ? fcs(sent) : sent) << "B2 is transparent";
        }
    }
    // A stop for a channel the line does not have is malformed.
    isdnl_msg m;
    uint8_t bad[4] = {ISDNL_B_STOP, 0, 0, 0};
    EXPECT_NE(isdnl_decode(bad, sizeof bad, &m), 0);
    sh::head_close(b2.h);
    sh::head_close(b1.h);
    sh::head_close(d.h);
    sh::head_close(mgt.h);
}

// A channel the network carries at 8000 octets a second: the driver sends
// no faster (a little ahead of the line), in order; rate 0 lifts the limit.
TEST_F(IsdnDriver, BChannelSentAtTheRateOfItsLine)
{
    int line = te_line();
    ASSERT_GE(line, 0);
    Dev mgt, b1;
    open_hdlc_b1(mgt, b1);
    // 8000 = 0x1f40; a rate of the wrong size is malformed
    isdnl_msg m;
    uint8_t bad[7] = {ISDNL_B_RATE, 1, 0, 3, 0, 0x1f, 0x40};
    EXPECT_NE(isdnl_decode(bad, sizeof bad, &m), 0);
    g_net.send(line, ISDNL_B_RATE, 1, {0, 0, 0x1f, 0x40});
    pump(50);
    // Frames of 998 octets, 1000 with their FCS: a second of line in all
    // (what a paced channel's queue holds).
    auto burst = [&](uint8_t salt) {
        const int64_t t0 = now_ms();
        for (uint8_t i = 0; i < 8; ++i)
            put_data(b1, std::vector<uint8_t>(998, uint8_t(salt + i)));
        Pkt p;
        for (uint8_t i = 0; i < 8; ++i) {
            if (!recv_pkt(line, p, 3000))
                return int64_t(-1);
            EXPECT_EQ(p.chan, 1);
            EXPECT_EQ(p.data, fcs(std::vector<uint8_t>(998, uint8_t(salt + i))));
        }
        return now_ms() - t0;
    };
    // 8000 octets: the last leaves 0.875 s after the first, less 0.1 s ahead
    const int64_t paced = burst(0);
    EXPECT_GE(paced, 700) << "faster than the line";
    EXPECT_LT(paced, 5000);
    g_net.send(line, ISDNL_B_RATE, 1, {0, 0, 0, 0});
    pump(50);
    const int64_t free = burst(100);
    EXPECT_GE(free, 0);
    EXPECT_LT(free, 800) << "still paced after rate 0";
    sh::head_close(b1.h);
    sh::head_close(mgt.h);
}

// A frame from the network for a B channel no stream has open (the called
// side's module opens it only once the call is connected) goes nowhere, as
// on a line, and is counted where the operator reads the channel's other
// counters; once the channel is open its frames arrive and nothing more
// is counted.
TEST_F(IsdnDriver, FramesForAnUnopenedBChannelAreCounted)
{
    int line = te_line();
    ASSERT_GE(line, 0);
    Dev mgt, b1;
    open_dev(mgt, "/dev/isdn/0/te/mgt");
    ASSERT_EQ(ioctl_words(mgt, ISDN_SET_FORMAT, {19, 1, 8000, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0}).error, 0);
    ASSERT_EQ(ioctl_words(mgt, ISDN_SET_FORMAT, {20, 1, 8000, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0}).error, 0);
    open_dev(b1, "/dev/isdn/0/te/b1");
    const uint32_t b2_drops = kstat_of("b2_rx_drops");
    ASSERT_NE(b2_drops, ~0u) << "no kstat isdn 0 b2_rx_drops";
    const uint32_t b1_drops = kstat_of("b1_rx_drops");
    g_net.send(line, ISDNL_B_DATA, 2, fcs({1, 2, 3}));
    g_net.send(line, ISDNL_B_DATA, 2, fcs({4, 5, 6}));
    // A frame on the open channel behind them shows they were taken.
    g_net.send(line, ISDNL_B_DATA, 1, fcs({0x77}));
    EXPECT_EQ(get_msg(b1).second, (std::vector<uint8_t>{0x77}));
    EXPECT_EQ(kstat_of("b2_rx_drops"), b2_drops + 2);
    EXPECT_EQ(kstat_of("b1_rx_drops"), b1_drops);
    Dev b2;
    open_dev(b2, "/dev/isdn/0/te/b2");
    g_net.send(line, ISDNL_B_DATA, 2, fcs({7, 8}));
    EXPECT_EQ(get_msg(b2).second, (std::vector<uint8_t>{7, 8}));
    EXPECT_EQ(kstat_of("b2_rx_drops"), b2_drops + 2);
    sh::head_close(b2.h);
    sh::head_close(b1.h);
    sh::head_close(mgt.h);
}

// Frames from the network on an HDLC channel are checked on their FCS: a
// damaged or short one never reaches the stream and is counted in the
// interface's kstat; a transparent channel's bytes pass as they come.
TEST_F(IsdnDriver, HdlcFramesCheckedOnTheirFcs)
{
    int line = te_line();
    ASSERT_GE(line, 0);
    Dev mgt, b1, b2;
    open_hdlc_and_transparent(mgt, b1, b2);
    const std::vector<uint8_t> frame = {0xff, 0x03, 0xc0, 0x21, 0x09};
    auto flip = [](std::vector<uint8_t> v, size_t bit) {
        v[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        return v;
    };
    auto cut = [](std::vector<uint8_t> v) {
        v.pop_back();
        return v;
    };
    const struct {
        const char *what;
        std::vector<uint8_t> on_line;
        bool delivered;
    } cases[] = {
        {"good frame", fcs(frame), true},
        {"a bit of the data flipped", flip(fcs(frame), 19), false},
        {"a bit of the FCS flipped", flip(fcs(frame), 8 * frame.size() + 3), false},
        {"the last octet lost", cut(fcs(frame)), false},
        {"one octet and its FCS", fcs({0x42}), true},
        {"an FCS alone", fcs({}), false},
        {"one octet", {0x42}, false},
        {"nothing", {}, false},
    };
    uint32_t errors = kstat_of("b1_fcs_errors");
    ASSERT_NE(errors, ~0u) << "no kstat isdn 0 b1_fcs_errors";
    for (const auto &c : cases) {
        g_net.send(line, ISDNL_B_DATA, 1, c.on_line);
        // A good frame behind it shows the case was taken.
        g_net.send(line, ISDNL_B_DATA, 1, fcs({0x77}));
        if (c.delivered) {
            auto m = get_msg(b1).second;
            EXPECT_EQ(m.size() + HDLC_FCS_LEN, c.on_line.size()) << c.what;
            EXPECT_TRUE(std::equal(m.begin(), m.end(), c.on_line.begin())) << c.what;
        }
        EXPECT_EQ(get_msg(b1).second, (std::vector<uint8_t>{0x77})) << c.what;
        errors += !c.delivered;
        EXPECT_EQ(kstat_of("b1_fcs_errors"), errors) << c.what;
    }
    g_net.send(line, ISDNL_B_DATA, 2, flip(fcs(frame), 19));
    EXPECT_EQ(get_msg(b2).second, flip(fcs(frame), 19)) << "transparent: no FCS";
    EXPECT_EQ(kstat_of("b2_fcs_errors"), 0u);
    // The largest frame leaves with its FCS in one packet; one octet more
    // does not fit.
    put_data(b1, std::vector<uint8_t>(ISDNL_MAX_PAYLOAD - HDLC_FCS_LEN, 0x5a));
    Pkt p;
    ASSERT_TRUE(recv_pkt(line, p));
    EXPECT_EQ(p.data, fcs(std::vector<uint8_t>(ISDNL_MAX_PAYLOAD - HDLC_FCS_LEN, 0x5a)));
    put_data(b1, std::vector<uint8_t>(ISDNL_MAX_PAYLOAD - HDLC_FCS_LEN + 1, 0x5b));
    EXPECT_TRUE(no_pkt(line)) << "a frame too long for the line was sent";
    sh::head_close(b2.h);
    sh::head_close(b1.h);
    sh::head_close(mgt.h);
}

// A paced channel's write queue holds a second of its line (8000 octets at
// 8000 a second) and drops what comes beyond, counted, without ever holding
// up the writer: the rest goes out in order once the channel may send.
TEST_F(IsdnDriver, PacedChannelQueueHoldsASecondOfLine)
{
    int line = te_line();
    ASSERT_GE(line, 0);
    Dev mgt, b1;
    open_hdlc_b1(mgt, b1);
    ASSERT_EQ(push_module(b1, "bpass"), 0);
    g_net.send(line, ISDNL_B_RATE, 1, {0, 0, 0x1f, 0x40});
    g_net.send(line, ISDNL_B_STOP, 1, {});
    pump(50);
    const uint32_t drops = kstat_of("b1_queue_drops");
    ASSERT_NE(drops, ~0u) << "no kstat isdn 0 b1_queue_drops";
    for (uint8_t i = 0; i < 8; ++i) {
        put_data(b1, std::vector<uint8_t>(1000, i));
        EXPECT_TRUE(sh::head_canput(b1.h, 0)) << "the writer was held up after frame " << int(i);
    }
    EXPECT_EQ(kstat_of("b1_queue_drops"), drops) << "dropped within a second of line";
    put_data(b1, {0xee});
    EXPECT_EQ(kstat_of("b1_queue_drops"), drops + 1) << "one octet past a second of line kept";
    EXPECT_TRUE(sh::head_canput(b1.h, 0));
    g_net.send(line, ISDNL_B_GO, 1, {});
    Pkt p;
    for (uint8_t i = 0; i < 8; ++i) {
        ASSERT_TRUE(recv_pkt(line, p, 3000)) << "frame " << int(i);
        EXPECT_EQ(p.data, fcs(std::vector<uint8_t>(1000, i)));
    }
    EXPECT_TRUE(no_pkt(line, 300)) << "the dropped frame was sent";
    // The call ends: no rate, no bound.
    g_net.send(line, ISDNL_B_DISCONNECT, 1, {});
    pump(50);
    for (uint8_t i = 0; i < 9; ++i)
        put_data(b1, std::vector<uint8_t>(1000, i));
    for (uint8_t i = 0; i < 9; ++i)
        ASSERT_TRUE(recv_pkt(line, p)) << "unpaced frame " << int(i);
    EXPECT_EQ(kstat_of("b1_queue_drops"), drops + 1);
    sh::head_close(b1.h);
    sh::head_close(mgt.h);
}

// A program writing a paced channel itself is held up by flow control:
// nothing it writes is dropped.
TEST_F(IsdnDriver, PacedChannelHoldsUpAWriterAtTheStreamHead)
{
    int line = te_line();
    ASSERT_GE(line, 0);
    Dev mgt, b1;
    open_hdlc_b1(mgt, b1);
    g_net.send(line, ISDNL_B_RATE, 1, {0, 0, 0x1f, 0x40});
    g_net.send(line, ISDNL_B_STOP, 1, {});
    pump(50);
    const uint32_t drops = kstat_of("b1_queue_drops");
    for (uint8_t i = 0; i < 12; ++i)
        put_data(b1, std::vector<uint8_t>(1000, i));
    EXPECT_FALSE(sh::head_canput(b1.h, 0)) << "more than the queue's mark taken without holding the writer";
    EXPECT_EQ(kstat_of("b1_queue_drops"), drops);
    g_net.send(line, ISDNL_B_GO, 1, {});
    Pkt p;
    for (uint8_t i = 0; i < 12; ++i) {
        ASSERT_TRUE(recv_pkt(line, p, 5000)) << "frame " << int(i);
        EXPECT_EQ(p.data, fcs(std::vector<uint8_t>(1000, i)));
    }
    g_net.send(line, ISDNL_B_DISCONNECT, 1, {});
    pump(50);
    sh::head_close(b1.h);
    sh::head_close(mgt.h);
}

// Last: the line is lost and comes back.
// The state record of interface n.
std::vector<uint32_t> state_of(Dev &mgt)
{
    Ioc st = ioctl_words(mgt, ISDN_TEST_GET_STATE, std::vector<uint32_t>(16, 0));
    EXPECT_EQ(st.error, 0);
    return words_of(st);
}

// D-channel frames both ways are counted; a frame needs an address and a
// control field (3 octets) and is never split: shorter or longer than a
// packet, it goes nowhere and the next one goes on.  Data written on the
// management device go nowhere either.
TEST_F(IsdnDriver, DChannelFramesCountedShortAndLongDropped)
{
    int line = te_line();
    ASSERT_GE(line, 0);
    Dev mgt, d;
    open_dev(mgt, "/dev/isdn/0/te/mgt");
    auto before = state_of(mgt);
    open_dev(d, "/dev/isdn/0/te/d");
    const std::vector<uint8_t> rr = {0x02, 0x81, 0x01, 0x02};
    put_data(d, {0x02, 0x81});
    put_data(d, std::vector<uint8_t>(ISDNL_MAX_PAYLOAD + 1, 0x7e));
    put_data(mgt, rr);
    put_data(d, {0x02, 0x81, 0x01});
    Pkt p;
    ASSERT_TRUE(recv_pkt(line, p));
    EXPECT_EQ(p.type, ISDNL_D_FRAME);
    EXPECT_EQ(p.data, (std::vector<uint8_t>{0x02, 0x81, 0x01})) << "the short or long frame went out";
    EXPECT_TRUE(no_pkt(line));
    g_net.send(line, ISDNL_D_FRAME, 0, rr);
    g_net.send(line, ISDNL_D_FRAME, 0, rr);
    EXPECT_EQ(get_msg(d).second, rr);
    EXPECT_EQ(get_msg(d).second, rr);
    auto after = state_of(mgt);
    EXPECT_EQ(after[12] - before[12], 1u) << "frames sent";
    EXPECT_EQ(after[13] - before[13], 2u) << "frames received";
    EXPECT_EQ(after[10] - before[10], 1u) << "opens of d";
    EXPECT_EQ(after[9], before[9]) << "opens of mgt";
    sh::head_close(d.h);
    sh::head_close(mgt.h);
}

// A D-channel reader that lags: the head holds what its marks allow, the
// driver's queue the rest up to its own; a read flush empties both.
TEST_F(IsdnDriver, LaggingDChannelReaderHoldsBackTheDriver)
{
    int line = te_line();
    ASSERT_GE(line, 0);
    Dev d;
    open_dev(d, "/dev/isdn/0/te/d");
    std::vector<uint8_t> f(1000, 0x55);
    f[0] = 0x02;
    uint8_t buf[ISDNL_MAX_PACKET];
    size_t n = isdnl_encode(buf, sizeof buf, ISDNL_D_FRAME, 0, f.data(), f.size());
    for (int i = 0, tries = 0; i < 150 && tries < 500; tries++) {
        if (::send(line, buf, n, MSG_NOSIGNAL | MSG_DONTWAIT) == static_cast<ssize_t>(n))
            i++;
        else
            pump(10);  // the socket is full until the driver reads
    }
    pump_until(3000, [&] { return sh::head_nmsgs(d.h) >= 33; });
    pump(100);
    EXPECT_LE(sh::head_nmsgs(d.h), 34u) << "the head took more than its high water mark";
    EXPECT_GE(sh::head_nmsgs(d.h), 32u);
    g_ioc = Ioc{};
    sh::IocReq r{};
    r.tag = 3;
    r.cmd = I_FLUSH;
    r.arg = FLUSHR;
    r.cred = root_cred();
    sh::head_ioctl(d.h, r);
    pump_until(2000, [&] { return g_ioc.done; });
    ASSERT_TRUE(g_ioc.done);
    pump(100);
    EXPECT_EQ(sh::head_nmsgs(d.h), 0u) << "frames the driver held came up after the flush";
    sh::head_close(d.h);
}

// The management ioctls' records: exact sizes, the D channel's format, one
// channel per B channel, a parameter set again replaced, and the
// activations counted.
TEST_F(IsdnDriver, ManagementRecordsAndCounts)
{
    ASSERT_GE(te_line(), 0);
    Dev mgt;
    open_dev(mgt, "/dev/isdn/0/te/mgt");
    EXPECT_EQ(ioctl_words(mgt, ISDN_PARAM_SET, {ISDN_PARAM_ASMB, 1, 0, 0}).error, EINVAL) << "16 bytes";
    std::vector<uint32_t> q(13, 0);
    q[0] = ISDN_CHAN_D;
    auto dfmt = words_of(ioctl_words(mgt, ISDN_GET_FORMAT, q));
    ASSERT_EQ(dfmt.size(), 13u);
    EXPECT_EQ(dfmt[2], 2000u) << "16 kbit/s";
    EXPECT_EQ(ioctl_words(mgt, ISDN_SET_FORMAT, {19, 1, 8000, 2, 8, 0, 0, 0, 0, 0, 0, 0, 0}).error, EINVAL)
        << "two channels";
    for (uint32_t v : {5u, 7u})
        ASSERT_EQ(ioctl_words(mgt, ISDN_PARAM_SET, {ISDN_PARAM_NT_T102, v, 0}).error, 0);
    auto got = words_of(ioctl_words(mgt, ISDN_TEST_GET_PARAM, {ISDN_PARAM_NT_T102, 0, 0}));
    EXPECT_EQ(got[1], 7u);
    auto before = state_of(mgt);
    ASSERT_EQ(ioctl_words(mgt, ISDN_PH_ACTIVATE_REQ, {}).error, 0);
    ASSERT_EQ(ioctl_words(mgt, ISDN_PH_ACTIVATE_REQ, {}).error, 0);
    EXPECT_EQ(state_of(mgt)[14] - before[14], 2u);
    Pkt p;
    for (int i = 0; i < 2; i++) {
        ASSERT_TRUE(recv_pkt(te_line(), p));
        EXPECT_EQ(p.type, ISDNL_ACT_REQ);
    }
    sh::head_close(mgt.h);
}

// Activation indications: a repeated one indicated again on both devices,
// a repeated deactivation not; with the D channel closed, its primitives
// come on the management device.
TEST_F(IsdnDriver, ActivationIndicationsOnTheirDevices)
{
    int line = te_line();
    ASSERT_GE(line, 0);
    Dev mgt, d;
    open_dev(mgt, "/dev/isdn/0/te/mgt");
    open_dev(d, "/dev/isdn/0/te/d");
    g_net.send(line, ISDNL_DEACT_IND, 0, {});
    g_net.send(line, ISDNL_DEACT_IND, 0, {});
    pump(100);
    while (get_msg(d, 50).first != -1) {
    }
    while (get_msg(mgt, 50).first != -1) {
    }
    g_net.send(line, ISDNL_ACT_IND, 0, {});
    EXPECT_EQ(get_msg(d).second, primitive(ISDN_PH_AI));
    EXPECT_EQ(get_msg(mgt).second, primitive(ISDN_MPH_AI));
    g_net.send(line, ISDNL_ACT_IND, 0, {});  // again
    EXPECT_EQ(get_msg(d).second, primitive(ISDN_PH_AI));
    EXPECT_EQ(get_msg(mgt).second, primitive(ISDN_MPH_AI));
    g_net.send(line, ISDNL_DEACT_IND, 0, {});
    g_net.send(line, ISDNL_DEACT_IND, 0, {});  // again: nothing new
    EXPECT_EQ(get_msg(d).second, primitive(ISDN_PH_DI));
    EXPECT_EQ(get_msg(mgt).second, primitive(ISDN_MPH_DI));
    EXPECT_EQ(get_msg(d, 200).first, -1);
    EXPECT_EQ(get_msg(mgt, 100).first, -1);
    sh::head_close(d.h);
    g_net.send(line, ISDNL_ACT_IND, 0, {});
    EXPECT_EQ(get_msg(mgt).second, primitive(ISDN_PH_AI)) << "the D channel's primitive on mgt";
    EXPECT_EQ(get_msg(mgt).second, primitive(ISDN_MPH_AI));
    sh::head_close(mgt.h);
}

// The NT interface's line, not yet welcomed: the state says so, a frame
// written goes nowhere (not kept for later), an activation waits; the
// network's refusal is said once however often it comes, and again after
// a welcome; the activation asked for goes out once, at the welcome; what
// waits to be sent when the line is lost is lost with it.
TEST_F(IsdnDriver, LineBeforeWelcomeRefusalsAndTheWaitingActivation)
{
    ASSERT_GE(te_line(), 0);
    int nt = g_nt_line;
    ASSERT_GE(nt, 0);
    Dev mgt, d;
    open_dev(mgt, "/dev/isdn/1/nt/mgt");
    open_dev(d, "/dev/isdn/1/nt/d");
    EXPECT_EQ(state_of(mgt)[2], 0u) << "line up before the welcome";
    EXPECT_EQ(ioctl_words(mgt, ISDN_SET_FORMAT, {35, 1, 8000, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0}).error, 0);
    EXPECT_EQ(ioctl_words(mgt, ISDN_SET_FORMAT, {19, 1, 8000, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0}).error, EINVAL)
        << "a TE code on the NT interface";
    ASSERT_EQ(ioctl_words(mgt, ISDN_PH_ACTIVATE_REQ, {}).error, 0);
    EXPECT_TRUE(no_pkt(nt, 100)) << "sent before the welcome";

    auto refusals = [] {
        char *c = sh_console_copy();
        std::string s = c ? c : "";
        free(c);
        size_t n = 0;
        for (size_t at = s.find("refused port T1"); at != std::string::npos; at = s.find("refused port T1", at + 1))
            ++n;
        return n;
    };
    size_t before = refusals();
    // The next connection of the interface: its HELLO read.
    auto next_conn = [](size_t after) {
        EXPECT_TRUE(pump_until(3000, [&] { return g_net.conns.size() > after; }));
        int c = g_net.conns.back();
        Pkt p;
        EXPECT_TRUE(recv_pkt(c, p));
        EXPECT_EQ(p.type, ISDNL_HELLO);
        return c;
    };
    for (int i = 0; i < 2; i++) {
        size_t n = g_net.conns.size();
        g_net.send(nt, ISDNL_REFUSED, 0, {'b', 'u', 's', 'y'});
        nt = next_conn(n);
    }
    EXPECT_EQ(refusals() - before, 1u) << "each refusal said";
    put_data(d, {0x00, 0x81, 0x7f});
    g_net.send(nt, ISDNL_WELCOME, 0, {});
    Pkt p;
    ASSERT_TRUE(recv_pkt(nt, p));
    EXPECT_EQ(p.type, ISDNL_B_FLOWCTL);
    ASSERT_TRUE(recv_pkt(nt, p));
    EXPECT_EQ(p.type, ISDNL_ACT_REQ) << "the waiting activation";
    EXPECT_TRUE(no_pkt(nt)) << "the frame written before the welcome went out after it";
    EXPECT_EQ(state_of(mgt)[2], 1u);

    // A frame held on a stopped B channel when the line is lost is lost
    // with it; refused again: said again; welcomed: no second activation.
    Dev b1;
    open_dev(b1, "/dev/isdn/1/nt/b1");
    g_net.send(nt, ISDNL_B_STOP, 1, {});
    pump(50);
    put_data(b1, {1, 2, 3});
    EXPECT_TRUE(no_pkt(nt, 100)) << "sent on a stopped channel";
    size_t n = g_net.conns.size();
    close(nt);
    nt = next_conn(n);
    EXPECT_EQ(state_of(mgt)[2], 0u) << "line up after its loss";
    n = g_net.conns.size();
    g_net.send(nt, ISDNL_REFUSED, 0, {'b', 'u', 's', 'y'});
    nt = next_conn(n);
    EXPECT_EQ(refusals() - before, 2u) << "the refusal after a welcome not said";
    g_net.send(nt, ISDNL_WELCOME, 0, {});
    ASSERT_TRUE(recv_pkt(nt, p));
    EXPECT_EQ(p.type, ISDNL_B_FLOWCTL);
    EXPECT_TRUE(no_pkt(nt)) << "the activation asked for again, or the frame of the line lost sent";
    g_nt_line = nt;
    sh::head_close(b1.h);
    sh::head_close(d.h);
    sh::head_close(mgt.h);
}

TEST_F(IsdnDriver, ZLineLossGivesDeactivationThenReconnects)
{
    int line = te_line();
    ASSERT_GE(line, 0);
    Dev mgt, d;
    open_dev(mgt, "/dev/isdn/0/te/mgt");
    open_dev(d, "/dev/isdn/0/te/d");
    ASSERT_EQ(ioctl_words(mgt, ISDN_PH_ACTIVATE_REQ, {}).error, 0);
    Pkt p;
    ASSERT_TRUE(recv_pkt(line, p));
    EXPECT_EQ(p.type, ISDNL_ACT_REQ);
    g_net.send(line, ISDNL_ACT_IND, 0, {});  // already active: indications repeated
    EXPECT_EQ(get_msg(d).second, primitive(ISDN_PH_AI));
    EXPECT_EQ(get_msg(mgt).second, primitive(ISDN_MPH_AI));

    size_t before = g_net.conns.size();
    close(line);
    EXPECT_EQ(get_msg(d).second, primitive(ISDN_PH_DI));
    EXPECT_EQ(get_msg(mgt).second, primitive(ISDN_MPH_DI));
    ASSERT_TRUE(pump_until(3000, [&] { return g_net.conns.size() > before; }));
    ASSERT_TRUE(recv_pkt(g_net.conns.back(), p));
    EXPECT_EQ(p.type, ISDNL_HELLO);
    EXPECT_EQ(std::string(p.data.begin(), p.data.end()), "T0");
    sh::head_close(d.h);
    sh::head_close(mgt.h);
}

}  // namespace
