// isdnsimctl SOCKET COMMAND...: sends one control command to isdnsim and
// prints the answer.  Exit status 0 when isdnsim answered "ok".
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <string>

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: isdnsimctl SOCKET COMMAND [ARGS...]\n");
        return 2;
    }
    std::string cmd;
    for (int i = 2; i < argc; ++i) {
        if (i > 2)
            cmd += ' ';
        cmd += argv[i];
    }
    cmd += '\n';
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    struct sockaddr_un sa;
    memset(&sa, 0, sizeof sa);
    sa.sun_family = AF_UNIX;
    snprintf(sa.sun_path, sizeof sa.sun_path, "%s", argv[1]);
    if (fd < 0 || connect(fd, reinterpret_cast<struct sockaddr *>(&sa), sizeof sa) < 0) {
        perror("isdnsimctl: connect");
        return 1;
    }
    struct timeval tv = {10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    if (send(fd, cmd.data(), cmd.size(), MSG_NOSIGNAL) < 0) {
        perror("isdnsimctl: send");
        return 1;
    }
    std::string reply;
    char buf[512];
    while (reply.find('\n') == std::string::npos) {
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) {
            fprintf(stderr, "isdnsimctl: no answer\n");
            return 1;
        }
        reply.append(buf, static_cast<size_t>(n));
    }
    fputs(reply.c_str(), stdout);
    return reply.rfind("ok", 0) == 0 ? 0 : 1;
}
