// The fuzz entry over the kept seeds and a fixed stream of mutations of
// them, in every build.
#include <gtest/gtest.h>

#include "../platform_fuzz/replay.h"

int secd_fuzz_one(const uint8_t *data, size_t size);

TEST(SecdFuzzReplay, SeedsAndMutations)
{
    EXPECT_GE(fuzzreplay::replay(SECD_SEED_DIR, 20000, secd_fuzz_one), 4u);
}
