// The token reply fuzz entry over its kept seeds and a fixed stream of
// their mutations, in every build.
#include <gtest/gtest.h>

#include "../platform_fuzz/replay.h"

int bcp_sec_reply_fuzz_one(const uint8_t *data, size_t size);

TEST(SecReplyFuzzReplay, SeedsAndMutations)
{
    size_t installed = 0;
    for (const auto &in : fuzzreplay::inputs(BCPPP_SECREPLY_SEEDS))
        installed += size_t(bcp_sec_reply_fuzz_one(in.data(), in.size()));
    // The good replies among the seeds reach a stream.
    EXPECT_GE(installed, 5u);
    EXPECT_GE(fuzzreplay::replay(BCPPP_SECREPLY_SEEDS, 20000, bcp_sec_reply_fuzz_one), 10u);
}
