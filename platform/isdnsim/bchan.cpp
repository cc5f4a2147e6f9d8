// B-channel data between the two ends of a call.

#include "bchan.h"

#include "isdnline.h"

namespace isdnsim {

namespace {

void deliver(Port &q, int qc, const uint8_t *d, size_t n)
{
    ++q.b[qc].tx;
    if (is_line(q))
        line_write(q, d, n);
    else
        port_send(q, ISDNL_B_DATA, static_cast<uint8_t>(qc), d, n);
}

}  // namespace

void b_init() {}

void b_data(Port &p, int ch, const uint8_t *d, size_t n)
{
    BChan &b = p.b[ch];
    ++b.rx;
    if (b.peer_port < 0)
        return;  // not switched: the data go nowhere, as on a real line
    deliver(g_ports[b.peer_port], b.peer_chan, d, n);
}

bool b_paused(const Port &)
{
    return false;
}

int b_timeout(int timeout_ms)
{
    return timeout_ms;
}

void b_run() {}

bool b_control(Port &, const std::vector<std::string> &, std::string &)
{
    return false;
}

std::string b_status(const Port &)
{
    return "";
}

}  // namespace isdnsim
