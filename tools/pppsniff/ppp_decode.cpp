#include "ppp_decode.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace pppsniff {
namespace {

__attribute__((format(printf, 2, 3))) void add(std::string &t, const char *fmt, ...)
{
    char b[128];
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(b, sizeof b, fmt, ap);
    va_end(ap);
    if (n > 0)
        t.append(b, static_cast<size_t>(n) < sizeof b ? static_cast<size_t>(n) : sizeof b - 1);
}

bool printable(uint8_t c) { return c >= 0x21 && c <= 0x7e; }

void id_len(std::string &t, uint8_t id, uint16_t len, bool blank)
{
    add(t, blank ? " [id: %.2x] [length: %.4x] " : "[id: %.2x] [length: %.4x] ", id, len);
}

// n bytes read from the cursor.
std::vector<uint8_t> take(Cursor &c, size_t n)
{
    std::vector<uint8_t> v(n);
    for (auto &b : v)
        b = c.byte();
    return v;
}

void byte_list(std::string &t, const std::vector<uint8_t> &v, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        add(t, "%.2x ", v[i]);
}

void chars(std::string &t, const std::vector<uint8_t> &v, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        append_safe(t, v[i]);
}

bool all_printable(const std::vector<uint8_t> &v, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (!printable(v[i]))
            return false;
    return true;
}

size_t upto_zero(const std::vector<uint8_t> &v)
{
    size_t n = 0;
    while (n < v.size() && v[n])
        ++n;
    return n;
}

// Byte list and, when every byte shown is printable, " (chars)".
void list_and_text(std::string &t, const std::vector<uint8_t> &v, size_t n)
{
    byte_list(t, v, n);
    if (all_printable(v, n)) {
        t += " (";
        chars(t, v, n);
        t += ")";
    }
}

const char *const lcp_codes[] = {"Config Request ",    "Config Ack     ",   "Config Nak     ",
                                 "Config Reject  ",    "Terminate Request ", "Terminate Ack     ",
                                 "Code Reject ",       "Protocol Reject ",  "Echo Request    ",
                                 "Echo Reply      ",   "Discard Request ",  "Identification "};
const char *const ncp_codes[] = {"Config Request ",    "Config Ack     ",   "Config Nak     ",
                                 "Config Reject ",     "Terminate Request ", "Terminate Ack     ",
                                 "Code Reject "};

void endpoint(std::string &t, Cursor &c, uint8_t n)
{
    uint8_t cls = c.byte();
    size_t al = n - 3u;
    auto a = take(c, al);
    switch (cls) {
    case 0:
        t += "Null Class ";
        if (al) {
            t += "<Invalid Address (";
            for (auto b : a)
                add(t, "%.2x", b);
            t += ")> ";
        }
        break;
    case 1:
    case 4:
        t += cls == 1 ? "Locally Assigned Address " : "PPP Magic-Number Block ";
        if (al) {
            t += "(";
            for (auto b : a)
                add(t, "%.2x", b);
            t += ") ";
        }
        break;
    case 2:
        t += "Internet Protocol (IP) Address ";
        if (n == 7)
            add(t, "(%d.%d.%d.%d) ", a[0], a[1], a[2], a[3]);
        else
            add(t, "<Invalid IP address length (%d)> ", static_cast<int>(al));
        break;
    case 3:
        t += "IEEE 802.1 Globally Assigned MAC Address ";
        if (n == 9)
            add(t, "(%.2x:%.2x:%.2x:%.2x:%.2x:%.2x)", a[0], a[1], a[2], a[3], a[4], a[5]);
        else
            add(t, "<Invalid address length (%d)> ", static_cast<int>(al));
        break;
    case 5:
        t += "Public Switched Network Directory Number ";
        if (al) {
            t += "(";
            for (auto b : a)
                add(t, "%d ", b);
            t += ") ";
        }
        break;
    default:
        add(t, "<invalid class (%d) ", cls);
    }
}

// One LCP option after its type and length byte n (checked); false ends
// the walk.
bool lcp_option(std::string &t, Cursor &c, uint8_t type, uint8_t n)
{
    switch (type) {
    case 1:
        add(t, "\n\t  Maximun Receive unit: %d ", c.u16());
        return true;
    case 2:
        add(t, "\n\t  Async Control Character Map: %.8lx ", static_cast<unsigned long>(c.u32()));
        return true;
    case 3: {
        uint16_t p = c.u16();
        if (p == 0xc023)
            t += "\n\t  Authentication protocol: PAP ";
        else if (p == 0xc223)
            t += "\n\t  Authentication protocol: CHAP ";
        else {
            add(t, "\n\t  Invalid Authentication protocol %.4x", p);
            return false;
        }
        if (n == 5) {
            uint8_t alg = c.byte();
            if (alg == 5)
                t += "using MD5 algorithm ";
            else
                add(t, "(%.2x) ", alg);
        } else if (n > 5) {
            t += "Data: ";
            byte_list(t, take(c, n - 4u), n - 4u);
        }
        return true;
    }
    case 4: {
        uint16_t p = c.u16();
        if (p == 0xc025)
            t += "\n\t  Link Quality protocol ";
        else
            add(t, "\n\t  Unknown Quality protocol: %.2x ", p);
        if (n > 4) {
            t += "Data: ";
            byte_list(t, take(c, n - 4u), n - 4u);
        }
        return true;
    }
    case 5:
        add(t, "\n\t  Magic Number: %.8x ", c.u32());
        return true;
    case 7:
        t += "\n\t  Protocol Field Compression ";
        return true;
    case 8:
        t += "\n\t  Address and Control Field Compression ";
        return true;
    case 9: {
        t += "\n\t  FCS-Alternatives";
        uint8_t v = c.byte();
        if (v == 1)
            t += ": Null FCS ";
        else if (v == 2)
            t += ": CCITT 16-bit FCS ";
        else if (v == 4)
            t += ": CCITT 32-bit FCS ";
        else
            add(t, ": <Incorrect value %d> ", v);
        return true;
    }
    case 10:
        t += "\n\t  Self-Describing-Pad";
        add(t, ": Maximum %d ", c.byte());
        return true;
    case 13: {
        t += "\n\t  Callback: ";
        static const char *const ops[] = {"location determined by user authentication ", "Dialing string ",
                                          "Location identifier ", "E.164 number ", "Distinguished name "};
        uint8_t op = c.byte();
        if (op < 5)
            t += ops[op];
        else
            add(t, "<Invalid Operation value (%d)> ", op);
        if (n > 3) {
            t += "(";
            chars(t, take(c, n - 3u), n - 3u);
            t += ")";
        }
        return true;
    }
    case 17:
        t += "\n\t  Multilink Max-Receive-Reconstructed-Unit: ";
        add(t, "%d ", c.u16());
        return true;
    case 18:
        t += "\n\t  Multilink Short-Sequence-Number-Header-Format ";
        return true;
    case 19:
        t += "\n\t  Multilink Endpoint-Discriminator: ";
        endpoint(t, c, n);
        return true;
    }
    return false;
}

struct LenRule {
    uint8_t     type;
    uint8_t     n;
    bool        at_least;
    const char *bad;
};
const LenRule len_rules[] = {
    {1, 4, false, "\n\t  Incorrect MRU length "},
    {2, 6, false, "\n\t  Incorrect Async Control Character Map length "},
    {3, 4, true, "\n\t  Incorrect Authentication Protocol length "},
    {4, 4, true, "\n\t  Incorrect Quality protocol option length "},
    {5, 6, false, "\n\t  Incorrect Magic Number option length "},
    {7, 2, false, "\n\t  Incorrect Protocol Field Compression option length "},
    {8, 2, false, "\n\t  Incorrect length for Address and Control Field Compression "},
    {9, 3, false, "\n\t  Incorrect FCS-Alternatives length "},
    {10, 3, false, "\n\t  Incorrect Self-Describing-Pad length "},
    {13, 3, true, "\n\t  Incorrect Callback length "},
    {17, 4, false, "\n\t  Invalid Multilink-MRRU length "},
    {18, 2, false, "\n\t  Invalid Multilink-SSNHF length "},
    {19, 3, true, "\n\t  Invalid Multilink-Endpoint-Discriminator length "},
};

void DecodeLcpOptions(std::string &t, Cursor &c)
{
    uint8_t id = c.byte();
    uint16_t L = c.u16();
    if (L < 4) {
        t += "Invalid LCP Frame length ";
        return;
    }
    id_len(t, id, L, true);
    for (unsigned sum = 0; sum < L - 4u;) {
        size_t start = c.next;
        uint8_t type = c.byte();
        if (type == 0 || type == 0x7e)
            return;
        const LenRule *r = nullptr;
        for (auto &x : len_rules)
            if (x.type == type)
                r = &x;
        if (!r) {
            add(t, "\n\t  Incorrect LCP option: %.2x ", type);
            return;
        }
        uint8_t n = c.byte();
        if (r->at_least ? n < r->n : n != r->n) {
            t += r->bad;
            return;
        }
        if (!lcp_option(t, c, type, n))
            return;
        sum += n;
        c.seek(start + n);
    }
}

void DecodeLcpTerm(std::string &t, Cursor &c)
{
    uint8_t id = c.byte();
    uint16_t L = c.u16();
    if (L < 4) {
        t += "Invalid Terminate Packet ";
        return;
    }
    id_len(t, id, L, false);
    if (L > 4) {
        t += "\n\t Data: ";
        list_and_text(t, take(c, L - 4u), L - 4u);
    }
}

// Code- and Protocol-Reject headers; true when a rejected packet follows.
bool DecodeReject(std::string &t, Cursor &c, bool proto)
{
    uint8_t id = c.byte();
    uint16_t L = c.u16();
    if (L < 4) {
        t += "Invalid Code Reject Packet ";
        return false;
    }
    id_len(t, id, L, false);
    if (proto)
        add(t, "\n\t  Rejected Protocol: %.4x ", c.u16());
    t += "\n\t  Rejected Packet:\n\t  ";
    return true;
}

void DecodeEcho(std::string &t, Cursor &c, bool ident)
{
    uint8_t id = c.byte();
    uint16_t L = c.u16();
    if (L < 4) {
        t += "Invalid Packet length ";
        return;
    }
    id_len(t, id, L, false);
    add(t, "\n\t  Magic Number: %.8x ", c.u32());
    // A packet too short for its magic number has no data either.
    if (L == 8) {
        t += "\n\t  No Data. ";
    } else if (L > 8) {
        t += ident ? "\n\t  Data: " : "\n\t Data: ";
        auto v = take(c, L - 8u);
        if (ident)
            list_and_text(t, v, v.size());
        else
            byte_list(t, v, v.size());
    }
}

struct ProtoName {
    uint16_t    proto;
    const char *name;
};
const ProtoName proto_names[] = {
    {0x0021, "Internet Protocol Packet "},
    {0x0023, "OSI Network Layer Packet "},
    {0x0025, "Xerox NS IDP Packet "},
    {0x0027, "DECnet Phase IV Packet "},
    {0x0029, "Appletalk Packet "},
    {0x002b, "Novel IPX Packet "},
    {0x002d, "VJ Compressed   TCP/IP Packet "},
    {0x002f, "VJ Uncompressed TCP/IP Packet "},
    {0x0031, "Bridging PDU "},
    {0x0033, "Stream Protocol (ST-II) Packet "},
    {0x0035, "Banyan Vines Packet "},
    {0x0037, "VJ (old mode)   TCP/IP Packet "},
    {0x003d, "Multi-Link Protocol Packet "},
    {0x00fd, "Compressed Packet "},
    {0x0201, "802.1d Hello Packet "},
    {0x0231, "Luxcom Packet "},
    {0x0233, "Sigma Network Systems Packet "},
    {0x8021, "NCP Packet Internet Protocol "},
    {0x8023, "NCP Packet OSI Network layer "},
    {0x8025, "NCP Packet Xerox NS IDP "},
    {0x8027, "NCP Packet DECnet Phase IV "},
    {0x8029, "NCP Packet Appletalk "},
    {0x802b, "NCP Packet Novell IPX "},
    {0x8031, "NCP Packet Bridging PDU "},
    {0x8033, "NCP Packet Stream Protocol (ST-II) "},
    {0x8035, "NCP Packet Banyan Vines "},
    {0x803d, "NCP Multi-Link Protocol "},
    {0x803f, "NETBIOS Framing Control Protocol "},
    {0x8041, "Cisco Systems Control Protocol "},
    {0x8043, "Ascom Timeplex "},
    {0x8045, "Fujitsu LBLB Control Protocol "},
    {0x8047, "DCA Remote Lan Network Control Protocol "},
    {0x8049, "Serial Data Control Protocol "},
    {0x804b, "SNA over 802.2 Control Protocol "},
    {0x804d, "SNA Control Protocol "},
    {0x804f, "IP6 Header Compression Control Protocol "},
    {0x806f, "Stampede Bridging Control Protocol "},
    {0x80fb, "Compression on single link in Multilink group control "},
    {0x80fd, "Compression Control Protocol "},
    {0xc021, "LCP Packet "},
    {0xc023, "PAP Packet "},
    {0xc025, "LQM Packet "},
    {0xc223, "CHAP Packet "},
};

// The frame after its header: "line" without the stamp, or false when the
// line was already finished (bad control field).
bool decode_frame(std::string &t, Cursor &c)
{
    uint8_t b = c.byte();
    if (b == 0x7e)
        b = c.byte();
    uint16_t proto;
    if (b == 0xff) {
        if (c.byte() != 0x03)
            return false;
        proto = c.u16();
    } else if (b == 0x00 || b == 0x02 || b == 0x80 || b == 0xc0 || b == 0xc2) {
        proto = static_cast<uint16_t>(b << 8 | c.byte());
    } else {
        proto = b;
    }
    for (;;) {
        const char *name = nullptr;
        for (auto &p : proto_names)
            if (p.proto == proto)
                name = p.name;
        if (!name) {
            add(t, "Unknown Protocol id (0x%x) ", proto);
            return true;
        }
        t += name;
        switch (proto) {
        case 0x8021: DecodeNcp(t, c, proto); return true;
        case 0x80fd: DecodeCcp(t, c); return true;
        case 0xc021: DecodeLcp(t, c); return true;
        case 0xc023: DecodePap(t, c); return true;
        case 0xc223: DecodeChap(t, c); return true;
        case 0x003d: break;
        default: return true;
        }
        uint8_t flags = c.byte();
        uint32_t seq = static_cast<uint32_t>(c.byte()) << 16;
        seq |= c.u16();
        static const char *const frag[] = {"(Inter Frag) Sequence [%.4x] ", "(End Frag)   Sequence [%.4x] ",
                                           "(Begin Frag) Sequence [%.4x] ", "(Full Frag)  Sequence [%.4x] "};
        add(t, frag[flags >> 6], seq);
        t += "\n\t ";
        b = c.byte();
        proto = b & 1 ? b : static_cast<uint16_t>(b << 8 | c.byte());
    }
}

// The frame with a PAP password's bytes as '*'.
std::vector<uint8_t> masked(const uint8_t *f, size_t n)
{
    std::vector<uint8_t> v(f, f + n);
    Cursor c{f, n, 0};
    std::string scratch;
    decode_frame(scratch, c);
    for (size_t i = c.pw_at; i < c.pw_at + c.pw_len && i < n; ++i)
        v[i] = '*';
    return v;
}

}  // namespace

void append_safe(std::string &t, uint8_t c)
{
    if (c >= 0x20 && c <= 0x7e && c != '\\')
        t += static_cast<char>(c);
    else
        add(t, "\\x%02x", c);
}

void DecodeLcp(std::string &t, Cursor &c)
{
    // A rejected packet inside a reject is decoded in turn, as a loop.
    for (;;) {
        uint8_t code = c.byte();
        if (code < 1 || code > 12) {
            t += "Incorrect LCP Packet ";
            return;
        }
        t += lcp_codes[code - 1];
        switch (code) {
        case 1: case 2: case 3: case 4: DecodeLcpOptions(t, c); return;
        case 5: case 6: DecodeLcpTerm(t, c); return;
        case 7: case 8:
            if (!DecodeReject(t, c, code == 8))
                return;
            break;
        case 12: DecodeEcho(t, c, true); return;
        default: DecodeEcho(t, c, false); return;
        }
    }
}

void DecodePap(std::string &t, Cursor &c)
{
    uint8_t code = c.byte();
    if (code < 1 || code > 3) {
        t += "Incorrect PAP Packet ";
        return;
    }
    static const char *const names[] = {"Authenticate Request ", "Authenticate Ack ", "Authenticate Nak "};
    t += names[code - 1];
    uint8_t id = c.byte();
    uint16_t L = c.u16();
    id_len(t, id, L, false);
    if (code == 1) {
        auto peer = take(c, c.byte());
        t += "\n\t  Peer  ID: ";
        size_t k = upto_zero(peer);
        byte_list(t, peer, k);
        t += " (";
        chars(t, peer, k);
        t += ")";
        uint8_t w = c.byte();
        c.pw_at = c.next;
        c.pw_len = w;
        c.seek(c.next + w);
        t += "\n\t  Password: ";
        t.append(w, '*');
        return;
    }
    uint8_t k = c.byte();
    if (k == 0) {
        t += "\n\t  No message ";
        return;
    }
    t += "\n\t  Message: ";
    chars(t, take(c, k), k);
}

void DecodeChap(std::string &t, Cursor &c)
{
    uint8_t code = c.byte();
    uint8_t id = c.byte();
    uint16_t L = c.u16();
    if (code == 3 || code == 4) {
        t += code == 3 ? "Success " : "Failure ";
        id_len(t, id, L, false);
        return;
    }
    if (code != 1 && code != 2) {
        add(t, "Invalid CHAP code 0x%x ", code);
        return;
    }
    t += code == 1 ? "Challenge " : "Response ";
    id_len(t, id, L, false);
    uint8_t v = c.byte();
    auto val = take(c, v);
    t += "\n\t  Value: ";
    list_and_text(t, val, upto_zero(val));
    uint16_t nl = static_cast<uint16_t>(L - (v + 5));
    if (nl == 0)
        return;
    t += "\n\t  Name : ";
    auto name = take(c, nl);
    list_and_text(t, name, upto_zero(name));
}

void DecodeIpcpOptions(std::string &t, Cursor &c, uint16_t L)
{
    uint16_t total = static_cast<uint16_t>(L - 4);
    for (unsigned sum = 0; sum < total;) {
        size_t start = c.next;
        uint8_t type = c.byte();
        if (type == 1) {
            t += "\n\t  IP-Addresses option has been deprecated ";
            sum += 10;
            c.seek(start + 10);
            continue;
        }
        uint8_t n = c.byte();
        if (type == 2) {
            t += "\n\t  IP Compression Protocol ";
            if (n < 4) {
                t += "Invalid Packet length ";
                return;
            }
            uint16_t p = c.u16();
            if (p == 0x0021) {
                t += "\n\t  Type IP not compressed ";
            } else if (p == 0x002d) {
                t += "Van Jacobson ";
                uint8_t max = c.byte();
                add(t, "\n\t Max  Slot ID: %.2x \n\t Comp Slot ID: %.2x ", max, c.byte());
            } else if (p == 0x002f) {
                t += "\n\t  Uncompressed TCP ";
            } else {
                if (p == 0x0037)
                    t += "Van Jacobson (old mode) ";
                else
                    add(t, "Unknown Protocol [%.4x] ", p);
                if (n > 4) {
                    t += "\n\t  Data: ";
                    byte_list(t, take(c, n - 4u), n - 4u);
                }
            }
        } else if (type == 3) {
            t += "\n\t  IP Address: ";
            if (n != 6) {
                t += "\n\t  Invalid Packet length ";
                return;
            }
            auto a = take(c, 4);
            add(t, "%d.%d.%d.%d", a[0], a[1], a[2], a[3]);
        } else if (n < 2) {
            return;
        }
        sum += n;
        c.seek(start + n);
    }
}

void DecodeNcp(std::string &t, Cursor &c, uint16_t)
{
    uint8_t code = c.byte();
    uint8_t id = c.byte();
    uint16_t L = c.u16();
    if (code < 1 || code > 7) {
        add(t, "Unknown NCP request (%.2x) ", code);
        return;
    }
    t += ncp_codes[code - 1];
    id_len(t, id, L, true);
    DecodeIpcpOptions(t, c, L);
}

void DecodeCcp(std::string &t, Cursor &c)
{
    uint8_t code = c.byte();
    uint8_t id = c.byte();
    uint16_t L = c.u16();
    if (code >= 1 && code <= 7)
        t += ncp_codes[code - 1];
    else if (code == 14)
        t += "Reset Request ";
    else if (code == 15)
        t += "Reset Ack ";
    else {
        add(t, "Unknown CCP request (%.2x) ", code);
        return;
    }
    id_len(t, id, L, true);
}

std::string conn_name(const uint8_t *msg)
{
    const char *n = reinterpret_cast<const char *>(msg + 8);
    return std::string(n, strnlen(n, 20));
}

void dumpmsg(const uint8_t *d, size_t len, const char *sep, std::string &o)
{
    if (!sep)
        sep = "\n";
    o += sep;
    size_t i = 0;
    for (; i + 16 <= len; i += 16) {
        for (size_t k = 0; k < 16; ++k)
            add(o, "%.2x ", d[i + k]);
        o += "\t\"";
        for (size_t k = 0; k < 16; ++k)
            o += printable(d[i + k]) ? static_cast<char>(d[i + k]) : '.';
        o += "\"";
        o += sep;
    }
    size_t rest = len - i;
    if (rest == 0) {
        o += "\n";
        return;
    }
    for (size_t k = 0; k < rest; ++k)
        add(o, "%.2x ", d[i + k]);
    o.append(3 * (16 - rest), ' ');
    o += "\t\"";
    for (size_t k = 0; k < rest; ++k)
        o += printable(d[i + k]) ? static_cast<char>(d[i + k]) : '.';
    o.append(16 - rest, ' ');
    o += "\"";
    o += sep;
    o += "\n";
}

static uint32_t be32(const uint8_t *p)
{
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}

void pppdecode(const uint8_t *msg, size_t len, bool xdump, const char *stamp, Output &o)
{
    if (len < TRACE_HDR_LEN)
        return;
    std::string t;
    std::string name = conn_name(msg);
    if (name.empty())
        t = "<noname> ";
    else {
        for (char ch : name)
            append_safe(t, static_cast<uint8_t>(ch));
        t += " ";
    }
    uint32_t way = be32(msg + 4);
    if (way == 1)
        t += "Recv: ";
    else if (way == 2)
        t += "Send: ";
    else {
        add(o.err, "Error: incorrect message received (wrong msgway %d)\n", static_cast<int>(way));
        auto m = masked(msg + TRACE_HDR_LEN, len - TRACE_HDR_LEN);
        std::vector<uint8_t> whole(msg, msg + TRACE_HDR_LEN);
        whole.insert(whole.end(), m.begin(), m.end());
        dumpmsg(whole.data(), whole.size(), "\n\t  ", o.out);
        return;
    }
    uint32_t type = be32(msg);
    if (type != 0 && type != 13)
        return;
    const uint8_t *f = msg + TRACE_HDR_LEN;
    size_t fl = len - TRACE_HDR_LEN;
    Cursor c{f, fl, 0};
    if (!decode_frame(t, c)) {
        o.out += t;
        o.out += " Invalid control field\n";
        return;
    }
    o.out += stamp;
    o.out += ": ";
    o.out += t;
    o.out += "\n";
    if (xdump) {
        auto m = masked(f, fl);
        dumpmsg(m.data(), m.size(), "\n\t  ", o.out);
    }
}

void printmsg(const uint8_t *msg, size_t len, Output &o)
{
    if (len < TRACE_HDR_LEN)
        return;
    add(o.out, "Message length: %d\n", static_cast<int>(len));
    o.out += "Message type  : ";
    uint32_t type = be32(msg);
    switch (type) {
    case 0: o.out += "M_DATA "; break;
    case 1: o.out += "M_PROTO "; break;
    case 14: o.out += "M_IOCTL "; break;
    case 129: o.out += "M_IOCACK "; break;
    case 131: o.out += "M_PCPROTO "; break;
    default: add(o.out, "UNKNOWN [%d] ", static_cast<int>(type));
    }
    o.out += "\nMessage way   : ";
    uint32_t way = be32(msg + 4);
    if (way == 1)
        o.out += "UPSTREAM ";
    else if (way == 2)
        o.out += "DOWNSTREAM ";
    else
        add(o.out, "UNKNOWN [%d] ", static_cast<int>(way));
    std::string name = conn_name(msg);
    o.out += "\nConn Name     : ";
    if (name.empty())
        o.out += "<empty>";
    for (char ch : name)
        append_safe(o.out, static_cast<uint8_t>(ch));
    o.out += "\nContent:\n";
    auto m = masked(msg + TRACE_HDR_LEN, len - TRACE_HDR_LEN);
    dumpmsg(m.data(), m.size(), nullptr, o.out);
}

void handle(const uint8_t *msg, int len, const Settings &s, const char *stamp, Output &o)
{
    if (len < static_cast<int>(TRACE_HDR_LEN)) {
        add(o.err, "Error: received message size (%d) incorrect\n", len);
        return;
    }
    size_t n = static_cast<size_t>(len);
    if (s.names.empty()) {
        if (s.msgdump) {
            o.out += "-------- Dump of received message --- \n";
            printmsg(msg, n, o);
        }
        pppdecode(msg, n, s.xdump, stamp, o);
        return;
    }
    std::string name = conn_name(msg);
    for (auto &want : s.names)
        if (want == name)
            pppdecode(msg, n, s.xdump, stamp, o);
}

}  // namespace pppsniff
