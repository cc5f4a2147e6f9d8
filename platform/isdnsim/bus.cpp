// Several terminals on one port, as on a basic-rate S bus: one libpri
// network side and one layer 1 per bus, every frame of the network reaches
// every terminal (each keeps what is addressed to its TEIs), any terminal's
// frame reaches the network.  A B channel belongs to the terminal whose call
// holds it: only that terminal's B data are switched, and the far end's
// reach only it.

#include <string.h>

#include <algorithm>

#include "isdnline.h"
#include "sim.h"

namespace isdnsim {

namespace {

constexpr size_t kMaxTerminals = 8;  // a basic-rate bus carries eight at most

// The terminal leaves a bus others stay on: its calls end, towards the far
// end as when the line is lost; libpri clears its own side of them (which
// takes its timers, the terminal being gone) on its own.
void drop_terminal_calls(Port &p, Conn &c)
{
    g_offers.remove_if([&](const Offer &o) {
        if (o.port != p.idx || o.term != &c)
            return false;
        if (p.pri)
            pri_hangup(p.pri, o.call, PRI_CAUSE_DESTINATION_OUT_OF_ORDER);
        return true;
    });
    for (int ch = 1; ch <= 2; ++ch) {
        BChan &b = p.b[ch];
        if (b.term != &c)
            continue;
        if (Call *call = b.call) {
            Leg &mine = call->a.port == p.idx && call->a.chan == ch ? call->a : call->b;
            unswitch(*call);
            hangup_leg(other_leg(*call, mine), PRI_CAUSE_DESTINATION_OUT_OF_ORDER);
            hangup_leg(mine, PRI_CAUSE_DESTINATION_OUT_OF_ORDER);
            drop_leg(*call, mine);
        }
        b.term = nullptr;
    }
}

}  // namespace

Conn *bus_term(const Port &p, unsigned id)
{
    for (Conn *c : p.bus)
        if (c->id == id)
            return c;
    return nullptr;
}

void chan_send(Port &p, int ch, uint8_t type, const void *data, size_t len)
{
    Conn *t = ch >= 1 && ch <= 2 ? p.b[ch].term : nullptr;
    if (t && std::find(p.bus.begin(), p.bus.end(), t) != p.bus.end())
        conn_send(p, *t, type, static_cast<uint8_t>(ch), data, len);
    else
        port_send(p, type, static_cast<uint8_t>(ch), data, len);
}

bool bus_join(Port &p, Conn &c, bool user_side, std::string &why)
{
    const std::string &name = p.cfg.name;
    if (p.bus.empty()) {
        port_attach(p, c, user_side);
        return true;
    }
    // A point-to-point line and a network-side interface have one end each;
    // the terminals of a bus all face the network.
    if (p.cfg.ptp || p.user_side || user_side) {
        why = "port " + name + " already connected";
        return false;
    }
    if (p.bus.size() >= kMaxTerminals) {
        why = "port " + name + ": the bus has " + std::to_string(kMaxTerminals) + " terminals";
        return false;
    }
    p.bus.push_back(&c);
    logmsg("port %s: terminal joined the bus (%zu terminals)", name.c_str(), p.bus.size());
    const char *net = network_name(p.cfg.network);
    conn_send(p, c, ISDNL_WELCOME, 0, net, strlen(net));
    if (p.active)
        conn_send(p, c, ISDNL_ACT_IND, 0, nullptr, 0);  // it finds the bus active
    return true;
}

void bus_leave(Port &p, Conn &c)
{
    auto it = std::find(p.bus.begin(), p.bus.end(), &c);
    if (it == p.bus.end())
        return;
    p.bus.erase(it);
    if (p.bus.empty()) {
        port_detach(p, "connection closed");
        return;
    }
    logmsg("port %s: terminal left the bus (%zu terminals)", p.cfg.name.c_str(), p.bus.size());
    drop_terminal_calls(p, c);
    reap_calls();
}

}  // namespace isdnsim
