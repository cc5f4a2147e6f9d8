#include "codec_env.h"

#include <cstdio>
#include <algorithm>
#include <cstring>

#include "stack/ns/ns_cond.h"
#include "stack/ns/ns_err.h"
#include "stack/services/entity.h"

namespace codec_test {

fake_core core;

namespace {
// The ETSI parameter record (mx_dl_retry ... mx_dlci_timer).
ns_spf_param ets_param = {0, 10, 33, 25, 8, 26, 67, 5, 18, 4};
// NI-2 (mx_size_ssdu and the timer counts as the core has them).
ns_spf_param ni2_param = {0, 10, 29, 26, 6, 31, 68, 11, 10, 5};
const ns_uchar_fct_2u ets_2u[1] = {ets_ie_type_eval};
const ns_uchar_fct_2u ni2_2u[1] = {ni2_ie_type_eval};
ns_spf_param dms_param = {0, 10, 30, 27, 4, 31, 72, 6, 10, 5};
const ns_uchar_fct_2u dms_2u[1] = {dms_ie_type_eval};
ns_spf_param at5_param = {0, 10, 18, 34, 4, 29, 38, 9, 7, 2};
const ns_uchar_fct_2u at5_2u[1] = {at5_ie_type_eval};
ns_spf_param tr6_param = {0, 10, 29, 23, 6, 19, 25, 4, 17, 2};
const ns_uchar_fct_2u tr6_2u[1] = {tr6_ie_type_eval};
// NTT and Hong Kong, as the core has them.
ns_spf_param ntt_param = {0, 10, 33, 30, 6, 31, 64, 5, 15, 4};
const ns_uchar_fct_2u ntt_2u[1] = {ntt_ie_type_eval};
ns_spf_param hkt_param = {0, 10, 27, 22, 8, 22, 52, 4, 18, 4};
const ns_uchar_fct_2u hkt_2u[1] = {hkt_ie_type_eval};
ns_spf_param au1_param = {0, 10, 20, 15, 6, 14, 46, 4, 12, 4};
const ns_uchar_fct_2u au1_2u[1] = {au1_ie_type_eval};
ns_spf_param vn3_param = {0, 10, 33, 30, 6, 27, 48, 5, 14, 4};
const ns_uchar_fct_2u vn3_2u[1] = {vn3_ie_type_eval};
ns_spf_param vn6_param = {0, 10, 35, 30, 8, 29, 70, 4, 19, 4};
const ns_uchar_fct_2u vn6_2u[1] = {vn6_ie_type_eval};
ns_spf_param bt2_param = {0, 10, 23, 19, 8, 15, 32, 6, 17, 2};
const ns_uchar_fct_2u bt2_2u[1] = {bt2_ie_type_eval};
const ns_uchar_fct_2p none_2p[1] = {nullptr};

uint8_t spdu_area[1024];
} // namespace

void use_ets() {
    p_net_param = &ets_param;
    p_tab_spdu = ETS_TAB_SPDU;
    p_tab_spdu_param = ETS_SPDU_PARAM;
    p_tab_net_proc_param = ETS_NET_PROC_PARAM;
    p_tab_ssdu = ETS_TAB_SSDU;
    p_tab_ie = ETS_TAB_IE;
    p_tab_tabl = ETS_TAB_TABL;
    p_tab_tabx = ETS_TAB_TABX;
    p_tab_error = ETS_TABLE_ERROR;
    p_uchar_fct_2u_table = ets_2u;
    p_uchar_fct_2p_table = none_2p;
    core = fake_core{};
    new_event();
}

namespace {
void use_variant(uint8_t op, ns_spf_param* param, const ns_uchar_fct_2u* eval) {
    use_ets();
    const ns_variant_tabs* v = ns_codec_variant(op);
    p_net_param = param;
    p_tab_spdu = v->tab_spdu;
    p_tab_spdu_param = v->spdu_param;
    p_tab_net_proc_param = v->net_proc_param;
    p_tab_ssdu = v->tab_ssdu;
    p_tab_ie = v->tab_ie;
    p_tab_tabl = v->tab_tabl;
    p_tab_tabx = v->tab_tabx;
    p_tab_error = v->tab_error;
    p_uchar_fct_2u_table = eval;
    core.operator_code = op;
}
} // namespace

void use_ni2() { use_variant(NI2_OPERATOR_CODE, &ni2_param, ni2_2u); }
void use_dms() { use_variant(DMS_OPERATOR_CODE, &dms_param, dms_2u); }
void use_at5() { use_variant(AT5_OPERATOR_CODE, &at5_param, at5_2u); }
void use_tr6() { use_variant(TR6_OPERATOR_CODE, &tr6_param, tr6_2u); }
void use_ntt() { use_variant(NTT_OPERATOR_CODE, &ntt_param, ntt_2u); }
void use_hkt() { use_variant(HKT_OPERATOR_CODE, &hkt_param, hkt_2u); }
void use_au1() { use_variant(AU1_OPERATOR_CODE, &au1_param, au1_2u); }
void use_vn3() { use_variant(VN3_OPERATOR_CODE, &vn3_param, vn3_2u); }
void use_vn6() { use_variant(VN6_OPERATOR_CODE, &vn6_param, vn6_2u); }
void use_bt2() { use_variant(BT2_OPERATOR_CODE, &bt2_param, bt2_2u); }

void new_event(uint8_t origination) {
    ns_codec_reset_event();
    i_entity_origination = origination;
    i_call_ref = 0;
    i_call_ref_lgth = 0;
    event_id_ns = 0;
    drc = 0;
    core.current = -1;
    core.reports.clear();
}

uint32_t internal_ref(uint8_t value, bool network_originated) {
    return uint32_t((value & 0x7F) << 1) | (network_originated ? 1u : 0u);
}

fake_call& add_call(uint32_t ref, uint8_t state) {
    fake_call c;
    c.ref = ref;
    c.state = state;
    core.calls.push_back(c);
    return core.calls.back();
}

std::string error_letters() {
    std::string s;
    for (int i = 0; i < nb_error; ++i) s += char(error_stack[i].code);
    return s;
}

decoded decode(const std::vector<uint8_t>& msg) {
    if (!msg.empty()) std::memcpy(spdu_area, msg.data(), std::min(msg.size(), sizeof spdu_area));
    p_spdu = spdu_area;
    p_spdu_end = spdu_area + msg.size();
    uint8_t r = r_spdu();
    return {r, error_letters()};
}

encoded encode(uint8_t type, uint32_t call_ref, uint8_t cr_lgth) {
    std::memset(spdu_area, 0xEE, sizeof spdu_area);
    p_spdu = spdu_area;
    p_spdu_end = spdu_area + 300;
    i_call_ref = call_ref;
    i_call_ref_lgth = cr_lgth;
    uint16_t n = 0;
    uint8_t r = s_spdu(type, &n);
    encoded e{r, {}};
    if (r == RES_DONE) e.bytes.assign(spdu_area, spdu_area + n);
    return e;
}

std::string hex(const std::vector<uint8_t>& v) {
    std::string s;
    char b[4];
    for (uint8_t c : v) { std::snprintf(b, sizeof b, "%02X ", c); s += b; }
    return s;
}

} // namespace codec_test

using codec_test::core;

// ---------------------------------------------------------------------------
// What the core provides.

extern "C" {

ns_spf_param*          p_net_param = nullptr;
const ns_uchar_fct_2u* p_uchar_fct_2u_table = nullptr;
const ns_uchar_fct_2p* p_uchar_fct_2p_table = nullptr;
message*               p_snd_msg_ns = nullptr;
uint8_t                i_entity_origination = 'd';

uint8_t ns_operator_index(uint8_t operator_code) {
    return operator_code == ETS_OPERATOR_CODE ? 1 : operator_code == NI2_OPERATOR_CODE ? 2
         : operator_code == DMS_OPERATOR_CODE ? 3 : operator_code == AT5_OPERATOR_CODE ? 4
         : operator_code == TR6_OPERATOR_CODE ? 5 : operator_code == NTT_OPERATOR_CODE ? 6
         : operator_code == HKT_OPERATOR_CODE ? 7 : operator_code == AU1_OPERATOR_CODE ? 8
         : operator_code == VN3_OPERATOR_CODE ? 9 : operator_code == VN6_OPERATOR_CODE ? 10
         : operator_code == BT2_OPERATOR_CODE ? 11 : 0;
}
uint8_t ns_na_nai(void) { return core.nai; }
uint8_t ns_na_function(void) { return core.function; }
uint8_t ns_na_interface_type(void) { return core.itf; }
uint8_t ns_na_connection_type(void) { return core.conn_type; }
uint8_t ns_na_subscription(void) { return core.subscription; }
uint8_t ns_na_operator_code(void) { return core.operator_code; }
void    ns_na_set_call_ref_lgth(uint8_t lgth) { core.global_cr_lgth = lgth; }
uint8_t ns_dl_current(void) { return core.dl_current; }
uint8_t ns_dl_ces(void) { return core.ces; }
uint8_t ns_dl_tei(void) { return core.tei; }
uint8_t ns_dl_has_spid(void) { return core.spid; }

uint8_t ns_call_current(void) { return core.current >= 0; }
uint8_t ns_call_state(void) { return core.current >= 0 ? core.calls[core.current].state : 0; }
uint8_t* ns_call_work_a(void) {
    static uint8_t none[12];
    return core.current >= 0 ? core.calls[core.current].wa : none;
}
uint8_t* ns_call_work_b(void) {
    static uint8_t none[24];
    return core.current >= 0 ? core.calls[core.current].wb : none;
}
uint8_t ns_call_ref_lgth(void) { return core.current >= 0 ? core.calls[core.current].ref_lgth : 0; }
uint32_t ns_call_ref(void) { return core.current >= 0 ? core.calls[core.current].ref : 0; }

uint8_t ns_access_call_ref(uint32_t ref) {
    for (size_t i = 0; i < core.calls.size(); ++i)
        if (core.calls[i].ref == ref) { core.current = int(i); return RES_DONE; }
    core.current = -1;
    return RES_FAILED;
}

uint8_t ns_access_conn_id(uint8_t kind, uint8_t conn_id) {
    (void)kind;
    for (size_t i = 0; i < core.calls.size(); ++i)
        if (core.calls[i].conn_id == conn_id) { core.current = int(i); return RES_DONE; }
    core.current = -1;
    return RES_FAILED;
}
uint8_t ns_call_conn_id(void) { return core.current >= 0 ? core.calls[core.current].conn_id : 255; }
// The handle is the index + 1 (0 = no call).
void* ns_call_handle(void) { return reinterpret_cast<void*>(intptr_t(core.current + 1)); }
void ns_call_set_handle(void* call) { core.current = int(reinterpret_cast<intptr_t>(call)) - 1; }

// Call reference octets <-> internal value: bit 0 is the flag this side
// sends (the opposite of the flag received), then the value bits.
uint8_t i_call_ref_load(uint8_t lgth) {
    uint8_t lo = *p_ie;
    ++p_ie;
    uint32_t v = 0;
    for (uint8_t i = 0; i < lgth; ++i) {
        uint8_t o = *p_ie++;
        if (i == 0) v = uint32_t(((o >> 7) ^ 1) | ((o & 0x7F) << 1));
        else v |= uint32_t(o) << (8 * i);
    }
    i_call_ref = v;
    return (lo & 0xF0) ? RES_FAILED : RES_DONE;
}

void spdu_call_ref_load(uint8_t lgth) {
    *p_ie++ = lgth;
    for (uint8_t i = 0; i < lgth; ++i) {
        if (i == 0) *p_ie++ = uint8_t(((i_call_ref & 1) << 7) | ((i_call_ref >> 1) & 0x7F));
        else *p_ie++ = uint8_t(i_call_ref >> (8 * i));
    }
}

uint8_t ns_snd_mns(uint8_t code) {
    message* m = p_snd_msg_ns;
    core.reports.push_back({code, std::vector<uint8_t>(msg_inline_data(m), msg_inline_data(m) + m->data_size)});
    return RES_DONE;
}

// ---------------------------------------------------------------------------
// Runtime stand-ins.

void trap(int code, const char* name) { throw codec_test::trapped(code, name); }

uint8_t read_checking_mode(void) { return core.checking; }
uint8_t congestion_busy(void) { return 0; }

void prepare_data_to_send(message** m, buffer** b, uint16_t size, uint8_t** data) {
    static uint8_t block[164];
    message* msg = reinterpret_cast<message*>(block);
    std::memset(block, 0, sizeof block);
    msg->data_offset = MESSAGE_HEADER_SIZE;
    msg->data_size = uint8_t(size);
    *m = msg;
    *b = nullptr;
    *data = block + MESSAGE_HEADER_SIZE;
}

} // extern "C"
