// A message from the network with a protocol error, and the answer the
// variant's error handler must give: shared by the variants' error tables.
#pragma once

#include <vector>

#include "etsi_paths.h"

namespace etsi_test {

constexpr int NO_CALL = -1;
constexpr int NO_DIAG = -2;   // the cause must carry no diagnostic

struct error_case {
    const char* name;
    uint8_t state;        // call reached first (0: none)
    uint8_t type;         // message type
    int cr;               // call-reference octet, -1: the call's
    std::vector<bytes> ies;
    const char* expect;
    int state_after;      // of the call reached (-1 freed / none)
    int cause;            // of the first message to the network, -1: not checked
    int diag;             // first diagnostic octet, -1: not checked, NO_DIAG: none
    int reported;         // call state in a STATUS sent, -1: not checked
};

// The message of `c` (type and call reference set, elements appended) goes
// to the entity; what comes out is checked against `c`. `id` is the call
// reached, checked when `c.state` is not 0.
void check_error_answer(env& e, uint8_t id, const error_case& c, bytes m);

} // namespace etsi_test
