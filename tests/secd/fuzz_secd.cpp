// libFuzzer target over secured's reading of a token request
// (fuzz_secd_entry.cpp).  Run: build/bin/fuzz_secd NEWDIR tests/secd/seeds
#include <cstddef>
#include <cstdint>

int secd_fuzz_one(const uint8_t *data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return secd_fuzz_one(data, size);
}
