// LZS: 2 KB sliding window; literal 0+8 bits; match 1 + offset (1+7 bits
// below 128, 0+11 bits otherwise) + length code; end marker 1 1 0000000,
// then zero padding to a byte.
#include "lzs.h"

#include <cstring>

namespace {

constexpr uint32_t kWindow = 2048;
constexpr uint32_t kBuf = 8192;  // compressor input buffer; slides by kBuf - kWindow
constexpr uint32_t kHashBits = 12;
constexpr uint16_t kNil = 0xFFFF;

struct Compressor {
    uint8_t buf[kBuf];
    uint16_t head[1u << kHashBits];
    uint16_t prev[kWindow];  // by position & (kWindow - 1)
    uint32_t pos;            // end of the data in buf
    uint32_t acc;            // bits not yet written (fewer than 8)
    uint32_t nbits;
};

enum : uint32_t { kToken, kLenExt, kCopy, kBroken };

struct Decompressor {
    uint8_t win[kWindow];
    uint32_t wpos;   // bytes written since the reset (wraps harmlessly)
    uint32_t have;   // bytes of history, at most kWindow
    uint64_t acc;
    uint32_t nbits;
    uint32_t state;
    uint32_t copyLen;
    uint32_t copyOff;
};

struct History {
    Compressor c;
    Decompressor d;
};
static_assert(sizeof(History) <= LZS_HISTORY_SIZE, "history must fit the work area");

void resetCompressor(Compressor &c)
{
    memset(c.head, 0xFF, sizeof c.head);
    c.pos = 0;
    c.acc = 0;
    c.nbits = 0;
}

void resetDecompressor(Decompressor &d)
{
    d.wpos = 0;
    d.have = 0;
    d.acc = 0;
    d.nbits = 0;
    d.state = kToken;
    d.copyLen = 0;
    d.copyOff = 0;
}

inline uint32_t hash3(const uint8_t *p)
{
    uint32_t v = p[0] | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
    return (v * 2654435761u) >> (32 - kHashBits);
}

// Keeps the last window of data and moves the positions with it.
void slide(Compressor &c)
{
    const uint32_t shift = c.pos - kWindow;  // a multiple of kWindow
    memmove(c.buf, c.buf + shift, kWindow);
    c.pos = kWindow;
    for (auto &h : c.head)
        h = (h != kNil && h >= shift) ? uint16_t(h - shift) : kNil;
    for (auto &p : c.prev)
        p = (p != kNil && p >= shift) ? uint16_t(p - shift) : kNil;
}

struct BitOut {
    uint64_t acc;
    uint32_t nbits;
    uint8_t *d;
    uint32_t left;

    bool put(uint32_t v, uint32_t n)
    {
        acc = (acc << n) | v;
        nbits += n;
        while (nbits >= 8) {
            if (left == 0)
                return false;
            nbits -= 8;
            *d++ = uint8_t(acc >> nbits);
            --left;
        }
        return true;
    }

    bool length(uint32_t len)
    {
        if (len < 5)
            return put(len - 2, 2);
        if (len < 8)
            return put(0xC | (len - 5), 4);
        if (!put(0xF, 4))
            return false;
        len -= 8;
        for (; len >= 15; len -= 15)
            if (!put(0xF, 4))
                return false;
        return put(len, 4);
    }
};

inline uint32_t matchLength(const uint8_t *a, const uint8_t *b, uint32_t limit)
{
    uint32_t k = 0;
    while (k + 8 <= limit) {
        uint64_t x, y;
        memcpy(&x, a + k, 8);
        memcpy(&y, b + k, 8);
        if (uint64_t z = x ^ y)
            return k + uint32_t(__builtin_ctzll(z) >> 3);
        k += 8;
    }
    while (k < limit && a[k] == b[k])
        ++k;
    return k;
}

}  // namespace

extern "C" void LZS_InitHistory(void *history)
{
    auto *h = static_cast<History *>(history);
    resetCompressor(h->c);
    resetDecompressor(h->d);
}

extern "C" uint32_t LZS_Compress(uint8_t **source, uint8_t **dest, uint32_t *sourceCnt,
                                 uint32_t *destCnt, void *history, uint32_t flags, uint32_t perf)
{
    Compressor &c = static_cast<History *>(history)->c;
    if (!(flags & LZS_SAVE_HISTORY))
        resetCompressor(c);
    const uint32_t probes = perf == 0 ? 1 : (perf < 8 ? perf + 1 : 8);
    const uint8_t *s = *source;
    uint32_t slen = *sourceCnt;
    BitOut out{c.acc, c.nbits, *dest, *destCnt};
    bool ok = true;
    while (ok && slen > 0) {
        if (c.pos == kBuf)
            slide(c);
        const uint32_t n = slen < kBuf - c.pos ? slen : kBuf - c.pos;
        memcpy(c.buf + c.pos, s, n);
        const uint32_t end = c.pos + n;
        uint32_t i = c.pos;
        while (i < end) {
            uint32_t best = 0, off = 0;
            const uint32_t limit = end - i;
            if (limit >= 3) {
                const uint32_t hv = hash3(c.buf + i);
                uint32_t cand = c.head[hv];
                c.head[hv] = uint16_t(i);
                c.prev[i & (kWindow - 1)] = uint16_t(cand);
                for (uint32_t p = probes; cand != kNil && i - cand < kWindow && p > 0; --p) {
                    if (c.buf[cand + best] == c.buf[i + best]) {
                        const uint32_t l = matchLength(c.buf + cand, c.buf + i, limit);
                        if (l > best) {
                            best = l;
                            off = i - cand;
                            if (l == limit)
                                break;
                        }
                    }
                    cand = c.prev[cand & (kWindow - 1)];
                }
            }
            if (best >= 2) {
                ok = (off < 128 ? out.put(0x180 | off, 9) : out.put(0x1000 | off, 13)) && out.length(best);
                if (!ok)
                    break;
                const uint32_t stop = i + best;
                for (++i; i < stop; ++i) {
                    if (end - i >= 3) {
                        const uint32_t hv = hash3(c.buf + i);
                        c.prev[i & (kWindow - 1)] = c.head[hv];
                        c.head[hv] = uint16_t(i);
                    }
                }
            } else {
                if (!(ok = out.put(c.buf[i], 9)))
                    break;
                ++i;
            }
        }
        const uint32_t used = i - c.pos;
        s += used;
        slen -= used;
        c.pos = end;
    }
    if (ok && (flags & LZS_FLUSH)) {
        ok = out.put(0x180, 9);
        if (ok && out.nbits > 0)
            ok = out.put(0, 8 - out.nbits);
    }
    *source = const_cast<uint8_t *>(s);
    *sourceCnt = slen;
    *dest = out.d;
    *destCnt = out.left;
    if (!ok) {
        resetCompressor(c);
        return LZS_DEST_EXHAUSTED;
    }
    c.acc = uint32_t(out.acc & 0xFF);
    c.nbits = out.nbits;
    return (slen == 0 ? LZS_SOURCE_EXHAUSTED : 0) | (out.left == 0 ? LZS_DEST_EXHAUSTED : 0);
}

extern "C" uint32_t LZS_Decompress(uint8_t **source, uint8_t **dest, uint32_t *sourceCnt,
                                   uint32_t *destCnt, void *history, uint32_t flags)
{
    Decompressor &z = static_cast<History *>(history)->d;
    if (flags & LZS_RESET)
        resetDecompressor(z);
    if (z.state == kBroken)
        return LZS_INVALID;
    const uint8_t *s = *source;
    uint32_t slen = *sourceCnt;
    uint32_t taken = 0;  // source bytes read by this call
    uint8_t *d = *dest;
    uint32_t dleft = *destCnt;
    uint64_t acc = z.acc;
    uint32_t nbits = z.nbits;
    uint32_t result = 0;
    auto peek = [&](uint32_t at, uint32_t n) {
        return uint32_t(acc >> (nbits - at - n)) & ((1u << n) - 1);
    };
    for (;;) {
        if (z.state == kCopy) {
            while (z.copyLen > 0 && dleft > 0) {
                const uint8_t b = z.win[(z.wpos - z.copyOff) & (kWindow - 1)];
                z.win[z.wpos++ & (kWindow - 1)] = b;
                *d++ = b;
                --dleft;
                --z.copyLen;
            }
            if (z.have < kWindow)
                z.have = z.wpos < kWindow ? z.wpos : kWindow;
            if (z.copyLen > 0)
                break;
            z.state = kToken;
        }
        while (nbits <= 56 && slen > 0) {
            acc = (acc << 8) | *s++;
            --slen;
            ++taken;
            nbits += 8;
        }
        if (z.state == kLenExt) {
            if (nbits < 4)
                break;
            const uint32_t nib = peek(0, 4);
            nbits -= 4;
            z.copyLen += nib;
            if (nib != 15)
                z.state = kCopy;
            continue;
        }
        if (nbits < 9)
            break;
        if (peek(0, 1) == 0) {
            if (dleft == 0)
                break;
            const uint8_t b = uint8_t(peek(1, 8));
            nbits -= 9;
            z.win[z.wpos++ & (kWindow - 1)] = b;
            if (z.have < kWindow)
                ++z.have;
            *d++ = b;
            --dleft;
            continue;
        }
        uint32_t off, used;
        if (peek(1, 1) == 1) {
            off = peek(2, 7);
            used = 9;
            if (off == 0) {
                nbits -= 9;
                nbits -= nbits % 8;  // the padding
                const uint32_t back = nbits / 8 < taken ? nbits / 8 : taken;
                s -= back;
                slen += back;
                acc = 0;
                nbits = 0;
                result |= LZS_END_MARKER;
                break;
            }
        } else {
            if (nbits < 13)
                break;
            off = peek(2, 11);
            used = 13;
        }
        if (nbits < used + 2)
            break;
        uint32_t len;
        uint32_t code = peek(used, 2);
        if (code < 3) {
            len = 2 + code;
            used += 2;
        } else {
            if (nbits < used + 4)
                break;
            code = peek(used, 4) & 3;
            used += 4;
            len = 5 + code;
        }
        if (off == 0 || off > z.have) {
            z.state = kBroken;
            result |= LZS_INVALID;
            break;
        }
        nbits -= used;
        z.copyOff = off;
        z.copyLen = len;
        z.state = len == 8 ? kLenExt : kCopy;
    }
    if (z.state != kBroken) {
        z.acc = nbits >= 64 ? acc : acc & ((uint64_t(1) << nbits) - 1);
        z.nbits = nbits;
    }
    *source = const_cast<uint8_t *>(s);
    *sourceCnt = slen;
    *dest = d;
    *destCnt = dleft;
    if (slen == 0)
        result |= LZS_SOURCE_EXHAUSTED;
    if (dleft == 0)
        result |= LZS_DEST_EXHAUSTED;
    return result;
}
