// Generated from the VN6 variant's tables; edit the tables, not by hand.
#include <cstddef>

#include "stack/ns/europe/vn_tables.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"

namespace {

using ns_prog::I;
#define OF(s, f) static_cast<uint16_t>(offsetof(s, f))

const ns_instr VN6_CONGEST_LEVEL_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 15, 13, OF(ns_i_congest_level, congestion_level)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr VN6_BC_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 12, OF(ns_i_bc, coding_standard)),
    I(NS_OP_FIELD, 0, 31, 57, OF(ns_i_bc, transfer_capability)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 5, 3, 59, OF(ns_i_bc, transfer_mode)),
    I(NS_OP_XFIELD, 0, 31, 3, OF(ns_i_bc, transfer_mode), OF(ns_i_bc, transfer_rate)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_bc_4ab_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 4, 7, 52, OF(ns_i_bc, structure)),
    I(NS_OP_CONST, 2, 3, 0, OF(ns_i_bc, configuration)),
    I(NS_OP_CONST, 0, 3, 0, OF(ns_i_bc, establishment)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_bc_4b_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_bc, symmetry)),
    I(NS_OP_XFIELD, 0, 31, 3, OF(ns_i_bc, transfer_mode), OF(ns_i_bc, destination_rate)),
    I(NS_OP_ENDIF),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_bc_5_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 1, OF(ns_i_bc, layer_1_identifier)),
    I(NS_OP_XFIELD, 0, 31, 2, OF(ns_i_bc, layer_1_identifier), OF(ns_i_bc, layer_1_protocol)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, layer_1_protocol), 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 55, OF(ns_i_bc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 5, 1, 32, OF(ns_i_bc, negotiation)),
    I(NS_OP_FIELD, 0, 31, 60, OF(ns_i_bc, user_rate)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 25, OF(ns_i_bc, intermediate_rate)),
    I(NS_OP_FIELD, 4, 1, 36, OF(ns_i_bc, nic_on_transmission)),
    I(NS_OP_FIELD, 3, 1, 35, OF(ns_i_bc, nic_on_reception)),
    I(NS_OP_FIELD, 2, 1, 22, OF(ns_i_bc, flow_control_on_transmission)),
    I(NS_OP_FIELD, 1, 1, 21, OF(ns_i_bc, flow_control_on_reception)),
    I(NS_OP_SPARE, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 51, OF(ns_i_bc, stop_bits)),
    I(NS_OP_FIELD, 3, 3, 15, OF(ns_i_bc, data_bits)),
    I(NS_OP_FIELD, 0, 7, 40, OF(ns_i_bc, parity)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 16, OF(ns_i_bc, duplex_mode)),
    I(NS_OP_FIELD, 0, 63, 30, OF(ns_i_bc, modem_type)),
    I(NS_OP_ENDIF),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, layer_1_protocol), 0, 0, 7),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 55, OF(ns_i_bc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 5, 1, 32, OF(ns_i_bc, negotiation)),
    I(NS_OP_FIELD, 0, 31, 60, OF(ns_i_bc, user_rate)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_bc_6_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 2, OF(ns_i_bc, layer_2_identifier)),
    I(NS_OP_XFIELD, 0, 31, 2, OF(ns_i_bc, layer_2_identifier), OF(ns_i_bc, layer_2_protocol)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_bc_7_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 3, OF(ns_i_bc, layer_3_identifier)),
    I(NS_OP_XFIELD, 0, 31, 2, OF(ns_i_bc, layer_3_identifier), OF(ns_i_bc, layer_3_protocol)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr VN6_CAUSE_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 12, OF(ns_i_cause, coding_standard)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 0, 15, 29, OF(ns_i_cause, location)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_cause_3a_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 0, 127, 46, OF(ns_i_cause, recommendation)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_RAW, 4, 7, 0, OF(ns_i_cause, cause_class)),
    I(NS_OP_RAW, 0, 15, 0, OF(ns_i_cause, cause_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, vn6_cause_spdu),
};
const ns_instr VN6_CALL_ID_P[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_call_id, length), OF(ns_i_call_id, text)),
    I(NS_OP_END),
};
const ns_instr VN6_CALL_STATE_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 6, 3, 12, OF(ns_i_call_state, coding_standard)),
    I(NS_OP_FIELD, 0, 63, 3, OF(ns_i_call_state, call_state_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr VN6_CHAN_ID_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 1, 0, OF(ns_i_chan_id, interface_identifier_present)),
    I(NS_OP_FIELD, 5, 1, 24, OF(ns_i_chan_id, interface_type)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 3, 1, 10, OF(ns_i_chan_id, preferred_exclusive)),
    I(NS_OP_FIELD, 2, 1, 14, OF(ns_i_chan_id, d_channel_indicator)),
    I(NS_OP_XFIELD, 0, 3, 1, OF(ns_i_chan_id, interface_type), OF(ns_i_chan_id, channel_selection)),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, vn6_chan_id_spdu),
};
const ns_instr VN6_USER_FAC_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 62, OF(ns_i_uui, protocol_discriminator)),
    I(NS_OP_NEXT),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_END),
};
const ns_instr VN6_FACILITY_P[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 5, 3),
    I(NS_OP_CONST, 0, 31, 17, OF(ns_i_facility, protocol_profile)),
    I(NS_OP_GRPEND),
    I(NS_OP_CONST, 6, 3, 2, OF(ns_i_facility, component_tag_class)),
    I(NS_OP_CONST, 5, 1, 1, OF(ns_i_facility, component_tag_form)),
    I(NS_OP_FIELD, 0, 31, 17, OF(ns_i_facility, component_type)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_facility, component_length)),
    I(NS_OP_NEXT),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, vn6_fac_spdu),
};
const ns_instr VN6_PROGRESS_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 12, OF(ns_i_progress_ind, coding_standard)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 0, 15, 42, OF(ns_i_progress_ind, location)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 0, 127, 41, OF(ns_i_progress_ind, progress_description)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr VN6_SPF_FAC_P[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 255, 0, OF(ns_i_spf_fac, network_identification_length)),
    I(NS_OP_NEXT),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_spf_fac, network_identification_length), 0, 1, 0),
    I(NS_OP_FIELD, 4, 7, 34, OF(ns_i_spf_fac, network_identification_type)),
    I(NS_OP_FIELD, 0, 15, 33, OF(ns_i_spf_fac, network_identification_plan)),
    I(NS_OP_GRPEND),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_spf_fac_spdu),
    I(NS_OP_ENDIF),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_get_spf_fac_spdu),
    I(NS_OP_END),
};
const ns_instr VN6_NOTIF_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 127, 37, OF(ns_i_notif_ind, notification_description)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr VN6_DISPLAY_P[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_display, length), OF(ns_i_display, text)),
    I(NS_OP_END),
};
const ns_instr VN6_DATE_TIME_P[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 255, 0, OF(ns_i_date_time, year)),
    I(NS_OP_NEXT),
    I(NS_OP_RAW, 0, 255, 0, OF(ns_i_date_time, month)),
    I(NS_OP_NEXT),
    I(NS_OP_RAW, 0, 255, 0, OF(ns_i_date_time, day)),
    I(NS_OP_NEXT),
    I(NS_OP_RAW, 0, 255, 0, OF(ns_i_date_time, hour)),
    I(NS_OP_NEXT),
    I(NS_OP_RAW, 0, 255, 0, OF(ns_i_date_time, minute)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr VN6_KEYPAD_P[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_keypad, length), OF(ns_i_keypad, text)),
    I(NS_OP_END),
};
const ns_instr VN6_SIGNAL_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 49, OF(ns_i_signal, signal_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr VN6_CALLING_NB_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 8, OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_FIELD, 0, 15, 6, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_calling_nb_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 7, OF(ns_i_calling_nb, presentation_indicator)),
    I(NS_OP_SPARE, 2, 7),
    I(NS_OP_FIELD, 0, 3, 47, OF(ns_i_calling_nb, screening_indicator)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr VN6_CALLING_SUB_ADD_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 54, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 3, 1, 53, OF(ns_i_sub_add, odd_even_indicator)),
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
const ns_instr VN6_CALLED_NB_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 5, OF(ns_i_called_nb, type_of_number)),
    I(NS_OP_FIELD, 0, 15, 4, OF(ns_i_called_nb, numbering_plan)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_END),
};
const ns_instr VN6_CALLED_SUB_ADD_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 54, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 3, 1, 53, OF(ns_i_sub_add, odd_even_indicator)),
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
const ns_instr VN6_REDIR_NB_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 15, 68, OF(ns_i_redir_nb, numbering_plan)),
    I(NS_OP_FIELD, 4, 7, 69, OF(ns_i_redir_nb, type_of_number)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_RAW, 0, 3, 0, OF(ns_i_redir_nb, screening_indicator)),
    I(NS_OP_SPARE, 2, 7),
    I(NS_OP_RAW, 5, 3, 0, OF(ns_i_redir_nb, presentation_indicator)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 0, 15, 67, OF(ns_i_redir_nb, reason_for_redirection)),
    I(NS_OP_SPARE, 4, 7),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_redir_nb, digit_count), OF(ns_i_redir_nb, digits)),
    I(NS_OP_END),
};
const ns_instr VN6_RESTART_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 3, 15),
    I(NS_OP_FIELD, 0, 7, 65, OF(ns_i_restart_ind, restart_class)),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, vn6_restart_spdu),
};
const ns_instr VN6_TRANSIT_NET_SEL_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 34, OF(ns_i_transit_net_sel, type_of_network_identification)),
    I(NS_OP_FIELD, 0, 15, 33, OF(ns_i_transit_net_sel, network_identification_plan)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_transit_net_sel, length), OF(ns_i_transit_net_sel, text)),
    I(NS_OP_END),
};
const ns_instr VN6_LLC_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 12, OF(ns_i_llc, coding_standard)),
    I(NS_OP_FIELD, 0, 31, 58, OF(ns_i_llc, transfer_capability)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_llc_3a_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 39, OF(ns_i_llc, out_band_negotiation)),
    I(NS_OP_SPARE, 0, 63),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 5, 3, 59, OF(ns_i_llc, transfer_mode)),
    I(NS_OP_XFIELD, 0, 31, 3, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, transfer_rate)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_llc_4ab_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 4, 7, 52, OF(ns_i_llc, structure)),
    I(NS_OP_CONST, 2, 3, 0, OF(ns_i_llc, configuration)),
    I(NS_OP_CONST, 0, 3, 0, OF(ns_i_llc, establishment)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_llc_4b_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_llc, symmetry)),
    I(NS_OP_XFIELD, 0, 31, 3, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, destination_rate)),
    I(NS_OP_ENDIF),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_llc_5_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 1, OF(ns_i_llc, layer_1_identifier)),
    I(NS_OP_FIELD, 0, 31, 43, OF(ns_i_llc, layer_1_protocol)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, layer_1_protocol), 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 55, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 5, 1, 32, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 0, 31, 60, OF(ns_i_llc, user_rate)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 25, OF(ns_i_llc, intermediate_rate)),
    I(NS_OP_FIELD, 4, 1, 36, OF(ns_i_llc, nic_on_transmission)),
    I(NS_OP_FIELD, 3, 1, 35, OF(ns_i_llc, nic_on_reception)),
    I(NS_OP_FIELD, 2, 1, 22, OF(ns_i_llc, flow_control_on_transmission)),
    I(NS_OP_FIELD, 1, 1, 21, OF(ns_i_llc, flow_control_on_reception)),
    I(NS_OP_SPARE, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 51, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 3, 3, 15, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 0, 7, 40, OF(ns_i_llc, parity)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 16, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 0, 63, 30, OF(ns_i_llc, modem_type)),
    I(NS_OP_ENDIF),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, layer_1_protocol), 0, 0, 8),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 55, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 5, 1, 32, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 0, 31, 60, OF(ns_i_llc, user_rate)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 23, OF(ns_i_llc, rate_adaption_header)),
    I(NS_OP_FIELD, 5, 1, 31, OF(ns_i_llc, multiple_frame_establishment)),
    I(NS_OP_FIELD, 4, 1, 38, OF(ns_i_llc, mode_of_operation)),
    I(NS_OP_FIELD, 3, 1, 28, OF(ns_i_llc, lli_negotiation)),
    I(NS_OP_FIELD, 2, 1, 1, OF(ns_i_llc, assignor_assignee)),
    I(NS_OP_FIELD, 1, 1, 2, OF(ns_i_llc, in_band_out_band_negotiation)),
    I(NS_OP_SPARE, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 51, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 3, 3, 15, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 0, 7, 40, OF(ns_i_llc, parity)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 16, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 0, 63, 30, OF(ns_i_llc, modem_type)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_llc_6_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 2, OF(ns_i_llc, layer_2_identifier)),
    I(NS_OP_FIELD, 0, 31, 44, OF(ns_i_llc, layer_2_protocol)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_llc_7_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 3, OF(ns_i_llc, layer_3_identifier)),
    I(NS_OP_FIELD, 0, 31, 45, OF(ns_i_llc, layer_3_protocol)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr VN6_HLC_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 12, OF(ns_i_hlc, coding_standard)),
    I(NS_OP_FIELD, 2, 7, 26, OF(ns_i_hlc, interpretation)),
    I(NS_OP_CONST, 0, 3, 1, OF(ns_i_hlc, presentation_method)),
    I(NS_OP_GRPEND),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_hlc, coding_standard), 0, 0, 0),
    I(NS_OP_FIELD, 0, 127, 56, OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_GRPEND),
    I(NS_OP_ELSE),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, vn6_bc_teleservice_compatibility),
};
const ns_instr VN6_UUI_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 61, OF(ns_i_uui, protocol_discriminator)),
    I(NS_OP_NEXT),
    I(NS_OP_OPT),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_uui, protocol_discriminator), 0, 0, 4),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_ELSE),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr VN6_USER_PCS_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 66, OF(ns_i_uui, protocol_discriminator)),
    I(NS_OP_NEXT),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_END),
};
const ns_instr VN6_PCS_USER_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 66, OF(ns_i_uui, protocol_discriminator)),
    I(NS_OP_NEXT),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_END),
};
const ns_instr VN6_CHAN_ID_PRI_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 12, OF(ns_i_chan_id, primary_rate_coding_standard)),
    I(NS_OP_CONST, 4, 1, 0, OF(ns_i_chan_id, number_map)),
    I(NS_OP_FIELD, 0, 15, 11, OF(ns_i_chan_id, channel_type)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 0, 0, OF(ns_i_chan_id, channel_list_length), OF(ns_i_chan_id, channel_list)),
    I(NS_OP_END),
};
const ns_instr VN6_FAC_INVOKE_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 3, 0, OF(ns_i_facility, invoke_identifier_tag_class)),
    I(NS_OP_CONST, 5, 1, 0, OF(ns_i_facility, invoke_identifier_tag_form)),
    I(NS_OP_CONST, 0, 31, 2, OF(ns_i_facility, invoke_identifier_tag_number)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_facility, invoke_identifier_length)),
    I(NS_OP_NEXT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_fac_invoke_spdu),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 6, 3, 0, OF(ns_i_facility, second_tag_class)),
    I(NS_OP_CONST, 5, 1, 0, OF(ns_i_facility, second_tag_form)),
    I(NS_OP_CONST, 0, 31, 2, OF(ns_i_facility, second_tag_number)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_CONST, 0, 127, 1, OF(ns_i_facility, second_length)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 0, 255, 1, OF(ns_i_facility, operation_or_error_value)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 6, 3, 0, OF(ns_i_facility, argument_tag_class)),
    I(NS_OP_CONST, 5, 1, 1, OF(ns_i_facility, argument_tag_form)),
    I(NS_OP_CONST, 0, 31, 16, OF(ns_i_facility, argument_tag_number)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_facility, argument_length)),
    I(NS_OP_NEXT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_fac_chk_seq_spdu),
    I(NS_OP_CONST, 6, 3, 2, OF(ns_i_facility, service_tag_class)),
    I(NS_OP_CONST, 5, 1, 0, OF(ns_i_facility, service_tag_form)),
    I(NS_OP_CONST, 0, 31, 1, OF(ns_i_facility, service_tag_number)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_CONST, 0, 127, 1, OF(ns_i_facility, service_length)),
    I(NS_OP_NEXT),
    I(NS_OP_FIELD, 0, 255, 20, OF(ns_i_facility, service)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 6, 3, 2, OF(ns_i_facility, preferred_tag_class)),
    I(NS_OP_CONST, 5, 1, 0, OF(ns_i_facility, preferred_tag_form)),
    I(NS_OP_CONST, 0, 31, 2, OF(ns_i_facility, preferred_tag_number)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_CONST, 0, 127, 1, OF(ns_i_facility, preferred_length)),
    I(NS_OP_NEXT),
    I(NS_OP_FIELD, 0, 255, 19, OF(ns_i_facility, preferred)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, vn6_store_2lgth_spdu),
};
const ns_instr VN6_FAC_RETURN_RESULT_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 3, 0, OF(ns_i_facility, invoke_identifier_tag_class)),
    I(NS_OP_CONST, 5, 1, 0, OF(ns_i_facility, invoke_identifier_tag_form)),
    I(NS_OP_CONST, 0, 31, 2, OF(ns_i_facility, invoke_identifier_tag_number)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_facility, invoke_identifier_length)),
    I(NS_OP_NEXT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_fac_invoke_spdu),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, vn6_store_lgth_spdu),
};
const ns_instr VN6_FAC_RETURN_ERROR_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 3, 0, OF(ns_i_facility, invoke_identifier_tag_class)),
    I(NS_OP_CONST, 5, 1, 0, OF(ns_i_facility, invoke_identifier_tag_form)),
    I(NS_OP_CONST, 0, 31, 2, OF(ns_i_facility, invoke_identifier_tag_number)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_facility, invoke_identifier_length)),
    I(NS_OP_NEXT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_fac_invoke_spdu),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 6, 3, 0, OF(ns_i_facility, second_tag_class)),
    I(NS_OP_CONST, 5, 1, 0, OF(ns_i_facility, second_tag_form)),
    I(NS_OP_CONST, 0, 31, 2, OF(ns_i_facility, second_tag_number)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_CONST, 0, 127, 1, OF(ns_i_facility, second_length)),
    I(NS_OP_NEXT),
    I(NS_OP_FIELD, 0, 255, 18, OF(ns_i_facility, operation_or_error_value)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, vn6_store_lgth_spdu),
};
const ns_instr VN6_DIAG_P[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_cause, diagnostic_length), OF(ns_i_cause, diagnostic_text)),
    I(NS_OP_END),
};
const ns_instr VN6_DIAG_CHAN_TYPE[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 4, 7),
    I(NS_OP_FIELD, 0, 15, 11, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr VN6_DIAG_CHAN_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 9, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr VN6_DIAG_CAUSE[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 4, 7, 0, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_RAW, 0, 15, 0, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr VN6_DIAG_TRF_CAP[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 5, 3),
    I(NS_OP_FIELD, 0, 31, 57, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_SPARE, 5, 3),
    I(NS_OP_FIELD, 0, 31, 57, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr VN6_DIAG_TRF_MODE[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 0, 31),
    I(NS_OP_FIELD, 5, 3, 59, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_SPARE, 0, 31),
    I(NS_OP_FIELD, 5, 3, 59, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr VN6_DIAG_TRF_RATE[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 5, 3),
    I(NS_OP_XFIELD, 0, 31, 3, OF(ns_i_cause, diagnostic_value), OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_mode_circuit),
    I(NS_OP_SPARE, 5, 3),
    I(NS_OP_XFIELD, 0, 31, 3, OF(ns_i_cause, diagnostic_value), OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr VN6_DIAG_STRUCTURE[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 0, 15),
    I(NS_OP_FIELD, 4, 7, 52, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_SPARE, 0, 15),
    I(NS_OP_FIELD, 4, 7, 52, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr VN6_DIAG_CONFIG[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 4, 7),
    I(NS_OP_CONST, 2, 3, 0, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_SPARE, 0, 3),
    I(NS_OP_GRPNEXT),
    I(NS_OP_SPARE, 4, 7),
    I(NS_OP_CONST, 2, 3, 0, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_SPARE, 0, 3),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr VN6_DIAG_EST[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 2, 31),
    I(NS_OP_CONST, 0, 3, 0, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_SPARE, 2, 31),
    I(NS_OP_CONST, 0, 3, 0, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr VN6_DIAG_SYMMETRY[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 0, 31),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_SPARE, 0, 31),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr VN6_DIAG_LAYER_ID[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 27, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_XFIELD, 0, 31, 2, OF(ns_i_cause, diagnostic_value), OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 27, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_XFIELD, 0, 31, 2, OF(ns_i_cause, diagnostic_value), OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr VN6_DIAG_CONDITION[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 3, 50, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_SPARE, 2, 31),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr VN6_DIAG_MSG[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 48, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr VN6_DIAG_TIMER[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_cause, diagnostic_length), OF(ns_i_cause, diagnostic_text)),
    I(NS_OP_END),
};

#undef OF

template <class T> struct df_pair { T spdu; T ssdu; };

const df_pair<ns_i_congest_level> df_vn6_congest_level = [] {
    df_pair<ns_i_congest_level> d{ns_prog::absent<ns_i_congest_level>(), ns_prog::absent<ns_i_congest_level>()};
    d.spdu.congestion_level = d.ssdu.congestion_level = 0;
    return d;
}();
const df_pair<ns_i_bc> df_vn6_bc = [] {
    df_pair<ns_i_bc> d{ns_prog::absent<ns_i_bc>(), ns_prog::absent<ns_i_bc>()};
    d.spdu.coding_standard = d.ssdu.coding_standard = 0;
    d.spdu.transfer_capability = d.ssdu.transfer_capability = 8;
    d.spdu.transfer_mode = d.ssdu.transfer_mode = 0;
    d.spdu.transfer_rate = d.ssdu.transfer_rate = 16;
    d.spdu.structure = d.ssdu.structure = 0;
    d.spdu.configuration = d.ssdu.configuration = 0;
    d.spdu.establishment = d.ssdu.establishment = 0;
    d.spdu.symmetry = d.ssdu.symmetry = 0;
    d.spdu.destination_rate = d.ssdu.destination_rate = 16;
    d.spdu.layer_1_identifier = d.ssdu.layer_1_identifier = 1;
    d.spdu.layer_2_identifier = d.ssdu.layer_2_identifier = 2;
    d.spdu.layer_3_identifier = d.ssdu.layer_3_identifier = 3;
    return d;
}();
const df_pair<ns_i_cause> df_vn6_cause = [] {
    df_pair<ns_i_cause> d{ns_prog::absent<ns_i_cause>(), ns_prog::absent<ns_i_cause>()};
    d.spdu.coding_standard = d.ssdu.coding_standard = 0;
    d.spdu.location = 0;
    d.ssdu.location = 2;
    d.spdu.recommendation = d.ssdu.recommendation = 0;
    d.spdu.cause_class = d.ssdu.cause_class = 1;
    d.spdu.cause_value = d.ssdu.cause_value = 0;
    d.spdu.diagnostic_value = d.ssdu.diagnostic_value = 0;
    d.spdu.diagnostic_length = d.ssdu.diagnostic_length = 0;
    return d;
}();
const df_pair<ns_i_call_id> df_vn6_call_id = [] {
    df_pair<ns_i_call_id> d{ns_prog::absent<ns_i_call_id>(), ns_prog::absent<ns_i_call_id>()};
    d.spdu.length = d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_call_state> df_vn6_call_state = [] {
    df_pair<ns_i_call_state> d{ns_prog::absent<ns_i_call_state>(), ns_prog::absent<ns_i_call_state>()};
    d.spdu.coding_standard = d.ssdu.coding_standard = 0;
    d.spdu.call_state_value = d.ssdu.call_state_value = 0;
    return d;
}();
const df_pair<ns_i_chan_id> df_vn6_chan_id = [] {
    df_pair<ns_i_chan_id> d{ns_prog::absent<ns_i_chan_id>(), ns_prog::absent<ns_i_chan_id>()};
    d.spdu.interface_identifier_present = d.ssdu.interface_identifier_present = 0;
    d.spdu.interface_type = d.ssdu.interface_type = 0;
    d.spdu.preferred_exclusive = d.ssdu.preferred_exclusive = 0;
    d.spdu.d_channel_indicator = d.ssdu.d_channel_indicator = 1;
    d.spdu.channel_selection = d.ssdu.channel_selection = 3;
    d.spdu.primary_rate_coding_standard = d.ssdu.primary_rate_coding_standard = 0;
    d.spdu.number_map = d.ssdu.number_map = 0;
    d.spdu.channel_type = d.ssdu.channel_type = 3;
    d.spdu.channel_list_length = d.ssdu.channel_list_length = 0;
    return d;
}();
const df_pair<ns_i_uui> df_vn6_user_fac = [] {
    df_pair<ns_i_uui> d{ns_prog::absent<ns_i_uui>(), ns_prog::absent<ns_i_uui>()};
    d.spdu.protocol_discriminator = d.ssdu.protocol_discriminator = 65;
    d.spdu.length = d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_facility> df_vn6_facility = [] {
    df_pair<ns_i_facility> d{ns_prog::absent<ns_i_facility>(), ns_prog::absent<ns_i_facility>()};
    d.spdu.invoke_identifier = d.ssdu.invoke_identifier = nullptr;   // none until one is given
    d.spdu.protocol_profile = d.ssdu.protocol_profile = 17;
    d.spdu.short_length_form = d.ssdu.short_length_form = 0;
    d.spdu.component_tag_class = d.ssdu.component_tag_class = 2;
    d.spdu.component_tag_form = d.ssdu.component_tag_form = 1;
    d.spdu.component_type = d.ssdu.component_type = 1;
    d.spdu.component_length = d.ssdu.component_length = 14;
    d.spdu.invoke_identifier_tag_class = d.ssdu.invoke_identifier_tag_class = 0;
    d.spdu.invoke_identifier_tag_form = d.ssdu.invoke_identifier_tag_form = 0;
    d.spdu.invoke_identifier_tag_number = d.ssdu.invoke_identifier_tag_number = 2;
    d.spdu.invoke_identifier_length = d.ssdu.invoke_identifier_length = 1;
    d.spdu.second_tag_class = d.ssdu.second_tag_class = 0;
    d.spdu.second_tag_form = d.ssdu.second_tag_form = 0;
    d.spdu.second_tag_number = d.ssdu.second_tag_number = 2;
    d.spdu.second_length = d.ssdu.second_length = 1;
    d.spdu.operation_or_error_value = d.ssdu.operation_or_error_value = 1;
    d.spdu.argument_tag_class = d.ssdu.argument_tag_class = 0;
    d.spdu.argument_tag_form = d.ssdu.argument_tag_form = 1;
    d.spdu.argument_tag_number = d.ssdu.argument_tag_number = 16;
    d.spdu.argument_length = d.ssdu.argument_length = 6;
    d.spdu.service_tag_class = d.ssdu.service_tag_class = 2;
    d.spdu.service_tag_form = d.ssdu.service_tag_form = 0;
    d.spdu.service_tag_number = d.ssdu.service_tag_number = 1;
    d.spdu.service_length = d.ssdu.service_length = 1;
    d.spdu.service = d.ssdu.service = 1;
    d.spdu.preferred_tag_class = d.ssdu.preferred_tag_class = 2;
    d.spdu.preferred_tag_form = d.ssdu.preferred_tag_form = 0;
    d.spdu.preferred_tag_number = d.ssdu.preferred_tag_number = 2;
    d.spdu.preferred_length = d.ssdu.preferred_length = 1;
    d.spdu.preferred = d.ssdu.preferred = 1;
    return d;
}();
const df_pair<ns_i_progress_ind> df_vn6_progress_ind = [] {
    df_pair<ns_i_progress_ind> d{ns_prog::absent<ns_i_progress_ind>(), ns_prog::absent<ns_i_progress_ind>()};
    d.spdu.coding_standard = d.ssdu.coding_standard = 0;
    d.spdu.location = 2;
    d.ssdu.location = 0;
    d.spdu.progress_description = d.ssdu.progress_description = 1;
    return d;
}();
const df_pair<ns_i_spf_fac> df_vn6_spf_fac = [] {
    df_pair<ns_i_spf_fac> d{ns_prog::absent<ns_i_spf_fac>(), ns_prog::absent<ns_i_spf_fac>()};
    d.spdu.network_identification_length = d.ssdu.network_identification_length = 0;
    d.spdu.network_identification_type = d.ssdu.network_identification_type = 0;
    d.spdu.network_identification_plan = d.ssdu.network_identification_plan = 0;
    d.spdu.facility_state = d.ssdu.facility_state = 0;
    d.spdu.facility_code = d.ssdu.facility_code = 0;
    d.spdu.parameter_length = d.ssdu.parameter_length = 0;
    d.spdu.charging_value = d.ssdu.charging_value = 0;
    return d;
}();
const df_pair<ns_i_notif_ind> df_vn6_notif_ind = [] {
    df_pair<ns_i_notif_ind> d{ns_prog::absent<ns_i_notif_ind>(), ns_prog::absent<ns_i_notif_ind>()};
    d.spdu.notification_description = d.ssdu.notification_description = 0;
    return d;
}();
const df_pair<ns_i_display> df_vn6_display = [] {
    df_pair<ns_i_display> d{ns_prog::absent<ns_i_display>(), ns_prog::absent<ns_i_display>()};
    d.spdu.length = d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_date_time> df_vn6_date_time = [] {
    df_pair<ns_i_date_time> d{ns_prog::absent<ns_i_date_time>(), ns_prog::absent<ns_i_date_time>()};
    d.spdu.second = d.ssdu.second = 0;
    return d;
}();
const df_pair<ns_i_keypad> df_vn6_keypad = [] {
    df_pair<ns_i_keypad> d{ns_prog::absent<ns_i_keypad>(), ns_prog::absent<ns_i_keypad>()};
    d.spdu.length = d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_signal> df_vn6_signal = [] {
    df_pair<ns_i_signal> d{ns_prog::absent<ns_i_signal>(), ns_prog::absent<ns_i_signal>()};
    d.spdu.signal_value = d.ssdu.signal_value = 0;
    return d;
}();
const df_pair<ns_i_calling_nb> df_vn6_calling_nb = [] {
    df_pair<ns_i_calling_nb> d{ns_prog::absent<ns_i_calling_nb>(), ns_prog::absent<ns_i_calling_nb>()};
    d.spdu.type_of_number = d.ssdu.type_of_number = 2;
    d.spdu.numbering_plan = d.ssdu.numbering_plan = 1;
    d.spdu.presentation_indicator = d.ssdu.presentation_indicator = 0;
    d.spdu.screening_indicator = d.ssdu.screening_indicator = 0;
    d.spdu.digit_count = d.ssdu.digit_count = 0;
    return d;
}();
const df_pair<ns_i_sub_add> df_vn6_calling_sub_add = [] {
    df_pair<ns_i_sub_add> d{ns_prog::absent<ns_i_sub_add>(), ns_prog::absent<ns_i_sub_add>()};
    d.spdu.type_of_subaddress = d.ssdu.type_of_subaddress = 0;
    d.spdu.odd_even_indicator = d.ssdu.odd_even_indicator = 0;
    d.spdu.authority_and_format_identifier = d.ssdu.authority_and_format_identifier = 80;
    d.spdu.length = d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_called_nb> df_vn6_called_nb = [] {
    df_pair<ns_i_called_nb> d{ns_prog::absent<ns_i_called_nb>(), ns_prog::absent<ns_i_called_nb>()};
    d.spdu.type_of_number = d.ssdu.type_of_number = 2;
    d.spdu.numbering_plan = d.ssdu.numbering_plan = 1;
    d.spdu.digit_count = d.ssdu.digit_count = 0;
    return d;
}();
const df_pair<ns_i_sub_add> df_vn6_called_sub_add = [] {
    df_pair<ns_i_sub_add> d{ns_prog::absent<ns_i_sub_add>(), ns_prog::absent<ns_i_sub_add>()};
    d.spdu.type_of_subaddress = d.ssdu.type_of_subaddress = 0;
    d.spdu.odd_even_indicator = d.ssdu.odd_even_indicator = 0;
    d.spdu.authority_and_format_identifier = d.ssdu.authority_and_format_identifier = 80;
    d.spdu.length = d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_redir_nb> df_vn6_redir_nb = [] {
    df_pair<ns_i_redir_nb> d{ns_prog::absent<ns_i_redir_nb>(), ns_prog::absent<ns_i_redir_nb>()};
    d.spdu.digit_count = d.ssdu.digit_count = 0;
    return d;
}();
const df_pair<ns_i_restart_ind> df_vn6_restart_ind = [] {
    df_pair<ns_i_restart_ind> d{ns_prog::absent<ns_i_restart_ind>(), ns_prog::absent<ns_i_restart_ind>()};
    d.spdu.restart_class = d.ssdu.restart_class = 7;
    return d;
}();
const df_pair<ns_i_transit_net_sel> df_vn6_transit_net_sel = [] {
    df_pair<ns_i_transit_net_sel> d{ns_prog::absent<ns_i_transit_net_sel>(), ns_prog::absent<ns_i_transit_net_sel>()};
    d.spdu.type_of_network_identification = d.ssdu.type_of_network_identification = 0;
    d.spdu.network_identification_plan = d.ssdu.network_identification_plan = 0;
    d.spdu.length = d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_llc> df_vn6_llc = [] {
    df_pair<ns_i_llc> d{ns_prog::absent<ns_i_llc>(), ns_prog::absent<ns_i_llc>()};
    d.spdu.coding_standard = d.ssdu.coding_standard = 0;
    d.spdu.transfer_capability = d.ssdu.transfer_capability = 8;
    d.spdu.out_band_negotiation = d.ssdu.out_band_negotiation = 0;
    d.spdu.transfer_mode = d.ssdu.transfer_mode = 0;
    d.spdu.transfer_rate = d.ssdu.transfer_rate = 16;
    d.spdu.structure = d.ssdu.structure = 0;
    d.spdu.configuration = d.ssdu.configuration = 0;
    d.spdu.establishment = d.ssdu.establishment = 0;
    d.spdu.symmetry = d.ssdu.symmetry = 0;
    d.spdu.destination_rate = d.ssdu.destination_rate = 16;
    d.spdu.layer_1_identifier = d.ssdu.layer_1_identifier = 1;
    d.spdu.layer_2_identifier = d.ssdu.layer_2_identifier = 2;
    d.spdu.layer_3_identifier = d.ssdu.layer_3_identifier = 3;
    return d;
}();
const df_pair<ns_i_hlc> df_vn6_hlc = [] {
    df_pair<ns_i_hlc> d{ns_prog::absent<ns_i_hlc>(), ns_prog::absent<ns_i_hlc>()};
    d.spdu.coding_standard = d.ssdu.coding_standard = 0;
    d.spdu.interpretation = d.ssdu.interpretation = 4;
    d.spdu.presentation_method = d.ssdu.presentation_method = 1;
    d.spdu.high_layer_characteristics = d.ssdu.high_layer_characteristics = 1;
    return d;
}();
const df_pair<ns_i_uui> df_vn6_uui = [] {
    df_pair<ns_i_uui> d{ns_prog::absent<ns_i_uui>(), ns_prog::absent<ns_i_uui>()};
    d.spdu.protocol_discriminator = d.ssdu.protocol_discriminator = 4;
    d.spdu.length = d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_uui> df_vn6_user_pcs = [] {
    df_pair<ns_i_uui> d{ns_prog::absent<ns_i_uui>(), ns_prog::absent<ns_i_uui>()};
    d.spdu.protocol_discriminator = d.ssdu.protocol_discriminator = 68;
    d.spdu.length = d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_uui> df_vn6_pcs_user = [] {
    df_pair<ns_i_uui> d{ns_prog::absent<ns_i_uui>(), ns_prog::absent<ns_i_uui>()};
    d.spdu.protocol_discriminator = d.ssdu.protocol_discriminator = 68;
    d.spdu.length = d.ssdu.length = 0;
    return d;
}();

} // namespace

extern "C" {

const ns_tab_ie_row VN6_TAB_IE[VN6_SIZE_TAB_IE] = {
    {0x0F20, nullptr, 0, nullptr, nullptr, nullptr, 1, 0, 0},  // more data
    {0x0F21, nullptr, 0, nullptr, nullptr, nullptr, 1, 0, 0},  // sending complete
    {0x0F30, VN6_CONGEST_LEVEL_P, sizeof(ns_i_congest_level), reinterpret_cast<uint8_t*>(i_congest_level), &df_vn6_congest_level.spdu, &df_vn6_congest_level.ssdu, 1, 0, sizeof(i_congest_level)},  // congestion level
    {0x0004, VN6_BC_P, sizeof(ns_i_bc), reinterpret_cast<uint8_t*>(i_bc), &df_vn6_bc.spdu, &df_vn6_bc.ssdu, 1, 0, sizeof(i_bc)},  // bearer capability
    {0x0008, VN6_CAUSE_P, sizeof(ns_i_cause), reinterpret_cast<uint8_t*>(i_cause), &df_vn6_cause.spdu, &df_vn6_cause.ssdu, 4, 0, sizeof(i_cause)},  // cause
    {0x0010, VN6_CALL_ID_P, sizeof(ns_i_call_id), reinterpret_cast<uint8_t*>(i_call_id), &df_vn6_call_id.spdu, &df_vn6_call_id.ssdu, 1, 0, sizeof(i_call_id)},  // call identity
    {0x0014, VN6_CALL_STATE_P, sizeof(ns_i_call_state), reinterpret_cast<uint8_t*>(i_call_state), &df_vn6_call_state.spdu, &df_vn6_call_state.ssdu, 1, 0, sizeof(i_call_state)},  // call state
    {0x0018, VN6_CHAN_ID_P, sizeof(ns_i_chan_id), reinterpret_cast<uint8_t*>(i_chan_id), &df_vn6_chan_id.spdu, &df_vn6_chan_id.ssdu, 5, 0, sizeof(i_chan_id)},  // channel identification
    {0x067A, VN6_USER_FAC_SPDU, sizeof(ns_i_uui), reinterpret_cast<uint8_t*>(i_user_fac), &df_vn6_user_fac.spdu, &df_vn6_user_fac.ssdu, 1, 0, sizeof(i_user_fac)},  // user facility
    {0x001C, VN6_FACILITY_P, sizeof(ns_i_facility), reinterpret_cast<uint8_t*>(i_facility), &df_vn6_facility.spdu, &df_vn6_facility.ssdu, 4, 0, sizeof(i_facility)},  // facility
    {0x001E, VN6_PROGRESS_IND_P, sizeof(ns_i_progress_ind), reinterpret_cast<uint8_t*>(i_progress_ind), &df_vn6_progress_ind.spdu, &df_vn6_progress_ind.ssdu, 2, 0, sizeof(i_progress_ind)},  // progress indicator
    {0x0020, VN6_SPF_FAC_P, sizeof(ns_i_spf_fac), reinterpret_cast<uint8_t*>(i_spf_fac), &df_vn6_spf_fac.spdu, &df_vn6_spf_fac.ssdu, 4, 0, sizeof(i_spf_fac)},  // network-specific facilities
    {0x0027, VN6_NOTIF_IND_P, sizeof(ns_i_notif_ind), reinterpret_cast<uint8_t*>(i_notif_ind), &df_vn6_notif_ind.spdu, &df_vn6_notif_ind.ssdu, 1, 0, sizeof(i_notif_ind)},  // notification indicator
    {0x0028, VN6_DISPLAY_P, sizeof(ns_i_display), reinterpret_cast<uint8_t*>(i_display), &df_vn6_display.spdu, &df_vn6_display.ssdu, 1, 0, sizeof(i_display)},  // display
    {0x0029, VN6_DATE_TIME_P, sizeof(ns_i_date_time), reinterpret_cast<uint8_t*>(i_date_time), &df_vn6_date_time.spdu, &df_vn6_date_time.ssdu, 1, 0, sizeof(i_date_time)},  // date/time
    {0x002C, VN6_KEYPAD_P, sizeof(ns_i_keypad), reinterpret_cast<uint8_t*>(i_keypad), &df_vn6_keypad.spdu, &df_vn6_keypad.ssdu, 1, 0, sizeof(i_keypad)},  // keypad facility
    {0x0034, VN6_SIGNAL_P, sizeof(ns_i_signal), reinterpret_cast<uint8_t*>(i_signal), &df_vn6_signal.spdu, &df_vn6_signal.ssdu, 1, 0, sizeof(i_signal)},  // signal
    {0x006C, VN6_CALLING_NB_P, sizeof(ns_i_calling_nb), reinterpret_cast<uint8_t*>(i_calling_nb), &df_vn6_calling_nb.spdu, &df_vn6_calling_nb.ssdu, 2, 0, sizeof(i_calling_nb)},  // calling party number
    {0x006D, VN6_CALLING_SUB_ADD_P, sizeof(ns_i_sub_add), reinterpret_cast<uint8_t*>(i_calling_sub_add), &df_vn6_calling_sub_add.spdu, &df_vn6_calling_sub_add.ssdu, 1, 0, sizeof(i_calling_sub_add)},  // calling party subaddress
    {0x0070, VN6_CALLED_NB_P, sizeof(ns_i_called_nb), reinterpret_cast<uint8_t*>(i_called_nb), &df_vn6_called_nb.spdu, &df_vn6_called_nb.ssdu, 1, 0, sizeof(i_called_nb)},  // called party number
    {0x0071, VN6_CALLED_SUB_ADD_P, sizeof(ns_i_sub_add), reinterpret_cast<uint8_t*>(i_called_sub_add), &df_vn6_called_sub_add.spdu, &df_vn6_called_sub_add.ssdu, 1, 0, sizeof(i_called_sub_add)},  // called party subaddress
    {0x0074, VN6_REDIR_NB_P, sizeof(ns_i_redir_nb), reinterpret_cast<uint8_t*>(i_redir_nb), &df_vn6_redir_nb.spdu, &df_vn6_redir_nb.ssdu, 1, 0, sizeof(i_redir_nb)},  // redirecting number
    {0x0079, VN6_RESTART_IND_P, sizeof(ns_i_restart_ind), reinterpret_cast<uint8_t*>(i_restart_ind), &df_vn6_restart_ind.spdu, &df_vn6_restart_ind.ssdu, 1, 0, sizeof(i_restart_ind)},  // restart indicator
    {0x0078, VN6_TRANSIT_NET_SEL_P, sizeof(ns_i_transit_net_sel), reinterpret_cast<uint8_t*>(i_transit_net_sel), &df_vn6_transit_net_sel.spdu, &df_vn6_transit_net_sel.ssdu, 4, 0, sizeof(i_transit_net_sel)},  // transit network selection
    {0x007C, VN6_LLC_P, sizeof(ns_i_llc), reinterpret_cast<uint8_t*>(i_llc), &df_vn6_llc.spdu, &df_vn6_llc.ssdu, 1, 0, sizeof(i_llc)},  // low layer compatibility
    {0x007D, VN6_HLC_P, sizeof(ns_i_hlc), reinterpret_cast<uint8_t*>(i_hlc), &df_vn6_hlc.spdu, &df_vn6_hlc.ssdu, 1, 0, sizeof(i_hlc)},  // high layer compatibility
    {0x007E, VN6_UUI_P, sizeof(ns_i_uui), reinterpret_cast<uint8_t*>(i_uui), &df_vn6_uui.spdu, &df_vn6_uui.ssdu, 1, 0, sizeof(i_uui)},  // user-user
    {0x0676, VN6_USER_PCS_P, sizeof(ns_i_uui), reinterpret_cast<uint8_t*>(i_user_pcs), &df_vn6_user_pcs.spdu, &df_vn6_user_pcs.ssdu, 1, 0, sizeof(i_user_pcs)},  // user-to-PCS information
    {0x0677, VN6_PCS_USER_P, sizeof(ns_i_uui), reinterpret_cast<uint8_t*>(i_pcs_user), &df_vn6_pcs_user.spdu, &df_vn6_pcs_user.ssdu, 1, 0, sizeof(i_pcs_user)},  // PCS-to-user information
};

} // extern "C"

namespace vn6_prog {
extern const ns_instr* const VN6_CHAN_ID_PRI_P_ref = VN6_CHAN_ID_PRI_P;
extern const ns_instr* const VN6_FAC_INVOKE_P_ref = VN6_FAC_INVOKE_P;
extern const ns_instr* const VN6_FAC_RETURN_RESULT_P_ref = VN6_FAC_RETURN_RESULT_P;
extern const ns_instr* const VN6_FAC_RETURN_ERROR_P_ref = VN6_FAC_RETURN_ERROR_P;
extern const ns_instr* const VN6_DIAG_P_ref = VN6_DIAG_P;
extern const ns_instr* const VN6_DIAG_CHAN_TYPE_ref = VN6_DIAG_CHAN_TYPE;
extern const ns_instr* const VN6_DIAG_CHAN_NB_ref = VN6_DIAG_CHAN_NB;
extern const ns_instr* const VN6_DIAG_CAUSE_ref = VN6_DIAG_CAUSE;
extern const ns_instr* const VN6_DIAG_TRF_CAP_ref = VN6_DIAG_TRF_CAP;
extern const ns_instr* const VN6_DIAG_TRF_MODE_ref = VN6_DIAG_TRF_MODE;
extern const ns_instr* const VN6_DIAG_TRF_RATE_ref = VN6_DIAG_TRF_RATE;
extern const ns_instr* const VN6_DIAG_STRUCTURE_ref = VN6_DIAG_STRUCTURE;
extern const ns_instr* const VN6_DIAG_CONFIG_ref = VN6_DIAG_CONFIG;
extern const ns_instr* const VN6_DIAG_EST_ref = VN6_DIAG_EST;
extern const ns_instr* const VN6_DIAG_SYMMETRY_ref = VN6_DIAG_SYMMETRY;
extern const ns_instr* const VN6_DIAG_LAYER_ID_ref = VN6_DIAG_LAYER_ID;
extern const ns_instr* const VN6_DIAG_CONDITION_ref = VN6_DIAG_CONDITION;
extern const ns_instr* const VN6_DIAG_MSG_ref = VN6_DIAG_MSG;
extern const ns_instr* const VN6_DIAG_TIMER_ref = VN6_DIAG_TIMER;
extern const named_prog VN6_MSG_PROGS[] = {
    {"VN6_CONGEST_LEVEL_P", VN6_CONGEST_LEVEL_P},
    {"VN6_BC_P", VN6_BC_P},
    {"VN6_CAUSE_P", VN6_CAUSE_P},
    {"VN6_CALL_ID_P", VN6_CALL_ID_P},
    {"VN6_CALL_STATE_P", VN6_CALL_STATE_P},
    {"VN6_CHAN_ID_P", VN6_CHAN_ID_P},
    {"VN6_USER_FAC_SPDU", VN6_USER_FAC_SPDU},
    {"VN6_FACILITY_P", VN6_FACILITY_P},
    {"VN6_PROGRESS_IND_P", VN6_PROGRESS_IND_P},
    {"VN6_SPF_FAC_P", VN6_SPF_FAC_P},
    {"VN6_NOTIF_IND_P", VN6_NOTIF_IND_P},
    {"VN6_DISPLAY_P", VN6_DISPLAY_P},
    {"VN6_DATE_TIME_P", VN6_DATE_TIME_P},
    {"VN6_KEYPAD_P", VN6_KEYPAD_P},
    {"VN6_SIGNAL_P", VN6_SIGNAL_P},
    {"VN6_CALLING_NB_P", VN6_CALLING_NB_P},
    {"VN6_CALLING_SUB_ADD_P", VN6_CALLING_SUB_ADD_P},
    {"VN6_CALLED_NB_P", VN6_CALLED_NB_P},
    {"VN6_CALLED_SUB_ADD_P", VN6_CALLED_SUB_ADD_P},
    {"VN6_REDIR_NB_P", VN6_REDIR_NB_P},
    {"VN6_RESTART_IND_P", VN6_RESTART_IND_P},
    {"VN6_TRANSIT_NET_SEL_P", VN6_TRANSIT_NET_SEL_P},
    {"VN6_LLC_P", VN6_LLC_P},
    {"VN6_HLC_P", VN6_HLC_P},
    {"VN6_UUI_P", VN6_UUI_P},
    {"VN6_USER_PCS_P", VN6_USER_PCS_P},
    {"VN6_PCS_USER_P", VN6_PCS_USER_P},
    {"VN6_CHAN_ID_PRI_P", VN6_CHAN_ID_PRI_P},
    {"VN6_FAC_INVOKE_P", VN6_FAC_INVOKE_P},
    {"VN6_FAC_RETURN_RESULT_P", VN6_FAC_RETURN_RESULT_P},
    {"VN6_FAC_RETURN_ERROR_P", VN6_FAC_RETURN_ERROR_P},
    {"VN6_DIAG_P", VN6_DIAG_P},
    {"VN6_DIAG_CHAN_TYPE", VN6_DIAG_CHAN_TYPE},
    {"VN6_DIAG_CHAN_NB", VN6_DIAG_CHAN_NB},
    {"VN6_DIAG_CAUSE", VN6_DIAG_CAUSE},
    {"VN6_DIAG_TRF_CAP", VN6_DIAG_TRF_CAP},
    {"VN6_DIAG_TRF_MODE", VN6_DIAG_TRF_MODE},
    {"VN6_DIAG_TRF_RATE", VN6_DIAG_TRF_RATE},
    {"VN6_DIAG_STRUCTURE", VN6_DIAG_STRUCTURE},
    {"VN6_DIAG_CONFIG", VN6_DIAG_CONFIG},
    {"VN6_DIAG_EST", VN6_DIAG_EST},
    {"VN6_DIAG_SYMMETRY", VN6_DIAG_SYMMETRY},
    {"VN6_DIAG_LAYER_ID", VN6_DIAG_LAYER_ID},
    {"VN6_DIAG_CONDITION", VN6_DIAG_CONDITION},
    {"VN6_DIAG_MSG", VN6_DIAG_MSG},
    {"VN6_DIAG_TIMER", VN6_DIAG_TIMER},
};
extern const unsigned VN6_MSG_PROGS_NB = 46;
} // namespace vn6_prog
