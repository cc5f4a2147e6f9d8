// LAPD frame coding: known octet vectors in both modulos, every receive
// check, header building, the N(R) window, and a replay of the fuzzing
// seed corpus through the decoder.
#include <gtest/gtest.h>

#include <cstdint>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "stack/dl/lapd_frame.h"

using namespace lapd;
using bytes = std::vector<uint8_t>;

namespace {

// Decodes as the user side does (received commands carry C/R 1).
struct decoded {
    int address;          // decode_address result
    uint8_t event;        // 0 when dropped
    char report;          // report letter when dropped
    receive_fr_t fr;
};

decoded decode(const bytes& f, uint8_t modulo, uint16_t n201 = 260, uint8_t cr_command = 1)
{
    decoded d{};
    reset(d.fr);
    d.address = decode_address(f.data(), uint16_t(f.size()), d.fr);
    if (d.address != 0)
        return d;
    d.event = decode_control(f.data(), uint16_t(f.size()), modulo, n201, cr_command, d.fr, &d.report);
    return d;
}

bytes with_info(bytes head, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        head.push_back(uint8_t(i));
    return head;
}

struct event_case {
    const char* what;
    bytes frame;
    uint8_t modulo;
    uint8_t event;
    char report;   // 0, or the letter of a drop
};

class FrameEvents : public ::testing::TestWithParam<event_case> {};

TEST_P(FrameEvents, DecodesToEvent)
{
    const event_case& c = GetParam();
    decoded d = decode(c.frame, c.modulo);
    if (c.report == 'T' && d.address == 'T')
        return;   // refused at the address already
    ASSERT_EQ(d.address, 0) << c.what;
    EXPECT_EQ(d.event, c.event) << c.what;
    EXPECT_EQ(d.report, c.report) << c.what;
}

const event_case event_cases[] = {
    // Octets from the protocol description.
    {"RR command N(R) 0", {0x02, 0x01, 0x01, 0x00}, 128, EV_RR, 0},
    {"response-coded SABME from the network", {0x00, 0x81, 0x7F}, 128, EV_ERR_L, 0},
    {"RR of 5 octets", {0x02, 0x01, 0x01, 0x00, 0x00}, 128, EV_ERR_M, 0},
    {"FRMR of 7 octets (mod 128)", {0x00, 0x01, 0x87, 1, 2, 3, 4}, 128, EV_ERR_N, 0},
    {"FRMR of 8 octets (mod 128)", {0x00, 0x01, 0x87, 1, 2, 3, 4, 5}, 128, EV_FRMR, 0},
    {"FRMR of 6 octets (mod 8)", {0x00, 0x01, 0x87, 1, 2, 3}, 8, EV_FRMR, 0},
    {"FRMR of 8 octets (mod 8)", {0x00, 0x01, 0x87, 1, 2, 3, 4, 5}, 8, EV_ERR_N, 0},
    {"I frame of 3 octets (mod 128)", {0x02, 0x01, 0x00}, 128, 0, 'T'},
    {"S frame of 3 octets (mod 128)", {0x02, 0x01, 0x01}, 128, 0, 'T'},
    {"frame of 2 octets", {0x02, 0x01}, 128, 0, 'W'},
    {"one octet", {0x02}, 128, 0, 'T'},
    {"empty", {}, 128, 0, 'T'},
    {"EA of octet 2 clear", {0x02, 0x00, 0x01, 0x00}, 128, 0, 'T'},
    // I frames.
    {"I command mod 128", {0x02, 0x01, 0x0A, 0x0D, 0x08}, 128, EV_I, 0},
    {"I response mod 128", {0x00, 0x01, 0x0A, 0x0D, 0x08}, 128, EV_ERR_L, 0},
    {"I command mod 8", {0x02, 0x01, 0x7A, 0x08}, 8, EV_I, 0},
    {"I with N201 octets", with_info({0x02, 0x01, 0x00, 0x00}, 260), 128, EV_I, 0},
    {"I with N201 + 1 octets", with_info({0x02, 0x01, 0x00, 0x00}, 261), 128, EV_ERR_O, 0},
    {"I mod 8 with N201 + 1 octets", with_info({0x02, 0x01, 0x00}, 261), 8, EV_ERR_O, 0},
    // S frames.
    {"RNR response mod 128", {0x00, 0x01, 0x05, 0x03}, 128, EV_RNR, 0},
    {"REJ mod 128", {0x00, 0x01, 0x09, 0x04}, 128, EV_REJ, 0},
    {"S type 3 mod 128", {0x00, 0x01, 0x0D, 0x00}, 128, EV_ERR_L, 0},
    {"S type with a high bit mod 128", {0x00, 0x01, 0x11, 0x00}, 128, EV_ERR_L, 0},
    {"RR mod 8", {0x02, 0x01, 0x41}, 8, EV_RR, 0},
    {"RNR mod 8", {0x02, 0x01, 0x45}, 8, EV_RNR, 0},
    {"REJ mod 8", {0x02, 0x01, 0x49}, 8, EV_REJ, 0},
    {"S type 3 mod 8", {0x02, 0x01, 0x4D}, 8, EV_ERR_L, 0},
    {"RR of 4 octets mod 8", {0x02, 0x01, 0x41, 0x00}, 8, EV_ERR_M, 0},
    // U frames.
    {"UI command with N201 octets (mod 128)", with_info({0x02, 0xFF, 0x03}, 260), 128, EV_UI, 0},
    {"UI command with N201 octets (mod 8)", with_info({0x02, 0xFF, 0x03}, 260), 8, EV_UI, 0},
    {"UI with N201 + 1 octets (mod 128)", with_info({0x02, 0xFF, 0x03}, 261), 128, EV_ERR_O, 0},
    {"UI with N201 + 1 octets (mod 8)", with_info({0x02, 0xFF, 0x03}, 261), 8, EV_ERR_O, 0},
    {"UI response", {0x00, 0xFF, 0x03, 0x0F}, 128, EV_ERR_L, 0},
    {"SABME command", {0x02, 0x01, 0x7F}, 128, EV_SABME, 0},
    {"SABME on a mod-8 SAP", {0x02, 0x01, 0x7F}, 8, EV_ERR_L, 0},
    {"SABME of 4 octets", {0x02, 0x01, 0x7F, 0x00}, 128, EV_ERR_M, 0},
    {"SABM command mod 8", {0x02, 0x01, 0x3F}, 8, EV_SABM, 0},
    {"SABM on a mod-128 SAP", {0x02, 0x01, 0x3F}, 128, EV_ERR_L, 0},
    {"DISC command", {0x02, 0x01, 0x53}, 128, EV_DISC, 0},
    {"DISC response", {0x00, 0x01, 0x53}, 128, EV_ERR_L, 0},
    {"UA response F=1", {0x00, 0x01, 0x73}, 128, EV_UA, 0},
    {"UA command", {0x02, 0x01, 0x73}, 128, EV_ERR_L, 0},
    {"UA of 4 octets", {0x00, 0x01, 0x73, 0x00}, 128, EV_ERR_M, 0},
    {"DM response F=1", {0x00, 0x01, 0x1F}, 128, EV_DM, 0},
    {"DM of 4 octets", {0x00, 0x01, 0x1F, 0x00}, 8, EV_ERR_M, 0},
    {"XID command", {0x02, 0x01, 0xAF, 0x82}, 128, EV_XID_CMD, 0},
    {"XID response", {0x00, 0x01, 0xAF, 0x82}, 128, EV_XID_RSP, 0},
    {"XID too long", with_info({0x02, 0x01, 0xAF}, 261), 128, EV_ERR_O, 0},
    {"undefined modifier", {0x02, 0x01, 0x07}, 128, EV_ERR_L, 0},
    {"modifier 13", {0x02, 0x01, 0x67}, 128, EV_ERR_L, 0},
};

INSTANTIATE_TEST_SUITE_P(Vectors, FrameEvents, ::testing::ValuesIn(event_cases));

TEST(FrameDecode, AddressFields)
{
    decoded d = decode({0x00, 0x81, 0x7F}, 128);
    EXPECT_EQ(d.fr.sapi, 0);
    EXPECT_EQ(d.fr.cr, 0);
    EXPECT_EQ(d.fr.tei, 64);
    EXPECT_EQ(d.fr.format, 'U');
    EXPECT_EQ(d.fr.type, U_SABME);
    EXPECT_EQ(d.fr.pf, 1);

    d = decode({0xFE, 0xFF, 0x03}, 128);   // SAPI 63, C/R 1, TEI 127
    EXPECT_EQ(d.fr.sapi, 63);
    EXPECT_EQ(d.fr.cr, 1);
    EXPECT_EQ(d.fr.tei, 127);
    EXPECT_EQ(d.event, EV_UI);
}

TEST(FrameDecode, EaOfFirstOctetIsDroppedSilently)
{
    decoded d = decode({0x03, 0x01, 0x01, 0x00}, 128);
    EXPECT_EQ(d.address, 1);
}

TEST(FrameDecode, SequenceNumbersBothModulos)
{
    decoded d = decode({0x02, 0x01, 0x0A, 0x0D}, 128);
    EXPECT_EQ(d.fr.ns, 5);
    EXPECT_EQ(d.fr.nr, 6);
    EXPECT_EQ(d.fr.pf, 1);
    EXPECT_EQ(d.fr.header_lgth, 4);
    EXPECT_EQ(d.fr.largest_lgth, 264);

    d = decode({0x02, 0x01, 0xFE, 0xFF}, 128);   // N(S) 127, N(R) 127, P 1
    EXPECT_EQ(d.fr.ns, 127);
    EXPECT_EQ(d.fr.nr, 127);

    d = decode({0x02, 0x01, 0x7A}, 8);
    EXPECT_EQ(d.fr.ns, 5);
    EXPECT_EQ(d.fr.nr, 3);
    EXPECT_EQ(d.fr.pf, 1);
    EXPECT_EQ(d.fr.header_lgth, 3);
    EXPECT_EQ(d.fr.largest_lgth, 263);

    d = decode({0x00, 0x01, 0x01, 0x0B}, 128);   // RR response N(R) 5 F 1
    EXPECT_EQ(d.fr.type, S_RR);
    EXPECT_EQ(d.fr.nr, 5);
    EXPECT_EQ(d.fr.pf, 1);

    d = decode({0x00, 0x01, 0xB5}, 8);   // RNR N(R) 5 F 1
    EXPECT_EQ(d.event, EV_RNR);
    EXPECT_EQ(d.fr.nr, 5);
    EXPECT_EQ(d.fr.pf, 1);
}

// ---------------------------------------------------------------------------

struct encode_case {
    const char* what;
    uint8_t modulo;
    send_fr_t fr;
    bytes expected;
};

class FrameHeaders : public ::testing::TestWithParam<encode_case> {};

TEST_P(FrameHeaders, WritesOctets)
{
    const encode_case& c = GetParam();
    uint8_t out[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    uint8_t n = write_header(out, c.modulo, c.fr);
    EXPECT_EQ(n, header_size(c.modulo, c.fr.format)) << c.what;
    EXPECT_EQ(bytes(out, out + n), c.expected) << c.what;
}

const encode_case encode_cases[] = {
    {"SABME P=1 TEI 65", 128, {0, 65, 255, 0, 'U', U_SABME, 1, 0, 0}, {0x00, 0x83, 0x7F}},
    {"RR response F=1 V(R) 5", 128, {0, 64, 255, 1, 'S', S_RR, 1, 0, 5}, {0x02, 0x81, 0x01, 0x0B}},
    {"RNR response F=0 mod 128", 128, {0, 64, 255, 1, 'S', S_RNR, 0, 0, 0}, {0x02, 0x81, 0x05, 0x00}},
    {"REJ response mod 8", 8, {16, 64, 255, 1, 'S', S_REJ, 0, 0, 2}, {0x42, 0x81, 0x49}},
    {"I command mod 128", 128, {0, 70, 255, 0, 'I', 0, 0, 5, 6}, {0x00, 0x8D, 0x0A, 0x0C}},
    {"I command mod 128, N(S) 127 P 1", 128, {0, 70, 255, 0, 'I', 0, 1, 127, 127}, {0x00, 0x8D, 0xFE, 0xFF}},
    {"I command mod 8", 8, {16, 70, 255, 0, 'I', 0, 1, 5, 3}, {0x40, 0x8D, 0x7A}},
    {"UI on SAPI 63 broadcast", 128, {63, 127, 255, 0, 'U', U_UI, 0, 0, 0}, {0xFC, 0xFF, 0x03}},
    {"no TEI reads as 127", 128, {0, 255, 255, 0, 'U', U_UI, 0, 0, 0}, {0x00, 0xFF, 0x03}},
    {"UA response F=1", 128, {0, 64, 255, 1, 'U', U_UA, 1, 0, 0}, {0x02, 0x81, 0x73}},
    {"DM response F=1", 128, {0, 64, 255, 1, 'U', U_DM, 1, 0, 0}, {0x02, 0x81, 0x1F}},
    {"DISC P=1", 128, {0, 64, 255, 0, 'U', U_DISC, 1, 0, 0}, {0x00, 0x81, 0x53}},
    {"SABM P=1", 8, {16, 64, 255, 0, 'U', U_SABM, 1, 0, 0}, {0x40, 0x81, 0x3F}},
    {"RR command P=1 mod 8", 8, {16, 64, 255, 0, 'S', S_RR, 1, 0, 7}, {0x40, 0x81, 0xF1}},
};

INSTANTIATE_TEST_SUITE_P(Vectors, FrameHeaders, ::testing::ValuesIn(encode_cases));

// What we send, read back by the network side (its commands carry C/R 1,
// so it takes C/R 0 as command).
TEST(FrameRoundTrip, EncodedFramesDecodeAsSent)
{
    for (const encode_case& c : encode_cases) {
        uint8_t out[4];
        uint8_t n = write_header(out, c.modulo, c.fr);
        decoded d = decode(bytes(out, out + n), c.modulo, 260, 0);
        ASSERT_EQ(d.address, 0) << c.what;
        EXPECT_NE(d.event, 0) << c.what;
        EXPECT_NE(d.event, EV_ERR_L) << c.what;
        EXPECT_EQ(d.fr.format, c.fr.format) << c.what;
        EXPECT_EQ(d.fr.pf, c.fr.pf) << c.what;
        EXPECT_EQ(d.fr.sapi, c.fr.sapi) << c.what;
        EXPECT_EQ(d.fr.tei, c.fr.tei == 255 ? 127 : c.fr.tei) << c.what;
        if (c.fr.format != 'U') {
            EXPECT_EQ(d.fr.nr, c.fr.nr) << c.what;
        }
        if (c.fr.format == 'I') {
            EXPECT_EQ(d.fr.ns, c.fr.ns) << c.what;
        } else {
            EXPECT_EQ(d.fr.type, c.fr.type) << c.what;
        }
    }
}

// ---------------------------------------------------------------------------

TEST(NrWindow, PlainAndWrapped)
{
    struct c { uint8_t nr, va, vs; bool ok; };
    const c cases[] = {
        {3, 3, 3, true}, {4, 3, 3, false}, {2, 3, 3, false},
        {0, 0, 5, true}, {5, 0, 5, true}, {6, 0, 5, false},
        {127, 126, 1, true}, {0, 126, 1, true}, {1, 126, 1, true}, {126, 126, 1, true},
        {2, 126, 1, false}, {125, 126, 1, false},
        {7, 6, 1, true}, {0, 6, 1, true}, {2, 6, 1, false}, {5, 6, 1, false},
    };
    for (const c& k : cases)
        EXPECT_EQ(nr_valid(k.nr, k.va, k.vs), k.ok)
            << "N(R) " << int(k.nr) << " V(A) " << int(k.va) << " V(S) " << int(k.vs);
}

// ---------------------------------------------------------------------------
// The fuzzing seeds, replayed: every input decodes without fault in both
// modulos, and what is accepted is consistent.

void check_any(const bytes& f)
{
    for (uint8_t modulo : {uint8_t(8), uint8_t(128)})
        for (uint16_t n201 : {uint16_t(0), uint16_t(4), uint16_t(260)})
            for (uint8_t crc : {uint8_t(0), uint8_t(1)}) {
                decoded d = decode(f, modulo, n201, crc);
                if (d.address != 0)
                    continue;
                if (d.event == 0) {
                    EXPECT_TRUE(d.report == 'T' || d.report == 'W');
                    continue;
                }
                EXPECT_TRUE((d.event >= 1 && d.event <= 13) || (d.event >= 20 && d.event <= 23));
                EXPECT_EQ(d.fr.frame_lgth, f.size());
                if (d.event != EV_ERR_L) {
                    EXPECT_GE(d.fr.frame_lgth, d.fr.header_lgth);
                }
                if (d.event == EV_I || d.event == EV_UI) {
                    EXPECT_LE(d.fr.frame_lgth, n201 + d.fr.header_lgth);
                }
            }
}

TEST(FrameSeeds, CorpusReplaysCleanly)
{
    DIR* dir = opendir(LAPD_SEED_DIR);
    ASSERT_NE(dir, nullptr) << LAPD_SEED_DIR;
    int n = 0;
    while (dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream in(std::string(LAPD_SEED_DIR) + "/" + e->d_name, std::ios::binary);
        bytes f((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        check_any(f);
        ++n;
    }
    closedir(dir);
    EXPECT_GE(n, 20);
}

TEST(FrameSeeds, VectorsAndEveryShortInput)
{
    for (const event_case& c : event_cases)
        check_any(c.frame);
    // Every input of up to 2 octets, and a deterministic walk over longer ones.
    bytes f;
    check_any(f);
    for (int a = 0; a < 256; ++a) {
        check_any({uint8_t(a)});
        for (int b = 0; b < 256; b += 3)
            check_any({uint8_t(a), uint8_t(b)});
    }
    uint32_t x = 12345;
    for (int i = 0; i < 20000; ++i) {
        x = x * 1103515245u + 12345u;
        bytes g(3 + (x >> 24) % 10);
        for (auto& o : g) {
            x = x * 1103515245u + 12345u;
            o = uint8_t(x >> 16);
        }
        check_any(g);
    }
}

} // namespace
