// Generated from the National ISDN-2 variant's tables; edit the tables, not by hand.
#include <cstring>

#include "stack/ns/usa/ni2_tables.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"

namespace {

using ns_prog::I;
#define OF(s, f) static_cast<uint16_t>(offsetof(s, f))

const ns_instr NI2_BC_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_bc, coding_standard)),
    I(NS_OP_FIELD, 0, 31, 54, OF(ns_i_bc, transfer_capability)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 5, 3, 56, OF(ns_i_bc, transfer_mode)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, transfer_mode), 0, 0, 0),
    I(NS_OP_FIELD, 0, 31, 60, OF(ns_i_bc, transfer_rate)),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, transfer_rate), 0, 0, 24),
    I(NS_OP_FIELD, 0, 127, 59, OF(ns_i_bc, rate_multiplier)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ni2_octet_5),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 1, OF(ns_i_bc, layer_1_identifier)),
    I(NS_OP_FIELD, 0, 31, 3, OF(ns_i_bc, layer_1_protocol)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, layer_1_protocol), 0, 1, 2),
    I(NS_OP_GRPNEXT),
    I(NS_OP_CONST, 0, 31, 15, OF(ns_i_bc, user_rate)),
    I(NS_OP_CONST, 5, 1, 0, OF(ns_i_bc, negotiation)),
    I(NS_OP_CONST, 6, 1, 0, OF(ns_i_bc, synchronous_asynchronous)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_ELSE),
    I(NS_OP_CONST, 0, 31, 0, OF(ns_i_bc, transfer_rate)),
    I(NS_OP_GRPEND),
    I(NS_OP_CONST, 5, 3, 2, OF(ns_i_bc, layer_2_identifier)),
    I(NS_OP_FIELD, 0, 31, 4, OF(ns_i_bc, layer_2_protocol)),
    I(NS_OP_GRPEND),
    I(NS_OP_CONST, 5, 3, 3, OF(ns_i_bc, layer_3_identifier)),
    I(NS_OP_CONST, 0, 31, 6, OF(ns_i_bc, layer_3_protocol)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ni2_bc_check_multi_spdu),
};
const ns_instr NI2_CALL_STATE_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 63, 7, OF(ns_i_call_state, call_state_value)),
    I(NS_OP_SPARE, 6, 3),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr NI2_CALLED_NB_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 15, 8, OF(ns_i_called_nb, numbering_plan)),
    I(NS_OP_XFIELD, 4, 7, 6, OF(ns_i_called_nb, numbering_plan), OF(ns_i_called_nb, type_of_number)),
    I(NS_OP_GRPEND),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ni2_called_nb_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_called_nb, numbering_plan), 0, 0, 0),
    I(NS_OP_STRING, 1, 3, 0, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_ELSE),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_ENDIF),
    I(NS_OP_ELSE),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_ENDIF),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ni2_check_length),
};
const ns_instr NI2_CALLED_SUB_ADD_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 48, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 3, 1, 47, OF(ns_i_sub_add, odd_even_indicator)),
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
const ns_instr NI2_CALLING_NB_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 15, 9, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_XFIELD, 4, 7, 7, OF(ns_i_calling_nb, numbering_plan), OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ni2_calling_nb_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 10, OF(ns_i_calling_nb, presentation_indicator)),
    I(NS_OP_SPARE, 2, 7),
    I(NS_OP_XFIELD, 0, 3, 10, OF(ns_i_calling_nb, presentation_indicator), OF(ns_i_calling_nb, screening_indicator)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr NI2_CALLING_SUB_ADD_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 48, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 3, 1, 47, OF(ns_i_sub_add, odd_even_indicator)),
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
const ns_instr NI2_CAUSE_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 11, OF(ns_i_cause, coding_standard)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 0, 15, 27, OF(ns_i_cause, location)),
    I(NS_OP_GRPEND),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_cause, coding_standard), 0, 0, 0),
    I(NS_OP_FIELD, 4, 7, 5, OF(ns_i_cause, cause_class)),
    I(NS_OP_XFIELD, 0, 15, 1, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_ELSE),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_cause, coding_standard), 0, 0, 3),
    I(NS_OP_FIELD, 4, 7, 6, OF(ns_i_cause, cause_class)),
    I(NS_OP_XFIELD, 0, 15, 2, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_ELSE),
    I(NS_OP_CONST, 4, 7, 0, OF(ns_i_cause, cause_class)),
    I(NS_OP_FIELD, 0, 15, 61, OF(ns_i_cause, cause_value)),
    I(NS_OP_ENDIF),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ni2_cause_spdu),
};
const ns_instr NI2_CHAN_ID_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 6, 1, 13, OF(ns_i_chan_id, interface_identifier_present)),
    I(NS_OP_FIELD, 5, 1, 23, OF(ns_i_chan_id, interface_type)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 3, 1, 12, OF(ns_i_chan_id, preferred_exclusive)),
    I(NS_OP_FIELD, 2, 1, 15, OF(ns_i_chan_id, d_channel_indicator)),
    I(NS_OP_XFIELD, 0, 3, 5, OF(ns_i_chan_id, interface_type), OF(ns_i_chan_id, channel_selection)),
    I(NS_OP_GRPEND),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_chan_id, interface_identifier_present), 0, 0, 1),
    I(NS_OP_FIELD, 0, 127, 62, OF(ns_i_chan_id, interface_identifier)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ni2_chan_id_check),
};
const ns_instr NI2_ENDPOINT_ID_P[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_endpoint_id, user_service_identifier)),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_FIELD, 6, 1, 25, OF(ns_i_endpoint_id, interpreter)),
    I(NS_OP_RAW, 0, 63, 0, OF(ns_i_endpoint_id, terminal_identifier)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr NI2_FEATURE_ACT_P[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_feature_act, feature_identifier)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_feature_act, extension), 0, 1, 255),
    I(NS_OP_GRPNEXT),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_feature_act, extension)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr NI2_FEATURE_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_feature_ind, feature_identifier)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_feature_ind, extension)),
    I(NS_OP_GRPEND),
    I(NS_OP_SPARE, 4, 15),
    I(NS_OP_FIELD, 0, 15, 44, OF(ns_i_feature_ind, status)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr NI2_HLC_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 2, 7, 4, OF(ns_i_hlc, interpretation)),
    I(NS_OP_CONST, 0, 3, 1, OF(ns_i_hlc, presentation_method)),
    I(NS_OP_FIELD, 5, 3, 14, OF(ns_i_hlc, coding_standard)),
    I(NS_OP_GRPEND),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_hlc, coding_standard), 0, 0, 0),
    I(NS_OP_FIELD, 0, 127, 50, OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_IFIN, 0, 0, 0, OF(ns_i_hlc, high_layer_characteristics), 0, 0, 51),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 0, 127, 50, OF(ns_i_hlc, extended_high_layer_characteristics)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_ELSE),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr NI2_INFORMATION_RQ_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 63, 22, OF(ns_i_information_rq, information_type)),
    I(NS_OP_FIELD, 6, 1, 21, OF(ns_i_information_rq, information_indicator)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr NI2_KEYPAD_P[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 3, 0, OF(ns_i_keypad, length), OF(ns_i_keypad, text)),
    I(NS_OP_END),
};
const ns_instr NI2_LLC_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 14, OF(ns_i_llc, coding_standard)),
    I(NS_OP_FIELD, 0, 31, 55, OF(ns_i_llc, transfer_capability)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ni2_llc_3a_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 35, OF(ns_i_llc, out_band_negotiation)),
    I(NS_OP_SPARE, 0, 63),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 5, 3, 56, OF(ns_i_llc, transfer_mode)),
    I(NS_OP_XFIELD, 0, 31, 4, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, transfer_rate)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ni2_llc_4ab_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_CONST, 2, 3, 0, OF(ns_i_llc, configuration)),
    I(NS_OP_CONST, 0, 3, 0, OF(ns_i_llc, establishment)),
    I(NS_OP_FIELD, 4, 7, 46, OF(ns_i_llc, structure)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ni2_llc_4b_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_llc, symmetry)),
    I(NS_OP_XFIELD, 0, 31, 4, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, destination_rate)),
    I(NS_OP_ENDIF),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, transfer_rate), 0, 0, 24),
    I(NS_OP_FIELD, 0, 127, 59, OF(ns_i_llc, rate_multiplier)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ni2_llc_5_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 1, OF(ns_i_llc, layer_1_identifier)),
    I(NS_OP_FIELD, 0, 31, 38, OF(ns_i_llc, layer_1_protocol)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, layer_1_protocol), 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 49, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 5, 1, 30, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 0, 31, 58, OF(ns_i_llc, user_rate)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 24, OF(ns_i_llc, intermediate_rate)),
    I(NS_OP_FIELD, 4, 1, 32, OF(ns_i_llc, nic_on_transmission)),
    I(NS_OP_FIELD, 3, 1, 31, OF(ns_i_llc, nic_on_reception)),
    I(NS_OP_FIELD, 2, 1, 19, OF(ns_i_llc, flow_control_on_transmission)),
    I(NS_OP_FIELD, 1, 1, 18, OF(ns_i_llc, flow_control_on_reception)),
    I(NS_OP_SPARE, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 45, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 3, 3, 16, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 0, 7, 36, OF(ns_i_llc, parity)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 17, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 0, 63, 28, OF(ns_i_llc, modem_type)),
    I(NS_OP_ENDIF),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, layer_1_protocol), 0, 0, 8),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 49, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 5, 1, 30, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 0, 31, 58, OF(ns_i_llc, user_rate)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 20, OF(ns_i_llc, rate_adaption_header)),
    I(NS_OP_FIELD, 5, 1, 29, OF(ns_i_llc, multiple_frame_establishment)),
    I(NS_OP_FIELD, 4, 1, 34, OF(ns_i_llc, mode_of_operation)),
    I(NS_OP_FIELD, 3, 1, 26, OF(ns_i_llc, lli_negotiation)),
    I(NS_OP_FIELD, 2, 1, 1, OF(ns_i_llc, assignor_assignee)),
    I(NS_OP_FIELD, 1, 1, 2, OF(ns_i_llc, in_band_out_band_negotiation)),
    I(NS_OP_SPARE, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 45, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 3, 3, 16, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 0, 7, 36, OF(ns_i_llc, parity)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 17, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 0, 63, 28, OF(ns_i_llc, modem_type)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ni2_llc_6_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 2, OF(ns_i_llc, layer_2_identifier)),
    I(NS_OP_FIELD, 0, 31, 39, OF(ns_i_llc, layer_2_protocol)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_llc, layer_2_optional_information)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ni2_llc_7_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 3, OF(ns_i_llc, layer_3_identifier)),
    I(NS_OP_FIELD, 0, 31, 40, OF(ns_i_llc, layer_3_protocol)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_llc, layer_3_optional_information)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr NI2_NOTIF_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 127, 33, OF(ns_i_notif_ind, notification_description)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr NI2_SPF_FAC_P[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 255, 0, OF(ns_i_spf_fac, network_identification_length)),
    I(NS_OP_NEXT),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_spf_fac, network_identification_length), 0, 1, 0),
    I(NS_OP_CONST, 4, 7, 2, OF(ns_i_spf_fac, network_identification_type)),
    I(NS_OP_CONST, 0, 15, 1, OF(ns_i_spf_fac, network_identification_plan)),
    I(NS_OP_GRPEND),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ni2_spf_fac_spdu),
    I(NS_OP_NEXT),
    I(NS_OP_ENDIF),
    I(NS_OP_CONST, 6, 1, 1, OF(ns_i_spf_fac, o6_7)),
    I(NS_OP_CONST, 5, 1, 1, OF(ns_i_spf_fac, o6_6)),
    I(NS_OP_FIELD, 0, 31, 64, OF(ns_i_spf_fac, facility_coding_value)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_spf_fac, facility_specification_length), OF(ns_i_spf_fac, facility_specification)),
    I(NS_OP_END),
};
const ns_instr NI2_PROGRESS_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 11, OF(ns_i_progress_ind, coding_standard)),
    I(NS_OP_FIELD, 0, 15, 27, OF(ns_i_progress_ind, location)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 0, 127, 37, OF(ns_i_progress_ind, progress_description)),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ni2_progress_ind_check),
};
const ns_instr NI2_REDIR_NB_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 15, 42, OF(ns_i_redir_nb, numbering_plan)),
    I(NS_OP_XFIELD, 4, 7, 8, OF(ns_i_redir_nb, numbering_plan), OF(ns_i_redir_nb, type_of_number)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_RAW, 0, 3, 0, OF(ns_i_redir_nb, screening_indicator)),
    I(NS_OP_SPARE, 2, 7),
    I(NS_OP_RAW, 5, 3, 0, OF(ns_i_redir_nb, presentation_indicator)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 0, 15, 41, OF(ns_i_redir_nb, reason_for_redirection)),
    I(NS_OP_SPARE, 4, 7),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_redir_nb, digit_count), OF(ns_i_redir_nb, digits)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ni2_redir_spdu),
};
const ns_instr NI2_REDIR_SUB_ADD_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 48, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 3, 1, 47, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_SPARE, 0, 7),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_END),
};
const ns_instr NI2_REDIRECTION_NB_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 15, 67, OF(ns_i_redirection_nb, numbering_plan)),
    I(NS_OP_XFIELD, 4, 7, 9, OF(ns_i_redirection_nb, numbering_plan), OF(ns_i_redirection_nb, type_of_number)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_redirection_nb, digit_count), OF(ns_i_redirection_nb, digits)),
    I(NS_OP_END),
};
const ns_instr NI2_RESTART_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 3, 15),
    I(NS_OP_FIELD, 0, 7, 65, OF(ns_i_restart_ind, restart_class)),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ni2_restart_spdu),
};
const ns_instr NI2_SIGNAL_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 43, OF(ns_i_signal, signal_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr NI2_SPID_P[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_spid, length), OF(ns_i_spid, text)),
    I(NS_OP_END),
};
const ns_instr NI2_TRANSIT_NET_SEL_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 53, OF(ns_i_transit_net_sel, type_of_network_identification)),
    I(NS_OP_FIELD, 0, 15, 52, OF(ns_i_transit_net_sel, network_identification_plan)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_transit_net_sel, length), OF(ns_i_transit_net_sel, text)),
    I(NS_OP_END),
};
const ns_instr NI2_UUI_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 66, OF(ns_i_uui, protocol_discriminator)),
    I(NS_OP_NEXT),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_uui, protocol_discriminator), 0, 0, 4),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_ELSE),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr NI2_OS_ACCSS_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 2, 31, 0, OF(ns_i_os_accss, o3_7_3)),
    I(NS_OP_FIELD, 0, 3, 57, OF(ns_i_os_accss, type_of_access)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr NI2_DISPLAY_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 0, 127, 0, OF(ns_i_display, spare)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_display, length), OF(ns_i_display, text)),
    I(NS_OP_END),
};
const ns_instr NI2_CALL_APPEAR_P[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_call_appear, call_appearance_number)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ni2_call_appear_ext),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_call_appear, extension_value)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr NI2_REDIR_SUB_ADD_NET_SPF_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 48, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 3, 1, 47, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_SPARE, 0, 7),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_END),
};
const ns_instr NI2_REDIRECTION_NB_NET_SPF_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 15, 67, OF(ns_i_redirection_nb, numbering_plan)),
    I(NS_OP_XFIELD, 4, 7, 9, OF(ns_i_redirection_nb, numbering_plan), OF(ns_i_redirection_nb, type_of_number)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_redirection_nb, digit_count), OF(ns_i_redirection_nb, digits)),
    I(NS_OP_END),
};
const ns_instr NI2_DIAG_P[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_cause, diagnostic_length), OF(ns_i_cause, diagnostic_text)),
    I(NS_OP_END),
};
const ns_instr NI2_CHAN_ID_PRI_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_chan_id, primary_rate_coding_standard)),
    I(NS_OP_FIELD, 4, 1, 63, OF(ns_i_chan_id, number_map)),
    I(NS_OP_CONST, 0, 15, 3, OF(ns_i_chan_id, channel_type)),
    I(NS_OP_GRPEND),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_chan_id, number_map), 0, 0, 0),
    I(NS_OP_STRING, 1, 0, 0, OF(ns_i_chan_id, channel_list_length), OF(ns_i_chan_id, channel_list)),
    I(NS_OP_ELSE),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_chan_id, channel_list_length), OF(ns_i_chan_id, channel_list)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};

#undef OF

template <class T> struct df_pair { T spdu; T ssdu; };

const df_pair<ns_i_bc> df_ni2_bc = [] {
    df_pair<ns_i_bc> d{ns_prog::absent<ns_i_bc>(), ns_prog::absent<ns_i_bc>()};
    d.spdu.layer_2_identifier = d.ssdu.layer_2_identifier = 2;
    d.spdu.layer_3_identifier = d.ssdu.layer_3_identifier = 3;
    d.spdu.layer_3_protocol = d.ssdu.layer_3_protocol = 6;
    d.spdu.rate_multiplier = d.ssdu.rate_multiplier = 0;
    d.ssdu.coding_standard = 0;
    d.ssdu.transfer_mode = 0;
    d.ssdu.layer_1_identifier = 1;
    d.ssdu.user_rate = 15;
    return d;
}();
const df_pair<ns_i_call_state> df_ni2_call_state = [] {
    df_pair<ns_i_call_state> d{ns_prog::absent<ns_i_call_state>(), ns_prog::absent<ns_i_call_state>()};
    return d;
}();
const df_pair<ns_i_called_nb> df_ni2_called_nb = [] {
    df_pair<ns_i_called_nb> d{ns_prog::absent<ns_i_called_nb>(), ns_prog::absent<ns_i_called_nb>()};
    return d;
}();
const df_pair<ns_i_sub_add> df_ni2_called_sub_add = [] {
    df_pair<ns_i_sub_add> d{ns_prog::absent<ns_i_sub_add>(), ns_prog::absent<ns_i_sub_add>()};
    d.spdu.authority_and_format_identifier = d.ssdu.authority_and_format_identifier = 80;
    return d;
}();
const df_pair<ns_i_calling_nb> df_ni2_calling_nb = [] {
    df_pair<ns_i_calling_nb> d{ns_prog::absent<ns_i_calling_nb>(), ns_prog::absent<ns_i_calling_nb>()};
    d.ssdu.presentation_indicator = 0;
    d.ssdu.screening_indicator = 0;
    return d;
}();
const df_pair<ns_i_sub_add> df_ni2_calling_sub_add = [] {
    df_pair<ns_i_sub_add> d{ns_prog::absent<ns_i_sub_add>(), ns_prog::absent<ns_i_sub_add>()};
    d.spdu.authority_and_format_identifier = d.ssdu.authority_and_format_identifier = 80;
    d.ssdu.type_of_subaddress = 2;
    return d;
}();
const df_pair<ns_i_cause> df_ni2_cause = [] {
    df_pair<ns_i_cause> d{ns_prog::absent<ns_i_cause>(), ns_prog::absent<ns_i_cause>()};
    d.ssdu.coding_standard = 0;
    d.ssdu.location = 0;
    return d;
}();
const df_pair<ns_i_chan_id> df_ni2_chan_id = [] {
    df_pair<ns_i_chan_id> d{ns_prog::absent<ns_i_chan_id>(), ns_prog::absent<ns_i_chan_id>()};
    d.ssdu.interface_identifier_present = 0;
    d.ssdu.interface_type = 0;
    d.ssdu.preferred_exclusive = 0;
    d.ssdu.d_channel_indicator = 0;
    d.ssdu.channel_selection = 3;
    return d;
}();
const df_pair<ns_i_endpoint_id> df_ni2_endpoint_id = [] {
    df_pair<ns_i_endpoint_id> d{ns_prog::absent<ns_i_endpoint_id>(), ns_prog::absent<ns_i_endpoint_id>()};
    d.spdu.interpreter = 0;
    return d;
}();
const df_pair<ns_i_feature_act> df_ni2_feature_act = [] {
    df_pair<ns_i_feature_act> d{ns_prog::absent<ns_i_feature_act>(), ns_prog::absent<ns_i_feature_act>()};
    return d;
}();
const df_pair<ns_i_feature_ind> df_ni2_feature_ind = [] {
    df_pair<ns_i_feature_ind> d{ns_prog::absent<ns_i_feature_ind>(), ns_prog::absent<ns_i_feature_ind>()};
    return d;
}();
const df_pair<ns_i_hlc> df_ni2_hlc = [] {
    df_pair<ns_i_hlc> d{ns_prog::absent<ns_i_hlc>(), ns_prog::absent<ns_i_hlc>()};
    d.ssdu.coding_standard = 0;
    d.ssdu.interpretation = 4;
    d.ssdu.presentation_method = 1;
    return d;
}();
const df_pair<ns_i_information_rq> df_ni2_information_rq = [] {
    df_pair<ns_i_information_rq> d{ns_prog::absent<ns_i_information_rq>(), ns_prog::absent<ns_i_information_rq>()};
    return d;
}();
const df_pair<ns_i_keypad> df_ni2_keypad = [] {
    df_pair<ns_i_keypad> d{ns_prog::absent<ns_i_keypad>(), ns_prog::absent<ns_i_keypad>()};
    return d;
}();
const df_pair<ns_i_llc> df_ni2_llc = [] {
    df_pair<ns_i_llc> d{ns_prog::absent<ns_i_llc>(), ns_prog::absent<ns_i_llc>()};
    d.spdu.rate_multiplier = d.ssdu.rate_multiplier = 0;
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
const df_pair<ns_i_notif_ind> df_ni2_notif_ind = [] {
    df_pair<ns_i_notif_ind> d{ns_prog::absent<ns_i_notif_ind>(), ns_prog::absent<ns_i_notif_ind>()};
    return d;
}();
const df_pair<ns_i_spf_fac> df_ni2_spf_fac = [] {
    df_pair<ns_i_spf_fac> d{ns_prog::absent<ns_i_spf_fac>(), ns_prog::absent<ns_i_spf_fac>()};
    d.spdu.network_identification_length = d.ssdu.network_identification_length = 1;
    d.spdu.network_identification_type = d.ssdu.network_identification_type = 2;
    d.spdu.network_identification_plan = d.ssdu.network_identification_plan = 1;
    d.spdu.o6_7 = d.ssdu.o6_7 = 1;
    d.spdu.o6_6 = d.ssdu.o6_6 = 1;
    d.spdu.facility_coding_value = d.ssdu.facility_coding_value = 17;
    return d;
}();
const df_pair<ns_i_progress_ind> df_ni2_progress_ind = [] {
    df_pair<ns_i_progress_ind> d{ns_prog::absent<ns_i_progress_ind>(), ns_prog::absent<ns_i_progress_ind>()};
    return d;
}();
const df_pair<ns_i_redir_nb> df_ni2_redir_nb = [] {
    df_pair<ns_i_redir_nb> d{ns_prog::absent<ns_i_redir_nb>(), ns_prog::absent<ns_i_redir_nb>()};
    return d;
}();
const df_pair<ns_i_sub_add> df_ni2_redir_sub_add = [] {
    df_pair<ns_i_sub_add> d{ns_prog::absent<ns_i_sub_add>(), ns_prog::absent<ns_i_sub_add>()};
    return d;
}();
const df_pair<ns_i_redirection_nb> df_ni2_redirection_nb = [] {
    df_pair<ns_i_redirection_nb> d{ns_prog::absent<ns_i_redirection_nb>(), ns_prog::absent<ns_i_redirection_nb>()};
    return d;
}();
const df_pair<ns_i_restart_ind> df_ni2_restart_ind = [] {
    df_pair<ns_i_restart_ind> d{ns_prog::absent<ns_i_restart_ind>(), ns_prog::absent<ns_i_restart_ind>()};
    d.spdu.restart_class = d.ssdu.restart_class = 7;
    return d;
}();
const df_pair<ns_i_signal> df_ni2_signal = [] {
    df_pair<ns_i_signal> d{ns_prog::absent<ns_i_signal>(), ns_prog::absent<ns_i_signal>()};
    return d;
}();
const df_pair<ns_i_spid> df_ni2_spid = [] {
    df_pair<ns_i_spid> d{ns_prog::absent<ns_i_spid>(), ns_prog::absent<ns_i_spid>()};
    return d;
}();
const df_pair<ns_i_transit_net_sel> df_ni2_transit_net_sel = [] {
    df_pair<ns_i_transit_net_sel> d{ns_prog::absent<ns_i_transit_net_sel>(), ns_prog::absent<ns_i_transit_net_sel>()};
    return d;
}();
const df_pair<ns_i_uui> df_ni2_uui = [] {
    df_pair<ns_i_uui> d{ns_prog::absent<ns_i_uui>(), ns_prog::absent<ns_i_uui>()};
    d.spdu.protocol_discriminator = d.ssdu.protocol_discriminator = 4;
    return d;
}();
const df_pair<ns_i_os_accss> df_ni2_os_accss = [] {
    df_pair<ns_i_os_accss> d{ns_prog::absent<ns_i_os_accss>(), ns_prog::absent<ns_i_os_accss>()};
    d.ssdu.o3_7_3 = 0;
    return d;
}();
const df_pair<ns_i_display> df_ni2_display = [] {
    df_pair<ns_i_display> d{ns_prog::absent<ns_i_display>(), ns_prog::absent<ns_i_display>()};
    d.spdu.spare = 0;
    return d;
}();
const df_pair<ns_i_call_appear> df_ni2_call_appear = [] {
    df_pair<ns_i_call_appear> d{ns_prog::absent<ns_i_call_appear>(), ns_prog::absent<ns_i_call_appear>()};
    return d;
}();
const df_pair<ns_i_sub_add> df_ni2_redir_sub_add_net_spf = [] {
    df_pair<ns_i_sub_add> d{ns_prog::absent<ns_i_sub_add>(), ns_prog::absent<ns_i_sub_add>()};
    return d;
}();
const df_pair<ns_i_redirection_nb> df_ni2_redirection_nb_net_spf = [] {
    df_pair<ns_i_redirection_nb> d{ns_prog::absent<ns_i_redirection_nb>(), ns_prog::absent<ns_i_redirection_nb>()};
    return d;
}();

} // namespace

extern "C" {

const ns_tab_ie_row NI2_TAB_IE[NI2_SIZE_TAB_IE] = {
    {0x0004, NI2_BC_P, sizeof(ns_i_bc), reinterpret_cast<uint8_t*>(i_bc), &df_ni2_bc.spdu, &df_ni2_bc.ssdu, 1, 0, sizeof(i_bc)},  // bearer capability
    {0x0008, NI2_CAUSE_P, sizeof(ns_i_cause), reinterpret_cast<uint8_t*>(i_cause), &df_ni2_cause.spdu, &df_ni2_cause.ssdu, 2, 0, sizeof(i_cause)},  // cause
    {0x0014, NI2_CALL_STATE_P, sizeof(ns_i_call_state), reinterpret_cast<uint8_t*>(i_call_state), &df_ni2_call_state.spdu, &df_ni2_call_state.ssdu, 1, 0, sizeof(i_call_state)},  // call state
    {0x0018, NI2_CHAN_ID_P, sizeof(ns_i_chan_id), reinterpret_cast<uint8_t*>(i_chan_id), &df_ni2_chan_id.spdu, &df_ni2_chan_id.ssdu, 1, 0, sizeof(i_chan_id)},  // channel identification
    {0x001E, NI2_PROGRESS_IND_P, sizeof(ns_i_progress_ind), reinterpret_cast<uint8_t*>(i_progress_ind), &df_ni2_progress_ind.spdu, &df_ni2_progress_ind.ssdu, 1, 0, sizeof(i_progress_ind)},  // progress indicator
    {0x0020, NI2_SPF_FAC_P, sizeof(ns_i_spf_fac), reinterpret_cast<uint8_t*>(i_spf_fac), &df_ni2_spf_fac.spdu, &df_ni2_spf_fac.ssdu, 1, 0, sizeof(i_spf_fac)},  // network-specific facilities
    {0x0027, NI2_NOTIF_IND_P, sizeof(ns_i_notif_ind), reinterpret_cast<uint8_t*>(i_notif_ind), &df_ni2_notif_ind.spdu, &df_ni2_notif_ind.ssdu, 2, 0, sizeof(i_notif_ind)},  // notification indicator
    {0x002C, NI2_KEYPAD_P, sizeof(ns_i_keypad), reinterpret_cast<uint8_t*>(i_keypad), &df_ni2_keypad.spdu, &df_ni2_keypad.ssdu, 1, 0, sizeof(i_keypad)},  // keypad facility
    {0x0032, NI2_INFORMATION_RQ_P, sizeof(ns_i_information_rq), reinterpret_cast<uint8_t*>(i_information_rq), &df_ni2_information_rq.spdu, &df_ni2_information_rq.ssdu, 1, 0, sizeof(i_information_rq)},  // information request
    {0x0034, NI2_SIGNAL_P, sizeof(ns_i_signal), reinterpret_cast<uint8_t*>(i_signal), &df_ni2_signal.spdu, &df_ni2_signal.ssdu, 1, 0, sizeof(i_signal)},  // signal
    {0x0038, NI2_FEATURE_ACT_P, sizeof(ns_i_feature_act), reinterpret_cast<uint8_t*>(i_feature_act), &df_ni2_feature_act.spdu, &df_ni2_feature_act.ssdu, 1, 0, sizeof(i_feature_act)},  // feature activation
    {0x0039, NI2_FEATURE_IND_P, sizeof(ns_i_feature_ind), reinterpret_cast<uint8_t*>(i_feature_ind), &df_ni2_feature_ind.spdu, &df_ni2_feature_ind.ssdu, 2, 0, sizeof(i_feature_ind)},  // feature indication
    {0x003A, NI2_SPID_P, sizeof(ns_i_spid), reinterpret_cast<uint8_t*>(i_spid), &df_ni2_spid.spdu, &df_ni2_spid.ssdu, 1, 0, sizeof(i_spid)},  // service profile identification
    {0x003B, NI2_ENDPOINT_ID_P, sizeof(ns_i_endpoint_id), reinterpret_cast<uint8_t*>(i_endpoint_id), &df_ni2_endpoint_id.spdu, &df_ni2_endpoint_id.ssdu, 2, 0, sizeof(i_endpoint_id)},  // endpoint identifier
    {0x006C, NI2_CALLING_NB_P, sizeof(ns_i_calling_nb), reinterpret_cast<uint8_t*>(i_calling_nb), &df_ni2_calling_nb.spdu, &df_ni2_calling_nb.ssdu, 1, 0, sizeof(i_calling_nb)},  // calling party number
    {0x006D, NI2_CALLING_SUB_ADD_P, sizeof(ns_i_sub_add), reinterpret_cast<uint8_t*>(i_calling_sub_add), &df_ni2_calling_sub_add.spdu, &df_ni2_calling_sub_add.ssdu, 1, 0, sizeof(i_calling_sub_add)},  // calling party subaddress
    {0x0070, NI2_CALLED_NB_P, sizeof(ns_i_called_nb), reinterpret_cast<uint8_t*>(i_called_nb), &df_ni2_called_nb.spdu, &df_ni2_called_nb.ssdu, 1, 0, sizeof(i_called_nb)},  // called party number
    {0x0071, NI2_CALLED_SUB_ADD_P, sizeof(ns_i_sub_add), reinterpret_cast<uint8_t*>(i_called_sub_add), &df_ni2_called_sub_add.spdu, &df_ni2_called_sub_add.ssdu, 1, 0, sizeof(i_called_sub_add)},  // called party subaddress
    {0x0074, NI2_REDIR_NB_P, sizeof(ns_i_redir_nb), reinterpret_cast<uint8_t*>(i_redir_nb), &df_ni2_redir_nb.spdu, &df_ni2_redir_nb.ssdu, 1, 0, sizeof(i_redir_nb)},  // redirecting number
    {0x0075, NI2_REDIR_SUB_ADD_P, sizeof(ns_i_sub_add), reinterpret_cast<uint8_t*>(i_redir_sub_add), &df_ni2_redir_sub_add.spdu, &df_ni2_redir_sub_add.ssdu, 1, 0, sizeof(i_redir_sub_add)},  // redirecting subaddress
    {0x0076, NI2_REDIRECTION_NB_P, sizeof(ns_i_redirection_nb), reinterpret_cast<uint8_t*>(i_redirection_nb), &df_ni2_redirection_nb.spdu, &df_ni2_redirection_nb.ssdu, 1, 0, sizeof(i_redirection_nb)},  // redirection number
    {0x0078, NI2_TRANSIT_NET_SEL_P, sizeof(ns_i_transit_net_sel), reinterpret_cast<uint8_t*>(i_transit_net_sel), &df_ni2_transit_net_sel.spdu, &df_ni2_transit_net_sel.ssdu, 1, 0, sizeof(i_transit_net_sel)},  // transit network selection
    {0x0079, NI2_RESTART_IND_P, sizeof(ns_i_restart_ind), reinterpret_cast<uint8_t*>(i_restart_ind), &df_ni2_restart_ind.spdu, &df_ni2_restart_ind.ssdu, 1, 0, sizeof(i_restart_ind)},  // restart indicator
    {0x007C, NI2_LLC_P, sizeof(ns_i_llc), reinterpret_cast<uint8_t*>(i_llc), &df_ni2_llc.spdu, &df_ni2_llc.ssdu, 1, 0, sizeof(i_llc)},  // low layer compatibility
    {0x007D, NI2_HLC_P, sizeof(ns_i_hlc), reinterpret_cast<uint8_t*>(i_hlc), &df_ni2_hlc.spdu, &df_ni2_hlc.ssdu, 1, 0, sizeof(i_hlc)},  // high layer compatibility
    {0x007E, NI2_UUI_P, sizeof(ns_i_uui), reinterpret_cast<uint8_t*>(i_uui), &df_ni2_uui.spdu, &df_ni2_uui.ssdu, 1, 0, sizeof(i_uui)},  // user-user
    {0x051D, NI2_OS_ACCSS_P, sizeof(ns_i_os_accss), reinterpret_cast<uint8_t*>(i_os_accss), &df_ni2_os_accss.spdu, &df_ni2_os_accss.ssdu, 1, 0, sizeof(i_os_accss)},  // operator system access
    {0x052A, NI2_DISPLAY_P, sizeof(ns_i_display), reinterpret_cast<uint8_t*>(i_display), &df_ni2_display.spdu, &df_ni2_display.ssdu, 1, 0, sizeof(i_display)},  // display
    {0x0675, NI2_REDIR_SUB_ADD_NET_SPF_P, sizeof(ns_i_sub_add), reinterpret_cast<uint8_t*>(i_redir_sub_add_net_spf), &df_ni2_redir_sub_add_net_spf.spdu, &df_ni2_redir_sub_add_net_spf.ssdu, 1, 0, sizeof(i_redir_sub_add_net_spf)},  // redirecting subaddress (network-specific)
    {0x0676, NI2_REDIRECTION_NB_NET_SPF_P, sizeof(ns_i_redirection_nb), reinterpret_cast<uint8_t*>(i_redirection_nb_net_spf), &df_ni2_redirection_nb_net_spf.spdu, &df_ni2_redirection_nb_net_spf.ssdu, 1, 0, sizeof(i_redirection_nb_net_spf)},  // redirection number (network-specific)
    {0x067B, NI2_CALL_APPEAR_P, sizeof(ns_i_call_appear), reinterpret_cast<uint8_t*>(i_call_appear), &df_ni2_call_appear.spdu, &df_ni2_call_appear.ssdu, 1, 0, sizeof(i_call_appear)},  // call appearance
};

} // extern "C"

namespace ni2_prog {
extern const ns_instr* const NI2_BC_P_ref = NI2_BC_P;
extern const ns_instr* const NI2_CALL_STATE_P_ref = NI2_CALL_STATE_P;
extern const ns_instr* const NI2_CALLED_NB_P_ref = NI2_CALLED_NB_P;
extern const ns_instr* const NI2_CALLED_SUB_ADD_P_ref = NI2_CALLED_SUB_ADD_P;
extern const ns_instr* const NI2_CALLING_NB_P_ref = NI2_CALLING_NB_P;
extern const ns_instr* const NI2_CALLING_SUB_ADD_P_ref = NI2_CALLING_SUB_ADD_P;
extern const ns_instr* const NI2_CAUSE_P_ref = NI2_CAUSE_P;
extern const ns_instr* const NI2_CHAN_ID_P_ref = NI2_CHAN_ID_P;
extern const ns_instr* const NI2_ENDPOINT_ID_P_ref = NI2_ENDPOINT_ID_P;
extern const ns_instr* const NI2_FEATURE_ACT_P_ref = NI2_FEATURE_ACT_P;
extern const ns_instr* const NI2_FEATURE_IND_P_ref = NI2_FEATURE_IND_P;
extern const ns_instr* const NI2_HLC_P_ref = NI2_HLC_P;
extern const ns_instr* const NI2_INFORMATION_RQ_P_ref = NI2_INFORMATION_RQ_P;
extern const ns_instr* const NI2_KEYPAD_P_ref = NI2_KEYPAD_P;
extern const ns_instr* const NI2_LLC_P_ref = NI2_LLC_P;
extern const ns_instr* const NI2_NOTIF_IND_P_ref = NI2_NOTIF_IND_P;
extern const ns_instr* const NI2_SPF_FAC_P_ref = NI2_SPF_FAC_P;
extern const ns_instr* const NI2_PROGRESS_IND_P_ref = NI2_PROGRESS_IND_P;
extern const ns_instr* const NI2_REDIR_NB_P_ref = NI2_REDIR_NB_P;
extern const ns_instr* const NI2_REDIR_SUB_ADD_P_ref = NI2_REDIR_SUB_ADD_P;
extern const ns_instr* const NI2_REDIRECTION_NB_P_ref = NI2_REDIRECTION_NB_P;
extern const ns_instr* const NI2_RESTART_IND_P_ref = NI2_RESTART_IND_P;
extern const ns_instr* const NI2_SIGNAL_P_ref = NI2_SIGNAL_P;
extern const ns_instr* const NI2_SPID_P_ref = NI2_SPID_P;
extern const ns_instr* const NI2_TRANSIT_NET_SEL_P_ref = NI2_TRANSIT_NET_SEL_P;
extern const ns_instr* const NI2_UUI_P_ref = NI2_UUI_P;
extern const ns_instr* const NI2_OS_ACCSS_P_ref = NI2_OS_ACCSS_P;
extern const ns_instr* const NI2_DISPLAY_P_ref = NI2_DISPLAY_P;
extern const ns_instr* const NI2_CALL_APPEAR_P_ref = NI2_CALL_APPEAR_P;
extern const ns_instr* const NI2_REDIR_SUB_ADD_NET_SPF_P_ref = NI2_REDIR_SUB_ADD_NET_SPF_P;
extern const ns_instr* const NI2_REDIRECTION_NB_NET_SPF_P_ref = NI2_REDIRECTION_NB_NET_SPF_P;
extern const ns_instr* const NI2_DIAG_P_ref = NI2_DIAG_P;
extern const ns_instr* const NI2_CHAN_ID_PRI_P_ref = NI2_CHAN_ID_PRI_P;
extern const named_prog NI2_MSG_PROGS[] = {
    {"NI2_BC_P", NI2_BC_P},
    {"NI2_CALL_STATE_P", NI2_CALL_STATE_P},
    {"NI2_CALLED_NB_P", NI2_CALLED_NB_P},
    {"NI2_CALLED_SUB_ADD_P", NI2_CALLED_SUB_ADD_P},
    {"NI2_CALLING_NB_P", NI2_CALLING_NB_P},
    {"NI2_CALLING_SUB_ADD_P", NI2_CALLING_SUB_ADD_P},
    {"NI2_CAUSE_P", NI2_CAUSE_P},
    {"NI2_CHAN_ID_P", NI2_CHAN_ID_P},
    {"NI2_ENDPOINT_ID_P", NI2_ENDPOINT_ID_P},
    {"NI2_FEATURE_ACT_P", NI2_FEATURE_ACT_P},
    {"NI2_FEATURE_IND_P", NI2_FEATURE_IND_P},
    {"NI2_HLC_P", NI2_HLC_P},
    {"NI2_INFORMATION_RQ_P", NI2_INFORMATION_RQ_P},
    {"NI2_KEYPAD_P", NI2_KEYPAD_P},
    {"NI2_LLC_P", NI2_LLC_P},
    {"NI2_NOTIF_IND_P", NI2_NOTIF_IND_P},
    {"NI2_SPF_FAC_P", NI2_SPF_FAC_P},
    {"NI2_PROGRESS_IND_P", NI2_PROGRESS_IND_P},
    {"NI2_REDIR_NB_P", NI2_REDIR_NB_P},
    {"NI2_REDIR_SUB_ADD_P", NI2_REDIR_SUB_ADD_P},
    {"NI2_REDIRECTION_NB_P", NI2_REDIRECTION_NB_P},
    {"NI2_RESTART_IND_P", NI2_RESTART_IND_P},
    {"NI2_SIGNAL_P", NI2_SIGNAL_P},
    {"NI2_SPID_P", NI2_SPID_P},
    {"NI2_TRANSIT_NET_SEL_P", NI2_TRANSIT_NET_SEL_P},
    {"NI2_UUI_P", NI2_UUI_P},
    {"NI2_OS_ACCSS_P", NI2_OS_ACCSS_P},
    {"NI2_DISPLAY_P", NI2_DISPLAY_P},
    {"NI2_CALL_APPEAR_P", NI2_CALL_APPEAR_P},
    {"NI2_REDIR_SUB_ADD_NET_SPF_P", NI2_REDIR_SUB_ADD_NET_SPF_P},
    {"NI2_REDIRECTION_NB_NET_SPF_P", NI2_REDIRECTION_NB_NET_SPF_P},
    {"NI2_DIAG_P", NI2_DIAG_P},
    {"NI2_CHAN_ID_PRI_P", NI2_CHAN_ID_PRI_P},
};
extern const unsigned NI2_MSG_PROGS_NB = 33;
} // namespace ni2_prog
