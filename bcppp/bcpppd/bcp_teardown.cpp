// Link tear-down: every way a link ends walks it down from its state, one
// state at a time, undoing what the way up did.
#include "bcp_teardown.h"

#include <unistd.h>

#include <cstddef>
#include <cstring>

#include "bcp_calls.h"
#include "bcp_if.h"
#include "bcp_log.h"
#include "bcp_loop.h"
#include "bcp_ppp.h"
#include "bcp_stats.h"
#include "uts/common/sys/ifppp.h"
#include "uts/common/sys/ppp_lcp.h"

bcp_lower_ops bcp_lower = {send_ismux_event,     send_ppp_event,      single_bundle_link,
                           delete_from_bundle,   delete_default_route, delete_added_routes,
                           set_if_addr,          set_if_dst_addr,     mark_if_down,
                           get_new_if};

int is_last_link(const bcp_path_t *p)
{
    int busy = 0;
    for (int i = 0; i < p->nlinks && i < BCP_MAXLINKS; i++)
        if (p->link_state[i] != LS_INACTIVE)
            busy++;
    return busy <= 1;
}

namespace {

// ip -> ppp: the last link of the bundle also takes the network-control
// protocols down, the routes away and the interface back to its addresses.
void leave_bundle(bcp_path_t *p, int link)
{
    if (bcp_lower.single_bundle_link(p)) {
        if (p->ccp && bcp_lower.send_ismux_event(p, PPP_EVENT_DOWN_CODE, PPP_PROTO_CCP) != 0)
            log(0, "terminate_path: downing CCP failed\n");
        if (bcp_lower.send_ismux_event(p, PPP_EVENT_DOWN_CODE, PPP_PROTO_IPCP) != 0)
            log(0, "terminate_path: downing IP_NCP failed\n");
        if (p->default_route == 1)
            bcp_lower.delete_default_route(p);
        bcp_lower.delete_added_routes();
        bcp_lower.set_if_addr(p, p->orig_addr);
        bcp_lower.set_if_dst_addr(p, p->first_dst_addr);
        p->last_dst_addr = p->first_dst_addr;
    }
    bcp_lower.delete_from_bundle(p, link);
    p->link_state[link] = LS_PPP;
}

// ppp -> connected: LCP closed and the link's stream with it.
void close_link_stream(bcp_path_t *p, int link)
{
    int &s = p->s[link];
    if (s >= 0) {
        bcp_lower.send_ppp_event(s, PPP_EVENT_CLOSE, PPP_PROTO_LCP);
        delete_from_fds(s);
        if (close(s) < 0)
            log(0, "terminate_path: %d close ppp failed\n", s);
        s = -1;
    }
    if (is_last_link(p)) {
        log(0, "terminate_path: last link\n");
        stop_ipsetup_timer(p);
        // mp_up up to ccp_up: what the link's negotiation set for the path.
        memset(&p->mp_up, 0, offsetof(bcp_path_t, local_addr) - offsetof(bcp_path_t, mp_up));
    }
    p->link_state[link] = LS_CONNECTED;
}

// connected -> dialing: a wildcard interface is free again.
void release_interface(bcp_path_t *p, int link)
{
    if (p->if_wildcard) {
        if (p->if_unit >= 0)
            bcp_lower.mark_if_down(p);
        p->if_unit = -1;
    }
    p->link_state[link] = LS_DIALING;
}

// The last step, from hunting, call_back or dialing.  Returns false when
// the link rests in call_back for the call-back.
bool end_call(bcp_path_t *p, int link, int hangup, bool callback_pending)
{
    unsigned ref = bcp_path_ref(p);
    int state = p->link_state[link];
    log(8, "terminate_path: in dialing: p %x linkid %d s %d cns_id %d callback %d\n", ref, link, p->s[link],
        p->cns_id[link], callback_pending ? 1 : 0);
    if (p->s[link] >= 0) {
        log(8, "delete_from_fds(s %d)\n", p->s[link]);
        delete_from_fds(p->s[link]);
        if (close(p->s[link]) < 0)
            log(8, "terminate_path: %d close failed\n", p->s[link]);
        p->s[link] = -1;
    }
    clear_call(p, link, hangup);
    if (callback_pending) {
        p->link_state[link] = LS_CALL_BACK;
        // A time-out of 0 calls back on the next tick rather than never.
        int secs = p->callback_timeout > 0 ? p->callback_timeout : 1;
        timeout(&p->callback_timer, "callback", secs, outgoing_call_timer, ref, uint32_t(link),
                BCP_CALL_CALLBACK);
        return false;
    }
    if (state == LS_HUNTING && p->hunt_mode && p->direction[link] == 1 && link + 1 < p->nlinks &&
        link + 1 < BCP_MAXLINKS) {
        p->link_state[link + 1] = LS_HUNTING;
        timeout(&p->hunting_timer, "hunting", 1, outgoing_call_timer, ref, uint32_t(link + 1),
                BCP_CALL_HUNTING);
    }
    p->link_state[link] = LS_INACTIVE;
    memset(p->last_raw_stat[link], 0, sizeof p->last_raw_stat[link]);
    p->in_rate[link] = p->out_rate[link] = 0;
    if (p->suspend_timer[link] != 0) {
        untimeout(p->suspend_timer[link]);
        do_resume(p, link);
    }
    if (p->callback_timer != 0)
        untimeout(p->callback_timer);
    p->direction[link] = 0;
    p->link[link].calling_number[0] = '\0';
    return true;
}

}  // namespace

void terminate_path(bcp_path_t *p, int link, int hangup)
{
    if (p == nullptr || link < 0 || link >= BCP_MAXLINKS)
        return;
    unsigned ref = bcp_path_ref(p);
    log(2, "terminate_path: terminating p %x state %d perm? %d linkid %d hangup? %d p->cns_id %d\n", ref,
        p->link_state[link], p->type == 0 ? 1 : 0, link, hangup, p->cns_id[link]);
    bool callback_pending = false;
    while (p->link_state[link] != LS_INACTIVE) {
        int state = p->link_state[link];
        log(2, "terminate_path: state %d\n", state);
        switch (state) {
        case LS_IP:
            leave_bundle(p, link);
            break;
        case LS_HANGING_UP:
            callback_pending = true;
            close_link_stream(p, link);
            break;
        case LS_PPP:
            close_link_stream(p, link);
            break;
        case LS_CONNECTED:
            release_interface(p, link);
            break;
        case LS_HUNTING:
        case LS_CALL_BACK:
        case LS_DIALING:
            if (!end_call(p, link, hangup, callback_pending))
                return;
            break;
        default:
            fail("terminate_path: unexpected state=%d\n", state);
        }
    }
    log(0, "terminate_path: TERMINATED p %x state %d linkid %d\n", ref, p->link_state[link], link);
}
