#include "fuzz_ns.h"

#include <cstring>

#include "codec_env.h"

using namespace codec_test;

namespace {

const uint8_t k_states[8] = {0, 1, 3, 4, 7, 10, 11, 19};

// Every input runs under each variant whose codec tables exist.
void (*const k_variants[])() = {use_ets, use_ni2, use_dms, use_at5, use_tr6, use_ntt, use_hkt, use_au1, use_vn3,
                                 use_vn6, use_bt2};

void environment(uint8_t e, void (*use)()) {
    use();
    core.function = (e & 1) ? FG_TE_NT : FG_TE_NET;
    core.itf = (e & 2) ? NS_PRI : NS_BRI;
    core.conn_type = (e & 4) ? 1 : 2;
    core.ces = (e & 8) ? 0 : 1;
    core.subscription = uint8_t(e * 0x35);   // NTT's feature checks read it
    if (e & 0x80) {
        // A call for each flag value of reference 5 (and 0x105 on primary rate).
        add_call(internal_ref(5, false), k_states[(e >> 4) & 7]);
        add_call(internal_ref(5, true), k_states[(e >> 4) & 7]);
    }
}

uint8_t out[320];

// Builds every primitive to call control from what the event left behind.
void write_primitives() {
    if (!p_tab_ssdu) return;   // message side only
    for (uint8_t i = 0; i < p_net_param->mx_size_ssdu; ++i) {
        const ns_tab_ssdu_row& p = p_tab_ssdu[i];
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
                                     {'N', 0x02}, {'O', 0x0D}, {'P', 0x03}, {'Y', 0x4E}, {'Z', 0x6E},
                                     {'F', 0x28}, {'r', 0x31}, {'L', 0x64}};
    for (auto& m : map)
        if (m[0] == code) return m[1];
    return 0;
}

void encode_message(uint8_t type) {
    uint8_t r = ns_access_tab_spdu(type);
    if (r == RES_NO_INDEX || !(p_tab_spdu[r].send & core.function)) return;
    nb_error = 0;
    p_spdu = out;
    p_spdu_end = out + 300;
    i_call_ref_lgth = core.itf == NS_PRI && core.operator_code != ETS_OPERATOR_CODE ? p_tab_spdu_param[4] : 1;
    uint16_t n = 0;
    s_spdu(type, &n);
}

} // namespace

int fuzz_ns_msg_one(const uint8_t* data, size_t size) {
    if (size < 1 || size > 300) return 0;
    std::vector<uint8_t> msg(data + 1, data + size);
    for (auto use : k_variants) {
        environment(data[0], use);
        new_event('d');
        decode(msg);
        uint8_t type = spdu_id;
        write_primitives();
        encode_message(type);
    }
    return 0;
}

int fuzz_ns_ssdu_one(const uint8_t* data, size_t size) {
    if (size < 2 || size > 300) return 0;
    static const char codes[] = "ABCDEGHIKMNOPQTYZ";
    static const char ni2_codes[] = "ABCDEFGHNQYr";
    static const char dms_codes[] = "ABCDEFGHKNPQYZr";
    static const char at5_codes[] = "ABCDEGKN";
    static const char tr6_codes[] = "ABCDEGHIJKMNOTW";
    static const char ntt_codes[] = "ABCDEGHIKMNPQTYZ";
    static const char hkt_codes[] = "ABCDEGHINPQTYZ";
    static const char au1_codes[] = "ABCDEGNQTY";
    static const char vn3_codes[] = "ABCDEGHIKLMNQTYZ";
    static const char vn6_codes[] = "ABCDEGHIKLMNOPQTYZ";
    static const char bt2_codes[] = "ABCDEGPHINO";
    const char* const sets[] = {codes, ni2_codes, dms_codes, at5_codes, tr6_codes, ntt_codes, hkt_codes, au1_codes,
                                vn3_codes, vn6_codes, bt2_codes};
    const size_t sizes[] = {sizeof codes - 1, sizeof ni2_codes - 1, sizeof dms_codes - 1, sizeof at5_codes - 1,
                            sizeof tr6_codes - 1, sizeof ntt_codes - 1, sizeof hkt_codes - 1, sizeof au1_codes - 1,
                            sizeof vn3_codes - 1, sizeof vn6_codes - 1, sizeof bt2_codes - 1};
    static_assert(sizeof sets / sizeof sets[0] == sizeof k_variants / sizeof k_variants[0]);
    static uint8_t body[300];
    for (size_t v = 0; v < sizeof sets / sizeof sets[0]; ++v) {
        environment(data[0], k_variants[v]);
        uint8_t code = uint8_t(sets[v][data[1] % sizes[v]]);
        new_event('C');
        if (size > 2) std::memcpy(body, data + 2, size - 2);
        p_ssdu = body;
        p_ssdu_end = body + (size - 2);
        ssdu_id = code;
        if (r_ssdu() == RES_DONE && message_of(code)) encode_message(message_of(code));
    }
    return 0;
}

#ifdef KRVL_LIBFUZZER_MSG
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz_ns_msg_one(data, size); }
#endif
#ifdef KRVL_LIBFUZZER_SSDU
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz_ns_ssdu_one(data, size); }
#endif
