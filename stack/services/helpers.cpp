// Memory, string and pseudo-random helpers called by every layer.
#include <cstdlib>
#include <cstring>

#include "message.h"

namespace {
uint32_t rand_state;
}

extern "C" {

void* mem_alloc(uint32_t size, uint8_t fill)
{
    size_t n = size & 0xFFFFu;
    void* p = malloc(n ? n : 1);
    if (p && fill == 255)
        memset(p, 0, n);
    return p;
}

void mem_free(void* p) { free(p); }

void* l4_calloc(size_t count, size_t size) { return calloc(count, size); }

void memcpy_far(void* dst, const void* src, uint16_t count)
{
    if (count)
        memmove(dst, src, count);
}

void memset_far(void* dst, uint8_t value, uint16_t count)
{
    if (count)
        memset(dst, value, count);
}

uint16_t memcmp_far(const void* a, const void* b, uint16_t count)
{
    auto* x = static_cast<const uint8_t*>(a);
    auto* y = static_cast<const uint8_t*>(b);
    for (uint16_t i = 0; i < count; ++i)
        if (x[i] != y[i])
            return uint16_t(count - i);
    return 0;
}

uint16_t move_str_far(char* dst, const char* src, uint16_t maximum)
{
    if (!src || maximum == 0)
        return 0;
    uint16_t n = 0;
    while (n < maximum) {
        dst[n] = src[n];
        ++n;
        if (dst[n - 1] == '\0')
            return n;
    }
    dst[n - 1] = '\0';   // cut: the last byte written becomes the terminator
    return n;
}

int strcmp_far(const char* a, const char* b)
{
    if (a == b)
        return 0;
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return int(static_cast<signed char>(*a)) - int(static_cast<signed char>(*b));
}

uint32_t srand_quenta(uint32_t seed)
{
    rand_state = seed;
    return seed;
}

uint16_t rand_quenta(void)
{
    rand_state = rand_state * 1103515245u + 12345u;
    return uint16_t((rand_state >> 16) & 0x7FFF);
}

} // extern "C"
