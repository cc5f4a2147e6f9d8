// The inputs the link fuzzer kept (tests/stack_dl/link_corpus.bin, records
// of u32 length + octets), replayed through its entry in the ordinary build:
// every script of frames, requests, timers and layer-1 events runs without a
// trap and gives every message back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

TEST(LapdLinkCorpus, ReplaysCleanly)
{
    std::ifstream in(LAPD_LINK_CORPUS, std::ios::binary);
    ASSERT_TRUE(in) << LAPD_LINK_CORPUS;
    std::vector<uint8_t> all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t i = 0;
    int n = 0;
    while (i + 4 <= all.size()) {
        uint32_t len;
        std::memcpy(&len, &all[i], 4);
        i += 4;
        ASSERT_LE(i + len, all.size());
        LLVMFuzzerTestOneInput(all.data() + i, len);
        i += len;
        ++n;
    }
    EXPECT_GE(n, 100);
}
