// Generated from the DMS-100 variant's tables; edit the tables, not by hand.
#include <cstring>

#include "stack/ns/usa/dms_tables.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"

namespace {

using ns_prog::I;
#define OF(s, f) static_cast<uint16_t>(offsetof(s, f))

const ns_instr DMS_BC_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_bc, coding_standard)),
    I(NS_OP_FIELD, 0, 31, 52, OF(ns_i_bc, transfer_capability)),
    I(NS_OP_GRPEND),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_bc, transfer_mode)),
    I(NS_OP_CONST, 0, 31, 16, OF(ns_i_bc, transfer_rate)),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, dms_bc_5_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 1, OF(ns_i_bc, layer_1_identifier)),
    I(NS_OP_FIELD, 0, 31, 3, OF(ns_i_bc, layer_1_protocol)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, layer_1_protocol), 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_CONST, 0, 31, 15, OF(ns_i_bc, user_rate)),
    I(NS_OP_SPARE, 5, 3),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, dms_bc_spdu),
};
const ns_instr DMS_CALL_STATE_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 5, OF(ns_i_call_state, call_state_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr DMS_CALLED_NB_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 29, OF(ns_i_called_nb, type_of_number)),
    I(NS_OP_FIELD, 0, 15, 28, OF(ns_i_called_nb, numbering_plan)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 3, 0, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, dms_check_length),
};
const ns_instr DMS_CALLED_SUB_ADD_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 48, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 3, 1, 47, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_SPARE, 0, 7),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_END),
};
const ns_instr DMS_CALLING_NB_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 29, OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_FIELD, 0, 15, 28, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_OPT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, dms_calling_nb_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 37, OF(ns_i_calling_nb, presentation_indicator)),
    I(NS_OP_SPARE, 2, 7),
    I(NS_OP_FIELD, 0, 3, 42, OF(ns_i_calling_nb, screening_indicator)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr DMS_CALLING_SUB_ADD_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 48, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 3, 1, 47, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_SPARE, 0, 7),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_END),
};
const ns_instr DMS_CAUSE_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 6, OF(ns_i_cause, coding_standard)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 0, 15, 25, OF(ns_i_cause, location)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 4, 7, 4, OF(ns_i_cause, cause_class)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_cause, coding_standard), 0, 0, 0),
    I(NS_OP_XFIELD, 0, 15, 1, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_ELSE),
    I(NS_OP_XFIELD, 0, 15, 2, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, dms_cause_spdu),
};
const ns_instr DMS_CHAN_ID_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 6, 1, 59, OF(ns_i_chan_id, interface_identifier_present)),
    I(NS_OP_FIELD, 5, 1, 21, OF(ns_i_chan_id, interface_type)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 3, 1, 7, OF(ns_i_chan_id, preferred_exclusive)),
    I(NS_OP_FIELD, 2, 1, 60, OF(ns_i_chan_id, d_channel_indicator)),
    I(NS_OP_XFIELD, 0, 3, 5, OF(ns_i_chan_id, interface_type), OF(ns_i_chan_id, channel_selection)),
    I(NS_OP_GRPEND),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_chan_id, interface_identifier_present), 0, 0, 1),
    I(NS_OP_FIELD, 0, 127, 8, OF(ns_i_chan_id, interface_identifier)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, dms_chan_id_check),
};
const ns_instr DMS_CONN_NB_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 29, OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_FIELD, 0, 15, 28, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_OPT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, dms_conn_nb_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 37, OF(ns_i_calling_nb, presentation_indicator)),
    I(NS_OP_SPARE, 2, 7),
    I(NS_OP_FIELD, 0, 3, 42, OF(ns_i_calling_nb, screening_indicator)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr DMS_DISPLAY_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 15, 61, OF(ns_i_display, spare)),
    I(NS_OP_FIELD, 4, 7, 62, OF(ns_i_display, associated_information)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_display, length), OF(ns_i_display, text)),
    I(NS_OP_END),
};
const ns_instr DMS_ENDPOINT_ID_P[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_endpoint_id, user_service_identifier)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 6, 1, 23, OF(ns_i_endpoint_id, interpreter)),
    I(NS_OP_RAW, 0, 63, 0, OF(ns_i_endpoint_id, terminal_identifier)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr DMS_FACILITY_P[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 5, 3),
    I(NS_OP_CONST, 0, 31, 17, OF(ns_i_facility, protocol_profile)),
    I(NS_OP_GRPEND),
    I(NS_OP_CONST, 6, 3, 2, OF(ns_i_facility, component_tag_class)),
    I(NS_OP_CONST, 5, 1, 1, OF(ns_i_facility, component_tag_form)),
    I(NS_OP_FIELD, 0, 31, 12, OF(ns_i_facility, component_type)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_facility, component_length)),
    I(NS_OP_NEXT),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, dms_fac_spdu),
};
const ns_instr DMS_FEATURE_ACT_P[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_feature_act, feature_identifier)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, dms_feature_act_ext),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_feature_act, extension)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, dms_feature_act_range),
};
const ns_instr DMS_FEATURE_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_feature_ind, feature_identifier)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, dms_feature_ind_ext),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_feature_ind, extension)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_SPARE, 4, 15),
    I(NS_OP_FIELD, 0, 15, 44, OF(ns_i_feature_ind, status)),
    I(NS_OP_NEXT),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, dms_feature_ind_range),
};
const ns_instr DMS_HLC_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 2, 7, 4, OF(ns_i_hlc, interpretation)),
    I(NS_OP_CONST, 0, 3, 1, OF(ns_i_hlc, presentation_method)),
    I(NS_OP_FIELD, 5, 3, 9, OF(ns_i_hlc, coding_standard)),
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
const ns_instr DMS_INFORMATION_RQ_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 63, 20, OF(ns_i_information_rq, information_type)),
    I(NS_OP_FIELD, 6, 1, 19, OF(ns_i_information_rq, information_indicator)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 0, 127, 63, OF(ns_i_information_rq, information_specifier)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr DMS_KEYPAD_P[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 3, 0, OF(ns_i_keypad, length), OF(ns_i_keypad, text)),
    I(NS_OP_END),
};
const ns_instr DMS_LLC_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 9, OF(ns_i_llc, coding_standard)),
    I(NS_OP_FIELD, 0, 31, 53, OF(ns_i_llc, transfer_capability)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 35, OF(ns_i_llc, out_band_negotiation)),
    I(NS_OP_SPARE, 0, 63),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 5, 3, 54, OF(ns_i_llc, transfer_mode)),
    I(NS_OP_XFIELD, 0, 31, 4, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, transfer_rate)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, dms_llc_4ab_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_CONST, 2, 3, 0, OF(ns_i_llc, configuration)),
    I(NS_OP_CONST, 0, 3, 0, OF(ns_i_llc, establishment)),
    I(NS_OP_FIELD, 4, 7, 46, OF(ns_i_llc, structure)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, dms_llc_4b_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_llc, symmetry)),
    I(NS_OP_XFIELD, 0, 31, 4, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, destination_rate)),
    I(NS_OP_ENDIF),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, dms_llc_5_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 1, OF(ns_i_llc, layer_1_identifier)),
    I(NS_OP_FIELD, 0, 31, 38, OF(ns_i_llc, layer_1_protocol)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, layer_1_protocol), 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 49, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 5, 1, 30, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 0, 31, 56, OF(ns_i_llc, user_rate)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 22, OF(ns_i_llc, intermediate_rate)),
    I(NS_OP_FIELD, 4, 1, 32, OF(ns_i_llc, nic_on_transmission)),
    I(NS_OP_FIELD, 3, 1, 31, OF(ns_i_llc, nic_on_reception)),
    I(NS_OP_FIELD, 2, 1, 17, OF(ns_i_llc, flow_control_on_transmission)),
    I(NS_OP_FIELD, 1, 1, 16, OF(ns_i_llc, flow_control_on_reception)),
    I(NS_OP_SPARE, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 45, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 3, 3, 10, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 0, 7, 36, OF(ns_i_llc, parity)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 11, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 0, 63, 26, OF(ns_i_llc, modem_type)),
    I(NS_OP_ENDIF),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, layer_1_protocol), 0, 0, 8),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 49, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 5, 1, 30, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 0, 31, 56, OF(ns_i_llc, user_rate)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 18, OF(ns_i_llc, rate_adaption_header)),
    I(NS_OP_FIELD, 5, 1, 27, OF(ns_i_llc, multiple_frame_establishment)),
    I(NS_OP_FIELD, 4, 1, 34, OF(ns_i_llc, mode_of_operation)),
    I(NS_OP_FIELD, 3, 1, 24, OF(ns_i_llc, lli_negotiation)),
    I(NS_OP_FIELD, 2, 1, 1, OF(ns_i_llc, assignor_assignee)),
    I(NS_OP_FIELD, 1, 1, 2, OF(ns_i_llc, in_band_out_band_negotiation)),
    I(NS_OP_SPARE, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 45, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 3, 3, 10, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 0, 7, 36, OF(ns_i_llc, parity)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 11, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 0, 63, 26, OF(ns_i_llc, modem_type)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, dms_llc_6_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 2, OF(ns_i_llc, layer_2_identifier)),
    I(NS_OP_FIELD, 0, 31, 39, OF(ns_i_llc, layer_2_protocol)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_llc, layer_2_optional_information)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, dms_llc_7_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 3, OF(ns_i_llc, layer_3_identifier)),
    I(NS_OP_FIELD, 0, 31, 40, OF(ns_i_llc, layer_3_protocol)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_llc, layer_3_optional_information)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr DMS_NOTIF_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 127, 33, OF(ns_i_notif_ind, notification_description)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr DMS_O_CALLED_NB_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 29, OF(ns_i_o_called_nb, type_of_number)),
    I(NS_OP_FIELD, 0, 15, 28, OF(ns_i_o_called_nb, numbering_plan)),
    I(NS_OP_OPT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, dms_o_called_nb_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 37, OF(ns_i_o_called_nb, presentation_indicator)),
    I(NS_OP_SPARE, 2, 7),
    I(NS_OP_FIELD, 0, 3, 42, OF(ns_i_o_called_nb, screening_indicator)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_SPARE, 4, 7),
    I(NS_OP_FIELD, 0, 15, 65, OF(ns_i_o_called_nb, reason_for_redirection)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 66, OF(ns_i_o_called_nb, call_forwarding_no_reply_bit)),
    I(NS_OP_SPARE, 3, 7),
    I(NS_OP_FIELD, 0, 7, 67, OF(ns_i_o_called_nb, redirection_counter)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 3, 0, OF(ns_i_o_called_nb, digit_count), OF(ns_i_o_called_nb, digits)),
    I(NS_OP_END),
};
const ns_instr DMS_PROGRESS_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 15, 68, OF(ns_i_progress_ind, location)),
    I(NS_OP_FIELD, 5, 3, 9, OF(ns_i_progress_ind, coding_standard)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_GRPEND),
    I(NS_OP_XFIELD, 0, 127, 3, OF(ns_i_progress_ind, coding_standard), OF(ns_i_progress_ind, progress_description)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr DMS_REDIR_NB_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 29, OF(ns_i_redir_nb, type_of_number)),
    I(NS_OP_FIELD, 0, 15, 28, OF(ns_i_redir_nb, numbering_plan)),
    I(NS_OP_OPT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, dms_redir_nb_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 37, OF(ns_i_redir_nb, presentation_indicator)),
    I(NS_OP_SPARE, 2, 7),
    I(NS_OP_FIELD, 0, 3, 42, OF(ns_i_redir_nb, screening_indicator)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 0, 15, 41, OF(ns_i_redir_nb, reason_for_redirection)),
    I(NS_OP_SPARE, 4, 7),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_redir_nb, digit_count), OF(ns_i_redir_nb, digits)),
    I(NS_OP_END),
};
const ns_instr DMS_REDIRECTION_NB_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 29, OF(ns_i_redirection_nb, type_of_number)),
    I(NS_OP_FIELD, 0, 15, 28, OF(ns_i_redirection_nb, numbering_plan)),
    I(NS_OP_OPT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, dms_redirection_nb_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 37, OF(ns_i_redirection_nb, presentation_indicator)),
    I(NS_OP_SPARE, 2, 7),
    I(NS_OP_FIELD, 0, 3, 42, OF(ns_i_redirection_nb, screening_indicator)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 0, 15, 41, OF(ns_i_redirection_nb, reason_for_redirection)),
    I(NS_OP_SPARE, 4, 7),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_redirection_nb, digit_count), OF(ns_i_redirection_nb, digits)),
    I(NS_OP_END),
};
const ns_instr DMS_RESTART_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 3, 15),
    I(NS_OP_FIELD, 0, 7, 69, OF(ns_i_restart_ind, restart_class)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr DMS_SIGNAL_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 43, OF(ns_i_signal, signal_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr DMS_SPID_P[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_spid, length), OF(ns_i_spid, text)),
    I(NS_OP_END),
};
const ns_instr DMS_SPF_FAC_P[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 255, 0, OF(ns_i_spf_fac, network_identification_length)),
    I(NS_OP_NEXT),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_spf_fac, network_identification_length), 0, 1, 0),
    I(NS_OP_RAW, 4, 7, 0, OF(ns_i_spf_fac, network_identification_type)),
    I(NS_OP_RAW, 0, 15, 0, OF(ns_i_spf_fac, network_identification_plan)),
    I(NS_OP_GRPEND),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, dms_spf_fac_spdu),
    I(NS_OP_ENDIF),
    I(NS_OP_CONST, 6, 1, 1, OF(ns_i_spf_fac, o5_7)),
    I(NS_OP_CONST, 5, 1, 1, OF(ns_i_spf_fac, o5_6)),
    I(NS_OP_FIELD, 0, 31, 64, OF(ns_i_spf_fac, facility_coding_value)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_spf_fac, facility_specification_length), OF(ns_i_spf_fac, facility_specification)),
    I(NS_OP_END),
};
const ns_instr DMS_TRANSIT_NET_SEL_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 70, OF(ns_i_transit_net_sel, type_of_network_identification)),
    I(NS_OP_FIELD, 0, 15, 71, OF(ns_i_transit_net_sel, network_identification_plan)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_transit_net_sel, length), OF(ns_i_transit_net_sel, text)),
    I(NS_OP_END),
};
const ns_instr DMS_OS_ACCSS_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 2, 31, 0, OF(ns_i_os_accss, o3_7_3)),
    I(NS_OP_FIELD, 0, 3, 55, OF(ns_i_os_accss, type_of_access)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr DMS_CALL_APPEAR_P[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_call_appear, call_appearance_number)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, dms_call_appear_ext),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_call_appear, extension_value)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr DMS_PROT_VER_CTRL_P[] = {
    I(NS_OP_START),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_DIRECTION, 0, 0, NS_DIR_SPDU_ENC),
    I(NS_OP_CONST, 0, 15, 0, OF(ns_i_prot_ver_ctrl, o3_4_1)),
    I(NS_OP_ELSE),
    I(NS_OP_CONST, 0, 15, 2, OF(ns_i_prot_ver_ctrl, o3_4_1)),
    I(NS_OP_ENDIF),
    I(NS_OP_SPARE, 5, 3),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 0, 127, 57, OF(ns_i_prot_ver_ctrl, version)),
    I(NS_OP_GRPEND),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_prot_ver_ctrl, o5_7_1)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr DMS_DIAG_P[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_cause, diagnostic_length), OF(ns_i_cause, diagnostic_text)),
    I(NS_OP_END),
};
const ns_instr DMS_CHAN_ID_PRI_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_chan_id, primary_rate_coding_standard)),
    I(NS_OP_CONST, 4, 1, 0, OF(ns_i_chan_id, number_map)),
    I(NS_OP_CONST, 0, 15, 3, OF(ns_i_chan_id, channel_type)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 0, 127, 58, OF(ns_i_chan_id, channel_number)),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_DIRECTION, 0, 0, NS_DIR_SPDU_ENC),
    I(NS_OP_GRPEND),
    I(NS_OP_ELSE),
    I(NS_OP_SPARE, 7, 1),
    I(NS_OP_NEXT),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr DMS_FAC_INVOKE_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 3, 0, OF(ns_i_facility, invoke_identifier_tag_class)),
    I(NS_OP_CONST, 5, 1, 0, OF(ns_i_facility, invoke_identifier_tag_form)),
    I(NS_OP_CONST, 0, 31, 2, OF(ns_i_facility, invoke_identifier_tag_number)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_facility, invoke_identifier_length)),
    I(NS_OP_NEXT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, dms_fac_invoke_spdu),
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
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, dms_fac_chk_seq_spdu),
    I(NS_OP_CONST, 6, 3, 2, OF(ns_i_facility, service_tag_class)),
    I(NS_OP_CONST, 5, 1, 0, OF(ns_i_facility, service_tag_form)),
    I(NS_OP_CONST, 0, 31, 1, OF(ns_i_facility, service_tag_number)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_CONST, 0, 127, 1, OF(ns_i_facility, service_length)),
    I(NS_OP_NEXT),
    I(NS_OP_FIELD, 0, 255, 15, OF(ns_i_facility, service)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 6, 3, 2, OF(ns_i_facility, preferred_tag_class)),
    I(NS_OP_CONST, 5, 1, 0, OF(ns_i_facility, preferred_tag_form)),
    I(NS_OP_CONST, 0, 31, 2, OF(ns_i_facility, preferred_tag_number)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_CONST, 0, 127, 1, OF(ns_i_facility, preferred_length)),
    I(NS_OP_NEXT),
    I(NS_OP_FIELD, 0, 255, 14, OF(ns_i_facility, preferred)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, dms_store_2lgth_spdu),
};
const ns_instr DMS_FAC_RETURN_RESULT_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 3, 0, OF(ns_i_facility, invoke_identifier_tag_class)),
    I(NS_OP_CONST, 5, 1, 0, OF(ns_i_facility, invoke_identifier_tag_form)),
    I(NS_OP_CONST, 0, 31, 2, OF(ns_i_facility, invoke_identifier_tag_number)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_facility, invoke_identifier_length)),
    I(NS_OP_NEXT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, dms_fac_invoke_spdu),
    I(NS_OP_NEXT),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, dms_store_lgth_spdu),
};
const ns_instr DMS_FAC_RETURN_ERROR_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 3, 0, OF(ns_i_facility, invoke_identifier_tag_class)),
    I(NS_OP_CONST, 5, 1, 0, OF(ns_i_facility, invoke_identifier_tag_form)),
    I(NS_OP_CONST, 0, 31, 2, OF(ns_i_facility, invoke_identifier_tag_number)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_facility, invoke_identifier_length)),
    I(NS_OP_NEXT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, dms_fac_invoke_spdu),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 6, 3, 0, OF(ns_i_facility, second_tag_class)),
    I(NS_OP_CONST, 5, 1, 0, OF(ns_i_facility, second_tag_form)),
    I(NS_OP_CONST, 0, 31, 2, OF(ns_i_facility, second_tag_number)),
    I(NS_OP_NEXT),
    I(NS_OP_CONST, 7, 1, 0, OF(ns_i_facility, short_length_form)),
    I(NS_OP_CONST, 0, 127, 1, OF(ns_i_facility, second_length)),
    I(NS_OP_NEXT),
    I(NS_OP_FIELD, 0, 255, 13, OF(ns_i_facility, operation_or_error_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, dms_store_lgth_spdu),
};

#undef OF

template <class T> struct df_pair { T spdu; T ssdu; };

const df_pair<ns_i_bc> df_dms_bc = [] {
    df_pair<ns_i_bc> d{ns_prog::absent<ns_i_bc>(), ns_prog::absent<ns_i_bc>()};
    d.spdu.coding_standard = d.ssdu.coding_standard = 0;
    d.spdu.transfer_capability = d.ssdu.transfer_capability = 8;
    d.spdu.transfer_mode = d.ssdu.transfer_mode = 0;
    d.spdu.transfer_rate = d.ssdu.transfer_rate = 16;
    d.spdu.layer_1_identifier = d.ssdu.layer_1_identifier = 1;
    d.ssdu.user_rate = 15;
    return d;
}();
const df_pair<ns_i_call_state> df_dms_call_state = [] {
    df_pair<ns_i_call_state> d{ns_prog::absent<ns_i_call_state>(), ns_prog::absent<ns_i_call_state>()};
    return d;
}();
const df_pair<ns_i_called_nb> df_dms_called_nb = [] {
    df_pair<ns_i_called_nb> d{ns_prog::absent<ns_i_called_nb>(), ns_prog::absent<ns_i_called_nb>()};
    return d;
}();
const df_pair<ns_i_sub_add> df_dms_called_sub_add = [] {
    df_pair<ns_i_sub_add> d{ns_prog::absent<ns_i_sub_add>(), ns_prog::absent<ns_i_sub_add>()};
    return d;
}();
const df_pair<ns_i_calling_nb> df_dms_calling_nb = [] {
    df_pair<ns_i_calling_nb> d{ns_prog::absent<ns_i_calling_nb>(), ns_prog::absent<ns_i_calling_nb>()};
    d.spdu.presentation_indicator = d.ssdu.presentation_indicator = 0;
    d.spdu.screening_indicator = d.ssdu.screening_indicator = 0;
    d.ssdu.type_of_number = 0;
    d.ssdu.numbering_plan = 0;
    return d;
}();
const df_pair<ns_i_sub_add> df_dms_calling_sub_add = [] {
    df_pair<ns_i_sub_add> d{ns_prog::absent<ns_i_sub_add>(), ns_prog::absent<ns_i_sub_add>()};
    return d;
}();
const df_pair<ns_i_cause> df_dms_cause = [] {
    df_pair<ns_i_cause> d{ns_prog::absent<ns_i_cause>(), ns_prog::absent<ns_i_cause>()};
    d.ssdu.location = 0;
    return d;
}();
const df_pair<ns_i_chan_id> df_dms_chan_id = [] {
    df_pair<ns_i_chan_id> d{ns_prog::absent<ns_i_chan_id>(), ns_prog::absent<ns_i_chan_id>()};
    d.ssdu.interface_identifier_present = 0;
    d.ssdu.interface_type = 0;
    d.ssdu.preferred_exclusive = 0;
    d.ssdu.d_channel_indicator = 0;
    d.ssdu.channel_selection = 1;
    return d;
}();
const df_pair<ns_i_calling_nb> df_dms_conn_nb = [] {
    df_pair<ns_i_calling_nb> d{ns_prog::absent<ns_i_calling_nb>(), ns_prog::absent<ns_i_calling_nb>()};
    d.ssdu.type_of_number = 0;
    d.ssdu.numbering_plan = 0;
    d.ssdu.presentation_indicator = 0;
    d.ssdu.screening_indicator = 0;
    return d;
}();
const df_pair<ns_i_display> df_dms_display = [] {
    df_pair<ns_i_display> d{ns_prog::absent<ns_i_display>(), ns_prog::absent<ns_i_display>()};
    return d;
}();
const df_pair<ns_i_endpoint_id> df_dms_endpoint_id = [] {
    df_pair<ns_i_endpoint_id> d{ns_prog::absent<ns_i_endpoint_id>(), ns_prog::absent<ns_i_endpoint_id>()};
    d.spdu.interpreter = 0;
    return d;
}();
const df_pair<ns_i_facility> df_dms_facility = [] {
    df_pair<ns_i_facility> d{ns_prog::absent<ns_i_facility>(), ns_prog::absent<ns_i_facility>()};
    d.spdu.protocol_profile = d.ssdu.protocol_profile = 17;
    d.spdu.short_length_form = d.ssdu.short_length_form = 0;
    d.spdu.component_tag_class = d.ssdu.component_tag_class = 2;
    d.spdu.component_tag_form = d.ssdu.component_tag_form = 1;
    d.spdu.component_type = d.ssdu.component_type = 1;
    d.spdu.component_length = d.ssdu.component_length = 14;
    return d;
}();
const df_pair<ns_i_feature_act> df_dms_feature_act = [] {
    df_pair<ns_i_feature_act> d{ns_prog::absent<ns_i_feature_act>(), ns_prog::absent<ns_i_feature_act>()};
    return d;
}();
const df_pair<ns_i_feature_ind> df_dms_feature_ind = [] {
    df_pair<ns_i_feature_ind> d{ns_prog::absent<ns_i_feature_ind>(), ns_prog::absent<ns_i_feature_ind>()};
    return d;
}();
const df_pair<ns_i_hlc> df_dms_hlc = [] {
    df_pair<ns_i_hlc> d{ns_prog::absent<ns_i_hlc>(), ns_prog::absent<ns_i_hlc>()};
    d.ssdu.coding_standard = 0;
    d.ssdu.interpretation = 4;
    d.ssdu.presentation_method = 1;
    return d;
}();
const df_pair<ns_i_information_rq> df_dms_information_rq = [] {
    df_pair<ns_i_information_rq> d{ns_prog::absent<ns_i_information_rq>(), ns_prog::absent<ns_i_information_rq>()};
    return d;
}();
const df_pair<ns_i_keypad> df_dms_keypad = [] {
    df_pair<ns_i_keypad> d{ns_prog::absent<ns_i_keypad>(), ns_prog::absent<ns_i_keypad>()};
    return d;
}();
const df_pair<ns_i_llc> df_dms_llc = [] {
    df_pair<ns_i_llc> d{ns_prog::absent<ns_i_llc>(), ns_prog::absent<ns_i_llc>()};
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
const df_pair<ns_i_notif_ind> df_dms_notif_ind = [] {
    df_pair<ns_i_notif_ind> d{ns_prog::absent<ns_i_notif_ind>(), ns_prog::absent<ns_i_notif_ind>()};
    return d;
}();
const df_pair<ns_i_o_called_nb> df_dms_o_called_nb = [] {
    df_pair<ns_i_o_called_nb> d{ns_prog::absent<ns_i_o_called_nb>(), ns_prog::absent<ns_i_o_called_nb>()};
    d.spdu.type_of_number = d.ssdu.type_of_number = 0;
    d.spdu.numbering_plan = d.ssdu.numbering_plan = 0;
    d.spdu.presentation_indicator = d.ssdu.presentation_indicator = 0;
    d.spdu.screening_indicator = d.ssdu.screening_indicator = 0;
    return d;
}();
const df_pair<ns_i_progress_ind> df_dms_progress_ind = [] {
    df_pair<ns_i_progress_ind> d{ns_prog::absent<ns_i_progress_ind>(), ns_prog::absent<ns_i_progress_ind>()};
    return d;
}();
const df_pair<ns_i_redir_nb> df_dms_redir_nb = [] {
    df_pair<ns_i_redir_nb> d{ns_prog::absent<ns_i_redir_nb>(), ns_prog::absent<ns_i_redir_nb>()};
    d.ssdu.type_of_number = 0;
    d.ssdu.numbering_plan = 0;
    d.ssdu.presentation_indicator = 0;
    d.ssdu.screening_indicator = 0;
    return d;
}();
const df_pair<ns_i_redirection_nb> df_dms_redirection_nb = [] {
    df_pair<ns_i_redirection_nb> d{ns_prog::absent<ns_i_redirection_nb>(), ns_prog::absent<ns_i_redirection_nb>()};
    d.ssdu.numbering_plan = 0;
    d.ssdu.type_of_number = 0;
    return d;
}();
const df_pair<ns_i_restart_ind> df_dms_restart_ind = [] {
    df_pair<ns_i_restart_ind> d{ns_prog::absent<ns_i_restart_ind>(), ns_prog::absent<ns_i_restart_ind>()};
    d.ssdu.restart_class = 7;
    return d;
}();
const df_pair<ns_i_signal> df_dms_signal = [] {
    df_pair<ns_i_signal> d{ns_prog::absent<ns_i_signal>(), ns_prog::absent<ns_i_signal>()};
    return d;
}();
const df_pair<ns_i_spid> df_dms_spid = [] {
    df_pair<ns_i_spid> d{ns_prog::absent<ns_i_spid>(), ns_prog::absent<ns_i_spid>()};
    return d;
}();
const df_pair<ns_i_spf_fac> df_dms_spf_fac = [] {
    df_pair<ns_i_spf_fac> d{ns_prog::absent<ns_i_spf_fac>(), ns_prog::absent<ns_i_spf_fac>()};
    d.spdu.network_identification_length = d.ssdu.network_identification_length = 1;
    d.spdu.network_identification_type = d.ssdu.network_identification_type = 0;
    d.spdu.network_identification_plan = d.ssdu.network_identification_plan = 0;
    d.spdu.o5_7 = d.ssdu.o5_7 = 0;
    d.spdu.o5_6 = d.ssdu.o5_6 = 0;
    d.spdu.facility_coding_value = d.ssdu.facility_coding_value = 0;
    return d;
}();
const df_pair<ns_i_transit_net_sel> df_dms_transit_net_sel = [] {
    df_pair<ns_i_transit_net_sel> d{ns_prog::absent<ns_i_transit_net_sel>(), ns_prog::absent<ns_i_transit_net_sel>()};
    d.ssdu.type_of_network_identification = 2;
    d.ssdu.network_identification_plan = 1;
    return d;
}();
const df_pair<ns_i_os_accss> df_dms_os_accss = [] {
    df_pair<ns_i_os_accss> d{ns_prog::absent<ns_i_os_accss>(), ns_prog::absent<ns_i_os_accss>()};
    d.ssdu.o3_7_3 = 0;
    return d;
}();
const df_pair<ns_i_call_appear> df_dms_call_appear = [] {
    df_pair<ns_i_call_appear> d{ns_prog::absent<ns_i_call_appear>(), ns_prog::absent<ns_i_call_appear>()};
    return d;
}();
const df_pair<ns_i_prot_ver_ctrl> df_dms_prot_ver_ctrl = [] {
    df_pair<ns_i_prot_ver_ctrl> d{ns_prog::absent<ns_i_prot_ver_ctrl>(), ns_prog::absent<ns_i_prot_ver_ctrl>()};
    d.spdu.o3_4_1 = 2;
    d.ssdu.o3_4_1 = 0;
    return d;
}();

} // namespace

extern "C" {

const ns_tab_ie_row DMS_TAB_IE[DMS_SIZE_TAB_IE] = {
    {0x0004, DMS_BC_P, sizeof(ns_i_bc), reinterpret_cast<uint8_t*>(i_bc), &df_dms_bc.spdu, &df_dms_bc.ssdu, 1, 0, sizeof(i_bc)},  // bearer capability
    {0x0008, DMS_CAUSE_P, sizeof(ns_i_cause), reinterpret_cast<uint8_t*>(i_cause), &df_dms_cause.spdu, &df_dms_cause.ssdu, 1, 0, sizeof(i_cause)},  // cause
    {0x000C, DMS_CONN_NB_P, sizeof(ns_i_calling_nb), reinterpret_cast<uint8_t*>(i_conn_nb), &df_dms_conn_nb.spdu, &df_dms_conn_nb.ssdu, 1, 0, sizeof(i_conn_nb)},  // connected number
    {0x0014, DMS_CALL_STATE_P, sizeof(ns_i_call_state), reinterpret_cast<uint8_t*>(i_call_state), &df_dms_call_state.spdu, &df_dms_call_state.ssdu, 1, 0, sizeof(i_call_state)},  // call state
    {0x0018, DMS_CHAN_ID_P, sizeof(ns_i_chan_id), reinterpret_cast<uint8_t*>(i_chan_id), &df_dms_chan_id.spdu, &df_dms_chan_id.ssdu, 1, 0, sizeof(i_chan_id)},  // channel identification
    {0x001C, DMS_FACILITY_P, sizeof(ns_i_facility), reinterpret_cast<uint8_t*>(i_facility), &df_dms_facility.spdu, &df_dms_facility.ssdu, 1, 0, sizeof(i_facility)},  // facility
    {0x001E, DMS_PROGRESS_IND_P, sizeof(ns_i_progress_ind), reinterpret_cast<uint8_t*>(i_progress_ind), &df_dms_progress_ind.spdu, &df_dms_progress_ind.ssdu, 1, 0, sizeof(i_progress_ind)},  // progress indicator
    {0x0020, DMS_SPF_FAC_P, sizeof(ns_i_spf_fac), reinterpret_cast<uint8_t*>(i_spf_fac), &df_dms_spf_fac.spdu, &df_dms_spf_fac.ssdu, 1, 0, sizeof(i_spf_fac)},  // network-specific facilities
    {0x0027, DMS_NOTIF_IND_P, sizeof(ns_i_notif_ind), reinterpret_cast<uint8_t*>(i_notif_ind), &df_dms_notif_ind.spdu, &df_dms_notif_ind.ssdu, 1, 0, sizeof(i_notif_ind)},  // notification indicator
    {0x0028, DMS_DISPLAY_P, sizeof(ns_i_display), reinterpret_cast<uint8_t*>(i_display), &df_dms_display.spdu, &df_dms_display.ssdu, 1, 0, sizeof(i_display)},  // display
    {0x002C, DMS_KEYPAD_P, sizeof(ns_i_keypad), reinterpret_cast<uint8_t*>(i_keypad), &df_dms_keypad.spdu, &df_dms_keypad.ssdu, 1, 0, sizeof(i_keypad)},  // keypad facility
    {0x0032, DMS_INFORMATION_RQ_P, sizeof(ns_i_information_rq), reinterpret_cast<uint8_t*>(i_information_rq), &df_dms_information_rq.spdu, &df_dms_information_rq.ssdu, 1, 0, sizeof(i_information_rq)},  // information request
    {0x0034, DMS_SIGNAL_P, sizeof(ns_i_signal), reinterpret_cast<uint8_t*>(i_signal), &df_dms_signal.spdu, &df_dms_signal.ssdu, 1, 0, sizeof(i_signal)},  // signal
    {0x0038, DMS_FEATURE_ACT_P, sizeof(ns_i_feature_act), reinterpret_cast<uint8_t*>(i_feature_act), &df_dms_feature_act.spdu, &df_dms_feature_act.ssdu, 1, 0, sizeof(i_feature_act)},  // feature activation
    {0x0039, DMS_FEATURE_IND_P, sizeof(ns_i_feature_ind), reinterpret_cast<uint8_t*>(i_feature_ind), &df_dms_feature_ind.spdu, &df_dms_feature_ind.ssdu, 1, 0, sizeof(i_feature_ind)},  // feature indication
    {0x003A, DMS_SPID_P, sizeof(ns_i_spid), reinterpret_cast<uint8_t*>(i_spid), &df_dms_spid.spdu, &df_dms_spid.ssdu, 1, 0, sizeof(i_spid)},  // service profile identification
    {0x003B, DMS_ENDPOINT_ID_P, sizeof(ns_i_endpoint_id), reinterpret_cast<uint8_t*>(i_endpoint_id), &df_dms_endpoint_id.spdu, &df_dms_endpoint_id.ssdu, 2, 0, sizeof(i_endpoint_id)},  // endpoint identifier
    {0x006C, DMS_CALLING_NB_P, sizeof(ns_i_calling_nb), reinterpret_cast<uint8_t*>(i_calling_nb), &df_dms_calling_nb.spdu, &df_dms_calling_nb.ssdu, 1, 0, sizeof(i_calling_nb)},  // calling party number
    {0x006D, DMS_CALLING_SUB_ADD_P, sizeof(ns_i_sub_add), reinterpret_cast<uint8_t*>(i_calling_sub_add), &df_dms_calling_sub_add.spdu, &df_dms_calling_sub_add.ssdu, 1, 0, sizeof(i_calling_sub_add)},  // calling party subaddress
    {0x0070, DMS_CALLED_NB_P, sizeof(ns_i_called_nb), reinterpret_cast<uint8_t*>(i_called_nb), &df_dms_called_nb.spdu, &df_dms_called_nb.ssdu, 1, 0, sizeof(i_called_nb)},  // called party number
    {0x0071, DMS_CALLED_SUB_ADD_P, sizeof(ns_i_sub_add), reinterpret_cast<uint8_t*>(i_called_sub_add), &df_dms_called_sub_add.spdu, &df_dms_called_sub_add.ssdu, 1, 0, sizeof(i_called_sub_add)},  // called party subaddress
    {0x0073, DMS_O_CALLED_NB_P, sizeof(ns_i_o_called_nb), reinterpret_cast<uint8_t*>(i_o_called_nb), &df_dms_o_called_nb.spdu, &df_dms_o_called_nb.ssdu, 1, 0, sizeof(i_o_called_nb)},  // original called number
    {0x0074, DMS_REDIR_NB_P, sizeof(ns_i_redir_nb), reinterpret_cast<uint8_t*>(i_redir_nb), &df_dms_redir_nb.spdu, &df_dms_redir_nb.ssdu, 1, 0, sizeof(i_redir_nb)},  // redirecting number
    {0x0076, DMS_REDIRECTION_NB_P, sizeof(ns_i_redirection_nb), reinterpret_cast<uint8_t*>(i_redirection_nb), &df_dms_redirection_nb.spdu, &df_dms_redirection_nb.ssdu, 1, 0, sizeof(i_redirection_nb)},  // redirection number
    {0x0078, DMS_TRANSIT_NET_SEL_P, sizeof(ns_i_transit_net_sel), reinterpret_cast<uint8_t*>(i_transit_net_sel), &df_dms_transit_net_sel.spdu, &df_dms_transit_net_sel.ssdu, 1, 0, sizeof(i_transit_net_sel)},  // transit network selection
    {0x0079, DMS_RESTART_IND_P, sizeof(ns_i_restart_ind), reinterpret_cast<uint8_t*>(i_restart_ind), &df_dms_restart_ind.spdu, &df_dms_restart_ind.ssdu, 1, 0, sizeof(i_restart_ind)},  // restart indicator
    {0x007C, DMS_LLC_P, sizeof(ns_i_llc), reinterpret_cast<uint8_t*>(i_llc), &df_dms_llc.spdu, &df_dms_llc.ssdu, 1, 0, sizeof(i_llc)},  // low layer compatibility
    {0x007D, DMS_HLC_P, sizeof(ns_i_hlc), reinterpret_cast<uint8_t*>(i_hlc), &df_dms_hlc.spdu, &df_dms_hlc.ssdu, 1, 0, sizeof(i_hlc)},  // high layer compatibility
    {0x051D, DMS_OS_ACCSS_P, sizeof(ns_i_os_accss), reinterpret_cast<uint8_t*>(i_os_accss), &df_dms_os_accss.spdu, &df_dms_os_accss.ssdu, 1, 0, sizeof(i_os_accss)},  // operator system access
    {0x063E, DMS_PROT_VER_CTRL_P, sizeof(ns_i_prot_ver_ctrl), reinterpret_cast<uint8_t*>(i_prot_ver_ctrl), &df_dms_prot_ver_ctrl.spdu, &df_dms_prot_ver_ctrl.ssdu, 1, 0, sizeof(i_prot_ver_ctrl)},  // protocol version control
    {0x067B, DMS_CALL_APPEAR_P, sizeof(ns_i_call_appear), reinterpret_cast<uint8_t*>(i_call_appear), &df_dms_call_appear.spdu, &df_dms_call_appear.ssdu, 1, 0, sizeof(i_call_appear)},  // call appearance
};

} // extern "C"

namespace dms_prog {
extern const ns_instr* const DMS_BC_P_ref = DMS_BC_P;
extern const ns_instr* const DMS_CALL_STATE_P_ref = DMS_CALL_STATE_P;
extern const ns_instr* const DMS_CALLED_NB_P_ref = DMS_CALLED_NB_P;
extern const ns_instr* const DMS_CALLED_SUB_ADD_P_ref = DMS_CALLED_SUB_ADD_P;
extern const ns_instr* const DMS_CALLING_NB_P_ref = DMS_CALLING_NB_P;
extern const ns_instr* const DMS_CALLING_SUB_ADD_P_ref = DMS_CALLING_SUB_ADD_P;
extern const ns_instr* const DMS_CAUSE_P_ref = DMS_CAUSE_P;
extern const ns_instr* const DMS_CHAN_ID_P_ref = DMS_CHAN_ID_P;
extern const ns_instr* const DMS_CONN_NB_P_ref = DMS_CONN_NB_P;
extern const ns_instr* const DMS_DISPLAY_P_ref = DMS_DISPLAY_P;
extern const ns_instr* const DMS_ENDPOINT_ID_P_ref = DMS_ENDPOINT_ID_P;
extern const ns_instr* const DMS_FACILITY_P_ref = DMS_FACILITY_P;
extern const ns_instr* const DMS_FEATURE_ACT_P_ref = DMS_FEATURE_ACT_P;
extern const ns_instr* const DMS_FEATURE_IND_P_ref = DMS_FEATURE_IND_P;
extern const ns_instr* const DMS_HLC_P_ref = DMS_HLC_P;
extern const ns_instr* const DMS_INFORMATION_RQ_P_ref = DMS_INFORMATION_RQ_P;
extern const ns_instr* const DMS_KEYPAD_P_ref = DMS_KEYPAD_P;
extern const ns_instr* const DMS_LLC_P_ref = DMS_LLC_P;
extern const ns_instr* const DMS_NOTIF_IND_P_ref = DMS_NOTIF_IND_P;
extern const ns_instr* const DMS_O_CALLED_NB_P_ref = DMS_O_CALLED_NB_P;
extern const ns_instr* const DMS_PROGRESS_IND_P_ref = DMS_PROGRESS_IND_P;
extern const ns_instr* const DMS_REDIR_NB_P_ref = DMS_REDIR_NB_P;
extern const ns_instr* const DMS_REDIRECTION_NB_P_ref = DMS_REDIRECTION_NB_P;
extern const ns_instr* const DMS_RESTART_IND_P_ref = DMS_RESTART_IND_P;
extern const ns_instr* const DMS_SIGNAL_P_ref = DMS_SIGNAL_P;
extern const ns_instr* const DMS_SPID_P_ref = DMS_SPID_P;
extern const ns_instr* const DMS_SPF_FAC_P_ref = DMS_SPF_FAC_P;
extern const ns_instr* const DMS_TRANSIT_NET_SEL_P_ref = DMS_TRANSIT_NET_SEL_P;
extern const ns_instr* const DMS_OS_ACCSS_P_ref = DMS_OS_ACCSS_P;
extern const ns_instr* const DMS_CALL_APPEAR_P_ref = DMS_CALL_APPEAR_P;
extern const ns_instr* const DMS_PROT_VER_CTRL_P_ref = DMS_PROT_VER_CTRL_P;
extern const ns_instr* const DMS_DIAG_P_ref = DMS_DIAG_P;
extern const ns_instr* const DMS_CHAN_ID_PRI_P_ref = DMS_CHAN_ID_PRI_P;
extern const ns_instr* const DMS_FAC_INVOKE_P_ref = DMS_FAC_INVOKE_P;
extern const ns_instr* const DMS_FAC_RETURN_RESULT_P_ref = DMS_FAC_RETURN_RESULT_P;
extern const ns_instr* const DMS_FAC_RETURN_ERROR_P_ref = DMS_FAC_RETURN_ERROR_P;
extern const named_prog DMS_MSG_PROGS[] = {
    {"DMS_BC_P", DMS_BC_P},
    {"DMS_CALL_STATE_P", DMS_CALL_STATE_P},
    {"DMS_CALLED_NB_P", DMS_CALLED_NB_P},
    {"DMS_CALLED_SUB_ADD_P", DMS_CALLED_SUB_ADD_P},
    {"DMS_CALLING_NB_P", DMS_CALLING_NB_P},
    {"DMS_CALLING_SUB_ADD_P", DMS_CALLING_SUB_ADD_P},
    {"DMS_CAUSE_P", DMS_CAUSE_P},
    {"DMS_CHAN_ID_P", DMS_CHAN_ID_P},
    {"DMS_CONN_NB_P", DMS_CONN_NB_P},
    {"DMS_DISPLAY_P", DMS_DISPLAY_P},
    {"DMS_ENDPOINT_ID_P", DMS_ENDPOINT_ID_P},
    {"DMS_FACILITY_P", DMS_FACILITY_P},
    {"DMS_FEATURE_ACT_P", DMS_FEATURE_ACT_P},
    {"DMS_FEATURE_IND_P", DMS_FEATURE_IND_P},
    {"DMS_HLC_P", DMS_HLC_P},
    {"DMS_INFORMATION_RQ_P", DMS_INFORMATION_RQ_P},
    {"DMS_KEYPAD_P", DMS_KEYPAD_P},
    {"DMS_LLC_P", DMS_LLC_P},
    {"DMS_NOTIF_IND_P", DMS_NOTIF_IND_P},
    {"DMS_O_CALLED_NB_P", DMS_O_CALLED_NB_P},
    {"DMS_PROGRESS_IND_P", DMS_PROGRESS_IND_P},
    {"DMS_REDIR_NB_P", DMS_REDIR_NB_P},
    {"DMS_REDIRECTION_NB_P", DMS_REDIRECTION_NB_P},
    {"DMS_RESTART_IND_P", DMS_RESTART_IND_P},
    {"DMS_SIGNAL_P", DMS_SIGNAL_P},
    {"DMS_SPID_P", DMS_SPID_P},
    {"DMS_SPF_FAC_P", DMS_SPF_FAC_P},
    {"DMS_TRANSIT_NET_SEL_P", DMS_TRANSIT_NET_SEL_P},
    {"DMS_OS_ACCSS_P", DMS_OS_ACCSS_P},
    {"DMS_CALL_APPEAR_P", DMS_CALL_APPEAR_P},
    {"DMS_PROT_VER_CTRL_P", DMS_PROT_VER_CTRL_P},
    {"DMS_DIAG_P", DMS_DIAG_P},
    {"DMS_CHAN_ID_PRI_P", DMS_CHAN_ID_PRI_P},
    {"DMS_FAC_INVOKE_P", DMS_FAC_INVOKE_P},
    {"DMS_FAC_RETURN_RESULT_P", DMS_FAC_RETURN_RESULT_P},
    {"DMS_FAC_RETURN_ERROR_P", DMS_FAC_RETURN_ERROR_P},
};
extern const unsigned DMS_MSG_PROGS_NB = 36;
} // namespace dms_prog
