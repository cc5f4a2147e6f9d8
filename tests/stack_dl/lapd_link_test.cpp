// LAPD link procedures on the real runtime with a manual clock: a stub
// physical layer 'D' that writes frames at once, recording stubs for the
// upper entity 'S' and data-link management 'm'. Every test ends with the
// D channel deactivated and every message returned to the pools.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <memory>

#include "dl_test_support.h"
#include "stack/dl/dl.h"
#include "stack/dl/dl_internal.h"

using namespace dl_test;
using stack_test::send;

namespace {

// The physical layer as far as the data link sees it: a frame is written
// when its PH_DATA_RQ is delivered; a frame given up is released.
void ph_stub(message* m)
{
    if (m->code == 'C') {
        m->p_server_link = QH_FRAME_WRITTEN;
        if (m->free_flag == 1)
            free_msg(m);
        return;
    }
    if (m->code == 'E') {
        qhandle_t h;
        std::memcpy(&h, msg_data(m), 4);
        free_msg(msg_of(h));
    }
    free_msg(m);
}

void dl_entry(message* m) { dl(m); }

// What the upper entity got last: the buffer and where its data start.
buffer*  up_buffer;
uint16_t up_offset;
void upper_stub(message* m)
{
    up_buffer = msg_buffer(m);
    up_offset = up_buffer ? up_buffer->data_offset : m->data_offset;
    free_msg(m);
}

constexpr uint8_t TEI = 64;

class Lapd : public ::testing::Test {
protected:
    std::unique_ptr<stack_test::runtime> rt;
    dl_record rec;

    void SetUp() override { start(); }

    void start()
    {
        rt = std::make_unique<stack_test::runtime>(std::initializer_list<stack_test::entity_spec>{
            {'l', dl_entry}, {'d', dl_entry}, {'D', ph_stub}, {'S', upper_stub}, {'m'}, {'P'}});
        dl_var_init(0);
        send('m', 'l', DL_CONFIG_RQ, rec.build(), 255, 255, 255, true);
        rt->turn();
        ASSERT_EQ(rt->delivered('m').at(0).code, DL_CONFIG_CO);
        ASSERT_EQ(rt->delivered('m').at(0).data.at(0), RES_DONE);
        ph('a');
        rt->clear_trace();
    }

    void TearDown() override
    {
        ph('b');
        rt->turn();
        EXPECT_TRUE(stack_test::no_pool_leak());
        rt.reset();
    }

    void restart_with(const dl_record& r)
    {
        ph('b');
        rt->turn();
        EXPECT_TRUE(stack_test::no_pool_leak());
        rt.reset();
        rec = r;
        start();
    }

    void ph(uint8_t code) { send('D', 'l', code, {}, 0, 0, 0); rt->turn(); }
    void frame(const bytes& f) { send('D', 'd', 'c', f, 0, 0, 0, true); rt->turn(); }
    void upper(uint8_t code, uint8_t sapi = 0, uint8_t ces = 1, const bytes& data = {})
    {
        send('S', 'd', code, data, 0, sapi, ces);
        rt->turn();
    }
    void mgt(uint8_t code, uint8_t sapi, uint8_t ces, const bytes& data = {})
    {
        send('m', 'l', code, data, 0, sapi, ces);
        rt->turn();
    }
    void assign(uint8_t sapi = 0, uint8_t ces = 1, uint8_t tei = TEI, uint16_t n201 = 260, uint8_t k = 1)
    {
        bytes d(16, 0);
        wr16(d.data() + ASSIGN_N201_TX, n201);
        wr16(d.data() + ASSIGN_N201_RX, n201);
        d[ASSIGN_K] = k;
        wr32(d.data() + ASSIGN_T200, 1000);
        wr16(d.data() + ASSIGN_TEI, tei);
        mgt(MDL_ASSIGN_RQ, sapi, ces, d);
    }
    // Runs the clock until a timer of `ms` has come due.
    // (one wheel slot per turn), and stops at the first expiry delivered.
    void wait_ms(unsigned ms) { wait_for_expiry(*rt, 'd', ms); }
    // `n` expiries of a timer of `ms`, each answered with `what`.
    void expect_each_expiry(int n, const std::string& what, unsigned ms = 1000)
    {
        for (int i = 0; i < n; ++i) {
            wait_ms(ms);
            EXPECT_EQ(out(), what) << i;
        }
    }

    char state(uint8_t sapi = 0, uint8_t ces = 1) { return link(0, sapi, ces)->state; }
    std::string out() { std::string s = outputs(*rt); rt->clear_trace(); return s; }

    // SAPI 0 CES 1 with TEI 64 in state 7, trace cleared.
    void establish(uint8_t k = 1)
    {
        assign(0, 1, TEI, 260, k);
        upper(DL_EST_RQ);
        frame(net_u(0, TEI, lapd::U_UA, false, 1));
        ASSERT_EQ(state(), '7');
        rt->clear_trace();
    }
};

// ---------------------------------------------------------------------------
// Configuration

TEST_F(Lapd, DefaultRecordBuildsTheLinks)
{
    struct c { uint8_t sapi, ces, tei; char state; uint8_t k, modulo; };
    const c cases[] = {
        {0, 0, 127, '4', 1, 128}, {0, 1, 255, '1', 1, 128}, {0, 2, 255, '1', 1, 128},
        {63, 0, 127, '4', 1, 128}, {63, 1, 255, '1', 1, 128}, {63, 2, 255, '1', 1, 128},
        {16, 0, 127, '4', 3, 8}, {16, 1, 255, '1', 3, 8},
    };
    for (const c& k : cases) {
        dlcep_t* l = link(0, k.sapi, k.ces);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->tei, k.tei) << int(k.sapi) << "/" << int(k.ces);
        EXPECT_EQ(l->state, k.state) << int(k.sapi) << "/" << int(k.ces);
        EXPECT_EQ(l->k, k.k);
        EXPECT_EQ(l->sap->modulo, k.modulo);
        EXPECT_EQ(l->sap->upper_entity, 'S');
        EXPECT_EQ(l->sap->cong_exempt, 0);
        EXPECT_EQ(l->t203, 10000u);
    }
    EXPECT_EQ(link(0, 16, 2), nullptr);
    EXPECT_EQ(link(0, 16, 0)->sap->fc_low, 3);
    EXPECT_EQ(link(0, 16, 0)->sap->fc_high, 6);
}

TEST_F(Lapd, RecordVariants)
{
    dl_record r;
    r.tei[1] = 5;
    r.rows[0].t203 = 0xFFFFFFFFu;
    r.rows[1].t203 = 0;
    restart_with(r);
    EXPECT_EQ(link(0, 0, 1)->tei, 5);
    EXPECT_EQ(link(0, 0, 1)->state, '4');
    EXPECT_EQ(link(0, 0, 1)->t203_cell, nullptr);
    EXPECT_EQ(link(0, 63, 1)->t203, 10000u);

    dl_record pri;
    pri.type = 2;
    pri.rows[0].k = 0;
    restart_with(pri);
    EXPECT_EQ(link(0, 0, 1)->tei, 0);
    EXPECT_EQ(link(0, 0, 1)->state, '4');
    EXPECT_EQ(link(0, 0, 2)->tei, 255);
    EXPECT_EQ(link(0, 0, 1)->k, 7);
}

TEST_F(Lapd, RefusedRecords)
{
    struct c { const char* what; void (*edit)(dl_record&); };
    const c cases[] = {
        {"low mark not below high", [](dl_record& r) { r.rows[2].fc_low = 6; }},
        {"entity other than d", [](dl_record& r) { r.rows[1].entity = 'x'; }},
        {"modulo 16", [](dl_record& r) { r.rows[0].modulo = 16; }},
        {"nai already configured", [](dl_record&) {}},
    };
    for (const c& k : cases) {
        dl_record r;
        r.nai = 1;
        k.edit(r);
        if (std::string(k.what) == "nai already configured")
            r.nai = 0;
        else
            r.nai = 1;
        dl_var_init(0);   // a fresh tree holding nai 0 only
        send('m', 'l', DL_CONFIG_RQ, dl_record().build(), 255, 255, 255, true);
        rt->turn();
        pool_counts before;
        pool_read_counts(&before);
        send('m', 'l', DL_CONFIG_RQ, r.build(), 255, 255, 255, true);
        rt->turn();
        auto m = rt->delivered('m');
        ASSERT_EQ(m.size(), 2u) << k.what;
        EXPECT_EQ(m[0].data[0], RES_DONE) << k.what;
        EXPECT_EQ(m[1].data[0], RES_FAILED) << k.what;
        EXPECT_EQ(m[1].data[2], 'l') << k.what;
        // Nothing of the refused record stays: no link, no timer cell, and
        // the physical layer's report for its interface is dropped.
        pool_counts after;
        pool_read_counts(&after);
        EXPECT_EQ(after.timer_cells, before.timer_cells) << k.what;
        if (r.nai == 1) {
            EXPECT_EQ(link(1, 0, 1), nullptr) << k.what;
            send('D', 'l', 'b', {}, 1, 0, 0);
            rt->turn();
        }
        rt->clear_trace();
    }
    ph('a');
    rt->clear_trace();
}

TEST_F(Lapd, ManagementWaitsForTheConfiguration)
{
    ph('b');
    rt->turn();
    EXPECT_TRUE(stack_test::no_pool_leak());
    rt.reset();
    rt = std::make_unique<stack_test::runtime>(std::initializer_list<stack_test::entity_spec>{
        {'l', dl_entry}, {'d', dl_entry}, {'D', ph_stub}, {'S', upper_stub}, {'m'}, {'P'}});
    dl_var_init(0);
    // The assignment comes first, the record behind it.
    bytes d(16, 0);
    wr16(d.data() + ASSIGN_TEI, 66);
    wr16(d.data() + ASSIGN_N201_TX, 260);
    send('m', 'l', MDL_ASSIGN_RQ, d, 0, 0, 1);
    send('m', 'l', DL_CONFIG_RQ, rec.build(), 255, 255, 255, true);
    rt->turn();
    ASSERT_NE(link(0, 0, 1), nullptr);
    EXPECT_EQ(link(0, 0, 1)->tei, 66);
    EXPECT_EQ(state(), '4');
    // A second interface goes behind the first.
    dl_record second;
    second.nai = 1;
    send('m', 'l', DL_CONFIG_RQ, second.build(), 255, 255, 255, true);
    rt->turn();
    ASSERT_NE(p_dl_tree, nullptr);
    EXPECT_EQ(p_dl_tree->nai, 0);
    ASSERT_NE(p_dl_tree->next, nullptr);
    EXPECT_EQ(p_dl_tree->next->nai, 1);
    ph('a');
    rt->clear_trace();
}

// ---------------------------------------------------------------------------
// Links without multiple-frame operation: one row per (state, event).

struct row {
    const char* name;
    void (*setup)(Lapd&);    // reaches the starting state
    void (*event)(Lapd&);
    const char* expect;      // outputs to D, S and m
    char next;
};

class LapdState : public Lapd, public ::testing::WithParamInterface<row> {
public:
    using Lapd::assign;
    using Lapd::frame;
    using Lapd::mgt;
    using Lapd::upper;
    using Lapd::wait_ms;
    using Lapd::ph;
    void to_state5() { assign(); upper(DL_EST_RQ); }
    void to_state7() { to_state5(); frame(net_u(0, TEI, lapd::U_UA, false, 1)); }
    void to_state6() { to_state7(); upper(DL_REL_RQ); }
};

TEST_P(LapdState, Row)
{
    const row& r = GetParam();
    r.setup(*this);
    rt->clear_trace();
    r.event(*this);
    EXPECT_EQ(out(), r.expect) << r.name;
    EXPECT_EQ(state(), r.next) << r.name;
}

// A deactivation reaches every link: the four links of the default record
// that have no TEI have no rule for it and report X.
#define UNASSIGNED_X ", m:errX, m:errX, m:errX, m:errX"
#define SETUP [](Lapd& t)
#define EVENT [](Lapd& t)
#define ST(x) static_cast<LapdState&>(t).x

const row state_rows[] = {
    // 1 TEI unassigned
    {"1 DL_EST_RQ", SETUP {}, EVENT { ST(upper(DL_EST_RQ)); }, "m:h", '3'},
    {"1 DL_U_DA_RQ", SETUP {}, EVENT { ST(upper(DL_U_DA_RQ, 0, 1, {8, 1, 2})); }, "m:h, m:errX", '2'},
    {"1 MDL_ASSIGN_RQ", SETUP {}, EVENT { ST(assign()); }, "", '4'},
    {"1 DL_REL_RQ", SETUP {}, EVENT { ST(upper(DL_REL_RQ)); }, "m:errX", '1'},
    // 2 assign awaiting TEI
    {"2 MDL_ERR_RS", SETUP { ST(upper(DL_U_DA_RQ, 0, 1, {8})); },
     EVENT { ST(mgt(MDL_ERR_RS, 0, 1, {'A', 0})); }, "S:c", '1'},
    {"2 DL_EST_RQ", SETUP { ST(upper(DL_U_DA_RQ, 0, 1, {8})); }, EVENT { ST(upper(DL_EST_RQ)); },
     "m:errX", '3'},
    {"2 MDL_ASSIGN_RQ sends the queued UI", SETUP { ST(upper(DL_U_DA_RQ, 0, 1, {8})); },
     EVENT { ST(assign()); }, "D:UI", '4'},
    // 3 establish awaiting TEI
    {"3 MDL_ASSIGN_RQ", SETUP { ST(upper(DL_EST_RQ)); }, EVENT { ST(assign()); }, "D:SABME p=1", '5'},
    {"3 MDL_ERR_RS", SETUP { ST(upper(DL_EST_RQ)); }, EVENT { ST(mgt(MDL_ERR_RS, 0, 1, {'A', 0})); },
     "S:c", '1'},
    {"3 UI request waits for the TEI", SETUP { ST(upper(DL_EST_RQ)); },
     EVENT { ST(upper(DL_U_DA_RQ, 0, 1, {8})); }, "m:errX", '3'},
    // 4 TEI assigned
    {"4 SABME", SETUP { ST(assign()); }, EVENT { ST(frame(net_u(0, TEI, lapd::U_SABME, true, 1))); },
     "D:UA f=1, S:a", '7'},
    {"4 DISC", SETUP { ST(assign()); }, EVENT { ST(frame(net_u(0, TEI, lapd::U_DISC, true, 1))); },
     "D:DM f=1", '4'},
    {"4 UA F=1", SETUP { ST(assign()); }, EVENT { ST(frame(net_u(0, TEI, lapd::U_UA, false, 1))); },
     "m:errC", '4'},
    {"4 UA F=0", SETUP { ST(assign()); }, EVENT { ST(frame(net_u(0, TEI, lapd::U_UA, false, 0))); },
     "m:errD", '4'},
    {"4 DM F=0", SETUP { ST(assign()); }, EVENT { ST(frame(net_u(0, TEI, lapd::U_DM, false, 0))); },
     "D:SABME p=1", '5'},
    {"4 DM F=1", SETUP { ST(assign()); }, EVENT { ST(frame(net_u(0, TEI, lapd::U_DM, false, 1))); }, "",
     '4'},
    {"4 RR", SETUP { ST(assign()); }, EVENT { ST(frame(net_s(0, TEI, 0, true, 0, 1))); }, "", '4'},
    {"4 DL_EST_RQ", SETUP { ST(assign()); }, EVENT { ST(upper(DL_EST_RQ)); }, "D:SABME p=1", '5'},
    {"4 DL_REL_RQ", SETUP { ST(assign()); }, EVENT { ST(upper(DL_REL_RQ)); }, "S:d", '4'},
    {"4 MDL_REMOVE_RQ", SETUP { ST(assign()); }, EVENT { ST(mgt(MDL_REMOVE_RQ, 0, 1, {TEI, 0})); }, "",
     '1'},
    {"4 UI command", SETUP { ST(assign()); }, EVENT { ST(frame(net_u(0, TEI, lapd::U_UI, true, 0))); },
     "S:f", '4'},
    {"4 undefined frame", SETUP { ST(assign()); }, EVENT { ST(frame({0x02, 0x81, 0x07})); }, "m:errL",
     '4'},
    {"4 XID command", SETUP { ST(assign()); }, EVENT { ST(frame({0x02, 0x81, 0xAF, 0x82, 0x80, 0})); },
     "m:o", '4'},
    {"4 XID response", SETUP { ST(assign()); }, EVENT { ST(frame({0x00, 0x81, 0xAF, 0x82, 0x80, 0})); },
     "m:p", '4'},
    {"4 DL_DA_RQ", SETUP { ST(assign()); }, EVENT { ST(upper(DL_DA_RQ, 0, 1, {8})); }, "m:errX", '4'},
    // 5 awaiting establishment
    {"5 UA F=1 upper initiated", SETUP { ST(to_state5()); },
     EVENT { ST(frame(net_u(0, TEI, lapd::U_UA, false, 1))); }, "S:b", '7'},
    {"5 UA F=0", SETUP { ST(to_state5()); }, EVENT { ST(frame(net_u(0, TEI, lapd::U_UA, false, 0))); },
     "m:errD", '5'},
    {"5 SABME", SETUP { ST(to_state5()); }, EVENT { ST(frame(net_u(0, TEI, lapd::U_SABME, true, 1))); },
     "D:UA f=1", '5'},
    {"5 DISC", SETUP { ST(to_state5()); }, EVENT { ST(frame(net_u(0, TEI, lapd::U_DISC, true, 0))); },
     "D:DM f=0", '5'},
    {"5 DM F=1", SETUP { ST(to_state5()); }, EVENT { ST(frame(net_u(0, TEI, lapd::U_DM, false, 1))); },
     "S:c", '4'},
    {"5 DM F=0", SETUP { ST(to_state5()); }, EVENT { ST(frame(net_u(0, TEI, lapd::U_DM, false, 0))); }, "",
     '5'},
    {"5 T200", SETUP { ST(to_state5()); }, EVENT { ST(wait_ms(1000)); }, "D:SABME p=1", '5'},
    {"5 MDL_REMOVE_RQ", SETUP { ST(to_state5()); }, EVENT { ST(mgt(MDL_REMOVE_RQ, 0, 1, {TEI, 0})); },
     "S:c", '1'},
    {"5 PH_DEACT_IN", SETUP { ST(to_state5()); }, EVENT { ST(ph('b')); }, "S:c" UNASSIGNED_X, '4'},
    {"5 DL_REL_RQ", SETUP { ST(to_state5()); }, EVENT { ST(upper(DL_REL_RQ)); }, "", '5'},
    // 6 awaiting release
    {"6 UA F=1", SETUP { ST(to_state6()); }, EVENT { ST(frame(net_u(0, TEI, lapd::U_UA, false, 1))); },
     "S:d", '4'},
    {"6 UA F=0", SETUP { ST(to_state6()); }, EVENT { ST(frame(net_u(0, TEI, lapd::U_UA, false, 0))); },
     "m:errD", '6'},
    {"6 DM F=1", SETUP { ST(to_state6()); }, EVENT { ST(frame(net_u(0, TEI, lapd::U_DM, false, 1))); },
     "S:d", '4'},
    {"6 SABME", SETUP { ST(to_state6()); }, EVENT { ST(frame(net_u(0, TEI, lapd::U_SABME, true, 1))); },
     "D:DM f=1", '6'},
    {"6 DISC", SETUP { ST(to_state6()); }, EVENT { ST(frame(net_u(0, TEI, lapd::U_DISC, true, 1))); },
     "D:UA f=1", '6'},
    {"6 T200", SETUP { ST(to_state6()); }, EVENT { ST(wait_ms(1000)); }, "D:DISC p=1", '6'},
    {"6 PH_DEACT_IN", SETUP { ST(to_state6()); }, EVENT { ST(ph('b')); }, "S:d" UNASSIGNED_X, '4'},
    {"6 MDL_REMOVE_RQ", SETUP { ST(to_state6()); }, EVENT { ST(mgt(MDL_REMOVE_RQ, 0, 1, {TEI, 0})); },
     "S:d", '1'},
    // 7 and 8: the events that leave multiple-frame operation
    {"7 DISC", SETUP { ST(to_state7()); }, EVENT { ST(frame(net_u(0, TEI, lapd::U_DISC, true, 1))); },
     "D:UA f=1, S:c", '4'},
    {"7 DL_REL_RQ", SETUP { ST(to_state7()); }, EVENT { ST(upper(DL_REL_RQ)); }, "D:DISC p=1", '6'},
    {"7 DM F=0", SETUP { ST(to_state7()); }, EVENT { ST(frame(net_u(0, TEI, lapd::U_DM, false, 0))); },
     "m:errE, D:SABME p=1", '5'},
    {"7 DM F=1", SETUP { ST(to_state7()); }, EVENT { ST(frame(net_u(0, TEI, lapd::U_DM, false, 1))); },
     "m:errB", '7'},
    {"7 UA", SETUP { ST(to_state7()); }, EVENT { ST(frame(net_u(0, TEI, lapd::U_UA, false, 1))); },
     "m:errC", '7'},
    {"7 FRMR", SETUP { ST(to_state7()); },
     EVENT { ST(frame({0x00, 0x81, 0x87, 1, 2, 3, 4, 5})); }, "m:errs, m:errK, D:SABME p=1", '5'},
    {"7 SABME, nothing outstanding", SETUP { ST(to_state7()); },
     EVENT { ST(frame(net_u(0, TEI, lapd::U_SABME, true, 1))); }, "D:UA f=1, m:errF", '7'},
    {"7 DL_EST_RQ", SETUP { ST(to_state7()); }, EVENT { ST(upper(DL_EST_RQ)); }, "D:SABME p=1", '5'},
    {"7 PH_DEACT_IN", SETUP { ST(to_state7()); }, EVENT { ST(ph('b')); }, "S:c" UNASSIGNED_X, '4'},
    {"7 MDL_REMOVE_RQ", SETUP { ST(to_state7()); }, EVENT { ST(mgt(MDL_REMOVE_RQ, 0, 1, {TEI, 0})); },
     "S:c", '1'},
    {"7 T203", SETUP { ST(to_state7()); }, EVENT { ST(wait_ms(10000)); }, "D:RR cmd nr=0 p=1", '8'},
    {"7 I frame too long", SETUP { ST(to_state7()); },
     EVENT { ST(frame(net_i(0, TEI, 0, 0, 0, bytes(261, 1)))); }, "m:errO, D:SABME p=1", '5'},
    {"7 RR response F=1", SETUP { ST(to_state7()); }, EVENT { ST(frame(net_s(0, TEI, 0, false, 0, 1))); },
     "m:errA", '7'},
    {"7 RR command P=1", SETUP { ST(to_state7()); }, EVENT { ST(frame(net_s(0, TEI, 0, true, 0, 1))); },
     "D:RR rsp nr=0 f=1", '7'},
    {"7 RR with N(R) beyond V(S)", SETUP { ST(to_state7()); },
     EVENT { ST(frame(net_s(0, TEI, 0, true, 1, 0))); }, "m:errJ, D:SABME p=1", '5'},
    {"8 RR response F=1 back to 7", SETUP { ST(to_state7()); ST(wait_ms(10000)); },
     EVENT { ST(frame(net_s(0, TEI, 0, false, 0, 1))); }, "", '7'},
    {"8 RR command P=1 stays", SETUP { ST(to_state7()); ST(wait_ms(10000)); },
     EVENT { ST(frame(net_s(0, TEI, 0, true, 0, 1))); }, "D:RR rsp nr=0 f=1", '8'},
    {"8 DM F=1", SETUP { ST(to_state7()); ST(wait_ms(10000)); },
     EVENT { ST(frame(net_u(0, TEI, lapd::U_DM, false, 1))); }, "m:errB, D:SABME p=1", '5'},
    {"8 T200 repeats the enquiry", SETUP { ST(to_state7()); ST(wait_ms(10000)); },
     EVENT { ST(wait_ms(1000)); }, "D:RR cmd nr=0 p=1", '8'},
};

INSTANTIATE_TEST_SUITE_P(Table, LapdState, ::testing::ValuesIn(state_rows));

// ---------------------------------------------------------------------------
// Establishment, release and timers

TEST_F(Lapd, EstablishThroughTeiAssignment)
{
    upper(DL_EST_RQ);
    EXPECT_EQ(out(), "m:h");
    EXPECT_EQ(state(), '3');
    assign();
    EXPECT_EQ(out(), "D:SABME p=1");
    EXPECT_EQ(state(), '5');
    EXPECT_EQ(link(0, 0, 1)->upper_initiated, 1);
    frame(net_u(0, TEI, lapd::U_UA, false, 1));
    EXPECT_EQ(out(), "S:b");
    EXPECT_EQ(state(), '7');
    // DL_EST_CO carries the TEI.
    upper(DL_REL_RQ);
    frame(net_u(0, TEI, lapd::U_UA, false, 1));
    EXPECT_EQ(out(), "D:DISC p=1, S:d");
}

TEST_F(Lapd, EstablishmentGivesUpAfterN200)
{
    // N200 from the record's retry count; 0 there means 3.
    struct c { uint8_t rc; int retries; };
    for (const c& k : {c{3, 3}, c{0, 3}, c{1, 1}, c{5, 5}}) {
        dl_record r;
        r.rows[0].rc = k.rc;
        restart_with(r);
        assign();
        upper(DL_EST_RQ);
        EXPECT_EQ(out(), "D:SABME p=1");
        expect_each_expiry(k.retries, "D:SABME p=1");
        wait_ms(1000);
        EXPECT_EQ(out(), "m:errG, S:c") << int(k.rc);
        EXPECT_EQ(state(), '4');
    }
}

TEST_F(Lapd, ReleaseGivesUpAfterN200)
{
    establish();
    upper(DL_REL_RQ);
    out();
    expect_each_expiry(3, "D:DISC p=1");
    wait_ms(1000);
    EXPECT_EQ(out(), "m:errH, S:d");
    EXPECT_EQ(state(), '4');
}

TEST_F(Lapd, DmWhileCongestedChangesNothing)
{
    assign();
    // Own receiver busy makes the link unable to establish, as congestion does.
    upper(DL_BUSY_RQ);
    out();
    frame(net_u(0, TEI, lapd::U_DM, false, 0));
    EXPECT_EQ(out(), "");
    EXPECT_EQ(state(), '4');
    frame(net_u(0, TEI, lapd::U_SABME, true, 1));
    EXPECT_EQ(out(), "D:DM f=1");
}

TEST_F(Lapd, EstRqDuringOwnReestablishmentConfirms)
{
    assign();
    frame(net_u(0, TEI, lapd::U_DM, false, 0));   // the link re-establishes on its own
    EXPECT_EQ(link(0, 0, 1)->upper_initiated, 0);
    upper(DL_EST_RQ);
    frame(net_u(0, TEI, lapd::U_UA, false, 1));
    EXPECT_EQ(out(), "D:SABME p=1, S:b");
}

TEST_F(Lapd, StaleT200ExpiryDoesNothing)
{
    assign();
    upper(DL_EST_RQ);
    dlcep_t* l = link(0, 0, 1);
    ASSERT_TRUE(l->t200_running);
    // An expiry carrying an old sequence value, as one queued before a restart.
    bytes d(10, 0);
    wr16(d.data(), uint16_t(l->t200_seq - 1));
    send('T', 'd', DL_TI_T200, d, 0, 0, 1);
    rt->turn();
    out();
    EXPECT_EQ(state(), '5');
    EXPECT_EQ(link(0, 0, 1)->rc, 0);
    EXPECT_TRUE(link(0, 0, 1)->t200_running);
    // A message from 'T' for a CES without a link is dropped.
    send('T', 'd', DL_TI_T200, d, 0, 0, 7);
    rt->turn();
    EXPECT_EQ(out(), "");
}

TEST_F(Lapd, UiBeforeTeiIsNotBroadcast)
{
    upper(DL_EST_RQ);                          // state 3
    upper(DL_U_DA_RQ, 0, 1, {8, 1, 0x45});     // waits
    EXPECT_TRUE(frames_to_ph(*rt).empty());
    assign(0, 1, 70);
    auto f = frames_to_ph(*rt);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(describe(f[0]), "SABME p=1");
    EXPECT_EQ(f[1], (bytes{0x00, 0x8D, 0x03, 8, 1, 0x45}));   // TEI 70, not 127
}

TEST_F(Lapd, UiOnBroadcastLink)
{
    upper(DL_U_DA_RQ, 0, 0, {8, 1, 2});
    EXPECT_EQ(frames_to_ph(*rt).at(0), (bytes{0x00, 0xFF, 0x03, 8, 1, 2}));
    out();
    frame({0x02, 0xFF, 0x03, 8, 1, 5});   // broadcast SETUP from the network
    auto s = rt->delivered('S');
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].code, DL_U_DA_IN);
    EXPECT_EQ(s[0].conn_id, 0);
    EXPECT_EQ(s[0].data, (bytes{8, 1, 5}));
    out();
    // SAPI 63 UI goes to management.
    frame({0xFE, 0xFF, 0x03, 0x0F, 1, 2, 2, 0x81});
    EXPECT_EQ(out(), "m:n");
}

// ---------------------------------------------------------------------------
// Frame checks reported to management

TEST_F(Lapd, ReceiveChecksReport)
{
    struct c { bytes f; const char* expect; };
    const c cases[] = {
        {{}, "m:errT"},
        {{0x02}, "m:errT"},
        {{0x02, 0x80, 0x01, 0x00}, "m:errT"},   // EA of octet 2 clear
        {{0x03, 0x81, 0x01, 0x00}, ""},         // EA of octet 1 set
        {{0x02, 0x81}, ""},                     // TEI 64: no link yet
        {{0x02, 0xFF}, "m:errW"},               // broadcast link, 2 octets
        {{0x02, 0xC1, 0x01, 0x00}, ""},         // another terminal's TEI
    };
    for (const c& k : cases) {
        frame(k.f);
        EXPECT_EQ(out(), k.expect);
    }
    assign();
    frame({0x02, 0x81, 0x00});   // I frame of 3 octets
    EXPECT_EQ(out(), "m:errT");
}

TEST_F(Lapd, ReportBlockOfAFrame)
{
    assign();
    frame(net_u(0, TEI, lapd::U_UA, false, 1));
    auto m = rt->delivered('m');
    ASSERT_EQ(m.size(), 1u);
    const bytes& d = m[0].data;
    ASSERT_EQ(d.size(), 32u);
    EXPECT_EQ(d[0], 'l');
    EXPECT_EQ(d[1], 'r');
    EXPECT_EQ(d[2], 'D');
    EXPECT_EQ(d[3], 'c');
    EXPECT_EQ(d[4], 'C');
    EXPECT_EQ(d[5], 0);
    EXPECT_EQ(rd16(&d[6]), TEI);
    EXPECT_EQ(d[11], 'U');
    EXPECT_EQ(d[12], lapd::U_UA);
    EXPECT_EQ(d[13], 1);
    EXPECT_EQ(d[19], 3);
    EXPECT_EQ(rd16(&d[20]), 3);
    EXPECT_EQ(d[22], '4');
    EXPECT_EQ(bytes(d.begin() + 23, d.begin() + 26), (bytes{0x00, 0x81, 0x73}));
    EXPECT_EQ(m[0].sapi, 0);
    EXPECT_EQ(m[0].conn_id, 1);
}

TEST_F(Lapd, ForeignSenderOfADataRequestStopsTheDaemon)
{
    assign();
    // An internal consistency failure: abort, not an orderly exit.
    EXPECT_EXIT(
        {
            send('z', 'd', DL_DA_RQ, {8}, 0, 0, 1);
            rt->turn();
        },
        ::testing::KilledBySignal(SIGABRT), "");
}

// ---------------------------------------------------------------------------
// Multiple-frame operation

TEST_F(Lapd, WindowOfOne)
{
    establish();
    upper(DL_DA_RQ, 0, 1, {8, 1});
    upper(DL_DA_RQ, 0, 1, {8, 2});
    EXPECT_EQ(out(), "D:I ns=0 nr=0 p=0");
    EXPECT_TRUE(link(0, 0, 1)->t200_running);
    EXPECT_FALSE(link(0, 0, 1)->t203_running);
    frame(net_s(0, TEI, lapd::S_RR, false, 1, 0));
    EXPECT_EQ(out(), "D:I ns=1 nr=0 p=0");
    frame(net_s(0, TEI, lapd::S_RR, false, 2, 0));
    EXPECT_EQ(out(), "");
    EXPECT_FALSE(link(0, 0, 1)->t200_running);
    EXPECT_TRUE(link(0, 0, 1)->t203_running);
    EXPECT_EQ(link(0, 0, 1)->v_a, 2);
}

TEST_F(Lapd, InSequenceIFrameIsAcknowledgedOnce)
{
    establish();
    frame(net_i(0, TEI, 0, 0, 0, {8, 1, 0x7B}));
    EXPECT_EQ(out(), "S:e, D:RR rsp nr=1 f=0");
    auto s = rt->trace();
    // The information field goes up without its header.
    frame(net_i(0, TEI, 1, 0, 1, {8, 1, 0x7D}));
    auto up = rt->delivered('S');
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].data, (bytes{8, 1, 0x7D}));
    EXPECT_EQ(out(), "S:e, D:RR rsp nr=2 f=1");
}

TEST_F(Lapd, IndicationCarriesTheFramesOwnBuffer)
{
    establish();
    message* f = send('D', 'd', 'c', net_i(0, TEI, 0, 0, 0, {8, 1, 0x7B}), 0, 0, 0, true);
    buffer* b = msg_buffer(f);
    uint16_t offset = b->data_offset;
    rt->turn();
    EXPECT_EQ(up_buffer, b);
    EXPECT_EQ(up_offset, offset + 4);
}

TEST_F(Lapd, IFrameSentMeanwhileCarriesTheAcknowledgement)
{
    establish();
    upper(DL_DA_RQ, 0, 1, {8, 1});
    upper(DL_DA_RQ, 0, 1, {8, 2});   // waits for the window
    out();
    // The peer's I frame acknowledges ours: the window opens, our next I
    // frame carries N(R) 1 and no RR follows.
    frame(net_i(0, TEI, 0, 1, 0, {8, 3}));
    EXPECT_EQ(out(), "S:e, D:I ns=1 nr=1 p=0");
}

TEST_F(Lapd, OutOfSequenceGivesOneReject)
{
    establish();
    frame(net_i(0, TEI, 1, 0, 0, {1}));
    frame(net_i(0, TEI, 2, 0, 0, {2}));
    EXPECT_EQ(out(), "D:REJ rsp nr=0 f=0");
    EXPECT_EQ(link(0, 0, 1)->reject_exception, 1);
    frame(net_i(0, TEI, 0, 0, 0, {0}));
    EXPECT_EQ(out(), "S:e, D:RR rsp nr=1 f=0");
    EXPECT_EQ(link(0, 0, 1)->reject_exception, 0);
}

TEST_F(Lapd, OwnBusyDiscardsAndRejectsAfterwards)
{
    establish();
    upper(DL_BUSY_RQ);
    EXPECT_EQ(out(), "D:RNR rsp nr=0 f=0");
    frame(net_i(0, TEI, 0, 0, 1, {1}));
    EXPECT_EQ(out(), "D:RNR rsp nr=0 f=1");
    upper(DL_CLEAR_BUSY_RQ);
    EXPECT_EQ(out(), "D:REJ rsp nr=0 f=0");
}

TEST_F(Lapd, CongestionHoldsBusyUntilCleared)
{
    establish();
    upper(DL_BUSY_RQ);
    send('m', 'l', DL_CONGESTION_RQ, {0, 0}, 0, 63, 255);
    rt->turn();
    upper(DL_CLEAR_BUSY_RQ);
    EXPECT_EQ(out(), "D:RNR rsp nr=0 f=0");
    EXPECT_EQ(link(0, 0, 1)->own_busy, 'B');
    send('m', 'l', DL_CLEAR_CONGESTION_RQ, {0, 0}, 0, 63, 255);
    rt->turn();
    EXPECT_EQ(out(), "D:RR rsp nr=0 f=0");
    EXPECT_EQ(link(0, 0, 1)->own_busy, 'F');
}

TEST_F(Lapd, T200WithNothingOutstandingRestartsT203)
{
    establish();
    dlcep_t* l = link(0, 0, 1);
    // T200 running with every frame acknowledged.
    p_dlcep = l;
    p_dlsap = l->sap;
    dl_start_timer();
    dl_stop_timer_t203();
    wait_ms(1000);
    EXPECT_EQ(out(), "");
    EXPECT_EQ(state(), '7');
    EXPECT_TRUE(link(0, 0, 1)->t203_running);
}

TEST_F(Lapd, TimerRecoveryGivesUpAfterN200)
{
    establish();
    wait_ms(10000);   // T203: enquiry, state 8
    EXPECT_EQ(out(), "D:RR cmd nr=0 p=1");
    expect_each_expiry(2, "D:RR cmd nr=0 p=1");
    EXPECT_EQ(link(0, 0, 1)->rc, 2);
    wait_ms(1000);
    EXPECT_EQ(out(), "D:RR cmd nr=0 p=1");
    EXPECT_EQ(link(0, 0, 1)->rc, 3);
    wait_ms(1000);
    EXPECT_EQ(out(), "m:errI, D:SABME p=1");
    EXPECT_EQ(state(), '5');
}

// A second recovery, and a release or re-establishment that follows one,
// get N200 attempts of their own.
TEST_F(Lapd, SecondRecoveryCountsAfresh)
{
    establish();
    upper(DL_DA_RQ, 0, 1, {8, 1});
    out();
    expect_each_expiry(2, "D:I ns=0 nr=0 p=1");
    // The peer answers without acknowledging: back to 7, the frame resent.
    frame(net_s(0, TEI, lapd::S_RR, false, 0, 1));
    EXPECT_EQ(out(), "D:I ns=0 nr=0 p=0");
    EXPECT_EQ(state(), '7');
    expect_each_expiry(3, "D:I ns=0 nr=0 p=1");
    wait_ms(1000);
    EXPECT_EQ(out(), "m:errI, D:SABME p=1");
    // The re-establishment, too, has N200 attempts.
    expect_each_expiry(3, "D:SABME p=1");
    wait_ms(1000);
    EXPECT_EQ(out(), "m:errG, S:c");
    EXPECT_EQ(state(), '4');
}

TEST_F(Lapd, SecondEnquiryAfterT203CountsAfresh)
{
    establish();
    wait_ms(10000);
    EXPECT_EQ(out(), "D:RR cmd nr=0 p=1");
    expect_each_expiry(2, "D:RR cmd nr=0 p=1");
    frame(net_s(0, TEI, lapd::S_RR, false, 0, 1));
    EXPECT_EQ(state(), '7');
    out();
    wait_ms(10000);
    EXPECT_EQ(out(), "D:RR cmd nr=0 p=1");
    expect_each_expiry(3, "D:RR cmd nr=0 p=1");
    wait_ms(1000);
    EXPECT_EQ(out(), "m:errI, D:SABME p=1");
}

TEST_F(Lapd, ReleaseDuringRecoveryCountsAfresh)
{
    establish();
    upper(DL_DA_RQ, 0, 1, {8, 1});
    wait_ms(1000);
    wait_ms(1000);
    EXPECT_EQ(state(), '8');
    out();
    upper(DL_REL_RQ);
    EXPECT_EQ(out(), "D:DISC p=1");
    expect_each_expiry(3, "D:DISC p=1");
    wait_ms(1000);
    EXPECT_EQ(out(), "m:errH, S:d");
    EXPECT_EQ(state(), '4');
}

// Q.921 5.6: an RR or REJ ends the peer's busy condition in state 7; in
// timer recovery the final RR does, and T200 meanwhile sends enquiries.
TEST_F(Lapd, PeerBusyEndsWithRrOrRej)
{
    for (uint8_t type : {lapd::S_RR, lapd::S_REJ}) {
        establish(7);
        frame(net_s(0, TEI, lapd::S_RNR, false, 0, 0));
        upper(DL_DA_RQ, 0, 1, {8, 1});
        EXPECT_EQ(out(), "");
        frame(net_s(0, TEI, type, false, 0, 0));
        EXPECT_EQ(out(), "D:I ns=0 nr=0 p=0") << int(type);
        restart_with(rec);
    }
}

TEST_F(Lapd, PeerBusyInRecoveryEndsWithTheFinalRr)
{
    establish(7);
    upper(DL_DA_RQ, 0, 1, {8, 1});
    frame(net_s(0, TEI, lapd::S_RNR, false, 0, 0));
    out();
    wait_ms(1000);
    EXPECT_EQ(out(), "D:RR cmd nr=0 p=1");   // an enquiry, not the frame again
    EXPECT_EQ(state(), '8');
    wait_ms(1000);
    EXPECT_EQ(out(), "D:RR cmd nr=0 p=1");
    frame(net_s(0, TEI, lapd::S_RR, false, 0, 1));
    EXPECT_EQ(state(), '7');
    EXPECT_EQ(out(), "D:I ns=0 nr=0 p=0");
}

// A partial acknowledgement restarts T200: the frame left waits a whole
// T200 from then.
TEST_F(Lapd, PartialAcknowledgementRestartsT200)
{
    establish(7);
    upper(DL_DA_RQ, 0, 1, {8, 1});
    upper(DL_DA_RQ, 0, 1, {8, 2});
    rt->turns(12);   // 600 ms
    frame(net_s(0, TEI, lapd::S_RR, false, 1, 0));
    out();
    unsigned from = rt->turn_nb();
    wait_ms(1000);
    unsigned elapsed = rt->turn_nb() - from;
    EXPECT_EQ(out(), "D:I ns=1 nr=0 p=1");
    EXPECT_GE(elapsed, 19u);
    EXPECT_LE(elapsed, 21u);
}

TEST_F(Lapd, T200RetransmitsTheLastWrittenFrame)
{
    establish();
    upper(DL_DA_RQ, 0, 1, {8, 1, 0x45});
    auto first = frames_to_ph(*rt).at(0);
    out();
    wait_ms(1000);
    auto again = frames_to_ph(*rt);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(describe(again[0]), "I ns=0 nr=0 p=1");
    EXPECT_EQ(bytes(again[0].begin() + 4, again[0].end()), bytes(first.begin() + 4, first.end()));
    EXPECT_EQ(state(), '8');
    out();
    frame(net_s(0, TEI, lapd::S_RR, false, 1, 1));
    EXPECT_EQ(state(), '7');
    EXPECT_EQ(link(0, 0, 1)->v_a, 1);
    EXPECT_TRUE(q_empty(link(0, 0, 1)->q[1]));
}

TEST_F(Lapd, RejectRetransmitsInOrder)
{
    establish(7);
    for (uint8_t i = 0; i < 5; ++i)
        upper(DL_DA_RQ, 0, 1, {8, i});
    out();
    frame(net_s(0, TEI, lapd::S_REJ, false, 2, 0));
    EXPECT_EQ(out(), "D:I ns=2 nr=0 p=0, D:I ns=3 nr=0 p=0, D:I ns=4 nr=0 p=0");
    auto f = frames_to_ph(*rt);
    frame(net_s(0, TEI, lapd::S_RR, false, 5, 0));
    EXPECT_TRUE(q_empty(link(0, 0, 1)->q[1]));
}

TEST_F(Lapd, RejectBeforeTheFrameIsWrittenKeepsItsHeader)
{
    establish(7);
    // The data request and the peer's REJ in one turn: the frame is given
    // up before the physical layer has written it.
    send('S', 'd', DL_DA_RQ, {8, 0x11}, 0, 0, 1);
    send('D', 'd', 'c', net_s(0, TEI, lapd::S_REJ, false, 0, 0), 0, 0, 0, true);
    rt->turn();
    auto f = frames_to_ph(*rt);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0], (bytes{0x00, 0x81, 0x00, 0x00, 8, 0x11}));
    EXPECT_EQ(f[1], (bytes{0x00, 0x81, 0x00, 0x00, 8, 0x11}));
    frame(net_s(0, TEI, lapd::S_RR, false, 1, 0));
    EXPECT_TRUE(q_empty(link(0, 0, 1)->q[1]));
}

TEST_F(Lapd, AcknowledgedBeforeWrittenIsReleased)
{
    establish();
    send('S', 'd', DL_DA_RQ, {8, 0x22}, 0, 0, 1);
    send('D', 'd', 'c', net_s(0, TEI, lapd::S_RR, false, 1, 0), 0, 0, 0, true);
    rt->turn();
    // Without the delay the RR would be an N(R) error; it comes after the
    // request in the same turn, so the frame is sent and then given up.
    EXPECT_EQ(outputs(*rt, "D"), "D:I ns=0 nr=0 p=0, D:E");
    EXPECT_TRUE(q_empty(link(0, 0, 1)->q[1]));
}

struct nr_case { uint8_t nr; bool valid; };
class LapdNr : public Lapd, public ::testing::WithParamInterface<nr_case> {};

TEST_P(LapdNr, WrappedWindow)
{
    establish(3);
    // V(A) 126, V(S) 1: 126 frames sent and acknowledged, three more sent.
    for (unsigned i = 0; i < 126; ++i) {
        upper(DL_DA_RQ, 0, 1, {8});
        frame(net_s(0, TEI, lapd::S_RR, false, uint8_t(i + 1), 0));
    }
    for (int i = 0; i < 3; ++i)
        upper(DL_DA_RQ, 0, 1, {8});
    dlcep_t* l = link(0, 0, 1);
    ASSERT_EQ(l->v_a, 126);
    ASSERT_EQ(l->v_s, 1);
    out();
    frame(net_s(0, TEI, lapd::S_RR, false, GetParam().nr, 0));
    if (GetParam().valid) {
        EXPECT_EQ(state(), '7');
        EXPECT_EQ(link(0, 0, 1)->v_a, GetParam().nr);
    } else {
        EXPECT_EQ(out(), "m:errJ, D:SABME p=1");
        EXPECT_EQ(state(), '5');
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LapdNr,
                         ::testing::Values(nr_case{127, true}, nr_case{0, true}, nr_case{1, true},
                                           nr_case{126, true}, nr_case{2, false}, nr_case{125, false}));

// Frames sent across the wrap of modulo 128 (SAPI 0) and modulo 8 (SAPI 16),
// window k = 3: numbered on from modulo - 2 through 0, resent after a REJ
// of modulo - 1, the last one again at T200.
struct wrap_case { uint8_t sapi, modulo; };
class LapdWrap : public Lapd, public ::testing::WithParamInterface<wrap_case> {};

TEST_P(LapdWrap, SentFramesAcrossTheWrap)
{
    const uint8_t sapi = GetParam().sapi, mod = GetParam().modulo;
    const std::string tail = sapi ? " sapi=16" : "";
    auto i_frame = [&](int ns, int p) {
        return "D:I ns=" + std::to_string(ns) + " nr=0 p=" + std::to_string(p) + tail;
    };
    assign(sapi, 1, TEI, 260, 3);
    upper(DL_EST_RQ, sapi);
    frame(net_u(sapi, TEI, lapd::U_UA, false, 1));
    ASSERT_EQ(state(sapi), '7');
    for (unsigned i = 0; i + 2 < mod; ++i) {
        upper(DL_DA_RQ, sapi, 1, {8});
        frame(net_s(sapi, TEI, lapd::S_RR, false, uint8_t(i + 1), 0, mod));
    }
    ASSERT_EQ(link(0, sapi, 1)->v_a, mod - 2);
    out();
    for (uint8_t i = 0; i < 4; ++i)
        upper(DL_DA_RQ, sapi, 1, {8, i});
    EXPECT_EQ(out(), i_frame(mod - 2, 0) + ", " + i_frame(mod - 1, 0) + ", " + i_frame(0, 0));
    frame(net_s(sapi, TEI, lapd::S_REJ, false, uint8_t(mod - 1), 0, mod));
    EXPECT_EQ(out(), i_frame(mod - 1, 0) + ", " + i_frame(0, 0) + ", " + i_frame(1, 0));
    wait_ms(1000);
    EXPECT_EQ(out(), i_frame(1, 1));
    frame(net_s(sapi, TEI, lapd::S_RR, false, 2, 1, mod));
    EXPECT_EQ(state(sapi), '7');
    EXPECT_TRUE(q_empty(link(0, sapi, 1)->q[1]));
}

INSTANTIATE_TEST_SUITE_P(Cases, LapdWrap,
                         ::testing::Values(wrap_case{0, 128}, wrap_case{16, 8}));

TEST_F(Lapd, SabmeWithQueuedUnsentFramesResendsFromZero)
{
    establish(7);
    frame(net_s(0, TEI, lapd::S_RNR, false, 0, 0));   // peer busy: nothing goes out
    upper(DL_DA_RQ, 0, 1, {8, 1});
    upper(DL_DA_RQ, 0, 1, {8, 2});
    EXPECT_EQ(outputs(*rt, "D"), "");
    out();
    frame(net_u(0, TEI, lapd::U_SABME, true, 1));
    EXPECT_EQ(out(), "D:UA f=1, m:errF, D:I ns=0 nr=0 p=0, D:I ns=1 nr=0 p=0");
}

TEST_F(Lapd, SabmeWithOutstandingFramesDropsThem)
{
    establish(7);
    upper(DL_DA_RQ, 0, 1, {8, 1});
    out();
    frame(net_u(0, TEI, lapd::U_SABME, true, 1));
    EXPECT_EQ(out(), "D:UA f=1, m:errF, S:a");
    EXPECT_TRUE(q_empty(link(0, 0, 1)->q[1]));
}

TEST_F(Lapd, IdleConfirmationFollowsTheLastAcknowledgement)
{
    upper(DL_IDLE_RQ, 0, 0);
    EXPECT_EQ(out(), "S:g");
    establish(7);
    upper(DL_DA_RQ, 0, 1, {8, 1});
    upper(DL_DA_RQ, 0, 1, {8, 2});
    upper(DL_IDLE_RQ);
    out();
    frame(net_s(0, TEI, lapd::S_RR, false, 1, 0));
    EXPECT_EQ(out(), "");
    frame(net_s(0, TEI, lapd::S_RR, false, 2, 0));
    EXPECT_EQ(out(), "S:g");
}

TEST_F(Lapd, FlowControlMarksOnModulo8)
{
    assign(16, 1, TEI, 260, 1);
    upper(DL_EST_RQ, 16, 1);
    frame({0x40, 0x81, 0x73});   // UA F=1 on SAPI 16
    ASSERT_EQ(state(16, 1), '7');
    out();
    for (uint8_t i = 0; i < 7; ++i)
        upper(DL_DA_RQ, 16, 1, {i});
    EXPECT_EQ(outputs(*rt, "S"), "S:)");
    out();
    // Window of one: each RR acknowledges one frame and sends the next.
    for (uint8_t nr = 1; nr <= 4; ++nr)
        frame(net_s(16, TEI, lapd::S_RR, false, nr, 0, 8));
    EXPECT_EQ(outputs(*rt, "S"), "S:]");
    EXPECT_EQ(link(0, 16, 1)->i_count, 3);
    auto f = frames_to_ph(*rt);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0], (bytes{0x40, 0x81, 0x02, 1}));   // N(R) 0, N(S) 1
}

// ---------------------------------------------------------------------------
// Channel activation

TEST_F(Lapd, RequestsWaitForActivation)
{
    assign();
    ph('b');
    out();
    upper(DL_EST_RQ);
    upper(DL_U_DA_RQ, 0, 1, {8, 1});
    EXPECT_EQ(outputs(*rt, "DSmP"), "D:A");
    ph('a');
    // The UI frame goes out in state 5, with the TEI.
    EXPECT_EQ(outputs(*rt, "D"), "D:A, D:SABME p=1, D:UI");
}

TEST_F(Lapd, DeactivationAnswersHeldEstablishment)
{
    assign();
    ph('b');
    upper(DL_EST_RQ);
    upper(DL_DA_RQ, 0, 1, {8, 1});
    out();
    ph('b');
    auto s = rt->delivered('S');
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].code, DL_REL_IN);
    EXPECT_EQ(s[0].from, 'd');
}

TEST_F(Lapd, DeactivationInMultipleFrameDropsQueues)
{
    establish(7);
    upper(DL_DA_RQ, 0, 1, {8, 1});
    upper(DL_DA_RQ, 0, 1, {8, 2});
    out();
    ph('b');
    EXPECT_EQ(out(), "S:c" UNASSIGNED_X);
    EXPECT_EQ(state(), '4');
    EXPECT_FALSE(link(0, 0, 1)->t200_running);
    EXPECT_FALSE(link(0, 0, 1)->t203_running);
}

TEST_F(Lapd, DataRequestLongerThanN201IsRefused)
{
    establish();
    upper(DL_DA_RQ, 0, 1, bytes(261, 7));
    EXPECT_EQ(out(), "");
    EXPECT_TRUE(q_empty(link(0, 0, 1)->q[1]));
    // Exactly N201 goes, in a buffer without headroom of its own.
    send('S', 'd', DL_DA_RQ, bytes(260, 7), 0, 0, 1, true);
    rt->turn();
    auto f = frames_to_ph(*rt);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].size(), 264u);
}

} // namespace

namespace {

// Arbitrary frames for the link of TEI 64 (and a few for others), in every
// state the link passes through: nothing stops the daemon and, once layer 1
// goes down, every message is back in its pool.
TEST_F(Lapd, ArbitraryFramesAreSurvived)
{
    establish(7);
    upper(DL_DA_RQ, 0, 1, {8, 1});
    upper(DL_DA_RQ, 0, 1, {8, 2});
    uint32_t x = 0x2545F491;
    auto next = [&]() { x = x * 1103515245u + 12345u; return uint8_t(x >> 16); };
    for (int i = 0; i < 3000; ++i) {
        bytes f(1 + next() % 12);
        for (auto& o : f)
            o = next();
        if (f.size() >= 2 && (next() & 3) != 0) {
            f[0] = uint8_t((next() & 3) == 0 ? 0xFE | (next() & 2) : 0x00 | (next() & 2));
            f[1] = (next() & 7) == 0 ? 0xFF : 0x81;
        }
        frame(f);
        if (i % 50 == 0)
            upper(DL_DA_RQ, 0, 1, {8, uint8_t(i)});
        if (i % 97 == 0)
            wait_ms(1000);
        if (i % 211 == 0)
            upper(state() == '4' || state() == '6' ? DL_EST_RQ : DL_REL_RQ);
        rt->clear_trace();
    }
}

} // namespace
