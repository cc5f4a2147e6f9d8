#include "bfaults.h"

#include <cstdlib>
#include <sstream>

namespace isdnsim {

namespace {

const char *const kActionNames[] = {"none", "drop", "dup", "reorder", "corrupt"};

bool parse_num(const std::string &s, double lo, double hi, double &out)
{
    if (s.empty())
        return false;
    char *end = nullptr;
    double v = strtod(s.c_str(), &end);
    if (*end || !(v >= lo && v <= hi))
        return false;
    out = v;
    return true;
}

}  // namespace

void BFaultSet::add(BRule r)
{
    r.rng.seed(r.seed);
    r.seen = r.applied = 0;
    r.spent = false;
    rules_.push_back(std::move(r));
}

BRule *BFaultSet::apply(int ch, FrameDir dir)
{
    BRule *fired = nullptr;
    for (auto &r : rules_) {
        if (r.spent || (r.chan && r.chan != ch) || (dir == FrameDir::up ? !r.up : !r.down))
            continue;
        ++r.seen;
        if (fired)
            continue;
        // 24 bits of the generator: the same draws on every machine.
        const bool fires = r.prob > 0 ? (r.rng() >> 8) * (1.0 / 16777216.0) < r.prob
                                      : r.seen % static_cast<uint64_t>(r.every) == 0;
        if (!fires)
            continue;
        ++r.applied;
        ++totals_[static_cast<int>(r.action)];
        if (r.count && static_cast<long>(r.applied) >= r.count)
            r.spent = true;
        fired = &r;
    }
    return fired;
}

size_t BFaultSet::active() const
{
    size_t n = 0;
    for (const auto &r : rules_)
        n += !r.spent;
    return n;
}

std::string BFaultSet::describe() const
{
    std::ostringstream o;
    o << "rules=" << active() << " dropped=" << total(BAction::drop)
      << " duplicated=" << total(BAction::dup) << " reordered=" << total(BAction::reorder)
      << " corrupted=" << total(BAction::corrupt);
    int i = 0;
    for (const auto &r : rules_) {
        o << " rule" << ++i << "=" << kActionNames[static_cast<int>(r.action)] << ","
          << (r.chan ? (r.chan == 1 ? "b1" : "b2") : "any") << ","
          << (r.up && r.down ? "both" : r.up ? "up" : "down") << ",";
        if (r.prob > 0)
            o << "prob=" << r.prob << ",seed=" << r.seed;
        else
            o << "every=" << r.every;
        if (r.count)
            o << ",count=" << r.count;
        if (r.action == BAction::reorder)
            o << ",hold=" << r.hold_ms;
        o << ",seen=" << r.seen << ",applied=" << r.applied;
        if (r.spent)
            o << ",spent";
    }
    return o.str();
}

void corrupt_message(BRule &r, uint8_t *d, size_t n)
{
    if (!n)
        return;
    const uint32_t v = r.rng();
    d[v % n] ^= static_cast<uint8_t>(1u << ((v >> 16) % 8));
}

bool parse_bfault(const std::vector<std::string> &w, BRule &r, std::string &err)
{
    r = BRule{};
    if (w.empty()) {
        err = "missing action";
        return false;
    }
    for (int a = 1; a < 5; ++a)
        if (w[0] == kActionNames[a])
            r.action = static_cast<BAction>(a);
    if (r.action == BAction::none) {
        err = "unknown action " + w[0];
        return false;
    }
    bool every = false;
    for (size_t i = 1; i < w.size(); ++i) {
        const std::string &s = w[i];
        const size_t eq = s.find('=');
        const std::string key = s.substr(0, eq), val = eq == std::string::npos ? "" : s.substr(eq + 1);
        double v = 0;
        if (s == "b1" || s == "b2" || s == "any") {
            r.chan = s == "any" ? 0 : s[1] - '0';
        } else if (s == "up" || s == "down" || s == "both") {
            r.up = s != "down";
            r.down = s != "up";
        } else if (key == "every" && parse_num(val, 1, 1000000, v) && v == static_cast<int>(v)) {
            r.every = static_cast<int>(v);
            every = true;
        } else if (key == "prob" && parse_num(val, 1e-6, 1, v)) {
            r.prob = v;
        } else if (key == "seed" && parse_num(val, 0, 4294967295.0, v) && v == static_cast<uint32_t>(v)) {
            r.seed = static_cast<uint32_t>(v);
        } else if (key == "count" && parse_num(val, 1, 1e9, v) && v == static_cast<long>(v)) {
            r.count = static_cast<long>(v);
        } else if (key == "hold" && r.action == BAction::reorder && parse_num(val, 1, 60000, v) &&
                   v == static_cast<int>(v)) {
            r.hold_ms = static_cast<int>(v);
        } else {
            err = "bad word " + s;
            return false;
        }
    }
    if (every && r.prob > 0) {
        err = "every and prob together";
        return false;
    }
    return true;
}

}  // namespace isdnsim
