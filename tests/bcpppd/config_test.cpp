// Configuration reader: accepted and refused files with their messages,
// bounds and defaults, escapes, links, endpoints and interfaces.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bcp_test_util.h"

using namespace bcp_test;

namespace {

const std::string PATH = "isdn_path\ncalled_number 5551234 1 any A data64\n";
const std::string E = "parse_ppp_config_file: ";

struct Case {
    const char *name;
    std::string text;
    bool ok;
    std::vector<std::string> lines;   // each must be in the log
    std::function<void(const bcp_path_t *)> check = nullptr;   // the first path of the list
    const char *fatal = nullptr;
};

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bcp_host_lookup = fake_lookup;
        bcp_isdn_path_count = 0;
    }
    void TearDown() override { free_all_paths(); }
};

void run(const Case &c)
{
    SCOPED_TRACE(c.name);
    Parsed p = parse(c.text);
    EXPECT_EQ(p.ok, c.ok) << p.log;
    for (const std::string &l : c.lines)
        EXPECT_NE(p.log.find(l), std::string::npos) << "missing: " << l << "\nlog:\n" << p.log;
    if (c.fatal) {
        EXPECT_EQ(p.fatal, c.fatal);
    } else if (!c.ok) {
        EXPECT_EQ(p.fatal.rfind(E + "ERRORS in configuration file /tmp/bcppp_cf.", 0), 0u) << p.fatal;
    }
    if (c.check) {
        ASSERT_NE(bcp_path_first(), nullptr);
        c.check(bcp_path_first());
    }
}

TEST_F(ConfigTest, AcceptedFilesAndValues)
{
    const Case cases[] = {
        {"defaults of a path", PATH, true, {E + "SUCCESSFUL configuration\n"},
         [](const bcp_path_t *p) {
             EXPECT_EQ(p->media, 1);
             EXPECT_EQ(p->nlinks, 1);
             EXPECT_EQ(p->lcp_mru, 1500);
             EXPECT_EQ(p->lcp_mrru, 1600);
             EXPECT_EQ(p->ipcp_async_map, 0xffffffffu);
             EXPECT_EQ(p->inactivity_timeout, 120);
             EXPECT_EQ(p->will_do_authentication, 3);
             EXPECT_EQ(p->ip_spoofing, 1);
             EXPECT_EQ(p->if_unit, -1);
             EXPECT_EQ(p->cns_id[3], -1);
             EXPECT_STREQ(p->conn_name.pppConnName, "isdn0");
             EXPECT_EQ(p->conn_name.pppConnNameLen, 5);
             EXPECT_STREQ(p->link[0].called_number, "5551234");
             EXPECT_EQ(p->link[0].profile, 1);
             EXPECT_EQ(p->link[0].service, 'D');
             EXPECT_EQ(p->lcp_endpoint.eclass, 1);
             EXPECT_EQ(p->lcp_endpoint.length, 8);
             EXPECT_EQ(p->callback_timeout, 10);
             EXPECT_EQ(p->stac_history_number, 1);
             EXPECT_EQ(p->stac_performance_flag, 7);
             EXPECT_EQ(p->stac_performance_mode, 2);
         }},
        {"lcp_mru at its bound", PATH + "lcp_mru 1500\n", true, {},
         [](const bcp_path_t *p) { EXPECT_EQ(p->lcp_mru, 1500); }},
        {"ifconfig name of 31 characters", "ifconfig ifppp" + std::string(26, '0') + "\n" + PATH, true, {}},
        {"version 1 first", "version 1\n" + PATH, true, {}},
        {"keywords without regard to case", PATH + "BANDWIDTH 1\nHiWat 70\n", true, {},
         [](const bcp_path_t *p) { EXPECT_EQ(p->hiwat, 70); }},
        {"bounds held", PATH + "clamp 0\nhiwat 150\nlowat 101\nmax_restarts 3\nrestart_timer 100\n"
                               "ipsetup_timeout 5\nstac_history_number 4\nstac_performance_flag 300\n"
                               "stac_performance_mode 9\n",
         true, {},
         [](const bcp_path_t *p) {
             EXPECT_EQ(p->clamp, 1);
             EXPECT_EQ(p->hiwat, 100);
             EXPECT_EQ(p->lowat, 100);
             EXPECT_EQ(p->max_restarts, 10);
             EXPECT_EQ(p->restart_timer, 3000);
             EXPECT_EQ(p->ipsetup_timeout, 10);
             EXPECT_EQ(p->stac_history_number, 1);
             EXPECT_EQ(p->stac_performance_flag, 255);
             EXPECT_EQ(p->stac_performance_mode, 2);
         }},
        {"clamp 15 and bandwidth 12", "isdn_path\nclamp 15\n" + std::string(
             "called_number 1 1 any A data64\n").append(
             "called_number 2 1 any A data64\ncalled_number 3 1 any A data64\n"
             "called_number 4 1 any A data64\ncalled_number 5 1 any A data64\n"
             "called_number 6 1 any A data64\ncalled_number 7 1 any A data64\n"
             "called_number 8 1 any A data64\ncalled_number 9 1 any A data64\n"
             "called_number 10 1 any A data64\nbandwidth 12\n"),
         true, {},
         [](const bcp_path_t *p) {
             EXPECT_EQ(p->clamp, 10);
             EXPECT_EQ(p->bandwidth, 10);
             EXPECT_EQ(p->nlinks, 10);
             EXPECT_STREQ(p->link[9].called_number, "10");
         }},
        {"multilink without mrru", PATH + "lcp_encapsulation MP\n", true, {},
         [](const bcp_path_t *p) { EXPECT_EQ(p->lcp_mrru, 1600); }},
        {"multilink small mru", PATH + "lcp_encapsulation MLP\nlcp_mru 1000\nlcp_mrru 1100\n", true, {},
         [](const bcp_path_t *p) {
             EXPECT_EQ(p->lcp_encapsulation, 1);
             EXPECT_EQ(p->lcp_mrru, 1200);
         }},
        {"ntt reenable", PATH + "network ntt\nreenable_timeout 10\n", true, {},
         [](const bcp_path_t *p) { EXPECT_EQ(p->reenable_timeout, 65); }},
        {"bandwidth follows links", "isdn_path\nbandwidth_controller on\ncalled_number 1 1 any A data64\n"
                                    "called_number 2 2 isdn_1 B data56\n",
         true, {},
         [](const bcp_path_t *p) {
             EXPECT_EQ(p->bandwidth, 2);
             EXPECT_EQ(p->link[1].grouping, 2);
             EXPECT_EQ(p->link[1].ph_nai, 1);
             EXPECT_EQ(p->link[1].profile, 2);
             EXPECT_EQ(p->link[1].service, 'K');
         }},
        {"escapes in pap_id", PATH + "pap_id a\\sb\n", true, {},
         [](const bcp_path_t *p) { EXPECT_STREQ(bcp_text(p->pap_id), "a b"); }},
        {"hex, octal and doubled backslash", PATH + "pap_id \\x41\\101\\\\z\\q\n", true, {},
         [](const bcp_path_t *p) { EXPECT_STREQ(bcp_text(p->pap_id), "AA\\zq"); }},
        {"one-character chap_name", PATH + "chap_name x\n", true, {},
         [](const bcp_path_t *p) { EXPECT_STREQ(bcp_text(p->chap_name), "x"); }},
        {"last value kept", PATH + "chap_secret one\nchap_secret two\n", true, {},
         [](const bcp_path_t *p) { EXPECT_STREQ(bcp_text(p->chap_secret), "two"); }},
        {"interfaces", PATH + "interface IFPPP3\n", true, {},
         [](const bcp_path_t *p) {
             EXPECT_EQ(p->if_type, 1);
             EXPECT_EQ(p->if_unit, 3);
         }},
        {"the last unit of the table", PATH + "interface ifppp1023\n", true, {},
         [](const bcp_path_t *p) { EXPECT_EQ(p->if_unit, 1023); }},
        {"leading zeros", PATH + "interface ifmpoint0001023\n", true, {},
         [](const bcp_path_t *p) { EXPECT_EQ(p->if_unit, 1023); }},
        {"bare ifppp", PATH + "interface ifppp\n", true, {},
         [](const bcp_path_t *p) { EXPECT_EQ(p->if_unit, 0); }},
        {"wildcard", PATH + "interface ifppp*\n", true, {},
         [](const bcp_path_t *p) {
             EXPECT_EQ(p->if_wildcard, 1);
             EXPECT_EQ(p->if_unit, -1);
         }},
        {"mac endpoint", PATH + "lcp_endpoint mac 8:0:20:1:2:3\n", true, {},
         [](const bcp_path_t *p) {
             const uint8_t want[8] = {0, 0, 0x08, 0x00, 0x20, 0x01, 0x02, 0x03};
             EXPECT_EQ(p->lcp_endpoint.eclass, 3);
             EXPECT_EQ(p->lcp_endpoint.length, 6);
             EXPECT_EQ(memcmp(p->lcp_endpoint.address, want, 8), 0);
         }},
        {"ip endpoint and peer by name", PATH + "lcp_endpoint ip 192.168.1.2\npeer_ip_address peerhost\n",
         true, {},
         [](const bcp_path_t *p) {
             const uint8_t ep[4] = {192, 168, 1, 2}, peer[4] = {10, 1, 2, 3};
             EXPECT_EQ(p->lcp_endpoint.length, 4);
             EXPECT_EQ(memcmp(p->lcp_endpoint.address, ep, 4), 0);
             EXPECT_EQ(p->peer_ip_address.family, 2);
             EXPECT_EQ(memcmp(p->peer_ip_address.addr, peer, 4), 0);
         }},
        {"pap_token_chap", PATH + "will_do_authentication pap_token_chap\n", true, {},
         [](const bcp_path_t *p) {
             EXPECT_EQ(p->will_do_authentication, 3);
             EXPECT_EQ(p->pap_token, 1);
         }},
        {"values across lines, comments", "# head\nisdn_path # tail\ncalled_number\n 77 \n 0 isdn_0\n any voice\n"
                                          "ipcp_async_map 0x0a\n",
         true, {},
         [](const bcp_path_t *p) {
             EXPECT_STREQ(p->link[0].called_number, "77");
             EXPECT_EQ(p->link[0].profile, -1);
             EXPECT_EQ(p->link[0].service, 'V');
             EXPECT_EQ(p->ipcp_async_map, 0x0au);
         }},
        {"defaults section applies to later paths", "defaults\ninactivity_timeout 30\n" + PATH, true, {},
         [](const bcp_path_t *p) { EXPECT_EQ(p->inactivity_timeout, 30); }},
        {"name", PATH + "name office\n", true, {},
         [](const bcp_path_t *p) {
             EXPECT_STREQ(p->conn_name.pppConnName, "office");
             EXPECT_EQ(p->conn_name.pppConnNameLen, 6);
         }},
        {"route and ifconfig skip their line", PATH + "route add whatever here\nifconfig IFPPP0 up 1.2.3.4\n",
         true, {}, [](const bcp_path_t *) { ASSERT_NE(iflist, nullptr); EXPECT_STREQ(iflist->name, "ifppp0"); }},
    };
    for (const Case &c : cases)
        run(c);
}

TEST_F(ConfigTest, RefusedFiles)
{
    const Case cases[] = {
        {"empty file", "", false, {E + "no paths defined in /tmp/bcppp_cf."}},
        {"defaults only", "defaults\nhiwat 50\n", false, {E + "no paths defined in /tmp/bcppp_cf."}},
        {"version not first", PATH + "version 1\n", false,
         {E + "version must be first keyword encountered\n", E + "unrecognized symbol 1\n"}},
        {"version 2", "version 2\n" + PATH, false, {E + "only version 1 files are acceptable\n"}},
        {"no section", "pap_id joe\n" + PATH, false,
         {E + "no path defined\n", E + "unrecognized symbol joe\n"}},
        {"on/off matched exactly", PATH + "bandwidth_controller ON\n", false,
         {E + "bandwidth_controller value ON not recognized\n"}},
        {"network like on/off", PATH + "network xyz\n", false, {E + "network value xyz not recognized\n"}},
        {"lcp_mru 1501", PATH + "lcp_mru 1501\n", false, {E + "lcp_mru vaule 1501 too big(max 1500)\n"}},
        {"lcp_mru 1600", PATH + "lcp_mru 1600\n", false, {E + "lcp_mru vaule 1600 too big(max 1500)\n"}},
        {"ifconfig name of 32 characters", "ifconfig ifppp" + std::string(27, '0') + "\n" + PATH, false,
         {E + "invalid interface -> ifppp" + std::string(27, '0') + "\n"}},
        {"lcp_mru 70000", PATH + "lcp_mru 70000\n", false, {E + "lcp_mru vaule 70000 too big(max 1500)\n"}},
        {"lcp_mru not a number", PATH + "lcp_mru 1k\n", false, {E + "lcp_mru value 1k not recognized\n"}},
        {"bad numbers", PATH + "hicnt x\nclamp -1\n", false,
         {E + "hicnt x not recognized\n", E + "clamp -1 not recognized\n"}},
        {"compression two blanks", PATH + "compression lzs\n", false,
         {E + "compression  value lzs not recognized\n"}},
        {"require_authentication", PATH + "require_authentication all\n", false,
         {E + "off, pap, chap, or both required: all\n"}},
        {"will_do_authentication", PATH + "will_do_authentication all\n", false,
         {E + "off, pap, or chap required: all\n"}},
        {"bandwidth too big", "isdn_path\nbandwidth_controller on\nbandwidth 3\n"
                              "called_number 1 1 any A data64\ncalled_number 2 1 any A data64\n",
         false, {E + "bandwidth can't be greater than maximum number of links link configured\n"}},
        {"hunt and bandwidth", PATH + "hunt_mode on\nbandwidth_controller on\ncallback on\n", false,
         {E + "bandwidth_controller is incompatible with hunt mode\n",
          E + "callback is incompatible with hunt mode\n"}},
        {"ascend check mode", PATH + "compression stac_ascend\nccp ccp\n", false,
         {E + "Unsupported check mode, only LCB&CRC are supported with Ascend_Stac compression\n"}},
        {"grouping too big", PATH + "called_number 1 11 any A data64 extra\n", false,
         {E + "channel_grouping value 11 too big\n"}},
        {"grouping not digits", PATH + "called_number 1 x any A data64\n", false,
         {E + "channel_grouping value x not recognized\n"}},
        {"interface index too big", PATH + "called_number 1 1 isdn_300 A data64\n", false,
         {E + "isdn physical interface index 300 too big\n"}},
        {"interface name", PATH + "called_number 1 1 isdn_ A data64\n", false,
         {E + "isdn physical interface name isdn_ not recognized\n"}},
        {"profile C still adds the link", PATH + "called_number 2 1 any C data64\n", false,
         {E + "isdn te profile value C not recognized\n"}},
        {"service", PATH + "called_number 2 1 any A fax\n", false, {E + "service value fax not recognized\n"}},
        {"called_number in a plain path", "path\ncalled_number 1 1 any A data64\n" + PATH, false,
         {E + "invalid use of called_number\n", E + "unrecognized symbol data64\n"}},
        {"hex escape", PATH + "pap_id ab\\x4\n", false, {E + "Not a hexadecimal value: \\x4\n"}},
        {"octal escape", PATH + "pap_id \\1234\n", false, {E + "Not an octal value: \\1234\n"}},
        {"chap_name ends in NUL", PATH + "chap_name bob\\0\n", false,
         {E + "chap_name \"bob\\0\" ends in NUL\n"}},
        {"chap_peer_name ends in CR/LF", PATH + "chap_peer_name bob\\r\\n\n", false,
         {E + "chap_peer_name \"bob\\r\\n\" ends in CR/LF\n"}},
        {"default_chap_name ends in NUL", "default_chap_name x\\0\n" + PATH, false,
         {E + "default_chap_name \"x\\0\" ends in NUL\n"}},
        {"text too long", PATH + "pap_id " + std::string(256, 'a') + "\n", false,
         {E + "token greater than 255 characters: " + std::string(256, 'a') + "\n"}},
        {"default_chap_name too long", "default_chap_name " + std::string(256, 'b') + "\n" + PATH, false,
         {E + "do_default_chap_name:token greater than 255 characters: " + std::string(256, 'b') + "\n"}},
        {"name too long", PATH + "name " + std::string(252, 'n') + "\n", false, {E + "do_name:name too long\n"}},
        {"interface prefix", PATH + "interface eth0\n", false, {E + "ifppp or ifmpoint keyword expected\n"}},
        {"multipoint wildcard", PATH + "interface ifmpoint*\n", false,
         {E + "wildcards (* | ?) not legal for ifmpoint\n"}},
        {"interface number", PATH + "interface ifppp1a\n", false, {E + "interface number 1a not recognized\n"}},
        {"unit past the table", PATH + "interface ifppp1024\n", false,
         {E + "interface number 1024 not recognized\n"}},
        {"a unit that wraps round", PATH + "interface ifppp18446744073709551616\n", false,
         {E + "interface number 18446744073709551616 not recognized\n"}},
        {"unit of 2^32 - 1", PATH + "interface ifppp4294967295\n", false,
         {E + "interface number 4294967295 not recognized\n"}},
        {"unit of 2^32", PATH + "interface ifppp4294967296\n", false,
         {E + "interface number 4294967296 not recognized\n"}},
        {"unit far past 2^32", PATH + "interface ifmpoint99999999999\n", false,
         {E + "interface number 99999999999 not recognized\n"}},
        {"ifconfig unit past the table", "ifconfig ifppp1024\n" + PATH, false,
         {E + "invalid interface -> ifppp1024\n"}},
        {"ifconfig", "ifconfig eth0 up\n" + PATH, false, {E + "invalid interface -> eth0\n"}},
        {"endpoint class", PATH + "lcp_endpoint bogus\n", false,
         {E + "lcp_endpoint_class value bogus not recognized\n"}},
        {"malformed address", PATH + "peer_ip_address 1.2.3.4.5\n", false,
         {E + "malformed ip address: 1.2.3.4.5\n"}},
        {"all ones", PATH + "peer_ip_address 255.255.255.255\n", false,
         {E + "malformed ip address: 255.255.255.255\n"}},
        {"unknown host", PATH + "peer_ip_address nohost\n", false, {E + "host IP address not found: nohost\n"}},
        {"async map", PATH + "ipcp_async_map 1ffffffff\nipcp_async_map zz\n", false,
         {E + "Numeric conversion overflow on 1ffffffff\n", E + "ipcp_async_map value zz not recognized\n"}},
        {"debug level", "debug_level 10\ndebug_level x\n" + PATH, false,
         {E + "debug_level 10 outside range (0-9)\n", E + "debug_level value x not recognized\n"}},
        {"stac messages", PATH + "stac_history_number a\nstac_check_mode b\n", false,
         {E + "stac history_number a not recognized\n", E + "stac check_mode value b not recognized\n"}},
    };
    for (const Case &c : cases)
        run(c);
    EXPECT_EQ(paths, 0u);
}

TEST_F(ConfigTest, FatalConditions)
{
    std::string links;
    for (int i = 0; i < 11; i++)
        links += "called_number " + std::to_string(i) + " 1 any A data64\n";
    const Case cases[] = {
        {"eleventh link", "isdn_path\n" + links, false, {}, nullptr, "do_called_number: too many links defined\n"},
        {"local endpoint of 21", PATH + "lcp_endpoint local " + std::string(21, 'l') + "\n", false, {}, nullptr,
         "get_local_address: token too long\n"},
        {"psndn endpoint of 16", PATH + "lcp_endpoint psndn " + std::string(16, '1') + "\n", false, {}, nullptr,
         "get_psndn_address: token too long\n"},
        {"mac format", PATH + "lcp_endpoint mac 08-00\n", false, {}, nullptr,
         "get_mac_address: invalid mac address format\n"},
        {"mac too long", PATH + "lcp_endpoint mac 1:2:3:4:5:6:7\n", false, {}, nullptr,
         "get_mac_address: token too long\n"},
        {"two multipoint multilink paths",
         PATH + "interface ifmpoint0\nlcp_encapsulation MP\n" + PATH + "interface ifmpoint0\nlcp_encapsulation MP\n",
         false, {}, nullptr,
         "parse_ppp_config_file: Only one ipd0 multipoint peer issupported when MP is enabled\n"},
    };
    for (const Case &c : cases)
        run(c);
    Parsed p;
    const char *msg = nullptr;
    int err = 0;
    EXPECT_FALSE(parse_bcppp_config_file("/nonexistent/bcppp.cf", &msg, &err));
    EXPECT_STREQ(msg, "get_token: Can't open config file\n");
    EXPECT_EQ(err, ENOENT);
}

TEST_F(ConfigTest, TwoLocalEndpointsOfTwentyAccepted)
{
    Parsed p = parse(PATH + "lcp_endpoint local " + std::string(20, 'l') + "\n");
    ASSERT_TRUE(p.ok) << p.log;
    EXPECT_EQ(bcp_path_first()->lcp_endpoint.length, 20);
}

TEST_F(ConfigTest, PathsInReverseOrderAndNamesCountAcrossReloads)
{
    const std::string two = PATH + "name first\n" + PATH;
    ASSERT_TRUE(parse(two).ok);
    const bcp_path_t *p = bcp_path_first();
    EXPECT_STREQ(p->conn_name.pppConnName, "isdn1");   // the last section heads the list
    EXPECT_STREQ(bcp_path_next(p)->conn_name.pppConnName, "first");
    ASSERT_TRUE(parse(two).ok);
    EXPECT_STREQ(bcp_path_first()->conn_name.pppConnName, "isdn3");
}

TEST_F(ConfigTest, NoSecretReachesTheLog)
{
    const std::string secrets[] = {"S3cr3tPw", "Ch4pS3cr3t", "P33rPw", "P33rS3cr3t"};
    const std::string file = PATH + "pap_id joe\npap_password " + secrets[0] + "\nchap_secret " + secrets[1] +
                             "\npap_peer_id bob\npap_peer_password " + secrets[2] + "\nchap_peer_secret " +
                             secrets[3] + "\nchap_secret " + std::string(256, 'Z') + "\n";
    Parsed p = parse(file, 42);
    EXPECT_FALSE(p.ok);
    EXPECT_NE(p.log.find("pap_id joe len 3\n"), std::string::npos);
    EXPECT_NE(p.log.find(E + "token greater than 255 characters: \n"), std::string::npos) << p.log;
    for (const std::string &s : secrets)
        EXPECT_EQ(p.log.find(s), std::string::npos) << s;
    EXPECT_EQ(p.log.find("ZZZZ"), std::string::npos);
}

}  // namespace
