#include "l4_tool.h"

#include "uts/common/sys/l4_fifo.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stropts.h>
#include <unistd.h>

namespace {

const char* tag = "l4send";

void prefix(FILE* f)
{
    char when[9] = "";
    time_t now = time(nullptr);
    struct tm tmv;
    if (localtime_r(&now, &tmv) == nullptr || strftime(when, sizeof when, "%X", &tmv) == 0)
        when[0] = '\0';
    fprintf(f, "%s   [%s] ", when, tag);
}

}  // namespace

void set_log_tag(const char* name)
{
    tag = name;
}

int log(const char* fmt, ...)
{
    prefix(stdout);
    va_list ap;
    va_start(ap, fmt);
    int n = vfprintf(stdout, fmt, ap);
    va_end(ap);
    fflush(stdout);
    return n;
}

void fail(const char* fmt, ...)
{
    int e = errno;
    prefix(stderr);
    va_list ap;
    va_start(ap, fmt);
    vfprintf(stderr, fmt, ap);
    va_end(ap);
    if (e != 0)
        fprintf(stderr, "         Error %d: %s\n", e, strerror(e));
    fflush(stderr);
    exit(1);
}

void sigalarm(int)
{
    errno = 0;
    fail("time out\n");
}

void catch_sigalarm()
{
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = sigalarm;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGALRM, &sa, nullptr);
}

void get_l4_conn_record(int fd, int want, const char* who, l4_conn_ind* r)
{
    // Records are at most 80 bytes; room for more, which reads as padding.
    uint8_t buf[256];
    struct strbuf data = {int(sizeof buf), 0, reinterpret_cast<char*>(buf)};
    int flags = 0;
    if (getmsg(fd, nullptr, &data, &flags) < 0)
        fail("%s: getmsg failed\n", who);
    if (data.len < 1)
        fail("%s: invalid message format\n", who);
    l4_get_conn_ind(buf, data.len, r);
    if (r->code != want)
        fail("%s: unknown message type %x\n", who, r->code);
}

int recv_checked_fd(int fd, uid_t* sender)
{
    struct strrecvfd r;
    memset(&r, 0, sizeof r);
    if (ioctl(fd, I_RECVFD, &r) < 0)
        return -1;
    if (sender != nullptr)
        *sender = r.uid;
    if (!l4_peer_allowed(r.uid, r.gid, getuid(), l4_peer_group())) {
        close(r.fd);
        return -2;
    }
    return r.fd;
}
