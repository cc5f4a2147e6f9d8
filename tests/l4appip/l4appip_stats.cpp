// Asks the server behind the listener FIFO for path statistics once, as
// the path monitor does, and prints what came back: one line per reply
// (flag, connection name, type, number of links, link 0's state and called
// number) and a summary. -c CODE sends another request code; -s SECS waits
// before reading, so that the replies pile up in the pipe; -o FILE keeps
// the replies as they came.
#include <fcntl.h>
#include <poll.h>
#include <stropts.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "l4appip.h"
#include "uts/common/sys/l4_fifo.h"

int main(int argc, char **argv)
{
    int code = L4APPIP_STATS_REQ, pause = 0, c;
    FILE *raw = nullptr;
    while ((c = getopt(argc, argv, "+c:s:o:")) != -1) {
        if (c == 'o')
            raw = fopen(optarg, "w");
        else if (c == 'c')
            code = int(strtol(optarg, nullptr, 0));
        else if (c == 's')
            pause = atoi(optarg);
        else
            return 2;
    }
    int fd = open(L4_FIFO_LISTENER, O_RDWR | O_NOFOLLOW);
    if (fd < 0) {
        printf("open failed errno %d\n", errno);
        return 1;
    }
    uint8_t req[L4APPIP_STATS_SIZE] = {};
    l4_put32(req, code);
    struct strbuf d = {L4APPIP_STATS_SIZE, L4APPIP_STATS_SIZE, reinterpret_cast<char *>(req)};
    if (putmsg(fd, nullptr, &d, 0) < 0) {
        printf("putmsg failed errno %d\n", errno);
        return 1;
    }
    if (pause > 0)
        sleep(unsigned(pause));
    int replies = 0, flagged = 0;
    for (;;) {
        // Bounded: a server that never answers fails the check.
        struct pollfd p = {fd, POLLIN, 0};
        if (poll(&p, 1, 10000) <= 0) {
            printf("no reply\n");
            return 1;
        }
        static uint8_t r[L4APPIP_STATS_SIZE + 16];
        struct strbuf rd = {int(sizeof r), 0, reinterpret_cast<char *>(r)};
        int flags = 0;
        if (getmsg(fd, nullptr, &rd, &flags) < 0 || rd.len <= 0) {
            printf("closed after %d replies\n", replies);
            return 1;
        }
        if (raw != nullptr)
            fwrite(r, 1, size_t(rd.len), raw);
        const uint8_t *rec = r + L4APPIP_STATS_RECORD;
        char name[257] = {}, called[L4_NUMBER_SIZE + 1];
        memcpy(name, rec + 1746, 256);
        l4_get_string(called, reinterpret_cast<const char *>(rec + 214), L4_NUMBER_SIZE);
        int flag = l4_get32(r + L4APPIP_STATS_LAST);
        printf("reply len %d code 0x%x flag %d name %s namelen %d type %d nlinks %d state0 %d called0 %s\n",
               rd.len, unsigned(l4_get32(r)), flag, name, (rec[1744] << 8) | rec[1745],
               l4_get32(rec + 1608), l4_get32(rec + 2352), l4_get32(rec + 1400), called);
        replies++;
        if (flag == 1) {
            flagged++;
            break;
        }
    }
    printf("replies %d\n", replies);
    if (raw != nullptr)
        fclose(raw);
    close(fd);
    return 0;
}
