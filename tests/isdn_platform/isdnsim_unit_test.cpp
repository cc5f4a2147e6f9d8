// Pure logic of the simulated network: number plan, pcap records, line codec,
// D-channel fault rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "bfaults.h"
#include "faults.h"
#include "hdlcfcs.h"
#include "isdnline.h"
#include "pcap.h"
#include "plan.h"
#include "script.h"

using namespace isdnsim;

// The FCS of B-channel frames: RFC 1662's FCS-16.  Its table (fcstab, the
// FCS of one octet from 0), the check value of "123456789" and the good
// final value over a frame with its own FCS.
TEST(HdlcFcs, KnownAnswersOfRfc1662)
{
    const struct {
        uint8_t octet;
        uint16_t fcs;
    } table[] = {{0x00, 0x0000}, {0x01, 0x1189}, {0x07, 0x74bf}, {0x08, 0x8c48},
                 {0x7f, 0x8b70}, {0x80, 0x8408}, {0x87, 0xf0b7}};
    for (const auto &t : table)
        EXPECT_EQ(hdlc_fcs16(0, &t.octet, 1), t.fcs) << int(t.octet);
    uint8_t f[9 + HDLC_FCS_LEN] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(static_cast<uint16_t>(~hdlc_fcs16(HDLC_FCS_INIT, f, 9)), 0x906e);
    hdlc_fcs_put(f, 9);
    EXPECT_EQ(f[9], 0x6e) << "low octet first";
    EXPECT_EQ(f[10], 0x90);
    EXPECT_EQ(hdlc_fcs16(HDLC_FCS_INIT, f, sizeof f), HDLC_FCS_GOOD);
    EXPECT_TRUE(hdlc_fcs_ok(f, sizeof f));
}

// Every single-bit error is caught, in the data and in the FCS; a frame
// needs an octet before its FCS.
TEST(HdlcFcs, DamagedAndShortFramesFail)
{
    uint8_t f[6 + HDLC_FCS_LEN] = {0xff, 0x03, 0x00, 0x21, 0x45, 0x00};
    hdlc_fcs_put(f, 6);
    for (size_t bit = 0; bit < 8 * sizeof f; ++bit) {
        f[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        EXPECT_FALSE(hdlc_fcs_ok(f, sizeof f)) << "bit " << bit;
        f[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
    }
    EXPECT_TRUE(hdlc_fcs_ok(f, sizeof f));
    uint8_t one[1 + HDLC_FCS_LEN] = {0x7e};
    hdlc_fcs_put(one, 1);
    EXPECT_TRUE(hdlc_fcs_ok(one, sizeof one)) << "one octet and its FCS";
    uint8_t none[HDLC_FCS_LEN];
    hdlc_fcs_put(none, 0);
    EXPECT_FALSE(hdlc_fcs_ok(none, sizeof none)) << "an FCS alone is no frame";
    EXPECT_FALSE(hdlc_fcs_ok(none, 1));
    EXPECT_FALSE(hdlc_fcs_ok(none, 0));
}

TEST(Plan, ParsesPortsNumbersNetworksAndModes)
{
    Plan p;
    std::string err;
    ASSERT_TRUE(plan_parse("# test plan\n"
                           "A0 1000 1001\n"
                           "\n"
                           "A1 network=ni2 ptp 2000   # trailing comment\n"
                           "B0 ptmp network=5ess 3000\n"
                           "E0 echo 9000\n",
                           p, err))
        << err;
    ASSERT_EQ(p.ports.size(), 4u);
    EXPECT_TRUE(p.ports[3].echo);
    EXPECT_FALSE(p.ports[0].echo);
    EXPECT_EQ(p.ports[0].name, "A0");
    EXPECT_EQ(p.ports[0].numbers, (std::vector<std::string>{"1000", "1001"}));
    EXPECT_EQ(p.ports[0].network, Network::euroisdn);
    EXPECT_FALSE(p.ports[0].ptp);
    EXPECT_EQ(p.ports[1].network, Network::ni2);
    EXPECT_TRUE(p.ports[1].ptp);
    EXPECT_EQ(p.ports[2].network, Network::ess5);
    EXPECT_EQ(p.port_by_number("1001"), &p.ports[0]);
    EXPECT_EQ(p.port_by_number("2000"), &p.ports[1]);
    EXPECT_EQ(p.port_by_number("999"), nullptr);
    EXPECT_EQ(p.port_by_name("B0"), &p.ports[2]);
    // Overlap sending: digits that may still grow into a number.
    EXPECT_TRUE(p.could_grow("20"));
    EXPECT_TRUE(p.could_grow(""));
    EXPECT_FALSE(p.could_grow("2000"));
    EXPECT_FALSE(p.could_grow("21"));
}

TEST(Plan, RejectsBadLinesNamingTheLine)
{
    struct Case { const char *text; const char *msg; } cases[] = {
        {"A0 1000\nA0 2000\n", "line 2: port 'A0' listed twice"},
        {"A0 1000\nA1 1000\n", "line 2: number 1000 given twice"},
        {"A0 1000 1000\n", "line 1: number 1000 given twice"},
        {"A0 network=qsig\n", "line 1: unknown network 'qsig'"},
        {"A0 12x4\n", "line 1: unknown word '12x4'"},
        {"A/0 1\n", "line 1: bad port name 'A/0'"},
        {"A0 script= 1000\n", "line 1: script= without a file"},
        {"A0 echo script=x 1000\n", "line 1: a scripted port cannot be an echo or line port"},
    };
    for (const auto &c : cases) {
        Plan p;
        std::string err;
        EXPECT_FALSE(plan_parse(c.text, p, err)) << c.text;
        EXPECT_EQ(err, c.msg) << c.text;
    }
}

TEST(Plan, LinePortsAndPacing)
{
    Plan p;
    std::string err;
    ASSERT_TRUE(plan_parse("L0 line=/run/vm/serial0 5000\n"
                           "L1 hdlc line=/run/vm/serial1 pace 5001\n"
                           "L2 line=/s transparent 5002\n"
                           "A0 pace 1000\n",
                           p, err))
        << err;
    struct Case { const char *line; bool hdlc, pace; } cases[] = {
        {"/run/vm/serial0", false, false},
        {"/run/vm/serial1", true, true},
        {"/s", false, false},
        {"", false, true},
    };
    ASSERT_EQ(p.ports.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(p.ports[i].line, cases[i].line) << i;
        EXPECT_EQ(p.ports[i].line_hdlc, cases[i].hdlc) << i;
        EXPECT_EQ(p.ports[i].pace, cases[i].pace) << i;
    }
    struct Bad { std::string text, msg; } bad[] = {
        {"L0 line= 5000\n", "line 1: bad line socket path ''"},
        {"L0 line=/" + std::string(107, 'x') + " 5000\n",
         "line 1: bad line socket path '/" + std::string(107, 'x') + "'"},
        {"A0 hdlc 1000\n", "line 1: hdlc or transparent without line="},
        {"L0 echo line=/s 5000\n", "line 1: a line port cannot be an echo port"},
    };
    for (const auto &c : bad) {
        EXPECT_FALSE(plan_parse(c.text, p, err)) << c.text;
        EXPECT_EQ(err, c.msg) << c.text;
    }
}

// The SPIDs a North American switch knows, their endpoint identifiers and
// the numbers whose broadcast SETUPs carry them.
TEST(Plan, SpidsOfNorthAmericanPorts)
{
    Plan p;
    std::string err;
    ASSERT_TRUE(plan_parse("A0 network=ni2 spid=0100000001:1:1:1000 spid=0100000002:127:63 1000\n"
                           "A1 spid-noanswer network=dms100 2000\n",
                           p, err))
        << err;
    ASSERT_EQ(p.ports[0].spids.size(), 2u);
    EXPECT_EQ(p.ports[0].spids[0].spid, "0100000001");
    EXPECT_EQ(p.ports[0].spids[0].usid, 1);
    EXPECT_EQ(p.ports[0].spids[0].tid, 1);
    EXPECT_EQ(p.ports[0].spids[0].number, "1000");
    EXPECT_EQ(p.ports[0].spids[1].usid, 127);
    EXPECT_EQ(p.ports[0].spids[1].tid, 63);
    EXPECT_EQ(p.ports[0].spids[1].number, "");
    EXPECT_FALSE(p.ports[0].spid_noanswer);
    EXPECT_TRUE(p.ports[1].spid_noanswer);
    struct Bad { const char *text, *msg; } bad[] = {
        {"A0 network=ni2 spid=12:1\n", "line 1: bad spid '12:1'"},
        {"A0 network=ni2 spid=12:128:1\n", "line 1: bad spid '12:128:1'"},
        {"A0 network=ni2 spid=12:1:64\n", "line 1: bad spid '12:1:64'"},
        {"A0 network=ni2 spid=1a:1:1\n", "line 1: bad spid '1a:1:1'"},
        {"A0 network=ni2 spid=123456789012345678901:1:1\n", "line 1: bad spid '123456789012345678901:1:1'"},
        {"A0 network=ni2 spid=12:1:1:x\n", "line 1: bad spid '12:1:1:x'"},
        {"A0 spid=12:1:1\n", "line 1: spid on a port that is not ni2, dms100 or 5ess multipoint"},
        {"A0 network=ni2 ptp spid-noanswer\n", "line 1: spid on a port that is not ni2, dms100 or 5ess multipoint"},
    };
    for (const auto &c : bad) {
        EXPECT_FALSE(plan_parse(c.text, p, err)) << c.text;
        EXPECT_EQ(err, c.msg) << c.text;
    }
}

TEST(Pcap, FileHeaderIsLinuxLapd)
{
    auto h = pcap_file_header();
    ASSERT_EQ(h.size(), 24u);
    uint32_t magic, link;
    memcpy(&magic, h.data(), 4);
    memcpy(&link, h.data() + 20, 4);
    EXPECT_EQ(magic, 0xa1b2c3d4u);
    EXPECT_EQ(link, 177u);
}

TEST(Pcap, RecordCarriesDirectionAndCapturingSide)
{
    const uint8_t sabme[] = {0x00, 0x81, 0x7f};
    struct Case { Dir dir; bool network; int pkttype; int addr0; } cases[] = {
        {Dir::sent, true, 4, 1},       // sent by the network: outgoing, network side
        {Dir::received, true, 0, 1},   // received by the network
        {Dir::sent, false, 4, 0},      // sent by a terminal we play
        {Dir::received, false, 0, 0},
    };
    for (const auto &c : cases) {
        auto r = pcap_lapd_record(5, 6, c.dir, c.network, sabme, sizeof sabme);
        ASSERT_EQ(r.size(), 16u + 16u + 3u);
        uint32_t incl, orig;
        memcpy(&incl, r.data() + 8, 4);
        memcpy(&orig, r.data() + 12, 4);
        EXPECT_EQ(incl, 19u);
        EXPECT_EQ(orig, 19u);
        const uint8_t *ph = r.data() + 16;
        EXPECT_EQ((ph[0] << 8) | ph[1], c.pkttype);
        EXPECT_EQ((ph[2] << 8) | ph[3], 8445);  // ARPHRD_LAPD
        EXPECT_EQ(ph[6], c.addr0);
        EXPECT_EQ((ph[14] << 8) | ph[15], 0x0030);
        EXPECT_EQ(0, memcmp(ph + 16, sabme, 3));
    }
}

TEST(LineCodec, RoundTrip)
{
    uint8_t buf[ISDNL_MAX_PACKET];
    const uint8_t frame[] = {0x02, 0x01, 0x00, 0x00, 0x08, 0x01};
    size_t n = isdnl_encode(buf, sizeof buf, ISDNL_D_FRAME, 0, frame, sizeof frame);
    ASSERT_EQ(n, 4 + sizeof frame);
    isdnl_msg m;
    ASSERT_EQ(isdnl_decode(buf, n, &m), 0);
    EXPECT_EQ(m.type, ISDNL_D_FRAME);
    EXPECT_EQ(m.len, sizeof frame);
    EXPECT_EQ(0, memcmp(m.data, frame, sizeof frame));
    EXPECT_EQ(0u, isdnl_encode(buf, sizeof buf, ISDNL_B_DATA, 1, frame, ISDNL_MAX_PAYLOAD + 1));
}

TEST(LineCodec, RejectsMalformedPackets)
{
    struct Case { std::vector<uint8_t> pkt; int rc; } cases[] = {
        {{}, -1},
        {{ISDNL_D_FRAME, 0, 0}, -1},                     // short header
        {{ISDNL_D_FRAME, 0, 0, 3, 1, 2}, -1},            // length says 3, 2 present
        {{ISDNL_D_FRAME, 0, 0, 2, 1, 2}, -1},            // frame too short for LAPD
        {{ISDNL_D_FRAME, 1, 0, 3, 1, 2, 3}, -1},         // D frame on a B channel
        {{ISDNL_B_DATA, 3, 0, 1, 9}, -1},                // no channel 3
        {{ISDNL_B_DATA, 2, 0, 0}, 0},                    // empty B data is fine
        {{ISDNL_HELLO, 0, 0, 0}, -1},                    // nameless port
        {{ISDNL_HELLO, 1, 0, 2, 'A', '0'}, 0},           // a network-side interface
        {{ISDNL_HELLO, 2, 0, 2, 'A', '0'}, -1},          // no such side
        {{99, 0, 0, 0}, -1},                             // unknown type
        {{ISDNL_ACT_REQ, 0, 0, 0}, 0},
        {{ISDNL_PRIMITIVE, 1, 0, 12, 0x69, 0x73, 0x64, 0x6e, 0, 0, 0, 2, 0, 0, 0, 8}, 0},
        {{ISDNL_PRIMITIVE, 1, 0, 4, 0, 0, 0, 8}, -1},  // 3 words or nothing
    };
    for (const auto &c : cases) {
        isdnl_msg m;
        EXPECT_EQ(isdnl_decode(c.pkt.data(), c.pkt.size(), &m), c.rc) << c.pkt.size();
    }
}

TEST(Faults, KindsFromControlField)
{
    const uint8_t i_frame[] = {0x00, 0x81, 0x02, 0x00};
    const uint8_t rr[] = {0x00, 0x81, 0x01, 0x02};
    const uint8_t sabme[] = {0x00, 0x81, 0x7f};
    const uint8_t tei_req[] = {0xfc, 0xff, 0x03, 0x0f, 0x12, 0x34, 0x01, 0xff};
    EXPECT_EQ(lapd_kind(i_frame, sizeof i_frame), 'i');
    EXPECT_EQ(lapd_kind(rr, sizeof rr), 's');
    EXPECT_EQ(lapd_kind(sabme, sizeof sabme), 'u');
    EXPECT_EQ(lapd_kind(tei_req, sizeof tei_req), 't');
    EXPECT_EQ(lapd_kind(sabme, 2), '?');
}

TEST(Faults, RuleAppliesToMatchingFramesCountTimes)
{
    FaultSet fs;
    FaultRule r;
    std::vector<std::string> w = {"drop", "down", "2", "i"};
    std::string err;
    ASSERT_TRUE(parse_fault(w, r, err)) << err;
    fs.add(r);
    const uint8_t i_frame[] = {0x00, 0x81, 0x02, 0x00};
    const uint8_t rr[] = {0x00, 0x81, 0x01, 0x02};
    EXPECT_EQ(fs.apply(FrameDir::up, i_frame, 4, nullptr), FaultAction::none);
    EXPECT_EQ(fs.apply(FrameDir::down, rr, 4, nullptr), FaultAction::none);
    EXPECT_EQ(fs.apply(FrameDir::down, i_frame, 4, nullptr), FaultAction::drop);
    EXPECT_EQ(fs.apply(FrameDir::down, i_frame, 4, nullptr), FaultAction::drop);
    EXPECT_EQ(fs.apply(FrameDir::down, i_frame, 4, nullptr), FaultAction::none);
    EXPECT_EQ(fs.active(), 0u);

    ASSERT_TRUE(parse_fault({"delay", "both", "250", "1"}, r, err)) << err;
    fs.add(r);
    int ms = 0;
    EXPECT_EQ(fs.apply(FrameDir::up, rr, 4, &ms), FaultAction::delay);
    EXPECT_EQ(ms, 250);
}

TEST(Faults, ParseErrors)
{
    struct Case { std::vector<std::string> w; const char *err; } cases[] = {
        {{"burn", "up", "1"}, "unknown action burn"},
        {{"drop", "sideways", "1"}, "bad direction sideways"},
        {{"drop", "up", "0"}, "bad count"},
        {{"delay", "up", "x", "1"}, "bad delay"},
        {{"dup", "up", "1", "zz"}, "bad frame kind zz"},
        {{"dup", "up", "1", "i", "extra"}, "extra words"},
    };
    for (const auto &c : cases) {
        FaultRule r;
        std::string err;
        EXPECT_FALSE(parse_fault(c.w, r, err));
        EXPECT_EQ(err, c.err);
    }
}

// Which of 12 messages (B1 up, B1 down, B2 up, ... in turn) a rule fires on.
TEST(BFaults, RulesFireByChannelDirectionEveryAndCount)
{
    struct Case { std::vector<std::string> words; std::string fired; } cases[] = {
        {{"drop"}, "111111111111"},
        {{"drop", "b1"}, "110011001100"},
        {{"dup", "b2", "down"}, "000100010001"},
        {{"corrupt", "up"}, "101010101010"},
        {{"reorder", "up", "every=2", "hold=50"}, "001000100010"},
        {{"drop", "b1", "up", "every=2", "count=1"}, "000010000000"},
        {{"drop", "count=3"}, "111000000000"},
    };
    for (const auto &c : cases) {
        BRule r;
        std::string err;
        ASSERT_TRUE(parse_bfault(c.words, r, err)) << err;
        BFaultSet set;
        set.add(r);
        std::string fired;
        for (int i = 0; i < 12; ++i) {
            const int ch = (i / 2) % 2 + 1;
            const FrameDir dir = i % 2 ? FrameDir::down : FrameDir::up;
            fired += set.apply(ch, dir) ? '1' : '0';
        }
        EXPECT_EQ(fired, c.fired) << c.words[0] << " " << c.words.size();
        EXPECT_EQ(set.total(r.action), static_cast<uint64_t>(std::count(fired.begin(), fired.end(), '1')));
    }
}

TEST(BFaults, ProbabilityIsSeededAndRoughlyRight)
{
    auto run = [](const char *seed) {
        BRule r;
        std::string err;
        EXPECT_TRUE(parse_bfault({"drop", "prob=0.25", seed}, r, err)) << err;
        BFaultSet set;
        set.add(r);
        std::string fired;
        for (int i = 0; i < 4000; ++i)
            fired += set.apply(1, FrameDir::up) ? '1' : '0';
        return fired;
    };
    const std::string a = run("seed=7"), b = run("seed=7"), c = run("seed=8");
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    const auto n = std::count(a.begin(), a.end(), '1');
    EXPECT_GT(n, 850);
    EXPECT_LT(n, 1150);
}

TEST(BFaults, FirstFiringRuleWinsAllCountTheMessage)
{
    BFaultSet set;
    BRule r;
    std::string err;
    ASSERT_TRUE(parse_bfault({"drop", "every=2"}, r, err));
    set.add(r);
    ASSERT_TRUE(parse_bfault({"dup", "every=3", "count=1"}, r, err));
    set.add(r);
    std::string got;
    for (int i = 0; i < 6; ++i) {
        const BRule *f = set.apply(1, FrameDir::up);
        got += f ? (f->action == BAction::drop ? 'x' : 'd') : '.';
    }
    EXPECT_EQ(got, ".xdx.x");
    EXPECT_EQ(set.active(), 1u);
    EXPECT_EQ(set.describe(),
              "rules=1 dropped=3 duplicated=1 reordered=0 corrupted=0 "
              "rule1=drop,any,both,every=2,seen=6,applied=3 "
              "rule2=dup,any,both,every=3,count=1,seen=3,applied=1,spent");
}

TEST(BFaults, CorruptionFlipsOneBit)
{
    BRule r;
    std::string err;
    ASSERT_TRUE(parse_bfault({"corrupt", "seed=3"}, r, err));
    BFaultSet set;
    set.add(r);
    BRule *f = set.apply(1, FrameDir::up);
    ASSERT_NE(f, nullptr);
    std::vector<uint8_t> m(40, 0x55), orig = m;
    corrupt_message(*f, m.data(), m.size());
    int bits = 0;
    for (size_t i = 0; i < m.size(); ++i)
        bits += __builtin_popcount(m[i] ^ orig[i]);
    EXPECT_EQ(bits, 1);
}

TEST(BFaults, ParseErrors)
{
    struct Case { std::vector<std::string> words; const char *err; } cases[] = {
        {{}, "missing action"},
        {{"mangle"}, "unknown action mangle"},
        {{"drop", "b3"}, "bad word b3"},
        {{"drop", "every=0"}, "bad word every=0"},
        {{"drop", "every=1.5"}, "bad word every=1.5"},
        {{"drop", "prob=2"}, "bad word prob=2"},
        {{"drop", "count=x"}, "bad word count=x"},
        {{"drop", "every=2", "prob=0.5"}, "every and prob together"},
        {{"drop", "hold=100"}, "bad word hold=100"},
        {{"reorder", "hold=0"}, "bad word hold=0"},
    };
    for (const auto &c : cases) {
        BRule r;
        std::string err;
        EXPECT_FALSE(parse_bfault(c.words, r, err));
        EXPECT_EQ(err, c.err);
    }
}

TEST(Script, ParsesEveryStep)
{
    Script s;
    std::string err;
    ASSERT_TRUE(script_parse("# a call\n"
                             "timeout 3000\n"
                             "expect 08 01 cr0 05 04 02 88 90 ...   # SETUP\n"
                             "send 08 01 cr1 02 18 01 89\n"
                             "maybe 08 01 ?? 01\n"
                             "signal up\nawait down\nwait 0\n"
                             "bconnect 1 B0 2\nbdisconnect 1\ncall\ncall 7f\n"
                             "broadcast 08 01 01 05\n",
                             s, err))
        << err;
    ASSERT_EQ(s.steps.size(), 12u);
    EXPECT_EQ(s.steps[0].kind, StepKind::timeout);
    EXPECT_EQ(s.steps[0].ms, 3000);
    EXPECT_EQ(s.steps[1].line, 3);
    EXPECT_EQ(script_text(s.steps[1].toks), "08 01 cr0 05 04 02 88 90 ...");
    EXPECT_EQ(s.steps[3].kind, StepKind::maybe);
    EXPECT_EQ(s.steps[7].name, "B0");
    EXPECT_EQ(s.steps[7].ch, 1);
    EXPECT_EQ(s.steps[7].ch2, 2);
    EXPECT_EQ(s.steps[9].ch, 0);
    EXPECT_EQ(s.steps[10].ch, 0x7f);
    EXPECT_EQ(s.steps[11].kind, StepKind::broadcast);
}

TEST(Script, RejectsBadLinesNamingTheLine)
{
    struct Case { const char *text; const char *msg; } cases[] = {
        {"# nothing\n", "no steps"},
        {"expect 08 01\n", "line 1: a message has 3 octets at least"},
        {"send 08 01 ?? 05\n", "line 1: bad octet '?" "?'"},
        {"send 08 01 01 05 ...\n", "line 1: bad octet '...'"},
        {"expect 08 ... 01 05\n", "line 1: bad octet '...'"},
        {"expect 08 1 01 05\n", "line 1: bad octet '1'"},
        {"\nwait\n", "line 2: wait takes a time in milliseconds"},
        {"timeout 0\n", "line 1: timeout takes a time in milliseconds"},
        {"signal a/b\n", "line 1: signal takes a name"},
        {"bconnect 3 B0 1\n", "line 1: bconnect takes CH PORT CH (channels 1 or 2)"},
        {"bdisconnect\n", "line 1: bdisconnect takes a channel (1 or 2)"},
        {"call 80\n", "line 1: call takes at most a call reference value (01 to 7f)"},
        {"hangup\n", "line 1: unknown step 'hangup'"},
    };
    for (const auto &c : cases) {
        Script s;
        std::string err;
        EXPECT_FALSE(script_parse(c.text, s, err)) << c.text;
        EXPECT_EQ(err, c.msg) << c.text;
    }
}

TEST(Script, MatchLearnsTheCallReferenceAndSaysWhereItDiffers)
{
    auto toks = [](const char *text) {
        Script s;
        std::string err;
        EXPECT_TRUE(script_parse(text, s, err)) << err;
        return s.steps.at(0).toks;
    };
    ScriptCallRef cr;
    std::string why;
    const uint8_t setup[] = {0x08, 0x01, 0x05, 0x05, 0x04, 0x02, 0x88, 0x90, 0x70, 0x01, 0x80};
    EXPECT_TRUE(script_match(toks("expect 08 01 cr0 05 04 02 88 90 ..."), setup, sizeof setup, cr, why));
    EXPECT_TRUE(cr.known);
    EXPECT_EQ(cr.value, 5);

    struct Case { const char *step; std::vector<uint8_t> m; bool ok; const char *why; } cases[] = {
        {"expect 08 01 cr0 0f", {0x08, 0x01, 0x05, 0x0f}, true, ""},
        {"expect 08 01 cr0 0f", {0x08, 0x01, 0x85, 0x0f}, false, "octet 3 (call reference 85) has flag 1"},
        {"expect 08 01 cr1 0f", {0x08, 0x01, 0x86, 0x0f}, false, "octet 3: call reference 06, not the call's 05"},
        {"expect 08 01 cr0 0f", {0x08, 0x01, 0x05, 0x07}, false, "octet 4 is 07, not 0f"},
        {"expect 08 01 cr0 0f", {0x08, 0x01, 0x05}, false, "message ends at octet 4"},
        {"expect 08 01 cr0 0f", {0x08, 0x01, 0x05, 0x0f, 0x00}, false, "1 octets more than expected"},
        {"expect 08 01 ?? 0f ...", {0x08, 0x01, 0x33, 0x0f}, true, ""},
        {"expect 41 01 cr0 45 ...", {0x41, 0x01, 0x05, 0x45, 0x53, 0x01}, true, ""},
    };
    for (const auto &c : cases) {
        ScriptCallRef k = cr;
        why.clear();
        EXPECT_EQ(script_match(toks(c.step), c.m.data(), c.m.size(), k, why), c.ok) << c.step;
        EXPECT_EQ(why, c.why) << c.step;
        EXPECT_EQ(k.value, 5);  // a failed match learns nothing
    }
    ScriptCallRef fresh;
    EXPECT_FALSE(script_match(toks("expect 08 01 cr0 0f"), (const uint8_t *)"\x08\x01\x85\x0f", 4, fresh, why));
    EXPECT_FALSE(fresh.known);
}

TEST(Script, BuildPutsTheCallReferenceWithItsFlag)
{
    Script s;
    std::string err;
    ASSERT_TRUE(script_parse("send 08 01 cr1 02 18 01 89\nsend 08 01 cr0 45\n", s, err)) << err;
    std::vector<uint8_t> out;
    EXPECT_FALSE(script_build(s.steps[0].toks, ScriptCallRef{}, out));
    ScriptCallRef cr{true, 0x12};
    ASSERT_TRUE(script_build(s.steps[0].toks, cr, out));
    EXPECT_EQ(script_hex(out.data(), out.size()), "08 01 92 02 18 01 89");
    ASSERT_TRUE(script_build(s.steps[1].toks, cr, out));
    EXPECT_EQ(script_hex(out.data(), out.size()), "08 01 12 45");
}
