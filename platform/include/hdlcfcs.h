/*
 * hdlcfcs.h - the 16-bit frame check sequence of an HDLC controller on a
 * B channel in HDLC mode (RFC 1662 FCS-16: reflected polynomial 0x8408,
 * initial value 0xFFFF, sent complemented, low octet first).  The emulated
 * driver appends it on sending and checks it on receiving, as a real
 * controller does; isdnsim's line ports play the far adaptor's controller.
 */
#ifndef HDLCFCS_H
#define HDLCFCS_H

#include <stddef.h>
#include <stdint.h>

#define HDLC_FCS_LEN 2
#define HDLC_FCS_INIT 0xFFFFu
#define HDLC_FCS_GOOD 0xF0B8u /* running FCS over a frame and its own FCS */

static inline uint16_t hdlc_fcs16(uint16_t fcs, const uint8_t *d, size_t n)
{
    while (n--) {
        fcs ^= *d++;
        for (int i = 0; i < 8; ++i)
            fcs = (uint16_t)((fcs & 1) ? (fcs >> 1) ^ 0x8408u : fcs >> 1);
    }
    return fcs;
}

/* Writes the FCS of d[0..n) at d[n], d[n+1] (room for it is the caller's). */
static inline void hdlc_fcs_put(uint8_t *d, size_t n)
{
    const uint16_t fcs = (uint16_t)~hdlc_fcs16(HDLC_FCS_INIT, d, n);
    d[n] = (uint8_t)fcs;
    d[n + 1] = (uint8_t)(fcs >> 8);
}

/* A received frame with its FCS: 1 good (at least one octet before the
 * FCS), 0 damaged or too short. */
static inline int hdlc_fcs_ok(const uint8_t *d, size_t n)
{
    return n > HDLC_FCS_LEN && hdlc_fcs16(HDLC_FCS_INIT, d, n) == HDLC_FCS_GOOD;
}

#endif
