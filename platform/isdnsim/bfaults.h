// B-channel fault rules of one port: drop, duplicate, reorder or corrupt
// messages (HDLC frames, or pieces of a byte stream) of a channel and
// direction, every Nth one or each with a probability drawn from a seeded
// generator, up to a count.  Pure logic, so it is unit-tested.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "faults.h"

namespace isdnsim {

enum class BAction { none, drop, dup, reorder, corrupt };

struct BRule {
    BAction action = BAction::none;
    int chan = 0;                   // 1 or 2; 0 both
    bool up = true, down = true;    // up: from the port into the network
    int every = 1;                  // every Nth matching message ...
    double prob = 0;                // ... or, when > 0, each with this probability
    uint32_t seed = 1;
    long count = 0;                 // applications left; 0: no limit
    int hold_ms = 200;              // reorder: longest wait for the next message
    bool spent = false;             // count reached: listed, never fires again
    uint64_t seen = 0, applied = 0;
    std::mt19937 rng;
};

class BFaultSet {
public:
    void add(BRule r);
    void clear() { rules_.clear(); }
    // The rule that fires for one message on channel ch in direction dir
    // (every matching rule counts it as seen), or null.
    BRule *apply(int ch, FrameDir dir);
    size_t active() const;
    uint64_t total(BAction a) const { return totals_[static_cast<int>(a)]; }
    // "rules=N dropped=.. duplicated=.. reordered=.. corrupted=.." and one
    // word per rule.
    std::string describe() const;

private:
    std::vector<BRule> rules_;
    uint64_t totals_[5] = {};
};

// Flips one bit of the message, chosen by the rule's generator.
void corrupt_message(BRule &r, uint8_t *d, size_t n);

// Parses "ACTION [b1|b2|any] [up|down|both] [every=N|prob=P] [seed=S]
// [count=N] [hold=MS]" (the words after the port name of a bfault command;
// hold only for reorder).
bool parse_bfault(const std::vector<std::string> &words, BRule &r, std::string &err);

}  // namespace isdnsim
