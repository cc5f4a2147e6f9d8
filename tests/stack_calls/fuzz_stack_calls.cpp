// Whole-stack fuzz entry: network signalling ('S', 'M') of one variant and
// call control ('C') together on the real runtime, configured by the real
// system management ('z') with the records the daemon's reader makes of
// that variant's interface file. Stand-ins take the place of the data link
// ('d'), the layer-4 entity ('A') and the layers below; the input is their
// script. A trap, a fail, a message left over or a B channel still held
// after the calls are given back is a crash.
//
// Input: octet 0 the interface file (modulo the number of files, see
// FILES), then records [op][len][len octets]...
//   op % 8  0 I-frame data (DL_DA_IN, CES 1)      1 unit data (DL_U_DA_IN, CES 0)
//           2 data-link event: octet 0 the code (establish/release indication
//             or confirmation, idle), octet 1 the CES, octet 2 the TEI
//           3 ACU request from 'A': octet 0 the code, 1 the conn_id (low 7
//             bits), 2 the sapi, the rest its data
//           4 timer run: 1 + octets 0-1 ticks of 50 ms (at most 6000, and
//             30000 in a whole script)
//           5 interface notice to 'z': ready / down, or a TEI report (words)
//           6 restart asked of 'M' or of 'C' by management
//           7 turns without time passing (octet 0)
#include "fuzz_stack_calls.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "stack/cc/cc.h"
#include "stack/cc/cc_acu.h"
#include "stack/cc/cc_int.h"
#include "stack/l4intf/l4i_config.h"
#include "stack/l4intf/l4i_log.h"
#include "stack/ns/mns.h"
#include "stack/ns/ns.h"
#include "stack/ns/ns_core.h"
#include "stack/services/entity.h"
#include "stack/services/sm.h"
#include "stack/services/sm_config.h"
#include "stack/services/timer.h"

namespace {

uint64_t clock_ns;
uint64_t now() { return clock_ns; }
bool trace = false;

void show(const char* what, message* m)
{
    if (!trace) return;
    std::fprintf(stderr, "  %s code '%c' nai %u conn %u:", what, m->code, m->nai, m->conn_id);
    const uint8_t* d = msg_data(m);
    for (uint16_t i = 0; i < msg_data_size(m) && i < 40; ++i) std::fprintf(stderr, " %02X", d[i]);
    std::fprintf(stderr, "\n");
}

uint8_t to_dl(message* m) { show("to dl", m); free_msg(m); return RES_DONE; }
uint8_t to_l4(message* m) { show("to A ", m); free_msg(m); return RES_DONE; }
uint8_t sink(message* m) { free_msg(m); return RES_DONE; }

// The daemon's rows for the entities that run; stand-ins for the others.
const server_def table[] = {
    {ENT_PH, sink, 0, 0, nullptr},    {ENT_DL, sink, 0, 0, nullptr},
    {ENT_NS, ns, 0, 0, ns_var_init},  {ENT_CC, cc, 1, 1, cc_var_init},
    {ENT_L4, to_l4, 1, 1, nullptr},   {ENT_DL_D, to_dl, 0, 0, nullptr},
    {ENT_SM, sm, 0, 0, sm_var_init},  {ENT_MPH, sink, 0, 0, nullptr},
    {ENT_MDL, sink, 1, 1, nullptr},   {ENT_MNS, mns, 0, 0, mns_var_init},
    {ENT_TI, nullptr, 0, 0, nullptr}, {ENT_NIL, nullptr, 0, 0, nullptr},
};

// Interface 0 as a basic-rate file of each variant describes it, each read
// once by the daemon's own configuration reader. The North American
// variants run point to point, and multipoint with a SPID (terminal
// initialisation). Its numbers are those the seeds' calls are made to; the
// order is the seeds' octet 0 (make_seeds.py, pcap_seeds.py).
#define FILE_HEAD "isdn_config\ncc_config\ncc_profile A\n"
#define FILE_TAIL(NS) "cc_local_nb 555000\ncc_local_nb 1000\ncc_local_nb 2000\nns_config\nns_profile A\n" NS \
    "dl_config\nph_config\n"
#define PLAIN(COUNTRY, OP) FILE_HEAD "cc_na_country " COUNTRY "\ncc_na_operator " OP "\n" FILE_TAIL("")
#define PTP(OP) FILE_HEAD "cc_na_country usa\ncc_na_operator " OP "\n" FILE_TAIL("ns_connection point_to_point\n")
#define SPID(OP) FILE_HEAD "cc_na_country usa\ncc_na_operator " OP "\n" FILE_TAIL("ns_spid 0100000001\n")
const char* const FILES[] = {
    PLAIN("europe", "etsi"),  PTP("ni2"),  SPID("ni2"),
    PTP("dms"),               SPID("dms"), PLAIN("usa", "5ess"),
    SPID("5ess"),             PLAIN("germany", "tr6"),
    PLAIN("france", "vn3"),   PLAIN("france", "vn6"),
    PLAIN("japan", "ntt"),    PLAIN("hong_kong", "hkt"),
    PLAIN("uk", "bt2"),       PLAIN("australia", "au1"),
};
#undef FILE_HEAD
#undef FILE_TAIL
#undef PLAIN
#undef PTP
#undef SPID
constexpr size_t FILE_COUNT = sizeof FILES / sizeof FILES[0];

struct records {
    cc_config_t cc;
    ns_config_t ns;
};
records variant_records[FILE_COUNT];
config_descriptor config_table[3];

records read_records(const char* text)
{
    char path[64];
    std::snprintf(path, sizeof path, "/tmp/fuzz_stack_calls.%d", int(getpid()));
    FILE* f = std::fopen(path, "w");
    if (!f) abort();
    std::fputs(text, f);
    std::fclose(f);
    l4i_reader rd;
    l4i_reader_init(&rd);
    std::snprintf(rd.CONFIG_FILE, sizeof rd.CONFIG_FILE, "%s", path);
    bool ok = parse_config_file(&rd);
    unlink(path);
    if (!ok || !rd.isdn_config_list) abort();
    records r{rd.isdn_config_list->cc, rd.isdn_config_list->ns};
    l4i_reader_release(&rd);
    return r;
}

void use_records(const records& r)
{
    config_table[0] = {ENT_CC, reinterpret_cast<const uint8_t*>(&r.cc), CC_CONFIG_SIZE, 0, 0};
    config_table[1] = {ENT_MNS, reinterpret_cast<const uint8_t*>(&r.ns), NS_CONFIG_SIZE, 0, 0};
    config_table[2] = {ENT_NIL, nullptr, 0, 0, 0};
}

void put(uint8_t from, uint8_t to, uint8_t code, const uint8_t* d, size_t n, uint8_t nai,
         uint8_t sapi, uint8_t conn, bool buffered)
{
    message* m = alloc_msg();
    m->from = from;
    m->to = to;
    m->code = code;
    m->nai = nai;
    m->sapi = sapi;
    m->conn_id = conn;
    const size_t inline_room = size_t(read_message_lgth() - MESSAGE_HEADER_SIZE);
    if (buffered || n > inline_room) {
        buffer* b = alloc_buffer();
        if (n > size_t(read_buffer_lgth() - BUFFER_HEADER_SIZE))
            n = size_t(read_buffer_lgth() - BUFFER_HEADER_SIZE);
        if (n) std::memcpy(buf_data(b), d, n);
        b->data_size = uint16_t(n);
        attach_buffer(m, b);
    } else {
        m->data_offset = MESSAGE_HEADER_SIZE;
        if (n) std::memcpy(msg_inline_data(m), d, n);
        m->data_size = uint8_t(n);
    }
    o_send_message(m);
}

void turn(unsigned ticks = 1)
{
    clock_ns += uint64_t(ticks) * i_service.timer_system_tick * 1000000ull;
    dispatchQuenta(0);
}

const uint8_t DL_CODES[] = {NS_DL_EST_IN, NS_DL_EST_CO, NS_DL_REL_IN, NS_DL_REL_CO, NS_DL_IDLE_CO};
const uint8_t ACU_CODES[] = {ACU_CONN_RQ, ACU_CONN_RS, ACU_CLEAR_RQ, ACU_CLEAR_RS, ACU_ALERT_RQ,
                             ACU_PROGRESS_RQ, ACU_INFO_RQ, ACU_INIT_RQ, ACU_SETPARM_RQ,
                             ACU_USER_INFO_RQ, ACU_SUSPEND_RQ, ACU_RESUME_RQ, ACU_TEST_RQ,
                             ACU_DIGIT_RQ, ACU_FACILITY_RQ, ACU_RS_MODE_RQ, ACU_INFORMATION_RQ,
                             ACU_CALL_PROC_RQ};

uint8_t at(const uint8_t* p, size_t n, size_t i) { return i < n ? p[i] : 0; }

unsigned ticks_left;   // of the script's time budget

void step(uint8_t op, const uint8_t* p, size_t n, uint8_t len)
{
    switch (op % 8) {
    case 0:
        put(ENT_DL_D, ENT_NS, NS_DL_DA_IN, p, n, 0, 0, 1, true);
        break;
    case 1:
        put(ENT_DL_D, ENT_NS, NS_DL_U_DA_IN, p, n, 0, 0, 0, true);
        break;
    case 2: {
        const uint8_t code = DL_CODES[at(p, n, 0) % sizeof DL_CODES];
        const uint8_t tei[2] = {uint8_t(64 + at(p, n, 2) % 64), 0};
        const bool with_tei = code == NS_DL_EST_IN || code == NS_DL_EST_CO;
        put(ENT_DL_D, ENT_NS, code, tei, with_tei ? 2 : 0, 0, 0, at(p, n, 1) % 3, false);
        break;
    }
    case 3: {
        const uint8_t code = ACU_CODES[at(p, n, 0) % sizeof ACU_CODES];
        const uint8_t conn = at(p, n, 1) & 0x7F;
        const uint8_t sapi = at(p, n, 2) & 1 ? ACU_SAPI_MGT : ACU_SAPI_CALL;
        const size_t skip = n < 3 ? n : 3;
        put(ENT_L4, ENT_CC, code, p + skip, n - skip, 0, sapi, conn, (len & 1) != 0);
        break;
    }
    case 4: {
        unsigned ticks = 1 + at(p, n, 0) + 256u * at(p, n, 1);
        if (ticks > 6000) ticks = 6000;
        if (ticks > ticks_left) ticks = ticks_left;
        ticks_left -= ticks;
        for (unsigned t = 0; t < ticks; ++t) turn();
        return;
    }
    case 5: {
        const uint8_t what = at(p, n, 0) % 3;
        if (what == 2) {
            // TEI report of the data link's management: words (nai, ...).
            uint8_t w[8] = {};
            for (size_t i = 0; i < sizeof w && i + 1 < n; ++i) w[i] = p[i + 1];
            put(ENT_MDL, ENT_SM, TEI_REPORT_IN, w, sizeof w, 0, NONE_255, NONE_255, false);
        } else {
            put(ENT_PH, ENT_SM, what ? NA_DOWN_IN : NA_READY_IN, nullptr, 0, at(p, n, 1) % 2,
                NONE_255, NONE_255, false);
        }
        break;
    }
    case 6:
        put(ENT_SM, at(p, n, 0) & 1 ? ENT_CC : ENT_MNS, 'F', nullptr, 0, 0, NONE_255, NONE_255, false);
        break;
    case 7:
        for (unsigned t = 0; t <= at(p, n, 0) % 8; ++t) turn(0);
        return;
    }
    turn(0);
}

// Every call given back as a restart would, then every message, buffer
// and B channel must be home.
void give_back()
{
    if (ns_access_na(0) == RES_DONE) {
        for (ns_access_first_call(); p_call; ns_access_next_call())
            if (p_call->state != NS_CALL_FREE) {
                ns_call* c = p_call;
                call_clear();
                p_call = c;
            }
        if ((p_nsdl = ns_pp_dlci(p_nsna)) != nullptr) {
            ns_discard_queue_dl();
            ns_discard_queue_cc();
        }
        p_call = nullptr;
        p_nsdl = nullptr;
    }
    for (cc_na_block* b = p_cc_tree; b; b = b->p_next) {
        p_cc_na = &b->na;
        for (cc_access_first_call(0); p_cc_call; cc_access_next_call(0)) {
            p_cc_profile = p_cc_call->p_profile;
            cc_call_clear();
        }
        for (int ch = 0; ch < b->na.b_chan_nb; ++ch)
            if (b->na.b_chan[ch].busy) {
                std::fprintf(stderr, "fuzz_stack_calls: B channel %d still held\n", ch + 1);
                abort();
            }
    }
    turn(0);
    pool_counts c;
    pool_read_counts(&c);
    if (c.messages || c.buffers) {
        std::fprintf(stderr, "fuzz_stack_calls: %u messages and %u buffers left over\n",
                     unsigned(c.messages), unsigned(c.buffers));
        abort();
    }
}

} // namespace

size_t fuzz_stack_calls_files() { return FILE_COUNT; }

int fuzz_stack_calls_one(const uint8_t* data, size_t size)
{
    static bool once = false;
    if (!once) {
        once = true;
        trace = std::getenv("FUZZ_STACK_CALLS_TRACE") != nullptr;
        for (size_t v = 0; v < FILE_COUNT; ++v) variant_records[v] = read_records(FILES[v]);
    }
    if (size == 0) return 0;
    use_records(variant_records[data[0] % FILE_COUNT]);
    ++data;
    --size;
    p_config = pp_config = config_table;
    i_service_t s = i_service;
    s.message_nb = s.message_cache_size = 400;
    s.buffer_nb = s.buffer_cache_size = 400;
    clock_ns = 1000000000000ull;
    ticks_left = 30000;
    timer_set_clock(now);
    services_init(&s);
    server_init(qid_korvel, table);
    put(ENT_SM, ENT_SM, SM_INFO_RQ, nullptr, 0, NONE_255, NONE_255, NONE_255, false);
    turn(0);
    if (!cc_configured() || ns_access_na(0) != RES_DONE) abort();

    size_t i = 0;
    while (i + 2 <= size) {
        const uint8_t op = data[i], len = data[i + 1];
        const uint8_t* p = data + i + 2;
        const size_t n = size - i - 2 < len ? size - i - 2 : len;
        i += 2 + n;
        if (trace) std::fprintf(stderr, "op %u, %zu octets\n", op % 8, n);
        step(op, p, n, len);
    }
    give_back();
    services_shutdown();
    timer_set_clock(nullptr);
    return 0;
}

#ifdef KRVL_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzz_stack_calls_one(data, size);
}

// The daemon's log, quiet here; its fatal end is a crash. The build gives
// the stack's `log` another symbol so that libFuzzer keeps libm's.
extern "C" {
int debug = 0;
FILE* log_file = nullptr;
const char* l4i_log_path = "/dev/null";
int log1(int level, const char*, ...) { return level; }
void fail(const char*, ...) { abort(); }
}
int log(int level, const char*, ...) { return level; }
#endif
