// l4recv: attaches the listener FIFO, takes one incoming call from the
// layer-4 module with its B-channel descriptor, writes everything received
// on the B channel into a file and answers each message with "ACK".
#include "l4_tool.h"
#include "uts/common/sys/l4_fifo.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stropts.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* progname = "l4recv";
const char* filename = nullptr;
char recvbuf[1500];
char calling_address[54];
struct pollfd fds[2];
int file_fd = -1;

// What this process put at the listener path (the file it created, then
// its attachment), by identity: the path may be another listener's by the
// time we exit.
struct stat ours;
bool have_ours = false;

void note_ours()
{
    have_ours = lstat(L4_FIFO_LISTENER, &ours) == 0;
}

void delete_fifo_path()
{
    struct stat st;
    if (have_ours && lstat(L4_FIFO_LISTENER, &st) == 0 && st.st_dev == ours.st_dev &&
        st.st_ino == ours.st_ino)
        unlink(L4_FIFO_LISTENER);
}

// The pipe whose first end accepts the module's connections. A file or
// FIFO already at the path is taken over only when no process serves it
// (a listener killed before it could remove it): fattach refuses a path
// that is still attached. A link is never followed, nothing else replaced.
int open_fifo()
{
    int p[2];
    if (pipe(p) < 0)
        fail("create_fifo: pipe failed\n");
    if (ioctl(p[1], I_PUSH, "connld") < 0)
        fail("create_fifo: couldn't push connld\n");
    struct stat st;
    bool stale = false;
    if (lstat(L4_FIFO_LISTENER, &st) == 0) {
        if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)) {
            errno = EEXIST;
            fail("create_fifo: %s is not a listener's\n", L4_FIFO_LISTENER);
        }
        stale = true;
    } else {
        if (errno != ENOENT)
            fail("create_fifo: lstat failed\n");
        int f = open(L4_FIFO_LISTENER, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
        if (f < 0)
            fail("create_fifo: creat failed\n");
        if (close(f) < 0)
            fail("create_fifo: close failed\n");
        note_ours();
        if (atexit(delete_fifo_path) != 0)
            fail("create_fifo: atexit failed\n");
    }
    if (fattach(p[1], L4_FIFO_LISTENER) < 0) {
        if (errno == EBUSY)
            fail("create_fifo: another listener is attached at %s\n", L4_FIFO_LISTENER);
        fail("create_fifo: fattach failed\n");
    }
    if (stale) {
        log("create_fifo: %s left by a listener that is gone, taken over\n", L4_FIFO_LISTENER);
        if (atexit(delete_fifo_path) != 0)
            fail("create_fifo: atexit failed\n");
    }
    note_ours();
    return p[0];
}

void get_l4_conn_in(int fd, l4_conn_ind* in)
{
    get_l4_conn_record(fd, L4_CONN_IN, "get_l4_conn_in", in);
    // At most 53 characters and a NUL.
    memcpy(calling_address, in->number, sizeof calling_address - 1);
    calling_address[sizeof calling_address - 1] = '\0';
}

bool expected_event(const struct pollfd& p) { return (p.revents & p.events) == p.events; }

// One message from the B channel into the file; blocking with an alarm,
// or without waiting (nothing queued: false) when draining.
bool recv_data(int b_fd, bool ack)
{
    struct strbuf data = {int(sizeof recvbuf), 0, recvbuf};
    int flags = 0;
    alarm(120);
    int r = getmsg(b_fd, nullptr, &data, &flags);
    alarm(0);
    if (r < 0) {
        if (!ack && errno == EAGAIN)
            return false;
        fail("getmsg\n");
    }
    if (data.len <= 0) {
        if (!ack)
            return false;
        errno = 0;
        fail("zero byte read\n");
    }
    log("received %d bytes\n", data.len);
    if (write(file_fd, recvbuf, size_t(data.len)) != data.len)
        fail("write file\n");
    if (ack) {
        char a[3] = {'A', 'C', 'K'};
        struct strbuf out = {3, 3, a};
        if (putmsg(b_fd, nullptr, &out, 0) < 0)
            fail("putsmsg: sendbuf\n");
    }
    return true;
}

// The far end has cleared: what already reached the B channel still goes
// into the file (without acknowledgements: nobody waits for them).
void drain(int b_fd)
{
    int fl = fcntl(b_fd, F_GETFL);
    if (fl < 0 || fcntl(b_fd, F_SETFL, fl | O_NONBLOCK) < 0)
        return;
    struct pollfd p = {b_fd, POLLIN, 0};
    while (poll(&p, 1, 0) > 0 && (p.revents & POLLIN) && recv_data(b_fd, false)) {
    }
}

}  // namespace

int main(int argc, char** argv)
{
    set_log_tag("l4recv");
    catch_sigalarm();
    if (argc > 0 && argv[0] != nullptr)
        progname = argv[0];
    opterr = 0;
    int c;
    while ((c = getopt(argc, argv, "+f:")) != -1) {
        if (c != 'f') {
            printf("usage: %s\t-f [filename]\n", progname);
            exit(1);
        }
        filename = optarg;
    }

    int accept_fd = open_fifo();
    log("Waiting for incoming ISDN connection ...\n");
    int pipe_fd;
    for (;;) {
        uid_t sender = 0;
        pipe_fd = recv_checked_fd(accept_fd, &sender);
        if (pipe_fd == -1)
            fail("accept_fifo_connection\n");
        if (pipe_fd >= 0)
            break;
        // Only the stack (root or our own user) may offer calls here.
        log("accept_fifo_connection: connection from uid %d refused\n", int(sender));
    }
    // One call a run: the path goes as soon as the call is taken (while it
    // is still ours), so that the next listener can attach while this one
    // receives, and no call waits at a listener that accepts no more.
    delete_fifo_path();
    have_ours = false;

    l4_conn_ind in;
    get_l4_conn_in(pipe_fd, &in);
    log("Received connection indication calling_adddress %s channel_id %d channel_rate %d\n",
        calling_address, in.channel, in.rate * 1000);

    log("Waiting for B-channel fd\n");
    uid_t sender = 0;
    int b_fd = recv_checked_fd(pipe_fd, &sender);
    if (b_fd == -1)
        fail("ioctl: I_RECVFD\n");
    if (b_fd == -2) {
        errno = EPERM;
        fail("ioctl: I_RECVFD: descriptor from uid %d refused\n", int(sender));
    }
    log("Received B-channel fd %d\n", b_fd);
    log("File receive in progress ...\n");

    if (filename == nullptr) {
        errno = ENOENT;
        fail("open file\n");
    }
    file_fd = open(filename, O_RDWR | O_CREAT | O_TRUNC, 0777);
    if (file_fd < 0)
        fail("open file\n");

    fds[0] = {pipe_fd, POLLHUP, 0};
    fds[1] = {b_fd, POLLIN, 0};
    for (;;) {
        int n = poll(fds, 2, 1000);
        if (n < 0)
            fail("poll failed\n");
        if (n == 0)
            continue;
        for (struct pollfd& p : fds) {
            if (p.revents == 0)
                continue;
            if (!expected_event(p)) {
                errno = 0;
                fail("bad event\n");
            }
            if (p.fd == pipe_fd) {
                drain(b_fd);
                log("Done.\n");
                close(accept_fd);
                close(pipe_fd);
                close(b_fd);
                close(file_fd);
                exit(0);
            }
            recv_data(b_fd, true);
        }
    }
}
