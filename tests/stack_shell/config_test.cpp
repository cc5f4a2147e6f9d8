// Configuration reader: keywords, bounds, defaults, messages with their line
// numbers, the second pass and the search for the interface files.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "shell_test_util.h"
#include "stack/l4intf/l4i_config.h"

using shell_test::CapturedLog;
using shell_test::TempDir;

namespace {

// A minimal ETSI interface that passes every check.
const std::string BASE =
    "isdn_config\n"
    "cc_config\n"
    "cc_profile A\n"
    "cc_na_country europe\n"
    "cc_na_operator etsi\n"
    "ns_config\n"
    "ns_profile A\n"
    "dl_config\n"
    "ph_config\n";

struct Parsed {
    bool ok = false;
    std::string fatal;
    std::string log;
    std::string file;
    isdn_config_t set{};   // the file's record set as built
    bool have_set = false;
};

Parsed parse(const std::string &text, int level = 0)
{
    TempDir dir;
    CapturedLog cap(level);
    Parsed p;
    p.file = dir.write("te/0", text);
    l4i_reader rd;
    l4i_reader_init(&rd);
    snprintf(rd.CONFIG_FILE, sizeof rd.CONFIG_FILE, "%s", p.file.c_str());
    p.ok = parse_config_file(&rd);
    p.fatal = rd.stop ? rd.fatal : "";
    if (rd.cur != nullptr) {
        p.set = *rd.cur;
        p.have_set = true;
    }
    l4i_reader_release(&rd);
    p.log = cap.text();
    return p;
}

std::string line_msg(int line, const std::string &msg)
{
    return "parse_config_file: line " + std::to_string(line) + ", " + msg;
}

int count(const std::string &hay, const std::string &needle)
{
    int n = 0;
    for (size_t at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + 1))
        n++;
    return n;
}

// ---- refused keywords and values --------------------------------------------

struct ErrorCase {
    const char *name;
    std::string text;        // the whole file
    int line;                // line of the (first) message
    std::string message;     // the message text, newline included
};

// BASE has 9 lines: appended lines start at 10.
std::string with(const std::string &extra) { return BASE + extra; }

const std::vector<ErrorCase> &error_cases()
{
    static const std::vector<ErrorCase> cases = {
        {"unknown_keyword", with("bogus_keyword 3\n"), 10, "unrecognized symbol bogus_keyword\n"},
        {"before_isdn_config", "cc_config\n" + BASE, 1, "no isdn_config defined\n"},
        {"isdn_config_twice", with("isdn_config\n"), 10, "too many isdn_config defined\n"},
        {"debug_level_range", with("debug_level 10\n"), 10, "debug_level 10 outside range (0-9)\n"},
        {"debug_level_word", with("debug_level x\n"), 10, "debug_level value x not recognized\n"},
        {"cc_config_twice", with("cc_config\n"), 10, "too many cc_config defined\n"},
        {"cc_profile_no_section", "isdn_config\ncc_profile A\n", 2, "no cc_config defined\n"},
        {"cc_profile_letter", "isdn_config\ncc_config\ncc_profile C\n", 3,
         "cc_profile value C not recognized\n"},
        {"cc_profile_b_first", "isdn_config\ncc_config\ncc_profile B\n", 3,
         "cc_profile B must be the second profile defined\n"},
        {"cc_profile_a_twice", "isdn_config\ncc_config\ncc_profile A\ncc_profile A\n", 4,
         "cc_profile A must be the first profile defined\n"},
        {"cc_profile_third", "isdn_config\ncc_config\ncc_profile A\ncc_profile B\ncc_profile B\n", 5,
         "too many cc_profiles defined\n"},
        {"cc_keyword_no_profile", "isdn_config\ncc_config\ncc_type bri\n", 3, "no cc_nai defined\n"},
        {"cc_ent_user", with("cc_ent_user ent_l3\n"), 10, "cc_ent_user value ent_l3 not recognized\n"},
        {"cc_sapi_user", with("cc_sapi_user x\n"), 10, "cc_sapi_user value x not recognized\n"},
        {"cc_nb_calls", with("cc_nb_calls -3\n"), 10, "cc_nb_calls value -3 not recognized\n"},
        {"cc_in_calls_case", with("cc_in_calls_behaviour ON\n"), 10,
         "cc_in_calls_behaviour value ON not recognized\n"},
        {"cc_local_nb_long", with("cc_local_nb 1234567890123456\n"), 10,
         "cc_local_nb 1234567890123456 too long\n"},
        {"cc_local_nb_chars", with("cc_local_nb 12a4\n"), 10,
         "cc_local_nb value 12a4 contains invalid characters\n"},
        {"cc_local_nb_many", with("cc_local_nb 1\ncc_local_nb 2\ncc_local_nb 3\ncc_local_nb 4\ncc_local_nb 5\n"),
         14, "too many local_nb defined\n"},
        {"cc_local_nb_keyword", with("cc_local_nb\ncc_type foo\n"), 11, "cc_local_nb value expected\n"},
        {"cc_local_sub_long", with("cc_local_sub_add 123456789\n"), 10, "cc_local_sub_add too long\n"},
        {"cc_local_sub_chars", with("cc_local_sub_add 1x\n"), 10,
         "cc_local_sub_add value 1x contains invalid characters\n"},
        {"cc_local_sub_many",
         with("cc_local_sub_add 1\ncc_local_sub_add 2\ncc_local_sub_add 3\ncc_local_sub_add 4\n"
              "cc_local_sub_add 5\n"),
         14, "too many local_sub_add defined\n"},
        {"cc_calling_nb_long", with("cc_calling_nb 1234567890123456\n"), 10,
         "cc_calling_nb 1234567890123456 too long\n"},
        {"cc_calling_nb_chars", with("cc_calling_nb +3312\n"), 10,
         "cc_calling_nb value +3312 contains invalid characters\n"},
        {"cc_calling_sub_long", with("cc_calling_sub_add 123456789\n"), 10,
         "cc_calling_sub_add 123456789 too long\n"},
        {"cc_calling_sub_chars", with("cc_calling_sub_add a\n"), 10,
         "cc_calling_sub_add value a contains invalid characters\n"},
        {"cc_uui", with("cc_uui_recognition yes\n"), 10, "cc_uui_recognition value yes not recognized\n"},
        {"cc_services_keyword", with("cc_services_list cc_type bri\n"), 10, "cc_services value expected\n"},
        {"cc_services_nil_then_name", with("cc_services_list nil telephony\n"), 10,
         "cc_services syntax error\n"},
        {"cc_services_nil_inside", with("cc_services_list telephony nil\n"), 10,
         "cc_services syntax error\n"},
        {"cc_services_unknown", with("cc_services_list telephony fax9\n"), 10,
         "cc_services value fax9 not recognized\n"},
        {"cc_services_22", with("cc_services_list" + [] {
             std::string s;
             for (int i = 0; i < 22; i++)
                 s += " telephony";
             return s;
         }() + "\n"),
         10, "too many cc_services values\n"},
        {"cc_na_country", with("cc_na_country atlantis\n"), 10, "cc_na_country value atlantis not recognized\n"},
        {"cc_na_operator", with("cc_na_operator att\n"), 10, "cc_na_operator value att not recognized\n"},
        {"cc_type", with("cc_type BRI\n"), 10, "cc_type value BRI not recognized\n"},
        {"cc_function", with("cc_function fg_te\n"), 10, "cc_function value fg_te not recognized\n"},
        {"cc_ns_upper_ent", with("cc_ns_upper_ent ent_l4\n"), 10, "cc_ns_upper_ent value ent_l4 not recognized\n"},
        {"cc_priority", with("cc_priority on\n"), 10, "cc_priority value on not recognized\n"},
        {"cc_use_spid", with("cc_use_spid 1\n"), 10, "cc_use_spid value 1 not recognized\n"},
        {"cc_force56", with("cc_force56 Off\n"), 10, "cc_force56 value Off not recognized\n"},
        {"cc_cli", with("cc_cli x\n"), 10, "cc_cli value x not recognized\n"},
        {"ns_config_twice", with("ns_config\n"), 10, "too many ns_config defined\n"},
        {"ns_profile_no_section", "isdn_config\nns_profile A\n", 2, "no ns_config defined\n"},
        {"ns_profile_letter", "isdn_config\nns_config\nns_profile 1\n", 3,
         "ns_profile value 1 not recognized\n"},
        {"ns_profile_b_first", "isdn_config\nns_config\nns_profile b\n", 3,
         "ns_profile B must be the second profile defined\n"},
        {"ns_profile_a_twice", "isdn_config\nns_config\nns_profile A\nns_profile a\n", 4,
         "ns_profile A must be the first profile defined\n"},
        {"ns_profile_third", "isdn_config\nns_config\nns_profile A\nns_profile B\nns_profile A\n", 5,
         "too many ns_profiles defined\n"},
        {"ns_keyword_no_profile", "isdn_config\nns_config\nns_type bri\n", 3, "no ns_nai defined\n"},
        {"ns_subscription_no_profile", "isdn_config\nns_config\nns_subscription call_waiting\n", 3,
         "no cc_nai defined\n"},
        {"ns_type", with("ns_type isdn\n"), 10, "ns_type value isdn not recognized\n"},
        {"ns_fct", with("ns_fct fg\n"), 10, "ns_function value fg not recognized\n"},
        {"ns_channel_big", with("ns_channel_nb 31\n"), 10, "i_ns_channel_nb value 31 too big\n"},
        {"ns_channel_word", with("ns_channel_nb two\n"), 10, "i_ns_channel_nb value two not recognized\n"},
        {"ns_outgoing_big", with("ns_outgoing_call_nb 33\n"), 10, "i_ns_outgoing_call_nb value 33 too big\n"},
        {"ns_outgoing_word", with("ns_outgoing_call_nb x\n"), 10,
         "i_ns_outgoing_call_nb value x not recognized\n"},
        {"ns_incoming_big", with("ns_incoming_call_nb 99999999999999999999999\n"), 10,
         "i_ns_incoming_call_nb value 99999999999999999999999 too big\n"},
        {"ns_incoming_word", with("ns_incoming_call_nb -1\n"), 10,
         "i_ns_incoming_call_nb value -1 not recognized\n"},
        {"ns_mixed_big", with("ns_mixed_call_nb 33\n"), 10, "i_ns_mixed_call_nb value 33 too big\n"},
        {"ns_mixed_word", with("ns_mixed_call_nb 3x\n"), 10, "i_ns_mixed_call_nb value 3x not recognized\n"},
        {"ns_connection", with("ns_connection p2p\n"), 10, "ns_connection value p2p not recognized\n"},
        {"ns_subscription_keyword", with("ns_subscription ns_type bri\n"), 10,
         "i_ns_subscription value expected\n"},
        {"ns_subscription_all_then_name", with("ns_subscription ALL_SERVICES call_waiting\n"), 10,
         "i_ns_subscription syntax error\n"},
        {"ns_subscription_nil", with("ns_subscription call_waiting nil\n"), 10,
         "i_ns_subscription syntax error\n"},
        {"ns_subscription_unknown", with("ns_subscription call_waiting no_service\n"), 10,
         "i_ns_subscription value no_service not recognized\n"},
        {"ns_spid_long", with("ns_spid 123456789012345678901\n"), 10, "ns_spid 123456789012345678901 too long\n"},
        {"ns_spid_chars", with("ns_spid 0123-4\n"), 10, "ns_spid values 0123-4 contains invalid characters\n"},
        {"ns_timer_value", with("ns_ti_t303 4000\n"), 10, "unrecognized symbol 4000\n"},
        {"ns_ti_309", with("ns_ti_309 1\n"), 10, "ns_ti_309 value 1 not recognized\n"},
        {"ns_na_country", with("ns_na_country mars\n"), 10, "i_na_country value mars not recognized\n"},
        {"ns_na_operator", with("ns_na_operator_type x\n"), 10, "i_na_operator_type value x not recognized\n"},
        {"ns_dl_ces_big", with("ns_dl_ces 255\n"), 10, "ns_dl_ces value 255 too big\n"},
        {"ns_dl_ces_word", with("ns_dl_ces one\n"), 10, "ns_nai value one not recognized\n"},
        {"dl_config_twice", with("dl_config\n"), 10, "too many dl_config defined\n"},
        {"dl_keyword_no_block", "isdn_config\ncc_config\ncc_profile A\ncc_profile B\ndl_type bri\n", 5,
         "no dl_nai defined\n"},
        {"dl_type", with("dl_type x\n"), 10, "dl_type value x not recognized\n"},
        {"dl_fct", with("dl_fct x\n"), 10, "dl_fct value x not recognized\n"},
        {"dl_channel_big", with("dl_channel_nb 31\n"), 10, "dl_channel_nb value 31 too big\n"},
        {"dl_channel_word", with("dl_channel_nb x\n"), 10, "dl_channel_nb value x not recognized\n"},
        {"dl_sap_nb_big", with("dl_sap_nb 6\n"), 10, "dl_sap_nb value 6 too big\n"},
        {"dl_sap_nb_word", with("dl_sap_nb x\n"), 10, "dl_sap_nb value x not recognized\n"},
        {"dl_tei_first", with("dl_tei 1\n"), 10, "first dl_tei value must be 0\n"},
        {"dl_tei_big", with("dl_tei 0 256\n"), 10, "dl_tei value 256 too big\n"},
        {"dl_tei_word", with("dl_tei 0 x\n"), 10, "dl_tei value x not recognized\n"},
        {"dl_tei_many", with("dl_tei 0 64 65 66\n"), 10, "too many dl_tei values\n"},
        {"dl_tei_time_nil", with("dl_tei_time_assignment DL_TEI_TIME_NIL\n"), 10,
         "dl_tei_time_assignment value DL_TEI_TIME_NIL not recognized\n"},
        {"dl_tei_time_removal", with("dl_tei_time_removal never\n"), 10,
         "dl_tei_time_removal value never not recognized\n"},
        {"dl_row_no_sapi", with("dl_k 3\n"), 10, "no dl_sapi defined\n"},
        {"dl_sapi_many",
         with("dl_sapi 0\ndl_sapi 1\ndl_sapi 2\ndl_sapi 3\ndl_sapi 4\ndl_sapi 5\n"), 15,
         "too many dl_sapi defined\n"},
        {"dl_sapi_big", with("dl_sapi 256\n"), 10, "dl_sapi value 256 too big\n"},
        {"dl_sapi_word", with("dl_sapi x\n"), 10, "dl_sapi value x not recognized\n"},
        {"dl_entity_id", with("dl_sapi 0\ndl_entity_id ENT_DL\n"), 11, "dl_entity_id value ENT_DL not recognized\n"},
        {"dl_modulo_value", with("dl_sapi 0\ndl_modulo 16\n"), 11, "expected dl_modulo 8 or 128\n"},
        {"dl_modulo_word", with("dl_sapi 0\ndl_modulo x\n"), 11, "dl_modulo value x not recognized\n"},
        {"dl_k_zero", with("dl_sapi 0\ndl_k 0\n"), 11, "expected dl_k value between 1-127\n"},
        {"dl_k_128", with("dl_sapi 0\ndl_k 128\n"), 11, "expected dl_k value between 1-127\n"},
        {"dl_k_word", with("dl_sapi 0\ndl_k x\n"), 11, "dl_k value x not recognized\n"},
        {"dl_ti_0_word", with("dl_sapi 0\ndl_ti_0 1s\n"), 11, "dl_ti_0 value 1s not recognized\n"},
        {"dl_ti_0_33bits", with("dl_sapi 0\ndl_ti_0 4294967296\n"), 11,
         "dl_ti_0 value 4294967296 not recognized\n"},
        {"dl_ti_1", with("dl_sapi 0\ndl_ti_1 x\n"), 11, "dl_ti_1 value x not recognized\n"},
        {"dl_ti_tap", with("dl_sapi 0\ndl_ti_tap x\n"), 11, "dl_ti_tap value x not recognized\n"},
        {"dl_rc_nb", with("dl_sapi 0\ndl_rc_nb 256\n"), 11, "dl_rc_nb value 256 not recognized\n"},
        {"dl_dlcep_zero", with("dl_sapi 0\ndl_dlcep_nb 0\n"), 11, "dl_dlcep_nb value 0 not recognized\n"},
        {"dl_dlcep_four", with("dl_sapi 0\ndl_dlcep_nb 4\n"), 11, "dl_dlcep_nb value 4 not recognized\n"},
        {"dl_n201_big", with("dl_sapi 0\ndl_n201 321\n"), 11,
         "dl_n201 value cannot be greater than max data buffer size\n"},
        {"dl_n201_word", with("dl_sapi 0\ndl_n201 x\n"), 11, "dl_n201 value x not recognized\n"},
        {"dl_l3_entity", with("dl_sapi 0\ndl_l3_entity_id S\n"), 11, "dl_l3_entity_id value S not recognized\n"},
        {"dl_fc_high", with("dl_sapi 0\ndl_out_fc_high_mark x\n"), 11,
         "dl_out_fc_high_mark value x not recognized\n"},
        {"dl_fc_low", with("dl_sapi 0\ndl_out_fc_low_mark 300\n"), 11,
         "dl_out_fc_low_mark value 300 not recognized\n"},
        {"ph_config_twice", with("ph_config\n"), 10, "too many ph_config defined\n"},
        {"ph_equipment", with("ph_equipment_type TE\n"), 10, "invalid ph_equipment_type TE\n"},
        {"ph_driver", with("ph_driver_type dbri\n"), 10, "invalid ph_driver_type dbri\n"},
        {"ph_t101_top", with("ph_t101 30000\n"), 10, "expected ph_t101 value between 5000-30000ms\n"},
        {"ph_t101_low", with("ph_t101 4999\n"), 10, "expected ph_t101 value between 5000-30000ms\n"},
        {"ph_t101_word", with("ph_t101 x\n"), 10, "ph_t101 value x not recognized\n"},
        {"ph_t102_top", with("ph_t102 100\n"), 10, "expected ph_t102 value between 25-100ms\n"},
        {"ph_t102_word", with("ph_t102 x\n"), 10, "ph_t102 value x not recognized\n"},
        {"ph_t103_top", with("ph_t103 30000\n"), 10, "expected ph_t103 value between 5000-30000ms\n"},
        {"ph_t103_word", with("ph_t103 x\n"), 10, "ph_t103 value x not recognized\n"},
        {"ph_t104_top", with("ph_t104 1000\n"), 10, "expected ph_t104 value between 500-1000ms\n"},
        {"ph_t104_word", with("ph_t104 x\n"), 10, "ph_t104 value x not recognized\n"},
        {"ph_timer_no_index", "isdn_config\ncc_config\nph_t101 6000\n", 3, "no ph_nai defined\n"},
        {"ph_timer_index_b", "isdn_config\ncc_config\ncc_profile A\ncc_profile B\nph_t104 750\n", 5,
         "no ph_nai defined\n"},
        {"ph_country_no_index", "isdn_config\nns_config\nph_country uk\n", 3, "no ph_nai defined\n"},
        {"ph_country", with("ph_country uk2\n"), 10, "ph_country value uk2 not recognized\n"},
        {"ph_operator", with("ph_operator x\n"), 10, "ph_operator value x not recognized\n"},
    };
    return cases;
}

class ConfigError : public testing::TestWithParam<ErrorCase> {};

// Each refusal is logged with its line, the file stops the reader, and a file
// whose only record set had errors is named as having no valid configuration.
TEST_P(ConfigError, RefusedWithItsLineAndTheFileStops)
{
    const ErrorCase &c = GetParam();
    Parsed p = parse(c.text);
    EXPECT_FALSE(p.ok);
    EXPECT_NE(p.log.find(line_msg(c.line, c.message)), std::string::npos)
        << "expected: " << line_msg(c.line, c.message) << "log:\n" << p.log;
    EXPECT_EQ(p.fatal, "parse_config_file: ERRORS in configuration file " + p.file + "\n");
    EXPECT_NE(p.log.find("parse_config_file: no valid isdn configuration in " + p.file + "\n"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Keywords, ConfigError, testing::ValuesIn(error_cases()),
                         [](const testing::TestParamInfo<ErrorCase> &i) { return i.param.name; });

// Every error of a file is reported before the file stops the daemon.
TEST(ConfigErrors, AllErrorsOfAFileAreReported)
{
    Parsed p = parse(with("cc_type x\nns_type y\ndl_fct z\nbogus\n"));
    EXPECT_FALSE(p.ok);
    EXPECT_NE(p.log.find(line_msg(10, "cc_type value x not recognized\n")), std::string::npos);
    EXPECT_NE(p.log.find(line_msg(11, "ns_type value y not recognized\n")), std::string::npos);
    EXPECT_NE(p.log.find(line_msg(12, "dl_fct value z not recognized\n")), std::string::npos);
    EXPECT_NE(p.log.find(line_msg(13, "unrecognized symbol bogus\n")), std::string::npos);
}

TEST(ConfigErrors, RestOfTheLineIsSkippedAfterAnError)
{
    // the bad word is reported; cc_function on the same line is ignored
    Parsed p = parse(with("cc_type isdn cc_function fg_nt_te\n"));
    EXPECT_EQ(count(p.log, "parse_config_file: line"), 1) << p.log;
    EXPECT_NE(p.log.find(line_msg(10, "cc_type value isdn not recognized\n")), std::string::npos);
    EXPECT_EQ(p.set.cc.profile[0].function, 1);
}

TEST(ConfigErrors, KeywordGivenForAValueIsReadAsAKeyword)
{
    // "cc_local_nb" with no value: the next keyword is pushed back and then
    // read as a keyword, taking its value from the following line
    Parsed p = parse(with("cc_local_nb\ncc_calling_nb\n0612\n"));
    EXPECT_NE(p.log.find(line_msg(11, "cc_local_nb value expected\n")), std::string::npos);
    EXPECT_EQ(count(p.log, "parse_config_file: line"), 1) << p.log;
    EXPECT_STREQ(p.set.cc.profile[0].calling_nb, "0612");
}

TEST(ConfigErrors, ProfileKeywordBeforeAnyProfileStoresNothing)
{
    Parsed p = parse("isdn_config\ncc_config\ncc_nb_calls 7\ncc_profile A\n");
    EXPECT_NE(p.log.find(line_msg(3, "no cc_nai defined\n")), std::string::npos);
    ASSERT_TRUE(p.have_set);
    EXPECT_EQ(p.set.cc.profile[0].nb_calls, 32);
    EXPECT_EQ(p.set.cc.profile[1].nb_calls, 32);
}

TEST(ConfigErrors, FileWithoutRecordSet)
{
    Parsed p = parse("# nothing but a comment\n\n");
    EXPECT_FALSE(p.ok);
    EXPECT_NE(p.log.find("parse_config_file: no valid isdn configuration in "), std::string::npos);
}

// ---- accepted values --------------------------------------------------------

struct ValueCase {
    const char *name;
    std::string text;
    bool (*check)(const isdn_config_t &);
};

const std::vector<ValueCase> &value_cases()
{
    static const std::vector<ValueCase> cases = {
        {"defaults_kept", BASE,
         [](const isdn_config_t &s) {
             const cc_profile_t &a = s.cc.profile[0];
             return s.cc.nb_profiles == 1 && a.nb_calls == 32 && a.ent_user == 'A' &&
                    a.sapi_user == 'a' && a.uui_recognition == 1 && a.use_spid == 1 &&
                    memcmp(a.services, "VXPF4DTKWM712OU", 16) == 0 && a.behaviour2 == 0x8000 &&
                    s.dl.block.tei[0] == 0 && s.dl.block.tei[1] == 127 &&
                    s.dl.block.sap[1].ti_tap == 2000 && s.ph.t104 == 750;
         }},
        {"keyword_any_case", "ISDN_CONFIG\nCC_Config\ncc_PROFILE a\ncc_na_country EUROPE\n"
                             "cc_na_operator Etsi\nNS_CONFIG\nns_profile a\nDL_CONFIG\nPh_Config\n",
         [](const isdn_config_t &s) { return s.cc.profile[0].country == 1000; }},
        {"value_on_same_line_then_keyword",
         with("cc_type pri\nns_type pri dl_type pri\n"),
         [](const isdn_config_t &s) {
             return s.cc.profile[0].type == 2 && s.ns.profile[0].type == 2 && s.dl.block.type == 2;
         }},
        {"comment_after_value", with("ph_t101 7000 #comment ph_t102 26\n"),
         [](const isdn_config_t &s) { return s.ph.t101 == 7000 && s.ph.t102 == 75; }},
        {"dl_tei_two_values", with("dl_tei 0 64\n"),
         [](const isdn_config_t &s) {
             return s.dl.block.tei[0] == 0 && s.dl.block.tei[1] == 64 && s.dl.block.tei[2] == 127;
         }},
        {"dl_tei_three_values_list_over_lines", with("dl_tei 0\n 5\n 200\ndl_sap_nb 4\n"),
         [](const isdn_config_t &s) {
             return s.dl.block.tei[1] == 5 && s.dl.block.tei[2] == 200 && s.dl.block.sap_nb == 4;
         }},
        {"services_two_names", with("cc_services_list telephony DATA_HDLC\ncc_cli on\n"),
         [](const isdn_config_t &s) {
             const char *sv = s.cc.profile[0].services;
             return sv[0] == 'V' && sv[1] == 'D' && sv[2] == 'U' && sv[3] == 0 &&
                    s.cc.profile[0].cli == 1;
         }},
        {"services_nil", with("cc_services_list nil\ncc_force56 on\n"),
         [](const isdn_config_t &s) {
             return s.cc.profile[0].services[0] == 'U' && s.cc.profile[0].services[1] == 0 &&
                    s.cc.profile[0].force56 == 1;
         }},
        {"services_21_names", with("cc_services_list" + [] {
             std::string l;
             for (int i = 0; i < 21; i++)
                 l += " video";
             return l;
         }() + "\n"),
         [](const isdn_config_t &s) {
             return s.cc.profile[0].services[20] == 'O' && s.cc.profile[0].services[21] == 'U';
         }},
        {"local_numbers", with("cc_local_nb 123456789012345\ncc_local_nb 22\ncc_local_nb nil\n"
                               "cc_local_nb 44\ncc_local_sub_add 12345678\ncc_local_sub_add 9\n"),
         [](const isdn_config_t &s) {
             const cc_profile_t &a = s.cc.profile[0];
             return strcmp(a.local_nb, "123456789012345") == 0 && strcmp(a.local[0].number, "22") == 0 &&
                    a.local[0].order == 1 && a.local[1].order == 255 && a.local[1].number[0] == 0 &&
                    strcmp(a.local[2].number, "44") == 0 && a.local[2].order == 3 &&
                    strcmp(a.local_sub_add, "12345678") == 0 && strcmp(a.local[0].sub_add, "9") == 0;
         }},
        {"calling_and_spid", with("cc_calling_nb 0612\ncc_calling_sub_add 7\nns_spid 01234567890123456789\n"),
         [](const isdn_config_t &s) {
             return strcmp(s.cc.profile[0].calling_nb, "0612") == 0 &&
                    strcmp(s.cc.profile[0].calling_sub_add, "7") == 0 &&
                    strcmp(s.ns.profile[0].spid, "01234567890123456789") == 0;
         }},
        {"subscription_bits", with("ns_subscription call_waiting CALL_TRANSFER\nns_ti_309 on\n"),
         [](const isdn_config_t &s) {
             return s.ns.profile[0].subscription == 0x0a && s.ns.profile[0].t309_option == 1;
         }},
        {"subscription_none", with("ns_subscription NO_SERVICE\nns_connection point_to_point\n"),
         [](const isdn_config_t &s) {
             return s.ns.profile[0].subscription == 0 && s.ns.profile[0].connection == 1;
         }},
        {"timer_keywords_set_nothing", with("ns_ti_t300\nns_ti_t3d2\nns_ti_t399\n"),
         [](const isdn_config_t &s) {
             for (uint32_t t : s.ns.profile[0].call_timer)
                 if (t != 0)
                     return false;
             return true;
         }},
        {"ph_bounds_accepted", with("ph_t101 5000\nph_t102 99\nph_t103 29999\nph_t104 999\n"),
         [](const isdn_config_t &s) {
             return s.ph.t101 == 5000 && s.ph.t102 == 99 && s.ph.t103 == 29999 && s.ph.t104 == 999;
         }},
        {"sap_row", with("dl_sapi 16\ndl_sapi 5\ndl_modulo 8\ndl_k 127\ndl_ti_0 4294967295\n"
                         "dl_n201 320\ndl_l3_entity_id 0\ndl_dlcep_nb 1\ndl_entity_id ENT_DL_D\n"),
         [](const isdn_config_t &s) {
             const dl_sap_t &r = s.dl.block.sap[1];
             return s.dl.block.sap[0].sapi == 16 && r.sapi == 5 && r.modulo == 8 && r.k == 127 &&
                    r.ti_0 == 4294967295u && r.n201 == 320 && r.l3_entity_id == 0 && r.dlcep_nb == 1;
         }},
        {"tei_times", with("dl_tei_time_assignment dl_tei_time_assign_usa\n"
                           "dl_tei_time_removal DL_TEI_TIME_REMOVAL_USA\n"),
         [](const isdn_config_t &s) {
             return s.dl.block.tei_time_assignment == 0xD5 && s.dl.block.tei_time_removal == 0x22;
         }},
        {"nb_calls_low_8_bits", with("cc_nb_calls 288\n"),
         [](const isdn_config_t &s) { return s.cc.profile[0].nb_calls == 32; }},
        {"equipment_nt", with("ph_equipment_type nt\nph_driver_type driver_dbri\n"),
         [](const isdn_config_t &s) { return s.ph.equipment_type == 3 && s.ph.driver_type == 30; }},
        {"priority_disable", with("cc_priority cc_priority_disable\ncc_in_calls_behaviour on\n"),
         [](const isdn_config_t &s) {
             return s.cc.profile[0].priority == 255 && s.cc.profile[0].in_calls_behaviour == 1;
         }},
        {"long_line_continues", BASE + std::string(1500, ' ') + "ph_t104 600\n",
         [](const isdn_config_t &s) { return s.ph.t104 == 600; }},
        {"keyword_at_end_without_value", with("cc_type"),
         [](const isdn_config_t &s) { return s.cc.profile[0].type == 1; }},
    };
    return cases;
}

class ConfigValue : public testing::TestWithParam<ValueCase> {};

TEST_P(ConfigValue, StoredInTheRecord)
{
    const ValueCase &c = GetParam();
    Parsed p = parse(c.text);
    ASSERT_TRUE(p.ok) << p.fatal << p.log;
    ASSERT_TRUE(p.have_set);
    EXPECT_TRUE(c.check(p.set)) << p.log;
    EXPECT_NE(p.log.find("parse_config_file: [" + p.file + "], SUCCESSFUL configuration\n"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Keywords, ConfigValue, testing::ValuesIn(value_cases()),
                         [](const testing::TestParamInfo<ValueCase> &i) { return i.param.name; });

TEST(ConfigValueDebug, DebugLevelChangesTheDaemonLevel)
{
    int saved = debug;
    {
        CapturedLog cap(0);
        TempDir dir;
        l4i_reader rd;
        l4i_reader_init(&rd);
        snprintf(rd.CONFIG_FILE, sizeof rd.CONFIG_FILE, "%s",
                 dir.write("te/0", "debug_level 2\n" + with("dl_sapi 9\n")).c_str());
        ASSERT_TRUE(parse_config_file(&rd));
        EXPECT_EQ(debug, 2);
        // level-2 lines of the reader appear once the level allows them
        std::string log = cap.text();
        EXPECT_NE(log.find("dl_sapi sapi=9\n"), std::string::npos);
        EXPECT_NE(log.find("cc_nai = 0, ns_nai = 0\n"), std::string::npos);
        EXPECT_NE(log.find("dl_nai = 0, ph_nai = 0\n"), std::string::npos);
        l4i_reader_release(&rd);
    }
    debug = saved;
}

// ---- the second pass --------------------------------------------------------

isdn_config_t good_set()
{
    isdn_config_t s{};
    s.cc = cc_config_data;
    s.ns = ns_config_data;
    s.dl = dl_config_data;
    s.ph = ph_config_data;
    s.cc.nb_profiles = 1;
    s.ns.nb_profiles = 1;
    s.cc.profile[0].country = 1000;
    s.cc.profile[0].operator_code = 11;
    return s;
}

struct Pass2Case {
    const char *name;
    void (*mutate)(isdn_config_t &);
    const char *message;
};

void two_ni2(isdn_config_t &s)
{
    s.cc.nb_profiles = s.ns.nb_profiles = 2;
    for (int i = 0; i < 2; i++) {
        s.cc.profile[i].country = 1;
        s.cc.profile[i].operator_code = 20;
    }
}

const Pass2Case pass2_cases[] = {
    {"dl_blocks_above_1", [](isdn_config_t &s) { s.dl.nb_blocks = 2; },
     "parse_pass2:too many data link interfaces defined\n"},
    {"ph_above_1", [](isdn_config_t &s) { s.ph.na_nb = 2; }, "parse_pass2:too many physical interfaces defined\n"},
    {"no_cc", [](isdn_config_t &s) { s.cc.nb_profiles = 0; }, "parse_pass2:no call control interface defined\n"},
    {"no_ns", [](isdn_config_t &s) { s.ns.nb_profiles = 0; }, "parse_pass2:no network interface defined\n"},
    {"no_dl", [](isdn_config_t &s) { s.dl.nb_blocks = 0; }, "parse_pass2:no data link interface defined\n"},
    {"no_ph", [](isdn_config_t &s) { s.ph.na_nb = 0; }, "parse_pass2:no physical interface defined\n"},
    {"counts_differ", [](isdn_config_t &s) { s.ns.nb_profiles = 2; },
     "parse_pass2:number of cc and ns interfaces must be identical\n"},
    {"nai_differ", [](isdn_config_t &s) { s.ns.profile[0].nai = 1; },
     "parse_pass2:call control nai & ns nai must be  identical\n"},
    {"dl_ph_nai_differ", [](isdn_config_t &s) { s.ph.nai = 1; },
     "parse_pass2:dl nai & ph nai must be  identical\n"},
    {"type_ns", [](isdn_config_t &s) { s.ns.profile[0].type = 2; },
     "parse_pass2:access type must be identical between cc, ns & dl\n"},
    {"type_dl", [](isdn_config_t &s) { s.dl.block.type = 2; },
     "parse_pass2:access type must be identical between cc, ns & dl\n"},
    {"function_dl", [](isdn_config_t &s) { s.dl.block.fct = 2; },
     "parse_pass2:function grouping must be identical between cc, ns & dl\n"},
    {"ces_not_1", [](isdn_config_t &s) { s.ns.profile[0].dl_ces = 2; }, "parse_pass2:i_ns_dl_ces must be 1\n"},
    {"call_sum", [](isdn_config_t &s) { s.ns.profile[0].incoming_call_nb = 1; },
     "parse_pass2:cc and ns call contexts values must be identical\n"},
    {"zero_calls", [](isdn_config_t &s) { s.cc.profile[0].nb_calls = 0; s.ns.profile[0].mixed_call_nb = 0; },
     "parse_pass2: cc call contexts value cannot be zero\n"},
    {"zone_missing", [](isdn_config_t &s) { s.cc.profile[0].country = 255; },
     "parse_pass2: call control interface:  invalid Country/Operator\n"},
    {"zone_pair", [](isdn_config_t &s) { s.cc.profile[0].country = 33; },
     "parse_pass2: call control interface:  invalid Country/Operator\n"},
    {"ns_operator", [](isdn_config_t &s) { s.ns.profile[0].operator_code = 5; s.ns.profile[0].country = 44; },
     "parse_pass2: operator must be the same for all entities\n"},
    {"ph_country", [](isdn_config_t &s) { s.ph.country = 44; s.ph.operator_code = 11; },
     "parse_pass2: country must be the same for all entities\n"},
    {"cc_three", [](isdn_config_t &s) { s.cc.nb_profiles = s.ns.nb_profiles = 3; },
     "parse_pass2:too many call control interfaces defined\n"},
    {"etsi_two", [](isdn_config_t &s) { s.cc.nb_profiles = s.ns.nb_profiles = 2; },
     "parse_pass2:This switch type does not support multiple call control interfaces\n"},
    {"ni2_b_nai", [](isdn_config_t &s) { two_ni2(s); s.ns.profile[1].nai = 3; },
     "parse_pass2:call control nai & ns nai must be  identical\n"},
    {"ni2_b_operator", [](isdn_config_t &s) { two_ni2(s); s.cc.profile[1].operator_code = 6; },
     "parse_pass2: call control interface: Country/Operator  must be the same for each cc_nai defined\n"},
    {"ni2_b_zone", [](isdn_config_t &s) { two_ni2(s); s.cc.profile[1].country = 44; },
     "parse_pass2: call control interface:  invalid Country/Operator\n"},
    {"ni2_b_ns_country", [](isdn_config_t &s) { two_ni2(s); s.ns.profile[1].country = 44; s.ns.profile[1].operator_code = 20; },
     "parse_pass2: country must be the same for all entities\n"},
    {"ni2_sequence", [](isdn_config_t &s) { two_ni2(s); s.cc.profile[1].nai = s.ns.profile[1].nai = 2; },
     "cc_nai and ns_nai\tare not in the proper sequence\n"},
};

class Pass2 : public testing::TestWithParam<Pass2Case> {};

TEST_P(Pass2, BrokenRuleNamed)
{
    isdn_config_t s = good_set();
    GetParam().mutate(s);
    CapturedLog cap;
    const char *msg = parse_pass2(&s);
    ASSERT_NE(msg, nullptr);
    EXPECT_STREQ(msg, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Rules, Pass2, testing::ValuesIn(pass2_cases),
                         [](const testing::TestParamInfo<Pass2Case> &i) { return i.param.name; });

TEST(Pass2Complete, CopiesZoneAndNaisAndSwedishBehaviour)
{
    CapturedLog cap;
    isdn_config_t s = good_set();
    s.cc.profile[0].country = 46;  // sweden, etsi
    s.dl.block.nai = s.ph.nai = 4;
    ASSERT_EQ(parse_pass2(&s), nullptr);
    EXPECT_EQ(s.ns.profile[0].country, 46);
    EXPECT_EQ(s.ns.profile[0].operator_code, 11);
    EXPECT_EQ(s.ph.country, 46);
    EXPECT_EQ(s.ph.operator_code, 11);
    EXPECT_EQ(s.cc.profile[0].behaviour2, 2);
    // profile B is unused but still completed
    EXPECT_EQ(s.ns.profile[1].dl_nai, 4);
    EXPECT_EQ(s.cc.profile[0].ph_nai, 4);
    EXPECT_EQ(s.cc.profile[1].ph_nai, 4);

    isdn_config_t uk = good_set();
    uk.cc.profile[0].country = 44;
    ASSERT_EQ(parse_pass2(&uk), nullptr);
    EXPECT_EQ(uk.cc.profile[0].behaviour2, 0x8000);
}

TEST(Pass2Complete, Ni2TwoProfilesAccepted)
{
    CapturedLog cap;
    isdn_config_t s = good_set();
    two_ni2(s);
    ASSERT_EQ(parse_pass2(&s), nullptr);
    EXPECT_EQ(s.ns.profile[1].country, 1);
    EXPECT_EQ(s.ns.profile[1].operator_code, 20);
}

TEST(Pass2File, TwoEtsiProfilesStopTheFile)
{
    Parsed p = parse("isdn_config\ncc_config\ncc_profile A\ncc_na_country uk\ncc_na_operator etsi\n"
                     "cc_profile B\ncc_na_country uk\ncc_na_operator etsi\n"
                     "ns_config\nns_profile A\nns_profile B\ndl_config\nph_config\n");
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.fatal, "parse_pass2:This switch type does not support multiple call control interfaces\n");
}

TEST(Pass2File, Ni2TwoProfilesFromAFile)
{
    Parsed p = parse("isdn_config\ncc_config\ncc_profile A\ncc_na_country usa\ncc_na_operator ni2\n"
                     "cc_profile B\ncc_na_country usa\ncc_na_operator ni2\n"
                     "ns_config\nns_profile A\nns_profile B\nns_dl_ces 2\ndl_config\nph_config\n");
    ASSERT_TRUE(p.ok) << p.fatal << p.log;
    EXPECT_EQ(p.set.cc.nb_profiles, 2);
    EXPECT_EQ(p.set.cc.profile[1].nai, 1);
    EXPECT_EQ(p.set.ns.profile[1].nai, 1);
    EXPECT_EQ(p.set.ns.profile[1].dl_ces, 2);
}

TEST(Pass2File, CallSumMismatchStopsTheFile)
{
    Parsed p = parse(with("ns_outgoing_call_nb 2\n"));
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.fatal, "parse_pass2:cc and ns call contexts values must be identical\n");
}

// ---- layouts and tables -----------------------------------------------------

TEST(Records, DefaultRecordsByteForByte)
{
    auto cc = reinterpret_cast<const uint8_t *>(&cc_config_data);
    EXPECT_EQ(cc[3], 2);
    EXPECT_EQ(cc[4], 0);
    EXPECT_EQ(cc[264], 1);
    EXPECT_EQ(cc[5], 'A');
    EXPECT_EQ(cc[6], 'a');
    EXPECT_EQ(cc[7], 32);
    EXPECT_EQ(memcmp(cc + 4 + 57, "VXPF4DTKWM712OU", 16), 0);
    EXPECT_EQ(cc[4 + 56], 1);
    EXPECT_EQ(cc[4 + 79], 3);
    for (int e = 0; e < 3; e++) {
        EXPECT_EQ(cc[4 + 80 + 52 * e + 48], 255);
        EXPECT_EQ(cc[4 + 80 + 52 * e + 50], e + 1);
        EXPECT_EQ(memcmp(cc + 4 + 80 + 52 * e + 25, "VXPF4DTKWM712OU", 16), 0);
    }
    EXPECT_EQ(cc[4 + 236] | cc[4 + 237] << 8, 255);
    EXPECT_EQ(cc[4 + 238], 255);
    EXPECT_EQ(cc[4 + 239], 1);
    EXPECT_EQ(cc[4 + 240], 1);
    EXPECT_EQ(cc[4 + 243], 1);
    EXPECT_EQ(cc[4 + 248] | cc[4 + 249] << 8, 0x8000);
    EXPECT_EQ(cc[524] | cc[525] << 8, 255);
    EXPECT_EQ(cc[526], 255);

    auto ns = reinterpret_cast<const uint8_t *>(&ns_config_data);
    EXPECT_EQ(ns[3], 2);
    const uint8_t ns_head[] = {0, 1, 1, 2, 0, 0, 32, 2, 255};
    EXPECT_EQ(memcmp(ns + 4, ns_head, sizeof ns_head), 0);
    EXPECT_EQ(ns[140], 1);
    EXPECT_EQ(ns[4 + 133], 1);
    EXPECT_EQ(ns[140 + 133], 2);
    EXPECT_EQ(ns[4 + 130] | ns[4 + 131] << 8, 255);
    EXPECT_EQ(ns[276] | ns[277] << 8, 255);

    auto dl = reinterpret_cast<const uint8_t *>(&dl_config_data);
    const uint8_t dl_head[] = {0, 0, 0, 1, 0, 1, 1, 2, 3, 0, 127, 127};
    EXPECT_EQ(memcmp(dl, dl_head, sizeof dl_head), 0);
    struct { int sapi, modulo, k, tap, dlcep, low, high; } rows[] = {
        {0, 128, 1, 0, 3, 0, 0}, {63, 128, 1, 2000, 3, 0, 0}, {16, 8, 3, 0, 2, 3, 6}};
    for (int r = 0; r < 3; r++) {
        const uint8_t *row = dl + 16 + 28 * r;
        auto u32 = [&](int o) { uint32_t v; memcpy(&v, row + o, 4); return v; };
        EXPECT_EQ(row[0], rows[r].sapi);
        EXPECT_EQ(row[1], 'd');
        EXPECT_EQ(row[2], rows[r].modulo);
        EXPECT_EQ(row[3], rows[r].k);
        EXPECT_EQ(u32(4), 1000u);
        EXPECT_EQ(u32(8), 10000u);
        EXPECT_EQ(u32(12), static_cast<uint32_t>(rows[r].tap));
        EXPECT_EQ(row[16], 3);
        EXPECT_EQ(row[17], rows[r].dlcep);
        EXPECT_EQ(row[18] | row[19] << 8, 260);
        EXPECT_EQ(row[20], 'S');
        EXPECT_EQ(row[21], rows[r].low);
        EXPECT_EQ(row[22], rows[r].high);
    }
    for (int i = 16 + 28 * 3; i < 160; i++)
        EXPECT_EQ(dl[i], 0) << i;

    auto ph = reinterpret_cast<const uint8_t *>(&ph_config_data);
    const uint8_t ph_bytes[40] = {1, 0, 0, 0, 0, 1, 30, 0, 0x70, 0x17, 0, 0, 75, 0, 0, 0,
                                  0x70, 0x17, 0, 0, 0xee, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                  255, 0, 255, 0, 0, 0, 0, 0};
    EXPECT_EQ(memcmp(ph, ph_bytes, 40), 0);
}

TEST(Keywords, NinetySevenDistinctKeywords)
{
    EXPECT_EQ(l4i_keyword_count(), 97);
    std::set<std::string> names;
    for (int i = 0; i < l4i_keyword_count(); i++)
        names.insert(l4i_keyword_name(i));
    EXPECT_EQ(names.size(), 97u);
    EXPECT_EQ(IsKeyword("CC_SERVICES_LIST"), 1);
    EXPECT_EQ(IsKeyword("ns_ti_t311"), 0);
    EXPECT_EQ(IsCczoneCountry("France"), 33u);
    EXPECT_EQ(IsCczoneCountry("usa"), 1u);
    EXPECT_EQ(IsCczoneOperator("ETSI"), 11u);
    EXPECT_EQ(IsCczoneOperator("1tr6"), 4u);
    EXPECT_EQ(IsCczone(46, 11), 1);
    EXPECT_EQ(IsCczone(46, 5), 0);
    EXPECT_EQ(IsDlTeiTime("DL_TEI_TIME_NIL"), 0u);
    EXPECT_EQ(IsNsSubscription("terminal_d"), 7u);
    EXPECT_EQ(IsCcservice("data_H0"), static_cast<unsigned>('0'));
}

// ---- finding the interface files ---------------------------------------------

struct Site {
    TempDir dir;
    std::string pattern;
    explicit Site(int interfaces)
    {
        for (int i = 0; i < interfaces; i++)
            dir.mkdir("dev/isdn/" + std::to_string(i) + "/te");
        pattern = (dir.path / "dev/isdn/[0-9]*/te").string();
    }
    std::string etc() const { return (dir.path / "etc").string(); }
    void file(int n, const std::string &text) const { dir.write("etc/te/" + std::to_string(n), text); }
};

TEST(Interfaces, TwoFilesGiveEightRowsNewestFirst)
{
    Site site(2);
    site.file(0, BASE);
    site.file(1, BASE);
    CapturedLog cap;
    l4i_reader rd;
    l4i_reader_init(&rd);
    ASSERT_TRUE(l4i_read_config(&rd, site.etc().c_str(), site.pattern.c_str())) << rd.fatal;
    ASSERT_EQ(rd.table_rows, 8);
    const char want[] = "CMmPCMmPn";
    for (int i = 0; i <= 8; i++)
        EXPECT_EQ(rd.table[i].entity, want[i]);
    EXPECT_EQ(rd.table[8].record, nullptr);
    EXPECT_EQ(rd.table[0].size, 528);
    EXPECT_EQ(rd.table[1].size, 280);
    EXPECT_EQ(rd.table[2].size, 160);
    EXPECT_EQ(rd.table[3].size, 40);
    // interface 1 comes first; every physical record counts both
    auto *cc0 = static_cast<cc_config_t *>(rd.table[0].record);
    auto *dl0 = static_cast<dl_config_t *>(rd.table[2].record);
    auto *ph0 = static_cast<ph_config_t *>(rd.table[3].record);
    auto *ph1 = static_cast<ph_config_t *>(rd.table[7].record);
    EXPECT_EQ(cc0->profile[0].nai, 1);  // nai advance by one per file read
    EXPECT_EQ(dl0->block.nai, 1);
    EXPECT_EQ(ph0->nai, 1);
    EXPECT_EQ(ph0->na_nb, 2u);
    EXPECT_EQ(ph1->na_nb, 2u);
    EXPECT_EQ(static_cast<cc_config_t *>(rd.table[4].record)->profile[0].nai, 0);
    std::string log = cap.text();
    EXPECT_NE(log.find("parsing config file [" + site.etc() + "/te/0]\n"), std::string::npos);
    EXPECT_NE(log.find("parse_config file [" + site.etc() + "/te/1] done\n"), std::string::npos);
    l4i_reader_release(&rd);
}

TEST(Interfaces, ThreeInterfacesAppearInReverseOrder)
{
    Site site(3);
    for (int i = 0; i < 3; i++)
        site.file(i, BASE);
    CapturedLog cap;
    l4i_reader rd;
    l4i_reader_init(&rd);
    ASSERT_TRUE(l4i_read_config(&rd, site.etc().c_str(), site.pattern.c_str())) << rd.fatal;
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(static_cast<ph_config_t *>(rd.table[4 * i + 3].record)->nai, 2 - i);
    l4i_reader_release(&rd);
}

TEST(Interfaces, MissingFirstFileIsReportedTwiceAndNothingIsConfigured)
{
    Site site(2);
    site.file(1, BASE);
    CapturedLog cap;
    l4i_reader rd;
    l4i_reader_init(&rd);
    EXPECT_FALSE(l4i_read_config(&rd, site.etc().c_str(), site.pattern.c_str()));
    EXPECT_STREQ(rd.fatal, "no configuration file(s), check quadnet installation\n");
    EXPECT_EQ(count(cap.text(), "WARNING:config file [" + site.etc() + "/te/0] not found\n"), 2);
    l4i_reader_release(&rd);
}

TEST(Interfaces, MissingLaterFileIsOnlyAWarning)
{
    Site site(2);
    site.file(0, BASE);
    CapturedLog cap;
    l4i_reader rd;
    l4i_reader_init(&rd);
    ASSERT_TRUE(l4i_read_config(&rd, site.etc().c_str(), site.pattern.c_str())) << rd.fatal;
    EXPECT_EQ(rd.table_rows, 4);
    EXPECT_NE(cap.text().find("WARNING:config file [" + site.etc() + "/te/1] not found\n"),
              std::string::npos);
    l4i_reader_release(&rd);
}

TEST(Interfaces, NoInterfaceAtAll)
{
    Site site(0);
    CapturedLog cap;
    l4i_reader rd;
    l4i_reader_init(&rd);
    EXPECT_FALSE(l4i_read_config(&rd, site.etc().c_str(), site.pattern.c_str()));
    EXPECT_STREQ(rd.fatal, "no configuration file(s), check quadnet installation\n");
    l4i_reader_release(&rd);
}

TEST(Interfaces, SecondFileWithErrorsStops)
{
    Site site(2);
    site.file(0, BASE);
    site.file(1, with("cc_type x\n"));
    CapturedLog cap;
    l4i_reader rd;
    l4i_reader_init(&rd);
    EXPECT_FALSE(l4i_read_config(&rd, site.etc().c_str(), site.pattern.c_str()));
    EXPECT_EQ(std::string(rd.fatal),
              "parse_config_file: ERRORS in configuration file " + site.etc() + "/te/1\n");
    EXPECT_NE(cap.text().find(line_msg(10, "cc_type value x not recognized\n")), std::string::npos);
    l4i_reader_release(&rd);
}

TEST(Interfaces, OverlongDirectoryStopsWithoutOverflow)
{
    Site site(1);
    std::string dir(200, 'd');
    CapturedLog cap;
    l4i_reader rd;
    l4i_reader_init(&rd);
    EXPECT_FALSE(l4i_read_config(&rd, ("/" + dir).c_str(), site.pattern.c_str()));
    EXPECT_NE(std::string(rd.fatal).find("too long"), std::string::npos);
    l4i_reader_release(&rd);
}

TEST(Interfaces, UnreadableFileNamedAfterOpen)
{
    // a directory in place of the file passes the access check but cannot
    // be read as lines: the reader stops instead of looping
    Site site(1);
    site.dir.mkdir("etc/te/0");
    CapturedLog cap;
    l4i_reader rd;
    l4i_reader_init(&rd);
    EXPECT_FALSE(l4i_read_config(&rd, site.etc().c_str(), site.pattern.c_str()));
    EXPECT_TRUE(rd.stop);
    l4i_reader_release(&rd);
}

}  // namespace

// ---- random files -------------------------------------------------------------

#include "config_fuzz.h"

namespace {

// Files made of keywords, value words, numbers, overlong tokens, comments and
// odd bytes: the reader refuses or accepts them and never writes past a field
// (this runs under ASan and UBSan too).
TEST(ConfigRandom, RandomFilesAreReadSafely)
{
    static const char *words[] = {
        "nil", "A", "B", "on", "off", "bri", "pri", "fg_te_net", "europe", "etsi", "ni2", "usa",
        "telephony", "NO_SERVICE", "ALL_SERVICES", "call_waiting", "ENT_DL_D", "0", "8", "128",
        "255", "256", "4294967296", "99999999999999999999999999", "#", "#x", "-1", "\t", "\v",
        "\f", "ent_l4", "acu_sapi", "DL_TEI_TIME_POWER_ON", "te", "nt", "driver_dbri"};
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return state >> 8;
    };
    int accepted = 0;
    for (int round = 0; round < 1500; round++) {
        std::string text = round % 3 == 0 ? BASE : "";
        int tokens = static_cast<int>(next() % 60);
        for (int t = 0; t < tokens; t++) {
            switch (next() % 8) {
            case 0:
            case 1:
            case 2:
                text += l4i_keyword_name(static_cast<int>(next() % 97));
                break;
            case 3:
            case 4:
                text += words[next() % (sizeof words / sizeof words[0])];
                break;
            case 5:
                text += std::string(next() % 1300, static_cast<char>('0' + next() % 10));
                break;
            case 6:
                text += std::to_string(next());
                break;
            default:
                text += static_cast<char>(next() % 256);
                break;
            }
            text += next() % 4 == 0 ? "\n" : " ";
        }
        accepted += config_fuzz_one(reinterpret_cast<const uint8_t *>(text.data()), text.size());
    }
    EXPECT_GT(accepted, 0);
}

}  // namespace
