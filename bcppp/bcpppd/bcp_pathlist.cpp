// The path list: records are added at the head, every look-up walks from
// the head, so the path defined last (and temporary paths) win.
#include "bcp_pathlist.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "bcp_config.h"
#include "bcp_log.h"
#include "bcp_loop.h"
#include "bcp_teardown.h"

void add_path(bcp_path_t *p)
{
    p->next = paths;
    paths = bcp_path_ref(p);
}

#define FOR_PATHS(p) for (bcp_path_t *p = bcp_path_first(); p != nullptr; p = bcp_path_next(p))

bcp_path_t *get_path_by_intf(int if_type, int unit)
{
    FOR_PATHS(p)
    if (p->type == 0 && p->if_type == if_type && p->if_unit == unit && p->if_type == 1)
        return p;
    return nullptr;
}

bcp_path_t *get_path_by_addr(const uint8_t event[28])
{
    // The control stream's events are big-endian.
    auto be = [&](size_t off) {
        return int32_t(uint32_t(event[off]) << 24 | uint32_t(event[off + 1]) << 16 |
                       uint32_t(event[off + 2]) << 8 | event[off + 3]);
    };
    int32_t type = be(4), unit = be(8);
    FOR_PATHS(p)
    if (p->type == 0 && p->if_type == type && p->if_unit == unit &&
        (p->if_type == 1 || memcmp(&p->peer_ip_address, event + 12, 16) == 0))
        return p;
    return nullptr;
}

bcp_path_t *get_path_link_by_fd(int fd, int *link)
{
    FOR_PATHS(p)
    for (int i = 0; i < p->nlinks && i < BCP_MAXLINKS; i++)
        if (p->s[i] == fd) {
            if (link)
                *link = i;
            return p;
        }
    return nullptr;
}

bcp_path_t *get_path_by_fd(int fd) { return get_path_link_by_fd(fd, nullptr); }

bcp_path_t *get_path_link_by_cns_id(int32_t handle, int *link)
{
    FOR_PATHS(p)
    for (int i = 0; i < p->nlinks && i < BCP_MAXLINKS; i++)
        if (p->cns_id[i] == handle) {
            if (link)
                *link = i;
            return p;
        }
    return nullptr;
}

int strrcmp(const char *a, const char *b)
{
    size_t la = strlen(a), lb = strlen(b);
    if (la == 0)
        return lb == 0 ? 1 : 0;
    if (lb == 0)
        return 0;
    size_t n = la < lb ? la : lb;
    for (size_t i = 1; i <= n; i++)
        if (a[la - i] != b[lb - i])
            return 0;
    return int(n);
}

// A hunt under way on a link is stopped when its peer calls in.
static void stop_hunt(bcp_path_t *p, int link, const char *who)
{
    p->link_state[link] = LS_DIALING;
    log(0, "%s: p=%x, incoming call received, stopping hunt\n", who, bcp_path_ref(p));
    terminate_path(p, link, 0);
}

bcp_path_t *get_path_by_name(const char *number, int *link)
{
    FOR_PATHS(p)
    {
        int found = -1;
        if (link)
            *link = 0;
        if (p->type != 0)
            continue;
        for (int i = 0; i < p->nlinks && i < BCP_MAXLINKS; i++) {
            if (strrcmp(p->link[i].called_number, number) == 0)
                continue;
            switch (p->link_state[i]) {
            case LS_INACTIVE:
                found = i;
                break;
            case LS_HUNTING:
                stop_hunt(p, i, "get_path_by_name");
                if (link)
                    *link = i;
                return p;
            case LS_CALL_BACK:
                log(0, "get_path_by_name: p=%x, incoming calls are barred, callback in progress\n",
                    bcp_path_ref(p));
                return nullptr;
            default:
                break;
            }
        }
        if (found >= 0) {
            if (link)
                *link = found;
            return p;
        }
    }
    return nullptr;
}

bcp_path_t *get_path_by_pap_peer(const char *id, const char *password)
{
    if (id == nullptr || password == nullptr || *id == '\0' || *password == '\0')
        return nullptr;
    FOR_PATHS(p)
    if (p->type == 0 && strcmp(bcp_text(p->pap_peer_id), id) == 0 &&
        strcmp(bcp_text(p->pap_peer_password), password) == 0)
        return p;
    return nullptr;
}

bcp_path_t *get_path_by_chap_peer(const char *name)
{
    if (name == nullptr || *name == '\0')
        return nullptr;
    FOR_PATHS(p)
    if (p->type == 0 && strcmp(bcp_text(p->chap_peer_name), name) == 0)
        return p;
    return nullptr;
}

int get_free_inactive_link(bcp_path_t *p)
{
    if (p == nullptr || p->type == 1)
        return -1;
    int first = -1;
    for (int i = 0; i < p->nlinks && i < BCP_MAXLINKS; i++) {
        switch (p->link_state[i]) {
        case LS_INACTIVE:
            if (first < 0)
                first = i;
            break;
        case LS_HUNTING:
            stop_hunt(p, i, "get_free_inactive_link");
            return i;
        case LS_CALL_BACK:
            log(0, "get_free_inactive_link: p=%x, incoming calls are barred, callback in progress\n",
                bcp_path_ref(p));
            return -1;
        default:
            break;
        }
    }
    return first;
}

void initialize_temporary_path(bcp_path_t *p)
{
    if (p == nullptr)
        return;
    initialize_defaults(p);
    p->type = 1;
    p->media = 1;
    p->will_do_authentication = 3;
    p->require_authentication = 3;
    p->ipsetup_timeout = 120;
    p->chap_name = bcp_text_new(default_chap_name);
    if (p->chap_name == UINT32_MAX)
        fail("do_chap_name: malloc failed\n");
    p->lcp_mru = default_lcp_mru;
    p->lcp_mrru = default_lcp_mrru;
    p->lcp_encapsulation = 1;
    p->lcp_sseqnum = 0;
    if (default_endpoint.eclass == 3) {
        p->lcp_endpoint.eclass = default_endpoint.eclass;
        p->lcp_endpoint.length = default_endpoint.length;
        memcpy(p->lcp_endpoint.address, default_endpoint.address, 8);
    }
    p->local_addr = p->first_dst_addr = p->last_dst_addr = 0;
}

bcp_path_t *add_temporary_path()
{
    bcp_path_t *p = bcp_path_alloc();
    if (p == nullptr)
        fail("do_isdn_path: calloc failed\n");
    initialize_temporary_path(p);
    add_path(p);
    return p;
}

bcp_path_t *get_temporary_path()
{
    FOR_PATHS(p)
    if (p->media == 1 && p->type == 1 && p->link_state[0] == LS_INACTIVE)
        return p;
    return add_temporary_path();
}

void free_path(bcp_path_t *p)
{
    if (p == nullptr)
        return;
    for (uint32_t &id : p->suspend_timer)
        if (id != 0)
            untimeout(id);
    for (uint32_t *id : {&p->reenable_timer, &p->callback_timer, &p->hunting_timer, &p->ipsetup_timer})
        if (*id != 0)
            untimeout(*id);
    for (int i = 0; i < BCP_PATH_TEXTS; i++)
        bcp_text_free(*bcp_path_texts(p, i));
    bcp_path_release(p);
}

void disable_path(bcp_path_t *p)
{
    log(0, "disabling path %x\n", bcp_path_ref(p));
    p->disabled = 1;
}

void enable_path(bcp_path_t *p)
{
    log(0, "reenabling path %x\n", bcp_path_ref(p));
    p->disabled = 0;
    p->reenable_timer = 0;
}
