// RFC 1144 header compression.  Every length read from a packet is checked
// against the packet before it is used; a slot number out of range, a
// compressed header that runs past its packet or a rebuilt packet whose
// TCP checksum fails is an error, and compressed packets are then tossed
// until the next uncompressed one or one that names its connection.
#include "vjcomp.h"

#include <cstring>

namespace {

constexpr uint8_t NEW_C = 0x40, NEW_I = 0x20, PUSH = 0x10, NEW_S = 0x08, NEW_A = 0x04, NEW_W = 0x02, NEW_U = 0x01;
constexpr uint8_t SPECIALS = 0x0F, SPECIAL_I = NEW_S | NEW_W | NEW_U, SPECIAL_D = NEW_S | NEW_A | NEW_W | NEW_U;
constexpr uint8_t TH_FIN = 0x01, TH_SYN = 0x02, TH_RST = 0x04, TH_PUSH = 0x08, TH_ACK = 0x10, TH_URG = 0x20;

uint16_t g16(const uint8_t *p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
uint32_t g32(const uint8_t *p) { return static_cast<uint32_t>(g16(p)) << 16 | g16(p + 2); }
void p16(uint8_t *p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}
void p32(uint8_t *p, uint32_t v)
{
    p16(p, v >> 16);
    p16(p + 2, v);
}

// Header lengths of a TCP/IP packet; false when it is not one we handle.
bool tcp_lengths(const uint8_t *p, size_t n, size_t *iph, size_t *hl)
{
    if (n < 40 || (p[0] >> 4) != 4)
        return false;
    *iph = static_cast<size_t>(p[0] & 0x0f) * 4;
    if (*iph < 20 || *iph + 20 > n)
        return false;
    size_t th = static_cast<size_t>(p[*iph + 12] >> 4) * 4;
    *hl = *iph + th;
    return th >= 20 && *hl <= n && *hl <= VJ_MAX_HDR;
}

void ip_checksum(uint8_t *ip, size_t iph)
{
    ip[10] = ip[11] = 0;
    uint32_t sum = 0;
    for (size_t i = 0; i < iph; i += 2)
        sum += g16(ip + i);
    sum = (sum >> 16) + (sum & 0xffff);
    sum += sum >> 16;
    p16(ip + 10, ~sum & 0xffff);
}

void encode(uint8_t *&cp, uint32_t v)   // v is never 0 here unless zero_ok
{
    if (v >= 256 || v == 0) {
        *cp++ = 0;
        p16(cp, v);
        cp += 2;
    } else {
        *cp++ = static_cast<uint8_t>(v);
    }
}

bool decode(const uint8_t *&cp, const uint8_t *end, uint32_t *v)
{
    if (cp >= end)
        return false;
    if (*cp == 0) {
        if (end - cp < 3)
            return false;
        *v = g16(cp + 1);
        cp += 3;
    } else {
        *v = *cp++;
    }
    return true;
}

// The TCP checksum of the whole packet p[0..n) holds: a header rebuilt
// from a history that missed a packet does not.
bool tcp_sum_holds(const uint8_t *p, size_t n, size_t iph)
{
    uint32_t sum = 0;
    auto add = [&sum](const uint8_t *q, size_t k) {
        for (size_t i = 0; i + 1 < k; i += 2)
            sum += g16(q + i);
        if (k & 1)
            sum += static_cast<uint32_t>(q[k - 1]) << 8;
    };
    add(p + 12, 8);
    sum += 6 + static_cast<uint32_t>(n - iph);
    add(p + iph, n - iph);
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    return sum == 0xffff;
}

bool same_connection(const uint8_t *a, const uint8_t *b, size_t iph_a, size_t iph_b)
{
    return std::memcmp(a + 12, b + 12, 8) == 0 && std::memcmp(a + iph_a, b + iph_b, 4) == 0;
}

}  // namespace

void vj_init(vj_state *s)
{
    std::memset(s, 0, sizeof *s);
    s->tx_slots = s->rx_slots = VJ_MAX_SLOTS;
    s->tx_cslot = s->rx_cslot = 1;
    s->last_sent = s->last_recv = 0;
    s->toss = 1;   // nothing to decompress against yet
}

void vj_set_out(vj_state *s, int slots, int cslot)
{
    s->tx_slots = slots < 1 ? 1 : slots > VJ_MAX_SLOTS ? VJ_MAX_SLOTS : slots;
    s->tx_cslot = cslot;
}

void vj_set_in(vj_state *s, int slots, int cslot)
{
    s->rx_slots = slots < 1 ? 1 : slots > VJ_MAX_SLOTS ? VJ_MAX_SLOTS : slots;
    s->rx_cslot = cslot;
}

int vj_compress(vj_state *s, uint8_t *ip, size_t n, uint8_t *hdr, size_t *hlen, size_t *skip)
{
    size_t iph, hl;
    if (n < 40 || (ip[0] >> 4) != 4 || ip[9] != 6 || (g16(ip + 6) & 0x3fff) != 0 || !tcp_lengths(ip, n, &iph, &hl))
        return VJ_TYPE_IP;
    const uint8_t *th = ip + iph;
    uint8_t flags = th[13];
    if ((flags & (TH_SYN | TH_FIN | TH_RST | TH_ACK)) != TH_ACK)
        return VJ_TYPE_IP;
    s->out_pkts++;
    // find the connection's slot, else the least recently used one
    s->searches++;
    int slot = -1, lru = 0;
    for (int i = 0; i < s->tx_slots; i++) {
        vj_slot &c = s->tx[i];
        if (c.used && same_connection(c.hdr, ip, static_cast<size_t>(c.hdr[0] & 0x0f) * 4, iph)) {
            slot = i;
            break;
        }
        if (!c.used || (s->tx[lru].used && c.stamp < s->tx[lru].stamp))
            lru = i;
    }
    vj_slot *cs;
    bool send_uncompressed = false;
    if (slot < 0) {
        s->misses++;
        slot = lru;
        send_uncompressed = true;
    }
    cs = &s->tx[slot];
    cs->stamp = ++s->clock;
    uint8_t changes = 0;
    uint8_t buf[VJ_COMP_ROOM];
    uint8_t *cp = buf + 4;   // room for changes, slot, checksum
    const uint8_t *oip = cs->hdr;
    size_t oiph = static_cast<size_t>(oip[0] & 0x0f) * 4;
    const uint8_t *oth = oip + oiph;
    if (!send_uncompressed) {
        // everything but what the compressed form carries must be unchanged
        if (g16(ip) != g16(oip) || g16(ip + 6) != g16(oip + 6) || g16(ip + 8) != g16(oip + 8) ||
            th[12] != oth[12] || hl != cs->hlen || (iph > 20 && std::memcmp(ip + 20, oip + 20, iph - 20) != 0) ||
            (hl - iph > 20 && std::memcmp(th + 20, oth + 20, hl - iph - 20) != 0))
            send_uncompressed = true;
    }
    if (!send_uncompressed) {
        uint32_t d;
        if (flags & TH_URG) {
            d = g16(th + 18);
            encode(cp, d);
            changes |= NEW_U;
        } else if (g16(th + 18) != g16(oth + 18)) {
            send_uncompressed = true;
        }
        if (!send_uncompressed && (d = static_cast<uint16_t>(g16(th + 14) - g16(oth + 14))) != 0) {
            encode(cp, d);
            changes |= NEW_W;
        }
        uint32_t da = g32(th + 8) - g32(oth + 8);
        if (!send_uncompressed && da) {
            if (da > 0xffff)
                send_uncompressed = true;
            else {
                encode(cp, da);
                changes |= NEW_A;
            }
        }
        uint32_t ds = g32(th + 4) - g32(oth + 4);
        if (!send_uncompressed && ds) {
            if (ds > 0xffff)
                send_uncompressed = true;
            else {
                encode(cp, ds);
                changes |= NEW_S;
            }
        }
        uint32_t olen = g16(oip + 2) - cs->hlen;
        if (!send_uncompressed) {
            switch (changes) {
            case 0:
                // nothing changed: only a data packet after a bare ack goes compressed
                if (g16(ip + 2) == g16(oip + 2) || g16(oip + 2) != cs->hlen)
                    send_uncompressed = true;
                break;
            case SPECIAL_I:
            case SPECIAL_D: send_uncompressed = true; break;
            case NEW_S | NEW_A:
                if (ds == da && ds == olen) {
                    changes = SPECIAL_I;
                    cp = buf + 4;
                }
                break;
            case NEW_S:
                if (ds == olen) {
                    changes = SPECIAL_D;
                    cp = buf + 4;
                }
                break;
            default: break;
            }
        }
        if (!send_uncompressed) {
            uint32_t di = static_cast<uint16_t>(g16(ip + 4) - g16(oip + 4));
            if (di != 1) {
                encode(cp, di);
                changes |= NEW_I;
            }
            if (flags & TH_PUSH)
                changes |= PUSH;
        }
    }
    std::memcpy(cs->hdr, ip, hl);
    cs->hlen = static_cast<uint16_t>(hl);
    cs->used = 1;
    if (send_uncompressed) {
        ip[9] = static_cast<uint8_t>(slot);
        s->last_sent = slot;
        return VJ_TYPE_UNCOMPRESSED;
    }
    // the header: changes, [slot], TCP checksum, the deltas
    size_t deltas = static_cast<size_t>(cp - (buf + 4));
    uint8_t *out = hdr;
    if (!s->tx_cslot || slot != s->last_sent) {
        *out++ = changes | NEW_C;
        *out++ = static_cast<uint8_t>(slot);
    } else {
        *out++ = changes;
    }
    s->last_sent = slot;
    std::memcpy(out, th + 16, 2);
    out += 2;
    std::memcpy(out, buf + 4, deltas);
    out += deltas;
    *hlen = static_cast<size_t>(out - hdr);
    *skip = hl;
    s->out_cpkts++;
    return VJ_TYPE_COMPRESSED;
}

long vj_uncompress(vj_state *s, int type, const uint8_t *in, size_t n, uint8_t *out, size_t outcap)
{
    if (type == VJ_TYPE_UNCOMPRESSED) {
        size_t iph, hl;
        if (!tcp_lengths(in, n, &iph, &hl) || in[9] >= s->rx_slots || n > outcap || g16(in + 2) != n) {
            s->errors++;
            s->toss = 1;
            return -1;
        }
        int slot = in[9];
        std::memcpy(out, in, n);
        out[9] = 6;
        if (!tcp_sum_holds(out, n, iph)) {   // not a header to keep
            s->errors++;
            s->toss = 1;
            return -1;
        }
        vj_slot &c = s->rx[slot];
        std::memcpy(c.hdr, out, hl);
        c.hlen = static_cast<uint16_t>(hl);
        c.used = 1;
        s->last_recv = slot;
        s->toss = 0;
        s->in_uncpkts++;
        return static_cast<long>(n);
    }
    if (type != VJ_TYPE_COMPRESSED)
        return -1;
    const uint8_t *cp = in, *end = in + n;
    auto fail = [s]() {
        s->errors++;
        s->toss = 1;
        return -1L;
    };
    if (n < 3)
        return fail();
    uint8_t changes = *cp++;
    if (changes & NEW_C) {
        if (*cp >= s->rx_slots || !s->rx[*cp].used)
            return fail();
        s->last_recv = *cp++;
        s->toss = 0;
    } else if (s->toss) {
        s->tossed++;
        return -1;
    }
    vj_slot &c = s->rx[s->last_recv];
    if (!c.used)
        return fail();
    uint8_t h[VJ_MAX_HDR];
    std::memcpy(h, c.hdr, c.hlen);
    size_t hl = c.hlen;
    size_t iph = static_cast<size_t>(h[0] & 0x0f) * 4;
    uint8_t *th = h + iph;
    if (end - cp < 2)
        return fail();
    std::memcpy(th + 16, cp, 2);
    cp += 2;
    if (changes & PUSH)
        th[13] |= TH_PUSH;
    else
        th[13] &= static_cast<uint8_t>(~TH_PUSH);
    uint32_t v;
    switch (changes & SPECIALS) {
    case SPECIAL_I: {
        uint32_t i = g16(h + 2) - hl;
        p32(th + 8, g32(th + 8) + i);
        p32(th + 4, g32(th + 4) + i);
        break;
    }
    case SPECIAL_D: p32(th + 4, g32(th + 4) + g16(h + 2) - hl); break;
    default:
        if (changes & NEW_U) {
            th[13] |= TH_URG;
            if (!decode(cp, end, &v))
                return fail();
            p16(th + 18, v);
        } else {
            th[13] &= static_cast<uint8_t>(~TH_URG);
        }
        if (changes & NEW_W) {
            if (!decode(cp, end, &v))
                return fail();
            p16(th + 14, g16(th + 14) + v);
        }
        if (changes & NEW_A) {
            if (!decode(cp, end, &v))
                return fail();
            p32(th + 8, g32(th + 8) + v);
        }
        if (changes & NEW_S) {
            if (!decode(cp, end, &v))
                return fail();
            p32(th + 4, g32(th + 4) + v);
        }
        break;
    }
    if (changes & NEW_I) {
        if (!decode(cp, end, &v))
            return fail();
        p16(h + 4, g16(h + 4) + v);
    } else {
        p16(h + 4, g16(h + 4) + 1);
    }
    size_t data = static_cast<size_t>(end - cp);
    size_t total = hl + data;
    if (total > 0xffff || total > outcap)
        return fail();
    p16(h + 2, static_cast<uint32_t>(total));
    ip_checksum(h, iph);
    std::memcpy(out, h, hl);
    std::memcpy(out + hl, cp, data);
    // RFC 1144 4.3: after an error compressed packets are tossed until one
    // names its connection or an uncompressed one comes
    if (!tcp_sum_holds(out, total, iph))
        return fail();
    std::memcpy(c.hdr, h, hl);
    s->in_cpkts++;
    return static_cast<long>(total);
}
