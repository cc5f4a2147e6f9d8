// What the monitor shows of path records: the lines of each link state,
// direction and option, the rate column, hidden and inactive links; the
// checks of a reply; the command line.
#include "fuzz_entry.h"
#include "path_table.h"
#include "pathwatch_show.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

// A line with each text at its column (dir 0, name 5, opts 23, state 29,
// rate 39, number 55), trailing blanks dropped as a screen capture does.
std::string cols(const char *dir, const char *name, const char *opts, const char *state, const char *rate,
                 const char *num)
{
    std::string l(80, ' ');
    const std::pair<size_t, const char *> at[] = {{0, dir}, {5, name}, {23, opts}, {29, state}, {39, rate}, {55, num}};
    for (auto &[c, t] : at)
        l.replace(c, strlen(t), t);
    return l.substr(0, l.find_last_not_of(' ') + 1);
}

// Each line of a text with its trailing blanks dropped.
std::string trimmed(const std::string &s)
{
    std::string o, line;
    for (char c : s) {
        if (c != '\n') {
            line += c;
            continue;
        }
        o += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
        line.clear();
    }
    return o + line;
}

std::string shown(const std::string &table)
{
    pathtest::Table t;
    std::string err;
    EXPECT_TRUE(pathtest::load_table(table, t, err)) << err;
    std::string out;
    for (const std::string &m : pathtest::replies(t)) {
        std::string text;
        pathwatch::take_reply(reinterpret_cast<const uint8_t *>(m.data()), int(m.size()), false, text);
        out += text;
    }
    return trimmed(out);
}

struct ShowCase {
    const char *what;
    const char *table;
    std::string lines;
};

TEST(PathwatchShow, LinkLines)
{
    const ShowCase cases[] = {
        {"ip link going out: options, rates with the B channel, the called number",
         "path site-B nlinks=1 mp=1 ccp=1\nlink 0 state=8 dir=1 calling=1000 called=2000 b=1 in=64000 out=1200",
         cols("out", "site-B", "mc", "ip", "64000/01200_B1", "2000") + "\n\n"},
        {"incoming: the calling number; every option letter",
         "path site-A mp=1 vj=1 ccp=1\nlink 0 state=8 dir=2 calling=1000 called=2000 b=2 in=12 out=0",
         cols("in", "site-A", "mvc", "ip", "00012/00000_B2", "1000") + "\n\n"},
        {"rates above 64000 are capped, each on its own",
         "path p\nlink 0 state=8 dir=1 called=5 b=1 in=70000 out=64001",
         cols("out", "p", "p", "ip", "64000/64000_B1", "5") + "\n\n"},
        {"a negative rate is not capped; the rate text is cut at 14",
         "path p\nlink 0 state=8 dir=1 b=1 in=-5 out=64000",
         cols("out", "p", "p", "ip", "-00005/64000_B", "") + "\n\n"},
        {"ppp: options without rates",
         "path p vj=1\nlink 0 state=5 dir=1 called=7 in=100 out=100",
         cols("out", "p", "pv", "ppp", "", "7") + "\n\n"},
        {"no direction: five blanks, no number",
         "path p nlinks=1\nlink 0 state=3 dir=0 calling=1 called=2",
         cols("", "p", "", "dialing", "", "") + "\n\n"},
        {"state texts cut at 8, state 1 and others unknown, no options or rates",
         "path p nlinks=1 mp=1\nlink 0 state=6 dir=1\nlink 1 state=7 dir=2\nlink 2 state=2 dir=1\n"
         "link 3 state=4 dir=1 in=9\nlink 4 state=1 dir=1\nlink 5 state=9 dir=1\nlink 6 state=-1 dir=1",
         cols("out", "p", "", "ppp_rene", "", "") + "\n" + cols("in", "p", "", "hanging_", "", "") + "\n" +
             cols("out", "p", "", "call_bac", "", "") + "\n" + cols("out", "p", "", "connecte", "", "") + "\n" +
             cols("out", "p", "", "unknown", "", "") + "\n" + cols("out", "p", "", "unknown", "", "") + "\n" +
             cols("out", "p", "", "unknown", "", "") + "\n\n"},
        {"inactive links within the path's number of links only, any active link anywhere",
         "path p nlinks=2\nlink 9 state=3 dir=1 called=9",
         cols("", "p", "", "inactive", "", "") + "\n" + cols("", "p", "", "inactive", "", "") + "\n" +
             cols("out", "p", "", "dialing", "", "9") + "\n\n"},
        {"no link configured: the path's empty line only", "path p nlinks=0", "\n"},
        {"a temporary path shows nothing but its empty line",
         "path tmp type=1 nlinks=2\nlink 0 state=8 dir=2 calling=1\npath q nlinks=1",
         "\n" + cols("", "q", "", "inactive", "", "") + "\n\n"},
        {"only a flag of 1 gives its option letter",
         "path p mp=2 vj=2 ccp=-1\nlink 0 state=5 dir=1 called=7",
         cols("out", "p", "p", "ppp", "", "7") + "\n\n"},
        {"any type but 0 hides the path", "path t type=2 nlinks=1\npath u type=-1 nlinks=1", "\n\n"},
        {"name cut at 16, number at 20",
         "path abcdefghijklmnopqrstuvwxyz\nlink 0 state=3 dir=1 called=123456789012345678901234",
         cols("out", "abcdefghijklmnop", "", "dialing", "", "12345678901234567890") + "\n\n"},
        {"control characters of names and numbers are escaped before the cut",
         "path a\\x1b[2Jb\nlink 0 state=3 dir=2 calling=\\x07\\x9b1",
         cols("in", "a\\x1b[2Jb", "", "dialing", "", "\\x07\\x9b1") + "\n\n"},
    };
    for (const ShowCase &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shown(c.table), c.lines);
    }
}

TEST(PathwatchShow, TextsEndAtTheirFields)
{
    // Texts without their NUL stop at the end of their field.
    bcp_path_t p;
    memset(&p, 'x', sizeof p);
    memset(&p.conn_name, 'n', sizeof p.conn_name);
    p.type = 0;
    p.nlinks = 1;
    for (int i = 0; i < BCP_MAXLINKS; ++i) {
        p.link_state[i] = LS_DIALING;
        p.direction[i] = 1 + (i & 1);
    }
    uint8_t rec[BCP_PATH_SIZE];
    bcp_path_wire(&p, rec);
    std::string t = pathwatch::show_path(rec);
    std::string name(16, 'n'), number(20, 'x');
    EXPECT_EQ(trimmed(t).substr(0, 75), cols("out", name.c_str(), "", "dialing", "", number.c_str()));
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 11);
    EXPECT_EQ(pathwatch::safe_text(reinterpret_cast<const uint8_t *>("ab\0cd"), 5), "ab");
    EXPECT_EQ(pathwatch::safe_text(reinterpret_cast<const uint8_t *>("a\tb\x7f\n"), 5), "a\\x09b\\x7f\\x0a");
}

TEST(PathwatchShow, RepliesChecked)
{
    pathtest::Table t;
    std::string err;
    ASSERT_TRUE(pathtest::load_table("path a\npath b\n", t, err));
    auto r = pathtest::replies(t);
    ASSERT_EQ(r.size(), 2u);
    auto take = [](std::string m, int len, bool more, std::string &text) {
        return pathwatch::take_reply(reinterpret_cast<const uint8_t *>(m.data()), len, more, text);
    };
    std::string text;
    EXPECT_EQ(take(r[0], 2664, false, text), pathwatch::Reply::shown);
    EXPECT_NE(text.find("inactive"), std::string::npos);
    EXPECT_EQ(take(r[1], 2664, false, text), pathwatch::Reply::last);
    // Only the flag 1 is the last.
    std::string two = r[1];
    two[2659] = 2;
    EXPECT_EQ(take(two, 2664, false, text), pathwatch::Reply::shown);
    // Empty, too short for a code, another code: the cycle's error.
    EXPECT_EQ(take(r[0], 0, false, text), pathwatch::Reply::bad);
    EXPECT_EQ(take(r[0], -1, false, text), pathwatch::Reply::bad);
    EXPECT_EQ(take(r[0], 3, false, text), pathwatch::Reply::bad);
    std::string other = r[1];
    other[2] = 0x12;
    EXPECT_EQ(take(other, 2664, false, text), pathwatch::Reply::bad);
    EXPECT_EQ(text, "");
    // A reply of the wrong length is said and nothing of it shown.
    EXPECT_EQ(take(r[1], 100, false, text), pathwatch::Reply::short_);
    EXPECT_EQ(text, "reply of 100 bytes, not 2664: not shown\n");
    EXPECT_EQ(take(r[1], 2664, true, text), pathwatch::Reply::short_);
    EXPECT_EQ(text, "reply of 2664 or more bytes, not 2664: not shown\n");
    EXPECT_EQ(take(r[1], 2663, false, text), pathwatch::Reply::short_);
}

// Replies of random records (states, directions, rates and texts of any
// bytes), as the fuzz entry sees them.
TEST(PathwatchShow, RandomRepliesStayInTheirLines)
{
    std::mt19937 rng(2664);
    std::vector<uint8_t> m(pathwatch::STATS_MSG_LEN);
    for (int i = 0; i < 3000; ++i) {
        for (auto &b : m)
            b = static_cast<uint8_t>(rng());
        m[0] = m[1] = 0;
        m[2] = 0x11;
        m[3] = 0;
        auto word = [&](size_t off, uint32_t v) {
            for (int k = 0; k < 4; ++k)
                m[8 + off + size_t(k)] = uint8_t(v >> (24 - 8 * k));
        };
        if (rng() % 4) {
            word(offsetof(bcp_path_t, type), 0);
            for (size_t l = 0; l < BCP_MAXLINKS; ++l) {
                word(offsetof(bcp_path_t, link_state) + 4 * l, rng() % 11);
                word(offsetof(bcp_path_t, direction) + 4 * l, rng() % 4);
            }
        }
        int len = rng() % 8 ? int(m.size()) : int(rng() % m.size());
        pathwatch_fuzz_one(m.data(), size_t(len));
    }
}

TEST(PathwatchShow, RequestAndHeads)
{
    uint8_t req[pathwatch::STATS_MSG_LEN];
    memset(req, 0xee, sizeof req);
    pathwatch::build_stats_req(req);
    EXPECT_EQ(req[0] << 24 | req[1] << 16 | req[2] << 8 | req[3], 0x1000);
    EXPECT_EQ(std::count(req + 4, req + sizeof req, 0), long(sizeof req - 4));
    EXPECT_EQ(trimmed(pathwatch::print_banner()),
              cols("dir", "name", "opts", "state", " in  / out", "directory_number") + "\n" + std::string(71, '-') +
                  "\n\n");
}

TEST(PathwatchShow, CommandLine)
{
    struct Case {
        std::vector<const char *> args;
        bool ok;
        int interval;
    };
    const Case cases[] = {
        {{}, true, 2},           {{"-i5"}, true, 5},     {{"-i"}, true, 2},       {{"-ifoo"}, true, 2},
        {{"-n"}, true, 2},       {{"-nx"}, true, 2},     {{"-n", "-i7"}, true, 7}, {{"-i3", "-i"}, true, 3},
        {{"-i0"}, true, 1},      {{"-i-4"}, true, 1},    {{"-i", "5"}, false, 0}, {{"word"}, false, 0},
        {{"-"}, false, 0},       {{"-q"}, false, 0},     {{"--interval"}, false, 0},
    };
    for (const Case &c : cases) {
        std::vector<const char *> argv = {"pathwatch"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        int interval = 2;
        bool ok = pathwatch::parse_args(int(argv.size()), argv.data(), interval);
        SCOPED_TRACE(argv.size() > 1 ? argv[1] : "(none)");
        EXPECT_EQ(ok, c.ok);
        if (ok) {
            EXPECT_EQ(interval, c.interval);
        }
    }
}

}  // namespace
