// Error recording and the report to network-signalling management.
#include "stack/ns/ns_err.h"

#include <cstring>

#include "stack/ns/ns_codec.h"
#include "stack/services/entity.h"

extern "C" {

ns_error_rec error_stack[NS_ERROR_STACK_SIZE];
uint8_t      nb_error = 0;
uint8_t      ns_fatal_error_flag = 0;

const uint8_t* ns_error_table_of(uint8_t operator_code) {
    switch (operator_code) {
    case 2: return VN3_TABLE_ERROR;
    case 3: return VN6_TABLE_ERROR;
    case 4: return TR6_TABLE_ERROR;
    case 5: return BT2_TABLE_ERROR;
    case 6: return AT5_TABLE_ERROR;
    case 8: return DMS_TABLE_ERROR;
    case 9: return NTT_TABLE_ERROR;
    case 11: return ETS_TABLE_ERROR;
    case 15: return AU1_TABLE_ERROR;
    case 17: return HKT_TABLE_ERROR;
    case 20: return NI2_TABLE_ERROR;
    default: return nullptr;
    }
}

static void report(uint8_t code, uint8_t value, uint8_t diag) {
    // A message full of bad elements records an error for each: while the
    // pools are congested the reports (counts for management) are left
    // out, so that a peer's garbage cannot take the last messages.
    if (congestion_busy()) return;
    message* saved = p_snd_msg_ns;
    message* m = nullptr;
    buffer*  b = nullptr;
    uint8_t* d = nullptr;
    prepare_data_to_send(&m, &b, NS_ERROR_REPORT_SIZE, &d);
    if (!m || !d) return;
    std::memset(d, 0, NS_ERROR_REPORT_SIZE);
    bool from_dl = i_entity_origination == ENT_DL_D || i_entity_origination == ENT_DL;
    d[0] = ENT_NS;
    d[1] = 'r';
    d[2] = code;
    d[3] = ns_dl_current() ? ns_dl_tei() : 0;
    d[4] = protocol_discr;
    d[5] = i_call_ref_lgth;
    d[8] = uint8_t(i_call_ref >> 24);
    d[9] = uint8_t(i_call_ref >> 16);
    d[10] = uint8_t(i_call_ref >> 8);
    d[11] = uint8_t(i_call_ref);
    d[12] = ns_call_current() ? ns_call_state() : 0;
    d[14] = 0;
    d[15] = from_dl ? spdu_id : 0xFF;
    d[16] = 0;
    d[17] = from_dl ? 0xFF : ssdu_id;
    d[18] = from_dl ? diag : ie_codeset;
    d[20] = 0;
    d[21] = value;
    d[22] = ie_instance;
    d[23] = diag;
    p_snd_msg_ns = m;
    ns_snd_mns(NS_ERROR_REPORT);
    p_snd_msg_ns = saved;
}

uint8_t error_set(uint8_t code, uint8_t value, uint8_t diag) {
    int pos = -1;
    for (int i = 0; i < NS_ERROR_CODES; ++i)
        if (table_error_common[i].code == code) { pos = i; break; }
    if (pos < 0) trap(399, "error_set");
    uint8_t sev = p_tab_error ? p_tab_error[pos] : 'F';
    if (sev == 'I') return 'N';
    error_stack[nb_error] = {code, value, diag, sev, table_error_common[pos].category};
    if (sev == 'F') ns_fatal_error_flag = 1;
    if (nb_error < NS_ERROR_STACK_SIZE - 1) ++nb_error;
    report(code, value, diag);
    return sev;
}

} // extern "C"
