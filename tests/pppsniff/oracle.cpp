#include "oracle.h"

#include <algorithm>
#include <regex>
#include <sstream>

namespace ppporacle {
namespace {

std::string run(const std::string &cmd)
{
    std::string out;
    if (FILE *p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

std::vector<std::string> split(const std::string &s, char sep)
{
    std::vector<std::string> v;
    std::stringstream in(s);
    std::string x;
    while (std::getline(in, x, sep))
        v.push_back(x);
    if (!s.empty() && s.back() == sep)
        v.emplace_back();
    return v;
}

struct Name {
    uint16_t    proto;
    const char *text;
};
// How pppsniff names the protocols it is compared on.
const Name proto_names[] = {
    {0x0021, "Internet Protocol Packet "}, {0xc021, "LCP Packet "},  {0xc023, "PAP Packet "},
    {0xc223, "CHAP Packet "},              {0x8021, "NCP Packet Internet Protocol "},
    {0x80fd, "Compression Control Protocol "},
};

struct CodeName {
    uint16_t    proto;
    int         code;
    const char *name;
};
const CodeName code_names[] = {
    {0xc021, 1, "Config Request "},      {0xc021, 2, "Config Ack     "},    {0xc021, 3, "Config Nak     "},
    {0xc021, 4, "Config Reject  "},      {0xc021, 5, "Terminate Request "}, {0xc021, 6, "Terminate Ack     "},
    {0xc021, 7, "Code Reject "},         {0xc021, 8, "Protocol Reject "},   {0xc021, 9, "Echo Request    "},
    {0xc021, 10, "Echo Reply      "},    {0xc021, 11, "Discard Request "},
    {0xc223, 1, "Challenge "},           {0xc223, 2, "Response "},          {0xc223, 3, "Success "},
    {0xc223, 4, "Failure "},             {0xc023, 1, "Authenticate Request "},
    {0xc023, 2, "Authenticate Ack "},    {0xc023, 3, "Authenticate Nak "},
    {0x8021, 1, "Config Request "},      {0x8021, 2, "Config Ack     "},    {0x8021, 3, "Config Nak     "},
    {0x8021, 4, "Config Reject "},       {0x8021, 5, "Terminate Request "}, {0x8021, 6, "Terminate Ack     "},
    {0x8021, 7, "Code Reject "},
    {0x80fd, 1, "Config Request "},      {0x80fd, 2, "Config Ack     "},    {0x80fd, 3, "Config Nak     "},
    {0x80fd, 4, "Config Reject "},       {0x80fd, 5, "Terminate Request "}, {0x80fd, 6, "Terminate Ack     "},
    {0x80fd, 7, "Code Reject "},         {0x80fd, 14, "Reset Request "},    {0x80fd, 15, "Reset Ack "},
};

struct OptText {
    uint16_t    proto;
    int         type;
    const char *text;
};
const OptText opt_texts[] = {
    {0xc021, 1, "\n\t  Maximun Receive unit: "},      {0xc021, 2, "\n\t  Async Control Character Map: "},
    {0xc021, 3, "\n\t  Authentication protocol: "},   {0xc021, 5, "\n\t  Magic Number: "},
    {0xc021, 7, "\n\t  Protocol Field Compression "}, {0xc021, 8, "\n\t  Address and Control Field Compression "},
    {0xc021, 17, "\n\t  Multilink Max-Receive-Reconstructed-Unit: "},
    {0xc021, 19, "\n\t  Multilink Endpoint-Discriminator: "},
    {0x8021, 1, "\n\t  IP-Addresses option has been deprecated "},
    {0x8021, 2, "\n\t  IP Compression Protocol "},    {0x8021, 3, "\n\t  IP Address: "},
};

// tshark's columns.
enum Col {
    DIR, PROTO, CODE, ID, LEN, PAP_CODE, PAP_ID, PAP_LEN, CHAP_CODE, CHAP_ID, CHAP_LEN, LCP_TYPES, LCP_MRU,
    LCP_MAGIC, LCP_AUTH, LCP_REJ_PROTO, IPCP_TYPES, IPCP_ADDR, IPCP_COMP, IPCP_MAXSLOT, NCOLS
};
const char *const fields[NCOLS] = {
    "ppp.direction", "ppp.protocol", "ppp.code", "ppp.identifier", "ppp.length", "pap.code", "pap.identifier",
    "pap.length", "chap.code", "chap.identifier", "chap.length", "lcp.opt.type", "lcp.opt.mru",
    "lcp.opt.magic_number", "lcp.opt.auth_protocol", "lcp.rej_proto", "ipcp.opt.type", "ipcp.opt.ip_address",
    "ipcp.opt.compress_proto", "ipcp.opt.max_slot_id",
};

// The option types a line shows, in order, for the protocol.
std::vector<int> shown_types(const std::string &line, uint16_t proto)
{
    std::vector<std::pair<size_t, int>> at;
    for (auto &o : opt_texts)
        if (o.proto == proto)
            for (size_t k = line.find(o.text); k != std::string::npos; k = line.find(o.text, k + 1))
                at.emplace_back(k, o.type);
    std::sort(at.begin(), at.end());
    std::vector<int> v;
    for (auto &x : at)
        v.push_back(x.second);
    return v;
}

std::string join(const std::vector<int> &v)
{
    std::string s;
    for (int x : v)
        s += (s.empty() ? "" : ",") + std::to_string(x);
    return s;
}

// tshark's option types, only those pppsniff names.
std::string known_types(const std::string &col, uint16_t proto)
{
    std::vector<int> v;
    for (auto &t : split(col, ','))
        if (!t.empty())
            for (auto &o : opt_texts)
                if (o.proto == proto && o.type == std::stoi(t)) {
                    v.push_back(o.type);
                    break;
                }
    return join(v);
}

}  // namespace

Pcap::Pcap(const std::string &path) : f_(fopen(path.c_str(), "wb"))
{
    if (!f_)
        return;
    u32(0xa1b2c3d4);
    u32(2 | 4u << 16);
    u32(0);
    u32(0);
    u32(65535);
    u32(204);
}

Pcap::~Pcap() { close(); }

void Pcap::u32(uint32_t x) { fwrite(&x, 4, 1, f_); }

void Pcap::frame(bool sent, const uint8_t *p, size_t n)
{
    if (!f_)
        return;
    bool ac = n >= 2 && p[0] == 0xFF && p[1] == 0x03;
    uint32_t len = static_cast<uint32_t>(n + 1 + (ac ? 0 : 2));
    u32(sec_++);
    u32(0);
    u32(len);
    u32(len);
    fputc(sent ? 1 : 0, f_);
    if (!ac)
        fwrite("\xff\x03", 1, 2, f_);
    fwrite(p, 1, n, f_);
    fflush(f_);
}

void Pcap::close()
{
    if (f_)
        fclose(f_);
    f_ = nullptr;
}

std::vector<std::string> records(const std::string &out)
{
    std::vector<std::string> v;
    const std::regex stamp("^[0-9]{2}:[0-9]{2}:[0-9]{2}: ");
    for (auto &l : split(out, '\n')) {
        if (!l.empty() && l[0] == '\t' && !v.empty())
            v.back() += "\n" + l;
        else if (!l.empty())
            v.push_back(std::regex_replace(l, stamp, ""));
    }
    return v;
}

Result compare(const std::vector<std::string> &lines, const std::string &pcap)
{
    Result r;
    auto fail = [&](size_t i, const std::string &what) {
        r.failures.push_back("frame " + std::to_string(i + 1) + ": " + what + "\n  pppsniff: " +
                             (i < lines.size() ? lines[i] : std::string("(none)")));
    };
    std::string cmd = "timeout 60 tshark -n -r '" + pcap + "' -T fields -E separator='|' -E occurrence=a";
    for (const char *f : fields)
        cmd += std::string(" -e ") + f;
    std::string out = run(cmd + " 2>&1");
    std::vector<std::vector<std::string>> rows;
    for (auto &l : split(out, '\n')) {
        auto col = split(l, '|');
        if (col.size() == NCOLS && col[PROTO].rfind("0x", 0) == 0)
            rows.push_back(col);
    }
    if (rows.size() != lines.size()) {
        r.failures.push_back("tshark decoded " + std::to_string(rows.size()) + " frames, pppsniff showed " +
                             std::to_string(lines.size()) + "\n" + out);
        return r;
    }
    const std::regex idlen("\\[id: ([0-9a-f]{2})\\] \\[length: ([0-9a-f]{4})\\]");
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto &col = rows[i];
        const std::string &line = lines[i];
        uint16_t proto = static_cast<uint16_t>(std::stoul(col[PROTO], nullptr, 16));
        // Wireshark's point-to-point direction: 0 sent, 1 received.
        const char *way = col[DIR] == "0" ? "Send: " : "Recv: ";
        const Name *name = nullptr;
        for (auto &n : proto_names)
            if (n.proto == proto)
                name = &n;
        if (!name) {
            ++r.other;
            continue;
        }
        if (line.find(std::string(way) + name->text) == std::string::npos) {
            fail(i, std::string("tshark: ") + way + name->text);
            continue;
        }
        // The packet inside a Protocol-Reject is decoded as LCP whatever its
        // protocol: what that finds odd is no fault of the frame.
        const std::string own = line.substr(0, line.find("\n\t  Rejected Packet:"));
        for (const char *bad : {"Unknown", "Incorrect", "Invalid"})
            if (own.find(bad) != std::string::npos)
                fail(i, std::string("\"") + bad + "\" in the line");
        int base = proto == 0xc023 ? PAP_CODE : proto == 0xc223 ? CHAP_CODE : CODE;
        switch (proto) {
        case 0xc021: ++r.lcp; break;
        case 0xc023: ++r.pap; break;
        case 0xc223: ++r.chap; break;
        case 0x8021: ++r.ipcp; break;
        case 0x80fd: ++r.ccp; break;
        default: continue;   // IP: the protocol is all
        }
        // The first code name the line holds, in the order of the table.
        int code = -1;
        size_t first = std::string::npos;
        for (auto &c : code_names) {
            size_t k = line.find(c.name);
            if (c.proto == proto && k != std::string::npos && k < first) {
                first = k;
                code = c.code;
            }
        }
        // A packet inside a reject gives tshark's fields more values: the first is the packet's.
        auto first_of = [&](int c) {
            auto v = split(col[static_cast<size_t>(c)], ',');
            return v.empty() ? std::string() : v[0];
        };
        if (std::to_string(code) != first_of(base))
            fail(i, "code " + std::to_string(code) + ", tshark " + col[static_cast<size_t>(base)]);
        std::smatch m;
        if (!std::regex_search(line, m, idlen)) {
            fail(i, "no identifier and length");
            continue;
        }
        if (std::to_string(std::stoi(m[1], nullptr, 16)) != first_of(base + 1))
            fail(i, "identifier, tshark " + col[static_cast<size_t>(base) + 1]);
        if (std::to_string(std::stoi(m[2], nullptr, 16)) != first_of(base + 2))
            fail(i, "length, tshark " + col[static_cast<size_t>(base) + 2]);
        std::smatch v;
        if (proto == 0xc021 && code == 8 &&
            !(std::regex_search(line, v, std::regex("Rejected Protocol: ([0-9a-f]{4}) ")) &&
              "0x" + v[1].str() == col[LCP_REJ_PROTO]))
            fail(i, "rejected protocol, tshark " + col[LCP_REJ_PROTO]);
        if (code < 1 || code > 4 || proto == 0xc023 || proto == 0xc223 || proto == 0x80fd)
            continue;   // options: configure packets of LCP and IPCP (CCP's are not decoded)
        if (proto == 0xc021) {
            if (join(shown_types(line, proto)) != known_types(col[LCP_TYPES], proto))
                fail(i, "LCP options, tshark " + col[LCP_TYPES]);
            if (std::regex_search(line, v, std::regex("Maximun Receive unit: (\\d+) ")) && v[1].str() != col[LCP_MRU])
                fail(i, "MRU, tshark " + col[LCP_MRU]);
            if (std::regex_search(line, v, std::regex("Magic Number: ([0-9a-f]{8}) ")) &&
                "0x" + v[1].str() != col[LCP_MAGIC])
                fail(i, "magic number, tshark " + col[LCP_MAGIC]);
            if (std::regex_search(line, v, std::regex("Authentication protocol: (PAP|CHAP) ")) &&
                (v[1].str() == "PAP" ? "0xc023" : "0xc223") != col[LCP_AUTH])
                fail(i, "authentication protocol, tshark " + col[LCP_AUTH]);
        } else {
            if (join(shown_types(line, proto)) != known_types(col[IPCP_TYPES], proto))
                fail(i, "IPCP options, tshark " + col[IPCP_TYPES]);
            if (std::regex_search(line, v, std::regex("IP Address: ([0-9.]+)")) && v[1].str() != col[IPCP_ADDR])
                fail(i, "IP address, tshark " + col[IPCP_ADDR]);
            if (line.find("Van Jacobson ") != std::string::npos && col[IPCP_COMP] != "0x002d")
                fail(i, "compression protocol, tshark " + col[IPCP_COMP]);
            if (std::regex_search(line, v, std::regex("Max  Slot ID: ([0-9a-f]{2})")) &&
                std::to_string(std::stoi(v[1], nullptr, 16)) != col[IPCP_MAXSLOT])
                fail(i, "max slot id, tshark " + col[IPCP_MAXSLOT]);
        }
    }
    return r;
}

}  // namespace ppporacle
