// Replays the header-decompressor fuzz entry over its seeds and a fixed
// stream of their mutations, in every build.
#include "replay.h"

#include <gtest/gtest.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

TEST(VjFuzzReplay, SeedsAndMutations)
{
    EXPECT_GT(fuzzreplay::replay(VJ_SEED_DIR, 20000, LLVMFuzzerTestOneInput), 0u);
}
