// A stand-in access module that connects the daemon to itself: a call
// placed on any path gets /dev/pair/0 as its B channel, and the far end,
// /dev/pair/1, is offered back to the daemon as an incoming call from the
// number in $PAIRMOD_CALLER (default 1000).  So two paths of one bcpppd
// bring PPP up with each other over the pair driver.
//
// $PAIRMOD_REFUSE_IN set: the incoming half is not offered (the far end
// stays silent); $PAIRMOD_FAIL set: every call request is refused.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" {
int log(int level, const char *fmt, ...);
typedef int (*bcp_callback_t)(int index, uint32_t arg);
void add_to_fds(int fd, short events, bcp_callback_t callback, uint32_t arg);
void delete_from_fds(int fd);
int32_t *bcl_call_ind(const void *conn_in);
void bcl_call_cfm(int32_t handle, int incoming, int fd, const void *record);
}

namespace {

int trigger[2] = {-1, -1};
int out_fd = -1, in_fd = -1;
int32_t next_handle = 7000;
int32_t out_handle = -1, in_handle = -1;   // -1: that half is not held

void put32(uint8_t *o, uint32_t v)
{
    o[0] = uint8_t(v >> 24);
    o[1] = uint8_t(v >> 16);
    o[2] = uint8_t(v >> 8);
    o[3] = uint8_t(v);
}

// The call "connects" on the next turn of the daemon's loop.
int connected(int, uint32_t)
{
    char c;
    if (read(trigger[0], &c, 1) != 1)
        return 0;
    delete_from_fds(trigger[0]);
    close(trigger[0]);
    close(trigger[1]);
    trigger[0] = trigger[1] = -1;
    uint8_t rec[80] = {};
    put32(rec, 1026);
    put32(rec + 60, 1);    // B channel
    put32(rec + 64, 64);   // kbit/s
    log(0, "pair module: call connected on fd %d\n", out_fd);
    bcl_call_cfm(out_handle, 0, out_fd, rec);
    if (getenv("PAIRMOD_REFUSE_IN") != nullptr)
        return 0;
    uint8_t in[80] = {};
    put32(in, 1024);
    put32(in + 60, 2);
    put32(in + 64, 64);
    const char *caller = getenv("PAIRMOD_CALLER");
    snprintf(reinterpret_cast<char *>(in + 4), 54, "%s", caller ? caller : "1000");
    int32_t *slot = bcl_call_ind(in);
    if (slot == nullptr) {
        log(0, "pair module: incoming call refused\n");
        close(in_fd);
        in_fd = -1;
        return 0;
    }
    in_handle = *slot = next_handle++;
    log(0, "pair module: incoming call on fd %d\n", in_fd);
    bcl_call_cfm(*slot, 1, in_fd, in);
    return 0;
}

}  // namespace

extern "C" int bcl_init(int argc, char **)
{
    log(0, "pair module: bcl_init argc %d\n", argc);
    return 0;
}

extern "C" int bcl_call_req(int32_t *slot, const void *rq)
{
    const char *number = static_cast<const char *>(rq) + 4;
    log(0, "pair module: call to %s\n", number);
    if (getenv("PAIRMOD_FAIL") != nullptr)
        return 0;
    // One pair: a second call (bandwidth on demand) would share its
    // streams; it is refused while either half is held.
    if (out_handle != -1 || in_handle != -1) {
        log(0, "pair module: pair in use\n");
        return 0;
    }
    out_fd = open("/dev/pair/0", O_RDWR);
    in_fd = open("/dev/pair/1", O_RDWR);
    if (out_fd < 0 || in_fd < 0 || pipe(trigger) < 0) {
        log(0, "pair module: no pair\n");
        if (out_fd >= 0)
            close(out_fd);
        if (in_fd >= 0)
            close(in_fd);
        return 0;
    }
    out_handle = next_handle++;
    *slot = out_handle;
    if (write(trigger[1], "x", 1) != 1)
        return 0;
    add_to_fds(trigger[0], POLLIN, connected, 0);
    return 1;
}

extern "C" int bcl_disc_req(int32_t *slot)
{
    log(0, "pair module: clear %d\n", *slot);
    if (*slot == out_handle)
        out_handle = -1;
    if (*slot == in_handle)
        in_handle = -1;
    *slot = -1;
    return 0;
}
