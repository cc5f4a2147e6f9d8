#include "faults.h"

#include <cstdlib>

namespace isdnsim {

char lapd_kind(const uint8_t *frame, size_t len)
{
    if (len < 3)
        return '?';
    const uint8_t ctl = frame[2];
    if ((ctl & 1) == 0)
        return 'i';
    if ((ctl & 3) == 1)
        return 's';
    if ((frame[0] >> 2) == 63 && (ctl & 0xef) == 0x03)
        return 't';
    return 'u';
}

FaultAction FaultSet::apply(FrameDir dir, const uint8_t *frame, size_t len, int *delay_ms)
{
    const char k = lapd_kind(frame, len);
    for (auto it = rules_.begin(); it != rules_.end(); ++it) {
        if (it->count <= 0)
            continue;
        if (dir == FrameDir::up ? !it->up : !it->down)
            continue;
        // TEI management frames are U frames too.
        if (it->kind != 'a' && it->kind != k && !(it->kind == 'u' && k == 't'))
            continue;
        FaultAction a = it->action;
        if (delay_ms)
            *delay_ms = it->delay_ms;
        if (--it->count == 0)
            rules_.erase(it);
        return a;
    }
    return FaultAction::none;
}

size_t FaultSet::active() const
{
    return rules_.size();
}

static bool parse_int(const std::string &s, int lo, int hi, int &out)
{
    if (s.empty())
        return false;
    char *end = nullptr;
    long v = strtol(s.c_str(), &end, 10);
    if (*end || v < lo || v > hi)
        return false;
    out = static_cast<int>(v);
    return true;
}

bool parse_fault(const std::vector<std::string> &w, FaultRule &r, std::string &err)
{
    r = FaultRule{};
    if (w.empty()) {
        err = "missing action";
        return false;
    }
    size_t i = 0;
    if (w[i] == "drop")
        r.action = FaultAction::drop;
    else if (w[i] == "dup")
        r.action = FaultAction::dup;
    else if (w[i] == "delay")
        r.action = FaultAction::delay;
    else {
        err = "unknown action " + w[i];
        return false;
    }
    ++i;
    if (i >= w.size()) {
        err = "missing direction";
        return false;
    }
    if (w[i] == "up")
        r.up = true;
    else if (w[i] == "down")
        r.down = true;
    else if (w[i] == "both")
        r.up = r.down = true;
    else {
        err = "bad direction " + w[i];
        return false;
    }
    ++i;
    if (r.action == FaultAction::delay) {
        if (i >= w.size() || !parse_int(w[i], 1, 600000, r.delay_ms)) {
            err = "bad delay";
            return false;
        }
        ++i;
    }
    if (i >= w.size() || !parse_int(w[i], 1, 1000000, r.count)) {
        err = "bad count";
        return false;
    }
    ++i;
    if (i < w.size()) {
        static const struct { const char *n; char k; } kinds[] = {
            {"any", 'a'}, {"i", 'i'}, {"s", 's'}, {"u", 'u'}, {"tei", 't'}};
        bool ok = false;
        for (const auto &k : kinds)
            if (w[i] == k.n) {
                r.kind = k.k;
                ok = true;
            }
        if (!ok) {
            err = "bad frame kind " + w[i];
            return false;
        }
        ++i;
    }
    if (i != w.size()) {
        err = "extra words";
        return false;
    }
    return true;
}

bool parse_hex_frame(const std::vector<std::string> &words, std::vector<uint8_t> &frame,
                     size_t max_len, std::string &err)
{
    auto nibble = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    frame.clear();
    for (const auto &w : words) {
        if (w.size() % 2) {
            err = "odd number of hex digits in " + w;
            return false;
        }
        for (size_t i = 0; i < w.size(); i += 2) {
            int hi = nibble(w[i]), lo = nibble(w[i + 1]);
            if (hi < 0 || lo < 0) {
                err = "not hex: " + w;
                return false;
            }
            if (frame.size() >= max_len) {
                err = "frame longer than " + std::to_string(max_len) + " octets";
                return false;
            }
            frame.push_back(static_cast<uint8_t>(hi << 4 | lo));
        }
    }
    if (frame.size() < 3) {
        err = "a frame has at least 3 octets (address, control)";
        return false;
    }
    return true;
}

}  // namespace isdnsim
