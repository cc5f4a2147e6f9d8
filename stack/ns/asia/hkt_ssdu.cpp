// Generated from the Hong Kong variant's tables; edit the tables, not by hand.
#include "stack/ns/asia/ntt_hkt_tables.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"

namespace {

using ns_prog::I;
#define OF(s, f) static_cast<uint16_t>(offsetof(s, f))

const ns_instr HKT_P_BC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 43, 0, 0, OF(ns_i_bc, transfer_capability)),
    I(NS_OP_FIELD, 50, 0, 0, OF(ns_i_bc, transfer_rate)),
    I(NS_OP_FIELD, 37, 0, 0, OF(ns_i_bc, structure)),
    I(NS_OP_XFIELD, 2, 0, 0, OF(ns_i_bc, layer_1_identifier), OF(ns_i_bc, layer_1_protocol)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, hkt_bc_ra_ssdu),
};
const ns_instr HKT_P_CALLED_NB[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 20, 2, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_END),
};
const ns_instr HKT_P_CALLED_SUB_ADD[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 39, 0, 0, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 38, 0, 0, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_STRING, 1, 21, 2, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_END),
};
const ns_instr HKT_P_CALLING_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 6, 0, 0, OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_FIELD, 4, 0, 0, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_FIELD, 48, 0, 0, OF(ns_i_calling_nb, presentation_indicator)),
    I(NS_OP_FIELD, 34, 0, 0, OF(ns_i_calling_nb, screening_indicator)),
    I(NS_OP_STRING, 1, 17, 1, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr HKT_P_CALLING_SUB_ADD[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 39, 0, 0, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 38, 0, 0, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_STRING, 1, 21, 2, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_END),
};
const ns_instr HKT_P_CALL_ID[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 8, 1, OF(ns_i_call_id, length), OF(ns_i_call_id, text)),
    I(NS_OP_END),
};
const ns_instr HKT_P_CAUSE[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 19, 0, 0, OF(ns_i_cause, location)),
    I(NS_OP_FIELD, 2, 0, 0, OF(ns_i_cause, cause_class)),
    I(NS_OP_XFIELD, 1, 0, 0, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_STRING, 0, 27, 1, OF(ns_i_cause, diagnostic_length), OF(ns_i_cause, diagnostic_text)),
    I(NS_OP_END),
};
const ns_instr HKT_P_CHAN_ID[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 51, 0, 0, OF(ns_i_chan_id, interface_type)),
    I(NS_OP_FIELD, 7, 0, 0, OF(ns_i_chan_id, interface_identifier_present)),
    I(NS_OP_FIELD, 9, 0, 0, OF(ns_i_chan_id, preferred_exclusive)),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_chan_id, interface_type), OF(ns_i_chan_id, channel_selection)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_chan_id, interface_type), 0, 1, 0),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_chan_id, interface_identifier)),
    I(NS_OP_FIELD, 10, 0, 0, OF(ns_i_chan_id, number_map)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, hkt_chan_id_chan_nb_ssdu),
    I(NS_OP_STRING, 1, 3, 1, OF(ns_i_chan_id, channel_list_length), OF(ns_i_chan_id, channel_list)),
    I(NS_OP_ELSE),
    I(NS_OP_SPARE, 3),
    I(NS_OP_ENDIF),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, hkt_chan_id_ssdu),
};
const ns_instr HKT_P_DISPLAY[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 0, 32, 1, OF(ns_i_display, length), OF(ns_i_display, text)),
    I(NS_OP_END),
};
const ns_instr HKT_P_FEATURE_ACT[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_feature_act, feature_identifier)),
    I(NS_OP_END),
};
const ns_instr HKT_P_FEATURE_IND[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_feature_ind, feature_identifier)),
    I(NS_OP_FIELD, 46, 0, 0, OF(ns_i_feature_ind, status)),
    I(NS_OP_END),
};
const ns_instr HKT_P_HLC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 41, 0, 0, OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_FIELD, 41, 0, 0, OF(ns_i_hlc, extended_high_layer_characteristics)),
    I(NS_OP_END),
};
const ns_instr HKT_P_INFORMATION_RQ[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 47, 0, 0, OF(ns_i_information_rq, information_indicator)),
    I(NS_OP_END),
};
const ns_instr HKT_P_KEYPAD[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 0, 32, 3, OF(ns_i_keypad, length), OF(ns_i_keypad, text)),
    I(NS_OP_END),
};
const ns_instr HKT_P_LLC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 44, 0, 0, OF(ns_i_llc, transfer_capability)),
    I(NS_OP_FIELD, 26, 0, 0, OF(ns_i_llc, out_band_negotiation)),
    I(NS_OP_FIELD, 37, 0, 0, OF(ns_i_llc, structure)),
    I(NS_OP_FIELD, 30, 0, 0, OF(ns_i_llc, layer_1_protocol)),
    I(NS_OP_FIELD, 40, 0, 0, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 21, 0, 0, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 45, 0, 0, OF(ns_i_llc, user_rate)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, hkt_llc_ra_ssdu),
};
const ns_instr HKT_P_NOTIF_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 24, 0, 0, OF(ns_i_notif_ind, notification_description)),
    I(NS_OP_END),
};
const ns_instr HKT_P_PROGRESS_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 29, 0, 0, OF(ns_i_progress_ind, location)),
    I(NS_OP_FIELD, 28, 0, 0, OF(ns_i_progress_ind, progress_description)),
    I(NS_OP_END),
};
const ns_instr HKT_P_RESTART_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 33, 0, 0, OF(ns_i_restart_ind, restart_class)),
    I(NS_OP_END),
};
const ns_instr HKT_P_UUI[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 0, 128, 1, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_END),
};
const ns_instr HKT_P_BC_V110[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 40, 0, 0, OF(ns_i_bc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 21, 0, 0, OF(ns_i_bc, negotiation)),
    I(NS_OP_FIELD, 45, 0, 0, OF(ns_i_bc, user_rate)),
    I(NS_OP_FIELD, 16, 0, 0, OF(ns_i_bc, intermediate_rate)),
    I(NS_OP_FIELD, 23, 0, 0, OF(ns_i_bc, nic_on_transmission)),
    I(NS_OP_FIELD, 22, 0, 0, OF(ns_i_bc, nic_on_reception)),
    I(NS_OP_FIELD, 14, 0, 0, OF(ns_i_bc, flow_control_on_transmission)),
    I(NS_OP_FIELD, 13, 0, 0, OF(ns_i_bc, flow_control_on_reception)),
    I(NS_OP_SPARE, 5),
    I(NS_OP_FIELD, 36, 0, 0, OF(ns_i_bc, stop_bits)),
    I(NS_OP_FIELD, 11, 0, 0, OF(ns_i_bc, data_bits)),
    I(NS_OP_FIELD, 27, 0, 0, OF(ns_i_bc, parity)),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_bc, duplex_mode)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_bc, modem_type)),
    I(NS_OP_END),
};
const ns_instr HKT_P_BC_NON_CCITT[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 40, 0, 0, OF(ns_i_bc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 21, 0, 0, OF(ns_i_bc, negotiation)),
    I(NS_OP_FIELD, 45, 0, 0, OF(ns_i_bc, user_rate)),
    I(NS_OP_SPARE, 15),
    I(NS_OP_END),
};
const ns_instr HKT_P_BC_V120[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 40, 0, 0, OF(ns_i_bc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 21, 0, 0, OF(ns_i_bc, negotiation)),
    I(NS_OP_FIELD, 45, 0, 0, OF(ns_i_bc, user_rate)),
    I(NS_OP_SPARE, 5),
    I(NS_OP_FIELD, 15, 0, 0, OF(ns_i_bc, rate_adaption_header)),
    I(NS_OP_FIELD, 20, 0, 0, OF(ns_i_bc, multiple_frame_establishment)),
    I(NS_OP_FIELD, 25, 0, 0, OF(ns_i_bc, mode_of_operation)),
    I(NS_OP_FIELD, 18, 0, 0, OF(ns_i_bc, lli_negotiation)),
    I(NS_OP_FIELD, 1, 0, 0, OF(ns_i_bc, assignor_assignee)),
    I(NS_OP_FIELD, 36, 0, 0, OF(ns_i_bc, stop_bits)),
    I(NS_OP_FIELD, 11, 0, 0, OF(ns_i_bc, data_bits)),
    I(NS_OP_FIELD, 27, 0, 0, OF(ns_i_bc, parity)),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_bc, duplex_mode)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_bc, modem_type)),
    I(NS_OP_END),
};
const ns_instr HKT_P_BC_PAD[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 18),
    I(NS_OP_END),
};
const ns_instr HKT_P_BC_2[] = {
    I(NS_OP_START),
    I(NS_OP_XFIELD, 2, 0, 0, OF(ns_i_bc, layer_2_identifier), OF(ns_i_bc, layer_2_protocol)),
    I(NS_OP_XFIELD, 2, 0, 0, OF(ns_i_bc, layer_3_identifier), OF(ns_i_bc, layer_3_protocol)),
    I(NS_OP_END),
};
const ns_instr HKT_P_LLC_V110[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 16, 0, 0, OF(ns_i_llc, intermediate_rate)),
    I(NS_OP_FIELD, 23, 0, 0, OF(ns_i_llc, nic_on_transmission)),
    I(NS_OP_FIELD, 22, 0, 0, OF(ns_i_llc, nic_on_reception)),
    I(NS_OP_FIELD, 14, 0, 0, OF(ns_i_llc, flow_control_on_transmission)),
    I(NS_OP_FIELD, 13, 0, 0, OF(ns_i_llc, flow_control_on_reception)),
    I(NS_OP_SPARE, 5),
    I(NS_OP_FIELD, 36, 0, 0, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 11, 0, 0, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 27, 0, 0, OF(ns_i_llc, parity)),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_llc, modem_type)),
    I(NS_OP_END),
};
const ns_instr HKT_P_LLC_V120[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 5),
    I(NS_OP_FIELD, 15, 0, 0, OF(ns_i_llc, rate_adaption_header)),
    I(NS_OP_FIELD, 20, 0, 0, OF(ns_i_llc, multiple_frame_establishment)),
    I(NS_OP_FIELD, 25, 0, 0, OF(ns_i_llc, mode_of_operation)),
    I(NS_OP_FIELD, 18, 0, 0, OF(ns_i_llc, lli_negotiation)),
    I(NS_OP_FIELD, 1, 0, 0, OF(ns_i_llc, assignor_assignee)),
    I(NS_OP_FIELD, 36, 0, 0, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 11, 0, 0, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 27, 0, 0, OF(ns_i_llc, parity)),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_llc, modem_type)),
    I(NS_OP_END),
};
const ns_instr HKT_P_LLC_PAD[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 15),
    I(NS_OP_END),
};
const ns_instr HKT_P_LLC_2[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 31, 0, 0, OF(ns_i_llc, layer_2_protocol)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_llc, layer_2_optional_information)),
    I(NS_OP_FIELD, 32, 0, 0, OF(ns_i_llc, layer_3_protocol)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_llc, layer_3_optional_information)),
    I(NS_OP_END),
};
constexpr ns_ssdu_ie_row HKT_ALERT_RQ[] = {
    {0, 0x18, 1, 'O', HKT_P_CHAN_ID, 0},  // 0
    {0, 0x1E, 1, 'O', HKT_P_PROGRESS_IND, 0},  // 1
};
constexpr ns_ssdu_ie_row HKT_CALL_PROC_RQ[] = {
    {0, 0x18, 1, 'O', HKT_P_CHAN_ID, 0},  // 0
    {0, 0x1E, 1, 'O', HKT_P_PROGRESS_IND, 0},  // 1
};
constexpr ns_ssdu_ie_row HKT_CONN_RQ[] = {
    {15, 0x21, 1, 'O', nullptr, 0},  // 0
    {0, 0x04, 1, 'M', HKT_P_BC, 0},  // 1
    {0, 0x18, 1, 'O', HKT_P_CHAN_ID, 0},  // 2
    {0, 0x1E, 1, 'O', HKT_P_PROGRESS_IND, 0},  // 3
    {0, 0x2C, 1, 'O', HKT_P_KEYPAD, 0},  // 4
    {0, 0x6C, 1, 'O', HKT_P_CALLING_NB, 0},  // 5
    {0, 0x6D, 1, 'O', HKT_P_CALLING_SUB_ADD, 0},  // 6
    {0, 0x70, 1, 'O', HKT_P_CALLED_NB, 0},  // 7
    {0, 0x71, 1, 'O', HKT_P_CALLED_SUB_ADD, 0},  // 8
    {0, 0x7C, 1, 'O', HKT_P_LLC, 0},  // 9
    {0, 0x7D, 1, 'O', HKT_P_HLC, 0},  // 10
    {0, 0x7E, 1, 'O', HKT_P_UUI, 0},  // 11
};
constexpr ns_ssdu_ie_row HKT_CONN_RS[] = {
    {0, 0x18, 1, 'O', HKT_P_CHAN_ID, 0},  // 0
    {0, 0x1E, 1, 'O', HKT_P_PROGRESS_IND, 0},  // 1
    {0, 0x7C, 1, 'O', HKT_P_LLC, 0},  // 2
    {0, 0x7E, 1, 'O', HKT_P_UUI, 0},  // 3
};
constexpr ns_ssdu_ie_row HKT_PROGRESS_RQ[] = {
    {0, 0x1E, 1, 'M', HKT_P_PROGRESS_IND, 0},  // 0
};
constexpr ns_ssdu_ie_row HKT_CLEAR_RQ[] = {
    {0, 0x08, 1, 'M', HKT_P_CAUSE, 0},  // 0
    {0, 0x7E, 1, 'O', HKT_P_UUI, 0},  // 1
};
constexpr ns_ssdu_ie_row HKT_CLEAR_RS[] = {
    {0, 0x08, 1, 'O', HKT_P_CAUSE, 0},  // 0
    {0, 0x7E, 1, 'O', HKT_P_UUI, 0},  // 1
};
constexpr ns_ssdu_ie_row HKT_RESUME_RQ[] = {
    {0, 0x10, 1, 'O', HKT_P_CALL_ID, 0},  // 0
};
constexpr ns_ssdu_ie_row HKT_SUSPEND_RQ[] = {
    {0, 0x10, 1, 'O', HKT_P_CALL_ID, 0},  // 0
};
constexpr ns_ssdu_ie_row HKT_INFO_RQ[] = {
    {15, 0x21, 1, 'O', nullptr, 0},  // 0
    {0, 0x2C, 1, 'O', HKT_P_KEYPAD, 0},  // 1
    {0, 0x38, 1, 'O', HKT_P_FEATURE_ACT, 0},  // 2
    {0, 0x70, 1, 'O', HKT_P_CALLED_NB, 0},  // 3
};
constexpr ns_ssdu_ie_row HKT_NOTIFY_RQ[] = {
    {0, 0x27, 1, 'M', HKT_P_NOTIF_IND, 0},  // 0
};
constexpr ns_ssdu_ie_row HKT_RESTART_RS[] = {
    {0, 0x18, 1, 'O', HKT_P_CHAN_ID, 0},  // 0
    {0, 0x79, 1, 'M', HKT_P_RESTART_IND, 0},  // 1
};
constexpr ns_ssdu_ie_row HKT_ALERT_IN[] = {
    {0, 0x1E, 1, 'O', HKT_P_PROGRESS_IND, 0},  // 0
};
constexpr ns_ssdu_ie_row HKT_CALL_PROC_IN[] = {
    {0, 0x18, 1, 'O', HKT_P_CHAN_ID, 0},  // 0
    {0, 0x1E, 1, 'O', HKT_P_PROGRESS_IND, 0},  // 1
};
constexpr ns_ssdu_ie_row HKT_CONN_IN[] = {
    {15, 0x21, 1, 'O', nullptr, 0},  // 0
    {0, 0x04, 1, 'M', HKT_P_BC, 0},  // 1
    {0, 0x18, 1, 'M', HKT_P_CHAN_ID, 0},  // 2
    {0, 0x1E, 1, 'O', HKT_P_PROGRESS_IND, 0},  // 3
    {0, 0x34, 1, 'O', nullptr, 0},  // 4
    {0, 0x6C, 1, 'O', HKT_P_CALLING_NB, 0},  // 5
    {0, 0x6D, 1, 'O', HKT_P_CALLING_SUB_ADD, 0},  // 6
    {0, 0x70, 1, 'O', HKT_P_CALLED_NB, 0},  // 7
    {0, 0x71, 1, 'O', HKT_P_CALLED_SUB_ADD, 0},  // 8
    {0, 0x7C, 1, 'O', HKT_P_LLC, 0},  // 9
    {0, 0x7D, 1, 'O', HKT_P_HLC, 0},  // 10
    {0, 0x7E, 1, 'O', HKT_P_UUI, 0},  // 11
};
constexpr ns_ssdu_ie_row HKT_CONN_CO[] = {
    {0, 0x18, 1, 'O', HKT_P_CHAN_ID, 0},  // 0
    {0, 0x1E, 1, 'O', HKT_P_PROGRESS_IND, 0},  // 1
    {0, 0x28, 1, 'O', HKT_P_DISPLAY, 0},  // 2
    {0, 0x7C, 1, 'O', HKT_P_LLC, 0},  // 3
    {0, 0x7E, 1, 'O', HKT_P_UUI, 0},  // 4
};
constexpr ns_ssdu_ie_row HKT_PROGRESS_IN[] = {
    {0, 0x08, 1, 'O', HKT_P_CAUSE, 0},  // 0
    {0, 0x1E, 1, 'M', HKT_P_PROGRESS_IND, 0},  // 1
};
constexpr ns_ssdu_ie_row HKT_SETUP_ACK_IN[] = {
    {0, 0x18, 1, 'O', HKT_P_CHAN_ID, 0},  // 0
    {0, 0x1E, 1, 'O', HKT_P_PROGRESS_IND, 0},  // 1
};
constexpr ns_ssdu_ie_row HKT_CLEAR_IN[] = {
    {0, 0x08, 1, 'M', HKT_P_CAUSE, 0},  // 0
    {0, 0x1E, 1, 'O', HKT_P_PROGRESS_IND, 0},  // 1
    {0, 0x28, 1, 'O', HKT_P_DISPLAY, 0},  // 2
    {0, 0x7E, 1, 'O', HKT_P_UUI, 0},  // 3
};
constexpr ns_ssdu_ie_row HKT_CLEAR_CO[] = {
    {0, 0x08, 1, 'O', HKT_P_CAUSE, 0},  // 0
};
constexpr ns_ssdu_ie_row HKT_RESUME_CO[] = {
    {0, 0x18, 1, 'O', HKT_P_CHAN_ID, 0},  // 0
    {0, 0x08, 1, 'O', HKT_P_CAUSE, 0},  // 1
};
constexpr ns_ssdu_ie_row HKT_SUSPEND_CO[] = {
    {0, 0x08, 1, 'O', HKT_P_CAUSE, 0},  // 0
};
constexpr ns_ssdu_ie_row HKT_INFO_IN[] = {
    {15, 0x21, 1, 'O', nullptr, 0},  // 0
    {0, 0x08, 1, 'O', HKT_P_CAUSE, 0},  // 1
    {0, 0x28, 1, 'O', HKT_P_DISPLAY, 0},  // 2
    {0, 0x32, 1, 'O', HKT_P_INFORMATION_RQ, 0},  // 3
    {0, 0x39, 1, 'O', HKT_P_FEATURE_IND, 0},  // 4
};
constexpr ns_ssdu_ie_row HKT_NOTIFY_IN[] = {
    {0, 0x27, 1, 'M', HKT_P_NOTIF_IND, 0},  // 0
};
constexpr ns_ssdu_ie_row HKT_RESTART_IN[] = {
    {0, 0x18, 1, 'O', HKT_P_CHAN_ID, 0},  // 0
    {0, 0x28, 1, 'O', HKT_P_DISPLAY, 0},  // 1
    {0, 0x79, 1, 'M', HKT_P_RESTART_IND, 0},  // 2
};

} // namespace

extern "C" {

const ns_tab_ssdu_row HKT_TAB_SSDU[HKT_MX_SIZE_SSDU] = {
    {'G', 3, HKT_ALERT_RQ, 2},
    {'N', 3, HKT_CALL_PROC_RQ, 2},
    {'A', 3, HKT_CONN_RQ, 12},
    {'B', 3, HKT_CONN_RS, 4},
    {'P', 3, HKT_PROGRESS_RQ, 1},
    {'C', 3, HKT_CLEAR_RQ, 2},
    {'D', 3, HKT_CLEAR_RS, 2},
    {'I', 3, HKT_RESUME_RQ, 1},
    {'H', 3, HKT_SUSPEND_RQ, 1},
    {'E', 3, HKT_INFO_RQ, 4},
    {'Z', 3, HKT_NOTIFY_RQ, 1},
    {'Q', 3, nullptr, 0},
    {'Y', 3, HKT_RESTART_RS, 2},
    {'T', 3, nullptr, 0},
    {'g', 0, HKT_ALERT_IN, 1},
    {'n', 0, HKT_CALL_PROC_IN, 2},
    {'a', 0, HKT_CONN_IN, 12},
    {'b', 0, HKT_CONN_CO, 5},
    {'p', 0, HKT_PROGRESS_IN, 2},
    {'o', 0, HKT_SETUP_ACK_IN, 2},
    {'c', 0, HKT_CLEAR_IN, 4},
    {'d', 0, HKT_CLEAR_CO, 1},
    {'v', 0, HKT_RESUME_CO, 2},
    {'f', 0, HKT_SUSPEND_CO, 1},
    {'e', 0, HKT_INFO_IN, 5},
    {'z', 0, HKT_NOTIFY_IN, 1},
    {'q', 0, HKT_RESTART_IN, 3},
};

} // extern "C"

namespace hkt_prog {
extern const ns_instr* const HKT_P_BC_V110_ref = HKT_P_BC_V110;
extern const ns_instr* const HKT_P_BC_NON_CCITT_ref = HKT_P_BC_NON_CCITT;
extern const ns_instr* const HKT_P_BC_V120_ref = HKT_P_BC_V120;
extern const ns_instr* const HKT_P_BC_PAD_ref = HKT_P_BC_PAD;
extern const ns_instr* const HKT_P_BC_2_ref = HKT_P_BC_2;
extern const ns_instr* const HKT_P_LLC_V110_ref = HKT_P_LLC_V110;
extern const ns_instr* const HKT_P_LLC_V120_ref = HKT_P_LLC_V120;
extern const ns_instr* const HKT_P_LLC_PAD_ref = HKT_P_LLC_PAD;
extern const ns_instr* const HKT_P_LLC_2_ref = HKT_P_LLC_2;
extern const named_prog HKT_SSDU_PROGS[] = {
    {"HKT_P_BC", HKT_P_BC},
    {"HKT_P_CALLED_NB", HKT_P_CALLED_NB},
    {"HKT_P_CALLED_SUB_ADD", HKT_P_CALLED_SUB_ADD},
    {"HKT_P_CALLING_NB", HKT_P_CALLING_NB},
    {"HKT_P_CALLING_SUB_ADD", HKT_P_CALLING_SUB_ADD},
    {"HKT_P_CALL_ID", HKT_P_CALL_ID},
    {"HKT_P_CAUSE", HKT_P_CAUSE},
    {"HKT_P_CHAN_ID", HKT_P_CHAN_ID},
    {"HKT_P_DISPLAY", HKT_P_DISPLAY},
    {"HKT_P_FEATURE_ACT", HKT_P_FEATURE_ACT},
    {"HKT_P_FEATURE_IND", HKT_P_FEATURE_IND},
    {"HKT_P_HLC", HKT_P_HLC},
    {"HKT_P_INFORMATION_RQ", HKT_P_INFORMATION_RQ},
    {"HKT_P_KEYPAD", HKT_P_KEYPAD},
    {"HKT_P_LLC", HKT_P_LLC},
    {"HKT_P_NOTIF_IND", HKT_P_NOTIF_IND},
    {"HKT_P_PROGRESS_IND", HKT_P_PROGRESS_IND},
    {"HKT_P_RESTART_IND", HKT_P_RESTART_IND},
    {"HKT_P_UUI", HKT_P_UUI},
    {"HKT_P_BC_V110", HKT_P_BC_V110},
    {"HKT_P_BC_NON_CCITT", HKT_P_BC_NON_CCITT},
    {"HKT_P_BC_V120", HKT_P_BC_V120},
    {"HKT_P_BC_PAD", HKT_P_BC_PAD},
    {"HKT_P_BC_2", HKT_P_BC_2},
    {"HKT_P_LLC_V110", HKT_P_LLC_V110},
    {"HKT_P_LLC_V120", HKT_P_LLC_V120},
    {"HKT_P_LLC_PAD", HKT_P_LLC_PAD},
    {"HKT_P_LLC_2", HKT_P_LLC_2},
};
extern const unsigned HKT_SSDU_PROGS_NB = 28;
} // namespace hkt_prog
