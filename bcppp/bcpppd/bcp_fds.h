// Descriptor table shared by bcpppd and secured: two parallel arrays
// handed to poll as they are, one callback per entry (C linkage: bcpppd
// exports them to its access module).
#pragma once

#include <poll.h>
#include <cstdint>

extern "C" {

typedef int (*bcp_callback_t)(int index, uint32_t arg);
struct bcp_cb_entry {
    bcp_callback_t fn;
    uint32_t arg;
};

extern struct pollfd *fds;
extern struct bcp_cb_entry *callbacks;
extern int nfds;
extern int max_fds;

void add_to_fds(int fd, short events, bcp_callback_t callback, uint32_t arg);
void delete_from_fds(int fd);
void change_callback(int index, bcp_callback_t callback, uint32_t arg);
int expected_event(struct pollfd pfd);
}
