// The IP interfaces pppctl offers, seen from bcpppd: names, addresses, MTU
// and up flag through socket ioctls; registration with pppctl and the
// events of the control stream; the bundle stream of a path; wildcard
// interfaces; the default route and the host routes through /dev/ip.
#pragma once

#include <cstdint>

#include "bcp_path.h"

// Interface operations.  Addresses are host-order numbers (the record's
// words go big-endian on the wire).
uint32_t get_if_addr(bcp_path_t *p);
int64_t get_if_addr2(bcp_path_t *p);    // -1 when it cannot be read
void set_if_addr(bcp_path_t *p, uint32_t addr);
uint32_t get_if_dst_addr(bcp_path_t *p);
void set_if_dst_addr(bcp_path_t *p, uint32_t addr);
unsigned get_if_mtu(bcp_path_t *p);
void set_if_mtu(bcp_path_t *p, unsigned mtu);
void mark_if_up(bcp_path_t *p);
void mark_if_down(bcp_path_t *p);
// The same without stopping the daemon: false when the ioctl was refused
// (values a peer negotiated).
bool try_set_if_addr(bcp_path_t *p, uint32_t addr);
bool try_set_if_dst_addr(bcp_path_t *p, uint32_t addr);
bool try_set_if_mtu(bcp_path_t *p, unsigned mtu);

void register_interfaces();
const char *get_new_if();
int process_ifppp_msg(int index, uint32_t arg);
int already_connecting(const bcp_path_t *p);
void disconnect(const uint8_t event[28]);

void add_to_bundle(bcp_path_t *p, int link);
void delete_from_bundle(bcp_path_t *p, int link);
int single_bundle_link(const bcp_path_t *p);

void add_default_route(bcp_path_t *p);
void delete_default_route(bcp_path_t *p);
void delete_default_route_2(uint32_t gateway);
void add_route(bcp_path_t *p, uint32_t dst);
void delete_route(bcp_path_t *p, uint32_t dst);
void delete_route_dst_gwy(uint32_t dst, uint32_t gateway);
void delete_added_routes();
void delete_dyn_default_route();
void check_and_add_route(bcp_path_t *p);

// Start-up and reload: the interface addresses of every path.
void check_ip_address();

// I_STR with a time-out in seconds (0: the platform's default).
int bcp_istr(int fd, int cmd, void *data, int len, int timeout_s = 0);

// Dotted form of a host-order address (a static buffer per call site
// would be overwritten; this one rotates over four).
const char *bcp_dotted(uint32_t addr);
