// secured: serves "/tmp/.fifo.to.secd".  Each connection carries one token
// request of bcpppd; for each, the operator tool is started with the
// challenge, the path reference and the link index, and answers bcpppd
// itself.  secured never answers on the request connection.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stropts.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bcp_fds.h"
#include "bcp_shell.h"
#include "sec_args.h"
#include "sec_log.h"
#include "uts/common/sys/l4_fifo.h"
#include "uts/common/sys/log_rate.h"
#include "uts/common/sys/sec_token.h"

extern char **environ;

namespace {

// ---- signals and start-up ----

volatile sig_atomic_t got_term = 0;

void record_signal(int sig) { got_term = sig; }

// Between two waits: a recorded SIGTERM ends the daemon.
void catch_exits()
{
    if (!got_term)
        return;
    log(0, "SECD catch_exits: signo %d\n", int(got_term));
    exit(0);
}

[[noreturn]] void usage(const char *prog)
{
    fprintf(stderr, "usage: %s [-d level]\n", prog);
    exit(1);
}

void read_options(int argc, char **argv)
{
    const char *prog = argc > 0 && argv[0] ? argv[0] : "secured";
    opterr = 0;
    int c;
    while ((c = getopt(argc, argv, "+d:")) != -1) {
        if (c != 'd')
            usage(prog);
        long v = strtol(optarg, nullptr, 10);
        if (v < 0 || v > 9)
            usage(prog);
        debug = int(v);
    }
}

void signed_exit() { sign_log("SECD exited"); }

// ---- the request FIFO ----

struct stat fifo_ours;
bool have_fifo = false;

// The path goes only while it is still our attachment (a later secured may
// have made its own there).
void delete_sec_fifo()
{
    struct stat st;
    if (have_fifo && lstat(SEC_FIFO_TO_SECD, &st) == 0 && st.st_dev == fifo_ours.st_dev &&
        st.st_ino == fifo_ours.st_ino)
        unlink(SEC_FIFO_TO_SECD);
}

void set_cloexec(int fd)
{
    int fl = fcntl(fd, F_GETFD);
    if (fl >= 0)
        fcntl(fd, F_SETFD, fl | FD_CLOEXEC);
}

int accept_sec_fifo_connection(int index, uint32_t arg);

void create_sec_fifo()
{
    int p[2];
    if (pipe(p) < 0)
        fail("create_fifo: pipe failed\n");
    if (ioctl(p[1], I_PUSH, "connld") < 0)
        fail("create_fifo: couldn't push connld\n");
    // Whatever is left at the path (a file of a secured that died, a link)
    // is replaced, never followed: the file is made afresh and renamed
    // over it, so nothing another user placed there is ever used and no
    // one can take the path first.
    int f = l4_fifo_make_file(SEC_FIFO_TO_SECD, 0666);
    if (f < 0)
        fail("create_fifo: creat failed\n");
    fchmod(f, 0666);  // anyone may connect; who is served is checked at accept
    if (close(f) < 0)
        fail("create_fifo: close failed\n");
    if (atexit(delete_sec_fifo) != 0)
        fail("create_fifo: atexit failed\n");
    if (fattach(p[1], SEC_FIFO_TO_SECD) < 0)
        fail("create_fifo: fattach failed\n");
    have_fifo = lstat(SEC_FIFO_TO_SECD, &fifo_ours) == 0;
    set_cloexec(p[0]);
    set_cloexec(p[1]);
    log(2, "fifo is fd[0] %d\n", p[0]);
    add_to_fds(p[0], POLLIN, accept_sec_fifo_connection, 0);
}

// ---- requests ----

unsigned low32(const void *p) { return unsigned(uintptr_t(p)); }

// The tool runs on its own: secured does not wait for it (the kernel reaps
// it, SA_NOCLDWAIT) and gives it the default signal handling.
void start_tool(const std::vector<std::string> &args)
{
    std::vector<char *> argv;
    for (const auto &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, dfl;
    sigemptyset(&none);
    sigemptyset(&dfl);
    sigaddset(&dfl, SIGTERM);
    sigaddset(&dfl, SIGHUP);
    sigaddset(&dfl, SIGCHLD);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &dfl);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid;
    int rc = posix_spawn(&pid, argv[0], nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0)
        log(0, "process_challenge: cannot start %s: %s\n", argv[0], strerror(rc));
}

uint8_t get_sec_chall_buf[SEC_TOKEN_MSG_SIZE];

int process_challenge(int index, uint32_t)
{
    const int d = fds[index].fd;
    log(0, "SECD: process_challenge %d\n", d);
    if (fds[index].revents & POLLHUP) {
        log(0, "process_challenge: HANGUP detected\n");
        if (close(d) < 0)
            fail("process_challenge: close failed\n");
        delete_from_fds(d);
        return 0;
    }
    memset(get_sec_chall_buf, 0, sizeof get_sec_chall_buf);
    struct strbuf data = {int(sizeof get_sec_chall_buf), 0,
                          reinterpret_cast<char *>(get_sec_chall_buf)};
    int flags = 0;
    log(0, "SECD getmsg(fd=%d, &ctl=%x, &data=%x, &flags=%x)\n", d, 0u, low32(&data), low32(&flags));
    if (getmsg(d, nullptr, &data, &flags) < 0) {
        log(0, "SECD get_sec_chall: getmsg failed\n");
        close(d);
        delete_from_fds(d);
        return 0;
    }
    close(d);  // bcpppd sees its request taken as this hang-up
    delete_from_fds(d);
    const uint8_t *m = get_sec_chall_buf;
    log(2, "needtoken %x\n", sec_get32(m + SEC_MSG_TYPE));
    log(2, "path_p %x\n", sec_get32(m + SEC_MSG_PATH_REF));
    log(2, "linkid %x\n", sec_get32(m + SEC_MSG_LINK));
    std::vector<std::string> args = sec_tool_args(m);
    log(2, "invoking cardask CMD=%s\n", sec_join(args).c_str());
    start_tool(args);
    return 0;
}

int accept_sec_fifo_connection(int index, uint32_t)
{
    const pollfd e = fds[index];
    auto accept_event = [&e] {
        log(0, "accept_event: fds.{fd, events, revents}={%d, 0x%x, 0x%x}\n", e.fd,
            unsigned(uint16_t(e.events)), unsigned(uint16_t(e.revents)));
    };
    struct strrecvfd r;
    memset(&r, 0, sizeof r);
    if (ioctl(e.fd, I_RECVFD, &r) < 0) {
        accept_event();
        fail("SECD accept_sec_fifo_connection: ioctl failed\n");
    }
    // Only bcpppd's user (root or our own) may ask for tokens: anyone else's
    // connection is closed unread, and its lines are written at a bounded rate.
    static log_rate refusals;
    if (!l4_peer_allowed(r.uid, r.gid, getuid(), l4_peer_group())) {
        if (log_rate_pass(&refusals, static_cast<log_rate_logger>(log), 0, "accept_sec_fifo_connection",
                          "refused connections")) {
            accept_event();
            log(0, "WARNING:accept_sec_fifo_connection: connection from uid %d gid %d refused\n",
                int(r.uid), int(r.gid));
        }
        close(r.fd);
        return 0;
    }
    accept_event();
    set_cloexec(r.fd);
    add_to_fds(r.fd, POLLIN | POLLHUP, process_challenge, 0);
    return 0;
}

// ---- the loop ----

[[noreturn]] void main_loop()
{
    int n0 = open("/dev/null", O_RDWR);
    if (n0 > 0)
        close(n0);
    create_sec_fifo();
    for (;;) {
        catch_exits();
        int ready = poll(fds, nfds_t(nfds), -1);
        int err = errno;
        log(42, "SECD main_loop: poll timed out %d nfds %d\n", ready, nfds);
        if (ready < 0) {
            if (err == EINTR)
                continue;
            errno = err;
            fail("main_loop: poll failed\n");
        }
        if (ready == 0) {
            log(42, "main_loop: poll timed out\n");
            continue;
        }
        // An entry with events it did not ask for is passed over, and counted;
        // but a hang-up never clears, and only the request FIFO does not ask
        // for one: the host is gone, and passing it over would spin.
        for (int i = 0; ready > 0 && i < nfds; i++) {
            if (fds[i].revents == 0)
                continue;
            ready--;
            if ((fds[i].revents & ~fds[i].events & POLLHUP) != 0) {
                errno = EPIPE;
                fail("main_loop: fd %d hung up\n", fds[i].fd);
            }
            if (expected_event(fds[i]) && callbacks[i].fn != nullptr)
                callbacks[i].fn(i, callbacks[i].arg);
        }
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (count_instances("secured") > 1) {
        fputs("secured: secured already running, exiting ...\n", stderr);
        exit(1);
    }
    read_options(argc, argv);
    open_log();
    fputs("secured started\n", stdout);
    fflush(stdout);
    close(0);
    close(1);
    daemon_init();
    sign_log("SECD started");

    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = record_signal;
    if (sigemptyset(&sa.sa_mask) < 0)
        fail("SECD main: sigemptyset failed\n");
    if (sigaddset(&sa.sa_mask, SIGTERM) < 0)
        fail("SECD main: sigaddset failed\n");
    if (sigaction(SIGTERM, &sa, nullptr) < 0)
        fail("SECD main: sigaction failed\n");
    if (atexit(signed_exit) != 0)
        log(42, "SECD main: atexit failed\n");

    sigset_t mask;
    if (sigprocmask(SIG_BLOCK, nullptr, &mask) < 0)
        fail("SECD main: sigprocmask couldn't get mask\n");
    if (sigaddset(&mask, SIGHUP) < 0)
        fail("SECD main: sigaddset failed\n");
    if (sigprocmask(SIG_SETMASK, &mask, nullptr) < 0)
        fail("SECD main: couldn't block SIGHUP\n");

    // Tools that end are reaped by the kernel: none stays behind as our child.
    struct sigaction ch;
    memset(&ch, 0, sizeof ch);
    ch.sa_handler = SIG_DFL;
    ch.sa_flags = SA_NOCLDWAIT;
    sigemptyset(&ch.sa_mask);
    sigaction(SIGCHLD, &ch, nullptr);

    main_loop();
}
