// libFuzzer entry: the header decompressor on arbitrary input.  The first
// byte picks the packet type and the slot counts; a valid uncompressed
// packet primes a slot first so that compressed input reaches the decoder.
#include "vjcomp.h"
#include "tcpip.h"

#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static vj_state s;
    vj_init(&s);
    vj_set_in(&s, 1 + (data[0] & 0x0f), 1);
    std::string prime = tcpip::packet(tcpip::Seg{});
    std::vector<uint8_t> out(size + VJ_MAX_HDR + prime.size());
    vj_uncompress(&s, VJ_TYPE_UNCOMPRESSED, reinterpret_cast<const uint8_t *>(prime.data()), prime.size(), out.data(),
                  out.size());
    int type = (data[0] & 0x80) ? VJ_TYPE_COMPRESSED : VJ_TYPE_UNCOMPRESSED;
    // a zero-length input buffer still has a valid address
    std::vector<uint8_t> in(data + 1, data + size);
    in.reserve(1);
    vj_uncompress(&s, type, in.data(), in.size(), out.data(), out.size());
    return 0;
}
