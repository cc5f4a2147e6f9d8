// Start-up pieces shared by bcpppd and secured.
#include "bcp_shell.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "bcp_log.h"

int count_instances(const char *name)
{
    DIR *d = opendir("/proc");
    if (d == nullptr)
        return 0;
    int n = 0;
    while (dirent *e = readdir(d)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9')
            continue;
        char path[300], comm[64] = {};
        snprintf(path, sizeof path, "/proc/%s/comm", e->d_name);
        int fd = open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        ssize_t r = read(fd, comm, sizeof comm - 1);
        close(fd);
        if (r > 0 && strstr(comm, name) != nullptr)
            n++;
    }
    closedir(d);
    return n;
}

void daemon_init()
{
    pid_t pid = fork();
    if (pid < 0)
        fail("daemon_init: couldn't fork\n");
    if (pid > 0)
        _exit(0);
    if (setpgid(0, 0) < 0)
        fail("daemon_init: setpgid failed\n");
    if (chdir("/") < 0)
        fail("daemon_init: chdir failed\n");
    umask(0);
}
