// The VN6 and Hong Kong accesses of the scenario tests, and the Hong Kong
// way into each call state.
#pragma once

#include "etsi_paths.h"

namespace vn6_hkt_test {

using etsi_test::config;
using etsi_test::env;

config vn6(uint8_t itf = NS_BRI);
config hkt();

// As `etsi_test::reach`, the active state through CALL PROCEEDING: CONNECT
// in state 1 is not taken in Hong Kong.
uint8_t hkt_reach(env& e, uint8_t state);

} // namespace vn6_hkt_test
