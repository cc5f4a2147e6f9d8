// CHAP with MD5 (RFC 1994) both ways.
#include "ppp_link.h"

#include <cstring>

namespace {

constexpr uint16_t C(int a, int s) { return static_cast<uint16_t>(a << 8 | s); }
constexpr uint16_t X = 0xFFFF;
constexpr int kStates = 12;

enum { AuthBoth, AuthRem, AuthLoc, Chall, Succ, Fail, GoodResp, BadResp, TogtResp, ToeqResp, TogtChall,
       ToeqChall, Force, Close, kEvents };

const uint16_t chap_statetbl[kEvents * kStates] = {
    /* AuthBoth  */ C(1, 6), X, X, X, X, X, X, X, X, X, X, X,
    /* AuthRem   */ C(1, 4), X, X, X, X, X, X, X, X, X, X, X,
    /* AuthLoc   */ C(0, 1), X, X, X, X, X, X, X, X, X, X, X,
    /* Chall     */ X, C(2, 2), C(2, 2), C(2, 2), X, X, C(2, 8), C(2, 9), C(2, 8), C(2, 9), C(2, 8), C(2, 9),
    /* Succ      */ X, X, C(6, 3), X, X, X, X, X, C(0, 10), C(6, 11), X, X,
    /* Fail      */ X, X, C(7, 0), X, X, X, X, X, C(7, 0), C(7, 0), X, X,
    /* GoodResp  */ X, X, X, X, C(3, 5), C(4, 5), C(4, 7), C(4, 7), C(4, 9), C(4, 9), C(3, 11), C(4, 11),
    /* BadResp   */ X, X, X, X, C(5, 0), C(5, 0), C(5, 0), C(5, 0), C(5, 0), C(5, 0), C(5, 0), C(5, 0),
    /* TogtResp  */ X, C(0, 1), C(9, 2), X, X, X, C(0, 6), C(0, 7), C(9, 8), C(9, 9), X, X,
    /* ToeqResp  */ X, C(7, 0), C(7, 2), X, X, X, C(7, 0), C(7, 0), C(7, 0), C(7, 0), C(7, 0), X,
    /* TogtChall */ X, X, X, X, C(10, 4), X, C(10, 6), X, C(10, 8), X, C(10, 10), X,
    /* ToeqChall */ X, X, X, X, C(8, 0), X, C(8, 0), X, C(8, 0), X, C(8, 10), X,
    /* Force     */ X, X, X, X, C(1, 4), C(1, 4), C(1, 6), C(1, 6), C(1, 8), C(1, 8), C(1, 8), C(1, 10),
    /* Close     */ C(0, 0), C(0, 0), C(0, 0), C(0, 0), C(0, 0), C(0, 0), C(0, 0), C(0, 0), C(0, 0), C(0, 0),
                    C(0, 0), C(0, 0),
};

void chall_timeout(void *arg)
{
    auto *c = static_cast<chap_machine_t *>(arg);
    c->fired_chall = c->chall_timer;
    ppp_cross_fsm(c->link, PPP_EV_TIMER, PPP_PROTO_CHAP, 0);
}

void resp_timeout(void *arg)
{
    auto *c = static_cast<chap_machine_t *>(arg);
    c->fired_resp = c->resp_timer;
    ppp_cross_fsm(c->link, PPP_EV_TIMER2, PPP_PROTO_CHAP, 0);
}

void send_copy(ppp_link_t *l, const mblk_t *pkt)
{
    if (mblk_t *c = copymsg(const_cast<mblk_t *>(pkt)))
        if (mblk_t *f = lcp_attach_framehdr(c, PPP_PROTO_CHAP))
            lcp_frame_putnext(l, f);
}

void append(mblk_t *p, const uint8_t *d, size_t n)
{
    std::memcpy(p->b_wptr, d, n);
    p->b_wptr += n;
}

void src(ppp_link_t *l)
{
    chap_machine_t *c = &l->chap;
    freemsg(c->chall_copy);
    c->chall_copy = nullptr;
    c->chall_counter++;
    mblk_t *p = lcp_alloc_frame(PPP_PROTO_CHAP, 1, static_cast<uint8_t>(c->chall_counter));
    if (!p)
        return;
    for (int i = 0; i < 10; i += 4) {
        uint8_t w[4];
        ppp_put32(w, lcp_rand());
        std::memcpy(c->chall_value + i, w, i + 4 <= 10 ? 4 : 2);
    }
    c->chall_size = 10;
    *p->b_wptr++ = 10;
    append(p, c->chall_value, 10);
    append(p, c->name, c->name_len);
    cp_set_length(p);
    c->chall_copy = p;
    send_copy(l, p);
    c->chall_retries--;
}

void irc(ppp_link_t *l)
{
    chap_machine_t *c = &l->chap;
    ppp_untimeout(&c->chall_timer);
    c->chall_retries = c->max_retries;
    c->chall_timer = ppp_timeout_ms(chall_timeout, c, c->restart_ms);
}

void calc_resp(ppp_link_t *l, uint8_t id, const uint8_t *value, size_t vlen)
{
    chap_machine_t *c = &l->chap;
    freemsg(c->response);
    c->response = lcp_alloc_frame(PPP_PROTO_CHAP, 2, id);
    if (!c->response)
        return;
    uint8_t digest[16];
    md5get_digest(digest, id, c->secret, c->secret_len, value, vlen);
    *c->response->b_wptr++ = 16;
    append(c->response, digest, 16);
    append(c->response, c->name, c->name_len);
    cp_set_length(c->response);
    c->resp_id = id;
}

void srr(ppp_link_t *l)
{
    chap_machine_t *c = &l->chap;
    if (c->identified && c->response) {
        send_copy(l, c->response);
        c->resp_retries--;
    }
}

void irr(ppp_link_t *l)
{
    chap_machine_t *c = &l->chap;
    ppp_untimeout(&c->resp_timer);
    c->resp_retries = c->max_retries;
    c->resp_timer = ppp_timeout_ms(resp_timeout, c, c->restart_ms);
}

void send_result(ppp_link_t *l)
{
    chap_machine_t *c = &l->chap;
    if (mblk_t *r = c->result) {
        c->result = nullptr;
        if (mblk_t *f = lcp_attach_framehdr(r, PPP_PROTO_CHAP))
            lcp_frame_putnext(l, f);
    }
}

void chap_action(ppp_link_t *l, int a)
{
    switch (a) {
    // The counter is set before the first send, so that ten sends in all are made.
    case 1: irc(l); src(l); break;
    case 2: irr(l); srr(l); break;
    case 3: send_result(l); lcp_do_internal_event(l, LE_AUTH_OK, PPP_PROTO_CHAP); break;
    case 4: send_result(l); break;
    case 5: send_result(l); lcp_do_internal_event(l, LE_PEER_FAILED, PPP_PROTO_CHAP); break;
    case 6: lcp_do_internal_event(l, LE_AUTH_OK, PPP_PROTO_CHAP); break;
    case 7: lcp_do_internal_event(l, LE_LOCAL_REFUSED, PPP_PROTO_CHAP); break;
    case 8: lcp_do_internal_event(l, LE_PEER_FAILED, PPP_PROTO_CHAP); break;
    case 9: srr(l); break;
    case 10: src(l); break;
    default: break;
    }
}

void chap_fsm(ppp_link_t *l, int ev)
{
    chap_machine_t *c = &l->chap;
    if (ev < 0 || ev >= kEvents || c->state >= kStates)
        return;
    uint16_t cell = chap_statetbl[ev * kStates + c->state];
    if (cell == X)
        return;
    chap_action(l, cell >> 8);
    uint32_t s = c->state = cell & 0xFF;
    if (s != 4 && s != 6 && s != 8 && s != 10)
        ppp_untimeout(&c->chall_timer);
    if (s == 0 || s == 3 || s == 4 || s == 5 || s == 10 || s == 11)
        ppp_untimeout(&c->resp_timer);
}

void send_rqv(ppp_link_t *l)
{
    chap_machine_t *c = &l->chap;
    isdn_passwd_t b{};
    ppp_put32(b.protocol, PPP_PROTO_CHAP);
    b.len2 = c->peer_name_len;
    std::memcpy(b.str2, c->peer_name, c->peer_name_len);
    lcp_notify_block(l, PPP_NEED_VALIDATION, reinterpret_cast<const uint8_t *>(&b));
}

// Value-Size, Value and Name of a Challenge or Response; false when the
// packet does not hold its Value.
bool parse_value(const mblk_t *p, const uint8_t **value, size_t *vlen, const uint8_t **name, size_t *nlen)
{
    size_t n = MBLKL(p) - 4;
    const uint8_t *d = p->b_rptr + 4;
    if (n < 1 || 1u + d[0] > n)
        return false;
    *vlen = d[0];
    *value = d + 1;
    *name = d + 1 + d[0];
    *nlen = n - 1 - d[0];
    return true;
}

void keep_peer_name(chap_machine_t *c, const uint8_t *name, size_t nlen)
{
    if (nlen >= 1 && nlen <= 255) {
        c->peer_name_len = static_cast<uint8_t>(nlen);
        std::memcpy(c->peer_name, name, nlen);
    }
}

}  // namespace

void chap_alloc_machine(ppp_link_t *l)
{
    chap_machine_t *c = &l->chap;
    c->q = l->rq;
    c->link = l;
    c->max_retries = 10;
    c->restart_ms = 3000;
}

void chap_free_machine(ppp_link_t *l)
{
    chap_machine_t *c = &l->chap;
    ppp_untimeout(&c->chall_timer);
    ppp_untimeout(&c->resp_timer);
    freemsg(c->response);
    freemsg(c->result);
    freemsg(c->chall_copy);
    freemsg(c->stored_chall);
    c->response = c->result = c->chall_copy = c->stored_chall = nullptr;
}

void chap_do_external_event(ppp_link_t *l, uint32_t code)
{
    mutex_enter(&l->lock);
    chap_machine_t *c = &l->chap;
    switch (code) {
    case PPP_EV_CLOSE: chap_fsm(l, Close); break;
    case PPP_EV_AUTH_LOCAL: chap_fsm(l, AuthLoc); break;
    case PPP_EV_AUTH_PEER: chap_fsm(l, AuthRem); break;
    case PPP_EV_AUTH_BOTH: chap_fsm(l, AuthBoth); break;
    case PPP_EV_FORCE: chap_fsm(l, Force); break;
    case PPP_EV_TIMER:
        if (c->fired_chall && c->fired_chall == c->chall_timer) {
            c->chall_timer = c->fired_chall = nullptr;
            if (c->chall_retries >= 1) {
                c->chall_timer = ppp_timeout_ms(chall_timeout, c, c->restart_ms);
                chap_fsm(l, TogtChall);
            } else {
                chap_fsm(l, ToeqChall);
            }
        }
        break;
    case PPP_EV_TIMER2:
        if (c->fired_resp && c->fired_resp == c->resp_timer) {
            c->resp_timer = c->fired_resp = nullptr;
            if (c->resp_retries >= 1) {
                c->resp_timer = ppp_timeout_ms(resp_timeout, c, c->restart_ms);
                chap_fsm(l, TogtResp);
            } else {
                chap_fsm(l, ToeqResp);
            }
        }
        break;
    default: break;
    }
    mutex_exit(&l->lock);
}

void chap_do_incoming_options(ppp_link_t *l, mblk_t *mp)
{
    chap_machine_t *c = &l->chap;
    mblk_t *pkt = cp_pullup_checked(l, mp);
    if (!pkt)
        return;
    uint8_t code = pkt->b_rptr[0], id = pkt->b_rptr[1];
    const uint8_t *value = nullptr, *name = nullptr;
    size_t vlen = 0, nlen = 0;
    bool ok = parse_value(pkt, &value, &vlen, &name, &nlen);
    switch (code) {
    case 1:
        if (!ok)
            break;
        if (c->identified) {
            calc_resp(l, id, value, vlen);
            chap_fsm(l, Chall);
            break;
        }
        keep_peer_name(c, name, nlen);
        if (!c->stored_chall) {
            c->stored_chall = pkt;
            pkt = nullptr;
            send_rqv(l);
        }
        break;
    case 2:
        if (id != static_cast<uint8_t>(c->chall_counter) || c->chall_size == 0)
            break;
        if (c->identified) {
            uint8_t expect[16];
            md5get_digest(expect, id, c->exp_secret, c->exp_secret_len, c->chall_value, c->chall_size);
            bool good = ok && vlen == 16 && nlen == c->exp_name_len &&
                        std::memcmp(name, c->exp_name, nlen) == 0 && std::memcmp(value, expect, 16) == 0;
            freemsg(c->result);
            c->result = lcp_alloc_frame(PPP_PROTO_CHAP, good ? 3 : 4, id);
            chap_fsm(l, good ? GoodResp : BadResp);
        } else if (ok) {
            keep_peer_name(c, name, nlen);
            send_rqv(l);
        }
        break;
    case 3:
        if (id == c->resp_id)
            chap_fsm(l, Succ);
        break;
    case 4:
        if (id == c->resp_id)
            chap_fsm(l, Fail);
        break;
    default: break;
    }
    freemsg(pkt);
}

int chap_do_ioctl(ppp_link_t *l, int cmd, const uint8_t *data, size_t len)
{
    chap_machine_t *c = &l->chap;
    if (len != sizeof(isdn_passwd_t))
        return -1;
    isdn_passwd_t b;
    std::memcpy(&b, data, sizeof b);
    if (cmd == SET_LOCAL_PASSWD) {
        c->local_set = 0;
        if (b.len1 == 255 || b.len2 == 255)
            return -1;
        c->secret_len = b.len1;
        std::memcpy(c->secret, b.str1, b.len1);
        c->name_len = b.len2;
        std::memcpy(c->name, b.str2, b.len2);
        c->local_set = 1;
        return 0;
    }
    if (cmd != SET_PEER_PASSWD)
        return -1;
    c->identified = 0;
    if (b.len1 == 255 || b.len2 == 255)
        return -1;
    c->exp_secret_len = b.len1;
    std::memcpy(c->exp_secret, b.str1, b.len1);
    c->exp_name_len = b.len2;
    std::memcpy(c->exp_name, b.str2, b.len2);
    if (l->lcp.state == ST_OPENED)
        chap_fsm(l, Force);
    if (mblk_t *sc = c->stored_chall) {
        c->stored_chall = nullptr;
        const uint8_t *value, *name;
        size_t vlen, nlen;
        if (parse_value(sc, &value, &vlen, &name, &nlen)) {
            calc_resp(l, sc->b_rptr[1], value, vlen);
            c->identified = 1;
            chap_fsm(l, Chall);
        }
        freemsg(sc);
    }
    c->identified = 1;
    return 0;
}
