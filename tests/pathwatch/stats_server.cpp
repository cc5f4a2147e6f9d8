// Stand-in for the statistics server behind the listener FIFO: attaches
// "/tmp/.bcppp.fifo" with connld, and answers each request with the paths
// of a table file (read again for every request, so a test changes what
// the next cycle shows by replacing the file).  Each request it takes is
// said on standard output: "request LEN CODE ZEROS".
//
//   pathwatch_server TABLE READY_FILE
#include "path_table.h"

#include <fcntl.h>
#include <stropts.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

const char FIFO_PATH[] = "/tmp/.bcppp.fifo";

extern "C" void on_term(int)
{
    unlink(FIFO_PATH);
    _exit(0);
}

int die(const char *what)
{
    perror(what);
    unlink(FIFO_PATH);
    return 1;
}

bool read_table(const char *file, pathtest::Table &t)
{
    std::ifstream f(file);
    std::stringstream s;
    s << f.rdbuf();
    std::string err;
    if (!pathtest::load_table(s.str(), t, err)) {
        fprintf(stderr, "pathwatch_server: %s\n", err.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: pathwatch_server TABLE READY_FILE\n");
        return 2;
    }
    setvbuf(stdout, nullptr, _IOLBF, 0);
    signal(SIGTERM, on_term);
    int p[2];
    if (pipe(p) < 0)
        return die("pipe");
    if (ioctl(p[1], I_PUSH, "connld") < 0)
        return die("I_PUSH connld");
    int f = open(FIFO_PATH, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (f < 0)
        return die(FIFO_PATH);
    close(f);
    if (fattach(p[1], FIFO_PATH) < 0)
        return die("fattach");
    if (FILE *r = fopen(argv[2], "w"))
        fclose(r);
    std::vector<int> held;   // pipes of cycles left unanswered
    for (;;) {
        struct strrecvfd r;
        memset(&r, 0, sizeof r);
        if (ioctl(p[0], I_RECVFD, &r) < 0)
            return die("I_RECVFD");
        char buf[4096];
        struct strbuf data = {static_cast<int>(sizeof buf), 0, buf};
        int flags = 0;
        if (getmsg(r.fd, nullptr, &data, &flags) < 0) {
            perror("getmsg");
            close(r.fd);
            continue;
        }
        uint32_t code = data.len >= 4 ? uint32_t(uint8_t(buf[0])) << 24 | uint32_t(uint8_t(buf[1])) << 16 |
                                            uint32_t(uint8_t(buf[2])) << 8 | uint8_t(buf[3])
                                      : 0;
        bool zeros = true;
        for (int i = 4; i < data.len; ++i)
            zeros = zeros && buf[i] == 0;
        printf("request %d 0x%x %s\n", data.len, code, zeros ? "zeros" : "other");
        pathtest::Table t;
        if (!read_table(argv[1], t) || t.close) {
            close(r.fd);
            continue;
        }
        if (!t.reply) {
            held.push_back(r.fd);
            continue;
        }
        for (const std::string &m : pathtest::replies(t)) {
            struct strbuf d = {0, static_cast<int>(m.size()), const_cast<char *>(m.data())};
            if (putmsg(r.fd, nullptr, &d, 0) < 0) {
                perror("putmsg");
                break;
            }
        }
        if (t.flag)
            close(r.fd);
        else
            held.push_back(r.fd);
    }
}
