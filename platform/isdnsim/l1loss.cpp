// Layer 1 lost under the network's data links.  On a real line the
// network's layer 2 learns of the loss from its layer 1 (every link of the
// bus is released, and layer 3 clears the calls that are not active and
// keeps the active ones while T309 runs).  libpri has no layer-1 primitive:
// the loss reaches each of its links on the bus as the peer's DISC, which
// ends a link at once with the same indication to its layer 3.  These
// frames and libpri's answers to them never touch the line nor the capture.

#include "sim.h"

namespace isdnsim {

void note_link(Port &p, const uint8_t *f, size_t len)
{
    if (len < 3 || (f[0] >> 2) != 0 || !(f[1] & 1))
        return;  // not SAPI 0 (call control) with a one-octet TEI
    const unsigned tei = f[1] >> 1;
    if (tei < 127)
        p.links.set(tei);
}

void network_l1_lost(Port &p)
{
    if (!p.pri || p.user_side)
        return;
    p.mute = true;
    for (unsigned tei = 0; tei < 127; ++tei) {
        if (!p.links.test(tei))
            continue;
        // DISC command from the terminal (C/R 0), P 1, and the FCS placeholder.
        std::vector<uint8_t> disc = {0x00, static_cast<uint8_t>(tei << 1 | 1), 0x53, 0, 0};
        p.rxq.push_back(std::move(disc));
        while (!p.rxq.empty() && p.pri)
            if (pri_event *e = pri_check_event(p.pri))
                handle_pri_event(p, e);
    }
    p.mute = false;
    logmsg("port %s: the network's data links released (layer 1 lost)", p.cfg.name.c_str());
}

// While the line is lost the network cannot activate layer 1, so its data
// link cannot even send a SABME: the attempt fails at once and the link
// stays released with its TEI (Q.921: no retransmission is counted, so no
// MDL-ERROR and no TEI removal; the terminal's TEI is still good when the
// line comes back).  libpri knows nothing of layer 1 and would run its
// SABME out N200 times into the dead line and then remove the TEI: each
// SABME is refused for it with the DM a failed establishment amounts to.
void network_frame_lost(Port &p, const uint8_t *f, size_t len)
{
    if (!p.lost || p.user_side || len < 3 || (f[0] & 0xFE) != 0x02 || !(f[1] & 1) ||
        (f[2] & 0xEF) != 0x6F)
        return;
    // DM response from the terminal (C/R 1), F = the SABME's P, FCS placeholder.
    p.l1_refusals.push_back({0x02, f[1], static_cast<uint8_t>(0x0F | (f[2] & 0x10)), 0, 0});
}

void run_l1_refusals()
{
    for (auto &p : g_ports) {
        if (p.l1_refusals.empty() || !p.pri)
            continue;
        auto frames = std::move(p.l1_refusals);
        p.l1_refusals.clear();
        p.mute = true;
        for (auto &f : frames) {
            p.rxq.push_back(std::move(f));
            while (!p.rxq.empty() && p.pri)
                if (pri_event *e = pri_check_event(p.pri))
                    handle_pri_event(p, e);
        }
        p.mute = false;
    }
}

}  // namespace isdnsim
