// The daemon's own entity table: start-up and the configuration of every
// layer through system management, on the real entry points.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include "stack/cc/cc.h"
#include "stack/dl/dl.h"
#include "stack/l4intf/l4i_config.h"
#include "stack/l4intf/l4i_log.h"
#include "stack/ns/ns.h"
#include "stack/ph/ph.h"
#include "stack/services/entity.h"
#include "stack/services/sm.h"
#include "stack/services/sm_config.h"
#include "stack_test_support.h"

using namespace stack_test;

namespace {

// Minimal records of the right sizes: profile/block counts and the ids the
// entry points read; nothing else matters to them yet.
struct iface_records {
    uint8_t cc[CC_CONFIG_SIZE] = {};
    uint8_t ns[NS_CONFIG_SIZE] = {};
    uint8_t dl[DL_CONFIG_SIZE] = {};
    uint8_t ph[PH_CONFIG_SIZE] = {};
    iface_records(uint8_t nai, uint32_t na_nb)
    {
        cc[3] = 1;
        cc[4] = nai;
        ns[3] = 1;
        ns[4] = nai;
        // 'S' checks the record whole: a user-side basic access on ETSI.
        ns[5] = 1;
        ns[6] = 1;
        ns[276] = 44;
        ns[278] = 11;
        dl[3] = 1;
        dl[4] = nai;
        memcpy(ph, &na_nb, 4);
        ph[4] = nai;
        ph[5] = 1;
        ph[6] = 30;
    }
};

std::string g_flow;

int audit(int, message* m)
{
    if (!g_flow.empty())
        g_flow += ' ';
    g_flow += char(m->from);
    g_flow += '>';
    g_flow += char(m->to);
    g_flow += ':';
    g_flow += char(m->code);
    return 0;
}

class StackCore : public ::testing::Test {
protected:
    iface_records if0{0, 2}, if1{1, 2};
    std::vector<config_descriptor> table;

    void SetUp() override
    {
        // Interfaces appear newest first, as the reader builds the table.
        for (iface_records* r : {&if1, &if0}) {
            table.push_back({ENT_CC, r->cc, CC_CONFIG_SIZE, 0, 0});
            table.push_back({ENT_MNS, r->ns, NS_CONFIG_SIZE, 0, 0});
            table.push_back({ENT_MDL, r->dl, DL_CONFIG_SIZE, 0, 0});
            table.push_back({ENT_MPH, r->ph, PH_CONFIG_SIZE, 0, 0});
        }
        table.push_back({ENT_NIL, nullptr, 0, 0, 0});
        p_config = pp_config = table.data();
        g_flow.clear();
    }
    void TearDown() override
    {
        services_shutdown();
        ph_reset();
        p_config = pp_config = nullptr;
    }
};

TEST_F(StackCore, FirstTurnConfiguresEveryLayer)
{
    initQuenta(0);
    scheme.l4m_audit = audit;
    dispatchQuenta(0);
    scheme.l4m_audit = nullptr;
    EXPECT_EQ(sm_init_state(), SM_STATE_READY);
    EXPECT_EQ(cc_configured(), 1);
    EXPECT_EQ(dl_init_flag_value(), 1);
    EXPECT_EQ(ns_init_flag_value(), 1);
    EXPECT_EQ(ph_config_count(), 2);
    EXPECT_EQ(p_ph_config_na(0)->nai, 0);
    EXPECT_EQ(p_ph_config_na(1)->nai, 1);
    EXPECT_EQ(p_ph_config_na(1)->driver_type, 30);
    EXPECT_EQ(g_flow,
              "z>z:H "
              "z>C:C z>M:C z>m:C z>P:C z>C:C z>M:C z>m:C z>P:C "
              "C>z:c M>S:A m>l:S P>D:H C>z:c M>S:A m>l:S P>D:H "
              "S>M:a l>m:s S>M:a l>m:s "
              "M>z:c m>z:c M>z:c m>z:c");
    EXPECT_TRUE(no_pool_leak());
}

TEST_F(StackCore, ARefusedCallControlRecordStopsTheStart)
{
    if0.cc[3] = 0;   // no profile
    initQuenta(0);
    EXPECT_EXIT({ log_file = stderr; dispatchQuenta(0); }, ::testing::ExitedWithCode(1),
                "configuration refused by entity C");
}

TEST_F(StackCore, ARefusedNetworkRecordNamesNetworkSignalling)
{
    if1.ns[3] = 3;
    initQuenta(0);
    EXPECT_EXIT({ log_file = stderr; dispatchQuenta(0); }, ::testing::ExitedWithCode(1),
                "configuration refused by entity M \\(result 3, code 72\\)");
}

TEST_F(StackCore, PhysicalRecordOfAMissingInterfaceIsFatal)
{
    initQuenta(0);
    dispatchQuenta(0);
    EXPECT_EXIT({ log_file = stderr; p_ph_config_na(5); }, ::testing::ExitedWithCode(1),
                "ph: corrupted ph_config list nai\\(5\\)");
}

TEST_F(StackCore, PhysicalManagementRefusesUnknownSenders)
{
    initQuenta(0);
    dispatchQuenta(0);
    EXPECT_EXIT({
        log_file = stderr;
        message* m = alloc_msg();
        m->from = ENT_NS;
        m->to = ENT_MPH;
        m->code = 'A';
        o_send_message(m);
        dispatchQuenta(0);
    }, ::testing::ExitedWithCode(1), "mph: unknown entity: msg_code = A, from = S, to = P\\.");
}

// The records as the daemon's configuration reader builds them from a file.
TEST_F(StackCore, RecordsFromAConfigurationFileConfigureEveryLayer)
{
    char dir[] = "/tmp/stackcore.XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string file = std::string(dir) + "/0";
    FILE* f = fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs("isdn_config\n"
          "cc_config\ncc_profile A\ncc_na_country europe\ncc_na_operator etsi\n"
          "ns_config\nns_profile A\n"
          "dl_config\n"
          "ph_config\n", f);
    fclose(f);
    l4i_reader rd;
    l4i_reader_init(&rd);
    snprintf(rd.CONFIG_FILE, sizeof rd.CONFIG_FILE, "%s", file.c_str());
    ASSERT_TRUE(parse_config_file(&rd)) << rd.fatal;
    ASSERT_TRUE(initQuentaConfigTab(&rd, 1));
    table.clear();
    for (int i = 0; i <= rd.table_rows; ++i)
        table.push_back({uint8_t(rd.table[i].entity), static_cast<const uint8_t*>(rd.table[i].record),
                         rd.table[i].size, 0, 0});
    ASSERT_EQ(table.back().entity_id, ENT_NIL);
    p_config = pp_config = table.data();

    initQuenta(0);
    dispatchQuenta(0);
    EXPECT_EQ(sm_init_state(), SM_STATE_READY);
    EXPECT_EQ(cc_configured(), 1);
    EXPECT_EQ(dl_init_flag_value(), 1);
    EXPECT_EQ(ns_init_flag_value(), 1);
    EXPECT_EQ(ph_config_count(), 1);
    EXPECT_EQ(p_ph_config_na(0)->driver_type, PH_DRIVER_DBRI);
    EXPECT_EQ(p_ph_config_na(0)->equipment_type, 1);
    EXPECT_TRUE(no_pool_leak());
    l4i_reader_release(&rd);
    unlink(file.c_str());
    rmdir(dir);
}

} // namespace
