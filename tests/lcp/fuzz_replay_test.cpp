// The fuzz entries over the kept seeds and a fixed stream of mutations of
// them, so every build (the sanitizer build too) runs what the fuzzers found.
#include "fuzz_lcp.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::vector<uint8_t>> seeds(const std::string &kind)
{
    std::vector<std::vector<uint8_t>> v;
    std::string dir = std::string(LCP_SEED_DIR) + "/" + kind;
    if (DIR *d = opendir(dir.c_str())) {
        while (struct dirent *e = readdir(d)) {
            if (e->d_name[0] == '.')
                continue;
            std::ifstream f(dir + "/" + e->d_name, std::ios::binary);
            v.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        }
        closedir(d);
    }
    return v;
}

struct Kind {
    const char *name;
    int         kind;
};

class LcpFuzzReplay : public ::testing::TestWithParam<Kind> {};

TEST_P(LcpFuzzReplay, SeedsAndMutations)
{
    auto s = seeds(GetParam().name);
    ASSERT_GE(s.size(), 2u);
    for (const auto &in : s)
        lcp_fuzz_one(GetParam().kind, in.data(), in.size());
    std::mt19937 rng(4242);
    for (int i = 0; i < 1500; ++i) {
        std::vector<uint8_t> in = s[rng() % s.size()];
        int edits = 1 + static_cast<int>(rng() % 6);
        for (int e = 0; e < edits; ++e) {
            switch (rng() % 3) {
            case 0:
                if (!in.empty())
                    in[rng() % in.size()] = static_cast<uint8_t>(rng());
                break;
            case 1:
                in.insert(in.begin() + static_cast<long>(in.empty() ? 0 : rng() % in.size()),
                          static_cast<uint8_t>(rng()));
                break;
            default:
                if (in.size() > 1)
                    in.erase(in.begin() + static_cast<long>(rng() % in.size()));
                break;
            }
        }
        lcp_fuzz_one(GetParam().kind, in.data(), in.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Parsers, LcpFuzzReplay,
                         ::testing::Values(Kind{"lcp", LCP_FUZZ_LCP}, Kind{"pap", LCP_FUZZ_PAP},
                                           Kind{"chap", LCP_FUZZ_CHAP}, Kind{"lqr", LCP_FUZZ_LQR},
                                           Kind{"deframer", LCP_FUZZ_DEFRAMER}),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
