// Steps of the variants' call-state scenario tables: an action on the call
// (a primitive from call control, a message from the network, time), what
// must leave 'S' after it and the call's state then.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "etsi_paths.h"

namespace etsi_test {

struct step {
    std::function<void(env&, uint8_t)> act;
    std::string expect;
    int state;   // -1: the call's context is free
};

inline step cc(uint8_t code, std::function<bytes()> b, std::string expect, int state)
{
    return {[code, b](env& e, uint8_t id) { e.from_cc(code, id, b()); }, std::move(expect), state};
}

inline step net(uint8_t type, std::vector<bytes> ies, std::string expect, int state)
{
    return {[type, ies](env& e, uint8_t id) {
                bytes m = msg(type, cr(e, id));
                for (const bytes& x : ies) append(m, x);
                e.from_net(m);
            },
            std::move(expect), state};
}

inline step wait(uint32_t ms, std::string expect, int state)
{
    return {[ms](env& e, uint8_t) { e.elapse(ms); }, std::move(expect), state};
}

// One row of a table: from a call driven into `from_state` (0: from
// nothing, on connection `conn_id`), the steps in order.
struct scenario {
    const char* name;
    uint8_t from_state;
    uint8_t conn_id;
    std::vector<step> steps;
    uint8_t itf = NS_BRI;
};

// Runs the steps on call `id`, checking each.
inline void run_steps(env& e, uint8_t id, const std::vector<step>& steps)
{
    for (size_t i = 0; i < steps.size(); ++i) {
        const step& st = steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1) + ", expecting " + st.expect);
        st.act(e, id);
        EXPECT_EQ(e.step(), st.expect);
        EXPECT_EQ(state_of(e, id), st.state);
    }
}

} // namespace etsi_test
