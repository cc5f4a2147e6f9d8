// libFuzzer target over isdnsim's input decoders (see fuzz_isdnline_entry.cpp).
// Run: build/bin/fuzz_isdnline tests/isdn_platform/seeds
#include <cstddef>
#include <cstdint>

int isdnline_fuzz_one(const uint8_t *data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return isdnline_fuzz_one(data, size);
}
