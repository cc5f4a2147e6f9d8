// Generated from the NTT variant's tables; edit the tables, not by hand.
#include <cstring>

#include "stack/ns/asia/ntt_hkt_tables.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"

namespace {

using ns_prog::I;
#define OF(s, f) static_cast<uint16_t>(offsetof(s, f))

const ns_instr NTT_CONGEST_LEVEL_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 15, 10, OF(ns_i_congest_level, congestion_level)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr NTT_REPEAT_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 0, 15, 2, OF(ns_i_repeat_ind, repeat_indication)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr NTT_BC_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_bc, coding_standard)),
    I(NS_OP_FIELD, 0, 31, 57, OF(ns_i_bc, transfer_capability)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 5, 3, 59, OF(ns_i_bc, transfer_mode)),
    I(NS_OP_XFIELD, 0, 31, 4, OF(ns_i_bc, transfer_mode), OF(ns_i_bc, transfer_rate)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ntt_bc_4ab_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 4, 7, 51, OF(ns_i_bc, structure)),
    I(NS_OP_CONST, 2, 3, 0, OF(ns_i_bc, configuration)),
    I(NS_OP_CONST, 0, 3, 0, OF(ns_i_bc, establishment)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ntt_bc_4b_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_bc, symmetry)),
    I(NS_OP_XFIELD, 0, 31, 4, OF(ns_i_bc, transfer_mode), OF(ns_i_bc, destination_rate)),
    I(NS_OP_ENDIF),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ntt_bc_5_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 1, OF(ns_i_bc, layer_1_identifier)),
    I(NS_OP_XFIELD, 0, 31, 3, OF(ns_i_bc, layer_1_identifier), OF(ns_i_bc, layer_1_protocol)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, layer_1_protocol), 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 54, OF(ns_i_bc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 5, 1, 30, OF(ns_i_bc, negotiation)),
    I(NS_OP_FIELD, 0, 31, 60, OF(ns_i_bc, user_rate)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 23, OF(ns_i_bc, intermediate_rate)),
    I(NS_OP_FIELD, 4, 1, 34, OF(ns_i_bc, nic_on_transmission)),
    I(NS_OP_FIELD, 3, 1, 33, OF(ns_i_bc, nic_on_reception)),
    I(NS_OP_FIELD, 2, 1, 19, OF(ns_i_bc, flow_control_on_transmission)),
    I(NS_OP_FIELD, 1, 1, 18, OF(ns_i_bc, flow_control_on_reception)),
    I(NS_OP_SPARE, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 50, OF(ns_i_bc, stop_bits)),
    I(NS_OP_FIELD, 3, 3, 12, OF(ns_i_bc, data_bits)),
    I(NS_OP_FIELD, 0, 7, 38, OF(ns_i_bc, parity)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 13, OF(ns_i_bc, duplex_mode)),
    I(NS_OP_FIELD, 0, 63, 27, OF(ns_i_bc, modem_type)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ntt_bc_6_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 2, OF(ns_i_bc, layer_2_identifier)),
    I(NS_OP_XFIELD, 0, 31, 3, OF(ns_i_bc, layer_2_identifier), OF(ns_i_bc, layer_2_protocol)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ntt_bc_7_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 3, OF(ns_i_bc, layer_3_identifier)),
    I(NS_OP_XFIELD, 0, 31, 3, OF(ns_i_bc, layer_3_identifier), OF(ns_i_bc, layer_3_protocol)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr NTT_CAUSE_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 9, OF(ns_i_cause, coding_standard)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 0, 15, 26, OF(ns_i_cause, location)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ntt_cause_3a_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 0, 127, 44, OF(ns_i_cause, recommendation)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 4, 7, 3, OF(ns_i_cause, cause_class)),
    I(NS_OP_XFIELD, 0, 15, 1, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ntt_cause_spdu),
};
const ns_instr NTT_CALL_ID_P[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_call_id, length), OF(ns_i_call_id, text)),
    I(NS_OP_END),
};
const ns_instr NTT_CALL_STATE_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 6, 3, 9, OF(ns_i_call_state, coding_standard)),
    I(NS_OP_FIELD, 0, 63, 4, OF(ns_i_call_state, call_state_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr NTT_CHAN_ID_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 6, 1, 63, OF(ns_i_chan_id, interface_identifier_present)),
    I(NS_OP_FIELD, 5, 1, 22, OF(ns_i_chan_id, interface_type)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 3, 1, 7, OF(ns_i_chan_id, preferred_exclusive)),
    I(NS_OP_FIELD, 2, 1, 11, OF(ns_i_chan_id, d_channel_indicator)),
    I(NS_OP_XFIELD, 0, 3, 2, OF(ns_i_chan_id, interface_type), OF(ns_i_chan_id, channel_selection)),
    I(NS_OP_GRPEND),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_chan_id, interface_identifier_present), 0, 0, 1),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_chan_id, interface_identifier)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ntt_chan_id_spdu),
};
const ns_instr NTT_FACILITY_P[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 5, 3),
    I(NS_OP_CONST, 0, 31, 17, OF(ns_i_facility, protocol_profile)),
    I(NS_OP_GRPEND),
    I(NS_OP_CONST, 6, 3, 2, OF(ns_i_facility, component_tag_class)),
    I(NS_OP_CONST, 5, 1, 1, OF(ns_i_facility, component_tag_form)),
    I(NS_OP_FIELD, 0, 31, 14, OF(ns_i_facility, component_type)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_facility, component_length)),
    I(NS_OP_NEXT),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ntt_fac_spdu),
};
const ns_instr NTT_PROGRESS_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 9, OF(ns_i_progress_ind, coding_standard)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 0, 15, 40, OF(ns_i_progress_ind, location)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 0, 127, 39, OF(ns_i_progress_ind, progress_description)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr NTT_SPF_FAC_P[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 255, 0, OF(ns_i_spf_fac, network_identification_length)),
    I(NS_OP_NEXT),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_spf_fac, network_identification_length), 0, 1, 0),
    I(NS_OP_FIELD, 4, 7, 32, OF(ns_i_spf_fac, network_identification_type)),
    I(NS_OP_FIELD, 0, 15, 31, OF(ns_i_spf_fac, network_identification_plan)),
    I(NS_OP_GRPEND),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ntt_spf_fac_spdu),
    I(NS_OP_ENDIF),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_spf_fac, facility_specification_length), OF(ns_i_spf_fac, facility_specification)),
    I(NS_OP_END),
};
const ns_instr NTT_NOTIF_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 127, 35, OF(ns_i_notif_ind, notification_description)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr NTT_DISPLAY_P[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_display, length), OF(ns_i_display, text)),
    I(NS_OP_END),
};
const ns_instr NTT_DATE_TIME_P[] = {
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
const ns_instr NTT_KEYPAD_P[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_keypad, length), OF(ns_i_keypad, text)),
    I(NS_OP_END),
};
const ns_instr NTT_SIGNAL_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 47, OF(ns_i_signal, signal_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr NTT_SWITCHHOOK_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 21, OF(ns_i_switchhook, hook_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr NTT_FEATURE_ACT_P[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_feature_act, feature_identifier)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_feature_act, extension), 0, 1, 255),
    I(NS_OP_GRPNEXT),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_feature_act, extension)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ntt_check_feature_act),
};
const ns_instr NTT_FEATURE_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_feature_ind, feature_identifier)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_feature_ind, extension)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 0, 15, 49, OF(ns_i_feature_ind, status)),
    I(NS_OP_SPARE, 4, 15),
    I(NS_OP_NEXT),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ntt_check_feature_ind),
};
const ns_instr NTT_CALLING_NB_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 4, 7, 0, OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_CONST, 0, 15, 0, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 5, OF(ns_i_calling_nb, presentation_indicator)),
    I(NS_OP_SPARE, 2, 7),
    I(NS_OP_FIELD, 0, 3, 46, OF(ns_i_calling_nb, screening_indicator)),
    I(NS_OP_GRPEND),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ntt_spdu_calling_pres),
    I(NS_OP_OPT),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr NTT_CALLING_SUB_ADD_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 53, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 3, 1, 52, OF(ns_i_sub_add, odd_even_indicator)),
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
const ns_instr NTT_CALLED_NB_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 4, 7, 0, OF(ns_i_called_nb, type_of_number)),
    I(NS_OP_CONST, 0, 15, 0, OF(ns_i_called_nb, numbering_plan)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_END),
};
const ns_instr NTT_CALLED_SUB_ADD_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 53, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 3, 1, 52, OF(ns_i_sub_add, odd_even_indicator)),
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
const ns_instr NTT_TRANSIT_NET_SEL_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 32, OF(ns_i_transit_net_sel, type_of_network_identification)),
    I(NS_OP_FIELD, 0, 15, 31, OF(ns_i_transit_net_sel, network_identification_plan)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_transit_net_sel, length), OF(ns_i_transit_net_sel, text)),
    I(NS_OP_END),
};
const ns_instr NTT_RESTART_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 3, 15),
    I(NS_OP_FIELD, 0, 7, 45, OF(ns_i_restart_ind, restart_class)),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ntt_restart_spdu),
};
const ns_instr NTT_LLC_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 9, OF(ns_i_llc, coding_standard)),
    I(NS_OP_FIELD, 0, 31, 58, OF(ns_i_llc, transfer_capability)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 37, OF(ns_i_llc, out_band_negotiation)),
    I(NS_OP_SPARE, 0, 63),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 5, 3, 59, OF(ns_i_llc, transfer_mode)),
    I(NS_OP_XFIELD, 0, 31, 4, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, transfer_rate)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ntt_llc_4ab_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 4, 7, 51, OF(ns_i_llc, structure)),
    I(NS_OP_CONST, 2, 3, 0, OF(ns_i_llc, configuration)),
    I(NS_OP_CONST, 0, 3, 0, OF(ns_i_llc, establishment)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ntt_llc_4b_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_llc, symmetry)),
    I(NS_OP_XFIELD, 0, 31, 4, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, destination_rate)),
    I(NS_OP_ENDIF),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ntt_llc_5_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 1, OF(ns_i_llc, layer_1_identifier)),
    I(NS_OP_FIELD, 0, 31, 41, OF(ns_i_llc, layer_1_protocol)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, layer_1_protocol), 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 54, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 5, 1, 30, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 0, 31, 60, OF(ns_i_llc, user_rate)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 23, OF(ns_i_llc, intermediate_rate)),
    I(NS_OP_FIELD, 4, 1, 34, OF(ns_i_llc, nic_on_transmission)),
    I(NS_OP_FIELD, 3, 1, 33, OF(ns_i_llc, nic_on_reception)),
    I(NS_OP_FIELD, 2, 1, 19, OF(ns_i_llc, flow_control_on_transmission)),
    I(NS_OP_FIELD, 1, 1, 18, OF(ns_i_llc, flow_control_on_reception)),
    I(NS_OP_SPARE, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 50, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 3, 3, 12, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 0, 7, 38, OF(ns_i_llc, parity)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 13, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 0, 63, 27, OF(ns_i_llc, modem_type)),
    I(NS_OP_ENDIF),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, layer_1_protocol), 0, 0, 8),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 54, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 5, 1, 30, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 0, 31, 60, OF(ns_i_llc, user_rate)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 20, OF(ns_i_llc, rate_adaption_header)),
    I(NS_OP_FIELD, 5, 1, 29, OF(ns_i_llc, multiple_frame_establishment)),
    I(NS_OP_FIELD, 4, 1, 36, OF(ns_i_llc, mode_of_operation)),
    I(NS_OP_FIELD, 3, 1, 25, OF(ns_i_llc, lli_negotiation)),
    I(NS_OP_FIELD, 2, 1, 1, OF(ns_i_llc, assignor_assignee)),
    I(NS_OP_FIELD, 1, 1, 2, OF(ns_i_llc, in_band_out_band_negotiation)),
    I(NS_OP_SPARE, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 50, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 3, 3, 12, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 0, 7, 38, OF(ns_i_llc, parity)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 13, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 0, 63, 27, OF(ns_i_llc, modem_type)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ntt_llc_6_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 2, OF(ns_i_llc, layer_2_identifier)),
    I(NS_OP_FIELD, 0, 31, 42, OF(ns_i_llc, layer_2_protocol)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_llc, layer_2_optional_information)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ntt_llc_7_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 3, OF(ns_i_llc, layer_3_identifier)),
    I(NS_OP_FIELD, 0, 31, 43, OF(ns_i_llc, layer_3_protocol)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_llc, layer_3_optional_information)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr NTT_HLC_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 9, OF(ns_i_hlc, coding_standard)),
    I(NS_OP_CONST, 2, 7, 4, OF(ns_i_hlc, interpretation)),
    I(NS_OP_CONST, 0, 3, 1, OF(ns_i_hlc, presentation_method)),
    I(NS_OP_GRPEND),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_hlc, coding_standard), 0, 0, 0),
    I(NS_OP_FIELD, 0, 127, 55, OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_IFIN, 0, 0, 0, OF(ns_i_hlc, high_layer_characteristics), 0, 0, 56),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 0, 127, 55, OF(ns_i_hlc, extended_high_layer_characteristics)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_ELSE),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr NTT_UUI_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 61, OF(ns_i_uui, protocol_discriminator)),
    I(NS_OP_NEXT),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_uui, protocol_discriminator), 0, 0, 4),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_ELSE),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr NTT_ADVICE_CHARGE_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 0, 15, 2, OF(ns_i_advice_charge, charging_type)),
    I(NS_OP_SPARE, 4, 7),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_advice_charge, amount_length), OF(ns_i_advice_charge, amount)),
    I(NS_OP_END),
};
const ns_instr NTT_CHAN_ID_PRI_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 9, OF(ns_i_chan_id, primary_rate_coding_standard)),
    I(NS_OP_FIELD, 4, 1, 62, OF(ns_i_chan_id, number_map)),
    I(NS_OP_FIELD, 0, 15, 8, OF(ns_i_chan_id, channel_type)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 0, 0, OF(ns_i_chan_id, channel_list_length), OF(ns_i_chan_id, channel_list)),
    I(NS_OP_END),
};
const ns_instr NTT_FAC_INVOKE_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 3, 0, OF(ns_i_facility, invoke_identifier_tag_class)),
    I(NS_OP_CONST, 5, 1, 0, OF(ns_i_facility, invoke_identifier_tag_form)),
    I(NS_OP_CONST, 0, 31, 2, OF(ns_i_facility, invoke_identifier_tag_number)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_facility, invoke_identifier_length)),
    I(NS_OP_NEXT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ntt_fac_invoke_spdu),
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
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ntt_fac_chk_seq_spdu),
    I(NS_OP_CONST, 6, 3, 2, OF(ns_i_facility, service_tag_class)),
    I(NS_OP_CONST, 5, 1, 0, OF(ns_i_facility, service_tag_form)),
    I(NS_OP_CONST, 0, 31, 1, OF(ns_i_facility, service_tag_number)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_CONST, 0, 127, 1, OF(ns_i_facility, service_length)),
    I(NS_OP_NEXT),
    I(NS_OP_FIELD, 0, 255, 17, OF(ns_i_facility, service)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 6, 3, 2, OF(ns_i_facility, preferred_tag_class)),
    I(NS_OP_CONST, 5, 1, 0, OF(ns_i_facility, preferred_tag_form)),
    I(NS_OP_CONST, 0, 31, 2, OF(ns_i_facility, preferred_tag_number)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_CONST, 0, 127, 1, OF(ns_i_facility, preferred_length)),
    I(NS_OP_NEXT),
    I(NS_OP_FIELD, 0, 255, 16, OF(ns_i_facility, preferred)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ntt_store_2lgth_spdu),
};
const ns_instr NTT_FAC_RETURN_RESULT_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 3, 0, OF(ns_i_facility, invoke_identifier_tag_class)),
    I(NS_OP_CONST, 5, 1, 0, OF(ns_i_facility, invoke_identifier_tag_form)),
    I(NS_OP_CONST, 0, 31, 2, OF(ns_i_facility, invoke_identifier_tag_number)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_facility, invoke_identifier_length)),
    I(NS_OP_NEXT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ntt_fac_invoke_spdu),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ntt_store_lgth_spdu),
};
const ns_instr NTT_FAC_RETURN_ERROR_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 3, 0, OF(ns_i_facility, invoke_identifier_tag_class)),
    I(NS_OP_CONST, 5, 1, 0, OF(ns_i_facility, invoke_identifier_tag_form)),
    I(NS_OP_CONST, 0, 31, 2, OF(ns_i_facility, invoke_identifier_tag_number)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_facility, invoke_identifier_length)),
    I(NS_OP_NEXT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ntt_fac_invoke_spdu),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 6, 3, 0, OF(ns_i_facility, second_tag_class)),
    I(NS_OP_CONST, 5, 1, 0, OF(ns_i_facility, second_tag_form)),
    I(NS_OP_CONST, 0, 31, 2, OF(ns_i_facility, second_tag_number)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_CONST, 0, 127, 1, OF(ns_i_facility, second_length)),
    I(NS_OP_NEXT),
    I(NS_OP_FIELD, 0, 255, 15, OF(ns_i_facility, operation_or_error_value)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ntt_store_lgth_spdu),
};
const ns_instr NTT_DIAG_P[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_cause, diagnostic_length), OF(ns_i_cause, diagnostic_text)),
    I(NS_OP_END),
};
const ns_instr NTT_DIAG_CHAN_TYPE[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 4, 7),
    I(NS_OP_FIELD, 0, 15, 8, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr NTT_DIAG_CHAN_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 6, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr NTT_DIAG_CAUSE[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 3, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_XFIELD, 0, 15, 1, OF(ns_i_cause, diagnostic_value), OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr NTT_DIAG_TRF_CAP[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 5, 3),
    I(NS_OP_FIELD, 0, 31, 57, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_SPARE, 5, 3),
    I(NS_OP_FIELD, 0, 31, 57, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr NTT_DIAG_TRF_MODE[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 0, 31),
    I(NS_OP_FIELD, 5, 3, 59, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_SPARE, 0, 31),
    I(NS_OP_FIELD, 5, 3, 59, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr NTT_DIAG_TRF_RATE[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 5, 3),
    I(NS_OP_XFIELD, 0, 31, 4, OF(ns_i_cause, diagnostic_value), OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ntt_mode_circuit),
    I(NS_OP_SPARE, 5, 3),
    I(NS_OP_XFIELD, 0, 31, 4, OF(ns_i_cause, diagnostic_value), OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr NTT_DIAG_STRUCTURE[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 0, 15),
    I(NS_OP_FIELD, 4, 7, 51, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_SPARE, 0, 15),
    I(NS_OP_FIELD, 4, 7, 51, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr NTT_DIAG_CONFIG[] = {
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
const ns_instr NTT_DIAG_EST[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 2, 31),
    I(NS_OP_CONST, 0, 3, 0, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_SPARE, 2, 31),
    I(NS_OP_CONST, 0, 3, 0, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr NTT_DIAG_SYMMETRY[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 0, 31),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_SPARE, 0, 31),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr NTT_DIAG_LAYER_ID[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 24, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_XFIELD, 0, 31, 3, OF(ns_i_cause, diagnostic_value), OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 24, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_XFIELD, 0, 31, 3, OF(ns_i_cause, diagnostic_value), OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr NTT_DIAG_CONDITION[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 3, 48, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_SPARE, 2, 31),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr NTT_DIAG_MSG[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 28, OF(ns_i_cause, diagnostic_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr NTT_DIAG_TIMER[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_cause, diagnostic_length), OF(ns_i_cause, diagnostic_text)),
    I(NS_OP_END),
};

template <class T> struct df_pair { T spdu; T ssdu; };

const df_pair<ns_i_congest_level> df_ntt_congest_level = [] {
    df_pair<ns_i_congest_level> d{ns_prog::absent<ns_i_congest_level>(), ns_prog::absent<ns_i_congest_level>()};
    d.spdu.congestion_level = 0;
    d.ssdu.congestion_level = 0;
    return d;
}();
const df_pair<ns_i_repeat_ind> df_ntt_repeat_ind = [] {
    df_pair<ns_i_repeat_ind> d{ns_prog::absent<ns_i_repeat_ind>(), ns_prog::absent<ns_i_repeat_ind>()};
    d.spdu.repeat_indication = 2;
    d.ssdu.repeat_indication = 2;
    return d;
}();
const df_pair<ns_i_bc> df_ntt_bc = [] {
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
const df_pair<ns_i_cause> df_ntt_cause = [] {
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
const df_pair<ns_i_call_id> df_ntt_call_id = [] {
    df_pair<ns_i_call_id> d{ns_prog::absent<ns_i_call_id>(), ns_prog::absent<ns_i_call_id>()};
    d.spdu.length = 0;
    d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_call_state> df_ntt_call_state = [] {
    df_pair<ns_i_call_state> d{ns_prog::absent<ns_i_call_state>(), ns_prog::absent<ns_i_call_state>()};
    d.spdu.coding_standard = 0;
    d.spdu.call_state_value = 0;
    d.ssdu.coding_standard = 0;
    d.ssdu.call_state_value = 0;
    return d;
}();
const df_pair<ns_i_chan_id> df_ntt_chan_id = [] {
    df_pair<ns_i_chan_id> d{ns_prog::absent<ns_i_chan_id>(), ns_prog::absent<ns_i_chan_id>()};
    d.spdu.interface_identifier_present = 0;
    d.spdu.interface_type = 0;
    d.spdu.preferred_exclusive = 0;
    d.spdu.d_channel_indicator = 1;
    d.spdu.channel_selection = 3;
    d.spdu.primary_rate_coding_standard = 0;
    d.spdu.number_map = 0;
    d.spdu.channel_type = 3;
    d.spdu.channel_list_length = 0;
    d.ssdu.interface_identifier_present = 0;
    d.ssdu.interface_type = 0;
    d.ssdu.preferred_exclusive = 0;
    d.ssdu.d_channel_indicator = 1;
    d.ssdu.channel_selection = 3;
    d.ssdu.primary_rate_coding_standard = 0;
    d.ssdu.number_map = 0;
    d.ssdu.channel_type = 3;
    d.ssdu.channel_list_length = 0;
    return d;
}();
const df_pair<ns_i_facility> df_ntt_facility = [] {
    df_pair<ns_i_facility> d{ns_prog::absent<ns_i_facility>(), ns_prog::absent<ns_i_facility>()};
    d.spdu.invoke_identifier = d.ssdu.invoke_identifier = nullptr;   // none until one is given
    d.spdu.protocol_profile = 17;
    d.spdu.short_length_form = 0;
    d.spdu.component_tag_class = 2;
    d.spdu.component_tag_form = 1;
    d.spdu.component_type = 1;
    d.spdu.component_length = 14;
    d.spdu.invoke_identifier_tag_class = 0;
    d.spdu.invoke_identifier_tag_form = 0;
    d.spdu.invoke_identifier_tag_number = 2;
    d.spdu.invoke_identifier_length = 1;
    d.spdu.second_tag_class = 0;
    d.spdu.second_tag_form = 0;
    d.spdu.second_tag_number = 2;
    d.spdu.second_length = 1;
    d.spdu.operation_or_error_value = 1;
    d.spdu.argument_tag_class = 0;
    d.spdu.argument_tag_form = 1;
    d.spdu.argument_tag_number = 16;
    d.spdu.argument_length = 6;
    d.spdu.service_tag_class = 2;
    d.spdu.service_tag_form = 0;
    d.spdu.service_tag_number = 1;
    d.spdu.service_length = 1;
    d.spdu.service = 1;
    d.spdu.preferred_tag_class = 2;
    d.spdu.preferred_tag_form = 0;
    d.spdu.preferred_tag_number = 2;
    d.spdu.preferred_length = 1;
    d.spdu.preferred = 1;
    d.ssdu.protocol_profile = 17;
    d.ssdu.short_length_form = 0;
    d.ssdu.component_tag_class = 2;
    d.ssdu.component_tag_form = 1;
    d.ssdu.component_type = 1;
    d.ssdu.component_length = 14;
    d.ssdu.invoke_identifier_tag_class = 0;
    d.ssdu.invoke_identifier_tag_form = 0;
    d.ssdu.invoke_identifier_tag_number = 2;
    d.ssdu.invoke_identifier_length = 1;
    d.ssdu.second_tag_class = 0;
    d.ssdu.second_tag_form = 0;
    d.ssdu.second_tag_number = 2;
    d.ssdu.second_length = 1;
    d.ssdu.operation_or_error_value = 1;
    d.ssdu.argument_tag_class = 0;
    d.ssdu.argument_tag_form = 1;
    d.ssdu.argument_tag_number = 16;
    d.ssdu.argument_length = 6;
    d.ssdu.service_tag_class = 2;
    d.ssdu.service_tag_form = 0;
    d.ssdu.service_tag_number = 1;
    d.ssdu.service_length = 1;
    d.ssdu.service = 1;
    d.ssdu.preferred_tag_class = 2;
    d.ssdu.preferred_tag_form = 0;
    d.ssdu.preferred_tag_number = 2;
    d.ssdu.preferred_length = 1;
    d.ssdu.preferred = 1;
    return d;
}();
const df_pair<ns_i_progress_ind> df_ntt_progress_ind = [] {
    df_pair<ns_i_progress_ind> d{ns_prog::absent<ns_i_progress_ind>(), ns_prog::absent<ns_i_progress_ind>()};
    d.spdu.coding_standard = 0;
    d.spdu.location = 2;
    d.spdu.progress_description = 1;
    d.ssdu.coding_standard = 0;
    d.ssdu.location = 0;
    d.ssdu.progress_description = 1;
    return d;
}();
const df_pair<ns_i_spf_fac> df_ntt_spf_fac = [] {
    df_pair<ns_i_spf_fac> d{ns_prog::absent<ns_i_spf_fac>(), ns_prog::absent<ns_i_spf_fac>()};
    d.spdu.network_identification_length = 1;
    d.spdu.network_identification_type = 0;
    d.spdu.network_identification_plan = 0;
    d.spdu.facility_state = 0;
    d.spdu.facility_code = 0;
    d.spdu.facility_specification_length = 0;
    d.ssdu.network_identification_length = 1;
    d.ssdu.network_identification_type = 0;
    d.ssdu.network_identification_plan = 0;
    d.ssdu.facility_state = 0;
    d.ssdu.facility_code = 0;
    d.ssdu.facility_specification_length = 0;
    return d;
}();
const df_pair<ns_i_notif_ind> df_ntt_notif_ind = [] {
    df_pair<ns_i_notif_ind> d{ns_prog::absent<ns_i_notif_ind>(), ns_prog::absent<ns_i_notif_ind>()};
    d.spdu.notification_description = 0;
    d.ssdu.notification_description = 0;
    return d;
}();
const df_pair<ns_i_display> df_ntt_display = [] {
    df_pair<ns_i_display> d{ns_prog::absent<ns_i_display>(), ns_prog::absent<ns_i_display>()};
    d.spdu.length = 0;
    d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_date_time> df_ntt_date_time = [] {
    df_pair<ns_i_date_time> d{ns_prog::absent<ns_i_date_time>(), ns_prog::absent<ns_i_date_time>()};
    return d;
}();
const df_pair<ns_i_keypad> df_ntt_keypad = [] {
    df_pair<ns_i_keypad> d{ns_prog::absent<ns_i_keypad>(), ns_prog::absent<ns_i_keypad>()};
    d.spdu.length = 0;
    d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_signal> df_ntt_signal = [] {
    df_pair<ns_i_signal> d{ns_prog::absent<ns_i_signal>(), ns_prog::absent<ns_i_signal>()};
    d.spdu.signal_value = 0;
    d.ssdu.signal_value = 0;
    return d;
}();
const df_pair<ns_i_switchhook> df_ntt_switchhook = [] {
    df_pair<ns_i_switchhook> d{ns_prog::absent<ns_i_switchhook>(), ns_prog::absent<ns_i_switchhook>()};
    d.spdu.hook_value = 0;
    d.ssdu.hook_value = 0;
    return d;
}();
const df_pair<ns_i_feature_act> df_ntt_feature_act = [] {
    df_pair<ns_i_feature_act> d{ns_prog::absent<ns_i_feature_act>(), ns_prog::absent<ns_i_feature_act>()};
    return d;
}();
const df_pair<ns_i_feature_ind> df_ntt_feature_ind = [] {
    df_pair<ns_i_feature_ind> d{ns_prog::absent<ns_i_feature_ind>(), ns_prog::absent<ns_i_feature_ind>()};
    d.spdu.status = 0;
    d.ssdu.status = 0;
    return d;
}();
const df_pair<ns_i_calling_nb> df_ntt_calling_nb = [] {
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
const df_pair<ns_i_sub_add> df_ntt_calling_sub_add = [] {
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
const df_pair<ns_i_called_nb> df_ntt_called_nb = [] {
    df_pair<ns_i_called_nb> d{ns_prog::absent<ns_i_called_nb>(), ns_prog::absent<ns_i_called_nb>()};
    d.spdu.type_of_number = 0;
    d.spdu.numbering_plan = 0;
    d.ssdu.type_of_number = 0;
    d.ssdu.numbering_plan = 0;
    return d;
}();
const df_pair<ns_i_sub_add> df_ntt_called_sub_add = [] {
    df_pair<ns_i_sub_add> d{ns_prog::absent<ns_i_sub_add>(), ns_prog::absent<ns_i_sub_add>()};
    d.spdu.type_of_subaddress = 0;
    d.spdu.odd_even_indicator = 0;
    d.spdu.length = 80;
    d.ssdu.type_of_subaddress = 0;
    d.ssdu.odd_even_indicator = 0;
    d.ssdu.authority_and_format_identifier = 80;
    d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_transit_net_sel> df_ntt_transit_net_sel = [] {
    df_pair<ns_i_transit_net_sel> d{ns_prog::absent<ns_i_transit_net_sel>(), ns_prog::absent<ns_i_transit_net_sel>()};
    d.spdu.type_of_network_identification = 0;
    d.spdu.network_identification_plan = 0;
    d.spdu.length = 0;
    d.ssdu.type_of_network_identification = 0;
    d.ssdu.network_identification_plan = 0;
    d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_restart_ind> df_ntt_restart_ind = [] {
    df_pair<ns_i_restart_ind> d{ns_prog::absent<ns_i_restart_ind>(), ns_prog::absent<ns_i_restart_ind>()};
    d.spdu.restart_class = 7;
    d.ssdu.restart_class = 7;
    return d;
}();
const df_pair<ns_i_llc> df_ntt_llc = [] {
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
const df_pair<ns_i_hlc> df_ntt_hlc = [] {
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
const df_pair<ns_i_uui> df_ntt_uui = [] {
    df_pair<ns_i_uui> d{ns_prog::absent<ns_i_uui>(), ns_prog::absent<ns_i_uui>()};
    d.spdu.protocol_discriminator = 4;
    d.spdu.length = 0;
    d.ssdu.protocol_discriminator = 4;
    d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_advice_charge> df_ntt_advice_charge = [] {
    df_pair<ns_i_advice_charge> d{ns_prog::absent<ns_i_advice_charge>(), ns_prog::absent<ns_i_advice_charge>()};
    d.spdu.charging_type = 2;
    d.spdu.amount_length = 0;
    d.spdu.coding_standard = 0;
    d.spdu.national_bit = 0;
    d.spdu.charging_period = 0;
    d.spdu.period_multiplier = 0;
    d.ssdu.charging_type = 2;
    d.ssdu.amount_length = 0;
    d.ssdu.coding_standard = 0;
    d.ssdu.national_bit = 0;
    d.ssdu.charging_period = 0;
    d.ssdu.period_multiplier = 0;
    return d;
}();

} // namespace

extern "C" {

const ns_tab_ie_row NTT_TAB_IE[NTT_SIZE_TAB_IE] = {
    {0x0F20, nullptr, 0, nullptr, nullptr, nullptr, 1, 0, 0},  // more data
    {0x0F21, nullptr, 0, nullptr, nullptr, nullptr, 1, 0, 0},  // sending complete
    {0x0F30, NTT_CONGEST_LEVEL_P, sizeof(ns_i_congest_level), reinterpret_cast<uint8_t*>(i_congest_level), &df_ntt_congest_level.spdu, &df_ntt_congest_level.ssdu, 1, 0, sizeof(i_congest_level)},  // congestion level
    {0x0F50, NTT_REPEAT_IND_P, sizeof(ns_i_repeat_ind), reinterpret_cast<uint8_t*>(i_repeat_ind), &df_ntt_repeat_ind.spdu, &df_ntt_repeat_ind.ssdu, 1, 0, sizeof(i_repeat_ind)},  // repeat indicator
    {0x0004, NTT_BC_P, sizeof(ns_i_bc), reinterpret_cast<uint8_t*>(i_bc), &df_ntt_bc.spdu, &df_ntt_bc.ssdu, 1, 0, sizeof(i_bc)},  // bearer capability
    {0x0008, NTT_CAUSE_P, sizeof(ns_i_cause), reinterpret_cast<uint8_t*>(i_cause), &df_ntt_cause.spdu, &df_ntt_cause.ssdu, 1, 0, sizeof(i_cause)},  // cause
    {0x0010, NTT_CALL_ID_P, sizeof(ns_i_call_id), reinterpret_cast<uint8_t*>(i_call_id), &df_ntt_call_id.spdu, &df_ntt_call_id.ssdu, 1, 0, sizeof(i_call_id)},  // call identity
    {0x0014, NTT_CALL_STATE_P, sizeof(ns_i_call_state), reinterpret_cast<uint8_t*>(i_call_state), &df_ntt_call_state.spdu, &df_ntt_call_state.ssdu, 1, 0, sizeof(i_call_state)},  // call state
    {0x0018, NTT_CHAN_ID_P, sizeof(ns_i_chan_id), reinterpret_cast<uint8_t*>(i_chan_id), &df_ntt_chan_id.spdu, &df_ntt_chan_id.ssdu, 1, 0, sizeof(i_chan_id)},  // channel identification
    {0x001C, NTT_FACILITY_P, sizeof(ns_i_facility), reinterpret_cast<uint8_t*>(i_facility), &df_ntt_facility.spdu, &df_ntt_facility.ssdu, 1, 0, sizeof(i_facility)},  // facility
    {0x001E, NTT_PROGRESS_IND_P, sizeof(ns_i_progress_ind), reinterpret_cast<uint8_t*>(i_progress_ind), &df_ntt_progress_ind.spdu, &df_ntt_progress_ind.ssdu, 1, 0, sizeof(i_progress_ind)},  // progress indicator
    {0x0020, NTT_SPF_FAC_P, sizeof(ns_i_spf_fac), reinterpret_cast<uint8_t*>(i_spf_fac), &df_ntt_spf_fac.spdu, &df_ntt_spf_fac.ssdu, 1, 0, sizeof(i_spf_fac)},  // network-specific facilities
    {0x0027, NTT_NOTIF_IND_P, sizeof(ns_i_notif_ind), reinterpret_cast<uint8_t*>(i_notif_ind), &df_ntt_notif_ind.spdu, &df_ntt_notif_ind.ssdu, 1, 0, sizeof(i_notif_ind)},  // notification indicator
    {0x0028, NTT_DISPLAY_P, sizeof(ns_i_display), reinterpret_cast<uint8_t*>(i_display), &df_ntt_display.spdu, &df_ntt_display.ssdu, 1, 0, sizeof(i_display)},  // display
    {0x0029, NTT_DATE_TIME_P, sizeof(ns_i_date_time), reinterpret_cast<uint8_t*>(i_date_time), &df_ntt_date_time.spdu, &df_ntt_date_time.ssdu, 1, 0, sizeof(i_date_time)},  // date/time
    {0x002C, NTT_KEYPAD_P, sizeof(ns_i_keypad), reinterpret_cast<uint8_t*>(i_keypad), &df_ntt_keypad.spdu, &df_ntt_keypad.ssdu, 1, 0, sizeof(i_keypad)},  // keypad facility
    {0x0034, NTT_SIGNAL_P, sizeof(ns_i_signal), reinterpret_cast<uint8_t*>(i_signal), &df_ntt_signal.spdu, &df_ntt_signal.ssdu, 1, 0, sizeof(i_signal)},  // signal
    {0x0036, NTT_SWITCHHOOK_P, sizeof(ns_i_switchhook), reinterpret_cast<uint8_t*>(i_switchhook), &df_ntt_switchhook.spdu, &df_ntt_switchhook.ssdu, 1, 0, sizeof(i_switchhook)},  // switchhook
    {0x0038, NTT_FEATURE_ACT_P, sizeof(ns_i_feature_act), reinterpret_cast<uint8_t*>(i_feature_act), &df_ntt_feature_act.spdu, &df_ntt_feature_act.ssdu, 1, 0, sizeof(i_feature_act)},  // feature activation
    {0x0039, NTT_FEATURE_IND_P, sizeof(ns_i_feature_ind), reinterpret_cast<uint8_t*>(i_feature_ind), &df_ntt_feature_ind.spdu, &df_ntt_feature_ind.ssdu, 1, 0, sizeof(i_feature_ind)},  // feature indication
    {0x006C, NTT_CALLING_NB_P, sizeof(ns_i_calling_nb), reinterpret_cast<uint8_t*>(i_calling_nb), &df_ntt_calling_nb.spdu, &df_ntt_calling_nb.ssdu, 2, 0, sizeof(i_calling_nb)},  // calling party number
    {0x006D, NTT_CALLING_SUB_ADD_P, sizeof(ns_i_sub_add), reinterpret_cast<uint8_t*>(i_calling_sub_add), &df_ntt_calling_sub_add.spdu, &df_ntt_calling_sub_add.ssdu, 1, 0, sizeof(i_calling_sub_add)},  // calling party subaddress
    {0x0070, NTT_CALLED_NB_P, sizeof(ns_i_called_nb), reinterpret_cast<uint8_t*>(i_called_nb), &df_ntt_called_nb.spdu, &df_ntt_called_nb.ssdu, 1, 0, sizeof(i_called_nb)},  // called party number
    {0x0071, NTT_CALLED_SUB_ADD_P, sizeof(ns_i_sub_add), reinterpret_cast<uint8_t*>(i_called_sub_add), &df_ntt_called_sub_add.spdu, &df_ntt_called_sub_add.ssdu, 1, 0, sizeof(i_called_sub_add)},  // called party subaddress
    {0x0078, NTT_TRANSIT_NET_SEL_P, sizeof(ns_i_transit_net_sel), reinterpret_cast<uint8_t*>(i_transit_net_sel), &df_ntt_transit_net_sel.spdu, &df_ntt_transit_net_sel.ssdu, 1, 0, sizeof(i_transit_net_sel)},  // transit network selection
    {0x0079, NTT_RESTART_IND_P, sizeof(ns_i_restart_ind), reinterpret_cast<uint8_t*>(i_restart_ind), &df_ntt_restart_ind.spdu, &df_ntt_restart_ind.ssdu, 1, 0, sizeof(i_restart_ind)},  // restart indicator
    {0x007C, NTT_LLC_P, sizeof(ns_i_llc), reinterpret_cast<uint8_t*>(i_llc), &df_ntt_llc.spdu, &df_ntt_llc.ssdu, 1, 0, sizeof(i_llc)},  // low layer compatibility
    {0x007D, NTT_HLC_P, sizeof(ns_i_hlc), reinterpret_cast<uint8_t*>(i_hlc), &df_ntt_hlc.spdu, &df_ntt_hlc.ssdu, 1, 0, sizeof(i_hlc)},  // high layer compatibility
    {0x007E, NTT_UUI_P, sizeof(ns_i_uui), reinterpret_cast<uint8_t*>(i_uui), &df_ntt_uui.spdu, &df_ntt_uui.ssdu, 1, 0, sizeof(i_uui)},  // user-user
    {0x007F, nullptr, sizeof(ns_i_service_id), reinterpret_cast<uint8_t*>(i_service_id), nullptr, nullptr, 1, 0, sizeof(i_service_id)},  // escape for extension
    {0x0601, NTT_ADVICE_CHARGE_P, sizeof(ns_i_advice_charge), reinterpret_cast<uint8_t*>(i_advice_charge), &df_ntt_advice_charge.spdu, &df_ntt_advice_charge.ssdu, 1, 0, sizeof(i_advice_charge)},  // advice of charge
};

} // extern "C"

namespace ntt_prog {
extern const ns_instr* const NTT_CHAN_ID_PRI_P_ref = NTT_CHAN_ID_PRI_P;
extern const ns_instr* const NTT_FAC_INVOKE_P_ref = NTT_FAC_INVOKE_P;
extern const ns_instr* const NTT_FAC_RETURN_RESULT_P_ref = NTT_FAC_RETURN_RESULT_P;
extern const ns_instr* const NTT_FAC_RETURN_ERROR_P_ref = NTT_FAC_RETURN_ERROR_P;
extern const ns_instr* const NTT_DIAG_P_ref = NTT_DIAG_P;
extern const ns_instr* const NTT_DIAG_CHAN_TYPE_ref = NTT_DIAG_CHAN_TYPE;
extern const ns_instr* const NTT_DIAG_CHAN_NB_ref = NTT_DIAG_CHAN_NB;
extern const ns_instr* const NTT_DIAG_CAUSE_ref = NTT_DIAG_CAUSE;
extern const ns_instr* const NTT_DIAG_TRF_CAP_ref = NTT_DIAG_TRF_CAP;
extern const ns_instr* const NTT_DIAG_TRF_MODE_ref = NTT_DIAG_TRF_MODE;
extern const ns_instr* const NTT_DIAG_TRF_RATE_ref = NTT_DIAG_TRF_RATE;
extern const ns_instr* const NTT_DIAG_STRUCTURE_ref = NTT_DIAG_STRUCTURE;
extern const ns_instr* const NTT_DIAG_CONFIG_ref = NTT_DIAG_CONFIG;
extern const ns_instr* const NTT_DIAG_EST_ref = NTT_DIAG_EST;
extern const ns_instr* const NTT_DIAG_SYMMETRY_ref = NTT_DIAG_SYMMETRY;
extern const ns_instr* const NTT_DIAG_LAYER_ID_ref = NTT_DIAG_LAYER_ID;
extern const ns_instr* const NTT_DIAG_CONDITION_ref = NTT_DIAG_CONDITION;
extern const ns_instr* const NTT_DIAG_MSG_ref = NTT_DIAG_MSG;
extern const ns_instr* const NTT_DIAG_TIMER_ref = NTT_DIAG_TIMER;
extern const named_prog NTT_MSG_PROGS[] = {
    {"NTT_CONGEST_LEVEL_P", NTT_CONGEST_LEVEL_P},
    {"NTT_REPEAT_IND_P", NTT_REPEAT_IND_P},
    {"NTT_BC_P", NTT_BC_P},
    {"NTT_CAUSE_P", NTT_CAUSE_P},
    {"NTT_CALL_ID_P", NTT_CALL_ID_P},
    {"NTT_CALL_STATE_P", NTT_CALL_STATE_P},
    {"NTT_CHAN_ID_P", NTT_CHAN_ID_P},
    {"NTT_FACILITY_P", NTT_FACILITY_P},
    {"NTT_PROGRESS_IND_P", NTT_PROGRESS_IND_P},
    {"NTT_SPF_FAC_P", NTT_SPF_FAC_P},
    {"NTT_NOTIF_IND_P", NTT_NOTIF_IND_P},
    {"NTT_DISPLAY_P", NTT_DISPLAY_P},
    {"NTT_DATE_TIME_P", NTT_DATE_TIME_P},
    {"NTT_KEYPAD_P", NTT_KEYPAD_P},
    {"NTT_SIGNAL_P", NTT_SIGNAL_P},
    {"NTT_SWITCHHOOK_P", NTT_SWITCHHOOK_P},
    {"NTT_FEATURE_ACT_P", NTT_FEATURE_ACT_P},
    {"NTT_FEATURE_IND_P", NTT_FEATURE_IND_P},
    {"NTT_CALLING_NB_P", NTT_CALLING_NB_P},
    {"NTT_CALLING_SUB_ADD_P", NTT_CALLING_SUB_ADD_P},
    {"NTT_CALLED_NB_P", NTT_CALLED_NB_P},
    {"NTT_CALLED_SUB_ADD_P", NTT_CALLED_SUB_ADD_P},
    {"NTT_TRANSIT_NET_SEL_P", NTT_TRANSIT_NET_SEL_P},
    {"NTT_RESTART_IND_P", NTT_RESTART_IND_P},
    {"NTT_LLC_P", NTT_LLC_P},
    {"NTT_HLC_P", NTT_HLC_P},
    {"NTT_UUI_P", NTT_UUI_P},
    {"NTT_ADVICE_CHARGE_P", NTT_ADVICE_CHARGE_P},
    {"NTT_CHAN_ID_PRI_P", NTT_CHAN_ID_PRI_P},
    {"NTT_FAC_INVOKE_P", NTT_FAC_INVOKE_P},
    {"NTT_FAC_RETURN_RESULT_P", NTT_FAC_RETURN_RESULT_P},
    {"NTT_FAC_RETURN_ERROR_P", NTT_FAC_RETURN_ERROR_P},
    {"NTT_DIAG_P", NTT_DIAG_P},
    {"NTT_DIAG_CHAN_TYPE", NTT_DIAG_CHAN_TYPE},
    {"NTT_DIAG_CHAN_NB", NTT_DIAG_CHAN_NB},
    {"NTT_DIAG_CAUSE", NTT_DIAG_CAUSE},
    {"NTT_DIAG_TRF_CAP", NTT_DIAG_TRF_CAP},
    {"NTT_DIAG_TRF_MODE", NTT_DIAG_TRF_MODE},
    {"NTT_DIAG_TRF_RATE", NTT_DIAG_TRF_RATE},
    {"NTT_DIAG_STRUCTURE", NTT_DIAG_STRUCTURE},
    {"NTT_DIAG_CONFIG", NTT_DIAG_CONFIG},
    {"NTT_DIAG_EST", NTT_DIAG_EST},
    {"NTT_DIAG_SYMMETRY", NTT_DIAG_SYMMETRY},
    {"NTT_DIAG_LAYER_ID", NTT_DIAG_LAYER_ID},
    {"NTT_DIAG_CONDITION", NTT_DIAG_CONDITION},
    {"NTT_DIAG_MSG", NTT_DIAG_MSG},
    {"NTT_DIAG_TIMER", NTT_DIAG_TIMER},
};
extern const unsigned NTT_MSG_PROGS_NB = 47;
} // namespace ntt_prog
