// A short show of the platform: a server attaches a connld pipe to a path;
// a client opens the path (a private pipe to the server), opens an echo
// stream, passes it over the private pipe and asks the server to use it.
// Exit status 0 only if every step worked.
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stropts.h>
#include <sys/stat.h>

#include "host_runner.h"
#include "sh_test_util.h"

using namespace shtest;

namespace {

const char *g_who = "server";

void say(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    printf("sh_demo %-6s: ", g_who);
    vprintf(fmt, ap);
    printf("\n");
    fflush(stdout);
    va_end(ap);
}

int failed(const char *what)
{
    say("FAILED: %s (%s)", what, strerror(errno));
    return 1;
}

bool wait_in(int fd) { return poll1(fd, POLLIN, 10000) & POLLIN; }

int client(const std::string &path)
{
    g_who = "client";
    int priv = open(path.c_str(), O_RDWR);
    if (priv < 0)
        return failed("open of the rendezvous path");
    say("opened %s: private pipe fd %d", path.c_str(), priv);
    int e = open(dev("/dev/echo").c_str(), O_RDWR);
    if (e < 0)
        return failed("open /dev/echo");
    if (put_data(e, "left on the echo stream by the client") < 0)
        return failed("putmsg on echo");
    say("opened /dev/echo as fd %d and wrote a message on it", e);
    if (ioctl(priv, I_SENDFD, e) < 0)
        return failed("I_SENDFD");
    close(e);
    say("passed the echo stream to the server and closed my copy");
    if (put_data(priv, "please use the stream I sent") < 0)
        return failed("putmsg request");
    if (!wait_in(priv))
        return failed("no answer");
    Got g = get(priv, -1, 256);
    if (g.r < 0)
        return failed("getmsg answer");
    say("answer: \"%s\"", g.data.c_str());
    return g.data == "echo said: ping from the server" ? 0 : 1;
}

} // namespace

int main()
{
    setvbuf(stdout, nullptr, _IOLBF, 0);
    HostRunner host;
    if (!host.start()) {
        fprintf(stderr, "sh_demo: no streamhost\n");
        return 1;
    }
    std::string path = "/tmp/sh_demo.fifo";
    int p[2];
    if (pipe(p) < 0)
        return failed("pipe");
    if (ioctl(p[1], I_PUSH, "connld") < 0)
        return failed("I_PUSH connld");
    unlink(path.c_str());
    int f = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0666);
    if (f < 0)
        return failed("create the path");
    close(f);
    if (fattach(p[1], path.c_str()) < 0)
        return failed("fattach");
    struct stat st;
    stat(path.c_str(), &st);
    say("pipe %d/%d, connld pushed, attached at %s (stat: %s)", p[0], p[1], path.c_str(),
        S_ISFIFO(st.st_mode) ? "a FIFO" : "not a FIFO");

    Child c = spawn([&] { return client(path); });
    int rc = 1;
    do {
        if (!wait_in(p[0])) {
            failed("nobody came");
            break;
        }
        struct strrecvfd r;
        if (ioctl(p[0], I_RECVFD, &r) < 0) {
            failed("I_RECVFD of the private pipe");
            break;
        }
        say("a client opened the path: private pipe fd %d from uid %d gid %d", r.fd,
            static_cast<int>(r.uid), static_cast<int>(r.gid));
        if (!wait_in(r.fd)) {
            failed("nothing on the private pipe");
            break;
        }
        struct strrecvfd er;
        if (ioctl(r.fd, I_RECVFD, &er) < 0) {
            failed("I_RECVFD of the echo stream");
            break;
        }
        say("received the client's echo stream as fd %d", er.fd);
        if (!wait_in(er.fd)) {
            failed("nothing on the echo stream");
            break;
        }
        Got g = get(er.fd, -1, 256);
        say("echo stream had: \"%s\"", g.data.c_str());
        if (put_data(er.fd, "ping from the server") < 0 || !wait_in(er.fd)) {
            failed("echo round trip");
            break;
        }
        Got echoed = get(er.fd, -1, 256);
        say("echo answered: \"%s\"", echoed.data.c_str());
        if (!wait_in(r.fd)) {
            failed("no request");
            break;
        }
        Got req = get(r.fd, -1, 256);
        say("request: \"%s\"", req.data.c_str());
        put_data(r.fd, "echo said: " + echoed.data);
        int cs = c.wait(10000);
        say("client exited with status %d", cs);
        rc = cs == 0 && g.data == "left on the echo stream by the client" ? 0 : 1;
        close(er.fd);
        close(r.fd);
    } while (false);
    fdetach(path.c_str());
    unlink(path.c_str());
    say(rc == 0 ? "ok" : "FAILED");
    return rc;
}
