// Generated from the DMS-100 variant's tables; edit the tables, not by hand.
#include "stack/ns/usa/dms_tables.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"

namespace {

using ns_prog::I;
#define OF(s, f) static_cast<uint16_t>(offsetof(s, f))

const ns_instr DMS_P_BC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 52, 0, 0, OF(ns_i_bc, transfer_capability)),
    I(NS_OP_FIELD, 3, 0, 0, OF(ns_i_bc, layer_1_protocol)),
    I(NS_OP_END),
};
const ns_instr DMS_P_CALLED_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 29, 0, 0, OF(ns_i_called_nb, type_of_number)),
    I(NS_OP_FIELD, 28, 0, 0, OF(ns_i_called_nb, numbering_plan)),
    I(NS_OP_STRING, 1, 24, 3, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_END),
};
const ns_instr DMS_P_CALLED_SUB_ADD[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 48, 0, 0, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 47, 0, 0, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_STRING, 1, 20, 2, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_END),
};
const ns_instr DMS_P_CALLING_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 29, 0, 0, OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_FIELD, 28, 0, 0, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_FIELD, 37, 0, 0, OF(ns_i_calling_nb, presentation_indicator)),
    I(NS_OP_FIELD, 42, 0, 0, OF(ns_i_calling_nb, screening_indicator)),
    I(NS_OP_STRING, 1, 20, 2, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr DMS_P_CALLING_SUB_ADD[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 48, 0, 0, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 47, 0, 0, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_STRING, 1, 20, 2, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_END),
};
const ns_instr DMS_P_CALL_APPEAR[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_call_appear, call_appearance_number)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_call_appear, extension_value)),
    I(NS_OP_END),
};
const ns_instr DMS_P_CAUSE[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 6, 0, 0, OF(ns_i_cause, coding_standard)),
    I(NS_OP_FIELD, 25, 0, 0, OF(ns_i_cause, location)),
    I(NS_OP_FIELD, 4, 0, 0, OF(ns_i_cause, cause_class)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_cause, coding_standard), 0, 0, 0),
    I(NS_OP_XFIELD, 1, 0, 0, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_ELSE),
    I(NS_OP_XFIELD, 2, 0, 0, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_ENDIF),
    I(NS_OP_STRING, 0, 1, 1, OF(ns_i_cause, diagnostic_length), OF(ns_i_cause, diagnostic_text)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, dms_cause_ssdu),
};
const ns_instr DMS_P_CHAN_ID[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 21, 0, 0, OF(ns_i_chan_id, interface_type)),
    I(NS_OP_FIELD, 59, 0, 0, OF(ns_i_chan_id, interface_identifier_present)),
    I(NS_OP_FIELD, 7, 0, 0, OF(ns_i_chan_id, preferred_exclusive)),
    I(NS_OP_FIELD, 60, 0, 0, OF(ns_i_chan_id, d_channel_indicator)),
    I(NS_OP_FIELD, 8, 0, 0, OF(ns_i_chan_id, interface_identifier)),
    I(NS_OP_XFIELD, 5, 0, 0, OF(ns_i_chan_id, interface_type), OF(ns_i_chan_id, channel_selection)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_chan_id, interface_type), 0, 1, 0),
    I(NS_OP_FIELD, 58, 0, 0, OF(ns_i_chan_id, channel_number)),
    I(NS_OP_ELSE),
    I(NS_OP_SPARE, 3),
    I(NS_OP_ENDIF),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, dms_chan_id_ssdu),
};
const ns_instr DMS_P_CONN_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 29, 0, 0, OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_FIELD, 28, 0, 0, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_FIELD, 37, 0, 0, OF(ns_i_calling_nb, presentation_indicator)),
    I(NS_OP_FIELD, 42, 0, 0, OF(ns_i_calling_nb, screening_indicator)),
    I(NS_OP_STRING, 1, 20, 2, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr DMS_P_DISPLAY[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 61, 0, 0, OF(ns_i_display, spare)),
    I(NS_OP_FIELD, 62, 0, 0, OF(ns_i_display, associated_information)),
    I(NS_OP_STRING, 0, 34, 1, OF(ns_i_display, length), OF(ns_i_display, text)),
    I(NS_OP_END),
};
const ns_instr DMS_P_ENDPOINT_ID[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_endpoint_id, user_service_identifier)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_endpoint_id, terminal_identifier)),
    I(NS_OP_FIELD, 23, 0, 0, OF(ns_i_endpoint_id, interpreter)),
    I(NS_OP_END),
};
const ns_instr DMS_P_FACILITY[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_facility, component_type)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, fac_ssdu),
};
const ns_instr DMS_P_FEATURE_ACT[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_feature_act, feature_identifier)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_feature_act, extension)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, dms_feature_act_range),
};
const ns_instr DMS_P_FEATURE_IND[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_feature_ind, feature_identifier)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_feature_ind, extension)),
    I(NS_OP_FIELD, 44, 0, 0, OF(ns_i_feature_ind, status)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, dms_feature_ind_range),
};
const ns_instr DMS_P_HLC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 9, 0, 0, OF(ns_i_hlc, coding_standard)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_hlc, coding_standard), 0, 0, 0),
    I(NS_OP_FIELD, 50, 0, 0, OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_FIELD, 50, 0, 0, OF(ns_i_hlc, extended_high_layer_characteristics)),
    I(NS_OP_ELSE),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_SPARE, 1),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr DMS_P_INFORMATION_RQ[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 20, 0, 0, OF(ns_i_information_rq, information_type)),
    I(NS_OP_FIELD, 19, 0, 0, OF(ns_i_information_rq, information_indicator)),
    I(NS_OP_FIELD, 63, 0, 0, OF(ns_i_information_rq, information_specifier)),
    I(NS_OP_END),
};
const ns_instr DMS_P_KEYPAD[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 0, 30, 3, OF(ns_i_keypad, length), OF(ns_i_keypad, text)),
    I(NS_OP_END),
};
const ns_instr DMS_P_LLC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 9, 0, 0, OF(ns_i_llc, coding_standard)),
    I(NS_OP_FIELD, 53, 0, 0, OF(ns_i_llc, transfer_capability)),
    I(NS_OP_FIELD, 35, 0, 0, OF(ns_i_llc, out_band_negotiation)),
    I(NS_OP_FIELD, 54, 0, 0, OF(ns_i_llc, transfer_mode)),
    I(NS_OP_XFIELD, 4, 0, 0, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, transfer_rate)),
    I(NS_OP_FIELD, 46, 0, 0, OF(ns_i_llc, structure)),
    I(NS_OP_XFIELD, 4, 0, 0, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, destination_rate)),
    I(NS_OP_FIELD, 38, 0, 0, OF(ns_i_llc, layer_1_protocol)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, dms_llc_ra_ssdu),
};
const ns_instr DMS_P_NOTIF_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 33, 0, 0, OF(ns_i_notif_ind, notification_description)),
    I(NS_OP_END),
};
const ns_instr DMS_P_OS_ACCSS[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 55, 0, 0, OF(ns_i_os_accss, type_of_access)),
    I(NS_OP_END),
};
const ns_instr DMS_P_O_CALLED_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 29, 0, 0, OF(ns_i_o_called_nb, type_of_number)),
    I(NS_OP_FIELD, 28, 0, 0, OF(ns_i_o_called_nb, numbering_plan)),
    I(NS_OP_FIELD, 37, 0, 0, OF(ns_i_o_called_nb, presentation_indicator)),
    I(NS_OP_FIELD, 42, 0, 0, OF(ns_i_o_called_nb, screening_indicator)),
    I(NS_OP_FIELD, 65, 0, 0, OF(ns_i_o_called_nb, reason_for_redirection)),
    I(NS_OP_FIELD, 66, 0, 0, OF(ns_i_o_called_nb, call_forwarding_no_reply_bit)),
    I(NS_OP_FIELD, 67, 0, 0, OF(ns_i_o_called_nb, redirection_counter)),
    I(NS_OP_STRING, 0, 12, 3, OF(ns_i_o_called_nb, digit_count), OF(ns_i_o_called_nb, digits)),
    I(NS_OP_END),
};
const ns_instr DMS_P_PROGRESS_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 9, 0, 0, OF(ns_i_progress_ind, coding_standard)),
    I(NS_OP_FIELD, 68, 0, 0, OF(ns_i_progress_ind, location)),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_progress_ind, coding_standard), OF(ns_i_progress_ind, progress_description)),
    I(NS_OP_END),
};
const ns_instr DMS_P_PROT_VER_CTRL[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 57, 0, 0, OF(ns_i_prot_ver_ctrl, version)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_prot_ver_ctrl, o5_7_1)),
    I(NS_OP_END),
};
const ns_instr DMS_P_REDIRECTION_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 29, 0, 0, OF(ns_i_redirection_nb, type_of_number)),
    I(NS_OP_FIELD, 28, 0, 0, OF(ns_i_redirection_nb, numbering_plan)),
    I(NS_OP_FIELD, 37, 0, 0, OF(ns_i_redirection_nb, presentation_indicator)),
    I(NS_OP_FIELD, 42, 0, 0, OF(ns_i_redirection_nb, screening_indicator)),
    I(NS_OP_FIELD, 41, 0, 0, OF(ns_i_redirection_nb, reason_for_redirection)),
    I(NS_OP_STRING, 1, 11, 2, OF(ns_i_redirection_nb, digit_count), OF(ns_i_redirection_nb, digits)),
    I(NS_OP_END),
};
const ns_instr DMS_P_REDIR_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 29, 0, 0, OF(ns_i_redir_nb, type_of_number)),
    I(NS_OP_FIELD, 28, 0, 0, OF(ns_i_redir_nb, numbering_plan)),
    I(NS_OP_FIELD, 37, 0, 0, OF(ns_i_redir_nb, presentation_indicator)),
    I(NS_OP_FIELD, 42, 0, 0, OF(ns_i_redir_nb, screening_indicator)),
    I(NS_OP_FIELD, 41, 0, 0, OF(ns_i_redir_nb, reason_for_redirection)),
    I(NS_OP_STRING, 1, 11, 2, OF(ns_i_redir_nb, digit_count), OF(ns_i_redir_nb, digits)),
    I(NS_OP_END),
};
const ns_instr DMS_P_RESTART_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 69, 0, 0, OF(ns_i_restart_ind, restart_class)),
    I(NS_OP_END),
};
const ns_instr DMS_P_SIGNAL[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 43, 0, 0, OF(ns_i_signal, signal_value)),
    I(NS_OP_END),
};
const ns_instr DMS_P_SPF_FAC[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_spf_fac, network_identification_length)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_spf_fac, network_identification_length), 0, 1, 0),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_spf_fac, network_identification_type)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_spf_fac, network_identification_plan)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, dms_spf_fac_ssdu),
    I(NS_OP_ELSE),
    I(NS_OP_SPARE, 13),
    I(NS_OP_ENDIF),
    I(NS_OP_FIELD, 64, 0, 0, OF(ns_i_spf_fac, facility_coding_value)),
    I(NS_OP_STRING, 0, 3, 1, OF(ns_i_spf_fac, facility_specification_length), OF(ns_i_spf_fac, facility_specification)),
    I(NS_OP_END),
};
const ns_instr DMS_P_SPID[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 20, 1, OF(ns_i_spid, length), OF(ns_i_spid, text)),
    I(NS_OP_END),
};
const ns_instr DMS_P_TRANSIT_NET_SEL[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 29, 0, 0, OF(ns_i_transit_net_sel, type_of_network_identification)),
    I(NS_OP_FIELD, 28, 0, 0, OF(ns_i_transit_net_sel, network_identification_plan)),
    I(NS_OP_STRING, 3, 3, 1, OF(ns_i_transit_net_sel, length), OF(ns_i_transit_net_sel, text)),
    I(NS_OP_END),
};
const ns_instr DMS_P_LLC_V110[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 49, 0, 0, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 30, 0, 0, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 56, 0, 0, OF(ns_i_llc, user_rate)),
    I(NS_OP_FIELD, 22, 0, 0, OF(ns_i_llc, intermediate_rate)),
    I(NS_OP_FIELD, 32, 0, 0, OF(ns_i_llc, nic_on_transmission)),
    I(NS_OP_FIELD, 31, 0, 0, OF(ns_i_llc, nic_on_reception)),
    I(NS_OP_FIELD, 17, 0, 0, OF(ns_i_llc, flow_control_on_transmission)),
    I(NS_OP_FIELD, 16, 0, 0, OF(ns_i_llc, flow_control_on_reception)),
    I(NS_OP_SPARE, 6),
    I(NS_OP_FIELD, 45, 0, 0, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 10, 0, 0, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 36, 0, 0, OF(ns_i_llc, parity)),
    I(NS_OP_FIELD, 11, 0, 0, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 26, 0, 0, OF(ns_i_llc, modem_type)),
    I(NS_OP_END),
};
const ns_instr DMS_P_LLC_V120[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 49, 0, 0, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 30, 0, 0, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 56, 0, 0, OF(ns_i_llc, user_rate)),
    I(NS_OP_SPARE, 5),
    I(NS_OP_FIELD, 18, 0, 0, OF(ns_i_llc, rate_adaption_header)),
    I(NS_OP_FIELD, 27, 0, 0, OF(ns_i_llc, multiple_frame_establishment)),
    I(NS_OP_FIELD, 34, 0, 0, OF(ns_i_llc, mode_of_operation)),
    I(NS_OP_FIELD, 24, 0, 0, OF(ns_i_llc, lli_negotiation)),
    I(NS_OP_FIELD, 1, 0, 0, OF(ns_i_llc, assignor_assignee)),
    I(NS_OP_FIELD, 2, 0, 0, OF(ns_i_llc, in_band_out_band_negotiation)),
    I(NS_OP_FIELD, 45, 0, 0, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 10, 0, 0, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 36, 0, 0, OF(ns_i_llc, parity)),
    I(NS_OP_FIELD, 11, 0, 0, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 26, 0, 0, OF(ns_i_llc, modem_type)),
    I(NS_OP_END),
};
const ns_instr DMS_P_LLC_PAD[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 19),
    I(NS_OP_END),
};
const ns_instr DMS_P_LLC_2[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 39, 0, 0, OF(ns_i_llc, layer_2_protocol)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_llc, layer_2_optional_information)),
    I(NS_OP_FIELD, 40, 0, 0, OF(ns_i_llc, layer_3_protocol)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_llc, layer_3_optional_information)),
    I(NS_OP_END),
};

// Facility components: the ETSI primitive layout with this variant's lists
// (the tables name no programs of their own for them).
const ns_instr DMS_FAC_INVOKE_SSDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 15, 0, 0, OF(ns_i_facility, service)),
    I(NS_OP_FIELD, 14, 0, 0, OF(ns_i_facility, preferred)),
    I(NS_OP_SPARE, 1),
    I(NS_OP_STRING, 1, 10, 4, OF(ns_i_facility, invoke_identifier_length), OF(ns_i_facility, invoke_identifier)),
    I(NS_OP_END),
};
const ns_instr DMS_FAC_RETURN_RESULT_SSDU[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 3),
    I(NS_OP_STRING, 1, 10, 4, OF(ns_i_facility, invoke_identifier_length), OF(ns_i_facility, invoke_identifier)),
    I(NS_OP_END),
};
const ns_instr DMS_FAC_RETURN_ERROR_SSDU[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 2),
    I(NS_OP_FIELD, 13, 0, 0, OF(ns_i_facility, operation_or_error_value)),
    I(NS_OP_STRING, 1, 10, 4, OF(ns_i_facility, invoke_identifier_length), OF(ns_i_facility, invoke_identifier)),
    I(NS_OP_END),
};

#undef OF

constexpr ns_ssdu_ie_row DMS_ALERT_RQ[] = {
    {0, 0x18, 1, 'O', DMS_P_CHAN_ID, 0},  // 0 channel identification
    {0, 0x1C, 1, 'O', DMS_P_FACILITY, 0},  // 1 facility
    {0, 0x1E, 1, 'O', DMS_P_PROGRESS_IND, 0},  // 2 progress indicator
};
constexpr ns_ssdu_ie_row DMS_CALL_PROC_RQ[] = {
    {0, 0x18, 1, 'O', DMS_P_CHAN_ID, 0},  // 0 channel identification
    {0, 0x1E, 1, 'O', DMS_P_PROGRESS_IND, 0},  // 1 progress indicator
};
constexpr ns_ssdu_ie_row DMS_CONN_RQ[] = {
    {0, 0x04, 1, 'M', DMS_P_BC, 0},  // 0 bearer capability
    {0, 0x18, 1, 'O', DMS_P_CHAN_ID, 0},  // 1 channel identification
    {0, 0x2C, 1, 'O', DMS_P_KEYPAD, 0},  // 2 keypad facility
    {0, 0x6C, 1, 'O', DMS_P_CALLING_NB, 0},  // 3 calling party number
    {0, 0x6D, 1, 'O', DMS_P_CALLING_SUB_ADD, 0},  // 4 calling party subaddress
    {0, 0x70, 1, 'O', DMS_P_CALLED_NB, 0},  // 5 called party number
    {0, 0x71, 1, 'O', DMS_P_CALLED_SUB_ADD, 0},  // 6 called party subaddress
    {0, 0x78, 1, 'O', DMS_P_TRANSIT_NET_SEL, 0},  // 7 transit network selection
    {0, 0x7C, 1, 'O', DMS_P_LLC, 0},  // 8 low layer compatibility
    {0, 0x7D, 1, 'O', DMS_P_HLC, 0},  // 9 high layer compatibility
    {5, 0x1D, 1, 'O', DMS_P_OS_ACCSS, 0},  // 10 operator system access
    {0, 0x1C, 1, 'O', DMS_P_FACILITY, 0},  // 11 facility
    {0, 0x1E, 1, 'O', DMS_P_PROGRESS_IND, 0},  // 12 progress indicator
    {0, 0x20, 1, 'O', DMS_P_SPF_FAC, 0},  // 13 network-specific facilities
    {0, 0x28, 1, 'O', DMS_P_DISPLAY, 0},  // 14 display
    {0, 0x73, 1, 'O', DMS_P_O_CALLED_NB, 0},  // 15 original called number
};
constexpr ns_ssdu_ie_row DMS_CONN_RS[] = {
    {0, 0x18, 1, 'O', DMS_P_CHAN_ID, 0},  // 0 channel identification
};
constexpr ns_ssdu_ie_row DMS_RET_RQ[] = {
    {0, 0x18, 1, 'O', DMS_P_CHAN_ID, 0},  // 0 channel identification
};
constexpr ns_ssdu_ie_row DMS_HOLD_RS[] = {
    {0, 0x08, 1, 'O', DMS_P_CAUSE, 0},  // 0 cause
};
constexpr ns_ssdu_ie_row DMS_CLEAR_RQ[] = {
    {0, 0x08, 1, 'M', DMS_P_CAUSE, 0},  // 0 cause
};
constexpr ns_ssdu_ie_row DMS_CLEAR_RS[] = {
    {0, 0x08, 1, 'O', DMS_P_CAUSE, 0},  // 0 cause
};
constexpr ns_ssdu_ie_row DMS_RESTART_RS[] = {
    {0, 0x79, 1, 'O', DMS_P_RESTART_IND, 0},  // 0 restart indicator
    {0, 0x18, 1, 'O', DMS_P_CHAN_ID, 0},  // 1 channel identification
};
constexpr ns_ssdu_ie_row DMS_FAC_RQ[] = {
    {0, 0x1C, 1, 'M', DMS_P_FACILITY, 0},  // 0 facility
};
constexpr ns_ssdu_ie_row DMS_INFO_RQ[] = {
    {0, 0x2C, 1, 'O', DMS_P_KEYPAD, 0},  // 0 keypad facility
    {0, 0x38, 1, 'O', DMS_P_FEATURE_ACT, 0},  // 1 feature activation
    {0, 0x3A, 1, 'O', DMS_P_SPID, 0},  // 2 service profile identification
    {0, 0x70, 1, 'O', DMS_P_CALLED_NB, 0},  // 3 called party number
    {6, 0x3E, 1, 'O', DMS_P_PROT_VER_CTRL, 0},  // 4 protocol version control
};
constexpr ns_ssdu_ie_row DMS_PROGRESS_RQ[] = {
    {0, 0x08, 1, 'O', DMS_P_CAUSE, 0},  // 0 cause
    {0, 0x1E, 1, 'M', DMS_P_PROGRESS_IND, 0},  // 1 progress indicator
};
constexpr ns_ssdu_ie_row DMS_NOTIFY_RQ[] = {
    {0, 0x0C, 1, 'O', DMS_P_CONN_NB, 0},  // 0 connected number
    {0, 0x27, 1, 'M', DMS_P_NOTIF_IND, 0},  // 1 notification indicator
    {0, 0x6C, 1, 'O', DMS_P_CALLING_NB, 0},  // 2 calling party number
    {0, 0x76, 1, 'O', DMS_P_REDIRECTION_NB, 0},  // 3 redirection number
    {0, 0x08, 1, 'O', DMS_P_CAUSE, 0},  // 4 cause
    {0, 0x1E, 1, 'O', DMS_P_PROGRESS_IND, 0},  // 5 progress indicator
    {0, 0x28, 1, 'O', DMS_P_DISPLAY, 0},  // 6 display
    {0, 0x32, 1, 'O', DMS_P_INFORMATION_RQ, 0},  // 7 information request
};
constexpr ns_ssdu_ie_row DMS_ALERT_IN[] = {
    {0, 0x1E, 1, 'O', DMS_P_PROGRESS_IND, 0},  // 0 progress indicator
    {0, 0x34, 1, 'O', DMS_P_SIGNAL, 0},  // 1 signal
    {0, 0x74, 1, 'O', DMS_P_REDIR_NB, 0},  // 2 redirecting number
    {0, 0x76, 1, 'O', DMS_P_REDIRECTION_NB, 0},  // 3 redirection number
    {0, 0x18, 1, 'O', DMS_P_CHAN_ID, 0},  // 4 channel identification
    {0, 0x1C, 1, 'O', DMS_P_FACILITY, 0},  // 5 facility
};
constexpr ns_ssdu_ie_row DMS_CALL_PROC_IN[] = {
    {0, 0x18, 1, 'O', DMS_P_CHAN_ID, 0},  // 0 channel identification
    {0, 0x1E, 1, 'O', DMS_P_PROGRESS_IND, 0},  // 1 progress indicator
    {0, 0x27, 1, 'O', DMS_P_NOTIF_IND, 0},  // 2 notification indicator
    {0, 0x34, 1, 'O', DMS_P_SIGNAL, 0},  // 3 signal
    {0, 0x39, 1, 'O', DMS_P_FEATURE_IND, 0},  // 4 feature indication
    {0, 0x70, 1, 'O', DMS_P_CALLED_NB, 0},  // 5 called party number
};
constexpr ns_ssdu_ie_row DMS_CONN_IN[] = {
    {0, 0x04, 1, 'M', DMS_P_BC, 0},  // 0 bearer capability
    {0, 0x18, 1, 'M', DMS_P_CHAN_ID, 0},  // 1 channel identification
    {0, 0x1C, 1, 'O', DMS_P_FACILITY, 0},  // 2 facility
    {0, 0x1E, 1, 'O', DMS_P_PROGRESS_IND, 0},  // 3 progress indicator
    {0, 0x34, 1, 'M', DMS_P_SIGNAL, 0},  // 4 signal
    {0, 0x3B, 1, 'O', DMS_P_ENDPOINT_ID, 0},  // 5 endpoint identifier
    {0, 0x6C, 1, 'O', DMS_P_CALLING_NB, 0},  // 6 calling party number
    {0, 0x6D, 1, 'O', DMS_P_CALLING_SUB_ADD, 0},  // 7 calling party subaddress
    {0, 0x70, 1, 'O', DMS_P_CALLED_NB, 0},  // 8 called party number
    {0, 0x71, 1, 'O', DMS_P_CALLED_SUB_ADD, 0},  // 9 called party subaddress
    {0, 0x74, 1, 'O', DMS_P_REDIR_NB, 0},  // 10 redirecting number
    {0, 0x7C, 1, 'O', DMS_P_LLC, 0},  // 11 low layer compatibility
    {0, 0x7D, 1, 'O', DMS_P_HLC, 0},  // 12 high layer compatibility
    {6, 0x7B, 1, 'O', DMS_P_CALL_APPEAR, 0},  // 13 call appearance
    {0, 0x20, 1, 'O', DMS_P_SPF_FAC, 0},  // 14 network-specific facilities
    {0, 0x28, 1, 'O', DMS_P_DISPLAY, 0},  // 15 display
};
constexpr ns_ssdu_ie_row DMS_CONN_CO[] = {
    {0, 0x0C, 1, 'O', DMS_P_CONN_NB, 0},  // 0 connected number
    {0, 0x18, 1, 'O', DMS_P_CHAN_ID, 0},  // 1 channel identification
    {0, 0x1E, 1, 'O', DMS_P_PROGRESS_IND, 0},  // 2 progress indicator
    {0, 0x27, 1, 'O', DMS_P_NOTIF_IND, 0},  // 3 notification indicator
    {0, 0x34, 1, 'O', DMS_P_SIGNAL, 0},  // 4 signal
};
constexpr ns_ssdu_ie_row DMS_PROGRESS_IN[] = {
    {0, 0x08, 1, 'O', DMS_P_CAUSE, 0},  // 0 cause
    {0, 0x1E, 1, 'M', DMS_P_PROGRESS_IND, 0},  // 1 progress indicator
    {0, 0x27, 1, 'O', DMS_P_NOTIF_IND, 0},  // 2 notification indicator
    {0, 0x34, 1, 'O', DMS_P_SIGNAL, 0},  // 3 signal
};
constexpr ns_ssdu_ie_row DMS_SETUP_ACK_IN[] = {
    {0, 0x18, 1, 'M', DMS_P_CHAN_ID, 0},  // 0 channel identification
    {0, 0x1E, 1, 'O', DMS_P_PROGRESS_IND, 0},  // 1 progress indicator
    {0, 0x27, 1, 'O', DMS_P_NOTIF_IND, 0},  // 2 notification indicator
    {0, 0x34, 1, 'O', DMS_P_SIGNAL, 0},  // 3 signal
};
constexpr ns_ssdu_ie_row DMS_RET_CO[] = {
    {0, 0x08, 1, 'O', DMS_P_CAUSE, 0},  // 0 cause
    {0, 0x0C, 1, 'O', DMS_P_CONN_NB, 0},  // 1 connected number
    {0, 0x18, 1, 'O', DMS_P_CHAN_ID, 0},  // 2 channel identification
    {0, 0x27, 1, 'O', DMS_P_NOTIF_IND, 0},  // 3 notification indicator
};
constexpr ns_ssdu_ie_row DMS_HOLD_CO[] = {
    {0, 0x08, 1, 'O', DMS_P_CAUSE, 0},  // 0 cause
    {0, 0x27, 1, 'O', DMS_P_NOTIF_IND, 0},  // 1 notification indicator
    {0, 0x34, 1, 'O', DMS_P_SIGNAL, 0},  // 2 signal
};
constexpr ns_ssdu_ie_row DMS_CLEAR_IN[] = {
    {0, 0x08, 1, 'M', DMS_P_CAUSE, 0},  // 0 cause
    {0, 0x34, 1, 'O', DMS_P_SIGNAL, 0},  // 1 signal
    {0, 0x39, 1, 'O', DMS_P_FEATURE_IND, 0},  // 2 feature indication
};
constexpr ns_ssdu_ie_row DMS_CLEAR_CO[] = {
    {0, 0x08, 1, 'O', DMS_P_CAUSE, 0},  // 0 cause
    {0, 0x1C, 1, 'O', DMS_P_FACILITY, 0},  // 1 facility
    {0, 0x34, 1, 'O', DMS_P_SIGNAL, 0},  // 2 signal
    {0, 0x39, 1, 'O', DMS_P_FEATURE_IND, 0},  // 3 feature indication
};
constexpr ns_ssdu_ie_row DMS_FAC_IN[] = {
    {0, 0x1C, 1, 'M', DMS_P_FACILITY, 0},  // 0 facility
};
constexpr ns_ssdu_ie_row DMS_INFO_IN[] = {
    {0, 0x08, 1, 'O', DMS_P_CAUSE, 0},  // 0 cause
    {0, 0x32, 1, 'O', DMS_P_INFORMATION_RQ, 0},  // 1 information request
    {0, 0x34, 1, 'O', DMS_P_SIGNAL, 0},  // 2 signal
    {0, 0x39, 1, 'O', DMS_P_FEATURE_IND, 0},  // 3 feature indication
    {0, 0x3B, 1, 'O', DMS_P_ENDPOINT_ID, 0},  // 4 endpoint identifier
    {6, 0x3E, 1, 'O', DMS_P_PROT_VER_CTRL, 0},  // 5 protocol version control
};
constexpr ns_ssdu_ie_row DMS_NOTIFY_IN[] = {
    {0, 0x0C, 1, 'O', DMS_P_CONN_NB, 0},  // 0 connected number
    {0, 0x1C, 1, 'O', DMS_P_FACILITY, 0},  // 1 facility
    {0, 0x27, 1, 'M', DMS_P_NOTIF_IND, 0},  // 2 notification indicator
    {0, 0x39, 1, 'O', DMS_P_FEATURE_IND, 0},  // 3 feature indication
    {0, 0x6C, 1, 'O', DMS_P_CALLING_NB, 0},  // 4 calling party number
    {0, 0x76, 1, 'O', DMS_P_REDIRECTION_NB, 0},  // 5 redirection number
    {0, 0x08, 1, 'O', DMS_P_CAUSE, 0},  // 6 cause
    {0, 0x1E, 1, 'O', DMS_P_PROGRESS_IND, 0},  // 7 progress indicator
    {0, 0x28, 1, 'O', DMS_P_DISPLAY, 0},  // 8 display
    {0, 0x32, 1, 'O', DMS_P_INFORMATION_RQ, 0},  // 9 information request
};
constexpr ns_ssdu_ie_row DMS_RESTART_IN[] = {
    {0, 0x79, 1, 'M', DMS_P_RESTART_IND, 0},  // 0 restart indicator
    {0, 0x18, 1, 'O', DMS_P_CHAN_ID, 0},  // 1 channel identification
};

} // namespace

extern "C" {

const ns_tab_ssdu_row DMS_TAB_SSDU[DMS_MX_SIZE_SSDU] = {
    {'G', 3, DMS_ALERT_RQ, 3},
    {'N', 3, DMS_CALL_PROC_RQ, 2},
    {'A', 3, DMS_CONN_RQ, 16},
    {'B', 3, DMS_CONN_RS, 1},
    {'r', 3, DMS_RET_RQ, 1},
    {'H', 3, nullptr, 0},
    {'F', 3, DMS_HOLD_RS, 1},
    {'C', 3, DMS_CLEAR_RQ, 1},
    {'D', 3, DMS_CLEAR_RS, 1},
    {'Q', 3, nullptr, 0},
    {'Y', 3, DMS_RESTART_RS, 2},
    {'K', 3, DMS_FAC_RQ, 1},
    {'E', 3, DMS_INFO_RQ, 5},
    {'P', 3, DMS_PROGRESS_RQ, 2},
    {'Z', 3, DMS_NOTIFY_RQ, 8},
    {'g', 0, DMS_ALERT_IN, 6},
    {'n', 0, DMS_CALL_PROC_IN, 6},
    {'a', 0, DMS_CONN_IN, 16},
    {'b', 0, DMS_CONN_CO, 5},
    {'p', 0, DMS_PROGRESS_IN, 4},
    {'o', 0, DMS_SETUP_ACK_IN, 4},
    {'v', 0, DMS_RET_CO, 4},
    {'h', 0, nullptr, 0},
    {'f', 0, DMS_HOLD_CO, 3},
    {'c', 0, DMS_CLEAR_IN, 3},
    {'d', 0, DMS_CLEAR_CO, 4},
    {'k', 0, DMS_FAC_IN, 1},
    {'e', 0, DMS_INFO_IN, 6},
    {'z', 0, DMS_NOTIFY_IN, 10},
    {'q', 0, DMS_RESTART_IN, 2},
};

} // extern "C"

namespace dms_prog {
extern const ns_instr* const DMS_P_BC_ref = DMS_P_BC;
extern const ns_instr* const DMS_P_CALLED_NB_ref = DMS_P_CALLED_NB;
extern const ns_instr* const DMS_P_CALLED_SUB_ADD_ref = DMS_P_CALLED_SUB_ADD;
extern const ns_instr* const DMS_P_CALLING_NB_ref = DMS_P_CALLING_NB;
extern const ns_instr* const DMS_P_CALLING_SUB_ADD_ref = DMS_P_CALLING_SUB_ADD;
extern const ns_instr* const DMS_P_CALL_APPEAR_ref = DMS_P_CALL_APPEAR;
extern const ns_instr* const DMS_P_CAUSE_ref = DMS_P_CAUSE;
extern const ns_instr* const DMS_P_CHAN_ID_ref = DMS_P_CHAN_ID;
extern const ns_instr* const DMS_P_CONN_NB_ref = DMS_P_CONN_NB;
extern const ns_instr* const DMS_P_DISPLAY_ref = DMS_P_DISPLAY;
extern const ns_instr* const DMS_P_ENDPOINT_ID_ref = DMS_P_ENDPOINT_ID;
extern const ns_instr* const DMS_P_FACILITY_ref = DMS_P_FACILITY;
extern const ns_instr* const DMS_P_FEATURE_ACT_ref = DMS_P_FEATURE_ACT;
extern const ns_instr* const DMS_P_FEATURE_IND_ref = DMS_P_FEATURE_IND;
extern const ns_instr* const DMS_P_HLC_ref = DMS_P_HLC;
extern const ns_instr* const DMS_P_INFORMATION_RQ_ref = DMS_P_INFORMATION_RQ;
extern const ns_instr* const DMS_P_KEYPAD_ref = DMS_P_KEYPAD;
extern const ns_instr* const DMS_P_LLC_ref = DMS_P_LLC;
extern const ns_instr* const DMS_P_NOTIF_IND_ref = DMS_P_NOTIF_IND;
extern const ns_instr* const DMS_P_OS_ACCSS_ref = DMS_P_OS_ACCSS;
extern const ns_instr* const DMS_P_O_CALLED_NB_ref = DMS_P_O_CALLED_NB;
extern const ns_instr* const DMS_P_PROGRESS_IND_ref = DMS_P_PROGRESS_IND;
extern const ns_instr* const DMS_P_PROT_VER_CTRL_ref = DMS_P_PROT_VER_CTRL;
extern const ns_instr* const DMS_P_REDIRECTION_NB_ref = DMS_P_REDIRECTION_NB;
extern const ns_instr* const DMS_P_REDIR_NB_ref = DMS_P_REDIR_NB;
extern const ns_instr* const DMS_P_RESTART_IND_ref = DMS_P_RESTART_IND;
extern const ns_instr* const DMS_P_SIGNAL_ref = DMS_P_SIGNAL;
extern const ns_instr* const DMS_P_SPF_FAC_ref = DMS_P_SPF_FAC;
extern const ns_instr* const DMS_P_SPID_ref = DMS_P_SPID;
extern const ns_instr* const DMS_P_TRANSIT_NET_SEL_ref = DMS_P_TRANSIT_NET_SEL;
extern const ns_instr* const DMS_P_LLC_V110_ref = DMS_P_LLC_V110;
extern const ns_instr* const DMS_P_LLC_V120_ref = DMS_P_LLC_V120;
extern const ns_instr* const DMS_P_LLC_PAD_ref = DMS_P_LLC_PAD;
extern const ns_instr* const DMS_P_LLC_2_ref = DMS_P_LLC_2;
extern const ns_instr* const DMS_FAC_INVOKE_SSDU_ref = DMS_FAC_INVOKE_SSDU;
extern const ns_instr* const DMS_FAC_RETURN_RESULT_SSDU_ref = DMS_FAC_RETURN_RESULT_SSDU;
extern const ns_instr* const DMS_FAC_RETURN_ERROR_SSDU_ref = DMS_FAC_RETURN_ERROR_SSDU;
extern const named_prog DMS_SSDU_PROGS[] = {
    {"DMS_FAC_INVOKE_SSDU", DMS_FAC_INVOKE_SSDU},
    {"DMS_FAC_RETURN_RESULT_SSDU", DMS_FAC_RETURN_RESULT_SSDU},
    {"DMS_FAC_RETURN_ERROR_SSDU", DMS_FAC_RETURN_ERROR_SSDU},
    {"DMS_P_BC", DMS_P_BC},
    {"DMS_P_CALLED_NB", DMS_P_CALLED_NB},
    {"DMS_P_CALLED_SUB_ADD", DMS_P_CALLED_SUB_ADD},
    {"DMS_P_CALLING_NB", DMS_P_CALLING_NB},
    {"DMS_P_CALLING_SUB_ADD", DMS_P_CALLING_SUB_ADD},
    {"DMS_P_CALL_APPEAR", DMS_P_CALL_APPEAR},
    {"DMS_P_CAUSE", DMS_P_CAUSE},
    {"DMS_P_CHAN_ID", DMS_P_CHAN_ID},
    {"DMS_P_CONN_NB", DMS_P_CONN_NB},
    {"DMS_P_DISPLAY", DMS_P_DISPLAY},
    {"DMS_P_ENDPOINT_ID", DMS_P_ENDPOINT_ID},
    {"DMS_P_FACILITY", DMS_P_FACILITY},
    {"DMS_P_FEATURE_ACT", DMS_P_FEATURE_ACT},
    {"DMS_P_FEATURE_IND", DMS_P_FEATURE_IND},
    {"DMS_P_HLC", DMS_P_HLC},
    {"DMS_P_INFORMATION_RQ", DMS_P_INFORMATION_RQ},
    {"DMS_P_KEYPAD", DMS_P_KEYPAD},
    {"DMS_P_LLC", DMS_P_LLC},
    {"DMS_P_NOTIF_IND", DMS_P_NOTIF_IND},
    {"DMS_P_OS_ACCSS", DMS_P_OS_ACCSS},
    {"DMS_P_O_CALLED_NB", DMS_P_O_CALLED_NB},
    {"DMS_P_PROGRESS_IND", DMS_P_PROGRESS_IND},
    {"DMS_P_PROT_VER_CTRL", DMS_P_PROT_VER_CTRL},
    {"DMS_P_REDIRECTION_NB", DMS_P_REDIRECTION_NB},
    {"DMS_P_REDIR_NB", DMS_P_REDIR_NB},
    {"DMS_P_RESTART_IND", DMS_P_RESTART_IND},
    {"DMS_P_SIGNAL", DMS_P_SIGNAL},
    {"DMS_P_SPF_FAC", DMS_P_SPF_FAC},
    {"DMS_P_SPID", DMS_P_SPID},
    {"DMS_P_TRANSIT_NET_SEL", DMS_P_TRANSIT_NET_SEL},
    {"DMS_P_LLC_V110", DMS_P_LLC_V110},
    {"DMS_P_LLC_V120", DMS_P_LLC_V120},
    {"DMS_P_LLC_PAD", DMS_P_LLC_PAD},
    {"DMS_P_LLC_2", DMS_P_LLC_2},
};
extern const unsigned DMS_SSDU_PROGS_NB = 37;
} // namespace dms_prog
