// PAP (RFC 1334) both ways, with the security-card token extension.
#include "ppp_link.h"

#include <sys/cmn_err.h>
#include <sys/cmn_err_rate.h>

#include <cstring>

int ppp_sec_server;

namespace {

constexpr uint16_t C(int a, int s) { return static_cast<uint16_t>(a << 8 | s); }
constexpr uint16_t X = 0xFFFF;
constexpr int kStates = 11;

// Events: 0 both, 1 peer, 2 local, 3 good request, 4 bad request, 5 Ack,
// 6 Nak, 7 wait timer, 8 request timer, 9 request timer (last), 10 Close,
// 11 challenge, 12 token, 13 get-token timer, 14 auth-complete timer.
const uint16_t pap_statetbl[15 * kStates] = {
    C(2, 5), X, X, X, X, X, X, X, X, X, X,
    C(3, 3), X, X, X, X, X, X, X, X, X, X,
    C(1, 1), X, X, X, X, X, X, X, X, X, X,
    X, X, X, C(7, 4), C(10, 4), C(10, 6), C(10, 6), C(7, 8), C(10, 8), X, X,
    X, X, X, C(8, 0), C(8, 0), C(8, 0), C(8, 0), C(8, 0), C(8, 0), X, X,
    X, C(4, 2), X, X, X, C(0, 7), C(4, 8), X, X, X, C(13, 2),
    X, C(5, 0), X, X, X, C(5, 0), C(5, 0), X, X, X, C(14, 0),
    X, X, X, C(9, 0), X, C(9, 0), X, C(9, 0), X, X, X,
    X, C(6, 1), X, X, X, C(6, 5), C(6, 6), X, X, C(6, 9), C(6, 10),
    X, C(5, 0), X, X, X, C(5, 0), C(5, 0), X, X, X, X,
    C(0, 0), C(0, 0), C(0, 0), C(0, 0), C(0, 0), C(0, 0), C(0, 0), C(0, 0), C(0, 0), C(0, 0), C(0, 0),
    X, C(11, 9), X, C(11, 9), X, C(11, 9), C(11, 9), X, X, C(11, 9), C(11, 10),
    X, X, X, X, X, X, X, X, X, C(12, 10), C(12, 10),
    X, X, X, X, X, X, X, X, X, C(0, 0), X,
    X, X, X, X, X, X, X, X, X, X, C(12, 10),
};

constexpr uint32_t kTokenMs = 300000;
constexpr int kTokenSends = 3;
const char kSecChallenge[] = "KRVL-CHAL";   // the security server's fixed challenge
static_assert(sizeof kSecChallenge == 10, "nine characters");

void pap_fsm(ppp_link_t *l, int ev);

void req_timeout(void *arg)
{
    auto *p = static_cast<pap_machine_t *>(arg);
    p->fired_req = p->req_timer;
    ppp_cross_fsm(p->link, PPP_EV_TIMER, PPP_PROTO_PAP, 0);
}

void wait_timeout(void *arg)
{
    auto *p = static_cast<pap_machine_t *>(arg);
    p->fired_wait = p->wait_timer;
    ppp_cross_fsm(p->link, PPP_EV_TIMER2, PPP_PROTO_PAP, 0);
}

void token_timeout(void *arg)
{
    auto *l = static_cast<ppp_link_t *>(arg);
    mutex_enter(&l->lock);
    l->pap.token_timer = nullptr;
    pap_fsm(l, 13);
    mutex_exit(&l->lock);
}

void authc_timeout(void *arg)
{
    auto *l = static_cast<ppp_link_t *>(arg);
    mutex_enter(&l->lock);
    l->pap.authc_timer = nullptr;
    // The token request is given up after a few sends: as a refusal.
    pap_fsm(l, l->pap.token_sends >= kTokenSends ? 6 : 14);
    mutex_exit(&l->lock);
}

void send_copy(ppp_link_t *l, const mblk_t *pkt)
{
    if (mblk_t *c = copymsg(const_cast<mblk_t *>(pkt)))
        if (mblk_t *f = lcp_attach_framehdr(c, PPP_PROTO_PAP))
            lcp_frame_putnext(l, f);
}

void sar(ppp_link_t *l)
{
    pap_machine_t *p = &l->pap;
    if (!p->identified)
        return;
    p->req_counter++;
    uint8_t id = static_cast<uint8_t>(p->req_counter);
    if (!p->last_req) {
        mblk_t *r = lcp_alloc_frame(PPP_PROTO_PAP, 1, id);
        if (!r)
            return;
        *r->b_wptr++ = p->id_len;
        std::memcpy(r->b_wptr, p->id, p->id_len);
        r->b_wptr += p->id_len;
        *r->b_wptr++ = p->pw_len;
        std::memcpy(r->b_wptr, p->pw, p->pw_len);
        r->b_wptr += p->pw_len;
        cp_set_length(r);
        p->last_req = r;
    }
    p->last_req->b_rptr[1] = id;
    send_copy(l, p->last_req);
    p->retries--;
}

void irr(ppp_link_t *l)
{
    pap_machine_t *p = &l->pap;
    ppp_untimeout(&p->req_timer);
    p->retries = p->max_retries;
    p->req_timer = ppp_timeout_ms(req_timeout, p, p->restart_ms);
}

void irw(ppp_link_t *l)
{
    pap_machine_t *p = &l->pap;
    ppp_untimeout(&p->wait_timer);
    p->wait_timer = ppp_timeout_ms(wait_timeout, p, p->wait_ms);
}

void make_response(ppp_link_t *l, uint8_t code, uint8_t id, const char *msg, size_t n)
{
    pap_machine_t *p = &l->pap;
    freemsg(p->pending);
    p->pending = lcp_alloc_frame(PPP_PROTO_PAP, code, id);
    if (!p->pending)
        return;
    *p->pending->b_wptr++ = static_cast<uint8_t>(n);
    if (n)
        std::memcpy(p->pending->b_wptr, msg, n);
    p->pending->b_wptr += n;
    cp_set_length(p->pending);
}

void send_pending(ppp_link_t *l)
{
    if (l->pap.pending)
        send_copy(l, l->pap.pending);
}

void gst(ppp_link_t *l)
{
    pap_machine_t *p = &l->pap;
    p->token_sends = 0;
    lcp_notify_block(l, PPP_NEED_TOKEN, p->challenge);
    if (!p->token_timer)
        p->token_timer = ppp_timeout_ms(token_timeout, l, kTokenMs);
}

void sst(ppp_link_t *l)
{
    pap_machine_t *p = &l->pap;
    ppp_untimeout(&p->token_timer);
    irr(l);
    sar(l);
    p->token_sends++;
    ppp_untimeout(&p->authc_timer);
    p->authc_timer = ppp_timeout_ms(authc_timeout, l, kTokenMs);
}

void pap_action(ppp_link_t *l, int a)
{
    switch (a) {
    // The counter is set before the first send: ten sends in all.
    case 1: irr(l); sar(l); break;
    case 2: irr(l); sar(l); irw(l); break;
    case 3: irw(l); break;
    case 4: lcp_do_internal_event(l, LE_AUTH_OK, PPP_PROTO_PAP); break;
    case 5: lcp_do_internal_event(l, LE_LOCAL_REFUSED, PPP_PROTO_PAP); break;
    case 6: sar(l); break;
    case 7: send_pending(l); lcp_do_internal_event(l, LE_AUTH_OK, PPP_PROTO_PAP); break;
    case 8: send_pending(l); lcp_do_internal_event(l, LE_PEER_FAILED, PPP_PROTO_PAP); break;
    case 9: lcp_do_internal_event(l, LE_PEER_FAILED, PPP_PROTO_PAP); break;
    case 10: send_pending(l); break;
    case 11: gst(l); break;
    case 12: sst(l); break;
    case 13: ppp_untimeout(&l->pap.authc_timer); lcp_do_internal_event(l, LE_AUTH_OK, PPP_PROTO_PAP); break;
    case 14: ppp_untimeout(&l->pap.authc_timer); break;
    default: break;
    }
}

void pap_fsm(ppp_link_t *l, int ev)
{
    pap_machine_t *p = &l->pap;
    if (ev < 0 || ev >= 15 || p->state >= kStates)
        return;
    uint16_t cell = pap_statetbl[ev * kStates + p->state];
    if (cell == X)
        return;
    pap_action(l, cell >> 8);
    p->state = cell & 0xFF;
    uint32_t s = p->state;
    if (s != 3 && s != 5 && s != 7 && s != 9 && s != 10)
        ppp_untimeout(&p->wait_timer);
    if (s != 1 && s != 5 && s != 6 && s != 9 && s != 10)
        ppp_untimeout(&p->req_timer);
}

// The two strings of a credential block (516-byte form or 512-byte PAP form).
bool read_passwd(const uint8_t *d, size_t n, const uint8_t **s1, uint8_t *l1, const uint8_t **s2, uint8_t *l2)
{
    size_t base;
    if (n == sizeof(isdn_passwd_t))
        base = 4;
    else if (n == PAP_PASSWD_FORM_SIZE)
        base = 0;
    else
        return false;
    *l1 = d[base];
    *s1 = d + base + 1;
    *l2 = d[base + 256];
    *s2 = d + base + 257;
    return *l1 != 255 && *l2 != 255;
}

}  // namespace

void pap_alloc_machine(ppp_link_t *l)
{
    pap_machine_t *p = &l->pap;
    p->q = l->rq;
    p->link = l;
    p->max_retries = 10;
    p->restart_ms = 3000;
    p->wait_ms = 30000;
}

void pap_free_machine(ppp_link_t *l)
{
    pap_machine_t *p = &l->pap;
    ppp_untimeout(&p->req_timer);
    ppp_untimeout(&p->wait_timer);
    ppp_untimeout(&p->token_timer);
    ppp_untimeout(&p->authc_timer);
    freemsg(p->pending);
    freemsg(p->last_req);
    p->pending = p->last_req = nullptr;
}

void pap_do_external_event(ppp_link_t *l, uint32_t code)
{
    mutex_enter(&l->lock);
    pap_machine_t *p = &l->pap;
    switch (code) {
    case PPP_EV_CLOSE: pap_fsm(l, 10); break;
    case PPP_EV_AUTH_LOCAL: pap_fsm(l, 2); break;
    case PPP_EV_AUTH_PEER: pap_fsm(l, 1); break;
    case PPP_EV_AUTH_BOTH: pap_fsm(l, 0); break;
    case PPP_EV_TIMER:
        if (p->fired_req && p->fired_req == p->req_timer) {
            p->req_timer = p->fired_req = nullptr;
            if (p->retries >= 1) {
                p->req_timer = ppp_timeout_ms(req_timeout, p, p->restart_ms);
                pap_fsm(l, 8);
            } else {
                pap_fsm(l, 9);
            }
        }
        break;
    case PPP_EV_TIMER2:
        if (p->fired_wait && p->fired_wait == p->wait_timer) {
            p->wait_timer = p->fired_wait = nullptr;
            pap_fsm(l, 7);
        }
        break;
    default: break;
    }
    mutex_exit(&l->lock);
}

void pap_do_incoming_options(ppp_link_t *l, mblk_t *mp)
{
    pap_machine_t *p = &l->pap;
    mblk_t *pkt = cp_pullup_checked(l, mp);
    if (!pkt)
        return;
    const uint8_t *d = pkt->b_rptr + 4;
    size_t n = MBLKL(pkt) - 4;
    uint8_t code = pkt->b_rptr[0], id = pkt->b_rptr[1];
    switch (code) {
    case 1: {
        freemsg(p->pending);
        p->pending = nullptr;
        uint8_t idl = 0, pwl = 0;
        const uint8_t *pid = nullptr, *pw = nullptr;
        if (n >= 1 && 1u + d[0] <= n) {
            idl = d[0];
            pid = d + 1;
            size_t at = 1u + idl;
            if (at < n && at + 1 + d[at] <= n) {
                pwl = d[at];
                pw = d + at + 1;
            }
        }
        if (ppp_sec_server) {
            make_response(l, 3, id, kSecChallenge, sizeof kSecChallenge - 1);
            send_pending(l);
        } else if (!p->identified) {
            std::memset(&p->stored_req, 0, sizeof p->stored_req);
            ppp_put32(p->stored_req.protocol, PPP_PROTO_PAP);
            p->stored_req.len1 = idl;
            if (idl)
                std::memcpy(p->stored_req.str1, pid, idl);
            p->stored_req.len2 = pwl;
            if (pwl)
                std::memcpy(p->stored_req.str2, pw, pwl);
            p->stored_req_id = id;
            lcp_notify_block(l, PPP_NEED_VALIDATION, reinterpret_cast<const uint8_t *>(&p->stored_req));
        } else {
            bool good = idl == p->exp_id_len && pwl == p->exp_pw_len &&
                        (idl == 0 || std::memcmp(pid, p->exp_id, idl) == 0) &&
                        (pwl == 0 || std::memcmp(pw, p->exp_pw, pwl) == 0);
            make_response(l, good ? 2 : 3, id, nullptr, 0);
            pap_fsm(l, good ? 3 : 4);
        }
        break;
    }
    case 2:
        if (id == static_cast<uint8_t>(p->req_counter))
            pap_fsm(l, 5);
        break;
    case 3:
        if (id != static_cast<uint8_t>(p->req_counter))
            break;
        if (!p->card_mode || n == 0 || d[0] == 0) {
            pap_fsm(l, 6);
            break;
        }
        ppp_untimeout(&p->req_timer);
        std::memset(p->challenge, 0, sizeof p->challenge);
        if (1u + d[0] <= n) {
            p->challenge[4] = d[0];
            std::memcpy(p->challenge + 5, d + 1, d[0]);
        }
        freemsg(p->pending);
        freemsg(p->last_req);
        p->pending = p->last_req = nullptr;
        pap_fsm(l, 11);
        break;
    default: {
        static log_rate unknown;
        if (cmn_err_admit(&unknown, "lcp", "PAP packets of unknown codes"))
            cmn_err(CE_WARN, "pap_do_incoming_options: unknown pap code %x\n", code);
        break;
    }
    }
    freemsg(pkt);
}

int pap_do_ioctl(ppp_link_t *l, int cmd, const uint8_t *data, size_t len)
{
    pap_machine_t *p = &l->pap;
    const uint8_t *s1, *s2;
    uint8_t l1, l2;
    switch (cmd) {
    case SET_LOCAL_PASSWD:
        if (!read_passwd(data, len, &s1, &l1, &s2, &l2))
            return -1;
        p->id_len = l1;
        std::memcpy(p->id, s1, l1);
        p->pw_len = l2;
        std::memcpy(p->pw, s2, l2);
        p->local_proto = PPP_PROTO_PAP;
        return 0;
    case SET_PEER_PASSWD:
        p->identified = 0;
        if (!read_passwd(data, len, &s1, &l1, &s2, &l2))
            return -1;
        p->exp_id_len = l1;
        std::memcpy(p->exp_id, s1, l1);
        p->exp_pw_len = l2;
        std::memcpy(p->exp_pw, s2, l2);
        p->exp_proto = PPP_PROTO_PAP;
        p->identified = 1;
        return 0;
    case SET_SEC_CARD: p->card_mode = 1; return 0;
    case SET_SEC_TOKEN: pap_fsm(l, 12); return 0;
    case SET_SEC_SERVER: ppp_sec_server = 1; return 0;
    default: return -1;
    }
}
