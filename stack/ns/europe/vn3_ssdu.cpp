// Generated from the VN3 variant's tables; edit the tables, not by hand.
#include <cstddef>

#include "stack/ns/europe/vn_tables.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"

namespace {

using ns_prog::I;
#define OF(s, f) static_cast<uint16_t>(offsetof(s, f))

const ns_instr VN3_SSDU_BC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 1, 0, 0, OF(ns_i_bc, transfer_capability)),
    I(NS_OP_FIELD, 13, 0, 0, OF(ns_i_bc, transfer_mode)),
    I(NS_OP_FIELD, 15, 0, 0, OF(ns_i_bc, layer_1_protocol)),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_CALLED_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 8, 0, 0, OF(ns_i_called_nb, type_of_number)),
    I(NS_OP_FIELD, 9, 0, 0, OF(ns_i_called_nb, numbering_plan)),
    I(NS_OP_STRING, 1, 23, 2, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_CALLED_SUB_ADD[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 10, 0, 0, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_STRING, 1, 10, 2, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_CALLING_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 28, 0, 0, OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_FIELD, 7, 0, 0, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_FIELD, 47, 0, 0, OF(ns_i_calling_nb, presentation_indicator)),
    I(NS_OP_FIELD, 27, 0, 0, OF(ns_i_calling_nb, screening_indicator)),
    I(NS_OP_STRING, 1, 18, 2, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_CALLING_SUB_ADD[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 10, 0, 0, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_STRING, 1, 8, 2, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_CALL_ID[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 4, 1, OF(ns_i_call_id, length), OF(ns_i_call_id, text)),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_CAUSE[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 2, 0, 0, OF(ns_i_cause, cause_class)),
    I(NS_OP_XFIELD, 1, 0, 0, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_FIELD, 39, 0, 0, OF(ns_i_cause, location)),
    I(NS_OP_STRING, 0, 27, 1, OF(ns_i_cause, diagnostic_length), OF(ns_i_cause, diagnostic_text)),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_CHAN_ID[] = {
    I(NS_OP_START),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn3_chan_id_ssdu),
    I(NS_OP_FIELD, 4, 0, 0, OF(ns_i_chan_id, interface_type)),
    I(NS_OP_FIELD, 3, 0, 0, OF(ns_i_chan_id, preferred_exclusive)),
    I(NS_OP_XFIELD, 2, 0, 0, OF(ns_i_chan_id, interface_type), OF(ns_i_chan_id, channel_selection)),
    I(NS_OP_FIELD, 5, 0, 0, OF(ns_i_chan_id, channel_number)),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_CONGEST_LEVEL[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 42, 0, 0, OF(ns_i_congest_level, congestion_level)),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_DISPLAY[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 0, 36, 1, OF(ns_i_display, length), OF(ns_i_display, text)),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_FACILITY[] = {
    I(NS_OP_START),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_HLC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 11, 0, 0, OF(ns_i_hlc, coding_standard)),
    I(NS_OP_FIELD, 26, 0, 0, OF(ns_i_hlc, interpretation)),
    I(NS_OP_XFIELD, 4, 0, 0, OF(ns_i_hlc, coding_standard), OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_KEYPAD[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 0, 36, 3, OF(ns_i_keypad, length), OF(ns_i_keypad, text)),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_LLC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 1, 0, 0, OF(ns_i_llc, transfer_capability)),
    I(NS_OP_FIELD, 13, 0, 0, OF(ns_i_llc, transfer_mode)),
    I(NS_OP_FIELD, 43, 0, 0, OF(ns_i_llc, out_band_negotiation)),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, transfer_rate)),
    I(NS_OP_FIELD, 14, 0, 0, OF(ns_i_llc, structure)),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, destination_rate)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, vn3_llc_protocol_1_ssdu),
};
const ns_instr VN3_SSDU_NOTIF_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 44, 0, 0, OF(ns_i_notif_ind, notification_description)),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_PROGRESS_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 11, 0, 0, OF(ns_i_progress_ind, coding_standard)),
    I(NS_OP_FIELD, 30, 0, 0, OF(ns_i_progress_ind, location)),
    I(NS_OP_FIELD, 40, 0, 0, OF(ns_i_progress_ind, progress_description)),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_REDIR_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 45, 0, 0, OF(ns_i_redir_nb, type_of_number)),
    I(NS_OP_SPARE, 1),
    I(NS_OP_FIELD, 46, 0, 0, OF(ns_i_redir_nb, presentation_indicator)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_redir_nb, reason_for_redirection)),
    I(NS_OP_SPARE, 1),
    I(NS_OP_STRING, 0, 23, 2, OF(ns_i_redir_nb, digit_count), OF(ns_i_redir_nb, digits)),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_RESTART_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 38, 0, 0, OF(ns_i_restart_ind, restart_class)),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_SIGNAL[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 41, 0, 0, OF(ns_i_signal, signal_value)),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_SPF_FAC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 37, 0, 0, OF(ns_i_spf_fac, network_identification_plan)),
    I(NS_OP_FIELD, 6, 0, 0, OF(ns_i_spf_fac, network_identification_type)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn3_spf_fac_ssdu),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_USER_FAC[] = {
    I(NS_OP_START),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn3_user_fac_protocol_ssdu),
    I(NS_OP_FIELD, 29, 0, 0, OF(ns_i_uui, protocol_discriminator)),
    I(NS_OP_STRING, 0, 7, 4, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_UUI[] = {
    I(NS_OP_START),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn3_uui_protocol_ssdu),
    I(NS_OP_FIELD, 31, 0, 0, OF(ns_i_uui, protocol_discriminator)),
    I(NS_OP_STRING, 0, 128, 1, OF(ns_i_uui, length), OF(ns_i_uui, text)),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_PROTOCOL_1[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 15, 0, 0, OF(ns_i_llc, layer_1_protocol)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, vn3_llc_ra_ssdu),
};
const ns_instr VN3_SSDU_PROTOCOL_1_PAD[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 1),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_V110[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 19, 0, 0, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 18, 0, 0, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 20, 0, 0, OF(ns_i_llc, user_rate)),
    I(NS_OP_FIELD, 21, 0, 0, OF(ns_i_llc, intermediate_rate)),
    I(NS_OP_FIELD, 22, 0, 0, OF(ns_i_llc, nic_on_transmission)),
    I(NS_OP_FIELD, 22, 0, 0, OF(ns_i_llc, nic_on_reception)),
    I(NS_OP_FIELD, 23, 0, 0, OF(ns_i_llc, flow_control_on_transmission)),
    I(NS_OP_FIELD, 36, 0, 0, OF(ns_i_llc, flow_control_on_reception)),
    I(NS_OP_FIELD, 33, 0, 0, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 34, 0, 0, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 35, 0, 0, OF(ns_i_llc, parity)),
    I(NS_OP_FIELD, 24, 0, 0, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn3_llc_ssdu_check_modem),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_V120[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 19, 0, 0, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 18, 0, 0, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 20, 0, 0, OF(ns_i_llc, user_rate)),
    I(NS_OP_SPARE, 5),
    I(NS_OP_FIELD, 33, 0, 0, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 34, 0, 0, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 35, 0, 0, OF(ns_i_llc, parity)),
    I(NS_OP_FIELD, 24, 0, 0, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_CALL, 0, 0, 0, 0, 0, 0, 0, vn3_llc_ssdu_check_modem),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_LLC_PAD[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 13),
    I(NS_OP_END),
};
const ns_instr VN3_SSDU_LLC_2[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 16, 0, 0, OF(ns_i_llc, layer_2_protocol)),
    I(NS_OP_FIELD, 17, 0, 0, OF(ns_i_llc, layer_3_protocol)),
    I(NS_OP_END),
};

#undef OF

constexpr ns_ssdu_ie_row VN3_CONN_IN[] = {
    {15, 0x21, 1, 'O', nullptr, 0},  // 0 sending complete
    {0, 0x04, 1, 'M', VN3_SSDU_BC, 0},  // 1 bearer capability
    {0, 0x18, 1, 'O', VN3_SSDU_CHAN_ID, 0},  // 2 channel identification
    {0, 0x1C, 1, 'O', VN3_SSDU_FACILITY, 0},  // 3 facility
    {0, 0x1E, 1, 'O', VN3_SSDU_PROGRESS_IND, 0},  // 4 progress indicator
    {0, 0x28, 1, 'O', VN3_SSDU_DISPLAY, 0},  // 5 display
    {0, 0x34, 1, 'O', VN3_SSDU_SIGNAL, 0},  // 6 signal
    {0, 0x6C, 1, 'O', VN3_SSDU_CALLING_NB, 2},  // 7 calling party number
    {0, 0x6D, 1, 'O', VN3_SSDU_CALLING_SUB_ADD, 0},  // 8 calling party subaddress
    {0, 0x70, 1, 'O', VN3_SSDU_CALLED_NB, 0},  // 9 called party number
    {0, 0x71, 1, 'O', VN3_SSDU_CALLED_SUB_ADD, 0},  // 10 called party subaddress
    {0, 0x74, 1, 'O', VN3_SSDU_REDIR_NB, 0},  // 11 redirecting number
    {0, 0x7C, 1, 'O', VN3_SSDU_LLC, 0},  // 12 low layer compatibility
    {0, 0x7D, 1, 'O', VN3_SSDU_HLC, 0},  // 13 high layer compatibility
    {0, 0x7E, 1, 'O', VN3_SSDU_UUI, 0},  // 14 user-user
    {0, 0x20, 1, 'O', VN3_SSDU_SPF_FAC, 0},  // 15 network-specific facilities
};
constexpr ns_ssdu_ie_row VN3_CONN_CO[] = {
    {0, 0x18, 1, 'O', VN3_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x28, 1, 'O', VN3_SSDU_DISPLAY, 0},  // 1 display
    {6, 0x7A, 1, 'O', VN3_SSDU_USER_FAC, 0},  // 2 user facility
    {0, 0x7E, 1, 'O', VN3_SSDU_UUI, 0},  // 3 user-user
};
constexpr ns_ssdu_ie_row VN3_CLEAR_IN[] = {
    {0, 0x08, 1, 'M', VN3_SSDU_CAUSE, 0},  // 0 cause
    {0, 0x20, 1, 'O', VN3_SSDU_SPF_FAC, 0},  // 1 network-specific facilities
    {0, 0x28, 1, 'O', VN3_SSDU_DISPLAY, 0},  // 2 display
    {6, 0x7A, 1, 'O', VN3_SSDU_USER_FAC, 0},  // 3 user facility
    {0, 0x7E, 1, 'O', VN3_SSDU_UUI, 0},  // 4 user-user
    {0, 0x70, 1, 'O', VN3_SSDU_CALLED_NB, 0},  // 5 called party number
    {0, 0x71, 1, 'O', VN3_SSDU_CALLED_SUB_ADD, 0},  // 6 called party subaddress
};
constexpr ns_ssdu_ie_row VN3_CLEAR_CO[] = {
    {0, 0x08, 1, 'O', VN3_SSDU_CAUSE, 0},  // 0 cause
    {0, 0x20, 1, 'O', VN3_SSDU_SPF_FAC, 0},  // 1 network-specific facilities
    {0, 0x28, 1, 'O', VN3_SSDU_DISPLAY, 0},  // 2 display
    {0, 0x7E, 1, 'O', VN3_SSDU_UUI, 0},  // 3 user-user
    {0, 0x70, 1, 'O', VN3_SSDU_CALLED_NB, 0},  // 4 called party number
    {0, 0x71, 1, 'O', VN3_SSDU_CALLED_SUB_ADD, 0},  // 5 called party subaddress
};
constexpr ns_ssdu_ie_row VN3_INFO_IN[] = {
    {0, 0x20, 1, 'O', VN3_SSDU_SPF_FAC, 0},  // 0 network-specific facilities
    {0, 0x28, 1, 'O', VN3_SSDU_DISPLAY, 0},  // 1 display
    {0, 0x34, 1, 'O', VN3_SSDU_SIGNAL, 0},  // 2 signal
    {15, 0x21, 1, 'O', nullptr, 0},  // 3 sending complete
    {0, 0x2C, 1, 'O', VN3_SSDU_KEYPAD, 0},  // 4 keypad facility
    {0, 0x70, 1, 'O', VN3_SSDU_CALLED_NB, 0},  // 5 called party number
};
constexpr ns_ssdu_ie_row VN3_ALERT_IN[] = {
    {0, 0x1C, 1, 'O', VN3_SSDU_FACILITY, 0},  // 0 facility
    {0, 0x28, 1, 'O', VN3_SSDU_DISPLAY, 0},  // 1 display
    {0, 0x7E, 1, 'O', VN3_SSDU_UUI, 0},  // 2 user-user
    {0, 0x08, 1, 'O', VN3_SSDU_CAUSE, 0},  // 3 cause
};
constexpr ns_ssdu_ie_row VN3_SUSPEND_CO[] = {
    {0, 0x08, 1, 'O', VN3_SSDU_CAUSE, 0},  // 0 cause
    {0, 0x28, 1, 'O', VN3_SSDU_DISPLAY, 0},  // 1 display
    {0, 0x10, 1, 'O', VN3_SSDU_CALL_ID, 0},  // 2 call identity
};
constexpr ns_ssdu_ie_row VN3_RESUME_CO[] = {
    {0, 0x18, 1, 'O', VN3_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x08, 1, 'O', VN3_SSDU_CAUSE, 0},  // 1 cause
    {0, 0x28, 1, 'O', VN3_SSDU_DISPLAY, 0},  // 2 display
    {0, 0x10, 1, 'O', VN3_SSDU_CALL_ID, 0},  // 3 call identity
};
constexpr ns_ssdu_ie_row VN3_SPF_FACILITY_CO[] = {
    {0, 0x08, 1, 'O', VN3_SSDU_CAUSE, 0},  // 0 cause
    {0, 0x28, 1, 'O', VN3_SSDU_DISPLAY, 0},  // 1 display
    {0, 0x20, 1, 'O', VN3_SSDU_SPF_FAC, 0},  // 2 network-specific facilities
};
constexpr ns_ssdu_ie_row VN3_SPF_REGISTRATION_CO[] = {
    {0, 0x08, 1, 'O', VN3_SSDU_CAUSE, 0},  // 0 cause
    {0, 0x28, 1, 'O', VN3_SSDU_DISPLAY, 0},  // 1 display
    {0, 0x20, 1, 'O', VN3_SSDU_SPF_FAC, 0},  // 2 network-specific facilities
};
constexpr ns_ssdu_ie_row VN3_USER_INFO_IN[] = {
    {6, 0x7A, 1, 'O', VN3_SSDU_USER_FAC, 0},  // 0 user facility
    {0, 0x7E, 1, 'O', VN3_SSDU_UUI, 0},  // 1 user-user
    {15, 0x20, 1, 'O', nullptr, 0},  // 2 more data
};
constexpr ns_ssdu_ie_row VN3_CALL_PROC_IN[] = {
    {0, 0x18, 1, 'O', VN3_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x20, 1, 'O', VN3_SSDU_SPF_FAC, 0},  // 1 network-specific facilities
    {0, 0x28, 1, 'O', VN3_SSDU_DISPLAY, 0},  // 2 display
};
constexpr ns_ssdu_ie_row VN3_NOTIFY_IN[] = {
    {0, 0x27, 1, 'M', VN3_SSDU_NOTIF_IND, 0},  // 0 notification indicator
    {0, 0x28, 1, 'O', VN3_SSDU_DISPLAY, 0},  // 1 display
};
constexpr ns_ssdu_ie_row VN3_RESTART_IN[] = {
    {0, 0x18, 1, 'O', VN3_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x28, 1, 'O', VN3_SSDU_DISPLAY, 0},  // 1 display
    {0, 0x79, 1, 'M', VN3_SSDU_RESTART_IND, 0},  // 2 restart indicator
};
constexpr ns_ssdu_ie_row VN3_SETUP_ACK_IN[] = {
    {0, 0x18, 1, 'O', VN3_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x28, 1, 'O', VN3_SSDU_DISPLAY, 0},  // 1 display
};
constexpr ns_ssdu_ie_row VN3_ROUTED_CALL_IN[] = {
    {0, 0x08, 1, 'M', VN3_SSDU_CAUSE, 0},  // 0 cause
    {0, 0x28, 1, 'O', VN3_SSDU_DISPLAY, 0},  // 1 display
};
constexpr ns_ssdu_ie_row VN3_CON_CON_IN[] = {
    {15, 0x30, 1, 'M', VN3_SSDU_CONGEST_LEVEL, 0},  // 0 congestion level
    {0, 0x08, 1, 'O', VN3_SSDU_CAUSE, 0},  // 1 cause
    {0, 0x28, 1, 'O', VN3_SSDU_DISPLAY, 0},  // 2 display
};

} // namespace

extern "C" {

const ns_tab_ssdu_row VN3_TAB_SSDU[VN3_MX_SIZE_SSDU] = {
    {'A', 3, VN3_CONN_IN, 16},
    {'B', 3, VN3_CONN_CO, 4},
    {'C', 3, VN3_CLEAR_IN, 7},
    {'D', 3, VN3_CLEAR_CO, 6},
    {'E', 3, VN3_INFO_IN, 6},
    {'G', 3, VN3_ALERT_IN, 4},
    {'H', 3, VN3_SUSPEND_CO, 3},
    {'I', 3, VN3_RESUME_CO, 4},
    {'K', 3, VN3_SPF_FACILITY_CO, 3},
    {'L', 3, VN3_SPF_REGISTRATION_CO, 3},
    {'M', 3, VN3_USER_INFO_IN, 3},
    {'N', 3, VN3_CALL_PROC_IN, 3},
    {'Z', 3, VN3_NOTIFY_IN, 2},
    {'Q', 3, nullptr, 0},
    {'Y', 3, VN3_RESTART_IN, 3},
    {'T', 3, nullptr, 0},
    {'a', 0, VN3_CONN_IN, 16},
    {'b', 0, VN3_CONN_CO, 4},
    {'c', 0, VN3_CLEAR_IN, 7},
    {'d', 0, VN3_CLEAR_CO, 6},
    {'e', 0, VN3_INFO_IN, 6},
    {'f', 0, VN3_SUSPEND_CO, 3},
    {'g', 0, VN3_ALERT_IN, 4},
    {'m', 0, VN3_USER_INFO_IN, 3},
    {'n', 0, VN3_CALL_PROC_IN, 3},
    {'o', 0, VN3_SETUP_ACK_IN, 2},
    {'p', 0, VN3_ROUTED_CALL_IN, 2},
    {'v', 0, VN3_RESUME_CO, 4},
    {'w', 0, VN3_SPF_FACILITY_CO, 3},
    {'x', 0, VN3_SPF_REGISTRATION_CO, 3},
    {'t', 0, VN3_CON_CON_IN, 3},
    {'z', 0, VN3_NOTIFY_IN, 2},
    {'q', 0, VN3_RESTART_IN, 3},
};

} // extern "C"

namespace vn3_prog {
extern const ns_instr* const VN3_SSDU_PROTOCOL_1_ref = VN3_SSDU_PROTOCOL_1;
extern const ns_instr* const VN3_SSDU_PROTOCOL_1_PAD_ref = VN3_SSDU_PROTOCOL_1_PAD;
extern const ns_instr* const VN3_SSDU_V110_ref = VN3_SSDU_V110;
extern const ns_instr* const VN3_SSDU_V120_ref = VN3_SSDU_V120;
extern const ns_instr* const VN3_SSDU_LLC_PAD_ref = VN3_SSDU_LLC_PAD;
extern const ns_instr* const VN3_SSDU_LLC_2_ref = VN3_SSDU_LLC_2;
extern const named_prog VN3_SSDU_PROGS[] = {
    {"VN3_SSDU_BC", VN3_SSDU_BC},
    {"VN3_SSDU_CALLED_NB", VN3_SSDU_CALLED_NB},
    {"VN3_SSDU_CALLED_SUB_ADD", VN3_SSDU_CALLED_SUB_ADD},
    {"VN3_SSDU_CALLING_NB", VN3_SSDU_CALLING_NB},
    {"VN3_SSDU_CALLING_SUB_ADD", VN3_SSDU_CALLING_SUB_ADD},
    {"VN3_SSDU_CALL_ID", VN3_SSDU_CALL_ID},
    {"VN3_SSDU_CAUSE", VN3_SSDU_CAUSE},
    {"VN3_SSDU_CHAN_ID", VN3_SSDU_CHAN_ID},
    {"VN3_SSDU_CONGEST_LEVEL", VN3_SSDU_CONGEST_LEVEL},
    {"VN3_SSDU_DISPLAY", VN3_SSDU_DISPLAY},
    {"VN3_SSDU_FACILITY", VN3_SSDU_FACILITY},
    {"VN3_SSDU_HLC", VN3_SSDU_HLC},
    {"VN3_SSDU_KEYPAD", VN3_SSDU_KEYPAD},
    {"VN3_SSDU_LLC", VN3_SSDU_LLC},
    {"VN3_SSDU_NOTIF_IND", VN3_SSDU_NOTIF_IND},
    {"VN3_SSDU_PROGRESS_IND", VN3_SSDU_PROGRESS_IND},
    {"VN3_SSDU_REDIR_NB", VN3_SSDU_REDIR_NB},
    {"VN3_SSDU_RESTART_IND", VN3_SSDU_RESTART_IND},
    {"VN3_SSDU_SIGNAL", VN3_SSDU_SIGNAL},
    {"VN3_SSDU_SPF_FAC", VN3_SSDU_SPF_FAC},
    {"VN3_SSDU_USER_FAC", VN3_SSDU_USER_FAC},
    {"VN3_SSDU_UUI", VN3_SSDU_UUI},
    {"VN3_SSDU_PROTOCOL_1", VN3_SSDU_PROTOCOL_1},
    {"VN3_SSDU_PROTOCOL_1_PAD", VN3_SSDU_PROTOCOL_1_PAD},
    {"VN3_SSDU_V110", VN3_SSDU_V110},
    {"VN3_SSDU_V120", VN3_SSDU_V120},
    {"VN3_SSDU_LLC_PAD", VN3_SSDU_LLC_PAD},
    {"VN3_SSDU_LLC_2", VN3_SSDU_LLC_2},
};
extern const unsigned VN3_SSDU_PROGS_NB = 28;
} // namespace vn3_prog
