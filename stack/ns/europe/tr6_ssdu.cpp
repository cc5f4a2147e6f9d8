// Generated from the 1TR6 variant's tables; edit the tables, not by hand.
#include "stack/ns/europe/tr6_tables.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"

namespace {

using ns_prog::I;
#define OF(s, f) static_cast<uint16_t>(offsetof(s, f))

const ns_instr TR6_SSDU_CHAN_ID[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 3, 0, 0, OF(ns_i_chan_id, interface_type)),
    I(NS_OP_FIELD, 2, 0, 0, OF(ns_i_chan_id, preferred_exclusive)),
    I(NS_OP_XFIELD, 2, 0, 0, OF(ns_i_chan_id, interface_type), OF(ns_i_chan_id, channel_selection)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_chan_id, interface_type), 0, 0, 1),
    I(NS_OP_FIELD, 4, 0, 0, OF(ns_i_chan_id, channel_number)),
    I(NS_OP_ELSE),
    I(NS_OP_SPARE, 1),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_SPF_FAC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 0, 0, OF(ns_i_spf_fac, network_identification_type)),
    I(NS_OP_FIELD, 11, 0, 0, OF(ns_i_spf_fac, network_identification_plan)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, tr6_spf_fac_ssdu),
};
const ns_instr TR6_SSDU_SPF_FAC_ADD_INFO_NIL[] = {
    I(NS_OP_START),
    I(NS_OP_CONST, 0, 0, 0, OF(ns_i_spf_fac, additional_information)),
    I(NS_OP_SPARE, 5),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_SPF_FAC_ADD_INFO_DEFAULT[] = {
    I(NS_OP_START),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_spf_fac, network_identification_plan), OF(ns_i_spf_fac, additional_information)),
    I(NS_OP_SPARE, 6),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_SPF_FAC_ADD_INFO_64_SYN[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 1),
    I(NS_OP_CONST, 2, 0, 0, OF(ns_i_spf_fac, additional_information_selector)),
    I(NS_OP_FIELD, 17, 0, 0, OF(ns_i_spf_fac, protocol)),
    I(NS_OP_SPARE, 3),
    I(NS_OP_FIELD, 21, 0, 0, OF(ns_i_spf_fac, user_rate)),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_SPF_FAC_ADD_INFO_64_ASYN[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 1),
    I(NS_OP_CONST, 3, 0, 0, OF(ns_i_spf_fac, additional_information_selector)),
    I(NS_OP_SPARE, 1),
    I(NS_OP_FIELD, 19, 0, 0, OF(ns_i_spf_fac, data_bits)),
    I(NS_OP_FIELD, 18, 0, 0, OF(ns_i_spf_fac, stop_bits)),
    I(NS_OP_FIELD, 20, 0, 0, OF(ns_i_spf_fac, parity)),
    I(NS_OP_FIELD, 22, 0, 0, OF(ns_i_spf_fac, user_rate)),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_SPF_FAC_CONGESTION[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 2),
    I(NS_OP_STRING, 1, 18, 1, OF(ns_i_spf_fac, facility_specification_length), OF(ns_i_spf_fac, facility_specification)),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_SPF_FAC_REDIR_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 7, 0, 0, OF(ns_i_spf_fac, facility_parameter_1)),
    I(NS_OP_FIELD, 8, 0, 0, OF(ns_i_spf_fac, facility_parameter_2)),
    I(NS_OP_STRING, 1, 26, 2, OF(ns_i_spf_fac, facility_specification_length), OF(ns_i_spf_fac, facility_specification)),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_SPF_FAC_B_CHANNEL[] = {
    I(NS_OP_START),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_IE_IF_FLAG, 0, 0, 1),
    I(NS_OP_FIELD, 10, 0, 0, OF(ns_i_spf_fac, facility_parameter_1)),
    I(NS_OP_ELSE),
    I(NS_OP_FIELD, 4, 0, 0, OF(ns_i_spf_fac, facility_parameter_1)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_SPF_FAC_SHIFT[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 23, 0, 0, OF(ns_i_spf_fac, facility_parameter_1)),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_SPF_FAC_BILATERAL_SHIFT[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 23, 0, 0, OF(ns_i_spf_fac, facility_parameter_1)),
    I(NS_OP_FIELD, 23, 0, 0, OF(ns_i_spf_fac, facility_parameter_2)),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_SPF_FAC_CUG_INDEX[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 23, 0, 0, OF(ns_i_spf_fac, facility_parameter_1)),
    I(NS_OP_FIELD, 23, 0, 0, OF(ns_i_spf_fac, facility_parameter_2)),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_SERVICE_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 11, 0, 0, OF(ns_i_service_ind, service)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, tr6_service_ind_add_info_ssdu),
};
const ns_instr TR6_SSDU_SERVICE_IND_ADD_INFO_DEFAULT[] = {
    I(NS_OP_START),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_service_ind, service), OF(ns_i_service_ind, additional_information)),
    I(NS_OP_SPARE, 6),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_ADD_INFO_64_SYN[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 1),
    I(NS_OP_CONST, 2, 0, 0, OF(ns_i_service_ind, additional_information_selector)),
    I(NS_OP_FIELD, 17, 0, 0, OF(ns_i_service_ind, protocol)),
    I(NS_OP_SPARE, 3),
    I(NS_OP_FIELD, 21, 0, 0, OF(ns_i_service_ind, user_rate)),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_ADD_INFO_64_ASYN[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 1),
    I(NS_OP_CONST, 3, 0, 0, OF(ns_i_service_ind, additional_information_selector)),
    I(NS_OP_SPARE, 1),
    I(NS_OP_FIELD, 19, 0, 0, OF(ns_i_service_ind, data_bits)),
    I(NS_OP_FIELD, 18, 0, 0, OF(ns_i_service_ind, stop_bits)),
    I(NS_OP_FIELD, 20, 0, 0, OF(ns_i_service_ind, parity)),
    I(NS_OP_FIELD, 22, 0, 0, OF(ns_i_service_ind, user_rate)),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_KEYPAD[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 0, 32, 3, OF(ns_i_keypad, length), OF(ns_i_keypad, text)),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_CALLING_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 7, 0, 0, OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_FIELD, 8, 0, 0, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_STRING, 1, 22, 2, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_CALLED_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 7, 0, 0, OF(ns_i_called_nb, type_of_number)),
    I(NS_OP_FIELD, 8, 0, 0, OF(ns_i_called_nb, numbering_plan)),
    I(NS_OP_STRING, 1, 22, 2, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_CONN_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 7, 0, 0, OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_FIELD, 8, 0, 0, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_STRING, 0, 26, 2, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_CAUSE[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 1, 0, 0, OF(ns_i_cause, cause_class)),
    I(NS_OP_XFIELD, 1, 0, 0, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_FIELD, 6, 0, 0, OF(ns_i_cause, location)),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_CALL_ID[] = {
    I(NS_OP_START),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_call_id, call_identity)),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_FAC_SELECT[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 5, 0, 0, OF(ns_i_fac_select, facility_code)),
    I(NS_OP_FIELD, 11, 0, 0, OF(ns_i_fac_select, service)),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_UUI[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 0, 128, 1, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_DISPLAY[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 0, 40, 1, OF(ns_i_display, length), OF(ns_i_display, text)),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_ADD_ATTRIB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 14, 0, 0, OF(ns_i_add_attrib, request_indication_flag)),
    I(NS_OP_FIELD, 15, 0, 0, OF(ns_i_add_attrib, attribute)),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_CHARGING_INFO[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 3),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, tr6_charging_info_ssdu),
};
const ns_instr TR6_SSDU_DATE[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 14, 17, 1, OF(ns_i_date, length), OF(ns_i_date, text)),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_CALLED_STATUS[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 13, 0, 0, OF(ns_i_call_state, call_state_value)),
    I(NS_OP_END),
};
const ns_instr TR6_SSDU_CONGEST_LEVEL[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 24, 0, 0, OF(ns_i_congest_level, congestion_level)),
    I(NS_OP_END),
};

constexpr ns_ssdu_ie_row CONN_RQ_TR6[] = {
    {0, 0x18, 1, 'O', TR6_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x20, 1, 'O', TR6_SSDU_SPF_FAC, 0},  // 1 network-specific facilities
    {0, 0x2C, 1, 'O', TR6_SSDU_KEYPAD, 0},  // 2 keypad facility
    {0, 0x6C, 1, 'O', TR6_SSDU_CALLING_NB, 0},  // 3 calling party number
    {0, 0x70, 1, 'O', TR6_SSDU_CALLED_NB, 0},  // 4 called party number
    {6, 0x01, 1, 'M', TR6_SSDU_SERVICE_IND, 0},  // 5 service indicator
};
constexpr ns_ssdu_ie_row CONN_RS_TR6[] = {
    {0, 0x0C, 1, 'O', TR6_SSDU_CONN_NB, 0},  // 0 connected number
    {0, 0x18, 1, 'O', TR6_SSDU_CHAN_ID, 0},  // 1 channel identification
    {0, 0x20, 1, 'O', TR6_SSDU_SPF_FAC, 0},  // 2 network-specific facilities
    {6, 0x01, 1, 'O', TR6_SSDU_SERVICE_IND, 0},  // 3 service indicator
};
constexpr ns_ssdu_ie_row CLEAR_RQ_TR6[] = {
    {0, 0x08, 1, 'O', TR6_SSDU_CAUSE, 0},  // 0 cause
};
constexpr ns_ssdu_ie_row CLEAR_RS_TR6[] = {
    {0, 0x08, 1, 'O', TR6_SSDU_CAUSE, 0},  // 0 cause
};
constexpr ns_ssdu_ie_row INFO_RQ_TR6[] = {
    {0, 0x20, 1, 'O', TR6_SSDU_SPF_FAC, 0},  // 0 network-specific facilities
    {0, 0x2C, 1, 'O', TR6_SSDU_KEYPAD, 0},  // 1 keypad facility
    {0, 0x70, 1, 'O', TR6_SSDU_CALLED_NB, 0},  // 2 called party number
};
constexpr ns_ssdu_ie_row ALERT_RQ_TR6[] = {
    {0, 0x0C, 1, 'O', TR6_SSDU_CONN_NB, 0},  // 0 connected number
    {0, 0x18, 1, 'O', TR6_SSDU_CHAN_ID, 0},  // 1 channel identification
};
constexpr ns_ssdu_ie_row SUSPEND_RQ_TR6[] = {
    {0, 0x10, 1, 'O', TR6_SSDU_CALL_ID, 0},  // 0 call identity
};
constexpr ns_ssdu_ie_row RESUME_RQ_TR6[] = {
    {0, 0x10, 1, 'O', TR6_SSDU_CALL_ID, 0},  // 0 call identity
    {6, 0x01, 1, 'O', TR6_SSDU_SERVICE_IND, 0},  // 1 service indicator
};
constexpr ns_ssdu_ie_row SPF_FACILITY_RQ_TR6[] = {
    {0, 0x20, 1, 'M', TR6_SSDU_SPF_FAC, 0},  // 0 network-specific facilities
    {0, 0x6C, 1, 'O', TR6_SSDU_CALLING_NB, 0},  // 1 calling party number
};
constexpr ns_ssdu_ie_row SPF_FACILITY_RS_TR6[] = {
    {0, 0x08, 1, 'O', TR6_SSDU_CAUSE, 0},  // 0 cause
    {6, 0x05, 1, 'O', TR6_SSDU_FAC_SELECT, 0},  // 1 facility select
};
constexpr ns_ssdu_ie_row USER_INFO_RQ_TR6[] = {
    {15, 0x20, 1, 'O', nullptr, 0},  // 0 more data
    {15, 0x20, 1, 'O', nullptr, 0},  // 1 more data
    {0, 0x7E, 1, 'M', TR6_SSDU_UUI, 0},  // 2 user-user
};
constexpr ns_ssdu_ie_row CALL_PROC_RQ_TR6[] = {
    {0, 0x18, 1, 'O', TR6_SSDU_CHAN_ID, 0},  // 0 channel identification
};
constexpr ns_ssdu_ie_row SETUP_ACK_RQ_TR6[] = {
    {0, 0x18, 1, 'M', TR6_SSDU_CHAN_ID, 0},  // 0 channel identification
};
constexpr ns_ssdu_ie_row DETACH_RQ_TR6[] = {
    {0, 0x00, 0, 'O', nullptr, 0},  // 0 not in use
};
constexpr ns_ssdu_ie_row STATUS_ENQ_RQ_TR6[] = {
    {0, 0x08, 1, 'M', TR6_SSDU_CAUSE, 0},  // 0 cause
};
constexpr ns_ssdu_ie_row CONN_IN_TR6[] = {
    {0, 0x18, 1, 'M', TR6_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x20, 1, 'O', TR6_SSDU_SPF_FAC, 0},  // 1 network-specific facilities
    {0, 0x28, 1, 'O', TR6_SSDU_DISPLAY, 0},  // 2 display
    {0, 0x6C, 1, 'O', TR6_SSDU_CALLING_NB, 0},  // 3 calling party number
    {0, 0x70, 1, 'O', TR6_SSDU_CALLED_NB, 0},  // 4 called party number
    {6, 0x01, 1, 'M', TR6_SSDU_SERVICE_IND, 0},  // 5 service indicator
    {6, 0x08, 1, 'O', TR6_SSDU_ADD_ATTRIB, 0},  // 6 additional transmit attributes
};
constexpr ns_ssdu_ie_row CONN_CO_TR6[] = {
    {0, 0x20, 1, 'O', TR6_SSDU_SPF_FAC, 0},  // 0 network-specific facilities
    {0, 0x28, 1, 'O', TR6_SSDU_DISPLAY, 0},  // 1 display
    {6, 0x01, 1, 'O', TR6_SSDU_SERVICE_IND, 0},  // 2 service indicator
    {6, 0x02, 1, 'O', TR6_SSDU_CHARGING_INFO, 0},  // 3 charging information
    {6, 0x03, 1, 'M', TR6_SSDU_DATE, 0},  // 4 date
};
constexpr ns_ssdu_ie_row CLEAR_IN_TR6[] = {
    {0, 0x08, 1, 'M', TR6_SSDU_CAUSE, 0},  // 0 cause
    {0, 0x0C, 1, 'O', TR6_SSDU_CONN_NB, 0},  // 1 connected number
    {0, 0x20, 1, 'O', TR6_SSDU_SPF_FAC, 0},  // 2 network-specific facilities
    {0, 0x28, 1, 'O', TR6_SSDU_DISPLAY, 0},  // 3 display
    {6, 0x02, 1, 'O', TR6_SSDU_CHARGING_INFO, 0},  // 4 charging information
    {6, 0x03, 1, 'M', TR6_SSDU_DATE, 0},  // 5 date
};
constexpr ns_ssdu_ie_row CLEAR_CO_TR6[] = {
    {0, 0x08, 1, 'O', TR6_SSDU_CAUSE, 0},  // 0 cause
    {0, 0x0C, 1, 'O', TR6_SSDU_CONN_NB, 0},  // 1 connected number
    {0, 0x28, 1, 'O', TR6_SSDU_DISPLAY, 0},  // 2 display
    {6, 0x02, 1, 'O', TR6_SSDU_CHARGING_INFO, 0},  // 3 charging information
    {6, 0x03, 1, 'O', TR6_SSDU_DATE, 0},  // 4 date
};
constexpr ns_ssdu_ie_row INFO_IN_TR6[] = {
    {0, 0x20, 1, 'O', TR6_SSDU_SPF_FAC, 0},  // 0 network-specific facilities
    {0, 0x28, 1, 'O', TR6_SSDU_DISPLAY, 0},  // 1 display
    {0, 0x70, 1, 'O', TR6_SSDU_CALLED_NB, 0},  // 2 called party number
    {6, 0x02, 1, 'O', TR6_SSDU_CHARGING_INFO, 0},  // 3 charging information
};
constexpr ns_ssdu_ie_row ALERT_IN_TR6[] = {
    {0, 0x28, 1, 'O', TR6_SSDU_DISPLAY, 0},  // 0 display
    {6, 0x07, 1, 'M', TR6_SSDU_CALLED_STATUS, 0},  // 1 called party status
};
constexpr ns_ssdu_ie_row SUSPEND_CO_TR6[] = {
    {0, 0x08, 1, 'O', TR6_SSDU_CAUSE, 0},  // 0 cause
    {0, 0x28, 1, 'O', TR6_SSDU_DISPLAY, 0},  // 1 display
};
constexpr ns_ssdu_ie_row RESUME_CO_TR6[] = {
    {0, 0x18, 1, 'O', TR6_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x08, 1, 'O', TR6_SSDU_CAUSE, 0},  // 1 cause
    {0, 0x28, 1, 'O', TR6_SSDU_DISPLAY, 0},  // 2 display
    {6, 0x02, 1, 'O', TR6_SSDU_CHARGING_INFO, 0},  // 3 charging information
};
constexpr ns_ssdu_ie_row SPF_FACILITY_IN_TR6[] = {
    {0, 0x20, 1, 'M', TR6_SSDU_SPF_FAC, 0},  // 0 network-specific facilities
    {0, 0x28, 1, 'O', TR6_SSDU_DISPLAY, 0},  // 1 display
};
constexpr ns_ssdu_ie_row SPF_FACILITY_CO_TR6[] = {
    {0, 0x08, 1, 'O', TR6_SSDU_CAUSE, 0},  // 0 cause
    {0, 0x28, 1, 'O', TR6_SSDU_DISPLAY, 0},  // 1 display
    {6, 0x05, 1, 'M', TR6_SSDU_FAC_SELECT, 0},  // 2 facility select
};
constexpr ns_ssdu_ie_row USER_INFO_IN_TR6[] = {
    {15, 0x20, 1, 'O', nullptr, 0},  // 0 more data
    {0, 0x7E, 1, 'M', TR6_SSDU_UUI, 0},  // 1 user-user
};
constexpr ns_ssdu_ie_row CALL_PROC_IN_TR6[] = {
    {0, 0x18, 1, 'M', TR6_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x28, 1, 'O', TR6_SSDU_DISPLAY, 0},  // 1 display
};
constexpr ns_ssdu_ie_row SETUP_ACK_IN_TR6[] = {
    {0, 0x18, 1, 'O', TR6_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x28, 1, 'O', TR6_SSDU_DISPLAY, 0},  // 1 display
};
constexpr ns_ssdu_ie_row CON_CON_IN_TR6[] = {
    {15, 0x30, 1, 'M', TR6_SSDU_CONGEST_LEVEL, 0},  // 0 congestion level
    {0, 0x08, 1, 'M', TR6_SSDU_CAUSE, 0},  // 1 cause
};

} // namespace

extern "C" {

const ns_tab_ssdu_row TR6_TAB_SSDU[TR6_MX_SIZE_SSDU] = {
    {'A', 3, CONN_RQ_TR6, 6},
    {'B', 3, CONN_RS_TR6, 4},
    {'C', 3, CLEAR_RQ_TR6, 1},
    {'D', 3, CLEAR_RS_TR6, 1},
    {'E', 3, INFO_RQ_TR6, 3},
    {'G', 3, ALERT_RQ_TR6, 2},
    {'H', 3, SUSPEND_RQ_TR6, 1},
    {'I', 3, RESUME_RQ_TR6, 2},
    {'K', 3, SPF_FACILITY_RQ_TR6, 2},
    {'W', 3, SPF_FACILITY_RS_TR6, 2},
    {'M', 3, USER_INFO_RQ_TR6, 3},
    {'N', 3, CALL_PROC_RQ_TR6, 1},
    {'O', 3, SETUP_ACK_RQ_TR6, 1},
    {'J', 3, DETACH_RQ_TR6, 1},
    {'T', 2, STATUS_ENQ_RQ_TR6, 1},
    {'a', 0, CONN_IN_TR6, 7},
    {'b', 0, CONN_CO_TR6, 5},
    {'c', 0, CLEAR_IN_TR6, 6},
    {'d', 0, CLEAR_CO_TR6, 5},
    {'e', 0, INFO_IN_TR6, 4},
    {'g', 0, ALERT_IN_TR6, 2},
    {'f', 0, SUSPEND_CO_TR6, 2},
    {'v', 0, RESUME_CO_TR6, 4},
    {'k', 0, SPF_FACILITY_IN_TR6, 2},
    {'w', 0, SPF_FACILITY_CO_TR6, 3},
    {'m', 0, USER_INFO_IN_TR6, 2},
    {'n', 0, CALL_PROC_IN_TR6, 2},
    {'o', 0, SETUP_ACK_IN_TR6, 2},
    {'t', 0, CON_CON_IN_TR6, 2},
};

} // extern "C"

namespace tr6_prog {
extern const ns_instr* const TR6_SSDU_CHAN_ID_ref = TR6_SSDU_CHAN_ID;
extern const ns_instr* const TR6_SSDU_SPF_FAC_ref = TR6_SSDU_SPF_FAC;
extern const ns_instr* const TR6_SSDU_SPF_FAC_ADD_INFO_NIL_ref = TR6_SSDU_SPF_FAC_ADD_INFO_NIL;
extern const ns_instr* const TR6_SSDU_SPF_FAC_ADD_INFO_DEFAULT_ref = TR6_SSDU_SPF_FAC_ADD_INFO_DEFAULT;
extern const ns_instr* const TR6_SSDU_SPF_FAC_ADD_INFO_64_SYN_ref = TR6_SSDU_SPF_FAC_ADD_INFO_64_SYN;
extern const ns_instr* const TR6_SSDU_SPF_FAC_ADD_INFO_64_ASYN_ref = TR6_SSDU_SPF_FAC_ADD_INFO_64_ASYN;
extern const ns_instr* const TR6_SSDU_SPF_FAC_CONGESTION_ref = TR6_SSDU_SPF_FAC_CONGESTION;
extern const ns_instr* const TR6_SSDU_SPF_FAC_REDIR_NB_ref = TR6_SSDU_SPF_FAC_REDIR_NB;
extern const ns_instr* const TR6_SSDU_SPF_FAC_B_CHANNEL_ref = TR6_SSDU_SPF_FAC_B_CHANNEL;
extern const ns_instr* const TR6_SSDU_SPF_FAC_SHIFT_ref = TR6_SSDU_SPF_FAC_SHIFT;
extern const ns_instr* const TR6_SSDU_SPF_FAC_BILATERAL_SHIFT_ref = TR6_SSDU_SPF_FAC_BILATERAL_SHIFT;
extern const ns_instr* const TR6_SSDU_SPF_FAC_CUG_INDEX_ref = TR6_SSDU_SPF_FAC_CUG_INDEX;
extern const ns_instr* const TR6_SSDU_SERVICE_IND_ref = TR6_SSDU_SERVICE_IND;
extern const ns_instr* const TR6_SSDU_SERVICE_IND_ADD_INFO_DEFAULT_ref = TR6_SSDU_SERVICE_IND_ADD_INFO_DEFAULT;
extern const ns_instr* const TR6_SSDU_ADD_INFO_64_SYN_ref = TR6_SSDU_ADD_INFO_64_SYN;
extern const ns_instr* const TR6_SSDU_ADD_INFO_64_ASYN_ref = TR6_SSDU_ADD_INFO_64_ASYN;
extern const ns_instr* const TR6_SSDU_KEYPAD_ref = TR6_SSDU_KEYPAD;
extern const ns_instr* const TR6_SSDU_CALLING_NB_ref = TR6_SSDU_CALLING_NB;
extern const ns_instr* const TR6_SSDU_CALLED_NB_ref = TR6_SSDU_CALLED_NB;
extern const ns_instr* const TR6_SSDU_CONN_NB_ref = TR6_SSDU_CONN_NB;
extern const ns_instr* const TR6_SSDU_CAUSE_ref = TR6_SSDU_CAUSE;
extern const ns_instr* const TR6_SSDU_CALL_ID_ref = TR6_SSDU_CALL_ID;
extern const ns_instr* const TR6_SSDU_FAC_SELECT_ref = TR6_SSDU_FAC_SELECT;
extern const ns_instr* const TR6_SSDU_UUI_ref = TR6_SSDU_UUI;
extern const ns_instr* const TR6_SSDU_DISPLAY_ref = TR6_SSDU_DISPLAY;
extern const ns_instr* const TR6_SSDU_ADD_ATTRIB_ref = TR6_SSDU_ADD_ATTRIB;
extern const ns_instr* const TR6_SSDU_CHARGING_INFO_ref = TR6_SSDU_CHARGING_INFO;
extern const ns_instr* const TR6_SSDU_DATE_ref = TR6_SSDU_DATE;
extern const ns_instr* const TR6_SSDU_CALLED_STATUS_ref = TR6_SSDU_CALLED_STATUS;
extern const ns_instr* const TR6_SSDU_CONGEST_LEVEL_ref = TR6_SSDU_CONGEST_LEVEL;
extern const named_prog TR6_SSDU_PROGS[] = {
    {"TR6_SSDU_CHAN_ID", TR6_SSDU_CHAN_ID},
    {"TR6_SSDU_SPF_FAC", TR6_SSDU_SPF_FAC},
    {"TR6_SSDU_SPF_FAC_ADD_INFO_NIL", TR6_SSDU_SPF_FAC_ADD_INFO_NIL},
    {"TR6_SSDU_SPF_FAC_ADD_INFO_DEFAULT", TR6_SSDU_SPF_FAC_ADD_INFO_DEFAULT},
    {"TR6_SSDU_SPF_FAC_ADD_INFO_64_SYN", TR6_SSDU_SPF_FAC_ADD_INFO_64_SYN},
    {"TR6_SSDU_SPF_FAC_ADD_INFO_64_ASYN", TR6_SSDU_SPF_FAC_ADD_INFO_64_ASYN},
    {"TR6_SSDU_SPF_FAC_CONGESTION", TR6_SSDU_SPF_FAC_CONGESTION},
    {"TR6_SSDU_SPF_FAC_REDIR_NB", TR6_SSDU_SPF_FAC_REDIR_NB},
    {"TR6_SSDU_SPF_FAC_B_CHANNEL", TR6_SSDU_SPF_FAC_B_CHANNEL},
    {"TR6_SSDU_SPF_FAC_SHIFT", TR6_SSDU_SPF_FAC_SHIFT},
    {"TR6_SSDU_SPF_FAC_BILATERAL_SHIFT", TR6_SSDU_SPF_FAC_BILATERAL_SHIFT},
    {"TR6_SSDU_SPF_FAC_CUG_INDEX", TR6_SSDU_SPF_FAC_CUG_INDEX},
    {"TR6_SSDU_SERVICE_IND", TR6_SSDU_SERVICE_IND},
    {"TR6_SSDU_SERVICE_IND_ADD_INFO_DEFAULT", TR6_SSDU_SERVICE_IND_ADD_INFO_DEFAULT},
    {"TR6_SSDU_ADD_INFO_64_SYN", TR6_SSDU_ADD_INFO_64_SYN},
    {"TR6_SSDU_ADD_INFO_64_ASYN", TR6_SSDU_ADD_INFO_64_ASYN},
    {"TR6_SSDU_KEYPAD", TR6_SSDU_KEYPAD},
    {"TR6_SSDU_CALLING_NB", TR6_SSDU_CALLING_NB},
    {"TR6_SSDU_CALLED_NB", TR6_SSDU_CALLED_NB},
    {"TR6_SSDU_CONN_NB", TR6_SSDU_CONN_NB},
    {"TR6_SSDU_CAUSE", TR6_SSDU_CAUSE},
    {"TR6_SSDU_CALL_ID", TR6_SSDU_CALL_ID},
    {"TR6_SSDU_FAC_SELECT", TR6_SSDU_FAC_SELECT},
    {"TR6_SSDU_UUI", TR6_SSDU_UUI},
    {"TR6_SSDU_DISPLAY", TR6_SSDU_DISPLAY},
    {"TR6_SSDU_ADD_ATTRIB", TR6_SSDU_ADD_ATTRIB},
    {"TR6_SSDU_CHARGING_INFO", TR6_SSDU_CHARGING_INFO},
    {"TR6_SSDU_DATE", TR6_SSDU_DATE},
    {"TR6_SSDU_CALLED_STATUS", TR6_SSDU_CALLED_STATUS},
    {"TR6_SSDU_CONGEST_LEVEL", TR6_SSDU_CONGEST_LEVEL},
};
extern const unsigned TR6_SSDU_PROGS_NB = 30;
} // namespace tr6_prog
