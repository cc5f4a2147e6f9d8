// Generated from the Australian variant's tables; edit the tables, not by hand.
#include "stack/ns/asia/au1_tables.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"

namespace {

using ns_prog::I;
#define OF(s, f) static_cast<uint16_t>(offsetof(s, f))

const ns_instr AU1_P_BC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 40, 0, 0, OF(ns_i_bc, transfer_capability)),
    I(NS_OP_FIELD, 35, 0, 0, OF(ns_i_bc, structure)),
    I(NS_OP_FIELD, 44, 0, 0, OF(ns_i_bc, layer_1_protocol)),
    I(NS_OP_FIELD, 38, 0, 0, OF(ns_i_bc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 43, 0, 0, OF(ns_i_bc, user_rate)),
    I(NS_OP_FIELD, 18, 0, 0, OF(ns_i_bc, intermediate_rate)),
    I(NS_OP_FIELD, 25, 0, 0, OF(ns_i_bc, nic_on_transmission)),
    I(NS_OP_FIELD, 24, 0, 0, OF(ns_i_bc, nic_on_reception)),
    I(NS_OP_FIELD, 34, 0, 0, OF(ns_i_bc, stop_bits)),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_bc, data_bits)),
    I(NS_OP_FIELD, 27, 0, 0, OF(ns_i_bc, parity)),
    I(NS_OP_FIELD, 13, 0, 0, OF(ns_i_bc, duplex_mode)),
    I(NS_OP_FIELD, 21, 0, 0, OF(ns_i_bc, modem_type)),
    I(NS_OP_END),
};
const ns_instr AU1_P_CHAN_ID[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 17, 0, 0, OF(ns_i_chan_id, interface_type)),
    I(NS_OP_FIELD, 8, 0, 0, OF(ns_i_chan_id, preferred_exclusive)),
    I(NS_OP_FIELD, 11, 0, 0, OF(ns_i_chan_id, d_channel_indicator)),
    I(NS_OP_XFIELD, 2, 0, 0, OF(ns_i_chan_id, interface_type), OF(ns_i_chan_id, channel_selection)),
    I(NS_OP_IFEQ, 1, 0, 0, NS_ABS_DIRECTION, 0, 0, 13),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_chan_id, channel_number)),
    I(NS_OP_ELSE),
    I(NS_OP_FIELD, 7, 0, 0, OF(ns_i_chan_id, channel_number)),
    I(NS_OP_ENDIF),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, au1_chan_id_ssdu),
};
const ns_instr AU1_P_PROGRESS_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 29, 0, 0, OF(ns_i_progress_ind, location)),
    I(NS_OP_FIELD, 28, 0, 0, OF(ns_i_progress_ind, progress_description)),
    I(NS_OP_END),
};
const ns_instr AU1_P_KEYPAD[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 0, 32, 1, OF(ns_i_keypad, length), OF(ns_i_keypad, text)),
    I(NS_OP_END),
};
const ns_instr AU1_P_CALLING_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 6, 0, 0, OF(ns_i_calling_nb, type_of_number)),
    I(NS_OP_FIELD, 5, 0, 0, OF(ns_i_calling_nb, presentation_indicator)),
    I(NS_OP_FIELD, 33, 0, 0, OF(ns_i_calling_nb, screening_indicator)),
    I(NS_OP_STRING, 1, 20, 1, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr AU1_P_CALLING_SUB_ADD[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 37, 0, 0, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 36, 0, 0, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_STRING, 1, 20, 4, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_END),
};
const ns_instr AU1_P_CALLED_SUB_ADD[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 37, 0, 0, OF(ns_i_sub_add, type_of_subaddress)),
    I(NS_OP_FIELD, 36, 0, 0, OF(ns_i_sub_add, odd_even_indicator)),
    I(NS_OP_STRING, 1, 20, 4, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_END),
};
const ns_instr AU1_P_CALLED_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 4, 0, 0, OF(ns_i_called_nb, type_of_number)),
    I(NS_OP_STRING, 1, 20, 2, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_END),
};
const ns_instr AU1_P_LLC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 10, 0, 0, OF(ns_i_llc, coding_standard)),
    I(NS_OP_FIELD, 41, 0, 0, OF(ns_i_llc, transfer_capability)),
    I(NS_OP_FIELD, 42, 0, 0, OF(ns_i_llc, transfer_mode)),
    I(NS_OP_FIELD, 35, 0, 0, OF(ns_i_llc, structure)),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_llc, transfer_mode), OF(ns_i_llc, destination_rate)),
    I(NS_OP_FIELD, 30, 0, 0, OF(ns_i_llc, layer_1_protocol)),
    I(NS_OP_END, 0, 0, 0, 0, 0, 0, 0, au1_llc_ra_ssdu),
};
const ns_instr AU1_P_LLC_V110[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 38, 0, 0, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 23, 0, 0, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 43, 0, 0, OF(ns_i_llc, user_rate)),
    I(NS_OP_FIELD, 18, 0, 0, OF(ns_i_llc, intermediate_rate)),
    I(NS_OP_FIELD, 25, 0, 0, OF(ns_i_llc, nic_on_transmission)),
    I(NS_OP_FIELD, 24, 0, 0, OF(ns_i_llc, nic_on_reception)),
    I(NS_OP_FIELD, 15, 0, 0, OF(ns_i_llc, flow_control_on_transmission)),
    I(NS_OP_FIELD, 14, 0, 0, OF(ns_i_llc, flow_control_on_reception)),
    I(NS_OP_SPARE, 5),
    I(NS_OP_FIELD, 34, 0, 0, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 27, 0, 0, OF(ns_i_llc, parity)),
    I(NS_OP_FIELD, 13, 0, 0, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 21, 0, 0, OF(ns_i_llc, modem_type)),
    I(NS_OP_END),
};
const ns_instr AU1_P_LLC_V120[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 38, 0, 0, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_FIELD, 23, 0, 0, OF(ns_i_llc, negotiation)),
    I(NS_OP_FIELD, 43, 0, 0, OF(ns_i_llc, user_rate)),
    I(NS_OP_SPARE, 5),
    I(NS_OP_FIELD, 16, 0, 0, OF(ns_i_llc, rate_adaption_header)),
    I(NS_OP_FIELD, 22, 0, 0, OF(ns_i_llc, multiple_frame_establishment)),
    I(NS_OP_FIELD, 26, 0, 0, OF(ns_i_llc, mode_of_operation)),
    I(NS_OP_FIELD, 19, 0, 0, OF(ns_i_llc, lli_negotiation)),
    I(NS_OP_FIELD, 1, 0, 0, OF(ns_i_llc, assignor_assignee)),
    I(NS_OP_FIELD, 34, 0, 0, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 27, 0, 0, OF(ns_i_llc, parity)),
    I(NS_OP_FIELD, 13, 0, 0, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 21, 0, 0, OF(ns_i_llc, modem_type)),
    I(NS_OP_END),
};
const ns_instr AU1_P_LLC_PAD[] = {
    I(NS_OP_START),
    I(NS_OP_SPARE, 18),
    I(NS_OP_END),
};
const ns_instr AU1_P_LLC_2[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 31, 0, 0, OF(ns_i_llc, layer_2_protocol)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_llc, layer_2_optional_information)),
    I(NS_OP_FIELD, 32, 0, 0, OF(ns_i_llc, layer_3_protocol)),
    I(NS_OP_RAW, 0, 0, 0, OF(ns_i_llc, layer_3_optional_information)),
    I(NS_OP_END),
};
const ns_instr AU1_P_HLC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 39, 0, 0, OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_END),
};
const ns_instr AU1_P_CAUSE[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 20, 0, 0, OF(ns_i_cause, location)),
    I(NS_OP_FIELD, 2, 0, 0, OF(ns_i_cause, cause_class)),
    I(NS_OP_XFIELD, 1, 0, 0, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_STRING, 0, 27, 1, OF(ns_i_cause, diagnostic_length), OF(ns_i_cause, diagnostic_text)),
    I(NS_OP_END),
};
const ns_instr AU1_P_DISPLAY[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 0, 32, 1, OF(ns_i_display, length), OF(ns_i_display, text)),
    I(NS_OP_END),
};
const ns_instr AU1_P_RESTART_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 45, 0, 0, OF(ns_i_restart_ind, restart_class)),
    I(NS_OP_END),
};

constexpr ns_ssdu_ie_row AU1_ALERT_RQ[] = {
    {0, 0x18, 1, 'O', AU1_P_CHAN_ID, 0},  // 0 channel identification
    {0, 0x1E, 1, 'O', AU1_P_PROGRESS_IND, 0},  // 1 progress indicator
};
constexpr ns_ssdu_ie_row AU1_CALL_PROC_RQ[] = {
    {0, 0x18, 1, 'O', AU1_P_CHAN_ID, 0},  // 0 channel identification
    {0, 0x1E, 1, 'O', AU1_P_PROGRESS_IND, 0},  // 1 progress indicator
};
constexpr ns_ssdu_ie_row AU1_CONN_RQ[] = {
    {0, 0x04, 1, 'M', AU1_P_BC, 0},  // 0 bearer capability
    {0, 0x18, 1, 'O', AU1_P_CHAN_ID, 0},  // 1 channel identification
    {0, 0x1E, 1, 'O', AU1_P_PROGRESS_IND, 0},  // 2 progress indicator
    {0, 0x2C, 1, 'O', AU1_P_KEYPAD, 0},  // 3 keypad facility
    {0, 0x6C, 1, 'O', AU1_P_CALLING_NB, 0},  // 4 calling party number
    {0, 0x6D, 1, 'O', AU1_P_CALLING_SUB_ADD, 0},  // 5 calling party subaddress
    {0, 0x70, 1, 'O', AU1_P_CALLED_NB, 0},  // 6 called party number
    {0, 0x71, 1, 'O', AU1_P_CALLED_SUB_ADD, 0},  // 7 called party subaddress
    {0, 0x7C, 1, 'O', AU1_P_LLC, 0},  // 8 low layer compatibility
    {0, 0x7D, 1, 'O', AU1_P_HLC, 0},  // 9 high layer compatibility
};
constexpr ns_ssdu_ie_row AU1_CONN_RS[] = {
    {0, 0x18, 1, 'O', AU1_P_CHAN_ID, 0},  // 0 channel identification
    {0, 0x1E, 1, 'O', AU1_P_PROGRESS_IND, 0},  // 1 progress indicator
};
constexpr ns_ssdu_ie_row AU1_CLEAR_RQ[] = {
    {0, 0x08, 1, 'M', AU1_P_CAUSE, 0},  // 0 cause
};
constexpr ns_ssdu_ie_row AU1_CLEAR_RS[] = {
    {0, 0x08, 1, 'O', AU1_P_CAUSE, 0},  // 0 cause
};
constexpr ns_ssdu_ie_row AU1_INFO_RQ[] = {
    {0, 0x2C, 1, 'O', AU1_P_KEYPAD, 0},  // 0 keypad facility
    {0, 0x70, 1, 'O', AU1_P_CALLED_NB, 0},  // 1 called party number
};
constexpr ns_ssdu_ie_row AU1_RESTART_IN[] = {
    {0, 0x18, 1, 'O', AU1_P_CHAN_ID, 0},  // 0 channel identification
    {0, 0x28, 1, 'O', AU1_P_DISPLAY, 0},  // 1 display
    {0, 0x79, 1, 'M', AU1_P_RESTART_IND, 0},  // 2 restart indicator
};
constexpr ns_ssdu_ie_row AU1_ALERT_IN[] = {
    {0, 0x1E, 1, 'O', AU1_P_PROGRESS_IND, 0},  // 0 progress indicator
    {0, 0x28, 1, 'O', AU1_P_DISPLAY, 0},  // 1 display
};
constexpr ns_ssdu_ie_row AU1_CALL_PROC_IN[] = {
    {0, 0x18, 1, 'O', AU1_P_CHAN_ID, 0},  // 0 channel identification
    {0, 0x1E, 1, 'O', AU1_P_PROGRESS_IND, 0},  // 1 progress indicator
    {0, 0x28, 1, 'O', AU1_P_DISPLAY, 0},  // 2 display
};
constexpr ns_ssdu_ie_row AU1_CONN_IN[] = {
    {0, 0x04, 1, 'M', AU1_P_BC, 0},  // 0 bearer capability
    {0, 0x18, 1, 'M', AU1_P_CHAN_ID, 0},  // 1 channel identification
    {0, 0x1E, 1, 'O', AU1_P_PROGRESS_IND, 0},  // 2 progress indicator
    {0, 0x28, 1, 'O', AU1_P_DISPLAY, 0},  // 3 display
    {0, 0x6C, 1, 'O', AU1_P_CALLING_NB, 0},  // 4 calling party number
    {0, 0x6D, 1, 'O', AU1_P_CALLING_SUB_ADD, 0},  // 5 calling party subaddress
    {0, 0x70, 1, 'O', AU1_P_CALLED_NB, 0},  // 6 called party number
    {0, 0x71, 1, 'O', AU1_P_CALLED_SUB_ADD, 0},  // 7 called party subaddress
    {0, 0x7C, 1, 'O', AU1_P_LLC, 0},  // 8 low layer compatibility
    {0, 0x7D, 1, 'O', AU1_P_HLC, 0},  // 9 high layer compatibility
};
constexpr ns_ssdu_ie_row AU1_CONN_CO[] = {
    {0, 0x1E, 1, 'O', AU1_P_PROGRESS_IND, 0},  // 0 progress indicator
    {0, 0x28, 1, 'O', AU1_P_DISPLAY, 0},  // 1 display
};
constexpr ns_ssdu_ie_row AU1_PROGRESS_IN[] = {
    {0, 0x08, 1, 'O', AU1_P_CAUSE, 0},  // 0 cause
    {0, 0x1E, 1, 'M', AU1_P_PROGRESS_IND, 0},  // 1 progress indicator
    {0, 0x28, 1, 'O', AU1_P_DISPLAY, 0},  // 2 display
};
constexpr ns_ssdu_ie_row AU1_SETUP_ACK_IN[] = {
    {0, 0x18, 1, 'M', AU1_P_CHAN_ID, 0},  // 0 channel identification
    {0, 0x1E, 1, 'O', AU1_P_PROGRESS_IND, 0},  // 1 progress indicator
    {0, 0x28, 1, 'O', AU1_P_DISPLAY, 0},  // 2 display
};
constexpr ns_ssdu_ie_row AU1_CLEAR_IN[] = {
    {0, 0x08, 1, 'M', AU1_P_CAUSE, 0},  // 0 cause
    {0, 0x1E, 1, 'O', AU1_P_PROGRESS_IND, 0},  // 1 progress indicator
    {0, 0x28, 1, 'O', AU1_P_DISPLAY, 0},  // 2 display
};
constexpr ns_ssdu_ie_row AU1_CLEAR_CO[] = {
    {0, 0x08, 1, 'O', AU1_P_CAUSE, 0},  // 0 cause
    {0, 0x28, 1, 'O', AU1_P_DISPLAY, 0},  // 1 display
};
constexpr ns_ssdu_ie_row AU1_INFO_IN[] = {
    {0, 0x28, 1, 'O', AU1_P_DISPLAY, 0},  // 0 display
    {0, 0x70, 1, 'O', AU1_P_CALLED_NB, 0},  // 1 called party number
};

} // namespace

extern "C" {

const ns_tab_ssdu_row AU1_TAB_SSDU[AU1_MX_SIZE_SSDU] = {
    {'G', 3, AU1_ALERT_RQ, 2},
    {'N', 3, AU1_CALL_PROC_RQ, 2},
    {'A', 3, AU1_CONN_RQ, 10},
    {'B', 3, AU1_CONN_RS, 2},
    {'C', 3, AU1_CLEAR_RQ, 1},
    {'D', 3, AU1_CLEAR_RS, 1},
    {'E', 3, AU1_INFO_RQ, 2},
    {'T', 3, nullptr, 0},
    {'Q', 3, nullptr, 0},
    {'Y', 3, AU1_RESTART_IN, 3},
    {'g', 0, AU1_ALERT_IN, 2},
    {'n', 0, AU1_CALL_PROC_IN, 3},
    {'a', 0, AU1_CONN_IN, 10},
    {'b', 0, AU1_CONN_CO, 2},
    {'p', 0, AU1_PROGRESS_IN, 3},
    {'o', 0, AU1_SETUP_ACK_IN, 3},
    {'c', 0, AU1_CLEAR_IN, 3},
    {'d', 0, AU1_CLEAR_CO, 2},
    {'e', 0, AU1_INFO_IN, 2},
    {'q', 0, AU1_RESTART_IN, 3},
};

} // extern "C"

namespace au1_prog {
extern const ns_instr* const AU1_P_BC_ref = AU1_P_BC;
extern const ns_instr* const AU1_P_CHAN_ID_ref = AU1_P_CHAN_ID;
extern const ns_instr* const AU1_P_PROGRESS_IND_ref = AU1_P_PROGRESS_IND;
extern const ns_instr* const AU1_P_KEYPAD_ref = AU1_P_KEYPAD;
extern const ns_instr* const AU1_P_CALLING_NB_ref = AU1_P_CALLING_NB;
extern const ns_instr* const AU1_P_CALLING_SUB_ADD_ref = AU1_P_CALLING_SUB_ADD;
extern const ns_instr* const AU1_P_CALLED_SUB_ADD_ref = AU1_P_CALLED_SUB_ADD;
extern const ns_instr* const AU1_P_CALLED_NB_ref = AU1_P_CALLED_NB;
extern const ns_instr* const AU1_P_LLC_ref = AU1_P_LLC;
extern const ns_instr* const AU1_P_LLC_V110_ref = AU1_P_LLC_V110;
extern const ns_instr* const AU1_P_LLC_V120_ref = AU1_P_LLC_V120;
extern const ns_instr* const AU1_P_LLC_PAD_ref = AU1_P_LLC_PAD;
extern const ns_instr* const AU1_P_LLC_2_ref = AU1_P_LLC_2;
extern const ns_instr* const AU1_P_HLC_ref = AU1_P_HLC;
extern const ns_instr* const AU1_P_CAUSE_ref = AU1_P_CAUSE;
extern const ns_instr* const AU1_P_DISPLAY_ref = AU1_P_DISPLAY;
extern const ns_instr* const AU1_P_RESTART_IND_ref = AU1_P_RESTART_IND;
extern const named_prog AU1_SSDU_PROGS[] = {
    {"AU1_P_BC", AU1_P_BC},
    {"AU1_P_CHAN_ID", AU1_P_CHAN_ID},
    {"AU1_P_PROGRESS_IND", AU1_P_PROGRESS_IND},
    {"AU1_P_KEYPAD", AU1_P_KEYPAD},
    {"AU1_P_CALLING_NB", AU1_P_CALLING_NB},
    {"AU1_P_CALLING_SUB_ADD", AU1_P_CALLING_SUB_ADD},
    {"AU1_P_CALLED_SUB_ADD", AU1_P_CALLED_SUB_ADD},
    {"AU1_P_CALLED_NB", AU1_P_CALLED_NB},
    {"AU1_P_LLC", AU1_P_LLC},
    {"AU1_P_LLC_V110", AU1_P_LLC_V110},
    {"AU1_P_LLC_V120", AU1_P_LLC_V120},
    {"AU1_P_LLC_PAD", AU1_P_LLC_PAD},
    {"AU1_P_LLC_2", AU1_P_LLC_2},
    {"AU1_P_HLC", AU1_P_HLC},
    {"AU1_P_CAUSE", AU1_P_CAUSE},
    {"AU1_P_DISPLAY", AU1_P_DISPLAY},
    {"AU1_P_RESTART_IND", AU1_P_RESTART_IND},
};
extern const unsigned AU1_SSDU_PROGS_NB = 17;
} // namespace au1_prog
