// Runs the fuzz entries on their seeds and on a bounded, deterministic set
// of mutations of them, so that every CI run exercises the decoders on
// hostile input (the libFuzzer targets go further when built with clang).
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "codec_env.h"
#include "fuzz_ns.h"
#include "samples.h"

using namespace codec_test;

namespace {

using bytes = std::vector<uint8_t>;

std::vector<bytes> read_dir(const std::string& dir) {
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

// Seeds made from the codec itself: every message it sends, every
// primitive body it writes.
std::vector<bytes> message_seeds() {
    std::vector<bytes> out;
    for (const ns_tab_spdu_row& m : ETS_TAB_SPDU) {
        if (!(m.send & FG_TE_NET)) continue;
        use_ets();
        new_event('C');
        add_call(internal_ref(5, false), 10);
        core.current = 0;
        for (const ns_ie_row* r = m.ie; r->id != NS_IE_END; ++r)
            if (r->send & FG_TE_NET) fill_registered(r->codeset, r->id, 0);
        encoded e = encode(m.type, internal_ref(5, false));
        if (e.result != RES_DONE) continue;
        e.bytes[2] |= 0x80;   // as the network answers our call
        bytes s = {0xD0};     // call in state 10
        s.insert(s.end(), e.bytes.begin(), e.bytes.end());
        out.push_back(s);
    }
    return out;
}

std::vector<bytes> primitive_seeds() {
    static const char codes[] = "ABCDEGHIKMNOPQTYZ";
    std::vector<bytes> out;
    use_ets();
    for (size_t c = 0; c + 1 < sizeof codes; ++c) {
        uint8_t ri = ns_access_tab_ssdu(uint8_t(codes[c]));
        if (ri == RES_NO_INDEX) continue;
        const ns_tab_ssdu_row& p = ETS_TAB_SSDU[ri];
        use_ets();
        new_event('C');
        for (uint8_t k = 0; k < p.nb; ++k) fill_registered(p.ie[k].codeset, p.ie[k].id, 0);
        uint8_t buf[300];
        p_ssdu = buf;
        p_ssdu_end = buf + sizeof buf;
        uint16_t n = 0;
        if (s_ssdu(p.code, &n) != RES_DONE) continue;
        bytes s = {0xD0, uint8_t(c)};
        s.insert(s.end(), buf, buf + n);
        out.push_back(s);
    }
    return out;
}

struct rng {
    uint32_t s;
    uint32_t next() { s ^= s << 13; s ^= s >> 17; s ^= s << 5; return s; }
};

bytes mutate(bytes b, rng& r) {
    int edits = 1 + int(r.next() % 4);
    for (int i = 0; i < edits; ++i) {
        switch (r.next() % 5) {
        case 0: if (!b.empty()) b[r.next() % b.size()] ^= uint8_t(1u << (r.next() % 8)); break;
        case 1: if (!b.empty()) b[r.next() % b.size()] = uint8_t(r.next()); break;
        case 2: if (b.size() > 1) b.resize(1 + r.next() % (b.size() - 1)); break;
        case 3: b.insert(b.begin() + long(r.next() % (b.size() + 1)), uint8_t(r.next())); break;
        case 4: if (b.size() > 2) { size_t at = 1 + r.next() % (b.size() - 1); b.insert(b.begin() + long(at), b.begin() + 1, b.begin() + long(at)); } break;
        }
    }
    if (b.size() > 300) b.resize(300);
    return b;
}

void replay(int (*entry)(const uint8_t*, size_t), std::vector<bytes> seeds) {
    ASSERT_FALSE(seeds.empty());
    rng r{0x12345678};
    for (const bytes& s : seeds) {
        ASSERT_NO_THROW(entry(s.data(), s.size())) << hex(s);
        for (int i = 0; i < 400; ++i) {
            bytes m = mutate(s, r);
            ASSERT_NO_THROW(entry(m.data(), m.size())) << hex(m);
        }
    }
}

void append(std::vector<bytes>& to, const std::vector<bytes>& from) { to.insert(to.end(), from.begin(), from.end()); }

// With NS_CODEC_WRITE_SEEDS set, the generated seeds are written there
// (how the committed seed files were made).
void maybe_write(const char* sub, const std::vector<bytes>& seeds) {
    const char* dir = std::getenv("NS_CODEC_WRITE_SEEDS");
    if (!dir) return;
    for (size_t i = 0; i < seeds.size(); ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "/%s/gen_%02zu.bin", sub, i);
        std::ofstream f(std::string(dir) + name, std::ios::binary);
        f.write(reinterpret_cast<const char*>(seeds[i].data()), long(seeds[i].size()));
    }
}

} // namespace

TEST(FuzzReplay, ReceivedMessages) {
    std::vector<bytes> seeds = read_dir(std::string(NS_CODEC_SEEDS) + "/msg");
    std::vector<bytes> gen = message_seeds();
    maybe_write("msg", gen);
    append(seeds, gen);
    replay(fuzz_ns_msg_one, seeds);
}

TEST(FuzzReplay, PrimitiveBodies) {
    std::vector<bytes> seeds = read_dir(std::string(NS_CODEC_SEEDS) + "/ssdu");
    std::vector<bytes> gen = primitive_seeds();
    maybe_write("ssdu", gen);
    append(seeds, gen);
    replay(fuzz_ns_ssdu_one, seeds);
}
