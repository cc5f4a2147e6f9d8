#include "ntt_env.h"

#include <gtest/gtest.h>

#include "stack/ns/ns_core.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_inst.h"

namespace ntt_test {

config ntt_config(const ntt_access& a)
{
    config c;
    c.operator_code = NTT;
    c.country = JAPAN;
    c.itf = a.itf;
    c.connection = a.mode;
    return c;
}

void subscribe(env&, uint8_t subscription)
{
    ASSERT_EQ(ns_access_na(0), RES_DONE);
    p_nsna->subscription = subscription;
}

const bytes IE_BC_SPEECH_MU = {0x04, 0x03, 0x80, 0x90, 0xA2};
const bytes IE_CHAN_PRI = {0x18, 0x03, 0xA9, 0x83, 0x81};
const bytes IE_FACILITY_RESULT = {0x1C, 0x06, 0x91, 0xA2, 0x03, 0x02, 0x01, 0x05};

bytes ntt_conn_rq()
{
    return body('A', [] {
        fill_bc_speech();
        i_bc[0].layer_1_protocol = 2;   // mu-law
        fill_called("5551234");
    });
}

namespace {
void fill_service_id(uint8_t sid)
{
    i_service_id[0].service_identifier = sid;
    set_ie_i(0, 0x7F);
}
} // namespace

bytes facility_rq(uint8_t sid)
{
    return body('K', [sid] {
        fill_service_id(sid);
        if (sid != '2') return;
        static uint8_t invoke[] = {0x05, 0};
        direction = NS_DIR_SPDU_ENC;   // the message defaults: an invoke component
        ie_implicit_val_x(0, NS_IE_FACILITY, 0);
        direction = NS_DIR_SSDU_ENC;
        i_facility[0].invoke_identifier_length = 2;
        i_facility[0].invoke_identifier = invoke;
        set_ie_i(0, NS_IE_FACILITY);
    });
}

bytes facility_rs(uint8_t sid)
{
    return body('W', [sid] { fill_service_id(sid); });
}

bytes ntt_msg(uint8_t type, uint8_t cr, std::initializer_list<bytes> elements)
{
    bytes m = msg(type, cr, elements);
    if (ns_access_na(0) == RES_DONE && p_nsna->itf == NS_PRI) {
        // Two call-reference octets, the flag and low-order bits first.
        m[1] = 0x02;
        m.insert(m.begin() + 3, uint8_t(0x00));
    }
    return m;
}

int service_id_in(const bytes& b)
{
    if (b.empty() || b[0] == 0 || size_t(b[0]) + 1 >= b.size()) return -1;
    return b[b[0] + 1];
}

uint8_t ntt_reach(env& e, uint8_t state, const ntt_access& a)
{
    const bytes chan = a.itf == NS_PRI ? IE_CHAN_PRI : IE_CHAN_B1;
    auto in = [&] {
        bytes setup = ntt_msg(0x05, NET_CR, {IE_BC_SPEECH_MU, chan});
        if (a.mode == 2) e.from_net_ui(setup);
        else e.from_net(setup);
        return IN0;
    };
    auto out = [&] {
        e.from_cc('A', OUT0, ntt_conn_rq());
        return OUT0;
    };
    auto active = [&] {
        uint8_t id = out();
        e.from_net(ntt_msg(0x02, cr(e, id), {chan}));
        e.from_net(ntt_msg(0x07, cr(e, id)));
        return id;
    };
    uint8_t id = 0;
    switch (state) {
    case 1: id = out(); break;
    case 3: id = out(); e.from_net(ntt_msg(0x02, cr(e, id), {chan})); break;
    case 4: id = out(); e.from_net(ntt_msg(0x02, cr(e, id), {chan})); e.from_net(ntt_msg(0x01, cr(e, id))); break;
    case 6: id = in(); break;
    case 7: id = in(); e.from_cc('G', id, body('G')); break;
    case 8: id = in(); e.from_cc('B', id, body('B')); break;
    case 9: id = in(); e.from_cc('N', id, body('N')); break;
    case 10: id = active(); break;
    case 11: id = active(); e.from_cc('C', id, clear_rq()); break;
    case 12: id = active(); e.from_net(ntt_msg(0x45, cr(e, id), {ie_cause(0x90)})); break;
    case 15: id = active(); e.from_cc('H', id, body('H')); break;
    case 17: id = OUT0; e.from_cc('I', id, body('I')); break;
    case 19: id = active(); e.from_net(ntt_msg(0x45, cr(e, id), {ie_cause(0x90)})); e.from_cc('D', id, body('D')); break;
    default: ADD_FAILURE() << "no way into state " << int(state);
    }
    EXPECT_EQ(state_of(e, id), state) << "reaching state " << int(state);
    e.take();
    return id;
}

} // namespace ntt_test
