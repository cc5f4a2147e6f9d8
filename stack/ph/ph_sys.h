// The system calls of the physical layer, through one table so that a
// test can stand in for the driver and the descriptor table.
#pragma once

#include <poll.h>
#include <stropts.h>

#include "stack/l4intf/l4i_fds.h"

struct ph_sys_ops {
    int (*open)(const char* path, int flags);
    int (*ioctl)(int fd, unsigned long request, void* arg);
    int (*putmsg)(int fd, const struct strbuf* ctl, const struct strbuf* data, int flags);
    int (*getmsg)(int fd, struct strbuf* ctl, struct strbuf* data, int* flags);
    int (*poll)(struct pollfd* fds, nfds_t n, int timeout_ms);
    int (*add_to_fds)(int fd, short events, l4i_callback_t callback, long arg);
    int (*change_events)(int handle, short events);
};

// The table in use (the real calls by default).
extern ph_sys_ops ph_sys;
// The real calls.
ph_sys_ops ph_sys_default();

// Descriptor callbacks, for tests that drive them directly.
extern "C" int ph_rcv_message(int handle, int fd, short revents, long arg);
extern "C" int ph_rcv_mgt(int handle, int fd, short revents, long arg);

// Frames waiting for the D channel to drain (flow control), per nai.
unsigned ph_pending_count(unsigned char nai);
