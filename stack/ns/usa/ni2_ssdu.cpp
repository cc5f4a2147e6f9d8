// Generated from the National ISDN-2 variant's tables; edit the tables, not by hand.
#include "stack/ns/usa/ni2_tables.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"

namespace {

using ns_prog::I;
#define OF(s, f) static_cast<uint16_t>(offsetof(s, f))

const ns_instr NI2_P_BC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 54, 0, 0, OF(ns_i_bc, transfer_capability)),
    I(NS_OP_FIELD, 56, 0, 0, OF(ns_i_bc, transfer_mode)),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_bc, transfer_mode), OF(ns_i_bc, transfer_rate)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, transfer_rate), 0, 0, 24),
    I(NS_OP_FIELD, 59, 0, 0, OF(ns_i_bc, rate_multiplier)),
    I(NS_OP_SPARE, 2),
    I(NS_OP_ELSE),
    I(NS_OP_SPARE, 1),
    I(NS_OP_FIELD, 3, 0, 0, OF(ns_i_bc, layer_1_protocol)),
    I(NS_OP_FIELD, 4, 0, 0, OF(ns_i_bc, layer_2_protocol)),
    I(NS_OP_ENDIF),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ni2_bc_check_mult_ssdu),
};
const ns_instr NI2_P_CALLED_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 8, 0, 0, OF(ns_i_called_nb, numbering_plan)),
    I(NS_OP_XFIELD, 6, 0, 0, OF(ns_i_called_nb, numbering_plan), OF(ns_i_called_nb, type_of_number)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ni2_called_nb_ssdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_called_nb, numbering_plan), 0, 0, 0),
    I(NS_OP_STRING, 1, 35, 3, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_ELSE),
    I(NS_OP_STRING, 1, 35, 2, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_ENDIF),
    I(NS_OP_ELSE),
    I(NS_OP_STRING, 1, 35, 2, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr NI2_P_CALLED_SUB_ADD[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 48, 0, 0, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 47, 0, 0, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_sub_add, type_of_subaddress), 0, 0, 0),
    I(NS_OP_STRING, 1, 20, 2, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_ELSE),
    I(NS_OP_STRING, 1, 20, 4, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr NI2_P_CALLING_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 9, 0, 0, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_XFIELD, 7, 0, 0, OF(ns_i_calling_nb, numbering_plan), OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_FIELD, 10, 0, 0, OF(ns_i_calling_nb, presentation_indicator)),
    I(NS_OP_XFIELD, 10, 0, 0, OF(ns_i_calling_nb, presentation_indicator), OF(ns_i_calling_nb, screening_indicator)),
    I(NS_OP_STRING, 1, 15, 2, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr NI2_P_CALLING_SUB_ADD[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 48, 0, 0, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 47, 0, 0, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_sub_add, type_of_subaddress), 0, 0, 0),
    I(NS_OP_STRING, 1, 20, 2, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_ELSE),
    I(NS_OP_STRING, 1, 20, 4, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr NI2_P_CALL_APPEAR[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_call_appear, call_appearance_number)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_call_appear, extension_value)),
    I(NS_OP_END),
};
const ns_instr NI2_P_CAUSE[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 11, 0, 0, OF(ns_i_cause, coding_standard)),
    I(NS_OP_FIELD, 27, 0, 0, OF(ns_i_cause, location)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_cause, coding_standard), 0, 0, 0),
    I(NS_OP_FIELD, 5, 0, 0, OF(ns_i_cause, cause_class)),
    I(NS_OP_XFIELD, 1, 0, 0, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_ELSE),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_cause, coding_standard), 0, 0, 3),
    I(NS_OP_FIELD, 6, 0, 0, OF(ns_i_cause, cause_class)),
    I(NS_OP_XFIELD, 2, 0, 0, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_ELSE),
    I(NS_OP_CONST, 0, 0, 0, OF(ns_i_cause, cause_class)),
    I(NS_OP_FIELD, 61, 0, 0, OF(ns_i_cause, cause_value)),
    I(NS_OP_ENDIF),
    I(NS_OP_ENDIF),
    I(NS_OP_STRING, 0, 6, 1, OF(ns_i_cause, diagnostic_length), OF(ns_i_cause, diagnostic_text)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ni2_cause_ssdu),
};
const ns_instr NI2_P_CHAN_ID[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 13, 0, 0, OF(ns_i_chan_id, interface_identifier_present)),
    I(NS_OP_FIELD, 23, 0, 0, OF(ns_i_chan_id, interface_type)),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_chan_id, preferred_exclusive)),
    I(NS_OP_FIELD, 15, 0, 0, OF(ns_i_chan_id, d_channel_indicator)),
    I(NS_OP_XFIELD, 5, 0, 0, OF(ns_i_chan_id, interface_type), OF(ns_i_chan_id, channel_selection)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_chan_id, interface_identifier_present), 0, 0, 1),
    I(NS_OP_FIELD, 62, 0, 0, OF(ns_i_chan_id, interface_identifier)),
    I(NS_OP_ELSE),
    I(NS_OP_SPARE, 1),
    I(NS_OP_ENDIF),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_chan_id, interface_type), 0, 1, 0),
    I(NS_OP_FIELD, 63, 0, 0, OF(ns_i_chan_id, number_map)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_chan_id, number_map), 0, 0, 0),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ni2_chan_id_chan_nb_ssdu),
    I(NS_OP_STRING, 1, 30, 1, OF(ns_i_chan_id, channel_list_length), OF(ns_i_chan_id, channel_list)),
    I(NS_OP_ELSE),
    I(NS_OP_STRING, 1, 30, 4, OF(ns_i_chan_id, channel_list_length), OF(ns_i_chan_id, channel_list)),
    I(NS_OP_ENDIF),
    I(NS_OP_ELSE),
    I(NS_OP_SPARE, 1),
    I(NS_OP_ENDIF),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ni2_chan_id_ssdu),
};
const ns_instr NI2_P_DISPLAY[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 0, 128, 4, OF(ns_i_display, length), OF(ns_i_display, text)),
    I(NS_OP_END),
};
const ns_instr NI2_P_ENDPOINT_ID[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_endpoint_id, user_service_identifier)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_endpoint_id, terminal_identifier)),
    I(NS_OP_FIELD, 25, 0, 0, OF(ns_i_endpoint_id, interpreter)),
    I(NS_OP_END),
};
const ns_instr NI2_P_FEATURE_ACT[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_feature_act, feature_identifier)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_feature_act, extension)),
    I(NS_OP_END),
};
const ns_instr NI2_P_FEATURE_IND[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_feature_ind, feature_identifier)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_feature_ind, extension)),
    I(NS_OP_FIELD, 44, 0, 0, OF(ns_i_feature_ind, status)),
    I(NS_OP_END),
};
const ns_instr NI2_P_HLC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 14, 0, 0, OF(ns_i_hlc, coding_standard)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_hlc, coding_standard), 0, 0, 0),
    I(NS_OP_FIELD, 50, 0, 0, OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_FIELD, 50, 0, 0, OF(ns_i_hlc, extended_high_layer_characteristics)),
    I(NS_OP_ELSE),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_SPARE, 1),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr NI2_P_INFORMATION_RQ[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 22, 0, 0, OF(ns_i_information_rq, information_type)),
    I(NS_OP_FIELD, 21, 0, 0, OF(ns_i_information_rq, information_indicator)),
    I(NS_OP_END),
};
const ns_instr NI2_P_KEYPAD[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 0, 32, 3, OF(ns_i_keypad, length), OF(ns_i_keypad, text)),
    I(NS_OP_END),
};
const ns_instr NI2_P_LLC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 14, 0, 0, OF(ns_i_llc, coding_standard)),
    I(NS_OP_FIELD, 55, 0, 0, OF(ns_i_llc, transfer_capability)),
    I(NS_OP_FIELD, 35, 0, 0, OF(ns_i_llc, out_band_negotiation)),
    I(NS_OP_FIELD, 56, 0, 0, OF(ns_i_llc, transfer_mode)),
    I(NS_OP_XFIELD, 4, 0, 0, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, transfer_rate)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, transfer_rate), 0, 0, 24),
    I(NS_OP_FIELD, 59, 0, 0, OF(ns_i_llc, rate_multiplier)),
    I(NS_OP_SPARE, 1),
    I(NS_OP_ELSE),
    I(NS_OP_SPARE, 1),
    I(NS_OP_FIELD, 46, 0, 0, OF(ns_i_llc, structure)),
    I(NS_OP_ENDIF),
    I(NS_OP_XFIELD, 4, 0, 0, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, destination_rate)),
    I(NS_OP_FIELD, 38, 0, 0, OF(ns_i_llc, layer_1_protocol)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ni2_llc_ra_ssdu),
};
const ns_instr NI2_P_NOTIF_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 33, 0, 0, OF(ns_i_notif_ind, notification_description)),
    I(NS_OP_END),
};
const ns_instr NI2_P_OS_ACCSS[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 57, 0, 0, OF(ns_i_os_accss, type_of_access)),
    I(NS_OP_END),
};
const ns_instr NI2_P_PROGRESS_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 14, 0, 0, OF(ns_i_progress_ind, coding_standard)),
    I(NS_OP_FIELD, 27, 0, 0, OF(ns_i_progress_ind, location)),
    I(NS_OP_FIELD, 37, 0, 0, OF(ns_i_progress_ind, progress_description)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ni2_progress_ind_check),
};
const ns_instr NI2_P_REDIRECTION_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 67, 0, 0, OF(ns_i_redirection_nb, numbering_plan)),
    I(NS_OP_XFIELD, 9, 0, 0, OF(ns_i_redirection_nb, numbering_plan), OF(ns_i_redirection_nb, type_of_number)),
    I(NS_OP_STRING, 3, 10, 2, OF(ns_i_redirection_nb, digit_count), OF(ns_i_redirection_nb, digits)),
    I(NS_OP_END),
};
const ns_instr NI2_P_REDIRECTION_NB_NET_SPF[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 67, 0, 0, OF(ns_i_redirection_nb, numbering_plan)),
    I(NS_OP_XFIELD, 9, 0, 0, OF(ns_i_redirection_nb, numbering_plan), OF(ns_i_redirection_nb, type_of_number)),
    I(NS_OP_STRING, 3, 10, 2, OF(ns_i_redirection_nb, digit_count), OF(ns_i_redirection_nb, digits)),
    I(NS_OP_END),
};
const ns_instr NI2_P_REDIR_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 42, 0, 0, OF(ns_i_redir_nb, numbering_plan)),
    I(NS_OP_XFIELD, 8, 0, 0, OF(ns_i_redir_nb, numbering_plan), OF(ns_i_redir_nb, type_of_number)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_redir_nb, screening_indicator)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_redir_nb, presentation_indicator)),
    I(NS_OP_FIELD, 41, 0, 0, OF(ns_i_redir_nb, reason_for_redirection)),
    I(NS_OP_STRING, 0, 15, 2, OF(ns_i_redir_nb, digit_count), OF(ns_i_redir_nb, digits)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ni2_redir_ssdu),
};
const ns_instr NI2_P_REDIR_SUB_ADD[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 48, 0, 0, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 47, 0, 0, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_STRING, 1, 20, 4, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_END),
};
const ns_instr NI2_P_REDIR_SUB_ADD_NET_SPF[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 48, 0, 0, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 47, 0, 0, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_STRING, 1, 20, 4, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_END),
};
const ns_instr NI2_P_RESTART_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 65, 0, 0, OF(ns_i_restart_ind, restart_class)),
    I(NS_OP_END),
};
const ns_instr NI2_P_SIGNAL[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 43, 0, 0, OF(ns_i_signal, signal_value)),
    I(NS_OP_END),
};
const ns_instr NI2_P_SPF_FAC[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_spf_fac, network_identification_length)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ni2_spf_fac_ssdu),
    I(NS_OP_FIELD, 64, 0, 0, OF(ns_i_spf_fac, facility_coding_value)),
    I(NS_OP_STRING, 0, 10, 1, OF(ns_i_spf_fac, facility_specification_length), OF(ns_i_spf_fac, facility_specification)),
    I(NS_OP_END),
};
const ns_instr NI2_P_TRANSIT_NET_SEL[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 53, 0, 0, OF(ns_i_transit_net_sel, type_of_network_identification)),
    I(NS_OP_FIELD, 52, 0, 0, OF(ns_i_transit_net_sel, network_identification_plan)),
    I(NS_OP_STRING, 1, 5, 1, OF(ns_i_transit_net_sel, length), OF(ns_i_transit_net_sel, text)),
    I(NS_OP_END),
};
const ns_instr NI2_P_UUI[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 66, 0, 0, OF(ns_i_uui, protocol_discriminator)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_uui, protocol_discriminator), 0, 0, 4),
    I(NS_OP_STRING, 0, 128, 1, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_ELSE),
    I(NS_OP_STRING, 0, 128, 4, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr NI2_P_LLC_V110[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 49, 0, 0, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 30, 0, 0, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 58, 0, 0, OF(ns_i_llc, user_rate)),
    I(NS_OP_FIELD, 24, 0, 0, OF(ns_i_llc, intermediate_rate)),
    I(NS_OP_FIELD, 32, 0, 0, OF(ns_i_llc, nic_on_transmission)),
    I(NS_OP_FIELD, 31, 0, 0, OF(ns_i_llc, nic_on_reception)),
    I(NS_OP_FIELD, 19, 0, 0, OF(ns_i_llc, flow_control_on_transmission)),
    I(NS_OP_FIELD, 18, 0, 0, OF(ns_i_llc, flow_control_on_reception)),
    I(NS_OP_SPARE, 6),
    I(NS_OP_FIELD, 45, 0, 0, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 16, 0, 0, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 36, 0, 0, OF(ns_i_llc, parity)),
    I(NS_OP_FIELD, 17, 0, 0, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 28, 0, 0, OF(ns_i_llc, modem_type)),
    I(NS_OP_END),
};
const ns_instr NI2_P_LLC_V120[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 49, 0, 0, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 30, 0, 0, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 58, 0, 0, OF(ns_i_llc, user_rate)),
    I(NS_OP_SPARE, 5),
    I(NS_OP_FIELD, 20, 0, 0, OF(ns_i_llc, rate_adaption_header)),
    I(NS_OP_FIELD, 29, 0, 0, OF(ns_i_llc, multiple_frame_establishment)),
    I(NS_OP_FIELD, 34, 0, 0, OF(ns_i_llc, mode_of_operation)),
    I(NS_OP_FIELD, 26, 0, 0, OF(ns_i_llc, lli_negotiation)),
    I(NS_OP_FIELD, 1, 0, 0, OF(ns_i_llc, assignor_assignee)),
    I(NS_OP_FIELD, 2, 0, 0, OF(ns_i_llc, in_band_out_band_negotiation)),
    I(NS_OP_FIELD, 45, 0, 0, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 16, 0, 0, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 36, 0, 0, OF(ns_i_llc, parity)),
    I(NS_OP_FIELD, 17, 0, 0, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 28, 0, 0, OF(ns_i_llc, modem_type)),
    I(NS_OP_END),
};
const ns_instr NI2_P_LLC_PAD[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 19),
    I(NS_OP_END),
};
const ns_instr NI2_P_LLC_2[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 39, 0, 0, OF(ns_i_llc, layer_2_protocol)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_llc, layer_2_optional_information)),
    I(NS_OP_FIELD, 40, 0, 0, OF(ns_i_llc, layer_3_protocol)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_llc, layer_3_optional_information)),
    I(NS_OP_END),
};

#undef OF

constexpr ns_ssdu_ie_row NI2_ALERT_IN[] = {
    {0, 0x18, 1, 'O', NI2_P_CHAN_ID, 0},  // 0 channel identification
    {0, 0x1E, 1, 'O', NI2_P_PROGRESS_IND, 0},  // 1 progress indicator
    {0, 0x34, 1, 'O', NI2_P_SIGNAL, 0},  // 2 signal
    {5, 0x2A, 1, 'O', NI2_P_DISPLAY, 0},  // 3 display
};
constexpr ns_ssdu_ie_row NI2_CALL_PROC_IN[] = {
    {0, 0x18, 1, 'O', NI2_P_CHAN_ID, 0},  // 0 channel identification
    {0, 0x1E, 1, 'O', NI2_P_PROGRESS_IND, 0},  // 1 progress indicator
    {0, 0x27, 1, 'O', NI2_P_NOTIF_IND, 0},  // 2 notification indicator
    {0, 0x32, 1, 'O', NI2_P_INFORMATION_RQ, 0},  // 3 information request
    {0, 0x34, 1, 'O', NI2_P_SIGNAL, 0},  // 4 signal
    {0, 0x39, 1, 'O', NI2_P_FEATURE_IND, 0},  // 5 feature indication
    {0, 0x70, 1, 'O', NI2_P_CALLED_NB, 0},  // 6 called party number
    {0, 0x71, 1, 'O', NI2_P_CALLED_SUB_ADD, 0},  // 7 called party subaddress
    {0, 0x76, 1, 'O', NI2_P_REDIRECTION_NB, 0},  // 8 redirection number
    {5, 0x2A, 1, 'O', NI2_P_DISPLAY, 0},  // 9 display
    {6, 0x76, 1, 'O', NI2_P_REDIRECTION_NB_NET_SPF, 0},  // 10 redirection number (network-specific)
};
constexpr ns_ssdu_ie_row NI2_CONN_IN[] = {
    {0, 0x04, 1, 'M', NI2_P_BC, 0},  // 0 bearer capability
    {0, 0x18, 1, 'O', NI2_P_CHAN_ID, 0},  // 1 channel identification
    {0, 0x1E, 1, 'O', NI2_P_PROGRESS_IND, 0},  // 2 progress indicator
    {0, 0x2C, 1, 'O', NI2_P_KEYPAD, 0},  // 3 keypad facility
    {0, 0x20, 1, 'O', NI2_P_SPF_FAC, 0},  // 4 network-specific facilities
    {0, 0x34, 1, 'O', NI2_P_SIGNAL, 0},  // 5 signal
    {0, 0x38, 1, 'O', NI2_P_FEATURE_ACT, 0},  // 6 feature activation
    {0, 0x3B, 1, 'O', NI2_P_ENDPOINT_ID, 0},  // 7 endpoint identifier
    {0, 0x6C, 1, 'O', NI2_P_CALLING_NB, 0},  // 8 calling party number
    {0, 0x6D, 1, 'O', NI2_P_CALLING_SUB_ADD, 0},  // 9 calling party subaddress
    {0, 0x70, 1, 'O', NI2_P_CALLED_NB, 0},  // 10 called party number
    {0, 0x71, 1, 'O', NI2_P_CALLED_SUB_ADD, 0},  // 11 called party subaddress
    {0, 0x74, 1, 'O', NI2_P_REDIR_NB, 0},  // 12 redirecting number
    {0, 0x75, 1, 'O', NI2_P_REDIR_SUB_ADD, 0},  // 13 redirecting subaddress
    {0, 0x78, 1, 'O', NI2_P_TRANSIT_NET_SEL, 0},  // 14 transit network selection
    {0, 0x7C, 1, 'O', NI2_P_LLC, 0},  // 15 low layer compatibility
    {0, 0x7D, 1, 'O', NI2_P_HLC, 0},  // 16 high layer compatibility
    {0, 0x7E, 1, 'O', NI2_P_UUI, 0},  // 17 user-user
    {5, 0x1D, 1, 'O', NI2_P_OS_ACCSS, 0},  // 18 operator system access
    {6, 0x75, 1, 'O', NI2_P_REDIR_SUB_ADD_NET_SPF, 0},  // 19 redirecting subaddress (network-specific)
    {6, 0x7B, 1, 'O', NI2_P_CALL_APPEAR, 0},  // 20 call appearance
    {5, 0x2A, 1, 'O', NI2_P_DISPLAY, 0},  // 21 display
};
constexpr ns_ssdu_ie_row NI2_CONN_CO[] = {
    {0, 0x18, 1, 'O', NI2_P_CHAN_ID, 0},  // 0 channel identification
    {0, 0x1E, 1, 'O', NI2_P_PROGRESS_IND, 0},  // 1 progress indicator
    {0, 0x27, 1, 'O', NI2_P_NOTIF_IND, 0},  // 2 notification indicator
    {0, 0x34, 1, 'O', NI2_P_SIGNAL, 0},  // 3 signal
    {0, 0x39, 1, 'O', NI2_P_FEATURE_IND, 0},  // 4 feature indication
    {5, 0x2A, 1, 'O', NI2_P_DISPLAY, 0},  // 5 display
};
constexpr ns_ssdu_ie_row NI2_RET_CO[] = {
    {0, 0x08, 1, 'O', NI2_P_CAUSE, 0},  // 0 cause
    {0, 0x18, 1, 'O', NI2_P_CHAN_ID, 0},  // 1 channel identification
    {0, 0x27, 1, 'O', NI2_P_NOTIF_IND, 0},  // 2 notification indicator
    {0, 0x34, 1, 'O', NI2_P_SIGNAL, 0},  // 3 signal
    {0, 0x39, 1, 'O', NI2_P_FEATURE_IND, 0},  // 4 feature indication
    {5, 0x2A, 1, 'O', NI2_P_DISPLAY, 0},  // 5 display
};
constexpr ns_ssdu_ie_row NI2_HOLD_IN[] = {
    {0, 0x34, 1, 'O', NI2_P_SIGNAL, 0},  // 0 signal
    {0, 0x39, 1, 'O', NI2_P_FEATURE_IND, 0},  // 1 feature indication
    {5, 0x2A, 1, 'O', NI2_P_DISPLAY, 0},  // 2 display
};
constexpr ns_ssdu_ie_row NI2_HOLD_CO[] = {
    {0, 0x08, 1, 'O', NI2_P_CAUSE, 0},  // 0 cause
    {0, 0x27, 1, 'O', NI2_P_NOTIF_IND, 0},  // 1 notification indicator
    {0, 0x34, 1, 'O', NI2_P_SIGNAL, 0},  // 2 signal
    {0, 0x39, 1, 'O', NI2_P_FEATURE_IND, 0},  // 3 feature indication
    {5, 0x2A, 1, 'O', NI2_P_DISPLAY, 0},  // 4 display
};
constexpr ns_ssdu_ie_row NI2_CLEAR_IN[] = {
    {0, 0x08, 1, 'M', NI2_P_CAUSE, 0},  // 0 cause
    {0, 0x18, 1, 'O', NI2_P_CHAN_ID, 0},  // 1 channel identification
    {0, 0x32, 1, 'O', NI2_P_INFORMATION_RQ, 0},  // 2 information request
    {0, 0x34, 1, 'O', NI2_P_SIGNAL, 0},  // 3 signal
    {0, 0x39, 1, 'O', NI2_P_FEATURE_IND, 0},  // 4 feature indication
    {0, 0x76, 1, 'O', NI2_P_REDIRECTION_NB, 0},  // 5 redirection number
    {0, 0x7E, 1, 'O', NI2_P_UUI, 0},  // 6 user-user
    {5, 0x2A, 1, 'O', NI2_P_DISPLAY, 0},  // 7 display
    {6, 0x76, 1, 'O', NI2_P_REDIRECTION_NB_NET_SPF, 0},  // 8 redirection number (network-specific)
};
constexpr ns_ssdu_ie_row NI2_CLEAR_CO[] = {
    {0, 0x08, 1, 'O', NI2_P_CAUSE, 0},  // 0 cause
    {0, 0x32, 1, 'O', NI2_P_INFORMATION_RQ, 0},  // 1 information request
    {0, 0x34, 1, 'O', NI2_P_SIGNAL, 0},  // 2 signal
    {0, 0x39, 1, 'O', NI2_P_FEATURE_IND, 0},  // 3 feature indication
    {0, 0x76, 1, 'O', NI2_P_REDIRECTION_NB, 0},  // 4 redirection number
    {0, 0x7E, 1, 'O', NI2_P_UUI, 0},  // 5 user-user
    {5, 0x2A, 1, 'O', NI2_P_DISPLAY, 0},  // 6 display
    {6, 0x76, 1, 'O', NI2_P_REDIRECTION_NB_NET_SPF, 0},  // 7 redirection number (network-specific)
};
constexpr ns_ssdu_ie_row NI2_INFO_IN[] = {
    {0, 0x08, 1, 'O', NI2_P_CAUSE, 0},  // 0 cause
    {0, 0x1E, 1, 'O', NI2_P_PROGRESS_IND, 0},  // 1 progress indicator
    {0, 0x2C, 1, 'O', NI2_P_KEYPAD, 0},  // 2 keypad facility
    {0, 0x32, 1, 'O', NI2_P_INFORMATION_RQ, 0},  // 3 information request
    {0, 0x34, 1, 'O', NI2_P_SIGNAL, 0},  // 4 signal
    {0, 0x38, 1, 'O', NI2_P_FEATURE_ACT, 0},  // 5 feature activation
    {0, 0x39, 1, 'O', NI2_P_FEATURE_IND, 0},  // 6 feature indication
    {0, 0x3B, 1, 'O', NI2_P_ENDPOINT_ID, 0},  // 7 endpoint identifier
    {0, 0x70, 1, 'O', NI2_P_CALLED_NB, 0},  // 8 called party number
    {0, 0x76, 1, 'O', NI2_P_REDIRECTION_NB, 0},  // 9 redirection number
    {5, 0x2A, 1, 'O', NI2_P_DISPLAY, 0},  // 10 display
    {6, 0x76, 1, 'O', NI2_P_REDIRECTION_NB_NET_SPF, 0},  // 11 redirection number (network-specific)
};
constexpr ns_ssdu_ie_row NI2_RESTART_IN[] = {
    {0, 0x18, 1, 'O', NI2_P_CHAN_ID, 0},  // 0 channel identification
    {0, 0x79, 1, 'M', NI2_P_RESTART_IND, 0},  // 1 restart indicator
};
constexpr ns_ssdu_ie_row NI2_PROGRESS_IN[] = {
    {0, 0x08, 1, 'O', NI2_P_CAUSE, 0},  // 0 cause
    {0, 0x1E, 1, 'M', NI2_P_PROGRESS_IND, 0},  // 1 progress indicator
    {0, 0x34, 1, 'O', NI2_P_SIGNAL, 0},  // 2 signal
    {0, 0x7E, 1, 'O', NI2_P_UUI, 0},  // 3 user-user
    {5, 0x2A, 1, 'O', NI2_P_DISPLAY, 0},  // 4 display
};
constexpr ns_ssdu_ie_row NI2_SETUP_ACK_IN[] = {
    {0, 0x18, 1, 'M', NI2_P_CHAN_ID, 0},  // 0 channel identification
    {0, 0x1E, 1, 'O', NI2_P_PROGRESS_IND, 0},  // 1 progress indicator
    {0, 0x32, 1, 'O', NI2_P_INFORMATION_RQ, 0},  // 2 information request
    {0, 0x34, 1, 'O', NI2_P_SIGNAL, 0},  // 3 signal
    {0, 0x39, 1, 'O', NI2_P_FEATURE_IND, 0},  // 4 feature indication
    {5, 0x2A, 1, 'O', NI2_P_DISPLAY, 0},  // 5 display
};
constexpr ns_ssdu_ie_row NI2_NOTIFY_IN[] = {
    {0, 0x04, 1, 'O', NI2_P_BC, 0},  // 0 bearer capability
    {0, 0x27, 1, 'M', NI2_P_NOTIF_IND, 0},  // 1 notification indicator
    {0, 0x34, 1, 'O', NI2_P_SIGNAL, 0},  // 2 signal
    {0, 0x39, 1, 'O', NI2_P_FEATURE_IND, 0},  // 3 feature indication
    {0, 0x3B, 1, 'O', NI2_P_ENDPOINT_ID, 0},  // 4 endpoint identifier
    {0, 0x6C, 1, 'O', NI2_P_CALLING_NB, 0},  // 5 calling party number
    {0, 0x6D, 1, 'O', NI2_P_CALLING_SUB_ADD, 0},  // 6 calling party subaddress
    {0, 0x70, 1, 'O', NI2_P_CALLED_NB, 0},  // 7 called party number
    {0, 0x71, 1, 'O', NI2_P_CALLED_SUB_ADD, 0},  // 8 called party subaddress
    {0, 0x74, 1, 'O', NI2_P_REDIR_NB, 0},  // 9 redirecting number
    {0, 0x7E, 1, 'O', NI2_P_UUI, 0},  // 10 user-user
    {5, 0x2A, 1, 'O', NI2_P_DISPLAY, 0},  // 11 display
    {6, 0x75, 1, 'O', NI2_P_REDIR_SUB_ADD_NET_SPF, 0},  // 12 redirecting subaddress (network-specific)
    {6, 0x7B, 1, 'O', NI2_P_CALL_APPEAR, 0},  // 13 call appearance
};
constexpr ns_ssdu_ie_row NI2_K_SETUP_IN[] = {
    {0, 0x04, 1, 'M', NI2_P_BC, 0},  // 0 bearer capability
    {0, 0x27, 1, 'O', NI2_P_NOTIF_IND, 0},  // 1 notification indicator
    {0, 0x3B, 1, 'O', NI2_P_ENDPOINT_ID, 0},  // 2 endpoint identifier
    {0, 0x70, 1, 'O', NI2_P_CALLED_NB, 0},  // 3 called party number
    {0, 0x7E, 1, 'O', NI2_P_UUI, 0},  // 4 user-user
    {5, 0x2A, 1, 'O', NI2_P_DISPLAY, 0},  // 5 display
    {6, 0x7B, 1, 'O', NI2_P_CALL_APPEAR, 0},  // 6 call appearance
};
constexpr ns_ssdu_ie_row NI2_K_REL_IN[] = {
    {0, 0x27, 1, 'O', NI2_P_NOTIF_IND, 0},  // 0 notification indicator
    {0, 0x39, 1, 'O', NI2_P_FEATURE_IND, 0},  // 1 feature indication
    {5, 0x2A, 1, 'O', NI2_P_DISPLAY, 0},  // 2 display
};
constexpr ns_ssdu_ie_row NI2_K_HOLD_IN[] = {
    {0, 0x08, 1, 'O', NI2_P_CAUSE, 0},  // 0 cause
    {0, 0x27, 1, 'O', NI2_P_NOTIF_IND, 0},  // 1 notification indicator
    {0, 0x34, 1, 'O', NI2_P_SIGNAL, 0},  // 2 signal
    {5, 0x2A, 1, 'O', NI2_P_DISPLAY, 0},  // 3 display
};

} // namespace

extern "C" {

const ns_tab_ssdu_row NI2_TAB_SSDU[NI2_MX_SIZE_SSDU] = {
    {'G', 3, NI2_ALERT_IN, 4},
    {'N', 3, NI2_CALL_PROC_IN, 11},
    {'A', 3, NI2_CONN_IN, 22},
    {'B', 3, NI2_CONN_CO, 6},
    {'r', 3, NI2_RET_CO, 6},
    {'H', 3, NI2_HOLD_IN, 3},
    {'F', 3, NI2_HOLD_CO, 5},
    {'C', 3, NI2_CLEAR_IN, 9},
    {'D', 3, NI2_CLEAR_CO, 8},
    {'E', 3, NI2_INFO_IN, 12},
    {'Q', 3, nullptr, 0},
    {'Y', 3, NI2_RESTART_IN, 2},
    {'g', 0, NI2_ALERT_IN, 4},
    {'n', 3, NI2_CALL_PROC_IN, 11},
    {'a', 3, NI2_CONN_IN, 22},
    {'b', 3, NI2_CONN_CO, 6},
    {'p', 3, NI2_PROGRESS_IN, 5},
    {'o', 3, NI2_SETUP_ACK_IN, 6},
    {'v', 3, NI2_RET_CO, 6},
    {'h', 3, NI2_HOLD_IN, 3},
    {'f', 3, NI2_HOLD_CO, 5},
    {'c', 3, NI2_CLEAR_IN, 9},
    {'d', 3, NI2_CLEAR_CO, 8},
    {'e', 3, NI2_INFO_IN, 12},
    {'z', 3, NI2_NOTIFY_IN, 14},
    {'q', 0, NI2_RESTART_IN, 2},
    {'=', 3, NI2_K_SETUP_IN, 7},
    {'l', 3, NI2_K_REL_IN, 3},
    {'m', 3, NI2_K_HOLD_IN, 4},
};

} // extern "C"

namespace ni2_prog {
extern const ns_instr* const NI2_P_BC_ref = NI2_P_BC;
extern const ns_instr* const NI2_P_CALLED_NB_ref = NI2_P_CALLED_NB;
extern const ns_instr* const NI2_P_CALLED_SUB_ADD_ref = NI2_P_CALLED_SUB_ADD;
extern const ns_instr* const NI2_P_CALLING_NB_ref = NI2_P_CALLING_NB;
extern const ns_instr* const NI2_P_CALLING_SUB_ADD_ref = NI2_P_CALLING_SUB_ADD;
extern const ns_instr* const NI2_P_CALL_APPEAR_ref = NI2_P_CALL_APPEAR;
extern const ns_instr* const NI2_P_CAUSE_ref = NI2_P_CAUSE;
extern const ns_instr* const NI2_P_CHAN_ID_ref = NI2_P_CHAN_ID;
extern const ns_instr* const NI2_P_DISPLAY_ref = NI2_P_DISPLAY;
extern const ns_instr* const NI2_P_ENDPOINT_ID_ref = NI2_P_ENDPOINT_ID;
extern const ns_instr* const NI2_P_FEATURE_ACT_ref = NI2_P_FEATURE_ACT;
extern const ns_instr* const NI2_P_FEATURE_IND_ref = NI2_P_FEATURE_IND;
extern const ns_instr* const NI2_P_HLC_ref = NI2_P_HLC;
extern const ns_instr* const NI2_P_INFORMATION_RQ_ref = NI2_P_INFORMATION_RQ;
extern const ns_instr* const NI2_P_KEYPAD_ref = NI2_P_KEYPAD;
extern const ns_instr* const NI2_P_LLC_ref = NI2_P_LLC;
extern const ns_instr* const NI2_P_NOTIF_IND_ref = NI2_P_NOTIF_IND;
extern const ns_instr* const NI2_P_OS_ACCSS_ref = NI2_P_OS_ACCSS;
extern const ns_instr* const NI2_P_PROGRESS_IND_ref = NI2_P_PROGRESS_IND;
extern const ns_instr* const NI2_P_REDIRECTION_NB_ref = NI2_P_REDIRECTION_NB;
extern const ns_instr* const NI2_P_REDIRECTION_NB_NET_SPF_ref = NI2_P_REDIRECTION_NB_NET_SPF;
extern const ns_instr* const NI2_P_REDIR_NB_ref = NI2_P_REDIR_NB;
extern const ns_instr* const NI2_P_REDIR_SUB_ADD_ref = NI2_P_REDIR_SUB_ADD;
extern const ns_instr* const NI2_P_REDIR_SUB_ADD_NET_SPF_ref = NI2_P_REDIR_SUB_ADD_NET_SPF;
extern const ns_instr* const NI2_P_RESTART_IND_ref = NI2_P_RESTART_IND;
extern const ns_instr* const NI2_P_SIGNAL_ref = NI2_P_SIGNAL;
extern const ns_instr* const NI2_P_SPF_FAC_ref = NI2_P_SPF_FAC;
extern const ns_instr* const NI2_P_TRANSIT_NET_SEL_ref = NI2_P_TRANSIT_NET_SEL;
extern const ns_instr* const NI2_P_UUI_ref = NI2_P_UUI;
extern const ns_instr* const NI2_P_LLC_V110_ref = NI2_P_LLC_V110;
extern const ns_instr* const NI2_P_LLC_V120_ref = NI2_P_LLC_V120;
extern const ns_instr* const NI2_P_LLC_PAD_ref = NI2_P_LLC_PAD;
extern const ns_instr* const NI2_P_LLC_2_ref = NI2_P_LLC_2;
extern const named_prog NI2_SSDU_PROGS[] = {
    {"NI2_P_BC", NI2_P_BC},
    {"NI2_P_CALLED_NB", NI2_P_CALLED_NB},
    {"NI2_P_CALLED_SUB_ADD", NI2_P_CALLED_SUB_ADD},
    {"NI2_P_CALLING_NB", NI2_P_CALLING_NB},
    {"NI2_P_CALLING_SUB_ADD", NI2_P_CALLING_SUB_ADD},
    {"NI2_P_CALL_APPEAR", NI2_P_CALL_APPEAR},
    {"NI2_P_CAUSE", NI2_P_CAUSE},
    {"NI2_P_CHAN_ID", NI2_P_CHAN_ID},
    {"NI2_P_DISPLAY", NI2_P_DISPLAY},
    {"NI2_P_ENDPOINT_ID", NI2_P_ENDPOINT_ID},
    {"NI2_P_FEATURE_ACT", NI2_P_FEATURE_ACT},
    {"NI2_P_FEATURE_IND", NI2_P_FEATURE_IND},
    {"NI2_P_HLC", NI2_P_HLC},
    {"NI2_P_INFORMATION_RQ", NI2_P_INFORMATION_RQ},
    {"NI2_P_KEYPAD", NI2_P_KEYPAD},
    {"NI2_P_LLC", NI2_P_LLC},
    {"NI2_P_NOTIF_IND", NI2_P_NOTIF_IND},
    {"NI2_P_OS_ACCSS", NI2_P_OS_ACCSS},
    {"NI2_P_PROGRESS_IND", NI2_P_PROGRESS_IND},
    {"NI2_P_REDIRECTION_NB", NI2_P_REDIRECTION_NB},
    {"NI2_P_REDIRECTION_NB_NET_SPF", NI2_P_REDIRECTION_NB_NET_SPF},
    {"NI2_P_REDIR_NB", NI2_P_REDIR_NB},
    {"NI2_P_REDIR_SUB_ADD", NI2_P_REDIR_SUB_ADD},
    {"NI2_P_REDIR_SUB_ADD_NET_SPF", NI2_P_REDIR_SUB_ADD_NET_SPF},
    {"NI2_P_RESTART_IND", NI2_P_RESTART_IND},
    {"NI2_P_SIGNAL", NI2_P_SIGNAL},
    {"NI2_P_SPF_FAC", NI2_P_SPF_FAC},
    {"NI2_P_TRANSIT_NET_SEL", NI2_P_TRANSIT_NET_SEL},
    {"NI2_P_UUI", NI2_P_UUI},
    {"NI2_P_LLC_V110", NI2_P_LLC_V110},
    {"NI2_P_LLC_V120", NI2_P_LLC_V120},
    {"NI2_P_LLC_PAD", NI2_P_LLC_PAD},
    {"NI2_P_LLC_2", NI2_P_LLC_2},
};
extern const unsigned NI2_SSDU_PROGS_NB = 33;
} // namespace ni2_prog
