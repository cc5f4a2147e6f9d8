// The message fuzz harness as the unit tests use it: one input, and the
// commands, address changes and routes the daemon asked for on the way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

int bcp_msg_fuzz_one(const uint8_t *data, size_t size);
extern std::vector<std::string> bcp_fz_trace;
extern bool bcp_fz_tracing;
extern int bcp_fz_fatal;   // fatal errors met
