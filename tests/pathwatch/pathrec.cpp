// pathrec: one statistics request over "/tmp/.bcppp.fifo", as pathwatch
// makes it, and the fields of each path record the replies carry, read at
// the record's own offsets (not through pathwatch's code), so that a test
// can hold the monitor's screen against what the records say:
//
//   path NAME type=T nlinks=N mp=M vj=V ccp=C
//   link I state=S dir=D b=B in=R out=R called=NUMBER calling=NUMBER
//
// One link line for every link in use or below nlinks.  Exit 1 when the
// FIFO cannot be opened or a reply is not one (said on standard error).
#include <fcntl.h>
#include <poll.h>
#include <stropts.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kMsgLen = 2664;
constexpr int kRecordAt = 8;
constexpr int kFlagAt = 2656;

int32_t be32(const uint8_t *p)
{
    return int32_t(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
}

// A NUL-terminated text of at most max bytes; anything not printable as \xNN.
std::string text(const uint8_t *p, size_t max)
{
    std::string s;
    for (size_t i = 0; i < max && p[i]; ++i) {
        if (p[i] > ' ' && p[i] < 0x7f) {
            s += char(p[i]);
        } else {
            char e[5];
            snprintf(e, sizeof e, "\\x%02x", p[i]);
            s += e;
        }
    }
    return s;
}

void show(const uint8_t *r)
{
    const int32_t nlinks = be32(r + 2352);
    printf("path %s type=%d nlinks=%d mp=%d vj=%d ccp=%d\n", text(r + 1746, 256).c_str(), be32(r + 1608),
           nlinks, be32(r + 2560), be32(r + 2572), be32(r + 2576));
    for (int i = 0; i < 10; ++i) {
        const int32_t state = be32(r + 1400 + 4 * i);
        if (state == 0 && i >= nlinks)
            continue;
        printf("link %d state=%d dir=%d b=%d in=%d out=%d called=%s calling=%s\n", i, state,
               be32(r + 1704 + 4 * i), be32(r + 2204 + 4 * i), be32(r + 2368 + 4 * i),
               be32(r + 2408 + 4 * i), text(r + 214 + 124 * i, 54).c_str(),
               text(r + 160 + 124 * i, 54).c_str());
    }
}

}  // namespace

int main()
{
    int fd = open("/tmp/.bcppp.fifo", O_RDWR);
    if (fd < 0) {
        perror("pathrec: /tmp/.bcppp.fifo");
        return 1;
    }
    static uint8_t msg[kMsgLen];
    msg[2] = 0x10;  // LINK_STATS_REQ 0x1000, big-endian
    strbuf req = {0, kMsgLen, reinterpret_cast<char *>(msg)};
    if (putmsg(fd, nullptr, &req, 0) < 0) {
        perror("pathrec: putmsg");
        return 1;
    }
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 10000) <= 0) {
            fprintf(stderr, "pathrec: no reply in 10 s\n");
            return 1;
        }
        memset(msg, 0, sizeof msg);
        strbuf data = {kMsgLen, 0, reinterpret_cast<char *>(msg)};
        int flags = 0;
        int rc = getmsg(fd, nullptr, &data, &flags);
        if (rc != 0 || data.len != kMsgLen || be32(msg) != 0x1100) {
            fprintf(stderr, "pathrec: not a reply (rc %d, %d bytes)\n", rc, data.len);
            return 1;
        }
        show(msg + kRecordAt);
        if (be32(msg + kFlagAt) == 1)
            break;
    }
    close(fd);
    return 0;
}
