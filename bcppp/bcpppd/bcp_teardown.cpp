// Link tear-down.  Only the steps that need no PPP kernel driver are here:
// the link's own stream and its state.
#include "bcp_teardown.h"

#include <unistd.h>

#include "bcp_log.h"
#include "bcp_loop.h"

int is_last_link(const bcp_path_t *p)
{
    int busy = 0;
    for (int i = 0; i < BCP_MAXLINKS; i++)
        if (p->link_state[i] != LS_INACTIVE)
            busy++;
    return busy <= 1;
}

void terminate_path(bcp_path_t *p, int link, int hangup)
{
    if (p == nullptr || link < 0 || link >= BCP_MAXLINKS)
        return;
    unsigned ref = bcp_path_ref(p);
    log(2, "terminate_path: terminating p %x state %d perm? %d linkid %d hangup? %d p->cns_id %d\n",
        ref, p->link_state[link], p->type == 0 ? 1 : 0, link, hangup, p->cns_id[link]);
    int state = p->link_state[link];
    if (p->s[link] >= 0) {
        delete_from_fds(p->s[link]);
        close(p->s[link]);
        p->s[link] = -1;
    }
    p->link_state[link] = LS_INACTIVE;
    p->direction[link] = 0;
    p->in_rate[link] = p->out_rate[link] = 0;
    p->link[link].calling_number[0] = '\0';
    log(0, "terminate_path: TERMINATED p %x state %d linkid %d\n", ref, state, link);
}
