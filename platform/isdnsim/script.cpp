// Scripts of a port's scripted network side: parsing and matching.

#include "script.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>

#include <sstream>

#include "plan.h"

namespace isdnsim {

namespace {

bool hex_octet(const std::string &w, uint8_t &v)
{
    if (w.size() != 2 || !isxdigit(static_cast<unsigned char>(w[0])) ||
        !isxdigit(static_cast<unsigned char>(w[1])))
        return false;
    v = static_cast<uint8_t>(strtoul(w.c_str(), nullptr, 16));
    return true;
}

bool number(const std::string &w, int lo, int hi, int &v)
{
    if (w.empty() || w.size() > 7)
        return false;
    for (char c : w)
        if (!isdigit(static_cast<unsigned char>(c)))
            return false;
    v = atoi(w.c_str());
    return v >= lo && v <= hi;
}

}  // namespace

bool script_parse(const std::string &text, Script &out, std::string &err)
{
    static const struct { const char *word; StepKind kind; } kinds[] = {
        {"expect", StepKind::expect},   {"maybe", StepKind::maybe},
        {"send", StepKind::send},       {"broadcast", StepKind::broadcast},
        {"wait", StepKind::wait},       {"timeout", StepKind::timeout},
        {"signal", StepKind::signal},   {"await", StepKind::await},
        {"bconnect", StepKind::bconnect}, {"bdisconnect", StepKind::bdisconnect},
        {"call", StepKind::call},
    };
    Script s;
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
        std::vector<std::string> w;
        for (std::string x; words >> x;)
            w.push_back(x);
        if (w.empty())
            continue;
        ScriptStep st;
        st.line = lineno;
        bool found = false;
        for (const auto &k : kinds)
            if (w[0] == k.word) {
                st.kind = k.kind;
                found = true;
            }
        if (!found)
            return fail("unknown step '" + w[0] + "'");
        const size_t args = w.size() - 1;
        switch (st.kind) {
        case StepKind::expect:
        case StepKind::maybe:
        case StepKind::send:
        case StepKind::broadcast: {
            const bool sending = st.kind == StepKind::send || st.kind == StepKind::broadcast;
            for (size_t i = 1; i < w.size(); ++i) {
                ScriptTok t;
                if (hex_octet(w[i], t.v))
                    t.kind = ScriptTok::octet;
                else if (w[i] == "cr0")
                    t.kind = ScriptTok::cr0;
                else if (w[i] == "cr1")
                    t.kind = ScriptTok::cr1;
                else if (w[i] == "??" && !sending)
                    t.kind = ScriptTok::any;
                else if (w[i] == "..." && !sending && i + 1 == w.size())
                    t.kind = ScriptTok::rest;
                else
                    return fail("bad octet '" + w[i] + "'");
                st.toks.push_back(t);
            }
            // Protocol discriminator, call reference length and value, message type.
            if (st.toks.size() < 3)
                return fail("a message has 3 octets at least");
            break;
        }
        case StepKind::wait:
        case StepKind::timeout:
            if (args != 1 || !number(w[1], st.kind == StepKind::wait ? 0 : 1, 600000, st.ms))
                return fail(w[0] + " takes a time in milliseconds");
            break;
        case StepKind::signal:
        case StepKind::await:
            if (args != 1 || !valid_port_name(w[1]))
                return fail(w[0] + " takes a name");
            st.name = w[1];
            break;
        case StepKind::bconnect:
            if (args != 3 || !number(w[1], 1, 2, st.ch) || !valid_port_name(w[2]) ||
                !number(w[3], 1, 2, st.ch2))
                return fail("bconnect takes CH PORT CH (channels 1 or 2)");
            st.name = w[2];
            break;
        case StepKind::bdisconnect:
            if (args != 1 || !number(w[1], 1, 2, st.ch))
                return fail("bdisconnect takes a channel (1 or 2)");
            break;
        case StepKind::call: {
            uint8_t v = 0;
            if (args > 1 || (args == 1 && (!hex_octet(w[1], v) || v > 0x7f || v == 0)))
                return fail("call takes at most a call reference value (01 to 7f)");
            st.ch = v;
            break;
        }
        }
        s.steps.push_back(std::move(st));
    }
    if (s.steps.empty()) {
        err = "no steps";
        return false;
    }
    out = std::move(s);
    return true;
}

bool script_load(const std::string &path, Script &out, std::string &err)
{
    std::string text;
    if (!read_text(path, text, err))
        return false;
    if (!script_parse(text, out, err)) {
        err = path + ": " + err;
        return false;
    }
    out.path = path;
    return true;
}

bool script_match(const std::vector<ScriptTok> &toks, const uint8_t *m, size_t n,
                  ScriptCallRef &cr, std::string &why)
{
    ScriptCallRef learnt = cr;
    size_t i = 0;
    for (const ScriptTok &t : toks) {
        if (t.kind == ScriptTok::rest) {
            cr = learnt;
            return true;
        }
        if (i >= n) {
            why = "message ends at octet " + std::to_string(i + 1);
            return false;
        }
        const uint8_t o = m[i];
        switch (t.kind) {
        case ScriptTok::octet:
            if (o != t.v) {
                char b[96];
                snprintf(b, sizeof b, "octet %zu is %02x, not %02x", i + 1, o, t.v);
                why = b;
                return false;
            }
            break;
        case ScriptTok::cr0:
        case ScriptTok::cr1: {
            const uint8_t flag = t.kind == ScriptTok::cr1 ? 0x80 : 0;
            char b[96];
            if ((o & 0x80) != flag) {
                snprintf(b, sizeof b, "octet %zu (call reference %02x) has flag %d", i + 1, o,
                         o >> 7);
                why = b;
                return false;
            }
            if (!learnt.known) {
                learnt.known = true;
                learnt.value = o & 0x7f;
            } else if ((o & 0x7f) != learnt.value) {
                snprintf(b, sizeof b, "octet %zu: call reference %02x, not the call's %02x",
                         i + 1, o & 0x7f, learnt.value);
                why = b;
                return false;
            }
            break;
        }
        case ScriptTok::any:
        case ScriptTok::rest:
            break;
        }
        ++i;
    }
    if (i != n) {
        why = std::to_string(n - i) + " octets more than expected";
        return false;
    }
    cr = learnt;
    return true;
}

bool script_build(const std::vector<ScriptTok> &toks, const ScriptCallRef &cr,
                  std::vector<uint8_t> &out)
{
    out.clear();
    for (const ScriptTok &t : toks) {
        switch (t.kind) {
        case ScriptTok::octet:
            out.push_back(t.v);
            break;
        case ScriptTok::cr0:
        case ScriptTok::cr1:
            if (!cr.known)
                return false;
            out.push_back(static_cast<uint8_t>(cr.value | (t.kind == ScriptTok::cr1 ? 0x80 : 0)));
            break;
        default:
            return false;
        }
    }
    return true;
}

std::string script_hex(const uint8_t *m, size_t n)
{
    std::string s;
    char b[4];
    for (size_t i = 0; i < n; ++i) {
        snprintf(b, sizeof b, "%s%02x", i ? " " : "", m[i]);
        s += b;
    }
    return s;
}

std::string script_text(const std::vector<ScriptTok> &toks)
{
    std::string s;
    char b[4];
    for (const ScriptTok &t : toks) {
        if (!s.empty())
            s += ' ';
        switch (t.kind) {
        case ScriptTok::octet: snprintf(b, sizeof b, "%02x", t.v); s += b; break;
        case ScriptTok::any: s += "??"; break;
        case ScriptTok::cr0: s += "cr0"; break;
        case ScriptTok::cr1: s += "cr1"; break;
        case ScriptTok::rest: s += "..."; break;
        }
    }
    return s;
}

}  // namespace isdnsim
