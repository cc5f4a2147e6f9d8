// PPP start, authentication and link events of bcpppd.
//
// Commands on a link stream that lcp refuses take that link down instead
// of stopping the daemon: a stream the far end hung up during set-up
// refuses them too, and a call that fails must never end the daemon.
#include "bcp_ppp.h"

#include <poll.h>
#include <stropts.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bcp_calls.h"
#include "bcp_config.h"
#include "bcp_if.h"
#include "bcp_log.h"
#include "bcp_loop.h"
#include "bcp_pathlist.h"
#include "bcp_seccard.h"
#include "bcp_teardown.h"
#include "uts/common/sys/ifppp.h"
#include "uts/common/sys/ppp_lcp.h"

namespace {

int perm(const bcp_path_t *p) { return p->type == 0 ? 1 : 0; }

void put_text(uint8_t *len, uint8_t *text, bcp_ref ref)
{
    const char *t = bcp_text(ref);
    size_t n = strlen(t);
    if (n > BCP_MAXTEXT)
        n = BCP_MAXTEXT;
    *len = uint8_t(n);
    memcpy(text, t, n);
}

// One credential block: first and second text as lcp reads them.
bool send_passwd(bcp_path_t *p, int link, int cmd, uint32_t proto, bcp_ref first, bcp_ref second,
                 const char *failure)
{
    uint8_t b[sizeof(isdn_passwd_t)] = {};
    ppp_put32(b, proto);
    put_text(b + 4, b + 5, first);
    put_text(b + 260, b + 261, second);
    int r = bcp_istr(p->s[link], cmd, b, sizeof b);
    memset(b, 0, sizeof b);   // no copy of a secret stays behind
    if (r < 0) {
        log(0, "%s", failure);
        return false;
    }
    return true;
}

const char *dotted_be(const uint8_t *p) { return bcp_dotted(ppp_be32(p)); }

// An address a peer may hand us for an interface: unicast, not loopback.
bool usable_addr(uint32_t a)
{
    return a != 0 && a != 0xffffffffu && (a >> 28) != 0xe && (a >> 24) != 127;
}

void take_all_links_down(bcp_path_t *p)
{
    for (int i = 0; i < p->nlinks && i < BCP_MAXLINKS; i++)
        terminate_path(p, i, 0);
}

// A temporary path is used again by the next unidentified caller; its
// place in the list stays.
void reset_temporary_path(bcp_path_t *p)
{
    stop_ipsetup_timer(p);
    bcp_ref next = p->next;
    for (int i = 0; i < BCP_PATH_TEXTS; i++) {
        bcp_text_free(*bcp_path_texts(p, i));
        *bcp_path_texts(p, i) = 0;
    }
    initialize_temporary_path(p);
    p->next = next;
}

bool has_call(const bcp_path_t *p);

void ipsetup_expired(uint32_t ref, uint32_t, uint32_t)
{
    bcp_path_t *p = bcp_path_at(ref);
    if (p == nullptr || !has_call(p))
        return;
    log(0, "ipsetup_timer: no IP on path %x after %d s, clearing the call\n", ref, p->ipsetup_timeout);
    take_all_links_down(p);
}

void refuse_temporary(bcp_path_t *tp)
{
    terminate_path(tp, 0, 0);
    reset_temporary_path(tp);
}

}  // namespace

// ---- the IP set-up timer ----

void start_ipsetup_timer(bcp_path_t *p)
{
    if (p->ipsetup_timer != 0)
        return;
    timeout(&p->ipsetup_timer, "ipsetup", p->ipsetup_timeout > 0 ? p->ipsetup_timeout : 1, ipsetup_expired,
            bcp_path_ref(p), 0, 0);
}

void stop_ipsetup_timer(bcp_path_t *p)
{
    if (p->ipsetup_timer != 0)
        untimeout(p->ipsetup_timer);
}

// ---- events ----

int send_ppp_event(int fd, int event, uint32_t protocol)
{
    if (fd < 0)
        return -2;
    uint8_t b[PPP_EVENT_SIZE] = {};
    ppp_put32(b + 4, protocol);
    if (bcp_istr(fd, event, b, sizeof b) < 0) {
        log(0, "send_ppp_event: Event %d failed, ignored\n", event);
        return -1;
    }
    return 0;
}

int send_ismux_event(bcp_path_t *p, int event, uint32_t protocol)
{
    uint8_t b[IFPPP_NCP_EVENT_SIZE] = {};
    ppp_put32(b, IFPPP_NCP_EVENT);
    ppp_put32(b + 4, uint32_t(p->if_type));
    ppp_put32(b + 8, uint32_t(p->if_unit));
    ppp_put32(b + 16, protocol);
    ppp_put32(b + 20, uint32_t(event));
    if (bcp_istr(pppctl, IFPPP_NCP_EVENT, b, sizeof b) < 0) {
        log(0, "send_ismux_event: Event %d failed, ignored\n", event);
        return -1;
    }
    return 0;
}

int first_bundle_link(const bcp_path_t *p, int link)
{
    for (int i = 0; i < p->nlinks && i < BCP_MAXLINKS; i++)
        if (i != link && p->link_state[i] == LS_IP)
            return 0;
    return 1;
}

// ---- naming and LCP configuration ----

bool set_ppp_conn_name(bcp_path_t *p, int link)
{
    if (p->conn_name.pppConnNameLen == 0)
        fail("set_ppp_conn_name: not set\n");
    char full[270], name[254];
    snprintf(full, sizeof full, "%.255s_%d", p->conn_name.pppConnName, link);
    snprintf(name, sizeof name, "%.253s", full);
    uint16_t len = uint16_t(strlen(name));
    uint8_t b[PPP_MIB_INDEX_SIZE] = {};
    ppp_put16(b, len);
    memcpy(b + 2, name, len);
    log(2, "s %d, PPP_SET_CONN_NAME->link_name.pppConnName %s, len %d\n", p->s[link], name, len);
    if (bcp_istr(p->s[link], PPP_SET_CONN_NAME, b, PPP_CONN_NAME_SIZE) < 0) {
        log(0, "set_ppp_conn_name: failed\n");
        return false;
    }
    log(2, "mib_index.ppp_conn_name.pppConnName %s len %d\n", name, len);
    if (bcp_istr(p->s[link], PPP_GET_MIB_INDEX, b, PPP_MIB_INDEX_SIZE) < 0) {
        log(0, "get_link_statistics: get_link_linkid failed, errno %x\n", unsigned(errno));
        return false;
    }
    p->mib_index[link] = ppp_be16(b + 258);
    log(2, "MIB INDEX-> %d\n", p->mib_index[link]);
    return true;
}

void print_endpoint(const bcp_endpoint_t *e, const char *label)
{
    char text[3 * 20 + 1] = {};
    size_t n = e->length > 20 ? 20 : e->length;
    switch (e->eclass) {
    case 1:
    case 5:
        for (size_t i = 0; i < n; i++)
            snprintf(text + 3 * i, 4, "%x ", e->address[i]);
        log(2, "%s value %s\n", label, text);
        break;
    case 2: log(2, "%s value %s\n", label, dotted_be(e->address)); break;
    case 3: {
        unsigned long long v = 0;
        for (int i = 0; i < 8; i++)
            v = v << 8 | e->address[i];
        log(2, "%s value %llx\n", label, v);
        break;
    }
    default: break;
    }
}

bool set_lcp_conf_options(bcp_path_t *p, int link)
{
    log(0, "set_lcp_conf_options: p %x linkid %x\n", bcp_path_ref(p), unsigned(link));
    bool mp = p->lcp_encapsulation == 1;
    bool epd = mp && p->lcp_endpoint.eclass != 0xFF;
    uint8_t c[BCP_LCP_CONF_SIZE] = {};
    c[2] = uint8_t(p->max_restarts);
    ppp_put32(c + 4, uint32_t(p->restart_timer));
    ppp_put32(c + 12, 1);
    ppp_put32(c + 20, p->lcp_compression == 1 ? 1 : 0);
    ppp_put32(c + 32, 1);
    ppp_put32(c + 40, 1);
    ppp_put32(c + 44, uint32_t(p->lcp_mru));
    ppp_put32(c + 48, uint32_t(p->lcp_mru));
    ppp_put32(c + 76, mp ? 1 : 0);
    ppp_put32(c + 80, epd ? 1 : 0);
    c[84] = uint8_t(p->if_unit);
    c[85] = uint8_t(p->if_type);
    if (mp) {
        ppp_put16(c + 86, uint32_t(p->lcp_mrru));
        ppp_put16(c + 88, uint32_t(p->lcp_mrru));
    }
    if (epd)
        memcpy(c + 96, &p->lcp_endpoint, sizeof p->lcp_endpoint);

    log(2, mp ? "Encapsulation is MP, p %x linkid %x\n" : "Encapsulation is PPP, p %x linkid %x\n",
        bcp_path_ref(p), unsigned(link));
    log(2, "requested_lcp_options:\n");
    log(2, "pppAllowMRU %d\n", int(ppp_be32(c + 12)));
    log(2, "pppLinkAllowHdrComp %d\n", int(ppp_be32(c + 16)));
    log(2, "pppLinkAllowPAComp %d\n", int(ppp_be32(c + 20)));
    log(2, "pppLinkLocalACC %x\n", ppp_be32(c + 24));
    log(2, "pppLinkAllowAuth %x\n", ppp_be32(c + 32));
    log(2, "pppLinkAllowQual %x\n", ppp_be32(c + 36));
    log(2, "pppLinkAllowMagic %x\n", ppp_be32(c + 40));
    log(2, "pppLinkLocalMRU %d\n", int(ppp_be32(c + 44)));
    log(2, "pppLinkRemoteMRU %d\n", int(ppp_be32(c + 48)));
    log(2, "pppLinkAllowACCMap %x\n", ppp_be32(c + 52));
    log(2, "pppLinkMaxLoopCount %x\n", ppp_be32(c + 64));
    log(2, "pppLinkMaxNoFlagTime %x\n", ppp_be32(c + 68));
    log(2, "pppMultiLinkAllowMRRU %d\n", int(ppp_be32(c + 76)));
    log(2, "pppMultiLinkAllowEndpoint %d\n", int(ppp_be32(c + 80)));
    log(2, "pppMultiLinkIfunit %d\n", c[84]);
    log(2, "pppMultiLinkIftype %d\n", c[85]);
    log(2, "pppMultiLinkLocalMRRU %d\n", ppp_be16(c + 86));
    log(2, "pppMultiLinkRemoteMRRU %d\n", ppp_be16(c + 88));
    log(2, "pppMultiLinkLocalEndpoint add_len %d\n", c[96]);
    log(2, "pppMultiLinkLocalEndpoint class %d\n", c[104]);
    print_endpoint(&p->lcp_endpoint, "pppMultiLinkLocalEndpoint");
    if (bcp_istr(p->s[link], PPP_SET_CONF, c, sizeof c) < 0) {
        log(0, "set_lcp_conf_options: failed\n");
        return false;
    }
    if (p->echo_on == 1) {
        uint8_t e[PPP_SET_ECHO_SIZE];
        ppp_put32(e, PPP_SET_ECHO);
        ppp_put32(e + 4, uint32_t(p->echo_interval));
        ppp_put32(e + 8, uint32_t(p->echo_retries));
        if (bcp_istr(p->s[link], PPP_SET_ECHO, e, sizeof e) < 0)
            log(8, "set_lcp_options failed\n");
    }
    return true;
}

// ---- authentication ----

bool configure_pap(bcp_path_t *p, int link)
{
    log(5, "configure_pap: id     %s\n", bcp_text(p->pap_id));
    return send_passwd(p, link, SET_LOCAL_PASSWD, PPP_PROTO_PAP, p->pap_id, p->pap_password,
                       "configure_pap: ioctl failed\n");
}

bool configure_pap_peer(bcp_path_t *p, int link)
{
    log(5, "configure_pap_peer: id     %s\n", bcp_text(p->pap_peer_id));
    return send_passwd(p, link, SET_PEER_PASSWD, PPP_PROTO_PAP, p->pap_peer_id, p->pap_peer_password,
                       "configure_pap_peer: ioctl failed\n");
}

bool configure_chap(bcp_path_t *p, int link)
{
    log(5, "configure_chap: name   %s\n", bcp_text(p->chap_name));
    return send_passwd(p, link, SET_LOCAL_PASSWD, PPP_PROTO_CHAP, p->chap_secret, p->chap_name,
                       "configure_chap: ioctl failed\n");
}

bool configure_chap_peer(bcp_path_t *p, int link)
{
    log(5, "configure_chap_peer: name   %s\n", bcp_text(p->chap_peer_name));
    return send_passwd(p, link, SET_PEER_PASSWD, PPP_PROTO_CHAP, p->chap_peer_secret, p->chap_peer_name,
                       "configure_chap_peer: ioctl failed\n");
}

bool set_authentication(bcp_path_t *p, int link)
{
    bool configured = p->type == 0;
    bool ok = true;
    uint16_t local = 0, remote = 0;
    switch (p->will_do_authentication) {
    case 1:
        local = PPP_AUTH_PAP;
        if (configured)
            ok = configure_pap(p, link);
        break;
    case 2:
        local = PPP_AUTH_CHAP;
        if (configured)
            ok = configure_chap(p, link);
        break;
    case 3:
        local = PPP_AUTH_PAP | PPP_AUTH_CHAP;
        if (configured)
            ok = configure_pap(p, link) && configure_chap(p, link);
        else
            ok = configure_chap(p, link);
        break;
    default: break;
    }
    if (!ok)
        return false;
    if (configured) {
        switch (p->require_authentication) {
        case 1:
            remote = PPP_AUTH_PAP;
            ok = configure_pap_peer(p, link);
            break;
        case 2:
            remote = PPP_AUTH_CHAP;
            ok = configure_chap_peer(p, link);
            break;
        case 3:
            remote = PPP_AUTH_PAP | PPP_AUTH_CHAP;
            ok = configure_pap_peer(p, link) && configure_chap_peer(p, link);
            break;
        default: ok = configure_pap_peer(p, link) && configure_chap_peer(p, link); break;
        }
    } else {
        switch (p->require_authentication) {
        case 1: remote = PPP_AUTH_PAP; break;
        case 2: remote = PPP_AUTH_CHAP; break;
        case 3: remote = PPP_AUTH_PAP | PPP_AUTH_CHAP; break;
        default: break;
        }
    }
    if (!ok)
        return false;
    uint8_t b[PPP_SET_AUTH_SIZE] = {};
    ppp_put16(b + 2, local);
    ppp_put16(b + 4, remote);
    if (bcp_istr(p->s[link], PPP_SET_AUTH, b, sizeof b) < 0) {
        log(0, "set_authentication: ioctl failed\n");
        return false;
    }
    log(5, "set_authentication local %x remote %x\n", local, remote);
    return true;
}

// ---- PPP start ----

int start_ppp(int index, uint32_t arg)
{
    int link = int(arg);
    int fd = fds[index].fd;
    bcp_path_t *p = get_path_by_fd(fd);
    if (p == nullptr || link < 0 || link >= BCP_MAXLINKS)
        fail("start_ppp: can't find path by fd, linkid=%d, fd=%d\n", link, fd);
    log(0, "start_ppp: PPP starting p %x linkid %x  s %x\n", bcp_path_ref(p), unsigned(link),
        unsigned(p->s[link]));
    if (ioctl(p->s[link], I_PUSH, kname[0]) < 0) {
        log(0, "start_ppp: %s not pushed\n", kname[0]);
        terminate_path(p, link, 0);
        return 0;
    }
    bool ok = (p->type != 0 || set_ppp_conn_name(p, link)) && set_lcp_conf_options(p, link);
    if (ok) {
        if (!p->security_card) {
            ok = set_authentication(p, link);
        } else if (!p->pap_token || first_bundle_link(p, link)) {
            if (!p->pap_token)
                p->will_do_authentication = 1;
            ok = set_authentication(p, link);
            if (ok)
                do_sec_card_ioctl(p, link);
        } else {
            p->will_do_authentication = 2;
            ok = set_authentication(p, link);
        }
    }
    if (!ok) {
        terminate_path(p, link, 0);
        return 0;
    }
    if (first_bundle_link(p, link))
        start_ipsetup_timer(p);
    send_ppp_event(p->s[link], PPP_EVENT_OPEN, PPP_PROTO_LCP);
    send_ppp_event(p->s[link], PPP_EVENT_UP, DEVICE);
    p->link_state[link] = LS_PPP;
    delete_from_fds(fd);
    add_to_fds(p->s[link], POLLIN | POLLHUP, process_ppp_msg, uint32_t(link));
    log(2, "start_ppp: notifier ppp p->s[pp_linkid] %d linkid %d p %x\n", p->s[link], link, bcp_path_ref(p));
    return 0;
}

// ---- messages of a link stream ----

int process_ppp_msg(int index, uint32_t arg)
{
    int link = int(arg);
    int fd = fds[index].fd;
    short revents = fds[index].revents;
    int found = 0;
    bcp_path_t *p = get_path_link_by_fd(fd, &found);
    if (p == nullptr || link < 0 || link >= BCP_MAXLINKS)
        fail("process_ppp_msg: can't find path\n");
    log(2, "process_ppp_msg: p %x fd %x index %x, linkid %x\n", bcp_path_ref(p), unsigned(fd), unsigned(index),
        unsigned(link));
    if (revents & POLLHUP) {
        log(0, "process_ppp_msg: hangup detected\n");
        terminate_path(p, link, 0);
        return 0;
    }
    uint8_t ctl[764] = {};
    uint8_t dat[256] = {};
    strbuf c{int(sizeof ctl), 0, reinterpret_cast<char *>(ctl)};
    strbuf d{int(sizeof dat), 0, reinterpret_cast<char *>(dat)};
    int flags = 0;
    if (getmsg(fd, &c, &d, &flags) < 0) {
        if (errno == EAGAIN)
            return 0;
        fail("process_ppp_msg: getmsg\n");
    }
    if (c.len == 0 && d.len == 0) {   // the stream's end: the far side is gone
        log(0, "process_ppp_msg: hangup detected\n");
        terminate_path(p, link, 0);
        return 0;
    }
    if (c.len >= 0 && c.len < 4)
        fail("process_ppp_msg: ctl.len < sizeof msg->ppp_message\n");
    process_message(p, link, index, ctl, sizeof ctl);
    return 0;
}

namespace {

const char *proto_name(uint32_t proto)
{
    switch (proto) {
    case PPP_PROTO_LCP: return "LCP";
    case PPP_PROTO_IPCP: return "IP_NCP";
    case PPP_PROTO_CCP: return "CCP";
    case 0x80FB: return "CCP_SL";
    case DEVICE: return "DEVICE";
    default: return nullptr;
    }
}

void lcp_up(bcp_path_t *p, int link, const uint8_t *blk)
{
    log(2, "process_ppp_msg: LCP up state %x\n", unsigned(link >= 0 ? p->link_state[link] : -1));
    log(2, "SendAddrComp %d\n", int(ppp_be32(blk + 20)));
    log(2, "RecvAddrComp %d\n", int(ppp_be32(blk + 12)));
    log(2, "SendProtoComp %d\n", int(ppp_be32(blk + 16)));
    log(2, "RecvProtoComp %d\n", int(ppp_be32(blk + 8)));
    log(2, "LocalMRU %d\n", ppp_be16(blk + 24));
    log(2, "RemoteMRU %d\n", ppp_be16(blk + 26));
    log(2, "LocalMRRU %d\n", ppp_be16(blk + 112));
    log(2, "RemoteMRRU %d\n", ppp_be16(blk + 114));
    if (link < 0 || p->link_state[link] != LS_PPP)
        return;   // no link, or already in its bundle
    if (p->callback && p->direction[link] == 2) {
        p->link_state[link] = LS_HANGING_UP;
        log(0, "hanging-up, about to callback ...: p %x\n", bcp_path_ref(p));
        terminate_path(p, link, 0);
        return;
    }
    delete_from_fds(p->s[link]);
    p->local_mru = ppp_be16(blk + 24);
    p->remote_mru = ppp_be16(blk + 26);
    p->local_mrru = ppp_be16(blk + 112);
    p->remote_mrru = ppp_be16(blk + 114);
    bool mlp = ppp_be32(blk + 200) != 0;
    int first = first_bundle_link(p, link);
    if (first) {
        // With multilink each packet goes as one fragment: the 4-byte
        // header and the packet's 1-byte protocol field share the peer's
        // MRU with it, and the packet with its protocol field fits the
        // peer's MRRU (RFC 1990).
        unsigned old = get_if_mtu(p);
        unsigned mtu = p->remote_mru - (mlp ? 5u : 0u);
        if (mlp && p->remote_mrru > 1 && p->remote_mrru - 1u < mtu)
            mtu = p->remote_mrru - 1u;
        if (mtu != old) {
            log(2, "new IP MTU %u, old %u\n", mtu, old);
            if (!try_set_if_mtu(p, mtu))
                log(0, "set_if_mtu: ioctl failed\n");
        }
    }
    log(2, "process_ppp_msg:p 0x%x first %d linkid %x state=%x\n", bcp_path_ref(p), first, unsigned(link),
        unsigned(p->link_state[link]));
    if (!first) {
        add_to_bundle(p, link);
        return;
    }
    p->mp_up = mlp ? 1 : 0;
    set_bundle_options(p, link, blk);
    if (p->ccp) {
        set_ccp_conf_options(p);
        send_ismux_event(p, PPP_EVENT_OPEN, PPP_PROTO_CCP);
        send_ismux_event(p, PPP_EVENT_UP, PPP_PROTO_CCP);
    }
    set_ipncp_conf_options(p);
    send_ismux_event(p, PPP_EVENT_OPEN, PPP_PROTO_IPCP);
    send_ismux_event(p, PPP_EVENT_UP, PPP_PROTO_IPCP);
    add_to_bundle(p, link);
    if (p->ccp)
        send_ismux_event(p, PPP_EVENT_UP, PPP_PROTO_CCP);
    send_ismux_event(p, PPP_EVENT_UP, PPP_PROTO_IPCP);
}

// A call of the path is up (its IP set-up timer has something to clear).
bool has_call(const bcp_path_t *p)
{
    for (int i = 0; i < p->nlinks && i < BCP_MAXLINKS; i++)
        if (p->link_state[i] == LS_PPP || p->link_state[i] == LS_IP)
            return true;
    return false;
}

void ipncp_up(bcp_path_t *p, int link, const uint8_t *blk)
{
    uint32_t local = ppp_be32(blk + 56), remote = ppp_be32(blk + 60);
    uint32_t sent = ppp_be32(blk + 64), recv = ppp_be32(blk + 68);
    log(2, "process_ppp_msg: IP_NCP up p %x linkid %x state=%x\n", bcp_path_ref(p), unsigned(link),
        unsigned(link >= 0 ? p->link_state[link] : -1));
    log(2, "pppIPLocalAddr %s\n", bcp_dotted(local));
    log(2, "pppIPRemoteAddr %s\n", bcp_dotted(remote));
    log(2, "pppIPcompRecv %x\n", recv);
    log(2, "pppIPcompSend %x\n", sent);
    p->vj_up = (sent == 0x2D || sent == 0x37 || recv == 0x2D || recv == 0x37) ? 1 : 0;
    if (p->type == 0) {
        uint32_t cur = get_if_addr(p);
        // Both ends with one address is no IP at all.
        uint32_t mine = local != 0 ? local : cur;
        uint32_t theirs = remote != 0 ? remote : p->if_type == 1 ? get_if_dst_addr(p) : 0;
        if (mine != 0 && mine == theirs) {
            log(0, "process_ppp_msg: Remote IP [%s], address negotiation FAILED: the peer has our address\n",
                bcp_dotted(theirs));
            take_all_links_down(p);
            return;
        }
        if (local != 0 && local != cur) {
            log(2, "new pppIPLocalAddr %s\n", bcp_dotted(local));
            log(2, "old pppIPLocalAddr %s\n", bcp_dotted(cur));
            if (!usable_addr(local) || !try_set_if_addr(p, local)) {
                log(0, "process_ppp_msg: Local IP [%s], address negotiation FAILED\n", bcp_dotted(local));
                take_all_links_down(p);
                return;
            }
            log(0, "process_ppp_msg: Local IP [%s], address negotiation SUCCEEDED\n", bcp_dotted(local));
        }
        if (p->if_type == 1) {
            uint32_t dst = get_if_dst_addr(p);
            if (remote != dst) {
                log(2, "new pppIPRemoteAddr %s\n", bcp_dotted(remote));
                log(2, "old pppIPRemoteAddr %s\n", bcp_dotted(dst));
                if (!usable_addr(remote) || !try_set_if_dst_addr(p, remote)) {
                    log(0, "process_ppp_msg: Remote IP [%s], address negotiation FAILED\n", bcp_dotted(remote));
                    take_all_links_down(p);
                    return;
                }
                log(0, "process_ppp_msg: Remote IP [%s], address negotiation SUCCEEDED\n", bcp_dotted(remote));
            }
        }
    }
    stop_ipsetup_timer(p);
    if (p->default_route)
        add_default_route(p);
    mark_if_up(p);
    check_and_add_route(p);
}

void ccp_up(bcp_path_t *p, const uint8_t *blk)
{
    log(2, "process_ppp_msg: CCP up\n");
    log(2, "pppStacLocalHistoryCnt %d\n", ppp_be16(blk + 222));
    log(2, "pppStacLocalCheckMode %d\n", blk[224]);
    log(2, "pppStacLocalResetMode %d\n", blk[225]);
    log(2, "pppStacRemoteHistoryCnt %d\n", ppp_be16(blk + 226));
    log(2, "pppStacRemoteCheckMode %d\n", blk[228]);
    log(2, "pppStacRemoteResetMode %d\n", blk[229]);
    p->ccp_up = 1;
    int mru = p->remote_mru;
    unsigned mtu = unsigned(mru - mru * 13 / 100 - 10);
    log(2, "CCP up: new IP MTU %u\n", mtu);
    unsigned old = get_if_mtu(p);
    if (mtu != old) {
        log(2, "new IP MTU %u, old %u\n", mtu, old);
        if (!try_set_if_mtu(p, mtu))
            log(0, "set_if_mtu: ioctl failed\n");
    }
}

// The peer of a temporary path has said who it is.
void validate(bcp_path_t *tp, int link, int index, const uint8_t *msg)
{
    log(2, "process_ppp_msg: PPP_NEED_VALIDATION index %d linkid %d fd %d\n", index, link,
        link >= 0 ? tp->s[link] : -1);
    if (link < 0 || tp->type != 1)
        return;
    uint32_t proto = ppp_be32(msg + PPP_LM_V_PROTO);
    char first[256], second[256];
    memcpy(first, msg + PPP_LM_V_STR1, msg[PPP_LM_V_LEN1]);
    first[msg[PPP_LM_V_LEN1]] = '\0';
    memcpy(second, msg + PPP_LM_V_STR2, msg[PPP_LM_V_LEN2]);
    second[msg[PPP_LM_V_LEN2]] = '\0';
    bcp_path_t *pp = nullptr;
    if (proto == PPP_PROTO_PAP) {
        log(2, "process_ppp_msg: auth=PAP, id %s id len %d passwd len %d\n", first, int(strlen(first)),
            int(strlen(second)));
        pp = get_path_by_pap_peer(first, second);
        memset(second, 0, sizeof second);
        if (pp == nullptr) {
            log(0, "process_ppp_msg: No matching PAP path\n");
            refuse_temporary(tp);
            return;
        }
    } else if (proto == PPP_PROTO_CHAP) {
        log(2, "process_ppp_msg: auth=CHAP, name %s\n", second);
        pp = get_path_by_chap_peer(second);
        if (pp == nullptr) {
            log(0, "process_ppp_msg: No matching CHAP path\n");
            refuse_temporary(tp);
            return;
        }
    } else {
        log(0, "process_ppp_msg: unknown authentication protocol\n");
        refuse_temporary(tp);
        return;
    }
    int pl = get_free_inactive_link(pp);
    if (pl < 0) {
        log(0, "ppp: no free inactive link for path %x\n", bcp_path_ref(pp));
        refuse_temporary(tp);
        return;
    }
    if (pp->if_wildcard && pp->if_unit == -1) {
        const char *ifn = get_new_if();
        if (ifn == nullptr) {
            log(0, "ppp: dynamic interface for path %x not available\n", bcp_path_ref(pp));
            refuse_temporary(tp);
            return;
        }
        pp->if_unit = atoi(ifn + strlen(kname[4]));
    }
    pp->s[pl] = tp->s[link];
    delete_from_fds(tp->s[link]);
    add_to_fds(pp->s[pl], POLLIN | POLLHUP, process_ppp_msg, uint32_t(pl));
    log(42, "notifier pp->s[pp_linkid] %d linkid %d p %x\n", pp->s[pl], pl, bcp_path_ref(pp));
    pp->cns_id[pl] = tp->cns_id[link];
    if (module == 0 && pp->cns_id[pl] >= 0) {
        delete_from_fds(pp->cns_id[pl]);
        add_to_fds(pp->cns_id[pl], POLLHUP, bcl_disc_ind, uint32_t(pp->cns_id[pl]));
    }
    log(42, "notifier pp->cns_id[pp_linkid] %d linkid %d p %x\n", pp->cns_id[pl], pl, bcp_path_ref(pp));
    pp->direction[pl] = 2;
    pp->b_channel[pl] = tp->b_channel[link];
    pp->link_rate[pl] = tp->link_rate[link];
    pp->call_nai[pl] = tp->call_nai[link];
    // The stream and the call are the configured path's now.
    tp->s[link] = -1;
    tp->cns_id[link] = module == 1 ? 0 : -1;
    tp->link_state[link] = LS_INACTIVE;
    pp->link_state[pl] = LS_PPP;
    bool ok = set_ppp_conn_name(pp, pl);
    reset_temporary_path(tp);
    if (!ok || !set_authentication(pp, pl)) {
        terminate_path(pp, pl, 0);
        return;
    }
    if (first_bundle_link(pp, pl))
        start_ipsetup_timer(pp);
    log(2, "found permanent path pp %x pp_linkid %d fd %d\n", bcp_path_ref(pp), pl, pp->s[pl]);
}

}  // namespace

void process_message(bcp_path_t *p, int link, int index, uint8_t *msg, size_t len)
{
    if (len < 8)
        return;
    uint32_t type = ppp_be32(msg), proto = ppp_be32(msg + 4);
    const uint8_t *blk = msg + 8;
    log(2, "process_message: p %x ,linkid %x, perm? %x msg 0x%x\n", bcp_path_ref(p), unsigned(link), unsigned(perm(p)),
        type);
    // Blocks are read at fixed offsets: a short message reads as zeros.
    uint8_t whole[764] = {};
    if (len < sizeof whole) {
        memcpy(whole, msg, len);
        msg = whole;
        blk = msg + 8;
    }
    const char *name = proto_name(proto);
    switch (type) {
    case TL_START:
        if (name == nullptr || proto == DEVICE)
            log(2, "process_ppp_msg: TL_START from unknown protocol %d\n", int(proto));
        else
            log(2, "process_ppp_msg: %s starting\n", name);
        break;
    case TL_UP:
        switch (proto) {
        case PPP_PROTO_LCP: lcp_up(p, link, blk); break;
        case PPP_PROTO_IPCP: ipncp_up(p, link, blk); break;
        case PPP_PROTO_CCP: ccp_up(p, blk); break;
        case 0x80FB: log(2, "process_ppp_msg: CCP_SL up\n"); break;
        case DEVICE: log(2, "process_ppp_msg: DEVICE up\n"); break;
        default: log(2, "process_ppp_msg: TL_UP from unknown protocol %d\n", int(proto)); break;
        }
        break;
    case TL_DOWN:
        switch (proto) {
        case PPP_PROTO_LCP:
            log(2, "process_ppp_msg: LCP down\n");
            if (link >= 0)
                terminate_path(p, link, 0);
            break;
        case DEVICE:
            log(2, "process_ppp_msg: DEVICE down\n");
            if (link >= 0)
                terminate_path(p, link, 0);
            break;
        case PPP_PROTO_IPCP:
            log(2, "process_ppp_msg, IP_NCP down\n");
            if (has_call(p))
                start_ipsetup_timer(p);
            break;
        case PPP_PROTO_CCP: log(2, "process_ppp_msg: CCP down\n"); break;
        case 0x80FB: log(2, "process_ppp_msg: CCP_SL down\n"); break;
        default: log(2, "process_ppp_msg: TL_DOWN from unknown protocol %d\n", int(proto)); break;
        }
        break;
    case TL_FINISH:
        switch (proto) {
        case PPP_PROTO_LCP:
            log(2, "process_ppp_msg: LCP finished\n");
            if (link >= 0)
                terminate_path(p, link, 0);
            break;
        case PPP_PROTO_IPCP:
            log(2, "process_ppp_msg: IP_NCP finished\n");
            if (has_call(p))
                start_ipsetup_timer(p);
            break;
        case PPP_PROTO_CCP: log(2, "process_ppp_msg: CCP finished\n"); break;
        case 0x80FB: log(2, "process_ppp_msg: CCP_SL finished\n"); break;
        default: log(2, "process_ppp_msg: TL_FINISH from unknown protocol %d\n", int(proto)); break;
        }
        break;
    case REMOTE_DOWN:
        if (proto != DEVICE) {
            log(2, "process_ppp_msg: REMOTE_DOWN from unknown protocol %d\n", int(proto));
            break;
        }
        log(2, "process_ppp_msg: WARNING, REMOTE_DEVICE is down\n");
        take_all_links_down(p);
        break;
    case PPP_NEED_TOKEN:
        log(2, "process_ppp_msg: PPP_NEED_TOKEN index %d linkid %d fd %d\n", index, link,
            link >= 0 ? p->s[link] : -1);
        if (link >= 0) {
            ppp_put32(msg + 524, bcp_path_ref(p));
            ppp_put32(msg + 528, uint32_t(link));
            ppp_need_token(msg);
        }
        break;
    case PPP_NEED_VALIDATION: validate(p, link, index, msg); break;
    case PPP_CONF_FAILED:
        if (proto == PPP_PROTO_IPCP && has_call(p)) {
            log(0, "process_ppp_msg: IP_NCP address negotiation FAILED, the peer refused our address\n");
            take_all_links_down(p);
            break;
        }
        log(2, "process_ppp_msg: IGNORED UNKNOWN MSG=0x%x\n", type);
        break;
    case PPP_AUTH_FAILED:
        // lcp closes LCP itself; the tear-down follows its finish.
        log(0, "process_ppp_msg: PPP_AUTH_FAILED, protocol 0x%x\n", proto);
        log(2, "process_ppp_msg: IGNORED UNKNOWN MSG=0x%x\n", type);
        break;
    default: log(2, "process_ppp_msg: IGNORED UNKNOWN MSG=0x%x\n", type); break;
    }
}

// ---- the bundle's set-up on the control stream ----

void set_bundle_options(bcp_path_t *p, int link, const uint8_t *blk)
{
    uint8_t b[IFPPP_BUNDLE_SIZE] = {};
    ppp_put32(b, IFPPP_SET_BUNDLE);
    ppp_put32(b + 4, uint32_t(p->if_type));
    ppp_put32(b + 8, uint32_t(p->if_unit));
    ppp_put32(b + IFPPP_B_MLP, ppp_be32(blk + 200) != 0 ? 1 : 0);
    memcpy(b + IFPPP_B_LOCAL_MRRU, blk + 112, 2);
    memcpy(b + IFPPP_B_REMOTE_MRRU, blk + 114, 2);
    memcpy(b + IFPPP_B_LOCAL_MRU, blk + 24, 2);
    memcpy(b + IFPPP_B_REMOTE_MRU, blk + 26, 2);
    ppp_put32(b + IFPPP_B_SMALL_VJ, uint32_t(p->ipcp_vj_flag));
    log(2, "set_bundle_options mlp %d\n", int(ppp_be32(b + IFPPP_B_MLP)));
    log(2, "set_bundle_options local_mru %d\n", ppp_be16(b + IFPPP_B_LOCAL_MRU));
    log(2, "set_bundle_options remote_mru %d\n", ppp_be16(b + IFPPP_B_REMOTE_MRU));
    log(2, "set_bundle_options local_mrru %d\n", ppp_be16(b + IFPPP_B_LOCAL_MRRU));
    log(2, "set_bundle_options remote_mrru %d\n", ppp_be16(b + IFPPP_B_REMOTE_MRRU));
    if (bcp_istr(pppctl, IFPPP_SET_BUNDLE, b, sizeof b) < 0)
        fail("set_bundle_options: failed, linkid %x\n", unsigned(link));
}

namespace {

void ncp_head(uint8_t *b, const bcp_path_t *p, uint32_t proto)
{
    ppp_put32(b, IFPPP_SET_NCP_CONF);
    ppp_put32(b + 4, uint32_t(p->if_type));
    ppp_put32(b + 8, uint32_t(p->if_unit));
    ppp_put16(b + 12, proto);
    b[16 + 2] = uint8_t(p->max_restarts);
    ppp_put32(b + 16 + 4, uint32_t(p->restart_timer));
}

}  // namespace

void set_ccp_conf_options(bcp_path_t *p)
{
    uint8_t b[BCP_NCP_CONF_SIZE] = {};
    ncp_head(b, p, PPP_PROTO_CCP);
    uint8_t *c = b + 16;
    if (p->ccp) {
        if (p->compression == 1 || p->compression == 2)
            ppp_put32(c + 176, 1);
        if (p->compression == 2)
            ppp_put32(c + 180, 1);
    }
    ppp_put16(c + 184, p->stac_history_number);
    c[186] = uint8_t(p->stac_check_mode);
    c[187] = 3;
    log(2, "requested_ccp_options:\n");
    log(2, "pppAllowStac %d\n", int(ppp_be32(c + 176)));
    log(2, "pppAllowStacAscend %d\n", int(ppp_be32(c + 180)));
    log(2, "pppStacLocalHistoryCnt %d\n", ppp_be16(c + 184));
    log(2, "pppStacLocalCheckMode %d\n", c[186]);
    log(2, "pppStacLocalResetMode %d\n", c[187]);
    if (bcp_istr(pppctl, IFPPP_SET_NCP_CONF, b, sizeof b) < 0)
        fail("set_ccp_conf_options: failed\n");
}

void set_ipncp_conf_options(bcp_path_t *p)
{
    uint8_t b[BCP_NCP_CONF_SIZE] = {};
    ncp_head(b, p, PPP_PROTO_IPCP);
    uint8_t *c = b + 16;
    ppp_put32(c + 16, p->ipcp_compression == 2 ? 1 : 0);
    ppp_put32(c + 28, 1);
    if (p->type == 0) {
        uint32_t local, remote;
        if (p->if_type == 1) {
            local = p->negotiate_address ? 0 : get_if_addr(p);
            remote = get_if_dst_addr(p);
        } else {
            local = get_if_addr(p);
            remote = ppp_be32(p->peer_ip_address.addr);
        }
        ppp_put32(c + 56, local);
        ppp_put32(c + 60, remote);
    }
    log(2, "requested_ipncp_options:\n");
    log(2, "pppLinkAllowHdrComp %d\n", int(ppp_be32(c + 16)));
    log(2, "pppIPLocalAddr %s\n", dotted_be(c + 56));
    log(2, "pppIPRemoteAddr %s\n", dotted_be(c + 60));
    if (bcp_istr(pppctl, IFPPP_SET_NCP_CONF, b, sizeof b) < 0)
        fail("set_ipncp_conf_options: failed\n");
}
