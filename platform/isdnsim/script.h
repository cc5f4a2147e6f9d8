// Scripted network side of a port: a script of layer-3 messages, written
// as octets, that the network sends and expects from the terminal in turn.
// It stands in for a network of a variant that no outside implementation
// speaks here; the octets come from the variant's own message tables, so a
// terminal that sends anything else is caught.
//
// One step a line, `#` starts a comment:
//   expect OCTETS    the terminal's next message must match (else the script fails)
//   maybe OCTETS     as expect, but the terminal's next message, when it does not
//                    match, goes to the next step
//   send OCTETS      the network sends this message on the terminal's data link
//   broadcast OCTETS the network sends it in a UI frame to every terminal (TEI 127)
//   wait MS          pause
//   timeout MS       how long later expects wait for the terminal (default 10000)
//   signal NAME      tell the other ports' scripts that NAME happened
//   await NAME       wait until some port's script has signalled NAME
//   bconnect CH PORT CH2   switch this port's B channel CH with PORT's CH2
//   bdisconnect CH   stop switching B channel CH
//   call [HH]        a new call begins: its call reference is learnt again, or
//                    is HH (a call the network offers)
// OCTETS: two hex digits each; `??` any octet; `cr0` / `cr1` the call
// reference value with its flag 0 / 1 (learnt from the first message that
// carries it, the same in every later one); `...` as the last word: any
// octets follow (optional elements the script does not pin down).
#pragma once

#include <stdint.h>
#include <stddef.h>

#include <string>
#include <vector>

namespace isdnsim {

struct ScriptTok {
    enum Kind : uint8_t { octet, any, cr0, cr1, rest } kind = octet;
    uint8_t v = 0;
};

enum class StepKind : uint8_t {
    expect, maybe, send, broadcast, wait, timeout, signal, await, bconnect, bdisconnect, call
};

struct ScriptStep {
    StepKind kind = StepKind::wait;
    int line = 0;
    std::vector<ScriptTok> toks;  // expect, maybe, send, broadcast
    int ms = 0;                   // wait, timeout
    std::string name;             // signal, await; bconnect: the far port
    int ch = 0, ch2 = 0;          // bconnect, bdisconnect
};

struct Script {
    std::string path;
    std::vector<ScriptStep> steps;
};

// The call reference the script has learnt (one octet: basic rate).
struct ScriptCallRef {
    bool known = false;
    uint8_t value = 0;  // without the flag
};

// Parses a script's text; false with "line N: ..." on the first error.
bool script_parse(const std::string &text, Script &out, std::string &err);
bool script_load(const std::string &path, Script &out, std::string &err);

// Does message m match the step's octets?  Learns the call reference; on a
// mismatch says where.
bool script_match(const std::vector<ScriptTok> &toks, const uint8_t *m, size_t n,
                  ScriptCallRef &cr, std::string &why);

// The octets of a send step; false when it names a call reference not yet
// learnt (or holds a wildcard).
bool script_build(const std::vector<ScriptTok> &toks, const ScriptCallRef &cr,
                  std::vector<uint8_t> &out);

std::string script_hex(const uint8_t *m, size_t n);
std::string script_text(const std::vector<ScriptTok> &toks);

}  // namespace isdnsim
