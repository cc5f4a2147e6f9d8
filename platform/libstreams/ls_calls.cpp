// The calls programs make.  Each one checks whether the descriptor is a
// stream and otherwise is exactly libc's.
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <string>

#include "ls_internal.h"

namespace ls {

namespace {

int not_stream(int fd)
{
    errno = fcntl(fd, F_GETFD) < 0 ? EBADF : ENOSTR;
    return -1;
}

bool maybe_node(const struct stat &st)
{
    return S_ISFIFO(st.st_mode) || (S_ISCHR(st.st_mode) && major(st.st_rdev) == SH_DEV_MAJOR);
}

std::string absolute(const char *path)
{
    if (path[0] == '/')
        return path;
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd) == nullptr)
        return path;
    std::string s(cwd);
    if (s != "/")
        s += '/';
    return s + path;
}

// open of a device node or an attached path goes to the host; everything
// else (and everything when no host is there) to libc.
template <typename P>
int do_open(P plain, int dfd, const char *path, int flags, bool at)
{
    struct stat st;
    if (path == nullptr || ((flags & O_CREAT) && (flags & O_EXCL)) ||
        fstatat(at ? dfd : AT_FDCWD, path, &st, 0) < 0 || !maybe_node(st))
        return plain();
    std::string p = at && path[0] != '/' ? std::string(path) : absolute(path);
    ShReq r = {};
    r.op = SH_OP_OPEN;
    r.arg = flags;
    r.dev = st.st_dev;
    r.ino = st.st_ino;
    r.rdev = st.st_rdev;
    r.len = static_cast<uint32_t>(p.size() + 1);
    Reply rep;
    if (host_call(r, p.c_str(), nullptr, 0, nullptr, 0, rep,
                  (flags & O_CLOEXEC) ? MSG_CMSG_CLOEXEC : 0) < 0) {
        if (rep.rep.magic != SH_REP_MAGIC && errno != EINTR)
            return plain();  // no host here
        return -1;
    }
    if (rep.rep.flags & SH_F_NOTMINE)
        return plain();
    if (rep.nfds < 1) {
        errno = EIO;
        return -1;
    }
    int fd = rep.fds[0];
    if (rep.nfds > 1)
        real().close(rep.fds[1]);
    note_stream(fd, (rep.rep.flags & SH_F_PIPE) != 0);
    if (FdInfo *fi = cached_stream(fd))
        fi->rdopt = rep.rep.rval;
    return fd;
}

mode_t mode_arg(int flags, va_list ap)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(ap, int)) : 0;
}

void note_closed(int fd)
{
    if (host_is_ctl_fd(fd))
        host_forget_fd(fd);  // the program closes everything: we reconnect later
    if (FdInfo *fi = cached_stream(fd)) {
        ino_t ino = fi->ino;
        if (!ino_in_use(ino, fd))
            rem_drop(ino);
    }
    forget_fd(fd);
}

} // namespace

} // namespace ls

using namespace ls;

extern "C" {

int open(const char *path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    mode_t m = mode_arg(flags, ap);
    va_end(ap);
    return do_open([&] { return real().open(path, flags, m); }, AT_FDCWD, path, flags, false);
}

int open64(const char *path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    mode_t m = mode_arg(flags, ap);
    va_end(ap);
    return do_open([&] { return real().open64(path, flags, m); }, AT_FDCWD, path, flags, false);
}

int openat(int dfd, const char *path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    mode_t m = mode_arg(flags, ap);
    va_end(ap);
    return do_open([&] { return real().openat(dfd, path, flags, m); }, dfd, path, flags, true);
}

int openat64(int dfd, const char *path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    mode_t m = mode_arg(flags, ap);
    va_end(ap);
    return do_open([&] { return real().openat64(dfd, path, flags, m); }, dfd, path, flags, true);
}

int creat(const char *path, mode_t mode) { return open(path, O_CREAT | O_WRONLY | O_TRUNC, mode); }
int creat64(const char *path, mode_t mode) { return open64(path, O_CREAT | O_WRONLY | O_TRUNC, mode); }

int __open_2(const char *path, int flags) { return open(path, flags); }
int __open64_2(const char *path, int flags) { return open64(path, flags); }

int close(int fd)
{
    note_closed(fd);
    return real().close(fd);
}

int dup(int fd)
{
    int r = fcntl(fd, F_DUPFD, 0);
    if (r >= 0)
        forget_fd(r);
    return r;
}

int dup2(int fd, int fd2)
{
    if (fd != fd2)
        note_closed(fd2);
    return real().dup2(fd, fd2);
}

int dup3(int fd, int fd2, int flags)
{
    if (fd != fd2)
        note_closed(fd2);
    return real().dup3(fd, fd2, flags);
}

ssize_t read(int fd, void *buf, size_t n)
{
    if (FdInfo *fi = stream_info(fd))
        return msg_read(fd, fi, buf, n);
    return real().read(fd, buf, n);
}

ssize_t __read_chk(int fd, void *buf, size_t n, size_t buflen)
{
    if (n > buflen)
        abort();
    return read(fd, buf, n);
}

ssize_t write(int fd, const void *buf, size_t n)
{
    if (FdInfo *fi = stream_info(fd))
        return msg_write(fd, fi, buf, n);
    return real().write(fd, buf, n);
}

int ioctl(int fd, unsigned long cmd, ...)
{
    va_list ap;
    va_start(ap, cmd);
    void *arg = va_arg(ap, void *);
    va_end(ap);
    uint32_t c = static_cast<uint32_t>(cmd);
    // Linux's own descriptor ioctls keep their meaning on streams.
    bool native = c == FIONBIO || c == FIOCLEX || c == FIONCLEX || c == FIOASYNC;
    if (!native)
        if (FdInfo *fi = stream_info(fd))
            return str_ioctl(fd, fi, cmd, arg);
    return real().ioctl(fd, cmd, arg);
}

int poll(struct pollfd *fds, nfds_t n, int timeout)
{
    // A partly read message kept here is readable although the socket
    // may be empty.
    bool local = false;
    if (rem_any())
        for (nfds_t i = 0; i < n; i++)
            if (FdInfo *fi = cached_stream(fds[i].fd))
                if ((fds[i].events & (POLLIN | POLLRDNORM)) && rem_find(fi->ino))
                    local = true;
    int r = real().poll(fds, n, local ? 0 : timeout);
    if (r < 0)
        return r;
    int count = 0;
    for (nfds_t i = 0; i < n; i++) {
        struct pollfd &p = fds[i];
        FdInfo *fi = cached_stream(p.fd);
        if (fi && (p.revents & POLLHUP)) {
            // SVR4: a hung-up stream is not writable, and readable only
            // while messages remain; an error record means POLLERR.
            p.revents &= static_cast<short>(~(POLLOUT | POLLWRNORM | POLLWRBAND));
            ShMsgHdr h;
            int k = rem_find(fi->ino) ? 1 : msg_peek_hdr(p.fd, &h, true);
            if (k <= 0)
                p.revents &= static_cast<short>(~(POLLIN | POLLRDNORM | POLLRDBAND | POLLPRI));
            else if (!rem_find(fi->ino) && h.type == SH_M_ERROR)
                p.revents = POLLERR;
        }
        if (fi && local && rem_find(fi->ino))
            p.revents |= static_cast<short>(p.events & (POLLIN | POLLRDNORM));
        if (p.revents)
            count++;
    }
    return count;
}

int __poll_chk(struct pollfd *fds, nfds_t n, int timeout, size_t fdslen)
{
    if (fdslen / sizeof *fds < n)
        abort();
    return poll(fds, n, timeout);
}

int pipe(int fds[2])
{
    ShReq r = {};
    r.op = SH_OP_PIPE;
    Reply rep;
    if (host_call(r, nullptr, nullptr, 0, nullptr, 0, rep) < 0) {
        if (rep.rep.magic != SH_REP_MAGIC && errno != EINTR)
            return real().pipe(fds);  // no host: an ordinary pipe
        return -1;
    }
    if (rep.nfds != 2) {
        for (int i = 0; i < rep.nfds; i++)
            real().close(rep.fds[i]);
        errno = EIO;
        return -1;
    }
    fds[0] = rep.fds[0];
    fds[1] = rep.fds[1];
    note_stream(fds[0], true);
    note_stream(fds[1], true);
    return 0;
}

int getmsg(int fd, struct strbuf *ctl, struct strbuf *data, int *flagsp)
{
    FdInfo *fi = stream_info(fd);
    if (fi == nullptr)
        return not_stream(fd);
    return msg_get(fd, fi, ctl, data, nullptr, flagsp, false);
}

int getpmsg(int fd, struct strbuf *ctl, struct strbuf *data, int *bandp, int *flagsp)
{
    FdInfo *fi = stream_info(fd);
    if (fi == nullptr)
        return not_stream(fd);
    return msg_get(fd, fi, ctl, data, bandp, flagsp, true);
}

int putmsg(int fd, const struct strbuf *ctl, const struct strbuf *data, int flags)
{
    FdInfo *fi = stream_info(fd);
    if (fi == nullptr)
        return not_stream(fd);
    return msg_put(fd, fi, ctl, data, 0, flags, false);
}

int putpmsg(int fd, const struct strbuf *ctl, const struct strbuf *data, int band, int flags)
{
    FdInfo *fi = stream_info(fd);
    if (fi == nullptr)
        return not_stream(fd);
    return msg_put(fd, fi, ctl, data, band, flags, true);
}

int isastream(int fd)
{
    if (fcntl(fd, F_GETFD) < 0) {
        errno = EBADF;
        return -1;
    }
    return stream_info(fd) ? 1 : 0;
}

int fattach(int fd, const char *path)
{
    if (path == nullptr) {
        errno = EFAULT;
        return -1;
    }
    if (stream_info(fd) == nullptr) {
        errno = fcntl(fd, F_GETFD) < 0 ? EBADF : EINVAL;
        return -1;
    }
    std::string p = absolute(path);
    ShReq r = {};
    r.op = SH_OP_FATTACH;
    r.len = static_cast<uint32_t>(p.size() + 1);
    Reply rep;
    if (host_call(r, p.c_str(), &fd, 1, nullptr, 0, rep) < 0) {
        if (rep.rep.magic != SH_REP_MAGIC && errno != EINTR)
            errno = EINVAL;
        return -1;
    }
    return 0;
}

int fdetach(const char *path)
{
    if (path == nullptr) {
        errno = EFAULT;
        return -1;
    }
    std::string p = absolute(path);
    ShReq r = {};
    r.op = SH_OP_FDETACH;
    r.len = static_cast<uint32_t>(p.size() + 1);
    Reply rep;
    if (host_call(r, p.c_str(), nullptr, 0, nullptr, 0, rep) < 0) {
        if (rep.rep.magic != SH_REP_MAGIC && errno != EINTR)
            errno = EINVAL;
        return -1;
    }
    return 0;
}

} // extern "C"
