// One fuzz input against the LZS decompressor: the input is fed in pieces
// of varying size into destinations of varying room, each an exact-size
// heap block so that the sanitizers catch any stray access.  Then the
// input, compressed and decompressed again, must come back unchanged.
//
// Input: byte 0 chooses the piece and room sizes, the rest is the data.
// Invariants are checked with abort().
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <vector>

#include "lzs.h"

int lzs_decompress_fuzz_one(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint32_t piece = 1 + (data[0] & 0x0F) * 37, room = (data[0] >> 4) * 97;
    ++data;
    --size;
    auto hist = std::make_unique<uint8_t[]>(LZS_HISTORY_SIZE);
    LZS_InitHistory(hist.get());
    size_t at = 0, produced = 0;
    for (int calls = 0; at < size && calls < 10000; ++calls) {
        uint32_t give = uint32_t(size - at < piece ? size - at : piece), left = give;
        std::vector<uint8_t> in(data + at, data + at + give);
        auto out = std::make_unique<uint8_t[]>(room);
        uint8_t *s = in.data(), *d = out.get();
        uint32_t dc = room;
        uint32_t r = LZS_Decompress(&s, &d, &left, &dc, hist.get(), 0);
        if (left > give || dc > room || s != in.data() + (give - left) || d != out.get() + (room - dc))
            abort();
        at += give - left;
        produced += room - dc;
        if (r & LZS_INVALID)
            break;
        if (give == left && room == dc && !(r & LZS_END_MARKER) && room > 0)
            abort();  // neither progress nor a reason to stop
    }
    (void)produced;

    // Round trip of the raw bytes through one history, in two packets.
    auto tx = std::make_unique<uint8_t[]>(LZS_HISTORY_SIZE);
    LZS_InitHistory(tx.get());
    LZS_InitHistory(hist.get());
    for (int packet = 0; packet < 2; ++packet) {
        std::vector<uint8_t> src(data, data + size), z(size + size / 8 + 8), back(size + 1);
        uint8_t *s = src.data(), *d = z.data();
        uint32_t sc = uint32_t(size), dc = uint32_t(z.size());
        if (!(LZS_Compress(&s, &d, &sc, &dc, tx.get(), LZS_FLUSH | LZS_SAVE_HISTORY, 7) & LZS_SOURCE_EXHAUSTED))
            abort();
        uint32_t zn = uint32_t(z.size() - dc), bc = uint32_t(back.size());
        s = z.data();
        d = back.data();
        uint32_t r = LZS_Decompress(&s, &d, &zn, &bc, hist.get(), 0);
        if (!(r & LZS_END_MARKER) || zn != 0 || back.size() - bc != size || memcmp(back.data(), data, size) != 0)
            abort();
    }
    return 0;
}
