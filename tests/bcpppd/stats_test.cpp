// The statistics timer: link rates from lcp's counters, retries and
// suspension, and bandwidth on demand adding and dropping links.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>

#include "bcp_call_fakes.h"
#include "bcp_stats.h"
#include "uts/common/sys/ppp_lcp.h"

using namespace bcp_test;

namespace {

// lcp's counters per link index: each reading adds the step.
struct Counter {
    uint32_t rx = 0, tx = 0, step_rx = 0, step_tx = 0;
    bool fails = false;
};
std::map<int, Counter> counters;
int readings = 0;

int fake_istr(int, int cmd, void *data, int len)
{
    auto *b = static_cast<uint8_t *>(data);
    if (cmd != PPP_GET_RAW_STAT || len != 20)
        return -1;
    Counter &c = counters[ppp_be16(b)];
    readings++;
    if (c.fails) {
        errno = EIO;
        return -1;
    }
    c.rx += c.step_rx;
    c.tx += c.step_tx;
    ppp_put32(b + 8, c.rx);
    ppp_put32(b + 16, c.tx);
    return 0;
}

class StatsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bcp_host_lookup = fake_lookup;
        bcp_isdn_path_count = 0;
        bcp_loop_reset();
        counters.clear();
        readings = 0;
        saved_ = bcp_mib_istr;
        bcp_mib_istr = fake_istr;
        Parsed r = parse("isdn_path\nname peer\ninterface ifppp0\nbandwidth_controller on\n"
                         "called_number 5551001 1 any A data64\ncalled_number 5551002 1 any A data64\n"
                         "called_number 5551003 1 any A data64\n");
        ASSERT_TRUE(r.ok) << r.log;
        p = bcp_path_first();
        ASSERT_EQ(p->bandwidth, 3);
        p->bandwidth = 2;
    }
    void TearDown() override
    {
        bcp_mib_istr = saved_;
        free_all_paths();
        bcp_loop_reset();
    }
    // Link i up in state ip at 64 kbit/s, carrying octets a second each way.
    void up(int i, uint32_t in_octets_per_s, uint32_t out_octets_per_s, int direction = 1)
    {
        p->link_state[i] = LS_IP;
        p->link_rate[i] = 64000;
        p->mib_index[i] = 10 + i;
        p->direction[i] = direction;
        counters[10 + i] = Counter{0, 0, 2 * in_octets_per_s, 2 * out_octets_per_s, false};
        get_link_statistics(p, i);   // the first reading sets the base
    }
    void pass(int n = 1)
    {
        for (int k = 0; k < n; k++) {
            get_statistics(0, 0, 0);
            bcp_loop_reset();   // only this pass's timers matter here
        }
    }
    FakeLower lower;
    bcp_path_t *p = nullptr;

private:
    int (*saved_)(int, int, void *, int);
};

TEST_F(StatsTest, RatesFromTheCounters)
{
    up(0, 8000, 4000);
    p->bandwidth_controller = 0;
    pass();
    EXPECT_EQ(p->in_rate[0], 64000);
    EXPECT_EQ(p->out_rate[0], 32000);
    EXPECT_EQ(ppp_be32(p->last_raw_stat[0] + 8), 32000u);
    // More than a link can carry, and a counter that went backwards.
    counters[10].step_rx = 40000;
    counters[10].step_tx = uint32_t(-100);
    pass();
    EXPECT_EQ(p->in_rate[0], 128000);
    EXPECT_EQ(p->out_rate[0], 128000);
}

TEST_F(StatsTest, FailedCounterRequestIsLoggedAndCountsForNothing)
{
    up(0, 9600, 9600);
    p->hicnt = 1;
    counters[10].fails = true;
    CapturedLog cap(0);
    pass(2);
    EXPECT_NE(cap.text().find("get_raw_stat: failed, errno 5\n"), std::string::npos);
    EXPECT_TRUE(fakes.trace.empty());   // no decision without an active link
    EXPECT_EQ(p->in_rate[0], 76800);    // the rates keep their last values
}

// One link gets a second when a direction reaches 60% of it (38400 bit/s)
// on two ticks in a row.
TEST_F(StatsTest, AddsALinkUnderLoad)
{
    CapturedLog cap(0);
    up(0, 0, 4800);
    pass();
    EXPECT_EQ(p->hits_up, 1);
    EXPECT_TRUE(fakes.trace.empty());
    pass();
    EXPECT_EQ(joined(fakes.trace), "call_req 5551002\n");
    EXPECT_EQ(p->link_attempts[1], 1);
    EXPECT_EQ(p->link_state[1], LS_DIALING);
    EXPECT_EQ(p->hits_up, 0);
    std::string log = cap.text();
    for (const char *l : {"BAND: adding link in 0 or out 38400 > hi_th 38400\n",
                          "hits 2 >= cnt 2, active 1 < maxlnk 2, first_inactive 1 != -1\n"})
        EXPECT_NE(log.find(l), std::string::npos) << l << log;
    // While the new link is dialling, nothing is decided.
    pass(3);
    EXPECT_EQ(fakes.trace.size(), 1u);
    EXPECT_EQ(p->hits_up, 0);
}

TEST_F(StatsTest, JustBelowTheThresholdOrAtTheLimitAddsNothing)
{
    up(0, 4799, 4799);
    pass(4);
    EXPECT_EQ(p->hits_up, 0);
    counters[10].step_rx = 2 * 8000;
    p->bandwidth = 1;   // the default: never more than one link
    pass(4);
    EXPECT_TRUE(fakes.trace.empty());
    EXPECT_EQ(p->hits_up, 4);
}

// Two links drop back to one when the mean stays at or below 10% of one
// (6400 bit/s) for four ticks; the highest-numbered link goes.
TEST_F(StatsTest, DropsALinkWhenTheLoadFalls)
{
    CapturedLog cap(0);
    up(0, 400, 400);
    up(1, 400, 400, 2);
    pass(3);
    EXPECT_TRUE(fakes.trace.empty());
    EXPECT_EQ(p->hits_down, 3);
    pass();
    EXPECT_EQ(joined(fakes.trace), "delete_from_bundle 1\ndisc_req -1\n");
    EXPECT_EQ(p->link_state[1], LS_INACTIVE);
    EXPECT_EQ(p->hits_down, 0);
    EXPECT_NE(cap.text().find("BAND: deleting link agg rate 6400 < lo_th 6400\n"), std::string::npos) << cap.text();
    EXPECT_NE(cap.text().find("hits 4 >= cnt 4, active 2 > clamp 1, last_active 1 != -1\n"), std::string::npos);
    // One link left, at the clamp: it stays.
    pass(8);
    EXPECT_EQ(p->link_state[0], LS_IP);
}

// The counts are of ticks in a row: one tick on the other side of the
// threshold starts them again.
TEST_F(StatsTest, RunsOfTicksRestartWhenBroken)
{
    p->hicnt = 3;
    up(0, 0, 4800);   // at the add threshold
    pass(2);
    EXPECT_EQ(p->hits_up, 2);
    counters[10].step_tx = 2 * 4799;
    pass();
    EXPECT_EQ(p->hits_up, 0);
    counters[10].step_tx = 2 * 4800;
    pass(2);
    EXPECT_TRUE(fakes.trace.empty());   // two in a row again, not three

    up(1, 400, 400);
    counters[10] = Counter{0, 0, 800, 800, false};
    get_link_statistics(p, 0);
    pass(3);
    EXPECT_EQ(p->hits_down, 3);
    counters[10].step_rx = 2 * 8000;   // the mean above the drop threshold once
    pass();
    EXPECT_EQ(p->hits_down, 0);
    counters[10].step_rx = 800;
    pass(3);
    EXPECT_TRUE(fakes.trace.empty());
}

// A disabled path is never given a link; at the clamp no link is dropped.
TEST_F(StatsTest, NoLinkAddedToADisabledPathNoneDroppedAtTheClamp)
{
    p->hicnt = 1;
    p->disabled = 1;
    up(0, 9600, 9600);
    CapturedLog cap(0);
    pass(3);
    EXPECT_TRUE(fakes.trace.empty());
    EXPECT_EQ(p->link_attempts[1], 0);   // no attempt spent
    EXPECT_EQ(cap.text().find("BAND: adding link"), std::string::npos);
    p->disabled = 0;
    up(1, 0, 0);
    up(0, 0, 0);
    p->clamp = 2;
    pass(6);
    EXPECT_TRUE(fakes.trace.empty());
    EXPECT_EQ(p->link_state[1], LS_IP);
}

// A link carrying IP has used none of its attempts.
TEST_F(StatsTest, LinkInUseHasItsAttemptsCleared)
{
    up(0, 0, 0);
    p->link_attempts[0] = 3;
    pass();
    EXPECT_EQ(p->link_attempts[0], 0);
}

TEST_F(StatsTest, DropGuardKeepsLinksTheOthersCouldNotCarry)
{
    // Three 64 kbit/s links, 110000 bit/s in, nothing out: the mean (55000)
    // is below the drop threshold (70400), but two links would be above
    // their add threshold (102400).
    CapturedLog cap(0);
    for (int i = 0; i < 3; i++)
        p->link_state[i] = LS_IP;
    p->hits_down = 10;
    do_band_on_demand(p, 110000, 0, 192000, 3, 2, -1);
    EXPECT_TRUE(fakes.trace.empty());
    EXPECT_EQ(p->hits_down, 11);
    do_band_on_demand(p, 102400, 0, 192000, 3, 2, -1);
    EXPECT_EQ(joined(fakes.trace), "delete_from_bundle 2\ndisc_req -1\n");
    EXPECT_NE(cap.text().find("BAND: deleting link agg rate 51200 < lo_th 70400\n"), std::string::npos);
}

TEST_F(StatsTest, RetriesThenSuspendsThenResumes)
{
    CapturedLog cap(0);
    fakes.accept = false;
    p->hicnt = 1;
    p->link_retry_count = 2;
    p->link_suspend_timer = 5;
    p->nlinks = 2;
    up(0, 9600, 9600);
    pass(2);
    EXPECT_EQ(p->link_attempts[1], 2);
    EXPECT_EQ(joined(fakes.trace), "call_req 5551002\ndisc_req -1\ncall_req 5551002\ndisc_req -1\n");
    get_statistics(0, 0, 0);   // the third tick suspends it
    EXPECT_NE(p->suspend_timer[1], 0u);
    EXPECT_EQ(fakes.trace.size(), 4u);
    std::string ref = hex(bcp_path_ref(p));
    EXPECT_NE(cap.text().find("path " + ref + " link 1 SUSPENDED\n"), std::string::npos);
    for (int i = 0; i < 5; i++)
        bcp_timer_tick();
    EXPECT_EQ(p->suspend_timer[1], 0u);
    EXPECT_EQ(p->link_attempts[1], 0);
    EXPECT_NE(cap.text().find("path " + ref + " link 1 RESUMED\n"), std::string::npos);
}

TEST_F(StatsTest, SuspensionEdges)
{
    CapturedLog cap(0);
    p->nlinks = 2;
    p->link_retry_count = 0;   // suspended at once, never dialled
    p->link_suspend_timer = 0; // no timer: said again on every tick
    p->hicnt = 1;
    up(0, 9600, 9600);
    pass(3);
    EXPECT_TRUE(fakes.trace.empty());
    std::string log = cap.text(), line = "path " + hex(bcp_path_ref(p)) + " link 1 SUSPENDED\n";
    size_t n = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
        n++;
    EXPECT_EQ(n, 3u);
}

TEST_F(StatsTest, TearDownResumesASuspendedLink)
{
    CapturedLog cap(0);
    p->nlinks = 2;
    p->link_retry_count = 0;
    up(0, 0, 0);
    get_statistics(0, 0, 0);
    ASSERT_NE(p->suspend_timer[1], 0u);
    p->link_state[1] = LS_DIALING;   // the peer calls in on it, say, and it ends again
    terminate_path(p, 1, 1);
    EXPECT_EQ(p->suspend_timer[1], 0u);
    EXPECT_NE(cap.text().find("link 1 RESUMED\n"), std::string::npos);
}

TEST_F(StatsTest, LowerInactiveLinkIsTheCandidate)
{
    p->bandwidth = 3;
    p->hicnt = 1;
    up(0, 9600, 0);
    pass();
    EXPECT_EQ(joined(fakes.trace), "call_req 5551002\n");
}

TEST_F(StatsTest, SecondLinkToAPeerThatCalledIn)
{
    // Link 0 was the peer's call; link 1 has been tried once: it is
    // dialled with the number and parameters of link 0.
    p->link[0].service = 'K';
    up(0, 0, 0, 2);
    p->link_attempts[1] = 1;
    p->hits_up = 1;
    pass();
    EXPECT_EQ(joined(fakes.trace), "call_req 5551001\n");
    EXPECT_EQ(fakes.last_slot, &p->cns_id[1]);
    EXPECT_EQ(fakes.last_rq[58], 'K');
    EXPECT_EQ(p->link_attempts[1], 2);
    EXPECT_EQ(p->hits_up, 0);
}

TEST_F(StatsTest, TemporaryAndPlainPaths)
{
    bcp_path_t *t = get_temporary_path();
    t->link_state[0] = LS_IP;
    t->mib_index[0] = 99;
    p->bandwidth_controller = 0;
    up(0, 9600, 9600);
    up(1, 9600, 9600);
    p->link_state[2] = LS_DIALING;
    readings = 0;
    pass(4);
    EXPECT_EQ(readings, 8);   // the configured path's two links, the temporary path never
    EXPECT_TRUE(fakes.trace.empty());
}

}  // namespace
