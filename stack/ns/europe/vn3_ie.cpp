// Generated from the VN3 variant's tables; edit the tables, not by hand.
#include <cstddef>

#include "stack/ns/europe/vn_tables.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"

namespace {

using ns_prog::I;
#define OF(s, f) static_cast<uint16_t>(offsetof(s, f))

const ns_instr VN3_CONGEST_LEVEL_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 15, 42, OF(ns_i_congest_level, congestion_level)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr VN3_BC_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_bc, coding_standard)),
    I(NS_OP_FIELD, 0, 31, 1, OF(ns_i_bc, transfer_capability)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 5, 3, 13, OF(ns_i_bc, transfer_mode)),
    I(NS_OP_CONST, 0, 31, 16, OF(ns_i_bc, transfer_rate)),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, transfer_capability), 0, 1, 8),
    I(NS_OP_CONST, 5, 3, 1, OF(ns_i_bc, layer_1_identifier)),
    I(NS_OP_FIELD, 0, 31, 15, OF(ns_i_bc, layer_1_protocol)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, vn3_bc_spdu),
};
const ns_instr VN3_CAUSE_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 11, OF(ns_i_cause, coding_standard)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn3_cause_location_spdu),
    I(NS_OP_FIELD, 0, 15, 39, OF(ns_i_cause, location)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 4, 7, 2, OF(ns_i_cause, cause_class)),
    I(NS_OP_XFIELD, 0, 15, 1, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, vn3_cause_spdu),
};
const ns_instr VN3_CALL_ID_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_call_id, length), OF(ns_i_call_id, text)),
    I(NS_OP_END),
};
const ns_instr VN3_CALL_STATE_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 32, OF(ns_i_call_state, call_state_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr VN3_CHAN_ID_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn3_chan_id_to_d_spdu),
    I(NS_OP_CONST, 6, 1, 0, OF(ns_i_chan_id, interface_identifier_present)),
    I(NS_OP_FIELD, 5, 1, 4, OF(ns_i_chan_id, interface_type)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 3, 1, 3, OF(ns_i_chan_id, preferred_exclusive)),
    I(NS_OP_CONST, 2, 1, 0, OF(ns_i_chan_id, d_channel_indicator)),
    I(NS_OP_XFIELD, 0, 3, 2, OF(ns_i_chan_id, interface_type), OF(ns_i_chan_id, channel_selection)),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, vn3_chan_id_spdu),
};
const ns_instr VN3_PROGRESS_IND_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_progress_ind, coding_standard)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 0, 15, 30, OF(ns_i_progress_ind, location)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 0, 127, 40, OF(ns_i_progress_ind, progress_description)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr VN3_SPF_FAC_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 0, 255, 0, OF(ns_i_spf_fac, network_identification_length)),
    I(NS_OP_NEXT),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, vn3_spf_fac_spdu),
};
const ns_instr VN3_DISPLAY_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_display, length), OF(ns_i_display, text)),
    I(NS_OP_END),
};
const ns_instr VN3_KEYPAD_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 3, 0, OF(ns_i_keypad, length), OF(ns_i_keypad, text)),
    I(NS_OP_END),
};
const ns_instr VN3_CALLING_NB_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 28, OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_FIELD, 0, 15, 7, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn3_calling_nb_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 47, OF(ns_i_calling_nb, presentation_indicator)),
    I(NS_OP_SPARE, 2, 7),
    I(NS_OP_FIELD, 0, 3, 27, OF(ns_i_calling_nb, screening_indicator)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr VN3_CALLING_SUB_ADD_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 10, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_SPARE, 0, 15),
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
const ns_instr VN3_CALLED_NB_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 4, 7, 0, OF(ns_i_called_nb, type_of_number)),
    I(NS_OP_RAW, 0, 15, 0, OF(ns_i_called_nb, numbering_plan)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_END),
};
const ns_instr VN3_CALLED_SUB_ADD_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 10, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_SPARE, 0, 15),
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
const ns_instr VN3_RESTART_IND_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 7, 38, OF(ns_i_restart_ind, restart_class)),
    I(NS_OP_SPARE, 3, 15),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, vn3_restart_spdu),
};
const ns_instr VN3_LLC_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 11, OF(ns_i_llc, coding_standard)),
    I(NS_OP_FIELD, 0, 31, 12, OF(ns_i_llc, transfer_capability)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn3_llc_3a_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 43, OF(ns_i_llc, out_band_negotiation)),
    I(NS_OP_SPARE, 0, 63),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 5, 3, 13, OF(ns_i_llc, transfer_mode)),
    I(NS_OP_XFIELD, 0, 31, 3, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, transfer_rate)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn3_llc_4a_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 4, 7, 14, OF(ns_i_llc, structure)),
    I(NS_OP_CONST, 2, 3, 0, OF(ns_i_llc, configuration)),
    I(NS_OP_CONST, 0, 3, 0, OF(ns_i_llc, establishment)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn3_llc_4b_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_llc, symmetry)),
    I(NS_OP_XFIELD, 0, 31, 3, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, destination_rate)),
    I(NS_OP_ENDIF),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn3_llc_5_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 1, OF(ns_i_llc, layer_1_identifier)),
    I(NS_OP_FIELD, 0, 31, 15, OF(ns_i_llc, layer_1_protocol)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn3_llc_spdu),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr VN3_HLC_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 11, OF(ns_i_hlc, coding_standard)),
    I(NS_OP_FIELD, 2, 7, 26, OF(ns_i_hlc, interpretation)),
    I(NS_OP_CONST, 0, 3, 1, OF(ns_i_hlc, presentation_method)),
    I(NS_OP_GRPEND),
    I(NS_OP_XFIELD, 0, 127, 4, OF(ns_i_hlc, coding_standard), OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, vn3_bc_teleservice_compatibility),
};
const ns_instr VN3_UUI_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 31, OF(ns_i_uui, protocol_discriminator)),
    I(NS_OP_NEXT),
    I(NS_OP_OPT),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, vn3_uui_spdu),
};
const ns_instr VN3_USER_MODE_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 3, 2, OF(ns_i_user_mode, mode_coding)),
    I(NS_OP_CONST, 0, 63, 0, OF(ns_i_user_mode, mode_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr VN3_USER_FAC_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 29, OF(ns_i_uui, protocol_discriminator)),
    I(NS_OP_NEXT),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_END),
};
const ns_instr VN3_FACILITY_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_END),
};
const ns_instr VN3_SIGNAL_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 41, OF(ns_i_signal, signal_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr VN3_NOTIF_IND_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 127, 44, OF(ns_i_notif_ind, notification_description)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr VN3_DATE_TIME_SPDU[] = {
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
    I(NS_OP_RAW, 0, 255, 0, OF(ns_i_date_time, second)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr VN3_REDIR_NB_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 45, OF(ns_i_redir_nb, type_of_number)),
    I(NS_OP_CONST, 0, 15, 1, OF(ns_i_redir_nb, numbering_plan)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_CONST, 0, 3, 3, OF(ns_i_redir_nb, screening_indicator)),
    I(NS_OP_SPARE, 2, 7),
    I(NS_OP_FIELD, 5, 3, 46, OF(ns_i_redir_nb, presentation_indicator)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_RAW, 0, 15, 0, OF(ns_i_redir_nb, reason_for_redirection)),
    I(NS_OP_SPARE, 4, 7),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_redir_nb, digit_count), OF(ns_i_redir_nb, digits)),
    I(NS_OP_END),
};
const ns_instr VN3_CHAN_ID_PRI_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_chan_id, primary_rate_coding_standard)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_CONST, 0, 15, 3, OF(ns_i_chan_id, channel_type)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 0, 127, 5, OF(ns_i_chan_id, channel_number)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr VN3_DIAGNOSTIC_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_cause, diagnostic_length), OF(ns_i_cause, diagnostic_text)),
    I(NS_OP_END),
};
const ns_instr VN3_V110_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 6, 1, 19, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 5, 1, 18, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 0, 31, 20, OF(ns_i_llc, user_rate)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 21, OF(ns_i_llc, intermediate_rate)),
    I(NS_OP_FIELD, 4, 1, 22, OF(ns_i_llc, nic_on_transmission)),
    I(NS_OP_FIELD, 3, 1, 22, OF(ns_i_llc, nic_on_reception)),
    I(NS_OP_FIELD, 2, 1, 23, OF(ns_i_llc, flow_control_on_transmission)),
    I(NS_OP_FIELD, 1, 1, 36, OF(ns_i_llc, flow_control_on_reception)),
    I(NS_OP_SPARE, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 33, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 3, 3, 34, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 0, 7, 35, OF(ns_i_llc, parity)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 24, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn3_llc_check_modem),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr VN3_V120_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 6, 1, 19, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 5, 1, 18, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 0, 31, 20, OF(ns_i_llc, user_rate)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 33, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 3, 3, 34, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 0, 7, 35, OF(ns_i_llc, parity)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 24, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn3_llc_check_modem),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr VN3_LLC_P_2[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 2, OF(ns_i_llc, layer_2_identifier)),
    I(NS_OP_FIELD, 0, 31, 16, OF(ns_i_llc, layer_2_protocol)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_GRPEND),
    I(NS_OP_CONST, 5, 3, 3, OF(ns_i_llc, layer_3_identifier)),
    I(NS_OP_FIELD, 0, 31, 17, OF(ns_i_llc, layer_3_protocol)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr VN3_UUI_IA5_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_END),
};
const ns_instr VN3_UUI_TNA_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_END),
};

#undef OF

template <class T> struct df_pair { T spdu; T ssdu; };

const df_pair<ns_i_congest_level> df_vn3_congest_level = [] {
    df_pair<ns_i_congest_level> d{ns_prog::absent<ns_i_congest_level>(), ns_prog::absent<ns_i_congest_level>()};
    d.spdu.congestion_level = d.ssdu.congestion_level = 0;
    return d;
}();
const df_pair<ns_i_bc> df_vn3_bc = [] {
    df_pair<ns_i_bc> d{ns_prog::absent<ns_i_bc>(), ns_prog::absent<ns_i_bc>()};
    d.spdu.coding_standard = d.ssdu.coding_standard = 0;
    d.spdu.transfer_capability = d.ssdu.transfer_capability = 8;
    d.spdu.transfer_mode = d.ssdu.transfer_mode = 0;
    d.spdu.transfer_rate = d.ssdu.transfer_rate = 16;
    d.spdu.layer_1_identifier = d.ssdu.layer_1_identifier = 1;
    d.ssdu.layer_1_protocol = 3;
    return d;
}();
const df_pair<ns_i_cause> df_vn3_cause = [] {
    df_pair<ns_i_cause> d{ns_prog::absent<ns_i_cause>(), ns_prog::absent<ns_i_cause>()};
    d.spdu.coding_standard = d.ssdu.coding_standard = 0;
    d.spdu.location = 10;
    d.ssdu.location = 0;
    d.spdu.cause_class = d.ssdu.cause_class = 1;
    d.spdu.cause_value = d.ssdu.cause_value = 0;
    d.spdu.diagnostic_value = d.ssdu.diagnostic_value = 0;
    d.spdu.diagnostic_length = d.ssdu.diagnostic_length = 0;
    return d;
}();
const df_pair<ns_i_call_id> df_vn3_call_id = [] {
    df_pair<ns_i_call_id> d{ns_prog::absent<ns_i_call_id>(), ns_prog::absent<ns_i_call_id>()};
    d.spdu.length = d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_call_state> df_vn3_call_state = [] {
    df_pair<ns_i_call_state> d{ns_prog::absent<ns_i_call_state>(), ns_prog::absent<ns_i_call_state>()};
    return d;
}();
const df_pair<ns_i_chan_id> df_vn3_chan_id = [] {
    df_pair<ns_i_chan_id> d{ns_prog::absent<ns_i_chan_id>(), ns_prog::absent<ns_i_chan_id>()};
    d.spdu.interface_identifier_present = d.ssdu.interface_identifier_present = 0;
    d.spdu.interface_type = d.ssdu.interface_type = 0;
    d.spdu.preferred_exclusive = 1;
    d.spdu.d_channel_indicator = 1;
    d.spdu.channel_selection = d.ssdu.channel_selection = 3;
    d.spdu.primary_rate_coding_standard = d.ssdu.primary_rate_coding_standard = 0;
    d.spdu.channel_type = d.ssdu.channel_type = 3;
    d.spdu.channel_list_length = d.ssdu.channel_list_length = 0;
    return d;
}();
const df_pair<ns_i_progress_ind> df_vn3_progress_ind = [] {
    df_pair<ns_i_progress_ind> d{ns_prog::absent<ns_i_progress_ind>(), ns_prog::absent<ns_i_progress_ind>()};
    d.spdu.coding_standard = d.ssdu.coding_standard = 0;
    return d;
}();
const df_pair<ns_i_spf_fac> df_vn3_spf_fac = [] {
    df_pair<ns_i_spf_fac> d{ns_prog::absent<ns_i_spf_fac>(), ns_prog::absent<ns_i_spf_fac>()};
    d.spdu.network_identification_length = d.ssdu.network_identification_length = 0;
    d.spdu.network_identification_plan = d.ssdu.network_identification_plan = 0;
    d.spdu.network_identification_type = d.ssdu.network_identification_type = 0;
    d.spdu.parameter_length = d.ssdu.parameter_length = 0;
    d.spdu.charging_value = d.ssdu.charging_value = 0;
    return d;
}();
const df_pair<ns_i_display> df_vn3_display = [] {
    df_pair<ns_i_display> d{ns_prog::absent<ns_i_display>(), ns_prog::absent<ns_i_display>()};
    d.spdu.length = d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_keypad> df_vn3_keypad = [] {
    df_pair<ns_i_keypad> d{ns_prog::absent<ns_i_keypad>(), ns_prog::absent<ns_i_keypad>()};
    return d;
}();
const df_pair<ns_i_calling_nb> df_vn3_calling_nb = [] {
    df_pair<ns_i_calling_nb> d{ns_prog::absent<ns_i_calling_nb>(), ns_prog::absent<ns_i_calling_nb>()};
    d.spdu.type_of_number = d.ssdu.type_of_number = 2;
    d.spdu.numbering_plan = d.ssdu.numbering_plan = 1;
    d.spdu.presentation_indicator = d.ssdu.presentation_indicator = 0;
    d.spdu.screening_indicator = d.ssdu.screening_indicator = 0;
    d.spdu.digit_count = d.ssdu.digit_count = 0;
    return d;
}();
const df_pair<ns_i_sub_add> df_vn3_calling_sub_add = [] {
    df_pair<ns_i_sub_add> d{ns_prog::absent<ns_i_sub_add>(), ns_prog::absent<ns_i_sub_add>()};
    d.spdu.type_of_subaddress = d.ssdu.type_of_subaddress = 0;
    d.spdu.authority_and_format_identifier = d.ssdu.authority_and_format_identifier = 80;
    d.spdu.length = d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_called_nb> df_vn3_called_nb = [] {
    df_pair<ns_i_called_nb> d{ns_prog::absent<ns_i_called_nb>(), ns_prog::absent<ns_i_called_nb>()};
    d.spdu.type_of_number = d.ssdu.type_of_number = 0;
    d.spdu.numbering_plan = d.ssdu.numbering_plan = 9;
    d.spdu.digit_count = d.ssdu.digit_count = 0;
    return d;
}();
const df_pair<ns_i_sub_add> df_vn3_called_sub_add = [] {
    df_pair<ns_i_sub_add> d{ns_prog::absent<ns_i_sub_add>(), ns_prog::absent<ns_i_sub_add>()};
    d.spdu.type_of_subaddress = d.ssdu.type_of_subaddress = 0;
    d.spdu.authority_and_format_identifier = d.ssdu.authority_and_format_identifier = 80;
    d.spdu.length = d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_restart_ind> df_vn3_restart_ind = [] {
    df_pair<ns_i_restart_ind> d{ns_prog::absent<ns_i_restart_ind>(), ns_prog::absent<ns_i_restart_ind>()};
    d.spdu.restart_class = d.ssdu.restart_class = 7;
    return d;
}();
const df_pair<ns_i_llc> df_vn3_llc = [] {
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
const df_pair<ns_i_hlc> df_vn3_hlc = [] {
    df_pair<ns_i_hlc> d{ns_prog::absent<ns_i_hlc>(), ns_prog::absent<ns_i_hlc>()};
    d.spdu.presentation_method = d.ssdu.presentation_method = 1;
    return d;
}();
const df_pair<ns_i_uui> df_vn3_uui = [] {
    df_pair<ns_i_uui> d{ns_prog::absent<ns_i_uui>(), ns_prog::absent<ns_i_uui>()};
    d.spdu.protocol_discriminator = d.ssdu.protocol_discriminator = 4;
    d.spdu.length = d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_user_mode> df_vn3_user_mode = [] {
    df_pair<ns_i_user_mode> d{ns_prog::absent<ns_i_user_mode>(), ns_prog::absent<ns_i_user_mode>()};
    d.spdu.mode_coding = d.ssdu.mode_coding = 2;
    d.spdu.mode_value = d.ssdu.mode_value = 0;
    return d;
}();
const df_pair<ns_i_uui> df_vn3_user_fac = [] {
    df_pair<ns_i_uui> d{ns_prog::absent<ns_i_uui>(), ns_prog::absent<ns_i_uui>()};
    d.spdu.protocol_discriminator = d.ssdu.protocol_discriminator = 65;
    d.spdu.length = d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_facility> df_vn3_facility = [] {
    df_pair<ns_i_facility> d{ns_prog::absent<ns_i_facility>(), ns_prog::absent<ns_i_facility>()};
    d.spdu.short_length_form = d.ssdu.short_length_form = 0;
    d.spdu.component_tag_class = d.ssdu.component_tag_class = 0;
    d.spdu.component_tag_form = d.ssdu.component_tag_form = 0;
    d.spdu.component_type = d.ssdu.component_type = 0;
    d.spdu.component_length = d.ssdu.component_length = 0;
    d.spdu.invoke_identifier_tag_class = d.ssdu.invoke_identifier_tag_class = 0;
    d.spdu.invoke_identifier_tag_form = d.ssdu.invoke_identifier_tag_form = 0;
    d.spdu.invoke_identifier_tag_number = d.ssdu.invoke_identifier_tag_number = 0;
    d.spdu.invoke_identifier_length = d.ssdu.invoke_identifier_length = 0;
    d.spdu.second_tag_class = d.ssdu.second_tag_class = 0;
    d.spdu.second_tag_form = d.ssdu.second_tag_form = 0;
    d.spdu.second_tag_number = d.ssdu.second_tag_number = 0;
    d.spdu.second_length = d.ssdu.second_length = 0;
    d.spdu.operation_or_error_value = d.ssdu.operation_or_error_value = 0;
    d.spdu.argument_tag_class = d.ssdu.argument_tag_class = 0;
    d.spdu.argument_tag_form = d.ssdu.argument_tag_form = 0;
    d.spdu.argument_tag_number = d.ssdu.argument_tag_number = 0;
    d.spdu.argument_length = d.ssdu.argument_length = 0;
    d.spdu.service_tag_class = d.ssdu.service_tag_class = 0;
    d.spdu.service_tag_form = d.ssdu.service_tag_form = 0;
    d.spdu.service_tag_number = d.ssdu.service_tag_number = 0;
    d.spdu.service_length = d.ssdu.service_length = 0;
    d.spdu.service = d.ssdu.service = 0;
    d.spdu.preferred_tag_class = d.ssdu.preferred_tag_class = 0;
    d.spdu.preferred_tag_form = d.ssdu.preferred_tag_form = 0;
    d.spdu.preferred_tag_number = d.ssdu.preferred_tag_number = 0;
    d.spdu.preferred_length = d.ssdu.preferred_length = 0;
    d.spdu.preferred = d.ssdu.preferred = 0;
    return d;
}();
const df_pair<ns_i_signal> df_vn3_signal = [] {
    df_pair<ns_i_signal> d{ns_prog::absent<ns_i_signal>(), ns_prog::absent<ns_i_signal>()};
    d.spdu.signal_value = d.ssdu.signal_value = 0;
    return d;
}();
const df_pair<ns_i_notif_ind> df_vn3_notif_ind = [] {
    df_pair<ns_i_notif_ind> d{ns_prog::absent<ns_i_notif_ind>(), ns_prog::absent<ns_i_notif_ind>()};
    d.spdu.notification_description = d.ssdu.notification_description = 0;
    return d;
}();
const df_pair<ns_i_date_time> df_vn3_date_time = [] {
    df_pair<ns_i_date_time> d{ns_prog::absent<ns_i_date_time>(), ns_prog::absent<ns_i_date_time>()};
    return d;
}();
const df_pair<ns_i_redir_nb> df_vn3_redir_nb = [] {
    df_pair<ns_i_redir_nb> d{ns_prog::absent<ns_i_redir_nb>(), ns_prog::absent<ns_i_redir_nb>()};
    d.spdu.digit_count = d.ssdu.digit_count = 0;
    return d;
}();

} // namespace

extern "C" {

const ns_tab_ie_row VN3_TAB_IE[VN3_SIZE_TAB_IE] = {
    {0x0F20, nullptr, 0, nullptr, nullptr, nullptr, 1, 0, 0},  // more data
    {0x0F30, VN3_CONGEST_LEVEL_SPDU, sizeof(ns_i_congest_level), reinterpret_cast<uint8_t*>(i_congest_level), &df_vn3_congest_level.spdu, &df_vn3_congest_level.ssdu, 1, 0, sizeof(i_congest_level)},  // congestion level
    {0x0F21, nullptr, 0, nullptr, nullptr, nullptr, 1, 0, 0},  // sending complete
    {0x0004, VN3_BC_SPDU, sizeof(ns_i_bc), reinterpret_cast<uint8_t*>(i_bc), &df_vn3_bc.spdu, &df_vn3_bc.ssdu, 1, 0, sizeof(i_bc)},  // bearer capability
    {0x0008, VN3_CAUSE_SPDU, sizeof(ns_i_cause), reinterpret_cast<uint8_t*>(i_cause), &df_vn3_cause.spdu, &df_vn3_cause.ssdu, 1, 0, sizeof(i_cause)},  // cause
    {0x0010, VN3_CALL_ID_SPDU, sizeof(ns_i_call_id), reinterpret_cast<uint8_t*>(i_call_id), &df_vn3_call_id.spdu, &df_vn3_call_id.ssdu, 1, 0, sizeof(i_call_id)},  // call identity
    {0x0014, VN3_CALL_STATE_SPDU, sizeof(ns_i_call_state), reinterpret_cast<uint8_t*>(i_call_state), &df_vn3_call_state.spdu, &df_vn3_call_state.ssdu, 1, 0, sizeof(i_call_state)},  // call state
    {0x0018, VN3_CHAN_ID_SPDU, sizeof(ns_i_chan_id), reinterpret_cast<uint8_t*>(i_chan_id), &df_vn3_chan_id.spdu, &df_vn3_chan_id.ssdu, 1, 0, sizeof(i_chan_id)},  // channel identification
    {0x001E, VN3_PROGRESS_IND_SPDU, sizeof(ns_i_progress_ind), reinterpret_cast<uint8_t*>(i_progress_ind), &df_vn3_progress_ind.spdu, &df_vn3_progress_ind.ssdu, 1, 0, sizeof(i_progress_ind)},  // progress indicator
    {0x0020, VN3_SPF_FAC_SPDU, sizeof(ns_i_spf_fac), reinterpret_cast<uint8_t*>(i_spf_fac), &df_vn3_spf_fac.spdu, &df_vn3_spf_fac.ssdu, 1, 0, sizeof(i_spf_fac)},  // network-specific facilities
    {0x0028, VN3_DISPLAY_SPDU, sizeof(ns_i_display), reinterpret_cast<uint8_t*>(i_display), &df_vn3_display.spdu, &df_vn3_display.ssdu, 1, 0, sizeof(i_display)},  // display
    {0x002C, VN3_KEYPAD_SPDU, sizeof(ns_i_keypad), reinterpret_cast<uint8_t*>(i_keypad), &df_vn3_keypad.spdu, &df_vn3_keypad.ssdu, 1, 0, sizeof(i_keypad)},  // keypad facility
    {0x006C, VN3_CALLING_NB_SPDU, sizeof(ns_i_calling_nb), reinterpret_cast<uint8_t*>(i_calling_nb), &df_vn3_calling_nb.spdu, &df_vn3_calling_nb.ssdu, 2, 0, sizeof(i_calling_nb)},  // calling party number
    {0x006D, VN3_CALLING_SUB_ADD_SPDU, sizeof(ns_i_sub_add), reinterpret_cast<uint8_t*>(i_calling_sub_add), &df_vn3_calling_sub_add.spdu, &df_vn3_calling_sub_add.ssdu, 1, 0, sizeof(i_calling_sub_add)},  // calling party subaddress
    {0x0070, VN3_CALLED_NB_SPDU, sizeof(ns_i_called_nb), reinterpret_cast<uint8_t*>(i_called_nb), &df_vn3_called_nb.spdu, &df_vn3_called_nb.ssdu, 1, 0, sizeof(i_called_nb)},  // called party number
    {0x0071, VN3_CALLED_SUB_ADD_SPDU, sizeof(ns_i_sub_add), reinterpret_cast<uint8_t*>(i_called_sub_add), &df_vn3_called_sub_add.spdu, &df_vn3_called_sub_add.ssdu, 1, 0, sizeof(i_called_sub_add)},  // called party subaddress
    {0x0079, VN3_RESTART_IND_SPDU, sizeof(ns_i_restart_ind), reinterpret_cast<uint8_t*>(i_restart_ind), &df_vn3_restart_ind.spdu, &df_vn3_restart_ind.ssdu, 1, 0, sizeof(i_restart_ind)},  // restart indicator
    {0x007C, VN3_LLC_SPDU, sizeof(ns_i_llc), reinterpret_cast<uint8_t*>(i_llc), &df_vn3_llc.spdu, &df_vn3_llc.ssdu, 1, 0, sizeof(i_llc)},  // low layer compatibility
    {0x007D, VN3_HLC_SPDU, sizeof(ns_i_hlc), reinterpret_cast<uint8_t*>(i_hlc), &df_vn3_hlc.spdu, &df_vn3_hlc.ssdu, 1, 0, sizeof(i_hlc)},  // high layer compatibility
    {0x007E, VN3_UUI_SPDU, sizeof(ns_i_uui), reinterpret_cast<uint8_t*>(i_uui), &df_vn3_uui.spdu, &df_vn3_uui.ssdu, 1, 0, sizeof(i_uui)},  // user-user
    {0x0624, VN3_USER_MODE_SPDU, sizeof(ns_i_user_mode), reinterpret_cast<uint8_t*>(i_user_mode), &df_vn3_user_mode.spdu, &df_vn3_user_mode.ssdu, 1, 0, sizeof(i_user_mode)},  // user mode
    {0x067A, VN3_USER_FAC_SPDU, sizeof(ns_i_uui), reinterpret_cast<uint8_t*>(i_user_fac), &df_vn3_user_fac.spdu, &df_vn3_user_fac.ssdu, 1, 0, sizeof(i_user_fac)},  // user facility
    {0x001C, VN3_FACILITY_SPDU, sizeof(ns_i_facility), reinterpret_cast<uint8_t*>(i_facility), &df_vn3_facility.spdu, &df_vn3_facility.ssdu, 1, 0, sizeof(i_facility)},  // facility
    {0x0034, VN3_SIGNAL_SPDU, sizeof(ns_i_signal), reinterpret_cast<uint8_t*>(i_signal), &df_vn3_signal.spdu, &df_vn3_signal.ssdu, 1, 0, sizeof(i_signal)},  // signal
    {0x0027, VN3_NOTIF_IND_SPDU, sizeof(ns_i_notif_ind), reinterpret_cast<uint8_t*>(i_notif_ind), &df_vn3_notif_ind.spdu, &df_vn3_notif_ind.ssdu, 1, 0, sizeof(i_notif_ind)},  // notification indicator
    {0x0029, VN3_DATE_TIME_SPDU, sizeof(ns_i_date_time), reinterpret_cast<uint8_t*>(i_date_time), &df_vn3_date_time.spdu, &df_vn3_date_time.ssdu, 1, 0, sizeof(i_date_time)},  // date/time
    {0x0074, VN3_REDIR_NB_SPDU, sizeof(ns_i_redir_nb), reinterpret_cast<uint8_t*>(i_redir_nb), &df_vn3_redir_nb.spdu, &df_vn3_redir_nb.ssdu, 1, 0, sizeof(i_redir_nb)},  // redirecting number
};

} // extern "C"

namespace vn3_prog {
extern const ns_instr* const VN3_CHAN_ID_PRI_P_ref = VN3_CHAN_ID_PRI_P;
extern const ns_instr* const VN3_DIAGNOSTIC_SPDU_ref = VN3_DIAGNOSTIC_SPDU;
extern const ns_instr* const VN3_V110_SPDU_ref = VN3_V110_SPDU;
extern const ns_instr* const VN3_V120_SPDU_ref = VN3_V120_SPDU;
extern const ns_instr* const VN3_LLC_P_2_ref = VN3_LLC_P_2;
extern const ns_instr* const VN3_UUI_IA5_SPDU_ref = VN3_UUI_IA5_SPDU;
extern const ns_instr* const VN3_UUI_TNA_SPDU_ref = VN3_UUI_TNA_SPDU;
extern const named_prog VN3_MSG_PROGS[] = {
    {"VN3_CONGEST_LEVEL_SPDU", VN3_CONGEST_LEVEL_SPDU},
    {"VN3_BC_SPDU", VN3_BC_SPDU},
    {"VN3_CAUSE_SPDU", VN3_CAUSE_SPDU},
    {"VN3_CALL_ID_SPDU", VN3_CALL_ID_SPDU},
    {"VN3_CALL_STATE_SPDU", VN3_CALL_STATE_SPDU},
    {"VN3_CHAN_ID_SPDU", VN3_CHAN_ID_SPDU},
    {"VN3_PROGRESS_IND_SPDU", VN3_PROGRESS_IND_SPDU},
    {"VN3_SPF_FAC_SPDU", VN3_SPF_FAC_SPDU},
    {"VN3_DISPLAY_SPDU", VN3_DISPLAY_SPDU},
    {"VN3_KEYPAD_SPDU", VN3_KEYPAD_SPDU},
    {"VN3_CALLING_NB_SPDU", VN3_CALLING_NB_SPDU},
    {"VN3_CALLING_SUB_ADD_SPDU", VN3_CALLING_SUB_ADD_SPDU},
    {"VN3_CALLED_NB_SPDU", VN3_CALLED_NB_SPDU},
    {"VN3_CALLED_SUB_ADD_SPDU", VN3_CALLED_SUB_ADD_SPDU},
    {"VN3_RESTART_IND_SPDU", VN3_RESTART_IND_SPDU},
    {"VN3_LLC_SPDU", VN3_LLC_SPDU},
    {"VN3_HLC_SPDU", VN3_HLC_SPDU},
    {"VN3_UUI_SPDU", VN3_UUI_SPDU},
    {"VN3_USER_MODE_SPDU", VN3_USER_MODE_SPDU},
    {"VN3_USER_FAC_SPDU", VN3_USER_FAC_SPDU},
    {"VN3_FACILITY_SPDU", VN3_FACILITY_SPDU},
    {"VN3_SIGNAL_SPDU", VN3_SIGNAL_SPDU},
    {"VN3_NOTIF_IND_SPDU", VN3_NOTIF_IND_SPDU},
    {"VN3_DATE_TIME_SPDU", VN3_DATE_TIME_SPDU},
    {"VN3_REDIR_NB_SPDU", VN3_REDIR_NB_SPDU},
    {"VN3_CHAN_ID_PRI_P", VN3_CHAN_ID_PRI_P},
    {"VN3_DIAGNOSTIC_SPDU", VN3_DIAGNOSTIC_SPDU},
    {"VN3_V110_SPDU", VN3_V110_SPDU},
    {"VN3_V120_SPDU", VN3_V120_SPDU},
    {"VN3_LLC_P_2", VN3_LLC_P_2},
    {"VN3_UUI_IA5_SPDU", VN3_UUI_IA5_SPDU},
    {"VN3_UUI_TNA_SPDU", VN3_UUI_TNA_SPDU},
};
extern const unsigned VN3_MSG_PROGS_NB = 32;
} // namespace vn3_prog
