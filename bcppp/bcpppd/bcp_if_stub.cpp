// Until the interfaces, bundles and routes are built: the control stream's
// messages are read and dropped, no interface or route is touched.
#include <stropts.h>

#include <cerrno>

#include "bcp_if.h"
#include "bcp_log.h"
#include "bcp_loop.h"

int process_ifppp_msg(int, uint32_t)
{
    char ctl[1024], data[1024];
    strbuf c{int(sizeof ctl), 0, ctl}, d{int(sizeof data), 0, data};
    int flags = 0;
    if (getmsg(pppctl, &c, &d, &flags) < 0 && errno != EAGAIN && errno != EINTR)
        log(0, "process_ifppp_msg: getmsg failed\n");
    return 0;
}

const char *get_new_if() { return nullptr; }

void set_if_addr(bcp_path_t *, uint32_t) {}
void set_if_dst_addr(bcp_path_t *, uint32_t) {}
void mark_if_down(bcp_path_t *) {}

int single_bundle_link(const bcp_path_t *p)
{
    int n = 0;
    for (int i = 0; i < p->nlinks && i < BCP_MAXLINKS; i++)
        if (p->link_state[i] == LS_IP)
            n++;
    return n <= 1;
}

void delete_from_bundle(bcp_path_t *p, int link)
{
    if (p->mux < 0 || p->link_state[link] != LS_IP)
        return;
    if (single_bundle_link(p))
        p->mux = -1;
    p->mux_id[link] = -1;
    p->link_state[link] = LS_PPP;
}

void delete_default_route(bcp_path_t *) {}
void delete_added_routes() {}
