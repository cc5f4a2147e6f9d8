// National ISDN-2 and DMS-100 accesses on the scenario harness, and the
// ways into each of their call states.
#pragma once

#include "etsi_paths.h"

namespace na_test {

using namespace etsi_test;

constexpr uint8_t NI2 = 20, DMS = 8;
constexpr uint16_t NORTH_AMERICA = 1;

// A basic-rate point-to-point access (no terminal initialisation) unless
// the SPID is given, which makes it multipoint.
config na_config(uint8_t op, uint8_t itf = NS_BRI, const char* spid = "");

// An incoming SETUP as the network sends it (bearer speech, channel B1).
extern const bytes IE_BC_SPEECH_MU;
bytes na_setup_in(std::initializer_list<bytes> extra = {});
bytes na_conn_rq();
bytes hold_rs(bool reject);

// Cause (class << 4 | value) of a primitive body with a cause at `slot`,
// as these variants lay it out; -1 when absent.
int na_prim_cause(const bytes& body, uint8_t slot);

// Elements these variants' networks send.
extern const bytes IE_SIGNAL;    // ring-back tone on
extern const bytes IE_CHAN_PRI;  // primary rate, exclusive, channel 1

// Drives a new call into `state` (1-4, 6-12, 19) and returns its
// connection identifier; the trace is taken.
uint8_t na_reach(env& e, uint8_t op, uint8_t state, uint8_t itf = NS_BRI);

} // namespace na_test
