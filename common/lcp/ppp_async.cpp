// RFC 1662 framing.
#include "ppp_async.h"

namespace {

constexpr bool must_escape(uint8_t c, uint32_t accm, bool lcp)
{
    if (c == 0x7D || c == 0x7E)
        return true;
    return c < 0x20 && (lcp || ((accm >> c) & 1));
}

}  // namespace

uint16_t ppp_fcs16(uint16_t fcs, const uint8_t *p, size_t n) { return hdlc_fcs16(fcs, p, n); }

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
    for (size_t i = 0; i < n; ++i)
        put(frame[i]);
    uint16_t fcs = hdlc_fcs16(PPP_INITFCS, frame, n) ^ 0xFFFF;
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
    d->fcs = hdlc_fcs16(d->fcs, &c, 1);
    if (d->len == 0 && c != 0xFF) {
        d->buf[d->len++] = 0xFF;   // address and control were omitted
        d->buf[d->len++] = 0x03;
    }
    if (d->len == 2 && (c & 1))
        d->buf[d->len++] = 0x00;   // one-octet protocol field
    d->buf[d->len++] = c;
    return DF_MORE;
}
