/*
 * STREAMS kernel interface: message blocks, queues, module tables and
 * the DKI routines that work on them.  Everything here runs on the one
 * scheduler thread of streamhost; put and service procedures are never
 * entered concurrently.
 */
#ifndef SYS_STREAM_H
#define SYS_STREAM_H

#include <sys/sh_types.h>
#include <sys/cred.h>
#include <sys/stropts_defs.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- message types (classic SVR4 numbering) ---- */
#define M_DATA      0x00
#define M_PROTO     0x01
#define M_BREAK     0x08
#define M_PASSFP    0x09
#define M_EVENT     0x0a
#define M_SIG       0x0b
#define M_DELAY     0x0c
#define M_CTL       0x0d
#define M_IOCTL     0x0e
#define M_SETOPTS   0x10
#define M_RSE       0x11
/* high priority from here on */
#define QPCTL       0x80
#define M_IOCACK    0x81
#define M_IOCNAK    0x82
#define M_PCPROTO   0x83
#define M_PCSIG     0x84
#define M_READ      0x85
#define M_FLUSH     0x86
#define M_STOP      0x87
#define M_START     0x88
#define M_HANGUP    0x89
#define M_ERROR     0x8a
#define M_COPYIN    0x8b
#define M_COPYOUT   0x8c
#define M_IOCDATA   0x8d
#define M_PCRSE     0x8e
#define M_STOPI     0x8f
#define M_STARTI    0x90
#define M_PCEVENT   0x91
#define M_UNHANGUP  0x92

/* allocation priorities (accepted, not distinguished) */
#define BPRI_LO     1
#define BPRI_MED    2
#define BPRI_HI     3

/* flushq flags */
#define FLUSHDATA   0   /* M_DATA, M_PROTO, M_PCPROTO, M_DELAY only */
#define FLUSHALL    1   /* everything */

/* open sflag */
#define MODOPEN     0x1
#define CLONEOPEN   0x2

/* driver / module flags (cb_flag, f_flag, sh_register_*) */
#define D_NEW       0x0000
#define D_MP        0x0020
#define D_MTSAFE    D_MP
#define D_MTPERMOD  0x0040
#define D_MTQPAIR   0x0080

/* ---- message blocks ---- */
typedef struct free_rtn {
    void  (*free_func)(char *);
    char   *free_arg;
} frtn_t;

typedef struct datab {
    unsigned char *db_base;     /* first byte of the buffer */
    unsigned char *db_lim;      /* last byte + 1 */
    unsigned char  db_ref;      /* message blocks pointing here */
    unsigned char  db_type;     /* M_DATA, M_PROTO, ... */
    unsigned char  db_flags;    /* private to the engine */
    unsigned char  db_pad;
    frtn_t        *db_frtnp;    /* esballoc free routine, else 0 */
} dblk_t;

typedef struct msgb {
    struct msgb   *b_next;      /* next message on a queue */
    struct msgb   *b_prev;      /* previous message on a queue */
    struct msgb   *b_cont;      /* next block of this message */
    unsigned char *b_rptr;      /* first unread byte */
    unsigned char *b_wptr;      /* first unwritten byte */
    struct datab  *b_datap;
    unsigned char  b_band;      /* priority band (0 = normal) */
    unsigned char  b_pad;
    unsigned short b_flag;
} mblk_t;

#define MBLKL(mp)      ((size_t)((mp)->b_wptr - (mp)->b_rptr))
#define MBLKSIZE(mp)   ((size_t)((mp)->b_datap->db_lim - (mp)->b_datap->db_base))
#define MBLKHEAD(mp)   ((size_t)((mp)->b_rptr - (mp)->b_datap->db_base))
#define MBLKTAIL(mp)   ((size_t)((mp)->b_datap->db_lim - (mp)->b_wptr))
#define DB_TYPE(mp)    ((mp)->b_datap->db_type)
#define DB_BASE(mp)    ((mp)->b_datap->db_base)
#define DB_LIM(mp)     ((mp)->b_datap->db_lim)
#define DB_REF(mp)     ((mp)->b_datap->db_ref)

/* ---- queues ---- */
struct queue;
typedef int (*qi_putp_t)(struct queue *, mblk_t *);
typedef int (*qi_srvp_t)(struct queue *);
typedef int (*qi_qopen_t)(struct queue *, dev_t *, int oflag, int sflag, cred_t *);
typedef int (*qi_qclose_t)(struct queue *, int oflag, cred_t *);

struct module_info {
    unsigned short mi_idnum;
    const char    *mi_idname;
    ssize_t        mi_minpsz;
    ssize_t        mi_maxpsz;
    size_t         mi_hiwat;
    size_t         mi_lowat;
};

struct module_stat {
    long ms_pcnt, ms_scnt, ms_ocnt, ms_ccnt, ms_acnt;
    void *ms_xptr;
    short ms_xsize;
};

struct qinit {
    qi_putp_t           qi_putp;    /* put procedure */
    qi_srvp_t           qi_srvp;    /* service procedure, or 0 */
    qi_qopen_t          qi_qopen;   /* read side only */
    qi_qclose_t         qi_qclose;  /* read side only */
    int               (*qi_qadmin)(void);
    struct module_info *qi_minfo;
    struct module_stat *qi_mstat;
};

struct streamtab {
    struct qinit *st_rdinit;
    struct qinit *st_wrinit;
    struct qinit *st_muxrinit;      /* lower read side of a multiplexor, or 0 */
    struct qinit *st_muxwinit;      /* lower write side of a multiplexor, or 0 */
};

typedef struct queue {
    struct qinit  *q_qinfo;
    struct msgb   *q_first;
    struct msgb   *q_last;
    struct queue  *q_next;          /* next queue downstream (write) / upstream (read) */
    struct queue  *q_link;          /* engine: scheduling list */
    void          *q_ptr;           /* private to the module or driver */
    size_t         q_count;         /* bytes queued in band 0 */
    unsigned int   q_flag;
    ssize_t        q_minpsz;
    ssize_t        q_maxpsz;
    size_t         q_hiwat;
    size_t         q_lowat;
    unsigned char  q_nband;
    unsigned char  q_pad[3];
    void          *q_priv;          /* engine private */
} queue_t;

/* q_flag */
#define QENAB     0x0001   /* on the run list */
#define QWANTR    0x0002   /* a reader found the queue empty */
#define QWANTW    0x0004   /* a writer was refused (back-enable wanted) */
#define QFULL     0x0008   /* q_count >= q_hiwat */
#define QREADR    0x0010   /* read queue */
#define QNOENB    0x0040   /* noenable() in force */
#define QPROCSON  0x0100   /* put/service procedures on */
#define QMUXLOWER 0x0200   /* lower queue of a multiplexor link */
#define QHEAD     0x0400   /* stream head queue */

/* ---- ioctl messages ---- */
struct iocblk {
    int           ioc_cmd;     /* I_STR: ic_cmd; transparent: the full ioctl code */
    cred_t       *ioc_cr;
    unsigned int  ioc_id;      /* matches the reply to the request */
    unsigned int  ioc_count;   /* bytes of data in b_cont */
    int           ioc_error;   /* M_IOCNAK: errno (0 => EINVAL at the caller) */
    int           ioc_rval;    /* M_IOCACK: return value of the ioctl */
    int           ioc_flag;
    int           ioc_pad;
};

struct copyreq {
    int           cq_cmd;
    cred_t       *cq_cr;
    unsigned int  cq_id;
    char         *cq_addr;
    size_t        cq_size;
    int           cq_flag;
    mblk_t       *cq_private;
};

struct copyresp {
    int           cp_cmd;
    cred_t       *cp_cr;
    unsigned int  cp_id;
    char         *cp_rval;     /* 0 on success */
    size_t        cp_pad1;
    int           cp_pad2;
    mblk_t       *cp_private;
};

/* M_SETOPTS */
struct stroptions {
    unsigned int so_flags;
    short        so_readopt;
    unsigned short so_wroff;
    ssize_t      so_minpsz;
    ssize_t      so_maxpsz;
    size_t       so_hiwat;
    size_t       so_lowat;
    unsigned char so_band;
};
#define SO_ALL      0x003f
#define SO_READOPT  0x0001
#define SO_WROFF    0x0002
#define SO_MINPSZ   0x0004
#define SO_MAXPSZ   0x0008
#define SO_HIWAT    0x0010
#define SO_LOWAT    0x0020
#define SO_MREADON  0x0040
#define SO_MREADOFF 0x0080
#define SO_NDELON   0x0100
#define SO_NDELOFF  0x0200
#define SO_ISTTY    0x0400
#define SO_ISNTTY   0x0800
#define SO_TOSTOP   0x1000
#define SO_TONSTOP  0x2000
#define SO_BAND     0x4000

SH_LAYOUT(struct iocblk, 40);
SH_LAYOUT(struct copyreq, 56);
SH_LAYOUT(struct copyresp, 56);
SH_LAYOUT(dblk_t, 32);
SH_LAYOUT(mblk_t, 56);

/* ---- message block routines ---- */
mblk_t *allocb(size_t size, unsigned int pri);
mblk_t *esballoc(unsigned char *base, size_t size, unsigned int pri, frtn_t *fr);
mblk_t *desballoc(unsigned char *base, size_t size, unsigned int pri, frtn_t *fr);
int     testb(size_t size, unsigned int pri);
void    freeb(mblk_t *bp);
void    freemsg(mblk_t *mp);          /* 0 allowed */
mblk_t *dupb(mblk_t *bp);
mblk_t *dupmsg(mblk_t *mp);
mblk_t *copyb(mblk_t *bp);
mblk_t *copymsg(mblk_t *mp);
size_t  msgdsize(const mblk_t *mp);   /* bytes in M_DATA blocks */
size_t  msgsize(const mblk_t *mp);    /* bytes in all blocks */
mblk_t *msgpullup(mblk_t *mp, ssize_t len);   /* new message, mp untouched; len -1 = all */
int     pullupmsg(mblk_t *mp, ssize_t len);   /* in place; 1 ok, 0 failed */
int     adjmsg(mblk_t *mp, ssize_t len);      /* >0 trims the head, <0 the tail; 1 ok, 0 failed */
void    linkb(mblk_t *mp, mblk_t *bp);
mblk_t *unlinkb(mblk_t *mp);
mblk_t *rmvb(mblk_t *mp, mblk_t *bp);         /* new head, (mblk_t *)-1 if bp is not in mp */
mblk_t *mexchange(queue_t *q, mblk_t *mp, size_t size, unsigned char type, int32_t primtype);
mblk_t *mkiocb(unsigned int cmd);

/* ---- queue routines ---- */
int     putq(queue_t *q, mblk_t *mp);
int     putbq(queue_t *q, mblk_t *mp);
int     insq(queue_t *q, mblk_t *emp, mblk_t *mp);
mblk_t *getq(queue_t *q);
void    rmvq(queue_t *q, mblk_t *mp);
void    flushq(queue_t *q, int flag);
void    flushband(queue_t *q, unsigned char band, int flag);
int     qsize(const queue_t *q);
int     canput(queue_t *q);
int     bcanput(queue_t *q, unsigned char band);
int     canputnext(queue_t *q);
int     bcanputnext(queue_t *q, unsigned char band);
void    qenable(queue_t *q);
void    noenable(queue_t *q);
void    enableok(queue_t *q);
int     put(queue_t *q, mblk_t *mp);
void    putnext(queue_t *q, mblk_t *mp);
void    qreply(queue_t *q, mblk_t *mp);
int     putctl(queue_t *q, int type);
int     putctl1(queue_t *q, int type, int param);
int     putctl2(queue_t *q, int type, int p1, int p2);
int     putnextctl(queue_t *q, int type);
int     putnextctl1(queue_t *q, int type, int param);
int     putnextctl2(queue_t *q, int type, int p1, int p2);
queue_t *OTHERQ(queue_t *q);
queue_t *RD(queue_t *q);
queue_t *WR(queue_t *q);
int     SAMESTR(queue_t *q);
void    qprocson(queue_t *rq);
void    qprocsoff(queue_t *rq);
void    freezestr(queue_t *q);
void    unfreezestr(queue_t *q);

#define datamsg(type) ((type) == M_DATA || (type) == M_PROTO || (type) == M_PCPROTO || (type) == M_DELAY)
#define canenable(q)  (!((q)->q_flag & QNOENB))

/* queue fields through strqget/strqset */
typedef enum qfields {
    QHIWAT = 0, QLOWAT = 1, QMAXPSZ = 2, QMINPSZ = 3, QCOUNT = 4, QFIRST = 5, QLAST = 6, QFLAG = 7, QBAD = 8
} qfields_t;
int strqget(queue_t *q, qfields_t what, unsigned char band, intptr_t *valp);  /* 0 or EINVAL */
int strqset(queue_t *q, qfields_t what, unsigned char band, intptr_t val);    /* QHIWAT/QLOWAT/QMAXPSZ/QMINPSZ */

/* ---- ioctl helpers ---- */
void    miocack(queue_t *wq, mblk_t *mp, int count, int rval);
void    miocnak(queue_t *wq, mblk_t *mp, int count, int error);
/* mp becomes M_ERROR {error} (reused, or freed and replaced) and goes up
 * with qreply: the stream head fails reads and writes with error. */
void    merror(queue_t *wq, mblk_t *mp, int error);
int     miocpullup(mblk_t *mp, size_t size);   /* 0 ok (b_cont holds >= size contiguous bytes), else errno */

/* ---- timers and buffer calls (ticks of 1/HZ s) ---- */
typedef void *timeout_id_t;
typedef void *bufcall_id_t;
timeout_id_t timeout(void (*func)(void *), void *arg, clock_t ticks);
clock_t      untimeout(timeout_id_t id);        /* remaining ticks, -1 if not pending */
timeout_id_t qtimeout(queue_t *q, void (*func)(void *), void *arg, clock_t ticks);
clock_t      quntimeout(queue_t *q, timeout_id_t id);
bufcall_id_t bufcall(size_t size, unsigned int pri, void (*func)(void *), void *arg);
void         unbufcall(bufcall_id_t id);
bufcall_id_t qbufcall(queue_t *q, size_t size, unsigned int pri, void (*func)(void *), void *arg);
void         qunbufcall(queue_t *q, bufcall_id_t id);
bufcall_id_t esbbcall(unsigned int pri, void (*func)(void *), void *arg);

#ifdef __cplusplus
}
#endif

#endif /* SYS_STREAM_H */
