// The network-signalling records that the daemon's configuration reader
// builds from a file configure 'M' and 'S'.
#include "ns_core_env.h"

#include <unistd.h>

#include "stack/l4intf/l4i_config.h"

using namespace ns_test;

namespace {

struct reader_case {
    const char* what;
    const char* file;
    uint8_t result, code, entity;
    uint8_t operator_code;   // of access 0 when accepted
};

const reader_case READER_CASES[] = {
    {"ETSI, defaults", "isdn_config\ncc_config\ncc_profile A\ncc_na_country europe\ncc_na_operator etsi\n"
                       "ns_config\nns_profile A\ndl_config\nph_config\n", RES_DONE, RES_DONE, ENT_NS, 11},
    {"1TR6, by its other name", "isdn_config\ncc_config\ncc_profile A\ncc_na_country germany\n"
                                "cc_na_operator 1tr6\nns_config\nns_profile A\ndl_config\nph_config\n",
     RES_DONE, RES_DONE, ENT_NS, 4},
};

TEST_F(NsCore, RecordsFromTheConfigurationReader)
{
    for (const reader_case& c : READER_CASES) {
        SCOPED_TRACE(c.what);
        char dir[] = "/tmp/nscore.XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        std::string path = std::string(dir) + "/0";
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(c.file, f);
        std::fclose(f);
        l4i_reader rd;
        l4i_reader_init(&rd);
        std::snprintf(rd.CONFIG_FILE, sizeof rd.CONFIG_FILE, "%s", path.c_str());
        bool parsed = parse_config_file(&rd) && initQuentaConfigTab(&rd, 1);
        unlink(path.c_str());
        rmdir(dir);
        if (!parsed) {
            ADD_FAILURE() << "reader: " << rd.fatal;
            l4i_reader_release(&rd);
            continue;
        }
        record rec;
        for (int i = 0; i < rd.table_rows; ++i)
            if (rd.table[i].entity == ENT_MNS)
                std::memcpy(&rec.r, rd.table[i].record, sizeof rec.r);
        l4i_reader_release(&rd);
        EXPECT_EQ(configure(rec), (std::vector<uint8_t>{c.result, c.code, c.entity}));
        if (c.result == RES_DONE) {
            ASSERT_NE(na(0), nullptr);
            EXPECT_EQ(na(0)->operator_code, c.operator_code);
        }
        ns_var_init(0);
        mns_var_init(0);
    }
}

} // namespace
