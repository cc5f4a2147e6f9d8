#include "error_cases.h"

#include <gtest/gtest.h>

namespace etsi_test {

void check_error_answer(env& e, uint8_t id, const error_case& c, bytes m)
{
    for (const bytes& x : c.ies) append(m, x);
    e.from_net(m);
    std::vector<out> v = e.take();
    EXPECT_EQ(render(v), c.expect) << "errors " << e.errors_reported();
    if (c.state) {
        EXPECT_EQ(state_of(e, id), c.state_after);
    } else {
        EXPECT_EQ(state_of(e, IN0), -1);
    }
    const out* n = nullptr;
    for (const out& o : v)
        if (o.to == 'N') { n = &o; break; }
    if (c.cause >= 0) {
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(cause_in(n->data), c.cause);
    }
    if (c.diag >= 0 || c.diag == NO_DIAG) {
        ASSERT_NE(n, nullptr);
        bytes d = cause_diag_in(n->data);
        if (c.diag == NO_DIAG) {
            EXPECT_TRUE(d.empty());
        } else {
            ASSERT_FALSE(d.empty());
            EXPECT_EQ(d[0], c.diag);
        }
    }
    if (c.reported >= 0) {
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(call_state_in(n->data), c.reported);
    }
    EXPECT_EQ(e.log_text().find("aborted"), std::string::npos);
}

} // namespace etsi_test
