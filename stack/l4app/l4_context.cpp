// Call contexts, the look-ups over them, and the choice of call control's
// network access and connection identifier for an outgoing call.
#include "stack/l4app/l4app.h"

#include <cstdlib>
#include <unistd.h>

#include "stack/l4intf/l4i_fds.h"
#include "stack/l4intf/l4i_log.h"
#include "stack/services/entity.h"

static_assert(offsetof(l4x_cc_na_block, na) == 16);

l4_context* contexts = nullptr;

namespace {

bool cc_present() { return &p_cc_tree != nullptr && cc_access_na != nullptr; }

uint8_t access_na(int nai)
{
    if (!cc_present() || nai < 0 || nai > 255)
        return RES_FAILED;
    return cc_access_na(uint8_t(nai));
}

void set_unset(l4_context* cp)
{
    cp->bchannel_fd = -1;
    cp->pipe_fd = -1;
    cp->handle = 0;
    cp->conn_id = 255;
    cp->channel_id = 0;
    cp->rate = 0;
    cp->overlap = 0;
    cp->nai = -1;
    cp->profile = 0;
    cp->ph_nai = 0;
    cp->service = 0;
    cp->called_number = nullptr;
    cp->calling_number = nullptr;
    cp->call_appear = 0;
    cp->destination_call_appearance = 0;
}

void free_context(l4_context* cp)
{
    if (cp == nullptr)
        return;
    if (cp->pipe_fd != -1)
        l4_sys.close(cp->pipe_fd);
    if (cp->handle != 0)
        l4i_delete_from_fds(cp->handle);
    if (cp->bchannel_fd != -1)
        l4_sys.close(cp->bchannel_fd);
    free(cp->called_number);
    free(cp->calling_number);
    set_unset(cp);
    cp->state = L4_ST_FREED;
    log(6, "free_context: cpp = %x\n", unsigned(uintptr_t(cp)));
    free(cp);
}

unsigned hex(const void* p) { return unsigned(uintptr_t(p)); }

}  // namespace

l4_context* allocate_context(void)
{
    auto* cp = static_cast<l4_context*>(l4_calloc(1, sizeof(l4_context)));
    if (cp == nullptr)
        fail("allocate_context: l4_calloc failed\n");
    log(2, "allocating_context: cp  %x contexts %x\n", hex(cp), hex(contexts));
    set_unset(cp);
    cp->state = L4_ST_INACTIVE;
    cp->next = contexts;
    contexts = cp;
    log(2, "allocate_context: allocated_context cp %x cp->next %x contexts %x\n", hex(cp),
        hex(cp->next), hex(contexts));
    return cp;
}

void release_context(l4_context* cp)
{
    if (cp == nullptr) {
        log(2, "release_context: error, cannot release null/invalid context\n");
        return;
    }
    if (contexts == nullptr) {
        log(2, "release_context: error, empty/invalid contexts list\n");
        return;
    }
    if (cp->state == L4_ST_FREED) {
        log(2, "release_context: system corruption, context %x already freed\n", hex(cp));
        return;
    }
    if (cp == contexts) {
        log(2, "release_context cpp %x cpp->next %x== contexts %x\n", hex(cp), hex(cp->next),
            hex(contexts));
        contexts = cp->next;
        free_context(cp);
        return;
    }
    for (l4_context* prev = contexts; prev->next != nullptr; prev = prev->next) {
        if (prev->next != cp)
            continue;
        l4_context* after = cp->next;
        log(2, "release_context seraching list cpp %x cpp->next %x== contexts %x\n", hex(cp),
            hex(after), hex(contexts));
        prev->next = after;
        log(2, "release_context after seraching list cpp %x cpp->next %x== contexts %x\n",
            hex(cp), hex(after), hex(contexts));
        free_context(cp);
        return;
    }
    log(2, "release_context: error, context %x not found\n", hex(cp));
}

l4_context* get_context_by_pipe_fd(int fd)
{
    for (l4_context* cp = contexts; cp != nullptr; cp = cp->next) {
        log(2, "context %x pipe_fd %d  nai %d conn_id %d state %d\n", hex(cp), cp->pipe_fd,
            cp->nai, cp->conn_id, cp->state);
        if (cp->pipe_fd == fd)
            return cp;
    }
    return nullptr;
}

l4_context* get_context_by_bchannel_fd(int fd)
{
    log(2, "searching_context by bchannel_fd %d\n", fd);
    for (l4_context* cp = contexts; cp != nullptr; cp = cp->next) {
        log(2, "context %x bchannel_fd %d nai %d conn_id %d state %d\n", hex(cp),
            cp->bchannel_fd, cp->nai, cp->conn_id, cp->state);
        if (cp->bchannel_fd == fd)
            return cp;
    }
    return nullptr;
}

l4_context* get_context_by_nai_and_connid(uint8_t nai, uint8_t conn_id)
{
    log(2, "searching_context by nai %d and conn_id %d\n", nai, conn_id);
    for (l4_context* cp = contexts; cp != nullptr; cp = cp->next) {
        log(2, "context %x nai %d conn_id %d state %d\n", hex(cp), cp->nai, cp->conn_id,
            cp->state);
        if (cp->nai == nai && (conn_id == ACU_MGT_CONN_ID_L4 || cp->conn_id == conn_id))
            return cp;
    }
    return nullptr;
}

void print_context_list(void)
{
    for (l4_context* cp = contexts; cp != nullptr; cp = cp->next)
        log(2, "context %x nai %d conn_id %d state %d\n", hex(cp), cp->nai, cp->conn_id,
            cp->state);
}

// ---------------------------------------------------------------------------

int l4_get_cc_profile_nb(int ph, int* a, int* b)
{
    int n = 0, first = -1, second = -1;
    if (cc_present())
        for (l4x_cc_na_block* blk = p_cc_tree; blk != nullptr; blk = blk->p_next) {
            if (blk->na.ph_nai != ph)
                continue;
            if (n == 0)
                first = blk->na.nai;
            else
                second = blk->na.nai;
            n++;
        }
    if (n == 0) {
        log(0, "l4_ph_to_cc_nai: can't find any cc_nai associated to ph_nai %d\n", ph);
        return 0;
    }
    if (n > 2)
        fail("l4_ph_to_cc_nai: corrupted cc_config list, more than 2 cc_nais\n");
    if (n == 1) {
        *a = first;
        *b = -1;
    } else {
        *a = first < second ? first : second;
        *b = first < second ? second : first;
    }
    log(0, "l4_ph_to_cc_nai: hit %d found cc_nai_a %d, cc_nai_b %d associated to ph_nai %d\n", n,
        *a, *b, ph);
    return n;
}

uint8_t l4_access_nai(int nai, uint8_t* status)
{
    if (access_na(nai) == RES_DONE && p_cc_na != nullptr) {
        *status = p_cc_na->status;
        return RES_DONE;
    }
    *status = 255;
    return RES_FAILED;
}

int get_ph_nai(int nai)
{
    if (access_na(nai) != RES_DONE || p_cc_na == nullptr) {
        log(0, "l4_b_init_open: could not access cc nai %d\n", nai);
        return -1;
    }
    return p_cc_na->ph_nai;
}

int l4_get_busy_context_nb(void)
{
    if (!cc_present() || p_cc_na == nullptr)
        return 0;
    int n = 0;
    cc_access_first_call(0);
    for (; p_cc_call != nullptr; cc_access_next_call(0))
        if (p_cc_call->state != 0)
            n++;
    return n;
}

uint8_t l4_access_conn_id(uint8_t id)
{
    if (!cc_present() || p_cc_na == nullptr)
        return RES_FAILED;
    // An identifier one of our own contexts holds on this access is taken
    // too: call control may not have seen that call yet.
    for (l4_context* cp = contexts; cp != nullptr; cp = cp->next)
        if (cp->nai == p_cc_na->nai && cp->conn_id == id && cp->state != L4_ST_FREED)
            return RES_FAILED;
    l4x_cc_call* idle = nullptr;
    cc_access_first_call(0);
    for (; p_cc_call != nullptr; cc_access_next_call(0)) {
        if (p_cc_call->state != 0) {
            if (p_cc_call->conn_id == id)
                return RES_FAILED;
        } else {
            idle = p_cc_call;
        }
    }
    p_cc_call = idle;
    return idle != nullptr ? RES_DONE : RES_FAILED;
}

int l4_get_free_connid(void)
{
    if (!cc_present() || p_cc_na == nullptr)
        return -1;
    for (int id = 0; id <= 254; id++) {
        if (id == ACU_MGT_CONN_ID_L4)
            continue;
        if (l4_access_conn_id(uint8_t(id)) == RES_DONE) {
            log(0, "found conn_id %d\n", id);
            return id;
        }
    }
    return -1;
}

namespace {

// Makes the access current and finds it a free identifier.
bool take(int nai, int* id)
{
    if (access_na(nai) != RES_DONE)
        return false;
    *id = l4_get_free_connid();
    return *id >= 0;
}

uint8_t allocated(int id, int ph, int profile, int* nai, uint8_t* conn_id)
{
    *conn_id = uint8_t(id);
    *nai = p_cc_na->nai;
    log(0, "alloc_nai_and_connid: allocated conn_id %d, cc_nai %d based on ph_nai %d, profile %d\n",
        id, *nai, ph, profile);
    return RES_DONE;
}

bool idle_access(int nai)
{
    return access_na(nai) == RES_DONE && l4_get_busy_context_nb() == 0;
}

}  // namespace

uint8_t alloc_nai_and_connid(int ph, int profile, int* nai, uint8_t* conn_id)
{
    int a = -1, b = -1, id = -1;
    if (ph == -1) {
        if (cc_present())
            for (l4x_cc_na_block* blk = p_cc_tree; blk != nullptr; blk = blk->p_next) {
                int n = l4_get_cc_profile_nb(blk->na.ph_nai, &a, &b);
                if (n > 2)
                    fail("alloc_nai_and_connid: auto_nai mode, corrupted cc_config list\n");
                if (n == 0) {
                    log(0, "alloc_nai_and_connid: no profile associatedwith ph_nai %d\n", ph);
                    return RES_FAILED;
                }
                int want = -1;
                if (n == 1) {
                    if (profile == 2 || access_na(a) != RES_DONE || l4_get_busy_context_nb() >= 2)
                        continue;
                    want = a;
                } else if (profile == -1) {
                    if (access_na(a) != RES_DONE)
                        continue;
                    if (l4_get_busy_context_nb() == 0)
                        want = a;
                    else if (idle_access(b))
                        want = b;
                    else
                        continue;
                } else {
                    want = profile == 1 ? a : b;
                }
                if (take(want, &id))
                    return allocated(id, ph, profile, nai, conn_id);
            }
        log(0, "alloc_nai_and_connid: no free cc_call context for ph_nai %d profile %d\n", ph,
            profile);
        return RES_FAILED;
    }

    int n = l4_get_cc_profile_nb(ph, &a, &b);
    if (n > 2)
        fail("alloc_nai_and_connid: explicit nai mode, corrupted cc_config list\n");
    if (n == 0) {
        log(0, "alloc_nai_and_connid: no profile associatedwith ph_nai %d\n", ph);
        return RES_FAILED;
    }
    int want;
    if (n == 1) {
        if (profile == 2) {
            log(0, "alloc_nai_and_connid: requested profile unknown, use \"profile_A\" or \"any\" instead\n");
            return RES_FAILED;
        }
        if (access_na(a) != RES_DONE) {
            log(0, "alloc_nai_and_connid: invalid cc_nai_a %d, ph_nai %d\n", a, ph);
            return RES_FAILED;
        }
        if (!take(a, &id)) {
            log(0, "alloc_nai_and_connid: all call contexts are busy, try later ...\n");
            return RES_FAILED;
        }
        return allocated(id, ph, profile, nai, conn_id);
    }
    if (profile == -1) {
        if (access_na(a) != RES_DONE) {
            log(0, "alloc_nai_and_connid: invalid cc_nai_a %d, ph_nai %d\n", a, ph);
            return RES_FAILED;
        }
        int busy_a = l4_get_busy_context_nb();
        if (busy_a == 0) {
            want = a;
        } else {
            if (access_na(b) != RES_DONE) {
                log(0, "alloc_nai_and_connid: invalid cc_nai_b %d, ph_nai %d\n", b, ph);
                return RES_FAILED;
            }
            int busy_b = l4_get_busy_context_nb();
            if (busy_b != 0) {
                // The first number: the calls the two profiles carry.
                log(0, "alloc_nai_and_connid: profilesA&B are busy %d, try later,  ph_nai %d\n",
                    busy_a + busy_b, ph);
                return RES_FAILED;
            }
            want = b;
        }
    } else {
        want = profile == 1 ? a : b;
        if (access_na(want) != RES_DONE) {
            log(0, "alloc_nai_and_connid: invalid cc_nai_%c %d, ph_nai %d\n",
                profile == 1 ? 'a' : 'b', want, ph);
            return RES_FAILED;
        }
    }
    if (!take(want, &id)) {
        log(0, "alloc_nai_and_connid: all call contexts are busy, try later, ph_nai %d\n", ph);
        return RES_FAILED;
    }
    return allocated(id, ph, profile, nai, conn_id);
}
