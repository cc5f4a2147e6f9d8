// The whole-stack fuzz entry on its seeds (scripts of the scenario tests'
// calls and of every variant's calls in the lab), on the findings kept as
// regressions, on the inputs the fuzzer kept (corpus.bin: records of u32
// length + octets) and on a fixed set of mutations of the seeds: none may
// trap, leak or leave a B channel held.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_stack_calls.h"

namespace {

using bytes = std::vector<uint8_t>;

std::vector<bytes> read_dir(const std::string& dir)
{
    std::vector<bytes> out;
    DIR* d = opendir(dir.c_str());
    if (!d) return out;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream f(dir + "/" + e->d_name, std::ios::binary);
        out.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    closedir(d);
    return out;
}

struct rng {
    uint32_t s;
    uint32_t next() { s ^= s << 13; s ^= s >> 17; s ^= s << 5; return s; }
};

// Octet edits, cuts, insertions and a repeated stretch (a record again).
bytes mutate(bytes b, rng& r)
{
    const int edits = 1 + int(r.next() % 4);
    for (int i = 0; i < edits; ++i) {
        switch (r.next() % 5) {
        case 0: if (!b.empty()) b[r.next() % b.size()] ^= uint8_t(1u << (r.next() % 8)); break;
        case 1: if (!b.empty()) b[r.next() % b.size()] = uint8_t(r.next()); break;
        case 2: if (b.size() > 1) b.resize(1 + r.next() % (b.size() - 1)); break;
        case 3: b.insert(b.begin() + long(r.next() % (b.size() + 1)), uint8_t(r.next())); break;
        case 4:
            if (b.size() > 2) {
                const size_t from = r.next() % b.size(), n = 1 + r.next() % (b.size() - from);
                const bytes part(b.begin() + long(from), b.begin() + long(from + n));
                b.insert(b.begin() + long(r.next() % (b.size() + 1)), part.begin(), part.end());
            }
            break;
        }
    }
    if (b.size() > 4000) b.resize(4000);
    return b;
}

TEST(StackCallsReplay, SeedsAndFindings)
{
    std::vector<bytes> seeds = read_dir(STACK_CALLS_SEEDS);
    const std::vector<bytes> found = read_dir(STACK_CALLS_REGRESSIONS);
    ASSERT_GE(seeds.size(), 10u);
    // Every interface file keeps calls of its own among the seeds.
    std::vector<int> per_file(fuzz_stack_calls_files());
    for (const bytes& s : seeds)
        if (!s.empty()) ++per_file[s[0] % per_file.size()];
    for (size_t f = 0; f < per_file.size(); ++f) EXPECT_GE(per_file[f], 2) << "interface file " << f;
    for (const bytes& s : seeds) fuzz_stack_calls_one(s.data(), s.size());
    for (const bytes& s : found) fuzz_stack_calls_one(s.data(), s.size());
}

TEST(StackCallsReplay, FuzzerCorpus)
{
    std::ifstream in(STACK_CALLS_CORPUS, std::ios::binary);
    ASSERT_TRUE(in) << STACK_CALLS_CORPUS;
    const bytes all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t i = 0;
    int n = 0;
    while (i + 4 <= all.size()) {
        uint32_t len;
        std::memcpy(&len, &all[i], 4);
        i += 4;
        ASSERT_LE(i + len, all.size());
        fuzz_stack_calls_one(all.data() + i, len);
        i += len;
        ++n;
    }
    EXPECT_GE(n, 1000);
}

TEST(StackCallsReplay, Mutations)
{
    const std::vector<bytes> seeds = read_dir(STACK_CALLS_SEEDS);
    ASSERT_FALSE(seeds.empty());
    rng r{0x2468ACE1};
    for (const bytes& s : seeds)
        for (int i = 0; i < 200; ++i) {
            const bytes m = mutate(s, r);
            fuzz_stack_calls_one(m.data(), m.size());
        }
}

} // namespace
