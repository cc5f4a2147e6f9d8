// isdnsim's TEI check of a terminal that may have restarted (Q.921 5.3.4):
// the identity check requests it sends, their number and spacing (T201),
// a live terminal's response, and the verdict on a TEI nobody answers for.
// teicheck.cpp runs here against a port, calls and a clock of the test's
// own; the frames are those on the wire.
#include <gtest/gtest.h>

#include <stdarg.h>
#include <stdio.h>

#include <vector>

#include "sim.h"

namespace isdnsim {

std::deque<Port> g_ports;
std::list<std::unique_ptr<Call>> g_calls;
std::list<Offer> g_offers;

namespace {

int64_t g_now = 100000;
std::vector<std::vector<uint8_t>> g_sent;  // frames the network sent
struct Release {
    int port, tei, cause;
};
std::vector<Release> g_released;
std::vector<std::string> g_log;

}  // namespace

void logmsg(const char *fmt, ...)
{
    char buf[256];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    g_log.emplace_back(buf);
}

int64_t now_ms() { return g_now; }

void network_frame(Port &, const uint8_t *f, size_t len) { g_sent.emplace_back(f, f + len); }

void release_tei_calls(Port &p, int tei, int cause)
{
    g_released.push_back({p.idx, tei, cause});
    std::erase_if(g_calls, [&](const std::unique_ptr<Call> &c) {
        return (c->a.port == p.idx && c->a.tei == tei) || (c->b.port == p.idx && c->b.tei == tei);
    });
}

}  // namespace isdnsim

using namespace isdnsim;

namespace {

constexpr int kT201 = 1000;

// An identity check request for ai, as the network sends it: SAPI 63
// command, group TEI, UI, management entity, no reference, type 4, Ai.
std::vector<uint8_t> check_request(unsigned ai)
{
    return {0xFE, 0xFF, 0x03, 0x0F, 0x00, 0x00, 0x04, static_cast<uint8_t>(ai << 1 | 1)};
}

class TeiCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_ports.clear();
        g_calls.clear();
        g_offers.clear();
        g_sent.clear();
        g_released.clear();
        g_log.clear();
        for (int i = 0; i < 2; i++) {
            Port &p = g_ports.emplace_back();
            p.idx = i;
            p.cfg.name = i == 0 ? "A0" : "B0";
        }
    }
    void TearDown() override
    {
        g_calls.clear();
        g_offers.clear();
        g_ports.clear();
    }
    Port &port(int i) { return g_ports[static_cast<size_t>(i)]; }

    // A call from (port a, TEI ta) to (port b, TEI tb).
    void call(int a, int ta, int b, int tb)
    {
        auto c = std::make_unique<Call>();
        c->id = static_cast<int>(g_calls.size()) + 1;
        c->a.port = a;
        c->a.tei = ta;
        c->b.port = b;
        c->b.tei = tb;
        g_calls.push_back(std::move(c));
    }
    // A terminal's TEI management frame: SAPI 63 command from the user
    // side (C/R 0), group TEI, UI (P as given), type and Ai.
    void up(int i, uint8_t type, unsigned ai, uint8_t ui = 0x03)
    {
        const uint8_t f[] = {0xFC, 0xFF, ui, 0x0F, 0x12, 0x34, type, static_cast<uint8_t>(ai << 1 | 1)};
        tei_frame_up(port(i), f, sizeof f);
    }
    void identity_request(int i) { up(i, 1, 127); }
    void check_response(int i, unsigned ai) { up(i, 5, ai); }
    // libpri's SABME towards the terminal (network side: C/R 1) on tei.
    void sabme(int i, int tei, uint8_t sapi_octet = 0x02, uint8_t control = 0x7F)
    {
        const uint8_t f[] = {sapi_octet, static_cast<uint8_t>(tei << 1 | 1), control};
        tei_frame_down(port(i), f, sizeof f);
    }
    // Time passes to just before, or to, the next due event.
    void advance(int ms)
    {
        g_now += ms;
        run_tei_checks();
    }
    size_t requests_for(unsigned ai) const
    {
        size_t n = 0;
        for (const auto &f : g_sent)
            n += f == check_request(ai);
        return n;
    }
};

// A terminal that restarted asks for a TEI: the network checks the TEI of
// the call it had, once and again after T201; nobody answers, and after the
// second T201 the calls of that TEI are released, cause 27, and logged.
TEST_F(TeiCheck, UnansweredTeiIsCheckedTwiceThenItsCallsReleased)
{
    call(0, 64, 1, 70);
    identity_request(0);
    ASSERT_EQ(g_sent.size(), 1u);
    EXPECT_EQ(g_sent[0], check_request(64)) << "SAPI 63, C/R 1, group TEI, UI, type 4, Ai 64";
    ASSERT_EQ(g_log.size(), 1u);
    EXPECT_EQ(g_log[0], "port A0: identity check of TEI 64");
    EXPECT_EQ(tei_checks_timeout(5000), kT201);

    advance(kT201 - 1);
    EXPECT_EQ(g_sent.size(), 1u) << "nothing before T201";
    EXPECT_EQ(tei_checks_timeout(5000), 1);
    advance(1);
    ASSERT_EQ(g_sent.size(), 2u) << "the request again at T201";
    EXPECT_EQ(g_sent[1], check_request(64));
    EXPECT_TRUE(g_released.empty());
    EXPECT_EQ(tei_checks_timeout(5000), kT201);

    advance(kT201 - 1);
    EXPECT_TRUE(g_released.empty()) << "the verdict only when the second T201 runs out";
    advance(1);
    EXPECT_EQ(g_sent.size(), 2u) << "two requests, no third";
    ASSERT_EQ(g_released.size(), 1u);
    EXPECT_EQ(g_released[0].port, 0);
    EXPECT_EQ(g_released[0].tei, 64);
    EXPECT_EQ(g_released[0].cause, PRI_CAUSE_DESTINATION_OUT_OF_ORDER);
    EXPECT_EQ(g_log.back(), "port A0: TEI 64 did not answer the identity check");
    EXPECT_TRUE(port(0).tei_checks.empty());
    EXPECT_EQ(tei_checks_timeout(5000), 5000) << "no check left to wait for";

    advance(10 * kT201);
    EXPECT_EQ(g_sent.size(), 2u);
    EXPECT_EQ(g_released.size(), 1u);
}

// A live terminal answers the check (type 5 with its Ai): the check ends,
// no second request goes out and its calls stay up; whether the answer
// comes to the first request or to the second.
TEST_F(TeiCheck, LiveTerminalAnswerKeepsItsCalls)
{
    for (int answer_after : {0, 1}) {
        SCOPED_TRACE(answer_after);
        SetUp();
        call(0, 64, 1, 70);
        identity_request(0);
        if (answer_after)
            advance(kT201);
        ASSERT_EQ(requests_for(64), 1u + answer_after);
        check_response(0, 64);
        EXPECT_TRUE(port(0).tei_checks.empty());
        EXPECT_EQ(tei_checks_timeout(5000), 5000);
        advance(5 * kT201);
        EXPECT_EQ(requests_for(64), 1u + answer_after) << "no request after the answer";
        EXPECT_TRUE(g_released.empty());
        EXPECT_EQ(g_calls.size(), 1u);
    }
}

// An answer for another TEI, or on another port, or not a response, leaves
// the check running.
TEST_F(TeiCheck, OtherAnswersDoNotEndTheCheck)
{
    call(0, 64, 1, 70);
    identity_request(0);
    check_response(0, 65);        // another TEI
    check_response(1, 64);        // the same TEI on another port
    up(0, 2, 64);                 // an identity assigned, not a response
    {
        // a response with the wrong SAPI octet (SAPI 62)
        const uint8_t f[] = {0xF8, 0xFF, 0x03, 0x0F, 0, 0, 5, 64 << 1 | 1};
        tei_frame_up(port(0), f, sizeof f);
    }
    {
        // a response from the network side's direction (C/R 1)
        const uint8_t f[] = {0xFE, 0xFF, 0x03, 0x0F, 0, 0, 5, 64 << 1 | 1};
        tei_frame_up(port(0), f, sizeof f);
    }
    {
        // a response to a specific TEI, not the group
        const uint8_t f[] = {0xFC, 64 << 1 | 1, 0x03, 0x0F, 0, 0, 5, 64 << 1 | 1};
        tei_frame_up(port(0), f, sizeof f);
    }
    {
        // another management entity
        const uint8_t f[] = {0xFC, 0xFF, 0x03, 0x0E, 0, 0, 5, 64 << 1 | 1};
        tei_frame_up(port(0), f, sizeof f);
    }
    {
        // too short: no Ai
        const uint8_t f[] = {0xFC, 0xFF, 0x03, 0x0F, 0, 0, 5};
        tei_frame_up(port(0), f, sizeof f);
    }
    ASSERT_EQ(port(0).tei_checks.size(), 1u);
    advance(kT201);
    advance(kT201);
    ASSERT_EQ(g_released.size(), 1u);
    EXPECT_EQ(g_released[0].tei, 64);
}

// A response with the P bit set (UI with P) is still a response.
TEST_F(TeiCheck, AnswerWithPollBitCounts)
{
    call(0, 64, 1, 70);
    identity_request(0);
    up(0, 5, 64, 0x13);
    EXPECT_TRUE(port(0).tei_checks.empty());
}

// Every TEI in use by a call or an offer on the asking port is checked, each
// once, however many identity requests come; TEIs on other ports are not.
TEST_F(TeiCheck, EachTeiOfThePortCheckedOnce)
{
    call(0, 64, 1, 70);
    call(1, 71, 0, 65);  // the called leg on port A0
    call(0, 64, 1, 72);  // a second call of TEI 64
    call(0, 66, 1, 73);
    Offer &o = g_offers.emplace_back();
    o.port = 0;
    o.tei = 67;
    Offer &o2 = g_offers.emplace_back();
    o2.port = 1;
    o2.tei = 68;
    identity_request(0);
    identity_request(0);
    EXPECT_EQ(requests_for(64), 1u);
    EXPECT_EQ(requests_for(65), 1u);
    EXPECT_EQ(requests_for(66), 1u);
    EXPECT_EQ(requests_for(67), 1u);
    EXPECT_EQ(requests_for(68), 0u);
    EXPECT_EQ(requests_for(70), 0u);
    EXPECT_EQ(requests_for(71), 0u);
    EXPECT_EQ(g_sent.size(), 4u);
    EXPECT_TRUE(port(1).tei_checks.empty());

    // TEI 65 and 67 answer; 64 and 66 do not.
    check_response(0, 65);
    check_response(0, 67);
    advance(kT201);
    EXPECT_EQ(requests_for(64), 2u);
    EXPECT_EQ(requests_for(66), 2u);
    EXPECT_EQ(requests_for(65), 1u);
    advance(kT201);
    ASSERT_EQ(g_released.size(), 2u);
    EXPECT_EQ(g_released[0].tei, 64);
    EXPECT_EQ(g_released[1].tei, 66);
    EXPECT_EQ(g_calls.size(), 1u) << "the call of TEI 65 is left";
    EXPECT_EQ(g_sent.size(), 6u);
}

// Calls that end while their TEI is checked end the check quietly: no
// further request and no release.
TEST_F(TeiCheck, CallsEndedMeanwhileEndTheCheck)
{
    // Ended before the second request.
    call(0, 64, 1, 70);
    identity_request(0);
    g_calls.clear();
    advance(kT201);
    EXPECT_EQ(requests_for(64), 1u) << "no request for a TEI without calls";
    EXPECT_TRUE(port(0).tei_checks.empty());
    EXPECT_TRUE(g_released.empty());

    // Ended between the second request and the verdict.
    call(0, 64, 1, 70);
    identity_request(0);
    advance(kT201);
    EXPECT_EQ(requests_for(64), 3u);
    g_calls.clear();
    advance(kT201);
    EXPECT_TRUE(g_released.empty());
    EXPECT_TRUE(port(0).tei_checks.empty());
    EXPECT_EQ(std::count_if(g_log.begin(), g_log.end(),
                            [](const std::string &s) { return s.find("did not answer") != s.npos; }),
              0);
}

// An offer (a call still taking digits) counts as a use of its TEI at the
// verdict too.
TEST_F(TeiCheck, OfferKeepsTheCheckGoing)
{
    Offer &o = g_offers.emplace_back();
    o.port = 0;
    o.tei = 80;
    identity_request(0);
    advance(kT201);
    EXPECT_EQ(requests_for(80), 2u);
    advance(kT201);
    ASSERT_EQ(g_released.size(), 1u);
    EXPECT_EQ(g_released[0].tei, 80);
}

// libpri setting up again (SABME, SAPI 0) the link of a TEI with calls: the
// TEI is checked. Not for a TEI without calls, another SAPI, a response
// (C/R 0), another frame, or a line that is down.
TEST_F(TeiCheck, SabmeOfALinkWithCallsStartsTheCheck)
{
    call(0, 64, 1, 70);
    sabme(0, 65);                 // no call on TEI 65
    sabme(0, 64, 0x00);           // C/R 0
    sabme(0, 64, 0x42);           // SAPI 16
    sabme(0, 64, 0x02, 0x53);     // DISC, not SABME
    sabme(0, 64, 0x02, 0x03);     // UI
    sabme(0, 64, 0x02, 0x73);     // UA
    sabme(0, 64, 0x02, 0x1F);     // DM
    sabme(1, 64);                 // TEI 64 is not in use on B0
    EXPECT_TRUE(g_sent.empty());
    port(0).lost = true;
    sabme(0, 64);
    EXPECT_TRUE(g_sent.empty()) << "a lost line sends nothing";
    port(0).lost = false;
    sabme(0, 64, 0x02, 0x6F);     // SABME without P
    ASSERT_EQ(g_sent.size(), 1u);
    EXPECT_EQ(g_sent[0], check_request(64));
    sabme(0, 64);                 // again with P: already being checked
    EXPECT_EQ(g_sent.size(), 1u);
    sabme(1, 70);
    ASSERT_EQ(g_sent.size(), 2u);
    EXPECT_EQ(g_sent[1], check_request(70));
    EXPECT_EQ(port(1).tei_checks.size(), 1u);
    {
        const uint8_t f[] = {0x02, 64 << 1 | 1};
        tei_frame_down(port(0), f, sizeof f);  // too short
    }
    {
        const uint8_t f[] = {0x02, 66 << 1, 0x7F};
        call(0, 66, 1, 74);
        tei_frame_down(port(0), f, sizeof f);  // EA 0 in the address's second octet
        EXPECT_EQ(g_sent.size(), 2u);
    }
    advance(kT201);
    advance(kT201);
    // TEI 64's release took the call of TEI 70 with it.
    ASSERT_EQ(g_released.size(), 1u);
    EXPECT_EQ(g_released[0].tei, 64);
    EXPECT_TRUE(port(1).tei_checks.empty());
}

// Only TEIs 0..126 are checked: a leg whose link is not yet known (-1) or
// the group TEI is not.
TEST_F(TeiCheck, OnlyRealTeisAreChecked)
{
    call(0, -1, 1, 70);
    call(0, 127, 1, 71);
    call(0, 126, 1, 72);
    call(0, 0, 1, 73);
    identity_request(0);
    ASSERT_EQ(g_sent.size(), 2u);
    EXPECT_EQ(g_sent[0], check_request(126));
    EXPECT_EQ(g_sent[1], check_request(0));
}

// Frames that are not an identity request start nothing; a request from the
// network's direction, or on SAPI 0, neither.
TEST_F(TeiCheck, OnlyIdentityRequestsStartChecks)
{
    call(0, 64, 1, 70);
    up(0, 3, 127);  // identity denied
    up(0, 7, 127);  // identity verify
    {
        const uint8_t f[] = {0x00, 0xFF, 0x03, 0x0F, 0, 0, 1, 0xFF};
        tei_frame_up(port(0), f, sizeof f);
    }
    {
        const uint8_t f[] = {0xFC, 0xFF, 0x03, 0x0F, 0, 0, 1};
        tei_frame_up(port(0), f, sizeof f);
    }
    up(0, 4, 127);  // identity check request
    up(0, 6, 127);  // identity remove
    EXPECT_TRUE(g_sent.empty());
    {
        const uint8_t f[] = {0xFC, 0xFF, 0x13, 0x0F, 0, 0, 1, 0xFF};
        tei_frame_up(port(0), f, sizeof f);  // with P: still a request
    }
    EXPECT_EQ(g_sent.size(), 1u);
}

// The wait is the earliest due check over every port, never negative.
TEST_F(TeiCheck, TimeoutIsTheEarliestCheck)
{
    call(0, 64, 1, 70);
    identity_request(0);
    g_now += 400;
    call(1, 71, 0, 65);
    identity_request(1);
    EXPECT_EQ(tei_checks_timeout(5000), kT201 - 400);
    EXPECT_EQ(tei_checks_timeout(100), 100) << "a shorter wait stands";
    g_now += kT201;
    EXPECT_EQ(tei_checks_timeout(5000), 0) << "overdue: at once";
}

}  // namespace
