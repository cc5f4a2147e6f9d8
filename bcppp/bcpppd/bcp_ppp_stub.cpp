// Until PPP start and the link events are built: a connected channel waits
// unpolled, nothing is sent to lcp or pppctl.
#include <poll.h>

#include "bcp_loop.h"
#include "bcp_ppp.h"

int start_ppp(int index, uint32_t)
{
    if (index >= 0 && index < nfds)
        fds[index].events = 0;
    return 0;
}

int process_ppp_msg(int, uint32_t) { return 0; }

int send_ppp_event(int fd, int, uint32_t) { return fd < 0 ? -2 : 0; }

int send_ismux_event(bcp_path_t *, int, uint32_t) { return 0; }

int first_bundle_link(const bcp_path_t *p, int link)
{
    for (int i = 0; i < p->nlinks && i < BCP_MAXLINKS; i++)
        if (i != link && p->link_state[i] == LS_IP)
            return 0;
    return 1;
}
