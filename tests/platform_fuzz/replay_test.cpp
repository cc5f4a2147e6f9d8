// The platform's fuzz targets over their kept inputs (seeds and the
// inputs of crashes found) and a fixed stream of mutations of them.
#include <gtest/gtest.h>

#include "replay.h"

#ifndef FUZZ_ENTRY
#error FUZZ_ENTRY must name the entry of the target
#endif
int FUZZ_ENTRY(const uint8_t *data, size_t size);
#ifdef FUZZ_END
void FUZZ_END();  // the target's end, where it frees what lives across inputs
#endif

TEST(FUZZ_SUITE, KeptInputsAndMutations)
{
    EXPECT_GE(fuzzreplay::replay(FUZZ_INPUTS, FUZZ_ROUNDS, FUZZ_ENTRY), 4u);
#ifdef FUZZ_END
    FUZZ_END();
#endif
}
