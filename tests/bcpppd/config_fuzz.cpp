// One configuration file through the reader, from bytes: the libFuzzer
// target and the seed and mutation replay of the unit tests.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bcp_test_util.h"

namespace {

bool no_lookup(const char *, uint8_t *) { return false; }

char path[64];   // each input is written here
void remove_input() { unlink(path); }

int config_fuzz_one(const uint8_t *data, size_t size)
{
    static FILE *sink;
    if (path[0] == '\0') {
        snprintf(path, sizeof path, "/tmp/bcppp_fuzz.%d", int(getpid()));
        atexit(remove_input);
        sink = fopen("/dev/null", "w");
    }
    FILE *f = fopen(path, "wb");
    if (f == nullptr)
        return 0;
    fwrite(data, 1, size, f);
    fclose(f);
    FILE *saved = log_file;
    int saved_debug = debug;
    log_file = sink;
    debug = 42;   // every line of the reader is formatted
    bcp_host_lookup = no_lookup;
    const char *msg = nullptr;
    int err = 0;
    int ok = parse_bcppp_config_file(path, &msg, &err) ? 1 : 0;
    bcp_test::free_all_paths();
    while (iflist != nullptr) {
        bcp_ifname *n = iflist->next;
        free(iflist);
        iflist = n;
    }
    log_file = saved;
    debug = saved_debug;
    unlink(path);
    return ok;
}

}  // namespace

#ifdef KRVL_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    config_fuzz_one(data, size);
    return 0;
}
#else
std::vector<std::string> seeds()
{
    std::vector<std::string> out;
    DIR *d = opendir(BCPPP_SEEDS);
    if (d == nullptr)
        return out;
    while (dirent *e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        FILE *f = fopen((std::string(BCPPP_SEEDS) + "/" + e->d_name).c_str(), "rb");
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

// Each seed as it is, then mutated: bytes flipped, cut, duplicated.
TEST(ConfigFuzzReplay, SeedsAndMutations)
{
    std::vector<std::string> all = seeds();
    ASSERT_GE(all.size(), 3u);
    int accepted = 0;
    for (const std::string &s : all)
        accepted += config_fuzz_one(reinterpret_cast<const uint8_t *>(s.data()), s.size());
    EXPECT_GE(accepted, 1);
    std::mt19937 rng(1661);
    for (int i = 0; i < 1500; i++) {
        std::string s = all[rng() % all.size()];
        int edits = 1 + int(rng() % 8);
        for (int e = 0; e < edits && !s.empty(); e++) {
            size_t at = rng() % s.size();
            switch (rng() % 4) {
            case 0: s[at] = char(rng()); break;
            case 1: s.erase(at, rng() % 16); break;
            case 2: s.insert(at, s.substr(rng() % s.size(), rng() % 64)); break;
            case 3: s.insert(at, 1, "\\ \n#:*0x9"[rng() % 9]); break;
            }
        }
        config_fuzz_one(reinterpret_cast<const uint8_t *>(s.data()), s.size());
    }
}
#endif
