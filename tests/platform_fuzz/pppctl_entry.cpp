// One fuzz input against pppctl, ifppp, ifmpoint and lcp, loaded from their
// module files into a real engine: what the daemon and IP do on their
// streams (control commands, DLPI primitives, I_LINK and I_UNLINK of lcp
// streams, lcp commands, closes) and what the far end of a line sends, in
// any order, with time passing between.  Every input ends with its streams
// closed, time run on, and the engine shut down (the modules unloaded): no
// message block may be left.
//
// Input: items {kind, length (2 bytes), bytes}; kind % 10 says what the
// item does (see the switch).  Streams live in 8 slots; a byte naming a
// slot is taken modulo 8.
#include "engine.h"
#include "items.h"

#include <sys/dlpi.h>
#include <sys/ifppp.h>
#include <sys/ppp_lcp.h>
#include <sys/sh_kernel.h>
#include <stropts.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#ifndef PPPCTL_KMOD_DIR
#error PPPCTL_KMOD_DIR must name the directory of the module files
#endif

namespace {

using Bytes = std::vector<uint8_t>;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "pppctl fuzz: %s\n", what);
    std::abort();
}

constexpr int kSlots = 8;
enum Kind { K_NONE, K_CTL, K_UPPER, K_LINK, K_RAW, K_TRACE };

struct Slot {
    sh::Head *h = nullptr;
    Kind      kind = K_NONE;
    int       err = 0, rval = 0;   // of the last ioctl answered
    bool      answered = false;
};
Slot g_slot[kSlots];
std::vector<int> g_muxids;

const sh::HeadOps kOps = {
    [](void *) {}, [](void *) {},
    [](void *c, uint32_t, int err, int rval, const void *, size_t) {
        auto *s = static_cast<Slot *>(c);
        s->err = err;
        s->rval = rval;
        s->answered = true;
    },
    [](void *) {},
};
const sh::Cred kRoot = {0, 0, 1, 0, 0};

struct Dev {
    const char *path;
    Kind        kind;
    bool        lcp;   // lcp pushed on it
};
const Dev kDevs[] = {
    {PPPCTL_DEVICE, K_CTL, false},  {IFPPP_DEVICE, K_UPPER, false}, {IFMPOINT_DEVICE, K_UPPER, false},
    {"/dev/pair/0", K_LINK, true},  {"/dev/pair/1", K_LINK, true},  {"/dev/echo", K_LINK, true},
    {"/dev/pair/0", K_RAW, false},  {"/dev/pair/1", K_RAW, false},  {LCP_TRACE_DEVICE, K_TRACE, false},
};

struct Cmd {
    int    code;
    size_t size;
};
const Cmd kCtlCmds[] = {
    {IFPPP_SET_NIFS, IFPPP_HEAD_SIZE},        {IFPPP_SET_TIM, IFPPP_TIM_SIZE},
    {IFPPP_ADD_ENTRY, IFPPP_TIM_SIZE},        {IFPPP_REGISTER, IFPPP_HEAD_SIZE},
    {IFPPP_UNREGISTER, IFPPP_HEAD_SIZE},      {IFPPP_SET_BUNDLE, IFPPP_BUNDLE_SIZE},
    {IFPPP_SET_NCP_CONF, IFPPP_NCP_CONF_SIZE}, {IFPPP_NCP_EVENT, IFPPP_NCP_EVENT_SIZE},
    {IFPPP_CONN_NAK, IFPPP_TIM_SIZE},
};
const Cmd kLcpCmds[] = {
    {PPP_SET_CONF, sizeof(ppp_conf_t)},          {PPP_SET_AUTH, PPP_SET_AUTH_SIZE},
    {PPP_EVENT_OPEN, PPP_EVENT_SIZE},            {PPP_EVENT_UP, PPP_EVENT_SIZE},
    {PPP_EVENT_DOWN, PPP_EVENT_SIZE},            {PPP_EVENT_CLOSE, PPP_EVENT_SIZE},
    {SET_LOCAL_PASSWD, sizeof(isdn_passwd_t)},   {SET_PEER_PASSWD, sizeof(isdn_passwd_t)},
    {PPP_SET_CONN_NAME, PPP_CONN_NAME_SIZE},     {PPP_SET_ECHO, PPP_SET_ECHO_SIZE},
    {PPP_GET_LINK_STATUS, PPP_LINK_STATUS_SIZE}, {PPP_DEL_MIB_ENTRY, 4},
    {PPP_RESTART_AUTH, PPP_SET_AUTH_SIZE},       {PPP_GET_CONF, sizeof(ppp_conf_t)},
};
const uint16_t kProtos[] = {PPP_PROTO_LCP, PPP_PROTO_PAP,  PPP_PROTO_CHAP, PPP_PROTO_LQR,
                            PPP_PROTO_IPCP, PPP_PROTO_CCP, PPP_PROTO_IP,   PPP_PROTO_VJC,
                            PPP_PROTO_VJUC, PPP_PROTO_MP,  PPP_PROTO_COMP, 0x8057};

template <class T> size_t count_of(const T &a) { return sizeof a / sizeof a[0]; }

void put32(Bytes &b, size_t at, uint32_t v) { ppp_put32(b.data() + at, v); }

// A block of `size` bytes: the head given, then the input's bytes, zeros after.
Bytes block(size_t size, const Bytes &head, const uint8_t *p, size_t n)
{
    Bytes b(head);
    b.insert(b.end(), p, p + n);
    b.resize(size, 0);
    return b;
}

// Runs one ioctl: an I_STR command with its block, or (cmd != I_STR) the head's own.
void ioctl(Slot &s, int cmd, int ic_cmd, const Bytes &data, const char *name = nullptr, sh::Head *lower = nullptr,
           int arg = 0)
{
    sh::IocReq q{};
    q.cmd = cmd;
    q.ic_cmd = ic_cmd;
    q.arg = arg;
    q.name = name;
    q.lower = lower;
    q.data = data.data();
    q.len = data.size();
    q.cred = kRoot;
    s.answered = false;
    sh::head_ioctl(s.h, q);
    sh::engine_run();
}

void put(Slot &s, unsigned char type, const Bytes &b, mblk_t *cont = nullptr)
{
    mblk_t *mp = allocb(b.size(), BPRI_MED);
    if (!mp) {
        freemsg(cont);
        return;
    }
    DB_TYPE(mp) = type;
    if (!b.empty())
        std::memcpy(mp->b_wptr, b.data(), b.size());
    mp->b_wptr += b.size();
    mp->b_cont = cont;
    sh::head_put(s.h, mp);
    sh::engine_run();
}

void close_slot(Slot &s)
{
    if (s.h)
        sh::head_close(s.h);
    s = Slot{};
    sh::engine_run();
}

void open_slot(Slot &s, const Dev &d)
{
    close_slot(s);
    if (sh::head_open(d.path, 0, kRoot, &kOps, &s, &s.h) != 0) {
        s.h = nullptr;
        return;
    }
    s.kind = d.kind;
    if (d.lcp)
        ioctl(s, I_PUSH, 0, {}, "lcp");
}

// The far end of a line: every Configure-Request it reads is acknowledged.
void peer_ack(Slot &s)
{
    while (mblk_t *mp = sh::head_getq(s.h)) {
        if (DB_TYPE(mp) == M_DATA) {
            mblk_t *p = msgpullup(mp, -1);
            if (p && MBLKL(p) >= 8 && p->b_rptr[0] == 0xFF && p->b_rptr[1] == 0x03 && p->b_rptr[4] == 1) {
                Bytes f(p->b_rptr, p->b_wptr);
                f[4] = 2;
                freemsg(p);
                put(s, M_DATA, f);
                p = nullptr;
            }
            freemsg(p);
        }
        freemsg(mp);
    }
}

void drain_all()
{
    for (Slot &s : g_slot) {
        if (!s.h || (s.kind == K_RAW && sh::head_nmsgs(s.h) < 32))
            continue;
        while (mblk_t *mp = sh::head_getq(s.h))
            freemsg(mp);
    }
}

// Two of our interfaces wired back to back can negotiate without end and
// without time passing (nothing paces them as a line would): once the
// engine no longer settles, the input goes on to its closes.
bool settled() { return sh::engine_next_timeout_ms() != 0; }

void tick(unsigned tenths)
{
    for (unsigned t = 0; t < tenths && settled(); ++t) {
        sh::engine_clock_advance(100000000LL);
        sh::engine_run();
        drain_all();
    }
}

void dlpi(Slot &s, const uint8_t *a, size_t n)
{
    uint8_t what = n ? a[0] : 0;
    const uint8_t *p = n > 1 ? a + 1 : a;
    size_t pn = n > 1 ? n - 1 : 0;
    auto word = [](uint32_t v) { return Bytes(reinterpret_cast<uint8_t *>(&v), reinterpret_cast<uint8_t *>(&v) + 4); };
    auto two = [&](uint32_t v, uint32_t w) {
        Bytes b = word(v), c = word(w);
        b.insert(b.end(), c.begin(), c.end());
        return b;
    };
    switch (what % 9) {
    case 0: put(s, M_PROTO, two(DL_ATTACH_REQ, pn ? p[0] % 4u : 0)); break;
    case 1: {
        Bytes b = two(DL_BIND_REQ, 0x800);
        b.resize(sizeof(dl_bind_req_t), 0);
        put(s, M_PROTO, b);
        break;
    }
    case 2: put(s, M_PROTO, word(DL_DETACH_REQ)); break;
    case 3: put(s, M_PROTO, word(DL_UNBIND_REQ)); break;
    case 4: {
        // an IP packet, addressed as a point-to-point or multipoint stream's is
        uint32_t alen = pn && (p[0] & 0x80) ? 4 : 0;
        dl_unitdata_req_t r = {DL_UNITDATA_REQ, alen, sizeof r, {0, 0}};
        Bytes b(reinterpret_cast<uint8_t *>(&r), reinterpret_cast<uint8_t *>(&r) + sizeof r);
        b.resize(sizeof r + alen, 0x0a);
        mblk_t *d = allocb(pn, BPRI_MED);
        if (d) {
            std::memcpy(d->b_wptr, p, pn);
            d->b_wptr += pn;
        }
        put(s, M_PROTO, b, d);
        break;
    }
    case 5: put(s, M_PCPROTO, word(DL_INFO_REQ)); break;
    case 6: put(s, M_PROTO, two(DL_PROMISCON_REQ, DL_PROMISC_PHYS)); break;
    case 7: {
        dl_set_phys_addr_req_t r = {DL_SET_PHYS_ADDR_REQ, 16, sizeof r};
        put(s, M_PROTO, block(sizeof r + 16, Bytes(reinterpret_cast<uint8_t *>(&r),
                                                   reinterpret_cast<uint8_t *>(&r) + sizeof r), p, pn));
        break;
    }
    default: put(s, M_PROTO, Bytes(p, p + pn)); break;
    }
}

void start_lifetime()
{
    sh::engine_clock_manual(1000000000LL);
    if (sh::engine_init("") != 0)
        fail("engine start");
    for (const char *f : {"/ifppp.so", "/ifmpoint.so", "/lcp.so"})
        if (sh_load_module((std::string(PPPCTL_KMOD_DIR) + f).c_str()) != 0)
            fail("module load");
    // tunables a command may have changed in an earlier lifetime
    for (const char *n : {"ifppp_nptp", "ifppp_nmtp"})
        if (auto *v = static_cast<int32_t *>(dlsym(RTLD_DEFAULT, n)))
            *v = 1024;
}

}  // namespace

// One lifetime ahead of the inputs, so that the module files are mapped
// (and their coverage known) before the first one.
void pppctl_fuzz_init()
{
    start_lifetime();
    sh::engine_shutdown();
}

int pppctl_fuzz_one(const uint8_t *data, size_t size)
{
    start_lifetime();
    g_muxids.clear();
    size_t at = 0;
    fuzzitems::Item it;
    while (settled() && fuzzitems::next(data, size, at, 10, it)) {
        const uint8_t *p = it.p;
        size_t n = it.len;
        Slot &s = g_slot[n ? p[0] % kSlots : 0];
        const uint8_t *a = n ? p + 1 : p;   // after the slot byte
        size_t an = n ? n - 1 : 0;
        switch (it.kind) {
        case 0:   // open: slot, device
            open_slot(s, kDevs[an ? a[0] % count_of(kDevs) : 0]);
            break;
        case 1:   // close
            close_slot(s);
            break;
        case 2:   // a DLPI primitive on an upper stream (or wherever it lands)
            if (s.h)
                dlpi(s, a, an);
            break;
        case 3: {   // a control command: slot, command, type, unit, the rest of its block
            if (!s.h || an < 3)
                break;
            const Cmd &c = kCtlCmds[a[0] % count_of(kCtlCmds)];
            Bytes head(12, 0);
            put32(head, 0, static_cast<uint32_t>(c.code));
            put32(head, 4, 1 + a[1] % 2u);
            put32(head, 8, a[2] % 4u);
            ioctl(s, I_STR, c.code, block(c.size, head, a + 3, an - 3));
            break;
        }
        case 4: {   // I_LINK: upper slot, lower slot
            Slot &low = g_slot[an ? a[0] % kSlots : 0];
            if (!s.h || !low.h || &low == &s)
                break;
            ioctl(s, I_LINK, 0, {}, nullptr, low.h);
            if (s.answered && s.err == 0 && g_muxids.size() < 16)
                g_muxids.push_back(s.rval);
            break;
        }
        case 5: {   // I_UNLINK: upper slot, one of the mux ids made (or all)
            if (!s.h)
                break;
            size_t k = an ? a[0] % (g_muxids.size() + 1) : g_muxids.size();
            ioctl(s, I_UNLINK, 0, {}, nullptr, nullptr, k < g_muxids.size() ? g_muxids[k] : MUXID_ALL);
            break;
        }
        case 6: {   // an lcp command: slot, command, its block
            if (!s.h || an < 1)
                break;
            const Cmd &c = kLcpCmds[a[0] % count_of(kLcpCmds)];
            ioctl(s, I_STR, c.code, block(c.size, {}, a + 1, an - 1));
            break;
        }
        case 7:   // a frame from the far end: slot, protocol, the packet
            if (s.h && an >= 1) {
                uint16_t proto = kProtos[a[0] % count_of(kProtos)];
                Bytes f = {0xFF, 0x03, static_cast<uint8_t>(proto >> 8), static_cast<uint8_t>(proto)};
                f.insert(f.end(), a + 1, a + an);
                put(s, M_DATA, f);
            }
            break;
        case 8:   // the far end answers what it read
            if (s.h)
                peer_ack(s);
            break;
        default:   // time passes: tenths of a second
            tick(an ? a[0] : 1);
            break;
        }
        drain_all();
    }
    // an endless negotiation ends with the bundle streams that carry it
    if (!settled())
        for (Slot &s : g_slot)
            if (s.kind == K_UPPER)
                close_slot(s);
    for (Slot &s : g_slot)
        close_slot(s);
    tick(100);   // the timers of what was closed come due
    sh::engine_shutdown();
    if (sh::engine_mblks_alive() != 0)
        fail("message blocks left after the engine's end");
    return 0;
}
