// Configuration through 'M' and 'S', variant selection and binding, the
// object tree with its CES table, and the relays of 'M'.
#include "ns_core_env.h"

#include "stack/ns/europe/ets_tables.h"

using namespace ns_test;

namespace {

TEST_F(NsCore, ConfigurationBuildsTheAccessWithItsContexts)
{
    record rec;
    configure_ok(rec);
    ns_na* a = na(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->dl_nai, 0);
    EXPECT_EQ(a->ces, 1);
    EXPECT_EQ(a->enabled, 1);
    EXPECT_EQ(a->conn_type, 2);
    EXPECT_EQ(a->operator_code, ETS);
    EXPECT_EQ(a->call_ref_lgth, 1);
    // 2 outgoing, 1 mixed, 3 incoming: 0, 1 | 2 | 254, 253, 252.
    std::vector<std::pair<uint8_t, uint8_t>> ids;
    for (ns_call_node* c = a->node->first_call; c; c = c->next)
        ids.push_back({c->call.conn_id, c->call.kind});
    EXPECT_EQ(ids, (std::vector<std::pair<uint8_t, uint8_t>>{
                       {0, 'O'}, {1, 'O'}, {2, 'M'}, {254, 'I'}, {253, 'I'}, {252, 'I'}}));
    ASSERT_NE(dlci(0, 0), nullptr);
    ASSERT_NE(dlci(0, 1), nullptr);
    EXPECT_EQ(dlci(0, 0)->state, NS_DL_ESTABLISHED);
    EXPECT_EQ(dlci(0, 1)->state, NS_DL_RELEASED);
    EXPECT_EQ(dlci(0, 1)->ti_state, 'D');
    // ETSI durations, the override of row 3 wins.
    EXPECT_EQ(a->ti_call[0], 1000u);
    EXPECT_EQ(a->ti_call[17], 90000u);
    EXPECT_EQ(a->ti_dlci[1], 5000u);
    EXPECT_EQ(ns_init_flag_value(), 1);
}

TEST_F(NsCore, TimerOverridesAndT309Option)
{
    record rec;
    rec.a().call_timer[3] = 7000;
    rec.a().dl_timer[0] = 1234;
    rec.a().t309_option = 1;
    configure_ok(rec);
    EXPECT_EQ(na(0)->ti_call[3], 7000u);
    EXPECT_EQ(na(0)->ti_call[2], 15000u);
    EXPECT_EQ(na(0)->ti_dlci[0], 1234u);
    EXPECT_EQ(na(0)->t309, 1);
}

TEST_F(NsCore, IncomingContextsCountDownFrom254Skipping127)
{
    // Straight to 'S' (management would refuse so many contexts).
    record rec;
    rec.a().outgoing_call_nb = 129;
    rec.a().mixed_call_nb = 0;
    rec.a().incoming_call_nb = 0;
    rec.b() = rec.a();
    rec.b().nai = 1;
    rec.b().outgoing_call_nb = 0;
    rec.b().incoming_call_nb = 130;
    rec.r.nb_profiles = 2;
    std::vector<uint8_t> bytes = rec.bytes();
    ASSERT_EQ(ns_config(bytes.data(), uint16_t(bytes.size())), RES_DONE);
    std::vector<uint8_t> out, in;
    for (ns_call_node* c = na(0)->node->first_call; c; c = c->next) out.push_back(c->call.conn_id);
    for (ns_call_node* c = na(1)->node->first_call; c; c = c->next) in.push_back(c->call.conn_id);
    ASSERT_EQ(out.size(), 129u);
    ASSERT_EQ(in.size(), 130u);
    EXPECT_EQ(out[126], 126);
    EXPECT_EQ(out[127], 128);   // 127 is "no call"
    EXPECT_EQ(in.front(), 254);  // 255 is "no call" to the layer-4 module
    EXPECT_EQ(in[126], 128);
    EXPECT_EQ(in[127], 126);
    for (uint8_t id : in) EXPECT_NE(id, 255);
}

struct refusal {
    const char* what;
    void (*change)(record&);
    uint8_t entity, code;
};

const refusal REFUSALS[] = {
    {"variant without tables (vn2)", [](record& r) { r.a().country = 33; r.a().operator_code = 1; }, ENT_NS, 68},
    {"country outside the table", [](record& r) { r.a().country = 7; }, ENT_NS, 68},
    {"operator beyond the codes", [](record& r) { r.a().country = 32; r.a().operator_code = 200; }, ENT_NS, 68},
    {"network-side function", [](record& r) { r.a().fct = 4; }, ENT_NS, 74},
    {"unknown access type", [](record& r) { r.a().type = 0; }, ENT_NS, 74},
    {"CES beyond 2", [](record& r) { r.a().spid[0] = '1'; r.a().dl_ces = 3; }, ENT_NS, 75},
    {"nai not below na_nb", [](record& r) { r.a().nai = 255; }, ENT_MNS, 73},
    {"more than 32 calls", [](record& r) { r.a().outgoing_call_nb = 16; r.a().incoming_call_nb = 16; }, ENT_MNS, 77},
    {"no profile", [](record& r) { r.r.nb_profiles = 0; }, ENT_MNS, 72},
    {"two profiles, one nai", [](record& r) { r.r.nb_profiles = 2; r.b().nai = 0; }, ENT_MNS, 72},
};

TEST_F(NsCore, RefusedRecordsAreAnsweredAndBuildNothing)
{
    for (const refusal& c : REFUSALS) {
        SCOPED_TRACE(c.what);
        record rec;
        c.change(rec);
        EXPECT_EQ(configure(rec), (std::vector<uint8_t>{RES_FAILED, c.code, c.entity}));
        if (c.entity == ENT_MNS) {
            EXPECT_EQ(codes_to(ENT_NS), "");   // 'S' never sees it
        }
        EXPECT_EQ(p_ns_tree, nullptr);
        EXPECT_EQ(ns_init_flag_value(), 0);
        mns_var_init(0);
    }
}

TEST_F(NsCore, SecondRecordForAConfiguredNaIsRefused)
{
    record rec;
    configure_ok(rec);
    EXPECT_EQ(configure(rec), (std::vector<uint8_t>{RES_FAILED, 72, ENT_MNS}));
    // Straight to 'S': 66.
    std::vector<uint8_t> bytes = rec.bytes();
    EXPECT_EQ(ns_config(bytes.data(), uint16_t(bytes.size())), 66);
}

TEST_F(NsCore, TwoProfilesWithSpidsShareOneDataLink)
{
    record rec = shared_link_record();
    configure_ok(rec);
    ASSERT_EQ(ns_access_dl_na(0, 1), RES_DONE);
    EXPECT_EQ(p_nsna->nai, 0);
    ASSERT_EQ(ns_access_dl_na(0, 2), RES_DONE);
    EXPECT_EQ(p_nsna->nai, 1);
    ASSERT_EQ(ns_access_dl_na(0, 0), RES_DONE);   // CES 0 read as 1
    EXPECT_EQ(p_nsna->nai, 0);
    ASSERT_EQ(ns_access_dl_next_na(0, 1), RES_DONE);
    EXPECT_EQ(p_nsna->nai, 1);
    EXPECT_EQ(ns_access_dl_next_na(0, 2), RES_FAILED);
    EXPECT_EQ(ns_access_dl_na(1, 1), RES_FAILED);
    EXPECT_STREQ(dlci(1, 2)->spid, "9876543210");
    EXPECT_EQ(na(1)->dl_nai, 0);
    EXPECT_EQ(na(1)->ces, 2);
}

TEST_F(NsCore, ARecordWithoutSpidIsRewrittenToItsOwnDataLink)
{
    record rec;
    rec.a().nai = 3;
    rec.a().dl_nai = 7;
    rec.a().dl_ces = 2;
    std::vector<uint8_t> bytes = rec.bytes();
    ASSERT_EQ(ns_config(bytes.data(), uint16_t(bytes.size())), RES_DONE);
    auto* r = reinterpret_cast<ns_cfg_record*>(bytes.data());
    EXPECT_EQ(r->profile[0].dl_nai, 3);
    EXPECT_EQ(r->profile[0].dl_ces, 1);
    EXPECT_EQ(na(3)->dl_nai, 3);
    EXPECT_EQ(na(3)->ces, 1);
}

TEST_F(NsCore, AProfileBOnProfileAsCesIsRefused)
{
    record rec = shared_link_record();
    rec.b().dl_ces = 1;
    EXPECT_EQ(configure(rec), (std::vector<uint8_t>{RES_FAILED, 75, ENT_NS}));
}

TEST_F(NsCore, MessagesBeforeTheConfigurationWaitAndAreHandledAfterIt)
{
    from_dl(NS_DL_EST_IN, 1, tei_word(64));
    rt->turn();   // the turn ends: nothing spins on the message
    EXPECT_EQ(to(ENT_NS).size(), 1u);
    rt->turn();
    EXPECT_EQ(to(ENT_NS).size(), 1u);
    record rec;
    configure_ok(rec);
    EXPECT_EQ(dlci(0, 1)->state, NS_DL_ESTABLISHED);
    EXPECT_EQ(dlci(0, 1)->tei, 64);
}

TEST_F(NsCore, OperatorSelection)
{
    struct sel { uint8_t op; uint16_t country; uint8_t chosen; };
    const sel cases[] = {
        {3, 33, 3}, {11, 33, 2}, {20, 1, 20}, {1, 1, 8}, {11, 44, 11}, {5, 44, 5},
        {11, 61, 11}, {0, 61, 15}, {11, 7, 1}, {11, 852, 11}, {4, 49, 4},
    };
    for (const sel& c : cases) {
        SCOPED_TRACE(testing::Message() << "op " << int(c.op) << " country " << c.country);
        EXPECT_EQ(ns_select_operator(c.op, c.country), c.chosen);
    }
}

TEST_F(NsCore, IndexesFollowFirstUse)
{
    ns_reset_op_idx();
    EXPECT_EQ(ns_get_network(20, 1), 1);
    EXPECT_EQ(select_op, 20);
    EXPECT_EQ(ns_get_network(11, 44), 2);
    EXPECT_EQ(ns_get_network(20, 1), 1);
    EXPECT_EQ(ns_operator_index(20), 1);
    EXPECT_EQ(ns_operator_index(11), 2);
    EXPECT_EQ(ns_operator_index(1), 0);
    ns_reset_op_idx();
}

TEST_F(NsCore, EveryVariantBindsItsParameterAndTimerTables)
{
    // 1TR6's catalogue has 19 rows, its additional transmit attributes the last.
    struct var { uint8_t op; uint8_t call_rows, dlci_rows, t309, spdu, ssdu, ie; };
    const var vars[] = {
        {6, 7, 2, 6, 34, 18, 29},    {15, 12, 4, 11, 15, 20, 14}, {5, 17, 2, 16, 19, 23, 15},
        {8, 10, 5, 255, 27, 30, 31}, {11, 18, 4, 17, 25, 33, 26}, {17, 18, 4, 17, 22, 27, 22},
        {20, 10, 5, 9, 26, 29, 31},  {9, 15, 4, 14, 30, 33, 31},  {4, 17, 2, 255, 23, 29, 19},
        {2, 14, 4, 13, 30, 33, 27},  {3, 19, 4, 18, 30, 35, 29},
    };
    ns_reset_op_idx();
    for (const var& v : vars) ns_get_net_idx(v.op), *t_ns_operator_var[v.op] = t_ns_net_config[v.op].op_idx;
    ns_build_par_table();
    for (const var& v : vars) {
        SCOPED_TRACE(testing::Message() << "operator " << int(v.op));
        uint8_t i = ns_operator_index(v.op);
        ASSERT_NE(i, 0);
        const ns_spf_param_fct& f = t_ns_net_spf_param_fct[i];
        ASSERT_NE(f.param, nullptr);
        EXPECT_EQ(f.param->mx_call_timer, v.call_rows);
        EXPECT_EQ(f.param->mx_dlci_timer, v.dlci_rows);
        EXPECT_EQ(f.param->mx_size_spdu, v.spdu);
        EXPECT_EQ(f.param->mx_size_ssdu, v.ssdu);
        EXPECT_EQ(f.param->size_tab_ie, v.ie);
        EXPECT_EQ(tab_timer_idx[i][0], v.t309);
        if (v.t309 != 255) {
            EXPECT_EQ(tab_ti_call[i][v.t309].event, '9');
        }
        EXPECT_EQ(tab_ti_call[i][f.param->timer_idx_308].event, '8');
        EXPECT_EQ(tab_ti_dlci[i][0].event, '-');
        EXPECT_EQ(tab_ti_dlci[i][1].event, '+');
        ASSERT_NE(f.uchar_fct, nullptr);
        ASSERT_NE(f.void_fct, nullptr);
    }
    // The ETSI record agrees with the codec's tables.
    const ns_spf_param* ets = t_ns_net_spf_param_fct[ns_operator_index(ETS)].param;
    EXPECT_EQ(ets->mx_size_spdu, ETS_MX_SIZE_SPDU);
    EXPECT_EQ(ets->mx_size_ssdu, ETS_MX_SIZE_SSDU);
    EXPECT_EQ(ets->size_tab_ie, ETS_SIZE_TAB_IE);
    EXPECT_EQ(ets->size_tab_tabl, ETS_SIZE_TAB_TABL);
    EXPECT_EQ(ets->size_tab_tabx, ETS_SIZE_TAB_TABX);
    ns_reset_op_idx();
}

// ---------------------------------------------------------------------------
// Management relays

TEST_F(NsCore, RestartRequestIsPassedOnAndItsAnswerComesBack)
{
    configure_ok(record{});
    static const ns_uchar_fn defaults[2] = {ns_default_circuit_switched_call, ns_default_error_handler};
    static const ns_void_fn reinit[2] = {ns_default_csc_dl_reinit, nullptr};
    ns_override_variant_fcts(ETS, reinit, defaults);
    from_z('F', {}, 0);
    rt->turn();
    EXPECT_EQ(stack_test::render(rt->trace()), "z>M:F M>S:C S>M:c M>z:f");
}

TEST_F(NsCore, EnableAndDisableReachEveryAccessOfTheDataLink)
{
    record rec = shared_link_record();
    configure_ok(rec);
    from_z(NA_DISABLE_RQ, {}, 0);
    rt->turn();
    EXPECT_EQ(na(0)->enabled, 0);
    EXPECT_EQ(na(1)->enabled, 0);
    from_z(NA_ENABLE_RQ, {}, 0);
    rt->turn();
    EXPECT_EQ(na(0)->enabled, 1);
    EXPECT_EQ(na(1)->enabled, 1);
    std::vector<uint8_t> nais;
    for (const auto& e : to(ENT_NS)) nais.push_back(e.nai);
    EXPECT_EQ(nais, (std::vector<uint8_t>{0, 1, 0, 1}));
}

TEST_F(NsCore, TeiReportsReachTheAccessOfTheirCesOnSapi0Only)
{
    record rec = shared_link_record();
    configure_ok(rec);
    // words: 'a' assigned, SAPI, TEI, CES
    from_z(TEI_REPORT_RELAY, {'a', 0, 0, 0, 70, 0, 2, 0}, 0);
    from_z(TEI_REPORT_RELAY, {'a', 0, 16, 0, 70, 0, 2, 0}, 0);
    rt->turn();
    auto s = to(ENT_NS);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].code, 'F');
    EXPECT_EQ(s[0].nai, 1);
}

TEST_F(NsCore, ReportsGoUpAsErrorReports)
{
    configure_ok(record{});
    // A primitive for an unknown call: error report '?' to 'M', relayed as 'k'.
    from_cc('E', 9);
    rt->turn();
    EXPECT_EQ(codes_to(ENT_SM), "k");
    EXPECT_EQ(codes_to(ENT_CC), "?");
    auto cc = to(ENT_CC);
    ASSERT_GE(cc[0].data.size(), 6u);
    EXPECT_EQ(cc[0].data[0], 'l');
    EXPECT_EQ(cc[0].conn_id, 9);
    // A report for an access 'M' does not know is dropped.
    rt->clear_trace();
    stack_test::send(ENT_NS, ENT_MNS, '?', {0}, 7, 0, 0);
    stack_test::send(ENT_NS, ENT_MNS, 'h', {0}, 7, 0, 0);
    rt->turn();
    EXPECT_EQ(codes_to(ENT_SM), "k");
}

TEST_F(NsCore, PingFromSystemManagementIsAnswered)
{
    configure_ok(record{});
    from_z('G');
    rt->turn();
    EXPECT_EQ(stack_test::render(rt->trace()), "z>M:G M>z:g");
}

} // namespace
