// LZS (ANSI X3.241) compressor and decompressor with the calling
// convention of the Stac kit the PPP driver was written against.
// One history work area per compression history; it holds a compressor
// half and a decompressor half, so one area serves both directions.
#ifndef PLATFORM_LZS_LZS_H
#define PLATFORM_LZS_LZS_H

#include <stdint.h>

#define LZS_HISTORY_SIZE 24752u

// LZS_Compress flags.
#define LZS_FLUSH        0x1u  // end of packet: write the end marker, pad to a byte
#define LZS_SAVE_HISTORY 0x2u  // continue the history; clear: start a fresh one
#define LZS_SOURCE_MORE  0x4u  // accepted, no effect in this kit
// LZS_Decompress flags.
#define LZS_RESET        0x1u  // forget the history before decoding

// Result bits.
#define LZS_SOURCE_EXHAUSTED 0x1u  // every source byte was consumed
#define LZS_DEST_EXHAUSTED   0x2u  // the destination is full
#define LZS_END_MARKER       0x4u  // decompression met the end marker
#define LZS_INVALID          0x8u  // decompression met data no compressor makes

#ifdef __cplusplus
extern "C" {
#endif

// Prepares a work area of LZS_HISTORY_SIZE bytes (both halves empty).
void LZS_InitHistory(void *history);

// Compresses *sourceCnt bytes at *source to *dest (room *destCnt),
// advancing the pointers and lowering the counts.  perf 0 is fastest;
// higher modes search further.  A call that cannot finish because the
// destination is full leaves the compressor history empty, so that the
// next packet does not refer to data the peer never saw.
uint32_t LZS_Compress(uint8_t **source, uint8_t **dest, uint32_t *sourceCnt,
                      uint32_t *destCnt, void *history, uint32_t flags, uint32_t perf);

// Decompresses from *source to *dest until the end marker, the end of the
// source or a full destination.  After the end marker the pointers stand
// behind it (its padding included).  Data that refers before the history
// gives LZS_INVALID; the history then stays unusable until reset.
uint32_t LZS_Decompress(uint8_t **source, uint8_t **dest, uint32_t *sourceCnt,
                        uint32_t *destCnt, void *history, uint32_t flags);

#ifdef __cplusplus
}
#endif

#endif
