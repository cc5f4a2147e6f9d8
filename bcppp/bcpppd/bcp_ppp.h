// PPP on a connected B channel: the start, the link streams' messages and
// the events sent to lcp and pppctl.
#pragma once

#include <cstdint>

#include "bcp_path.h"

// Descriptor-table callbacks (index, link).
int start_ppp(int index, uint32_t link);
int process_ppp_msg(int index, uint32_t link);

// An event (PPP_EVENT_OPEN, _UP, _CLOSE) to lcp on a link stream:
// 0 sent, -1 refused, -2 no stream.
int send_ppp_event(int fd, int event, uint32_t protocol);
// A network-control event to pppctl for the path's interface: 0 sent,
// -1 refused.
int send_ismux_event(bcp_path_t *p, int event, uint32_t protocol);
// 1 when no other link of the path is in state ip.
int first_bundle_link(const bcp_path_t *p, int link);
