#include "plan.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace isdnsim {

const PlanPort *Plan::port_by_name(const std::string &name) const
{
    for (const auto &p : ports)
        if (p.name == name)
            return &p;
    return nullptr;
}

const PlanPort *Plan::port_by_number(const std::string &number) const
{
    for (const auto &p : ports)
        for (const auto &n : p.numbers)
            if (n == number)
                return &p;
    return nullptr;
}

bool Plan::could_grow(const std::string &digits) const
{
    for (const auto &p : ports)
        for (const auto &n : p.numbers)
            if (n.size() > digits.size() && n.compare(0, digits.size(), digits) == 0)
                return true;
    return false;
}

const char *network_name(Network n)
{
    switch (n) {
    case Network::euroisdn: return "euroisdn";
    case Network::ni2: return "ni2";
    case Network::dms100: return "dms100";
    case Network::ess5: return "5ess";
    }
    return "?";
}

static bool all_digits(const std::string &s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (!isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

static bool small_number(const std::string &s, int max, int &out)
{
    if (!all_digits(s) || s.size() > 3)
        return false;
    out = std::stoi(s);
    return out <= max;
}

// SPID:USID:TID[:NUMBER]; a SPID has 1 to 20 digits, the USID 0 to 127 and
// the TID 0 to 63 (127 and 63 address every terminal).
static bool parse_spid(const std::string &v, PlanSpid &sp)
{
    std::vector<std::string> f;
    std::string part;
    std::istringstream in(v);
    while (std::getline(in, part, ':'))
        f.push_back(part);
    if (f.size() < 3 || f.size() > 4 || !all_digits(f[0]) || f[0].size() > 20)
        return false;
    if (!small_number(f[1], 127, sp.usid) || !small_number(f[2], 63, sp.tid))
        return false;
    if (f.size() == 4 && !all_digits(f[3]))
        return false;
    sp.spid = f[0];
    if (f.size() == 4)
        sp.number = f[3];
    return true;
}

bool valid_port_name(const std::string &s)
{
    if (s.empty() || s.size() > 31)
        return false;
    for (char c : s)
        if (!isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-')
            return false;
    return true;
}

bool plan_parse(const std::string &text, Plan &out, std::string &err)
{
    static const struct { const char *name; Network net; } nets[] = {
        {"euroisdn", Network::euroisdn}, {"ni2", Network::ni2},
        {"dms100", Network::dms100},     {"5ess", Network::ess5},
    };
    Plan plan;
    std::istringstream in(text);
    std::string line;
    int lineno = 0;
    auto fail = [&](const std::string &what) {
        err = "line " + std::to_string(lineno) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineno;
        if (auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string w;
        if (!(words >> w))
            continue;
        if (!valid_port_name(w))
            return fail("bad port name '" + w + "'");
        if (plan.port_by_name(w))
            return fail("port '" + w + "' listed twice");
        PlanPort port;
        port.name = w;
        bool mode_given = false;
        while (words >> w) {
            if (w == "ptp") {
                port.ptp = true;
            } else if (w == "ptmp") {
                port.ptp = false;
            } else if (w == "echo") {
                port.echo = true;
            } else if (w == "pace") {
                port.pace = true;
            } else if (w == "hdlc" || w == "transparent") {
                port.line_hdlc = w == "hdlc";
                mode_given = true;
            } else if (w.rfind("line=", 0) == 0) {
                port.line = w.substr(5);
                // sockaddr_un's path holds 107 bytes and a NUL
                if (port.line.empty() || port.line.size() > 107)
                    return fail("bad line socket path '" + port.line + "'");
            } else if (w.rfind("script=", 0) == 0) {
                port.script = w.substr(7);
                if (port.script.empty())
                    return fail("script= without a file");
            } else if (w.rfind("network=", 0) == 0) {
                std::string v = w.substr(8);
                bool found = false;
                for (const auto &n : nets)
                    if (v == n.name) {
                        port.network = n.net;
                        found = true;
                    }
                if (!found)
                    return fail("unknown network '" + v + "'");
            } else if (w.rfind("spid=", 0) == 0) {
                PlanSpid sp;
                if (!parse_spid(w.substr(5), sp))
                    return fail("bad spid '" + w.substr(5) + "'");
                port.spids.push_back(sp);
            } else if (w == "spid-noanswer") {
                port.spid_noanswer = true;
            } else if (all_digits(w)) {
                if (plan.port_by_number(w) ||
                    std::find(port.numbers.begin(), port.numbers.end(), w) != port.numbers.end())
                    return fail("number " + w + " given twice");
                port.numbers.push_back(w);
            } else {
                return fail("unknown word '" + w + "'");
            }
        }
        if ((!port.spids.empty() || port.spid_noanswer) &&
            (port.ptp || port.network == Network::euroisdn))
            return fail("spid on a port that is not ni2, dms100 or 5ess multipoint");
        if (mode_given && port.line.empty())
            return fail("hdlc or transparent without line=");
        if (!port.line.empty() && port.echo)
            return fail("a line port cannot be an echo port");
        if (!port.script.empty() && (port.echo || !port.line.empty()))
            return fail("a scripted port cannot be an echo or line port");
        plan.ports.push_back(std::move(port));
    }
    out = std::move(plan);
    return true;
}

bool read_text(const std::string &path, std::string &text, std::string &err)
{
    std::ifstream f(path);
    if (!f) {
        err = "cannot open " + path;
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    text = ss.str();
    return true;
}

bool plan_load(const std::string &path, Plan &out, std::string &err)
{
    std::string text;
    if (!read_text(path, text, err))
        return false;
    if (!plan_parse(text, out, err)) {
        err = path + ": " + err;
        return false;
    }
    return true;
}

}  // namespace isdnsim
