// The module-environment cases in a real host: a lab site whose streamhost
// loaded tkalias.so (and with it tkenv.so), driven through libstreams.
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <stropts.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "testdrv.h"
#include "tkenv.h"

namespace {

std::string console()
{
    const char *dir = getenv("LABSITE_DIR");
    std::ifstream f(std::string(dir ? dir : ".") + "/console.log");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

int istr(int fd, int cmd, void *data = nullptr, int len = 0, int timeout = 0)
{
    struct strioctl s = {cmd, timeout, len, static_cast<char *>(data)};
    return ioctl(fd, I_STR, &s);
}

// an echo stream with the module pushed
int pushed()
{
    int fd = open("/dev/echo", O_RDWR);
    if (fd >= 0 && ioctl(fd, I_PUSH, "tkenv") < 0) {
        close(fd);
        return -1;
    }
    return fd;
}

std::string round_trip(int fd, const std::string &s)
{
    if (write(fd, s.data(), s.size()) != static_cast<ssize_t>(s.size()))
        return "write failed";
    char buf[64];
    ssize_t n = read(fd, buf, sizeof buf);
    return n < 0 ? strerror(errno) : std::string(buf, static_cast<size_t>(n));
}

TEST(ModEnvSite, CloneDevicesOfBothFilesAndThePushedModule)
{
    for (const char *path : {"/dev/tkenv", "/dev/tkalias"}) {
        int a = open(path, O_RDWR), b = open(path, O_RDWR);
        ASSERT_GE(a, 0) << path << ": " << strerror(errno);
        ASSERT_GE(b, 0) << path;
        char name[16] = {};
        ASSERT_EQ(istr(a, TKENV_IOC_NAME, name, sizeof name), 0) << path;
        EXPECT_EQ(std::string("/dev/") + name, path);
        EXPECT_EQ(istr(a, TKENV_IOC_NLINKS), 0);
        close(a);
        close(b);
    }
    int e = pushed();
    ASSERT_GE(e, 0);
    EXPECT_EQ(round_trip(e, "data"), "hdata");
    close(e);
}

TEST(ModEnvSite, MisbehavingModuleLeavesTheHostServing)
{
    int bad = pushed(), good = pushed();
    ASSERT_GE(bad, 0);
    ASSERT_GE(good, 0);
    EXPECT_EQ(istr(bad, TKENV_IOC_DOUBLEFREE), 0);
    EXPECT_NE(console().find("freed twice"), std::string::npos);
    int err = 0;
    std::thread silent([&] { err = istr(bad, TKENV_IOC_SILENT, nullptr, 0, 1) < 0 ? errno : 0; });
    EXPECT_EQ(round_trip(good, "meanwhile"), "hmeanwhile");
    silent.join();
    EXPECT_EQ(err, ETIME);
    EXPECT_NE(console().find("not answered in 1000 ms"), std::string::npos);
    EXPECT_EQ(round_trip(bad, "after"), "hafter");
    close(bad);
    close(good);
}

TEST(ModEnvSite, AllocationsFailOnCommand)
{
    int ctl = open("/dev/shctl", O_RDWR), e = pushed();
    ASSERT_GE(ctl, 0);
    ASSERT_GE(e, 0);
    int before = istr(ctl, SHCTL_IOC_ALLOCB_FAILED);
    int v[2] = {0, 3};
    ASSERT_EQ(istr(ctl, SHCTL_IOC_ALLOCB_FAIL, v, sizeof v), 0);
    EXPECT_EQ(round_trip(e, "late"), "hlate") << "the module's retry got it through";
    EXPECT_EQ(istr(ctl, SHCTL_IOC_ALLOCB_FAILED) - before, 3);
    int st[2] = {0, 0};
    ASSERT_EQ(istr(e, TKENV_IOC_STATS, st, sizeof st), 0);
    EXPECT_GE(st[0], 3);
    close(e);
    close(ctl);
}

}  // namespace
