// libFuzzer target: the data link and TEI management on the real runtime,
// driven by a script of frames from the network, requests of the upper
// entity, timer runs and layer-1 events. Any trap or leak is a crash.
//
// Input: records [op][len][len octets]...
//   op % 8: 0 frame in, 1 DL_DA_RQ with the octets, 2 DL_EST_RQ, 3 DL_REL_RQ,
//           4 len scheduler turns, 5 layer 1 down (len even) or up,
//           6 busy / clear busy, 7 DL_U_DA_RQ
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "stack/dl/dl.h"
#include "stack/dl/dl_internal.h"
#include "stack/dl/mdl.h"
#include "stack/services/entity.h"
#include "stack/services/sm.h"
#include "stack/services/timer.h"

namespace {

uint64_t clock_ns = 1000000000000ull;
uint64_t now() { return clock_ns; }

uint8_t ph_stub(message* m)
{
    if (m->code == 'C') {
        m->p_server_link = QH_FRAME_WRITTEN;
        if (m->free_flag == 1)
            free_msg(m);
        return RES_DONE;
    }
    if (m->code == 'E') {
        qhandle_t h;
        std::memcpy(&h, msg_data(m), 4);
        free_msg(msg_of(h));
    }
    free_msg(m);
    return RES_DONE;
}

uint8_t drop(message* m) { free_msg(m); return RES_DONE; }

const server_def table[] = {
    {ENT_DL, dl, 0, 0, nullptr},   {ENT_DL_D, dl, 0, 0, nullptr}, {ENT_PH, ph_stub, 0, 0, nullptr},
    {ENT_MDL, mdl, 0, 0, nullptr}, {ENT_NS, drop, 0, 0, nullptr}, {ENT_MPH, drop, 0, 0, nullptr},
    {ENT_SM, drop, 0, 0, nullptr}, {ENT_TI, nullptr, 0, 0, nullptr}, {ENT_NIL, nullptr, 0, 0, nullptr},
};

void put(uint8_t from, uint8_t to, uint8_t code, const uint8_t* d, size_t n, uint8_t nai, uint8_t sapi,
         uint8_t conn, bool buffered)
{
    message* m = alloc_msg();
    m->from = from;
    m->to = to;
    m->code = code;
    m->nai = nai;
    m->sapi = sapi;
    m->conn_id = conn;
    if (buffered || n > 120) {
        buffer* b = alloc_buffer();
        if (n)
            std::memcpy(buf_data(b), d, n);
        b->data_size = uint16_t(n);
        attach_buffer(m, b);
    } else {
        m->data_offset = MESSAGE_HEADER_SIZE + 4;
        if (n)
            std::memcpy(msg_inline_data(m), d, n);
        m->data_size = uint8_t(n);
    }
    o_send_message(m);
}

void turn()
{
    clock_ns += 50000000ull;
    dispatchQuenta(0);
}

// The default record with automatic TEIs on demand.
void configure()
{
    uint8_t r[160] = {};
    r[3] = 1;
    uint8_t* b = r + 4;
    b[1] = 1; b[2] = 1; b[3] = 2; b[4] = 3; b[5] = 0; b[6] = 127; b[7] = 127;
    const uint8_t rows[3][4] = {{0, 128, 7, 3}, {63, 128, 1, 3}, {16, 8, 3, 2}};
    for (int j = 0; j < 3; ++j) {
        uint8_t* w = b + 12 + j * 28;
        w[0] = rows[j][0]; w[1] = 'd'; w[2] = rows[j][1]; w[3] = rows[j][2];
        uint32_t t200 = 1000, t203 = 10000, tap = j == 1 ? 2000 : 0;
        std::memcpy(w + 4, &t200, 4); std::memcpy(w + 8, &t203, 4); std::memcpy(w + 12, &tap, 4);
        w[16] = 3; w[17] = rows[j][3];
        uint16_t n201 = 260;
        std::memcpy(w + 18, &n201, 2);
        w[20] = 'S';
        if (j == 2) { w[21] = 3; w[22] = 6; }
    }
    put('z', 'm', CONFIG_RQ, r, sizeof r, 255, 255, 255, true);
    turn();
    put('D', 'l', 'a', nullptr, 0, 0, 0, 0, false);
    put('D', 'm', 'j', nullptr, 0, 0, 0, 0, false);
    // TEI 64 for CES 1 of SAPI 0.
    uint8_t a[16] = {};
    uint16_t n201 = 260, tei = 64;
    uint32_t t200 = 1000;
    std::memcpy(a, &n201, 2); std::memcpy(a + 2, &n201, 2); a[4] = 7;
    std::memcpy(a + 8, &t200, 4); std::memcpy(a + 12, &tei, 2);
    put('m', 'l', 'H', a, 16, 0, 0, 1, false);
    turn();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    i_service_t s = i_service;
    s.message_nb = s.message_cache_size = 2000;
    s.buffer_nb = s.buffer_cache_size = 2000;
    s.timer_cell_nb = s.timer_cell_cache_size = 100;
    timer_set_clock(now);
    services_init(&s);
    server_init(qid_korvel, table);
    dl_var_init(0);
    mdl_var_init(0);
    configure();

    size_t i = 0;
    while (i + 2 <= size) {
        uint8_t op = data[i] % 8, len = data[i + 1];
        const uint8_t* p = data + i + 2;
        size_t n = size - i - 2 < len ? size - i - 2 : len;
        i += 2 + n;
        switch (op) {
        case 0: put('D', 'd', 'c', p, n, 0, 0, 0, true); break;
        case 1: put('S', 'd', 'E', p, n, 0, 0, 1, (len & 1) != 0); break;
        case 2: put('S', 'd', 'A', nullptr, 0, 0, n ? p[0] % 3 : 0, 1, false); break;
        case 3: put('S', 'd', 'C', nullptr, 0, 0, 0, 1, false); break;
        case 4: for (int t = 0; t < len % 64; ++t) turn(); break;
        case 5:
            put('D', 'l', (len & 1) ? 'a' : 'b', nullptr, 0, 0, 0, 0, false);
            put('D', 'm', (len & 1) ? 'j' : 'k', nullptr, 0, 0, 0, 0, false);
            break;
        case 6: put('S', 'd', (len & 1) ? '(' : '[', nullptr, 0, 0, 0, 1, false); break;
        case 7: put('S', 'd', 'F', p, n, 0, 0, len % 3, false); break;
        }
        turn();
    }
    // Layer 1 down: every queue of the data link and of TEI management is
    // given back; nothing may be left over.
    put('D', 'l', 'b', nullptr, 0, 0, 0, 0, false);
    put('D', 'm', 'k', nullptr, 0, 0, 0, 0, false);
    turn();
    pool_counts c;
    pool_read_counts(&c);
    if (c.messages || c.buffers)
        abort();
    services_shutdown();
    return 0;
}

// The daemon's log functions. The exported name `log` would take libm's
// place inside libFuzzer itself, so the build renames the stack's calls to
// fuzz_log (objcopy) and the log stays quiet here. The replay test links
// the daemon's own log instead.
#ifndef LAPD_LINK_REPLAY
extern "C" {
int debug = 0;
FILE* log_file = nullptr;
int fuzz_log(int level, const char*, ...) { return level; }
int log1(int level, const char*, ...) { return level; }
[[noreturn]] void fail(const char*, ...) { abort(); }
}
#endif
