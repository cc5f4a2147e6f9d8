// Interfaces, bundles and routes of bcpppd.
#include "bcp_if.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <stropts.h>
#include <sys/dlpi.h>
#include <sys/iproute.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "bcp_calls.h"
#include "bcp_classify.h"
#include "bcp_config.h"
#include "bcp_log.h"
#include "bcp_loop.h"
#include "bcp_pathlist.h"
#include "bcp_ppp.h"
#include "bcp_teardown.h"
#include "uts/common/sys/ifppp.h"
#include "uts/common/sys/ppp_lcp.h"

namespace {

struct ifreq ifr;
int if_sock = -1;

const char *prefix_of(int if_type) { return if_type == 2 ? kname[3] : kname[4]; }

void if_socket()
{
    if (if_sock >= 0)
        return;
    if_sock = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (if_sock < 0)
        fail("if_socket: socket failed\n");
}

void set_if_name(const bcp_path_t *p)
{
    if_socket();
    memset(&ifr, 0, sizeof ifr);
    int n = snprintf(ifr.ifr_name, sizeof ifr.ifr_name, "%s%d", prefix_of(p->if_type), p->if_unit);
    if (n < 0 || size_t(n) >= sizeof ifr.ifr_name)
        fail("set_if_name: sprintf failed\n");
}

void put_sin(uint32_t addr)
{
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_addr.s_addr = htonl(addr);
    memcpy(&ifr.ifr_addr, &sin, sizeof sin);
}

uint32_t got_sin(const sockaddr &sa)
{
    sockaddr_in sin;
    memcpy(&sin, &sa, sizeof sin);
    return ntohl(sin.sin_addr.s_addr);
}

// A socket address for the record's 16 bytes, in the record's form.
void put_peer_sockaddr(uint8_t *out, const bcp_path_t *p)
{
    ppp_put16(out, p->peer_ip_address.family);
    ppp_put16(out + 2, p->peer_ip_address.port);
    memcpy(out + 4, p->peer_ip_address.addr, 4);
    memset(out + 8, 0, 8);
}

}  // namespace

int bcp_istr(int fd, int cmd, void *data, int len, int timeout_s)
{
    struct strioctl io{};
    io.ic_cmd = cmd;
    io.ic_timout = timeout_s;
    io.ic_len = len;
    io.ic_dp = static_cast<char *>(data);
    return ioctl(fd, I_STR, &io);
}

const char *bcp_dotted(uint32_t addr)
{
    static char buf[4][16];
    static int next = 0;
    char *b = buf[next];
    next = (next + 1) % 4;
    snprintf(b, 16, "%u.%u.%u.%u", addr >> 24, (addr >> 16) & 0xff, (addr >> 8) & 0xff, addr & 0xff);
    return b;
}

// ---- interface ioctls ----

namespace {

// One address of the interface (the local one or the destination: both
// stand at the same place of the request).
uint32_t get_addr(bcp_path_t *p, unsigned long cmd, const char *failure, const char *trace)
{
    set_if_name(p);
    if (ioctl(if_sock, cmd, &ifr) < 0)
        fail("%s", failure);
    uint32_t a = got_sin(ifr.ifr_addr);
    log(42, trace, a);
    return a;
}

bool set_addr(bcp_path_t *p, unsigned long cmd, uint32_t addr, const char *trace)
{
    log(42, trace, addr);
    set_if_name(p);
    put_sin(addr);
    return ioctl(if_sock, cmd, &ifr) == 0;
}

}  // namespace

uint32_t get_if_addr(bcp_path_t *p)
{
    return get_addr(p, SIOCGIFADDR, "get_if_addr: ioctl failed\n", "get_if_addr: returned %x\n");
}

int64_t get_if_addr2(bcp_path_t *p)
{
    set_if_name(p);
    errno = 0;
    if (ioctl(if_sock, SIOCGIFADDR, &ifr) < 0) {
        int e = errno;
        if (e != 0 && strerror(e) != nullptr) {
            log(2, "get_if_addr2: ioctl failed on interface %s\n", ifr.ifr_name);
            log(2, "              (errno 0x%x: %s)\n", e, strerror(e));
        }
        return -1;
    }
    uint32_t a = got_sin(ifr.ifr_addr);
    log(42, "get_if_addr: returned %x\n", a);
    return a;
}

bool try_set_if_addr(bcp_path_t *p, uint32_t addr)
{
    return set_addr(p, SIOCSIFADDR, addr, "set_if_addr: setting to %x\n");
}

void set_if_addr(bcp_path_t *p, uint32_t addr)
{
    if (!try_set_if_addr(p, addr))
        fail("set_if_addr: ioctl failed\n");
}

uint32_t get_if_dst_addr(bcp_path_t *p)
{
    return get_addr(p, SIOCGIFDSTADDR, "get_if_dst_addr: ioctl failed\n", "get_if_dst_addr: returned %x\n");
}

bool try_set_if_dst_addr(bcp_path_t *p, uint32_t addr)
{
    return set_addr(p, SIOCSIFDSTADDR, addr, "set_if_dst_addr: setting to %x\n");
}

void set_if_dst_addr(bcp_path_t *p, uint32_t addr)
{
    if (!try_set_if_dst_addr(p, addr))
        fail("set_if_dst_addr: ioctl failed\n");
}

unsigned get_if_mtu(bcp_path_t *p)
{
    set_if_name(p);
    if (ioctl(if_sock, SIOCGIFMTU, &ifr) < 0)
        fail("get_if_mtu: ioctl failed\n");
    unsigned mtu = uint16_t(ifr.ifr_mtu);
    log(42, "get_if_mtu: %d\n", int(mtu));
    return mtu;
}

bool try_set_if_mtu(bcp_path_t *p, unsigned mtu)
{
    log(42, "set_if_mtu: %d\n", int(uint16_t(mtu)));
    set_if_name(p);
    ifr.ifr_mtu = uint16_t(mtu);
    return ioctl(if_sock, SIOCSIFMTU, &ifr) == 0;
}

void set_if_mtu(bcp_path_t *p, unsigned mtu)
{
    if (!try_set_if_mtu(p, mtu))
        fail("set_if_mtu: ioctl failed\n");
}

void mark_if_up(bcp_path_t *p)
{
    set_if_name(p);
    if (ioctl(if_sock, SIOCGIFFLAGS, &ifr) < 0)
        fail("mark_if_up: SIOCGIFFLAGS failed\n");
    ifr.ifr_flags = short(ifr.ifr_flags | IFF_UP);
    if (ioctl(if_sock, SIOCSIFFLAGS, &ifr) < 0)
        fail("mark_if_up: SIOCSIFFLAGS failed\n");
}

void mark_if_down(bcp_path_t *p)
{
    set_if_name(p);
    if (ioctl(if_sock, SIOCGIFFLAGS, &ifr) < 0)
        fail("mark_if_down: SIOCGIFFLAGS failed\n");
    log(42, "mark_if_down: flags = 0x%x\n", unsigned(uint16_t(ifr.ifr_flags)));
    ifr.ifr_flags = short(ifr.ifr_flags & ~IFF_UP);
    if (ioctl(if_sock, SIOCSIFFLAGS, &ifr) < 0)
        fail("mark_if_down: SIOCSIFFLAGS failed\n");
    log(42, "mark_if_down: new flags = 0x%x\n", unsigned(uint16_t(ifr.ifr_flags)));
    put_sin(0xffffffffu);
    // ifr_dstaddr shares its place with ifr_addr.
    if (ioctl(if_sock, SIOCSIFDSTADDR, &ifr) < 0)
        fail("set_if_dst_addr: ioctl failed\n");
}

// ---- interfaces of the configuration ----

namespace {

// "ifppp" or "ifmpoint" and the unit after it; 0 when neither.
int name_type(const char *name, int *unit)
{
    size_t n4 = strlen(kname[4]), n3 = strlen(kname[3]);
    if (strncmp(name, kname[4], n4) == 0) {
        *unit = atoi(name + n4);
        return 1;
    }
    if (strncmp(name, kname[3], n3) == 0) {
        *unit = atoi(name + n3);
        return 2;
    }
    return 0;
}

}  // namespace

void register_interfaces()
{
    for (bcp_ifname *i = iflist; i != nullptr; i = i->next) {
        int unit = 0;
        int type = name_type(i->name, &unit);
        if (type == 0)
            fail("register_interfaces: unknown device name %s\n", i->name);
        uint8_t cmd[IFPPP_HEAD_SIZE];
        ppp_put32(cmd, IFPPP_REGISTER);
        ppp_put32(cmd + 4, uint32_t(type));
        ppp_put32(cmd + 8, uint32_t(unit));
        if (bcp_istr(pppctl, IFPPP_REGISTER, cmd, sizeof cmd, 0) < 0)
            fail("register_interfaces: IFPPP_REGISTER failed\n");
    }
}

const char *get_new_if()
{
    static char name[32];
    if_socket();
    for (bcp_ifname *i = iflist; i != nullptr; i = i->next) {
        if (strncmp(i->name, kname[4], strlen(kname[4])) != 0)
            continue;
        memset(&ifr, 0, sizeof ifr);
        if (strlen(i->name) >= sizeof ifr.ifr_name)
            fail("set_if_name: sprintf failed\n");
        memcpy(ifr.ifr_name, i->name, strlen(i->name));
        if (ioctl(if_sock, SIOCGIFFLAGS, &ifr) < 0)
            fail("get_new_if: SIOCGIFFLAGS failed\n");
        if (ifr.ifr_flags & IFF_UP)
            continue;
        log(42, "get_new_if: flags = 0x%x\n", unsigned(uint16_t(ifr.ifr_flags)));
        ifr.ifr_flags = short(ifr.ifr_flags | IFF_UP);
        if (ioctl(if_sock, SIOCSIFFLAGS, &ifr) < 0)
            fail("get_new_if: SIOCSSFFLAGS failed\n");
        log(42, "get_new_if: new flags = 0x%x\n", unsigned(uint16_t(ifr.ifr_flags)));
        snprintf(name, sizeof name, "%s", i->name);
        log(42, "get_new_if: interface %s will be used\n", name);
        return name;
    }
    log(42, "get_new_if: wild card interface not available\n");
    return nullptr;
}

void check_ip_address()
{
    log(9, "check_ip_address: \n");
    for (bcp_path_t *p = bcp_path_first(); p != nullptr; p = bcp_path_next(p)) {
        if (p->if_type == 0) {
            log(2, "check_ip_address: path has no interface defined\n");
            continue;
        }
        int64_t loc = get_if_addr2(p);
        if (loc == -1) {
            log(2, "check_ip_address: failed in getting IP address\n");
            continue;
        }
        uint32_t rem = get_if_dst_addr(p);
        log(9, "check_ip_address: loc addr (0x%x), rem_addr (0x%x)\n", uint32_t(loc), rem);
        if (loc != 0 && rem != 0) {
            p->orig_addr = p->local_addr = uint32_t(loc);
            p->first_dst_addr = p->last_dst_addr = rem;
        }
    }
}

// ---- the control stream ----

int already_connecting(const bcp_path_t *p)
{
    for (int i = 0; i < p->nlinks && i < BCP_MAXLINKS; i++)
        if (p->link_state[i] != LS_INACTIVE)
            return 1;
    return 0;
}

void disconnect(const uint8_t event[28])
{
    bcp_path_t *p = get_path_by_addr(event);
    if (p == nullptr)
        fail("disconnect: can't find path\n");
    if (p->default_route == 1)
        delete_default_route(p);
    for (int i = 0; i < p->nlinks && i < BCP_MAXLINKS; i++)
        terminate_path(p, i, 0);
    uint32_t type = ppp_be32(event + 4), unit = ppp_be32(event + 8);
    log(0, "disconnect: disconnected connection(s) from  %s%d\n", prefix_of(int(type)), int(unit));
}

namespace {

void ifppp_conn_nak(bcp_path_t *p)
{
    uint8_t cmd[IFPPP_TIM_SIZE] = {};
    ppp_put32(cmd, IFPPP_CONN_NAK);
    ppp_put32(cmd + 4, uint32_t(p->if_type));
    ppp_put32(cmd + 8, uint32_t(p->if_unit));
    put_peer_sockaddr(cmd + IFPPP_TIM_PEER, p);
    if (bcp_istr(pppctl, IFPPP_CONN_NAK, cmd, sizeof cmd, 1) < 0)
        fail("ifppp_conn_nak:IFPPP_CONN_NAK failed\n");
}

// Both parts keep their contents from one message to the next.
uint8_t ctl_buf[1024];
uint8_t dat_buf[1024];

void event_ind(int type, int unit, int dlen)
{
    const char *name = prefix_of(type);
    uint32_t muxid = ppp_be32(ctl_buf + IFPPP_EVENT_MUXID);
    log(0, "process_ifppp_msg: EVENT INDICATION, %s%d muxid %d\n", name, unit, int(muxid));
    if (dlen <= 0) {
        log(0, "process_ifppp_msg: invalid EVENT INDICATION, %s%d\n", name, unit);
        return;
    }
    bcp_path_t *p = get_path_by_intf(type, unit);
    if (p == nullptr) {
        log(0, "process_ifppp_msg: can't find path for %s%d to process event on\n", name, unit);
        return;
    }
    if (dlen <= 4) {
        log(0, "process_ifppp_msg: invalid event len, %d\n", dlen);
        return;
    }
    // The message is read whole from the buffer (what the data part did not
    // fill reads as zeros).
    if (size_t(dlen) < sizeof dat_buf)
        memset(dat_buf + dlen, 0, sizeof dat_buf - size_t(dlen));
    if (ppp_be32(dat_buf + 4) == PPP_PROTO_LCP) {
        for (int i = 0; i < p->nlinks && i < BCP_MAXLINKS; i++) {
            if (p->mux_id[i] == int32_t(muxid)) {
                log(0, "process_ifppp_msg: interface %s%d, linkid (%d), found matching link to process event\n",
                    name, unit, i);
                process_message(p, i, -1, dat_buf, size_t(dlen));
                return;
            }
        }
        log(0, "process_ifppp_msg: EVENT IGNORED, %s%d\n", name, unit);
        return;
    }
    process_message(p, -1, -1, dat_buf, size_t(dlen));
}

void conn_req(int type, int unit, int dlen)
{
    const char *name = prefix_of(type);
    if (type == 2)
        log(0, "process_ifppp_msg: CONNECTION REQUEST, %s%d needs connection for address %s\n", name, unit,
            bcp_dotted(ppp_be32(ctl_buf + 16)));
    else
        log(0, "process_ifppp_msg: CONNECTION REQUEST, %s%d needs connection\n", name, unit);
    uint8_t ev[IFPPP_CONN_REQ_SIZE];
    memcpy(ev, ctl_buf, sizeof ev);
    bcp_path_t *p = get_path_by_addr(ev);
    if (p == nullptr) {
        log(0, "process_ifppp_msg: can't find path for %s%d to place call on\n", name, unit);
        return;
    }
    if (p->disabled == 1) {
        log(0, "process_ifppp_msg: path %x is momentarirly DISABLED , try later ...\n", bcp_path_ref(p));
        return;
    }
    if (already_connecting(p)) {
        log(0, "process_ifppp_msg: still connecting...\n");
        return;
    }
    log(0, "process_ifppp_msg: ip_spoofing is %d\n", p->ip_spoofing);
    if (p->ip_spoofing && interpret_ip(dat_buf, dlen > 0 ? dlen : 0) != 0) {
        ifppp_conn_nak(p);
        log(0, "process_ifppp_msg:RIP/router packets\n");
        return;
    }
    if (p->hunt_mode == 1) {
        p->link_state[0] = LS_HUNTING;
        outgoing_call(p, 0, 2);
    } else {
        p->link_state[0] = LS_DIALING;
        outgoing_call(p, 0, 0);
    }
}

}  // namespace

int process_ifppp_msg(int index, uint32_t)
{
    int fd = fds[index].fd;
    strbuf c{int(sizeof ctl_buf), 0, reinterpret_cast<char *>(ctl_buf)};
    strbuf d{int(sizeof dat_buf), 0, reinterpret_cast<char *>(dat_buf)};
    int flags = 0;
    if (getmsg(fd, &c, &d, &flags) < 0)
        fail("process_ifppp_msg: getmsg\n");
    if (c.len < 4) {
        log(42, "process_ifppp_msg: short message\n");
        return 0;
    }
    uint32_t code = ppp_be32(ctl_buf);
    log(0, "process_ifppp_msg: ctl.len %d dat.len %d message %x\n", c.len, d.len, code);
    // Fields the control part did not carry read as zeros.
    if (size_t(c.len) < sizeof ctl_buf)
        memset(ctl_buf + c.len, 0, sizeof ctl_buf - size_t(c.len));
    int type = int(ppp_be32(ctl_buf + 4)), unit = int(ppp_be32(ctl_buf + 8));
    switch (code) {
    case IFPPP_EVENT_IND: event_ind(type, unit, d.len); break;
    case IFPPP_TIMED_OUT: {
        log(0, "process_ifppp_msg: interface %s%d has TIMED OUT\n", prefix_of(type), unit);
        uint8_t ev[IFPPP_CONN_REQ_SIZE];
        memcpy(ev, ctl_buf, sizeof ev);
        disconnect(ev);
        break;
    }
    case IFPPP_CONN_REQ: conn_req(type, unit, d.len); break;
    default: log(0, "process_ifppp_msg: unknown msg=%d %x\n", int(code), code); break;
    }
    return 0;
}

// ---- bundles ----

int single_bundle_link(const bcp_path_t *p)
{
    int n = 0;
    for (int i = 0; i < p->nlinks && i < BCP_MAXLINKS; i++)
        if (p->link_state[i] == LS_IP)
            n++;
    return n <= 1;
}

namespace {

void expect(int fd, uint32_t prim)
{
    uint8_t buf[200];
    strbuf c{int(sizeof buf), 0, reinterpret_cast<char *>(buf)};
    int flags = 0;
    if (getmsg(fd, &c, nullptr, &flags) < 0)
        fail("expect: getmsg failed\n");
    uint32_t got = 0;
    if (c.len >= 4)
        memcpy(&got, buf, 4);
    if (c.len < 4 || got != prim)
        fail("expect: bad incoming prim id\n");
}

void send_dlpi_attachreq(int fd, int unit)
{
    log(42, "send_dlpi_attachreq: attaching...on fd %d \n", fd);
    dl_attach_req_t r{};
    r.dl_primitive = DL_ATTACH_REQ;
    r.dl_ppa = uint32_t(unit);
    strbuf c{int(sizeof r), int(sizeof r), reinterpret_cast<char *>(&r)};
    if (putmsg(fd, &c, nullptr, 0) < 0)
        fail("send_dlpi_attachreq: putmsg failed\n");
    expect(fd, DL_OK_ACK);
}

void send_dlpi_setphyaddr(int fd, const bcp_path_t *p)
{
    log(42, "send_dlpi_setphyaddr: setting physical addr...on fd %d \n", fd);
    uint8_t m[28] = {};
    dl_set_phys_addr_req_t r{};
    r.dl_primitive = DL_SET_PHYS_ADDR_REQ;
    r.dl_addr_length = 16;
    r.dl_addr_offset = 12;
    memcpy(m, &r, sizeof r);
    memcpy(m + 12, &p->peer_ip_address, 16);
    strbuf c{int(sizeof m), int(sizeof m), reinterpret_cast<char *>(m)};
    if (putmsg(fd, &c, nullptr, 0) < 0)
        fail("send_dlpi_setphyaddr: putmsg failed\n");
    expect(fd, DL_OK_ACK);
}

}  // namespace

void add_to_bundle(bcp_path_t *p, int link)
{
    log(2, "add_to_bundle p->mux %d linkid %d p->s[linkid] %d\n", p->mux, link, p->s[link]);
    if (p->mux < 0) {
        log(2, "add_to_bundle:first link p->mux %d linkid %d\n", p->mux, link);
        p->mux = open(kname[7], O_RDWR);
        if (p->mux < 0)
            fail("add_to_bundle: open is multiplexor\n");
        send_dlpi_attachreq(p->mux, p->if_unit);
        send_dlpi_setphyaddr(p->mux, p);
        if (ioctl(p->mux, I_FLUSH, FLUSHR) < 0)
            fail("add_to_bundle: I_FLUSH failed\n");
    }
    int id = ioctl(p->mux, I_LINK, p->s[link]);
    if (id < 0)
        fail("add_to_bundle: I_LINK failed\n");
    p->mux_id[link] = id;
    log(2, "add_to_bundle: I_LINK executed, p->mux_id[linkid]=%x p->mux=%x p->s[linkid]=%x linkid %x\n",
        unsigned(id), unsigned(p->mux), unsigned(p->s[link]), unsigned(link));
    uint8_t tim[IFPPP_TIM_SIZE] = {};
    ppp_put32(tim, IFPPP_SET_TIM);
    ppp_put32(tim + 4, uint32_t(p->if_type));
    ppp_put32(tim + 8, uint32_t(p->if_unit));
    put_peer_sockaddr(tim + IFPPP_TIM_PEER, p);
    ppp_put32(tim + IFPPP_TIM_IDLE, uint32_t(p->inactivity_timeout));
    if (bcp_istr(pppctl, IFPPP_SET_TIM, tim, sizeof tim, 1) < 0)
        fail("add_to_bundle: IFPPP_SET_TIM failed\n");
    p->link_state[link] = LS_IP;
    log(0, "add_to_bundle: connection_name [%s], interface %s%d, link %d, timeout set for %d seconds\n",
        p->conn_name.pppConnName, prefix_of(p->if_type), p->if_unit, link, p->inactivity_timeout);
}

namespace {

void delete_bundle_link(bcp_path_t *p)
{
    if (ioctl(p->mux, I_UNLINK, MUXID_ALL) < 0)
        log(2, "delete_bundle_link: I_UNLINK failed\n");
    if (close(p->mux) < 0)
        log(2, "delete_bundle_link: close failed\n");
    for (int i = 0; i < p->nlinks && i < BCP_MAXLINKS; i++) {
        if (p->link_state[i] != LS_IP)
            continue;
        p->mux = -1;
        p->mux_id[i] = -1;
        p->link_state[i] = LS_PPP;
    }
    p->mux = -1;
}

}  // namespace

void delete_from_bundle(bcp_path_t *p, int link)
{
    if (p->mux < 0)
        return;
    if (p->link_state[link] != LS_IP) {
        log(2, "delete_from_bundle: called in state %d < ppp!, returning ...\n", p->link_state[link]);
        return;
    }
    if (single_bundle_link(p)) {
        delete_bundle_link(p);
        return;
    }
    if (ioctl(p->mux, I_UNLINK, p->mux_id[link]) < 0)
        log(2, "delete_from_bundle: I_UNLINK failed\n");
    p->mux_id[link] = -1;
    p->link_state[link] = LS_PPP;
}

// ---- routes ----

namespace {

enum { RT_ADD, RT_DEL };

struct route_dev {
    int fd;
    const char *who;
};

route_dev open_ip(const char *who, bool del)
{
    int fd = open("/dev/ip", del ? O_RDWR : O_RDONLY);
    if (fd < 0)
        fail("%s: open failed\n", who);
    return {fd, who};
}

void close_ip(route_dev d)
{
    if (close(d.fd) < 0)
        fail("%s: close failed\n", d.who);
}

// 0 or the errno of the refusal.
int route_ioctl(int fd, unsigned long cmd, uint32_t dst, bool has_dst, uint32_t gw, int16_t flags)
{
    ip_rtentry rt{};
    sockaddr_in sin{};
    if (has_dst) {
        sin.sin_family = AF_INET;
        sin.sin_addr.s_addr = htonl(dst);
        memcpy(&rt.rt_dst, &sin, sizeof sin);
    }
    sin.sin_family = AF_INET;
    sin.sin_addr.s_addr = htonl(gw);
    memcpy(&rt.rt_gateway, &sin, sizeof sin);
    rt.rt_flags = flags;
    return ioctl(fd, cmd, &rt) < 0 ? errno : 0;
}

constexpr int16_t RT_DEFAULT_ADD = RTF_UP | RTF_GATEWAY;
constexpr int16_t RT_HOSTROUTE = RTF_UP | RTF_GATEWAY | RTF_HOST;

}  // namespace

void add_default_route(bcp_path_t *p)
{
    if (p->if_type != 1) {
        log(0, "add_default_route: default route not allowed on ipd device\n");
        return;
    }
    uint32_t gw = get_if_dst_addr(p);
    route_dev d = open_ip("add_default_route", false);
    int e = route_ioctl(d.fd, SIOCADDRT, 0, false, gw, RT_DEFAULT_ADD);
    if (e != 0 && e != EEXIST) {
        e = route_ioctl(d.fd, SIOCADDRT, 0, false, gw, RT_DEFAULT_ADD);
        if (e == ENOMEM || e == EEXIST || e == ENETUNREACH) {
            log(0, "add_default_route: ioctl failed\n         Error %d: %s\n", e, strerror(e));
        } else if (e != 0) {
            errno = e;
            fail("add_default_route: ioctl failed\n");
        }
    }
    close_ip(d);
}

void delete_default_route(bcp_path_t *p)
{
    if (p->if_type != 1)
        return;
    uint32_t gw = get_if_dst_addr(p);
    route_dev d = open_ip("delete_default_route", true);
    int e = route_ioctl(d.fd, SIOCDELRT, 0, false, gw, 0);
    if (e != 0 && e != ESRCH) {
        close(d.fd);
        return;
    }
    close_ip(d);
}

void delete_default_route_2(uint32_t gateway)
{
    log(9, "delete_default_route_2: route %d (0x%x)\n", int(gateway), gateway);
    route_dev d = open_ip("delete_default_route", true);
    int e = route_ioctl(d.fd, SIOCDELRT, 0, false, gateway, 0);
    if (e != 0)
        log(2, "delete_default_route: ioctl failed errno %d\n", e);
    close_ip(d);
}

void add_route(bcp_path_t *p, uint32_t dst)
{
    if (p->if_type != 1) {
        log(1, "add_route: route not allowed on ifmpoint device)\n");
        return;
    }
    uint32_t gw = get_if_dst_addr(p);
    if (gw == dst) {
        log(9, "add_route: dst is same as gateway : %s (%x), not added\n", bcp_dotted(gw), dst);
        return;
    }
    log(9, "add_route: dst : %s ( %x %x) gway : %s (%x)\n", bcp_dotted(dst), dst, dst, bcp_dotted(gw), gw);
    route_dev d = open_ip("add_route", false);
    int e = route_ioctl(d.fd, SIOCADDRT, dst, true, gw, RT_HOSTROUTE);
    if (e == 0)
        log(8, "add_route: ioctl success\n");
    else if (strerror(e) != nullptr)
        log(8, "add_route: ioctl failed\n         Error %d: %s\n", e, strerror(e));
    else
        log(8, "add_route: ioctl failed\n");
    close_ip(d);
}

void delete_route(bcp_path_t *p, uint32_t dst)
{
    if (p->if_type != 1)
        return;
    uint32_t gw = get_if_dst_addr(p);
    if (gw == dst) {
        log(9, "delete_route: dst is same as gateway : %s (%x), exiting.\n", bcp_dotted(gw), dst);
        return;
    }
    log(9, "delete_route: dst : %s (%x) gway : %s (%x)\n", bcp_dotted(dst), dst, bcp_dotted(gw), gw);
    route_dev d = open_ip("delete_route", true);
    if (route_ioctl(d.fd, SIOCDELRT, dst, true, gw, RT_HOSTROUTE) != 0)
        log(0, "delete_route: ioctl failed\n");
    close_ip(d);
}

void delete_route_dst_gwy(uint32_t dst, uint32_t gw)
{
    if (gw == dst) {
        log(9, "delete_route: dst is same as gateway : %s (%x), exiting.\n", bcp_dotted(gw), dst);
        return;
    }
    log(9, "delete_route: dst : %s (0x%x) gway : %s (0x%x)\n", bcp_dotted(dst), dst, bcp_dotted(gw), gw);
    route_dev d = open_ip("delete_route", true);
    int e = route_ioctl(d.fd, SIOCDELRT, dst, true, gw, RT_HOSTROUTE);
    if (e != 0)
        log(2, "delete_route: ioctl failed errno %d\n", e);
    close_ip(d);
}

void delete_added_routes()
{
    for (bcp_path_t *p = bcp_path_first(); p != nullptr; p = bcp_path_next(p))
        for (int i = 0; i < p->nlinks && i < BCP_MAXLINKS; i++) {
            if (p->link_state[i] != LS_IP)
                continue;
            log(9, "delete_added_routes:deleting route\n");
            if (p->first_dst_addr != 0)
                delete_route(p, p->first_dst_addr);
        }
}

void delete_dyn_default_route()
{
    for (bcp_path_t *p = bcp_path_first(); p != nullptr; p = bcp_path_next(p)) {
        if (!p->default_route)
            continue;
        for (int i = 0; i < p->nlinks && i < BCP_MAXLINKS; i++) {
            if (p->link_state[i] != LS_IP)
                continue;
            log(9, "delete_dyn_default_route:deleting route\n");
            delete_default_route(p);
        }
    }
}

void check_and_add_route(bcp_path_t *p)
{
    uint32_t local = get_if_addr(p);
    uint32_t dst = get_if_dst_addr(p);
    log(9, "check_and_add: orig 0x%x first 0x%x last 0x%x local 0x%x\n", p->orig_addr, p->first_dst_addr,
        p->last_dst_addr, p->local_addr);
    if (dst != p->last_dst_addr) {
        log(9, "check_and_add_routes: adding routes\n");
        if (p->first_dst_addr != p->last_dst_addr)
            delete_route_dst_gwy(p->first_dst_addr, p->last_dst_addr);
        add_route(p, p->first_dst_addr);
        if (p->default_route && p->first_dst_addr != dst)
            delete_default_route_2(p->first_dst_addr);
    }
    p->last_dst_addr = dst;
    p->local_addr = local;
}
