// A terminal that restarts (its program killed and started again) asks for
// a TEI anew and has forgotten the links its calls were on; libpri only
// finds out when those links time out, and clears calls it was already
// clearing without a word.  So, as a network's TEI management may, an
// identity request on a bus where calls are up, or a link of calls that
// libpri sets up again, makes the network check the TEIs those calls use (Q.921 5.3.4: identity check request, sent
// again after T201, no response twice: the TEI is free); the calls of a TEI
// no terminal holds are released at both ends.

#include "sim.h"

namespace isdnsim {

namespace {

constexpr int kT201Ms = 1000;
constexpr int kChecks = 2;  // requests before the TEI counts as free

// Identity check request for ai, as the network sends it: SAPI 63, C/R 1,
// group TEI, UI; reference number not used.
void send_check(Port &p, unsigned ai)
{
    const uint8_t f[] = {0xFE, 0xFF, 0x03, 0x0F, 0x00, 0x00, 0x04,
                         static_cast<uint8_t>(ai << 1 | 1)};
    network_frame(p, f, sizeof f);
}

bool tei_in_use(const Port &p, int tei)
{
    for (const auto &cp : g_calls)
        for (const Leg *l : {&cp->a, &cp->b})
            if (l->port == p.idx && l->tei == tei)
                return true;
    for (const Offer &o : g_offers)
        if (o.port == p.idx && o.tei == tei)
            return true;
    return false;
}

void start_check(Port &p, int tei)
{
    if (tei < 0 || tei > 126)
        return;
    for (const auto &c : p.tei_checks)
        if (c.tei == static_cast<unsigned>(tei))
            return;
    logmsg("port %s: identity check of TEI %d", p.cfg.name.c_str(), tei);
    send_check(p, static_cast<unsigned>(tei));
    p.tei_checks.push_back({static_cast<unsigned>(tei), 1, now_ms() + kT201Ms});
}

}  // namespace

void tei_frame_up(Port &p, const uint8_t *f, size_t len)
{
    // TEI management from a terminal: SAPI 63 command, group TEI, UI.
    if (len < 8 || f[0] != 0xFC || f[1] != 0xFF || (f[2] & 0xEF) != 0x03 || f[3] != 0x0F)
        return;
    const uint8_t type = f[6];
    if (type == 1) {  // identity request
        for (const auto &cp : g_calls)
            for (const Leg *l : {&cp->a, &cp->b})
                if (l->port == p.idx)
                    start_check(p, l->tei);
        for (const Offer &o : g_offers)
            if (o.port == p.idx)
                start_check(p, o.tei);
    } else if (type == 5) {  // identity check response: still held
        const unsigned ai = f[7] >> 1;
        std::erase_if(p.tei_checks, [ai](const Port::TeiCheck &c) { return c.tei == ai; });
    }
}

void tei_frame_down(Port &p, const uint8_t *f, size_t len)
{
    // libpri setting up again a link that carries calls (SABME command,
    // SAPI 0): its terminal stopped answering, and may be gone.
    if (p.lost || len < 3 || (f[0] & 0xFE) != 0x02 || !(f[1] & 1) || (f[2] & 0xEF) != 0x6F)
        return;
    const int tei = f[1] >> 1;
    if (tei_in_use(p, tei))
        start_check(p, tei);
}

int tei_checks_timeout(int timeout_ms)
{
    const int64_t now = now_ms();
    for (const auto &p : g_ports)
        for (const auto &c : p.tei_checks) {
            const int64_t ms = c.due > now ? c.due - now : 0;
            if (ms < timeout_ms)
                timeout_ms = static_cast<int>(ms);
        }
    return timeout_ms;
}

void run_tei_checks()
{
    const int64_t now = now_ms();
    for (auto &p : g_ports) {
        for (size_t i = 0; i < p.tei_checks.size();) {
            Port::TeiCheck &c = p.tei_checks[i];
            if (c.due > now) {
                ++i;
                continue;
            }
            const unsigned tei = c.tei;
            if (c.sent < kChecks && tei_in_use(p, static_cast<int>(tei))) {
                ++c.sent;
                c.due = now + kT201Ms;
                send_check(p, tei);
                ++i;
                continue;
            }
            p.tei_checks.erase(p.tei_checks.begin() + static_cast<long>(i));
            if (!tei_in_use(p, static_cast<int>(tei)))
                continue;  // its calls ended meanwhile
            logmsg("port %s: TEI %u did not answer the identity check", p.cfg.name.c_str(), tei);
            release_tei_calls(p, static_cast<int>(tei), PRI_CAUSE_DESTINATION_OUT_OF_ORDER);
        }
    }
}

}  // namespace isdnsim
