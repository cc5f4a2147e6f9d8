// One message as the monitor reads it from the pipe: whatever it shows
// must stay within its lines and hold no control character.
#pragma once

#include <cstddef>
#include <cstdint>

int pathwatch_fuzz_one(const uint8_t *data, size_t size);
