/* Descriptor table of sigstackd: one poll entry, callback and argument per
 * descriptor.  The physical layer registers the driver devices, the layer-4
 * module its pipes; the main loop polls it for at most 50 ms per turn.
 * Exported to the layer-4 module by name (C linkage). */
#ifndef L4I_FDS_H
#define L4I_FDS_H

#include <poll.h>
#include <signal.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Called as callback(handle, descriptor, returned events, argument) only
 * when every returned event was asked for; its result is ignored. */
typedef int (*l4i_callback_t)(int handle, int fd, short revents, long arg);

#define L4I_FIRST_HANDLE 0x10001

int l4i_add_to_fds(int fd, short events, l4i_callback_t callback, long arg);
int l4i_delete_from_fds(int handle);
int l4i_change_callback(int handle, l4i_callback_t callback, long arg);
int l4i_change_events(int handle, short events);
int l4i_handle_to_fd(int handle);
int l4i_dispatch(int timeout_ms);

/* Set by the daemon's SIGTERM handler: a poll interrupted by it is the
 * orderly end of the loop, not a failure. */
extern volatile sig_atomic_t l4i_stop_requested;

/* Inspection for tests and diagnostics. */
int l4i_nfds(void);
const struct pollfd *l4i_pollfds(void);
/* Drops every entry and frees the arrays (tests only). */
void l4i_reset_fds(void);

#ifdef __cplusplus
}
#endif

#endif
