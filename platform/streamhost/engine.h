// The STREAMS engine of streamhost: the "kernel" half.  The front-end (the
// socket server) drives it through this header; kernel code (drivers,
// modules) uses <sys/stream.h>, <sys/ddi.h>, <sys/sunddi.h>, <sys/modctl.h>
// and <sys/sh_kernel.h>.
//
// Threading: everything runs on one thread, the scheduler thread.  Every
// function here must be called on it.  HeadOps callbacks are never made
// from inside a call the front-end made (head_open, head_put, head_ioctl,
// head_close, ...): the engine queues them and makes them from
// engine_run() only.  From inside a callback the front-end may call any
// function of this header except engine_run() (head_close included; no
// callback for a head follows its head_close).
//
// Ownership: head_put takes the message; head_getq hands one over (the
// front-end frees it with freemsg, or gives it back with head_putbq).  Data
// pointers given to callbacks are valid for the callback only.
//
// Changelog (keep compatible; note changes here):
//   v1  first version.
//   v1.1 documentation only: ioctl kinds, unclaimed ioctls, I_LIST.
//   v1.3 AllocExempt.
//   v1.2 a stream in error (M_ERROR) refuses I_STR/transparent/I_PUSH/I_LINK
//        with its error (was: sent down).
#ifndef STREAMHOST_ENGINE_H
#define STREAMHOST_ENGINE_H

#include <sys/stream.h>
#include <sys/sh_kernel.h>
#include <sys/kstat.h>

#include <cstddef>
#include <cstdint>
#include <sys/types.h>

namespace sh {

struct Head;  // an open stream as the front-end sees it (a stream head)

struct HeadOps {
    // Something new was queued at the head read queue (data, a hang-up, an
    // error...).  Drain with head_getq until it gives nullptr, or until the
    // client cannot take more (then drain later on your own; no further
    // call comes for messages already queued).
    void (*readable)(void *ctx);
    // head_canput gave false earlier and the write side can take messages
    // again.
    void (*writable)(void *ctx);
    // Completion of head_ioctl with the request's tag.  error 0: success,
    // rval the ioctl's return value, data/len the reply data (I_STR: the
    // M_IOCACK's data, at most what the module sent; transparent: the
    // argument to copy back; I_LOOK: the module name with its NUL).
    // error != 0: the ioctl failed with that errno (ETIME on timeout).
    void (*ioctl_done)(void *ctx, uint32_t tag, int error, int rval, const void *data, size_t len);
    // M_HANGUP arrived (or the pipe peer closed).  Messages queued before
    // it are still readable; the stream stays hung up.  May be nullptr.
    void (*hangup)(void *ctx);
};

struct Cred {
    uid_t uid;   // effective
    gid_t gid;
    pid_t pid;
    uid_t ruid;  // real (what I_SENDFD reports)
    gid_t rgid;
};

// A descriptor in flight (I_SENDFD -> I_RECVFD), owned by the front-end.
// passfp_alloc makes an M_PASSFP message holding pf; whoever frees that
// message without taking pf out (a flush, a head closing with it queued,
// a driver dropping it) causes pf->release(pf) exactly once.  dupmsg shares
// it (released after the last copy); copyb/copymsg of it give nullptr.
struct PassedFile {
    int   fd;
    uid_t uid;      // the sender's real credentials
    gid_t gid;
    void *fe;       // front-end object (the open stream being passed)
    void (*release)(PassedFile *);
};
mblk_t     *passfp_alloc(PassedFile *pf);        // nullptr only if pf is nullptr
PassedFile *passfp_take(mblk_t *mp);             // pf out of an M_PASSFP (then freemsg(mp) releases nothing)
PassedFile *passfp_peek(const mblk_t *mp);       // pf still inside, or nullptr

// Device nodes registered by drivers.  is_dir_marker: the path is a
// directory to create (driver/minor/clone unused).  Paths are absolute
// ("/dev/echo").  The array stays valid until the next node change;
// engine_nodes_generation() changes whenever nodes are added or removed.
struct Node {
    const char *path;
    const char *driver;
    minor_t     minor;
    bool        clone;
    bool        is_dir_marker;
};
size_t   engine_nodes(const Node **out);
uint64_t engine_nodes_generation();

// Start: opens (appends to) the console log, registers the built-in
// modules (connld, testmod) and drivers (echo, pair, testmux) with their
// nodes.  0 or errno.  engine_shutdown closes every stream (tests).
int  engine_init(const char *console_log_path);
void engine_shutdown();

// ---- open / close ----
// Opens the node at path.  0 or errno (ENOENT no such node, ENXIO/EBUSY/...
// from the driver).  A non-clone open of a minor that is already open
// returns the SAME Head (its ops/ctx unchanged) and counts one more open:
// every successful head_open is balanced by one head_close, and the last
// one closes the stream.  oflag: O_RDWR/O_NONBLOCK etc., passed to open.
int head_open(const char *path, int oflag, const Cred &cred, const HeadOps *ops, void *ctx, Head **out);
// A STREAMS pipe: two heads wired together.  0 or ENOMEM.
int pipe_open(const Cred &cred, const HeadOps *ops, void *ctx_a, void *ctx_b, Head **a, Head **b);
// Close (one open of) the head.  Last close: pending ioctls are dropped
// (no callback), streams linked under it with I_LINK are unlinked,
// downstream data is given a bounded chance to drain, modules are popped,
// the driver is closed, a pipe peer is hung up, and everything still
// queued is freed (M_PASSFP released).  A head whose stream is linked
// under a multiplexor: the head goes away but the stream lives on until it
// is unlinked.  The Head pointer is invalid afterwards.
void head_close(Head *h);

// ---- data ----
// Whether the write side takes a message of this band now.  false =>
// flow controlled; ops->writable follows once it drains.
bool head_canput(Head *h, int band);
// Send a message downstream (M_DATA, M_PROTO, M_PCPROTO, M_PASSFP...).
// Takes mp in every case.  0; ENXIO (device hung up), EPIPE (pipe whose
// peer closed), EINVAL (stream linked under a multiplexor), or the stream's
// write error (M_ERROR).  Does not check flow control: ask head_canput.
int head_put(Head *h, mblk_t *mp);
// Next message at the head read queue, high priority first; nullptr if
// none.  Taking messages back-enables the stream below.
mblk_t *head_getq(Head *h);
// The message head_getq would give, left queued.
const mblk_t *head_peekq(Head *h);
// Give a message back at the front (it could not be delivered).
void head_putbq(Head *h, mblk_t *mp);
bool   head_hungup(Head *h);
bool   head_is_pipe(Head *h);
int    head_rerror(Head *h);       // read error set by M_ERROR (0 none)
int    head_werror(Head *h);       // write error set by M_ERROR (0 none)
size_t head_nread(Head *h);        // data bytes of the first message (I_NREAD)
size_t head_nmsgs(Head *h);        // messages queued at the head
int    head_readopt(Head *h);      // read mode (RNORM...), from I_SRDOPT or M_SETOPTS
bool   head_linked(Head *h);       // linked under a multiplexor (operations fail with EINVAL)

// ---- ioctls ----
// cmd selects the kind:
//   I_STR                 ic_cmd, data/len = strioctl's buffer in (len = ic_len)
//   I_PUSH                name
//   I_POP, I_LOOK         -
//   I_FIND                name; rval 1 if the module is on the stream
//   I_LINK, I_PLINK       lower = the stream to link; rval = mux id
//   I_UNLINK, I_PUNLINK   arg = mux id or MUXID_ALL
//   I_FLUSH               arg = FLUSHR/FLUSHW/FLUSHRW
//   I_SRDOPT              arg = read mode;  I_GRDOPT: rval = read mode
//   I_NREAD               rval = messages queued, data = int: data bytes of the first message
//   I_LIST                rval = modules + driver, data = that many char[FMNAMESZ+1], top first
//   I_CANPUT              arg = band; rval 1/0
//   any other code        transparent: the driver gets M_IOCTL with
//                         ioc_cmd = cmd, ioc_count = len, a copy of data
//                         in b_cont (none when len is 0); the reply data
//                         (M_IOCACK's b_cont, up to its ioc_count) is what
//                         to copy back.  A driver answering with M_COPYIN
//                         or M_COPYOUT gets M_IOCDATA with a failure and
//                         the ioctl fails with EINVAL.
// An ioctl that reaches the bottom of a stream unclaimed (a driver passing
// it on, or the far head of a pipe) is NAKed with EINVAL at once.
// timeout_ms: 0 = 15 s, -1 = never, else milliseconds (I_STR and
// transparent).  The others complete without time passing: I_LINK,
// I_UNLINK and their persistent forms send their M_IOCTL to the
// multiplexing driver and run the scheduler until it answers (ETIME if it
// does not answer without a timer).  One ioctl at a time is sent down a
// stream; others wait their turn, in order.  Completion always comes
// through ops->ioctl_done, from engine_run.  A stream hung up fails
// I_STR, transparent ioctls, I_PUSH and I_LINK with ENXIO (EPIPE on a
// pipe), a stream in error (M_ERROR) with its write error, else its read
// error; a stream linked under a multiplexor fails every ioctl (EINVAL).
struct IocReq {
    uint32_t    tag;          // echoed in ioctl_done
    int         cmd;
    int         ic_cmd;       // I_STR only
    int         timeout_ms;
    const void *data;         // copied by head_ioctl
    size_t      len;
    Head       *lower;        // I_LINK / I_PLINK
    int         arg;
    const char *name;         // I_PUSH / I_FIND (copied)
    Cred        cred;
};
void head_ioctl(Head *h, const IocReq &req);

// ---- pipes and connld ----
bool  head_has_connld(Head *h);   // connld is pushed on this head's stream
Head *head_pipe_peer(Head *h);    // the other end of a pipe, nullptr if none (closed, or not a pipe)

// ---- scheduler ----
// Run everything that is due: service procedures of enabled queues,
// expired timeouts and bufcalls, then the queued HeadOps callbacks; repeats
// until nothing is left (bounded per call; if work remains,
// engine_next_timeout_ms() answers 0).
void engine_run();
// Milliseconds until engine_run has something to do: 0 now, -1 nothing
// pending (no timers).  For the epoll timeout.
int engine_next_timeout_ms();

// Descriptors drivers asked to watch (sh_watch_fd).  The front-end polls
// them with its own descriptors and calls engine_fd_event for each ready
// one (it runs the driver's callback at once; HeadOps callbacks that
// causes wait for engine_run), then engine_run().  engine_fd_generation() changes whenever the set
// changes.
struct WatchedFd { int fd; int events; };
size_t   engine_watched_fds(const WatchedFd **out);
uint64_t engine_fd_generation();
void     engine_fd_event(int fd, int revents);

// ---- tests ----
// A manual clock: from now on sh_now_ns() only moves with
// engine_clock_advance (which does not run anything itself).
void    engine_clock_manual(int64_t start_ns);
void    engine_clock_advance(int64_t ns);
// Message blocks alive now (leak checks).
long    engine_mblks_alive();
// Distinct credentials held for ioctl messages alive now.
size_t  engine_creds_held();

// Message blocks made for users (their putmsg, the M_IOCTL of their
// ioctl) are never refused by sh_allocb_fail: hold one of these while
// making them, so that a test's count reaches only the kernel code.
struct AllocExempt {
    AllocExempt();
    ~AllocExempt();
    AllocExempt(const AllocExempt &) = delete;
    AllocExempt &operator=(const AllocExempt &) = delete;
};

}  // namespace sh

#endif
