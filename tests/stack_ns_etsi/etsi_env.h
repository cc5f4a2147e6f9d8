// Scenario harness for the ETSI call state machine: the real network-
// signalling entity 'S' on the stack runtime, bound to the ETSI variant,
// with stand-ins for call control ('C'), management ('M') and the data
// link ('d'), scripted network messages and a manual clock.
//
// What leaves 'S' is rendered compactly for comparison:
//   "N:SETUP"  message to the network      "C:b"   primitive to call control
//   "C:?f"     error report to call control "M:c"   report to management
//   "D:A"      data-link request (establish, release)
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stack/ns/europe/ets_csc.h"
#include "stack/ns/ns_core.h"
#include "stack_test_support.h"

namespace etsi_test {

using bytes = std::vector<uint8_t>;

struct out {
    char    to;        // 'N', 'C', 'M', 'D'
    uint8_t code;      // message type for 'N', else the message code
    uint8_t conn_id;
    bytes   data;      // the layer-3 message, primitive body or report
};

struct config {
    uint8_t itf = NS_BRI;
    uint8_t outgoing = 2;
    uint8_t incoming = 2;
    uint8_t t309 = 1;
    // Another variant than ETSI (its operator code and country), the
    // access point-to-multipoint (2) and the SPID of its terminal; with
    // `link_up` clear the data link stays down after configuration.
    uint8_t operator_code = 11;
    uint16_t country = 1000;
    uint8_t connection = 1;
    const char* spid = "";
    bool link_up = true;
    uint8_t subscription = 0;   // ns_subscription bits
    uint32_t call_timer[NS_CALL_TIMER_ROWS] = {};   // ms by row, 0: the variant's
};

class env {
public:
    explicit env(const config& c = config{});
    ~env();
    env(const env&) = delete;
    env& operator=(const env&) = delete;

    // Events into 'S', each followed by the turn that runs it.
    void from_net(const bytes& l3);
    void from_net_ui(const bytes& l3);   // unit data on the broadcast link
    void from_cc(uint8_t code, uint8_t conn_id, const bytes& body = {});
    void from_mns(uint8_t code, const bytes& data = {});
    void link_up();
    void link_down();
    void link_confirmed();   // the establishment asked for is done
    // 0: the stand-in data link leaves establish requests unanswered.
    void answer_establish(bool on) { answer_est_ = on; }
    // The clock advances `ms` in ticks, one scheduler turn per tick.
    void elapse(uint32_t ms);

    // What left 'S' since the last call, and its rendering; the event
    // and error reports to management ('h', '?') are left out of both.
    std::vector<out> take();
    std::string step();
    // Letters of every error recorded so far (reports to management).
    std::string errors_reported() const;

    // Last messages seen, for closer checks.
    const out* last_to_net() const;
    const out* last_to_cc() const;

    ns_call* call(uint8_t conn_id);       // context with that connection id, or null
    ns_dlci* dlci();                      // the access's point-to-point context
    std::string log_text();
    stack_test::runtime& rt() { return *rt_; }

private:
    std::unique_ptr<stack_test::runtime> rt_;
    std::unique_ptr<stack_test::log_capture> log_;
    std::vector<out> outs_;
    size_t taken_ = 0;
    bool answer_est_ = true;
    int saved_debug_ = 0;
    friend struct hooks;
};

std::string render(const std::vector<out>& v);

// Appends octets one by one (vector::insert of a short range trips a
// false array-bounds warning of the optimiser).
template <class It> void append(bytes& to, It first, It last)
{
    for (; first != last; ++first) to.push_back(uint8_t(*first));
}
inline void append(bytes& to, const bytes& from) { append(to, from.begin(), from.end()); }
const char* msg_name(uint8_t type);

// Layer-3 messages. `cr` is the call-reference octet (flag included).
bytes msg(uint8_t type, uint8_t cr, std::initializer_list<bytes> elements = {});
// The octet with which the network answers our call `c`, or speaks of its own.
uint8_t cr_of(const ns_call* c);

// Elements (encoded).
extern const bytes IE_BC_SPEECH;
extern const bytes IE_CHAN_B1;
bytes ie_cause(uint8_t cause, std::initializer_list<uint8_t> diag = {});
bytes ie_call_state(uint8_t state);
bytes ie_progress(uint8_t description);
bytes ie_called(const char* digits);
bytes ie_restart(uint8_t cls);
extern const bytes IE_SENDING_COMPLETE;

// Primitive bodies built with the ETSI primitive table from instances the
// callback fills (and registers).
bytes body(uint8_t code, const std::function<void()>& fill = {});
void fill_bc_speech();
void fill_called(const char* digits);
void fill_cause(uint8_t cause_class, uint8_t value);
void fill_sending_complete();

// Cause of the first cause element of a layer-3 message, or -1.
int cause_in(const bytes& l3);
// Diagnostic octets of that cause.
bytes cause_diag_in(const bytes& l3);
// Call state of a STATUS, or -1.
int call_state_in(const bytes& l3);
// Cause (class << 4 | value, class 8 kept) and diagnostic of a primitive
// body with a cause at slot `slot`, as call control would read them.
struct prim_cause { int cause = -1; bytes diag; };
prim_cause cause_in_primitive(const bytes& body, uint8_t slot);

} // namespace etsi_test
