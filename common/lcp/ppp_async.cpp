// RFC 1662 framing.
#include "ppp_async.h"

namespace {

constexpr uint16_t fcs_entry(unsigned b)
{
    unsigned v = b;
    for (int i = 0; i < 8; ++i)
        v = (v & 1) ? (v >> 1) ^ 0x8408 : v >> 1;
    return static_cast<uint16_t>(v);
}


constexpr bool must_escape(uint8_t c, uint32_t accm, bool lcp)
{
    if (c == 0x7D || c == 0x7E)
        return true;
    return c < 0x20 && (lcp || ((accm >> c) & 1));
}

}  // namespace

// RFC 1662 C.2: generated from the reflected polynomial 0x8408.
const uint16_t fcstab[256] = {
#define R(b) fcs_entry(b), fcs_entry(b + 1), fcs_entry(b + 2), fcs_entry(b + 3), \
             fcs_entry(b + 4), fcs_entry(b + 5), fcs_entry(b + 6), fcs_entry(b + 7)
    R(0), R(8), R(16), R(24), R(32), R(40), R(48), R(56),
    R(64), R(72), R(80), R(88), R(96), R(104), R(112), R(120),
    R(128), R(136), R(144), R(152), R(160), R(168), R(176), R(184),
    R(192), R(200), R(208), R(216), R(224), R(232), R(240), R(248),
#undef R
};

uint16_t ppp_fcs16(uint16_t fcs, const uint8_t *p, size_t n)
{
    while (n--)
        fcs = static_cast<uint16_t>((fcs >> 8) ^ fcstab[(fcs ^ *p++) & 0xFF]);
    return fcs;
}

size_t ppp_async_encode(const uint8_t *frame, size_t n, uint32_t accm, bool lcp, bool opening_flag,
                        uint8_t *out)
{
    uint8_t *o = out;
    auto put = [&](uint8_t c) {
        if (must_escape(c, accm, lcp)) {
            *o++ = 0x7D;
            *o++ = c ^ 0x20;
        } else {
            *o++ = c;
        }
    };
    if (opening_flag)
        *o++ = 0x7E;
    uint16_t fcs = PPP_INITFCS;
    for (size_t i = 0; i < n; ++i) {
        fcs = static_cast<uint16_t>((fcs >> 8) ^ fcstab[(fcs ^ frame[i]) & 0xFF]);
        put(frame[i]);
    }
    fcs ^= 0xFFFF;
    put(static_cast<uint8_t>(fcs));
    put(static_cast<uint8_t>(fcs >> 8));
    *o++ = 0x7E;
    return static_cast<size_t>(o - out);
}

int ppp_deframe_octet(ppp_deframer *d, uint8_t c, uint32_t rx_accm)
{
    if (c == 0x7E) {
        if (d->discard) {
            d->discard = false;
            return DF_MORE;
        }
        if (!d->buf || d->len == 0)
            return DF_MORE;
        if (d->fcs == PPP_GOODFCS && d->len >= 2) {
            d->len -= 2;
            return DF_FRAME;
        }
        return DF_BAD_FCS;
    }
    if (d->discard)
        return DF_MORE;
    if (!d->buf) {
        d->len = 0;
        d->escape = false;
        d->fcs = PPP_INITFCS;
        return DF_NEED_BUF;
    }
    if (c == 0x7D) {
        d->escape = true;
        return DF_MORE;
    }
    if (d->escape) {
        c ^= 0x20;
        d->escape = false;
    } else if (c < 0x20 && ((rx_accm >> c) & 1)) {
        return DF_MORE;  // inserted by the line
    }
    if (d->len >= d->limit) {
        d->discard = true;
        return DF_OVERFLOW;
    }
    d->fcs = static_cast<uint16_t>((d->fcs >> 8) ^ fcstab[(d->fcs ^ c) & 0xFF]);
    if (d->len == 0 && c != 0xFF) {
        d->buf[d->len++] = 0xFF;   // address and control were omitted
        d->buf[d->len++] = 0x03;
    }
    if (d->len == 2 && (c & 1))
        d->buf[d->len++] = 0x00;   // one-octet protocol field
    d->buf[d->len++] = c;
    return DF_MORE;
}
