// The scripted network side of a port (netscript.cpp).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

namespace isdnsim {

struct Port;

// Loads the scripts of the plan's scripted ports; false with the reason.
bool netscript_init(std::string &err);
bool is_scripted(const Port &p);
void netscript_attach(Port &p);
void netscript_detach(Port &p);
// A D-channel frame from the terminal (address field on, no FCS).
void netscript_frame(Port &p, const uint8_t *f, size_t len);
// Timers and the scripts' steps; the poll timeout they allow.
void netscript_run();
int netscript_timeout(int timeout);
// The answer to "script PORT".
std::string netscript_status(const Port &p);

}  // namespace isdnsim
