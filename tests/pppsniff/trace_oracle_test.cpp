// Two lcp links back to back in the streamhost engine bring LCP up and
// authenticate (CHAP one way, PAP the other); every traced frame goes
// through pppsniff's reader, and tshark, reading the same frames from a
// capture (link type 204), agrees on each LCP, PAP and CHAP packet's code,
// identifier, length and options.
#include "lcp_env.h"
#include "ppp_decode.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

namespace lcptest {
namespace {

std::string run(const std::string &cmd)
{
    std::string out;
    if (FILE *p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

std::vector<std::string> split(const std::string &s, char sep)
{
    std::vector<std::string> v;
    std::stringstream in(s);
    std::string x;
    while (std::getline(in, x, sep))
        v.push_back(x);
    if (!s.empty() && s.back() == sep)
        v.emplace_back();
    return v;
}

// Code names as pppsniff prints them, by protocol.
struct CodeName {
    uint16_t    proto;
    int         code;
    const char *name;
};
const CodeName code_names[] = {
    {0xc021, 1, "Config Request "},  {0xc021, 2, "Config Ack     "}, {0xc021, 3, "Config Nak     "},
    {0xc021, 4, "Config Reject  "},  {0xc021, 5, "Terminate Request "}, {0xc021, 6, "Terminate Ack     "},
    {0xc021, 9, "Echo Request    "}, {0xc021, 10, "Echo Reply      "}, {0xc223, 1, "Challenge "},
    {0xc223, 2, "Response "},        {0xc223, 3, "Success "},          {0xc223, 4, "Failure "},
    {0xc023, 1, "Authenticate Request "}, {0xc023, 2, "Authenticate Ack "}, {0xc023, 3, "Authenticate Nak "},
};

// LCP option texts and their types.
struct OptText {
    int         type;
    const char *text;
};
const OptText opt_texts[] = {
    {1, "\n\t  Maximun Receive unit: "},         {2, "\n\t  Async Control Character Map: "},
    {3, "\n\t  Authentication protocol: "},      {5, "\n\t  Magic Number: "},
    {7, "\n\t  Protocol Field Compression "},    {8, "\n\t  Address and Control Field Compression "},
    {17, "\n\t  Multilink Max-Receive-Reconstructed-Unit: "}, {19, "\n\t  Multilink Endpoint-Discriminator: "},
};

class PppsniffOracle : public LcpTest {
protected:
    Rec t, a, b;
};

TEST_F(PppsniffOracle, EveryFrameDecodedAndTsharkAgrees)
{
    if (run("command -v tshark").empty())
        GTEST_SKIP() << "tshark is not installed";
    open_raw(LCP_TRACE_DEVICE, t);
    open_link("/dev/pair/0", a);
    open_link("/dev/pair/1", b);
    EXPECT_EQ(cmd(a, PPP_SET_CONN_NAME, name_block("a_0")).error, 0);
    EXPECT_EQ(cmd(b, PPP_SET_CONN_NAME, name_block("b_0")).error, 0);
    // a authenticates itself with CHAP and demands PAP of b.
    configure(a, {}, PPP_AUTH_CHAP, PPP_AUTH_PAP);
    configure(b, {}, PPP_AUTH_PAP, PPP_AUTH_CHAP);
    EXPECT_EQ(cmd(a, SET_LOCAL_PASSWD, passwd_block(PPP_PROTO_CHAP, "chap-secret", "a_0")).error, 0);
    EXPECT_EQ(cmd(b, SET_PEER_PASSWD, passwd_block(PPP_PROTO_CHAP, "chap-secret", "a_0")).error, 0);
    EXPECT_EQ(cmd(b, SET_LOCAL_PASSWD, passwd_block(PPP_PROTO_PAP, "b_0", "pap-password")).error, 0);
    EXPECT_EQ(cmd(a, SET_PEER_PASSWD, passwd_block(PPP_PROTO_PAP, "b_0", "pap-password")).error, 0);
    EXPECT_EQ(cmd(a, SET_PEER_PASSWD, passwd_block(PPP_PROTO_CHAP, "unused", "b_0")).error, 0);
    EXPECT_EQ(cmd(b, SET_PEER_PASSWD, passwd_block(PPP_PROTO_PAP, "a_0", "unused")).error, 0);
    for (Rec *r : {&a, &b})
        EXPECT_EQ(cmd(*r, PPP_EVENT_UP, event_block(DEVICE)).error, 0);
    for (Rec *r : {&a, &b})
        EXPECT_EQ(cmd(*r, PPP_EVENT_OPEN, event_block(PPP_PROTO_LCP)).error, 0);
    settle(2000);
    EXPECT_TRUE(has(lms(a), TL_UP, PPP_PROTO_LCP));
    EXPECT_TRUE(has(lms(b), TL_UP, PPP_PROTO_LCP));

    // a_0's frames through the reader (names filter on), and into the capture.
    std::vector<std::pair<uint16_t, std::string>> lines;   // protocol, line
    char dir[] = "/tmp/pppsniff_pcap_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string pcap = std::string(dir) + "/trace.pcap";
    {
        std::ofstream f(pcap, std::ios::binary);
        auto u32 = [&](uint32_t x) { f.write(reinterpret_cast<const char *>(&x), 4); };
        u32(0xa1b2c3d4);
        u32(2 | 4u << 16);
        u32(0);
        u32(0);
        u32(65535);
        u32(204);
        pppsniff::Settings s;
        s.names = {"a_0"};
        uint32_t sec = 1000;
        while (mblk_t *mp = sh::head_getq(t.h)) {
            std::string m = enginetest::text(mp);
            freemsg(mp);
            auto *p = reinterpret_cast<const uint8_t *>(m.data());
            pppsniff::Output o;
            pppsniff::handle(p, static_cast<int>(m.size()), s, "", o);
            EXPECT_EQ(o.err, "");
            if (m.size() < 28 || ppp_be32(p) != M_DATA || pppsniff::conn_name(p) != "a_0")
                continue;
            Bytes frame(p + 28, p + m.size());
            if (!(frame.size() >= 2 && frame[0] == 0xFF && frame[1] == 0x03))
                frame.insert(frame.begin(), {0xFF, 0x03});
            ASSERT_GE(frame.size(), 4u);
            uint16_t proto = ppp_be16(frame.data() + 2);
            ASSERT_EQ(o.out.rfind(": a_0 ", 0), 0u) << o.out;
            lines.emplace_back(proto, o.out);
            u32(sec++);
            u32(0);
            u32(static_cast<uint32_t>(frame.size() + 1));
            u32(static_cast<uint32_t>(frame.size() + 1));
            char d = ppp_be32(p + 4) == PPP_TRACE_SENT ? 1 : 0;
            f.write(&d, 1);
            f.write(reinterpret_cast<const char *>(frame.data()), static_cast<std::streamsize>(frame.size()));
        }
    }
    std::string fields = run("timeout 60 tshark -n -r " + pcap +
                             " -T fields -E separator='|' -e ppp.protocol -e ppp.code -e ppp.identifier -e ppp.length"
                             " -e pap.code -e pap.identifier -e pap.length -e chap.code -e chap.identifier"
                             " -e chap.length -e lcp.opt.type -e lcp.opt.mru -e lcp.opt.magic_number"
                             " -e lcp.opt.auth_protocol 2>&1");
    std::remove(pcap.c_str());
    rmdir(dir);
    std::vector<std::string> rows;   // one per frame (tshark's notes left out)
    for (auto &r : split(fields, '\n'))
        if (r.rfind("0x", 0) == 0)
            rows.push_back(r);
    ASSERT_EQ(rows.size(), lines.size()) << fields;
    int seen[3] = {0, 0, 0};
    const std::regex idlen("\\[id: ([0-9a-f]{2})\\] \\[length: ([0-9a-f]{4})\\]");
    for (size_t i = 0; i < rows.size(); ++i) {
        auto [proto, line] = lines[i];
        SCOPED_TRACE(line);
        auto col = split(rows[i], '|');
        ASSERT_EQ(col.size(), 14u) << rows[i];
        EXPECT_EQ(line.find("Unknown Protocol"), std::string::npos);
        EXPECT_EQ(line.find("Incorrect"), std::string::npos);
        EXPECT_EQ(line.find("Invalid"), std::string::npos);
        int base = proto == 0xc021 ? 1 : proto == 0xc023 ? 4 : proto == 0xc223 ? 7 : -1;
        if (base < 0)
            continue;
        ++seen[(base - 1) / 3];
        int code = -1;
        for (auto &c : code_names)
            if (c.proto == proto && line.find(c.name) != std::string::npos && code < 0)
                code = c.code;
        EXPECT_EQ(std::to_string(code), col[static_cast<size_t>(base)]);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(line, m, idlen));
        EXPECT_EQ(std::to_string(std::stoi(m[1], nullptr, 16)), col[static_cast<size_t>(base) + 1]);
        EXPECT_EQ(std::to_string(std::stoi(m[2], nullptr, 16)), col[static_cast<size_t>(base) + 2]);
        if (proto != 0xc021 || code > 4)
            continue;
        // Options, in order, with their values.
        std::vector<std::pair<size_t, int>> at;
        for (auto &o : opt_texts)
            for (size_t k = line.find(o.text); k != std::string::npos; k = line.find(o.text, k + 1))
                at.emplace_back(k, o.type);
        std::sort(at.begin(), at.end());
        std::string types;
        for (auto &x : at)
            types += (types.empty() ? "" : ",") + std::to_string(x.second);
        EXPECT_EQ(types, col[10]);
        std::smatch v;
        if (std::regex_search(line, v, std::regex("Maximun Receive unit: (\\d+) "))) {
            EXPECT_EQ(v[1].str(), col[11]);
        }
        if (std::regex_search(line, v, std::regex("Magic Number: ([0-9a-f]{8}) "))) {
            EXPECT_EQ("0x" + v[1].str(), col[12]);
        }
        if (std::regex_search(line, v, std::regex("Authentication protocol: (PAP|CHAP) "))) {
            EXPECT_EQ(v[1].str() == "PAP" ? "0xc023" : "0xc223", col[13]);
        }
    }
    EXPECT_GE(seen[0], 4);   // both requests and acknowledgements
    EXPECT_GE(seen[1], 2);   // b's request, a's ack
    EXPECT_GE(seen[2], 3);   // challenge, response, success
}

}  // namespace
}  // namespace lcptest
