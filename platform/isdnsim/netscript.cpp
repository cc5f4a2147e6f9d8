// The scripted network side of a port (plan word script=FILE): instead of
// libpri, isdnsim itself answers TEI assignment and runs the network's end
// of the LAPD data link (Q.921: SABME/UA, numbered I frames acknowledged
// with RR, DISC, enquiries answered, unacknowledged frames sent again), and
// the layer-3 messages follow the port's script.  A message of the terminal
// that the script does not expect fails the script, which is reported
// clearly in the log and by the control command "script PORT".

#include <set>

#include "bchan.h"
#include "isdnline.h"
#include "netscript.h"
#include "script.h"
#include "sim.h"

namespace isdnsim {

namespace {

constexpr int kT200Ms = 1000;  // Q.921 T200
constexpr int kN200 = 3;       // Q.921 N200
constexpr int kDefaultExpectMs = 10000;
constexpr uint8_t kFirstTei = 64;  // automatic TEI values 64..126

enum class RunState { running, done, failed };

struct ScriptNet {
    Script script;
    // data link (one terminal's SAPI 0 link)
    int tei = -1;            // the link's TEI (0 on point-to-point), -1 none yet
    uint8_t next_tei = kFirstTei;
    bool up = false;
    bool sabme_sent = false;
    uint8_t vs = 0, vr = 0, va = 0;
    std::deque<std::vector<uint8_t>> waiting;  // layer-3 messages until the link is up
    std::deque<std::pair<uint8_t, std::vector<uint8_t>>> unacked;  // N(S), message
    int64_t t200 = 0;  // 0: not running
    int retries = 0;
    // the script
    size_t pc = 0;
    RunState st = RunState::running;
    std::string why;
    int fail_line = 0;
    ScriptCallRef cr;
    int expect_ms = kDefaultExpectMs;
    int64_t deadline = 0;  // wait's end or an expect's limit; 0 none
    std::deque<std::vector<uint8_t>> inbox;  // terminal messages not yet looked at
    unsigned passed = 0;
};

std::vector<std::unique_ptr<ScriptNet>> g_net;  // by port index, null when not scripted
std::set<std::string> g_signals;

ScriptNet *net_of(const Port &p)
{
    return static_cast<size_t>(p.idx) < g_net.size() ? g_net[p.idx].get() : nullptr;
}

void frame_out(Port &p, std::initializer_list<uint8_t> head, const std::vector<uint8_t> *info)
{
    std::vector<uint8_t> f(head);
    if (info)
        f.insert(f.end(), info->begin(), info->end());
    network_frame(p, f.data(), f.size());
}

uint8_t tei_octet(int tei)
{
    return static_cast<uint8_t>(tei << 1 | 1);
}

// Responses from the network have C/R 0, commands C/R 1 (Q.921 3.3.2).
void send_u(Port &p, ScriptNet &n, uint8_t ctl, bool command)
{
    frame_out(p, {static_cast<uint8_t>(command ? 0x02 : 0x00), tei_octet(n.tei), ctl}, nullptr);
}

void send_rr(Port &p, ScriptNet &n, bool final)
{
    frame_out(p, {0x00, tei_octet(n.tei), 0x01, static_cast<uint8_t>(n.vr << 1 | final)}, nullptr);
}

void send_i(Port &p, ScriptNet &n, uint8_t ns, const std::vector<uint8_t> &m)
{
    frame_out(p, {0x02, tei_octet(n.tei), static_cast<uint8_t>(ns << 1),
                  static_cast<uint8_t>(n.vr << 1)}, &m);
}

void link_reset(ScriptNet &n)
{
    n.up = false;
    n.sabme_sent = false;
    n.vs = n.vr = n.va = 0;
    n.t200 = 0;
    n.retries = 0;
}

void link_flush(Port &p, ScriptNet &n)
{
    while (n.up && !n.waiting.empty()) {
        std::vector<uint8_t> m = std::move(n.waiting.front());
        n.waiting.pop_front();
        send_i(p, n, n.vs, m);
        n.unacked.emplace_back(n.vs, std::move(m));
        n.vs = (n.vs + 1) & 0x7f;
        if (!n.t200)
            n.t200 = now_ms() + kT200Ms;
    }
}

void link_establish(Port &p, ScriptNet &n)
{
    if (n.tei < 0 || n.sabme_sent)
        return;
    n.sabme_sent = true;
    n.t200 = now_ms() + kT200Ms;
    send_u(p, n, 0x7f, true);  // SABME, P 1
}

// The terminal acknowledges up to N(R).
void link_ack(ScriptNet &n, uint8_t nr)
{
    while (!n.unacked.empty() && n.va != nr) {
        n.unacked.pop_front();
        n.va = (n.va + 1) & 0x7f;
    }
    if (n.unacked.empty()) {
        n.t200 = 0;
        n.retries = 0;
    } else {
        n.t200 = now_ms() + kT200Ms;
    }
}

void fail(Port &p, ScriptNet &n, int line, const std::string &why)
{
    if (n.st == RunState::failed)
        return;
    n.st = RunState::failed;
    n.fail_line = line;
    n.why = why;
    n.deadline = 0;
    logmsg("port %s: script %s failed at line %d: %s", p.cfg.name.c_str(),
           n.script.path.c_str(), line, why.c_str());
}

void send_message(Port &p, ScriptNet &n, const std::vector<uint8_t> &m)
{
    n.waiting.push_back(m);
    if (n.up)
        link_flush(p, n);
    else
        link_establish(p, n);
}

bool step_bconnect(Port &p, const ScriptStep &s, std::string &why)
{
    Port *q = nullptr;
    for (auto &x : g_ports)
        if (x.cfg.name == s.name)
            q = &x;
    if (!q) {
        why = "bconnect: no port " + s.name;
        return false;
    }
    BChan &a = p.b[s.ch], &b = q->b[s.ch2];
    if (a.call || b.call || (q == &p && s.ch == s.ch2)) {
        why = "bconnect: a channel is in use";
        return false;
    }
    auto call = std::make_unique<Call>();
    Call &c = *call;
    c.id = g_next_call++;
    c.a = Leg{p.idx, nullptr, s.ch, false};
    c.b = Leg{q->idx, nullptr, s.ch2, false};
    c.active = true;
    a.call = b.call = &c;
    a.peer_port = q->idx;
    a.peer_chan = s.ch2;
    b.peer_port = p.idx;
    b.peer_chan = s.ch;
    a.term = p.bus.empty() ? nullptr : p.bus.front();
    b.term = q->bus.empty() ? nullptr : q->bus.front();
    chan_send(p, s.ch, ISDNL_B_CONNECT, nullptr, 0);
    chan_send(*q, s.ch2, ISDNL_B_CONNECT, nullptr, 0);
    logmsg("call %d: connected by script, %s/B%d <-> %s/B%d", c.id, p.cfg.name.c_str(), s.ch,
           q->cfg.name.c_str(), s.ch2);
    g_calls.push_back(std::move(call));
    return true;
}

void step_bdisconnect(Port &p, int ch)
{
    Call *c = p.b[ch].call;
    if (!c)
        return;
    unswitch(*c);
    drop_leg(*c, c->a);
    drop_leg(*c, c->b);
    reap_calls();
}

// Runs the script from its current step as far as it can go now.  True when
// it moved.
bool advance(Port &p, ScriptNet &n)
{
    bool moved = false;
    const int64_t now = now_ms();
    while (n.st == RunState::running) {
        if (n.pc >= n.script.steps.size()) {
            n.st = RunState::done;
            logmsg("port %s: script %s done (%u steps)", p.cfg.name.c_str(),
                   n.script.path.c_str(), n.passed);
            if (!n.inbox.empty())
                fail(p, n, n.script.steps.back().line,
                     "after the end, a message from the terminal: " +
                         script_hex(n.inbox.front().data(), n.inbox.front().size()));
            return true;
        }
        const ScriptStep &s = n.script.steps[n.pc];
        bool next = true;
        switch (s.kind) {
        case StepKind::expect:
        case StepKind::maybe: {
            if (n.inbox.empty()) {
                if (!n.deadline)
                    n.deadline = now + n.expect_ms;
                if (now < n.deadline)
                    return moved;
                if (s.kind == StepKind::maybe)
                    break;  // nothing came: the optional message was not sent
                fail(p, n, s.line,
                     "nothing from the terminal in " + std::to_string(n.expect_ms) +
                         " ms, expected " + script_text(s.toks));
                return true;
            }
            const std::vector<uint8_t> &m = n.inbox.front();
            std::string why;
            if (script_match(s.toks, m.data(), m.size(), n.cr, why)) {
                n.inbox.pop_front();
            } else if (s.kind == StepKind::expect) {
                fail(p, n, s.line,
                     "expected " + script_text(s.toks) + ", got " + script_hex(m.data(), m.size()) +
                         " (" + why + ")");
                return true;
            }
            break;
        }
        case StepKind::send:
        case StepKind::broadcast: {
            std::vector<uint8_t> m;
            if (!script_build(s.toks, n.cr, m)) {
                fail(p, n, s.line, "the call reference is not known yet");
                return true;
            }
            if (s.kind == StepKind::send) {
                send_message(p, n, m);
            } else {
                frame_out(p, {0x02, 0xff, 0x03}, &m);  // UI command to TEI 127
            }
            break;
        }
        case StepKind::wait:
            if (!n.deadline)
                n.deadline = now + s.ms;
            if (now < n.deadline)
                return moved;
            break;
        case StepKind::timeout:
            n.expect_ms = s.ms;
            break;
        case StepKind::signal:
            g_signals.insert(s.name);
            break;
        case StepKind::await:
            if (!g_signals.count(s.name))
                return moved;
            break;
        case StepKind::bconnect: {
            std::string why;
            if (!step_bconnect(p, s, why)) {
                fail(p, n, s.line, why);
                return true;
            }
            break;
        }
        case StepKind::bdisconnect:
            step_bdisconnect(p, s.ch);
            break;
        case StepKind::call:
            n.cr = ScriptCallRef{};
            if (s.ch) {
                n.cr.known = true;
                n.cr.value = static_cast<uint8_t>(s.ch);
            }
            break;
        }
        if (next) {
            ++n.pc;
            ++n.passed;
            n.deadline = 0;
            moved = true;
        }
    }
    return moved;
}

void run_all()
{
    // A signal may release another port's await: go round until nothing moves.
    for (int guard = 0; guard < 64; ++guard) {
        bool moved = false;
        for (auto &p : g_ports)
            if (ScriptNet *n = net_of(p))
                moved = advance(p, *n) || moved;
        if (!moved)
            return;
    }
}

void layer3_in(Port &p, ScriptNet &n, const uint8_t *m, size_t len)
{
    if (g_debug > 0)
        logmsg("port %s: script: from the terminal: %s", p.cfg.name.c_str(),
               script_hex(m, len).c_str());
    if (n.st == RunState::failed)
        return;
    n.inbox.emplace_back(m, m + len);
    if (n.st == RunState::done) {
        fail(p, n, n.script.steps.back().line,
             "after the end, a message from the terminal: " + script_hex(m, len));
        return;
    }
    run_all();
}

// TEI management (Q.921 5.3): identity requests are answered with the next
// free automatic value; other messages are ignored.
void tei_mgmt(Port &p, ScriptNet &n, const uint8_t *f, size_t len)
{
    if (len < 8 || f[2] != 0x03 || f[3] != 0x0f || f[6] != 0x01)
        return;
    if (n.next_tei > 126) {
        frame_out(p, {0xfe, 0xff, 0x03, 0x0f, f[4], f[5], 0x03, 0xff}, nullptr);  // denied
        return;
    }
    const uint8_t tei = n.next_tei++;
    logmsg("port %s: TEI %u assigned", p.cfg.name.c_str(), tei);
    frame_out(p, {0xfe, 0xff, 0x03, 0x0f, f[4], f[5], 0x02, tei_octet(tei)}, nullptr);
}

}  // namespace

bool netscript_init(std::string &err)
{
    g_net.resize(g_ports.size());
    for (auto &p : g_ports) {
        if (p.cfg.script.empty())
            continue;
        auto n = std::make_unique<ScriptNet>();
        if (!script_load(p.cfg.script, n->script, err))
            return false;
        g_net[p.idx] = std::move(n);
    }
    return true;
}

bool is_scripted(const Port &p)
{
    return net_of(p) != nullptr;
}

void netscript_attach(Port &p)
{
    if (ScriptNet *n = net_of(p)) {
        link_reset(*n);
        n->tei = p.cfg.ptp ? 0 : -1;
        n->unacked.clear();
    }
}

void netscript_detach(Port &p)
{
    if (ScriptNet *n = net_of(p)) {
        link_reset(*n);
        n->tei = -1;
        n->unacked.clear();
        n->waiting.clear();
    }
}

// A frame from the terminal, after the fault stage.
void netscript_frame(Port &p, const uint8_t *f, size_t len)
{
    ScriptNet *n = net_of(p);
    if (!n || len < 3 || (f[0] & 1) || !(f[1] & 1)) {
        ++p.bad;
        return;
    }
    const uint8_t sapi = f[0] >> 2, tei = f[1] >> 1;
    const bool command = !(f[0] & 0x02);  // C/R 0 from the user side
    if (sapi == 63 && tei == 127) {
        tei_mgmt(p, *n, f, len);
        return;
    }
    if (sapi != 0) {
        ++p.bad;
        return;
    }
    const uint8_t c = f[2];
    if ((c & 0x03) == 0x03) {  // U frame
        const bool pf = c & 0x10;
        switch (c & ~0x10) {
        case 0x6f:  // SABME: the terminal sets the link up (again)
            n->tei = tei;
            link_reset(*n);
            send_u(p, *n, static_cast<uint8_t>(0x63 | (pf ? 0x10 : 0)), false);  // UA
            n->up = true;
            p.dchan_up = true;
            // Unacknowledged messages are lost with the old link: send them anew.
            for (auto it = n->unacked.rbegin(); it != n->unacked.rend(); ++it)
                n->waiting.push_front(std::move(it->second));
            n->unacked.clear();
            link_flush(p, *n);
            break;
        case 0x43:  // DISC
            if (tei != n->tei)
                break;
            send_u(p, *n, static_cast<uint8_t>((n->up ? 0x63 : 0x0f) | (pf ? 0x10 : 0)), false);
            link_reset(*n);
            p.dchan_up = false;
            break;
        case 0x63:  // UA to our SABME
            if (tei == n->tei && n->sabme_sent) {
                n->sabme_sent = false;
                n->up = true;
                n->t200 = 0;
                n->retries = 0;
                p.dchan_up = true;
                link_flush(p, *n);
            }
            break;
        case 0x0f:  // DM
            if (tei == n->tei) {
                link_reset(*n);
                p.dchan_up = false;
            }
            break;
        case 0x03:  // UI: a message outside the link
            if (len > 3)
                layer3_in(p, *n, f + 3, len - 3);
            break;
        default:
            logmsg("port %s: script: frame %02x from the terminal ignored", p.cfg.name.c_str(), c);
            break;
        }
        return;
    }
    if (len < 4 || tei != n->tei || !n->up) {
        // Not our link, or the link is down: ask for it to be set up (Q.921 5.5).
        if (command && len >= 4 && (f[3] & 1) && tei != 127) {
            const int keep = n->tei;
            n->tei = tei;
            send_u(p, *n, 0x1f, false);  // DM, F 1
            n->tei = keep;
        }
        return;
    }
    const uint8_t nr = f[3] >> 1;
    const bool pf = f[3] & 1;
    if ((c & 0x01) == 0) {  // I frame
        const uint8_t ns = c >> 1;
        link_ack(*n, nr);
        if (ns == n->vr) {
            n->vr = (n->vr + 1) & 0x7f;
            send_rr(p, *n, pf);
            layer3_in(p, *n, f + 4, len - 4);
        } else {
            frame_out(p, {0x00, tei_octet(n->tei), 0x09, static_cast<uint8_t>(n->vr << 1 | pf)},
                      nullptr);  // REJ
        }
        return;
    }
    // S frame: RR, RNR, REJ
    link_ack(*n, nr);
    if (((c >> 2) & 3) == 2) {  // REJ: send again from N(R)
        for (auto &u : n->unacked)
            send_i(p, *n, u.first, u.second);
    }
    if (command && pf)
        send_rr(p, *n, true);  // an enquiry: our state, F 1
}

void netscript_run()
{
    const int64_t now = now_ms();
    for (auto &p : g_ports) {
        ScriptNet *n = net_of(p);
        if (!n || !n->t200 || now < n->t200 || !p.connected())
            continue;
        if (++n->retries > kN200) {
            logmsg("port %s: script: no answer from the terminal's data link", p.cfg.name.c_str());
            link_reset(*n);
            p.dchan_up = false;
            continue;
        }
        n->t200 = now + kT200Ms;
        if (n->sabme_sent)
            send_u(p, *n, 0x7f, true);
        else
            for (auto &u : n->unacked)
                send_i(p, *n, u.first, u.second);
    }
    run_all();
}

int netscript_timeout(int timeout)
{
    const int64_t now = now_ms();
    for (auto &p : g_ports) {
        ScriptNet *n = net_of(p);
        if (!n)
            continue;
        for (int64_t due : {n->t200, n->st == RunState::running ? n->deadline : 0}) {
            if (!due)
                continue;
            const int t = static_cast<int>(due > now ? due - now : 0);
            if (t < timeout)
                timeout = t;
        }
    }
    return timeout;
}

std::string netscript_status(const Port &p)
{
    const ScriptNet *n = net_of(p);
    if (!n)
        return "err port " + p.cfg.name + " has no script";
    std::string s = "ok script=";
    switch (n->st) {
    case RunState::running:
        s += "running line=" +
             std::to_string(n->pc < n->script.steps.size() ? n->script.steps[n->pc].line : 0);
        break;
    case RunState::done: s += "done"; break;
    case RunState::failed: s += "failed line=" + std::to_string(n->fail_line); break;
    }
    s += " steps=" + std::to_string(n->passed) + " link=" + (n->up ? "up" : "down");
    if (n->st == RunState::failed)
        s += " why=" + n->why;
    return s;
}

}  // namespace isdnsim
