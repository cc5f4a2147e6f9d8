// Descriptor table shared by bcpppd and secured: two parallel arrays
// handed to poll as they are, one callback per entry.  The table functions
// are exported by name to bcpppd's access module (C linkage).
#include "bcp_fds.h"

#include <cstdlib>

#include "bcp_log.h"

struct pollfd *fds = nullptr;
struct bcp_cb_entry *callbacks = nullptr;
int nfds = 0;
int max_fds = 0;

namespace {

void grow_fds()
{
    int ncap = max_fds ? max_fds * 2 : 16;
    auto *nf = static_cast<pollfd *>(realloc(fds, sizeof(pollfd) * size_t(ncap)));
    if (nf == nullptr)
        fail("create_fds: no memory for fds array\n");
    fds = nf;
    auto *nc = static_cast<bcp_cb_entry *>(realloc(callbacks, sizeof(bcp_cb_entry) * size_t(ncap)));
    if (nc == nullptr)
        fail("create_fds: no memory for callbacks array\n");
    callbacks = nc;
    for (int i = max_fds; i < ncap; i++) {
        fds[i] = pollfd{-1, 0, 0};
        callbacks[i] = bcp_cb_entry{nullptr, 0};
    }
    max_fds = ncap;
    log(42, "create_fds: %lu elements created\n", static_cast<unsigned long>(ncap));
}

}  // namespace

void add_to_fds(int fd, short events, bcp_callback_t callback, uint32_t arg)
{
    if (fd < 0) {
        log(42, "add_to_fds: bogus fd=%d\n", fd);
        return;
    }
    for (int i = 0; i < nfds; i++)
        if (fds[i].fd == fd) {
            log(42, "add_to_fds: cannot add copy of fd[%d].fd=%d\n", i, fd);
            return;
        }
    if (nfds == max_fds)
        grow_fds();
    int i = nfds++;
    fds[i] = pollfd{fd, events, 0};
    callbacks[i] = bcp_cb_entry{callback, arg};
    log(42, "add_to_fds: fds[%d].{fd, events, callback arg}={%d, 0x%x, 0x%x (%x)}\n", i, fd,
        unsigned(uint16_t(events)), unsigned(reinterpret_cast<uintptr_t>(callback)), arg);
}

void delete_from_fds(int fd)
{
    for (int i = 0; i < nfds; i++) {
        if (fds[i].fd != fd)
            continue;
        log(42, "delete_from_fds: fds[%d].fd=%d\n", i, fd);
        for (int j = i; j + 1 < nfds; j++) {
            fds[j] = fds[j + 1];
            callbacks[j] = callbacks[j + 1];
        }
        nfds--;
        fds[nfds] = pollfd{-1, 0, 0};
        callbacks[nfds] = bcp_cb_entry{nullptr, 0};
        return;
    }
    log(42, "fds: attempted removal of non-existent fd\n");
}

void change_callback(int index, bcp_callback_t callback, uint32_t arg)
{
    callbacks[index] = bcp_cb_entry{callback, arg};
}

int expected_event(struct pollfd pfd)
{
    return (pfd.revents & ~pfd.events) == 0;
}
