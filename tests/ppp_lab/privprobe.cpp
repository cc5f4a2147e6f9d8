// What a local program may do to the PPP half, tried in a lab site while
// the daemons carry a call.  One line per attempt ("ok ..." or "FAIL ..."),
// exit status 1 when any attempt did not end as expected.
//
//   privprobe root INDEX         as root: every attempt gets through
//   privprobe user UID GID INDEX as a user of the devices' group: the
//                                drivers refuse what is not its own
//   privprobe dropped UID GID INDEX the same in a root process that
//                                became that user (setresuid) after its
//                                first streams: refused from then on
//   privprobe stranger UID GID   as a user outside it: no device opens
//   privprobe listen UID GID PATH... as that user, a listener (a pipe with
//                                connld) attached at each PATH; says
//                                "attached" and stays until killed
//   privprobe flood UID GID N PATH... as that user, opens and closes each
//                                PATH N times (refused connections)
//   privprobe badreq UID GID N   as that user, N connections to the host
//                                that each send it a bad request
//   privprobe forge UID GID NAME N as that user, lcp on a pipe of its own
//                                named NAME and brought up, N made-up CHAP
//                                Success frames written both ways
//   privprobe garbage UID GID N  as that user, lcp on pipes of its own,
//                                brought up, fed N of each bad input lcp
//                                tells the console of (a frame with a bad
//                                FCS, an event of an unknown protocol, an
//                                unknown PAP code, an Identification, an
//                                empty Configure-Request, a Configure-Ack
//                                of other options, malformed messages from
//                                above); says "garbage N" once lcp has
//                                taken all of them
//   privprobe hog UID USERS PROCS PIPES  for each of USERS users from UID
//                                on, PROCS processes that each open up to
//                                PIPES pipes and say "held UID N ERRNO"
//                                (how many they got, why no more); then
//                                "filled", and they stay until killed
//
// INDEX is the daemon's link (lcp's table).  The user is also handed a
// /dev/pppctl stream opened by root, so that the commands themselves are
// tried, on the live interface ifppp0.  Root's commands address unit 7,
// which does not exist: they fail in the command, past the privilege
// check, and leave the call alone.
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <stropts.h>
#include <sys/prctl.h>
#include <sys/dlpi.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/libstreams/sh_wire.h"
#include "uts/common/sys/ifppp.h"
#include "uts/common/sys/ppp_lcp.h"

namespace {

using Bytes = std::vector<uint8_t>;

int fails = 0;

const char *name_of(int e)
{
    switch (e) {
    case 0: return "0";
    case EPERM: return "EPERM";
    case EACCES: return "EACCES";
    case ENODEV: return "ENODEV";
    case ENOENT: return "ENOENT";
    default: return strerrorname_np(e) ? strerrorname_np(e) : "?";
    }
}

void report(const std::string &what, int got, int want)
{
    if (got == want) {
        printf("ok %s %s\n", what.c_str(), name_of(got));
    } else {
        printf("FAIL %s got %s want %s\n", what.c_str(), name_of(got), name_of(want));
        fails++;
    }
}

void put16(Bytes &b, size_t at, uint32_t v)
{
    b[at] = uint8_t(v >> 8);
    b[at + 1] = uint8_t(v);
}
void put32(Bytes &b, size_t at, uint32_t v)
{
    put16(b, at, v >> 16);
    put16(b, at + 2, v);
}

int istr(int fd, int cmd, Bytes &b)
{
    strioctl io{};
    io.ic_cmd = cmd;
    io.ic_timout = 5;
    io.ic_len = int(b.size());
    io.ic_dp = b.empty() ? nullptr : reinterpret_cast<char *>(b.data());
    return ioctl(fd, I_STR, &io) < 0 ? errno : 0;
}

int open_err(const char *path, int *fd = nullptr)
{
    int d = open(path, O_RDWR);
    if (d < 0)
        return errno;
    if (fd)
        *fd = d;
    else
        close(d);
    return 0;
}

// pppctl's commands on interface type 1, unit: each a full block.
void pppctl_commands(int fd, uint32_t unit, int want_of_live, bool live)
{
    struct Cmd {
        const char *name;
        int code;
        size_t size;
        int root_error;   // on the missing unit
    } cmds[] = {
        {"IFPPP_SET_NIFS", IFPPP_SET_NIFS, IFPPP_HEAD_SIZE, 0},
        {"IFPPP_SET_TIM", IFPPP_SET_TIM, IFPPP_TIM_SIZE, ENOENT},
        {"IFPPP_ADD_ENTRY", IFPPP_ADD_ENTRY, IFPPP_TIM_SIZE, ENODEV},
        {"IFPPP_REGISTER", IFPPP_REGISTER, IFPPP_HEAD_SIZE, ENODEV},
        {"IFPPP_UNREGISTER", IFPPP_UNREGISTER, IFPPP_HEAD_SIZE, ENODEV},
        {"IFPPP_SET_BUNDLE", IFPPP_SET_BUNDLE, IFPPP_BUNDLE_SIZE, ENODEV},
        {"IFPPP_SET_NCP_CONF", IFPPP_SET_NCP_CONF, IFPPP_NCP_CONF_SIZE, ENODEV},
        {"IFPPP_NCP_EVENT", IFPPP_NCP_EVENT, IFPPP_NCP_EVENT_SIZE, ENODEV},
        {"IFPPP_CONN_NAK", IFPPP_CONN_NAK, IFPPP_TIM_SIZE, ENOENT},
    };
    for (const Cmd &c : cmds) {
        Bytes b(c.size, 0);
        put32(b, 0, uint32_t(c.code));
        put32(b, 4, IFPPP_TYPE_PTP);
        // SET_NIFS carries the count in the unit word: the present one.
        put32(b, 8, c.code == IFPPP_SET_NIFS ? 1024 : unit);
        if (c.code == IFPPP_SET_TIM)
            put32(b, IFPPP_TIM_IDLE, 1);
        if (c.code == IFPPP_SET_NCP_CONF)
            put16(b, 12, 0x8021);
        if (c.code == IFPPP_NCP_EVENT) {
            put32(b, 16, 0x8021);
            put32(b, 20, PPP_EVENT_CLOSE_CODE);
        }
        report(std::string("pppctl ") + c.name, istr(fd, c.code, b), live ? want_of_live : c.root_error);
    }
}

// A DLPI request and its answer: 0 for an acknowledgement, else the
// errno of a DL_SYSERR error, else EIO.
int dlpi(int fd, const Bytes &req)
{
    strbuf ctl = {int(req.size()), int(req.size()), const_cast<char *>(reinterpret_cast<const char *>(req.data()))};
    if (putmsg(fd, &ctl, nullptr, 0) < 0)
        return errno;
    pollfd p = {fd, POLLIN, 0};
    if (poll(&p, 1, 5000) != 1)
        return ETIMEDOUT;
    alignas(8) char buf[256];
    strbuf in = {int(sizeof buf), 0, buf};
    int flags = 0;
    if (getmsg(fd, &in, nullptr, &flags) < 0 || in.len < 4)
        return EIO;
    t_uscalar_t prim;
    memcpy(&prim, buf, sizeof prim);
    if (prim == DL_OK_ACK || prim == DL_BIND_ACK)
        return 0;
    if (prim == DL_ERROR_ACK && in.len >= int(sizeof(dl_error_ack_t))) {
        dl_error_ack_t e;
        memcpy(&e, buf, sizeof e);
        return e.dl_errno == DL_SYSERR ? int(e.dl_unix_errno) : EIO;
    }
    return EIO;
}

void ifppp_requests(int want)
{
    int fd = -1;
    report("open /dev/ifppp", open_err(IFPPP_DEVICE, &fd), 0);
    if (fd < 0)
        return;
    Bytes attach(sizeof(dl_attach_req_t), 0), bind(sizeof(dl_bind_req_t), 0);
    dl_attach_req_t a{};
    a.dl_primitive = DL_ATTACH_REQ;
    a.dl_ppa = 0;
    memcpy(attach.data(), &a, sizeof a);
    dl_bind_req_t b{};
    b.dl_primitive = DL_BIND_REQ;
    b.dl_sap = 0x800;
    memcpy(bind.data(), &b, sizeof b);
    report("ifppp DL_ATTACH_REQ unit 0", dlpi(fd, attach), want);
    report("ifppp DL_BIND_REQ 0x800", dlpi(fd, bind), want);
    close(fd);
}

// lcp on a pipe of our own: the commands that reach the daemon's link
// (index) or the whole module, and those on our own link.
void lcp_commands(uint32_t index, bool root)
{
    int p[2];
    if (pipe(p) < 0 || ioctl(p[0], I_PUSH, "lcp") < 0) {
        report("push lcp on an own pipe", errno, 0);
        return;
    }
    report("push lcp on an own pipe", 0, 0);
    const uint32_t empty = 1000;   // a slot nobody holds
    struct Cmd {
        const char *name;
        int code;
        size_t size;
        bool reads;      // only reads: root addresses the daemon's link
        bool wide;       // u32 index
        bool module;     // no index: the module or every link
    } cmds[] = {
        {"PPP_SET_CONF", PPP_SET_CONF, sizeof(ppp_conf_t), false, false, false},
        {"PPP_GET_CONF", PPP_GET_CONF, sizeof(ppp_conf_t), true, false, false},
        {"PPP_SET_AUTH", PPP_SET_AUTH, PPP_SET_AUTH_SIZE, false, false, false},
        {"PPP_GET_AUTH", PPP_GET_AUTH, PPP_SET_AUTH_SIZE, true, false, false},
        {"PPP_GET_LINK_STATUS", PPP_GET_LINK_STATUS, PPP_LINK_STATUS_SIZE, true, false, false},
        {"PPP_GET_LCP_STATS", PPP_GET_LCP_STATS, PPP_LCP_STATS_SIZE, true, false, false},
        {"PPP_GET_RAW_STAT", PPP_GET_RAW_STAT, PPP_RAW_STAT_SIZE, true, false, false},
        {"PPP_GET_LINK_ERRORS", PPP_GET_LINK_ERRORS, PPP_LINK_ERRORS_SIZE, true, false, false},
        {"PPP_SET_ECHO", PPP_SET_ECHO, PPP_SET_ECHO_SIZE, false, false, false},
        {"PPP_RESTART_AUTH", PPP_RESTART_AUTH, PPP_SET_AUTH_SIZE, false, false, false},
        {"PPP_DEL_MIB_ENTRY", PPP_DEL_MIB_ENTRY, 4, false, true, false},
        {"PPP_GET_MIB_INDEX", PPP_GET_MIB_INDEX, PPP_MIB_INDEX_SIZE, true, false, true},
        {"PPP_SET_DEBUG", PPP_SET_DEBUG, 4, false, false, true},
        {"SET_SEC_SERVER", SET_SEC_SERVER, 0, false, false, true},
    };
    for (const Cmd &c : cmds) {
        Bytes b(c.size, 0);
        uint32_t at = root && !c.reads ? empty : index;
        int want = EPERM;
        if (root)
            want = c.module || c.reads || c.wide ? 0 : ENODEV;
        if (c.wide)
            put32(b, 0, at);
        else if (!c.module)
            put16(b, 0, at);
        if (c.code == PPP_GET_CONF)
            b[96] = 0xFF;
        std::string what = std::string("lcp ") + c.name + (c.module ? "" : " link " + std::to_string(at));
        report(what, istr(p[0], c.code, b), want);
    }
    // Its own link stays its own to drive.
    Bytes st(PPP_LINK_STATUS_SIZE, 0);
    report("lcp PPP_GET_LINK_STATUS own link", istr(p[0], PPP_GET_LINK_STATUS, st), 0);
    Bytes name(PPP_CONN_NAME_SIZE, 0);
    put16(name, 0, 4);
    memcpy(name.data() + 2, "mine", 4);
    report("lcp PPP_SET_CONN_NAME own link", istr(p[0], PPP_SET_CONN_NAME, name), 0);
    close(p[0]);
    close(p[1]);
}

const char *const kRestricted[] = {
    PPPCTL_DEVICE, LCP_TRACE_DEVICE, IFPPP_DEVICE, "/dev/shctl",
    "/dev/isdn/0/te/mgt", "/dev/isdn/0/te/d", "/dev/isdn/0/te/b1", "/dev/isdn/0/te/b2",
};

bool become(uid_t uid, gid_t gid)
{
    return setgroups(1, &gid) == 0 && setresgid(gid, gid, gid) == 0 && setresuid(uid, uid, uid) == 0;
}

int run_child(uid_t uid, gid_t gid, void (*body)(int, uint32_t), int fd, uint32_t index)
{
    fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        if (!become(uid, gid)) {
            printf("FAIL cannot become %d:%d\n", int(uid), int(gid));
            _exit(1);
        }
        body(fd, index);
        fflush(stdout);
        _exit(fails ? 1 : 0);
    }
    int st = 0;
    if (pid < 0 || waitpid(pid, &st, 0) != pid)
        return 1;
    return WIFEXITED(st) ? WEXITSTATUS(st) : 1;
}

void as_user(int pppctl, uint32_t index)
{
    report("open " PPPCTL_DEVICE, open_err(PPPCTL_DEVICE), EPERM);
    report("open " LCP_TRACE_DEVICE, open_err(LCP_TRACE_DEVICE), EPERM);
    pppctl_commands(pppctl, 0, EPERM, true);
    ifppp_requests(EPERM);
    lcp_commands(index, false);
}

void as_stranger(int, uint32_t)
{
    for (const char *path : kRestricted)
        report(std::string("open ") + path, open_err(path), EACCES);
}

// A foreign listener at each path, as a stranger's program would make one.
int listen_at(uid_t uid, gid_t gid, char **paths, int n)
{
    if (!become(uid, gid)) {
        printf("FAIL cannot become %d:%d\n", int(uid), int(gid));
        return 1;
    }
    for (int i = 0; i < n; i++) {
        int p[2];
        if (pipe(p) < 0 || ioctl(p[1], I_PUSH, "connld") < 0) {
            printf("FAIL listener pipe: %s\n", strerror(errno));
            return 1;
        }
        unlink(paths[i]);
        int f = open(paths[i], O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (f < 0 || close(f) < 0 || fattach(p[1], paths[i]) < 0) {
            printf("FAIL attach %s: %s\n", paths[i], strerror(errno));
            return 1;
        }
    }
    printf("attached\n");
    fflush(stdout);
    for (;;)
        pause();
}

int as(uid_t uid, gid_t gid)
{
    if (become(uid, gid))
        return 0;
    printf("FAIL cannot become %d:%d\n", int(uid), int(gid));
    return 1;
}

int flood(long n, char **paths, int npaths)
{
    for (int i = 0; i < npaths; i++) {
        long opened = 0, failed = 0, limited = 0;
        for (long k = 0; k < n; k++) {
            int fd = open(paths[i], O_RDWR);
            if (fd >= 0) {
                opened++;
                close(fd);
            } else if (errno == EMFILE || errno == ENFILE) {
                limited++;   // the host's limit of the user's descriptors, while the daemon catches up
            } else {
                failed++;
            }
        }
        printf("flood %s opened %ld limited %ld failed %ld\n", paths[i], opened, limited, failed);
    }
    return 0;
}

int bad_requests(long n)
{
    const char *path = getenv(SH_SOCK_ENV) && *getenv(SH_SOCK_ENV) ? getenv(SH_SOCK_ENV) : SH_SOCK_DEFAULT;
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    snprintf(a.sun_path, sizeof a.sun_path, "%s", path);
    long sent = 0, limited = 0;
    for (long k = 0; k < n; k++) {
        int s = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        const char junk[3] = {1, 2, 3};
        if (s >= 0 && connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
            send(s, junk, sizeof junk, MSG_NOSIGNAL) == sizeof junk) {
            sent++;
            char c;
            recv(s, &c, 1, 0);   // until the host drops us
        } else {
            limited++;           // the host's backlog full, as any server's can be
        }
        if (s >= 0)
            close(s);
    }
    printf("badreq sent %ld not %ld\n", sent, limited);
    return 0;
}

// A link of one's own that calls itself NAME, up and open, and CHAP
// Success frames (identifier 0xee, "Welcome!") from above and from below.
int forge(const char *name, long n)
{
    int p[2];
    if (pipe(p) < 0 || ioctl(p[0], I_PUSH, "lcp") < 0) {
        printf("FAIL push lcp: %s\n", strerror(errno));
        return 1;
    }
    size_t len = strlen(name);
    Bytes nb(PPP_CONN_NAME_SIZE, 0);
    put16(nb, 0, uint32_t(len));
    memcpy(nb.data() + 2, name, len);
    Bytes up(PPP_EVENT_SIZE, 0), open(PPP_EVENT_SIZE, 0);
    put32(up, 4, DEVICE);
    put32(open, 4, PPP_PROTO_LCP);
    report("lcp PPP_SET_CONN_NAME", istr(p[0], PPP_SET_CONN_NAME, nb), 0);
    report("lcp PPP_EVENT_UP", istr(p[0], PPP_EVENT_UP, up), 0);
    report("lcp PPP_EVENT_OPEN", istr(p[0], PPP_EVENT_OPEN, open), 0);
    const char frame[] = "\xff\x03\xc2\x23\x03\xee\x00\x0cWelcome!";
    strbuf d = {int(sizeof frame - 1), int(sizeof frame - 1), const_cast<char *>(frame)};
    long written = 0;
    for (long k = 0; k < n; k++)
        for (int end : {p[0], p[1]})
            written += putmsg(end, nullptr, &d, 0) == 0;
    printf("forged %ld\n", written);
    close(p[0]);
    close(p[1]);
    return fails ? 1 : 0;
}

constexpr uint8_t kConfReq = 1, kConfAck = 2, kIdent = 12;   // LCP codes (RFC 1661 5, RFC 1570 2)

// RFC 1662 C.2: the 16-bit FCS, and a frame in asynchronous HDLC framing.
uint16_t fcs16(const Bytes &b)
{
    uint16_t f = 0xFFFF;
    for (uint8_t c : b) {
        f ^= c;
        for (int k = 0; k < 8; k++)
            f = (f & 1) ? uint16_t((f >> 1) ^ 0x8408) : uint16_t(f >> 1);
    }
    return f;
}

Bytes hdlc(Bytes b, bool good)
{
    uint16_t f = fcs16(b) ^ 0xFFFF ^ (good ? 0 : 0x0100);
    b.push_back(uint8_t(f));
    b.push_back(uint8_t(f >> 8));
    Bytes w = {0x7E};
    for (uint8_t c : b)
        if (c < 0x20 || c == 0x7D || c == 0x7E)
            w.insert(w.end(), {0x7D, uint8_t(c ^ 0x20)});
        else
            w.push_back(c);
    w.push_back(0x7E);
    return w;
}

int put(int fd, const Bytes &ctl, const Bytes &data)
{
    strbuf c = {int(ctl.size()), int(ctl.size()), const_cast<char *>(reinterpret_cast<const char *>(ctl.data()))};
    strbuf d = {int(data.size()), int(data.size()), const_cast<char *>(reinterpret_cast<const char *>(data.data()))};
    return putmsg(fd, ctl.empty() ? nullptr : &c, data.empty() ? nullptr : &d, 0) == 0 ? 0 : errno;
}

// The next LCP packet lcp sends of CODE (with ID when not negative), from
// the far end of its pipe; empty after 10 s without one.
Bytes lcp_out(int fd, bool async, int code, int id = -1)
{
    for (;;) {
        pollfd w = {fd, POLLIN, 0};
        if (poll(&w, 1, 10000) != 1)
            return {};
        Bytes b(2048);
        strbuf d = {int(b.size()), 0, reinterpret_cast<char *>(b.data())};
        int flags = 0;
        if (getmsg(fd, nullptr, &d, &flags) < 0 || d.len < 0)
            return {};
        b.resize(size_t(d.len));
        if (async) {   // unescaped, between flags
            Bytes u;
            for (size_t i = 0; i < b.size(); i++)
                if (b[i] == 0x7D && i + 1 < b.size())
                    u.push_back(b[++i] ^ 0x20);
                else if (b[i] != 0x7E)
                    u.push_back(b[i]);
            b = u;
        }
        size_t at = b.size() >= 2 && b[0] == 0xFF && b[1] == 0x03 ? 2 : 0;
        if (b.size() >= at + 6 && b[at] == 0xC0 && b[at + 1] == 0x21 && b[at + 2] == code &&
            (id < 0 || b[at + 3] == id))
            return Bytes(b.begin() + long(at) + 2, b.end());
    }
}

// A pipe with lcp pushed and LCP opened on it; lcp's first request.
bool own_link(int p[2], bool async, Bytes *req)
{
    if (pipe(p) < 0 || ioctl(p[0], I_PUSH, "lcp") < 0) {
        printf("FAIL push lcp: %s\n", strerror(errno));
        return false;
    }
    if (async) {
        Bytes c(sizeof(ppp_conf_t), 0);
        for (size_t at : {12, 20, 24, 32, 36, 40})
            put32(c, at, 1);
        put32(c, 8, 1);   // asynchronous
        put32(c, 44, 1500);
        put32(c, 48, 1500);
        report("lcp PPP_SET_CONF", istr(p[0], PPP_SET_CONF, c), 0);
    }
    Bytes up(PPP_EVENT_SIZE, 0), open(PPP_EVENT_SIZE, 0);
    put32(up, 4, DEVICE);
    put32(open, 4, PPP_PROTO_LCP);
    report("lcp PPP_EVENT_OPEN", istr(p[0], PPP_EVENT_OPEN, open), 0);
    report("lcp PPP_EVENT_UP", istr(p[0], PPP_EVENT_UP, up), 0);
    *req = lcp_out(p[1], async, kConfReq);
    if (req->size() < 4) {
        printf("FAIL no Configure-Request from lcp\n");
        return false;
    }
    return true;
}

// Every input lcp has taken once it answers a Configure-Request sent after
// them, and every command once it answers one.
bool taken(int p[2], bool async)
{
    const Bytes req = {0xFF, 0x03, 0xC0, 0x21, kConfReq, 0x77, 0x00, 0x08, 0x01, 0x04, 0x05, 0xDC};
    Bytes c(sizeof(ppp_conf_t), 0);
    return put(p[1], {}, async ? hdlc(req, true) : req) == 0 && lcp_out(p[1], async, kConfAck, 0x77).size() &&
           istr(p[0], PPP_GET_CONF, c) == 0;
}

int garbage(long n)
{
    int s[2], a[2];
    Bytes req, areq;
    if (!own_link(s, false, &req) || !own_link(a, true, &areq))
        return 1;
    auto frame = [](uint16_t proto, Bytes packet) {
        Bytes f = {0xFF, 0x03, uint8_t(proto >> 8), uint8_t(proto)};
        f.insert(f.end(), packet.begin(), packet.end());
        return f;
    };
    Bytes event(PPP_EVENT_MSG_SIZE, 0), linked(4, 0), rej(6, 0);
    put32(event, 0, PPP_EVENT_MSG);
    put32(event, 4, 0x1234);
    put32(event, 8, 1);
    put32(linked, 0, MSG_LINKED);
    put32(rej, 0, MSG_CCP_PROTO_REJ);
    put16(rej, 4, PPP_PROTO_CCP);
    Bytes ack = {kConfAck, req[1], 0x00, 0x08, 0x01, 0x04, 0x02, 0x00};   // of an MRU lcp did not ask for
    struct Input {
        int fd;
        Bytes ctl, data;
    } inputs[] = {
        {a[1], {}, hdlc(frame(0xC021, {kConfReq, 1, 0x00, 0x04}), false)},
        {s[1], event, {}},
        {s[1], {}, frame(PPP_PROTO_PAP, {9, 1, 0x00, 0x04})},
        {s[1], {}, frame(0xC021, {kIdent, 1, 0x00, 0x08, 0, 0, 0, 0})},
        {s[1], {}, frame(0xC021, {kConfReq, 1, 0x00, 0x04})},
        {s[1], {}, frame(0xC021, ack)},
        {s[0], linked, {}},
        {s[0], rej, {}},
    };
    long written = 0;
    for (long k = 0; k < n; k++)
        for (const Input &in : inputs)
            written += put(in.fd, in.ctl, in.data) == 0;
    if (!taken(s, false) || !taken(a, true)) {
        printf("FAIL lcp did not answer after the garbage\n");
        return 1;
    }
    printf("garbage %ld\n", written);
    for (int fd : {s[0], s[1], a[0], a[1]})
        close(fd);
    return fails ? 1 : 0;
}

// Pipes held by other users' processes, as many as the host lets them.
int hog(uid_t uid0, int users, int procs, long pipes)
{
    std::vector<pid_t> kids;
    for (int u = 0; u < users; u++)
        for (int k = 0; k < procs; k++) {
            int word[2];
            if (socketpair(AF_UNIX, SOCK_STREAM, 0, word) < 0)
                return 1;
            fflush(stdout);
            pid_t pid = fork();
            if (pid == 0) {
                close(word[0]);
                uid_t uid = uid0 + uid_t(u);
                // they go with the hog (set once the ids have changed: that clears it)
                if (!become(uid, gid_t(uid)) || prctl(PR_SET_PDEATHSIG, SIGKILL) < 0 || getppid() == 1)
                    _exit(1);
                long n = 0;
                int p[2];
                while (n < pipes && pipe(p) == 0)
                    n++;
                printf("held %d %ld %s\n", int(uid), n, n < pipes ? name_of(errno) : "0");
                fflush(stdout);
                (void)!write(word[1], "x", 1);
                for (;;)
                    pause();
            }
            close(word[1]);
            char x;
            pollfd w = {word[0], POLLIN, 0};
            if (pid < 0 || poll(&w, 1, 60000) != 1 || read(word[0], &x, 1) != 1) {
                printf("FAIL a hog did not report\n");
                return 1;
            }
            close(word[0]);
            kids.push_back(pid);
        }
    printf("filled\n");
    fflush(stdout);
    for (;;)
        pause();
}

}  // namespace

int main(int argc, char **argv)
{
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "hog" && argc == 6)
        return hog(uid_t(strtoul(argv[2], nullptr, 10)), atoi(argv[3]), atoi(argv[4]), strtol(argv[5], nullptr, 10));
    if (mode == "listen" && argc >= 5)
        return listen_at(uid_t(strtoul(argv[2], nullptr, 10)), gid_t(strtoul(argv[3], nullptr, 10)), argv + 4,
                         argc - 4);
    if ((mode == "flood" && argc >= 6) || (mode == "badreq" && argc == 5) || (mode == "forge" && argc == 6) ||
        (mode == "garbage" && argc == 5)) {
        if (as(uid_t(strtoul(argv[2], nullptr, 10)), gid_t(strtoul(argv[3], nullptr, 10))) != 0)
            return 1;
        if (mode == "flood")
            return flood(strtol(argv[4], nullptr, 10), argv + 5, argc - 5);
        if (mode == "badreq")
            return bad_requests(strtol(argv[4], nullptr, 10));
        if (mode == "garbage")
            return garbage(strtol(argv[4], nullptr, 10));
        return forge(argv[4], strtol(argv[5], nullptr, 10));
    }
    if (mode == "root" && argc == 3) {
        uint32_t index = uint32_t(strtoul(argv[2], nullptr, 10));
        int fd = -1;
        report("open " PPPCTL_DEVICE, open_err(PPPCTL_DEVICE, &fd), 0);
        report("open " LCP_TRACE_DEVICE, open_err(LCP_TRACE_DEVICE), 0);
        if (fd >= 0)
            pppctl_commands(fd, 7, 0, false);
        ifppp_requests(0);
        lcp_commands(index, true);
        return fails ? 1 : 0;
    }
    if (mode == "dropped" && argc == 5) {
        int fd = -1;
        report("open " PPPCTL_DEVICE " as root, to keep", open_err(PPPCTL_DEVICE, &fd), 0);
        if (fd < 0 || !become(uid_t(strtoul(argv[2], nullptr, 10)), gid_t(strtoul(argv[3], nullptr, 10)))) {
            printf("FAIL cannot become %s:%s\n", argv[2], argv[3]);
            return 1;
        }
        as_user(fd, uint32_t(strtoul(argv[4], nullptr, 10)));
        return fails ? 1 : 0;
    }
    if ((mode == "user" && argc == 5) || (mode == "stranger" && argc == 4)) {
        uid_t uid = uid_t(strtoul(argv[2], nullptr, 10));
        gid_t gid = gid_t(strtoul(argv[3], nullptr, 10));
        if (mode == "stranger")
            return run_child(uid, gid, as_stranger, -1, 0);
        int fd = -1;
        report("open " PPPCTL_DEVICE " as root, to hand on", open_err(PPPCTL_DEVICE, &fd), 0);
        if (fd < 0)
            return 1;
        int rc = run_child(uid, gid, as_user, fd, uint32_t(strtoul(argv[4], nullptr, 10)));
        return rc || fails ? 1 : 0;
    }
    fprintf(stderr, "usage: privprobe root INDEX | user|dropped UID GID INDEX | stranger UID GID | listen UID GID PATH...\n"
                    "       | flood UID GID N PATH... | badreq UID GID N | forge UID GID NAME N | garbage UID GID N\n"
                    "       | hog UID USERS PROCS PIPES\n");
    return 2;
}
