// Element instances of the current event: one instance area per element
// (shared by every variant, as large as the most demanding variant needs),
// the registry of the elements present, and the per-event string store.
//
// Instance records: one octet per field, 255 = absent; a text is a length
// octet plus a pointer into the string store (or to the primitive side's
// characters). The element programs address fields by offset.
#pragma once

#include <cstddef>
#include <cstdint>

#include "stack/ns/ns_tables.h"

extern "C" {

struct ns_i_congest_level { uint8_t congestion_level; uint8_t reserved[3]; };

struct ns_i_bc {
    uint8_t coding_standard, transfer_capability, transfer_mode, transfer_rate;
    uint8_t structure, configuration, establishment, symmetry, destination_rate;
    uint8_t layer_1_identifier, layer_1_protocol, synchronous_asynchronous;
    uint8_t negotiation, user_rate, intermediate_rate;
    uint8_t nic_on_transmission, nic_on_reception;
    uint8_t flow_control_on_transmission, flow_control_on_reception;
    uint8_t rate_adaption_header, multiple_frame_establishment, mode_of_operation;
    uint8_t lli_negotiation, assignor_assignee, in_band_out_band_negotiation;
    uint8_t stop_bits, data_bits, parity, duplex_mode, modem_type;
    uint8_t layer_2_identifier, layer_2_protocol, layer_3_identifier, layer_3_protocol;
    uint8_t rate_multiplier;                      // multirate (North America)
    uint8_t layer_octets_marker;                  // AT&T 5ESS: 0 none, 1 one layer octet, 2 two
};

struct ns_i_cause {
    uint8_t  coding_standard, location, recommendation, cause_class, cause_value;
    uint8_t  diagnostic_value, diagnostic_length, spare;
    uint8_t* diagnostic_text;
};
static_assert(sizeof(ns_i_cause) == 16);
static_assert(offsetof(ns_i_cause, cause_class) == 3);
static_assert(offsetof(ns_i_cause, diagnostic_length) == 6);

// 1TR6 carries the call identity as one raw octet.
struct ns_i_call_id { uint8_t spare, length, call_identity; uint8_t reserved[5]; uint8_t* text; };
static_assert(sizeof(ns_i_call_id) == 16);

struct ns_i_call_state { uint8_t coding_standard, call_state_value; uint8_t reserved[6]; };
static_assert(sizeof(ns_i_call_state) == 8);

struct ns_i_chan_id {
    uint8_t  interface_identifier_present, interface_type, preferred_exclusive;
    uint8_t  d_channel_indicator, channel_selection, spare;
    uint8_t  primary_rate_coding_standard, number_map, channel_type, channel_number;
    uint8_t  channel_list_length, interface_identifier;
    uint8_t  reserved[4];
    uint8_t* channel_list;
};
static_assert(offsetof(ns_i_chan_id, channel_selection) == 4);

struct ns_i_facility {
    uint8_t  protocol_profile, short_length_form;
    uint8_t  component_tag_class, component_tag_form, component_type, component_length;
    uint8_t  invoke_identifier_tag_class, invoke_identifier_tag_form, invoke_identifier_tag_number;
    uint8_t  invoke_identifier_length;
    uint8_t  reserved_a[6];
    uint8_t* invoke_identifier;
    uint8_t  second_tag_class, second_tag_form, second_tag_number, second_length;
    uint8_t  operation_or_error_value;
    uint8_t  argument_tag_class, argument_tag_form, argument_tag_number, argument_length;
    uint8_t  service_tag_class, service_tag_form, service_tag_number, service_length, service;
    uint8_t  preferred_tag_class, preferred_tag_form, preferred_tag_number, preferred_length, preferred;
    uint8_t  reserved_b[5];
};

struct ns_i_progress_ind { uint8_t coding_standard, location, progress_description; uint8_t reserved[5]; };
static_assert(sizeof(ns_i_progress_ind) == 8);

constexpr uint8_t NS_NET_ID_SIZE = 10;   // network identification, 0 included
struct ns_i_spf_fac {
    uint8_t  network_identification_length, network_identification_type;
    uint8_t  network_identification_plan, facility_specification_length;
    uint8_t  network_identification[NS_NET_ID_SIZE];
    uint8_t  reserved[2];
    uint8_t* facility_specification;
    // North America: the two fixed bits and the facility coding value of octet 6.
    uint8_t  o6_7, o6_6, facility_coding_value, o5_7, o5_6;
    // VN6: the facility state and code; VN3 and VN6: the registration
    // parameter text and the charging value carried to call control.
    uint8_t  facility_state, facility_code, parameter_length;
    uint8_t* parameter_text;
    uint32_t charging_value;
    uint8_t  reserved_b[4];
    // 1TR6: the facility code and service sit in the network identification
    // type and plan; then the additional information and the parameters.
    uint8_t  additional_information, additional_information_selector, protocol;
    uint8_t  data_bits, stop_bits, parity, user_rate;
    uint8_t  facility_parameter_1, facility_parameter_2;
    uint8_t  reserved_c[7];
};

struct ns_i_notif_ind { uint8_t notification_description; uint8_t reserved[3]; };

// DMS-100 keeps its display type in `spare`.
struct ns_i_display { uint8_t spare, length, associated_information; uint8_t reserved[5]; uint8_t* text; };
struct ns_i_keypad { uint8_t length; uint8_t reserved[7]; uint8_t* text; };

struct ns_i_date_time { uint8_t year, month, day, hour, minute, second; uint8_t reserved[2]; };
static_assert(sizeof(ns_i_date_time) == 8);

struct ns_i_signal { uint8_t signal_value; uint8_t reserved[3]; };

struct ns_i_calling_nb {
    uint8_t  type_of_number, numbering_plan, presentation_indicator, screening_indicator;
    uint8_t  digit_count;
    uint8_t  reserved[3];
    uint8_t* digits;
};

struct ns_i_sub_add {
    uint8_t  type_of_subaddress, odd_even_indicator, authority_and_format_identifier, length;
    uint8_t  reserved[4];
    uint8_t* text;
};
typedef ns_i_sub_add ns_i_calling_sub_add;
typedef ns_i_sub_add ns_i_called_sub_add;

struct ns_i_called_nb {
    uint8_t  type_of_number, numbering_plan, digit_count;
    uint8_t  reserved[5];
    uint8_t* digits;
};

struct ns_i_transit_net_sel {
    uint8_t  type_of_network_identification, network_identification_plan, length;
    uint8_t  reserved[5];
    uint8_t* text;
};

struct ns_i_restart_ind { uint8_t restart_class; uint8_t reserved[3]; };

struct ns_i_llc {
    uint8_t coding_standard, transfer_capability, out_band_negotiation, transfer_mode;
    uint8_t transfer_rate, structure, configuration, establishment, symmetry, destination_rate;
    uint8_t layer_1_identifier, layer_1_protocol, synchronous_asynchronous;
    uint8_t negotiation, user_rate, intermediate_rate;
    uint8_t nic_on_transmission, nic_on_reception;
    uint8_t flow_control_on_transmission, flow_control_on_reception;
    uint8_t rate_adaption_header, multiple_frame_establishment, mode_of_operation;
    uint8_t lli_negotiation, assignor_assignee, in_band_out_band_negotiation;
    uint8_t stop_bits, data_bits, parity, duplex_mode, modem_type;
    uint8_t layer_2_identifier, layer_2_protocol;
    uint8_t layer_2_optional_information, layer_2_option_2;
    uint8_t layer_3_identifier, layer_3_protocol, layer_3_optional_information;
    uint8_t rate_multiplier;
    uint8_t second_layer_marker;                  // AT&T 5ESS: 2 when a second layer octet is present
};

struct ns_i_hlc {
    uint8_t coding_standard, interpretation, presentation_method;
    uint8_t high_layer_characteristics, extended_high_layer_characteristics;
    uint8_t reserved[3];
};

struct ns_i_uui { uint8_t protocol_discriminator, length; uint8_t reserved[6]; uint8_t* text; };

// VN3 user mode (codeset 6); the VN3/VN6 user facility and the VN6
// user-to-PCS and PCS-to-user elements are laid out as user-user.
struct ns_i_user_mode { uint8_t mode_coding, mode_value; uint8_t reserved[2]; };
static_assert(sizeof(ns_i_user_mode) == 4);

struct ns_i_advice_charge {
    uint8_t  charging_type, amount_length;
    uint8_t  reserved_a[6];
    uint8_t* amount;
    uint8_t  coding_standard, national_bit, charging_period, period_multiplier;
    uint8_t  reserved_b[4];
};

// AT&T 5ESS associated type (codeset 6): read by that variant's evaluator.
struct ns_i_assoc_type { uint8_t associated_type; uint8_t reserved[3]; };

// North American elements.
struct ns_i_endpoint_id { uint8_t user_service_identifier, interpreter, terminal_identifier; uint8_t reserved[5]; };
struct ns_i_feature_act {
    uint8_t feature_identifier, extension;
    uint8_t button_type, module_number, reserved_bits, button_number;   // AT&T 5ESS
    uint8_t reserved[2];
};
static_assert(sizeof(ns_i_feature_act) == 8);

// AT&T 5ESS feature indication: up to 84 (status types 0, 1) or 252
// (status type 2) items; item_index is the last item's index once decoded.
constexpr uint8_t NS_FEATURE_IND_AB = 84;
constexpr uint8_t NS_FEATURE_IND_C  = 252;
struct ns_i_feature_ind {
    uint8_t feature_identifier, extension, status;
    uint8_t button_type, module_number, status_type;
    uint8_t leading_value_1, leading_value_2, feature_meaning;
    uint8_t item_index, first_item, ssdu_item_index;
    uint8_t reserved[4];
    uint8_t list_a[NS_FEATURE_IND_AB];
    uint8_t list_b[NS_FEATURE_IND_AB];
    uint8_t list_c[NS_FEATURE_IND_C];
};
static_assert(sizeof(ns_i_feature_ind) == 436);
struct ns_i_information_rq { uint8_t information_type, information_indicator, information_specifier; uint8_t reserved[5]; };
struct ns_i_spid { uint8_t length; uint8_t reserved[7]; uint8_t* text; };
struct ns_i_os_accss { uint8_t o3_7_3, type_of_access; uint8_t reserved[6]; };
struct ns_i_call_appear { uint8_t call_appearance_number, extension_value; uint8_t reserved[6]; };
struct ns_i_redir_nb {
    uint8_t  type_of_number, numbering_plan, presentation_indicator, screening_indicator;
    uint8_t  reason_for_redirection, digit_count;
    uint8_t  reserved[2];
    uint8_t* digits;
};
struct ns_i_redirection_nb {
    uint8_t  type_of_number, numbering_plan, digit_count;
    uint8_t  presentation_indicator, screening_indicator, reason_for_redirection;
    uint8_t  reserved[2];
    uint8_t* digits;
};
struct ns_i_o_called_nb {
    uint8_t  type_of_number, numbering_plan, presentation_indicator, screening_indicator;
    uint8_t  reason_for_redirection, call_forwarding_no_reply_bit, redirection_counter, digit_count;
    uint8_t* digits;
};
struct ns_i_prot_ver_ctrl { uint8_t o3_4_1, version, o5_7_1; uint8_t reserved[5]; };

// 1TR6 date (IA5 text) and charging information (codeset 6).
struct ns_i_date { uint8_t length; uint8_t reserved[7]; uint8_t* text; };
struct ns_i_charging_info { uint8_t charging_type; uint8_t reserved[3]; uint32_t charging_value; };
// 1TR6 codeset 6: service indicator with its additional information,
// facility select and status, additional transmit attributes.
struct ns_i_service_ind {
    uint8_t service, additional_information, additional_information_selector, protocol;
    uint8_t data_bits, stop_bits, parity, user_rate;
    uint8_t reserved[4];
};
static_assert(sizeof(ns_i_service_ind) == 12);
struct ns_i_fac_select { uint8_t facility_code, service; uint8_t reserved[6]; };
struct ns_i_fac_stat { uint8_t length; uint8_t reserved[7]; uint8_t* text; };
struct ns_i_add_attrib { uint8_t request_indication_flag, attribute; uint8_t reserved[6]; };

// AT&T 5ESS elements (codeset 6 but terminal capabilities, switchhook and
// the service identifier).
struct ns_i_te_cap { uint8_t o3_8_7, o3_6_1; uint8_t reserved[6]; };
struct ns_i_switchhook { uint8_t hook_value; uint8_t reserved[7]; };
struct ns_i_service_id { uint8_t service_identifier; uint8_t reserved[7]; };
// NTT repeat indicator (single octet, indication in bits 4-1).
struct ns_i_repeat_ind { uint8_t repeat_indication; uint8_t reserved[3]; };
struct ns_i_other_call_ref { uint8_t flag_bit, call_reference_value, conn_id; uint8_t reserved[5]; };
struct ns_i_adjunct_con { uint8_t adjunct_control_value; uint8_t reserved[7]; };
struct ns_i_display_fld {
    uint8_t  display_mode, display_submode, display_field_type, length;
    uint8_t  reserved[4];
    uint8_t* text;
};
struct ns_i_display_con { uint8_t display_control_mode; uint8_t reserved[7]; };
struct ns_i_keypad_con { uint8_t call_reference_type; uint8_t reserved[7]; };

// Management information: the fixed octets and up to two parameters; the
// text of parameter 1 (the SPID) is held in the record.
constexpr uint8_t NS_MAN_PARAMS   = 2;
constexpr uint8_t NS_MAN_TEXT_MAX = 20;
struct ns_i_man_param { uint8_t identifier, length, value_octet, value, value_flag; };
struct ns_i_managmnt {
    uint8_t        protocol_octet, reference, operation_class, operation_type, operation_value;
    uint8_t        parameter_count;
    uint8_t        parameter_text[NS_MAN_TEXT_MAX + 1];
    ns_i_man_param param[NS_MAN_PARAMS];
    uint8_t        reserved[7];
};
static_assert(sizeof(ns_i_managmnt) == 44);

// Instances per area: the largest capacity any variant's catalogue gives.
constexpr uint8_t NS_NB_CONGEST_LEVEL = 1;
constexpr uint8_t NS_NB_BC            = 1;
constexpr uint8_t NS_NB_CAUSE         = 4;
constexpr uint8_t NS_NB_CALL_ID       = 1;
constexpr uint8_t NS_NB_CALL_STATE    = 1;
constexpr uint8_t NS_NB_CHAN_ID       = 5;
constexpr uint8_t NS_NB_FACILITY      = 4;
constexpr uint8_t NS_NB_PROGRESS_IND  = 2;
constexpr uint8_t NS_NB_SPF_FAC       = 4;
constexpr uint8_t NS_NB_NOTIF_IND     = 2;
constexpr uint8_t NS_NB_DISPLAY       = 9;
constexpr uint8_t NS_NB_DATE_TIME     = 1;
constexpr uint8_t NS_NB_KEYPAD        = 1;
constexpr uint8_t NS_NB_SIGNAL        = 1;
constexpr uint8_t NS_NB_CALLING_NB    = 2;
constexpr uint8_t NS_NB_CALLING_SUB_ADD = 1;
constexpr uint8_t NS_NB_CALLED_NB     = 1;
constexpr uint8_t NS_NB_CALLED_SUB_ADD = 1;
constexpr uint8_t NS_NB_TRANSIT_NET_SEL = 4;
constexpr uint8_t NS_NB_RESTART_IND   = 1;
constexpr uint8_t NS_NB_LLC           = 1;
constexpr uint8_t NS_NB_HLC           = 1;
constexpr uint8_t NS_NB_UUI           = 1;
constexpr uint8_t NS_NB_ADVICE_CHARGE = 1;
constexpr uint8_t NS_NB_ASSOC_TYPE    = 1;
constexpr uint8_t NS_NB_ENDPOINT_ID   = 2;
constexpr uint8_t NS_NB_FEATURE_ACT   = 1;
constexpr uint8_t NS_NB_FEATURE_IND   = 2;
constexpr uint8_t NS_NB_INFORMATION_RQ = 1;
constexpr uint8_t NS_NB_SPID          = 1;
constexpr uint8_t NS_NB_OS_ACCSS      = 1;
constexpr uint8_t NS_NB_CALL_APPEAR   = 1;
constexpr uint8_t NS_NB_REDIR_NB      = 1;
constexpr uint8_t NS_NB_REDIR_SUB_ADD = 1;
constexpr uint8_t NS_NB_REDIRECTION_NB = 1;
constexpr uint8_t NS_NB_CONN_NB       = 1;
constexpr uint8_t NS_NB_O_CALLED_NB   = 1;
constexpr uint8_t NS_NB_PROT_VER_CTRL = 1;
constexpr uint8_t NS_NB_DATE          = 1;
constexpr uint8_t NS_NB_CHARGING_INFO = 1;
constexpr uint8_t NS_NB_SERVICE_IND   = 1;
constexpr uint8_t NS_NB_FAC_SELECT    = 1;
constexpr uint8_t NS_NB_FAC_STAT      = 1;
constexpr uint8_t NS_NB_ADD_ATTRIB    = 1;
constexpr uint8_t NS_NB_TE_CAP        = 1;
constexpr uint8_t NS_NB_SWITCHHOOK    = 1;
constexpr uint8_t NS_NB_SERVICE_ID    = 1;
constexpr uint8_t NS_NB_REPEAT_IND    = 1;
constexpr uint8_t NS_NB_SEL_CALL_APPEAR = 1;
constexpr uint8_t NS_NB_ORI_CALL_APPEAR = 1;
constexpr uint8_t NS_NB_DEST_CALL_APPEAR = 1;
constexpr uint8_t NS_NB_OTHER_CALL_REF = 1;
constexpr uint8_t NS_NB_ADJUNCT_CON   = 1;
constexpr uint8_t NS_NB_DISPLAY_FLD   = 9;
constexpr uint8_t NS_NB_DISPLAY_CON   = 1;
constexpr uint8_t NS_NB_KEYPAD_CON    = 1;
constexpr uint8_t NS_NB_MANAGMNT      = 9;
constexpr uint8_t NS_NB_USER_MODE     = 1;
constexpr uint8_t NS_NB_USER_FAC      = 1;
constexpr uint8_t NS_NB_USER_PCS      = 1;

extern ns_i_congest_level   i_congest_level[NS_NB_CONGEST_LEVEL];
extern ns_i_bc              i_bc[NS_NB_BC];
extern ns_i_cause           i_cause[NS_NB_CAUSE];
extern ns_i_call_id         i_call_id[NS_NB_CALL_ID];
extern ns_i_call_state      i_call_state[NS_NB_CALL_STATE];
extern ns_i_chan_id         i_chan_id[NS_NB_CHAN_ID];
extern ns_i_facility        i_facility[NS_NB_FACILITY];
extern ns_i_progress_ind    i_progress_ind[NS_NB_PROGRESS_IND];
extern ns_i_spf_fac         i_spf_fac[NS_NB_SPF_FAC];
extern ns_i_notif_ind       i_notif_ind[NS_NB_NOTIF_IND];
extern ns_i_display         i_display[NS_NB_DISPLAY];
extern ns_i_date_time       i_date_time[NS_NB_DATE_TIME];
extern ns_i_keypad          i_keypad[NS_NB_KEYPAD];
extern ns_i_signal          i_signal[NS_NB_SIGNAL];
extern ns_i_calling_nb      i_calling_nb[NS_NB_CALLING_NB];
extern ns_i_sub_add         i_calling_sub_add[NS_NB_CALLING_SUB_ADD];
extern ns_i_called_nb       i_called_nb[NS_NB_CALLED_NB];
extern ns_i_sub_add         i_called_sub_add[NS_NB_CALLED_SUB_ADD];
extern ns_i_transit_net_sel i_transit_net_sel[NS_NB_TRANSIT_NET_SEL];
extern ns_i_restart_ind     i_restart_ind[NS_NB_RESTART_IND];
extern ns_i_llc             i_llc[NS_NB_LLC];
extern ns_i_hlc             i_hlc[NS_NB_HLC];
extern ns_i_uui             i_uui[NS_NB_UUI];
extern ns_i_advice_charge   i_advice_charge[NS_NB_ADVICE_CHARGE];
extern ns_i_assoc_type      i_assoc_type[NS_NB_ASSOC_TYPE];
extern ns_i_endpoint_id     i_endpoint_id[NS_NB_ENDPOINT_ID];
extern ns_i_feature_act     i_feature_act[NS_NB_FEATURE_ACT];
extern ns_i_feature_ind     i_feature_ind[NS_NB_FEATURE_IND];
extern ns_i_information_rq  i_information_rq[NS_NB_INFORMATION_RQ];
extern ns_i_spid            i_spid[NS_NB_SPID];
extern ns_i_os_accss        i_os_accss[NS_NB_OS_ACCSS];
extern ns_i_call_appear     i_call_appear[NS_NB_CALL_APPEAR];
extern ns_i_redir_nb        i_redir_nb[NS_NB_REDIR_NB];
extern ns_i_sub_add         i_redir_sub_add[NS_NB_REDIR_SUB_ADD];
extern ns_i_sub_add         i_redir_sub_add_net_spf[NS_NB_REDIR_SUB_ADD];
extern ns_i_redirection_nb  i_redirection_nb[NS_NB_REDIRECTION_NB];
extern ns_i_redirection_nb  i_redirection_nb_net_spf[NS_NB_REDIRECTION_NB];
extern ns_i_calling_nb      i_conn_nb[NS_NB_CONN_NB];
extern ns_i_o_called_nb     i_o_called_nb[NS_NB_O_CALLED_NB];
extern ns_i_prot_ver_ctrl   i_prot_ver_ctrl[NS_NB_PROT_VER_CTRL];
extern ns_i_date            i_date[NS_NB_DATE];
extern ns_i_charging_info   i_charging_info[NS_NB_CHARGING_INFO];
extern ns_i_service_ind     i_service_ind[NS_NB_SERVICE_IND];
extern ns_i_fac_select      i_fac_select[NS_NB_FAC_SELECT];
extern ns_i_fac_stat        i_fac_stat[NS_NB_FAC_STAT];
extern ns_i_add_attrib      i_add_attrib[NS_NB_ADD_ATTRIB];
extern ns_i_te_cap          i_te_cap[NS_NB_TE_CAP];
extern ns_i_switchhook      i_switchhook[NS_NB_SWITCHHOOK];
extern ns_i_service_id      i_service_id[NS_NB_SERVICE_ID];
extern ns_i_repeat_ind      i_repeat_ind[NS_NB_REPEAT_IND];
extern ns_i_call_appear     i_sel_call_appear[NS_NB_SEL_CALL_APPEAR];
extern ns_i_call_appear     i_ori_call_appear[NS_NB_ORI_CALL_APPEAR];
extern ns_i_call_appear     i_dest_call_appear[NS_NB_DEST_CALL_APPEAR];
extern ns_i_other_call_ref  i_other_call_ref[NS_NB_OTHER_CALL_REF];
extern ns_i_adjunct_con     i_adjunct_con[NS_NB_ADJUNCT_CON];
extern ns_i_display_fld     i_display_fld[NS_NB_DISPLAY_FLD];
extern ns_i_display_con     i_display_con[NS_NB_DISPLAY_CON];
extern ns_i_keypad_con      i_keypad_con[NS_NB_KEYPAD_CON];
extern ns_i_managmnt        i_managmnt[NS_NB_MANAGMNT];
extern ns_i_user_mode       i_user_mode[NS_NB_USER_MODE];
extern ns_i_uui             i_user_fac[NS_NB_USER_FAC];
extern ns_i_uui             i_user_pcs[NS_NB_USER_PCS];
extern ns_i_uui             i_pcs_user[NS_NB_USER_PCS];

// ---------------------------------------------------------------------------
// Registry and string store

constexpr uint8_t  NS_REGISTRY_SIZE = 36;    // 35 elements and the end mark
constexpr uint16_t NS_IND_BUFFER_SIZE = 260;

struct ns_ie_i_entry { uint8_t id, codeset, count; };
static_assert(sizeof(ns_ie_i_entry) == 3);

extern ns_ie_i_entry tab_ie_i[NS_REGISTRY_SIZE];
extern uint8_t       x_ie_i;
extern uint8_t       ind_buffer[NS_IND_BUFFER_SIZE];
extern uint8_t*      p_ind_buffer;
extern uint8_t       diagnostic;

int     reset_ie_i(int x);
uint8_t set_ie_i(uint8_t codeset, uint8_t id);   // new count; 0 when the registry is full
uint8_t is_ie_i(uint8_t codeset, uint8_t id);    // 6 registered, 7 not
uint8_t nb_ie_i(uint8_t codeset, uint8_t id);
int     save_ie_i(int x);
int     roll_back_ie_i(int x);
uint8_t discard_ie_i(uint8_t codeset, uint8_t id);
uint8_t set_i_cause(uint8_t cause_class, uint8_t value, const uint8_t* diag);
uint8_t set_i_state(uint8_t state);

// Room left in the string store; a writer that needs n octets asks first.
uint16_t ns_ind_buffer_room(void);

// Default value of one instance (trap 307 beyond the catalogue's capacity:
// callers that act on received data check with ns_ie_instance_fits first).
void    ie_implicit_val_x(uint8_t codeset, uint8_t id, uint8_t instance);
uint8_t ns_ie_instance_fits(uint8_t codeset, uint8_t id, uint8_t instance);  // 1 / 0

} // extern "C"
