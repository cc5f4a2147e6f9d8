// NTT and Hong Kong element procedures: every NTT feature identifier on
// every kind of access against an independent transcription of the
// feature rules, the NTT timer diagnostic when sent, and the Hong Kong
// cause diagnostics and call-state check.
#include <gtest/gtest.h>

#include <initializer_list>

#include "msgelem.h"

using namespace codec_test;
using namespace msgelem;

namespace {

constexpr uint8_t PD = 0x08;

class AsiaElements : public ::testing::Test {
protected:
    void SetUp() override { use_ntt(); }
};

enum need_conn { ANY, P2P, MULTI };
enum need_bearer { NONE, B_ANY, B_VOICE };
struct rule { std::initializer_list<uint16_t> ids; need_conn conn; uint8_t sub; need_bearer bearer; bool odd; };

// The rules as the variant's description gives them.
const rule RULES[] = {
    {{0x01}, ANY, 0, NONE, false},
    {{0x04, 0x05}, MULTI, 0x40, NONE, false},
    {{0x06}, ANY, 0x80, NONE, false},
    {{0x07}, ANY, 0x01, NONE, false},
    {{0x08}, ANY, 0x20, NONE, false},
    {{0x09, 0x0A, 0x0B}, P2P, 0x20, NONE, false},
    {{0x20, 0x80}, ANY, 0x10, B_ANY, false},
    {{0x21, 0x22, 0x23, 0x81, 0x82, 0x83}, ANY, 0x10, B_VOICE, false},
    {{0x30, 0x38, 0x90, 0x98}, P2P, 0x04, B_ANY, false},
    {{0x31, 0x3A, 0x91, 0x9A}, MULTI, 0x04, B_ANY, false},
    {{0x32, 0x92}, P2P, 0x02, B_ANY, false},
    {{0x33, 0x93}, MULTI, 0x02, B_ANY, false},
    {{0x34, 0x94}, P2P, 0x04, B_VOICE, false},
    {{0x35, 0x95}, MULTI, 0x04, B_VOICE, false},
    {{0x36, 0x39, 0x96, 0x99}, P2P, 0x08, B_ANY, true},
    {{0x37, 0x3B, 0x97, 0x9B}, MULTI, 0x08, B_ANY, true},
};

bool allowed(const rule& r, bool multipoint, uint8_t sub, uint8_t tc, bool odd) {
    if (r.conn == P2P && multipoint) return false;
    if (r.conn == MULTI && !multipoint) return false;
    if (r.sub && !(sub & r.sub)) return false;
    if (r.bearer == B_ANY && tc != 0 && tc != 8 && tc != 16) return false;
    if (r.bearer == B_VOICE && tc != 0 && tc != 16) return false;
    return !r.odd || odd;
}

} // namespace

// Each listed identifier, and identifiers next to them that are not
// listed, on basic-rate point-to-point and multipoint and primary-rate
// accesses, with no service and each service alone subscribed, four
// bearers and both call-reference parities; with and without a call.
TEST_F(AsiaElements, EveryFeatureByTheRules) {
    struct access { uint8_t itf, conn; bool multipoint; };
    const access accesses[] = {{NS_BRI, 1, false}, {NS_BRI, 2, true}, {NS_PRI, 2, false}};
    const uint16_t unlisted[] = {0x00, 0x02, 0x03, 0x0C, 0x1F, 0x24, 0x3C, 0x7F, 0x84, 0x9C, 0x100};
    int checked = 0;
    auto check = [&](uint16_t id, const rule* r) {
        for (const access& a : accesses)
            for (uint8_t sub : {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80})
                for (uint8_t tc : {0, 8, 16, 24})
                    for (uint32_t ref : {4u, 5u}) {
                        SCOPED_TRACE(testing::Message() << "feature 0x" << std::hex << id << " itf " << int(a.itf)
                                                        << " conn " << int(a.conn) << " sub 0x" << int(sub)
                                                        << " tc " << std::dec << int(tc) << " ref " << ref);
                        use_ntt();
                        core.itf = a.itf;
                        core.conn_type = a.conn;
                        core.subscription = sub;
                        const uint8_t want = r && allowed(*r, a.multipoint, sub, tc, ref & 1) ? RES_DONE : RES_FAILED;
                        add_call(ref, 10).wb[1] = tc;
                        core.current = 0;
                        i_bc[0].transfer_capability = uint8_t(tc ^ 8);   // the call's bearer decides
                        ASSERT_EQ(ntt_check_feature(id), want);
                        core.current = -1;
                        i_bc[0].transfer_capability = tc;
                        i_call_ref = ref;
                        ASSERT_EQ(ntt_check_feature(id), want);
                        ++checked;
                    }
    };
    for (const rule& r : RULES)
        for (uint16_t id : r.ids) check(id, &r);
    for (uint16_t id : unlisted) check(id, nullptr);
    EXPECT_EQ(checked, (41 + 11) * 3 * 9 * 4 * 2);
}

// Cause 102's timer digits go out as text; other values' diagnostics stay
// in their place.
TEST_F(AsiaElements, NttCauseDiagnosticsSent) {
    static uint8_t timer[] = "301";
    static uint8_t ie[] = {0x18, 0x1E};
    struct { uint8_t cls, value; uint8_t* text; uint8_t n; bytes want; } cases[] = {
        {6, 6, timer, 3, {0x08, 0x05, 0x80, 0xE6, '3', '0', '1'}},
        {6, 4, ie, 2, {0x08, 0x04, 0x80, 0xE4, 0x18, 0x1E}},
        {6, 2, ie, 2, {0x08, 0x03, 0x80, 0xE2, 0x18}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(int(c.cls * 16 + c.value));
        sending_event();
        auto& k = fill(i_cause, 0, 0x08);
        k.cause_class = c.cls;
        k.cause_value = c.value;
        k.location = 0;
        k.diagnostic_length = c.n;
        k.diagnostic_text = c.text;
        encoded e = send(0x45);
        ASSERT_EQ(e.result, RES_DONE) << error_letters();
        EXPECT_EQ(hex(e.bytes), hex(cat({header(PD, 0x45, NS_BRI), c.want})));
    }
}

TEST_F(AsiaElements, HongKongCauseDiagnosticsReceived) {
    struct { const char* name; bytes cause; bool ok; bytes text; } cases[] = {
        {"43 naming a known element", {0x08, 0x03, 0x80, 0xAB, 0x18}, true, {0x18}},
        {"100 naming a known element", {0x08, 0x03, 0x80, 0xE4, 0x18}, true, {0x18}},
        {"100 naming an unknown element", {0x08, 0x03, 0x80, 0xE4, 0x55}, false, {}},
        {"101 naming SETUP", {0x08, 0x03, 0x80, 0xE5, 0x05}, true, {0x05}},
        {"97 naming SETUP", {0x08, 0x03, 0x80, 0xE1, 0x05}, true, {0x05}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        use_hkt();
        decoded d = receive(PD, 0x45, c.cause);
        EXPECT_EQ(d.errors.empty(), c.ok) << d.errors;
        if (!c.ok) continue;
        EXPECT_EQ(hex(bytes(i_cause[0].diagnostic_text, i_cause[0].diagnostic_text + i_cause[0].diagnostic_length)),
                  hex(c.text));
    }
}

TEST_F(AsiaElements, HongKongCauseDiagnosticsSent) {
    static uint8_t ie[] = {0x18, 0x1E};
    struct { uint8_t cls, value; bytes want; } cases[] = {
        {2, 11, {0x08, 0x04, 0x80, 0xAB, 0x18, 0x1E}},
        {6, 5, {0x08, 0x03, 0x80, 0xE5, 0x18}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(int(c.cls * 16 + c.value));
        use_hkt();
        sending_event();
        auto& k = fill(i_cause, 0, 0x08);
        k.cause_class = c.cls;
        k.cause_value = c.value;
        k.location = 0;
        k.diagnostic_length = 2;
        k.diagnostic_text = ie;
        encoded e = send(0x45);
        ASSERT_EQ(e.result, RES_DONE) << error_letters();
        EXPECT_EQ(hex(e.bytes), hex(cat({header(PD, 0x45, NS_BRI), c.want})));
    }
}

// Call states 15 and 17 only on a primary-rate access are refused.
TEST_F(AsiaElements, HongKongCallStatesOnThePrimaryRateAccess) {
    for (uint8_t itf : {NS_BRI, NS_PRI})
        for (uint8_t state : {12, 15, 17, 19}) {
            SCOPED_TRACE(testing::Message() << "itf " << int(itf) << " state " << int(state));
            use_hkt();
            decoded d = receive(PD, 0x7D, {0x08, 0x02, 0x80, 0x9E, 0x14, 0x01, state}, itf);
            EXPECT_EQ(d.errors.empty(), itf == NS_BRI || (state != 15 && state != 17)) << d.errors;
        }
}
