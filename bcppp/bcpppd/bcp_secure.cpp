// Security-card token rounds: lcp's PAP token mode on a link, each token
// request handed to secured on a connection of its own, and the reply FIFO
// on which the operator tool returns the token for a link.
//
// Anyone can open the FIFOs, so the credentials that come with each passed
// descriptor decide whether a reply is read at all, and the request FIFO
// must be a FIFO owned by a trusted user before a challenge goes to it.
// The token itself is never logged, only the Peer-ID that goes with it.
#include "bcp_seccard.h"

#include <fcntl.h>
#include <poll.h>
#include <stropts.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "bcp_log.h"
#include "bcp_loop.h"
#include "uts/common/sys/l4_fifo.h"
#include "uts/common/sys/log_rate.h"
#include "uts/common/sys/ppp_lcp.h"
#include "uts/common/sys/sec_token.h"

namespace {

int sys_open(const char *path, int flags) { return open(path, flags); }
int sys_close(int fd) { return close(fd); }
int sys_ioctl(int fd, unsigned long req, void *arg) { return ioctl(fd, req, arg); }
int sys_getmsg(int fd, strbuf *c, strbuf *d, int *flags) { return getmsg(fd, c, d, flags); }
int sys_putmsg(int fd, const strbuf *c, const strbuf *d, int flags) { return putmsg(fd, c, d, flags); }
int sys_lstat(const char *path, struct stat *st) { return lstat(path, st); }
int sys_fstat(int fd, struct stat *st) { return fstat(fd, st); }

bool peer_allowed(uid_t uid, gid_t gid) { return l4_peer_allowed(uid, gid, getuid(), l4_peer_group()); }

int istr(int fd, int cmd, void *data, int len, int timeout_s)
{
    strioctl io{};
    io.ic_cmd = cmd;
    io.ic_timout = timeout_s;
    io.ic_len = len;
    io.ic_dp = static_cast<char *>(data);
    return bcp_sec_sys.ioctl(fd, I_STR, &io);
}

}  // namespace

bcp_sec_sys_ops bcp_sec_sys = {sys_open, sys_close, sys_ioctl, sys_getmsg, sys_putmsg, sys_lstat, sys_fstat};

void bcp_sec_sys_reset()
{
    bcp_sec_sys = {sys_open, sys_close, sys_ioctl, sys_getmsg, sys_putmsg, sys_lstat, sys_fstat};
}

void do_sec_card_ioctl(bcp_path_t *p, int link)
{
    if (istr(p->s[link], SET_SEC_CARD, nullptr, 0, 0) < 0)
        fail("do_sec_card_ioctl: ioctl failed\n");
    log(5, "do_sec_card_ioctl ioctl passed\n");
}

// ---- the reply FIFO ----

void delete_sec_fifo() { unlink(SEC_FIFO_FROM_SECD); }

void create_sec_fifo()
{
    int fd[2];
    if (pipe(fd) < 0)
        fail("create_fifo: pipe failed\n");
    if (ioctl(fd[1], I_PUSH, "connld") < 0)
        fail("create_fifo: couldn't push connld\n");
    // Made afresh and renamed over whatever is at the path now (a link
    // included, never followed), so that no one can take the path first.
    int f = l4_fifo_make_file(SEC_FIFO_FROM_SECD, 0666);
    if (f < 0)
        fail("create_fifo: creat failed\n");
    if (close(f) < 0)
        fail("create_fifo: close failed\n");
    if (atexit(delete_sec_fifo) != 0)
        fail("create_fifo: atexit failed\n");
    if (fattach(fd[1], SEC_FIFO_FROM_SECD) < 0)
        fail("create_fifo: fattach failed\n");
    add_to_fds(fd[0], POLLIN, accept_sec_fifo_connection, 0);
    log(5, "create_sec_fifo\n");
}

// Anyone may open the FIFO: a refusal's lines are written at a bounded rate.
log_rate bcp_sec_refusals;

int accept_sec_fifo_connection(int index, uint32_t)
{
    strrecvfd r;
    memset(&r, 0, sizeof r);
    if (bcp_sec_sys.ioctl(fds[index].fd, I_RECVFD, &r) < 0) {
        log(2, "accept_sec_fifo_connection index %d\n", index);
        fail("accept_sec_fifo_connection: ioctl failed\n");
    }
    if (!peer_allowed(r.uid, r.gid)) {
        if (log_rate_pass(&bcp_sec_refusals, static_cast<log_rate_logger>(log), 0, "accept_sec_fifo_connection",
                          "refused connections")) {
            log(2, "accept_sec_fifo_connection index %d\n", index);
            log(0, "WARNING:accept_sec_fifo_connection: connection from uid %d gid %d refused\n", int(r.uid),
                int(r.gid));
        }
        bcp_sec_sys.close(r.fd);
        return 0;
    }
    log(2, "accept_sec_fifo_connection index %d\n", index);
    // A reply is read when poll says so; a writer never holds the daemon.
    int fl = fcntl(r.fd, F_GETFL);
    if (fl >= 0)
        fcntl(r.fd, F_SETFL, fl | O_NONBLOCK);
    add_to_fds(r.fd, POLLIN | POLLHUP, do_sec_token_ioctl, 0);
    return 0;
}

namespace {

bcp_path_t *current_path(uint32_t ref)
{
    for (bcp_path_t *p = bcp_path_first(); p != nullptr; p = bcp_path_next(p))
        if (bcp_path_ref(p) == ref)
            return p;
    return nullptr;
}

}  // namespace

int do_sec_token_ioctl(int index, uint32_t)
{
    int d = fds[index].fd;
    log(5, "do_sec_token_ioctl\n");
    if (fds[index].revents & POLLHUP) {
        bcp_sec_sys.close(d);
        delete_from_fds(d);
        log(0, "do_sec_token_ioctl: HANGUP detected\n");
        log(0, "secured has gone away ...\n");
        return 0;
    }
    uint8_t m[SEC_TOKEN_MSG_SIZE];
    memset(m, 0, sizeof m);
    strbuf data = {int(sizeof m), 0, reinterpret_cast<char *>(m)};
    int flags = 0;
    int got = bcp_sec_sys.getmsg(d, nullptr, &data, &flags);
    bcp_sec_sys.close(d);
    delete_from_fds(d);
    if (got < 0) {
        // Only a writer's garbage gets here (a passed descriptor instead of
        // data): that connection is dropped, the daemon goes on.
        log(0, "do_sec_token_ioctl: getmsg FAILED\n");
        return 0;
    }
    log(5, "do_sec_token_ioctl: getmsg passed\n");
    uint32_t ref = sec_get32(m + SEC_MSG_PATH_REF);
    uint32_t link = sec_get32(m + SEC_MSG_LINK);
    log(5, "do_sec_token_ioctl p %x linkid %d, getmsg passed\n", ref, int(link));
    bcp_path_t *p = current_path(ref);
    if (p == nullptr || link >= uint32_t(BCP_MAXLINKS)) {
        log(0, "do_sec_token_ioctl, invalid path %x\n", ref);
        return 0;
    }
    int s = p->s[link];
    if (s < 0 || istr(s, SET_LOCAL_PASSWD, m + SEC_MSG_BLOCK, int(sizeof(isdn_passwd_t)), 1) < 0) {
        log(0, "do_sec_token_ioctl: SET_LOCAL_PASSWD ioctl FAILED\n");
        return 0;
    }
    char id[SEC_STR_MAX + 1];
    size_t n = m[SEC_MSG_PEER_ID_LEN];
    memcpy(id, m + SEC_MSG_PEER_ID, n);
    id[n] = '\0';
    log(5, "set_local_passwd ioctl passed, id %s\n", id);
    if (istr(s, SET_SEC_TOKEN, nullptr, 0, 0) < 0) {
        log(0, "do_sec_token_ioctl: ioctl SET_SEC_TOKEN ioctl FAILED\n");
        return 0;
    }
    log(5, "set_token_ioctl ioctl passed\n");
    return 0;
}

// ---- token requests ----

int hangup(int index, uint32_t)
{
    int d = fds[index].fd;
    log(2, "sec_fifo %d connection HANGUP\n", d);
    delete_from_fds(d);
    bcp_sec_sys.close(d);
    return 0;
}

void ppp_need_token(uint8_t *msg)
{
    log(5, "ppp_need_token\n");
    log(2, "ppp_need_token: about to open fifo %s\n", SEC_FIFO_TO_SECD);
    // The path is checked before it is opened, so that a stranger's FIFO
    // never learns that a token round is under way.
    struct stat st;
    const bool there = bcp_sec_sys.lstat(SEC_FIFO_TO_SECD, &st) == 0;
    if (!there && errno == ENOENT) {
        log(0, "ERROR: ppp_need_token: can't open fifo\n");
        log(0, "ERROR: ppp_need_token: you may need to run secured\n");
        return;
    }
    if (!there || !S_ISFIFO(st.st_mode)) {
        log(0, "ERROR: ppp_need_token: %s does not exist or is not a fifo\n", SEC_FIFO_TO_SECD);
        return;
    }
    // The challenge goes only to a secured of a trusted user.
    if (!peer_allowed(st.st_uid, st.st_gid)) {
        log(0, "ERROR: ppp_need_token: %s is owned by uid %d gid %d, not sent\n", SEC_FIFO_TO_SECD,
            int(st.st_uid), int(st.st_gid));
        return;
    }
    int d = bcp_sec_sys.open(SEC_FIFO_TO_SECD, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (d < 0) {
        log(0, "ERROR: ppp_need_token: can't open fifo\n");
        log(0, "ERROR: ppp_need_token: you may need to run secured\n");
        return;
    }
    log(2, "ppp_need_token: opened fifo %s, %d\n", SEC_FIFO_TO_SECD, d);
    // What was opened is a stream, and the path is still the FIFO checked.
    struct stat fst, again;
    if (bcp_sec_sys.fstat(d, &fst) < 0 || !(S_ISFIFO(fst.st_mode) || S_ISSOCK(fst.st_mode)) ||
        bcp_sec_sys.lstat(SEC_FIFO_TO_SECD, &again) < 0 || again.st_dev != st.st_dev ||
        again.st_ino != st.st_ino || again.st_uid != st.st_uid) {
        log(0, "ERROR: ppp_need_token: %s does not exist or is not a fifo\n", SEC_FIFO_TO_SECD);
        bcp_sec_sys.close(d);
        return;
    }
    sec_put32(msg + SEC_MSG_TYPE, PPP_NEED_TOKEN);
    log(5, "ppp_need_token: buf-len %d\n", int(SEC_TOKEN_MSG_SIZE));
    log(5, "ppp_need_token PATH_P %x LINKID %d\n", sec_get32(msg + SEC_MSG_PATH_REF),
        int(sec_get32(msg + SEC_MSG_LINK)));
    strbuf data = {int(SEC_TOKEN_MSG_SIZE), int(SEC_TOKEN_MSG_SIZE), reinterpret_cast<char *>(msg)};
    if (bcp_sec_sys.putmsg(d, nullptr, &data, 0) < 0) {
        log(0, "ppp_need_token: send on fifo failed, Is secured running?\n");
        bcp_sec_sys.close(d);
        return;
    }
    add_to_fds(d, POLLHUP, hangup, 0);
    log(5, "ppp_need_token: putmsg passed\n");
}
