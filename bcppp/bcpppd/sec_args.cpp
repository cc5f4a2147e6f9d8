#include "sec_args.h"

#include <cstdio>
#include <cstring>

#include "uts/common/sys/sec_token.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool is_hex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string hex(uint32_t v)
{
    char b[16];
    snprintf(b, sizeof b, "%x", v);
    return b;
}

}  // namespace

std::vector<std::string> sec_tool_args(const uint8_t *msg)
{
    const char *text = reinterpret_cast<const char *>(msg + SEC_MSG_CHALL);
    const size_t len = strnlen(text, msg[SEC_MSG_CHALL_LEN]);
    const std::string chall(text, len);

    std::vector<std::string> args{SEC_TOOL_PATH};
    std::string word;
    for (char c : chall) {
        if (!is_blank(c)) {
            word += c;
        } else if (!word.empty()) {
            args.push_back(word);
            word.clear();
        }
    }
    if (!word.empty())
        args.push_back(word);

    const size_t colon = chall.find(':');
    bool digits = false;
    if (colon != std::string::npos)
        for (size_t i = colon + 1; i < chall.size() && !digits; ++i)
            digits = is_hex(chall[i]);
    if (!digits) {
        args.push_back("-");
        args.push_back("-");
    }
    args.push_back(hex(sec_get32(msg + SEC_MSG_PATH_REF)));
    args.push_back(hex(sec_get32(msg + SEC_MSG_LINK)));
    return args;
}

std::string sec_join(const std::vector<std::string> &args)
{
    std::string s;
    for (const auto &a : args) {
        if (!s.empty())
            s += ' ';
        // A peer's challenge may be any bytes: the log stays text.
        for (char c : a) {
            const auto u = static_cast<unsigned char>(c);
            if (u >= ' ' && u < 0x7f && c != '\\') {
                s += c;
            } else {
                char b[8];
                snprintf(b, sizeof b, "\\x%02x", u);
                s += b;
            }
        }
    }
    return s;
}
