// Two lcp links back to back in the streamhost engine bring LCP up and
// authenticate (CHAP one way, PAP the other); every traced frame goes
// through pppsniff's reader, and tshark, reading the same frames from a
// capture (link type 204), agrees on each LCP, PAP and CHAP packet's
// direction, code, identifier, length and options.
#include "lcp_env.h"
#include "oracle.h"
#include "ppp_decode.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace lcptest {
namespace {

class PppsniffOracle : public LcpTest {
protected:
    Rec t, a, b;
};

TEST_F(PppsniffOracle, EveryFrameDecodedAndTsharkAgrees)
{
    if (system("command -v tshark > /dev/null") != 0)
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
    std::vector<std::string> lines;
    char dir[] = "/tmp/pppsniff_pcap_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string pcap = std::string(dir) + "/trace.pcap";
    {
        ppporacle::Pcap f(pcap);
        ASSERT_TRUE(f.ok());
        pppsniff::Settings s;
        s.names = {"a_0"};
        while (mblk_t *mp = sh::head_getq(t.h)) {
            std::string m = enginetest::text(mp);
            freemsg(mp);
            auto *p = reinterpret_cast<const uint8_t *>(m.data());
            pppsniff::Output o;
            pppsniff::handle(p, static_cast<int>(m.size()), s, "", o);
            EXPECT_EQ(o.err, "");
            if (m.size() < 28 || ppp_be32(p) != M_DATA || pppsniff::conn_name(p) != "a_0")
                continue;
            ASSERT_EQ(o.out.rfind(": a_0 ", 0), 0u) << o.out;
            auto rec = ppporacle::records(o.out.substr(2));
            ASSERT_EQ(rec.size(), 1u) << o.out;
            lines.push_back(rec[0]);
            f.frame(ppp_be32(p + 4) == PPP_TRACE_SENT, p + 28, m.size() - 28);
        }
    }
    ppporacle::Result r = ppporacle::compare(lines, pcap);
    std::remove(pcap.c_str());
    rmdir(dir);
    for (auto &f : r.failures)
        ADD_FAILURE() << f;
    EXPECT_GE(r.lcp, 4);    // both requests and acknowledgements
    EXPECT_GE(r.pap, 2);    // b's request, a's ack
    EXPECT_GE(r.chap, 3);   // challenge, response, success
}

// The oracle itself catches a line that disagrees with the frame.
TEST(PppsniffOracleSelf, WrongLinesFail)
{
    if (system("command -v tshark > /dev/null") != 0)
        GTEST_SKIP() << "tshark is not installed";
    char dir[] = "/tmp/pppsniff_pcap_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string pcap = std::string(dir) + "/self.pcap";
    // LCP Configure-Request id 5: MRU 1500, magic; IPCP Configure-Ack id 2: address 10.1.0.2.
    const uint8_t lcp[] = {0xc0, 0x21, 1, 5, 0, 14, 1, 4, 0x05, 0xdc, 5, 6, 0x12, 0x34, 0x56, 0x78};
    const uint8_t ipcp[] = {0x80, 0x21, 2, 2, 0, 10, 3, 6, 10, 1, 0, 2};
    {
        ppporacle::Pcap f(pcap);
        f.frame(true, lcp, sizeof lcp);
        f.frame(false, ipcp, sizeof ipcp);
    }
    const std::string good_lcp = "a_0 Send: LCP Packet Config Request  [id: 05] [length: 000e] "
                                 "\n\t  Maximun Receive unit: 1500 \n\t  Magic Number: 12345678 ";
    const std::string good_ipcp = "a_0 Recv: NCP Packet Internet Protocol Config Ack      [id: 02] [length: 000a] "
                                  "\n\t  IP Address: 10.1.0.2";
    struct Case {
        const char *what;
        std::string lcp, ipcp;
        bool ok;
    };
    const Case cases[] = {
        {"agreeing lines", good_lcp, good_ipcp, true},
        {"another direction", "a_0 Recv: " + good_lcp.substr(10), good_ipcp, false},
        {"another identifier", "a_0 Send: LCP Packet Config Request  [id: 06] [length: 000e] ", good_ipcp, false},
        {"another code", "a_0 Send: LCP Packet Config Ack      [id: 05] [length: 000e] ", good_ipcp, false},
        {"an option missing", good_lcp.substr(0, good_lcp.find("\n\t  Magic")), good_ipcp, false},
        {"another address", good_lcp, good_ipcp.substr(0, good_ipcp.size() - 1) + "3", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ppporacle::Result r = ppporacle::compare({c.lcp, c.ipcp}, pcap);
        EXPECT_EQ(r.failures.empty(), c.ok) << (r.failures.empty() ? "" : r.failures[0]);
    }
    std::remove(pcap.c_str());
    rmdir(dir);
}

}  // namespace
}  // namespace lcptest
