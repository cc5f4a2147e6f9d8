// Private parts of libstreams shared by its files.
#ifndef LS_INTERNAL_H
#define LS_INTERNAL_H

#include <poll.h>
#include <stddef.h>
#include <stdint.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <stropts.h>

#include "sh_wire.h"

namespace ls {

// The libc functions we stand in front of.
struct Real {
    int (*open)(const char *, int, ...);
    int (*open64)(const char *, int, ...);
    int (*openat)(int, const char *, int, ...);
    int (*openat64)(int, const char *, int, ...);
    int (*close)(int);
    ssize_t (*read)(int, void *, size_t);
    ssize_t (*write)(int, const void *, size_t);
    int (*ioctl)(int, unsigned long, ...);
    int (*poll)(struct pollfd *, nfds_t, int);
    int (*pipe)(int *);
    int (*dup2)(int, int);
    int (*dup3)(int, int, int);
};
const Real &real();

// What we know about one descriptor number.
enum FdKind : uint8_t { FD_UNKNOWN = 0, FD_PLAIN, FD_STREAM };

struct FdInfo {
    FdKind kind;
    bool pipe;      // a STREAMS pipe end (hang-up gives EPIPE, not ENXIO)
    bool linked;    // linked under a multiplexor by this process
    uint8_t pad;
    int rdopt;      // read mode (I_SRDOPT)
    int muxid;      // mux id while linked
    ino_t ino;      // inode of our socket end
};

// Classifies fd (cached); returns nullptr when it is not a stream.
FdInfo *stream_info(int fd);
// The cached entry of fd if it is known to be a stream (no system call).
FdInfo *cached_stream(int fd);
// Whether another descriptor of ours refers to the socket ino.
bool ino_in_use(ino_t ino, int except_fd);
// Records a stream descriptor we just made or received.
void note_stream(int fd, bool pipe);
// Forgets fd (closed or about to be replaced).
void forget_fd(int fd);
// Whether fd is (still) linked under a multiplexor: we mark the lower
// streams we link, and ask the host when a marked one is used (the link
// may have gone with its upper stream).
bool still_linked(int fd, FdInfo *fi);
// Forgets the linked flag of the stream whose mux id this was.
void forget_muxid(int muxid);

// Messages taken off the socket but not (wholly) delivered: the rest of a
// partly read message, or the ordinary messages a getmsg for a
// high-priority (or higher band) one had to step over.  They are read
// before the socket, in order.  Kept per open socket (inode), so dup'd
// copies in this process share them.
struct Rem {
    ino_t ino;
    uint8_t type;
    uint8_t band;
    bool hasctl, hasdata;
    char *ctl;
    int ctllen;
    char *data;
    int datalen;
    Rem *next;
};
Rem *rem_find(ino_t ino);              // the first
Rem *rem_next(Rem *r);                 // the one after r, same socket
Rem *rem_add(ino_t ino, bool front);   // a new empty one
void rem_free_parts(Rem *r);
void rem_remove(Rem *r);
void rem_drop(ino_t ino);              // all of them
bool rem_any();

// Control connection to the host.
struct Reply {
    ShRep rep;
    int fds[2];
    int nfds;
};
// Sends req with payload (len in req.len) and the descriptors, waits for
// the answer; answer data (up to outmax) goes to out.  Returns 0 or -1
// with errno set (ENOSYS-like failures when no host: ECONNREFUSED).
int host_call(ShReq &req, const void *payload, const int *fds, int nfds,
              void *out, size_t outmax, Reply &rep, int recv_flags = 0);
bool host_is_ctl_fd(int fd);
void host_forget_fd(int fd);

// Messages.
int msg_get(int fd, FdInfo *fi, struct strbuf *ctl, struct strbuf *data,
            int *bandp, int *flagsp, bool pflavour);
int msg_put(int fd, FdInfo *fi, const struct strbuf *ctl,
            const struct strbuf *data, int band, int flags, bool pflavour);
ssize_t msg_read(int fd, FdInfo *fi, void *buf, size_t n);
ssize_t msg_write(int fd, FdInfo *fi, const void *buf, size_t n);
int msg_recvfd(int fd, FdInfo *fi, struct strrecvfd *out);
int msg_nread(int fd, FdInfo *fi, int *bytes);
void msg_flush_local(int fd, FdInfo *fi);
// Errno for a send that failed because the stream is gone.
int msg_gone_errno(int fd, FdInfo *fi);
// Copies a message part into a user buffer (len -1 when the part is
// absent or not asked for); how many bytes went.
int part_copy(struct strbuf *b, bool has, const char *src, int len);
// Front message header without taking it: 1 found, 0 end of file, -1 errno.
int msg_peek_hdr(int fd, ShMsgHdr *h, bool nonblock);

int str_ioctl(int fd, FdInfo *fi, unsigned long cmd, void *arg);
// Argument size and direction (STR_IOC_IN/OUT) of a transparent ioctl:
// from a BSD-style code, else from str_register_ioctl; false if unknown.
bool ioc_shape(uint32_t cmd, unsigned int &size, int &dir);

} // namespace ls

#endif
