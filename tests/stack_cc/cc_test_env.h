// Call-control test harness: the real entity 'C' on the stack runtime with
// recording stand-ins for network signalling ('S') and the layer-4 entity
// ('A'), configuration records, primitive bodies written the way network
// signalling writes them, and ACU requests laid out byte by byte.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stack/cc/cc_objects.h"
#include "stack/l4intf/l4i_config.h"
#include "stack_test_support.h"

namespace cc_test {

using bytes = std::vector<uint8_t>;

// A record as the configuration reader writes it by default: one access
// (profile A) on nai 0, 'A' on sapi 'a', basic rate, the default profile
// letters, no additional local numbers.
cc_config_t default_record(uint8_t nai = 0, uint16_t country = 1000, uint8_t op = 11);
void set_str(char* dst, size_t room, const char* s);
// An additional local number (index 0 to 2) with its order key.
void add_local(cc_profile_t& p, int i, const char* nb, uint8_t order, const char* services = "VXPF4DTKWM712OU",
               uint8_t value = 1);

// A primitive body of network signalling: one offset byte per slot, then
// 4-aligned instances with their link byte.
class body {
public:
    explicit body(uint8_t slots) : b_(slots, 0) {}
    body& add(uint8_t slot, const bytes& values);        // a new instance of the slot's element
    body& flag(uint8_t slot);                            // element without values
    const bytes& data() const { return b_; }
private:
    bytes b_;
};

// Value bytes of common ETSI elements in a received primitive.
bytes str(const std::string& s);                        // length (with NUL), characters, NUL
bytes ets_chan_bri(uint8_t sel, uint8_t excl = 0);      // channel identification, basic rate
bytes ets_cause(uint8_t cls, uint8_t value);
bytes ets_called(const std::string& digits);            // type, plan, string
bytes ets_calling(const std::string& digits, uint8_t screening = 1);
bytes ets_bc(uint8_t cap, uint8_t rate = 0x10, uint8_t l1 = 0xFF, uint8_t sync = 0xFF, uint8_t ur = 0xFF,
             uint8_t l3 = 0xFF);

// ETSI CONN_IN: 15 slots.
struct ets_setup {
    uint8_t cap = 0x00;          // speech
    int chan = 1;                // -1 none
    uint8_t excl = 0;
    std::string called = "1234";
    bool has_called = true;
    std::string called_sub;
    std::string calling = "5551000";
    bool complete = false;
    uint8_t screening = 1;
    uint8_t hlc = 0xFF;
    bool progress = false;
    std::vector<std::string> display;
};
bytes ets_conn_in(const ets_setup& s);

class env {
public:
    explicit env(bool start_sm = true);
    ~env();
    env(const env&) = delete;
    env& operator=(const env&) = delete;

    uint8_t configure(const cc_config_t& rec);            // cc_config's result
    void turn() { rt_->turn(); }

    // Events into 'C', each followed by a turn.
    void from_ns(uint8_t code, uint8_t conn_id, const bytes& body, uint8_t nai = 0);
    void ns_error(uint8_t conn_id, uint16_t letter, uint16_t value, uint8_t nai = 0);
    void from_user(uint8_t code, uint8_t conn_id, const bytes& data, uint8_t sapi = 'a', uint8_t nai = 0);

    // What 'C' sent since the last take(), in order.
    std::vector<stack_test::event> take();
    // Rendering of take(): "S:A A:a A:e" (destination letter, code).
    std::string step();
    const stack_test::event* last(uint8_t to, uint8_t code) const;

    stack_test::runtime& rt() { return *rt_; }

private:
    std::unique_ptr<stack_test::runtime> rt_;
    size_t taken_ = 0;
    std::vector<stack_test::event> seen_;
};

// ACU_CONN_RQ data (called and calling address strings, user info).
bytes conn_rq_data(uint8_t profile, const std::string& called, const std::string& calling = "",
                  uint8_t chan = 0, uint8_t excl = 0, uint8_t complete = 1, const std::string& uui = "");

cc_call* call_of(uint8_t nai, uint8_t conn_id);   // busy call context, or null
cc_na* na_of(uint8_t nai);

} // namespace cc_test
