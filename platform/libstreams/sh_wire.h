/*
 * Records between libstreams and streamhost.  Both ends run on one host
 * and are built from this tree, so records are native-order structures.
 *
 * Stream socket (one SOCK_SEQPACKET pair per open stream, the host holds
 * one end): each record is one STREAMS message, a ShMsgHdr followed by
 * the control part and then the data part.  Client to host: M_DATA,
 * M_PROTO, M_PCPROTO.  Host to client: the messages of the head read
 * queue, M_PASSFP (payload ShPassFp, the descriptor in SCM_RIGHTS),
 * M_FLUSH (no payload: an I_FLUSH of the read side discards everything up
 * to it; readers skip it) and M_ERROR (payload one int, the errno; the
 * host closes its end after it).
 * The host closes its end after a hang-up once everything queued has been
 * written, so the client sees POLLHUP and then end of file.
 *
 * Control connection (one SOCK_SEQPACKET connection per process to the
 * host socket): one ShReq per request, answered by one ShRep with the same
 * seq.  Descriptors ride in SCM_RIGHTS; every request carries the
 * caller's credentials as they are at the call: the kernel vouches for the
 * real uid/gid and pid in SCM_CREDENTIALS, the record names the effective
 * ids (the host takes them only where the caller could act as them).
 * An answer of seq 0 (no request has it) turns the connection away: its
 * error is every caller's (EMFILE: the user holds all it may), and the
 * host closes.
 */
#ifndef SH_WIRE_H
#define SH_WIRE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SH_SOCK_ENV      "STREAMHOST_SOCK"
#define SH_SOCK_DEFAULT  "/dev/.streamhost"

/* Message types on the stream sockets (the classic STREAMS numbers). */
#define SH_M_DATA     0x00
#define SH_M_PROTO    0x01
#define SH_M_PASSFP   0x09
#define SH_M_PCPROTO  0x83
#define SH_M_FLUSH    0x86  /* host to client: the end of what an I_FLUSH of the read side discards */
#define SH_M_ERROR    0x8a

/* Largest control + data part of one message. */
#define SH_MAXMSG        65536

/* Device nodes are made as character devices with this major when the
 * host may (else as FIFOs); the minor is the node's index. */
#define SH_DEV_MAJOR     243

/* Abstract name prefix of the host end of every stream socket:
 * "\0" SH_NAME_PREFIX "<32 random hex digits>.<p|d>" (unguessable: no
 * user can take a stream's name before the host binds it) */
#define SH_NAME_PREFIX   "streamhost."

struct ShMsgHdr {
    uint8_t  type;      /* STREAMS message type */
    uint8_t  band;
    uint16_t pad;
    int32_t  ctllen;    /* -1: no control part */
    int32_t  datalen;   /* -1: no data part */
};

struct ShPassFp {
    uint32_t uid;       /* sender's real credentials */
    uint32_t gid;
    uint32_t flags;     /* SH_F_STREAM, SH_F_PIPE */
    uint32_t pad;
};

enum ShOp {
    SH_OP_OPEN = 1,     /* path, dev/ino/rdev; arg = oflag -> 1 fd */
    SH_OP_PIPE,         /* -> 2 fds */
    SH_OP_IOCTL,        /* fds: stream [, lower or passed fd]; cmd, arg, timeout, data */
    SH_OP_FATTACH,      /* fds: stream; path */
    SH_OP_FDETACH,      /* path */
    SH_OP_STATUS        /* fds: stream -> rval = errno writes would get (0 if none), flags */
};

#define SH_REQ_MAGIC  0x53485251u   /* "SHRQ" */
#define SH_REP_MAGIC  0x53485250u   /* "SHRP" */

struct ShReq {
    uint32_t magic;
    uint32_t op;
    uint32_t seq;
    int32_t  cmd;       /* ioctl code */
    int32_t  arg;       /* int argument of the ioctl, oflag of an open */
    int32_t  timeout;   /* I_STR: seconds, 0 default, -1 for ever */
    uint32_t len;       /* payload bytes after the record */
    uint32_t outmax;    /* room for answer data */
    uint64_t dev;
    uint64_t ino;
    uint64_t rdev;
    uint32_t euid;      /* the caller's effective ids */
    uint32_t egid;
};

/* ShRep.flags */
#define SH_F_STREAM   0x01
#define SH_F_PIPE     0x02
#define SH_F_NOTMINE  0x04  /* open: not a node or attachment; open natively */
#define SH_F_LINKED   0x08  /* status: the stream is linked under a multiplexor */

struct ShRep {
    uint32_t magic;
    uint32_t seq;
    int32_t  error;     /* 0 or errno */
    int32_t  rval;      /* ioctl result */
    uint32_t len;       /* payload bytes */
    uint32_t flags;
};

#ifdef __cplusplus
static_assert(sizeof(ShMsgHdr) == 12, "ShMsgHdr layout");
static_assert(sizeof(ShPassFp) == 16, "ShPassFp layout");
static_assert(sizeof(ShReq) == 64, "ShReq layout");
static_assert(sizeof(ShRep) == 24, "ShRep layout");
}
#endif

#endif /* SH_WIRE_H */
