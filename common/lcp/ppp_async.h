// RFC 1662 octet-stuffed framing: the FCS-16 table, the encoder and the
// octet-by-octet deframer. Pure functions on byte buffers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "hdlcfcs.h"

inline constexpr const uint16_t (&fcstab)[256] = hdlc_fcstab;

constexpr uint16_t PPP_INITFCS = HDLC_FCS_INIT;
constexpr uint16_t PPP_GOODFCS = HDLC_FCS_GOOD;

uint16_t ppp_fcs16(uint16_t fcs, const uint8_t *p, size_t n);

// Worst case of ppp_async_encode's output for a frame of n octets.
constexpr size_t ppp_async_room(size_t n) { return 2 * n + 10; }

// Frames n octets into out: an opening flag when asked, the escaped octets
// and FCS, a closing flag. lcp: every control character is escaped.
size_t ppp_async_encode(const uint8_t *frame, size_t n, uint32_t accm, bool lcp, bool opening_flag,
                        uint8_t *out);

// Receive assembly. buf holds cap = limit + 4 octets; the caller provides
// it when want_buffer() says so.
struct ppp_deframer {
    uint8_t *buf;
    size_t   len;
    size_t   limit;
    bool     escape;
    bool     discard;
    uint16_t fcs;
};

enum : int {
    DF_MORE = 0,        // octet taken
    DF_FRAME = 1,       // buf[0..len) is a good frame (FCS removed)
    DF_BAD_FCS = 2,     // the partial frame is to be freed
    DF_NEED_BUF = 3,    // a buffer is needed for this octet: set buf, call again
    DF_OVERFLOW = 4,    // the partial frame is to be freed (discarding until a flag)
};

// One received octet. After DF_FRAME, DF_BAD_FCS or DF_OVERFLOW the caller
// takes or frees buf and sets it to nullptr.
int ppp_deframe_octet(ppp_deframer *d, uint8_t c, uint32_t rx_accm);
