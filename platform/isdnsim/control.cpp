// isdnsim's control socket: one line per command, one line back.

#include <sys/socket.h>

#include <sstream>

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "bchan.h"
#include "isdnline.h"
#include "netscript.h"
#include "sim.h"

namespace isdnsim {

namespace {

Port *port_named(const std::string &n)
{
    for (auto &p : g_ports)
        if (p.cfg.name == n)
            return &p;
    return nullptr;
}

std::string port_status(const Port &p)
{
    std::ostringstream o;
    o << "port=" << p.cfg.name << " connected=" << p.connected()
      << " side=" << (p.user_side ? "user" : "network") << " active=" << p.active
      << " lost=" << p.lost << " dchan=" << (p.dchan_up ? "up" : "down");
    for (int ch = 1; ch <= 2; ++ch) {
        const BChan &b = p.b[ch];
        o << " b" << ch << "=";
        if (!b.call)
            o << (b.reserved ? "reserved" : "free");
        else if (b.peer_port < 0)
            o << "busy";
        else
            o << g_ports[b.peer_port].cfg.name << "/" << b.peer_chan;
        o << " b" << ch << "rx=" << b.rx << " b" << ch << "tx=" << b.tx;
    }
    o << " dup=" << p.d_up << " ddown=" << p.d_down << " dropped=" << p.dropped
      << " bad=" << p.bad << " faults=" << p.faults.active() << b_status(p) << line_status(p)
      << " terminals=" << p.bus.size();
    return o.str();
}

Call *call_on(const Port &p, int ch)
{
    return (ch == 1 || ch == 2) ? p.b[ch].call : nullptr;
}

}  // namespace

std::string control_command(const std::string &line)
{
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;)
        w.push_back(s);
    if (w.empty())
        return "err empty command";
    const std::string &cmd = w[0];
    if (cmd == "ping")
        return "ok";
    if (cmd == "quit") {
        g_stop = 1;
        return "ok";
    }
    if (cmd == "calls") {
        std::ostringstream o;
        int n = 0;
        for (auto &c : g_calls)
            n += c->active;
        o << "ok calls=" << g_calls.size() << " active=" << n << " bad=" << g_bad_packets;
        return o.str();
    }
    if (w.size() < 2)
        return "err missing port";
    Port *p = port_named(w[1]);
    if (!p)
        return "err unknown port " + w[1];
    auto chan_arg = [&](size_t i) { return i < w.size() ? atoi(w[i].c_str()) : 0; };
    if (cmd == "status")
        return "ok " + port_status(*p);
    if (cmd == "script")
        return netscript_status(*p);
    if (cmd == "drop" || cmd == "dup" || cmd == "delay") {
        std::vector<std::string> rest(w.begin() + 2, w.end());
        rest.insert(rest.begin(), cmd);
        FaultRule r;
        std::string err;
        if (!parse_fault(rest, r, err))
            return "err " + err;
        p->faults.add(r);
        logmsg("port %s: fault armed: %s", p->cfg.name.c_str(), line.c_str());
        return "ok";
    }
    if (cmd == "nofaults") {
        p->faults.clear();
        return "ok";
    }
    if (cmd == "deact") {
        l1_deactivate(*p, "control");
        return "ok";
    }
    if (cmd == "lose") {
        p->lost = true;
        l1_deactivate(*p, "line lost (control)");
        return "ok";
    }
    if (cmd == "act") {
        p->lost = false;
        l1_activate(*p, "control");
        return "ok";
    }
    if (cmd == "bhangup") {
        int ch = chan_arg(2);
        if (ch != 1 && ch != 2)
            return "err bad channel";
        if (Call *c = call_on(*p, ch))
            unswitch(*c);
        chan_send(*p, ch, ISDNL_B_HANGUP, nullptr, 0);
        logmsg("port %s: B%d hung up (control)", p->cfg.name.c_str(), ch);
        return "ok";
    }
    if (cmd == "prim") {
        // prim PORT d|mgt PRIMITIVE [TYPE [MAGIC]]: a driver control message
        if (w.size() < 4 || (w[2] != "d" && w[2] != "mgt"))
            return "err usage: prim PORT d|mgt PRIMITIVE [TYPE [MAGIC]]";
        uint32_t v[3] = {0x6973646Eu, 2, 0};
        v[2] = static_cast<uint32_t>(strtoul(w[3].c_str(), nullptr, 0));
        if (w.size() > 4)
            v[1] = static_cast<uint32_t>(strtoul(w[4].c_str(), nullptr, 0));
        if (w.size() > 5)
            v[0] = static_cast<uint32_t>(strtoul(w[5].c_str(), nullptr, 0));
        uint8_t b[12];
        for (int i = 0; i < 3; ++i) {
            b[4 * i] = static_cast<uint8_t>(v[i] >> 24);
            b[4 * i + 1] = static_cast<uint8_t>(v[i] >> 16);
            b[4 * i + 2] = static_cast<uint8_t>(v[i] >> 8);
            b[4 * i + 3] = static_cast<uint8_t>(v[i]);
        }
        port_send(*p, ISDNL_PRIMITIVE, w[2] == "d" ? 0 : 1, b, sizeof b);
        return "ok";
    }
    if (cmd == "inject") {
        // inject PORT HEX...: a D-channel frame from the network's end that
        // libpri knows nothing of (TEI management it never sends, bad frames)
        std::vector<uint8_t> f;
        std::string err;
        if (!parse_hex_frame(std::vector<std::string>(w.begin() + 2, w.end()), f,
                             ISDNL_MAX_PAYLOAD, err))
            return "err " + err;
        if (!p->connected())
            return "err port not connected";
        logmsg("port %s: frame injected (control), %zu bytes", p->cfg.name.c_str(), f.size());
        network_frame(*p, f.data(), f.size());
        return "ok";
    }
    if (cmd == "answerdelay") {
        char *end = nullptr;
        long ms = w.size() == 3 ? strtol(w[2].c_str(), &end, 10) : -1;
        if (w.size() != 3 || !end || *end || ms < 0 || ms > 600000)
            return "err usage: answerdelay PORT MS";
        p->answer_delay_ms = static_cast<int>(ms);
        logmsg("port %s: answers passed on %ld ms late", p->cfg.name.c_str(), ms);
        return "ok";
    }
    if (cmd == "reserve" || cmd == "unreserve") {
        int ch = chan_arg(2);
        if (ch != 1 && ch != 2)
            return "err bad channel";
        p->b[ch].reserved = cmd == "reserve";
        return "ok";
    }
    if (cmd == "clear") {
        int ch = chan_arg(2);
        int cause = w.size() > 3 ? atoi(w[3].c_str()) : PRI_CAUSE_NORMAL_CLEARING;
        Call *c = call_on(*p, ch);
        if (!c)
            return "err no call on that channel";
        logmsg("call %d: cleared by the network (control), cause %d", c->id, cause);
        unswitch(*c);
        hangup_leg(c->a, cause);
        hangup_leg(c->b, cause);
        return "ok";
    }
    if (std::string r; b_control(*p, w, r))
        return r;
    return "err unknown command " + cmd;
}

void ctl_readable(CtlClient &c)
{
    char buf[1024];
    ssize_t n = recv(c.fd, buf, sizeof buf, MSG_DONTWAIT);
    if (n <= 0) {
        if (n == 0 || (errno != EAGAIN && errno != EINTR))
            c.dead = true;
        return;
    }
    c.in.append(buf, static_cast<size_t>(n));
    if (c.in.size() > 8192) {
        c.dead = true;
        return;
    }
    size_t nl;
    while ((nl = c.in.find('\n')) != std::string::npos) {
        std::string line = c.in.substr(0, nl);
        c.in.erase(0, nl + 1);
        std::string reply = control_command(line) + "\n";
        if (send(c.fd, reply.data(), reply.size(), MSG_NOSIGNAL) < 0)
            c.dead = true;
    }
}

}  // namespace isdnsim
