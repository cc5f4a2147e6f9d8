// What pathwatch draws, as text: the statistics request, the checks of a
// reply and the link lines of the path record it carries.  Pure functions,
// so the tests and the fuzz entry see exactly what the screen gets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pathwatch {

constexpr size_t STATS_MSG_LEN = 2664;       // request and reply alike
constexpr uint32_t LINK_STATS_REQ = 0x1000;
constexpr uint32_t LINK_STATS_REPLY = 0x1100;
constexpr size_t REPLY_RECORD_AT = 8;        // the path record in a reply
constexpr size_t REPLY_FLAG_AT = 2656;       // last-record flag

// The command line: false when it asks for the usage text. `interval`
// keeps its value where -i gives no number; below 1 it is 1.
bool parse_args(int argc, const char *const *argv, int &interval);

// Column heads and the 71-dash rule under them.
std::string print_banner();

// The request: code 0x1000, the rest zero.
void build_stats_req(uint8_t out[STATS_MSG_LEN]);

enum class Reply {
    shown,   // a whole reply: its lines are in `text`
    last,    // the same, with the last-record flag set
    bad,     // empty, or not a reply: the cycle's error exit
    short_,  // a reply of the wrong length: said in `text`, nothing shown
};

// One message read from the pipe (`len` as getmsg gave it, `more` when
// getmsg said MOREDATA): what the screen gets for it.
Reply take_reply(const uint8_t *msg, int len, bool more, std::string &text);

// The lines of one path record (2648 bytes, words big-endian), and the
// empty line that ends its block.
std::string show_path(const uint8_t *rec);

// Text of a record's field that cannot drive a terminal: printable ASCII
// as it is, anything else as \xNN; at most `max` bytes, up to a NUL.
std::string safe_text(const uint8_t *p, size_t max);

}  // namespace pathwatch
