// Requests of the user are outside input: random ACU primitives of every
// code, size and content, on call and management sapis, between real
// calls, must never stop the daemon or lose a message.
#include <gtest/gtest.h>

#include <random>

#include "cc_test_env.h"
#include "stack/cc/cc_int.h"

using namespace cc_test;

namespace {

TEST(CcRobust, RandomUserRequestsNeitherStopNorLeak)
{
    const uint8_t codes[] = {ACU_CONN_RQ, ACU_CONN_RS, ACU_CLEAR_RQ, ACU_CLEAR_RS, ACU_ALERT_RQ,
                             ACU_PROGRESS_RQ, ACU_INFO_RQ, ACU_INIT_RQ, ACU_SETPARM_RQ,
                             ACU_USER_INFO_RQ, ACU_SUSPEND_RQ, ACU_RESUME_RQ, ACU_TEST_RQ,
                             ACU_DIGIT_RQ, ACU_FACILITY_RQ, ACU_RS_MODE_RQ, ACU_INFORMATION_RQ,
                             ACU_CALL_PROC_RQ, 'x'};
    const uint8_t profiles[] = {'V', 'D', 'K', '1', 'X', 'U', 'P', 0, 0xFF};
    const uint8_t conn_ids[] = {0, 1, 2, 3, 127, 250, 254};
    for (unsigned seed = 1; seed <= 60; ++seed) {
        env e;
        cc_config_t r = default_record();
        r.profile[0].in_calls_behaviour = seed % 2;
        add_local(r.profile[0], 0, "1234", 1, "VD");
        ASSERT_EQ(e.configure(r), 0);
        std::mt19937 rng(seed);
        auto pick = [&](auto& a) { return a[rng() % (sizeof a / sizeof a[0])]; };
        for (int i = 0; i < 300; ++i) {
            switch (rng() % 10) {
            case 8:
            case 9: {   // a network primitive with a channel, a cause, a display
                const uint8_t ns_codes[] = {CONN_CO, CALL_PROC_IN, SETUP_ACK_IN, ALERT_IN, INFO_IN,
                                            CLEAR_IN, SUSPEND_CO, RESUME_CO, PROGRESS_IN,
                                            USER_INFO_IN, RESTART_IN, NOTIFY_IN};
                uint8_t code = pick(ns_codes);
                body b(16);
                uint8_t ch = uint8_t(rng() % 5);
                if (rng() % 2)
                    b.add(0, rng() % 3 ? ets_chan_bri(ch, uint8_t(rng() % 2))
                                       : bytes{1, 0, 0, 1, 0, 3, 2, uint8_t(rng()), 0});
                if (rng() % 2)
                    b.add(1, rng() % 2 ? ets_cause(uint8_t(rng() % 8), uint8_t(rng() % 16)) : str("dsp"));
                if (rng() % 2)
                    b.add(2, code == RESTART_IN ? bytes{uint8_t(rng() % 2 ? 7 : 0)} : str("display"));
                if (code == INFO_IN && rng() % 2)
                    b.add(4, ets_called("98765"));
                e.from_ns(code, code == RESTART_IN ? 127 : pick(conn_ids), b.data());
                break;
            }
            case 0: {   // a well-formed incoming call now and then
                ets_setup s;
                s.chan = int(rng() % 4) - 1;
                s.excl = uint8_t(rng() % 2);
                s.has_called = rng() % 3 != 0;
                e.from_ns(CONN_IN, pick(conn_ids), ets_conn_in(s));
                break;
            }
            case 1:
                e.ns_error(pick(conn_ids), uint16_t('a' + rng() % 26), uint16_t(rng()));
                break;
            case 2:
                e.from_ns(CLEAR_CO, pick(conn_ids), body(8).data());
                break;
            default: {
                bytes d(rng() % 300);
                for (auto& b : d)
                    b = uint8_t(rng());
                if (d.size() > 2 && rng() % 2)
                    d[2] = pick(profiles);
                if (d.size() > 1 && rng() % 2)
                    d[1] = pick(profiles);
                uint8_t sapi = rng() % 4 ? 'a' : 'A';
                e.from_user(pick(codes), pick(conn_ids), d, sapi);
                break;
            }
            }
        }
        // Every call context given back, then nothing may be left.
        for (cc_na_block* b = p_cc_tree; b; b = b->p_next) {
            p_cc_na = &b->na;
            for (cc_access_first_call(0); p_cc_call; cc_access_next_call(0)) {
                p_cc_profile = p_cc_call->p_profile;
                cc_call_clear();
            }
            for (int ch = 0; ch < b->na.b_chan_nb; ++ch)
                EXPECT_EQ(b->na.b_chan[ch].busy, 0) << "seed " << seed << " channel " << ch + 1;
        }
        e.take();
        EXPECT_TRUE(stack_test::no_pool_leak()) << "seed " << seed;
    }
}

} // namespace
