// The whole-stack fuzz entry, shared by the libFuzzer target and the
// replay test of the ordinary build.
#pragma once

#include <cstddef>
#include <cstdint>

// Runs one script on a fresh stack; aborts on any fault it finds.
int fuzz_stack_calls_one(const uint8_t* data, size_t size);

// How many interface files an input's first octet chooses from.
size_t fuzz_stack_calls_files();
