// The FCS-16 of every B-channel frame (hdlcfcs.h), an octet at a time
// with RFC 1662's table, against the bit-at-a-time loop it replaced, on
// frames of 64 and 1400 octets in the same run: the ratio is the figure
// worth reading, these machines are shared.
#include <benchmark/benchmark.h>

#include <vector>

#include "hdlcfcs.h"

namespace {

uint16_t fcs16_bitwise(uint16_t fcs, const uint8_t *d, size_t n)
{
    while (n--) {
        fcs ^= *d++;
        for (int i = 0; i < 8; ++i)
            fcs = uint16_t((fcs & 1) ? (fcs >> 1) ^ 0x8408u : fcs >> 1);
    }
    return fcs;
}

std::vector<uint8_t> frame(size_t n)
{
    std::vector<uint8_t> f(n);
    for (size_t i = 0; i < n; ++i)
        f[i] = uint8_t(i * 131 + 7);
    return f;
}

template <uint16_t (*Fcs)(uint16_t, const uint8_t *, size_t)>
void fcs(benchmark::State &state)
{
    const std::vector<uint8_t> f = frame(size_t(state.range(0)));
    for (auto _ : state) {
        uint16_t v = Fcs(HDLC_FCS_INIT, f.data(), f.size());
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

uint16_t fcs16_table(uint16_t f, const uint8_t *d, size_t n) { return hdlc_fcs16(f, d, n); }

BENCHMARK(fcs<fcs16_bitwise>)->Name("fcs16/bit_at_a_time")->Arg(64)->Arg(1400);
BENCHMARK(fcs<fcs16_table>)->Name("fcs16/octet_at_a_time")->Arg(64)->Arg(1400);

}  // namespace

BENCHMARK_MAIN();
