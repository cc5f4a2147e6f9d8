// Generated from the VN6 variant's tables; edit the tables, not by hand.
#include <cstddef>

#include "stack/ns/europe/vn_tables.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"

namespace {

using ns_prog::I;
#define OF(s, f) static_cast<uint16_t>(offsetof(s, f))

const ns_instr VN6_P_BC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_bc, coding_standard)),
    I(NS_OP_FIELD, 57, 0, 0, OF(ns_i_bc, transfer_capability)),
    I(NS_OP_FIELD, 59, 0, 0, OF(ns_i_bc, transfer_mode)),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_bc, transfer_mode), OF(ns_i_bc, transfer_rate)),
    I(NS_OP_FIELD, 52, 0, 0, OF(ns_i_bc, structure)),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_bc, transfer_mode), OF(ns_i_bc, destination_rate)),
    I(NS_OP_XFIELD, 2, 0, 0, OF(ns_i_bc, layer_1_identifier), OF(ns_i_bc, layer_1_protocol)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, vn6_bc_ra_ssdu),
};
const ns_instr VN6_P_CALLED_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 0, 0, OF(ns_i_called_nb, type_of_number)),
    I(NS_OP_FIELD, 4, 0, 0, OF(ns_i_called_nb, numbering_plan)),
    I(NS_OP_STRING, 1, 20, 2, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_END),
};
const ns_instr VN6_P_CALLED_SUB_ADD[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 54, 0, 0, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 53, 0, 0, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_sub_add, type_of_subaddress), 0, 0, 0),
    I(NS_OP_STRING, 1, 8, 2, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_ELSE),
    I(NS_OP_STRING, 1, 8, 4, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr VN6_P_CALLING_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 8, 0, 0, OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_FIELD, 6, 0, 0, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_FIELD, 7, 0, 0, OF(ns_i_calling_nb, presentation_indicator)),
    I(NS_OP_FIELD, 47, 0, 0, OF(ns_i_calling_nb, screening_indicator)),
    I(NS_OP_STRING, 1, 22, 1, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr VN6_P_CALLING_SUB_ADD[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 54, 0, 0, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 53, 0, 0, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_sub_add, type_of_subaddress), 0, 0, 0),
    I(NS_OP_STRING, 1, 8, 2, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_ELSE),
    I(NS_OP_STRING, 1, 8, 4, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr VN6_P_CALL_ID[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 8, 1, OF(ns_i_call_id, length), OF(ns_i_call_id, text)),
    I(NS_OP_END),
};
const ns_instr VN6_P_CAUSE[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_cause, coding_standard)),
    I(NS_OP_FIELD, 29, 0, 0, OF(ns_i_cause, location)),
    I(NS_OP_FIELD, 46, 0, 0, OF(ns_i_cause, recommendation)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_cause, cause_class)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_cause, cause_value)),
    I(NS_OP_STRING, 0, 27, 1, OF(ns_i_cause, diagnostic_length), OF(ns_i_cause, diagnostic_text)),
    I(NS_OP_END),
};
const ns_instr VN6_P_CHAN_ID[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 24, 0, 0, OF(ns_i_chan_id, interface_type)),
    I(NS_OP_FIELD, 10, 0, 0, OF(ns_i_chan_id, preferred_exclusive)),
    I(NS_OP_FIELD, 14, 0, 0, OF(ns_i_chan_id, d_channel_indicator)),
    I(NS_OP_XFIELD, 1, 0, 0, OF(ns_i_chan_id, interface_type), OF(ns_i_chan_id, channel_selection)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_chan_id, interface_type), 0, 1, 0),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_chan_id, primary_rate_coding_standard)),
    I(NS_OP_FIELD, 11, 0, 0, OF(ns_i_chan_id, channel_type)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_chan_id_chan_nb_ssdu),
    I(NS_OP_STRING, 1, 1, 1, OF(ns_i_chan_id, channel_list_length), OF(ns_i_chan_id, channel_list)),
    I(NS_OP_ELSE),
    I(NS_OP_SPARE, 3),
    I(NS_OP_ENDIF),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, vn6_chan_id_ssdu),
};
const ns_instr VN6_P_CONGEST_LEVEL[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 13, 0, 0, OF(ns_i_congest_level, congestion_level)),
    I(NS_OP_END),
};
const ns_instr VN6_P_DATE_TIME[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_date_time, year)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_date_time, month)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_date_time, day)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_date_time, hour)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_date_time, minute)),
    I(NS_OP_END),
};
const ns_instr VN6_P_DISPLAY[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 0, 32, 1, OF(ns_i_display, length), OF(ns_i_display, text)),
    I(NS_OP_END),
};
const ns_instr VN6_P_FACILITY[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 17, 0, 0, OF(ns_i_facility, component_type)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, vn6_fac_ssdu),
};
const ns_instr VN6_P_HLC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_hlc, coding_standard)),
    I(NS_OP_FIELD, 26, 0, 0, OF(ns_i_hlc, interpretation)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_hlc, coding_standard), 0, 0, 0),
    I(NS_OP_FIELD, 56, 0, 0, OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_ELSE),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr VN6_P_KEYPAD[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 0, 32, 3, OF(ns_i_keypad, length), OF(ns_i_keypad, text)),
    I(NS_OP_END),
};
const ns_instr VN6_P_LLC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_llc, coding_standard)),
    I(NS_OP_FIELD, 58, 0, 0, OF(ns_i_llc, transfer_capability)),
    I(NS_OP_FIELD, 39, 0, 0, OF(ns_i_llc, out_band_negotiation)),
    I(NS_OP_FIELD, 59, 0, 0, OF(ns_i_llc, transfer_mode)),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, transfer_rate)),
    I(NS_OP_FIELD, 52, 0, 0, OF(ns_i_llc, structure)),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, destination_rate)),
    I(NS_OP_FIELD, 43, 0, 0, OF(ns_i_llc, layer_1_protocol)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, vn6_llc_ra_ssdu),
};
const ns_instr VN6_P_NOTIF_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 37, 0, 0, OF(ns_i_notif_ind, notification_description)),
    I(NS_OP_END),
};
const ns_instr VN6_P_PCS_USER[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 66, 0, 0, OF(ns_i_uui, protocol_discriminator)),
    I(NS_OP_STRING, 1, 128, 4, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_END),
};
const ns_instr VN6_P_PROGRESS_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_progress_ind, coding_standard)),
    I(NS_OP_FIELD, 42, 0, 0, OF(ns_i_progress_ind, location)),
    I(NS_OP_FIELD, 41, 0, 0, OF(ns_i_progress_ind, progress_description)),
    I(NS_OP_END),
};
const ns_instr VN6_P_REDIR_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 68, 0, 0, OF(ns_i_redir_nb, numbering_plan)),
    I(NS_OP_FIELD, 69, 0, 0, OF(ns_i_redir_nb, type_of_number)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_redir_nb, screening_indicator)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_redir_nb, presentation_indicator)),
    I(NS_OP_FIELD, 67, 0, 0, OF(ns_i_redir_nb, reason_for_redirection)),
    I(NS_OP_STRING, 0, 17, 2, OF(ns_i_redir_nb, digit_count), OF(ns_i_redir_nb, digits)),
    I(NS_OP_END),
};
const ns_instr VN6_P_RESTART_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 65, 0, 0, OF(ns_i_restart_ind, restart_class)),
    I(NS_OP_END),
};
const ns_instr VN6_P_SPF_FAC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 63, 0, 0, OF(ns_i_spf_fac, facility_state)),
    I(NS_OP_FIELD, 64, 0, 0, OF(ns_i_spf_fac, facility_code)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_get_spf_fac_ssdu),
    I(NS_OP_END),
};
const ns_instr VN6_P_USER_FAC[] = {
    I(NS_OP_START),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn6_user_fac_protocol_ssdu),
    I(NS_OP_FIELD, 62, 0, 0, OF(ns_i_uui, protocol_discriminator)),
    I(NS_OP_STRING, 0, 7, 4, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_END),
};
const ns_instr VN6_P_USER_PCS[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 66, 0, 0, OF(ns_i_uui, protocol_discriminator)),
    I(NS_OP_STRING, 1, 128, 4, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_END),
};
const ns_instr VN6_P_UUI[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 61, 0, 0, OF(ns_i_uui, protocol_discriminator)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_uui, protocol_discriminator), 0, 0, 4),
    I(NS_OP_STRING, 0, 128, 1, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_ELSE),
    I(NS_OP_STRING, 0, 128, 4, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr VN6_P_BC_V110[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 55, 0, 0, OF(ns_i_bc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 32, 0, 0, OF(ns_i_bc, negotiation)),
    I(NS_OP_FIELD, 60, 0, 0, OF(ns_i_bc, user_rate)),
    I(NS_OP_FIELD, 25, 0, 0, OF(ns_i_bc, intermediate_rate)),
    I(NS_OP_FIELD, 36, 0, 0, OF(ns_i_bc, nic_on_transmission)),
    I(NS_OP_FIELD, 35, 0, 0, OF(ns_i_bc, nic_on_reception)),
    I(NS_OP_FIELD, 22, 0, 0, OF(ns_i_bc, flow_control_on_transmission)),
    I(NS_OP_FIELD, 21, 0, 0, OF(ns_i_bc, flow_control_on_reception)),
    I(NS_OP_FIELD, 51, 0, 0, OF(ns_i_bc, stop_bits)),
    I(NS_OP_FIELD, 15, 0, 0, OF(ns_i_bc, data_bits)),
    I(NS_OP_FIELD, 40, 0, 0, OF(ns_i_bc, parity)),
    I(NS_OP_FIELD, 16, 0, 0, OF(ns_i_bc, duplex_mode)),
    I(NS_OP_FIELD, 30, 0, 0, OF(ns_i_bc, modem_type)),
    I(NS_OP_END),
};
const ns_instr VN6_P_BC_NON_CCITT[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 55, 0, 0, OF(ns_i_bc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 32, 0, 0, OF(ns_i_bc, negotiation)),
    I(NS_OP_FIELD, 60, 0, 0, OF(ns_i_bc, user_rate)),
    I(NS_OP_SPARE, 10),
    I(NS_OP_END),
};
const ns_instr VN6_P_BC_PAD[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 13),
    I(NS_OP_END),
};
const ns_instr VN6_P_BC_2[] = {
    I(NS_OP_START),
    I(NS_OP_XFIELD, 2, 0, 0, OF(ns_i_bc, layer_2_identifier), OF(ns_i_bc, layer_2_protocol)),
    I(NS_OP_XFIELD, 2, 0, 0, OF(ns_i_bc, layer_3_identifier), OF(ns_i_bc, layer_3_protocol)),
    I(NS_OP_END),
};
const ns_instr VN6_P_LLC_V110[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 55, 0, 0, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 32, 0, 0, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 60, 0, 0, OF(ns_i_llc, user_rate)),
    I(NS_OP_FIELD, 25, 0, 0, OF(ns_i_llc, intermediate_rate)),
    I(NS_OP_FIELD, 36, 0, 0, OF(ns_i_llc, nic_on_transmission)),
    I(NS_OP_FIELD, 35, 0, 0, OF(ns_i_llc, nic_on_reception)),
    I(NS_OP_FIELD, 22, 0, 0, OF(ns_i_llc, flow_control_on_transmission)),
    I(NS_OP_FIELD, 21, 0, 0, OF(ns_i_llc, flow_control_on_reception)),
    I(NS_OP_SPARE, 6),
    I(NS_OP_FIELD, 51, 0, 0, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 15, 0, 0, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 40, 0, 0, OF(ns_i_llc, parity)),
    I(NS_OP_FIELD, 16, 0, 0, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 30, 0, 0, OF(ns_i_llc, modem_type)),
    I(NS_OP_END),
};
const ns_instr VN6_P_LLC_V120[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 55, 0, 0, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 32, 0, 0, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 60, 0, 0, OF(ns_i_llc, user_rate)),
    I(NS_OP_SPARE, 5),
    I(NS_OP_FIELD, 23, 0, 0, OF(ns_i_llc, rate_adaption_header)),
    I(NS_OP_FIELD, 31, 0, 0, OF(ns_i_llc, multiple_frame_establishment)),
    I(NS_OP_FIELD, 38, 0, 0, OF(ns_i_llc, mode_of_operation)),
    I(NS_OP_FIELD, 28, 0, 0, OF(ns_i_llc, lli_negotiation)),
    I(NS_OP_FIELD, 1, 0, 0, OF(ns_i_llc, assignor_assignee)),
    I(NS_OP_FIELD, 2, 0, 0, OF(ns_i_llc, in_band_out_band_negotiation)),
    I(NS_OP_FIELD, 51, 0, 0, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 15, 0, 0, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 40, 0, 0, OF(ns_i_llc, parity)),
    I(NS_OP_FIELD, 16, 0, 0, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 30, 0, 0, OF(ns_i_llc, modem_type)),
    I(NS_OP_END),
};
const ns_instr VN6_P_LLC_PAD[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 19),
    I(NS_OP_END),
};
const ns_instr VN6_P_LLC_2[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 44, 0, 0, OF(ns_i_llc, layer_2_protocol)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_llc, layer_2_optional_information)),
    I(NS_OP_FIELD, 45, 0, 0, OF(ns_i_llc, layer_3_protocol)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_llc, layer_3_optional_information)),
    I(NS_OP_END),
};
const ns_instr VN6_FAC_INVOKE_SSDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 20, 0, 0, OF(ns_i_facility, service)),
    I(NS_OP_FIELD, 19, 0, 0, OF(ns_i_facility, preferred)),
    I(NS_OP_SPARE, 1),
    I(NS_OP_STRING, 1, 10, 4, OF(ns_i_facility, invoke_identifier_length), OF(ns_i_facility, invoke_identifier)),
    I(NS_OP_END),
};
const ns_instr VN6_FAC_RETURN_RESULT_SSDU[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 3),
    I(NS_OP_STRING, 1, 10, 4, OF(ns_i_facility, invoke_identifier_length), OF(ns_i_facility, invoke_identifier)),
    I(NS_OP_END),
};
const ns_instr VN6_FAC_RETURN_ERROR_SSDU[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 2),
    I(NS_OP_FIELD, 18, 0, 0, OF(ns_i_facility, operation_or_error_value)),
    I(NS_OP_STRING, 1, 10, 4, OF(ns_i_facility, invoke_identifier_length), OF(ns_i_facility, invoke_identifier)),
    I(NS_OP_END),
};

#undef OF

constexpr ns_ssdu_ie_row VN6_ALERT_IN[] = {
    {0, 0x18, 1, 'O', VN6_P_CHAN_ID, 0},  // 0 channel identification
    {0, 0x1C, 1, 'O', VN6_P_FACILITY, 0},  // 1 facility
    {0, 0x1E, 1, 'O', VN6_P_PROGRESS_IND, 0},  // 2 progress indicator
    {0, 0x28, 1, 'O', VN6_P_DISPLAY, 0},  // 3 display
    {0, 0x7E, 1, 'O', VN6_P_UUI, 0},  // 4 user-user
    {6, 0x77, 1, 'O', VN6_P_PCS_USER, 0},  // 5 PCS-to-user information
    {6, 0x76, 1, 'O', VN6_P_USER_PCS, 0},  // 6 user-to-PCS information
};
constexpr ns_ssdu_ie_row VN6_CALL_PROC_IN[] = {
    {0, 0x18, 1, 'O', VN6_P_CHAN_ID, 0},  // 0 channel identification
    {0, 0x20, 1, 'O', VN6_P_SPF_FAC, 0},  // 1 network-specific facilities
    {0, 0x1E, 1, 'O', VN6_P_PROGRESS_IND, 0},  // 2 progress indicator
    {0, 0x28, 1, 'O', VN6_P_DISPLAY, 0},  // 3 display
};
constexpr ns_ssdu_ie_row VN6_CONN_IN[] = {
    {15, 0x21, 1, 'O', nullptr, 0},  // 0 sending complete
    {0, 0x04, 1, 'M', VN6_P_BC, 0},  // 1 bearer capability
    {0, 0x18, 1, 'O', VN6_P_CHAN_ID, 0},  // 2 channel identification
    {0, 0x1C, 1, 'O', VN6_P_FACILITY, 0},  // 3 facility
    {0, 0x1E, 1, 'O', VN6_P_PROGRESS_IND, 0},  // 4 progress indicator
    {0, 0x20, 1, 'O', VN6_P_SPF_FAC, 0},  // 5 network-specific facilities
    {0, 0x28, 1, 'O', VN6_P_DISPLAY, 0},  // 6 display
    {0, 0x2C, 1, 'O', VN6_P_KEYPAD, 0},  // 7 keypad facility
    {0, 0x6C, 1, 'O', VN6_P_CALLING_NB, 0},  // 8 calling party number
    {0, 0x6D, 1, 'O', VN6_P_CALLING_SUB_ADD, 0},  // 9 calling party subaddress
    {0, 0x70, 1, 'O', VN6_P_CALLED_NB, 0},  // 10 called party number
    {0, 0x71, 1, 'O', VN6_P_CALLED_SUB_ADD, 0},  // 11 called party subaddress
    {0, 0x7C, 1, 'O', VN6_P_LLC, 0},  // 12 low layer compatibility
    {0, 0x7D, 1, 'O', VN6_P_HLC, 0},  // 13 high layer compatibility
    {0, 0x7E, 1, 'O', VN6_P_UUI, 0},  // 14 user-user
    {0, 0x74, 1, 'O', VN6_P_REDIR_NB, 0},  // 15 redirecting number
    {6, 0x77, 1, 'O', VN6_P_PCS_USER, 0},  // 16 PCS-to-user information
    {6, 0x76, 1, 'O', VN6_P_USER_PCS, 0},  // 17 user-to-PCS information
};
constexpr ns_ssdu_ie_row VN6_CONN_CO[] = {
    {0, 0x18, 1, 'O', VN6_P_CHAN_ID, 0},  // 0 channel identification
    {0, 0x1C, 1, 'O', VN6_P_FACILITY, 0},  // 1 facility
    {0, 0x1E, 1, 'O', VN6_P_PROGRESS_IND, 0},  // 2 progress indicator
    {0, 0x28, 1, 'O', VN6_P_DISPLAY, 0},  // 3 display
    {0, 0x29, 1, 'O', VN6_P_DATE_TIME, 0},  // 4 date/time
    {0, 0x7C, 1, 'O', VN6_P_LLC, 0},  // 5 low layer compatibility
    {6, 0x7A, 1, 'O', VN6_P_USER_FAC, 0},  // 6 user facility
    {0, 0x7E, 1, 'O', VN6_P_UUI, 0},  // 7 user-user
    {6, 0x77, 1, 'O', VN6_P_PCS_USER, 0},  // 8 PCS-to-user information
    {6, 0x76, 1, 'O', VN6_P_USER_PCS, 0},  // 9 user-to-PCS information
};
constexpr ns_ssdu_ie_row VN6_PROGRESS_IN[] = {
    {0, 0x08, 1, 'O', VN6_P_CAUSE, 0},  // 0 cause
    {0, 0x1E, 1, 'M', VN6_P_PROGRESS_IND, 0},  // 1 progress indicator
    {0, 0x28, 1, 'O', VN6_P_DISPLAY, 0},  // 2 display
    {0, 0x7E, 1, 'O', VN6_P_UUI, 0},  // 3 user-user
    {6, 0x77, 1, 'O', VN6_P_PCS_USER, 0},  // 4 PCS-to-user information
    {6, 0x76, 1, 'O', VN6_P_USER_PCS, 0},  // 5 user-to-PCS information
};
constexpr ns_ssdu_ie_row VN6_SETUP_ACK_IN[] = {
    {0, 0x18, 1, 'O', VN6_P_CHAN_ID, 0},  // 0 channel identification
    {0, 0x1E, 1, 'O', VN6_P_PROGRESS_IND, 0},  // 1 progress indicator
    {0, 0x28, 1, 'O', VN6_P_DISPLAY, 0},  // 2 display
};
constexpr ns_ssdu_ie_row VN6_RESUME_RQ[] = {
    {0, 0x10, 1, 'O', VN6_P_CALL_ID, 0},  // 0 call identity
};
constexpr ns_ssdu_ie_row VN6_SUSPEND_RQ[] = {
    {0, 0x10, 1, 'O', VN6_P_CALL_ID, 0},  // 0 call identity
};
constexpr ns_ssdu_ie_row VN6_SPF_FACILITY_CO[] = {
    {0, 0x1C, 1, 'O', VN6_P_FACILITY, 0},  // 0 facility
    {0, 0x08, 1, 'O', VN6_P_CAUSE, 0},  // 1 cause
    {0, 0x28, 1, 'O', VN6_P_DISPLAY, 0},  // 2 display
    {0, 0x20, 1, 'O', VN6_P_SPF_FAC, 0},  // 3 network-specific facilities
    {6, 0x77, 1, 'O', VN6_P_PCS_USER, 0},  // 4 PCS-to-user information
    {6, 0x76, 1, 'O', VN6_P_USER_PCS, 0},  // 5 user-to-PCS information
};
constexpr ns_ssdu_ie_row VN6_SPF_REGISTRATION_CO[] = {
    {0, 0x08, 1, 'O', VN6_P_CAUSE, 0},  // 0 cause
    {0, 0x28, 1, 'O', VN6_P_DISPLAY, 0},  // 1 display
    {0, 0x20, 1, 'O', VN6_P_SPF_FAC, 0},  // 2 network-specific facilities
};
constexpr ns_ssdu_ie_row VN6_USER_INFO_IN[] = {
    {15, 0x20, 1, 'O', nullptr, 0},  // 0 more data
    {6, 0x7A, 1, 'O', VN6_P_USER_FAC, 0},  // 1 user facility
    {0, 0x7E, 1, 'M', VN6_P_UUI, 0},  // 2 user-user
};
constexpr ns_ssdu_ie_row VN6_CLEAR_IN[] = {
    {0, 0x08, 1, 'M', VN6_P_CAUSE, 0},  // 0 cause
    {0, 0x20, 1, 'O', VN6_P_SPF_FAC, 0},  // 1 network-specific facilities
    {0, 0x70, 1, 'O', VN6_P_CALLED_NB, 0},  // 2 called party number
    {0, 0x71, 1, 'O', VN6_P_CALLED_SUB_ADD, 0},  // 3 called party subaddress
    {0, 0x1C, 1, 'O', VN6_P_FACILITY, 0},  // 4 facility
    {0, 0x1E, 1, 'O', VN6_P_PROGRESS_IND, 0},  // 5 progress indicator
    {0, 0x28, 1, 'O', VN6_P_DISPLAY, 0},  // 6 display
    {6, 0x7A, 1, 'O', VN6_P_USER_FAC, 0},  // 7 user facility
    {0, 0x7E, 1, 'O', VN6_P_UUI, 0},  // 8 user-user
    {6, 0x77, 1, 'O', VN6_P_PCS_USER, 0},  // 9 PCS-to-user information
    {6, 0x76, 1, 'O', VN6_P_USER_PCS, 0},  // 10 user-to-PCS information
};
constexpr ns_ssdu_ie_row VN6_CLEAR_CO[] = {
    {0, 0x08, 1, 'O', VN6_P_CAUSE, 0},  // 0 cause
    {0, 0x20, 1, 'O', VN6_P_SPF_FAC, 0},  // 1 network-specific facilities
    {0, 0x70, 1, 'O', VN6_P_CALLED_NB, 0},  // 2 called party number
    {0, 0x71, 1, 'O', VN6_P_CALLED_SUB_ADD, 0},  // 3 called party subaddress
    {0, 0x1C, 1, 'O', VN6_P_FACILITY, 0},  // 4 facility
    {0, 0x28, 1, 'O', VN6_P_DISPLAY, 0},  // 5 display
    {0, 0x7E, 1, 'O', VN6_P_UUI, 0},  // 6 user-user
    {6, 0x77, 1, 'O', VN6_P_PCS_USER, 0},  // 7 PCS-to-user information
    {6, 0x76, 1, 'O', VN6_P_USER_PCS, 0},  // 8 user-to-PCS information
};
constexpr ns_ssdu_ie_row VN6_INFO_IN[] = {
    {15, 0x21, 1, 'O', nullptr, 0},  // 0 sending complete
    {0, 0x20, 1, 'O', VN6_P_SPF_FAC, 0},  // 1 network-specific facilities
    {0, 0x08, 1, 'O', VN6_P_CAUSE, 0},  // 2 cause
    {0, 0x28, 1, 'O', VN6_P_DISPLAY, 0},  // 3 display
    {0, 0x2C, 1, 'O', VN6_P_KEYPAD, 0},  // 4 keypad facility
    {0, 0x70, 1, 'O', VN6_P_CALLED_NB, 0},  // 5 called party number
};
constexpr ns_ssdu_ie_row VN6_NOTIFY_IN[] = {
    {0, 0x27, 1, 'M', VN6_P_NOTIF_IND, 0},  // 0 notification indicator
    {0, 0x28, 1, 'O', VN6_P_DISPLAY, 0},  // 1 display
};
constexpr ns_ssdu_ie_row VN6_RESTART_IN[] = {
    {0, 0x18, 1, 'O', VN6_P_CHAN_ID, 0},  // 0 channel identification
    {0, 0x28, 1, 'O', VN6_P_DISPLAY, 0},  // 1 display
    {0, 0x79, 1, 'M', VN6_P_RESTART_IND, 0},  // 2 restart indicator
};
constexpr ns_ssdu_ie_row VN6_RESUME_CO[] = {
    {0, 0x18, 1, 'O', VN6_P_CHAN_ID, 0},  // 0 channel identification
    {0, 0x08, 1, 'O', VN6_P_CAUSE, 0},  // 1 cause
    {0, 0x28, 1, 'O', VN6_P_DISPLAY, 0},  // 2 display
};
constexpr ns_ssdu_ie_row VN6_SUSPEND_CO[] = {
    {0, 0x08, 1, 'O', VN6_P_CAUSE, 0},  // 0 cause
    {0, 0x28, 1, 'O', VN6_P_DISPLAY, 0},  // 1 display
};
constexpr ns_ssdu_ie_row VN6_CON_CON_IN[] = {
    {15, 0x30, 1, 'M', VN6_P_CONGEST_LEVEL, 0},  // 0 congestion level
    {0, 0x08, 1, 'O', VN6_P_CAUSE, 0},  // 1 cause
    {0, 0x28, 1, 'O', VN6_P_DISPLAY, 0},  // 2 display
};

} // namespace

extern "C" {

const ns_tab_ssdu_row VN6_TAB_SSDU[VN6_MX_SIZE_SSDU] = {
    {'G', 3, VN6_ALERT_IN, 7},
    {'N', 3, VN6_CALL_PROC_IN, 4},
    {'A', 3, VN6_CONN_IN, 18},
    {'B', 3, VN6_CONN_CO, 10},
    {'P', 3, VN6_PROGRESS_IN, 6},
    {'O', 3, VN6_SETUP_ACK_IN, 3},
    {'I', 3, VN6_RESUME_RQ, 1},
    {'H', 3, VN6_SUSPEND_RQ, 1},
    {'K', 3, VN6_SPF_FACILITY_CO, 6},
    {'L', 3, VN6_SPF_REGISTRATION_CO, 3},
    {'M', 3, VN6_USER_INFO_IN, 3},
    {'C', 3, VN6_CLEAR_IN, 11},
    {'D', 3, VN6_CLEAR_CO, 9},
    {'E', 3, VN6_INFO_IN, 6},
    {'Z', 3, VN6_NOTIFY_IN, 2},
    {'Q', 3, nullptr, 0},
    {'Y', 3, VN6_RESTART_IN, 3},
    {'T', 3, nullptr, 0},
    {'g', 0, VN6_ALERT_IN, 7},
    {'n', 0, VN6_CALL_PROC_IN, 4},
    {'a', 0, VN6_CONN_IN, 18},
    {'b', 0, VN6_CONN_CO, 10},
    {'p', 0, VN6_PROGRESS_IN, 6},
    {'o', 0, VN6_SETUP_ACK_IN, 3},
    {'v', 0, VN6_RESUME_CO, 3},
    {'w', 0, VN6_SPF_FACILITY_CO, 6},
    {'x', 0, VN6_SPF_REGISTRATION_CO, 3},
    {'f', 0, VN6_SUSPEND_CO, 2},
    {'m', 0, VN6_USER_INFO_IN, 3},
    {'c', 0, VN6_CLEAR_IN, 11},
    {'d', 0, VN6_CLEAR_CO, 9},
    {'t', 0, VN6_CON_CON_IN, 3},
    {'e', 0, VN6_INFO_IN, 6},
    {'z', 0, VN6_NOTIFY_IN, 2},
    {'q', 0, VN6_RESTART_IN, 3},
};

} // extern "C"

namespace vn6_prog {
extern const ns_instr* const VN6_P_BC_V110_ref = VN6_P_BC_V110;
extern const ns_instr* const VN6_P_BC_NON_CCITT_ref = VN6_P_BC_NON_CCITT;
extern const ns_instr* const VN6_P_BC_PAD_ref = VN6_P_BC_PAD;
extern const ns_instr* const VN6_P_BC_2_ref = VN6_P_BC_2;
extern const ns_instr* const VN6_P_LLC_V110_ref = VN6_P_LLC_V110;
extern const ns_instr* const VN6_P_LLC_V120_ref = VN6_P_LLC_V120;
extern const ns_instr* const VN6_P_LLC_PAD_ref = VN6_P_LLC_PAD;
extern const ns_instr* const VN6_P_LLC_2_ref = VN6_P_LLC_2;
extern const ns_instr* const VN6_FAC_INVOKE_SSDU_ref = VN6_FAC_INVOKE_SSDU;
extern const ns_instr* const VN6_FAC_RETURN_RESULT_SSDU_ref = VN6_FAC_RETURN_RESULT_SSDU;
extern const ns_instr* const VN6_FAC_RETURN_ERROR_SSDU_ref = VN6_FAC_RETURN_ERROR_SSDU;
extern const named_prog VN6_SSDU_PROGS[] = {
    {"VN6_P_BC", VN6_P_BC},
    {"VN6_P_CALLED_NB", VN6_P_CALLED_NB},
    {"VN6_P_CALLED_SUB_ADD", VN6_P_CALLED_SUB_ADD},
    {"VN6_P_CALLING_NB", VN6_P_CALLING_NB},
    {"VN6_P_CALLING_SUB_ADD", VN6_P_CALLING_SUB_ADD},
    {"VN6_P_CALL_ID", VN6_P_CALL_ID},
    {"VN6_P_CAUSE", VN6_P_CAUSE},
    {"VN6_P_CHAN_ID", VN6_P_CHAN_ID},
    {"VN6_P_CONGEST_LEVEL", VN6_P_CONGEST_LEVEL},
    {"VN6_P_DATE_TIME", VN6_P_DATE_TIME},
    {"VN6_P_DISPLAY", VN6_P_DISPLAY},
    {"VN6_P_FACILITY", VN6_P_FACILITY},
    {"VN6_P_HLC", VN6_P_HLC},
    {"VN6_P_KEYPAD", VN6_P_KEYPAD},
    {"VN6_P_LLC", VN6_P_LLC},
    {"VN6_P_NOTIF_IND", VN6_P_NOTIF_IND},
    {"VN6_P_PCS_USER", VN6_P_PCS_USER},
    {"VN6_P_PROGRESS_IND", VN6_P_PROGRESS_IND},
    {"VN6_P_REDIR_NB", VN6_P_REDIR_NB},
    {"VN6_P_RESTART_IND", VN6_P_RESTART_IND},
    {"VN6_P_SPF_FAC", VN6_P_SPF_FAC},
    {"VN6_P_USER_FAC", VN6_P_USER_FAC},
    {"VN6_P_USER_PCS", VN6_P_USER_PCS},
    {"VN6_P_UUI", VN6_P_UUI},
    {"VN6_P_BC_V110", VN6_P_BC_V110},
    {"VN6_P_BC_NON_CCITT", VN6_P_BC_NON_CCITT},
    {"VN6_P_BC_PAD", VN6_P_BC_PAD},
    {"VN6_P_BC_2", VN6_P_BC_2},
    {"VN6_P_LLC_V110", VN6_P_LLC_V110},
    {"VN6_P_LLC_V120", VN6_P_LLC_V120},
    {"VN6_P_LLC_PAD", VN6_P_LLC_PAD},
    {"VN6_P_LLC_2", VN6_P_LLC_2},
    {"VN6_FAC_INVOKE_SSDU", VN6_FAC_INVOKE_SSDU},
    {"VN6_FAC_RETURN_RESULT_SSDU", VN6_FAC_RETURN_RESULT_SSDU},
    {"VN6_FAC_RETURN_ERROR_SSDU", VN6_FAC_RETURN_ERROR_SSDU},
};
extern const unsigned VN6_SSDU_PROGS_NB = 35;
} // namespace vn6_prog
