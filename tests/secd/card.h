// The test card: the token an operator's card gives for a challenge.  A
// stand-in only (FNV-1a over the card's secret and the challenge), shared by
// the stand-in tool and the tests that check its answer.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

inline std::string card_token(const std::string &secret, const std::string &challenge)
{
    uint64_t h = 0xcbf29ce484222325ull;
    for (char c : secret + "\n" + challenge) {
        h ^= uint8_t(c);
        h *= 0x100000001b3ull;
    }
    char b[17];
    snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(h));
    return b;
}
