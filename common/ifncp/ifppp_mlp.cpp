// Multilink bundles (RFC 1990, long sequence numbers): the header on
// every frame sent, and the 256-slot ring that puts received fragments
// back in order, with its ageing.
#include "ifppp_impl.h"

#include <sys/strsun.h>

#include <cstring>

extern "C" int32_t mlp_max_retries, mlp_max_ticks;

namespace {

constexpr uint32_t kWaitFirst = 1;

uint32_t next_seq(uint32_t s) { return (s + 1) & MLP_SEQ_MASK; }

void clear_slot(mlp_slot &s)
{
    freemsg(s.mp);
    s = mlp_slot{};
}

uint32_t seq_of(const mlp_slot &s) { return s.flags_seq & 0x3FFFFFFF; }

bool holds(const mlp_slot &s, uint32_t seq) { return s.mp && seq_of(s) == seq; }

constexpr uint32_t kBehind = 0x800000;   // half the sequence space

// RFC 1990 4.1: M, the least of the latest sequence numbers each member
// link delivered, as its distance past the last delivered number; 0 while
// some link has delivered nothing beyond it.
uint32_t members_past(ifppp_bundle_t *b)
{
    if (!b->ifp)
        return 0;
    uint32_t m = 0;
    for (ifppp_entry_t *e = b->ifp->entries; e; e = e->next) {
        if (!e->lowerq)
            continue;
        if (e->mlp_gen != b->rx_gen)
            return 0;
        uint32_t d = (e->mlp_seq - b->last_dlvd) & MLP_SEQ_MASK;
        if (d == 0 || d >= kBehind) {
            e->mlp_seq = b->last_dlvd;   // so that an idle link never wraps ahead
            return 0;
        }
        if (m == 0 || d < m)
            m = d;
    }
    return m;
}

// The places from the expected one on that can never make a packet
// before M (each member link keeps its order, so nothing missing there
// comes any more): a missing fragment, one without B, or a packet with a
// gap or a new start before its end.  0 when the head may still make one.
uint32_t broken_head(const ifppp_bundle_t *b, uint32_t m)
{
    uint32_t first = next_seq(b->last_dlvd);
    const mlp_slot &c = b->slots[first % MLP_SLOTS];
    if (!holds(c, first) || !(c.flags_seq & MLP_B))
        return 1;
    uint32_t q = first;
    for (uint32_t k = 1;; k++) {   // k: q's distance past the last delivered number
        if (b->slots[q % MLP_SLOTS].flags_seq & MLP_E)
            return 0;
        q = next_seq(q);
        const mlp_slot &x = b->slots[q % MLP_SLOTS];
        if (holds(x, q) && (x.flags_seq & MLP_B))
            return k;
        if (k + 1 >= m)
            return 0;   // the rest may still come
        if (!holds(x, q))
            return k;
    }
}

void give_up_before_members(ifppp_bundle_t *b)
{
    uint32_t m = members_past(b);
    if (m > MLP_SLOTS) {   // far past the ring: what lies before it is gone
        uint32_t skip = m - MLP_SLOTS;
        for (mlp_slot &s : b->slots)
            if (s.mp && ((seq_of(s) - b->last_dlvd - 1) & MLP_SEQ_MASK) < skip)
                clear_slot(s);
        b->last_dlvd = (b->last_dlvd + skip) & MLP_SEQ_MASK;
        m = MLP_SLOTS;
    }
    while (m > 1) {
        uint32_t drop = broken_head(b, m);
        if (drop == 0)
            return;
        for (; drop > 0; drop--, m--) {
            b->last_dlvd = next_seq(b->last_dlvd);
            mlp_slot &s = b->slots[b->last_dlvd % MLP_SLOTS];
            if (holds(s, b->last_dlvd))
                clear_slot(s);
        }
    }
}

}  // namespace

mblk_t *mlp_attach_hdr(ifppp_bundle_t *b, mblk_t *data, uint16_t proto)
{
    mblk_t *h = allocb(10, BPRI_MED);
    if (!h) {
        freemsg(data);
        return nullptr;
    }
    mutex_enter(&b->send_lock);
    uint32_t seq = b->tx_seq;
    b->tx_seq = next_seq(seq);
    mutex_exit(&b->send_lock);
    uint8_t *p = h->b_wptr;
    p[0] = 0xFF, p[1] = 0x03, p[2] = 0x00, p[3] = 0x3D, p[4] = 0xC0;
    p[5] = static_cast<uint8_t>(seq >> 16), p[6] = static_cast<uint8_t>(seq >> 8), p[7] = static_cast<uint8_t>(seq);
    size_t n = 8;
    if (proto > 0xFF)
        p[n++] = static_cast<uint8_t>(proto >> 8);
    p[n++] = static_cast<uint8_t>(proto);
    h->b_wptr += n;
    h->b_cont = data;
    return h;
}

void mlp_reset(ifppp_bundle_t *b)
{
    b->rx_flags |= kWaitFirst;
    b->last_rcvd = b->last_dlvd = b->passes = 0;
    b->rx_gen++;   // what the links delivered before counts no more
    b->tx_seq = 0;
}

void mlp_free_fragments(ifppp_bundle_t *b)
{
    for (mlp_slot &s : b->slots)
        clear_slot(s);
}

// Under the fragment-queue lock.  frag: 00 3D, then {flags, 24-bit
// sequence number}, then the data; or none.
mblk_t *mlp_reassemble(ifppp_bundle_t *b, mblk_t *frag, ifppp_entry_t *from)
{
    if (frag) {
        mblk_t *p = msgpullup(frag, -1);
        freemsg(frag);
        if (!p)
            return nullptr;
        if (MBLKL(p) < 6) {
            freemsg(p);
            return nullptr;
        }
        DB_TYPE(p) = M_DATA;
        p->b_rptr += 2;
        const uint8_t *h = p->b_rptr;
        uint32_t seq = static_cast<uint32_t>(h[1]) << 16 | static_cast<uint32_t>(h[2]) << 8 | h[3];
        b->last_rcvd = seq;
        if (from) {
            from->mlp_seq = seq;
            from->mlp_gen = b->rx_gen;
        }
        mlp_slot &s = b->slots[seq % MLP_SLOTS];
        clear_slot(s);
        s.flags_seq = (h[0] & 0x80 ? MLP_B : 0) | (h[0] & 0x40 ? MLP_E : 0) | seq;
        s.age = 0;
        s.mp = p;
        if (b->rx_flags & kWaitFirst) {
            if (seq != 0) {
                b->last_dlvd = (seq - 1) & MLP_SEQ_MASK;
                return nullptr;
            }
            b->last_dlvd = MLP_SEQ_MASK;
            b->rx_flags &= ~kWaitFirst;
            b->passes = 0;
        }
    } else if (b->rx_flags & kWaitFirst) {
        return nullptr;
    }
    if (b->passes++ > static_cast<uint32_t>(mlp_max_retries)) {
        // the expected fragment is given up
        b->passes = 0;
        b->last_dlvd = next_seq(b->last_dlvd);
        clear_slot(b->slots[b->last_dlvd % MLP_SLOTS]);
    }
    give_up_before_members(b);
    uint32_t first = next_seq(b->last_dlvd);
    const mlp_slot &c = b->slots[first % MLP_SLOTS];
    if (!c.mp || seq_of(c) != first || !(c.flags_seq & MLP_B))
        return nullptr;
    uint32_t last = first;
    int n = 1;
    while (!(b->slots[last % MLP_SLOTS].flags_seq & MLP_E)) {
        last = next_seq(last);
        const mlp_slot &x = b->slots[last % MLP_SLOTS];
        if (++n > MLP_SLOTS || !x.mp || seq_of(x) != last || (x.flags_seq & MLP_B))
            return nullptr;
    }
    mblk_t *pkt = nullptr;
    for (uint32_t q = first;; q = next_seq(q)) {
        mlp_slot &x = b->slots[q % MLP_SLOTS];
        mblk_t *m = x.mp;
        x.mp = nullptr;
        x = mlp_slot{};
        m->b_rptr += 4;
        if (pkt)
            linkb(pkt, m);
        else
            pkt = m;
        if (q == last)
            break;
    }
    b->last_dlvd = last;
    b->passes = 0;
    return pkt;
}

// Once a second, under the fragment-queue lock.
void mlp_timer(ifppp_bundle_t *b)
{
    if (b->rx_flags & kWaitFirst) {
        // Fragment 0 lost: without giving it up the bundle would never
        // deliver again.  The pass counter is idle while waiting, so it
        // counts the ticks since the first fragment came.
        if (b->last_rcvd == 0 || ++b->passes <= static_cast<uint32_t>(mlp_max_ticks))
            return;
        uint32_t q = (b->last_rcvd - (MLP_SLOTS - 1)) & MLP_SEQ_MASK;
        while (q != b->last_rcvd && !(b->slots[q % MLP_SLOTS].mp && seq_of(b->slots[q % MLP_SLOTS]) == q))
            q = next_seq(q);
        b->last_dlvd = (q - 1) & MLP_SEQ_MASK;  // the oldest fragment held is next
        b->rx_flags &= ~kWaitFirst;
        b->passes = 0;
        return;
    }
    uint32_t span = (b->last_rcvd - b->last_dlvd) & MLP_SEQ_MASK;
    if (span == 0 || span >= MLP_SLOTS)
        return;
    uint32_t drop_to = 0;
    bool drop = false;
    for (uint32_t q = next_seq(b->last_dlvd); q != b->last_rcvd; q = next_seq(q)) {
        mlp_slot &s = b->slots[q % MLP_SLOTS];
        if (++s.age > static_cast<uint32_t>(mlp_max_ticks)) {
            drop = true;
            drop_to = q;
        }
    }
    if (!drop)
        return;
    for (uint32_t q = next_seq(b->last_dlvd);; q = next_seq(q)) {
        clear_slot(b->slots[q % MLP_SLOTS]);
        b->last_dlvd = q;
        if (q == drop_to)
            break;
    }
}

// Per-bundle packet statistics for other control programs: totals, then
// counts by protocol byte (0x2D, 0x2F, 0x21) in and out.
namespace {
void ip_pkt_count(ifppp_bundle_t *b, const mblk_t *mp, uint8_t proto, int base, int by_type)
{
    if (!b)
        return;
    b->ip_stats[base]++;
    b->ip_stats[base + 1] += mp ? static_cast<uint32_t>(msgdsize(mp)) : 0;
    int t = proto == 0x2D ? 0 : proto == 0x2F ? 1 : proto == 0x21 ? 2 : -1;
    if (t >= 0)
        b->ip_stats[by_type + t]++;
}
}  // namespace

extern "C" void ip_pkt_in(ifppp_bundle_t *b, mblk_t *mp, uint8_t proto) { ip_pkt_count(b, mp, proto, 0, 4); }
extern "C" void ip_pkt_out(ifppp_bundle_t *b, mblk_t *mp, uint8_t proto) { ip_pkt_count(b, mp, proto, 2, 7); }
