// NTT accesses on the scenario harness, and the ways into each call state.
#pragma once

#include "etsi_paths.h"

namespace ntt_test {

using namespace etsi_test;

constexpr uint8_t NTT = 9;
constexpr uint16_t JAPAN = 81;

// A basic-rate ntt_access, point-to-point (mode 1) or multipoint (mode 2),
// subscribing to the services in `subscription`.
struct ntt_access {
    uint8_t itf = NS_BRI;
    uint8_t mode = 1;
    uint8_t subscription = 0;
};
config ntt_config(const ntt_access& a);
// Sets the ntt_access's subscription byte (not in the configuration record
// the harness builds).
void subscribe(env& e, uint8_t subscription);

// A message of the network on the configured access (two call-reference
// octets on primary rate).
bytes ntt_msg(uint8_t type, uint8_t cr, std::initializer_list<bytes> elements = {});
bytes ntt_conn_rq();
bytes facility_rq(uint8_t service_id);   // SPF_FACILITY_RQ, with an invoke when '2'
bytes facility_rs(uint8_t service_id);   // SPF_FACILITY_RS
extern const bytes IE_BC_SPEECH_MU;
extern const bytes IE_CHAN_PRI;          // primary rate, exclusive, channel 1
extern const bytes IE_FACILITY_RESULT;   // return result, invoke 5

// Service identifier of a primitive body whose row 0 is the service
// identifier; -1 when absent.
int service_id_in(const bytes& body);

// Drives a new call into `state` and returns its connection identifier;
// the trace is taken.
uint8_t ntt_reach(env& e, uint8_t state, const ntt_access& a);

} // namespace ntt_test
