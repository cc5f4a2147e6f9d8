// The daemon's own entity table: start-up and the configuration of every
// layer through system management, on the real entry points.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <sys/stat.h>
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
#include "stack/services/timer.h"
#include "fake_driver.h"
#include "stack_test_support.h"

using namespace stack_test;

namespace {

// One interface's records as the daemon's configuration reader builds them
// from a default ETSI file, copied so a test can spoil one.
struct iface_records {
    uint8_t cc[CC_CONFIG_SIZE] = {};
    uint8_t ns[NS_CONFIG_SIZE] = {};
    uint8_t dl[DL_CONFIG_SIZE] = {};
    uint8_t ph[PH_CONFIG_SIZE] = {};
};

// Reads n default ETSI files and fills recs[0..n-1] by interface.
void read_default_records(iface_records* recs, int n)
{
    char dir[] = "/tmp/stackcore.XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string top = dir;
    ASSERT_EQ(mkdir((top + "/te").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((top + "/dev").c_str(), 0755), 0);
    for (int i = 0; i < n; ++i) {
        // the reader counts interfaces by their device directories
        std::string d = top + "/dev/" + std::to_string(i);
        ASSERT_EQ(mkdir(d.c_str(), 0755), 0);
        ASSERT_EQ(mkdir((d + "/te").c_str(), 0755), 0);
        FILE* f = fopen((top + "/te/" + std::to_string(i)).c_str(), "w");
        ASSERT_NE(f, nullptr);
        fputs("isdn_config\n"
              "cc_config\ncc_profile A\ncc_na_country europe\ncc_na_operator etsi\n"
              "ns_config\nns_profile A\n"
              "dl_config\n"
              "ph_config\n", f);
        fclose(f);
    }
    l4i_reader rd;
    l4i_reader_init(&rd);
    ASSERT_TRUE(l4i_read_config(&rd, dir, (top + "/dev/[0-9]*/te").c_str())) << rd.fatal;
    for (int i = 0; i < rd.table_rows; ++i) {
        const uint8_t* r = static_cast<const uint8_t*>(rd.table[i].record);
        const int nai = r[4];
        uint8_t* to = nullptr;
        if (nai < n) {
            switch (rd.table[i].entity) {
            case ENT_CC:  to = recs[nai].cc; break;
            case ENT_MNS: to = recs[nai].ns; break;
            case ENT_MDL: to = recs[nai].dl; break;
            case ENT_MPH: to = recs[nai].ph; break;
            default: break;
            }
        }
        ASSERT_NE(to, nullptr) << "row " << i;
        memcpy(to, r, rd.table[i].size);
    }
    l4i_reader_release(&rd);
    ASSERT_EQ(system(("rm -rf " + top).c_str()), 0);
}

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
    iface_records recs[2];
    iface_records &if0 = recs[0], &if1 = recs[1];
    std::vector<config_descriptor> table;

    void SetUp() override
    {
        // The physical layer opens the driver once configured: a stand-in.
        fake_drv::install();
        read_default_records(recs, 2);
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
        fake_drv::restore();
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
    // Every record goes out in table order, then each layer answers.
    EXPECT_EQ(g_flow.rfind("z>z:H "
                           "z>C:C z>M:C z>m:C z>P:C z>C:C z>M:C z>m:C z>P:C "
                           "C>z:c M>S:A m>l:S P>D:H C>z:c M>S:A m>l:S P>D:H ", 0), 0u)
        << g_flow;
    for (const char* answer : {"M>z:c", "m>z:c", "D>z:i"}) {
        size_t n = 0;
        for (size_t at = g_flow.find(answer); at != std::string::npos; at = g_flow.find(answer, at + 1))
            ++n;
        EXPECT_EQ(n, 2u) << answer << " in " << g_flow;
    }
    EXPECT_TRUE(no_pool_leak());
}

// The daemon sizes the timer-cell pool by what the layers say their records
// take.  A pool of exactly that much configures both interfaces and leaves
// every call context of both its four cells: a layer taking more than it
// declares would starve the last call.  The declared share may round up by
// a data link's rows (the variant may use fewer), no more.
TEST_F(StackCore, TimerCellsSizedFromTheRecordsLeaveEveryCallItsCells)
{
    uint32_t need = 0, calls = 0;
    for (const iface_records& r : recs) {
        need += dl_timer_cell_need(r.dl, DL_CONFIG_SIZE) + ns_timer_cell_need(r.ns, NS_CONFIG_SIZE);
        const auto& ns = *reinterpret_cast<const ns_config_t*>(r.ns);
        for (uint8_t i = 0; i < ns.nb_profiles; ++i)
            calls += ns.profile[i].outgoing_call_nb + ns.profile[i].incoming_call_nb +
                     ns.profile[i].mixed_call_nb;
    }
    ASSERT_GT(calls, 0u);
    const i_service_t saved = i_service;
    i_service.timer_cell_nb = i_service.timer_cell_cache_size = uint16_t(need);
    initQuenta(0);
    dispatchQuenta(0);
    i_service = saved;
    EXPECT_EQ(sm_init_state(), SM_STATE_READY);
    pool_counts c;
    pool_read_counts(&c);
    const unsigned spare_max = 2 * 5;
    EXPECT_GE(need - c.timer_cells, 4u * calls);
    EXPECT_LE(need - c.timer_cells, 4u * calls + spare_max);
    unsigned got = 0;
    while (timer_alloc(ENT_NS, 0, 0, 0))
        ++got;
    EXPECT_EQ(got, need - c.timer_cells);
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

} // namespace
