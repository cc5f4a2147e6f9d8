// Calls through the access module: placing, answering, connecting and
// clearing them.  The module reports by call handle; the handle slots are
// the links' cns_id words.
#include "bcp_calls.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "bcp_config.h"
#include "bcp_log.h"
#include "bcp_loop.h"
#include "bcp_pathlist.h"
#include "bcp_ppp.h"
#include "bcp_teardown.h"
#include "uts/common/sys/l4_fifo.h"

bcl_scheme_t bcl_scheme;

namespace {

int32_t idle_handle() { return module == 1 ? 0 : -1; }

void reenable_timer_fn(uint32_t ref, uint32_t, uint32_t)
{
    if (bcp_path_t *p = bcp_path_at(ref))
        enable_path(p);
}

// The names differ between the two entries; the walk is the same.
struct call_texts {
    const char *who;
    const char *disabled;
    const char *media;
    const char *number;
    const char *failed;
};
constexpr call_texts plain_texts = {
    "outgoing_call", "outgoing_call: can't call on disabled path %x\n",
    "outgoing_call: invalid media type\n", "outgoing_call: must provide phone number\n",
    "outgoing_call: call to %s failed, linkid %d\n"};
constexpr call_texts new_texts = {
    "outgoing_call_new", "outgoing_call_new: can't call on disabled path %x\n",
    "outgoing_call_new: invalid media type\n", "outgoing_call_new: must provide phone number\n",
    "outgoing_call_new: call to %s failed, linkid %d\n"};

// A link left hunting or waiting to call back with no call under way
// would refuse the path's calls until a reload: it goes back to inactive.
void drop_idle_link(bcp_path_t *p, int link)
{
    if (p->link_state[link] != LS_INACTIVE)
        terminate_path(p, link, 1);
}

void place_call(bcp_path_t *p, int link, int mode, int src, const call_texts &t)
{
    unsigned ref = bcp_path_ref(p);
    if (&t == &new_texts)
        log(0, "outgoing_call_new:  p %x linkid %x mode %x new_linkid %x\n", ref, unsigned(link),
            unsigned(mode), unsigned(src));
    else
        log(0, "outgoing_call:  p %x linkid %x mode %x\n", ref, unsigned(link), unsigned(mode));
    if (p->disabled && !(mode == BCP_CALL_HUNTING && p->network != 1)) {
        log(0, t.disabled, ref);
        drop_idle_link(p, link);
        return;
    }
    if (mode == BCP_CALL_NORMAL) {
        p->link_state[link] = LS_DIALING;
    } else {
        if (p->callback_timer != 0)
            untimeout(p->callback_timer);
        if (mode == BCP_CALL_HUNTING && p->hunting_timer != 0)
            untimeout(p->hunting_timer);
        if (mode != BCP_CALL_CALLBACK && mode != BCP_CALL_HUNTING)
            p->link_state[link] = LS_DIALING;
    }
    if (p->media != 1) {
        // Only ISDN paths can be dialled; the call fails, the daemon stays.
        log(0, "%s", t.media);
        terminate_path(p, link, 1);
        return;
    }
    p->direction[link] = 1;
    if (p->reenable_timeout != 0 && !p->disabled) {
        disable_path(p);
        timeout(&p->reenable_timer, "reenable", p->reenable_timeout, reenable_timer_fn, ref, 0, 0);
    }
    const bcp_link_t &from = p->link[src];
    if (from.called_number[0] == '\0') {
        log(0, "%s", t.number);
        terminate_path(p, link, 1);
        return;
    }
    l4_conn_rq rq{};
    snprintf(rq.called_number, sizeof rq.called_number, "%s", from.called_number);
    rq.service = from.service;
    rq.ph_nai = from.ph_nai;
    rq.profile = from.profile;
    rq.grouping = from.grouping;
    rq.overlap = p->overlap_sending;
    uint8_t wire[L4_CONN_RQ_SIZE];
    l4_put_conn_rq(rq, wire);
    int ok = bcl_scheme.bcl_call_req != nullptr && bcl_scheme.bcl_call_req(&p->cns_id[link], wire) != 0;
    if (!ok) {
        log(0, t.failed, from.called_number, link);
        terminate_path(p, link, 0);
    }
}

bool valid_link(const bcp_path_t *p, int link)
{
    return p != nullptr && link >= 0 && link < BCP_MAXLINKS;
}

}  // namespace

void outgoing_call(bcp_path_t *p, int link, int mode)
{
    if (valid_link(p, link))
        place_call(p, link, mode, link, plain_texts);
}

void outgoing_call_new(bcp_path_t *p, int link, int mode, int source_link)
{
    if (valid_link(p, link) && source_link >= 0 && source_link < BCP_MAXLINKS)
        place_call(p, link, mode, source_link, new_texts);
}

void outgoing_call_timer(uint32_t path_ref, uint32_t link, uint32_t mode)
{
    if (bcp_path_t *p = bcp_path_at(path_ref))
        outgoing_call(p, int(link), int(mode));
}

int32_t *bcl_call_ind(const void *conn_in)
{
    log(8, "bcl_call_ind use_caller_id %d\n", use_caller_id);
    char calling[L4_NUMBER_SIZE + 1];
    l4_get_string(calling, static_cast<const char *>(conn_in) + 4, L4_NUMBER_SIZE);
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
        const char *name = bcp_lower.get_new_if();
        if (name == nullptr) {
            log(0, "open_dyn_if: dynamic interface for %s not available\n", "TODO");
            return nullptr;
        }
        p->if_unit = atoi(name + 5);
    }
    char *to = p->link[link].calling_number;
    size_t n = strnlen(calling, sizeof p->link[link].calling_number - 1);
    memcpy(to, calling, n);
    to[n] = '\0';
    return &p->cns_id[link];
}

void bcl_call_cfm(int32_t handle, int incoming, int fd, const void *record)
{
    int link = 0;
    bcp_path_t *p = get_path_link_by_cns_id(handle, &link);
    if (p == nullptr || handle == idle_handle()) {
        // A report for a call no link holds ends nothing but that call: the
        // channel it brought is closed.
        log(0, "call_cfm: can't find path, call_handle %d\n", handle);
        if (fd >= 0)
            close(fd);
        return;
    }
    const auto *r = static_cast<const uint8_t *>(record);
    p->link_state[link] = LS_CONNECTED;
    p->direction[link] = incoming ? 2 : 1;
    p->s[link] = fd;
    p->b_channel[link] = l4_get32(r + 60);
    int32_t rate = l4_get32(r + 64);
    p->link_rate[link] = rate * 1000;
    p->call_nai[link] = l4_get32(r + 76);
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
    bcp_path_t *p = int32_t(handle) == idle_handle() ? nullptr : get_path_link_by_cns_id(int32_t(handle), &link);
    if (p == nullptr) {
        log(0, "disc_ind: can't find path, call_handle %d\n", int(handle));
        return 0;
    }
    terminate_path(p, link, 1);
    return 0;
}

void clear_call(bcp_path_t *p, int link, int hangup)
{
    int32_t &slot = p->cns_id[link];
    if (module == 0 && slot >= 0) {
        log(2, "delete_from_fds(cns_id_id %d)\n", slot);
        delete_from_fds(slot);
        // Closing the pipe is the clear request towards the stack.  A handle
        // the module closed already is not worth the daemon.
        if (close(slot) < 0)
            log(0, "terminate_path: %d close failed\n", slot);
        slot = -1;
    }
    if (!hangup && bcl_scheme.bcl_disc_req != nullptr)
        bcl_scheme.bcl_disc_req(&slot);
    // The call is over: a handle left in the slot would match the module's
    // next call that reuses it.
    slot = idle_handle();
}
