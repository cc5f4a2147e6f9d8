#include "ns_core_env.h"

#include <cstring>

namespace ns_test {

std::vector<csc_event> csc_seen;
std::string            errors_seen;
std::function<void()>  on_csc;

namespace {

uint8_t test_csc()
{
    csc_seen.push_back({i_entity_origination, event_id_ns, p_nsna ? p_nsna->nai : uint8_t(255),
                        p_call ? p_call->conn_id : uint8_t(255), p_call ? p_call->state : uint8_t(255),
                        p_nsdl ? p_nsdl->ces : uint8_t(255), i_call_ref_lgth, i_call_ref, spdu_id});
    if (on_csc) on_csc();
    return RES_DONE;
}

uint8_t test_error_handler()
{
    for (int i = 0; i < nb_error; ++i)
        errors_seen += char(error_stack[i].code);
    return ns_default_error_handler();
}

void test_reinit() { p_call = nullptr; }

const ns_uchar_fn TEST_UCHAR[2] = {test_csc, test_error_handler};
const ns_void_fn  TEST_VOID[2] = {test_reinit, nullptr};

i_service_t small_services()
{
    i_service_t s = i_service;
    s.message_nb = 300;
    s.message_cache_size = 300;
    s.message_low_mark = 10;
    s.message_high_mark = 20;
    return s;
}

} // namespace

record::record()
{
    r.nb_profiles = 1;
    ns_cfg_profile& p = r.profile[0];
    p.nai = 0;
    p.type = NS_BRI;
    p.fct = FG_TE_NET;
    p.channel_nb = 2;
    p.outgoing_call_nb = 2;
    p.mixed_call_nb = 1;
    p.incoming_call_nb = 3;
    p.connection = 2;
    p.subscription = 255;
    p.country = 44;
    p.operator_code = ETS;
    p.dl_ces = 1;
    r.profile[1] = p;
    r.profile[1].nai = 1;
    r.profile[1].dl_ces = 2;
    r.def_country = 44;
    r.def_operator = ETS;
}

std::vector<uint8_t> record::bytes() const
{
    const uint8_t* b = reinterpret_cast<const uint8_t*>(&r);
    return std::vector<uint8_t>(b, b + sizeof r);
}

const i_service_t* NsCore::services()
{
    static i_service_t s = small_services();
    return &s;
}

void NsCore::SetUp()
{
    csc_seen.clear();
    errors_seen.clear();
    on_csc = nullptr;
    auto ns_entry = [](message* m) { ns(m); };
    auto mns_entry = [](message* m) { mns(m); };
    rt = std::make_unique<stack_test::runtime>(
        std::initializer_list<stack_test::entity_spec>{
            {ENT_NS, ns_entry}, {ENT_MNS, mns_entry}, {ENT_DL_D}, {ENT_DL}, {ENT_CC}, {ENT_SM}, {ENT_L4}},
        services(), false);
    ns_var_init(0);
    mns_var_init(0);
    ns_override_variant_fcts(ETS, TEST_VOID, TEST_UCHAR);
}

void NsCore::TearDown()
{
    on_csc = nullptr;
    // Taken calls give their timer cells and kept copies back.
    for (ns_na_node* n = p_ns_tree; n; n = n->next) {
        p_nsna = &n->na;
        ns_build_p_table();
        for (ns_dl_node* d = n->na.first_dl; d; d = d->next) {
            p_nsdl = &d->dlci;
            ns_discard_queue_dl();
            ns_discard_queue_cc();
        }
        for (ns_call_node* c = n->first_call; c; c = c->next)
            if (c->call.state != NS_CALL_FREE) {
                p_call = &c->call;
                p_nsdl = nullptr;
                call_clear();
            }
    }
    rt->turn();
    EXPECT_TRUE(stack_test::no_pool_leak());
    ns_override_variant_fcts(ETS, nullptr, nullptr);
    ns_var_init(0);
    mns_var_init(0);
    rt.reset();
}

std::vector<uint8_t> NsCore::configure(const record& rec)
{
    rt->clear_trace();
    stack_test::send(ENT_SM, ENT_MNS, CONFIG_RQ, rec.bytes(), 255, 255, 255, true);
    rt->turn();
    for (const auto& e : to(ENT_SM))
        if (e.code == CONFIG_CO && e.data.size() >= 3)
            return {e.data[0], e.data[1], e.data[2]};
    return {};
}

void NsCore::configure_ok(const record& rec)
{
    ASSERT_EQ(configure(rec), (std::vector<uint8_t>{RES_DONE, RES_DONE, ENT_NS}));
    rt->clear_trace();
}

void NsCore::from_dl(uint8_t code, uint8_t ces, const std::vector<uint8_t>& data, uint8_t nai)
{
    stack_test::send(ENT_DL_D, ENT_NS, code, data, nai, 0, ces);
}

void NsCore::from_cc(uint8_t code, uint8_t conn_id, const std::vector<uint8_t>& body, uint8_t nai)
{
    stack_test::send(ENT_CC, ENT_NS, code, body, nai, 0, conn_id, true);
}

void NsCore::from_z(uint8_t code, const std::vector<uint8_t>& data, uint8_t nai)
{
    stack_test::send(ENT_SM, ENT_MNS, code, data, nai, 255, 255);
}

void NsCore::run_ms(unsigned ms)
{
    rt->turns(ms / i_service.timer_system_tick + 20);
}

std::string NsCore::codes_to(uint8_t entity) const
{
    std::string s;
    for (const auto& e : to(entity)) s += char(e.code);
    return s;
}

ns_na* NsCore::na(uint8_t nai)
{
    for (ns_na_node* n = p_ns_tree; n; n = n->next)
        if (n->na.nai == nai) return &n->na;
    return nullptr;
}

ns_dlci* NsCore::dlci(uint8_t nai, uint8_t ces)
{
    ns_na* a = na(nai);
    for (ns_dl_node* n = a ? a->first_dl : nullptr; n; n = n->next)
        if (n->dlci.ces == ces) return &n->dlci;
    return nullptr;
}

ns_call* NsCore::call(uint8_t nai, uint8_t conn_id)
{
    ns_na* a = na(nai);
    for (ns_call_node* c = a ? a->node->first_call : nullptr; c; c = c->next)
        if (c->call.conn_id == conn_id) return &c->call;
    return nullptr;
}

std::vector<uint8_t> tei_word(uint8_t tei) { return {tei, 0}; }

record shared_link_record()
{
    record rec;
    rec.r.nb_profiles = 2;
    std::strcpy(rec.a().spid, "0123456789");
    std::strcpy(rec.b().spid, "9876543210");
    rec.a().dl_nai = 0;
    rec.b().dl_nai = 0;
    return rec;
}

void use_na0()
{
    ASSERT_EQ(ns_access_na(0), RES_DONE);
    ASSERT_EQ(ns_build_p_table(), RES_DONE);
    p_call = nullptr;
    p_nsdl = nullptr;
}

} // namespace ns_test
