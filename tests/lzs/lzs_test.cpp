// The LZS kit: round trips, history across packets, resets, and a
// decompressor that stays inside its buffers on any input.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "lzs.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Area {
    alignas(8) uint8_t mem[LZS_HISTORY_SIZE];
    Area() { LZS_InitHistory(mem); }
};

// One packet through the compressor as the driver sends it.
Bytes compress(Area &h, const Bytes &in, uint32_t flags = LZS_FLUSH | LZS_SAVE_HISTORY, uint32_t perf = 7)
{
    Bytes out(in.size() + in.size() / 8 + 16);
    uint8_t *s = const_cast<uint8_t *>(in.data()), *d = out.data();
    uint32_t sc = uint32_t(in.size()), dc = uint32_t(out.size());
    uint32_t r = LZS_Compress(&s, &d, &sc, &dc, h.mem, flags, perf);
    EXPECT_TRUE(r & LZS_SOURCE_EXHAUSTED);
    EXPECT_EQ(sc, 0u);
    out.resize(out.size() - dc);
    return out;
}

uint32_t decompress(Area &h, const Bytes &in, Bytes &out, uint32_t room, uint32_t flags = 0)
{
    out.assign(room, 0);
    uint8_t *s = const_cast<uint8_t *>(in.data()), *d = out.data();
    uint32_t sc = uint32_t(in.size()), dc = room;
    uint32_t r = LZS_Decompress(&s, &d, &sc, &dc, h.mem, flags);
    EXPECT_EQ(size_t(s - in.data()), in.size() - sc);
    out.resize(room - dc);
    return r;
}

Bytes text(size_t n)
{
    static const char *words[] = {"the ", "packet ", "history ", "window ", "of ", "a ", "link ", "\n"};
    std::mt19937 rng(7);
    Bytes v;
    while (v.size() < n) {
        std::string w = words[rng() % 8];
        v.insert(v.end(), w.begin(), w.end());
    }
    v.resize(n);
    return v;
}

Bytes randomBytes(size_t n, uint32_t seed)
{
    std::mt19937 rng(seed);
    Bytes v(n);
    for (auto &b : v)
        b = uint8_t(rng());
    return v;
}

struct Case {
    const char *name;
    Bytes data;
};

std::vector<Case> cases()
{
    Bytes ramp(5000);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = uint8_t(i * 7 / 3);
    Bytes farRepeat = randomBytes(1500, 3);
    Bytes tail = randomBytes(600, 4);
    farRepeat.insert(farRepeat.end(), tail.begin(), tail.end());
    farRepeat.insert(farRepeat.end(), farRepeat.begin(), farRepeat.begin() + 300);
    return {
        {"empty", {}},
        {"one byte", {0x42}},
        {"two bytes", {0, 0}},
        {"run of 3", Bytes(3, 'a')},
        {"run of 8", Bytes(8, 'a')},
        {"run of 22", Bytes(22, 'a')},
        {"run of 23", Bytes(23, 'a')},
        {"long run", Bytes(70000, 0)},
        {"random", randomBytes(1500, 1)},
        {"large random", randomBytes(20000, 2)},
        {"text", text(30000)},
        {"ramp", ramp},
        {"far repeat", farRepeat},
    };
}

TEST(LzsRoundTrip, TableOfInputs)
{
    for (uint32_t perf : {0u, 2u, 7u}) {
        for (const auto &c : cases()) {
            SCOPED_TRACE(std::string(c.name) + " perf " + std::to_string(perf));
            Area tx, rx;
            Bytes z = compress(tx, c.data, LZS_FLUSH | LZS_SAVE_HISTORY, perf);
            Bytes back;
            uint32_t r = decompress(rx, z, back, uint32_t(c.data.size() + 8));
            EXPECT_TRUE(r & LZS_END_MARKER);
            EXPECT_EQ(back, c.data);
        }
    }
}

TEST(LzsRoundTrip, IncompressibleGrowsLittle)
{
    Area tx;
    Bytes in = randomBytes(1500, 9);
    Bytes z = compress(tx, in);
    EXPECT_LE(z.size(), in.size() * 9 / 8 + 3);
    Area tx2;
    Bytes t = text(1500);
    EXPECT_LT(compress(tx2, t).size(), t.size() / 2);
}

// The driver compresses the protocol byte and the data as two calls into
// one stream, many packets into one history.
TEST(LzsHistory, PacketsShareTheHistory)
{
    Area tx, rx;
    std::vector<Bytes> sent;
    for (int p = 0; p < 40; ++p) {
        Bytes proto{0x21};
        Bytes data = text(200 + p * 37);
        data[0] = uint8_t(p);
        Bytes z(4000);
        uint8_t *s = proto.data(), *d = z.data();
        uint32_t sc = 1, dc = uint32_t(z.size());
        ASSERT_TRUE(LZS_Compress(&s, &d, &sc, &dc, tx.mem, 2 | 6, 7) & LZS_SOURCE_EXHAUSTED);
        s = data.data();
        sc = uint32_t(data.size());
        ASSERT_TRUE(LZS_Compress(&s, &d, &sc, &dc, tx.mem, 2 | 3, 7) & LZS_SOURCE_EXHAUSTED);
        z.resize(z.size() - dc);
        Bytes back;
        ASSERT_TRUE(decompress(rx, z, back, 5000) & LZS_END_MARKER);
        Bytes want = proto;
        want.insert(want.end(), data.begin(), data.end());
        ASSERT_EQ(back, want) << "packet " << p;
    }
}

TEST(LzsHistory, SecondIdenticalPacketIsSmaller)
{
    Area tx, rx;
    Bytes in = randomBytes(1000, 5);
    Bytes first = compress(tx, in), second = compress(tx, in);
    EXPECT_LT(second.size(), first.size() / 4);
    Bytes back;
    ASSERT_TRUE(decompress(rx, first, back, 2000) & LZS_END_MARKER);
    ASSERT_TRUE(decompress(rx, second, back, 2000) & LZS_END_MARKER);
    EXPECT_EQ(back, in);
}

TEST(LzsHistory, ResetsMakeTheNextPacketIndependent)
{
    Bytes in = randomBytes(1000, 6);
    struct Way {
        const char *name;
        void (*reset)(Area &);
    };
    const Way ways[] = {
        {"InitHistory", [](Area &a) { LZS_InitHistory(a.mem); }},
        {"empty flush without saved history", [](Area &a) {
             uint8_t scratch[16];
             uint8_t *s = scratch, *d = scratch;
             uint32_t sc = 0, dc = sizeof scratch;
             LZS_Compress(&s, &d, &sc, &dc, a.mem, 1, 0);
         }},
    };
    for (const auto &w : ways) {
        SCOPED_TRACE(w.name);
        Area tx;
        Bytes fresh = compress(tx, in);
        compress(tx, in);
        w.reset(tx);
        Bytes again = compress(tx, in);
        EXPECT_EQ(again, fresh);
        // A fresh decompressor reads it, as does one reset by flag.
        Area rx;
        Bytes back;
        ASSERT_TRUE(decompress(rx, again, back, 2000) & LZS_END_MARKER);
        EXPECT_EQ(back, in);
        Area rx2;
        decompress(rx2, fresh, back, 2000);
        ASSERT_TRUE(decompress(rx2, again, back, 2000, LZS_RESET) & LZS_END_MARKER);
        EXPECT_EQ(back, in);
    }
}

TEST(LzsHistory, FullDestinationFailsAndLeavesAnEmptyHistory)
{
    Area tx;
    Bytes in = randomBytes(1000, 8);
    Bytes fresh = compress(tx, in);
    Bytes other = randomBytes(1000, 10), small(100);
    uint8_t *s = other.data(), *d = small.data();
    uint32_t sc = uint32_t(other.size()), dc = uint32_t(small.size());
    uint32_t r = LZS_Compress(&s, &d, &sc, &dc, tx.mem, 3, 7);
    EXPECT_FALSE(r & LZS_SOURCE_EXHAUSTED);
    EXPECT_EQ(dc, 0u);
    EXPECT_EQ(compress(tx, in), fresh);
}

TEST(LzsDecompress, ReferenceBeforeTheHistoryIsInvalidUntilReset)
{
    Area rx;
    Bytes bad{0xC0 | 0x01, 0x00};  // match, offset 1, nothing written yet
    Bytes back;
    uint32_t r = decompress(rx, bad, back, 100);
    EXPECT_TRUE(r & LZS_INVALID);
    EXPECT_FALSE(r & LZS_END_MARKER);
    Area tx;
    Bytes good = compress(tx, Bytes(10, 'x'));
    EXPECT_TRUE(decompress(rx, good, back, 100) & LZS_INVALID);
    EXPECT_TRUE(decompress(rx, good, back, 100, LZS_RESET) & LZS_END_MARKER);
    EXPECT_EQ(back, Bytes(10, 'x'));
}

TEST(LzsDecompress, SplitSourceAndSmallDestination)
{
    Bytes in = text(5000);
    Area tx, rx;
    Bytes z = compress(tx, in);
    Bytes out;
    uint8_t *s = z.data();
    uint32_t sc = uint32_t(z.size());
    uint32_t r = 0;
    std::mt19937 rng(11);
    while (!(r & LZS_END_MARKER)) {
        uint8_t chunk[7];
        uint32_t give = std::min<uint32_t>(sc, 1 + rng() % 5), left = give;
        uint32_t room = 1 + rng() % 7, dc = room;
        uint8_t *d = chunk;
        r = LZS_Decompress(&s, &d, &left, &dc, rx.mem, 0);
        ASSERT_FALSE(r & LZS_INVALID);
        sc -= give - left;
        out.insert(out.end(), chunk, chunk + (room - dc));
        ASSERT_LT(out.size(), in.size() + 1);
    }
    EXPECT_EQ(out, in);
    EXPECT_EQ(sc, 0u);
}

// Garbage: exact-size heap buffers, so ASan sees any stray access; the
// decompressor must come back and say how far it got.
TEST(LzsDecompress, GarbageStaysInsideTheBuffers)
{
    std::mt19937 rng(13);
    Area rx;
    for (int i = 0; i < 3000; ++i) {
        Bytes in = randomBytes(1 + rng() % 300, rng());
        if (i % 3 == 0)
            in[0] |= 0x80;
        uint32_t room = rng() % 400;
        Bytes back;
        uint32_t r = decompress(rx, in, back, room, i % 2 ? LZS_RESET : 0);
        EXPECT_LE(back.size(), room);
        if (!(r & LZS_END_MARKER)) {
            EXPECT_TRUE((r & (LZS_SOURCE_EXHAUSTED | LZS_DEST_EXHAUSTED | LZS_INVALID)) != 0);
        }
    }
}

}  // namespace
