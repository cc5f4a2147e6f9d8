// Generated from the Hong Kong variant's tables; edit the tables, not by hand.
#include <cstring>

#include "stack/ns/asia/ntt_hkt_tables.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"

namespace {

using ns_prog::I;
#define OF(s, f) static_cast<uint16_t>(offsetof(s, f))

const ns_instr HKT_BC_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_bc, coding_standard)),
    I(NS_OP_FIELD, 0, 31, 43, OF(ns_i_bc, transfer_capability)),
    I(NS_OP_GRPEND),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_bc, transfer_mode)),
    I(NS_OP_FIELD, 0, 31, 50, OF(ns_i_bc, transfer_rate)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, hkt_bc_4ab_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 4, 7, 37, OF(ns_i_bc, structure)),
    I(NS_OP_CONST, 2, 3, 0, OF(ns_i_bc, configuration)),
    I(NS_OP_CONST, 0, 3, 0, OF(ns_i_bc, establishment)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, hkt_bc_4b_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_bc, symmetry)),
    I(NS_OP_CONST, 0, 31, 16, OF(ns_i_bc, destination_rate)),
    I(NS_OP_ENDIF),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, hkt_bc_5_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 1, OF(ns_i_bc, layer_1_identifier)),
    I(NS_OP_XFIELD, 0, 31, 2, OF(ns_i_bc, layer_1_identifier), OF(ns_i_bc, layer_1_protocol)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, layer_1_protocol), 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 40, OF(ns_i_bc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 5, 1, 21, OF(ns_i_bc, negotiation)),
    I(NS_OP_FIELD, 0, 31, 45, OF(ns_i_bc, user_rate)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 16, OF(ns_i_bc, intermediate_rate)),
    I(NS_OP_FIELD, 4, 1, 23, OF(ns_i_bc, nic_on_transmission)),
    I(NS_OP_FIELD, 3, 1, 22, OF(ns_i_bc, nic_on_reception)),
    I(NS_OP_FIELD, 2, 1, 14, OF(ns_i_bc, flow_control_on_transmission)),
    I(NS_OP_FIELD, 1, 1, 13, OF(ns_i_bc, flow_control_on_reception)),
    I(NS_OP_SPARE, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 36, OF(ns_i_bc, stop_bits)),
    I(NS_OP_FIELD, 3, 3, 11, OF(ns_i_bc, data_bits)),
    I(NS_OP_FIELD, 0, 7, 27, OF(ns_i_bc, parity)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 12, OF(ns_i_bc, duplex_mode)),
    I(NS_OP_RAW, 0, 63, 0, OF(ns_i_bc, modem_type)),
    I(NS_OP_ENDIF),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, layer_1_protocol), 0, 0, 8),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 40, OF(ns_i_bc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 5, 1, 21, OF(ns_i_bc, negotiation)),
    I(NS_OP_FIELD, 0, 31, 45, OF(ns_i_bc, user_rate)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 15, OF(ns_i_bc, rate_adaption_header)),
    I(NS_OP_FIELD, 5, 1, 20, OF(ns_i_bc, multiple_frame_establishment)),
    I(NS_OP_FIELD, 4, 1, 25, OF(ns_i_bc, mode_of_operation)),
    I(NS_OP_FIELD, 3, 1, 18, OF(ns_i_bc, lli_negotiation)),
    I(NS_OP_FIELD, 2, 1, 1, OF(ns_i_bc, assignor_assignee)),
    I(NS_OP_CONST, 1, 1, 1, OF(ns_i_bc, in_band_out_band_negotiation)),
    I(NS_OP_SPARE, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 36, OF(ns_i_bc, stop_bits)),
    I(NS_OP_FIELD, 3, 3, 11, OF(ns_i_bc, data_bits)),
    I(NS_OP_FIELD, 0, 7, 27, OF(ns_i_bc, parity)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 12, OF(ns_i_bc, duplex_mode)),
    I(NS_OP_RAW, 0, 63, 0, OF(ns_i_bc, modem_type)),
    I(NS_OP_ENDIF),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, layer_1_protocol), 0, 0, 7),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 40, OF(ns_i_bc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 5, 1, 21, OF(ns_i_bc, negotiation)),
    I(NS_OP_FIELD, 0, 31, 45, OF(ns_i_bc, user_rate)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, hkt_bc_6_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 2, OF(ns_i_bc, layer_2_identifier)),
    I(NS_OP_XFIELD, 0, 31, 2, OF(ns_i_bc, layer_2_identifier), OF(ns_i_bc, layer_2_protocol)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, hkt_bc_7_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 3, OF(ns_i_bc, layer_3_identifier)),
    I(NS_OP_XFIELD, 0, 31, 2, OF(ns_i_bc, layer_3_identifier), OF(ns_i_bc, layer_3_protocol)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr HKT_CAUSE_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_cause, coding_standard)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 0, 15, 19, OF(ns_i_cause, location)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, hkt_cause_3a_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_CONST, 0, 127, 0, OF(ns_i_cause, recommendation)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 4, 7, 2, OF(ns_i_cause, cause_class)),
    I(NS_OP_XFIELD, 0, 15, 1, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, hkt_cause_spdu),
};
const ns_instr HKT_CALL_ID_P[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_call_id, length), OF(ns_i_call_id, text)),
    I(NS_OP_END),
};
const ns_instr HKT_CALL_STATE_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 3, 0, OF(ns_i_call_state, coding_standard)),
    I(NS_OP_FIELD, 0, 63, 3, OF(ns_i_call_state, call_state_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, hkt_call_state_spdu),
};
const ns_instr HKT_CHAN_ID_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 6, 1, 7, OF(ns_i_chan_id, interface_identifier_present)),
    I(NS_OP_FIELD, 5, 1, 51, OF(ns_i_chan_id, interface_type)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 3, 1, 9, OF(ns_i_chan_id, preferred_exclusive)),
    I(NS_OP_CONST, 2, 1, 0, OF(ns_i_chan_id, d_channel_indicator)),
    I(NS_OP_XFIELD, 0, 3, 3, OF(ns_i_chan_id, interface_type), OF(ns_i_chan_id, channel_selection)),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, hkt_chan_id_spdu),
};
const ns_instr HKT_PROGRESS_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_progress_ind, coding_standard)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 0, 15, 29, OF(ns_i_progress_ind, location)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 0, 127, 28, OF(ns_i_progress_ind, progress_description)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr HKT_NOTIF_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 127, 24, OF(ns_i_notif_ind, notification_description)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr HKT_DISPLAY_P[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_display, length), OF(ns_i_display, text)),
    I(NS_OP_END),
};
const ns_instr HKT_KEYPAD_P[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_keypad, length), OF(ns_i_keypad, text)),
    I(NS_OP_END),
};
const ns_instr HKT_INFORMATION_RQ_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 6, 1, 47, OF(ns_i_information_rq, information_indicator)),
    I(NS_OP_CONST, 0, 63, 0, OF(ns_i_information_rq, information_type)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr HKT_SIGNAL_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 0, 255, 64, OF(ns_i_signal, signal_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr HKT_FEATURE_ACT_P[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_feature_act, feature_identifier)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr HKT_FEATURE_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_feature_ind, feature_identifier)),
    I(NS_OP_GRPEND),
    I(NS_OP_SPARE, 4, 15),
    I(NS_OP_FIELD, 0, 15, 46, OF(ns_i_feature_ind, status)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr HKT_CALLING_NB_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 6, OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_FIELD, 0, 15, 4, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, hkt_calling_nb_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 5, OF(ns_i_calling_nb, presentation_indicator)),
    I(NS_OP_SPARE, 2, 7),
    I(NS_OP_FIELD, 0, 3, 34, OF(ns_i_calling_nb, screening_indicator)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr HKT_CALLING_SUB_ADD_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 39, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 3, 1, 38, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_SPARE, 0, 7),
    I(NS_OP_GRPEND),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_sub_add, type_of_subaddress), 0, 0, 0),
    I(NS_OP_CONST, 0, 255, 80, OF(ns_i_sub_add, authority_and_format_identifier)),
    I(NS_OP_NEXT),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_ELSE),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr HKT_CALLED_NB_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 4, 7, 0, OF(ns_i_called_nb, type_of_number)),
    I(NS_OP_CONST, 0, 15, 0, OF(ns_i_called_nb, numbering_plan)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_END),
};
const ns_instr HKT_CALLED_SUB_ADD_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 39, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 3, 1, 38, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_SPARE, 0, 7),
    I(NS_OP_GRPEND),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_sub_add, type_of_subaddress), 0, 0, 0),
    I(NS_OP_CONST, 0, 255, 80, OF(ns_i_sub_add, authority_and_format_identifier)),
    I(NS_OP_NEXT),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_ELSE),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr HKT_RESTART_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 3, 15),
    I(NS_OP_FIELD, 0, 7, 33, OF(ns_i_restart_ind, restart_class)),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, hkt_restart_spdu),
};
const ns_instr HKT_LLC_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_llc, coding_standard)),
    I(NS_OP_FIELD, 0, 31, 44, OF(ns_i_llc, transfer_capability)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, hkt_llc_3a_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 26, OF(ns_i_llc, out_band_negotiation)),
    I(NS_OP_SPARE, 0, 63),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_llc, transfer_mode)),
    I(NS_OP_CONST, 0, 31, 16, OF(ns_i_llc, transfer_rate)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, hkt_llc_4ab_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 4, 7, 37, OF(ns_i_llc, structure)),
    I(NS_OP_CONST, 2, 3, 0, OF(ns_i_llc, configuration)),
    I(NS_OP_CONST, 0, 3, 0, OF(ns_i_llc, establishment)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, hkt_llc_4b_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_llc, symmetry)),
    I(NS_OP_CONST, 0, 31, 16, OF(ns_i_llc, destination_rate)),
    I(NS_OP_ENDIF),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, hkt_llc_5_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 1, OF(ns_i_llc, layer_1_identifier)),
    I(NS_OP_FIELD, 0, 31, 30, OF(ns_i_llc, layer_1_protocol)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 40, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 5, 1, 21, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 0, 31, 45, OF(ns_i_llc, user_rate)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, layer_1_protocol), 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 16, OF(ns_i_llc, intermediate_rate)),
    I(NS_OP_FIELD, 4, 1, 23, OF(ns_i_llc, nic_on_transmission)),
    I(NS_OP_FIELD, 3, 1, 22, OF(ns_i_llc, nic_on_reception)),
    I(NS_OP_FIELD, 2, 1, 14, OF(ns_i_llc, flow_control_on_transmission)),
    I(NS_OP_FIELD, 1, 1, 13, OF(ns_i_llc, flow_control_on_reception)),
    I(NS_OP_SPARE, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 36, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 3, 3, 11, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 0, 7, 27, OF(ns_i_llc, parity)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 12, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_RAW, 0, 63, 0, OF(ns_i_llc, modem_type)),
    I(NS_OP_ENDIF),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, layer_1_protocol), 0, 0, 8),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 15, OF(ns_i_llc, rate_adaption_header)),
    I(NS_OP_FIELD, 5, 1, 20, OF(ns_i_llc, multiple_frame_establishment)),
    I(NS_OP_FIELD, 4, 1, 25, OF(ns_i_llc, mode_of_operation)),
    I(NS_OP_FIELD, 3, 1, 18, OF(ns_i_llc, lli_negotiation)),
    I(NS_OP_FIELD, 2, 1, 1, OF(ns_i_llc, assignor_assignee)),
    I(NS_OP_CONST, 1, 1, 1, OF(ns_i_llc, in_band_out_band_negotiation)),
    I(NS_OP_SPARE, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 36, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 3, 3, 11, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 0, 7, 27, OF(ns_i_llc, parity)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 12, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_RAW, 0, 63, 0, OF(ns_i_llc, modem_type)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, hkt_llc_6_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 2, OF(ns_i_llc, layer_2_identifier)),
    I(NS_OP_FIELD, 0, 31, 31, OF(ns_i_llc, layer_2_protocol)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, hkt_llc_7_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 3, OF(ns_i_llc, layer_3_identifier)),
    I(NS_OP_FIELD, 0, 31, 32, OF(ns_i_llc, layer_3_protocol)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr HKT_HLC_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_hlc, coding_standard)),
    I(NS_OP_CONST, 2, 7, 4, OF(ns_i_hlc, interpretation)),
    I(NS_OP_CONST, 0, 3, 1, OF(ns_i_hlc, presentation_method)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 0, 127, 41, OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_IFIN, 0, 0, 0, OF(ns_i_hlc, high_layer_characteristics), 0, 0, 42),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 0, 127, 41, OF(ns_i_hlc, extended_high_layer_characteristics)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr HKT_UUI_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 0, 255, 0, OF(ns_i_uui, protocol_discriminator)),
    I(NS_OP_NEXT),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_END),
};
const ns_instr HKT_CHAN_ID_PRI_P[] = {
    I(NS_OP_START),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_chan_id, interface_identifier_present), 0, 0, 1),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_chan_id, interface_identifier)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_chan_id, primary_rate_coding_standard)),
    I(NS_OP_FIELD, 4, 1, 10, OF(ns_i_chan_id, number_map)),
    I(NS_OP_CONST, 0, 15, 3, OF(ns_i_chan_id, channel_type)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 0, 0, OF(ns_i_chan_id, channel_list_length), OF(ns_i_chan_id, channel_list)),
    I(NS_OP_END),
};
const ns_instr HKT_DIAG_P[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_cause, diagnostic_length), OF(ns_i_cause, diagnostic_text)),
    I(NS_OP_END),
};
const ns_instr HKT_DIAG_CONDITION[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 3, 35, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_SPARE, 2, 31),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr HKT_DIAG_MSG[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 49, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr HKT_DIAG_TIMER[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_cause, diagnostic_length), OF(ns_i_cause, diagnostic_text)),
    I(NS_OP_END),
};

template <class T> struct df_pair { T spdu; T ssdu; };

const df_pair<ns_i_bc> df_hkt_bc = [] {
    df_pair<ns_i_bc> d{ns_prog::absent<ns_i_bc>(), ns_prog::absent<ns_i_bc>()};
    d.spdu.coding_standard = 0;
    d.spdu.transfer_capability = 8;
    d.spdu.transfer_mode = 0;
    d.spdu.transfer_rate = 16;
    d.spdu.structure = 0;
    d.spdu.configuration = 0;
    d.spdu.establishment = 0;
    d.spdu.symmetry = 0;
    d.spdu.destination_rate = 16;
    d.spdu.layer_1_identifier = 1;
    d.spdu.layer_2_identifier = 2;
    d.spdu.layer_3_identifier = 3;
    d.ssdu.coding_standard = 0;
    d.ssdu.transfer_capability = 8;
    d.ssdu.transfer_mode = 0;
    d.ssdu.transfer_rate = 16;
    d.ssdu.structure = 0;
    d.ssdu.configuration = 0;
    d.ssdu.establishment = 0;
    d.ssdu.symmetry = 0;
    d.ssdu.destination_rate = 16;
    d.ssdu.layer_1_identifier = 1;
    d.ssdu.layer_2_identifier = 2;
    d.ssdu.layer_3_identifier = 3;
    return d;
}();
const df_pair<ns_i_cause> df_hkt_cause = [] {
    df_pair<ns_i_cause> d{ns_prog::absent<ns_i_cause>(), ns_prog::absent<ns_i_cause>()};
    d.spdu.coding_standard = 0;
    d.spdu.location = 0;
    d.spdu.recommendation = 0;
    d.spdu.cause_class = 1;
    d.spdu.cause_value = 0;
    d.spdu.diagnostic_value = 0;
    d.spdu.diagnostic_length = 0;
    d.ssdu.coding_standard = 0;
    d.ssdu.location = 2;
    d.ssdu.recommendation = 0;
    d.ssdu.cause_class = 1;
    d.ssdu.cause_value = 0;
    d.ssdu.diagnostic_value = 0;
    d.ssdu.diagnostic_length = 0;
    return d;
}();
const df_pair<ns_i_call_id> df_hkt_call_id = [] {
    df_pair<ns_i_call_id> d{ns_prog::absent<ns_i_call_id>(), ns_prog::absent<ns_i_call_id>()};
    d.spdu.length = 0;
    d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_call_state> df_hkt_call_state = [] {
    df_pair<ns_i_call_state> d{ns_prog::absent<ns_i_call_state>(), ns_prog::absent<ns_i_call_state>()};
    d.spdu.coding_standard = 0;
    d.spdu.call_state_value = 0;
    d.ssdu.coding_standard = 0;
    d.ssdu.call_state_value = 0;
    return d;
}();
const df_pair<ns_i_chan_id> df_hkt_chan_id = [] {
    df_pair<ns_i_chan_id> d{ns_prog::absent<ns_i_chan_id>(), ns_prog::absent<ns_i_chan_id>()};
    d.spdu.interface_identifier_present = 0;
    d.spdu.interface_type = 1;
    d.spdu.preferred_exclusive = 0;
    d.spdu.d_channel_indicator = 0;
    d.spdu.channel_selection = 3;
    d.spdu.primary_rate_coding_standard = 0;
    d.spdu.number_map = 0;
    d.spdu.channel_type = 3;
    d.spdu.channel_list_length = 0;
    d.ssdu.interface_identifier_present = 0;
    d.ssdu.interface_type = 1;
    d.ssdu.preferred_exclusive = 0;
    d.ssdu.d_channel_indicator = 0;
    d.ssdu.channel_selection = 3;
    d.ssdu.primary_rate_coding_standard = 0;
    d.ssdu.number_map = 0;
    d.ssdu.channel_type = 3;
    d.ssdu.channel_list_length = 0;
    return d;
}();
const df_pair<ns_i_progress_ind> df_hkt_progress_ind = [] {
    df_pair<ns_i_progress_ind> d{ns_prog::absent<ns_i_progress_ind>(), ns_prog::absent<ns_i_progress_ind>()};
    d.spdu.coding_standard = 0;
    d.spdu.location = 2;
    d.spdu.progress_description = 1;
    d.ssdu.coding_standard = 0;
    d.ssdu.location = 0;
    d.ssdu.progress_description = 1;
    return d;
}();
const df_pair<ns_i_notif_ind> df_hkt_notif_ind = [] {
    df_pair<ns_i_notif_ind> d{ns_prog::absent<ns_i_notif_ind>(), ns_prog::absent<ns_i_notif_ind>()};
    d.spdu.notification_description = 0;
    d.ssdu.notification_description = 0;
    return d;
}();
const df_pair<ns_i_display> df_hkt_display = [] {
    df_pair<ns_i_display> d{ns_prog::absent<ns_i_display>(), ns_prog::absent<ns_i_display>()};
    d.spdu.length = 0;
    d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_keypad> df_hkt_keypad = [] {
    df_pair<ns_i_keypad> d{ns_prog::absent<ns_i_keypad>(), ns_prog::absent<ns_i_keypad>()};
    d.spdu.length = 0;
    d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_information_rq> df_hkt_information_rq = [] {
    df_pair<ns_i_information_rq> d{ns_prog::absent<ns_i_information_rq>(), ns_prog::absent<ns_i_information_rq>()};
    return d;
}();
const df_pair<ns_i_signal> df_hkt_signal = [] {
    df_pair<ns_i_signal> d{ns_prog::absent<ns_i_signal>(), ns_prog::absent<ns_i_signal>()};
    d.spdu.signal_value = 64;
    d.ssdu.signal_value = 64;
    return d;
}();
const df_pair<ns_i_feature_act> df_hkt_feature_act = [] {
    df_pair<ns_i_feature_act> d{ns_prog::absent<ns_i_feature_act>(), ns_prog::absent<ns_i_feature_act>()};
    return d;
}();
const df_pair<ns_i_feature_ind> df_hkt_feature_ind = [] {
    df_pair<ns_i_feature_ind> d{ns_prog::absent<ns_i_feature_ind>(), ns_prog::absent<ns_i_feature_ind>()};
    return d;
}();
const df_pair<ns_i_calling_nb> df_hkt_calling_nb = [] {
    df_pair<ns_i_calling_nb> d{ns_prog::absent<ns_i_calling_nb>(), ns_prog::absent<ns_i_calling_nb>()};
    d.spdu.type_of_number = 0;
    d.spdu.numbering_plan = 0;
    d.spdu.presentation_indicator = 0;
    d.spdu.screening_indicator = 0;
    d.spdu.digit_count = 0;
    d.ssdu.type_of_number = 0;
    d.ssdu.numbering_plan = 0;
    d.ssdu.presentation_indicator = 0;
    d.ssdu.screening_indicator = 0;
    d.ssdu.digit_count = 0;
    return d;
}();
const df_pair<ns_i_sub_add> df_hkt_calling_sub_add = [] {
    df_pair<ns_i_sub_add> d{ns_prog::absent<ns_i_sub_add>(), ns_prog::absent<ns_i_sub_add>()};
    d.spdu.type_of_subaddress = 0;
    d.spdu.odd_even_indicator = 0;
    d.spdu.authority_and_format_identifier = 80;
    d.spdu.length = 0;
    d.ssdu.type_of_subaddress = 0;
    d.ssdu.odd_even_indicator = 0;
    d.ssdu.authority_and_format_identifier = 80;
    d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_called_nb> df_hkt_called_nb = [] {
    df_pair<ns_i_called_nb> d{ns_prog::absent<ns_i_called_nb>(), ns_prog::absent<ns_i_called_nb>()};
    d.spdu.type_of_number = 0;
    d.spdu.numbering_plan = 0;
    d.spdu.digit_count = 0;
    d.ssdu.type_of_number = 0;
    d.ssdu.numbering_plan = 0;
    d.ssdu.digit_count = 0;
    return d;
}();
const df_pair<ns_i_sub_add> df_hkt_called_sub_add = [] {
    df_pair<ns_i_sub_add> d{ns_prog::absent<ns_i_sub_add>(), ns_prog::absent<ns_i_sub_add>()};
    d.spdu.type_of_subaddress = 0;
    d.spdu.odd_even_indicator = 0;
    d.spdu.authority_and_format_identifier = 80;
    d.spdu.length = 0;
    d.ssdu.type_of_subaddress = 0;
    d.ssdu.odd_even_indicator = 0;
    d.ssdu.authority_and_format_identifier = 80;
    d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_restart_ind> df_hkt_restart_ind = [] {
    df_pair<ns_i_restart_ind> d{ns_prog::absent<ns_i_restart_ind>(), ns_prog::absent<ns_i_restart_ind>()};
    d.spdu.restart_class = 7;
    d.ssdu.restart_class = 7;
    return d;
}();
const df_pair<ns_i_llc> df_hkt_llc = [] {
    df_pair<ns_i_llc> d{ns_prog::absent<ns_i_llc>(), ns_prog::absent<ns_i_llc>()};
    d.spdu.coding_standard = 0;
    d.spdu.transfer_capability = 8;
    d.spdu.out_band_negotiation = 0;
    d.spdu.transfer_mode = 0;
    d.spdu.transfer_rate = 16;
    d.spdu.structure = 0;
    d.spdu.configuration = 0;
    d.spdu.establishment = 0;
    d.spdu.symmetry = 0;
    d.spdu.destination_rate = 16;
    d.spdu.layer_1_identifier = 1;
    d.spdu.layer_2_identifier = 2;
    d.spdu.layer_3_identifier = 3;
    d.ssdu.coding_standard = 0;
    d.ssdu.transfer_capability = 8;
    d.ssdu.out_band_negotiation = 0;
    d.ssdu.transfer_mode = 0;
    d.ssdu.transfer_rate = 16;
    d.ssdu.structure = 0;
    d.ssdu.configuration = 0;
    d.ssdu.establishment = 0;
    d.ssdu.symmetry = 0;
    d.ssdu.destination_rate = 16;
    d.ssdu.layer_1_identifier = 1;
    d.ssdu.layer_2_identifier = 2;
    d.ssdu.layer_3_identifier = 3;
    return d;
}();
const df_pair<ns_i_hlc> df_hkt_hlc = [] {
    df_pair<ns_i_hlc> d{ns_prog::absent<ns_i_hlc>(), ns_prog::absent<ns_i_hlc>()};
    d.spdu.coding_standard = 0;
    d.spdu.interpretation = 4;
    d.spdu.presentation_method = 1;
    d.spdu.high_layer_characteristics = 1;
    d.ssdu.coding_standard = 0;
    d.ssdu.interpretation = 4;
    d.ssdu.presentation_method = 1;
    d.ssdu.high_layer_characteristics = 1;
    return d;
}();
const df_pair<ns_i_uui> df_hkt_uui = [] {
    df_pair<ns_i_uui> d{ns_prog::absent<ns_i_uui>(), ns_prog::absent<ns_i_uui>()};
    d.spdu.protocol_discriminator = 0;
    d.spdu.length = 0;
    d.ssdu.protocol_discriminator = 0;
    d.ssdu.length = 0;
    return d;
}();

} // namespace

extern "C" {

const ns_tab_ie_row HKT_TAB_IE[HKT_SIZE_TAB_IE] = {
    {0x0F21, nullptr, 0, nullptr, nullptr, nullptr, 1, 0, 0},  // sending complete
    {0x0004, HKT_BC_P, sizeof(ns_i_bc), reinterpret_cast<uint8_t*>(i_bc), &df_hkt_bc.spdu, &df_hkt_bc.ssdu, 1, 0, sizeof(i_bc)},  // bearer capability
    {0x0008, HKT_CAUSE_P, sizeof(ns_i_cause), reinterpret_cast<uint8_t*>(i_cause), &df_hkt_cause.spdu, &df_hkt_cause.ssdu, 4, 0, sizeof(i_cause)},  // cause
    {0x0010, HKT_CALL_ID_P, sizeof(ns_i_call_id), reinterpret_cast<uint8_t*>(i_call_id), &df_hkt_call_id.spdu, &df_hkt_call_id.ssdu, 1, 0, sizeof(i_call_id)},  // call identity
    {0x0014, HKT_CALL_STATE_P, sizeof(ns_i_call_state), reinterpret_cast<uint8_t*>(i_call_state), &df_hkt_call_state.spdu, &df_hkt_call_state.ssdu, 1, 0, sizeof(i_call_state)},  // call state
    {0x0018, HKT_CHAN_ID_P, sizeof(ns_i_chan_id), reinterpret_cast<uint8_t*>(i_chan_id), &df_hkt_chan_id.spdu, &df_hkt_chan_id.ssdu, 5, 0, sizeof(i_chan_id)},  // channel identification
    {0x001E, HKT_PROGRESS_IND_P, sizeof(ns_i_progress_ind), reinterpret_cast<uint8_t*>(i_progress_ind), &df_hkt_progress_ind.spdu, &df_hkt_progress_ind.ssdu, 2, 0, sizeof(i_progress_ind)},  // progress indicator
    {0x0027, HKT_NOTIF_IND_P, sizeof(ns_i_notif_ind), reinterpret_cast<uint8_t*>(i_notif_ind), &df_hkt_notif_ind.spdu, &df_hkt_notif_ind.ssdu, 1, 0, sizeof(i_notif_ind)},  // notification indicator
    {0x0028, HKT_DISPLAY_P, sizeof(ns_i_display), reinterpret_cast<uint8_t*>(i_display), &df_hkt_display.spdu, &df_hkt_display.ssdu, 1, 0, sizeof(i_display)},  // display
    {0x002C, HKT_KEYPAD_P, sizeof(ns_i_keypad), reinterpret_cast<uint8_t*>(i_keypad), &df_hkt_keypad.spdu, &df_hkt_keypad.ssdu, 1, 0, sizeof(i_keypad)},  // keypad facility
    {0x0032, HKT_INFORMATION_RQ_P, sizeof(ns_i_information_rq), reinterpret_cast<uint8_t*>(i_information_rq), &df_hkt_information_rq.spdu, nullptr, 1, 0, sizeof(i_information_rq)},  // information request
    {0x0034, HKT_SIGNAL_P, sizeof(ns_i_signal), reinterpret_cast<uint8_t*>(i_signal), &df_hkt_signal.spdu, &df_hkt_signal.ssdu, 1, 0, sizeof(i_signal)},  // signal
    {0x0038, HKT_FEATURE_ACT_P, sizeof(ns_i_feature_act), reinterpret_cast<uint8_t*>(i_feature_act), nullptr, &df_hkt_feature_act.ssdu, 1, 0, sizeof(i_feature_act)},  // feature activation
    {0x0039, HKT_FEATURE_IND_P, sizeof(ns_i_feature_ind), reinterpret_cast<uint8_t*>(i_feature_ind), &df_hkt_feature_ind.spdu, nullptr, 1, 0, sizeof(i_feature_ind)},  // feature indication
    {0x006C, HKT_CALLING_NB_P, sizeof(ns_i_calling_nb), reinterpret_cast<uint8_t*>(i_calling_nb), &df_hkt_calling_nb.spdu, &df_hkt_calling_nb.ssdu, 2, 0, sizeof(i_calling_nb)},  // calling party number
    {0x006D, HKT_CALLING_SUB_ADD_P, sizeof(ns_i_sub_add), reinterpret_cast<uint8_t*>(i_calling_sub_add), &df_hkt_calling_sub_add.spdu, &df_hkt_calling_sub_add.ssdu, 1, 0, sizeof(i_calling_sub_add)},  // calling party subaddress
    {0x0070, HKT_CALLED_NB_P, sizeof(ns_i_called_nb), reinterpret_cast<uint8_t*>(i_called_nb), &df_hkt_called_nb.spdu, &df_hkt_called_nb.ssdu, 1, 0, sizeof(i_called_nb)},  // called party number
    {0x0071, HKT_CALLED_SUB_ADD_P, sizeof(ns_i_sub_add), reinterpret_cast<uint8_t*>(i_called_sub_add), &df_hkt_called_sub_add.spdu, &df_hkt_called_sub_add.ssdu, 1, 0, sizeof(i_called_sub_add)},  // called party subaddress
    {0x0079, HKT_RESTART_IND_P, sizeof(ns_i_restart_ind), reinterpret_cast<uint8_t*>(i_restart_ind), &df_hkt_restart_ind.spdu, &df_hkt_restart_ind.ssdu, 1, 0, sizeof(i_restart_ind)},  // restart indicator
    {0x007C, HKT_LLC_P, sizeof(ns_i_llc), reinterpret_cast<uint8_t*>(i_llc), &df_hkt_llc.spdu, &df_hkt_llc.ssdu, 1, 0, sizeof(i_llc)},  // low layer compatibility
    {0x007D, HKT_HLC_P, sizeof(ns_i_hlc), reinterpret_cast<uint8_t*>(i_hlc), &df_hkt_hlc.spdu, &df_hkt_hlc.ssdu, 1, 0, sizeof(i_hlc)},  // high layer compatibility
    {0x007E, HKT_UUI_P, sizeof(ns_i_uui), reinterpret_cast<uint8_t*>(i_uui), &df_hkt_uui.spdu, &df_hkt_uui.ssdu, 1, 0, sizeof(i_uui)},  // user-user
};

} // extern "C"

namespace hkt_prog {
extern const ns_instr* const HKT_CHAN_ID_PRI_P_ref = HKT_CHAN_ID_PRI_P;
extern const ns_instr* const HKT_DIAG_P_ref = HKT_DIAG_P;
extern const ns_instr* const HKT_DIAG_CONDITION_ref = HKT_DIAG_CONDITION;
extern const ns_instr* const HKT_DIAG_MSG_ref = HKT_DIAG_MSG;
extern const ns_instr* const HKT_DIAG_TIMER_ref = HKT_DIAG_TIMER;
extern const named_prog HKT_MSG_PROGS[] = {
    {"HKT_BC_P", HKT_BC_P},
    {"HKT_CAUSE_P", HKT_CAUSE_P},
    {"HKT_CALL_ID_P", HKT_CALL_ID_P},
    {"HKT_CALL_STATE_P", HKT_CALL_STATE_P},
    {"HKT_CHAN_ID_P", HKT_CHAN_ID_P},
    {"HKT_PROGRESS_IND_P", HKT_PROGRESS_IND_P},
    {"HKT_NOTIF_IND_P", HKT_NOTIF_IND_P},
    {"HKT_DISPLAY_P", HKT_DISPLAY_P},
    {"HKT_KEYPAD_P", HKT_KEYPAD_P},
    {"HKT_INFORMATION_RQ_P", HKT_INFORMATION_RQ_P},
    {"HKT_SIGNAL_P", HKT_SIGNAL_P},
    {"HKT_FEATURE_ACT_P", HKT_FEATURE_ACT_P},
    {"HKT_FEATURE_IND_P", HKT_FEATURE_IND_P},
    {"HKT_CALLING_NB_P", HKT_CALLING_NB_P},
    {"HKT_CALLING_SUB_ADD_P", HKT_CALLING_SUB_ADD_P},
    {"HKT_CALLED_NB_P", HKT_CALLED_NB_P},
    {"HKT_CALLED_SUB_ADD_P", HKT_CALLED_SUB_ADD_P},
    {"HKT_RESTART_IND_P", HKT_RESTART_IND_P},
    {"HKT_LLC_P", HKT_LLC_P},
    {"HKT_HLC_P", HKT_HLC_P},
    {"HKT_UUI_P", HKT_UUI_P},
    {"HKT_CHAN_ID_PRI_P", HKT_CHAN_ID_PRI_P},
    {"HKT_DIAG_P", HKT_DIAG_P},
    {"HKT_DIAG_CONDITION", HKT_DIAG_CONDITION},
    {"HKT_DIAG_MSG", HKT_DIAG_MSG},
    {"HKT_DIAG_TIMER", HKT_DIAG_TIMER},
};
extern const unsigned HKT_MSG_PROGS_NB = 26;
} // namespace hkt_prog
