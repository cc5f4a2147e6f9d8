// libFuzzer target: trace messages, header included.
#include "fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return pppsniff_fuzz_one(data, size);
}
