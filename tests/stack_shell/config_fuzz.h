// One configuration file through the reader, from bytes: shared by the
// libFuzzer target and the random-file unit test.
#pragma once

#include <cstddef>
#include <cstdint>

// Writes the bytes to a private file, reads it as interface 0's file and
// releases everything.  Returns 1 when the file was accepted.
int config_fuzz_one(const uint8_t *data, size_t size);
