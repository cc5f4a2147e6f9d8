// The operator tool's argument vector for one token request of secured.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#define SEC_TOOL_PATH "/opt/KRVLisdn/tools/cardask"

// msg: a 532-byte request.  The tool's path, the challenge's words (each
// taken literally), "-" "-" unless a hexadecimal digit follows the
// challenge's first ':', then the path reference and the link index in
// lower-case hexadecimal.
std::vector<std::string> sec_tool_args(const uint8_t *msg);

// The arguments joined by single blanks (for the log): bytes other than
// printable ASCII, and the backslash, are written as \xNN.
std::string sec_join(const std::vector<std::string> &args);
