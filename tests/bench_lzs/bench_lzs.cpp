// LZS compression and decompression speed and ratio against zlib level 1,
// on the same data in the same run: text and binary files of the system,
// as one stream and as 1500-byte packets over a kept history (the way a
// PPP link compresses; zlib flushes each packet with Z_SYNC_FLUSH).
// Usage: bench_lzs [file...]
#include <stdio.h>
#include <string.h>
#include <zlib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "lzs.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

struct Result {
    double compMBs, decompMBs, ratio;
    bool ok;
};

// Runs f until a third of a second has passed; seconds per run.
template <typename F>
double timed(F f)
{
    int runs = 0;
    auto t0 = Clock::now();
    double s;
    do {
        f();
        ++runs;
        s = std::chrono::duration<double>(Clock::now() - t0).count();
    } while (s < 0.33);
    return s / runs;
}

Result lzs(const Bytes &data, size_t packet, uint32_t perf)
{
    auto tx = std::make_unique<uint8_t[]>(LZS_HISTORY_SIZE);
    auto rx = std::make_unique<uint8_t[]>(LZS_HISTORY_SIZE);
    Bytes z(data.size() + data.size() / 8 + 64 * (data.size() / packet + 1)), back(data.size());
    size_t zlen = 0;
    bool ok = true;
    double tc = timed([&] {
        LZS_InitHistory(tx.get());
        uint8_t *d = z.data();
        uint32_t dc = uint32_t(z.size());
        for (size_t at = 0; at < data.size(); at += packet) {
            uint8_t *s = const_cast<uint8_t *>(data.data()) + at;
            uint32_t sc = uint32_t(std::min(packet, data.size() - at));
            if (!(LZS_Compress(&s, &d, &sc, &dc, tx.get(), LZS_FLUSH | LZS_SAVE_HISTORY, perf) & LZS_SOURCE_EXHAUSTED))
                ok = false;
        }
        zlen = size_t(d - z.data());
    });
    double td = timed([&] {
        LZS_InitHistory(rx.get());
        uint8_t *s = z.data(), *d = back.data();
        uint32_t sc = uint32_t(zlen), dc = uint32_t(back.size());
        while (sc > 0)
            if (!(LZS_Decompress(&s, &d, &sc, &dc, rx.get(), 0) & LZS_END_MARKER)) {
                ok = false;
                break;
            }
    });
    ok = ok && back == data;
    return {data.size() / tc / 1e6, data.size() / td / 1e6, double(data.size()) / zlen, ok};
}

Result zlib1(const Bytes &data, size_t packet)
{
    Bytes z(compressBound(uLong(data.size())) + 16 * (data.size() / packet + 1)), back(data.size());
    size_t zlen = 0;
    bool ok = true;
    double tc = timed([&] {
        z_stream st{};
        deflateInit2(&st, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
        st.next_out = z.data();
        st.avail_out = uInt(z.size());
        for (size_t at = 0; at < data.size(); at += packet) {
            st.next_in = const_cast<uint8_t *>(data.data()) + at;
            st.avail_in = uInt(std::min(packet, data.size() - at));
            if (deflate(&st, Z_SYNC_FLUSH) != Z_OK)
                ok = false;
        }
        zlen = st.total_out;
        deflateEnd(&st);
    });
    double td = timed([&] {
        z_stream st{};
        inflateInit2(&st, -15);
        st.next_in = z.data();
        st.avail_in = uInt(zlen);
        st.next_out = back.data();
        st.avail_out = uInt(back.size());
        int r = inflate(&st, Z_SYNC_FLUSH);
        if (r != Z_OK && r != Z_STREAM_END)
            ok = false;
        inflateEnd(&st);
    });
    ok = ok && back == data;
    return {data.size() / tc / 1e6, data.size() / td / 1e6, double(data.size()) / zlen, ok};
}

void show(const char *name, const Result &r)
{
    printf("  %-16s compress %8.1f MB/s  decompress %8.1f MB/s  ratio %5.3f%s\n", name, r.compMBs,
           r.decompMBs, r.ratio, r.ok ? "" : "  ROUND TRIP FAILED");
}

}  // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i)
        files.push_back(argv[i]);
    if (files.empty())
        files = {"/usr/share/common-licenses/GPL-3", "/usr/share/common-licenses/Apache-2.0",
                 "/usr/share/common-licenses/Artistic", "/usr/share/common-licenses/LGPL-2.1",
                 "/usr/bin/ls", "/usr/bin/cp"};
    Bytes data;
    for (const auto &f : files) {
        std::ifstream in(f, std::ios::binary);
        data.insert(data.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (data.empty()) {
        fprintf(stderr, "bench_lzs: no data\n");
        return 1;
    }
    printf("bench_lzs: %zu bytes from %zu files\n", data.size(), files.size());
    bool ok = true;
    for (size_t packet : {size_t(1500), data.size()}) {
        printf("%s\n", packet == data.size() ? "one stream:" : "1500-byte packets, kept history:");
        Result z = zlib1(data, packet);
        show("zlib level 1", z);
        for (uint32_t perf : {0u, 2u, 7u}) {
            Result l = lzs(data, packet, perf);
            char name[32];
            snprintf(name, sizeof name, "lzs mode %u", perf);
            show(name, l);
            printf("  %-16s speed x%.2f compress, x%.2f decompress; ratio %.2f of zlib's\n", "", l.compMBs / z.compMBs,
                   l.decompMBs / z.decompMBs, l.ratio / z.ratio);
            ok = ok && l.ok;
        }
        ok = ok && z.ok;
    }
    return ok ? 0 : 1;
}
