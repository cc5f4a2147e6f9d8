// The lcp kernel module: the STREAMS module "lcp" (one link per stream)
// and the clone driver "lcp" (the frame-trace device), the link table and
// the daemon commands.
#include "ppp_link.h"

#include <sys/cmn_err.h>
#include <sys/cmn_err_rate.h>
#include <sys/conf.h>
#include <sys/kmem.h>
#include <sys/modctl.h>
#include <sys/stat.h>
#include <sys/sunddi.h>
#include <sys/random.h>
#include <sys/sh_kernel.h>

#include <cerrno>
#include <cstring>

namespace {

struct trace_listener {
    int32_t          minor;     // -1: free
    queue_t         *rq, *wq;
    trace_listener  *next;
};

ppp_link_t     *ppp_mib[PPP_MAX_LINKS + 1];
krwlock_t       miblock;
trace_listener *traceq, *lastq;
int             nb_traceq;
krwlock_t       traceq_lock;
int             ppp_initialised;
uint32_t        randx;
dev_info_t     *ctrl_dip;

}  // namespace

extern "C" {
int ppp_busy;
int ppp_debug;
extern const char ppp_module_name[] = "lcp";
int ppp_memory_denied;
extern const char binary_version[] = "\nPPP_VERSION 2";
int ppp_pap_sec_restart = 10000;
}

// Magic numbers, challenges and class-4 endpoint discriminators come from
// the system's random source, so that a peer cannot predict them.
uint32_t lcp_rand(void)
{
    uint32_t v;
    if (getrandom(&v, sizeof v, 0) == static_cast<ssize_t>(sizeof v))
        return v;
    randx = (randx * 1103515245u + 12345u) ^ static_cast<uint32_t>(gethrtime());
    return randx;
}

timeout_id_t ppp_timeout_ms(void (*fn)(void *), void *arg, uint32_t ms)
{
    clock_t t = drv_usectohz(static_cast<clock_t>(ms) * 1000);
    return timeout(fn, arg, t > 0 ? t : 1);
}

void ppp_untimeout(timeout_id_t *id)
{
    if (*id) {
        untimeout(*id);
        *id = nullptr;
    }
}

// ---- exported helpers, not called inside the system ----

namespace {

void memory_retry(void *arg)
{
    auto *l = static_cast<ppp_link_t *>(arg);
    mutex_enter(&l->lock);
    l->retry_timer = nullptr;
    l->retry_pending = 0;
    enableok(l->rq);
    enableok(WR(l->rq));
    qenable(l->rq);
    qenable(WR(l->rq));
    mutex_exit(&l->lock);
}

}  // namespace

// Both queues of a link's stream rest for 3 s after an allocation failure.
extern "C" void queue_memory_retry(queue_t *q)
{
    auto *l = static_cast<ppp_link_t *>(q->q_ptr);
    ppp_memory_denied++;
    if (!l || l->retry_pending)
        return;
    l->retry_pending = 1;
    noenable(l->rq);
    noenable(WR(l->rq));
    l->retry_timer = timeout(memory_retry, l, drv_usectohz(3000000));
}

// Renegotiation of any protocol of a link: Down then Up, both urgent.
extern "C" void lcp_restart(ppp_link_t *l, uint32_t protocol)
{
    ppp_cross_fsm(l, PPP_EV_DOWN, protocol, 1);
    ppp_cross_fsm(l, PPP_EV_UP, protocol, 1);
}

extern "C" void ppp_frdump(const char *label, mblk_t *mp)
{
    cmn_err(CE_CONT, "ifppp_frdump [%s] : ", label);
    int n = 0;
    for (mblk_t *b = mp; b; b = b->b_cont)
        for (unsigned char *p = b->b_rptr; p < b->b_wptr; ++p) {
            cmn_err(CE_CONT, "%x ", *p);
            if (++n % 60 == 0)
                cmn_err(CE_CONT, "\n");
        }
    cmn_err(CE_CONT, "\n");
}

// ---- tracing ----

namespace {

// Byte at a logical offset of a message; -1 past its end.
int byte_at(const mblk_t *mp, size_t off)
{
    for (; mp; mp = mp->b_cont) {
        if (off < MBLKL(mp))
            return mp->b_rptr[off];
        off -= MBLKL(mp);
    }
    return -1;
}

void zero_range(mblk_t *mp, size_t off, size_t n)
{
    for (; mp && n; mp = mp->b_cont) {
        size_t len = MBLKL(mp);
        if (off >= len) {
            off -= len;
            continue;
        }
        size_t k = len - off < n ? len - off : n;
        std::memset(mp->b_rptr + off, 0, k);
        n -= k;
        off = 0;
    }
}

// Secrets never reach a trace reader: the password of a PAP
// Authenticate-Request and the secret of a credential command are
// blanked in the copy (their lengths stay, so the frames still decode).
void blank_secrets(mblk_t *copy)
{
    unsigned char t = DB_TYPE(copy);
    if (t == M_DATA) {
        size_t at = byte_at(copy, 0) == 0xFF && byte_at(copy, 1) == 0x03 ? 2 : 0;
        if (byte_at(copy, at) != 0xC0 || byte_at(copy, at + 1) != 0x23 || byte_at(copy, at + 2) != 1)
            return;
        int idl = byte_at(copy, at + 6);
        if (idl < 0)
            return;
        int pwl = byte_at(copy, at + 7 + static_cast<size_t>(idl));
        if (pwl > 0)
            zero_range(copy, at + 8 + static_cast<size_t>(idl), static_cast<size_t>(pwl));
        return;
    }
    if ((t != M_IOCTL && t != M_IOCACK) || MBLKL(copy) < sizeof(struct iocblk) || !copy->b_cont)
        return;
    auto *ioc = reinterpret_cast<struct iocblk *>(copy->b_rptr);
    if (ioc->ioc_cmd != SET_LOCAL_PASSWD && ioc->ioc_cmd != SET_PEER_PASSWD)
        return;
    mblk_t *d = copy->b_cont;
    size_t n = msgdsize(d);
    // {protocol word,} first string, second string: the secret is CHAP's
    // first string and PAP's second (its password or token).
    if (n == sizeof(isdn_passwd_t)) {
        bool chap = byte_at(d, 0) == 0 && byte_at(d, 1) == 0 && byte_at(d, 2) == 0xC2 && byte_at(d, 3) == 0x23;
        zero_range(d, chap ? 5 : 261, 255);
    } else if (n == PAP_PASSWD_FORM_SIZE) {
        zero_range(d, 257, 255);
    } else {
        zero_range(d, 0, n);  // a form no protocol takes: keep nothing
    }
}

}  // namespace

void tracemsg(ppp_link_t *l, mblk_t *mp, uint32_t direction)
{
    // The trace header has no room to say whose link it was, so a link
    // any user may name and drive is left out rather than pass as ours.
    if (nb_traceq == 0 || l->untraced)
        return;
    rw_enter(&traceq_lock, RW_READER);
    mblk_t *hdr = allocb(sizeof(ppp_trace_hdr_t), BPRI_MED);
    mblk_t *copy = hdr ? copymsg(mp) : nullptr;
    if (hdr && copy) {
        ppp_trace_hdr_t h{};
        ppp_put32(h.type, DB_TYPE(mp));
        ppp_put32(h.direction, direction);
        size_t n = l->name_len < 19 ? l->name_len : 19;
        std::memcpy(h.name, l->name, n);
        std::memcpy(hdr->b_wptr, &h, sizeof h);
        hdr->b_wptr += sizeof h;
        blank_secrets(copy);
        hdr->b_cont = copy;
        copy = nullptr;
        for (trace_listener *t = traceq; t; t = t->next) {
            if (t->minor < 0)
                continue;
            mblk_t *dup = dupmsg(hdr);
            if (!dup)
                break;
            putq(t->rq, dup);
            qenable(t->rq);
        }
    }
    freemsg(copy);
    freemsg(hdr);
    rw_exit(&traceq_lock);
}

// ---- messages up and events ----

void ppp_cross_fsm(ppp_link_t *l, uint32_t code, uint32_t protocol, int urgent)
{
    mblk_t *mp = allocb(PPP_EVENT_MSG_SIZE, BPRI_HI);
    if (!mp)
        return;
    DB_TYPE(mp) = urgent ? M_PCPROTO : M_PROTO;
    ppp_put32(mp->b_wptr, PPP_EVENT_MSG);
    ppp_put32(mp->b_wptr + 4, protocol);
    ppp_put32(mp->b_wptr + 8, code);
    mp->b_wptr += PPP_EVENT_MSG_SIZE;
    putq(l->rq, mp);
    qenable(l->rq);
}

namespace {

void send_up(ppp_link_t *l, uint32_t type, uint32_t protocol, const uint8_t *data, size_t len, size_t total)
{
    mblk_t *mp = allocb(total, BPRI_MED);
    if (!mp)
        return;
    DB_TYPE(mp) = M_PROTO;
    std::memset(mp->b_wptr, 0, total);
    ppp_put32(mp->b_wptr, type);
    ppp_put32(mp->b_wptr + 4, protocol);
    if (len)
        std::memcpy(mp->b_wptr + 8, data, len);
    mp->b_wptr += total;
    putnext(l->rq, mp);
}

}  // namespace

void lcp_notify_lm(ppp_link_t *l, uint32_t type, uint32_t protocol, const uint8_t *data, size_t len)
{
    send_up(l, type, protocol, data, len, PPP_LM_MSG_BASE + len);
}

void lcp_notify_block(ppp_link_t *l, uint32_t type, const uint8_t block[516])
{
    send_up(l, type, 0, block, 516, PPP_LM_VALID_SIZE);
}

namespace {

void ppp_external_event(ppp_link_t *l, uint32_t protocol, uint32_t code)
{
    switch (protocol) {
    case DEVICE:
        mutex_enter(&l->lock);
        if (code == PPP_EV_UP) {
            l->device_up = 1;
            lcp_do_internal_event(l, LE_UP, DEVICE);
        } else if (code == PPP_EV_DOWN) {
            l->device_up = 0;
            lcp_do_internal_event(l, LE_DOWN, DEVICE);
        }
        mutex_exit(&l->lock);
        break;
    case PPP_PROTO_LCP: lcp_do_external_event(l, code); break;
    case PPP_PROTO_PAP: pap_do_external_event(l, code); break;
    case PPP_PROTO_LQR: lqm_do_external_event(l, code); break;
    case PPP_PROTO_CHAP: chap_do_external_event(l, code); break;
    default: {
        static log_rate unknown;
        if (cmn_err_admit(&unknown, "lcp", "events of unknown protocols"))
            cmn_err(CE_WARN, "ppp_external_event: unknown protocol %x event %x\n", protocol, code);
        break;
    }
    }
}

// ---- link streams ----

void set_status_defaults(ppp_link_t *l)
{
    uint8_t *s = l->lcp_status;
    s[2] = 16;
    s[LS_MAX_CONFIGURE] = 10;
    set_ls32(l, LS_RESTART_MS, 3000);
    set_ls16(l, LS_LOCAL_MRU, 1500);
    set_ls16(l, LS_PEER_MRU, 1500);
    set_ls32(l, 52, 1);
    set_ls32(l, LS_RX_ACCM, 0xFFFFFFFF);
    set_ls32(l, LS_TX_ACCM, 0xFFFFFFFF);
    clock_t now = 0;
    drv_getparm(LBOLT, &now);
    set_ls32(l, LS_LAST_TX_TICK, static_cast<uint32_t>(now) ^ 0x80000000u);
    set_ls32(l, LS_FLAG_IDLE, static_cast<uint32_t>(drv_usectohz(1000000)));
    set_ls32(l, LS_LOOP_MAX, 5);
    set_ls16(l, LS_LOCAL_MRRU, 1600);
    set_ls16(l, LS_PEER_MRRU, 1600);
}

int ppp_open(queue_t *q, dev_t *, int, int sflag, cred_t *cr)
{
    if (!ppp_initialised || sflag != MODOPEN)
        return EINVAL;
    if (q->q_ptr)
        return 0;
    auto *l = static_cast<ppp_link_t *>(kmem_zalloc(sizeof(ppp_link_t), KM_NOSLEEP));
    if (!l)
        return ENOMEM;
    mutex_init(&l->lock, "PPP link lock", MUTEX_DRIVER, nullptr);
    l->rq = q;
    chap_alloc_machine(l);
    pap_alloc_machine(l);
    lcp_alloc_machine(l);
    lqm_alloc_machine(l);
    set_status_defaults(l);
    // Only privileged pushes enter the table: another user's link can
    // neither fill it nor answer the daemon's name searches.
    l->untraced = drv_priv(cr) != 0;
    rw_enter(&miblock, RW_WRITER);
    for (int i = 1; i <= PPP_MAX_LINKS && drv_priv(cr) == 0; ++i) {
        if (!ppp_mib[i]) {
            ppp_mib[i] = l;
            l->mib_index = i;
            break;
        }
    }
    rw_exit(&miblock);
    set_ls16(l, LS_INDEX, static_cast<uint32_t>(l->mib_index));
    l->lcp.counters[C_INDEX] = static_cast<uint32_t>(l->mib_index) << 16;
    q->q_ptr = WR(q)->q_ptr = l;
    ppp_busy++;
    qprocson(q);
    return 0;
}

void free_link(ppp_link_t *l)
{
    rw_enter(&miblock, RW_WRITER);
    for (int i = 1; i <= PPP_MAX_LINKS; ++i)
        if (ppp_mib[i] == l)
            ppp_mib[i] = nullptr;
    rw_exit(&miblock);
    ppp_untimeout(&l->retry_timer);
    lcp_echo_stop(l);
    l->echo_on = 0;
    chap_free_machine(l);
    pap_free_machine(l);
    lcp_free_machine(l);
    lqm_free_machine(l);
    lcp_free_rx(l);
}

int ppp_close(queue_t *q, int, cred_t *)
{
    auto *l = static_cast<ppp_link_t *>(q->q_ptr);
    mutex_enter(&l->lock);
    lcp_fsm(&l->lcp, EV_CLOSE);
    mutex_exit(&l->lock);
    qprocsoff(q);
    mutex_enter(&l->lock);
    free_link(l);
    mutex_exit(&l->lock);
    mutex_destroy(&l->lock);
    q->q_ptr = WR(q)->q_ptr = nullptr;
    kmem_free(l, sizeof *l);
    ppp_busy--;
    return 0;
}

int ppp_rw(queue_t *q, mblk_t *mp)
{
    auto *l = static_cast<ppp_link_t *>(q->q_ptr);
    unsigned char t = DB_TYPE(mp);
    if (t == M_HANGUP) {
        mutex_enter(&l->lock);
        l->device_up = 0;
        lcp_do_internal_event(l, LE_DOWN, DEVICE);
        mutex_exit(&l->lock);
        freemsg(mp);
    } else if (t == M_BREAK) {
        freemsg(mp);
    } else if (t >= QPCTL && t != M_FLUSH) {
        tracemsg(l, mp, PPP_TRACE_RECEIVED);
        putnext(q, mp);
    } else {
        putq(q, mp);
        qenable(q);
    }
    return 0;
}

// ---- daemon commands ----

// Whom a command may reach: the stream's own link (anyone's), another
// link named by its index (privileged callers only when the index is not
// 0), or every link and the module itself (privileged callers only).
enum Reach : uint8_t { OWN, INDEXED, MODULE };

struct Cmd {
    int    code;
    size_t size;      // 0: any (at least min)
    size_t min;
    bool   index;     // the block starts with a u16 link index
    Reach  reach;
};

const Cmd kCmds[] = {
    {PPP_SET_CONF, sizeof(ppp_conf_t), 0, true, INDEXED},
    {PPP_GET_CONF, sizeof(ppp_conf_t), 0, true, INDEXED},
    {PPP_SET_AUTH, PPP_SET_AUTH_SIZE, 0, true, INDEXED},
    {PPP_GET_AUTH, PPP_SET_AUTH_SIZE, 0, true, INDEXED},
    {PPP_EVENT_CLOSE, PPP_EVENT_SIZE, 0, false, OWN},
    {PPP_EVENT_UP, PPP_EVENT_SIZE, 0, false, OWN},
    {PPP_EVENT_DOWN, PPP_EVENT_SIZE, 0, false, OWN},
    {PPP_EVENT_OPEN, PPP_EVENT_SIZE, 0, false, OWN},
    {SET_LOCAL_PASSWD, 0, 4, false, OWN},
    {SET_PEER_PASSWD, 0, 4, false, OWN},
    {PPP_GET_LINK_STATUS, PPP_LINK_STATUS_SIZE, 0, true, INDEXED},
    {PPP_GET_LCP_STATS, PPP_LCP_STATS_SIZE, 0, true, INDEXED},
    {PPP_GET_RAW_STAT, PPP_RAW_STAT_SIZE, 0, true, INDEXED},
    {PPP_GET_LINK_ERRORS, PPP_LINK_ERRORS_SIZE, 0, true, INDEXED},
    {PPP_SET_DEBUG, 4, 0, false, MODULE},
    {PPP_DEL_MIB_ENTRY, 4, 0, false, INDEXED},   // a u32 index
    {PPP_SET_CONN_NAME, PPP_CONN_NAME_SIZE, 0, false, OWN},
    {PPP_GET_MIB_INDEX, PPP_MIB_INDEX_SIZE, 0, false, MODULE},
    {PPP_SET_ECHO, PPP_SET_ECHO_SIZE, 0, true, INDEXED},
    {SET_SEC_CARD, 0, 0, false, OWN},
    {SET_SEC_TOKEN, 0, 0, false, OWN},
    {SET_SEC_SERVER, 0, 0, false, MODULE},
    {PPP_RESTART_AUTH, PPP_SET_AUTH_SIZE, 0, true, INDEXED},
};

// d holds the command's whole block (its size already checked).
bool needs_privilege(const Cmd &c, const uint8_t *d)
{
    switch (c.reach) {
    case OWN: return false;
    case MODULE: return true;
    case INDEXED: break;
    }
    return (c.code == PPP_DEL_MIB_ENTRY ? ppp_be32(d) : ppp_be16(d)) != 0;
}

void reply(ppp_link_t *l, queue_t *q, mblk_t *mp, int error, size_t count, bool trace = true)
{
    auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_rptr);
    DB_TYPE(mp) = error ? M_IOCNAK : M_IOCACK;
    ioc->ioc_error = error;
    ioc->ioc_rval = 0;
    ioc->ioc_count = error ? 0 : static_cast<unsigned int>(count);
    if (ioc->ioc_count == 0) {
        freemsg(mp->b_cont);
        mp->b_cont = nullptr;
    }
    if (trace)
        tracemsg(l, mp, PPP_TRACE_RECEIVED);
    qreply(q, mp);
}

void put_status(ppp_link_t *l, uint8_t *b)
{
    std::memset(b, 0, PPP_LINK_STATUS_SIZE);
    ppp_put16(b, static_cast<uint32_t>(l->mib_index));
    b[2] = 1;
    b[3] = l->lcp_state;
    b[4] = l->lcp_prev_state;
    b[5] = 1;
    ppp_put32(b + 8, static_cast<uint32_t>(l->lcp_changed.tv_sec));
    ppp_put32(b + 12, static_cast<uint32_t>(l->lcp_changed.tv_nsec));
    b[28] = 4;
    b[29] = 4;
}

void put_errors(ppp_link_t *l, uint8_t *b)
{
    std::memset(b, 0, PPP_LINK_ERRORS_SIZE);
    ppp_put16(b, static_cast<uint32_t>(l->mib_index));
    ppp_put16(b + 2, l->last_unknown_proto);
    ppp_put16(b + 12, l->last_invalid_proto);
    ppp_put32(b + 16, l->invalid_protos);
    ppp_put32(b + 24, l->long_frames);
    ppp_put32(b + 28, l->bad_ctl_packets);
    ppp_put32(b + 32, l->short_frames);
    ppp_put32(b + 40, l->cr_retransmits);
    ppp_put32(b + 44, l->tr_after_first);
}

void set_conf(ppp_link_t *l, const ppp_conf_t *c, int *err)
{
    set_ls32(l, LS_CONFIGURED, 1);
    set_ls32(l, LS_FRAMING, ppp_be32(c->framing));
    if (uint32_t r = ppp_be32(c->restart_ms))
        set_ls32(l, LS_RESTART_MS, r);
    if (c->max_configure)
        l->lcp_status[LS_MAX_CONFIGURE] = c->max_configure;
    set_ls16(l, LS_LOCAL_MRU, ppp_be32(c->pppLinkLocalMRU) & 0xFFFF);
    set_ls16(l, LS_PEER_MRU, ppp_be32(c->pppLinkRemoteMRU) & 0xFFFF);
    set_ls32(l, LS_CONF56, ppp_be32(c->w56));
    set_ls32(l, LS_CONF60, ppp_be32(c->w60));
    set_ls32(l, LS_FLAG_IDLE,
             static_cast<uint32_t>(drv_usectohz(static_cast<clock_t>(ppp_be32(c->pppLinkMaxNoFlagTime)) * 1000)));
    set_ls16(l, LS_LOCAL_MRRU, ppp_be16(c->pppMultiLinkLocalMRRU));
    set_ls16(l, LS_PEER_MRRU, ppp_be16(c->pppMultiLinkRemoteMRRU));
    std::memcpy(l->lcp_status + LS_LOCAL_EPD, c->pppMultiLinkLocalEndpoint, 40);
    if (lcp_set_conf(l, c) != 0)
        *err = EINVAL;
}

void get_conf(ppp_link_t *l, ppp_conf_t *c)
{
    c->max_configure = l->lcp_status[LS_MAX_CONFIGURE];
    ppp_put32(c->restart_ms, ls32(l, LS_RESTART_MS));
    ppp_put32(c->framing, ls32(l, LS_FRAMING));
    lcp_get_conf(l, c);
    ppp_put32(c->pppLinkLocalMRU, ls16(l, LS_LOCAL_MRU));
    ppp_put32(c->pppLinkRemoteMRU, ls16(l, LS_PEER_MRU));
    ppp_put32(c->pppLinkAllowACCMap, ls32(l, LS_RX_ACCM));
    ppp_put32(c->w56, ls32(l, LS_CONF56));
    ppp_put32(c->w60, ls32(l, LS_CONF60));
    ppp_put32(c->pppLinkMaxNoFlagTime, static_cast<uint32_t>(drv_hztousec(ls32(l, LS_FLAG_IDLE)) / 1000));
    ppp_put16(c->pppMultiLinkLocalMRRU, ls16(l, LS_LOCAL_MRRU));
    ppp_put16(c->pppMultiLinkRemoteMRRU, ls16(l, LS_PEER_MRRU));
    std::memcpy(c->peer_endpoint, l->lcp_status + LS_PEER_EPD, 40);
}

void restart_auth(ppp_link_t *l)
{
    l->auth_remote_done = l->auth_local_done = 0;
    if (l->auth_local)
        ppp_cross_fsm(l, PPP_EV_CLOSE, l->auth_local, 1);
    if (l->auth_remote && l->auth_remote != l->auth_local)
        ppp_cross_fsm(l, PPP_EV_CLOSE, l->auth_remote, 1);
    lcp_auth_phase(l);
}

// Runs one command; the error (0 accepted) and the size of the reply.
int run_cmd(ppp_link_t *own, const Cmd &c, uint8_t *d, size_t n, size_t *count)
{
    *count = 0;
    ppp_link_t *sel = own;
    if (c.index) {
        uint16_t idx = ppp_be16(d);
        if (idx > PPP_MAX_LINKS)
            return ERANGE;
        if (idx != 0 && !(sel = ppp_mib[idx]))
            return ENODEV;
    }
    int err = 0;
    switch (c.code) {
    case PPP_SET_CONF:
        mutex_enter(&sel->lock);
        set_conf(sel, reinterpret_cast<const ppp_conf_t *>(d), &err);
        mutex_exit(&sel->lock);
        return err;
    case PPP_GET_CONF:
        mutex_enter(&own->lock);
        get_conf(own, reinterpret_cast<ppp_conf_t *>(d));
        mutex_exit(&own->lock);
        *count = n;
        return 0;
    case PPP_SET_AUTH:
        mutex_enter(&sel->lock);
        err = lcp_set_auth(sel, ppp_be16(d + 2), ppp_be16(d + 4)) ? ENOMEM : 0;
        mutex_exit(&sel->lock);
        return err;
    case PPP_GET_AUTH:
        mutex_enter(&sel->lock);
        ppp_put16(d + 2, sel->auth_local);
        ppp_put16(d + 4, sel->auth_remote);
        mutex_exit(&sel->lock);
        *count = n;
        return 0;
    case PPP_EVENT_CLOSE:
    case PPP_EVENT_UP:
    case PPP_EVENT_DOWN:
    case PPP_EVENT_OPEN: {
        uint32_t proto = ppp_be32(d + 4);
        if (proto != DEVICE && proto != PPP_PROTO_LCP && proto != PPP_PROTO_PAP && proto != PPP_PROTO_LQR &&
            proto != PPP_PROTO_CHAP)
            return EINVAL;
        uint32_t code = c.code == PPP_EVENT_CLOSE ? PPP_EV_CLOSE
                        : c.code == PPP_EVENT_UP  ? PPP_EV_UP
                        : c.code == PPP_EVENT_DOWN ? PPP_EV_DOWN
                                                   : PPP_EV_OPEN;
        ppp_external_event(own, proto, code);
        *count = n;
        return 0;
    }
    case SET_LOCAL_PASSWD:
    case SET_PEER_PASSWD:
        mutex_enter(&own->lock);
        err = (ppp_be32(d) == PPP_PROTO_CHAP ? chap_do_ioctl(own, c.code, d, n) : pap_do_ioctl(own, c.code, d, n))
                  ? EINVAL
                  : 0;
        mutex_exit(&own->lock);
        *count = n;
        return err;
    case PPP_GET_LINK_STATUS:
        mutex_enter(&sel->lock);
        put_status(sel, d);
        mutex_exit(&sel->lock);
        *count = n;
        return 0;
    case PPP_GET_LCP_STATS:
        mutex_enter(&sel->lock);
        std::memset(d, 0, n);
        ppp_put16(d, static_cast<uint32_t>(sel->mib_index));
        for (int i = 1; i < C_NCOUNTERS; ++i)
            ppp_put32(d + 4 * i, sel->lcp.counters[i]);
        mutex_exit(&sel->lock);
        *count = n;
        return 0;
    case PPP_GET_RAW_STAT:
        mutex_enter(&sel->lock);
        std::memset(d, 0, n);
        ppp_put32(d + 4, sel->raw_frames_rx);
        ppp_put32(d + 8, sel->raw_octets_rx);
        ppp_put32(d + 12, sel->raw_frames_tx);
        ppp_put32(d + 16, sel->raw_octets_tx);
        mutex_exit(&sel->lock);
        *count = n;
        return 0;
    case PPP_GET_LINK_ERRORS:
        mutex_enter(&sel->lock);
        put_errors(sel, d);
        mutex_exit(&sel->lock);
        *count = n;
        return 0;
    case PPP_SET_DEBUG:
        ppp_debug = static_cast<int>(ppp_be32(d));
        return 0;
    case PPP_SET_CONN_NAME: {
        uint16_t len = ppp_be16(d);
        if (len > 255)
            return EINVAL;
        mutex_enter(&own->lock);
        own->name_len = len;
        std::memcpy(own->name, d + 2, len);
        mutex_exit(&own->lock);
        return 0;
    }
    case PPP_GET_MIB_INDEX: {
        uint16_t len = ppp_be16(d);
        if (len > 255)
            return EINVAL;
        uint16_t found = 0;
        for (int i = 1; i <= PPP_MAX_LINKS && !found; ++i) {
            ppp_link_t *l = ppp_mib[i];
            if (!l)
                continue;
            mutex_enter(&l->lock);
            if (std::memcmp(l->name, d + 2, l->name_len) == 0)
                found = static_cast<uint16_t>(i);
            mutex_exit(&l->lock);
        }
        ppp_put16(d + 258, found);
        *count = n;
        return 0;
    }
    case PPP_SET_ECHO:
        mutex_enter(&own->lock);
        lcp_echo_stop(own);
        own->echo_on = 1;
        own->echo_interval = ppp_be32(d + 4);
        own->echo_max = ppp_be32(d + 8);
        own->echo_unanswered = 0;
        mutex_exit(&own->lock);
        *count = n;
        return 0;
    case SET_SEC_CARD:
    case SET_SEC_TOKEN:
    case SET_SEC_SERVER:
        mutex_enter(&own->lock);
        pap_do_ioctl(own, c.code, d, n);
        mutex_exit(&own->lock);
        *count = n;
        return 0;
    case PPP_RESTART_AUTH:
        mutex_enter(&sel->lock);
        restart_auth(sel);
        mutex_exit(&sel->lock);
        return 0;
    default:
        return EINVAL;
    }
}

void ppp_ioctl(ppp_link_t *l, queue_t *q, mblk_t *mp)
{
    auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_rptr);
    const Cmd *c = nullptr;
    for (const Cmd &k : kCmds)
        if (k.code == ioc->ioc_cmd)
            c = &k;
    if (!c) {
        tracemsg(l, mp, PPP_TRACE_SENT);
        putnext(q, mp);
        return;
    }
    tracemsg(l, mp, PPP_TRACE_SENT);
    size_t n = ioc->ioc_count;
    if ((c->size && n != c->size) || n < c->min) {
        reply(l, q, mp, EINVAL, 0);
        return;
    }
    if (n && (!mp->b_cont || miocpullup(mp, n) != 0)) {
        reply(l, q, mp, EINVAL, 0);
        return;
    }
    uint8_t *d = n ? mp->b_cont->b_rptr : nullptr;
    if (needs_privilege(*c, d) && drv_priv(ioc->ioc_cr) != 0) {
        reply(l, q, mp, EPERM, 0);
        return;
    }
    int err;
    size_t count;
    if (c->code == PPP_DEL_MIB_ENTRY) {
        uint32_t idx = ppp_be32(d);
        rw_enter(&miblock, RW_WRITER);
        if (idx > PPP_MAX_LINKS) {
            err = ERANGE;
        } else {
            err = 0;
            for (int i = 1; i <= PPP_MAX_LINKS; ++i)
                if (idx == 0 ? ppp_mib[i] == l : i == static_cast<int>(idx))
                    ppp_mib[i] = nullptr;
        }
        rw_exit(&miblock);
        count = 0;
    } else {
        rw_enter(&miblock, RW_READER);
        err = run_cmd(l, *c, d, n, &count);
        rw_exit(&miblock);
    }
    reply(l, q, mp, err, count, c->code != PPP_GET_RAW_STAT);
}

void ppp_wproto(ppp_link_t *l, queue_t *q, mblk_t *mp)
{
    static log_rate malformed;   // the stream's user may send these
    mblk_t *p = msgpullup(mp, -1);
    size_t n = p ? MBLKL(p) : 0;
    uint32_t word = n >= 4 ? ppp_be32(p->b_rptr) : 0;
    mutex_enter(&l->lock);
    switch (word) {
    case MSG_LINKED:
        // The reference is only kept, never followed: a pointer or a
        // 32-bit handle, whichever pppctl sends.
        l->bundle = nullptr;
        if (n >= 4 + sizeof(void *)) {
            std::memcpy(&l->bundle, p->b_rptr + 4, sizeof(void *));
        } else if (n >= 8) {
            l->bundle = reinterpret_cast<void *>(static_cast<uintptr_t>(ppp_be32(p->b_rptr + 4)));
        }
        if (l->bundle) {
            l->linked = 1;
            lcp_release_held_ncp(l, l->rq);
            qenable(l->rq);
        } else if (cmn_err_admit(&malformed, "lcp", "malformed messages from above")) {
            cmn_err(CE_WARN, "ppp_wsrv: MSG_LINKED, is_linked = 0, ifppp_bundle_t NULL\n");
        }
        break;
    case MSG_UNLINKED:
        l->bundle = nullptr;
        l->linked = 0;
        break;
    case MSG_CCP_PROTO_REJ:
        // {u32 3, u16 protocol} then the rejected packet, protocol field first.
        if (mp->b_cont && msgdsize(mp->b_cont) > 0) {
            mblk_t *rej = msgpullup(mp->b_cont, -1);
            if (rej && MBLKL(rej) >= 2) {
                size_t plen = (rej->b_rptr[0] & 1) ? 1 : 2;
                uint16_t proto = n >= 6 ? ppp_be16(p->b_rptr + 4) : 0;
                lcp_send_protocol_reject(l, proto, rej->b_rptr + plen, MBLKL(rej) - plen);
            }
            freemsg(rej);
        } else if (cmn_err_admit(&malformed, "lcp", "malformed messages from above")) {
            cmn_err(CE_WARN, "ppp_wsrv: MSG_CCP_PROTO_REJ, empty message\n");
        }
        break;
    default: break;
    }
    mutex_exit(&l->lock);
    (void)q;
    freemsg(p);
    freemsg(mp);
}

int ppp_wsrv(queue_t *q)
{
    auto *l = static_cast<ppp_link_t *>(q->q_ptr);
    while (mblk_t *mp = getq(q)) {
        switch (DB_TYPE(mp)) {
        case M_DATA:
            if (!l->open) {
                freemsg(mp);
                break;
            }
            if (!canputnext(q)) {
                putbq(q, mp);
                return 0;
            }
            mutex_enter(&l->lock);
            l->raw_frames_tx++;
            l->raw_octets_tx += static_cast<uint32_t>(msgdsize(mp));
            lcp_frame_putnext(l, mp);
            mutex_exit(&l->lock);
            break;
        case M_PROTO: ppp_wproto(l, q, mp); break;
        case M_IOCTL: ppp_ioctl(l, q, mp); break;
        case M_FLUSH:
            if (*mp->b_rptr & FLUSHW)
                flushq(q, FLUSHDATA);
            tracemsg(l, mp, PPP_TRACE_SENT);
            putnext(q, mp);
            break;
        default:
            tracemsg(l, mp, PPP_TRACE_SENT);
            putnext(q, mp);
            break;
        }
    }
    return 0;
}

int ppp_rsrv(queue_t *q)
{
    auto *l = static_cast<ppp_link_t *>(q->q_ptr);
    while (mblk_t *mp = lcp_getframe(l, q)) {
        switch (DB_TYPE(mp)) {
        case M_DATA: {
            bool stop = false;
            ppp_rx_dispatch(l, q, mp, &stop);
            if (stop)
                return 0;
            break;
        }
        case M_PROTO:
        case M_PCPROTO:
            tracemsg(l, mp, PPP_TRACE_RECEIVED);
            if (MBLKL(mp) >= PPP_EVENT_MSG_SIZE && ppp_be32(mp->b_rptr) == PPP_EVENT_MSG)
                ppp_external_event(l, ppp_be32(mp->b_rptr + 4), ppp_be32(mp->b_rptr + 8));
            freemsg(mp);
            break;
        case M_FLUSH:
            if (*mp->b_rptr & FLUSHR)
                flushq(q, FLUSHDATA);
            tracemsg(l, mp, PPP_TRACE_RECEIVED);
            putnext(q, mp);
            break;
        default:
            tracemsg(l, mp, PPP_TRACE_RECEIVED);
            freemsg(mp);
            break;
        }
    }
    return 0;
}

// ---- the trace device ----

int ctrlopen(queue_t *q, dev_t *devp, int, int sflag, cred_t *cr)
{
    if (q->q_ptr)
        return 0;
    if (sflag != CLONEOPEN)
        return ENXIO;
    // Frames and commands of every link pass here: only root may listen.
    if (drv_priv(cr) != 0)
        return EPERM;
    rw_enter(&traceq_lock, RW_WRITER);
    int pos = 0;
    trace_listener *t = traceq;
    for (; t && t->minor >= 0; t = t->next)
        ++pos;
    if (!t) {
        t = static_cast<trace_listener *>(kmem_zalloc(sizeof *t, KM_NOSLEEP));
        if (!t) {
            rw_exit(&traceq_lock);
            return ENOMEM;
        }
        if (lastq)
            lastq->next = t;
        else
            traceq = t;
        lastq = t;
    }
    t->minor = pos;
    t->rq = q;
    t->wq = WR(q);
    nb_traceq++;
    rw_exit(&traceq_lock);
    q->q_ptr = WR(q)->q_ptr = t;
    *devp = makedevice(getmajor(*devp), static_cast<minor_t>(pos));
    qprocson(q);
    return 0;
}

int ctrlclose(queue_t *q, int, cred_t *)
{
    qprocsoff(q);
    rw_enter(&traceq_lock, RW_WRITER);
    auto *t = static_cast<trace_listener *>(q->q_ptr);
    int err = ENXIO;
    for (trace_listener *x = traceq; x; x = x->next)
        if (x == t) {
            x->minor = -1;
            x->rq = x->wq = nullptr;
            nb_traceq--;
            err = 0;
        }
    rw_exit(&traceq_lock);
    q->q_ptr = WR(q)->q_ptr = nullptr;
    return err;
}

int ctrlwput(queue_t *q, mblk_t *mp)
{
    // Writes are discarded; an ioctl is refused so that its caller does not wait.
    if (DB_TYPE(mp) == M_IOCTL)
        miocnak(q, mp, 0, EINVAL);
    else
        freemsg(mp);
    return 0;
}

int ctrlwsrv(queue_t *q)
{
    flushq(q, FLUSHALL);
    return 0;
}

int ctrlrput(queue_t *, mblk_t *mp)
{
    freemsg(mp);
    return 0;
}

// A slow reader loses trace messages; it never holds up a link.
int ctrlrsrv(queue_t *q)
{
    while (mblk_t *mp = getq(q)) {
        if (canputnext(q))
            putnext(q, mp);
        else
            freemsg(mp);
    }
    return 0;
}

int ctrlidentify(dev_info_t *dip)
{
    return std::strcmp(ddi_get_name(dip), "lcp") == 0 ? DDI_IDENTIFIED : DDI_NOT_IDENTIFIED;
}

int ctrlattach(dev_info_t *dip, ddi_attach_cmd_t cmd)
{
    if (cmd != DDI_ATTACH)
        return DDI_FAILURE;
    if (ddi_create_minor_node(dip, "lcp", S_IFCHR, 0, DDI_PSEUDO, CLONE_DEV) != DDI_SUCCESS)
        return DDI_FAILURE;
    rw_init(&traceq_lock, "PPP traceq list lock", RW_DRIVER, nullptr);
    ctrl_dip = dip;
    return DDI_SUCCESS;
}

int ctrldetach(dev_info_t *dip, ddi_detach_cmd_t cmd)
{
    if (cmd != DDI_DETACH)
        return DDI_FAILURE;
    ddi_remove_minor_node(dip, nullptr);
    rw_enter(&traceq_lock, RW_WRITER);
    while (trace_listener *t = traceq) {
        traceq = t->next;
        kmem_free(t, sizeof *t);
    }
    lastq = nullptr;
    rw_exit(&traceq_lock);
    rw_destroy(&traceq_lock);
    ctrl_dip = nullptr;
    return DDI_SUCCESS;
}

int ctrlinfo(dev_info_t *, ddi_info_cmd_t cmd, void *, void **result)
{
    if (cmd == DDI_INFO_DEVT2DEVINFO) {
        *result = ctrl_dip;
        return ctrl_dip ? DDI_SUCCESS : DDI_FAILURE;
    }
    *result = nullptr;
    return DDI_SUCCESS;
}

struct module_info ppp_minfo = {0x4142, "lcp", 0, INFPSZ, 32768, 512};
struct qinit ppp_rinit = {ppp_rw, ppp_rsrv, ppp_open, ppp_close, nullptr, &ppp_minfo, nullptr};
struct qinit ppp_winit = {ppp_rw, ppp_wsrv, nullptr, nullptr, nullptr, &ppp_minfo, nullptr};
struct streamtab ppp_info = {&ppp_rinit, &ppp_winit, nullptr, nullptr};

struct qinit ctrl_rinit = {ctrlrput, ctrlrsrv, ctrlopen, ctrlclose, nullptr, &ppp_minfo, nullptr};
struct qinit ctrl_winit = {ctrlwput, ctrlwsrv, nullptr, nullptr, nullptr, &ppp_minfo, nullptr};
struct streamtab ctrl_info = {&ctrl_rinit, &ctrl_winit, nullptr, nullptr};

struct cb_ops ctrl_cb = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, nullptr, &ctrl_info, D_MP, CB_REV, nullptr, nullptr};
struct dev_ops ctrl_ops = {DEVO_REV, 0, ctrlinfo, ctrlidentify, nullptr, ctrlattach, ctrldetach, nullptr,
                           &ctrl_cb, nullptr, nullptr};
struct fmodsw ppp_fsw = {"lcp", &ppp_info, D_MP};
struct modlstrmod ppp_lstrmod = {&mod_strmodops, "async/sync/isdn LCP", &ppp_fsw};
struct modldrv ppp_ldrv = {&mod_driverops, "async/sync/isdn LCP", &ctrl_ops};
struct modlinkage ppp_linkage = {MODREV_1, {&ppp_lstrmod, &ppp_ldrv, nullptr, nullptr}};

int ppp_do_initialise()
{
    if (ppp_initialised)
        return 0;
    std::memset(ppp_mib, 0, sizeof ppp_mib);
    ppp_sec_server = 0;
    rw_init(&miblock, "PPP MIB lock", RW_DRIVER, nullptr);
    if (lcp_initialize() != 0) {
        rw_destroy(&miblock);
        return ENOMEM;
    }
    clock_t now = 0;
    randx = drv_getparm(LBOLT, &now) == 0 ? static_cast<uint32_t>(now) : 0;
    ppp_initialised = 1;
    return 0;
}

void ppp_do_terminate()
{
    if (ppp_busy)
        cmn_err(CE_WARN, "PPP: attempt to terminate PPP when active\n");
    lcp_terminate();
    rw_destroy(&miblock);
    ppp_initialised = 0;
}

}  // namespace

int _init(void)
{
    int err = ppp_do_initialise();
    if (err)
        return err;
    err = mod_install(&ppp_linkage);
    if (err)
        ppp_do_terminate();
    return err;
}

int _fini(void)
{
    if (ppp_busy)
        return EBUSY;
    int err = mod_remove(&ppp_linkage);
    if (err == 0)
        ppp_do_terminate();
    return err;
}

int _info(struct modinfo *mi) { return mod_info(&ppp_linkage, mi); }

#ifdef LCP_LINKED_IN
// Linked into a program (the fuzzers) instead of loaded from its file:
// the same start, with the driver named as its file would name it.
extern "C" int lcp_linked_init(void)
{
    int err = ppp_do_initialise();
    if (err)
        return err;
    if ((err = sh_register_module(ppp_fsw.f_name, ppp_fsw.f_str, ppp_fsw.f_flag)) != 0)
        return err;
    return sh_register_devops("lcp", &ctrl_ops);
}
#endif
