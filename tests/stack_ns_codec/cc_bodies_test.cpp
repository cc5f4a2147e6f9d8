// The bodies call control's builders write for the North American, NTT,
// 1TR6, VN3 and VN6 networks (the same bytes the call-control builder tests expect) read by network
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
    uint8_t pd = 0x08;  // protocol discriminator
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
        {"ntt telephony SETUP, basic rate", use_ntt, NS_BRI, 'A',
         body_of(24)
             .add(2, cat({0, 0, 0x10, 0, 0x10, 0x02}, bytes(15, F)))
             .add(15, s("0123"))
             .flag(0)
             .add(19, {0, 0x01, F})
             .add(3, {0, 0, 1, 0, 2, F, F, F, F, 0}),
         0x05, {0x04, 0x03, 0x80, 0x90, 0xA2, 0x18, 0x01, 0x8A, 0x70, 0x05, 0x80, '0', '1', '2', '3', 0x7D, 0x02,
                0x91, 0x81, 0xA1}},
        {"ntt data SETUP with numbers", use_ntt, NS_BRI, 'A',
         body_of(24)
             .add(2, cat({0x08, 0, 0x10, 0, 0x10}, bytes(16, F)))
             .add(13, cat({0, 0}, s("567")))
             .add(15, s("12"))
             .flag(0),
         0x05, {0x04, 0x02, 0x88, 0x90, 0x6C, 0x05, 0x00, 0x80, '5', '6', '7', 0x70, 0x03, 0x80, '1', '2', 0xA1}},
        {"ntt CLEAR_RQ", use_ntt, NS_BRI, 'C', body_of(8).add(0, {0, 0, 0, 1, 0, 0}), 0x45, {0x08, 0x02, 0x80, 0x90}},
        {"ntt INFO_RQ", use_ntt, NS_BRI, 'E', body_of(12).flag(0).add(4, s("5")), 0x7B, {0x2C, 0x01, '5', 0xA1}},
        {"tr6 56k SETUP", use_tr6, NS_BRI, 'A',
         body_of(8)
             .add(4, cat({0, 0}, s("12")))
             .add(3, cat({0, 0}, s("34")))
             .add(5, {7, F, 2, 2, F, F, F, 9})
             .add(0, {0, 0, 1, F}),
         0x05, {0x18, 0x01, 0x81, 0x6C, 0x03, 0x80, '3', '4', 0x70, 0x03, 0x80, '1', '2', 0x9E, 0x01, 0x02, 0x07, 0xA9},
         0x41},
        {"tr6 telephony SETUP", use_tr6, NS_BRI, 'A',
         body_of(8).add(4, cat({0, 0}, s("1"))).add(5, {1, 2, F, F, F, F, F, F}), 0x05,
         {0x70, 0x02, 0x80, '1', 0x9E, 0x01, 0x02, 0x01, 0x02}, 0x41},
        {"tr6 CLEAR_RQ", use_tr6, NS_BRI, 'C', body_of(4).add(0, {1, 0, 0x0F}), 0x45, {0x08, 0x02, 0x90, 0xCF}, 0x41},
        {"vn3 telephony SETUP", use_vn3, NS_BRI, 'A',
         body_of(16).add(13, {0, 4, 1}).add(9, cat({0, 0}, s("12"))).flag(0).add(1, {0, 0, 3}), 0x05,
         {0x04, 0x03, 0x80, 0x90, 0xA3, 0x9E, 0x24, 0x01, 0x80, 0x70, 0x03, 0x80, '1', '2', 0x7D, 0x02, 0x91, 0x81, 0xA1}},
        {"vn3 x25 SETUP", use_vn3, NS_BRI, 'A',
         body_of(16)
             .add(13, {2, 0, 0x7F})
             .add(2, {0, 0, 1, F})
             .add(9, cat({0, 0}, s("12")))
             .flag(0)
             .add(7, cat({0, 0, 0, 0}, s("45")))
             .add(1, {8, 0, F})
             .add(12, cat(cat({8, 0, 0, 0x10, 0, 0x10, 9}, bytes(13, F)), {6, 6})),
         0x05, {0x04, 0x02, 0x88, 0x90, 0x18, 0x01, 0x81, 0x9E, 0x24, 0x01, 0x80, 0x6C, 0x03, 0x80, '4', '5', 0x70, 0x03,
                0x80, '1', '2', 0x7C, 0x05, 0x88, 0x90, 0xA9, 0xC6, 0xE6, 0x7D, 0x02, 0xC1, 0xFF, 0xA1}},
        {"vn3 CLEAR_RQ", use_vn3, NS_BRI, 'C', body_of(8).add(0, {1, 0, 0, 0}), 0x45, {0x08, 0x02, 0x87, 0x90}},
        {"vn6 telephony SETUP", use_vn6, NS_BRI, 'A',
         body_of(20)
             .add(13, {0, 4, 1})
             .add(10, cat({0, 0}, s("12")))
             .flag(0)
             .add(1, cat({0, 0, 0, 0x10, 0, 0x10, 3}, bytes(15, F)))
             .add(2, {0, 0, 0, 2, F, F, 0}),
         0x05, {0x04, 0x03, 0x80, 0x90, 0xA3, 0x18, 0x01, 0x82, 0x70, 0x03, 0x80, '1', '2', 0x7D, 0x02, 0x91, 0x81, 0xA1}},
        {"vn6 CLEAR_RQ", use_vn6, NS_BRI, 'C', body_of(12).add(0, {0, 0, 0, 1, 0, 0}), 0x45, {0x08, 0x02, 0x80, 0x90}},
        {"vn6 INFO_RQ", use_vn6, NS_BRI, 'E', body_of(8).flag(0).add(5, cat({0, 0}, s("12"))), 0x7B,
         {0x70, 0x03, 0x80, '1', '2', 0xA1}},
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
        EXPECT_EQ(hex(e.bytes), hex(cat({c.pd, 0x01, CR, c.type}, c.wire)));
    }
}
