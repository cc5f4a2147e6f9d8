/*
 * STREAMS constants and structures shared by user programs (through
 * <stropts.h>) and the kernel side (through <sys/stream.h>).
 * C-compatible; the values are this platform's own.
 */
#ifndef SYS_STROPTS_DEFS_H
#define SYS_STROPTS_DEFS_H

#include <sys/types.h>
#include <sys/sh_layout.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ioctl codes of the stream head: 'S' << 8 | n */
#define STR_IOC_BASE   ('S' << 8)
#define I_NREAD        (STR_IOC_BASE | 0x01) /* bytes in first message; rval = message count */
#define I_PUSH         (STR_IOC_BASE | 0x02) /* arg: module name */
#define I_POP          (STR_IOC_BASE | 0x03)
#define I_LOOK         (STR_IOC_BASE | 0x04) /* arg: char[FMNAMESZ+1] <- top module */
#define I_FLUSH        (STR_IOC_BASE | 0x05) /* arg: FLUSHR / FLUSHW / FLUSHRW */
#define I_SRDOPT       (STR_IOC_BASE | 0x06) /* arg: read mode */
#define I_GRDOPT       (STR_IOC_BASE | 0x07) /* arg: int * */
#define I_STR          (STR_IOC_BASE | 0x08) /* arg: struct strioctl * */
#define I_SETSIG       (STR_IOC_BASE | 0x09)
#define I_GETSIG       (STR_IOC_BASE | 0x0a)
#define I_FIND         (STR_IOC_BASE | 0x0b) /* arg: module name; rval 1 if present */
#define I_LINK         (STR_IOC_BASE | 0x0c) /* arg: fd of the lower stream; rval = mux id */
#define I_UNLINK       (STR_IOC_BASE | 0x0d) /* arg: mux id or MUXID_ALL */
#define I_RECVFD       (STR_IOC_BASE | 0x0e) /* arg: struct strrecvfd * */
#define I_PEEK         (STR_IOC_BASE | 0x0f) /* arg: struct strpeek * */
#define I_FDINSERT     (STR_IOC_BASE | 0x10)
#define I_SENDFD       (STR_IOC_BASE | 0x11) /* arg: fd to pass */
#define I_SWROPT       (STR_IOC_BASE | 0x13)
#define I_GWROPT       (STR_IOC_BASE | 0x14)
#define I_LIST         (STR_IOC_BASE | 0x15) /* arg: struct str_list * or 0 (count) */
#define I_PLINK        (STR_IOC_BASE | 0x16) /* persistent link; rval = mux id */
#define I_PUNLINK      (STR_IOC_BASE | 0x17) /* arg: mux id or MUXID_ALL */
#define I_FLUSHBAND    (STR_IOC_BASE | 0x1c)
#define I_CKBAND       (STR_IOC_BASE | 0x1d)
#define I_GETBAND      (STR_IOC_BASE | 0x1e)
#define I_ATMARK       (STR_IOC_BASE | 0x1f)
#define I_SETCLTIME    (STR_IOC_BASE | 0x20)
#define I_GETCLTIME    (STR_IOC_BASE | 0x21)
#define I_CANPUT       (STR_IOC_BASE | 0x22)

#define FMNAMESZ       8          /* longest module name */
#define MUXID_ALL      (-1)       /* I_UNLINK / I_PUNLINK: every link */
#define INFPSZ         (-1)       /* infinite packet size */

#ifndef INFTIM
#define INFTIM         (-1)       /* poll: wait for ever */
#endif

/* ioc_count of a transparent ioctl in SVR4 (not used for delivery here:
 * this platform copies the argument in and sets ioc_count to its size) */
#define TRANSPARENT    ((unsigned int)(-1))

/* I_FLUSH and M_FLUSH flags */
#define FLUSHR         0x01
#define FLUSHW         0x02
#define FLUSHRW        0x03
#define FLUSHBAND      0x04

/* read modes (I_SRDOPT / SO_READOPT) */
#define RNORM          0x0000     /* byte stream */
#define RMSGD          0x0001     /* message discard */
#define RMSGN          0x0002     /* message non-discard */
#define RMODEMASK      0x0003
#define RPROTDAT       0x0004     /* control part delivered as data */
#define RPROTDIS       0x0008     /* control part discarded */
#define RPROTNORM      0x0010     /* read fails (EBADMSG) on a control message */
#define RPROTMASK      0x001c

/* write options (I_SWROPT) */
#define SNDZERO        0x001
#define SNDPIPE        0x002

/* getmsg / getpmsg flags and results */
#define RS_HIPRI       0x01
#define MSG_HIPRI      0x01
#define MSG_ANY        0x02
#define MSG_BAND       0x04
#define MORECTL        0x01
#define MOREDATA       0x02

/* I_SETSIG events */
#define S_INPUT        0x0001
#define S_HIPRI        0x0002
#define S_OUTPUT       0x0004
#define S_MSG          0x0008
#define S_ERROR        0x0010
#define S_HANGUP       0x0020
#define S_RDNORM       0x0040
#define S_WRNORM       S_OUTPUT
#define S_RDBAND       0x0080
#define S_WRBAND       0x0100
#define S_BANDURG      0x0200

/* I_PEEK flag */
#define RS_HIPRI_PEEK  RS_HIPRI

struct strioctl {
    int   ic_cmd;      /* command for the module or driver */
    int   ic_timout;   /* seconds; 0 = default (15 s), -1 = wait for ever */
    int   ic_len;      /* length of data at ic_dp, in and out */
    char *ic_dp;
};

struct strbuf {
    int   maxlen;      /* size of buf */
    int   len;         /* bytes in buf; -1 = no part */
    char *buf;
};

struct strpeek {
    struct strbuf ctlbuf;
    struct strbuf databuf;
    int           flags;
};

struct strrecvfd {
    int   fd;
    uid_t uid;         /* real credentials of the sender */
    gid_t gid;
    char  fill[8];
};

struct str_mlist {
    char l_name[FMNAMESZ + 1];
};

struct str_list {
    int               sl_nmods;
    struct str_mlist *sl_modlist;
};

struct bandinfo {
    unsigned char bi_pri;
    int           bi_flag;
};

/* Carried in the b_cont of the M_IOCTL for I_LINK/I_UNLINK/I_PLINK/I_PUNLINK */
struct queue;
struct linkblk {
    struct queue *l_qtop;   /* upper write queue (of the multiplexing driver); 0 for I_PLINK */
    struct queue *l_qbot;   /* write queue at the top of the lower stream */
    int           l_index;  /* mux id */
};

SH_LAYOUT(struct strioctl, 24);
SH_LAYOUT(struct strbuf, 16);
SH_LAYOUT(struct strpeek, 40);
SH_LAYOUT(struct strrecvfd, 20);
SH_LAYOUT(struct str_mlist, FMNAMESZ + 1);
SH_LAYOUT(struct str_list, 16);
SH_LAYOUT(struct linkblk, 24);

#ifdef __cplusplus
}
#endif

#endif /* SYS_STROPTS_DEFS_H */
