// Generated from the NTT variant's tables; edit the tables, not by hand.
#include "stack/ns/asia/ntt_hkt_tables.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"

namespace {

using ns_prog::I;
#define OF(s, f) static_cast<uint16_t>(offsetof(s, f))

const ns_instr NTT_P_ADVICE_CHARGE[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 11, 2, OF(ns_i_advice_charge, amount_length), OF(ns_i_advice_charge, amount)),
    I(NS_OP_END),
};
const ns_instr NTT_P_BC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 57, 0, 0, OF(ns_i_bc, transfer_capability)),
    I(NS_OP_FIELD, 59, 0, 0, OF(ns_i_bc, transfer_mode)),
    I(NS_OP_XFIELD, 4, 0, 0, OF(ns_i_bc, transfer_mode), OF(ns_i_bc, transfer_rate)),
    I(NS_OP_FIELD, 51, 0, 0, OF(ns_i_bc, structure)),
    I(NS_OP_XFIELD, 4, 0, 0, OF(ns_i_bc, transfer_mode), OF(ns_i_bc, destination_rate)),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_bc, layer_1_identifier), OF(ns_i_bc, layer_1_protocol)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ntt_bc_ra_ssdu),
};
const ns_instr NTT_P_CALLED_NB[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 32, 2, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_END),
};
const ns_instr NTT_P_CALLED_SUB_ADD[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 53, 0, 0, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 52, 0, 0, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_sub_add, type_of_subaddress), 0, 0, 0),
    I(NS_OP_STRING, 1, 20, 2, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_ELSE),
    I(NS_OP_STRING, 1, 20, 4, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr NTT_P_CALLING_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 0, 0, OF(ns_i_calling_nb, presentation_indicator)),
    I(NS_OP_FIELD, 46, 0, 0, OF(ns_i_calling_nb, screening_indicator)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ntt_calling_pres_ssdu),
    I(NS_OP_STRING, 1, 32, 2, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr NTT_P_CALLING_SUB_ADD[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 53, 0, 0, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 52, 0, 0, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_sub_add, type_of_subaddress), 0, 0, 0),
    I(NS_OP_STRING, 1, 20, 2, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_ELSE),
    I(NS_OP_STRING, 1, 20, 4, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr NTT_P_CALL_ID[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 8, 1, OF(ns_i_call_id, length), OF(ns_i_call_id, text)),
    I(NS_OP_END),
};
const ns_instr NTT_P_CAUSE[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 9, 0, 0, OF(ns_i_cause, coding_standard)),
    I(NS_OP_FIELD, 26, 0, 0, OF(ns_i_cause, location)),
    I(NS_OP_FIELD, 44, 0, 0, OF(ns_i_cause, recommendation)),
    I(NS_OP_FIELD, 3, 0, 0, OF(ns_i_cause, cause_class)),
    I(NS_OP_XFIELD, 1, 0, 0, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_DIRECTION, 0, 0, NS_DIR_SSDU_ENC),
    I(NS_OP_STRING, 0, 27, 1, OF(ns_i_cause, diagnostic_length), OF(ns_i_cause, diagnostic_text)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr NTT_P_CHAN_ID[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 22, 0, 0, OF(ns_i_chan_id, interface_type)),
    I(NS_OP_FIELD, 63, 0, 0, OF(ns_i_chan_id, interface_identifier_present)),
    I(NS_OP_FIELD, 7, 0, 0, OF(ns_i_chan_id, preferred_exclusive)),
    I(NS_OP_FIELD, 11, 0, 0, OF(ns_i_chan_id, d_channel_indicator)),
    I(NS_OP_XFIELD, 2, 0, 0, OF(ns_i_chan_id, interface_type), OF(ns_i_chan_id, channel_selection)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_chan_id, interface_identifier)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_chan_id, interface_type), 0, 1, 0),
    I(NS_OP_FIELD, 9, 0, 0, OF(ns_i_chan_id, primary_rate_coding_standard)),
    I(NS_OP_FIELD, 8, 0, 0, OF(ns_i_chan_id, channel_type)),
    I(NS_OP_FIELD, 62, 0, 0, OF(ns_i_chan_id, number_map)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ntt_chan_id_chan_nb_ssdu),
    I(NS_OP_STRING, 1, 30, 1, OF(ns_i_chan_id, channel_list_length), OF(ns_i_chan_id, channel_list)),
    I(NS_OP_ENDIF),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ntt_chan_id_ssdu),
};
const ns_instr NTT_P_CONGEST_LEVEL[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 10, 0, 0, OF(ns_i_congest_level, congestion_level)),
    I(NS_OP_END),
};
const ns_instr NTT_P_DISPLAY[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 0, 32, 1, OF(ns_i_display, length), OF(ns_i_display, text)),
    I(NS_OP_END),
};
const ns_instr NTT_P_FACILITY[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 14, 0, 0, OF(ns_i_facility, component_type)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ntt_fac_ssdu),
};
const ns_instr NTT_P_FEATURE_ACT[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_feature_act, feature_identifier)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_feature_act, extension)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ntt_check_feature_act),
};
const ns_instr NTT_P_FEATURE_IND[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_feature_ind, feature_identifier)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_feature_ind, extension)),
    I(NS_OP_FIELD, 49, 0, 0, OF(ns_i_feature_ind, status)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ntt_check_feature_ind),
};
const ns_instr NTT_P_HLC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 9, 0, 0, OF(ns_i_hlc, coding_standard)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_hlc, coding_standard), 0, 0, 0),
    I(NS_OP_FIELD, 55, 0, 0, OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_FIELD, 55, 0, 0, OF(ns_i_hlc, extended_high_layer_characteristics)),
    I(NS_OP_ELSE),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr NTT_P_KEYPAD[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 0, 32, 3, OF(ns_i_keypad, length), OF(ns_i_keypad, text)),
    I(NS_OP_END),
};
const ns_instr NTT_P_LLC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 9, 0, 0, OF(ns_i_llc, coding_standard)),
    I(NS_OP_FIELD, 58, 0, 0, OF(ns_i_llc, transfer_capability)),
    I(NS_OP_FIELD, 37, 0, 0, OF(ns_i_llc, out_band_negotiation)),
    I(NS_OP_FIELD, 59, 0, 0, OF(ns_i_llc, transfer_mode)),
    I(NS_OP_XFIELD, 4, 0, 0, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, transfer_rate)),
    I(NS_OP_FIELD, 51, 0, 0, OF(ns_i_llc, structure)),
    I(NS_OP_XFIELD, 4, 0, 0, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, destination_rate)),
    I(NS_OP_FIELD, 41, 0, 0, OF(ns_i_llc, layer_1_protocol)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, ntt_llc_ra_ssdu),
};
const ns_instr NTT_P_NOTIF_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 35, 0, 0, OF(ns_i_notif_ind, notification_description)),
    I(NS_OP_END),
};
const ns_instr NTT_P_PROGRESS_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 9, 0, 0, OF(ns_i_progress_ind, coding_standard)),
    I(NS_OP_FIELD, 40, 0, 0, OF(ns_i_progress_ind, location)),
    I(NS_OP_FIELD, 39, 0, 0, OF(ns_i_progress_ind, progress_description)),
    I(NS_OP_END),
};
const ns_instr NTT_P_RESTART_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 45, 0, 0, OF(ns_i_restart_ind, restart_class)),
    I(NS_OP_END),
};
const ns_instr NTT_P_SIGNAL[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 47, 0, 0, OF(ns_i_signal, signal_value)),
    I(NS_OP_END),
};
const ns_instr NTT_P_SPF_FAC[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_spf_fac, network_identification_length)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_spf_fac, network_identification_length), 0, 1, 0),
    I(NS_OP_FIELD, 32, 0, 0, OF(ns_i_spf_fac, network_identification_type)),
    I(NS_OP_FIELD, 31, 0, 0, OF(ns_i_spf_fac, network_identification_plan)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, ntt_spf_fac_ssdu),
    I(NS_OP_ELSE),
    I(NS_OP_SPARE, 2),
    I(NS_OP_ENDIF),
    I(NS_OP_STRING, 0, 10, 1, OF(ns_i_spf_fac, facility_specification_length), OF(ns_i_spf_fac, facility_specification)),
    I(NS_OP_END),
};
const ns_instr NTT_P_SWITCHHOOK[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 21, 0, 0, OF(ns_i_switchhook, hook_value)),
    I(NS_OP_END),
};
const ns_instr NTT_P_TRANSIT_NET_SEL[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 32, 0, 0, OF(ns_i_transit_net_sel, type_of_network_identification)),
    I(NS_OP_FIELD, 31, 0, 0, OF(ns_i_transit_net_sel, network_identification_plan)),
    I(NS_OP_STRING, 1, 24, 1, OF(ns_i_transit_net_sel, length), OF(ns_i_transit_net_sel, text)),
    I(NS_OP_END),
};
const ns_instr NTT_P_UUI[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 61, 0, 0, OF(ns_i_uui, protocol_discriminator)),
    I(NS_OP_STRING, 0, 128, 1, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_END),
};
const ns_instr NTT_SSDU_SERVICE_ID[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_service_id, service_identifier)),
    I(NS_OP_END),
};
const ns_instr NTT_P_BC_V110[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 54, 0, 0, OF(ns_i_bc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 30, 0, 0, OF(ns_i_bc, negotiation)),
    I(NS_OP_FIELD, 60, 0, 0, OF(ns_i_bc, user_rate)),
    I(NS_OP_FIELD, 23, 0, 0, OF(ns_i_bc, intermediate_rate)),
    I(NS_OP_FIELD, 34, 0, 0, OF(ns_i_bc, nic_on_transmission)),
    I(NS_OP_FIELD, 33, 0, 0, OF(ns_i_bc, nic_on_reception)),
    I(NS_OP_FIELD, 19, 0, 0, OF(ns_i_bc, flow_control_on_transmission)),
    I(NS_OP_FIELD, 18, 0, 0, OF(ns_i_bc, flow_control_on_reception)),
    I(NS_OP_FIELD, 50, 0, 0, OF(ns_i_bc, stop_bits)),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_bc, data_bits)),
    I(NS_OP_FIELD, 38, 0, 0, OF(ns_i_bc, parity)),
    I(NS_OP_FIELD, 13, 0, 0, OF(ns_i_bc, duplex_mode)),
    I(NS_OP_FIELD, 27, 0, 0, OF(ns_i_bc, modem_type)),
    I(NS_OP_END),
};
const ns_instr NTT_P_BC_PAD[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 13),
    I(NS_OP_END),
};
const ns_instr NTT_P_BC_2[] = {
    I(NS_OP_START),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_bc, layer_2_identifier), OF(ns_i_bc, layer_2_protocol)),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_bc, layer_3_identifier), OF(ns_i_bc, layer_3_protocol)),
    I(NS_OP_END),
};
const ns_instr NTT_P_LLC_V110[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 54, 0, 0, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 30, 0, 0, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 60, 0, 0, OF(ns_i_llc, user_rate)),
    I(NS_OP_FIELD, 23, 0, 0, OF(ns_i_llc, intermediate_rate)),
    I(NS_OP_FIELD, 34, 0, 0, OF(ns_i_llc, nic_on_transmission)),
    I(NS_OP_FIELD, 33, 0, 0, OF(ns_i_llc, nic_on_reception)),
    I(NS_OP_FIELD, 19, 0, 0, OF(ns_i_llc, flow_control_on_transmission)),
    I(NS_OP_FIELD, 18, 0, 0, OF(ns_i_llc, flow_control_on_reception)),
    I(NS_OP_SPARE, 6),
    I(NS_OP_FIELD, 50, 0, 0, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 38, 0, 0, OF(ns_i_llc, parity)),
    I(NS_OP_FIELD, 13, 0, 0, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 27, 0, 0, OF(ns_i_llc, modem_type)),
    I(NS_OP_END),
};
const ns_instr NTT_P_LLC_V120[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 54, 0, 0, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 30, 0, 0, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 60, 0, 0, OF(ns_i_llc, user_rate)),
    I(NS_OP_SPARE, 5),
    I(NS_OP_FIELD, 20, 0, 0, OF(ns_i_llc, rate_adaption_header)),
    I(NS_OP_FIELD, 29, 0, 0, OF(ns_i_llc, multiple_frame_establishment)),
    I(NS_OP_FIELD, 36, 0, 0, OF(ns_i_llc, mode_of_operation)),
    I(NS_OP_FIELD, 25, 0, 0, OF(ns_i_llc, lli_negotiation)),
    I(NS_OP_FIELD, 1, 0, 0, OF(ns_i_llc, assignor_assignee)),
    I(NS_OP_FIELD, 2, 0, 0, OF(ns_i_llc, in_band_out_band_negotiation)),
    I(NS_OP_FIELD, 50, 0, 0, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 38, 0, 0, OF(ns_i_llc, parity)),
    I(NS_OP_FIELD, 13, 0, 0, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 27, 0, 0, OF(ns_i_llc, modem_type)),
    I(NS_OP_END),
};
const ns_instr NTT_P_LLC_PAD[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 19),
    I(NS_OP_END),
};
const ns_instr NTT_P_LLC_2[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 42, 0, 0, OF(ns_i_llc, layer_2_protocol)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_llc, layer_2_optional_information)),
    I(NS_OP_FIELD, 43, 0, 0, OF(ns_i_llc, layer_3_protocol)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_llc, layer_3_optional_information)),
    I(NS_OP_END),
};
const ns_instr NTT_FAC_INVOKE_SSDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 17, 0, 0, OF(ns_i_facility, service)),
    I(NS_OP_FIELD, 16, 0, 0, OF(ns_i_facility, preferred)),
    I(NS_OP_SPARE, 1),
    I(NS_OP_STRING, 1, 10, 4, OF(ns_i_facility, invoke_identifier_length), OF(ns_i_facility, invoke_identifier)),
    I(NS_OP_END),
};
const ns_instr NTT_FAC_RETURN_RESULT_SSDU[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 3),
    I(NS_OP_STRING, 1, 10, 4, OF(ns_i_facility, invoke_identifier_length), OF(ns_i_facility, invoke_identifier)),
    I(NS_OP_END),
};
const ns_instr NTT_FAC_RETURN_ERROR_SSDU[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 2),
    I(NS_OP_FIELD, 15, 0, 0, OF(ns_i_facility, operation_or_error_value)),
    I(NS_OP_STRING, 1, 10, 4, OF(ns_i_facility, invoke_identifier_length), OF(ns_i_facility, invoke_identifier)),
    I(NS_OP_END),
};
constexpr ns_ssdu_ie_row NTT_ALERT_IN[] = {
    {0, 0x18, 1, 'O', NTT_P_CHAN_ID, 0},  // 0
    {0, 0x1C, 1, 'O', NTT_P_FACILITY, 0},  // 1
    {0, 0x1E, 1, 'O', NTT_P_PROGRESS_IND, 0},  // 2
    {0, 0x28, 1, 'O', NTT_P_DISPLAY, 0},  // 3
    {0, 0x34, 1, 'O', NTT_P_SIGNAL, 0},  // 4
    {0, 0x38, 1, 'O', NTT_P_FEATURE_ACT, 0},  // 5
    {0, 0x39, 1, 'O', NTT_P_FEATURE_IND, 0},  // 6
    {0, 0x7E, 1, 'O', NTT_P_UUI, 0},  // 7
};
constexpr ns_ssdu_ie_row NTT_CALL_PROC_IN[] = {
    {0, 0x18, 1, 'O', NTT_P_CHAN_ID, 0},  // 0
    {0, 0x1E, 1, 'O', NTT_P_PROGRESS_IND, 0},  // 1
    {0, 0x28, 1, 'O', NTT_P_DISPLAY, 0},  // 2
};
constexpr ns_ssdu_ie_row NTT_CONN_IN[] = {
    {15, 0x21, 1, 'O', nullptr, 0},  // 0
    {15, 0x50, 1, 'O', nullptr, 0},  // 1
    {0, 0x04, 1, 'M', NTT_P_BC, 0},  // 2
    {0, 0x18, 1, 'O', NTT_P_CHAN_ID, 0},  // 3
    {0, 0x1C, 1, 'O', NTT_P_FACILITY, 0},  // 4
    {0, 0x1E, 1, 'O', NTT_P_PROGRESS_IND, 0},  // 5
    {0, 0x20, 1, 'O', NTT_P_SPF_FAC, 0},  // 6
    {0, 0x28, 1, 'O', NTT_P_DISPLAY, 0},  // 7
    {0, 0x2C, 1, 'O', NTT_P_KEYPAD, 0},  // 8
    {0, 0x36, 1, 'O', NTT_P_SWITCHHOOK, 0},  // 9
    {0, 0x34, 1, 'O', NTT_P_SIGNAL, 0},  // 10
    {0, 0x38, 1, 'O', NTT_P_FEATURE_ACT, 0},  // 11
    {0, 0x39, 1, 'O', NTT_P_FEATURE_IND, 0},  // 12
    {0, 0x6C, 1, 'O', NTT_P_CALLING_NB, 0},  // 13
    {0, 0x6D, 1, 'O', NTT_P_CALLING_SUB_ADD, 0},  // 14
    {0, 0x70, 1, 'O', NTT_P_CALLED_NB, 0},  // 15
    {0, 0x71, 1, 'O', NTT_P_CALLED_SUB_ADD, 0},  // 16
    {0, 0x78, 1, 'O', NTT_P_TRANSIT_NET_SEL, 0},  // 17
    {0, 0x7C, 1, 'O', NTT_P_LLC, 0},  // 18
    {0, 0x7D, 1, 'O', NTT_P_HLC, 0},  // 19
    {0, 0x7E, 1, 'O', NTT_P_UUI, 0},  // 20
};
constexpr ns_ssdu_ie_row NTT_CONN_CO[] = {
    {0, 0x18, 1, 'O', NTT_P_CHAN_ID, 0},  // 0
    {0, 0x1C, 1, 'O', NTT_P_FACILITY, 0},  // 1
    {0, 0x1E, 1, 'O', NTT_P_PROGRESS_IND, 0},  // 2
    {0, 0x36, 1, 'O', NTT_P_SWITCHHOOK, 0},  // 3
    {0, 0x28, 1, 'O', NTT_P_DISPLAY, 0},  // 4
    {0, 0x34, 1, 'O', NTT_P_SIGNAL, 0},  // 5
    {0, 0x38, 1, 'O', NTT_P_FEATURE_ACT, 0},  // 6
    {0, 0x39, 1, 'O', NTT_P_FEATURE_IND, 0},  // 7
    {0, 0x7C, 1, 'O', NTT_P_LLC, 0},  // 8
    {0, 0x7E, 1, 'O', NTT_P_UUI, 0},  // 9
};
constexpr ns_ssdu_ie_row NTT_PROGRESS_IN[] = {
    {0, 0x08, 1, 'O', NTT_P_CAUSE, 0},  // 0
    {0, 0x1E, 1, 'M', NTT_P_PROGRESS_IND, 0},  // 1
    {0, 0x28, 1, 'O', NTT_P_DISPLAY, 0},  // 2
    {0, 0x7E, 1, 'O', NTT_P_UUI, 0},  // 3
};
constexpr ns_ssdu_ie_row NTT_RESUME_CO[] = {
    {0, 0x10, 1, 'O', NTT_P_CALL_ID, 0},  // 0
    {0, 0x18, 1, 'O', NTT_P_CHAN_ID, 0},  // 1
    {0, 0x08, 1, 'O', NTT_P_CAUSE, 0},  // 2
    {0, 0x28, 1, 'O', NTT_P_DISPLAY, 0},  // 3
    {6, 0x01, 1, 'O', NTT_P_ADVICE_CHARGE, 0},  // 4
};
constexpr ns_ssdu_ie_row NTT_SUSPEND_CO[] = {
    {0, 0x10, 1, 'O', NTT_P_CALL_ID, 0},  // 0
    {0, 0x08, 1, 'O', NTT_P_CAUSE, 0},  // 1
    {0, 0x28, 1, 'O', NTT_P_DISPLAY, 0},  // 2
};
constexpr ns_ssdu_ie_row NTT_USER_INFO_IN[] = {
    {15, 0x20, 1, 'O', nullptr, 0},  // 0
    {0, 0x7E, 1, 'M', NTT_P_UUI, 0},  // 1
};
constexpr ns_ssdu_ie_row NTT_CLEAR_IN[] = {
    {0, 0x08, 1, 'M', NTT_P_CAUSE, 0},  // 0
    {0, 0x1C, 1, 'O', NTT_P_FACILITY, 0},  // 1
    {0, 0x1E, 1, 'O', NTT_P_PROGRESS_IND, 0},  // 2
    {0, 0x28, 1, 'O', NTT_P_DISPLAY, 0},  // 3
    {0, 0x34, 1, 'O', NTT_P_SIGNAL, 0},  // 4
    {0, 0x39, 1, 'O', NTT_P_FEATURE_IND, 0},  // 5
    {0, 0x7E, 1, 'O', NTT_P_UUI, 0},  // 6
    {6, 0x01, 1, 'O', NTT_P_ADVICE_CHARGE, 0},  // 7
};
constexpr ns_ssdu_ie_row NTT_CLEAR_CO[] = {
    {0, 0x08, 1, 'O', NTT_P_CAUSE, 0},  // 0
    {0, 0x1C, 1, 'O', NTT_P_FACILITY, 0},  // 1
    {0, 0x28, 1, 'O', NTT_P_DISPLAY, 0},  // 2
    {0, 0x34, 1, 'O', NTT_P_SIGNAL, 0},  // 3
    {0, 0x39, 1, 'O', NTT_P_FEATURE_IND, 0},  // 4
    {0, 0x7E, 1, 'O', NTT_P_UUI, 0},  // 5
    {6, 0x01, 1, 'O', NTT_P_ADVICE_CHARGE, 0},  // 6
};
constexpr ns_ssdu_ie_row NTT_SPF_FACILITY_CO[] = {
    {0, 0x7F, 1, 'M', NTT_SSDU_SERVICE_ID, 0},  // 0
    {0, 0x08, 1, 'O', NTT_P_CAUSE, 0},  // 1
    {0, 0x18, 1, 'O', NTT_P_CHAN_ID, 0},  // 2
    {0, 0x1C, 1, 'O', NTT_P_FACILITY, 0},  // 3
    {0, 0x28, 1, 'O', NTT_P_DISPLAY, 0},  // 4
};
constexpr ns_ssdu_ie_row NTT_INFO_IN[] = {
    {15, 0x21, 1, 'O', nullptr, 0},  // 0
    {0, 0x08, 1, 'O', NTT_P_CAUSE, 0},  // 1
    {0, 0x28, 1, 'O', NTT_P_DISPLAY, 0},  // 2
    {0, 0x34, 1, 'O', NTT_P_SIGNAL, 0},  // 3
    {0, 0x2C, 1, 'O', NTT_P_KEYPAD, 0},  // 4
    {0, 0x36, 1, 'O', NTT_P_SWITCHHOOK, 0},  // 5
    {0, 0x38, 1, 'O', NTT_P_FEATURE_ACT, 0},  // 6
    {0, 0x39, 1, 'O', NTT_P_FEATURE_IND, 0},  // 7
    {0, 0x70, 1, 'O', NTT_P_CALLED_NB, 0},  // 8
};
constexpr ns_ssdu_ie_row NTT_NOTIFY_IN[] = {
    {0, 0x04, 1, 'O', NTT_P_BC, 0},  // 0
    {0, 0x27, 1, 'M', NTT_P_NOTIF_IND, 0},  // 1
    {0, 0x28, 1, 'O', NTT_P_DISPLAY, 0},  // 2
};
constexpr ns_ssdu_ie_row NTT_RESTART_IN[] = {
    {0, 0x18, 1, 'O', NTT_P_CHAN_ID, 0},  // 0
    {0, 0x28, 1, 'O', NTT_P_DISPLAY, 0},  // 1
    {0, 0x79, 1, 'M', NTT_P_RESTART_IND, 0},  // 2
};
constexpr ns_ssdu_ie_row NTT_CON_CON_IN[] = {
    {15, 0x30, 1, 'M', NTT_P_CONGEST_LEVEL, 0},  // 0
    {0, 0x08, 1, 'O', NTT_P_CAUSE, 0},  // 1
    {0, 0x28, 1, 'O', NTT_P_DISPLAY, 0},  // 2
};

} // namespace

extern "C" {

const ns_tab_ssdu_row NTT_TAB_SSDU[NTT_MX_SIZE_SSDU] = {
    {'G', 3, NTT_ALERT_IN, 8},
    {'N', 3, NTT_CALL_PROC_IN, 3},
    {'A', 3, NTT_CONN_IN, 21},
    {'B', 3, NTT_CONN_CO, 10},
    {'P', 3, NTT_PROGRESS_IN, 4},
    {'I', 3, NTT_RESUME_CO, 5},
    {'H', 3, NTT_SUSPEND_CO, 3},
    {'M', 3, NTT_USER_INFO_IN, 2},
    {'C', 3, NTT_CLEAR_IN, 8},
    {'D', 3, NTT_CLEAR_CO, 7},
    {'K', 3, NTT_SPF_FACILITY_CO, 5},
    {'E', 3, NTT_INFO_IN, 9},
    {'Z', 3, NTT_NOTIFY_IN, 3},
    {'Q', 3, nullptr, 0},
    {'Y', 3, NTT_RESTART_IN, 3},
    {'T', 3, nullptr, 0},
    {'g', 0, NTT_ALERT_IN, 8},
    {'n', 0, NTT_CALL_PROC_IN, 3},
    {'a', 0, NTT_CONN_IN, 21},
    {'b', 0, NTT_CONN_CO, 10},
    {'p', 0, NTT_PROGRESS_IN, 4},
    {'v', 0, NTT_RESUME_CO, 5},
    {'f', 0, NTT_SUSPEND_CO, 3},
    {'m', 0, NTT_USER_INFO_IN, 2},
    {'c', 0, NTT_CLEAR_IN, 8},
    {'d', 0, NTT_CLEAR_CO, 7},
    {'t', 0, NTT_CON_CON_IN, 3},
    {'w', 0, NTT_SPF_FACILITY_CO, 5},
    {'e', 0, NTT_INFO_IN, 9},
    {'z', 0, NTT_NOTIFY_IN, 3},
    {'q', 0, NTT_RESTART_IN, 3},
    {'W', 3, NTT_SPF_FACILITY_CO, 5},
    {'k', 0, NTT_SPF_FACILITY_CO, 5},
};

} // extern "C"

namespace ntt_prog {
extern const ns_instr* const NTT_P_BC_V110_ref = NTT_P_BC_V110;
extern const ns_instr* const NTT_P_BC_PAD_ref = NTT_P_BC_PAD;
extern const ns_instr* const NTT_P_BC_2_ref = NTT_P_BC_2;
extern const ns_instr* const NTT_P_LLC_V110_ref = NTT_P_LLC_V110;
extern const ns_instr* const NTT_P_LLC_V120_ref = NTT_P_LLC_V120;
extern const ns_instr* const NTT_P_LLC_PAD_ref = NTT_P_LLC_PAD;
extern const ns_instr* const NTT_P_LLC_2_ref = NTT_P_LLC_2;
extern const ns_instr* const NTT_FAC_INVOKE_SSDU_ref = NTT_FAC_INVOKE_SSDU;
extern const ns_instr* const NTT_FAC_RETURN_RESULT_SSDU_ref = NTT_FAC_RETURN_RESULT_SSDU;
extern const ns_instr* const NTT_FAC_RETURN_ERROR_SSDU_ref = NTT_FAC_RETURN_ERROR_SSDU;
extern const named_prog NTT_SSDU_PROGS[] = {
    {"NTT_P_ADVICE_CHARGE", NTT_P_ADVICE_CHARGE},
    {"NTT_P_BC", NTT_P_BC},
    {"NTT_P_CALLED_NB", NTT_P_CALLED_NB},
    {"NTT_P_CALLED_SUB_ADD", NTT_P_CALLED_SUB_ADD},
    {"NTT_P_CALLING_NB", NTT_P_CALLING_NB},
    {"NTT_P_CALLING_SUB_ADD", NTT_P_CALLING_SUB_ADD},
    {"NTT_P_CALL_ID", NTT_P_CALL_ID},
    {"NTT_P_CAUSE", NTT_P_CAUSE},
    {"NTT_P_CHAN_ID", NTT_P_CHAN_ID},
    {"NTT_P_CONGEST_LEVEL", NTT_P_CONGEST_LEVEL},
    {"NTT_P_DISPLAY", NTT_P_DISPLAY},
    {"NTT_P_FACILITY", NTT_P_FACILITY},
    {"NTT_P_FEATURE_ACT", NTT_P_FEATURE_ACT},
    {"NTT_P_FEATURE_IND", NTT_P_FEATURE_IND},
    {"NTT_P_HLC", NTT_P_HLC},
    {"NTT_P_KEYPAD", NTT_P_KEYPAD},
    {"NTT_P_LLC", NTT_P_LLC},
    {"NTT_P_NOTIF_IND", NTT_P_NOTIF_IND},
    {"NTT_P_PROGRESS_IND", NTT_P_PROGRESS_IND},
    {"NTT_P_RESTART_IND", NTT_P_RESTART_IND},
    {"NTT_P_SIGNAL", NTT_P_SIGNAL},
    {"NTT_P_SPF_FAC", NTT_P_SPF_FAC},
    {"NTT_P_SWITCHHOOK", NTT_P_SWITCHHOOK},
    {"NTT_P_TRANSIT_NET_SEL", NTT_P_TRANSIT_NET_SEL},
    {"NTT_P_UUI", NTT_P_UUI},
    {"NTT_SSDU_SERVICE_ID", NTT_SSDU_SERVICE_ID},
    {"NTT_P_BC_V110", NTT_P_BC_V110},
    {"NTT_P_BC_PAD", NTT_P_BC_PAD},
    {"NTT_P_BC_2", NTT_P_BC_2},
    {"NTT_P_LLC_V110", NTT_P_LLC_V110},
    {"NTT_P_LLC_V120", NTT_P_LLC_V120},
    {"NTT_P_LLC_PAD", NTT_P_LLC_PAD},
    {"NTT_P_LLC_2", NTT_P_LLC_2},
    {"NTT_FAC_INVOKE_SSDU", NTT_FAC_INVOKE_SSDU},
    {"NTT_FAC_RETURN_RESULT_SSDU", NTT_FAC_RETURN_RESULT_SSDU},
    {"NTT_FAC_RETURN_ERROR_SSDU", NTT_FAC_RETURN_ERROR_SSDU},
};
extern const unsigned NTT_SSDU_PROGS_NB = 36;
} // namespace ntt_prog
