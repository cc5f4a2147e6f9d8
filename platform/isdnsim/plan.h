// Number plan of the simulated ISDN network: which port owns which numbers
// and what kind of network (switch type, link mode) the port sees.
#pragma once

#include <string>
#include <vector>

namespace isdnsim {

enum class Network { euroisdn, ni2, dms100, ess5 };

struct PlanPort {
    std::string name;                  // e.g. "A0": site letter(s) + interface number
    std::vector<std::string> numbers;  // numbers routed to this port
    Network network = Network::euroisdn;
    bool ptp = false;                  // point-to-point (else point-to-multipoint)
    bool echo = false;                 // answered by the network itself, B data looped back
    std::string line;                  // line port: Unix stream socket of the far end
    bool line_hdlc = false;            // line port: frames (length-prefixed), else bytes
    bool pace = false;                 // B channels at 64 kbit/s per direction
};

struct Plan {
    std::vector<PlanPort> ports;

    const PlanPort *port_by_name(const std::string &name) const;
    const PlanPort *port_by_number(const std::string &number) const;
    // Some number of the plan is longer and begins with these digits (more
    // digits may still come by overlap sending).
    bool could_grow(const std::string &digits) const;
};

// Parses the text of a plan file.  Lines:
//   # comment
//   <port> [network=euroisdn|ni2|dms100|5ess] [ptp|ptmp] [echo] [pace]
//          [line=PATH [hdlc|transparent]] <number>...
// Returns false with a message naming the line on the first error.
bool plan_parse(const std::string &text, Plan &out, std::string &err);
bool plan_load(const std::string &path, Plan &out, std::string &err);

const char *network_name(Network n);

}  // namespace isdnsim
