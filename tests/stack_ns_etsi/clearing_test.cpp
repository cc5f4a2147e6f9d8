// Clearing in every call state, from call control (CLEAR_RQ) and from the
// network (DISCONNECT, RELEASE, RELEASE COMPLETE).
#include <gtest/gtest.h>

#include <string>

#include "etsi_paths.h"

using namespace etsi_test;

namespace {

enum class by { clear_rq, disconnect, release, release_complete };

struct clearing_case { uint8_t state; by event; };

const uint8_t STATES[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 15, 17, 19, 25};

struct outcome { std::string expect; int state; };

// What each clearing event does in each state.
outcome expected(uint8_t s, by ev)
{
    constexpr int FREED = -1;
    switch (ev) {
    case by::clear_rq:
        if (s == 6) return {"N:REL_COMP C:d", FREED};
        if (s == 11 || s == 19) return {"", s};
        if (s == 15 || s == 17) return {"C:?f", s};
        return {"N:DISCONNECT", 11};
    case by::disconnect:
        if (s == 1 || s == 12) return {"N:STATUS", s};   // unexpected there
        if (s == 11) return {"C:c N:RELEASE", 19};
        if (s == 19) return {"", 19};
        return {"C:c", 12};
    case by::release:
        return {s == 19 ? "C:d" : "C:d N:REL_COMP", FREED};
    case by::release_complete:
        return {"C:d", FREED};
    }
    return {"?", 0};
}

std::vector<clearing_case> cases()
{
    std::vector<clearing_case> v;
    for (uint8_t s : STATES)
        for (by ev : {by::clear_rq, by::disconnect, by::release, by::release_complete}) v.push_back({s, ev});
    return v;
}

class Clearing : public ::testing::TestWithParam<clearing_case> {};

TEST_P(Clearing, InEveryState)
{
    const clearing_case c = GetParam();
    env e;
    uint8_t id = reach(e, c.state);
    switch (c.event) {
    case by::clear_rq: e.from_cc('C', id, clear_rq()); break;
    case by::disconnect: e.from_net(msg(0x45, cr(e, id), {ie_cause(0x90)})); break;
    case by::release: e.from_net(msg(0x4D, cr(e, id), {ie_cause(0x90)})); break;
    case by::release_complete: e.from_net(msg(0x5A, cr(e, id))); break;
    }
    const outcome o = expected(c.state, c.event);
    EXPECT_EQ(e.step(), o.expect);
    EXPECT_EQ(state_of(e, id), o.state);
    if (o.state == 11) {
        // The DISCONNECT sent is followed by RELEASE on T305.
        e.elapse(30000);
        EXPECT_EQ(e.step(), "N:RELEASE");
        EXPECT_EQ(state_of(e, id), 19);
    }
}

std::string case_name(const ::testing::TestParamInfo<clearing_case>& i)
{
    static const char* names[] = {"CLEAR_RQ", "DISCONNECT", "RELEASE", "RELEASE_COMPLETE"};
    return "U" + std::to_string(i.param.state) + "_" + names[int(i.param.event)];
}

INSTANTIATE_TEST_SUITE_P(Etsi, Clearing, ::testing::ValuesIn(cases()), case_name);

} // namespace
