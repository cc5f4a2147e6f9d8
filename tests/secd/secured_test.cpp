// secured's own pieces: the operator tool's argument vector for a request,
// and its log (tag, sign lines, the size check).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sec_args.h"
#include "sec_log.h"
#include "uts/common/sys/sec_token.h"

namespace {

std::vector<uint8_t> request(const std::string &chall, uint32_t ref, uint32_t link,
                             size_t len_override = 256)
{
    std::vector<uint8_t> m(SEC_TOKEN_MSG_SIZE, 0);
    sec_put32(&m[SEC_MSG_TYPE], 11);
    m[SEC_MSG_CHALL_LEN] = uint8_t(len_override < 256 ? len_override : chall.size());
    memcpy(&m[SEC_MSG_CHALL], chall.data(), chall.size());
    sec_put32(&m[SEC_MSG_PATH_REF], ref);
    sec_put32(&m[SEC_MSG_LINK], link);
    return m;
}

using Args = std::vector<std::string>;

TEST(SecToolArgs, ChallengesPlaceholdersReferenceAndLink)
{
    const std::string t = SEC_TOOL_PATH;
    struct Case {
        const char *what;
        std::string chall;
        uint32_t ref, link;
        Args want;
    } cases[] = {
        {"colon then hex digits: no placeholders", "challenge: 1a2b", 1, 0,
         {t, "challenge:", "1a2b", "1", "0"}},
        {"two words without a colon", "enter pin", 0x10, 2, {t, "enter", "pin", "-", "-", "10", "2"}},
        {"hex digits only before the colon", "ab12: xyz", 3, 1, {t, "ab12:", "xyz", "-", "-", "3", "1"}},
        {"empty challenge", "", 5, 0, {t, "-", "-", "5", "0"}},
        {"reference 4660 and link 9", "x", 4660, 9, {t, "x", "-", "-", "1234", "9"}},
        {"blanks, tabs and new-lines split words", " a\tb\n\nc  ", 0, 0,
         {t, "a", "b", "c", "-", "-", "0", "0"}},
        {"a digit anywhere after the first colon", "a:b:zz9", 0xdeadbeef, 1,
         {t, "a:b:zz9", "deadbeef", "1"}},
        {"other control characters do not split", "a\rb\vc\fd", 0, 0, {t, "a\rb\vc\fd", "-", "-", "0", "0"}},
        {"a digit only before the last colon", "a:1:zz", 2, 3, {t, "a:1:zz", "2", "3"}},
        {"shell metacharacters stay literal words", "$(rm -rf /); `id` | x>y", 1, 1,
         {t, "$(rm", "-rf", "/);", "`id`", "|", "x>y", "-", "-", "1", "1"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sec_tool_args(request(c.chall, c.ref, c.link).data()), c.want) << c.what;
}

TEST(SecToolArgs, HexDigitRangesAtTheirEdges)
{
    // One character after the colon: a hexadecimal digit drops the
    // placeholders, its neighbours outside the ranges do not.
    struct Case {
        char c;
        bool hex;
    } cases[] = {
        {'0', true}, {'9', true}, {'a', true}, {'f', true}, {'A', true}, {'F', true},
        {'/', false}, {':', false}, {'`', false}, {'g', false}, {'@', false}, {'G', false},
    };
    for (const auto &c : cases) {
        const std::string chall = std::string("k:") + c.c;
        const auto a = sec_tool_args(request(chall, 1, 2).data());
        Args want{SEC_TOOL_PATH, chall};
        if (!c.hex)
            want.insert(want.end(), {"-", "-"});
        want.insert(want.end(), {"1", "2"});
        EXPECT_EQ(a, want) << chall;
    }
}

TEST(SecToolArgs, ChallengeEndsAtItsLengthOrItsFirstNul)
{
    const std::string t = SEC_TOOL_PATH;
    // the length byte cuts "pin 12" to "pin"
    EXPECT_EQ(sec_tool_args(request("pin 12", 1, 2, 3).data()), (Args{t, "pin", "-", "-", "1", "2"}));
    // a NUL inside ends it: what follows is not a word
    std::string withnul("key:\0 77", 8);
    EXPECT_EQ(sec_tool_args(request(withnul, 1, 2).data()), (Args{t, "key:", "-", "-", "1", "2"}));
    // 255 bytes, the largest challenge, and nothing read past it
    std::string big(255, 'w');
    auto m = request(big, 7, 3);
    m[SEC_MSG_CHALL + 255] = 'Z';
    auto a = sec_tool_args(m.data());
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[1], big);
    EXPECT_EQ(sec_join({"a", "b c", "d"}), "a b c d");
}

TEST(SecToolArgs, LoggedCommandLineIsText)
{
    // Raw challenge bytes reach the tool as they are, the log as \xNN.
    struct Case {
        const char *what;
        std::string word, logged;
    } cases[] = {
        {"printable ASCII stays", "key:1a!~", "key:1a!~"},
        {"a byte below the blank", std::string("a\x1f" "b"), "a\\x1fb"},
        {"DEL, the first byte past printable", "\x7f", "\\x7f"},
        {"'~', the last printable byte", "~", "~"},
        {"bytes with the top bit set", "\x80\xff", "\\x80\\xff"},
        {"the backslash itself", "a\\b", "a\\x5cb"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(sec_join({c.word}), c.logged) << c.what;
        auto a = sec_tool_args(request(c.word, 1, 2).data());
        ASSERT_GE(a.size(), 2u) << c.what;
        EXPECT_EQ(a[1], c.word) << c.what;
    }
}

std::string slurp(const std::string &p)
{
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class SecLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/seclogXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        path_ = dir_ + "/log";
        bcp_log_path = path_.c_str();
        log_file = fopen(path_.c_str(), "a");
        ASSERT_NE(log_file, nullptr);
        sec_log_lines = 0;
        debug = 2;
    }
    void TearDown() override
    {
        fclose(log_file);
        log_file = nullptr;
        bcp_log_path = BCP_LOG_PATH;
        unlink(path_.c_str());
        rmdir(dir_.c_str());
    }
    std::string dir_, path_;
};

TEST_F(SecLog, LinesTaggedAndLevelled)
{
    log(2, "needtoken %x\n", 11u);
    log(3, "not at level 2\n");
    sign_log("SECD started");
    std::string s = slurp(path_);
    EXPECT_NE(s.find("   [secd] needtoken b\n"), std::string::npos) << s;
    EXPECT_EQ(s.find("not at level 2"), std::string::npos);
    std::string sign = "   [secd] SECD SECD Secure Daemon (" + std::to_string(getpid()) + ") SECD started ";
    size_t at = s.find(sign);
    ASSERT_NE(at, std::string::npos) << s;
    size_t eol = s.find('\n', at);
    // the text after "SECD " stays within 80 characters
    EXPECT_LE(eol - (at + strlen("   [secd] SECD ")), 80u);
}

TEST_F(SecLog, EveryHundredAndFirstLineChecksTheSize)
{
    for (int i = 1; i <= 202; ++i)
        log(2, "line %d\n", i);
    EXPECT_EQ(slurp(path_).find("wrapped-around"), std::string::npos) << "small file";
    {
        std::ofstream big(path_, std::ios::app);
        big << std::string(1000001, 'x') << "\n";
    }
    sec_log_lines = 0;
    for (int i = 1; i <= 202; ++i)
        log(2, "big %d\n", i);
    std::string s = slurp(path_);
    size_t n = 0;
    for (size_t at = s.find("   [secd] log wrapped-around\n"); at != std::string::npos;
         at = s.find("   [secd] log wrapped-around\n", at + 1)) {
        ++n;
        size_t next = s.find('\n', at) + 1;
        const std::string after = s.substr(next, s.find('\n', next) - next);
        EXPECT_TRUE(after.find("big 101") != std::string::npos || after.find("big 202") != std::string::npos)
            << after;
    }
    EXPECT_EQ(n, 2u);
}

TEST_F(SecLog, WrapsOnlyAboveAMillionBytes)
{
    for (long size : {1000000L, 1000001L}) {
        SCOPED_TRACE(size);
        ASSERT_EQ(truncate(path_.c_str(), size), 0);
        sec_log_lines = 100;   // the next line is the 101st
        log(2, "checked\n");
        const bool wrapped = slurp(path_).find("   [secd] log wrapped-around\n") != std::string::npos;
        EXPECT_EQ(wrapped, size > 1000000);
        EXPECT_EQ(sec_log_lines, 0);
    }
}

}  // namespace
