// The control-protocol automaton against the RFC 1661 state table: every
// state x event, with the cells where our table differs named.
#include "ppp_fsm.h"

#include "engine.h"

#include <gtest/gtest.h>

#include <sys/ppp_lcp.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Probe {
    std::vector<std::string> out;     // actions seen, in order
    std::vector<uint32_t>    posted;
    int                      looped = 0;
};
Probe *g_probe;

const char *const kLayer[] = {"", "tlu", "tld", "tls", "tlf"};

const ppp_cp_ops kOps = {
    [](ppp_machine_t *, ppp_cp_params *p) { p->looped = g_probe->looped; },
    [](ppp_machine_t *, mblk_t *f) {
        static const char *const names[] = {"?", "scr", "sca", "scn", "scn", "str", "sta", "scj",
                                            "?", "?", "ser"};
        uint8_t code = f->b_rptr[4];
        g_probe->out.push_back(code <= 10 ? names[code] : "?");
        freemsg(f);
    },
    [](ppp_machine_t *, int le) { g_probe->out.push_back(le <= 4 ? kLayer[le] : "le" + std::to_string(le)); },
    nullptr,
    [](ppp_machine_t *, uint32_t code) { g_probe->posted.push_back(code); },
    nullptr,
    nullptr,
    nullptr,
};

// RFC 1661 4.1 state transition table, "actions/next"; "" is an illegal
// cell. irc and zrc are shown by the restart counter, not as output.
const char *const kRfc[EV_COUNT][10] = {
    /* Up    */ {"/2", "irc,scr/6", "", "", "", "", "", "", "", ""},
    /* Down  */ {"", "", "/0", "tls/1", "/0", "/1", "/1", "/1", "/1", "tld/1"},
    /* Open  */ {"tls/1", "/1", "irc,scr/6", "/3", "/5", "/5", "/6", "/7", "/8", "/9"},
    /* Close */ {"/0", "tlf/0", "/2", "/2", "/4", "/4", "irc,str/4", "irc,str/4", "irc,str/4", "tld,irc,str/4"},
    /* TO+   */ {"", "", "", "", "str/4", "str/5", "scr/6", "scr/6", "scr/8", ""},
    /* TO-   */ {"", "", "", "", "tlf/2", "tlf/3", "tlf/3", "tlf/3", "tlf/3", ""},
    /* RCR+  */ {"", "", "sta/2", "irc,scr,sca/8", "/4", "/5", "sca/8", "sca,tlu/9", "sca/8", "tld,scr,sca/8"},
    /* RCR-  */ {"", "", "sta/2", "irc,scr,scn/6", "/4", "/5", "scn/6", "scn/7", "scn/6", "tld,scr,scn/6"},
    /* RCA   */ {"", "", "sta/2", "sta/3", "/4", "/5", "irc/7", "scr/6", "irc,tlu/9", "tld,scr/6"},
    /* RCN   */ {"", "", "sta/2", "sta/3", "/4", "/5", "irc,scr/6", "scr/6", "irc,scr/8", "tld,scr/6"},
    /* RTR   */ {"", "", "sta/2", "sta/3", "sta/4", "sta/5", "sta/6", "sta/6", "sta/6", "tld,zrc,sta/5"},
    /* RTA   */ {"", "", "/2", "/3", "tlf/2", "tlf/3", "/6", "/6", "/8", "tld,scr/6"},
    /* RUC   */ {"", "", "scj/2", "scj/3", "scj/4", "scj/5", "scj/6", "scj/7", "scj/8", "scj/9"},
    /* RXJ+  */ {"", "", "/2", "/3", "/4", "/5", "/6", "/6", "/8", "/9"},
    /* RXJ-  */ {"", "", "tlf/2", "tlf/3", "tlf/2", "tlf/3", "tlf/3", "tlf/3", "tlf/3", "tld,irc,str/5"},
    /* RXR   */ {"", "", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "ser/9"},
    /* (16)  */ {"", "", "", "", "", "", "", "", "", ""},
};

// Where our table differs from RFC 1661, on purpose.
struct Diff {
    int         event, state;
    const char *cell;
};
const Diff kDiffs[] = {
    {EV_CLOSE, ST_INITIAL, ""},                  // Close in Initial is ignored
    {EV_CLOSE, ST_STARTING, "/0"},               // no this-layer-finished
    {EV_RCRP, ST_REQSENT, "sca/8"},              // action 27 (resend flag clear here)
    {EV_RUC, ST_OPENED, "tld,scj,scr/6"},        // renegotiate after an unknown code
    // The reserved event is a no-op wherever legal, an extra action in Opened.
    {EV_RESERVED, 2, "/2"}, {EV_RESERVED, 3, "/3"}, {EV_RESERVED, 4, "/4"}, {EV_RESERVED, 5, "/5"},
    {EV_RESERVED, 6, "/6"}, {EV_RESERVED, 7, "/7"}, {EV_RESERVED, 8, "/8"}, {EV_RESERVED, 9, "/9"},
};

std::string expected(int ev, int st)
{
    for (const Diff &d : kDiffs)
        if (d.event == ev && d.state == st)
            return d.cell;
    return kRfc[ev][st];
}

mblk_t *packet(uint8_t code)
{
    mblk_t *p = lcp_alloc_frame(PPP_PROTO_LCP, code, 7);
    return p;
}

class FsmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sh::engine_clock_manual(1000000000LL);
        ASSERT_EQ(sh::engine_init(""), 0);
        g_probe = &probe;
        std::memset(&m, 0, sizeof m);
        ppp_fsm_init(&m, nullptr, nullptr, &kOps);
        m.protocol = PPP_PROTO_LCP;
        m.nopts = 21;
        m.lcp_rules = true;
    }
    void TearDown() override
    {
        ppp_fsm_release(&m);
        sh::engine_shutdown();
        EXPECT_EQ(sh::engine_mblks_alive(), 0);
    }

    // Runs one event from a state; "actions/next" as the RFC writes it.
    std::string step(int ev, int st)
    {
        m.state = static_cast<uint32_t>(st);
        m.resend_req = 0;
        m.restart_count = 77;
        probe.out.clear();
        // The packet a received event leaves for its answer.
        static const int pend[EV_COUNT] = {0, 0, 0, 0, 0, 0, CP_CONF_REQ, CP_CONF_NAK, 0, 0, CP_TERM_REQ,
                                           0, 99, 0, 0, CP_ECHO_REP, 0};
        if (pend[ev])
            m.pending = packet(static_cast<uint8_t>(pend[ev]));
        uint32_t before = m.state;
        lcp_fsm(&m, ev);
        freemsg(m.pending);
        m.pending = nullptr;
        cancel_restart_timer(&m);
        if (m.state == before && probe.out.empty() && m.restart_count == 77 &&
            ppp_statetbl[ev * 10 + st] == 0xFFFF)
            return "";
        std::string s;
        auto add = [&](const std::string &a) { s += (s.empty() ? "" : ",") + a; };
        // irc/zrc happen before the sends they go with, after tld.
        size_t i = 0;
        if (!probe.out.empty() && probe.out[0] == "tld")
            add(probe.out[i++]);
        if (m.restart_count == 10)
            add("irc");
        else if (m.restart_count == 0)
            add("zrc");
        for (; i < probe.out.size(); ++i)
            add(probe.out[i]);
        return s + "/" + std::to_string(m.state);
    }

    Probe         probe;
    ppp_machine_t m;
};

TEST_F(FsmTest, EveryStateAndEventAgainstRfc1661)
{
    for (int ev = 0; ev < EV_COUNT; ++ev)
        for (int st = 0; st <= 9; ++st)
            EXPECT_EQ(step(ev, st), expected(ev, st)) << "event " << ev << " state " << st;
}

TEST_F(FsmTest, FirstAcceptableRequestInReqSentResendsOurRequestOnce)
{
    lcp_fsm(&m, EV_UP);                        // Closed sets the resend flag
    lcp_fsm(&m, EV_OPEN);                      // irc, scr
    ASSERT_EQ(m.state, ST_REQSENT);
    probe.out.clear();
    m.pending = packet(CP_CONF_REQ);
    lcp_fsm(&m, EV_RCRP);
    EXPECT_EQ(probe.out, (std::vector<std::string>{"scr", "sca"}));
    m.state = ST_REQSENT;
    probe.out.clear();
    m.pending = packet(CP_CONF_REQ);
    lcp_fsm(&m, EV_RCRP);
    EXPECT_EQ(probe.out, (std::vector<std::string>{"sca"}));
}

TEST_F(FsmTest, NakInReqSentWhileLoopedKeepsTheRestartCounter)
{
    m.state = ST_REQSENT;
    m.restart_count = 4;
    probe.looped = 1;
    lcp_fsm(&m, EV_RCN);
    EXPECT_EQ(m.restart_count, 4);
    probe.looped = 0;
    m.state = ST_REQSENT;
    lcp_fsm(&m, EV_RCN);
    EXPECT_EQ(m.restart_count, 10);
}

TEST_F(FsmTest, TenExpiriesInReqSentFailTheNegotiation)
{
    lcp_fsm(&m, EV_OPEN);
    lcp_fsm(&m, EV_UP);
    ASSERT_EQ(m.state, ST_REQSENT);
    probe.out.clear();
    int expiries = 0;
    while (m.restart_timer && expiries < 20) {
        sh::engine_clock_advance(3000000000LL);
        sh::engine_run();
        ASSERT_FALSE(probe.posted.empty());
        probe.posted.clear();
        ppp_fsm_timeout(&m);
        ++expiries;
    }
    EXPECT_EQ(expiries, 10);
    EXPECT_EQ(m.state, ST_STOPPED);
    // Nine resends, then the failure and this-layer-finished.
    std::vector<std::string> want(9, "scr");
    want.push_back("le12");
    want.push_back("tlf");
    EXPECT_EQ(probe.out, want);
}

TEST_F(FsmTest, StaleExpiryIsDropped)
{
    lcp_fsm(&m, EV_OPEN);
    lcp_fsm(&m, EV_UP);
    sh::engine_clock_advance(3000000000LL);
    sh::engine_run();
    ASSERT_EQ(probe.posted.size(), 1u);
    // The timer was restarted before the expiry was delivered.
    cancel_restart_timer(&m);
    ppp_start_restart_timer(&m);
    probe.out.clear();
    ppp_fsm_timeout(&m);
    EXPECT_TRUE(probe.out.empty());
    EXPECT_EQ(m.restart_count, 10);
}

// Leaving Opened with a Configure-Request of ours: the restart timer runs
// again, so an answer lost on the line is asked for once more after the
// restart time (3 s), not before.
TEST_F(FsmTest, RenegotiationFromOpenedRetriesALostAnswer)
{
    struct Row {
        const char *name;
        int         event;
        uint8_t     pending;   // the packet the event leaves for its answer
        uint32_t    state;
    } rows[] = {
        {"acceptable request", EV_RCRP, CP_CONF_REQ, ST_ACKSENT},
        {"unacceptable request", EV_RCRM, CP_CONF_NAK, ST_REQSENT},
        {"acknowledgement", EV_RCA, 0, ST_REQSENT},
        {"nak", EV_RCN, 0, ST_REQSENT},
        {"unknown code", EV_RUC, 99, ST_REQSENT},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        m.state = ST_OPENED;
        m.restart_count = 5;
        if (r.pending)
            m.pending = packet(r.pending);
        lcp_fsm(&m, r.event);
        freemsg(m.pending);
        m.pending = nullptr;
        ASSERT_EQ(m.state, r.state);
        ASSERT_NE(m.restart_timer, nullptr);
        probe.out.clear();
        probe.posted.clear();
        sh::engine_clock_advance(2999999999LL);
        sh::engine_run();
        EXPECT_TRUE(probe.posted.empty()) << "before the restart time";
        sh::engine_clock_advance(1);
        sh::engine_run();
        ASSERT_EQ(probe.posted.size(), 1u);
        ppp_fsm_timeout(&m);
        EXPECT_EQ(probe.out, (std::vector<std::string>{"scr"}));
        EXPECT_EQ(m.restart_count, 4);
    }
}

}  // namespace

// RFC 1661 4.6, Max-Failure: a value the peer keeps asking for, which this
// side keeps Nak'ing, is Nak'ed 5 times without a Configure-Ack; the 6th
// request has it rejected as the peer sent it.
namespace {

std::vector<std::vector<uint8_t>> g_sent;   // control packets, code on

int nak_always(ppp_machine_t *, ppp_opt_t *o)
{
    o->value[0] ^= 0xFF;   // "use this instead"
    return OPT_NAK;
}

int nak_when_absent(ppp_machine_t *, ppp_opt_t *o)
{
    if (!o->absent)
        return OPT_ACK;
    o->len = 3;
    o->value[0] = 0x42;
    return OPT_NAK;
}

const ppp_cp_ops kSendOps = {
    nullptr,
    [](ppp_machine_t *, mblk_t *f) {
        g_sent.emplace_back(f->b_rptr + 4, f->b_wptr);
        freemsg(f);
    },
    [](ppp_machine_t *, int) {},
    nullptr,
    [](ppp_machine_t *, uint32_t) {},
    nullptr,
    nullptr,
    nullptr,
};

ppp_opt_t g_opt1 = {1, 3, {}, nak_always, 0, 0, nullptr};
ppp_opt_t g_opt2 = {2, 3, {}, nak_when_absent, 0, 0, nullptr};
ppp_opt_t g_opt3 = {3, 2, {}, nak_when_absent, 0, 0, nullptr};
ppp_opt_t *g_imp[PPP_NOPTS_MAX] = {nullptr, &g_opt1, &g_opt2, &g_opt3};

class MaxFailureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sh::engine_clock_manual(1000000000LL);
        ASSERT_EQ(sh::engine_init(""), 0);
        g_sent.clear();
        std::memset(&m, 0, sizeof m);
        ppp_fsm_init(&m, nullptr, nullptr, &kSendOps);
        m.protocol = 0x8021;
        m.nopts = 3;
        m.imp_opts = g_imp;
        lcp_fsm(&m, EV_UP);
        lcp_fsm(&m, EV_OPEN);
        ASSERT_EQ(m.state, ST_REQSENT);
        g_sent.clear();
    }
    void TearDown() override
    {
        ppp_fsm_release(&m);
        sh::engine_shutdown();
        EXPECT_EQ(sh::engine_mblks_alive(), 0);
    }
    // The peer's Configure-Request with the given options; our answer.
    std::vector<uint8_t> request(uint8_t id, std::vector<uint8_t> opts)
    {
        mblk_t *p = allocb(4 + opts.size(), BPRI_MED);
        uint8_t h[4] = {CP_CONF_REQ, id, 0, uint8_t(4 + opts.size())};
        std::memcpy(p->b_wptr, h, 4);
        std::memcpy(p->b_wptr + 4, opts.data(), opts.size());
        p->b_wptr += 4 + opts.size();
        g_sent.clear();
        lcp_do_incoming_options(&m, p, 0);
        cancel_restart_timer(&m);
        for (auto &s : g_sent)
            if (s[0] >= CP_CONF_ACK && s[0] <= CP_CONF_REJ)
                return s;
        return {};
    }
    ppp_machine_t m;
};

}  // namespace

TEST_F(MaxFailureTest, TheSixthNakOfAValueBecomesAReject)
{
    const std::vector<uint8_t> opt = {1, 3, 0x11};
    for (uint8_t i = 1; i <= 5; ++i) {   // RFC 1661's suggested Max-Failure
        std::vector<uint8_t> a = request(i, opt);
        ASSERT_EQ(a, (std::vector<uint8_t>{CP_CONF_NAK, i, 0, 7, 1, 3, 0xEE})) << "request " << int(i);
    }
    EXPECT_EQ(m.naks_sent, 5u);
    // the 6th: rejected unchanged, as the peer sent it
    EXPECT_EQ(request(6, opt), (std::vector<uint8_t>{CP_CONF_REJ, 6, 0, 7, 1, 3, 0x11}));
    EXPECT_EQ(request(7, opt), (std::vector<uint8_t>{CP_CONF_REJ, 7, 0, 7, 1, 3, 0x11}));
    EXPECT_EQ(m.counters[C_CNAK_TX], 5u);
}

// Only Naks count: Rejects of options we do not know leave the count as
// it was.
TEST_F(MaxFailureTest, RejectsAreNotCounted)
{
    for (uint8_t i = 1; i <= 2 * PPP_MAX_FAILURE; ++i)
        ASSERT_EQ(request(i, {9, 2})[0], CP_CONF_REJ) << "request " << int(i);
    EXPECT_EQ(m.naks_sent, 0u);
    EXPECT_EQ(request(20, {1, 3, 0x11})[0], CP_CONF_NAK);
}

TEST_F(MaxFailureTest, AnAckStartsTheCountAgain)
{
    const std::vector<uint8_t> opt = {1, 3, 0x11};
    for (uint8_t i = 1; i < PPP_MAX_FAILURE; ++i)
        ASSERT_EQ(request(i, opt)[0], CP_CONF_NAK);
    ASSERT_EQ(request(9, {2, 3, 0x42})[0], CP_CONF_ACK);   // acceptable
    EXPECT_EQ(m.naks_sent, 0u);
    m.state = ST_REQSENT;
    for (uint8_t i = 10; i < 10 + PPP_MAX_FAILURE; ++i)
        ASSERT_EQ(request(i, opt)[0], CP_CONF_NAK) << "request " << int(i);
    EXPECT_EQ(request(20, opt)[0], CP_CONF_REJ);
}

TEST_F(MaxFailureTest, AnInsistedOptionIsNoLongerAskedForPastMaxFailure)
{
    m.mode[2] = OPT_INSIST;
    for (uint8_t i = 1; i <= PPP_MAX_FAILURE; ++i)
        ASSERT_EQ(request(i, {3, 2}), (std::vector<uint8_t>{CP_CONF_NAK, i, 0, 7, 2, 3, 0x42}));
    // the 6th request without it is taken as it is
    EXPECT_EQ(request(6, {3, 2}), (std::vector<uint8_t>{CP_CONF_ACK, 6, 0, 6, 3, 2}));
}

TEST_F(MaxFailureTest, ANewNegotiationStartsTheCountAgain)
{
    const std::vector<uint8_t> opt = {1, 3, 0x11};
    for (uint8_t i = 1; i <= PPP_MAX_FAILURE; ++i)
        ASSERT_EQ(request(i, opt)[0], CP_CONF_NAK);
    lcp_fsm(&m, EV_DOWN);
    lcp_fsm(&m, EV_UP);
    ASSERT_EQ(m.state, ST_REQSENT);
    EXPECT_EQ(request(30, opt)[0], CP_CONF_NAK);
    // Stopped (the restart count ran out), then the peer's next request
    for (uint8_t i = 31; i < 30 + PPP_MAX_FAILURE; ++i)
        ASSERT_EQ(request(i, opt)[0], CP_CONF_NAK);
    lcp_fsm(&m, EV_TOM);
    ASSERT_EQ(m.state, ST_STOPPED);
    EXPECT_EQ(request(40, opt)[0], CP_CONF_NAK);
}
