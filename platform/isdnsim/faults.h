// D-channel fault rules of one port: drop, duplicate or delay the next N
// frames of a kind in one direction.  Pure logic, so it is unit-tested.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace isdnsim {

enum class FrameDir { up, down };  // up: terminal to network
enum class FaultAction { none, drop, dup, delay };

struct FaultRule {
    FaultAction action = FaultAction::none;
    bool up = false, down = false;  // directions it applies to
    char kind = 'a';  // 'a' any, 'i' I frames, 's' S frames, 'u' U frames, 't' TEI management
    int count = 0;    // frames still to affect
    int delay_ms = 0;
};

// Kind letter of a LAPD frame: 'i', 's', 'u' from the control field, 't' for
// a UI frame on SAPI 63 (TEI management), '?' when too short.
char lapd_kind(const uint8_t *frame, size_t len);

class FaultSet {
public:
    void add(const FaultRule &r) { rules_.push_back(r); }
    void clear() { rules_.clear(); }
    // Consumes one use of the first matching rule; returns its action.
    FaultAction apply(FrameDir dir, const uint8_t *frame, size_t len, int *delay_ms);
    size_t active() const;

private:
    std::vector<FaultRule> rules_;
};

// Parses "<drop|dup> <up|down|both> N [kind]" or "delay <dir> MS N [kind]"
// (the words after the port name of a control command).
bool parse_fault(const std::vector<std::string> &words, FaultRule &r, std::string &err);

// Parses the frame of an "inject" command: hex octets (address, control,
// information; no FCS), in one word or several ("fe ff 03 ..."), at least
// the 3 octets of address and control, at most max_len.
bool parse_hex_frame(const std::vector<std::string> &words, std::vector<uint8_t> &frame,
                     size_t max_len, std::string &err);

}  // namespace isdnsim
