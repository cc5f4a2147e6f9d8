// Log functions: level filter, prefix, fatal report.
#include <gtest/gtest.h>

#include <cerrno>
#include <regex>

#include "shell_test_util.h"
#include "stack/l4intf/l4i_log.h"

using shell_test::CapturedLog;

namespace {

TEST(Log, LevelPrefixAndPlainVariant)
{
    CapturedLog cap(3);
    EXPECT_EQ(log(3, "shown %d\n", 1), 3);
    log(4, "hidden\n");
    log1(0, "plain\n");
    log1(9, "hidden too\n");
    std::string t = cap.text();
    EXPECT_TRUE(std::regex_search(t, std::regex("^[0-9]{2}:[0-9]{2}:[0-9]{2} \\[isdn\\] shown 1\nplain\n$")))
        << t;
}

TEST(Log, LevelZeroHidesLevelEight)
{
    CapturedLog cap(0);
    log(8, "trace\n");
    EXPECT_EQ(cap.text(), "");
}

TEST(LogDeathTest, FailWritesBannerMessageErrnoAndExits1)
{
    CapturedLog cap(0);
    EXPECT_EXIT(
        {
            errno = ENOENT;
            fail("open_scheme: dlopen failed, %s", "no such module");
        },
        testing::ExitedWithCode(1), "");
    std::string t = cap.text();
    std::regex want(
        "^\\*{20} FATAL ERROR: ISDN EXITED \\*{20}\n"
        "[0-9:]{8} \\[isdn\\] open_scheme: dlopen failed, no such module\n"
        "         Error 2: No such file or directory\n"
        "\\*{66}\n$");
    EXPECT_TRUE(std::regex_search(t, want)) << t;
}

TEST(LogDeathTest, FailWithoutErrnoHasNoErrorLine)
{
    CapturedLog cap(0);
    EXPECT_EXIT(
        {
            errno = 0;
            fail("no configuration file(s), check quadnet installation\n");
        },
        testing::ExitedWithCode(1), "");
    std::string t = cap.text();
    EXPECT_EQ(t.find("Error"), std::string::npos);
    EXPECT_NE(t.find("[isdn] no configuration file(s), check quadnet installation\n*****"),
              std::string::npos);
}

TEST(Log, OpenLogAppendsToTheLogFile)
{
    shell_test::TempDir dir;
    std::string path = (dir.path / "log").string();
    dir.write("log", "earlier line\n");
    const char *saved_path = l4i_log_path;
    FILE *saved = log_file;
    int saved_err = dup(2);
    l4i_log_path = path.c_str();
    open_log();
    log(0, "after open\n");
    fflush(stderr);
    dup2(saved_err, 2);
    close(saved_err);
    log_file = saved;
    l4i_log_path = saved_path;
    std::string t = shell_test::slurp(path);
    EXPECT_EQ(t.rfind("earlier line\n", 0), 0u);
    EXPECT_NE(t.find("[isdn] after open\n"), std::string::npos);
}

}  // namespace
