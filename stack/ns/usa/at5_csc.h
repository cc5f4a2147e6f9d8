// AT&T 5ESS call state machine (user side): the dispatcher, the call
// states, the feature procedures (conference, transfer, drop, hold,
// reconnect, association), the terminal initialisation by management
// information messages and the error handler.
#pragma once

#include <cstdint>

#include "stack/ns/ns_csc.h"

extern "C" {

// Slot 0 of the variant's uchar table: 2, or 3 when an event with the
// dummy call reference is dropped.
uint8_t at5_circuit_switched_call(void);
// Slot 1.
uint8_t at5_error_handler(void);
// Slot 0 of the void table: nothing to do when the data link comes back.
void    at5_csc_dl_reinit(void);

int at5_u0(int x);
int at5_u1(int x);
int at5_u2(int x);
int at5_u3(int x);
int at5_u4(int x);
int at5_u6(int x);
int at5_u7(int x);
int at5_u8(int x);
int at5_u9(int x);
int at5_u10(int x);
int at5_u11(int x);
int at5_u12(int x);
int at5_u19(int x);

// Requests and answers of the features, for a call in states 3, 4 and 10.
int fco_hcdt(int x);

// Terminal initialisation: slot 0 of the 2P table (5 go on, 4 refuse, 3 a
// management message without its parameter); the management information
// message of a code ('1' SPID report, '8' acknowledgement, '9' error),
// 2 sent, 3 not a code; the index of a parameter type in the received
// management element (255 none); the address test of an endpoint
// identifier (1 for this terminal).
uint8_t at5_ns_ei(uint8_t code, uint8_t ces);
uint8_t send_mim(uint8_t code);
uint8_t access_i_man_param(uint8_t type);
uint8_t at5_match_usid_tid(uint8_t usid, uint8_t tid, uint8_t interpreter);

// Rows of the call-timer table.
constexpr uint8_t AT5_T300 = 0, AT5_T303 = 2, AT5_T305 = 3, AT5_T308 = 4, AT5_T310 = 5;
constexpr uint8_t AT5_T309 = 6;

// The state of a call handed away by a feature.
constexpr uint8_t AT5_CALL_HANDED_AWAY = 34;

// Subscriptions of the access.
constexpr uint8_t AT5_SUB_NOTIF_NO_CHAN = 0x01;
constexpr uint8_t AT5_SUB_CALL_WAITING  = 0x02;
constexpr uint8_t AT5_SUB_THREE_PARTY   = 0x04;

// Feature sub-states (working byte A 0).
constexpr uint8_t AT5_SUB_TRANS   = 31;
constexpr uint8_t AT5_SUB_CONF    = 32;
constexpr uint8_t AT5_SUB_DROP    = 35;
// Held, hold requested, reconnect requested: with notif_no_chan, without.
constexpr uint8_t AT5_SUB_HELD_N = 40, AT5_SUB_HELD = 36;
constexpr uint8_t AT5_SUB_HOLD_RQ_N = 41, AT5_SUB_HOLD_RQ = 30;
constexpr uint8_t AT5_SUB_RECONN_RQ_N = 42, AT5_SUB_RECONN_RQ = 33;

// Message types of the variant's own messages.
constexpr uint8_t AT5_MT_CONF       = 0x90;
constexpr uint8_t AT5_MT_CONF_ACK   = 0x91;
constexpr uint8_t AT5_MT_CONF_REJ   = 0x92;
constexpr uint8_t AT5_MT_TRANS      = 0x93;
constexpr uint8_t AT5_MT_TRANS_ACK  = 0x94;
constexpr uint8_t AT5_MT_TRANS_REJ  = 0x95;
constexpr uint8_t AT5_MT_ASSOC      = 0x96;
constexpr uint8_t AT5_MT_ASSOC_ACK  = 0x97;
constexpr uint8_t AT5_MT_DROP       = 0x98;
constexpr uint8_t AT5_MT_DROP_ACK   = 0x99;
constexpr uint8_t AT5_MT_DROP_REJ   = 0x9A;
constexpr uint8_t AT5_MT_HOLD       = 0x9B;
constexpr uint8_t AT5_MT_HOLD_ACK   = 0x9C;
constexpr uint8_t AT5_MT_HOLD_REJ   = 0x9D;
constexpr uint8_t AT5_MT_RECONN     = 0x9E;
constexpr uint8_t AT5_MT_RECONN_ACK = 0x9F;
constexpr uint8_t AT5_MT_RECONN_REJ = 0xB0;
constexpr uint8_t AT5_MT_REDIR      = 0xB1;
constexpr uint8_t AT5_MT_MAN_INFO   = 0xF7;

// Elements the state machine reads or writes.
constexpr uint8_t AT5_IE_BC         = 0x04;
constexpr uint8_t AT5_IE_PROGRESS   = 0x1E;
constexpr uint8_t AT5_IE_SERVICE_ID = 0x7F;   // codeset 0, primitives only
constexpr uint8_t AT5_IE_ASSOC_TYPE = 0x21;   // codeset 6
constexpr uint8_t AT5_IE_ENDPOINT   = 0x26;   // codeset 6
constexpr uint8_t AT5_IE_OTHER_CR   = 0x37;   // codeset 6
constexpr uint8_t AT5_IE_MANAGEMENT = 0x7A;   // codeset 6

// Primitive towards call control with a feature's result.
constexpr uint8_t AT5_SPF_FACILITY_CO = 'w';

// Terminal-initialisation states.
constexpr uint8_t AT5_TI_OUT_OF_SERVICE = 'D';
constexpr uint8_t AT5_TI_NOT_INIT       = 'N';
constexpr uint8_t AT5_TI_INIT           = 'M';
constexpr uint8_t AT5_TI_REFUSED        = 'P';

// Reports a letter to call control: the service identifier, then
// SPF_FACILITY_CO.
void at5_report(uint8_t letter);
// The supplementary-service sub-state values of the access.
uint8_t at5_held(void);
uint8_t at5_hold_requested(void);
uint8_t at5_reconnect_requested(void);
bool    at5_subscribes(uint8_t what);

} // extern "C"
