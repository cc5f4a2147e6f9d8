// The bounded rate of lines anyone may provoke: the burst and the window
// pinned at their edges, the summary's count, and the bound under a flood.
#include "uts/common/sys/log_rate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LogRate, BurstThenCountedThenSummedUpInTheNextWindow)
{
    log_rate r;
    unsigned long summary = 99;
    const int64_t t0 = 5000;
    for (unsigned i = 1; i <= LOG_RATE_BURST; i++) {
        EXPECT_TRUE(log_rate_admit(&r, t0 + i, &summary)) << i;
        EXPECT_EQ(summary, 0u);
    }
    // one past the burst, and the last tick of the window: counted only
    EXPECT_FALSE(log_rate_admit(&r, t0 + LOG_RATE_BURST + 1, &summary));
    EXPECT_FALSE(log_rate_admit(&r, t0 + 1 + LOG_RATE_WINDOW_MS - 1, &summary));
    EXPECT_EQ(summary, 0u);
    // the window's own end: a new burst, the two counted handed back once
    EXPECT_TRUE(log_rate_admit(&r, t0 + 1 + LOG_RATE_WINDOW_MS, &summary));
    EXPECT_EQ(summary, 2u);
    EXPECT_TRUE(log_rate_admit(&r, t0 + 2 + LOG_RATE_WINDOW_MS, &summary));
    EXPECT_EQ(summary, 0u);
}

// The figures themselves: five in full, then counted until a minute after
// the window's first event.
TEST(LogRate, FiveAMinute)
{
    log_rate r;
    unsigned long summary = 99;
    for (int i = 0; i < 5; i++)
        EXPECT_TRUE(log_rate_admit(&r, 1000 + i, &summary)) << i;
    EXPECT_FALSE(log_rate_admit(&r, 1005, &summary));
    EXPECT_FALSE(log_rate_admit(&r, 60999, &summary));
    EXPECT_EQ(summary, 0u);
    EXPECT_TRUE(log_rate_admit(&r, 61000, &summary));
    EXPECT_EQ(summary, 2u);
}

// A clock that went back (an engine of a test started again) opens a new
// window at once; one that stood still stays in its window.
TEST(LogRate, ClockGoneBackOpensAWindow)
{
    log_rate r;
    unsigned long summary = 99;
    for (unsigned i = 0; i <= LOG_RATE_BURST; i++)
        log_rate_admit(&r, 9000, &summary);
    EXPECT_FALSE(log_rate_admit(&r, 9000, &summary));
    EXPECT_TRUE(log_rate_admit(&r, 8999, &summary));
    EXPECT_EQ(summary, 2u);
}

TEST(LogRate, QuietWindowsGiveNoSummary)
{
    log_rate r;
    unsigned long summary = 99;
    for (int64_t t = 0; t < 10 * LOG_RATE_WINDOW_MS; t += LOG_RATE_WINDOW_MS) {
        EXPECT_TRUE(log_rate_admit(&r, t, &summary));
        EXPECT_EQ(summary, 0u);
    }
}

// A million events spread over five windows: at most the burst and one
// summary per window, and every event either written or counted.
TEST(LogRate, FloodWritesAtMostBurstAndSummaryPerWindow)
{
    log_rate r;
    std::vector<std::string> lines;
    const long n = 1000000;
    const int64_t span = 5 * LOG_RATE_WINDOW_MS - 1;
    long written = 0;
    unsigned long counted = 0;
    for (long i = 0; i < n; i++) {
        unsigned long summary = 0;
        if (log_rate_admit(&r, span * i / n, &summary))
            written++;
        counted += summary;
    }
    EXPECT_EQ(written, long(5 * LOG_RATE_BURST));
    EXPECT_EQ(written + long(counted) + long(r.dropped), n);
    // through the writer: the summary line's text
    log_rate w;
    for (unsigned i = 0; i <= LOG_RATE_BURST; i++)
        log_rate_pass(&w, "who", "things", [&](const char *l) { lines.push_back(l); });
    EXPECT_TRUE(lines.empty());
    w.window_start -= LOG_RATE_WINDOW_MS;
    EXPECT_TRUE(log_rate_pass(&w, "who", "things", [&](const char *l) { lines.push_back(l); }));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "WARNING:who: 1 more things not logged\n");
}

}  // namespace
