// The fuzz entry over the kept seeds and a fixed stream of mutations of
// them, so every build (and the sanitizer build) runs what the fuzzer found.
#include <gtest/gtest.h>

#include "../platform_fuzz/replay.h"

int isdnline_fuzz_one(const uint8_t *data, size_t size);

TEST(IsdnlineFuzzReplay, SeedsAndMutations)
{
    EXPECT_GE(fuzzreplay::replay(ISDNLINE_SEED_DIR, 20000, isdnline_fuzz_one), 6u);
}
