// Fuzz inputs read as items {kind, length (2 bytes, big-endian), bytes};
// a length past the end takes what is left.
#ifndef TESTS_PLATFORM_FUZZ_ITEMS_H
#define TESTS_PLATFORM_FUZZ_ITEMS_H

#include <cstddef>
#include <cstdint>

namespace fuzzitems {

struct Item {
    unsigned kind;  // the first byte modulo the number of kinds
    const uint8_t *p;
    size_t len;
};

// The item at `at` (moved past it); false at the end.
inline bool next(const uint8_t *data, size_t size, size_t &at, unsigned kinds, Item &it)
{
    if (at + 3 > size)
        return false;
    it.kind = data[at] % kinds;
    it.len = static_cast<size_t>(data[at + 1]) << 8 | data[at + 2];
    at += 3;
    if (it.len > size - at)
        it.len = size - at;
    it.p = data + at;
    at += it.len;
    return true;
}

}  // namespace fuzzitems

#endif
