// Fuzzing the lcp module: one input through one protocol's receive path.
#pragma once

#include <cstddef>
#include <cstdint>

enum { LCP_FUZZ_LCP = 0, LCP_FUZZ_PAP = 1, LCP_FUZZ_CHAP = 2, LCP_FUZZ_LQR = 3, LCP_FUZZ_DEFRAMER = 4 };

int lcp_fuzz_one(int kind, const uint8_t *data, size_t size);
