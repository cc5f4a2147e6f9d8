#include "stack_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "stack/l4intf/l4i_log.h"
#include "stack/services/sm.h"

namespace stack_test {

namespace {

std::vector<event> g_trace;
handler g_handlers[ENTITY_DESCRIPTOR_NB];
std::vector<server_def> g_table;
unsigned g_turn;
uint64_t g_clock_ns = 1000000000000ull;   // far from 0: no wrap near start

uint64_t manual_clock() { return g_clock_ns; }

uint8_t trampoline(message* m)
{
    g_trace.push_back({m->from, m->to, m->nai, m->sapi, m->conn_id, m->code, data_of(m), g_turn});
    handler& h = g_handlers[m->to - ENTITY_FIRST];
    if (h)
        h(m);
    else
        free_msg(m);
    return RES_DONE;
}

} // namespace

runtime::runtime(std::initializer_list<entity_spec> entities, const i_service_t* services,
                 bool real_sm)
{
    g_trace.clear();
    for (auto& h : g_handlers)
        h = nullptr;
    g_table.clear();
    g_turn = 0;
    timer_set_clock(manual_clock);
    bool has_sm = false;
    for (const entity_spec& e : entities) {
        g_table.push_back({e.id, trampoline, e.congestion_off, e.congestion_on, nullptr});
        if (e.id >= ENTITY_FIRST && e.id <= ENTITY_LAST)   // server_init refuses the others
            g_handlers[e.id - ENTITY_FIRST] = e.on_message;
        has_sm |= e.id == ENT_SM;
    }
    if (!has_sm && real_sm) {
        g_table.push_back({ENT_SM, trampoline, 0, 0, sm_var_init});
        g_handlers[ENT_SM - ENTITY_FIRST] = [](message* m) { sm(m); };
    }
    g_table.push_back({ENT_TI, nullptr, 0, 0, nullptr});
    g_table.push_back({ENT_NIL, nullptr, 0, 0, nullptr});
    services_init(services ? services : &i_service);
    server_init(qid_korvel, g_table.data());
}

runtime::~runtime()
{
    services_shutdown();
    timer_set_clock(nullptr);
    for (auto& h : g_handlers)
        h = nullptr;
}

void runtime::turn(unsigned ticks)
{
    g_clock_ns += uint64_t(ticks) * i_service.timer_system_tick * 1000000ull;
    ++g_turn;
    dispatchQuenta(0);
}

unsigned runtime::turn_nb() const { return g_turn; }

void runtime::queue_start_message()
{
    message* m = alloc_msg();
    m->from = m->to = ENT_SM;
    m->nai = m->sapi = m->conn_id = NONE_255;
    m->code = SM_INFO_RQ;
    o_send_message(m);
}

void runtime::start()
{
    queue_start_message();
    turn();
    clear_trace();
}

const std::vector<event>& runtime::trace() const { return g_trace; }
void runtime::clear_trace() { g_trace.clear(); }

std::vector<event> runtime::delivered(uint8_t to) const
{
    std::vector<event> out;
    for (const event& e : g_trace)
        if (to == 0 || e.to == to)
            out.push_back(e);
    return out;
}

message* send(uint8_t from, uint8_t to, uint8_t code, const std::vector<uint8_t>& data,
              uint8_t nai, uint8_t sapi, uint8_t conn_id, bool in_buffer)
{
    message* m = alloc_msg();
    m->from = from;
    m->to = to;
    m->code = code;
    m->nai = nai;
    m->sapi = sapi;
    m->conn_id = conn_id;
    if (in_buffer || data.size() > size_t(read_message_lgth() - MESSAGE_HEADER_SIZE)) {
        buffer* b = alloc_buffer();
        if (!data.empty())
            memcpy(buf_data(b), data.data(), data.size());
        b->data_size = uint16_t(data.size());
        attach_buffer(m, b);
    } else {
        if (!data.empty())
            memcpy(msg_inline_data(m), data.data(), data.size());
        m->data_size = uint8_t(data.size());
    }
    return o_send_message(m);
}

std::vector<uint8_t> data_of(message* m)
{
    uint8_t* d = msg_data(m);
    return std::vector<uint8_t>(d, d + msg_data_size(m));
}

void clock_set_ns(uint64_t ns) { g_clock_ns = ns; }
uint64_t clock_ns() { return g_clock_ns; }
void clock_advance_ms(uint64_t ms) { g_clock_ns += ms * 1000000ull; }

::testing::AssertionResult no_pool_leak(bool timer_cells_too)
{
    pool_counts c;
    pool_read_counts(&c);
    if (c.messages || c.buffers || (timer_cells_too && c.timer_cells))
        return ::testing::AssertionFailure()
               << "still allocated: " << c.messages << " messages, " << c.buffers
               << " buffers, " << c.timer_cells << " timer cells";
    return ::testing::AssertionSuccess();
}

log_capture::log_capture()
{
    old_ = log_file;
    FILE* f = open_memstream(&buf_, &len_);
    file_ = f;
    log_file = f;
}

log_capture::~log_capture()
{
    log_file = static_cast<FILE*>(old_);
    fclose(static_cast<FILE*>(file_));
    free(buf_);
}

std::string log_capture::text()
{
    fflush(static_cast<FILE*>(file_));
    return std::string(buf_, len_);
}

std::string render(const std::vector<event>& events)
{
    std::string s;
    for (const event& e : events) {
        if (!s.empty())
            s += ' ';
        s += char(e.from);
        s += '>';
        s += char(e.to);
        s += ':';
        s += char(e.code);
    }
    return s;
}

} // namespace stack_test
