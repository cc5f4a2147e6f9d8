#include "etsi_paths.h"

#include <gtest/gtest.h>

namespace etsi_test {

bytes conn_rq() { return body('A', [] { fill_bc_speech(); fill_called("5551234"); }); }
bytes clear_rq(uint8_t cause_class, uint8_t value) { return body('C', [=] { fill_cause(cause_class, value); }); }
bytes info_rq(const char* digits, bool sending_complete)
{
    return body('E', [=] {
        if (sending_complete) fill_sending_complete();
        if (digits) fill_called(digits);
    });
}

bytes setup_in(std::initializer_list<bytes> extra)
{
    bytes m = msg(0x05, NET_CR, {IE_BC_SPEECH, IE_CHAN_B1});
    for (const bytes& x : extra) m.insert(m.end(), x.begin(), x.end());
    return m;
}

uint8_t cr(env& e, uint8_t conn_id)
{
    ns_call* c = e.call(conn_id);
    return c ? cr_of(c) : 0;
}

int state_of(env& e, uint8_t conn_id)
{
    ns_call* c = e.call(conn_id);
    return c ? c->state : -1;
}

namespace {

uint8_t outgoing(env& e)
{
    e.from_cc('A', OUT0, conn_rq());
    return OUT0;
}

uint8_t incoming(env& e)
{
    e.from_net(setup_in());
    return IN0;
}

uint8_t active(env& e)
{
    uint8_t id = outgoing(e);
    e.from_net(msg(0x07, cr(e, id)));
    return id;
}

} // namespace

uint8_t reach(env& e, uint8_t state)
{
    uint8_t id = 0;
    switch (state) {
    case 1: id = outgoing(e); break;
    case 2: id = outgoing(e); e.from_net(msg(0x0D, cr(e, id), {IE_CHAN_B1})); break;
    case 3: id = outgoing(e); e.from_net(msg(0x02, cr(e, id), {IE_CHAN_B1})); break;
    case 4: id = outgoing(e); e.from_net(msg(0x01, cr(e, id), {IE_CHAN_B1})); break;
    case 6: id = incoming(e); break;
    case 7: id = incoming(e); e.from_cc('G', id, body('G')); break;
    case 8: id = incoming(e); e.from_cc('B', id, body('B')); break;
    case 9: id = incoming(e); e.from_cc('N', id, body('N')); break;
    case 10: id = active(e); break;
    case 11: id = active(e); e.from_cc('C', id, clear_rq()); break;
    case 12: id = active(e); e.from_net(msg(0x45, cr(e, id), {ie_cause(0x90)})); break;
    case 15: id = active(e); e.from_cc('H', id, body('H')); break;
    case 17: id = OUT0; e.from_cc('I', id, body('I')); break;
    case 19: id = reach(e, 12); e.from_cc('D', id, body('D')); break;
    case 25: id = incoming(e); e.from_cc('O', id, body('O')); break;
    default: ADD_FAILURE() << "no way into state " << int(state);
    }
    e.take();
    EXPECT_EQ(state_of(e, id), state) << "reaching state " << int(state);
    return id;
}

} // namespace etsi_test
