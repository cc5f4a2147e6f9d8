// Taking a link of a path down, one state at a time.
#pragma once

#include <cstdint>

#include "bcp_path.h"

// hangup: 1 when the far side or the network already cleared the call.
void terminate_path(bcp_path_t *p, int link, int hangup);
int is_last_link(const bcp_path_t *p);

// What the walk asks of the PPP and interface code, by pointer so that a
// test can watch the order of the steps.  Defaults: the real operations.
struct bcp_lower_ops {
    int (*send_ismux_event)(bcp_path_t *p, int event, uint32_t protocol);
    int (*send_ppp_event)(int fd, int event, uint32_t protocol);
    int (*single_bundle_link)(const bcp_path_t *p);
    void (*delete_from_bundle)(bcp_path_t *p, int link);
    void (*delete_default_route)(bcp_path_t *p);
    void (*delete_added_routes)();
    void (*set_if_addr)(bcp_path_t *p, uint32_t addr);
    void (*set_if_dst_addr)(bcp_path_t *p, uint32_t addr);
    void (*mark_if_down)(bcp_path_t *p);
    const char *(*get_new_if)();
};
extern bcp_lower_ops bcp_lower;
