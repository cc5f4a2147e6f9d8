// tshark as the oracle of pppsniff's lines: the same frames, written to a
// capture of link type 204 (PPP with direction), must decode to the same
// direction, protocol, and for LCP, PAP, CHAP, IPCP and CCP packets to the
// same code, identifier, length and options.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace ppporacle {

// A capture file being written.
class Pcap {
public:
    explicit Pcap(const std::string &path);
    ~Pcap();
    bool ok() const { return f_ != nullptr; }
    // One traced frame (address and control field added when it has none).
    void frame(bool sent, const uint8_t *p, size_t n);
    void close();

private:
    void u32(uint32_t x);
    FILE    *f_;
    uint32_t sec_ = 1000;
};

// pppsniff's output cut into one text per frame, each without its time
// stamp (the continuation lines kept, joined by "\n").
std::vector<std::string> records(const std::string &out);

struct Result {
    std::vector<std::string> failures;   // empty: all agree
    int lcp = 0, pap = 0, chap = 0, ipcp = 0, ccp = 0, other = 0;
};

// Each of `lines` (pppsniff's text for frame i of the capture, stamp
// removed) against tshark's decode of frame i.
Result compare(const std::vector<std::string> &lines, const std::string &pcap);

}  // namespace ppporacle
