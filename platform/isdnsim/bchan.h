// B-channel data between the two ends of a call (fault rules, pacing at the
// line's rate) and line ports, whose far end is a Unix stream socket outside
// the stack instead of an interface.
#pragma once

#include <poll.h>

#include <string>
#include <vector>

#include "sim.h"

namespace isdnsim {

// bchan.cpp
void b_init();  // once g_ports is made
// A message (HDLC frame, or piece of a byte stream) from port p's channel ch.
void b_data(Port &p, int ch, const uint8_t *d, size_t n);
// A flow-controlled interface is told the rate its channel ch now has (on
// switching, and when pacing changes).
void b_tell_rate(Port &p, int ch);
// Port p's data wait: a paced queue they feed is full.
bool b_paused(const Port &p);
int b_timeout(int timeout_ms);
void b_run();
// Control commands of B channels; false when the command is not one of them.
bool b_control(Port &p, const std::vector<std::string> &w, std::string &reply);
std::string b_status(const Port &p);

// lineport.cpp
bool is_line(const Port &p);
bool line_hdlc(const Port &p);
void lines_init();
void lines_add_fds(std::vector<struct pollfd> &fds, std::vector<void *> &who,
                   std::vector<char> &kind);
void line_ready(void *who, short revents);
int lines_timeout(int timeout_ms);
void lines_run();
// Answers a call offered to line port q: 0, or the cause to refuse it with.
int line_answer(Offer &o, int cha, Port &q, const char **why);
void line_write(Port &q, const uint8_t *d, size_t n);
void line_leg_gone(Leg &l);
std::string line_status(const Port &p);

}  // namespace isdnsim
