// Operations on the path list: look-ups, temporary paths, release.
#pragma once

#include <cstdint>

#include "bcp_path.h"

void add_path(bcp_path_t *p);
bcp_path_t *get_path_by_intf(int if_type, int unit);
bcp_path_t *get_path_by_addr(const uint8_t event[28]);
bcp_path_t *get_path_by_fd(int fd);
bcp_path_t *get_path_link_by_fd(int fd, int *link);
bcp_path_t *get_path_link_by_cns_id(int32_t handle, int *link);
bcp_path_t *get_path_by_name(const char *number, int *link);
bcp_path_t *get_path_by_pap_peer(const char *id, const char *password);
bcp_path_t *get_path_by_chap_peer(const char *name);
int get_free_inactive_link(bcp_path_t *p);
int strrcmp(const char *a, const char *b);
void initialize_temporary_path(bcp_path_t *p);
bcp_path_t *add_temporary_path();
bcp_path_t *get_temporary_path();
void free_path(bcp_path_t *p);
void disable_path(bcp_path_t *p);
void enable_path(bcp_path_t *p);
