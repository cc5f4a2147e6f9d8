// The switch's side of North American terminal initialisation (SPID and
// endpoint identifier), which libpri does not have: isdnsim answers the
// terminal's SPID itself on the terminal's data link, beside libpri's call
// handling on the same link, and adds the endpoint identifier to the
// broadcast SETUPs for a number tied to a SPID.
#pragma once

#include <stdint.h>

#include <array>
#include <map>
#include <vector>

namespace isdnsim {

struct Port;

// Sequence numbers of one data link, as libpri and the terminal each count
// them: the responder's frames take numbers on the terminal's side only.
struct SpidLink {
    // Down: terminal-side number of each libpri I frame, libpri's next
    // number after each terminal-side number, the terminal's next number.
    std::array<uint8_t, 128> term_of_lib{}, lib_after{};
    uint8_t lib_next = 0, term_next = 0;
    // Up: terminal frames the responder took, and libpri's numbering of the
    // others.
    std::array<uint8_t, 128> up_term_of_lib{};
    std::array<bool, 128> taken{};
    uint8_t up_taken = 0;
};

struct SpidState {
    std::map<int, SpidLink> links;  // by TEI
};

// Whether the port answers SPIDs.
bool spid_enabled(const Port &p);
// A frame from the terminal before libpri reads it: renumbered, or taken
// (true) when it is a SPID, which is then answered.
bool spid_up(Port &p, std::vector<uint8_t> &f);
// Whether frames of libpri's go through spid_down: SPIDs answered, or a
// DMS-100 port (whose SETUP and ALERTING carry a signal element).
bool na_completes(const Port &p);
// A frame of libpri's before it goes to the terminal: renumbered, a
// broadcast SETUP given its endpoint identifier, the signal element added
// on a DMS-100 port.
void spid_down(Port &p, std::vector<uint8_t> &f);

}  // namespace isdnsim
