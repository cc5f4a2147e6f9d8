// The fuzz entry over the kept seeds and a fixed stream of mutations of
// them, so every build (and the sanitizer build) runs what the fuzzer found.
#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

int isdnline_fuzz_one(const uint8_t *data, size_t size);

static std::vector<std::vector<uint8_t>> seeds()
{
    std::vector<std::vector<uint8_t>> v;
    if (DIR *d = opendir(ISDNLINE_SEED_DIR)) {
        while (struct dirent *e = readdir(d)) {
            if (e->d_name[0] == '.')
                continue;
            std::ifstream f(std::string(ISDNLINE_SEED_DIR) + "/" + e->d_name, std::ios::binary);
            v.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        }
        closedir(d);
    }
    return v;
}

TEST(IsdnlineFuzzReplay, SeedsAndMutations)
{
    auto s = seeds();
    ASSERT_GE(s.size(), 6u);
    for (const auto &in : s)
        isdnline_fuzz_one(in.data(), in.size());
    std::mt19937 rng(12345);
    for (int i = 0; i < 20000; ++i) {
        std::vector<uint8_t> in = s[rng() % s.size()];
        int edits = 1 + static_cast<int>(rng() % 4);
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
        isdnline_fuzz_one(in.data(), in.size());
    }
}
