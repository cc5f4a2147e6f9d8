// Calls offered and connected by the access module, and calls it clears.
#include "bcp_calls.h"

#include <fcntl.h>
#include <poll.h>

#include <cstring>

#include "bcp_config.h"
#include "bcp_log.h"
#include "bcp_loop.h"
#include "bcp_pathlist.h"
#include "bcp_teardown.h"

bcl_scheme_t bcl_scheme;

namespace {

int32_t word_at(const void *record, size_t off)
{
    int32_t v;
    memcpy(&v, static_cast<const uint8_t *>(record) + off, 4);
    return v;
}

}  // namespace

int32_t *bcl_call_ind(const void *conn_in)
{
    log(8, "bcl_call_ind use_caller_id %d\n", use_caller_id);
    char calling[54];
    memcpy(calling, static_cast<const uint8_t *>(conn_in) + 4, sizeof calling);
    calling[sizeof calling - 1] = '\0';
    bcp_path_t *p;
    int link = 0;
    if (!use_caller_id || calling[0] == '\0') {
        p = get_temporary_path();
        p->link[0].calling_number[0] = '\0';
        if (!use_caller_id)
            log(0, "get_incoming_path: use_caller_id is set to off ignoring calling address, using PAP?CHAP to find path,  temp %x p->type %x\n",
                bcp_path_ref(p), unsigned(p->type));
        else
            log(0, "get_incoming_path: incoming call has no calling address, using PAP?CHAP to find path, temp %x p->type %x\n",
                bcp_path_ref(p), unsigned(p->type));
    } else {
        p = get_path_by_name(calling, &link);
        if (p == nullptr) {
            log(0, "call_ind: can't find free path with peer_system_name %s\n", calling);
            return nullptr;
        }
    }
    if (p->if_wildcard && p->if_unit == -1) {
        // Choosing a free interface needs the interface driver.
        log(0, "open_dyn_if: dynamic interface for %s not available\n", "TODO");
        return nullptr;
    }
    memcpy(p->link[link].calling_number, calling, sizeof calling);
    return &p->cns_id[link];
}

void bcl_call_cfm(int32_t handle, int incoming, int fd, const void *record)
{
    int link = 0;
    bcp_path_t *p = get_path_link_by_cns_id(handle, &link);
    if (p == nullptr) {
        // A module's stale report ends nothing but itself.
        log(0, "call_cfm: can't find path, call_handle %d\n", handle);
        return;
    }
    p->link_state[link] = LS_CONNECTED;
    p->direction[link] = incoming ? 2 : 1;
    p->s[link] = fd;
    p->b_channel[link] = word_at(record, 60);
    int32_t rate = word_at(record, 64);
    p->link_rate[link] = rate * 1000;
    p->call_nai[link] = word_at(record, 76);
    int fl = fcntl(fd, F_GETFL);
    if (fl < 0 || fcntl(fd, F_SETFL, fl | O_NONBLOCK) < 0) {
        log(0, "call_cfm: fcntl failed\n");
        terminate_path(p, link, 0);
        return;
    }
    if (incoming)
        log(0, "call_cfm: FROM %s connected, b_fd %d B %d rate %d\n", p->link[link].calling_number, fd,
            p->b_channel[link], rate);
    else
        log(0, "call_cfm: TO   %s connected, b_fd %d B %d rate %d\n", p->link[link].called_number, fd,
            p->b_channel[link], rate);
    add_to_fds(fd, POLLOUT, start_ppp, uint32_t(link));
}

int bcl_disc_ind(int, uint32_t handle)
{
    int link = 0;
    bcp_path_t *p = get_path_link_by_cns_id(int32_t(handle), &link);
    if (p == nullptr) {
        log(0, "disc_ind: can't find path, call_handle %d\n", int(handle));
        return 0;
    }
    terminate_path(p, link, 1);
    return 0;
}

// PPP on the channel comes with the interface driver; until then the
// connected channel waits without being polled for output.
int start_ppp(int index, uint32_t)
{
    if (index >= 0 && index < nfds)
        fds[index].events = 0;
    return 0;
}
