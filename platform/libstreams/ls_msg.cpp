// getmsg/putmsg/read/write on stream descriptors.  Each record on the
// socket is one message; we look at the front one with MSG_PEEK so that a
// message we must not take (a passed descriptor, a control part the caller
// has no buffer for) stays queued where poll and other holders see it.
// Only the rest of a partly delivered message is kept here (Rem).
#include <errno.h>
#include <linux/sockios.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "ls_internal.h"
#include "sh_cmsg.h"

namespace ls {

namespace {

thread_local char *t_buf;
thread_local size_t t_cap;

char *scratch(size_t n)
{
    if (n > t_cap) {
        char *p = static_cast<char *>(realloc(t_buf, n));
        if (p == nullptr)
            return nullptr;
        t_buf = p;
        t_cap = n;
    }
    return t_buf;
}

// One recvmsg into one buffer; cm, when given, takes descriptors (a peek
// must not give it: a peek with control room installs them).
ssize_t recv1(int fd, void *buf, size_t len, ShCmsgBuf *cm, int flags, struct msghdr &mh)
{
    static thread_local struct iovec iov;
    iov = {buf, len};
    memset(&mh, 0, sizeof mh);
    mh.msg_iov = &iov;
    mh.msg_iovlen = 1;
    if (cm) {
        mh.msg_control = cm->buf;
        mh.msg_controllen = sizeof cm->buf;
    }
    // A reset (the host closed its end with our writes unread) is reported
    // once, ahead of what is still queued for us: it says nothing the next
    // read would not, so read again.
    ssize_t n;
    for (int tries = 0; (n = recvmsg(fd, &mh, flags)) < 0 && errno == ECONNRESET && tries < 2; ++tries) {
    }
    return n;
}

void close_rights(struct msghdr &mh) { sh_rights_take(&mh, nullptr, 0); }

bool gone_errno(int e)
{
    return e == EPIPE || e == ECONNRESET || e == ENOTCONN || e == ECONNREFUSED;
}

// A whole message, either the local remainder or one taken off the socket
// (then its parts point into the scratch buffer).
struct Msg {
    uint8_t type, band;
    bool hasctl, hasdata;
    const char *ctl;
    int ctllen;
    const char *data;
    int datalen;
    Rem *rem;    // non-null: the message is kept here
    bool taken;  // already off the socket (in the scratch buffer)
};

// Takes the front record off the socket into the scratch buffer.
// len is the size a peek reported.  Returns 1, 0 at end of file, -1.
int take_record(int fd, size_t len, Msg &m)
{
    char *b = scratch(len < sizeof(ShMsgHdr) ? sizeof(ShMsgHdr) : len);
    if (b == nullptr) {
        errno = ENOMEM;
        return -1;
    }
    ShCmsgBuf cm;
    struct msghdr mh;
    ssize_t n = recv1(fd, b, len, &cm, MSG_DONTWAIT | MSG_CMSG_CLOEXEC, mh);
    if (n <= 0)
        return static_cast<int>(n);
    close_rights(mh);  // only a racing reader could make us take one
    ShMsgHdr h;
    memcpy(&h, b, sizeof h);
    size_t want = sizeof h + (h.ctllen > 0 ? h.ctllen : 0) + (h.datalen > 0 ? h.datalen : 0);
    if (static_cast<size_t>(n) < sizeof h || want != static_cast<size_t>(n) ||
        (mh.msg_flags & MSG_TRUNC)) {
        errno = EPROTO;
        return -1;
    }
    m.type = h.type;
    m.band = h.band;
    m.hasctl = h.ctllen >= 0;
    m.hasdata = h.datalen >= 0;
    m.ctl = b + sizeof h;
    m.ctllen = h.ctllen > 0 ? h.ctllen : 0;
    m.data = m.ctl + m.ctllen;
    m.datalen = h.datalen > 0 ? h.datalen : 0;
    m.rem = nullptr;
    m.taken = true;
    return 1;
}

void from_rem(Rem *r, Msg &m)
{
    m.type = r->type;
    m.band = r->band;
    m.hasctl = r->hasctl;
    m.hasdata = r->hasdata;
    m.ctl = r->ctl;
    m.ctllen = r->ctllen;
    m.data = r->data;
    m.datalen = r->datalen;
    m.rem = r;
    m.taken = false;
}

char *dup_bytes(const char *p, int n)
{
    char *q = static_cast<char *>(malloc(n > 0 ? n : 1));
    if (q && n > 0)
        memcpy(q, p, n);
    return q;
}

// Keeps what is left of m after the first ctake control bytes and dtake
// data bytes were delivered (keepctl/keepdata: that part has a rest), at
// the front of what is kept here, or at the back (a message stepped over).
void keep_rest(FdInfo *fi, const Msg &m, bool keepctl, int ctake, bool keepdata, int dtake,
               bool back = false)
{
    if (!keepctl && !keepdata) {
        if (m.rem)
            rem_remove(m.rem);
        return;
    }
    char *c = keepctl ? dup_bytes(m.ctl + ctake, m.ctllen - ctake) : nullptr;
    char *d = keepdata ? dup_bytes(m.data + dtake, m.datalen - dtake) : nullptr;
    uint8_t type = keepctl ? m.type : (m.type == SH_M_PCPROTO ? SH_M_PCPROTO : SH_M_DATA);
    uint8_t band = m.band;
    Rem *r = m.rem;
    if (r)
        rem_free_parts(r);  // m's parts were copied above
    else
        r = rem_add(fi->ino, !back);
    if (r == nullptr) {
        free(c);
        free(d);
        return;
    }
    r->type = type;
    r->band = band;
    r->hasctl = keepctl;
    r->ctl = c;
    r->ctllen = keepctl ? m.ctllen - ctake : 0;
    r->hasdata = keepdata;
    r->data = d;
    r->datalen = keepdata ? m.datalen - dtake : 0;
}

// The errno a stream error record carries, read without taking it.
int error_of_front(int fd)
{
    struct {
        ShMsgHdr h;
        int32_t err;
    } rec;
    struct msghdr mh;
    ssize_t n = recv1(fd, &rec, sizeof rec, nullptr, MSG_PEEK | MSG_DONTWAIT, mh);
    if (n == static_cast<ssize_t>(sizeof rec) && rec.h.type == SH_M_ERROR && rec.err > 0)
        return rec.err;
    return 0;
}

// Looks at the front message.  Returns 1 (h filled, len = record size),
// 0 at end of file, -1 with errno.  nonblock forces a non-waiting look.
int front(int fd, FdInfo *fi, Msg &m, size_t &len, bool nonblock)
{
    if (Rem *r = rem_find(fi->ino)) {
        from_rem(r, m);
        len = 0;
        return 1;
    }
    ShMsgHdr h;
    int n = msg_peek_hdr(fd, &h, nonblock);
    if (n <= 0)
        return n;
    if (h.type == SH_M_ERROR) {
        int e = error_of_front(fd);
        errno = e ? e : EIO;
        return -1;
    }
    m.type = h.type;
    m.band = h.band;
    m.hasctl = h.ctllen >= 0;
    m.hasdata = h.datalen >= 0;
    m.ctllen = h.ctllen > 0 ? h.ctllen : 0;
    m.datalen = h.datalen > 0 ? h.datalen : 0;
    m.ctl = m.data = nullptr;
    m.rem = nullptr;
    m.taken = false;
    len = static_cast<size_t>(n);
    return 1;
}

// Makes m's parts readable (takes the record off the socket if it is not
// the remainder).  Returns 1, or 0/-1 like take_record.
int materialise(int fd, Msg &m, size_t len)
{
    if (m.rem || m.taken)
        return 1;
    return take_record(fd, len, m);
}

// getmsg for a high-priority message, or one of a band or higher, that is
// not at the front: found among the kept messages, or by taking messages
// off the socket (kept here, in order) until one comes.  Returns 1 with m,
// 0 at end of file, -1 with errno.
template <typename W>
int step_over(int fd, FdInfo *fi, Msg &m, size_t &len, W wanted)
{
    for (Rem *r = rem_find(fi->ino); r; r = rem_next(r)) {
        from_rem(r, m);
        if (wanted(m))
            return 1;
    }
    for (;;) {
        ShMsgHdr h;
        int n = msg_peek_hdr(fd, &h, false);
        if (n <= 0)
            return n;
        if (h.type == SH_M_PASSFP || h.type == SH_M_ERROR) {
            // A descriptor cannot wait here; an error ends the search.
            errno = h.type == SH_M_ERROR && error_of_front(fd) ? error_of_front(fd) : EBADMSG;
            return -1;
        }
        n = take_record(fd, static_cast<size_t>(n), m);
        if (n <= 0)
            return n;
        len = 0;
        if (wanted(m))
            return 1;
        keep_rest(fi, m, m.hasctl, 0, m.hasdata, 0, true);
    }
}

// A stream head queues a high-priority message ahead of the ordinary ones,
// so a plain getmsg takes it first; ours may have reached the socket
// behind them.  When more than the front message is queued, the ordinary
// ones are taken off (no waiting) and kept here, in order, until a
// high-priority one comes.  At most about a socketful is kept, so that a
// reader far behind still holds its writer back.  Returns 1 with m
// replaced by the high-priority message or by the kept front, 0 with m
// untouched.
constexpr int k_look_ahead = 128;

int hipri_behind(int fd, FdInfo *fi, Msg &m, size_t &len)
{
    int kept = 0;
    for (Rem *r = rem_find(fi->ino); r; r = rem_next(r), ++kept)
        if (r->type == SH_M_PCPROTO) {
            from_rem(r, m);
            len = 0;
            return 1;
        }
    int inq = 0;
    if (real().ioctl(fd, SIOCINQ, &inq) < 0 || inq <= static_cast<int>(m.rem ? 0 : len))
        return 0;
    bool moved = false;
    for (; kept < k_look_ahead; ++kept) {
        ShMsgHdr h;
        int k = msg_peek_hdr(fd, &h, true);
        if (k <= 0 || h.type == SH_M_PASSFP || h.type == SH_M_ERROR)
            break;  // a descriptor or an error stays where it is
        Msg x;
        if (take_record(fd, static_cast<size_t>(k), x) <= 0)
            break;
        if (x.type == SH_M_PCPROTO) {
            m = x;
            len = 0;
            return 1;
        }
        keep_rest(fi, x, x.hasctl, 0, x.hasdata, 0, true);
        moved = true;
    }
    if (!moved || m.rem)
        return 0;
    // The front message itself went to the kept ones.
    Rem *r = rem_find(fi->ino);
    if (r == nullptr)
        return 0;
    from_rem(r, m);
    len = 0;
    return 1;
}

int send_record(int fd, FdInfo *fi, uint8_t type, uint8_t band, const void *ctl, int ctllen,
                const void *data, int datalen)
{
    ShMsgHdr h = {type, band, 0, ctllen, datalen};
    struct iovec iov[3] = {{&h, sizeof h},
                           {const_cast<void *>(ctl), static_cast<size_t>(ctllen > 0 ? ctllen : 0)},
                           {const_cast<void *>(data), static_cast<size_t>(datalen > 0 ? datalen : 0)}};
    struct msghdr mh;
    memset(&mh, 0, sizeof mh);
    mh.msg_iov = iov;
    mh.msg_iovlen = 3;
    ssize_t n = sendmsg(fd, &mh, MSG_NOSIGNAL);
    if (n >= 0)
        return 0;
    int e = errno;
    if (gone_errno(e))
        e = msg_gone_errno(fd, fi);
    else if (e == EMSGSIZE || e == ENOBUFS)
        e = ERANGE;
    errno = e;
    return -1;
}

} // namespace

int part_copy(struct strbuf *b, bool has, const char *src, int len)
{
    if (b == nullptr)
        return 0;
    if (!has || b->maxlen < 0) {
        b->len = -1;
        return 0;
    }
    int take = len < b->maxlen ? len : b->maxlen;
    if (take > 0)
        memcpy(b->buf, src, take);
    b->len = take;
    return take;
}

int msg_peek_hdr(int fd, ShMsgHdr *h, bool nonblock)
{
    struct msghdr mh;
    ssize_t n;
    for (;;) {
        n = recv1(fd, h, sizeof *h, nullptr, MSG_PEEK | MSG_TRUNC | (nonblock ? MSG_DONTWAIT : 0), mh);
        if (n < static_cast<ssize_t>(sizeof *h) || h->type != SH_M_FLUSH)
            break;
        // A flush marker nobody waits for any more: skip it.
        ShCmsgBuf cm;
        recv1(fd, h, sizeof *h, &cm, MSG_DONTWAIT | MSG_CMSG_CLOEXEC, mh);
        close_rights(mh);
    }
    if (n < 0)
        return -1;
    if (n == 0)
        return 0;
    if (static_cast<size_t>(n) < sizeof *h) {
        errno = EPROTO;
        return -1;
    }
    return static_cast<int>(n);
}

int msg_gone_errno(int fd, FdInfo *fi)
{
    int e = error_of_front(fd);
    if (e)
        return e;
    // A write error leaves the stream readable: the host tells its errno.
    ShReq r = {};
    r.op = SH_OP_STATUS;
    Reply rep;
    int keep = errno;
    if (host_call(r, nullptr, &fd, 1, nullptr, 0, rep) == 0 && rep.rep.rval > 0)
        return rep.rep.rval;
    errno = keep;
    return fi->pipe ? EPIPE : ENXIO;
}

int msg_get(int fd, FdInfo *fi, struct strbuf *ctl, struct strbuf *data, int *bandp,
            int *flagsp, bool pflavour)
{
    if (flagsp == nullptr || (pflavour && bandp == nullptr)) {
        errno = EINVAL;
        return -1;
    }
    bool hipri_only;
    int band_min = 0;
    if (pflavour) {
        if (*flagsp == MSG_HIPRI)
            hipri_only = true;
        else if (*flagsp == MSG_ANY)
            hipri_only = false;
        else if (*flagsp == MSG_BAND && *bandp >= 0 && *bandp <= 255) {
            hipri_only = false;
            band_min = *bandp;
        } else {
            errno = EINVAL;
            return -1;
        }
    } else {
        if (*flagsp != 0 && *flagsp != RS_HIPRI) {
            errno = EINVAL;
            return -1;
        }
        hipri_only = *flagsp == RS_HIPRI;
    }
    if (still_linked(fd, fi)) {
        errno = EINVAL;
        return -1;
    }

    Msg m;
    size_t len;
    int n = front(fd, fi, m, len, false);
    if (n < 0)
        return -1;
    if (n == 0) {  // hung up and nothing left
        if (ctl)
            ctl->len = 0;
        if (data)
            data->len = 0;
        *flagsp = 0;
        if (pflavour)
            *bandp = 0;
        return 0;
    }
    if (m.type == SH_M_PASSFP) {
        errno = EBADMSG;
        return -1;
    }
    auto wanted = [&](const Msg &x) {
        bool hp = x.type == SH_M_PCPROTO;
        return hipri_only ? hp : (hp || x.band >= band_min);
    };
    if (!wanted(m)) {
        n = step_over(fd, fi, m, len, wanted);
        if (n < 0)
            return -1;
        if (n == 0) {
            if (ctl)
                ctl->len = 0;
            if (data)
                data->len = 0;
            *flagsp = 0;
            return 0;
        }
    } else if (m.type != SH_M_PCPROTO) {
        hipri_behind(fd, fi, m, len);
    }
    bool hipri = m.type == SH_M_PCPROTO;

    bool wantctl = ctl && ctl->maxlen >= 0;
    bool wantdata = data && data->maxlen >= 0;
    if (!(m.hasctl && wantctl) && !(m.hasdata && wantdata) && (m.hasctl || m.hasdata)) {
        // Nothing can be delivered: the message stays queued untouched.
        if (ctl)
            ctl->len = -1;
        if (data)
            data->len = -1;
        return (m.hasctl ? MORECTL : 0) | (m.hasdata ? MOREDATA : 0);
    }
    if (materialise(fd, m, len) <= 0) {
        if (errno == 0 || errno == EAGAIN)
            errno = EAGAIN;
        return -1;
    }
    // Decide on what actually came off the socket.
    int ctake = (m.hasctl && wantctl) ? (m.ctllen < ctl->maxlen ? m.ctllen : ctl->maxlen) : 0;
    int dtake = (m.hasdata && wantdata) ? (m.datalen < data->maxlen ? m.datalen : data->maxlen) : 0;
    bool ctlrest = m.hasctl && (!wantctl || m.ctllen > ctake);
    bool datarest = m.hasdata && (!wantdata || m.datalen > dtake);
    part_copy(ctl, m.hasctl, m.ctl, m.ctllen);
    part_copy(data, m.hasdata, m.data, m.datalen);
    if (pflavour) {
        *flagsp = hipri ? MSG_HIPRI : MSG_BAND;
        *bandp = hipri ? 0 : m.band;
    } else
        *flagsp = hipri ? RS_HIPRI : 0;
    keep_rest(fi, m, ctlrest, ctake, datarest, dtake);
    return (ctlrest ? MORECTL : 0) | (datarest ? MOREDATA : 0);
}

int msg_put(int fd, FdInfo *fi, const struct strbuf *ctl, const struct strbuf *data, int band,
            int flags, bool pflavour)
{
    bool hasctl = ctl && ctl->len >= 0;
    bool hasdata = data && data->len >= 0;
    bool hipri;
    if (pflavour) {
        if (flags == MSG_HIPRI && band == 0)
            hipri = true;
        else if (flags == MSG_BAND && band >= 0 && band <= 255)
            hipri = false;
        else {
            errno = EINVAL;
            return -1;
        }
    } else {
        if (flags != 0 && flags != RS_HIPRI) {
            errno = EINVAL;
            return -1;
        }
        hipri = flags == RS_HIPRI;
        band = 0;
    }
    if (hipri && !hasctl) {
        errno = EINVAL;
        return -1;
    }
    if (still_linked(fd, fi)) {
        errno = EINVAL;
        return -1;
    }
    if (!hasctl && !hasdata)
        return 0;
    long total = (hasctl ? ctl->len : 0) + static_cast<long>(hasdata ? data->len : 0);
    if (total > SH_MAXMSG) {
        errno = ERANGE;
        return -1;
    }
    uint8_t type = hipri ? SH_M_PCPROTO : (hasctl ? SH_M_PROTO : SH_M_DATA);
    return send_record(fd, fi, type, static_cast<uint8_t>(band), hasctl ? ctl->buf : nullptr,
                       hasctl ? ctl->len : -1, hasdata ? data->buf : nullptr,
                       hasdata ? data->len : -1);
}

ssize_t msg_read(int fd, FdInfo *fi, void *buf, size_t count)
{
    if (still_linked(fd, fi)) {
        errno = EINVAL;
        return -1;
    }
    if (count == 0)
        return 0;
    int mode = fi->rdopt & RMODEMASK;
    int prot = fi->rdopt & RPROTMASK;
    if (prot == 0)
        prot = RPROTNORM;
    size_t total = 0;
    char *out = static_cast<char *>(buf);
    for (;;) {
        Msg m;
        size_t len;
        int n = front(fd, fi, m, len, total > 0);
        if (n < 0)
            return total > 0 ? static_cast<ssize_t>(total) : -1;
        if (n == 0)
            return static_cast<ssize_t>(total);
        if (m.type == SH_M_PASSFP || (m.hasctl && prot == RPROTNORM)) {
            if (total > 0)
                return static_cast<ssize_t>(total);
            errno = EBADMSG;
            return -1;
        }
        bool ctlasdata = m.hasctl && prot == RPROTDAT;
        size_t avail = (ctlasdata ? m.ctllen : 0) + static_cast<size_t>(m.datalen);
        if (avail == 0 && total > 0 && !(m.hasctl && prot == RPROTDIS))
            return static_cast<ssize_t>(total);  // a zero-length message ends this read
        if (materialise(fd, m, len) <= 0)
            return total > 0 ? static_cast<ssize_t>(total) : -1;
        avail = (ctlasdata ? m.ctllen : 0) + static_cast<size_t>(m.datalen);
        size_t room = count - total;
        int ctake = 0, dtake = 0;
        if (ctlasdata) {
            ctake = static_cast<int>(room < static_cast<size_t>(m.ctllen) ? room : m.ctllen);
            memcpy(out + total, m.ctl, ctake);
            total += ctake;
            room -= ctake;
        }
        dtake = static_cast<int>(room < static_cast<size_t>(m.datalen) ? room : m.datalen);
        memcpy(out + total, m.data, dtake);
        total += dtake;
        bool more = ctake + dtake < static_cast<int>(avail);
        if (more && mode != RMSGD)
            keep_rest(fi, m, ctlasdata && ctake < m.ctllen, ctake, dtake < m.datalen, dtake);
        else
            keep_rest(fi, m, false, 0, false, 0);
        if (m.hasctl && prot == RPROTDIS && avail == 0)
            continue;  // a control-only message is dropped and the read goes on
        if (mode != RNORM || total == count || avail == 0)
            return static_cast<ssize_t>(total);
    }
}

ssize_t msg_write(int fd, FdInfo *fi, const void *buf, size_t n)
{
    if (still_linked(fd, fi)) {
        errno = EINVAL;
        return -1;
    }
    if (n == 0)
        return 0;
    const char *p = static_cast<const char *>(buf);
    size_t done = 0;
    while (done < n) {
        size_t k = n - done > SH_MAXMSG ? SH_MAXMSG : n - done;
        if (send_record(fd, fi, SH_M_DATA, 0, nullptr, -1, p + done, static_cast<int>(k)) < 0)
            return done > 0 ? static_cast<ssize_t>(done) : -1;
        done += k;
    }
    return static_cast<ssize_t>(done);
}

int msg_recvfd(int fd, FdInfo *fi, struct strrecvfd *out)
{
    if (rem_find(fi->ino)) {
        errno = EBADMSG;
        return -1;
    }
    ShMsgHdr h;
    int n = msg_peek_hdr(fd, &h, false);
    if (n < 0)
        return -1;
    if (n == 0) {
        errno = fi->pipe ? EPIPE : ENXIO;
        return -1;
    }
    if (h.type == SH_M_ERROR) {
        int e = error_of_front(fd);
        errno = e ? e : EIO;
        return -1;
    }
    if (h.type != SH_M_PASSFP) {
        errno = EBADMSG;
        return -1;
    }
    struct {
        ShMsgHdr h;
        ShPassFp p;
    } rec;
    ShCmsgBuf cm;
    struct msghdr mh;
    ssize_t k = recv1(fd, &rec, sizeof rec, &cm, MSG_DONTWAIT, mh);
    if (k < 0)
        return -1;
    int got = -1;
    if (sh_rights_take(&mh, &got, 1) < 1)
        got = -1;
    if (k != static_cast<ssize_t>(sizeof rec) || rec.h.type != SH_M_PASSFP || got < 0) {
        if (got >= 0)
            real().close(got);
        errno = EBADMSG;
        return -1;
    }
    forget_fd(got);
    if (rec.p.flags & SH_F_STREAM)
        note_stream(got, (rec.p.flags & SH_F_PIPE) != 0);
    out->fd = got;
    out->uid = rec.p.uid;
    out->gid = rec.p.gid;
    memset(out->fill, 0, sizeof out->fill);
    return 0;
}

int msg_nread(int fd, FdInfo *fi, int *bytes)
{
    if (Rem *r = rem_find(fi->ino)) {
        *bytes = r->hasdata ? r->datalen : 0;
        return 1;
    }
    ShMsgHdr h;
    int n = msg_peek_hdr(fd, &h, true);
    if (n <= 0) {
        *bytes = 0;
        return 0;
    }
    *bytes = (h.type == SH_M_PASSFP || h.type == SH_M_ERROR || h.datalen < 0) ? 0 : h.datalen;
    return 1;
}

void msg_flush_local(int fd, FdInfo *fi)
{
    rem_drop(fi->ino);
    // Everything up to the host's marker was queued before the flush.
    int64_t waited = 0;
    while (waited < 5000) {
        struct pollfd p = {fd, POLLIN, 0};
        if (real().poll(&p, 1, 100) <= 0) {
            waited += 100;
            continue;
        }
        ShCmsgBuf cm;
        ShMsgHdr h;
        struct msghdr mh;
        ssize_t n = recv1(fd, &h, sizeof h, nullptr, MSG_PEEK | MSG_DONTWAIT, mh);
        if (n <= 0 || h.type == SH_M_ERROR)
            return;  // an error record stays: the stream is dead anyway
        if (recv1(fd, &h, sizeof h, &cm, MSG_DONTWAIT | MSG_CMSG_CLOEXEC, mh) <= 0)
            return;
        close_rights(mh);
        if (h.type == SH_M_FLUSH)
            return;
    }
}

} // namespace ls
