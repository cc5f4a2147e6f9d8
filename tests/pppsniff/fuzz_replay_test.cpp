// The fuzz entry over the kept seeds and a fixed stream of mutations of
// them, so every build (the sanitizer build too) runs what the fuzzer found.
#include "fuzz_entry.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(PppsniffFuzzReplay, SeedsAndMutations)
{
    std::vector<std::vector<uint8_t>> s;
    if (DIR *d = opendir(PPPSNIFF_SEED_DIR)) {
        while (struct dirent *e = readdir(d)) {
            if (e->d_name[0] == '.')
                continue;
            std::ifstream f(std::string(PPPSNIFF_SEED_DIR) + "/" + e->d_name, std::ios::binary);
            s.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        }
        closedir(d);
    }
    ASSERT_GE(s.size(), 5u);
    for (const auto &in : s)
        pppsniff_fuzz_one(in.data(), in.size());
    std::mt19937 rng(1994);
    for (int i = 0; i < 3000; ++i) {
        std::vector<uint8_t> in = s[rng() % s.size()];
        for (int e = 1 + static_cast<int>(rng() % 6); e > 0; --e) {
            size_t at = in.empty() ? 0 : rng() % in.size();
            switch (rng() % 3) {
            case 0:
                if (!in.empty())
                    in[at] = static_cast<uint8_t>(rng());
                break;
            case 1: in.insert(in.begin() + static_cast<long>(at), static_cast<uint8_t>(rng())); break;
            default:
                if (in.size() > 28)
                    in.erase(in.begin() + static_cast<long>(at));
            }
        }
        pppsniff_fuzz_one(in.data(), in.size());
    }
}

}  // namespace
