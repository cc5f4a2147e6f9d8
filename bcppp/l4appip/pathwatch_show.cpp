#include "pathwatch_show.h"

#include "bcp_path.h"

#include <cstdio>
#include <cstring>

namespace pathwatch {
namespace {

const char ofmt[] = "out  %-17.16s %-5.4s %-9.8s %-15.14s %-21.20s\n";
const char ifmt[] = "in   %-17.16s %-5.4s %-9.8s %-15.14s %-21.20s\n";
const char fmt[]  = "     %-17.16s %-5.4s %-9.8s %-15.14s %-21.20s\n";

int32_t be32(const uint8_t *p)
{
    return static_cast<int32_t>(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
}

int32_t word(const uint8_t *rec, size_t off) { return be32(rec + off); }
int32_t word_i(const uint8_t *rec, size_t off, int i) { return be32(rec + off + 4 * size_t(i)); }

struct StateRow {
    int32_t     state;
    const char *text;
    bool        opts, rate;
};
const StateRow state_rows[] = {
    {LS_INACTIVE, "inactive", false, false},
    {LS_CALL_BACK, "call_back", false, false},
    {LS_DIALING, "dialing", false, false},
    {LS_CONNECTED, "connected", false, false},
    {LS_PPP, "ppp", true, false},
    {LS_PPP_RENEGOTIATE, "ppp_renegotiate", false, false},
    {LS_HANGING_UP, "hanging_up", false, false},
    {LS_IP, "ip", true, true},
};
const StateRow unknown_row = {-1, "unknown", false, false};

const StateRow &state_row(int32_t state)
{
    for (const StateRow &r : state_rows)
        if (r.state == state)
            return r;
    return unknown_row;
}

std::string printf_line(const char *f, const std::string &name, const std::string &opts, const char *state,
                        const std::string &rate, const std::string &number)
{
    char line[160];
    snprintf(line, sizeof line, f, name.c_str(), opts.c_str(), state, rate.c_str(), number.c_str());
    return line;
}

// One link line; the number shown is the called one going out, the calling
// one coming in, none otherwise.
std::string print_line(const std::string &name, const char *state, const std::string &rate,
                       const std::string &calling, const std::string &called, int32_t direction,
                       const uint8_t *rec)
{
    std::string opts;
    if (rec) {
        opts = word(rec, offsetof(bcp_path_t, mp_up)) == 1 ? "m" : "p";
        if (word(rec, offsetof(bcp_path_t, vj_up)) == 1)
            opts += 'v';
        if (word(rec, offsetof(bcp_path_t, ccp_up)) == 1)
            opts += 'c';
    }
    if (direction == 1)
        return printf_line(ofmt, name, opts, state, rate, called);
    if (direction == 2)
        return printf_line(ifmt, name, opts, state, rate, calling);
    return printf_line(fmt, name, opts, state, rate, "");
}

}  // namespace

bool parse_args(int argc, const char *const *argv, int &interval)
{
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        if (a[0] != '-')
            return false;
        if (a[1] == 'i')
            sscanf(a + 2, "%d", &interval);
        else if (a[1] != 'n')
            return false;
    }
    // Below a second the server would be asked without pause.
    if (interval < 1)
        interval = 1;
    return true;
}

std::string print_banner()
{
    char heads[160];
    snprintf(heads, sizeof heads, "dir  %-17.16s %-5.4s %-9.8s %-15.14s %-21.20s\n", "name", "opts", "state",
             " in  / out ", "directory_number");
    return heads + std::string(71, '-') + "\n\n";
}

void build_stats_req(uint8_t out[STATS_MSG_LEN])
{
    memset(out, 0, STATS_MSG_LEN);
    out[2] = LINK_STATS_REQ >> 8;
}

std::string safe_text(const uint8_t *p, size_t max)
{
    std::string t;
    for (size_t i = 0; i < max && p[i] != '\0'; ++i) {
        if (p[i] >= 0x20 && p[i] < 0x7f) {
            t += static_cast<char>(p[i]);
        } else {
            char x[5];
            snprintf(x, sizeof x, "\\x%02x", p[i]);
            t += x;
        }
    }
    return t;
}

std::string show_path(const uint8_t *rec)
{
    std::string out;
    if (word(rec, offsetof(bcp_path_t, type)) != 0)
        return "\n";
    const std::string name =
        safe_text(rec + offsetof(bcp_path_t, conn_name.pppConnName), sizeof(bcp_connname_t::pppConnName));
    const int32_t nlinks = word(rec, offsetof(bcp_path_t, nlinks));
    for (int i = 0; i < BCP_MAXLINKS; ++i) {
        const int32_t state = word_i(rec, offsetof(bcp_path_t, link_state), i);
        if (state == LS_INACTIVE && i >= nlinks)
            continue;
        const StateRow &row = state_row(state);
        std::string rate;
        if (row.rate) {
            int32_t in = word_i(rec, offsetof(bcp_path_t, in_rate), i);
            int32_t outr = word_i(rec, offsetof(bcp_path_t, out_rate), i);
            if (in > 64000)
                in = 64000;
            if (outr > 64000)
                outr = 64000;
            char r[48];
            snprintf(r, sizeof r, "%5.5d/%5.5d_B%d", in, outr, word_i(rec, offsetof(bcp_path_t, b_channel), i));
            rate = r;
        }
        const uint8_t *link = rec + offsetof(bcp_path_t, link) + sizeof(bcp_link_t) * size_t(i);
        out += print_line(name, row.text, rate,
                          safe_text(link + offsetof(bcp_link_t, calling_number), sizeof(bcp_link_t::calling_number)),
                          safe_text(link + offsetof(bcp_link_t, called_number), sizeof(bcp_link_t::called_number)),
                          word_i(rec, offsetof(bcp_path_t, direction), i), row.opts ? rec : nullptr);
    }
    return out + "\n";
}

Reply take_reply(const uint8_t *msg, int len, bool more, std::string &text)
{
    text.clear();
    if (len <= 0 || len < 4 || uint32_t(be32(msg)) != LINK_STATS_REPLY)
        return Reply::bad;
    if (more || size_t(len) != STATS_MSG_LEN) {
        char t[96];
        snprintf(t, sizeof t, "reply of %d%s bytes, not %zu: not shown\n", len, more ? " or more" : "",
                 STATS_MSG_LEN);
        text = t;
        return Reply::short_;
    }
    text = show_path(msg + REPLY_RECORD_AT);
    return be32(msg + REPLY_FLAG_AT) == 1 ? Reply::last : Reply::shown;
}

}  // namespace pathwatch
