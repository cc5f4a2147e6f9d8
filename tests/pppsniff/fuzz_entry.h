#pragma once
#include <cstddef>
#include <cstdint>

// One trace message through the reader's checks, both dumps and the
// decoders; aborts when the text could drive a terminal.
int pppsniff_fuzz_one(const uint8_t *data, size_t size);
