// Australian accesses on the ETSI tests' harness: messages of the network
// with the access's call-reference length, primitive bodies built with
// the variant's own primitive table, and the ways into each call state.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "etsi_paths.h"
#include "stack/ns/asia/au1_csc.h"
#include "stack/ns/asia/au1_tables.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_err.h"
#include "stack/ns/ns_inst.h"

namespace au1_test {

using namespace etsi_test;

constexpr int FREED = -1;
constexpr uint8_t OUT = 0, IN = 254, NO_CALL = 127;

const bytes BC_DATA = {0x04, 0x02, 0x88, 0x90};
const bytes CHAN_B1 = {0x18, 0x01, 0x89};
// Primary rate, exclusive, channel 5 (the channel octet without its
// extension bit, as the variant codes it).
const bytes CHAN_PRI_5 = {0x18, 0x03, 0xA9, 0x83, 0x05};
const bytes CAUSE_16 = {0x08, 0x02, 0x80, 0x90};
inline bytes progress(uint8_t d) { return {0x1E, 0x02, 0x82, uint8_t(0x80 | d)}; }
inline bytes state_ie(uint8_t s) { return {0x14, 0x01, s}; }

inline config au1(uint8_t itf = NS_BRI)
{
    config c;
    c.operator_code = AU1_OPERATOR_CODE;
    c.country = 61;
    c.itf = itf;
    return c;
}

inline bool pri_access() { return ns_access_na(0) == RES_DONE && p_nsna->itf == NS_PRI; }

// A message of the network; two call-reference octets on primary rate.
inline bytes amsg(uint8_t type, uint8_t cr, const std::vector<bytes>& elements = {})
{
    bytes m = msg(type, cr);
    if (pri_access()) {
        m[1] = 0x02;
        m.insert(m.begin() + 3, uint8_t(0x00));
    }
    for (const bytes& e : elements) append(m, e);
    return m;
}

inline bytes out_rq(bool sending_complete = false)
{
    return body('A', [=] {
        ie_implicit_val_x(0, 0x04, 0);
        i_bc[0].transfer_capability = 8;
        set_ie_i(0, 0x04);
        fill_called("2000");
        if (sending_complete) fill_sending_complete();
    });
}
inline bytes cause_body(uint8_t code, uint8_t cls = 1, uint8_t value = 0)
{
    return body(code, [=] { fill_cause(cls, value); });
}
inline bytes plain(uint8_t code) { return body(code); }
inline bytes info_body(const char* digits) { return body('E', [=] { fill_called(digits); }); }

inline bytes au1_setup_in() { return amsg(0x05, NET_CR, {BC_DATA, pri_access() ? CHAN_PRI_5 : CHAN_B1}); }

// Drives a new call into `state`; its connection identifier.
inline uint8_t into(env& e, uint8_t state)
{
    uint8_t id = OUT;
    const bytes chan = pri_access() ? CHAN_PRI_5 : CHAN_B1;
    switch (state) {
    case 1: e.from_cc('A', OUT, out_rq()); break;
    case 2: id = into(e, 1); e.from_net(amsg(0x0D, cr(e, id), {chan})); break;
    case 3: id = into(e, 1); e.from_net(amsg(0x02, cr(e, id), {chan})); break;
    case 4: id = into(e, 3); e.from_net(amsg(0x01, cr(e, id))); break;
    case 6: id = IN; e.from_net(au1_setup_in()); break;
    case 7: id = into(e, 6); e.from_cc('G', id, plain('G')); break;
    case 8: id = into(e, 6); e.from_cc('B', id, plain('B')); break;
    case 9: id = into(e, 6); e.from_cc('N', id, plain('N')); break;
    case 10: id = into(e, 4); e.from_net(amsg(0x07, cr(e, id))); break;
    case 11: id = into(e, 10); e.from_cc('C', id, cause_body('C')); break;
    case 12: id = into(e, 10); e.from_net(amsg(0x45, cr(e, id), {CAUSE_16})); break;
    case 19: id = into(e, 12); e.from_cc('D', id, plain('D')); break;
    default: ADD_FAILURE() << "no way into state " << int(state);
    }
    e.take();
    EXPECT_EQ(state_of(e, id), state) << "reaching state " << int(state);
    return id;
}

// Restart state of the access's data link.
inline int restart_state(env& e)
{
    ns_dlci* d = e.dlci();
    return d ? d->restart_state : -1;
}

} // namespace au1_test
