// Link statistics every two seconds, the retries and suspension of links
// that do not come up, and bandwidth on demand.
#pragma once

#include <cstdint>

#include "bcp_path.h"

extern int mib_fd;

// Opens the statistics stream: /dev/pppctl with lcp pushed, holding no
// entry of lcp's link table itself.
void init_mib();
// The "statistics" timer's function; starts the next run itself.
void get_statistics(uint32_t, uint32_t, uint32_t);
// Starts one more two-second chain.
void start_statistics();
int get_link_statistics(bcp_path_t *p, int link);
// The 20-byte counter block of an lcp link (big-endian), or nullptr.
const uint8_t *get_raw_stat(int index);
void do_band_on_demand(bcp_path_t *p, int32_t in, int32_t out, int32_t rate, int32_t active,
                       int32_t last_active, int32_t candidate);
void do_resume(bcp_path_t *p, int link);

// The I_STR the statistics stream uses (tests replace it): 0 or -1 with
// errno.
extern int (*bcp_mib_istr)(int fd, int cmd, void *data, int len);
