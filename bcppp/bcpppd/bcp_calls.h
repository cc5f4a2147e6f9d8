// Calls through the access module: loading it, placing calls on links,
// the entry points the module calls back, and clearing a call.
#pragma once

#include <cstdint>

#include "bcp_path.h"

extern "C" {
// Access module entry points, resolved by name when it is loaded.  The
// records are those of the L4 FIFO protocol, as they travel (big-endian).
typedef int (*bcl_init_t)(int argc, char **argv);
typedef int (*bcl_call_req_t)(int32_t *slot, const void *conn_rq);
typedef int (*bcl_disc_req_t)(int32_t *slot);
struct bcl_scheme_t {
    void *handle;
    bcl_init_t bcl_init;
    bcl_call_req_t bcl_call_req;
    bcl_disc_req_t bcl_disc_req;
};
extern struct bcl_scheme_t bcl_scheme;

// Exported to the module.
int32_t *bcl_call_ind(const void *conn_in);
void bcl_call_cfm(int32_t handle, int incoming, int fd, const void *record);
int bcl_disc_ind(int ignored, uint32_t handle);
}

// Call modes.
constexpr int BCP_CALL_NORMAL = 0;     // demand dialling, bandwidth on demand
constexpr int BCP_CALL_CALLBACK = 1;   // the "callback" timer
constexpr int BCP_CALL_HUNTING = 2;    // a hunt's calls

void outgoing_call(bcp_path_t *p, int link, int mode);
// Places the call on link with the number and call parameters of
// source_link (a second link to a peer that called in).
void outgoing_call_new(bcp_path_t *p, int link, int mode, int source_link);
// Timer function: outgoing_call(path by reference, link, mode).
void outgoing_call_timer(uint32_t path_ref, uint32_t link, uint32_t mode);

// The last step of a link's tear-down: the handle closed (default module)
// and, unless the far side cleared it, the clear request to the module.
void clear_call(bcp_path_t *p, int link, int hangup);
