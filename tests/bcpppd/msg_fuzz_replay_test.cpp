// The message fuzz harness over its seeds, then over mutations of them.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

int bcp_msg_fuzz_one(const uint8_t *data, size_t size);

namespace {

std::vector<std::string> seeds()
{
    std::vector<std::string> out;
    DIR *d = opendir(BCPPP_MSG_SEEDS);
    if (d == nullptr)
        return out;
    while (dirent *e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        FILE *f = fopen((std::string(BCPPP_MSG_SEEDS) + "/" + e->d_name).c_str(), "rb");
        if (f == nullptr)
            continue;
        std::string s;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0)
            s.append(buf, n);
        fclose(f);
        out.push_back(s);
    }
    closedir(d);
    return out;
}

int run(const std::string &s) { return bcp_msg_fuzz_one(reinterpret_cast<const uint8_t *>(s.data()), s.size()); }

}  // namespace

TEST(MsgFuzzReplay, SeedsAndMutations)
{
    std::vector<std::string> all = seeds();
    ASSERT_GE(all.size(), 4u);
    int served = 0;
    for (const std::string &s : all)
        served += run(s);
    EXPECT_GE(served, int(all.size()));
    std::mt19937 rng(1994);
    for (int i = 0; i < 3000; i++) {
        std::string s = all[rng() % all.size()];
        int edits = 1 + int(rng() % 6);
        for (int e = 0; e < edits && !s.empty(); e++) {
            size_t at = rng() % s.size();
            switch (rng() % 4) {
            case 0: s[at] = char(rng()); break;
            case 1: s.erase(at, rng() % 8); break;
            case 2: s.insert(at, s.substr(rng() % s.size(), rng() % 48)); break;
            case 3: s[at] = char(s[at] ^ (1 << (rng() % 8))); break;
            }
        }
        run(s);
    }
}
