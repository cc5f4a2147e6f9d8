// libFuzzer entry: the multilink reassembly ring under a script of
// fragments and ticks.  Each step of the input: one control byte (bits
// 7-6 B and E, bit 5 a tick of ageing first, bits 4-0 a data length),
// one sequence byte and the data; sequence numbers stay near each other
// so that the ring's window is reached.  Every packet that comes out is
// checked to be whole and freed; at the end everything stored is freed.
#include "ifppp_impl.h"

#include <sys/sh_kernel.h>

#include "engine.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" {
int32_t mlp_max_retries = 20;
int32_t mlp_max_ticks = 10;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool started;
    if (!started) {
        sh::engine_clock_manual(1000000000LL);
        if (sh::engine_init("") != 0)
            std::abort();
        started = true;
    }
    static ifppp_bundle_t b;
    std::memset(&b, 0, sizeof b);
    mlp_reset(&b);
    b.mlp = 1;
    size_t i = 0;
    uint32_t base = data && size > 0 ? static_cast<uint32_t>(data[0]) << 16 : 0;
    while (i + 2 <= size) {
        uint8_t ctl = data[i];
        uint32_t seq = (base + data[i + 1]) & MLP_SEQ_MASK;
        size_t n = ctl & 0x1f;
        i += 2;
        if (n > size - i)
            n = size - i;
        if (ctl & 0x20)
            mlp_timer(&b);
        mblk_t *f = allocb(6 + n, BPRI_MED);
        if (!f)
            break;
        DB_TYPE(f) = M_CTL;
        uint8_t h[6] = {0x00, 0x3D, static_cast<uint8_t>(ctl & 0xC0), static_cast<uint8_t>(seq >> 16),
                        static_cast<uint8_t>(seq >> 8), static_cast<uint8_t>(seq)};
        std::memcpy(f->b_wptr, h, 6);
        f->b_wptr += 6;
        if (n)
            std::memcpy(f->b_wptr, data + i, n);
        f->b_wptr += n;
        i += n;
        for (mblk_t *p = mlp_reassemble(&b, f); p; p = mlp_reassemble(&b, nullptr)) {
            if (msgdsize(p) > 256 * 31)
                std::abort();
            freemsg(p);
        }
    }
    mlp_free_fragments(&b);
    return 0;
}
