// libFuzzer entry: the receive side of Stac LZS datagrams under a script.
// The first byte picks the option form, check mode and local unit; then
// each step is one control byte and its operands:
//   0: a datagram of the next two bytes' length (big-endian), taken from the input
//   1: a packet of that length compressed by our own sender, which must come
//      back unchanged while the two sides are in step
//   2: the reset exchange: the sender's history and the receiver's start afresh
//   3: the sender starts its history afresh on its own (6-byte form: count + 1)
// Nothing may be read or written outside a buffer, and nothing stays allocated.
#include "ccpcomp.h"
#include "stac_open.h"

#include <sys/ppp_lcp.h>
#include <sys/strsun.h>

#include "engine.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

struct Mode {
    uint16_t type;
    uint8_t  check, extra;
};
constexpr Mode kModes[] = {{CCP_STAC, 0, 0},     {CCP_STAC, 1, 0},     {CCP_STAC, 2, 0}, {CCP_STAC, 3, 0},
                           {CCP_STAC, 4, 0},     {CCP_STAC_EXT, 1, 3}, {CCP_STAC_EXT, 2, 3},
                           {CCP_STAC_EXT, 2, 0}};

ccp_state tx, rx;

void open(const Mode &m, uint32_t unit)
{
    for (ccp_state *s : {&tx, &rx})
        stac_open(s, m.type, m.check, m.extra, unit);
}

// The datagram goes in; what comes out is within the receiver's unit.
mblk_t *receive(const uint8_t *p, size_t n, uint16_t *proto)
{
    mblk_t *mp = allocb(n + 1, BPRI_MED);
    if (!mp)
        return nullptr;
    if (n)
        std::memcpy(mp->b_wptr, p, n);
    mp->b_wptr += n;
    mblk_t *out = ppp_ccpuncomp(mp, &rx, proto);
    if (out && msgdsize(out) > rx.local_unit + 15)
        std::abort();
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool started;
    if (!started) {
        sh::engine_clock_manual(1000000000LL);
        if (sh::engine_init("") != 0)
            std::abort();
        for (ccp_state *s : {&tx, &rx}) {
            mutex_init(&s->lock, "CCP compression lock", MUTEX_DRIVER, nullptr);
            ppp_ccpcreatehistory(s);
        }
        started = true;
    }
    if (size < 1)
        return 0;
    const Mode &m = kModes[data[0] % (sizeof kModes / sizeof kModes[0])];
    open(m, (data[0] & 0x80) ? 64 : 1500);
    bool in_step = true;
    size_t i = 1;
    while (i < size) {
        uint8_t op = data[i++] & 3;
        size_t n = 0;
        if (op <= 1 && i + 2 <= size) {
            n = static_cast<size_t>(data[i] << 8 | data[i + 1]) % 2048;
            i += 2;
            if (n > size - i)
                n = size - i;
        }
        uint16_t proto = 0;
        switch (op) {
        case 0: {
            mblk_t *out = receive(data + i, n, &proto);
            freemsg(out);
            in_step = false;   // whatever it was, the histories may differ now
            break;
        }
        case 1: {
            if (n > rx.local_unit)
                n = rx.local_unit;
            mblk_t *pkt = allocb(n + 1, BPRI_MED);
            if (!pkt)
                break;
            std::memcpy(pkt->b_wptr, data + i, n);
            pkt->b_wptr += n;
            mblk_t *dg = ppp_ccpcomp(pkt, &tx, PPP_PROTO_IP, 1);
            if (dg) {
                mblk_t *back = ppp_ccpuncomp(dg, &rx, &proto);
                if (in_step && rx.reset == CCP_RESET_NONE) {
                    if (!back || proto != PPP_PROTO_IP || msgdsize(back) != n ||
                        (n && std::memcmp(back->b_rptr, data + i, n) != 0))
                        std::abort();
                }
                freemsg(back);
            }
            freemsg(pkt);
            break;
        }
        case 2:
            ppp_ccpresetsndhistory(&tx, 1);
            ppp_ccpresetrcvhistory(&rx, 1);
            rx.reset = CCP_RESET_NONE;
            rx.rx_seq = tx.tx_seq;
            rx.rx_cc = tx.tx_cc;
            in_step = true;
            break;
        default:
            ppp_ccpresetsndhistory(&tx, 1);
            tx.tx_cc = static_cast<uint16_t>((tx.tx_cc + 1) & 0xFF);
            if (m.type != CCP_STAC_EXT || m.extra != 3)   // only the count tells the receiver
                in_step = false;
            break;
        }
        i += n;
    }
    return 0;
}
