// Generated from the BT ISDN2 variant's tables; edit the tables, not by hand.
#include "stack/ns/europe/bt2_tables.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"

namespace {

using ns_prog::I;
#define OF(s, f) static_cast<uint16_t>(offsetof(s, f))

const ns_instr BT2_SSDU_BC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 7, 0, 0, OF(ns_i_bc, coding_standard)),
    I(NS_OP_FIELD, 24, 0, 0, OF(ns_i_bc, transfer_capability)),
    I(NS_OP_FIELD, 17, 0, 0, OF(ns_i_bc, layer_1_protocol)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, layer_1_protocol), 0, 0, 1),
    I(NS_OP_FIELD, 22, 0, 0, OF(ns_i_bc, synchronous_asynchronous)),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_bc, synchronous_asynchronous), OF(ns_i_bc, user_rate)),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_bc, nic_on_transmission)),
    I(NS_OP_FIELD, 21, 0, 0, OF(ns_i_bc, stop_bits)),
    I(NS_OP_FIELD, 8, 0, 0, OF(ns_i_bc, data_bits)),
    I(NS_OP_FIELD, 14, 0, 0, OF(ns_i_bc, parity)),
    I(NS_OP_FIELD, 9, 0, 0, OF(ns_i_bc, duplex_mode)),
    I(NS_OP_FIELD, 11, 0, 0, OF(ns_i_bc, modem_type)),
    I(NS_OP_ELSE),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_bc, layer_1_protocol), 0, 0, 7),
    I(NS_OP_FIELD, 22, 0, 0, OF(ns_i_bc, synchronous_asynchronous)),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_bc, synchronous_asynchronous), OF(ns_i_bc, user_rate)),
    I(NS_OP_SPARE, 6),
    I(NS_OP_ELSE),
    I(NS_OP_SPARE, 8),
    I(NS_OP_ENDIF),
    I(NS_OP_ENDIF),
    I(NS_OP_FIELD, 18, 0, 0, OF(ns_i_bc, layer_2_protocol)),
    I(NS_OP_FIELD, 19, 0, 0, OF(ns_i_bc, layer_3_protocol)),
    I(NS_OP_END),
};
const ns_instr BT2_SSDU_LLC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 7, 0, 0, OF(ns_i_llc, coding_standard)),
    I(NS_OP_FIELD, 24, 0, 0, OF(ns_i_llc, transfer_capability)),
    I(NS_OP_FIELD, 17, 0, 0, OF(ns_i_llc, layer_1_protocol)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, layer_1_protocol), 0, 0, 1),
    I(NS_OP_FIELD, 22, 0, 0, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_llc, synchronous_asynchronous), OF(ns_i_llc, user_rate)),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_llc, nic_on_transmission)),
    I(NS_OP_FIELD, 21, 0, 0, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 8, 0, 0, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 14, 0, 0, OF(ns_i_llc, parity)),
    I(NS_OP_FIELD, 9, 0, 0, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 11, 0, 0, OF(ns_i_llc, modem_type)),
    I(NS_OP_ENDIF),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_llc, layer_1_protocol), 0, 0, 7),
    I(NS_OP_FIELD, 22, 0, 0, OF(ns_i_llc, synchronous_asynchronous)),
    I(NS_OP_XFIELD, 3, 0, 0, OF(ns_i_llc, synchronous_asynchronous), OF(ns_i_llc, user_rate)),
    I(NS_OP_FIELD, 12, 0, 0, OF(ns_i_llc, nic_on_transmission)),
    I(NS_OP_FIELD, 21, 0, 0, OF(ns_i_llc, stop_bits)),
    I(NS_OP_FIELD, 8, 0, 0, OF(ns_i_llc, data_bits)),
    I(NS_OP_FIELD, 14, 0, 0, OF(ns_i_llc, parity)),
    I(NS_OP_FIELD, 9, 0, 0, OF(ns_i_llc, duplex_mode)),
    I(NS_OP_FIELD, 11, 0, 0, OF(ns_i_llc, modem_type)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr BT2_SSDU_CHAN_ID[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 10, 0, 0, OF(ns_i_chan_id, interface_type)),
    I(NS_OP_FIELD, 4, 0, 0, OF(ns_i_chan_id, preferred_exclusive)),
    I(NS_OP_XFIELD, 2, 0, 0, OF(ns_i_chan_id, interface_type), OF(ns_i_chan_id, channel_selection)),
    I(NS_OP_IFEQ, 0, 0, 0, OF(ns_i_chan_id, interface_type), 0, 1, 0),
    I(NS_OP_FIELD, 7, 0, 0, OF(ns_i_chan_id, primary_rate_coding_standard)),
    I(NS_OP_FIELD, 6, 0, 0, OF(ns_i_chan_id, channel_type)),
    I(NS_OP_FIELD, 5, 0, 0, OF(ns_i_chan_id, channel_number)),
    I(NS_OP_ENDIF),
    I(NS_OP_END),
};
const ns_instr BT2_SSDU_PROGRESS_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 16, 0, 0, OF(ns_i_progress_ind, location)),
    I(NS_OP_FIELD, 15, 0, 0, OF(ns_i_progress_ind, progress_description)),
    I(NS_OP_END),
};
const ns_instr BT2_SSDU_KEYPAD[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 0, 32, 3, OF(ns_i_keypad, length), OF(ns_i_keypad, text)),
    I(NS_OP_END),
};
const ns_instr BT2_SSDU_CALLING_NB[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 2, 0, 0, OF(ns_i_calling_nb, numbering_plan)),
    I(NS_OP_FIELD, 3, 0, 0, OF(ns_i_calling_nb, presentation_indicator)),
    I(NS_OP_FIELD, 20, 0, 0, OF(ns_i_calling_nb, screening_indicator)),
    I(NS_OP_STRING, 1, 15, 1, OF(ns_i_calling_nb, digit_count), OF(ns_i_calling_nb, digits)),
    I(NS_OP_END),
};
const ns_instr BT2_SSDU_CALLED_NB[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 20, 1, OF(ns_i_called_nb, digit_count), OF(ns_i_called_nb, digits)),
    I(NS_OP_END),
};
const ns_instr BT2_SSDU_CALLED_SUB_ADD[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 1, 6, 1, OF(ns_i_sub_add, length), OF(ns_i_sub_add, text)),
    I(NS_OP_END),
};
const ns_instr BT2_SSDU_HLC[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 23, 0, 0, OF(ns_i_hlc, high_layer_characteristics)),
    I(NS_OP_END),
};
const ns_instr BT2_SSDU_CAUSE[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 7, 0, 0, OF(ns_i_cause, coding_standard)),
    I(NS_OP_FIELD, 1, 0, 0, OF(ns_i_cause, cause_class)),
    I(NS_OP_XFIELD, 1, 0, 0, OF(ns_i_cause, cause_class), OF(ns_i_cause, cause_value)),
    I(NS_OP_END),
};
const ns_instr BT2_SSDU_CALL_ID[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 0, 8, 1, OF(ns_i_call_id, length), OF(ns_i_call_id, text)),
    I(NS_OP_END),
};
const ns_instr BT2_SSDU_DISPLAY[] = {
    I(NS_OP_START),
    I(NS_OP_STRING, 0, 32, 1, OF(ns_i_display, length), OF(ns_i_display, text)),
    I(NS_OP_END),
};
const ns_instr BT2_SSDU_NOTIF_IND[] = {
    I(NS_OP_START),
    I(NS_OP_FIELD, 13, 0, 0, OF(ns_i_notif_ind, notification_description)),
    I(NS_OP_END),
};

constexpr ns_ssdu_ie_row BT2_CONN_RQ[] = {
    {15, 0x21, 1, 'O', nullptr, 0},  // 0 sending complete
    {0, 0x04, 1, 'M', BT2_SSDU_BC, 0},  // 1 bearer capability
    {0, 0x18, 1, 'O', BT2_SSDU_CHAN_ID, 0},  // 2 channel identification
    {0, 0x1E, 1, 'O', BT2_SSDU_PROGRESS_IND, 0},  // 3 progress indicator
    {0, 0x2C, 1, 'O', BT2_SSDU_KEYPAD, 0},  // 4 keypad facility
    {0, 0x6C, 1, 'O', BT2_SSDU_CALLING_NB, 0},  // 5 calling party number
    {0, 0x70, 1, 'O', BT2_SSDU_CALLED_NB, 0},  // 6 called party number
    {0, 0x71, 1, 'O', BT2_SSDU_CALLED_SUB_ADD, 0},  // 7 called party subaddress
    {0, 0x7C, 1, 'O', BT2_SSDU_LLC, 0},  // 8 low layer compatibility
    {0, 0x7D, 1, 'O', BT2_SSDU_HLC, 0},  // 9 high layer compatibility
};
constexpr ns_ssdu_ie_row BT2_CONN_RS[] = {
    {0, 0x18, 1, 'O', BT2_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x7C, 1, 'O', BT2_SSDU_LLC, 0},  // 1 low layer compatibility
};
constexpr ns_ssdu_ie_row BT2_CLEAR_RQ[] = {
    {0, 0x08, 1, 'M', BT2_SSDU_CAUSE, 0},  // 0 cause
};
constexpr ns_ssdu_ie_row BT2_CLEAR_RS[] = {
    {0, 0x08, 1, 'O', BT2_SSDU_CAUSE, 0},  // 0 cause
};
constexpr ns_ssdu_ie_row BT2_INFO_RQ[] = {
    {15, 0x21, 1, 'O', nullptr, 0},  // 0 sending complete
    {0, 0x2C, 1, 'O', BT2_SSDU_KEYPAD, 0},  // 1 keypad facility
    {0, 0x70, 1, 'O', BT2_SSDU_CALLED_NB, 0},  // 2 called party number
};
constexpr ns_ssdu_ie_row BT2_ALERT_RQ[] = {
    {0, 0x18, 1, 'O', BT2_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x1E, 1, 'O', BT2_SSDU_PROGRESS_IND, 0},  // 1 progress indicator
};
constexpr ns_ssdu_ie_row BT2_PROGRESS_RQ[] = {
    {0, 0x08, 1, 'O', BT2_SSDU_CAUSE, 0},  // 0 cause
    {0, 0x1E, 1, 'M', BT2_SSDU_PROGRESS_IND, 0},  // 1 progress indicator
};
constexpr ns_ssdu_ie_row BT2_SUSPEND_RQ[] = {
    {0, 0x10, 1, 'M', BT2_SSDU_CALL_ID, 0},  // 0 call identity
};
constexpr ns_ssdu_ie_row BT2_RESUME_RQ[] = {
    {0, 0x10, 1, 'M', BT2_SSDU_CALL_ID, 0},  // 0 call identity
};
constexpr ns_ssdu_ie_row BT2_CALL_PROC_RQ[] = {
    {0, 0x18, 1, 'O', BT2_SSDU_CHAN_ID, 0},  // 0 channel identification
};
constexpr ns_ssdu_ie_row BT2_SETUP_ACK_RQ[] = {
    {0, 0x18, 1, 'O', BT2_SSDU_CHAN_ID, 0},  // 0 channel identification
};
constexpr ns_ssdu_ie_row BT2_CONN_IN[] = {
    {0, 0x04, 1, 'M', BT2_SSDU_BC, 0},  // 0 bearer capability
    {0, 0x18, 1, 'M', BT2_SSDU_CHAN_ID, 0},  // 1 channel identification
    {0, 0x1E, 1, 'O', BT2_SSDU_PROGRESS_IND, 0},  // 2 progress indicator
    {0, 0x28, 1, 'O', BT2_SSDU_DISPLAY, 0},  // 3 display
    {0, 0x6C, 1, 'O', BT2_SSDU_CALLING_NB, 0},  // 4 calling party number
    {0, 0x70, 1, 'O', BT2_SSDU_CALLED_NB, 0},  // 5 called party number
    {0, 0x71, 1, 'O', BT2_SSDU_CALLED_SUB_ADD, 0},  // 6 called party subaddress
    {0, 0x7C, 1, 'O', BT2_SSDU_LLC, 0},  // 7 low layer compatibility
    {0, 0x7D, 1, 'O', BT2_SSDU_HLC, 0},  // 8 high layer compatibility
};
constexpr ns_ssdu_ie_row BT2_CONN_CO[] = {
    {0, 0x18, 1, 'O', BT2_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x28, 1, 'O', BT2_SSDU_DISPLAY, 0},  // 1 display
    {0, 0x7C, 1, 'O', BT2_SSDU_LLC, 0},  // 2 low layer compatibility
};
constexpr ns_ssdu_ie_row BT2_CLEAR_IN[] = {
    {0, 0x08, 1, 'M', BT2_SSDU_CAUSE, 0},  // 0 cause
    {0, 0x28, 1, 'O', BT2_SSDU_DISPLAY, 0},  // 1 display
};
constexpr ns_ssdu_ie_row BT2_CLEAR_CO[] = {
    {0, 0x08, 1, 'O', BT2_SSDU_CAUSE, 0},  // 0 cause
    {0, 0x28, 1, 'O', BT2_SSDU_DISPLAY, 0},  // 1 display
};
constexpr ns_ssdu_ie_row BT2_INFO_IN[] = {
    {0, 0x28, 1, 'O', BT2_SSDU_DISPLAY, 0},  // 0 display
};
constexpr ns_ssdu_ie_row BT2_ALERT_IN[] = {
    {0, 0x1E, 1, 'O', BT2_SSDU_PROGRESS_IND, 0},  // 0 progress indicator
    {0, 0x28, 1, 'O', BT2_SSDU_DISPLAY, 0},  // 1 display
};
constexpr ns_ssdu_ie_row BT2_PROGRESS_IN[] = {
    {0, 0x08, 1, 'O', BT2_SSDU_CAUSE, 0},  // 0 cause
    {0, 0x1E, 1, 'M', BT2_SSDU_PROGRESS_IND, 0},  // 1 progress indicator
    {0, 0x28, 1, 'O', BT2_SSDU_DISPLAY, 0},  // 2 display
};
constexpr ns_ssdu_ie_row BT2_SUSPEND_CO[] = {
    {0, 0x08, 1, 'O', BT2_SSDU_CAUSE, 0},  // 0 cause
};
constexpr ns_ssdu_ie_row BT2_RESUME_CO[] = {
    {0, 0x18, 1, 'O', BT2_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x08, 1, 'O', BT2_SSDU_CAUSE, 0},  // 1 cause
};
constexpr ns_ssdu_ie_row BT2_CALL_PROC_IN[] = {
    {0, 0x18, 1, 'O', BT2_SSDU_CHAN_ID, 0},  // 0 channel identification
    {0, 0x28, 1, 'O', BT2_SSDU_DISPLAY, 0},  // 1 display
};
constexpr ns_ssdu_ie_row BT2_SETUP_ACK_IN[] = {
    {0, 0x18, 1, 'O', BT2_SSDU_CHAN_ID, 0},  // 0 channel identification
};
constexpr ns_ssdu_ie_row BT2_NOTIFY_IN[] = {
    {0, 0x27, 1, 'M', BT2_SSDU_NOTIF_IND, 0},  // 0 notification indicator
    {0, 0x28, 1, 'O', BT2_SSDU_DISPLAY, 0},  // 1 display
};

} // namespace

extern "C" {

const ns_tab_ssdu_row BT2_TAB_SSDU[BT2_MX_SIZE_SSDU] = {
    {'A', 3, BT2_CONN_RQ, 10},
    {'B', 3, BT2_CONN_RS, 2},
    {'C', 3, BT2_CLEAR_RQ, 1},
    {'D', 3, BT2_CLEAR_RS, 1},
    {'E', 3, BT2_INFO_RQ, 3},
    {'G', 3, BT2_ALERT_RQ, 2},
    {'P', 3, BT2_PROGRESS_RQ, 2},
    {'H', 3, BT2_SUSPEND_RQ, 1},
    {'I', 3, BT2_RESUME_RQ, 1},
    {'N', 3, BT2_CALL_PROC_RQ, 1},
    {'O', 2, BT2_SETUP_ACK_RQ, 1},
    {'a', 0, BT2_CONN_IN, 9},
    {'b', 0, BT2_CONN_CO, 3},
    {'c', 0, BT2_CLEAR_IN, 2},
    {'d', 0, BT2_CLEAR_CO, 2},
    {'e', 0, BT2_INFO_IN, 1},
    {'g', 0, BT2_ALERT_IN, 2},
    {'p', 0, BT2_PROGRESS_IN, 3},
    {'f', 0, BT2_SUSPEND_CO, 1},
    {'v', 0, BT2_RESUME_CO, 2},
    {'n', 0, BT2_CALL_PROC_IN, 2},
    {'o', 0, BT2_SETUP_ACK_IN, 1},
    {'z', 0, BT2_NOTIFY_IN, 2},
};

} // extern "C"

namespace bt2_prog {
extern const named_prog BT2_SSDU_PROGS[] = {
    {"BT2_SSDU_BC", BT2_SSDU_BC},
    {"BT2_SSDU_LLC", BT2_SSDU_LLC},
    {"BT2_SSDU_CHAN_ID", BT2_SSDU_CHAN_ID},
    {"BT2_SSDU_PROGRESS_IND", BT2_SSDU_PROGRESS_IND},
    {"BT2_SSDU_KEYPAD", BT2_SSDU_KEYPAD},
    {"BT2_SSDU_CALLING_NB", BT2_SSDU_CALLING_NB},
    {"BT2_SSDU_CALLED_NB", BT2_SSDU_CALLED_NB},
    {"BT2_SSDU_CALLED_SUB_ADD", BT2_SSDU_CALLED_SUB_ADD},
    {"BT2_SSDU_HLC", BT2_SSDU_HLC},
    {"BT2_SSDU_CAUSE", BT2_SSDU_CAUSE},
    {"BT2_SSDU_CALL_ID", BT2_SSDU_CALL_ID},
    {"BT2_SSDU_DISPLAY", BT2_SSDU_DISPLAY},
    {"BT2_SSDU_NOTIF_IND", BT2_SSDU_NOTIF_IND},
};
extern const unsigned BT2_SSDU_PROGS_NB = 13;
} // namespace bt2_prog
