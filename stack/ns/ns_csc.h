// Call dispatcher shared by the Q.931 variants: the restart procedure of a
// data link (Q.931 5.5), the events that every call state treats alike or
// that belong to no call, and the hand-over of every other event to the
// function of the call's state. A variant gives its timer rows and its
// state functions; its own dispatcher entry calls ns_csc_dispatch.
//
// Events are told apart by their origin as well as their code (call
// control's 'a' is not the network's ALERTING): ns_csc_key() combines both.
#pragma once

#include <cstdint>

#include "stack/ns/ns_core.h"
#include "stack/ns/ns_errh.h"

extern "C" {

// Event keys: origin in the high byte, event code in the low byte.
constexpr uint16_t NS_K_NET = 0x100;   // a message from the network ('d', 'l')
constexpr uint16_t NS_K_CC  = 0x200;   // a primitive from call control
constexpr uint16_t NS_K_TI  = 0x300;   // a timer expiry ('T')
constexpr uint16_t NS_K_MNS = 0x400;   // a request of management ('M')
constexpr uint16_t ns_net(char c) { return uint16_t(NS_K_NET | uint8_t(c)); }
constexpr uint16_t ns_cc(char c)  { return uint16_t(NS_K_CC | uint8_t(c)); }
constexpr uint16_t ns_ti(char c)  { return uint16_t(NS_K_TI | uint8_t(c)); }

uint16_t ns_csc_key(void);

// Call-timer rows the shared steps use.
struct ns_csc_rows {
    uint8_t t300, t302, t303, t304, t305, t308, t309, t310, t313, t318, t319, t322;
};

struct ns_csc_state_fn {
    uint8_t    state;
    ns_void_fn fn;
};

struct ns_csc_variant {
    const char*            name;      // "ets", for the log
    ns_csc_rows            rows;
    const ns_csc_state_fn* states;
    uint8_t                nb_states;
};

// The dispatcher: restart from management, global events, then the state
// function of the call. Returns 2.
uint8_t ns_csc_dispatch(const ns_csc_variant* v);

// A message whose decoding stopped at a fatal element error may still be
// passed on by the error handler; its event becomes its type's row.
void ns_csc_message_event(void);
// No current call: the event is logged and dropped (true).
bool ns_csc_call_missing(const ns_csc_variant* v);
// The function of the call's state (a call is current).
void ns_csc_to_state(const ns_csc_variant* v);

// The data link came up again under established calls: overlap calls
// (states 2 and 25) are cleared with DISCONNECT, cause #41.
void ns_csc_dl_reinit(const ns_csc_variant* v);
// The same event on the networks that clear nothing: every call in use
// reports its state with STATUS, cause #111.
void ns_csc_report_states(void);

// ---------------------------------------------------------------------------
// Steps for the state functions

// An expiry the state does not handle: logged and ignored (a timer that
// ran out unasked must not end the daemon). Every other event unknown to
// the state is unexpected (ns_unexpected_ev).
void ns_csc_not_in_state(const ns_csc_variant* v);
void ns_csc_stray_timer(const ns_csc_variant* v);

// Drops the copy of SETUP or RELEASE kept for retransmission.
void ns_csc_drop_held(void);
// Sending-complete and user-user flags (and the user-information counters)
// from the SETUP or CONN_RQ being handled.
void ns_csc_setup_flags(void);
// Cause #102, recovery on timer expiry, diagnostic the timer's number.
void ns_csc_cause_timer(const char* timer_number);
// Internal cause towards call control: class 8, the call state as diagnostic.
void ns_csc_internal_cause(uint8_t value);
// The cause in a DISCONNECT kept for the RELEASE that may follow it, and
// given back (registered) for that RELEASE.
void ns_csc_save_cause(void);
void ns_csc_restore_cause(void);
// A clearing message built from a primitive must carry a cause: #16 when
// the primitive had none.
void ns_csc_ensure_cause(void);
// Keep the cause just set, DISCONNECT, T305, state 11; call control is not told.
void ns_csc_disconnect_on_expiry(const ns_csc_variant* v);
// User information before the call is active: at most two each way.
void ns_csc_user_info_rq_counted(void);
void ns_csc_user_info_in_counted(void);
// FACILITY and FAC_RQ in the states that take them.
void ns_csc_facility_in(void);
// set_flag 0: the outstanding flag is left as it is (incoming call proceeding).
void ns_csc_facility_rq(uint8_t set_flag);
// T309 ran out: the data link did not come back; the call is gone.
void ns_csc_t309_expiry(void);
// The offer's timer ran out with no answer: the call is gone.
void ns_csc_offer_expired(void);

// A report to management on a message of its own.
void ns_csc_report_mns(uint8_t code);
// A variant without the restart procedure: the core answers management's
// restart requests itself; one that reaches the dispatcher is answered
// done, any other management code stops the daemon.
void ns_csc_mns_without_restart(void);

// Restart procedure state of the data link, for tests and diagnostics.
constexpr uint8_t NS_REST_NULL = 0;
constexpr uint8_t NS_REST_1    = 61;   // RESTART sent, T316 and T317 running
constexpr uint8_t NS_REST_2    = 62;   // RESTART received, T317 running

// Primitive codes towards call control.
constexpr uint8_t NS_CONN_IN      = 'a';
constexpr uint8_t NS_CONN_CO      = 'b';
constexpr uint8_t NS_CLEAR_IN     = 'c';
constexpr uint8_t NS_CLEAR_CO     = 'd';
constexpr uint8_t NS_INFO_IN      = 'e';
constexpr uint8_t NS_SUSPEND_CO   = 'f';
constexpr uint8_t NS_ALERT_IN     = 'g';
constexpr uint8_t NS_USER_INFO_IN = 'm';
constexpr uint8_t NS_CALL_PROC_IN = 'n';
constexpr uint8_t NS_SETUP_ACK_IN = 'o';
constexpr uint8_t NS_PROGRESS_IN  = 'p';
constexpr uint8_t NS_RESTART_IN   = 'q';
constexpr uint8_t NS_FAC_CO       = 's';
constexpr uint8_t NS_RESUME_CO    = 'v';
constexpr uint8_t NS_NOTIFY_IN    = 'z';

// Reports to management.
constexpr uint8_t NS_MNS_RESTART_DONE   = 'c';
constexpr uint8_t NS_MNS_RESTART_FAILED = 'f';

} // extern "C"
