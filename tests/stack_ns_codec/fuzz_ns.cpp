#include "fuzz_ns.h"

#include <cstring>

#include "codec_env.h"

using namespace codec_test;

namespace {

const uint8_t k_states[8] = {0, 1, 3, 4, 7, 10, 11, 19};

void environment(uint8_t e) {
    use_ets();
    core.function = (e & 1) ? FG_TE_NT : FG_TE_NET;
    core.itf = (e & 2) ? NS_PRI : NS_BRI;
    core.conn_type = (e & 4) ? 1 : 2;
    core.ces = (e & 8) ? 0 : 1;
    if (e & 0x80) {
        // A call for each flag value of reference 5 (and 0x105 on primary rate).
        add_call(internal_ref(5, false), k_states[(e >> 4) & 7]);
        add_call(internal_ref(5, true), k_states[(e >> 4) & 7]);
    }
}

uint8_t out[320];

// Builds every primitive to call control from what the event left behind.
void write_primitives() {
    for (const ns_tab_ssdu_row& p : ETS_TAB_SSDU) {
        if (!(p.code >= 'a' && p.code <= 'z')) continue;
        p_ssdu = out;
        p_ssdu_end = out + sizeof out;
        uint16_t n = 0;
        s_ssdu(p.code, &n);
    }
}

uint8_t message_of(uint8_t code) {
    static const uint8_t map[][2] = {{'A', 0x05}, {'B', 0x07}, {'C', 0x45}, {'D', 0x4D}, {'E', 0x7B},
                                     {'G', 0x01}, {'H', 0x25}, {'I', 0x26}, {'K', 0x62}, {'M', 0x20},
                                     {'N', 0x02}, {'O', 0x0D}, {'P', 0x03}, {'Y', 0x4E}, {'Z', 0x6E}};
    for (auto& m : map)
        if (m[0] == code) return m[1];
    return 0;
}

void encode_message(uint8_t type) {
    uint8_t r = ns_access_tab_spdu(type);
    if (r == RES_NO_INDEX || !(ETS_TAB_SPDU[r].send & core.function)) return;
    nb_error = 0;
    p_spdu = out;
    p_spdu_end = out + 300;
    i_call_ref_lgth = 1;
    uint16_t n = 0;
    s_spdu(type, &n);
}

} // namespace

int fuzz_ns_msg_one(const uint8_t* data, size_t size) {
    if (size < 1 || size > 300) return 0;
    environment(data[0]);
    new_event('d');
    std::vector<uint8_t> msg(data + 1, data + size);
    decode(msg);
    uint8_t type = spdu_id;
    write_primitives();
    encode_message(type);
    return 0;
}

int fuzz_ns_ssdu_one(const uint8_t* data, size_t size) {
    if (size < 2 || size > 300) return 0;
    environment(data[0]);
    static const char codes[] = "ABCDEGHIKMNOPQTYZ";
    uint8_t code = uint8_t(codes[data[1] % (sizeof codes - 1)]);
    new_event('C');
    static uint8_t body[300];
    if (size > 2) std::memcpy(body, data + 2, size - 2);
    p_ssdu = body;
    p_ssdu_end = body + (size - 2);
    ssdu_id = code;
    if (r_ssdu() == RES_DONE && message_of(code)) encode_message(message_of(code));
    return 0;
}

#ifdef KRVL_LIBFUZZER_MSG
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz_ns_msg_one(data, size); }
#endif
#ifdef KRVL_LIBFUZZER_SSDU
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz_ns_ssdu_one(data, size); }
#endif
