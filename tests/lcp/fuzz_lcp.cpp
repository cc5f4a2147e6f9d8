// libFuzzer target; LCP_FUZZ_KIND picks the receive path.
#include "fuzz_lcp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return lcp_fuzz_one(LCP_FUZZ_KIND, data, size);
}
