// A long seeded sequence of mixed operations on many streams: opens,
// closes, data both ways, pushes and pops, links and unlinks, ioctls,
// time passing.  Whatever the order, nothing may leak or crash (the
// sanitizer build catches use after free), and every driver ends closed.
#include "harness.h"

#include <deque>
#include <random>

using namespace enginetest;

namespace {

class SoakTest : public EngineTest {};

struct Open {
    sh::Head *h;
    bool      mux;     // a testmux upper
    bool      pipe;
};

// One seeded run; counts the ioctls that succeeded by kind (tag).
void soak(unsigned seed, int ok_by_tag[5])
{
    std::mt19937 rng(seed);
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    std::deque<Rec> recs;  // ctx of every open, alive to the end
    std::vector<Open> open_;
    const char *paths[] = {"/dev/echo", "/dev/echo", "/dev/echo1", "/dev/pair/0", "/dev/pair/1", "/dev/testmux"};

    for (int step = 0; step < 4000; ++step) {
        int op = static_cast<int>(pick(12));
        if (open_.empty() || (op == 0 && open_.size() < 40)) {
            const char *p = paths[pick(std::size(paths))];
            recs.emplace_back();
            sh::Head *h = nullptr;
            if (sh::head_open(p, 0, kRoot, &kOps, &recs.back(), &h) == 0 && (recs.back().h = h))
                open_.push_back(Open{h, std::string(p) == "/dev/testmux", false});
            continue;
        }
        Open &o = open_[pick(open_.size())];
        sh::Head *h = o.h;
        switch (op) {
        case 1: {  // a pipe
            recs.emplace_back();
            Rec *a = &recs.back();
            recs.emplace_back();
            sh::Head *x, *y;
            ASSERT_EQ(sh::pipe_open(kRoot, &kOps, a, &recs.back(), &x, &y), 0);
            open_.push_back(Open{x, false, true});
            open_.push_back(Open{y, false, true});
            break;
        }
        case 2: {  // close
            size_t i = static_cast<size_t>(&o - open_.data());
            sh::head_close(h);
            open_.erase(open_.begin() + static_cast<long>(i));
            break;
        }
        case 3:
        case 4:
            if (sh::head_canput(h, 0))
                sh::head_put(h, msg(std::string(pick(300), 'x'), pick(4) == 0 ? M_PROTO : M_DATA));
            break;
        case 5: {
            static int released;
            static sh::PassedFile pf{1, 0, 0, nullptr, [](sh::PassedFile *) { ++released; }};
            sh::head_put(h, sh::passfp_alloc(&pf));
            break;
        }
        case 6:
            for (int n = static_cast<int>(pick(5)); n-- > 0;)
                freemsg(sh::head_getq(h));
            break;
        case 7: {
            sh::IocReq q = simple(pick(2) ? I_PUSH : I_POP, 0, "testmod");
            q.tag = 1;
            q.cred = kRoot;
            sh::head_ioctl(h, q);
            break;
        }
        case 8:
        case 9: {  // link this stream under a multiplexor, or unlink there
            std::vector<sh::Head *> muxes;
            for (auto &m : open_)
                if (m.mux)
                    muxes.push_back(m.h);
            if (muxes.empty())
                break;
            sh::Head *u = muxes[pick(muxes.size())];
            sh::IocReq q = op == 8 ? simple(pick(3) ? I_LINK : I_PLINK, 0, nullptr, h)
                                   : simple(pick(2) ? I_UNLINK : I_PUNLINK, MUXID_ALL);
            q.tag = op == 8 ? 2 : 3;
            q.cred = kRoot;
            sh::head_ioctl(u, q);
            break;
        }
        case 10: {
            static const int cmds[] = {ECHO_IOC_ACKDATA, ECHO_IOC_NOANSWER, ECHO_IOC_FLUSHUP, ECHO_IOC_HANGUP,
                                       TESTMOD_IOC_COUNT, ECHO_IOC_STOP, ECHO_IOC_START, ECHO_IOC_DELAYED};
            int arg = static_cast<int>(pick(50));
            sh::IocReq q = istr(cmds[pick(std::size(cmds))], &arg, sizeof arg, pick(2) ? 0 : 500);
            q.tag = 4;
            q.cred = kRoot;
            sh::head_ioctl(h, q);
            break;
        }
        default:
            sh::engine_clock_advance(static_cast<int64_t>(pick(3000)) * 1000000);
            break;
        }
        sh::engine_run();
    }
    for (auto &rc : recs)
        for (auto &d : rc.done)
            if (d.tag < 5)
                ok_by_tag[d.tag] += d.error == 0;
    while (!open_.empty()) {
        sh::head_close(open_.back().h);
        open_.pop_back();
    }
    sh::engine_clock_advance(60LL * 1000000000);
    sh::engine_run();
    // persistent links may hold streams nobody has open any more
    Rec r;
    sh::Head *u = nullptr;
    ASSERT_EQ(sh::head_open("/dev/testmux", 0, kRoot, &kOps, &r, &u), 0);
    r.h = u;
    sh::IocReq q = simple(I_PUNLINK, MUXID_ALL);
    q.cred = kRoot;
    sh::head_ioctl(u, q);
    sh::engine_run();
    sh::head_close(u);
    EXPECT_EQ(sh_test_echo_open_streams(), 0) << "seed " << seed;
    EXPECT_EQ(sh_test_pair_open_streams(), 0) << "seed " << seed;
    EXPECT_EQ(sh_test_testmux_open_streams(), 0) << "seed " << seed;
    EXPECT_EQ(sh_test_testmod_instances(), 0) << "seed " << seed;
    EXPECT_EQ(sh::engine_mblks_alive(), 0) << "seed " << seed;
}

TEST_F(SoakTest, MixedOperationsLeaveNothingBehind)
{
    int ok_by_tag[5] = {};
    for (unsigned seed = 1; seed <= 8; ++seed)
        soak(seed, ok_by_tag);
    // the runs really did push and pop, link, unlink and answer ioctls
    for (int t = 1; t < 5; ++t)
        EXPECT_GT(ok_by_tag[t], 20) << "ioctl kind " << t;
}

}  // namespace
