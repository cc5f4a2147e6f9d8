// The CHAP response value: MD5 (RFC 1321 test suite, split into the
// Identifier, secret and value the way CHAP feeds it) and CHAP responses.
#include "chap_md5.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string hex(const uint8_t d[16])
{
    std::string s;
    char b[3];
    for (int i = 0; i < 16; ++i) {
        std::snprintf(b, sizeof b, "%02x", d[i]);
        s += b;
    }
    return s;
}

TEST(ChapMd5, Vectors)
{
    struct Case {
        uint8_t              id;
        std::string          secret;
        std::vector<uint8_t> value;
        const char          *digest;
    };
    auto bytes = [](const char *s) { return std::vector<uint8_t>(s, s + std::char_traits<char>::length(s)); };
    const Case cases[] = {
        // RFC 1321 A.5: "a", "abc", "message digest", the alphabet.
        {'a', "", {}, "0cc175b9c0f1b6a831c399e269772661"},
        {'a', "b", bytes("c"), "900150983cd24fb0d6963f7d28e17f72"},
        {'m', "essage ", bytes("digest"), "f96b697d7cb7938d525a2f31aaf161d0"},
        {'a', "bcdefghijklm", bytes("nopqrstuvwxyz"), "c3fcd3d76192e4007dfb496cca67e13b"},
        // CHAP responses (RFC 1994 4.1): MD5 of Identifier, secret, challenge.
        {0x2a, "sesame", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, "3bf8699574fa2fa62893376fd69fca04"},
        {0xff, "", {0xde, 0xad, 0xbe, 0xef, 0, 1, 2, 3, 4, 5}, "a6c63522aaa6674608a045a3328cd93d"},
    };
    for (const Case &c : cases) {
        uint8_t out[16];
        md5get_digest(out, c.id, reinterpret_cast<const uint8_t *>(c.secret.data()), c.secret.size(),
                      c.value.data(), c.value.size());
        EXPECT_EQ(hex(out), c.digest) << c.secret;
    }
}

}  // namespace
