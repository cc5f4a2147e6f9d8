// Seeded random walks: network messages (well-formed, with wrong call
// references, and damaged), primitives, restarts, link failures and time,
// in any order. Whatever the peer does, the daemon stays up, the restart
// never keeps timers it does not need, every call stays in a known state,
// and every message and buffer comes home.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <random>

#include "etsi_paths.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_inst.h"

using namespace etsi_test;

namespace {

struct walker {
    env& e;
    std::mt19937 rng;

    unsigned pick(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(rng); }

    uint8_t some_conn()
    {
        static const uint8_t ids[] = {0, 1, 254, 253, 127};
        return ids[pick(5)];
    }

    // A call reference the network might use: one of a live call's, the
    // network's own, the global one, or any.
    uint8_t some_cr()
    {
        switch (pick(5)) {
        case 0: return cr(e, 0) ? cr(e, 0) : 0x81;
        case 1: return cr(e, 1) ? cr(e, 1) : 0x83;
        case 2: return NET_CR;
        case 3: return pick(2) ? 0x00 : 0x80;
        default: return uint8_t(pick(256));
        }
    }

    bytes some_message()
    {
        static const uint8_t types[] = {0x01, 0x02, 0x03, 0x05, 0x07, 0x0D, 0x0F, 0x20, 0x21, 0x22, 0x25,
                                        0x26, 0x2D, 0x2E, 0x45, 0x46, 0x4D, 0x4E, 0x5A, 0x62, 0x6E, 0x75,
                                        0x79, 0x7B, 0x7D, 0x11};
        const uint8_t t = types[pick(sizeof types)];
        const uint8_t c = t == 0x05 ? (pick(3) ? NET_CR : uint8_t(0x07 + 2 * pick(3))) : some_cr();
        bytes m = msg(t, c);
        auto add = [&](const bytes& x) { append(m, x); };
        static const uint8_t causes[] = {0x90, 0x91, 0x9E, 0xE0, 0xE4, 0xE5, 0xA2, 0xE6};
        switch (t) {
        case 0x01: case 0x02: case 0x0D: case 0x2E: if (pick(4)) add(IE_CHAN_B1); break;
        case 0x03: add(ie_progress(pick(2) ? 8 : 1)); break;
        case 0x05: add(IE_BC_SPEECH); add(IE_CHAN_B1); if (pick(3) == 0) add(IE_SENDING_COMPLETE); break;
        case 0x20: add(IE_UUI); break;
        case 0x21: case 0x22: case 0x45: case 0x4D: case 0x5A:
            if (pick(4)) add(ie_cause(causes[pick(sizeof causes)]));
            break;
        case 0x46: case 0x4E: add(ie_restart(pick(3) ? 7 : 0)); break;
        case 0x62: add(IE_FACILITY); break;
        case 0x6E: add(IE_NOTIF); break;
        case 0x7B: if (pick(2)) add(ie_called("1")); if (pick(2)) add(IE_SENDING_COMPLETE); break;
        case 0x7D:
            add(ie_cause(causes[pick(sizeof causes)]));
            if (pick(5)) add(ie_call_state(uint8_t(pick(26))));
            break;
        default: break;
        }
        // Damage: cut, flip or extend.
        switch (pick(8)) {
        case 0: if (m.size() > 3) m.resize(3 + pick(unsigned(m.size() - 3))); break;
        case 1: if (m.size() > 4) m[4 + pick(unsigned(m.size() - 4))] ^= uint8_t(1u << pick(8)); break;
        case 2: for (unsigned i = pick(6); i > 0; --i) m.push_back(uint8_t(pick(256))); break;
        default: break;
        }
        return m;
    }

    bytes some_body(uint8_t code)
    {
        switch (code) {
        case 'A': return conn_rq();
        case 'C': return pick(3) ? clear_rq(1, uint8_t(pick(2) ? 0 : 3)) : body('C');
        case 'E': return info_rq(pick(2) ? "7" : nullptr, pick(2));
        case 'K': return pick(2) ? fac_rq() : body('K');
        case 'M': return user_info_rq();
        case 'P': return progress_rq();
        case 'Y': return restart_rs();
        case 'Z': return notify_rq();
        case 'Q': case 'T': return {};
        default: return body(code);
        }
    }

    void one_step()
    {
        static const uint8_t prims[] = {'A', 'B', 'C', 'D', 'E', 'G', 'H', 'I', 'K',
                                        'M', 'N', 'O', 'P', 'Q', 'T', 'Y', 'Z'};
        static const uint32_t waits[] = {1000, 4000, 15000, 30000, 45000, 100000, 120000};
        switch (pick(20)) {
        case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7:
            e.from_net(some_message());
            break;
        case 8: case 9: case 10: case 11: case 12: case 13: {
            uint8_t code = prims[pick(sizeof prims)];
            uint8_t id = code == 'Y' ? 127 : some_conn();
            e.from_cc(code, id, some_body(code));
            break;
        }
        case 14: e.from_mns('C'); break;
        case 15: e.link_down(); break;
        case 16: e.link_up(); break;
        default: e.elapse(waits[pick(unsigned(std::size(waits)))]); break;
        }
        e.take();
    }

    void check_invariants(unsigned seed, int n)
    {
        ns_dlci* d = e.dlci();
        ASSERT_NE(d, nullptr);
        const uint8_t rs = d->restart_state;
        ASSERT_TRUE(rs == NS_REST_NULL || rs == NS_REST_1 || rs == NS_REST_2) << "seed " << seed << " step " << n;
        if (rs == NS_REST_NULL) {
            EXPECT_FALSE(d->timer[p_tab_timer_idx[1]].running) << "T316 without restart, seed " << seed << " step " << n;
            EXPECT_FALSE(d->timer[p_tab_timer_idx[2]].running) << "T317 without restart, seed " << seed << " step " << n;
        }
        for (ns_access_first_call(); p_call; ns_access_next_call()) {
            static const std::string known = std::string("\x00\x01\x02\x03\x04\x06\x07\x08\x09\x0a\x0b\x0c\x0f\x11\x13\x19", 16);
            const uint8_t s = p_call->state;
            EXPECT_TRUE(s == NS_CALL_FREE || s == NS_CALL_WAIT_DL || known.find(char(s)) != std::string::npos)
                << "state " << int(s) << ", seed " << seed << " step " << n;
        }
        p_call = nullptr;
    }
};

class Walk : public ::testing::TestWithParam<unsigned> {};

TEST_P(Walk, StaysUpAndConsistent)
{
    const unsigned seed = GetParam();
    env e;
    walker w{e, std::mt19937(seed)};
    for (int n = 0; n < 60; ++n) {
        w.one_step();
        w.check_invariants(seed, n);
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_EQ(e.log_text().find("aborted"), std::string::npos);
}

// ETSI_WALKS=n runs more walks (a longer hunt by hand).
unsigned walks()
{
    const char* n = std::getenv("ETSI_WALKS");
    return n ? unsigned(std::strtoul(n, nullptr, 10)) : 300u;
}

INSTANTIATE_TEST_SUITE_P(Etsi, Walk, ::testing::Range(0u, walks()));

} // namespace
