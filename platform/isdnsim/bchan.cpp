// B-channel data between the two ends of a call.  A message from one port's
// channel passes the source port's fault rules (direction up), then the
// destination's (down), then, when either port is paced, a queue towards
// the destination channel that releases it at the line's 64 kbit/s.
//
// Pacing models the line: each message leaves when its last octet would
// have crossed it (start when the line is free, 125 us an octet), from a
// virtual clock, so the rate is exact whatever the timer's jitter. Byte
// streams (transparent line ports) go in pieces of 8 ms. Nothing is
// dropped: above a bound the source is not read until the queue drains, or,
// when the source takes flow control (ISDNL_B_FLOWCTL), it is told to stop
// sending on that channel, so its D channel and other channel go on.

#include "bchan.h"

#include <time.h>

#include <algorithm>
#include <array>

#include "bfaults.h"
#include "isdnline.h"

namespace isdnsim {

namespace {

constexpr int64_t kUsPerOctet = 125;         // 64 kbit/s: 8000 octets a second
constexpr size_t kPacedMax = 16 * 1024;      // about 2 s of line: the source waits
constexpr size_t kPacedHard = 8 * kPacedMax;  // never reached while sources wait
constexpr size_t kPiece = 64;

struct Item {
    int64_t due = 0;
    int call = 0;  // id of the call it belongs to: dropped if that one is gone
    std::vector<uint8_t> data;
};

// Data towards one channel of a port.
struct Path {
    std::deque<Item> q;
    size_t bytes = 0;
    int64_t free_at = 0;  // when the line is free again (virtual clock)
    bool held = false;    // reorder: a message waiting for the next one
    Item hold;
    uint64_t overflow = 0;
};

struct PortB {
    bool pace = false;
    BFaultSet faults;
    std::array<Path, 3> path;
    // Per channel: the connection told ISDNL_B_STOP (its id), 0 none.
    std::array<unsigned, 3> stopped{};
    uint64_t stops = 0;
};

std::vector<PortB> g_b;

int64_t now_us()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

// The connection whose data port p's channel ch carries.
Conn *sender(const Port &p, int ch)
{
    Conn *t = p.b[ch].term;
    if (t && std::find(p.bus.begin(), p.bus.end(), t) != p.bus.end())
        return t;
    return p.bus.size() == 1 ? p.bus[0] : nullptr;
}

size_t queued_towards_peer(const Port &p, int ch)
{
    const BChan &b = p.b[ch];
    return b.peer_port >= 0 ? g_b[b.peer_port].path[b.peer_chan].bytes : 0;
}

// A flow-controlled sender on a full channel is stopped; told to go on
// once the queue is down to half.
void flow_check(Port &p, int ch)
{
    PortB &pb = g_b[p.idx];
    const size_t queued = queued_towards_peer(p, ch);
    if (!pb.stopped[ch]) {
        Conn *s = queued >= kPacedMax ? sender(p, ch) : nullptr;
        if (s && s->bflow) {
            conn_send(p, *s, ISDNL_B_STOP, static_cast<uint8_t>(ch), nullptr, 0);
            pb.stopped[ch] = s->id;
            ++pb.stops;
        }
        return;
    }
    if (queued >= kPacedMax / 2)
        return;
    for (Conn *c : p.bus)
        if (c->id == pb.stopped[ch] && !c->dead)
            conn_send(p, *c, ISDNL_B_GO, static_cast<uint8_t>(ch), nullptr, 0);
    pb.stopped[ch] = 0;
}

void deliver(Port &q, int qc, int call, const uint8_t *d, size_t n)
{
    BChan &b = q.b[qc];
    if (!b.call || b.call->id != call)
        return;  // the call went while its data waited
    ++b.tx;
    if (is_line(q))
        line_write(q, d, n);
    else
        chan_send(q, qc, ISDNL_B_DATA, d, n);
}

void emit(Port &q, int qc, int call, std::vector<uint8_t> &&d, bool paced, bool stream)
{
    Path &pa = g_b[q.idx].path[qc];
    // Leftovers of an earlier call on the channel go first.
    if (!pa.q.empty() && pa.q.front().call != call) {
        pa.q.clear();
        pa.bytes = 0;
        pa.free_at = 0;
    }
    // Pacing just turned off: what is queued still goes first.
    if (!paced && pa.q.empty())
        return deliver(q, qc, call, d.data(), d.size());
    if (pa.bytes > kPacedHard) {
        if (pa.overflow++ == 0)
            logmsg("port %s: paced queue of B%d full, data dropped", q.cfg.name.c_str(), qc);
        return;
    }
    const int64_t now = now_us();
    const size_t piece = stream ? kPiece : d.size();
    for (size_t off = 0; off < d.size(); off += piece) {
        const size_t n = std::min(piece, d.size() - off);
        const int64_t start = pa.free_at > now ? pa.free_at : now;
        pa.free_at = start + static_cast<int64_t>(n) * kUsPerOctet;
        Item it;
        it.due = pa.free_at;
        it.call = call;
        it.data.assign(d.begin() + static_cast<std::ptrdiff_t>(off),
                       d.begin() + static_cast<std::ptrdiff_t>(off + n));
        pa.bytes += n;
        pa.q.push_back(std::move(it));
    }
}

struct Msg {
    std::vector<uint8_t> data;
    bool hold = false;  // reorder: goes after the next message ...
    int hold_ms = 0;    // ... or after this long
};

// One port's rules over the messages of one channel and direction.
void fault_stage(Port &x, int ch, FrameDir dir, std::vector<Msg> &msgs)
{
    const char *dn = dir == FrameDir::up ? "up" : "down";
    for (size_t i = 0; i < msgs.size(); ++i) {
        BRule *r = g_b[x.idx].faults.apply(ch, dir);
        if (!r)
            continue;
        Msg &m = msgs[i];
        const size_t n = m.data.size();
        switch (r->action) {
        case BAction::drop:
            logmsg("port %s: B fault: dropped %s message on B%d (%zu bytes)", x.cfg.name.c_str(),
                   dn, ch, n);
            msgs.erase(msgs.begin() + static_cast<std::ptrdiff_t>(i--));
            break;
        case BAction::dup:
            logmsg("port %s: B fault: duplicated %s message on B%d (%zu bytes)",
                   x.cfg.name.c_str(), dn, ch, n);
            msgs.insert(msgs.begin() + static_cast<std::ptrdiff_t>(i + 1), m);
            ++i;  // the copy is not judged again
            break;
        case BAction::corrupt:
            corrupt_message(*r, m.data.data(), n);
            logmsg("port %s: B fault: corrupted %s message on B%d (%zu bytes)",
                   x.cfg.name.c_str(), dn, ch, n);
            break;
        case BAction::reorder:
            logmsg("port %s: B fault: %s message on B%d held for the next one (%zu bytes)",
                   x.cfg.name.c_str(), dn, ch, n);
            m.hold = true;
            m.hold_ms = r->hold_ms;
            break;
        case BAction::none:
            break;
        }
    }
}

bool stream_line(const Port &p)
{
    return is_line(p) && !line_hdlc(p);
}

}  // namespace

void b_init()
{
    g_b.resize(g_ports.size());
    for (auto &p : g_ports)
        g_b[p.idx].pace = p.cfg.pace;
}

void b_data(Port &p, int ch, const uint8_t *d, size_t n)
{
    BChan &b = p.b[ch];
    ++b.rx;
    if (b.peer_port < 0 || !b.call)
        return;  // not switched: the data go nowhere, as on a real line
    Port &q = g_ports[b.peer_port];
    const int qc = b.peer_chan, call = b.call->id;
    const bool paced = g_b[p.idx].pace || g_b[q.idx].pace;
    const bool stream = stream_line(p) || stream_line(q);
    std::vector<Msg> msgs(1);
    msgs[0].data.assign(d, d + n);
    fault_stage(p, ch, FrameDir::up, msgs);
    fault_stage(q, qc, FrameDir::down, msgs);
    Path &pa = g_b[q.idx].path[qc];
    if (pa.held && pa.hold.call != call)
        pa.held = false;
    for (auto &m : msgs) {
        if (m.hold && !pa.held) {
            pa.held = true;
            pa.hold.due = now_us() + static_cast<int64_t>(m.hold_ms) * 1000;
            pa.hold.call = call;
            pa.hold.data = std::move(m.data);
            continue;
        }
        emit(q, qc, call, std::move(m.data), paced, stream);
        if (pa.held) {
            pa.held = false;
            emit(q, qc, call, std::move(pa.hold.data), paced, stream);
        }
    }
    flow_check(p, ch);
}

void b_tell_rate(Port &p, int ch)
{
    const BChan &b = p.b[ch];
    Conn *s = sender(p, ch);
    if (!s || !s->bflow)
        return;
    const bool paced = b.peer_port >= 0 && (g_b[p.idx].pace || g_b[b.peer_port].pace);
    const uint32_t rate = paced ? 1000000 / kUsPerOctet : 0;
    const uint8_t r[4] = {uint8_t(rate >> 24), uint8_t(rate >> 16), uint8_t(rate >> 8), uint8_t(rate)};
    conn_send(p, *s, ISDNL_B_RATE, static_cast<uint8_t>(ch), r, sizeof r);
}

bool b_paused(const Port &p)
{
    for (int ch = 1; ch <= 2; ++ch) {
        const Conn *s = sender(p, ch);
        if (!(s && s->bflow) && queued_towards_peer(p, ch) >= kPacedMax)
            return true;
    }
    return false;
}

int b_timeout(int timeout_ms)
{
    const int64_t now = now_us();
    auto consider = [&](int64_t due) {
        const int64_t ms = due > now ? (due - now + 999) / 1000 : 0;
        if (ms < timeout_ms)
            timeout_ms = static_cast<int>(ms);
    };
    for (auto &pb : g_b)
        for (auto &pa : pb.path) {
            if (!pa.q.empty())
                consider(pa.q.front().due);
            if (pa.held)
                consider(pa.hold.due);
        }
    return timeout_ms;
}

void b_run()
{
    const int64_t now = now_us();
    for (auto &p : g_ports) {
        for (int ch = 1; ch <= 2; ++ch) {
            Path &pa = g_b[p.idx].path[ch];
            while (!pa.q.empty() && pa.q.front().due <= now) {
                Item it = std::move(pa.q.front());
                pa.q.pop_front();
                pa.bytes -= it.data.size();
                deliver(p, ch, it.call, it.data.data(), it.data.size());
            }
            if (pa.held && pa.hold.due <= now) {
                // No next message came: the held one goes late, not lost.
                pa.held = false;
                deliver(p, ch, pa.hold.call, pa.hold.data.data(), pa.hold.data.size());
            }
        }
    }
    for (auto &p : g_ports)
        for (int ch = 1; ch <= 2; ++ch)
            if (g_b[p.idx].stopped[ch])
                flow_check(p, ch);
}

bool b_control(Port &p, const std::vector<std::string> &w, std::string &reply)
{
    const std::string &cmd = w[0];
    PortB &pb = g_b[p.idx];
    if (cmd == "bfault") {
        BRule r;
        std::string err;
        if (!parse_bfault(std::vector<std::string>(w.begin() + 2, w.end()), r, err)) {
            reply = "err " + err;
            return true;
        }
        pb.faults.add(std::move(r));
        logmsg("port %s: B fault armed: %s", p.cfg.name.c_str(),
               pb.faults.describe().c_str());
        reply = "ok";
        return true;
    }
    if (cmd == "bfaults") {
        uint64_t overflow = 0;
        for (auto &pa : pb.path)
            overflow += pa.overflow;
        reply = "ok " + pb.faults.describe() + " overflow=" + std::to_string(overflow);
        return true;
    }
    if (cmd == "nobfaults") {
        pb.faults.clear();
        reply = "ok";
        return true;
    }
    if (cmd == "pace") {
        if (w.size() != 3 || (w[2] != "on" && w[2] != "off")) {
            reply = "err usage: pace PORT on|off";
            return true;
        }
        pb.pace = w[2] == "on";
        logmsg("port %s: pacing %s", p.cfg.name.c_str(), pb.pace ? "on" : "off");
        for (int ch = 1; ch <= 2; ++ch)
            if (p.b[ch].peer_port >= 0) {
                b_tell_rate(p, ch);
                b_tell_rate(g_ports[p.b[ch].peer_port], p.b[ch].peer_chan);
            }
        reply = "ok";
        return true;
    }
    return false;
}

std::string b_status(const Port &p)
{
    const PortB &pb = g_b[p.idx];
    return " pace=" + std::to_string(pb.pace) + " b1q=" + std::to_string(pb.path[1].bytes) +
           " b2q=" + std::to_string(pb.path[2].bytes) + " bstops=" + std::to_string(pb.stops) +
           " bfaults=" + std::to_string(pb.faults.active());
}

}  // namespace isdnsim
