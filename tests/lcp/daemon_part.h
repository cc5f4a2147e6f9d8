// What the test programs that play the PPP daemon's part share: daemon
// commands with I_STR, and a call placed through the layer-4 module whose
// B channel comes back as a descriptor. Each program sets dp_name.
#pragma once

#include "isdn/tests/l4_tool.h"
#include "uts/common/sys/l4_fifo.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stropts.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dp {

using Bytes = std::vector<uint8_t>;

inline const char *dp_name = "daemon";

[[noreturn]] inline void die(const char *what)
{
    fprintf(stderr, "%s: %s: %s\n", dp_name, what, strerror(errno));
    exit(1);
}

inline int command(int fd, int code, Bytes &b)
{
    struct strioctl io;
    io.ic_cmd = code;
    io.ic_timout = 10;
    io.ic_len = static_cast<int>(b.size());
    io.ic_dp = reinterpret_cast<char *>(b.data());
    return ioctl(fd, I_STR, &io);
}

inline void must(int fd, int code, Bytes b, const char *what)
{
    if (command(fd, code, b) < 0)
        die(what);
}

// Calls number (bearer service 'V' or as given); the B channel's
// descriptor, the call's pipe in *pipe_fd (closing it clears the call).
inline int place_call(const char *number, uint8_t service, int *pipe_fd, l4_conn_ind *co)
{
    struct stat st;
    if (lstat(L4_FIFO_RENDEZVOUS, &st) != 0 || !S_ISFIFO(st.st_mode))
        die("rendezvous");
    *pipe_fd = open(L4_FIFO_RENDEZVOUS, O_RDWR | O_NOFOLLOW);
    if (*pipe_fd < 0)
        die("open rendezvous");
    l4_conn_rq rq;
    memset(&rq, 0, sizeof rq);
    snprintf(rq.called_number, sizeof rq.called_number, "%s", number);
    rq.service = service;
    rq.ph_nai = -1;
    rq.profile = -1;
    rq.grouping = 1;
    uint8_t rec[L4_CONN_RQ_SIZE];
    l4_put_conn_rq(rq, rec);
    struct strbuf data = {L4_CONN_RQ_SIZE, L4_CONN_RQ_SIZE, reinterpret_cast<char *>(rec)};
    if (putmsg(*pipe_fd, nullptr, &data, 0) < 0)
        die("putmsg l4_conn_rq");
    // A pipe hung up with nothing to read: the module refused or cleared
    // the call before it was connected.
    struct pollfd pf = {*pipe_fd, POLLIN, 0};
    if (poll(&pf, 1, -1) == 1 && (pf.revents & POLLHUP) && !(pf.revents & POLLIN)) {
        fprintf(stderr, "%s: call to %s not connected: the layer-4 module hung up the call's pipe\n",
                dp_name, number);
        exit(1);
    }
    get_l4_conn_record(*pipe_fd, L4_CONN_CO, "get_l4_conn_co", co);
    uid_t sender = 0;
    int b = recv_checked_fd(*pipe_fd, &sender);
    if (b < 0)
        die("I_RECVFD");
    return b;
}

}  // namespace dp
