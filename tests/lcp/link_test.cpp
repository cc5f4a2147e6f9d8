// Two lcp links back to back over the pair driver, driven by the test
// daemon: opening, PAP and CHAP both ways, a wrong secret, link-quality
// reports, loopback, a lost request, and the command checks.
#include "lcp_env.h"

namespace lcptest {
namespace {

class BackToBack : public LcpTest {
protected:
    void SetUp() override
    {
        LcpTest::SetUp();
        open_link("/dev/pair/0", a);
        open_link("/dev/pair/1", b);
    }
    void both(const Conf &c, uint16_t local_a, uint16_t remote_a, uint16_t local_b, uint16_t remote_b)
    {
        configure(a, c, local_a, remote_a);
        configure(b, c, local_b, remote_b);
    }
    void up_both()
    {
        bring_up(a);
        bring_up(b);
        settle(200);
    }
    Rec a, b;
};

TEST_F(BackToBack, LcpOpensAndBothSidesReportUp)
{
    both({}, 0, 0, 0, 0);
    up_both();
    auto la = lms(a), lb = lms(b);
    for (auto *v : {&la, &lb}) {
        EXPECT_TRUE(has(*v, TL_UP, DEVICE));
        EXPECT_TRUE(has(*v, TL_START, PPP_PROTO_LCP));
        ASSERT_TRUE(has(*v, TL_UP, PPP_PROTO_LCP));
    }
    EXPECT_EQ(lcp_state(a), 9);
    EXPECT_EQ(lcp_state(b), 9);
    // LCP's TL_UP carries the status block: each side's agreed magic is the other's peer magic.
    const Bytes *sa = nullptr, *sb = nullptr;
    for (auto &m : la)
        if (m.type == TL_UP && m.protocol == PPP_PROTO_LCP)
            sa = &m.whole;
    for (auto &m : lb)
        if (m.type == TL_UP && m.protocol == PPP_PROTO_LCP)
            sb = &m.whole;
    ASSERT_EQ(sa->size(), 764u);
    ASSERT_EQ(sb->size(), 764u);
    uint32_t magic_a = ppp_be32(sa->data() + 8 + LS_MY_MAGIC);
    EXPECT_NE(magic_a, 0u);
    EXPECT_EQ(magic_a, ppp_be32(sb->data() + 8 + LS_PEER_MAGIC));
    EXPECT_EQ(ppp_be32(sb->data() + 8 + LS_MY_MAGIC), ppp_be32(sa->data() + 8 + LS_PEER_MAGIC));
    EXPECT_EQ(ppp_be16(sa->data() + 8 + LS_PEER_MRU), 1500);
    EXPECT_EQ(ppp_be32(sa->data() + 8 + LS_TX_ACFC), 1u);   // the peer agreed to omit FF 03
}

struct AuthCase {
    const char *name;
    uint32_t    proto;
    uint16_t    bit;
};

class Authentication : public BackToBack, public ::testing::WithParamInterface<AuthCase> {
protected:
    // Credentials as each side's daemon installs them: a's and b's own,
    // and what each expects of the other.
    void credentials(const std::string &a_secret, const std::string &b_expects_of_a)
    {
        uint32_t p = GetParam().proto;
        bool chap = p == PPP_PROTO_CHAP;
        // PAP: Peer-ID, password; CHAP: secret, name.
        auto blk = [&](const std::string &name, const std::string &secret) {
            return chap ? passwd_block(p, secret, name) : passwd_block(p, name, secret);
        };
        EXPECT_EQ(cmd(a, SET_LOCAL_PASSWD, blk("site-a", a_secret)).error, 0);
        EXPECT_EQ(cmd(b, SET_PEER_PASSWD, blk("site-a", b_expects_of_a)).error, 0);
        EXPECT_EQ(cmd(b, SET_LOCAL_PASSWD, blk("site-b", "b-secret")).error, 0);
        EXPECT_EQ(cmd(a, SET_PEER_PASSWD, blk("site-b", "b-secret")).error, 0);
    }
};

TEST_P(Authentication, BothDirectionsSucceed)
{
    uint16_t bit = GetParam().bit;
    both({}, bit, bit, bit, bit);
    credentials("a-secret", "a-secret");
    up_both();
    auto la = lms(a), lb = lms(b);
    EXPECT_TRUE(has(la, TL_UP, PPP_PROTO_LCP));
    EXPECT_TRUE(has(lb, TL_UP, PPP_PROTO_LCP));
    EXPECT_FALSE(has(la, PPP_AUTH_FAILED, GetParam().proto));
    Bytes auth = cmd(a, PPP_GET_AUTH, Bytes(6, 0)).data;
    ASSERT_EQ(auth.size(), 6u);
    EXPECT_EQ(ppp_be16(auth.data() + 2), GetParam().proto);   // the protocol a authenticates with
    EXPECT_EQ(ppp_be16(auth.data() + 4), GetParam().proto);   // the one a demands
}

TEST_P(Authentication, OneDirectionOnly)
{
    uint16_t bit = GetParam().bit;
    both({}, bit, 0, 0, bit);   // b demands authentication of a, a none of b
    credentials("a-secret", "a-secret");
    up_both();
    EXPECT_TRUE(has(lms(a), TL_UP, PPP_PROTO_LCP));
    EXPECT_TRUE(has(lms(b), TL_UP, PPP_PROTO_LCP));
    // +2 the protocol the link authenticates itself with, +4 the one it demands.
    Bytes auth_a = cmd(a, PPP_GET_AUTH, Bytes(6, 0)).data, auth_b = cmd(b, PPP_GET_AUTH, Bytes(6, 0)).data;
    ASSERT_EQ(auth_a.size(), 6u);
    ASSERT_EQ(auth_b.size(), 6u);
    EXPECT_EQ(ppp_be16(auth_a.data() + 2), GetParam().proto);
    EXPECT_EQ(ppp_be16(auth_a.data() + 4), 0);
    EXPECT_EQ(ppp_be16(auth_b.data() + 2), 0);
    EXPECT_EQ(ppp_be16(auth_b.data() + 4), GetParam().proto);
}

TEST_P(Authentication, WrongSecretFailsAndTheLinkGoesDown)
{
    uint16_t bit = GetParam().bit;
    both({}, bit, bit, bit, bit);
    credentials("a-secret", "not-a-secret");
    up_both();
    settle(10000);
    auto la = lms(a), lb = lms(b);
    EXPECT_TRUE(has(lb, PPP_AUTH_FAILED, GetParam().proto));   // b refused a
    EXPECT_TRUE(has(la, PPP_AUTH_FAILED, GetParam().proto));   // a was refused
    EXPECT_FALSE(has(la, TL_UP, PPP_PROTO_LCP));
    EXPECT_FALSE(has(lb, TL_UP, PPP_PROTO_LCP));
    EXPECT_TRUE(has(la, TL_DOWN, PPP_PROTO_LCP));
    EXPECT_TRUE(has(la, TL_FINISH, PPP_PROTO_LCP));
    EXPECT_TRUE(has(lb, TL_FINISH, PPP_PROTO_LCP));
    EXPECT_EQ(lcp_state(a), 2);   // Closed
    EXPECT_EQ(lcp_state(b), 2);
}

INSTANTIATE_TEST_SUITE_P(PapAndChap, Authentication,
                         ::testing::Values(AuthCase{"PAP", PPP_PROTO_PAP, PPP_AUTH_PAP},
                                           AuthCase{"CHAP", PPP_PROTO_CHAP, PPP_AUTH_CHAP}),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(BackToBack, UnidentifiedPeerIsValidatedByTheDaemon)
{
    both({}, PPP_AUTH_CHAP, 0, 0, PPP_AUTH_CHAP);
    EXPECT_EQ(cmd(a, SET_LOCAL_PASSWD, passwd_block(PPP_PROTO_CHAP, "s3", "site-a")).error, 0);
    EXPECT_EQ(cmd(b, SET_LOCAL_PASSWD, passwd_block(PPP_PROTO_CHAP, "x", "site-b")).error, 0);
    // a does not know b yet: b's challenge goes to a's daemon with b's name.
    EXPECT_EQ(cmd(b, SET_PEER_PASSWD, passwd_block(PPP_PROTO_CHAP, "s3", "site-a")).error, 0);
    up_both();
    auto la = lms(a);
    const Lm *v = nullptr;
    for (auto &m : la)
        if (m.type == PPP_NEED_VALIDATION)
            v = &m;
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->whole.size(), PPP_LM_VALID_SIZE);
    EXPECT_EQ(ppp_be32(v->whole.data() + PPP_LM_V_PROTO), PPP_PROTO_CHAP);
    EXPECT_EQ(std::string(v->whole.begin() + PPP_LM_V_STR2,
                          v->whole.begin() + PPP_LM_V_STR2 + v->whole[PPP_LM_V_LEN2]),
              "site-b");
    // The daemon installs the credentials: the answer goes out at once.
    EXPECT_EQ(cmd(a, SET_PEER_PASSWD, passwd_block(PPP_PROTO_CHAP, "x", "site-b")).error, 0);
    settle(200);
    EXPECT_TRUE(has(lms(a), TL_UP, PPP_PROTO_LCP));
    EXPECT_TRUE(has(lms(b), TL_UP, PPP_PROTO_LCP));
}

TEST_F(BackToBack, LinkQualityReportsFlowBothWays)
{
    Conf c;
    c.qual = 0x00020004;   // request Quality-Protocol (LQR, every 30 s)
    both(c, 0, 0, 0, 0);
    Rec t;
    open_raw(LCP_TRACE_DEVICE, t);
    EXPECT_EQ(cmd(a, PPP_SET_CONN_NAME, name_block("A")).error, 0);
    EXPECT_EQ(cmd(b, PPP_SET_CONN_NAME, name_block("B")).error, 0);
    up_both();
    ASSERT_TRUE(has(lms(a), TL_UP, PPP_PROTO_LCP));
    settle(61000);   // one report at once, then two more periods
    std::map<std::string, std::vector<Bytes>> sent;
    while (mblk_t *mp = sh::head_getq(t.h)) {
        std::string s = enginetest::text(mp);
        freemsg(mp);
        Bytes m(s.begin(), s.end());
        if (m.size() < 28 + 4 + 48 || ppp_be32(m.data() + 4) != PPP_TRACE_SENT)
            continue;
        size_t at = 28 + (m[28] == 0xFF ? 2 : 0);
        if (ppp_be16(m.data() + at) == PPP_PROTO_LQR)
            sent[std::string(reinterpret_cast<char *>(m.data() + 8))].emplace_back(m.begin() + at + 2, m.end());
    }
    for (const char *side : {"A", "B"}) {
        ASSERT_EQ(sent[side].size(), 3u) << side;
        const Bytes &second = sent[side][1];
        const Bytes &first_of_other = sent[side[0] == 'A' ? "B" : "A"][0];
        EXPECT_EQ(ppp_be32(second.data() + 36), 2u) << "PeerOutLQRs counts the reports";
        // LastOutLQRs of a report is the other side's PeerOutLQRs as last received.
        EXPECT_EQ(ppp_be32(second.data() + 4), ppp_be32(first_of_other.data() + 36)) << side;
        EXPECT_NE(ppp_be32(second.data()), 0u) << "magic number";
    }
}

class LossyLine : public LcpTest {
protected:
    void SetUp() override
    {
        LcpTest::SetUp();
        open_link("/dev/pair/0", a);
        open_raw("/dev/pair/1", b);
        EXPECT_EQ(ioctl(b, enginetest::simple(I_PUSH, 0, "lossy")).error, 0);
        EXPECT_EQ(ioctl(b, enginetest::simple(I_PUSH, 0, "lcp")).error, 0);
    }
    Rec a, b;
};

TEST_F(LossyLine, LostRequestsAreRecoveredByTheRestartTimer)
{
    configure(a);
    configure(b);
    g_drop_up = 2;   // a's first two frames to b are lost
    bring_up(b);
    bring_up(a);
    settle(200);
    EXPECT_FALSE(lcp_state(a) == 9 && lcp_state(b) == 9);
    settle(10000);
    EXPECT_EQ(lcp_state(a), 9);
    EXPECT_EQ(lcp_state(b), 9);
    Bytes errors = cmd(a, PPP_GET_LINK_ERRORS, Bytes(PPP_LINK_ERRORS_SIZE, 0)).data;
    ASSERT_EQ(errors.size(), PPP_LINK_ERRORS_SIZE);
    EXPECT_GE(ppp_be32(errors.data() + 40), 1u);   // Configure-Request retransmissions
    EXPECT_TRUE(has(lms(a), TL_UP, PPP_PROTO_LCP));
    EXPECT_TRUE(has(lms(b), TL_UP, PPP_PROTO_LCP));
}

TEST_F(BackToBack, PeerThatNeverAnswersFailsTheNegotiation)
{
    both({}, 0, 0, 0, 0);
    bring_up(a);
    settle(31000);   // ten requests, 3 s apart
    auto la = lms(a);
    EXPECT_TRUE(has(la, PPP_CONF_FAILED, PPP_PROTO_LCP));
    EXPECT_TRUE(has(la, TL_FINISH, PPP_PROTO_LCP));
    EXPECT_EQ(lcp_state(a), 2);
}

TEST_F(BackToBack, EchoRequestsAreAnsweredAndSilenceIsReported)
{
    both({}, 0, 0, 0, 0);
    Bytes echo(PPP_SET_ECHO_SIZE, 0);
    put32(echo, 4, 1);
    put32(echo, 8, 3);
    EXPECT_EQ(cmd(a, PPP_SET_ECHO, echo).error, 0);
    up_both();
    settle(5000);
    EXPECT_FALSE(has(lms(a), REMOTE_DOWN, DEVICE));
    Bytes stats = cmd(a, PPP_GET_LCP_STATS, Bytes(PPP_LCP_STATS_SIZE, 0)).data;
    ASSERT_EQ(stats.size(), PPP_LCP_STATS_SIZE);
    EXPECT_GE(ppp_be32(stats.data() + 4 * 20), 4u);   // Echo-Requests sent
    EXPECT_GE(ppp_be32(stats.data() + 4 * 23), 4u);   // Echo-Replies received
    // b goes silent (its B channel down): three unanswered requests, then REMOTE_DOWN.
    EXPECT_EQ(cmd(b, PPP_EVENT_DOWN, event_block(DEVICE)).error, 0);
    settle(5000);
    EXPECT_TRUE(has(lms(a), REMOTE_DOWN, DEVICE));
}

TEST_F(BackToBack, HangupFromTheDriverTakesTheLinkDown)
{
    both({}, 0, 0, 0, 0);
    up_both();
    lms(a);
    close_head(b);   // the pair driver hangs up a's stream
    settle(200);
    auto la = lms(a);
    EXPECT_TRUE(has(la, TL_DOWN, DEVICE));
    EXPECT_TRUE(has(la, TL_DOWN, PPP_PROTO_LCP));
    EXPECT_EQ(lcp_state(a), 1);   // Starting, waiting for the device
}

class Loopback : public LcpTest {};

TEST_F(Loopback, OwnMagicNumberComingBackIsDetected)
{
    Rec e;
    open_link("/dev/echo", e);   // what the link sends comes straight back
    configure(e);
    bring_up(e);
    settle(40000);
    auto v = lms(e);
    EXPECT_TRUE(has(v, PPP_LOOPBACK, PPP_PROTO_LCP));
    EXPECT_FALSE(has(v, TL_UP, PPP_PROTO_LCP));
    EXPECT_NE(lcp_state(e), 9);
}

class Commands : public LcpTest {};

TEST_F(Commands, BlockChecks)
{
    Rec a, b;
    open_link("/dev/pair/0", a);
    open_link("/dev/pair/1", b);
    Bytes conf = conf_block({});
    struct Case {
        const char *what;
        int         code;
        Bytes       block;
        int         error;
    };
    Bytes idx1025 = conf, idx1024 = conf, idx_free = conf, idx_b = conf;
    ppp_put16(idx1025.data(), 1025);
    ppp_put16(idx1024.data(), 1024);
    ppp_put16(idx_free.data(), 77);
    Bytes st = status(b);
    ppp_put16(idx_b.data(), ppp_be16(st.data()));
    Bytes long_name = name_block("x"), name_255 = name_block(std::string(255, 'n'));
    ppp_put16(long_name.data(), 256);
    auto query = [](uint16_t len) {
        Bytes q(PPP_MIB_INDEX_SIZE, 0);
        ppp_put16(q.data(), len);
        return q;
    };
    auto slot = [](uint32_t index) {
        Bytes d(4, 0);
        ppp_put32(d.data(), index);
        return d;
    };
    Bytes bad_proto = event_block(0x8021);
    Bytes pap_255 = passwd_block(PPP_PROTO_PAP, "id", "pw");
    pap_255[260] = 255;
    const Case cases[] = {
        {"configuration of 191 bytes", PPP_SET_CONF, Bytes(191, 0), EINVAL},
        {"configuration of 193 bytes", PPP_SET_CONF, Bytes(193, 0), EINVAL},
        {"index above 1024", PPP_SET_CONF, idx1025, ERANGE},
        {"index 1024, an empty slot", PPP_SET_CONF, idx1024, ENODEV},
        {"index of an empty slot", PPP_SET_CONF, idx_free, ENODEV},
        {"index of the other link", PPP_SET_CONF, idx_b, 0},
        {"event for another protocol", PPP_EVENT_OPEN, bad_proto, EINVAL},
        {"event for the device", PPP_EVENT_CLOSE, event_block(DEVICE), 0},
        {"event for LCP", PPP_EVENT_CLOSE, event_block(PPP_PROTO_LCP), 0},
        {"event for PAP", PPP_EVENT_CLOSE, event_block(PPP_PROTO_PAP), 0},
        {"event for link quality", PPP_EVENT_CLOSE, event_block(PPP_PROTO_LQR), 0},
        {"event for CHAP", PPP_EVENT_CLOSE, event_block(PPP_PROTO_CHAP), 0},
        {"connection name of 256", PPP_SET_CONN_NAME, long_name, EINVAL},
        {"connection name of 255", PPP_SET_CONN_NAME, name_255, 0},
        {"name search of 256", PPP_GET_MIB_INDEX, query(256), EINVAL},
        {"name search of 255", PPP_GET_MIB_INDEX, query(255), 0},
        {"deletion of slot 1025", PPP_DEL_MIB_ENTRY, slot(1025), ERANGE},
        {"deletion of slot 1024", PPP_DEL_MIB_ENTRY, slot(1024), 0},
        {"password length 255", SET_LOCAL_PASSWD, pap_255, EINVAL},
        {"CHAP credentials of 512 bytes", SET_LOCAL_PASSWD,
         Bytes({0x00, 0x00, 0xC2, 0x23}).size() ? [] {
             Bytes x(512, 0);
             ppp_put32(x.data(), PPP_PROTO_CHAP);
             return x;
         }() : Bytes{}, EINVAL},
        {"credential block of 3 bytes", SET_PEER_PASSWD, Bytes(3, 0), EINVAL},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cmd(a, c.code, c.block).error, c.error) << c.what;
}

TEST_F(Commands, MibIndexByNameAndDeletedSlots)
{
    Rec a, b;
    open_link("/dev/pair/0", a);
    open_link("/dev/pair/1", b);
    EXPECT_EQ(cmd(a, PPP_SET_CONN_NAME, name_block("site-a")).error, 0);
    EXPECT_EQ(cmd(b, PPP_SET_CONN_NAME, name_block("site-b")).error, 0);
    auto query = [&](Rec &r, const std::string &n) {
        Bytes q(PPP_MIB_INDEX_SIZE, 0);
        ppp_put16(q.data(), static_cast<uint32_t>(n.size()));
        std::copy(n.begin(), n.end(), q.begin() + 2);
        Bytes d = cmd(r, PPP_GET_MIB_INDEX, q).data;
        return d.size() == PPP_MIB_INDEX_SIZE ? ppp_be16(d.data() + 258) : -1;
    };
    int ia = ppp_be16(status(a).data()), ib = ppp_be16(status(b).data());
    EXPECT_EQ(query(a, "site-b"), ib);
    EXPECT_EQ(query(a, "site-a"), ia);
    EXPECT_EQ(query(a, "site-c"), 0);
    // A link matches a query that begins with its name; the lowest slot wins.
    Rec c;
    open_link("/dev/echo", c);
    EXPECT_EQ(cmd(c, PPP_SET_CONN_NAME, name_block("site")).error, 0);
    int ic = ppp_be16(status(c).data());
    EXPECT_EQ(query(a, "site-b and more"), ib);
    EXPECT_EQ(query(a, "site-c"), ic);
    // a deletes b's slot by its index: b can no longer be found, a still can.
    Bytes del(4, 0);
    ppp_put32(del.data(), static_cast<uint32_t>(ib));
    EXPECT_EQ(cmd(a, PPP_DEL_MIB_ENTRY, del).error, 0);
    EXPECT_EQ(query(a, "site-b"), ic);
    EXPECT_EQ(query(a, "site-a"), ia);
    // c's stream deletes its own slot.
    EXPECT_EQ(cmd(c, PPP_DEL_MIB_ENTRY, Bytes(4, 0)).error, 0);
    EXPECT_EQ(query(a, "site-b"), 0);
    EXPECT_EQ(query(a, "site-a"), ia);
}

// Each push takes the lowest free slot from 1, and a close frees it; the
// index heads the status record, the counter block and the error record.
TEST_F(Commands, LinksTakeTheLowestFreeSlot)
{
    Rec r[3];
    for (Rec &x : r)
        open_link("/dev/echo", x);
    auto index_in = [&](Rec &x, int code, size_t size) {
        Bytes d = cmd(x, code, Bytes(size, 0)).data;
        return d.size() == size ? ppp_be16(d.data()) : -1;
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(index_in(r[i], PPP_GET_LINK_STATUS, PPP_LINK_STATUS_SIZE), i + 1);
        EXPECT_EQ(index_in(r[i], PPP_GET_LCP_STATS, PPP_LCP_STATS_SIZE), i + 1);
        EXPECT_EQ(index_in(r[i], PPP_GET_LINK_ERRORS, PPP_LINK_ERRORS_SIZE), i + 1);
    }
    close_head(r[1]);
    Rec n;
    open_link("/dev/echo", n);
    EXPECT_EQ(index_in(n, PPP_GET_LINK_STATUS, PPP_LINK_STATUS_SIZE), 2);
}

// 1024 links fill the table; the 1025th works without an index: no name
// search finds it, and only its own stream reaches it.
TEST_F(Commands, TheLinkPastTheTableHasNoIndex)
{
    // Pipes: the test drivers have fewer minors than the table has slots.
    std::vector<Rec> r(PPP_MAX_LINKS + 1), far(r.size());
    for (size_t i = 0; i < r.size(); ++i) {
        ASSERT_EQ(sh::pipe_open(enginetest::kRoot, &enginetest::kOps, &r[i], &far[i], &r[i].h, &far[i].h), 0);
        opened.push_back(far[i].h);
        opened.push_back(r[i].h);
        ASSERT_EQ(ioctl(r[i], enginetest::simple(I_PUSH, 0, "lcp")).error, 0);
    }
    EXPECT_EQ(ppp_be16(status(r[1023]).data()), 1024);
    Rec &last = r[1024];
    EXPECT_EQ(ppp_be16(status(last).data()), 0);
    for (int i = 0; i < 1024; ++i)
        EXPECT_EQ(cmd(r[i], PPP_DEL_MIB_ENTRY, Bytes(4, 0)).error, 0);
    EXPECT_EQ(cmd(last, PPP_SET_CONN_NAME, name_block("last")).error, 0);
    Bytes q(PPP_MIB_INDEX_SIZE, 0);
    ppp_put16(q.data(), 4);
    std::copy_n("last", 4, q.begin() + 2);
    Bytes d = cmd(r[0], PPP_GET_MIB_INDEX, q).data;
    ASSERT_EQ(d.size(), PPP_MIB_INDEX_SIZE);
    EXPECT_EQ(ppp_be16(d.data() + 258), 0);
    EXPECT_EQ(cmd(last, PPP_SET_CONF, conf_block({})).error, 0);
    EXPECT_EQ(lcp_state(last), 0);
}

TEST_F(Commands, OtherUsersReachOnlyTheirOwnLink)
{
    // Another user's link is pushed first: it would take slot 1 and match
    // every name search if it entered the table.
    const sh::Cred user = {4242, 4242, 7, 4242, 4242};
    Rec u, a;
    open_raw("/dev/pair/1", u, user);
    sh::IocReq push = enginetest::simple(I_PUSH, 0, "lcp");
    push.cred = user;
    ASSERT_EQ(ioctl(u, push).error, 0);
    open_link("/dev/pair/0", a);
    EXPECT_EQ(cmd(a, PPP_SET_CONN_NAME, name_block("site-a")).error, 0);
    const uint16_t ia = ppp_be16(status(a).data());
    ASSERT_NE(ia, 0);
    EXPECT_EQ(ppp_be16(status(u).data()), 0) << "the user's link has no index";

    auto indexed = [](Bytes b, uint32_t index, bool wide = false) {
        if (wide)
            ppp_put32(b.data(), index);
        else
            ppp_put16(b.data(), index);
        return b;
    };
    Bytes q(PPP_MIB_INDEX_SIZE, 0);
    ppp_put16(q.data(), 6);
    std::copy_n("site-a", 6, q.begin() + 2);
    struct Case {
        const char *what;
        int code;
        Bytes block;
        int user_error;   // what the user gets; root gets 0
    };
    const Case cases[] = {
        {"configure the daemon's link", PPP_SET_CONF, indexed(conf_block({}), ia), EPERM},
        {"read the daemon's link configuration", PPP_GET_CONF, indexed(conf_block({}), ia), EPERM},
        {"set the daemon's link authentication", PPP_SET_AUTH, indexed(auth_block(1, 1), ia), EPERM},
        {"read the daemon's link authentication", PPP_GET_AUTH, indexed(auth_block(0, 0), ia), EPERM},
        {"the daemon's link status", PPP_GET_LINK_STATUS, indexed(Bytes(PPP_LINK_STATUS_SIZE, 0), ia), EPERM},
        {"the daemon's link counters", PPP_GET_LCP_STATS, indexed(Bytes(PPP_LCP_STATS_SIZE, 0), ia), EPERM},
        {"the daemon's link data counters", PPP_GET_RAW_STAT, indexed(Bytes(PPP_RAW_STAT_SIZE, 0), ia), EPERM},
        {"the daemon's link errors", PPP_GET_LINK_ERRORS, indexed(Bytes(PPP_LINK_ERRORS_SIZE, 0), ia), EPERM},
        {"echo on the daemon's link", PPP_SET_ECHO, indexed(Bytes(PPP_SET_ECHO_SIZE, 0), ia), EPERM},
        {"restart the daemon's authentication", PPP_RESTART_AUTH, indexed(auth_block(0, 0), ia), EPERM},
        {"delete the daemon's slot", PPP_DEL_MIB_ENTRY, indexed(Bytes(4, 0), ia, true), EPERM},
        {"search the links by name", PPP_GET_MIB_INDEX, q, EPERM},
        {"set the module's debug level", PPP_SET_DEBUG, Bytes(4, 0), EPERM},
        {"security-server mode for every link", SET_SEC_SERVER, Bytes{}, EPERM},
        {"configure its own link", PPP_SET_CONF, conf_block({}), 0},
        {"read its own status", PPP_GET_LINK_STATUS, Bytes(PPP_LINK_STATUS_SIZE, 0), 0},
        {"its own data counters", PPP_GET_RAW_STAT, Bytes(PPP_RAW_STAT_SIZE, 0), 0},
        {"name its own link", PPP_SET_CONN_NAME, name_block("mine"), 0},
        {"delete its own slot", PPP_DEL_MIB_ENTRY, Bytes(4, 0), 0},
        {"its own credentials", SET_LOCAL_PASSWD, passwd_block(PPP_PROTO_PAP, "id", "pw"), 0},
        {"open its own LCP", PPP_EVENT_OPEN, event_block(PPP_PROTO_LCP), 0},
    };
    for (const Case &c : cases) {
        sh::IocReq r = enginetest::istr(c.code, c.block.data(), c.block.size());
        r.cred = user;
        EXPECT_EQ(ioctl(u, r).error, c.user_error) << "user: " << c.what;
    }
    // Nothing of the daemon's link moved: still found by its name, still Initial.
    auto search = [&](Rec &r) {
        Bytes d = cmd(r, PPP_GET_MIB_INDEX, q).data;
        return d.size() == PPP_MIB_INDEX_SIZE ? ppp_be16(d.data() + 258) : -1;
    };
    EXPECT_EQ(search(a), ia);
    EXPECT_EQ(lcp_state(a), 0);
    Bytes auth = cmd(a, PPP_GET_AUTH, indexed(auth_block(0, 0), ia)).data;
    ASSERT_EQ(auth.size(), size_t(PPP_SET_AUTH_SIZE));
    EXPECT_EQ(ppp_be16(auth.data() + 4), 0);
    // The same commands from root on the user's stream get through.
    for (const Case &c : cases) {
        if (c.code == SET_SEC_SERVER)
            continue;
        EXPECT_EQ(cmd(u, c.code, c.block).error, 0) << "root: " << c.what;
    }
}

TEST_F(Commands, UnloadIsRefusedWhileALinkIsOpen)
{
    Rec a;
    open_link("/dev/pair/0", a);
    void *h = dlopen(LCP_SO, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(h, nullptr);
    auto fini = reinterpret_cast<int (*)()>(dlsym(h, "sh_mod_fini"));
    ASSERT_NE(fini, nullptr);
    EXPECT_EQ(fini(), EBUSY);
    dlclose(h);
}

}  // namespace
}  // namespace lcptest
