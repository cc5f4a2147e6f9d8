// The scripted network's messages, written by hand from each variant's
// message tables, decoded by the terminal's codec for that variant: every
// message a script sends must decode without an error, and every script
// must parse.
#include <gtest/gtest.h>

#include <dirent.h>

#include <functional>
#include <string>
#include <vector>

#include "codec_env.h"
#include "script.h"

using namespace codec_test;
using isdnsim::Script;
using isdnsim::ScriptCallRef;
using isdnsim::StepKind;

namespace {

std::vector<std::string> scripts_of(const std::string &variant)
{
    std::vector<std::string> out;
    const std::string dir = std::string(SCRIPTS_DIR) + "/" + variant;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d)) {
            std::string n = e->d_name;
            if (n.size() > 4 && n.compare(n.size() - 4, 4, ".scr") == 0)
                out.push_back(dir + "/" + n);
        }
        closedir(d);
    }
    return out;
}

struct Variant { const char *name; std::function<void()> use; };

const Variant kDecoded[] = {
    {"etsi", use_ets}, {"tr6", use_tr6}, {"ntt", use_ntt}, {"hkt", use_hkt}, {"au1", use_au1},
    {"vn3", use_vn3}, {"vn6", use_vn6},
};

// Variants whose scripts are checked for form only until their tables exist.
const char *const kParsedOnly[] = {"bt2"};

// A protocol_error script sends faulty messages on purpose (its lab case
// checks the terminal's answers): it is checked for form only.
bool faulty_on_purpose(const std::string &file)
{
    return file.find("/protocol_error-") != std::string::npos;
}

}  // namespace

TEST(ScriptedNetwork, EveryNetworkMessageDecodesForItsVariant)
{
    for (const Variant &v : kDecoded) {
        const auto files = scripts_of(v.name);
        EXPECT_GE(files.size(), 5u) << v.name;
        for (const std::string &f : files) {
            Script s;
            std::string err;
            ASSERT_TRUE(isdnsim::script_load(f, s, err)) << err;
            if (faulty_on_purpose(f)) continue;
            ScriptCallRef cr{true, 0x05};
            for (const auto &st : s.steps) {
                if (st.kind == StepKind::call)
                    cr = ScriptCallRef{true, static_cast<uint8_t>(st.ch ? st.ch : 0x05)};
                if (st.kind != StepKind::send && st.kind != StepKind::broadcast)
                    continue;
                std::vector<uint8_t> m;
                ASSERT_TRUE(isdnsim::script_build(st.toks, cr, m)) << f << ":" << st.line;
                SCOPED_TRACE(f + ":" + std::to_string(st.line) + ": " + hex(m));
                v.use();
                new_event('d');
                core.calls.clear();
                const bool setup = m.size() > 3 && m[3] == 0x05;
                core.ces = setup ? 0 : 1;
                // A flag of 1 from the network: the terminal's own call.
                if (!setup)
                    add_call(internal_ref(m[2] & 0x7f, !(m[2] & 0x80)), 10);
                decoded d = decode(m);
                EXPECT_EQ(d.errors, "");
                EXPECT_EQ(d.result, RES_DONE);
            }
        }
    }
}

TEST(ScriptedNetwork, ScriptsOfTheOtherVariantsParse)
{
    for (const char *v : kParsedOnly) {
        const auto files = scripts_of(v);
        EXPECT_GE(files.size(), 5u) << v;
        for (const std::string &f : files) {
            Script s;
            std::string err;
            EXPECT_TRUE(isdnsim::script_load(f, s, err)) << err;
        }
    }
}
