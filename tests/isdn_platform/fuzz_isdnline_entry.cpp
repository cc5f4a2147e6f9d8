// One fuzz input against the decoders of isdnsim's outside input: the line
// codec (packets from any interface), the plan parser (a file an operator
// writes) and the fault command parsers (control socket).  The first byte
// chooses the decoder.  Invariants that must hold are checked with abort().
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bfaults.h"
#include "faults.h"
#include "isdnline.h"
#include "plan.h"

int isdnline_fuzz_one(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t *p = data + 1;
    const size_t n = size - 1;
    switch (data[0] % 3) {
    case 0: {
        isdnl_msg m;
        if (isdnl_decode(p, n, &m) == 0) {
            if (static_cast<size_t>(m.len) + ISDNL_HDR_LEN != n || m.data != p + ISDNL_HDR_LEN)
                abort();
            // What decodes encodes back to the same bytes.
            uint8_t buf[ISDNL_MAX_PACKET];
            size_t k = isdnl_encode(buf, sizeof buf, m.type, m.chan, m.data, m.len);
            if (k != n || memcmp(buf, p, n) != 0)
                abort();
            if (m.type == ISDNL_D_FRAME)
                isdnsim::lapd_kind(m.data, m.len);
        }
        break;
    }
    case 1: {
        isdnsim::Plan plan;
        std::string err;
        if (isdnsim::plan_parse(std::string(reinterpret_cast<const char *>(p), n), plan, err)) {
            for (const auto &port : plan.ports)
                for (const auto &num : port.numbers)
                    if (plan.port_by_number(num) != &port)
                        abort();  // a number belongs to one port
        } else if (err.empty()) {
            abort();
        }
        break;
    }
    default: {
        std::vector<std::string> words;
        std::string w;
        for (size_t i = 0; i < n; ++i) {
            if (p[i] == ' ') {
                words.push_back(w);
                w.clear();
            } else {
                w += static_cast<char>(p[i]);
            }
        }
        words.push_back(w);
        isdnsim::FaultRule r;
        std::string err;
        if (isdnsim::parse_fault(words, r, err)) {
            if (r.count < 1 || (!r.up && !r.down))
                abort();
            isdnsim::FaultSet fs;
            fs.add(r);
            const uint8_t f[] = {0x00, 0x81, 0x02, 0x00};
            fs.apply(isdnsim::FrameDir::up, f, sizeof f, nullptr);
        }
        isdnsim::BRule b;
        if (isdnsim::parse_bfault(words, b, err)) {
            if (b.every < 1 || b.prob < 0 || b.prob > 1 || b.chan < 0 || b.chan > 2 ||
                (!b.up && !b.down))
                abort();
            isdnsim::BFaultSet bs;
            bs.add(b);
            uint8_t m[4] = {1, 2, 3, 4};
            if (isdnsim::BRule *hit = bs.apply(1, isdnsim::FrameDir::down))
                isdnsim::corrupt_message(*hit, m, sizeof m);
            bs.describe();
        }
        break;
    }
    }
    return 0;
}
