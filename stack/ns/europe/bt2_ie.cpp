// Generated from the BT ISDN2 variant's tables; edit the tables, not by hand.
#include <cstring>

#include "stack/ns/europe/bt2_tables.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"

namespace {

using ns_prog::I;
#define OF(s, f) static_cast<uint16_t>(offsetof(s, f))

const ns_instr BT2_BC_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 7, OF(ns_i_bc, coding_standard)),
    I(NS_OP_FIELD, 0, 31, 24, OF(ns_i_bc, transfer_capability)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 5, 3, 26, OF(ns_i_bc, transfer_mode)),
    I(NS_OP_XFIELD, 0, 31, 5, OF(ns_i_bc, transfer_mode), OF(ns_i_bc, transfer_rate)),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, bt2_spdu_bc_5),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 1, OF(ns_i_bc, layer_1_identifier)),
    I(NS_OP_FIELD, 0, 31, 17, OF(ns_i_bc, layer_1_protocol)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, layer_1_protocol), 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 22, OF(ns_i_bc, synchronous_asynchronous)),
    I(NS_OP_SPARE, 5, 1),
    I(NS_OP_XFIELD, 0, 31, 3, OF(ns_i_bc, synchronous_asynchronous), OF(ns_i_bc, user_rate)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_SPARE, 5, 3),
    I(NS_OP_FIELD, 3, 3, 12, OF(ns_i_bc, nic_on_transmission)),
    I(NS_OP_SPARE, 0, 7),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 21, OF(ns_i_bc, stop_bits)),
    I(NS_OP_FIELD, 3, 3, 8, OF(ns_i_bc, data_bits)),
    I(NS_OP_FIELD, 0, 7, 14, OF(ns_i_bc, parity)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 9, OF(ns_i_bc, duplex_mode)),
    I(NS_OP_FIELD, 0, 63, 11, OF(ns_i_bc, modem_type)),
    I(NS_OP_ENDIF),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, layer_1_protocol), 0, 0, 7),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 22, OF(ns_i_bc, synchronous_asynchronous)),
    I(NS_OP_SPARE, 5, 1),
    I(NS_OP_XFIELD, 0, 31, 3, OF(ns_i_bc, synchronous_asynchronous), OF(ns_i_bc, user_rate)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, bt2_spdu_bc_out),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 2, OF(ns_i_bc, layer_2_identifier)),
    I(NS_OP_FIELD, 0, 31, 18, OF(ns_i_bc, layer_2_protocol)),
    I(NS_OP_GRPEND),
    I(NS_OP_CONST, 5, 3, 3, OF(ns_i_bc, layer_3_identifier)),
    I(NS_OP_FIELD, 0, 31, 19, OF(ns_i_bc, layer_3_protocol)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_ENDIF),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, bt2_spdu_bc_in),
};
const ns_instr BT2_CAUSE_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 7, OF(ns_i_cause, coding_standard)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 0, 15, 25, OF(ns_i_cause, location)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 4, 7, 1, OF(ns_i_cause, cause_class)),
    I(NS_OP_XFIELD, 0, 15, 1, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr BT2_CALL_ID_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_call_id, length), OF(ns_i_call_id, text)),
    I(NS_OP_END),
};
const ns_instr BT2_CALL_STATE_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 6, 3, 7, OF(ns_i_call_state, coding_standard)),
    I(NS_OP_XFIELD, 0, 63, 4, OF(ns_i_call_state, coding_standard), OF(ns_i_call_state, call_state_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr BT2_CHAN_ID_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 1, 0, OF(ns_i_chan_id, interface_identifier_present)),
    I(NS_OP_FIELD, 5, 1, 10, OF(ns_i_chan_id, interface_type)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 3, 1, 4, OF(ns_i_chan_id, preferred_exclusive)),
    I(NS_OP_SPARE, 2, 1),
    I(NS_OP_XFIELD, 0, 3, 2, OF(ns_i_chan_id, interface_type), OF(ns_i_chan_id, channel_selection)),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, bt2_chan_id_spdu),
};
const ns_instr BT2_CHAN_ID_PRI_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 7, OF(ns_i_chan_id, primary_rate_coding_standard)),
    I(NS_OP_CONST, 4, 1, 0, OF(ns_i_chan_id, number_map)),
    I(NS_OP_FIELD, 0, 15, 6, OF(ns_i_chan_id, channel_type)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 0, 127, 5, OF(ns_i_chan_id, channel_number)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr BT2_PROGRESS_IND_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_progress_ind, coding_standard)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 0, 15, 16, OF(ns_i_progress_ind, location)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 0, 127, 15, OF(ns_i_progress_ind, progress_description)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr BT2_NOTIF_IND_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 127, 13, OF(ns_i_notif_ind, notification_description)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr BT2_DISPLAY_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_display, length), OF(ns_i_display, text)),
    I(NS_OP_END),
};
const ns_instr BT2_KEYPAD_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_keypad, length), OF(ns_i_keypad, text)),
    I(NS_OP_END),
};
const ns_instr BT2_CALLING_NB_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 29, OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_FIELD, 0, 15, 2, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, bt2_calling_nb_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 3, OF(ns_i_calling_nb, presentation_indicator)),
    I(NS_OP_SPARE, 2, 7),
    I(NS_OP_FIELD, 0, 3, 20, OF(ns_i_calling_nb, screening_indicator)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr BT2_CALLED_NB_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 28, OF(ns_i_called_nb, type_of_number)),
    I(NS_OP_FIELD, 0, 15, 27, OF(ns_i_called_nb, numbering_plan)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_END),
};
const ns_instr BT2_CALLED_SUB_ADD_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 31, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 3, 1, 30, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_SPARE, 0, 7),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_END),
};
const ns_instr BT2_LLC_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 7, OF(ns_i_llc, coding_standard)),
    I(NS_OP_FIELD, 0, 31, 24, OF(ns_i_llc, transfer_capability)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 5, 3, 26, OF(ns_i_llc, transfer_mode)),
    I(NS_OP_XFIELD, 0, 31, 5, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, transfer_rate)),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, bt2_spdu_llc_5),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_CONST, 5, 3, 1, OF(ns_i_llc, layer_1_identifier)),
    I(NS_OP_FIELD, 0, 31, 17, OF(ns_i_llc, layer_1_protocol)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, layer_1_protocol), 0, 0, 1),
    I(NS_OP_FIELD, 6, 1, 22, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_SPARE, 5, 1),
    I(NS_OP_XFIELD, 0, 31, 3, OF(ns_i_llc, synchronous_asynchronous), OF(ns_i_llc, user_rate)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_SPARE, 5, 3),
    I(NS_OP_FIELD, 3, 3, 12, OF(ns_i_llc, nic_on_transmission)),
    I(NS_OP_SPARE, 0, 7),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 21, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 3, 3, 8, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 0, 7, 14, OF(ns_i_llc, parity)),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 6, 1, 9, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 0, 63, 11, OF(ns_i_llc, modem_type)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, layer_1_protocol), 0, 0, 7),
    I(NS_OP_FIELD, 6, 1, 22, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_SPARE, 5, 1),
    I(NS_OP_XFIELD, 0, 31, 3, OF(ns_i_llc, synchronous_asynchronous), OF(ns_i_llc, user_rate)),
    I(NS_OP_ENDIF),
    I(NS_OP_CONST, 5, 3, 2, OF(ns_i_llc, layer_2_identifier)),
    I(NS_OP_FIELD, 0, 31, 18, OF(ns_i_llc, layer_2_protocol)),
    I(NS_OP_GRPEND),
    I(NS_OP_CONST, 5, 3, 3, OF(ns_i_llc, layer_3_identifier)),
    I(NS_OP_FIELD, 0, 31, 19, OF(ns_i_llc, layer_3_protocol)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr BT2_HLC_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_hlc, coding_standard)),
    I(NS_OP_CONST, 2, 7, 4, OF(ns_i_hlc, interpretation)),
    I(NS_OP_CONST, 0, 3, 1, OF(ns_i_hlc, presentation_method)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 0, 127, 23, OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};

template <class T> struct df_pair { T spdu; T ssdu; };

const df_pair<ns_i_bc> df_bt2_bc = [] {
    df_pair<ns_i_bc> d{ns_prog::absent<ns_i_bc>(), ns_prog::absent<ns_i_bc>()};
    d.spdu.coding_standard = 0;
    d.spdu.transfer_capability = 16;
    d.spdu.transfer_mode = 0;
    d.spdu.transfer_rate = 16;
    d.spdu.layer_1_identifier = 1;
    d.spdu.layer_2_identifier = 2;
    d.spdu.layer_3_identifier = 3;
    d.ssdu.coding_standard = 0;
    d.ssdu.transfer_capability = 16;
    d.ssdu.transfer_mode = 0;
    d.ssdu.transfer_rate = 16;
    d.ssdu.layer_1_identifier = 1;
    d.ssdu.layer_2_identifier = 2;
    d.ssdu.layer_3_identifier = 3;
    return d;
}();
const df_pair<ns_i_cause> df_bt2_cause = [] {
    df_pair<ns_i_cause> d{ns_prog::absent<ns_i_cause>(), ns_prog::absent<ns_i_cause>()};
    d.spdu.coding_standard = 0;
    d.spdu.location = 2;
    d.spdu.cause_class = 1;
    d.spdu.cause_value = 0;
    d.spdu.diagnostic_length = 0;
    d.ssdu.coding_standard = 0;
    d.ssdu.location = 0;
    d.ssdu.cause_class = 1;
    d.ssdu.cause_value = 0;
    d.ssdu.diagnostic_length = 0;
    return d;
}();
const df_pair<ns_i_call_id> df_bt2_call_id = [] {
    df_pair<ns_i_call_id> d{ns_prog::absent<ns_i_call_id>(), ns_prog::absent<ns_i_call_id>()};
    d.spdu.length = 0;
    d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_call_state> df_bt2_call_state = [] {
    df_pair<ns_i_call_state> d{ns_prog::absent<ns_i_call_state>(), ns_prog::absent<ns_i_call_state>()};
    d.spdu.coding_standard = 0;
    d.spdu.call_state_value = 0;
    d.ssdu.coding_standard = 0;
    d.ssdu.call_state_value = 0;
    return d;
}();
const df_pair<ns_i_chan_id> df_bt2_chan_id = [] {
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
const df_pair<ns_i_progress_ind> df_bt2_progress_ind = [] {
    df_pair<ns_i_progress_ind> d{ns_prog::absent<ns_i_progress_ind>(), ns_prog::absent<ns_i_progress_ind>()};
    d.spdu.coding_standard = 0;
    d.spdu.location = 0;
    d.spdu.progress_description = 1;
    d.ssdu.coding_standard = 0;
    d.ssdu.location = 0;
    d.ssdu.progress_description = 3;
    return d;
}();
const df_pair<ns_i_notif_ind> df_bt2_notif_ind = [] {
    df_pair<ns_i_notif_ind> d{ns_prog::absent<ns_i_notif_ind>(), ns_prog::absent<ns_i_notif_ind>()};
    d.spdu.notification_description = 0;
    d.ssdu.notification_description = 0;
    return d;
}();
const df_pair<ns_i_display> df_bt2_display = [] {
    df_pair<ns_i_display> d{ns_prog::absent<ns_i_display>(), ns_prog::absent<ns_i_display>()};
    d.spdu.length = 0;
    d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_keypad> df_bt2_keypad = [] {
    df_pair<ns_i_keypad> d{ns_prog::absent<ns_i_keypad>(), ns_prog::absent<ns_i_keypad>()};
    return d;
}();
const df_pair<ns_i_calling_nb> df_bt2_calling_nb = [] {
    df_pair<ns_i_calling_nb> d{ns_prog::absent<ns_i_calling_nb>(), ns_prog::absent<ns_i_calling_nb>()};
    d.spdu.type_of_number = 0;
    d.spdu.numbering_plan = 0;
    d.spdu.presentation_indicator = 0;
    d.spdu.screening_indicator = 0;
    d.ssdu.type_of_number = 0;
    d.ssdu.numbering_plan = 0;
    d.ssdu.presentation_indicator = 0;
    d.ssdu.screening_indicator = 0;
    return d;
}();
const df_pair<ns_i_called_nb> df_bt2_called_nb = [] {
    df_pair<ns_i_called_nb> d{ns_prog::absent<ns_i_called_nb>(), ns_prog::absent<ns_i_called_nb>()};
    d.spdu.type_of_number = 0;
    d.spdu.numbering_plan = 0;
    d.ssdu.type_of_number = 0;
    d.ssdu.numbering_plan = 0;
    return d;
}();
const df_pair<ns_i_sub_add> df_bt2_called_sub_add = [] {
    df_pair<ns_i_sub_add> d{ns_prog::absent<ns_i_sub_add>(), ns_prog::absent<ns_i_sub_add>()};
    d.spdu.type_of_subaddress = 2;
    d.spdu.odd_even_indicator = 0;
    d.spdu.length = 0;
    d.ssdu.type_of_subaddress = 2;
    d.ssdu.odd_even_indicator = 0;
    d.ssdu.length = 0;
    return d;
}();
const df_pair<ns_i_llc> df_bt2_llc = [] {
    df_pair<ns_i_llc> d{ns_prog::absent<ns_i_llc>(), ns_prog::absent<ns_i_llc>()};
    d.spdu.coding_standard = 0;
    d.spdu.transfer_capability = 8;
    d.spdu.transfer_mode = 0;
    d.spdu.transfer_rate = 16;
    d.spdu.layer_1_identifier = 1;
    d.spdu.layer_2_identifier = 2;
    d.spdu.layer_3_identifier = 3;
    d.ssdu.coding_standard = 0;
    d.ssdu.transfer_capability = 8;
    d.ssdu.transfer_mode = 0;
    d.ssdu.transfer_rate = 16;
    d.ssdu.layer_1_identifier = 1;
    d.ssdu.layer_2_identifier = 2;
    d.ssdu.layer_3_identifier = 3;
    return d;
}();
const df_pair<ns_i_hlc> df_bt2_hlc = [] {
    df_pair<ns_i_hlc> d{ns_prog::absent<ns_i_hlc>(), ns_prog::absent<ns_i_hlc>()};
    d.spdu.coding_standard = 0;
    d.spdu.interpretation = 4;
    d.spdu.presentation_method = 1;
    d.ssdu.coding_standard = 0;
    d.ssdu.interpretation = 4;
    d.ssdu.presentation_method = 1;
    d.ssdu.high_layer_characteristics = 1;
    return d;
}();

} // namespace

extern "C" {

const ns_tab_ie_row BT2_TAB_IE[BT2_SIZE_TAB_IE] = {
    {0x0004, BT2_BC_SPDU, sizeof(ns_i_bc), reinterpret_cast<uint8_t*>(i_bc), &df_bt2_bc.spdu, &df_bt2_bc.ssdu, 1, 0, sizeof(i_bc)},  // bearer capability
    {0x0008, BT2_CAUSE_SPDU, sizeof(ns_i_cause), reinterpret_cast<uint8_t*>(i_cause), &df_bt2_cause.spdu, &df_bt2_cause.ssdu, 1, 0, sizeof(i_cause)},  // cause
    {0x0010, BT2_CALL_ID_SPDU, sizeof(ns_i_call_id), reinterpret_cast<uint8_t*>(i_call_id), &df_bt2_call_id.spdu, &df_bt2_call_id.ssdu, 1, 0, sizeof(i_call_id)},  // call identity
    {0x0014, BT2_CALL_STATE_SPDU, sizeof(ns_i_call_state), reinterpret_cast<uint8_t*>(i_call_state), &df_bt2_call_state.spdu, &df_bt2_call_state.ssdu, 1, 0, sizeof(i_call_state)},  // call state
    {0x0018, BT2_CHAN_ID_SPDU, sizeof(ns_i_chan_id), reinterpret_cast<uint8_t*>(i_chan_id), &df_bt2_chan_id.spdu, &df_bt2_chan_id.ssdu, 1, 0, sizeof(i_chan_id)},  // channel identification
    {0x001E, BT2_PROGRESS_IND_SPDU, sizeof(ns_i_progress_ind), reinterpret_cast<uint8_t*>(i_progress_ind), &df_bt2_progress_ind.spdu, &df_bt2_progress_ind.ssdu, 1, 0, sizeof(i_progress_ind)},  // progress indicator
    {0x0027, BT2_NOTIF_IND_SPDU, sizeof(ns_i_notif_ind), reinterpret_cast<uint8_t*>(i_notif_ind), &df_bt2_notif_ind.spdu, &df_bt2_notif_ind.ssdu, 1, 0, sizeof(i_notif_ind)},  // notification indicator
    {0x0028, BT2_DISPLAY_SPDU, sizeof(ns_i_display), reinterpret_cast<uint8_t*>(i_display), &df_bt2_display.spdu, &df_bt2_display.ssdu, 1, 0, sizeof(i_display)},  // display
    {0x002C, BT2_KEYPAD_SPDU, sizeof(ns_i_keypad), reinterpret_cast<uint8_t*>(i_keypad), &df_bt2_keypad.spdu, &df_bt2_keypad.ssdu, 1, 0, sizeof(i_keypad)},  // keypad facility
    {0x006C, BT2_CALLING_NB_SPDU, sizeof(ns_i_calling_nb), reinterpret_cast<uint8_t*>(i_calling_nb), &df_bt2_calling_nb.spdu, &df_bt2_calling_nb.ssdu, 2, 0, sizeof(i_calling_nb)},  // calling party number
    {0x0070, BT2_CALLED_NB_SPDU, sizeof(ns_i_called_nb), reinterpret_cast<uint8_t*>(i_called_nb), &df_bt2_called_nb.spdu, &df_bt2_called_nb.ssdu, 1, 0, sizeof(i_called_nb)},  // called party number
    {0x0071, BT2_CALLED_SUB_ADD_SPDU, sizeof(ns_i_sub_add), reinterpret_cast<uint8_t*>(i_called_sub_add), &df_bt2_called_sub_add.spdu, &df_bt2_called_sub_add.ssdu, 1, 0, sizeof(i_called_sub_add)},  // called party subaddress
    {0x007C, BT2_LLC_SPDU, sizeof(ns_i_llc), reinterpret_cast<uint8_t*>(i_llc), &df_bt2_llc.spdu, &df_bt2_llc.ssdu, 1, 0, sizeof(i_llc)},  // low layer compatibility
    {0x007D, BT2_HLC_SPDU, sizeof(ns_i_hlc), reinterpret_cast<uint8_t*>(i_hlc), &df_bt2_hlc.spdu, &df_bt2_hlc.ssdu, 1, 0, sizeof(i_hlc)},  // high layer compatibility
    {0x0F21, nullptr, 0, nullptr, nullptr, nullptr, 1, 0, 0},  // sending complete
};

} // extern "C"

namespace bt2_prog {
extern const ns_instr* const BT2_BC_SPDU_ref = BT2_BC_SPDU;
extern const ns_instr* const BT2_CAUSE_SPDU_ref = BT2_CAUSE_SPDU;
extern const ns_instr* const BT2_CALL_ID_SPDU_ref = BT2_CALL_ID_SPDU;
extern const ns_instr* const BT2_CALL_STATE_SPDU_ref = BT2_CALL_STATE_SPDU;
extern const ns_instr* const BT2_CHAN_ID_SPDU_ref = BT2_CHAN_ID_SPDU;
extern const ns_instr* const BT2_CHAN_ID_PRI_P_ref = BT2_CHAN_ID_PRI_P;
extern const ns_instr* const BT2_PROGRESS_IND_SPDU_ref = BT2_PROGRESS_IND_SPDU;
extern const ns_instr* const BT2_NOTIF_IND_SPDU_ref = BT2_NOTIF_IND_SPDU;
extern const ns_instr* const BT2_DISPLAY_SPDU_ref = BT2_DISPLAY_SPDU;
extern const ns_instr* const BT2_KEYPAD_SPDU_ref = BT2_KEYPAD_SPDU;
extern const ns_instr* const BT2_CALLING_NB_SPDU_ref = BT2_CALLING_NB_SPDU;
extern const ns_instr* const BT2_CALLED_NB_SPDU_ref = BT2_CALLED_NB_SPDU;
extern const ns_instr* const BT2_CALLED_SUB_ADD_SPDU_ref = BT2_CALLED_SUB_ADD_SPDU;
extern const ns_instr* const BT2_LLC_SPDU_ref = BT2_LLC_SPDU;
extern const ns_instr* const BT2_HLC_SPDU_ref = BT2_HLC_SPDU;
extern const named_prog BT2_MSG_PROGS[] = {
    {"BT2_BC_SPDU", BT2_BC_SPDU},
    {"BT2_CAUSE_SPDU", BT2_CAUSE_SPDU},
    {"BT2_CALL_ID_SPDU", BT2_CALL_ID_SPDU},
    {"BT2_CALL_STATE_SPDU", BT2_CALL_STATE_SPDU},
    {"BT2_CHAN_ID_SPDU", BT2_CHAN_ID_SPDU},
    {"BT2_CHAN_ID_PRI_P", BT2_CHAN_ID_PRI_P},
    {"BT2_PROGRESS_IND_SPDU", BT2_PROGRESS_IND_SPDU},
    {"BT2_NOTIF_IND_SPDU", BT2_NOTIF_IND_SPDU},
    {"BT2_DISPLAY_SPDU", BT2_DISPLAY_SPDU},
    {"BT2_KEYPAD_SPDU", BT2_KEYPAD_SPDU},
    {"BT2_CALLING_NB_SPDU", BT2_CALLING_NB_SPDU},
    {"BT2_CALLED_NB_SPDU", BT2_CALLED_NB_SPDU},
    {"BT2_CALLED_SUB_ADD_SPDU", BT2_CALLED_SUB_ADD_SPDU},
    {"BT2_LLC_SPDU", BT2_LLC_SPDU},
    {"BT2_HLC_SPDU", BT2_HLC_SPDU},
};
extern const unsigned BT2_MSG_PROGS_NB = 15;
} // namespace bt2_prog
