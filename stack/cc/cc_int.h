// Call control internals shared by the core's files and the variants:
// per-message working values, the current tables, the steps each file
// offers the others. Everything has C linkage: the variants and the
// layer-4 module bind to these names.
#pragma once

#include <cstdint>

#include "stack/cc/cc_acu.h"
#include "stack/cc/cc_objects.h"
#include "stack/services/message.h"

extern "C" {

// NS <-> CC primitive codes.
constexpr uint8_t CONN_RQ = 'A', CONN_RS = 'B', CLEAR_RQ = 'C', CLEAR_RS = 'D', INFO_RQ = 'E';
constexpr uint8_t ALERT_RQ = 'G', SUSPEND_RQ = 'H', RESUME_RQ = 'I', SPF_FACILITY_RQ = 'K';
constexpr uint8_t FAC_RQ = 'K', SPF_REGISTRATION_RQ = 'L', USER_INFO_RQ = 'M';
constexpr uint8_t CALL_PROC_RQ = 'N', SETUP_ACK_RQ = 'O', RESTART_RQ = 'Q', REROUTE_RQ = 'R';
constexpr uint8_t RESTART_RS = 'Y', STATUS_ENQ_RQ = 'T';
constexpr uint8_t CONN_IN = 'a', CONN_CO = 'b', CLEAR_IN = 'c', CLEAR_CO = 'd', INFO_IN = 'e';
constexpr uint8_t SUSPEND_CO = 'f', ALERT_IN = 'g', USER_INFO_IN = 'm', CALL_PROC_IN = 'n';
constexpr uint8_t SETUP_ACK_IN = 'o', PROGRESS_IN = 'p', RESTART_IN = 'q', FAC_CO = 's';
constexpr uint8_t RESUME_CO = 'v', SPF_FACILITY_CO = 'w', SPF_REGISTRATION_CO = 'x';
constexpr uint8_t NOTIFY_IN = 'z', NS_ERR_IN = '?';

// Reader results.
constexpr uint8_t CC_PRESENT = 6, CC_ABSENT = 7;

// IE letters of call control.
constexpr uint8_t IE_UUI = 'e', IE_CAUSE = 'f', IE_CALLING_NB = 'g', IE_CALLED_NB = 'h';
constexpr uint8_t IE_CALLING_SUB = 'i', IE_CALLED_SUB = 'j', IE_CHAN_ID = 'k', IE_RESTART = 'l';
constexpr uint8_t IE_SPF_FAC = 'm', IE_SENDING_COMPLETE = 'n', IE_FACILITY = 'o', IE_DISPLAY = 'p';
constexpr uint8_t IE_CHARGING = 'q', IE_SEL_CALL_APPEAR = '{', IE_SERVICE_ID = '|';
constexpr uint8_t IE_OTHER_CALL_REF = '}', IE_DEST_CALL_APPEAR = '~';

// Field numbers.
constexpr uint8_t FLD_CAUSE_CLASS = 4, FLD_CAUSE_VALUE = 5, FLD_RESTART_CLASS = 6;
constexpr uint8_t FLD_CHAN_SEL = 7, FLD_CHAN_EXCL = 8, FLD_CHARGING_TYPE = 9;
constexpr uint8_t FLD_CHARGING_PERIOD = 10, FLD_CHARGING_MULTI = 11, FLD_CHARGING_VALUE = 12;
constexpr uint8_t FLD_DISPLAY_TYPE = 42, FLD_SEL_CALL_APPEAR = 43, FLD_SERVICE_ID = 44;
constexpr uint8_t FLD_OTHER_CONN_ID = 45, FLD_SCREENING = 46, FLD_DEST_CALL_APPEAR = 47;

// Event identifiers: sapi * 256 + code.
constexpr uint16_t ev(uint8_t sapi, uint8_t code) { return uint16_t(sapi * 256 + code); }

// ---------------------------------------------------------------------------
// Current objects and per-message values.
extern message* p_rcv_msg_cc;
extern message* p_snd_msg_cc;
extern buffer*  p_buffer_cc;
extern uint8_t  cc_current_nai, cc_current_conn_id, cc_current_ent_user, cc_current_sapi_user;
extern uint8_t  cc_other_conn_id;
extern uint8_t  ret_code_cc, cc_init_flag;
extern uint8_t  from_id, from_sapi, event_id_cc;
extern uint16_t cc_event_id;
extern uint8_t* p_cc_data;                  // data of the received message

extern uint8_t  cc_error_to, cc_error_sapi, cc_error_class, cc_error_value;

extern uint8_t  cc_chan_id[2];             // channel number, then 0
extern uint8_t  cc_chan_excl, cc_store_chan_id, cc_chan_id_from_user, cc_restart_indicator;
extern uint8_t* p_cc_uui;
extern uint8_t  cc_uui_size;
extern uint8_t* p_cc_facility;
extern uint8_t  cc_facility_size;
extern uint8_t  cc_spf_facility_action, cc_spf_facility_code;
extern uint32_t cc_charging_value;
extern uint8_t  cc_charging_type, cc_charging_period, cc_charging_multi;
extern uint8_t  cc_setup_report_in;
extern uint8_t  cc_interworking;
extern uint8_t  cc_layer_1_info[5];
extern const uint8_t cc_default_56k_layer_1_info[5];

extern uint8_t  cc_display_instance_nb;
extern uint8_t  cc_display_size[5];
extern uint8_t* p_cc_display[5];
extern uint8_t  cc_display_type[5];
extern uint16_t cc_display_total_size;

extern uint8_t* p_called_nb;
extern uint8_t  cc_called_nb_size;
extern uint8_t* p_called_sub_add;
extern uint8_t  cc_called_sub_add_size;

// Request values read by the builders.
extern char*    p_rq_address;
extern char*    p_rq_subaddress;
extern char*    p_calling_address;
extern char*    p_calling_subaddress;
extern uint8_t  cc_sending_complete;
extern char*    p_call_id;
extern uint8_t  cc_call_appear;
extern uint8_t  cc_button_type, cc_module_nb, cc_button_nb, cc_switchhook;
extern uint8_t  p_cc_empty_string[1];

// SSDU writing and reading context.
extern uint8_t* p__start;
extern uint8_t* p__offset;
extern uint8_t* p__val;

// Current variant tables.
extern const uint8_t*          p_cc_param;
extern const cc_fct_1_row*     p_cc_uchar_fct_table;
extern const cc_fct_1_row*     p_cc_uchar_fct_1p_table;
extern const cc_fct_2uc_row*   p_cc_uchar_fct_2uc_table;
extern const cc_fct_3uc_row*   p_cc_uchar_fct_3uc_table;
extern const cc_p_fct_2uc_row* p_cc_p_fct_2uc_table;

// Network choice.
extern uint8_t cc_net_idx, cc_select_op;
extern uint8_t t_cc_net_config[CC_OPERATOR_NB];
extern const uint8_t T_CC_NET_PRESENCE[CC_OPERATOR_NB];
extern uint8_t cc_vn2, cc_vn3, cc_vn6, cc_tr6, cc_bt2, cc_at5, cc_at9, cc_dms, cc_ntt, cc_kdd;
extern uint8_t cc_ets, cc_bv1, cc_ni1, cc_swd, cc_au1, cc_qsi, cc_hkt, cc_bip, cc_ni2;
extern uint8_t cc_a17, cc_a11, cc_e10;

// ---------------------------------------------------------------------------
// Variant access, through the current tables.
inline uint8_t cc_param(uint8_t k) { return p_cc_param ? p_cc_param[k] : 0; }
uint8_t  cc_get_ie(uint8_t code, uint8_t letter);
uint8_t  cc_lgth_str(uint8_t code, uint8_t letter);
uint8_t  cc_get_chan(uint8_t code, uint8_t letter);
uint8_t  cc_next_instance(uint8_t code, uint8_t letter);
uint8_t  cc_remaining_instance(uint8_t code, uint8_t letter);
uint8_t  cc_get_val(uint8_t code, uint8_t letter, uint8_t field);
uint8_t* cc_p_str(uint8_t code, uint8_t letter);
uint8_t  cc_is_tr6(void);

// cc.cpp
uint8_t cc_build_object(const uint8_t* record);

// cc_net.cpp
uint8_t cc_check_network(uint8_t op, uint8_t def_op, uint16_t country, uint16_t def_country);
uint8_t cc_get_network(uint8_t op, uint16_t country);
uint8_t cc_get_net_idx(uint8_t op);
void    cc_build_fct(uint8_t op);
void    cc_reset_op_idx(void);
uint8_t cc_build_p_table(void);

// cc_serv.cpp: services, layer-1 information, B channels, restart.
const cc_service* get_p_cc_service(uint8_t mode, uint8_t key);
uint8_t cc_service_to_class(uint8_t letter);
const cc_service* cc_access_service(uint8_t letter);
void    cc_reset_temp_layer_1_info(void);
void    cc_reset_call_layer_1_info(void);
void    cc_get_layer_1_info_from_msg(const uint8_t* src);
void    cc_put_layer_1_info_from_temp(uint8_t* dst);
uint8_t cc_read_chan_id(uint8_t code);
void    cc_read_uui_from_ns(uint8_t code);
uint8_t cc_find_free_b_chan(void);
uint8_t cc_chan_valid(uint8_t ch);
uint8_t cc_chan_busy(uint8_t ch);
void    cc_alloc_b_chan(uint8_t ch);
void    cc_free_b_chan(uint8_t ch);
void    cc_b_switch(uint8_t ch, uint8_t state);
void    cc_b_init_stop(uint8_t state);
void    cc_reset_b_chan(void);
void    cc_set_call_b_chan(uint8_t ch);
int     cc_snd_ced(int x);
uint8_t cc_test_chan_id_match(int entry);
uint8_t cc_restart_chan_id(void);
uint8_t cc_restart(void);

// cc_rcv.cpp
uint8_t cc_rcv(void);
uint8_t check_cli(uint8_t indicator);
int     cc_address_filtering(int start);
uint8_t cc_test_address_match(int entry);
uint8_t strcmp_reverse(const char* a, const char* b);
void    cc_decode_address(char** address, char** subaddress);
void    cc_build_address(const char* nb, const char* sub, char* dst);
uint16_t cc_strlen(const char* s);
// A subaddress of a received primitive into dst (at most 20 characters,
// NUL-ended, a leading 'P' dropped); its size with the NUL, 0 when absent.
uint8_t  cc_take_sub_add(uint8_t code, uint8_t letter, char* dst);

// cc_snd.cpp
uint8_t  cc_snd_to_ns(uint8_t code);
void     cc_snd_to_user(uint8_t code);
void     cc_retransmit_to_user(uint8_t code);
uint8_t* cc_alloc_data(uint16_t size);
void     cc_snd_acu_progress_in(uint8_t ch, uint8_t indicator);
void     cc_snd_acu_err_in(uint8_t letter, uint8_t value);
void     cc_snd_to_mph(uint8_t code);
void     cc_set_ns_error(uint8_t cls, uint8_t value);
void     cc_set_acu_error(uint8_t ret);
void     cc_set_error(uint8_t sapi, uint8_t cls, uint8_t value, uint8_t ret);
void     cc_error_process(void);
void     cc_call_clear(void);
void     cc_set_state(uint8_t s);
void     cc_retrieve_previous_state(void);
uint8_t  ns_int_set_offset(uint8_t slot);
void     ns_int_init_ctx_rq_rs(uint8_t n, uint8_t* area);
void     cc_store_display(acu_display_block* block, uint8_t* text_area, const uint8_t* data_start);
void     cc_get_charging_value(uint8_t code);
uint8_t  cc_copy_uui(uint8_t* dst);
uint8_t  cc_cause_byte(uint8_t code);

// cc_state.cpp, cc_offer.cpp, cc_switch.cpp
uint8_t cc_state_driven(void);
uint8_t cc_process_conn_in(uint8_t* ch);
void    cc_offering_tail(void);
void    cc_collect_digits(void);
uint8_t cc_facility_rq_on_call(void);
void    cc_spf_facility_co(void);
void    cc_spf_result(void);
uint8_t cc_switch(void);

} // extern "C"
