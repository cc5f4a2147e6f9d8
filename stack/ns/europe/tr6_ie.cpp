// Generated from the 1TR6 variant's tables; edit the tables, not by hand.
#include <cstring>

#include "stack/ns/europe/tr6_tables.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"

namespace {

using ns_prog::I;
#define OF(s, f) static_cast<uint16_t>(offsetof(s, f))

const ns_instr TR6_CAUSE_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, tr6_outgoing_cause_spdu),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_FIELD, 4, 7, 1, OF(ns_i_cause, cause_class)),
    I(NS_OP_XFIELD, 0, 15, 1, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_GRPEND),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, tr6_incoming_cause_spdu),
    I(NS_OP_OPT),
    I(NS_OP_CONST, 5, 3, 2, OF(ns_i_cause, coding_standard)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 0, 15, 6, OF(ns_i_cause, location)),
    I(NS_OP_GRPEND),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr TR6_CONN_NB_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 7, OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_FIELD, 0, 15, 8, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr TR6_CALL_ID_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 255, 0, OF(ns_i_call_id, call_identity)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr TR6_CHAN_ID_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 1, 0, OF(ns_i_chan_id, interface_identifier_present)),
    I(NS_OP_FIELD, 5, 1, 3, OF(ns_i_chan_id, interface_type)),
    I(NS_OP_SPARE, 4, 1),
    I(NS_OP_FIELD, 3, 1, 2, OF(ns_i_chan_id, preferred_exclusive)),
    I(NS_OP_CONST, 2, 1, 0, OF(ns_i_chan_id, d_channel_indicator)),
    I(NS_OP_XFIELD, 0, 3, 2, OF(ns_i_chan_id, interface_type), OF(ns_i_chan_id, channel_selection)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, tr6_check_sel_spdu),
    I(NS_OP_GRPEND),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, tr6_chan_id_spdu),
};
const ns_instr TR6_SPF_FAC_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 0, 255, 0, OF(ns_i_spf_fac, network_identification_length)),
    I(NS_OP_NEXT),
    I(NS_OP_FIELD, 0, 255, 5, OF(ns_i_spf_fac, network_identification_type)),
    I(NS_OP_NEXT),
    I(NS_OP_FIELD, 0, 255, 11, OF(ns_i_spf_fac, network_identification_plan)),
    I(NS_OP_NEXT),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, tr6_spf_fac_spdu),
};
const ns_instr TR6_DISPLAY_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_display, length), OF(ns_i_display, text)),
    I(NS_OP_END),
};
const ns_instr TR6_KEYPAD_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_keypad, length), OF(ns_i_keypad, text)),
    I(NS_OP_END),
};
const ns_instr TR6_CALLING_NB_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 7, OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_FIELD, 0, 15, 8, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr TR6_CALLED_NB_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 7, OF(ns_i_called_nb, type_of_number)),
    I(NS_OP_FIELD, 0, 15, 8, OF(ns_i_called_nb, numbering_plan)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_END),
};
const ns_instr TR6_UUI_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 2, 0, 0, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_END),
};
const ns_instr TR6_CONGEST_LEVEL_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 15, 24, OF(ns_i_congest_level, congestion_level)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr TR6_SERVICE_IND_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 11, OF(ns_i_service_ind, service)),
    I(NS_OP_NEXT),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, tr6_service_ind_add_info_spdu),
};
const ns_instr TR6_CHARGING_INFO_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 0, 255, 1, OF(ns_i_charging_info, charging_type)),
    I(NS_OP_NEXT),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, tr6_charging_info_spdu),
};
const ns_instr TR6_DATE_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 1, 0, OF(ns_i_date, length), OF(ns_i_date, text)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, tr6_date_spdu),
};
const ns_instr TR6_FAC_SELECT_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 5, OF(ns_i_fac_select, facility_code)),
    I(NS_OP_NEXT),
    I(NS_OP_FIELD, 0, 255, 11, OF(ns_i_fac_select, service)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr TR6_FAC_STAT_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 3, 12, 0, OF(ns_i_fac_stat, length), OF(ns_i_fac_stat, text)),
    I(NS_OP_END),
};
const ns_instr TR6_CALLED_STATUS_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 13, OF(ns_i_call_state, call_state_value)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr TR6_ADD_ATTRIB_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 7, 1, 14, OF(ns_i_add_attrib, request_indication_flag)),
    I(NS_OP_FIELD, 0, 127, 15, OF(ns_i_add_attrib, attribute)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr TR6_CHAN_ID_PRI_P[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 5, 3, 2, OF(ns_i_chan_id, primary_rate_coding_standard)),
    I(NS_OP_CONST, 4, 1, 0, OF(ns_i_chan_id, number_map)),
    I(NS_OP_CONST, 0, 15, 3, OF(ns_i_chan_id, channel_type)),
    I(NS_OP_GRPEND),
    I(NS_OP_FIELD, 0, 255, 4, OF(ns_i_chan_id, channel_number)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr TR6_SPF_FAC_ADD_INFO_NIL_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 0, 255, 0, OF(ns_i_spf_fac, additional_information)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr TR6_SPF_FAC_CONGESTION_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 3, 9, 0, OF(ns_i_spf_fac, facility_specification_length), OF(ns_i_spf_fac, facility_specification)),
    I(NS_OP_END),
};
const ns_instr TR6_SPF_FAC_REDIR_NB_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 7, 7, OF(ns_i_spf_fac, facility_parameter_1)),
    I(NS_OP_FIELD, 0, 15, 8, OF(ns_i_spf_fac, facility_parameter_2)),
    I(NS_OP_GRPEND),
    I(NS_OP_STRING, 1, 2, 0, OF(ns_i_spf_fac, facility_specification_length), OF(ns_i_spf_fac, facility_specification)),
    I(NS_OP_END),
};
const ns_instr TR6_SPF_FAC_B_CHANNEL_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_FIELD, 0, 255, 10, OF(ns_i_spf_fac, facility_parameter_1)),
    I(NS_OP_ELSE),
    I(NS_OP_FIELD, 0, 255, 4, OF(ns_i_spf_fac, facility_parameter_1)),
    I(NS_OP_ENDIF),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr TR6_SPF_FAC_CUG_INDEX_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 23, OF(ns_i_spf_fac, facility_parameter_1)),
    I(NS_OP_NEXT),
    I(NS_OP_FIELD, 0, 255, 23, OF(ns_i_spf_fac, facility_parameter_2)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr TR6_SPF_FAC_SHIFT_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 23, OF(ns_i_spf_fac, facility_parameter_1)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr TR6_SPF_FAC_BILATERAL_SHIFT_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 0, 255, 23, OF(ns_i_spf_fac, facility_parameter_1)),
    I(NS_OP_NEXT),
    I(NS_OP_FIELD, 0, 255, 23, OF(ns_i_spf_fac, facility_parameter_2)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr TR6_SPF_FAC_ADD_INFO_DEFAULT_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_XFIELD, 0, 255, 3, OF(ns_i_spf_fac, network_identification_plan), OF(ns_i_spf_fac, additional_information)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr TR6_SPF_FAC_ADD_INFO_64_KBS_SYN_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 3, 2, OF(ns_i_spf_fac, additional_information_selector)),
    I(NS_OP_FIELD, 4, 3, 17, OF(ns_i_spf_fac, protocol)),
    I(NS_OP_FIELD, 0, 15, 21, OF(ns_i_spf_fac, user_rate)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr TR6_SPF_FAC_ADD_INFO_64_KBS_ASYN_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 3, 3, OF(ns_i_spf_fac, additional_information_selector)),
    I(NS_OP_FIELD, 5, 1, 19, OF(ns_i_spf_fac, data_bits)),
    I(NS_OP_FIELD, 4, 1, 18, OF(ns_i_spf_fac, stop_bits)),
    I(NS_OP_FIELD, 3, 1, 20, OF(ns_i_spf_fac, parity)),
    I(NS_OP_FIELD, 0, 7, 22, OF(ns_i_spf_fac, user_rate)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr TR6_SERVICE_IND_ADD_INFO_DEFAULT_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_XFIELD, 0, 255, 3, OF(ns_i_service_ind, service), OF(ns_i_service_ind, additional_information)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr TR6_ADD_INFO_64_KBS_SYN_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 3, 2, OF(ns_i_service_ind, additional_information_selector)),
    I(NS_OP_FIELD, 4, 3, 17, OF(ns_i_service_ind, protocol)),
    I(NS_OP_FIELD, 0, 15, 21, OF(ns_i_service_ind, user_rate)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};
const ns_instr TR6_ADD_INFO_64_KBS_ASYN_SPDU[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 6, 3, 3, OF(ns_i_service_ind, additional_information_selector)),
    I(NS_OP_FIELD, 5, 1, 19, OF(ns_i_service_ind, data_bits)),
    I(NS_OP_FIELD, 4, 1, 18, OF(ns_i_service_ind, stop_bits)),
    I(NS_OP_FIELD, 3, 1, 20, OF(ns_i_service_ind, parity)),
    I(NS_OP_FIELD, 0, 7, 22, OF(ns_i_service_ind, user_rate)),
    I(NS_OP_NEXT),
    I(NS_OP_END),
};

template <class T> struct df_pair { T spdu; T ssdu; };

const df_pair<ns_i_cause> df_tr6_cause = [] {
    df_pair<ns_i_cause> d{ns_prog::absent<ns_i_cause>(), ns_prog::absent<ns_i_cause>()};
    d.spdu.coding_standard = 2;
    d.spdu.location = 15;
    d.spdu.cause_class = 0;
    d.spdu.cause_value = 0;
    d.ssdu.coding_standard = 2;
    d.ssdu.location = 15;
    d.ssdu.cause_class = 0;
    d.ssdu.cause_value = 0;
    return d;
}();
const df_pair<ns_i_calling_nb> df_tr6_conn_nb = [] {
    df_pair<ns_i_calling_nb> d{ns_prog::absent<ns_i_calling_nb>(), ns_prog::absent<ns_i_calling_nb>()};
    d.spdu.type_of_number = 2;
    d.spdu.numbering_plan = 1;
    d.ssdu.type_of_number = 2;
    d.ssdu.numbering_plan = 1;
    return d;
}();
const df_pair<ns_i_call_id> df_tr6_call_id = [] {
    df_pair<ns_i_call_id> d{ns_prog::absent<ns_i_call_id>(), ns_prog::absent<ns_i_call_id>()};
    return d;
}();
const df_pair<ns_i_chan_id> df_tr6_chan_id = [] {
    df_pair<ns_i_chan_id> d{ns_prog::absent<ns_i_chan_id>(), ns_prog::absent<ns_i_chan_id>()};
    d.spdu.interface_identifier_present = 0;
    d.spdu.interface_type = 0;
    d.spdu.preferred_exclusive = 0;
    d.spdu.d_channel_indicator = 0;
    d.spdu.channel_selection = 3;
    d.ssdu.interface_identifier_present = 0;
    d.ssdu.interface_type = 0;
    d.ssdu.preferred_exclusive = 0;
    d.ssdu.d_channel_indicator = 0;
    d.ssdu.channel_selection = 3;
    d.ssdu.primary_rate_coding_standard = 2;
    d.ssdu.number_map = 0;
    d.ssdu.channel_type = 3;
    return d;
}();
const df_pair<ns_i_spf_fac> df_tr6_spf_fac = [] {
    df_pair<ns_i_spf_fac> d{ns_prog::absent<ns_i_spf_fac>(), ns_prog::absent<ns_i_spf_fac>()};
    d.spdu.network_identification_length = 0;
    d.spdu.network_identification_type = 15;
    d.spdu.network_identification_plan = 1;
    d.ssdu.network_identification_length = 0;
    d.ssdu.network_identification_type = 15;
    d.ssdu.network_identification_plan = 1;
    return d;
}();
const df_pair<ns_i_display> df_tr6_display = [] {
    df_pair<ns_i_display> d{ns_prog::absent<ns_i_display>(), ns_prog::absent<ns_i_display>()};
    return d;
}();
const df_pair<ns_i_keypad> df_tr6_keypad = [] {
    df_pair<ns_i_keypad> d{ns_prog::absent<ns_i_keypad>(), ns_prog::absent<ns_i_keypad>()};
    return d;
}();
const df_pair<ns_i_calling_nb> df_tr6_calling_nb = [] {
    df_pair<ns_i_calling_nb> d{ns_prog::absent<ns_i_calling_nb>(), ns_prog::absent<ns_i_calling_nb>()};
    d.spdu.type_of_number = 2;
    d.spdu.numbering_plan = 1;
    d.ssdu.type_of_number = 2;
    d.ssdu.numbering_plan = 1;
    return d;
}();
const df_pair<ns_i_called_nb> df_tr6_called_nb = [] {
    df_pair<ns_i_called_nb> d{ns_prog::absent<ns_i_called_nb>(), ns_prog::absent<ns_i_called_nb>()};
    d.spdu.type_of_number = 2;
    d.spdu.numbering_plan = 1;
    d.ssdu.type_of_number = 2;
    d.ssdu.numbering_plan = 1;
    return d;
}();
const df_pair<ns_i_uui> df_tr6_uui = [] {
    df_pair<ns_i_uui> d{ns_prog::absent<ns_i_uui>(), ns_prog::absent<ns_i_uui>()};
    return d;
}();
const df_pair<ns_i_congest_level> df_tr6_congest_level = [] {
    df_pair<ns_i_congest_level> d{ns_prog::absent<ns_i_congest_level>(), ns_prog::absent<ns_i_congest_level>()};
    d.spdu.congestion_level = 0;
    d.ssdu.congestion_level = 0;
    return d;
}();
const df_pair<ns_i_service_ind> df_tr6_service_ind = [] {
    df_pair<ns_i_service_ind> d{ns_prog::absent<ns_i_service_ind>(), ns_prog::absent<ns_i_service_ind>()};
    d.spdu.service = 1;
    d.ssdu.service = 1;
    d.ssdu.additional_information = 1;
    return d;
}();
const df_pair<ns_i_charging_info> df_tr6_charging_info = [] {
    df_pair<ns_i_charging_info> d{ns_prog::absent<ns_i_charging_info>(), ns_prog::absent<ns_i_charging_info>()};
    d.spdu.charging_type = 1;
    d.ssdu.charging_type = 1;
    return d;
}();
const df_pair<ns_i_date> df_tr6_date = [] {
    df_pair<ns_i_date> d{ns_prog::absent<ns_i_date>(), ns_prog::absent<ns_i_date>()};
    return d;
}();
const df_pair<ns_i_fac_select> df_tr6_fac_select = [] {
    df_pair<ns_i_fac_select> d{ns_prog::absent<ns_i_fac_select>(), ns_prog::absent<ns_i_fac_select>()};
    d.spdu.service = 1;
    d.spdu.facility_code = 1;
    d.ssdu.service = 1;
    d.ssdu.facility_code = 1;
    return d;
}();
const df_pair<ns_i_fac_stat> df_tr6_fac_stat = [] {
    df_pair<ns_i_fac_stat> d{ns_prog::absent<ns_i_fac_stat>(), ns_prog::absent<ns_i_fac_stat>()};
    return d;
}();
const df_pair<ns_i_call_state> df_tr6_call_state = [] {
    df_pair<ns_i_call_state> d{ns_prog::absent<ns_i_call_state>(), ns_prog::absent<ns_i_call_state>()};
    d.spdu.call_state_value = 1;
    d.ssdu.call_state_value = 1;
    return d;
}();
const df_pair<ns_i_add_attrib> df_tr6_add_attrib = [] {
    df_pair<ns_i_add_attrib> d{ns_prog::absent<ns_i_add_attrib>(), ns_prog::absent<ns_i_add_attrib>()};
    d.spdu.request_indication_flag = 1;
    d.spdu.attribute = 0;
    d.ssdu.request_indication_flag = 1;
    d.ssdu.attribute = 0;
    return d;
}();

} // namespace

extern "C" {

const ns_tab_ie_row TR6_TAB_IE[TR6_SIZE_TAB_IE] = {
    {0x0008, TR6_CAUSE_SPDU, sizeof(ns_i_cause), reinterpret_cast<uint8_t*>(i_cause), &df_tr6_cause.spdu, &df_tr6_cause.ssdu, 1, 0, sizeof(i_cause)},  // cause
    {0x000C, TR6_CONN_NB_SPDU, sizeof(ns_i_calling_nb), reinterpret_cast<uint8_t*>(i_conn_nb), &df_tr6_conn_nb.spdu, &df_tr6_conn_nb.ssdu, 1, 0, sizeof(i_conn_nb)},  // connected number
    {0x0010, TR6_CALL_ID_SPDU, sizeof(ns_i_call_id), reinterpret_cast<uint8_t*>(i_call_id), &df_tr6_call_id.spdu, &df_tr6_call_id.ssdu, 1, 0, sizeof(i_call_id)},  // call identity
    {0x0018, TR6_CHAN_ID_SPDU, sizeof(ns_i_chan_id), reinterpret_cast<uint8_t*>(i_chan_id), &df_tr6_chan_id.spdu, &df_tr6_chan_id.ssdu, 1, 0, sizeof(i_chan_id)},  // channel identification
    {0x0020, TR6_SPF_FAC_SPDU, sizeof(ns_i_spf_fac), reinterpret_cast<uint8_t*>(i_spf_fac), &df_tr6_spf_fac.spdu, &df_tr6_spf_fac.ssdu, 1, 0, sizeof(i_spf_fac)},  // network-specific facilities
    {0x0028, TR6_DISPLAY_SPDU, sizeof(ns_i_display), reinterpret_cast<uint8_t*>(i_display), &df_tr6_display.spdu, &df_tr6_display.ssdu, 1, 0, sizeof(i_display)},  // display
    {0x002C, TR6_KEYPAD_SPDU, sizeof(ns_i_keypad), reinterpret_cast<uint8_t*>(i_keypad), &df_tr6_keypad.spdu, &df_tr6_keypad.ssdu, 1, 0, sizeof(i_keypad)},  // keypad facility
    {0x006C, TR6_CALLING_NB_SPDU, sizeof(ns_i_calling_nb), reinterpret_cast<uint8_t*>(i_calling_nb), &df_tr6_calling_nb.spdu, &df_tr6_calling_nb.ssdu, 2, 0, sizeof(i_calling_nb)},  // calling party number
    {0x0070, TR6_CALLED_NB_SPDU, sizeof(ns_i_called_nb), reinterpret_cast<uint8_t*>(i_called_nb), &df_tr6_called_nb.spdu, &df_tr6_called_nb.ssdu, 1, 0, sizeof(i_called_nb)},  // called party number
    {0x007E, TR6_UUI_SPDU, sizeof(ns_i_uui), reinterpret_cast<uint8_t*>(i_uui), &df_tr6_uui.spdu, &df_tr6_uui.ssdu, 1, 0, sizeof(i_uui)},  // user-user
    {0x0F20, nullptr, 0, nullptr, nullptr, nullptr, 1, 0, 0},  // more data
    {0x0F30, TR6_CONGEST_LEVEL_SPDU, sizeof(ns_i_congest_level), reinterpret_cast<uint8_t*>(i_congest_level), &df_tr6_congest_level.spdu, &df_tr6_congest_level.ssdu, 1, 0, sizeof(i_congest_level)},  // congestion level
    {0x0601, TR6_SERVICE_IND_SPDU, sizeof(ns_i_service_ind), reinterpret_cast<uint8_t*>(i_service_ind), &df_tr6_service_ind.spdu, &df_tr6_service_ind.ssdu, 1, 0, sizeof(i_service_ind)},  // service indicator
    {0x0602, TR6_CHARGING_INFO_SPDU, sizeof(ns_i_charging_info), reinterpret_cast<uint8_t*>(i_charging_info), &df_tr6_charging_info.spdu, &df_tr6_charging_info.ssdu, 1, 0, sizeof(i_charging_info)},  // charging information
    {0x0603, TR6_DATE_SPDU, sizeof(ns_i_date), reinterpret_cast<uint8_t*>(i_date), &df_tr6_date.spdu, &df_tr6_date.ssdu, 1, 0, sizeof(i_date)},  // date
    {0x0605, TR6_FAC_SELECT_SPDU, sizeof(ns_i_fac_select), reinterpret_cast<uint8_t*>(i_fac_select), &df_tr6_fac_select.spdu, &df_tr6_fac_select.ssdu, 1, 0, sizeof(i_fac_select)},  // facility select
    {0x0606, TR6_FAC_STAT_SPDU, sizeof(ns_i_fac_stat), reinterpret_cast<uint8_t*>(i_fac_stat), &df_tr6_fac_stat.spdu, &df_tr6_fac_stat.ssdu, 1, 0, sizeof(i_fac_stat)},  // facility status
    {0x0607, TR6_CALLED_STATUS_SPDU, sizeof(ns_i_call_state), reinterpret_cast<uint8_t*>(i_call_state), &df_tr6_call_state.spdu, &df_tr6_call_state.ssdu, 1, 0, sizeof(i_call_state)},  // called party status
    {0x0608, TR6_ADD_ATTRIB_SPDU, sizeof(ns_i_add_attrib), reinterpret_cast<uint8_t*>(i_add_attrib), &df_tr6_add_attrib.spdu, &df_tr6_add_attrib.ssdu, 1, 0, sizeof(i_add_attrib)},  // additional transmit attributes
};

} // extern "C"

namespace tr6_prog {
extern const ns_instr* const TR6_CAUSE_SPDU_ref = TR6_CAUSE_SPDU;
extern const ns_instr* const TR6_CONN_NB_SPDU_ref = TR6_CONN_NB_SPDU;
extern const ns_instr* const TR6_CALL_ID_SPDU_ref = TR6_CALL_ID_SPDU;
extern const ns_instr* const TR6_CHAN_ID_SPDU_ref = TR6_CHAN_ID_SPDU;
extern const ns_instr* const TR6_SPF_FAC_SPDU_ref = TR6_SPF_FAC_SPDU;
extern const ns_instr* const TR6_DISPLAY_SPDU_ref = TR6_DISPLAY_SPDU;
extern const ns_instr* const TR6_KEYPAD_SPDU_ref = TR6_KEYPAD_SPDU;
extern const ns_instr* const TR6_CALLING_NB_SPDU_ref = TR6_CALLING_NB_SPDU;
extern const ns_instr* const TR6_CALLED_NB_SPDU_ref = TR6_CALLED_NB_SPDU;
extern const ns_instr* const TR6_UUI_SPDU_ref = TR6_UUI_SPDU;
extern const ns_instr* const TR6_CONGEST_LEVEL_SPDU_ref = TR6_CONGEST_LEVEL_SPDU;
extern const ns_instr* const TR6_SERVICE_IND_SPDU_ref = TR6_SERVICE_IND_SPDU;
extern const ns_instr* const TR6_CHARGING_INFO_SPDU_ref = TR6_CHARGING_INFO_SPDU;
extern const ns_instr* const TR6_DATE_SPDU_ref = TR6_DATE_SPDU;
extern const ns_instr* const TR6_FAC_SELECT_SPDU_ref = TR6_FAC_SELECT_SPDU;
extern const ns_instr* const TR6_FAC_STAT_SPDU_ref = TR6_FAC_STAT_SPDU;
extern const ns_instr* const TR6_CALLED_STATUS_SPDU_ref = TR6_CALLED_STATUS_SPDU;
extern const ns_instr* const TR6_ADD_ATTRIB_SPDU_ref = TR6_ADD_ATTRIB_SPDU;
extern const ns_instr* const TR6_CHAN_ID_PRI_P_ref = TR6_CHAN_ID_PRI_P;
extern const ns_instr* const TR6_SPF_FAC_ADD_INFO_NIL_SPDU_ref = TR6_SPF_FAC_ADD_INFO_NIL_SPDU;
extern const ns_instr* const TR6_SPF_FAC_CONGESTION_SPDU_ref = TR6_SPF_FAC_CONGESTION_SPDU;
extern const ns_instr* const TR6_SPF_FAC_REDIR_NB_SPDU_ref = TR6_SPF_FAC_REDIR_NB_SPDU;
extern const ns_instr* const TR6_SPF_FAC_B_CHANNEL_SPDU_ref = TR6_SPF_FAC_B_CHANNEL_SPDU;
extern const ns_instr* const TR6_SPF_FAC_CUG_INDEX_SPDU_ref = TR6_SPF_FAC_CUG_INDEX_SPDU;
extern const ns_instr* const TR6_SPF_FAC_SHIFT_SPDU_ref = TR6_SPF_FAC_SHIFT_SPDU;
extern const ns_instr* const TR6_SPF_FAC_BILATERAL_SHIFT_SPDU_ref = TR6_SPF_FAC_BILATERAL_SHIFT_SPDU;
extern const ns_instr* const TR6_SPF_FAC_ADD_INFO_DEFAULT_SPDU_ref = TR6_SPF_FAC_ADD_INFO_DEFAULT_SPDU;
extern const ns_instr* const TR6_SPF_FAC_ADD_INFO_64_KBS_SYN_SPDU_ref = TR6_SPF_FAC_ADD_INFO_64_KBS_SYN_SPDU;
extern const ns_instr* const TR6_SPF_FAC_ADD_INFO_64_KBS_ASYN_SPDU_ref = TR6_SPF_FAC_ADD_INFO_64_KBS_ASYN_SPDU;
extern const ns_instr* const TR6_SERVICE_IND_ADD_INFO_DEFAULT_SPDU_ref = TR6_SERVICE_IND_ADD_INFO_DEFAULT_SPDU;
extern const ns_instr* const TR6_ADD_INFO_64_KBS_SYN_SPDU_ref = TR6_ADD_INFO_64_KBS_SYN_SPDU;
extern const ns_instr* const TR6_ADD_INFO_64_KBS_ASYN_SPDU_ref = TR6_ADD_INFO_64_KBS_ASYN_SPDU;
extern const named_prog TR6_MSG_PROGS[] = {
    {"TR6_CAUSE_SPDU", TR6_CAUSE_SPDU},
    {"TR6_CONN_NB_SPDU", TR6_CONN_NB_SPDU},
    {"TR6_CALL_ID_SPDU", TR6_CALL_ID_SPDU},
    {"TR6_CHAN_ID_SPDU", TR6_CHAN_ID_SPDU},
    {"TR6_SPF_FAC_SPDU", TR6_SPF_FAC_SPDU},
    {"TR6_DISPLAY_SPDU", TR6_DISPLAY_SPDU},
    {"TR6_KEYPAD_SPDU", TR6_KEYPAD_SPDU},
    {"TR6_CALLING_NB_SPDU", TR6_CALLING_NB_SPDU},
    {"TR6_CALLED_NB_SPDU", TR6_CALLED_NB_SPDU},
    {"TR6_UUI_SPDU", TR6_UUI_SPDU},
    {"TR6_CONGEST_LEVEL_SPDU", TR6_CONGEST_LEVEL_SPDU},
    {"TR6_SERVICE_IND_SPDU", TR6_SERVICE_IND_SPDU},
    {"TR6_CHARGING_INFO_SPDU", TR6_CHARGING_INFO_SPDU},
    {"TR6_DATE_SPDU", TR6_DATE_SPDU},
    {"TR6_FAC_SELECT_SPDU", TR6_FAC_SELECT_SPDU},
    {"TR6_FAC_STAT_SPDU", TR6_FAC_STAT_SPDU},
    {"TR6_CALLED_STATUS_SPDU", TR6_CALLED_STATUS_SPDU},
    {"TR6_ADD_ATTRIB_SPDU", TR6_ADD_ATTRIB_SPDU},
    {"TR6_CHAN_ID_PRI_P", TR6_CHAN_ID_PRI_P},
    {"TR6_SPF_FAC_ADD_INFO_NIL_SPDU", TR6_SPF_FAC_ADD_INFO_NIL_SPDU},
    {"TR6_SPF_FAC_CONGESTION_SPDU", TR6_SPF_FAC_CONGESTION_SPDU},
    {"TR6_SPF_FAC_REDIR_NB_SPDU", TR6_SPF_FAC_REDIR_NB_SPDU},
    {"TR6_SPF_FAC_B_CHANNEL_SPDU", TR6_SPF_FAC_B_CHANNEL_SPDU},
    {"TR6_SPF_FAC_CUG_INDEX_SPDU", TR6_SPF_FAC_CUG_INDEX_SPDU},
    {"TR6_SPF_FAC_SHIFT_SPDU", TR6_SPF_FAC_SHIFT_SPDU},
    {"TR6_SPF_FAC_BILATERAL_SHIFT_SPDU", TR6_SPF_FAC_BILATERAL_SHIFT_SPDU},
    {"TR6_SPF_FAC_ADD_INFO_DEFAULT_SPDU", TR6_SPF_FAC_ADD_INFO_DEFAULT_SPDU},
    {"TR6_SPF_FAC_ADD_INFO_64_KBS_SYN_SPDU", TR6_SPF_FAC_ADD_INFO_64_KBS_SYN_SPDU},
    {"TR6_SPF_FAC_ADD_INFO_64_KBS_ASYN_SPDU", TR6_SPF_FAC_ADD_INFO_64_KBS_ASYN_SPDU},
    {"TR6_SERVICE_IND_ADD_INFO_DEFAULT_SPDU", TR6_SERVICE_IND_ADD_INFO_DEFAULT_SPDU},
    {"TR6_ADD_INFO_64_KBS_SYN_SPDU", TR6_ADD_INFO_64_KBS_SYN_SPDU},
    {"TR6_ADD_INFO_64_KBS_ASYN_SPDU", TR6_ADD_INFO_64_KBS_ASYN_SPDU},
};
extern const unsigned TR6_MSG_PROGS_NB = 32;
} // namespace tr6_prog
