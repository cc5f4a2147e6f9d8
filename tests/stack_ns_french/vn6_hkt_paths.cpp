#include "vn6_hkt_paths.h"

#include <gtest/gtest.h>

#include "stack/ns/asia/ntt_hkt_tables.h"
#include "stack/ns/europe/vn_tables.h"

using namespace etsi_test;

namespace vn6_hkt_test {

config vn6(uint8_t itf)
{
    config c;
    c.operator_code = VN6_OPERATOR_CODE;
    c.country = 33;
    c.itf = itf;
    return c;
}

config hkt()
{
    config c;
    c.operator_code = HKT_OPERATOR_CODE;
    c.country = 852;
    return c;
}

uint8_t hkt_reach(env& e, uint8_t state)
{
    if (state != 10 && state != 11 && state != 12 && state != 15 && state != 19) return reach(e, state);
    uint8_t id = reach(e, 3);
    e.from_net(msg(0x07, cr(e, id)));
    switch (state) {
    case 11: e.from_cc('C', id, clear_rq()); break;
    case 12: e.from_net(msg(0x45, cr(e, id), {ie_cause(0x90)})); break;
    case 15: e.from_cc('H', id, body('H')); break;
    case 19:
        e.from_net(msg(0x45, cr(e, id), {ie_cause(0x90)}));
        e.from_cc('D', id, body('D'));
        break;
    default: break;
    }
    e.take();
    EXPECT_EQ(state_of(e, id), state) << "reaching state " << int(state);
    return id;
}

} // namespace vn6_hkt_test
