// Stac LZS datagrams of a bundle.  Every call into the LZS kit holds
// ppp_stac_lock; the callers hold the bundle's CCP lock around the state.
#include "ccpcomp.h"

#include "lzs.h"
#include "ppp_async.h"

#include <sys/cmn_err.h>
#include <sys/cmn_err_rate.h>
#include <sys/ddi.h>
#include <sys/kmem.h>
#include <sys/ppp_lcp.h>
#include <sys/strsun.h>

#include <cstring>

namespace {

kmutex_t ppp_stac_lock;
bool     stac_lock_made;

constexpr uint32_t kDefaultUnit = 1500;
// Below any retransmission time of TCP (200 ms at least), above the gaps
// of a flow that keeps the line busy.
constexpr clock_t kFreshAfterUs = 100000;

uint32_t unit_of(const ccp_state *s) { return s->local_unit ? s->local_unit : kDefaultUnit; }

uint8_t lcb(uint8_t seed, const uint8_t *p, size_t n)
{
    for (size_t i = 0; i < n; i++)
        seed ^= p[i];
    return seed;
}

uint16_t crc(uint16_t fcs, const uint8_t *p, size_t n) { return ppp_fcs16(fcs, p, n); }

uint8_t next8(uint16_t v) { return static_cast<uint8_t>((v + 1) & 0xFF); }

// Lines a peer's packets (or a user's traffic) can bring once a packet,
// logged at a bounded rate.
bool admit_not_right()
{
    static log_rate not_right;
    return cmn_err_admit(&not_right, "ccp", "packets that cannot be right");
}

bool admit_not_compressed()
{
    static log_rate not_compressed;
    return cmn_err_admit(&not_compressed, "ccp", "packets not compressed");
}

uint32_t sum16(uint32_t sum, const uint8_t *p, size_t n)
{
    for (size_t i = 0; i + 1 < n; i += 2)
        sum += static_cast<uint32_t>(p[i]) << 8 | p[i + 1];
    if (n & 1)
        sum += static_cast<uint32_t>(p[n - 1]) << 8;
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return sum;
}

// Without a check field a history out of step still decodes, to other
// bytes: an IPv4 packet must at least come out with its own length, a
// header checksum that holds and, when it is whole, a TCP, UDP or ICMP
// checksum that holds.
bool ip_well_formed(const uint8_t *p, size_t n)
{
    if (n < 20 || (p[0] >> 4) != 4)
        return false;
    size_t hl = static_cast<size_t>(p[0] & 15) * 4;
    if (hl < 20 || hl > n || (static_cast<size_t>(p[2]) << 8 | p[3]) != n || sum16(0, p, hl) != 0xFFFF)
        return false;
    if ((p[6] & 0x3F) != 0 || p[7] != 0)
        return true;   // a fragment: its transport header may be elsewhere
    const uint8_t *t = p + hl;
    size_t tn = n - hl;
    uint32_t pseudo = sum16(0, p + 12, 8) + p[9] + static_cast<uint32_t>(tn);
    switch (p[9]) {
    case 1: return sum16(0, t, tn) == 0xFFFF;
    case 6: return tn >= 20 && sum16(pseudo, t, tn) == 0xFFFF;
    case 17: return tn >= 8 && ((t[6] == 0 && t[7] == 0) || sum16(pseudo, t, tn) == 0xFFFF);
    default: return true;
    }
}

void *work(ccp_state *s, int n)
{
    ccp_history *h = s->hist;
    for (int i = 1; h && i < (n ? n : 1); i++)
        h = h->next;
    return h ? h->work : nullptr;
}

// A one-block copy of mp when it is not one block already.
mblk_t *one_block(mblk_t *mp, bool *copied)
{
    *copied = false;
    if (!mp->b_cont)
        return mp;
    mblk_t *p = msgpullup(mp, -1);
    *copied = p != nullptr;
    return p;
}

// Compresses src into [*dst, *dst + *room); true when all of it went in.
bool compress(ccp_state *s, const uint8_t *src, size_t n, uint8_t **dst, uint32_t *room, uint32_t flags)
{
    auto *sp = const_cast<uint8_t *>(src);
    auto sn = static_cast<uint32_t>(n);
    mutex_enter(&ppp_stac_lock);
    uint32_t r = LZS_Compress(&sp, dst, &sn, room, work(s, 1), flags, s->perf);
    mutex_exit(&ppp_stac_lock);
    return (r & LZS_SOURCE_EXHAUSTED) && sn == 0;
}

// Decompresses src[0..n) into out (room for cap bytes); the bytes written,
// or -1 without the end marker.  fresh: from an empty history, quietly;
// quiet: a failure is no news.
long decompress(ccp_state *s, const uint8_t *src, size_t n, uint8_t *out, uint32_t cap, bool fresh = false,
                bool quiet = false)
{
    auto *sp = const_cast<uint8_t *>(src);
    auto sn = static_cast<uint32_t>(n);
    uint8_t *dp = out;
    uint32_t dn = cap;
    mutex_enter(&ppp_stac_lock);
    uint32_t r = LZS_Decompress(&sp, &dp, &sn, &dn, work(s, 1), fresh ? LZS_RESET : 0);
    mutex_exit(&ppp_stac_lock);
    if (!(r & LZS_END_MARKER) && (fresh || quiet))
        return -1;
    if (!(r & LZS_END_MARKER)) {
        static log_rate no_marker;
        if (cmn_err_admit(&no_marker, "ccp", "decompressions without an end marker")) {
            cmn_err(CE_CONT, "stac decompression failed (marker not found) rvalue=%x\n", r);
            cmn_err(CE_CONT, "uncomp failed: srccnt %d destcnt %d srcp %x dstp %x\n", static_cast<int>(sn),
                    static_cast<int>(dn), static_cast<unsigned>(reinterpret_cast<uintptr_t>(sp)),
                    static_cast<unsigned>(reinterpret_cast<uintptr_t>(dp)));
        }
        return -1;
    }
    return dp - out;
}

// ---- the 5-byte option's datagram: [check] LZS(protocol, data) ----

bool comp_stac(ccp_state *s, const uint8_t *data, size_t len, uint16_t proto, int one_byte, mblk_t *out,
               uint32_t limit)
{
    uint8_t pb[2];
    size_t pn = 0;
    if (one_byte && proto <= 0xFF && (proto & 1)) {
        pb[pn++] = static_cast<uint8_t>(proto);
    } else {
        pb[pn++] = static_cast<uint8_t>(proto >> 8);
        pb[pn++] = static_cast<uint8_t>(proto);
    }
    size_t hl;
    switch (s->tx_check) {
    case CCP_CHECK_NONE: hl = 0; break;
    case CCP_CHECK_LCB:
    case CCP_CHECK_SEQ: hl = 1; break;
    case CCP_CHECK_CRC: hl = 2; break;
    default: return false;
    }
    // A datagram after a pause is most likely sent again after a loss
    // that the peer's history may lack, and soon after a Reset-Request the
    // line loses more: from a fresh history a datagram refers to nothing
    // before it, and the peer can take it in whatever it missed.
    clock_t now = ddi_get_lbolt();
    if (now - s->tx_last >= drv_usectohz(kFreshAfterUs) || now - s->tx_alone_until < 0)
        ppp_ccpresetsndhistory(s, 1);
    s->tx_last = now;
    uint8_t *d = out->b_wptr + hl;
    uint32_t room = limit - static_cast<uint32_t>(hl);
    uint32_t f = s->flags | (s->tx_cc ? 7u : 3u);
    if (!compress(s, pb, pn, &d, &room, s->flags | 6u) || !compress(s, data, len, &d, &room, f)) {
        if (admit_not_compressed())
            cmn_err(CE_CONT, "compress fails\n");
        return false;
    }
    uint8_t *h = out->b_wptr;
    switch (s->tx_check) {
    case CCP_CHECK_LCB: h[0] = lcb(lcb(0xFF, pb, pn), data, len); break;
    case CCP_CHECK_CRC: {
        uint16_t c = crc(crc(PPP_INITFCS, pb, pn), data, len) ^ 0xFFFF;
        h[0] = static_cast<uint8_t>(c >> 8);
        h[1] = static_cast<uint8_t>(c);
        break;
    }
    case CCP_CHECK_SEQ:
        // the number advances only with a datagram that goes out
        h[0] = static_cast<uint8_t>(s->tx_seq);
        s->tx_seq = next8(s->tx_seq);
        break;
    default: break;
    }
    out->b_wptr = d;
    return true;
}

// ---- the 6-byte option's datagram: protocol, length, [count] LZS(data) check ----

bool comp_stac_ext(ccp_state *s, const uint8_t *data, size_t len, uint16_t proto, mblk_t *out, uint32_t limit)
{
    if (s->tx_check != CCP_CHECK_LCB && s->tx_check != CCP_CHECK_CRC)
        return false;
    size_t hl = s->tx_extra == 3 ? 5 : 4;
    uint8_t *d = out->b_wptr + hl;
    uint32_t room = limit - static_cast<uint32_t>(hl) - 2;
    if (!compress(s, data, len, &d, &room, s->flags | 7u)) {
        if (admit_not_compressed())
            cmn_err(CE_CONT, "compress fails\n");
        s->tx_cc = next8(s->tx_cc);   // the peer learns that our history started afresh
        return false;
    }
    uint8_t *h = out->b_wptr;
    ppp_put16(h, proto);
    ppp_put16(h + 2, static_cast<uint32_t>(len));
    if (hl == 5)
        h[4] = static_cast<uint8_t>(s->tx_cc);
    if (s->tx_check == CCP_CHECK_LCB) {
        d[0] = lcb(0xFF, data, len);
        d[1] = 0;
    } else {
        uint16_t c = crc(PPP_INITFCS, data, len) ^ 0xFFFF;
        d[0] = static_cast<uint8_t>(c >> 8);
        d[1] = static_cast<uint8_t>(c);
    }
    out->b_wptr = d + 2;
    return true;
}

// The decompressed bytes u[0..un) against the datagram's check field b;
// the protocol's length in front, or 0 when they cannot be right.
size_t stac_checked(ccp_state *s, const uint8_t *b, const uint8_t *u, size_t un, bool *crc_failed)
{
    *crc_failed = false;
    switch (s->rx_check) {
    case CCP_CHECK_LCB:
        if (lcb(0xFF, u, un) != b[0])
            return 0;
        break;
    case CCP_CHECK_CRC: {
        uint16_t want = static_cast<uint16_t>(b[0] << 8 | b[1]);
        uint16_t got = crc(PPP_INITFCS, u, un) ^ 0xFFFF;
        if (want != got) {
            *crc_failed = true;
            return 0;
        }
        break;
    }
    default: break;
    }
    size_t pl = (u[0] == 0x00 || u[0] == 0x80) ? 2 : 1;
    if (un < pl)
        return 0;
    // Without a check field a history out of step still decodes, to other
    // bytes: an IPv4 packet must at least come out plausible.
    uint16_t proto = pl == 2 ? static_cast<uint16_t>(u[0] << 8 | u[1]) : u[0];
    if (s->rx_check == CCP_CHECK_NONE && proto == 0x21 && !ip_well_formed(u + pl, un - pl))
        return 0;
    return pl;
}

mblk_t *uncomp_stac(mblk_t *p, ccp_state *s, uint16_t *proto)
{
    const uint8_t *b = p->b_rptr;
    size_t n = MBLKL(p);
    size_t hl;
    switch (s->rx_check) {
    case CCP_CHECK_NONE: hl = 0; break;
    case CCP_CHECK_LCB:
    case CCP_CHECK_SEQ: hl = 1; break;
    case CCP_CHECK_CRC: hl = 2; break;
    default: return nullptr;
    }
    if (n < hl)
        return nullptr;
    // Out of step, a datagram is taken in when it decodes from an empty
    // history (it refers to nothing our history lacks) or, with the CRC,
    // when the check holds.
    bool fresh = false, waiting = s->reset != CCP_RESET_NONE, follows = true;
    if (waiting) {
        if (s->rx_check == CCP_CHECK_SEQ) {
            follows = b[0] == s->rx_seq;
            s->rx_seq = next8(b[0]);
            s->reset = CCP_RESET_WAITING;
        }
        fresh = true;
    } else if (s->rx_check == CCP_CHECK_SEQ && b[0] != s->rx_seq) {
        // a gap in the numbers is a lost datagram whatever the bytes decode to
        static log_rate gap;
        if (cmn_err_admit(&gap, "ccp", "gaps in the sequence numbers"))
            cmn_err(CE_CONT, "uncompress failed expected seq  %x, got %x\n", s->rx_seq, b[0]);
        s->reset = CCP_RESET_NEEDED;
        s->rx_seq = next8(b[0]);
        fresh = true;
    }
    uint32_t cap = unit_of(s) + 15;
    mblk_t *out = allocb(cap, BPRI_MED);
    if (!out) {
        if (s->rx_check != CCP_CHECK_LCB)
            s->reset = CCP_RESET_NEEDED;
        return nullptr;
    }
    size_t pl = 0;
    long dn = -1;
    bool crc_failed = false;
    if (waiting && (s->rx_check == CCP_CHECK_CRC || (s->rx_chain && follows))) {
        // Once the peer has started afresh, what follows its first datagram
        // decodes against what that one left, Reset-Ack or not: the CRC
        // tells, or, without it, a history that holds exactly the peer's
        // latest bytes decodes right or refers past them.
        dn = decompress(s, b + hl, n - hl, out->b_wptr, cap, false, true);
        pl = dn > 0 ? stac_checked(s, b, out->b_wptr, static_cast<size_t>(dn), &crc_failed) : 0;
        fresh = pl == 0;
    } else if (!fresh) {
        dn = decompress(s, b + hl, n - hl, out->b_wptr, cap);
        pl = dn > 0 ? stac_checked(s, b, out->b_wptr, static_cast<size_t>(dn), &crc_failed) : 0;
        static log_rate bad_check;
        if (crc_failed && cmn_err_admit(&bad_check, "ccp", "failed checks")) {
            uint16_t got = crc(PPP_INITFCS, out->b_wptr, static_cast<size_t>(dn)) ^ 0xFFFF;
            cmn_err(CE_CONT, "uncompress failed expected crc  %x, got %x\n", b[0] << 8 | b[1], got);
        }
        if (pl == 0 && s->rx_check == CCP_CHECK_LCB) {
            freemsg(out);   // the LCB check restarts CCP instead
            return nullptr;
        }
        if (pl == 0) {
            if (dn > 0 && s->rx_check == CCP_CHECK_NONE && admit_not_right())
                cmn_err(CE_CONT, "uncompress failed: packet cannot be right\n");
            // lost to our history as a gap in the numbers or a wrong
            // check is: the reset exchange brings the two back in step
            s->reset = CCP_RESET_NEEDED;
            fresh = true;
        } else if (s->rx_check == CCP_CHECK_SEQ) {
            s->rx_seq = next8(s->rx_seq);
        }
    }
    if (fresh) {
        dn = decompress(s, b + hl, n - hl, out->b_wptr, cap, true);
        pl = dn > 0 ? stac_checked(s, b, out->b_wptr, static_cast<size_t>(dn), &crc_failed) : 0;
        s->rx_chain = pl != 0;
        if (pl == 0) {
            freemsg(out);
            return nullptr;
        }
    }
    const uint8_t *u = out->b_wptr;
    *proto = pl == 2 ? static_cast<uint16_t>(u[0] << 8 | u[1]) : u[0];
    out->b_wptr += dn;
    out->b_rptr += pl;
    return out;
}

mblk_t *uncomp_stac_ext(mblk_t *p, ccp_state *s, uint16_t *proto)
{
    if (s->reset == CCP_RESET_NEEDED)
        return nullptr;
    const uint8_t *b = p->b_rptr;
    size_t n = MBLKL(p);
    size_t hl = s->rx_extra == 3 ? 5 : 4;
    mblk_t *out = nullptr;
    if (n >= hl + 2 && (s->rx_check == CCP_CHECK_LCB || s->rx_check == CCP_CHECK_CRC)) {
        if (hl == 5) {
            auto ahead = static_cast<int8_t>(b[4] - s->rx_cc);
            if (ahead < 0) {   // from before our last reset
                s->reset = CCP_RESET_NEEDED;
                return nullptr;
            }
            if (ahead > 0) {   // the peer's history started afresh
                ppp_ccpresetrcvhistory(s, 1);
                s->rx_cc = b[4];
            }
        }
        size_t ulen = ppp_be16(b + 2);
        uint32_t cap = unit_of(s) + 15;
        if (ulen <= unit_of(s))
            out = allocb(cap, BPRI_MED);
        if (out) {
            long dn = decompress(s, b + hl, n - hl - 2, out->b_wptr, cap);
            const uint8_t *u = out->b_wptr;
            bool ok = dn >= 0 && static_cast<size_t>(dn) == ulen;
            if (ok && s->rx_check == CCP_CHECK_LCB)
                ok = lcb(0xFF, u, ulen) == b[n - 2];
            else if (ok)
                ok = (crc(PPP_INITFCS, u, ulen) ^ 0xFFFF) == ppp_be16(b + n - 2);
            if (ok) {
                out->b_wptr += ulen;
                *proto = ppp_be16(b);
                s->rx_asked = 0;
                return out;
            }
            freemsg(out);
        }
    }
    ppp_ccpresetrcvhistory(s, 1);
    s->rx_cc = next8(s->rx_cc);
    s->reset = CCP_RESET_NEEDED;
    return nullptr;
}

}  // namespace

int ppp_ccpcreatehistory(ccp_state *s)
{
    if (!stac_lock_made) {
        mutex_init(&ppp_stac_lock, "STAC lock", MUTEX_DRIVER, nullptr);
        stac_lock_made = true;
    }
    s->nhist = 1;
    s->hist_count = s->rx_hist_count = 1;
    auto *h = static_cast<ccp_history *>(kmem_zalloc(sizeof(ccp_history), KM_SLEEP));
    h->work = static_cast<uint8_t *>(kmem_zalloc(LZS_HISTORY_SIZE, KM_SLEEP));
    s->hist = h;
    ppp_ccpinit(s, 1);
    return 1;
}

void ppp_ccpfreehistory(ccp_state *s)
{
    while (ccp_history *h = s->hist) {
        s->hist = h->next;
        kmem_free(h->work, LZS_HISTORY_SIZE);
        kmem_free(h, sizeof *h);
    }
}

void ppp_ccpinit(ccp_state *s, int n)
{
    if (void *w = work(s, n)) {
        mutex_enter(&ppp_stac_lock);
        LZS_InitHistory(w);
        mutex_exit(&ppp_stac_lock);
    }
}

void ppp_ccpresetsndhistory(ccp_state *s, int n)
{
    void *w = work(s, n);
    if (!w || (s->tx_type != CCP_STAC && s->tx_type != CCP_STAC_EXT))
        return;
    uint8_t scratch[16];
    uint8_t *src = scratch, *dst = scratch;
    uint32_t sn = 0, dn = sizeof scratch;
    mutex_enter(&ppp_stac_lock);
    LZS_Compress(&src, &dst, &sn, &dn, w, LZS_FLUSH, 0);
    mutex_exit(&ppp_stac_lock);
}

void ppp_ccpresetrcvhistory(ccp_state *s, int n)
{
    void *w = work(s, n);
    if (!w || (s->rx_type != CCP_STAC && s->rx_type != CCP_STAC_EXT))
        return;
    uint8_t scratch[1];
    uint8_t *src = scratch, *dst = scratch;
    uint32_t sn = 0, dn = sizeof scratch;
    mutex_enter(&ppp_stac_lock);
    LZS_Decompress(&src, &dst, &sn, &dn, w, LZS_RESET);
    mutex_exit(&ppp_stac_lock);
}

mblk_t *ppp_ccpcomp(mblk_t *mp, ccp_state *s, uint16_t proto, int one_byte_proto)
{
    bool copied;
    mblk_t *src = one_block(mp, &copied);
    if (!src) {
        if (admit_not_compressed())
            cmn_err(CE_CONT, "pullup fails\n");
        return nullptr;
    }
    size_t len = MBLKL(src);
    size_t extra = len * 13 / 100;
    mblk_t *out = allocb(len + extra + 21, BPRI_MED);
    if (!out) {
        if (admit_not_compressed())
            cmn_err(CE_CONT, "allocb fails\n");
        if (copied)
            freemsg(src);
        return nullptr;
    }
    auto limit = static_cast<uint32_t>(len + extra + 17);
    mutex_enter(&s->lock);
    bool ok = s->tx_type == CCP_STAC       ? comp_stac(s, src->b_rptr, len, proto, one_byte_proto, out, limit)
              : s->tx_type == CCP_STAC_EXT ? comp_stac_ext(s, src->b_rptr, len, proto, out, limit)
                                           : false;
    if (ok)
        s->tx_packets++;
    else
        s->tx_failed++;
    mutex_exit(&s->lock);
    if (copied)
        freemsg(src);
    if (!ok) {
        freemsg(out);
        return nullptr;
    }
    return out;
}

bool ppp_ccpcontentfailed(ccp_state *s)
{
    mutex_enter(&s->lock);
    bool ask = s->rx_type == CCP_STAC && s->rx_check == CCP_CHECK_NONE && s->reset == CCP_RESET_NONE;
    if (ask) {
        if (admit_not_right())
            cmn_err(CE_CONT, "uncompress failed: packet cannot be right\n");
        s->reset = CCP_RESET_NEEDED;
    }
    mutex_exit(&s->lock);
    return ask;
}

bool ppp_ccpwantsreset(ccp_state *s)
{
    mutex_enter(&s->lock);
    bool r = s->reset == CCP_RESET_NEEDED;
    mutex_exit(&s->lock);
    return r;
}

mblk_t *ppp_ccpuncomp(mblk_t *mp, ccp_state *s, uint16_t *proto)
{
    mblk_t *p = msgpullup(mp, -1);
    freemsg(mp);
    if (!p)
        return nullptr;
    mutex_enter(&s->lock);
    mblk_t *out = s->rx_type == CCP_STAC       ? uncomp_stac(p, s, proto)
                  : s->rx_type == CCP_STAC_EXT ? uncomp_stac_ext(p, s, proto)
                                               : nullptr;
    if (out)
        s->rx_packets++;
    else
        s->rx_errors++;
    mutex_exit(&s->lock);
    freemsg(p);
    return out;
}
