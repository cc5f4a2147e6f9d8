// Fuzz entry for secured's reading of a token request: the input is what a
// connection carried (cut or padded to the 532-byte message, as the read
// leaves it); the tool's argument vector built from it must hold.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "sec_args.h"
#include "uts/common/sys/sec_token.h"

int secd_fuzz_one(const uint8_t *data, size_t size)
{
    uint8_t m[SEC_TOKEN_MSG_SIZE] = {};
    memcpy(m, data, size < sizeof m ? size : sizeof m);
    auto args = sec_tool_args(m);
    const size_t n = args.size();
    if (n < 4 || args[0] != SEC_TOOL_PATH)
        abort();
    for (size_t i = 1; i < n; ++i)
        if (args[i].empty() || args[i].find_first_of(" \t\n") != std::string::npos ||
            args[i].find('\0') != std::string::npos)
            abort();
    if (strtoul(args[n - 2].c_str(), nullptr, 16) != sec_get32(m + SEC_MSG_PATH_REF) ||
        strtoul(args[n - 1].c_str(), nullptr, 16) != sec_get32(m + SEC_MSG_LINK))
        abort();
    // Nothing past the challenge's length is read into a word.
    size_t chars = 0;
    for (size_t i = 1; i + 2 < n; ++i)
        chars += args[i].size();
    if (chars > size_t(m[SEC_MSG_CHALL_LEN]) + 2)
        abort();
    return 0;
}
