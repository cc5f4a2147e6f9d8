// The multilink reassembly ring on its own: fragments stored by sequence
// number, packets handed out in order, gaps, ageing and give-ups.
#include "harness.h"
#include "ifppp_impl.h"

#include <string>
#include <vector>

extern "C" {
int32_t mlp_max_retries = 20;
int32_t mlp_max_ticks = 10;
}

namespace {

constexpr uint8_t B = 0x80, E = 0x40;

class Mlp : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        b = static_cast<ifppp_bundle_t *>(kmem_zalloc(sizeof(ifppp_bundle_t), KM_SLEEP));
        mutex_init(&b->send_lock, "send", MUTEX_DRIVER, nullptr);
        mlp_reset(b);
        b->mlp = 1;
    }
    void TearDown() override
    {
        mlp_free_fragments(b);
        mutex_destroy(&b->send_lock);
        kmem_free(b, sizeof *b);
        EngineTest::TearDown();
    }
    // Stores one fragment and drains the ring: the packets that came out.
    std::vector<std::string> frag(uint32_t seq, uint8_t flags, const std::string &data)
    {
        std::string f = {0x00, 0x3D, static_cast<char>(flags), static_cast<char>(seq >> 16),
                         static_cast<char>(seq >> 8), static_cast<char>(seq)};
        return drain(mlp_reassemble(b, enginetest::msg(f + data, M_CTL)));
    }
    std::vector<std::string> drain(mblk_t *first)
    {
        std::vector<std::string> v;
        for (mblk_t *p = first; p; p = mlp_reassemble(b, nullptr)) {
            v.push_back(enginetest::text(p));
            freemsg(p);
        }
        return v;
    }
    void age(int ticks)
    {
        for (int i = 0; i < ticks; i++)
            mlp_timer(b);
    }
    using V = std::vector<std::string>;
    ifppp_bundle_t *b = nullptr;
};

TEST_F(Mlp, WaitsForTheFirstFragment)
{
    EXPECT_EQ(frag(5, B | E, "five"), V{});
    EXPECT_EQ(frag(6, B | E, "six"), V{});
    EXPECT_EQ(frag(0, B | E, "zero"), V{"zero"});
}

// Number 1 first: still waiting for 0, so passes give nothing up.
TEST_F(Mlp, WaitingForTheFirstFragmentCountsNoPasses)
{
    EXPECT_EQ(frag(1, B | E, "one"), V{});
    for (int i = 0; i < 3 * mlp_max_retries; i++)
        ASSERT_EQ(drain(mlp_reassemble(b, nullptr)), V{}) << i;
    EXPECT_EQ(frag(0, B | E, "zero"), (V{"zero", "one"}));
}

TEST_F(Mlp, ALostFirstFragmentIsGivenUpByAgeing)
{
    EXPECT_EQ(frag(6, B | E, "six"), V{});
    EXPECT_EQ(frag(5, B | E, "five"), V{});
    age(10);
    EXPECT_EQ(b->rx_flags & 1, 1u) << "still waiting for 0";
    age(1);
    EXPECT_EQ(b->last_dlvd, 4u) << "the oldest fragment held comes next";
    EXPECT_EQ(frag(7, B | E, "seven"), (V{"five", "six", "seven"}));
}

TEST_F(Mlp, InOrderAndAcrossAGap)
{
    EXPECT_EQ(frag(0, B | E, "a"), V{"a"});
    EXPECT_EQ(frag(1, B, "b1"), V{});
    EXPECT_EQ(frag(3, E, "b3"), V{});
    EXPECT_EQ(frag(4, B | E, "c"), V{});
    EXPECT_EQ(frag(2, 0, "b2"), (V{"b1b2b3", "c"}));
}

TEST_F(Mlp, AgeingDropsTheIncompletePacket)
{
    frag(0, B | E, "a");
    frag(1, B, "b1");
    frag(3, E, "b3");
    age(10);
    EXPECT_EQ(frag(5, B | E, "late"), V{}) << "not yet given up";
    age(1);
    // 1 and the place of 2 are dropped; 3 has no B flag and is not delivered
    EXPECT_EQ(b->last_dlvd, 2u);
    EXPECT_EQ(drain(mlp_reassemble(b, nullptr)), V{});
    // 3 and the place of 4 age out in their turn
    age(9);
    EXPECT_EQ(b->last_dlvd, 2u);
    age(1);
    EXPECT_EQ(b->last_dlvd, 4u);
    EXPECT_EQ(drain(mlp_reassemble(b, nullptr)), V{"late"});
}

TEST_F(Mlp, PassesWithoutDeliveryGiveTheExpectedUp)
{
    frag(0, B | E, "a");
    EXPECT_EQ(frag(2, B | E, "c"), V{});
    std::vector<std::string> got;
    for (int i = 0; i < 25 && got.empty(); i++)
        got = drain(mlp_reassemble(b, nullptr));
    EXPECT_EQ(got, V{"c"});
}

// The pass that finds the counter above mlp_max_retries gives the expected
// number up and frees what its slot held; a delivery starts the count anew.
TEST_F(Mlp, GiveUpComesAtThePassAfterTheLimit)
{
    struct Row {
        const char *name;
        uint8_t     held_flags;   // a fragment at the expected place; 0xFF: none
    } rows[] = {{"the expected place empty", 0xFF}, {"the expected place holds a tail", E}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        EXPECT_EQ(frag(0, B | E, "a"), V{"a"});   // the counter at 1 after the drain
        for (int round = 0; round < 2; round++) {
            SCOPED_TRACE(round);
            uint32_t miss = 1 + 2 * static_cast<uint32_t>(round);
            if (r.held_flags != 0xFF) {
                EXPECT_EQ(frag(miss, r.held_flags, "x"), V{});
            }
            EXPECT_EQ(frag(miss + 1, B | E, "c"), V{});
            // Passes so far: one per stored fragment and one per drain.
            int done = r.held_flags != 0xFF ? 3 : 2;
            for (; done <= mlp_max_retries; done++)
                ASSERT_EQ(drain(mlp_reassemble(b, nullptr)), V{}) << done;
            EXPECT_EQ(drain(mlp_reassemble(b, nullptr)), V{"c"});
            EXPECT_EQ(b->slots[miss].mp, nullptr) << "the given-up slot is freed";
        }
    }
}

// A run is a packet only with every place its own number and B at its head alone.
TEST_F(Mlp, RunsWithAForeignPlaceAreHeld)
{
    struct Row {
        const char *name;
        uint32_t    mid_seq;
        uint8_t     mid_flags;
    } rows[] = {{"a B flag in mid-run", 2, B}, {"another number in the middle slot", 2 + MLP_SLOTS, 0}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        frag(0, B | E, "a");
        frag(1, B, "b1");
        EXPECT_EQ(frag(r.mid_seq, r.mid_flags, "b2"), V{});
        EXPECT_EQ(frag(3, E, "b3"), V{});
    }
}

// The shortest fragment is its 6 bytes of header; one byte less is dropped.
TEST_F(Mlp, FragmentOfHeaderOnly)
{
    mblk_t *cut = enginetest::msg(std::string{0x00, 0x3D, static_cast<char>(B | E), 0, 0}, M_CTL);
    EXPECT_EQ(drain(mlp_reassemble(b, cut)), V{});
    EXPECT_EQ(b->rx_flags & 1, 1u) << "still waiting for 0";
    EXPECT_EQ(frag(0, B | E, ""), V{""});
}

TEST_F(Mlp, SequenceWrapsAndOldSlotsAreReplaced)
{
    frag(0, B | E, "a");
    b->last_dlvd = MLP_SEQ_MASK - 1;
    EXPECT_EQ(frag(MLP_SEQ_MASK, B | E, "top"), V{"top"});
    EXPECT_EQ(frag(0, B | E, "wrapped"), V{"wrapped"});
    frag(300, B, "old");   // slot 44, far ahead: held
    EXPECT_EQ(frag(44, B | E, "new"), V{}) << "the slot is replaced but 1 .. 43 are missing";
    EXPECT_EQ(b->slots[44].flags_seq & 0xFFFFFF, 44u);
}

// Two member links below the bundle (entries of its interface): a place
// is lost once every link has delivered a later number (RFC 1990 4.1).
class Members : public Mlp {
protected:
    void SetUp() override
    {
        Mlp::SetUp();
        for (ifppp_entry_t &e : link) {
            e = ifppp_entry_t{};
            e.lowerq = reinterpret_cast<queue_t *>(&dummy);   // linked; never read here
            e.ifp = &ifp;
        }
        link[0].next = &link[1];
        link[1].next = &link[2];   // not linked: no member
        link[2].lowerq = nullptr;
        ifp.entries = &link[0];
        b->ifp = &ifp;
    }
    std::vector<std::string> on(int l, uint32_t seq, uint8_t flags, const std::string &data)
    {
        std::string f = {0x00, 0x3D, static_cast<char>(flags), static_cast<char>(seq >> 16),
                         static_cast<char>(seq >> 8), static_cast<char>(seq)};
        return drain(mlp_reassemble(b, enginetest::msg(f + data, M_CTL), &link[l]));
    }
    ifppp_if_t    ifp{};
    ifppp_entry_t link[3]{};
    int           dummy = 0;
};

TEST_F(Members, PlacesBeforeEveryLinksLatestAreLost)
{
    struct Step {
        int         link;   // -1: link 1 leaves the bundle
        uint32_t    seq;
        uint8_t     flags;
        const char *data;
        V           out;
    };
    struct Row {
        const char       *name;
        std::vector<Step> steps;
    } rows[] = {
        // 1 is lost on link 0; link 1's latest is 0, then 2
        {"a missing place below both latests",
         {{0, 0, B | E, "a", {"a"}}, {1, 2, B | E, "c", {}}, {1, 3, B | E, "d", {}}, {0, 4, B | E, "e", {"c", "d", "e"}}}},
        {"one link behind holds it, its next delivery gives it up",
         {{0, 0, B | E, "a", {"a"}}, {0, 2, B | E, "c", {}}, {0, 3, B | E, "d", {}}, {1, 4, B | E, "e", {"c", "d", "e"}}}},
        // a packet that lost its middle: its head goes at once, its tail
        // once a later number came on every link
        {"a packet with a gap",
         {{0, 0, B | E, "a", {"a"}}, {1, 1, B, "b1", {}}, {0, 3, E, "b3", {}}, {1, 4, B | E, "c", {}},
          {0, 5, B | E, "d", {"c", "d"}}}},
        // 4 may still come on link 1, whose latest is 3
        {"a packet still coming on the link behind stays",
         {{0, 0, B | E, "a", {"a"}}, {1, 1, B, "b1", {}}, {0, 2, 0, "b2", {}}, {0, 5, B | E, "e", {}},
          {1, 3, 0, "b3", {}}, {1, 4, E, "b4", {"b1b2b3b4", "e"}}}},
        {"a new start before the end",
         {{0, 0, B | E, "a", {"a"}}, {0, 1, B, "b1", {}}, {1, 2, B | E, "c", {}}, {0, 3, B | E, "d", {"c", "d"}}}},
        {"a tail without its head",
         {{0, 0, B | E, "a", {"a"}}, {0, 2, E, "b2", {}}, {1, 3, B | E, "c", {}}, {0, 4, B | E, "d", {"c", "d"}}}},
        // the Part's limits only, until the other link delivers
        {"a link that delivered nothing",
         {{0, 0, B | E, "a", {"a"}}, {0, 2, B | E, "c", {}}, {0, 3, B | E, "d", {}}}},
        {"a link that left counts no more",
         {{0, 0, B | E, "a", {"a"}}, {0, 2, B | E, "c", {}}, {-1, 0, 0, "", {}}, {0, 3, B | E, "d", {"c", "d"}}}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        int i = 0;
        for (const Step &s : r.steps) {
            SCOPED_TRACE(i++);
            if (s.link < 0) {
                link[0].next = nullptr;
                continue;
            }
            EXPECT_EQ(on(s.link, s.seq, s.flags, s.data), s.out);
        }
    }
}

// One link: a fragment behind a lost one is delivered as it comes.
TEST_F(Members, OneLinkDeliversPastEachLoss)
{
    link[0].next = nullptr;
    EXPECT_EQ(on(0, 0, B | E, "a"), V{"a"});
    for (uint32_t q = 2; q < 600; q += 2)
        ASSERT_EQ(on(0, q, B | E, "x"), V{"x"}) << q;
}

// IFPPP_SET_BUNDLE starts the receive side afresh: the numbers the links
// delivered before say nothing about the new series.
TEST_F(Members, NumbersFromBeforeARestartCountNoMore)
{
    on(0, 0, B | E, "a");
    on(0, 7, B | E, "h");
    on(1, 9, B | E, "j");
    mlp_reset(b);
    EXPECT_EQ(on(0, 0, B | E, "a"), V{"a"});
    EXPECT_EQ(on(0, 2, B | E, "c"), V{}) << "link 1 delivered nothing since";
    EXPECT_EQ(on(1, 3, B | E, "d"), (V{"c", "d"}));
}

// Every link far past the ring: what lies before the ring's reach goes.
TEST_F(Members, LinksFarAheadSkipThePlacesOutOfReach)
{
    on(0, 0, B | E, "a");
    on(0, 1, B, "old");
    EXPECT_EQ(on(1, 1000, B | E, "late"), V{});
    EXPECT_EQ(on(0, 1001, B | E, "later"), (V{"late", "later"}));
    EXPECT_EQ(b->slots[1].mp, nullptr) << "fragment 1 freed";
}

TEST_F(Mlp, HeaderOnEverySentFrame)
{
    b->tx_seq = 7;
    mlp_reset(b);
    mblk_t *first = mlp_attach_hdr(b, enginetest::msg("ip"), 0x21);
    EXPECT_EQ(enginetest::text(first).substr(5, 3), std::string(3, '\0')) << "a reset sends from 0";
    freemsg(first);
    b->tx_seq = MLP_SEQ_MASK;
    for (uint32_t want : {MLP_SEQ_MASK, 0u}) {
        mblk_t *f = mlp_attach_hdr(b, enginetest::msg("ip"), 0x21);
        std::string t = enginetest::text(f);
        freemsg(f);
        std::string h = {'\xff', '\x03', '\x00', '\x3d', '\xc0', static_cast<char>(want >> 16),
                         static_cast<char>(want >> 8), static_cast<char>(want), '\x21'};
        EXPECT_EQ(t, h + "ip");
    }
}

TEST_F(Mlp, PacketStatistics)
{
    mblk_t *a = enginetest::msg("abcd"), *c = enginetest::msg("xy");
    ip_pkt_in(b, a, 0x21);
    ip_pkt_in(b, c, 0x2D);
    ip_pkt_out(b, c, 0x2F);
    ip_pkt_out(b, a, 0x57);   // counted, of no type
    ip_pkt_in(nullptr, a, 0x21);
    freemsg(a);
    freemsg(c);
    const uint32_t want[10] = {2, 6, 2, 6, 1, 0, 1, 0, 1, 0};
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(b->ip_stats[i], want[i]) << i;
}

}  // namespace
