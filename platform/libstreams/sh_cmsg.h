// Descriptors in SCM_RIGHTS, for both libstreams and streamhost.
#ifndef SH_CMSG_H
#define SH_CMSG_H

#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

// Room for up to 8 descriptors and a set of credentials.
union ShCmsgBuf {
    char buf[CMSG_SPACE(8 * sizeof(int)) + CMSG_SPACE(sizeof(struct ucred))];
    struct cmsghdr align;
};

// Attaches n (1..8) descriptors to mh.
inline void sh_rights_put(struct msghdr *mh, ShCmsgBuf *b, const int *fds, int n)
{
    mh->msg_control = b->buf;
    mh->msg_controllen = CMSG_SPACE(n * sizeof(int));
    struct cmsghdr *c = CMSG_FIRSTHDR(mh);
    c->cmsg_level = SOL_SOCKET;
    c->cmsg_type = SCM_RIGHTS;
    c->cmsg_len = CMSG_LEN(n * sizeof(int));
    memcpy(CMSG_DATA(c), fds, n * sizeof(int));
}

// Attaches the caller's credentials (after any descriptors put on mh with
// sh_rights_put): the kernel checks them, so the receiver may trust them.
inline void sh_creds_put(struct msghdr *mh, ShCmsgBuf *b, const struct ucred &cr)
{
    if (mh->msg_controllen == 0)
        mh->msg_control = b->buf;
    size_t at = mh->msg_controllen;
    mh->msg_controllen = at + CMSG_SPACE(sizeof cr);
    struct cmsghdr *c = reinterpret_cast<struct cmsghdr *>(b->buf + at);
    c->cmsg_level = SOL_SOCKET;
    c->cmsg_type = SCM_CREDENTIALS;
    c->cmsg_len = CMSG_LEN(sizeof cr);
    memcpy(CMSG_DATA(c), &cr, sizeof cr);
}

// Collects the descriptors that came with mh into fds (at most max; the
// others are closed).  Returns how many were kept.
inline int sh_rights_take(struct msghdr *mh, int *fds, int max)
{
    int kept = 0;
    if (mh->msg_controllen == 0)
        return 0;
    for (struct cmsghdr *c = CMSG_FIRSTHDR(mh); c; c = CMSG_NXTHDR(mh, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS)
            continue;
        int k = static_cast<int>((c->cmsg_len - CMSG_LEN(0)) / sizeof(int));
        for (int i = 0; i < k; i++) {
            int f;
            memcpy(&f, CMSG_DATA(c) + i * sizeof(int), sizeof f);
            if (kept < max)
                fds[kept++] = f;
            else
                close(f);
        }
    }
    return kept;
}

#endif
