// Van Jacobson TCP/IP header compression (RFC 1144) over plain byte
// buffers, 16 connection slots per direction.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int VJ_MAX_SLOTS = 16;
constexpr size_t VJ_MAX_HDR = 128;     // largest TCP/IP header kept in a slot
constexpr size_t VJ_COMP_ROOM = 24;    // largest compressed header written

enum : int { VJ_TYPE_IP = 0x40, VJ_TYPE_UNCOMPRESSED = 0x70, VJ_TYPE_COMPRESSED = 0x80 };

struct vj_slot {
    uint8_t  hdr[VJ_MAX_HDR];
    uint16_t hlen;
    uint8_t  used;
    uint32_t stamp;
};

struct vj_state {
    vj_slot  tx[VJ_MAX_SLOTS], rx[VJ_MAX_SLOTS];
    int      tx_slots, rx_slots;      // 1 to 16
    int      tx_cslot, rx_cslot;      // slot id may be left out
    int      last_sent, last_recv;
    int      toss;
    uint32_t clock;
    uint32_t out_pkts, out_cpkts, searches, misses, in_uncpkts, in_cpkts, errors, tossed;
};

void vj_init(vj_state *s);
void vj_set_out(vj_state *s, int slots, int cslot);
void vj_set_in(vj_state *s, int slots, int cslot);

// Compresses the IP packet pkt[0..n).  For VJ_TYPE_UNCOMPRESSED the
// packet's protocol byte has been replaced by the slot; for
// VJ_TYPE_COMPRESSED hdr[0..*hlen) replaces the first *skip bytes.
int vj_compress(vj_state *s, uint8_t *pkt, size_t n, uint8_t *hdr, size_t *hlen, size_t *skip);

// Undoes a received packet of the given type into out (room outcap);
// the packet's length, or -1 (counted; the packet is to be dropped).
long vj_uncompress(vj_state *s, int type, const uint8_t *in, size_t n, uint8_t *out, size_t outcap);
