// One fuzz input against the ISDN driver: packets from the network on its
// line sockets, and what programs do on its devices (transparent ioctls
// with any record, frames and primitives written, closes), in a real
// engine.  The network end of both lines (a TE and an NT interface) is
// played here.
//
// Input: items {kind, length (2 bytes), bytes}; kind % 8 says what the
// item does (see the switch).  Invariants are checked with abort().
#include <errno.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <stropts.h>

#include "engine.h"
#include "isdn.h"
#include "isdnio.h"
#include "isdnline.h"
#include "items.h"

namespace {

[[noreturn]] void fail(const char *what)
{
    fprintf(stderr, "isdn_driver: %s\n", what);
    abort();
}

const sh::HeadOps kOps = {
    [](void *) {}, [](void *) {}, [](void *, uint32_t, int, int, const void *, size_t) {}, [](void *) {},
};

const char *const kPaths[8] = {"/dev/isdn/0/te/mgt", "/dev/isdn/0/te/d", "/dev/isdn/0/te/b1",
                               "/dev/isdn/0/te/b2",  "/dev/isdn/1/nt/mgt", "/dev/isdn/1/nt/d",
                               "/dev/isdn/1/nt/b1",  "/dev/isdn/1/nt/b2"};
// The driver's transparent codes, and one it does not know.
const uint32_t kCodes[] = {ISDN_GET_FORMAT,      ISDN_SET_FORMAT,     ISDN_PARAM_SET,
                           ISDN_PH_ACTIVATE_REQ, ISDN_SET_LOOPBACK,   ISDN_RESET_LOOPBACK,
                           ISDN_TEST_GET_PARAM,  ISDN_TEST_GET_STATE, 0xC0344199u};

int g_listen = -1;
int g_conn[2] = {-1, -1};  // network end of interface 0 (port F0) and 1 (F1)

// New connections from the driver: each says which port it is first.
void accept_lines()
{
    for (;;) {
        int c = accept4(g_listen, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (c < 0)
            return;
        uint8_t b[ISDNL_MAX_PACKET];
        struct pollfd pf = {c, POLLIN, 0};
        ssize_t n = poll(&pf, 1, 1000) > 0 ? recv(c, b, sizeof b, 0) : -1;
        isdnl_msg m;
        if (n > 0 && isdnl_decode(b, static_cast<size_t>(n), &m) == 0 && m.type == ISDNL_HELLO &&
            m.len == 2 && (m.data[1] == '0' || m.data[1] == '1')) {
            int i = m.data[1] - '0';
            if (g_conn[i] >= 0)
                close(g_conn[i]);
            g_conn[i] = c;
        } else {
            close(c);
        }
    }
}

// Lets the driver read what the network sent, runs the engine, takes what
// the driver sent (a network that reads everything).
void pump()
{
    for (int round = 0; round < 4; ++round) {
        const sh::WatchedFd *wf = nullptr;
        size_t n = sh::engine_watched_fds(&wf);
        std::vector<sh::WatchedFd> fds(wf, wf + n);
        for (const auto &w : fds) {
            struct pollfd pf = {w.fd, static_cast<short>(w.events), 0};
            if (poll(&pf, 1, 0) > 0)
                sh::engine_fd_event(w.fd, pf.revents);
        }
        sh::engine_run();
        for (int &c : g_conn) {
            if (c < 0)
                continue;
            uint8_t b[ISDNL_MAX_PACKET + 16];
            for (int k = 0; k < 256; ++k) {
                ssize_t r = recv(c, b, sizeof b, MSG_DONTWAIT);
                if (r == 0 || (r < 0 && errno != EAGAIN)) {
                    close(c);  // the driver gave the line up
                    c = -1;
                    break;
                }
                if (r < 0)
                    break;
            }
        }
        accept_lines();
    }
}

void start()
{
    char dir[] = "/tmp/isdnfuzzXXXXXX";
    if (!mkdtemp(dir))
        fail("no directory");
    std::string path = std::string(dir) + "/line.sock";
    static std::string s_dir;
    s_dir = dir;
    atexit([] {
        for (const char *f : {"/line.sock", "/console.log"})
            unlink((s_dir + f).c_str());
        rmdir(s_dir.c_str());
    });
    g_listen = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    struct sockaddr_un a = {};
    a.sun_family = AF_UNIX;
    snprintf(a.sun_path, sizeof a.sun_path, "%s", path.c_str());
    if (g_listen < 0 || bind(g_listen, reinterpret_cast<struct sockaddr *>(&a), sizeof a) < 0 ||
        listen(g_listen, 8) < 0)
        fail("no line socket");
    sh::engine_clock_manual(1000000000LL);
    if (sh::engine_init((std::string(dir) + "/console.log").c_str()) != 0 ||
        isdn_configure("te,nt", path.c_str(), "F") != 0 || isdn_attach() != 0)
        fail("driver start");
    pump();
}

bool g_started = false;

}  // namespace

// The end of the inputs ends the engine's lifetime, in which the driver
// frees its interface records.
void isdn_driver_fuzz_end()
{
    if (!g_started)
        return;
    sh::engine_shutdown();
    for (int &c : g_conn)
        if (c >= 0) {
            close(c);
            c = -1;
        }
    close(g_listen);
    g_listen = -1;
    g_started = false;
}

int isdn_driver_fuzz_one(const uint8_t *data, size_t size)
{
    if (!g_started) {
        start();
        g_started = true;
    }
    long blocks_before = sh::engine_mblks_alive();
    sh::Head *hs[8] = {};
    for (int i = 0; i < 8; ++i)
        if (sh::head_open(kPaths[i], 0, sh::Cred{0, 0, 1, 0, 0}, &kOps, nullptr, &hs[i]) != 0)
            hs[i] = nullptr;
    int cur = 1;
    uint32_t tag = 1;
    size_t at = 0;
    for (fuzzitems::Item it; fuzzitems::next(data, size, at, 8, it);) {
        const uint8_t *p = it.p;
        size_t len = it.len;
        switch (it.kind) {
        case 0:  // a packet from the network on line 0
        case 1:  // ... on line 1
            if (g_conn[it.kind] >= 0)
                send(g_conn[it.kind], p, len, MSG_DONTWAIT | MSG_NOSIGNAL);
            break;
        case 2: {  // an ioctl on the current device: a code and its record
            if (!hs[cur] || len == 0)
                break;
            sh::IocReq r = {};
            r.tag = tag++;
            uint32_t code = kCodes[p[0] % (sizeof kCodes / sizeof kCodes[0])];
            r.cmd = static_cast<int>(code);
            // the record the code's size says, or what the input gives
            size_t want = ISDN_IOC_SIZE(code);
            r.data = p + 1;
            r.len = (p[0] & 0x80) || len - 1 < want ? len - 1 : want;
            r.cred = sh::Cred{0, 0, 1, 0, 0};
            sh::head_ioctl(hs[cur], r);
            break;
        }
        case 3:  // a message written on the current device
        case 4: {
            if (!hs[cur] || !sh::head_canput(hs[cur], 0))
                break;
            mblk_t *mp = allocb(len, BPRI_MED);
            if (!mp)
                break;
            if (it.kind == 4)
                DB_TYPE(mp) = len > 0 && (p[0] & 1) ? M_PCPROTO : M_PROTO;
            memcpy(mp->b_wptr, p, len);
            mp->b_wptr += len;
            sh::head_put(hs[cur], mp);
            break;
        }
        case 5:  // another device becomes current
            cur = len ? p[0] % 8 : 0;
            break;
        case 6:  // time passes
            sh::engine_clock_advance(static_cast<int64_t>(len ? p[0] : 1) * 10000000LL);
            break;
        default:  // the current device is closed and opened again
            if (hs[cur])
                sh::head_close(hs[cur]);
            if (sh::head_open(kPaths[cur], 0, sh::Cred{0, 0, 1, 0, 0}, &kOps, nullptr, &hs[cur]) != 0)
                hs[cur] = nullptr;
            break;
        }
        pump();
        for (sh::Head *h : hs)
            if (h)
                while (mblk_t *mp = sh::head_getq(h))
                    freemsg(mp);
    }
    for (sh::Head *h : hs)
        if (h)
            sh::head_close(h);
    pump();
    if (sh::engine_mblks_alive() != blocks_before)
        fail("message blocks left behind with every device closed");
    return 0;
}
