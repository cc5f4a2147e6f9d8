// The path's IP interface: addresses, the bundle stream, routes and the
// control stream's events.
#pragma once

#include <cstdint>

#include "bcp_path.h"

// Control-stream callback (index, argument).
int process_ifppp_msg(int index, uint32_t arg);

// A free point-to-point interface, now marked up, or nullptr; the name
// lives until the next call.
const char *get_new_if();

// Addresses are IPv4 words in network order.
void set_if_addr(bcp_path_t *p, uint32_t addr);
void set_if_dst_addr(bcp_path_t *p, uint32_t addr);
void mark_if_down(bcp_path_t *p);

// 1 when at most one link of the path is in state ip.
int single_bundle_link(const bcp_path_t *p);
void delete_from_bundle(bcp_path_t *p, int link);

void delete_default_route(bcp_path_t *p);
void delete_added_routes();
