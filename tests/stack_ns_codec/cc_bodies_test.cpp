// The bodies call control's builders write for the North American networks
// (the same bytes the call-control builder tests expect) read by network
// signalling's primitive tables without an error, and the messages they
// become on the wire.
#include <gtest/gtest.h>

#include <cstring>

#include "codec_env.h"
#include "prim_body.h"

using namespace codec_test;
using body_of = stack_test::prim_body;

namespace {

using bytes = std::vector<uint8_t>;
constexpr uint8_t F = 0xFF;

bytes cat(bytes a, const bytes& b) { a.insert(a.end(), b.begin(), b.end()); return a; }
bytes s(const std::string& t) {
    bytes v;
    v.push_back(uint8_t(t.size() + 1));
    for (char c : t) v.push_back(uint8_t(c));
    v.push_back(0);
    return v;
}

uint8_t area[512];

struct result { uint8_t r; std::string errors; };
result take(uint8_t code, const bytes& b) {
    new_event('C');
    std::memset(area, 0xEE, sizeof area);
    std::memcpy(area, b.data(), b.size());
    p_ssdu = area;
    p_ssdu_end = area + b.size();
    ssdu_id = code;
    uint8_t r = r_ssdu();
    return {r, error_letters()};
}

struct wire_case {
    const char* name;
    void (*use)();
    uint8_t itf;
    uint8_t code;
    bytes body;
    uint8_t type;       // message encoded afterwards
    bytes wire;         // its elements after the header
};

constexpr uint8_t CR = 0x05;

} // namespace

TEST(CcBodies, NetworkSignallingReadsWhatCallControlBuilds) {
    const wire_case cases[] = {
        {"ni2 voice SETUP, basic rate", use_ni2, NS_BRI, 'A',
         body_of(24)
             .add(0, {0x00, 0, 0x10, F, 0x02, F})
             .add(8, cat({1, 4, 0, 0}, s("7000")))
             .add(3, s("5551234"))
             .add(1, cat({F, 0, 1, 0, 2}, bytes(34, F))),
         0x05, {0x04, 0x03, 0x80, 0x90, 0xA2, 0x18, 0x01, 0x8A, 0x2C, 0x07, '5', '5', '5', '1', '2', '3', '4',
                0x6C, 0x05, 0xC1, '7', '0', '0', '0'}},
        {"ni2 CLEAR_RQ", use_ni2, NS_BRI, 'C', body_of(12).add(0, {0, 0, 1, 0, 0}), 0x45, {0x08, 0x02, 0x80, 0x90}},
        {"ni2 INFO_RQ", use_ni2, NS_BRI, 'E', body_of(12).add(2, s("77")), 0x7B, {0x2C, 0x02, '7', '7'}},
        {"dms voice SETUP, basic rate", use_dms, NS_BRI, 'A',
         body_of(16)
             .add(0, {0x10, 0x02})
             .add(2, s("5551234"))
             .add(3, cat({0, 0, 0, 0}, s("7000")))
             .add(9, {0, 0x01, F})
             .add(1, {0, F, 1, F, F, 2, F}),
         0x05, {0x04, 0x03, 0x90, 0x90, 0xA2, 0x18, 0x01, 0x8A, 0x2C, 0x07, '5', '5', '5', '1', '2', '3', '4',
                0x6C, 0x05, 0x80, '7', '0', '0', '0', 0x7D, 0x02, 0x91, 0x81}},
        {"dms CLEAR_RQ", use_dms, NS_BRI, 'C', body_of(4).add(0, {0, 0, 1, 0, 2, '0', 0}), 0x45,
         {0x08, 0x02, 0x80, 0x90}},
        {"dms INFO_RQ", use_dms, NS_BRI, 'E', body_of(8).add(0, s("1")), 0x7B, {0x2C, 0x01, '1'}},
        {"at5 voice SETUP", use_at5, NS_BRI, 'A',
         body_of(12)
             .add(0, {0x00, 0, 0x10, 1, 1, 2, F, F})
             .add(6, cat({4, 1}, s("7000")))
             .add(3, s("5551234"))
             .flag(8)
             .add(1, cat({0, 1, 1}, bytes(34, F))),
         0x05, {0x04, 0x03, 0x80, 0x90, 0xA2, 0x18, 0x01, 0x89, 0x2C, 0x07, '5', '5', '5', '1', '2', '3', '4',
                0x6C, 0x05, 0xC1, '7', '0', '0', '0', 0xA1}},
        {"at5 CLEAR_RQ", use_at5, NS_BRI, 'C', body_of(4).add(0, {0, 1, 0, 0}), 0x45, {0x08, 0x02, 0x80, 0x90}},
    };
    for (const wire_case& c : cases) {
        SCOPED_TRACE(c.name);
        c.use();
        core.itf = c.itf;
        result r = take(c.code, c.body);
        EXPECT_EQ(r.r, RES_DONE) << r.errors;
        EXPECT_EQ(r.errors, "");
        core.calls.clear();
        core.current = -1;
        if (c.type != 0x05) {
            add_call(internal_ref(CR, false), 10);
            core.current = 0;
        }
        encoded e = encode(c.type, internal_ref(CR, false));
        EXPECT_EQ(e.result, RES_DONE) << error_letters();
        EXPECT_EQ(hex(e.bytes), hex(cat({0x08, 0x01, CR, c.type}, c.wire)));
    }
}
