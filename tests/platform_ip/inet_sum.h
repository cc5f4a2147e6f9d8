// The Internet checksum (RFC 1071) over n bytes.
#ifndef TESTS_PLATFORM_IP_INET_SUM_H
#define TESTS_PLATFORM_IP_INET_SUM_H

#include <stddef.h>
#include <stdint.h>

inline uint16_t inet_sum(const unsigned char *p, size_t n)
{
    uint32_t s = 0;
    for (size_t i = 0; i + 1 < n; i += 2)
        s += static_cast<uint32_t>(p[i] << 8 | p[i + 1]);
    if (n & 1)
        s += static_cast<uint32_t>(p[n - 1] << 8);
    while (s >> 16)
        s = (s & 0xffff) + (s >> 16);
    return static_cast<uint16_t>(~s);
}

#endif
