// Scenario support for the network-signalling core: 'S' and 'M' on the real
// runtime, recording stand-ins for the data link 'd', call control 'C' and
// system management 'z', a recording state machine and error handler put
// in place of the ETSI defaults, and records of the configuration.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stack/ns/mns.h"
#include "stack/ns/ns.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_core.h"
#include "stack/services/entity.h"
#include "stack/services/sm.h"
#include "stack_test_support.h"

namespace ns_test {

constexpr uint8_t ETS = 11;

// What the recording state machine saw of one event.
struct csc_event {
    uint8_t  from;
    uint8_t  event;
    uint8_t  nai;        // of the current access, 255 none
    uint8_t  conn_id;    // of the current call, 255 none
    uint8_t  state;      // of the current call
    uint8_t  ces;        // of the current data link, 255 none
    uint8_t  cr_lgth;
    uint32_t cr;
    uint8_t  spdu;
};

extern std::vector<csc_event> csc_seen;
extern std::string            errors_seen;    // letters, in order, over the test
extern std::function<void()>  on_csc;         // run inside each state-machine call

// One network-signalling record: profile A ETSI (country 44, operator 11),
// basic rate, point-to-multipoint, 2 outgoing, 1 mixed, 3 incoming calls.
struct record {
    ns_cfg_record r{};
    record();
    ns_cfg_profile& a() { return r.profile[0]; }
    ns_cfg_profile& b() { return r.profile[1]; }
    std::vector<uint8_t> bytes() const;
};

class NsCore : public ::testing::Test {
protected:
    std::unique_ptr<stack_test::runtime> rt;
    void SetUp() override;
    void TearDown() override;
    // Small pools, so that a test can bring the stack into congestion.
    static const i_service_t* services();

    // CONFIG_RQ from 'z' to 'M', one turn; the answer's three bytes.
    std::vector<uint8_t> configure(const record& rec);
    void configure_ok(const record& rec);

    void from_dl(uint8_t code, uint8_t ces, const std::vector<uint8_t>& data = {}, uint8_t nai = 0);
    void from_cc(uint8_t code, uint8_t conn_id, const std::vector<uint8_t>& body = {0, 0, 0, 0},
                 uint8_t nai = 0);
    void from_z(uint8_t code, const std::vector<uint8_t>& data = {}, uint8_t nai = 255);
    // Turns with the clock running, for `ms` milliseconds and a little more.
    void run_ms(unsigned ms);

    std::vector<stack_test::event> to(uint8_t entity) const { return rt->delivered(entity); }
    std::string codes_to(uint8_t entity) const;

    // Objects, looked up without disturbing the current ones.
    static ns_na*   na(uint8_t nai);
    static ns_dlci* dlci(uint8_t nai, uint8_t ces);
    static ns_call* call(uint8_t nai, uint8_t conn_id);
};

// Two profiles with SPIDs on data link 0: nai 0 on CES 1, nai 1 on CES 2.
record shared_link_record();

// Makes access 0 current with its tables, as an event would.
void use_na0();

// DL_EST_CO data: the TEI in the first data word.
std::vector<uint8_t> tei_word(uint8_t tei);

} // namespace ns_test
