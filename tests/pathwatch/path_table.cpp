#include "path_table.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace pathtest {
namespace {

std::string unescape(const std::string &v)
{
    std::string o;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 3 < v.size() && v[i + 1] == 'x') {
            o += static_cast<char>(strtol(v.substr(i + 2, 2).c_str(), nullptr, 16));
            i += 3;
        } else {
            o += v[i];
        }
    }
    return o;
}

void put32(uint8_t *p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

}  // namespace

bool load_table(const std::string &text, Table &t, std::string &err)
{
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream w(line);
        std::string kind;
        if (!(w >> kind) || kind[0] == '#')
            continue;
        std::string first;
        w >> first;
        std::vector<std::pair<std::string, std::string>> kv;
        for (std::string x; w >> x;) {
            size_t eq = x.find('=');
            if (eq == std::string::npos) {
                err = "no value: " + x;
                return false;
            }
            kv.emplace_back(x.substr(0, eq), unescape(x.substr(eq + 1)));
        }
        auto num = [](const std::string &v) { return static_cast<int32_t>(strtol(v.c_str(), nullptr, 0)); };
        if (kind == "path") {
            bcp_path_t p;
            memset(&p, 0, sizeof p);
            std::string name = unescape(first);
            strncpy(p.conn_name.pppConnName, name.c_str(), sizeof p.conn_name.pppConnName - 1);
            p.conn_name.pppConnNameLen = static_cast<uint16_t>(strlen(p.conn_name.pppConnName));
            p.nlinks = 1;
            for (auto &[k, v] : kv) {
                if (k == "type") p.type = num(v);
                else if (k == "nlinks") p.nlinks = num(v);
                else if (k == "mp") p.mp_up = num(v);
                else if (k == "vj") p.vj_up = num(v);
                else if (k == "ccp") p.ccp_up = num(v);
                else { err = "path: " + k; return false; }
            }
            t.paths.push_back(p);
        } else if (kind == "link") {
            int i = num(first);
            if (t.paths.empty() || i < 0 || i >= BCP_MAXLINKS) {
                err = "link without a path or index: " + line;
                return false;
            }
            bcp_path_t &p = t.paths.back();
            for (auto &[k, v] : kv) {
                if (k == "state") p.link_state[i] = num(v);
                else if (k == "dir") p.direction[i] = num(v);
                else if (k == "calling") strncpy(p.link[i].calling_number, v.c_str(), 53);
                else if (k == "called") strncpy(p.link[i].called_number, v.c_str(), 53);
                else if (k == "b") p.b_channel[i] = num(v);
                else if (k == "in") p.in_rate[i] = num(v);
                else if (k == "out") p.out_rate[i] = num(v);
                else { err = "link: " + k; return false; }
            }
        } else if (kind == "reply") {
            if (first == "noflag") t.flag = false;
            else if (first == "none") t.reply = false;
            else if (first == "close") t.close = true;
            else if (first.rfind("code=", 0) == 0) t.code = static_cast<uint32_t>(num(first.substr(5)));
            else if (first.rfind("len=", 0) == 0) t.len = num(first.substr(4));
            else { err = "reply: " + first; return false; }
        } else {
            err = "unknown line: " + line;
            return false;
        }
    }
    return true;
}

std::vector<std::string> replies(const Table &t)
{
    std::vector<std::string> out;
    for (size_t k = 0; k < t.paths.size(); ++k) {
        std::string m(2664, '\0');
        auto *p = reinterpret_cast<uint8_t *>(m.data());
        put32(p, t.code);
        bcp_path_wire(&t.paths[k], p + 8);
        put32(p + 2656, t.flag && k + 1 == t.paths.size() ? 1 : 0);
        m.resize(static_cast<size_t>(t.len < 0 ? 0 : t.len), '\0');
        out.push_back(m);
    }
    return out;
}

}  // namespace pathtest
