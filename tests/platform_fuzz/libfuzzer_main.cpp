// libFuzzer's entry for one of the platform's targets (FUZZ_ENTRY).
#include <cstddef>
#include <cstdint>

int FUZZ_ENTRY(const uint8_t *data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FUZZ_ENTRY(data, size);
}
