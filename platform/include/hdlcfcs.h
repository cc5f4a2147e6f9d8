/*
 * hdlcfcs.h - the 16-bit frame check sequence of PPP and of an HDLC
 * controller on a B channel in HDLC mode (RFC 1662 FCS-16: reflected
 * polynomial 0x8408, initial value 0xFFFF, sent complemented, low octet
 * first), computed an octet at a time with RFC 1662's table.  The one copy
 * of it: the emulated driver appends and checks it as a real controller
 * does, isdnsim's line ports play the far adaptor's controller, and lcp's
 * octet-stuffed framing uses it.
 */
#ifndef HDLCFCS_H
#define HDLCFCS_H

#include <stddef.h>
#include <stdint.h>

#define HDLC_FCS_LEN 2
#define HDLC_FCS_INIT 0xFFFFu
#define HDLC_FCS_GOOD 0xF0B8u /* running FCS over a frame and its own FCS */

namespace hdlcfcs_detail {

/* RFC 1662 C.2: the FCS of one octet from 0, generated from the polynomial. */
constexpr uint16_t entry(unsigned b)
{
    unsigned v = b;
    for (int i = 0; i < 8; ++i)
        v = (v & 1) ? (v >> 1) ^ 0x8408u : v >> 1;
    return (uint16_t)v;
}

struct table {
    uint16_t t[256];
    constexpr table() : t()
    {
        for (unsigned b = 0; b < 256; ++b)
            t[b] = entry(b);
    }
};

inline constexpr table fcs_table{};

}  // namespace hdlcfcs_detail

inline constexpr const uint16_t (&hdlc_fcstab)[256] = hdlcfcs_detail::fcs_table.t;

static inline uint16_t hdlc_fcs16(uint16_t fcs, const uint8_t *d, size_t n)
{
    while (n--)
        fcs = (uint16_t)((fcs >> 8) ^ hdlc_fcstab[(fcs ^ *d++) & 0xFF]);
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
