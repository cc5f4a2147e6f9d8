// Message block routines.
#include "harness.h"

#include "engine/internal.h"

using namespace enginetest;

namespace {

using Blocks = std::vector<std::pair<unsigned char, std::string>>;

class MblkTest : public EngineTest {};

TEST_F(MblkTest, DupmsgSharesDataAndCountsReferences)
{
    mblk_t *a = chain({{M_PROTO, "hdr"}, {M_DATA, "payload"}});
    mblk_t *b = dupmsg(a);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->b_datap, b->b_datap);
    EXPECT_EQ(a->b_cont->b_datap, b->b_cont->b_datap);
    EXPECT_EQ(DB_REF(a), 2);
    EXPECT_EQ(DB_REF(a->b_cont), 2);
    freemsg(a);
    EXPECT_EQ(DB_REF(b), 1);
    EXPECT_EQ(blocks(b), "hdr|payload");
    EXPECT_EQ(sh::engine_mblks_alive(), 2);
    freemsg(b);
    EXPECT_EQ(sh::engine_mblks_alive(), 0);
}

TEST_F(MblkTest, CopymsgIsIndependent)
{
    mblk_t *a = chain({{M_PROTO, "hdr"}, {M_DATA, "abc"}});
    mblk_t *c = copymsg(a);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(a->b_datap, c->b_datap);
    EXPECT_EQ(DB_TYPE(c), M_PROTO);
    c->b_cont->b_rptr[0] = 'X';
    EXPECT_EQ(blocks(a), "hdr|abc");
    EXPECT_EQ(blocks(c), "hdr|Xbc");
    EXPECT_EQ(msgdsize(a), 3u);  // M_DATA only
    freemsg(a);
    freemsg(c);
}

TEST_F(MblkTest, EsballocFreeRoutineRunsOnLastRelease)
{
    static int freed;
    freed = 0;
    static unsigned char buf[16];
    frtn_t fr = {[](char *) { ++freed; }, nullptr};
    mblk_t *a = esballoc(buf, sizeof buf, BPRI_MED, &fr);
    mblk_t *b = dupb(a);
    freeb(a);
    EXPECT_EQ(freed, 0);
    freeb(b);
    EXPECT_EQ(freed, 1);
}

struct PullupCase {
    Blocks      in;
    ssize_t     len;
    bool        ok;
    std::string out;  // blocks of the result, '|' between blocks
};

TEST_F(MblkTest, MsgpullupTable)
{
    const PullupCase cases[] = {
        {{{M_DATA, "ab"}, {M_DATA, "cde"}, {M_DATA, "f"}}, -1, true, "abcdef"},
        {{{M_DATA, "ab"}, {M_DATA, "cde"}, {M_DATA, "f"}}, 4, true, "abcd|e|f"},
        {{{M_DATA, "ab"}, {M_DATA, "cde"}}, 5, true, "abcde"},
        {{{M_DATA, "ab"}, {M_DATA, "cde"}}, 6, false, ""},
        {{{M_PROTO, "hd"}, {M_PROTO, "r"}, {M_DATA, "xy"}}, -1, true, "hdr|xy"},
        {{{M_PROTO, "hd"}, {M_DATA, "xy"}}, 3, false, ""},  // only the leading type counts
        {{{M_DATA, ""}, {M_DATA, "abc"}}, 2, true, "ab|c"},
    };
    for (const auto &c : cases) {
        mblk_t *mp = chain(c.in);
        std::string before = blocks(mp);
        mblk_t *r = msgpullup(mp, c.len);
        EXPECT_EQ(r != nullptr, c.ok) << before << " len " << c.len;
        if (r) {
            EXPECT_EQ(blocks(r), c.out) << before << " len " << c.len;
            EXPECT_EQ(DB_TYPE(r), DB_TYPE(mp));
        }
        EXPECT_EQ(blocks(mp), before) << "msgpullup changed its input";
        freemsg(r);
        freemsg(mp);
    }
}

TEST_F(MblkTest, PullupmsgInPlaceKeepsTheRest)
{
    mblk_t *mp = chain({{M_DATA, "ab"}, {M_DATA, "cde"}, {M_PROTO, "p"}});
    ASSERT_EQ(pullupmsg(mp, 4), 1);
    EXPECT_EQ(blocks(mp), "abcd|e|p");
    EXPECT_EQ(pullupmsg(mp, 9), 0);
    EXPECT_EQ(blocks(mp), "abcd|e|p");
    freemsg(mp);
}

struct AdjCase {
    Blocks      in;
    ssize_t     len;
    int         ok;
    std::string out;
};

TEST_F(MblkTest, AdjmsgFromBothEnds)
{
    const AdjCase cases[] = {
        {{{M_DATA, "abc"}, {M_DATA, "def"}}, 2, 1, "c|def"},
        {{{M_DATA, "abc"}, {M_DATA, "def"}}, 4, 1, "|ef"},
        {{{M_DATA, "abc"}, {M_DATA, "def"}}, -2, 1, "abc|d"},
        {{{M_DATA, "abc"}, {M_DATA, "def"}}, -4, 1, "ab|"},
        {{{M_DATA, "abc"}, {M_DATA, "def"}}, 6, 1, "|"},
        {{{M_DATA, "abc"}, {M_DATA, "def"}}, 7, 0, "abc|def"},
        {{{M_DATA, "abc"}, {M_DATA, "def"}}, -7, 0, "abc|def"},
        {{{M_PROTO, "hdr"}, {M_DATA, "xyz"}}, 4, 0, "hdr|xyz"},   // head trim stays in the leading type
        {{{M_PROTO, "hdr"}, {M_DATA, "xyz"}}, -3, 1, "hdr|"},
        {{{M_PROTO, "hdr"}, {M_DATA, "xyz"}}, -4, 0, "hdr|xyz"},  // tail trim stays in the trailing type
        {{{M_DATA, "abc"}}, 0, 1, "abc"},
    };
    for (const auto &c : cases) {
        mblk_t *mp = chain(c.in);
        std::string before = blocks(mp);
        EXPECT_EQ(adjmsg(mp, c.len), c.ok) << before << " " << c.len;
        EXPECT_EQ(blocks(mp), c.out) << before << " " << c.len;
        freemsg(mp);
    }
}

TEST_F(MblkTest, RmvbAndUnlinkb)
{
    mblk_t *mp = chain({{M_DATA, "a"}, {M_DATA, "b"}, {M_DATA, "c"}});
    mblk_t *b = mp->b_cont;
    mp = rmvb(mp, b);
    EXPECT_EQ(blocks(mp), "a|c");
    EXPECT_EQ(rmvb(mp, b), reinterpret_cast<mblk_t *>(-1));
    freeb(b);
    mblk_t *rest = unlinkb(mp);
    EXPECT_EQ(blocks(mp), "a");
    EXPECT_EQ(blocks(rest), "c");
    freemsg(mp);
    freemsg(rest);
}

TEST_F(MblkTest, PassfpReleasedOnceUnlessTaken)
{
    static int released;
    released = 0;
    sh::PassedFile pf{5, 10, 20, nullptr, [](sh::PassedFile *) { ++released; }};
    mblk_t *mp = sh::passfp_alloc(&pf);
    EXPECT_EQ(DB_TYPE(mp), M_PASSFP);
    EXPECT_EQ(sh::passfp_peek(mp), &pf);
    mblk_t *dup = dupmsg(mp);
    freemsg(mp);
    EXPECT_EQ(released, 0);
    freemsg(dup);
    EXPECT_EQ(released, 1);

    mp = sh::passfp_alloc(&pf);
    EXPECT_EQ(sh::passfp_take(mp), &pf);
    EXPECT_EQ(sh::passfp_peek(mp), nullptr);
    freemsg(mp);
    EXPECT_EQ(released, 1);
}

// An ioctl's credentials stay while any block made from its own lives
// (copies, pull-ups), and go with the last one.
TEST_F(MblkTest, IoctlCredentialsLiveWithEveryCopyOfTheirBlock)
{
    const cred_t cr{7, 8, 9, 10, 4242};
    auto make = [&] {
        mblk_t *mp = allocb(sizeof(struct iocblk), BPRI_HI);
        mp->b_datap->db_type = M_IOCTL;
        auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_wptr);
        std::memset(ioc, 0, sizeof *ioc);
        ioc->ioc_cr = sh::cred_attach(mp->b_datap, &cr);
        mp->b_wptr += sizeof *ioc;
        return mp;
    };
    auto uid_of = [](const mblk_t *mp) { return reinterpret_cast<const struct iocblk *>(mp->b_rptr)->ioc_cr->cr_uid; };
    mblk_t *a = make();
    mblk_t *b = make();
    EXPECT_EQ(sh::engine_creds_held(), 1u) << "one stored copy of a value";
    freemsg(b);
    mblk_t *copy = copymsg(a);
    mblk_t *dup = dupmsg(a);
    linkb(a, msg("data"));
    mblk_t *pulled = msgpullup(a, -1);
    freemsg(a);
    EXPECT_EQ(sh::engine_creds_held(), 1u);
    EXPECT_EQ(uid_of(copy), 7u);
    EXPECT_EQ(uid_of(dup), 7u);
    EXPECT_EQ(uid_of(pulled), 7u);
    freemsg(copy);
    freemsg(pulled);
    linkb(dup, msg("more"));
    DB_TYPE(dup->b_cont) = M_IOCTL;   // pullupmsg joins blocks of the first one's type
    ASSERT_EQ(pullupmsg(dup, -1), 1);
    EXPECT_EQ(sh::engine_creds_held(), 1u);
    EXPECT_EQ(uid_of(dup), 7u);
    EXPECT_EQ(reinterpret_cast<const struct iocblk *>(dup->b_rptr)->ioc_cr->cr_pid, 4242);
    freemsg(dup);
    EXPECT_EQ(sh::engine_creds_held(), 0u);
}

}  // namespace
