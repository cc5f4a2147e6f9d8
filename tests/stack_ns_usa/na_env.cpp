#include "na_env.h"

#include <gtest/gtest.h>

#include "stack/ns/ns_inst.h"

namespace na_test {

config na_config(uint8_t op, uint8_t itf, const char* spid)
{
    config c;
    c.operator_code = op;
    c.country = NORTH_AMERICA;
    c.itf = itf;
    c.spid = spid;
    c.connection = spid[0] ? 2 : 1;
    c.link_up = spid[0] == 0;
    return c;
}

const bytes IE_SIGNAL = {0x34, 0x01, 0x01};
const bytes IE_CHAN_PRI = {0x18, 0x03, 0xA9, 0x83, 0x81};

int na_prim_cause(const bytes& b, uint8_t slot)
{
    if (slot >= b.size() || b[slot] == 0) return -1;
    size_t at = b[slot];
    if (at + 5 > b.size()) return -1;
    return (b[at + 3] << 4) | (b[at + 4] & 0x0F);
}

// Speech, mu-law.
const bytes IE_BC_SPEECH_MU = {0x04, 0x03, 0x80, 0x90, 0xA2};

bytes na_setup_in(std::initializer_list<bytes> extra)
{
    bytes m = msg(0x05, NET_CR, {IE_BC_SPEECH_MU, IE_CHAN_B1});
    for (const bytes& x : extra) append(m, x);
    return m;
}

bytes na_conn_rq()
{
    return body('A', [] {
        fill_bc_speech();
        i_bc[0].coding_standard = 0;
        i_bc[0].transfer_mode = 0;
        i_bc[0].transfer_rate = 16;   // 64 kbit/s
        i_bc[0].layer_1_protocol = 2;
        fill_called("5551234");
        i_called_nb[0].numbering_plan = 0;   // unknown, unknown type
    });
}

bytes hold_rs(bool reject)
{
    return body('F', [reject] { if (reject) fill_cause(2, 2); });
}

uint8_t na_reach(env& e, uint8_t op, uint8_t state, uint8_t itf)
{
    const bool dms = op == DMS;
    const bytes chan = itf == NS_PRI ? IE_CHAN_PRI : IE_CHAN_B1;
    // DMS-100 rings with a signal element.
    const bytes sig = dms ? IE_SIGNAL : bytes{};
    auto in = [&](uint8_t s) {
        e.from_net(msg(0x05, NET_CR, {IE_BC_SPEECH_MU, chan, sig}));
        uint8_t id = IN0;
        if (s == 7 || s == 8) e.from_cc('G', id, body('G'));
        if (s == 9) e.from_cc('N', id, body('N'));
        if (s == 8) e.from_cc('B', id, body('B'));
        return id;
    };
    auto out = [&](uint8_t s) {
        e.from_cc('A', OUT0, na_conn_rq());
        if (s == 2) e.from_net(msg(0x0D, cr(e, OUT0), {chan}));
        if (s == 3 || s == 4 || s >= 10) e.from_net(msg(0x02, cr(e, OUT0), {chan}));
        if (s == 4) e.from_net(msg(0x01, cr(e, OUT0), {sig}));
        if (s >= 10) e.from_net(msg(0x07, cr(e, OUT0)));
        if (s == 11) e.from_cc('C', OUT0, clear_rq());
        if (s == 12) e.from_net(msg(0x45, cr(e, OUT0), {ie_cause(0x90)}));
        if (s == 19) {
            e.from_net(msg(0x45, cr(e, OUT0), {ie_cause(0x90)}));
            e.from_cc('D', OUT0, body('D'));
        }
        return OUT0;
    };
    uint8_t id = state >= 6 && state <= 9 ? in(state) : out(state);
    EXPECT_EQ(state_of(e, id), state) << "reaching state " << int(state);
    e.take();
    return id;
}

} // namespace na_test
