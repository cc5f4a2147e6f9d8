// Element instance areas, registry and string store of the current event.
#include "stack/ns/ns_inst.h"

#include <cstring>

#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_core.h"
#include "stack/services/entity.h"

extern "C" {

ns_i_congest_level   i_congest_level[NS_NB_CONGEST_LEVEL];
ns_i_bc              i_bc[NS_NB_BC];
ns_i_cause           i_cause[NS_NB_CAUSE];
ns_i_call_id         i_call_id[NS_NB_CALL_ID];
ns_i_call_state      i_call_state[NS_NB_CALL_STATE];
ns_i_chan_id         i_chan_id[NS_NB_CHAN_ID];
ns_i_facility        i_facility[NS_NB_FACILITY];
ns_i_progress_ind    i_progress_ind[NS_NB_PROGRESS_IND];
ns_i_spf_fac         i_spf_fac[NS_NB_SPF_FAC];
ns_i_notif_ind       i_notif_ind[NS_NB_NOTIF_IND];
ns_i_display         i_display[NS_NB_DISPLAY];
ns_i_date_time       i_date_time[NS_NB_DATE_TIME];
ns_i_keypad          i_keypad[NS_NB_KEYPAD];
ns_i_signal          i_signal[NS_NB_SIGNAL];
ns_i_calling_nb      i_calling_nb[NS_NB_CALLING_NB];
ns_i_sub_add         i_calling_sub_add[NS_NB_CALLING_SUB_ADD];
ns_i_called_nb       i_called_nb[NS_NB_CALLED_NB];
ns_i_sub_add         i_called_sub_add[NS_NB_CALLED_SUB_ADD];
ns_i_transit_net_sel i_transit_net_sel[NS_NB_TRANSIT_NET_SEL];
ns_i_restart_ind     i_restart_ind[NS_NB_RESTART_IND];
ns_i_llc             i_llc[NS_NB_LLC];
ns_i_hlc             i_hlc[NS_NB_HLC];
ns_i_uui             i_uui[NS_NB_UUI];
ns_i_advice_charge   i_advice_charge[NS_NB_ADVICE_CHARGE];
ns_i_assoc_type      i_assoc_type[NS_NB_ASSOC_TYPE];
ns_i_endpoint_id     i_endpoint_id[NS_NB_ENDPOINT_ID];
ns_i_feature_act     i_feature_act[NS_NB_FEATURE_ACT];
ns_i_feature_ind     i_feature_ind[NS_NB_FEATURE_IND];
ns_i_information_rq  i_information_rq[NS_NB_INFORMATION_RQ];
ns_i_spid            i_spid[NS_NB_SPID];
ns_i_os_accss        i_os_accss[NS_NB_OS_ACCSS];
ns_i_call_appear     i_call_appear[NS_NB_CALL_APPEAR];
ns_i_redir_nb        i_redir_nb[NS_NB_REDIR_NB];
ns_i_sub_add         i_redir_sub_add[NS_NB_REDIR_SUB_ADD];
ns_i_sub_add         i_redir_sub_add_net_spf[NS_NB_REDIR_SUB_ADD];
ns_i_redirection_nb  i_redirection_nb[NS_NB_REDIRECTION_NB];
ns_i_redirection_nb  i_redirection_nb_net_spf[NS_NB_REDIRECTION_NB];
ns_i_calling_nb      i_conn_nb[NS_NB_CONN_NB];
ns_i_o_called_nb     i_o_called_nb[NS_NB_O_CALLED_NB];
ns_i_prot_ver_ctrl   i_prot_ver_ctrl[NS_NB_PROT_VER_CTRL];
ns_i_date            i_date[NS_NB_DATE];
ns_i_charging_info   i_charging_info[NS_NB_CHARGING_INFO];
ns_i_service_ind     i_service_ind[NS_NB_SERVICE_IND];
ns_i_fac_select      i_fac_select[NS_NB_FAC_SELECT];
ns_i_fac_stat        i_fac_stat[NS_NB_FAC_STAT];
ns_i_add_attrib      i_add_attrib[NS_NB_ADD_ATTRIB];
ns_i_te_cap          i_te_cap[NS_NB_TE_CAP];
ns_i_switchhook      i_switchhook[NS_NB_SWITCHHOOK];
ns_i_repeat_ind      i_repeat_ind[NS_NB_REPEAT_IND];
ns_i_service_id      i_service_id[NS_NB_SERVICE_ID];
ns_i_call_appear     i_sel_call_appear[NS_NB_SEL_CALL_APPEAR];
ns_i_call_appear     i_ori_call_appear[NS_NB_ORI_CALL_APPEAR];
ns_i_call_appear     i_dest_call_appear[NS_NB_DEST_CALL_APPEAR];
ns_i_other_call_ref  i_other_call_ref[NS_NB_OTHER_CALL_REF];
ns_i_adjunct_con     i_adjunct_con[NS_NB_ADJUNCT_CON];
ns_i_display_fld     i_display_fld[NS_NB_DISPLAY_FLD];
ns_i_display_con     i_display_con[NS_NB_DISPLAY_CON];
ns_i_keypad_con      i_keypad_con[NS_NB_KEYPAD_CON];
ns_i_managmnt        i_managmnt[NS_NB_MANAGMNT];
ns_i_user_mode       i_user_mode[NS_NB_USER_MODE];
ns_i_uui             i_user_fac[NS_NB_USER_FAC];
ns_i_uui             i_user_pcs[NS_NB_USER_PCS];
ns_i_uui             i_pcs_user[NS_NB_USER_PCS];

ns_ie_i_entry tab_ie_i[NS_REGISTRY_SIZE] = {{0xFF, 0, 0}};
uint8_t       x_ie_i = 0;
uint8_t       ind_buffer[NS_IND_BUFFER_SIZE];
uint8_t*      p_ind_buffer = ind_buffer;
uint8_t       diagnostic = 0;

static ns_ie_i_entry save_tab_ie_i[NS_REGISTRY_SIZE] = {{0xFF, 0, 0}};
static uint8_t       save_x_ie_i = 0;
static uint8_t*      save_p_ind_buffer = ind_buffer;

static int find_entry(uint8_t codeset, uint8_t id) {
    for (int i = 0; i < x_ie_i; ++i)
        if (tab_ie_i[i].id == id && tab_ie_i[i].codeset == codeset) return i;
    return -1;
}

int reset_ie_i(int x) {
    x_ie_i = 0;
    tab_ie_i[0] = {0xFF, 0, 0};
    p_ind_buffer = ind_buffer;
    return x;
}

uint8_t set_ie_i(uint8_t codeset, uint8_t id) {
    int i = find_entry(codeset, id);
    if (i >= 0) {
        if (tab_ie_i[i].count < 0xFF) ++tab_ie_i[i].count;
        return tab_ie_i[i].count;
    }
    // 35 elements and the end mark; a 36th distinct element is refused.
    if (x_ie_i >= NS_REGISTRY_SIZE - 1) return 0;
    tab_ie_i[x_ie_i] = {id, codeset, 1};
    ++x_ie_i;
    tab_ie_i[x_ie_i] = {0xFF, 0, 0};
    return 1;
}

uint8_t is_ie_i(uint8_t codeset, uint8_t id) { return find_entry(codeset, id) >= 0 ? 6 : 7; }

uint8_t nb_ie_i(uint8_t codeset, uint8_t id) {
    int i = find_entry(codeset, id);
    return i >= 0 ? tab_ie_i[i].count : 0;
}

int save_ie_i(int x) {
    std::memcpy(save_tab_ie_i, tab_ie_i, sizeof tab_ie_i);
    save_x_ie_i = x_ie_i;
    save_p_ind_buffer = p_ind_buffer;
    return x;
}

int roll_back_ie_i(int x) {
    std::memcpy(tab_ie_i, save_tab_ie_i, sizeof tab_ie_i);
    x_ie_i = save_x_ie_i;
    p_ind_buffer = save_p_ind_buffer;
    return x;
}

uint8_t discard_ie_i(uint8_t codeset, uint8_t id) {
    save_ie_i(0);
    int i = find_entry(codeset, id);
    if (i < 0) return RES_DONE;
    for (int k = i; k < x_ie_i; ++k) tab_ie_i[k] = tab_ie_i[k + 1];
    --x_ie_i;
    tab_ie_i[x_ie_i] = {0xFF, 0, 0};
    return RES_DONE;
}

uint16_t ns_ind_buffer_room(void) {
    if (p_ind_buffer < ind_buffer || p_ind_buffer > ind_buffer + NS_IND_BUFFER_SIZE) return 0;
    return uint16_t(ind_buffer + NS_IND_BUFFER_SIZE - p_ind_buffer);
}

uint8_t ns_ie_instance_fits(uint8_t codeset, uint8_t id, uint8_t instance) {
    uint8_t row = ns_access_tab_ie(uint16_t(codeset * 256 + id));
    if (row == RES_NO_INDEX) return 0;
    const ns_tab_ie_row& r = p_tab_ie[row];
    if (instance >= r.capacity) return 0;
    return uint32_t(instance + 1) * r.inst_size <= r.area_size ? 1 : 0;
}

void ie_implicit_val_x(uint8_t codeset, uint8_t id, uint8_t instance) {
    uint8_t row = ns_access_tab_ie(uint16_t(codeset * 256 + id));
    if (row == RES_NO_INDEX) return;
    const ns_tab_ie_row& r = p_tab_ie[row];
    if (!r.area || r.inst_size == 0) return;
    if (!ns_ie_instance_fits(codeset, id, instance)) trap(307, "ie_implicit_val_x");
    uint8_t* inst = r.area + size_t(instance) * r.inst_size;
    const void* df = direction == NS_DIR_SPDU_DEC ? r.df_spdu : r.df_ssdu;
    if (df) std::memcpy(inst, df, r.inst_size);
    else std::memset(inst, 0xFF, r.inst_size);
}

constexpr uint8_t OPERATOR_TR6 = 4;
constexpr uint8_t OPERATOR_AT5 = 6;

uint8_t set_i_cause(uint8_t cause_class, uint8_t value, const uint8_t* diag) {
    ns_i_cause& c = i_cause[0];
    if (ns_na_operator_code() == OPERATOR_TR6) {
        c.coding_standard = 2;
        c.location = 15;
    } else {
        c.coding_standard = 0;
        c.location = 0;
        c.recommendation = 0;
    }
    c.cause_class = cause_class;
    c.cause_value = value;
    if (!diag) {
        c.diagnostic_length = 0;
        c.diagnostic_text = nullptr;
    } else if (((cause_class & 7) << 4 | (value & 15)) == 0x66) {
        c.diagnostic_length = 3;   // the timer's number, "303"
        c.diagnostic_text = const_cast<uint8_t*>(diag);
    } else {
        c.diagnostic_length = 1;
        diagnostic = *diag;
        c.diagnostic_text = &diagnostic;
    }
    set_ie_i(0, 0x08);
    return cause_class;
}

uint8_t set_i_state(uint8_t state) {
    direction = NS_DIR_SPDU_ENC;
    ie_implicit_val_x(0, 0x14, 0);
    if (ns_na_operator_code() == OPERATOR_AT5 && state == 6) state = 0;
    // A call still waiting for its data link is unknown to the network,
    // and 253 has no coding in the element.
    if (state == NS_CALL_WAIT_DL) state = 0;
    i_call_state[0].call_state_value = state;
    if (ns_na_operator_code() != OPERATOR_TR6) set_ie_i(0, 0x14);
    return RES_DONE;
}

} // extern "C"
