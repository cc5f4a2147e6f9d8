// Starts a private streamhost when no host is reachable (outside the lab):
// its socket and device node files live in a temporary directory, and
// STREAMHOST_SOCK / SH_TEST_DEVROOT point there.  Call before any stream
// is opened.
#ifndef HOST_RUNNER_H
#define HOST_RUNNER_H

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "sh_test_util.h"

namespace shtest {

inline bool host_reachable(const char *path)
{
    int s = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    struct sockaddr_un a = {};
    a.sun_family = AF_UNIX;
    strncpy(a.sun_path, path, sizeof a.sun_path - 1);
    bool ok = connect(s, reinterpret_cast<struct sockaddr *>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

struct HostRunner {
    pid_t pid = -1;
    std::string dir;

    // true when a host is there (the lab's or ours).
    bool start()
    {
        const char *env = getenv("STREAMHOST_SOCK");
        if (host_reachable(env && *env ? env : "/dev/.streamhost"))
            return true;
        char tmpl[] = "/tmp/sh_host.XXXXXX";
        if (mkdtemp(tmpl) == nullptr)
            return false;
        dir = tmpl;
        std::string sock = dir + "/sock", root = dir + "/root";
        char self[4096] = {};
        if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
            return false;
        std::string bin = self;
        bin = bin.substr(0, bin.rfind('/')) + "/streamhost";
        pid = fork();
        if (pid == 0) {
            int nul = ::open("/dev/null", O_RDWR);
            dup2(nul, 1);
            execl(bin.c_str(), "streamhost", "--sock", sock.c_str(), "--devroot", root.c_str(),
                  "--console", (dir + "/console.log").c_str(), static_cast<char *>(nullptr));
            _exit(127);
        }
        setenv("STREAMHOST_SOCK", sock.c_str(), 1);
        setenv("SH_TEST_DEVROOT", root.c_str(), 1);
        int64_t end = now_ms() + 10000;
        while (now_ms() < end) {
            if (host_reachable(sock.c_str()))
                return true;
            usleep(10000);
        }
        return false;
    }

    ~HostRunner()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            int64_t end = now_ms() + 5000;
            while (waitpid(pid, nullptr, WNOHANG) == 0) {
                if (now_ms() > end) {
                    kill(pid, SIGKILL);
                    waitpid(pid, nullptr, 0);
                    break;
                }
                usleep(5000);
            }
        }
        if (!dir.empty()) {
            std::string cmd = "rm -rf '" + dir + "'";
            if (system(cmd.c_str()) != 0)
                fprintf(stderr, "cannot remove %s\n", dir.c_str());
        }
    }
};

} // namespace shtest

#endif
