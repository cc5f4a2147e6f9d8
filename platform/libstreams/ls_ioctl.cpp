// ioctl on stream descriptors.  Stream-head ioctls that concern only what
// this process holds (I_RECVFD, read modes, I_NREAD, I_PEEK) are done
// here; the rest go to the host over the control connection, the stream
// named by passing its descriptor.
#include <errno.h>
#include <mutex>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>

#include "ls_internal.h"

#include <sys/iproute.h>

namespace ls {

namespace {

// BSD-style codes: bits 29-31 direction, 16-28 argument size.
constexpr uint32_t kIocVoid = 0x20000000u;
constexpr uint32_t kIocOut = 0x40000000u;
constexpr uint32_t kIocIn = 0x80000000u;
constexpr uint32_t kIocDirMask = 0xe0000000u;
constexpr uint32_t kIocSizeMask = 0x1fffu;

struct IocShape {
    unsigned int cmd;
    unsigned int size;
    int dir;
};

std::mutex g_shape_lock;
IocShape g_shapes[64];
int g_nshapes;

} // namespace

bool ioc_shape(uint32_t cmd, unsigned int &size, int &dir)
{
    uint32_t d = cmd & kIocDirMask;
    unsigned int sz = (cmd >> 16) & kIocSizeMask;
    if (d == kIocVoid) {
        size = 0;
        dir = 0;
        return true;
    }
    if (d != 0 && (d & kIocVoid) == 0 && sz > 0) {
        size = sz;
        dir = ((d & kIocIn) ? STR_IOC_IN : 0) | ((d & kIocOut) ? STR_IOC_OUT : 0);
        return true;
    }
    std::lock_guard<std::mutex> g(g_shape_lock);
    for (int i = 0; i < g_nshapes; i++)
        if (g_shapes[i].cmd == cmd) {
            size = g_shapes[i].size;
            dir = g_shapes[i].dir;
            return true;
        }
    // the platform's own transparent ioctls (/dev/ip)
    if (cmd == SIOCADDRT || cmd == SIOCDELRT) {
        size = sizeof(struct ip_rtentry);
        dir = STR_IOC_IN;
        return true;
    }
    return false;
}

namespace {

// One ioctl through the host.  Returns rval, or -1 with errno.
int call(int fd, int cmd, int arg, int timeout, const void *data, size_t len, int extra_fd,
         void *out, size_t outmax, size_t *outlen)
{
    ShReq r = {};
    r.op = SH_OP_IOCTL;
    r.cmd = cmd;
    r.arg = arg;
    r.timeout = timeout;
    r.len = static_cast<uint32_t>(len);
    int fds[2] = {fd, extra_fd};
    Reply rep;
    if (host_call(r, data, fds, extra_fd >= 0 ? 2 : 1, out, outmax, rep) < 0) {
        if (rep.rep.magic != SH_REP_MAGIC && errno != EINTR)
            errno = ENXIO;  // no host: the stream cannot be served
        return -1;
    }
    if (outlen)
        *outlen = rep.rep.len < outmax ? rep.rep.len : outmax;
    return rep.rep.rval;
}

char *big_buffer()
{
    thread_local char *b;
    if (b == nullptr)
        b = static_cast<char *>(malloc(SH_MAXMSG));
    return b;
}

int do_peek(int fd, FdInfo *fi, struct strpeek *pk)
{
    if (pk == nullptr) {
        errno = EFAULT;
        return -1;
    }
    if (Rem *r = rem_find(fi->ino)) {
        bool hipri = r->type == SH_M_PCPROTO;
        if ((pk->flags & RS_HIPRI) && !hipri)
            return 0;
        part_copy(&pk->ctlbuf, r->hasctl, r->ctl, r->ctllen);
        part_copy(&pk->databuf, r->hasdata, r->data, r->datalen);
        pk->flags = hipri ? RS_HIPRI : 0;
        return 1;
    }
    ShMsgHdr front;
    if (msg_peek_hdr(fd, &front, true) <= 0)  // also skips flush markers
        return 0;
    size_t room = sizeof(ShMsgHdr) + SH_MAXMSG;
    thread_local char *b;
    if (b == nullptr)
        b = static_cast<char *>(malloc(room));
    if (b == nullptr) {
        errno = ENOMEM;
        return -1;
    }
    struct iovec iov = {b, room};
    struct msghdr mh = {};
    mh.msg_iov = &iov;
    mh.msg_iovlen = 1;
    ssize_t n = recvmsg(fd, &mh, MSG_PEEK | MSG_DONTWAIT);
    if (n < static_cast<ssize_t>(sizeof(ShMsgHdr)))
        return 0;
    ShMsgHdr h;
    memcpy(&h, b, sizeof h);
    if (h.type == SH_M_PASSFP || h.type == SH_M_ERROR)
        return 0;
    bool hipri = h.type == SH_M_PCPROTO;
    if ((pk->flags & RS_HIPRI) && !hipri)
        return 0;
    const char *ctl = b + sizeof h;
    const char *data = ctl + (h.ctllen > 0 ? h.ctllen : 0);
    part_copy(&pk->ctlbuf, h.ctllen >= 0, ctl, h.ctllen);
    part_copy(&pk->databuf, h.datalen >= 0, data, h.datalen);
    pk->flags = hipri ? RS_HIPRI : 0;
    return 1;
}

int name_arg(const void *arg, size_t &len)
{
    if (arg == nullptr) {
        errno = EFAULT;
        return -1;
    }
    len = strnlen(static_cast<const char *>(arg), FMNAMESZ + 1);
    if (len == 0 || len > FMNAMESZ) {
        errno = EINVAL;
        return -1;
    }
    len++;
    return 0;
}

} // namespace

int str_ioctl(int fd, FdInfo *fi, unsigned long lcmd, void *arg)
{
    uint32_t cmd = static_cast<uint32_t>(lcmd);  // an int code may arrive sign-extended
    int iarg = static_cast<int>(reinterpret_cast<intptr_t>(arg));
    size_t len;
    switch (cmd) {
    case I_RECVFD:
        return msg_recvfd(fd, fi, static_cast<struct strrecvfd *>(arg));
    case I_SRDOPT: {
        int mode = iarg & RMODEMASK, prot = iarg & RPROTMASK;
        if ((iarg & ~(RMODEMASK | RPROTMASK)) || mode == RMODEMASK ||
            (prot && prot != RPROTDAT && prot != RPROTDIS && prot != RPROTNORM)) {
            errno = EINVAL;
            return -1;
        }
        // The stream head keeps the mode (other holders see it); we keep a
        // copy for read().
        int want = mode | (prot ? prot : (fi->rdopt & RPROTMASK));
        if (call(fd, I_SRDOPT, want, 0, nullptr, 0, -1, nullptr, 0, nullptr) < 0)
            return -1;
        fi->rdopt = want;
        return 0;
    }
    case I_GRDOPT: {
        if (arg == nullptr) {
            errno = EFAULT;
            return -1;
        }
        int r = call(fd, I_GRDOPT, 0, 0, nullptr, 0, -1, nullptr, 0, nullptr);
        if (r >= 0)
            fi->rdopt = r;  // a driver may have changed it (M_SETOPTS)
        *static_cast<int *>(arg) = fi->rdopt | ((fi->rdopt & RPROTMASK) ? 0 : RPROTNORM);
        return 0;
    }
    case I_NREAD:
    case FIONREAD: {
        if (arg == nullptr) {
            errno = EFAULT;
            return -1;
        }
        int bytes = 0;
        int count = msg_nread(fd, fi, &bytes);
        *static_cast<int *>(arg) = bytes;
        return cmd == I_NREAD ? count : 0;
    }
    case I_PEEK:
        return do_peek(fd, fi, static_cast<struct strpeek *>(arg));
    case I_SENDFD:
        return call(fd, I_SENDFD, 0, 0, nullptr, 0, iarg, nullptr, 0, nullptr);
    case I_LINK:
    case I_PLINK: {
        if (still_linked(fd, fi)) {
            errno = EINVAL;
            return -1;
        }
        int id = call(fd, static_cast<int>(cmd), 0, 0, nullptr, 0, iarg, nullptr, 0, nullptr);
        if (id >= 0)
            if (FdInfo *lo = stream_info(iarg)) {
                lo->linked = true;
                lo->muxid = id;
            }
        return id;
    }
    case I_UNLINK:
    case I_PUNLINK: {
        int r = call(fd, static_cast<int>(cmd), iarg, 0, nullptr, 0, -1, nullptr, 0, nullptr);
        if (r >= 0)
            forget_muxid(iarg);
        return r;
    }
    case I_PUSH:
    case I_FIND:
        if (name_arg(arg, len) < 0)
            return -1;
        return call(fd, static_cast<int>(cmd), 0, 0, arg, len, -1, nullptr, 0, nullptr);
    case I_POP:
    case I_CANPUT:
        return call(fd, static_cast<int>(cmd), iarg, 0, nullptr, 0, -1, nullptr, 0, nullptr);
    case I_LOOK: {
        if (arg == nullptr) {
            errno = EFAULT;
            return -1;
        }
        char name[FMNAMESZ + 1] = {};
        int r = call(fd, I_LOOK, 0, 0, nullptr, 0, -1, name, sizeof name - 1, nullptr);
        if (r >= 0)
            memcpy(arg, name, sizeof name);
        return r;
    }
    case I_FLUSH:
        if (iarg & ~FLUSHRW || !(iarg & FLUSHRW)) {
            errno = EINVAL;
            return -1;
        }
        if (call(fd, I_FLUSH, iarg, 0, nullptr, 0, -1, nullptr, 0, nullptr) < 0)
            return -1;
        if (iarg & FLUSHR)
            msg_flush_local(fd, fi);
        return 0;
    case I_STR: {
        struct strioctl *s = static_cast<struct strioctl *>(arg);
        if (s == nullptr) {
            errno = EFAULT;
            return -1;
        }
        if (s->ic_len < 0 || s->ic_len > SH_MAXMSG || s->ic_timout < -1) {
            errno = EINVAL;
            return -1;
        }
        // The answer may be longer than what went in (SVR4 copies what
        // the driver sent into ic_dp): take it whole, copy it out.
        char *out = s->ic_dp ? big_buffer() : nullptr;
        size_t got = 0;
        int r = call(fd, I_STR, s->ic_cmd, s->ic_timout, s->ic_dp, static_cast<size_t>(s->ic_len), -1,
                     out, out ? SH_MAXMSG : 0, &got);
        if (r < 0)
            return -1;
        if (out && got)
            memcpy(s->ic_dp, out, got);
        s->ic_len = static_cast<int>(got);
        return r;
    }
    case I_SETSIG:
    case I_GETSIG:
    case I_FDINSERT:
    case I_LIST:
    case I_SWROPT:
    case I_GWROPT:
        errno = EINVAL;  // not offered: the layer raises no signals
        return -1;
    default:
        break;
    }
    // Transparent: the driver decides.
    unsigned int size = 0;
    int dir = 0;
    if (!ioc_shape(cmd, size, dir))
        size = 0;
    if (size > SH_MAXMSG) {
        errno = EINVAL;
        return -1;
    }
    if (size > 0 && arg == nullptr) {
        errno = EFAULT;
        return -1;
    }
    char *in = nullptr;
    if (size > 0) {
        in = static_cast<char *>(calloc(1, size));
        if (in == nullptr) {
            errno = ENOMEM;
            return -1;
        }
        if (dir & STR_IOC_IN)
            memcpy(in, arg, size);
    }
    size_t got = 0;
    int r = call(fd, static_cast<int>(cmd), size ? 0 : iarg, 0, in, size, -1,
                 (dir & STR_IOC_OUT) ? in : nullptr, (dir & STR_IOC_OUT) ? size : 0, &got);
    if (r >= 0 && (dir & STR_IOC_OUT) && got)
        memcpy(arg, in, got);
    free(in);
    return r;
}

} // namespace ls

extern "C" int str_register_ioctl(unsigned int cmd, unsigned int size, int dir)
{
    using namespace ls;
    std::lock_guard<std::mutex> g(g_shape_lock);
    for (int i = 0; i < g_nshapes; i++)
        if (g_shapes[i].cmd == cmd) {
            g_shapes[i].size = size;
            g_shapes[i].dir = dir;
            return 0;
        }
    if (g_nshapes >= static_cast<int>(sizeof g_shapes / sizeof g_shapes[0])) {
        errno = ENOSPC;
        return -1;
    }
    g_shapes[g_nshapes++] = IocShape{cmd, size, dir};
    return 0;
}
