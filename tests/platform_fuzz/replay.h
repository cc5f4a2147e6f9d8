// Replay of a fuzz target's kept inputs and of a fixed stream of their
// mutations, so that every build (the sanitizer build too) runs what the
// fuzzer found.
#ifndef TESTS_PLATFORM_FUZZ_REPLAY_H
#define TESTS_PLATFORM_FUZZ_REPLAY_H

#include <dirent.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace fuzzreplay {

inline std::vector<std::vector<uint8_t>> inputs(const std::string &dir)
{
    std::vector<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (struct dirent *e = readdir(d))
            if (e->d_name[0] != '.')
                names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    std::vector<std::vector<uint8_t>> v;
    for (const auto &n : names) {
        std::ifstream f(dir + "/" + n, std::ios::binary);
        v.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    return v;
}

// Runs every input, then `rounds` mutations of them (byte changes,
// insertions, deletions); returns how many inputs there were.
template <typename F>
size_t replay(const std::string &dir, int rounds, F one)
{
    auto s = inputs(dir);
    for (const auto &in : s)
        one(in.data(), in.size());
    if (s.empty())
        return 0;
    std::mt19937 rng(12345);
    for (int i = 0; i < rounds; ++i) {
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
        one(in.data(), in.size());
    }
    return s.size();
}

}  // namespace fuzzreplay

#endif
