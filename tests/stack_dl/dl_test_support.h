// Shared pieces of the data-link tests: the default data-link record, a
// readable rendering of frames and of what the entities received.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stack/dl/dl_internal.h"
#include "stack_test_support.h"

namespace dl_test {

using bytes = std::vector<uint8_t>;

// The default data-link record: one BRI NA, two B channels, SAPIs 0, 63
// and 16 with 3, 3 and 2 links, TEI list 0 127 127.
struct sap_row {
    uint8_t sapi, entity, modulo, k;
    uint32_t t200, t203, tap;
    uint8_t rc, dlcep_nb;
    uint16_t n201;
    uint8_t l3, fc_low, fc_high, exempt;
};
struct dl_record {
    uint8_t nai = 0, type = 1, fct = 1, channel_nb = 2;
    uint8_t tei[3] = {0, 127, 127};
    uint16_t assign_mask = 0, removal_mask = 0;
    std::vector<sap_row> rows = {
        {0, 'd', 128, 1, 1000, 10000, 0, 3, 3, 260, 'S', 0, 0, 0},
        {63, 'd', 128, 1, 1000, 10000, 2000, 3, 3, 260, 'S', 0, 0, 0},
        {16, 'd', 8, 3, 1000, 10000, 0, 3, 2, 260, 'S', 3, 6, 0},
    };
    bytes build() const;
};

// "SABME p=1", "I ns=0 nr=1 p=0", "RR rsp nr=1 f=1", "UI" ... as the
// network side reads what the terminal sent (C/R 0 = command).
std::string describe(const bytes& frame);

// The messages delivered to the given entities, in order: frames to 'D' as
// "D:" + describe, MDL_ERR_IN as "m:err<letter>", anything else as
// "<to>:<code>".
std::string outputs(const stack_test::runtime& rt, const std::string& to = "DSm");

// Frames written to 'D' (PH_DATA_RQ), in order.
std::vector<bytes> frames_to_ph(const stack_test::runtime& rt);

// Runs scheduler turns (one wheel slot each) until a timer expiry has been
// delivered to `owner`, at most for a timer of `ms` and a little more.
void wait_for_expiry(stack_test::runtime& rt, uint8_t owner, unsigned ms);

// The link object of (nai, sapi, ces), or null.
dlcep_t* link(uint8_t nai, uint8_t sapi, uint8_t ces);

// Frames as the network sends them (commands C/R 1), to TEI tei.
bytes net_i(uint8_t sapi, uint8_t tei, uint8_t ns, uint8_t nr, uint8_t p, const bytes& info,
            uint8_t modulo = 128);
bytes net_s(uint8_t sapi, uint8_t tei, uint8_t type, bool command, uint8_t nr, uint8_t pf,
            uint8_t modulo = 128);
bytes net_u(uint8_t sapi, uint8_t tei, uint8_t modifier, bool command, uint8_t pf);

} // namespace dl_test
