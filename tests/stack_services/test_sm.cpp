// System management: record distribution, waits, relays, information.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "stack/l4intf/l4i_log.h"
#include "stack/services/entity.h"
#include "stack/services/sm.h"
#include "stack/services/sm_config.h"
#include "stack_test_support.h"

using namespace stack_test;

#define EXPECT_TRAP(stmt) \
    EXPECT_DEATH({ log_file = stderr; stmt; }, "aborted - core dumped\\.")

namespace {

// Records of `ifaces` interfaces, each byte tagged with its interface and
// layer so that a copy can be traced back.
struct config_set {
    std::vector<std::vector<uint8_t>> records;
    std::vector<config_descriptor> table;

    explicit config_set(int ifaces, uint8_t wait_for = 0)
    {
        const uint8_t ids[4] = {ENT_CC, ENT_MNS, ENT_MDL, ENT_MPH};
        const uint16_t sizes[4] = {CC_CONFIG_SIZE, NS_CONFIG_SIZE, DL_CONFIG_SIZE, PH_CONFIG_SIZE};
        records.reserve(size_t(ifaces) * 4);
        for (int i = 0; i < ifaces; ++i)
            for (int l = 0; l < 4; ++l) {
                std::vector<uint8_t> r(sizes[l]);
                for (size_t k = 0; k < r.size(); ++k)
                    r[k] = uint8_t(i * 16 + l + k * 3);
                records.push_back(r);
            }
        for (int i = 0; i < ifaces; ++i)
            for (int l = 0; l < 4; ++l) {
                const auto& r = records[size_t(i) * 4 + size_t(l)];
                table.push_back({ids[l], r.data(), uint16_t(r.size()), 0,
                                 uint8_t(ids[l] == wait_for ? 1 : 0)});
            }
        table.push_back({ENT_NIL, nullptr, 0, 0, 0});
        p_config = pp_config = table.data();
    }
    ~config_set() { p_config = pp_config = nullptr; }
};

// A layer that confirms its record with CONFIG_CO in the same message.
handler confirms(uint8_t entity, uint8_t result = RES_DONE)
{
    return [entity, result](message* m) {
        if (m->code == CONFIG_RQ)
            sm_send_config_co(m, entity, result, result == RES_DONE ? 0 : 42);
        else
            free_msg(m);
    };
}

std::vector<event> config_requests(const runtime& rt)
{
    std::vector<event> out;
    for (const event& e : rt.trace())
        if (e.from == ENT_SM && e.code == CONFIG_RQ)
            out.push_back(e);
    return out;
}

TEST(Sm, TwoInterfacesAreConfiguredInOnePass)
{
    config_set cfg(2);
    runtime rt({{ENT_CC, confirms(ENT_CC)}, {ENT_MNS, confirms(ENT_MNS)},
                {ENT_MDL, confirms(ENT_MDL)}, {ENT_MPH}});
    rt.queue_start_message();
    rt.turn();
    auto rq = config_requests(rt);
    ASSERT_EQ(rq.size(), 8u);
    EXPECT_EQ(render(rq), "z>C:C z>M:C z>m:C z>P:C z>C:C z>M:C z>m:C z>P:C");
    for (size_t i = 0; i < rq.size(); ++i) {
        EXPECT_EQ(rq[i].data, cfg.records[i]) << i;
        EXPECT_EQ(rq[i].nai, 255);
        EXPECT_EQ(rq[i].sapi, 255);
        EXPECT_EQ(rq[i].conn_id, 255);
        EXPECT_EQ(rq[i].turn, 1u);
    }
    size_t answers = 0;
    for (const event& e : rt.delivered(ENT_SM))
        answers += e.code == CONFIG_CO;
    EXPECT_EQ(answers, 6u);
    EXPECT_EQ(sm_init_state(), SM_STATE_READY);
    EXPECT_EQ(sm_non_automatic_tei_entity(), ENT_NIL);
    EXPECT_TRUE(no_pool_leak());
}

TEST(Sm, RowsOfUnregisteredEntitiesAreSkipped)
{
    config_set cfg(1, ENT_MPH);   // a wait on nobody must not hang the start
    runtime rt({{ENT_CC, confirms(ENT_CC)}});
    rt.queue_start_message();
    rt.turn();
    EXPECT_EQ(render(config_requests(rt)), "z>C:C");
    EXPECT_EQ(sm_init_state(), SM_STATE_READY);
    EXPECT_TRUE(no_pool_leak());
}

TEST(Sm, EmptyTable)
{
    runtime rt({});
    rt.queue_start_message();
    rt.turn();
    EXPECT_EQ(sm_init_state(), SM_STATE_READY);
    EXPECT_TRUE(no_pool_leak());
}

TEST(Sm, ARowThatAsksToWaitHoldsTheRestBack)
{
    config_set cfg(2, ENT_MNS);
    message* held = nullptr;
    runtime rt({{ENT_CC, confirms(ENT_CC)},
                {ENT_MNS, [&held](message* m) { held = m; }},   // answers later
                {ENT_MDL, confirms(ENT_MDL)}, {ENT_MPH}, {ENT_L4}});
    rt.queue_start_message();
    rt.turn();
    EXPECT_EQ(render(config_requests(rt)), "z>C:C z>M:C");
    EXPECT_EQ(sm_init_state(), SM_STATE_WAITING);
    EXPECT_EQ(sm_awaited_entity(), ENT_MNS);
    // While waiting, other requests are served as usual.
    send(ENT_L4, ENT_SM, SM_INFO_RQ, {'n'});
    rt.turn();
    EXPECT_EQ(rt.delivered(ENT_L4).size(), 1u);
    EXPECT_EQ(config_requests(rt).size(), 2u);
    // A confirmation from someone else does not resume the distribution.
    send(ENT_CC, ENT_SM, CONFIG_CO, {RES_DONE, 0, ENT_CC});
    rt.turn();
    EXPECT_EQ(config_requests(rt).size(), 2u);
    ASSERT_NE(held, nullptr);
    sm_send_config_co(held, ENT_MNS, RES_DONE, 0);
    rt.turn();
    // M waits again in the second interface's group.
    EXPECT_EQ(render(config_requests(rt)), "z>C:C z>M:C z>m:C z>P:C z>C:C z>M:C");
    EXPECT_EQ(sm_init_state(), SM_STATE_WAITING);
    sm_send_config_co(held, ENT_MNS, RES_DONE, 0);
    rt.turn();
    EXPECT_EQ(config_requests(rt).size(), 8u);
    EXPECT_EQ(sm_init_state(), SM_STATE_READY);
    EXPECT_TRUE(no_pool_leak());
}

TEST(SmDeath, ARefusedRecordEndsTheDaemon)
{
    config_set cfg(1);
    runtime rt({{ENT_CC, confirms(ENT_CC, RES_FAILED)}, {ENT_MNS, confirms(ENT_MNS)},
                {ENT_MDL, confirms(ENT_MDL)}, {ENT_MPH}});
    rt.queue_start_message();
    EXPECT_EXIT({ log_file = stderr; rt.turn(); }, ::testing::ExitedWithCode(1),
                "FATAL ERROR: ISDN EXITED(.|\n)*configuration refused by entity C \\(result 3, code 42\\)");
}

TEST(SmDeath, ARecordLargerThanABufferAborts)
{
    std::vector<uint8_t> big(801);
    config_descriptor table[] = {{ENT_CC, big.data(), 801, 0, 0}, {ENT_NIL, nullptr, 0, 0, 0}};
    p_config = table;
    runtime rt({{ENT_CC}});
    rt.queue_start_message();
    EXPECT_TRAP(rt.turn());
    p_config = nullptr;
}

TEST(SmDeath, AnUnknownCodeAborts)
{
    runtime rt({{ENT_CC}});
    rt.queue_start_message();
    rt.turn();
    send(ENT_CC, ENT_SM, 'l');
    EXPECT_TRAP(rt.turn());
}

TEST(Sm, InformationRequest)
{
    config_set cfg(2);
    runtime rt({{ENT_CC}, {ENT_MNS}, {ENT_MDL}, {ENT_MPH}, {ENT_L4}});
    rt.start();

    send(ENT_L4, ENT_SM, SM_INFO_RQ, {ENT_MPH, 0});          // a record
    send(ENT_L4, ENT_SM, SM_INFO_RQ, {ENT_MPH});              // one byte: the block
    send(ENT_L4, ENT_SM, SM_INFO_RQ, {'x', 0});               // no such row: the block
    send(ENT_L4, ENT_SM, SM_INFO_RQ, {ENT_CC, 1}, 255, 255, 255, true);   // in a buffer
    rt.turn();
    auto got = rt.delivered(ENT_L4);
    ASSERT_EQ(got.size(), 4u);
    for (const event& e : got) {
        EXPECT_EQ(e.code, SM_INFO_CO);
        EXPECT_EQ(e.from, ENT_SM);
    }
    EXPECT_EQ(got[0].data, cfg.records[3]);   // the first interface's physical record
    EXPECT_EQ(got[3].data, cfg.records[0]);
    for (int i : {1, 2}) {
        const auto& d = got[size_t(i)].data;
        ASSERT_EQ(d.size(), 60u);
        EXPECT_EQ(d[8], 164);
        uint16_t nb;
        memcpy(&nb, &d[10], 2);
        EXPECT_EQ(nb, 5100);
        const uint8_t compile_param[16] = {0x64, 0x03, 0x00, 0x0A, 0x01, 0x03, 0x01, 0x01,
                                           0x01, 0x00, 0x01, 0x01, 0x01, 0x01, 0x00, 0x01};
        EXPECT_EQ(0, memcmp(&d[44], compile_param, 16));
    }
    EXPECT_TRUE(no_pool_leak());
}

TEST(Sm, CongestionNoticesGoToSubscribersInLetterOrder)
{
    runtime rt({{ENT_L4, nullptr, 1, 1}, {ENT_CC, nullptr, 1, 1}, {ENT_MDL, nullptr, 1, 1},
                {ENT_NS, nullptr, 1, 0}, {ENT_MNS}});
    rt.start();
    message* report = send(ENT_SM, ENT_SM, BUSY_RQ);
    rt.turn();
    auto got = rt.delivered();
    EXPECT_EQ(render(got), "z>z:a z>A:A z>C:A z>m:A");
    for (const event& e : got) {
        EXPECT_EQ(e.nai, 255);
        EXPECT_EQ(e.conn_id, 255);
    }
    (void)report;
    rt.clear_trace();
    send(ENT_SM, ENT_SM, CLEAR_BUSY_RQ);
    rt.turn();
    EXPECT_EQ(render(rt.delivered()), "z>z:b z>A:B z>C:B z>S:B z>m:B");
    EXPECT_TRUE(no_pool_leak());
}

TEST(Sm, ReportIsReusedForTheFirstSubscriber)
{
    message* first = nullptr;
    runtime rt({{ENT_L4, [&first](message* m) { first = m; free_msg(m); }, 1, 1}, {ENT_CC, nullptr, 1, 1}});
    rt.queue_start_message();
    rt.turn();
    message* report = send(ENT_SM, ENT_SM, BUSY_RQ);
    rt.turn();
    EXPECT_EQ(first, report);
    EXPECT_TRUE(no_pool_leak());
}

std::vector<uint8_t> words(std::initializer_list<uint16_t> w)
{
    std::vector<uint8_t> out(10, 0);
    size_t i = 0;
    for (uint16_t v : w) {
        memcpy(&out[i], &v, 2);
        i += 2;
    }
    return out;
}

struct tei_case {
    const char* what;
    bool registered;
    uint16_t kind, sapi, tei;
    const char* relays;
};

TEST(Sm, TeiReports)
{
    const tei_case cases[] = {
        {"removed, SAPI 0, TEI 64", true, 'b', 0, 64, "z>P:O z>M:O"},
        {"removed, SAPI 0, TEI 5", true, 'b', 0, 5, "z>P:O z>M:O z>C:M"},
        {"assigned, SAPI 0, TEI 5", true, 'a', 0, 5, "z>P:O z>M:O"},
        {"removed, SAPI 16", true, 'b', 16, 5, "z>P:O z>C:M"},
        {"nobody registered", false, 'b', 0, 5, "z>P:O z>M:O"},
    };
    for (const tei_case& c : cases) {
        runtime rt({{ENT_CC}, {ENT_MPH}, {ENT_MNS}, {ENT_MDL}});
        rt.queue_start_message();
        rt.turn();
        if (c.registered) {
            send(ENT_CC, ENT_SM, SM_REGISTER_RQ);
            rt.turn();
        }
        rt.clear_trace();
        send(ENT_MDL, ENT_SM, TEI_REPORT_IN, words({c.kind, c.sapi, c.tei, 1}), 0, 255, 255);
        rt.turn();
        auto got = rt.delivered();
        got.erase(got.begin());   // the report itself, to 'z'
        EXPECT_EQ(render(got), c.relays) << c.what;
        for (const event& e : got) {
            EXPECT_EQ(e.data, words({c.kind, c.sapi, c.tei, 1})) << c.what;
            EXPECT_EQ(e.nai, 0) << c.what;   // relays keep the interface
        }
        EXPECT_TRUE(no_pool_leak()) << c.what;
    }
}

TEST(Sm, InterfaceAndTeiRelays)
{
    runtime rt({{ENT_CC}, {ENT_PH}, {ENT_MNS}, {ENT_MDL}});
    rt.start();
    send(ENT_PH, ENT_SM, NA_READY_IN, {}, 1, 0, 0);
    send(ENT_PH, ENT_SM, NA_DOWN_IN, {}, 1, 0, 0);
    send(ENT_CC, ENT_SM, NON_AUTO_TEI_REQ, words({0, 0, 12, 1}));
    send(ENT_MDL, ENT_SM, NON_AUTO_TEI_CO, words({2, 0, 12, 1}));   // nobody registered: dropped
    send(ENT_CC, ENT_SM, SM_REGISTER_RQ);
    send(ENT_MDL, ENT_SM, NON_AUTO_TEI_CO, words({2, 0, 12, 1}));
    send(ENT_CC, ENT_SM, 'w', {7});
    send(ENT_CC, ENT_SM, 'x', {7});
    for (uint8_t code : {'d', 'e', 'f', 'g', 'v', 'k'})
        send(ENT_MNS, ENT_SM, code);
    rt.turn();
    std::vector<event> out;
    for (const event& e : rt.trace())
        if (e.from == ENT_SM)
            out.push_back(e);
    EXPECT_EQ(render(out), "z>M:I z>m:I z>M:J z>m:J z>m:T z>C:N z>C:W z>C:X");
    EXPECT_EQ(out[0].nai, 1);
    EXPECT_EQ(out[1].nai, 1);
    EXPECT_EQ(out[6].data, std::vector<uint8_t>{3});
    EXPECT_EQ(sm_non_automatic_tei_entity(), ENT_CC);
    EXPECT_TRUE(no_pool_leak());
}

} // namespace
