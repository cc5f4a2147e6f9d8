// Decoding of traced PPP frames into text: the frame header, protocol
// names, the multilink header and the LCP, PAP, CHAP, IPCP and CCP
// packets (RFC 1661, 1570, 1990, 1334, 1994, 1332, 1962), and the dumps.
// Pure functions: bytes in, text out; nothing here touches a descriptor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pppsniff {

constexpr size_t TRACE_HDR_LEN = 28;   // type, direction, 20-byte name
constexpr size_t READ_BUF_LEN  = 65536;

// The frame being decoded. `next` is the position after the last byte
// consumed; a read past the end gives 0 and stays at the end.
struct Cursor {
    const uint8_t *p;
    size_t         len;
    size_t         next;
    // Where the password of a PAP Authenticate-Request lies, for the dumps.
    size_t pw_at = 0, pw_len = 0;

    uint8_t byte() { return next < len ? p[next++] : 0; }
    uint16_t u16()
    {
        uint16_t hi = byte();
        return static_cast<uint16_t>(hi << 8 | byte());
    }
    uint32_t u32()
    {
        uint32_t hi = u16();
        return hi << 16 | u16();
    }
    void seek(size_t at) { next = at < len ? at : len; }
};

// Text of a peer's bytes that cannot drive a terminal: printable ASCII
// and blanks as they are, anything else as \xNN.
void append_safe(std::string &t, uint8_t c);

void DecodeLcp(std::string &t, Cursor &c);
void DecodePap(std::string &t, Cursor &c);
void DecodeChap(std::string &t, Cursor &c);
void DecodeNcp(std::string &t, Cursor &c, uint16_t proto);
void DecodeCcp(std::string &t, Cursor &c);

// What decoding one trace message writes to standard output and error.
struct Output {
    std::string out, err;
};

// One trace message (header and frame): the decoded line (after `stamp`),
// and with `xdump` the frame's dump.
void pppdecode(const uint8_t *msg, size_t len, bool xdump, const char *stamp, Output &o);
// The whole message for "~": header fields and the frame's dump.
void printmsg(const uint8_t *msg, size_t len, Output &o);
// Hexadecimal and character dump; `sep` null means "\n".
void dumpmsg(const uint8_t *data, size_t len, const char *sep, std::string &out);

// What the command line asked for.
struct Settings {
    bool                     xdump = false;     // -x
    bool                     msgdump = false;   // "~"
    std::vector<std::string> names;             // empty: every link
};

// One message as read from the trace device (`len` -1 when it had no data
// part): its checks, the name filter, the dumps and the decoded lines.
void handle(const uint8_t *msg, int len, const Settings &s, const char *stamp, Output &o);

// Connection name of a trace message: up to its NUL, and all 20 characters
// of its field when it has none; the message must hold the header.
std::string conn_name(const uint8_t *msg);

}  // namespace pppsniff
