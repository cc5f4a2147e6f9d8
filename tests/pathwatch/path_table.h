// Path records from a small text table, for the monitor's tests and the
// stand-in statistics server:
//
//   path NAME [type=N] [nlinks=N] [mp=N] [vj=N] [ccp=N]
//   link I [state=N] [dir=N] [calling=TEXT] [called=TEXT] [b=N] [in=N] [out=N]
//   reply code=N | len=N | noflag | none | close
//
// A link line belongs to the path above it. TEXT and NAME may hold \xNN.
// "reply" lines change what the server sends (another code, another
// length, no last-record flag, no reply at all, the pipe closed).
#pragma once

#include "bcp_path.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pathtest {

struct Table {
    std::vector<bcp_path_t> paths;
    uint32_t code = 0x1100;
    int      len = 2664;
    bool     flag = true;    // last-record flag on the last reply
    bool     reply = true;   // answer at all
    bool     close = false;  // close the pipe without a reply
};

// false with `err` for a line it cannot read.
bool load_table(const std::string &text, Table &t, std::string &err);

// The replies for the table, one message each.
std::vector<std::string> replies(const Table &t);

}  // namespace pathtest
