// Included first into the daemon's sources for the message fuzz harness:
// the system calls they make on streams, sockets and devices go to the
// harness's fakes, and a fatal error returns to the harness.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <stropts.h>
#include <sys/dlpi.h>
#include <sys/iproute.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

extern "C" {
int fz_ioctl(int fd, unsigned long req, ...);
int fz_getmsg(int fd, struct strbuf *c, struct strbuf *d, int *flags);
int fz_putmsg(int fd, const struct strbuf *c, const struct strbuf *d, int flags);
int fz_open(const char *path, int flags, ...);
int fz_close(int fd);
int fz_socket(int domain, int type, int proto);
int fz_fcntl(int fd, int cmd, ...);
int fz_fattach(int fd, const char *path);
__attribute__((noreturn, format(printf, 1, 2))) void fz_fail(const char *fmt, ...);
}

#define ioctl fz_ioctl
#define getmsg fz_getmsg
#define putmsg fz_putmsg
#define open fz_open
#define close fz_close
#define socket fz_socket
#define fcntl fz_fcntl
#define fattach fz_fattach
#define fail fz_fail
