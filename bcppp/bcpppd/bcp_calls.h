// Calls through the access module: the entry points the module calls back.
#pragma once

#include <cstdint>

extern "C" {
// Access module entry points, resolved by name when it is loaded.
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

int32_t *bcl_call_ind(const void *conn_in);
void bcl_call_cfm(int32_t handle, int incoming, int fd, const void *record);
int bcl_disc_ind(int ignored, uint32_t handle);
}

// PPP start on a connected channel (the descriptor-table callback).
int start_ppp(int index, uint32_t link);
