// The trace device: every frame and command of every link, with the
// header and direction; secrets blanked; a slow reader loses messages and
// never holds up a link; the frames decode in tshark.
#include "lcp_env.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace lcptest {
namespace {

struct TraceMsg {
    uint32_t    type, dir;
    std::string name;
    Bytes       copy;
};

class Trace : public LcpTest {
protected:
    void SetUp() override
    {
        LcpTest::SetUp();
        open_raw(LCP_TRACE_DEVICE, t);
        open_link("/dev/pair/0", a);
        open_link("/dev/pair/1", b);
        EXPECT_EQ(cmd(a, PPP_SET_CONN_NAME, name_block("site-a")).error, 0);
        EXPECT_EQ(cmd(b, PPP_SET_CONN_NAME, name_block("site-b")).error, 0);
    }
    static std::vector<TraceMsg> read_trace(Rec &r)
    {
        std::vector<TraceMsg> v;
        while (mblk_t *mp = sh::head_getq(r.h)) {
            std::string s = enginetest::text(mp);
            bool data = DB_TYPE(mp) == M_DATA;
            freemsg(mp);
            if (!data || s.size() < sizeof(ppp_trace_hdr_t))
                continue;
            Bytes m(s.begin(), s.end());
            TraceMsg x{ppp_be32(m.data()), ppp_be32(m.data() + 4), std::string(reinterpret_cast<char *>(m.data() + 8)),
                       Bytes(m.begin() + 28, m.end())};
            EXPECT_EQ(m[27], 0) << "name NUL-terminated";
            v.push_back(x);
        }
        return v;
    }
    static uint16_t proto_of(const Bytes &f)
    {
        size_t at = f.size() >= 2 && f[0] == 0xFF && f[1] == 0x03 ? 2 : 0;
        return f.size() >= at + 2 ? ppp_be16(f.data() + at) : 0;
    }
    // Frames of one protocol a link traced in one direction.
    static std::vector<Bytes> of(const std::vector<TraceMsg> &v, const std::string &name, uint32_t dir,
                                 uint16_t proto)
    {
        std::vector<Bytes> out;
        for (auto &m : v)
            if (m.name == name && m.dir == dir && m.type == M_DATA && proto_of(m.copy) == proto)
                out.push_back(m.copy);
        return out;
    }
    // quality_a: a asks for link-quality reports too (b always does).
    void authenticated_pair(bool quality_a = true)
    {
        Conf c, ca;
        c.qual = 0x00020004;
        if (quality_a)
            ca.qual = c.qual;
        // a authenticates itself with CHAP and demands PAP of b.
        configure(a, ca, PPP_AUTH_CHAP, PPP_AUTH_PAP);
        configure(b, c, PPP_AUTH_PAP, PPP_AUTH_CHAP);
        EXPECT_EQ(cmd(a, SET_LOCAL_PASSWD, passwd_block(PPP_PROTO_CHAP, "chap-secret", "site-a")).error, 0);
        EXPECT_EQ(cmd(b, SET_PEER_PASSWD, passwd_block(PPP_PROTO_CHAP, "chap-secret", "site-a")).error, 0);
        EXPECT_EQ(cmd(b, SET_LOCAL_PASSWD, passwd_block(PPP_PROTO_PAP, "site-b", "pap-password")).error, 0);
        EXPECT_EQ(cmd(a, SET_PEER_PASSWD, passwd_block(PPP_PROTO_PAP, "site-b", "pap-password")).error, 0);
        // Each machine answers only once its peer is identified.
        EXPECT_EQ(cmd(a, SET_PEER_PASSWD, passwd_block(PPP_PROTO_CHAP, "unused", "site-b")).error, 0);
        EXPECT_EQ(cmd(b, SET_PEER_PASSWD, passwd_block(PPP_PROTO_PAP, "site-a", "unused")).error, 0);
        // Both B channels up before either side opens: no frame is lost.
        for (Rec *r : {&a, &b})
            EXPECT_EQ(cmd(*r, PPP_EVENT_UP, event_block(DEVICE)).error, 0);
        for (Rec *r : {&a, &b})
            EXPECT_EQ(cmd(*r, PPP_EVENT_OPEN, event_block(PPP_PROTO_LCP)).error, 0);
        settle(200);
        EXPECT_TRUE(has(lms(a), TL_UP, PPP_PROTO_LCP));
        EXPECT_TRUE(has(lms(b), TL_UP, PPP_PROTO_LCP));
    }
    Rec t, a, b;
};

TEST_F(Trace, EveryFrameWithItsHeaderAndDirection)
{
    authenticated_pair();
    settle(31000);
    auto v = read_trace(t);
    for (uint16_t proto : {PPP_PROTO_LCP, PPP_PROTO_PAP, PPP_PROTO_CHAP, PPP_PROTO_LQR}) {
        SCOPED_TRACE(proto);
        auto a_sent = of(v, "site-a", PPP_TRACE_SENT, proto);
        auto b_got = of(v, "site-b", PPP_TRACE_RECEIVED, proto);
        auto b_sent = of(v, "site-b", PPP_TRACE_SENT, proto);
        auto a_got = of(v, "site-a", PPP_TRACE_RECEIVED, proto);
        EXPECT_FALSE(a_sent.empty());
        EXPECT_FALSE(b_sent.empty());
        // What one side sent is what the other received, frame for frame
        // (the receiver sees it without FF 03 where the sender may omit it).
        ASSERT_EQ(a_sent.size(), b_got.size());
        ASSERT_EQ(b_sent.size(), a_got.size());
        auto strip = [](Bytes f) {
            if (f.size() >= 2 && f[0] == 0xFF && f[1] == 0x03)
                f.erase(f.begin(), f.begin() + 2);
            return f;
        };
        for (size_t i = 0; i < a_sent.size(); ++i)
            EXPECT_EQ(strip(a_sent[i]), strip(b_got[i]));
        for (size_t i = 0; i < b_sent.size(); ++i)
            EXPECT_EQ(strip(b_sent[i]), strip(a_got[i]));
    }
    // Commands: the request going down, the acknowledgement coming up.
    int ioctls = 0, acks = 0;
    for (auto &m : v) {
        ioctls += m.type == M_IOCTL && m.dir == PPP_TRACE_SENT;
        acks += m.type == M_IOCACK && m.dir == PPP_TRACE_RECEIVED;
    }
    EXPECT_GE(ioctls, 8);
    EXPECT_EQ(ioctls, acks);
}

TEST_F(Trace, SecretsAreBlankedInTheCopies)
{
    authenticated_pair();
    auto v = read_trace(t);
    std::string all;
    for (auto &m : v)
        all.append(m.copy.begin(), m.copy.end());
    EXPECT_EQ(all.find("chap-secret"), std::string::npos);
    EXPECT_EQ(all.find("pap-password"), std::string::npos);
    // What is kept: names, lengths, and the PAP request's shape.
    auto pap = of(v, "site-b", PPP_TRACE_SENT, PPP_PROTO_PAP);
    ASSERT_FALSE(pap.empty());
    const Bytes &req = pap[0];
    ASSERT_GE(req.size(), 4u + 4 + 1 + 6 + 1 + 12);
    EXPECT_EQ(req[4], 1);   // Authenticate-Request
    EXPECT_EQ(std::string(req.begin() + 9, req.begin() + 15), "site-b");
    EXPECT_EQ(req[15], 12);
    EXPECT_EQ(Bytes(req.begin() + 16, req.begin() + 28), Bytes(12, 0));
    EXPECT_NE(all.find("site-a"), std::string::npos);
}

TEST_F(Trace, LongConnectionNameIsCutTo19)
{
    EXPECT_EQ(cmd(a, PPP_SET_CONN_NAME, name_block("abcdefghijklmnopqrstuvwxy")).error, 0);
    read_trace(t);
    configure(a);
    auto v = read_trace(t);
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v[0].name, "abcdefghijklmnopqrs");
}

TEST_F(Trace, OnlyRootMayListen)
{
    Rec u;
    int err = 0;
    sh::Cred user = {1000, 1000, 1, 1000, 1000};
    open_raw(LCP_TRACE_DEVICE, u, user, &err);
    EXPECT_EQ(err, EPERM);
}

// A user pushes lcp on a pipe of its own, names the link as one of ours,
// brings it up and writes CHAP Success frames both ways: nothing of it
// reaches the trace, while the same done on a link root pushed is traced.
TEST_F(Trace, LinkPushedWithoutPrivilegeIsNotTraced)
{
    const Bytes success = {0xFF, 0x03, 0xC2, 0x23, 0x03, 0x01, 0x00, 0x0C, 'W', 'e', 'l', 'c', 'o', 'm', 'e', '!'};
    struct {
        const char *who;
        sh::Cred cred;
        bool traced;
    } cases[] = {{"user 4242", {4242, 4242, 7, 4242, 4242}, false}, {"root", enginetest::kRoot, true}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.who);
        read_trace(t);
        Rec top, bottom;
        sh::Head *ht = nullptr, *hb = nullptr;
        ASSERT_EQ(sh::pipe_open(c.cred, &enginetest::kOps, &top, &bottom, &ht, &hb), 0);
        top.h = ht;
        bottom.h = hb;
        opened.push_back(ht);
        opened.push_back(hb);
        auto as = [&](sh::IocReq r) {
            r.cred = c.cred;
            return ioctl(top, r);
        };
        ASSERT_EQ(as(enginetest::simple(I_PUSH, 0, "lcp")).error, 0);
        for (auto [code, block] : {std::pair{PPP_SET_CONN_NAME, name_block("site-b")},
                                   std::pair{PPP_EVENT_UP, event_block(DEVICE)},
                                   std::pair{PPP_EVENT_OPEN, event_block(PPP_PROTO_LCP)}})
            EXPECT_EQ(as(enginetest::istr(code, block.data(), block.size())).error, 0);
        send(top, success);
        send(bottom, success);
        settle(200);
        int seen = 0;
        for (auto &m : read_trace(t))
            seen += m.name == "site-b" && m.copy == success;
        EXPECT_EQ(seen > 0, c.traced) << seen;
        close_head(top);
        close_head(bottom);
    }
}

TEST_F(Trace, SlowReaderLosesMessagesAndNeverHoldsUpALink)
{
    Rec fast;
    open_raw(LCP_TRACE_DEVICE, fast);
    configure(a);
    configure(b);
    Bytes echo(PPP_SET_ECHO_SIZE, 0);
    put32(echo, 4, 1);
    put32(echo, 8, 3);
    EXPECT_EQ(cmd(a, PPP_SET_ECHO, echo).error, 0);
    bring_up(a);
    bring_up(b);
    // t is never read; fast is read every simulated second.
    size_t seen = 0;
    for (int s = 0; s < 1500; ++s) {
        settle(1000);
        seen += read_trace(fast).size();
    }
    EXPECT_EQ(lcp_state(a), 9);
    EXPECT_EQ(lcp_state(b), 9);
    EXPECT_FALSE(has(lms(a), REMOTE_DOWN, DEVICE));
    size_t kept = sh::head_nmsgs(t.h);
    EXPECT_GT(seen, 4u * 1400);
    EXPECT_LT(kept, seen);
    // Read at last, it gets what its head held and nothing more: the rest is lost.
    size_t later = 0;
    while (size_t n = read_trace(t).size()) {
        later += n;
        settle();
    }
    EXPECT_EQ(later, kept);
}

// A listener's close leaves the others listening (the first one's as well
// as one in the middle); a new listener takes a free place and is served.
TEST_F(Trace, ListenersComeAndGo)
{
    Rec x2, x3, x4;
    open_raw(LCP_TRACE_DEVICE, x2);
    open_raw(LCP_TRACE_DEVICE, x3);
    close_head(x2);
    configure(a);
    EXPECT_FALSE(read_trace(t).empty());
    EXPECT_FALSE(read_trace(x3).empty());
    close_head(t);
    configure(a);
    EXPECT_FALSE(read_trace(x3).empty());
    open_raw(LCP_TRACE_DEVICE, x4);
    configure(a);
    EXPECT_FALSE(read_trace(x4).empty());
    EXPECT_FALSE(read_trace(x3).empty());
}

// The header's numbers as a reader takes them: the message type of the
// traced message, 1 for what comes up and 2 for what goes down. Every
// command is traced going down and its answer coming up, but for the data
// counters, whose answer is not traced.
TEST_F(Trace, CommandsAndAnswersWithTheirTypes)
{
    read_trace(t);
    cmd(a, PPP_GET_LINK_ERRORS, Bytes(PPP_LINK_ERRORS_SIZE, 0));
    EXPECT_EQ(cmd(a, PPP_SET_CONF, Bytes(191, 0)).error, EINVAL);
    cmd(a, PPP_GET_RAW_STAT, Bytes(PPP_RAW_STAT_SIZE, 0));
    auto v = read_trace(t);
    std::vector<std::pair<uint32_t, uint32_t>> got;
    for (auto &m : v)
        got.emplace_back(m.type, m.dir);
    using P = std::pair<uint32_t, uint32_t>;
    EXPECT_EQ(got, (std::vector<P>{P{0x0E, 2}, P{0x81, 1}, P{0x0E, 2}, P{0x82, 1}, P{0x0E, 2}}));
}

// The trace device takes no commands and discards what is written to it.
TEST_F(Trace, CommandsRefusedAndWritesDiscarded)
{
    read_trace(t);
    EXPECT_EQ(cmd(t, PPP_GET_LINK_STATUS, Bytes(PPP_LINK_STATUS_SIZE, 0)).error, EINVAL);
    EXPECT_EQ(sh::head_put(t.h, enginetest::msg("dropped")), 0);
    settle();
    EXPECT_EQ(sh::head_nmsgs(t.h), 0u);
}

// A flush going down is traced as sent; a high-priority message passing a
// link is traced as received whichever way it goes, and passes on.
TEST_F(Trace, FlushesAndHighPriorityMessages)
{
    read_trace(t);
    EXPECT_EQ(ioctl(a, enginetest::simple(I_FLUSH, FLUSHW)).error, 0);
    settle();
    auto v = read_trace(t);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, 0x86u);
    EXPECT_EQ(v[0].dir, 2u);
    EXPECT_EQ(v[0].name, "site-a");
    EXPECT_EQ(sh::head_put(a.h, enginetest::msg("urgent", M_PCPROTO)), 0);
    settle();
    v = read_trace(t);
    ASSERT_EQ(v.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(v[i].type, 0x83u);
        EXPECT_EQ(v[i].dir, 1u);
        EXPECT_EQ(v[i].name, i == 0 ? "site-a" : "site-b");
        EXPECT_EQ(std::string(v[i].copy.begin(), v[i].copy.end()), "urgent");
    }
    mblk_t *mp = sh::head_getq(b.h);
    ASSERT_NE(mp, nullptr);
    EXPECT_EQ(DB_TYPE(mp), M_PCPROTO);
    freemsg(mp);
}

bool has_quality_option(const Bytes &f)
{
    if (f.size() < 8 || ppp_be16(f.data() + 2) != PPP_PROTO_LCP || f[4] < 1 || f[4] > 4)
        return false;
    for (size_t i = 8; i + 2 <= f.size() && f[i + 1] >= 2; i += f[i + 1])
        if (f[i] == 4)
            return true;
    return false;
}

// A capture of the traced frames of one link (link type 204, PPP with
// direction). tshark 4.0 throws on the RFC 1989 Quality-Protocol option
// (protocol and reporting period, 8 bytes); the Configure packets that
// carry it are left out and counted (their bytes are checked by the
// negotiation tests).
int write_pcap(const std::string &path, const std::vector<TraceMsg> &v)
{
    int left_out = 0;
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t x) { f.write(reinterpret_cast<const char *>(&x), 4); };
    auto u16 = [&](uint16_t x) { f.write(reinterpret_cast<const char *>(&x), 2); };
    u32(0xa1b2c3d4);
    u16(2);
    u16(4);
    u32(0);
    u32(0);
    u32(65535);
    u32(204);
    uint32_t sec = 1000;
    for (auto &m : v) {
        if (m.type != M_DATA || m.name != "site-a")
            continue;
        Bytes frame = m.copy;
        if (!(frame.size() >= 2 && frame[0] == 0xFF && frame[1] == 0x03))
            frame.insert(frame.begin(), {0xFF, 0x03});
        if (has_quality_option(frame)) {
            ++left_out;
            continue;
        }
        u32(sec++);
        u32(0);
        u32(static_cast<uint32_t>(frame.size() + 1));
        u32(static_cast<uint32_t>(frame.size() + 1));
        char dir = m.dir == PPP_TRACE_SENT ? 1 : 0;
        f.write(&dir, 1);
        f.write(reinterpret_cast<const char *>(frame.data()), static_cast<std::streamsize>(frame.size()));
    }
    return left_out;
}

std::string run(const std::string &cmd)
{
    std::string out;
    if (FILE *p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

TEST_F(Trace, CapturedFramesDecodeInTshark)
{
    if (run("command -v tshark").empty())
        GTEST_SKIP() << "tshark is not installed";
    authenticated_pair(false);   // a sends reports, b asks for them
    settle(31000);
    auto v = read_trace(t);
    char dir[] = "/tmp/lcp_pcap_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string pcap = std::string(dir) + "/trace.pcap";
    EXPECT_LE(write_pcap(pcap, v), 4);   // b's requests and a's acknowledgements
    std::string fields = run("timeout 60 tshark -n -r " + pcap +
                             " -T fields -e ppp.protocol -e lcp.opt.type -e _ws.malformed -e _ws.expert.severity 2>&1");
    std::string verbose = run("timeout 60 tshark -n -V -r " + pcap + " 2>&1");
    std::remove(pcap.c_str());
    rmdir(dir);
    EXPECT_EQ(verbose.find("Malformed"), std::string::npos) << verbose;
    EXPECT_EQ(verbose.find("[Expert Info (Error"), std::string::npos) << verbose;
    for (const char *p : {"Link Control Protocol", "Password Authentication Protocol",
                          "Challenge Handshake Authentication Protocol", "Link Quality Report"})
        EXPECT_NE(verbose.find(p), std::string::npos) << p;
    EXPECT_NE(verbose.find("Configuration Request"), std::string::npos);
    EXPECT_NE(verbose.find("Success"), std::string::npos);
}

}  // namespace
}  // namespace lcptest
