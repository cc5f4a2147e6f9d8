// Independent check of the encoder: messages we build are written into a
// LAPD capture (link type 177) and decoded by tshark, which must find the
// values we meant and nothing malformed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "codec_env.h"
#include "samples.h"

using namespace codec_test;

namespace {

using bytes = std::vector<uint8_t>;

void put16(bytes& b, uint16_t v) { b.push_back(uint8_t(v >> 8)); b.push_back(uint8_t(v)); }
void put32le(bytes& b, uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i))); }

// One pcap record: the 16-octet LAPD pseudo-header (user side, outgoing)
// and a Q.921 I frame (SAPI 0, TEI 64, command from the user) with `l3`.
bytes record(const bytes& l3, uint8_t ns, uint32_t sec) {
    bytes f;
    put16(f, 4);          // packet type: sent by us
    put16(f, 0x20FD);     // ARPHRD_LAPD
    put16(f, 1);          // address length
    f.push_back(0);       // 0: captured on the user side
    for (int i = 0; i < 7; ++i) f.push_back(0);
    put16(f, 0x0030);     // ETH_P_LAPD
    f.push_back(0x00);    // SAPI 0, C/R 0 (command from the user), EA 0
    f.push_back(0x81);    // TEI 64, EA 1
    f.push_back(uint8_t(ns << 1));   // I frame, N(S)
    f.push_back(0x00);    // N(R) 0, P 0
    f.insert(f.end(), l3.begin(), l3.end());
    bytes r;
    put32le(r, sec);
    put32le(r, 0);
    put32le(r, uint32_t(f.size()));
    put32le(r, uint32_t(f.size()));
    r.insert(r.end(), f.begin(), f.end());
    return r;
}

bytes pcap(const std::vector<bytes>& msgs) {
    bytes p;
    put32le(p, 0xA1B2C3D4);
    p.push_back(2); p.push_back(0); p.push_back(4); p.push_back(0);
    put32le(p, 0);
    put32le(p, 0);
    put32le(p, 65535);
    put32le(p, 177);      // LINKTYPE_LINUX_LAPD
    for (size_t i = 0; i < msgs.size(); ++i) {
        bytes r = record(msgs[i], uint8_t(i), uint32_t(1000 + i));
        p.insert(p.end(), r.begin(), r.end());
    }
    return p;
}

std::string run(const std::string& cmd) {
    std::string out;
    FILE* f = popen(cmd.c_str(), "r");
    if (!f) return out;
    char buf[512];
    while (fgets(buf, sizeof buf, f)) out += buf;
    pclose(f);
    return out;
}

struct tshark_out { std::string fields, malformed, text; };

// Writes the messages into a capture and has tshark decode it: the fields
// asked for, the count of malformed frames and the full text.
tshark_out tshark(const std::vector<bytes>& msgs, const std::string& fields) {
    tshark_out o;
    char dir[] = "/tmp/ns_codec_tshark.XXXXXX";
    if (!mkdtemp(dir)) return o;
    std::string file = std::string(dir) + "/q931.pcap";
    bytes p = pcap(msgs);
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(p.data(), 1, p.size(), f);
        std::fclose(f);
        o.fields = run("timeout 120 tshark -n -r " + file + fields + " 2>/dev/null");
        o.malformed = run("timeout 120 tshark -n -r " + file + " -Y _ws.malformed 2>/dev/null | wc -l");
        o.text = run("timeout 120 tshark -n -r " + file + " -V 2>&1");
    }
    unlink(file.c_str());
    rmdir(dir);
    return o;
}

bool have_tshark() { return std::system("command -v tshark >/dev/null 2>&1") == 0; }

} // namespace

TEST(Tshark, SetupAndDisconnectDecodeAsIntended) {
    if (!have_tshark()) GTEST_SKIP() << "tshark not installed";
    use_ets();

    // SETUP: speech bearer, B1 exclusive, calling and called numbers.
    new_event('C');
    for (uint8_t id : {0x04, 0x18, 0x6C, 0x70}) fill_registered(0, id, 0);
    encoded setup = encode(0x05, internal_ref(5, false));
    ASSERT_EQ(setup.result, RES_DONE);

    // DISCONNECT with cause 16 (normal call clearing), location user.
    new_event('C');
    add_call(internal_ref(5, false), 10);
    core.current = 0;
    fill_registered(0, 0x08, 0);
    encoded disc = encode(0x45, internal_ref(5, false));
    ASSERT_EQ(disc.result, RES_DONE);

    const char* want = " -T fields -E separator=, -e q931.message_type -e q931.call_ref"
                       " -e q931.information_transfer_capability -e q931.uil1"
                       " -e q931.channel.exclusive -e q931.channel.selection"
                       " -e q931.calling_party_number.digits -e q931.called_party_number.digits"
                       " -e q931.cause_value -e q931.cause_location";
    auto [fields, malformed, text] = tshark({setup.bytes, disc.bytes}, want);

    EXPECT_EQ(fields,
              "0x05,05,0x00,0x03,1,0x01,0301234,5551234,,\n"
              "0x45,05,,,,,,,16,0\n") << text;
    EXPECT_EQ(malformed, "0\n") << text;
    EXPECT_NE(text.find("Message type: SETUP"), std::string::npos);
    EXPECT_NE(text.find("Message type: DISCONNECT"), std::string::npos);
    EXPECT_NE(text.find("Normal call clearing"), std::string::npos) << text;
}

// The North American and French variants: SETUP, CONNECT and DISCONNECT
// as each variant sends them (from elements decoded off the wire), with no
// malformed element; codeset 5 and 6 elements may stay undecoded.
TEST(Tshark, OtherVariantsMessagesAreWellFormed) {
    if (!have_tshark()) GTEST_SKIP() << "tshark not installed";
    const bytes na_setup = {0x08, 0x01, 0x05, 0x05, 0x04, 0x03, 0x80, 0x90, 0xA2, 0x18, 0x01, 0x89,
                            0x34, 0x01, 0x00, 0x70, 0x04, 0x80, '1', '2', '3'};   // dial tone, received only
    // French: A-law speech with its teleservice.
    const bytes fr_setup = {0x08, 0x01, 0x05, 0x05, 0x04, 0x03, 0x80, 0x90, 0xA3, 0x18, 0x01, 0x89,
                            0x70, 0x04, 0x80, '1', '2', '3', 0x7D, 0x02, 0x91, 0x81};
    const bytes disc_in = {0x08, 0x01, 0x05, 0x45, 0x08, 0x02, 0x80, 0x90};
    // VN3 sends its causes with location 7 (international network).
    struct vcase { void (*use)(); const bytes& setup_in; const char* fields; };
    const char* const plain = "0x05,123,,\n0x07,,,\n0x45,,16,0\n";
    const vcase cases[] = {{use_ni2, na_setup, plain}, {use_dms, na_setup, plain}, {use_at5, na_setup, plain},
                           {use_vn3, fr_setup, "0x05,123,,\n0x07,,,\n0x45,,16,7\n"},
                           {use_vn6, fr_setup, plain}};
    for (const vcase& c : cases) {
        auto use = c.use;
        const bytes& setup_in = c.setup_in;
        use();
        core.ces = 0;
        new_event('d');
        ASSERT_EQ(decode(setup_in).errors, "");
        if (use == use_at5) {
            // A key-system call: its origination call appearance, codeset 6.
            core.subscription = 2;
            set_ie_i(6, 0x23);
            i_ori_call_appear[0].call_appearance_number = 1;
        }
        encoded setup = encode(0x05, internal_ref(5, false));
        ASSERT_EQ(setup.result, RES_DONE) << error_letters();
        if (use == use_at5) {
            const bytes tail = {0x96, 0x23, 0x01, 0x01};
            ASSERT_GE(setup.bytes.size(), tail.size());
            EXPECT_TRUE(std::equal(tail.begin(), tail.end(), setup.bytes.end() - 4)) << hex(setup.bytes);
        }

        core.ces = 1;
        new_event('C');
        add_call(internal_ref(5, false), 10);
        core.current = 0;
        encoded conn = encode(0x07, internal_ref(5, false));
        ASSERT_EQ(conn.result, RES_DONE) << error_letters();

        new_event('d');
        core.calls.clear();
        add_call(internal_ref(5, true), 10);
        ASSERT_EQ(decode(disc_in).errors, "");
        core.calls.clear();
        add_call(internal_ref(5, false), 10);
        core.current = 0;
        encoded disc = encode(0x45, internal_ref(5, false));
        ASSERT_EQ(disc.result, RES_DONE) << error_letters();

        auto [fields, malformed, text] = tshark({setup.bytes, conn.bytes, disc.bytes},
                                                " -T fields -E separator=, -e q931.message_type"
                                                " -e q931.called_party_number.digits -e q931.cause_value"
                                                " -e q931.cause_location");
        EXPECT_EQ(fields, c.fields) << text;
        EXPECT_EQ(malformed, "0\n") << text;
    }
}

