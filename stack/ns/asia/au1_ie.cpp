// Generated from the Australian variant's tables; edit the tables, not by hand.
#include <cstring>

#include "stack/ns/asia/au1_tables.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"

namespace {

using ns_prog::I;
#define OF(s, f) static_cast<uint16_t>(offsetof(s, f))

const ns_instr AU1_BC_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_bc, coding_standard)),
    I(NS_OP_FIELD, 0, 31, 40, OF(ns_i_bc, transfer_capability)),
    I(NS_OP_GRPEND),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_bc, transfer_mode)),
    I(NS_OP_CONST, 0, 31, 16, OF(ns_i_bc, transfer_rate)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, au1_bc_4ab_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 4, 7, 35, OF(ns_i_bc, structure)),
    I(NS_OP_CONST, 2, 3, 0, OF(ns_i_bc, configuration)),
    I(NS_OP_CONST, 0, 3, 0, OF(ns_i_bc, establishment)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, au1_bc_4b_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_bc, symmetry)),
    I(NS_OP_CONST, 0, 31, 16, OF(ns_i_bc, destination_rate)),
    I(NS_OP_ENDIF),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, au1_bc_5_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 1, OF(ns_i_bc, layer_1_identifier)),
    I(NS_OP_FIELD, 0, 31, 44, OF(ns_i_bc, layer_1_protocol)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 38, OF(ns_i_bc, synchronous_asynchronous)),
    I(NS_OP_SPARE, 5, 1),
    I(NS_OP_FIELD, 0, 31, 43, OF(ns_i_bc, user_rate)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 18, OF(ns_i_bc, intermediate_rate)),
    I(NS_OP_FIELD, 4, 1, 25, OF(ns_i_bc, nic_on_transmission)),
    I(NS_OP_FIELD, 3, 1, 24, OF(ns_i_bc, nic_on_reception)),
    I(NS_OP_SPARE, 2, 1),
    I(NS_OP_SPARE, 1, 1),
    I(NS_OP_SPARE, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 34, OF(ns_i_bc, stop_bits)),
    I(NS_OP_FIELD, 3, 3, 12, OF(ns_i_bc, data_bits)),
    I(NS_OP_FIELD, 0, 7, 27, OF(ns_i_bc, parity)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 13, OF(ns_i_bc, duplex_mode)),
    I(NS_OP_FIELD, 0, 63, 21, OF(ns_i_bc, modem_type)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr AU1_CAUSE_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_cause, coding_standard)),
    I(NS_OP_SPARE, 3, 3),
    I(NS_OP_FIELD, 0, 7, 20, OF(ns_i_cause, location)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 4, 7, 2, OF(ns_i_cause, cause_class)),
    I(NS_OP_XFIELD, 0, 15, 1, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, au1_cause_spdu),
};
const ns_instr AU1_CALL_STATE_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 3, 0, OF(ns_i_call_state, coding_standard)),
    I(NS_OP_FIELD, 0, 63, 3, OF(ns_i_call_state, call_state_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr AU1_CHAN_ID_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 1, 0, OF(ns_i_chan_id, interface_identifier_present)),
    I(NS_OP_FIELD, 5, 1, 17, OF(ns_i_chan_id, interface_type)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 3, 1, 8, OF(ns_i_chan_id, preferred_exclusive)),
    I(NS_OP_FIELD, 2, 1, 11, OF(ns_i_chan_id, d_channel_indicator)),
    I(NS_OP_XFIELD, 0, 3, 2, OF(ns_i_chan_id, interface_type), OF(ns_i_chan_id, channel_selection)),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, au1_chan_id_spdu),
};
const ns_instr AU1_PROGRESS_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_progress_ind, coding_standard)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 0, 15, 29, OF(ns_i_progress_ind, location)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 0, 127, 28, OF(ns_i_progress_ind, progress_description)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr AU1_DISPLAY_P[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_display, length), OF(ns_i_display, text)),
    I(NS_OP_END),
};
const ns_instr AU1_KEYPAD_P[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_keypad, length), OF(ns_i_keypad, text)),
    I(NS_OP_END),
};
const ns_instr AU1_CALLING_NB_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 6, OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_CONST, 0, 15, 1, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, au1_calling_nb_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 5, OF(ns_i_calling_nb, presentation_indicator)),
    I(NS_OP_SPARE, 2, 7),
    I(NS_OP_FIELD, 0, 3, 33, OF(ns_i_calling_nb, screening_indicator)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr AU1_CALLING_SUB_ADD_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 37, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 3, 1, 36, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_SPARE, 0, 7),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_END),
};
const ns_instr AU1_CALLED_NB_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 4, OF(ns_i_called_nb, type_of_number)),
    I(NS_OP_CONST, 0, 15, 1, OF(ns_i_called_nb, numbering_plan)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_END),
};
const ns_instr AU1_CALLED_SUB_ADD_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 37, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 3, 1, 36, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_SPARE, 0, 7),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_END),
};
const ns_instr AU1_LLC_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 10, OF(ns_i_llc, coding_standard)),
    I(NS_OP_FIELD, 0, 31, 41, OF(ns_i_llc, transfer_capability)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_CONST, 6, 1, 0, OF(ns_i_llc, out_band_negotiation)),
    I(NS_OP_SPARE, 0, 63),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 5, 3, 42, OF(ns_i_llc, transfer_mode)),
    I(NS_OP_CONST, 0, 31, 16, OF(ns_i_llc, transfer_rate)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, au1_llc_4ab_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 4, 7, 35, OF(ns_i_llc, structure)),
    I(NS_OP_CONST, 2, 3, 0, OF(ns_i_llc, configuration)),
    I(NS_OP_CONST, 0, 3, 0, OF(ns_i_llc, establishment)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, au1_llc_4b_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_llc, symmetry)),
    I(NS_OP_XFIELD, 0, 31, 3, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, destination_rate)),
    I(NS_OP_ENDIF),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, au1_llc_5_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 1, OF(ns_i_llc, layer_1_identifier)),
    I(NS_OP_FIELD, 0, 31, 30, OF(ns_i_llc, layer_1_protocol)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, layer_1_protocol), 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 38, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 5, 1, 23, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 0, 31, 43, OF(ns_i_llc, user_rate)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 18, OF(ns_i_llc, intermediate_rate)),
    I(NS_OP_FIELD, 4, 1, 25, OF(ns_i_llc, nic_on_transmission)),
    I(NS_OP_FIELD, 3, 1, 24, OF(ns_i_llc, nic_on_reception)),
    I(NS_OP_FIELD, 2, 1, 15, OF(ns_i_llc, flow_control_on_transmission)),
    I(NS_OP_FIELD, 1, 1, 14, OF(ns_i_llc, flow_control_on_reception)),
    I(NS_OP_SPARE, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 34, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 3, 3, 12, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 0, 7, 27, OF(ns_i_llc, parity)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 13, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 0, 63, 21, OF(ns_i_llc, modem_type)),
    I(NS_OP_ENDIF),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, layer_1_protocol), 0, 0, 8),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 38, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 5, 1, 23, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 0, 31, 43, OF(ns_i_llc, user_rate)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 16, OF(ns_i_llc, rate_adaption_header)),
    I(NS_OP_FIELD, 5, 1, 22, OF(ns_i_llc, multiple_frame_establishment)),
    I(NS_OP_FIELD, 4, 1, 26, OF(ns_i_llc, mode_of_operation)),
    I(NS_OP_FIELD, 3, 1, 19, OF(ns_i_llc, lli_negotiation)),
    I(NS_OP_FIELD, 2, 1, 1, OF(ns_i_llc, assignor_assignee)),
    I(NS_OP_CONST, 1, 1, 1, OF(ns_i_llc, in_band_out_band_negotiation)),
    I(NS_OP_SPARE, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 34, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 3, 3, 12, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 0, 7, 27, OF(ns_i_llc, parity)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 13, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 0, 63, 21, OF(ns_i_llc, modem_type)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, au1_llc_6_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 2, OF(ns_i_llc, layer_2_identifier)),
    I(NS_OP_FIELD, 0, 31, 31, OF(ns_i_llc, layer_2_protocol)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_llc, layer_2_optional_information)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, au1_llc_7_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 3, OF(ns_i_llc, layer_3_identifier)),
    I(NS_OP_FIELD, 0, 31, 32, OF(ns_i_llc, layer_3_protocol)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_llc, layer_3_optional_information)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr AU1_HLC_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_hlc, coding_standard)),
    I(NS_OP_CONST, 2, 7, 4, OF(ns_i_hlc, interpretation)),
    I(NS_OP_CONST, 0, 3, 1, OF(ns_i_hlc, presentation_method)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 0, 127, 39, OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr AU1_RESTART_IND_P[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 3, 15),
    I(NS_OP_FIELD, 0, 7, 45, OF(ns_i_restart_ind, restart_class)),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, au1_restart_spdu),
};
const ns_instr AU1_DIAG_P[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_cause, diagnostic_length), OF(ns_i_cause, diagnostic_text)),
    I(NS_OP_END),
};
const ns_instr AU1_CHAN_ID_PRI_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_chan_id, primary_rate_coding_standard)),
    I(NS_OP_CONST, 4, 1, 0, OF(ns_i_chan_id, number_map)),
    I(NS_OP_CONST, 0, 15, 3, OF(ns_i_chan_id, channel_type)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 0, 255, 7, OF(ns_i_chan_id, channel_number)),
    I(NS_OP_NEXT),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, au1_get_chan_id),
};

template <class T> struct df_pair { T spdu; T ssdu; };

const df_pair<ns_i_bc> df_au1_bc = [] {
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
    return d;
}();
const df_pair<ns_i_cause> df_au1_cause = [] {
    df_pair<ns_i_cause> d{ns_prog::absent<ns_i_cause>(), ns_prog::absent<ns_i_cause>()};
    d.spdu.coding_standard = 0;
    d.spdu.location = 0;
    d.spdu.cause_class = 1;
    d.spdu.cause_value = 0;
    d.ssdu.coding_standard = 0;
    d.ssdu.location = 2;
    d.ssdu.cause_class = 1;
    d.ssdu.cause_value = 0;
    return d;
}();
const df_pair<ns_i_call_state> df_au1_call_state = [] {
    df_pair<ns_i_call_state> d{ns_prog::absent<ns_i_call_state>(), ns_prog::absent<ns_i_call_state>()};
    d.spdu.coding_standard = 0;
    d.spdu.call_state_value = 0;
    d.ssdu.coding_standard = 0;
    d.ssdu.call_state_value = 0;
    return d;
}();
const df_pair<ns_i_chan_id> df_au1_chan_id = [] {
    df_pair<ns_i_chan_id> d{ns_prog::absent<ns_i_chan_id>(), ns_prog::absent<ns_i_chan_id>()};
    d.spdu.interface_identifier_present = 0;
    d.spdu.interface_type = 0;
    d.spdu.preferred_exclusive = 0;
    d.spdu.d_channel_indicator = 1;
    d.spdu.channel_selection = 3;
    d.ssdu.interface_identifier_present = 0;
    d.ssdu.interface_type = 0;
    d.ssdu.preferred_exclusive = 0;
    d.ssdu.d_channel_indicator = 1;
    d.ssdu.channel_selection = 3;
    d.ssdu.primary_rate_coding_standard = 0;
    d.ssdu.number_map = 0;
    d.ssdu.channel_type = 3;
    return d;
}();
const df_pair<ns_i_progress_ind> df_au1_progress_ind = [] {
    df_pair<ns_i_progress_ind> d{ns_prog::absent<ns_i_progress_ind>(), ns_prog::absent<ns_i_progress_ind>()};
    d.spdu.coding_standard = 0;
    d.spdu.location = 2;
    d.spdu.progress_description = 1;
    d.ssdu.coding_standard = 0;
    d.ssdu.location = 0;
    d.ssdu.progress_description = 1;
    return d;
}();
const df_pair<ns_i_display> df_au1_display = [] {
    df_pair<ns_i_display> d{ns_prog::absent<ns_i_display>(), ns_prog::absent<ns_i_display>()};
    return d;
}();
const df_pair<ns_i_keypad> df_au1_keypad = [] {
    df_pair<ns_i_keypad> d{ns_prog::absent<ns_i_keypad>(), ns_prog::absent<ns_i_keypad>()};
    return d;
}();
const df_pair<ns_i_calling_nb> df_au1_calling_nb = [] {
    df_pair<ns_i_calling_nb> d{ns_prog::absent<ns_i_calling_nb>(), ns_prog::absent<ns_i_calling_nb>()};
    d.spdu.type_of_number = 2;
    d.spdu.numbering_plan = 1;
    d.spdu.presentation_indicator = 0;
    d.spdu.screening_indicator = 1;
    d.ssdu.type_of_number = 2;
    d.ssdu.numbering_plan = 1;
    d.ssdu.presentation_indicator = 0;
    d.ssdu.screening_indicator = 1;
    return d;
}();
const df_pair<ns_i_sub_add> df_au1_calling_sub_add = [] {
    df_pair<ns_i_sub_add> d{ns_prog::absent<ns_i_sub_add>(), ns_prog::absent<ns_i_sub_add>()};
    d.spdu.type_of_subaddress = 0;
    d.spdu.odd_even_indicator = 0;
    d.ssdu.type_of_subaddress = 0;
    d.ssdu.odd_even_indicator = 0;
    return d;
}();
const df_pair<ns_i_called_nb> df_au1_called_nb = [] {
    df_pair<ns_i_called_nb> d{ns_prog::absent<ns_i_called_nb>(), ns_prog::absent<ns_i_called_nb>()};
    d.spdu.type_of_number = 2;
    d.spdu.numbering_plan = 1;
    d.ssdu.type_of_number = 2;
    d.ssdu.numbering_plan = 1;
    return d;
}();
const df_pair<ns_i_sub_add> df_au1_called_sub_add = [] {
    df_pair<ns_i_sub_add> d{ns_prog::absent<ns_i_sub_add>(), ns_prog::absent<ns_i_sub_add>()};
    d.spdu.type_of_subaddress = 0;
    d.spdu.odd_even_indicator = 0;
    d.ssdu.type_of_subaddress = 0;
    d.ssdu.odd_even_indicator = 0;
    return d;
}();
const df_pair<ns_i_llc> df_au1_llc = [] {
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
const df_pair<ns_i_hlc> df_au1_hlc = [] {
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
const df_pair<ns_i_restart_ind> df_au1_restart_ind = [] {
    df_pair<ns_i_restart_ind> d{ns_prog::absent<ns_i_restart_ind>(), ns_prog::absent<ns_i_restart_ind>()};
    d.spdu.restart_class = 7;
    d.ssdu.restart_class = 7;
    return d;
}();

} // namespace

extern "C" {

const ns_tab_ie_row AU1_TAB_IE[AU1_SIZE_TAB_IE] = {
    {0x0004, AU1_BC_P, sizeof(ns_i_bc), reinterpret_cast<uint8_t*>(i_bc), &df_au1_bc.spdu, &df_au1_bc.ssdu, 1, 0, sizeof(i_bc)},  // bearer capability
    {0x0008, AU1_CAUSE_P, sizeof(ns_i_cause), reinterpret_cast<uint8_t*>(i_cause), &df_au1_cause.spdu, &df_au1_cause.ssdu, 1, 0, sizeof(i_cause)},  // cause
    {0x0014, AU1_CALL_STATE_P, sizeof(ns_i_call_state), reinterpret_cast<uint8_t*>(i_call_state), &df_au1_call_state.spdu, &df_au1_call_state.ssdu, 1, 0, sizeof(i_call_state)},  // call state
    {0x0018, AU1_CHAN_ID_P, sizeof(ns_i_chan_id), reinterpret_cast<uint8_t*>(i_chan_id), &df_au1_chan_id.spdu, &df_au1_chan_id.ssdu, 1, 0, sizeof(i_chan_id)},  // channel identification
    {0x001E, AU1_PROGRESS_IND_P, sizeof(ns_i_progress_ind), reinterpret_cast<uint8_t*>(i_progress_ind), &df_au1_progress_ind.spdu, &df_au1_progress_ind.ssdu, 1, 0, sizeof(i_progress_ind)},  // progress indicator
    {0x0028, AU1_DISPLAY_P, sizeof(ns_i_display), reinterpret_cast<uint8_t*>(i_display), &df_au1_display.spdu, &df_au1_display.ssdu, 1, 0, sizeof(i_display)},  // display
    {0x002C, AU1_KEYPAD_P, sizeof(ns_i_keypad), reinterpret_cast<uint8_t*>(i_keypad), &df_au1_keypad.spdu, &df_au1_keypad.ssdu, 1, 0, sizeof(i_keypad)},  // keypad facility
    {0x006C, AU1_CALLING_NB_P, sizeof(ns_i_calling_nb), reinterpret_cast<uint8_t*>(i_calling_nb), &df_au1_calling_nb.spdu, &df_au1_calling_nb.ssdu, 2, 0, sizeof(i_calling_nb)},  // calling party number
    {0x006D, AU1_CALLING_SUB_ADD_P, sizeof(ns_i_sub_add), reinterpret_cast<uint8_t*>(i_calling_sub_add), &df_au1_calling_sub_add.spdu, &df_au1_calling_sub_add.ssdu, 1, 0, sizeof(i_calling_sub_add)},  // calling party subaddress
    {0x0070, AU1_CALLED_NB_P, sizeof(ns_i_called_nb), reinterpret_cast<uint8_t*>(i_called_nb), &df_au1_called_nb.spdu, &df_au1_called_nb.ssdu, 1, 0, sizeof(i_called_nb)},  // called party number
    {0x0071, AU1_CALLED_SUB_ADD_P, sizeof(ns_i_sub_add), reinterpret_cast<uint8_t*>(i_called_sub_add), &df_au1_called_sub_add.spdu, &df_au1_called_sub_add.ssdu, 1, 0, sizeof(i_called_sub_add)},  // called party subaddress
    {0x007C, AU1_LLC_P, sizeof(ns_i_llc), reinterpret_cast<uint8_t*>(i_llc), &df_au1_llc.spdu, &df_au1_llc.ssdu, 1, 0, sizeof(i_llc)},  // low layer compatibility
    {0x007D, AU1_HLC_P, sizeof(ns_i_hlc), reinterpret_cast<uint8_t*>(i_hlc), &df_au1_hlc.spdu, &df_au1_hlc.ssdu, 1, 0, sizeof(i_hlc)},  // high layer compatibility
    {0x0079, AU1_RESTART_IND_P, sizeof(ns_i_restart_ind), reinterpret_cast<uint8_t*>(i_restart_ind), &df_au1_restart_ind.spdu, &df_au1_restart_ind.ssdu, 1, 0, sizeof(i_restart_ind)},  // restart indicator
};

} // extern "C"

namespace au1_prog {
extern const ns_instr* const AU1_BC_P_ref = AU1_BC_P;
extern const ns_instr* const AU1_CAUSE_P_ref = AU1_CAUSE_P;
extern const ns_instr* const AU1_CALL_STATE_P_ref = AU1_CALL_STATE_P;
extern const ns_instr* const AU1_CHAN_ID_P_ref = AU1_CHAN_ID_P;
extern const ns_instr* const AU1_PROGRESS_IND_P_ref = AU1_PROGRESS_IND_P;
extern const ns_instr* const AU1_DISPLAY_P_ref = AU1_DISPLAY_P;
extern const ns_instr* const AU1_KEYPAD_P_ref = AU1_KEYPAD_P;
extern const ns_instr* const AU1_CALLING_NB_P_ref = AU1_CALLING_NB_P;
extern const ns_instr* const AU1_CALLING_SUB_ADD_P_ref = AU1_CALLING_SUB_ADD_P;
extern const ns_instr* const AU1_CALLED_NB_P_ref = AU1_CALLED_NB_P;
extern const ns_instr* const AU1_CALLED_SUB_ADD_P_ref = AU1_CALLED_SUB_ADD_P;
extern const ns_instr* const AU1_LLC_P_ref = AU1_LLC_P;
extern const ns_instr* const AU1_HLC_P_ref = AU1_HLC_P;
extern const ns_instr* const AU1_RESTART_IND_P_ref = AU1_RESTART_IND_P;
extern const ns_instr* const AU1_DIAG_P_ref = AU1_DIAG_P;
extern const ns_instr* const AU1_CHAN_ID_PRI_P_ref = AU1_CHAN_ID_PRI_P;
extern const named_prog AU1_MSG_PROGS[] = {
    {"AU1_BC_P", AU1_BC_P},
    {"AU1_CAUSE_P", AU1_CAUSE_P},
    {"AU1_CALL_STATE_P", AU1_CALL_STATE_P},
    {"AU1_CHAN_ID_P", AU1_CHAN_ID_P},
    {"AU1_PROGRESS_IND_P", AU1_PROGRESS_IND_P},
    {"AU1_DISPLAY_P", AU1_DISPLAY_P},
    {"AU1_KEYPAD_P", AU1_KEYPAD_P},
    {"AU1_CALLING_NB_P", AU1_CALLING_NB_P},
    {"AU1_CALLING_SUB_ADD_P", AU1_CALLING_SUB_ADD_P},
    {"AU1_CALLED_NB_P", AU1_CALLED_NB_P},
    {"AU1_CALLED_SUB_ADD_P", AU1_CALLED_SUB_ADD_P},
    {"AU1_LLC_P", AU1_LLC_P},
    {"AU1_HLC_P", AU1_HLC_P},
    {"AU1_RESTART_IND_P", AU1_RESTART_IND_P},
    {"AU1_DIAG_P", AU1_DIAG_P},
    {"AU1_CHAN_ID_PRI_P", AU1_CHAN_ID_PRI_P},
};
extern const unsigned AU1_MSG_PROGS_NB = 16;
} // namespace au1_prog
