// Generated from the AT&T 5ESS variant's tables; edit the tables, not by hand.
#include <cstring>

#include "stack/ns/usa/at5_tables.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"

namespace {

using ns_prog::I;
#define OF(s, f) static_cast<uint16_t>(offsetof(s, f))

const ns_instr AT5_BC_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_bc, coding_standard)),
    I(NS_OP_FIELD, 0, 31, 34, OF(ns_i_bc, transfer_capability)),
    I(NS_OP_GRPEND),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, transfer_capability), 0, 0, 0),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_bc, transfer_mode)),
    I(NS_OP_CONST, 0, 31, 16, OF(ns_i_bc, transfer_rate)),
    I(NS_OP_GRPEND),
    I(NS_OP_CONST, 5, 3, 1, OF(ns_i_bc, layer_1_identifier)),
    I(NS_OP_CONST, 0, 31, 2, OF(ns_i_bc, layer_1_protocol)),
    I(NS_OP_GRPEND),
    I(NS_OP_ELSE),
    I(NS_OP_FIELD, 5, 3, 35, OF(ns_i_bc, transfer_mode)),
    I(NS_OP_XFIELD, 0, 31, 7, OF(ns_i_bc, transfer_mode), OF(ns_i_bc, transfer_rate)),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, at5_bc_is_layer_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, transfer_mode), 0, 0, 0),
    I(NS_OP_CONST, 5, 3, 1, OF(ns_i_bc, layer_1_identifier)),
    I(NS_OP_XFIELD, 0, 31, 1, OF(ns_i_bc, layer_1_identifier), OF(ns_i_bc, layer_1_protocol)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, layer_1_protocol), 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_SPARE, 5, 3),
    I(NS_OP_CONST, 0, 31, 15, OF(ns_i_bc, user_rate)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_ELSE),
    I(NS_OP_XFIELD, 5, 3, 3, OF(ns_i_bc, transfer_mode), OF(ns_i_bc, layer_1_identifier)),
    I(NS_OP_XFIELD, 0, 31, 1, OF(ns_i_bc, layer_1_identifier), OF(ns_i_bc, layer_1_protocol)),
    I(NS_OP_GRPEND),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, at5_bc_layer_nb_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_XFIELD, 5, 3, 3, OF(ns_i_bc, transfer_mode), OF(ns_i_bc, layer_3_identifier)),
    I(NS_OP_XFIELD, 0, 31, 1, OF(ns_i_bc, layer_3_identifier), OF(ns_i_bc, layer_3_protocol)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_ENDIF),
    I(NS_OP_ENDIF),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr AT5_CAUSE_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_cause, coding_standard)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 0, 15, 21, OF(ns_i_cause, location)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 4, 7, 5, OF(ns_i_cause, cause_class)),
    I(NS_OP_XFIELD, 0, 15, 2, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_cause, diagnostic_length), OF(ns_i_cause, diagnostic_text)),
    I(NS_OP_END),
};
const ns_instr AT5_CALL_STATE_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 8, OF(ns_i_call_state, call_state_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr AT5_CHAN_ID_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 1, 0, OF(ns_i_chan_id, interface_identifier_present)),
    I(NS_OP_FIELD, 5, 1, 37, OF(ns_i_chan_id, interface_type)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 3, 1, 9, OF(ns_i_chan_id, preferred_exclusive)),
    I(NS_OP_CONST, 2, 1, 0, OF(ns_i_chan_id, d_channel_indicator)),
    I(NS_OP_XFIELD, 0, 3, 8, OF(ns_i_chan_id, interface_type), OF(ns_i_chan_id, channel_selection)),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, at5_chan_id_spdu),
};
const ns_instr AT5_PROGRESS_IND_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 0, OF(ns_i_progress_ind, coding_standard)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 0, 15, 28, OF(ns_i_progress_ind, location)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 0, 127, 27, OF(ns_i_progress_ind, progress_description)),
    I(NS_OP_GRPEND),
    I(NS_OP_END),
};
const ns_instr AT5_TE_CAP_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 3, 0, OF(ns_i_te_cap, o3_8_7)),
    I(NS_OP_CONST, 0, 63, 2, OF(ns_i_te_cap, o3_6_1)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr AT5_KEYPAD_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 3, 0, OF(ns_i_keypad, length), OF(ns_i_keypad, text)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, at5_keypad_spdu),
};
const ns_instr AT5_SIGNAL_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 29, OF(ns_i_signal, signal_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr AT5_CALLING_NB_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 25, OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_FIELD, 0, 15, 24, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_GRPEND),
    I(NS_OP_OPT),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr AT5_CALLED_NB_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 25, OF(ns_i_called_nb, type_of_number)),
    I(NS_OP_FIELD, 0, 15, 24, OF(ns_i_called_nb, numbering_plan)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 3, 0, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_END),
};
const ns_instr AT5_LLC_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 11, OF(ns_i_llc, coding_standard)),
    I(NS_OP_FIELD, 0, 31, 34, OF(ns_i_llc, transfer_capability)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 5, 3, 35, OF(ns_i_llc, transfer_mode)),
    I(NS_OP_XFIELD, 0, 31, 7, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, transfer_rate)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, at5_llc_4a_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 4, 7, 31, OF(ns_i_llc, structure)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, at5_llc_spdu),
    I(NS_OP_CONST, 2, 3, 0, OF(ns_i_llc, configuration)),
    I(NS_OP_CONST, 0, 3, 0, OF(ns_i_llc, establishment)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, at5_llc_4b_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_GRPNEXT),
    I(NS_OP_FIELD, 5, 3, 32, OF(ns_i_llc, symmetry)),
    I(NS_OP_XFIELD, 0, 31, 7, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, destination_rate)),
    I(NS_OP_ENDIF),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, transfer_mode), 0, 0, 0),
    I(NS_OP_OPT),
    I(NS_OP_ENDIF),
    I(NS_OP_XFIELD, 5, 3, 3, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, layer_1_identifier)),
    I(NS_OP_XFIELD, 0, 31, 4, OF(ns_i_llc, layer_1_identifier), OF(ns_i_llc, layer_1_protocol)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, layer_1_identifier), 0, 0, 1),
    I(NS_OP_IFIN, 0, 0, 0, OF(ns_i_llc, layer_1_protocol), 0, 0, 20),
    I(NS_OP_GRPNEXT),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, layer_1_protocol), 0, 0, 7),
    I(NS_OP_FIELD, 6, 1, 33, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_ELSE),
    I(NS_OP_SPARE, 6, 1),
    I(NS_OP_ENDIF),
    I(NS_OP_SPARE, 5, 1),
    I(NS_OP_FIELD, 0, 31, 36, OF(ns_i_llc, user_rate)),
    I(NS_OP_ENDIF),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, at5_llc_layer_nb_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_XFIELD, 5, 3, 3, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, layer_3_identifier)),
    I(NS_OP_XFIELD, 0, 31, 4, OF(ns_i_llc, layer_3_identifier), OF(ns_i_llc, layer_3_protocol)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr AT5_ENDPOINT_ID_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 255, 0, OF(ns_i_endpoint_id, user_service_identifier)),
    I(NS_OP_NEXT),
    I(NS_OP_FIELD, 7, 1, 18, OF(ns_i_endpoint_id, interpreter)),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_endpoint_id, terminal_identifier)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr AT5_SWITCHHOOK_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 17, OF(ns_i_switchhook, hook_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr AT5_UUI_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 0, 255, 8, OF(ns_i_uui, protocol_discriminator)),
    I(NS_OP_NEXT),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_END),
};
const ns_instr AT5_DISPLAY_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_display, length), OF(ns_i_display, text)),
    I(NS_OP_END),
};
const ns_instr AT5_ASSOC_TYPE_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 2, OF(ns_i_assoc_type, associated_type)),
    I(NS_OP_NEXT),  // passed as in every one-octet element
    I(NS_OP_END),
};
const ns_instr AT5_SEL_CALL_APPEAR_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, at5_sel_call_appear_spdu),
};
const ns_instr AT5_ORI_CALL_APPEAR_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, at5_ori_call_appear_spdu),
};
const ns_instr AT5_DEST_CALL_APPEAR_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, at5_dest_call_appear_spdu),
};
const ns_instr AT5_OTHER_CALL_REF_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_DIRECTION, 0, 0, NS_DIR_SPDU_DEC),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, at5_call_ref_to_conn_id),
    I(NS_OP_ELSE),
    I(NS_OP_RAW, 7, 1, 0, OF(ns_i_other_call_ref, flag_bit)),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_other_call_ref, call_reference_value)),
    I(NS_OP_NEXT),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr AT5_FEATURE_IND_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 6, 3, 4, OF(ns_i_feature_ind, button_type)),
    I(NS_OP_FIELD, 3, 7, 23, OF(ns_i_feature_ind, module_number)),
    I(NS_OP_FIELD, 0, 7, 30, OF(ns_i_feature_ind, status_type)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, at5_feature_ind_init_spdu),
    I(NS_OP_NEXT),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, at5_feature_ind_spdu),
};
const ns_instr AT5_ADJUNCT_CON_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 1, OF(ns_i_adjunct_con, adjunct_control_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr AT5_DISPLAY_FLD_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 15, 13, OF(ns_i_display_fld, display_mode)),
    I(NS_OP_FIELD, 0, 15, 15, OF(ns_i_display_fld, display_submode)),
    I(NS_OP_NEXT),
    I(NS_OP_FIELD, 0, 31, 14, OF(ns_i_display_fld, display_field_type)),
    I(NS_OP_SPARE, 5, 7),
    I(NS_OP_NEXT),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_display_fld, display_field_type), 0, 0, 1),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_display_fld, length), OF(ns_i_display_fld, text)),
    I(NS_OP_ELSE),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_display_fld, length), OF(ns_i_display_fld, text)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr AT5_FEATURE_ACT_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 6, 3, 3, OF(ns_i_feature_act, button_type)),
    I(NS_OP_FIELD, 3, 7, 23, OF(ns_i_feature_act, module_number)),
    I(NS_OP_CONST, 0, 7, 0, OF(ns_i_feature_act, reserved_bits)),
    I(NS_OP_NEXT),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, at5_feature_act_spdu),
};
const ns_instr AT5_DISPLAY_CON_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 0, 15),
    I(NS_OP_FIELD, 4, 15, 12, OF(ns_i_display_con, display_control_mode)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr AT5_KEYPAD_CON_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 7, OF(ns_i_keypad_con, call_reference_type)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr AT5_MANAGMNT_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 0, 255, 3, OF(ns_i_managmnt, protocol_octet)),
    I(NS_OP_NEXT),
    I(NS_OP_RAW, 0, 127, 0, OF(ns_i_managmnt, reference)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 4, 7, 26, OF(ns_i_managmnt, operation_class)),
    I(NS_OP_SPARE, 2, 3),
    I(NS_OP_XFIELD, 0, 7, 6, OF(ns_i_managmnt, operation_class), OF(ns_i_managmnt, operation_type)),
    I(NS_OP_GRPEND),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_managmnt, operation_class), 0, 0, 5),
    I(NS_OP_FIELD, 0, 127, 22, OF(ns_i_managmnt, operation_value)),
    I(NS_OP_ELSE),
    I(NS_OP_XFIELD, 0, 127, 5, OF(ns_i_managmnt, operation_type), OF(ns_i_managmnt, operation_value)),
    I(NS_OP_ENDIF),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, at5_spdu_man_parameters),
};
const ns_instr AT5_CHAN_ID_PRI_P[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 3, 11, OF(ns_i_chan_id, primary_rate_coding_standard)),
    I(NS_OP_CONST, 4, 1, 0, OF(ns_i_chan_id, number_map)),
    I(NS_OP_FIELD, 0, 15, 10, OF(ns_i_chan_id, channel_type)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 0, 0, OF(ns_i_chan_id, channel_list_length), OF(ns_i_chan_id, channel_list)),
    I(NS_OP_END),
};
const ns_instr AT5_FEATURE_IND_MS_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 16, OF(ns_i_feature_ind, feature_meaning)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};

template <class T> struct df_pair { T spdu; T ssdu; };

const df_pair<ns_i_bc> df_at5_bc = [] {
    df_pair<ns_i_bc> d{ns_prog::absent<ns_i_bc>(), ns_prog::absent<ns_i_bc>()};
    d.spdu.coding_standard = d.ssdu.coding_standard = 0;
    d.spdu.transfer_capability = d.ssdu.transfer_capability = 0;
    d.spdu.transfer_mode = d.ssdu.transfer_mode = 0;
    d.spdu.transfer_rate = d.ssdu.transfer_rate = 16;
    d.spdu.layer_1_identifier = d.ssdu.layer_1_identifier = 1;
    d.spdu.layer_1_protocol = d.ssdu.layer_1_protocol = 2;
    d.spdu.user_rate = d.ssdu.user_rate = 15;
    d.spdu.layer_3_identifier = d.ssdu.layer_3_identifier = 3;
    d.spdu.layer_3_protocol = d.ssdu.layer_3_protocol = 6;
    return d;
}();
const df_pair<ns_i_cause> df_at5_cause = [] {
    df_pair<ns_i_cause> d{ns_prog::absent<ns_i_cause>(), ns_prog::absent<ns_i_cause>()};
    d.spdu.coding_standard = d.ssdu.coding_standard = 0;
    d.spdu.location = d.ssdu.location = 0;
    d.spdu.cause_class = d.ssdu.cause_class = 1;
    d.spdu.cause_value = d.ssdu.cause_value = 0;
    return d;
}();
const df_pair<ns_i_call_state> df_at5_call_state = [] {
    df_pair<ns_i_call_state> d{ns_prog::absent<ns_i_call_state>(), ns_prog::absent<ns_i_call_state>()};
    d.spdu.call_state_value = d.ssdu.call_state_value = 0;
    return d;
}();
const df_pair<ns_i_chan_id> df_at5_chan_id = [] {
    df_pair<ns_i_chan_id> d{ns_prog::absent<ns_i_chan_id>(), ns_prog::absent<ns_i_chan_id>()};
    d.spdu.interface_identifier_present = d.ssdu.interface_identifier_present = 0;
    d.spdu.interface_type = d.ssdu.interface_type = 0;
    d.spdu.preferred_exclusive = d.ssdu.preferred_exclusive = 0;
    d.spdu.d_channel_indicator = d.ssdu.d_channel_indicator = 0;
    d.spdu.channel_selection = d.ssdu.channel_selection = 3;
    return d;
}();
const df_pair<ns_i_progress_ind> df_at5_progress_ind = [] {
    df_pair<ns_i_progress_ind> d{ns_prog::absent<ns_i_progress_ind>(), ns_prog::absent<ns_i_progress_ind>()};
    d.spdu.coding_standard = d.ssdu.coding_standard = 0;
    d.spdu.location = d.ssdu.location = 0;
    d.spdu.progress_description = d.ssdu.progress_description = 1;
    return d;
}();
const df_pair<ns_i_te_cap> df_at5_te_cap = [] {
    df_pair<ns_i_te_cap> d{ns_prog::absent<ns_i_te_cap>(), ns_prog::absent<ns_i_te_cap>()};
    d.spdu.o3_8_7 = d.ssdu.o3_8_7 = 0;
    d.spdu.o3_6_1 = d.ssdu.o3_6_1 = 2;
    return d;
}();
const df_pair<ns_i_keypad> df_at5_keypad = [] {
    df_pair<ns_i_keypad> d{ns_prog::absent<ns_i_keypad>(), ns_prog::absent<ns_i_keypad>()};
    return d;
}();
const df_pair<ns_i_signal> df_at5_signal = [] {
    df_pair<ns_i_signal> d{ns_prog::absent<ns_i_signal>(), ns_prog::absent<ns_i_signal>()};
    d.spdu.signal_value = d.ssdu.signal_value = 63;
    return d;
}();
const df_pair<ns_i_calling_nb> df_at5_calling_nb = [] {
    df_pair<ns_i_calling_nb> d{ns_prog::absent<ns_i_calling_nb>(), ns_prog::absent<ns_i_calling_nb>()};
    d.spdu.type_of_number = d.ssdu.type_of_number = 4;
    d.spdu.numbering_plan = d.ssdu.numbering_plan = 1;
    return d;
}();
const df_pair<ns_i_called_nb> df_at5_called_nb = [] {
    df_pair<ns_i_called_nb> d{ns_prog::absent<ns_i_called_nb>(), ns_prog::absent<ns_i_called_nb>()};
    d.spdu.type_of_number = d.ssdu.type_of_number = 4;
    d.spdu.numbering_plan = d.ssdu.numbering_plan = 1;
    return d;
}();
const df_pair<ns_i_llc> df_at5_llc = [] {
    df_pair<ns_i_llc> d{ns_prog::absent<ns_i_llc>(), ns_prog::absent<ns_i_llc>()};
    d.spdu.coding_standard = d.ssdu.coding_standard = 0;
    d.spdu.transfer_capability = d.ssdu.transfer_capability = 8;
    d.spdu.transfer_mode = d.ssdu.transfer_mode = 0;
    d.spdu.transfer_rate = d.ssdu.transfer_rate = 16;
    d.spdu.structure = d.ssdu.structure = 0;
    d.spdu.configuration = d.ssdu.configuration = 0;
    d.spdu.establishment = d.ssdu.establishment = 0;
    d.spdu.symmetry = d.ssdu.symmetry = 0;
    d.spdu.destination_rate = d.ssdu.destination_rate = 16;
    d.spdu.layer_1_identifier = d.ssdu.layer_1_identifier = 1;
    d.spdu.layer_1_protocol = d.ssdu.layer_1_protocol = 1;
    d.spdu.synchronous_asynchronous = d.ssdu.synchronous_asynchronous = 0;
    d.spdu.user_rate = d.ssdu.user_rate = 15;
    d.spdu.layer_3_identifier = d.ssdu.layer_3_identifier = 3;
    d.spdu.layer_3_protocol = d.ssdu.layer_3_protocol = 6;
    return d;
}();
const df_pair<ns_i_endpoint_id> df_at5_endpoint_id = [] {
    df_pair<ns_i_endpoint_id> d{ns_prog::absent<ns_i_endpoint_id>(), ns_prog::absent<ns_i_endpoint_id>()};
    d.spdu.user_service_identifier = d.ssdu.user_service_identifier = 127;
    d.spdu.interpreter = d.ssdu.interpreter = 0;
    d.spdu.terminal_identifier = d.ssdu.terminal_identifier = 63;
    return d;
}();
const df_pair<ns_i_service_id> df_at5_service_id = [] {
    df_pair<ns_i_service_id> d{ns_prog::absent<ns_i_service_id>(), ns_prog::absent<ns_i_service_id>()};
    return d;
}();
const df_pair<ns_i_switchhook> df_at5_switchhook = [] {
    df_pair<ns_i_switchhook> d{ns_prog::absent<ns_i_switchhook>(), ns_prog::absent<ns_i_switchhook>()};
    d.spdu.hook_value = d.ssdu.hook_value = 0;
    return d;
}();
const df_pair<ns_i_uui> df_at5_uui = [] {
    df_pair<ns_i_uui> d{ns_prog::absent<ns_i_uui>(), ns_prog::absent<ns_i_uui>()};
    d.spdu.protocol_discriminator = d.ssdu.protocol_discriminator = 8;
    return d;
}();
const df_pair<ns_i_display> df_at5_display = [] {
    df_pair<ns_i_display> d{ns_prog::absent<ns_i_display>(), ns_prog::absent<ns_i_display>()};
    return d;
}();
const df_pair<ns_i_assoc_type> df_at5_assoc_type = [] {
    df_pair<ns_i_assoc_type> d{ns_prog::absent<ns_i_assoc_type>(), ns_prog::absent<ns_i_assoc_type>()};
    return d;
}();
const df_pair<ns_i_call_appear> df_at5_sel_call_appear = [] {
    df_pair<ns_i_call_appear> d{ns_prog::absent<ns_i_call_appear>(), ns_prog::absent<ns_i_call_appear>()};
    return d;
}();
const df_pair<ns_i_call_appear> df_at5_ori_call_appear = [] {
    df_pair<ns_i_call_appear> d{ns_prog::absent<ns_i_call_appear>(), ns_prog::absent<ns_i_call_appear>()};
    return d;
}();
const df_pair<ns_i_call_appear> df_at5_dest_call_appear = [] {
    df_pair<ns_i_call_appear> d{ns_prog::absent<ns_i_call_appear>(), ns_prog::absent<ns_i_call_appear>()};
    return d;
}();
const df_pair<ns_i_other_call_ref> df_at5_other_call_ref = [] {
    df_pair<ns_i_other_call_ref> d{ns_prog::absent<ns_i_other_call_ref>(), ns_prog::absent<ns_i_other_call_ref>()};
    d.spdu.flag_bit = d.ssdu.flag_bit = 1;
    d.spdu.call_reference_value = d.ssdu.call_reference_value = 0;
    return d;
}();
const df_pair<ns_i_feature_ind> df_at5_feature_ind = [] {
    df_pair<ns_i_feature_ind> d{ns_prog::absent<ns_i_feature_ind>(), ns_prog::absent<ns_i_feature_ind>()};
    d.spdu.button_type = d.ssdu.button_type = 0;
    d.spdu.module_number = d.ssdu.module_number = 0;
    d.spdu.status_type = d.ssdu.status_type = 0;
    return d;
}();
const df_pair<ns_i_adjunct_con> df_at5_adjunct_con = [] {
    df_pair<ns_i_adjunct_con> d{ns_prog::absent<ns_i_adjunct_con>(), ns_prog::absent<ns_i_adjunct_con>()};
    d.spdu.adjunct_control_value = d.ssdu.adjunct_control_value = 0;
    return d;
}();
const df_pair<ns_i_display_fld> df_at5_display_fld = [] {
    df_pair<ns_i_display_fld> d{ns_prog::absent<ns_i_display_fld>(), ns_prog::absent<ns_i_display_fld>()};
    d.spdu.display_mode = d.ssdu.display_mode = 1;
    d.spdu.display_submode = d.ssdu.display_submode = 1;
    return d;
}();
const df_pair<ns_i_feature_act> df_at5_feature_act = [] {
    df_pair<ns_i_feature_act> d{ns_prog::absent<ns_i_feature_act>(), ns_prog::absent<ns_i_feature_act>()};
    d.spdu.button_type = d.ssdu.button_type = 0;
    d.spdu.module_number = d.ssdu.module_number = 0;
    d.spdu.reserved_bits = d.ssdu.reserved_bits = 0;
    return d;
}();
const df_pair<ns_i_display_con> df_at5_display_con = [] {
    df_pair<ns_i_display_con> d{ns_prog::absent<ns_i_display_con>(), ns_prog::absent<ns_i_display_con>()};
    d.spdu.display_control_mode = d.ssdu.display_control_mode = 1;
    return d;
}();
const df_pair<ns_i_keypad_con> df_at5_keypad_con = [] {
    df_pair<ns_i_keypad_con> d{ns_prog::absent<ns_i_keypad_con>(), ns_prog::absent<ns_i_keypad_con>()};
    d.spdu.call_reference_type = d.ssdu.call_reference_type = 1;
    return d;
}();
const df_pair<ns_i_managmnt> df_at5_managmnt = [] {
    df_pair<ns_i_managmnt> d{ns_prog::absent<ns_i_managmnt>(), ns_prog::absent<ns_i_managmnt>()};
    d.spdu.protocol_octet = d.ssdu.protocol_octet = 3;
    d.spdu.reference = d.ssdu.reference = 0;
    d.spdu.operation_class = d.ssdu.operation_class = 0;
    d.spdu.operation_type = d.ssdu.operation_type = 0;
    d.spdu.operation_value = d.ssdu.operation_value = 0;
    return d;
}();

} // namespace

extern "C" {

const ns_tab_ie_row AT5_TAB_IE[AT5_SIZE_TAB_IE] = {
    {0x0F21, nullptr, 0, nullptr, nullptr, nullptr, 1, 0, 0},  // sending complete
    {0x0004, AT5_BC_SPDU, sizeof(ns_i_bc), reinterpret_cast<uint8_t*>(i_bc), &df_at5_bc.spdu, &df_at5_bc.ssdu, 1, 0, sizeof(i_bc)},  // bearer capability
    {0x0008, AT5_CAUSE_SPDU, sizeof(ns_i_cause), reinterpret_cast<uint8_t*>(i_cause), &df_at5_cause.spdu, &df_at5_cause.ssdu, 1, 0, sizeof(i_cause)},  // cause
    {0x0014, AT5_CALL_STATE_SPDU, sizeof(ns_i_call_state), reinterpret_cast<uint8_t*>(i_call_state), &df_at5_call_state.spdu, &df_at5_call_state.ssdu, 1, 0, sizeof(i_call_state)},  // call state
    {0x0018, AT5_CHAN_ID_SPDU, sizeof(ns_i_chan_id), reinterpret_cast<uint8_t*>(i_chan_id), &df_at5_chan_id.spdu, &df_at5_chan_id.ssdu, 1, 0, sizeof(i_chan_id)},  // channel identification
    {0x001E, AT5_PROGRESS_IND_SPDU, sizeof(ns_i_progress_ind), reinterpret_cast<uint8_t*>(i_progress_ind), &df_at5_progress_ind.spdu, &df_at5_progress_ind.ssdu, 1, 0, sizeof(i_progress_ind)},  // progress indicator
    {0x0024, AT5_TE_CAP_SPDU, sizeof(ns_i_te_cap), reinterpret_cast<uint8_t*>(i_te_cap), &df_at5_te_cap.spdu, &df_at5_te_cap.ssdu, 1, 0, sizeof(i_te_cap)},  // terminal capabilities
    {0x002C, AT5_KEYPAD_SPDU, sizeof(ns_i_keypad), reinterpret_cast<uint8_t*>(i_keypad), &df_at5_keypad.spdu, &df_at5_keypad.ssdu, 1, 0, sizeof(i_keypad)},  // keypad facility
    {0x0034, AT5_SIGNAL_SPDU, sizeof(ns_i_signal), reinterpret_cast<uint8_t*>(i_signal), &df_at5_signal.spdu, &df_at5_signal.ssdu, 1, 0, sizeof(i_signal)},  // signal
    {0x006C, AT5_CALLING_NB_SPDU, sizeof(ns_i_calling_nb), reinterpret_cast<uint8_t*>(i_calling_nb), &df_at5_calling_nb.spdu, &df_at5_calling_nb.ssdu, 2, 0, sizeof(i_calling_nb)},  // calling party number
    {0x0070, AT5_CALLED_NB_SPDU, sizeof(ns_i_called_nb), reinterpret_cast<uint8_t*>(i_called_nb), &df_at5_called_nb.spdu, &df_at5_called_nb.ssdu, 1, 0, sizeof(i_called_nb)},  // called party number
    {0x007C, AT5_LLC_SPDU, sizeof(ns_i_llc), reinterpret_cast<uint8_t*>(i_llc), &df_at5_llc.spdu, &df_at5_llc.ssdu, 1, 0, sizeof(i_llc)},  // low layer compatibility
    {0x0626, AT5_ENDPOINT_ID_SPDU, sizeof(ns_i_endpoint_id), reinterpret_cast<uint8_t*>(i_endpoint_id), &df_at5_endpoint_id.spdu, &df_at5_endpoint_id.ssdu, 1, 0, sizeof(i_endpoint_id)},  // endpoint identifier
    {0x007F, nullptr, sizeof(ns_i_service_id), reinterpret_cast<uint8_t*>(i_service_id), &df_at5_service_id.spdu, &df_at5_service_id.ssdu, 1, 0, sizeof(i_service_id)},  // service identifier
    {0x0036, AT5_SWITCHHOOK_SPDU, sizeof(ns_i_switchhook), reinterpret_cast<uint8_t*>(i_switchhook), &df_at5_switchhook.spdu, &df_at5_switchhook.ssdu, 1, 0, sizeof(i_switchhook)},  // switchhook
    {0x007E, AT5_UUI_SPDU, sizeof(ns_i_uui), reinterpret_cast<uint8_t*>(i_uui), &df_at5_uui.spdu, &df_at5_uui.ssdu, 1, 0, sizeof(i_uui)},  // user-user
    {0x0628, AT5_DISPLAY_SPDU, sizeof(ns_i_display), reinterpret_cast<uint8_t*>(i_display), &df_at5_display.spdu, &df_at5_display.ssdu, 9, 0, sizeof(i_display)},  // display
    {0x0621, AT5_ASSOC_TYPE_SPDU, sizeof(ns_i_assoc_type), reinterpret_cast<uint8_t*>(i_assoc_type), &df_at5_assoc_type.spdu, &df_at5_assoc_type.ssdu, 1, 0, sizeof(i_assoc_type)},  // association type
    {0x0622, AT5_SEL_CALL_APPEAR_SPDU, sizeof(ns_i_call_appear), reinterpret_cast<uint8_t*>(i_sel_call_appear), &df_at5_sel_call_appear.spdu, &df_at5_sel_call_appear.ssdu, 1, 0, sizeof(i_sel_call_appear)},  // selected call appearance
    {0x0623, AT5_ORI_CALL_APPEAR_SPDU, sizeof(ns_i_call_appear), reinterpret_cast<uint8_t*>(i_ori_call_appear), &df_at5_ori_call_appear.spdu, &df_at5_ori_call_appear.ssdu, 1, 0, sizeof(i_ori_call_appear)},  // origination call appearance
    {0x0625, AT5_DEST_CALL_APPEAR_SPDU, sizeof(ns_i_call_appear), reinterpret_cast<uint8_t*>(i_dest_call_appear), &df_at5_dest_call_appear.spdu, &df_at5_dest_call_appear.ssdu, 1, 0, sizeof(i_dest_call_appear)},  // destination call appearance
    {0x0637, AT5_OTHER_CALL_REF_SPDU, sizeof(ns_i_other_call_ref), reinterpret_cast<uint8_t*>(i_other_call_ref), &df_at5_other_call_ref.spdu, &df_at5_other_call_ref.ssdu, 1, 0, sizeof(i_other_call_ref)},  // other call reference
    {0x0639, AT5_FEATURE_IND_SPDU, sizeof(ns_i_feature_ind), reinterpret_cast<uint8_t*>(i_feature_ind), &df_at5_feature_ind.spdu, &df_at5_feature_ind.ssdu, 1, 0, sizeof(i_feature_ind)},  // feature indication
    {0x063A, AT5_ADJUNCT_CON_SPDU, sizeof(ns_i_adjunct_con), reinterpret_cast<uint8_t*>(i_adjunct_con), &df_at5_adjunct_con.spdu, &df_at5_adjunct_con.ssdu, 1, 0, sizeof(i_adjunct_con)},  // adjunct control
    {0x063C, AT5_DISPLAY_FLD_SPDU, sizeof(ns_i_display_fld), reinterpret_cast<uint8_t*>(i_display_fld), &df_at5_display_fld.spdu, &df_at5_display_fld.ssdu, 9, 0, sizeof(i_display_fld)},  // display field
    {0x0638, AT5_FEATURE_ACT_SPDU, sizeof(ns_i_feature_act), reinterpret_cast<uint8_t*>(i_feature_act), &df_at5_feature_act.spdu, &df_at5_feature_act.ssdu, 1, 0, sizeof(i_feature_act)},  // feature activation
    {0x063B, AT5_DISPLAY_CON_SPDU, sizeof(ns_i_display_con), reinterpret_cast<uint8_t*>(i_display_con), &df_at5_display_con.spdu, &df_at5_display_con.ssdu, 1, 0, sizeof(i_display_con)},  // display control
    {0x0632, AT5_KEYPAD_CON_SPDU, sizeof(ns_i_keypad_con), reinterpret_cast<uint8_t*>(i_keypad_con), &df_at5_keypad_con.spdu, &df_at5_keypad_con.ssdu, 1, 0, sizeof(i_keypad_con)},  // keypad control
    {0x067A, AT5_MANAGMNT_SPDU, sizeof(ns_i_managmnt), reinterpret_cast<uint8_t*>(i_managmnt), &df_at5_managmnt.spdu, &df_at5_managmnt.ssdu, 9, 0, sizeof(i_managmnt)},  // management information
};

} // extern "C"

namespace at5_prog {
extern const ns_instr* const AT5_BC_SPDU_ref = AT5_BC_SPDU;
extern const ns_instr* const AT5_CAUSE_SPDU_ref = AT5_CAUSE_SPDU;
extern const ns_instr* const AT5_CALL_STATE_SPDU_ref = AT5_CALL_STATE_SPDU;
extern const ns_instr* const AT5_CHAN_ID_SPDU_ref = AT5_CHAN_ID_SPDU;
extern const ns_instr* const AT5_PROGRESS_IND_SPDU_ref = AT5_PROGRESS_IND_SPDU;
extern const ns_instr* const AT5_TE_CAP_SPDU_ref = AT5_TE_CAP_SPDU;
extern const ns_instr* const AT5_KEYPAD_SPDU_ref = AT5_KEYPAD_SPDU;
extern const ns_instr* const AT5_SIGNAL_SPDU_ref = AT5_SIGNAL_SPDU;
extern const ns_instr* const AT5_CALLING_NB_SPDU_ref = AT5_CALLING_NB_SPDU;
extern const ns_instr* const AT5_CALLED_NB_SPDU_ref = AT5_CALLED_NB_SPDU;
extern const ns_instr* const AT5_LLC_SPDU_ref = AT5_LLC_SPDU;
extern const ns_instr* const AT5_ENDPOINT_ID_SPDU_ref = AT5_ENDPOINT_ID_SPDU;
extern const ns_instr* const AT5_SWITCHHOOK_SPDU_ref = AT5_SWITCHHOOK_SPDU;
extern const ns_instr* const AT5_UUI_SPDU_ref = AT5_UUI_SPDU;
extern const ns_instr* const AT5_DISPLAY_SPDU_ref = AT5_DISPLAY_SPDU;
extern const ns_instr* const AT5_ASSOC_TYPE_SPDU_ref = AT5_ASSOC_TYPE_SPDU;
extern const ns_instr* const AT5_SEL_CALL_APPEAR_SPDU_ref = AT5_SEL_CALL_APPEAR_SPDU;
extern const ns_instr* const AT5_ORI_CALL_APPEAR_SPDU_ref = AT5_ORI_CALL_APPEAR_SPDU;
extern const ns_instr* const AT5_DEST_CALL_APPEAR_SPDU_ref = AT5_DEST_CALL_APPEAR_SPDU;
extern const ns_instr* const AT5_OTHER_CALL_REF_SPDU_ref = AT5_OTHER_CALL_REF_SPDU;
extern const ns_instr* const AT5_FEATURE_IND_SPDU_ref = AT5_FEATURE_IND_SPDU;
extern const ns_instr* const AT5_ADJUNCT_CON_SPDU_ref = AT5_ADJUNCT_CON_SPDU;
extern const ns_instr* const AT5_DISPLAY_FLD_SPDU_ref = AT5_DISPLAY_FLD_SPDU;
extern const ns_instr* const AT5_FEATURE_ACT_SPDU_ref = AT5_FEATURE_ACT_SPDU;
extern const ns_instr* const AT5_DISPLAY_CON_SPDU_ref = AT5_DISPLAY_CON_SPDU;
extern const ns_instr* const AT5_KEYPAD_CON_SPDU_ref = AT5_KEYPAD_CON_SPDU;
extern const ns_instr* const AT5_MANAGMNT_SPDU_ref = AT5_MANAGMNT_SPDU;
extern const ns_instr* const AT5_CHAN_ID_PRI_P_ref = AT5_CHAN_ID_PRI_P;
extern const ns_instr* const AT5_FEATURE_IND_MS_SPDU_ref = AT5_FEATURE_IND_MS_SPDU;
extern const named_prog AT5_MSG_PROGS[] = {
    {"AT5_BC_SPDU", AT5_BC_SPDU},
    {"AT5_CAUSE_SPDU", AT5_CAUSE_SPDU},
    {"AT5_CALL_STATE_SPDU", AT5_CALL_STATE_SPDU},
    {"AT5_CHAN_ID_SPDU", AT5_CHAN_ID_SPDU},
    {"AT5_PROGRESS_IND_SPDU", AT5_PROGRESS_IND_SPDU},
    {"AT5_TE_CAP_SPDU", AT5_TE_CAP_SPDU},
    {"AT5_KEYPAD_SPDU", AT5_KEYPAD_SPDU},
    {"AT5_SIGNAL_SPDU", AT5_SIGNAL_SPDU},
    {"AT5_CALLING_NB_SPDU", AT5_CALLING_NB_SPDU},
    {"AT5_CALLED_NB_SPDU", AT5_CALLED_NB_SPDU},
    {"AT5_LLC_SPDU", AT5_LLC_SPDU},
    {"AT5_ENDPOINT_ID_SPDU", AT5_ENDPOINT_ID_SPDU},
    {"AT5_SWITCHHOOK_SPDU", AT5_SWITCHHOOK_SPDU},
    {"AT5_UUI_SPDU", AT5_UUI_SPDU},
    {"AT5_DISPLAY_SPDU", AT5_DISPLAY_SPDU},
    {"AT5_ASSOC_TYPE_SPDU", AT5_ASSOC_TYPE_SPDU},
    {"AT5_SEL_CALL_APPEAR_SPDU", AT5_SEL_CALL_APPEAR_SPDU},
    {"AT5_ORI_CALL_APPEAR_SPDU", AT5_ORI_CALL_APPEAR_SPDU},
    {"AT5_DEST_CALL_APPEAR_SPDU", AT5_DEST_CALL_APPEAR_SPDU},
    {"AT5_OTHER_CALL_REF_SPDU", AT5_OTHER_CALL_REF_SPDU},
    {"AT5_FEATURE_IND_SPDU", AT5_FEATURE_IND_SPDU},
    {"AT5_ADJUNCT_CON_SPDU", AT5_ADJUNCT_CON_SPDU},
    {"AT5_DISPLAY_FLD_SPDU", AT5_DISPLAY_FLD_SPDU},
    {"AT5_FEATURE_ACT_SPDU", AT5_FEATURE_ACT_SPDU},
    {"AT5_DISPLAY_CON_SPDU", AT5_DISPLAY_CON_SPDU},
    {"AT5_KEYPAD_CON_SPDU", AT5_KEYPAD_CON_SPDU},
    {"AT5_MANAGMNT_SPDU", AT5_MANAGMNT_SPDU},
    {"AT5_CHAN_ID_PRI_P", AT5_CHAN_ID_PRI_P},
    {"AT5_FEATURE_IND_MS_SPDU", AT5_FEATURE_IND_MS_SPDU},
};
extern const unsigned AT5_MSG_PROGS_NB = 29;
} // namespace at5_prog
