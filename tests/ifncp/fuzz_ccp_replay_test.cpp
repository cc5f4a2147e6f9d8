// Replays the Stac datagram fuzz entry over its seeds and a fixed stream of
// their mutations, in every build; nothing stays allocated.
#include "replay.h"

#include "engine.h"

#include <gtest/gtest.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

TEST(CcpFuzzReplay, SeedsAndMutations)
{
    EXPECT_GT(fuzzreplay::replay(CCP_SEED_DIR, 20000, LLVMFuzzerTestOneInput), 0u);
    EXPECT_EQ(sh::engine_mblks_alive(), 0);
}
