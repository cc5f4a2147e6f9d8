// The application's end of the L4 FIFO protocol's pipes: reading one
// record, taking a passed descriptor from a trusted sender, and attaching
// the listener FIFO afresh. Shared by the programs that place and answer
// calls through the layer-4 module (bcpppd's access modules).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <stropts.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "uts/common/sys/l4_fifo.h"

inline void l4_set_nonblock(int fd)
{
    int fl = fcntl(fd, F_GETFL);
    if (fl >= 0)
        fcntl(fd, F_SETFL, fl | O_NONBLOCK);
}

// What poll reports for fd now (0 when nothing).
inline short l4_ready(int fd, short events)
{
    struct pollfd p = {fd, events, 0};
    return poll(&p, 1, 0) > 0 ? p.revents : 0;
}

// Reads one record into buf: its length, 0 when nothing is queued, -1
// when the pipe is hung up or unreadable. A message longer than the buffer
// leaves the rest to the next read.
inline int l4_read_record(int fd, uint8_t* buf, int size)
{
    struct strbuf data = {size, 0, reinterpret_cast<char*>(buf)};
    int flags = 0;
    std::memset(buf, 0, size_t(size));
    if (getmsg(fd, nullptr, &data, &flags) < 0)
        return errno == EAGAIN || errno == EINTR ? 0 : -1;
    return data.len > 0 ? data.len : -1;
}

// A descriptor passed on the pipe: the descriptor, -1 when none is there
// yet, -2 when the pipe does not carry one (errno set) or its sender is not
// trusted (*refused set, the descriptor closed; uid and gid say whose).
inline int l4_take_fd(int pipe, long group, bool* refused, uid_t* uid, gid_t* gid)
{
    *refused = false;
    if (!(l4_ready(pipe, POLLIN) & POLLIN))
        return -1;
    struct strrecvfd r;
    std::memset(&r, 0, sizeof r);
    if (ioctl(pipe, I_RECVFD, &r) < 0)
        return errno == EAGAIN || errno == EINTR ? -1 : -2;
    *uid = r.uid;
    *gid = r.gid;
    if (!l4_peer_allowed(r.uid, r.gid, getuid(), group)) {
        close(r.fd);
        *refused = true;
        return -2;
    }
    return r.fd;
}

// The listener as its owner attached it, so that only that one is removed.
struct l4_listener {
    bool ours;
    struct stat id;
};

// Attaches p[1] of a new pipe at path with connld pushed on it. Whatever
// is found at the path (a file, a FIFO, another listener, a link) is
// replaced, never followed, by a file made afresh (l4_fifo_make_file):
// nobody else can keep the calls from the listener started last. Gives null when
// attached, else why not (errno set).
inline const char* l4_attach_listener(const int p[2], const char* path, l4_listener* l)
{
    const char* why = nullptr;
    l->ours = false;
    if (isastream(p[1]) != 1)
        why = "no STREAMS pipe";
    else if (ioctl(p[1], I_PUSH, "connld") < 0)
        why = "couldn't push connld";
    bool stuck = false;
    int f = why == nullptr ? l4_fifo_make_file(path, 0666, &stuck) : -1;
    if (f >= 0)
        close(f);
    else if (why == nullptr)
        why = stuck ? "the path cannot be removed" : "creat failed";
    if (why == nullptr && fattach(p[1], path) < 0)
        why = "fattach failed";
    if (why == nullptr)
        l->ours = lstat(path, &l->id) == 0;
    return why;
}

// Removes the path when it is still the listener attached there.
inline void l4_remove_listener(const char* path, l4_listener* l)
{
    struct stat st;
    if (l->ours && lstat(path, &st) == 0 && st.st_dev == l->id.st_dev && st.st_ino == l->id.st_ino)
        unlink(path);
    l->ours = false;
}
