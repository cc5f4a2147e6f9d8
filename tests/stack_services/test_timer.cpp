// Timer cells on the wheel, on a controllable clock: one tick per turn.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "stack/l4intf/l4i_log.h"
#include "stack/services/entity.h"
#include "stack/services/timer.h"
#include "stack_test_support.h"

using namespace stack_test;

namespace {

// Turn numbers (1 = first turn after the start) at which 'C' got expiries.
std::vector<unsigned> expiry_turns(const runtime& rt)
{
    std::vector<unsigned> out;
    for (const event& e : rt.delivered(ENT_CC))
        if (e.from == ENT_TI)
            out.push_back(e.turn);
    return out;
}

struct delay_case { uint32_t ms; unsigned turn; };

TEST(Timer, DelaysFireOnTheirTurn)
{
    // With turns of exactly one tick a timer of n ticks fires on turn n,
    // but never before the second turn; 149 ms is 2 ticks.
    const delay_case cases[] = {
        {0, 2},    {49, 2},   {50, 2},    {100, 2},    {149, 2},    {150, 3},
        {250, 5},  {300, 6},  {1000, 20}, {9950, 199}, {10000, 200}, {10550, 211},
        {15000, 300}, {30000, 600},
    };
    for (const delay_case& c : cases) {
        runtime rt({{ENT_CC}});
        timer_cell* t = timer_alloc(ENT_CC, 0, 0, 0);
        timer_start(t, c.ms, 1, 'e');
        rt.turns(c.turn + 250);
        EXPECT_EQ(expiry_turns(rt), std::vector<unsigned>{c.turn}) << c.ms << " ms";
        EXPECT_EQ(timer_running(t), 0);
        timer_free(t);
        EXPECT_TRUE(no_pool_leak(true)) << c.ms << " ms";
    }
}

TEST(Timer, StartedDuringATurnCountsFromThatTurn)
{
    timer_cell* t = nullptr;
    runtime rt({{ENT_CC, [&t](message* m) {
                     if (m->from != ENT_TI)
                         timer_start(t, 1000, 0, 'e');
                     free_msg(m);
                 }}});
    t = timer_alloc(ENT_CC, 0, 0, 0);
    rt.turns(5);
    send(ENT_CC, ENT_CC, 'g');   // handled in turn 6
    rt.turns(40);
    EXPECT_EQ(expiry_turns(rt), std::vector<unsigned>{26});
    timer_free(t);
}

TEST(Timer, ExpiryMessage)
{
    runtime rt({{ENT_DL_D}});
    timer_cell* t = timer_alloc(ENT_DL_D, 1, 0, 3);
    timer_start(t, 100, 7, '0');
    rt.turns(3);
    auto got = rt.delivered(ENT_DL_D);
    ASSERT_EQ(got.size(), 1u);
    const event& e = got[0];
    EXPECT_EQ(e.from, ENT_TI);
    EXPECT_EQ(e.to, ENT_DL_D);
    EXPECT_EQ(e.code, '0');
    EXPECT_EQ(e.nai, 1);
    EXPECT_EQ(e.sapi, 0);
    EXPECT_EQ(e.conn_id, 3);
    ASSERT_EQ(e.data.size(), 10u);
    uint16_t w0;
    memcpy(&w0, e.data.data(), 2);
    EXPECT_EQ(w0, 7);
    timer_free(t);
    EXPECT_TRUE(no_pool_leak(true));
}

TEST(Timer, RestartFiresOnlyForTheNewStart)
{
    runtime rt({{ENT_CC}});
    timer_cell* t = timer_alloc(ENT_CC, 0, 0, 0);
    timer_start(t, 1000, 1, 'e');
    rt.turns(10);
    timer_start(t, 1000, 2, 'e');
    rt.turns(40);
    auto got = rt.delivered(ENT_CC);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].turn, 30u);
    EXPECT_EQ(got[0].data[0], 2);
    timer_stop(t);
    timer_stop(t);   // idle: nothing
    timer_free(t);
    EXPECT_TRUE(no_pool_leak(true));
}

// Other cells started and stopped around a start, in the same turn, share
// its wheel slot or sit beside it in the list; none of it moves the expiry.
TEST(Timer, NeighboursStoppedInTheSameTurnLeaveTheExpiryExact)
{
    enum op { START_OTHERS, STOP_OTHERS, START_OWN };
    struct order_case {
        const char* name;
        std::vector<op> ops;
        unsigned others;
    };
    const order_case cases[] = {
        {"alone", {START_OWN}, 0},
        {"other started and stopped first", {START_OTHERS, STOP_OTHERS, START_OWN}, 1},
        {"other started before, stopped after", {START_OTHERS, START_OWN, STOP_OTHERS}, 1},
        {"other started and stopped after", {START_OWN, START_OTHERS, STOP_OTHERS}, 1},
        {"three others around it", {START_OTHERS, START_OWN, STOP_OTHERS}, 3},
        {"three others first", {START_OTHERS, STOP_OTHERS, START_OWN}, 3},
    };
    for (const order_case& c : cases) {
        runtime rt({{ENT_CC}});
        rt.turns(7);   // the hand away from slot 0
        timer_cell* own = timer_alloc(ENT_CC, 0, 0, 0);
        std::vector<timer_cell*> others;
        for (unsigned i = 0; i < c.others; ++i)
            others.push_back(timer_alloc(ENT_CC, 0, 0, uint8_t(i + 1)));
        const uint32_t t0 = system_time();
        for (op o : c.ops) {
            if (o == START_OWN) timer_start(own, 4000, 1, '8');
            for (timer_cell* x : others) {
                if (o == START_OTHERS) timer_start(x, 4000, 2, '*');
                if (o == STOP_OTHERS) timer_stop(x);
            }
        }
        std::vector<uint32_t> fired;
        for (unsigned turn = 0; turn < 300; ++turn) {
            rt.turn();
            for (const event& e : rt.delivered(ENT_CC))
                if (e.from == ENT_TI && e.turn == rt.turn_nb())
                    fired.push_back(system_time() - t0);
        }
        EXPECT_EQ(fired, std::vector<uint32_t>{80}) << c.name;   // 4000 ms, 80 ticks
        timer_free(own);
        for (timer_cell* x : others)
            timer_free(x);
        EXPECT_TRUE(no_pool_leak(true)) << c.name;
    }
}

TEST(Timer, StoppedBeforeDueNeverFires)
{
    runtime rt({{ENT_CC}});
    timer_cell* t = timer_alloc(ENT_CC, 0, 0, 0);
    timer_start(t, 1000, 1, 'e');
    rt.turns(19);
    timer_stop(t);
    rt.turns(250);
    EXPECT_TRUE(rt.delivered(ENT_CC).empty());
    timer_free(t);
}

// An expiry already queued when its cell is stopped or restarted is still
// delivered; the owner recognises it as stale.
TEST(Timer, StaleExpiriesAreRecognised)
{
    struct owner_state {
        timer_cell* t = nullptr;
        bool stop_on_next = false, restart_on_next = false;
        std::vector<int> verdicts;   // 1 current, 0 stale, per expiry
    } st;
    runtime rt({{ENT_CC, [&st](message* m) {
                     if (m->from == ENT_TI)
                         st.verdicts.push_back(timer_expiry_is_current(st.t, m));
                     else if (m->code == 's')
                         timer_stop(st.t);
                     else if (m->code == 'r')
                         timer_start(st.t, 500, 9, 'e');
                     free_msg(m);
                 }}});
    st.t = timer_alloc(ENT_CC, 0, 0, 0);

    // Plain expiry: current.
    timer_start(st.t, 100, 1, 'e');
    rt.turns(2);
    // Stop queued ahead of the expiry of the same turn: stale.
    timer_start(st.t, 100, 2, 'e');
    rt.turn();
    send(ENT_CC, ENT_CC, 's');
    rt.turn();
    // Restart queued ahead of the expiry: stale, then the new one fires.
    timer_start(st.t, 100, 3, 'e');
    rt.turn();
    send(ENT_CC, ENT_CC, 'r');
    rt.turns(20);
    EXPECT_EQ(st.verdicts, (std::vector<int>{1, 0, 0, 1}));
    auto got = rt.delivered(ENT_CC);
    std::vector<uint16_t> infs;
    for (const event& e : got)
        if (e.from == ENT_TI)
            infs.push_back(e.data[0]);
    EXPECT_EQ(infs, (std::vector<uint16_t>{1, 2, 3, 9}));
    timer_free(st.t);
    EXPECT_TRUE(no_pool_leak(true));
}

TEST(Timer, AnExpiryOfAnotherCellIsNotCurrent)
{
    runtime rt({{ENT_CC}});
    timer_cell* a = timer_alloc(ENT_CC, 0, 0, 0);
    timer_cell* b = timer_alloc(ENT_CC, 0, 0, 0);
    timer_start(a, 0, 1, 'e');
    rt.turn();
    message* m = nullptr;
    // Take the expiry off the queue by hand to look at it.
    timer_process();
    m = receive_message(qid_korvel);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(timer_expiry_is_current(a, m), 1);
    EXPECT_EQ(timer_expiry_is_current(b, m), 0);
    EXPECT_EQ(timer_expiry_inf(m), 1);
    free_msg(m);
    timer_free(a);
    timer_free(b);
    EXPECT_TRUE(no_pool_leak(true));
}

TEST(Timer, LongTurnsMakeTimersLate)
{
    // The wheel moves one slot per turn however long the turn was.
    runtime rt({{ENT_CC}});
    timer_cell* t = timer_alloc(ENT_CC, 0, 0, 0);
    timer_start(t, 1000, 1, 'e');   // placed 19 slots ahead
    for (int i = 0; i < 30; ++i)
        rt.turn(3);
    EXPECT_EQ(expiry_turns(rt), std::vector<unsigned>{19});
    timer_free(t);
}

TEST(Timer, CellPoolLimit)
{
    runtime rt({});
    std::vector<timer_cell*> cells;
    for (int i = 0; i < 400; ++i) {
        timer_cell* t = timer_alloc(ENT_CC, 0, 0, uint8_t(i));
        ASSERT_NE(t, nullptr) << i;
        cells.push_back(t);
    }
    EXPECT_EQ(timer_alloc(ENT_CC, 0, 0, 0), nullptr);
    timer_free(cells.back());
    cells.pop_back();
    timer_cell* t = timer_alloc(ENT_CC, 0, 0, 0);
    EXPECT_NE(t, nullptr);
    cells.push_back(t);
    for (timer_cell* c : cells)
        timer_free(c);
    EXPECT_TRUE(no_pool_leak(true));
}

TEST(Timer, NullCellsAreAccepted)
{
    runtime rt({});
    timer_start(nullptr, 100, 0, 'e');
    timer_stop(nullptr);
    timer_free(nullptr);
    free_timer_cell(nullptr);
    EXPECT_EQ(periodic_timer_start(nullptr, 100, nullptr, nullptr), nullptr);
}

TEST(Timer, FreeingARunningCellTakesItOffTheWheel)
{
    runtime rt({{ENT_CC}});
    timer_cell* t = timer_alloc(ENT_CC, 0, 0, 0);
    timer_start(t, 100, 0, 'e');
    free_timer_cell(t);
    rt.turns(10);
    EXPECT_TRUE(rt.delivered(ENT_CC).empty());
    EXPECT_TRUE(no_pool_leak(true));
}

TEST(TimerDeath, FreeingACellTwiceAborts)
{
    runtime rt({});
    EXPECT_DEATH({
        log_file = stderr;
        timer_cell* t = timer_alloc(ENT_CC, 0, 0, 0);
        timer_free(t);
        timer_free(t);
    }, "aborted - core dumped\\.");
}

struct periodic_state {
    std::vector<uint32_t> at;
    timer_cell* self = nullptr;
    unsigned stop_after = 0;
};

void on_period(void* arg)
{
    auto* s = static_cast<periodic_state*>(arg);
    s->at.push_back(system_time());
    if (s->at.size() == s->stop_after)
        timer_stop(s->self);
}

TEST(Timer, PeriodicCellRunsUntilStopped)
{
    runtime rt({});
    periodic_state st;
    st.stop_after = 3;
    st.self = timer_alloc(ENT_CC, 0, 0, 0);
    uint32_t t0 = system_time();
    periodic_timer_start(st.self, 250, on_period, &st);
    rt.turns(40);
    ASSERT_EQ(st.at.size(), 3u);
    EXPECT_EQ(st.at[0] - t0, 5u);
    EXPECT_EQ(st.at[1] - t0, 10u);
    EXPECT_EQ(st.at[2] - t0, 15u);
    EXPECT_EQ(timer_running(st.self), 0);
    timer_free(st.self);
    EXPECT_TRUE(no_pool_leak(true));
}

TEST(Timer, ClockRoundsToTheNearestTick)
{
    runtime rt({});
    clock_set_ns(1000ull * 50000000ull + 24999999ull);
    EXPECT_EQ(system_time(), 1000u);
    clock_set_ns(1000ull * 50000000ull + 25000000ull);
    EXPECT_EQ(system_time(), 1001u);
}

} // namespace
