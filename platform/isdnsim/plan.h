// Number plan of the simulated ISDN network: which port owns which numbers
// and what kind of network (switch type, link mode) the port sees.
#pragma once

#include <string>
#include <vector>

namespace isdnsim {

enum class Network { euroisdn, ni2, dms100, ess5 };

// A SPID the switch knows on a North American port, the endpoint
// identifier it gets, and the number whose broadcast SETUPs carry it.
struct PlanSpid {
    std::string spid;
    int usid = 0, tid = 0;
    std::string number;   // empty: none
};

struct PlanPort {
    std::string name;                  // e.g. "A0": site letter(s) + interface number
    std::vector<std::string> numbers;  // numbers routed to this port
    Network network = Network::euroisdn;
    bool ptp = false;                  // point-to-point (else point-to-multipoint)
    bool echo = false;                 // answered by the network itself, B data looped back
    std::string line;                  // line port: Unix stream socket of the far end
    bool line_hdlc = false;            // line port: frames (length-prefixed), else bytes
    bool pace = false;                 // B channels at 64 kbit/s per direction
    std::vector<PlanSpid> spids;       // terminal initialisation (ni2, dms100, 5ess)
    bool spid_noanswer = false;        // the switch leaves SPIDs unanswered
    std::string script;                // scripted network side: the script file (no libpri)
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
//          [line=PATH [hdlc|transparent]] [script=PATH]
//          [spid=SPID:USID:TID[:NUMBER]]... [spid-noanswer] <number>...
// Returns false with a message naming the line on the first error.
bool plan_parse(const std::string &text, Plan &out, std::string &err);
bool plan_load(const std::string &path, Plan &out, std::string &err);
// Letters, digits, '_' and '-', 1 to 31 of them (port names, script signals).
bool valid_port_name(const std::string &s);
// A whole file's text; false with "cannot open PATH".
bool read_text(const std::string &path, std::string &text, std::string &err);

const char *network_name(Network n);

}  // namespace isdnsim
