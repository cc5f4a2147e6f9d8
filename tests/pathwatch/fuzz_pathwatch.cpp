// libFuzzer target: statistics replies as read from the pipe.
#include "fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return pathwatch_fuzz_one(data, size);
}
