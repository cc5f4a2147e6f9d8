// Generated from the AT&T 5ESS variant's tables; edit the tables, not by hand.
#include "stack/ns/usa/at5_tables.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"

namespace {

using ns_prog::I;
#define OF(s, f) static_cast<uint16_t>(offsetof(s, f))

const ns_instr AT5_SSDU_BC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 34, 0, 0, OF(ns_i_bc, transfer_capability)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, transfer_capability), 0, 1, 0),
    I(NS_OP_FIELD, 35, 0, 0, OF(ns_i_bc, transfer_mode)),
    I(NS_OP_XFIELD, 7, 0, 0, OF(ns_i_bc, transfer_mode), OF(ns_i_bc, transfer_rate)),
    I(NS_OP_FIELD, 19, 0, 0, OF(ns_i_bc, layer_octets_marker)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, layer_octets_marker), 0, 1, 0),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_bc, transfer_mode), OF(ns_i_bc, layer_1_identifier)),
    I(NS_OP_XFIELD, 1, 0, 0, OF(ns_i_bc, layer_1_identifier), OF(ns_i_bc, layer_1_protocol)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, layer_octets_marker), 0, 0, 2),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_bc, transfer_mode), OF(ns_i_bc, layer_3_identifier)),
    I(NS_OP_XFIELD, 1, 0, 0, OF(ns_i_bc, layer_3_identifier), OF(ns_i_bc, layer_3_protocol)),
    I(NS_OP_ELSE),
    I(NS_OP_SPARE, 2),
    I(NS_OP_ENDIF),
    I(NS_OP_ELSE),
    I(NS_OP_SPARE, 4),
    I(NS_OP_ENDIF),
    I(NS_OP_ELSE),
    I(NS_OP_SPARE, 7),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr AT5_SSDU_CHAN_ID[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 37, 0, 0, OF(ns_i_chan_id, interface_type)),
    I(NS_OP_FIELD, 9, 0, 0, OF(ns_i_chan_id, preferred_exclusive)),
    I(NS_OP_XFIELD, 8, 0, 0, OF(ns_i_chan_id, interface_type), OF(ns_i_chan_id, channel_selection)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_chan_id, interface_type), 0, 1, 0),
    I(NS_OP_FIELD, 11, 0, 0, OF(ns_i_chan_id, primary_rate_coding_standard)),
    I(NS_OP_FIELD, 10, 0, 0, OF(ns_i_chan_id, channel_type)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, at5_chan_id_chan_nb_ssdu),
    I(NS_OP_STRING, 1, 30, 1, OF(ns_i_chan_id, channel_list_length), OF(ns_i_chan_id, channel_list)),
    I(NS_OP_ELSE),
    I(NS_OP_SPARE, 3),
    I(NS_OP_ENDIF),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, at5_chan_id_ssdu),
};
const ns_instr AT5_SSDU_TE_CAP[] = {
    I(NS_OP_START),
    I(NS_OP_END),
};
const ns_instr AT5_SSDU_KEYPAD[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 36, 3, OF(ns_i_keypad, length), OF(ns_i_keypad, text)),
    I(NS_OP_END),
};
const ns_instr AT5_SSDU_SWITCHHOOK[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 17, 0, 0, OF(ns_i_switchhook, hook_value)),
    I(NS_OP_END),
};
const ns_instr AT5_SSDU_CALLED_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 25, 0, 0, OF(ns_i_called_nb, type_of_number)),
    I(NS_OP_FIELD, 24, 0, 0, OF(ns_i_called_nb, numbering_plan)),
    I(NS_OP_STRING, 1, 16, 3, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_END),
};
const ns_instr AT5_SSDU_CALLING_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 25, 0, 0, OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_FIELD, 24, 0, 0, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_STRING, 1, 15, 2, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr AT5_SSDU_LLC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 11, 0, 0, OF(ns_i_llc, coding_standard)),
    I(NS_OP_FIELD, 34, 0, 0, OF(ns_i_llc, transfer_capability)),
    I(NS_OP_FIELD, 35, 0, 0, OF(ns_i_llc, transfer_mode)),
    I(NS_OP_XFIELD, 7, 0, 0, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, transfer_rate)),
    I(NS_OP_FIELD, 31, 0, 0, OF(ns_i_llc, structure)),
    I(NS_OP_FIELD, 32, 0, 0, OF(ns_i_llc, symmetry)),
    I(NS_OP_XFIELD, 7, 0, 0, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, destination_rate)),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, layer_1_identifier)),
    I(NS_OP_XFIELD, 4, 0, 0, OF(ns_i_llc, layer_1_identifier), OF(ns_i_llc, layer_1_protocol)),
    I(NS_OP_FIELD, 33, 0, 0, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 36, 0, 0, OF(ns_i_llc, user_rate)),
    I(NS_OP_FIELD, 19, 0, 0, OF(ns_i_llc, second_layer_marker)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, second_layer_marker), 0, 0, 2),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, layer_3_identifier)),
    I(NS_OP_XFIELD, 4, 0, 0, OF(ns_i_llc, layer_3_identifier), OF(ns_i_llc, layer_3_protocol)),
    I(NS_OP_ELSE),
    I(NS_OP_SPARE, 2),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr AT5_SSDU_UUI[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 125, 1, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_END),
};
const ns_instr AT5_SSDU_ORI_CALL_APPEAR[] = {
    I(NS_OP_START),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, at5_ori_call_appear_ssdu),
};
const ns_instr AT5_SSDU_DEST_CALL_APPEAR[] = {
    I(NS_OP_START),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, at5_dest_call_appear_ssdu),
};
const ns_instr AT5_SSDU_SEL_CALL_APPEAR[] = {
    I(NS_OP_START),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, at5_sel_call_appear_ssdu),
};
const ns_instr AT5_SSDU_FEATURE_ACT[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 3, 0, 0, OF(ns_i_feature_act, button_type)),
    I(NS_OP_FIELD, 23, 0, 0, OF(ns_i_feature_act, module_number)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, at5_feature_act_ssdu),
};
const ns_instr AT5_SSDU_CAUSE[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 21, 0, 0, OF(ns_i_cause, location)),
    I(NS_OP_FIELD, 5, 0, 0, OF(ns_i_cause, cause_class)),
    I(NS_OP_XFIELD, 2, 0, 0, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_STRING, 0, 18, 4, OF(ns_i_cause, diagnostic_length), OF(ns_i_cause, diagnostic_text)),
    I(NS_OP_END),
};
const ns_instr AT5_SSDU_OTHER_CALL_REF[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_other_call_ref, conn_id)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, at5_conn_id_to_call_ref),
};
const ns_instr AT5_SSDU_SERVICE_ID[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_service_id, service_identifier)),
    I(NS_OP_END),
};
const ns_instr AT5_SSDU_PROGRESS_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 28, 0, 0, OF(ns_i_progress_ind, location)),
    I(NS_OP_FIELD, 27, 0, 0, OF(ns_i_progress_ind, progress_description)),
    I(NS_OP_END),
};
const ns_instr AT5_SSDU_SIGNAL[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 29, 0, 0, OF(ns_i_signal, signal_value)),
    I(NS_OP_END),
};
const ns_instr AT5_SSDU_FEATURE_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 0, 0, OF(ns_i_feature_ind, button_type)),
    I(NS_OP_FIELD, 23, 0, 0, OF(ns_i_feature_ind, module_number)),
    I(NS_OP_FIELD, 30, 0, 0, OF(ns_i_feature_ind, status_type)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, at5_feature_ind_init_ssdu),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, at5_feature_ind_ssdu),
};
const ns_instr AT5_SSDU_FEATURE_IND_MS[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 16, 0, 0, OF(ns_i_feature_ind, feature_meaning)),
    I(NS_OP_END),
};
const ns_instr AT5_SSDU_ADJUNCT_CON[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 1, 0, 0, OF(ns_i_adjunct_con, adjunct_control_value)),
    I(NS_OP_END),
};
const ns_instr AT5_SSDU_DISPLAY_FLD[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 13, 0, 0, OF(ns_i_display_fld, display_mode)),
    I(NS_OP_FIELD, 15, 0, 0, OF(ns_i_display_fld, display_submode)),
    I(NS_OP_FIELD, 14, 0, 0, OF(ns_i_display_fld, display_field_type)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_display_fld, display_field_type), 0, 0, 1),
    I(NS_OP_STRING, 1, 40, 4, OF(ns_i_display_fld, length), OF(ns_i_display_fld, text)),
    I(NS_OP_ELSE),
    I(NS_OP_STRING, 1, 40, 1, OF(ns_i_display_fld, length), OF(ns_i_display_fld, text)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr AT5_SSDU_DISPLAY[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 40, 1, OF(ns_i_display, length), OF(ns_i_display, text)),
    I(NS_OP_END),
};
const ns_instr AT5_SSDU_KEYPAD_CON[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 7, 0, 0, OF(ns_i_keypad_con, call_reference_type)),
    I(NS_OP_END),
};
const ns_instr AT5_SSDU_DISPLAY_CON[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_display_con, display_control_mode)),
    I(NS_OP_END),
};
const ns_instr AT5_SSDU_ASSOC_TYPE[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 2, 0, 0, OF(ns_i_assoc_type, associated_type)),
    I(NS_OP_END),
};

constexpr ns_ssdu_ie_row CONN_RQ_AT5[] = {
    {0, 0x04, 1, 'M', AT5_SSDU_BC, 0},  // 0 bearer capability
    {0, 0x18, 1, 'O', AT5_SSDU_CHAN_ID, 0},  // 1 channel identification
    {0, 0x24, 1, 'O', AT5_SSDU_TE_CAP, 0},  // 2 terminal capabilities
    {0, 0x2C, 1, 'O', AT5_SSDU_KEYPAD, 0},  // 3 keypad facility
    {0, 0x36, 1, 'O', AT5_SSDU_SWITCHHOOK, 0},  // 4 switchhook
    {0, 0x70, 1, 'O', AT5_SSDU_CALLED_NB, 0},  // 5 called party number
    {0, 0x6C, 1, 'O', AT5_SSDU_CALLING_NB, 0},  // 6 calling party number
    {0, 0x7C, 1, 'O', AT5_SSDU_LLC, 0},  // 7 low layer compatibility
    {15, 0x21, 1, 'O', nullptr, 0},  // 8 sending complete
    {0, 0x7E, 1, 'O', AT5_SSDU_UUI, 0},  // 9 user-user
    {6, 0x23, 1, 'O', AT5_SSDU_ORI_CALL_APPEAR, 0},  // 10 origination call appearance
    {6, 0x38, 1, 'O', AT5_SSDU_FEATURE_ACT, 0},  // 11 feature activation
};
constexpr ns_ssdu_ie_row CONN_RS_AT5[] = {
    {0, 0x18, 1, 'O', AT5_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x24, 1, 'O', AT5_SSDU_TE_CAP, 0},  // 1 terminal capabilities
    {0, 0x36, 1, 'O', AT5_SSDU_SWITCHHOOK, 0},  // 2 switchhook
    {0, 0x7E, 1, 'O', AT5_SSDU_UUI, 0},  // 3 user-user
};
constexpr ns_ssdu_ie_row CLEAR_RQ_AT5[] = {
    {0, 0x08, 1, 'M', AT5_SSDU_CAUSE, 0},  // 0 cause
    {0, 0x36, 1, 'O', AT5_SSDU_SWITCHHOOK, 0},  // 1 switchhook
    {0, 0x7E, 1, 'O', AT5_SSDU_UUI, 0},  // 2 user-user
};
constexpr ns_ssdu_ie_row CLEAR_RS_AT5[] = {
    {0, 0x08, 1, 'O', AT5_SSDU_CAUSE, 0},  // 0 cause
    {0, 0x7E, 1, 'O', AT5_SSDU_UUI, 0},  // 1 user-user
};
constexpr ns_ssdu_ie_row INFO_RQ_AT5[] = {
    {15, 0x21, 1, 'O', nullptr, 0},  // 0 sending complete
    {0, 0x2C, 1, 'O', AT5_SSDU_KEYPAD, 0},  // 1 keypad facility
    {0, 0x36, 1, 'O', AT5_SSDU_SWITCHHOOK, 0},  // 2 switchhook
    {6, 0x37, 1, 'O', AT5_SSDU_OTHER_CALL_REF, 0},  // 3 other call reference
    {6, 0x38, 1, 'O', AT5_SSDU_FEATURE_ACT, 0},  // 4 feature activation
};
constexpr ns_ssdu_ie_row SPF_FACILITY_RQ_AT5[] = {
    {0, 0x7F, 1, 'M', AT5_SSDU_SERVICE_ID, 0},  // 0 service identifier
    {0, 0x18, 1, 'O', AT5_SSDU_CHAN_ID, 0},  // 1 channel identification
    {0, 0x36, 1, 'O', AT5_SSDU_SWITCHHOOK, 0},  // 2 switchhook
    {6, 0x37, 1, 'O', AT5_SSDU_OTHER_CALL_REF, 0},  // 3 other call reference
};
constexpr ns_ssdu_ie_row ALERT_RQ_AT5[] = {
    {0, 0x18, 1, 'O', AT5_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x24, 1, 'O', AT5_SSDU_TE_CAP, 0},  // 1 terminal capabilities
    {0, 0x7E, 1, 'O', AT5_SSDU_UUI, 0},  // 2 user-user
};
constexpr ns_ssdu_ie_row CALL_PROC_RQ_AT5[] = {
    {0, 0x18, 1, 'O', AT5_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x24, 1, 'O', AT5_SSDU_TE_CAP, 0},  // 1 terminal capabilities
};
constexpr ns_ssdu_ie_row CONN_IN_AT5[] = {
    {0, 0x04, 1, 'M', AT5_SSDU_BC, 0},  // 0 bearer capability
    {0, 0x18, 1, 'M', AT5_SSDU_CHAN_ID, 0},  // 1 channel identification
    {0, 0x1E, 1, 'O', AT5_SSDU_PROGRESS_IND, 0},  // 2 progress indicator
    {0, 0x34, 1, 'O', AT5_SSDU_SIGNAL, 0},  // 3 signal
    {0, 0x70, 1, 'O', AT5_SSDU_CALLED_NB, 0},  // 4 called party number
    {0, 0x6C, 1, 'O', AT5_SSDU_CALLING_NB, 0},  // 5 calling party number
    {0, 0x7C, 1, 'O', AT5_SSDU_LLC, 0},  // 6 low layer compatibility
    {0, 0x7E, 1, 'O', AT5_SSDU_UUI, 0},  // 7 user-user
    {6, 0x22, 1, 'O', AT5_SSDU_SEL_CALL_APPEAR, 0},  // 8 selected call appearance
    {6, 0x25, 1, 'O', AT5_SSDU_DEST_CALL_APPEAR, 0},  // 9 destination call appearance
    {6, 0x39, 1, 'O', AT5_SSDU_FEATURE_IND, 0},  // 10 feature indication
    {6, 0x3A, 1, 'O', AT5_SSDU_ADJUNCT_CON, 0},  // 11 adjunct control
    {6, 0x3C, 1, 'O', AT5_SSDU_DISPLAY_FLD, 0},  // 12 display field
    {6, 0x28, 1, 'O', AT5_SSDU_DISPLAY, 0},  // 13 display
};
constexpr ns_ssdu_ie_row CONN_CO_AT5[] = {
    {0, 0x18, 1, 'O', AT5_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x34, 1, 'O', AT5_SSDU_SIGNAL, 0},  // 1 signal
    {0, 0x1E, 1, 'O', AT5_SSDU_PROGRESS_IND, 0},  // 2 progress indicator
    {0, 0x7E, 1, 'O', AT5_SSDU_UUI, 0},  // 3 user-user
    {6, 0x39, 1, 'O', AT5_SSDU_FEATURE_IND, 0},  // 4 feature indication
    {6, 0x3C, 1, 'O', AT5_SSDU_DISPLAY_FLD, 0},  // 5 display field
    {6, 0x28, 1, 'O', AT5_SSDU_DISPLAY, 0},  // 6 display
};
constexpr ns_ssdu_ie_row CLEAR_IN_AT5[] = {
    {0, 0x08, 1, 'O', AT5_SSDU_CAUSE, 0},  // 0 cause
    {0, 0x34, 1, 'O', AT5_SSDU_SIGNAL, 0},  // 1 signal
    {0, 0x7E, 1, 'O', AT5_SSDU_UUI, 0},  // 2 user-user
    {6, 0x22, 1, 'O', AT5_SSDU_SEL_CALL_APPEAR, 0},  // 3 selected call appearance
    {6, 0x32, 1, 'O', AT5_SSDU_KEYPAD_CON, 0},  // 4 keypad control
    {6, 0x39, 1, 'O', AT5_SSDU_FEATURE_IND, 0},  // 5 feature indication
    {6, 0x3A, 1, 'O', AT5_SSDU_ADJUNCT_CON, 0},  // 6 adjunct control
    {6, 0x3C, 1, 'O', AT5_SSDU_DISPLAY_FLD, 0},  // 7 display field
    {6, 0x28, 1, 'O', AT5_SSDU_DISPLAY, 0},  // 8 display
};
constexpr ns_ssdu_ie_row CLEAR_CO_AT5[] = {
    {0, 0x08, 1, 'O', AT5_SSDU_CAUSE, 0},  // 0 cause
    {0, 0x34, 1, 'O', AT5_SSDU_SIGNAL, 0},  // 1 signal
    {0, 0x7E, 1, 'O', AT5_SSDU_UUI, 0},  // 2 user-user
    {6, 0x22, 1, 'O', AT5_SSDU_SEL_CALL_APPEAR, 0},  // 3 selected call appearance
    {6, 0x32, 1, 'O', AT5_SSDU_KEYPAD_CON, 0},  // 4 keypad control
    {6, 0x39, 1, 'O', AT5_SSDU_FEATURE_IND, 0},  // 5 feature indication
    {6, 0x3A, 1, 'O', AT5_SSDU_ADJUNCT_CON, 0},  // 6 adjunct control
    {6, 0x3C, 1, 'O', AT5_SSDU_DISPLAY_FLD, 0},  // 7 display field
    {6, 0x28, 1, 'O', AT5_SSDU_DISPLAY, 0},  // 8 display
};
constexpr ns_ssdu_ie_row INFO_IN_AT5[] = {
    {0, 0x18, 1, 'O', AT5_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x34, 1, 'O', AT5_SSDU_SIGNAL, 0},  // 1 signal
    {6, 0x22, 1, 'O', AT5_SSDU_SEL_CALL_APPEAR, 0},  // 2 selected call appearance
    {6, 0x32, 1, 'O', AT5_SSDU_KEYPAD_CON, 0},  // 3 keypad control
    {6, 0x39, 1, 'O', AT5_SSDU_FEATURE_IND, 0},  // 4 feature indication
    {6, 0x3A, 1, 'O', AT5_SSDU_ADJUNCT_CON, 0},  // 5 adjunct control
    {6, 0x3B, 1, 'O', AT5_SSDU_DISPLAY_CON, 0},  // 6 display control
    {6, 0x3C, 1, 'O', AT5_SSDU_DISPLAY_FLD, 0},  // 7 display field
    {6, 0x28, 1, 'O', AT5_SSDU_DISPLAY, 0},  // 8 display
};
constexpr ns_ssdu_ie_row SPF_FACILITY_CO_AT5[] = {
    {0, 0x7F, 1, 'M', AT5_SSDU_SERVICE_ID, 0},  // 0 service identifier
    {0, 0x08, 1, 'O', AT5_SSDU_CAUSE, 0},  // 1 cause
    {0, 0x18, 1, 'O', AT5_SSDU_CHAN_ID, 0},  // 2 channel identification
    {0, 0x34, 1, 'O', AT5_SSDU_SIGNAL, 0},  // 3 signal
    {6, 0x21, 1, 'O', AT5_SSDU_ASSOC_TYPE, 0},  // 4 association type
    {6, 0x22, 1, 'O', AT5_SSDU_SEL_CALL_APPEAR, 0},  // 5 selected call appearance
    {6, 0x25, 1, 'O', AT5_SSDU_DEST_CALL_APPEAR, 0},  // 6 destination call appearance
    {6, 0x37, 1, 'O', AT5_SSDU_OTHER_CALL_REF, 0},  // 7 other call reference
    {6, 0x39, 1, 'O', AT5_SSDU_FEATURE_IND, 0},  // 8 feature indication
    {6, 0x3A, 1, 'O', AT5_SSDU_ADJUNCT_CON, 0},  // 9 adjunct control
    {6, 0x3C, 1, 'O', AT5_SSDU_DISPLAY_FLD, 0},  // 10 display field
    {6, 0x28, 1, 'O', AT5_SSDU_DISPLAY, 0},  // 11 display
};
constexpr ns_ssdu_ie_row ALERT_IN_AT5[] = {
    {0, 0x1E, 1, 'O', AT5_SSDU_PROGRESS_IND, 0},  // 0 progress indicator
    {0, 0x34, 1, 'O', AT5_SSDU_SIGNAL, 0},  // 1 signal
    {0, 0x7E, 1, 'O', AT5_SSDU_UUI, 0},  // 2 user-user
    {6, 0x3C, 1, 'O', AT5_SSDU_DISPLAY_FLD, 0},  // 3 display field
    {6, 0x28, 1, 'O', AT5_SSDU_DISPLAY, 0},  // 4 display
};
constexpr ns_ssdu_ie_row CALL_PROC_IN_AT5[] = {
    {0, 0x18, 1, 'O', AT5_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x34, 1, 'O', AT5_SSDU_SIGNAL, 0},  // 1 signal
    {6, 0x3C, 1, 'O', AT5_SSDU_DISPLAY_FLD, 0},  // 2 display field
    {6, 0x28, 1, 'O', AT5_SSDU_DISPLAY, 0},  // 3 display
};
constexpr ns_ssdu_ie_row SETUP_ACK_IN_AT5[] = {
    {0, 0x18, 1, 'M', AT5_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x34, 1, 'O', AT5_SSDU_SIGNAL, 0},  // 1 signal
    {6, 0x3C, 1, 'O', AT5_SSDU_DISPLAY_FLD, 0},  // 2 display field
    {6, 0x28, 1, 'O', AT5_SSDU_DISPLAY, 0},  // 3 display
};
constexpr ns_ssdu_ie_row PROGRESS_IN_AT5[] = {
    {0, 0x08, 1, 'O', AT5_SSDU_CAUSE, 0},  // 0 cause
    {0, 0x1E, 1, 'M', AT5_SSDU_PROGRESS_IND, 0},  // 1 progress indicator
    {0, 0x34, 1, 'O', AT5_SSDU_SIGNAL, 0},  // 2 signal
    {0, 0x7E, 1, 'O', AT5_SSDU_UUI, 0},  // 3 user-user
    {6, 0x3C, 1, 'O', AT5_SSDU_DISPLAY_FLD, 0},  // 4 display field
    {6, 0x28, 1, 'O', AT5_SSDU_DISPLAY, 0},  // 5 display
};

} // namespace

extern "C" {

const ns_tab_ssdu_row AT5_TAB_SSDU[AT5_MX_SIZE_SSDU] = {
    {'A', 3, CONN_RQ_AT5, 12},
    {'B', 3, CONN_RS_AT5, 4},
    {'C', 3, CLEAR_RQ_AT5, 3},
    {'D', 3, CLEAR_RS_AT5, 2},
    {'E', 3, INFO_RQ_AT5, 5},
    {'K', 3, SPF_FACILITY_RQ_AT5, 4},
    {'G', 3, ALERT_RQ_AT5, 3},
    {'N', 3, CALL_PROC_RQ_AT5, 2},
    {'a', 0, CONN_IN_AT5, 14},
    {'b', 0, CONN_CO_AT5, 7},
    {'c', 0, CLEAR_IN_AT5, 9},
    {'d', 0, CLEAR_CO_AT5, 9},
    {'e', 0, INFO_IN_AT5, 9},
    {'w', 0, SPF_FACILITY_CO_AT5, 12},
    {'g', 0, ALERT_IN_AT5, 5},
    {'n', 0, CALL_PROC_IN_AT5, 4},
    {'o', 0, SETUP_ACK_IN_AT5, 4},
    {'p', 0, PROGRESS_IN_AT5, 6},
};

} // extern "C"

namespace at5_prog {
extern const ns_instr* const AT5_SSDU_BC_ref = AT5_SSDU_BC;
extern const ns_instr* const AT5_SSDU_CHAN_ID_ref = AT5_SSDU_CHAN_ID;
extern const ns_instr* const AT5_SSDU_TE_CAP_ref = AT5_SSDU_TE_CAP;
extern const ns_instr* const AT5_SSDU_KEYPAD_ref = AT5_SSDU_KEYPAD;
extern const ns_instr* const AT5_SSDU_SWITCHHOOK_ref = AT5_SSDU_SWITCHHOOK;
extern const ns_instr* const AT5_SSDU_CALLED_NB_ref = AT5_SSDU_CALLED_NB;
extern const ns_instr* const AT5_SSDU_CALLING_NB_ref = AT5_SSDU_CALLING_NB;
extern const ns_instr* const AT5_SSDU_LLC_ref = AT5_SSDU_LLC;
extern const ns_instr* const AT5_SSDU_UUI_ref = AT5_SSDU_UUI;
extern const ns_instr* const AT5_SSDU_ORI_CALL_APPEAR_ref = AT5_SSDU_ORI_CALL_APPEAR;
extern const ns_instr* const AT5_SSDU_DEST_CALL_APPEAR_ref = AT5_SSDU_DEST_CALL_APPEAR;
extern const ns_instr* const AT5_SSDU_SEL_CALL_APPEAR_ref = AT5_SSDU_SEL_CALL_APPEAR;
extern const ns_instr* const AT5_SSDU_FEATURE_ACT_ref = AT5_SSDU_FEATURE_ACT;
extern const ns_instr* const AT5_SSDU_CAUSE_ref = AT5_SSDU_CAUSE;
extern const ns_instr* const AT5_SSDU_OTHER_CALL_REF_ref = AT5_SSDU_OTHER_CALL_REF;
extern const ns_instr* const AT5_SSDU_SERVICE_ID_ref = AT5_SSDU_SERVICE_ID;
extern const ns_instr* const AT5_SSDU_PROGRESS_IND_ref = AT5_SSDU_PROGRESS_IND;
extern const ns_instr* const AT5_SSDU_SIGNAL_ref = AT5_SSDU_SIGNAL;
extern const ns_instr* const AT5_SSDU_FEATURE_IND_ref = AT5_SSDU_FEATURE_IND;
extern const ns_instr* const AT5_SSDU_FEATURE_IND_MS_ref = AT5_SSDU_FEATURE_IND_MS;
extern const ns_instr* const AT5_SSDU_ADJUNCT_CON_ref = AT5_SSDU_ADJUNCT_CON;
extern const ns_instr* const AT5_SSDU_DISPLAY_FLD_ref = AT5_SSDU_DISPLAY_FLD;
extern const ns_instr* const AT5_SSDU_DISPLAY_ref = AT5_SSDU_DISPLAY;
extern const ns_instr* const AT5_SSDU_KEYPAD_CON_ref = AT5_SSDU_KEYPAD_CON;
extern const ns_instr* const AT5_SSDU_DISPLAY_CON_ref = AT5_SSDU_DISPLAY_CON;
extern const ns_instr* const AT5_SSDU_ASSOC_TYPE_ref = AT5_SSDU_ASSOC_TYPE;
extern const named_prog AT5_SSDU_PROGS[] = {
    {"AT5_SSDU_BC", AT5_SSDU_BC},
    {"AT5_SSDU_CHAN_ID", AT5_SSDU_CHAN_ID},
    {"AT5_SSDU_TE_CAP", AT5_SSDU_TE_CAP},
    {"AT5_SSDU_KEYPAD", AT5_SSDU_KEYPAD},
    {"AT5_SSDU_SWITCHHOOK", AT5_SSDU_SWITCHHOOK},
    {"AT5_SSDU_CALLED_NB", AT5_SSDU_CALLED_NB},
    {"AT5_SSDU_CALLING_NB", AT5_SSDU_CALLING_NB},
    {"AT5_SSDU_LLC", AT5_SSDU_LLC},
    {"AT5_SSDU_UUI", AT5_SSDU_UUI},
    {"AT5_SSDU_ORI_CALL_APPEAR", AT5_SSDU_ORI_CALL_APPEAR},
    {"AT5_SSDU_DEST_CALL_APPEAR", AT5_SSDU_DEST_CALL_APPEAR},
    {"AT5_SSDU_SEL_CALL_APPEAR", AT5_SSDU_SEL_CALL_APPEAR},
    {"AT5_SSDU_FEATURE_ACT", AT5_SSDU_FEATURE_ACT},
    {"AT5_SSDU_CAUSE", AT5_SSDU_CAUSE},
    {"AT5_SSDU_OTHER_CALL_REF", AT5_SSDU_OTHER_CALL_REF},
    {"AT5_SSDU_SERVICE_ID", AT5_SSDU_SERVICE_ID},
    {"AT5_SSDU_PROGRESS_IND", AT5_SSDU_PROGRESS_IND},
    {"AT5_SSDU_SIGNAL", AT5_SSDU_SIGNAL},
    {"AT5_SSDU_FEATURE_IND", AT5_SSDU_FEATURE_IND},
    {"AT5_SSDU_FEATURE_IND_MS", AT5_SSDU_FEATURE_IND_MS},
    {"AT5_SSDU_ADJUNCT_CON", AT5_SSDU_ADJUNCT_CON},
    {"AT5_SSDU_DISPLAY_FLD", AT5_SSDU_DISPLAY_FLD},
    {"AT5_SSDU_DISPLAY", AT5_SSDU_DISPLAY},
    {"AT5_SSDU_KEYPAD_CON", AT5_SSDU_KEYPAD_CON},
    {"AT5_SSDU_DISPLAY_CON", AT5_SSDU_DISPLAY_CON},
    {"AT5_SSDU_ASSOC_TYPE", AT5_SSDU_ASSOC_TYPE},
};
extern const unsigned AT5_SSDU_PROGS_NB = 26;
} // namespace at5_prog
