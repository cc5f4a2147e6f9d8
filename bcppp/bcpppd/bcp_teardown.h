// Taking a link of a path down.
#pragma once

#include "bcp_path.h"

// hangup: 1 when the far side or the network already cleared the call.
void terminate_path(bcp_path_t *p, int link, int hangup);
int is_last_link(const bcp_path_t *p);
