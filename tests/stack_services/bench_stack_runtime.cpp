// Throughput of the stack runtime: messages allocated, sent and delivered
// through the scheduler, and timer starts and stops. Run both modes of
// the pools (checking, the default, and performance) side by side: the
// figures worth reading are the ratios, these machines are shared.
#include <benchmark/benchmark.h>

#include "stack/services/entity.h"
#include "stack/services/message.h"
#include "stack/services/timer.h"

namespace {

uint8_t sink(message* m)
{
    free_msg(m);
    return RES_DONE;
}

// Forwards each message to 'S' and back until its hop count runs out.
uint8_t relay(message* m)
{
    if (m->conn_id == 0) {
        free_msg(m);
        return RES_DONE;
    }
    --m->conn_id;
    uint8_t to = m->to == ENT_CC ? ENT_NS : ENT_CC;
    m->from = m->to;
    m->to = to;
    o_send_message(m);
    return RES_DONE;
}

const server_def bench_table[] = {
    {ENT_CC, relay, 0, 0, nullptr},
    {ENT_NS, relay, 0, 0, nullptr},
    {ENT_L4, sink, 0, 0, nullptr},
    {ENT_TI, nullptr, 0, 0, nullptr},
    {ENT_NIL, nullptr, 0, 0, nullptr},
};

struct stack_up {
    explicit stack_up(uint8_t performance)
    {
        i_service_t s = i_service;
        s.performance = performance;
        services_init(&s);
        server_init(qid_korvel, bench_table);
    }
    ~stack_up() { services_shutdown(); }
};

// alloc + send + deliver + free, a batch of messages per turn.
void BM_AllocSendDeliver(benchmark::State& state)
{
    stack_up up(uint8_t(state.range(0)));
    const int batch = int(state.range(1));
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i) {
            message* m = alloc_msg();
            m->from = ENT_L4;
            m->to = ENT_L4;
            m->code = 'x';
            m->data_size = 16;
            o_send_message(m);
        }
        dispatchQuenta(0);
    }
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_AllocSendDeliver)->ArgNames({"perf", "batch"})
    ->Args({0, 1})->Args({0, 64})->Args({1, 1})->Args({1, 64});

// Deliveries between two entities inside one turn (no allocation).
void BM_SameTurnRelay(benchmark::State& state)
{
    stack_up up(uint8_t(state.range(0)));
    const int hops = 200;
    for (auto _ : state) {
        message* m = alloc_msg();
        m->from = ENT_NS;
        m->to = ENT_CC;
        m->conn_id = hops;
        o_send_message(m);
        dispatchQuenta(0);
    }
    state.SetItemsProcessed(state.iterations() * (hops + 1));
}
BENCHMARK(BM_SameTurnRelay)->ArgName("perf")->Arg(0)->Arg(1);

// timer_start + timer_stop over every cell of the pool.
void BM_TimerStartStop(benchmark::State& state)
{
    stack_up up(0);
    timer_cell* cells[400];
    for (int i = 0; i < 400; ++i)
        cells[i] = timer_alloc(ENT_CC, 0, 0, uint8_t(i));
    uint32_t delay = uint32_t(state.range(0));
    for (auto _ : state) {
        for (timer_cell* t : cells)
            timer_start(t, delay, 1, 'e');
        for (timer_cell* t : cells)
            timer_stop(t);
    }
    state.SetItemsProcessed(state.iterations() * 400 * 2);
    for (timer_cell* t : cells)
        timer_free(t);
}
BENCHMARK(BM_TimerStartStop)->ArgName("ms")->Arg(1000)->Arg(30000);

// A restart of a running timer (stop + start in one call), the common
// case for T200/T203.
void BM_TimerRestart(benchmark::State& state)
{
    stack_up up(0);
    timer_cell* cells[400];
    for (int i = 0; i < 400; ++i) {
        cells[i] = timer_alloc(ENT_CC, 0, 0, uint8_t(i));
        timer_start(cells[i], 1000, 0, 'e');
    }
    for (auto _ : state)
        for (timer_cell* t : cells)
            timer_start(t, 1000, 1, 'e');
    state.SetItemsProcessed(state.iterations() * 400);
    for (timer_cell* t : cells)
        timer_free(t);
}
BENCHMARK(BM_TimerRestart);

// An empty wheel step: the cost every turn pays.
void BM_EmptyTurn(benchmark::State& state)
{
    stack_up up(0);
    for (auto _ : state)
        dispatchQuenta(0);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EmptyTurn);

} // namespace

BENCHMARK_MAIN();
