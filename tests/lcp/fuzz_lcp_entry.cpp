// The lcp module under fuzzed input, in the engine: one link on the pair
// driver, brought to the state where the packets of one protocol are
// taken (LCP, PAP, CHAP, link-quality reports) or, for the deframer, an
// asynchronous link fed raw octets. Input: packets as [u8 length][bytes],
// each sent after the protocol field; for the deframer, chunks of octets.
// Every input ends with all streams closed and no message block left.
#include "fuzz_lcp.h"

#include "engine.h"

#include <sys/ppp_lcp.h>

#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int lcp_linked_init(void);

namespace {

using Bytes = std::vector<uint8_t>;

struct Ctx {
    int done = 0;
};
const sh::HeadOps kOps = {
    [](void *) {}, [](void *) {},
    [](void *c, uint32_t, int, int, const void *, size_t) { static_cast<Ctx *>(c)->done++; },
    [](void *) {},
};
const sh::Cred kRoot = {0, 0, 1, 0, 0};

void drain(sh::Head *h)
{
    while (mblk_t *mp = sh::head_getq(h))
        freemsg(mp);
}

void ioctl(sh::Head *h, Ctx &c, int code, const Bytes &b)
{
    sh::IocReq q{};
    q.cmd = I_STR;
    q.ic_cmd = code;
    q.data = b.data();
    q.len = b.size();
    q.cred = kRoot;
    sh::head_ioctl(h, q);
    sh::engine_run();
}

void push(sh::Head *h, Ctx &c)
{
    sh::IocReq q{};
    q.cmd = I_PUSH;
    q.name = "lcp";
    q.cred = kRoot;
    sh::head_ioctl(h, q);
    sh::engine_run();
}

Bytes passwd(uint32_t proto, const char *s1, const char *s2)
{
    Bytes b(sizeof(isdn_passwd_t), 0);
    ppp_put32(b.data(), proto);
    b[4] = static_cast<uint8_t>(std::strlen(s1));
    std::memcpy(b.data() + 5, s1, b[4]);
    b[260] = static_cast<uint8_t>(std::strlen(s2));
    std::memcpy(b.data() + 261, s2, b[260]);
    return b;
}

Bytes frame(uint16_t proto, const uint8_t *p, size_t n)
{
    Bytes f = {0xFF, 0x03, static_cast<uint8_t>(proto >> 8), static_cast<uint8_t>(proto)};
    f.insert(f.end(), p, p + n);
    return f;
}

void put(sh::Head *h, const Bytes &b)
{
    mblk_t *mp = allocb(b.size(), BPRI_MED);
    if (!b.empty())
        std::memcpy(mp->b_wptr, b.data(), b.size());
    mp->b_wptr += b.size();
    sh::head_put(h, mp);
}

void advance(int ms)
{
    for (int t = 0; t < ms; t += 500) {
        sh::engine_clock_advance(500000000LL);
        sh::engine_run();
    }
}

// Our Configure-Request as the peer reads it, acknowledged as it is.
void ack_requests(sh::Head *peer)
{
    while (mblk_t *mp = sh::head_getq(peer)) {
        size_t n = MBLKL(mp);
        if (!mp->b_cont && n >= 8 && mp->b_rptr[2] == 0xC0 && mp->b_rptr[3] == 0x21 && mp->b_rptr[4] == 1) {
            Bytes f(mp->b_rptr, mp->b_rptr + n);
            f[4] = 2;
            put(peer, f);
        }
        freemsg(mp);
    }
}

}  // namespace

int lcp_fuzz_one(int kind, const uint8_t *data, size_t size)
{
    static bool started;
    if (!started) {
        sh::engine_clock_manual(1000000000LL);
        if (sh::engine_init("") != 0 || lcp_linked_init() != 0)
            std::abort();
        started = true;
    }
    Ctx ca, cp;
    sh::Head *a = nullptr, *p = nullptr;
    if (sh::head_open("/dev/pair/0", 0, kRoot, &kOps, &ca, &a) != 0 ||
        sh::head_open("/dev/pair/1", 0, kRoot, &kOps, &cp, &p) != 0)
        std::abort();
    push(a, ca);
    Bytes conf(sizeof(ppp_conf_t), 0);
    ppp_put32(conf.data() + 8, kind == LCP_FUZZ_DEFRAMER ? 1 : 0);
    for (size_t off : {12, 20, 24, 32, 40})
        ppp_put32(conf.data() + off, 1);
    ppp_put32(conf.data() + 36, 0x00020004);   // ask for link-quality reports
    ppp_put32(conf.data() + 44, 1500);
    ppp_put32(conf.data() + 48, 1500);
    conf[96] = 0xFF;
    ioctl(a, ca, PPP_SET_CONF, conf);
    uint16_t bit = kind == LCP_FUZZ_CHAP ? PPP_AUTH_CHAP : PPP_AUTH_PAP;
    Bytes auth(6, 0);
    ppp_put16(auth.data() + 2, bit);
    ppp_put16(auth.data() + 4, kind == LCP_FUZZ_PAP || kind == LCP_FUZZ_CHAP ? bit : 0);
    ioctl(a, ca, PPP_SET_AUTH, auth);
    uint32_t proto = kind == LCP_FUZZ_CHAP ? PPP_PROTO_CHAP : PPP_PROTO_PAP;
    ioctl(a, ca, SET_LOCAL_PASSWD,
          kind == LCP_FUZZ_CHAP ? passwd(proto, "secret", "us") : passwd(proto, "us", "secret"));
    ioctl(a, ca, SET_PEER_PASSWD,
          kind == LCP_FUZZ_CHAP ? passwd(proto, "secret", "them") : passwd(proto, "them", "secret"));
    Bytes ev(12, 0);
    ppp_put32(ev.data() + 4, PPP_PROTO_LCP);
    ioctl(a, ca, PPP_EVENT_OPEN, ev);
    ppp_put32(ev.data() + 4, DEVICE);
    ioctl(a, ca, PPP_EVENT_UP, ev);
    if (kind != LCP_FUZZ_DEFRAMER) {
        // The peer's side of the negotiation, so that the fuzzed packets
        // meet the machines in their working states.
        ack_requests(p);
        Bytes req = {1, 1, 0, 0, 5, 6, 0x11, 0x22, 0x33, 0x44, 4, 8, 0xC0, 0x25, 0, 0, 0x03, 0xE8};
        if (kind == LCP_FUZZ_PAP)
            req.insert(req.end(), {3, 4, 0xC0, 0x23});
        if (kind == LCP_FUZZ_CHAP)
            req.insert(req.end(), {3, 5, 0xC2, 0x23, 5});
        ppp_put16(req.data() + 2, static_cast<uint32_t>(req.size()));
        put(p, frame(PPP_PROTO_LCP, req.data(), req.size()));
        sh::engine_run();
        ack_requests(p);
        sh::engine_run();
    }
    static const uint16_t protos[] = {PPP_PROTO_LCP, PPP_PROTO_PAP, PPP_PROTO_CHAP, PPP_PROTO_LQR, 0};
    for (size_t i = 0; i < size;) {
        size_t n = data[i++];
        if (n > size - i)
            n = size - i;
        put(p, kind == LCP_FUZZ_DEFRAMER ? Bytes(data + i, data + i + n) : frame(protos[kind], data + i, n));
        i += n;
        sh::engine_run();
        drain(p);
        drain(a);
    }
    advance(4000);   // restart and authentication timers
    drain(p);
    drain(a);
    sh::head_close(a);
    sh::head_close(p);
    sh::engine_run();
    if (sh::engine_mblks_alive() != 0)
        std::abort();   // a message block leaked
    return 0;
}
